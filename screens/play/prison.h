#pragma once
// SPrison: the town's jail. It owns the sentence the player serves there: whether the player is in,
// since which minute, and the prison's position, whose way out is the position named after it with
// "exit". It sends the player there through a fall, and once the sentence is due lets the player out
// with days passed and attributes and skills lowered.
//
// It may touch the package and the maps of the grid world, the clock, the travels (into the jail
// and out of it) and time (the days a sentence passes); of the screen (play_rooms_screen.h) the game
// data, whether the player is on the surface, the messages that tell the player and a frame drawn
// before the days of the sentence pass. Time asks it back only through SSentenceDue.
#include <cstdint>
#include <string>

#include "screens/play/sentence_due.h"

class SClockWeather;
class SGridWorld;
class SPlayRoomsScreen;
class STravel;
class SWorldTime;
struct SWorldRecord;

// The sentence that runs while the player is in prison: since which minute, and the prison's
// position.
struct SPrisonSentence {
    uint32_t inPrison = 0;
    uint32_t start = 0;
    std::string name;
};

class SPrison : public SSentenceDue {
public:
    SPrison(SPlayRoomsScreen& screen, SGridWorld& gridWorld, SClockWeather& clockWeather, STravel& travel,
            SWorldTime& time);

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
    void ServeWhenDue() override;

private:
    // The days that pass while the sentence is served: one for every ten points of crime.
    uint32_t sentenceDays() const;

    SPlayRoomsScreen& m_screen;
    SGridWorld& m_gridWorld;
    SClockWeather& m_clockWeather;
    STravel& m_travel;
    SWorldTime& m_time;
    SPrisonSentence m_sentence;
};
