#pragma once
// A loop-free script of a few hundred statements, shared by the script benchmark and the test that
// checks one run executes every statement: sixty rounds of five, each an arithmetic assignment, a
// string built, a branch taken either way, a command called and an increment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/script.h"
#include "script/script_command_sink.h"
#include "tools/sampledata/script_assembler.h"

namespace script_rounds {

constexpr int kRounds = 60;
constexpr int kStatementsPerRound = 5;
constexpr uint8_t kEcho = 120;

inline std::string Listing() {
    std::string s;
    for (int i = 0; i < kRounds; ++i) {
        std::string n = std::to_string(i % 7);
        s += '#';
        s += std::to_string(i) + " $a" + n + " = $a" + n + " + " + std::to_string(i) + " * 3 - 1 ; ";
        s += "$t = \"gold: \" + $a" + n + " ; ";
        s += "if ( $a" + n + " > 100 ) $b += 1 ; else $b -= 1 ; ";
        s += "$c = echo ( $b , 2 , 3 ) + ( 10 - 4 - 3 ) ; ";
        s += "$d ++ ; ";
    }
    return s;
}

// The command echo gives back its first argument; the sink counts the calls and sums what they
// were given, so that a run shows which statements it executed.
class EchoSink : public SScriptCommandSink {
public:
    int CallCommand(const char*, uint8_t id, const SScriptValue& a, const SScriptValue&, const SScriptValue&,
                    std::optional<SScriptValue>& result) override {
        if (id != kEcho) return 0;
        result = a;
        ++calls;
        echoed += a.Number();
        return 0;
    }
    int calls = 0;
    int64_t echoed = 0;
};

// The listing assembled and bound, with the sink as its context.
struct RoundsScript {
    std::vector<uint8_t> image = SScriptAssembler::Assemble(Listing(), {{"echo", kEcho}});
    SScript script;
    EchoSink sink;

    RoundsScript() {
        script.SetContext(&sink);
        script.Load(image.data(), uint32_t(image.size()));
    }
};

}  // namespace script_rounds
