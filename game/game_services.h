#pragma once
// SGameServices: the engine services the game object makes at start-up and keeps for the whole
// run. A game object that was never started (as in the tests, which set up only what they need)
// has none of them, so whoever uses one that may be missing asks first.
#include <memory>

#include "engine/audio/sound.h"
#include "engine/base/random.h"
#include "engine/draw/display.h"
#include "engine/draw/text.h"
#include "engine/files/file_layer.h"
#include "engine/files/pdb.h"
#include "game/game_music.h"
#include "script/script.h"

class SRender;
class SScriptContext;

struct SGameServices {
    std::unique_ptr<SRandom> random;
    std::unique_ptr<SDisplay> display;
    // The 3-D view's render context, made with the display; it reads the play view and draws into
    // the display's target.
    std::unique_ptr<SRender> render;
    std::unique_ptr<SText> text;
    std::unique_ptr<SScript> script;
    // The one context every script runs against; it hands the interpreter's command calls on.
    std::unique_ptr<SScriptContext> scriptContext;
    std::unique_ptr<SPdb> dataPackage;  // "BrimvaleData"
    std::unique_ptr<SSound> sound;
    std::unique_ptr<SFileFolder> fileFolder;
    // The piece of music that plays, from the sound table's songs.
    SGameMusic music;
};
