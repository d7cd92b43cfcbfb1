#include "support/screen_fit.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "ui/dialog.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/player_equip_ctrl.h"
#include "ui/widgets/text_ctrl.h"
#include "ui/widgets/title_text_ctrl.h"
#include "ui/widgets/topic_button_ctrl.h"

namespace {

std::string fitPlace(const SCtrl& ctrl) {
    return "control " + std::to_string(ctrl.m_id) + " (" + std::to_string(ctrl.m_x) + "," + std::to_string(ctrl.m_y) +
           " " + std::to_string(ctrl.m_w) + "x" + std::to_string(ctrl.m_h) + ")";
}

// What the control reads as: its text, its caption or its topic; empty for one that shows none.
std::string fitWords(const SCtrl& ctrl) {
    if (const auto* text = dynamic_cast<const STextCtrl*>(&ctrl)) return text->m_words.Text();
    if (const auto* topic = dynamic_cast<const STopicButtonCtrl*>(&ctrl)) return topic->m_topic.Text();
    if (const auto* button = dynamic_cast<const SButtonCtrl*>(&ctrl))
        return button->m_showCaption ? button->m_caption.Text() : "";
    return "";
}

// A text, a topic or a button: what must not be cut into by another of them.
bool fitReads(const SCtrl& ctrl) {
    return dynamic_cast<const SButtonCtrl*>(&ctrl) != nullptr || !fitWords(ctrl).empty();
}

// The outline and the lit edge of a button's picture or a text bar's ends.
constexpr int kRim = 2;

// A font's line keeps blank rows under its letters, the room of a descender: a last line may reach
// that far past its control's bottom before a letter is cut.
int fitSlack(SText& text) { return text.LineHeight() / 5; }

// Two lines of text in controls of their own may come closer than a line's height, by the rows
// above the capitals and below the descenders (a third of the line), before letters touch.
int fitNearness(const SCtrl& ctrl, SText& text) {
    uint32_t font = 0;
    if (const auto* label = dynamic_cast<const STextCtrl*>(&ctrl)) font = label->m_font;
    if (const auto* topic = dynamic_cast<const STopicButtonCtrl*>(&ctrl)) font = topic->m_font;
    if (const auto* button = dynamic_cast<const SButtonCtrl*>(&ctrl)) font = button->m_font;
    if (fitWords(ctrl).empty()) return 0;
    text.SelectFont(int(font), 0, 0);
    return text.LineHeight() / 3;
}

// Why the control's words do not fit it, or "".
std::string fitWordsFault(const SCtrl& ctrl, SText& text) {
    if (const auto* label = dynamic_cast<const STextCtrl*>(&ctrl); label && !label->m_words.IsEmpty()) {
        text.SelectFont(int(label->m_font), 0, 0);
        int widest = 0, lines = 0;
        text.Measure(label->m_words.Text(), label->m_w, widest, lines);
        const int tall = lines * (text.LineHeight() + 1) - 1;
        if (tall - fitSlack(text) > int(label->m_h))
            return std::to_string(lines) + " lines need " + std::to_string(tall) + " rows";
        // A word wider than the control is drawn cut where the control ends.
        if (widest > int(label->m_w) + 1) return "a line is " + std::to_string(widest) + " wide";
    }
    if (const auto* button = dynamic_cast<const SButtonCtrl*>(&ctrl); button && button->m_showCaption) {
        text.SelectFont(int(button->m_font), 0, 0);
        if (text.LineHeight() > int(button->m_h))
            return "its caption's line is " + std::to_string(text.LineHeight()) + " rows high";
        // The caption's ink (a line's width less the empty column after its last glyph) keeps off
        // the rim of the button's picture or of the bar's rounded ends.
        const int ink = text.TextWidth(button->m_caption.Text()) - 1;
        if (ink + 2 * kRim > int(button->m_w))
            return "its caption is " + std::to_string(ink) + " wide between rims " + std::to_string(kRim) + " wide";
    }
    return "";
}

// Whether two controls share columns and more rows than they may.
bool fitOverlap(const SCtrl& a, const SCtrl& b, int nearness) {
    const int rows = std::min(a.m_y + a.m_h, b.m_y + b.m_h) - std::max<int>(a.m_y, b.m_y);
    return a.m_x < b.m_x + b.m_w && b.m_x < a.m_x + a.m_w && rows > nearness;
}

bool fitHolds(const SCtrl& outer, const SCtrl& inner) {
    return outer.m_x <= inner.m_x && outer.m_y <= inner.m_y && inner.m_x + inner.m_w <= outer.m_x + outer.m_w &&
           inner.m_y + inner.m_h <= outer.m_y + outer.m_h;
}

// A paged text or the equipment doll: what a button lying inside it still covers, a line of the
// text or a slot of the doll.
bool fitCoverable(const SCtrl& ctrl) {
    return dynamic_cast<const STitleTextCtrl*>(&ctrl) != nullptr ||
           dynamic_cast<const SPlayerEquipCtrl*>(&ctrl) != nullptr;
}

void fitDialog(const SDialog& dialog, int width, int height, std::vector<std::string>& faults) {
    const std::string name = "layout " + std::to_string(dialog.m_layoutId) + ": ";
    std::vector<const SCtrl*> shown;
    for (int i = 0; i < dialog.m_ctrls.Count(); ++i) {
        const SCtrl* ctrl = dialog.m_ctrls[i];
        if (ctrl == nullptr || !ctrl->IsShown() || ctrl->m_w == 0 || ctrl->m_h == 0) continue;
        shown.push_back(ctrl);
        const std::string words = fitWords(*ctrl);
        const std::string quoted = words.empty() ? "" : " \"" + words + "\"";
        if (ctrl->m_x < 0 || ctrl->m_y < 0 || ctrl->m_x + ctrl->m_w > width || ctrl->m_y + ctrl->m_h > height)
            faults.push_back(name + fitPlace(*ctrl) + quoted + " leaves the screen");
        if (const std::string why = fitWordsFault(*ctrl, *dialog.m_text); !why.empty())
            faults.push_back(name + fitPlace(*ctrl) + quoted + " does not fit: " + why);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const SCtrl& a = *shown[i];
            const SCtrl& b = *shown[j];
            const bool aButton = dynamic_cast<const SButtonCtrl*>(&a) != nullptr;
            const bool bButton = dynamic_cast<const SButtonCtrl*>(&b) != nullptr;
            if (((aButton && fitCoverable(b)) || (bButton && fitCoverable(a))) && fitOverlap(a, b, 0)) {
                faults.push_back(name + fitPlace(a) + " and " + fitPlace(b) + ": a button covers a text or the doll");
                continue;
            }
            if (!fitReads(a) || !fitReads(b) ||
                !fitOverlap(a, b, std::max(fitNearness(a, *dialog.m_text), fitNearness(b, *dialog.m_text))) ||
                fitHolds(a, b) || fitHolds(b, a))
                continue;
            faults.push_back(name + fitPlace(a) + " \"" + fitWords(a) + "\" and " + fitPlace(b) + " \"" + fitWords(b) +
                             "\" cut into each other");
        }
}

}  // namespace

std::vector<std::string> ControlsThatDoNotFit(const SDialog& screen, int screenWidth, int screenHeight) {
    std::vector<std::string> faults;
    for (const SDialog* dialog = &screen; dialog != nullptr; dialog = dialog->m_child)
        fitDialog(*dialog, screenWidth, screenHeight, faults);
    return faults;
}
