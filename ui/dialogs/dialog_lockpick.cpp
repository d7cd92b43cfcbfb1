/*
 * Lets the player pick the lock of the play screen's lock target. Open lays out the dialog; Reset
 * gathers the usable lockpicks, selects the first one and shows a chance word. Try wears the
 * chosen pick, trains the skill and rolls against the lock: success clears the lock and forwards
 * kClose to the parent, a trapped door forwards kTry, and any other failure shows "Failed" until
 * OnTick clears it after kFailedMilliseconds. m_picks and m_pickIndex are shared by selection,
 * display and Try.
 */
#include "ui/dialogs/dialog_lockpick.h"

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_type.h"
#include "data/maps/placed_object.h"
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/play_screen_view.h"
#include "platform/clock.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_placing.h"
#include "ui/dialogs/scene_frames.h"

namespace {

constexpr uint32_t kLockpickSkill = 18;
constexpr uint32_t kTitleShade = kDarkGrey;

// The word for how a score stands against the lock's level (0 to 15).
const char* chanceWord(int32_t score, int32_t level) {
    // With level 5: a score above 50 is "very good", 46 to 50 "good", 36 to 45 "moderate", lower
    // "slight". At level 0 any positive score reads "very good".
    if (score > 10 * level) return "very good";
    if (score > 9 * level) return "good";
    if (score > 7 * level) return "moderate";
    return "slight";
}

}  // namespace

void SDialogLockpick::Init(SGameData* game) {
    SDialog::Init(game);
    // Escape acts as the Close button, with its sound and forwarding.
    m_refuseCommand = kClose;
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_frame, &m_title, &m_pickPicture, &m_pickText, &m_previousPick,
                                                     &m_nextPick, &m_chance, &m_try, &m_close})
        ctrl->Attach(this);
}

void SDialogLockpick::Open() {
    ClearCtrls();
    SetLayout(kLayout);
    CenterInView();
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    m_frame.Setup(SceneFrameSet(*m_game), 0, 0, SBorderSides::kAll);
    PlaceCtrl(m_frame, kOuterFrameId);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Picking a lock", STextAlign::kCentred, 2, kWhite, kTitleShade);
    PlaceCtrl(m_pickPicture, kPickPicture);
    PlaceCtrl(m_pickText, kPickText);
    m_pickText.Setup(1, kLightGrey, kLightGrey, 0, 0, 0, 0, kLightGrey, kLightGrey);
    if (PlaceCtrl(m_previousPick, kPreviousPick)) SetupStepButton(m_previousPick, *m_game, true, kPreviousPick);
    if (PlaceCtrl(m_nextPick, kNextPick)) SetupStepButton(m_nextPick, *m_game, false, kNextPick);
    PlaceCtrl(m_chance, kChance);
    m_chance.SetTextEx("", STextAlign::kCentred, 1, kLightGrey, 0);
    if (PlaceCtrl(m_try, kTry)) m_try.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kOkButton), kTry, 0);
    if (PlaceCtrl(m_close, kClose))
        m_close.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kClose, 0);
    // A note left from an earlier opening must not survive into this one.
    m_failedShown = 0;
    ResetPenGate();
}

void SDialogLockpick::Reset() {
    CollectPicks();
    // Index -1 with no picks makes SelectedPick null, so the chance reads "none" and Try does
    // nothing.
    m_pickIndex = m_picks.empty() ? -1 : 0;
    ShowPick();
    UpdateChance();
}

void SDialogLockpick::CollectPicks() {
    m_picks.clear();
    const SPlayer& player = m_game->Player();
    for (int i = 0; i < player.ItemCount(); ++i) {
        SItem& item = *player.Item(i);
        const SItemType& type = *item.m_type;
        // Only items of the key class with the lockpick subtype that IsUsableTool accepts are
        // offered.
        if (type.m_class == kItemKey && type.m_subtype == kKeySubtypeLockpick && IsUsableTool(item))
            m_picks.push_back(MakeToolEntry(*m_game, item));
    }
}

void SDialogLockpick::ShowPick() {
    ShowTool(SelectedPick(), m_pickPicture, m_pickText);
    UpdateStepButtons(m_pickIndex, int32_t(m_picks.size()), m_previousPick, m_nextPick);
}

SPlacedObject* SDialogLockpick::door() const {
    const SPlayScreenView* play = m_game->PlayScreenView();
    return play ? play->LockTarget() : nullptr;
}

int32_t SDialogLockpick::score(const SItem& pick) const {
    // For example, skill 30 and a pick with amount 2500 score 30 + 5 = 35.
    return m_game->Player().GetSkillValue(kLockpickSkill) + int32_t(pick.m_amount / 500);
}

void SDialogLockpick::UpdateChance() {
    const SToolEntry* pick = SelectedPick();
    const SPlacedObject* target = door();
    SString text;
    // The chance compares against a tenth of the lock level: a lock of 50 is level 5, and a score
    // of 35 is not above 35, so it reads "slight". Without a target the level is 0.
    text.Format("Chance: %s", pick ? chanceWord(score(*pick->item), target ? target->LockLevel() / 10 : 0) : "none");
    m_chance.SetText(text.Text());
}

uint32_t SDialogLockpick::forward(uint32_t id) { return m_parent ? m_parent->OnCommand(id) : 0; }

uint32_t SDialogLockpick::Try() {
    const SToolEntry* chosen = SelectedPick();
    if (chosen == nullptr) return 0;
    SItem& pick = *chosen->item;
    SRandom& random = *m_game->Services().random;
    SPlayer& player = m_game->Player();
    const int32_t skill = player.GetSkillValue(kLockpickSkill);
    // The second random term's bound is 100 minus the skill, so more skill narrows the wear's
    // range.
    const int32_t wear = random.Next(20) + random.Next(100 - skill) * 3 / 2 + 10;
    // When WearTool reports the pick as spent, it leaves the list and the index is adjusted there;
    // ShowPick then shows what remains.
    if (WearTool(pick, wear)) RemoveToolAt(m_picks, m_pickIndex);
    ShowPick();
    player.CountSkillUse(kLockpickSkill);

    // The roll reads the pick as the wear left it.
    const int32_t picked = score(pick);
    // The roll takes four fifths of the score plus a random share up to two fifths of it: a score
    // of 35 gives 28 plus Next(14). It is compared against the full lock level, not a tenth of it.
    const int32_t value = picked * 4 / 5 + random.Next(picked * 2 / 5);
    SPlacedObject* target = door();
    const int32_t lock = target ? target->LockLevel() : 0;
    // An unlocked door opens whatever the roll: a score below 2 would otherwise never beat 0.
    if (lock == 0 || value > lock) {
        if (SPlayScreenView* play = m_game->PlayScreenView())
            play->AppendMessage("You have successfully picked the lock.", false);
        m_game->PlaySound(kLockOpenSound, 10);
        // Clearing the level leaves the target unlocked.
        if (target) target->SetLockLevel(0);
        return forward(kClose);
    }
    m_game->PlaySound(kLockpickTrySound, 10);
    // The parent receives kTry for a trapped door.
    if (target && target->TrapLevel() > 0) return forward(kTry);
    m_chance.SetText("Failed");
    m_failedShown = 1;
    // The start time lets OnTick measure the note's second.
    m_failedSince = platform::TickCount();
    return 0;
}

void SDialogLockpick::Draw() {
    // Marking the whole dialog dirty makes every draw repaint all of it.
    SetDirty();
    SDialog::Draw();
}

uint32_t SDialogLockpick::OnTick(uint32_t arg) {
    // A difference of ticks, so that the counter's wrap cannot hold the note for ever.
    if (m_failedShown && platform::TickCount() - m_failedSince >= kFailedMilliseconds) {
        m_failedShown = 0;
        // The chance word replaces "Failed".
        UpdateChance();
    }
    SDialog::OnTick(arg);
    return 0;
}

uint32_t SDialogLockpick::OnCommand(uint32_t id) {
    switch (id) {
        case kPreviousPick:
        case kNextPick:
            m_game->PlaySound(kClickSound, 10);
            // Next steps forward by one and previous steps back by one; StepTool works on the
            // shared list and index.
            StepTool(m_picks, m_pickIndex, id == kNextPick ? 1 : -1);
            ShowPick();
            return 0;
        case kTry: return Try();
        case kClose: m_game->PlaySound(kConfirmSound, 10); return forward(kClose);
        default: return 0;
    }
}
