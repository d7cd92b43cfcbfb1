#pragma once
// SAmbientSounds: the sounds of the world around the player that go on by themselves: the looping
// sounds of the objects nearby, one channel for every sound and volume, the rain's loop, and the
// place whose voices the frame plays now and then. The play screen scans the cells and says what
// is heard; this keeps the channels, so that a loop still heard after a refresh goes on where it is.
#include <cstdint>
#include <vector>

class SMapObjectType;
class SSound;
struct SSoundType;

class SAmbientSounds {
public:
    struct SLoop {
        int channel = 0;
        int volume = 0;
        SSoundType* sound = nullptr;
    };
    // The object whose voices the frame plays now and then, in grid cell (x, y).
    struct SVoiceSource {
        const SMapObjectType* type = nullptr;
        int x = 0, y = 0;
    };

    const std::vector<SLoop>& Loops() const { return m_loops; }
    // The loop of that sound at that volume; null when none plays.
    const SLoop* Find(const SSoundType& sound, int volume) const;
    // The loop heard at that volume: one already playing goes on, one that played before the
    // refresh is kept, else a new channel starts (0 without a sound device).
    void Play(SSoundType& sound, int volume, SSound* device);
    // Every loop stopped.
    void StopLoops(SSound* device);
    // A refresh starts with no loop and no voice; the loops that played before and are not heard
    // again stop as it ends.
    void BeginRefresh();
    void EndRefresh(SSound* device);

    int RainChannel() const { return m_rainChannel; }
    bool HeavyRain() const { return m_heavyRain; }
    // Whether the rain's loop of that weight plays already.
    bool RainPlays(bool heavy) const { return m_rainChannel != 0 && heavy == m_heavyRain; }
    void StartRain(bool heavy, int channel) { m_heavyRain = heavy, m_rainChannel = channel; }
    void StopRain(SSound* device);

    const SVoiceSource& Voice() const { return m_voice; }
    void SetVoice(const SVoiceSource& voice) { m_voice = voice; }
    // Whether more than `pause` wall-clock seconds passed since the last voice.
    bool VoiceRested(uint32_t now, uint32_t pause);
    void MarkVoice(uint32_t now) { m_lastVoice = now; }
    void ForgetVoice() { m_voice = {}, m_lastVoice = 0; }

private:
    std::vector<SLoop> m_loops;
    // While the area is refreshed, the loops that played before it, for those still heard to go on.
    std::vector<SLoop> m_previousLoops;
    int m_rainChannel = 0;  // 0 while no rain plays
    bool m_heavyRain = false;
    SVoiceSource m_voice;
    uint32_t m_lastVoice = 0;  // the wall-clock second of the last voice
};
