#include "screens/play/fight_notice.h"

void SFightNotice::Show(const std::string& text, uint32_t now) {
    m_text = text;
    m_until = now + kShownTicks;
}

void SFightNotice::AddLine(const std::string& text, uint32_t now) {
    if (m_text.empty()) return Show(text, now);
    m_text += '\r';
    m_text += text;
    m_until = now + kShownTicks;
}

bool SFightNotice::Expire(uint32_t now) {
    // Compared as a difference, so that the tick count's wrap does not end the words early.
    if (m_text.empty() || int32_t(now - m_until) < 0) return false;
    m_text.clear();
    return true;
}
