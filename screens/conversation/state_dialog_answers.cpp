// The conversation's answers: running them and the chains they start, their answer buttons, the
// Continue button of a long answer, and the choice list a script fills.
#include <algorithm>

#include "data/dialogue/dialog_answer.h"
#include "data/dialogue/dialog_topic.h"
#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "platform/clock.h"
#include "screens/conversation/state_dialog.h"
#include "screens/play/state_game.h"
#include "script/script.h"
#include "ui/colour_word.h"

namespace {

// Ink and blend for the answer buttons and the choices measured for them; measureChoices selects
// the same font and colours as the buttons, so its line count matches the buttons' height.
constexpr uint32_t kChoiceColour = 0x64F0FA;
constexpr uint32_t kAnswersTopicBlend = kInk;
constexpr uint32_t kButtonInk = kLightGrey;
constexpr uint32_t kButtonShade = kDarkGrey;
constexpr uint32_t kListInk = kWhite;
constexpr uint32_t kListGround = kInk;
// Pixel size of the up and down arrows beside the choice list, which appear only when the rows
// outnumber a page.
constexpr int kArrowW = 20;
constexpr int kArrowH = 12;

}  // namespace

// The value the script context reads back: 0 for no answer, and 1 to 4 for the answer button
// chosen (onAnswer passes the index plus one). Without a script context the call does nothing.
void SStateDialog::setQuestionState(int32_t state) {
    if (m_game->Services().scriptContext) m_game->Services().scriptContext->SetAnswer(state);
}

// Asking for go-first passes null as the previous answer, so FindAnswer searches from the start of
// the topic instead of after the current answer. This reads m_goFirst, so callers must call it
// before they lower the flags.
const SDialogAnswer* SStateDialog::followingAnswer() const {
    if (m_topic == nullptr || m_person == nullptr) return nullptr;
    const SDialogPerson person = m_person->Person();
    return m_topic->FindAnswer(&person, m_goFirst ? nullptr : m_answer, *m_world);
}

// Clears the current answer and the question state before the topic column is rebuilt, so that
// CurrentAnswer reports none once the topics are back.
void SStateDialog::endTopic() {
    m_answer = nullptr;
    setQuestionState(0);
    m_text.Draw();
    rebuildTopics();
    updateButtons();
}

// The loop goes on only while runOneAnswer returns true. In the round numbered 32, a further
// request to go on runs endTopic instead. So with kMostChainedAnswers at 32, at most 32 answers
// run in one chain, with a kAnswerPauseMs pause between them.
void SStateDialog::runTopicScript() {
    // Each round after the first is an answer that a script asked for with gonext or gofirst; a
    // script that asks every time stops at the cap with the topics shown.
    for (int round = 1; m_answer != nullptr && runOneAnswer(); ++round) {
        if (round >= kMostChainedAnswers) {
            endTopic();
            return;
        }
        platform::Sleep(kAnswerPauseMs);
    }
}

bool SStateDialog::runOneAnswer() {
    const SDialogAnswer& answer = *m_answer;
    SString text(answer.text.Text());
    // The answer's text goes through the script context's substitution before it is shown, as the
    // choice texts do in measureChoices and showAnswerButtons.
    if (m_game->Services().scriptContext) m_game->Services().scriptContext->SubstituteText(text);
    // An answer the topic went on to continues the paragraph before it, without a new bullet.
    m_text.AddText(text.Text(), 0, m_goNext || m_goFirst ? 0 : 1);
    // The flags are lowered before the script runs, so that only a gonext or gofirst from this
    // answer's own script can chain to another answer.
    m_goNext = m_goFirst = false;
    disableButtons();
    // A failed script still lets the answer finish: the error is only queued as a message on the
    // play screen, when there is one.
    if (!SScript::Succeeded(m_answerScript(answer))) {
        if (SStateGame* play = SStateGame::Of(*m_game))
            play->PlayEvents().QueueMessage("Script error!", SDialogMessage::kOk, nullptr);
    }
    // The answer's own page of text may leave too little room for its choices.
    bool overflow = false;
    if (answer.HasChoices()) {
        const int lines = measureChoices();
        // Example: with 10 visible lines, 3 lines still pending and 6 choice lines, 3 + 6 = 9
        // reaches 10 - 1, so the player gets Continue before the buttons.
        overflow = m_text.m_pending.Count() + lines >= int(m_text.m_visibleLines) - 1;
    }
    // Resetting the count makes Draw start a fresh page from the pending text.
    m_text.m_shownThisRun = 0;
    m_text.Draw();
    // The order of these cases decides what the talk waits for. A page still to read comes first,
    // then the answer buttons, then a list the script filled, then the end of the talk, and only
    // then going on by itself.
    if (m_text.HasPending() || overflow) {
        showContinueButton();
        return false;
    }
    if (answer.HasChoices()) {
        showAnswerButtons();
        return false;
    }
    if (m_listOpen) {
        showChoiceList();
        m_goNext = m_goFirst = false;
        return false;
    }
    setQuestionState(0);
    // After a goodbye, the column keeps only the goodbye button, and no further answer runs.
    if (m_ended) {
        clearTopics();
        placeGoodbyeButton();
        m_goNext = m_goFirst = false;
        return false;
    }
    rebuildTopics();
    updateButtons();
    // Going on needs either go-next within a topic or go-first; otherwise the answer ends with the
    // rebuilt topics shown.
    if (!(m_goNext && m_topic) && !m_goFirst) return false;
    const SDialogAnswer* next = followingAnswer();
    if (next == nullptr) {
        m_goNext = m_goFirst = false;
        endTopic();
        return false;
    }
    // The flags stay up for the next round, which continues the paragraph and clears them.
    m_answer = next;
    return true;
}

// Each choice counts at least one line, wrapped at the text width less the bullet. Empty slots
// count nothing, and so does a missing answer or person.
int SStateDialog::measureChoices() {
    if (m_answer == nullptr || m_person == nullptr) return 0;
    SDialogAnswer::SChoiceSlots slots{};
    const SDialogPerson person = m_person->Person();
    m_answer->GetChoices(slots, &person, *m_world);
    m_game->Services().text->SelectFont(1, kChoiceColour, kAnswersTopicBlend);
    const int width = std::max(int(m_text.m_w) - int(m_text.m_bulletWidth), 1);
    int total = 0;
    for (const SDialogChoice* choice : slots) {
        if (choice == nullptr) continue;
        SString text(choice->text.Text());
        if (m_game->Services().scriptContext) m_game->Services().scriptContext->SubstituteText(text);
        int widest = 0, lines = 0;
        m_game->Services().text->Measure(text.Text(), width, widest, lines);
        total += std::max(lines, 1);
    }
    return total;
}

bool SStateDialog::choicesOverflow(int choiceLines) const {
    const int waiting = m_text.m_pending.Count();
    // Narrow screens let the choices fill the whole page; the others keep one line spare. Example:
    // with 8 visible lines, 2 pending and 5 choice lines, 7 > 8 is false on a narrow screen, but 7
    // >= 7 overflows elsewhere.
    if (IsNarrowScreen(m_game->ScreenMode())) return waiting + choiceLines > int(m_text.m_visibleLines);
    return waiting + choiceLines >= int(m_text.m_visibleLines) - 1;
}

void SStateDialog::showAnswerButtons() {
    SDialogAnswer::SChoiceSlots slots{};
    const SDialogPerson person = m_person->Person();
    m_answer->GetChoices(slots, &person, *m_world);
    const int lineH = int(m_text.m_fontHeight) + 1;
    m_choiceLines = 0;
    // Button i stays tied to slot i, so its command kFirstAnswer + i names the slot even when
    // slots before it are empty. The button of an empty slot is never added.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == nullptr) continue;
        SString text(slots[i]->text.Text());
        if (m_game->Services().scriptContext) m_game->Services().scriptContext->SubstituteText(text);
        STopicButtonCtrl& button = m_answers[i];
        button.Setup(text.Text(), kFirstAnswer + uint32_t(i), int16_t(m_text.m_x), int16_t(m_text.m_y), m_text.m_w, 0,
                     kChoiceColour, kAnswersTopicBlend, 0);
        // Setup with height 0 leaves the button its wrapped height, which is rounded down here to
        // whole text lines, at least one per button.
        m_choiceLines += std::max(int(button.m_h) / std::max(lineH, 1), 1);
        AddCtrl(&button);
    }
    m_text.AddBlankLines(m_choiceLines);
    // One under the other from the first of the blank lines the text keeps for them.
    int32_t y = m_text.m_y + (int32_t(m_text.m_next) - m_choiceLines) * lineH;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == nullptr) continue;
        STopicButtonCtrl& button = m_answers[i];
        const int lines = std::max(int(button.m_h) / std::max(lineH, 1), 1);
        button.SetRect(int16_t(m_text.m_x), int16_t(y), m_text.m_w, uint16_t(lines * lineH));
        y += lines * lineH;
    }
    SetDirty();
    refocus();
}

void SStateDialog::removeAnswerButtons() {
    for (STopicButtonCtrl& button : m_answers) RemoveCtrl(&button);
    SetDirty();
}

// Continue sits at the right end of the text area's last visible line, offset differently on small
// screens.
void SStateDialog::showContinueButton() {
    const bool small = IsSmallScreen(m_game->ScreenMode());
    m_game->Services().text->SelectFont(1, kButtonInk, kButtonShade);
    const int w = m_game->Services().text->TextWidth("Continue") + 16, h = int(m_text.m_fontHeight) + 4;
    const int lineH = int(m_text.m_fontHeight) + 1;
    const int x = m_text.m_x + m_text.m_w - w + (small ? 1 : -5);
    const int y = m_text.m_y + lineH * (int(m_text.m_visibleLines) - 1) + (small ? 2 : -3);
    m_continue.SetRect(int16_t(x), int16_t(y), uint16_t(w), uint16_t(h));
    m_continue.SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                        m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), "Continue", kContinue, 1, kButtonInk,
                        kButtonShade, kWhite, kButtonShade, uint16_t(kContinueKey));
    AddCtrl(&m_continue);
    // The other buttons are disabled, so the talk waits on Continue alone.
    disableButtons();
    SetDirty();
    refocus();
}

uint32_t SStateDialog::onContinue() {
    m_game->PlaySound(kClickSound, 10);
    RemoveCtrl(&m_continue);
    SetDirty();
    m_text.m_shownThisRun = 0;
    m_text.Draw();
    // This follows runOneAnswer's checks, but it uses choicesOverflow and never chains on to
    // another answer.
    const bool choices = m_answer && m_answer->HasChoices();
    const bool overflow = choices && choicesOverflow(measureChoices());
    if (m_text.HasPending() || overflow) {
        showContinueButton();
        return kStay;
    }
    if (choices) {
        showAnswerButtons();
    } else if (m_listOpen) {
        showChoiceList();
        m_goNext = m_goFirst = false;
    } else {
        setQuestionState(0);
        rebuildTopics();
        updateButtons();
    }
    return kStay;
}

uint32_t SStateDialog::onAnswer(uint32_t index) {
    // Only an answer button on show answers; the ids past the four buttons never reach here.
    if (index >= m_answers.size() || !m_answers[index].IsActive() || m_answer == nullptr) return kStay;
    setQuestionState(int32_t(index) + 1);
    m_text.m_next = uint32_t(std::max<int>(int(m_text.m_next) - m_choiceLines, 0));
    m_text.m_reserved = 0;
    const ScreenMode type = m_game->ScreenMode();
    // In the 240x240 mode the page is always cleared before the chosen answer is printed; in
    // kUnpicked5 it is cleared only when the reserved lines would reach the page's end.
    if (type == ScreenMode::k240x240 ||
        (type == ScreenMode::kUnpicked5 && m_text.m_next + uint32_t(m_choiceLines) >= m_text.m_visibleLines))
        m_text.Clear();
    // The chosen choice is printed as the player's line before the buttons go.
    addLogText(m_answer->ChoiceText(int(index) + 1), 1);
    removeAnswerButtons();
    m_choiceLines = 0;
    goOn();
    return kStay;
}

void SStateDialog::goOn() {
    // The following answer is found before the flags are lowered, because followingAnswer reads
    // m_goFirst.
    const SDialogAnswer* next = followingAnswer();
    m_text.m_shownThisRun = 0;
    m_text.Draw();
    platform::Sleep(kAnswerPauseMs);
    m_goNext = m_goFirst = false;
    if (next == nullptr) {
        endTopic();
        return;
    }
    m_answer = next;
    runTopicScript();
}

// Starts an empty list for the running script to fill through AddListLine; the list only appears
// on screen after the script returns, in runOneAnswer or onContinue.
void SStateDialog::OpenChoiceList() {
    m_listOpen = true;
    m_list.ClearRows();
    m_list.m_selected = -1;
    m_list.m_top = 0;
    m_list.SetDirty();
}

void SStateDialog::AddListLine(const char* id, const char* title) {
    // Lines that come without an open list are dropped.
    if (!m_listOpen) return;
    // Both prefixes are two characters long, which onListChoice relies on when it strips them from
    // the chosen row.
    SString text(IsSmallScreen(m_game->ScreenMode()) ? "-\x0B" : "- ");
    text.Append(title ? title : "");
    m_list.AddRowLabel(id ? id : "", text.Text(), 0);
}

void SStateDialog::showChoiceList() {
    const ScreenMode type = m_game->ScreenMode();
    m_list.m_id = uint16_t(kList);
    m_list.SetRect(int16_t(m_text.m_x + m_indent), int16_t(m_text.m_y), uint16_t(std::max(int(m_text.m_w) - 10, 1)), 0);
    m_list.SetStyle(DrawsLargestFont(type) ? 2 : 1, kListInk, kListGround, nullptr);
    m_list.AutoSize(std::max(int(m_text.m_w) - 10 - 8, 1));
    const int minimumW = int(m_text.m_w) * 2 / 3;
    // A narrow list is widened to two thirds of the text width; for example, a 300-pixel text area
    // gives a list at least 200 pixels wide.
    if (int(m_list.m_w) < minimumW) m_list.m_w = uint16_t(minimumW);
    m_list.Layout(false);
    // The first row lit, so that the use key takes it at once, as Ok would.
    m_list.Select(m_list.RowCount() > 0 ? 0 : -1);
    const int rows = int(m_list.m_rowsPerPage);
    // One line more than the list's page is kept, for the Ok and Cancel row below it.
    m_text.AddBlankLines(rows + 1);
    const int lineH = int(m_text.m_fontHeight) + 1;
    const int y = m_text.m_y + (int(m_text.m_next) - rows - 1) * lineH;
    m_list.SetPos(int16_t(m_text.m_x + m_indent), int16_t(std::max(y, int(m_text.m_y))));
    AddCtrl(&m_list);
    if (m_list.RowCount() > rows) {
        m_listUp.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kUpArrowButton), kListUp, 0);
        m_listUp.SetRect(int16_t(m_list.m_x + m_list.m_w + 5), int16_t(m_list.m_y), kArrowW, kArrowH);
        m_listDown.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kDownArrowButton), kListDown, 0);
        m_listDown.SetRect(int16_t(m_list.m_x + m_list.m_w + 5), int16_t(m_list.m_y + m_list.m_h - kArrowH), kArrowW,
                           kArrowH);
        AddCtrl(&m_listUp);
        AddCtrl(&m_listDown);
    }
    m_game->Services().text->SelectFont(1, kButtonInk, kButtonShade);
    const int buttonH = int(m_text.m_fontHeight) + 4;
    const int okW = m_game->Services().text->TextWidth("Ok") + 16,
              cancelW = m_game->Services().text->TextWidth("Cancel") + 16;
    const int buttonsY = m_list.m_y + m_list.m_h + 5;
    // Escape cancels the list as Cancel does.
    for (auto [button, caption, command, x, w, hotkey] :
         {std::tuple{&m_listOk, "Ok", kListOk, m_list.m_x + 20, okW, uint16_t(0)},
          std::tuple{&m_listCancel, "Cancel", kListCancel, m_list.m_x + 20 + okW + 10, cancelW,
                     uint16_t(kActionRefuse)}}) {
        button->SetRect(int16_t(x), int16_t(buttonsY), uint16_t(w), uint16_t(buttonH));
        button->SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                         m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), caption, command, 1, kButtonInk,
                         kButtonShade, kWhite, kButtonShade, hotkey);
        AddCtrl(button);
    }
    SetDirty();
    refocus();
}

void SStateDialog::closeChoiceList() {
    m_listOpen = false;
    // Arrow buttons that were never added are removed as well; the code does not check which ones
    // were shown.
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_list, &m_listUp, &m_listDown, &m_listOk, &m_listCancel})
        RemoveCtrl(ctrl);
    m_list.ClearRows();
    SetDirty();
}

uint32_t SStateDialog::onListChoice(bool ok) {
    if (!m_listOpen) return kStay;
    const char* chosen = m_list.GetSelectedText();
    // Ok with no row lit is ignored and leaves the list open; Cancel always goes through.
    if (ok && m_list.m_selected < 0) return kStay;
    // Gives back the rows-plus-one lines that showChoiceList reserved.
    m_text.m_next = uint32_t(std::max<int>(int(m_text.m_next) - int(m_list.m_rowsPerPage) - 1, 0));
    m_text.m_reserved = 0;
    if (ok) {
        // The row's text without the mark the list puts before it.
        const size_t length = std::char_traits<char>::length(chosen);
        addLogText(length > 2 ? chosen + 2 : "", 1);
    } else {
        addLogText("...", 1);
    }
    if (m_game->Services().scriptContext)
        m_game->Services().scriptContext->SetListResult(ok ? m_list.GetSelectedKey() : "");
    closeChoiceList();
    goOn();
    return kStay;
}
