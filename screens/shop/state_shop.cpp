/*
 * Runs the merchant trading screen. Enter restocks the merchant's counter and finds its container,
 * then build places the controls, and updateStatus and fillList fill the status line, the grid and
 * the panel. Buy and Sell first switch the mode when pressed in the other mode, and otherwise
 * trade the selected entry. Keys on the grid first ask a Yes/No question; OnCommand closes it
 * before trading. Timed panel messages set m_infoTimer and m_infoUntil, which OnTick checks to
 * bring back the item's description.
 */
#include "screens/shop/state_shop.h"

#include <string>
#include <tuple>

#include "data/items/effect_wand_pricing.h"
#include "data/items/item_list.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/persons/npc_type.h"
#include "data/player/item_phrase.h"
#include "data/player/player.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "screens/merchant_level.h"
#include "screens/play/state_game.h"
#include "screens/screen_entries.h"
#include "ui/colour_word.h"
#include "ui/fill_around.h"

namespace {

constexpr uint32_t kShopNameColour = kNameGrey;
constexpr uint32_t kShopBodyColour = kLightGrey;
constexpr uint32_t kShopButtonInk = kLightGrey;
constexpr uint32_t kShopButtonShade = kDarkGrey;
constexpr uint32_t kShopEnchantedColour = kEnchantedBlue;
constexpr uint32_t kShopSpecialColour = kValueYellow;
// The type flag of things no merchant takes (and that the panel marks as special).
constexpr uint8_t kNoSaleFlag = 4;
// Names are centred on one line, as the character page's.
constexpr uint32_t kShopNameAlign = 18;

// Item classes 1 to 4 are the ones whose effects mark the panel's title as enchanted in
// showItemInfo.
bool isWearable(uint8_t itemClass) { return itemClass >= 1 && itemClass <= 4; }

}  // namespace

SItemGridGeometry SStateShop::GridGeometry(ScreenMode screenType) {
    switch (screenType) {
        case ScreenMode::kUnpicked2: return {40, 56, 4, 5, 1, 15};
        case ScreenMode::kUnpicked3: return {46, 57, 6, 4, 1, 15};
        case ScreenMode::kUnpicked4: return {50, 66, 5, 4, 1, 15};
        case ScreenMode::kUnpicked5:
        case ScreenMode::k240x240: return {40, 52, 5, 2, 1, 15};
        case ScreenMode::k240x320: return {40, 52, 5, 3, 1, 15};
        case ScreenMode::k640x480: return {60, 69, 6, 6, 1, 15};
        case ScreenMode::k480x640: return {60, 69, 6, 4, 1, 15};
        case ScreenMode::k480x480: return {60, 69, 6, 3, 1, 15};
        case ScreenMode::k800x480: return {64, 69, 8, 6, 1, 15};
        case ScreenMode::k800x600: return {64, 73, 8, 7, 1, 15};
        case ScreenMode::k640x240: return {40, 55, 8, 3, 1, 15};
        // Modes 1, 12 and 13, which the table leaves out, take 320x240's grid.
        default: return {40, 52, 4, 4, 1, 15};
    }
}

// Each control, even the answers that build removes again, is attached here once; build only
// places and sets them up on each Enter.
void SStateShop::Init(SGameData* game) {
    SState::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_gridFrame,   &m_infoFrame, &m_nameFrame,    &m_portraitFrame,
                                                     &m_statusFrame, &m_portrait,  &m_name,         &m_grid,
                                                     &m_info,        &m_status,    &m_previousPage, &m_nextPage,
                                                     &m_textUp,      &m_textDown,  &m_back,         &m_buy,
                                                     &m_sell,        &m_yes,       &m_no,           &m_focus})
        ctrl->Attach(this);
}

// The order matters: the shop is restocked before its container is looked up, so the stock found
// is the refreshed one. m_level is set before build because the grid's setup takes it, and build
// runs before updateStatus and fillList, which fill the controls it places.
void SStateShop::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_question = Question::kNone;
    m_infoTimer = false;
    if (SStateGame* play = SStateGame::Of(*m_game)) play->Sounds().StopAll(false);
    const SPersonEntry entry = SPersonEntry::From(Words());
    m_merchant = entry.person;
    m_stock = nullptr;
    // Without a merchant, counter, map or container id, m_stock stays null: buy mode then shows an
    // empty grid and buy does nothing.
    if (m_merchant && entry.object && entry.map && entry.object->containerId != 0) {
        m_merchant->RestockShop(*entry.map, *entry.object, m_game->Tables().items, *m_game->Services().random);
        m_stock = entry.map->FindContainer(entry.object->containerId);
    }
    m_level = m_merchant ? MerchantLevel(*m_merchant, m_game->Tables().globals) : 0;
    m_mode = kBuyMode;
    build();
    updateStatus();
    fillList();
    SetDirty();
    Draw();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

void SStateShop::build() {
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    // Draw fills the black ground itself, around the grid.
    NoBackground();
    m_bgColor = 0;
    const ScreenMode type = m_game->ScreenMode();
    const SFrameSet frames = m_game->ScreenFrameSet();
    // The status is one line: the small frame leaves it room inside on every screen type.
    const SFrameSet statusFrames = m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
    for (auto [frame, element, set] :
         {std::tuple{&m_gridFrame, kGridFrame, &frames}, std::tuple{&m_infoFrame, kInfoFrame, &frames},
          std::tuple{&m_nameFrame, kNameFrame, &frames}, std::tuple{&m_portraitFrame, kPortraitFrame, &frames},
          std::tuple{&m_statusFrame, kStatusFrame, &statusFrames}})
        if (PlaceCtrl(*frame, element)) frame->Setup(*set, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_portrait, kPortrait)) {
        // The face is the merchant's if it is not empty, else the script partner's, else
        // kUnknownFace.
        const char* face = m_merchant && *m_merchant->FaceName() ? m_merchant->FaceName() : nullptr;
        if (face == nullptr && m_game->Services().scriptContext)
            face = m_game->Services().scriptContext->GetPartnerFace();
        m_portrait.SetFace(face ? face : SScriptContext::kUnknownFace);
    }
    if (PlaceCtrl(m_name, kName))
        m_name.SetTextEx(m_merchant ? m_merchant->DisplayName() : "", kShopNameAlign, 1, kShopNameColour, 0);
    if (PlaceCtrl(m_grid, kGrid)) {
        const SItemGridGeometry grid = GridGeometry(type);
        const SFrameSet gridFrames = m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
        m_grid.Setup(gridFrames, gridFrames, grid.cellW, grid.cellH, grid.columns, grid.rows, grid.frameFlags, m_level,
                     1);
    }
    if (PlaceCtrl(m_info, kInfo)) {
        m_info.Setup(1, kWhite, kShopBodyColour, 0, 0, 2, 2, kShopEnchantedColour, kShopSpecialColour);
        m_info.m_titleTwoLines = IsLargeScreen(type) ? 1 : 0;
        m_info.SetText("", "", 0, 0);
    }
    if (PlaceCtrl(m_previousPage, kPreviousPage))
        m_previousPage.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kPreviousPageButton), kPreviousPage, 0);
    if (PlaceCtrl(m_nextPage, kNextPage))
        m_nextPage.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kNextPageButton), kNextPage, 0);
    if (PlaceCtrl(m_textUp, kTextUp))
        m_textUp.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kUpArrowButton), kTextUp, 0);
    if (PlaceCtrl(m_textDown, kTextDown))
        m_textDown.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kDownArrowButton), kTextDown, 0);
    textArrows().EndPanelAbove(m_info);
    if (PlaceCtrl(m_back, kBack))
        m_back.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kBack, kBackKey);
    placeTextButton(m_buy, kBuy, "Buy");
    placeTextButton(m_sell, kSell, "Sell");
    placeTextButton(m_yes, kYes, "Yes");
    placeTextButton(m_no, kNo, "No");
    // The deal question's answers show only while it is asked.
    RemoveCtrl(&m_yes);
    RemoveCtrl(&m_no);
    if (PlaceCtrl(m_status, kStatus)) m_status.SetTextEx("", IsNarrowScreen(type) ? 18 : 17, 1, kShopBodyColour, 0);
    // Escape refuses nothing until a question is asked; ask sets it to kNo and closeDeal clears it
    // again.
    m_refuseCommand = 0;
    m_focus.Install();
    // The focus ring goes on the grid only where the layout shows it.
    if (m_grid.IsShown()) m_focus.FocusOn(m_grid);
}

void SStateShop::placeTextButton(SButtonCtrl& button, uint32_t element, const char* caption) {
    // A layout without this element leaves the button unset.
    if (!PlaceCtrl(button, element)) return;
    button.SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                    m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), caption, element, 1, kShopButtonInk,
                    kShopButtonShade, kWhite, kShopButtonShade, 0);
}

SItemEntry* SStateShop::selectedEntry() const {
    // A negative m_selected means no selection.
    return m_grid.m_selected >= 0 ? m_grid.Entry(m_grid.m_selected) : nullptr;
}

void SStateShop::updateStatus() {
    const SPlayer& player = m_game->Player();
    SString text;
    FormatShopStatus(m_game->ScreenMode(), player.Gold(), player.SumItemWeights(),
                     uint32_t(std::max(player.GetMaxCarryWeight(), 0)), text);
    // The digits are rewritten before measuring, so the measured width is that of the text shown.
    ToDigitGlyphs(text);
    // A status too narrow for the gold and the pack side by side puts the pack under the gold, where
    // wrapping would part the pack's weight from its label. The gap before the pack is spaces, or a
    // comma and no space on the narrow screens.
    std::string shown = text.Text();
    m_text->SelectFont(int(m_status.m_font), 0, 0);
    int widest = 0, lines = 0;
    m_text->Measure(shown.c_str(), int(m_status.m_w), widest, lines);
    const size_t pack = shown.find("Pack:");
    // The break is added only where Pack is not at the start, is not already on its own line, and
    // the measured text takes more than one line.
    if (pack != std::string::npos && pack > 0 && shown[pack - 1] != '\r' && lines > 1) {
        // The search goes back from just before Pack over commas and spaces and stops at the
        // gold's last character. For "Gold:X, Pack:..." the comma and space are dropped, and the
        // line breaks straight after the gold.
        const size_t gap = shown.find_last_not_of(", ", pack - 1) + 1;
        shown = shown.substr(0, gap) + '\r' + shown.substr(pack);
    }
    m_status.SetText(shown.c_str());
    m_status.Layout();
    SetDirty();
}

void SStateShop::fillGrid() {
    // A shop opened without a stock (from a script) shows an empty grid.
    static const SItemList kNoStock;
    const SEffectWandPricing wands(m_game->EffectLookups());
    // In buy mode the grid asks the merchant's prices, in sell mode what the merchant pays.
    m_grid.m_merchantPays = m_mode == kBuyMode ? 1 : 0;
    if (m_mode == kBuyMode)
        m_grid.Fill(m_stock ? *m_stock : kNoStock, 0, std::nullopt, wands);
    else
        m_grid.Fill(m_game->Player().Pack(), 0, m_merchant ? m_merchant->classMask : uint16_t(0), wands);
}

void SStateShop::fillList() {
    showMode();
    fillGrid();
    // Unlike afterTrade, a new list always starts on its first entry, so the arrows and the panel
    // follow that entry.
    m_grid.Select(0);
    m_grid.SetDirty();
    updateArrows();
    showItemInfo();
}

void SStateShop::updateArrows() {
    // One page holds columns times rows entries. With 4 by 4 and m_first 16, 32 entries leave Next
    // off (16 + 16 < 32 is false), and 33 turn it on.
    const int page = int(m_grid.m_columns * m_grid.m_rows);
    m_previousPage.SetEnabled(m_grid.m_first != 0);
    m_nextPage.SetEnabled(m_grid.m_first + page < m_grid.EntryCount());
    m_previousPage.SetDirty();
    m_nextPage.SetDirty();
}

void SStateShop::showItemInfo() {
    const SItemEntry* entry = selectedEntry();
    if (entry == nullptr || entry->type == nullptr) {
        m_info.SetText("", "", 0, 0);
    } else {
        const SItemType& type = *entry->type;
        SString title, body;
        type.GetDisplayName(entry->item, title, false, m_game->Tables().spells);
        type.GetDescription(entry->item, m_game->EffectLookups(), m_game->Player(), m_game->ScreenMode(), false, body);
        ToDigitGlyphs(body);
        const bool magic = isWearable(type.m_class) && type.EffectsOf(entry->item) != nullptr;
        // The last two values mark the title as enchanted for a wearable with effects, and the
        // item as special when its type carries the no-sale flag.
        m_info.SetText(title.Text(), body.Text(), magic ? 1 : 0, (type.m_flags & kNoSaleFlag) ? 1 : 0);
    }
    textArrows().Update(m_info, true);
    // Clearing the timer means a message still pending cannot bring the item back a second time.
    m_infoTimer = false;
    m_info.SetDirty();
    SetDirty();
}

void SStateShop::showInfoMessage(const char* text, uint32_t ms) {
    m_info.SetText("", text, 0, 0);
    textArrows().Update(m_info, true);
    m_info.SetDirty();
    SetDirty();
    // With ms at 0 no timer runs: the message stays until something calls showItemInfo, as the
    // questions need.
    m_infoTimer = ms > 0;
    m_infoUntil = platform::TickCount() + ms;
}

bool SStateShop::answersCoverStatus() const {
    const auto cuts = [this](const SCtrl& answer) {
        // The ranges are half-open, so controls that only touch do not count: a status spanning x
        // 10 to 110 and an answer at x 110 give 110 < 110, false.
        return answer.m_x < m_status.m_x + m_status.m_w && m_status.m_x < answer.m_x + answer.m_w &&
               answer.m_y < m_status.m_y + m_status.m_h && m_status.m_y < answer.m_y + answer.m_h;
    };
    return cuts(m_yes) || cuts(m_no);
}

void SStateShop::askDeal(uint32_t maxPrice) {
    SString text;
    text.Format("I can't pay you more than %u. Do we have a deal?", maxPrice);
    ask(text.Text(), Question::kDeal);
}

void SStateShop::askTrade() {
    const SItemEntry* entry = selectedEntry();
    if (entry == nullptr || entry->item == nullptr || entry->type == nullptr) return;
    const bool buying = m_mode == kBuyMode;
    // What cannot be traded is told at once, as the button tells it.
    if (buying ? !m_game->Player().HasGold(entry->price) : JudgeSale(offerOf(*entry, false)) != SSaleVerdict::kSell) {
        if (buying)
            buy();
        else
            sell(false);
        return;
    }
    m_game->PlaySound(kClickSound, 10);
    SString phrase, text;
    FormatItemPhrase(*entry->type, 1, phrase);
    const uint32_t price = buying ? entry->price : SaleAmount(offerOf(*entry, false));
    text.Format(buying ? "Buy %s for %u gold?" : "Sell %s for %u gold?", phrase.Text(), price);
    ToDigitGlyphs(text);
    ask(text.Text(), buying ? Question::kBuy : Question::kSell);
}

void SStateShop::ask(const char* text, Question question) {
    // The question is shown with no timer, so it stays up until it is answered.
    showInfoMessage(text, 0);
    m_question = question;
    if (answersCoverStatus()) RemoveCtrl(&m_status);
    AddCtrl(&m_yes);
    AddCtrl(&m_no);
    // The question is answered at the keys as by a tap: the ring on Yes, Escape says No.
    m_focus.Reinstall(&m_yes);
    m_refuseCommand = kNo;
}

void SStateShop::closeDeal() {
    // The guard lets closeDeal run on every command without touching the controls when nothing was
    // asked. The status comes back only where the answers covered it, which mirrors ask.
    if (m_question != Question::kNone || m_yes.IsActive() || m_no.IsActive()) {
        RemoveCtrl(&m_yes);
        RemoveCtrl(&m_no);
        if (answersCoverStatus()) AddCtrl(&m_status);
        m_focus.Reinstall(&m_grid);
        SetDirty();
    }
    // These are reset even when no question was open.
    m_refuseCommand = 0;
    m_question = Question::kNone;
}

void SStateShop::showMode() {
    // Held down, and its word lit: the pressed look alone was too like the other button's.
    for (auto [button, mode] : {std::pair{&m_buy, kBuyMode}, std::pair{&m_sell, kSellMode}}) {
        button->SetChecked(m_mode == mode);
        button->m_textColor = m_mode == mode ? kHighlightYellow : kShopButtonInk;
    }
}

// The title shows for kModeSwitchMs, after which OnTick brings back the info of the first entry
// that fillList selected.
void SStateShop::switchMode(Mode mode, const char* title) {
    m_game->PlaySound(kConfirmSound, 10);
    m_mode = mode;
    fillList();
    showInfoMessage(title, kModeSwitchMs);
}

SSaleOffer SStateShop::offerOf(const SItemEntry& entry, bool forced) const {
    SSaleOffer offer;
    // entry.type is read without a check, so callers must pass an entry with a type. Without a
    // merchant, merchantTrades is false and maxPrice is 0.
    offer.neverSold = entry.type->m_flags & kNoSaleFlag;
    offer.merchantTrades = m_merchant &&
                           (m_game->Tables().items.CategoryBit(entry.type->m_class) & m_merchant->classMask) != 0;
    offer.maxPrice = m_merchant ? m_merchant->MaxPrice() : 0;
    offer.price = entry.price;
    offer.forced = forced;
    return offer;
}

void SStateShop::buy() {
    // In sell mode the first press only switches to buy mode; a second press buys.
    if (m_mode == kSellMode) return switchMode(kBuyMode, "Shop items");
    SItemEntry* entry = selectedEntry();
    if (entry == nullptr || entry->item == nullptr || m_stock == nullptr) return;
    SPlayer& player = m_game->Player();
    // The price and the type are read before the trade because afterTrade refills the grid that
    // entry points into.
    const uint32_t price = entry->price;
    if (!player.HasGold(price)) {
        m_game->PlaySound(kConfirmSound, 10);
        showInfoMessage("You don't have enough gold.", kRefusalMs);
        return;
    }
    // The gold check comes first, so a refused purchase does not count toward the skill.
    player.CountSkillUse(kSkillMercantile);
    player.RemoveGold(price, false);
    const SItemType& type = *entry->type;
    std::unique_ptr<SItem> item = m_stock->Take(entry->item);
    if (item) player.AddOwnedItem(std::move(item));
    afterTrade(type);
    m_game->PlaySound(kPickUpSound, 10);
    SString phrase, text;
    FormatItemPhrase(type, 1, phrase);
    text.Format("You have purchased %s for %u gold.", phrase.Text(), price);
    ToDigitGlyphs(text);
    showInfoMessage(text.Text(), kTradeMs);
    updateStatus();
    updateArrows();
}

void SStateShop::sell(bool forced) {
    // In buy mode the first press only switches to sell mode. forced is true only when Yes answers
    // the deal question.
    if (m_mode == kBuyMode) return switchMode(kSellMode, "Player items");
    SItemEntry* entry = selectedEntry();
    if (entry == nullptr || entry->item == nullptr) return;
    const SSaleOffer offer = offerOf(*entry, forced);
    const char* name = m_merchant ? m_merchant->DisplayName() : "";
    SString text;
    switch (JudgeSale(offer)) {
        case SSaleVerdict::kNeverSold:
            m_game->PlaySound(kConfirmSound, 10);
            // A no-sale item is refused for the shorter kRefusalMs; the merchant's own refusals
            // below stay up for kTradeMs.
            return showInfoMessage("You can't sell this item.", kRefusalMs);
        case SSaleVerdict::kNotTraded:
            m_game->PlaySound(kConfirmSound, 10);
            text.Format("%s doesn't purchase such things.", name);
            return showInfoMessage(text.Text(), kTradeMs);
        case SSaleVerdict::kBuysNothing:
            m_game->PlaySound(kConfirmSound, 10);
            text.Format("%s doesn't purchase anything.", name);
            return showInfoMessage(text.Text(), kTradeMs);
        // The deal question carries the maximum; its Yes comes back through OnCommand as
        // sell(true).
        case SSaleVerdict::kAskDeal: m_game->PlaySound(kConfirmSound, 10); return askDeal(offer.maxPrice);
        case SSaleVerdict::kSell: break;
    }
    SPlayer& player = m_game->Player();
    const SItemType& type = *entry->type;
    // A forced sale of an 80-gold item to a merchant whose maximum is 50 pays 50.
    const uint32_t paid = SaleAmount(offer);
    std::unique_ptr<SItem> item = player.RemoveOwnedItem(entry->item);
    // A shop opened without a stock (from a script) still buys; what it bought is gone with it.
    if (item && m_stock) m_stock->Add(std::move(item));
    player.ReceiveGold(paid, false, false);
    player.CountSkillUse(kSkillMercantile);
    afterTrade(type);
    m_game->PlaySound(kDropSound, 10);
    SString phrase;
    FormatItemPhrase(type, 1, phrase);
    text.Format("You have sold %s for %u gold.", phrase.Text(), paid);
    ToDigitGlyphs(text);
    showInfoMessage(text.Text(), kTradeMs);
    updateStatus();
    updateArrows();
}

void SStateShop::afterTrade(const SItemType& traded) {
    // The selection and the first visible entry are saved first because fillGrid resets the grid,
    // and m_first is then put back so the page does not jump.
    const int selected = m_grid.m_selected;
    const int first = m_grid.m_first;
    fillGrid();
    m_grid.m_first = first;
    // The cell it was in, when it still stands for the type; else the type's first cell.
    const SItemEntry* same = m_grid.Entry(selected);
    int keep = same != nullptr && same->type == &traded ? selected : -1;
    // Say the last item of a type sat in cell 3 and cell 3 now holds another type: the loop looks
    // for any other cell of the traded type, and if none is found keep stays -1 and Select is not
    // called.
    for (int i = 0; keep < 0 && i < m_grid.EntryCount(); ++i)
        if (m_grid.Entry(i)->type == &traded) keep = i;
    if (keep >= 0) m_grid.Select(keep);
    m_grid.SetDirty();
}

uint32_t SStateShop::OnCommand(uint32_t id) {
    if (m_question != Question::kNone) {
        if (id == kYes) {
            // The question is copied before closeDeal resets m_question. A Yes to a kBuy question
            // buys; any other question sells, forced only for a deal.
            const Question question = m_question;
            closeDeal();
            if (question == Question::kBuy)
                buy();
            else
                sell(question == Question::kDeal);
        } else if (id == kNo) {
            closeDeal();
            showItemInfo();
        }
        // Any other command while a question is open falls through: closeDeal dismisses the
        // question and the command is handled as usual.
        if (id == kYes || id == kNo) return kStay;
    }
    closeDeal();
    switch (id) {
        case kBuy: buy(); break;
        case kSell: sell(false); break;
        // Back leaves the screen without trading.
        case kBack: m_game->PlaySound(kConfirmSound, 10); return kGoBack;
        case kGrid:
            m_game->PlaySound(kClickSound, 10);
            showItemInfo();
            break;
        case kTextUp:
        case kTextDown:
            m_game->PlaySound(kClickSound, 10);
            textArrows().Turn(m_info, id);
            // The panel's ground is the screen's: the page left is painted over with it.
            SetDirty();
            break;
        case kNextPage:
        case kPreviousPage:
            m_game->PlaySound(kClickSound, 10);
            if (id == kNextPage)
                m_grid.NextPage();
            else
                m_grid.PrevPage();
            // Changing the page leaves m_selected as the grid keeps it, so the arrows and the
            // panel are refreshed together.
            updateArrows();
            m_grid.SetDirty();
            showItemInfo();
            break;
        default: break;
    }
    return kStay;
}

uint32_t SStateShop::OnKey(uint32_t key) {
    const bool choose = key == kActionUse || key == kActionAttack;
    // The use and attack keys trade only when no child dialog is open, no question waits, the grid
    // has the focus and an entry is selected; any other key goes to the base class.
    if (choose && m_child == nullptr && !DealOpen() && m_focus.Focused() == &m_grid && selectedEntry() != nullptr) {
        askTrade();
        Draw();
        return kStay;
    }
    return SState::OnKey(key);
}

void SStateShop::Draw() {
    // When the grid is hidden the span is empty, so the whole screen is filled with the background
    // colour.
    if (IsDirty() && m_display) {
        const SScreenBox screen{m_x, m_y, m_x + m_w, m_y + m_h};
        const SScreenBox grid{m_grid.m_x, m_grid.m_y, m_grid.m_x + m_grid.m_w, m_grid.m_y + m_grid.m_h};
        FillAround(*m_display, screen, std::span(&grid, m_grid.IsShown() ? 1 : 0), ColourWord565(m_bgColor));
    }
    SState::Draw();
}

uint32_t SStateShop::OnTick(uint32_t arg) {
    // The difference is taken unsigned, so that the tick counter's wrap cuts no message short.
    if (m_infoTimer && int32_t(platform::TickCount() - m_infoUntil) > 0) showItemInfo();
    return SDialog::OnTick(arg);
}
