/*
 * Checks the god-stone furnace: the state of its rows, what stops the fire button, and what a burn
 * sends. A fire first checks the listed stones' unlocks, then every material, then plays a burn
 * whose end sends one smelt request. That smelt leaves a mark, and the stone's book gained while
 * the window is shown is then used at once if the stone is still locked. The tests set the stores
 * and the unlock record through storeOf, formula and unlocked, which replace what was there, while
 * gain delivers a single item.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Gem/GemFixture.h"
#include "support/Snapshot.h"
#include "game/ui/Gem/GemStoveFrame.h"
#include "game/ui/Item/FunTipsFrame.h"

namespace rpg::test {
namespace {

// The god-stone furnace over the sample smelt table: the Dawn God Stone (7120, order 1: 5 dust,
// 3 shards, 1 fire essence; Jade 7112 first; book 7152) and the Dusk God Stone (7121, order 2: 10
// dust, 5 shards, 2 essences, 1 moon sand; Jade and Sky 7113 first; book 7153).
class GemStoveFrameTest : public GemFixture {
protected:
    void SetUp() override {
        GemFixture::SetUp();
        // Each entry is item id, entry id and level. Both god stones are held here, so a test of a
        // missing one has to replace the list.
        stones({{1, 7110, 1}, {2, 7112, 1}, {3, 7111, 1}, {4, 7113, 1}, {11, 7120, 1}, {12, 7121, 1}});
    }
    void TearDown() override {
        GemFixture::TearDown();
        // A test may change a row of the smelt table in place.
        resetDataTables();
    }
    GemStoveFrame* stove() { return window<GemStoveFrame>("GemStoveFrame"); }
    void openStove() {
        stove()->showWnd();
        frames(6, 50);
    }
    // All four materials are written on each call, a zero included, so nothing is left over from
    // an earlier call.
    void formula(int32_t dust, int32_t shards, int32_t essence, int32_t sand) {
        storeOf(itemRefStore::Material, {{301, 7130, dust}, {302, 7131, shards}, {303, 7132, essence}, {304, 7133, sand}});
    }
    // Joins the text and the image, so one comparison catches a row whose label changed without
    // its picture.
    std::string state(int row) {
        ui::Control* c = control("GemStoveFrame/" + GemStoveFrame::row(row, "state"));
        return c ? c->title() + "@" + c->image() : "<none>";
    }
    std::string look(const char* key, const char* image) { return Localize_cns(key) + "@" + image; }
    // Long enough to outlast a burn; two such frames are not, as the mid-burn test relies on.
    void burnOut() { frames(12, 50); }
    bool dialogShown() {
        ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
        // The pointer is tested first because there may be no dialog before a question has been
        // asked.
        return dialog && dialog->isVisible();
    }
};

TEST_F(GemStoveFrameTest, RowStatesFromTheStoreTheBookAndTheUnlockRecord) {
    struct Case {
        const char* saved;  // the unlock record
        bool book;          // the Dawn book held in the props store
        const char* key;
        const char* image;
    };
    // Only a saved 1 means owned: 0 and 2 both leave the row unlockable when its book is held. The
    // first case, with neither record nor book, still leaves the fire button enabled, so the
    // button depends on ownership alone.
    const Case cases[] = {{"{}", false, "DO_NOT_HAVE_GOD_GEM", "MDS_bg5"},
                          {"{[7120]=0}", true, "GOD_GEM_CAN_UNLOCK", "MDS_bg5"},
                          {"{[7120]=2}", true, "GOD_GEM_CAN_UNLOCK", "MDS_bg5"},
                          {"{[7120]=1}", true, "OWN_GOD_GEM", "MDS_bg4"}};
    openStove();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Both branches name the vector type, since a bare braced list cannot be an operand of the
        // conditional operator.
        storeOf(itemRefStore::DaoJu, c.book ? std::vector<Held>{{80, 7152, 1}} : std::vector<Held>{});
        unlocked(c.saved);
        EXPECT_EQ(state(1), look(c.key, c.image));
        EXPECT_EQ(control("GemStoveFrame/fire_btn")->isEnabled(), std::string(c.saved) != "{[7120]=1}")
            << "an owned god stone cannot be smelted";
    }
    EXPECT_EQ(title(stove(), GemStoveFrame::row(1, "name")), "Dawn God Stone");
}

TEST_F(GemStoveFrameTest, AGodStoneTheStoreLacksKeepsItsRowNamedFromItsEntry) {
    // Leaves out item 11, the Dawn stone. Its row still comes from the smelt table, and the name
    // comes from the entry because there is no item to ask.
    stones({{2, 7112, 1}, {12, 7121, 1}});
    openStove();
    EXPECT_EQ(stove()->rowState(1), 0);
    EXPECT_EQ(state(1), look("PET_EQUIPMENT_TIPS2", "MDS_bg5"));
    EXPECT_EQ(title(stove(), GemStoveFrame::row(1, "name")), "Dawn God Stone");
    // State 3 is a stone that is in the store, locked and without its book; 0 is one the store
    // lacks and 2 one whose book is held.
    EXPECT_EQ(stove()->rowState(2), 3) << "the other rows are drawn";
}

TEST_F(GemStoveFrameTest, TheFirstOrderIsSelectedAndATappedRowStaysSelectedAcrossShows) {
    openStove();
    EXPECT_EQ(stove()->selectEntry(), 7120);
    EXPECT_EQ(stove()->visibleAnimBox(), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::row(2)));
    EXPECT_EQ(stove()->selectEntry(), 7121);
    EXPECT_EQ(control("GemStoveFrame/selectMark")->y(), 125 - 5);
    // The selection has to outlive the hide: the second show must not fall back to the first
    // order, 7120.
    stove()->hideWnd();
    openStove();
    EXPECT_EQ(stove()->selectEntry(), 7121);
    EXPECT_EQ(stove()->visibleAnimBox(), (std::vector<int>{1, 2, 3})) << "four pairs show three slots";
    const float xs[] = {30, 140, 250};
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(control("GemStoveFrame/" + GemStoveFrame::slot(k))->x(), xs[k - 1]);
}

TEST_F(GemStoveFrameTest, TheBookQuestionComesOnlyWithABookOfThePropsStoreAndReadsTheCountAgain) {
    // The book lies in the wrong store on purpose. The row's state counts books in any store, but
    // the question is asked only for one in the props store.
    storeOf(itemRefStore::Material, {{90, 7152, 1}});
    openStove();
    EXPECT_EQ(stove()->rowState(1), 2) << "a book held anywhere";
    ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::row(1)));
    EXPECT_FALSE(dialogShown()) << "not in the props store: only selected";
    storeOf(itemRefStore::Material, {});
    storeOf(itemRefStore::DaoJu, {{80, 7152, 1}});
    clearSent();
    struct Case {
        bool yes;
        bool keepBook;
        int sent;
    };
    // The sent list is cleared once, before the loop, so the counts are running totals. They work
    // because the two cases that send nothing come first.
    for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.yes) + std::to_string(c.keepBook));
        storeOf(itemRefStore::DaoJu, {{80, 7152, 1}});
        ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::row(1)));
        ASSERT_TRUE(dialogShown());
        // The book goes while the question is already on screen, so a yes must count again and not
        // trust what was held at the tap.
        if (!c.keepBook) storeOf(itemRefStore::DaoJu, {});
        ASSERT_TRUE(tap(c.yes ? "ConfirmFrame/ok" : "ConfirmFrame/cancel"));
        frames(4, 50);
        EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), c.sent);
    }
    // The request names the item's own id, 80, and not its entry 7152.
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 80);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 1);
}

TEST_F(GemStoveFrameTest, FiringChecksThePrerequisitesThenEveryMaterial) {
    struct Case {
        const char* saved;
        int32_t sand;
        const char* tip;  // nullptr: the burn starts
        int32_t dust = 10;
    };
    // The Dusk stone needs 10 dust, 5 shards, 2 essences and 1 sand. The third case lacks only the
    // sand, which has no slot of its own, and the fourth is one dust short. In the last, a saved 2
    // passes as a prerequisite, though it does not count as owned in the row states. That case has
    // to stay last because its burn disables the fire button.
    const Case cases[] = {{"{}", 1, "YOU_SHOULD_UNLOCK_THIS_FIRST"},
                          {"{[7112]=1, [7113]=0}", 1, "YOU_SHOULD_UNLOCK_THIS_FIRST"},
                          {"{[7112]=1, [7113]=1}", 0, "SKILL_HINT_NOT_ENOUGH_CAILIAO"},
                          {"{[7112]=1, [7113]=1}", 1, "SKILL_HINT_NOT_ENOUGH_CAILIAO", 9},
                          {"{[7112]=1, [7113]=2}", 1, nullptr}};
    openStove();
    ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::row(2)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        unlocked(c.saved);
        formula(c.dust, 5, 2, c.sand);
        clearSent();
        const size_t tips = tagTexts().size();
        ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
        EXPECT_EQ(tagTexts().size(), tips + (c.tip ? 1 : 0));
        if (c.tip && std::string(c.tip) == "YOU_SHOULD_UNLOCK_THIS_FIRST") {
            EXPECT_EQ(tagTexts().front(), format(Localize_cns(c.tip), "Jade Magic Stone" + Localize_cns("DUNHAO") +
                                                                          "Sky Magic Stone"))
                << "every stone of the list, the unlocked one too";
        } else if (c.tip) {
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip)) << "the first or the fourth (not shown) material is short";
        }
        // A refused fire leaves the button enabled for another try; only a started burn disables
        // it.
        EXPECT_EQ(control("GemStoveFrame/fire_btn")->isEnabled(), c.tip != nullptr);
        EXPECT_EQ(control("GemStoveFrame/" + GemStoveFrame::slot(1, "burn"))->isVisible(), c.tip == nullptr);
    }
    burnOut();
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_SMELT), 1);
}

// A listed stone whose first level needs no unlock (7110's `unlockItem` is 0) never stops the fire,
// unlocked or not.
TEST_F(GemStoveFrameTest, AStoneWithoutAnUnlockAtItsFirstLevelNeverStopsTheFire) {
    // Edited before the window opens. The unlock record below leaves 7110 out altogether, so only
    // its missing unlock requirement can let the fire through.
    GetDataTable("MagicStoneSmeltConfig").get(7121).set("stoneList", Value::list({7110, 7113}));
    openStove();
    ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::row(2)));
    unlocked("{[7113]=1}");
    formula(10, 5, 2, 1);
    const size_t tips = tagTexts().size();
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    EXPECT_EQ(tagTexts().size(), tips);
    EXPECT_TRUE(control("GemStoveFrame/" + GemStoveFrame::slot(1, "burn"))->isVisible());
    burnOut();
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_SMELT), 1);
}

TEST_F(GemStoveFrameTest, OneBurnSendsOneSmeltAndAnUpdateMidBurnFreesTheFireButton) {
    unlocked("{[7112]=1}");
    // Exactly one Dawn formula. It is enough for all the fires of this test, since a smelt takes
    // nothing from the store until a server update does.
    formula(5, 3, 1, 0);
    openStove();
    clearSent();
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    EXPECT_FALSE(control("GemStoveFrame/fire_btn")->isEnabled());
    frames(2, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_SMELT), 0) << "the smelt waits for the burn's end";
    snapshotIfRequested("GemStoveFrame_burning");
    // An unrelated item: any item update repaints the window and enables the button again, even
    // though the burn is still running.
    gain(70, 6001, 1, false);
    EXPECT_TRUE(control("GemStoveFrame/fire_btn")->isEnabled()) << "an item update mid-burn";
    // Fires again in the middle of the burn. The two taps together must still end in one request.
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    burnOut();
    ASSERT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_SMELT), 1) << "three slots end, one request";
    EXPECT_EQ(lastSent(opCodes::C2G_MAGIC_STONE_SMELT).get("godGemEntry").toInteger(), 7120);
    EXPECT_TRUE(control("GemStoveFrame/fire_btn")->isEnabled());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(control("GemStoveFrame/" + GemStoveFrame::slot(k, "burn"))->isVisible());
    // A hide cuts a burn short: nothing is sent.
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    stove()->hideWnd();
    // Runs past the time at which the burn would have ended, so a late request would be seen. The
    // count stays at the 1 sent earlier.
    burnOut();
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_SMELT), 1);
}

TEST_F(GemStoveFrameTest, TheSmeltedStonesBookIsUsedWhenGainedWhileShown) {
    unlocked("{[7112]=1}");
    formula(20, 20, 5, 5);
    openStove();
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    burnOut();
    // The end of the burn sets the mark that ties the next gained book to this smelt; the gains
    // below depend on it.
    ASSERT_TRUE(stove()->needToUse());
    clearSent();
    // The Dusk stone's book does not match the awaited one, so it must neither be used nor use up
    // the mark.
    gain(81, 7153, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0) << "another god stone's book";
    EXPECT_TRUE(stove()->needToUse());
    gain(82, 7152, 1);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 82);
    EXPECT_FALSE(stove()->needToUse());
    EXPECT_EQ(stove()->targetItemEntry(), 0);
    // Already unlocked: the gained book is not used, and the mark goes.
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    burnOut();
    // The stone is unlocked between the smelt and the arrival of its book. The gain has to read
    // the record again and only drop the mark, or a book would be spent on an owned stone.
    unlocked("{[7112]=1, [7120]=1}");
    clearSent();
    ASSERT_TRUE(stove()->needToUse()) << "the record's update keeps the mark";
    gain(83, 7152, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    EXPECT_FALSE(stove()->needToUse());
}

TEST_F(GemStoveFrameTest, ABookGainedWhileHiddenIsNotUsed) {
    unlocked("{[7112]=1}");
    formula(20, 20, 5, 5);
    openStove();
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    burnOut();
    stove()->hideWnd();
    EXPECT_FALSE(stove()->getRootFrame()->isVisible());
    clearSent();
    gain(82, 7152, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    // Read only after the gain, so the test does not tell whether the hide or the gain dropped the
    // mark.
    EXPECT_FALSE(stove()->needToUse());
}

// With no materials there are no slots to burn, and so no burn end to send the request. It has to
// leave at the tap itself, which is why no frames run before the count.
TEST_F(GemStoveFrameTest, AFormulaWithoutMaterialsSmeltsAtOnce) {
    GetDataTable("MagicStoneSmeltConfig").get(7120).set("material", Value::table());
    unlocked("{[7112]=1}");
    openStove();
    EXPECT_TRUE(stove()->visibleAnimBox().empty());
    ASSERT_TRUE(tap("GemStoveFrame/fire_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_SMELT), 1);
    EXPECT_TRUE(control("GemStoveFrame/fire_btn")->isEnabled()) << "never left waiting for a burn";
}

TEST_F(GemStoveFrameTest, AShortMaterialsIconOpensTheGuideElseItsTips) {
    // Dust is held in full and the shards are missing, so slot 1 takes the tips path and slot 2
    // the guide, whose event is the short material's entry, 7131.
    formula(5, 0, 1, 0);
    openStove();
    ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::slot(1, "icon")));
    EXPECT_TRUE(window("ItemHintFrame")->isVisible());
    window("ItemHintFrame")->hideWnd();
    ASSERT_TRUE(tap("GemStoveFrame/" + GemStoveFrame::slot(2, "icon")));
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getEventId().toInteger(), 7131);
}

}  // namespace
}  // namespace rpg::test
