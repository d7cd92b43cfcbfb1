#pragma once
// A game object made ready to open packages, start new games and save and load them, without a
// window, a display or screens: what Init sets up for the world, over a program folder of the
// caller's.
#include <memory>
#include <string>

#include "game/game_data.h"
#include "game/world_tables.h"

inline void PrepareGameWithoutWindow(SGameData& game, const std::string& folder, uint32_t seed) {
    game.InitTables();
    game.Services().fileFolder = std::make_unique<SFileFolder>(folder);
    game.ModuleContext().folder = game.Services().fileFolder.get();
    game.Services().random = std::make_unique<SRandom>();
    game.Services().random->Seed(seed);
    game.ModuleContext().random = game.Services().random.get();
    game.Tables().mapItems = std::make_unique<SMapItems>(game.Tables().items, *game.Services().random);
    game.Tables().mapObjectTypes.SetItems(game.Tables().mapItems.get());
    game.Player().Attach({&game.Tables().attributes, &game.Tables().skills, &game.Tables().races, &game.Packages(),
                          game.Services().random.get(), &game.Tables().items, &game.Tables().spells,
                          &game.Tables().questTable, &game.Tables().abilities, &game.Tables().diseases},
                         nullptr, nullptr);
    game.SaveNames().Attach(&game);
}
