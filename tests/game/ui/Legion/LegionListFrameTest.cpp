/*
 * Checks the legion list in its two views, type 2 for joining a legion and type 1 for alliances,
 * along with the small tips card. A test opens the list with a type and the path of the control it
 * grows from, delivers the legions with giveList, and steps frames until the rows have slid in,
 * since they start hidden and appear one by one. Rows are addressed by their place after sorting,
 * not by legion id. Looking up a far row's path makes that row, so the lookup itself changes the
 * window's state.
 */
#include <gtest/gtest.h>
#include "engine/scene/Scene.h"

#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/LegionTipsFrame.h"
#include "game/ui/Legion/MakeLegionFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {
namespace {

// The hero's faction and the card from the server decide which buttons a row offers, so tests set
// them through updateHero and giveCard before the step that depends on them.
class LegionListFrameTest : public LegionTest {
protected:
    LegionListFrame* list() { return window<LegionListFrame>("LegionListFrame"); }
    // The default path is the button in the second menu, which belongs to the join view. Tests of
    // type 1 pass the hub's list button instead.
    void open(int type, const std::string& path = "SecondMenuFrame/legion") {
        list()->loadWnd();
        list()->setAndShowByType(type, path);
    }
    static std::string row(int p) { return "LegionListFrame/listScroll/" + LegionListFrame::rowName(p); }
    // Controls inside a row carry the row number in their own names too, so p goes into both
    // halves of the path.
    static std::string part(const char* name, int p) { return row(p) + "/" + LegionListFrame::rowPart(name, p); }
    // The names of the rows shown, top to bottom.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        // Reading a title looks the row up and so makes it if needed. Do not call this before a
        // check on rowsMade().
        for (int p = 1; p <= list()->rowCount(); ++p) out.push_back(title(part("name", p)));
        return out;
    }
    ui::CheckBox* apply(int p) { return dynamic_cast<ui::CheckBox*>(control(part("apply", p))); }
    std::string panelText() {
        auto* text = dynamic_cast<ui::RichDisplayer*>(control("LegionListFrame/listScroll/noticePanel/noticePanel_text"));
        // A missing panel reads as empty text, so a check against "" could not tell the two apart.
        // plainText() gives the text without its markup.
        return text ? text->plainText() : "";
    }
    std::vector<LegionEntryField> three() {
        // The levels 5, 4 and 3 fall with the id, so after sorting row p holds legion p and the
        // tests can use one number for both.
        return {legion(1, 5, 100, "26-01-01 10:00:00"), legion(2, 4, 100, "26-01-01 10:00:00"),
                legion(3, 3, 100, "26-01-01 10:00:00")};
    }
};

TEST_F(LegionListFrameTest, TheListIsSortedAlliesFirstThenLevelForceAgeAndId) {
    // The expected line is announced before the list arrives, because reading the bad time is what
    // logs it.
    expectErrorLine("cannot read \"20garbage\"");  // the unreadable creation time is named once
    // The player's legion is 9. In the data the alliance stands on both sides: 6 names 9 and 9
    // names 6.
    updateHero(Value::record({{"faction", 9}}));
    open(1, "LegionFrame/news_wnd/legion_list_btn");
    giveList({
        legion(1, 5, 900, "26-01-01 10:00:00"),
        legion(2, 5, 900, "26-01-01 10:00:00"),  // a tie with 1: the larger id first
        legion(3, 5, 900, "25-12-31 23:59:59"),  // older: before both
        legion(4, 5, 901, "26-06-01 00:00:00"),  // stronger: before the older
        legion(5, 6, 10, "26-06-01 00:00:00"),   // a higher level: before the stronger
        legion(6, 1, 1, "26-06-01 00:00:00", {9}),  // an ally of the player's legion: first
        legion(7, 5, 900, "garbage"),            // unreadable: counts as 0, the oldest
        legion(9, 2, 5, "26-01-01 10:00:00", {6}),
    });
    // Legion 6 leads in spite of level 1. Level 6 then puts 5 ahead, force 901 puts 4 next, and
    // the four left at level 5 and force 900 go by age: 7 with time 0, then 3, then the tie of 2
    // and 1. The player's own legion 9 gets no special place and ends last with level 2.
    EXPECT_EQ(names(), (std::vector<std::string>{"Legion 6", "Legion 5", "Legion 4", "Legion 7", "Legion 3",
                                                 "Legion 2", "Legion 1", "Legion 9"}));
}

TEST_F(LegionListFrameTest, TheJoinViewAppliesAndWithdraws) {
    open(2);
    giveList(three());
    // The answer lists the legions the hero has applied to. The box on such a row is checked and
    // its text offers to withdraw.
    giveApplied({2});
    EXPECT_FALSE(apply(1)->isChecked());
    EXPECT_EQ(apply(1)->title(), "申请加入");
    EXPECT_TRUE(apply(2)->isChecked()) << "an application pressed";
    EXPECT_EQ(apply(2)->title(), "取消申请");
    for (const char* hidden : {"union", "unionApply", "unionExit"}) EXPECT_FALSE(shown(part(hidden, 1))) << hidden;
    EXPECT_TRUE(shown("LegionListFrame/create_btn"));

    // Half a second lets the three rows slide in, so that the taps below land on them.
    frames(10, 50);
    press(part("apply", 1));
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_APPAY)["clubId"].toInteger(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_APPAY)["applyReason"].toString(), " ");
    EXPECT_FALSE(apply(1)->isChecked()) << "the look waits for the server";
    // Row 2 is checked, so the same button now sends the withdrawal instead of an application.
    press(part("apply", 2));
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CANCLE_APPLY)["clubId"].toInteger(), 2);
    // The answer is the whole set, not an addition: row 1 becomes checked and row 2, no longer
    // named, is cleared.
    giveApplied({1});
    EXPECT_TRUE(apply(1)->isChecked());
    EXPECT_FALSE(apply(2)->isChecked());

    // In a legion already: a dialog, nothing sent.
    clearSent();
    updateHero(Value::record({{"faction", 9}}));
    press(part("apply", 3));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_APPAY), 0);
    ASSERT_NE(MsgSystem::getInstance()->confirmDialog, nullptr);
    // Even a confirmed dialog sends nothing; it informs the player and is no second way to apply.
    answerDialog(true);
    EXPECT_EQ(sent().size(), 0u);
}

TEST_F(LegionListFrameTest, AllianceButtonsFollowThePostAndTheAllies) {
    struct Case {
        const char* what;
        int32_t post;
        std::vector<int32_t> allies;  // of legion 3, a row of another legion
        bool mark;
        const char* button;  // "unionApply", "unionExit" or nullptr
        bool enabled;
        const char* text;
    };
    const Case cases[] = {
        {"a member sees marks, no button", 7, {kMyLegion}, true, nullptr, false, ""},
        {"the leader leaves an alliance", 1, {kMyLegion}, true, "unionExit", true, "退出联盟"},
        {"the leader asks a legion with two allies", 1, {50, 51}, false, "unionApply", true, "申请结盟"},
        {"three allies are full", 1, {50, 51, 52}, false, "unionApply", false, "联盟已满"},
        {"no alliance list", 1, {}, false, "unionApply", true, "申请结盟"},
    };
    updateHero(Value::record({{"faction", kMyLegion}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LegionInfoBody mine = card();
        // The post reaches this window through the card, unlike the hub's tabs, which follow the
        // member list. The card is therefore given before the list opens.
        mine.post = c.post;
        giveCard(mine);
        open(1, "LegionFrame/news_wnd/legion_list_btn");
        // The checks below take the own legion as row 1 and legion 3 as row 2. The allies of the
        // case go to legion 3, as its mark and buttons are what is tested.
        giveList({legion(kMyLegion, 9, 100, "26-01-01 10:00:00"), legion(3, 1, 100, "26-01-01 10:00:00", c.allies)});
        frames(5, 50);
        EXPECT_FALSE(shown("LegionListFrame/create_btn"));
        EXPECT_FALSE(shown(part("apply", 2)));
        EXPECT_EQ(shown(part("union", 2)), c.mark);
        for (const char* b : {"unionApply", "unionExit"}) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined. For a plain member it makes both buttons expected hidden.
            EXPECT_EQ(shown(part(b, 2)), c.button && std::string(b) == c.button) << b;
            EXPECT_FALSE(shown(part(b, 1))) << "never on the own legion's row";
        }
        if (c.button) {
            // Three allies are the limit: with 50 and 51 the button can be pressed, with 52 added
            // it stays in sight but disabled and says that the alliance is full.
            EXPECT_EQ(control(part(c.button, 2))->isEnabled(), c.enabled);
            EXPECT_EQ(title(part(c.button, 2)), c.text);
        }
        list()->hideWnd();
    }
}

TEST_F(LegionListFrameTest, AllianceButtonsSendAndAnAnnouncementAsksForTheListAgain) {
    updateHero(Value::record({{"faction", kMyLegion}}));
    giveCard(card());
    open(1, "LegionFrame/news_wnd/legion_list_btn");
    // At equal level, force 100 makes legion 3 row 1 and force 90 makes legion 4 row 2. Legion 4
    // names kMyLegion as an ally, so its row offers the exit and the other one the request.
    giveList({legion(3, 1, 100, "26-01-01 10:00:00"), legion(4, 1, 90, "26-01-01 10:00:00", {kMyLegion})});
    frames(10, 50);
    press(part("unionApply", 1));
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_UNION_ADD)["clubId"].toInteger(), 3);
    press(part("unionExit", 2));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_UNION_LEAVE), 1);
    clearSent();
    // An announcement carries no list data here, so the window asks for a fresh list with id 0.
    // Two events make two requests; they are not merged.
    deliverServerEvent(EventDefine::FACTION_UNION_ENTER, Value());
    deliverServerEvent(EventDefine::FACTION_UNION_LEVEL, Value());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_INFO), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_INFO)["id"].toInteger(), 0);
}

TEST_F(LegionListFrameTest, RowsRevealOneByOneAndFewerLegionsHideTheRest) {
    open(2);
    giveList(three());
    // The rows exist and are filled but hidden: visibility is what the reveal timer hands out, one
    // row per tick.
    for (int p = 1; p <= 3; ++p) EXPECT_FALSE(control(row(p))->isVisible()) << p;
    frames(1, 50);
    EXPECT_TRUE(control(row(1))->isVisible());
    EXPECT_LT(control(row(1))->pos().x, 0) << "sliding in from the left";
    EXPECT_FALSE(control(row(2))->isVisible());
    // Three more ticks bring the total to four, enough for row 3. The five after them let the last
    // slide end and the timer remove itself.
    frames(3, 50);
    EXPECT_TRUE(control(row(3))->isVisible());
    frames(5, 50);
    EXPECT_EQ(timersOf(list()), 0) << "the reveal stops after the last row";
    // Row p sits at (p - 1) times the pitch, so row 3 is two pitches down.
    EXPECT_EQ(control(row(3))->pos().y, 2 * LegionListFrame::kRowPitch);
    EXPECT_EQ(title("LegionListFrame/count"), "3/200");

    // A later refresh refills in place, without the reveal.
    giveList({legion(8, 1, 1, "26-01-01 10:00:00")});
    EXPECT_TRUE(control(row(1))->isVisible());
    EXPECT_EQ(title(part("name", 1)), "Legion 8");
    EXPECT_FALSE(control(row(2))->isVisible());
    EXPECT_FALSE(control(row(3))->isVisible());
    EXPECT_EQ(list()->rowsMade(), 3) << "rows are kept for the next longer list";
    EXPECT_EQ(title("LegionListFrame/count"), "1/200");
}

// An unload frees each row's slide once: a list unloaded, loaded with fewer rows and unloaded
// again frees nothing twice, and its rows slide in as the first time.
TEST_F(LegionListFrameTest, EachUnloadFreesTheRowSlidesOnce) {
    std::vector<LegionEntryField> twelve;
    // Twelve rows first and three afterwards: rows 4 to 12 have slides in the first life of the
    // window and none in the later ones.
    for (int id = 1; id <= 12; ++id) twelve.push_back(legion(id, 3, 100, "26-01-01 10:00:00"));
    open(2);
    giveList(twelve);
    frames(20, 50);
    // Round 0 unloads the twelve rows, round 1 the three made after it, so a slide left over from
    // the first unload would be met again in the second.
    for (int round = 0; round < 2; ++round) {
        list()->hideWnd();
        list()->unLoadWnd();
        open(2);
        giveList(three());
        frames(1, 50);
        EXPECT_LT(control(row(1))->pos().x, 0) << "sliding in from the left, round " << round;
        frames(10, 50);
    }
}

TEST_F(LegionListFrameTest, ARowUnfoldsItsNoticeAndFoldsAgain) {
    open(2);
    giveList(three());
    frames(10, 50);
    clearSent();
    press(row(2));
    EXPECT_EQ(GameSound::get().played.back(), "effect_btnClick");
    EXPECT_EQ(list()->openRow(), 2);
    EXPECT_TRUE(shown("LegionListFrame/listScroll/noticePanel"));
    // The notice that came with the list is shown at once, while the request for the current one
    // is still on its way.
    EXPECT_EQ(panelText(), "Notice of 2");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_GET_NOTICE)["clubId"].toInteger(), 2);
    // The panel opens between rows 2 and 3, so row 3 moves down by the panel's height. The panel
    // itself starts where row 3 used to be, within 10 units.
    EXPECT_EQ(control(row(3))->pos().y, 2 * LegionListFrame::kRowPitch + LegionListFrame::kPanelH);
    EXPECT_NEAR(control("LegionListFrame/listScroll/noticePanel")->pos().y, 2 * LegionListFrame::kRowPitch, 10)
        << "under its row";

    // Another legion's answer changes nothing; the awaited one's replaces the text.
    deliverAnswer<G2C_FACTION_LEGION_NOTICE>(opCodes::G2C_FACTION_LEGION_NOTICE, [](G2C_FACTION_LEGION_NOTICE& m) {
        m.legionID = 3, m.notice = "not this one";
    });
    EXPECT_EQ(panelText(), "Notice of 2");
    deliverAnswer<G2C_FACTION_LEGION_NOTICE>(opCodes::G2C_FACTION_LEGION_NOTICE, [](G2C_FACTION_LEGION_NOTICE& m) {
        m.legionID = 2, m.notice = "Raid <b>now</b> #br";
    });
    // A find result of 0 means that the text begins with the typed tags. What follows them is left
    // unchecked.
    EXPECT_EQ(panelText().find("Raid <b>now</b>"), 0u) << "markup shows as typed";

    press(row(2));
    // Row numbers start at 1, so 0 stands for no open row.
    EXPECT_EQ(list()->openRow(), 0);
    EXPECT_FALSE(control("LegionListFrame/listScroll/noticePanel")->isVisible());
    EXPECT_EQ(control(row(3))->pos().y, 2 * LegionListFrame::kRowPitch);

    // Left open at a close, folded at the next opening; the first tap unfolds it.
    press(row(1));
    list()->hideWnd();
    open(2);
    giveList(three());
    EXPECT_EQ(list()->openRow(), 0);
    EXPECT_FALSE(control("LegionListFrame/listScroll/noticePanel")->isVisible());
    frames(10, 50);
    press(row(1));
    EXPECT_EQ(list()->openRow(), 1);
}

TEST_F(LegionListFrameTest, AnEmptyListShowsTheMascot) {
    open(2);
    giveList({});
    UIEmptyMascot* mascot = list()->mascot();
    EXPECT_TRUE(mascot->pane()->isVisible());
    EXPECT_EQ(title("LegionListFrame/count"), "0/200");
    // The mascot speaks with a delay, so 1.25 s pass before its text and speech bubble are
    // checked.
    frames(25, 50);
    EXPECT_EQ(mascot->textKey(), "LEGIONHINT20");
    EXPECT_TRUE(shown("LegionListFrame/heroPane/talk_bg"));
    snapshotIfRequested("LegionListFrame_empty");
    // A list with entries hides the mascot in the open window, without a new show.
    giveList(three());
    EXPECT_FALSE(mascot->pane()->isVisible());
    frames(10, 50);
    snapshotIfRequested("LegionListFrame_rows");
}

// The mascot's figure lives while the window shows: a hide releases it.
TEST_F(LegionListFrameTest, AHideReleasesTheMascotsFigure) {
    const size_t before = scene::Scene::get().actorCount();
    open(2);
    giveList({});
    frames(25, 50);
    // Without this check the last comparison would also pass if no figure had been made. The empty
    // list is what brings it in.
    ASSERT_GT(scene::Scene::get().actorCount(), before);
    list()->hideWnd();
    frames(1, 20);  // the storage of what was deleted goes at the frame's end
    EXPECT_EQ(scene::Scene::get().actorCount(), before);
}

TEST_F(LegionListFrameTest, AWindowShownWithoutATypeIsTheJoinViewAndShrinksIntoTheLegionButton) {
    list()->loadWnd();
    // showWnd() is called directly, so no type and no origin are set. Type 0 must then behave as
    // the join view, with its texts and buttons.
    list()->showWnd();
    giveList(three());
    EXPECT_EQ(list()->windowType(), 0);
    EXPECT_TRUE(shown("LegionListFrame/create_btn"));
    EXPECT_TRUE(apply(1)->isVisible());
    EXPECT_EQ(title("LegionListFrame/return/return_title"), "返回");
    EXPECT_EQ(title("LegionListFrame/title"), "军团");
    press("LegionListFrame/return");
    ASSERT_NE(list()->explodeOf(2), nullptr);
    // With type 0 the close uses the effect of view 2, and its origin falls back to the legion
    // button of the second menu.
    EXPECT_EQ(list()->explodeOf(2)->origin(), control("SecondMenuFrame/legion"));
    frames(6, 50);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(list()->windowType(), 0);
}

TEST_F(LegionListFrameTest, EachViewKeepsItsFirstOrigin) {
    open(2);
    list()->hideWnd();
    open(1, "LegionFrame/news_wnd/legion_list_btn");
    list()->hideWnd();
    // The effect of a view is made at its first opening and kept, so this other path is ignored.
    // View 1 has an effect of its own, which is why opening it in between changes nothing for view
    // 2.
    open(2, "Elsewhere/button");
    EXPECT_EQ(list()->explodeOf(2)->origin(), control("SecondMenuFrame/legion"));
    EXPECT_NE(list()->explodeOf(1), list()->explodeOf(2));
}

TEST_F(LegionListFrameTest, JoiningALegionClosesTheListAndTheCreateButtonChecksFirst) {
    open(2);
    giveList(three());
    press("LegionListFrame/create_btn");
    EXPECT_TRUE(window("MakeLegionFrame")->isVisible());
    window("MakeLegionFrame")->hideWnd();
    // The hero's new faction alone does not close the list, so the create button can still be
    // pressed. It now answers with a message instead of opening the other window.
    updateHero(Value::record({{"faction", 9}}));
    press("LegionListFrame/create_btn");
    EXPECT_FALSE(window("MakeLegionFrame")->isVisible());
    EXPECT_EQ(tagTexts().front(), "你已经有军团了");
    giveMeInfo(0);
    EXPECT_TRUE(list()->isVisible());
    // An id other than 0 closes the list, the reverse of the hub, which closes on 0. The close
    // takes some frames.
    giveMeInfo(9);
    frames(6, 50);
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(LegionListFrameTest, ALongListMakesTheRowsNearTheViewAndAFarRowWhenNamed) {
    open(2);
    std::vector<LegionEntryField> many;
    // Force falls from 999 to 700 as the id rises, so row p again holds legion p.
    for (int id = 1; id <= 300; ++id) many.push_back(legion(id, 1, 1000 - id, "26-01-01 10:00:00"));
    giveList(many);
    frames(30, 50);
    // Read this before far rows are named below, since those lookups add to the count.
    EXPECT_LT(list()->rowsMade(), 40) << "a screenful and its neighbours";

    // A far row is made when its path is looked up, in its place and filled; the reveal has not
    // reached it yet.
    EXPECT_EQ(title(part("name", 250)), "Legion 250");
    EXPECT_EQ(control(row(250))->pos().y, 249 * LegionListFrame::kRowPitch);
    // At one row per tick, 30 frames reach about row 30, so row 250 is made and filled but still
    // hidden.
    EXPECT_FALSE(control(row(250))->isVisible());

    // An open notice pushes the rows after it down, made ones and those made later alike; a
    // refresh shows every row and keeps the notice open.
    press(row(2));
    giveList(many);
    EXPECT_EQ(control(row(3))->pos().y, 2 * LegionListFrame::kRowPitch + LegionListFrame::kPanelH);
    // This row is first looked up after the notice opened, so its place has to include the panel
    // at the time it is made: 259 pitches plus the panel's height.
    EXPECT_EQ(control(row(260))->pos().y, 259 * LegionListFrame::kRowPitch + LegionListFrame::kPanelH);
    EXPECT_TRUE(control(row(250))->isVisible());
    auto* scroll = dynamic_cast<ui::ScrollArea*>(control("LegionListFrame/listScroll"));
    // The row has to be in view for the tap to hit it. Its position already includes the open
    // panel.
    scroll->scrollTo(0, control(row(260))->pos().y);
    press(part("apply", 260));
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_APPAY)["clubId"].toInteger(), 260);
    // A tap on a row's button must not count as a tap on the row, or the open notice would move to
    // row 260.
    EXPECT_EQ(list()->openRow(), 2);
}

TEST_F(LegionListFrameTest, TheTipsCardShowsOneLegionAndLeavesMissingLinesEmpty) {
    auto* tips = window<LegionTipsFrame>("LegionTipsFrame");
    tips->showLegionTips(Value("junTuanTB_05"), Value("Iron Wolves"), Value(6), Value(123456));
    EXPECT_TRUE(tips->isVisible());
    EXPECT_TRUE(tips->getRootFrame()->isVisible());
    EXPECT_EQ(control("LegionTipsFrame/icon")->image(), "junTuanTB_05");
    EXPECT_EQ(title("LegionTipsFrame/name"), "Iron Wolves");
    EXPECT_EQ(title("LegionTipsFrame/level"), "等级：6");
    EXPECT_EQ(title("LegionTipsFrame/power_title"), "战力：");
    EXPECT_EQ(title("LegionTipsFrame/power"), "123456");
    // Empty values clear the icon, the name and the power. The level keeps its label, because
    // label and number share one control there, while the power's label is a control of its own.
    tips->refreshFrame(Value(), Value(), Value(), Value());
    EXPECT_EQ(control("LegionTipsFrame/icon")->image(), "");
    EXPECT_EQ(title("LegionTipsFrame/name"), "");
    EXPECT_EQ(title("LegionTipsFrame/level"), "等级：");
    EXPECT_EQ(title("LegionTipsFrame/power"), "");
    tips->hideWnd();
    // The root frame may be gone after the hide, so null counts as hidden as well.
    EXPECT_FALSE(tips->getRootFrame() && tips->getRootFrame()->isVisible());
}

}  // namespace
}  // namespace rpg::test
