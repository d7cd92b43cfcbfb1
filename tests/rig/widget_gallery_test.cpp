// Every widget of the kit together in one dialog over the play screen, driven through the rig as a
// player would drive them, in a small and a large screen mode.
#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/draw/display.h"
#include "engine/files/key_actions.h"
#include "game/portrait_source.h"
#include "screens/play/state_game.h"
#include "support/sound_log.h"
#include "support/ui_rig.h"
#include "tools/sampledata/wave_writer.h"
#include "ui/colour_word.h"
#include "ui/widgets/anim_ctrl.h"
#include "ui/widgets/border_ctrl.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/compass_ctrl.h"
#include "ui/widgets/ctrl_message_button.h"
#include "ui/widgets/face_ctrl.h"
#include "ui/widgets/fill_bmp_ctrl.h"
#include "ui/widgets/fill_color_ctrl.h"
#include "ui/widgets/gradient_ctrl.h"
#include "ui/widgets/hpsp_ctrl.h"
#include "ui/widgets/name_text_ctrl.h"
#include "ui/widgets/pic_ctrl.h"
#include "ui/widgets/progress_ctrl.h"
#include "ui/widgets/text_ctrl.h"
#include "ui/widgets/title_text_ctrl.h"
#include "ui/widgets/topic_button_ctrl.h"

namespace widget_gallery_test {

namespace {

using R = SInterfaceRole;

// Command ids for the controls whose taps the gallery test expects. They are distinct from each
// other and from the face's id 30, so the recorded order shows which control fired.
constexpr uint32_t kOk = 25, kMessage = 26, kBar = 27, kTopic = 28, kSwatch = 29;

// A guard of the people (kind 4): its tenth picture is its portrait.
class GuardPortraits : public SPortraitSource {
public:
    // Fills the ten slots by cycling through race pictures 0 to 5, so slots 6 to 9 repeat pictures
    // 0 to 3. The tenth slot, used as the portrait, is race picture 3.
    explicit GuardPortraits(const SGameData& game) {
        for (int i = 0; i < 10; ++i) m_pictures[size_t(i)] = game.InterfacePicture(R::kRacePictures, i % 6);
    }
    const char* FacePictureName(const char*) const override { return nullptr; }
    // Only the name "Guard", which the face control is given, finds a base type: kind 4 with the
    // ten pictures.
    std::optional<SBaseTypePictures> FindBaseType(const char* name) const override {
        if (std::string(name) != "Guard") return std::nullopt;
        return SBaseTypePictures{4, m_pictures};
    }

private:
    std::array<const SPictureEntry*, 10> m_pictures{};
};

// One of each widget, laid out on a 232-pixel square (twice that on the large screens), centred
// over the view. Its commands play the interface click.
class GalleryDialog : public SDialog {
public:
    void Open(SGameData& game) {
        Init(&game);
        const bool large = IsLargeScreen(game.ScreenMode());
        // s is the scale of every offset and size that add() places, so 1 on the small screens and
        // 2 on the large ones, where the dialog is 464 pixels square.
        s = large ? 2 : 1;
        m_w = m_h = 232 * s;
        CenterInView();
        SetBackgroundBitmap(game.InterfacePicture(R::kDialogBackground));

        // The border spans the whole dialog square and frames all four sides.
        add(border, 0, 0, 232, 232);
        border.Setup(game.InterfaceSet<9>(R::kLargeFrameSet), 0, 0, SBorderSides::kAll);

        add(title, 10, 10, 150, 50);
        title.Setup(2, 0xA0DCFA, 0xC8C8C8, kInk, 0, 2, 2, 0xFFFFFF, 0xFFFFFF);
        title.SetText("All the widgets", "Buttons, texts, pictures, fills and bars, over the play screen.", 0, 0);

        add(face, 168, 10, 50, 50);
        face.m_w = face.m_h = 50;
        face.SetFace("Guard");
        face.SetMark(1, 0);
        // The face has an id, but the gallery test expects tapping it to add no command.
        face.m_id = 30;

        add(text, 10, 62, 100, 16);
        text.m_outline = 1;
        text.SetTextEx("Brim Vale", STextAlign::kCentred | STextAlign::kMiddle, 1, 0xFFFFFF, 0x404040);

        add(compass, 116, 62, 102, 16);
        compass.Setup(game.InterfacePicture(R::kCompass, 0), game.InterfacePicture(R::kCompass, 1),
                      game.InterfacePicture(R::kCompass, 2), game.InterfacePicture(R::kCompass, 3));
        // The compass is no wider than its strip, and as tall as the strip picture, whatever the
        // rectangle add() gave it.
        compass.m_w = uint16_t(std::min<int>(compass.m_w, compass.m_stripW));
        compass.m_h = uint16_t(PictureHeight(compass.m_strip));

        add(name, 10, 82, 110, 16);
        name.SetDefaults();
        name.SetLabel("Gold");
        name.SetValue("1234");

        add(panel, 10, 102, 90, 48);
        panel.SetPanel(game.InterfaceSet<9>(R::kMessagePanel));

        add(picture, 110, 106, 50, 50);
        picture.m_w = picture.m_h = 50;
        picture.SetFrame(game.InterfaceSet<9>(R::kPictureFrameSet));
        picture.SetPicture(game.InterfacePicture(R::kRacePictures, 2), 0, 0, 0);

        const SPictureEntry* fire0 = game.InterfacePicture(R::kFireFrames, 0);
        add(fire, 174, 106, 40, 40);
        // The size comes from the first fire frame and replaces the scaled 40x40 rectangle, so the
        // control matches its picture in either mode.
        fire.m_w = uint16_t(PictureWidth(fire0));
        fire.m_h = uint16_t(PictureHeight(fire0));
        // Ten seconds a frame: a full repaint shows frame 1, so the checks below run before it steps.
        for (int i = 0; i < 8; ++i) m_fireFrames.push_back({game.InterfacePicture(R::kFireFrames, i), 0, 0, 1000});
        fire.SetAnimation(m_fireFrames);

        add(gradient, 10, 156, 96, 12);
        gradient.SetDefaults();
        gradient.SetValue(40);

        add(progress, 116, 158, 100, 8);
        progress.Reset();
        progress.SetMaximum(4);
        // Three steps toward a maximum of 4 leave the bar three quarters full.
        for (int i = 0; i < 3; ++i) progress.Step();

        add(hp, 116, 172, 100, 12);
        // The bar's height comes from its picture rather than the scaled 12 pixels.
        hp.m_h = uint16_t(PictureHeight(game.InterfacePicture(R::kFirstHorizontalBar, 0)));
        hp.Setup(1);
        hp.SetPercent(60);

        // x = 212, so the 8-pixel-wide bar ends at 220, inside the 232 square next to the
        // right-hand frame.
        add(mana, 222 - 10, 100, 8, 46);
        mana.m_w = uint16_t(PictureWidth(game.InterfacePicture(R::kSecondVerticalBar, 0)));
        mana.Setup(0);
        // 150 percent lies above a full bar, so the gallery draws this input case as well.
        mana.SetPercent(150);

        add(topic, 10, 174, 100, 0);
        // The topic button is given its own position and width again, taken from what add() has
        // just set.
        topic.Setup("Rumours", kTopic, topic.m_x, topic.m_y, topic.m_w, 0, kLightGrey, kInk, 0);

        add(ok, 10, 200, 0, 0);
        // kActionUse is bound to the OK button, so the key press at the end of the taps fires kOk
        // a second time.
        ok.SetupPicture(game.InterfaceSet<3>(R::kOkButton), kOk, kActionUse);

        add(bar, 40, 200, 60, 20);
        bar.m_h = uint16_t(PictureHeight(game.InterfacePicture(R::kTextButtonBarUp, 0)));
        bar.SetupBar(game.InterfaceSet<3>(R::kTextButtonBarDown), game.InterfaceSet<3>(R::kTextButtonBarUp), "Bar",
                     kBar, 1, kLightGrey, kDarkGrey, kWhite, kDarkGrey, 0);

        // The message button is placed with SetPos, not add(), so its offset of (106, 196) is
        // scaled by s by hand.
        message.Attach(this);
        message.SetupDefault("Message", kMessage);
        message.SetPos(int16_t(m_x + 106 * s), int16_t(m_y + 196 * s));
        AddCtrl(&message);

        add(swatch, 190, 200, 30, 16);
        // The fill control takes only pen input, and its id makes a tap on it issue kSwatch.
        swatch.m_input = SCtrlInput::kPen;
        swatch.m_id = kSwatch;
        swatch.SetColor(0x3070C0);
        // Reopen runs once, after every control has been added.
        Reopen();
    }

    uint32_t OnCommand(uint32_t id) override {
        m_commands.push_back(id);
        // Each command plays the click, so the six commands in the gallery test give six identical
        // sound lines.
        m_game->PlaySound(kClickSound, 10);
        return 0;
    }

    int s = 1;
    SBorderCtrl border;
    STitleTextCtrl title;
    SFaceCtrl face;
    STextCtrl text;
    SCompassCtrl compass;
    SNameTextCtrl name;
    SFillBmpCtrl panel;
    SPicCtrl picture;
    SAnimCtrl fire;
    SGradientCtrl gradient;
    SProgressCtrl progress;
    SHPSPCtrl hp;
    SHPSPCtrl mana;
    STopicButtonCtrl topic;
    SButtonCtrl ok;
    SButtonCtrl bar;
    SCtrlMessageButton message;
    SFillColorCtrl swatch;
    std::vector<uint32_t> m_commands;

private:
    // Offsets and sizes are scaled by s and measured from the dialog's corner, so add() must run
    // after CenterInView has set m_x and m_y.
    void add(SCtrl& ctrl, int x, int y, int w, int h) {
        ctrl.Attach(this);
        ctrl.SetRect(int16_t(m_x + x * s), int16_t(m_y + y * s), uint16_t(w * s), uint16_t(h * s));
        AddCtrl(&ctrl);
    }

    std::vector<SAnimFrame> m_fireFrames;
};

class WidgetGallery : public UiRigTest {
protected:
    // The rig in the mode with the gallery open over a play screen facing west.
    UiRig& open(ScreenMode mode) {
        UiRig& rig = Start(mode);
        if (HasFailure()) return rig;
        // The click sound is registered before the dialog opens, so that OnCommand's PlaySound
        // finds it in the table.
        auto click = std::make_unique<SSoundType>();
        click->name = kClickSound;
        click->sampleImage = MakeWave(11025, 1, FadingTone(11025, 1200, 0.02, 8000));
        rig.Game().Tables().soundTable.AddSound(std::move(click));
        // The fixture owns the portrait source and the tables keep only the raw pointer, so the
        // object lives as long as the test.
        portraits = std::make_unique<GuardPortraits>(rig.Game());
        rig.Game().Tables().portraits = portraits.get();
        rig.PlayScreen().Place().SetHeading(90);
        dialog = std::make_unique<GalleryDialog>();
        dialog->Open(rig.Game());
        rig.OpenDialog(*dialog);
        rig.Frame();
        return rig;
    }
    // Integer halves: a control 25 wide has its centre at m_x + 12.
    static int centreX(const SCtrl& c) { return c.m_x + c.m_w / 2; }
    static int centreY(const SCtrl& c) { return c.m_y + c.m_h / 2; }

    std::unique_ptr<GuardPortraits> portraits;
    std::unique_ptr<GalleryDialog> dialog;
};

TEST_F(WidgetGallery, everyWidgetStandsOverThePlayScreenAndAnswersThroughTheRealInputPath) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        const std::string name = "widget_gallery_mode" + std::to_string(ScreenModeNumber(mode));
        // Shot records the screen under a name that carries the mode number, so the two modes give
        // two images.
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;

        const std::vector<uint16_t> before = rig.Capture();
        // With the fire's long frame time, a frame with no input must leave every pixel as it was.
        rig.Frame();
        EXPECT_EQ(rig.Capture(), before) << name << ": an idle frame changes no pixel";

        // The taps run in the order of the expected list. The face tap adds nothing, and the
        // kActionUse key adds the final kOk.
        rig.Tap(centreX(dialog->ok), centreY(dialog->ok));
        rig.Tap(centreX(dialog->bar), centreY(dialog->bar));
        rig.Tap(centreX(dialog->message), centreY(dialog->message));
        // The topic button is tapped 20 pixels in from its left edge rather than at its centre.
        rig.Tap(dialog->topic.m_x + 20, centreY(dialog->topic));
        rig.Tap(centreX(dialog->swatch), centreY(dialog->swatch));
        rig.Tap(centreX(dialog->face), centreY(dialog->face));
        rig.Key(kActionUse);
        EXPECT_EQ(dialog->m_commands, (std::vector<uint32_t>{kOk, kBar, kMessage, kTopic, kSwatch, kOk})) << name;
        EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>(6, SoundLog::Line(kClickSound, 10))) << name;
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name << " after the taps";

        // Held down, the bar button shows its pressed look until the pen lifts.
        rig.PenDown(centreX(dialog->bar), centreY(dialog->bar));
        EXPECT_TRUE(dialog->bar.IsPressed());
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name << " while pressed";
        EXPECT_TRUE(rig.Shot(name + "_pressed"));
        rig.PenUp(centreX(dialog->bar), centreY(dialog->bar));

        // The fire burns on after its ten seconds, drawn by the tick alone.
        const std::vector<uint16_t> firstFrame = rig.Capture();
        // Advancing the clock by 10000 passes one fire frame, so the next frame steps the
        // animation from frame 1 to frame 2 and redraws it.
        rig.AdvanceClock(10000);
        rig.Frame();
        EXPECT_EQ(dialog->fire.m_frame, 2u);
        EXPECT_NE(rig.Capture(), firstFrame);
    }
}

}  // namespace

}  // namespace widget_gallery_test
