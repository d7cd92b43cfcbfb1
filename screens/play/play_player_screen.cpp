/*
 * Each override hands one player-rule request to one part of the screen. Messages go to the play
 * events and the bars to the view. Blows, poison, the hands and the spell missiles go to the
 * fight. Calm goes to the monsters' turns, and simple events go to the event queue.
 */
#include "screens/play/play_player_screen.h"

#include "screens/play/state_game.h"

void SPlayPlayerScreen::QueueMessage(const char* text, uint32_t buttons, const char* sound) {
    m_screen.PlayEvents().QueueMessage(text, buttons, sound);
}

void SPlayPlayerScreen::SetHpBar(int32_t percent) { m_screen.View().SetHpPercent(percent); }
void SPlayPlayerScreen::SetManaBar(int32_t percent) { m_screen.View().SetManaPercent(percent); }
void SPlayPlayerScreen::UpdateHands() { m_screen.Combat().ChooseHandSprites(); }
void SPlayPlayerScreen::QueuePoisonHurt(int32_t amount) { m_screen.Combat().QueuePoisonHurt(amount); }

void SPlayPlayerScreen::QueueHitFromSide(int32_t side, int32_t damage) {
    m_screen.Combat().QueueHitFromSide(side, damage);
}

// A plain blow goes to the same fight queue as a side hit, with side -1.
void SPlayPlayerScreen::QueueDamage(int32_t damage) { m_screen.Combat().QueueHitFromSide(-1, damage); }
// Calming is SetHostile with false over the given cells, and the bool it answers is dropped here.
void SPlayPlayerScreen::CalmMonsters(int32_t cells) { m_screen.MonsterTurns().SetHostile(cells, false); }

void SPlayPlayerScreen::QueueSimpleEvent(SPlayerEvent event, int32_t value) {
    // The value is narrowed to uint8_t, so anything outside 0..255 wraps: 300 arrives as 44.
    m_screen.Events().QueueSimpleEvent(uint32_t(event), uint8_t(value));
}

void SPlayPlayerScreen::QueueSpellMissile(const SSpellType& spell, int32_t value) {
    m_screen.Combat().QueueSpellMissile(spell, value);
}
