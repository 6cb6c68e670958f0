/*
 * Drives the sacrifice popup from the outside: a test sets the stock, the coins and the node
 * states, opens the popup for a level and a node, then taps and reads its controls. It checks the
 * shortfall tips, the request sent, the material slots and the success rate. Stock and node states
 * go in before the opening, while hero updates and server broadcasts must also change a popup that
 * is already open.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"
#include "game/ui/Item/SacrificeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Node 183's first step: one piece of item 81001, 50 coins, a 93 % rate and 10 % more while the
// bonus activity runs; its fourth step adds item 81002.
class OnSacrificeFrameTest : public SacrificeFixture {
protected:
    OnSacrificeFrame* popup() { return window<OnSacrificeFrame>("OnSacrificeFrame"); }
    // The level counts from 0, so 0 gives the node's first step and 3 its fourth. The price data
    // goes in between loading and showing, and 5 frames of 50 ms pass before a test taps or reads.
    void open(int level, int node) {
        popup()->loadWnd();
        popup()->setPriceData(level, node);
        popup()->showWnd();
        frames(5, 50);
    }
    void broadcast(int serverEvent) {
        deliverServerEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, Value::record({{"serverEvent", serverEvent}}));
    }
    std::string rate() { return title("OnSacrificeFrame/rate"); }
    static std::string rateText(int r) { return Localize_cns("SUCCESS_RATE") + ":" + std::to_string(r) + "%"; }
};

TEST_F(OnSacrificeFrameTest, AShortfallIsATipMaterialsFirstAndExactCoinsAreEnough) {
    struct Case {
        int64_t held, coins;
        const char* tip;  // nullptr: sent
    };
    // The first case is short of both, and its tip names the material, so coins are checked
    // second. The second case lacks one coin of the 50.
    const Case cases[] = {
        {0, 0, "SKILL_HINT_NOT_ENOUGH_CAILIAO"},
        {1, 49, "TEAMSKILL_HIMI3"},
        {1, 50, nullptr},
    };
    circle(0, {{183, 0, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        clearSent();
        hold(81001, c.held);
        updateHero(Value::record({{"store_cash", c.coins}}));
        open(0, 183);
        // Tips of earlier cases can still be listed, so this count is the base, and the new tip is
        // read from the front.
        const size_t tips = tagTexts().size();
        ASSERT_TRUE(tap("OnSacrificeFrame/StartSacrifice"));
        if (c.tip) {
            EXPECT_EQ(sentCount(opCodes::C2G_LEARN_EQUIP_ENCHANT), 0);
            ASSERT_EQ(tagTexts().size(), tips + 1);
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip));
        } else {
            EXPECT_EQ(lastSent(opCodes::C2G_LEARN_EQUIP_ENCHANT).get("index").toInteger(), 183);
            EXPECT_TRUE(popup()->isVisible()) << "the popup waits for the events";
        }
        popup()->hideWnd();
    }
}

TEST_F(OnSacrificeFrameTest, TheMaterialsShowWhatIsHeldAndTheEmptySlotsStayBlank) {
    hold(81001, 4);
    hold(81002, 0);
    circle(3, {{183, 0, 1}});
    // The fourth step needs 4 pieces of 81001 and 200 coins, against 1 and 50 at the first, plus
    // one 81002. With 4 and 0 held, slot 1 gets the held mark and slot 2 the short one.
    open(3, 183);
    EXPECT_EQ(title("OnSacrificeFrame/Privilege_count1"), "4/4");
    EXPECT_TRUE(shows("OnSacrificeFrame/Privilege_gou1"));
    EXPECT_FALSE(shows("OnSacrificeFrame/Privilege_tan1"));
    EXPECT_EQ(title("OnSacrificeFrame/Privilege_count2"), "0/1");
    EXPECT_TRUE(shows("OnSacrificeFrame/Privilege_tan2"));
    EXPECT_EQ(title("OnSacrificeFrame/Privilege_count3"), "");
    EXPECT_FALSE(shows("OnSacrificeFrame/Privilege_gou3"));
    EXPECT_FALSE(shows("OnSacrificeFrame/Privilege_tan3"));
    EXPECT_EQ(title("OnSacrificeFrame/price"), "200");
    // Each material's icon is drawn in its frame, the empty slot's none.
    EXPECT_EQ(control("OnSacrificeFrame/Privilege_item1")->image(), GetItemImageNameByEntryId(Value(81001)).image);
    EXPECT_TRUE(drawsAPicture("OnSacrificeFrame_material1", control("OnSacrificeFrame/Privilege_item1")));
    EXPECT_TRUE(drawsAPicture("OnSacrificeFrame_material2", control("OnSacrificeFrame/Privilege_item2")));
    EXPECT_EQ(control("OnSacrificeFrame/Privilege_item3")->image(), "");
    snapshotIfRequested("OnSacrificeFrame");
    updateHero(Value::record({{"store_cash", 321}}));
    EXPECT_EQ(title("OnSacrificeFrame/haveCoins"), "321") << "a hero update refreshes it while it shows";

    // A tap on a material held in full does nothing; one on a short one opens the guide instead.
    ASSERT_TRUE(tap("OnSacrificeFrame/Privilege_item1"));
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_FALSE(window("FunTipsFrame")->isVisible());
    ASSERT_TRUE(tap("OnSacrificeFrame/Privilege_item2"));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(window("FunTipsFrame")->isVisible());
}

TEST_F(OnSacrificeFrameTest, TheBonusActivitySwitchesTheRateHoweverOftenItStartsAndEnds) {
    circle(0, {{183, 5, 1}, {184, 0, 0}});
    // The activity runs before the opening, so the first rate must already include its 10. The
    // bonus is a switch, not a running sum: a second end leaves 98 and not 88, a second begin 108
    // and not 118. The total is not cut at 100.
    ActivitySystem::getInstance()->setPlayActivityBegin(opActiitiesIndex::Sacrifice, true);
    open(0, 183);
    EXPECT_EQ(rate(), rateText(108)) << "93 + 10 + the node's 5";
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_END);
    EXPECT_EQ(rate(), rateText(98));
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_END);
    EXPECT_EQ(rate(), rateText(98));
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN);
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN);
    EXPECT_EQ(rate(), rateText(108));
    broadcast(ConfigServerEvent::SACRIFICE_SUCCESS_END + 1);
    EXPECT_EQ(rate(), rateText(108)) << "another event changes nothing";
    ASSERT_TRUE(tap("OnSacrificeFrame/close_btn"));
    frames(10, 50);
    EXPECT_FALSE(popup()->isVisible()) << "the close slides it out and hides it";
    // A popup that kept a registration here would still be called by broadcasts after its close.
    EXPECT_TRUE(registrationsOf(popup()).empty());
}

}  // namespace
}  // namespace rpg::test
