/*
 * Tests the login background window, which shows a logo, a resource loading ring or an auto-login
 * countdown. The fixture shows the window and keeps a pointer to it; tests then send events or
 * call operations by name, advance time in frames of 100 ms and read controls, timers and sent
 * messages. The auto-login needs its flag set before the recent-server panel appears, and a hide
 * must leave no timer or event registration behind.
 */
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Login/LoginLogoFrame.h"
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginWindowTest.h"
#include "launch/Boot.h"
#include "core/Format.h"
#include "launch/ui/LaunchCns.h"

namespace rpg::test {
namespace {

class LoginLogoFrameTest : public LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        wm().showWindow("LoginLogoFrame");
        logo = window<LoginLogoFrame>("LoginLogoFrame");
        // A fatal failure in SetUp skips the test body, so the tests can use the pointer
        // unchecked.
        ASSERT_TRUE(logo && logo->isVisible());
    }
    ui::Control* c(const std::string& name) { return logo->mElemList[name]; }
    // A missing control gives a readable word in the failure message instead of a crash.
    std::string content() { return c("content") ? c("content")->title() : "<none>"; }
    // The percent sign is appended after formatting, so it is not part of the localized pattern.
    std::string percent(int n) { return format(Localize_cns("LOGIN_ADD_MEMERY_CONTENT"), n) + "%"; }
    // A server to enter and an authenticated account, so an accepted enter press sends the token.
    void readyToEnter() {
        setServers(2);
        GameAccount::getInstance()->setAuthor("u1", "t1", "player");
    }
    int enters() { return sentCount(LoginOpcodes::C2L_ACCOUNT_AUTH); }
    void armAutoLogin() {
        // The flag goes first: the delay starts when the panel appears, and a panel shown without
        // the flag starts nothing.
        EXPECT_EQ(logo->layerCall("autoLogin", true), Value(true));
        wm().showWindow("LoginRecentFrame");
    }
    // A press on the screen where no window stands.
    void pressScreen() { ui::UiSystem::get().tap(5, 5); }
    // Must be fetched again by a test that lets the window be hidden and then shows it anew.
    LoginLogoFrame* logo = nullptr;
};

TEST_F(LoginLogoFrameTest, TheLogoScreenShowsTheCachedResourceVersionBehindEveryLoginWindow) {
    EXPECT_EQ(logo->getRootFrame()->layer(), ui::Layer::Bottom);
    EXPECT_TRUE(c("logoFrame")->isVisible());
    EXPECT_FALSE(c("addMemeryFrame")->isVisible());
    EXPECT_FALSE(c("autoLoginFrame")->isVisible());
    EXPECT_EQ(c("ver1")->title(), format(Launch_cns("LAUNCH_RES_VERSION_INFO"), GetCacheResVer()));
    // The operation replaces the whole line, not just the number inside the pattern.
    logo->layerCall("setVersionInfo", "v 9.9.9");
    EXPECT_EQ(c("ver1")->title(), "v 9.9.9");
    snapshotIfRequested("LoginLogoFrame");
}

TEST_F(LoginLogoFrameTest, TheRingTurnsFiftyDegreesASecondFromTheStartOfTheLoading) {
    deliver(EventDefine::LOADING_GAME_RESOURCE_BEGIN);
    EXPECT_TRUE(c("addMemeryFrame")->isVisible());
    EXPECT_FALSE(c("logoFrame")->isVisible());
    ASSERT_EQ(c("addMemeryBg")->draws().size(), 1u);
    EXPECT_EQ(c("addMemeryBg")->draws()[0]->image, "loding02");
    ui::Control* ring = c("addMemeryRotateFrame");
    struct Step {
        int frames;
        float angle;
    };
    // 100 ms frames: 1 s, 7.2 s (exactly round), 8 s.
    for (const Step& s : {Step{10, 50}, Step{62, 0}, Step{8, 40}}) {
        frames(s.frames, 100);
        EXPECT_NEAR(ring->rotation(), s.angle, 0.01) << "after " << logo->during << " ms";
    }
    snapshotIfRequested("LoginLogoFrame_loading");
    logo->layerCall("setAddMemeryFrameState", false);
    EXPECT_FALSE(c("addMemeryFrame")->isVisible());
    // The timer must be gone once the loading screen closes, or the ring would go on turning
    // unseen.
    EXPECT_EQ(logo->rotateTimer, 0);
    EXPECT_EQ(timersOf(logo), 0);

    // Opened again the ring starts from 0, on one of the two backgrounds.
    std::srand(7);
    logo->layerCall("setAddMemeryFrameState", true);
    const std::string bg = c("addMemeryBg")->draws()[0]->image;
    // The background is picked at random, so either name is accepted here.
    EXPECT_TRUE(bg == "loding01" || bg == "loding02") << bg;
    frames(2, 100);
    // Two frames give 10 degrees; had the old time been kept, the ring would stand further on.
    EXPECT_NEAR(ring->rotation(), 10, 0.01);
}

TEST_F(LoginLogoFrameTest, TheLoadingShowsItsPercentageOrAFixedTextThatUpdatesLeaveAlone) {
    deliver(EventDefine::LOADING_GAME_RESOURCE_BEGIN);
    struct Case {
        Value record;
        double progress;
        int shown;
    };
    // Two of three is 66.67 percent and shows as 66, so the value is cut, not rounded. With 0 of 0
    // the progress counts as complete, which avoids a division by zero.
    for (const Case& k : {Case{Value::record({{"cur", 1}, {"all", 4}}), 0.25, 25},
                          Case{Value::record({{"cur", 2}, {"all", 3}}), 2.0 / 3, 66},
                          Case{Value::record({{"cur", 0}, {"all", 0}}), 1, 100}}) {
        deliver(EventDefine::LOADING_GAME_RESOURCE_UPDATE, k.record);
        EXPECT_DOUBLE_EQ(logo->loadProgress, k.progress);
        EXPECT_EQ(content(), percent(k.shown));
    }

    logo->layerCall("showLoadingWithMsg", "entering the world");
    EXPECT_TRUE(c("addMemeryFrame")->isVisible());
    EXPECT_EQ(content(), "entering the world");
    deliver(EventDefine::LOADING_GAME_RESOURCE_UPDATE, Value::record({{"cur", 1}, {"all", 2}}));
    // The progress is still recorded while the fixed text stands; just the display ignores it.
    EXPECT_DOUBLE_EQ(logo->loadProgress, 0.5);
    EXPECT_EQ(content(), "entering the world");
    deliver(EventDefine::LOADING_GAME_RESOURCE_FINISH);
    EXPECT_DOUBLE_EQ(logo->loadProgress, 1);
    EXPECT_EQ(content(), "entering the world");

    // A hide forgets the message: the next loading shows its progress again.
    logo->hideWnd();
    wm().showWindow("LoginLogoFrame");
    deliver(EventDefine::LOADING_GAME_RESOURCE_BEGIN);
    deliver(EventDefine::LOADING_GAME_RESOURCE_UPDATE, Value::record({{"cur", 1}, {"all", 4}}));
    EXPECT_EQ(content(), percent(25));
}

TEST_F(LoginLogoFrameTest, TheAutoLoginCountsThreeTwoOneAndPressesTheRecentPanelsEnter) {
    readyToEnter();
    armAutoLogin();
    EXPECT_NE(logo->autoStartTimer, 0);
    // 29 frames are 2.9 s, one short of the delay; the next frame completes it and brings up the
    // 3.
    frames(29, 100);
    EXPECT_FALSE(c("autoLoginFrame")->isVisible()) << "the count waits 3 s after the panel shows";
    frames(1, 100);
    ASSERT_TRUE(c("autoLoginFrame")->isVisible());
    // The countdown lets touches through, so it does not block the windows under it.
    EXPECT_TRUE(c("autoLoginFrame")->touchPassThrough());
    EXPECT_EQ(c("autoLoginText")->title(), format(Localize_cns("AUTO_LOGIN_ROLE1"), 3));
    snapshotIfRequested("LoginLogoFrame_countdown");
    frames(10, 100);
    EXPECT_EQ(c("autoLoginText")->title(), format(Localize_cns("AUTO_LOGIN_ROLE1"), 2));
    frames(10, 100);
    EXPECT_EQ(c("autoLoginText")->title(), format(Localize_cns("AUTO_LOGIN_ROLE1"), 1));
    EXPECT_EQ(enters(), 0);
    frames(10, 100);
    EXPECT_EQ(enters(), 1) << "entered 6 s after the panel appeared";
    EXPECT_FALSE(c("autoLoginFrame")->isVisible());
    EXPECT_EQ(logo->autoTimer, 0);
    // Counting every timer of the window also catches one that no field refers to any more.
    EXPECT_EQ(timersOf(logo), 0);

    pressScreen();
    frames(50, 100);
    EXPECT_EQ(enters(), 1) << "a press after the enter changes nothing";
}

TEST_F(LoginLogoFrameTest, APressDuringTheDelayOrTheCountdownCancelsTheAutoLogin) {
    readyToEnter();
    for (int pressAtFrame : {10, 45}) {  // 1 s into the delay; 1.5 s into the countdown
        SCOPED_TRACE(pressAtFrame);
        // The panel has to be hidden first, because the delay starts from a new showing and the
        // second row would otherwise find it already open.
        wm().hideWindow("LoginRecentFrame");
        armAutoLogin();
        frames(pressAtFrame, 100);
        pressScreen();
        EXPECT_FALSE(logo->autoLogin);
        EXPECT_FALSE(c("autoLoginFrame")->isVisible());
        EXPECT_EQ(timersOf(logo), 0);
        // 8 s are longer than the full 6 s from showing to entering, so a timer left running would
        // have entered by now.
        frames(80, 100);
        EXPECT_EQ(enters(), 0);
        // Without the flag a later showing of the panel starts nothing.
        wm().hideWindow("LoginRecentFrame");
        wm().showWindow("LoginRecentFrame");
        EXPECT_EQ(logo->autoStartTimer, 0);
    }
}

TEST_F(LoginLogoFrameTest, AnAutoEnterRefusedByThePanelIsNotTriedAgain) {
    setServers(1, [](int, Value& s) { s.set("State", StateType::UNABLE); });
    GameAccount::getInstance()->setAuthor("u1", "t1", "player");
    armAutoLogin();
    // 60 frames cover the 3 s delay and the 3 s count, so the automatic enter has just been
    // refused. The 10 s that follow would be enough for another complete round.
    frames(60, 100);
    EXPECT_TRUE(tagShown("LOGIN_ERROR7"));
    frames(100, 100);
    EXPECT_EQ(enters(), 0);
    EXPECT_EQ(timersOf(logo), 0);
}

// A missing flag counts like false: the window still hides but announces nothing. Hiding it
// directly does announce the finish.
TEST_F(LoginLogoFrameTest, OnlyAHideAskedForWithATrueFlagOrAPlainHideFiresTheFinish) {
    struct Case {
        const char* how;
        Value flag;  // nil: the event without an argument
        bool viaEvent;
        int finished;
    };
    for (const Case& k : {Case{"false", false, true, 0}, Case{"missing", Value(), true, 0},
                          Case{"true", true, true, 1}, Case{"plain hide", Value(), false, 1}}) {
        SCOPED_TRACE(k.how);
        wm().showWindow("LoginLogoFrame");
        // The previous row unloaded the window, so the pointer is taken anew after the showing.
        logo = window<LoginLogoFrame>("LoginLogoFrame");
        // Created inside the loop, so its count covers this row alone.
        EventCounter finish(EventDefine::LOGIN_LOGO_HIDE_FINISH);
        if (k.viaEvent) {
            deliver(EventDefine::LOGIN_LOGO_HIDE_BEGIN, k.flag);
            EXPECT_FALSE(c("logoFrame")->isVisible()) << "the logo goes at once";
            deliver(EventDefine::LOGIN_LOGO_HIDE_BEGIN, k.flag);  // a second request changes nothing
            // The hide is due after one second: at 0.9 s the window still stands, and the tenth
            // frame removes it.
            frames(9, 100);
            EXPECT_TRUE(logo->isVisible());
            frames(1, 100);
        } else {
            logo->hideWnd();
        }
        EXPECT_FALSE(logo->isVisible());
        EXPECT_FALSE(logo->isLoaded());
        // One finish is expected in the "true" row although the request was sent twice.
        EXPECT_EQ(finish.count, k.finished);
        EXPECT_TRUE(registrationsOf(logo).empty());
        EXPECT_EQ(timersOf(logo), 0);
    }
}

TEST_F(LoginLogoFrameTest, APanelShownAgainWhileAHideIsPendingKeepsTheScreen) {
    // The game entered and the login came back within the delayed hide's second.
    EventCounter finish(EventDefine::LOGIN_LOGO_HIDE_FINISH);
    deliver(EventDefine::LOGIN_LOGO_HIDE_BEGIN, true);
    // Half of the pending second has passed when the panel comes back.
    frames(5, 100);
    readyToEnter();
    armAutoLogin();
    EXPECT_TRUE(c("logoFrame")->isVisible());
    // This runs to 1.5 s after the request, well past the time of the cancelled hide.
    frames(10, 100);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_EQ(finish.count, 0);
    // With the 10 frames before, 60 have passed since the panel appeared: 3 s of delay and 3 s of
    // counting.
    frames(50, 100);
    EXPECT_EQ(enters(), 1) << "the auto-login of the new showing runs";
}

TEST_F(LoginLogoFrameTest, OperationsAreAnsweredByNameAndAnUnknownOneIsAnError) {
    EXPECT_EQ(logo->layerCall("autoLogin", true), Value(true));
    EXPECT_TRUE(logo->autoLogin);
    // Cancelling by name stops the count alone, whereas a press on the screen clears the flag too.
    logo->layerCall("onClickCancelAuto", Value());
    EXPECT_TRUE(logo->autoLogin) << "cancelling the count leaves the flag";
    EXPECT_EQ(logo->layerCall("autoLogin", false), Value(false));
    expectErrorLine("LoginLogoFrame has no operation fly");
    EXPECT_TRUE(logo->layerCall("fly", Value()).isNil());
    logo->layerCall("autoLogin", true);
    logo->hideWnd();
    EXPECT_FALSE(logo->autoLogin) << "a hide clears the flag";
}

}  // namespace
}  // namespace rpg::test
