// The player's quests: given, solved or failed, and dropped, each told with the quest's title.
#include "data/player/player.h"
#include "data/quests/quest_table.h"

namespace {

// Each quest's state holds one of these two values. The solved and failed tests read it bit by
// bit, so an entry whose state is 0 counts as given but neither solved nor failed.
constexpr uint8_t kSolved = 1;
constexpr uint8_t kFailed = 2;

}  // namespace

void SPlayer::AddQuest(const char* name) {
    // A quest is added only when the world's quest table knows the name. With no table loaded, or
    // a name already in the list, nothing is added and nothing is shown.
    const SQuest* quest = m_rules.quests ? m_rules.quests->Find(name) : nullptr;
    if (quest == nullptr || HasQuest(name)) return;
    auto entry = std::make_unique<SQuestEntry>();
    // The entry stores the table's copy of the name, not the caller's pointer.
    entry->name.Set(quest->name.Text());
    m_quests.Add(entry.release(), ListOrder::Appended);
    SString text;
    text.Format("You have a new quest: %s.", quest->title.Text());
    show(text.Text());
}

void SPlayer::EndQuest(const char* name, bool solved) {
    SQuestEntry* entry = FindQuest(name);
    if (entry == nullptr) return;
    // Ending overwrites the state. The entry stays in the list, so a quest failed after being
    // solved then reads as failed only.
    entry->state = solved ? kSolved : kFailed;
    // A quest the world no longer has has no title to tell of.
    const SQuest* quest = m_rules.quests ? m_rules.quests->Find(name) : nullptr;
    if (quest == nullptr) return;
    SString text;
    text.Format(solved ? "The %s quest has been solved." : "The %s quest has failed.", quest->title.Text());
    show(text.Text());
}

void SPlayer::RemoveQuest(const char* name) {
    SQuestEntry* entry = FindQuest(name);
    if (entry == nullptr) return;
    // The entry leaves the list before it is deleted. The title lookup below uses the caller's
    // name, not the deleted entry's.
    m_quests.Remove(entry);
    delete entry;
    const SQuest* quest = m_rules.quests ? m_rules.quests->Find(name) : nullptr;
    if (quest == nullptr) return;
    SString text;
    text.Format("The %s quest has been removed.", quest->title.Text());
    show(text.Text());
}

bool SPlayer::IsQuestSolved(const char* name) const {
    const SQuestEntry* entry = FindQuest(name);
    return entry && (entry->state & kSolved) != 0;
}

bool SPlayer::IsQuestFailed(const char* name) const {
    const SQuestEntry* entry = FindQuest(name);
    return entry && (entry->state & kFailed) != 0;
}
