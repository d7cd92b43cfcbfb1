#include "engine/draw/decoded_with_palettes.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/picture_record.h"

namespace decoded_with_palettes_test {

namespace {

// A 2x1 picture of indices 0 and 1, and palettes of two colours as their bytes.
const STestPicture& TwoTexels() {
    static const STestPicture picture(0, 2, 1, {0, 1}, {0x1111, 0x2222});
    return picture;
}
std::vector<uint8_t> PaletteBytes(uint16_t first, uint16_t second) {
    return {uint8_t(first), uint8_t(first >> 8), uint8_t(second), uint8_t(second >> 8)};
}
SPicture DrawnWith(const std::vector<uint8_t>& palette) {
    SPicture drawn = TwoTexels().Picture();
    SReadError error;
    EXPECT_TRUE(drawn.UsePalette(palette, error)) << error.Message();
    return drawn;
}
std::vector<uint16_t> Pixels(const SDecodedPicture& decoded) {
    return {decoded.Opaque().begin(), decoded.Opaque().end()};
}

// Two palettes on one picture keep a copy each: drawing with one does not make the other's again,
// and each shows its own palette's colours.
TEST(DecodedWithPalettesTest, keepsACopyForEachPaletteSlot) {
    const std::vector<uint8_t> red = PaletteBytes(0xF800, 0xF801), blue = PaletteBytes(0x001F, 0x003F);
    SDecodedWithPalettes copies;
    const SDecodedPicture& withRed = copies.Update(DrawnWith(red), 1);
    const SDecodedPicture& withBlue = copies.Update(DrawnWith(blue), 2);
    const uint64_t redSerial = withRed.Serial(), blueSerial = withBlue.Serial();
    EXPECT_NE(redSerial, blueSerial);
    EXPECT_EQ(&copies.Update(DrawnWith(red), 1), &withRed);
    EXPECT_EQ(withRed.Serial(), redSerial) << "kept, not made again";
    EXPECT_EQ(Pixels(withRed), (std::vector<uint16_t>{0xF800, 0xF801}));
    EXPECT_EQ(Pixels(withBlue), (std::vector<uint16_t>{0x001F, 0x003F}));
    EXPECT_EQ(copies.Count(), 2u);
}

// A palette rewritten in place, or another palette in the slot, is decoded again under a new
// serial, so that a floor composed from the old colours is composed again.
TEST(DecodedWithPalettesTest, aPaletteThatChangesIsDecodedAgainUnderANewSerial) {
    std::vector<uint8_t> palette = PaletteBytes(0x0841, 0x0842);
    SDecodedWithPalettes copies;
    const uint64_t first = copies.Update(DrawnWith(palette), 3).Serial();
    palette[0] = 0xE0, palette[1] = 0x07;  // rewritten in place: the same address, another colour
    const SDecodedPicture& rewritten = copies.Update(DrawnWith(palette), 3);
    EXPECT_NE(rewritten.Serial(), first);
    EXPECT_EQ(Pixels(rewritten), (std::vector<uint16_t>{0x07E0, 0x0842}));
    const std::vector<uint8_t> other = PaletteBytes(0x1234, 0x5678);
    const SDecodedPicture& replaced = copies.Update(DrawnWith(other), 3);
    EXPECT_EQ(Pixels(replaced), (std::vector<uint16_t>{0x1234, 0x5678}));
    EXPECT_EQ(copies.Count(), 1u);
}

// Past kMaxCopies palettes the copy used longest ago makes way; the copies used since stay as
// they were, and releasing lets every one go.
TEST(DecodedWithPalettesTest, holdsAtMostItsCopiesAndMakesWayForTheNextPalette) {
    const size_t kSlots = SDecodedWithPalettes::kMaxCopies + 1;
    std::vector<std::vector<uint8_t>> palettes;
    for (size_t slot = 0; slot < kSlots; ++slot)
        palettes.push_back(PaletteBytes(uint16_t(slot), uint16_t(0x100 + slot)));
    SDecodedWithPalettes copies;
    std::vector<uint64_t> serials;
    for (size_t slot = 1; slot < kSlots; ++slot)
        serials.push_back(copies.Update(DrawnWith(palettes[slot]), uint32_t(slot)).Serial());
    copies.Update(DrawnWith(palettes[1]), 1);  // slot 2 is now the one used longest ago
    const SDecodedPicture& next = copies.Update(DrawnWith(palettes[0]), 100);
    EXPECT_EQ(Pixels(next), (std::vector<uint16_t>{0x0000, 0x0100}));
    EXPECT_EQ(copies.Count(), SDecodedWithPalettes::kMaxCopies);
    EXPECT_EQ(copies.Update(DrawnWith(palettes[1]), 1).Serial(), serials[0]) << "used lately: kept";
    EXPECT_EQ(copies.Update(DrawnWith(palettes[3]), 3).Serial(), serials[2]) << "not the oldest: kept";
    EXPECT_NE(copies.Update(DrawnWith(palettes[2]), 2).Serial(), serials[1]) << "made way: made again";
    copies.Release();
    EXPECT_EQ(copies.Count(), 0u);
}

}  // namespace

}  // namespace decoded_with_palettes_test
