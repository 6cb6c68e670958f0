/*
 * Checks the warehouse page of the legion hub: how stored items are grouped, counted and labelled,
 * and how the leader hands one to a member. Items, members and records arrive as server answers.
 * The page sorts the items, the picker turns a press into a message, and the server's reply closes
 * the picker and makes the page ask for its list again. The two record windows share one answer
 * type under two opcodes. The order of items depends on their levels, which the fixture writes
 * into the config table before each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"
#include "game/ui/Legion/LegionAllocationFrames.h"
#include "game/ui/Legion/LegionFixture.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionWarehouseWindow.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr const char* kWarePage = "LegionFrame/Item_wnd/";

class LegionWarehouseWindowTest : public LegionTest {
protected:
    void SetUp() override {
        LegionTest::SetUp();
        // Levels for the sample entries: equipment, goods, materials, a hero soul and a relic.
        const std::pair<int, int> levels[] = {{5001, 10}, {5101, 30}, {6001, 5}, {6002, 9}, {7001, 20},
                                              {7002, 20}, {7003, 40}, {7202, 7}, {8001, 99}};
        // Within a group the higher level comes first, so the expected orders below rest on these
        // numbers. The base SetUp has to run before this, as it prepares what the fixture works
        // on.
        for (auto [entry, level] : levels) GetDataTable("ItemConfig").get(entry).set("level", level);
    }
    LegionFrame* hub() { return window<LegionFrame>("LegionFrame"); }
    LegionWarehouseWindow* page() { return dynamic_cast<LegionWarehouseWindow*>(hub()->page(5)); }
    LegionAllocationMemberFrame* picker() { return window<LegionAllocationMemberFrame>("LegionAllocationMemberFrame"); }
    void openPage(int32_t post = 1) {
        hub()->loadWnd();
        hub()->showWnd();
        // The membership and the card are given before page 5 opens, because the post decides
        // whether the allot buttons are enabled.
        giveMembership(post);
        giveCard(card());
        hub()->onShortOpen(5);
    }
    static LegionWareItemField ware(int32_t id, int32_t entry, std::string usedWho = "", int64_t stored = 0) {
        // The third field is fixed at 1. usedWho is the queue as text, a list of role ids in
        // braces, and a stored of 0 means there is no store time.
        return {id, entry, 1, std::move(usedWho), stored};
    }
    void giveWarehouse(std::vector<LegionWareItemField> items) {
        deliverAnswer<G2C_FACTION_WAREHOUSE>(opCodes::G2C_FACTION_WAREHOUSE,
                                             [&](G2C_FACTION_WAREHOUSE& m) { m.items = std::move(items); });
    }
    void giveRecords(int id, std::vector<LegionRecordField> records) {
        deliverAnswer<G2C_FACTION_ALLOT_RECORD>(id, [&](G2C_FACTION_ALLOT_RECORD& m) { m.records = std::move(records); });
    }
    static std::string row(int i) { return std::string(kWarePage) + "itemScroll/item" + std::to_string(i); }
    std::string shownLine(const std::string& window, int i) {
        auto* line = dynamic_cast<ui::RichDisplayer*>(control(window + "/line" + std::to_string(i)));
        // A missing line gives a readable text, so a comparison fails with the line's number and
        // not on a null pointer.
        return line ? line->plainText() : "<no line " + std::to_string(i) + ">";
    }
    std::string tips(int i) {
        ui::Control* c = control(std::string(kWarePage) + "item_tips" + std::to_string(i));
        return c && c->isVisible() ? c->title() : "<hidden>";
    }
};

TEST_F(LegionWarehouseWindowTest, AnEmptyWarehouseReadsZeroOfAHundred) {
    openPage();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_WAREHOUSE_LIST), 1);
    EXPECT_EQ(title(std::string(kWarePage) + "itemCount"), "0/100");
    giveWarehouse({});
    EXPECT_EQ(title(std::string(kWarePage) + "itemCount"), "0/100");
    EXPECT_EQ(page()->scroll()->contentSize().h, 0);
    EXPECT_FALSE(control(std::string(kWarePage) + "buy_btn")->isVisible());
    EXPECT_GE(dynamic_cast<ui::RichDisplayer*>(control(std::string(kWarePage) + "notice"))->rowCount(), 2u);
}

TEST_F(LegionWarehouseWindowTest, GroupsInOrderWithTheMaterialsTieBreak) {
    openPage();
    giveWarehouse({ware(1, 7001), ware(2, 8001), ware(3, 6001), ware(4, 5001), ware(5, 7202), ware(6, 7002),
                   ware(7, 5101), ware(8, 6002), ware(9, 7003)});
    std::vector<int64_t> entries;
    for (Item* item : page()->items()) entries.push_back(item->getEntryId());
    // The group outweighs the level: 7003 has level 40 but stands behind 6001 with level 5. Within
    // a group 5101 at 30 precedes 5001 at 10. 7002 goes before 7001, though both are 20 and 7001
    // was given first. The relic 8001 isn't listed in spite of its level 99, which leaves 8 of the
    // 9 items in the count.
    EXPECT_EQ(entries, (std::vector<int64_t>{5101, 5001, 6002, 6001, 7003, 7002, 7001, 7202}));
    EXPECT_EQ(title(std::string(kWarePage) + "itemCount"), "8/100");
    // A material is its name on the grey tile, without a frame.
    EXPECT_EQ(control(std::string(kWarePage) + "item_icon5")->image(), "suCaiDi_hui");
    EXPECT_EQ(title(std::string(kWarePage) + "item_tile5"), page()->items()[4]->getName());
    EXPECT_EQ(title(std::string(kWarePage) + "item_name5"), "");
    EXPECT_FALSE(control(std::string(kWarePage) + "item_frame5")->isVisible());
    EXPECT_EQ(title(std::string(kWarePage) + "item_name1"), page()->items()[0]->getName());
    // Other rows stand in the frame of their quality: the helm's 104, the sword's 101.
    EXPECT_EQ(control(std::string(kWarePage) + "item_frame1")->image(), "kuang_5");
    EXPECT_EQ(control(std::string(kWarePage) + "item_frame2")->image(), "kuang_2");

    std::vector<LegionWareItemField> many;
    // Items beyond the hundred are neither cut off nor left out of the count: it reads 120/100,
    // and 120 rows of 125 make a height of 15000.
    for (int i = 1; i <= 120; ++i) many.push_back(ware(i, 6001));
    giveWarehouse(many);
    EXPECT_EQ(title(std::string(kWarePage) + "itemCount"), "120/100");
    EXPECT_EQ(page()->scroll()->contentSize().h, 120 * 125);
    EXPECT_NE(control(row(120)), nullptr);
}

TEST_F(LegionWarehouseWindowTest, TipsShowTheQueuePlaceOrTheStoreTime) {
    const ScopedTimeZone zone("UTC");
    // One queue below is the text os.exit(1), which isn't a list of ids. Reading it is refused
    // with this line, so the line is announced before the answer that causes it.
    expectErrorLine("table.load refused");
    openPage();
    // The hero's id is third in the first two queues. The first item therefore shows place 3,
    // while the second has a store time, which takes precedence over the place.
    giveWarehouse({ware(1, 5101, "{20001, 20002, 10001}"), ware(2, 5001, "{20001, 20002, 10001}", 1782900000),
                   ware(3, 6001), ware(4, 6002, "os.exit(1)"), ware(5, 7003, "{20001}")});
    struct Case {
        int row;
        std::string text;
    };
    const Case cases[] = {
        {1, Localize_cns("LEGIONHINT50") + ":3"},
        {2, Localize_cns("LEGION_WAREHOUSE_IN_TIME") + "2026-07-01 10:00:00"},
        {3, "<hidden>"},
        {4, "<hidden>"},  // a queue that does not read: no place
        {5, "<hidden>"},  // a queue without the hero
    };
    for (const Case& c : cases) EXPECT_EQ(tips(c.row), c.text) << c.row;
    frames(6, 50);  // the hub grown out
    snapshotIfRequested("LegionWarehouseWindow");
}

TEST_F(LegionWarehouseWindowTest, ARowOpensItsTipsWithoutTheWhereToGetLine) {
    openPage(3);
    giveWarehouse({ware(1, 5101)});
    // The page is opened as an elder, whose allot button is disabled; the item's tips open all the
    // same.
    EXPECT_FALSE(control(row(1) + "/allot1")->isEnabled());
    press(row(1) + "/item_icon1");
    // Pointers are compared here: the hint must show the page's own item object, not an equal one.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), page()->items()[0]);
    EXPECT_FALSE(control("ItemHintFrame/location")->isVisible());
}

TEST_F(LegionWarehouseWindowTest, TheLeaderAllocatesThroughThePicker) {
    openPage(1);
    giveWarehouse({ware(41, 5101), ware(42, 5001)});
    // 5101 has the higher level and takes row 1, so row 2 is the item with id 42.
    press(row(2) + "/allot2");
    ASSERT_TRUE(picker()->isVisible());
    EXPECT_EQ(picker()->item()->getId(), 42);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_MEMBER_REFRESH), 2);  // the hub's and the picker's
    giveMembers({member(20003, 7, 0, 0, 0), member(kHero, 1), member(20002, 3)});
    EXPECT_EQ(picker()->scroll()->contentSize().h, 720);
    EXPECT_EQ(picker()->members().get(1).get("id").toInteger(), kHero);
    EXPECT_EQ(title("LegionAllocationMemberFrame/online3"), Localize_cns("LEGIONHINT10") + "   ");
    EXPECT_FALSE(control("LegionAllocationMemberFrame/head3")->isEnabled());
    frames(6, 50);
    snapshotIfRequested("LegionAllocationMemberFrame");
    clearSent();
    // Both presses send a message and the picker stays open, since it is the server's answer
    // further down that closes it. The second row is 20002 because the picker sorts by post too.
    press("LegionAllocationMemberFrame/allot2");
    press("LegionAllocationMemberFrame/allot2");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_ITEM_CHOOSE), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_ITEM_CHOOSE).get("menberId").toInteger(), 20002);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_ITEM_CHOOSE).get("itemId").toInteger(), 42);
    EXPECT_TRUE(picker()->isVisible());

    deliverAnswer<G2C_FACTION_SEND_ITEM>(opCodes::G2C_FACTION_SEND_ITEM, [](G2C_FACTION_SEND_ITEM& m) { m.itemId = 42; });
    EXPECT_EQ(tagTexts().back(), Localize_cns("LEGIONHINT61"));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_WAREHOUSE_LIST), 1);
}

TEST_F(LegionWarehouseWindowTest, RecordsListNewestFirstOrAsGivenWithNamesAsTyped) {
    const ScopedTimeZone zone("UTC");
    openPage(1);
    press(std::string(kWarePage) + "record_btn");
    auto* allot = window<LegionAllotRecordFrame>("LegionAllotRecordFrame");
    ASSERT_TRUE(allot->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_ALLOCA_RECORD), 1);
    // The older record is sent first and must be shown second. The number handed to each line is
    // the record's count, not its place, as the 0 in the third line shows. The #br inside a name
    // stays in the line as typed.
    giveRecords(opCodes::G2C_FACTION_ALLOT_RECORD,
                {{"Old", 5101, 2, 1782800000}, {"A#brB", 5001, 1, 1782900000}, {"", 99999, 0, 0}});
    ASSERT_EQ(allot->lines().size(), 3u);
    // This local hides the function of the same name, hence the rpg:: in the calls below.
    const std::string format = Localize_cns("ALLOTLABEL");
    EXPECT_EQ(shownLine("LegionAllotRecordFrame", 1), rpg::format(format, "1", "Iron Sword", "A#brB", "2026-07-01 10:00:00"));
    EXPECT_EQ(shownLine("LegionAllotRecordFrame", 2), rpg::format(format, "2", "Dawn Helm", "Old", "2026-06-30 06:13:20"));
    // No template: an empty name; no moment: 0.
    EXPECT_EQ(shownLine("LegionAllotRecordFrame", 3), rpg::format(format, "0", "", "", "0"));
    frames(6, 50);  // grown out of the record button
    snapshotIfRequested("LegionAllotRecordFrame");
    press("LegionAllotRecordFrame/return");
    frames(6, 50);
    EXPECT_FALSE(allot->isVisible());

    // The handler is called directly, because the page keeps its buy button hidden, as the test of
    // the empty warehouse checks.
    page()->onClickBuyRecord(Value());
    auto* buy = window<LegionBuyRecordFrame>("LegionBuyRecordFrame");
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_BUY_RECORD), 1);
    // Buy lines take their fields in another order: name, moment, count, item. The two moments lie
    // 100000 seconds apart, which is 1 day, 3 hours, 46 minutes and 40 seconds, so the earlier one
    // reads 06:13:20 on the day before.
    giveRecords(opCodes::G2C_FACTION_BUY_RECORD, {{"Late", 6001, 3, 1782900000}, {"Early", 6002, 4, 1782800000}});
    ASSERT_EQ(buy->lines().size(), 2u);
    const std::string bought = Localize_cns("BUYRECORDLABEL");
    EXPECT_EQ(shownLine("LegionBuyRecordFrame", 1), rpg::format(bought, "Late", "2026-07-01 10:00:00", "3", "Red Potion"));
    EXPECT_EQ(shownLine("LegionBuyRecordFrame", 2), rpg::format(bought, "Early", "2026-06-30 06:13:20", "4", "Gem Shard"));
}

TEST_F(LegionWarehouseWindowTest, TheScoreOperationsShowTheLegionWarLists) {
    openPage(1);
    page()->onClickLegionScore();
    EXPECT_TRUE(window<LegionWarfareScoreFrame>("LegionWarfareScoreFrame")->isVisible());
    // Cleared between the two lists, so the single query counted below belongs to the global one.
    clearSent();
    page()->onClickgLegionScore();
    EXPECT_TRUE(window<GlobalPointListFrame>("GlobalPointListFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES), 1);
}

}  // namespace
}  // namespace rpg::test
