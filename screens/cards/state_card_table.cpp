// Setting the card table: its pictures, its controls and what they show.
#include <algorithm>
#include <string>
#include <vector>

#include "data/persons/npc_type.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/packages/data_picture.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/cards/state_card.h"
#include "ui/colour_word.h"

namespace {

constexpr uint32_t kHpColour = kLightGrey;

// Record ids of the table's pictures on the large screen types and on the small ones, in the
// order of SStateCard::Picture.
constexpr std::array<uint16_t, SStateCard::kPictureCount> kLargeRecords{3051, 3048, 3049, 3050, 3052, 3053,
                                                                        3056, 3057, 3054, 3055, 3655, 3656};
constexpr std::array<uint16_t, SStateCard::kPictureCount> kSmallRecords{3051, 3942, 3943, 3944, 3946, 3947,
                                                                        3950, 3951, 3948, 3949, 3655, 3656};

}  // namespace

// Loads the twelve table pictures in the order of Picture, then the cards' own pictures from the
// same package. On the first failure everything loaded so far, the card pictures included, is
// released, so a refused table holds none. Enter then calls refuse, and no stake is taken.
bool SStateCard::loadPictures(SReadError& fault) {
    const bool small = IsSmallScreen(m_game->ScreenMode());
    const std::array<uint16_t, kPictureCount>& records = small ? kSmallRecords : kLargeRecords;
    SPdb* package = m_game->Services().dataPackage.get();
    if (package == nullptr) return fault.Fail("the interface package is not open");
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        m_pictures[i] = LoadDataPicture(*package, records[i], fault);
        if (m_pictures[i] == nullptr) {
            releasePictures();
            return false;
        }
    }
    if (!m_game->Tables().cards.LoadPictures(*package, fault)) {
        releasePictures();
        return false;
    }
    // Each deck's back is the picture kFirstBack places past the table, so deck 2 takes index 3.
    // m_faces only borrows these pointers, and m_pictures keeps owning them.
    for (uint32_t deck = 0; deck < SCardFaces::kDecks; ++deck)
        m_faces.kindPictures[deck] = m_pictures[kFirstBack + deck].get();
    m_faces.specialFace = m_pictures[kSpecialFace].get();
    m_faces.plainFace = m_pictures[kPlainFace].get();
    return true;
}

// m_faces is cleared together with the pictures because it holds raw pointers into m_pictures that
// would dangle once they are reset.
void SStateCard::releasePictures() {
    m_game->Tables().cards.ReleasePictures();
    for (std::unique_ptr<SPictureEntry>& picture : m_pictures) picture.reset();
    m_faces = SCardFaces{};
}

// Runs only after loadPictures succeeded, because the controls take pictures and m_faces here; any
// element the layout lacks is skipped by its failed PlaceCtrl.
void SStateCard::placeCtrls() {
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundColor();
    // The cloth is tiled from the control's own corner; paintBackground later cuts its patches
    // from that same origin so they line up.
    if (PlaceCtrl(m_background, kBackground)) {
        m_background.m_tileMode = SFillBmpCtrl::kTiled;
        m_background.SetTile(m_pictures[kTablePicture].get());
        // The table's cloth covers the screen; painting it black first would only cost time.
        if (m_background.m_x <= 0 && m_background.m_y <= 0 && m_background.m_x + m_background.m_w >= m_w &&
            m_background.m_y + m_background.m_h >= m_h)
            NoBackground();
    }
    // The picture and kGiveUpKey both send kGiveUp, which OnCommand turns into the give-up
    // question.
    if (PlaceCtrl(m_giveUp, kGiveUp))
        m_giveUp.SetupPicture({m_pictures[kGiveUpPicture].get(), m_pictures[kGiveUpPressed].get(), nullptr}, kGiveUp,
                              kGiveUpKey);
    if (PlaceCtrl(m_rulesButton, kRulesButton))
        m_rulesButton.SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                               m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), "?", kRulesButton, 1,
                               kLightGrey, kInk, kWhite, kInk, 0);
    placeSide(kCardOpponent);
    placeSide(kCardPlayer);
    // The table card starts blank; land puts each played card on it.
    if (PlaceCtrl(m_tableCard, kTableCard)) {
        m_tableCard.SetPictures(m_faces);
        m_tableCard.SetCard(nullptr, nullptr, 0);
    }
    if (PlaceCtrl(m_textFrame, kTextFrame))
        m_textFrame.Setup(m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet), 1, 0, SBorderSides::kAll);
    placeTextAndLog();
    // The hands last: a flying card passes over everything else on the table.
    placeHand(kCardOpponent);
    placeHand(kCardPlayer);
}

void SStateCard::placeSide(uint32_t side) {
    SSideCtrls& ctrls = m_sides[side];
    const bool player = side == kCardPlayer;
    if (PlaceCtrl(ctrls.pile, player ? kPlayerPile : kOpponentPile))
        ctrls.pile.SetPicture(m_pictures[kPilePicture].get());
    PlaceCtrl(ctrls.portrait, player ? kPlayerPortrait : kOpponentPortrait);
    if (PlaceCtrl(ctrls.hp, player ? kPlayerHp : kOpponentHp)) {
        // Narrow screens take font 2 for the hp line, others font 1.
        const uint32_t font = IsNarrowScreen(m_game->ScreenMode()) ? 2 : 1;
        ctrls.hp.SetTextEx("", STextAlign::kCentred | STextAlign::kMiddle, font, kHpColour, kInk);
    }
    const uint32_t firstMarker = player ? kPlayerMarker0 : kOpponentMarker0;
    for (int32_t slot = 0; slot < kMarkerSlots; ++slot) {
        SCardSignCtrl& marker = ctrls.markers[size_t(slot)];
        // Marker slots the layout lacks are skipped, and the placed ones keep their slot index, so
        // command kPlayerMarker0 + 2 reaches markers[2].
        if (!PlaceCtrl(marker, firstMarker + uint32_t(slot))) continue;
        marker.SetFallback(m_pictures[kSlotPicture].get());
        marker.SetFirstMark(m_pictures[kHitMark].get());
        marker.SetSecondMark(m_pictures[kTickMark].get());
    }
    if (player)
        ctrls.portrait.SetFace(m_game->Player().Face().Text());
    else
        showOpponentPortrait();
}

// Placed after every other control, so flying cards are drawn over the rest of the table.
void SStateCard::placeHand(uint32_t side) {
    const std::array<uint32_t, kHandSlots>& ids = side == kCardPlayer ? kPlayerHand : kOpponentHand;
    for (int32_t slot = 0; slot < kHandSlots; ++slot) {
        SCardCtrl& card = m_sides[side].hand[size_t(slot)];
        if (!PlaceCtrl(card, ids[size_t(slot)])) continue;
        card.SetPictures(m_faces);
        // A card rises by a fifth of its height, so a 60-pixel card lifts 12; OnPen maps taps in
        // that uncovered strip back onto the card.
        card.SetLift(uint32_t(card.m_h) / 5);
        card.SetCard(nullptr, nullptr, 0);
        // The opponent's cards are not the player's to choose, by tap or by key.
        if (side == kCardOpponent) card.Disable();
    }
}

// Every control goes back home, lowered, and shows whatever the rules now hold in its slot; this
// is how the hand appears to close up after a card is played. The player's cards are face up, the
// opponent's face down.
void SStateCard::showHand(uint32_t side) {
    const SCardSide& rules = m_rules->Side(side);
    for (int32_t slot = 0; slot < kHandSlots; ++slot) {
        SCardCtrl& ctrl = m_sides[side].hand[size_t(slot)];
        const SCard* card = rules.hand[slot];
        ctrl.SetPos(int16_t(ctrl.m_homeX), int16_t(ctrl.m_homeY));
        ctrl.SetLifted(false);
        // The player's cards show their faces, the opponent's their backs.
        ctrl.SetCard(card, card ? card->picture.get() : nullptr, side == kCardPlayer ? 1 : 0);
    }
    SetDirty();
}

// With a 12-pixel line and a 100-pixel box there are 8 lines: the text takes min(4, 8 - 4) = 4 and
// the log the other 4. A 40-pixel box gives 3 lines and a text of 2, which leaves the log only 1,
// so the early return keeps the whole box for the card text and never activates or adds the log.
void SStateCard::placeTextAndLog() {
    if (!PlaceCtrl(m_cardText, kCardText)) return;
    m_cardText.SetDefaults();
    m_text->SelectFont(int(m_cardText.m_font), kLightGrey, kInk);
    // Clamped to 1 so that a zero line height cannot divide by zero.
    const int line = std::max(1, m_text->LineHeight());
    const int lines = m_cardText.m_h / line;
    // The log needs two lines to be worth having; without them the card text keeps the whole box.
    const int textLines = std::min(kCardTextLines, lines - lines / 2);
    if (lines - textLines < 2) return;
    const int textH = textLines * line;
    m_logText.SetRect(int16_t(m_cardText.m_x), int16_t(m_cardText.m_y + textH), uint16_t(m_cardText.m_w),
                      uint16_t(m_cardText.m_h - textH));
    m_cardText.SetRect(int16_t(m_cardText.m_x), int16_t(m_cardText.m_y), uint16_t(m_cardText.m_w), uint16_t(textH));
    m_logText.Activate();
    AddCtrl(&m_logText);
    m_logText.SetTextEx("", STextAlign::kLeft, m_cardText.m_font, kNameGrey, kInk);
}

// Keeps at most kLogEntries lines; the thirteenth push drops the oldest.
void SStateCard::addToLog(const std::string& line) {
    m_log.push_back(line);
    if (m_log.size() > kLogEntries) m_log.erase(m_log.begin());
    showLog();
}

// Walks from newest to oldest and prepends each entry with a "\r" break, measuring the wrapped
// result at the box width. It stops at the first entry that overflows, so an older, shorter entry
// behind it is not tried. With room for 4 lines and the newest entries taking 1, 2 and 2 lines,
// the totals run 1, 3 and then 5, so only the two newest entries are shown.
void SStateCard::showLog() {
    if (!m_logText.IsShown()) return;
    // The newest landings that fit, oldest at the top, so that the last one is read at the bottom.
    m_text->SelectFont(int(m_logText.m_font), m_logText.m_textColor, m_logText.m_blendColor);
    const int most = m_logText.m_h / std::max(1, m_text->LineHeight());
    std::string shown;
    for (auto entry = m_log.rbegin(); entry != m_log.rend(); ++entry) {
        const std::string joined = shown.empty() ? *entry : *entry + "\r" + shown;
        int widest = 0, lines = 0;
        m_text->Measure(joined.c_str(), m_logText.m_w, widest, lines);
        if (lines > most) break;
        shown = joined;
    }
    SString value;
    value.Assign(shown.c_str());
    ToDigitGlyphs(value);
    m_logText.SetText(value.Text());
    m_logText.Layout();
    SetDirty();
}

// Acts only while the ring is the key focus and a game exists. If the ring is not on a hand card
// (slot -1), it is put back on the same control so it follows that control's current place.
void SStateCard::keepFocus() {
    if (m_keyFocus != &m_focus || m_rules == nullptr || m_focus.Focused() == nullptr) return;
    const SCtrl* focused = m_focus.Focused();
    const std::array<SCardCtrl, kHandSlots>& hand = m_sides[kCardPlayer].hand;
    int32_t slot = kHandSlots - 1;
    while (slot >= 0 && focused != &hand[size_t(slot)]) --slot;
    // An empty slot hands the ring to the nearest card before it.
    while (slot > 0 && m_rules->Side(kCardPlayer).hand[slot] == nullptr) --slot;
    // The walk stops at slot 0 even when it is empty. For example, with the ring on slot 3 and
    // slots 2 and 3 empty, it moves to slot 1.
    if (slot >= 0)
        focusHandSlot(slot);
    else
        m_focus.FocusOn(*focused);
}

// The card is moved to its resting place (home, raised by m_lift if lifted) only long enough for
// the ring to take its frame there. It is then put back where its flight has it, so the animation
// is undisturbed.
void SStateCard::focusHandSlot(int32_t slot) {
    // A dealt card lies on the pile until its flight begins: the ring goes where the card comes to
    // rest, not round the pile.
    SCardCtrl& card = m_sides[kCardPlayer].hand[size_t(slot)];
    // Before the layout has given the card a home, its current place is the only one known.
    if (!card.m_homeSet) {
        m_focus.FocusOn(card);
        return;
    }
    const int16_t x = card.m_x, y = card.m_y;
    const int32_t restY = card.m_lifted ? card.m_homeY - int32_t(card.m_lift) : card.m_homeY;
    card.SetPos(int16_t(card.m_homeX), int16_t(restY));
    m_focus.FocusOn(card);
    card.SetPos(x, y);
}

void SStateCard::showOpponentPortrait() {
    SFaceCtrl& portrait = m_sides[kCardOpponent].portrait;
    // texts[1] of the opponent's record names its face; when it is empty the script context
    // decides, and kUnknownFace is used when there is no context or it has no face.
    if (m_opponent != nullptr && !m_opponent->texts[1].IsEmpty()) {
        portrait.SetFace(m_opponent->texts[1].Text());
        return;
    }
    // A person without a face of its own shows whoever the script that opened the table speaks for.
    const char* face = m_game->Services().scriptContext ? m_game->Services().scriptContext->GetPartnerFace() : nullptr;
    portrait.SetPictureName(face ? face : SScriptContext::kUnknownFace);
}

void SStateCard::showHp(uint32_t side) {
    const SCardSide& rules = m_rules->Side(side);
    SString text;
    // Gives a line such as "hp: 12/40", turned into digit glyphs like the other numbers on the
    // table.
    text.Format("hp: %u/%u", uint32_t(rules.hp), uint32_t(rules.maxHp));
    ToDigitGlyphs(text);
    m_sides[side].hp.SetText(text.Text());
    m_sides[side].hp.Layout();
    SetDirty();
}

void SStateCard::showMarkers(uint32_t side) {
    const SCardSide& rules = m_rules->Side(side);
    for (int32_t slot = 0; slot < kMarkerSlots; ++slot) {
        const SCard* card = rules.markers[slot].card;
        m_sides[side].markers[size_t(slot)].SetPicture(card ? card->picture.get() : nullptr);
    }
    SetDirty();
}

// The pile control draws as many layers as the side's pile holds cards, which is why drawnRect
// grows with it.
void SStateCard::showPile(uint32_t side) { m_sides[side].pile.SetCount(uint32_t(m_rules->Side(side).pile.size())); }

void SStateCard::showCardText(const char* name, const char* text) {
    SString value;
    value.Assign(text);
    ToDigitGlyphs(value);
    m_cardText.SetLabel(name);
    m_cardText.SetValue(value.Text());
    SetDirty();
}

// shownCount is passed on to the card's text; hand and table cards pass kNoShownCount, and markers
// pass their remaining count, never below zero.
void SStateCard::showCard(const SCard& card, uint32_t shownCount) {
    std::string text;
    card.GetText(text, shownCount);
    showCardText(card.name, text.c_str());
}

// Removes the hit overlays and marker marks set during a landing; it runs at endPause, so the
// marks stay up for the length of the pause.
void SStateCard::clearMarks() {
    for (SSideCtrls& side : m_sides) {
        side.portrait.ClearOverlay();
        for (SCardSignCtrl& marker : side.markers) marker.HideMarks();
    }
    SetDirty();
}

// Patches the cloth under the given places, then marks dirty every shown control whose drawn
// rectangle touches anything being redrawn, repeating until a pass adds nothing. Controls already
// dirty are skipped, so each control is added at most once and the loop ends. The background is
// left out because its patches are painted directly.
void SStateCard::repaintUnder(std::initializer_list<SRect> places) {
    std::vector<SRect> redrawn(places);
    for (const SRect& place : places) paintBackground(place);
    // Whatever is drawn again paints its whole rectangle, which may cover more controls in turn.
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < m_ctrls.Count(); ++i) {
            SCtrl& ctrl = *m_ctrls[i];
            if (&ctrl == &m_background || ctrl.IsDirty() || !ctrl.IsShown()) continue;
            const SRect drawn = drawnRect(ctrl);
            if (std::none_of(redrawn.begin(), redrawn.end(), [&](const SRect& r) { return r.Overlaps(drawn); }))
                continue;
            ctrl.SetDirty();
            redrawn.push_back(drawn);
            grew = true;
        }
    }
}

// A pile stacks its layers up and to the left: a pile at (100, 50) sized 40 by 60 with 3 layers
// draws over (97, 47) sized 43 by 63.
SStateCard::SRect SStateCard::drawnRect(const SCtrl& ctrl) const {
    SRect drawn{ctrl.m_x, ctrl.m_y, ctrl.m_w, ctrl.m_h};
    for (const SSideCtrls& side : m_sides) {
        if (&ctrl != &side.pile) continue;
        const int32_t layers = side.pile.Layers();
        drawn = {drawn.x - layers, drawn.y - layers, drawn.w + layers, drawn.h + layers};
    }
    return drawn;
}

// The patch is clipped to the background control. Because left and top are never before its
// corner, the offsets inside the tile are never negative.
void SStateCard::paintBackground(const SRect& place) {
    const SPictureEntry* tile = m_background.m_tile;
    if (tile == nullptr || !m_background.IsShown()) return;
    const int32_t tileW = tile->picture.Width(), tileH = tile->picture.Height();
    const int32_t left = std::max(place.x, int32_t(m_background.m_x)),
                  top = std::max(place.y, int32_t(m_background.m_y));
    const int32_t right = std::min(place.x + place.w, m_background.m_x + int32_t(m_background.m_w));
    const int32_t bottom = std::min(place.y + place.h, m_background.m_y + int32_t(m_background.m_h));
    if (tileW <= 0 || tileH <= 0) return;
    // The pieces of the tiles the background control laid from its own corner.
    for (int32_t y = top; y < bottom;) {
        // With 32-pixel tiles starting at y 0 and a patch from y 45, the first row takes tile row
        // 13 and is at most 19 pixels high, which reaches the tile's edge.
        const int32_t sourceY = (y - m_background.m_y) % tileH, h = std::min(tileH - sourceY, bottom - y);
        for (int32_t x = left; x < right;) {
            const int32_t sourceX = (x - m_background.m_x) % tileW, w = std::min(tileW - sourceX, right - x);
            m_display->BlitOpaqueRect(*tile, x, y, sourceX, sourceY, w, h);
            x += w;
        }
        y += h;
    }
}

// Sets the layout only for its background, places no controls and marks the table over, so ticks
// do nothing and the message's Ok returns kGoBack. The stake was never taken, because Enter only
// takes it after the pictures load.
void SStateCard::refuse(SReadError fault) {
    m_over = true;
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundColor();
    fault.refusal = "The card table cannot be laid";
    showMessage(fault.Told().c_str());
}
