#include "tools/sampledata/creation_dialog_layouts.h"

#include <algorithm>

#include "engine/files/settings.h"
#include "tools/sampledata/layout_rows.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/dialogs/dialog_face_select.h"
#include "ui/dialogs/dialog_placing.h"
#include "ui/dialogs/dialog_race_select.h"
#include "ui/dialogs/dialog_select_class.h"
#include "ui/dialogs/dialog_select_skill.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/dialogs/dialog_training.h"

namespace {

using Face = SDialogFaceSelect;
using Classes = SDialogSelectClass;
using Races = SDialogRaceSelect;
using Skills = SDialogSelectSkill;
using Keys = SDialogTextEdit;
using Training = SDialogTraining;

// What the dialogs are built around on a screen mode, in pixels: the sample pictures' sizes (as
// interface_art.cpp draws them) and the height of a line of text.
struct Metrics {
    int margin;
    int line;    // a line of font 1 and the gap below it
    int button;  // OK, Cancel and the page buttons
    int keyH;    // the keyboard's key bars
    int screenW, screenH;
    int portrait = 50;
};

Metrics metricsOf(ScreenMode mode, int screenW, int screenH, int fontHeight) {
    const bool large = IsLargeScreen(mode);
    return {large ? 10 : 6, fontHeight + 1, large ? 36 : 24, large ? 28 : 18, screenW, screenH};
}

// As wide as the content wants, never wider than the screen with a little room around it.
int widthFor(const Metrics& k, int smallWant, int largeWant) {
    return std::min(k.screenW - 8, k.button > 24 ? largeWant : smallWant);
}

// OK (or Train) and Cancel (or Close) side by side in the middle at that height.
void addButtonPair(std::vector<SLayoutRow>& rows, const Metrics& k, int w, int y, int okId, int cancelId) {
    rows.push_back(ClampedRow(okId, w / 2 - k.button - k.margin, y, k.button, k.button));
    rows.push_back(ClampedRow(cancelId, w / 2 + k.margin, y, k.button, k.button));
}

// The field with the shift indicator beside it, the keyboard in five rows (digits; q to p and
// backspace; a to l; z to m and shift; space), OK and Cancel.
SLayoutMode keyboard(ScreenMode mode, const Metrics& k) {
    const int w = widthFor(k, 232, 440), m = k.margin, pad = 4;
    const int indicatorW = k.line + 4, fieldH = k.line + 8;
    std::vector<SLayoutRow> rows{ClampedRow(kOuterFrameId, 0, 0, w, 0)};
    rows.push_back(ClampedRow(Keys::kFieldFrame, m, m, w - 2 * m - indicatorW - 4, fieldH));
    rows.push_back(ClampedRow(Keys::kField, m + 4, m + 4, w - 2 * m - indicatorW - 12, fieldH - 8));
    rows.push_back(ClampedRow(Keys::kShiftIndicator, w - m - indicatorW, m, indicatorW, fieldH));
    const int top = m + fieldH + m / 2, keyW = (w - 2 * m - 2 * pad) / 11, pitch = k.keyH + 2;
    const int height = 5 * pitch + 2 * pad;
    rows.push_back(ClampedRow(Keys::kKeyboardFrame, m, top, w - 2 * m, height));
    rows.push_back(ClampedRow(Keys::kKeyboardBackground, m, top, w - 2 * m, height - 2));
    const int left = m + pad, keyTop = top + pad;
    auto key = [&](int id, int column2, int line, int span) {
        // Columns in half keys, so that the second and third letter rows sit between the first's.
        rows.push_back(ClampedRow(id, left + column2 * keyW / 2, keyTop + line * pitch, span * keyW - 2, k.keyH));
    };
    for (int i = 0; i < 10; ++i) key(Keys::kFirstDigit + i, 2 * i, 0, 1);
    for (int i = 0; i < 10; ++i) key(Keys::kFirstKey + i, 2 * i, 1, 1);
    key(Keys::kBackspace, 20, 1, 1);
    for (int i = 0; i < 9; ++i) key(Keys::kFirstKey + 10 + i, 2 * i + 1, 2, 1);
    for (int i = 0; i < 7; ++i) key(Keys::kFirstKey + 19 + i, 2 * i + 2, 3, 1);
    key(Keys::kShift, 16, 3, 2);
    key(Keys::kSpace, 6, 4, 5);
    const int buttonsY = top + height + m / 2;
    addButtonPair(rows, k, w, buttonsY, kChoiceOk, kChoiceCancel);
    const int h = buttonsY + k.button + m;
    rows[0].height = uint16_t(h);
    return {mode, uint16_t(w), uint16_t(h), rows};
}

// The title, the twenty skills in two columns, the description beside OK and Cancel in three
// lines under its label. Screens under 300 pixels high leave the label out, give the list and the
// dialog narrower margins and the description the rest of the screen's height.
SLayoutMode skillChoice(ScreenMode mode, const Metrics& k) {
    const bool shortScreen = k.screenH < 300;
    const int w = widthFor(k, 232, 460), m = shortScreen ? 4 : k.margin, pad = shortScreen ? 2 : 4;
    std::vector<SLayoutRow> rows{ClampedRow(kOuterFrameId, 0, 0, w, 0),
                                 ClampedRow(Skills::kTitle, m, m, w - 2 * m, k.line + 2)};
    const int listY = m + k.line + 4, listH = 10 * k.line + 2 * pad, columnW = (w - 2 * m - 8) / 2;
    rows.push_back(ClampedRow(Skills::kListFrame, m, listY, w - 2 * m, listH));
    for (int i = 0; i < Skills::kSkillCount; ++i)
        rows.push_back(ClampedRow(int(Skills::kEntryBase) + 1 + i, m + 4 + (i / 10) * columnW,
                                  listY + pad + (i % 10) * k.line, columnW - 4, k.line));
    const int textY = listY + listH + 2, textW = w - 3 * m - 2 * k.button - m / 2;
    int descriptionY = textY, descriptionH = k.screenH - m - textY;
    if (!shortScreen) {
        rows.push_back(ClampedRow(Skills::kDescriptionLabel, m, textY, textW, k.line));
        descriptionY = textY + k.line;
        descriptionH = 3 * k.line;
    }
    rows.push_back(ClampedRow(Skills::kDescription, m, descriptionY, textW, descriptionH));
    rows.push_back(ClampedRow(kChoiceOk, w - m - 2 * k.button - m / 2, textY, k.button, k.button));
    rows.push_back(ClampedRow(kChoiceCancel, w - m - k.button, textY, k.button, k.button));
    const int h = std::max(descriptionY + descriptionH, textY + k.button) + m;
    rows[0].height = uint16_t(h);
    return {mode, uint16_t(w), uint16_t(h), rows};
}

// The title, the classes on the left, the primary skills in a frame on the right, OK and Cancel.
SLayoutMode classChoice(ScreenMode mode, const Metrics& k) {
    const int w = widthFor(k, 232, 440), m = k.margin;
    std::vector<SLayoutRow> rows{ClampedRow(kOuterFrameId, 0, 0, w, 0),
                                 ClampedRow(Classes::kTitle, m, m, w - 2 * m, k.line + 2)};
    const int top = m + k.line + 2 + m / 2, listW = (w - 3 * m) * 2 / 5, skillsX = 2 * m + listW;
    const int skillsW = w - m - skillsX, skillsH = 7 * k.line + 8;
    rows.push_back(ClampedRow(Classes::kListFrame, m, top, listW, 6 * k.line + 8));
    rows.push_back(ClampedRow(Classes::kSkillsFrame, skillsX, top, skillsW, skillsH));
    rows.push_back(ClampedRow(Classes::kList, m + 4, top + 4, listW - 8, 6 * k.line));
    rows.push_back(ClampedRow(Classes::kSkillsLabel, skillsX + 4, top + 4, skillsW - 8, k.line));
    for (int i = 0; i < Classes::kPrimarySkills; ++i)
        rows.push_back(ClampedRow(int(Classes::kFirstSkillName) + i, skillsX + 4, top + 4 + (i + 1) * k.line,
                                  skillsW - 8, k.line));
    const int buttonsY = top + skillsH + m / 2;
    addButtonPair(rows, k, w, buttonsY, kChoiceOk, kChoiceCancel);
    const int h = buttonsY + k.button + m;
    rows[0].height = uint16_t(h);
    return {mode, uint16_t(w), uint16_t(h), rows};
}

// The title, the races on the left with the picture and the name beside them, the ability's two
// columns in a frame across the dialog, OK and Cancel.
SLayoutMode raceChoice(ScreenMode mode, const Metrics& k) {
    const int w = widthFor(k, 232, 440), m = k.margin;
    std::vector<SLayoutRow> rows{ClampedRow(kOuterFrameId, 0, 0, w, 0),
                                 ClampedRow(Races::kTitle, m, m, w - 2 * m, k.line + 2)};
    const int top = m + k.line + 2 + m / 2, listW = (w - 3 * m) * 2 / 5, listH = 5 * k.line + 8;
    rows.push_back(ClampedRow(Races::kListFrame, m, top, listW, listH));
    const int abilityY = top + std::max(listH, k.portrait) + m / 2, abilityH = 4 * k.line + 8;
    rows.push_back(ClampedRow(Races::kDetailsFrame, m, abilityY, w - 2 * m, abilityH));
    rows.push_back(ClampedRow(Races::kList, m + 4, top + 4, listW - 8, 5 * k.line));
    const int pictureX = 2 * m + listW, nameX = pictureX + k.portrait + m;
    rows.push_back(ClampedRow(Races::kPicture, pictureX, top, k.portrait, k.portrait));
    rows.push_back(ClampedRow(Races::kName, nameX, top, w - m - nameX, k.line));
    const int columnW = (w - 2 * m - 8) / 2;
    rows.push_back(ClampedRow(Races::kAbilityFirst, m + 4, abilityY + 4, columnW, 4 * k.line));
    rows.push_back(ClampedRow(Races::kAbilitySecond, m + 4 + columnW, abilityY + 4, columnW, 4 * k.line));
    const int buttonsY = abilityY + abilityH + m / 2;
    addButtonPair(rows, k, w, buttonsY, kChoiceOk, kChoiceCancel);
    const int h = buttonsY + k.button + m;
    rows[0].height = uint16_t(h);
    return {mode, uint16_t(w), uint16_t(h), rows};
}

// The title, the portrait between the step buttons, OK and Cancel.
SLayoutMode faceSelect(ScreenMode mode, const Metrics& k) {
    const int w = widthFor(k, 180, 300), m = k.margin;
    std::vector<SLayoutRow> rows{ClampedRow(kOuterFrameId, 0, 0, w, 0),
                                 ClampedRow(Face::kTitle, m, m, w - 2 * m, k.line + 4)};
    const int faceY = m + k.line + 4 + m / 2, stepY = faceY + (k.portrait - k.button) / 2;
    rows.push_back(ClampedRow(Face::kFace, (w - k.portrait) / 2, faceY, k.portrait, k.portrait));
    rows.push_back(ClampedRow(Face::kPrevious, m, stepY, k.button, k.button));
    rows.push_back(ClampedRow(Face::kNext, w - m - k.button, stepY, k.button, k.button));
    const int buttonsY = faceY + k.portrait + m / 2;
    addButtonPair(rows, k, w, buttonsY, kChoiceOk, kChoiceCancel);
    const int h = buttonsY + k.button + m;
    rows[0].height = uint16_t(h);
    return {mode, uint16_t(w), uint16_t(h), rows};
}

// The title over two lines, the level, the price or refusal over two lines, the gold, Train and
// Close.
SLayoutMode training(ScreenMode mode, const Metrics& k) {
    const int w = widthFor(k, 232, 440), m = k.margin, inner = w - 2 * m;
    std::vector<SLayoutRow> rows{ClampedRow(kOuterFrameId, 0, 0, w, 0),
                                 ClampedRow(Training::kTitle, m, m, inner, 2 * k.line + 4)};
    const int levelY = m + 2 * k.line + 4 + m / 2, statusY = levelY + k.line + 2, goldY = statusY + 2 * k.line + 2;
    rows.push_back(ClampedRow(Training::kLevel, m, levelY, inner, k.line));
    rows.push_back(ClampedRow(Training::kStatus, m, statusY, inner, 2 * k.line));
    rows.push_back(ClampedRow(Training::kGold, m, goldY, inner, k.line));
    const int buttonsY = goldY + k.line + m / 2;
    addButtonPair(rows, k, w, buttonsY, Training::kTrain, Training::kClose);
    const int h = buttonsY + k.button + m;
    rows[0].height = uint16_t(h);
    return {mode, uint16_t(w), uint16_t(h), rows};
}

}  // namespace

void AddCreationDialogModes(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int screenWidth, int screenHeight,
                            int fontHeight) {
    const Metrics k = metricsOf(mode, screenWidth, screenHeight, fontHeight);
    LayoutDialogOf(dialogs, Keys::kLayout).modes.push_back(keyboard(mode, k));
    LayoutDialogOf(dialogs, Skills::kLayout).modes.push_back(skillChoice(mode, k));
    LayoutDialogOf(dialogs, Classes::kLayout).modes.push_back(classChoice(mode, k));
    LayoutDialogOf(dialogs, Races::kLayout).modes.push_back(raceChoice(mode, k));
    LayoutDialogOf(dialogs, Face::kLayout).modes.push_back(faceSelect(mode, k));
    LayoutDialogOf(dialogs, Training::kLayout).modes.push_back(training(mode, k));
}
