/*
 * Tests the world map from the building of its places out of the data tables to the entering of
 * one. Making the window fills the global WorldMapConfig, each show works out the locks from tasks
 * and functions, and a press or a link runs ExcuteWorldMapHandle with the key of the place. From
 * there an activity starts, a window opens or a C2G_MAP_ENTER goes out, and after the map change
 * the hero walks on or the chapter map opens. Tables must be changed before the window is made,
 * and tasks or functions before it is shown again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WorldMapConfig.h"
#include "game/logic/kit/UICloudSkyFrame.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "game/ui/Map/WorldMapFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using Calls = std::vector<std::string>;

// The sample places: the four buildings and the entries of MapEnterList (1 on map 10 with no tasks,
// 2 on map 11 behind tasks 401 to 403, 3 on map 12 behind task 404). MapCampaignList gives map 10
// the area 20, 30, 6 x 4 and map 11 the area 40, 10, 5 x 5; map 12 has none.
class WorldMapFrameTest : public WindowTest {
protected:
    // GAME_DEBUG is a global and outlives the fixture; left on, it would unlock the places in the
    // tests that follow.
    void TearDown() override {
        GAME_DEBUG = false;
        WindowTest::TearDown();
    }

    // The first call makes the window and with it the places, so a test that edits CampaignConfig
    // or MapEnterList does so before calling this.
    WorldMapFrame* map() { return window<WorldMapFrame>("WorldMapFrame"); }
    // Shows the map as the war button does and lets the grow-out end.
    void open() {
        map()->SHOW_Action();
        // Three frames of 100 ms give the grow-out 300 ms to end, so positions are read at full
        // size.
        frames(3, 100);
    }
    // Locks are worked out as the map shows. A changed task or function therefore needs a hide and
    // a new show before locked() can see it.
    void reopen() {
        map()->_hideWnd();
        open();
    }
    // A name without a control gives null, which the test of the left-out entries relies on.
    ui::Control* ctl(const std::string& name) { return map()->mElemList[name]; }
    // True needs both signs, the visible lock and the disabled button. False can mean that just
    // one of them is missing, so the table of lock cases also checks the lock on its own.
    bool locked(const std::string& key) {
        return ctl(WorldMapFrame::lockName(key))->isVisible() && !ctl(key)->isEnabled();
    }
    bool previewShown(const std::string& key) { return ctl(WorldMapFrame::openTipsName(key))->isVisible(); }

    // The activity objects the server would announce, each recording its calls.
    void announceActivities() {
        // The pointers are kept to read the recorded calls later; they stay null in a test that
        // does not call this helper.
        tower = SkyTowerActivity::New(ActivityDefine::SkyTower);
        field = BrokenHistoryActivity::New(ActivityDefine::BrokenHistory);
        relic = RelicActivity::New(ActivityDefine::Relic);
        for (ActivityBase* a : std::vector<ActivityBase*>{tower, field, relic}) ActivitySystem::getInstance()->addActivity(a);
    }
    // Lets every tag tip run out, so the next one reads alone.
    void clearTags() { frames(25, 100); }
    // The newest tip stands at the front of the list. No tip reads as an empty string, so a case
    // can expect "" without a separate check.
    std::string newestTag() {
        Calls tags = tagTexts();
        return tags.empty() ? "" : tags.front();
    }
    static void team(bool have, bool captain = false, int state = ConfigTeamStatus::NULL_) {
        TeamSystem::getInstance()->setTeam(have, captain, state);
    }

    SkyTowerActivity* tower = nullptr;
    BrokenHistoryActivity* field = nullptr;
    RelicActivity* relic = nullptr;
};

TEST_F(WorldMapFrameTest, MakingTheWindowBuildsThePlacesWithTheirStagesAndEntries) {
    // A later CampaignConfig row naming the arena's function takes the place of the earlier one.
    GetDataTable("CampaignConfig").set(1020, Value::record({{"Id", 1020}, {"funcIndex", "jingjichang"}}));
    // The changed row must be in the table before the window exists, because the places take their
    // stage ids while it is made. A window made earlier would still hold the old stage of the
    // arena.
    ASSERT_EQ(wm().findMadeWindow("WorldMapFrame"), nullptr);
    map();

    Calls keys;
    for (const auto& [key, place] : WorldMapConfig) keys.push_back(key);
    // The keys are compared in iteration order, in which the four buildings come before the
    // entries.
    EXPECT_EQ(keys, (Calls{"Hundunshijie", "Jingjichang", "Tiankongzhita", "Yijikuangdong", "map_enter_1",
                           "map_enter_2", "map_enter_3"}));
    const WorldMapPlace& arena = WorldMapConfig.at("Jingjichang");
    EXPECT_EQ(arena.title, Localize_cns("EVERYDAY_CHAMPION"));
    EXPECT_EQ(arena.func, GuideFuncDefine::FIELD_FUNC_JINGJICHANG);
    EXPECT_EQ(arena.campaignId, 1020) << "the last row read wins";
    EXPECT_EQ(WorldMapConfig.at("Tiankongzhita").campaignId, 1010);
    EXPECT_EQ(WorldMapConfig.at("Hundunshijie").campaignId, 1011);
    EXPECT_EQ(WorldMapConfig.at("Yijikuangdong").campaignId, 1012);
    EXPECT_EQ(WorldMapConfig.at("Hundunshijie").rect->y, -17);

    const WorldMapPlace& forest = WorldMapConfig.at("map_enter_2");
    EXPECT_EQ(forest.title, "迷雾森林");
    EXPECT_EQ(forest.id, 2);
    EXPECT_EQ(forest.task, (std::vector<int64_t>{401, 402, 403}));
    // This entry depends on its tasks and not on a function, so func stays 0.
    EXPECT_EQ(forest.func, 0);
    // Checked before the first show: places start closed, and showing the map decides which of
    // them open.
    for (const auto& [key, place] : WorldMapConfig) EXPECT_TRUE(place.close) << key;

    // The layout: each title under its button by the button's height, the lock beside it.
    open();
    // The sums keep the parts apart. A title's y is the button's y plus its height, here 607 + 160
    // = 767. The lock of map_enter_1 stands at x 440 + 22 = 462 and y 330 + 110 - 2 = 438, two
    // above its title.
    EXPECT_EQ(ctl("Jingjichang_title")->y(), 607 + 160);
    EXPECT_EQ(ctl("Yijikuangdong_title")->y(), 50 + 90);
    EXPECT_EQ(ctl("map_enter_3_title")->y(), 360 + 100);
    EXPECT_EQ(ctl("map_enter_1_title")->y(), 330 + 110);
    EXPECT_EQ(ctl("map_enter_1_lock")->x(), 440 + 22);
    EXPECT_EQ(ctl("map_enter_1_lock")->y(), 330 + 110 - 2);
    EXPECT_EQ(ctl("Jingjichang_open")->x(), 378 + 90);
    EXPECT_EQ(ctl("Jingjichang_open")->y(), 607 + 30);
    EXPECT_EQ(map()->getRootFrame()->layer(), ui::Layer::Top);
}

TEST_F(WorldMapFrameTest, LocksFollowTheTasksAndTheFunctionsEachTimeTheMapShows) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* key;
        bool locked;
        bool preview;
    };
    TaskSystem& tasks = *TaskSystem::getInstance();
    // The cases for map_enter_2 fix the task rule: finishing the first task (401) opens it,
    // finishing the second (402) alone does not, and holding the third (403) does. An entry never
    // shows the explanation button in these cases, even when locked; the closed building does.
    const std::vector<Case> cases = {
        {"a building whose function is closed", [] {}, "Tiankongzhita", true, true},
        {"a building whose function is open", [this] { setFuncOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA, true); },
         "Tiankongzhita", false, false},
        {"an entry without tasks", [] {}, "map_enter_1", false, false},
        {"an entry whose tasks the hero neither finished nor holds", [] {}, "map_enter_2", true, false},
        {"an entry whose first task is finished", [&] { tasks.setTaskFinished(401, true); }, "map_enter_2", false,
         false},
        {"an entry whose second task alone is finished", [&] { tasks.setTaskFinished(402, true); }, "map_enter_2",
         true, false},
        {"an entry whose third task the hero holds", [&] { tasks.setTaskHeld(403, true); }, "map_enter_2", false,
         false},
        {"an entry whose only task is held", [&] { tasks.setTaskHeld(404, true); }, "map_enter_3", false, false},
    };
    open();
    for (const Case& c : cases) {
        // The cases share one window and one task system, so each starts from no finished or held
        // task and a closed sky tower before its own setup runs.
        tasks.clearState();
        setFuncOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA, false);
        c.setUp();
        reopen();
        EXPECT_EQ(locked(c.key), c.locked) << c.what;
        // The lock is checked alone as well, so a place expected to be open cannot pass with an
        // enabled button and a lock still drawn on it.
        EXPECT_EQ(ctl(WorldMapFrame::lockName(c.key))->isVisible(), c.locked) << c.what;
        EXPECT_EQ(previewShown(c.key), c.preview) << c.what;
        const float buttonX = WorldMapConfig.at(c.key).rect->x;
        ui::Control* title = ctl(WorldMapFrame::titleName(c.key));
        // A locked title starts 50 to the right of its button and takes the other font. Both go
        // back when the place opens, which the mix of locked and open cases on the same window
        // proves.
        EXPECT_EQ(title->x(), buttonX + (c.locked ? 50 : 0)) << c.what;
        EXPECT_EQ(title->font(), c.locked ? "ht_18_lc_stroke_ublack" : "HT_18_cc_stroke_ublack") << c.what;
    }

    // A locked place cannot be pressed.
    tasks.clearState();
    // Clearing the tasks takes effect with this show. Tasks 401 to 403 are then neither finished
    // nor held, so the entry is locked, the tap fails and no message leaves.
    reopen();
    EXPECT_FALSE(tap("WorldMapFrame/map_enter_2").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_MAP_ENTER), 0);
    // With one building opened, a requested picture has open and locked places side by side.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, true);
    reopen();
    snapshotIfRequested("WorldMapFrame");
}

TEST_F(WorldMapFrameTest, OpenAllStartsFromTheDebugFlagAndTheDeveloperCommandWorksOnlyUnderIt) {
    SetOpenWorldMap();
    open();
    EXPECT_FALSE(map()->openFalg);
    EXPECT_TRUE(locked("Jingjichang")) << "the command does nothing outside debug mode";

    GAME_DEBUG = true;
    SetOpenWorldMap();
    EXPECT_TRUE(map()->openFalg);
    for (const auto& [key, place] : WorldMapConfig) {
        EXPECT_FALSE(locked(key)) << key << " unlocks at once while shown";
        EXPECT_FALSE(previewShown(key)) << key;
    }
}

TEST_F(WorldMapFrameTest, UnderTheDebugFlagEveryPlaceIsPressableFromTheFirstShowing) {
    // Set before the window is made, so openFalg is already true at the first show and
    // SetOpenWorldMap is not needed.
    GAME_DEBUG = true;
    open();
    EXPECT_TRUE(map()->openFalg);
    for (const auto& [key, place] : WorldMapConfig) {
        EXPECT_FALSE(locked(key)) << key;
        EXPECT_EQ(ctl(WorldMapFrame::titleName(key))->font(), "HT_18_cc_stroke_ublack") << key;
    }
    // The arena's function has not been opened in this test; the press gets through on the debug
    // flag alone.
    ASSERT_TRUE(tap("WorldMapFrame/Jingjichang").ok);
    EXPECT_TRUE(window<ChampionFrame>("ChampionFrame")->isVisible());
    EXPECT_FALSE(map()->isVisible()) << "the map hides before the action";
}

TEST_F(WorldMapFrameTest, TheArenaRefusesATeamWithoutShowingTheMap) {
    // Being in a team is enough for the refusal: here the hero is even the captain and the team is
    // in no activity.
    team(true, true);
    ExcuteWorldMapHandle("Jingjichang");
    EXPECT_EQ(newestTag(), Localize_cns("CHAMPION_TEAM_WARN"));
    EXPECT_FALSE(window<ChampionFrame>("ChampionFrame")->isVisible());
    EXPECT_FALSE(map()->isVisible());

    // Without a team the same call opens the arena although its function is still closed. The
    // handler does not look at the lock, so that gate lies with its callers, the map's button and
    // the banner link.
    team(false);
    ExcuteWorldMapHandle("Jingjichang");
    EXPECT_TRUE(window<ChampionFrame>("ChampionFrame")->isVisible());
}

TEST_F(WorldMapFrameTest, TheSkyTowerTheChaosWorldAndTheRelicMinesFollowTheTeamRules) {
    struct Case {
        const char* key;
        bool haveTeam;
        bool captain;
        int state;
        Calls towerCalls, fieldCalls;
        const char* tipKey;  // "" for no tip
        bool answersNotice;
    };
    const int none = ConfigTeamStatus::NULL_, tower1 = ConfigTeamStatus::ACTIVITY_1, chaos2 = ConfigTeamStatus::ACTIVITY_2;
    // Both buildings follow one scheme. A hero without a team, or the captain of a team in no
    // activity, starts it; a plain member is told that only the captain may enter; a team in the
    // other activity is refused, captain or not. They differ for a member whose team is already
    // inside: the sky tower (ACTIVITY_1) answers with a notice message, while the chaos world
    // (ACTIVITY_2) calls requestStart without the window name and then sets a callback.
    const std::vector<Case> cases = {
        {"Tiankongzhita", false, false, none, {"requestStart WorldMapFrame"}, {}, "", false},
        {"Tiankongzhita", true, true, none, {"requestStart WorldMapFrame"}, {}, "", false},
        {"Tiankongzhita", true, false, none, {}, {}, "TEAM_TEXT_ONLY_CAPTAIN_ENTER2", false},
        {"Tiankongzhita", true, false, tower1, {}, {}, "", true},
        {"Tiankongzhita", true, true, chaos2, {}, {}, "TEAM_HAVE_OTHER_ACTIVITY", false},
        {"Hundunshijie", false, false, none, {}, {"requestStart WorldMapFrame"}, "", false},
        {"Hundunshijie", true, true, none, {}, {"requestStart WorldMapFrame"}, "", false},
        {"Hundunshijie", true, false, none, {}, {}, "TEAM_TEXT_ONLY_CAPTAIN_ENTER2", false},
        {"Hundunshijie", true, false, chaos2, {}, {"requestStart", "showFrameAndSetCallBack 2"}, "", false},
        {"Hundunshijie", true, true, tower1, {}, {}, "TEAM_HAVE_OTHER_ACTIVITY", false},
    };
    announceActivities();
    for (const Case& c : cases) {
        const std::string what = std::string(c.key) + " team " + std::to_string(c.haveTeam) + " captain " +
                                 std::to_string(c.captain) + " state " + std::to_string(c.state);
        // The activity objects, the sent messages and the tips carry over between cases, so all
        // are emptied first. clearTags runs 2.5 seconds of frames, after which newestTag can read
        // only a tip of this case.
        tower->clearCalls(), field->clearCalls(), clearSent(), clearTags();
        team(c.haveTeam, c.captain, c.state);
        ExcuteWorldMapHandle(c.key);
        EXPECT_EQ(tower->calls(), c.towerCalls) << what;
        EXPECT_EQ(field->calls(), c.fieldCalls) << what;
        EXPECT_EQ(newestTag(), *c.tipKey ? Localize_cns(c.tipKey) : "") << what;
        EXPECT_EQ(sentCount(opCodes::C2G_DAILY_ENTER_NOTICE_RET), c.answersNotice ? 1 : 0) << what;
        if (c.answersNotice) {
            EXPECT_EQ(lastSent(opCodes::C2G_DAILY_ENTER_NOTICE_RET)["index"], Value(opDailyIndex::Six));
        }
    }

    // A plain member of a team busy in another activity has two reasons to be refused elsewhere,
    // yet the mines start at once.
    team(true, false, chaos2);
    ExcuteWorldMapHandle("Yijikuangdong");
    EXPECT_EQ(relic->calls(), (Calls{"requestStart", "onStart"})) << "the relic mines know no team rule";

    // An activity the server never announced is an error line, not a crash.
    ActivitySystem::getInstance()->removeActivity(ActivityDefine::SkyTower);
    // The team is dropped first, so that no team rule can end the call before the activity is
    // looked up.
    team(false);
    expectErrorLine("world map: no activity object SkyTower");
    ExcuteWorldMapHandle("Tiankongzhita");
}

TEST_F(WorldMapFrameTest, AnEntryOfTheMapTheHeroIsOnShowsMapEnterFailAndSendsNothing) {
    // Map 10 is where entry 1 leads, so the hero already stands at the target.
    MapSystem::getInstance()->enterMap(10, 60, 60, 12, 34);
    open();
    // The tap succeeds because an entry without tasks is not locked. The refusal comes from the
    // handler after the press, and the map hides all the same.
    ASSERT_TRUE(tap("WorldMapFrame/map_enter_1").ok);
    EXPECT_EQ(newestTag(), "你已经在晨光平原了");
    EXPECT_EQ(sentCount(opCodes::C2G_MAP_ENTER), 0);
    EXPECT_FALSE(map()->isVisible());

    open();
    // Holding task 404 unlocks entry 3, which shows after the reopen. It leads to map 12 while the
    // hero is on 10, so the message goes out; its index is the entry's id 3 and not the map id.
    TaskSystem::getInstance()->setTaskHeld(404, true);
    reopen();
    ASSERT_TRUE(tap("WorldMapFrame/map_enter_3").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_MAP_ENTER), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_MAP_ENTER)["index"], Value(3));
    EXPECT_TRUE(map()->isGo) << "an entry asks for the walk after the map change";
}

TEST_F(WorldMapFrameTest, AfterAnEntryTheHeroWalksIntoTheCampaignAreaOrOpensTheChapterMapInside) {
    auto* chapters = window<CopyCardFrame>("CopyCardFrame");
    CampaignSystem::getInstance()->setCurOpenCampaign(1001);  // map 10 has an open chapter
    MapSystem::getInstance()->enterMap(12, 60, 60, 12, 34);
    open();
    ASSERT_TRUE(tap("WorldMapFrame/map_enter_1").ok);
    ASSERT_EQ(lastSent(opCodes::C2G_MAP_ENTER)["index"], Value(1));
    ASSERT_TRUE(map()->isGo);
    // A stage is selected on purpose, so that the 0 expected after the walk proves a reset and not
    // just an untouched start value.
    CampaignSystem::getInstance()->setCurCampaign(1002);

    // The answer: map 10, the hero far from the area 20, 30, 6 x 4.
    const size_t before = heroCalls().size();
    MapSystem::getInstance()->enterMap(10, 60, 60, 12, 34);
    // heroCalls keeps the whole history, so the calls caused by this map change are the ones past
    // the count taken before it.
    const Calls all = heroCalls();
    const Calls after(all.begin() + static_cast<long>(before), all.end());
    // The target is the middle of the area: 20 + 6 / 2 = 23 and 30 + 4 / 2 = 32.
    EXPECT_EQ(after, (Calls{"Command_Move 23 32"}));
    EXPECT_EQ(CampaignSystem::getInstance()->getCurCampaign(), 0) << "no stage is selected";
    EXPECT_FALSE(map()->isGo);
    EXPECT_FALSE(chapters->isVisible());

    // Not asked for: a map change walks nowhere.
    MapSystem::getInstance()->enterMap(11, 60, 60, 0, 0);
    // Map 11 has an area too, so the missing walk comes from the cleared isGo. The one extra call
    // is the walk on map 10 above.
    EXPECT_EQ(heroCalls().size(), before + 1);

    // Inside the area, bounds included, the chapter map opens and the request stays; outside it the
    // hero walks to the area's centre.
    struct Cell {
        int x, y;
        bool inside;
    };
    // Inside reaches one width or height to either side of 20, 30: x from 14 to 26 and y from 26
    // to 34. The cells 26, 34 and 14, 26 are opposite corners of that range; 27 and 35 are each
    // one step past it.
    for (const Cell c : {Cell{26, 34, true}, Cell{14, 26, true}, Cell{20, 30, true}, Cell{27, 34, false},
                         Cell{20, 35, false}}) {
        const std::string what = std::to_string(c.x) + ", " + std::to_string(c.y);
        // Reset to 0, so the 10 read below comes from this round and not from an earlier one.
        CampaignSystem::getInstance()->setCurMap(0);
        // A walk clears the request while an opened chapter map leaves it set, so each round asks
        // again to start alike.
        map()->setChangeMapAutoGo(true);
        const size_t moves = heroCalls().size();
        MapSystem::getInstance()->enterMap(10, 60, 60, c.x, c.y);
        if (c.inside) {
            EXPECT_TRUE(chapters->isVisible()) << what;
            EXPECT_EQ(CampaignSystem::getInstance()->getCurMap(), 10) << what;
            EXPECT_EQ(heroCalls().size(), moves) << what;
            EXPECT_TRUE(map()->isGo) << what;
        } else {
            EXPECT_EQ(heroCalls().back(), "Command_Move 23 32") << what;
            EXPECT_FALSE(map()->isGo) << what;
        }
        // Hidden again so that its visibility in the next round tells something about that round.
        if (chapters->isVisible()) chapters->_hideWnd();
    }

    // A map without an area keeps the request for the next map change.
    map()->setChangeMapAutoGo(true);
    const size_t moves = heroCalls().size();
    MapSystem::getInstance()->enterMap(12, 60, 60, 0, 0);
    EXPECT_EQ(heroCalls().size(), moves);
    EXPECT_TRUE(map()->isGo);
    MapSystem::getInstance()->enterMap(11, 60, 60, 0, 0);
    // The request kept on map 12 is used up here. The middle of the area 40, 10, 5 x 5 has its
    // halves rounded down: 40 + 2 = 42 and 10 + 2 = 12.
    EXPECT_EQ(heroCalls().back(), "Command_Move 42 12");
}

TEST_F(WorldMapFrameTest, TheExplanationOfAClosedBuildingOpensThePreviewOfItsFunctionAndStage) {
    open();
    ASSERT_TRUE(previewShown("Tiankongzhita"));
    // The building's own button is disabled while it is closed; the explanation button beside it
    // still takes the tap.
    ASSERT_TRUE(tap("WorldMapFrame/Tiankongzhita_open").ok);
    auto* preview = window<GuideFuncTipsFrame>("GuideFuncTipsFrame");
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->funcIndex(), Value(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA));
    EXPECT_EQ(preview->campaignId(), Value(1010)) << "the stage that opens the sky tower";
    EXPECT_TRUE(map()->isVisible()) << "the map stays under the preview";
}

TEST_F(WorldMapFrameTest, AKeyThatNamesNoPlaceDoesNothingButStillMakesTheWindow) {
    ASSERT_EQ(wm().findMadeWindow("WorldMapFrame"), nullptr);
    team(false);
    ExcuteWorldMapHandle("Nowhere");
    // The places are built together with the window, so the handler makes it even for a key that
    // turns out to be unknown.
    EXPECT_NE(wm().findMadeWindow("WorldMapFrame"), nullptr);
    EXPECT_FALSE(map()->isVisible());
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(tagTexts().empty());
}

TEST_F(WorldMapFrameTest, AnEntryWithoutIconOrRectangleIsLeftOffTheMapButItsLinkStillWorks) {
    // The rows are set through this value and still reach the table the window reads, so it refers
    // to the table and is no separate copy.
    Value entries = GetDataTable("MapEnterList");
    // Each row lacks something else: 7 has an icon but no rectangle, 8 a rectangle but no icon,
    // and 9 has both but a width of 0. All three lose their button.
    entries.set(7, Value::record({{"id", 7}, {"inMapId", 12}, {"inMapName", "无名之地"}, {"icon", "SJDT_map07"}}));
    entries.set(8, Value::record({{"id", 8}, {"inMapId", 12}, {"inMapName", "空白"}, {"iconX", 1}, {"iconY", 1},
                                  {"iconW", 10}, {"iconH", 10}}));
    entries.set(9, Value::record({{"id", 9}, {"inMapId", 12}, {"icon", "x"}, {"iconX", 1}, {"iconY", 1},
                                  {"iconW", 0}, {"iconH", 10}}));
    // 5000000000 does not fit into 32 bits, whose largest unsigned value is 4294967295. Unlike
    // rows 7 to 9, this one gets no place at all, so no link can reach it.
    entries.set(5000000000, Value::record({{"id", 5000000000}, {"inMapId", 12}}));
    expectErrorLine("MapEnterList: entry id 5000000000 cannot be sent, row skipped");
    ASSERT_EQ(wm().findMadeWindow("WorldMapFrame"), nullptr);
    map();
    EXPECT_EQ(WorldMapConfig.count("map_enter_5000000000"), 0u);
    for (const char* key : {"map_enter_7", "map_enter_8", "map_enter_9"}) {
        EXPECT_EQ(WorldMapConfig.count(key), 1u) << key;
        expectErrorLine(std::string("WorldMapFrame: place ") + key + " has no icon or rectangle, its button is left out");
    }
    open();
    EXPECT_EQ(ctl("map_enter_7"), nullptr);
    EXPECT_EQ(ctl("map_enter_7_title"), nullptr);
    EXPECT_NE(ctl("map_enter_1"), nullptr) << "the other places stand";

    // The place is still in WorldMapConfig although it has no button, so the handler finds it by
    // key and sends its id 7.
    ExcuteWorldMapHandle("map_enter_7");
    EXPECT_EQ(lastSent(opCodes::C2G_MAP_ENTER)["index"], Value(7));
}

TEST_F(WorldMapFrameTest, TheMapGrowsOutStopsTheHeroRunsTheCloudsAndShrinksBackOnReturn) {
    map()->loadWnd();
    map()->SHOW_Action();
    // No frame has run yet: the window is visible and the hero has been stopped as soon as the
    // grow-out begins.
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(heroCalls(), (Calls{"moveStop", "Command_Move 12 34"})) << "the hero stops where it stands";
    frames(3, 100);
    ui::Control* clouds = map()->getRootFrame()->findChild(UICloudSkyFrame::kLayerName);
    ASSERT_NE(clouds, nullptr);
    // This one registration is what lets the map react to a map change and send the hero on.
    EXPECT_EQ(registrationsOf(map()), (std::multiset<std::string>{"HERO_ENTER_MAP"}));

    // The press starts the shrink, and the hide follows within the next 300 ms. The scale must
    // then be back at 1, or the next show would begin with a shrunken window.
    ASSERT_TRUE(tap("WorldMapFrame/return").ok);
    EXPECT_TRUE(map()->isVisible()) << "the shrink runs first";
    frames(3, 100);
    EXPECT_FALSE(map()->isVisible());
    EXPECT_EQ(map()->getRootFrame()->scale(), 1) << "back at full size for the next show";

    map()->unLoadWnd();
    // One more frame runs after the unload before the count, which must find no controller left
    // over from the clouds or the scaling.
    frames(1, 100);
    EXPECT_EQ(strayControllers(), 0u);
}

TEST_F(WorldMapFrameTest, TheNoticeBannerLinksOfTheArenaAndTheSkyTowerRunTheirPlacesBehindTheirGates) {
    MsgSystem::getInstance()->AddPubilcMsg("links", 1);
    PublicNoticeFrame* banner = MsgSystem::getInstance()->publicNoticeFrame;
    track(banner);
    announceActivities();
    // Builds a link command of three parts split by semicolons; the middle one is the jump index
    // that picks the place.
    auto click = [&](int index) {
        banner->onClickHyperLink(Value::record({{"command", "1;" + std::to_string(index) + ";go"}}));
    };
    auto* arena = window<ChampionFrame>("ChampionFrame");

    // Both functions are still closed, so neither link may do anything. The same clicks are
    // repeated once they are open, which shows that the gate made the difference.
    click(wndToJump::QRENA);
    click(wndToJump::SKY_TOWER);
    EXPECT_FALSE(arena->isVisible());
    EXPECT_TRUE(tower->calls().empty());

    setFuncOpen(GuideFuncDefine::FIELD_FUNC_JINGJICHANG, true);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA, true);
    click(wndToJump::QRENA);
    EXPECT_TRUE(arena->isVisible());
    click(wndToJump::SKY_TOWER);
    EXPECT_EQ(tower->calls(), (Calls{"requestStart WorldMapFrame"}));
    EXPECT_FALSE(map()->isVisible()) << "the links enter without showing the map";
}

}  // namespace
}  // namespace rpg::test
