#include "screens/cards/state_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "data/persons/face_table.h"
#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "engine/files/pdb.h"
#include "engine/files/pdb_writer.h"
#include "screens/cards/card_table_driver.h"
#include "screens/play/state_game.h"
#include "support/golden_frame.h"
#include "support/sound_log.h"
#include "support/text_ctrl_lines.h"
#include "tools/sampledata/interface_art_parts.h"

namespace state_card_test {

namespace {

constexpr ScreenMode kEveryMode[] = {ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240,
                                     ScreenMode::k640x480, ScreenMode::k480x640, ScreenMode::k480x480,
                                     ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240};

class CardScreenTest : public UiRigTest {
protected:
    // The rig in the screen mode with a person who plays for up to `maximum`, a player holding
    // `gold`, and the generator seeded so that the decks and hands are the same every run.
    CardTableDriver& Start(ScreenMode mode, uint16_t maximum, uint32_t gold, uint32_t seed = 7) {
        UiRigTest::Start(mode);
        person.texts[0].Assign("Wenna");
        person.signedValue = int16_t(maximum);
        m_driver = std::make_unique<CardTableDriver>(*m_rig);
        SPlayer& player = Game().Player();
        player.RemoveGold(player.Gold(), false);
        player.ReceiveGold(gold, false, false);
        Game().Services().random->Seed(seed);
        return *m_driver;
    }
    // Opens the table and lets the first deal land.
    SStateCard& Open(uintptr_t stake) {
        m_driver->Open(stake, &person);
        EXPECT_TRUE(m_driver->RunFlights());
        m_rig->Sounds().Clear();
        return m_driver->Table();
    }
    SGameData& Game() { return m_rig->Game(); }
    uint32_t Gold() { return Game().Player().Gold(); }
    uint32_t Minutes() { return SStateGame::Of(Game())->ClockWeather().Minutes(); }
    SCardGame& Rules() { return m_driver->Rules(); }
    const SCard& Card(uint32_t deck, uint32_t index) { return Game().Tables().cards.Get(deck, index); }
    // The player's hand made of these cards, slot by slot.
    void GiveHand(std::initializer_list<const SCard*> cards) {
        int32_t slot = 0;
        for (const SCard* card : cards) Rules().Side(kCardPlayer).hand[slot++] = card;
    }
    void TapMessageButton(SDialogMessage& box, uint32_t bit) {
        const SCtrlMessageButton& button = box.m_buttons[std::countr_zero(bit)];
        if (!button.IsShown()) ADD_FAILURE() << "no button " << bit << " shows";
        m_driver->TapCtrl(button);
    }

    SNpcType person;
    std::unique_ptr<CardTableDriver> m_driver;
};

TEST_F(CardScreenTest, thePlayerMovesFirstAndTheOpponentAnswersOnlyAfterTheLandingAndTheFullPause) {
    CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
    driver.Open(50, &person);
    SStateCard& table = driver.Table();
    EXPECT_TRUE(table.IsFlying()) << "the hands are dealt with flying cards";
    ASSERT_TRUE(driver.RunFlights());
    EXPECT_EQ(Rules().Turn(), kCardPlayer);
    const std::vector<std::string> sounds = m_rig->Sounds().Lines();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundLog::Line(kCardSound, 10)), 10);
    EXPECT_TRUE(table.CanPlay());
    EXPECT_EQ(Gold(), 950u) << "the stake is taken on entering";

    const SCard* played = Rules().Side(kCardPlayer).hand[2];
    driver.TapHand(2);
    EXPECT_EQ(table.Selected(), 2);
    EXPECT_EQ(table.Side(kCardPlayer).hand[2].m_y,
              table.Side(kCardPlayer).hand[2].m_homeY - int32_t(table.Side(kCardPlayer).hand[2].m_lift));
    EXPECT_FALSE(table.IsFlying()) << "the first tap only selects";
    driver.TapHand(2);
    EXPECT_TRUE(table.IsFlying());
    ASSERT_TRUE(driver.RunFlights());
    EXPECT_EQ(table.m_tableCard.m_card, played);
    EXPECT_EQ(Rules().Side(kCardPlayer).hand[4], nullptr) << "the hand closes up behind the played card";
    EXPECT_TRUE(table.IsPausing());

    // Frames of 40 ms: at 1000 ms the pause still runs, the frame after it the opponent plays.
    int frames = 0;
    while (!table.IsFlying() && !table.IsOver() && frames < 100) {
        m_rig->Frame();
        ++frames;
    }
    EXPECT_EQ(frames, int(SStateCard::kPauseMs / m_rig->FrameInterval()) + 1);
    EXPECT_EQ(Rules().Turn(), kCardOpponent);
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("card_table_mode7_opponent_plays");
}

TEST_F(CardScreenTest, tapsWhileCardsFlyInThePauseOnAnEmptySlotOrWithAHandNotFullAreIgnored) {
    CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
    driver.Open(50, &person);
    SStateCard& table = driver.Table();
    ASSERT_TRUE(table.IsFlying());
    m_rig->Sounds().Clear();
    driver.TapHand(0);
    driver.TapHand(0);
    EXPECT_EQ(table.Selected(), -1) << "while the deal flies";
    ASSERT_TRUE(driver.RunFlights());

    Rules().Side(kCardPlayer).hand[3] = nullptr;
    m_rig->Sounds().Clear();
    for (int32_t slot : {3, 0, 0}) driver.TapHand(slot);
    EXPECT_EQ(table.Selected(), -1) << "an empty slot, and a hand that is not full without a combo";
    EXPECT_FALSE(table.IsFlying());
    EXPECT_TRUE(m_rig->Sounds().Lines().empty());

    Rules().Side(kCardPlayer).hand[3] = &Card(Rules().Side(kCardPlayer).deck, 0);
    ASSERT_TRUE(driver.Play(1));
    ASSERT_TRUE(table.IsPausing());
    driver.TapHand(0);
    driver.TapHand(0);
    EXPECT_FALSE(table.IsFlying()) << "in the pause after a landing";
    EXPECT_EQ(table.Selected(), -1);
}

// A combo gives the player another play with the hand one short; the pause after the combo card
// still holds every card back, and the slot the closed-up hand left empty stays empty.
TEST_F(CardScreenTest, aComboPlaysAgainAfterItsPauseAndNeverDuringIt) {
    CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
    Open(50);
    SStateCard& table = driver.Table();
    const SCard& warCry = Card(0, 8);
    const SCard& slash = Card(0, 0);
    GiveHand({&warCry, &slash, &slash, &slash, &slash});
    const int32_t opponentHp = Rules().Side(kCardOpponent).hp;
    ASSERT_TRUE(driver.Play(0));
    EXPECT_TRUE(Rules().ComboPending());
    driver.TapHand(1);
    driver.TapHand(1);
    EXPECT_FALSE(table.IsFlying()) << "no card lands in the pause, also with a combo pending";
    driver.EndPause();
    EXPECT_EQ(Rules().Turn(), kCardPlayer);
    EXPECT_FALSE(table.IsFlying()) << "the opponent waits";
    EXPECT_TRUE(table.CanPlay());
    driver.TapHand(4);
    EXPECT_EQ(table.Selected(), -1) << "the last slot is empty";
    ASSERT_TRUE(driver.Play(0));
    EXPECT_EQ(Rules().Side(kCardOpponent).hp, opponentHp - 4) << "the slash after the war cry deals double";
    driver.EndPause();
    EXPECT_EQ(Rules().Turn(), kCardOpponent);
}

// A hand of combo cards only: each gives another play, and when none is left the turn passes
// instead of waiting for a card the player does not have.
TEST_F(CardScreenTest, aPlayerWithNothingLeftToPlayPassesTheTurn) {
    CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
    Open(50);
    SStateCard& table = driver.Table();
    const SCard& warCry = Card(0, 8);
    GiveHand({&warCry, &warCry, &warCry, &warCry, &warCry});
    // The hand closes up, so the first slot always holds the next card.
    for (int32_t played = 0; played < kHandSlots; ++played) {
        ASSERT_TRUE(table.CanPlay()) << "card " << played;
        ASSERT_TRUE(driver.Play(0));
        driver.EndPause();
    }
    EXPECT_EQ(Rules().Turn(), kCardOpponent) << "the empty hand passes";
    EXPECT_TRUE(table.IsFlying()) << "the opponent plays";
    ASSERT_TRUE(driver.RunFlights());
    driver.EndPause();
    ASSERT_TRUE(driver.RunFlights());
    EXPECT_EQ(Rules().Turn(), kCardPlayer);
    EXPECT_NE(driver.FirstCard(), -1) << "and the player's hand is dealt anew";
    EXPECT_TRUE(table.CanPlay());
}

TEST_F(CardScreenTest, winningAStakeOf50LeavesThePlayer50AboveAndOkGoesBack) {
    CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
    SStateCard& table = Open(50);
    const uint32_t minutes = Minutes();
    Rules().Side(kCardOpponent).hp = 1;
    GiveHand({&Card(0, 6)});  // Backstab: no defence stops it
    ASSERT_TRUE(driver.Play(0));
    EXPECT_TRUE(table.IsOver());
    EXPECT_EQ(Gold(), 1050u);
    EXPECT_EQ(driver.MessageText(), "You win 50 gold.") << "what the purse gained since before the stake";
    EXPECT_EQ(Minutes(), minutes + 60);
    m_rig->Shot("card_table_mode7_won");

    // Nothing settles twice: a give-up after the end changes nothing.
    Rules().GiveUp();
    driver.EndPause();
    EXPECT_EQ(Gold(), 1050u);
    EXPECT_EQ(Minutes(), minutes + 60);

    TapMessageButton(table.m_message, SDialogMessage::kOk);
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen)) << "Ok returns to the caller";
}

TEST_F(CardScreenTest, giveUpAsksAndNoChangesNothingWhileYesLosesTheStake) {
    CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
    SStateCard& table = Open(100);
    const uint32_t minutes = Minutes();
    m_rig->Key(SStateCard::kGiveUpKey);
    ASSERT_EQ(table.m_child, &table.m_question);
    EXPECT_EQ(TextCtrlLines(table.m_questionText), "Give up this game?");
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    TapMessageButton(table.m_question, SDialogMessage::kNo);
    EXPECT_EQ(table.m_child, nullptr);
    EXPECT_FALSE(table.IsOver());
    EXPECT_EQ(Gold(), 900u);
    EXPECT_TRUE(table.CanPlay());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());

    driver.TapCtrl(table.m_giveUp);
    ASSERT_EQ(table.m_child, &table.m_question) << "a tap on the button asks too";
    TapMessageButton(table.m_question, SDialogMessage::kYes);
    EXPECT_TRUE(table.IsOver());
    EXPECT_EQ(driver.MessageText(), "You lose 100 gold.");
    EXPECT_EQ(Gold(), 900u) << "the stake taken on entering stays lost";
    EXPECT_EQ(Minutes(), minutes + 60);
    TapMessageButton(table.m_message, SDialogMessage::kOk);
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen));
}

// The outcome's box is smaller than the question it answers: nothing of the question's frame may
// stay around it, on any screen.
TEST_F(CardScreenTest, theOutcomeOfGivingUpLeavesNothingOfTheQuestionsBox) {
    for (const ScreenMode mode : kEveryMode) {
        Start(mode, 250, 1000);
        SStateCard& table = Open(50);
        m_rig->Key(SStateCard::kGiveUpKey);
        TapMessageButton(table.m_question, SDialogMessage::kYes);
        ASSERT_EQ(table.m_child, &table.m_message) << "mode " << mode;
        EXPECT_TRUE(m_rig->MatchesFullRepaint()) << "mode " << mode;
    }
}

// The stake is what the person plays for and the player can pay, whatever the caller asked.
TEST_F(CardScreenTest, theStakeNeverPassesThePersonsMaximumOrThePlayersGold) {
    struct Case {
        const char* what;
        uint16_t maximum;
        uint32_t gold;
        uintptr_t asked;
        uint32_t stake;
    };
    const Case cases[] = {
        {"a person who plays for nothing", 0, 1000, 50, 0},
        {"less gold than the step", 250, 5, 50, 5},
        {"no gold at all", 250, 0, 50, 0},
        {"more than the person's maximum", 30, 1000, 50, 30},
        {"a stake far beyond any purse", 65535, 1000000000, UINTPTR_MAX, 65535},
    };
    for (const Case& c : cases) {
        CardTableDriver& driver = Start(ScreenMode::k240x320, c.maximum, c.gold);
        SStateCard& table = Open(c.asked);
        EXPECT_EQ(table.Stake(), c.stake) << c.what;
        EXPECT_EQ(Gold(), c.gold - c.stake) << c.what;
        m_rig->Key(SStateCard::kGiveUpKey);
        TapMessageButton(table.m_question, SDialogMessage::kYes);
        const std::string lost = c.stake > 0 ? "You lose " + std::to_string(c.stake) + " gold." : "You lose the game.";
        EXPECT_EQ(driver.MessageText(), lost) << c.what;
        EXPECT_EQ(Gold(), c.gold - c.stake) << c.what;
    }
}

// A table whose pictures are not all in the interface package is never laid: the message names
// the file and the missing record, Ok goes back, and no gold moves.
TEST_F(CardScreenTest, aMissingPictureEndsTheDuelBeforeItStartsWithTheGoldUntouched) {
    for (uint16_t missing : {uint16_t(3952 + 10), uint16_t(3051), uint16_t(3655)}) {
        CardTableDriver& driver = Start(ScreenMode::k240x320, 250, 1000);
        // The interface package again, without that record.
        SPdb& full = *Game().Services().dataPackage;
        SPdbWriter writer;
        writer.Attach(*Game().Services().fileFolder);
        writer.SetTypeAndCreator("DATA", "BrVa");
        for (uint32_t id = 3000; id <= 4100; ++id)
            if (id != missing)
                if (std::unique_ptr<SPdbRecord> record = full.LoadRecord(uint16_t(id)))
                    writer.AddRecord(uint16_t(id), record->Data(), record->Size());
        ASSERT_TRUE(writer.Write("BrimvaleBroken"));
        auto broken = std::make_unique<SPdb>();
        broken->Attach(*Game().Services().fileFolder);
        ASSERT_TRUE(broken->Open("BrimvaleBroken"));
        std::unique_ptr<SPdb> kept = std::move(Game().Services().dataPackage);
        Game().Services().dataPackage = std::move(broken);

        driver.Open(50, &person);
        SStateCard& table = driver.Table();
        EXPECT_TRUE(table.IsOver()) << missing;
        EXPECT_EQ(table.Rules(), nullptr) << missing;
        // The box may break the long path anywhere, which the read-back lines join with a space.
        const auto unbroken = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        EXPECT_EQ(unbroken(driver.MessageText()),
                  unbroken("The card table cannot be laid: " + Game().Services().dataPackage->Path() + ": record " +
                           std::to_string(missing) + " (a picture): missing."));
        EXPECT_EQ(Gold(), 1000u) << missing;
        for (int i = 0; i < 75; ++i) EXPECT_EQ(Card(uint32_t(i / 25), uint32_t(i % 25)).picture, nullptr);
        TapMessageButton(table.m_message, SDialogMessage::kOk);
        EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen)) << missing;
        EXPECT_EQ(Gold(), 1000u) << missing;
        Game().Services().dataPackage = std::move(kept);
    }
}

TEST_F(CardScreenTest, leavingReleasesEveryCardPicture) {
    CardTableDriver& driver = Start(ScreenMode::k480x640, 250, 1000);
    SStateCard& table = Open(10);
    EXPECT_NE(Card(2, 24).picture, nullptr);
    EXPECT_EQ(Card(2, 24).picture->recordId, 3654);
    m_rig->Key(SStateCard::kGiveUpKey);
    TapMessageButton(table.m_question, SDialogMessage::kYes);
    TapMessageButton(table.m_message, SDialogMessage::kOk);
    for (int i = 0; i < 75; ++i) EXPECT_EQ(Card(uint32_t(i / 25), uint32_t(i % 25)).picture, nullptr);
    (void)driver;
}

}  // namespace

namespace {

// Every screen mode lays the whole table out, and the flights, which redraw only what they
// uncover and cover, leave the screen as a full repaint would after every frame.
TEST_F(CardScreenTest, onEveryScreenModeTheFlyingCardsLeaveWhatAFullRepaintDraws) {
    for (ScreenMode mode : kEveryMode) {
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(mode)));
        CardTableDriver& driver = Start(mode, 250, 1000);
        driver.Open(50, &person);
        SStateCard& table = driver.Table();
        for (uint32_t element : {SStateCard::kBackground, SStateCard::kTableCard, SStateCard::kCardText,
                                 SStateCard::kGiveUp, SStateCard::kPlayerPile, SStateCard::kOpponentPile})
            EXPECT_TRUE(Game().GetLayoutCtrl(SStateCard::kLayout, element)) << "element " << element;
        for (int frame = 0; table.IsFlying() && frame < CardTableDriver::kMostTicks; ++frame) {
            m_rig->Frame();
            ASSERT_TRUE(m_rig->MatchesFullRepaint()) << "dealing, frame " << frame;
        }
        driver.TapHand(1);
        driver.TapHand(1);
        for (int frame = 0; table.IsFlying() && frame < CardTableDriver::kMostTicks; ++frame) {
            m_rig->Frame();
            ASSERT_TRUE(m_rig->MatchesFullRepaint()) << "playing, frame " << frame;
        }
        driver.EndPause();
        m_rig->Frames(3);
        EXPECT_TRUE(m_rig->MatchesFullRepaint()) << "the opponent's card on its way";
        m_rig->Shot("card_table_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

}  // namespace

namespace {

// The picture of that name in the resource cache, drawn as the sample portraits are.
void addPortrait(SGameData& game, const char* name, int race) {
    auto face = std::make_unique<SFaceType>();
    face->name.Set(name);
    game.Tables().faces.Add(std::move(face));
    auto picture = std::make_unique<SPictureEntry>();
    picture->record = std::make_unique<SPdbRecord>();
    picture->record->bytes = interface_art::Portrait(race).Record();
    SReadError error;
    ASSERT_TRUE(picture->Bind(picture->record->bytes, 0, error)) << error.Message();
    picture->name.SetOwned();
    picture->name.Set(name);
    game.Tables().cache.AddPicture(std::move(picture));
    game.Tables().portraits = &game.Tables().worldPortraits;
}

// For a person to look at: a duel some turns in, with both faces, hit marks, markers on the table
// and a card on its way, on a small and a large screen.
TEST_F(CardScreenTest, aDuelInProgressShowsBothFacesTheMarkersAndTheHits) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        CardTableDriver& driver = Start(mode, 250, 1000, 11);
        addPortrait(Game(), "bres_cardplayer", 3);
        addPortrait(Game(), "bres_hero", 1);
        ASSERT_FALSE(HasFailure());
        person.texts[1].Assign("bres_cardplayer");
        Game().Player().SetFace("bres_hero");
        SStateCard& table = Open(50);
        EXPECT_NE(table.Side(kCardOpponent).portrait.m_portrait, nullptr);
        EXPECT_NE(table.Side(kCardPlayer).portrait.m_portrait, nullptr);
        // A few rounds, the player always playing its first card.
        for (int round = 0; round < 4 && !table.IsOver(); ++round) {
            ASSERT_TRUE(driver.Play(driver.FirstCard()));
            driver.EndPause();
            ASSERT_TRUE(driver.RunFlights());
            driver.EndPause();
            ASSERT_TRUE(driver.RunFlights());
        }
        ASSERT_FALSE(table.IsOver());
        const int32_t slot = driver.FirstCard();
        driver.TapHand(slot);
        m_rig->Shot("card_table_in_progress_mode" + std::to_string(ScreenModeNumber(mode)) + "_selected");
        driver.TapHand(slot);
        m_rig->Frames(3);
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("card_table_in_progress_mode" + std::to_string(ScreenModeNumber(mode)) + "_flying");
        ASSERT_TRUE(driver.RunFlights());
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("card_table_in_progress_mode" + std::to_string(ScreenModeNumber(mode)) + "_landed");
    }
}

TEST_F(CardScreenTest, onEveryScreenModeTheRaisedCardLeavesThePlayersHpInSight) {
    for (ScreenMode mode : kEveryMode) {
        CardTableDriver& driver = Start(mode, 250, 1000);
        const SStateCard& table = Open(50);
        driver.TapHand(1);
        const SCtrl& card = table.Side(kCardPlayer).hand[1];
        const SCtrl& hp = table.Side(kCardPlayer).hp;
        ASSERT_LT(card.m_y, table.Side(kCardPlayer).hand[0].m_y) << "the card is raised";
        const bool apart = card.m_y >= hp.m_y + int(hp.m_h) || card.m_x >= hp.m_x + int(hp.m_w) ||
                           hp.m_x >= card.m_x + int(card.m_w) || hp.m_y >= card.m_y + int(card.m_h);
        EXPECT_TRUE(apart) << "mode " << mode << ": card at " << card.m_x << "," << card.m_y << ", hp at " << hp.m_x
                           << "," << hp.m_y << " " << hp.m_w << "x" << hp.m_h;
    }
}

// A card in the hand shows its face with the card's whole picture on it, the emblem of what it
// does and the band that says how much, on every screen mode.
TEST_F(CardScreenTest, onEveryScreenModeEachHandCardShowsItsWholePictureOnItsFace) {
    for (ScreenMode mode : kEveryMode) {
        Start(mode, 250, 1000);
        const SStateCard& table = Open(50);
        for (int32_t slot = 0; slot < kHandSlots; ++slot) {
            const SCardCtrl& ctrl = table.Side(kCardPlayer).hand[size_t(slot)];
            const SCard* card = Rules().Side(kCardPlayer).hand[slot];
            ASSERT_TRUE(card && card->picture && ctrl.m_picture) << "mode " << mode << " slot " << slot;
            const SPicture& picture = card->picture->picture;
            // The picture is printed 8, 5 pixels into the face on the small screens, 10, 6 on the others.
            const bool small = IsSmallScreen(Game().ScreenMode());
            const int left = ctrl.m_x + (small ? 8 : 10), top = ctrl.m_y + (small ? 5 : 6);
            EXPECT_LE(left + picture.Width(), ctrl.m_x + ctrl.m_picture->picture.Width()) << "mode " << mode;
            EXPECT_LE(top + picture.Height(), ctrl.m_y + ctrl.m_picture->picture.Height()) << "mode " << mode;
            int wrong = 0;
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x)
                    if (m_rig->Pixel(left + x, top + y) !=
                        picture.Colour(picture.Texels()[y * picture.RowLength() + x]))
                        ++wrong;
            EXPECT_EQ(wrong, 0) << "mode " << mode << " slot " << slot << ": " << card->name;
        }
    }
}

// The words of the log as the table draws them: its digits are the font's digit glyphs.
std::string LogWords(const char* words) {
    SString text;
    text.Assign(words);
    ToDigitGlyphs(text);
    return text.Text();
}

// Every landing, the player's and the opponent's, is told in the log under the card text, the
// newest at the bottom, and the log is drawn where the card text's box has room below the text.
TEST_F(CardScreenTest, eachLandingIsToldInTheLogUnderTheCardText) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        CardTableDriver& driver = Start(mode, 250, 1000);
        SStateCard& table = Open(50);
        ASSERT_TRUE(table.m_logText.IsShown()) << "mode " << mode;
        EXPECT_GE(table.m_logText.m_y, table.m_cardText.m_y + int(table.m_cardText.m_h)) << "mode " << mode;
        const SCard& slash = Card(0, 0);
        GiveHand({&slash, &slash, &slash, &slash, &slash});
        ASSERT_TRUE(driver.Play(0));
        ASSERT_EQ(table.Log().size(), 1u) << "mode " << mode;
        EXPECT_EQ(table.Log().back().rfind("You play Slash: your opponent loses ", 0), 0u) << table.Log().back();
        driver.EndPause();
        ASSERT_TRUE(driver.RunFlights());
        ASSERT_EQ(table.Log().size(), 2u) << "mode " << mode;
        EXPECT_EQ(table.Log().back().rfind("Your opponent plays ", 0), 0u) << table.Log().back();
        // The newest at the bottom; the large screen has room for both.
        const std::string shown = table.m_logText.m_words.Text();
        const std::string newest = LogWords(table.Log()[1].c_str());
        EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), newest.size())), newest) << "mode " << mode;
        if (mode == ScreenMode::k480x640) {
            EXPECT_EQ(shown, LogWords(table.Log()[0].c_str()) + "\r" + newest);
        }
        EXPECT_TRUE(m_rig->MatchesFullRepaint()) << "mode " << mode;
        m_rig->Shot("card_table_log_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

// A played card leaves no gap: the cards after it move up a place, on the screen as in the rules,
// and the empty place is the last one.
TEST_F(CardScreenTest, thePlayedCardsPlaceClosesUpOnTheScreen) {
    CardTableDriver& driver = Start(ScreenMode::k480x640, 250, 1000);
    SStateCard& table = Open(50);
    std::vector<const SCard*> hand(Rules().Side(kCardPlayer).hand, Rules().Side(kCardPlayer).hand + kHandSlots);
    for (const SCard* card : hand) ASSERT_NE(card, nullptr);
    ASSERT_TRUE(driver.Play(1));
    for (int32_t slot = 0; slot < kHandSlots; ++slot) {
        const SCardCtrl& ctrl = table.Side(kCardPlayer).hand[size_t(slot)];
        const SCard* expected = slot < kHandSlots - 1 ? hand[size_t(slot < 1 ? slot : slot + 1)] : nullptr;
        EXPECT_EQ(ctrl.m_card, expected) << "slot " << slot;
        EXPECT_EQ(ctrl.m_y, ctrl.m_homeY) << "slot " << slot;
    }
    // The last place shows the table's cloth, not a card: its middle is the background's colour.
    const SCardCtrl& last = table.Side(kCardPlayer).hand[kHandSlots - 1];
    const SCardCtrl& first = table.Side(kCardPlayer).hand[0];
    const int midX = last.m_w / 2, midY = last.m_h / 2;
    EXPECT_NE(m_rig->Pixel(last.m_x + midX, last.m_y + midY), m_rig->Pixel(first.m_x + midX, first.m_y + midY));
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("card_table_closed_up_mode10");
}

// A raised card stands a fifth of its height above its place; a tap on that strip, under the card
// as drawn, plays it as a tap on the card does.
TEST_F(CardScreenTest, aTapOnTheStripARaisedCardRoseFromPlaysIt) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        CardTableDriver& driver = Start(mode, 250, 1000);
        SStateCard& table = Open(50);
        driver.TapHand(2);
        ASSERT_EQ(table.Selected(), 2);
        const SCardCtrl& raised = table.Side(kCardPlayer).hand[2];
        const int stripY = raised.m_homeY + raised.m_h - 2;
        ASSERT_GE(stripY, raised.m_y + raised.m_h) << "the strip lies under the raised card";
        m_rig->Tap(raised.m_x + raised.m_w / 2, stripY);
        EXPECT_TRUE(table.IsFlying()) << "mode " << mode;
        // And the card's own lower edge plays it too.
        ASSERT_TRUE(driver.RunFlights());
        driver.EndPause();
        ASSERT_TRUE(driver.RunFlights());
        driver.EndPause();
        ASSERT_TRUE(driver.RunFlights());
        ASSERT_TRUE(table.CanPlay()) << "mode " << mode;
        driver.TapHand(0);
        const SCardCtrl& again = table.Side(kCardPlayer).hand[0];
        m_rig->Tap(again.m_x + again.m_w / 2, again.m_y + again.m_h - 1);
        EXPECT_TRUE(table.IsFlying()) << "mode " << mode;
    }
}

// The table at the keys: a ring on the first card of the hand, the arrows and Tab move it, the use
// key (and Return, the keyboard's attack key) select and then play what it rests on, Escape asks
// whether to give up.
TEST_F(CardScreenTest, theTableAtTheKeys) {
    struct Step {
        const char* what;
        uint32_t key;
        int32_t focusedSlot;  // the hand slot the ring rests on afterwards, -1 for another control
        int32_t selected;
        bool flying;
    };
    const Step steps[] = {
        {"Right moves to the second card", kActionTurnRight, 1, -1, false},
        {"Tab to the third", kActionNextFocus, 2, -1, false},
        {"Left back to the second", kActionTurnLeft, 1, -1, false},
        {"the use key raises it", kActionUse, 1, 1, false},
        {"Return plays it", kActionAttack, 1, -1, true},
    };
    CardTableDriver& driver = Start(ScreenMode::k480x640, 250, 1000);
    SStateCard& table = Open(50);
    const auto focusedSlot = [&]() -> int32_t {
        for (int32_t slot = 0; slot < kHandSlots; ++slot)
            if (table.m_focus.Focused() == &table.Side(kCardPlayer).hand[size_t(slot)]) return slot;
        return -1;
    };
    ASSERT_EQ(table.m_keyFocus, &table.m_focus);
    EXPECT_EQ(focusedSlot(), 0) << "the first card is lit on entry";
    const SCardCtrl& first = table.Side(kCardPlayer).hand[0];
    EXPECT_TRUE(table.m_focus.m_x < first.m_x && table.m_focus.m_y < first.m_y &&
                table.m_focus.m_x + table.m_focus.m_w > first.m_x + first.m_w)
        << "the ring frames the card where it landed, not the pile it flew from";
    for (const Step& step : steps) {
        m_rig->Key(step.key);
        EXPECT_EQ(focusedSlot(), step.focusedSlot) << step.what;
        EXPECT_EQ(table.Selected(), step.selected) << step.what;
        EXPECT_EQ(table.IsFlying(), step.flying) << step.what;
    }
    ASSERT_TRUE(driver.RunFlights());
    EXPECT_EQ(table.m_tableCard.m_card != nullptr, true);
    // Up from the hand reaches the table's own row: the give-up button or a card lying there.
    m_rig->Key(kActionForward);
    EXPECT_EQ(focusedSlot(), -1) << "up leaves the hand";
    EXPECT_NE(table.m_focus.Focused(), nullptr);
    m_rig->Shot("card_table_keys_mode10");
    EXPECT_TRUE(m_rig->MatchesFullRepaint());

    // Escape asks; the use key answers Yes and the duel is given up.
    m_rig->Key(kActionRefuse);
    ASSERT_EQ(table.m_child, &table.m_question);
    m_rig->Frame();
    m_rig->Key(kActionUse);
    EXPECT_TRUE(table.IsOver());
    EXPECT_EQ(driver.MessageText(), "You lose 50 gold.");
    m_rig->Frame();
    m_rig->Key(kActionUse);
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen)) << "Ok goes back";
}

// Newcomers sat at the table without learning how a game goes: the first table of a run opens with
// the rules over it, the deal waiting behind them, and the "?" beside give-up shows them again at
// the keys. A second table in the run starts at once.
TEST_F(CardScreenTest, theFirstTableTellsTheRulesAndTheQuestionMarkTellsThemAgain) {
    struct Case {
        ScreenMode mode;
        const char* golden;
        int width, height;
    };
    for (const Case& c : {Case{ScreenMode::k480x640, "card_rules_mode10", 480, 640},
                          Case{ScreenMode::k240x320, "card_rules_mode7", 240, 320}}) {
        SCOPED_TRACE(int(c.mode));
        CardTableDriver& driver = Start(c.mode, 250, 1000);
        driver.OpenToTheRules(50, &person);
        SStateCard& table = driver.Table();
        ASSERT_EQ(table.Child(), &table.m_message) << "no rules at the first table";
        // The deal waits until the rules are read.
        for (int i = 0; i < 30; ++i) m_rig->Frame();
        EXPECT_EQ(Rules().Side(kCardPlayer).hand[0] != nullptr && table.IsFlying(), true);
        ExpectGolden(c.golden, m_rig->Capture(), c.width, c.height);
        const std::string told = driver.ReadRules();
        for (const char* point : {"40 hp", "hand of five", "marker", "stake", "twice over", "Return", "Escape"})
            EXPECT_NE(told.find(point), std::string::npos) << point << " is not told in: " << told;
        ASSERT_EQ(table.Child(), nullptr) << "the rules stay open";
        // While the deal still flies, a tap on the "?" tells them again.
        ASSERT_TRUE(table.IsFlying());
        driver.TapCtrl(table.m_rulesButton);
        EXPECT_EQ(table.Child(), &table.m_message) << "the \"?\" is dead while cards fly";
        driver.ReadRules();
        ASSERT_TRUE(driver.RunFlights());
        EXPECT_TRUE(table.CanPlay());

        // The "?" at the keys: Tab round to it, the use key opens the rules, Ok closes them.
        ASSERT_TRUE(table.m_rulesButton.IsShown());
        EXPECT_LE(table.m_rulesButton.m_x + table.m_rulesButton.m_w, c.width);
        for (int i = 0; i < 30 && table.m_focus.Focused() != &table.m_rulesButton; ++i) m_rig->Key(kActionNextFocus);
        ASSERT_EQ(table.m_focus.Focused(), &table.m_rulesButton);
        m_rig->Key(kActionUse);
        EXPECT_EQ(table.Child(), &table.m_message);
        EXPECT_NE(driver.ReadRules().find("40 hp"), std::string::npos);
        EXPECT_EQ(table.Child(), nullptr);
        EXPECT_FALSE(table.IsOver()) << "reading the rules ended the game";

        // Given up, the table left, and another sat at: no rules in the way.
        m_rig->Key(kActionRefuse);
        m_rig->Frame();
        m_rig->Key(kActionUse);
        m_rig->Frame();
        m_rig->Key(kActionUse);
        ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen));
        driver.OpenToTheRules(10, &person);
        EXPECT_EQ(driver.Table().Child(), nullptr) << "the rules came back at the second table";
    }
}

// The ring starts on the first card of the hand, where it will lie, while the deal still flies: a
// ring round the pile read as "take a card from the deck".
TEST_F(CardScreenTest, theRingStartsOnTheFirstHandCardsPlaceWhileTheDealFlies) {
    for (ScreenMode mode : kEveryMode) {
        SCOPED_TRACE(int(mode));
        CardTableDriver& driver = Start(mode, 250, 1000);
        driver.Open(50, &person);
        SStateCard& table = driver.Table();
        const SCardCtrl& first = table.Side(kCardPlayer).hand[0];
        const SKeyFocusCtrl& ring = table.m_focus;
        ASSERT_TRUE(table.IsFlying());
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(ring.Focused(), &first);
            EXPECT_TRUE(ring.m_x < first.m_homeX && ring.m_y < first.m_homeY &&
                        ring.m_x + ring.m_w > first.m_homeX + first.m_w &&
                        ring.m_y + ring.m_h > first.m_homeY + first.m_h)
                << "the ring is not round the first card's place in frame " << frame;
            m_rig->Frame();
        }
    }
}

// Where the ring rests on the raised card it follows it up, so the ring frames what is chosen.
TEST_F(CardScreenTest, theRingFollowsTheRaisedCard) {
    Start(ScreenMode::k480x640, 250, 1000);
    SStateCard& table = Open(50);
    m_rig->Key(kActionUse);
    ASSERT_EQ(table.Selected(), 0);
    const SCardCtrl& raised = table.Side(kCardPlayer).hand[0];
    EXPECT_LT(table.m_focus.m_y, raised.m_y);
    EXPECT_GT(table.m_focus.m_y + int(table.m_focus.m_h), raised.m_y + int(raised.m_h));
    EXPECT_LT(table.m_focus.m_y + int(table.m_focus.m_h), raised.m_homeY + int(raised.m_h) + 4);
}

}  // namespace

}  // namespace state_card_test
