#pragma once
// SPlayPlayerScreen: the play screen as the player's rules see it. Messages go to the world event
// queue through the screen, which wraps them; the bars to the view's panels; blows, poison, the
// hands and the player's spell missiles to the fight; the calm a spell brings to the monsters'
// turns; mark, recall, town portal and enchanting to the event queue.
#include "data/player/player_outputs.h"

class SStateGame;

class SPlayPlayerScreen : public SPlayerScreen {
public:
    explicit SPlayPlayerScreen(SStateGame& screen) : m_screen(screen) {}

    void QueueMessage(const char* text, uint32_t buttons, const char* sound) override;
    void SetHpBar(int32_t percent) override;
    void SetManaBar(int32_t percent) override;
    void UpdateHands() override;
    void QueuePoisonHurt(int32_t amount) override;
    void QueueHitFromSide(int32_t side, int32_t damage) override;
    void QueueDamage(int32_t damage) override;
    void CalmMonsters(int32_t cells) override;
    void QueueSimpleEvent(SPlayerEvent event, int32_t value) override;
    void QueueSpellMissile(const SSpellType& spell, int32_t value) override;

private:
    SStateGame& m_screen;
};
