#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/Config.h"
#include "game/ui/PetInvite/InviteChainDramaFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

constexpr double kFrameMs = 10;

class InviteChainDramaFrameTest : public WindowTest {
protected:
    InviteChainDramaFrame* drama() { return window<InviteChainDramaFrame>("InviteChainDramaFrame"); }
    ui::Control* ctl(const std::string& path) { return control("InviteChainDramaFrame/" + path); }

    // Every spot of the layout held by a pet: the sample's and one made-up pet per free spot.
    static void fillAllSpots() {
        Value pets = GetDataTable("PetConfig");
        std::vector<int> held;
        for (const auto& [entry, row] : *pets.tablePtr()) held.push_back(static_cast<int>(row.get("Pos").toInteger()));
        for (const auto& place : InviteChainDramaFrame::layout())
            if (std::find(held.begin(), held.end(), place.spot) == held.end())
                pets.set(99000 + place.spot, Value::record({{"Quality", 4}, {"Icon", 1}, {"Pos", place.spot}}));
    }
    // Runs 10 ms frames until `done` holds, at most `boundMs`; gives the time run.
    double runUntil(const std::function<bool()>& done, double boundMs = 40000) {
        double t = 0;
        while (!done() && t < boundMs) frames(1, kFrameMs), t += kFrameMs;
        EXPECT_TRUE(done()) << "not reached within " << boundMs << " ms";
        return t;
    }
    int shownSpots() {
        int n = 0;
        for (const auto& place : InviteChainDramaFrame::layout()) n += drama()->isSpotShown(place.spot);
        return n;
    }
    static double waitOf(int spot) {
        for (const auto& place : InviteChainDramaFrame::layout())
            if (place.spot == spot) return place.flyWaitMs;
        return -1;
    }
    static Value dramaSetting() { return Config::getInstance()->getRoleSetting("int", "inviteDramaFinish", 0); }
};

// Untouched, the drama runs its phases by itself to its end: the rise (800 + 1500 ms) shows
// dialogue 1, 3000 ms later the reveal (2280 ms on 10 ms ticks), a 1000 ms pause, dialogue 2, the
// shake and the glass (500 + 100 + 600 + 1000 ms), the fly-off, dialogue 3 and the finale
// (800 + 800 + 2400 ms). The setting is written at the show.
TEST_F(InviteChainDramaFrameTest, UntouchedTheDramaRunsToItsEnd) {
    fillAllSpots();
    drama()->showWnd();
    EXPECT_EQ(dramaSetting().toInteger(), 1);

    double t = runUntil([&] { return drama()->nextDialogue() == 2; });
    EXPECT_NEAR(t, 2300, 20);
    EXPECT_TRUE(ctl("dialogueBox")->isVisible());
    t += runUntil([&] { return shownSpots() > 0; });
    EXPECT_NEAR(t, 2300 + 3000 + 110, 30);
    t += runUntil([&] { return shownSpots() == 14; });
    snapshotIfRequested("InviteChainDramaFrame_reveal");
    t += runUntil([&] { return shownSpots() == 27; });
    EXPECT_NEAR(t, 2300 + 3000 + 2280, 40);
    t += runUntil([&] { return drama()->nextDialogue() == 3; });
    EXPECT_NEAR(t, 2300 + 3000 + 2280 + 1000, 50);
    EXPECT_FALSE(ctl("picture/spotFrame0/spotGlow0")->isVisible()) << "glows off after the pause";

    // Bursts in the order of their waits, equal waits on one tick, each tick of 40 ms after its wait.
    std::map<int, double> burstAt;
    const double dialogue2 = t;
    while (burstAt.size() < 27 && t < dialogue2 + 20000) {
        frames(1, kFrameMs), t += kFrameMs;
        for (const auto& place : InviteChainDramaFrame::layout())
            if (drama()->hasSpotBurst(place.spot) && !burstAt.count(place.spot)) burstAt[place.spot] = t;
    }
    ASSERT_EQ(burstAt.size(), 27u);
    const double first = burstAt[0];
    EXPECT_NEAR(first - dialogue2, 3000 + 500 + 100 + 600 + 1000 + 1040, 60);
    for (const auto& [spot, at] : burstAt) {
        const double wait = waitOf(spot);
        EXPECT_EQ(at - first, (static_cast<int>(wait) / 40 + 1) * 40 - 1040) << "spot " << spot;
    }
    const std::vector<int>& order = drama()->burstOrder();
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](int a, int b) { return waitOf(a) < waitOf(b); }));

    const double lastBurst = t;
    t += runUntil([&] { return drama()->nextDialogue() == 4; });
    EXPECT_GT(t, lastBurst) << "dialogue 3 waits for every dot";
    const double dialogue3 = t;
    t += runUntil([&] { return !drama()->isVisible(); });
    EXPECT_NEAR(t - dialogue3, 3000 + 800 + 800 + 2400, 50);
    EXPECT_EQ(drama()->nextDialogue(), 1);
    EXPECT_FLOAT_EQ(ctl("blueLight")->scale(), 100) << "the swell ends at its scale";
}

// A hide during the finale's swell stops the zoom where it stands: nothing of it runs on behind
// the hidden window.
TEST_F(InviteChainDramaFrameTest, AHideStopsTheSwellWhereItStands) {
    fillAllSpots();
    drama()->showWnd();
    runUntil([&] { return drama()->nextDialogue() == 4; });
    runUntil([&] { return ctl("blueLight")->scale() > 10; }, 20000);
    const float shown = ctl("blueLight")->scale();
    EXPECT_LT(shown, 100);
    drama()->hideWnd();
    frames(300, kFrameMs);
    EXPECT_FLOAT_EQ(ctl("blueLight")->scale(), shown);
}

// A tap before dialogue 1 or between dialogues changes nothing; a tap on a dialogue closes it at
// once and leads on as its 3000 ms would. The first spot shows on the first tick past 100 ms.
TEST_F(InviteChainDramaFrameTest, TapsShortenDialoguesOnly) {
    fillAllSpots();
    drama()->showWnd();
    frames(10, kFrameMs);
    ASSERT_TRUE(tap("InviteChainDramaFrame/tapLayer"));
    EXPECT_EQ(drama()->nextDialogue(), 1);
    runUntil([&] { return drama()->nextDialogue() == 2; });
    EXPECT_TRUE(ctl("dialogueBox")->isVisible());
    EXPECT_TRUE(ctl("tapLayer")->isVisible());
    auto* text = drama()->elem<ui::RichDisplayer>("dialogueText");
    const std::string first = text->plainText();
    ASSERT_FALSE(first.empty());

    frames(5, kFrameMs);
    ASSERT_TRUE(tap("InviteChainDramaFrame/tapLayer"));
    EXPECT_FALSE(ctl("dialogueBox")->isVisible());
    frames(10, kFrameMs);
    EXPECT_FALSE(drama()->isSpotShown(0)) << "100 ms gathered is not more than 100";
    frames(1, kFrameMs);
    EXPECT_TRUE(drama()->isSpotShown(0));
    EXPECT_FALSE(tap("InviteChainDramaFrame/tapLayer")) << "no tap layer between dialogues";

    runUntil([&] { return drama()->nextDialogue() == 3; });
    EXPECT_EQ(text->plainText().find(first), std::string::npos) << "the second dialogue stands alone";
    ASSERT_TRUE(tap("InviteChainDramaFrame/tapLayer"));
    frames(55, kFrameMs);
    EXPECT_FALSE(ctl("glass")->isVisible());
    frames(10, kFrameMs);
    EXPECT_TRUE(ctl("glass")->isVisible()) << "500 ms to the shake, 100 more to the glass";

    runUntil([&] { return drama()->nextDialogue() == 4; });
    ASSERT_TRUE(tap("InviteChainDramaFrame/tapLayer"));
    const double toEnd = runUntil([&] { return !drama()->isVisible(); });
    EXPECT_NEAR(toEnd, 800 + 800 + 2400, 40);
}

// The sample holds 13 spots: the reveal and the fly-off count those, so the drama still ends; a
// second show plays it again from the start.
TEST_F(InviteChainDramaFrameTest, FewerSpotsStillEndAndASecondShowReplays) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("show " + std::to_string(round));
        drama()->showWnd();
        ASSERT_FALSE(drama()->getRootFrame()->draws().empty());
        EXPECT_EQ(drama()->getRootFrame()->draws().front()->image, "TJ_beiJing");
        EXPECT_EQ(ctl("darkCover")->alpha(), 255) << "the dark cover fades out anew";
        EXPECT_EQ(drama()->nextDialogue(), 1);
        EXPECT_EQ(shownSpots(), 0);
        EXPECT_TRUE(drama()->burstOrder().empty());
        EXPECT_FLOAT_EQ(ctl("picture")->scale(), 0.5f);
        runUntil([&] { return drama()->nextDialogue() == 4; });
        EXPECT_EQ(drama()->burstOrder().size(), 13u);
        runUntil([&] { return !drama()->isVisible(); });
    }
}

}  // namespace
}  // namespace rpg::test
