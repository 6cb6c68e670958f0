/*
 * Opens the sweep confirmation window for a stage, taps its buttons and checks what follows: a
 * sweep request, the stamina purchase window or the ticket guide. The player's stamina, VIP level
 * and tickets are set first, because the window's text and the outcome of a tap depend on them.
 * The cases of the tap table share the same windows, so each one clears the sent messages before
 * it starts and hides the visible windows when it ends.
 */
#include "game/ui/Campaign/WeapConfirmFrame.h"

#include <gtest/gtest.h>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Stage 1002 of the sample table ("Old Bridge", 6 stamina a fight).
constexpr int kStage = 1002;
// The stamina limits in the tap cases come from this: ten sweeps need 10 * 6 = 60, so 59 is one
// point short of ten but enough for one, and 5 is too little even for one.
constexpr int kCost = 6;

class WeapConfirmFrameTest : public WindowTest {
protected:
    // The player's stamina, VIP level and sweep tickets.
    void player(int64_t power, int64_t vip, int64_t tickets) {
        // Only two fields of the sample hero are replaced; the rest keep their sample values.
        // Tickets are not part of the hero record but an item count in ItemSystem, hence the
        // separate call.
        Value hero = sampleHero();
        hero.set("power", power);
        hero.set("VIP_level", vip);
        setHero(hero);
        ItemSystem::getInstance()->setItemCount(SpecailItemId::SAODANG, 0, tickets);
    }
    WeapConfirmFrame* sweep() { return window<WeapConfirmFrame>("WeapConfirmFrame"); }
    GlodAndPowerBuyFrame* buy() { return window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame"); }
    // A failed ASSERT returns from this helper alone, so the calling test goes on with the failure
    // recorded.
    void open() {
        sweep()->showConfirmFrame(Value(kStage), Value(kCost));
        ASSERT_TRUE(sweep()->isVisible());
    }
    std::string text() { return sweep()->elem<ui::RichDisplayer>("text")->plainText(); }
};

TEST_F(WeapConfirmFrameTest, AStageIsSweptFromThreeStarsOrFromOneWhenItHasNoName) {
    CampaignSystem* campaigns = CampaignSystem::getInstance();
    // With its name blanked, row 1003 is sweepable from one star, while the named stage 1002 needs
    // three. Stage 4242 has no row and follows the same rule as an empty name.
    GetDataRow("CampaignConfig", 1003).set("name", "");
    struct Case {
        const char* what;
        int stage, stars;
        bool sweepable;
    };
    const Case cases[] = {
        {"named, two stars", kStage, 2, false},     {"named, three stars", kStage, 3, true},
        {"empty name, one star", 1003, 1, true},    {"empty name, no star", 1003, 0, false},
        {"no row at all, one star", 4242, 1, true}, {"no stage chosen", 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stars are set even for stage 0, which shows that "no stage" is refused whatever its
        // star level: it has three stars here and still can't be swept.
        campaigns->setCampaignStarLevel(c.stage, c.stars);
        EXPECT_EQ(WeapConfirmFrame::canSweep(c.stage), c.sweepable);
    }
}

TEST_F(WeapConfirmFrameTest, ShowingNeedsAStageAndStartsFromOneSweepWithTheTicketLine) {
    player(60, 3, 7);
    sweep()->showConfirmFrame(Value(), Value(kCost));
    EXPECT_FALSE(sweep()->isVisible()) << "no stage, no window";
    // The cost is stored even though the window stayed hidden. The next call gives no cost and has
    // to overwrite this 6 with 0.
    EXPECT_EQ(sweep()->consume, kCost);

    sweep()->showConfirmFrame(Value(kStage));
    EXPECT_EQ(sweep()->consume, 0) << "no cost given counts as none";
    ASSERT_TRUE(sweep()->isVisible());
    ui::Control* root = sweep()->getRootFrame();
    EXPECT_EQ(root->layer(), ui::Layer::Modal);
    EXPECT_FLOAT_EQ(root->size().w, WeapConfirmFrame::kWidth);
    EXPECT_FLOAT_EQ(root->size().h, WeapConfirmFrame::kHeight);
    EXPECT_FALSE(sweep()->mElemList["title"]->isVisible());
    EXPECT_FALSE(sweep()->mElemList["title_bg"]->isVisible());
    EXPECT_TRUE(sweep()->elem<ui::CheckBox>("once")->isChecked());
    EXPECT_FALSE(sweep()->elem<ui::CheckBox>("ten")->isChecked());
    // The 7 is the ticket count given to player() above, and the VIP line follows it on a second
    // row.
    EXPECT_EQ(text(), Localize_cns("SWEEP_TITLE_COUNT") + "7\n" + Localize_cns("SWEEP_VIP_FREE"));

    // The close button sits at the bottom centre and hides, forgetting the stage and its cost.
    ui::Control* close = sweep()->mElemList["close_btn"];
    EXPECT_FLOAT_EQ(close->x() + close->size().w / 2, WeapConfirmFrame::kWidth / 2);
    ASSERT_TRUE(tap("WeapConfirmFrame/close_btn"));
    EXPECT_FALSE(sweep()->isVisible());
    EXPECT_TRUE(sweep()->curCampaignId.isNil());
    EXPECT_EQ(sweep()->consume, 0);
    EXPECT_EQ(sentCount(opCodes::C2G_CHAMPION_WEAP), 0);
}

TEST_F(WeapConfirmFrameTest, EachTapChecksStaminaThenTicketsBeforeItSends) {
    // The rules under test run in order. Stamina is compared with count * 6 first; only then do
    // tickets matter, and one sweep needs one ticket up to VIP 3, none at VIP 4. So nine tickets
    // allow "once" but not "ten" at VIP 3, while zero tickets allow both at VIP 4.
    struct Case {
        const char* what;
        int64_t power, vip, tickets;
        const char* button;
        // What follows: the sweeps sent, or the purchase window, or the ticket guide.
        int sent;
        bool purchase, guide;
    };
    const Case cases[] = {
        {"exactly ten times the stamina", 10 * kCost, 3, 10, "ten", 10, false, false},
        {"one point short of ten", 10 * kCost - 1, 3, 10, "ten", 0, true, false},
        {"one point short of ten still sweeps once", 10 * kCost - 1, 3, 10, "once", 1, false, false},
        {"no stamina for one", kCost - 1, 4, 10, "once", 0, true, false},
        {"no ticket at VIP 3", 100, 3, 0, "once", 0, false, true},
        {"no ticket at VIP 4, once", 100, 4, 0, "once", 1, false, false},
        {"no ticket at VIP 4, ten", 100, 4, 0, "ten", 10, false, false},
        {"nine tickets, once", 100, 3, 9, "once", 1, false, false},
        {"nine tickets, ten", 100, 3, 9, "ten", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.power, c.vip, c.tickets);
        clearSent();
        // The purchase window outlives a case, so its type is reset here; the type 2 expected
        // below must then come from this case's tap.
        buy()->SetType(0);
        open();
        ASSERT_TRUE(tap(std::string("WeapConfirmFrame/panel/") + c.button));
        // A count of 0 stands for a refused sweep, so this field also selects which set of checks
        // runs. An accepted tap sends one request carrying the whole count, not one request per
        // sweep.
        if (c.sent) {
            const Value request = lastSent(opCodes::C2G_CHAMPION_WEAP);
            EXPECT_EQ(sentCount(opCodes::C2G_CHAMPION_WEAP), 1);
            EXPECT_EQ(request["campaignId"].toInteger(), kStage);
            EXPECT_EQ(request["weapCount"].toInteger(), c.sent);
            EXPECT_FALSE(sweep()->isVisible());
        } else {
            EXPECT_EQ(sentCount(opCodes::C2G_CHAMPION_WEAP), 0);
            EXPECT_TRUE(sweep()->isVisible()) << "a refused sweep leaves the window open";
        }
        EXPECT_EQ(buy()->isVisible(), c.purchase);
        if (c.purchase) {
            EXPECT_EQ(buy()->type1, 2);
            EXPECT_EQ(buy()->sum, 1);
            EXPECT_EQ(tagTips().back(), Localize_cns("FIGHT_CAMPAIGN_TILIBUZU"));
            answerExchanges();
        }
        EXPECT_EQ(wm().isVisible("FunTipsFrame"), c.guide);
        // A refused sweep leaves the confirmation window open, perhaps with a second window beside
        // it. Left visible, they would spoil the visibility checks of the next case.
        for (const char* name : {"WeapConfirmFrame", "GlodAndPowerBuyFrame", "FunTipsFrame"})
            if (wm().isVisible(name)) wm().hideWindow(name);
    }
}

TEST_F(WeapConfirmFrameTest, TheTicketGuideIsTheItemSourceGuideForTheSweepTicket) {
    player(100, 0, 0);
    // This is more than a query: when tickets are short it also opens the guide, which is why the
    // window can be inspected straight after the call.
    EXPECT_TRUE(WeapConfirmFrame::lacksTickets(1));
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getEvent(), "item");
    EXPECT_EQ(guide->getEventId(), Value(SpecailItemId::SAODANG));
    EXPECT_TRUE(guide->getLevelCallers().empty()) << "no caller window is hidden";
}

TEST_F(WeapConfirmFrameTest, Snapshot) {
    player(60, 3, 12);
    open();
    // The ticket label and its number are looked for as one text, so the 12 set by player() must
    // directly follow the label.
    EXPECT_TRUE(showsTexts(sweep()->getRootFrame(), {Localize_cns("SWEEP_TITLE_COUNT") + "12", Localize_cns("SWEEP_VIP_FREE"),
                                                     Localize_cns("BUTTON_TITLE_SWEEP"), Localize_cns("SWEEP_COUNT_TEN")}));
    snapshotIfRequested("WeapConfirmFrame");
}

}  // namespace
}  // namespace rpg::test
