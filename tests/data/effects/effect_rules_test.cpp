/*
 * Checks that the per-kind effect rules agree with each other and with worked numbers. Each effect
 * type's action must fit whom it reaches, its vital outcomes, its cured kind and its hostility.
 * The HP-restoring and fortifying types must swap heal and harm between living and undead targets.
 * Resisted must remove a share of a value that is rounded toward zero.
 */
#include "data/effects/effect_rules.h"

#include <gtest/gtest.h>

#include "data/effects/effect_types.h"

namespace effect_rules_test {

namespace {

// A kind's row must hold together: what its action needs is filled in, and what it passes on or
// harms agrees with the type table.
TEST(EffectRulesTest, everyKindsRuleIsWhole) {
    for (int t = 0; t < kEffectTypeCount; ++t) {
        const SEffectType type = SEffectType(t);
        const SEffectAction action = ActionOf(type);
        // An action is expected exactly when the type reaches someone by at least one of these
        // three routes, so a type with no route must have action None.
        const bool reaches = Reaches(type, kReachesCastAtPlayer) || Reaches(type, kReachesCastAtCreature) ||
                             Reaches(type, kReachesUse);
        EXPECT_EQ(action != SEffectAction::None, reaches) << "an action reaches someone, type " << t;
        const bool vital = action == SEffectAction::Vital || action == SEffectAction::VitalRolled;
        // Both natures are checked, because a vital action must give some outcome whether the
        // target is living or undead.
        EXPECT_EQ(vital, VitalOutcome(type, false) != SVitalOutcome::None) << "type " << t;
        EXPECT_EQ(vital, VitalOutcome(type, true) != SVitalOutcome::None) << "type " << t;
        EXPECT_EQ(action == SEffectAction::Cure, CuredKind(type) != kEffectNone) << "type " << t;
        // Vital harm is left out here, so only the other harm kinds force a type to count as
        // hostile.
        const bool harms = HarmOf(type) != SSpellHarm::None && HarmOf(type) != SSpellHarm::Vital;
        if (StrikeOf(type) != SStrike::None || harms) {
            EXPECT_TRUE(IsHostileEffect(t)) << "what strikes or harms is hostile, type " << t;
        }
    }
}

TEST(EffectRulesTest, theHpEffectsTurnIntoHarmOnTheOtherNature) {
    const struct {
        SEffectType type;
        SVitalOutcome living, undead;
    } cases[] = {
        {kEffectRestoreHp, SVitalOutcome::Heal, SVitalOutcome::Harm},
        {kEffectRestoreUnholy, SVitalOutcome::Harm, SVitalOutcome::Heal},
        {kEffectRestoreFullHp, SVitalOutcome::HealFully, SVitalOutcome::HarmToOne},
        {kEffectRestoreFullUnholy, SVitalOutcome::HarmToOne, SVitalOutcome::HealFully},
        {kEffectFortifyHp, SVitalOutcome::Fortify, SVitalOutcome::HarmKeepingOne},
        {kEffectFortifyUnholy, SVitalOutcome::HarmKeepingOne, SVitalOutcome::Fortify},
        {kEffectRestoreMana, SVitalOutcome::None, SVitalOutcome::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VitalOutcome(c.type, false), c.living) << int(c.type);
        EXPECT_EQ(VitalOutcome(c.type, true), c.undead) << int(c.type);
    }
}

TEST(EffectRulesTest, aResistanceLeavesItsShareRoundedTowardZero) {
    const struct {
        int value, resistance, left;
    } cases[] = {
        {100, 7, 93}, {10, 7, 10}, {-130, 7, -121}, {50, 100, 0}, {50, -50, 75}, {-28, 7, -27},
    };
    // The removed part is value times resistance over 100, truncated toward zero. 100 at 7 loses 7
    // and keeps 93. 10 at 7 loses 0.7, which truncates to 0. -28 at 7 loses -1.96, truncated to
    // -1, leaving -27. A negative resistance adds, so 50 at -50 becomes 75.
    for (const auto& c : cases) EXPECT_EQ(Resisted(c.value, c.resistance), c.left) << c.value << " at " << c.resistance;
}

}  // namespace

}  // namespace effect_rules_test
