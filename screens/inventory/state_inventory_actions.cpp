// What the items page does with the selected item: equip or remove it, put it on the chosen hand,
// read, mix or repair with it, drop it into the container and take it from there. Each outcome is
// a status message in the description panel.
#include <cctype>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/player/gold_rules.h"
#include "data/player/item_phrase.h"
#include "data/player/player.h"
#include "data/spells/spell_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/inventory/book_lessons.h"
#include "screens/inventory/equip_side.h"
#include "screens/inventory/inventory_status.h"
#include "screens/inventory/item_page_rules.h"
#include "screens/inventory/state_inventory.h"

namespace {

// Both armour classes count, so a shield of either weight passes the threat rule in EquipOrRemove
// just as a weapon does.
bool isShield(const SItemType& type) {
    return (type.m_class == kItemHeavyArmour || type.m_class == kItemLightArmour) && type.m_subtype == kArmourShield;
}

// Pieces whose condition matters for wearing them: weapons other than throwing weapons and
// quivers, and all armour.
bool wearsDownInventoryActions(const SItemType& type) {
    if (type.m_class == kItemHeavyArmour || type.m_class == kItemLightArmour) return true;
    // Throwing weapons and both kinds of quiver are left out, so they can be equipped whatever
    // their condition.
    return type.m_class == kItemWeapon && type.m_subtype != kWeaponThrowing && type.m_subtype != kWeaponQuiver &&
           type.m_subtype != kWeaponBoltQuiver;
}

// The phrase completes "You cannot %s when there might be immediate threat." in UseItem, e.g.
// subtype 3 gives "You cannot examine maps when ...".
const char* readVerb(uint8_t subtype) {
    switch (subtype) {
        case 1: return "read books";
        case 2: return "read letters";
        case 3: return "examine maps";
        default: return "read anything";
    }
}

// The noun carries the sentence's full stop because UseItem's format ends at the %s; subtype 2 and
// any unknown subtype fall to "letter.".
const char* readableNoun(uint8_t subtype) {
    switch (subtype) {
        case 1: return "book.";
        case 3: return "map.";
        default: return "letter.";
    }
}

}  // namespace

// The caller's text is rewritten in place, so it holds the glyph form afterwards.
void SStateInventory::showDigitStatus(SString& text) {
    ToDigitGlyphs(text);
    ShowStatus(text.Text());
}

// The checks run in a fixed order: no item or an unusable entry ends silently, then threat, then
// the refused type, then a broken piece. Only then is the item removed if worn, or put on the side
// ChooseEquipSide picks.
void SStateInventory::EquipOrRemove() {
    const SItemEntry* entry = SelectedEntry();
    if (entry == nullptr || entry->item == nullptr || (entry->flags & SItemEntryFlags::kUnusable)) return;
    SItem* item = entry->item;
    const SItemType& type = *entry->type;
    SPlayer& player = m_game->Player();
    SString text;
    // This comes before the equipped test, so under threat armour can be neither put on nor taken
    // off.
    if (UnderThreat() && type.m_class != kItemWeapon && !isShield(type)) {
        ReloadItemList(true);
        ShowStatus(
            "You cannot equip or remove anything (except weapons and shields) when there might be immediate "
            "threat.");
        playSound(kClickSound);
        return;
    }
    if (entry->flags & SItemEntryFlags::kSecondTypeFlag) {
        text.Format("You cannot %s this item.", EquipVerb(type));
        ReloadItemList(true);
        ShowStatus(text.Text());
        playSound(kClickSound);
        return;
    }
    // A maximum condition of 0 counts as undamaged.
    if (wearsDownInventoryActions(type) && item->IsNearlyBroken()) {
        text.Format("This item is broken - you cannot %s it.", EquipVerb(type));
        ShowStatus(text.Text());
        playSound(kClickSound);
        return;
    }
    if (entry->flags & SItemEntryFlags::kEquipped) {
        player.UnequipItem(item);
        // The description view gets a full sentence, the compact view a short label; both end with
        // the item phrase and a full stop.
        text.Assign(m_pages.descriptionView ? "You have removed " : "Removed: ");
        FormatItemPhrase(type, 1, text);
        text.Append(".");
        ReloadItemList(true);
        showDigitStatus(text);
        playSound(kWearSound);
        return;
    }
    const SEquipSide side = ChooseEquipSide(player, type);
    // When both hands are possible, the screen only opens the hand question here; the answer comes
    // back through OnHandChosen, which calls WieldItem.
    if (side.askHand) {
        m_pages.page = SInventoryPages::kHandQuestion;
        SetChild(&m_handChooser);
        m_handChooser.ResetPenGate();
        playSound(kClickSound);
        return;
    }
    // The slot the new item needs is emptied before EquipItem is called.
    if (side.clearFirst != kNoSlot) player.UnequipItem(player.EquippedItem(side.clearFirst));
    player.EquipItem(item, side.second);
    if (m_pages.descriptionView) {
        text.Format("You have %s ", EquipPastVerb(type));
        FormatItemPhrase(type, 1, text);
    } else {
        SString name;
        type.GetDisplayName(item, name, false, m_game->Tables().spells);
        const char* past = EquipPastVerb(type);
        // The past verb's first letter is uppercased for the label, so a verb "xyz" gives "Xyz: "
        // followed by the display name.
        text.Format("%c%s: %s", toupper(past[0]), past + 1, name.Text());
    }
    text.Append(".");
    ReloadItemList(true);
    showDigitStatus(text);
    playSound(kWearSound);
}

void SStateInventory::OnHandChosen(uint32_t id) {
    closeChildDialog();
    // Only kLeft and kRight equip; any other answer just closes the question.
    if (id == SDialogMessage::kLeft || id == SDialogMessage::kRight) WieldItem(id == SDialogMessage::kLeft);
}

// The item is taken from the grid's selection again, which still holds the entry EquipOrRemove
// asked about, and the earlier checks are not repeated.
void SStateInventory::WieldItem(bool leftHand) {
    const SItemEntry* entry = SelectedEntry();
    if (entry == nullptr || entry->item == nullptr) return;
    m_game->Player().EquipItem(entry->item, leftHand);
    SString text("You have wielded ");
    FormatItemPhrase(*entry->type, 1, text);
    text.AppendFormat(" in your %s hand.", leftHand ? "left" : "right");
    ReloadItemList(true);
    showDigitStatus(text);
    playSound(kWearSound);
}

void SStateInventory::UseItem() {
    const SItemEntry* entry = SelectedEntry();
    // Nothing in the container view can be used, so the button is hidden rather than left to do
    // nothing.
    if (m_containerView || entry == nullptr || entry->item == nullptr) {
        m_use.Hide();
        return;
    }
    const SItem& item = *entry->item;
    const SItemType& type = *entry->type;
    const uint8_t subtype = type.m_subtype;
    const bool unusable = entry->flags & SItemEntryFlags::kSecondTypeFlag;
    SString text;
    // A refusal: the list reloaded with the selection kept, then the text, without a sound.
    const auto refuse = [this](const char* message) {
        ReloadItemList(true);
        ShowStatus(message);
    };
    // Returns true after showing the message with a click, so each case returns at once. Potions
    // and ingredients are never checked for threat.
    const auto threatened = [this](const char* message) {
        if (!UnderThreat()) return false;
        ShowStatus(message);
        playSound(kClickSound);
        return true;
    };
    switch (type.m_class) {
        case kItemBook: {
            // The text is formatted before the threat test because threatened needs it; it is
            // reused for the refusal and the lesson afterwards.
            text.Format("You cannot %s when there might be immediate threat.", readVerb(subtype));
            if (threatened(text.Text())) return;
            if (unusable) {
                text.Format("You cannot read this %s", readableNoun(subtype));
                return refuse(text.Text());
            }
            // Only subtypes 1 to 3 open the reader; any other book does nothing.
            if (subtype < 1 || subtype > 3) return;
            OpenReading(type);
            // The reader is opened before the lesson so that ShowResult writes into the dialog
            // already on screen; only kBookSubtypeBook can teach.
            if (subtype != kBookSubtypeBook) return;
            if (TeachSkillBook(m_game->Player(), type, m_game->Tables().skills, m_game->Tables().attributes, text) !=
                SBookLesson::kNone)
                m_reader.ShowResult(text.Text());
            return;
        }
        case kItemAlchemy:
            if (threatened("You cannot mix potions when there might be immediate threat.")) return;
            if (unusable) return refuse("You cannot use this item.");
            return OpenAlchemy(item);
        case kItemIngredient:
            // A usable ingredient has no action on this page; only the refusal is shown.
            if (unusable) refuse("You cannot eat this ingredient.");
            return;
        case kItemPotion: {
            if (unusable) return refuse("You cannot quaff this potion.");
            // Drunk as from the play screen's potion button, which the keys cannot reach: the
            // same effects, words and monsters' turn.
            SString name;
            // The name is read before DrinkPotion runs; when the host returns false, the list is
            // not reloaded and no message shows.
            type.GetDisplayName(&item, name, false, m_game->Tables().spells);
            if (!m_host->DrinkPotion(*entry->item)) return;
            ReloadItemList(true);
            text.Format("You drink the %s.", name.Text());
            return ShowStatus(text.Text());
        }
        case kItemMagic:
            if (subtype != kMagicSpellbook) return;
            if (threatened("You cannot read spellbooks when there might be immediate threat.")) return;
            if (unusable) return refuse("You cannot read this spellbook.");
            OpenReading(type);
            // The result is shown only when a lesson took place and produced words.
            if (TeachSpellbook(m_game->Player(), type, m_game->Tables().spells, text) != SBookLesson::kNone &&
                !text.IsEmpty())
                m_reader.ShowResult(text.Text());
            return;
        case kItemRepair:
            if (threatened("You cannot repair items when there might be immediate threat.")) return;
            if (unusable) return refuse("You cannot use this item.");
            return OpenRepair(item);
        default: return;
    }
}

void SStateInventory::OpenReading(const SItemType& type) {
    // Book subtypes 2 and 3 both use the letter style, and letters get no title, so the title
    // stays empty for them.
    const bool letter = type.m_class == kItemBook && (type.m_subtype == 2 || type.m_subtype == 3);
    const bool spellbook = type.m_class == kItemMagic;
    m_pages.page = SInventoryPages::kReading;
    m_reader.Open(letter ? SDialogItemRead::kLetter : spellbook ? SDialogItemRead::kSpellbook : SDialogItemRead::kBook);
    SString title, body(type.m_firstText.Text());
    if (!letter) type.GetDisplayName(nullptr, title, false, m_game->Tables().spells);
    // A spellbook without words of its own shows what its spell does, rather than a blank page.
    if (const SSpellType* spell = SpellbookSpell(type, m_game->Tables().spells);
        spellbook && body.IsEmpty() && spell != nullptr) {
        SString text;
        DescribeSpell(*m_game, *spell, text);
        body.Format("This book teaches the %s spell.\r\r%s", spell->m_displayName.Text(), text.Text());
    }
    m_reader.SetText(title.Text(), body.Text());
    SetChild(&m_reader);
}

void SStateInventory::OpenAlchemy(const SItem& tool) {
    // The page value tells the screen which child dialog is open, so it is set before the dialog
    // becomes the child.
    m_pages.page = SInventoryPages::kAlchemy;
    m_alchemy.Open(&tool);
    SetChild(&m_alchemy);
}

void SStateInventory::OpenRepair(const SItem& tool) {
    m_pages.page = SInventoryPages::kRepair;
    m_repair.Open(&tool);
    SetChild(&m_repair);
}

void SStateInventory::switchView(uint32_t containerView) {
    m_containerView = containerView;
    // Take all is shown only over the pile. The grid restarts at its first entry because the list
    // it shows has changed.
    m_takeAll.SetVisible(containerView != 0);
    refillGrid(false);
    afterGridChange();
    playSound(kConfirmSound);
    // Take and Drop also switch between the pack and what lies here; one grid looks like the other,
    // so the panel says which one shows.
    // Only the cell the player stands in is taken from: with nothing there, the player is told how
    // to reach what the view shows a step ahead.
    if (!containerView)
        ShowStatus("Your pack. Take shows what lies here.");
    else if (m_container->Count() == 0)
        ShowStatus("Nothing lies where you stand. To take what lies ahead, step onto it.");
    else
        ShowStatus("What lies here. Drop shows your pack; ALL takes what you can carry.");
}

void SStateInventory::DropItem() {
    // Without a pile or container Drop does nothing; in the container view it only switches back
    // to the pack.
    if (m_container == nullptr) return;
    if (m_containerView) return switchView(0);
    const SItemEntry* entry = SelectedEntry();
    if (entry == nullptr || entry->item == nullptr) return;
    const SItemType& type = *entry->type;
    // Ownership passes from the player to the container through the unique_ptr; if the player does
    // not give the item up, nothing changes.
    std::unique_ptr<SItem> item = m_game->Player().RemoveOwnedItem(entry->item);
    if (item == nullptr) return;
    m_container->Add(std::move(item));
    SString text("You have dropped ");
    FormatItemPhrase(type, 1, text);
    text.Append(".");
    ToDigitGlyphs(text);
    refillGrid(true);
    playSound(kDropSound);
    // ShowStatus comes after afterGridChange, because that call refreshes the description panel
    // and would otherwise replace the message.
    UpdateStatus();
    afterGridChange();
    ShowStatus(text.Text());
}

void SStateInventory::PickUpItem() {
    if (m_container == nullptr) return;
    // Outside the container view Take only switches to it.
    if (!m_containerView) return switchView(1);
    const SItemEntry* entry = SelectedEntry();
    if (entry == nullptr || entry->item == nullptr) return;
    const SItemType& type = *entry->type;
    std::unique_ptr<SItem> item = m_container->Take(entry->item);
    if (item == nullptr) return;
    SPlayer& player = m_game->Player();
    SString text("You have taken ");
    // Money is credited by its base value and never joins the pack; the taken item is destroyed
    // when item leaves scope.
    if (type.m_class == kItemMoney) {
        // All gold goes through the one routine that holds it at the cap.
        player.ReceiveGold(ClampGold(type.m_baseValue), false, false);
        playSound(kMoneySound);
        text.AppendFormat("%u gold.", type.m_baseValue);
    } else {
        player.AddOwnedItem(std::move(item));
        playSound(kPickUpSound);
        FormatItemPhrase(type, 1, text);
        text.Append(".");
    }
    ToDigitGlyphs(text);
    refillGrid(true);
    UpdateStatus();
    afterGridChange();
    ShowStatus(text.Text());
}

void SStateInventory::PickUpAll() {
    if (m_container == nullptr || !m_containerView) return;
    SPlayer& player = m_game->Player();
    // The capacity is read once, but the load is summed again for each item, so every item taken
    // counts against the ones after it.
    const uint32_t capacity = CarryCapacity(player);
    int taken = 0, left = 0;
    uint64_t gold = 0;
    const SItemType* lastTaken = nullptr;
    const SItemType* lastLeft = nullptr;
    // In the pile's order; a thing the load cannot bear stays, and a lighter one after it may go.
    for (int i = 0; i < m_container->Count();) {
        SItem* item = m_container->At(i);
        const SItemType* type = item->m_type;
        // Items without a type stay in the pile and are counted neither as taken nor as left.
        if (type == nullptr) {
            ++i;
            continue;
        }
        if (type->m_class == kItemMoney) {
            gold += type->m_baseValue;
            player.ReceiveGold(ClampGold(type->m_baseValue), false, false);
            m_container->Take(item);
            continue;
        }
        // The sum is widened to 64 bits so that adding the weight cannot wrap.
        if (uint64_t(player.SumItemWeights()) + type->m_weight > capacity) {
            ++left;
            lastLeft = type;
            ++i;
            continue;
        }
        player.AddOwnedItem(m_container->Take(item));
        ++taken;
        lastTaken = type;
    }
    SString text;
    // When everything stayed, the text is still empty, so the too-heavy part starts without a
    // leading space.
    if (taken == 0 && gold == 0 && left == 0) {
        text.Assign("Nothing lies here.");
    } else if (taken + (gold ? 1 : 0) > 0) {
        text.Assign("You take ");
        if (taken == 1)
            FormatItemPhrase(*lastTaken, 1, text);
        else if (taken > 1)
            text.AppendFormat("%d things", taken);
        if (gold) text.AppendFormat("%s%u gold", taken ? " and " : "", unsigned(gold));
        text.Append(".");
    }
    if (left == 1) {
        text.Append(text.IsEmpty() ? "Too heavy to carry: " : " Too heavy to carry: ");
        FormatItemPhrase(*lastLeft, 1, text);
        text.Append(".");
    } else if (left > 1) {
        text.AppendFormat("%s%d things are too heavy to carry.", text.IsEmpty() ? "" : " ", left);
    }
    // The money sound plays only when gold came in and no item did; every other outcome, even one
    // with nothing taken, gets the pick-up sound.
    playSound(gold && !taken ? kMoneySound : kPickUpSound);
    ToDigitGlyphs(text);
    // The selection is not kept because several entries may have gone at once.
    refillGrid(false);
    UpdateStatus();
    afterGridChange();
    ShowStatus(text.Text());
}
