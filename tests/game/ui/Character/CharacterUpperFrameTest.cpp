/*
 * Checks the frame above an actor's head: name, title, status and team icons, HP bar and
 * countdown. The elements are set through actor commands or calls on the frame itself, then read
 * back by element name. Some of them affect each other: the team icon replaces the status icons,
 * and a title moves the icons above the name. The HP bar and the countdown run on timers, so their
 * tests depend on how much time frames() lets pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Character/CharacterUpperFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Character/ActorFramesFixture.h"

namespace rpg::test {
namespace {

using namespace opStatusType;

class CharacterUpperFrameTest : public ActorFramesTest {
protected:
    // The order matters: the map is entered by the base class, then the actor is placed, then the
    // name command creates the frame. Asked for any earlier, frameOf would return null.
    void SetUp() override {
        ActorFramesTest::SetUp();
        hero_ = actorAt(5, 8);
        SetActorName(*hero_, "Ann", "12");
        frame_ = frameOf<CharacterUpperFrame>(*hero_);
        ASSERT_NE(frame_, nullptr) << "the name command makes the overhead frame";
    }
    ui::Control* c(const std::string& name) { return frame_->elem(name); }
    // Disabled icons get the suffix " (off)", so one string comparison covers both the picture and
    // the enabled state.
    std::vector<std::string> shownIcons() {
        std::vector<std::string> out;
        for (const char* n : {"icon1", "icon2", "icon3", "icon4"})
            if (c(n)->isVisible()) out.push_back(c(n)->image() + (c(n)->isEnabled() ? "" : " (off)"));
        return out;
    }

    Player* hero_ = nullptr;
    CharacterUpperFrame* frame_ = nullptr;
};

TEST_F(CharacterUpperFrameTest, TheFrameRidesOnTheActorsAnchorAboveItsBody) {
    ASSERT_TRUE(frame_->isVisible());
    EXPECT_EQ(frame_->getRootWindow(), hero_->getAnchorWindow());
    ui::Control* root = frame_->getRootFrame();
    EXPECT_EQ(root->width(), 250);
    EXPECT_EQ(root->height(), 212);
    EXPECT_EQ(root->layer(), ui::Layer::Effect);
    auto* name = frame_->elem<ui::RichDisplayer>("name");
    EXPECT_EQ(name->plainText(), "12Ann") << "the level joined to the name by a run separator";
    SetActorName(*hero_, "Ann", "");
    EXPECT_EQ(name->plainText(), "Ann");
    SetActorName(*hero_, "", "");
    EXPECT_FALSE(name->isVisible());
}

TEST_F(CharacterUpperFrameTest, StatusIconSetsShowOneIconPerGroupAndNeverMoreThanFour) {
    // TEAM and TEAMMATE share one icon, and so do EREN, BAOTU and MOTOU, where the first one
    // present in that order wins. That is why seven bits yield just four icons in the last case.
    // Several icons stand 62.5 apart and centred in the 250 px frame: two start at (250 - 125) / 2
    // = 62.5, four at 0. A single icon sits at 100, not at the 93.75 this sum would give.
    struct Case {
        int status;
        std::vector<std::string> icons;
        std::vector<float> xs;
    } cases[] = {
        {0, {}, {}},
        {STATUS_TYPE_TEAM | STATUS_TYPE_TEAMMATE, {"TB_duiZhang"}, {100}},
        {STATUS_TYPE_TEAMMATE, {"TB_duiZhang (off)"}, {100}},
        {STATUS_TYPE_EREN | STATUS_TYPE_BAOTU | STATUS_TYPE_MOTOU, {"TB_eRen"}, {100}},
        {STATUS_TYPE_BAOTU | STATUS_TYPE_MOTOU, {"TB_baoTu"}, {100}},
        {STATUS_TYPE_FIGHT | STATUS_TYPE_MOTOU, {"TB_zhanDou", "TB_moTou"}, {62.5f, 125}},
        {STATUS_TYPE_FIGHT | STATUS_TYPE_TICKET | STATUS_TYPE_TEAM | STATUS_TYPE_TEAMMATE | STATUS_TYPE_EREN |
             STATUS_TYPE_BAOTU | STATUS_TYPE_MOTOU,
         {"TB_zhanDou", "TB_lingPai", "TB_duiZhang", "TB_eRen"},
         {0, 62.5f, 125, 187.5f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        // One frame goes through all the cases, so state must not leak between them: after the
        // disabled teammate icon, the next case expects the same icon1 enabled again.
        frame_->setMoreIcon(true, Value::record({{"status", Value(static_cast<int64_t>(k.status))}}));
        EXPECT_EQ(shownIcons(), k.icons);
        for (size_t i = 0; i < k.xs.size(); ++i) EXPECT_FLOAT_EQ(c("icon" + std::to_string(i + 1))->x(), k.xs[i]);
        if (!k.icons.empty()) {
            EXPECT_FLOAT_EQ(c("icon1")->y(), 132);
        }
    }
    // The single-image lookup follows the same order of groups, so the team image wins over
    // TB_baoTu. With no status at all it returns an empty string.
    EXPECT_EQ(CharacterUpperFrame::getIconImage(STATUS_TYPE_BAOTU | STATUS_TYPE_TEAM), "TB_duiZhang");
    EXPECT_EQ(CharacterUpperFrame::getIconImage(std::nullopt), "");
}

TEST_F(CharacterUpperFrameTest, TheTeamIconHidesTheStatusIconsButNotTheOtherWayRound) {
    frame_->setMoreIcon(true, Value::record({{"status", Value(int64_t{STATUS_TYPE_FIGHT})}}));
    SetActorStatus(*hero_, STATUS_TYPE_TEAM);
    EXPECT_TRUE(c("captain_icon")->isVisible());
    EXPECT_TRUE(c("captain_icon")->isEnabled());
    EXPECT_EQ(c("captain_icon")->image(), "diYiMing");
    EXPECT_TRUE(shownIcons().empty());
    // Setting status icons again does not remove the team icon. Only a status command without a
    // team bit does that, as the last step of this test shows.
    frame_->setMoreIcon(true, Value::record({{"status", Value(int64_t{STATUS_TYPE_FIGHT})}}));
    EXPECT_TRUE(c("captain_icon")->isVisible());
    SetActorStatus(*hero_, STATUS_TYPE_TEAMMATE);
    EXPECT_FALSE(c("captain_icon")->isEnabled()) << "a member's icon is drawn disabled";
    SetActorStatus(*hero_, STATUS_TYPE_FIGHT);
    EXPECT_FALSE(c("captain_icon")->isVisible()) << "out of the team the icon goes";
    EXPECT_EQ(shownIcons(), std::vector<std::string>{"TB_zhanDou"});
}

TEST_F(CharacterUpperFrameTest, ATitleLiftsTheElementsAboveTheNameBy42AndTakesThemBack) {
    SetActorStatus(*hero_, STATUS_TYPE_TEAM);
    SetLTIconRD(*hero_, "#LT_BIG_ICON_TB #green20stroke x3");
    // The heights are read before a title is set, so the next checks measure the shift itself and
    // don't depend on the layout's own numbers.
    const float captainY = c("captain_icon")->y(), iconY = c("icon_rd")->y(), nameY = c("name")->y();
    frame_->setChengHaoTitle(1);
    ASSERT_TRUE(c("chengHao")->isVisible());
    EXPECT_EQ(c("chengHao")->title(), "Brave");
    EXPECT_FLOAT_EQ(c("chengHao")->y(), 110);
    EXPECT_FLOAT_EQ(c("captain_icon")->y(), captainY - 42);
    EXPECT_FLOAT_EQ(c("icon_rd")->y(), iconY - 42);
    EXPECT_FLOAT_EQ(c("name")->y(), nameY) << "the name line stays";
    EXPECT_FLOAT_EQ(frame_->getChengHaoOffsetY(), -50);
    // Two different amounts are at work. Showing or removing a title moves the elements by 42, but
    // an icon placed while a title shows uses the offset of -50. The captain icon therefore goes
    // to 107 - 50 = 57 here, and to 57 + 42 = 99 once the title is removed.
    SetActorStatus(*hero_, STATUS_TYPE_TEAM);
    EXPECT_FLOAT_EQ(c("captain_icon")->y(), 107 - 50) << "placed while the title shows: 50 px higher";
    // Changing from one title to another moves nothing; the later value of 99 leaves room for a
    // single shift of 42.
    frame_->setChengHaoTitle(3);
    EXPECT_EQ(c("chengHao")->image(), "chengHao_chuanQi") << "a super title is an image";
    EXPECT_EQ(c("chengHao")->title(), "");
    frame_->setChengHaoTitle(99);
    EXPECT_FALSE(c("chengHao")->isVisible()) << "an id without a row removes the title";
    EXPECT_FLOAT_EQ(c("captain_icon")->y(), 107 - 50 + 42);
    // The title is already gone, so this second removal must not add another 42.
    frame_->setChengHaoTitle(0);
    EXPECT_FLOAT_EQ(c("captain_icon")->y(), 107 - 50 + 42) << "nothing moves twice";
}

TEST_F(CharacterUpperFrameTest, TheFightersHpBarHidesAtTheFirstTickAfterAWholeQuietPeriod) {
    // This update starts a timer with a period of 1000 ms. At each tick the bar stays if another
    // update came since the last one, otherwise it hides and the timer ends. The update at 500 ms
    // thus saves it at 1000 ms, and nothing saves it at 2000 ms.
    SetActorHP(*hero_, 0.5, fightSide::FIGHT_LEFT);
    ASSERT_TRUE(c("hp_prgress")->isVisible());
    frames(5, 100);
    SetActorHP(*hero_, 0.4, fightSide::FIGHT_LEFT);
    frames(6, 100);  // 1100 ms: the first tick saw the second update
    EXPECT_TRUE(c("hp_prgress")->isVisible());
    frames(10, 100);  // 2100 ms: a whole period without one
    EXPECT_FALSE(c("hp_prgress")->isVisible());
    EXPECT_EQ(frame_->autoHideHpTimer, 0);
    EXPECT_EQ(timersOf(frame_), 0);

    // The starting update doesn't count as a later one, so the bar is still there at 900 ms and
    // gone at 1100 ms. A share above 1 shows the bar like any other.
    SetActorHP(*hero_, 1.5, fightSide::FIGHT_RIGHT);
    frames(9, 100);
    EXPECT_TRUE(c("hp_prgress")->isVisible());
    frames(2, 100);
    EXPECT_FALSE(c("hp_prgress")->isVisible()) << "one update alone hides at the first tick";

    // Off the battle, by the scene's command as the game logic sends it, the hidden bar shows and stays.
    EXPECT_TRUE(hero_->doCommand("SetHP", Value::record({{"percent", 0.3}, {"side", 0}})));
    // Three seconds cover three periods of the hide timer, enough for a tick to hide the bar if
    // side 0 had started one.
    frames(30, 100);
    EXPECT_TRUE(c("hp_prgress")->isVisible()) << "a bar off the battle stays";
}

TEST_F(CharacterUpperFrameTest, ACountdownOffTheEventMapsHidesAtItsFirstTickAndEndsAtTheNext) {
    setServerTime(1000);
    // The end lies 100 seconds ahead, so it isn't expiry that hides the countdown but the lack of
    // an event map.
    frame_->setTimeCountDown(true, Value(int64_t{1100}));
    EXPECT_FALSE(c("Time")->isVisible()) << "hidden by the first tick, inside the start";
    EXPECT_EQ(frame_->EndTime, 0);
    EXPECT_NE(frame_->timer, 0) << "its id is stored after that tick";
    // 1100 ms reaches the next tick, one second after the start, which finds EndTime at 0 and ends
    // the timer.
    frames(11, 100);
    EXPECT_EQ(frame_->timer, 0);
    EXPECT_EQ(timersOf(frame_), 0);
}

TEST_F(CharacterUpperFrameTest, OnTheLegionMapTheCountdownReadsHoursMinutesSecondsDownToZero) {
    // The activity must be registered and marked as inside before the countdown starts, because
    // the first tick runs within the start and would hide the text otherwise.
    auto* war = LegionWarfareActivity::New(ActivityDefine::LegionWarfare);
    war->setInside(true);
    ActivitySystem::getInstance()->addActivity(war);
    setServerTime(1000);
    // 3661 seconds are 3600 + 60 + 1, one of each unit, so a mix-up of hours, minutes or seconds
    // would show, as would missing zero padding.
    frame_->setTimeCountDown(true, Value(int64_t{1000 + 3661}));
    EXPECT_EQ(c("Time")->title(), "01:01:01");
    frame_->setTimeCountDown(true, Value(int64_t{1000 + 26 * 3600 + 5 * 60 + 9}));
    EXPECT_EQ(c("Time")->title(), "26:05:09") << "the hours go on past a day";
    // Zero seconds left still counts as running and shows 00:00:00. The countdown hides only at a
    // tick after the end time has passed, here at 1001.
    frame_->setTimeCountDown(true, Value(int64_t{1000}));
    EXPECT_TRUE(c("Time")->isVisible());
    EXPECT_EQ(c("Time")->title(), "00:00:00");
    setServerTime(1001);
    frames(11, 100);
    EXPECT_FALSE(c("Time")->isVisible());
    EXPECT_EQ(frame_->timer, 0);
    // Stopping a countdown that has already ended is harmless, and the zero count also proves that
    // the three starts above left no extra timer behind.
    frame_->setTimeCountDown(false);
    EXPECT_EQ(timersOf(frame_), 0);
}

TEST_F(CharacterUpperFrameTest, DeletingTheActorDeletesItsFrameWithItsTimers) {
    SetActorHP(*hero_, 0.5, fightSide::FIGHT_LEFT);
    auto* war = LegionWarfareActivity::New(ActivityDefine::LegionWarfare);
    war->setInside(true);
    ActivitySystem::getInstance()->addActivity(war);
    frame_->setTimeCountDown(true, Value(GetServerTime() + 60));
    // One timer belongs to the HP bar and one to the countdown. The hero is left alive with both
    // running, so the fixture's TearDown deletes an actor whose frame still has active timers.
    EXPECT_EQ(timersOf(frame_), 2);
    ObjectRef frame(frame_);
    Player* other = actorAt(2, 2);
    SetActorName(*other, "Bo");
    ObjectRef otherFrame(actorFrameIfAny<CharacterUpperFrame>(*other));
    // The test deletes this actor itself; the fixture holds it by reference and skips it at
    // teardown. The hero's frame must survive, since each frame belongs to its own actor.
    Delete(other);
    frames(1, 16);
    EXPECT_EQ(otherFrame.get(), nullptr);
    EXPECT_NE(frame.get(), nullptr);
}

TEST_F(CharacterUpperFrameTest, SnapshotOfAnActorWithEveryOverheadElement) {
    hero_->actor().setCell(9, 16);
    SetActorHP(*hero_, 0.6);
    SetActorStatus(*hero_, STATUS_TYPE_FIGHT | STATUS_TYPE_TICKET | STATUS_TYPE_EREN);
    frame_->setFactionNameTitle(Value("Iron Legion"));
    SetLTIconRD(*hero_, "#LT_BIG_ICON_TB #green20stroke x5");
    frame_->setChengHaoTitle(2);
    frame_->setStateIcon("TB_lingPai", true);
    frame_->setCombatMaikVisible(true);
    frames(1, 16);
    // The search starts from the scene's window and not from the frame, so it also proves that the
    // overhead frame really hangs in the scene.
    const ui::Control* scene = scene::Scene::get().window();
    EXPECT_TRUE(showsTexts(scene, {"12Ann", "Iron Legion", "Hero of the Realm", "x5"}));
    EXPECT_TRUE(showsImages(scene, {"TB_zhanDou", "TB_lingPai", "TB_eRen"}));
    // The scene alone: the actors and what hangs on them, without the screen's windows.
    snapshotIfRequested("actor_overhead_frame", scene);
}

}  // namespace
}  // namespace rpg::test
