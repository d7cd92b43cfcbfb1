#include "screens/play/play_clocks.h"

namespace {

constexpr uint32_t kPeriods[SPlayClocks::kCount] = {200, 200, 150, 1000, 30, 30, 30, 20, 30};

}  // namespace

uint32_t SPlayClocks::Advance(uint32_t now, bool skyDrifts) {
    m_fired = 0;
    for (int i = 0; i < kCount; ++i) {
        const auto clock = SPlayClock(i);
        if (clock == SPlayClock::kSkyDrift && !skyDrifts) continue;
        const bool out = (m_due & Bit(clock)) != 0;
        Clock& c = m_clocks[i];
        if (!out && now - c.last <= kPeriods[i]) continue;
        // A firing out of turn keeps the clock's beat: the paced frames that follow fire it as
        // they would have.
        if (!out) c.last = now;
        ++c.count;
        m_fired |= Bit(clock);
    }
    m_due = 0;
    return m_fired;
}

void SPlayClocks::Restart(uint32_t now) {
    for (Clock& clock : m_clocks) clock.last = now;
    m_fired = m_due = 0;
}
