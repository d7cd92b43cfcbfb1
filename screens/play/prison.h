#pragma once
// SPrison: the town's jail. It owns the sentence the player serves there: whether the player is in,
// since which minute, and the prison's position, whose way out is the position named after it with
// "exit". It sends the player there through a fall, and once the sentence is due lets the player out
// with days passed and attributes and skills lowered. It reads the package and the maps of the grid
// world and the clock.
//
// Of the screen it asks what only the screen does: the game data, whether the player is on the
// surface, the messages that tell the player, the travel to a position, a frame drawn before the
// days of the sentence pass, and the time that passes.
#include <cstdint>
#include <string>

class SClockWeather;
class SGridWorld;
class SStateGame;
struct SWorldRecord;

// The sentence that runs while the player is in prison: since which minute, and the prison's
// position.
struct SPrisonSentence {
    uint32_t inPrison = 0;
    uint32_t start = 0;
    std::string name;
};

class SPrison {
public:
    SPrison(SStateGame& screen, SGridWorld& gridWorld, SClockWeather& clockWeather);

    const SPrisonSentence& Sentence() const { return m_sentence; }
    void SetSentence(const SPrisonSentence& sentence) { m_sentence = sentence; }
    // The saved game keeps the sentence as it stands.
    void SaveTo(SWorldRecord& record) const;
    void LoadFrom(const SWorldRecord& record);

    bool IsInPrison() const { return m_sentence.inPrison != 0; }
    // The sentence starts now; clearing ends it.
    void SetPrison();
    void ClearPrison();
    // Through a fall into the prison of the town (empty: the current map's), or of a neighbouring
    // section's town on the surface.
    void SendToPrison(const char* town);
    // The sentence is over: out of prison, days passed, attributes and skills lowered.
    void ServeSentence();
    // As the clock reaches a minute: the sentence is served once its time has run.
    void ServeWhenDue();

private:
    // The days that pass while the sentence is served: one for every ten points of crime.
    uint32_t sentenceDays() const;

    SStateGame& m_screen;
    SGridWorld& m_gridWorld;
    SClockWeather& m_clockWeather;
    SPrisonSentence m_sentence;
};
