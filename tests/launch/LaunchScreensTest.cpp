/*
 * Drives the launcher's dialog, logo and loading scene on a headless user interface and checks
 * what they show and when they call back. Taps go through the UI test helpers, and time moves only
 * as far as frames(count, milliseconds) takes it, so timers can be checked exactly. The logo and
 * the scene are singletons, while each dialog is created by New() and listed in shownDialogs()
 * while it is up. The fixture clears away all three kinds, so that a screen cannot leak into the
 * next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/FileSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "launch/framework/Timer.h"
#include "launch/ui/LaunchCns.h"
#include "launch/ui/LaunchConfirmUI.h"
#include "launch/ui/LaunchLogoUI.h"
#include "launch/ui/LaunchSceneUI.h"
#include "launch/ui/LaunchUIInit.h"
#include "support/FileHelpers.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

class LaunchScreensTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Lets the pictures that putFile() writes be found under their relative names.
        eng().files().addSearchPath(eng().files().getWritablePath());
        loadLaunchConfirmUIModule();
        loadLaunchLogoUIModule();
        loadLaunchSceneUIModule();
        loadLaunchCns();
        ui_launch_init();
        log().clearLines();
    }
    void TearDown() override {
        LaunchLogoUI::releaseInstance();
        LaunchSceneUI::releaseInstance();
        for (LaucnConfirmUI* d : LaucnConfirmUI::shownDialogs()) d->hide();
        FrameworkTest::TearDown();
    }
    void putFile(const std::string& name) { test::writeFile(eng().files().getWritablePath() + name, "picture"); }
    ui::UiSystem& sys() { return ui::UiSystem::get(); }

    // Returns a dialog that is laid out but not yet shown; the test calls show() itself.
    LaucnConfirmUI* dialog(int type) {
        LaucnConfirmUI* d = LaucnConfirmUI::New(type);
        d->setMsgText("Leave?", "yes", "no");
        return d;
    }
};

TEST_F(LaunchScreensTest, TextsComeFromTheTableAndMissingKeysShowThemselves) {
    EXPECT_EQ(Launch_cns("LAUNCH_CONFIRM_RETRY"), "重试");
    // A printf format: %d takes the number and %% prints one percent sign.
    EXPECT_EQ(Launch_cns("LAUNCH_LOADING_PERCENT"), "%d%%");
    EXPECT_EQ(Launch_cns("NO_SUCH_LAUNCH_KEY"), "NO_SUCH_LAUNCH_KEY");
    EXPECT_EQ(Launch_cns(""), "");
}

TEST_F(LaunchScreensTest, LauncherFontsAndImagesAreRegistered) {
    for (const char* font : {"ht_18_cc", "ht_18_lt", "ht_18_rt", "HT_20_cc"})
        EXPECT_TRUE(sys().fonts().isRegistered(font)) << font;
    const ui::FontInfo& rt = sys().fonts().find("ht_18_rt");
    EXPECT_EQ(rt.size, 18);
    EXPECT_EQ(rt.align, ui::TEXT_RIGHT | ui::TEXT_TOP);
    EXPECT_EQ(rt.file, "data\\font\\simhei.ttf");

    const ui::ImageInfo* logo = sys().images().find("logo");
    // The pointer is null for an unregistered name, so the test stops here before using it.
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->file, "launch/data/logo.png");
    EXPECT_EQ(logo->w, 640);
    EXPECT_EQ(logo->h, 250);
    EXPECT_EQ(sys().images().find("dengLu01_teXiaoDi")->w, 798);
    for (const char* image : {"_tips", "_anNiu7", "LDquan_01", "LDquan_02", "dengLuHeiDi", "launch_logo"})
        EXPECT_TRUE(sys().images().has(image)) << image;
}

TEST_F(LaunchScreensTest, ChannelPicturesWinOverTheLaunchersOwn) {
    // The pictures are chosen while ui_launch_init() runs. The set is emptied and the file written
    // first, so that the second call chooses anew. The choice is made per picture: loding02 has no
    // channel file and falls back to the launcher's own.
    ui::UiSystem::get().images() = ui::ImageSet();
    putFile("sdkimage/loding01.jpg");
    ui_launch_init();
    EXPECT_EQ(sys().images().find("loding01")->file, "sdkimage/loding01.jpg");
    EXPECT_EQ(sys().images().find("loding02")->file, "launch/data/loding02.jpg");
    EXPECT_EQ(sys().images().find("logo")->file, "launch/data/logo.png");
}

TEST_F(LaunchScreensTest, DialogButtonsReadOkAndCancelUntilTheTextIsSet) {
    LaucnConfirmUI* d = LaucnConfirmUI::New(LAUNCH_DIALOG_YES_OR_NO);
    EXPECT_EQ(d->okButton()->title(), "ok");
    EXPECT_EQ(d->cancelButton()->title(), "cancel");
    EXPECT_FALSE(d->frame()->isShown());
    d->setMsgText("Leave?", "yes", "no");
    EXPECT_EQ(d->okButton()->title(), "yes");
    EXPECT_EQ(d->cancelButton()->title(), "no");
    d->hide();
}

struct LayoutCase {
    const char* name;
    int type;
    bool ok, cancel;
    // Compared only when the OK button is shown; the 0 of the message-only case is a filler.
    float okX;
};

class DialogLayoutTest : public LaunchScreensTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DialogLayoutTest, ButtonsAreLaidOutByType) {
    const LayoutCase& c = GetParam();
    LaucnConfirmUI* d = dialog(c.type);
    d->show();
    ui::Control* frame = d->frame();
    ASSERT_TRUE(frame->isShown());
    EXPECT_TRUE(frame->isModal());
    EXPECT_EQ(frame->width(), 410);
    EXPECT_EQ(frame->height(), 290);
    // Centred on the screen.
    EXPECT_EQ(frame->screenRect().left, (640 - 410) / 2.0f);
    // On the 640 by 960 screen this gives 335 for the top and, above, 115 for the left.
    EXPECT_EQ(frame->screenRect().top, (960 - 290) / 2.0f);
    EXPECT_EQ(d->okButton()->isShown(), c.ok);
    EXPECT_EQ(d->cancelButton()->isShown(), c.cancel);
    if (c.ok) {
        EXPECT_EQ(d->okButton()->x(), c.okX);
    }
    // Cancel sits to the left of OK.
    if (c.cancel) {
        EXPECT_LT(d->cancelButton()->x(), d->okButton()->x());
    }
    d->hide();
}

INSTANTIATE_TEST_SUITE_P(Types, DialogLayoutTest,
                         ::testing::Values(LayoutCase{"YesOrNo", LAUNCH_DIALOG_YES_OR_NO, true, true, 220},
                                           LayoutCase{"ConfirmOnly", LAUNCH_DIALOG_YES, true, false, 130},
                                           LayoutCase{"MessageOnly", LAUNCH_DIALOG_MSG, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchScreensTest, AnAnswerComesAfterTheDialogIsGone) {
    // Frame numbers count on through the whole process, so the expected name is worked out from
    // the next number and not written as a fixed one.
    int first = LaucnConfirmUI::nextFrameNumber();
    LaucnConfirmUI* d = dialog(LAUNCH_DIALOG_YES_OR_NO);
    std::string name = "LaunchSceneUI_" + std::to_string(first);
    EXPECT_EQ(d->frame()->name(), name);

    std::vector<std::pair<std::string, bool>> answers;
    d->show(
        [&](const Value& userData, bool confirmed) {
            // The dialog takes its frame down and leaves the list before it calls back, so an
            // answer may open another dialog without meeting the old one.
            EXPECT_EQ(ui::testing::find(name), nullptr) << "the frame is still there during the answer";
            EXPECT_TRUE(LaucnConfirmUI::shownDialogs().empty());
            answers.push_back({userData.toString(), confirmed});
        },
        "exit");
    EXPECT_EQ(LaucnConfirmUI::shownDialogs(), std::vector<LaucnConfirmUI*>{d});
    ASSERT_TRUE(ui::testing::tapPath(name + "/ok"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(std::string("exit"), true));

    // The number goes up by one per dialog and is not reused, even though the first frame is gone.
    LaucnConfirmUI* next = dialog(LAUNCH_DIALOG_YES_OR_NO);
    EXPECT_EQ(next->frame()->name(), "LaunchSceneUI_" + std::to_string(first + 1));
    next->show([&](const Value&, bool confirmed) { answers.push_back({"", confirmed}); });
    ASSERT_TRUE(ui::testing::tap(next->cancelButton()));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].second);
}

TEST_F(LaunchScreensTest, ADialogWithoutCallbackOrHiddenAnswersNothing) {
    LaucnConfirmUI* plain = dialog(LAUNCH_DIALOG_YES);
    plain->show();
    ASSERT_TRUE(ui::testing::tap(plain->okButton()));
    EXPECT_TRUE(LaucnConfirmUI::shownDialogs().empty());

    int answered = 0;
    LaucnConfirmUI* hidden = dialog(LAUNCH_DIALOG_YES_OR_NO);
    // Copied before hide(), because the check afterwards looks the frame up by name and not
    // through the dialog.
    std::string name = hidden->frame()->name();
    hidden->show([&](const Value&, bool) { ++answered; });
    hidden->hide();
    // Lets one frame pass, so that an answer put off until the next frame would show up as well.
    frames(1, 16);
    EXPECT_EQ(ui::testing::find(name), nullptr);
    EXPECT_EQ(answered, 0);
}

TEST_F(LaunchScreensTest, TheDialogBlocksTouchesOutsideIt) {
    ui::Control* below = sys().createFrame("below");
    below->setSize(640, 960);
    ui::Control* button = sys().createControl(ui::ControlType::Button, "b");
    button->setPos(0, 0);
    button->setSize(100, 100);
    below->addChild(button);
    LaucnConfirmUI* d = dialog(LAUNCH_DIALOG_YES_OR_NO);
    d->show();
    // tap() returns false because the modal frame takes the touch, although the button lies
    // outside the dialog's own area.
    EXPECT_FALSE(ui::testing::tap(button));
    d->hide();
    frames(1, 16);
    EXPECT_TRUE(ui::testing::tap(button));
}

TEST_F(LaunchScreensTest, MessagesShowAsWrittenInOneFont) {
    LaucnConfirmUI* d = LaucnConfirmUI::New(LAUNCH_DIALOG_YES);
    // The characters &, < and > could be taken for markup in a rich text control; they have to
    // come out as plain text.
    d->setMsgText("Bad reply from http://127.0.0.1/v?a=1&b=<2>", "ok", "");
    auto* text = dynamic_cast<ui::RichDisplayer*>(d->frame()->findByPath("msg"));
    ASSERT_NE(text, nullptr);
    std::string shown = text->plainText();
    // The control wraps the long message into rows, so the line breaks are removed before
    // comparing.
    shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
    EXPECT_EQ(shown, "Bad reply from http://127.0.0.1/v?a=1&b=<2>");
    for (const ui::RichRow& row : text->rows())
        for (const ui::RichRun& run : row.runs) EXPECT_EQ(run.font, "ht_18_lt");
    d->hide();
}

// Without the picture show() makes no frame and calls back before it returns. Releasing the
// instance must not call back a second time.
TEST_F(LaunchScreensTest, WithoutTheChannelLogoTheLogoEndsAtOnce) {
    int ends = 0;
    LaunchLogoUI::getInstance()->show([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(LaunchLogoUI::getInstance()->frame(), nullptr);
    LaunchLogoUI::releaseInstance();
    EXPECT_EQ(ends, 1);
}

TEST_F(LaunchScreensTest, TheChannelLogoShowsForTwoSeconds) {
    putFile(SDK_LAUNCH_LOGO_PATH);
    int ends = 0;
    LaunchLogoUI* logo = LaunchLogoUI::getInstance();
    logo->show([&] { ++ends; });
    ASSERT_NE(logo->frame(), nullptr);
    EXPECT_TRUE(logo->frame()->isShown());
    EXPECT_EQ(logo->frame()->size().w, 640);
    // 19 frames of 100 ms make 1.9 s, just short of the end. Two more reach 2.1 s, and the logo
    // has gone.
    frames(19, 100);
    EXPECT_EQ(ends, 0);
    frames(2, 100);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(logo->frame(), nullptr);
    frames(30, 100);
    // Hiding a logo that has already ended must not run the callback again.
    logo->hide();
    EXPECT_EQ(ends, 1);
}

TEST_F(LaunchScreensTest, EndingTheLogoEarlyRunsItsCallbackOnce) {
    putFile(SDK_LAUNCH_LOGO_PATH);
    int ends = 0;
    LaunchLogoUI::getInstance()->show([&] { ++ends; });
    // Stops at 0.5 s of the two. Releasing the instance then runs the callback, so a launcher
    // waiting for the logo is not left hanging. The three seconds that follow show that the timer
    // does not fire it again.
    frames(5, 100);
    LaunchLogoUI::releaseInstance();
    EXPECT_EQ(ends, 1);
    frames(30, 100);
    EXPECT_EQ(ends, 1);
}

TEST_F(LaunchScreensTest, ProgressShowsTheWholePercentAndHidesAnEmptyInfo) {
    LaunchSceneUI* scene = LaunchSceneUI::getInstance();
    scene->show();
    ASSERT_NE(scene->frame(), nullptr);
    EXPECT_TRUE(scene->frame()->isShown());
    EXPECT_EQ(scene->frame()->image(), "loding01");

    // The percent is cut and not rounded, so 99.9 shows as 99% and 100% does not appear early;
    // 12.5 gives 12%.
    scene->setProgressInfo(99.9, "");
    EXPECT_EQ(scene->progressText(), "99%");
    EXPECT_EQ(scene->infoText(), "");
    EXPECT_FALSE(scene->frame()->findByPath("info")->isVisible());

    scene->setProgressInfo(12.5, "Checking");
    EXPECT_EQ(scene->progressText(), "12%");
    EXPECT_EQ(scene->infoText(), "Checking");

    scene->setVersionInfo("v1.0.3");
    EXPECT_EQ(scene->versionText(), "v1.0.3");
    // Only checks that the calls return. Converting 1e300 or NaN straight to an int is undefined
    // in C++, so such values are worth passing through.
    for (double odd : {-0.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) scene->setProgressInfo(odd);
}

TEST_F(LaunchScreensTest, TheRingTurnsFiftyDegreesASecond) {
    // The argument is in milliseconds and the angle wraps at 360: 3600 ms gives 180 degrees, 7200
    // ms gives 360 and so 0, and 7300 ms gives 365 and so 5.
    EXPECT_FLOAT_EQ(LaunchSceneUI::ringAngleAt(3600), 180);
    EXPECT_FLOAT_EQ(LaunchSceneUI::ringAngleAt(7200), 0);
    EXPECT_FLOAT_EQ(LaunchSceneUI::ringAngleAt(7300), 5);

    LaunchSceneUI* scene = LaunchSceneUI::getInstance();
    scene->show();
    frames(36, 100);
    EXPECT_FLOAT_EQ(scene->ringAngle(), 180);
    // Showing it again keeps the ring going.
    scene->show();
    // 100 ms more adds 5 degrees to the 180. A second show() that restarted the ring would give 5.
    frames(1, 100);
    EXPECT_FLOAT_EQ(scene->ringAngle(), 185);
}

TEST_F(LaunchScreensTest, HidingTheSceneReleasesItAndStopsTheRing) {
    LaunchSceneUI* scene = LaunchSceneUI::getInstance();
    scene->show();
    // Compared relative to this count, because other timers may be running too.
    size_t timers = Timer::getInstance()->timerList.size();
    scene->hide();
    EXPECT_EQ(scene->frame(), nullptr);
    EXPECT_EQ(ui::testing::find("LaunchSceneUI"), nullptr);
    EXPECT_EQ(Timer::getInstance()->timerList.size(), timers - 1);
    // The object outlives its frame. Without a frame the call changes nothing and the text reads
    // as empty.
    scene->setProgressInfo(50, "nothing to show on");
    EXPECT_EQ(scene->progressText(), "");

    scene->show();
    frames(10, 100);
    // The ring starts from 0 on a new show: ten frames of 100 ms make one second, which is 50
    // degrees.
    EXPECT_FLOAT_EQ(scene->ringAngle(), 50);
}

}  // namespace
}  // namespace rpg
