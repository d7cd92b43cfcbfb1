// The controls placed by layout 43, and each frame the 3-D view from the player's place with the
// rain over it; the hands' bob while the player walks.
#include "screens/play/view_and_panels.h"

#include <algorithm>

#include "data/maps/map.h"
#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/settings.h"
#include "engine/packages/resource_cache.h"
#include "game/game_data.h"
#include "game/saved_screens.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "render/render.h"
#include "screens/play/clock_weather.h"
#include "screens/play/grid_world.h"
#include "screens/play/player_place.h"
#include "screens/play/world_grid.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

// Layout rows of the controls.
constexpr uint32_t kViewRow = play_controls::kView;
constexpr uint32_t kPanelRow = play_controls::kPanel;
constexpr uint32_t kSecondPanelRow = play_controls::kSecondPanel;
constexpr uint32_t kHpRow = play_controls::kHpBar;
constexpr uint32_t kManaRow = play_controls::kManaBar;
constexpr uint32_t kCompassBorderRow = play_controls::kCompassBorder;
constexpr uint32_t kCompassRow = play_controls::kCompass;

// Paired by index with kActionCaptions: the attack row is captioned "Attack", the spell book row
// "Spells", and so on.
constexpr uint32_t kActionRows[4] = {SViewAndPanels::kAttack, SViewAndPanels::kSpellBook, SViewAndPanels::kPotions,
                                     SViewAndPanels::kRest};
constexpr const char* kActionCaptions[4] = {"Attack", "Spells", "Potions", "Rest"};
// Button i takes id kTurnLeft + i, so these captions follow the six consecutive ids from
// kTurnLeft. The same numbering is used in placeButtons, MoveButtonAt and PressMoveButton.
constexpr const char* kMoveCaptions[6] = {"<", "^", ">", "<<", "v", ">>"};

// A sub-cell of a whole cell is drawn just inside the cell it belongs to.
constexpr int32_t kLastSubCell = kPositionsPerCell - 1;

// The rain moves by the time gone, in 16.16 seconds.
constexpr int64_t kFixedSecond = 1 << 16;
constexpr uint32_t kRainStallMs = 200;  // a longer gap (a dialog, a pause) moves the rain as 50 ms
constexpr uint32_t kRainStallStep = 50;

// The colour of the side fill that frames a view smaller than its place.
constexpr uint32_t kSidePanelColour = 0x000000;

}  // namespace

// The thumbnail buffer is allocated once, zero-filled, at kSaveThumbWidth x kSaveThumbHeight
// pixels.
SViewAndPanels::SViewAndPanels(SDialog& screen, const SViewWorld& world, const SPlayerPlace& place,
                               SClockWeather& clockWeather, const SGridWorld& gridWorld)
    : m_screen(screen),
      m_world(world),
      m_place(place),
      m_clockWeather(clockWeather),
      m_gridWorld(gridWorld),
      m_thumbnail(size_t(kSaveThumbWidth) * kSaveThumbHeight, 0) {}

// renderView's clear before each new scene needs m_rect. Until this has copied a rectangle with a
// positive width and height, that clear is skipped.
void SViewAndPanels::TakeViewRectangle() {
    const SViewDescriptor& view = m_screen.m_game->PlayView();
    m_rect = {view.m_viewX, view.m_viewY, view.m_viewWidth, view.m_viewHeight};
}

// Every control is detached by ClearCtrls and attached again, so Build can run again. A control
// placed through PlaceCtrl is set up only when its layout row places it; the view's side fill and
// border are taken from the view row without that check.
void SViewAndPanels::Build() {
    SDialog& screen = m_screen;
    SGameData& game = *screen.m_game;
    screen.ClearCtrls();
    screen.NoBackground();
    screen.SetPos(0, 0);
    screen.m_layoutId = kLayout;
    // With no display the screen is 0 x 0.
    screen.m_w = screen.m_display ? screen.m_display->m_width : 0;
    screen.m_h = screen.m_display ? screen.m_display->m_height : 0;

    SCtrl* all[] = {&m_viewSideFill,   &m_viewSideBorder,   &m_panels[0].fill, &m_panels[0].border,
                    &m_panels[1].fill, &m_panels[1].border, &m_automapCtrl,    &m_portrait,
                    &m_hpBar,          &m_manaBar,          &m_compassBorder,  &m_compass};
    for (SCtrl* ctrl : all) ctrl->Attach(&screen);
    for (SButtonCtrl& button : m_actionButtons) button.Attach(&screen);
    for (SButtonCtrl& button : m_moveButtons) button.Attach(&screen);

    // The side panels frame a view smaller than its place; the frame draws them before the view.
    m_viewSideFill.SetFromTemplate(game.GetLayoutCtrl(kLayout, kViewRow));
    m_viewSideBorder.SetFromTemplate(game.GetLayoutCtrl(kLayout, kViewRow));
    m_viewSideFill.SetColor(kSidePanelColour);
    m_viewSideBorder.Setup(game.InterfaceSet<9>(SInterfaceRole::kSmallFrameSet), 0, 0, SBorderSides::kAll);

    const SFrameSet frames = game.InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
    const uint32_t panelRows[] = {kPanelRow, kSecondPanelRow};
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // Panel 0 takes the first panel row and panel 1 the second.
        if (screen.PlaceCtrl(m_panels[i].fill, panelRows[i])) {
            m_panels[i].fill.m_tileMode = SFillBmpCtrl::kTiled;
            m_panels[i].fill.SetTile(game.InterfacePicture(SInterfaceRole::kDialogBackground));
        }
        if (screen.PlaceCtrl(m_panels[i].border, panelRows[i]))
            m_panels[i].border.Setup(frames, 0, 0, SBorderSides::kAll);
    }
    if (screen.PlaceCtrl(m_automapCtrl, kAutomap)) {
        m_automapCtrl.Setup();
        m_automapCtrl.ComputeCenter();
    }
    if (screen.PlaceCtrl(m_portrait, kPortrait)) {
        m_portrait.SetFace(game.Player().Face().Text());
        // A player whose face the world does not know still shows a portrait to tap.
        if (m_portrait.m_portrait == nullptr)
            m_portrait.SetPicture(game.InterfacePicture(SInterfaceRole::kDefaultPicture));
    }
    if (screen.PlaceCtrl(m_hpBar, kHpRow)) m_hpBar.Setup(1);
    if (screen.PlaceCtrl(m_manaBar, kManaRow)) m_manaBar.Setup(0);
    // Runs after both bars are set up, so they open on the player's present health and mana.
    RefreshBars();
    placeButtons();
    // Filled, so that the compass, which blends its ends over what lies beneath, always finds the
    // same ground.
    if (screen.PlaceCtrl(m_compassBorder, kCompassBorderRow)) m_compassBorder.Setup(frames, 1, 0, SBorderSides::kAll);
    if (screen.PlaceCtrl(m_compass, kCompassRow)) {
        const auto set = game.InterfaceSet<4>(SInterfaceRole::kCompass);
        m_compass.Setup(set[0], set[1], set[2], set[3]);
    }
    layoutTargetPanels();
    screen.SetDirty();
}

void SViewAndPanels::placeButtons() {
    SGameData& game = *m_screen.m_game;
    const SBarSet up = game.InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp);
    const SBarSet down = game.InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown);
    const uint32_t ink = game.Interface().textColour, shade = game.Interface().shadeColour;
    // A button that its layout row does not place is left without a bar or caption.
    auto place = [&](SButtonCtrl& button, uint32_t row, const char* caption) {
        if (m_screen.PlaceCtrl(button, row)) button.SetupBar(down, up, caption, row, 1, ink, shade, kWhite, shade, 0);
    };
    for (size_t i = 0; i < 4; ++i) place(m_actionButtons[i], kActionRows[i], kActionCaptions[i]);
    for (uint32_t i = 0; i < 6; ++i) place(m_moveButtons[i], kTurnLeft + i, kMoveCaptions[i]);
}

void SViewAndPanels::RefreshBars() {
    const SPlayer& player = m_screen.m_game->Player();
    // Only negatives are clamped here, so a percent of -5 shows as 0 rather than wrapping to a
    // huge unsigned value. Unlike the setters below, this marks nothing dirty: Build's SetDirty
    // covers it.
    m_hpBar.SetPercent(uint32_t(std::max(0, player.GetHpPercent())));
    m_manaBar.SetPercent(uint32_t(std::max(0, player.GetManaPercent())));
}

void SViewAndPanels::SetHpPercent(int32_t percent) {
    // For example, 130 shows as 100 and -20 as 0. The bar is marked dirty, so it is drawn again on
    // its own.
    m_hpBar.SetPercent(uint32_t(std::clamp(percent, 0, 100)));
    m_hpBar.SetDirty();
}

void SViewAndPanels::SetManaPercent(int32_t percent) {
    m_manaBar.SetPercent(uint32_t(std::clamp(percent, 0, 100)));
    m_manaBar.SetDirty();
}

void SViewAndPanels::RedrawCompass() {
    m_compassBorder.SetDirty();
    m_compass.SetDirty();
}

// Gives 0 when no shown button holds the point. Where shown buttons overlap, the later one in the
// loop wins.
uint32_t SViewAndPanels::MoveButtonAt(int32_t x, int32_t y) const {
    uint32_t hit = 0;
    for (uint32_t i = 0; i < 6; ++i)
        if (m_moveButtons[i].IsShown() && m_moveButtons[i].Contains(x, y)) hit = kTurnLeft + i;
    return hit;
}

void SViewAndPanels::PressMoveButton(uint32_t id) {
    // Presses at most the one matching button and releases the other five; an id outside the six
    // releases them all.
    for (uint32_t i = 0; i < 6; ++i) m_moveButtons[i].SetPressed(kTurnLeft + i == id);
}

void SViewAndPanels::ReleaseMoveButtons() {
    // Only pressed buttons are released.
    for (SButtonCtrl& button : m_moveButtons)
        if (button.IsPressed()) button.Release();
}

bool SViewAndPanels::sidePanelsShown() const {
    SGameData& game = *m_screen.m_game;
    // Side panels show only on a large screen with a display. Orientation 0, 1 or 2 picks
    // viewSize, leftViewSize or rightViewSize, and a size of 0 hides the panels. Any other
    // orientation hides them too.
    if (!IsLargeScreen(game.ScreenMode()) || m_screen.m_display == nullptr) return false;
    const SSettings& settings = game.Settings();
    const uint32_t sizes[] = {settings.viewSize, settings.leftViewSize, settings.rightViewSize};
    const int orientation = m_screen.m_display->m_orientation;
    return orientation >= 0 && orientation <= 2 && sizes[orientation] != 0 && m_viewSideFill.IsActive();
}

bool SViewAndPanels::rainFalls() const {
    // Rain falls only while its intensity is non-zero and the current map is the surface.
    return m_clockWeather.RainIntensity() != 0 && m_gridWorld.CurrentMap() != nullptr &&
           m_gridWorld.CurrentMap()->IsSurface();
}

bool SViewAndPanels::Changes() const {
    // While rain falls this is always true, so every frame is drawn for as long as it rains.
    return m_screen.IsDirty() || m_viewStale != 0 || m_place.IsTurning() || m_place.IsMoving() || rainFalls();
}

void SViewAndPanels::Draw() {
    // The side panels are drawn before the view, which then lies over them.
    if (sidePanelsShown()) {
        m_viewSideFill.Draw();
        m_viewSideBorder.Draw();
    }
    renderView();
    if (m_screen.m_display != nullptr) {
        // Look target i goes to panel i: the first to the bottom-left panel, the second to the
        // bottom-right.
        const STargetPanel* panels[2] = {&m_targetPanels.left, &m_targetPanels.right};
        for (size_t i = 0; i < m_lookTargets.size(); ++i)
            if (m_lookTargets[i].shown) drawTargetPanel(*panels[i], m_lookTargets[i]);
    }
    drawFightNotice();
    // Every frame marks the six move buttons dirty, so they are drawn again after each view.
    for (SButtonCtrl& button : m_moveButtons) button.SetDirty();
}

void SViewAndPanels::renderView() {
    SGameData& game = *m_screen.m_game;
    // Only the rain draws the view again: the scene of the last frame stands.
    const bool sceneUnchanged = !m_screen.IsDirty() && m_viewStale == 0 && !m_place.IsTurning() && !m_place.IsMoving();
    m_viewStale = 0;
    SViewDescriptor& view = game.PlayView();
    // The fraction is capped at the cell's last sub-cell. Cell 3 with a fraction of
    // kPositionsPerCell gives 3 * kPositionsPerCell + kPositionsPerCell - 1, which stays inside
    // cell 3 instead of reaching cell 4's first sub-cell.
    view.m_positionX = m_place.X() * kPositionsPerCell + std::min(m_place.FractionX(), kLastSubCell);
    view.m_positionY = m_place.Y() * kPositionsPerCell + std::min(m_place.FractionY(), kLastSubCell);
    // The heading is in degrees and is scaled to the renderer's unit.
    view.m_heading = int32_t(m_place.Heading()) * SRender::kDegree;
    view.m_skyAngle = m_clockWeather.SkyAngle();
    // With no grid of its own, the view keeps whatever grid and tables it last had.
    if (const SWorldGrid* grid = m_gridWorld.OwnGrid()) {
        grid->AttachView(view);
        // The cache's tables grow as packages open, so they are taken afresh for every frame.
        const SResourceCache& cache = game.Tables().cache;
        view.m_pictures = {cache.Pictures().data(), uint32_t(cache.Pictures().size())};
        view.m_palettes = {cache.Palettes().data(), uint32_t(cache.Palettes().size())};
    }
    // With no renderer the position and heading are still recorded, but nothing is drawn, the rain
    // does not move and no thumbnail is made.
    if (game.Services().render == nullptr) return;
    // The view's polygons may leave a stray pixel uncovered at their seams; cleared to the fog's
    // colour it shows the same in every frame instead of keeping what was there before.
    if (m_screen.m_display != nullptr && m_rect.w > 0 && m_rect.h > 0 && !sceneUnchanged)
        m_screen.m_display->FillRect(m_rect.x, m_rect.y, m_rect.w, m_rect.h, view.m_fogColour);
    game.Services().render->RenderFrame(sceneUnchanged);
    // The rain steps only after the frame is rendered, and only while rainFalls holds.
    if (rainFalls()) advanceRain(platform::TickCount());
    // The thumbnail is taken only from a newly drawn scene, not from a frame that only moved the
    // rain.
    if (!sceneUnchanged) makeThumbnail();
}

void SViewAndPanels::makeThumbnail() {
    SRender* render = m_screen.m_game->Services().render.get();
    // No thumbnail is made without a renderer, or while the buffer's size is not kThumbWidth x
    // kThumbHeight.
    if (render == nullptr || m_thumbnail.size() != size_t(kThumbWidth) * kThumbHeight) return;
    render->MakeViewThumbnail(SThumbnail(m_thumbnail.data(), m_thumbnail.size()));
}

void SViewAndPanels::advanceRain(uint32_t now) {
    uint32_t elapsed = m_clockWeather.TakeRainElapsed(now);
    // A gap of 30 ms moves the rain by 30 * 65536 / 1000 = 1966 units. A 500 ms gap counts as 50
    // ms, which is 3276 units. Because elapsed is at most 200 here, the product stays small.
    if (elapsed > kRainStallMs) elapsed = kRainStallStep;
    SGameServices& services = m_screen.m_game->Services();
    services.render->UpdateRain(int32_t(elapsed * kFixedSecond / 1000), *services.random);
}

// The bob is timed by the play view's frames per second.
void SViewAndPanels::StartJolt() { m_jolt.Start(m_screen.m_game->PlayView().m_fps); }

void SViewAndPanels::JoltHands() {
    SGameData& game = *m_screen.m_game;
    // Only a step that reports true updates the projection and marks the view stale. That mark
    // makes Changes true and forces renderView to draw a new scene.
    if (!m_jolt.Step(game.PlayView().m_fps)) return;
    if (game.Services().render) game.Services().render->UpdateProjection();
    m_viewStale = 1;
}
