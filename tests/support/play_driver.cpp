/*
 * Runs the real game headlessly on the interface test rig. Start brings up the play screen, seeds
 * the generator and opens the one-room world. OpenWorld writes any world package built from the
 * room's types, opens it, rebuilds the tables and travels to the start position. Press, Hold and
 * Tap hand input to the game and tick it as the main class would. Frame advances the rig's clock,
 * lets a due held-action repeat take the frame, and otherwise ticks. The read methods look into
 * the play screen's dialog, events, message box and place.
 */
#include "support/play_driver.h"

#include <cstdio>
#include <sstream>

#include "app/feldmar2.h"
#include "data/map_objects/map_object_type_table.h"
#include "engine/files/file_layer.h"
#include "engine/packages/record_list.h"
#include "platform/clock.h"
#include "screens/play/state_game.h"
#include "support/text_ctrl_lines.h"
#include "support/world_package.h"
#include "tools/sampledata/render_art.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/dialog_text_ctrl.h"

// Seven rows of seven: a wall ring round the 5 x 5 floor, with S at column 3 of row 3, the cell
// kStartX and kStartY give.
const char* const PlayDriver::kRoom = R"(floor base_stone
cell # centre=base_brick
cell . floor=base_stone
cell S floor=base_stone centre=base_position centre-id=1 centre-extra=2
cells 0 0
#######
#.....#
#.....#
#..S..#
#.....#
#.....#
#######
end
object 1 base_start
)";

namespace {

// Until sky and fog are chosen on entry, the room is seen to 7 cells through fog from 3.
constexpr int32_t kCell = 336;
constexpr int32_t kFogCells = 3;
constexpr int32_t kFarCells = 7;
constexpr uint16_t kFogColour = 0x0841;

// The rose palette: as many colours as a block picture can name, each a pink of its own.
std::vector<uint8_t> RosePalette() {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < 1024; ++i) {
        // Red stays full and the low 11 bits vary as i * 37 modulo 2048; each colour goes low byte
        // first, 2048 bytes in all.
        const uint16_t colour = uint16_t(0xF800 | ((i * 37) & 0x07FF));
        bytes.push_back(uint8_t(colour));
        bytes.push_back(uint8_t(colour >> 8));
    }
    return bytes;
}

// The room's floor, walls and start position, with their pictures in the world package itself;
// the floor and the walls hold the rose palette, which the package carries too.
void addRoomTypes(TestWorldPackage& world) {
    struct RoomType {
        const char* name;
        int code;
        const char* picture;
        SRenderArt art;
    };
    const RoomType kTypes[] = {{"base_stone", 1, "bres_stone", SRenderArt::StoneFloor},
                               {"base_brick", 5, "bres_brick", SRenderArt::BrickWall},
                               {"base_banner", 9, "bres_banner", SRenderArt::UpperWall},
                               {"base_position", 39, nullptr, SRenderArt::StoneFloor}};
    SMapObjectTypeTable types;
    for (const RoomType& room : kTypes) {
        std::unique_ptr<SMapObjectType> type = types.CreateType(room.code);
        type->m_name.Set(room.name);
        // The position type, code 39, gets neither picture nor palette; the other three get a
        // picture drawn from their art and the rose palette.
        if (room.picture != nullptr) {
            type->m_pictureNames.Append(room.picture);
            world.pictures.push_back({room.picture, RenderArtPicture(room.art)});
        }
        if (room.code != 39) type->m_paletteNames.Append(PlayDriver::kRosePalette);
        types.Add(std::move(type));
    }
    world.palettes.push_back({PlayDriver::kRosePalette, RosePalette()});
    // All four types go in one record of the map object table, written in the package's version.
    world.tables[SModuleTable::MapObjectTypes] =
        WriteOneRecord([&](SArchive& archive) { types.Write(archive, world.version); });
}

}  // namespace

bool PlayDriver::Start(ScreenMode screenMode, std::string& error, uint32_t seed) {
    // The rig starts first, and the play screen must be the game's own SStateGame before anything
    // uses it.
    if (!m_rig.Start(screenMode, error, false)) return false;
    m_play = SStateGame::Of(Game());
    if (m_play == nullptr) {
        error = "the play screen is not the game's own";
        return false;
    }
    // Seeded before the world opens, so random draws from the opening onward follow the seed.
    Game().Services().random->Seed(seed);

    if (!OpenWorld(kWorldFile, {{kRoomMap, "The Room", kRoom}}, error)) return false;
    m_play->RedrawView();
    Frame();
    return true;
}

bool PlayDriver::OpenWorld(const char* fileName, const std::vector<TestMap>& maps, std::string& error) {
    TestWorldPackage world;
    addRoomTypes(world);
    world.mapPrefix = "base_s";
    world.maps = maps;
    // Written to the program folder, then opened through the game's packages; a failed open
    // reports the packages' own error.
    if (!world.Write(SFileFolder(), fileName, &error)) return false;
    if (!Game().Packages().Open(fileName)) {
        error = Game().Packages().Error().Message();
        return false;
    }
    // Built before the type loop below reads mapObjectTypes from them.
    Game().Tables().Build(nullptr);
    m_play->Travel().TravelToPosition(kStartPosition, 0);
    // No current map after the travel is taken to mean the start position is missing.
    if (m_play->GridWorld().CurrentMap() == nullptr) {
        error = "the room's start position is missing from the world package";
        return false;
    }
    // Tests look at the travels they cause themselves.
    m_play->Travel().ForgetPositionTravels();
    // Until the play screen loads the pictures of the types it shows, the room's are loaded here,
    // and until it chooses sky and fog, the room is seen through a fixed fog.
    const SMapObjectTypeTable& types = Game().Tables().mapObjectTypes;
    for (int i = 0; i < types.Count(); ++i) types.GetTypeAt(i)->LoadPictures();
    SViewDescriptor& view = Game().PlayView();
    // With cells of 336, fog begins at 3 × 336 = 1008 and the view ends at 7 × 336 = 2352.
    view.m_fogDistance = kFogCells * kCell;
    view.m_farDistance = kFarCells * kCell;
    view.m_fogColour = kFogColour;
    return true;
}

bool PlayDriver::OpenStoneSurface(std::string& error) {
    constexpr int kSide = 21;
    std::vector<TestMap> maps;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool middle = x == 1 && y == 1;
            std::string level = "surface\ncell . floor=base_stone\n";
            level += "cell S floor=base_stone centre=base_position centre-id=1\ncells 0 0\n";
            for (int row = 0; row < kSide; ++row)
                level += (middle && row == 3 ? "...S" + std::string(kSide - 4, '.') : std::string(kSide, '.')) + "\n";
            level += "end\n";
            if (middle) level += std::string("object 1 ") + kMiddlePosition + "\n";
            char name[16];
            // Two digits each for x then y, so the section at x 1, y 2 is base_s0102.
            std::snprintf(name, sizeof name, "base_s%02d%02d", x, y);
            maps.push_back({name, name, level});
        }
    if (!OpenWorld("BrimvaleSurface", maps, error)) return false;
    m_play->Travel().TravelToPosition(kMiddlePosition, 0);
    // Input waits for the first frame after a travel.
    Frame();
    return true;
}

void PlayDriver::tickIfIdle() {
    // The main class ticks at once after input, unless a dialog is open over the play screen.
    if (Game().CurrentScreen() == m_play && m_play->Child() == nullptr) Game().OnTimer();
    // Present runs whether or not the tick did, so the display shows what the input left.
    Game().Services().display->Present();
}

void PlayDriver::Press(uint32_t action) {
    m_rig.BeginScene();
    Game().OnKey(action);
    tickIfIdle();
}

void PlayDriver::Hold(uint32_t action) {
    m_held = action;
    // The repeat clock starts at the press, so the first repeat comes a full kRepeatMs later.
    m_lastRepeat = platform::TickCount();
    Press(action);
}

void PlayDriver::Release() { m_held = 0; }

void PlayDriver::Tap(int x, int y) {
    for (uint32_t down : {1u, 0u}) {
        m_rig.BeginScene();
        // The point is rounded down to even: a tap at (101, 57) arrives as (100, 56), first down
        // (1), then up (0).
        Game().OnStylus(x & ~1, y & ~1, down, 0);
        tickIfIdle();
    }
}

bool PlayDriver::repeatHeld(uint32_t now) {
    if (m_held == 0 || Game().CurrentScreen() != m_play || m_play->IsBusy()) return false;
    // Unsigned subtraction gives the elapsed time even across a wrapped tick count.
    if (now - m_lastRepeat < Feldmar2::kRepeatMs) return false;
    m_lastRepeat = now;
    Game().OnKey(m_held);
    tickIfIdle();
    return true;
}

uint32_t PlayDriver::Frame() {
    // The clock moves before the repeat check and the tick, so both see the frame's time.
    m_rig.AdvanceClock(m_rig.FrameInterval());
    Game().Services().display->BeginFrame();
    // A repeat already ticked and presented through tickIfIdle, so the frame ends there and
    // answers 0.
    if (repeatHeld(platform::TickCount())) return 0;
    const uint32_t answer = Game().OnTimer();
    Game().Services().display->Present();
    return answer;
}

void PlayDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool PlayDriver::RunUntilIdle(int limit) {
    // Busy is checked before each frame, so an idle screen runs none; with limit 0 the answer is
    // only whether it is idle now.
    for (int i = 0; i < limit && m_play->IsBusy(); ++i) Frame();
    return !m_play->IsBusy();
}

std::string PlayDriver::OpenDialogKind() const {
    const SDialog* child = m_play->Child();
    if (child == nullptr) return "";
    // Dialogs are matched by address against the play screen's own. Any other message box is
    // "message", and anything else is "other".
    const std::pair<const SDialog*, const char*> kinds[] = {{&m_play->Dialogs().Map(), "map"},
                                                            {&m_play->Dialogs().Spellbook(), "spellbook"},
                                                            {&m_play->Dialogs().Potions(), "potions"},
                                                            {&m_play->Dialogs().Rest(), "rest"},
                                                            {&m_play->Dialogs().ShipTravel(), "ship travel"},
                                                            {&m_play->Dialogs().MarkRecall(), "mark recall"}};
    for (const auto& [dialog, name] : kinds)
        if (child == dialog) return name;
    return dynamic_cast<const SDialogMessage*>(child) != nullptr ? "message" : "other";
}

std::vector<uint32_t> PlayDriver::QueuedEventTypes() const {
    std::vector<uint32_t> types;
    for (const auto& event : m_play->Events().All()) types.push_back(event->type);
    return types;
}

std::string PlayDriver::OpenMessageText() const {
    const auto* box = dynamic_cast<const SDialogMessage*>(m_play->Child());
    // Empty also when the child is no message box or has no text control.
    return box == nullptr || box->m_textCtrl == nullptr ? "" : TextCtrlLines(*box->m_textCtrl);
}

std::string PlayDriver::TraceLine() const {
    std::ostringstream line;
    // Sub-mode is cast so it prints as a number; a line reads like "3,3 0,0 h2 t480 m0 c0".
    line << m_play->Place().X() << "," << m_play->Place().Y() << " " << m_play->Place().FractionX() << ","
         << m_play->Place().FractionY() << " h" << m_play->Place().Heading() << " t" << m_play->ClockWeather().Minutes()
         << " m" << uint32_t(m_play->SubMode()) << " c" << m_play->Clocks().FiredLast();
    return line.str();
}
