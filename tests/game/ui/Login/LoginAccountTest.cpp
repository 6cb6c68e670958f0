/*
 * Tests the account, registration and store-SDK choice windows against the login object they feed.
 * Typed credentials go from the boxes into a pending request, which a test ends with a simulated
 * HTTP error or with the success event; that event also closes the windows. Two fixtures prepare
 * the two login modes and open the windows with the recent-server panel as their starting point,
 * so the tests can check where closing leads back to.
 */
#include "core/Hooks.h"
#include "game/logic/SecureStorage.h"
#include "game/logic/systems/Config.h"
#include "game/ui/Login/LoginAuthFrame.h"
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginRegisterFrame.h"
#include "game/ui/Login/LoginSdkAuthFrame.h"
#include "game/ui/Login/LoginWindowTest.h"

namespace rpg::test {
namespace {

// The account windows in official account mode, opened from the recent-server panel as a player
// does.
class LoginAccountTest : public LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        // The mode is set before a window opens, because the login mode is settled the first time
        // it is asked for.
        officialMode();
    }
    LoginAuthFrame* openAuth() {
        wm().showWindow("LoginRecentFrame");
        // A non-fatal check, because the fatal kind returns without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(tap("LoginRecentFrame/account_label2").ok);
        return window<LoginAuthFrame>("LoginAuthFrame");
    }
    ui::Edit* edit(const std::string& name) {
        // The window is looked up on each call, so the helper also works after the window was
        // closed and opened again.
        return window<LoginAuthFrame>("LoginAuthFrame")->mElemList.get<ui::Edit>(name);
    }
    void type(const std::string& account, const std::string& password) {
        edit("account_edit")->setText(account);
        edit("psw_edit")->setText(password);
    }
    // The pair the registration reads, left by an authentication that failed.
    void typedBefore(const std::string& account, const std::string& password) {
        // The login object keeps this pair after the failure, and the registration later sends it.
        // The 500 answer ends the request, so pendingRequest() is empty again, and closing the
        // dialog keeps the failure's text out of the next dialogText() check.
        login().startOfficiailHttpAccountAuth(account, password);
        expectErrorLine("LoginSystem auth failed");
        login().onHttpError("", 500, "auth");
        closeDialog();
    }
    LoginRegisterFrame* openRegister() {
        wm().showWindow("LoginRegisterFrame");
        return window<LoginRegisterFrame>("LoginRegisterFrame");
    }
};

// The account name comes from the common settings and the password from the protected storage; the
// test fills both before opening, then checks that a failed attempt with another pair changes
// neither.
TEST_F(LoginAccountTest, TheBoxesShowTheStoredAccountAndThePasswordFromTheProtectedStorage) {
    Config::getInstance()->setCommonSetting("string", "username", "alice");
    ASSERT_TRUE(SecureStorage::set("password", "s3cret"));
    LoginAuthFrame* auth = openAuth();
    ASSERT_TRUE(auth->isVisible());
    EXPECT_EQ(edit("account_edit")->text(), "alice");
    EXPECT_EQ(edit("psw_edit")->text(), "s3cret");
    EXPECT_EQ(edit("psw_edit")->maskChar(), "*");
    // Six letters give six mask characters, while text() still returns the real password for the
    // login.
    EXPECT_EQ(edit("psw_edit")->displayText(), "******");
    EXPECT_EQ(edit("account_edit")->placeholder(), Localize_cns("TYPE_ACC_INFO"));
    EXPECT_EQ(auth->mElemList["psw_label1"]->title(), Localize_cns("TYPE_PWD") + ":");
    snapshotIfRequested("LoginAuthFrame");

    // What was typed before a failed attempt is gone at the next opening.
    type("mallory", "guess");
    press("LoginAuthFrame/login_btn");
    // The press copies the boxes into the window's own strings, which is why the test later checks
    // that closing empties the password.
    EXPECT_EQ(auth->acc_string, "mallory");
    login().onHttpError("", 401, "auth");
    expectErrorLine("LoginSystem auth failed");
    closeDialog();
    // With no account the close button leaves the window open, so one is set before the press.
    GameAccount::getInstance()->setAuthor("u", "t", "alice");
    press("LoginAuthFrame/close_btn");
    EXPECT_TRUE(auth->pwd_string.empty()) << "no password stays on the hidden window";
    // The failed attempt must not leave a password in the common settings, where the account name
    // is kept.
    EXPECT_TRUE(Config::getInstance()->getCommonSetting("string", "password", "").toString().empty());
    openAuth();
    EXPECT_EQ(edit("account_edit")->text(), "alice");
    EXPECT_EQ(edit("psw_edit")->text(), "s3cret");
}

// Three rows leave out the account, the password and both. They share one message and must leave
// no request pending; the complete pair after them shows that the same button does send once both
// boxes are filled.
TEST_F(LoginAccountTest, ABlankAccountOrPasswordAsksForBothAndSendsNothing) {
    openAuth();
    struct Case {
        const char* account;
        const char* password;
    };
    for (const Case& k : {Case{"", "pw1234"}, Case{"alice1", ""}, Case{"", ""}}) {
        type(k.account, k.password);
        press("LoginAuthFrame/login_btn");
        EXPECT_EQ(dialogText(), Localize_cns("LOGIN_USER_CFM")) << k.account << "/" << k.password;
        // An empty name means that no request is waiting for an answer.
        EXPECT_EQ(login().pendingRequest(), "");
        closeDialog();
    }
    type("alice1", "pw1234");
    press("LoginAuthFrame/login_btn");
    EXPECT_EQ(login().pendingRequest(), "auth");
    EXPECT_EQ(login().GetInputUser(), (std::pair<std::string, std::string>{"alice1", "pw1234"}));
}

// No account is set here, so the close press is refused. The success event then hides the window
// by itself, without another press.
TEST_F(LoginAccountTest, OnAFirstStartTheCloseButtonKeepsThePlayerHereUntilTheLoginSucceeds) {
    LoginAuthFrame* auth = openAuth();
    press("LoginAuthFrame/close_btn");
    EXPECT_TRUE(auth->isVisible()) << "no account yet";
    deliver(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC);
    EXPECT_FALSE(auth->isVisible());
    EXPECT_TRUE(wm().isVisible("LoginRecentFrame")) << "back to the panel";
    // A hidden window must give up its event handlers, or a later event would still reach it.
    EXPECT_TRUE(registrationsOf(auth).empty());
}

TEST_F(LoginAccountTest, TheWindowRisesAboveTheKeyboardAndGoesBackWhenItCloses) {
    LoginAuthFrame* auth = openAuth();
    ui::Control* frame = auth->getRootFrame();
    EXPECT_EQ(frame->y(), 655);
    TestImeShow();
    // The bottom edge is compared instead of y, so the check holds whatever the height of the
    // frame is.
    EXPECT_EQ(frame->y() + frame->height(), 480) << "its bottom at the keyboard's top";
    TestImeHide();
    EXPECT_EQ(frame->y(), 655);
}

TEST_F(LoginAccountTest, TheLayersRegisterCallOpensTheRegistrationAsAChild) {
    LoginAuthFrame* auth = openAuth();
    auth->layerCall("onRegisterBtnClickedHandler", Value());
    EXPECT_FALSE(auth->isVisible());
    ASSERT_TRUE(wm().isVisible("LoginRegisterFrame"));
    // The link to the parent is what lets the registration bring the account window back when it
    // closes.
    EXPECT_EQ(window("LoginRegisterFrame")->getRelateParent(), auth);
    expectErrorLine("LoginAuthFrame has no operation nothing");
    // An unknown operation name logs an error and returns nil.
    EXPECT_TRUE(auth->layerCall("nothing", Value()).isNil());

    // Closed, it shows the account window again; a success closes the whole chain.
    press("LoginRegisterFrame/close_btn");
    EXPECT_TRUE(auth->isVisible());
    auth->layerCall("onRegisterBtnClickedHandler", Value());
    // A success on the account window alone leads back to the panel; with the registration on top
    // of it, the panel stays hidden as well.
    deliver(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC);
    EXPECT_FALSE(wm().isVisible("LoginRegisterFrame"));
    EXPECT_FALSE(auth->isVisible());
    EXPECT_FALSE(wm().isVisible("LoginRecentFrame"));
}

TEST_F(LoginAccountTest, TheRegistrationChecksTheAccountBeforeThePasswordUnlessDebugging) {
    LoginRegisterFrame* reg = openRegister();
    EXPECT_TRUE(reg->getRootFrame()->isModal());
    // The template's own title stays hidden: the text below says what to type.
    for (const char* name : {"title", "title_bg"}) EXPECT_FALSE(reg->mElemList[name]->isVisible()) << name;
    EXPECT_NE(unwrapped(reg->mElemList.get<ui::RichDisplayer>("text")).find(Localize_cns("LOGIN_ERROR4")),
              std::string::npos);
    snapshotIfRequested("LoginRegisterFrame");
    struct Case {
        const char* account;
        const char* password;
        bool debug;
        const char* refusal;  // null: sent
    };
    // The rows mark the limits. Accounts of 5 and 21 characters are refused while 6 pass; a
    // password of 5 is refused while 20 pass; an underscore is refused in both. In the row
    // "abc_12" with "a_b" both are wrong and the account's message wins. Debugging lets "abc" with
    // "x" through but still refuses an empty account.
    for (const Case& k : {Case{"", "abcdef", false, "LOGIN_USER_CFM"}, Case{"abc12", "abcdef", false, "LOGIN_USER_FORMAT_CFM"},
                          Case{"abcdefghij0123456789x", "abcdef", false, "LOGIN_USER_FORMAT_CFM"},
                          Case{"abc_12", "a_b", false, "LOGIN_USER_FORMAT_CFM"},
                          Case{"abc123", "a_bcdef", false, "LOGIN_PSW_FORMAT_CFM"},
                          Case{"abc123", "12345", false, "LOGIN_PSW_FORMAT_CFM"},
                          Case{"abc", "x", true, nullptr}, Case{"", "x", true, "LOGIN_USER_CFM"},
                          Case{"abc123", "abcdefghij0123456789", false, nullptr}}) {
        SCOPED_TRACE(std::string(k.account) + "/" + k.password);
        // Runs before the press because the registration takes its pair from the login object, not
        // from boxes of its own.
        typedBefore(k.account, k.password);
        // The flag is global, so it is on for the press alone and off again before the checks and
        // the next row.
        GAME_DEBUG = k.debug;
        press("LoginRegisterFrame/register_btn");
        GAME_DEBUG = false;
        if (k.refusal) {
            EXPECT_EQ(dialogText(), Localize_cns(k.refusal));
            EXPECT_EQ(login().pendingRequest(), "");
            closeDialog();
        } else {
            EXPECT_EQ(dialogText(), "");
            EXPECT_EQ(login().pendingRequest(), "register");
            EXPECT_EQ(login().GetInputUser(), (std::pair<std::string, std::string>{k.account, k.password}));
            expectErrorLine("LoginSystem register failed");
            // Ends the accepted request, so the next row starts with none pending.
            login().onHttpError("", 500, "register");
            closeDialog();
        }
    }
}

// ---- the store-SDK login choice

class LoginSdkAuthFrameTest : public LoginWindowTest {
protected:
    // The choice is shown with the panel as its parent, the panel is hidden, and the choice is
    // shown once more with the same parent. The tests thus start with the choice in front and a
    // panel it can return to.
    LoginSdkAuthFrame* open() {
        wm().showWindow("LoginRecentFrame");
        wm().showWindow("LoginSdkAuthFrame", "LoginRecentFrame");
        wm().hideWindow("LoginRecentFrame");
        wm().showWindow("LoginSdkAuthFrame", "LoginRecentFrame");
        return window<LoginSdkAuthFrame>("LoginSdkAuthFrame");
    }
};

TEST_F(LoginSdkAuthFrameTest, WithoutSettingsTheTwoButtonsStartTheDefaultLogins) {
    LoginSdkAuthFrame* choice = open();
    ui::Control* first = choice->mElemList["login_btn1"];
    ui::Control* second = choice->mElemList["login_btn2"];
    // Fatal on failure, because the lines below use both pointers.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->x(), 37);
    EXPECT_EQ(first->y(), 520);
    EXPECT_EQ(second->x(), 355);
    EXPECT_EQ(second->y(), 520);
    EXPECT_EQ(first->image(), "btn_weixin");
    EXPECT_EQ(second->image(), "btn_qq");
    EXPECT_EQ(first->width(), 240) << "as big as its image";
    snapshotIfRequested("LoginSdkAuthFrame");
    press("LoginSdkAuthFrame/login_btn1");
    press("LoginSdkAuthFrame/login_btn1");
    press("LoginSdkAuthFrame/login_btn2");
    // Two presses in a row on the same button both reach the SDK, so three presses give three
    // calls, in press order.
    EXPECT_EQ(sdk().loginCalls(), (std::vector<std::string>{"wx", "wx", "qq"})) << "the window sets no guard";
}

// Settings are stored before the window opens. Button 1 gets the image "btn_qq" but the login
// "line", which shows that the image and the login are set independently.
TEST_F(LoginSdkAuthFrameTest, TheSettingsPlaceTheButtonsAndNameTheirLogins) {
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"LoginSelectX1", "10"}, {"LoginSelectY1", "100"}, {"LoginSelectX2", "300"}, {"LoginSelectY2", "200"},
             {"LoginSelectBg1", "btn_qq"}, {"LoginSelectName1", "line"}, {"LoginSelectName2", "fb"}})
        sdk().setConfig(key, value);
    LoginSdkAuthFrame* choice = open();
    EXPECT_EQ(choice->mElemList["login_btn1"]->x(), 10);
    EXPECT_EQ(choice->mElemList["login_btn1"]->y(), 100);
    EXPECT_EQ(choice->mElemList["login_btn1"]->image(), "btn_qq");
    EXPECT_EQ(choice->mElemList["login_btn2"]->x(), 300);
    EXPECT_EQ(choice->mElemList["login_btn2"]->y(), 200);
    // Pressed in reverse order, so the expected list proves which name belongs to which button.
    press("LoginSdkAuthFrame/login_btn2");
    press("LoginSdkAuthFrame/login_btn1");
    EXPECT_EQ(sdk().loginCalls(), (std::vector<std::string>{"fb", "line"}));

    deliver(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC);
    EXPECT_FALSE(choice->isVisible());
    EXPECT_TRUE(wm().isVisible("LoginRecentFrame")) << "back to the panel";
}

}  // namespace
}  // namespace rpg::test
