// Prison: the fall into a town's jail, and the sentence served there in days, in lowered
// attributes and skills.
#include "screens/play/prison.h"

#include <string>
#include <vector>

#include "data/maps/map.h"
#include "data/package/module.h"
#include "data/rules/attribute_table.h"
#include "data/rules/character_ids.h"
#include "data/rules/skill_table.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/clock_weather.h"
#include "screens/play/grid_world.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/travel.h"
#include "screens/play/world_record.h"
#include "screens/play/world_time.h"

namespace {

// A prison sentence is served once this many minutes have passed since it began.
constexpr uint32_t kSentenceMinutes = 10;

// Draws up to `count` different ids of the list, each taken out as it is drawn.
std::vector<uint32_t> drawDistinct(std::vector<uint32_t> ids, uint32_t count, SRandom* random) {
    // Each draw removes its pick from the local copy, so no id comes twice and a list shorter than
    // `count` comes out whole. Without a random source, index 0 is taken every time, which gives
    // the first `count` ids in order.
    std::vector<uint32_t> drawn;
    while (drawn.size() < count && !ids.empty()) {
        const size_t index = random != nullptr ? size_t(random->Next(int32_t(ids.size()))) : 0;
        drawn.push_back(ids[index]);
        ids.erase(ids.begin() + std::ptrdiff_t(index));
    }
    return drawn;
}

}  // namespace

SPrison::SPrison(SPlayRoomsScreen& screen, SGridWorld& gridWorld, SClockWeather& clockWeather, STravel& travel,
                 SWorldTime& time)
    : m_screen(screen), m_gridWorld(gridWorld), m_clockWeather(clockWeather), m_travel(travel), m_time(time) {}

// Only the sentence is kept. Its start is a clock minute that ServeWhenDue compares with the clock
// after a load.
void SPrison::SaveTo(SWorldRecord& record) const {
    record.inPrison = m_sentence.inPrison;
    record.prisonStart = m_sentence.start;
    record.prisonName = m_sentence.name;
}

void SPrison::LoadFrom(const SWorldRecord& record) {
    m_sentence.inPrison = record.inPrison;
    m_sentence.start = record.prisonStart;
    m_sentence.name = record.prisonName;
}

void SPrison::SetPrison() {
    m_sentence.inPrison = 1;
    // The sentence runs from the clock's minute now: started at minute 100, ServeWhenDue lets the
    // player out once the clock reads 110 or more.
    m_sentence.start = m_clockWeather.Minutes();
}

void SPrison::ClearPrison() {
    m_sentence.inPrison = 0;
    m_sentence.start = 0;
}

void SPrison::ServeWhenDue() {
    // Because the comparison is >=, a check that comes after several minutes have passed at once
    // still serves the sentence.
    if (m_sentence.inPrison != 0 && m_clockWeather.Minutes() >= m_sentence.start + kSentenceMinutes) ServeSentence();
}

void SPrison::SendToPrison(const char* town) {
    SModule* package = m_gridWorld.Package();
    if (package == nullptr || m_gridWorld.CurrentMap() == nullptr) return;
    const bool named = town != nullptr && town[0] != '\0';
    const std::string place = named ? town : m_gridWorld.CurrentMap()->Name();
    // Objects are found by name. For a place called town, the jail is town_jail and the fall lands
    // on town_jailentry; ServeSentence later leaves by town_jailexit.
    std::string prison = place + "_jail";
    std::string entry = place + "_jailentry";
    // Only a missing entry starts a search. On the surface, the first section in AllSections with
    // an entry wins; below ground no section is searched.
    if (package->FindObject(entry.c_str()).object == nullptr) {
        // On the surface the jail may lie in a neighbouring section's town.
        const SMap* found = nullptr;
        if (m_screen.OnSurface())
            for (const SMap* section : m_gridWorld.AllSections())
                if (section != nullptr &&
                    package->FindObject((std::string(section->Name()) + "_jailentry").c_str()).object != nullptr) {
                    found = section;
                    break;
                }
        if (found == nullptr) {
            // Here the player is not jailed: no sentence is set and no travel starts.
            m_screen.AppendMessage("There's no prison nearby - you're free - at least for a while.", false);
            return;
        }
        prison = std::string(found->Name()) + "_jail";
        entry = std::string(found->Name()) + "_jailentry";
        SString text;
        text.Format("You're being transported to the prison of %s.", found->Title().Text());
        m_screen.AppendMessage(text.Text(), false);
    }
    // A named town is told by its map's title, or just as a prison when it has no map or no title.
    if (named) {
        const SMap* townMap = package->FindMap(town);
        SString text;
        if (townMap != nullptr && !townMap->Title().IsEmpty())
            text.Format("You're being transported to the prison of %s.", townMap->Title().Text());
        else
            text.Assign("You're being transported to a prison.");
        m_screen.AppendMessage(text.Text(), false);
    }
    // The name is kept for ServeSentence, which appends exit to it.
    m_sentence.name = prison;
    SetPrison();
    // Nothing in the cell says how to get out: the time served is counted in the minutes the
    // player's steps pass, and resting does not count them.
    SString text;
    text.Format(
        "To serve your sentence, walk about the cell: each step passes a minute, and after %u minutes you are "
        "let out with %u %s gone.",
        kSentenceMinutes, sentenceDays(), sentenceDays() == 1 ? "day" : "days");
    m_screen.AppendMessage(text.Text(), true);
    m_travel.TravelToPosition(entry.c_str(), STravelFade::kFall);
}

// This is the integer tenth of the crime, never below one day: crime 35 gives 3 days, and crime 5
// gives 1.
uint32_t SPrison::sentenceDays() const { return std::max(1u, m_screen.Game().Player().Crime() / 10); }

void SPrison::ServeSentence() {
    SGameData& game = m_screen.Game();
    SPlayer& player = game.Player();
    // The sentence is cleared before the exit and before the days pass, so ServeWhenDue finds no
    // sentence from here on. The jail's name stays for the exit travel.
    ClearPrison();
    m_travel.TravelToPosition((m_sentence.name + "exit").c_str(), 0);
    m_screen.Draw();
    const uint32_t days = sentenceDays();
    m_time.PassTime(days, 0, 0);
    // One to nine days lower one attribute and one skill, ten to nineteen lower two of each, and
    // twenty or more lower three of each.
    const uint32_t lowered = days < 10 ? 1 : days < 20 ? 2 : 3;

    // Only what can still drop is drawn, so that a character with little left still serves to the end.
    std::vector<uint32_t> attributes, skills;
    // Only attributes above 1 and skills above 0 qualify, so a single drop leaves each at least 1
    // or 0.
    for (uint32_t a = kStrength; a <= kLastAttribute; ++a)
        if (player.BaseAttribute(a) > 1) attributes.push_back(a);
    for (uint32_t s = kSkillBlock; s <= kLastSkill; ++s)
        if (player.SkillValue(s) > 0 && s != player.ExcludedSkill()) skills.push_back(s);
    const std::vector<uint32_t> lowerAttributes = drawDistinct(attributes, lowered, game.Services().random.get());
    const std::vector<uint32_t> lowerSkills = drawDistinct(skills, lowered, game.Services().random.get());

    SString text("You have served your sentence. ");
    if (!lowerAttributes.empty() || !lowerSkills.empty()) {
        text.Append("Your ");
        for (size_t i = 0; i < lowerAttributes.size(); ++i) {
            const uint32_t a = lowerAttributes[i];
            player.SetBaseAttribute(a, uint16_t(player.BaseAttribute(a) - 1));
            // The names run on into one sentence: attributes A and B with skill C give "Your A, B
            // and C skill have been decreased."
            text.AppendFormat(i + 1 < lowerAttributes.size() ? "%s, " : "%s ",
                              game.Tables().attributes.FullName(int(a)));
        }
        for (size_t i = 0; i < lowerSkills.size(); ++i) {
            const uint32_t s = lowerSkills[i];
            player.SetBaseSkill(s, uint16_t(player.SkillValue(s) - 1));
            text.AppendFormat(i + 1 < lowerSkills.size() ? "%s skill, " : "and %s skill ",
                              game.Tables().skills.Name(int(s)));
        }
        text.Append("have been decreased.");
    }
    // Lowered Endurance and Intelligence lower the maxima the points stood within.
    player.HoldVitalsWithinMaxima();
    m_screen.QueueMessage(text.Text(), 0, nullptr);
    // Crime is cleared last, after sentenceDays has read it for the days and the drops.
    player.ClearCrime();
}
