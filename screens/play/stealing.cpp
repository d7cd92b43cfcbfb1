// Stealing from a townsperson: the question with the chance in words, and the try. A person of
// goods loses a random piece of them; a caught thief is a criminal, less famous, and watched.
#include "screens/play/stealing.h"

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
#include "screens/play/grid_world.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"
#include "ui/dialogs/dialog_message.h"

namespace {

// The same skill number drives both the chance and the count of skill uses on a try.
constexpr uint32_t kStealth = 20;
// Witnesses are looked for in a 5 by 5 square of cells centred on the player.
constexpr int kWitnessReach = 2;
constexpr int kFullChance = 100;
constexpr int kUnskilledChance = 60;
constexpr int kWatcherPenalty = 5;
constexpr int32_t kCaughtCrime = 2;
constexpr int32_t kCaughtFame = -2;

// The chance is not clamped, so a value below 41, zero or negative reads "slight". For example 100
// - 5 × 3 = 85 reads "good".
const char* chanceWord(int chance) {
    if (chance >= 91) return "very good";
    if (chance >= 71) return "good";
    if (chance >= 41) return "average";
    return "slight";
}

}  // namespace

SStealing::SStealing(SPlayRoomsScreen& screen, const SPlayerPlace& place, const SGridWorld& gridWorld,
                     SPersonsInView& persons)
    : m_screen(screen), m_place(place), m_gridWorld(gridWorld), m_persons(persons) {}

SCreature* SStealing::targetCreature() const {
    return m_target.map != nullptr ? m_target.map->FindCreature(m_target.id) : nullptr;
}

int SStealing::countPersonsNear() const {
    int count = 0;
    // Each cell has two creature slots, and only persons that show in their cell are counted.
    for (int y = m_place.Y() - kWitnessReach; y <= m_place.Y() + kWitnessReach; ++y)
        for (int x = m_place.X() - kWitnessReach; x <= m_place.X() + kWitnessReach; ++x)
            for (int slot = 0; slot < 2; ++slot) {
                const SCreature* creature = m_gridWorld.CreatureInSlot(x, y, slot);
                if (creature != nullptr && creature->IsPerson() && m_gridWorld.CreatureShows(x, y, *creature)) ++count;
            }
    return count;
}

int SStealing::Chance(int peopleAround) const {
    const SPlayer& player = m_screen.Game().Player();
    const SCreature* person = targetCreature();
    const SMonster* monster = person != nullptr ? person->monster : nullptr;
    const int difficulty = monster != nullptr ? monster->StealDifficulty() : 0;
    const int skill = player.SkillValue(kStealth) + player.FortifySkillTotal(kStealth);
    // For example, a player below the difficulty with 2 persons around gets 60 - 10 = 50, which
    // reads "average".
    return (skill < difficulty ? kUnskilledChance : kFullChance) - kWatcherPenalty * peopleAround;
}

void SStealing::Ask(SMap& map, SCreature& creature) {
    // The target is set before the chance is reckoned because Chance finds the person through
    // targetCreature. It is set again afterwards with the chance the question shows.
    m_target = {&map, creature.id, 0};
    const int around = countPersonsNear();
    const int chance = Chance(around);
    m_target = {&map, creature.id, chance};
    SString text;
    // The words about people around appear only when more than one person is counted.
    if (around > 1) text.Assign("There are people around.\r");
    text.AppendFormat("Do you try to steal (chance: %s)?", chanceWord(chance));
    m_screen.Ask(text.Text(), SDialogMessage::kYes | SDialogMessage::kNo, SPlaySubMode::kStealQuestion);
}

void SStealing::Answer(uint32_t answer) {
    if (answer == SDialogMessage::kYes)
        steal();
    else if (SCreature* person = targetCreature())
        m_persons.TurnToPlayer(*person);
    // The target is cleared after either answer, so a later Answer finds no person.
    m_target = {};
}

void SStealing::steal() {
    SPlayer& player = m_screen.Game().Player();
    SCreature* person = targetCreature();
    // Without the person or a random source, the try does nothing and the skill use is not
    // counted.
    if (person == nullptr || !m_screen.Game().Services().random) return;
    player.CountSkillUse(kStealth);
    SRandom& random = *m_screen.Game().Services().random;
    // The try fails when the roll reaches the chance. With a chance of 85, rolls from 85 upward
    // are caught.
    if (random.Next(100) >= m_target.chance) {
        m_screen.QueueMessage("You failed!", SDialogMessage::kOk, nullptr);
        player.AddCrime(kCaughtCrime);
        player.AddFame(kCaughtFame);
        m_persons.TurnToPlayer(*person);
        return;
    }
    // A containerId of 0 means the person has no goods to look up.
    SItemList* goods = person->containerId != 0 ? m_target.map->FindContainer(person->containerId) : nullptr;
    if (goods == nullptr || goods->Count() == 0) {
        m_screen.QueueMessage("There's nothing to steal!", SDialogMessage::kOk, nullptr);
        return;
    }
    // A random index picks the item, and Take removes it from the person's goods before it goes to
    // the player.
    std::unique_ptr<SItem> item = goods->Take(goods->At(random.Next(goods->Count())));
    SString text("You have stolen ");
    FormatItemPhrase(*item->m_type, 1, text);
    text.Append(".");
    player.AddOwnedItem(std::move(item));
    m_screen.QueueMessage(text.Text(), SDialogMessage::kOk, nullptr);
}
