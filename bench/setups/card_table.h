#pragma once
// The card table at 800x600, shared by its benchmarks and the test that checks what they do: a
// person who plays for 250 against a player with gold for every stake; entering the table (its
// pictures loaded, the controls laid, the hands dealt, the first frame drawn) and leaving it again,
// so that every entry loads afresh; and a full redraw of the table with both hands dealt.
#include <optional>
#include <string>

#include "bench/setups/large_screen.h"
#include "data/persons/npc_type.h"
#include "screens/cards/card_table_driver.h"

namespace card_table {

constexpr uintptr_t kStake = 10;

class CardTable {
public:
    bool Start(std::string& error) {
        if (!m_screen.Start(error)) return false;
        m_driver.emplace(m_screen.Rig());
        m_screen.Game().Player().ReceiveGold(1000000, false, false);
        m_person.signedValue = 250;
        return true;
    }
    CardTableDriver& Driver() { return *m_driver; }
    SGameData& Game() { return m_screen.Game(); }

    void Enter() { m_driver->Open(kStake, &m_person); }
    void EnterAndLeave() {
        Enter();
        Game().SwitchState(kGoBack);
    }
    // The table entered and its cards dealt to both hands; false when they never land.
    bool Deal() {
        Enter();
        return m_driver->RunFlights();
    }

private:
    large_screen::LargeScreen m_screen;
    std::optional<CardTableDriver> m_driver;  // gone before the rig it drives
    SNpcType m_person;
};

}  // namespace card_table
