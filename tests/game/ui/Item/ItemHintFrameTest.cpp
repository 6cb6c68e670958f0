/*
 * Tests the tips window as a whole: the slide in and out, its place on the screen, the quick-path
 * buttons to the upgrade windows, the owner's callback and the activation. Time moves only when a
 * test runs frames, so positions in the middle of a slide can be read exactly. Stage, hero level
 * and window flags are shared state that a test sets before it opens the tips, since the expected
 * result belongs to that opening. Most tests go through open(), which runs 12 frames of 20 ms, 240
 * ms in all, and so outlasts the 200 ms slide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Item/ItemHintFixture.h"

namespace rpg::test {
namespace {

// An opener that hears the tips close.
struct Owner : Object, ItemHintCloseListener {
    int closes = 0;
    // Starts as a non-null marker that is just compared, not followed. A null after the close
    // therefore proves that the callback ran and was given null.
    BaseWnd* seen = reinterpret_cast<BaseWnd*>(1);
    void didCloseFunc(BaseWnd* owner) override { ++closes, seen = owner; }
};

// The top edge that centres a window of the standard height on a screen 960 high.
constexpr float kCentredY = (960 - ItemHintFrame::kHeight) / 2;

class ItemHintFrameTest : public ItemHintFixture {
protected:
    // The player's own orange weapon (Legend Blade, stages and level decide its quick paths).
    Item* orange(int id = 77, double enhance = 30, double star = 0) {
        // Quality 103 makes the piece orange, which the quick paths require. Enhance level and
        // stars are open to the caller because the add-star check compares the two.
        return owned(id, 5002, {.numbers = {{"equip_quality", 103}, {"enhance_level", enhance}, {"equip_star", star}}});
    }
    std::vector<std::string> quickPaths() {
        std::vector<std::string> out;
        for (const auto& q : ItemHintFrame::kQuickPaths) {
            ui::Control* b = elem(q.name);
            // Name and x in one string, such as "addStar@25", let one comparison check which
            // buttons show, their order and their packing. The x is cut to a whole number.
            if (b && b->isVisible()) out.push_back(std::string(q.name) + "@" + std::to_string(static_cast<int>(b->x())));
        }
        return out;
    }
    ui::Control* rootFrame() { return hint()->getRootFrame(); }
};

TEST_F(ItemHintFrameTest, AnOpeningSlidesInFromTheLeftIn200MsAndClosingSlidesOutToTheRight) {
    Item* potion = owned(1, 6001, {.store = itemRefStore::DaoJu});
    open(potion, Value::record({{"spaceX", 12}, {"spaceY", 700}}));
    ASSERT_TRUE(shown());
    // A second opening replays the slide: half way after 100 ms, in place after 200 ms.
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(potion))}}));
    // showItemHint is called directly here, because open() would run the slide to its end before
    // the start could be read.
    const float start = rootFrame()->x();
    frames(1, 100);
    const float halfway = rootFrame()->x();
    frames(1, 100);
    EXPECT_LT(start, halfway);
    // The root ends at x 0 and comes from the left, so every position on the way in is negative.
    EXPECT_LT(halfway, 0);
    EXPECT_FLOAT_EQ(rootFrame()->x(), 0);
    // Centred whatever tap position the opener gave.
    EXPECT_FLOAT_EQ(rootFrame()->y(), kCentredY);
    // The window listens to exactly these two events while it is open. The check after the close
    // expects none, so hidden tips do not react to item updates.
    EXPECT_EQ(registrationsOf(hint()),
              (std::multiset<std::string>{EventDefine::EQUIP_IDENTIFY_SUCCESS, EventDefine::ITEM_UPDATE}));

    ASSERT_TRUE(tap("ItemHintFrame/close_btn").ok);
    frames(1, 100);
    EXPECT_TRUE(shown());
    // The way out goes to positive x, and the window counts as shown until the second 100 ms have
    // passed.
    EXPECT_GT(rootFrame()->x(), 0);
    frames(1, 100);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(registrationsOf(hint()).empty());
}

TEST_F(ItemHintFrameTest, AnOpeningMakesNoControlsAndWithoutAnItemHides) {
    Item* potion = owned(1, 6001, {.store = itemRefStore::DaoJu});
    Item* blade = orange();
    open(potion);
    // Counted after the first opening, so controls made while loading are in the number. The
    // blade's sections and the return to the potion must reuse them.
    const int made = controlCount(rootFrame());
    open(blade);
    open(potion);
    EXPECT_EQ(controlCount(rootFrame()), made);
    // A record without logicItem is taken as nothing to show: it closes tips that were open.
    open(Value::record({{"source", "shop"}}));
    EXPECT_FALSE(shown());
}

TEST_F(ItemHintFrameTest, TheDealButtonIsHiddenAfterEveryOpening) {
    Item* potion = owned(1, 6001, {.store = itemRefStore::DaoJu});
    open(potion);
    EXPECT_EQ(hint()->getDealButton(), elem("useItem1"));
    // Makes the button visible by hand first, so the check below proves that the opening hides it
    // and not that it was hidden anyway.
    hint()->getDealButton()->setVisible(true);
    open(potion);
    EXPECT_FALSE(hint()->getDealButton()->isVisible());
}

TEST_F(ItemHintFrameTest, QuickPathsFollowTheirGatesPackedFromTheLeft) {
    struct Case {
        const char* what;
        int openStage;  // the furthest stage opened: every stage below it is cleared
        int level;
        std::vector<std::string> shown;
    };
    // Slots start at x 25 and stand 65 apart: 25, 90, 155, 220. A closed gate leaves no gap, so
    // addStar stands at 25 when alone and at 220 behind the other three. Stage 1061 open means
    // 1060 is cleared, enough for qiangHua but not for chongZhu and xiLian. Level 39 against 40
    // tests the edge of the addStar gate.
    const Case cases[] = {
        {"both stages cleared, below level 40", 1097, 39, {"qiangHua@25", "chongZhu@90", "xiLian@155"}},
        {"only stage 1060 cleared", 1061, 39, {"qiangHua@25"}},
        {"level 40, no stage cleared", 1000, 40, {"addStar@25"}},
        {"everything", 1200, 45, {"qiangHua@25", "chongZhu@90", "xiLian@155", "addStar@220"}},
        {"nothing", 1000, 39, {}},
    };
    Item* blade = orange();
    for (const Case& k : cases) {
        // Stage and level are set before open(), as the buttons are expected to match the gates at
        // the opening.
        CampaignSystem::getInstance()->setCurOpenCampaign(k.openStage);
        setUpHero(Value::record({{"level", k.level}}));
        open(blade);
        EXPECT_EQ(quickPaths(), k.shown) << k.what;
    }
}

TEST_F(ItemHintFrameTest, NoQuickPathForAnotherPlayerAPreviewANonOrangePieceOrUnderTheFormationOverview) {
    // Stage 1200 and level 45 open every gate, so a missing button can be due only to the item or
    // to the window on show.
    CampaignSystem::getInstance()->setCurOpenCampaign(1200);
    setUpHero(Value::record({{"level", 45}}));
    ItemPtr other = Item::New(Value::record({{"id", 5}, {"entry", 5002}, {"equip_quality", 103}, {"owner_id", 999}}));
    ItemPtr preview = Item::New(Value::record({{"entry", 5002}, {"equip_quality", 103}, {"equip_preview", 1}}));
    Item* blue = owned(8, 5001, {.numbers = {{"equip_quality", 101}}});
    for (Item* item : {other.get(), preview.get(), blue}) {
        open(item);
        EXPECT_TRUE(quickPaths().empty()) << item->getName();
    }
    // The counter-check: under the same stage and level the hero's own orange piece gets all four
    // buttons. The empty list after GemPetArrayFrame is shown is then that window's doing.
    open(orange());
    EXPECT_EQ(quickPaths().size(), 4u);
    wm().showWindow("GemPetArrayFrame");
    open(orange());
    EXPECT_TRUE(quickPaths().empty());
}

TEST_F(ItemHintFrameTest, QuickPathsOpenTheUpgradeWindowsWithTheItem) {
    CampaignSystem::getInstance()->setCurOpenCampaign(1200);
    setUpHero(Value::record({{"level", 45}}));
    // Each upgrade window, with the piece it was handed.
    struct Case {
        const char* button;
        const char* window;
        // A function and not a value, so the window's piece is read after the tap and not when the
        // table is built.
        std::function<Value()> held;
    };
    const Case cases[] = {
        {"qiangHua", "EquipIntensifyFrame", [&] { return window<EquipIntensifyFrame>("EquipIntensifyFrame")->equipInfo.item; }},
        {"chongZhu", "EquipResetAttributeFrame", [&] { return window<EquipResetAttributeFrame>("EquipResetAttributeFrame")->item.item; }},
        {"xiLian", "EquipChangeAttributeChoiceFrame",
         [&] { return window<EquipChangeAttributeChoiceFrame>("EquipChangeAttributeChoiceFrame")->item.item; }},
        {"addStar", "EquipAddStarFrame", [&] { return window<EquipAddStarFrame>("EquipAddStarFrame")->piece.item; }},
    };
    Item* blade = orange(77, 30, 1);  // one star needs enhance level 20
    for (const Case& k : cases) {
        open(blade);
        ASSERT_TRUE(tap(std::string("ItemHintFrame/") + k.button).ok) << k.button;
        EXPECT_TRUE(wm().isVisible(k.window)) << k.button;
        // Compares object pointers: the upgrade window must hold the very item of the tips, not an
        // equal one.
        EXPECT_EQ(k.held().object(), blade) << k.button;
        EXPECT_TRUE(shown()) << "the tips stay open under " << k.window;
        // Hides the upgrade window again so the next opening and tap start with it out of the way.
        wm().hideWindow(k.window);
    }
}

TEST_F(ItemHintFrameTest, AddStarIsRefusedBelowTheRowsEnhanceLevel) {
    setUpHero(Value::record({{"level", 45}}));
    struct Case {
        const char* what;
        double star, enhance;
        bool opens;
    };
    // One star asks for enhance level 20: 19 is refused, 20 passes. Nine stars have no row, so
    // nothing is demanded and even level 1 passes.
    const Case cases[] = {
        {"one star needs enhance level 20", 1, 19, false},
        {"enhance level reached", 1, 20, true},
        {"no row for nine stars", 9, 1, true},
    };
    int id = 100;
    for (const Case& k : cases) {
        open(orange(++id, k.enhance, k.star));
        auto* star = wm().getWindow<EquipAddStarFrame>("EquipAddStarFrame");
        // Emptied before the tap as a marker: the item is set again only if the tap gets through,
        // which tells an opening from a refusal.
        star->piece.item = Value();
        auto refusals = [] {
            const std::vector<std::string> tips = tagTips();
            return std::count(tips.begin(), tips.end(), Localize_cns("EQUIP_LEVEL_CANNOT_ADD_STAR"));
        };
        // Tips from earlier cases may still be listed, so the test counts the growth: one new tip
        // for a refusal, none for an opening.
        const auto before = refusals();
        ASSERT_TRUE(tap("ItemHintFrame/addStar").ok) << k.what;
        EXPECT_EQ(star->piece.item.isNil(), !k.opens) << k.what;
        EXPECT_EQ(refusals() - before, k.opens ? 0 : 1) << k.what;
        wm().hideWindow("EquipAddStarFrame");
    }
}

TEST_F(ItemHintFrameTest, TheOwnersCallbackOnlyWithUseCloseFuncNeverAfterAnIdentification) {
    struct Case {
        const char* what;
        bool useCloseFunc;
        const char* how;  // "button", "outside", "identify"
        int closes;
    };
    const Case cases[] = {
        {"close button with the flag", true, "button", 1},
        {"close button without it", false, "button", 0},
        {"a tap outside with the flag", true, "outside", 1},
        {"an identification", true, "identify", 0},
    };
    Item* potion = owned(1, 6001, {.store = itemRefStore::DaoJu});
    for (const Case& k : cases) {
        auto owner = std::make_shared<Owner>();
        // The window is loaded first so that the flag can be set on it before the opening that
        // uses it.
        hint()->loadWnd();
        hint()->setUseCloseFunc(k.useCloseFunc);
        open(potion, Value::record({{"superFrame", Value(static_cast<Object*>(owner.get()))}}));
        const std::string how = k.how;
        if (how == "button") ASSERT_TRUE(tap("ItemHintFrame/close_btn").ok);
        else if (how == "outside") ui::UiSystem::get().tap(320, 40);
        else deliver(EventDefine::EQUIP_IDENTIFY_SUCCESS);
        // Looked at before any frame runs: an identification skips the slide, while the other two
        // ways get their time below.
        if (how == "identify") {
            EXPECT_FALSE(shown()) << "an identification hides at once";
        }
        frames(12, 20);
        EXPECT_FALSE(shown()) << k.what;
        // Read after 240 ms, when the slide out is over, so a callback made at its end is counted
        // too.
        EXPECT_EQ(owner->closes, k.closes) << k.what;
        if (k.closes) {
            // Owner is an Object but not a BaseWnd, so the callback has no window to name and
            // passes null.
            EXPECT_EQ(owner->seen, nullptr) << "a plain object is no window";
        }
    }
}

TEST_F(ItemHintFrameTest, TheTipsTakeTheActivationUnlessToldNot) {
    Item* potion = owned(1, 6001, {.store = itemRefStore::DaoJu});
    open(potion);
    EXPECT_EQ(ui::UiSystem::get().activeFrame(), rootFrame());
    // The flag is set before the opening, which then leaves no frame active at all.
    hint()->setActivate(false);
    open(potion);
    EXPECT_EQ(ui::UiSystem::get().activeFrame(), nullptr);
    // Called by hand, since tips that did not take the activation cannot lose it. The handler
    // hides them without a slide.
    hint()->onDeactivate();
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace rpg::test
