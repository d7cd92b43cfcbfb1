#pragma once
// The shop at 800x600, shared by its benchmark and the test that checks what a redraw draws: the
// merchant's portrait and name, a stock of sixty pictured items filling the 8 x 7 grid with their
// prices, the panel, the buttons and the status line, opened over the play screen and then painted
// again whole.
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "bench/setups/large_screen.h"
#include "data/items/item_classes.h"
#include "data/items/item_list.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/persons/npc_type.h"
#include "game/portrait_source.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "support/pictured_items.h"
#include "tools/sampledata/art_canvas.h"

namespace shop_screen {

constexpr int kWares = 60;
constexpr const char* kFace = "tobin";
constexpr const char* kFacePicture = "tobin_face";

// The colour of the merchant's face in his portrait.
inline uint16_t FaceColour() { return ArtColour(60, 90, 230); }

// Where the shop finds the merchant's portrait: his face and nothing else.
class MerchantFace : public SPortraitSource {
public:
    const char* FacePictureName(const char* name) const override {
        return std::strcmp(name, kFace) == 0 ? kFacePicture : nullptr;
    }
    std::optional<SBaseTypePictures> FindBaseType(const char*) const override { return std::nullopt; }
};

// A merchant with his portrait and his restocked stock, in a map of its own.
class ShopOfWares {
public:
    ShopOfWares() = default;
    ~ShopOfWares() {
        if (m_game != nullptr) m_game->Tables().portraits = nullptr;
    }
    ShopOfWares(const ShopOfWares&) = delete;
    ShopOfWares& operator=(const ShopOfWares&) = delete;

    // The stock laid in and the shop opened over the play screen, with a frame run.
    SState& Open(UiRig& rig) {
        SGameData& game = rig.Game();
        m_game = &game;
        m_merchant.texts[0].Assign("Tobin the trader");
        m_merchant.texts[1].Assign(kFace);
        game.Tables().portraits = &m_faces;
        SArtCanvas portrait(50, 50, ArtColour(24, 22, 28));
        portrait.Disc(25, 25, 20, FaceColour());
        auto face = std::make_unique<SPictureEntry>();
        face->record = std::make_unique<SPdbRecord>();
        face->record->bytes = portrait.Record();
        SReadError error;
        face->Bind(face->record->bytes, 0, error);
        face->name.SetOwned();
        face->name.Set(kFacePicture);
        game.Tables().cache.AddPicture(std::move(face));
        SItemList& stock = *m_map.AddItemList();
        m_trader.containerId = stock.m_id;
        m_trader.flags |= SPlacedObject::kRestocked;
        const uint8_t classes[] = {kItemWeapon, kItemLightArmour, kItemAccessory, kItemBook, kItemPotion, kItemMagic};
        for (int i = 0; i < kWares; ++i) {
            const std::string name = "ware" + std::to_string(i);
            SItemType& type =
                AddPicturedItemType(game, name, classes[i % 6], 1, uint32_t(100 + 37 * i), DiscItemPicture(i));
            auto item = std::make_unique<SItem>(type);
            item->m_amount = 1000;
            stock.Add(std::move(item));
        }
        SState& play = *CurrentState(game);
        play.KeepOnStack(true);
        play.HandOn({play.Words()[0], reinterpret_cast<uintptr_t>(&m_merchant), reinterpret_cast<uintptr_t>(&m_trader),
                     reinterpret_cast<uintptr_t>(&m_map)});
        game.SwitchState(kShopScreen);
        rig.Frame();
        return *CurrentState(game);
    }

private:
    SGameData* m_game = nullptr;
    MerchantFace m_faces;
    SNpcType m_merchant;
    SMap m_map{nullptr};
    SPlacedObject m_trader;
};

}  // namespace shop_screen
