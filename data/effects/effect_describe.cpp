// The texts the player reads for effects: item and shop descriptions, the spell book, the journal,
// the race choice and the enchanting dialog all take them from here.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "data/effects/effect.h"
#include "data/effects/effect_list.h"
#include "data/effects/effect_lookups.h"
#include "data/effects/effect_types.h"
#include "data/effects/stored_percent.h"
#include "data/spells/spell_type.h"
#include "engine/base/string.h"

namespace {

// The holders that wear an effect for as long as they are carried or had.
constexpr std::initializer_list<int> kWorn = {kContextArmour,  kContextWeapon,     kContextAccessory, kContextAbility,
                                              kContextDisease, kContextMagicStaff, kContextBow};
// The holders on which resistances read as a signed percentage.
constexpr std::initializer_list<int> kResistanceWorn = {kContextMonster,   kContextArmour,  kContextWeapon,
                                                        kContextAccessory, kContextAbility, kContextDisease,
                                                        kContextMagicStaff};
// The holders of percentage bonuses to magic, melee and single spells.
constexpr std::initializer_list<int> kBonusWorn = {kContextMonster, kContextAccessory, kContextAbility, kContextDisease,
                                                   kContextMagicStaff};
// The holders that strike opponents with poison, curses and paralysis.
constexpr std::initializer_list<int> kStrikers = {kContextMonster, kContextWeapon, kContextMagicStaff, kContextThrown};

// These word choosers take the singular only at exactly 1, so 0 and negative counts read as
// plural, as in "0 turns".
const char* turnWord(int32_t turns) { return turns == 1 ? "turn" : "turns"; }
const char* pointWord(int32_t points) { return points == 1 ? "pt" : "pts"; }
// A change of exactly 0 reads as "Fortifies" here, unlike potionSignWord below.
const char* signWord(int32_t value) { return value >= 0 ? "Fortifies" : "Weakens"; }
// Potions name a change of 0 a weakening, as they always have.
const char* potionSignWord(int32_t value) { return value < 1 ? "Weakens" : "Fortifies"; }
const char* chargeWord(int32_t count) { return count == 1 ? "charge" : "charges"; }

// Everything one description reads; the texts below fill `out`.
struct SEffectText {
    // True when the description's context is one of those listed; an empty list answers false.
    bool In(std::initializer_list<int> contexts) const {
        for (int c : contexts)
            if (c == context) return true;
        return false;
    }
    bool Is(int c) const { return context == c; }
    const char* ResWord() const { return shortLabel ? "res." : "resistance"; }
    const char* SpellName() const {
        // An unknown spell gives an empty text rather than null, so the format calls always
        // receive a string; DiseaseName does the same.
        const SSpellType* spell = lookups.FindSpell(effect.m_target.Text());
        return spell ? spell->m_displayName.Text() : "";
    }
    const char* DiseaseName() const {
        const SDisease* disease = lookups.FindDisease(effect.m_target.Text());
        // As the journal names it: its title, the world's own name only when it has none.
        return disease ? disease->Title() : "";
    }
    void AppendRadius() const {
        // Radius 0 adds no clause at all; radius 3 appends ", in 3 radius".
        if (effect.m_radius != 0) out.AppendFormat(", in %d radius", int(effect.m_radius));
    }

    const SEffectLookups& lookups;
    const SEffect& effect;
    int context;
    int32_t level;
    SString& out;
    bool shortLabel;
    bool compact;
    // Member initialisers run in declaration order, so these four rely on effect and level being
    // declared above them. m0 and d0 are the stored base numbers, while mL and dL are taken at the
    // level. Example: base 10, per level 50 and level 4 give mL = 10 + 200 / 100 = 12.
    int32_t m0 = effect.m_baseMagnitude;
    int32_t d0 = effect.m_baseDuration;
    int32_t mL = effect.GetMagnitude(level);
    int32_t dL = effect.GetDuration(level);
};

// "Fortifies X by n, for t turns" on spells from the magnitude at the level; on potions "Fortifies
// X by n for t turns" from the base numbers, signed by `potionSign`.
void timedChange(const SEffectText& t, const char* what, const char* (*potionSign)(int32_t)) {
    // Example: mL -5 and dL 1 on a spell give "Weakens X by 5, for 1 turn". Other contexts, and
    // potions when no sign chooser is passed, leave out empty as Describe cleared it.
    if (t.Is(kContextSpell))
        t.out.Format("%s %s by %d, for %d %s", signWord(t.mL), what, std::abs(t.mL), t.dL, turnWord(t.dL));
    else if (potionSign && t.Is(kContextPotion))
        t.out.Format("%s %s by %d for %d %s", potionSign(t.m0), what, std::abs(t.m0), t.d0, turnWord(t.d0));
}

// Fortify hp, unholy hp and mana.
void vital(const SEffectText& t, const char* wornFormat, const char* what, const char* ingredient) {
    // Worn holders show the stored base with a sign, such as "+5 HP" for m0 5, and ingredients
    // show a fixed name. Every other context goes through timedChange with the potion sign that
    // reads 0 as a weakening.
    if (t.In(kWorn))
        t.out.Format(wornFormat, t.m0);
    else if (t.Is(kContextIngredient))
        t.out.Assign(ingredient);
    else
        timedChange(t, what, potionSignWord);
}

// Spells give a resistance in plain per cent at the level; everything else stores it offset by 100.
void resistance(const SEffectText& t, bool worn, const char* label, const char* what, const char* ingredient) {
    // The stored percent is used by the worn and potion texts, while spells use mL as plain per
    // cent. A context that matches no branch leaves out empty.
    const int32_t percent = StoredPercent(t.m0);
    if (worn)
        t.out.Format("%+d%% %s %s", percent, label, t.ResWord());
    else if (t.Is(kContextSpell))
        t.out.Format("%s %s resistance by %d%%, for %d %s", signWord(t.mL), what, std::abs(t.mL), t.dL, turnWord(t.dL));
    else if (t.Is(kContextPotion))
        t.out.Format("%s %s resistance by %d%% for %d %s", signWord(percent), what, std::abs(percent), t.d0,
                     turnWord(t.d0));
    else if (t.Is(kContextIngredient))
        t.out.Assign(ingredient);
}

// Fortify magic and Fortify melee.
void combatBonus(const SEffectText& t, const char* title, const char* what) {
    // Worn holders name the bonus with a signed per cent, potions word it as a timed change, and
    // ingredients name it without a number.
    const int32_t percent = StoredPercent(t.m0);
    if (t.In(kBonusWorn))
        t.out.Format("Fortify %s %+d%%", title, percent);
    else if (t.Is(kContextPotion))
        t.out.Format("%s %s by %d%% for %d %s", signWord(percent), what, std::abs(percent), t.d0, turnWord(t.d0));
    else if (t.Is(kContextIngredient))
        t.out.Format("Fortify %s", title);
}

// Damage base, Damage type and Damage all: weapons add plain points within +-100 and per cent
// beyond; spells deal the magnitude at the level.
void damage(const SEffectText& t, const char* target) {
    // The DamageAll case passes a null target and gets "Applies n damage". DamageBase passes ""
    // for an unknown kind, so it still takes the "Damages" form, with an empty name.
    if (t.Is(kContextSpell)) {
        if (target)
            t.out.Format("Damages %s by %d", target, t.mL);
        else
            t.out.Format("Applies %d damage", t.mL);
        t.AppendRadius();
    } else if (t.Is(kContextWeapon) || t.Is(kContextThrown)) {
        // The bounds are inclusive: m0 100 shows "+100 damage", while m0 101 switches to the
        // percentage reading.
        const bool points = t.m0 >= -100 && t.m0 <= 100;
        t.out.Format("%+d%s damage", points ? t.m0 : StoredPercent(t.m0), points ? "" : "%");
        if (target) t.out.AppendFormat(" to %s", target);
    }
}

// Outside the listed contexts out is left untouched. This lets several fixedText calls be chained,
// each filling only its own holders.
void fixedText(const SEffectText& t, std::initializer_list<int> contexts, const char* text) {
    if (t.In(contexts)) t.out.Assign(text);
}

void fortifySkill(const SEffectText& t) {
    const int skill = t.effect.m_subTarget;
    // The label is chosen by compact first and shortLabel second, so compact wins when both are
    // set.
    if (t.Is(kContextAbility)) {
        const SSkillLabel label = t.compact      ? SSkillLabel::Abbreviation
                                  : t.shortLabel ? SSkillLabel::ShortName
                                                 : SSkillLabel::Name;
        t.out.Format("%+d %s", t.m0, t.lookups.SkillName(skill, label));
    } else if (t.In(kWorn)) {
        t.out.Format("%+d %s", t.m0, t.lookups.SkillName(skill));
    } else if (t.Is(kContextBook)) {
        t.out.Format("Teaches %s (%+d)", t.lookups.SkillName(skill), t.m0);
    } else {
        // A null potion sign means potions get no text here; only spells are worded.
        timedChange(t, t.lookups.SkillName(skill), nullptr);
    }
}

void fortifyAttribute(const SEffectText& t) {
    // An attribute without a short name yields no text in any context.
    const char* name = t.lookups.AttributeShortName(t.effect.m_subTarget);
    if (name == nullptr) return;
    if (t.In(kWorn))
        t.out.Format("%+d %s", t.m0, name);
    else if (t.Is(kContextIngredient))
        t.out.Format("Fortify %s", name);
    else
        timedChange(t, name, signWord);
}

void feather(const SEffectText& t) {
    // Of the worn holders, only armour and accessories describe feather.
    if (t.Is(kContextArmour) || t.Is(kContextAccessory)) {
        t.out.Format("Feather %+d", t.m0);
    } else if (t.Is(kContextSpell)) {
        // The number is the absolute value and the sign only picks the verb, so 0 reads as
        // "Lightens encumbrances by 0 pts".
        const int32_t by = std::abs(t.mL);
        t.out.Format("%s encumbrances by %d %s, for %d %s", t.mL >= 0 ? "Lightens" : "Burdens", by, pointWord(by), t.dL,
                     turnWord(t.dL));
    } else if (t.Is(kContextPotion)) {
        const int32_t by = std::abs(t.m0);
        t.out.Format("%s encumbrances by %d %s for %d %s", t.m0 >= 0 ? "Lightens" : "Burdens", by, pointWord(by), t.d0,
                     turnWord(t.d0));
    } else if (t.Is(kContextIngredient)) {
        t.out.Assign("Feather");
    }
}

// A scroll casts its spell at the skill level its entry keeps.
void scroll(const SEffectText& t, const char* name, bool scaled) {
    // The casting skill level is read from the per-level magnitude field as it stands, not scaled
    // by any level.
    const int32_t skill = t.effect.m_magnitudePerLevel;
    // When the spell has no scaled effect, the skill level is left out of the text.
    if (!scaled)
        t.out.Format(t.compact ? "%s" : "Casts %s", name);
    else if (t.compact)
        t.out.Format("%s (sk: %d)", name, skill);
    else if (t.shortLabel)
        t.out.Format("Casts %s (skill: %d)", name, skill);
    else
        t.out.Format("Casts %s at skill level %d", name, skill);
}

// A wand names its spell, the skill level it casts at when that matters, and its charges: the
// full count alone while it is full, else how many of them are left.
void wand(const SEffectText& t, const char* name, bool scaled) {
    // m0 holds the wand's full charge count, and level holds the charges left, with kFullWand
    // standing for a full wand.
    const int32_t full = t.m0;
    const int32_t skill = t.effect.m_magnitudePerLevel;
    if (!scaled)
        t.out.Format(t.shortLabel ? "%s" : "Casts %s", name);
    else if (t.shortLabel)
        t.out.Format("%s (skill: %d)", name, skill);
    else
        t.out.Format("Casts %s at skill level %d", name, skill);
    // Example: full 10 and level 3 give " (3 out of 10 charges)", or " (3/10 charges)" with
    // shortLabel. At kFullWand the result is " (10 charges)", and level 12 gives " (12 charges)",
    // with the word chosen by the full count.
    const int32_t charges = t.level == kFullWand ? full : t.level;
    if (charges >= full)
        t.out.AppendFormat(" (%d %s)", charges, chargeWord(full));
    else
        t.out.AppendFormat(t.shortLabel ? " (%d/%d %s)" : " (%d out of %d %s)", charges, full, chargeWord(charges));
}

void castSpell(const SEffectText& t) {
    // An unknown spell leaves the text empty for every context.
    const SSpellType* spell = t.lookups.FindSpell(t.effect.m_target.Text());
    if (spell == nullptr) return;
    const char* name = spell->m_displayName.Text();
    // Each case returns the void result of its call; contexts not listed get no text.
    switch (t.context) {
        case kContextMonster: return t.out.Format("%s knowledge", name);
        case kContextAbility: return t.out.Format(t.shortLabel ? "%s" : "%s spell", name);
        case kContextSpellbook: return t.out.Format("Teaches %s", name);
        case kContextScroll: return scroll(t, name, spell->HasScaledEffect());
        case kContextWand: return wand(t, name, spell->HasScaledEffect());
        default: return;
    }
}

void infectDisease(const SEffectText& t) {
    const char* name = t.DiseaseName();
    if (t.Is(kContextMonster)) {
        // Only monsters give an infection chance; the striking holders name the disease alone.
        t.out.Format("Infects %s disease at %d%% chance", name, StoredPercent(t.m0));
    } else if (t.Is(kContextWeapon) || t.Is(kContextMagicStaff) || t.Is(kContextThrown)) {
        t.out.Format("Infects %s disease", name);
    } else if (t.Is(kContextSpell)) {
        t.out.Format("Infects %s disease", name);
        t.AppendRadius();
    }
}

// Monsters have their own wording. Other holders share resistance(), with a worn set that leaves
// out weapons and magic staffs.
void resistDiseases(const SEffectText& t) {
    if (t.Is(kContextMonster))
        t.out.Format("%+d%% diseases resistance", StoredPercent(t.m0));
    else
        resistance(t, t.In({kContextArmour, kContextAccessory, kContextAbility, kContextDisease}), "Disease",
                   "diseases", "Resist diseases");
}

// A spell's text that shows its magnitude at the level, followed by the radius clause.
void areaSpell(const SEffectText& t, const char* format) {
    // Any context other than a spell leaves out as it was, so this can follow fixedText calls in
    // the same case.
    if (!t.Is(kContextSpell)) return;
    t.out.Format(format, t.mL);
    t.AppendRadius();
}

void describe(const SEffectText& t) {
    // The wording form of the effect type picks the branch. Where a case chains several fillers,
    // their context sets do not overlap, so a later call never overwrites an earlier one's text.
    const SEffectWording wording = WordingOf(t.effect.m_type);
    switch (wording.form) {
        // None, and any context that a form does not name, leave the text empty.
        case SWording::None: return;
        case SWording::OnSpell: return fixedText(t, {kContextSpell}, wording.text);
        case SWording::OnPotion: return fixedText(t, {kContextPotion}, wording.text);
        case SWording::OnSpellAndPotion: return fixedText(t, {kContextSpell, kContextPotion}, wording.text);
        case SWording::SpellMagnitude: return areaSpell(t, wording.text);
        case SWording::SpellPoints:
            if (t.Is(kContextSpell)) t.out.Format(wording.text, t.mL, pointWord(t.mL));
            return;
        case SWording::SpellTurns:
            if (t.Is(kContextSpell)) t.out.Format(wording.text, t.dL, turnWord(t.dL));
            return;
        case SWording::SpellStorage:
            // Storage is three per level: level 5 shows 15.
            if (t.Is(kContextSpell)) t.out.Format(wording.text, 3 * t.level);
            return;
        case SWording::FortifySkill: return fortifySkill(t);
        case SWording::FortifyAttribute: return fortifyAttribute(t);
        case SWording::RestoreHp:
            if (t.Is(kContextSpell)) t.out.Format("Heals %d hp", t.mL);
            if (t.Is(kContextPotion)) t.out.Format("Heals %d hp", t.m0);
            // Spells word healing at the level, while potions use the base magnitude.
            return fixedText(t, {kContextIngredient}, "Restore health");
        case SWording::FortifyHp: return vital(t, "%+d HP", "hp", "Fortify health");
        case SWording::RestoreUnholy:
            if (t.Is(kContextSpell)) t.out.Format("Restores unholy %d hp", t.mL);
            if (t.Is(kContextPotion)) t.out.Format("Restores %d unholy hp", t.m0);
            return fixedText(t, {kContextIngredient}, "Restore unholy HP");
        case SWording::FortifyUnholy: return vital(t, "%+d unholy HP", "unholy hp", "Fortify unholy HP");
        case SWording::RestoreMana:
            if (t.Is(kContextPotion)) t.out.Format("Restores %d mana", t.m0);
            return fixedText(t, {kContextIngredient}, "Restore mana");
        case SWording::FortifyMana:
            // Spells have no text for it, and potions put a comma where the others do not.
            if (t.Is(kContextSpell)) return;
            if (t.Is(kContextPotion))
                return t.out.Format("%s mana by %d, for %d %s", potionSignWord(t.m0), std::abs(t.m0), t.d0,
                                    turnWord(t.d0));
            return vital(t, "%+d SP", "mana", "Fortify mana");
        case SWording::FortifyAc:
            if (t.In(kWorn)) return t.out.Format("%+d AC", t.m0);
            return timedChange(t, "AC", nullptr);
        case SWording::CureDisease:
            // An unknown disease still gives the sentence, with an empty name.
            if (t.Is(kContextSpell) || t.Is(kContextPotion)) t.out.Format("Cures %s disease", t.DiseaseName());
            return;
        case SWording::ResistPoison:
            resistance(t, t.In(kResistanceWorn), "Poison", "poison", "Resist poison");
            // Only the spell wording of poison resistance ends with a full stop.
            if (t.Is(kContextSpell)) t.out.Append(".");
            return;
        case SWording::ResistParalysis:
            return resistance(t, t.In(kResistanceWorn), "Paralysis", "paralysis", "Resist paralysis");
        case SWording::ResistDisease: {
            const char* name = t.DiseaseName();
            // The ingredient text is built first because resistance takes only a finished string.
            // An unknown disease gives "Resist " followed by an empty name.
            SString ingredient;
            ingredient.Format("Resist %s", name);
            // Unlike the other resistances, monsters and magic staffs are not worn holders here,
            // so those two contexts get no text.
            const bool worn =
                t.In({kContextArmour, kContextWeapon, kContextAccessory, kContextAbility, kContextDisease});
            return resistance(t, worn, name, name, ingredient.Text());
        }
        case SWording::ResistNormalWeapons:
            if (t.Is(kContextMonster)) t.out.Format("%+d%% normal weapon resistance", StoredPercent(t.m0));
            return;
        case SWording::Dispel:
            fixedText(t, {kContextSpell, kContextPotion}, "Dispels magic effects");
            return fixedText(t, {kContextIngredient}, "Dispel");
        case SWording::Feather: return feather(t);
        case SWording::ResistMagic: return resistance(t, t.In(kResistanceWorn), "Magic", "magic", "Resist magic");
        case SWording::DamageBase: {
            const char* kind = t.lookups.FindMonsterKindName(t.effect.m_target.Text());
            // An unknown monster kind still takes the targeted wording, with an empty name.
            return damage(t, kind ? kind : "");
        }
        case SWording::DamageType: return damage(t, t.lookups.CreatureClassName(t.effect.m_subTarget));
        case SWording::DamageAll: return damage(t, nullptr);
        case SWording::Poison:
            fixedText(t, kStrikers, "Poisons opponents");
            areaSpell(t, "Poisons by %d hp");
            if (t.Is(kContextPotion)) t.out.Format("Poisons %d hp", t.m0);
            return fixedText(t, {kContextIngredient}, "Poison");
        case SWording::Curse:
            fixedText(t, kStrikers, "Curses opponents");
            if (!t.Is(kContextSpell)) return;
            // Curses show only a duration, taken at the level, followed by any radius.
            t.out.Format("Curses for %d %s", t.dL, turnWord(t.dL));
            return t.AppendRadius();
        case SWording::Paralyze:
            fixedText(t, kStrikers, "Paralyzes opponents");
            if (t.Is(kContextSpell)) t.out.Format("Paralyzes for %d %s", t.dL, turnWord(t.dL));
            return;
        case SWording::DrainHp:
            // Monsters, weapons and magic staffs name the drain without a number, while spells
            // show the amount at the level.
            fixedText(t, {kContextMonster, kContextWeapon, kContextMagicStaff}, "Drains hp");
            return areaSpell(t, "Drains %d hp");
        case SWording::DrainSp:
            fixedText(t, {kContextMonster, kContextWeapon, kContextMagicStaff}, "Drains sp");
            return areaSpell(t, "Drains %d mana");
        case SWording::CastSpell: return castSpell(t);
        case SWording::InfectDisease: return infectDisease(t);
        case SWording::ResistDiseases: return resistDiseases(t);
        case SWording::ResistSpell:
            // A monster is never one of the holders listed below, so at most one of these two
            // formats runs.
            if (t.Is(kContextMonster)) t.out.Format("resist %s %+d%%", t.SpellName(), StoredPercent(t.m0));
            if (t.In({kContextAccessory, kContextAbility, kContextDisease, kContextMagicStaff}))
                t.out.Format("%+d%% %s resistance", StoredPercent(t.m0), t.SpellName());
            return;
        case SWording::FortifySpell:
            if (t.In(kBonusWorn)) t.out.Format("Fortify %s %+d%%", t.SpellName(), StoredPercent(t.m0));
            return;
        case SWording::FortifyMagic: return combatBonus(t, "Magic", "magic");
        case SWording::FortifyMelee:
            // Spells word melee in plain per cent at the level. Other holders go through
            // combatBonus, which reads the stored offset.
            if (t.Is(kContextSpell))
                return t.out.Format("%s melee %d%%, for %d %s", signWord(t.mL), std::abs(t.mL), t.dL, turnWord(t.dL));
            return combatBonus(t, "Melee", "melee");
        case SWording::LevelDrops:
            // The monster's drop chance is printed from m0 as it stands, without the StoredPercent
            // reading that other monster chances use.
            if (t.Is(kContextMonster)) t.out.Format("Level drop at %d%% chance", t.m0);
            if (!t.Is(kContextSpell)) return;
            t.out.Assign("Level drop");
            return t.AppendRadius();
        case SWording::PermanentAttribute: {
            const char* name = t.lookups.AttributeFullName(t.effect.m_subTarget);
            // Only potions describe this, with the sign always shown, as in "+2".
            if (name && t.Is(kContextPotion)) t.out.Format("Permanently fortifies %s by %+d", name, t.m0);
            return;
        }
        case SWording::Alcoholic:
            // Potions show the stored per cent, and ingredients show a fixed word.
            if (t.Is(kContextPotion)) t.out.Format("Alcoholic %d%%", StoredPercent(t.m0));
            return fixedText(t, {kContextIngredient}, "Alcoholic");
        case SWording::FortifyOutfit:
            // Monsters, spells and potions get no text for this form.
            if (t.In({kContextArmour, kContextWeapon, kContextAccessory, kContextMagicStaff, kContextBow}))
                t.out.Format("%+d outfit pts", t.m0);
            return;
    }
}

}  // namespace

void SEffect::Describe(const SEffectLookups& lookups, SEffectContext context, int32_t level, SString& out,
                       bool shortLabel, bool compact) const {
    // out is cleared first, so a form or context with no wording yields an empty text instead of
    // leftovers.
    out.Assign("");
    describe(SEffectText{lookups, *this, context, level, out, shortLabel, compact});
}

void SEffectList::Describe(const SEffectLookups& lookups, SEffectContext context, int32_t level, SString& out,
                           bool compact) const {
    // An alchemist learns an ingredient's effects one by one as the skill grows.
    static constexpr int32_t kAlchemyToTell[] = {0, 30, 60};
    // Ingredients show at most their first three effects; every other holder shows all of them.
    const bool ingredient = context == kContextIngredient;
    const int shown = ingredient ? std::min(Count(), 3) : Count();
    // Alchemy is asked for only when describing ingredients.
    const int32_t alchemy = ingredient ? lookups.Alchemy() : 0;
    SString text;
    for (int i = 0; i < shown; ++i) {
        // A separator comes before every entry but the first: ", " when compact, otherwise a
        // carriage return.
        if (i > 0) out.Append(compact ? ", " : "\r");
        // Example: Alchemy 45 passes the thresholds 0 and 30, so the third effect shows as
        // "Unknown effect". The index stays below 3 here because shown is capped at 3 for
        // ingredients.
        if (ingredient && alchemy < kAlchemyToTell[i]) {
            out.Append("Unknown effect");
            continue;
        }
        // Each entry is worded with full labels whatever compact says; compact only picks the
        // separator. text is reused across entries, and Describe clears it on each call.
        Get(i)->Describe(lookups, context, level, text, false, false);
        out.Append(text.Text());
    }
}
