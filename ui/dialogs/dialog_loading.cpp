/*
 * Builds the loading panel from layout 3: four pictures, and, when the layout has element 12, a
 * centred caption, a small frame and a progress bar inside it. Start sets the bar's maximum and
 * Step advances it; both draw the whole dialog and flip the display straight away, because the
 * loaders block the loop that would otherwise present frames. PlaceLoadingPictures is shared so
 * that other dialogs built from layout 3 show the same pictures.
 */
#include "ui/dialogs/dialog_loading.h"

#include "engine/draw/display.h"
#include "engine/draw/text.h"
#include "game/game_data.h"
#include "ui/colour_word.h"

namespace {

// The layout elements of the four pictures, in the order of the game's loading pictures; the
// fourth is drawn keyed, over what lies under it.
constexpr uint32_t kPictureElements[4] = {SDialogLoading::kFirstScene, SDialogLoading::kSecondScene,
                                          SDialogLoading::kThirdScene, SDialogLoading::kEmblem};
constexpr uint32_t kCaptionColor = kHighlightYellow;

}  // namespace

void PlaceLoadingPictures(SDialog& dialog, SPicCtrl (&pictures)[4], bool keepAspect) {
    for (int i = 0; i < 4; ++i) {
        // An element missing from the layout leaves its picture control unplaced and without a
        // picture.
        if (!dialog.PlaceCtrl(pictures[i], kPictureElements[i])) continue;
        if (keepAspect) pictures[i].m_keepAspect = 1;
        // Picture i of the loading set goes to element i; only index 3, the emblem, is drawn
        // keyed.
        pictures[i].SetPicture(dialog.m_game->InterfacePicture(SInterfaceRole::kLoadingPictures, i), i == 3 ? 1 : 0, 0,
                               1);
    }
}

void SDialogLoading::Init(SGameData* game) {
    SDialog::Init(game);
    for (SPicCtrl& picture : m_pictures) picture.Attach(this);
    m_caption.Attach(this);
    m_frame.Attach(this);
    m_bar.Attach(this);
}

void SDialogLoading::Open() {
    ClearCtrls();
    SetLayout(kLayout);
    SetBackgroundColor();
    PlaceLoadingPictures(*this, m_pictures, false);
    // The element's own geometry sizes the caption, frame and bar, so its row is read directly.
    const std::optional<SLayoutRow> element = m_game->GetLayoutCtrl(kLayout, kBarElement);
    if (element) {
        m_text->SelectFont(1, kCaptionColor, 0);
        const int fontHeight = m_text->LineHeight();
        PlaceCtrl(m_caption, kBarElement);
        m_caption.m_h = uint16_t(fontHeight + 1);
        // The caption is one text line plus a pixel high and starts halfway down the element.
        m_caption.m_y = int16_t(m_caption.m_y + element->height / 2);
        // Centred above the bar; the loaders that name what they load give it its text.
        m_caption.SetTextEx("", 2, 1, kCaptionColor, 0);

        PlaceCtrl(m_frame, kBarElement);
        // The frame is five line heights wide, centred in the element, and sits a line and 10
        // pixels below the element's middle. With a 12-pixel font and an element 200 wide, it is
        // 60 by 12 at an x offset of 70.
        m_frame.SetRect(int16_t(m_x + element->x + (element->width - 5 * fontHeight) / 2),
                        int16_t(m_y + element->y + element->height / 2 + fontHeight + 10), uint16_t(5 * fontHeight),
                        uint16_t(fontHeight));
        m_frame.Setup(m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet), 0, 0, SBorderSides::kAll);

        PlaceCtrl(m_bar, kBarElement);
        // The bar is inset 4 pixels on each side of the frame, so a 60 by 12 frame holds a 52 by 4
        // bar.
        m_bar.SetRect(int16_t(m_frame.m_x + 4), int16_t(m_frame.m_y + 4), uint16_t(m_frame.m_w - 8),
                      uint16_t(m_frame.m_h - 8));
        m_bar.Reset();
    }
    SetDirty();
}

void SDialogLoading::Start(uint32_t count) {
    m_bar.SetMaximum(int32_t(count));
    drawAndPresent();
}

void SDialogLoading::Step() {
    m_bar.Step();
    drawAndPresent();
}

void SDialogLoading::drawAndPresent() {
    Draw();
    // Flip presents the frame now, since no loop runs to present it during loading.
    m_display->Flip();
}
