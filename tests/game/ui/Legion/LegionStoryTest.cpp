// A player's road into a legion, from the main screen: the join view out of the second menu, an
// application, a new legion, and the hub the legion button opens once the player is a member.
#include <gtest/gtest.h>

#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Legion/LegionAllocationFrames.h"
#include "game/ui/Legion/LegionAppointFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/MakeLegionFrame.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {
namespace {

class LegionStoryTest : public LegionTest {
protected:
    // Presses a control and runs 300 ms, so that a window opened or closed by the press has
    // finished moving before the next press.
    void step(const std::string& path) {
        press(path);
        frames(6, 50);
    }
};

TEST_F(LegionStoryTest, APlayerAppliesFoundsALegionAndOpensTheHub) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN, true);
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/legion");
    auto* list = window<LegionListFrame>("LegionListFrame");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->explodeOf(2)->origin(), control("SecondMenuFrame/legion")) << "the join view grows out of it";
    // The player has no legion yet, and the request goes out with id 0.
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_INFO)["id"].toInteger(), 0);
    // The join view is filled by two answers: the legions to choose from, and the ids already
    // applied to, none at first.
    giveList({legion(1, 5, 100, "26-01-01 10:00:00"), legion(2, 4, 100, "26-01-01 10:00:00")});
    giveApplied({});
    frames(6, 50);

    step("LegionListFrame/listScroll/legion_item1/legion_apply1");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_APPAY)["clubId"].toInteger(), 1);
    // The server's list of applications now holds legion 1, and the button in that row changes to
    // the label for cancelling the application.
    giveApplied({1});
    EXPECT_EQ(title("LegionListFrame/listScroll/legion_item1/legion_apply1"), "取消申请");

    step("LegionListFrame/create_btn");
    auto* maker = window<MakeLegionFrame>("MakeLegionFrame");
    ASSERT_TRUE(maker->isVisible());
    dynamic_cast<ui::Edit*>(control("MakeLegionFrame/name_edit"))->typeText("Wolves");
    step("MakeLegionFrame/create_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CREATE)["clubName"].toString(), "Wolves");

    // The server makes the hero the leader of the new legion.
    updateHero(Value::record({{"faction", kMyLegion}, {"factionPos", 1}}));
    giveMeInfo(kMyLegion, 1);
    frames(6, 50);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(maker->isVisible());

    // The same two presses as at the start now lead to the hub instead of the join view, because
    // the hero's faction is set.
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/legion");
    auto* hub = window<LegionFrame>("LegionFrame");
    ASSERT_TRUE(hub->isVisible());
    EXPECT_EQ(hub->getCurShowMenu(), 1);
    EXPECT_EQ(hub->frameAction->origin(), control("SecondMenuFrame/legion"));
    giveMembership(1);
    // This is the fixture's sample card with another name, so the title on the news page shows
    // that the answer was drawn.
    LegionInfoBody mine = card();
    mine.name = "Wolves";
    giveCard(mine);
    EXPECT_EQ(title("LegionFrame/news_wnd/name"), "Wolves");
}

// The leader's day in the hub: a member's card and an appointment, an application accepted, and a
// warehouse item handed out, then the record of it.
TEST_F(LegionStoryTest, TheLeaderAppointsAcceptsAndAllocates) {
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN, true);
    // The hero is made leader before the hub opens, since the post decides what can be done there,
    // such as appointing a member.
    updateHero(Value::record({{"faction", kMyLegion}, {"factionPos", 1}}));
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/legion");
    auto* hub = window<LegionFrame>("LegionFrame");
    ASSERT_TRUE(hub->isVisible());
    giveCard(card());
    const std::vector<LegionMemberField> members = {member(kHero, 1), member(20002, 2), member(20003, 7)};
    giveMembers(members);

    step("LegionFrame/Scroll/tab/menu2");
    // The members page sends its own request when it opens, so the same list is given again. The
    // 300 ms that follow are enough for its three rows, which appear 50 ms apart.
    giveMembers(members);
    frames(6, 50);
    const std::string rows = "LegionFrame/member_wnd/Scroll/ScrollWidgetFrame/ScrollWidgetContainer/";
    // Sorted by post the list reads 1, 2, 7, so the third row is 20003. Row 3 of the chooser is
    // the elder's post and is sent as 3.
    step(rows + "window3/bg3");
    auto* memberCard = window<LegionAppointFrame>("LegionAppointFrame");
    ASSERT_TRUE(memberCard->isVisible());
    EXPECT_EQ(memberCard->explode()->origin(), control(rows + "window3/bg3")) << "the card grows out of the row";
    step("LegionAppointFrame/appoint_btn");
    step("LegionAppiontDetailFrame/row3");
    step("LegionAppiontDetailFrame/confirm_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_POST)["roleId"].toInteger(), 20003);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_POST)["postId"].toInteger(), 3);
    EXPECT_FALSE(memberCard->isVisible());

    step("LegionFrame/Scroll/tab/menu3");
    deliverAnswer<G2C_FACTION_APPLYER_LIST>(opCodes::G2C_FACTION_APPLYER_LIST, [](G2C_FACTION_APPLYER_LIST& m) {
        m.applicants = {{30001, "Rowan", 27, 301, 0, 0}};
    });
    frames(2, 50);
    step("LegionFrame/apply_wnd/applyScroll/apply_item1/agree1");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CHECK)["applyId"].toInteger(), 30001);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_CHECK)["isYes"].toInteger(), 1);

    step("LegionFrame/Scroll/tab/menu5");
    deliverAnswer<G2C_FACTION_WAREHOUSE>(opCodes::G2C_FACTION_WAREHOUSE, [](G2C_FACTION_WAREHOUSE& m) {
        m.items = {{77, 5101, 1, "", 0}};
    });
    step("LegionFrame/Item_wnd/itemScroll/item1/allot1");
    ASSERT_TRUE(window<LegionAllocationMemberFrame>("LegionAllocationMemberFrame")->isVisible());
    giveMembers(members);
    // The picker sorts by post as well, so its second row is 20002. The message pairs that member
    // with 77, the id of the stored item, and not with its entry 5101.
    step("LegionAllocationMemberFrame/allot2");
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_ITEM_CHOOSE)["menberId"].toInteger(), 20002);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_ITEM_CHOOSE)["itemId"].toInteger(), 77);
    // Cleared here so that the one list request counted below is the one caused by the server's
    // answer, which also closes the picker.
    clearSent();
    deliverAnswer<G2C_FACTION_SEND_ITEM>(opCodes::G2C_FACTION_SEND_ITEM, [](G2C_FACTION_SEND_ITEM& m) { m.itemId = 77; });
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_WAREHOUSE_LIST), 1);
    EXPECT_FALSE(window<LegionAllocationMemberFrame>("LegionAllocationMemberFrame")->isVisible());

    step("LegionFrame/Item_wnd/record_btn");
    auto* record = window<LegionAllotRecordFrame>("LegionAllotRecordFrame");
    ASSERT_TRUE(record->isVisible());
    deliverAnswer<G2C_FACTION_ALLOT_RECORD>(opCodes::G2C_FACTION_ALLOT_RECORD, [](G2C_FACTION_ALLOT_RECORD& m) {
        m.records = {{"Member 20002", 5101, 1, 1782900000}};
    });
    ASSERT_EQ(record->lines().size(), 1u);
    // Just the name is looked for, since the line also shows a moment in local time and this test
    // fixes no zone.
    EXPECT_NE(record->lines()[0].find("Member 20002"), std::string::npos);
}

}  // namespace
}  // namespace rpg::test
