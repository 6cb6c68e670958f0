/*
 * Tests the recent-server panel: what it shows, when its enter button is accepted and where its
 * other labels lead. Servers, account and SDK settings are prepared through the shared fixture,
 * then the panel is shown and pressed, and the result is read from its labels, the tips, the
 * dialog or the number of SDK logins. Hiding and showing the panel resets its guard against
 * repeated presses, which the tests with several presses rely on.
 */
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginWindowTest.h"
#include "launch/Boot.h"

namespace rpg::test {
namespace {

// Without an authenticated account an accepted enter press in store-SDK mode hands the login to
// the SDK, so each accepted press shows as one SDK login call.
class LoginRecentFrameTest : public LoginWindowTest {
protected:
    LoginRecentFrame* show() {
        wm().showWindow("LoginRecentFrame");
        return window<LoginRecentFrame>("LoginRecentFrame");
    }
    ui::Control* c(const std::string& name) { return window<LoginRecentFrame>("LoginRecentFrame")->mElemList[name]; }
    // The list of calls keeps growing during a test, so a loop has to compare against the count
    // taken before its own press.
    size_t accepted() const { return engine::storeSdk().loginCalls().size(); }
    // Calls the handler directly, so these presses do not depend on the button's place or state.
    void enter() { window<LoginRecentFrame>("LoginRecentFrame")->onEnterBtnClickedHandler(); }
};

TEST_F(LoginRecentFrameTest, ThePanelShowsTheRecentServerWithItsStateAndTheAccountName) {
    LoginRecentFrame* panel = show();
    EXPECT_EQ(c("server_label2")->title(), "") << "no server yet";
    EXPECT_EQ(c("server_icon")->image(), "baoMan");
    EXPECT_FALSE(c("server_icon2")->isVisible());

    GameAccount::getInstance()->setAuthor("u1", "t1", "alice");
    setServers(3, [](int id, Value& s) {
        // The comma joins both settings under the one condition, so server 1 alone is new and
        // busy.
        if (id == 1) s.set("IsNew", true), s.set("State", StateType::BUSY);
    });
    // The expected text, color and image come from the login object, so the test checks that the
    // panel passes them on, not their exact wording.
    const ServerStateText state = login().getServerStateText(login().getRecentLoginServerInfo());
    EXPECT_EQ(c("server_label2")->title(), "S1") << "the list update refreshes the panel";
    EXPECT_EQ(c("server_label2")->titleColor(), ui::colorByName("cyan"));
    EXPECT_EQ(c("server_label1")->title(), state.text);
    EXPECT_EQ(c("server_label1")->titleColor(), ui::colorByName(state.color));
    EXPECT_EQ(c("server_icon")->image(), state.image);
    EXPECT_TRUE(c("server_icon2")->isVisible());
    EXPECT_EQ(c("account_label1")->title(), Localize_cns("TYPE_ACC") + ":");
    EXPECT_EQ(c("account_label2")->title(), "alice");
    // 0.27 of 415 is 112.05, which less 10 gives 102.05.
    EXPECT_FLOAT_EQ(c("server_label2")->x(), 0.27f * 415 - 10) << "the server name sits 10 px left";
    EXPECT_EQ(c("server_bg")->y(), 15);
    EXPECT_TRUE(c("account_bg")->isVisible());
    snapshotIfRequested("LoginRecentFrame");

    login().setSelectedServerIndex(2);
    deliver(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC);
    EXPECT_EQ(c("server_label2")->title(), "S2");
    // Server 2 was not marked as new, so the second icon has to go away again on the refresh.
    EXPECT_FALSE(c("server_icon2")->isVisible());
    panel->hideWnd();
    EXPECT_TRUE(registrationsOf(panel).empty());
}

TEST_F(LoginRecentFrameTest, WithoutReloginTheServerRowMovesDownAndTheAccountRowHides) {
    sdk().setConfig("IsReLogin", "false");
    show();
    // With the account row shown the same row sits at 15.
    EXPECT_EQ(c("server_bg")->y(), 55);
    EXPECT_FALSE(c("account_bg")->isVisible());
}

TEST_F(LoginRecentFrameTest, EnterIsRefusedWithoutAnOpenRecentServer) {
    show();
    enter();
    EXPECT_TRUE(tagShown("LOGIN_ERROR7")) << "no server at all";
    setServers(1, [](int, Value& s) { s.set("State", StateType::UNABLE); });
    enter();
    // The count is 2 because the tip from the press without a server is included. The two presses
    // follow each other at once and both are answered.
    EXPECT_EQ(tagTips().size(), 2u) << "a closed server";
    EXPECT_EQ(accepted(), 0u);
}

TEST_F(LoginRecentFrameTest, TheRepeatGuardRunsThreeSecondsFromTheLastAcceptedPress) {
    setServers(1);
    LoginRecentFrame* panel = show();
    struct Press {
        int afterMs;  // since the previous press
        size_t accepted;
        int refused;
        size_t tips;
    };
    // 0 s accepted; 1 s refused silently; 2 s refused with the tip; 3 s after the first accepted.
    for (const Press& p : {Press{0, 1, 0, 0}, Press{1000, 1, 1, 0}, Press{1000, 1, 2, 1}, Press{1000, 2, 0, 1}}) {
        frames(p.afterMs / 100, 100);
        press("LoginRecentFrame/enter_btn");
        EXPECT_EQ(accepted(), p.accepted) << "at " << p.afterMs;
        EXPECT_EQ(panel->lastLoginCount, p.refused);
        EXPECT_EQ(tagTips().size(), p.tips);
    }
    EXPECT_TRUE(tagShown("LOGIN_SERVER_TOO_OFTEN"));

    // A new showing clears the guard: its first press is accepted at once.
    panel->hideWnd();
    show();
    // -1 stands for no accepted press yet.
    EXPECT_EQ(panel->lastLoginTime, -1);
    press("LoginRecentFrame/enter_btn");
    EXPECT_EQ(accepted(), 3u);
}

TEST_F(LoginRecentFrameTest, OnlyMajorOrMinorVersionDifferencesBlockTheEnter) {
    SetCacheResVer("1.2.3");
    struct Case {
        const char* server;
        bool checkUpdate;
        bool enters;
    };
    // Against the cached 1.2.3 a different last number passes in both directions, while 1.3.3 and
    // 2.2.3 are blocked. "beta" cannot be read as a version and is blocked as well. With
    // checkUpdate off, even 9.9.9 enters.
    for (const Case& k : {Case{"1.2.9", true, true}, Case{"1.2.0", true, true}, Case{"1.3.3", true, false},
                          Case{"2.2.3", true, false}, Case{"beta", true, false}, Case{"9.9.9", false, true}}) {
        SCOPED_TRACE(k.server);
        LaunchHelper::getInstance()->checkUpdate = k.checkUpdate;
        setServers(1, [&](int, Value& s) { s.set("Version", k.server); });
        show();
        const size_t before = accepted();
        enter();
        EXPECT_EQ(accepted() - before, k.enters ? 1u : 0u);
        EXPECT_EQ(dialogText(), k.enters ? "" : Localize_cns("LOGIN_SERVER_VER_ERROR"));
        closeDialog();
        // The next showing clears the repeat guard; without this a second accepted row would be
        // refused as too early, since no time passes between rows.
        wm().hideWindow("LoginRecentFrame");
    }
}

TEST_F(LoginRecentFrameTest, TheAccountSwitchFollowsTheLoginMode) {
    struct Case {
        const char* mode;
        std::function<void()> setup;
        const char* opens;  // or null: the panel stays and the SDK switches
    };
    for (const Case& k : {Case{"official", [this] { officialMode(); }, "LoginAuthFrame"},
                          Case{"store SDK with the choice", [this] { sdk().setConfig("ShowLoginSelect", "1"); },
                               "LoginSdkAuthFrame"},
                          Case{"store SDK", [] {}, nullptr}}) {
        SCOPED_TRACE(k.mode);
        // The setup has to follow the release and precede the showing, or the panel would work
        // with the mode of the previous row.
        SdkHelper::releaseInstance();  // the mode is decided at the first question
        k.setup();
        LoginRecentFrame* panel = show();
        press("LoginRecentFrame/account_label2");
        if (k.opens) {
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(wm().isVisible(k.opens));
            EXPECT_EQ(window(k.opens)->getRelateParent(), panel);
            wm().hideWindow(k.opens);
        } else {
            EXPECT_TRUE(panel->isVisible());
            // Without a window to open, the switch is a logout at the SDK, and the panel stays.
            EXPECT_EQ(sdk().callCount("logout"), 1u);
            panel->hideWnd();
        }
        // Both settings are turned off again, so they cannot decide the mode of the next row.
        sdk().setConfig("IsOfficialLogin", "false");
        sdk().setConfig("ShowLoginSelect", "0");
    }
}

TEST_F(LoginRecentFrameTest, TheServerNameOpensTheListAndItsReturnShowsThePanelAgain) {
    setServers(2);
    LoginRecentFrame* panel = show();
    press("LoginRecentFrame/server_label2");
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(wm().isVisible("LoginServerSpecFrame"));
    press("LoginServerSpecFrame/return_btn");
    EXPECT_TRUE(panel->isVisible());
    // Coming back without a choice in the list leaves the recent server as it was.
    EXPECT_EQ(c("server_label2")->title(), "S1");
}

}  // namespace
}  // namespace rpg::test
