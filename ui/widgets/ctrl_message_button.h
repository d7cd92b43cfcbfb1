#pragma once
// SCtrlMessageButton: the caption-on-a-bar button of message boxes and choice lists. It is sized
// by its caption, answers no key, and reacts to the stylus whether or not it is enabled.
#include <cstdint>

#include "engine/base/string.h"
#include "ui/ctrl.h"
#include "ui/picture_sets.h"

class SCtrlMessageButton : public SCtrl {
public:
    SCtrlMessageButton();

    // At (0, 0) on the game's message-button bars, visible and active. Width: the caption's
    // (wrapped at 100 pixels in font 1) + 26 on the small screen types, + 40 on the others; height:
    // the pressed bar's.
    void SetupDefault(const char* caption, uint32_t command);

    uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) override;
    uint32_t TapCommand() const override { return m_command; }
    void Draw() override;

    SBarSet m_barDown{};
    SBarSet m_barUp{};
    SString m_caption;
    uint32_t m_command = 0;
};
