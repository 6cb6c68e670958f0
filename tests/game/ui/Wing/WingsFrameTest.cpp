/*
 * Drives the wing hub through taps, events and simulated frames, and checks what it shows and
 * which requests it sends. A case sets the wing record, and where needed the prop store, through
 * the fixture, opens the hub with openHub, and reads controls by their path under WingsFrame. The
 * hub keeps its selected position from one show to the next, so cases that reopen it must account
 * for the look left selected. A slide takes a second of stepped frames, so the settled look can be
 * read only after stepping past that.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/UiTest.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Wing/WingSkillListFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Wing/WingTest.h"

namespace rpg::test {
namespace {

using WingsFrameTest = WingTest;

// Numbered controls count from 1: slot("skillIcon_", 2) gives "WingsFrame/skillIcon_2".
std::string slot(const char* prefix, int i) { return "WingsFrame/" + std::string(prefix) + std::to_string(i); }

TEST_F(WingsFrameTest, TheHubShowsTheHeroWearingTheWornLookWithGradeSkillsEnergyAndRules) {
    openHub();
    snapshotIfRequested("Wing_WingsFrame_hub");
    EXPECT_TRUE(shown("WingsFrame/contentWnd"));
    EXPECT_EQ(hub()->wingsList, (std::vector<int64_t>{90057, 90058}));
    EXPECT_EQ(hub()->selectedModel(), 90058) << "the worn look is selected at the first show";
    // The actor holds its wing as text while the hub's list holds numbers, hence the quoted id
    // here.
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90058");
    EXPECT_EQ(title("WingsFrame/gradeLabel"), "3阶");
    EXPECT_TRUE(shown("WingsFrame/leftArrowFrame"));
    EXPECT_TRUE(shown("WingsFrame/blessFrame")) << "the blessing look is locked";
    // Common row: skills with their costs, empty slots with the plus sign.
    EXPECT_EQ(control(slot("skillIcon_", 1))->image(), "skill_101");
    EXPECT_TRUE(shown(slot("skillCost_", 1)));
    EXPECT_TRUE(showsTexts(control(slot("skillCost_", 2)), {"2"}));
    EXPECT_EQ(control(slot("skillIcon_", 3))->image(), "jiaHao");
    EXPECT_FALSE(shown(slot("skillCost_", 3)));
    EXPECT_TRUE(showsTexts(control("WingsFrame/energyLine"), {"当前能量：15  下级能量：18"}));
    EXPECT_TRUE(showsTexts(control("WingsFrame/rules"), {Localize_cns("WING_RULE_3")}));
    EXPECT_TRUE(shown("WingsFrame/wearBtn"));
    // The record's state is On and the selected look is the worn one, so the button offers to take
    // the wing off.
    EXPECT_EQ(title("WingsFrame/wearBtn"), Localize_cns("CANCEL_FOLLOW_HERO"));
    // The tab starts on the common row.
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control("WingsFrame/commonTab"))->isChecked());
    EXPECT_TRUE(shown("WingsFrame/commonRow"));
    EXPECT_FALSE(shown("WingsFrame/advancedRow"));
}

// skillSlot is the number of open advanced slots. The slot after the last open one carries the
// effect and no lock, and those beyond it are locked: with 1 open, slot 2 has the effect and 3 to
// 6 have locks. With 5 open nothing is locked, and with 6 there is no next slot, so no effect
// either. The add button needs at least one open slot.
TEST_F(WingsFrameTest, TheAdvancedRowLocksSlotsPastTheNextAndPlaysTheEffectOnIt) {
    struct Case {
        int skillSlot;
        std::vector<int> locked;
        int effect;  // 0 for none
        bool addEnabled;
    } cases[] = {{0, {2, 3, 4, 5, 6}, 1, false}, {1, {3, 4, 5, 6}, 2, true}, {5, {}, 6, true}, {6, {}, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillSlot);
        // with() copies the base record and lays the changes over it, so only skillSlot differs
        // between the rounds.
        openHub(with(record(), Value::record({{"skillSlot", c.skillSlot}})));
        ASSERT_TRUE(tap("WingsFrame/advancedTab"));
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            const bool lock = std::find(c.locked.begin(), c.locked.end(), i) != c.locked.end();
            EXPECT_EQ(shown(slot("advancedSkillLock_", i)), lock);
            EXPECT_EQ(shown(slot("advancedEffectView_", i)), i == c.effect);
        }
        // The effects are indexed by slot number, from 1, so 0 in the case table can stand for no
        // effect at all.
        if (c.effect) {
            EXPECT_NE(hub()->effect[c.effect], nullptr);
        }
        EXPECT_EQ(control("WingsFrame/addSkillBtn")->isEnabled(), c.addEnabled);
        hub()->hideWnd();
    }
}

// The record gives each kind of slot once: slot 1 is open and filled with skill 201, slot 2 is
// open and empty, slot 3 is the next to open, and slot 4 is locked. Only the tap on slot 3 opens
// the add-slot window; the other three answer with a tip.
TEST_F(WingsFrameTest, AdvancedSlotTapsOpenTheNextSlotOrExplain) {
    Value info = with(record(), Value::record({{"skillSlot", 2}, {"advancedSkillList", ids({201, 0, 0, 0, 0, 0})}}));
    openHub(info);
    ASSERT_TRUE(tap("WingsFrame/advancedTab"));
    struct Case {
        std::string path;
        const char* tip;      // the tip shown, or nullptr
        bool opensAddSlot;
    } cases[] = {
        {slot("advancedSkillIcon_", 1), "LONG_DOWN_INFO", false},
        {slot("advancedSkillIcon_", 2), "CLICK_TO_ADD_SLOT", false},
        {slot("advancedSkillIcon_", 3), nullptr, true},
        {slot("advancedSkillLock_", 4), "CLICK_LOCK_INFO", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(tap(c.path));
        if (c.tip) {
            EXPECT_TRUE(tipped(c.tip));
        }
        EXPECT_EQ(window("SkillAddSlotFrame")->isVisible(), c.opensAddSlot);
        // Hidden after each round, so that a window opened by one tap can't be mistaken for the
        // result of the next.
        window("SkillAddSlotFrame")->hideWnd();
        frames(60, 50);
    }
    // The slot past all six never opens the add-slot window.
    hub()->hideWnd();
    // Slot 1 still holds skill 201 and the other five are open and empty, so slots 2 to 6 are the
    // ones to try.
    openHub(with(info, Value::record({{"skillSlot", 6}})));
    ASSERT_TRUE(tap("WingsFrame/advancedTab"));
    for (int i = 2; i <= 6; ++i) ASSERT_TRUE(tap(slot("advancedSkillIcon_", i)));
    EXPECT_FALSE(window("SkillAddSlotFrame")->isVisible());
}

TEST_F(WingsFrameTest, ALongPressOnAFilledSlotShowsItsSkillAndCountsAsNoTap) {
    openHub(with(record(), Value::record({{"skillSlot", 2}, {"advancedSkillList", ids({201, 0, 0, 0, 0, 0})}})));
    ASSERT_TRUE(tap("WingsFrame/advancedTab"));
    // Held long enough to count as a long press. A short tap on the same filled slot would give
    // the LONG_DOWN_INFO tip instead, which is why its absence is checked below.
    auto r = ui::testing::press(control(slot("advancedSkillIcon_", 1)), 600);
    ASSERT_TRUE(r.ok) << r.reason;
    auto* tips = window<CommonTipsFrame>("CommonTipsFrame");
    EXPECT_TRUE(tips->isVisible());
    EXPECT_TRUE(showsTexts(tips->getRootFrame(), {"Storm"}));
    EXPECT_FALSE(tipped("LONG_DOWN_INFO")) << "the release is no tap";
    // An empty slot has nothing to show.
    frames(2, 50);
    // The tips window has to be hidden before the second press, or its visibility would still come
    // from the first.
    tips->hideWnd();
    ASSERT_TRUE(ui::testing::press(control(slot("advancedSkillIcon_", 2)), 600).ok);
    EXPECT_FALSE(tips->isVisible());
}

// Some windows are opened as children of the hub and others stand alone; childOfHub records which,
// and getRelateParent must agree. In both kinds the hub stays visible behind the opened window.
TEST_F(WingsFrameTest, EachControlOfTheHubReachesItsWindow) {
    struct Case {
        const char* control;
        const char* window;
        bool childOfHub;
    } cases[] = {
        {"skillIcon_2", "WingSkillListFrame", true}, {"booksBtn", "SkillBookFactoryFrame", false},
        {"propertyBtn", "WingPropertyFrame", true},  {"previewBtn", "WingsPreviewFrame", true},
        {"blessBtn", "SpecialPrizeFrame", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        openHub();
        auto r = tap(std::string("WingsFrame/") + c.control);
        ASSERT_TRUE(r.ok) << r.reason;
        BaseWnd* w = window(c.window);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->getRelateParent(), c.childOfHub ? hub() : nullptr);
        EXPECT_TRUE(hub()->isVisible());
        w->hideWnd();
        hub()->hideWnd();
    }
    // Set by the first case, the tap on skillIcon_2: the list remembers which common slot it was
    // opened for, and the later cases leave that as it was.
    EXPECT_EQ(window<WingSkillListFrame>("WingSkillListFrame")->skillPos, 2);
    // The add button opens the advanced list; while no slot is open the tap reaches the button
    // beneath, which says why.
    openHub();
    ASSERT_TRUE(tap("WingsFrame/advancedTab"));
    ASSERT_TRUE(tap("WingsFrame/addSkillBtn"));
    EXPECT_TRUE(window("AdvancedSkillListFrame")->isVisible());
    hub()->hideWnd();
    openHub(with(record(), Value::record({{"skillSlot", 0}})));
    ASSERT_TRUE(tap("WingsFrame/advancedTab"));
    EXPECT_TRUE(tap("WingsFrame/addSkillInfoBtn")) << "the add button lets the tap through";
    EXPECT_TRUE(tipped("ADD_SKILL_INFO"));
}

// An empty unlock list is replaced by a list holding the fallback look alone. With a single look
// there is nowhere to slide to, so both arrows go.
TEST_F(WingsFrameTest, NoLookUnlockedShowsTheFallbackLookWithoutArrows) {
    openHub(with(record(), Value::record({{"unlockModelList", Value::table()}, {"currentModel", 0}})));
    EXPECT_EQ(hub()->wingsList, (std::vector<int64_t>{WingsFrame::kFallbackModel}));
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90057");
    EXPECT_FALSE(shown("WingsFrame/leftArrowFrame"));
    EXPECT_FALSE(shown("WingsFrame/rightArrowFrame"));
}

TEST_F(WingsFrameTest, ASelectedPositionPastAShorterListShowsTheFirstLook) {
    openHub(with(record(), Value::record({{"unlockModelList", looks({90057, 90058, 90059})}, {"currentModel", 90059}})));
    // Positions count from 1, so the worn look 90059, last of three, sits at 3.
    ASSERT_EQ(hub()->selectedFairyIndex, 3);
    // The new record lists two looks, so position 3 no longer exists. The hub falls back to
    // position 1, look 90057, and not to the worn look 90058.
    setWing(record());
    EXPECT_EQ(hub()->selectedModel(), 90057);
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90057");
}

TEST_F(WingsFrameTest, ASwitchedLookStaysSelectedAfterReopening) {
    openHub();
    // The list is 90057, 90058 and the second is selected, so a step to the right wraps round to
    // the first.
    ASSERT_TRUE(tap("WingsFrame/nextFairyInRight"));
    // 25 frames of 50 ms are 1250 ms, past the end of the one-second slide.
    frames(25, 50);
    EXPECT_EQ(hub()->selectedModel(), 90057);
    hub()->hideWnd();
    openHub();
    EXPECT_EQ(hub()->selectedModel(), 90057) << "only the first show selects the worn look";
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90057");
}

TEST_F(WingsFrameTest, EventsRefreshTheHubOnlyWhileShown) {
    openHub();
    // Entry 10001 is the feeding material at the record's level 3, so the hub counts this stack of
    // 4.
    props({{7, 10001, 4}});
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(title("WingsFrame/materialCount"), "x4");
    Value saved = Value::table();
    // Each failure is worth 20 at level 3, so 2 failures fill 40 of the 100.
    saved.set(opSaveRecordKey::wingFaileCount, ids({2}));
    updateHero(Value::record({{"saveRecord", saved}}));
    EXPECT_EQ(title("WingsFrame/blessValue"), "40/100") << "HERO_INFO_UPDATE";
    setWing(with(record(), Value::record({{"level", 4}})));
    EXPECT_EQ(title("WingsFrame/gradeLabel"), "4阶") << "WING_UPDATE";
    hub()->hideWnd();
    // Hiding must drop every event registration of the hub; otherwise the record set next would
    // still redraw it.
    EXPECT_TRUE(registrationsOf(hub()).empty());
    setWing(record());
    // The label keeps its text while the hub is hidden, so an unchanged "4阶" against a record back
    // at level 3 shows that no refresh ran.
    EXPECT_EQ(title("WingsFrame/gradeLabel"), "4阶") << "hidden: no refresh";
}

TEST_F(WingsFrameTest, AnEmptyRecordHidesTheContent) {
    openHub(Value::table());
    EXPECT_FALSE(shown("WingsFrame/contentWnd"));
    // The hub stays open here: a record that arrives later must bring the content back without
    // another show.
    setWing(record());
    EXPECT_TRUE(shown("WingsFrame/contentWnd"));
}

TEST_F(WingsFrameTest, HidingReleasesTheActorsAndTheEffects) {
    // No open slot puts the effect on slot 1, which is why advancedEffectView_1 is among the
    // viewers checked below.
    openHub(with(record(), Value::record({{"skillSlot", 0}})));
    ASSERT_TRUE(tap("WingsFrame/nextFairyInRight"));
    // 250 ms into a one-second slide, so the hub is hidden while both side viewers are in use.
    frames(5, 50);
    // The effect exists although the advanced tab was not tapped. Without this check, the empty
    // list after hiding would prove nothing.
    ASSERT_FALSE(hub()->effect.empty());
    hub()->hideWnd();
    EXPECT_TRUE(hub()->effect.empty());
    for (const char* view : {"centreView", "fairyInLeftFrame_view", "fairyInRightFrame_view", "advancedEffectView_1"}) {
        // Looked up from the hub's own root frame, which can still be searched while the hub is
        // hidden.
        auto* viewer = dynamic_cast<ui::ActorViewer*>(hub()->getRootFrame()->findDescendant(view));
        ASSERT_NE(viewer, nullptr) << view;
        EXPECT_EQ(viewer->actor(), nullptr) << view;
    }
    // 1500 ms more carry the clock past the moment the interrupted slide would have ended.
    frames(30, 50);
    EXPECT_FALSE(hub()->isVisible()) << "the slide's end did not refresh a hidden hub into view";
}

// ---- levelling

TEST_F(WingsFrameTest, TheMaterialIsEntry10001UntilALevelRowNamesOne) {
    // Level 0 has no row to name a material, so the hub starts from its default, 10001.
    openHub(with(record(), Value::record({{"level", 0}})));
    EXPECT_EQ(hub()->daoJuEntry, 10001);
    // The row of level 6 names 10004, and the icon must follow the entry.
    setWing(with(record(), Value::record({{"level", 6}})));
    EXPECT_EQ(hub()->daoJuEntry, 10004);
    EXPECT_EQ(control("WingsFrame/materialIcon")->image(), GetItemImageNameByEntryId(10004).image);
    setWing(with(record(), Value::record({{"level", 0}})));
    EXPECT_EQ(hub()->daoJuEntry, 10004) << "a level without a row keeps the material";
}

// Stacks 7 and 8 hold the material, 3 + 5 = 8, and stack 9 is another entry that must be neither
// counted nor sent. Feeding once takes one piece from the first stack; feeding all lists each
// material stack with its full count.
TEST_F(WingsFrameTest, FeedOneSendsOnePairOfOneAndFeedAllEveryStack) {
    props({{7, 10001, 3}, {8, 10001, 5}, {9, 6001, 4}});
    openHub();
    EXPECT_EQ(title("WingsFrame/materialCount"), "x8");
    ASSERT_TRUE(tap("WingsFrame/feedBtn"));
    EXPECT_EQ(fed(), (std::vector<std::pair<int32_t, int32_t>>{{7, 1}}));
    ASSERT_TRUE(tap("WingsFrame/feedAllBtn"));
    // The request itself takes nothing from the store, so stack 7 is still sent with its full 3
    // after the single feed.
    EXPECT_EQ(fed(), (std::vector<std::pair<int32_t, int32_t>>{{7, 3}, {8, 5}}));
    EXPECT_EQ(sentCount(opCodes::C2G_WING_DEVELOP), 2);
}

TEST_F(WingsFrameTest, NoMaterialOpensTheGuideAndSendsNothing) {
    // No stack is put in the store, so both feeding buttons and the material cell itself lead to
    // the guide.
    openHub();
    for (const char* button : {"feedBtn", "feedAllBtn", "materialCell"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(tap(std::string("WingsFrame/") + button));
        EXPECT_TRUE(window("FunTipsFrame")->isVisible());
        EXPECT_FALSE(hub()->isVisible()) << "the guide hides the hub";
        frames(5, 50);  // the guide slides in first
        ASSERT_TRUE(tap("FunTipsFrame/return"));
        frames(10, 50);
        EXPECT_TRUE(hub()->isVisible()) << "and shows it again";
    }
    // Counted once after the loop, so it covers all three controls.
    EXPECT_EQ(sentCount(opCodes::C2G_WING_DEVELOP), 0);
}

TEST_F(WingsFrameTest, AtTheHighestLevelTheFeedingPanelGivesWayToText) {
    // There is no next level to feed towards, so the energy line also drops its second half and
    // shows the current energy alone.
    openHub(with(record(), Value::record({{"level", opWingConfig::MaxLevel}})));
    EXPECT_FALSE(shown("WingsFrame/feedPanel"));
    EXPECT_FALSE(shown("WingsFrame/feedBtn"));
    EXPECT_TRUE(shown("WingsFrame/maxLevelText"));
    EXPECT_TRUE(showsTexts(control("WingsFrame/energyLine"), {"当前能量：48"}));
    EXPECT_FALSE(showsTexts(control("WingsFrame/energyLine"), {"下级能量"}));
}

TEST_F(WingsFrameTest, TheBlessBarFillsWithFailuresUpToTheLevelsMaximum) {
    // A level outside every band, and one whose bar holds nothing.
    GetDataTable("WingExpConfig").set(11, Value::record({{"energy", 50}, {"bless", 100}, {"material", ids({10004})}}));
    GetDataTable("WingExpConfig").set(12, Value::record({{"energy", 50}, {"bless", 0}, {"material", ids({10004})}}));
    // The bar holds failures times the step of the level's band, capped at the row's maximum. At
    // level 3 the step is 20: 3 failures give 60/100, and 7 would give 140 but stop at 100. Level
    // 11 is in no band, so its 4 failures add nothing. Level 12 has a maximum of 0, and its share
    // must come out as 0 rather than as a division by zero.
    struct Case {
        int64_t level;
        Value failures;  // nil: no save record
        const char* text;
        double share;
    } cases[] = {
        {3, Value(), "0/100", 0}, {3, 7, "100/100", 1}, {3, 3, "60/100", 0.6}, {11, 4, "0/100", 0}, {12, 4, "0/0", 0},
    };
    // Opened once: the rounds below reach the hub through the hero and wing updates while it stays
    // shown.
    openHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Value saved = Value::table();
        // Left out for nil, which gives the case of a hero whose save record has no failure count.
        if (!c.failures.isNil()) saved.set(opSaveRecordKey::wingFaileCount, ids({c.failures.toInteger()}));
        updateHero(Value::record({{"saveRecord", saved}}));
        setWing(with(record(), Value::record({{"level", c.level}})));
        EXPECT_EQ(title("WingsFrame/blessValue"), c.text);
        EXPECT_DOUBLE_EQ(hub()->blessProgress(), c.share);
    }
}

// ---- looks

TEST_F(WingsFrameTest, SlidesWrapRoundThreeLooksOverASecond) {
    // The selection starts on the last of three looks, so the first step to the right already has
    // to wrap, from position 3 to 1.
    openHub(with(record(), Value::record({{"unlockModelList", looks({90057, 90058, 90059})}, {"currentModel", 90059}})));
    ASSERT_EQ(hub()->selectedFairyIndex, 3);
    ASSERT_TRUE(tap("WingsFrame/nextFairyInRight"));
    EXPECT_EQ(hub()->selectedModel(), 90057) << "the index moves at once";
    EXPECT_FALSE(shown("WingsFrame/centreView"));
    // During a slide the centre view gives way to two side frames. Going right, the left frame
    // carries the leaving look and the right frame the one coming in.
    EXPECT_TRUE(shown("WingsFrame/fairyInLeftFrame"));
    EXPECT_EQ(wingIn("WingsFrame/fairyInLeftFrame_view"), "90059");
    EXPECT_EQ(wingIn("WingsFrame/fairyInRightFrame_view"), "90057");
    // 19 frames make 950 ms, just short of the second; the two frames after the checks make 1050
    // ms and end the slide.
    frames(19, 50);
    EXPECT_FALSE(shown("WingsFrame/centreView")) << "still sliding at 950 ms";
    // The actors run while they slide and go back to idle once the look has arrived.
    EXPECT_EQ(playIn("WingsFrame/fairyInRightFrame_view"), "run/looping/1.0");
    frames(2, 50);
    EXPECT_TRUE(shown("WingsFrame/centreView"));
    EXPECT_FALSE(shown("WingsFrame/fairyInLeftFrame"));
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90057");
    // fairyDir keeps the facing of the last slide after it ends: 0 after a step to the right, 2
    // after one to the left.
    EXPECT_EQ(hub()->fairyDir, 0);
    EXPECT_EQ(playIn("WingsFrame/fairyInRightFrame_view"), "idle/looping/1.0") << "the look come in";

    // From the first, the other arrow goes back to the last, facing the other way: the selected
    // look leaves to the right while the previous one comes in from the left.
    ASSERT_TRUE(tap("WingsFrame/nextFairyInLeft"));
    frames(10, 50);
    // Halfway, at 500 ms, the leaving look is already beyond 180 on the right while the one coming
    // in is still short of it on the left.
    EXPECT_GT(control("WingsFrame/fairyInRightFrame")->x(), 180);
    EXPECT_LT(control("WingsFrame/fairyInLeftFrame")->x(), 180);
    EXPECT_EQ(hub()->selectedModel(), 90059);
    EXPECT_EQ(wingIn("WingsFrame/fairyInLeftFrame_view"), "90059");
    EXPECT_EQ(wingIn("WingsFrame/fairyInRightFrame_view"), "90057");
    frames(11, 50);
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90059");
    EXPECT_EQ(hub()->fairyDir, 2);
    EXPECT_EQ(playIn("WingsFrame/fairyInLeftFrame_view"), "idle/looping/1.0") << "the look come in";
    // A plain step back without wrapping, from position 3 to 2.
    ASSERT_TRUE(tap("WingsFrame/nextFairyInLeft"));
    frames(21, 50);
    EXPECT_EQ(hub()->selectedModel(), 90058);
}

// A refresh ends a running slide: the centre view returns at once with the look the index had
// already moved to. The 20 frames afterwards run past the slide's original end, which must not
// change the view again.
TEST_F(WingsFrameTest, ARefreshDuringASlideShowsTheNewLookAtOnce) {
    openHub();
    ASSERT_TRUE(tap("WingsFrame/nextFairyInRight"));
    frames(5, 50);
    deliver(EventDefine::WING_UPDATE);
    EXPECT_TRUE(shown("WingsFrame/centreView"));
    EXPECT_FALSE(shown("WingsFrame/fairyInLeftFrame"));
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90057");
    frames(20, 50);
    EXPECT_TRUE(shown("WingsFrame/centreView"));
}

// The request carries the state the tap asks for, not the current one, together with the selected
// look. Taking off is asked only when the wing is On and the selected look is the worn one; in the
// other two cases the button asks to wear the selected look.
TEST_F(WingsFrameTest, TheWearButtonAsksForTheWantedStateOfTheSelectedLook) {
    struct Case {
        int state;
        bool selectOther;  // slide to the look that is not worn
        const char* caption;
        int wanted;
        int64_t model;
    } cases[] = {
        {opWingState::On, false, "CANCEL_FOLLOW_HERO", opWingState::Off, 90058},
        {opWingState::On, true, "DRESS_IN_WING", opWingState::On, 90057},
        {opWingState::Off, false, "DRESS_IN_WING", opWingState::On, 90058},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The hub remembers its position between shows, and the second case leaves it on 90057.
        // Position 2 puts each round back on the worn look 90058.
        hub()->selectedFairyIndex = 2;
        openHub(with(record(), Value::record({{"state", c.state}})));
        if (c.selectOther) {
            ASSERT_TRUE(tap("WingsFrame/nextFairyInRight"));
            frames(21, 50);
        }
        EXPECT_EQ(title("WingsFrame/wearBtn"), Localize_cns(c.caption));
        auto tapped = tap("WingsFrame/wearBtn");
        ASSERT_TRUE(tapped.ok) << tapped.reason;
        const Value sent = lastSent(opCodes::C2G_WING_SET_STATE);
        EXPECT_EQ(sent["state"].toInteger(), c.wanted);
        EXPECT_EQ(sent["modelId"].toInteger(), c.model);
        hub()->hideWnd();
    }
    // The rounds above have sent wear requests, so the count must restart for the zero below to
    // mean anything.
    clearSent();
    // The fixture's hero is VIP 3; at 2 the tap gives a tip and sends nothing, even though the
    // worn look is selected and the button would only take it off.
    updateHero(Value::record({{"VIP_level", 2}}));
    openHub();
    auto r = tap("WingsFrame/wearBtn");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_TRUE(tipped("FOLLOW_HERO_LIMIT"));
    EXPECT_EQ(sentCount(opCodes::C2G_WING_SET_STATE), 0);
}

TEST_F(WingsFrameTest, ALookAboveTheWingsLevelShowsItsLockInsteadOfTheWearButton) {
    // The fallback look of an empty list unlocks at level 1.
    struct Case {
        int64_t level;
        bool locked;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The empty list selects the fallback look, which needs level 1: level 0 is one short of
        // it, and level 1 is just enough.
        openHub(with(record(), Value::record({{"level", c.level}, {"unlockModelList", Value::table()}})));
        EXPECT_EQ(shown("WingsFrame/lockPanel"), c.locked);
        if (c.locked) {
            EXPECT_EQ(title("WingsFrame/lockText"), "1阶解锁");
        }
        EXPECT_EQ(shown("WingsFrame/wearBtn"), !c.locked);
        hub()->hideWnd();
    }
}

TEST_F(WingsFrameTest, TheUnlockButtonUsesTheFirstStackForTheWholeCount) {
    // The fallback look bound to an item, two of which are needed.
    GetDataTable("WingImageUnlockConfig")
        .set(90057, Value::record({{"model", 90057}, {"unLockType", opWingUnlockType::item},
                                   {"condition", Value::list({Value::list({10005, 2})})}}));
    props({{21, 10005, 1}});
    // With no look unlocked the hub selects the fallback 90057, whose row now asks for two of item
    // 10005.
    openHub(with(record(), Value::record({{"unlockModelList", Value::table()}})));
    EXPECT_TRUE(shown("WingsFrame/unlockPanel"));
    EXPECT_EQ(title("WingsFrame/unlockItemCell_count"), "1/2");
    EXPECT_FALSE(control("WingsFrame/unlockBtn")->isEnabled());
    // With 1 of 2 held, the unlock button is disabled but the item cell still answers, by opening
    // the guide.
    ASSERT_TRUE(tap("WingsFrame/unlockItemCell"));
    EXPECT_TRUE(window("FunTipsFrame")->isVisible()) << "too few held: the guide";
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);

    // Neither stack is enough alone; the button is enabled because the count is summed over both,
    // 1 + 1 = 2.
    props({{21, 10005, 1}, {22, 10005, 1}});
    deliver(EventDefine::ITEM_UPDATE);
    ASSERT_TRUE(control("WingsFrame/unlockBtn")->isEnabled());
    ASSERT_TRUE(tap("WingsFrame/unlockBtn"));
    const Value sent = lastSent(opCodes::C2G_ITEM_USE);
    // The request names a single stack, the first, and carries the whole count needed.
    EXPECT_EQ(sent["id"].toInteger(), 21);
    EXPECT_EQ(sent["count"].toInteger(), 2);
}

TEST_F(WingsFrameTest, TheBlessButtonGoesOnceTheBlessingLookIsUnlocked) {
    openHub();
    EXPECT_TRUE(shown("WingsFrame/blessFrame"));
    // The list holds 90057 and 90058, so the blessing look 90060 can't be selected yet and the
    // position must stay.
    hub()->selectModel(WingsFrame::kBlessModel);
    EXPECT_EQ(hub()->selectedModel(), 90058) << "a look not in the list changes nothing";
    // Once 90060 is in the unlock list there is nothing left to bless for, and the frame goes
    // while the hub stays open.
    WingSystem::getInstance()->setWingInfo(with(record(), Value::record({{"unlockModelList", looks({90057, 90058, 90060})}})));
    EXPECT_FALSE(shown("WingsFrame/blessFrame"));
}

}  // namespace
}  // namespace rpg::test
