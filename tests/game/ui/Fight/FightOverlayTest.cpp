/*
 * Drives three battle overlays (skill boards, cut-scene bars and the start effect) by window
 * operations and events, then advances time in fixed frames and checks what is on screen. A shared
 * fixture defines the effect model and wraps the window hook; a fixture per overlay adds shortcuts
 * to its window and controls. The board tests also keep their own clock, sampling the boards after
 * each frame so that stays, fades and gaps can be measured in milliseconds. Several tests run
 * their cases one after another on the same window, so each case has to leave that window hidden
 * for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/SkillSystem.h"
#include "game/ui/Fight/FightMovieFrame.h"
#include "game/ui/Fight/FightSkillBoardFrame.h"
#include "game/ui/Fight/FightStartFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The sample skill table (data/config/Skill/SkillConfig.csv) and the sample pet 301 ("pet_301").
constexpr int64_t kPet = 301;

class FightOverlayTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The 1000 ms length of "play" is what the start effect test counts against: with 100 ms
        // frames the window must still be visible after 900 ms and hidden after 1100 ms. Changing
        // it means changing those frame counts.
        scene::Scene::get().models().define("effect_1", {{"play", 1000}});
    }
    // What the battle logic calls, through the window hooks.
    Value call(const std::string& window, const std::string& operation, const Value& args = Value::table()) {
        return windowHooks().callWindow(window, operation, args);
    }
    // Goes through the hook rather than calling the frame directly, so the frame itself decides
    // whether the skill gets a board. Tests may therefore cast skills that must be ignored.
    void castSkill(int64_t skillId, int64_t entryId = kPet) {
        call("FightSkillBoardFrame", "onShowSkill", Value::record({{"skillId", skillId}, {"entryId", entryId}}));
    }
};

TEST_F(FightOverlayTest, TheSkillTableAnswersTheFourQuestionsAndAnUnknownSkillShowsNothing) {
    struct Case {
        int64_t id;
        const char* name;
        bool board, drawing, manual;
    };
    // The flags stand in the order board, drawing, manual. The rows show them to be independent:
    // 2001 has a name but no flag, 3003 has a drawing without a board, and 3001 has all three. The
    // unknown 9999 must give an empty name and three times false.
    const Case cases[] = {
        {1001, "Fire Fang", true, false, false},  {2001, "Quick Bite", false, false, false},
        {3001, "Inferno Storm", true, true, true}, {3003, "Moon Veil", false, true, false},
        {3004, "Shadow Rush", false, false, true}, {9999, "", false, false, false},
    };
    SkillSystem* skills = SkillSystem::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(skills->getSkillName(c.id), c.name);
        EXPECT_EQ(skills->isSkillShowBoard(c.id), c.board);
        EXPECT_EQ(skills->isSkillShowDrawing(c.id), c.drawing);
        EXPECT_EQ(skills->ismanualSkill(c.id), c.manual);
    }
}

// ---- skill boards

class SkillBoardTest : public FightOverlayTest {
protected:
    FightSkillBoardFrame* boards() { return window<FightSkillBoardFrame>("FightSkillBoardFrame"); }
    ui::Control* board(const std::string& name) { return boards()->mElemList[name]; }
    // Reads the skill id from the board's own label, so the tests follow what a player would see.
    // A board without that part reads as an empty string instead of crashing the lookup.
    std::string skillOn(const std::string& name) {
        ui::Control* id = boards()->boardPart(name, "skillId");
        return id ? id->title() : "";
    }

    // One board's life as the frames showed it.
    struct Seen {
        std::string board;
        // A negative time means "not seen yet". Zero can't serve for that, because a board may
        // appear at time 0.
        double shown = -1, gone = -1;
        float minAlpha = 255;
        double firstFade = -1;  // the first moment it was below full opacity
        ui::Point enteredAt;
        float alphaAtEntry = 0;
    };
    std::map<std::string, Seen> seen;  // by skill id text
    double now = 0;

    // Samples the column once. A skill's entry values are taken at its first sighting and its end
    // at the first sample without it; neither is overwritten later. A second cast of the same
    // skill therefore needs a cleared map to be measured again.
    void look() {
        std::vector<std::string> onScreen;
        for (const std::string& name : boards()->curBoardList) {
            ui::Control* b = board(name);
            if (!b || !b->isVisible()) continue;
            const std::string skill = skillOn(name);
            onScreen.push_back(skill);
            Seen& s = seen[skill];
            if (s.shown < 0) {
                s.board = name, s.shown = now, s.enteredAt = b->pos(), s.alphaAtEntry = b->alpha();
            }
            s.minAlpha = std::min(s.minAlpha, b->alpha());
            if (b->alpha() < 255 && s.firstFade < 0) s.firstFade = now;
        }
        for (auto& [skill, s] : seen)
            if (s.gone < 0 && std::find(onScreen.begin(), onScreen.end(), skill) == onScreen.end()) s.gone = now;
    }
    // The clock moves before the sample, so an event is dated to the end of the frame in which it
    // happened. Recorded times are thus multiples of the frame length, and a coarse frame can date
    // an event late by up to one frame.
    void step(int count, double ms) {
        for (int i = 0; i < count; ++i) {
            frames(1, ms);
            now += ms;
            look();
        }
    }
    // Lists heights in column order, oldest board first, which is why a full column reads 5, 90,
    // 175. Each listed name must have a made board, as there is no null check here.
    std::vector<float> ysOnScreen() {
        std::vector<float> ys;
        for (const std::string& name : boards()->curBoardList) ys.push_back(board(name)->y());
        return ys;
    }
};

TEST_F(SkillBoardTest, FiveCastsAtOnceShowThreeBoardsAndTheRestAsTheFirstOnesLeave) {
    for (int64_t id : {1001, 1002, 1003, 1004, 1005}) castSkill(id);
    ASSERT_TRUE(boards()->isVisible());
    // Sampled before any frame runs, while the clock is still 0. Without this the first board
    // would be dated 25 ms, at the end of the first step.
    look();
    ASSERT_EQ(seen.count("1001"), 1u) << "the first board appears as the window shows";
    EXPECT_EQ(seen["1001"].shown, 0);
    EXPECT_EQ(boards()->getRootFrame()->x(), 0);
    EXPECT_EQ(boards()->getRootFrame()->y(), 300);
    EXPECT_EQ(boards()->getRootFrame()->width(), 160);
    EXPECT_EQ(boards()->getRootFrame()->height(), 255);

    // The column each time a board has settled; the first board entered with the show.
    std::vector<std::vector<float>> columns(boards()->curBoardList.size());
    double hiddenAt = -1;
    // The 6000 ms limit only stops a window that never hides from looping forever. The last board
    // enters a little after 2200 ms and stays 2000 ms, so a normal run ends well before it.
    while (now < 6000 && hiddenAt < 0) {
        // Growth of the list across one step marks an entry. A step in which one board leaves and
        // another enters keeps the size equal and adds no column, so the check below asks for at
        // least three columns and compares the first three.
        const size_t before = boards()->curBoardList.size();
        step(1, 25);
        if (boards()->curBoardList.size() > before) columns.push_back({});
        // Heights are taken once per entry, at the first step where nothing is moving any more.
        // Reading them earlier would catch boards halfway through their slide.
        if (!columns.empty() && columns.back().empty() && !boards()->someWindowRun) columns.back() = ysOnScreen();
        if (!boards()->isVisible()) hiddenAt = now;
    }

    const char* order[] = {"1001", "1002", "1003", "1004", "1005"};
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_GE(seen[order[i]].shown, 0);
        EXPECT_GE(seen[order[i]].shown - seen[order[i - 1]].shown, 200) << "boards follow at least 200 ms apart";
    }
    EXPECT_LE(seen["1002"].shown, 300);
    EXPECT_LE(seen["1003"].shown, 600);
    // The fourth waits for the first board's stay, the fifth for the second's.
    EXPECT_GE(seen["1004"].shown, seen["1001"].shown + 2000);
    EXPECT_LE(seen["1004"].shown, seen["1001"].shown + 2100);
    EXPECT_GE(seen["1005"].shown, seen["1002"].shown + 2000);
    EXPECT_LE(seen["1005"].shown, seen["1002"].shown + 2100);
    EXPECT_EQ(seen["1004"].board, seen["1001"].board) << "the first cleared board is reused";
    EXPECT_EQ(seen["1005"].board, seen["1002"].board);
    EXPECT_EQ(boards()->mElemList["skillBoard4"], nullptr) << "never more than three boards made";

    // Each new board steps the older ones up 85; three fill the column.
    ASSERT_GE(columns.size(), 3u);
    // Worked through: the newest board rests at 175, the one before it at 175 - 85 = 90, the
    // oldest at 90 - 85 = 5. The root's height of 255 is three such steps.
    EXPECT_EQ(columns[0], (std::vector<float>{175}));
    EXPECT_EQ(columns[1], (std::vector<float>{90, 175}));
    EXPECT_EQ(columns[2], (std::vector<float>{5, 90, 175}));

    for (const char* skill : order) {
        SCOPED_TRACE(skill);
        const Seen& s = seen[skill];
        EXPECT_GE(s.gone - s.shown, 2000) << "a full stay";
        // An exact match is possible here because 25 ms frames divide the 100 ms tick evenly, so
        // the clearing tick falls on a frame's end. The test with uneven frames has to allow a
        // margin.
        EXPECT_EQ(s.gone - s.shown, 2000) << "cleared at the tick that ends its stay";
        EXPECT_GE(s.firstFade - s.shown, 1500) << "the fade takes the last 500 ms";
        // With 100 of the 500 fade milliseconds left, opacity is 255 * 100 / 500 = 51.
        EXPECT_EQ(s.minAlpha, 255 / 5.f) << "the last tick before the end, 100 ms left";
        EXPECT_EQ(s.alphaAtEntry, 255);
        EXPECT_EQ(s.enteredAt.y, 175) << "every board enters at the bottom slot";
    }
    // The start at -160 is the root's width to the left of its edge, so the board begins fully
    // outside the window.
    EXPECT_EQ(seen["1004"].enteredAt.x, -160) << "a reused board slides in again from the left";
    ASSERT_GE(hiddenAt, 0);
    EXPECT_LE(hiddenAt - seen["1005"].gone, 100) << "the window hides within 100 ms of its last board";
    EXPECT_EQ(timersOf(boards()), 0);
}

TEST_F(SkillBoardTest, ABoardStaysTwoSecondsAndFadesToNoLessThanATenthWhateverTheFrames) {
    // Apart from 25, these lengths don't divide the 100 ms tick, so ticks are handled late and by
    // varying amounts. Later passes reuse the window, which also shows that a faded board returns
    // at full opacity.
    for (double ms : {25.0, 70.0, 130.0, 45.0}) {
        SCOPED_TRACE(ms);
        seen.clear();
        now = 0;
        castSkill(1001);
        look();
        float last = 255;
        bool rose = false;
        while (now < 4000 && boards()->isVisible()) {
            step(1, ms);
            // The window can outlast its last board by a moment, and taking the front of an empty
            // list would be undefined behaviour.
            if (boards()->curBoardList.empty()) continue;
            const float alpha = board(boards()->curBoardList.front())->alpha();
            rose = rose || alpha > last;
            last = alpha;
        }
        const Seen& s = seen["1001"];
        EXPECT_FALSE(rose) << "the fade only falls";
        // A tenth is 25.5, which the fade would reach with 50 ms left. A late tick could land
        // closer to the end than that, and the floor keeps the board from dropping further.
        EXPECT_GE(s.minAlpha, 255 / 10.f) << "never below a tenth";
        EXPECT_LT(s.minAlpha, 255 / 2.f);
        EXPECT_GE(s.firstFade - s.shown, 1500);
        EXPECT_GE(s.gone - s.shown, 2000);
        // The margin is one tick plus one frame: at 130 ms frames the board may last up to 2230
        // ms.
        EXPECT_LE(s.gone - s.shown, 2000 + 100 + ms) << "cleared at the first tick after its stay";
        EXPECT_FALSE(boards()->isVisible());
    }
}

TEST_F(SkillBoardTest, ABoardShowsItsPetSkillIdAndNameAndASkillWithoutABoardIsIgnored) {
    struct Case {
        int64_t skillId;
        bool shown;
    };
    // The skill with a board comes last on purpose: the earlier rows expect a hidden window and
    // empty lists, which would no longer hold once a board is up.
    const Case cases[] = {{2001, false}, {3004, false}, {9999, false}, {3001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillId);
        castSkill(c.skillId, 18001);
        EXPECT_EQ(boards()->isVisible(), c.shown);
        EXPECT_EQ(boards()->boardList.size() + boards()->curBoardList.size(), c.shown ? 1u : 0u);
    }
    ASSERT_EQ(boards()->curBoardList.size(), 1u);
    const std::string name = boards()->curBoardList.front();
    EXPECT_EQ(name, "skillBoard1");
    EXPECT_EQ(boards()->boardPart(name, "icon")->image(), "pet_3001");
    EXPECT_EQ(skillOn(name), "3001");
    EXPECT_EQ(boards()->boardPart(name, "skillName")->title(), "Inferno Storm");

    // A cast while the column shows joins it; snapshot of three boards.
    castSkill(1001);
    castSkill(1002, 18000);
    // One second is enough for all three boards to enter and settle, yet short of the first
    // board's two-second stay, so the full column is still standing.
    frames(20, 50);
    EXPECT_EQ(ysOnScreen(), (std::vector<float>{5, 90, 175}));
    snapshotIfRequested("FightSkillBoardFrame");
    frames(30, 100);
    EXPECT_FALSE(boards()->isVisible());
    EXPECT_TRUE(boards()->curBoardList.empty());
    EXPECT_EQ(boards()->boardPart(name, "icon")->image(), "") << "a cleared board is emptied";
    EXPECT_EQ(boards()->boardQueue.size(), 3u);

    // Hidden from outside with boards standing: the next show starts from an empty column.
    castSkill(1003);
    castSkill(1004);
    frames(3, 100);
    boards()->hideWnd();
    EXPECT_EQ(timersOf(boards()), 0);
    EXPECT_TRUE(boards()->curBoardList.empty());
    castSkill(1005);
    EXPECT_EQ(boards()->curBoardList.size(), 1u);
    // The earlier boards were cut off by the hide, so this checks that the next one starts opaque
    // whatever state they were left in.
    EXPECT_EQ(board(boards()->curBoardList.front())->alpha(), 255);
    frames(30, 100);
    EXPECT_FALSE(boards()->isVisible());

    // Unloaded with the state, the boards go with the frame: the next battle makes them anew.
    boards()->unLoadWnd();
    castSkill(1002);
    ASSERT_EQ(boards()->curBoardList.size(), 1u);
    ASSERT_NE(board(boards()->curBoardList.front()), nullptr);
    EXPECT_TRUE(board(boards()->curBoardList.front())->isVisible());
    EXPECT_EQ(skillOn(boards()->curBoardList.front()), "1002");
    frames(30, 100);
    EXPECT_FALSE(boards()->isVisible());
}

// ---- letterbox

class LetterboxTest : public FightOverlayTest {
protected:
    FightMovieFrame* bars() { return window<FightMovieFrame>("FightMovieFrame"); }
    float topY() { return bars()->mElemList["topWindow"]->y(); }
    float bottomY() { return bars()->mElemList["bottomWindow"]->y(); }
    // Counts registrations instead of testing for one, so that a second begin registering the end
    // event twice would be noticed.
    size_t movieEnds() { return registrationsOf(bars()).count(EventDefine::MOVIE_END); }
};

TEST_F(LetterboxTest, TheBarsSlideInOnACutSceneAndTheWindowHidesWhenTheBottomBarIsOut) {
    ASSERT_NE(wm().findMadeWindow("FightMovieFrame"), nullptr) << "made when the manager starts";
    struct Case {
        const char* what;
        int endAfterFrames;  // 50 ms frames from the cut-scene's begin to its end
        float topAtEnd, bottomAtEnd;
    };
    // A value of -1 means the bars are still moving when the end arrives, so no resting position
    // is checked. The first row waits 12 * 50 = 600 ms, the second only 200 ms.
    const Case cases[] = {
        {"the bars are in", 12, -75, 810},
        {"during the slide-in", 4, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t asks = MovieSystem::getInstance()->callCount("getMovieBlackSide");
        // The first row delivers a second begin, and each begin asks the movie system once. With
        // one more question at the end, the expected totals are 3 and 2.
        const size_t begins = c.topAtEnd != -1 ? 2 : 1;
        deliver(EventDefine::MOVIE_BEGIN);
        ASSERT_TRUE(bars()->isVisible());
        EXPECT_EQ(bars()->getRootFrame()->layer(), ui::Layer::Normal);
        EXPECT_TRUE(bars()->mElemList["topWindow"]->touchPassThrough());
        EXPECT_TRUE(bars()->mElemList["bottomWindow"]->touchPassThrough()) << "the bars take no tap from the battle";
        EXPECT_EQ(movieEnds(), 1u);
        frames(c.endAfterFrames, 50);
        if (c.topAtEnd != -1) {
            EXPECT_EQ(topY(), c.topAtEnd);
            EXPECT_EQ(bottomY(), c.bottomAtEnd);
            snapshotIfRequested("FightMovieFrame");
            // A second begin while the bars are shown changes nothing.
            deliver(EventDefine::MOVIE_BEGIN);
            frames(2, 50);
            EXPECT_EQ(bottomY(), c.bottomAtEnd);
            EXPECT_EQ(movieEnds(), 1u);
        }
        deliver(EventDefine::MOVIE_END);
        EXPECT_EQ(movieEnds(), 0u);
        // The slide-out is bracketed: after 450 ms the bottom bar is still on its way, after 550
        // ms it has arrived at 960 and the window is hidden. This holds for the interrupted
        // slide-in too.
        frames(9, 50);
        EXPECT_TRUE(bars()->isVisible()) << "until the bottom bar is out";
        EXPECT_GT(bottomY(), 810);
        frames(2, 50);
        EXPECT_FALSE(bars()->isVisible());
        EXPECT_EQ(bottomY(), 960);
        EXPECT_EQ(topY(), -150);
        EXPECT_FALSE(bars()->getRootFrame()->isVisible());
        EXPECT_EQ(MovieSystem::getInstance()->callCount("getMovieBlackSide") - asks, begins + 1) << "shown and hidden by it";
        // Comparing the whole set proves that the begin event stays registered exactly once while
        // hidden; without it the next cut-scene would not bring the bars back.
        EXPECT_EQ(registrationsOf(bars()), (std::multiset<std::string>{EventDefine::MOVIE_BEGIN}));
    }
}

TEST_F(LetterboxTest, AMoviePlayedByTheMovieSystemFramesItselfAndAHideFromOutsideLetsGoOfTheEnd) {
    // No event is delivered by hand here: the movie system has to announce the begin itself for
    // the bars to show.
    MovieSystem::getInstance()->playMovie("test", {Value::record({{"kind", "black"}, {"time", 100}})});
    ASSERT_TRUE(bars()->isVisible());
    bars()->hideWnd();
    EXPECT_EQ(movieEnds(), 0u);
    EXPECT_FALSE(bars()->registerEvent);
    // Runs well past the 100 ms movie step, so the movie's remaining work happens with the window
    // already hidden.
    frames(20, 50);
}

// ---- start effect

class StartEffectTest : public FightOverlayTest {
protected:
    FightStartFrame* start() { return window<FightStartFrame>("FightStartFrame"); }
    scene::Actor* inViewer() { return scene::Scene::get().actorInViewer(start()->mElemList["actorview"]); }
};

TEST_F(StartEffectTest, TheEffectPlaysOnceAndAHideBeforeItsEndDeletesIt) {
    struct Case {
        const char* what;
        int hideAfterFrames;  // 100 ms frames before a hide from outside; 0: none
    };
    // The order matters: the third row repeats the first after an early hide, to show that the
    // cut-off effect leaves nothing behind that would shorten the next one.
    const Case cases[] = {{"played out", 0}, {"hidden early", 4}, {"played out after an early hide", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        call("FightStartFrame", "onReplay");
        ASSERT_TRUE(start()->isVisible());
        ASSERT_NE(start()->effect, nullptr);
        // The frame clears its own pointer on hiding, which says nothing about the object. This
        // separate reference reads null once the effect is really deleted, so both can be checked.
        ObjectRef effect(static_cast<Object*>(start()->effect));
        ASSERT_NE(inViewer(), nullptr);
        EXPECT_EQ(inViewer()->model(), "effect_1");
        EXPECT_EQ(start()->getRootFrame()->layer(), ui::Layer::Top);
        EXPECT_EQ(start()->getRootFrame()->x(), 100);
        EXPECT_EQ(start()->getRootFrame()->y(), 300);
        EXPECT_EQ(start()->getRootFrame()->width(), 440);
        EXPECT_EQ(start()->getRootFrame()->height(), 300);
        EXPECT_TRUE(start()->getRootFrame()->touchPassThrough()) << "taps reach the battle under the effect";
        if (c.hideAfterFrames) {
            frames(c.hideAfterFrames, 100);
            // If this second call restarted the effect, the frame would hold a different object
            // from the one referenced above.
            call("FightStartFrame", "onReplay");
            EXPECT_EQ(start()->effect, effect.get()) << "a show while shown plays on";
            start()->hideWnd();
            EXPECT_EQ(start()->effect, nullptr);
            EXPECT_EQ(inViewer(), nullptr) << "taken out at the hide";
            // Being taken out of the viewer is checked right after the hide, but deletion only
            // after one more frame has run.
            frames(1, 100);
            EXPECT_EQ(effect.get(), nullptr) << "deleted";
            continue;
        }
        frames(9, 100);
        EXPECT_TRUE(start()->isVisible()) << "a fresh effect plays from its start";
        frames(2, 100);
        EXPECT_FALSE(start()->isVisible()) << "hidden on the effect's end";
        EXPECT_EQ(effect.get(), nullptr);
        EXPECT_EQ(start()->effect, nullptr);
    }
}

}  // namespace
}  // namespace rpg::test
