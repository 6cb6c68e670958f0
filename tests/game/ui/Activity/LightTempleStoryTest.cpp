// A player's evening in the light temple from the main screen: the activity list at 21:40, the
// temple row, the host's Enter, the server's entry putting the hero on the temple's map with two
// other players, the overlay with the crowd, the prizes and the nearby panel, a row opening that
// player's head card, and leaving after saying yes.
#include <gtest/gtest.h>

#include <string>

#include "core/Format.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/LightTemple/LightTempleBottomFrame.h"
#include "game/ui/Activity/OrdinaryActivity/LightTempleWindow.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/Activity/ActivityHubFixture.h"

namespace rpg::test {
namespace {

// Every press goes through step() and the server's answers are delivered by hand, so a test
// decides when the server replies.
class LightTempleStoryTest : public ActivityHubTest {
protected:
    // ASSERT_TRUE leaves this helper, not the test that called it: a failed tap is reported with
    // its path and reason, and the test goes on. The 300 ms of frames give windows time to open or
    // close before the next press.
    void step(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(6, 50);
    }
    // The local server's answer to the entry (its sample map and players).
    void serverEnters(int64_t now) {
        Value players = Value::list({
            Value::record({{"id", 30001}, {"name", "Lumen"}, {"level", 42}, {"body", 301}, {"status", 4}, {"x", 18}, {"y", 22}}),
            Value::record({{"id", 30002}, {"name", "Sable"}, {"level", 38}, {"body", 812}, {"status", 1}, {"x", 24}, {"y", 19}}),
        });
        // The entry comes before the other two events because it puts the players on the map, and
        // the buff record below names one of them. The count of 3 is sent apart from the list,
        // which holds two players.
        deliverServerEvent(EventDefine::LIGHT_TEMPLE_ENTER,
                           Value::record({{"mapId", 9001}, {"width", 40}, {"height", 40}, {"heroX", 20}, {"heroY", 20},
                                          {"players", players}, {"count", 3}, {"nextRefresh", now + 125}}));
        // One prize of type 40031 with 90 seconds left makes the big count 1.
        deliverServerEvent(EventDefine::LIGHT_TEMPLE_PLAYER_INFO,
                           Value::record({{"prizeInfoList", Value::list({Value::list({40031, now + 90})})}}));
        // The record for player 30001 and the hero's own myBuff travel in one event. The third
        // entry of myBuff, 35, is the gauge's percentage.
        deliverServerEvent(
            EventDefine::LIGHT_TEMPLE_BUFF_INFO,
            Value::record({{"buffInfo", Value::record({{"playerID", 30001}, {"bigCount", 1}, {"smallCount", 2}})},
                           {"myBuff", Value::list({0, 0, 35})}}));
    }
};

TEST_F(LightTempleStoryTest, APlayerEntersTheTempleMeetsTwoPlayersAndLeaves) {
    const int64_t now = weekTime(kTuesday, 21, 40);
    setServerTime(now);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUODONG, true);
    step("SecondMenuButton/second_btn");
    step("SecondMenuFrame/richang");
    Value flags = Value::table();
    // The state list is keyed by activity index. The temple's is the one flag set, and its row is
    // then taken as row 1.
    flags.set(static_cast<int64_t>(OrdinaryActivityIndex::SHENDIAN), true);
    deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, Value::record({{"stateList", flags}}));
    ui::Control* row = list()->rowWindow(1);
    ASSERT_NE(row, nullptr);
    // The button's name is built from the row window itself, so the path holds whatever the row is
    // called.
    step("OrdinaryActivityFrame/" + OrdinaryActivityFrame::rowPart(row, "btn"));
    step("ActivityFrame/lightTemplePanel/Enter_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_LIGHT_TEMPLE_ENTER), 1);

    serverEnters(now);
    frames(2, 50);
    auto* hud = window<LightTempleBottomFrame>("LightTempleBottomFrame");
    ASSERT_TRUE(hud->isVisible()) << "the temple's object shows its overlay";
    EXPECT_EQ(MapSystem::getInstance()->getMapId(), 9001);
    // The hero isn't in the player list: two players were sent and two are counted, while the
    // overlay shows the 3 of the crowd count.
    EXPECT_EQ(ActorManager::getInstance()->getPlayerList().size(), 2u);
    EXPECT_EQ(control("LightTempleBottomFrame/bottom_strip/player_count_content")->title(),
              text("HUNDUNSHIJIE46") + ":3/50");
    EXPECT_EQ(control("LightTempleBottomFrame/buff_percent")->title(), "35%");
    EXPECT_EQ(control("LightTempleBottomFrame/my_prize_window/big_count")->title(),
              format(text("CAMPAIGN_EXCITE_ITEM_NUM"), 1));

    EXPECT_FALSE(host()->isVisible()) << "the page that led in stays outside the temple";
    EXPECT_FALSE(wm().isVisible("OrdinaryActivityFrame"));
    step("LightTempleBottomFrame/nearby_btn");
    const std::string first = "LightTempleNearlyPlayerFrame_list_item1";
    step("LightTempleBottomFrame/LightTempleNearlyPlayerFrame/LightTempleNearlyPlayerFrame_list/" + first + "/" + first +
         "_bg");
    auto* card = window<MainMenuTopHeadFrame>("MainMenuTopHeadFrame");
    EXPECT_TRUE(card->isVisible());
    // The first row belongs to the first player in the entry's list, so the card must carry that
    // name.
    EXPECT_EQ(card->playerInfo["name"], Value("Lumen"));

    step("LightTempleBottomFrame/leave_btn");
    step("ConfirmFrame/wnd/ok");
    // Saying yes sends the request. The server's answer is then delivered by hand before the
    // overlay and the player list are checked.
    EXPECT_EQ(sentCount(opCodes::C2G_LIGHT_TEMPLE_LEAVE), 1);
    deliverServerEvent(EventDefine::LIGHT_TEMPLE_LEAVE, Value::table());
    frames(2, 50);
    EXPECT_FALSE(hud->isVisible());
    EXPECT_TRUE(ActorManager::getInstance()->getPlayerList().empty());
}

TEST_F(LightTempleStoryTest, AnEntryOfTheWrongShapeIsDroppedAndTheQuizOverlayFollowsItsEntryAndLeave) {
    expectErrorLine("MapEventSystem.onTempleEnter dropped");
    // "players" is a text instead of a list. The whole entry is dropped, so neither the overlay
    // nor a player appears.
    deliverServerEvent(EventDefine::LIGHT_TEMPLE_ENTER, Value::record({{"players", "many"}}));
    EXPECT_FALSE(wm().isVisible("LightTempleBottomFrame"));
    EXPECT_TRUE(ActorManager::getInstance()->getPlayerList().empty());

    auto* quiz = GetActivityAs<AnswerQuestionActivity>(ActivityDefine::AnswerQuestion);
    ASSERT_NE(quiz, nullptr);
    // Joining sends a request, and the quiz overlay is checked after the server's enter event,
    // which also closes the activity list.
    quiz->beginStart();
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDQUESTION_JOIN), 1);
    wm().showWindow("OrdinaryActivityFrame");
    deliverServerEvent(EventDefine::ACTIVITY_QUESTION_ENTER, Value::table());
    EXPECT_TRUE(wm().isVisible("AnswerQuestionFrame"));
    EXPECT_FALSE(wm().isVisible("OrdinaryActivityFrame")) << "the list that led in stays outside the quiz";
    // Stopping works the same way round: first the leave request, then the server's event, after
    // which the overlay is gone.
    quiz->beginStop();
    EXPECT_EQ(sentCount(opCodes::C2G_WORLDQUESTION_LEAVE), 1);
    deliverServerEvent(EventDefine::ACTIVITY_QUESTION_LEAVE, Value::table());
    EXPECT_FALSE(wm().isVisible("AnswerQuestionFrame"));
}

}  // namespace
}  // namespace rpg::test
