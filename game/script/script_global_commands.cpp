// The commands of the world, which ignore the name written before them: script globals, the
// context's own values, tests of the map and world played, sounds, messages and questions. The clock's
// commands live in script_clock_commands.cpp, the play screen's world requests in
// script_world_commands.cpp, choice lists and the conversation's commands in
// script_choice_commands.cpp, fog and creatures in script_map_commands.cpp.
#include "data/items/item_database.h"
#include "data/items/item_type.h"
#include "data/world/global_table.h"
#include "data/world/sound_table.h"
#include "engine/base/message_buttons.h"
#include "engine/base/random.h"
#include "game/script/script_command_table.h"
#include "game/script/script_context.h"
#include "game/script/script_play_screen.h"
#include "script/script_errors.h"

namespace {

// The event tests: 1 when the script runs for that event, else 0.
struct SEventTest {
    // The command id that asks the question.
    uint32_t id;
    // The event value compared with m_event, the event the script is running for.
    uint32_t event;
};
// Scanned first and in full, so an id listed here never reaches the command groups or the switch
// below.
constexpr SEventTest kEventTests[] = {
    {kCommandEvtStepOn, kEventStepOn}, {kCommandEvtStepOff, kEventStepOff}, {kCommandEvtItemChange, kEventItemChange},
    {kCommandEvtHit, kEventHit},       {kCommandEvtSpell, kEventSpell},     {kCommandEvtUse, kEventUse},
    {kCommandEvtDie, kEventDeath},     {kCommandEvtEquip, kEventEquip},     {kCommandEvtRemove, kEventRemove},
    {kCommandEvtArrive, kEventArrive},
};

// Yes and no as the numbers 1 and 0.
SScriptValue flag(bool set) { return SScriptValue(int32_t(set ? 1 : 0)); }

}  // namespace

// The order is event tests, then four command groups, then the switch. Each path returns
// kScriptOk, and an id that no case handles leaves result unset.
int SScriptContext::RunGlobalCommand(uint32_t id, const SScriptValue& arg1, const SScriptValue& arg2,
                                     const SScriptValue& arg3, std::optional<SScriptValue>& result) {
    for (const SEventTest& test : kEventTests) {
        if (test.id == id) {
            result = flag(m_event == test.event);
            return kScriptOk;
        }
    }
    // The first group that claims the id ends the search. runMapCommand takes no result, so its
    // commands never set one.
    if (runClockCommand(id, arg1, arg2, arg3, result) || runWorldCommand(id, arg1, arg2, result) ||
        runChoiceCommand(id, arg1, arg2, result) || runMapCommand(id, arg1, arg2, arg3))
        return kScriptOk;
    // arg1's text is looked up as a global name before the switch, whatever the command; only the
    // four global cases use the result.
    SGlobalVar* global = m_world.globals ? m_world.globals->Find(arg1.Text()) : nullptr;
    switch (id) {
        // A global name that is not in the table reads 0.
        case kCommandGetGlobal: result = SScriptValue(global ? global->m_value.Number() : 0); break;
        case kCommandSetGlobal:
            // Setting a name that is not in the table does nothing, since no global is created.
            // The value is stored as a number, replacing any text the global held.
            if (global) global->m_value = SScriptValue(arg2.Number());
            break;
        // A name that is not in the table reads as empty text.
        case kCommandGetGlobalStr: result = SScriptValue(global ? global->m_value.Text() : ""); break;
        case kCommandSetGlobalStr:
            if (global) global->m_value = SScriptValue(arg2.Text());
            break;
        case kCommandGetDamage: result = SScriptValue(m_damage); break;
        case kCommandSetDamage: m_damage = arg1.Number(); break;
        // Gives 1 only while the script runs for a spell event and that spell's name equals arg1.
        case kCommandIsSpell: result = flag(m_event == kEventSpell && m_spellName.Equals(arg1.Text())); break;
        case kCommandIsWeapon:
            // Gives 1 only on a hit event, when either of the two weapon names equals arg1.
            result = flag(m_event == kEventHit &&
                          (m_weaponNames[0].Equals(arg1.Text()) || m_weaponNames[1].Equals(arg1.Text())));
            break;
        case kCommandItemValue: {
            const SItemType* type = m_world.items ? m_world.items->FindItemType(arg1.Text()) : nullptr;
            // Gives 0 when there is no item table or the type is unknown.
            result = SScriptValue(type ? int32_t(type->GetNewValue()) : 0);
            break;
        }
        case kCommandIsCurrentMap: result = flag(IsCurrentMap(arg1.Text())); break;
        case kCommandIsCurrentWorld: result = flag(IsCurrentWorld(arg1.Text())); break;
        case kCommandMessage: ShowMessage(arg1.Text(), false); break;
        case kCommandPlaySound:
            if (m_world.sounds) m_world.sounds->PlaySound(arg1.Text(), arg2.Number());
            break;
        case kCommandPlayMusic:
            if (m_world.sounds) m_world.sounds->PlayMusic(arg1.Text());
            break;
        // Gives 0 when the world has no random source.
        case kCommandRandom: result = SScriptValue(m_world.random ? m_world.random->Next(arg1.Number()) : 0); break;
        // The question is only queued here; kCommandAnswer later reads m_answer.
        case kCommandQuestionYesNo: askQuestion(arg1.Text(), message_buttons::kYesNo); break;
        case kCommandQuestionOkCancel: askQuestion(arg1.Text(), message_buttons::kOkCancel); break;
        case kCommandAnswer: result = SScriptValue(m_answer); break;
        case kCommandDefault: RunDefault(); break;
        default: break;
    }
    return kScriptOk;
}

// Outside the play screen's output mode, or with no play screen, the question is dropped and
// m_answer is left as it was.
void SScriptContext::askQuestion(const char* text, uint32_t buttons) {
    // Only the play screen runs the script again with the answer.
    if (m_outputMode == SScriptOutputMode::PlayScreen && m_playScreen) m_playScreen->QueueMessage(text, buttons);
}
