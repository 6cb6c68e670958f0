/*
 * Checks the two first-clear pages of the rank list, one for campaign stages and one for sky-tower
 * floors. Both take their rows from data tables and the players' names and heads from a server
 * answer, but the campaign rows stand as soon as the hub opens, while the tower rows are made at
 * the first matching answer. Later answers replace the players and keep the rows. Taps on a row
 * ask for the player's card, and taps on an item prize open the item's tips, so each test delivers
 * an answer before it presses a filled row or slot.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Ranklist/FirstPassRankPages.h"
#include "game/ui/Ranklist/RanklistFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The sample tables: ExciteServerFirstConfig holds five stages (Ids 1 to 5: campaigns 1001, 1002,
// 1003, 1005 and 1010); skyTowerServerRankPrizeConfig three floors: 10 (100 diamonds, 2000 coins,
// Iron Ore x5, Iron Sword x1), 20 (four items: Silver Ore x3, Dragon Scale x1, Legend Blade x1,
// Red Potion x2) and 30 (300 diamonds, 5000 coins).
class FirstPassRankPagesTest : public RanklistTest {
protected:
    TollgateFirstPassRankWnd* campaign() { return hub()->pageAs<TollgateFirstPassRankWnd>("TollgateFirstPassRankWnd"); }
    SkyTowerFirstPassRankWnd* tower() { return hub()->pageAs<SkyTowerFirstPassRankWnd>("SkyTowerFirstPassRankWnd"); }
    std::string campaignCell(int k, const char* part) {
        return pagePath("TollgateFirstPass_wnd", "tollgate_list/tollgate_list_item" + std::to_string(k) + "/" + part +
                                                     std::to_string(k));
    }
    std::string towerCell(int k, const std::string& part) {
        return pagePath("SkyTowerFirstPass_wnd", "skytower_list/skytower_list_item" + std::to_string(k) + "/" + part);
    }
    // Slot number first, then row: slot(2, 3, "icon") ends in skytower_list_item2/icon3_2.
    std::string slot(int k, int s, const char* part) {
        return towerCell(k, part + std::to_string(s) + "_" + std::to_string(k));
    }
    // A campaign record carries its own row number first, then the name in third place and the
    // look in fifth. The tower's records have no such number and are placed by their key.
    static Value record(int order, const std::string& name, int look) {
        return Value::list({order, 0, name, 0, look});
    }
    void giveCampaign(Value list) {
        deliverServerEvent("TOLLGATE_FIRSTPASS_LIST", Value::record({{"firstPasslist", list}}));
    }
    void giveTower(Value data, const char* type = "servertower") {
        Value args = Value::record({{"exciteType", type}});
        // Nil data leaves exciteData out of the event, which is a different input from an empty
        // table; both are tried below.
        if (!data.isNil()) args.set("exciteData", data);
        deliverServerEvent("EXCITE_DATA", args);
    }
    ItemHintFrame* hint() { return window<ItemHintFrame>("ItemHintFrame"); }
};

TEST_F(FirstPassRankPagesTest, TheCampaignRowsComeFromTheTableAndTheAnswerFillsTheirClearers) {
    openHub();
    TollgateFirstPassRankWnd* page = campaign();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rowCount(), 5);
    EXPECT_EQ(title(campaignCell(1, "title")), "全服首通1-1-Forest Gate");
    EXPECT_EQ(title(campaignCell(2, "title")), "全服首通1-2-Old Bridge");
    EXPECT_EQ(title(campaignCell(5, "title")), "全服首通2-1-Cloud Stair");
    EXPECT_EQ(title(campaignCell(3, "gold")), "100");
    // Before any answer each row shows the placeholder name and no head.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(title(campaignCell(k, "name")), "暂无玩家");
        EXPECT_EQ(control(campaignCell(k, "head"))->image(), "");
    }
    clearSent();
    press(campaignCell(1, "card"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0) << "no clearer yet";

    // The records come as 3, 1, 2 and must land by their first field, so Cleo goes to row 3
    // although she is first in the list.
    giveCampaign(Value::list({record(3, "Cleo", 18000), record(1, "Ann", 301), record(2, "Bob", 18006)}));
    EXPECT_EQ(title(campaignCell(1, "name")), "Ann");
    EXPECT_EQ(title(campaignCell(2, "name")), "Bob");
    EXPECT_EQ(title(campaignCell(3, "name")), "Cleo");
    EXPECT_EQ(control(campaignCell(3, "head"))->image(), PetSystem::getInstance()->getPetIconImage(18000).first);
    // Once an answer has come, rows without a clearer hide the name and head instead of going back
    // to the placeholder.
    for (int k = 4; k <= 5; ++k) {
        EXPECT_FALSE(shown(campaignCell(k, "name")));
        EXPECT_FALSE(shown(campaignCell(k, "head")));
    }
    snapshotIfRequested("Ranklist_TollgateFirstPassRankWnd", hub()->getRootFrame());

    // A tap anywhere on a filled card opens its clearer for the campaign line-up.
    for (const char* part : {"card", "title", "gold", "name"}) {
        SCOPED_TRACE(part);
        pressOver(campaignCell(2, part));
        // Campaign records hold no player id, so the card is asked for by name. The second number
        // is the line-up asked for: 3 here, 1 on the tower page.
        EXPECT_EQ(cardAsked(), std::make_pair(std::string("Bob"), 3));
    }
    press(campaignCell(4, "card"));
    // No clearSent stands between the loop and this count, so it relies on the loop's card
    // requests being gone from the log by now.
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);

    // A later, shorter answer: row 3 has no clearer any more and opens nothing.
    giveCampaign(Value::list({record(1, "Ann", 301)}));
    // Row 3 was Cleo's a moment ago; the new answer must drop her record, not merely overwrite the
    // rows it names.
    EXPECT_FALSE(shown(campaignCell(3, "name")));
    press(campaignCell(3, "card"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
    // An answer without its list counts as none.
    deliverServerEvent("TOLLGATE_FIRSTPASS_LIST", Value::table());
    EXPECT_FALSE(shown(campaignCell(1, "name")));
}

TEST_F(FirstPassRankPagesTest, ACampaignAnswerLongerThanTheTableFillsTheRowsThereAre) {
    openHub();
    Value list = Value::table();
    // Pushed from 7 down to 1, so the two records without a row come first. Stopping at the first
    // of them would leave P1 to P5 unplaced.
    for (int i = 7; i >= 1; --i) list.push(record(i, "P" + std::to_string(i), 301));
    // The expected error line is announced before the answer that causes it.
    expectErrorLine("TollgateFirstPassRankWnd.refreshWnd 7 records for 5 rows");
    giveCampaign(list);
    EXPECT_EQ(title(campaignCell(1, "name")), "P1");
    EXPECT_EQ(title(campaignCell(5, "name")), "P5");
    EXPECT_EQ(campaign()->rowCount(), 5);
}

TEST_F(FirstPassRankPagesTest, TheSkyTowerRowsAreMadeAtTheFirstAnswerWithTheirPrizes) {
    // A fourth floor for this test alone: an item without a template, so without a fixed quality.
    const Value table = GetDataTable("skyTowerServerRankPrizeConfig");
    // The write goes through to the table the page reads, which is why four rows appear below.
    // This floor has no diamonds or coins, so its item {99999, 2} takes slot 1 and shows x2.
    table.set(4, Value::list({4, 1, 40, 0, Value::list({Value::list({99999, 2})}), 0}));
    struct Restore {
        Value table;
        // Setting the row to nil removes it again. As a destructor this also runs when a failed
        // ASSERT leaves the test early, so the extra floor can't reach other tests.
        ~Restore() { table.set(4, Value()); }
    } restore{table};
    openHub();
    clearSent();
    pressTab(2);
    SkyTowerFirstPassRankWnd* page = tower();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lastSent(opCodes::C2G_EXCITE_DATA).get("exciteType").toString(), "servertower");
    EXPECT_EQ(page->rowCount(), 0) << "empty until the first answer";
    // The event name is shared by several rank types, so the page has to filter on exciteType
    // before it builds any row.
    giveTower(Value(), "singletower");
    giveTower(Value(), "serverjjc");
    EXPECT_EQ(page->rowCount(), 0) << "answers of another type change nothing";

    // Keys are row numbers: 1 and 3 are filled, and the gap at 2 must give the placeholder without
    // shifting Cleo up.
    Value data = Value::table();
    data.set(1, Value::list({0, "Ann", 301}));
    data.set(3, Value::list({0, "Cleo", 18000}));
    giveTower(data);
    ASSERT_EQ(page->rowCount(), 4);
    EXPECT_EQ(title(towerCell(1, "title1")), "首通第10层");
    EXPECT_EQ(title(towerCell(1, "name1")), "Ann");
    EXPECT_EQ(title(towerCell(2, "name2")), "暂无玩家");
    EXPECT_EQ(control(towerCell(2, "head2"))->image(), "");

    // Diamonds, coins, then the items; only three show.
    struct Slot {
        int row, slot;
        const char* kind;
        std::string icon, frame, count, shortName;  // shortName "-": none
        float countY;
    };
    // The count stands at 45 + 70 = 115 when it is the last line of the slot, and at 45 + 48 = 93
    // when a short name needs the room below it.
    const float bottom = 45 + 70, above = 45 + 48;
    // Prizes close up to the left: row 1 has two currencies, so its first item is in slot 3, while
    // row 2 has none and starts with an item. Row 4's item has no template and so gets an empty
    // icon and the frame kuang_1.
    const Slot slots[] = {
        {1, 1, "diamond", "zhuanShi_xiao", "", "100", "-", bottom},
        {1, 2, "gold", "jinBi_xiao", "", "2000", "-", bottom},
        {1, 3, "item", GetItemImageNameByEntryId(7002).image,
         EquipQualityImage(101), "x5", "Iron Ore", above},
        {2, 1, "item", GetItemImageNameByEntryId(7004).image, EquipQualityImage(102), "x3", "Silver Ore", above},
        {2, 3, "item", GetItemImageNameByEntryId(5002).image, EquipQualityImage(103), "x1", "-", bottom},
        {3, 2, "gold", "jinBi_xiao", "", "5000", "-", bottom},
        {4, 1, "item", "", "kuang_1", "x2", "-", bottom},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(std::to_string(s.row) + "/" + std::to_string(s.slot));
        // Slots count from 1 but the list from 0, hence the minus one.
        EXPECT_EQ(page->prizeShowList(s.row)[static_cast<size_t>(s.slot - 1)].kind, s.kind);
        EXPECT_EQ(control(slot(s.row, s.slot, "icon"))->image(), s.icon);
        EXPECT_EQ(control(slot(s.row, s.slot, "slotframe"))->image(), s.frame);
        EXPECT_EQ(title(slot(s.row, s.slot, "count")), s.count);
        EXPECT_FLOAT_EQ(control(slot(s.row, s.slot, "count"))->y(), s.countY);
        if (s.shortName == "-") {
            // Without a short name the control is not created at all, so a null is expected, not a
            // hidden control.
            EXPECT_EQ(control(slot(s.row, s.slot, "short")), nullptr);
        } else {
            EXPECT_EQ(title(slot(s.row, s.slot, "short")), s.shortName);
        }
    }
    // The slots stand right of the passer's name, side by side.
    const ui::Control* passer = control(towerCell(1, "name1"));
    // A running right edge: each slot must begin at or beyond the end of the one before, starting
    // from the name's end.
    float left = passer->x() + passer->width();
    for (int s = 1; s <= 3; ++s) {
        const ui::Control* frame = control(slot(1, s, "slotframe"));
        EXPECT_GE(frame->x(), left) << "slot " << s;
        left = frame->x() + frame->width();
    }
    // The list keeps all four prizes; the limit of three applies only to the controls made from
    // it.
    EXPECT_EQ(page->prizeShowList(2).size(), 4u);
    EXPECT_EQ(control(slot(2, 4, "icon")), nullptr) << "the fourth item is not shown";
    EXPECT_EQ(control(slot(3, 3, "icon")), nullptr);
    snapshotIfRequested("Ranklist_SkyTowerFirstPassRankWnd", hub()->getRootFrame());

    // Rows open the sky-tower line-up; a floor without a passer opens nothing.
    press(towerCell(3, "card3"));
    EXPECT_EQ(cardAsked(), std::make_pair(std::string("Cleo"), 1));
    pressOver(towerCell(1, "name1"));
    EXPECT_EQ(cardAsked(), std::make_pair(std::string("Ann"), 1));
    press(towerCell(2, "card2"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);

    // A later answer only refills the passers; an answer without data leaves every floor empty.
    giveTower(Value::table());
    EXPECT_EQ(page->rowCount(), 4);
    // Unlike the campaign page, a floor that loses its passer returns to the placeholder name.
    EXPECT_EQ(title(towerCell(1, "name1")), "暂无玩家");
    EXPECT_EQ(control(towerCell(1, "head1"))->image(), "") << "Ann's head goes with her record";
    EXPECT_EQ(title(towerCell(1, "title1")), "首通第10层");
    giveTower(Value());
    press(towerCell(1, "card1"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
}

TEST_F(FirstPassRankPagesTest, EveryItemSlotOpensTheTipsOfItsItem) {
    openHub();
    pressTab(2);
    // An answer with no passers is enough here, since it makes the rows and the prizes come from
    // the table.
    giveTower(Value::table());
    struct Case {
        int row, slot;
        int64_t entry;
    };
    // These are the item slots of the sample floors: floor 10 has its first two slots taken by
    // currencies, and floor 30 holds currencies only.
    for (const Case& c : {Case{1, 3, 7002}, Case{2, 1, 7004}, Case{2, 2, 7001}, Case{2, 3, 5002}}) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.slot));
        press(slot(c.row, c.slot, "icon"));
        ASSERT_TRUE(hint()->isVisible());
        EXPECT_EQ(hint()->show_source, "shop");
        EXPECT_TRUE(hint()->petInfo.isNil());
        ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
        EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry").toInteger(), c.entry);
        // The hint is closed after each case, so the next visibility check can pass only if the
        // next press opens it again.
        hint()->hideWnd();
    }
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0) << "an item's tap is its own";
}

}  // namespace
}  // namespace rpg::test
