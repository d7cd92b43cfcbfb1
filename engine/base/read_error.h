#pragma once
// SReadError: what went wrong reading bytes from outside the program (a package, a saved game, a
// picture record) and where, so that every such failure reaches the player worded one way.
#include <cstdint>
#include <optional>
#include <string>

// Every member has its default, so that a fault names only the parts it knows.
struct SReadError {
    std::string file{};                // the path the file was opened by; empty when unknown
    std::optional<uint16_t> record{};  // the record's id
    std::string contents{};            // what the record holds, e.g. "the spell table"; may be empty
    std::optional<uint32_t> offset{};  // where in the record the fault lies
    std::string what{};                // what is wrong there, e.g. "cut short"; empty while nothing is
    // What the fault stops, said to the player before the place: "The saved game cannot be
    // loaded". Set where the fault leaves the reading for the player; empty on the way there.
    std::string refusal{};
    bool placeOnNewLine = false;  // the place goes below the refusal, as a sentence of its own
    std::string advice{};         // a sentence after the rest, e.g. the folder the file belongs in

    // A refusal fails even where no place or cause is known ("The world package cannot be read").
    bool Failed() const { return !what.empty() || !refusal.empty(); }
    // Says what is wrong and, where known, at which byte of the record, keeping the place already
    // named (the file, the record): a reader is handed the error for the record it reads and
    // fills in the rest. Answers false, for the reader to return.
    bool Fail(std::string fault, std::optional<uint32_t> at = {});
    // Fail for a record that ended at byte `at`, before what was read there.
    bool CutShort(uint32_t at) { return Fail("cut short", at); }
    // One sentence without the full stop, naming what is known of the place first:
    // "/games/Brimvale.pdb: record 4027 (the sound table) at byte 4: cut short".
    std::string Message() const;
    // What the player or the log is shown: the refusal, the message and the advice as sentences,
    // "The saved game cannot be loaded: /games/BrimvaleSave1.pdb: record 3004 (the player) at byte
    // 4: cut short."
    std::string Told() const;
};
