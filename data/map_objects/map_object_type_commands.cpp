// The object commands every map-object type answers unless its class answers them itself.
#include "data/map_objects/map_object_items.h"
#include "data/map_objects/map_object_type.h"
#include "data/map_objects/map_object_type_table.h"
#include "data/maps/placed_object.h"
#include "data/scripts/script_command_ids.h"

namespace {

// The container-item calls need a container, a map and items to ask.
SMapObjectItems* itemsFor(const SMapObjectTypeTable* table, const SMap* map, uint8_t containerId) {
    // A null answer stands for an empty container, so counts come out 0 and adds or removes do
    // nothing. This happens with no table, no map, or container id 0.
    if (table == nullptr || map == nullptr || containerId == 0) return nullptr;
    return table->Items();
}

void setFlag(SPlacedObject& object, uint8_t flag, bool set) {
    // Only the bits of `flag` change; the cast brings the int result of ~flag back into the
    // eight-bit field.
    object.flags = uint8_t(set ? object.flags | flag : object.flags & ~flag);
}

}  // namespace

uint32_t SMapObjectType::countItems(SMap* map, uint8_t containerId, const char* itemType) const {
    SMapObjectItems* items = itemsFor(m_table, map, containerId);
    return items ? items->CountInContainer(*map, containerId, itemType) : 0;
}

void SMapObjectType::addItems(SMap* map, uint8_t containerId, const char* itemType, int32_t amount) const {
    if (SMapObjectItems* items = itemsFor(m_table, map, containerId))
        items->AddToContainer(*map, containerId, itemType, amount);
}

void SMapObjectType::removeItems(SMap* map, uint8_t containerId, const char* itemType, int32_t amount) const {
    if (SMapObjectItems* items = itemsFor(m_table, map, containerId))
        items->RemoveFromContainer(*map, containerId, itemType, amount);
}

// Answers true for the four item commands. arg1 names the item type and arg2 gives the amount;
// only hasitem stores a result.
bool SMapObjectType::RunItemCommand(SMap* map, uint8_t containerId, int command, const SScriptValue& arg1,
                                    const SScriptValue& arg2, std::optional<SScriptValue>& result) const {
    switch (command) {
        case kFindItem:
        // finditem and receiveitem share one path: both add the amount to the container.
        case kReceiveItem: addItems(map, containerId, arg1.Text(), arg2.Number()); return true;
        case kRemoveItem: removeItems(map, containerId, arg1.Text(), arg2.Number()); return true;
        // The count goes to the script as a signed 32-bit number, 0 when there is no container.
        case kHasItem: result = SScriptValue(int32_t(countItems(map, containerId, arg1.Text()))); return true;
        default: return false;
    }
}

// The base ignores the grid position and the third argument. Every path answers 0, so the script
// always goes on.
int SMapObjectType::ExecuteCommand(SMap* map, SPlacedObject* object, int, int, int command, const SScriptValue& arg1,
                                   const SScriptValue& arg2, const SScriptValue&, std::optional<SScriptValue>& result,
                                   bool& changed) {
    if (object == nullptr) {
        // With no object, only hasitem gets a result, 0; every other command leaves `result` as it
        // was.
        if (command == kHasItem) result = SScriptValue(0);
        return 0;
    }
    SPlacedObject& o = *object;
    // isopened and ison both answer 1 exactly when kClosed is clear.
    const bool closed = (o.flags & SPlacedObject::kClosed) != 0;
    switch (command) {
        case kIsOpened:
        case kIsOn: result = SScriptValue(closed ? 0 : 1); break;
        // open and close flip the same kClosed bit as seton and setoff, but they leave `changed`
        // alone.
        case kOpen: setFlag(o, SPlacedObject::kClosed, false); break;
        case kClose: setFlag(o, SPlacedObject::kClosed, true); break;
        case kGetLockedState: result = SScriptValue(o.LockLevel()); break;
        case kSetLockedState: o.SetLockLevel(arg1.Number()); break;
        case kGetTrappedState: result = SScriptValue(o.TrapLevel()); break;
        case kSetTrappedState: o.SetTrapLevel(arg1.Number()); break;
        case kIsVisible: result = SScriptValue((o.flags & SPlacedObject::kVisible) ? 1 : 0); break;
        // Visibility changes what the cell shows, so the cell is marked for rebuilding.
        case kSetVisible:
        case kSetHidden:
            setFlag(o, SPlacedObject::kVisible, command == kSetVisible);
            changed = true;
            break;
        case kSetOn:
        case kSetOff:
            setFlag(o, SPlacedObject::kClosed, command == kSetOff);
            changed = true;
            break;
        case kGetState: result = SScriptValue(int32_t(o.stateByte)); break;
        // Only the low eight bits are kept; for example 300 is stored as 44.
        case kSetState: o.stateByte = uint8_t(arg1.Number()); break;
        // The bit as it stands, 2 for dead: scripts test it for truth, never against 1.
        case kIsDead: result = SScriptValue(int32_t(o.flags & SPlacedObject::kClosed)); break;
        // Commands not named above go to the item commands; if those do not match either, nothing
        // happens and `result` stays unset.
        default: RunItemCommand(map, o.containerId, command, arg1, arg2, result); break;
    }
    return 0;
}
