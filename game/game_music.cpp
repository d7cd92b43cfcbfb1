/*
 * Tracks one named song on a sound channel; Pause and Stop return early while the channel is -1.
 */
#include "game/game_music.h"

#include "data/world/sound_table.h"
#include "engine/audio/sound.h"

void SGameMusic::Play(const char* name) {
    // Asking again for the same unstopped name only resumes it if paused, so it never restarts the
    // song.
    if (m_name == name && !m_stopped) {
        if (m_paused && m_sound) m_sound->ResumeChannel(m_channel);
        m_paused = false;
        return;
    }
    m_paused = false;
    m_stopped = false;
    m_name = name;
    if (m_channel > 0 && m_sound) m_sound->StopChannel(m_channel);
    m_channel = m_songs ? m_songs->PlayMusic(name) : 0;
}

void SGameMusic::Pause() {
    if (m_channel == -1) return;
    m_paused = true;
    if (m_channel > 0 && m_sound) m_sound->PauseChannel(m_channel);
}

void SGameMusic::Stop() {
    if (m_channel == -1) return;
    m_stopped = true;
    if (m_channel > 0 && m_sound) m_sound->StopChannel(m_channel);
}
