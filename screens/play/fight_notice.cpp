#include "screens/play/fight_notice.h"

void SFightNotice::Show(const std::string& text, uint32_t now) {
    // Words that follow others at once (the blow that answers a potion drunk) join them, so that
    // neither passes unread.
    if (!m_text.empty() && int32_t(now - m_shownAt) < int32_t(kFreshTicks)) return AddLine(text, now);
    m_text = text;
    m_shownAt = now;
    m_until = now + kShownTicks;
}

void SFightNotice::AddLine(const std::string& text, uint32_t now) {
    if (m_text.empty()) return Show(text, now);
    m_text += '\r';
    m_text += text;
    int lines = 1;
    for (char c : m_text) lines += c == '\r' ? 1 : 0;
    // The oldest lines make room, so that the words never cover much of the view.
    for (; lines > kMostLines; --lines) m_text.erase(0, m_text.find('\r') + 1);
    m_shownAt = now;
    m_until = now + kShownTicks;
}

void SFightNotice::AddAside(const std::string& text, uint32_t now) {
    const size_t lastLine = m_text.rfind('\r');
    const bool repeated = m_text.compare(lastLine == std::string::npos ? 0 : lastLine + 1, std::string::npos, text) ==
                          0;
    if (!repeated) return AddLine(text, now);
    m_shownAt = now;
    m_until = now + kShownTicks;
}

bool SFightNotice::Expire(uint32_t now) {
    // Compared as a difference, so that the tick count's wrap does not end the words early.
    if (m_text.empty() || int32_t(now - m_until) < 0) return false;
    m_text.clear();
    return true;
}
