/*
 * Turns a line-based text description of a level into its binary records. WriteLevel splits each
 * line into words and feeds it to SLevelText::ReadLine, which stores header settings,
 * one-character cell legends, rows of cells, objects, creatures and containers. After the last
 * line, Finish checks the rows and serialises cells, objects, creatures and containers each into
 * its own record of the level. Type, palette and monster names go into shared 1-based name
 * indexes, so a name repeated across lines or levels gets the same number. Any SLevelError comes
 * back as a message, carrying the line number when it came from a line.
 */
#include "tools/sampledata/level_writer.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "data/items/item_list.h"
#include "data/maps/cell_record.h"
#include "engine/base/archive.h"

namespace {

// A line the writer cannot read; the reader adds the line number.
struct SLevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Side letters in index order: "wall-n" is side 0 and "wall-w" side 3, and the index also shifts
// the side's wall or decoration flag.
constexpr char kSides[] = "nesw";

// Reads a whole word as an unsigned number no larger than `most`, or throws SLevelError.
uint32_t number(const std::string& text, uint32_t most) {
    size_t used = 0;
    unsigned long value = 0;
    try {
        // Base 0 takes "0x1F" as 31 and "010" as octal 8.
        value = std::stoul(text, &used, 0);
    } catch (const std::exception&) {
        // stoul throws when no digits lead the text or the value overflows; both end in the error
        // below.
        used = 0;
    }
    // Trailing text fails the size check ("12x"), and "300" fails for a byte; "-1" wraps to a huge
    // value and fails too.
    if (used == 0 || used != text.size() || value > most)
        throw SLevelError("\"" + text + "\" is no number up to " + std::to_string(most));
    return uint32_t(value);
}

uint8_t byteOf(const std::string& text) { return uint8_t(number(text, 255)); }
uint16_t wordOf(const std::string& text) { return uint16_t(number(text, 65535)); }

// The 1-based place of the name in a name index, which gets it at its end when it lacks it.
uint16_t internName(std::vector<std::string>& names, const std::string& name) {
    // A name already present keeps its place: with {"a", "b"}, "b" answers 2 and a new "c" is
    // appended and answers 3.
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) found = names.insert(names.end(), name);
    return uint16_t(found - names.begin() + 1);
}

// "key=value" parts after the first `fixed` words of a line.
std::map<std::string, std::string> partsOf(const std::vector<std::string>& words, size_t fixed) {
    // A std::map, so a key given twice keeps its last value and the caller visits keys in sorted
    // order, not line order.
    std::map<std::string, std::string> parts;
    for (size_t i = fixed; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos) throw SLevelError("\"" + words[i] + "\" is no part=value");
        // Splitting at the first '=' lets a value itself contain '='.
        parts[words[i].substr(0, equals)] = words[i].substr(equals + 1);
    }
    return parts;
}

// "TYPE" or "levelN", then "*COUNT" and "%CHANCE" when given.
std::unique_ptr<SLootRule> lootRule(const std::string& text) {
    // Parsed from the right, so the form must be TYPE*COUNT%CHANCE: "level3*2%50" gives chance 50,
    // count 2, level 3, while "x%5*2" fails because "5*2" is no number.
    auto rule = std::make_unique<SLootRule>();
    const size_t chance = text.find('%');
    if (chance != std::string::npos) rule->m_chance = byteOf(text.substr(chance + 1));
    const std::string head = text.substr(0, chance);
    const size_t count = head.find('*');
    if (count != std::string::npos) rule->m_count = byteOf(head.substr(count + 1));
    const std::string what = head.substr(0, count);
    // A prefix test; "level" with no number after it fails in byteOf.
    if (what.rfind("level", 0) == 0)
        rule->m_level = byteOf(what.substr(5));
    else
        rule->m_itemType.Assign(what.c_str());
    return rule;
}

// Gathers one level's lines in order and writes them out in Finish; a reader is used for one level
// only.
class SLevelText {
public:
    SLevelText(int version, SSampleNames& names) : m_version(version), m_names(names), m_itemNames(names) {}

    void ReadLine(const std::vector<std::string>& words) {
        // Between "cells" and a lone "end", each line is one row of legend characters taken from
        // its first word, so a row holds no blanks and later words on the line are ignored.
        if (m_rows) {
            if (words.size() == 1 && words[0] == "end")
                m_rows = false;
            else
                m_cellRows.push_back(words[0]);
            return;
        }
        const std::string& what = words[0];
        if (what == "surface") {
            m_header.flags |= SMapHeader::kSurface;
        } else if (what == "flags") {
            // Replaces every flag, so a "flags" line after "surface" clears the surface bit again;
            // "surface" must come after it.
            m_header.flags = wordOf(argument(words, 1));
        } else if (what == "fog") {
            m_header.fogColour = wordOf(argument(words, 1));
        } else if (what == "view") {
            m_header.viewDistance = byteOf(argument(words, 1));
        } else if (what == "floor") {
            typeAndPalette(argument(words, 1), m_header.floorType, &m_header.floorPalette);
        } else if (what == "ceiling") {
            typeAndPalette(argument(words, 1), m_header.ceilingType, &m_header.ceilingPalette);
        } else if (what == "cell") {
            readCell(words);
        } else if (what == "cells") {
            // Sets where the stored rows start and switches ReadLine into row mode.
            m_header.storedLeft = byteOf(argument(words, 1));
            m_header.storedTop = byteOf(argument(words, 2));
            m_rows = true;
        } else if (what == "object") {
            readObject(words);
        } else if (what == "creature") {
            readCreature(words);
        } else if (what == "container") {
            readContainer(words);
        } else {
            throw SLevelError("\"" + what + "\" is nothing a level holds");
        }
    }

    void Finish(SWrittenLevel& level) {
        // A "cells" line with no "end" before the text runs out.
        if (m_rows) throw SLevelError("the cells have no end");
        // No rows gives width 0; otherwise every row must match the first.
        const size_t width = m_cellRows.empty() ? 0 : m_cellRows[0].size();
        for (const std::string& row : m_cellRows)
            if (row.size() != width) throw SLevelError("the rows of the cells differ in length");
        // Width and height are capped at 255 to fit their bytes.
        m_header.storedWidth = uint8_t(std::min<size_t>(width, 255));
        m_header.storedHeight = uint8_t(std::min<size_t>(m_cellRows.size(), 255));
        level.header = m_header;
        writeCells(level);
        writeObjects(level);
        writeCreatures(level);
        writeContainers(level);
    }

private:
    // Answers the i-th word, or throws naming the line's first word when the line is too short.
    static const std::string& argument(const std::vector<std::string>& words, size_t i) {
        if (i >= words.size()) throw SLevelError("\"" + words[0] + "\" wants more");
        return words[i];
    }

    uint16_t intern(SNameIndex index, const std::string& name) { return internName(m_names[index], name); }

    // "TYPE" or "TYPE/PALETTE"; answers whether a palette was given.
    bool typeAndPalette(const std::string& text, uint16_t& type, uint16_t* palette) {
        // "stone/dark" interns "stone" as the type and "dark" as the palette; with no slash,
        // substr takes the whole text as the type.
        const size_t slash = text.find('/');
        type = intern(SNameIndex::MapObjectTypes, text.substr(0, slash));
        if (slash == std::string::npos) return false;
        // Overlays pass no palette, so "x/y" there is an error.
        if (palette == nullptr) throw SLevelError("\"" + text + "\" has a palette where none goes");
        *palette = intern(SNameIndex::Palettes, text.substr(slash + 1));
        return true;
    }

    // The side parts "wall-D", "wall-D-id" and "decoration-D" of a cell or its companion; false
    // for a key that is none of them.
    bool readSidePart(const std::string& key, const std::string& value, uint16_t& flags, SCellSideRecord (&sides)[4]) {
        // "wall-e" matches side 1 and sets kWall << 1; "wall-e-id" also sets that bit, and
        // "decoration-s" sets kDecoration << 2.
        for (int s = 0; s < 4; ++s) {
            const std::string side(1, kSides[s]);
            if (key == "wall-" + side)
                typeAndPalette(value, sides[s].wallType, &sides[s].wallPalette);
            else if (key == "wall-" + side + "-id")
                sides[s].objectId = byteOf(value);
            else if (key == "decoration-" + side)
                typeAndPalette(value, sides[s].decorationType, &sides[s].decorationPalette);
            else
                continue;
            // The bit is picked by the key's first letter, 'w' for both wall keys.
            flags |= uint16_t((key[0] == 'w' ? SCellRecord::kWall : SCellRecord::kDecoration) << s);
            return true;
        }
        return false;
    }

    // Keys arrive without their "shadow-" prefix, which the error message puts back.
    void readCompanionPart(const std::string& key, const std::string& value, SCompanionRecord& companion) {
        uint16_t& flags = companion.flags;
        if (key == "floor") {
            flags |= SCellRecord::kFloor;
            if (typeAndPalette(value, companion.floorType, &companion.floorPalette))
                flags |= SCellRecord::kFloorPalette;
        } else if (key == "centre") {
            flags |= SCellRecord::kCentre;
            if (typeAndPalette(value, companion.centreType, &companion.centrePalette))
                flags |= SCellRecord::kCentrePalette;
        } else if (key == "centre-id") {
            flags |= SCellRecord::kCentre;
            companion.centreId = byteOf(value);
        } else if (key == "upper") {
            flags |= SCellRecord::kUpper;
            if (typeAndPalette(value, companion.upperType, &companion.upperPalette))
                flags |= SCompanionRecord::kUpperPalette;
        } else if (!readSidePart(key, value, flags, companion.sides)) {
            throw SLevelError("\"shadow-" + key + "\" is no part of a companion cell");
        }
    }

    // Defines one legend character from "key=value" parts; every key sets its own fields and
    // flags, so the sorted order from partsOf changes nothing.
    void readCell(const std::vector<std::string>& words) {
        const std::string& legend = argument(words, 1);
        // The legend must be exactly one character, because rows are matched a character at a
        // time.
        if (legend.size() != 1) throw SLevelError("\"" + legend + "\" is not one character");
        SCellRecord cell;
        uint16_t& flags = cell.flags;
        for (const auto& [key, value] : partsOf(words, 2)) {
            if (key.rfind("shadow-", 0) == 0) {
                // Any shadow- part marks the cell as having a companion, filled by
                // readCompanionPart.
                flags |= SCellRecord::kCompanion;
                readCompanionPart(key.substr(7), value, cell.companion);
            } else if (key == "floor") {
                flags |= SCellRecord::kFloor;
                if (typeAndPalette(value, cell.floorType, &cell.floorPalette)) flags |= SCellRecord::kFloorPalette;
            } else if (key == "floor-overlay") {
                flags |= SCellRecord::kFloor;
                typeAndPalette(value, cell.floorOverlay, nullptr);
            } else if (key == "ceiling") {
                flags |= SCellRecord::kCeiling;
                if (typeAndPalette(value, cell.ceilingType, &cell.ceilingPalette))
                    flags |= SCellRecord::kCeilingPalette;
            } else if (key == "ceiling-overlay") {
                flags |= SCellRecord::kCeiling;
                typeAndPalette(value, cell.ceilingOverlay, nullptr);
            } else if (key == "centre") {
                flags |= SCellRecord::kCentre;
                if (typeAndPalette(value, cell.centreType, &cell.centrePalette)) flags |= SCellRecord::kCentrePalette;
            } else if (key == "centre-id") {
                flags |= SCellRecord::kCentre;
                cell.centreId = byteOf(value);
            } else if (key == "centre-extra") {
                flags |= SCellRecord::kCentre;
                cell.centreExtra = byteOf(value);
            } else if (key == "upper") {
                flags |= SCellRecord::kUpper;
                typeAndPalette(value, cell.upperType, &cell.upperPalette);
            } else if (!readSidePart(key, value, flags, cell.sides)) {
                throw SLevelError("\"" + key + "\" is no part of a cell");
            }
        }
        // Maps are put together from the legends of several places; a letter two of them take
        // would silently turn one place's cells into the other's.
        if (!m_legend.emplace(legend[0], cell).second) throw SLevelError("'" + legend + "' stands for two cells");
    }

    void readObject(const std::vector<std::string>& words) {
        auto object = std::make_unique<SPlacedObject>();
        object->id = byteOf(argument(words, 1));
        object->name.Set(argument(words, 2).c_str());
        for (const auto& [key, value] : partsOf(words, 3)) {
            if (key == "state")
                object->state = wordOf(value);
            else if (key == "flags")
                object->flags = byteOf(value);
            else if (key == "container")
                object->containerId = byteOf(value);
            else if (key == "a")
                object->byteA = byteOf(value);
            else if (key == "b")
                object->byteB = byteOf(value);
            else if (key == "text-a")
                object->useText.Assign(value.c_str());
            else if (key == "text-b")
                object->scriptName.Assign(value.c_str());
            else
                throw SLevelError("\"" + key + "\" is no part of an object");
        }
        // Keeps the largest object id seen, the value passed to SerializeObjectsRecord.
        m_objectIds = std::max(m_objectIds, object->id);
        m_objects.Add(object.release(), ListOrder::Sorted);
    }

    void readCreature(const std::vector<std::string>& words) {
        SLevelCreature level;
        level.monsterName = intern(SNameIndex::Monsters, argument(words, 1));
        SCreature& creature = level.creature;
        creature.x = byteOf(argument(words, 2));
        creature.y = byteOf(argument(words, 3));
        // By default creatures are numbered by their order in the text, starting at 1; an "id="
        // part overrides it.
        creature.id = uint8_t(m_creatures.creatures.size() + 1);
        for (const auto& [key, value] : partsOf(words, 4)) {
            if (key == "id")
                creature.id = byteOf(value);
            else if (key == "state")
                creature.state = byteOf(value);
            else if (key == "owner")
                creature.ownerId = byteOf(value);
            else if (key == "container")
                creature.containerId = byteOf(value);
            else if (key == "hp")
                creature.hp = int16_t(number(value, INT16_MAX));
            else
                throw SLevelError("\"" + key + "\" is no part of a creature");
        }
        // Keeps the counter one past the largest id, capped at 255: id 7 makes it at least 8, and
        // id 255 leaves it 255.
        m_creatures.idCounter = uint8_t(std::max<int>(m_creatures.idCounter, std::min(creature.id + 1, 255)));
        m_creatures.creatures.push_back(level);
    }

    void readContainer(const std::vector<std::string>& words) {
        auto container = std::make_unique<SItemList>();
        container->m_id = byteOf(argument(words, 1));
        container->m_x = byteOf(argument(words, 2));
        container->m_y = byteOf(argument(words, 3));
        for (const auto& [key, value] : partsOf(words, 4)) {
            if (key == "flags") {
                container->m_flags = byteOf(value);
            } else if (key == "loot") {
                // A comma-separated list of loot rules, such as "loot=level2*3%40,potion", each
                // added in text order.
                std::istringstream rules(value);
                for (std::string rule; std::getline(rules, rule, ',');)
                    container->m_rules.Add(lootRule(rule).release(), ListOrder::Appended);
            } else {
                throw SLevelError("\"" + key + "\" is no part of a container");
            }
        }
        // One past the largest container id, capped at 255, starting from 1 (m_containerIds'
        // default).
        m_containerIds = uint8_t(std::max<int>(m_containerIds, std::min(container->m_id + 1, 255)));
        m_containers.Add(container.release(), ListOrder::Appended);
    }

    // Writes every row's cells in order, looking each character up in the legend, and records
    // where each cell's data starts in the archive.
    void writeCells(SWrittenLevel& level) {
        SArchive archive;
        archive.OpenWrite();
        archive.SerializeTag(kCellsRecordTag);
        SCellIndexRecord index;
        for (const std::string& row : m_cellRows) {
            for (char c : row) {
                auto found = m_legend.find(c);
                // A row character with no "cell" line for it is found only here, after every line
                // has been read, so its error carries no line number.
                if (found == m_legend.end()) throw SLevelError(std::string("no cell stands for '") + c + "'");
                // The offset is taken before the cell is written, so it marks that cell's start.
                index.offsets.push_back(uint16_t(archive.GetSize()));
                found->second.Serialize(archive, m_version);
            }
        }
        level.records[0].assign(archive.Data(), archive.Data() + archive.GetSize());
        // Only surface levels also get the index of cell offsets, written into the same archive
        // after the cells have been copied out.
        if (!(m_header.flags & SMapHeader::kSurface)) return;
        archive.Rewind();
        index.Serialize(archive, uint32_t(index.offsets.size()));
        level.records[kCellIndexRecordOffset].assign(archive.Data(), archive.Data() + archive.GetSize());
    }

    void writeObjects(SWrittenLevel& level) {
        SArchive archive;
        archive.OpenWrite();
        SerializeObjectsRecord(archive, m_version, m_objectIds, m_objects);
        level.records[kObjectsRecordOffset].assign(archive.Data(), archive.Data() + archive.GetSize());
    }

    void writeCreatures(SWrittenLevel& level) {
        SArchive archive;
        archive.OpenWrite();
        m_creatures.Serialize(archive, m_version);
        level.records[kCreaturesRecordOffset].assign(archive.Data(), archive.Data() + archive.GetSize());
    }

    void writeContainers(SWrittenLevel& level) {
        SArchive archive;
        archive.OpenWrite();
        // The container record holds the count, then the next free id, then each container with
        // the shared item name list.
        uint16_t count = m_containers.Count();
        archive.SerializeU16(count);
        archive.SerializeU8(m_containerIds);
        for (int i = 0; i < m_containers.Count(); ++i) m_containers[i]->Serialize(archive, m_version, m_itemNames);
        level.records[kContainersRecordOffset].assign(archive.Data(), archive.Data() + archive.GetSize());
    }

    int m_version;
    SSampleNames& m_names;
    SMapHeader m_header;
    // Legend character to the cell it stands for; readCell refuses a character given twice.
    std::map<char, SCellRecord> m_legend;
    std::vector<std::string> m_cellRows;
    // True from a "cells" line until its "end".
    bool m_rows = false;
    SPtrArray<SPlacedObject> m_objects{10};
    uint8_t m_objectIds = 0;
    SCreaturesRecord m_creatures;
    SWrittenItemNames m_itemNames;
    SPtrArray<SItemList> m_containers{4};
    // Stays 1 when the level has no containers.
    uint8_t m_containerIds = 1;
};

// The line's words, split at blanks outside double quotes; the quotes themselves are dropped.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An odd number of quotes on the line.
    if (quoted) throw SLevelError("a quote has no end");
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace

// Item types share internName, so each gets its 1-based place in this list.
uint16_t SWrittenItemNames::InternItemType(const char* name) { return internName(m_names, name); }

bool WriteLevel(const std::string& text, int version, SSampleNames& names, SWrittenLevel& level, std::string& error) {
    SLevelText reader(version, names);
    std::istringstream lines(text);
    // Counts every line, skipped ones included, so messages match the text's own lines.
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const size_t first = line.find_first_not_of(" \t\r");
            // Blank lines and lines whose first non-blank character is ';' are skipped.
            if (first == std::string::npos || line[first] == ';') continue;
            reader.ReadLine(wordsOf(line));
        }
        // Cleared so that errors from Finish carry no line number.
        number = 0;
        reader.Finish(level);
    } catch (const SLevelError& fault) {
        error = (number ? "line " + std::to_string(number) + ": " : std::string()) + fault.what();
        return false;
    }
    return true;
}
