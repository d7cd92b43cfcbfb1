#include "screens/cards/state_card.h"

#include <algorithm>
#include <limits>

#include "cards/card_landing.h"
#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "screens/play/state_game.h"
#include "screens/screen_entries.h"
#include "ui/message_box.h"

namespace {

constexpr const char* kDeckNames[kCardDecks] = {"warrior", "sorcerer", "necromancer"};

// Told in the order a newcomer needs it: how to win, what a turn is, what the cards do, what the
// stake means, and which keys play.
constexpr const char* kRules[] = {
    "Both of you start with 40 hp. Bring your opponent to 0 to win.",
    "You take turns to play one card from your hand of five; then both hands are dealt full again.",
    "A card strikes, heals, or lies by your portrait as a marker (a weapon, a shield or a minion) that "
    "works each turn until it is spent. A combo card lets you play again, stronger.",
    "Your stake left your purse as you sat down: win and it comes back twice over.",
    "Left and Right choose a card, Return shows what it does, Return again plays it. Escape gives up; "
    "\"?\" tells this again.",
};

}  // namespace

void SStateCard::Init(SGameData* game) {
    SState::Init(game);
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_background, &m_giveUp, &m_rulesButton, &m_tableCard, &m_textFrame,
                                       &m_cardText, &m_logText, &m_focus, &m_questionText, &m_messageText})
        ctrl->Attach(this);
    for (SSideCtrls& side : m_sides) {
        for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&side.pile, &side.portrait, &side.hp}) ctrl->Attach(this);
        for (SCardCtrl& card : side.hand) card.Attach(this);
        for (SCardSignCtrl& marker : side.markers) marker.Attach(this);
    }
    m_question.Init(game);
    m_message.Init(game);
}

void SStateCard::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    const SCardEntry entry = SCardEntry::From(Words());
    m_opponent = entry.opponent;
    m_flights.clear();
    m_selected = -1;
    m_tableShown = nullptr;
    m_pausing = false;
    m_over = false;
    m_stake = 0;
    m_log.clear();
    m_keyFocus = nullptr;
    if (SReadError fault; !loadPictures(fault)) {
        refuse(fault);
    } else {
        // The stake is what the person plays for and the player can pay, whatever the caller asked.
        SPlayer& player = m_game->Player();
        const uint32_t maximum = m_opponent ? m_opponent->MaxCardStake() : 0;
        const uint64_t asked = std::min<uint64_t>(entry.stake, std::numeric_limits<uint32_t>::max());
        m_stake = uint32_t(std::min<uint64_t>({asked, maximum, player.Gold()}));
        player.RemoveGold(m_stake, false);

        placeCtrls();
        m_rules = std::make_unique<SCardGame>(m_game->Tables().cards, *m_game->Services().random, *this);
        m_rules->Start();
        for (uint32_t side : {kCardOpponent, kCardPlayer}) {
            showHp(side);
            showMarkers(side);
            showPile(side);
        }
        SString intro;
        intro.Format("You play as a %s, while your opponent plays as a %s.",
                     kDeckNames[m_rules->Side(kCardPlayer).deck], kDeckNames[m_rules->Side(kCardOpponent).deck]);
        showCardText("", intro.Text());
        showLog();
        // The ring waits on the first card of the hand, the one a player takes up first, where that
        // card is flying to rather than round the pile it leaves.
        m_focus.Install();
        focusHandSlot(0);
    }
    SetDirty();
    Draw();
    if (!m_over && !m_rulesTold) showRules();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

void SStateCard::Leave() {
    releasePictures();
    m_flights.clear();
    m_rules.reset();
    m_tableShown = nullptr;
    SState::Leave();
}

bool SStateCard::CanPlay() const {
    if (m_over || !m_rules || !m_flights.empty() || m_pausing || m_rules->Turn() != kCardPlayer) return false;
    if (m_rules->ComboPending()) return true;
    for (uint32_t side : {kCardOpponent, kCardPlayer})
        for (const SCard* card : m_rules->Side(side).hand)
            if (card == nullptr) return false;
    return true;
}

int32_t SStateCard::handSlot(uint32_t id) {
    const auto at = std::find(kPlayerHand.begin(), kPlayerHand.end(), id);
    return at == kPlayerHand.end() ? -1 : int32_t(at - kPlayerHand.begin());
}

uint32_t SStateCard::OnCommand(uint32_t id) {
    switch (id) {
        case SDialogMessage::kOk:
            // The closing message's Ok leaves; the rules' goes back to the game.
            if (m_over) return kGoBack;
            Reopen();
            return kStay;
        case SDialogMessage::kYes:
            Reopen();
            if (!m_over) m_rules->GiveUp();
            return kStay;
        case SDialogMessage::kNo: Reopen(); return kStay;
        default: break;
    }
    // The rules may be read at any time of the game, also while cards fly: they wait behind the box.
    if (id == kRulesButton && !m_over && m_rules) {
        m_game->PlaySound(kClickSound, 10);
        showRules();
        return kStay;
    }
    if (m_over || !m_rules || !m_flights.empty()) return kStay;
    if (const int32_t slot = handSlot(id); slot >= 0) return handCommand(slot);
    if (id == kGiveUp) {
        askGiveUp();
        return kStay;
    }
    if (id == kTableCard) {
        if (m_tableShown == nullptr) return kStay;
        m_game->PlaySound(kCardSelectSound, 10);
        lowerHand();
        showCard(*m_tableShown, kNoShownCount);
        return kStay;
    }
    const bool playerMarker = id >= kPlayerMarker0 && id < kPlayerMarker0 + kMarkerSlots;
    const bool opponentMarker = id >= kOpponentMarker0 && id < kOpponentMarker0 + kMarkerSlots;
    if (!playerMarker && !opponentMarker) return kStay;
    m_game->PlaySound(kCardSelectSound, 10);
    const SCardMarker& marker = m_rules->Side(playerMarker ? kCardPlayer : kCardOpponent)
                                    .markers[id - (playerMarker ? kPlayerMarker0 : kOpponentMarker0)];
    if (m_rules->Turn() != kCardPlayer || marker.card == nullptr) return kStay;
    lowerHand();
    showCard(*marker.card, uint32_t(std::max(marker.count, 0)));
    return kStay;
}

uint32_t SStateCard::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    if (m_child == nullptr && m_selected >= 0) {
        const SCardCtrl& raised = m_sides[kCardPlayer].hand[size_t(m_selected)];
        const bool below = x >= raised.m_x && x < raised.m_x + raised.m_w && y >= raised.m_y + raised.m_h &&
                           y < raised.m_homeY + raised.m_h;
        // The strip the card rose from is still the card to the player's finger.
        if (below) y = raised.m_y + raised.m_h - 1;
    }
    return SState::OnPen(x, y, down, drag);
}

uint32_t SStateCard::handCommand(int32_t slot) {
    if (!CanPlay() || m_rules->Side(kCardPlayer).hand[slot] == nullptr) return kStay;
    m_game->PlaySound(kCardSelectSound, 10);
    if (slot == m_selected) {
        m_selected = -1;
        fly(kCardPlayer, slot, true, 0);
    } else {
        select(slot);
    }
    return kStay;
}

void SStateCard::select(int32_t slot) {
    m_selected = slot;
    for (int32_t i = 0; i < kHandSlots; ++i) m_sides[kCardPlayer].hand[size_t(i)].SetLifted(i == slot);
    showCard(*m_rules->Side(kCardPlayer).hand[slot], kNoShownCount);
    keepFocus();
}

void SStateCard::lowerHand() {
    m_selected = -1;
    for (SCardCtrl& card : m_sides[kCardPlayer].hand) card.SetLifted(false);
    keepFocus();
    SetDirty();
}

void SStateCard::fly(uint32_t side, int32_t slot, bool play, int32_t delay) {
    SCardCtrl& ctrl = m_sides[side].hand[size_t(slot)];
    const SCard* card = m_rules->Side(side).hand[slot];
    if (!ctrl.IsActive() || card == nullptr) return;
    const SCtrl& from = play ? static_cast<const SCtrl&>(ctrl) : m_sides[side].pile;
    const int32_t toX = play ? m_tableCard.m_x : ctrl.m_homeX;
    const int32_t toY = play ? m_tableCard.m_y : ctrl.m_homeY;
    const SRect old = drawnRect(ctrl);
    SCardFlight& flight = m_flights.emplace_back(ctrl, from.m_x, from.m_y, toX, toY, delay);
    flight.card = card;
    flight.side = side;
    flight.slot = slot;
    flight.play = play;
    // A played card turns face up where it lies; a dealt one shows only once it leaves the pile.
    if (play) {
        showFace(flight);
        repaintUnder({old, drawnRect(ctrl)});
    }
}

void SStateCard::showFace(const SCardFlight& flight) {
    // Dealt cards fly face up to the player and face down to the opponent; a played card shows.
    flight.ctrl->SetCard(flight.card, flight.card->picture.get(), flight.side == kCardPlayer || flight.play ? 1 : 0);
}

void SStateCard::OnCardDealt(uint32_t side, int32_t slot) {
    fly(side, slot, false, kDealDelay * int32_t(m_flights.size()));
}

void SStateCard::advanceFlights() {
    for (size_t i = 0; i < m_flights.size();) {
        SCardFlight& flight = m_flights[i];
        SCardCtrl& ctrl = *flight.ctrl;
        const SRect old = drawnRect(ctrl);
        const SCardFlight::Stage stage = flight.Advance();
        if (stage == SCardFlight::Stage::kStarted) {
            m_game->PlaySound(kCardSound, 10);
            if (!flight.play) showFace(flight);
        }
        if (stage != SCardFlight::Stage::kWaiting) repaintUnder({old, drawnRect(ctrl)});
        if (stage != SCardFlight::Stage::kLanded) {
            ++i;
            continue;
        }
        const SCardFlight landed = flight;
        m_flights.erase(m_flights.begin() + std::ptrdiff_t(i));
        if (landed.play) land(landed);
    }
    // A card that was flying to the ring's place has arrived: the ring frames it where it lies.
    if (m_flights.empty()) keepFocus();
}

void SStateCard::land(const SCardFlight& flight) {
    // The card now lies on the table card, which takes over showing it; the hand closes up behind it.
    SCardCtrl& ctrl = *flight.ctrl;
    ctrl.SetPos(int16_t(ctrl.m_homeX), int16_t(ctrl.m_homeY));
    ctrl.SetLifted(false);
    m_tableShown = flight.card;
    m_tableCard.SetCard(flight.card, flight.card->picture.get(), 1);
    // The pause begins before the card resolves, so that a game it ends is not paused after.
    m_pausing = true;
    m_pauseStart = platform::TickCount();
    const SCardTableLook before = SCardTableLook::Of(*m_rules);
    m_rules->Land(flight.side, flight.slot);
    showHand(flight.side);
    addToLog(DescribeLanding(*flight.card, flight.side, before, *m_rules));
    keepFocus();
}

void SStateCard::endPause() {
    m_pausing = false;
    clearMarks();
    const int32_t slot = m_rules->FinishPause();
    for (uint32_t side : {kCardOpponent, kCardPlayer}) {
        showMarkers(side);
        showPile(side);
    }
    if (slot >= 0) {
        showCard(*m_rules->Side(kCardOpponent).hand[slot], kNoShownCount);
        fly(kCardOpponent, slot, true, 0);
    } else {
        lowerHand();
    }
}

uint32_t SStateCard::OnTick(uint32_t arg) {
    if (m_child) return SDialog::OnTick(arg);
    if (!m_over) {
        if (!m_flights.empty())
            advanceFlights();
        else if (m_pausing && platform::TickCount() - m_pauseStart > kPauseMs)
            endPause();
    }
    Draw();
    return kStay;
}

void SStateCard::askGiveUp() {
    m_game->PlaySound(kClickSound, 10);
    lowerHand();
    ShowChildMessageBox(*m_game, "Give up this game?", SDialogMessage::kYes | SDialogMessage::kNo, m_questionText,
                        m_question, *this);
}

void SStateCard::showMessage(const char* text) {
    // The table is drawn again first: the message may be smaller than the question it follows.
    Draw();
    ShowChildMessageBox(*m_game, text, SDialogMessage::kOk, m_messageText, m_message, *this);
    SetDirty();
}

void SStateCard::showRules() {
    m_rulesTold = true;
    lowerHand();
    Draw();
    m_messageText.m_w = uint16_t(m_game->PlayView().m_viewWidth * 4 / 5);
    m_messageText.Attach(&m_message);
    m_messageText.Clear();
    for (const char* paragraph : kRules) m_messageText.AddText(paragraph, 1, 1);
    ShowFilledMessageBox(*m_game, SDialogMessage::kOk, m_messageText, m_message, this);
    m_message.m_child = nullptr;
    SetChild(&m_message);
}

void SStateCard::OnHit(uint32_t side) {
    m_game->PlaySound(kCardDamageSound, 10);
    m_sides[side].portrait.SetMark(1, 0);
}

void SStateCard::OnHpChanged(uint32_t side) { showHp(side); }

void SStateCard::OnMarkersChanged(uint32_t side) { showMarkers(side); }

void SStateCard::OnMarkerHit(uint32_t side, int32_t slot) { m_sides[side].markers[size_t(slot)].ShowFirst(); }

void SStateCard::OnMarkerTicked(uint32_t side, int32_t slot) { m_sides[side].markers[size_t(slot)].ShowSecond(); }

void SStateCard::OnGameOver(bool playerWon) {
    if (m_over) return;
    m_over = true;
    m_pausing = false;
    SPlayer& player = m_game->Player();
    SString text;
    // What the player is told is what the purse gained or lost since before the stake was taken.
    if (playerWon) {
        // The stake comes back with as much again. A stake is at most a person's 16-bit maximum,
        // so twice it cannot wrap; the purse is still held at its cap.
        player.ReceiveGold(2 * m_stake, false, false);
        if (m_stake > 0)
            text.Format("You win %u gold.", m_stake);
        else
            text.Assign("You win the game.");
    } else if (m_stake > 0) {
        // The stake went with Enter; it stays lost.
        text.Format("You lose %u gold.", m_stake);
    } else {
        text.Assign("You lose the game.");
    }
    if (SStateGame* play = SStateGame::Of(*m_game)) play->Time().PassTime(0, 0, kHourMinutes);
    showMessage(text.Text());
}
