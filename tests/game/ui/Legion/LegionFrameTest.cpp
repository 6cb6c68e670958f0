/*
 * Drives the legion hub and its info page by taps, faked server answers and stepped frames, and
 * checks what the player sees and which requests go out. Most tests start with openHub, which
 * shows the hub and then delivers the membership and the card; the info page draws nothing until
 * that card arrives. The window is looked up by name at each use, and the loops over posts reuse
 * one hub, hiding it between cases, so page state lives on until an unload. Sent requests pile up
 * too, so clearSent runs first where earlier traffic would blur a count.
 */
#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Legion/BuffExplainFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/LegionNewsWindow.h"
#include "game/ui/Legion/LegionPage.h"
#include "support/Snapshot.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {
namespace {

// The casts in these helpers give null when a path leads to a control of another type, and the
// tests use most results unchecked, so a renamed control shows up as a crash rather than a failed
// check.
class LegionFrameTest : public LegionTest {
protected:
    LegionFrame* hub() { return window<LegionFrame>("LegionFrame"); }
    // Null while page 1 is not made, as after unLoadWnd. Fetch it again after a reload instead of
    // keeping the pointer.
    LegionNewsWindow* info() { return dynamic_cast<LegionNewsWindow*>(hub()->page(1)); }
    // The hub shown to a member of that post, its card arrived.
    void openHub(int32_t post = 1, LegionInfoBody c = card()) {
        // The loops call this again on a hub that was hidden but not unloaded, so loadWnd must
        // also cope with a window that is already loaded. The card comes last because it is what
        // makes the info page draw.
        hub()->loadWnd();
        hub()->showWnd();
        giveMembership(post);
        giveCard(c);
    }
    ui::Edit* box(const char* name) { return dynamic_cast<ui::Edit*>(control(std::string("LegionFrame/news_wnd/") + name)); }
    // Tab names count from 1, while ui::Tab::selected() counts from 0: tab(5) is the selected one
    // when selected() returns 4.
    ui::CheckBox* tab(int n) { return dynamic_cast<ui::CheckBox*>(control("LegionFrame/Scroll/tab/menu" + std::to_string(n))); }
    // A tap into a box, then the focus taken away: the box takes the focus and loses it again.
    void focusAndLeave(const char* name) {
        press(std::string("LegionFrame/news_wnd/") + name);
        // An ASSERT in a helper leaves the helper alone, not the test. If the box refuses the
        // focus, the caller runs on and its later counts of sent texts fail as well.
        ASSERT_TRUE(box(name)->hasFocus());
        ui::UiSystem::get().setFocus(nullptr);
    }
};

TEST_F(LegionFrameTest, EveryShowLandsOnTheInfoPageAndAsksAgain) {
    openHub();
    // The hub is moved to page 5 first so that the second show has something to reset: the page,
    // the selected tab, the fonts and the scroll position.
    hub()->onShortOpen(5);
    EXPECT_EQ(hub()->getCurShowMenu(), 5);
    EXPECT_FALSE(info()->container()->isVisible()) << "the page left is hidden";
    press("LegionFrame/return");
    // The return button closes over some frames, so 6 frames of 50 ms, 300 ms in all, pass before
    // the hub must be hidden.
    frames(6, 50);
    ASSERT_FALSE(hub()->isVisible());
    EXPECT_EQ(hub()->getCurShowMenu(), std::nullopt);
    // openHub has already sent these requests once. Without the clear, the counts of 1 below would
    // take in the first show.
    clearSent();

    hub()->showWnd();
    EXPECT_EQ(hub()->getCurShowMenu(), 1);
    EXPECT_EQ(dynamic_cast<ui::Tab*>(control("LegionFrame/Scroll/tab"))->selected(), 0);
    EXPECT_EQ(dynamic_cast<ui::ScrollArea*>(control("LegionFrame/Scroll"))->scrollPos().x, 0);
    // The font marks the current tab: saddlebrown for the one in use, ublack for the others.
    // Checking both tabs proves that the old mark was taken off as well as the new one set.
    EXPECT_EQ(tab(1)->font(), "ht_20_cc_stroke_saddlebrown_Y10");
    EXPECT_EQ(tab(5)->font(), "ht_20_cc_stroke_ublack_Y10");
    EXPECT_FALSE(hub()->page(5)->container()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_MEMBER_REFRESH), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONMAP_QUERY), 1);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_INFO_REFRESH), 1);
    // The member refresh waits for its answer; the map query does not.
    EXPECT_TRUE(GameNetDispatcher::getInstance()->isWaiting());
    EXPECT_FALSE(shown("LegionFrame/up_btn"));
    EXPECT_FALSE(shown("LegionFrame/next_btn"));
    EXPECT_FALSE(tab(4)->isVisible());
}

TEST_F(LegionFrameTest, OnlyOfficersReachTheApplicationsTab) {
    struct Case {
        int32_t post;  // 0: the hero is not in the member list
        bool enabled;
    };
    // Posts 1 to 3 may open the tab. Post 7 and a hero missing from the list may not, so a failed
    // lookup must count as no right rather than as a low number that passes.
    const Case cases[] = {{1, true}, {2, true}, {3, true}, {7, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.post);
        openHub(c.post);
        if (c.post == 0)
            deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST, [](G2C_FACTION_MEMBER_LIST& m) {
                // This list holds another member alone, and it replaces the one openHub gave, so
                // the lookup of the hero finds nothing.
                m.members = {{20002, "Brann", 40, 301, 2, 1, 9, 3, 0, 0}};
            });
        EXPECT_EQ(tab(3)->isEnabled(), c.enabled);
        // The tap is expected to fail on a disabled tab, and the hub then stays on page 1, where
        // the show put it.
        tap("LegionFrame/Scroll/tab/menu3");
        EXPECT_EQ(hub()->getCurShowMenu(), c.enabled ? 3 : 1);
        hub()->hideWnd();
    }
    // A member update decides again.
    openHub(7);
    // At post 7 the tab is shut. This update of the hero's own entry must open it without a new
    // list or a new show.
    deliverAnswer<G2C_FACTION_MEMBER_UPDATE>(opCodes::G2C_FACTION_MEMBER_UPDATE, [](G2C_FACTION_MEMBER_UPDATE& m) {
        m.member = {kHero, "Hero", 30, 301, 0, 3, 0, 0, 1, 0};
    });
    EXPECT_TRUE(tab(3)->isEnabled());
}

TEST_F(LegionFrameTest, TheApplicationsDotGoesWithATapNotWithTheShortCut) {
    openHub(1);
    GuideSystem* guide = GuideSystem::getInstance();
    guide->showBtnList("juntuanshenqing");
    // The shortcut goes to page 3 and marks its tab just as a tap does, but leaves the dot.
    // Clearing the dot therefore belongs to the tap handler, not to the page change.
    hub()->shortCut();
    EXPECT_EQ(hub()->getCurShowMenu(), 3);
    EXPECT_EQ(tab(3)->font(), "ht_20_cc_stroke_saddlebrown_Y10");
    EXPECT_TRUE(guide->hasBtnTips("juntuanshenqing"));
    giveApplicants({});  // the page's waited list
    press("LegionFrame/Scroll/tab/menu1");
    giveCard(card());
    press("LegionFrame/Scroll/tab/menu3");
    giveApplicants({});
    EXPECT_FALSE(guide->hasBtnTips("juntuanshenqing"));
    // Every tap clears it, the page made or not.
    guide->showBtnList("juntuanshenqing");
    // Page 3 is already the current one here, so the dot must go even when the tap changes no
    // page.
    press("LegionFrame/Scroll/tab/menu3");
    EXPECT_FALSE(guide->hasBtnTips("juntuanshenqing"));
}

TEST_F(LegionFrameTest, ShortOpenOnAHubNeverShownShowsThatPageAlone) {
    // The membership is in place before the load and no card is given, so page 1 has nothing drawn
    // when the hub jumps to page 5.
    giveMembership(1);
    hub()->loadWnd();
    hub()->showWnd();
    hub()->onShortOpen(5);
    ASSERT_NE(hub()->page(5), nullptr);
    EXPECT_EQ(hub()->getCurShowMenu(), 5);
    EXPECT_TRUE(shown("LegionFrame/Item_wnd"));
    EXPECT_FALSE(control("LegionFrame/news_wnd")->isVisible());
    EXPECT_EQ(dynamic_cast<ui::Tab*>(control("LegionFrame/Scroll/tab"))->selected(), 4);
    EXPECT_EQ(tab(5)->font(), "ht_20_cc_stroke_saddlebrown_Y10");
    // No page 4, nor any other number.
    for (int n : {4, 0, 6}) {
        // A number without a page is ignored: the current page stays 5, and asking for page 4
        // afterwards gives null instead of making one.
        hub()->onShortOpen(n);
        EXPECT_EQ(hub()->getCurShowMenu(), 5);
    }
    EXPECT_EQ(hub()->page(4), nullptr);
}

TEST_F(LegionFrameTest, TheKeyboardLiftsOnlyAShownHub) {
    hub()->loadWnd();
    // The frame is taken before openHub loads the hub a second time, so the checks below rely on
    // that load keeping the same root frame.
    ui::Control* frame = hub()->getRootFrame();
    deliver(EventDefine::SYSTEM_IME_SHOW);
    EXPECT_EQ(frame->alignOffset().y, 0) << "a hidden hub does not move";
    openHub();
    TestImeShow();
    // The lift is a third of the frame's own height, upwards: a frame 600 high moves to -200.
    EXPECT_EQ(frame->alignOffset().y, -frame->size().h / 3);
    TestImeHide();
    EXPECT_EQ(frame->alignOffset().y, 0);
}

// ---- the info page

TEST_F(LegionFrameTest, TheCardShowsTheLegionOnceItsAnswerComes) {
    // The steps of openHub are written out here so that the state between the show and the card
    // can be checked.
    giveMembership(1);
    hub()->loadWnd();
    hub()->showWnd();
    EXPECT_FALSE(control("LegionFrame/news_wnd")->isVisible()) << "nothing before the answer";
    // A hero update can arrive before the card. It reaches the page's buff button, but must not
    // make the page visible on its own.
    updateHero(Value::record({{"VIPBuff", Value::record({{"factionLeaderBuff", 3}, {"bless", 0}})}}));
    EXPECT_FALSE(control("LegionFrame/news_wnd")->isVisible()) << "no card yet, nothing drawn";
    giveCard(card());
    EXPECT_TRUE(shown("LegionFrame/news_wnd"));
    EXPECT_EQ(control("LegionFrame/news_wnd/icon")->image(), "junTuanTB_03");
    EXPECT_EQ(title("LegionFrame/news_wnd/name"), "Iron Wolves");
    EXPECT_EQ(title("LegionFrame/news_wnd/leader"), "  军团长:Brann");
    EXPECT_EQ(title("LegionFrame/news_wnd/renqi"), "  人气:42");
    EXPECT_EQ(title("LegionFrame/news_wnd/menber"), "  人数:12/30");
    EXPECT_EQ(title("LegionFrame/news_wnd/level"), "Lv 3");
    EXPECT_EQ(title("LegionFrame/news_wnd/exp_label"), "90/180");
    EXPECT_EQ(box("notice_edit")->text(), "Raid at nine");
    EXPECT_EQ(box("intro_edit")->text(), "We hunt wolves");
    EXPECT_TRUE(shown("LegionFrame/news_wnd/buff_btn"));
    // 3 s of frames let the bar finish its first fill, so the snapshot shows it at rest.
    frames(100, 30);
    snapshotIfRequested("LegionFrame_info");
    auto* popup = window<BuffExplainFrame>("BuffExplainFrame");
    // Type 3 is planted so that the 1 read below can come from the button alone and not from an
    // earlier value.
    popup->SetBuffType(3);
    press("LegionFrame/news_wnd/buff_btn");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->buffType(), 1) << "the legion leader's buff";
    popup->hideWnd();

    // The button follows factionLeaderBuff: shown at 3, hidden at 0. Setting bless to 1 at the
    // same time shows that the other buff does not keep it.
    updateHero(Value::record({{"VIPBuff", Value::record({{"factionLeaderBuff", 0}, {"bless", 1}})}}));
    EXPECT_FALSE(shown("LegionFrame/news_wnd/buff_btn"));
    press("LegionFrame/news_wnd/rule_btn");
    EXPECT_TRUE(window("BossExplainFrame")->isVisible());
}

TEST_F(LegionFrameTest, TheLeaderAndTheSubLeaderEditTheTexts) {
    struct Case {
        int32_t post;
        bool edits;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{7, false}, Case{0, false}}) {
        SCOPED_TRACE(c.post);
        openHub(c.post == 0 ? 7 : c.post);
        if (c.post == 0) {
            // An empty list takes the hero's post away after the hub was opened at 7. The card is
            // given again so that the page is drawn with no post known.
            deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST,
                                                   [](G2C_FACTION_MEMBER_LIST& m) { m.members = {}; });
            giveCard(card());
        }
        clearSent();
        for (const char* name : {"notice_edit", "intro_edit"}) {
            EXPECT_EQ(box(name)->takesFocus(), c.edits) << name;
            if (c.edits) focusAndLeave(name);
            EXPECT_EQ(tap(std::string("LegionFrame/news_wnd/") + name).ok, c.edits);
            // This runs for those who may not edit too: with no box focused, taking the focus away
            // must send nothing.
            ui::UiSystem::get().setFocus(nullptr);
        }
        // An editor's box loses the focus twice, once in focusAndLeave and once after the tap, so
        // each of the two texts is sent twice.
        EXPECT_EQ(sentCount(opCodes::C2G_FACTION_NOTICE), c.edits ? 2 : 0);
        EXPECT_EQ(sentCount(opCodes::C2G_FACTION_INTRODUCTION), c.edits ? 2 : 0);
        hub()->hideWnd();
    }
}

TEST_F(LegionFrameTest, ALostFocusSendsTheWholeTextTypedOrNot) {
    openHub(1);
    // Nothing is typed here, yet the text is sent: losing the focus is the trigger, not a change.
    focusAndLeave("notice_edit");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_NOTICE)["notice"].toString(), "Raid at nine");
    press("LegionFrame/news_wnd/intro_edit");
    // Typing adds at the end, so the request carries the old text and the new part together. The
    // introduction travels under the key strTarget, the notice under notice.
    box("intro_edit")->typeText(" and bears");
    ui::UiSystem::get().setFocus(nullptr);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_INTRODUCTION)["strTarget"].toString(), "We hunt wolves and bears");
    // A refresh while the leader types puts the legion's text back.
    press("LegionFrame/news_wnd/notice_edit");
    box("notice_edit")->typeText("!!!");
    giveCard(card());
    EXPECT_EQ(box("notice_edit")->text(), "Raid at nine");
    // A box takes 200 characters at most.
    box("notice_edit")->typeText(std::string(300, 'x'));
    // "Raid at nine" already takes 12 characters, so 188 of the 300 typed ones fit and the rest
    // are dropped.
    EXPECT_EQ(box("notice_edit")->text().size(), 200u);
}

TEST_F(LegionFrameTest, TheFirstFillRunsFromEmptyAndLaterOnesDrawAtOnce) {
    openHub(1, card(3, 90, 180));
    LegionNewsWindow* page = info();
    EXPECT_TRUE(page->filling());
    EXPECT_DOUBLE_EQ(page->barFraction(), 0) << "the first tick draws the empty bar";
    // The goal is 90/180, or 0.5. After 45 frames of 30 ms, 1.35 s, the bar is about halfway
    // there, near 0.25; after another 1.35 s it has arrived and its timer is gone.
    frames(45, 30);
    EXPECT_GT(page->barFraction(), 0.2);
    EXPECT_LT(page->barFraction(), 0.3);
    frames(45, 30);
    EXPECT_FALSE(page->filling());
    EXPECT_DOUBLE_EQ(page->barFraction(), 0.5);
    EXPECT_EQ(timersOf(page), 0);

    // A later refresh, a page change and the hub shown again draw at once.
    giveCard(card(3, 120, 180));
    EXPECT_FALSE(page->filling());
    EXPECT_NEAR(page->barFraction(), 120.0 / 180, 1e-9);
    press("LegionFrame/Scroll/tab/menu2");
    giveMembership(1);  // the members page's waited list
    press("LegionFrame/Scroll/tab/menu1");
    // The fill belongs to the page object, which has already run it once. Coming back from page 2
    // therefore jumps straight to 60/180, a third.
    giveCard(card(3, 60, 180));
    EXPECT_NEAR(page->barFraction(), 60.0 / 180, 1e-9);
    EXPECT_FALSE(page->filling());
}

TEST_F(LegionFrameTest, TheBarAtTheTopLevelAndWithoutAGoal) {
    struct Case {
        int32_t level, degree, maxDegree;
        const char* label;
        double fraction;
    };
    const Case cases[] = {
        {10, 500, 1000, "max", 0.5},  // the top level reads "max" and draws at once
        {12, 1000, 1000, "max", 1.0},
        {3, 50, 0, "50/0", 0.0},  // a level that needs nothing draws an empty bar
    };
    // From level 10 up the label no longer shows the numbers, but the bar still does: 500 of 1000
    // gives 0.5. A goal of 0 must not be divided by, so 50/0 gives an empty bar.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        openHub(1, card(c.level, c.degree, c.maxDegree));
        frames(100, 30);
        EXPECT_EQ(title("LegionFrame/news_wnd/exp_label"), c.label);
        EXPECT_DOUBLE_EQ(info()->barFraction(), c.fraction);
        EXPECT_FALSE(info()->filling());
        hub()->hideWnd();
    }
}

TEST_F(LegionFrameTest, OnlyTheOwnLegionsNoticeAnswerReplacesTheIntroduction) {
    openHub(1);
    // This answer fills the introduction box, while G2C_FACTION_NOTICE below fills the notice box.
    // The legion list uses the same answer for the notices of other legions, so the page has to
    // compare the id before taking the text.
    deliverAnswer<G2C_FACTION_LEGION_NOTICE>(opCodes::G2C_FACTION_LEGION_NOTICE, [](G2C_FACTION_LEGION_NOTICE& m) {
        m.legionID = kMyLegion + 1, m.notice = "someone else's";
    });
    EXPECT_EQ(box("intro_edit")->text(), "We hunt wolves");
    deliverAnswer<G2C_FACTION_LEGION_NOTICE>(opCodes::G2C_FACTION_LEGION_NOTICE, [](G2C_FACTION_LEGION_NOTICE& m) {
        m.legionID = kMyLegion, m.notice = "ours";
    });
    EXPECT_EQ(box("intro_edit")->text(), "ours");
    deliverAnswer<G2C_FACTION_NOTICE>(opCodes::G2C_FACTION_NOTICE, [](G2C_FACTION_NOTICE& m) { m.notice = "new"; });
    EXPECT_EQ(box("notice_edit")->text(), "new");
}

TEST_F(LegionFrameTest, SignInAndTheOtherButtons) {
    openHub(7);
    GuideSystem::getInstance()->showBtnList("juntuanbaodao");
    press("LegionFrame/news_wnd/sign_btn");
    press("LegionFrame/news_wnd/sign_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_ATTENDANCE), 2) << "the button stays; the server decides";
    EXPECT_EQ(GameSound::get().played.back(), "effect_baodao");
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("juntuanbaodao"));

    press("LegionFrame/news_wnd/legion_list_btn");
    auto* list = window<LegionListFrame>("LegionListFrame");
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowType(), 1);
    ASSERT_NE(list->explodeOf(1), nullptr);
    // The list opens as type 1 and remembers the pressed button as the origin of its opening and
    // closing effect.
    EXPECT_EQ(list->explodeOf(1)->origin(), control("LegionFrame/news_wnd/legion_list_btn"));
    giveList({});
    list->hideWnd();

    press("LegionFrame/news_wnd/Activity_btn");
    EXPECT_TRUE(window("LegionActivityFrame")->isVisible());
}

TEST_F(LegionFrameTest, LeavingAsksFirst) {
    openHub(7);
    press("LegionFrame/news_wnd/leave_btn");
    answerDialog(false);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_LEAVE), 0);
    EXPECT_TRUE(hub()->isVisible());
    press("LegionFrame/news_wnd/leave_btn");
    // No frames pass between this answer and the checks, unlike with the return button: the
    // request goes out and the hub hides in the same step.
    answerDialog(true);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_LEAVE), 1);
    EXPECT_FALSE(hub()->isVisible()) << "closed at once, before the answer";
}

TEST_F(LegionFrameTest, LosingTheLegionClosesTheHubOnlyFromTheInfoPage) {
    openHub(1);
    press("LegionFrame/Scroll/tab/menu2");
    // Legion id 0 means no legion. On page 2 the hub stays open, and going back to page 1 does not
    // close it either: the decision falls when the answer arrives, not when the page changes.
    giveMeInfo(0);
    EXPECT_TRUE(hub()->isVisible());
    press("LegionFrame/Scroll/tab/menu1");
    giveMeInfo(kMyLegion);
    EXPECT_TRUE(hub()->isVisible()) << "still a member";
    giveMeInfo(0);
    EXPECT_FALSE(hub()->isVisible());
}

TEST_F(LegionFrameTest, TheRingsTurnWhileShownAndStopAfterTheTurnUnderWay) {
    openHub(1);
    ui::Control* outer = control("LegionFrame/news_wnd/Circle_frame");
    frames(60, 200);  // past the first 10 s turn
    EXPECT_TRUE(outer->controllerCount > 0) << "another turn started";
    hub()->hideWnd();
    // The hide comes 12 s in, during the second turn, which ends at about 20 s. Another 12 s
    // passes that point, so the turn has run out and no new one was started.
    frames(60, 200);
    EXPECT_FALSE(outer->controllerCount > 0);
}

TEST_F(LegionFrameTest, AnUnloadDropsThePagesAndTheNextLoadMakesThemAgain) {
    openHub(1);
    // Page 2 is made so that the unload has more than the info page to drop. After the reload it
    // stays null until someone opens it, while the show makes page 1 at once.
    hub()->onShortOpen(2);
    hub()->hideWnd();
    hub()->unLoadWnd();
    EXPECT_EQ(hub()->page(1), nullptr);
    EXPECT_EQ(hub()->page(2), nullptr);
    EXPECT_EQ(hub()->frameAction, nullptr);
    hub()->loadWnd();
    hub()->showWnd();
    giveCard(card());
    ASSERT_NE(info(), nullptr);
    EXPECT_EQ(hub()->page(2), nullptr);
    EXPECT_TRUE(info()->filling()) << "a new page fills from empty again";
}

}  // namespace
}  // namespace rpg::test
