#include "app/start_game.h"

#include <filesystem>

#include "engine/files/pdb.h"
#include "engine/files/unix_time.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "render/render.h"
#include "screens/menu/state_main.h"
#include "screens/screen_factory.h"
#include "ui/colour_word.h"
#include "ui/state.h"

namespace {

// The files the game writes into the program folder, each through a temporary ".new" file beside
// it: the saved games, and the packages the sample data writer puts there.
std::vector<std::string> gameFileNames() {
    std::vector<std::string> names{CompletePdbName(SModuleList::kInterfacePackage)};
    for (const char* package : SModuleList::kGamePackages) names.push_back(CompletePdbName(package));
    for (uint32_t slot = 0; slot <= SSaveNames::kLastSlot; ++slot)
        names.push_back(CompletePdbName(SaveFileName(slot).c_str()));
    return names;
}

// The interface package opened, but a record the start-up needs is missing or damaged.
bool refuseInterfacePackage(SReadError& fault) {
    fault.refusal = "The interface package is damaged";
    return false;
}

}  // namespace

bool StartGame(SGameData& game, ScreenMode screenMode, platform::Window* window, uint32_t screenWidth,
               uint32_t screenHeight, SReadError& fault) {
    SGameServices& services = game.Services();
    SWorldTables& tables = game.Tables();
    game.SetPlayScreenLinksOf(PlayScreenLinksOf);
    // The play screen must exist before the first frame, which hands it the back buffer; it is
    // set up last of all.
    std::unique_ptr<SState> playScreen = MakeScreen(kPlayScreen);
    SState* play = playScreen.get();
    game.SetScreen(kPlayScreen, std::move(playScreen));
    game.SaveNames().Attach(&game);

    services.fileFolder = std::make_unique<SFileFolder>();
    // A save or a settings write killed before its rename left its temporary file; this process
    // holds the single-instance lock, so no other is writing one now.
    platform::RemoveUnfinishedReplacements(services.fileFolder->ProgramFolder(), gameFileNames());
    const std::filesystem::path settings = platform::RegistryPath();
    platform::RemoveUnfinishedReplacements(settings.parent_path().string(), {settings.filename().string()});
    services.random = std::make_unique<SRandom>();
    services.random->Seed(GetUnixTime());

    // A program folder that is a file, or that could not be made, is the cause: the packages are
    // not at fault.
    if (const std::string folderFault = platform::ProgramFolderFault(); !folderFault.empty()) {
        std::string folder = services.fileFolder->ProgramFolder();
        folder.pop_back();  // the '/' that ends it would call a file a folder
        fault = {.refusal = "The data folder " + folder + " " + folderFault};
        return false;
    }
    services.dataPackage = std::make_unique<SPdb>();
    services.dataPackage->Attach(*services.fileFolder);
    if (!services.dataPackage->Open(SModuleList::kInterfacePackage)) {
        fault = services.dataPackage->Error();
        fault.refusal = "The game's interface package cannot be read";
        fault.advice = "It belongs in the folder " + services.fileFolder->ProgramFolder() + ".";
        return false;
    }

    game.SetScreenMode(screenMode);
    game.Settings().startMode = 0;
    game.LoadSettings();
    if (!game.LoadLayoutRecord(fault)) {
        fault.contents = "the layouts of screen mode " + std::to_string(ScreenModeNumber(screenMode));
        return refuseInterfacePackage(fault);
    }
    // Every start goes on to the main menu, which cannot be laid out without its layout.
    uint32_t menuWidth = 0, menuHeight = 0;
    if (!game.Interface().layout.FindSize(screenMode, SStateMain::kLayout, menuWidth, menuHeight)) {
        fault = {.refusal = "The interface package " + services.fileFolder->Resolve("BrimvaleData.pdb") +
                            " has no layout " + std::to_string(SStateMain::kLayout) +
                            " (the main menu) for screen mode " + std::to_string(ScreenModeNumber(screenMode)) +
                            " in its layout record " + std::to_string(game.LayoutRecordId())};
        return false;
    }

    services.display = std::make_unique<SDisplay>();
    // The stored start mode is the display orientation, on the devices that can be turned.
    services.display->SetOrientation(int(DisplayOrientationFor(game.Settings(), screenMode)));
    services.display->Init(window, int(screenWidth), int(screenHeight), screenMode);
    services.render = std::make_unique<SRender>();
    services.render->SetView(&game.PlayView());
    services.render->SetSurface(&services.display->Target());
    // A back buffer that moves takes the 3-D view's addresses with it.
    services.display->SetSurfaceMoved([&services] { services.render->UpdateProjection(); });
    services.display->SetRotatedDraw([&services](const SDecodedPicture& picture, int x, int y, int32_t angle) {
        services.render->DrawRotated(x, y, picture, angle);
    });
    game.SetDisplayMode(true);

    services.sound = std::make_unique<SSound>();
    services.sound->Open(game.Settings());

    services.text = std::make_unique<SText>();
    if (!services.text->Init(services.display.get(), screenMode, services.dataPackage.get(), fault))
        return refuseInterfacePackage(fault);

    if (services.display->BeginFrame()) {
        services.display->Clear();
        services.text->SelectFont(1, kWhite, 0);
        services.text->DrawText(30, 40, 300, 120, "Starting\rBrim Vale...", 0);
        services.display->Present();
    }

    if (!game.LoadInterfaceRecords(fault)) return refuseInterfacePackage(fault);

    tables.cards.Init(screenMode);
    tables.soundTable.Attach(services.sound.get());
    services.sound->Attach(&tables.soundTable);
    services.music.Attach(services.sound.get(), &tables.soundTable);
    game.InitTables();
    game.ModuleContext().folder = services.fileFolder.get();
    game.ModuleContext().random = services.random.get();
    tables.mapItems = std::make_unique<SMapItems>(tables.items, *services.random);
    tables.mapObjectTypes.SetItems(tables.mapItems.get());

    services.script = std::make_unique<SScript>();
    services.scriptContext = std::make_unique<SScriptContext>();
    // "Script error!" reaches the play screen's message queue through the context.
    services.script->Init(services.scriptContext.get());
    services.scriptContext->Init({&game.Player(), &tables.npcTypes, &tables.monsters, &tables.mapObjectTypes,
                                  &tables.globals, &tables.scriptTable, &tables.spells, &tables.items, &tables.diseases,
                                  services.random.get(), &tables.soundTable, &game.Packages()},
                                 *services.script);
    game.LinkPlayScreen();
    tables.scriptTable.Attach(services.script.get());

    for (ScreenId id : kScreensAfterPlay) {
        std::unique_ptr<SState> screen = MakeScreen(id);
        SState* made = screen.get();
        game.SetScreen(id, std::move(screen));
        made->Init(&game);
    }
    play->Init(&game);
    game.Player().Attach({&tables.attributes, &tables.skills, &tables.races, &game.Packages(), services.random.get(),
                          &tables.items, &tables.spells, &tables.questTable, &tables.abilities, &tables.diseases},
                         services.scriptContext.get(), PlayScreenLinksOf(*play).playerOutputs);
    game.Player().SetHeaderKind();

    game.SetFrameCounter(0);
    game.MakeCurrentWithoutEntering(nullptr);
    // The menu plays its music from the music package when it reads; without it the menu is
    // silent, and a new game names the damage.
    game.Packages().Open(SModuleList::kMusicPackage);
    game.SwitchState(kSplashScreen);
    services.render->UpdateProjection();
    return true;
}
