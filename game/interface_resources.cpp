// The interface pictures, sounds and layout that stay loaded for the whole run.
#include "game/interface_resources.h"

#include <string>

#include "game/interface_pictures.h"

namespace {
// The record ids of the two interface sounds, loaded into sound1 and sound2 in this order.
constexpr uint16_t kInterfaceSoundRecords[2] = {4031, 4032};
}

// Each slot is reset only as the loop reaches it, so a failure leaves earlier slots loaded, the
// failing one empty and later ones as they were; sounds are reached only once every picture
// loaded.
bool SInterfaceResources::Load(SPdb& package, ScreenMode screenMode, SReadError& error) {
    for (int slot = 0; slot < kPictures; ++slot) {
        pictures[slot].reset();
        const uint16_t id = InterfacePictureRecord(slot, screenMode);
        if (id == 0) continue;
        auto entry = std::make_unique<SPictureEntry>();
        entry->recordId = id;
        entry->record = package.LoadRecord(id);
        // The fault is built before the check so that a missing record and one that will not bind
        // both report this slot.
        SReadError fault = package.RecordFault(id, "picture slot " + std::to_string(slot), "missing");
        // Interface pictures start at the record's first byte.
        if (!entry->record || !entry->Bind(entry->record->bytes, 0, fault)) {
            error = fault;
            return false;
        }
        pictures[slot] = std::move(entry);
    }
    textColour = kDefaultTextColour;
    shadeColour = kDefaultShadeColour;

    SSoundType* sounds[2] = {&sound1, &sound2};
    for (int i = 0; i < 2; ++i) {
        const uint16_t id = kInterfaceSoundRecords[i];
        auto record = package.LoadRecord(id);
        SReadError fault = package.RecordFault(id, "an interface sound", "missing");
        if (!record || !sounds[i]->TakeImage(std::move(record->bytes), fault)) {
            error = fault;
            return false;
        }
        // Named only so that whoever listens can tell the two apart.
        sounds[i]->name = "interface sound " + std::to_string(i + 1);
    }
    return true;
}

bool SInterfaceResources::LoadLayout(SPdb& package, uint16_t recordId, SReadError& fault) {
    layoutBytes = package.LoadRecord(recordId);
    // The layout reads layoutBytes in place, so that record must stay held here for as long as
    // layout is used.
    layout = layoutBytes ? SLayoutRecord({layoutBytes->Data(), layoutBytes->Size()}) : SLayoutRecord();
    if (!layoutBytes) fault = package.RecordFault(recordId, "the layouts", "missing");
    return layoutBytes != nullptr;
}

const SPictureEntry* SInterfaceResources::Picture(SInterfaceRole role, int index) const {
    const SRoleSlots slots = InterfaceRoleSlots(role);
    // An index outside the role's count, negative included, answers null rather than reading
    // another role's slot.
    if (index < 0 || index >= slots.count) return nullptr;
    return pictures[slots.first + index].get();
}
