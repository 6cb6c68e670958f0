#include <gtest/gtest.h>

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Map/MapNameTipsFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class MapNameTipsTest : public WindowTest {
protected:
    MapNameTipsFrame* tips() { return window<MapNameTipsFrame>("MapNameTipsFrame"); }
    // The hero enters a map: the map system's id, then the server's entry event.
    void enter(int mapId) {
        MapSystem::getInstance()->enterMap(mapId, 20, 20, 1, 1);
        deliver(EventDefine::HERO_ENTER_SERVERMAP, Value::record({{"mapId", mapId}}));
    }
    std::string text() { return tips()->mElemList["name"]->title(); }
    float x() { return tips()->getRootFrame()->alignOffset().x; }
};

TEST_F(MapNameTipsTest, AMapEntryShowsTheBannerAfterHalfASecondForThreeSeconds) {
    // Made with the game state, so the first map entry already has a banner to show.
    ASSERT_NE(wm().findMadeWindow("MapNameTipsFrame"), nullptr);
    enter(10);
    frames(9, 50);
    EXPECT_FALSE(tips()->isVisible());
    frames(2, 50);
    ASSERT_TRUE(tips()->isVisible());
    EXPECT_EQ(text(), "Chaos Plain");
    EXPECT_EQ(timersOf(tips()), 1) << "the show timer ended; the stay timer runs";
    EXPECT_LT(x(), 0) << "sliding in";
    frames(5, 50);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(tips()->getRootFrame()->alignOffset().y, 210);
    EXPECT_FALSE(tips()->getRootFrame()->isModal()) << "the banner blocks nothing under it";
    EXPECT_NE(tap("MapNameTipsFrame/name").reason.find("lets the touch pass through"), std::string::npos)
        << "the banner takes no tap meant for the map";
    frames(55, 50);
    EXPECT_TRUE(tips()->isVisible());
    frames(10, 50);
    EXPECT_FALSE(tips()->isVisible()) << "slid out after three seconds";
    EXPECT_EQ(timersOf(tips()), 0);
}

TEST_F(MapNameTipsTest, TwoEntriesInHalfASecondGiveOneBannerWithTheLaterMap) {
    enter(10);
    frames(4, 50);
    enter(20);
    frames(3, 50);
    EXPECT_EQ(timersOf(tips()), 1);
    frames(4, 50);
    ASSERT_TRUE(tips()->isVisible());
    EXPECT_EQ(text(), "Misty Forest");
    frames(20, 50);
    EXPECT_EQ(timersOf(tips()), 1) << "one stay timer";
}

TEST_F(MapNameTipsTest, NoBannerDuringAFightAndAMapWithoutARowKeepsThePreviousName) {
    setFight(true);
    enter(10);
    frames(20, 50);
    EXPECT_FALSE(tips()->isVisible());
    setFight(false);
    frames(20, 50);
    EXPECT_FALSE(tips()->isVisible()) << "nor after the fight";

    enter(20);
    frames(11, 50);
    EXPECT_EQ(text(), "Misty Forest");
    tips()->hideWnd();
    EXPECT_EQ(timersOf(tips()), 0);
    enter(77777);
    frames(11, 50);
    ASSERT_TRUE(tips()->isVisible());
    EXPECT_EQ(text(), "Misty Forest");

    // A hide halfway through the slide-in stops it where it is.
    tips()->hideWnd();
    enter(10);
    frames(11, 50);
    ASSERT_TRUE(tips()->isVisible());
    ASSERT_LT(x(), 0);
    tips()->hideWnd();
    const float stoppedAt = x();
    frames(10, 50);
    EXPECT_EQ(x(), stoppedAt);

    // A show asked for by anything but the map entry hides at once; a cancelled show never comes.
    tips()->hideWnd();
    tips()->showWnd();
    EXPECT_FALSE(tips()->isVisible());
    enter(10);
    tips()->killShowTimer();
    frames(20, 50);
    EXPECT_FALSE(tips()->isVisible());
}

}  // namespace
}  // namespace rpg::test
