// Piles and containers: the inventory screen opens on them with the pile or container, the object
// that holds it and its map, and the play screen waits behind it.
#include "data/items/item_list.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "screens/play/state_game.h"
#include "screens/play/talk_and_containers.h"
#include "screens/screen_entries.h"

uint32_t STalkAndContainers::openInventoryOn(SContainerEntry::View view, SItemList* container, SPlacedObject* object,
                                             SMap* map) {
    m_screen.Game().PlaySound(kBagOpenSound, kLoudestVolume);
    if (SScriptContext* context = m_screen.Game().Services().scriptContext.get(); context != nullptr && map != nullptr)
        context->QueueCellEvent(map, SGridPlace{m_place.X(), m_place.Y()});
    m_screen.HandOn(SContainerEntry{view, container, object, map}.Words());
    m_screen.KeepOnStack(true);
    return kInventoryScreen;
}

// A cell where no pile may lie opens the bag without one: nothing can be dropped there.
uint32_t STalkAndContainers::OpenFloorPile() {
    SItemList* pile = m_gridWorld.PileAt(m_place.X(), m_place.Y());
    if (pile == nullptr) pile = m_gridWorld.NewItemPileAt(m_place.X(), m_place.Y());
    return openInventoryOn(SContainerEntry::kBagView, pile, nullptr, m_gridWorld.GetZoneMap(m_place.X(), m_place.Y()));
}

uint32_t STalkAndContainers::OpenPile(SMap& map, SItemList& pile) {
    return openInventoryOn(SContainerEntry::kContainerView, &pile, nullptr, &map);
}

uint32_t STalkAndContainers::OpenContainer(SMap& map, SPlacedObject& object) {
    if (object.containerId == 0) return 0;
    SItemList* container = map.FindContainer(object.containerId);
    if (container == nullptr) return 0;
    const uint32_t next = openInventoryOn(SContainerEntry::kContainerView, container, &object, &map);
    m_objectEvents.SetPendingScreen(next);
    return next;
}

void STalkAndContainers::NotifyContainerClosed(SMap*, const SPlacedObject* object, const SItemList& container) {
    // The pictures of a pile or a shelf's goods were filled from what it held when its cell was
    // built. The cell queued at the opening is built again only if an object's script runs after,
    // and the item-change event below goes to the script context's last place, which may hold no
    // object (a dead monster's cell with its loot): so the view is brought up to date here. A pile
    // lies in the player's cell, built again so that a pile begun here gets its number; a placed
    // object's goods keep theirs.
    if (object == nullptr)
        m_cellViews.BuildCellView(m_place.X(), m_place.Y());
    else
        m_cellViews.FillPileDisplay(container);
    const SScriptContext* context = m_screen.Game().Services().scriptContext.get();
    if (context == nullptr) return;
    const SGridPlace place = context->Place();
    m_objectEvents.SendObjectEvent(kEventItemChange, SObjectEvents::kWhereCentre | SObjectEvents::kWhereSide, place.x,
                                   place.y, place.side);
}
