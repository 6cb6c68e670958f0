/*
 * Follows items from the list where they are ticked, through the preview of what they return, to
 * the split request. The selector passes on its ticked items in the order of the ticks; the
 * preview totals their return and fee, asks about mounted stones or missing diamonds, and then
 * sends the ids. Tests of the preview alone skip the list and hand it pieces through
 * showPreview(), and the sums are also checked directly on splitReturn(). The last test exercises
 * the separate confirm popup and its callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/Format.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/EquipMake/EquipResolveFrame.h"
#include "game/ui/Item/EquipMake/EquipResolveRetrunFrame.h"
#include "game/ui/Item/EquipMake/ResolveSureFrame.h"
#include "game/ui/Item/ForgeFixture.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Sample entries: the iron sword (5001) is of grade 1, the steel axe (5004) of grade 2, the legend
// blade (5002) of grade 3; the star core (40090) is a special item that splits into 30 powder.
constexpr int kAxe = 5004, kCore = 40090;

class EquipResolveFrameTest : public ForgeFixture {
protected:
    // The third number is the hero's diamonds. A split costs 10 for each entry, so 100 pay for
    // every split sent here except where a test lowers them.
    void SetUp() override {
        ForgeFixture::SetUp();
        hero(30, 1000, 100);
    }
    EquipResolveFrame* selector() { return window<EquipResolveFrame>("EquipResolveFrame"); }
    EquipResolveRetrunFrame* preview() { return window<EquipResolveRetrunFrame>("EquipResolveRetrunFrame"); }
    // The rows are revealed over several frames, so they have to pass before a row can be tapped.
    void openSelector() {
        selector()->loadWnd();
        selector()->showWnd();
        frames(12, 20);
    }
    // Stones are written only if given, with one number for each slot and 0 for an empty one: "{0,
    // 6101}" has its stone in slot 2.
    Item* piece(int id, int entry, double level = 1, double stars = 0, const std::string& gems = "") {
        Fields f{.numbers = {{"equip_quality", 101}, {"enhance_level", level}, {"equip_star", stars}}};
        if (!gems.empty()) f.tables.push_back({"equip_gems", gems});
        return owned(id, entry, f);
    }
    // Special items are held in the JinPin store and are listed at quality 102 but not at 101.
    // Equipment has no such limit, as piece() uses 101.
    Item* core(int id, int count, double quality = 102) {
        return owned(id, kCore, {.numbers = {{"equip_quality", quality}}, .store = itemRefStore::JinPin, .count = count});
    }
    void choose(int row) {
        const auto r = tap("EquipResolveFrame/row" + std::to_string(row) + "_choose");
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after it still run.
        ASSERT_TRUE(r.ok) << r.reason;
    }
    // The pieces are handed over before the window shows, so its lines can be read as soon as this
    // returns.
    void showPreview(const std::vector<Item*>& items) {
        preview()->loadWnd();
        preview()->setSendList(items);
        preview()->showWnd();
    }
    // The shown lines as "name xN".
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        // Lines that the return does not fill are hidden. Leaving them out makes the size of the
        // result the number of kinds shown.
        for (int k = 1; k <= EquipResolveRetrunFrame::kLines; ++k)
            if (visible("EquipResolveRetrunFrame/line" + std::to_string(k)))
                out.push_back(text("EquipResolveRetrunFrame/line" + std::to_string(k)) + " " +
                              text("EquipResolveRetrunFrame/line" + std::to_string(k) + "_count"));
        return out;
    }
};

TEST_F(EquipResolveFrameTest, TabsListTheirGradeAndTheFirstAlsoTheSplittableSpecialItems) {
    piece(1, kSword);
    piece(2, kAxe);
    piece(3, kSword);
    core(4, 1);
    core(5, 1, 101);  // below Gold
    GetDataTable("ItemConfig").set(9900, Value::record({{"name", "low"}, {"type", 31}, {"uselevel", 19}, {"canSplit", 1}}));
    // This item is splittable and of quality 103, yet it must stay off the list: its uselevel of
    // 19 is one below the 20 that the star core shows.
    owned(6, 9900, {.numbers = {{"equip_quality", 103}}, .store = itemRefStore::JinPin});
    owned(7, kCore, {.store = itemRefStore::JinPin});  // no quality
    openSelector();
    // The order matters too: both swords come first and the star core after them, which is why row
    // 3 below is the core.
    EXPECT_EQ(selector()->listedIds(), (std::vector<int64_t>{1, 3, 4}));
    EXPECT_EQ(text("EquipResolveFrame/count"), "3/100");
    EXPECT_EQ(text("EquipResolveFrame/row3_level"), Localize_cns("USE_LEVEL1") + ":20");
    EXPECT_FALSE(control("EquipResolveFrame/resolve_btn")->isEnabled());
    snapshotIfRequested("EquipResolveFrame_list");
    // The second tab lists the axe alone, although the star core is still held: special items
    // belong to the first tab.
    ASSERT_TRUE(tap("EquipResolveFrame/tab2").ok);
    EXPECT_EQ(selector()->listedIds(), (std::vector<int64_t>{2}));
    ASSERT_TRUE(tap("EquipResolveFrame/tab3").ok);
    EXPECT_TRUE(selector()->listedIds().empty());
    EXPECT_EQ(text("EquipResolveFrame/count"), "0/100");
    // The result of the tap is not checked, because with nothing listed all that matters is that
    // no preview opens.
    tap("EquipResolveFrame/resolveAll_btn");
    EXPECT_FALSE(wm().isVisible("EquipResolveRetrunFrame"));
}

TEST_F(EquipResolveFrameTest, AGradeLongerThanThePageListsThePageAndIsCountedWhole) {
    // One sword more than a page holds, so the number listed and the number counted differ.
    for (int id = 1; id <= 101; ++id) piece(id, kSword);
    openSelector();
    EXPECT_EQ(selector()->listedIds().size(), 100u);
    EXPECT_EQ(text("EquipResolveFrame/count"), "101/100");
    auto* list = dynamic_cast<ui::ScrollArea*>(control("EquipResolveFrame/list"));
    EXPECT_FLOAT_EQ(list->contentSize().h, 100 * EquipResolveFrame::kRowPitch);
    // A rebuild starts the list from the top again.
    list->scrollTo(0, 50 * EquipResolveFrame::kRowPitch);
    // The scale is not in the list, but its update still rebuilds it. From 50 rows down the
    // position has to go back to 0.
    material(200, kScale, 1);
    EXPECT_FLOAT_EQ(list->scrollPos().y, 0);
    // Resolving all takes the listed rows and not the counted ones, so the title names 100 of the
    // 101 swords.
    ASSERT_TRUE(tap("EquipResolveFrame/resolveAll_btn").ok);
    EXPECT_EQ(text("EquipResolveRetrunFrame/title1"), format(Localize_cns("RESOLVERETRUN1"), 100));
}

TEST_F(EquipResolveFrameTest, TicksHandOverInTheirOrderAndAnUpdateOrATabEmptiesThem) {
    for (int id = 1; id <= 3; ++id) piece(id, kSword);
    openSelector();
    // The icon shows the tips of its own row's item.
    ASSERT_TRUE(tap("EquipResolveFrame/row2_icon").ok);
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), 2);
    window("ItemHintFrame")->hideWnd();
    // The ticks run against the order of the rows, so a choice sorted by row or by id would show
    // up as 1, 2, 3.
    choose(3);
    choose(1);
    choose(2);
    EXPECT_EQ(selector()->chosenIds(), (std::vector<int64_t>{3, 1, 2}));
    // The first tap takes the tick off and the second sets it again at the end, turning 3, 1, 2
    // into 3, 2, 1.
    choose(1);
    choose(1);
    EXPECT_EQ(selector()->chosenIds(), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_TRUE(visible("EquipResolveFrame/row1_tick"));
    ASSERT_TRUE(tap("EquipResolveFrame/resolve_btn").ok);
    ASSERT_TRUE(wm().isVisible("EquipResolveRetrunFrame"));
    ASSERT_TRUE(tap("EquipResolveRetrunFrame/resolve_btn").ok);
    // The list in the request is counted from 1, and it has to keep the order of the ticks.
    const Value ids = lastSent(opCodes::C2G_ITEM_EQUIP_SPLIT).get("list");
    ASSERT_EQ(ids.len(), 3u) << "each chosen item once";
    EXPECT_EQ(std::vector<int64_t>({ids.get(1).toInteger(), ids.get(2).toInteger(), ids.get(3).toInteger()}),
              (std::vector<int64_t>{3, 2, 1}));
    // Any item update empties the choice, even of an item not listed.
    material(9, kScale, 1);
    EXPECT_TRUE(selector()->chosenIds().empty());
    EXPECT_FALSE(visible("EquipResolveFrame/row1_tick"));
    EXPECT_FALSE(control("EquipResolveFrame/resolve_btn")->isEnabled());
    frames(5, 50);  // the rows are revealed again
    choose(2);
    // Going to another tab and back lists the same rows again, but the tick on row 2 must not
    // return with them.
    ASSERT_TRUE(tap("EquipResolveFrame/tab2").ok);
    ASSERT_TRUE(tap("EquipResolveFrame/tab1").ok);
    EXPECT_TRUE(selector()->chosenIds().empty());
}

TEST_F(EquipResolveFrameTest, TheReturnFollowsTheEnhanceAndStarTables) {
    // The expected coins are summed from the table instead of being written as numbers, so the
    // test still holds if the amounts in the rows change. A level of 0 runs no step and gives 0.
    auto coinsUpTo = [](int grade, int level) {
        int64_t sum = 0;
        for (int l = 1; l <= level; ++l) sum += EquipEnhanceRow(grade, l).get("needFunds").toInteger();
        return sum;
    };
    // The ratio is used only for the lines of the preview further down; splitReturn() itself is
    // compared with the full sums.
    const double ratio = opPetEquipConfig::SplitRatio;
    struct Case {
        const char* what;
        double level, stars;
        int64_t coins;
        double powder;
    } cases[] = {
        {"level 1 and level 0 return the same: nothing below level 0", 1, 0, 0, 0},
        {"level 0", 0, 0, 0, 0},
        {"level 5: the rows up to 4 and the powder of row 4", 5, 0, coinsUpTo(2, 4), EquipEnhanceRow(2, 4).get("powder").toNumber()},
    };
    int id = 10;
    // Coins add up over the rows below the piece's level, while powder is taken from the last of
    // these rows alone. At level 5 that means the coins of rows 1 to 4 but only the powder of row
    // 4.
    for (const Case& k : cases) {
        Item* p = piece(++id, kAxe, k.level, k.stars);
        const equip_make::SplitReturn r = equip_make::splitReturn({p});
        EXPECT_EQ(r.coins, k.coins) << k.what;
        EXPECT_EQ(r.powder, k.powder) << k.what;
    }
    // Three stars add the materials of star rows 0 to 2; twelve count rows 0 to 9 only.
    auto starMaterials = [](int rows) {
        // Each entry of a material list is a pair of entry id and amount, and amounts of the same
        // id are added together. A row without a list gives a null table and is passed over.
        std::map<int64_t, int64_t> m;
        for (int s = 0; s < rows; ++s)
            if (const Table* t = GetDataRow("EquipAddStarConfig", s).get("material").tablePtr())
                for (const auto& [i, pair] : *t) m[pair.get(1).toInteger()] += pair.get(2).toInteger();
        return m;
    };
    // Enhance rows start at 1 where star rows start at 0, so a level of 4 covers rows 1 to 4.
    auto enhanceMaterials = [](int grade, int level) {
        std::map<int64_t, int64_t> m;
        for (int l = 1; l <= level; ++l)
            if (const Table* t = EquipEnhanceRow(grade, l).get("materialList").tablePtr())
                for (const auto& [i, pair] : *t) m[pair.get(1).toInteger()] += pair.get(2).toInteger();
        return m;
    };
    for (const auto& [stars, rows] : {std::pair{3, 3}, std::pair{12, 10}}) {
        const equip_make::SplitReturn r = equip_make::splitReturn({piece(++id, kAxe, 5, stars)});
        std::map<int64_t, int64_t> want = enhanceMaterials(2, 4);
        for (const auto& [e, n] : starMaterials(rows)) want[e] += n;
        // Adding an amount of 0 still creates an entry in the map, and two maps are equal only if
        // their entries match, so the zeros have to go before the comparison.
        std::erase_if(want, [](const auto& m) { return m.second == 0; });
        EXPECT_EQ(r.materials, want) << stars << " stars";
    }
    // Two pieces sharing a material: one line, the ratio applied to the sum.
    Item* a = piece(++id, kAxe, 12);
    Item* b = piece(++id, kAxe, 13);
    showPreview({a, b});
    const equip_make::SplitReturn both = preview()->splitTotals();
    ASSERT_FALSE(both.materials.empty());
    // The map is ordered by entry id, so its last element is the highest id, which the preview
    // puts on its last line.
    const auto [entry, count] = *both.materials.rbegin();
    const std::vector<std::string> shown = lines();
    ASSERT_GE(shown.size(), 2u);
    // The rounding comes after the sum. Rounding each piece first could lose a unit: 1.5 and 1.5
    // would give 2, while their sum gives 3.
    EXPECT_EQ(shown[0], Localize_cns("JINBI") + " x" + std::to_string(static_cast<int64_t>(std::floor(both.coins * ratio))));
    EXPECT_EQ(shown.back(), ItemSystem::getInstance()->getItemName(entry) + " x" +
                                std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(count) * ratio))));
}

TEST_F(EquipResolveFrameTest, SpecialItemsReturnTheirOwnCountsAndTheFeeCountsItems) {
    Item* one = core(1, 1);
    Item* five = core(2, 5);
    // A sword of level 1 returns nothing, so the single line expected below comes from the cores
    // alone: 6 times 30 is 180.
    Item* sword = piece(3, kSword);
    showPreview({one, sword, five});
    // The title counts the stacked items, 1 + 1 + 5 = 7, whereas the fee below is charged for the
    // three entries of the list, whatever their stacks hold.
    EXPECT_EQ(text("EquipResolveRetrunFrame/title1"), format(Localize_cns("RESOLVERETRUN1"), 7));
    // 30 powder each: 1 + 5 stacked items, not the held total counted once per stack.
    EXPECT_EQ(lines(), (std::vector<std::string>{Localize_cns("CHUANQIFENMO") + " x180"}));
    EXPECT_EQ(preview()->fee(), 3 * opPetEquipConfig::SplitNeedRmbGold);
    snapshotIfRequested("EquipResolveRetrunFrame");
    ASSERT_TRUE(tap("EquipResolveRetrunFrame/resolve_btn").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 1);
    const Value ids = lastSent(opCodes::C2G_ITEM_EQUIP_SPLIT).get("list");
    EXPECT_EQ(ids.len(), 3u);
    // The ids go out in the order the pieces were handed over, with the stack of five last.
    EXPECT_EQ(ids.get(1).toInteger(), 1);
    EXPECT_EQ(ids.get(3).toInteger(), 2);
    EXPECT_FALSE(wm().isVisible("EquipResolveRetrunFrame"));
}

TEST_F(EquipResolveFrameTest, StonesWithinTheGradeAskFirstAndShortDiamondsOfferTheTopUp) {
    struct Case {
        const char* what;
        const char* gems;
        bool asks;
    } cases[] = {
        {"a stone in slot 2 of a grade-2 piece", "{0, 6101}", true},
        {"a stone in slot 3, beyond the grade's two", "{0, 0, 6101}", false},
    };
    int id = 0;
    for (const Case& k : cases) {
        // A grade-2 piece has two slots that count. A stone in the third is ignored, and the
        // request goes out without a question.
        showPreview({piece(++id, kAxe, 1, 0, k.gems)});
        ASSERT_TRUE(tap("EquipResolveRetrunFrame/resolve_btn").ok);
        EXPECT_EQ(dialogShown(), k.asks) << k.what;
        if (k.asks) {
            EXPECT_EQ(dialogText(), Localize_cns("EQUIP_RESOLVE_RETRUN_TIPS"));
            // No sends nothing and keeps the preview open, so that the next tap can ask again and
            // be answered with Yes.
            answer(false);
            EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 0) << k.what;
            EXPECT_TRUE(wm().isVisible("EquipResolveRetrunFrame"));
            ASSERT_TRUE(tap("EquipResolveRetrunFrame/resolve_btn").ok);
            answer(true);
        }
        EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 1) << k.what;
        // Each case expects exactly one request, so the one just sent must not be counted with the
        // next.
        clearSent();
    }
    hero(30, 1000, 19);  // two items cost 20
    showPreview({piece(++id, kSword), piece(++id, kSword)});
    ASSERT_TRUE(tap("EquipResolveRetrunFrame/resolve_btn").ok);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), Localize_cns("LABEL_EQUIP_LOTTO_9"));
    // Yes here agrees to the top-up and not to the split: the pay window opens, nothing is sent,
    // and the preview stays to be tried again.
    answer(true);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_SPLIT), 0);
    EXPECT_TRUE(wm().isVisible("EquipResolveRetrunFrame"));
    EXPECT_TRUE(wm().isVisible("PayFrame"));
    answerMonthCard();
}

TEST_F(EquipResolveFrameTest, AReturnOfMoreThanFourKindsFillsTheLinesAndSaysSo) {
    // Level 3 returns the rows up to 2: coins, the powder of row 2, three materials of row 1 and the
    // star dust of row 2.
    GetDataRow("EquipEnhance", 2).get(2).set("powder", 10);
    // Exactly four kinds fill the lines without an error line.
    GetDataRow("EquipEnhance", 2).get(1).set("materialList", Value::list({need(7001, 5)}));
    // With row 1 cut to one material the kinds are coins, powder, that material and the star dust
    // of row 2, which fills the four lines exactly.
    showPreview({piece(1, kAxe, 3)});
    EXPECT_EQ(lines().size(), 4u);
    // The error lines are checked here already, so that the one announced below can belong only to
    // the second preview.
    checkErrorLines();
    preview()->hideWnd();
    // Two more materials bring the kinds to six. The window still shows four, and the two left out
    // are reported only in the error line.
    GetDataRow("EquipEnhance", 2).get(1).set("materialList", Value::list({need(7001, 5), need(7002, 5), need(7004, 5)}));
    expectErrorLine("EquipResolveRetrunFrame.fillLines: 6 kinds returned, 4 shown");
    showPreview({piece(2, kAxe, 3)});
    EXPECT_EQ(lines().size(), 4u);
    // Powder comes right after the coins, and the 10 of row 2 is shown in full.
    EXPECT_EQ(lines()[1], Localize_cns("CHUANQIFENMO") + " x10");
}

TEST_F(EquipResolveFrameTest, TheConfirmPopupAnswersEachWayAndSkipsACallbackNotSet) {
    auto* sure = window<ResolveSureFrame>("ResolveSureFrame");
    std::vector<std::string> calls;
    const Value listener = Value("me");
    auto record = [&calls](const char* what) {
        // The callback notes its name and its first argument, so the record shows both which one
        // ran and that it was given the listener.
        return Value::function([&calls, what](std::span<const Value> args) {
            calls.push_back(std::string(what) + " " + (args.empty() ? "" : args[0].toString()));
            return Value();
        });
    };
    // Item, text and callbacks are set once, before the window is loaded. They have to survive the
    // loading and all three closings, since the loop does not set them again.
    sure->onSetitem(Value(static_cast<Object*>(core(1, 1))));
    sure->onSettext("sure?");
    sure->onSetcallback(Value::list({record("yes"), record("no"), listener}));
    const char* ways[] = {"ResolveSureFrame/confirm_btn", "ResolveSureFrame/cancel_btn", "ResolveSureFrame/bg"};
    for (const char* way : ways) {
        sure->loadWnd();
        sure->showWnd();
        EXPECT_EQ(text("ResolveSureFrame/text"), "sure?");
        EXPECT_EQ(control("ResolveSureFrame/icon")->image(), "item_40090");
        // Touching a point near the corner makes sure that the background is hit and not the popup
        // in front of it.
        if (std::string(way).ends_with("bg")) {
            ui::UiSystem::get().touchDown(5, 5);  // beside the popup
            ui::UiSystem::get().touchUp(5, 5);
        } else {
            ASSERT_TRUE(tap(way).ok);
        }
        EXPECT_FALSE(wm().isVisible("ResolveSureFrame")) << way;
    }
    // A touch on the background counts as No, so that callback runs twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"yes me", "no me", "no me"}));
    // With nil in both places the button must still close the popup. The record stays at three
    // calls.
    sure->onSetcallback(Value::list({Value(), Value(), listener}));
    sure->showWnd();
    ASSERT_TRUE(tap("ResolveSureFrame/confirm_btn").ok);
    EXPECT_FALSE(wm().isVisible("ResolveSureFrame"));
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace rpg::test
