/*
 * Shows the game map with two faces that share one place on screen: the area map and the world map
 * grid. Buttons and keys switch between them, and both paths go through showFace. On the world
 * face, a press selects the map cell under it, and selectPressedMap names that map. The title, day
 * and time come from the play screen view, which may be absent, in which case they fall back to
 * empty text or day 1.
 */
#include "ui/dialogs/dialog_game_map.h"

#include "data/maps/map.h"
#include "data/package/module.h"
#include "engine/audio/sound_names.h"
#include "engine/base/minutes_per_day.h"
#include "engine/base/string.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/play_screen_view.h"
#include "ui/colour_word.h"

namespace {

constexpr uint32_t kGameMapTextColour = kBrownInk;

}  // namespace

void SDialogGameMap::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_background, &m_title, &m_selection, &m_day, &m_time, &m_areaMap,
                                                     &m_worldMap, &m_worldButton, &m_areaButton, &m_closeButton})
        ctrl->Attach(this);
}

// May be null. Every caller checks before use.
const SPlayScreenView* SDialogGameMap::playScreen() const { return m_game->PlayScreenView(); }

void SDialogGameMap::Open() {
    ClearCtrls();
    SetLayout(kLayout);
    // The background control covers the dialog.
    NoBackground();
    const uint32_t blend = m_game->Interface().textColour;

    PlaceCtrl(m_background, kBackground);
    m_background.m_tileMode = SFillBmpCtrl::kTiled;
    m_background.SetTile(m_game->InterfacePicture(SInterfaceRole::kMapBackground));
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("", STextAlign::kCentred, 2, kGameMapTextColour, blend);
    PlaceCtrl(m_selection, kSelection);
    m_selection.SetTextEx("", STextAlign::kLeft, 1, kGameMapTextColour, blend);
    // Both maps are placed on the same area. Only one of them is shown at a time.
    PlaceCtrl(m_areaMap, kMaps);
    m_areaMap.Setup();
    m_areaMap.ComputeCenter();
    m_areaMap.SetDragMode();
    PlaceCtrl(m_worldMap, kMaps);
    m_worldMap.Setup();
    m_worldMap.Hide();
    PlaceCtrl(m_day, kDay);
    m_day.SetTextEx("", STextAlign::kCentred, 1, kGameMapTextColour, blend);
    PlaceCtrl(m_time, kTime);
    m_time.SetTextEx("", STextAlign::kCentred, 1, kGameMapTextColour, blend);
    // The buttons and commands are paired by index, so the two arrays must stay in the same order.
    const std::pair<SButtonCtrl*, SInterfaceRole> buttons[] = {{&m_worldButton, SInterfaceRole::kWorldMapButton},
                                                               {&m_areaButton, SInterfaceRole::kAreaMapButton},
                                                               {&m_closeButton, SInterfaceRole::kMapCloseButton}};
    const uint32_t commands[] = {kShowWorld, kShowArea, kClose};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        PlaceCtrl(*buttons[i].first, commands[i]);
        buttons[i].first->SetupPicture(m_game->InterfaceSet<3>(buttons[i].second), commands[i], 0);
    }
    // The dialog always opens on the area face, with only the world button shown.
    m_areaButton.Hide();
    m_areaMap.SetVisible(true);
    m_worldButton.SetVisible(true);

    m_title.SetText(currentMapTitle());
    const SPlayScreenView* play = playScreen();
    const uint32_t minutes = play ? play->GameMinutes() : 0;
    SString text;
    // Days count from 1: minute 0 is day 1, and a full day of minutes in is day 2.
    text.Format("Day %u", unsigned(minutes / kMinutesPerDay + 1));
    m_day.SetText(text.Text());
    text.Assign("");
    if (play) play->FormatTime(text);
    m_time.SetText(text.Text());
    ResetPenGate();
}

uint32_t SDialogGameMap::OnKey(uint32_t key) {
    // The use, refuse and map keys all close the map, just as the close button does.
    if (key == kActionUse || key == kActionRefuse || key == kActionMap) return OnCommand(kClose);
    // The keys turn the map between its faces as the buttons do: the world face holds the key to
    // the letters on the maps, which a player at the keys never reached.
    if (key == kActionTurnLeft || key == kActionTurnRight || key == kActionNextFocus || key == kActionPreviousFocus)
        return OnCommand(m_worldMap.IsShown() ? kShowArea : kShowWorld);
    return SDialog::OnKey(key);
}

uint32_t SDialogGameMap::OnCommand(uint32_t id) {
    switch (id) {
        // A press on the world map arrives as this command. The press position is read from the
        // control's last press fields.
        case kWorldTap: selectPressedMap(); return 0;
        case kClose: m_game->PlaySound(kConfirmSound, 10); return m_parent ? m_parent->OnCommand(kClose) : 0;
        case kShowWorld: showFace(true); return 0;
        case kShowArea: showFace(false); return 0;
        default: return 0;
    }
}

void SDialogGameMap::selectPressedMap() {
    const SModule* world = m_game->Packages().Current();
    // The press position relative to the map picture's origin, taking the control's scroll into
    // account.
    const int dx = m_worldMap.m_lastX - m_worldMap.m_x - m_worldMap.m_scrollX;
    const int dy = m_worldMap.m_lastY - m_worldMap.m_y - m_worldMap.m_scrollY;
    const int cx = dx / SGameWorldMapCtrl::kMapPixels, cy = dy / SGameWorldMapCtrl::kMapPixels;
    // Negative offsets are rejected before the division is trusted. Integer division rounds toward
    // zero, so an offset just left of the grid would otherwise land in column 0.
    const bool onGrid = world && dx >= 0 && dy >= 0 && cx < world->WidthInMaps() && cy < world->HeightInMaps();
    // The picture's first map is map (1, 1). A grid cell the package has no map for is no map to
    // name: it clears the selection as a press beside the grid does.
    const SMap* map = onGrid ? world->FindMapAt(cx + 1, cy + 1) : nullptr;
    if (map) {
        m_worldMap.SetMarker(cx, cy);
        SString text;
        text.Format("Selected: %s", map->Title().Text());
        m_selection.SetText(text.Text());
    } else {
        clearSelection();
    }
    SetDirty();
}

void SDialogGameMap::clearSelection() {
    m_selection.SetText("");
    m_worldMap.SetMarker(-1, -1);
}

// On the world face the selection and marker are cleared and the package name is the title. On the
// area face only the selection text is cleared.
void SDialogGameMap::showFace(bool world) {
    m_game->PlaySound(kClickSound, 10);
    // The marker stays on the area face, where nothing shows it, until the world face clears it.
    if (world) {
        clearSelection();
        m_worldMap.SetVisible(true);
        m_areaMap.Hide();
        m_areaButton.SetVisible(true);
        m_worldButton.Hide();
        const SModule* module = m_game->Packages().Current();
        m_title.SetText(module ? module->Header().name.Text() : "");
    } else {
        m_selection.SetText("");
        m_worldMap.Hide();
        m_areaMap.SetVisible(true);
        m_areaButton.Hide();
        m_worldButton.SetVisible(true);
        m_title.SetText(currentMapTitle());
    }
    SetDirty();
}

// Empty text when there is no play screen or no current map.
const char* SDialogGameMap::currentMapTitle() const {
    const SPlayScreenView* play = playScreen();
    return play && play->CurrentMap() ? play->CurrentMap()->Title().Text() : "";
}
