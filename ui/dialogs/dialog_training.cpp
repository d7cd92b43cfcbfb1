/*
 * Runs the trainer dialog. Init attaches the controls once. Open places them, records the trainer
 * and the skill it teaches, and fills the title. Refresh rebuilds the level, the price or refusal,
 * the gold and whether Train shows, all from the player's current state. Train spends the m_cost
 * and obeys the m_canTrain that the latest Refresh left, so those two fields hold only after a
 * Refresh.
 */
#include "ui/dialogs/dialog_training.h"

#include <tuple>

#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialogs/choice_dialog.h"

namespace {

constexpr char kTrainingGoldGlyph = 9;

}  // namespace

void SDialogTraining::Init(SGameData* game) {
    SDialog::Init(game);
    // Attaching happens only here; Open just places and fills the controls, so reopening for
    // another trainer reuses them.
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_frame, &m_title, &m_level, &m_status, &m_gold, &m_train, &m_close})
        ctrl->Attach(this);
}

void SDialogTraining::Open(const SNpcType& trainer) {
    OpenCentred(*this, kLayout);
    PlaceOuterFrame(*this, m_frame);
    // Each tuple pairs a text with its layout id and font. The title alone is font 2 and white;
    // the others are font 1 and light grey, and all start empty.
    for (auto [text, id, font] : {std::tuple{&m_title, kTitle, 2u}, std::tuple{&m_level, kLevel, 1u},
                                  std::tuple{&m_status, kStatus, 1u}, std::tuple{&m_gold, kGold, 1u}}) {
        PlaceCtrl(*text, id);
        text->SetTextEx("", STextAlign::kCentred, font, text == &m_title ? kWhite : kLightGrey, kInk);
    }
    PlaceOkCancel(*this, m_train, kTrain, m_close, kClose);

    // refusal reads this trainer's limit and display name on every Refresh, so the pointer must
    // stay valid while the dialog is open.
    m_trainer = &trainer;
    m_skill = trainer.TrainedSkill();
    // A skill the table gives no name gets an empty name, so the title and refusals still format.
    const char* name = m_game->Tables().skills.Name(int(m_skill));
    m_skillName.Assign(name ? name : "");
    SString title;
    title.Format("%s trains %s.", trainer.DisplayName(), m_skillName.Text());
    m_title.SetText(title.Text());
    // Every text and Train's visibility are set before the dialog is first drawn.
    Refresh();
    ResetPenGate();
}

// When barred, Refresh shows level 0 and refusal says the skill cannot be learned.
bool SDialogTraining::isBarred() const { return m_skill == m_game->Player().ExcludedSkill(); }

// The first check that applies gives the message. With the attribute at 20, skill 40 is refused
// because 40 >= 2 * 20, and skill 39 may train.
SString SDialogTraining::refusal(uint32_t level) const {
    const SPlayer& player = m_game->Player();
    const SSkillDef* skill = m_game->Tables().skills.Entry(int(m_skill));
    SString text;
    // A trainer of a skill the table lacks teaches nothing, as one of a barred skill.
    if (skill == nullptr || isBarred()) {
        text.Format("You cannot learn %s.", m_skillName.Text());
    } else if (level >= m_trainer->TrainingLimit()) {
        text.Format("%s cannot train you anymore.", m_trainer->DisplayName());
    } else if (uint32_t(player.SkillValue(m_skill)) >= 2 * player.BaseAttribute(skill->attribute)) {
        const char* attribute = m_game->Tables().attributes.FullName(int(skill->attribute));
        text.Format("You need higher %s to learn %s.", attribute ? attribute : "", m_skillName.Text());
    }
    return text;
}

void SDialogTraining::Refresh() {
    const SPlayer& player = m_game->Player();
    const uint32_t level = isBarred() ? 0 : uint32_t(player.SkillValue(m_skill));
    SString text;
    text.Format("Your skill level: %u", level);
    ToDigitGlyphs(text);
    m_level.SetText(text.Text());

    text = refusal(level);
    // Cleared first so that any refusal leaves Train hidden and makes Train() do nothing.
    m_canTrain = false;
    if (text.IsEmpty()) {
        // The cost is looked up by the current level and passed through the player's price
        // adjustment. m_cost keeps it for Train.
        m_cost = player.AdjustPrice(SSkillTable::GetLevelCost(int(level)), true);
        text.Format("Cost for the next level: %u%c", m_cost, kTrainingGoldGlyph);
        // Gold equal to the cost is enough: cost 100 with gold 100 may train.
        m_canTrain = m_cost <= player.Gold();
    }
    m_status.SetText(text.Text());

    text.Format("Your gold: %u%c", player.Gold(), kTrainingGoldGlyph);
    ToDigitGlyphs(text);
    m_gold.SetText(text.Text());
    m_train.SetVisible(m_canTrain);
    SetDirty();
}

void SDialogTraining::Train() {
    if (!m_canTrain) return;
    SPlayer& player = m_game->Player();
    player.AddSkillValue(m_skill, 1, false);
    player.RemoveGold(m_cost, false);
    // Recomputes from the raised level, so the next price or a new refusal shows while the dialog
    // stays open.
    Refresh();
}

uint32_t SDialogTraining::OnCommand(uint32_t id) {
    switch (id) {
        case kTrain:
            // The sound plays even when Train does nothing.
            m_game->PlaySound(kConfirmSound, 10);
            Train();
            return 0;
        // Close goes to the parent; any other id returns 0.
        case kClose: return ForwardToParent(*this, id);
        default: return 0;
    }
}
