#pragma once
// The words a fight shows at the top of the 3-D view: what the player's blow did, a kill with the
// experience it earned, a spell cast. They need no answer, so the fight goes on under them, and
// they stand for a few seconds of the device's clock before the view is drawn without them.
#include <cstdint>
#include <string>

class SFightNotice {
public:
    static constexpr uint32_t kShownTicks = 2500;
    // Words within this many ticks of the last line join it below rather than replace it.
    static constexpr uint32_t kFreshTicks = 1000;
    static constexpr int kMostLines = 3;

    // The words replace what was shown, from the tick `now` on, unless that came just before.
    void Show(const std::string& text, uint32_t now);
    // A line below what is shown, which then stands as long as from `now` on; the oldest line goes
    // beyond the most lines.
    void AddLine(const std::string& text, uint32_t now);
    // Words that tell of no result (a swing at empty air): they join below what is still shown
    // rather than replace it, so that a kill read a moment ago is not wiped by the next press, and
    // a press repeated adds no second copy of them.
    void AddAside(const std::string& text, uint32_t now);
    // True once, at the first tick after the words ran out: the view is to be drawn without them.
    bool Expire(uint32_t now);
    bool Shown() const { return !m_text.empty(); }
    // The lines, separated by CR as the text drawing breaks them.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    uint32_t m_shownAt = 0;
    uint32_t m_until = 0;
};
