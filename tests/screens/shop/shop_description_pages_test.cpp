// The shop's description of the sample world's longest item, in a new game at Tobin's counter on
// every screen size: each of its lines is drawn inside the panel, on the first page or on a page
// the player reaches with the description's down arrow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/item_list.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/persons/npc_type.h"
#include "data/player/player.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/text.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/new_game_rig.h"
#include "screens/shop/state_shop.h"
#include "tools/sampledata/sample_merchants.h"
#include "ui/colour_word.h"

namespace shop_description_pages_test {

namespace {

// The description turns its pages with the control the inventory's description uses.
constexpr uint32_t kTextDown = 332;

// Splits a page at each CR: each CR ends a line, so "ab\r\rc" gives "ab", "", "c". A last fragment
// with no CR is kept, but an empty one is not.
std::vector<std::string> LinesOf(const SString& page) {
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = page.Text(); *c != '\0'; ++c) {
        if (*c != '\r') {
            line += *c;
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Parameterised by screen mode, so each test starts its new game at one of the sizes listed at the
// end.
class ShopDescriptionPagesTest : public NewGameRigTest, public ::testing::WithParamInterface<ScreenMode> {
protected:
    // May return null when the current package has no map by this name; OpenShop asserts on that.
    SMap* Town() { return m_rig->Game().Packages().Current()->FindMap("base_s0303"); }
    // The first placed object whose use text equals kSampleMerchant, or null when none matches.
    SPlacedObject* Counter() {
        for (int i = 0; i < Town()->Objects().Count(); ++i)
            if (Town()->Objects()[i]->useText.Equals(kSampleMerchant)) return Town()->Objects()[i];
        return nullptr;
    }
    // Tobin's counter, as the play screen opens it.
    void OpenShop() {
        // An ASSERT here leaves only this helper, so callers wrap OpenShop in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_NE(Town(), nullptr);
        SPlacedObject* counter = Counter();
        ASSERT_NE(counter, nullptr);
        SNpcType* tobin = m_rig->Game().Tables().npcTypes.Find(kSampleMerchant);
        ASSERT_NE(tobin, nullptr);
        // The conversation is set up for the merchant before the play screen hands on the words
        // naming Tobin, the counter and the town.
        m_rig->Game().Services().scriptContext->SetupForConversation(tobin);
        SState& play = *Current();
        play.KeepOnStack(true);
        play.HandOn(SPersonEntry{tobin, counter, Town()}.Words());
        m_rig->Game().SwitchState(kShopScreen);
        // The frame lets the switch take effect before the check that the shop is the current
        // screen.
        m_rig->Frame();
        ASSERT_EQ(Current(), m_rig->Game().Screen(kShopScreen));
    }
    SStateShop& Shop() { return static_cast<SStateShop&>(*m_rig->Game().Screen(kShopScreen)); }
    // The pixels of the status, row after row.
    std::vector<uint16_t> StatusPixels(const SStateShop& shop) {
        std::vector<uint16_t> pixels;
        // Reads the status box row by row in a fixed order, so two captures can be compared
        // element by element.
        for (int y = shop.m_status.m_y; y < shop.m_status.m_y + int(shop.m_status.m_h); ++y)
            for (int x = shop.m_status.m_x; x < shop.m_status.m_x + int(shop.m_status.m_w); ++x)
                pixels.push_back(m_rig->Pixel(x, y));
        return pixels;
    }
    // The type whose description wraps to the most lines in the panel.
    const SItemType* LongestItem(const STitleTextCtrl& panel) {
        SGameData& game = m_rig->Game();
        const SItemType* longest = nullptr;
        int most = 0;
        // Measures each type's description in the panel's body font, at the panel's width less
        // both margins. The strict comparison keeps the first of any tied types. The result is
        // null when no description measures a line.
        for (int i = 0; i < game.Tables().items.ItemTypeCount(); ++i) {
            const SItemType& type = *game.Tables().items.ItemTypeAt(i);
            SString body;
            type.GetDescription(nullptr, game.EffectLookups(), game.Player(), game.ScreenMode(), false, body);
            ToDigitGlyphs(body);
            game.Services().text->SelectFont(int(panel.m_bodyFont), 0, 0);
            int widest = 0, lines = 0;
            game.Services().text->Measure(body.Text(), int(panel.m_w - 2 * panel.m_margin), widest, lines);
            if (lines > most) {
                most = lines;
                longest = &type;
            }
        }
        return longest;
    }
    // Sends the id to the current screen and draws a frame, so later checks see the result. The
    // answer is returned, but the screen is not switched on it.
    uint32_t Command(uint32_t id) {
        const uint32_t answer = Current()->OnCommand(id);
        m_rig->Frame();
        return answer;
    }
    // The shown control that turns the description on, when it can.
    const SCtrl* DownArrow(const SStateShop& shop) {
        // Null entries are skipped, and the first shown control with the arrow's id wins.
        for (int i = 0; i < shop.m_ctrls.Count(); ++i)
            if (const SCtrl* ctrl = shop.m_ctrls[i]; ctrl && ctrl->m_id == kTextDown && ctrl->IsShown()) return ctrl;
        return nullptr;
    }
    // Whether the body's colour is drawn in the band of rows, between the panel's sides.
    bool Drawn(const STitleTextCtrl& panel, int top, int bottom) {
        const uint16_t ink = ColourWord565(kLightGrey);
        // Rows are clamped to the screen, and bottom is exclusive. The scan stops at the first
        // pixel in the light grey 565 word.
        for (int y = std::max(top, 0); y < std::min(bottom, m_rig->Height()); ++y)
            for (int x = panel.m_x; x < panel.m_x + int(panel.m_w); ++x)
                if (m_rig->Pixel(x, y) == ink) return true;
        return false;
    }
};

TEST_P(ShopDescriptionPagesTest, everyLineOfTheLongestItemShows) {
    StartNewGame(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    SStateShop& shop = Shop();
    const STitleTextCtrl& panel = shop.m_info;

    const SItemType* longest = LongestItem(panel);
    ASSERT_NE(longest, nullptr);
    // Adding the type to the counter's container puts it into the stock the shop reads.
    Town()->FindContainer(Counter()->containerId)->Add(std::make_unique<SItem>(*longest));
    // Back from the player's things, the grid lists the stock again, the new item with it.
    Command(SStateShop::kSell);
    Command(SStateShop::kBuy);
    // When several cells hold the type, the last of them stays selected.
    for (int i = 0; i < shop.m_grid.EntryCount(); ++i)
        if (shop.m_grid.Entry(i)->type == longest) shop.m_grid.Select(i);
    // The grid command brings the selected item's description into the panel, paged.
    Command(SStateShop::kGrid);
    ASSERT_EQ(shop.m_grid.Entry(shop.m_grid.m_selected)->type, longest);

    const std::string size = std::to_string(m_rig->Width()) + "x" + std::to_string(m_rig->Height());
    m_rig->Game().Services().text->SelectFont(int(panel.m_bodyFont), 0, 0);
    // The extra pixel is the spacing between lines that the test assumes.
    const int lineH = m_rig->Game().Services().text->LineHeight() + 1;
    std::string missing;
    for (int page = 0; page < panel.PageCount(); ++page) {
        ASSERT_EQ(panel.m_page, uint32_t(page));
        m_rig->Shot("shop_description_" + size + "_page" + std::to_string(page));
        // The first page's body starts under the title at m_bodyTop; later pages start at the
        // panel's top margin.
        const int top = page == 0 ? panel.m_bodyTop : panel.m_y + int(panel.m_topMargin);
        const std::vector<std::string> lines = LinesOf(panel.m_pages[size_t(page)]);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int lineTop = top + int(i) * lineH;
            if (lines[i].empty()) continue;
            // A line counts as missing if its band runs past the panel's bottom edge or holds no
            // pixel in the body colour.
            if (lineTop + lineH - 1 > panel.m_y + int(panel.m_h) || !Drawn(panel, lineTop, lineTop + lineH - 1))
                missing += " \"" + lines[i] + "\"";
        }
        // The last page needs no arrow.
        if (page + 1 == panel.PageCount()) break;
        const SCtrl* down = DownArrow(shop);
        // With no usable arrow, every line of the pages not yet reached counts as missing.
        if (down == nullptr || !down->IsEnabled()) {
            for (int later = page + 1; later < panel.PageCount(); ++later)
                for (const std::string& line : LinesOf(panel.m_pages[size_t(later)])) missing += " \"" + line + "\"";
            break;
        }
        TapOn(*down);
        m_rig->Frame();
    }
    // Each unseen line is listed in quotes, so the failure shows exactly which lines were lost.
    EXPECT_EQ(missing, "") << size << ": the lines of " << longest->m_name.Text() << " not seen";
}

// The status shows the gold's amount inside its frame: another amount is drawn differently.
TEST_P(ShopDescriptionPagesTest, theStatusShowsTheGoldsAmount) {
    StartNewGame(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const std::vector<uint16_t> before = StatusPixels(Shop());
    // Back, then the play screen again, so the second OpenShop starts from the play screen as the
    // first one did.
    Shop().OnCommand(SStateShop::kBack);
    m_rig->Game().SwitchState(kPlayScreen);
    m_rig->Frame();
    SPlayer& player = m_rig->Game().Player();
    // The gold is set to exactly 7, and the status drawn for it must differ from the first
    // capture.
    player.RemoveGold(player.Gold(), false);
    player.ReceiveGold(7, false, false);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    m_rig->Shot("shop_status_" + std::to_string(m_rig->Width()) + "x" + std::to_string(m_rig->Height()));
    EXPECT_NE(StatusPixels(Shop()), before) << "the status reads " << Shop().m_status.m_words.Text();
}

// Nine screen modes are listed, so each test runs nine times, once per mode.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopDescriptionPagesTest,
                         ::testing::Values(ScreenMode::k240x320, ScreenMode::k320x240, ScreenMode::k480x640,
                                           ScreenMode::k640x480, ScreenMode::k240x240, ScreenMode::k480x480,
                                           ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240));

}  // namespace

}  // namespace shop_description_pages_test
