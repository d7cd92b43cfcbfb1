// The player's record in a saved game: the character, the pack and what is worn, spells, quests,
// abilities, diseases, books, marks and the timed effects. Worn-item, disease and ability effects
// are not saved: they are rebuilt from what they come from.
#include <algorithm>
#include <string>

#include "data/items/item_type.h"
#include "data/player/player.h"
#include "data/player/player_save_names.h"
#include "data/quests/quest_table.h"
#include "data/spells/spell_table.h"
#include "engine/base/archive.h"
#include "engine/base/read_error.h"

namespace {

// Saves before these versions kept the maximum hit points and mana beside the current ones, and
// had no marks; before kWideFrom attributes and skills were single bytes.
constexpr int kNoOldMaximumsFrom = 87;
// Marks are read and written only from this version on. The character record gains the
// permanent-potion byte only above kPermanentPotionsAbove, that is from 115.
constexpr int kMarksFrom = 90;
constexpr int kPermanentPotionsAbove = 114;
constexpr int kWideFrom = 116;

// Written for a slot with nothing in the pack. It is read back as -1.
constexpr uint16_t kNotWorn = 0xFFFF;
// These bounds are the ranges that checkCharacter accepts: race 1 to 5 and level 1 to 99.
constexpr uint32_t kLastRace = 5;
constexpr uint32_t kPlayerSaveRecordMaxLevel = 99;
// The timed effects are saved in groups by where they came from.
constexpr struct {
    uint8_t tag;
    uint8_t origin;
} kEffectGroups[] = {{'c', kFromUsedItem}, {'d', kFromSpell}, {'e', kFromMonster}};

// One field of 8 or 16 bits, depending on the version. In a narrow save, a value is capped at 255
// and the field itself takes the capped value. For example, 300 is written as 255 and becomes 255
// in memory. On reading, the byte is widened.
void serializeSized(SArchive& archive, uint16_t& value, bool wide) {
    if (wide) {
        archive.SerializeU16(value);
        return;
    }
    uint8_t narrow = uint8_t(std::min<uint16_t>(value, 0xFF));
    archive.SerializeU8(narrow);
    value = narrow;
}

// Every tag stands where the record's version puts it. One that does not marks a damaged record,
// whose fields would be read from the wrong bytes: the fault names it and where it belongs, or
// where the record ended before it.
bool tagThere(SArchive& archive, uint8_t tag, SReadError& fault) {
    // When the archive has run out, the fault records where it failed. Otherwise a different byte
    // stood in the tag's place, and the fault carries the archive's size as the place.
    if (archive.SerializeTag(tag)) return true;
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    return fault.Fail(std::string("the tag '") + char(tag) + "' is missing", archive.GetSize());
}

// A word of older saves that the game no longer keeps.
void serializeDropped(SArchive& archive) {
    // Old saves keep a 16-bit word here. On reading it is skipped so later fields line up; on
    // writing an old version, a zero is put in its place.
    uint16_t dropped = 0;
    archive.SerializeU16(dropped);
}

template <typename Record>
void writeNames(SArchive& archive, const SPtrArray<Record>& records) {
    uint16_t count = records.Count();
    archive.SerializeU16(count);
    for (int i = 0; i < records.Count(); ++i) {
        const char* name = records[i]->m_name.Text();
        archive.SerializeCStr(name);
    }
}

template <typename Record, typename Table>
void readNames(SArchive& archive, SPtrArray<Record>& records, const Table* table) {
    // A name the rule table does not know, or one already in the list, is still consumed, which
    // keeps the stream aligned, but it adds nothing. What is added is the table's own record
    // pointer. The loop stops on archive failure; the caller checks the failure afterwards.
    uint16_t count = 0;
    archive.SerializeU16(count);
    for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
        const char* name = nullptr;
        archive.SerializeCStr(name);
        Record* record = table && name ? table->Find(name) : nullptr;
        if (record && records.FindByName(name) == nullptr) records.Add(record, ListOrder::Appended);
    }
}

// The same field order serves writing and reading. Position and direction are single bytes.
void serializeMark(SArchive& archive, SMarkRecord& mark) {
    archive.SerializeSString(mark.packageIdentifier);
    archive.SerializeSString(mark.packageName);
    archive.SerializeSString(mark.mapName);
    archive.SerializeSString(mark.mapText);
    archive.SerializeU8(mark.x);
    archive.SerializeU8(mark.y);
    archive.SerializeU8(mark.direction);
}

}  // namespace

// One routine serves both ways, so the saved order of the character's fields cannot drift between
// writing and reading. On reading it returns false only for a misplaced tag; a read that runs
// short is left for the caller to detect.
bool SPlayer::serializeCharacter(SArchive& archive, int version, SReadError& fault) {
    if (!tagThere(archive, '2', fault) || !tagThere(archive, 'Y', fault)) return false;
    archive.SerializeSString(m_name);
    archive.SerializeSString(m_face);
    archive.SerializeU8(m_gender);
    archive.SerializeI16(m_hp);
    // Old saves store the maximum after the current value. It is read and thrown away, since the
    // maximum is now computed.
    if (version < kNoOldMaximumsFrom) serializeDropped(archive);
    archive.SerializeI16(m_mana);
    if (version < kNoOldMaximumsFrom) serializeDropped(archive);
    archive.SerializeU8(m_level);
    archive.SerializeU32(m_xp);
    archive.SerializeU32(m_peakXp);
    archive.SerializeU32(m_savedXp);
    archive.SerializeU32(m_nextLevelXp);
    archive.SerializeU32(m_gold);
    archive.SerializeI16(m_fame);
    archive.SerializeU32(m_crime);
    archive.SerializeU32(m_race);
    if (version > kPermanentPotionsAbove) archive.SerializeU8(m_permanentPotions);

    const bool wide = version >= kWideFrom;
    if (!tagThere(archive, 'Z', fault)) return false;
    // Attributes are indexed from 1, so index 0 is never saved. The same holds for the three skill
    // arrays below.
    for (uint32_t i = 1; i <= kLastAttribute; ++i) serializeSized(archive, m_attributes[i], wide);
    serializeSized(archive, m_attributePoints, wide);
    for (uint16_t& allowance : m_attributeAllowance) serializeSized(archive, allowance, wide);
    if (!tagThere(archive, '[', fault)) return false;
    // These are skill ids, always one byte each whatever the version. checkCharacter later rejects
    // any id past kLastSkill.
    for (uint8_t& skill : m_majorSkills) archive.SerializeU8(skill);
    for (uint8_t& skill : m_otherSkills) archive.SerializeU8(skill);
    serializeSized(archive, m_skillPoints, wide);
    for (uint32_t i = 1; i <= kLastSkill; ++i) serializeSized(archive, m_skillAllowance[i], wide);
    for (uint32_t i = 1; i <= kLastSkill; ++i) serializeSized(archive, m_skills[i], wide);
    // Use counters are 16-bit in every version.
    for (uint32_t i = 1; i <= kLastSkill; ++i) archive.SerializeU16(m_useCounters[i]);
    return true;
}

// Race, level and skill ids outside their ranges reject the record. Gold, fame and crime are
// clamped instead, so an over-large value loads at its cap.
bool SPlayer::checkCharacter(SReadError& fault) {
    const auto isSkillId = [](uint8_t skill) { return skill <= kLastSkill; };
    if (m_race < 1 || m_race > kLastRace)
        return fault.Fail("the race " + std::to_string(m_race) + " is not one of 1 to 5");
    if (m_level < 1 || m_level > kPlayerSaveRecordMaxLevel)
        return fault.Fail("the level " + std::to_string(m_level) + " is not one of 1 to 99");
    if (!std::all_of(m_majorSkills.begin(), m_majorSkills.end(), isSkillId) ||
        !std::all_of(m_otherSkills.begin(), m_otherSkills.end(), isSkillId))
        return fault.Fail("a skill id lies past 20");
    m_gold = std::min(m_gold, kMaxGold);
    m_fame = int16_t(std::clamp<int32_t>(m_fame, -kMaxFame, kMaxFame));
    m_crime = std::min(m_crime, kMaxCrime);
    return true;
}

void SPlayer::WriteSaveRecord(SArchive& archive, int version, SPlayerSaveNames& names) {
    // Writing follows the same tags that reading checks. The fault is given only because the
    // shared routine takes one.
    SReadError writingNeverFails;
    serializeCharacter(archive, version, writingNeverFails);

    archive.SerializeTag('\\');
    for (int school = kSchoolHeal; school < kSpellSchoolCount; ++school) {
        // Each school writes a count, then one 16-bit id per spell. The ids come from names, the
        // same table that GetSpell turns back into spells on reading.
        uint16_t count = uint16_t(m_knownSpells[size_t(school)].size());
        archive.SerializeU16(count);
        for (const SSpellType* spell : m_knownSpells[size_t(school)]) {
            uint16_t id = names.InternSpell(*spell);
            archive.SerializeU16(id);
        }
    }

    archive.SerializeTag(']');
    uint16_t count = m_quests.Count();
    archive.SerializeU16(count);
    for (int i = 0; i < m_quests.Count(); ++i) {
        archive.SerializeName(m_quests[i]->name);
        archive.SerializeU8(m_quests[i]->state);
    }

    archive.SerializeTag('^');
    // Each slot from 1 is saved as an index into the pack. kNotWorn is written when the slot is
    // empty or its item is not found in the pack; if the item appears twice, the last match wins.
    for (uint32_t slot = 1; slot < kEquipmentSlots; ++slot) {
        uint16_t index = kNotWorn;
        for (int i = 0; m_equipment[slot] != nullptr && i < m_pack.Count(); ++i)
            if (m_pack.At(i) == m_equipment[slot]) index = uint16_t(i);
        archive.SerializeU16(index);
    }
    archive.SerializeTag('_');
    // The pack follows the indexes because loading it needs the indexes first.
    m_pack.SaveState(archive, names);

    archive.SerializeTag('`');
    writeNames(archive, m_abilities);
    archive.SerializeTag('a');
    writeNames(archive, m_diseases);
    archive.SerializeTag('b');
    count = m_booksRead.Count();
    archive.SerializeU16(count);
    for (int i = 0; i < m_booksRead.Count(); ++i) {
        uint16_t id = names.InternItemType(m_booksRead[i]);
        archive.SerializeU16(id);
    }

    if (version >= kMarksFrom) {
        archive.SerializeTag('f');
        count = m_marks.Count();
        archive.SerializeU16(count);
        for (int i = 0; i < m_marks.Count(); ++i) serializeMark(archive, *m_marks[i]);
    }

    // Every effect type from 1 is scanned, and only effects of the group's origin are kept. The
    // count is capped at 65535, and only that many effects are written.
    for (const auto& group : kEffectGroups) {
        archive.SerializeTag(group.tag);
        std::vector<const SActiveEffect*> effects;
        for (int type = 1; type < kPlayerEffectTypes; ++type)
            for (const SActiveEffect& effect : m_effects.List(uint32_t(type)))
                if (effect.origin == group.origin) effects.push_back(&effect);
        count = uint16_t(std::min<size_t>(effects.size(), 0xFFFF));
        archive.SerializeU16(count);
        for (uint16_t i = 0; i < count; ++i) effects[i]->Write(archive, names);
    }
}

bool SPlayer::ReadSaveRecord(SArchive& archive, int version, SPlayerSaveNames& names, SReadError& fault) {
    // A false return leaves in the player whatever was read before the fault.
    if (!serializeCharacter(archive, version, fault)) return false;
    // serializeCharacter checks only tags. A record cut short inside the fields is caught here,
    // before checkCharacter judges values that may not have been read.
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    if (!checkCharacter(fault)) return false;

    if (!tagThere(archive, '\\', fault)) return false;
    for (int school = kSchoolHeal; school < kSpellSchoolCount && !archive.Failed(); ++school) {
        uint16_t count = 0;
        archive.SerializeU16(count);
        for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
            uint16_t id = 0;
            archive.SerializeU16(id);
            // Kept in the list of the spell's own school, which is where it is looked for.
            const SSpellType* spell = names.GetSpell(id);
            // An id that resolves to no spell, a school out of range, or a spell already known is
            // skipped. The spell goes to its own school's list, whichever section it was read
            // from.
            if (spell && spell->m_school < kSpellSchoolCount && !KnowsSpell(*spell))
                m_knownSpells[spell->m_school].push_back(spell);
        }
    }

    if (!tagThere(archive, ']', fault)) return false;
    uint16_t count = 0;
    archive.SerializeU16(count);
    for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
        auto entry = std::make_unique<SQuestEntry>();
        archive.SerializeName(entry->name);
        archive.SerializeU8(entry->state);
        const char* name = entry->name.Text();
        // An entry is kept only when the quest table knows the name and no entry already has it;
        // otherwise the unique_ptr frees it. The state is kept exactly as read.
        if (m_rules.quests && name && m_rules.quests->Find(name) && !HasQuest(name))
            m_quests.Add(entry.release(), ListOrder::Appended);
    }

    if (!tagThere(archive, '^', fault)) return false;
    SEquipmentIndexes indexes{};
    // Slot 0 has no saved index.
    indexes[0] = -1;
    for (uint32_t slot = 1; slot < kEquipmentSlots; ++slot) {
        uint16_t index = kNotWorn;
        archive.SerializeU16(index);
        // Any other value passes through as an index; the pack loader decides what it refers to.
        indexes[slot] = index == kNotWorn ? -1 : int32_t(index);
    }
    if (!tagThere(archive, '_', fault)) return false;
    // Nothing stays worn from before. If the pack fails to load, the function returns with every
    // slot empty, since slots are copied in only after success.
    m_equipment.fill(nullptr);
    SEquipmentSlots slots{};
    if (!m_pack.LoadPlayerState(archive, names, indexes, slots, fault)) return false;
    std::copy(slots.begin(), slots.end(), m_equipment.begin());

    if (!tagThere(archive, '`', fault)) return false;
    readNames(archive, m_abilities, m_rules.abilities);
    if (!tagThere(archive, 'a', fault)) return false;
    readNames(archive, m_diseases, m_rules.diseases);
    if (!tagThere(archive, 'b', fault)) return false;
    count = 0;
    archive.SerializeU16(count);
    for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
        uint16_t id = 0;
        archive.SerializeU16(id);
        // A book whose item type is gone has no name to keep.
        if (const SItemType* book = names.GetItemType(id)) MarkBookRead(book->m_name.Text());
    }

    if (version >= kMarksFrom) {
        if (!tagThere(archive, 'f', fault)) return false;
        count = 0;
        archive.SerializeU16(count);
        for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
            auto mark = std::make_unique<SMarkRecord>();
            serializeMark(archive, *mark);
            m_marks.Add(mark.release(), ListOrder::Appended);
        }
    }

    for (const auto& group : kEffectGroups) {
        if (!tagThere(archive, group.tag, fault)) return false;
        count = 0;
        archive.SerializeU16(count);
        for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
            SActiveEffect effect;
            // An effect that fails to read is dropped, and the loop goes on with the next one.
            if (effect.Read(archive, names)) m_effects.Append(std::move(effect));
        }
    }
    // The loops only stop early on failure, so this one check reports a cut anywhere after the
    // character fields.
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());

    // Effects from worn items, abilities and diseases were not saved. They are rebuilt here from
    // what has just been loaded.
    RecomputeEquipment();
    ReapplyAbilities();
    ReapplyDiseases();
    // A player saved dead would be dead again at once.
    if (m_hp <= 0) m_hp = 1;
    return true;
}
