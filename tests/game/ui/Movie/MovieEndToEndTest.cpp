/*
 * Plays two scripted movies in a row and checks which windows show at each step. playMovie takes a
 * list of elements; taps on the drama panel and passing frames carry the script on to the next
 * one, and a tap on the fast-end button ends it early. Both runs use the same window objects, so
 * the closing checks cover what either run could have left behind.
 */
#include <gtest/gtest.h>

#include "game/logic/EventDefine.h"
#include "game/ui/MainMenu/MiniChatFrame.h"
#include "game/ui/Movie/FastEndMoiveFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "game/ui/Movie/MovieDramaFrame.h"
#include "game/ui/Movie/MovieTestSupport.h"

namespace rpg::test {
namespace {

class MovieEndToEndTest : public MovieTest {};

TEST_F(MovieEndToEndTest, AScriptedMovieRunsThePanelTheBlackFadeAndAFastEndAndLeavesNothingRunning) {
    auto* drama = window<MovieDramaFrame>("MovieDramaFrame");
    auto* blackFrame = window<FullBalckFrame>("FullBalckFrame");
    auto* fast = window<FastEndMoiveFrame>("FastEndMoiveFrame");
    auto* chat = window<MiniChatFrame>("MiniChatFrame");

    // First run: the lines, a black fade between them, then the end of the script.
    movie()->playMovie(START_MOVIE_NAME, {speak("Elder", "Wake up.", Value(1001)), black(500),
                                          speak("Hero", "Where am I?", Value("player"))});
    EXPECT_TRUE(drama->isVisible());
    EXPECT_TRUE(fast->isVisible());
    EXPECT_FALSE(chat->isVisible()) << "the mini chat hides for the movie";
    EXPECT_TRUE(shown(drama, "bottomWindow"));
    EXPECT_EQ(textOf(drama, "content"), "Wake up.");

    // A battle starting during the movie does not bring the mini chat back.
    setFight(true);
    deliver(EventDefine::COMBAT_BEGIN);
    EXPECT_FALSE(chat->isVisible());

    ASSERT_TRUE(tap("MovieDramaFrame"));
    EXPECT_TRUE(blackFrame->isVisible());
    // Nine frames of 50 ms make 450 ms, short of the 500 in black(500), so element 1 is still
    // current. Two more make 550 ms and the script reaches element 2.
    frames(9, 50);
    EXPECT_EQ(movie()->elemIndex(), 1u) << "the movie waits for the screen to be black";
    frames(2, 50);
    EXPECT_EQ(movie()->elemIndex(), 2u);
    EXPECT_EQ(textOf(drama, "content"), "Where am I?");
    frames(5, 50);
    EXPECT_FALSE(blackFrame->isVisible()) << "the screen cleared in 200 ms";

    // The last line has no successor, so this tap ends the movie. The drama panel is checked 250
    // ms later, the other windows at once.
    ASSERT_TRUE(tap("MovieDramaFrame"));
    EXPECT_FALSE(movie()->isPlayingMovie());
    EXPECT_FALSE(fast->isVisible());
    EXPECT_TRUE(chat->isVisible()) << "MOVIE_END in a battle shows the mini chat";
    frames(5, 50);
    EXPECT_FALSE(drama->isVisible());

    // Second run of a movie: a fast end in the middle ends it at once.
    setFight(false);
    movie()->playMovie("m2", {speak("Elder", "Again.", Value(1001)), speak("Elder", "And again.", Value(1001))});
    ASSERT_TRUE(tap("FastEndMoiveFrame/fastEnd"));
    EXPECT_FALSE(movie()->isPlayingMovie());
    EXPECT_EQ(movie()->callCount("skipNextElem"), 2u);
    // The key joins speaker, text, model, direction and hideBust; 4 and false are the defaults of
    // speak(). A count of 0 means the second line was skipped without being shown.
    EXPECT_EQ(movie()->callCount("showSpeaking Elder|And again.|1001|4|false"), 0u);
    frames(5, 50);
    EXPECT_FALSE(drama->isVisible());
    EXPECT_FALSE(fast->isVisible());

    // The casts give the braced list one element type; three different window pointers would not
    // deduce.
    for (BaseWnd* w : {static_cast<BaseWnd*>(drama), static_cast<BaseWnd*>(blackFrame), static_cast<BaseWnd*>(fast)})
        EXPECT_EQ(timersOf(w), 0);
    EXPECT_EQ(strayControllers(), 0u);
    EXPECT_EQ(registrationsOf(drama).count(EventDefine::STATE_DEACTIVE), 0u);
    EXPECT_EQ(registrationsOf(fast).count(EventDefine::MOVIE_END), 0u);
}

}  // namespace
}  // namespace rpg::test
