/*
 * Tests the picture, face and animation controls by placing each on the fixture's headless screen,
 * drawing it, and reading the colours back with boundsOf, at and countOf. Solid one-colour
 * pictures let each drawn picture be found by its colour alone. FaceCtrlTest writes and opens a
 * world package holding a face table and one face picture, then puts a FakePortraits source into
 * the game tables, so a name resolves either through that face table or through a map of monster
 * base types. AnimCtrlTest drives time through the headless tick count and clears the screen
 * before each tick, so only what that tick drew is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/portrait_source.h"
#include "platform/headless/headless.h"
#include "support/named_record.h"
#include "support/picture_entry.h"
#include "support/picture_record.h"
#include "support/temp_folder.h"
#include "support/world_package.h"
#include "ui/widgets/anim_ctrl.h"
#include "ui/widgets/face_ctrl.h"
#include "ui/widgets/pic_ctrl.h"
#include "widget_fixture.h"

namespace picture_test {

namespace {

// Each colour differs from the others and from the ground, so boundsOf on one colour finds only
// the picture drawn in it.
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F, kGreen = 0x07E0, kYellow = 0xFFE0, kCyan = 0x07FF;

class PicCtrlTest : public WidgetTest {};

// Only the 50x50 row matches the 50x50 picture and stays unstretched. In the last row keepAspect
// keeps the picture square, so it is drawn 60x60 from the control's width, not 60x56.
TEST_F(PicCtrlTest, aPictureOfTheControlsSizeIsDrawnAsItIsAndAnyOtherSizeIsStretched) {
    auto picture = SolidPicture(50, 50, kRed);
    struct Row {
        int w, h;
        uint32_t keepAspect;
        bool stretched;
        const char* drawn;
    };
    for (Row row :
         {Row{50, 50, 0, false, "10,5 50x50"}, Row{51, 50, 0, true, "10,5 51x50"}, Row{40, 40, 0, true, "10,5 40x40"},
          Row{60, 56, 0, true, "10,5 60x56"}, Row{60, 56, 1, true, "10,5 60x60"}}) {
        // Cleared for each row so that boundsOf sees only this row's drawing.
        clearScreen();
        SPicCtrl pic;
        place(pic, 10, 5, row.w, row.h);
        pic.m_keepAspect = row.keepAspect;
        pic.SetPicture(picture.get(), 0, 0, 0);
        EXPECT_EQ(pic.m_stretched != 0, row.stretched) << row.w << "x" << row.h;
        pic.Draw();
        EXPECT_EQ(boundsOf(kRed), row.drawn) << row.w << "x" << row.h;
    }
}

// A 100x50 picture in a 50x50 control keeps its 2:1 shape, giving 50x25 drawn from the top and
// black below.
TEST_F(PicCtrlTest, keepingTheAspectDrawsAWidePictureAtHalfItsHeight) {
    auto wide = SolidPicture(100, 50, kBlue);
    SPicCtrl pic;
    place(pic, 0, 0, 50, 50);
    pic.m_keepAspect = 1;
    pic.SetPicture(wide.get(), 0, 0, 1);
    pic.Draw();
    EXPECT_EQ(boundsOf(kBlue), "0,0 50x25");
    EXPECT_EQ(at(0, 30), 0) << "the background below it, black";
    // A press answers m_id only within the drawn rows 0 to 24. With m_id still 0 the answer is 0
    // even there, and a last argument of 1 (a move) also answers 0.
    EXPECT_EQ(pic.OnPen(10, 24, 1, 0), 0u) << "no picture id: 0";
    pic.m_id = 9;
    EXPECT_EQ(pic.OnPen(10, 24, 1, 0), 9u);
    EXPECT_EQ(pic.OnPen(10, 25, 1, 0), 0u) << "below the picture";
    EXPECT_EQ(pic.OnPen(10, 24, 1, 1), 0u) << "a move";
}

// The left half is green and the right half transparent, so the key colour's effect shows at x 6.
TEST_F(PicCtrlTest, aKeyedPictureIsDrawnOnlyAtItsOwnSize) {
    auto keyed = MakePictureEntry(8, 8, [](int x, int) { return x < 4 ? kGreen : SPicture::kTransparent; });
    SPicCtrl pic;
    place(pic, 0, 0, 8, 8);
    pic.SetPicture(keyed.get(), 1, 0, 0);
    pic.Draw();
    EXPECT_EQ(boundsOf(kGreen), "0,0 4x8");
    EXPECT_EQ(at(6, 0), kGround) << "the key colour leaves the screen alone";
    clearScreen();
    // A control one pixel wider than the 8x8 picture draws nothing of it.
    place(pic, 0, 0, 9, 8);
    pic.SetPicture(keyed.get(), 1, 0, 0);
    pic.Draw();
    EXPECT_EQ(boundsOf(kGreen), "none");
}

TEST_F(PicCtrlTest, aRawImageLargerThanTheControlShowsItsMiddle) {
    // An 8x6 image whose pixel (x, y) is 100 + 10y + x.
    std::vector<uint16_t> image;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) image.push_back(uint16_t(100 + 10 * y + x));
    struct Row {
        int w, h;
        uint16_t topLeft;
    };
    // Too small both ways: from (2, 1); wide enough but too low: from (0, 2); large enough: all.
    for (Row row : {Row{4, 4, 112}, Row{10, 2, 120}, Row{8, 6, 100}}) {
        SPicCtrl pic;
        place(pic, 20, 20, row.w, row.h);
        pic.SetRaw(image, 8, 6);
        pic.Draw();
        // The shown part is centred, starting at half the excess on each axis: 4x4 in 8x6 starts
        // at (2, 1), giving 100 + 10*1 + 2 = 112. The 10x2 control is wide enough, so x starts at
        // 0 and y at (6-2)/2 = 2, giving 120.
        EXPECT_EQ(at(20, 20), row.topLeft) << row.w << "x" << row.h;
    }
    SPicCtrl pic;
    place(pic, 20, 20, 4, 4);
    // 8x6 needs 48 pixels, and only 40 are given.
    pic.SetRaw(std::span<const uint16_t>(image).first(40), 8, 6);
    EXPECT_TRUE(pic.m_raw.empty()) << "an image shorter than its size is not shown";
}

// Interface picture 0 is the default: 10x10 centred in 30x20 stands at (10, 5). m_placeholder then
// takes its place, and 4x4 centred stands at (13, 8).
TEST_F(PicCtrlTest, withoutAPictureTheDefaultPictureStandsKeyedInTheMiddle) {
    game.Interface().pictures[0] = SolidPicture(10, 10, kYellow);
    SPicCtrl pic;
    place(pic, 0, 0, 30, 20);
    pic.SetPicture(nullptr, 0, 0, 0);
    pic.Draw();
    EXPECT_EQ(boundsOf(kYellow), "10,5 10x10");
    auto own = SolidPicture(4, 4, kCyan);
    pic.m_placeholder = own.get();
    pic.Draw();
    EXPECT_EQ(boundsOf(kCyan), "13,8 4x4");
}

// Nine 2x2 pieces. The picture covers 30..49, and the frame's outer edge lies 4 pixels out at 26,
// giving 20 + 8 = 28 across. The pieces fill only 26..27, so 28..29 stays ground.
TEST_F(PicCtrlTest, aFrameStandsFourPixelsAroundThePicture) {
    auto picture = SolidPicture(20, 20, kRed);
    std::unique_ptr<SPictureEntry> pieces[9];
    SFrameSet set;
    for (int i = 0; i < 9; ++i) {
        pieces[i] = SolidPicture(2, 2, kBlue);
        set[size_t(i)] = pieces[i].get();
    }
    SPicCtrl pic;
    place(pic, 30, 30, 20, 20);
    pic.SetPicture(picture.get(), 0, 0, 0);
    pic.SetFrame(set);
    pic.Draw();
    EXPECT_EQ(boundsOf(kBlue), "26,26 28x28");
    EXPECT_EQ(at(28, 28), kGround) << "the margin is left alone";
}

// Portraits by name: the face half from the game's face table, read from a package written with
// the table's own writer; the monster half from a stand-in.
class FakePortraits : public SPortraitSource {
public:
    // Keeps a reference to the face table, which must outlive this source.
    explicit FakePortraits(const SFaceTable& faces) : m_faces(faces) {}

    const char* FacePictureName(const char* name) const override { return m_faces.PictureName(name); }
    // Unknown names give nullopt. Known ones give the stored byte and picture list as they are.
    std::optional<SBaseTypePictures> FindBaseType(const char* name) const override {
        auto found = types.find(name);
        if (found == types.end()) return std::nullopt;
        return SBaseTypePictures{found->second.first, found->second.second};
    }
    std::map<std::string, std::pair<uint8_t, std::vector<const SPictureEntry*>>> types;

private:
    const SFaceTable& m_faces;
};

class FaceCtrlTest : public WidgetTest {
protected:
    // The face table names both faces, but the package has a picture only for bres_lira. The
    // module folder is set before Open, so the package is read from the folder it was written to.
    void SetUp() override {
        WidgetTest::SetUp();
        game.InitTables();
        // "bres_lira" has a picture; the package lacks "bres_ghost"'s.
        SFaceTable faces;
        for (const char* name : {"bres_lira", "bres_ghost"}) faces.Add(NamedRecord<SFaceType>(name));
        TestWorldPackage world;
        // 2500 zero-valued pixels over a one-entry palette of kGreen; the drawing test expects the
        // whole 50x50 portrait in kGreen.
        world.pictures = {{"bres_lira", PictureRecord(0, 50, 50, std::vector<uint32_t>(2500, 0), {kGreen})}};
        world.tables[SModuleTable::Faces] = {TableRecord(faces, world.version)};
        ASSERT_TRUE(world.Write(folder, "Brimvale"));
        game.ModuleContext().folder = &folder;
        ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
        ASSERT_TRUE(game.Tables().cache.LoadPicture("bres_lira"));
        liraPicture = game.Tables().cache.FindPicture("bres_lira");

        for (int i = 0; i < 10; ++i) {
            monsterPictures.push_back(SolidPicture(50, 50, uint16_t(0x1000 + i)));
            pictures.push_back(monsterPictures.back().get());
        }
        // Guard has ten pictures, Wolf seven and Scout nine. Scout shares Guard's byte of 4 yet
        // gives no portrait, while Guard and Wolf give their last picture.
        portraits.types["Guard"] = {4, pictures};
        portraits.types["Wolf"] = {2, std::vector<const SPictureEntry*>(pictures.begin(), pictures.begin() + 7)};
        portraits.types["Scout"] = {4, std::vector<const SPictureEntry*>(pictures.begin(), pictures.begin() + 9)};
        game.Tables().portraits = &portraits;
        place(face, 0, 0, 50, 50);
    }

    STempFolder programFolder;
    SFileFolder folder{programFolder.Path() + "/"};
    // Bound to the game's own face table, which the opened package fills. It is not bound to the
    // local table built in SetUp.
    FakePortraits portraits{game.Tables().faces};
    const SPictureEntry* liraPicture = nullptr;
    std::vector<std::unique_ptr<SPictureEntry>> monsterPictures;
    std::vector<const SPictureEntry*> pictures;
    SFaceCtrl face;
};

TEST_F(FaceCtrlTest, thePortraitComesFromTheFaceTableThenFromTheMonsterBaseType) {
    struct Row {
        const char* name;
        int picture;  // -2 none, -1 the face table's, else the base type's picture
    };
    for (Row row : {Row{"bres_lira", -1}, Row{"Guard", 9}, Row{"Wolf", 6}, Row{"Scout", -2}, Row{"bres_ghost", -2},
                    Row{"Nobody", -2}}) {
        // A picture is set before each name, so a name that resolves to nothing must clear
        // m_portrait rather than keep the earlier one.
        face.SetPicture(liraPicture);
        face.SetFace(row.name);
        const SPictureEntry* expected = row.picture == -1  ? liraPicture
                                        : row.picture >= 0 ? pictures[size_t(row.picture)]
                                                           : nullptr;
        EXPECT_EQ(face.m_portrait, expected) << row.name;
        // m_picW follows the portrait: 50 for these 50x50 pictures, 0 when there is none.
        EXPECT_EQ(face.m_picW, expected ? 50 : 0) << row.name;
    }
    game.Tables().portraits = nullptr;
    face.SetFace("bres_lira");
    EXPECT_EQ(face.m_portrait, nullptr) << "without the tables no name is known";
}

TEST_F(FaceCtrlTest, aPortraitIsDrawnAsItIsShrunkOrStretchedByTheControlsSize) {
    struct Row {
        int size;
        const char* drawn;
    };
    // The 50x50 portrait fills the control whatever its size: unchanged at 50, shrunk at 40,
    // stretched at 56.
    for (Row row : {Row{50, "5,5 50x50"}, Row{40, "5,5 40x40"}, Row{56, "5,5 56x56"}}) {
        clearScreen();
        place(face, 5, 5, row.size, row.size);
        face.SetFace("bres_lira");
        face.Draw();
        EXPECT_EQ(boundsOf(kGreen), row.drawn) << row.size;
    }
}

// Interface picture 49 is used for the mark, drawn here as a 2-pixel red stripe on the left.
TEST_F(FaceCtrlTest, anOverlayBlocksTapsUntilItIsCleared) {
    game.Interface().pictures[49] =
        MakePictureEntry(50, 50, [](int x, int) { return x < 2 ? kRed : SPicture::kTransparent; });
    face.m_id = 31;
    face.SetFace("bres_lira");
    // A press answers 0 and the release answers m_id. While a mark is set, releases answer 0 until
    // ClearOverlay.
    EXPECT_EQ(face.OnPen(10, 10, 1, 0), 0u) << "it answers the release, not the press";
    EXPECT_EQ(face.OnPen(10, 10, 0, 0), 31u);
    EXPECT_EQ(face.OnPen(50, 10, 0, 0), 0u) << "outside";
    face.SetMark(1, 0);
    face.Draw();
    EXPECT_EQ(boundsOf(kRed), "0,0 2x50") << "the mark over the portrait";
    EXPECT_EQ(face.OnPen(10, 10, 0, 0), 0u);
    face.ClearOverlay();
    EXPECT_EQ(face.OnPen(10, 10, 0, 0), 31u);
}

class AnimCtrlTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Time starts at 1000 so that the frame timing runs from a known tick count.
        platform::headless::SetTickCount(1000);
        base = SolidPicture(20, 20, kBlue);
        for (uint16_t colour : {kRed, kGreen, kYellow}) marks.push_back(SolidPicture(4, 4, colour));
        // The base, then three frames of 50, 100 and 200 ms at three places.
        frames = {
            {base.get(), 0, 0, 0}, {marks[0].get(), 2, 2, 5}, {marks[1].get(), 8, 2, 10}, {marks[2].get(), 14, 2, 20}};
    }
    // Which frame the screen shows: the colour of the mark drawn over the base.
    int shownFrame() const {
        // 0 means no mark was drawn, either because the tick drew nothing or because only the base
        // shows.
        if (countOf(kRed)) return 1;
        if (countOf(kGreen)) return 2;
        if (countOf(kYellow)) return 3;
        return 0;
    }
    // Moves the clock on and ticks; the screen is cleared first, so only what the tick drew shows.
    int tickAfter(uint32_t milliseconds) {
        clearScreen();
        platform::headless::AdvanceTime(milliseconds);
        // OnTick answers 0 on every tick here.
        EXPECT_EQ(anim.OnTick(0), 0u);
        return shownFrame();
    }

    std::unique_ptr<SPictureEntry> base;
    std::vector<std::unique_ptr<SPictureEntry>> marks;
    std::vector<SAnimFrame> frames;
    SAnimCtrl anim;
};

TEST_F(AnimCtrlTest, theFramesRunFromOneToTheLastAndBackToOneEachForItsDuration) {
    place(anim, 0, 0, 20, 20);
    anim.SetAnimation(frames);
    anim.Draw();
    EXPECT_EQ(shownFrame(), 1);
    // Frame 1 is shown at time 1000. At 1049 nothing is drawn; at 1050 frame 2 is drawn. 100 ms
    // later comes frame 3, and 200 ms after that frame 1 again.
    EXPECT_EQ(tickAfter(49), 0) << "frame 1 lasts 50 ms";
    EXPECT_EQ(tickAfter(1), 2);
    EXPECT_EQ(tickAfter(99), 0);
    EXPECT_EQ(tickAfter(1), 3);
    EXPECT_EQ(tickAfter(200), 1) << "after the last comes frame 1, never the base's frame 0";
    EXPECT_EQ(tickAfter(50), 2);
    EXPECT_EQ(boundsOf(kGreen), "8,2 4x4");
    // The bounding box of the blue is still the whole base, even though the mark's 4x4 place holds
    // no blue.
    EXPECT_EQ(boundsOf(kBlue), "0,0 20x20") << "the base under it, with the mark's place cut out";

    clearScreen();
    anim.Draw();
    EXPECT_EQ(shownFrame(), 1) << "a full repaint shows frame 1 whatever frame is current";
}

TEST_F(AnimCtrlTest, aControlLargerThanTheBaseScalesTheBaseAndTheFrames) {
    place(anim, 0, 0, 40, 40);
    anim.SetAnimation(frames);
    anim.Draw();
    EXPECT_EQ(boundsOf(kBlue), "0,0 40x40");
    // At double size, frame 1's mark at (2, 2) 4x4 is drawn at (4, 4) 8x8.
    EXPECT_EQ(boundsOf(kRed), "4,4 8x8");
}

TEST_F(AnimCtrlTest, aRecordOfTheBaseAloneShowsTheBaseAndNeverSteps) {
    place(anim, 0, 0, 20, 20);
    anim.SetAnimation(std::span<const SAnimFrame>(frames).first(1));
    // With only the base there is nothing to step to, so m_frame stays 0 and ticks draw nothing.
    EXPECT_EQ(anim.m_frame, 0u);
    anim.Draw();
    EXPECT_EQ(boundsOf(kBlue), "0,0 20x20");
    EXPECT_EQ(tickAfter(10000), 0);
    EXPECT_EQ(countOf(kBlue), 0) << "a tick draws nothing";

    anim.SetAnimation({});
    clearScreen();
    anim.Draw();
    // An empty span leaves the control black, colour 0, over its whole rectangle.
    EXPECT_EQ(boundsOf(0), "0,0 20x20") << "no record: black";
}

TEST_F(AnimCtrlTest, aListOfFewerThanEightPicturesCyclesOverThoseItHas) {
    place(anim, 0, 0, 4, 4);
    const SPictureEntry* list[] = {marks[0].get(), marks[1].get(), marks[2].get()};
    // Three pictures, each shown for 200 ms, in a 4x4 control that matches their size.
    anim.SetPictures(list);
    anim.Draw();
    EXPECT_EQ(shownFrame(), 1);
    EXPECT_EQ(tickAfter(199), 0);
    EXPECT_EQ(tickAfter(1), 2);
    EXPECT_EQ(tickAfter(200), 3);
    EXPECT_EQ(tickAfter(200), 1) << "back to the first after the third";
    clearScreen();
    anim.Draw();
    EXPECT_EQ(shownFrame(), 1) << "a repaint shows the current picture";
}

}  // namespace

}  // namespace picture_test
