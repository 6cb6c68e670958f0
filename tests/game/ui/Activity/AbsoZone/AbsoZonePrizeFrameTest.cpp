/*
 * Covers the milestone list with its server and personal tabs, the popup for a passed layer, and
 * the whole way from the lobby into a fight. The list asks for its data by kind and keeps the
 * answers until it is hidden, so the tests count requests per kind around shows, tab changes and
 * hides. Both kinds arrive through the same message and are told apart by `exciteType`. The last
 * test delivers real message types, so the windows open in answer to the server and not by direct
 * calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIItemList.h"
#include "game/logic/messages/AbsoZoneMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/TableUtil.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneHouseFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZonePassFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZonePrizeFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "AbsoZoneFixture.h"

namespace rpg::test {
namespace {

class AbsoZonePrizeFrameTest : public AbsoZoneTest {
protected:
    AbsoZonePrizeFrame* prizes() { return window<AbsoZonePrizeFrame>("AbsoZonePrizeFrame"); }
    // The item name appears twice because the children carry their row's name as a prefix: row(1,
    // "_gold") ends in "prize_list_item1/prize_list_item1_gold".
    static std::string row(int k, const std::string& part) {
        return "AbsoZonePrizeFrame/prize_list_item" + std::to_string(k) + "/prize_list_item" + std::to_string(k) + part;
    }
    // Both tabs ask with the same op code, so a plain count of sent requests could not tell them
    // apart; the kind in the fields does.
    int asked(const char* type) {
        int n = 0;
        for (const auto& r : sent())
            if (r.id == opCodes::C2G_EXCITE_DATA && r.fields.get("exciteType").toString() == type) ++n;
        return n;
    }
    void answer(const char* type, const Value& data) {
        deliver("EXCITE_DATA", Value::record({{"exciteType", type}, {"exciteData", data}}));
    }
    // Only milestone 1 has an achiever, so row 2 serves as the one nobody has reached. The second
    // entry of the list is the name the row shows.
    static Value firsts() {
        Value data = Value::table();
        data.set(Value(1), Value::list({0, "Ann", 301}));
        return data;
    }
};

TEST_F(AbsoZonePrizeFrameTest, TheFirstShowListsTheServerMilestonesAndAsksOnce) {
    prizes()->showWnd();
    EXPECT_EQ(prizes()->selected(), AbsoZonePrizeFrame::kServerTab);
    EXPECT_FALSE(shown("AbsoZonePrizeFrame/checkBox1"));
    EXPECT_FALSE(shown("AbsoZonePrizeFrame/checkBox2")) << "the tab buttons are built hidden";
    EXPECT_EQ(asked("serverDead"), 1);
    EXPECT_EQ(asked("singleDead"), 0);
    EXPECT_EQ(title(row(1, "_title")), format(Localize_cns("ABSOZONE_SHOUTONGQUYU"), 10));
    EXPECT_EQ(title(row(1, "_gold")), "200");
    EXPECT_EQ(prizes()->rowItems("prize_list_item1")->entryAt(1), Value(70008));
    EXPECT_FALSE(shown(row(1, "_player_bg"))) << "no heads before the answer";
    EXPECT_FALSE(shown(row(2, "_gold_icon"))) << "rmbGold 0";
    EXPECT_EQ(title(row(2, "_gold")), "");
    // The answer is still outstanding here, so a refresh while waiting must not ask again either.
    prizes()->refreshList();
    EXPECT_EQ(asked("serverDead"), 1) << "one query between a show and a hide";

    answer("serverDead", firsts());
    EXPECT_TRUE(shown(row(1, "_player_bg")));
    EXPECT_EQ(title(row(1, "_player_bg/prize_list_item1_name")), "Ann");
    EXPECT_FALSE(shown(row(2, "_player_bg"))) << "nobody has reached it";
    ASSERT_TRUE(tap(row(1, "_player_bg/prize_list_item1_player")).ok) << "the frame over the head lets the tap through";
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 1) << "the first achiever's card, by name";
    // The heads came from the answer before; an unknown kind must neither replace nor clear them.
    answer("singletower", firsts());
    EXPECT_TRUE(shown(row(1, "_player_bg"))) << "another kind is ignored";

    prizes()->hideWnd();
    // A hidden window must not stay registered for events, or later answers would still reach it.
    EXPECT_TRUE(registrationsOf(prizes()).empty());
    prizes()->showWnd();
    // The count grows to 2 because the stored list went with the hide, and for the same reason the
    // head is hidden until a new answer comes.
    EXPECT_EQ(asked("serverDead"), 2) << "the hide forgets the list";
    EXPECT_FALSE(shown(row(1, "_player_bg")));
}

TEST_F(AbsoZonePrizeFrameTest, PersonalStatesComeFromAStoredAnswerAndClaimsSendEachTap) {
    prizes()->showWnd();
    // The server tab is selected at this moment, so the personal answer arrives for a list that is
    // not on screen. It has to be kept, or the change of tab would need a request of its own.
    answer("singleDead", numbers({{1, 0}, {2, 1}, {3, 2}}));
    EXPECT_EQ(asked("singleDead"), 0) << "stored for the other tab";
    prizes()->setSelected(AbsoZonePrizeFrame::kPersonalTab);
    // The rows are listed again after the tab is chosen, so that they show the personal states.
    prizes()->refreshList();
    EXPECT_EQ(asked("singleDead"), 0) << "the stored list serves";
    struct Case {
        int row;
        bool claim, enabled, mark;
    };
    // State 0 shows a disabled button, 1 an enabled one, and 2 the mark in place of the button.
    // Row 4 is absent from the answer and is drawn like a claimed one.
    const Case cases[] = {{1, true, false, false}, {2, true, true, false}, {3, false, false, true}, {4, false, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(shown(row(c.row, "_lingqu")), c.claim) << c.row;
        if (c.claim) {
            EXPECT_EQ(control(row(c.row, "_lingqu"))->isEnabled(), c.enabled) << c.row;
        }
        EXPECT_EQ(shown(row(c.row, "_mark")), c.mark) << c.row;
    }
    EXPECT_FALSE(shown(row(2, "_gold_icon")));
    ASSERT_TRUE(tap(row(2, "_lingqu")).ok);
    // No answer arrives between the taps, so row 2 is still claimable and the second tap sends as
    // well.
    ASSERT_TRUE(tap(row(2, "_lingqu")).ok);
    ASSERT_EQ(sentCount(opCodes::C2G_EXCITE_GET_PRIZE), 2) << "no pending mark";
    EXPECT_EQ(lastSent(opCodes::C2G_EXCITE_GET_PRIZE)["getIndex"], Value(2));
    EXPECT_EQ(lastSent(opCodes::C2G_EXCITE_GET_PRIZE)["exciteType"], Value("singleDead"));
    // The handler is called directly because the button of row 1 is disabled and a tap would not
    // reach it. The count must stay at 2.
    prizes()->onClickGetPrize(Value::record({{"window", Value(static_cast<Object*>(control(row(1, "_lingqu"))))}}));
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_GET_PRIZE), 2) << "a row without a stored index claims nothing";

    prizes()->hideWnd();
    prizes()->showWnd();
    EXPECT_EQ(prizes()->selected(), AbsoZonePrizeFrame::kPersonalTab) << "a later show keeps the tab";
    // The first personal request of this test: until the hide, the stored answer had made one
    // needless.
    EXPECT_EQ(asked("singleDead"), 1);
    EXPECT_FALSE(shown(row(1, "_lingqu")));
}

TEST_F(AbsoZonePrizeFrameTest, ThePopupsCloseTappedTwiceDuringItsZoomRunsOnce) {
    // Nothing shows the popup by hand; the zone's object opens it when it learns that layer 3 was
    // passed.
    zone()->onLayerPassed(3);
    auto* pass = window<AbsoZonePassFrame>("AbsoZonePassFrame");
    ASSERT_TRUE(pass->isVisible());
    EXPECT_EQ(pass->getRootFrame()->layer(), ui::Layer::Modal);
    EXPECT_EQ(title("AbsoZonePassFrame/title_bg/title"), format(Localize_cns("ABSOZONE_GONGXITONGGUAN"), 3));
    EXPECT_TRUE(pass->items()->entryAt(1).isNil()) << "nothing fills the cells";
    frames(10, 50);
    ASSERT_TRUE(tap("AbsoZonePassFrame/close_btn").ok);
    EXPECT_TRUE(pass->isClosing());
    // A second close while the first is still running. It goes straight to the handler, so it does
    // not depend on whether the shrinking button can still be hit.
    pass->onClickClose(Value());
    frames(10, 50);
    EXPECT_FALSE(pass->isVisible());
    EXPECT_FALSE(pass->isClosing());
    // The closing state must have been reset by the end of the first close; if it stayed set, this
    // later close would be ignored and the popup would remain.
    pass->showWnd();
    frames(10, 50);
    ASSERT_TRUE(tap("AbsoZonePassFrame/close_btn").ok);
    frames(10, 50);
    EXPECT_FALSE(pass->isVisible()) << "each show closes once more";
}

TEST_F(AbsoZonePrizeFrameTest, FromTheLobbyAtAQuarterToSevenIntoAFight) {
    at(18, 45, 0);
    setOpen(true);
    // A pet has to stand in the line-up beforehand, since a fight with six empty places sends
    // nothing.
    CampaignSystem::getInstance()->updateCampaignArray({301, 0, 0, 0, 0, 0}, BattleQueueType::DailyThree);
    auto* lobby = window<AbsoZoneFrame>("AbsoZoneFrame");
    lobby->showWnd();
    // The record is packed with table_util::save, the form in which the message carries it, so the
    // reading of the message is tested too.
    deliverAnswer<G2C_DEAD_FIELD_LAYER_INFO>(opCodes::G2C_DEAD_FIELD_LAYER_INFO,
                                             [](auto& m) { m.info = table_util::save(Value::record({{"layer", 1}})); });
    EXPECT_EQ(title("AbsoZoneFrame/time"), Localize_cns("FINAL_BOSS_TIPS11") + " 00:15:00");
    ASSERT_TRUE(tap("AbsoZoneFrame/mode_solo").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_ENTER_DEAD_FIELD), 1);
    const int64_t now = kSaturday + 18 * 3600 + 45 * 60;
    deliverAnswer<G2C_DEAD_FIELD_INFO>(opCodes::G2C_DEAD_FIELD_INFO, [&](auto& m) {
        // With `enter` set, the answer itself brings up the house window; the test never shows it.
        m.enter = 1;
        // A wave of 180 seconds with 160 left, long enough that no time-over request gets in the
        // way.
        m.info = table_util::save(field(0, 304, 345, now - 20, now + 160));
    });
    auto* house = window<AbsoZoneHouseFrame>("AbsoZoneHouseFrame");
    ASSERT_TRUE(house->isVisible());
    EXPECT_EQ(title("AbsoZoneHouseFrame/hp_imb/hp_lb"), "88%");
    const auto hit = tap("AbsoZoneHouseFrame/actor_view");
    ASSERT_TRUE(hit.ok) << hit.reason;
    frames(6, 50);
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(CampaignSystem::getInstance()->getArrayType(), BattleQueueType::DailyThree);
    // Confirming in the editor leads back to the house's fight start, which sends the request
    // because pet 301 is in place.
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn").ok);
    frames(6, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD), 1);

    // A bad field record changes nothing.
    expectErrorLine("G2C_DEAD_FIELD_INFO health below 0, answer dropped");
    deliverAnswer<G2C_DEAD_FIELD_INFO>(opCodes::G2C_DEAD_FIELD_INFO, [&](auto& m) {
        m.info = table_util::save(field(0, -1, 345, now - 20, now + 160));
    });
    EXPECT_EQ(zone()->getFieldInfo().get("curHp"), Value(304));

    // The lobby stayed visible beneath the house, so it can be used again without another show.
    house->hideWnd();
    ASSERT_TRUE(lobby->isVisible());
    ASSERT_TRUE(tap("AbsoZoneFrame/tips_bg").ok);
    EXPECT_TRUE(window<AbsoZonePrizeFrame>("AbsoZonePrizeFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
