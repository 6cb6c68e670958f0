/*
 * Tests the two windows of a movie: the panel that shows who speaks and what is said, and the
 * button that ends the movie early. Lines reach the panel through showSpeaking, called directly or
 * by a movie played with playMovie, and each tap on the screen asks for the next element. Movie
 * events and game state changes show and hide both windows, so the order of MOVIE_BEGIN, the state
 * change and MOVIE_END matters. Slides need time, which is why many checks follow a few frames of
 * 50 ms.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Config.h"
#include "game/ui/Movie/FastEndMoiveFrame.h"
#include "game/ui/Movie/MovieDramaFrame.h"
#include "game/ui/Movie/MovieTestSupport.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class MovieDramaTest : public MovieTest {
protected:
    MovieDramaFrame* drama() { return window<MovieDramaFrame>("MovieDramaFrame"); }
    FastEndMoiveFrame* fastEnd() { return window<FastEndMoiveFrame>("FastEndMoiveFrame"); }
    // The panel shown with its three windows, as the movie system leaves it before its first line.
    MovieDramaFrame* openPanel() {
        deliver(EventDefine::MOVIE_BEGIN, Value::record({{"movieName", "m"}}));
        // The panel does not bring up its inner windows by itself, so this is done by hand before
        // a line can be seen. The frames after it give the slide 250 ms.
        drama()->setBottomWindowVisible(true);
        frames(5, 50);
        return drama();
    }
    // Looks at the first draw that has an image. Without one the answer is false, the same as for
    // an unmirrored bust, so bustImage is needed to tell the two apart.
    bool bustMirrored() {
        for (const auto& d : drama()->mElemList["bustWindow_icon"]->draws())
            if (!d->image.empty()) return d->mirrored;
        return false;
    }
    std::string bustImage() {
        for (const auto& d : drama()->mElemList["bustWindow_icon"]->draws())
            if (!d->image.empty()) return d->image;
        return "";
    }
};

TEST_F(MovieDramaTest, ASpeakerIsLaidOutByModelSideAndBust) {
    struct Case {
        const char* what;
        Value model;
        int dir;
        bool hideBust;
        bool icon, box, content;
        ui::Point name, contentPos, bust;
        bool mirrored;
        float contentW;
        ui::Point boxPos, boxSize;  // the speech box, shown or not
    };
    // Direction 4 puts the bust left at x 0 and the speech at 280; direction 1 puts it mirrored at
    // 166 and the speech at 32. Next to a bust the speech is 340 wide. Without one it is 560 wide,
    // and the player, who has no bust here, also gets a wider box, 584 instead of 464.
    const Case cases[] = {
        {"left bust", Value(1001), 4, false, true, true, true, {250, 90}, {280, 150}, {0, -46}, false, 340, {172, 132}, {464, 181}},
        {"right bust", Value(1001), 1, false, true, true, true, {50, 90}, {32, 150}, {166, -46}, true, 340, {0, 132}, {464, 181}},
        {"no bust", Value(1002), 4, true, false, false, true, {50, 130}, {40, 140}, {0, -46}, false, 560, {172, 132}, {464, 181}},
        {"the player", Value("player"), 4, false, false, true, true, {170, 100}, {40, 150}, {0, -46}, false, 560, {28, 140}, {584, 164}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MovieDramaFrame* w = openPanel();
        w->showSpeaking("Elder", "Welcome, traveller.", c.model, c.dir, c.hideBust);
        frames(5, 50);
        EXPECT_EQ(shown(w, "bustWindow_icon"), c.icon);
        EXPECT_FALSE(shown(w, "bustWindow_actorView"));
        EXPECT_EQ(shown(w, "content_bg"), c.box);
        EXPECT_EQ(shown(w, "content"), c.content);
        EXPECT_EQ(posOf(w, "name").x, c.name.x);
        EXPECT_EQ(posOf(w, "name").y, c.name.y);
        EXPECT_EQ(posOf(w, "content").x, c.contentPos.x);
        EXPECT_EQ(posOf(w, "content").y, c.contentPos.y);
        EXPECT_EQ(w->mElemList["content"]->width(), c.contentW);
        EXPECT_EQ(w->mElemList["content"]->height(), 160);
        EXPECT_EQ(posOf(w, "content_bg").x, c.boxPos.x);
        EXPECT_EQ(posOf(w, "content_bg").y, c.boxPos.y);
        EXPECT_EQ(w->mElemList["content_bg"]->width(), c.boxSize.x);
        EXPECT_EQ(w->mElemList["content_bg"]->height(), c.boxSize.y);
        EXPECT_EQ(w->mElemList["name"]->title(), "Elder");
        EXPECT_EQ(textOf(w, "content"), "Welcome, traveller.");
        EXPECT_EQ(w->mElemList["name"]->font(), "ht_33_cc_stroke_2_ublack");
        // Position, mirroring and image are compared just for a shown icon, since the other cases
        // draw no bust.
        if (c.icon) {
            EXPECT_EQ(posOf(w, "bustWindow").x, c.bust.x);
            EXPECT_EQ(bustMirrored(), c.mirrored);
            EXPECT_EQ(bustImage(), "bust_" + c.model.toString());
        }
        EXPECT_EQ(w->getRootFrame()->layer(), ui::Layer::Top);
        if (c.model.toString() == "1001" && c.dir == 4) snapshotIfRequested("MovieDramaFrame_left");
        // Hiding forgets the speaker. The next round therefore counts as a new one, even where it
        // uses model 1001 again.
        w->hideWnd();
        EXPECT_EQ(w->npcModelId.toInteger(), 0);
        EXPECT_EQ(w->name, "");
    }
}

TEST_F(MovieDramaTest, TheSameSpeakerSlidesInOnceAndModelZeroShowsOnlyTheName) {
    MovieDramaFrame* w = openPanel();
    w->showSpeaking("Elder", "One.", Value(1001), 1, false);
    // After one frame of 50 ms the slide is still under way, so x lies beyond its end at 166. The
    // four further frames bring it to 250 ms, by which time it has arrived.
    frames(1, 50);
    EXPECT_GT(posOf(w, "bustWindow").x, 166) << "sliding in from the right edge";
    frames(4, 50);
    EXPECT_EQ(posOf(w, "bustWindow").x, 166);
    w->showSpeaking("Elder", "Two.", Value(1001), 1, false);
    frames(1, 50);
    EXPECT_EQ(posOf(w, "bustWindow").x, 166) << "the same speaker again does not slide";
    EXPECT_EQ(textOf(w, "content"), "Two.");
    EXPECT_TRUE(shown(w, "bustWindow_icon"));
    w->showSpeaking("Elder", "Three.", Value(1001), 1, true);
    EXPECT_FALSE(shown(w, "bustWindow_icon")) << "a line without the bust hides the one shown";

    // Brings the bust back first, so that its absence after the line with model 0 is the work of
    // that line.
    w->showSpeaking("Elder", "Four.", Value(1001), 1, false);
    ASSERT_TRUE(shown(w, "bustWindow_icon"));
    // Model 0 puts the name in place and empties the speech, although a text was passed. It does
    // not replace the remembered speaker, so npcModelId keeps 1001.
    w->showSpeaking("Narrator", "ignored", Value(0), 1, false);
    EXPECT_EQ(w->mElemList["name"]->title(), "Narrator");
    EXPECT_EQ(textOf(w, "content"), "");
    EXPECT_FALSE(shown(w, "bustWindow_icon"));
    EXPECT_EQ(w->npcModelId.toInteger(), 1001) << "the last speaker stays";
}

TEST_F(MovieDramaTest, ReviewModeShowsTheModelActorAndReleasesItOnHide) {
    // With this flag on, the same arguments that give a bust icon in the layout cases give an
    // actor view instead.
    GAME_FRESH = true;
    MovieDramaFrame* w = openPanel();
    w->showSpeaking("Elder", "Look.", Value(1001), 4, false);
    ASSERT_NE(w->actorInfo, nullptr);
    EXPECT_TRUE(shown(w, "bustWindow_actorView"));
    EXPECT_FALSE(shown(w, "bustWindow_icon"));
    EXPECT_EQ(w->actorInfo->actor().model(), "1001");
    w->hideWnd();
    // The actor lives only as long as the line is shown: after a hide the pointer is null and must
    // not be followed.
    EXPECT_EQ(w->actorInfo, nullptr);
}

TEST_F(MovieDramaTest, EveryTapOnTheScreenAsksForTheNextElement) {
    movie()->playMovie("m", {speak("A", "first", Value(1001)), speak("B", "second", Value(1002), 1),
                             speak("C", "third", Value(1003)), speak("D", "fourth", Value(1004)),
                             speak("E", "fifth", Value(1005))});
    frames(5, 50);
    MovieDramaFrame* w = drama();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(textOf(w, "content"), "first");
    ASSERT_TRUE(tap("MovieDramaFrame")) << "empty screen";
    EXPECT_EQ(textOf(w, "content"), "second");
    ASSERT_TRUE(ui::testing::tap(w->getRootFrame()));
    EXPECT_EQ(textOf(w, "content"), "third");
    // The speaker's portrait and the speech let the tap through to the screen.
    frames(10, 50);
    // The order of the pairs matters, as each tap moves the movie on: the portrait's leads to the
    // fourth line, the speech's to the fifth.
    for (auto [part, next] : {std::pair{"bustWindow_icon", "fourth"}, std::pair{"content", "fifth"}}) {
        SCOPED_TRACE(part);
        ui::Control* c = w->mElemList[part];
        ASSERT_TRUE(c && c->isShown());
        EXPECT_EQ(ui::testing::tapThrough(c).reached, w->getRootFrame()->path());
        EXPECT_EQ(textOf(w, "content"), next);
    }
    // Two taps on the screen and two through the parts make four requests, so none was lost or
    // counted twice.
    EXPECT_EQ(movie()->callCount("skipNextElem"), 4u);
    // The recorded call lists name, text, model, direction and the flag that hides the bust.
    EXPECT_EQ(movie()->callCount("showSpeaking B|second|1002|1|false"), 1u);
    // The movie still stands at its fifth line, so it is ended here and the panel gets time to
    // slide out before the teardown.
    movie()->fastEnd();
    frames(5, 50);
}

TEST_F(MovieDramaTest, TheStoryStatesShowThePanelAndItsEndSlidesItOut) {
    setGameStateType(state_type::LIVE_STORY_STATE);
    EXPECT_TRUE(drama()->isVisible());
    EXPECT_FALSE(shown(drama(), "bottomWindow")) << "the three windows wait for the movie system";
    setGameStateType(state_type::LIVE_BASE_STATE);
    EXPECT_TRUE(drama()->isVisible()) << "sliding out";
    frames(5, 50);
    EXPECT_FALSE(drama()->isVisible());
    // An ordinary battle state does not bring the panel back.
    setGameStateType(state_type::COMBAT_BASE_STATE);
    EXPECT_FALSE(drama()->isVisible());
}

TEST_F(MovieDramaTest, TheFastEndButtonShowsForMoviesPlayedBeforeAndEndsTheMovie) {
    struct Case {
        const char* what;
        int mode;
        int state;
        const char* movieName;
        int setting;
        bool shown;
        bool playing = true;  // with a name: the movie still plays when the state starts
    };
    // In the story state the button needs the normal mode, a movie still playing, and either a
    // stored 1 under its name or the name START_MOVIE_NAME. A story battle hides it and
    // COMBAT_BASE_STATE shows it, with or without a movie. COMBAT_ACTION_STATE changes nothing, so
    // the button from MOVIE_BEGIN stays even with a stored 0.
    const Case cases[] = {
        {"never played", GAME_NORMAL, state_type::LIVE_STORY_STATE, "m1", 0, false},
        {"played before", GAME_NORMAL, state_type::LIVE_STORY_STATE, "m1", 1, true},
        {"the opening movie", GAME_NORMAL, state_type::LIVE_STORY_STATE, START_MOVIE_NAME, 0, true},
        {"a story battle", GAME_NORMAL, state_type::COMBAT_STORY_STATE, "m1", 1, false},
        {"a battle during a movie", GAME_NORMAL, state_type::COMBAT_BASE_STATE, "m1", 1, true},
        {"a battle without a movie", GAME_NORMAL, state_type::COMBAT_BASE_STATE, "", 1, true},
        {"test mode", 2, state_type::LIVE_STORY_STATE, "m1", 1, false},
        {"a story state once the movie stopped", GAME_NORMAL, state_type::LIVE_STORY_STATE, "m1", 1, false, false},
        {"another state leaves the button as the beginning set it", GAME_NORMAL, state_type::COMBAT_ACTION_STATE, "m1",
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case with an empty name has no movie to store a value for.
        if (*c.movieName) Config::getInstance()->setRoleSetting("int", c.movieName, Value(c.setting));
        GAME_MODE = c.mode;
        // MOVIE_BEGIN shows the button in the normal mode; the state decides after it.
        movie()->setPlayingMovie(std::string(c.movieName) != "" && c.playing, c.movieName);
        // The playing flag must be set before this event and the state change must come after it,
        // because the state overrules what the event has shown.
        deliver(EventDefine::MOVIE_BEGIN, Value::record({{"movieName", c.movieName}}));
        setGameStateType(c.state);
        EXPECT_EQ(fastEnd()->isVisible(), c.shown);
        deliver(EventDefine::MOVIE_END);
        EXPECT_FALSE(fastEnd()->isVisible());
        // Leaves the story or battle state and lets the panel slide out, so the next case starts
        // from the base state.
        setGameStateType(state_type::LIVE_BASE_STATE);
        frames(5, 50);
    }

    GAME_MODE = GAME_NORMAL;
    movie()->playMovie("m1", {speak("A", "first", Value(1001)), speak("B", "second", Value(1002))});
    ASSERT_TRUE(fastEnd()->isVisible());
    EXPECT_EQ(fastEnd()->getRootFrame()->layer(), ui::Layer::Effect);
    ASSERT_TRUE(tap("FastEndMoiveFrame/fastEnd"));
    // One press ends the movie and hides the button at once, while the panel is gone only after
    // its slide of up to 250 ms.
    EXPECT_FALSE(movie()->isPlayingMovie());
    EXPECT_EQ(movie()->callCount("fastEnd"), 1u);
    EXPECT_FALSE(fastEnd()->isVisible());
    frames(5, 50);
    EXPECT_FALSE(drama()->isVisible());
}

}  // namespace
}  // namespace rpg::test
