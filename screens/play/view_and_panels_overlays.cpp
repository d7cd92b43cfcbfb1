// What the view shows over the 3-D picture: the target panels, each a framed box on the dialog
// background with the target's name and, for a monster, a bar of its health, red when it is
// hostile, with the selection mark beside it; the fight's words at the top of the view; and the
// flash pictures the renderer lays over struck and poisoned creatures.
#include <algorithm>

#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "engine/packages/resource_cache.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "render/view_descriptor.h"
#include "screens/play/view_and_panels.h"
#include "ui/dialog.h"

namespace {

constexpr uint16_t kHostileBar = 0xF800;
constexpr uint16_t kNeutralBar = 0x07E0;
constexpr uint16_t kPlainBackground = 0x2104;  // where the interface has no background picture
// The health bar lies inside the frame, above the text.
constexpr int kBarTop = 2;
constexpr int kBarHeight = 5;
constexpr int kSmallScreenMarkRaise = 2;
constexpr uint16_t kNoticeBackground = 0x0000;  // the words stay legible over a bright sky
constexpr int kNoticeMargin = 2;

// The view draws marker A over a creature a blow lands on and marker B over one poison hurts.
constexpr const char* kHitFlash = "bres_hitflash";
constexpr const char* kPoisonFlash = "bres_poisonflash";
constexpr const char* kSelectionMark = "bres_selectmark";

SPictureEntry* loadedPicture(SResourceCache& cache, const char* name) {
    SPictureEntry* picture = cache.FindPicture(name);
    return picture != nullptr && cache.LoadPicture(*picture) ? picture : nullptr;
}

uint16_t slotOf(const SPictureEntry* picture) { return picture != nullptr ? uint16_t(picture->slot) : 0; }

}  // namespace

void SViewAndPanels::LoadMarks() {
    SResourceCache& cache = m_screen.m_game->Tables().cache;
    SViewDescriptor& view = m_screen.m_game->PlayView();
    view.m_markerA = slotOf(loadedPicture(cache, kHitFlash));
    view.m_markerB = slotOf(loadedPicture(cache, kPoisonFlash));
    loadedPicture(cache, kSelectionMark);
    // The panels keep room for the mark only when there is one.
    layoutTargetPanels();
}

// Found by name at each use: the tables' pictures go when another world's packages open.
const SPictureEntry* SViewAndPanels::selectionMark() const {
    const SPictureEntry* mark = m_screen.m_game->Tables().cache.FindPicture(kSelectionMark);
    return mark != nullptr && mark->data != nullptr ? mark : nullptr;
}

void SViewAndPanels::layoutTargetPanels() {
    // The panels' text is in font 1, right of the room the selection mark takes.
    SText* text = m_screen.m_text;
    int32_t fontHeight = 0;
    if (text != nullptr) {
        text->SelectFont(kPanelFont, m_screen.m_game->Interface().textColour, m_screen.m_game->Interface().shadeColour);
        fontHeight = text->LineHeight();
    }
    int markWidth = 0, markHeight = 0;
    if (const SPictureEntry* mark = selectionMark()) SResourceCache::PictureSize(*mark, markWidth, markHeight);
    m_targetPanels = LayoutTargetPanels(m_rect.x, m_rect.y, m_rect.w, m_rect.h, fontHeight, markWidth);
}

void SViewAndPanels::drawTargetPanel(const STargetPanel& panel, const SLookTarget& target) {
    const STargetPanelBox& box = target.lines > 1 ? panel.twoLines : panel.oneLine;
    if (panel.width <= 2 || box.height <= 2) return;
    SGameData& game = *m_screen.m_game;
    SDisplay& display = *m_screen.m_display;
    if (const SPictureEntry* background = game.InterfacePicture(SInterfaceRole::kDialogBackground))
        display.TileOpaque(panel.left, box.top, panel.width, box.height, *background);
    else
        display.FillRect(panel.left, box.top, panel.width, box.height, kPlainBackground);
    display.FrameRect(panel.left, box.top, panel.width, box.height);
    // The bar tells how near a foe is to its end. A person, or a character behind a counter, is no
    // foe: a bar over the innkeeper's name read as a challenge to fight him.
    const int barWidth = (panel.width - 2) * target.health / 100;
    if (target.foe && barWidth > 0)
        display.FillRect(panel.left + 1, box.top + kBarTop, barWidth, kBarHeight,
                         target.hostile ? kHostileBar : kNeutralBar);
    // A hostile creature in the first panel is the one the player's blows and spells go to.
    const SPictureEntry* mark = selectionMark();
    if (mark != nullptr && &panel == &m_targetPanels.left && target.creature != nullptr && target.hostile) {
        int width = 0, height = 0;
        SResourceCache::PictureSize(*mark, width, height);
        // The small screens' mark sits two pixels higher, clear of the frame.
        const int raise = IsLargeScreen(game.ScreenMode()) ? 0 : kSmallScreenMarkRaise;
        display.BlitKeyed(*mark, panel.left + 2, box.top + (box.height - height) / 2 - raise);
    }
    SText* text = m_screen.m_text;
    if (text == nullptr || target.text.empty()) return;
    text->SelectFont(kPanelFont, game.Interface().textColour, game.Interface().shadeColour);
    text->DrawText(panel.textLeft, box.textTop, panel.textLeft + panel.textWidth, box.top + box.height - 1,
                   target.text.c_str(), 0);
}

void SViewAndPanels::ShowFightWords(const std::string& text, bool addLine) {
    const uint32_t now = platform::TickCount();
    if (addLine)
        m_fightNotice.AddLine(text, now);
    else
        m_fightNotice.Show(text, now);
    m_viewStale = 1;
}

void SViewAndPanels::ShowFightAside(const std::string& text) {
    m_fightNotice.AddAside(text, platform::TickCount());
    m_viewStale = 1;
}

void SViewAndPanels::ExpireFightWords(uint32_t now) {
    if (m_fightNotice.Expire(now)) m_viewStale = 1;
}

void SViewAndPanels::drawFightNotice() {
    SDisplay* display = m_screen.m_display;
    SText* text = m_screen.m_text;
    const SRect& view = m_rect;
    if (!m_fightNotice.Shown() || display == nullptr || text == nullptr || view.w <= 2 * kNoticeMargin) return;
    text->SelectFont(kPanelFont, m_screen.m_game->Interface().textColour, m_screen.m_game->Interface().shadeColour);
    const int width = view.w - 2 * kNoticeMargin;
    int widest = 0, lines = 0;
    text->Measure(m_fightNotice.Text().c_str(), width, widest, lines);
    const int height = lines * text->LineHeight() + 2 * kNoticeMargin;
    const int boxWidth = std::min(widest + 2 * kNoticeMargin, view.w);
    const int left = view.x + (view.w - boxWidth) / 2;
    display->FillRect(left, view.y, boxWidth, std::min(height, view.h), kNoticeBackground);
    text->DrawText(view.x + kNoticeMargin, view.y + kNoticeMargin, view.x + kNoticeMargin + width,
                   view.y + std::min(height, view.h) - 1, m_fightNotice.Text().c_str(), kTextCentred);
}
