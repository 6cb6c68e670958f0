/*
 * Drives the role list window and the role creation window with simulated taps and stepped time,
 * and checks both what they show and which requests they send. Each window has a fixture on top of
 * LoginWindowTest, whose helpers fetch the window by name on each call, so a control is looked up
 * anew after a window is shown again. Time is stepped with frames(count, ms), so frames(10, 100)
 * is one second of a countdown or a request guard. Requests are judged by their count and by the
 * fields of the last one sent, dialogs by their text.
 */
#include <fstream>

#include "core/Format.h"
#include "core/Hooks.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Login/LoginRoleListFrame.h"
#include "game/ui/Login/LoginRoleSpecFrame.h"
#include "game/ui/Login/LoginWindowTest.h"
#include "support/FileHelpers.h"

namespace rpg::test {
namespace {

// ---- the role list

class LoginRoleListFrameTest : public LoginWindowTest {
protected:
    // The body number comes back in the row's head image: body 301 is expected as pet_301.
    static Value role(int id, const std::string& name, int level) {
        return Value::record({{"id", id}, {"name", name}, {"level", level}, {"body", 301}});
    }
    LoginRoleListFrame* open(int count, int lastRoleId) {
        // Role n is named "Rn" with level 10 * n, so role 5 shows as "Lv50". The roles go to
        // LoginSystem before the window is shown. lastRoleId need not be in the list: 0 and 9
        // stand for a last role that is not there.
        Value roles = Value::table();
        for (int id = 1; id <= count; ++id) roles.push(role(id, "R" + std::to_string(id), 10 * id));
        login().setRoleList(roles, lastRoleId);
        wm().showWindow("LoginRoleListFrame");
        return window<LoginRoleListFrame>("LoginRoleListFrame");
    }
    // A name without a control gives a null result, which is how a test checks that a row is
    // absent.
    ui::Control* c(const std::string& name) { return window<LoginRoleListFrame>("LoginRoleListFrame")->mElemList[name]; }
    // Reads the last enter request, so it has meaning only once one was sent; tests that expect
    // none use sentCount instead.
    int enteredRole() { return static_cast<int>(lastSent(LoginOpcodes::C2L_ROLE_ENTER)["roleId"].toInteger()); }
};

TEST_F(LoginRoleListFrameTest, TheLastPlayedRoleStandsOnTopAndIsEnteredAfterThreeSeconds) {
    LoginRoleListFrame* list = open(1, 1);
    EXPECT_TRUE(c("last_role")->isVisible());
    EXPECT_EQ(c("last_role_name")->title(), "R1");
    EXPECT_EQ(c("last_role_level")->title(), "Lv10");
    EXPECT_TRUE(c("role_wnd1")->isVisible()) << "also in the list";
    EXPECT_EQ(c("role_wnd1_head")->image(), "pet_301");
    EXPECT_EQ(c("title1")->title(), Localize_cns("LAST_LOGIN_ROLE"));
    ASSERT_TRUE(c("autoLoginFrame1")->isVisible());
    EXPECT_EQ(c("autoLoginText1")->title(), format(Localize_cns("AUTO_LOGIN_ROLE2"), 3));
    snapshotIfRequested("LoginRoleListFrame");
    // Each pass steps 10 * 100 ms, so the text goes from 3 to 2 after one second and to 1 after
    // two.
    for (int n : {2, 1}) {
        frames(10, 100);
        EXPECT_EQ(c("autoLoginText1")->title(), format(Localize_cns("AUTO_LOGIN_ROLE2"), n));
    }
    // Two seconds have gone by and nothing may be sent yet; the next second brings the request.
    EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 0);
    frames(10, 100);
    EXPECT_EQ(enteredRole(), 1);
    EXPECT_FALSE(c("autoLoginFrame1")->isVisible());
    // Both the window's own timer id and the timer registrations must be cleared, or the countdown
    // could fire again after the role was entered.
    EXPECT_EQ(list->autoTimer, 0);
    EXPECT_EQ(timersOf(list), 0);
}

TEST_F(LoginRoleListFrameTest, WithoutALastRoleInTheListThereIsNoBoxAndNoCountdown) {
    // The list holds ids 1 and 2, so neither 0 nor 9 matches a role.
    for (int lastId : {0, 9}) {
        SCOPED_TRACE(lastId);
        LoginRoleListFrame* list = open(2, lastId);
        EXPECT_FALSE(c("last_role")->isVisible());
        EXPECT_EQ(c("title1")->title(), Localize_cns("NOT_LAST_LOGIN_ROLE") + Localize_cns("LAST_LOGIN_ROLE"));
        EXPECT_EQ(list->autoTimer, 0);
        EXPECT_FALSE(c("autoLoginFrame1")->isVisible());
        // Five seconds, well past the three after which a running countdown would have entered a
        // role.
        frames(50, 100);
        EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 0);
        list->hideWnd();
    }
}

TEST_F(LoginRoleListFrameTest, ATouchStopsTheCountdownAndAConfirmEntersWithItsRow) {
    LoginRoleListFrame* list = open(3, 1);
    // 1.5 seconds in, the countdown is still running when the touch comes.
    frames(15, 100);
    ui::UiSystem::get().tap(5, 5);
    EXPECT_FALSE(c("autoLoginFrame1")->isVisible());
    EXPECT_EQ(timersOf(list), 0);
    // Five more seconds would have covered the 1.5 seconds that were left.
    frames(50, 100);
    EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 0) << "nothing entered by itself";
    // Role 2 is not the last played one, so the id sent must come from the pressed row.
    press("LoginRoleListFrame/role_wnd2_btn");
    EXPECT_EQ(enteredRole(), 2);
}

TEST_F(LoginRoleListFrameTest, FiveRolesMakeTheListSixHundredTwentyFiveHighAndScrollByFinger) {
    LoginRoleListFrame* list = open(5, 0);
    auto* area = list->mElemList.get<ui::ScrollArea>("role_list");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->contentSize().h, 625);
    // Rows stand 125 apart from 0, so row 5 starts at 500 and ends at 625, the content height.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c("role_wnd" + std::to_string(i))->y(), (i - 1) * 125) << i;
    EXPECT_EQ(c("role_wnd5_level")->title(), "Lv50");
    auto drag = ui::testing::dragBy(c("role_wnd3_name"), 0, -200);
    ASSERT_TRUE(drag.ok) << drag.reason;
    // A drag of 200 asks for an offset of 200, but a content of 625 in a view of 530 can scroll by
    // 95 at most.
    EXPECT_EQ(area->scrollPos().y, 625 - 530) << "kept inside the content";
    // The drag began on a role's name and must not count as a press on that row.
    EXPECT_EQ(sentCount(LoginOpcodes::C2L_ROLE_ENTER), 0);

    // Shown again with fewer roles, the rows beyond them are not shown.
    list->hideWnd();
    open(2, 0);
    EXPECT_EQ(list->mElemList.get<ui::ScrollArea>("role_list")->contentSize().h, 250);
    EXPECT_FALSE(c("role_wnd3"));
    press("LoginRoleListFrame/return_btn");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(registrationsOf(list).empty());
}

// ---- the role creation

class LoginRoleSpecFrameTest : public LoginWindowTest {
protected:
    // The language hook is global and the name test replaces it. It is saved here and put back in
    // TearDown, which also runs when an assertion ends a test early, so no later test inherits a
    // replaced hook.
    void SetUp() override {
        LoginWindowTest::SetUp();
        savedIsChinese_ = hooks::isChinese;
    }
    void TearDown() override {
        hooks::isChinese = savedIsChinese_;
        LoginWindowTest::TearDown();
    }
    std::function<bool()> savedIsChinese_;
    LoginRoleSpecFrame* open() {
        wm().showWindow("LoginRoleSpecFrame");
        return window<LoginRoleSpecFrame>("LoginRoleSpecFrame");
    }
    ui::Edit* box() { return window<LoginRoleSpecFrame>("LoginRoleSpecFrame")->mElemList.get<ui::Edit>("name_edit"); }
    // The text is set directly, replacing whatever name the window suggested on opening; only the
    // confirm goes through a real tap.
    void confirm(const std::string& name) {
        box()->setText(name);
        press("LoginRoleSpecFrame/cfm_btn");
    }
    int created() { return sentCount(LoginOpcodes::C2L_ROLE_CREATE); }
    // The names the table can suggest: every surname with every male given name.
    static bool suggestable(const std::string& name) {
        // Five surnames with four given names make 20 names, for example "李逍遥". These lists mirror
        // the game's name table and have to change along with its rows.
        for (const char* xing : {"李", "王", "张", "刘", "陈"})
            for (const char* ming : {"逍遥", "子轩", "浩然", "天佑"})
                if (name == std::string(xing) + ming) return true;
        return false;
    }
    // A name parts table of our own in place of the game's.
    void useNameTable(const std::string& rows) {
        // The present search paths are taken off and added again after ours, so that our folder
        // comes first while other files can still be found through the old paths. The tables are
        // reset last, so that the next lookup reads the new file and not rows loaded before. A
        // second call in the same test overwrites the file.
        const std::string dir = tempDir + "names/";
        // Rows must be whole lines with four cells in the order of the header; an empty cell means
        // the row has no such part.
        writeFile(dir + "data/config/Login/nameConfig.csv", "names\nid_kn,xing_s,nanming_s,nvming_s\n" + rows);
        auto& files = eng().files();
        std::vector<std::string> before = files.searchPaths();
        for (const auto& p : before) files.removeSearchPath(p);
        files.addSearchPath(dir);
        for (const auto& p : before) files.addSearchPath(p);
        resetDataTables();
    }
};

TEST_F(LoginRoleSpecFrameTest, TheNameIsCheckedInOrderAndSentOnlyOnceEveryTwoSeconds) {
    const auto& backdrop = open()->getRootFrame()->draws();
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0]->image, "shuRuMingZi");
    snapshotIfRequested("LoginRoleSpecFrame");
    struct Case {
        const char* language;
        std::string name;
        const char* refusal;  // null: sent
    };
    // These names sit on both sides of the length limits: with a Chinese language six such
    // characters pass and seven are refused, with "en" 24 letters pass and 25 are refused. Seven
    // of the characters also pass under "en".
    const std::string six = "龙虎凤鹤鹰狼", seven = six + "熊";
    const std::string x24(24, 'x'), x25(25, 'x');
    // Some names break two rules, and the message tells which is checked first. "1234567" is seven
    // characters long but refused as digits, and the nine characters of the repeated word are
    // refused for the word, so length comes last.
    for (const Case& k : {Case{"zh-cn", "", "LOGIN_NAME_CFM1"}, Case{"zh-cn", "2024", "LOGIN_NAME_CFM2"},
                          Case{"zh-cn", "1234567", "LOGIN_NAME_CFM2"}, Case{"zh-cn", "我是管理员", "LOGIN_NAME_CFM4"},
                          Case{"zh-cn", "管理员管理员管理员", "LOGIN_NAME_CFM4"}, Case{"zh-cn", "Admin7", "LOGIN_NAME_CFM4"},
                          Case{"zh-cn", seven, "LOGIN_NAME_CFM3"}, Case{"en", x25, "LOGIN_NAME_CFM3"},
                          Case{"zh-tw", six, nullptr}, Case{"en", x24, nullptr}, Case{"en", seven, nullptr}}) {
        SCOPED_TRACE(k.name + " in " + k.language);
        // The launcher answers the question from the store SDK's language.
        const std::string language = k.language;
        // The language is captured by value because the hook outlives this pass of the loop.
        hooks::isChinese = [language] { return language == "zh-cn" || language == "zh-tw"; };
        frames(21, 100);  // past the guard of the previous request
        const int before = created();
        confirm(k.name);
        if (k.refusal) {
            EXPECT_EQ(dialogText(), Localize_cns(k.refusal));
            EXPECT_EQ(created(), before);
            // An open dialog would be read as the answer to the next case.
            closeDialog();
        } else {
            EXPECT_EQ(dialogText(), "");
            EXPECT_EQ(created(), before + 1);
            EXPECT_EQ(lastSent(LoginOpcodes::C2L_ROLE_CREATE)["name"], Value(k.name));
            EXPECT_EQ(login().getSaveLoginName()["name"], Value(k.name));
        }
    }

    hooks::isChinese = savedIsChinese_;

    // Within 2 s of a request a press does nothing at all.
    const int before = created();
    // The last case above sent a request, so this press comes 1.9 seconds after it. One more frame
    // makes two seconds and the same press is sent, which also shows that an ignored press does
    // not start the guard again.
    frames(19, 100);
    confirm("Later");
    EXPECT_EQ(created(), before);
    EXPECT_EQ(dialogText(), "");
    frames(1, 100);
    confirm("Later");
    EXPECT_EQ(created(), before + 1);
}

TEST_F(LoginRoleSpecFrameTest, TheFirstNameIsTheSdkNicknameOnlyWhenItIsLongerThanOneByte) {
    struct Case {
        const char* how;
        bool official;
        const char* useNick;
        const char* nickname;
        bool takesNickname;
    };
    // The length counts bytes, not characters: "龙" is one character but three bytes in UTF-8 and
    // is taken, while "B" is one byte and is not. Where the nickname is not taken, a name from the
    // table stands in the box.
    for (const Case& k : {Case{"sdk, long", false, "true", "Bob", true}, Case{"sdk, chinese", false, "true", "龙", true},
                          Case{"sdk, one byte", false, "true", "B", false}, Case{"sdk, none", false, "true", "", false},
                          Case{"sdk, switched off", false, "false", "Bob", false},
                          Case{"official", true, "true", "Bob", false}}) {
        SCOPED_TRACE(k.how);
        // The settings below are made for a new instance, so nothing is carried over from the case
        // before.
        SdkHelper::releaseInstance();
        sdk().setConfig("IsOfficialLogin", k.official ? "true" : "false");
        sdk().setConfig("IsUseNickName", k.useNick);
        GameAccount::getInstance()->setUserNickName(k.nickname);
        LoginRoleSpecFrame* frame = open();
        if (k.takesNickname) {
            EXPECT_EQ(box()->text(), k.nickname);
        } else {
            EXPECT_TRUE(suggestable(box()->text())) << box()->text();
        }
        frame->hideWnd();
    }
}

TEST_F(LoginRoleSpecFrameTest, TheDiceSuggestsAMaleNameFromTheTable) {
    open();
    for (int seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make the draws from std::rand repeat from run to run.
        std::srand(static_cast<unsigned>(seed));
        press("LoginRoleSpecFrame/random_btn");
        EXPECT_TRUE(suggestable(box()->text())) << box()->text();
    }
}

TEST_F(LoginRoleSpecFrameTest, ATableWithoutSurnamesOrMaleNamesSuggestsNothing) {
    struct Case {
        const char* rows;
        const char* missing;
    };
    // The first table has given names but no surname, the second surnames but no male given name;
    // either gap must end in an empty name and an error line naming the missing column.
    for (const Case& k : {Case{"1,,甲,乙\n2,,丙,\n", "xing"}, Case{"1,李,,乙\n2,王,,丁\n", "nanming"}}) {
        SCOPED_TRACE(k.missing);
        useNameTable(k.rows);
        expectErrorLine(std::string("nameConfig has no ") + k.missing);
        EXPECT_EQ(randomRoleName(), "");
    }
    // With a single surname and a single given name there is no choice left, so the exact name can
    // be compared.
    useNameTable("1,赵,云,\n");
    EXPECT_EQ(randomRoleName(), "赵云") << "one row of each";
}

TEST_F(LoginRoleSpecFrameTest, CloseHidesTheWindowAndTheWaitSpinnerEvenWhenNoneShowed) {
    LoginRoleSpecFrame* frame = open();
    {
        // The counter has to exist before the press, and the block ends its registration before
        // the second half fires wait events of its own.
        EventCounter waitEnd(EventDefine::MSG_WAIT_END);
        press("LoginRoleSpecFrame/close_btn");
        EXPECT_FALSE(frame->isVisible());
        EXPECT_EQ(waitEnd.count, 1);
        EXPECT_TRUE(waitEnd.last.isNil());
    }
    EXPECT_TRUE(registrationsOf(frame).empty());

    open();
    deliver(EventDefine::MSG_WAIT_BEGIN, Value::record({{"lockInput", false}}));
    frames(30, 100);
    // Without a spinner on screen here, finding none after the close would prove nothing.
    ASSERT_TRUE(wm().isVisible("MsgWaitingFrame"));
    // Calling the handler directly leaves hit testing out, so the result does not depend on
    // whether the spinner covers the button.
    frame->onCloseClicked(Value());
    EXPECT_FALSE(wm().isVisible("MsgWaitingFrame"));
}

TEST_F(LoginRoleSpecFrameTest, TheKeyboardLiftsTheScreenAHundredPoints) {
    LoginRoleSpecFrame* frame = open();
    ui::Control* root = frame->getRootFrame();
    // The resting position is read before the keyboard shows, because hiding it must bring the
    // window back to exactly this height.
    const float centred = root->y();
    TestImeShow();
    EXPECT_EQ(root->y(), centred - 100);
    TestImeHide();
    EXPECT_EQ(root->y(), centred);
}

}  // namespace
}  // namespace rpg::test
