/*
 * Builds the voyage scene and runs it until OK is pressed. Open places the frames, the OK button,
 * the ship picture and the text, stops the play screen's ambient sounds, keeps the destination and
 * starts the voyage sound in a loop. OnTick repaints the whole scene on each tick. OnCommand acts
 * on OK alone: it stops every sound, plays the confirm sound, moves the play screen to the kept
 * destination and hands OK on to the parent.
 */
#include "ui/dialogs/dialog_ship_travel.h"

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/play_screen_view.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_sounds.h"
#include "ui/dialogs/scene_frames.h"

namespace {

constexpr uint32_t kShipTravelTextColour = kLightGrey;
constexpr uint32_t kShipTravelCentredMiddle = STextAlign::kCentred | STextAlign::kMiddle;

}  // namespace

void SDialogShipTravel::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_outerFrame, &m_innerFrame, &m_ok, &m_ship, &m_text})
        ctrl->Attach(this);
}

void SDialogShipTravel::Open(const char* text, const char* destination) {
    ClearCtrls();
    SetLayout(kLayout);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));

    const SFrameSet frames = SceneFrameSet(*m_game);
    if (PlaceCtrl(m_outerFrame, kOuterFrame)) m_outerFrame.Setup(frames, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_innerFrame, kInnerFrame)) m_innerFrame.Setup(frames, 1, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_ok, kOk)) m_ok.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kOkButton), kOk, kActionUse);
    PlaceCtrl(m_ship, kShip);
    PlaceCtrl(m_text, kText);
    // The style is set with no text here; the script's text is put in at the end of Open.
    m_text.SetTextEx(nullptr, kShipTravelCentredMiddle, 1, kShipTravelTextColour, 0);

    if (SPlayScreenView* play = m_game->PlayScreenView()) play->StopAmbientSounds(true);
    m_destination.Assign(destination);
    m_ship.SetPicture(m_game->InterfacePicture(SInterfaceRole::kShipTravel), 0, 0, 0);
    m_ship.SetFrame(m_game->InterfaceSet<9>(SInterfaceRole::kPictureFrameSet));
    PlayLoopedSound(*m_game, kShipTravelSound, 10);
    m_text.SetText(text);
    SetDirty();
    ResetPenGate();
}

uint32_t SDialogShipTravel::OnTick(uint32_t arg) {
    SetDirty();
    Draw();
    return SDialog::OnTick(arg);
}

uint32_t SDialogShipTravel::OnCommand(uint32_t id) {
    if (id != kOk) return 0;
    // Stopping every sound first ends the looped voyage sound started in Open, so the confirm
    // sound plays on its own.
    StopAllSounds(*m_game);
    m_game->PlaySound(kConfirmSound, 10);
    // The destination is read back from the copy Open kept, not from the caller's pointer.
    if (SPlayScreenView* play = m_game->PlayScreenView()) play->TravelToPosition(m_destination.Text(), 0);
    return m_parent ? m_parent->OnCommand(id) : 0;
}
