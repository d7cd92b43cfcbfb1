#pragma once
// The play screen as the game's lower layers see it: one adapter per interface they call, each
// handing on to the rooms. The map objects, the monster rules, the player's rules, the player's
// script commands, the scripts and the dialogs over the view never reach the screen itself.
#include "screens/play/play_dialog_view.h"
#include "screens/play/play_monster_screen.h"
#include "screens/play/play_object_screen.h"
#include "screens/play/play_player_screen.h"
#include "screens/play/play_script_screen.h"
#include "screens/play/play_world_commands.h"

struct SPlayScreenAdapters {
    explicit SPlayScreenAdapters(SStateGame& screen)
        : objects(screen),
          monsterRules(screen),
          playerOutputs(screen),
          worldCommands(screen),
          scripts(screen),
          dialogView(screen) {}

    SPlayObjectScreen objects;
    SPlayMonsterScreen monsterRules;
    SPlayPlayerScreen playerOutputs;
    SPlayWorldCommands worldCommands;
    SPlayScriptScreen scripts;
    SPlayDialogView dialogView;
};
