#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/PetInvite/RecruitCircleFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Sample pets and the spots they hold (PetConfig `Pos`).
constexpr int64_t kFox = 301, kWanderer = 18000, kTide = 18002, kEmber = 18007, kCat = 18010, kDrake = 18001;
constexpr int kFoxSpot = 1, kWandererSpot = 0, kTideSpot = 7, kEmberSpot = 12;

// The map over the hub, with the fox advancing into the tide spirit (and the hidden ember lion) and
// the cat, which has no spot, into the drake; the got-pet effect lasts `effectMs`.
class InviteChainFrameTest : public RecruitCircleTest {
protected:
    void SetUp() override {
        RecruitCircleTest::SetUp();
        // Only the steps below, whatever the sample holds.
        Value advance = GetDataTable("PetAdvanceConfig");
        std::vector<Value> sources;
        for (const auto& [source, rows] : *advance.tablePtr()) sources.push_back(source);
        for (const Value& source : sources) advance.set(source, Value());
        advance.set(kFox, Value::table());
        advance.get(kFox).set(kTide, Value::record({{"level", 30}, {"hideId", kEmber}}));
        advance.set(kCat, Value::table());
        advance.get(kCat).set(kDrake, Value::record({{"level", 30}, {"hideId", 0}}));
        setGotPetEffectMs(1000);
    }

    static void setGotPetEffectMs(double ms) {
        scene::Scene::get().models().define("effect_" + std::to_string(InviteChainFrame::kGotPetEffect),
                                            {{"play", static_cast<int64_t>(ms)}});
    }
    InviteChainFrame* map() { return window<InviteChainFrame>("InviteChainFrame"); }
    ui::Control* mapCtl(const std::string& path) { return control("InviteChainFrame/" + path); }
    ui::Control* spotPart(const char* kind, int spot) {
        return mapCtl("mapPage/mapScroll/" + std::string(kind) + std::to_string(spot));
    }
    ui::ScrollArea* scroll() { return dynamic_cast<ui::ScrollArea*>(mapCtl("mapPage/mapScroll")); }

    void own(const std::vector<int64_t>& entries) {
        int uid = 1;
        for (int64_t entry : entries)
            PetSystem::getInstance()->setPetInfo(Value(uid++), Value::record({{"entry", entry}, {"level", 20}}));
    }
    void openFromHub() {
        openHub();
        ASSERT_TRUE(tap("SpaceTimeFrame/topWnd/spaceTime"));
        frames(3, 100);
        ASSERT_TRUE(map()->isVisible());
    }
    // A spot as the player reads it: "owned", "open" (reachable) or "locked".
    std::string look(int spot) {
        const bool head = spotPart("spotHead", spot)->isEnabled();
        const bool lock = spotPart("spotLock", spot)->isVisible();
        if (head && !lock) return "owned";
        if (!head && !lock) return "open";
        return head ? "bad" : "locked";
    }
    std::map<int, std::string> looks() {
        std::map<int, std::string> out;
        for (const auto& place : InviteChainFrame::layout())
            if (spotPart("spotHead", place.spot)) out[place.spot] = look(place.spot);
        return out;
    }
    std::map<int, std::string> allLocked() {
        std::map<int, std::string> out;
        for (const auto& place : InviteChainFrame::layout())
            if (spotPart("spotHead", place.spot)) out[place.spot] = "locked";
        return out;
    }
    bool spotShown(int spot) { return spotPart("spotHead", spot)->isVisible(); }
    bool glowing(int spot) { return spotPart("spotGlow", spot)->isVisible(); }
};

// Owned spots show their head with no lock; the destinations of an owned pet (the hidden one
// included) lose their lock and keep their head disabled; a pet without a spot lifts no lock.
TEST_F(InviteChainFrameTest, OwnedPetsOpenTheirSpotsAndLiftTheirTargetsLocks) {
    struct Case {
        const char* name;
        std::vector<int64_t> owned;
        std::map<int, std::string> changes;  // from every spot locked
    };
    const Case cases[] = {
        {"no pets", {}, {}},
        {"the fox", {kFox}, {{kFoxSpot, "owned"}, {kTideSpot, "open"}, {kEmberSpot, "open"}}},
        {"the fox and its target", {kFox, kTide}, {{kFoxSpot, "owned"}, {kTideSpot, "owned"}, {kEmberSpot, "open"}}},
        {"a pet without a spot", {kCat, kWanderer}, {{kWandererSpot, "owned"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetSystem::getInstance()->setPetList(Value::table());
        own(c.owned);
        openFromHub();
        std::map<int, std::string> expected = allLocked();
        EXPECT_EQ(expected.size(), 13u) << "the sample's spot pets";
        for (const auto& [spot, state] : c.changes) expected[spot] = state;
        EXPECT_EQ(looks(), expected);
        map()->hideWnd();
        frames(1, 100);
    }
}

// A spot entry off the layout or on a spot already held is left out with an error line.
TEST_F(InviteChainFrameTest, ASpotOffTheLayoutOrTakenTwiceIsSkipped) {
    expectErrorLine("InviteChainFrame: pet 99001 has Pos 14, which is no spot of the map");
    expectErrorLine("InviteChainFrame: pet 99002 has Pos 0, which pet 18000 holds already");
    expectErrorLine("InviteChainFrame: pet 99003 has Pos 40, which is no spot of the map");
    Value pets = GetDataTable("PetConfig");
    pets.set(99001, Value::record({{"Quality", 3}, {"Icon", 1}, {"Pos", 14}}));
    pets.set(99002, Value::record({{"Quality", 3}, {"Icon", 1}, {"Pos", 0}}));
    pets.set(99003, Value::record({{"Quality", 3}, {"Icon", 1}, {"Pos", 40}}));
    pets.set(99004, Value::record({{"Quality", 3}, {"Icon", 1}, {"Pos", 13}, {"Available", 0}}));
    openFromHub();
    EXPECT_EQ(map()->spotOf(kWanderer), kWandererSpot);
    for (int64_t entry : {99001, 99002, 99003, 99004}) EXPECT_EQ(map()->spotOf(entry), -1) << entry;
    EXPECT_EQ(spotPart("spotHead", 13), nullptr);
}

// Four zoom-ins reach 1.0 and hide zoom-in; from step 1 the content drags at its own scale; back at
// step 0 zoom-out hides, dragging stops and the content is back at its top-left corner.
TEST_F(InviteChainFrameTest, ZoomStepsScaleDragAndReturnToTheCorner) {
    openFromHub();
    EXPECT_FLOAT_EQ(scroll()->scale(), 0.6f);
    EXPECT_FALSE(mapCtl("zoomOut")->isVisible());
    EXPECT_FALSE(scroll()->touchMoveEnabled());
    snapshotIfRequested("InviteChainFrame_zoom06");

    const float scales[] = {0.7f, 0.8f, 0.9f, 1.0f};
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(tap("InviteChainFrame/zoomIn"));
        EXPECT_EQ(map()->zoomStep(), step);
        EXPECT_FLOAT_EQ(scroll()->scale(), scales[step - 1]);
        EXPECT_TRUE(mapCtl("zoomOut")->isVisible());
        EXPECT_EQ(mapCtl("zoomIn")->isVisible(), step < 4);
        EXPECT_TRUE(scroll()->touchMoveEnabled());
    }
    EXPECT_FALSE(tap("InviteChainFrame/zoomIn")) << "hidden at the top step";
    snapshotIfRequested("InviteChainFrame_zoom10");

    // Two steps down (0.8), a drag of 80 screen points moves 100 points of content.
    ASSERT_TRUE(tap("InviteChainFrame/zoomOut"));
    ASSERT_TRUE(tap("InviteChainFrame/zoomOut"));
    const auto dragged = dragBy("InviteChainFrame/mapPage/mapScroll/spotTap0", -80, -80);
    ASSERT_TRUE(dragged) << dragged.reason;
    EXPECT_NEAR(scroll()->scrollPos().x, 100, 0.01);
    EXPECT_NEAR(scroll()->scrollPos().y, 100, 0.01);

    ASSERT_TRUE(tap("InviteChainFrame/zoomOut"));
    ASSERT_TRUE(tap("InviteChainFrame/zoomOut"));
    EXPECT_EQ(map()->zoomStep(), 0);
    EXPECT_FALSE(mapCtl("zoomOut")->isVisible());
    EXPECT_TRUE(mapCtl("zoomIn")->isVisible());
    EXPECT_FALSE(scroll()->touchMoveEnabled());
    EXPECT_EQ(scroll()->scrollPos().x, 0);
    EXPECT_EQ(scroll()->scrollPos().y, 0);
    ASSERT_TRUE(dragBy("InviteChainFrame/mapPage/mapScroll/spotTap0", -80, -80));
    EXPECT_EQ(scroll()->scrollPos().x, 0) << "no dragging at step 0";
}

// A change of the pets refreshes the spots and keeps the zoom as it is.
TEST_F(InviteChainFrameTest, ARefreshWhileZoomedKeepsTheZoom) {
    openFromHub();
    ASSERT_TRUE(tap("InviteChainFrame/zoomIn"));
    ASSERT_TRUE(tap("InviteChainFrame/zoomIn"));
    own({kFox});
    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(look(kFoxSpot), "owned");
    EXPECT_EQ(look(kTideSpot), "open");
    EXPECT_EQ(map()->zoomStep(), 2);
    EXPECT_FLOAT_EQ(scroll()->scale(), 0.8f);
    EXPECT_TRUE(mapCtl("zoomOut")->isVisible());
    EXPECT_TRUE(scroll()->touchMoveEnabled());
}

// The switch slides the pages in 600 ms, locked meanwhile; the special page resets the zoom and hides
// both zoom buttons; back on the map only zoom-in shows. A hide on the special page shows the map
// page next time.
TEST_F(InviteChainFrameTest, PagesSlideAndTheSpecialPageResetsTheZoom) {
    openFromHub();
    ASSERT_TRUE(tap("InviteChainFrame/zoomIn"));
    const auto tapped = tap("InviteChainFrame/anNiuHeiDi/switchTitle");
    ASSERT_TRUE(tapped) << tapped.reason;
    EXPECT_FALSE(mapCtl("anNiuHeiDi/switch")->isEnabled());
    EXPECT_FALSE(mapCtl("zoomIn")->isVisible());
    EXPECT_FALSE(mapCtl("zoomOut")->isVisible());
    EXPECT_EQ(map()->zoomStep(), 0);
    EXPECT_FLOAT_EQ(scroll()->scale(), 0.6f);
    EXPECT_FALSE(tap("InviteChainFrame/zoomIn")) << "no zoom while the pages slide";
    frames(5, 100);
    EXPECT_EQ(map()->currentPage(), 1) << "still sliding";
    ASSERT_TRUE(tap("InviteChainFrame/anNiuHeiDi/switchTitle"));  // ignored while the slide runs
    frames(2, 100);
    EXPECT_EQ(map()->currentPage(), 2);
    EXPECT_EQ(mapCtl("mapPage")->pos().x, 641);
    EXPECT_EQ(mapCtl("specialPage")->pos().x, 0);
    EXPECT_TRUE(mapCtl("anNiuHeiDi/switch")->isEnabled());
    EXPECT_EQ(mapCtl("anNiuHeiDi/switch")->image(), "skfz_bt2");
    EXPECT_EQ(mapCtl("anNiuHeiDi/switchTitle")->title(), Localize_cns("SPACE-TIME_MAGIC"));
    EXPECT_EQ(mapCtl("anNiuHeiDi/switchTitle")->font(), "ht_24_lc_stroke_ublack");
    EXPECT_FALSE(tap("InviteChainFrame/zoomOut")) << "no zoom on the special page";
    EXPECT_EQ(map()->zoomStep(), 0);
    snapshotIfRequested("InviteChainFrame_special");

    ASSERT_TRUE(tap("InviteChainFrame/anNiuHeiDi/switchTitle"));
    frames(7, 100);
    EXPECT_EQ(map()->currentPage(), 1);
    EXPECT_TRUE(mapCtl("zoomIn")->isVisible());
    EXPECT_FALSE(mapCtl("zoomOut")->isVisible());
    EXPECT_EQ(mapCtl("anNiuHeiDi/switch")->image(), "skfz_bt1");

    ASSERT_TRUE(tap("InviteChainFrame/anNiuHeiDi/switchTitle"));
    frames(7, 100);
    map()->hideWnd();
    map()->SHOW_Action();
    frames(3, 100);
    EXPECT_EQ(map()->currentPage(), 1);
    EXPECT_EQ(mapCtl("mapPage")->pos().x, 0);
    EXPECT_EQ(mapCtl("specialPage")->pos().x, -640);
    EXPECT_EQ(mapCtl("anNiuHeiDi/switch")->image(), "skfz_bt1");
    EXPECT_EQ(mapCtl("anNiuHeiDi/switchTitle")->title(), Localize_cns("SPECIAL_PET_CALL"));
    EXPECT_EQ(mapCtl("anNiuHeiDi/switchTitle")->font(), "ht_24_lc_stroke_saddlebrown");
}

// A spot opens the card with the owned record or the placeholder; a special cell with its way to
// get the pet. The special page's models stand in their cells while the map shows.
TEST_F(InviteChainFrameTest, SpotsAndCellsOpenThePetCard) {
    own({kFox});
    openFromHub();
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    ASSERT_TRUE(tap("InviteChainFrame/mapPage/mapScroll/spotTap" + std::to_string(kTideSpot)));
    EXPECT_EQ(card->petInfo.get("entry").toInteger(), kTide);
    EXPECT_EQ(card->petInfo.get("level").toString(), "?");
    EXPECT_EQ(card->petInfo.get("combateForce").toString(), "?");
    card->hideWnd();
    ASSERT_TRUE(tap("InviteChainFrame/mapPage/mapScroll/spotTap" + std::to_string(kFoxSpot)));
    EXPECT_EQ(card->petInfo.get("level").toInteger(), 20);
    card->hideWnd();

    auto* view = dynamic_cast<ui::ActorViewer*>(mapCtl("specialPage/specialScroll/cell2/cellView2"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->actor(), nullptr);
    auto* actor = static_cast<scene::Actor*>(view->actor());
    SceneActor* model = sceneActorOf(*actor);
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->getScale(), 0.8f);
    EXPECT_EQ(actor->viewerPos().x, 0);
    EXPECT_EQ(actor->viewerPos().y, -60);
    ASSERT_TRUE(tap("InviteChainFrame/anNiuHeiDi/switchTitle"));
    frames(7, 100);
    ASSERT_TRUE(tap("InviteChainFrame/specialPage/specialScroll/cell2/cellTap2"));
    EXPECT_EQ(card->petInfo.get("entry").toInteger(), 18034);
    EXPECT_TRUE(card->showPath);
    EXPECT_EQ(card->path, GetDataRow("SpecialPetToCallConfig", 2).get("pathToGet").toString());
    card->hideWnd();
    map()->hideWnd();
    EXPECT_EQ(view->actor(), nullptr) << "models released at the hide";
}

// The got-pet sequence over explicit frames: the spot hides while the effect plays, comes back at
// 2200 ms; the effect's end lights the targets for 600 ms, and 600 ms later the sequence ends by
// its direction. The effect may end before or after the 2200 ms.
TEST_F(InviteChainFrameTest, TheGotPetSequenceRunsTheEffectBesideTheArrivalDelay) {
    struct Case {
        double effectMs;
        int direction;
    };
    for (const Case c : {Case{1000, 1}, Case{3000, 1}, Case{1000, 7}}) {
        SCOPED_TRACE(std::to_string(c.effectMs) + " ms, direction " + std::to_string(c.direction));
        setGotPetEffectMs(c.effectMs);
        own({kFox});
        PetSystem::getInstance()->setNeedToChangePet(false);
        map()->setDirectionFrame(c.direction);
        map()->showWithAnimate(kFox);
        EXPECT_TRUE(mapCtl("inputMask")->isVisible());
        EXPECT_FALSE(mapCtl("return")->isEnabled());
        EXPECT_FALSE(spotShown(kFoxSpot));

        // What holds at each time, checked in the order of time.
        const double end = c.effectMs;
        std::vector<std::pair<double, std::function<void()>>> checks = {
            {std::min(end, 2200.0) - 100, [&] { EXPECT_FALSE(glowing(kTideSpot)); }},
            {2100, [&] { EXPECT_FALSE(spotShown(kFoxSpot)); }},
            {2300,
             [&] {
                 EXPECT_TRUE(spotShown(kFoxSpot));
                 EXPECT_FALSE(spotPart("spotLock", kFoxSpot)->isVisible());
             }},
            {end + 300,
             [&] {
                 EXPECT_TRUE(glowing(kTideSpot));
                 EXPECT_TRUE(glowing(kEmberSpot));
                 EXPECT_FALSE(glowing(kWandererSpot));
             }},
            {end + 900,
             [&] {
                 EXPECT_FALSE(glowing(kTideSpot));
                 EXPECT_TRUE(map()->isVisible());
                 EXPECT_FALSE(window("SubordinateInfoFrame")->isVisible());
             }},
            // The second delay and the 200 ms shrink.
            {std::max(end + 1500, 2400.0),
             [&] {
                 EXPECT_FALSE(map()->isVisible());
                 EXPECT_TRUE(window("SubordinateInfoFrame")->isVisible()) << "any direction but 0 ends at the pet screen";
             }},
        };
        std::stable_sort(checks.begin(), checks.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        double t = 0;
        for (const auto& [at, check] : checks) {
            while (t < at) frames(1, 100), t += 100;
            SCOPED_TRACE("at " + std::to_string(at) + " ms");
            check();
        }
        EXPECT_TRUE(PetSystem::getInstance()->isNeedToChangePet());
        EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
        window("SubordinateInfoFrame")->hideWnd();
        frames(1, 100);
    }
}

// Direction 0 asks for the circle and stays masked; the answer opens the circle over the hub.
TEST_F(InviteChainFrameTest, DirectionZeroOpensTheCircleOverTheHub) {
    map()->setDirectionFrame(0);
    map()->showWithAnimate(kFox);
    frames(30, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    EXPECT_TRUE(map()->isVisible());
    EXPECT_TRUE(mapCtl("inputMask")->isVisible());
    EXPECT_FALSE(mapCtl("return")->isEnabled());

    deliverServerEvent(EventDefine::PET_ENTER_HOOP, hoop(2, 20, 0, {kFox, 15}));
    frames(3, 100);
    EXPECT_FALSE(map()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_TRUE(circle()->isVisible());
    EXPECT_EQ(circle()->getRelateParent(), hub());
    EXPECT_EQ(circle()->currentQuality, 2);
}

// With got-pet popups pending the sequence ends on the next popup, whatever the direction.
TEST_F(InviteChainFrameTest, APendingPopupFollowsTheSequence) {
    PetSystem::getInstance()->addGotPetEx(Value::record({{"pet", kTide}, {"isPieces", false}, {"direction", 1}}));
    map()->setDirectionFrame(0);
    map()->showWithAnimate(kFox);
    frames(30, 100);
    EXPECT_FALSE(map()->isVisible());
    EXPECT_TRUE(window("InviteSuccessFrame")->isVisible());
    EXPECT_FALSE(PetSystem::getInstance()->gotPetPrizeEx());
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
    EXPECT_FALSE(window("SubordinateInfoFrame")->isVisible());
}

// A hide stops the sequence: nothing of it runs later and the effect is gone.
TEST_F(InviteChainFrameTest, AHideStopsTheSequence) {
    map()->setDirectionFrame(0);
    map()->showWithAnimate(kFox);
    frames(5, 100);
    auto* view = dynamic_cast<ui::ActorViewer*>(mapCtl("mapPage/mapScroll/gotPetView"));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->actor(), nullptr);
    EXPECT_GT(view->order(), mapCtl("mapPage/mapScroll/spotTap" + std::to_string(kFoxSpot))->order())
        << "the effect plays above the spots";
    map()->hideWnd();
    EXPECT_EQ(view->actor(), nullptr);
    frames(50, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
    EXPECT_FALSE(map()->isVisible());
    EXPECT_FALSE(window("SubordinateInfoFrame")->isVisible());
    EXPECT_FALSE(mapCtl("inputMask")->isVisible());
}

// Each showing starts the glow's pulse from dark, even after a hide in the middle of a fade.
TEST_F(InviteChainFrameTest, EachShowingStartsTheGlowFromDark) {
    map()->showWnd();
    ui::Control* glow = map()->mElemList["TJ_guangQuan_faGuang"];
    ASSERT_NE(glow, nullptr);
    frames(25, 20);
    ASSERT_GT(glow->alpha(), 0.0f);
    map()->hideWnd();
    map()->showWnd();
    EXPECT_FLOAT_EQ(glow->alpha(), 0.0f);
    EXPECT_TRUE(glow->isVisible());
}

// The special page's models live while the window shows: a hide releases every one of them.
TEST_F(InviteChainFrameTest, AHideReleasesTheSpecialPagesModels) {
    const size_t before = scene::Scene::get().actorCount();
    for (int round = 0; round < 2; ++round) {
        map()->showWnd();
        EXPECT_GT(scene::Scene::get().actorCount(), before);
        map()->hideWnd();
        frames(1, 20);  // the storage of what was deleted goes at the frame's end
        EXPECT_EQ(scene::Scene::get().actorCount(), before);
    }
}

// An entry without a spot plays no effect but still leads on.
TEST_F(InviteChainFrameTest, AnEntryWithoutASpotStillLeadsOn) {
    expectErrorLine("InviteChainFrame has no spot for pet 18010");
    map()->setDirectionFrame(0);
    map()->showWithAnimate(kCat);
    frames(15, 100);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
}

// The return button shrinks the map into the hub's button and pops it.
TEST_F(InviteChainFrameTest, ReturnShrinksAndPops) {
    openFromHub();
    ASSERT_TRUE(tap("InviteChainFrame/return"));
    EXPECT_TRUE(map()->isVisible());
    frames(3, 100);
    EXPECT_FALSE(map()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
}

// A hide during the grow-in ends it: nothing goes on moving or scaling the hidden map, and the map
// stands at its own place.
TEST_F(InviteChainFrameTest, AHideDuringTheGrowInEndsIt) {
    map()->SHOW_Action();
    frames(1, 50);
    ui::Control* root = map()->getRootFrame();
    ASSERT_NE(root, nullptr);
    map()->hideWnd();
    for (const auto& c : ui::UiSystem::get().controllers().running())
        EXPECT_NE(c.window, root) << "a " << c.controller->kindName() << " controller still runs on the hidden map";
    EXPECT_EQ(root->scale(), 1.0f);
}

}  // namespace
}  // namespace rpg::test
