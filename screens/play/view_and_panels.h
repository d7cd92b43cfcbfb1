#pragma once
// SViewAndPanels: what the play screen shows around and over its 3-D view. It owns the controls
// of layout 43 (the side panels beside a smaller view, the two framed panels, the automap, the
// portrait, the hp and mana bars, the action and movement buttons, the compass), the view's
// rectangle and the thumbnail of it a saved game keeps, the two target panels that name what the
// player faces, the fight's words at the top of the view and the bob of the hands. The play
// screen decides when to draw and tells what happened; this places, looks and draws.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/play_screen_controls.h"
#include "screens/play/fight_notice.h"
#include "screens/play/hands_jolt.h"
#include "screens/play/target_panels.h"
#include "screens/play/view_world.h"
#include "ui/widgets/border_ctrl.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/compass_ctrl.h"
#include "ui/widgets/face_ctrl.h"
#include "ui/widgets/fill_bmp_ctrl.h"
#include "ui/widgets/fill_color_ctrl.h"
#include "ui/widgets/game_map_ctrl.h"
#include "ui/widgets/hpsp_ctrl.h"

class SClockWeather;
class SDialog;
class SGridWorld;
class SPlayerPlace;
struct SPictureEntry;
struct SPlacedObject;

class SViewAndPanels {
public:
    static constexpr uint32_t kLayout = play_controls::kLayout;
    // The font of the panels' words (the look target, the overlays).
    static constexpr int kPanelFont = 1;
    // The controls' layout rows that send a command, and the commands they send.
    enum Command : uint32_t {
        kPortrait = play_controls::kPortrait,
        kAutomap = play_controls::kAutomap,
        kTurnLeft = play_controls::kTurnLeft,
        kForward = play_controls::kForward,
        kTurnRight = play_controls::kTurnRight,
        kStrafeLeft = play_controls::kStrafeLeft,
        kBack = play_controls::kBack,
        kStrafeRight = play_controls::kStrafeRight,
        kAttack = play_controls::kAttack,
        kSpellBook = play_controls::kSpellBook,
        kPotions = play_controls::kPotions,
        kRest = play_controls::kRest,
    };
    // The 3-D view's place on the screen.
    struct SRect {
        int32_t x = 0, y = 0, w = 0, h = 0;
        bool Contains(int32_t px, int32_t py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    };

    // The controls are the screen's; the world, the player's place, the clock and weather and the
    // grid are read as each frame finds them.
    SViewAndPanels(SDialog& screen, const SViewWorld& world, const SPlayerPlace& place, SClockWeather& clockWeather,
                   const SGridWorld& gridWorld);

    // The view's rectangle, as the game's viewport last computed it.
    void TakeViewRectangle();
    const SRect& Rect() const { return m_rect; }
    // Removes every control of the screen and places each one by its row of layout 43 that the
    // screen mode has.
    void Build();
    // The view's flash pictures over struck and poisoned creatures, and the target panel's mark
    // beside a hostile target, from the open packages.
    void LoadMarks();

    SGameMapCtrl& AutomapCtrl() { return m_automapCtrl; }
    SFaceCtrl& Portrait() { return m_portrait; }
    SHPSPCtrl& HpBar() { return m_hpBar; }
    SHPSPCtrl& ManaBar() { return m_manaBar; }
    SButtonCtrl& ActionButton(int i) { return m_actionButtons[i]; }  // attack, spell book, potions, rest
    SBorderCtrl& CompassBorder() { return m_compassBorder; }
    SCompassCtrl& Compass() { return m_compass; }
    // Turn left, forward, turn right, strafe left, back, strafe right.
    SButtonCtrl& MoveButton(int i) { return m_moveButtons[i]; }
    // The bars as the player's hp and mana stand; or set outright, held to 0..100 and drawn again.
    void RefreshBars();
    void SetHpPercent(int32_t percent);
    void SetManaPercent(int32_t percent);
    // A new heading: the compass blends its ends over what lies beneath, so its frame is drawn
    // again under it.
    void RedrawCompass();
    // The movement button shown under the point; 0 for none.
    uint32_t MoveButtonAt(int32_t x, int32_t y) const;
    // The button of the command pressed, every other one let go.
    void PressMoveButton(uint32_t id);
    void ReleaseMoveButtons();

    // Something the view shows changed: the next frame draws it again.
    void MarkStale() { m_viewStale = 1; }
    // Whether the next Draw draws the view: the screen is dirty, the view is stale, the player
    // turns or moves, or rain falls on the surface.
    bool Changes() const;
    // The side panels, the 3-D view with the rain, the target panels and the fight's words; the
    // movement buttons, which may lie over the view's edge, are drawn again after it.
    void Draw();
    // The view's 80 x 50 thumbnail for the saved game: every drawn view makes it anew.
    const std::vector<uint16_t>& Thumbnail() const { return m_thumbnail; }

    // What the player faces, into the two target panels.
    void UpdateLookTarget();
    const std::array<SLookTarget, 2>& LookTargets() const { return m_lookTargets; }
    const STargetPanels& TargetPanels() const { return m_targetPanels; }
    // The label's text wrapped at its panel's text width, cut after the second line.
    void SetLabelText(SLookTarget& label, const char* text) const;
    // Which creature of the cell ahead the player picks out, 0 or 1.
    uint32_t TargetSlot() const { return m_targetSlot; }
    void PickTargetSlot(uint32_t slot) { m_targetSlot = slot; }
    // The pick settled for the cell: back on the first creature when it has no second one.
    uint32_t SettleTargetSlot(const SMapCell& cell);
    // The panels name nothing and the first creature is picked: the old world's creatures are gone.
    void ForgetTargets();

    // The fight's words shown from now on, in place of what stood (or below it), drawn with the
    // view of the blow's frame.
    void ShowFightWords(const std::string& text, bool addLine);
    // Words of no result, joined below those still shown (SFightNotice::AddAside).
    void ShowFightAside(const std::string& text);
    // Words that ran out by `now` leave the view.
    void ExpireFightWords(uint32_t now);
    const SFightNotice& FightNotice() const { return m_fightNotice; }

    // A walking step bobs the hands: StartJolt at the step's start, JoltHands on each walking tick.
    void StartJolt();
    void JoltHands();

private:
    // A panel's background and its frame.
    struct SFramedPanel {
        SFillBmpCtrl fill;
        SBorderCtrl border;
    };

    void layoutTargetPanels();
    // Null when the packages hold no such picture or it cannot be loaded.
    const SPictureEntry* selectionMark() const;
    void placeButtons();
    bool sidePanelsShown() const;
    bool rainFalls() const;
    void renderView();
    void makeThumbnail();
    void advanceRain(uint32_t now);
    void drawTargetPanel(const STargetPanel& panel, const SLookTarget& target);
    void drawFightNotice();
    void showCreature(SLookTarget& label, const SCreature& creature) const;
    // A look along `side` ends at the grid cell: a wall (whose character names itself in the first
    // panel) or a closed door.
    bool lookStopsAt(int x, int y, uint32_t side);

    SDialog& m_screen;
    const SViewWorld& m_world;
    const SPlayerPlace& m_place;
    SClockWeather& m_clockWeather;
    const SGridWorld& m_gridWorld;
    // The controls that only frame the view and the panels.
    SFillColorCtrl m_viewSideFill;
    SBorderCtrl m_viewSideBorder;
    std::array<SFramedPanel, 2> m_panels;
    SGameMapCtrl m_automapCtrl;
    SFaceCtrl m_portrait;
    SHPSPCtrl m_hpBar;
    SHPSPCtrl m_manaBar;
    SButtonCtrl m_actionButtons[4];
    SBorderCtrl m_compassBorder;
    SCompassCtrl m_compass;
    SButtonCtrl m_moveButtons[6];
    SRect m_rect;
    std::vector<uint16_t> m_thumbnail;
    uint32_t m_viewStale = 0;  // the view has changed since it was last drawn
    STargetPanels m_targetPanels;
    std::array<SLookTarget, 2> m_lookTargets;
    uint32_t m_targetSlot = 0;
    SHandsJolt m_jolt;
    SFightNotice m_fightNotice;
};
