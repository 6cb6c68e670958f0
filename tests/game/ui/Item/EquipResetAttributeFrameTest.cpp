/*
 * Takes the reset window through a roll: the current values and costs, the cast request, the
 * preview of the result, and keeping or discarding it. A stored cast_value opens the result, and
 * the reset events switch the mode while the window shows. Building a piece again under the same
 * id acts as a server update, so several tests steer the open window through its item. The
 * remaining tests cover shortfalls, the guide's hiding and showing of its callers, and the button
 * for maximum values.
 */
#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "game/ui/Item/EquipUpgradeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The blade's base ratio bands (grade 3): 0.8-0.9, 0.9-1.0, 1.0-1.2; its attack runs 300 to 400.
class EquipResetAttributeFrameTest : public EquipUpgradeFixture {
protected:
    EquipResetAttributeFrame* frame() { return window<EquipResetAttributeFrame>("EquipResetAttributeFrame"); }
    // The fixed_value table maps an attribute to its value, so {[2]=300} is an attack of 300, and
    // equip_build holds the one ratio that picks the colour. Fields passed in f are kept and these
    // two tables added, which is how pending() brings in its cast.
    Item* piece(int id, const std::string& ratio = "0.95", const std::string& value = "{[2]=300}", Fields f = Fields()) {
        f.tables.push_back({"fixed_value", value});
        f.tables.push_back({"equip_build", "{" + ratio + "}"});
        return legend(id, kBlade, f);
    }
    // The cast_value is what makes a roll pending. The preview scales the value by cast over
    // ratio, and the default ratio of 1 keeps this plain: 300 with a cast of 1.2 previews as 360.
    Item* pending(int id, double cast, const std::string& ratio = "1") {
        return piece(id, ratio, "{[2]=300}", {.numbers = {{"cast_value", cast}}});
    }
    void open(Item* item) {
        frame()->onSetItemAndShow(Value(static_cast<Object*>(item)));
        slide();
    }
    // The ids are fixed, so another call sets the counts of the same two stacks anew and a test
    // can move from short to enough.
    void costs(int silver, int dust) {
        material(900, kSilver, silver);
        material(901, kDust, dust);
    }
    bool waiting() { return GameNetDispatcher::getInstance()->isWaiting(); }
};

TEST_F(EquipResetAttributeFrameTest, RowsShowTheValuesWithTheirMaximaInTheRatiosTierColour) {
    hero(45, 100000);
    // A ratio of 0.95 lies in the second band, 0.9-1.0, whose tier is drawn in cyan. The 400 in
    // the row is the top of the blade's attack range.
    open(piece(71, "0.95"));
    EXPECT_EQ(text("EquipResetAttributeFrame/attr1"), "Attack+300 (" + Localize_cns("EQUIP_INTENSIFY_TIPS20") + "400) ");
    EXPECT_EQ(text("EquipResetAttributeFrame/head_name"), "Legend Blade");
    EXPECT_EQ(control("EquipResetAttributeFrame/head_banner")->image(), "_wuQi");
    auto* row = dynamic_cast<ui::RichDisplayer*>(control("EquipResetAttributeFrame/attr1"));
    EXPECT_NE(row->markup().find("color=\"cyan\""), std::string::npos);
    EXPECT_FALSE(frame()->inResultMode());
    EXPECT_TRUE(visible("EquipResetAttributeFrame/reset"));
    snapshotIfRequested("EquipResetAttributeFrame_cost");
    frame()->hideWnd();

    // Attribute 12 is shown as a percentage with two decimals, so a stored 0.03 reads 3.00%. The
    // ratio of 0.5 has no band, which must still give the row a colour.
    open(legend(72, kBoots, {.tables = {{"fixed_value", "{[12]=0.03}"}, {"equip_build", "{0.5}"}}}));
    EXPECT_EQ(text("EquipResetAttributeFrame/attr1"), "Speed+3.00% (" + Localize_cns("EQUIP_INTENSIFY_TIPS20") + "5.00%) ");
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(control("EquipResetAttributeFrame/attr1"))->markup().find("color=\"lime\""),
              std::string::npos)
        << "a ratio in no band takes tier 1's colour";
}

TEST_F(EquipResetAttributeFrameTest, ACastNeedsCoinsFirstThenMaterialsAndWaitsForTheAnswer) {
    struct Case {
        const char* what;
        double cash;
        int silver;
        const char* tip;
        bool coinGuide;
    };
    // A cast takes 2000 coins, and with one dust held a silver of 1 is short and 2 is enough. The
    // first case lacks both coins and silver and may give one tip only, which shows that the coin
    // check ends the attempt before the materials are looked at.
    const Case cases[] = {
        {"coins and materials short: the coin path", 10, 0, "DO_NOT_HAVE_ENOUGH_MONEY", true},
        {"materials short", 100000, 1, "SKILL_HINT_NOT_ENOUGH_CAILIAO", false},
        {"exactly the coins of a cast", 2000, 2, nullptr, false},
    };
    int id = 80;
    for (const Case& k : cases) {
        hero(45, k.cash);
        costs(k.silver, 1);
        open(piece(++id));
        const int tipsBefore = static_cast<int>(tagTexts().size());
        frames(5, 50);  // the window slides in first
        ASSERT_TRUE(tap("EquipResetAttributeFrame/reset").ok) << k.what;
        EXPECT_EQ(static_cast<int>(tagTexts().size()) - tipsBefore, k.tip ? 1 : 0) << k.what;
        if (k.tip) {
            EXPECT_EQ(tips(k.tip), 1) << k.what;
        }
        EXPECT_EQ(guideShown(), k.coinGuide) << k.what;
        if (k.coinGuide) closeGuide();
        frame()->hideWnd();
    }
    // One request over the whole loop means that both short cases sent nothing; id still names the
    // piece of the last case.
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_CAST), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_CAST).get("itemUID").toInteger(), id);
    EXPECT_TRUE(waiting()) << "the cast is sent with the wait flag";

    // Coins that come while the window shows count at the next tap.
    hero(45, 10);
    // Silver and dust from the last case are still held, so the coins alone decide here. The piece
    // is opened with 10 of them, and the tap must go by the later 100000.
    open(piece(++id));
    hero(45, 100000);
    ASSERT_TRUE(tap("EquipResetAttributeFrame/reset").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_CAST), 2);
}

TEST_F(EquipResetAttributeFrameTest, KeepAndDiscardAskOnlyAgainstTheDirectionOfTheRoll) {
    hero(45, 100000);
    struct Case {
        const char* what;
        double cast;
        const char* preview;
        const char* keepAsk;     // nullptr: keep sends at once
        const char* discardAsk;  // nullptr: discard sends at once
    };
    // Each cast is measured against the ratio of 1. An equal roll counts as not better, so keeping
    // it asks although nothing would be lost, and discarding it does not.
    const Case cases[] = {
        {"better", 1.2, "Attack+360", nullptr, "EQUIP_RESET_ATTRIBUTE_UP"},
        {"equal", 1.0, "Attack+300", "EQUIP_RESET_ATTRIBUTE_DOWN", nullptr},
        {"worse", 0.9, "Attack+270", "EQUIP_RESET_ATTRIBUTE_DOWN", nullptr},
    };
    int id = 90;
    for (const Case& k : cases) {
        open(pending(++id, k.cast));
        ASSERT_TRUE(frame()->inResultMode()) << "a pending cast opens the result";
        EXPECT_FALSE(visible("EquipResetAttributeFrame/return")) << k.what;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that leaves open what follows the value.
        EXPECT_EQ(text("EquipResetAttributeFrame/resultLine").rfind(k.preview, 0), 0u) << text("EquipResetAttributeFrame/resultLine");
        EXPECT_EQ(frame()->resetAttributeUp, k.keepAsk == nullptr) << k.what;
        clearSent();
        // Keep, and No where it asks.
        ASSERT_TRUE(tap("EquipResetAttributeFrame/reStart").ok) << k.what;
        if (k.keepAsk) {
            EXPECT_EQ(dialogText(), Localize_cns(k.keepAsk)) << k.what;
            // No to this question is an answer for the server: it sends the discard. No to the
            // discard question further down sends nothing and leaves the roll as it was.
            answer(false);
            EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_CAST_CANCEL), 1) << "No to a worse roll discards it";
        } else {
            EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_CAST_CHOOSE), 1) << k.what;
        }
        pending(id, k.cast);  // the server's answer ends the wait; the roll is still pending
        clearSent();
        // Discard, and No where it asks.
        ASSERT_TRUE(tap("EquipResetAttributeFrame/cancel").ok) << k.what;
        if (k.discardAsk) {
            EXPECT_EQ(dialogText(), Localize_cns(k.discardAsk)) << k.what;
            answer(false);
            EXPECT_TRUE(sent().empty()) << k.what;
            ASSERT_TRUE(tap("EquipResetAttributeFrame/cancel").ok);
            answer(true);
        }
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_CAST_CANCEL), 1) << k.what;
        EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_CAST_CANCEL).get("itemUID").toInteger(), id);
        frame()->hideWnd();
    }
}

TEST_F(EquipResetAttributeFrameTest, TheModeFollowsTheResetEventsAndAZeroRatioPreviewsTheValuesAsTheyAre) {
    hero(45, 100000);
    costs(5, 5);
    open(piece(71));
    // The event alone turns the mode, while the piece still has no cast_value.
    deliverServerEvent(EventDefine::EQUIP_RESET_RETURN, Value::table());
    EXPECT_TRUE(frame()->inResultMode());
    EXPECT_FALSE(visible("EquipResetAttributeFrame/reset"));
    // The error line is announced before the update that logs it. The window is in result mode,
    // but this piece has no cast to work a preview from.
    expectErrorLine("get result_ratio  is nil ");
    piece(71);  // an update while no cast is stored
    pending(71, 1.2);
    EXPECT_EQ(text("EquipResetAttributeFrame/resultLine").rfind("Attack+360", 0), 0u);
    snapshotIfRequested("EquipResetAttributeFrame_result");
    // Piece 71 still carries its cast of 1.2 here, so it is the event and not the item that ends
    // the result and empties its line.
    deliverServerEvent(EventDefine::EQUIP_RESET_CHOOSE_RETURN, Value::table());
    EXPECT_FALSE(frame()->inResultMode());
    EXPECT_EQ(text("EquipResetAttributeFrame/resultLine"), "");
    frame()->hideWnd();

    // Cast over ratio has no value for a ratio of 0, so the preview stays at 300, without even the
    // cast of 1.1 applied.
    open(pending(72, 1.1, "0"));
    EXPECT_EQ(text("EquipResetAttributeFrame/resultLine").rfind("Attack+300", 0), 0u) << "no division by a 0 ratio";
}

TEST_F(EquipResetAttributeFrameTest, TheMaxButtonNeedsItsItemAndAValueBelowItsMaximum) {
    hero(45, 100000);
    open(piece(71, "0.95", "{[2]=400}"));
    EXPECT_FALSE(control("EquipResetAttributeFrame/max_btn")->isEnabled()) << "no item 40053";
    // The item arrives while the window is open, so the button has to be enabled by the update and
    // not only on opening.
    material(950, static_cast<int>(equip_items::MaxBaseItem), 1);
    ASSERT_TRUE(control("EquipResetAttributeFrame/max_btn")->isEnabled());
    ASSERT_TRUE(tap("EquipResetAttributeFrame/max_btn").ok);
    EXPECT_EQ(tips("EQUIP_INTENSIFY_TIPS25"), 1) << "every value at its maximum";
    // The same piece drops to 390, below its maximum of 400, so the tap that just gave a tip now
    // sends the request.
    piece(71, "0.95", "{[2]=390}");
    ASSERT_TRUE(tap("EquipResetAttributeFrame/max_btn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY).get("itemUID").toInteger(), 71);
    EXPECT_FALSE(waiting()) << "sent without the wait flag";
}

TEST_F(EquipResetAttributeFrameTest, TheGuideHidesTheCallersAndShowsThemAgainInOrder) {
    CampaignSystem::getInstance()->setCurOpenCampaign(1200);
    hero(45, 10);
    Item* blade = piece(71);
    // The base class is named because this class has its own open(), which hides the other. This
    // one opens the item's tips, the window from which the reset window is reached.
    ItemHintFixture::open(blade);
    ASSERT_TRUE(tap("ItemHintFrame/chongZhu").ok);
    slide();
    ASSERT_TRUE(frame()->isVisible());
    // Ten coins are far below the cost of a cast, so the tap leads to the guide, which hides both
    // windows and lists them in the order they were opened.
    ASSERT_TRUE(tap("EquipResetAttributeFrame/reset").ok);
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideCallers(), (std::vector<std::string>{"ItemHintFrame", "EquipResetAttributeFrame"}));
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_FALSE(shown());
    pending(71, 1.2);  // the cast arrived meanwhile
    closeGuide();
    EXPECT_TRUE(shown());
    ASSERT_TRUE(frame()->isVisible());
    EXPECT_TRUE(frame()->inResultMode()) << "the show steps ran again";
    // A shown window only takes the piece it is handed.
    Item* other = piece(72);
    frame()->onSetItemAndShow(Value(static_cast<Object*>(other)));
    // Piece 72 has no cast, so a redraw for it would have left result mode.
    EXPECT_TRUE(frame()->inResultMode()) << "no redraw";
    EXPECT_EQ(frame()->item.get(), other);
}

TEST_F(EquipResetAttributeFrameTest, AMaterialCellLeadsToItsGuideOrItsTipsAndReturnSlidesOut) {
    hero(45, 100000);
    // Silver covers the cast and dust is missing, so the two cells of one window take different
    // paths.
    costs(99, 0);
    open(piece(81));
    ASSERT_TRUE(tap("EquipResetAttributeFrame/slot1_icon").ok);
    frames(12, 20);
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr) << "the silver held";
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kSilver);
    hint()->hideWnd();
    ASSERT_TRUE(tap("EquipResetAttributeFrame/slot2_icon").ok);
    ASSERT_TRUE(guideShown()) << "no star dust held";
    EXPECT_EQ(guideRequest().get(2).toInteger(), kDust);
    closeGuide();

    ASSERT_TRUE(tap("EquipResetAttributeFrame/return").ok);
    EXPECT_TRUE(frame()->isVisible()) << "it slides out first";
    slide();
    EXPECT_FALSE(frame()->isVisible());
}

}  // namespace
}  // namespace rpg::test
