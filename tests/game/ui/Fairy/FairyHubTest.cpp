/*
 * Tests the fairy hub, the window from which the other fairy windows are opened. A fairy list
 * answer fills its content from the first record, and button presses then send state or
 * development requests or open the picker, exchange, guide and decomposition windows. Captions and
 * counts change when data arrives, not when a button is pressed, so the tests deliver the answers
 * themselves. Without a fairy the handlers must do nothing at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipResonanceFrame.h"
#include "game/ui/Fairy/FairyFixture.h"
#include "game/ui/Fairy/FairyListFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class FairyHubTest : public FairyFixture {
protected:
    FairyListFrame* hub() { return window<FairyListFrame>("FairyListFrame"); }
    void openHub() {
        // The window is loaded first and then opened through its own show action. The frames that
        // follow let that action finish, since the controls are pressed afterwards.
        hub()->loadWnd();
        hub()->SHOW_Action();
        frames(8, 50);
    }
    static std::string in(const std::string& name) { return "FairyListFrame/content/" + name; }
    // Builds the path of one part of an equipment slot: slot("wuQi", "icon") gives
    // FairyListFrame/content/equip_wuQi_icon.
    static std::string slot(const char* field, const char* role) { return in(std::string("equip_") + field + "_" + role); }
    // Taps and then runs six frames, so windows opened or closed by the tap have settled before
    // the next check. If the tap fails, only this helper returns and the test goes on.
    void press(const std::string& path) {
        const auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(6, 50);
    }
    // The development requests sent: the pairs of each, as "uid:count".
    std::vector<std::string> developPairs() {
        // Reads the latest request only. Its list counts from 1, and one item taken from stack 901
        // comes out as "901:1".
        std::vector<std::string> out;
        const Value list = lastSent(opCodes::C2G_FAIRY_DEVELOP).get("itemList");
        for (int64_t k = 1; k <= static_cast<int64_t>(list.len()); ++k)
            out.push_back(list.get(k).get("id").toString() + ":" + list.get(k).get("count").toString());
        return out;
    }
};

// The development item is held, so a missing item cannot be what keeps the requests back; the
// absent fairy has to be.
TEST_F(FairyHubTest, WithoutAFairyOnlyTheTitleTheReturnAndTheResonanceStayAndNothingActs) {
    fruit({5});
    openHub();
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(visible("FairyListFrame/content"));
    EXPECT_TRUE(visible("FairyListFrame/equipResonanceBtn"));
    EXPECT_EQ(text("FairyListFrame/title"), Localize_cns("FAIRY_HOME"));
    snapshotIfRequested("Fairy_FairyListFrame_noFairy");
    press("FairyListFrame/equipResonanceBtn");
    EXPECT_FALSE(window<FairyEquipResonanceFrame>("FairyEquipResonanceFrame")->isVisible());
    // The content is hidden and its buttons cannot be tapped, so the handlers are called directly.
    // Each has to cope with having no fairy on its own.
    hub()->setFollowHero();
    hub()->onLowGradeDev();
    hub()->onUseAll();
    hub()->openRemakeWnd();
    hub()->openPropertyWnd();
    // The slot handler learns which slot was clicked from the control passed under "window", so
    // the call hands it a real slot icon.
    hub()->onEquipClick(Value::record({{"window", Value(static_cast<Object*>(control(slot("wuQi", "icon"))))}}));
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_SET_STATE) + sentCount(opCodes::C2G_FAIRY_DEVELOP), 0);
    for (const char* name : {"FairyRemakeFrame", "FairyPropertyFrame", "FairyEquipFrame", "MagicEquipExchangeFrame"})
        EXPECT_FALSE(wm().isVisible(name)) << name;

    sendFairy();
    EXPECT_TRUE(visible("FairyListFrame/content")) << "the fairy list answer brings the content";
}

// The experience line shows the amount over the need of the current level, 150/300 at level 3. At
// the top level it reads MAX and the 40 points are not shown. The follow button names the action
// on offer, the opposite of the present state, and sends that as its goal.
TEST_F(FairyHubTest, TheFirstFairyShowsItsLevelsExperienceAndFollowState) {
    hero(30, 1000);
    struct Case {
        int level, xp, state;
        const char* value;
        const char* caption;
        int goal;
    } cases[] = {
        {3, 150, opFairyState::follow, "150/300", "CANCEL_FOLLOW_HERO", opFairyState::unfollow},
        {5, 0, opFairyState::unfollow, "0/500", "FOLLOW_HERO", opFairyState::follow},
        {static_cast<int>(opFairyConfig::MaxLevel), 40, opFairyState::follow, "MAX", "CANCEL_FOLLOW_HERO", opFairyState::unfollow},
    };
    openHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        FairyInfoBody first = sampleFairy(), second = sampleFairy();
        first.level = c.level, first.xp = c.xp, first.state = c.state;
        // The second fairy differs in entry, level and state, so reading the wrong record would
        // show level 7 and fail.
        second.id = 2, second.entryId = 18102, second.level = 7, second.state = opFairyState::unfollow;
        sendFairies({first, second});
        EXPECT_EQ(text(in("value_jingYan")), c.value);
        EXPECT_EQ(text(in("fairyJieJi")), format(Localize_cns("FAIRY_LEVEL"), c.level)) << "the first record only";
        EXPECT_EQ(text(in("fairyZhanLi")), "LV 30") << "the hero's level";
        EXPECT_EQ(text(in("followHero")), Localize_cns(c.caption));
        press(in("followHero"));
        EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_SET_STATE).get("goalState").toInteger(), c.goal);
        EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_SET_STATE).get("fairyEntryId").toInteger(), kFairyEntry);
        EXPECT_EQ(text(in("followHero")), Localize_cns(c.caption)) << "the caption waits for the answer";
    }
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_SET_STATE), 3);
}

// The three stacks add up to 5 + 10 + 99 = 114. The single button takes one item from the first
// stack, while the other lists each stack with its whole count.
TEST_F(FairyHubTest, DevelopingSpendsOneItemOrEveryStackAndStopsAtTheTopOrWithoutTheItem) {
    fruit({5, 10, 99});
    sendFairy();
    openHub();
    EXPECT_EQ(text(in("giftNum")), "x114");
    snapshotIfRequested("Fairy_FairyListFrame");
    press(in("lowGradeDev"));
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_DEVELOP), 1);
    EXPECT_EQ(developPairs(), (std::vector<std::string>{"901:1"}));
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_DEVELOP).get("fairyEntryId").toInteger(), kFairyEntry);
    press(in("useAll"));
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_DEVELOP), 2);
    // Stack 901 still counts 5 after the first request, because no answer has taken the item away.
    // The hub does not subtract it in advance.
    EXPECT_EQ(developPairs(), (std::vector<std::string>{"901:5", "902:10", "903:99"}));

    // At the top level both buttons only tip.
    FairyInfoBody top = sampleFairy();
    // The stacks are still full, so the two tips can only come from the level.
    top.level = static_cast<int>(opFairyConfig::MaxLevel);
    sendFairy(top);
    press(in("lowGradeDev"));
    press(in("useAll"));
    EXPECT_EQ(tips("FAIRY_LEVEL_REACH_MAX"), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_DEVELOP), 2);

    // Without the item all three places open the guide with the hub as its caller.
    sendFairy();
    // The store is emptied directly and not through an answer, so the test raises the update event
    // itself to have the hub read the count again.
    fruit({});
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(text(in("giftNum")), "x0");
    for (const char* place : {"lowGradeDev", "useAll", "giftImg"}) {
        SCOPED_TRACE(place);
        press(in(place));
        ASSERT_TRUE(guideShown());
        EXPECT_EQ(guideRequest().get(1).toString(), "item");
        EXPECT_EQ(guideRequest().get(2).toInteger(), FairyListFrame::kDevelopItem);
        EXPECT_EQ(guideCallers(), (std::vector<std::string>{"FairyListFrame"}));
        closeGuide();
    }
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_DEVELOP), 2);
}

// Covers the three states of a slot. The weapon slot is empty with a fitting piece in the bag, so
// it gets the inviting caption and the animation. The clothes slot is filled and shows only its
// level badge. The other two are empty with nothing to put in and show the plain caption.
TEST_F(FairyHubTest, SlotsShowWornPiecesAndTellWhichEmptySlotCanTakeOne) {
    fairyPiece(41, 9002, 0, 2, true);  // worn clothes without a level
    fairyPiece(60, 9001, 3);            // a weapon in the bag
    FairyInfoBody f = sampleFairy();
    f.yiFu = 41;
    sendFairy(f);
    openHub();
    struct Case {
        const char* field;
        const char* caption;
        bool anim, badge;
    } cases[] = {
        {"wuQi", "PET_EQUIPMENT_TIPS2", true, false},
        {"yiFu", nullptr, false, true},
        {"touKui", "PET_EQUIPMENT_TIPS1", false, false},
        {"xieZi", "PET_EQUIPMENT_TIPS1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(text(slot(c.field, "tips_test")), c.caption ? Localize_cns(c.caption) : "");
        EXPECT_EQ(visible(slot(c.field, "tips")), c.anim);
        EXPECT_EQ(visible(slot(c.field, "strengthenLevel")), c.badge);
    }
    // Piece 41 has no enhance level, and the badge reads 1 for it, as in the strengthening list.
    EXPECT_EQ(text(slot("yiFu", "strengthenLevel")), "1");
    EXPECT_EQ(control(slot("touKui", "quality"))->image(), "_kuang_3");
}

// A worn piece counts as held: the only clothes are on the fairy, and that slot still opens the
// picker. Just the shoe slot, with no piece of its kind anywhere, leads to the exchange. Type 0
// marks the case without a picker to check.
TEST_F(FairyHubTest, ASlotOpensThePickerOrTheExchangeWhenNoPieceOfItsKindIsHeld) {
    fairyPiece(41, 9002, 2, 2, true);
    fairyPiece(60, 9001, 3);
    FairyInfoBody f = sampleFairy();
    f.yiFu = 41;
    sendFairy(f);
    openHub();
    struct Case {
        const char* field;
        const char* opens;
        int type;
    } cases[] = {
        {"wuQi", "FairyEquipFrame", opItemType::ITEM_TYPE_FAIRY_WEAPON},
        {"yiFu", "FairyEquipFrame", opItemType::ITEM_TYPE_FAIRY_CLOTH},
        {"xieZi", "MagicEquipExchangeFrame", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        press(slot(c.field, "icon"));
        ASSERT_TRUE(wm().isVisible(c.opens));
        EXPECT_TRUE(hub()->isVisible()) << "the hub stays beneath";
        if (c.type) {
            auto* picker = window<FairyEquipFrame>("FairyEquipFrame");
            // The hub must hand over the slot's item type together with both the entry and the id
            // of the fairy, as the picker keeps all three.
            EXPECT_EQ(picker->equipType, c.type);
            EXPECT_EQ(picker->fairyEntryId.toInteger(), kFairyEntry);
            EXPECT_EQ(picker->fairyId.toInteger(), kFairyId);
        }
        wm().getWindow(c.opens)->popShowWnd();
        frames(2, 50);
        EXPECT_TRUE(hub()->isVisible());
    }
}

// This test goes through the menu buttons instead of openHub(), because it checks the animation
// that starts at the menu entry.
TEST_F(FairyHubTest, TheHubGrowsOutOfTheMenuButtonAndShrinksBackIntoIt) {
    sendFairy();
    press("SecondMenuButton/second_btn");
    press("SecondMenuFrame/fairy");
    ASSERT_TRUE(hub()->isVisible());
    ASSERT_TRUE(hub()->frameAction);
    EXPECT_FALSE(wm().isVisible("SecondMenuFrame")) << "the menu shrinks as after any choice";
    // Opens a further window from the hub, so that the return below has something to close along
    // with it.
    press(in("decompose"));
    ASSERT_TRUE(wm().isVisible("FairyEquipDecomposeFrame"));
    hub()->onReturnBtnClick();
    // The return runs as an animation, so these frames have to pass before the hub, its root frame
    // and its registrations can be checked as gone.
    frames(10, 50);
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_FALSE(hub()->mRootFrame->isVisible());
    EXPECT_FALSE(wm().isVisible("FairyEquipDecomposeFrame")) << "the hide closes the chain it opened";
    EXPECT_TRUE(registrationsOf(hub()).empty());
}

}  // namespace
}  // namespace rpg::test
