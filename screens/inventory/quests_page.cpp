/*
 * Drives the journal's Quests page. Build places the tiled background, the shared journal list
 * with quest-state side pictures, two labels and four filter buttons, then applies the given
 * filter. Each filter change rebuilds the rows from the player's quest entries, keeping those
 * whose state matches (filter 0 keeps all), and describes the first selection from the quest
 * table. OnCommand handles the filter buttons itself, writes the chosen filter back to the caller,
 * and passes every other id to the journal list.
 */
#include "screens/inventory/quests_page.h"

#include "data/quests/quest_table.h"
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kQuestsPageLabelColour = kPageInk;
constexpr uint32_t kQuestsPageLabelShade = kJournalInkShade;
// The fields go in SJournalListColours' order: row ink, ground, label ink, label shade.
constexpr SJournalListColours kColours{0xAAAAB4, kPageInk, kQuestsPageLabelColour, kQuestsPageLabelShade};
constexpr uint32_t kQuestsPageFilterColour = 0x2D2D2D;
constexpr uint32_t kQuestsPageFilterHighlight = 0x96F0FF;
constexpr uint32_t kQuestsPageFilterBlend = kOliveBlend;
// Index i is filter i: 0 shows all, and 1 to 3 match filterOf's results.
constexpr const char* kQuestsPageFilterNames[SQuestsPage::kFilters] = {"All", "Active", "Solved", "Failed"};
// Bits of SQuestEntry::state, read by QuestStateOf.
constexpr uint8_t kSolvedBit = 1;
constexpr uint8_t kFailedBit = 2;

// The filter that shows a quest of the state, besides "all".
uint32_t filterOf(SQuestState state) {
    switch (state) {
        case kQuestActive: return 1;
        case kQuestSolved: return 2;
        // Every state other than active or solved, failed included, falls under filter 3.
        default: return 3;
    }
}

}  // namespace

// Solved wins when both bits are set, and an entry with neither bit is active: state 3 gives
// solved, 2 gives failed, 0 gives active.
SQuestState QuestStateOf(const SQuestEntry& entry) {
    if (entry.state & kSolvedBit) return kQuestSolved;
    if (entry.state & kFailedBit) return kQuestFailed;
    return kQuestActive;
}

void SQuestsPage::Attach(SDialog* owner) {
    m_background.Attach(owner);
    m_list.Attach(owner);
    m_descriptionLabel.Attach(owner);
    m_showLabel.Attach(owner);
    for (STopicButtonCtrl& button : m_filterButtons) button.Attach(owner);
}

void SQuestsPage::Build(SDialog& owner, SGameData& game, uint32_t filter) {
    m_game = &game;
    m_background.SetTile(game.InterfacePicture(SInterfaceRole::kSpellBookBackground));
    m_background.m_tileMode = SFillBmpCtrl::kTiled;
    owner.PlaceCtrl(m_background, kBackground);
    m_list.Build(owner, game, "Quests", kColours);
    // Set before setFilter fills the rows, which carry their state as their value.
    m_statePictures = game.InterfaceSet<3>(SInterfaceRole::kQuestStateMarks);
    m_list.m_list.SetSidePictures(m_statePictures);
    if (owner.PlaceCtrl(m_descriptionLabel, kDescriptionLabel))
        m_descriptionLabel.SetTextEx("Description:", STextAlign::kLeft, 1, kQuestsPageLabelColour,
                                     kQuestsPageLabelShade);
    if (owner.PlaceCtrl(m_showLabel, kShowLabel))
        m_showLabel.SetTextEx("Show:", STextAlign::kLeft, 1, kQuestsPageLabelColour, kQuestsPageLabelShade);
    for (uint32_t i = 0; i < kFilters; ++i)
        if (owner.PlaceCtrl(m_filterButtons[i], kFirstFilter + i))
            m_filterButtons[i].SetupSimple(kQuestsPageFilterNames[i], kFirstFilter + i, kQuestsPageFilterColour,
                                           kQuestsPageFilterHighlight, kQuestsPageFilterBlend);
    // setFilter fills the list and describes the selection, so it must follow m_list.Build and the
    // side pictures.
    setFilter(filter);
}

void SQuestsPage::setFilter(uint32_t filter) {
    m_filter = filter;
    // A filter outside 0 to 3 checks no button, and fill keeps no rows for it, since filterOf only
    // yields 1 to 3.
    for (uint32_t i = 0; i < kFilters; ++i) m_filterButtons[i].SetChecked(i == filter);
    fill();
}

void SQuestsPage::fill() {
    m_list.Clear();
    const SPtrArray<SQuestEntry>& quests = m_game->Player().Quests();
    for (int i = 0; i < quests.Count(); ++i) {
        const SQuestEntry* entry = quests[i];
        // Empty slots in the player's quest array are skipped.
        if (entry == nullptr) continue;
        const SQuestState state = QuestStateOf(*entry);
        // Filter 0 skips the state test.
        if (m_filter != 0 && filterOf(state) != m_filter) continue;
        // A quest the table lacks (a save from other data) keeps its row under the name it was saved with.
        const SQuest* quest = m_game->Tables().questTable.Find(entry->name.Text());
        // The key is the saved quest name, which describe looks up in the table again.
        m_list.AddRow(entry->name.Text(), quest ? quest->title.Text() : entry->name.Text(), state);
    }
    m_list.ShowFirstPage();
    // Runs after ShowFirstPage, so it reads the new page's selection.
    describe();
}

void SQuestsPage::describe() {
    const char* key = m_list.SelectedKey();
    // With no selection the key is "" and the description is cleared; a key missing from the table
    // also clears it, while its row stays listed.
    const SQuest* quest = *key ? m_game->Tables().questTable.Find(key) : nullptr;
    m_list.Describe(quest ? quest->title.Text() : "", quest ? quest->text.Text() : "");
}

bool SQuestsPage::OnCommand(uint32_t id, uint32_t& filter) {
    if (id >= kFirstFilter && id < kFirstFilter + kFilters) {
        m_game->PlaySound(kConfirmSound, 10);
        // Written back through the reference, so the caller's stored filter follows the button and
        // survives a rebuild.
        filter = id - kFirstFilter;
        setFilter(filter);
        return true;
    }
    const SJournalList::Answer answer = m_list.OnCommand(id);
    if (answer == SJournalList::Answer::kDescribe) describe();
    // kDescribe and kDone both count as handled.
    return answer != SJournalList::Answer::kNotMine;
}
