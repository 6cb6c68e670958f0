/*
 * Drives the relic popups through taps, frame steps and a set server time, and checks what they
 * show and which requests they send. The choice tests write the hero's mine into the relic system
 * and then show the choice window, whose countdown follows from the record's age against the
 * server time. Sent requests pile up until clearSent(), so a test clears them before the step it
 * measures. The later tests cover windows with no mine behind them: the tip, the rules, the notice
 * and the buff tip.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/RelicBuffFrame.h"
#include "game/ui/Activity/Relic/RelicChooseFrame.h"
#include "game/ui/Activity/Relic/RelicNotices.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Relic/RelicFixture.h"

namespace rpg::test {
namespace {

using relic_sample::held;

class RelicPopupsTest : public RelicTest {
protected:
    RelicChooseFrame* choose() { return window<RelicChooseFrame>("RelicChooseFrame"); }
    std::string countdown() {
        return dynamic_cast<ui::RichDisplayer*>(choose()->mElemList["countdown"])->plainText();
    }
    // The hero's mine taken `ago` seconds ago, of `size`.
    void heroMine(int64_t ago, int size) {
        // Overwrites the record under the pair 1, 3, with its age counted back from kNow. A later
        // setServerTime() therefore makes the mine older without a new record.
        relic()->setOneRelic(1, 3, held(1, 3, relic_sample::kHero, "Hero", kNow, ago, size));
    }
    // Uses the localized pattern itself, so no wording is fixed in the tests. The values are
    // minutes and seconds: a mine taken 10 seconds ago has 4 and 50 left of 300 seconds.
    static std::string left(int64_t m, int64_t s) { return format(Localize_cns("RELIC_TIPS21"), m, s); }
};

// Starts on the exact boundary: at an age equal to ReciprocalTime the countdown reads 0 and 0 but
// nothing goes out, and one second later the request does.
TEST_F(RelicPopupsTest, TheCountdownChoosesCoinsOnceWhenItRunsOut) {
    heroMine(opRelicExploreConfig::ReciprocalTime, opRelicMineType::Small);
    choose()->showWnd();
    EXPECT_EQ(countdown(), left(0, 0));
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_MINE_PRODUCE), 0) << "left 0 sends nothing";
    // Confirmed by hand on a small mine, option 3 with the tick would send 6, so a 1 in the
    // request shows that the run-out ignores both taps.
    ASSERT_TRUE(tap("RelicChooseFrame/opt3_frame").ok);
    ASSERT_TRUE(tap("RelicChooseFrame/protect_panel/tick_box").ok);
    setServerTime(kNow + 1);
    // 21 steps of 50 ms make 1050 ms, time for the countdown to notice the new server time.
    frames(21, 50);
    ASSERT_EQ(sentCount(opCodes::C2G_RELIC_MINE_PRODUCE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_PRODUCE)["produceType"], Value(1)) << "coins, whatever is ticked";
    EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_PRODUCE)["relicID"], Value(3));
    EXPECT_FALSE(choose()->isVisible());
    // Four more seconds pass with the window closed; a timer left running could send the choice
    // again.
    frames(40, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_MINE_PRODUCE), 1);
    EXPECT_EQ(timersOf(choose()), 0);

    // Shown after the run-out: the request goes at once and the window closes.
    clearSent();
    // The server time still stands at kNow + 1, so the mine is 1 second past the limit on showing
    // and no frame is needed before the request.
    choose()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_MINE_PRODUCE), 1);
    EXPECT_FALSE(choose()->isVisible());
    EXPECT_EQ(timersOf(choose()), 0);
    frames(30, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_MINE_PRODUCE), 1);
}

// Without protection the code equals the option number; protection adds 3, so option 3 gives 6 and
// option 1 gives 4. On a middle mine option 3 stays 3.
TEST_F(RelicPopupsTest, TheChoiceSendsItsCodeWithProtectionOnSmallMinesOnly) {
    struct Case {
        int size;
        int option;
        bool tick;
        int code;
    };
    const Case cases[] = {
        {opRelicMineType::Small, 3, true, 6},
        {opRelicMineType::Small, 2, true, 2},
        {opRelicMineType::Small, 1, true, 4},
        {opRelicMineType::Middle, 3, true, 3},
        {opRelicMineType::Big, 2, true, 2},
    };
    for (const Case& c : cases) {
        heroMine(10, c.size);
        clearSent();
        // Each show has to start with the tick cleared. The first round leaves it ticked; if that
        // survived, the two taps of the second round would end on ticked and send 5 instead of 2.
        choose()->showWnd();
        const bool small = c.size == opRelicMineType::Small;
        EXPECT_EQ(choose()->mElemList["protect_panel"]->isVisible(), small) << c.size;
        EXPECT_EQ(choose()->mElemList["bg"]->height(), small ? RelicChooseFrame::kSmallH : RelicChooseFrame::kOtherH);
        EXPECT_EQ(choose()->mElemList["opt2_image"]->image(), "item_8101");
        EXPECT_EQ(countdown(), left(4, 50));
        if (small) {
            EXPECT_TRUE(drawsAPicture("RelicChooseFrame_small"));
        }
        ASSERT_TRUE(tap("RelicChooseFrame/opt" + std::to_string(c.option) + "_frame").ok);
        EXPECT_TRUE(choose()->mElemList["opt" + std::to_string(c.option) + "_select"]->isVisible());
        // Looks at one option that was not tapped: option 1, or option 2 when 1 was tapped. In the
        // third round this also shows that the second round's choice is gone.
        EXPECT_FALSE(choose()->mElemList[std::string("opt") + (c.option == 1 ? "2" : "1") + "_select"]->isVisible());
        if (c.tick && small) {
            ASSERT_TRUE(tap("RelicChooseFrame/protect_panel/tick_box").ok);
            if (c.code == 2) {  // ticked, then unticked again
                ASSERT_TRUE(tap("RelicChooseFrame/protect_panel/tick_box").ok);
            }
        }
        ASSERT_TRUE(tap("RelicChooseFrame/sure_btn").ok);
        EXPECT_EQ(lastSent(opCodes::C2G_RELIC_MINE_PRODUCE)["produceType"], Value(c.code)) << c.size << " " << c.option;
        EXPECT_FALSE(choose()->isVisible());
    }
    heroMine(10, opRelicMineType::Small);
    clearSent();
    choose()->showWnd();
    ASSERT_TRUE(tap("RelicChooseFrame/close_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_RELIC_MINE_PRODUCE), 0) << "closing sends nothing";
}

TEST_F(RelicPopupsTest, ShowingTheChoiceFillsAnEmptyRelicDefenceFromTheAttackLineUp) {
    CampaignSystem* campaign = CampaignSystem::getInstance();
    campaign->updateCampaignArray({301, 18000, 0, 0, 0, 0}, BattleQueueType::RelicMine);
    campaign->updateCampaignArray({0, 0, 0, 0, 0, 0}, BattleQueueType::RelicMineDefence);
    heroMine(10, opRelicMineType::Small);
    choose()->showWnd();
    // The copy is made slot for slot inside showWnd(); no frame runs in between.
    EXPECT_EQ(campaign->getCampaignArray(BattleQueueType::RelicMineDefence), (PetArray{301, 18000, 0, 0, 0, 0}));
    choose()->hideWnd();
    // The only pet stands in the third slot, so a check of the first slot alone would take this
    // defence for empty and overwrite it.
    campaign->updateCampaignArray({0, 0, 18006, 0, 0, 0}, BattleQueueType::RelicMineDefence);
    choose()->showWnd();
    EXPECT_EQ(campaign->getCampaignArray(BattleQueueType::RelicMineDefence), (PetArray{0, 0, 18006, 0, 0, 0}))
        << "a defence with a pet is kept";
    choose()->hideWnd();

    // Without a mine of the hero the window closes at once.
    relic()->setSummary(3, 24, 0, 0, Value());
    // The record of mine 3 is still in the system here; it is the zeros in the summary that say
    // the hero holds none.
    choose()->showWnd();
    EXPECT_FALSE(choose()->isVisible());
}

TEST_F(RelicPopupsTest, TheMineWindowBringsAnOpenChoiceBackAboveIt) {
    heroMine(10, opRelicMineType::Small);
    choose()->showWnd();
    ASSERT_TRUE(tap("RelicChooseFrame/opt2_frame").ok);
    auto* mine = window<MyRelicFrame>("MyRelicFrame");
    mine->SetRelicInfoAndShow(1, 3);
    EXPECT_TRUE(choose()->isVisible());
    EXPECT_EQ(choose()->getChosen(), 1) << "shown again: the choice starts anew";
    // One timer, not two: a repeated show must not stack a second countdown on the first.
    EXPECT_EQ(timersOf(choose()), 1);
}

// The layer shows the choice when the hero comes to hold a mine, once its record is in and while the
// choice is open; a mine held from before, or one whose choice ran out, shows nothing.
TEST_F(RelicPopupsTest, ComingToHoldAMineShowsItsChoiceWhileItIsOpen) {
    EXPECT_FALSE(choose()->isVisible()) << "the sample's mine was held from before";
    struct Case {
        const char* what;
        int id;
        int64_t ago;
        bool recordFirst;
        bool shows;
    };
    // Each case has a mine id of its own, because a mine already known as held shows nothing.
    for (const Case& c : {Case{"the mine's record comes after the summary", 4, 10, false, true},
                          Case{"the record was in before", 5, 10, true, true},
                          Case{"the choice's time ran out", 6, opRelicExploreConfig::ReciprocalTime + 1, false, false}}) {
        SCOPED_TRACE(c.what);
        choose()->hideWnd();
        // The hero first holds no mine, so that the second summary is a change from none to this
        // one.
        relic()->setSummary(3, 24, 0, 0, Value::table());
        const Value mine = held(2, c.id, relic_sample::kHero, "Hero", kNow, c.ago);
        if (c.recordFirst) relic()->setOneRelic(2, c.id, mine);
        relic()->setSummary(3, 24, 2, c.id, Value::table());
        if (!c.recordFirst) {
            EXPECT_FALSE(choose()->isVisible()) << "no record yet";
            relic()->setOneRelic(2, c.id, mine);
        }
        // No frames run before this check, so the show has to happen within setSummary() or
        // setOneRelic(), whichever comes last.
        EXPECT_EQ(choose()->isVisible(), c.shows);
        // Shown once: later news of the same mine leaves a closed choice closed.
        choose()->hideWnd();
        relic()->setOneRelic(2, c.id, mine);
        relic()->setSummary(3, 24, 2, c.id, Value::table());
        EXPECT_FALSE(choose()->isVisible());
    }
}

TEST_F(RelicPopupsTest, TheTipPopupShowsItsKind) {
    auto* tips = window<RelicTipsFrame>("RelicTipsFrame");
    struct Case {
        int kind;
        const char *text, *button;
    };
    // Kind 0 stands for the call without an argument, which must look like kind 1. Kind 2 comes
    // between them so that the last case has to put both texts back.
    for (const Case& c : {Case{0, "RELIC_TIPS1", "SURE"}, Case{2, "RELIC_TIPS2", "RELIC_BTN_CHELI"},
                          Case{1, "RELIC_TIPS1", "SURE"}}) {
        if (c.kind) tips->setWndTypeAndShow(c.kind);
        else tips->setWndTypeAndShow();
        EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(tips->mElemList["tip"])->plainText(), Localize_cns(c.text)) << c.kind;
        EXPECT_EQ(tips->mElemList["return_title"]->title(), Localize_cns(c.button)) << c.kind;
        clearSent();
        ASSERT_TRUE(tap("RelicTipsFrame/return").ok);
        EXPECT_FALSE(tips->isVisible());
        EXPECT_TRUE(sent().empty()) << "the button only closes";
    }
}

TEST_F(RelicPopupsTest, TheRulesOpenOnTheFirstRowAndTheNoticeFillsItsRows) {
    auto* rules = window<RelicDescribeFrame>("RelicDescribeFrame");
    rules->showWnd();
    auto* text = dynamic_cast<ui::RichDisplayer*>(rules->mElemList["rules"]);
    EXPECT_EQ(text->scrollOffset(), 0);
    const std::string all = flat(text->plainText()), last = Localize_cns("RELIC_HELP_TEXT11");
    // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
    // substr() would throw.
    ASSERT_GE(all.size(), last.size());
    EXPECT_EQ(all.substr(all.size() - last.size()), last) << "filled down to the last row";
    auto* notice = window<RelicOpenWelfareFrame>("RelicOpenWelfareFrame");
    notice->showWnd();
    // Fills row 2 only; the empty name in row 1 shows that the index is not shifted.
    notice->updateOnePlayerWnd(2, Value::record({{"body", 301}, {"name", "Ann"}, {"level", 33}}));
    EXPECT_EQ(notice->mElemList["player2_name"]->title(), "Ann");
    EXPECT_EQ(notice->mElemList["player2_level"]->title(), "Lv 33");
    EXPECT_FALSE(notice->mElemList["player2_head"]->image().empty());
    EXPECT_EQ(notice->mElemList["player1_name"]->title(), "");
}

// Opening and closing each start a slide, which six steps of 50 ms see finished. A tap during a
// slide is dropped, not queued, so the tip is still there after the slide-in.
TEST_F(RelicPopupsTest, TheBuffTipIgnoresTapsWhileItSlides) {
    auto* tip = window<RelicBuffFrame>("RelicBuffFrame");
    EXPECT_TRUE(tip->showTips(1, "Defence", "#limeup 10%"));
    EXPECT_TRUE(tip->isSliding());
    tip->onClickClose();
    frames(6, 50);
    EXPECT_TRUE(tip->isVisible()) << "a tap during the slide-in is ignored";
    EXPECT_EQ(tip->mElemList["title"]->title(), "Defence");
    tip->onClickClose();
    EXPECT_TRUE(tip->isSliding());
    tip->onClickClose();  // a second close during the slide-out
    frames(6, 50);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->getKind(), 1);
    // Closing clears the title but leaves the kind, so the kind is no sign that a tip is showing.
    EXPECT_EQ(tip->getTitle(), "");
}

}  // namespace
}  // namespace rpg::test
