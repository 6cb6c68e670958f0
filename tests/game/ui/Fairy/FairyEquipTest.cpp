/*
 * Drives the strengthening window and the list that leads to it through real taps, then checks
 * texts, colours, tips and the requests sent. The first fixture edits config rows where a case
 * needs exact costs, opens the window on one piece and taps either the single step or the
 * automatic run. The second fills the worn and bag stores, sends a fairy whose slots name the worn
 * pieces, and opens the list over them. Hero, items and config rows have to be in place before a
 * window opens. Tip counts add up within a test, so repeated checks compare with a count taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Fairy/FairyFixture.h"

namespace rpg::test {
namespace {

constexpr int kLamp = 9003, kWing = 9001, kBell = 9002;
constexpr int kFairyDust = 7310, kStarDust = 7301, kIronOre = 7002;

// ---- strengthening

class FairyEquipIntensifyFrameTest : public FairyFixture {
protected:
    FairyEquipIntensifyFrame* frame() { return window<FairyEquipIntensifyFrame>("FairyEquipIntensifyFrame"); }
    // The setter takes a Value holding an Object pointer, so the Item pointer is cast to its base
    // first. The slide at the end lets the window reach its resting place before anything is
    // tapped or measured.
    void open(Item* piece) {
        frame()->setEquipInfoAndShow(Value(static_cast<Object*>(piece)));
        slide();
    }
    // The quality-2 rows of the levels given: coins and an optional material (entry, count).
    static void rows(const std::vector<std::tuple<int, int64_t, int64_t, int64_t>>& levels) {
        // This edits the loaded config table itself: setting a field on the row changes what the
        // window reads later. A test that calls it therefore ends with resetDataTables(), or its
        // prices would carry over. Levels not listed keep their own rows.
        const Value table = GetDataTable("FairyEquipEnhanceConfig").get(2);
        for (const auto& [level, funds, entry, count] : levels) {
            const Value row = table.get(level);
            row.set("needFunds", funds);
            // An entry of 0 stands for a level without material and gives an empty table.
            // Otherwise the list holds one pair, so {5, 100, 7310, 2} makes level 5 cost 100 coins
            // and two pieces of 7310.
            row.set("materialList", entry ? Value::list({Value::list({entry, count})}) : Value::table());
        }
    }
    // Both buttons must refuse with the same tip, send nothing and ask nothing. The tip is counted
    // from its value on entry, which lets one test call this twice with the same key. A failed
    // ASSERT leaves only this helper, not the calling test.
    void tapBoth(const std::string& key) {
        const int before = tips(key);
        ASSERT_TRUE(tap("FairyEquipIntensifyFrame/intensify"));
        ASSERT_TRUE(tap("FairyEquipIntensifyFrame/autoIntensify"));
        EXPECT_EQ(tips(key), before + 2) << key;
        EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN), 0);
        EXPECT_FALSE(dialogShown());
    }
};

// The two rows take their numbers from different places. The lower one shows the piece's own fixed
// value, 45.7 in the fixture, cut down to 45. The upper one is calculated for the next level from
// the config and keeps its decimals.
TEST_F(FairyEquipIntensifyFrameTest, ThePreviewIsUnroundedBesideTheCurrentValueRoundedDown) {
    hero(30, 1000);
    material(61, kFairyDust, 2);
    Item* lamp = fairyPiece(43, kLamp, 5);
    open(lamp);
    snapshotIfRequested("Fairy_FairyEquipIntensifyFrame");
    EXPECT_TRUE(frame()->getRootFrame()->isModal());
    EXPECT_TRUE(visible("FairyEquipIntensifyFrame/upRow"));
    const std::string attack = ItemSystem::getInstance()->getName(2);
    EXPECT_EQ(text("FairyEquipIntensifyFrame/downRow_attr"), attack + "+45 ");
    // baseAttr 45 (quality 2) x build 1 x correction 1 x (1 + 0.15)
    EXPECT_EQ(text("FairyEquipIntensifyFrame/upRow_attr"), attack + "+51.75 ");
    EXPECT_EQ(text("FairyEquipIntensifyFrame/upRow_level"), Localize_cns("EQUIP_INTENSIFY_TIPS13") + "6");
    const ui::Color named = ui::colorByName(ItemSystem::getInstance()->GetQualityImage(*lamp).color);
    for (const char* row : {"FairyEquipIntensifyFrame/upRow_name", "FairyEquipIntensifyFrame/downRow_name"})
        EXPECT_TRUE(control(row)->titleColor() == named) << row << ": the piece's quality colour";
    EXPECT_EQ(text("FairyEquipIntensifyFrame/goldLine"), "240");
    // The text is held over needed. Two held against two needed is the boundary case, and it must
    // already count as enough: lime colour and no purchase hint.
    EXPECT_EQ(text("FairyEquipIntensifyFrame/matCount"), " 2/2 ");
    EXPECT_NE(markup("FairyEquipIntensifyFrame/matCount").find("lime"), std::string::npos) << "as many held as needed";
    EXPECT_FALSE(visible("FairyEquipIntensifyFrame/buyHint"));
    ASSERT_TRUE(tap("FairyEquipIntensifyFrame/intensify"));
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_EQUIP_STRENGTHEN), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EQUIP_STRENGTHEN).get("itemUID").toInteger(), 43);
}

// Two separate limits end in the same tip: the highest level a piece can have, and the hero's own
// level. Coins and materials are ample in both halves, so neither can be the reason for the
// refusal.
TEST_F(FairyEquipIntensifyFrameTest, TheCapsRefuseWithTheirTips) {
    material(61, kFairyDust, 5);
    hero(30, 1000);
    open(fairyPiece(43, kLamp, opPetEquipConfig::MaxEnhanceLevel));
    EXPECT_FALSE(visible("FairyEquipIntensifyFrame/upRow"));
    EXPECT_TRUE(visible("FairyEquipIntensifyFrame/maxLabel"));
    EXPECT_EQ(control("FairyEquipIntensifyFrame/downRow")->y(), 100);
    EXPECT_FALSE(control("FairyEquipIntensifyFrame/buyHint")->isVisible()) << "the hint goes with the cost";
    tapBoth("EQUIP_INTENSIFY_TIPS21");
    frame()->hideWnd();
    // Hiding must drop the window's event registrations, otherwise a hidden window would go on
    // reacting to updates.
    EXPECT_TRUE(registrationsOf(frame()).empty());

    // Here the piece is at level 5 and so is the hero, which already blocks the next step. The
    // same piece level passes in the tests where the hero is at level 30.
    hero(5, 1000);
    open(fairyPiece(44, kLamp, 5));
    tapBoth("EQUIP_INTENSIFY_TIPS21");
}

// The step from level 5 costs 240 coins, as the preview test reads, and the hero has 100. The
// material is plentiful, so the coins alone turn the line red and send the tap to the guide
// instead of the server.
TEST_F(FairyEquipIntensifyFrameTest, ShortCoinsTurnTheLineRedAndOpenTheCoinGuide) {
    hero(30, 100);
    material(61, kFairyDust, 5);
    open(fairyPiece(43, kLamp, 5));
    EXPECT_NE(markup("FairyEquipIntensifyFrame/goldLine").find("red"), std::string::npos);
    ASSERT_TRUE(tap("FairyEquipIntensifyFrame/intensify"));
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideRequest().get(2).toInteger(), equip_items::Coins);
    EXPECT_EQ(guideCallers(), (std::vector<std::string>{"FairyEquipIntensifyFrame"}));
    EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_MONEY"), 1);
    closeGuide();
    EXPECT_TRUE(frame()->isVisible());
}

// The automatic run is worked out before anything is sent: starting at the piece's level, it adds
// up level after level until coins or materials fall short. The dialog then names the coins spent,
// the materials used and the level reached. Only its confirmation sends the request.
TEST_F(FairyEquipIntensifyFrameTest, TheRunCountsWhatCoinsAndMaterialsPayFor) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int64_t, int64_t, int64_t>> rows;
        std::vector<std::pair<int, int>> held;  // material entry, count
        int64_t cash;
        std::string tip;  // empty: the dialog with coins, materials, level
        std::array<int64_t, 3> dialog;
    };
    // In the first case 100 + 200 fits into 350 but another 400 does not, which gives 300 coins
    // and level 7. In the third the pieces used are one total over both materials: 2 after level
    // 5, and 4 with level 6, more than the 3 of the second material held, so the run ends at level
    // 6 with 100 coins and 2 pieces.
    const std::vector<Case> cases = {
        {"coins stop the run at the first level that does not fit", {{5, 100, 0, 0}, {6, 200, 0, 0}, {7, 400, 0, 0}}, {}, 350, "",
         {300, 0, 7}},
        {"a short material stops the run without counting its level", {{5, 100, 0, 0}, {6, 200, kFairyDust, 2}}, {{kFairyDust, 1}},
         1000, "", {100, 0, 6}},
        {"two materials are counted together", {{5, 100, kFairyDust, 2}, {6, 200, kStarDust, 2}},
         {{kFairyDust, 3}, {kStarDust, 3}}, 1000, "", {100, 2, 6}},
        {"the last held count below the pieces used: the material tip",
         {{5, 100, kFairyDust, 3}, {6, 200, kStarDust, 1}}, {{kFairyDust, 3}, {kStarDust, 2}}, 1000, "SKILL_HINT_NOT_ENOUGH_CAILIAO",
         {}},
        {"not one level paid", {{5, 500, 0, 0}}, {}, 100, "SKILL_HINT_NOT_ENOUGH_CAILIAO", {}},
    };
    // Every material and piece gets a fresh id across the cases. The piece takes its id last, so
    // after open() this variable is the uid that the request has to carry.
    int id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows(c.rows);
        for (const auto& [entry, count] : c.held) material(++id, entry, count);
        hero(30, static_cast<double>(c.cash));
        open(fairyPiece(++id, kLamp, 5));
        // The tip counter runs on through the cases, so each failing case checks for exactly one
        // more than before.
        const int before = tips("SKILL_HINT_NOT_ENOUGH_CAILIAO");
        ASSERT_TRUE(tap("FairyEquipIntensifyFrame/autoIntensify"));
        if (c.tip.empty()) {
            ASSERT_TRUE(dialogShown());
            EXPECT_EQ(dialogText(), format(Localize_cns("AUTO_INTENSIFY_EQUIP_TIPS"), c.dialog[0], c.dialog[1], c.dialog[2]));
            answer(true);
            EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_ALL_ENHANCE).get("itemUID").toInteger(), id);
        } else {
            EXPECT_FALSE(dialogShown());
            EXPECT_EQ(tips(c.tip), before + 1);
        }
        frame()->hideWnd();
        // Empties the material store so that leftovers cannot pay for the next case. Cases that
        // held nothing skip it, as they added nothing.
        for (const auto& [entry, count] : c.held) (void)count, ItemSystem::getInstance()->setStoreItems(itemRefStore::Material, {});
        resetDataTables();
    }
}

// Two held of nine needed keeps the purchase hint on show, and a tap on the tile asks the guide
// for this very material. The row is set by hand because the test needs a material that is drawn
// by its name.
TEST_F(FairyEquipIntensifyFrameTest, AMaterialShownByNameSitsOnTheGreyTile) {
    rows({{5, 100, kIronOre, 9}});
    hero(30, 1000);
    material(61, kIronOre, 2);
    open(fairyPiece(43, kLamp, 5));
    EXPECT_EQ(control("FairyEquipIntensifyFrame/matIcon")->image(), "suCaiDi_hui");
    EXPECT_EQ(text("FairyEquipIntensifyFrame/matName"), ItemSystem::getInstance()->getItemName(kIronOre));
    EXPECT_EQ(control("FairyEquipIntensifyFrame/matCount")->y(), 150);
    EXPECT_TRUE(visible("FairyEquipIntensifyFrame/buyHint"));
    ASSERT_TRUE(tap("FairyEquipIntensifyFrame/matIcon"));
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideRequest().get(2).toInteger(), kIronOre);
    closeGuide();
    resetDataTables();
}

// ---- the list

class FairyEquipOperateFrameTest : public FairyFixture {
protected:
    FairyEquipOperateFrame* list() { return window<FairyEquipOperateFrame>("FairyEquipOperateFrame"); }
    // A piece counts as worn here when a fairy's slot names its id, so tests using this must also
    // create pieces 41 and 42 in the worn store.
    void wornFairy() {
        FairyInfoBody f = sampleFairy();
        f.wuQi = 41, f.yiFu = 42;
        sendFairy(f);
    }
    void open() {
        // The operation is set before the window is shown. Operation 1 gives the strengthening
        // title and the strengthening caption on the row buttons, which the first test checks.
        list()->setOperation(1);
        list()->showWnd();
        slide();
    }
    // Rows are numbered from 1 and repeat their name in their parts: row(2, "bg") gives
    // FairyEquipOperateFrame/pieceList/row2/row2_bg.
    std::string row(int n, const char* part) { return "FairyEquipOperateFrame/pieceList/row" + std::to_string(n) + "/row" +
                                                       std::to_string(n) + "_" + part; }
};

// The bag piece is created first on purpose: if the list merely followed arrival, 43 would lead.
// It has to come after 41 and 42, and only those two carry the worn mark.
TEST_F(FairyEquipOperateFrameTest, WornPiecesComeFirstWithTheirMarkThenTheBags) {
    fairyPiece(43, kLamp, 0);
    fairyPiece(41, kWing, 3, 2, true);
    fairyPiece(42, kBell, 4, 1, true);
    wornFairy();
    open();
    snapshotIfRequested("Fairy_FairyEquipOperateFrame");
    EXPECT_EQ(text("FairyEquipOperateFrame/title"), Localize_cns("MAGIC_WEAPON_STRENGTHEN"));
    ASSERT_EQ(list()->rowMap.size(), 3u);
    const std::vector<int> order = {41, 42, 43};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The row map counts from 0 while the row controls count from 1, hence the shift by one.
        const Item* piece = Item::from(list()->rowMap[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(piece->getId(), order[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(text(row(n, "name")), piece->getName());
        EXPECT_EQ(visible(row(n, "worn")), n <= 2);
        EXPECT_EQ(text(row(n, "btn")), Localize_cns("EQUIP_INTENSIFY_TIPS3"));
        // Pieces 41 and 42 differ in fairy_equip_quality, 2 and 1, yet all rows share one colour,
        // so the name does not follow that property.
        EXPECT_EQ(control(row(n, "name"))->titleColor(), ui::colorByName("cyan")) << "the template's quality Gold";
    }
    EXPECT_EQ(text(row(3, "level")), Localize_cns("Strengthen_Level") + ":1") << "no level reads 1";
    ASSERT_TRUE(tap(row(2, "bg")));
    slide();
    EXPECT_TRUE(hint()->isVisible()) << "a tap on the row opens the tips";
}

// The picture lies over its row, so a press there only works if the picture passes it on. The
// second half checks that return starts a slide and that the window counts as visible until the
// slide has run out.
TEST_F(FairyEquipOperateFrameTest, APressOnAPiecesPictureOpensTheTipsAndReturnSlidesOut) {
    fairyPiece(43, kLamp, 1);
    open();
    const auto through = ui::testing::tapThrough(control(row(1, "frame")));
    ASSERT_TRUE(through.ok) << through.reason;
    slide();
    EXPECT_TRUE(hint()->isVisible()) << "the picture lets the press through to its row";
    hint()->hideWnd();

    ASSERT_TRUE(tap("FairyEquipOperateFrame/return"));
    EXPECT_TRUE(list()->isVisible()) << "it slides out first";
    slide();
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(FairyEquipOperateFrameTest, StrengtheningRedrawsTheListBeneathAndAShorterListHidesRows) {
    fairyPiece(41, kWing, 3, 2, true);
    fairyPiece(42, kBell, 4, 1, true);
    fairyPiece(43, kLamp, 5);
    wornFairy();
    hero(30, 1000);
    open();
    ASSERT_TRUE(tap(row(3, "btn")));
    auto* strengthen = window<FairyEquipIntensifyFrame>("FairyEquipIntensifyFrame");
    frames(1, 50);
    EXPECT_LT(strengthen->getRootFrame()->x(), 0) << "it slides in from the left";
    slide();
    ASSERT_TRUE(strengthen->isVisible());
    EXPECT_FLOAT_EQ(strengthen->getRootFrame()->x(), 0);
    EXPECT_TRUE(list()->isVisible()) << "no related parent: the list stays beneath";
    // The same id arrives again with level 6. Row 3 must follow at once, although the
    // strengthening window is still open above the list.
    fairyPiece(43, kLamp, 6);
    EXPECT_EQ(text(row(3, "level")), Localize_cns("Strengthen_Level") + ":6");
    strengthen->hideWnd();

    // This fairy names only piece 41. Piece 42 is still in the worn store, but no slot refers to
    // it any more, so the list falls to two rows.
    FairyInfoBody taken = sampleFairy();
    taken.wuQi = 41;
    sendFairy(taken);
    ASSERT_EQ(list()->rowMap.size(), 2u);
    // The third row's control outlives the shorter list. It has to be hidden, or a tap could still
    // reach a row with no piece behind it.
    EXPECT_FALSE(control("FairyEquipOperateFrame/pieceList/row3")->isShown());
    clearSent();
    EXPECT_FALSE(tap(row(3, "btn")).ok);
}

}  // namespace
}  // namespace rpg::test
