#pragma once
// How the modal dialogs place their frames and picture buttons from the layout.
#include <cstdint>

#include "game/interface_roles.h"

class SBorderCtrl;
class SButtonCtrl;
class SDialog;

// The layout control id of the frame around a dialog, the same in every dialog that has one.
constexpr uint32_t kOuterFrameId = 19;

// Places the dialog in the bottom right corner of the play screen's 3-D view, up to 8 pixels in
// from its right and bottom edges (less where the view leaves less room): on the screens whose view
// reaches the window's bottom (800x600) a dialog flush with the view ended on the window's edge.
void PlaceInViewCorner(SDialog& dialog);
// The frame around the dialog: the small frame set on the small screen types, the large one on the
// others; all four sides, not filled.
void PlaceOuterFrame(SDialog& dialog, SBorderCtrl& frame);
// A frame of the small set on every screen type, filled with colour 0 when `fill` is 1.
void PlaceSmallFrame(SDialog& dialog, SBorderCtrl& frame, uint32_t controlId, uint32_t fill, uint32_t sides);
// A button with the role's pictures (normal, pressed, disabled), sized by the first and firing its
// layout control id; it greys out when disabled. A hotkey other than 0 presses it too.
void PlacePictureButton(SDialog& dialog, SButtonCtrl& button, uint32_t controlId, SInterfaceRole role,
                        uint16_t hotkey = 0);
// OK and Cancel of a chooser: the use key presses OK and the refuse key (Escape) Cancel, as a tap on
// them does, so that a key takes the highlighted row; neither does anything while its button hides.
void PlaceOkCancel(SDialog& dialog, SButtonCtrl& ok, uint32_t okId, SButtonCtrl& cancel, uint32_t cancelId);
