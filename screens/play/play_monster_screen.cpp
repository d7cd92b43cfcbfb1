/*
 * Each call is passed through to the play screen when the monster rules make it, so every answer
 * reflects the player's place, the monsters' turns and the clock at that moment. The player's
 * position and heading come from the screen's place, distance volume and missiles from the
 * monsters' turns, blows from the fight, and weather and time from the clock. Steal questions and
 * creature info go onto the event queues, while talks, sounds and redraws act at once.
 */
#include "screens/play/play_monster_screen.h"

#include "screens/play/state_game.h"

int SPlayMonsterScreen::PlayerX() const { return m_screen.Place().X(); }
int SPlayMonsterScreen::PlayerY() const { return m_screen.Place().Y(); }
int SPlayMonsterScreen::PlayerHeading() const { return int(m_screen.Place().Heading()); }

int SPlayMonsterScreen::SoundVolumeAt(int x, int y) const { return m_screen.MonsterTurns().SoundVolumeAt(x, y); }

// Through the screen, so that a screen that writes its sounds down hears the monsters' too.
void SPlayMonsterScreen::PlaySound(const char* name, int volume) { m_screen.PlaySound(name, volume); }

// Queued rather than shown: the box opens with no buttons and a click sound only when the frame
// takes it off the queue.
void SPlayMonsterScreen::ShowMessageBox(const char* text) { m_screen.PlayEvents().QueueMessage(text, 0, nullptr); }

void SPlayMonsterScreen::RedrawView() { m_screen.RedrawView(); }

bool SPlayMonsterScreen::ChoseAreaAttack(const SCreature& creature) const {
    return m_screen.MonsterTurns().ChoseAreaAttack(creature);
}

int SPlayMonsterScreen::RemoveActiveMonster(const SCreature& creature) {
    return m_screen.MonsterTurns().RemoveActive(creature);
}

const char* SPlayMonsterScreen::PendingAttackSound(int side) const {
    return m_screen.MonsterTurns().PendingAttackSound(side);
}

void SPlayMonsterScreen::TellMonsterBlow(const SCreature& attacker, int32_t damage) {
    m_screen.Combat().TellMonsterBlow(attacker, damage);
}

bool SPlayMonsterScreen::OnSurface() const { return m_screen.OnSurface(); }
int SPlayMonsterScreen::RainIntensity() const { return m_screen.ClockWeather().RainIntensity(); }
uint32_t SPlayMonsterScreen::GameMinutes() const { return m_screen.ClockWeather().Minutes(); }

void SPlayMonsterScreen::LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot) {
    m_screen.MonsterTurns().LaunchMissile(map, creature, missile, paletteSlot);
}

void SPlayMonsterScreen::CastMonsterSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance) {
    m_screen.MonsterTurns().CastSpell(map, creature, spell, chance);
}

// Goes through SPlayEvents, which drops the question unless the person is among those in view.
void SPlayMonsterScreen::QueueStealQuestion(SMap& map, SCreature& creature) {
    m_screen.PlayEvents().QueueStealQuestion(map, creature);
}

void SPlayMonsterScreen::TalkToCreature(SMap& map, SCreature& creature) {
    m_screen.TalkAndContainers().TalkToCreature(map, creature);
}

// Queued on the events room rather than shown now, so the creature is looked up again only when
// the frame handles the event.
void SPlayMonsterScreen::ShowCreatureInfo(SMap& map, SCreature& creature, uint8_t knowledge) {
    m_screen.Events().QueueCreatureInfo(map, creature, knowledge);
}

void SPlayMonsterScreen::RemoveCreatureFromCell(SMap& map, SCreature& creature) {
    m_screen.RemoveCreatureFromCell(map, creature);
}
