#pragma once
// Whether a screen, with the dialogs open over it, reads whole as it stands: every shown control
// lies on the screen, every text and caption fits its control (a wrapped text in its height, a
// caption in its button), and no two texts or buttons cut into each other, the rectangles a
// control takes as it draws (a topic button grows with its wrapped lines) rather than the rows of
// the layout. Each fault is one line naming the dialog's layout and the controls.
#include <string>
#include <vector>

class SDialog;

std::vector<std::string> ControlsThatDoNotFit(const SDialog& screen, int screenWidth, int screenHeight);
