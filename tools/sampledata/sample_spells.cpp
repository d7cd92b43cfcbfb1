/*
 * Defines the sample world's spells, the flight and burst animations they play, the cave fever
 * that Plague passes on, and the effects by which the kit's spellbooks teach their spells. Compact
 * tables (kSpells, kLessons) are turned into engine records, with effectOf building every SEffect
 * for spells, the disease and the books alike. AddSampleSpells writes the Spells and SpellEffects
 * tables into the world package and then fills in the books already present in the item database.
 * AddSpellPictures draws the frames into the resources package under the names the animations
 * list, so the frame arrays tie the two packages together.
 */
#include "tools/sampledata/sample_spells.h"

#include <memory>
#include <string>

#include "data/effects/disease.h"
#include "data/effects/effect_list.h"
#include "data/items/item_database.h"
#include "data/spells/spell_effect.h"
#include "data/spells/spell_table.h"
#include "engine/audio/sound_names.h"
#include "engine/base/archive.h"
#include "tools/sampledata/art_canvas.h"

namespace {

// The attribute index that the fever's weakening effect targets, through m_subTarget.
constexpr uint8_t kStrength = 1;

// The animations: a flame that flies and a burst where it lands, a spark for the shaman's bolt.
constexpr const char* kFlight = "base_sfx_flame";
constexpr const char* kBurst = "base_sfx_burst";
constexpr const char* kBolt = "base_sfx_spark";
// The length of each frame array sets both the frames of its animation and the pictures
// AddSpellPictures draws. Those loops count 3, 4 and 2, matching these arrays.
constexpr const char* kFlightFrames[] = {"bres_sfx_flame0", "bres_sfx_flame1", "bres_sfx_flame2"};
constexpr const char* kBurstFrames[] = {"bres_sfx_burst0", "bres_sfx_burst1", "bres_sfx_burst2", "bres_sfx_burst3"};
constexpr const char* kBoltFrames[] = {"bres_sfx_spark0", "bres_sfx_spark1"};

// Aggregate order matters in kSpells: type, magnitude, per-level, duration, radius, target. For
// example, {kEffectFortifyAc, 3, 10, 20} is magnitude 3, 10 per level and a duration of 20.
// Fireball's trailing 1 is its radius.
struct SSampleEffectEntry {
    uint8_t type;
    int16_t magnitude;
    int16_t perLevel = 0;
    int16_t duration = 0;
    uint8_t radius = 0;
    const char* target = "";
};

// A null flight or burst leaves that animation name unassigned on the spell. Each spell carries
// exactly one effect.
struct SSampleSpell {
    const char* name;
    const char* display;
    const char* description;
    uint8_t school;
    uint8_t targetKind;
    uint16_t cost;
    const char* flight;
    const char* burst;
    SSampleEffectEntry effect;
};

// Plague's effect target is kSampleDisease, the same name AddSpellDiseases gives the fever.
const SSampleSpell kSpells[] = {
    {"base_spellcurelightwounds",
     "Cure light wounds",
     "Closes small wounds.",
     kSchoolHeal,
     kTargetSelf,
     4,
     nullptr,
     kBurst,
     {kEffectRestoreHp, 12, 20}},
    {"base_spellstoneskin",
     "Stone skin",
     "The skin hardens like stone for a while.",
     kSchoolProtection,
     kTargetSelf,
     5,
     nullptr,
     nullptr,
     {kEffectFortifyAc, 3, 10, 20}},
    {"base_spellburninghand",
     "Burning hand",
     "A flame leaps from the hand down the corridor.",
     kSchoolAttack,
     kTargetRanged,
     3,
     kFlight,
     kBurst,
     {kEffectDamageAll, 8, 30}},
    {"base_spellfireball",
     "Fireball",
     "A ball of fire that bursts over everything near where it lands.",
     kSchoolAttack,
     kTargetRanged,
     8,
     kFlight,
     kBurst,
     {kEffectDamageAll, 10, 30, 0, 1}},
    {"base_spelllightningbolt",
     "Lightning bolt",
     "A crackling bolt down a straight line.",
     kSchoolAttack,
     kTargetRanged,
     6,
     kBolt,
     kBurst,
     {kEffectDamageAll, 4, 20}},
    {"base_spellcurse",
     "Curse",
     "Ill luck dogs the target's every blow.",
     kSchoolMind,
     kTargetRanged,
     4,
     kBolt,
     nullptr,
     {kEffectCurse, 0, 0, 15}},
    {"base_spelldrainhealth",
     "Drain health",
     "The touch draws life from the foe.",
     kSchoolUndead,
     kTargetTouch,
     5,
     nullptr,
     kBurst,
     {kEffectDrainHp, 6, 20}},
    {"base_spellpoisontouch",
     "Poison touch",
     "A touch that leaves a burning poison.",
     kSchoolUndead,
     kTargetTouch,
     5,
     nullptr,
     nullptr,
     {kEffectPoison, 3, 10, 10}},
    {"base_spellplague",
     "Plague",
     "Passes on the cave fever.",
     kSchoolUndead,
     kTargetTouch,
     6,
     nullptr,
     nullptr,
     {kEffectInfectDisease, 0, 0, 0, 0, kSampleDisease}},
    {"base_spellfeather",
     "Feather",
     "The body weighs as a bird's, and the pack with it.",
     kSchoolEnvironment,
     kTargetSelf,
     3,
     nullptr,
     nullptr,
     {kEffectFeather, 50, 0, 30}},
    // Strong enough to read a creature whole: its level, hit points, experience, attributes and
    // what works on it.
    {"base_spelldetectmind",
     "Detect mind",
     "Reads a creature's strength and what ails it.",
     kSchoolMind,
     kTargetRanged,
     2,
     kBolt,
     nullptr,
     {kEffectDetectMind, 60}},
    // Cast from the cellar's scrolls: no book teaches them.
    {"base_spellmark",
     "Mark",
     "Fixes the place where you stand, to come back to by a recall.",
     kSchoolEnvironment,
     kTargetSelf,
     6,
     nullptr,
     nullptr,
     {kEffectMark, 0}},
    {"base_spellenchant",
     "Enchanting",
     "Lets a spell you know sink into an item you carry.",
     kSchoolMagicItems,
     kTargetSelf,
     10,
     nullptr,
     nullptr,
     {kEffectEnchant, 0}},
};

// The books of the kit and the spell each teaches.
struct SLesson {
    const char* book;
    const char* spell;
};
// Six books are listed. Mark and Enchanting have none, so they are reached only through scrolls.
const SLesson kLessons[] = {
    {"base_spbookcurelightwounds", "base_spellcurelightwounds"}, {"base_spbookstoneskin", "base_spellstoneskin"},
    {"base_spbookburninghand", "base_spellburninghand"},         {"base_spbookcurse", "base_spellcurse"},
    {"base_spbookdrainhealth", "base_spelldrainhealth"},         {"base_spbookdetectmind", "base_spelldetectmind"},
};

// Copies every field of the compact entry into a new effect of the given context. An entry with no
// target assigns the default empty name.
std::unique_ptr<SEffect> effectOf(const SSampleEffectEntry& sample, SEffectContext context) {
    auto effect = std::make_unique<SEffect>(context);
    effect->m_type = sample.type;
    effect->m_baseMagnitude = sample.magnitude;
    effect->m_magnitudePerLevel = sample.perLevel;
    effect->m_baseDuration = sample.duration;
    effect->m_radius = sample.radius;
    effect->m_target.Assign(sample.target);
    return effect;
}

SRecordList spellRecords(int version) {
    SSpellTable spells;
    for (const SSampleSpell& sample : kSpells) {
        auto spell = std::make_unique<SSpellType>();
        spell->m_name.Set(sample.name);
        spell->m_displayName.Assign(sample.display);
        spell->m_description.Assign(sample.description);
        spell->m_school = sample.school;
        spell->m_targetKind = sample.targetKind;
        spell->m_baseCost = sample.cost;
        // The value is ten times the cost, so Fireball, at cost 8, is worth 80.
        spell->m_value = uint16_t(sample.cost * 10);
        if (sample.flight) spell->m_castEffect.Assign(sample.flight);
        if (sample.burst) spell->m_strikeEffect.Assign(sample.burst);
        // Every spell plays the same cast sound.
        spell->m_castSound.Assign(kSpellCastSound);
        spell->m_effects.Append(effectOf(sample.effect, kContextSpell).release());
        spells.Add(std::move(spell));
    }
    return spells.Write(version);
}

template <size_t N>
std::unique_ptr<SSpellEffect> animation(const char* name, const char* const (&frames)[N]) {
    // N is deduced from the array, so each animation lists exactly its frame names, in order.
    auto effect = std::make_unique<SSpellEffect>();
    effect->m_name.Set(name);
    for (const char* frame : frames) effect->m_frameNames.Append(frame);
    return effect;
}

SRecordList animationRecords(int version) {
    SSpellEffectTable effects;
    effects.Add(animation(kFlight, kFlightFrames));
    effects.Add(animation(kBurst, kBurstFrames));
    effects.Add(animation(kBolt, kBoltFrames));
    // The three animations go out as a single record holding the whole table, written through the
    // archive.
    return WriteOneRecord([&](SArchive& archive) { effects.Write(archive, version); });
}

}  // namespace

// The cave fever weakens the arm until it is cured.
void AddSpellDiseases(SDiseaseTable& diseases) {
    auto fever = std::make_unique<SDisease>();
    fever->m_name.Set(kSampleDisease);
    fever->m_text.Assign("Cave fever");
    fever->m_strength = 2;
    // A fortify with a magnitude of -3 lowers rather than raises the attribute, here the one
    // kStrength names.
    auto weaker = effectOf({kEffectFortifyAttribute, -3}, kContextDisease);
    weaker->m_subTarget = kStrength;
    weaker->m_source = kSourceConstant;
    fever->m_effects.Append(weaker.release());
    diseases.Add(std::move(fever));
}

namespace {

void teachFromBooks(SItemDatabase& items) {
    for (const SLesson& lesson : kLessons) {
        SItemType* book = items.FindItemType(lesson.book);
        // A book missing from the database, or one whose effects are already set, is skipped, so
        // existing effects are never replaced.
        if (book == nullptr || book->m_effects != nullptr) continue;
        // The teaching effect names the spell as its target with a magnitude of 0. Its source is
        // spell charge, like a scroll's cast effect.
        auto teaches = effectOf({kEffectCastSpell, 0, 0, 0, 0, lesson.spell}, kContextSpellbook);
        teaches->m_source = kSourceSpellCharge;
        book->m_effects = std::make_unique<SEffectList>();
        book->m_effects->Add(std::move(teaches));
    }
}

// A flame of the given size, yellow at the heart.
SArtCanvas flame(int size, int flicker) {
    SArtCanvas canvas(32, 32);
    const double r = size;
    canvas.Disc(16, 16, r, ArtColour(230, 70, 20));
    // The flame's tip sits at 16 - 1.8 × size, nudged sideways by flicker. At size 8 the tip is at
    // y = 1.6. Across the three frames, the flicker of -1, 0 and 1 sways the tip from left to
    // right.
    canvas.Triangle(16 - r, 16, 16 + r, 16, 16 + flicker, 16 - 1.8 * r, ArtColour(230, 70, 20));
    // The inner discs shrink to 0.6 and 0.3 of the size and sit one and two pixels lower, so the
    // bright heart sits low in the flame.
    canvas.Disc(16, 17, r * 0.6, ArtColour(250, 170, 40));
    canvas.Disc(16, 18, r * 0.3, ArtColour(255, 240, 150));
    return canvas;
}

// A ring of sparks that spreads as it fades.
SArtCanvas burst(int step) {
    SArtCanvas canvas(32, 32);
    // The mixing weight grows by 64 each step (0, 64, 128, 192 for the four frames), moving the
    // colour from the bright yellow toward the dark red.
    const uint16_t colour = ArtMix(ArtColour(255, 220, 80), ArtColour(160, 40, 10), step * 64);
    // The radius grows by 3.5 each step: 5, 8.5, 12 and 15.5. Each ray runs from half the radius
    // out to the full radius.
    const double radius = 5 + 3.5 * step;
    for (int ray = 0; ray < 8; ++ray) {
        // These are eight directions at 45-degree steps, with 0.7 standing in for the diagonal
        // components.
        const double dx[8] = {1, 0.7, 0, -0.7, -1, -0.7, 0, 0.7}, dy[8] = {0, 0.7, 1, 0.7, 0, -0.7, -1, -0.7};
        // The line width thins by half a pixel each step, from 3 down to 1.5.
        canvas.Line(16 + dx[ray] * radius * 0.5, 16 + dy[ray] * radius * 0.5, 16 + dx[ray] * radius,
                    16 + dy[ray] * radius, 3 - step * 0.5, colour);
    }
    // Only the first two frames keep a bright core, of radius 6 and then 4.
    if (step < 2) canvas.Disc(16, 16, 6 - 2 * step, ArtColour(255, 250, 200));
    return canvas;
}

// A jagged blue bolt.
SArtCanvas spark(int step) {
    SArtCanvas canvas(32, 32);
    const uint16_t blue = ArtColour(120, 170, 255), white = ArtColour(230, 240, 255);
    // The two frames bend the bolt's zigzag in opposite directions, so alternating them makes it
    // flicker.
    const int jag = step == 0 ? 5 : -5;
    canvas.Line(16, 2, 16 + jag, 12, 3, blue);
    canvas.Line(16 + jag, 12, 16 - jag, 20, 3, blue);
    canvas.Line(16 - jag, 20, 16, 30, 3, blue);
    canvas.Disc(16, 16, 4, white);
    return canvas;
}

}  // namespace

// The item database must already hold the kit's books, because teachFromBooks skips any it cannot
// find.
void AddSampleSpells(SSamplePackage& world, SItemDatabase& items) {
    world.tables[SModuleTable::Spells] = spellRecords(world.version);
    world.tables[SModuleTable::SpellEffects] = animationRecords(world.version);
    teachFromBooks(items);
}

void AddSpellPictures(SSamplePackage& resources) {
    // This draws sizes 7 to 9 with a flicker of -1, 0 and 1, one picture per frame name.
    for (int i = 0; i < 3; ++i) resources.pictures.push_back({kFlightFrames[i], flame(7 + i, i - 1).Record()});
    for (int i = 0; i < 4; ++i) resources.pictures.push_back({kBurstFrames[i], burst(i).Record()});
    for (int i = 0; i < 2; ++i) resources.pictures.push_back({kBoltFrames[i], spark(i).Record()});
}
