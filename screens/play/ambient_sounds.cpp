/*
 * Keeps one looping channel for each sound-and-volume pair heard near the player, plus the rain's
 * channel, with 0 meaning no rain. A refresh runs BeginRefresh, then Play for every loop still
 * heard, then EndRefresh. Play adopts a loop from before the refresh rather than starting a new
 * channel. EndRefresh stops only the loops nobody asked for again.
 */
#include "screens/play/ambient_sounds.h"

#include <algorithm>
#include <utility>

#include "engine/audio/sound.h"
#include "screens/play/wall_clock.h"

const SAmbientSounds::SLoop* SAmbientSounds::Find(const SSoundType& sound, int volume) const {
    for (const SLoop& loop : m_loops)
        if (loop.sound == &sound && loop.volume == volume) return &loop;
    return nullptr;
}

void SAmbientSounds::Play(SSoundType& sound, int volume, SSound* device) {
    if (Find(sound, volume) != nullptr) return;
    const auto playing = std::find_if(m_previousLoops.begin(), m_previousLoops.end(),
                                      [&](const SLoop& loop) { return loop.sound == &sound && loop.volume == volume; });
    // The old loop moves over with its channel, so its sound goes on unbroken; erasing it keeps
    // EndRefresh from stopping it.
    if (playing != m_previousLoops.end()) {
        m_loops.push_back(*playing);
        m_previousLoops.erase(playing);
        return;
    }
    const int channel = device ? device->PlayLooped(sound, volume) : 0;
    m_loops.push_back({channel, volume, &sound});
}

void SAmbientSounds::StopLoops(SSound* device) {
    if (device != nullptr)
        for (const SLoop& loop : m_loops) device->StopChannel(loop.channel);
    m_loops.clear();
}

void SAmbientSounds::BeginRefresh() {
    // A moved-from vector holds an unspecified value, so the clear is what leaves it empty.
    m_previousLoops = std::move(m_loops);
    m_loops.clear();
    m_voice = {};
}

void SAmbientSounds::EndRefresh(SSound* device) {
    if (device != nullptr)
        for (const SLoop& gone : m_previousLoops) device->StopChannel(gone.channel);
    m_previousLoops.clear();
}

void SAmbientSounds::StopRain(SSound* device) {
    if (m_rainChannel == 0) return;
    if (device != nullptr) device->StopChannel(m_rainChannel);
    m_rainChannel = 0;
}

bool SAmbientSounds::VoiceRested(uint32_t now, uint32_t pause) { return SecondsSince(m_lastVoice, now) > pause; }
