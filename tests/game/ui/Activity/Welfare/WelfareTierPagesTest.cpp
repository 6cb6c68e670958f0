/*
 * Tests the welfare pages for top-up tiers, prayer, level rewards, sharing, rating and the month
 * card, each made on its own inside an open hub. make() builds and shows a page in place of the
 * hub's own ones, and TearDown() hides and deletes it before the hub goes. Small builders shape
 * the server's records; news() or a delivered event hands them to the page, which redraws and is
 * then read back by control names. Several pages draw in steps on a timer, so frames(count, ms)
 * has to run before a final state can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ShareSystem.h"
#include "game/ui/Activity/Welfare/FeedBackWindow.h"
#include "game/ui/Activity/Welfare/GradeWindow.h"
#include "game/ui/Activity/Welfare/PrayWindow.h"
#include "game/ui/Activity/Welfare/RankWindow.h"
#include "game/ui/Activity/Welfare/ShareWindow.h"
#include "game/ui/Activity/Welfare/WarHornBuyFrame.h"
#include "game/ui/Activity/Welfare/WarHornWindow.h"
#include "game/ui/Activity/Welfare/WelfareFixture.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Both ids have to exist in the data tables, and the material needs a name there, because the
// expected icons and labels are looked up from them.
constexpr int64_t kPet = 18001;
constexpr int64_t kMaterial = 40024;

// Counts the firings of one event while it lives.
class Fired {
public:
    // Counts from construction to the end of the scope. The handler holds a pointer to this
    // object, so the object has to stay where it is while it is registered.
    explicit Fired(std::string event) : event_(std::move(event)) {
        handler_ = makeEventHandler([this](Object*, const Value&) { ++count; });
        RegisterEvent(event_, handler_, nullptr);
    }
    ~Fired() { UnRegisterEvent(event_, handler_, nullptr); }
    // A copy would have its handler still counting into the first object, and both destructors
    // would unregister the same handler.
    Fired(const Fired&) = delete;
    Fired& operator=(const Fired&) = delete;
    int count = 0;

private:
    std::string event_;
    // Kept so that the destructor can hand back the very handler that was registered.
    EventHandler handler_;
};

// A page made and attached as the hub's build step makes its own, then shown in place of the hub's
// first page.
class TierPagesTest : public WelfareFixture {
protected:
    // The pages hang on the hub's root frame, so they go before the base class takes the hub down.
    // onHide() comes first and lets a page stop its timer and listeners before it is deleted.
    void TearDown() override {
        for (BaseWnd* p : pages_) {
            p->onHide();
            Delete(p);
        }
        pages_.clear();
        WelfareFixture::TearDown();
    }
    // Opens the hub, hides the pages it made itself so that they do not react alongside, and
    // attaches a new one. The page is noted in pages_ before it is shown, so TearDown() frees it
    // in any case. The fixture owns it: a test must not delete the pointer it gets.
    template <class P>
    P* make() {
        openHub();
        for (BaseWnd* p : hub()->open_wnd) p->onHide();
        P* page = P::New();
        page->attach(hub(), hub()->getRootFrame(), hub()->getRootWindow());
        pages_.push_back(page);
        page->onShow();
        return page;
    }
    std::string rich(const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(part(name));
        // A missing box gives a text with its name, so a failed comparison tells which control was
        // not found.
        return box ? box->plainText() : "<no " + name + ">";
    }
    // A control that does not exist counts as not visible.
    bool visibleHere(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isVisible();
    }
    // Slot i's icon and count.
    std::pair<std::string, std::string> slot(const std::string& name) { return {image(name + "_icon"), title(name + "_count")}; }

    // The pages made by make(), alive until TearDown().
    std::vector<BaseWnd*> pages_;
};

// ---- the cumulative top-up page

Value tierRows(std::vector<int64_t> thresholds, std::vector<int64_t> claimable) {
    // Row i, counted from 0, gets the threshold given for it and coins of 1000 * (i + 1). The
    // coins thus tell which tier a reward came from: "x2000" is the second.
    Value rows = Value::table();
    for (size_t i = 0; i < thresholds.size(); ++i)
        rows.push(Value::record({{"number", thresholds[i]},
                                 {"prize", Value::record({{"index", static_cast<int64_t>(i) + 1},
                                                          {"funds", 1000 * (static_cast<int64_t>(i) + 1)}})}}));
    // The claimable tiers are keyed by threshold and not by place: {300} gives recordList[300] =
    // 1. The table hangs on the list of rows itself, beside the numbered entries.
    Value keys = Value::table();
    for (int64_t k : claimable) keys.set(k, 1);
    rows.set("recordList", keys);
    return rows;
}

class FeedBackTest : public TierPagesTest {
protected:
    // The amount goes to the hero first, because the page redraws on the reply and needs the new
    // amount by then.
    void welfare(int64_t amount, const Value& rows) {
        updateHero(Value::record({{"recharge_count", amount}}));
        deliverServerEvent(EventDefine::UPDATE_WELFARE, Value::record({{"recharge", rows}}));
    }
    const std::vector<int64_t> six{100, 300, 600, 1000, 2000, 5000};
};

// For 200 the first segment is full with 44, and the second, 77 wide, is filled to 200/300, which
// gives 51.33; together 95.33. The whole bar is 547 long, so the goal is 17.43 percent. The
// animation adds one percent a step and stops at 17, the last whole one.
TEST_F(FeedBackTest, TheBarFillsEachSegmentByItsOwnThresholdAndAnimatesToTheWholePercent) {
    auto* page = make<FeedBackWindow>();
    EXPECT_EQ(lastSent(opCodes::C2G_RECHARGE_REWARD_INFO).isNil(), false);
    EXPECT_EQ(page->timer_count, 0) << "showing does not redraw";
    welfare(200, tierRows(six, {}));
    EXPECT_NEAR(FeedBackWindow::barFill(200, six), 95.33, 0.01);
    EXPECT_NEAR(page->max_count, 17.43, 0.01);
    EXPECT_EQ(page->timer_count, 1) << "the first step at once";
    // One step was drawn with the reply, and five frames of 10 ms add five more.
    frames(5, 10);
    EXPECT_EQ(page->timer_count, 6);
    frames(30, 10);
    EXPECT_EQ(page->timer_count, 17);
    EXPECT_EQ(page->timer, 0) << "stopped without drawing 18";
    EXPECT_EQ(image("fb_tier1"), "jiaGeDi_hui");
    EXPECT_TRUE(visibleHere("fb_tier1_mark"));
    EXPECT_EQ(image("fb_tier2"), "jiaGeDi_weiChongZhi");
    EXPECT_EQ(title("fb_slot1_count"), "x2000") << "the first tier above the amount";

    // Hidden mid-run and shown again: the next reply starts at 1 percent.
    welfare(200, tierRows(six, {}));
    // Three frames leave the run far from its end, so the hide has a running timer to stop.
    // Without the restart at 1 the next reply would go on from where this one was cut off.
    frames(3, 10);
    page->onHide();
    EXPECT_EQ(page->timer, 0);
    page->onShow();
    welfare(200, tierRows(six, {}));
    EXPECT_EQ(page->timer_count, 1);
    snapshotIfRequested("WelfareGetFrame_FeedBackWindow", hub()->getRootFrame());
}

TEST_F(FeedBackTest, LabelsRewardAndClaimFollowTheClaimableThresholds) {
    struct Case {
        const char* what;
        int64_t amount;
        std::vector<int64_t> claimable;
        double fill;
        std::vector<std::string> labels;
        std::string reward;  // the first slot's count, "" for none
        int64_t claims;      // the index a claim sends, 0 for nothing sent
    };
    // A stands for a tier not reached yet, C for one that can be claimed, and D for one reached
    // with nothing left to claim.
    const std::string A = "jiaGeDi_weiChongZhi", C = "jiaGeDi_KeLingQu", D = "jiaGeDi_hui";
    // Second case: with 300 topped up and {300} claimable, tier 1 is reached but done, tier 2 can
    // be claimed, and the bar is at 44 + 77 = 121. The reward shown is that of tier 2, and the
    // claim sends 300, the threshold, not the place 2. With no claimable tier, the first one above
    // the amount shows its reward, and past the last tier there is none.
    const std::vector<Case> cases{
        {"nothing yet", 0, {}, 0, {A, A, A, A, A, A}, "x1000", 0},
        {"at the second threshold, claimable", 300, {300}, 121, {D, C, A, A, A, A}, "x2000", 300},
        {"two claimable: the lower first", 300, {100, 300}, 121, {C, C, A, A, A, A}, "x1000", 100},
        {"all reached and claimed", 6000, {}, 547, {D, D, D, D, D, D}, "", 0},
    };
    auto* page = make<FeedBackWindow>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        welfare(c.amount, tierRows(six, c.claimable));
        // A run has at most 100 steps of 10 ms, so 110 frames finish any case.
        frames(110, 10);
        EXPECT_NEAR(FeedBackWindow::barFill(c.amount, six), c.fill, 0.01);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(image("fb_tier" + std::to_string(k)), c.labels[static_cast<size_t>(k) - 1]) << k;
        EXPECT_EQ(visibleHere("fb_slot1_icon"), !c.reward.empty());
        if (!c.reward.empty()) {
            EXPECT_EQ(title("fb_slot1_count"), c.reward);
        }
        EXPECT_EQ(part("fb_get")->isEnabled(), c.claims != 0);
        clearSent();
        // Called directly and not through the button, so that the cases with a disabled button
        // also show that nothing is sent.
        page->getPrize();
        if (c.claims) {
            EXPECT_EQ(lastSent(opCodes::C2G_RECHARGE_REWARD_AWARD).get("index").toInteger(), c.claims);
        } else {
            EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REWARD_AWARD), 0);
        }
    }
    EXPECT_EQ(page->timer_count, 100) << "the last case ends full";
    EXPECT_TRUE(visibleHere("fb_tier6_mark"));
}

TEST_F(FeedBackTest, ARewardOfCoinsAPetAndAnItemAndATierListOfFour) {
    make<FeedBackWindow>();
    Value rows = tierRows(six, {100});
    // Replaces the prize of the first tier, which is the one shown because its threshold of 100 is
    // claimable. An item is a pair of id and count. The slots fill in the order coins, pet, item,
    // and the pet has no count.
    rows.get(1).set("prize", Value::record({{"index", 1},
                                            {"funds", 500},
                                            {"pet", Value::list({kPet})},
                                            {"item", Value::list({Value::list({kMaterial, 3})})}}));
    welfare(100, rows);
    EXPECT_EQ(slot("fb_slot1"), std::make_pair(std::string("item_10003"), std::string("x500")));
    EXPECT_EQ(slot("fb_slot2"), std::make_pair(PetSystem::getInstance()->getPetIconImage(kPet).first, std::string()));
    EXPECT_EQ(slot("fb_slot3"), std::make_pair(GetItemImageNameByEntryId(kMaterial).image, std::string("x3")));
    EXPECT_FALSE(visibleHere("fb_slot4_icon"));
    // The coins have no item id in the prize, yet their slot previews an item as well.
    press("fb_slot1_icon");
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 50001);

    // A list of the wrong length is reported but still drawn: four tiers appear, and the labels of
    // the other two are hidden.
    expectErrorLine("FeedBackWindow: 4 tiers, six expected");
    welfare(250, tierRows({100, 300, 600, 1000}, {}));
    EXPECT_TRUE(visibleHere("fb_tier4"));
    EXPECT_FALSE(visibleHere("fb_tier5"));
    EXPECT_FALSE(visibleHere("fb_tier6"));
    // 2000 is above all four thresholds, so four segments are full and add up to 311. The two
    // missing tiers add nothing.
    EXPECT_NEAR(FeedBackWindow::barFill(2000, {100, 300, 600, 1000}), 44 + 77 + 100 + 90, 0.01);
}

// ---- the prayer and level pages

TEST_F(TierPagesTest, ThePrayerPageShowsItsCountRewardsAndBonus) {
    auto* page = make<PrayWindow>();
    EXPECT_FALSE(lastSent(opCodes::C2G_ATTENDANCE_INFO).isNil());
    // The same table is changed and sent again twice below, so a field not touched there keeps its
    // value from here.
    Value pary = Value::record({{"status", 0},
                                {"count", 4},
                                {"prize1", Value::record({{"funds", 800},
                                                          {"item", Value::list({Value::list({kMaterial, 2})})},
                                                          {"pet", Value::list({kPet})}})},
                                {"prize2", Value::record({{"item", Value::list({Value::list({kMaterial, 5})})}})}});
    news(Value::record({{"pary", pary}}));
    EXPECT_FALSE(part("pray_btn")->isEnabled()) << "status 0";
    EXPECT_EQ(rich("pray_count"), format(Localize_cns("PRAY5"), 4));
    EXPECT_EQ(slot("pray_slot1"), std::make_pair(std::string("item_10003"), std::string("x800")));
    EXPECT_EQ(title("pray_slot2_name"), ItemSystem::getInstance()->getItemTemplateInfo(kMaterial).get("name").toString());
    // y grows downwards, so the smaller value is the higher one. The item in slot 2 has a name
    // under its count, the coins in slot 1 have none.
    EXPECT_LT(part("pray_slot2_count")->y(), part("pray_slot1_count")->y()) << "raised for the name";
    EXPECT_EQ(slot("pray_slot3").second, "") << "a pet has no count";
    EXPECT_EQ(slot("pray_slot4"), std::make_pair(GetItemImageNameByEntryId(kMaterial).image, std::string("x5")));
    press("pray_slot4_icon");
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kMaterial);
    wm().getWindow("ItemHintFrame")->hideWnd();  // the tips stand over the page until closed

    pary.set("status", 1);
    // Without the first prize, its three slots keep their frames and lose their icons. The icon of
    // slot 4 goes too, although the second prize is still in the record.
    pary.set("prize1", Value());
    news(Value::record({{"pary", pary}}));
    ASSERT_TRUE(part("pray_btn")->isEnabled());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(visibleHere("pray_slot" + std::to_string(i) + "_frame"));
        EXPECT_FALSE(visibleHere("pray_slot" + std::to_string(i) + "_icon"));
    }
    EXPECT_FALSE(visibleHere("pray_slot4_icon"));
    clearSent();
    press("pray_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_ATTENDANCE_DAY), 1);

    // Rewards beyond the three slots are left out.
    expectErrorLine("PrayWindow: a prize of 4 rewards for 3 slots");
    // The order here is coins, diamonds, item, pet, so the item takes slot 3 and the pet is
    // dropped. The top-up page puts the pet before the item.
    pary.set("prize1", Value::record({{"funds", 1}, {"gold", 2}, {"item", Value::list({Value::list({kMaterial, 3})})},
                                      {"pet", Value::list({kPet})}}));
    news(Value::record({{"pary", pary}}));
    EXPECT_EQ(slot("pray_slot3"), std::make_pair(GetItemImageNameByEntryId(kMaterial).image, std::string("x3")));
    (void)page;
    snapshotIfRequested("WelfareGetFrame_PrayWindow", hub()->getRootFrame());
}

// Makes rows for the levels 60 down to 10, each paying as many diamonds as its level. The
// claimable levels are the keys of the given table.
Value levelList(const Value& claimable) {
    Value list = Value::table();
    for (int64_t k = 6; k >= 1; --k)  // out of order: the page sorts
        list.push(Value::record({{"level", k * 10}, {"rank_list", Value::record({{"gold", k * 10}})}}));
    // Entry 1 is level 60 because of the reversed order, so this richer prize has to turn up in
    // the page's row 6 once it is sorted.
    list.get(1).set("rank_list", Value::record({{"gold", 100}, {"item", Value::list({Value::list({kMaterial, 2})})}}));
    list.set("recordList", claimable);
    return list;
}

// The hero is at 35. Levels 10 and 20 are reached and not claimable, so they read as claimed; 30
// can be claimed; 40 to 60 are out of reach and disabled. The claimable 35 matches no row, which
// is logged and changes nothing else.
TEST_F(TierPagesTest, TheLevelRowsFollowTheHerosLevelAndTheClaimableLevels) {
    setUpHero(Value::record({{"level", 35}}));
    auto* page = make<RankWindow>();
    EXPECT_FALSE(lastSent(opCodes::C2G_LEVEL_REWARD_INFO).isNil());
    Value claimable = Value::table();
    claimable.set(30, 1);
    expectErrorLine("RankWindow: the claimable level 35 names no row");
    claimable.set(35, 1);
    news(Value::record({{"rankList", levelList(claimable)}}));
    struct Row {
        const char* title;
        bool enabled;
    };
    const Row rows[6] = {{"YILINGQU", false}, {"YILINGQU", false}, {"LINGQU", true},
                         {"LINGQU", false},   {"LINGQU", false},   {"LINGQU", false}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(title("dengji_row" + std::to_string(k) + "_btn"), Localize_cns(rows[k - 1].title));
        EXPECT_EQ(part("dengji_row" + std::to_string(k) + "_btn")->isEnabled(), rows[k - 1].enabled);
    }
    // Row 6 (level 60, first in the list as it came) holds diamonds with the bare amount, then the item.
    EXPECT_EQ(slot("dengji_row6_slot1"), std::make_pair(std::string("item_10005"), std::string("100")));
    EXPECT_EQ(slot("dengji_row6_slot2"), std::make_pair(GetItemImageNameByEntryId(kMaterial).image, std::string("2")));
    EXPECT_EQ(slot("dengji_row1_slot1"), std::make_pair(std::string("item_10005"), std::string("10")));

    // The rows slide in one after another, 50 ms apart.
    EXPECT_TRUE(visibleHere("dengji_row1"));
    EXPECT_FALSE(visibleHere("dengji_row2"));
    // Row 1 came with the news, and each 50 ms brings the next. One frame shows row 2, and six
    // more cover rows 3 to 6 and the end of the timer.
    frames(1, 50);
    EXPECT_TRUE(visibleHere("dengji_row2"));
    EXPECT_FALSE(visibleHere("dengji_row3"));
    frames(6, 50);
    EXPECT_TRUE(visibleHere("dengji_row6"));
    EXPECT_EQ(page->timer, 0);
    // The last row has appeared but may still be sliding; 250 ms later it stands at 0.
    frames(5, 50);
    EXPECT_FLOAT_EQ(part("dengji_row6")->x(), 0);

    // Level 50 is above the hero's 35, yet its button works: the server's list decides about a
    // claim.
    claimable.set(50, 1);
    news(Value::record({{"rankList", levelList(claimable)}}));
    // The 35 is still in the table, so the second list logs the same line again.
    expectErrorLine("RankWindow: the claimable level 35 names no row");
    frames(10, 50);
    // Row 5 lies below the visible part of the list, so it is scrolled into view before the tap.
    dynamic_cast<ui::ScrollArea*>(part("dengji_scroll"))->scrollTo(0, 490);
    frames(2, 20);
    clearSent();
    press("dengji_row5_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_LEVEL_REWARD_AWARD).get("level").toInteger(), 50);
    snapshotIfRequested("WelfareGetFrame_RankWindow", hub()->getRootFrame());
}

// ---- the share and rating pages

TEST_F(TierPagesTest, TheShareRowsTellTheFirstSharesAndTheAnswerGoesAsTheRowLastTapped) {
    ShareSystem::getInstance()->clear();
    record(opSaveRecordKey::firstShare::weiXin, 1);
    auto* page = make<ShareWindow>();
    EXPECT_FALSE(visibleHere("share_row1_done"));
    EXPECT_TRUE(visibleHere("share_row2_done"));
    EXPECT_FALSE(visibleHere("share_row2_todo"));
    EXPECT_TRUE(visibleHere("share_row3_todo"));

    deliver(EventDefine::SHARE_RETURN, Value::record({{"id", 0}}));
    EXPECT_TRUE(ShareSystem::getInstance()->returns().empty()) << "no share started yet";

    struct Case {
        const char* row;
        bool hideFirst;
        int kind;
        const char* network;
    };
    // The second case hides and shows the page between the tap and the answer, and the answer
    // still counts. The invitation page forgets its tap in that case.
    for (const Case& c : {Case{"share_row3", false, ShareTypeIndex::QQShare, "qq"},
                          Case{"share_row1", true, ShareTypeIndex::XinLangShare, "xinLang"}}) {
        SCOPED_TRACE(c.row);
        press(c.row);
        EXPECT_EQ(ShareSystem::getInstance()->startedShares().back(), c.network);
        if (c.hideFirst) {
            page->onHide();
            page->onShow();
        }
        const Value args = Value::record({{"id", -200}, {"info", "x"}});
        deliver(EventDefine::SHARE_RETURN, args);
        ASSERT_FALSE(ShareSystem::getInstance()->returns().empty());
        EXPECT_EQ(ShareSystem::getInstance()->returns().back().type, c.kind);
        EXPECT_EQ(ShareSystem::getInstance()->returns().back().result.get("info").toString(), "x");
    }
    // Two answers, two entries, even after the extra hide and show: a listener left over from the
    // first show would have added a third.
    EXPECT_EQ(ShareSystem::getInstance()->returns().size(), 2u) << "once per answer";

    record(opSaveRecordKey::firstShare::qq, 1);
    EXPECT_TRUE(visibleHere("share_row3_done")) << "a hero change redraws at once";
    snapshotIfRequested("WelfareGetFrame_ShareWindow", hub()->getRootFrame());
    ShareSystem::getInstance()->clear();
}

// The two buttons of this page have no request behind them. The frames and the stars are still
// drawn.
TEST_F(TierPagesTest, TheRatingPageHasEmptyFramesAndSendsNothing) {
    make<GradeWindow>();
    clearSent();
    press("grade_panel1_btn");
    press("grade_panel2_btn");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(image("grade_panel1_frame1"), "kuang_1");
    EXPECT_EQ(image("grade_panel2_star5"), "pingJiangXingXing");
    snapshotIfRequested("WelfareGetFrame_GradeWindow", hub()->getRootFrame());
}

// ---- the month card

Value hornRecord(int64_t owned, int64_t time, int64_t l1, int64_t l2, int64_t l3) {
    // The owned tier is 0 for none, and the time left is in seconds. The three tiers are keyed by
    // their ids, 1000 to 1002, and each takes its required level from the arguments.
    Value r = Value::record({{"index", owned}, {"isget", 0}, {"time", time}});
    r.set(1000, Value::record({{"gold", 100}, {"level", l1}, {"rmb", 30}}));
    r.set(1001, Value::record({{"gold", 200}, {"level", l2}, {"rmb", 68}}));
    r.set(1002, Value::record({{"gold", 400}, {"level", l3}, {"rmb", 128}}));
    return r;
}

TEST_F(TierPagesTest, TheMonthCardRowsBuyClaimAndTheOwnedStrip) {
    struct Case {
        const char* what;
        int64_t level, owned, time;
        std::vector<bool> buy;
        bool claim;
        std::string gold;
        bool strip;
    };
    // At level 25 with needs of 10, 30 and 50, row 1 alone can be bought. Owning 1001 closes the
    // tier below it and leaves 1001 and 1002 open. The strip depends on the time left, but the
    // claim does not: the third case has no time and can still be claimed.
    const std::vector<Case> cases{
        {"no card at level 25", 25, 0, 0, {true, false, false}, false, "0", false},
        {"tier 1001 for ten and a half days", 99, 1001, 10 * kDay + 12 * 3600, {false, true, true}, true, "200", true},
        {"an owned card with no time left", 99, 1001, 0, {false, true, true}, true, "200", false},
    };
    auto* page = make<WarHornWindow>();
    EXPECT_FALSE(lastSent(opCodes::C2G_WAR_HORN_REWARD_INFO).isNil());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUpHero(Value::record({{"level", c.level}}));
        news(Value::record({{"warhorn", hornRecord(c.owned, c.time, 10, 30, 50)}}));
        frames(10, 50);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(part("haojiao_row" + std::to_string(k) + "_buy")->isEnabled(), c.buy[static_cast<size_t>(k) - 1]) << k;
        EXPECT_EQ(part("haojiao_get")->isEnabled(), c.claim);
        EXPECT_EQ(title("haojiao_gold"), c.gold);
        EXPECT_EQ(visibleHere("haojiao_strip"), c.strip);
    }
    news(Value::record({{"warhorn", hornRecord(1001, 10 * kDay + 12 * 3600, 10, 30, 50)}}));
    EXPECT_EQ(title("haojiao_strip_name"), Localize_cns("WAEHORN9"));
    // Ten and a half days show as 10; the half day is cut off.
    EXPECT_EQ(title("haojiao_strip_days"), "10" + Localize_cns("TITLE_DAY"));
    EXPECT_EQ(image("haojiao_strip_image"), "baiYin");
    frames(10, 50);
    snapshotIfRequested("WelfareGetFrame_WarHornWindow", hub()->getRootFrame());

    press("haojiao_row3_buy");
    EXPECT_EQ(purchases().back(), 1002);
    news(Value::record({{"warhorn", hornRecord(1002, kDay, 10, 30, 50)}}));
    frames(10, 50);
    // The claim carries the tier now owned, 1002, which came with the news above and not with the
    // purchase.
    press("haojiao_get");
    EXPECT_EQ(lastSent(opCodes::C2G_GET_WAR_HORN_REWARD).get("index").toInteger(), 1002);

    // An owned tier outside the three is logged and has neither gold nor a strip. The claim button
    // still stands enabled, as any owned tier other than 0 counts for it.
    expectErrorLine("WarHornWindow: the owned tier 7 is none of 1000 to 1002");
    news(Value::record({{"warhorn", hornRecord(7, kDay, 10, 30, 50)}}));
    EXPECT_EQ(title("haojiao_gold"), "0");
    EXPECT_FALSE(visibleHere("haojiao_strip"));
    EXPECT_TRUE(part("haojiao_get")->isEnabled());
    (void)page;
}

// The page and its popup both listen for the payment's answer, and each ends the wait for itself.
// The popup listens while it shows and stops when hidden.
TEST_F(TierPagesTest, ThePopupBuysItsTierAndEachListenerEndsTheWaitOnce) {
    make<WarHornWindow>();
    news(Value::record({{"warhorn", hornRecord(0, 0, 10, 30, 50)}}));
    auto* popup = window<WarHornBuyFrame>("WarHornBuyFrame");
    // The popup gets its tier before it is shown; picture, name and texts all come from this
    // record.
    popup->SetList(Value::record({{"index", 1000}, {"level", 10}, {"rmb", 30}, {"gold", 100}}));
    popup->showWnd();
    frames(2, 20);
    EXPECT_EQ(control("WarHornBuyFrame/buy_image")->image(), "heiTie");
    EXPECT_EQ(control("WarHornBuyFrame/buy_name")->title(), Localize_cns("WAEHORN8"));
    EXPECT_EQ(control("WarHornBuyFrame/buy_gold")->title(), format(Localize_cns("WAEHORN11"), 100));
    EXPECT_EQ(control("WarHornBuyFrame/buy_level")->title(), format(Localize_cns("WAEHORN5"), 10));
    EXPECT_EQ(control("WarHornBuyFrame/buy_price")->title(), format(Localize_cns("PRICE_TITLE2"), 30));
    ASSERT_TRUE(tap("WarHornBuyFrame/buy_btn").ok);
    EXPECT_EQ(purchases().back(), 1000);
    snapshotIfRequested("WarHornBuyFrame", popup->getRootFrame());
    {
        // Lives in a block of its own, so the count ends before the popup is shown again. With
        // both showing, one answer gives 2; with the popup hidden, the page alone adds one more,
        // which makes 3.
        Fired ends(EventDefine::MSG_WAIT_END);
        deliver(EventDefine::PAY_FORM_GAME_SERVER);
        EXPECT_EQ(ends.count, 2) << "the page and the popup";
        popup->hideWnd();
        deliver(EventDefine::PAY_FORM_GAME_SERVER);
        EXPECT_EQ(ends.count, 3);
    }
    // It is modal while it shows, and its close button closes it.
    popup->showWnd();
    frames(2, 20);
    EXPECT_TRUE(popup->getRootFrame()->isModal());
    ASSERT_TRUE(tap("WarHornBuyFrame/close_btn").ok);
    // The 300 ms let the closing finish. The root frame must then be neither visible nor modal,
    // because a modal frame left behind would go on holding the input.
    frames(15, 20);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->getRootFrame()->isVisible());
    EXPECT_FALSE(popup->getRootFrame()->isModal());
}

}  // namespace
}  // namespace rpg::test
