/*
 * Drives the legion creation window as a player would: the tests open it, fill its two edit boxes
 * and press its buttons, then compare the sent message, the tip or dialog and the controls with
 * what is expected. The fixture replaces the global language hook, because the name limit depends
 * on it, and puts the old hook back at teardown. Sent messages and open windows outlive a single
 * press, so the table tests clear them between rows.
 */
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "game/logic/GameLogic.h"
#include "engine/ui/RichText.h"
#include "game/logic/TipServices.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/MakeLegionFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {
namespace {

class MakeLegionFrameTest : public LegionTest {
protected:
    // The old hook is saved before setChinese replaces it; in the other order the teardown would
    // restore the test's own lambda.
    void SetUp() override {
        LegionTest::SetUp();
        savedIsChinese_ = hooks::isChinese;
        setChinese(true);
    }
    void TearDown() override {
        // The hook is global to the process, so without this line a test that switched to
        // non-Chinese rules would change the tests that run after it.
        hooks::isChinese = savedIsChinese_;
        LegionTest::TearDown();
    }
    void setChinese(bool on) {
        // The flag is captured by value because the hook is called long after this function has
        // returned.
        hooks::isChinese = [on] { return on; };
    }
    MakeLegionFrame* maker() { return window<MakeLegionFrame>("MakeLegionFrame"); }
    void open() {
        Icon_OpenLoadedWindows("MakeLegionFrame");
        // The window gets a few frames to settle before a test reads or presses its controls.
        frames(5, 50);
    }
    ui::Edit* nameBox() { return dynamic_cast<ui::Edit*>(control("MakeLegionFrame/name_edit")); }
    ui::Edit* noticeBox() { return dynamic_cast<ui::Edit*>(control("MakeLegionFrame/notice_edit")); }
    // The text of the dialog standing now ("" for none), and the dialog closed.
    std::string takeDialog() {
        ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
        if (!dialog || !dialog->isVisible()) return "";
        auto* text = dynamic_cast<ui::RichDisplayer*>(dialog->mElemList["text"]);
        std::string shown = text ? text->plainText() : "";
        // The displayed text may be broken over lines, so the breaks are dropped and the result
        // compares with a one-line string.
        std::erase(shown, '\n');
        // The text is copied before the answer, since the answer closes the dialog. Closing it
        // also keeps one row's dialog from being read by the next.
        answerDialog(true);
        return shown;
    }

    std::function<bool()> savedIsChinese_;
};

// Early rows break several rules at once to prove the order. The first has 100 gold, a faction and
// an empty name, yet only the diamond tip may appear; the second has enough gold but still breaks
// two rules, and the membership tip wins over the name dialog.
TEST_F(MakeLegionFrameTest, TheChecksRunInTheirOrderAndTheFirstFailureSendsNothing) {
    struct Case {
        const char* what;
        int64_t gold;
        int64_t faction;
        std::string name;
        bool chinese;
        const char* tip;     // a floating tip, or nullptr
        const char* dialog;  // an OK dialog, or nullptr
    };
    const Case cases[] = {
        {"diamonds come first", 100, 9, "", true, "钻石不足，无法创建军团", nullptr},
        {"then the membership", 10000, 9, "", true, "你已经有军团了", nullptr},
        {"an empty name", 10000, 0, "", true, nullptr, "请输入军团名称"},
        {"digits only", 10000, 0, "12345", true, nullptr, "军团名称不能全是数字"},
        {"a forbidden word", 10000, 0, "客服团", true, nullptr, "军团名称含有敏感字"},
        {"7 Chinese characters", 10000, 0, "一二三四五六七", true, nullptr, "军团名称太长了"},
        {"25 other characters", 10000, 0, std::string(25, 'a'), false, nullptr, "军团名称太长了"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        updateHero(Value::record({{"gold", c.gold}, {"faction", c.faction}}));
        setChinese(c.chinese);
        open();
        // The box would stop the typing; a longer name can still reach the button.
        nameBox()->setMaxLength(0);
        nameBox()->setText(c.name);
        // Opening the window may have sent something, so the count starts from zero right before
        // the press.
        clearSent();
        // Hidden beforehand, so that a visible PayFrame after the press can only come from this
        // row.
        wm().hideWindow("PayFrame");
        press("MakeLegionFrame/create_btn");
        EXPECT_EQ(sentCount(opCodes::C2G_FACTION_CREATE), 0);
        if (c.tip) {
            EXPECT_EQ(tagTexts().front(), c.tip);
        }
        // A row with a tip expects an empty string here, so a tip together with a dialog would
        // fail too.
        EXPECT_EQ(takeDialog(), c.dialog ? c.dialog : "");
        const bool topUp = window<PayFrame>("PayFrame")->isVisible();
        // With a price of 500, the row with 100 gold opens the screen and the rows with 10000 do
        // not.
        EXPECT_EQ(topUp, c.gold < 500) << "the top-up screen opens for a coin shortfall only";
        if (topUp) {
            EXPECT_EQ(window<PayFrame>("PayFrame")->curIndex, "checkBox2") << "the top-up amounts";
            answerMonthCard();
        }
        EXPECT_EQ(nameBox()->text(), c.name) << "the fields stay";
        maker()->hideWnd();
    }
}

TEST_F(MakeLegionFrameTest, TheLimitCountsCharactersNotBytes) {
    struct Case {
        bool chinese;
        std::string name;
    };
    // The names sit exactly on the limit: 6 characters under Chinese rules, 24 otherwise. In UTF-8
    // the 24 accented letters take 48 bytes, so a limit counted in bytes would cut that name in
    // half. The lambda builds it in a loop because the string constructor repeats one char, not a
    // two-byte letter.
    for (const Case& c : {Case{true, "一二三四五六"}, Case{false, std::string(24, 'z')}, Case{false, []{ std::string s; for (int i = 0; i < 24; ++i) s += "é"; return s; }()}}) {
        SCOPED_TRACE(c.name);
        setChinese(c.chinese);
        open();
        // Three letters too many are typed in one go; the box must keep the leading part and drop
        // the rest.
        nameBox()->typeText(c.name + "xyz");
        EXPECT_EQ(nameBox()->text(), c.name) << "the box takes no more";
        clearSent();
        press("MakeLegionFrame/create_btn");
        EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CREATE)["clubName"].toString(), c.name);
        maker()->hideWnd();
    }
}

TEST_F(MakeLegionFrameTest, TheChosenEmblemIsSentAndDrawn) {
    open();
    EXPECT_EQ(control("MakeLegionFrame/icon_bg/icon")->image(), "junTuanTB_01");
    press("MakeLegionFrame/change_btn");
    frames(5, 50);
    // Fatal on failure, since the position checks below mean nothing without the picker.
    ASSERT_TRUE(window("LegionIconFrame")->isVisible());
    // Rows of three, three and two.
    EXPECT_EQ(control("LegionIconFrame/legionIcon3")->pos().y, control("LegionIconFrame/legionIcon1")->pos().y);
    EXPECT_GT(control("LegionIconFrame/legionIcon4")->pos().y, control("LegionIconFrame/legionIcon3")->pos().y);
    EXPECT_GT(control("LegionIconFrame/legionIcon7")->pos().y, control("LegionIconFrame/legionIcon6")->pos().y);
    EXPECT_EQ(control("LegionIconFrame/legionIcon8")->pos().y, control("LegionIconFrame/legionIcon7")->pos().y);
    EXPECT_EQ(window("LegionIconFrame")->getRootFrame()->size().w, 480);
    press("LegionIconFrame/legionIcon8");
    frames(5, 50);
    EXPECT_FALSE(window("LegionIconFrame")->isVisible());
    EXPECT_EQ(control("MakeLegionFrame/icon_bg/icon")->image(), "junTuanTB_08");
    // The picker's close button keeps the emblem chosen before.
    press("MakeLegionFrame/change_btn");
    frames(5, 50);
    press("LegionIconFrame/icon_close");
    frames(5, 50);
    EXPECT_FALSE(window("LegionIconFrame")->isVisible());
    // The second visit to the picker ended without a choice, so the 8 from the first must survive.
    EXPECT_EQ(maker()->chosenIcon(), 8);

    nameBox()->typeText("Wolves");
    noticeBox()->typeText("Hunt");
    press("MakeLegionFrame/create_btn");
    const Value sentCreate = lastSent(opCodes::C2G_FACTION_CREATE);
    EXPECT_EQ(sentCreate["icon"].toInteger(), 8);
    EXPECT_EQ(sentCreate["clubName"].toString(), "Wolves");
    EXPECT_EQ(sentCreate["clubTarget"].toString(), "Hunt");
    EXPECT_TRUE(maker()->isVisible()) << "open until the membership comes";
    snapshotIfRequested("MakeLegionFrame");

    // A new show starts afresh.
    maker()->hideWnd();
    open();
    EXPECT_EQ(maker()->chosenIcon(), 1);
    EXPECT_EQ(control("MakeLegionFrame/icon_bg/icon")->image(), "junTuanTB_01");
    EXPECT_EQ(nameBox()->text(), "");
    EXPECT_EQ(noticeBox()->text(), "");
    EXPECT_EQ(title("MakeLegionFrame/price"), "500");
}

TEST_F(MakeLegionFrameTest, JoiningALegionClosesItWithTheSound) {
    open();
    // Member data without a legion must leave the window open; the same call with a legion id then
    // closes it.
    giveMeInfo(0);
    frames(5, 50);
    EXPECT_TRUE(maker()->isVisible());
    giveMeInfo(kMyLegion);
    // The sound is checked before further frames run, the hiding only after them.
    EXPECT_EQ(GameSound::get().played.back(), "effect_MakeLegion");
    frames(5, 50);
    EXPECT_FALSE(maker()->isVisible());
}

TEST_F(MakeLegionFrameTest, TheKeyboardRaisesTheWindow) {
    open();
    ui::Control* frame = maker()->getRootFrame();
    TestImeShow();
    // The keyboard moves the root frame by its alignment offset, so hiding the keyboard can return
    // it to exactly 0.
    EXPECT_EQ(frame->alignOffset().y, -50);
    TestImeHide();
    EXPECT_EQ(frame->alignOffset().y, 0);
}

}  // namespace
}  // namespace rpg::test
