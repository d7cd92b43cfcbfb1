// The target panels over the 3-D view: a framed box on the dialog background with the target's
// name and, for a monster, a bar of its health, red when it is hostile, with the selection mark
// beside it; and the fight's words at the top of the view.
#include <algorithm>

#include "engine/files/settings.h"
#include "engine/packages/resource_cache.h"
#include "game/game_data.h"
#include "platform/clock.h"
#include "screens/play/state_game.h"

namespace {

constexpr uint16_t kHostileBar = 0xF800;
constexpr uint16_t kNeutralBar = 0x07E0;
constexpr uint16_t kPlainBackground = 0x2104;  // where the interface has no background picture
constexpr int kPanelsPanelFont = 1;
// The health bar lies inside the frame, above the text.
constexpr int kBarTop = 2;
constexpr int kBarHeight = 5;
constexpr int kSmallScreenMarkRaise = 2;
constexpr uint16_t kNoticeBackground = 0x0000;  // the words stay legible over a bright sky
constexpr int kNoticeMargin = 2;

}  // namespace

void SStateGame::DrawTargetPanels() {
    if (m_display == nullptr) return;
    const STargetPanel* panels[2] = {&m_targetPanels.left, &m_targetPanels.right};
    for (size_t i = 0; i < m_lookTargets.size(); ++i)
        if (m_lookTargets[i].shown) drawTargetPanel(*panels[i], m_lookTargets[i]);
}

void SStateGame::drawTargetPanel(const STargetPanel& panel, const SLookTarget& target) {
    const STargetPanelBox& box = target.lines > 1 ? panel.twoLines : panel.oneLine;
    if (panel.width <= 2 || box.height <= 2) return;
    if (const SPictureEntry* background = m_game->InterfacePicture(SInterfaceRole::kDialogBackground))
        m_display->TileOpaque(panel.left, box.top, panel.width, box.height, *background);
    else
        m_display->FillRect(panel.left, box.top, panel.width, box.height, kPlainBackground);
    m_display->FrameRect(panel.left, box.top, panel.width, box.height);
    // The bar tells how near a foe is to its end. A person, or a character behind a counter, is no
    // foe: a bar over the innkeeper's name read as a challenge to fight him.
    const int barWidth = (panel.width - 2) * target.health / 100;
    if (target.foe && barWidth > 0)
        m_display->FillRect(panel.left + 1, box.top + kBarTop, barWidth, kBarHeight,
                            target.hostile ? kHostileBar : kNeutralBar);
    // A hostile creature in the first panel is the one the player's blows and spells go to.
    const SPictureEntry* mark = selectionMark();
    if (mark != nullptr && &panel == &m_targetPanels.left && target.creature != nullptr && target.hostile) {
        int width = 0, height = 0;
        SResourceCache::PictureSize(*mark, width, height);
        // The small screens' mark sits two pixels higher, clear of the frame.
        const int raise = IsLargeScreen(m_game->ScreenMode()) ? 0 : kSmallScreenMarkRaise;
        m_display->BlitKeyed(*mark, panel.left + 2, box.top + (box.height - height) / 2 - raise);
    }
    if (m_text == nullptr || target.text.empty()) return;
    m_text->SelectFont(kPanelsPanelFont, m_game->Interface().textColour, m_game->Interface().shadeColour);
    m_text->DrawText(panel.textLeft, box.textTop, panel.textLeft + panel.textWidth, box.top + box.height - 1,
                     target.text.c_str(), 0);
}

void SStateGame::showFightWords(const std::string& text, bool addLine) {
    const uint32_t now = platform::TickCount();
    if (addLine)
        m_fightNotice.AddLine(text, now);
    else
        m_fightNotice.Show(text, now);
    m_viewStale = 1;
}

void SStateGame::drawFightNotice() {
    if (!m_fightNotice.Shown() || m_display == nullptr || m_text == nullptr || m_viewW <= 2 * kNoticeMargin) return;
    m_text->SelectFont(kPanelsPanelFont, m_game->Interface().textColour, m_game->Interface().shadeColour);
    const int width = m_viewW - 2 * kNoticeMargin;
    int widest = 0, lines = 0;
    m_text->Measure(m_fightNotice.Text().c_str(), width, widest, lines);
    const int height = lines * m_text->LineHeight() + 2 * kNoticeMargin;
    const int boxWidth = std::min(widest + 2 * kNoticeMargin, m_viewW);
    const int left = m_viewX + (m_viewW - boxWidth) / 2;
    m_display->FillRect(left, m_viewY, boxWidth, std::min(height, m_viewH), kNoticeBackground);
    m_text->DrawText(m_viewX + kNoticeMargin, m_viewY + kNoticeMargin, m_viewX + kNoticeMargin + width,
                     m_viewY + std::min(height, m_viewH) - 1, m_fightNotice.Text().c_str(), kTextCentred);
}
