// Start-up: the game object goes from freshly built to running, the splash screen current.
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
#include "screens/play/state_game.h"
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

// The game object is made and destroyed here, where the class of the screens it holds is whole.
SGameData::SGameData() : m_tables(std::make_unique<SWorldTables>()) { m_tables->ReceivePackages(m_moduleContext); }

SGameData::~SGameData() = default;

bool SGameData::Init(::ScreenMode screenMode, platform::Window* window, uint32_t screenWidth, uint32_t screenHeight,
                     SReadError& fault) {
    // The play screen must exist before the first frame, which hands it the back buffer; it is
    // set up last of all.
    SetScreen(kPlayScreen, MakeScreen(kPlayScreen));
    m_saveNames.Attach(this);

    m_services.fileFolder = std::make_unique<SFileFolder>();
    // A save or a settings write killed before its rename left its temporary file; this process
    // holds the single-instance lock, so no other is writing one now.
    platform::RemoveUnfinishedReplacements(m_services.fileFolder->ProgramFolder(), gameFileNames());
    const std::filesystem::path settings = platform::RegistryPath();
    platform::RemoveUnfinishedReplacements(settings.parent_path().string(), {settings.filename().string()});
    m_services.random = std::make_unique<SRandom>();
    m_services.random->Seed(GetUnixTime());

    // A program folder that is a file, or that could not be made, is the cause: the packages are
    // not at fault.
    if (const std::string folderFault = platform::ProgramFolderFault(); !folderFault.empty()) {
        std::string folder = m_services.fileFolder->ProgramFolder();
        folder.pop_back();  // the '/' that ends it would call a file a folder
        fault = {.refusal = "The data folder " + folder + " " + folderFault};
        return false;
    }
    m_services.dataPackage = std::make_unique<SPdb>();
    m_services.dataPackage->Attach(*m_services.fileFolder);
    if (!m_services.dataPackage->Open(SModuleList::kInterfacePackage)) {
        fault = m_services.dataPackage->Error();
        fault.refusal = "The game's interface package cannot be read";
        fault.advice = "It belongs in the folder " + m_services.fileFolder->ProgramFolder() + ".";
        return false;
    }

    m_screenMode = screenMode;
    m_settings.startMode = 0;
    LoadSettings();
    if (!LoadLayoutRecord(fault)) {
        fault.contents = "the layouts of screen mode " + std::to_string(ScreenModeNumber(screenMode));
        return refuseInterfacePackage(fault);
    }
    // Every start goes on to the main menu, which cannot be laid out without its layout.
    uint32_t menuWidth = 0, menuHeight = 0;
    if (!m_interface.layout.FindSize(screenMode, SStateMain::kLayout, menuWidth, menuHeight)) {
        fault = {.refusal = "The interface package " + m_services.fileFolder->Resolve("BrimvaleData.pdb") +
                            " has no layout " + std::to_string(SStateMain::kLayout) +
                            " (the main menu) for screen mode " + std::to_string(ScreenModeNumber(screenMode)) +
                            " in its layout record " + std::to_string(LayoutRecordId())};
        return false;
    }

    m_services.display = std::make_unique<SDisplay>();
    // The stored start mode is the display orientation, on the devices that can be turned.
    m_services.display->SetOrientation(int(DisplayOrientationFor(m_settings, m_screenMode)));
    m_services.display->Init(window, int(screenWidth), int(screenHeight), m_screenMode);
    m_services.render = std::make_unique<SRender>();
    m_services.render->SetView(&m_playView);
    m_services.render->SetSurface(&m_services.display->Target());
    // A back buffer that moves takes the 3-D view's addresses with it.
    m_services.display->SetSurfaceMoved([this] { m_services.render->UpdateProjection(); });
    m_services.display->SetRotatedDraw([this](const SDecodedPicture& picture, int x, int y, int32_t angle) {
        m_services.render->DrawRotated(x, y, picture, angle);
    });
    SetDisplayMode(true);

    m_services.sound = std::make_unique<SSound>();
    m_services.sound->Open(m_settings);

    m_services.text = std::make_unique<SText>();
    if (!m_services.text->Init(m_services.display.get(), m_screenMode, m_services.dataPackage.get(), fault))
        return refuseInterfacePackage(fault);

    if (m_services.display->BeginFrame()) {
        m_services.display->Clear();
        m_services.text->SelectFont(1, kWhite, 0);
        m_services.text->DrawText(30, 40, 300, 120, "Starting\rBrim Vale...", 0);
        m_services.display->Present();
    }

    if (!LoadInterfaceRecords(fault)) return refuseInterfacePackage(fault);

    m_tables->cards.Init(m_screenMode);
    m_tables->soundTable.Attach(m_services.sound.get());
    m_services.sound->Attach(&m_tables->soundTable);
    m_services.music.Attach(m_services.sound.get(), &m_tables->soundTable);
    InitTables();
    m_moduleContext.folder = m_services.fileFolder.get();
    m_moduleContext.random = m_services.random.get();
    m_tables->mapItems = std::make_unique<SMapItems>(m_tables->items, *m_services.random);
    m_tables->mapObjectTypes.SetItems(m_tables->mapItems.get());

    m_services.script = std::make_unique<SScript>();
    m_services.scriptContext = std::make_unique<SScriptContext>();
    // "Script error!" reaches the play screen's message queue through the context.
    m_services.script->Init(m_services.scriptContext.get());
    m_services.scriptContext->Init({&m_player, &m_tables->npcTypes, &m_tables->monsters, &m_tables->mapObjectTypes,
                                    &m_tables->globals, &m_tables->scriptTable, &m_tables->spells, &m_tables->items,
                                    &m_tables->diseases, m_services.random.get(), &m_tables->soundTable, &m_packages},
                                   *m_services.script);
    bindPlayScreen();
    m_tables->scriptTable.Attach(m_services.script.get());

    for (ScreenId id : kScreensAfterPlay) {
        SetScreen(id, MakeScreen(id));
        Screen(id)->Init(this);
    }
    Screen(kPlayScreen)->Init(this);
    SStateGame* play = SStateGame::Of(*this);
    m_player.Attach({&m_tables->attributes, &m_tables->skills, &m_tables->races, &m_packages, m_services.random.get(),
                     &m_tables->items, &m_tables->spells, &m_tables->questTable, &m_tables->abilities,
                     &m_tables->diseases},
                    m_services.scriptContext.get(), play != nullptr ? &play->PlayerOutputs() : nullptr);
    m_player.SetHeaderKind();

    m_frameCounter = 0;
    m_currentScreen = nullptr;
    // The menu plays its music from the music package when it reads; without it the menu is
    // silent, and a new game names the damage.
    m_packages.Open(SModuleList::kMusicPackage);
    SwitchState(kSplashScreen);
    m_services.render->UpdateProjection();
    return true;
}
