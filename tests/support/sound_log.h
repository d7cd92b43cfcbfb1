#pragma once
// Writes down every sound the game starts or stops, in order, so that a test can check what the
// game sounded like. Attach it to the game's sound output with SSound::SetListener.
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/sound_type.h"

class SoundLog : public SSoundListener {
public:
    enum class Kind { kPlayed, kStopped, kStoppedAll };
    struct Entry {
        Kind kind;
        std::string name;  // of a played sound
        int volume = 0;
        bool looped = false;
        int channel = 0;  // the channel played on (0: nothing could play), or the one stopped
    };

    void Played(const SSoundType& sound, int volume, bool looped, int channel) override {
        m_entries.push_back({Kind::kPlayed, sound.name, volume, looped, channel});
    }
    void Stopped(int channel) override { m_entries.push_back({Kind::kStopped, "", 0, false, channel}); }
    void StoppedAll() override { m_entries.push_back({Kind::kStoppedAll, "", 0, false, 0}); }

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The log as lines a test can compare: Line(kClickSound, 10), LoopedLine(kRainSound, 4), "stop 3",
    // "stop all".
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Entry& e : m_entries) {
            switch (e.kind) {
                case Kind::kPlayed:
                    lines.push_back(e.looped ? LoopedLine(e.name, e.volume) : Line(e.name, e.volume));
                    break;
                case Kind::kStopped: lines.push_back("stop " + std::to_string(e.channel)); break;
                case Kind::kStoppedAll: lines.push_back("stop all"); break;
            }
        }
        return lines;
    }
    void Clear() { m_entries.clear(); }

    // The line of a sound played once, and of one played in a loop.
    static std::string Line(const std::string& name, int volume) { return name + " " + std::to_string(volume); }
    static std::string LoopedLine(const std::string& name, int volume) { return Line(name, volume) + " looped"; }

private:
    std::vector<Entry> m_entries;
};

// How the fake screens of map objects, monsters and combat write down a sound they were asked to play.
inline std::string HeardAt(const std::string& name, int volume) { return name + "@" + std::to_string(volume); }
