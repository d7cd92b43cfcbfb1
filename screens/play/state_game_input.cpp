// The play screen's input: keys and taps in free play, and the one way in for what its dialogs
// answer, OnCommand: the closing commands of the embedded dialogs first, then the answers of the
// message box and the other question dialogs by sub-mode.
#include "data/maps/map_cell.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/small_services.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "render/render.h"
#include "screens/play/play_tables.h"
#include "screens/play/state_game.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"

namespace {

constexpr int32_t kTurnDegrees = 90;

// The movement buttons in the order a press asks them, with the action each stands for.
constexpr uint32_t kMoveActions[6] = {kActionTurnLeft,   kActionForward, kActionTurnRight,
                                      kActionStrafeLeft, kActionBack,    kActionStrafeRight};

// A movement's quarter turn from the way the player faces.
int movementQuarter(uint32_t key) {
    switch (key) {
        case kActionForward: return 0;
        case kActionStrafeRight: return 1;
        case kActionBack: return 2;
        case kActionStrafeLeft: return 3;
        default: return -1;
    }
}

}  // namespace

uint32_t SStateGame::OnKey(uint32_t key) {
    if (IsOpenFrame()) return 0;
    if (m_child != nullptr) {
        const uint32_t answer = m_child->OnKey(key);
        const uint32_t next = answer != 0 ? OnCommand(answer) : 0;
        Draw();
        return next;
    }
    if (IsBusy()) return 0;
    return handleMovementKey(key);
}

// A step or a turn moves on the tick that follows the input, whenever the movement clock last
// moved: its first picture answers the key at once.
uint32_t SStateGame::handleMovementKey(uint32_t key) {
    if (const int quarter = movementQuarter(key); quarter >= 0) {
        const uint32_t next =
            m_moves.MoveTo(int(play_tables::kSideByQuarter[m_place.FacingSide() + uint32_t(quarter)]));
        if (m_place.IsMoving()) {
            m_moves.RebuildLeftCellView();
            m_frame.clocks.FireNext(SPlayClock::kMovement);
        }
        return next;
    }
    switch (key) {
        case kActionTurnLeft:
        case kActionTurnRight: {
            const int32_t sign = key == kActionTurnLeft ? 1 : -1;
            m_moves.StartTurn(int32_t(m_place.Heading()) + sign * kTurnDegrees, sign);
            m_frame.clocks.FireNext(SPlayClock::kMovement);
            return 0;
        }
        case kActionAttack: return m_combat.Attack();
        case kActionSpellBook: return OnCommand(kSpellBook);
        case kActionUse: return m_actions.Interact(-1, m_combat.ActiveHand());
        // What the panel's portrait, map, rest and potion buttons open, for a player at the keys.
        case kActionPack: return OnCommand(kPortrait);
        case kActionMap: return OnCommand(kAutomap);
        case kActionRest: return OnCommand(kRest);
        case kActionPotions: return OnCommand(kPotions);
        // A desktop player's way out to save, load or leave, without the portrait and its MENU.
        case kActionRefuse: return openMainMenu();
        default: return 0;
    }
}

uint32_t SStateGame::openMainMenu() {
    m_sounds.StopAll(true);
    PlaySound(kConfirmSound, kLoudestVolume);
    // Kept under the menu, whose Continue comes back to it.
    m_keep = 1;
    for (uintptr_t& word : m_param) word = 0;
    return kMainMenuScreen;
}

uint32_t SStateGame::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    if (PenBlocked(down, drag) || m_gridWorld.CurrentMap() == nullptr) return 0;
    const bool press = down != 0 && drag == 0, release = down == 0;
    if (m_child != nullptr) {
        if (release) m_view.ReleaseMoveButtons();
        const uint32_t answer = m_child->OnPen(x, y, down, drag);
        const uint32_t next = answer != 0 ? OnCommand(answer) : 0;
        Draw();
        return next;
    }
    if (IsBusy()) {
        if (release) m_view.ReleaseMoveButtons();
        return 0;
    }
    if (press) {
        if (const uint32_t hit = m_view.MoveButtonAt(x, y); hit != 0) return OnCommand(hit);
        if (m_view.Rect().Contains(x, y)) return penInView(x, y);
    }
    if (release) m_view.ReleaseMoveButtons();
    return SDialog::OnPen(x, y, down, drag);
}

int SStateGame::HandAt(int32_t x, int32_t y) const {
    return m_game->Services().render != nullptr
               ? m_game->Services().render->FpsHandAt(x - m_view.Rect().x, y - m_view.Rect().y)
               : -1;
}

uint32_t SStateGame::penInView(int32_t x, int32_t y) {
    if (const int hand = HandAt(x, y); hand >= 0) {
        if (uint32_t(hand) != m_combat.ActiveHand()) {
            m_combat.SetActiveHand(uint32_t(hand));
            m_view.UpdateLookTarget();
        }
        return 0;
    }
    const SViewAndPanels::SRect& view = m_view.Rect();
    if (y >= view.y + view.h * 7 / 10) {
        if (SItemList* pile = m_gridWorld.PileAt(m_place.X(), m_place.Y()))
            return m_talk.OpenPile(*m_gridWorld.GetZoneMap(m_place.X(), m_place.Y()), *pile);
    }
    return m_actions.Interact(-1, x <= view.x + view.w / 2 ? 0 : 1);
}

uint32_t SStateGame::OnCommand(uint32_t id) {
    m_view.PressMoveButton(id);
    if (id >= kTurnLeft && id <= kStrafeRight) return handleMovementKey(kMoveActions[id - kTurnLeft]);
    switch (id) {
        case kAutomap: m_actions.OpenMapDialog(); return 0;
        case kAttack: return m_combat.Attack();
        case kSpellBook: m_actions.OpenSpellBook(); return 0;
        case kPotions: m_actions.OpenPotions(); return 0;
        case kRest: m_actions.TryRest(); return 0;
        case kPortrait: return m_talk.OpenFloorPile();
        default: break;
    }
    if (const uint32_t handled = handleDialogClosed(id); handled != 0) return handled - 1;
    return handleAnswer(id);
}

// Answers 1 + the next screen when the id closed an embedded dialog, 0 when it is none of theirs.
uint32_t SStateGame::handleDialogClosed(uint32_t id) {
    switch (id) {
        case kCast:
        case kSpellBookClosed:
        case kDrink:
        case kPotionsClosed:
        case kTrapSprung:
        case kLockPickingClosed:
        case kMapClosed:
        case kMarkRecallClosed:
        case kRestOver:
        case kShipArrived:
        case kEnchantingClosed:
        case kEnchantChooserClosed: break;
        default: return 0;
    }
    // The embedded dialogs belong to the screen: closing one only lets go of it.
    ResetOpen();
    m_frame.subMode = SPlaySubMode::kFree;
    switch (id) {
        case kCast: m_combat.CastChosenSpell(); break;
        case kDrink: m_actions.DrinkPotion(); break;
        case kTrapSprung: m_doors.SpringDoorTrap(); break;
        case kRestOver:
        case kShipArrived:
        case kEnchantingClosed:
        case kEnchantChooserClosed: m_sounds.RefreshArea(); break;
        default: break;
    }
    SetDirty();
    m_frame.redraw = true;
    return 1;
}

uint32_t SStateGame::handleAnswer(uint32_t answer) {
    const SPlaySubMode mode = m_frame.subMode;
    if (mode < SPlaySubMode::kMessage || m_child == nullptr) return 0;
    const uint32_t buttons = m_dialogs.MessageButtons();
    const std::string choice = m_dialogs.ChosenText();
    closeChild();
    m_frame.subMode = SPlaySubMode::kFree;
    SetDirty();
    switch (mode) {
        case SPlaySubMode::kMessage:
            if (PopCount16(buttons) >= 2)
                m_playEvents.ResumeScript(answer == SDialogMessage::kOk || answer == SDialogMessage::kYes ? 1 : 2);
            break;
        case SPlaySubMode::kTravelQuestion: m_travel.AnswerQuestion(answer); break;
        case SPlaySubMode::kChoiceList: m_playEvents.AnswerChoice(choice); break;
        case SPlaySubMode::kDoorQuestion: m_doors.AnswerDoorQuestion(answer); break;
        case SPlaySubMode::kRestQuestion:
            if (answer == SDialogMessage::kYes) m_actions.StartRest();
            break;
        case SPlaySubMode::kStealQuestion: m_stealing.Answer(answer); break;
        default: break;
    }
    return 0;
}
