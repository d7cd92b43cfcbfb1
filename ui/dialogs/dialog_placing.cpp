/*
 * Shared helpers that let the modal dialogs position themselves and set up their frames and
 * picture buttons. Each placing helper sets a control up only when PlaceCtrl succeeds for its
 * layout id.
 */
#include "ui/dialogs/dialog_placing.h"

#include <algorithm>

#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "ui/dialog.h"
#include "ui/dialogs/scene_frames.h"
#include "ui/widgets/border_ctrl.h"
#include "ui/widgets/button_ctrl.h"

void PlaceInViewCorner(SDialog& dialog) {
    constexpr int32_t kGap = 8;
    const SViewDescriptor& view = dialog.m_game->PlayView();
    // Half the spare room is used, capped at kGap; for example, a view 400 wide with a dialog 390
    // wide gives a gap of 5, and a dialog wider than the view gives 0.
    const int32_t gapX = std::clamp((int32_t(view.m_viewWidth) - dialog.m_w) / 2, 0, kGap);
    const int32_t gapY = std::clamp((int32_t(view.m_viewHeight) - dialog.m_h) / 2, 0, kGap);
    dialog.SetPos(view.m_viewX + view.m_viewWidth - dialog.m_w - gapX,
                  view.m_viewY + view.m_viewHeight - dialog.m_h - gapY);
}

void PlaceOuterFrame(SDialog& dialog, SBorderCtrl& frame) {
    if (dialog.PlaceCtrl(frame, kOuterFrameId)) frame.Setup(SceneFrameSet(*dialog.m_game), 0, 0, SBorderSides::kAll);
}

void PlaceSmallFrame(SDialog& dialog, SBorderCtrl& frame, uint32_t controlId, uint32_t fill, uint32_t sides) {
    if (dialog.PlaceCtrl(frame, controlId))
        frame.Setup(dialog.m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet), fill, 0, sides);
}

void PlacePictureButton(SDialog& dialog, SButtonCtrl& button, uint32_t controlId, SInterfaceRole role,
                        uint16_t hotkey) {
    if (dialog.PlaceCtrl(button, controlId)) {
        button.SetupPicture(dialog.m_game->InterfaceSet<3>(role), controlId, hotkey);
        // Marks the button as having a disabled picture, so it greys out when disabled.
        button.m_hasDisabledPicture = 1;
    }
}

void PlaceOkCancel(SDialog& dialog, SButtonCtrl& ok, uint32_t okId, SButtonCtrl& cancel, uint32_t cancelId) {
    // OK answers to the use key and Cancel to the refuse key.
    PlacePictureButton(dialog, ok, okId, SInterfaceRole::kOkButton, kActionUse);
    PlacePictureButton(dialog, cancel, cancelId, SInterfaceRole::kCancelButton, kActionRefuse);
}
