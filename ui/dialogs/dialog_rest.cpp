/*
 * Shows the scene while the player sleeps. Open resets and places the controls, records the host,
 * stops the play screen's ambient sounds, and starts the fire loop and the hour counter at 1 with
 * Continue hidden. OnTick then adds one hour each time more than `kHourTime` ms have passed. On
 * reaching `kLastHour` it calls wakeUp, which writes the report, shows Continue and lights it with
 * the ring. Continue stops all sounds and hands the command to the parent. OnKey turns refuse and
 * attack into the use key.
 */
#include "ui/dialogs/dialog_rest.h"

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/play_screen_view.h"
#include "platform/clock.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_sounds.h"
#include "ui/dialogs/scene_frames.h"

namespace {

constexpr uint32_t kCounterColour = kValueYellow;
constexpr uint32_t kCentredMiddle = STextAlign::kCentred | STextAlign::kMiddle;

}  // namespace

void SDialogRest::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_outerFrame, &m_innerFrame, &m_title, &m_counter, &m_unit,
                                                     &m_report, &m_continue, &m_fire, &m_ring})
        ctrl->Attach(this);
}

void SDialogRest::Open(const char* host) {
    ClearCtrls();
    // The keys go to the controls until the report rings Continue.
    m_keyFocus = nullptr;
    SetLayout(kLayout);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));

    const SFrameSet frames = SceneFrameSet(*m_game);
    if (PlaceCtrl(m_outerFrame, kOuterFrame)) m_outerFrame.Setup(frames, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_innerFrame, kInnerFrame)) m_innerFrame.Setup(frames, 1, 0, SBorderSides::kAll);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Resting...", STextAlign::kCentred, 2, kWhite, 0);
    PlaceCtrl(m_counter, kCounter);
    m_counter.SetTextEx("", STextAlign::kCentred, 2, kCounterColour, 0);
    PlaceCtrl(m_unit, kUnit);
    m_unit.SetTextEx("hours", STextAlign::kLeft, 2, kLightGrey, 0);
    PlaceCtrl(m_report, kReport);
    m_report.SetTextEx("", kCentredMiddle, 1, kLightGrey, 0);
    if (PlaceCtrl(m_continue, kContinue))
        // The use key gets the player up, as it answers Ok in a message box.
        m_continue.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kOkButton), kContinue, kActionUse);
    if (PlaceCtrl(m_fire, kFire)) {
        const auto fire = m_game->InterfaceSet<SAnimCtrl::kListPictures>(SInterfaceRole::kFireFrames);
        m_fire.SetPictures(fire);
    }

    m_host.Assign(host ? host : "");
    // Open clears the rain flag, so SetRainFlag only counts when called after Open.
    m_rain = 0;
    if (SPlayScreenView* play = m_game->PlayScreenView()) play->StopAmbientSounds(true);
    m_hours = 1;
    // The first hour is timed from the moment the dialog opens.
    m_lastStep = platform::TickCount();
    showHours();
    // The ambient sounds are stopped first, so the fire loop plays alone.
    PlayLoopedSound(*m_game, kFireSound, 6);
    m_report.SetText("");
    m_continue.Hide();
    SetDirty();
    ResetPenGate();
}

void SDialogRest::showHours() {
    SString text;
    text.Format("%u", m_hours);
    m_counter.SetText(text.Text());
    m_counter.Layout();
    m_unit.SetText(m_hours == 1 ? "hour" : "hours");
    m_unit.Layout();
}

void SDialogRest::wakeUp() {
    SString report;
    if (!m_host.IsEmpty()) {
        SPlayer& player = m_game->Player();
        report.Format("As you wake up, %s serves delicious food and water.\r", m_host.Text());
        report.Append("You feel you're fully rested.\r(hp and sp are increased for a while).\r");
        // The inn's bonus lifts both above their maxima; the bar shows that as full.
        player.SetHp(player.GetMaxHp() * 5 / 4, false);
        if (SPlayScreenView* play = m_game->PlayScreenView()) play->ShowHpPercent(uint32_t(player.GetHpPercent()));
        player.SetMana(player.GetMaxMana() * 5 / 4, false);
        if (player.PoisonTotal() != 0) {
            report.Append("You're no longer poisoned.\r");
            player.RemoveTimedEffects(kEffectPoison);
        }
    } else {
        report.Assign("You eat and drink as you wake up.\r");
        report.Append(m_rain ? "It rained while you slept, so your hp and sp may not have recovered."
                             : "Your hp and sp have been restored.");
    }
    // A newcomer rested at dusk and walked on in the dark, not knowing the night had come.
    if (const SPlayScreenView* play = m_game->PlayScreenView()) {
        SString time;
        play->FormatTime(time);
        // Both branches above leave text in `report`, so reading its last character is in range.
        const bool lineEnded = report.Text()[report.Length() - 1] == '\r';  // as the inn's report is
        // A line break is added only when the report does not already end with one.
        report.AppendFormat("%sIt is now %s.", lineEnded ? "" : "\r", time.Text());
    }
    m_report.SetText(report.Text());
    m_report.Layout();
    m_continue.SetVisible(true);
    // Ringed as soon as it shows: the one thing the keys can do here.
    m_ring.Install();
    m_ring.FocusOn(m_continue);
}

uint32_t SDialogRest::OnTick(uint32_t arg) {
    const uint32_t now = platform::TickCount();
    if (now - m_lastStep > kHourTime && m_hours < kLastHour) {
        ++m_hours;
        showHours();
        // The counter stops at `kLastHour`, so wakeUp runs once per rest.
        if (m_hours == kLastHour) wakeUp();
        // The next hour is timed from this step, not from the moment it was due.
        m_lastStep = now;
        SetDirty();
    }
    return SDialog::OnTick(arg);
}

uint32_t SDialogRest::OnKey(uint32_t key) {
    // Escape and attack both act as the use key, so either one takes Continue.
    return SDialog::OnKey(key == kActionRefuse || key == kActionAttack ? uint32_t(kActionUse) : key);
}

uint32_t SDialogRest::OnCommand(uint32_t id) {
    if (id != kContinue) return 0;
    StopAllSounds(*m_game);
    m_game->PlaySound(kConfirmSound, 10);
    // Without a parent the command ends here, returning 0.
    return m_parent ? m_parent->OnCommand(id) : 0;
}

void SDialogRest::Draw() {
    // Marking the dialog dirty before each draw repaints the whole scene, animated fire included,
    // every time.
    SetDirty();
    SDialog::Draw();
}
