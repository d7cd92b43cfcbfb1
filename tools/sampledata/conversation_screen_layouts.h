#pragma once
// The sample layouts of the conversation (layout 28), the interior (layout 30) and the shop
// (layout 42), each covering the screen.
#include <cstdint>
#include <vector>

#include "engine/draw/screen_mode.h"
#include "game/layout_record.h"

void AddConversationScreenModes(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int width, int height,
                                int fontHeight);
