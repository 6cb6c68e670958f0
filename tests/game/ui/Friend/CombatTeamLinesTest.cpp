/*
 * Checks the two battle lines on the combat-team page, with their pet cells, force sums, place
 * marks and captions, and then two popup windows that belong to the page. Lines are written
 * straight into CampaignSystem and pets into PetSystem, and the page is read back through cell
 * names and control titles. Columns 1 and 2 show the queue BattleQueueHelp1, columns 3 and 4
 * BattleQueueHelp2. A save reaches the cells only while the tab attackAndDefend is current, so a
 * test either sets its lines before openLines or checks the redraw afterwards.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Friend/CombatTeamFixture.h"
#include "game/ui/Friend/ZhanDuiFrames.h"
#include "game/ui/Pet/AbilityInfoFrame.h"

namespace rpg::test {
namespace {

class CombatTeamLinesTest : public CombatTeamFixture {
protected:
    // Replaces the whole six-slot line, so a pet missing from the new array leaves its cell. The
    // parameters come in the opposite order to updateCampaignArray, which takes the slots first.
    static void setLine(int type, PetArray slots) { CampaignSystem::getInstance()->updateCampaignArray(slots, type); }
    // Opens with a team id other than 0, because the line tab is offered only to a hero who is in
    // a team.
    void openLines() {
        open(7);
        tapTab("attackAndDefend");
    }
    bool marked(int column, int row) { return shown(SocialZhanDuiWindow::cellName(column, row) + "_sign"); }
    // Counts the place marks of one line, from 0 to 6: a line is two neighbouring columns of three
    // rows, so 1 asks for the attack line and 3 for the defence line.
    int marks(int firstColumn) {
        int n = 0;
        for (int c = firstColumn; c < firstColumn + 2; ++c)
            for (int r = 1; r <= 3; ++r) n += marked(c, r);
        return n;
    }
};

TEST_F(CombatTeamLinesTest, CellsShowTheirSlotsAndTheSumsAddTheLinesForces) {
    // Slots 1 to 3 stand in the two middle columns and slots 4 to 6 in the outer ones, so the
    // lines mirror each other. Column 4, row 2 is therefore 3 + 2 = slot 5, while column 2, row 1
    // is slot 1.
    EXPECT_EQ(SocialZhanDuiWindow::slotOf(1, 1), 4);
    EXPECT_EQ(SocialZhanDuiWindow::slotOf(2, 1), 1);
    EXPECT_EQ(SocialZhanDuiWindow::slotOf(3, 3), 3);
    EXPECT_EQ(SocialZhanDuiWindow::slotOf(4, 2), 5);
    givePet(1, 301, 1200);
    givePet(2, 12, 800);
    givePet(3, 18010, 500);
    // The array index is the slot less one: 12 at index 3 is slot 4, which is the cell at column
    // 1, row 1.
    setLine(BattleQueueType::BattleQueueHelp1, {301, 0, 0, 12, 0, 0});
    // Pet 18006 is never given to the hero. Its cell still shows it, but the sum counts 18010
    // alone and gives 500, against 1200 + 800 = 2000 for the attack line.
    setLine(BattleQueueType::BattleQueueHelp2, {0, 18010, 0, 0, 0, 18006});
    openLines();
    EXPECT_EQ(page()->cellEntry(2, 1), 301) << "slot 1 stands next to the middle";
    EXPECT_EQ(page()->cellEntry(1, 1), 12) << "slot 4 on the outside of the same row";
    EXPECT_EQ(page()->cellEntry(3, 2), 18010);
    EXPECT_EQ(page()->cellEntry(4, 3), 18006);
    EXPECT_EQ(title("force1"), "2000");
    EXPECT_EQ(title("force2"), "500") << "a pet the hero does not own adds nothing";

    ASSERT_TRUE(tap("FriendsFrame/" + SocialZhanDuiWindow::cellName(2, 1) + "_btn"));
    auto* sheet = window<AbilityInfoFrame>("AbilityInfoFrame");
    EXPECT_TRUE(sheet->isVisible());
    sheet->hideWnd();
    // The sheet was hidden just above, so one opened by either of these two taps would show in the
    // last check. Both buttons still accept the tap.
    ASSERT_TRUE(tap("FriendsFrame/" + SocialZhanDuiWindow::cellName(4, 3) + "_btn"));
    ASSERT_TRUE(tap("FriendsFrame/" + SocialZhanDuiWindow::cellName(2, 2) + "_btn"));
    EXPECT_FALSE(sheet->isVisible()) << "an unowned pet or an empty cell opens nothing";
}

// The marks follow the number of pets owned against the number standing in that one line. Pets in
// the other line are not deducted: with four owned and four in attack, the defence line still
// shows all six marks.
TEST_F(CombatTeamLinesTest, PlaceMarksShowWhileALineHasRoomAndThePetsToFillIt) {
    struct Case {
        const char* what;
        int owned;
        PetArray attack, defence;
        int attackMarks, defenceMarks;
    };
    // The second case leaves slots 5 and 6 of the attack line empty and still expects no mark
    // there, because four owned pets are matched by four placed ones.
    const Case cases[] = {
        {"both empty, three pets", 3, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 6, 6},
        {"four pets all in attack", 4, {301, 12, 18010, 18000, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 6},
        {"a full line", 8, {301, 12, 18010, 18000, 18001, 18006}, {0, 0, 0, 0, 0, 0}, 0, 6},
        {"no pets", 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears all eight uids the cases use, or the eight pets of the third case would still be
        // owned in the last one, which expects no marks.
        for (int uid = 1; uid <= 8; ++uid) PetSystem::getInstance()->setPetInfo(uid, Value());
        // The owned entries start at 20001 and match none of the entries placed in the lines, so
        // the expected marks rest on counts and not on which pet stands where.
        for (int uid = 1; uid <= c.owned; ++uid) givePet(uid, 20000 + uid, 10);
        setLine(BattleQueueType::BattleQueueHelp1, c.attack);
        setLine(BattleQueueType::BattleQueueHelp2, c.defence);
        openLines();
        EXPECT_EQ(marks(1), c.attackMarks);
        EXPECT_EQ(marks(3), c.defenceMarks);
        hub()->hideWnd();
    }
}

// One editor serves both lines, so the tapped cell's column has to choose the queue, and the state
// callback has to bar the pets that already stand in the other line.
TEST_F(CombatTeamLinesTest, ACellOpensTheEditorOnItsLineWithTheOtherLinesPetsDisabled) {
    givePet(1, 301, 100);
    givePet(2, 12, 100);
    setLine(BattleQueueType::BattleQueueHelp1, {301, 0, 0, 0, 0, 0});
    setLine(BattleQueueType::BattleQueueHelp2, {12, 0, 0, 0, 0, 0});
    openLines();
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    // Here free stands in the edited line and other in the opposite one. The two cases swap them,
    // so a callback tied to one fixed line would fail the second case.
    struct Case {
        int column;
        int queue;
        int64_t free, other;
    };
    for (const Case& c : {Case{1, BattleQueueType::BattleQueueHelp1, 301, 12},
                          Case{4, BattleQueueType::BattleQueueHelp2, 12, 301}}) {
        SCOPED_TRACE(c.column);
        // Row 2 is slot 5 in both columns, which neither line fills: an empty cell opens the
        // editor as well.
        ASSERT_TRUE(tap("FriendsFrame/" + SocialZhanDuiWindow::cellName(c.column, 2)));
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(CampaignSystem::getInstance()->getArrayType(), c.queue);
        // The next lines call the callback, so the test must stop here if it is not set.
        ASSERT_TRUE(editor->generalStateCallback);
        const Value free = editor->generalStateCallback(editor->listener.get(), c.free);
        EXPECT_TRUE(free["visible"].asBool());
        EXPECT_TRUE(free["enable"].isNil()) << "left unset: enabled";
        const Value other = editor->generalStateCallback(editor->listener.get(), c.other);
        EXPECT_FALSE(other["enable"].asBool());
        EXPECT_EQ(other["message"].toString(), Localize_cns("REILC_TEAM_CONTENT11"));
        EXPECT_FALSE(editor->confirmCallback) << "no confirm callback";
        editor->hideWnd();
    }
}

// The page does not follow a save made while another tab is current. It catches up when the tab is
// chosen, and from then on each save redraws it.
TEST_F(CombatTeamLinesTest, ASavedQueueRedrawsTheLinesOnlyWhileTheyShow) {
    givePet(1, 301, 1200);
    open(7);
    setLine(BattleQueueType::BattleQueueHelp1, {301, 0, 0, 0, 0, 0});
    EXPECT_EQ(page()->cellEntry(2, 1), 0) << "hidden: nothing happens";
    tapTab("attackAndDefend");
    EXPECT_EQ(page()->cellEntry(2, 1), 301) << "choosing the tab refreshes from the saved lines";
    // Moving 301 from slot 1 to slot 2 must empty the old cell as well as fill the new one, while
    // the force stays at 1200.
    setLine(BattleQueueType::BattleQueueHelp1, {0, 301, 0, 0, 0, 0});
    EXPECT_EQ(page()->cellEntry(2, 1), 0);
    EXPECT_EQ(page()->cellEntry(2, 2), 301);
    EXPECT_EQ(title("force1"), "1200");
}

// The hero is left out of the captions: help1 names the teammate with the larger id and help2 the
// other one.
TEST_F(CombatTeamLinesTest, CaptionsNameTheTeammatesByTheLargerIdAndKeepTheDefaultsAlone) {
    open(7);
    EXPECT_EQ(title("help1"), Localize_cns("REILC_TEAM_CONTENT12"));
    EXPECT_EQ(title("help2"), Localize_cns("REILC_TEAM_CONTENT13"));
    giveMembers({member(kHero, "Hero", 1)});
    EXPECT_EQ(title("help1"), Localize_cns("REILC_TEAM_CONTENT12")) << "alone, both defaults stay";
    EXPECT_EQ(title("help2"), Localize_cns("REILC_TEAM_CONTENT13"));
    // 900 is larger than 500, so Bo goes on help1 although Al comes earlier in the list.
    giveMembers({member(kHero, "Hero", 1), member(500, "Al", 2), member(900, "Bo", 3)});
    EXPECT_EQ(title("help1"), format(Localize_cns("REILC_TEAM_CONTENT14"), "Bo"));
    EXPECT_EQ(title("help2"), format(Localize_cns("REILC_TEAM_CONTENT14"), "Al"));
    // No member list is delivered after this second opening, so names left over from the last one
    // would show up here.
    hub()->hideWnd();
    open(7);
    EXPECT_EQ(title("help1"), Localize_cns("REILC_TEAM_CONTENT12")) << "every show starts from the defaults";
    EXPECT_EQ(title("force1"), "0");
}

// ---- the popups

TEST_F(CombatTeamLinesTest, EveryPopupActionSendsTheStoredIdAndATapBesideSendsNothing) {
    auto* popup = window<ZhanDuiPopButtonFrame>("ZhanDuiPopButtonFrame");
    struct Case {
        const char* button;
        int request;  // 0: the card look-up
    };
    for (const Case& c : {Case{"zhuanRang_btn", opCodes::C2G_COMBATTEAM_ABDICATE},
                          Case{"kaiChu_btn", opCodes::C2G_COMBATTEAM_EXPEL}, Case{"playerInfo_btn", 0}}) {
        SCOPED_TRACE(c.button);
        // Each action hides the popup, so each pass shows it again. The id given here is the one
        // the buttons act on later, and even the hero's own id is passed on.
        popup->showWithPlayerId(kHero);
        ASSERT_TRUE(popup->isVisible());
        ASSERT_TRUE(tap(std::string("ZhanDuiPopButtonFrame/") + c.button));
        EXPECT_FALSE(popup->isVisible());
        if (c.request) {
            EXPECT_EQ(lastSent(c.request)["playerId"].toInteger(), kHero);
        } else {
            // The look-up searches by text, so the id arrives as its decimal digits.
            EXPECT_EQ(FriendSystem::getInstance()->searches().back(), std::to_string(kHero));
        }
    }
    EXPECT_FALSE(popup->getRootFrame()->isModal()) << "the hide ends the modal state";
    // Empties the record of sent messages, so that the final check covers the tap beside the popup
    // and nothing from the buttons.
    clearSent();
    popup->showWithPlayerId(900);
    ui::UiSystem::get().touchDown(10, 10);
    ui::UiSystem::get().touchUp(10, 10);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(sent().empty());
}

// A row counts as reached when the bond is at least its fetter value: 250 reaches 100 and 200 but
// not 300, and 300 then reaches the third row too.
TEST_F(CombatTeamLinesTest, TheBondListSortsACopyAndMarksTheReachedRows) {
    auto* skills = window<ZhanDuiSkillFrame>("ZhanDuiSkillFrame");
    const Value before = GetDataTable("CombatTeamFetterConfig");
    skills->showWnd();
    ASSERT_GE(skills->rows().size(), 3u);
    for (size_t i = 0; i < skills->rows().size(); ++i)
        EXPECT_EQ(control("ZhanDuiSkillFrame/" + ZhanDuiSkillFrame::rowName(static_cast<int>(i) + 1) + "_state")->title(),
                  Localize_cns("CHENG_HAO_WEI_DACHENG"))
            << "a bond of 0 reaches nothing";
    skills->hideWnd();
    skills->setFriendShip(250);
    skills->showWnd();
    const int64_t expected[] = {100, 200, 300};
    // Row names count from 1 and rows() from 0, hence the k - 1. A reached row shows an image and
    // no title, an unreached one a title and no image.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(skills->rows()[static_cast<size_t>(k - 1)]["fetter"].toInteger(), expected[k - 1]);
        ui::Control* state = control("ZhanDuiSkillFrame/" + ZhanDuiSkillFrame::rowName(k) + "_state");
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->isShown());
        EXPECT_EQ(state->image(), k < 3 ? "chengJiuWanCheng" : "");
        EXPECT_EQ(state->title(), k < 3 ? "" : Localize_cns("CHENG_HAO_WEI_DACHENG"));
    }
    EXPECT_EQ(GetDataTable("CombatTeamFetterConfig").get(1)["fetter"].toInteger(), before.get(1)["fetter"].toInteger())
        << "the table keeps its order";
    // The window is open this time, so the new bond has to appear through the hero event and not
    // through another show.
    skills->setFriendShip(300);
    deliver(EventDefine::HERO_INFO_UPDATE);
    EXPECT_EQ(control("ZhanDuiSkillFrame/" + ZhanDuiSkillFrame::rowName(3) + "_state")->image(), "chengJiuWanCheng")
        << "a bond equal to a row's reaches it";
    frames(5, 50);  // the skill list slides in first
    ASSERT_TRUE(tap("ZhanDuiSkillFrame/return"));
    // Closing runs over several frames, so visibility and the modal state are checked only after
    // these.
    frames(6, 50);
    EXPECT_FALSE(skills->isVisible()) << "the slide-out closes it";
    EXPECT_FALSE(skills->getRootFrame()->isShown());
    EXPECT_FALSE(skills->getRootFrame()->isModal());
}

}  // namespace
}  // namespace rpg::test
