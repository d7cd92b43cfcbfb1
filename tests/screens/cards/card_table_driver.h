#pragma once
// Drives the card table on the interface rig as a player would: opens it over the play screen with
// the hand-over words the conversation gives (stake, person record), taps hand cards, lets cards
// fly and pauses run out on the headless clock.
#include <cstdint>
#include <string>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "screens/cards/state_card.h"
#include "support/sound_fixtures.h"
#include "support/text_ctrl_lines.h"
#include "support/ui_rig.h"

class CardTableDriver {
public:
    // Far more ticks than any flight or deal takes.
    static constexpr int kMostTicks = 1000;

    explicit CardTableDriver(UiRig& rig) : m_rig(rig) {
        AddToneSounds(rig.Game().Tables().soundTable,
                      {kClickSound, kConfirmSound, kCardSound, kCardSelectSound, kCardDamageSound});
    }

    SGameData& Game() { return m_rig.Game(); }
    SStateCard& Table() { return static_cast<SStateCard&>(*Game().Screen(kCardGameScreen)); }
    SCardGame& Rules() { return *Table().Rules(); }

    // The current screen keeps itself and hands the stake and the person over, as the conversation
    // does; the table is entered within the frame. The first table of a run opens with the rules,
    // which are left open to be read.
    void OpenToTheRules(uintptr_t stake, const SNpcType* person) {
        SState& opener = *CurrentState(Game());
        opener.m_keep = 1;
        opener.HandOn(SCardEntry{stake, person}.Words());
        Game().SwitchState(kCardGameScreen);
        m_rig.Frame();
    }
    // The same, and a player who has read the rules says Ok.
    void Open(uintptr_t stake, const SNpcType* person) {
        OpenToTheRules(stake, person);
        for (int page = 0; page < 5 && Table().Child() == &Table().m_message && !Table().IsOver(); ++page) {
            m_rig.Frame();
            m_rig.Key(kActionUse);
        }
    }
    // Frames until no card flies; false when they never stop.
    bool RunFlights() {
        for (int i = 0; i < kMostTicks && Table().IsFlying(); ++i) m_rig.Frame();
        return !Table().IsFlying();
    }
    // The pause after a landing runs out: the clock passes it and a frame sees it.
    void EndPause() {
        m_rig.AdvanceClock(SStateCard::kPauseMs);
        m_rig.Frame();
    }
    void TapCtrl(const SCtrl& ctrl) { m_rig.Tap(ctrl.m_x + ctrl.m_w / 2, ctrl.m_y + ctrl.m_h / 2); }
    void TapHand(int32_t slot) { TapCtrl(Table().Side(kCardPlayer).hand[size_t(slot)]); }
    // The first slot of the player's hand that holds a card, or -1.
    int32_t FirstCard() {
        for (int32_t slot = 0; slot < kHandSlots; ++slot)
            if (Rules().Side(kCardPlayer).hand[slot]) return slot;
        return -1;
    }
    // Selects and plays the card in the slot with two taps, and lets it land.
    bool Play(int32_t slot) {
        TapHand(slot);
        TapHand(slot);
        return RunFlights();
    }
    // The rules as the box tells them, page after page, each turned with the use key until the box
    // closes; empty when no rules box is open.
    std::string ReadRules() {
        std::string told;
        for (int page = 0; page < 5 && Table().Child() == &Table().m_message; ++page) {
            told += TextCtrlLines(Table().m_messageText) + " ";
            m_rig.Frame();
            m_rig.Key(kActionUse);
        }
        return told;
    }
    // The closing message's text while it shows, else empty.
    std::string MessageText() {
        SStateCard& table = Table();
        return table.m_child == &table.m_message ? TextCtrlLines(table.m_messageText) : std::string();
    }

private:
    UiRig& m_rig;
};
