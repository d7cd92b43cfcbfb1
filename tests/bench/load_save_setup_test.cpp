// The load and save benchmarks' set-ups do the work they claim: an entry reads the four saved
// games and draws the whole screen, a save writes the whole game into its file, and a load reads
// the game back and returns to the play screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "bench/setups/load_save.h"
#include "engine/files/file_layer.h"
#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace load_save_setup_test {

namespace {

using namespace load_save;

std::filesystem::path SaveFile(uint32_t slot) { return SFileFolder().Resolve((SaveFileName(slot) + ".pdb").c_str()); }

class LoadSaveBenchSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_saves.Start(error)) << error;
    }
    FourSaves m_saves;
};

TEST_F(LoadSaveBenchSetupTest, anEntryReadsTheFourSavesAndDrawsTheWholeScreen) {
    SStateLoadSave& screen = m_saves.Screen();
    const std::span<uint16_t> pixels = BackBufferPixels(*m_saves.Game().Services().display);
    ASSERT_FALSE(pixels.empty());
    int summaries = 0;
    const size_t written = CountWrittenPixels(pixels, [&] {
        EnterScreen(screen);
        for (int slot = 0; slot < SStateLoadSave::kSlots; ++slot) summaries += screen.Summary(slot) != nullptr;
        screen.Leave();
    });
    EXPECT_EQ(summaries, 2 * SStateLoadSave::kSlots);
    EXPECT_EQ(written, pixels.size());
}

TEST_F(LoadSaveBenchSetupTest, aSaveWritesTheWholeGameIntoItsFile) {
    ASSERT_TRUE(m_saves.Game().SaveNames().DeleteSaveSlot(kSlot));
    ASSERT_FALSE(std::filesystem::exists(SaveFile(kSlot)));
    std::string error;
    ASSERT_TRUE(SaveSlot(m_saves, error)) << error;
    ASSERT_TRUE(std::filesystem::exists(SaveFile(kSlot)));
    // The same game as slot 1's, saved a moment before.
    EXPECT_EQ(std::filesystem::file_size(SaveFile(kSlot)), std::filesystem::file_size(SaveFile(1)));
    EXPECT_GT(std::filesystem::file_size(SaveFile(kSlot)), 10000u);
}

TEST_F(LoadSaveBenchSetupTest, aLoadReadsTheSavedGameBackIntoThePlayScreen) {
    SGameData& game = m_saves.Game();
    const uint32_t savedGold = game.Player().Gold();
    const int32_t savedX = m_saves.Driver().Play().Place().X();
    game.Player().ReceiveGold(12345, false, false);
    m_saves.Driver().Play().Place().SetCell(savedX + 1, m_saves.Driver().Play().Place().Y());
    std::string error;
    ASSERT_TRUE(LoadSlot(m_saves, error)) << error;
    EXPECT_EQ(game.Player().Gold(), savedGold);
    EXPECT_EQ(m_saves.Driver().Play().Place().X(), savedX);
    EXPECT_EQ(game.CurrentScreen(), &m_saves.Driver().Play());
}

}  // namespace

}  // namespace load_save_setup_test
