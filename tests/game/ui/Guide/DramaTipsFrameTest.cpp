/*
 * Drives the drama tip through the guide logic's own show, hide and overlay calls, then reads the
 * result back from its controls by path. A step is a record of options laid over three default
 * pages of text. The cases follow the page count under touches, which side and speaker the record
 * picks, where the frame lands, and what a battle, a story scene and an unload leave behind. The
 * speaker's model is checked through its whole life, because hiding and unloading delete it while
 * a battle's vanishing does not. GAME_FRESH is global, so a test that sets it relies on the
 * teardown to clear it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Actor.h"
#include "engine/ui/RichText.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Guide/DramaTipsFrame.h"
#include "game/ui/Guide/GuideFixture.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class DramaTipsFrameTest : public GuideFixture {
protected:
    // Runs even when an ASSERT leaves a test early, so review mode can't leak into the next test.
    void TearDown() override {
        GAME_FRESH = false;
        GuideFixture::TearDown();
    }
    DramaTipsFrame* tip() { return window<DramaTipsFrame>("DramaTipsFrame"); }
    ui::Control* frame() { return tip()->getRootFrame(); }
    // Needs both flags, since the window and its root frame can differ in visibility; a missing
    // frame counts as unseen.
    bool seen() { return tip()->isVisible() && frame() && frame()->isVisible(); }
    ui::Control* part(const std::string& path) { return control("DramaTipsFrame/" + path); }
    void step(const Value& record) { guide()->showGuideStep("DramaTipsFrame", record); }
    // A finger put down and lifted on the band.
    void touch() {
        // A frame runs after the press and another after the lift, so the two are handled apart
        // and their effects are in place before the caller checks.
        ui().touchDown(320, 300);
        frames(1, 16);
        ui().touchUp(320, 300);
        frames(1, 16);
    }
    // Keys in `extra` are set last and win over the defaults, so passing `content` would replace
    // the three pages.
    static Value pages(Value extra = Value::table()) {
        Value record = Value::record({{"content", Value::list({"one", "two", "three"})}});
        if (const Table* t = extra.tablePtr())
            for (const auto& [k, v] : *t) record.set(k, v);
        return record;
    }
    // Joins all runs of all rows without separators, so line wrapping doesn't affect the
    // comparison; a control that is no rich text gives an empty string.
    std::string shownText(const std::string& layout) {
        auto* text = dynamic_cast<ui::RichDisplayer*>(part(layout + "/content"));
        std::string all;
        if (text)
            for (const ui::RichRow& row : text->rows())
                for (const auto& run : row.runs) all += run.text;
        return all;
    }
};

// With `clickClose` each touch turns a page and the touch after the last hides the tip, modal or not.
TEST_F(DramaTipsFrameTest, ClickClosePagesThroughThreeTextsAndHides) {
    for (int guideType : {0, 1}) {
        step(pages(Value::record({{"clickClose", true}, {"guideType", guideType}})));
        ASSERT_TRUE(seen());
        EXPECT_EQ(frame()->isModal(), guideType > 0);
        EXPECT_EQ(shownText("leftDramaWindow"), "one");
        touch();
        EXPECT_EQ(tip()->page(), 2);
        EXPECT_EQ(shownText("leftDramaWindow"), "two");
        touch();
        EXPECT_EQ(shownText("leftDramaWindow"), "three");
        touch();
        EXPECT_FALSE(tip()->isVisible()) << guideType;
        EXPECT_FALSE(frame()->isModal());
        EXPECT_TRUE(registrationsOf(tip()).empty());
    }
    // Without it touches change nothing: the guide logic ends the step.
    step(pages());
    touch();
    touch();
    EXPECT_TRUE(seen());
    EXPECT_EQ(tip()->page(), 1);
    EXPECT_TRUE(frame()->catchAllTouches()) << "the tip swallows touches on it";
    guide()->callOverlay("DramaTipsFrame", "onGameNetFalseEvent");
    EXPECT_FALSE(tip()->isVisible());
}

// The speaker: an NPC's bust (default body 3029) or, in review mode, its model; the player's hero
// speaks in the wide frame without either.
TEST_F(DramaTipsFrameTest, TheSpeakerByHeadIdAndReviewMode) {
    // `bust` is the image expected on the head control even in cases where that control is hidden.
    struct Case {
        Value head;
        bool review;
        bool right;
        const char* bust;
    };
    const Case cases[] = {{Value(), false, false, "bust_3029"},
                          {Value(), true, false, "bust_3029"},
                          {Value(4001), true, true, "bust_4001"},
                          {Value("player"), true, false, "bust_player"},
                          {Value("player"), false, true, "bust_player"}};
    for (const Case& c : cases) {
        GAME_FRESH = c.review;
        Value record = pages(Value::record({{"rightType", c.right}}));
        // Set apart from the other options because the head may be nil, the case that falls back
        // to 3029.
        record.set("headID", c.head);
        step(record);
        const std::string side = c.right ? "rightDramaWindow" : "leftDramaWindow";
        const std::string other = c.right ? "leftDramaWindow" : "rightDramaWindow";
        const std::string what = side + " head " + c.head.toString() + (c.review ? " review" : "");
        EXPECT_TRUE(part(side)->isVisible()) << what;
        EXPECT_FALSE(part(other)->isVisible()) << what;
        EXPECT_EQ(part(side + "/head")->image(), c.bust) << what;
        ui::Control* bg = part(side + "/contentBg");
        ui::Control* name = part(side + "/name");
        // The player branch wins over review mode: the fourth case has `review` true and still
        // expects no model.
        if (c.head == Value("player")) {
            EXPECT_EQ(name->title(), GetHeroProperty("name").toString()) << what;
            EXPECT_EQ(bg->image(), "xiTongLiaoTianKuang") << what;
            EXPECT_FLOAT_EQ(bg->width(), 584);
            EXPECT_FLOAT_EQ(bg->x(), 28);
            EXPECT_FLOAT_EQ(part(side + "/content")->width(), 564);
            EXPECT_FLOAT_EQ(name->x(), 148);
            EXPECT_FALSE(part(side + "/head")->isVisible()) << what;
            EXPECT_FALSE(part(side + "/actor_view")->isVisible()) << what;
            EXPECT_EQ(tip()->model(), nullptr) << what;
        } else {
            EXPECT_EQ(name->title(), Localize_cns("GUIDE_NPC_NAME"));
            EXPECT_EQ(bg->image(), "NPCduiHuaKuang02");
            // On the left the text starts 108 and the name 110 past the background's x of 172; on
            // the right, 32 and 10 past 0.
            EXPECT_FLOAT_EQ(bg->x(), c.right ? 0 : 172) << what;
            EXPECT_FLOAT_EQ(part(side + "/content")->x(), c.right ? 32 : 280) << what;
            EXPECT_FLOAT_EQ(name->x(), c.right ? 10 : 282) << what;
            EXPECT_EQ(part(side + "/head")->isVisible(), !c.review) << what;
            EXPECT_EQ(part(side + "/actor_view")->isVisible(), c.review) << what;
            // Asserted, not just expected, because the block below dereferences the model.
            ASSERT_EQ(tip()->model() != nullptr, c.review) << what;
            if (c.review) {
                const scene::Actor& a = tip()->model()->actor();
                EXPECT_EQ(a.model(), c.head.isNil() ? "3029" : c.head.toString()) << what;
                EXPECT_EQ(a.action(), "idle");
                // The two sides mirror each other: direction 3 at x -120 on the left, direction 1
                // at x 120 on the right, at the same height.
                EXPECT_EQ(a.direction(), c.right ? 1 : 3) << what;
                EXPECT_FLOAT_EQ(a.viewerPos().x, c.right ? 120 : -120) << what;
                EXPECT_FLOAT_EQ(a.viewerPos().y, -150);
            }
        }
        if (c.head.isNil() && !c.review) snapshotIfRequested("DramaTipsFrame_left");
        if (c.right && c.review) snapshotIfRequested("DramaTipsFrame_right");
        // Hiding ends the step before the next case, so each one is laid out from a hidden tip
        // with no model left over.
        guide()->hideGuideStep("DramaTipsFrame");
        EXPECT_EQ(tip()->model(), nullptr) << "the hide deletes the model";
    }
}

TEST_F(DramaTipsFrameTest, PlacedAtWindowYAndNothingWithoutPages) {
    step(pages(Value::record({{"window_y", 500}})));
    EXPECT_FLOAT_EQ(frame()->screenRect().top, 500);
    EXPECT_FLOAT_EQ(frame()->screenRect().left, 0);
    guide()->hideGuideStep("DramaTipsFrame");
    // Relies on the step before it: the top stays at that step's 500, not this record's 200, and
    // `rightType` is ignored as well.
    step(Value::record({{"window_y", 200}, {"rightType", true}}));
    EXPECT_FLOAT_EQ(frame()->screenRect().top, 500) << "without pages nothing changes";
    EXPECT_FALSE(part("rightDramaWindow")->isVisible());
}

// A battle makes it vanish (the model stays); its end brings it back modal, laid out with a new model.
TEST_F(DramaTipsFrameTest, ABattleHidesItAndItsEndLaysItOutAgain) {
    // Review mode gives the tip a model, whose survival the rest of the test follows.
    GAME_FRESH = true;
    step(pages(Value::record({{"guideType", 4}, {"clickClose", true}})));
    // Turns to page 2, so that a kept page can be told from one reset to 1 after the battle.
    touch();
    const Player* first = tip()->model();
    ASSERT_NE(first, nullptr);
    battleBegins();
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_FALSE(frame()->isModal());
    EXPECT_NE(tip()->model(), nullptr);
    battleEnds();
    EXPECT_TRUE(seen());
    EXPECT_TRUE(frame()->isModal());
    // The record's `guideType` of 4 comes back as the modal group.
    EXPECT_EQ(frame()->modalGroup(), 4);
    EXPECT_EQ(tip()->page(), 2) << "the page stays";
    ASSERT_NE(tip()->model(), nullptr);
    // Ends in the same base state as the battle did, yet the frame stays hidden: what was left
    // decides whether the tip returns.
    setGameStateType(state_type::LIVE_STORY_STATE);
    setGameStateType(state_type::LIVE_BASE_STATE);
    EXPECT_FALSE(frame()->isVisible()) << "a story scene's end brings nothing back";
    ASSERT_NE(tip()->model(), nullptr) << "the vanished tip keeps its model";
    tip()->unLoadWnd();
    EXPECT_EQ(tip()->model(), nullptr) << "the unload deletes it";
    EXPECT_TRUE(registrationsOf(tip()).empty());
}

}  // namespace
}  // namespace rpg::test
