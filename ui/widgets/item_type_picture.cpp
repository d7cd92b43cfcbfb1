/*
 * Finds an item type's picture through a chain of lookups: the equip name gives an equip picture
 * record, its picture name gives an item picture record, and that record's key is looked up in the
 * picture cache. The palette is found by name. Either function returns null at the first missing
 * link, or when the entry found has no loaded data.
 */
#include "ui/widgets/item_type_picture.h"

#include "game/game_data.h"
#include "game/world_tables.h"

const SPictureEntry* ItemTypePicture(const SGameData& game, const SItemType& type) {
    if (type.m_equipName.Length() == 0) return nullptr;
    const SEquipPicture* equipment = game.Tables().items.FindEquipPicture(type.m_equipName.Text());
    const SItemPicture* record = equipment && equipment->m_pictureName.Length() > 0
                                     ? game.Tables().items.FindItemPicture(equipment->m_pictureName.Text())
                                     : nullptr;
    const SPictureEntry* picture = record ? game.Tables().cache.FindPicture(record->NameKey().Text()) : nullptr;
    return picture && picture->data ? picture : nullptr;
}

const SPaletteEntry* ItemTypePalette(const SGameData& game, const SItemType& type) {
    if (type.m_paletteName.Length() == 0) return nullptr;
    const SPaletteEntry* palette = game.Tables().cache.FindPalette(type.m_paletteName.Text());
    return palette && palette->data ? palette : nullptr;
}
