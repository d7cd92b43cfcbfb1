#include "screens/loadsave/state_load_save.h"

#include <string>

#include "engine/audio/sound.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/save_names.h"
#include "screens/screen_entries.h"
#include "ui/colour_word.h"
#include "ui/message_box.h"
#include "ui/print_refusal.h"

namespace {

// Colour words: red in the lowest byte.
constexpr uint32_t kLight = kLightGrey;
constexpr uint32_t kDark = kInk;
constexpr uint32_t kLoadSaveTitleColour = kWhite;

constexpr uint32_t kYesNo = SDialogMessage::kYes | SDialogMessage::kNo;
// The role's pictures: load, save and remove, each normal and pressed.
constexpr int kLoadPictures = 0;
constexpr int kSavePictures = 2;
constexpr int kRemovePictures = 4;

// The saved game a row stands for: the auto-save, 0, has no row.
uint32_t fileOf(int slot) { return uint32_t(slot) + 1; }

}  // namespace

void SStateLoadSave::Init(SGameData* game) {
    SState::Init(game);
    m_title.Attach(this);
    m_listFrame.Attach(this);
    for (SSlotRow& row : m_rows) {
        row.frame.Attach(this);
        row.thumbnail.Attach(this);
        row.text.Attach(this);
    }
    m_action.Attach(this);
    m_remove.Attach(this);
    m_back.Attach(this);
    m_message.Init(game);
    m_loading.Init(game);
    m_refuseCommand = kBack;
}

void SStateLoadSave::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_selected = -1;
    m_subMode = kList;
    for (int slot = 0; slot < kSlots; ++slot) readSummary(slot);
    build();
    SelectSlot(firstRow());
    Draw();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

int SStateLoadSave::firstRow() const {
    // Loading, the first game that loads; saving, the first empty row, so that the use key at once
    // neither replaces a game nor asks first.
    for (int slot = 0; slot < kSlots; ++slot) {
        const SSaveSlotInfo* summary = m_summaries[slot].get();
        if (LoadMode() ? summary != nullptr && summary->damage.empty() : summary == nullptr) return slot;
    }
    return 0;
}

void SStateLoadSave::Leave() {
    for (std::unique_ptr<SSaveSlotInfo>& summary : m_summaries) summary.reset();
    SState::Leave();
}

void SStateLoadSave::readSummary(int slot) { m_summaries[slot] = m_game->SaveNames().ReadSaveSlotInfo(fileOf(slot)); }

void SStateLoadSave::build() {
    ClearCtrls();
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    // The page as the other menu pages have it, the rows on a dark panel in the screens' frame.
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    m_bgColor = kDark;
    const ScreenMode type = m_game->ScreenMode();
    if (PlaceCtrl(m_listFrame, kListFrame)) m_listFrame.Setup(m_game->ScreenFrameSet(), 1, kDark, SBorderSides::kAll);
    if (PlaceCtrl(m_title, kTitle))
        m_title.SetTextEx(LoadMode() ? "Load a game" : "Save a game", STextAlign::kCentred | STextAlign::kMiddle, 2,
                          kLoadSaveTitleColour, kDark);
    const uint32_t font = DrawsLargestFont(type) ? 2 : 1;
    const uint32_t align = (type == ScreenMode::k640x240 ? STextAlign::kCentred : STextAlign::kLeft) |
                           STextAlign::kMiddle;
    const SFrameSet frames = m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
    for (int slot = 0; slot < kSlots; ++slot) {
        SSlotRow& row = m_rows[slot];
        if (PlaceCtrl(row.frame, kFrames[slot])) row.frame.Setup(frames, 1, kLight, SBorderSides::kAll);
        PlaceCtrl(row.thumbnail, kThumbnails[slot]);
        if (PlaceCtrl(row.text, kTexts[slot])) row.text.SetTextEx("", align, font, kLight, kDark);
        UpdateSlot(slot);
    }
    const auto pictures = [this](int first) {
        return SPictureSet{m_game->InterfacePicture(SInterfaceRole::kLoadSaveButtons, first),
                           m_game->InterfacePicture(SInterfaceRole::kLoadSaveButtons, first + 1), nullptr};
    };
    if (PlaceCtrl(m_action, kAction))
        m_action.SetupPicture(pictures(LoadMode() ? kLoadPictures : kSavePictures), kAction, kActionUse);
    if (PlaceCtrl(m_remove, kRemove)) m_remove.SetupPicture(pictures(kRemovePictures), kRemove, 0);
    if (PlaceCtrl(m_back, kBack)) m_back.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kBack, 0);
    SetDirty();
}

void SStateLoadSave::UpdateSlot(int slot) {
    SSlotRow& row = m_rows[slot];
    const SSaveSlotInfo* summary = m_summaries[slot].get();
    const bool damaged = summary && !summary->damage.empty();
    if (damaged) {
        row.text.SetText("- damaged -");
    } else if (summary) {
        row.thumbnail.SetRaw(summary->thumbnail, summary->width, summary->height);
        row.text.SetText((summary->mapTitle + "\r" + summary->dateText).c_str());
    } else {
        row.text.SetText("- empty -");
    }
    // Placed only where the layout has the element: a row left out stays unseen.
    if (row.thumbnail.m_flags != 0) row.thumbnail.SetVisible(summary != nullptr && !damaged);
    row.text.Layout();
    row.text.SetDirty();
    SetDirty();
}

void SStateLoadSave::SelectSlot(int slot) {
    m_selected = slot >= 0 && slot < kSlots ? slot : -1;
    for (int i = 0; i < kSlots; ++i) {
        SSlotRow& row = m_rows[i];
        const bool selected = i == m_selected;
        if (row.frame.m_flags != 0) row.frame.SetVisible(selected);
        row.text.m_textColor = selected ? kDark : kLight;
        row.text.SetBlendColor(selected ? kLight : kDark);
        row.text.SetDirty();
    }
    const bool holdsGame = m_selected >= 0 && m_summaries[m_selected] != nullptr;
    const bool canAct = m_selected >= 0 && (!LoadMode() || holdsGame);
    if (m_action.m_flags != 0) m_action.SetVisible(canAct);
    if (m_remove.m_flags != 0) m_remove.SetVisible(holdsGame);
    // A row's colours changed under its text, which has no background of its own.
    SetDirty();
}

uint32_t SStateLoadSave::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    if (PenBlocked(down, drag)) return kStay;
    if (m_child == nullptr && down != 0 && drag == 0)
        for (int slot = 0; slot < kSlots; ++slot) {
            const SBorderCtrl& frame = m_rows[slot].frame;
            if (frame.m_flags == 0 || !frame.Contains(x, y)) continue;
            playSound(m_game->Interface().sound2);
            SelectSlot(slot);
            break;
        }
    return SState::OnPen(x, y, down, drag);
}

uint32_t SStateLoadSave::OnKey(uint32_t key) {
    const bool up = key == kActionForward;
    if (m_child != nullptr || IsOpenFrame() || !(up || key == kActionBack)) return SState::OnKey(key);
    // Without a selection, down starts at the first row and up at the last.
    const int from = m_selected >= 0 ? m_selected : up ? 0 : kSlots - 1;
    playSound(m_game->Interface().sound2);
    SelectSlot((from + (up ? kSlots - 1 : 1)) % kSlots);
    Draw();
    return kStay;
}

uint32_t SStateLoadSave::OnCommand(uint32_t id) {
    if (m_subMode != kList) return answer(id);
    switch (id) {
        case kAction:
            playSound(m_game->Interface().sound1);
            if (LoadMode()) return load();
            askOverwrite();
            return kStay;
        case kRemove:
            playSound(m_game->Interface().sound1);
            askRemove();
            return kStay;
        case kBack: playSound(m_game->Interface().sound1); return kGoBack;
        default: return kStay;
    }
}

uint32_t SStateLoadSave::answer(uint32_t id) {
    const SubMode open = m_subMode;
    m_subMode = kList;
    Reopen();
    m_openFrame = m_game->FrameCounter();
    switch (open) {
        case kAskOverwrite:
            if (id == SDialogMessage::kYes) save();
            return kStay;
        case kAskRemove:
            if (id == SDialogMessage::kYes) remove();
            return kStay;
        case kSaved: return kGoBack;
        default: return kStay;
    }
}

void SStateLoadSave::tell(const char* text, uint32_t buttons, SubMode subMode) {
    m_subMode = subMode;
    ShowChildMessageBox(*m_game, text, buttons, m_messageText, m_message, *this);
    m_message.m_openFrame = m_game->FrameCounter();
}

void SStateLoadSave::askOverwrite() {
    if (m_selected < 0) return;
    if (m_summaries[m_selected] == nullptr) {
        save();
        return;
    }
    const std::string& damage = m_summaries[m_selected]->damage;
    if (!damage.empty()) {
        tell(("This saved game is damaged:\r" + damage + ".\rDo you want to overwrite it?").c_str(), kYesNo,
             kAskOverwrite);
        return;
    }
    tell("Do you want to overwrite this saved game?", kYesNo, kAskOverwrite);
}

void SStateLoadSave::save() {
    const int slot = m_selected;
    if (slot < 0) return;
    m_summaries[slot].reset();
    std::string error;
    const bool saved = m_game->SaveNames().SaveGame(fileOf(slot), error);
    // A failed save leaves the old file: the row shows what it still holds.
    readSummary(slot);
    UpdateSlot(slot);
    SelectSlot(slot);
    Draw();
    if (saved) {
        tell("Game saved.", SDialogMessage::kOk, kSaved);
    } else {
        PrintRefusal(error);
        tell(error.c_str(), SDialogMessage::kOk, kSaveFailed);
    }
    Draw();
}

void SStateLoadSave::askRemove() {
    if (m_selected < 0 || m_summaries[m_selected] == nullptr) return;
    tell("Do you want to physically remove this saved game?", kYesNo, kAskRemove);
}

void SStateLoadSave::remove() {
    const int slot = m_selected;
    if (slot < 0) return;
    m_summaries[slot].reset();
    m_game->SaveNames().DeleteSaveSlot(fileOf(slot));
    // A file the folder would not give up is still listed, and said so.
    readSummary(slot);
    UpdateSlot(slot);
    SelectSlot(slot);
    // The list is drawn again under the answer, which is smaller than the question it replaces.
    Draw();
    if (m_summaries[slot] == nullptr)
        tell("The saved game has been removed.", SDialogMessage::kOk, kRemoved);
    else
        tell("The saved game could not be removed.", SDialogMessage::kOk, kRemoveFailed);
}

uint32_t SStateLoadSave::load() {
    const int slot = m_selected;
    // An emptied row offers no load; a key or a stale tap must not reach one either.
    if (slot < 0 || m_summaries[slot] == nullptr) return kStay;
    const std::string music = m_game->Services().music.Name();
    m_game->Services().music.Stop();
    m_loading.Open();
    SetChild(&m_loading);
    SReadError fault;
    // The saved game is read and checked before anything of the running game changes: a refused
    // load leaves the kept screens, the world and this list as they were.
    const bool loaded = m_game->SaveNames().LoadGame(fileOf(slot), m_loading, fault);
    ResetOpen();
    if (!loaded) {
        m_game->Services().music.Play(music.c_str());
        const std::string told = fault.Told();
        PrintRefusal(told);
        tell(told.c_str(), SDialogMessage::kOk, kLoadFailed);
        SetDirty();
        Draw();
        return kStay;
    }
    m_game->PopAllStates();
    m_param[0] = kPlayGoesOn;
    m_openFrame = m_game->FrameCounter();
    return kPlayScreen;
}

void SStateLoadSave::playSound(SSoundType& sound) const {
    if (m_game->Services().sound) m_game->Services().sound->Play(sound, 10);
}
