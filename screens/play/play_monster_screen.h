#pragma once
// SPlayMonsterScreen: the play screen as the monster rules see it. It answers where the player
// stands, the volume of a sound by its distance, the weather that slows missiles and whether the
// player wants a warning before harming peaceful creatures, and hands the creatures' missiles,
// spells, blows, questions and talks to the rooms that run them: the monsters' turns, the fight, the
// world event queue, and the screen for its sounds, messages and redraws.
#include "data/monsters/monster_screen.h"

class SStateGame;

class SPlayMonsterScreen : public SMonsterScreen {
public:
    explicit SPlayMonsterScreen(SStateGame& screen) : m_screen(screen) {}

    int PlayerX() const override;
    int PlayerY() const override;
    int PlayerHeading() const override;
    int SoundVolumeAt(int x, int y) const override;
    void PlaySound(const char* name, int volume) override;
    void ShowMessageBox(const char* text) override;
    void RedrawView() override;
    bool WarnsOfPeacefulTargets() const override { return m_warnOfPeaceful; }
    bool ChoseAreaAttack(const SCreature& creature) const override;
    int RemoveActiveMonster(const SCreature& creature) override;
    const char* PendingAttackSound(int side) const override;
    void TellMonsterBlow(const SCreature& attacker, int32_t damage) override;
    bool OnSurface() const override;
    int RainIntensity() const override;
    uint32_t GameMinutes() const override;
    void LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot) override;
    void CastMonsterSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance) override;
    void QueueStealQuestion(SMap& map, SCreature& creature) override;
    void TalkToCreature(SMap& map, SCreature& creature) override;
    void ShowCreatureInfo(SMap& map, SCreature& creature, uint8_t knowledge) override;
    void RemoveCreatureFromCell(SMap& map, SCreature& creature) override;

    // The option that guards against harming peaceful creatures with spells: on until turned off.
    void SetWarnOfPeaceful(bool warns) { m_warnOfPeaceful = warns; }

private:
    SStateGame& m_screen;
    bool m_warnOfPeaceful = true;
};
