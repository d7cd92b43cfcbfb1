/*
 * Judges an offered sale by testing the offer's fields in a fixed order, works out what a sale
 * pays, and builds the gold-and-pack status text in the layout of each screen type.
 */
#include "screens/shop/shop_rules.h"

#include <algorithm>

#include "engine/base/format_count.h"
#include "engine/base/string.h"

namespace {

constexpr char kShopRulesGoldGlyph = 9;

}  // namespace

// The order decides which refusal wins: a no-sale item is refused even by a merchant who trades
// its class, and a maximum of 0 is caught before the price test, so a merchant who buys nothing
// never offers a deal. Forcing skips only the deal question. With a maximum of 50 and a price of
// 80 the verdict is kAskDeal, and kSell once forced.
SSaleVerdict JudgeSale(const SSaleOffer& offer) {
    if (offer.neverSold) return SSaleVerdict::kNeverSold;
    if (!offer.merchantTrades) return SSaleVerdict::kNotTraded;
    if (offer.maxPrice == 0) return SSaleVerdict::kBuysNothing;
    if (offer.maxPrice < offer.price && !offer.forced) return SSaleVerdict::kAskDeal;
    return SSaleVerdict::kSell;
}

// A price of 80 against a maximum of 50 pays 50, and a price of 30 pays 30.
uint32_t SaleAmount(const SSaleOffer& offer) { return std::min(offer.maxPrice, offer.price); }

void FormatShopStatus(ScreenMode screenType, uint32_t gold, uint32_t weight, uint32_t capacity, SString& out) {
    SString goldText;
    FormatGoldShort(gold, goldText);
    // The hundredths digit is dropped, not rounded: a weight of 1234 gives whole 12 and tenth 3
    // (1234 % 100 = 34, 34 / 10 = 3), shown as 12.3.
    const unsigned whole = weight / 100, tenth = weight % 100 / 10;
    const unsigned wholeCap = capacity / 100, tenthCap = capacity % 100 / 10;
    // Each layout takes exactly its own arguments: only the widest lines have room for the glyph.
    switch (screenType) {
        case ScreenMode::kUnpicked5:
            out.Format("Gold:\r%s\rPack:\r%u.%u/%u.%u", goldText.Text(), whole, tenth, wholeCap, tenthCap);
            break;
        // The narrow status beside the description gives the pack's weight lines of its own.
        case ScreenMode::k240x320:
        case ScreenMode::k240x240:
            out.Format("Gold:%s\rPack:\r%u.%u/%u.%u", goldText.Text(), whole, tenth, wholeCap, tenthCap);
            break;
        case ScreenMode::kUnpicked2:
        case ScreenMode::k320x240:
        case ScreenMode::kUnpicked12:
        case ScreenMode::kUnpicked13:
            out.Format("Gold:%s, Pack:%u.%u/%u.%u", goldText.Text(), whole, tenth, wholeCap, tenthCap);
            break;
        // Every screen type not named above takes this layout.
        default:
            out.Format("Gold: %s%c     Pack: %u.%u/%u.%u", goldText.Text(), kShopRulesGoldGlyph, whole, tenth, wholeCap,
                       tenthCap);
            break;
    }
}
