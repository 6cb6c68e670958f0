/*
 * Drives the chapter map's timed-goal strip, first-clear notice and next-function button on the
 * fixture's own map 90. Goals and first-clear answers arrive as delivered events, and the server
 * clock moves on with the ticked frames. The tests then read the result back from the window's
 * controls. Progress has to be set with reach before open, since showing the map is what fills its
 * pages and buttons. A goal delivered to a shown map draws the strip at once, while one heard
 * earlier waits for a tick.
 */
#include "game/ui/Campaign/CopyCardFrameNotices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Campaign/ChapterMapFixture.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr int64_t kNow = 1'700'000'000;

// A rich text's rows as one line.
std::string oneLine(const ui::RichDisplayer* text) {
    // The row breaks depend on the text's layout width, so they are dropped before comparing with
    // an expected string that has none.
    std::string s = text->plainText();
    std::erase(s, '\n');
    return s;
}

class CopyCardFrameNoticesTest : public ChapterMapFixture {
protected:
    // The clock is set after the base set-up and before any goal, so each remaining time counts
    // down from a known moment.
    void SetUp() override {
        ChapterMapFixture::SetUp();
        setServerTime(kNow);
        // The goals end on stages of the test's own map, so the sample stages (all won) end none.
        GetDataTable("campaignExciteConfig").get(1).set("last", 9202);
        GetDataTable("campaignExciteConfig").get(3).set("last", 9202);
    }
    // Delivery is immediate: the tests read the strip right after this call, with no frame in
    // between.
    void goal(const Value& index, const Value& seconds) {
        deliver(EventDefine::EXCITE_LIMIT_CAMPAIGN,
                Value::record({{"campaignIndex", index}, {"campaignRemainTime", seconds}}));
    }
    // Countdown ticks: the server clock runs on with the frames.
    void tick(int seconds = 1) { frames(seconds, 1000); }
    // Text and background must both be shown. If just one of them is, the result is "hidden", so a
    // half-hidden strip cannot pass as a shown one.
    std::string strip() {
        auto* text = map()->elem<ui::RichDisplayer>("excite_tips");
        return shown("excite_tips") && shown("excite_tips_bg") ? oneLine(text) : "hidden";
    }
    // The strip's text for index 3 (Market Lane, five Red Potions and 100 diamonds) at that time.
    static std::string goal3(const std::string& time) {
        // The comma belongs to the item and not to the diamonds, so the prize part reads item,
        // count, comma, diamonds.
        return format(Localize_cns("CAMPAIGN_EXCITE_TIPS"), time, "Market Lane",
                      "Red Potion" + format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 5) + "," +
                          format(Localize_cns("CAMPAIGN_EXCITE_GOLD_NUM"), 100));
    }
    GuideFuncTipsFrame* preview() { return window<GuideFuncTipsFrame>("GuideFuncTipsFrame"); }
};

TEST_F(CopyCardFrameNoticesTest, TheStripCountsDownFromTheServerClockWhileTheMapIsShown) {
    reach(9102);
    open(Value(kFirst));
    goal(3, 3725);
    // 3725 s is 1 x 3600 + 2 x 60 + 5, hence 1:02:05.
    EXPECT_EQ(strip(), goal3("1:02:05"));
    tick();
    EXPECT_EQ(strip(), goal3("1:02:04"));
    // Late ticks do not slow it: the server clock has run on 10 s for one tick.
    setServerTime(GetServerTime() + 9);
    // The clock was moved 9 s by hand and this tick adds 1 s, so 3724 - 10 = 3714 s remain, which
    // is 1:01:54. A countdown that took off one second per tick would show 1:02:03 here.
    tick();
    EXPECT_EQ(strip(), goal3("1:01:54"));
    ui::Control* bg = mapElem("excite_tips_bg");
    ui::Control* region = mapElem("contrl_region");
    EXPECT_FLOAT_EQ(bg->y() + bg->height(), region->height()) << "at the bottom of the content region";
    EXPECT_FLOAT_EQ(mapElem("excite_tips")->x(), 75);
    // The strip lies over the content region, so it has to let touches through to what is under
    // it.
    EXPECT_TRUE(bg->touchPassThrough());
}

TEST_F(CopyCardFrameNoticesTest, AGoalHeardWhileHiddenShowsAtTheFirstTickAfterTheShow) {
    reach(9102);
    goal(3, 100);
    EXPECT_EQ(timersOf(map()), 1) << "the countdown runs while the map is hidden";
    tick(30);
    open(Value(kFirst));
    EXPECT_EQ(strip(), "hidden");
    tick();
    // 30 ticks pass hidden and one after the show: 100 - 31 = 69 s, or 0:01:09. Time spent hidden
    // is counted too.
    EXPECT_EQ(strip(), goal3("0:01:09"));
}

TEST_F(CopyCardFrameNoticesTest, TheCountdownEnds) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // Each case starts from a strip on display with 1000 s left and must end with the strip
    // hidden, no timer on the window and the stored timer handle back at 0.
    const std::vector<Case> cases{
        {"its time runs out", [this] { goal(3, 2), tick(2); }},
        {"a goal of index 0 replaces it", [this] { goal(0, 500); }},
        {"a goal of 0 s replaces it", [this] { goal(3, 0); }},
        {"a goal without fields replaces it", [this] { deliver(EventDefine::EXCITE_LIMIT_CAMPAIGN); }},
        {"every goal's last stage is won: no strip, and the next tick ends it",
         [this] {
             // 9203 lies past 9202, the last stage of the goals, so the goal has nothing left to
             // announce. The strip goes at once, but the timer stays until the next tick, which is
             // why this case needs one.
             reach(9203);
             goal(3, 500);
             EXPECT_EQ(strip(), "hidden");
             tick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reach(9102);
        open(Value(kFirst));
        goal(3, 1000);
        ASSERT_NE(strip(), "hidden");
        c.act();
        EXPECT_EQ(strip(), "hidden");
        EXPECT_EQ(timersOf(map()), 0);
        EXPECT_EQ(map()->exciteCampaignPrizeTimer, 0);
        // The cases share one window, so it is hidden here for the next open to be a real show.
        map()->hideWnd();
    }
}

TEST_F(CopyCardFrameNoticesTest, APageChangeHidesTheStripUntilTheNextTick) {
    // 9201 is the first stage of chapter 92; reaching it gives the map a second page, without
    // which there would be no next arrow to tap.
    reach(9201);
    open(Value(kFirst));
    goal(3, 600);
    ASSERT_NE(strip(), "hidden");
    ASSERT_TRUE(tap("CopyCardFrame/next_btn"));
    EXPECT_EQ(strip(), "hidden");
    tick();
    // The page change does not touch the countdown itself: 600 - 1 = 599 s, or 0:09:59.
    EXPECT_EQ(strip(), goal3("0:09:59"));
}

TEST_F(CopyCardFrameNoticesTest, AGoalIndexWithoutARecordLogsAtEachTickAndShowsNothing) {
    reach(9102);
    open(Value(kFirst));
    expectErrorLine("CCopyCardFrame.updateExciteTips campaignExciteConfig index 7 is null\t");
    // Index 7 has no row in campaignExciteConfig. The time left is still above 0 after one tick,
    // so a missing row hides the strip without ending the timer.
    goal(7, 5);
    EXPECT_EQ(strip(), "hidden");
    tick();
    EXPECT_EQ(timersOf(map()), 1) << "the countdown goes on";
}

TEST_F(CopyCardFrameNoticesTest, ThePrizeTextListsEachItemWithItsCommaThenTheDiamonds) {
    const std::string potion = "Red Potion" + format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 2) + ",";
    const std::string sword = "Iron Sword" + format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 1) + ",";
    // A prize is a pair of item template id and count: 6001 is the Red Potion and 5001 the Iron
    // Sword of the expected texts.
    const Value potions = Value::list({6001, 2}), swords = Value::list({5001, 1});
    struct Case {
        const char* name;
        Value items;
        int gold;
        std::string text;
    };
    const std::vector<Case> cases{
        {"two prizes and no diamonds: ending with the comma", Value::list({potions, swords}), 0, potion + sword},
        {"diamonds after the items", Value::list({potions}), 50,
         potion + format(Localize_cns("CAMPAIGN_EXCITE_GOLD_NUM"), 50)},
        {"nothing", Value::table(), 0, ""},
        {"an item without a template is left out", Value::list({Value::list({424242, 3}), potions}), 0, potion},
    };
    // The item without a template stands first in its list, so the case also shows that the prizes
    // after it are still written.
    expectErrorLine("CopyCardFrame.updateExciteTips item 424242 has no template, left out of the prizes");
    for (const Case& c : cases)
        EXPECT_EQ(excitePrizeText(Value::record({{"item", c.items}, {"rmbGold", c.gold}})), c.text) << c.name;
}

TEST_F(CopyCardFrameNoticesTest, TheTimeHasNoBoundOnItsHours) {
    // Minutes and seconds are padded to two digits and hours are not. 26 hours stay 26 and do not
    // roll over into a day.
    const std::vector<std::pair<int64_t, std::string>> cases{
        {3725, "1:02:05"}, {0, "0:00:00"}, {59, "0:00:59"}, {26 * 3600 + 5 * 60 + 9, "26:05:09"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(exciteTimeText(seconds), text) << seconds;
}

TEST_F(CopyCardFrameNoticesTest, TheFirstClearNoticeShowsTheNewestAnswerOfTheShow) {
    reach(9102);
    open(Value(kFirst));
    // Showing the map sends the question once; the answers come later as events, so the notice
    // starts hidden.
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP), 1);
    EXPECT_FALSE(shown("shou_tong_rd_bg"));
    auto* text = map()->elem<ui::RichDisplayer>("shou_tong_rd");
    deliver(EventDefine::CAMPAIGN_NOTPASS_SERVER, Value::record({{"campaignId", 9102}}));  // no name: ignored
    EXPECT_FALSE(shown("shou_tong_rd_bg"));
    // Both stages have names, so both answers count. The second one, for 9103 "Old Keep", replaces
    // the text of the first.
    for (int stage : {9101, 9103}) deliver(EventDefine::CAMPAIGN_NOTPASS_SERVER, Value::record({{"campaignId", stage}}));
    ASSERT_TRUE(shown("shou_tong_rd_bg"));
    EXPECT_EQ(oneLine(text), format(Localize_cns("CAMPAIGN_SHOUTONGTISHI"), "Old Keep"));
    ui::Control* bg = mapElem("shou_tong_rd_bg");
    const float w = text->layoutWidth();
    // The background is the text's width plus 20 and ends at x 640. A text 200 wide would give a
    // background 220 wide at x 420.
    EXPECT_FLOAT_EQ(bg->width(), w + 20);
    EXPECT_FLOAT_EQ(bg->x(), 640 - w - 20);
    EXPECT_FLOAT_EQ(bg->y(), -5);
    EXPECT_FLOAT_EQ(text->width(), w + 5);

    map()->hideWnd();
    deliver(EventDefine::CAMPAIGN_NOTPASS_SERVER, Value::record({{"campaignId", 9101}}));  // heard only while shown
    open(Value(kFirst));
    EXPECT_FALSE(shown("shou_tong_rd_bg")) << "hidden again at every show";
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_NOT_SERVER_FIRST_CAMP), 2);
}

TEST_F(CopyCardFrameNoticesTest, NeverAgainHidesTheButtonUntilAnotherStageOpensTheNextFunction) {
    reach(9102);
    open(Value(kFirst));
    ASSERT_TRUE(shown("next_func_btn"));
    ASSERT_TRUE(tap("CopyCardFrame/next_func_btn"));
    ASSERT_TRUE(preview()->isVisible());
    EXPECT_EQ(preview()->funcIndex().toString(), "124");
    EXPECT_EQ(preview()->campaignId().toInteger(), 9103);

    // The preview's never-again button.
    ASSERT_TRUE(preview()->mElemList["not_to_show"]->isVisible());
    ASSERT_TRUE(tap("GuideFuncTipsFrame/not_to_show"));
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_FALSE(shown("next_func_btn"));
    // The list holds stage ids, not function indexes, and outlives a hide. The button can
    // therefore return as soon as the next function belongs to another stage.
    EXPECT_EQ(map()->noShowNextFunc, std::vector<int64_t>{9103});
    for (int show = 0; show < 2; ++show) {
        map()->hideWnd();
        open(Value(kFirst));
        EXPECT_FALSE(shown("next_func_btn")) << "still the function of stage 9103";
    }
    map()->hideWnd();
    reach(9201);  // 9103 won: the next function is the one of stage 9202
    open(Value(kSecond));
    EXPECT_TRUE(shown("next_func_btn"));
    // The button's record is a list of function index and stage id. Values count from 1 here, so
    // entry 2 is the stage.
    EXPECT_EQ(map()->controlDataTable["next_func_btn"][2].toInteger(), 9202);
}

TEST_F(CopyCardFrameNoticesTest, ATapWithoutARecordOrWithoutAStageRowOpensNothing) {
    reach(9102);
    open(Value(kFirst));
    // The first call finds a record whose stage 424242 has no row, the second finds no record at
    // all. The handler is called directly because both states are made by hand.
    map()->controlDataTable["next_func_btn"] = Value::list({"124", 424242});
    map()->nextFuncTips(Value());
    map()->controlDataTable.erase("next_func_btn");
    map()->nextFuncTips(Value());
    EXPECT_FALSE(preview()->isVisible());
}

TEST_F(CopyCardFrameNoticesTest, UnloadingGivesTheGoalBackForGood) {
    // The goal comes before loadWnd, so the countdown already runs when the window is loaded.
    // Unloading must take away both the timer and the event registration.
    goal(3, 100);
    map()->loadWnd();
    map()->unLoadWnd();
    EXPECT_EQ(registrationsOf(map()).count(EventDefine::EXCITE_LIMIT_CAMPAIGN), 0u);
    EXPECT_EQ(timersOf(map()), 0);
}

TEST_F(CopyCardFrameNoticesTest, Snapshot) {
    reach(9102);
    open(Value(kFirst));
    goal(3, 3725);
    deliver(EventDefine::CAMPAIGN_NOTPASS_SERVER, Value::record({{"campaignId", 9103}}));
    frames(8, 100);  // past the unlock of the stage to play now
    // The strip is looked up by its goal's name and not by its time, so the check does not depend
    // on how many seconds the frames above took.
    EXPECT_TRUE(showsTexts(map()->getRootFrame(), {"The Dawn Road", "Dawn Gate", "Old Keep",
                                                   format(Localize_cns("CAMPAIGN_SHOUTONGTISHI"), "Old Keep"),
                                                   "Market Lane"}));
    EXPECT_TRUE(showsImages(map()->getRootFrame(), {"yiTongGuan", "zhengZaiTiaoZhan", "qiPao"}));
    snapshotIfRequested("CopyCardFrame_notices");
}

}  // namespace
}  // namespace rpg::test
