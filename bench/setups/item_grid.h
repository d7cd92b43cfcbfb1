#pragma once
// The item grid on a 480x640 screen, shared by its benchmarks and the test that checks what they
// draw: a shop grid of thirty cells of six columns (pictures, prices, counts), drawn whole as a
// page, or tapped in the next column, which redraws only the cell it leaves and the cell it
// selects.
#include <memory>
#include <string>
#include <vector>

#include "data/items/item_classes.h"
#include "support/block_font.h"
#include "support/item_records.h"
#include "support/memory_display.h"
#include "support/pictured_items.h"
#include "ui/dialog.h"
#include "ui/widgets/items_ctrl.h"

namespace item_grid {

constexpr int kWidth = 480, kHeight = 640, kCell = 60, kColumns = 6, kRows = 5;

inline std::unique_ptr<SPictureEntry> ItemPicture(int seed) {
    std::vector<uint32_t> indices(50 * 50);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint32_t((i * 7 + size_t(seed)) % 16);
    std::vector<uint16_t> colours(16);
    for (int c = 0; c < 16; ++c) colours[size_t(c)] = uint16_t(0x1082 * (c + 1) + seed);
    auto entry = std::make_unique<SPictureEntry>();
    entry->record = std::make_unique<SPdbRecord>();
    entry->record->bytes = PictureRecord(0, 50, 50, indices, colours);
    SReadError error;
    entry->Bind(entry->record->bytes, 0, error);
    return entry;
}

// A shop grid of thirty stacks of two, drawn once.
struct ShopGrid {
    ShopGrid() {
        game.SetScreenMode(ScreenMode::k480x640);
        game.Services().display = std::make_unique<SDisplay>();
        DrawIntoMemory(*game.Services().display, pixels, kWidth, kHeight);
        game.Services().text = std::make_unique<SText>();
        game.Services().text->SetDisplay(game.Services().display.get());
        UseBlockFont(*game.Services().text);
        game.InitTables();
        dialog.Init(&game);
        for (int i = 0; i < kColumns * kRows; ++i) {
            const std::string name = "ware" + std::to_string(i);
            SItemType& type = AddPicturedItemType(game, name, kItemPotion, 1, uint32_t(100 + 37 * i), ItemPicture(i));
            for (int copy = 0; copy < 2; ++copy) stock.Add(std::make_unique<SItem>(type));
        }
        grid.Attach(&dialog);
        grid.SetRect(0, 0, kColumns * kCell, kRows * kCell);
        grid.m_flags = SCtrlFlags::kPlaced;
        grid.Setup({}, {}, kCell, kCell, kColumns, kRows, 0, 10, 1);
        grid.Fill(stock, 0, std::nullopt, wands);
        grid.Draw();
    }

    // A tap in the middle of the next column's top cell.
    void TapNextColumn() {
        column = (column + 1) % kColumns;
        grid.OnPen(column * kCell + kCell / 2, kCell / 2, 1, 0);
    }

    std::vector<uint16_t> pixels = std::vector<uint16_t>(size_t(kWidth) * kHeight);
    SGameData game;
    SDialog dialog;
    SItemList stock;
    TestWandPricing wands;
    SItemsCtrl grid;
    int column = 0;  // of the last tap
};

}  // namespace item_grid
