#include "tools/sampledata/sample_merchants.h"

#include <memory>
#include <string>

#include "data/dialogue/dialog_topic_set.h"
#include "data/items/item_classes.h"
#include "data/items/item_database.h"
#include "data/persons/npc_table.h"
#include "data/quests/quest.h"
#include "data/quests/quest_table.h"
#include "data/world/interior.h"
#include "engine/base/archive.h"
#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/sample_cards.h"
#include "tools/sampledata/sample_dialogue.h"
#include "tools/sampledata/sample_item_types.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_village_quest.h"

namespace {

const SSampleItemType kRing[] = {
    {kSampleQuestItem, "Tobin's silver ring", kItemMiscellaneous, 0, 0, 0, 10,
     "A worn silver ring set with a small blue stone. The inside is scratched with the letter T."},
};

const std::string kAcceptRing = TakeUpQuestScript(kSampleQuest);
const std::string kTakeUpLocket = TakeUpLocketScript();
// A player who found the ring before Tobin asked for it hands it in all the same. With the ring
// back he sends the player on to Ilse, whose locket is the world's third quest: newcomers who
// never met a townsman willing to talk never heard of it.
const std::string kHandInRing = kAcceptRing + "\n" +
                                QuestHandInScript(kSampleQuestItem, kSampleQuest, kSampleQuestGold, kSampleQuestXp) +
                                "\n" + kTakeUpLocket;
const std::string kTellOfIlse = std::string("Ilse the widow lost her mother's locket in the dungeon. ") +
                                kWhereIlseStands;
const std::string kMoreWork = "You found my ring, and I still owe you a drink for it. If you want more work: " +
                              kTellOfIlse;
// The rumour of the locket puts its quest in the journal, so that the player has where Ilse stands
// in writing.
const std::string kHaleTells =
    std::string(R"(if ( getobjectlistresult ( ) == "goblin" ) message ( "A goblin lurks under the crossroads." ) ;
            if ( getobjectlistresult ( ) == "road" ) message ( "The east road is safe by day." ) ;
            if ( getobjectlistresult ( ) == "locket" ) message ( ")") +
    kTellOfIlse + R"(" ) ;
            if ( getobjectlistresult ( ) == "locket" ) )" +
    kTakeUpLocket;

uint16_t categories(std::initializer_list<int> classes) {
    uint16_t mask = 0;
    for (int itemClass : classes) mask |= BuiltInItemCategory(itemClass).bit;
    return mask;
}

void addTobin(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package) {
    SNpcType& tobin = AddSamplePerson(persons, faces, package, kSampleMerchant, "bres_tobin", "Tobin the trader", 1);
    tobin.shopLevel = 1;
    // He stocks potions and buys potions and rings, at most 20 gold a piece: less than a copper
    // ring is worth, so that selling one asks first.
    tobin.classMask = categories({kItemPotion, kItemAccessory});
    tobin.wideValue = kSampleMerchantMaxPrice;
    tobin.roomPrice = 12;
    tobin.smallValues[3] = SNpcType::kTrade;
    tobin.topics->AddGreeting(SampleTopic("base_tobinhello", "Hello",
                                          {{"Potions, fresh from the brewer! Looking to buy or sell, %PCName%?"}}));
    // The first answer whose tests hold is given: thanks once solved, the hand-in while he has the
    // ring's quest and the player the ring, a reminder while only the quest, else the question.
    // Asked of the ring itself he gives the quest as he tells of it, and a plain ring the player
    // carries gets a word of how it differs from his.
    tobin.topics->AddTopic(SampleTopic(
        "base_tobinwork", "Work",
        {{.text = "You found my ring, and I still owe you a drink for it. Ilse says you brought her locket home too!",
          .tests = {{{kQuestSolvedTest, 1, kSampleQuest}, {kQuestSolvedTest, 1, kLocketQuest}}}},
         {.text = kMoreWork.c_str(), .script = kTakeUpLocket.c_str(), .tests = {{{kQuestSolvedTest, 1, kSampleQuest}}}},
         {.text = "Have you found my ring? Ask me about the ring when you have it.",
          .tests = {{{kQuestHeldTest, 1, kSampleQuest}}}},
         {.text = "I lost my silver ring on the south road, on the sand of the road itself, two steps past the end "
                  "of the crossroads. Will you look for it? I cannot leave the stall while the brewer's cart is due.",
          .choices = {"I will find it.", "Not now."}},
         {.text = "Thank you! Come back when you have it.", .script = kAcceptRing.c_str(), .reply = 1},
         {.text = "Another time, then.", .reply = 2}}));
    tobin.topics->AddTopic(SampleTopic(
        "base_tobinring", "Ring",
        {{.text = "It is back on my finger, where it belongs. Thank you again.",
          .tests = {{{kQuestSolvedTest, 1, kSampleQuest}}}},
         {.text = "My ring! The blue stone and all. Here, take this for your trouble, and my thanks. Ilse the widow "
                  "lost something too: she waits on the north street, between the rain bell and the scribe's stall.",
          .script = kHandInRing.c_str(),
          .tests = {{{kItemsOwnedTest, 1, kSampleQuestItem, kAtLeast}}}},
         {.text = "That is not my ring: mine is silver, set with a small blue stone, and has a T scratched inside. "
                  "It must lie on the road itself, two steps south of the crossroads' end.",
          .script = kAcceptRing.c_str(),
          .tests = {{{kItemsOwnedTest, 1, "base_ring_silver", kAtLeast}}}},
         {.text = "That is not my ring: mine is silver, not gold, and set with a small blue stone.",
          .script = kAcceptRing.c_str(),
          .tests = {{{kItemsOwnedTest, 1, "base_ring_plaingold", kAtLeast}}}},
         {.text = "That is not my ring: mine is silver, not copper, and set with a small blue stone.",
          .script = kAcceptRing.c_str(),
          .tests = {{{kItemsOwnedTest, 1, "base_ring_copper", kAtLeast}}}},
         {.text =
              "Silver, with a small blue stone. My mother's. Walk south from the crossroads along the road, past "
              "the cellar's house: two steps past the end of the crossroads, where the map names the place the south "
              "road, it lies on the sand. "
              "Bring it back, and I will make it worth your while.",
          .script = kAcceptRing.c_str()}}));
}

void addHale(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package) {
    SNpcType& hale = AddSamplePerson(persons, faces, package, kSampleInnKeeper, "bres_hale", "Hale the innkeeper", 2);
    hale.texts[2].Assign(kSampleInn);
    // Three lines of the large font on the narrowest screen.
    hale.texts[3].Assign("Welcome to the Sleeping Ox! Rest, learn or mend here.");
    hale.roomPrice = 4;
    hale.smallValues = {1, 20, 0, SNpcType::kTraining | SNpcType::kRepair | SNpcType::kSleep};
    hale.topics->AddGreeting(SampleTopic("base_halehello", "Hello", {{"Sit down, sit down."}}));
    hale.topics->AddTopic(SampleTopic("base_halerumours", "Rumours",
                                      {{"Which tale do you want?", R"(createobjectlist ( "Rumours" ) ;
            addobjecttolist ( "goblin" , "The cellar goblin" ) ;
            addobjecttolist ( "road" , "The east road" ) ;
            addobjecttolist ( "locket" , "The widow's locket" ) ;)"},
                                       {"This is what they say in the common room:", kHaleTells.c_str()}}));
}

void extendCardPlayer(SNpcTable& persons) {
    SNpcType* wenna = persons.Find(kSampleCardPlayer);
    if (wenna == nullptr) return;
    wenna->shopLevel = 1;
    wenna->classMask = categories({kItemIngredient});
    wenna->wideValue = 20;
    wenna->smallValues[3] = SNpcType::kTrade | SNpcType::kCards;
    wenna->topics = std::make_unique<SDialogTopicSet>();
    wenna->topics->AddGreeting(
        SampleTopic("base_wennahello", "Hello", {{"Sit, if you have the coin. The cards are waiting."}}));
    wenna->topics->AddTopic(SampleTopic(
        "base_wennacards", "The game",
        {{"Five cards a hand, and the luck of the deal gives each of us one of three decks.", "gonext ( ) ;"},
         {"Play a card to strike or to shield.", "gonext ( ) ;"},
         {"Ask me for Cards when you are ready to stake your gold."}}));
}

// A common room: a dark wall, a fire on the right, a long table and a stair up to the rooms.
std::vector<uint8_t> innPicture() {
    SArtCanvas art(200, 120, ArtColour(60, 40, 28));
    art.Fill(0, 86, 200, 34, ArtColour(96, 66, 40));
    art.Fill(150, 40, 40, 46, ArtColour(70, 70, 74));
    art.Disc(170, 74, 10, ArtColour(240, 150, 40));
    art.Disc(170, 70, 6, ArtColour(255, 220, 90));
    art.Fill(30, 74, 90, 8, ArtColour(140, 96, 56));
    for (int leg : {36, 110}) art.Fill(leg, 82, 5, 14, ArtColour(110, 74, 44));
    for (int step = 0; step < 5; ++step) art.Fill(8 + step * 4, 80 - step * 12, 16, 4, ArtColour(120, 84, 50));
    art.Text(44, 14, "SLEEPING OX", 1, ArtColour(230, 200, 120));
    return art.Record();
}

void addInn(SSamplePackage& package) {
    package.pictures.push_back({"bres_inn", innPicture()});
    SInteriorTable interiors;
    auto inn = std::make_unique<SInterior>();
    inn->m_name.Set(kSampleInn);
    inn->m_text.Assign("The Sleeping Ox");
    auto layer = std::make_unique<SInteriorLayer>();
    layer->picture.Assign("bres_inn");
    inn->m_layers.Add(layer.release(), ListOrder::Appended);
    interiors.Add(std::move(inn));
    package.tables[SModuleTable::Interiors] =
        WriteOneRecord([&](SArchive& archive) { interiors.Write(archive, package.version); });
}

}  // namespace

void AddSampleMerchants(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package) {
    addTobin(persons, faces, package);
    addHale(persons, faces, package);
    extendCardPlayer(persons);
    addInn(package);
}

void AddSampleStock(SItemDatabase& items) {
    for (const char* name : {"base_phealsmall", "base_pmanasmall", "base_ring_copper"})
        if (SItemType* type = items.FindItemType(name)) type->m_level = 1;
}

void AddMerchantQuests(SQuestTable& quests) {
    auto quest = std::make_unique<SQuest>();
    quest->name.Set(kSampleQuest);
    quest->title.Assign("Silver Ring");
    quest->text.Assign(
        "Tobin the trader of Eastbrook lost his silver ring, set with a blue stone, on the south road. Walk south "
        "from the crossroads along the road, past the cellar's house: two steps past the end of the "
        "crossroads, where the map names the place The south road, the ring lies on the sand of the road. Bring it "
        "back to his stall in Eastbrook.");
    quests.Add(std::move(quest));
}

void AddMerchantQuestItem(SItemDatabase& items) { AddSampleItemTypes(items, kRing); }
