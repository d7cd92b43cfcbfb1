#include "app/brimvale_main.h"

#include <cstdio>

#include "app/feldmar2.h"
#include "app/help_keys.h"
#include "game/command_line.h"
#include "platform/device.h"
#include "screens/menu/state_main.h"

namespace {

// The screens of the devices the game was made for, the only ones it lays out.
constexpr const char* kDeviceScreens =
    "240x320, 320x240, 480x640 (the default), 640x480,\n"
    "                240x240, 480x480, 800x480, 800x600 or 640x240";

constexpr const char* kUsage = "usage: brimvale [--screen WIDTHxHEIGHT] [--help] [--version]\n";

void printHelp() {
    std::printf(
        "%s\n"
        "Brim Vale, a first-person role-playing game for handheld computers.\n\n"
        "  --screen WxH  the device's screen: %s;\n"
        "                640x480 and 320x240 are the tall handhelds held turned, and show\n"
        "                sideways as they do: for an upright landscape layout choose 800x600,\n"
        "                800x480 or 640x240\n"
        "  --help, -h    this text\n"
        "  --version     the game's version\n\n"
        "Data packages and saved games are kept in $BRIMVALE_HOME, else in\n"
        "$XDG_DATA_HOME/brimvale (~/.local/share/brimvale).\n\n%s",
        kUsage, kDeviceScreens, HelpKeysText().c_str());
}

}  // namespace

int BrimvaleMain(int argc, const char* const* argv) {
    SCommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "brimvale: %s\n%s", commandLine.error.c_str(), kUsage);
        return 2;
    }
    if (commandLine.request == SCommandLine::Request::kHelp) {
        printHelp();
        return 0;
    }
    if (commandLine.request == SCommandLine::Request::kVersion) {
        std::printf("Brim Vale %s\n", SStateMain::kVersion);
        return 0;
    }
    // Any other size would open a window only to be refused in it.
    if (!ChooseScreenMode(uint32_t(commandLine.screenWidth), uint32_t(commandLine.screenHeight), 0).supported) {
        std::fprintf(stderr, "brimvale: --screen %dx%d is no device's screen; the screens are %s\n%s",
                     commandLine.screenWidth, commandLine.screenHeight, kDeviceScreens, kUsage);
        return 2;
    }
    platform::SetDeviceScreen(commandLine.screenWidth, commandLine.screenHeight,
                              PanelOrientation(uint32_t(commandLine.screenWidth), uint32_t(commandLine.screenHeight)));

    Feldmar2 game;
    // Without a window of its own (none could be opened, or the game runs already) the run failed.
    // When initialisation fails, the reason has been shown.
    const int status = game.Run() ? 0 : 1;
    HAL::ClearCurrentGame();
    // A second start has done its work once the running game's window comes forward.
    if (game.FoundRunningGame()) {
        std::printf("Brim Vale is already running.\n");
        return 0;
    }
    return status;
}
