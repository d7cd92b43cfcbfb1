// Stealing from a townsperson: the question with the chance in words, and the try. A person of
// goods loses a random piece of them; a caught thief is a criminal, less famous, and watched.
#include "data/items/item.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/monster.h"
#include "data/player/item_phrase.h"
#include "data/player/player.h"
#include "engine/base/random.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "screens/play/state_game.h"
#include "ui/dialogs/dialog_message.h"

namespace {

// This skill index serves three uses: the stealer's skill value, the fortify total added to it,
// and the skill use counted on each try.
constexpr uint32_t kStealth = 20;
// This reach makes a 5 by 5 square centred on the player. Each cell has two creature slots, so at
// most 50 persons are counted.
constexpr int kStealingNearReach = 2;
constexpr int kFullChance = 100;
constexpr int kUnskilledChance = 60;
constexpr int kWatcherPenalty = 5;
constexpr int32_t kCaughtCrime = 2;
constexpr int32_t kCaughtFame = -2;

// These thresholds turn a chance into words. For example, 100 reads "very good", 75 reads "good"
// and 45 reads "average".
const char* chanceWord(int chance) {
    if (chance >= 91) return "very good";
    if (chance >= 71) return "good";
    if (chance >= 41) return "average";
    return "slight";
}

}  // namespace

int SStateGame::CountPersonsNear() const {
    int count = 0;
    for (int y = m_place.Y() - kStealingNearReach; y <= m_place.Y() + kStealingNearReach; ++y)
        for (int x = m_place.X() - kStealingNearReach; x <= m_place.X() + kStealingNearReach; ++x)
            for (int slot = 0; slot < 2; ++slot) {
                const SCreature* creature = creatureInSlot(x, y, slot);
                if (creature != nullptr && creature->IsPerson() && creatureShows(x, y, *creature)) ++count;
            }
    return count;
}

// With no target or monster the difficulty is 0. Then any non-negative skill gives the full
// chance, less 5 for each person around. For example, a skill below the difficulty with 3 people
// around gives 60 - 15 = 45.
int SStateGame::StealChance(int peopleAround) const {
    const SPlayer& player = m_game->Player();
    const SCreature* person = m_persons.StealTargetCreature();
    const SMonster* monster = person != nullptr ? person->monster : nullptr;
    const int difficulty = monster != nullptr ? monster->StealDifficulty() : 0;
    const int skill = player.SkillValue(kStealth) + player.FortifySkillTotal(kStealth);
    return (skill < difficulty ? kUnskilledChance : kFullChance) - kWatcherPenalty * peopleAround;
}

void SStateGame::AskSteal(SMap& map, SCreature& creature) {
    // The target is set first with chance 0 because StealChance reads the target creature back
    // through m_persons. It is then set again with the computed chance, which Steal rolls against.
    m_persons.SetStealTarget({&map, creature.id, 0});
    const int around = CountPersonsNear();
    const int chance = StealChance(around);
    m_persons.SetStealTarget({&map, creature.id, chance});
    SString text;
    // Only a count above one adds the warning line ahead of the question.
    if (around > 1) text.Assign("There are people around.\r");
    text.AppendFormat("Do you try to steal (chance: %s)?", chanceWord(chance));
    ask(text.Text(), SDialogMessage::kYes | SDialogMessage::kNo, SPlaySubMode::kStealQuestion);
}

// Refusing turns the person toward the player. In either case the target is cleared afterwards.
void SStateGame::AnswerStealQuestion(uint32_t answer) {
    if (answer == SDialogMessage::kYes)
        Steal();
    else if (SCreature* person = m_persons.StealTargetCreature())
        TurnPersonToPlayer(*person);
    m_persons.SetStealTarget({});
}

void SStateGame::Steal() {
    SPlayer& player = m_game->Player();
    SCreature* person = m_persons.StealTargetCreature();
    if (person == nullptr || !m_game->Services().random) return;
    // The skill use is counted before the roll, so a failed try counts too.
    player.CountSkillUse(kStealth);
    SRandom& random = *m_game->Services().random;
    // With a chance of 45, a roll of 45 or more fails. A failure adds crime, lowers fame and turns
    // the person toward the player.
    if (random.Next(100) >= m_persons.StealTarget().chance) {
        QueueMessage("You failed!", SDialogMessage::kOk, nullptr);
        player.AddCrime(kCaughtCrime);
        player.AddFame(kCaughtFame);
        TurnPersonToPlayer(*person);
        return;
    }
    // A containerId of 0 means the person has no goods.
    SItemList* goods = person->containerId != 0 ? m_persons.StealTarget().map->FindContainer(person->containerId)
                                                : nullptr;
    if (goods == nullptr || goods->Count() == 0) {
        QueueMessage("There's nothing to steal!", SDialogMessage::kOk, nullptr);
        return;
    }
    // The random index picks one of the Count items. Take removes that item from the person's
    // goods, and the player then owns it.
    std::unique_ptr<SItem> item = goods->Take(goods->At(random.Next(goods->Count())));
    SString text("You have stolen ");
    FormatItemPhrase(*item->m_type, 1, text);
    text.Append(".");
    player.AddOwnedItem(std::move(item));
    QueueMessage(text.Text(), SDialogMessage::kOk, nullptr);
}
