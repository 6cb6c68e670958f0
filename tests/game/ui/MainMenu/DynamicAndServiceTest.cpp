/*
 * Two windows are tested here, each with its own fixture. The dynamic row follows a welfare flag,
 * the run mode and the game state; it reads them again at certain events, so a test sets the flag
 * first and then delivers an event. The server opening window builds one tab per row of
 * OpenServiceActivityConfig and fills its texts and its button from the selected row. Its tests
 * press real controls and call a handler directly where the button is hidden.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/InService/OpenServiceActivityFrame.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PushEventFrame.h"
#include "game/ui/MainMenu/ActivityDynamicFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The activity holds whether stamina can be claimed; the row merely reads it. Changing the flag
// alone shows nothing until an event makes the row refresh.
class DynamicButtonsTest : public WindowTest {
protected:
    // The order counts: the base fixture comes first, then the image that gives the button its
    // size and the activity the row reads. The state is set last, because entering LIVE_BASE_STATE
    // is what shows the row; the tests here find it visible without a showWnd().
    void SetUp() override {
        WindowTest::SetUp();
        // Buttons declared 0x0 take the size of their image.
        ui::UiSystem::get().images().registerImage("lingQuTiLi", "common.png", 0, 480, 90, 90);
        welfare = WelfareActivity::New(ActivityDefine::Welfare);
        ActivitySystem::getInstance()->addActivity(welfare);
        setGameStateType(state_type::LIVE_BASE_STATE);
    }
    // Both are globals that a test may have changed; they go back before the base fixture takes
    // the windows down.
    void TearDown() override {
        GAME_MODE = GAME_NORMAL;
        ingoreClientResult = false;
        WindowTest::TearDown();
    }
    ActivityDynamicFrame* row() { return window<ActivityDynamicFrame>("ActivityDynamicFrame"); }
    ui::Control* ctl(const std::string& name) { return row()->mElemList[name]; }
    // Sets the flag before the event, since the row reads it while handling the event. The other
    // way round, period(true) would refresh against the old value and the button would stay
    // hidden.
    void period(bool begins) {
        welfare->setShowGetPower(begins);
        deliver(EventDefine::GAME_SERVER_EVENT_BROADCAST,
                Value::record({{"serverEvent", begins ? ConfigServerEvent::BEGIN_GET_POWER
                                                      : ConfigServerEvent::END_GET_POWER}}));
    }
    // Set in SetUp() and used by the tests to switch the offer; the fixture never deletes it.
    WelfareActivity* welfare = nullptr;
};

TEST_F(DynamicButtonsTest, TheStaminaButtonStandsOnlyWhileTheClaimIsOffered) {
    ASSERT_TRUE(row()->isVisible());
    EXPECT_EQ(row()->getRootFrame()->layer(), ui::Layer::Bottom) << "under the windows opened over the screen";
    EXPECT_FALSE(ctl("lingtili")->isVisible());
    EXPECT_FALSE(ctl("lingqu")->isVisible());
    EXPECT_FLOAT_EQ(row()->getRootFrame()->size().w, 30) << "no offer: an empty 30 x 30 frame";
    EXPECT_FLOAT_EQ(row()->getRootFrame()->size().h, 30);

    // Another server event changes nothing.
    welfare->setShowGetPower(true);
    // The offer is already on at this point, so a row that refreshed at just any server event
    // would show the button. Only the begin and end events of the period count.
    deliver(EventDefine::GAME_SERVER_EVENT_BROADCAST, Value::record({{"serverEvent", 99}}));
    EXPECT_FALSE(ctl("lingtili")->isVisible());

    period(true);
    ASSERT_TRUE(ctl("lingtili")->isVisible());
    EXPECT_TRUE(ctl("lingqu")->isVisible()) << "the ring goes with the button";
    EXPECT_FLOAT_EQ(ctl("lingtili")->pos().x, 5);
    const ui::Size button = ctl("lingtili")->size();
    // The frame is the button plus 30, and exactly 30 without one: a button 90 wide gives 120.
    EXPECT_FLOAT_EQ(row()->getRootFrame()->size().w, button.w + 30);
    // The claim is not locked after the first tap: the count goes to 1, then 2, and the button
    // stays until a refresh finds the offer gone.
    for (int i = 1; i <= 2; ++i) {
        auto r = tap("ActivityDynamicFrame/lingtili");
        ASSERT_TRUE(r.ok) << r.reason;
        EXPECT_EQ(sentCount(opCodes::C2G_ROLE_GET_POWER), i) << "each tap sends the claim";
    }

    // Claimed: the button goes at the next refresh.
    welfare->setShowGetPower(false);
    // No period event is needed here: a hero update refreshes the row too, and it reads the flag
    // cleared just before.
    deliver(EventDefine::HERO_INFO_UPDATE);
    EXPECT_FALSE(ctl("lingtili")->isVisible());
    period(true);
    period(false);
    EXPECT_FALSE(ctl("lingtili")->isVisible()) << "the period's end takes it away";
}

TEST_F(DynamicButtonsTest, OnlyTheNormalRunModeOffersTheClaim) {
    // period(true) gives both the flag and the event, so the run mode alone is what keeps the
    // button away.
    for (int mode : {GAME_NORMAL + 1, GAME_NORMAL + 2}) {
        GAME_MODE = mode;
        period(true);
        EXPECT_FALSE(ctl("lingtili")->isVisible()) << mode;
    }
    GAME_MODE = GAME_NORMAL;
    // The loop left the offer on. It is turned off so that the button below can come from
    // ingoreClientResult and from nothing else.
    welfare->setShowGetPower(false);
    ingoreClientResult = true;
    deliver(EventDefine::HERO_INFO_UPDATE);
    EXPECT_TRUE(ctl("lingtili")->isVisible()) << "the debug switch offers it without the welfare logic";
}

TEST_F(DynamicButtonsTest, FollowsTheStateAndTheNoticeBanner) {
    period(true);
    setGameStateType(state_type::COMBAT_BASE_STATE);
    EXPECT_FALSE(row()->isVisible());
    // While hidden, the row gives up its refresh event but keeps STATE_ACTIVE. Without that one it
    // would not learn of the return to the live state and would stay hidden.
    EXPECT_EQ(registrationsOf(row()).count(EventDefine::HERO_INFO_UPDATE), 0u);
    EXPECT_EQ(registrationsOf(row()).count(EventDefine::STATE_ACTIVE), 1u) << "kept for the window's life";
    // Changed while the row is hidden and without an event, so the missing button after the return
    // proves a fresh read at the show.
    welfare->setShowGetPower(false);
    setGameStateType(state_type::LIVE_BASE_STATE);
    ASSERT_TRUE(row()->isVisible());
    EXPECT_FALSE(ctl("lingtili")->isVisible()) << "the return refreshes";

    // Reads the frame anew at each call. The banner lifts the offset from 180 to 240, and the 250
    // ms of frames let the move finish.
    auto y = [this] { return row()->getRootFrame()->alignOffset().y; };
    deliver(EventDefine::NOTICE_FRAME_SHOW);
    frames(5, 50);
    EXPECT_FLOAT_EQ(y(), 240);
    deliver(EventDefine::NOTICE_FRAME_HIDE);
    frames(5, 50);
    EXPECT_FLOAT_EQ(y(), 180);

    // Before the hero exists the row hides again at once.
    row()->hideWnd();
    setHero(Value());
    row()->showWnd();
    EXPECT_FALSE(row()->isVisible());
}

// Tabs are numbered from 1, like the rows of the table: tab(3) is the control menu_3 and belongs
// to row 3.
class ServerOpeningTest : public WindowTest {
protected:
    OpenServiceActivityFrame* frame() { return window<OpenServiceActivityFrame>("OpenServiceActivityFrame"); }
    ui::Control* ctl(const std::string& name) { return frame()->mElemList[name]; }
    ui::CheckBox* tab(int k) { return frame()->elem<ui::CheckBox>(OpenServiceActivityFrame::tabName(k)); }
    std::string rich(const char* name) { return frame()->elem<ui::RichDisplayer>(name)->plainText(); }
    // The 250 ms after the show let the window come to rest before anything is pressed.
    void open() {
        frame()->showWnd();
        frames(5, 50);
    }
    float scroll() { return frame()->elem<ui::ScrollArea>("menu_wnd")->scrollPos().x; }
    // A failed ASSERT in here leaves this helper only; the test goes on after it, so the control's
    // name in the message tells which press failed.
    void press(const char* control) {
        ASSERT_TRUE(tap(std::string("OpenServiceActivityFrame/") + control).ok) << control;
        frames(5, 50);
    }
};

TEST_F(ServerOpeningTest, OneTabPerRowAndTheFirstSelected) {
    open();
    ASSERT_TRUE(frame()->isVisible());
    EXPECT_TRUE(frame()->getRootFrame()->isModal());
    EXPECT_EQ(frame()->getRootFrame()->layer(), ui::Layer::Top) << "above the main screen's windows";
    EXPECT_EQ(frame()->rowCount, 3);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(tab(k), nullptr);
        EXPECT_FLOAT_EQ(tab(k)->size().w, 186);
        // A tab is 186 wide with a gap of 4, so the tabs start at 0, 190 and 380.
        EXPECT_FLOAT_EQ(tab(k)->pos().x, (k - 1) * 190.0f);
        EXPECT_EQ(tab(k)->isChecked(), k == 1);
        EXPECT_EQ(tab(k)->title(), GetDataRow("OpenServiceActivityConfig", k).get("labelName").toString());
    }
    // Three tabs and the two gaps between them plus 10: 558 + 8 + 10 = 576.
    EXPECT_FLOAT_EQ(frame()->elem<ui::ScrollArea>("menu_wnd")->contentSize().w, 3 * 186 + 2 * 4 + 10);
    const Value row = GetDataRow("OpenServiceActivityConfig", 1);
    EXPECT_EQ(ctl("activityTitle")->title(), row.get("title").toString());
    EXPECT_EQ(ctl("activityTime")->title(), Localize_cns("ACTIVITY_TIME") + row.get("time").toString());
    // rfind() with position 0 looks at the start only, so a result of 0 means the text begins with
    // the heading.
    EXPECT_EQ(rich("activityContent").rfind(Localize_cns("ACTIVITY_CONTENT"), 0), 0u);
    EXPECT_EQ(ctl("goToBtn")->title(), row.get("goToBtnTitle").toString() + "   ");
    snapshotIfRequested("OpenServiceActivityFrame", frame()->getRootFrame());
}

TEST_F(ServerOpeningTest, TabsAndTheGoButton) {
    open();
    press("menu_wnd/menu_3");
    EXPECT_TRUE(tab(3)->isChecked());
    EXPECT_FALSE(tab(1)->isChecked());
    EXPECT_FALSE(ctl("goToBtn")->isVisible()) << "a row without a button title hides the button";
    // Called directly because the button is hidden. The row still names a window, and the handler
    // opens the welfare window at its investment page.
    frame()->onOpenWindow(Value());
    auto* welfare = window<WelfareGetFrame>("WelfareGetFrame");
    EXPECT_TRUE(welfare->isVisible());
    // curShowMenuIndex counts from 1 and wnd_list from 0; at() throws if the index is out of
    // range.
    EXPECT_EQ(welfare->wnd_list.at(static_cast<size_t>(welfare->curShowMenuIndex) - 1), "InvestmentWindow");
    answerMonthCard();  // the sign-in page's wait
    welfare->hideWnd();

    press("menu_wnd/menu_2");
    ASSERT_TRUE(ctl("goToBtn")->isVisible());
    press("goToBtn");
    auto* pay = window<PayFrame>("PayFrame");
    EXPECT_TRUE(pay->isVisible());
    EXPECT_EQ(pay->curIndex, "checkBox3") << "VipFrame is the VIP page";
    EXPECT_TRUE(frame()->isVisible()) << "the window stays open";
    pay->hideWnd();

    // The seven-day goals stay open only for a role inside its first seven days.
    RoleSystem::getInstance()->setRoleCreateTime(GetServerTime() - 100);
    press("menu_wnd/menu_1");
    press("goToBtn");
    EXPECT_TRUE(wm().isVisible("SevenDayAimFrame")) << "any other name opens that window";
}

TEST_F(ServerOpeningTest, AnIndexBeyondTheRowsShowsNothing) {
    open();
    // There are three rows, so 9 has no data. The window must clear the tab marks, the texts and
    // windowToOpen together; a name left from row 1 would let the handler open a window that no
    // longer fits what is shown.
    frame()->refreshActivity(9);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(tab(k)->isChecked());
    EXPECT_EQ(ctl("activityTitle")->title(), "");
    EXPECT_EQ(rich("activityPrize"), "");
    EXPECT_FALSE(ctl("goToBtn")->isVisible());
    EXPECT_EQ(frame()->windowToOpen, "");
}

TEST_F(ServerOpeningTest, ArrowsScrollTheTabsWithinBounds) {
    open();
    // Pressed while the tabs already stand at 0, so the lower bound is met at once.
    press("up_btn");
    EXPECT_FLOAT_EQ(scroll(), 0) << "never below 0";
    press("next_btn");
    const float right = scroll();
    EXPECT_GT(right, 0);
    EXPECT_LE(right, 570);
    // More presses than three tabs need, so the last ones meet the right-hand bound. The return
    // trip below runs into 0 the same way.
    press("next_btn");
    press("next_btn");
    press("next_btn");
    EXPECT_LE(scroll(), 570);
    press("up_btn");
    press("up_btn");
    press("up_btn");
    EXPECT_FLOAT_EQ(scroll(), 0);
}

TEST_F(ServerOpeningTest, TheReturnSlidesOutAndTheSecondTopUpPushOpensIt) {
    open();
    // Tab 2 is chosen before the close, so finding tab 1 checked after the push shows that a new
    // show does not keep the old choice.
    frame()->refreshActivity(2);
    press("return");
    EXPECT_FALSE(frame()->isVisible());

    MsgSystem& tips = *MsgSystem::getInstance();
    tips.initPushEventMsg();
    PushEventFrame* rules = tips.getPushEventMsg();
    // These frames come from MsgSystem and not from window<>(), so they are given to the fixture
    // by hand.
    track(rules);
    track(tips.getPushMsgFrame());
    track(tips.IconMsgFrame);
    rules->addSecondRechargePush();
    // Runs the callback with the push just added, found by its key, instead of tapping the icon.
    rules->IconMsgCallBack(rules->getOnePushByKey("secondRecharge"));
    ASSERT_TRUE(frame()->isVisible());
    EXPECT_TRUE(tab(1)->isChecked());
    EXPECT_EQ(ctl("activityTitle")->title(), GetDataRow("OpenServiceActivityConfig", 1).get("title").toString());
}

}  // namespace
}  // namespace rpg::test
