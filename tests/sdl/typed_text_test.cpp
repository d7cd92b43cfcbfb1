// The desktop's typed text reaches the game as character messages, one per character whatever its
// length in UTF-8: the letters a keyboard layout has beyond A to Z were keys of no device key, and
// so were lost ("Åsa Øre" came out as "sa re").
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bench/setups/window_frames.h"
#include "platform/messages.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_window.h"

namespace typed_text_test {

namespace {

TEST(TypedTextTest, utf8TextIsTakenApartIntoItsCodePoints) {
    struct Case {
        const char* text;
        std::vector<uint32_t> points;
    };
    const Case cases[] = {
        {"", {}},
        {"Asa", {'A', 's', 'a'}},
        {"\xC3\x85sa \xC3\x98re", {0xC5, 's', 'a', ' ', 0xD8, 'r', 'e'}},
        {"\xC5\x81\xC3\x9F", {0x141, 0xDF}},                  // two bytes each
        {"\xE2\x82\xAC\xF0\x9F\x99\x82", {0x20AC, 0x1F642}},  // three and four
        {"a\x80"
         "b",
         {'a', 'b'}},      // a continuation byte with no lead
        {"a\xC3", {'a'}},  // cut short at the end
        {"\xC3"
         "b",
         {'b'}},  // cut short by the next character
    };
    for (const Case& c : cases) EXPECT_EQ(platform::sdl::CodePointsOf(c.text), c.points) << "\"" << c.text << "\"";
}

TEST(TypedTextTest, theDesktopsTextInputBecomesCharacterMessagesOfTheWindow) {
    platform::Window* window = window_frames::FrameWindow();
    ASSERT_NE(window, nullptr);
    platform::Message message;
    while (platform::PeekMessage(message)) {
    }
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(platform::sdl::NativeWindow(window));
    std::strcpy(event.text.text, "\xC3\x85sa \xC3\x98re");
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    std::vector<uint32_t> typed;
    while (platform::PeekMessage(message)) {
        if (message.code != platform::kMsgChar) continue;
        EXPECT_EQ(message.window, window);
        typed.push_back(uint32_t(message.wParam));
    }
    EXPECT_EQ(typed, (std::vector<uint32_t>{0xC5, 's', 'a', ' ', 0xD8, 'r', 'e'}));
}

}  // namespace

}  // namespace typed_text_test
