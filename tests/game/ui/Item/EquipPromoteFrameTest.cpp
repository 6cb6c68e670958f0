/*
 * Opens the promotion window on pieces built with chosen fields and checks what it shows, asks and
 * sends. A piece with a tempPromote table opens in result mode, where the new grade is weighed
 * against the kept one before a keep or discard request goes out. A piece without one opens on the
 * costs, where a shortfall gives a tip or leads to the guide. The needToUse mark ties the two ends
 * together: a powder shortfall sets it, and a box gained later is then used.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Item/EquipMake/EquipPromoteFrame.h"
#include "game/ui/Item/EquipUpgradeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The promotion bands run 1-10, 11-20, ... 91-100 for attack, hp and defense; attack's multiplier is
// 1.5. A promotion costs 2 star dust and 1 iron ore, or 80 legend powder.
class EquipPromoteFrameTest : public EquipUpgradeFixture {
protected:
    EquipPromoteFrame* frame() { return window<EquipPromoteFrame>("EquipPromoteFrame"); }
    // Defaulted arguments leave their field out of the piece, so a grade of 0 means no
    // promote_grade at all rather than a stored 0. With an id alone the piece has only its
    // enhance_level of 50.
    Item* piece(int id, const std::string& kept = "", int grade = 0, const std::string& pending = "") {
        Fields f{.numbers = {{"enhance_level", 50}}};
        if (grade) f.numbers.push_back({"promote_grade", grade});
        if (!kept.empty()) f.tables.push_back({"finalPromote", kept});
        if (!pending.empty()) f.tables.push_back({"tempPromote", pending});
        return legend(id, kBlade, f);
    }
    void open(Item* item) {
        frame()->onSetItemAndShow(Value(static_cast<Object*>(item)));
        slide();
    }
    // A control that is no RichDisplayer gives empty markup, so a colour check on it fails as a
    // test instead of following a null pointer.
    std::string markup(const std::string& name) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control("EquipPromoteFrame/" + name));
        return rich ? rich->markup() : "";
    }
};

TEST_F(EquipPromoteFrameTest, APendingResultShowsItsGradeLabelAndColour) {
    hero(45, 100000);
    struct Case {
        const char* what;
        const char* pending;
        const char* text;
        const char* color;
        int grade;
    };
    // The shown value is the roll times 1.5 with the fraction dropped, and the grade comes from
    // the roll itself: 15 gives 22.5, shown as 22, and lies in 11-20, which is grade 2. A roll of
    // 150 is past the last band, so newGrade is -1 although the label falls back to grade 1.
    const Case cases[] = {
        {"grade 2 in lime", "{2, 15}", "Attack+22(GRADE_2)", "lime", 2},
        {"grade 4 in magenta", "{2, 35}", "Attack+52(GRADE_4)", "magenta", 4},
        {"grade 8 has its label but navajowhite", "{2, 75}", "Attack+112(GRADE_8)", "navajowhite", 8},
        {"grade 10 likewise", "{2, 95}", "Attack+142(GRADE_10)", "navajowhite", 10},
        {"no band: grade 1's label", "{2, 150}", "Attack+225(GRADE_1)", "navajowhite", -1},
        {"no multiplier: nothing before the label", "{8, 15}", "(GRADE_1)", "navajowhite", -1},
    };
    int id = 70;
    for (const Case& k : cases) {
        open(piece(++id, "", 0, k.pending));
        ASSERT_TRUE(frame()->inResultMode()) << k.what;
        EXPECT_FALSE(visible("EquipPromoteFrame/promote")) << k.what;
        std::string expected = k.text;
        // The key between the parentheses is cut out to be localized. For "Attack+22(GRADE_2)" the
        // parenthesis is at 9 and the size is 18, so 7 characters from position 10 give GRADE_2.
        const size_t at = expected.find("(GRADE_");
        const std::string key = expected.substr(at + 1, expected.size() - at - 2);
        expected = expected.substr(0, at) + "(" + Localize_cns(key) + ")";
        EXPECT_EQ(text("EquipPromoteFrame/resultLine"), expected) << k.what;
        EXPECT_NE(markup("resultLine").find(std::string("color=\"") + k.color + "\""), std::string::npos) << k.what;
        EXPECT_EQ(frame()->newGrade, k.grade) << k.what;
        frame()->hideWnd();
    }
    // Attribute 8 has no multiplier. On the kept line this reads as NONE before the label, while
    // the result line above leaves that part empty.
    open(piece(80, "{8, 20}", 1));
    EXPECT_EQ(text("EquipPromoteFrame/attr1"), Localize_cns("NONE") + "(" + Localize_cns("GRADE_1") + ")")
        << "a kept attribute without a multiplier";
    snapshotIfRequested("EquipPromoteFrame_cost");
}

TEST_F(EquipPromoteFrameTest, KeepAndDiscardAskOnlyWhenTheyWouldLoseAGrade) {
    hero(45, 100000);
    struct Case {
        const char* what;
        const char* pending;  // against a kept grade 3
        const char* keepAsk;
        const char* discardAsk;
    };
    // The kept roll of 25 lies in 21-30, grade 3. A 15 is grade 2, so keeping it would lose a
    // grade; a 45 is grade 5, so discarding it would.
    const Case cases[] = {
        {"lower", "{2, 15}", "GAI_ZAO_REPLACE_CONFIRM", nullptr},
        {"equal", "{2, 25}", nullptr, nullptr},
        {"higher", "{2, 45}", nullptr, "GAI_ZAO_CANCEL_CONFIRM"},
    };
    int id = 90;
    for (const Case& k : cases) {
        open(piece(++id, "{2, 25}", 3, k.pending));
        snapshotIfRequested("EquipPromoteFrame_result");
        // The counts below are exact, so requests of the earlier cases have to go first.
        clearSent();
        // Both buttons are tried in one opening. No server answer follows the first request, so
        // the result is still pending when cancel is tapped.
        for (const auto& [button, ask, request] :
             {std::tuple{"replace", k.keepAsk, opCodes::C2G_EQUIP_PROMATE_CHOOSE},
              std::tuple{"cancel", k.discardAsk, opCodes::C2G_EQUIP_PROMATE_CANCEL}}) {
            ASSERT_TRUE(tap(std::string("EquipPromoteFrame/") + button).ok) << k.what;
            if (ask) {
                EXPECT_EQ(dialogText(), Localize_cns(ask)) << k.what;
                answer(false);
                EXPECT_EQ(sentCount(request), 0) << k.what << ": No leaves the result pending";
                ASSERT_TRUE(tap(std::string("EquipPromoteFrame/") + button).ok);
                answer(true);
            }
            EXPECT_EQ(sentCount(request), 1) << k.what << " " << button;
            EXPECT_EQ(lastSent(request).get("equipId").toInteger(), id);
        }
        frame()->hideWnd();
    }
}

TEST_F(EquipPromoteFrameTest, OnlyTheChosenCostIsCheckedAndEveryShowStartsOnPowder) {
    struct Case {
        const char* what;
        bool materialsOption;
        double powder;
        int dust;
        int64_t sentType;  // 0: refused
        bool guide;
        const char* tip;
    };
    // Powder of 10 is short of 80 and 100 covers it; dust of 5 covers the 2 needed and 0 does not,
    // with the one ore held throughout. In the second and fourth cases the cost not chosen is
    // short, so checking both would refuse a promotion that must be sent.
    const Case cases[] = {
        {"powder short", false, 10, 5, 0, true, nullptr},
        {"powder held, materials short", false, 100, 0, 1, false, nullptr},
        {"materials short", true, 100, 0, 0, false, "SKILL_HINT_NOT_ENOUGH_CAILIAO"},
        {"materials held, powder short", true, 10, 5, 2, false, nullptr},
    };
    int id = 100;
    for (const Case& k : cases) {
        hero(45, 100000, 100, k.powder);
        material(900, kDust, k.dust);
        material(901, kOre, 1);
        // The mark outlives hideWnd, so without this reset a later case would still read the one
        // left by the powder shortfall.
        frame()->needToUse = false;
        open(piece(++id));
        // The third case ends on the materials option, so in the fourth this shows that the choice
        // went back to powder on opening.
        EXPECT_TRUE(frame()->usePowder) << k.what;
        hero(45, 100000, 100, k.powder);  // a refresh while shown
        // Dust and ore make two entries. A refresh that appended to the list instead of rebuilding
        // it would leave more.
        EXPECT_EQ(frame()->needItemList.size(), 2u) << k.what;
        EXPECT_FALSE(visible("EquipPromoteFrame/slot3")) << k.what;
        if (k.materialsOption) {
            ASSERT_TRUE(tap("EquipPromoteFrame/chooseItem").ok) << k.what;
        }
        // Requests and tips pile up over the loop, so each case compares with the totals taken
        // just before its tap.
        const int sentBefore = sentCount(opCodes::C2G_EQUIP_PROMATE);
        const int tipsBefore = static_cast<int>(tagTexts().size());
        frames(5, 50);  // the window slides in first
        ASSERT_TRUE(tap("EquipPromoteFrame/promote").ok) << k.what;
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_PROMATE) - sentBefore, k.sentType ? 1 : 0) << k.what;
        if (k.sentType) {
            EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_PROMATE).get("materialType").toInteger(), k.sentType) << k.what;
        }
        EXPECT_EQ(static_cast<int>(tagTexts().size()) - tipsBefore, k.tip ? 1 : 0) << k.what;
        // The two shortfalls part here: missing powder opens the guide and sets the mark without a
        // tip, missing materials give a tip and nothing else.
        EXPECT_EQ(guideShown(), k.guide) << k.what;
        EXPECT_EQ(frame()->needToUse, k.guide) << k.what;
        if (k.guide) {
            EXPECT_EQ(guideRequest().get(2).toInteger(), equip_items::PowderBox);
            EXPECT_EQ(guideCallers(), (std::vector<std::string>{"EquipPromoteFrame"}));
            closeGuide();
        }
        frame()->hideWnd();
    }
}

TEST_F(EquipPromoteFrameTest, AShortMaterialsCellLeadsToItsGuideAndAHeldOnesToItsTips) {
    hero(45, 100000, 100, 100);
    material(900, kDust, 1);
    material(901, kOre, 1);
    open(piece(150));
    ASSERT_TRUE(tap("EquipPromoteFrame/slot1_icon").ok);
    ASSERT_TRUE(guideShown()) << "one star dust of two";
    EXPECT_EQ(guideRequest().get(2).toInteger(), kDust);
    closeGuide();
    // One ore is needed and one is held, so this cell opens the item's tips where the dust cell
    // opened the guide.
    ASSERT_TRUE(tap("EquipPromoteFrame/slot2_icon").ok);
    frames(12, 20);
    EXPECT_FALSE(guideShown());
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kOre);
}

TEST_F(EquipPromoteFrameTest, TwoBoxesAfterOneShortfallAreOpenedOnce) {
    hero(45, 100000, 100, 0);
    gainBox(50, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0) << "no shortfall";
    open(piece(71));
    // With no powder the tap is refused, which sets the mark that the boxes gained below will
    // meet.
    ASSERT_TRUE(tap("EquipPromoteFrame/promote").ok);
    closeGuide();
    frames(5, 50);  // the window slides in first
    ASSERT_TRUE(tap("EquipPromoteFrame/return").ok);
    frames(12, 20);
    ASSERT_FALSE(frame()->isVisible()) << "closed; the mark stays";
    gainBox(51, 1);
    gainBox(52, 1);
    // The first box uses up the mark, so the second must not send another request.
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 51);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 2);
}

TEST_F(EquipPromoteFrameTest, APieceGoneFromItsStoreHidesTheWindow) {
    hero(45, 100000);
    open(piece(71, "{2, 25}", 3));
    EXPECT_NE(markup("attr1").find("color=\"cyan\""), std::string::npos) << "the kept grade's colour";
    // The message names the shown piece by store and id. The window has to close on it, as its
    // buttons would otherwise act on a piece that is gone.
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::Equip;
        m.id = 71;
    });
    EXPECT_FALSE(frame()->isVisible());
}

}  // namespace
}  // namespace rpg::test
