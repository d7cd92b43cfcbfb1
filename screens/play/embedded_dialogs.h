#pragma once
// SEmbeddedDialogs: the dialogs of play that open over the view, each living as long as the screen
// (the map, the spell book, the potions, the rest, the ship's voyage, mark and recall, the
// enchanting chooser, the lock pick), and the two boxes a world event opens for one answer: the
// message box with its buttons and a script's choice menu with its rows. The play screen decides
// when each opens and what its closing means; this keeps them and makes the boxes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/dialogs/dialog_enchant_item.h"
#include "ui/dialogs/dialog_game_map.h"
#include "ui/dialogs/dialog_lockpick.h"
#include "ui/dialogs/dialog_mark_recall.h"
#include "ui/dialogs/dialog_potion.h"
#include "ui/dialogs/dialog_rest.h"
#include "ui/dialogs/dialog_ship_travel.h"
#include "ui/dialogs/dialog_spellbook.h"
#include "ui/dialogs/enchant_dialog_parts.h"

class SDialogList;
class SDialogListCtrl;
class SDialogMessage;
class SDialogTextCtrl;
class SGameData;

class SEmbeddedDialogs {
public:
    // What the dialogs pass to the play screen as they close or act, as each dialog names it.
    enum Command : uint32_t {
        kRestOver = SDialogRest::kContinue,
        kEnchantChooserClosed = kEnchantCancel,
        kMapClosed = SDialogGameMap::kClose,
        // The lock pick's Try on a trapped lock.
        kTrapSprung = SDialogLockpick::kTry,
        kLockPickingClosed = SDialogLockpick::kClose,
        kCast = SDialogSpellbook::kCast,
        kSpellBookClosed = SDialogSpellbook::kClose,
        kDrink = SDialogPotion::kDrink,
        kPotionsClosed = SDialogPotion::kClose,
        kShipArrived = SDialogShipTravel::kOk,
        kMarkRecallClosed = SDialogMarkRecall::kCancel,
        kEnchantingClosed = SDialogEnchantItem::kClose,
    };

    SEmbeddedDialogs();
    ~SEmbeddedDialogs();

    SDialogGameMap& Map() { return m_map; }
    SDialogSpellbook& Spellbook() { return m_spellbook; }
    SDialogPotion& Potions() { return m_potions; }
    SDialogRest& Rest() { return m_rest; }
    SDialogShipTravel& ShipTravel() { return m_shipTravel; }
    SDialogMarkRecall& MarkRecall() { return m_markRecall; }
    SDialogEnchantItem& Enchanting() { return m_enchanting; }
    // Works on the lock the screen chose.
    SDialogLockpick& Lockpick() { return m_lockpick; }
    // Every embedded dialog, for the screen to start them and to be their parent.
    std::array<SDialog*, 8> All();

    // A message box made with its text and buttons (OK when none), which hands its answer back
    // rather than to a parent.
    SDialogMessage& OpenMessage(SGameData& game, std::unique_ptr<SDialogTextCtrl> text, uint32_t buttons);
    // The buttons of the last message box; kept after it closes, for its answer to be read.
    uint32_t MessageButtons() const { return m_messageButtons; }
    // A choice menu of the rows, laid out at most `width` wide, with nothing chosen yet.
    SDialogList& OpenChoices(SGameData& game, std::unique_ptr<SDialogListCtrl> list, int width);
    // The text of the row the player chose in the open choice menu; empty without one.
    std::string ChosenText() const;
    // The message box and the choice menu let go of, once answered.
    void CloseBoxes();

private:
    SDialogGameMap m_map;
    SDialogSpellbook m_spellbook;
    SDialogPotion m_potions;
    SDialogRest m_rest;
    SDialogShipTravel m_shipTravel;
    SDialogMarkRecall m_markRecall;
    SDialogEnchantItem m_enchanting;
    SDialogLockpick m_lockpick;
    std::unique_ptr<SDialogMessage> m_messageBox;
    std::unique_ptr<SDialogTextCtrl> m_messageText;
    uint32_t m_messageButtons = 0;
    std::unique_ptr<SDialogList> m_choiceBox;
    std::unique_ptr<SDialogListCtrl> m_choiceList;
};
