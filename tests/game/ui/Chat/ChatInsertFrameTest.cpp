/*
 * Drives the chat insert panel by taps and checks the text that lands in an edit box. Each test
 * seeds the item store, the pet list or the channel history, opens the panel over the fixture's
 * own edit box, picks a tab and taps. The expected text is put together by the link builder, so
 * the panel's output and the builder must agree on the link format. Frames are run by hand because
 * the item tips appear only after the double-tap time has passed. The highlighted face, the
 * pending item and the item limit live in the panel between taps, so the order of steps within a
 * test counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInsertFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

namespace t = ui::testing;
// One link sign as a string. It opens and closes every expected link, and it is also planted
// inside a pet's name to show that the panel takes it out.
const std::string M(1, LinkSign);
// The second field of every expected link, so it has to equal the id of the hero that the tests
// run with.
constexpr int64_t kHero = 10001;

// The inserter opened over the game state for an edit box of the test's own.
class ChatInsertFrameTest : public WindowTest {
protected:
    // A bag of 60 is the starting point for each test: places 1 to 60 are open and the rest of the
    // 120 boxes are locked. Tests that need another size update the hero themselves.
    void SetUp() override {
        WindowTest::SetUp();
        edit = ui::UiSystem::get().create<ui::Edit>(ui::ControlType::Edit, "testInput");
        ui::UiSystem::get().rootWindow()->addChild(edit);
        edit->setSize(300, 40);
        updateHero(Value::record({{"packet_max", 60}}));
        // The opener's channel, as the chat window sets it.
        ChannelMrg::getInstance()->setCurChannel(channelType::WORLD);
    }
    void TearDown() override {
        // The box was created by this fixture, so it is released here, before the base takes its
        // own state down.
        edit->release();
        WindowTest::TearDown();
    }
    ChatInsertFrame* ins() { return window<ChatInsertFrame>("ChatInsertFrame"); }
    // The edit box is handed over after loading and before showing, so the panel has its target
    // from the first tap. It may be called again after a hide, as the bag test does to see a
    // changed bag size.
    void open() {
        ins()->loadWnd();
        ins()->setEditListener(edit);
        ins()->showWnd();
    }
    ui::Control* c(const std::string& name) { return ins()->elem(name); }
    ui::ImageTable* table() { return ins()->elem<ui::ImageTable>("minibeibao_image_table"); }
    // The position counts from 1, while the table's boxes count from 0: an item at position 1
    // shows in box(0). Nothing here checks the position against the bag size, so a test can place
    // an item behind the lock.
    void putItem(int64_t pos, int64_t id, int64_t entry, int64_t count) {
        Value fields = Value::record({{"id", id}, {"entry", entry}, {"count", count}, {"pos", pos},
                                      {"store", itemRefStore::MiniPacket}});
        ItemSystem::getInstance()->getStore(itemRefStore::MiniPacket)->put(std::make_shared<Item>(fields, true));
    }
    // The list is emptied first, so exactly n pets remain, with ids from 501 and levels from 11.
    // Pet 1 has an entry whose table name is used; the others share an entry for which the
    // record's own name is expected. Pet 2's name carries a link sign in its middle.
    void addPets(int n) {
        PetSystem::getInstance()->setPetList(Value::table());
        for (int i = 1; i <= n; ++i)
            PetSystem::getInstance()->setPetInfo(
                500 + i, Value::record({{"id", 500 + i}, {"entry", i == 1 ? 301 : 99999}, {"name", i == 2 ? "pe" + M + "t2" : "pet" + std::to_string(i)},
                                        {"level", 10 + i}}));
    }
    // Fields are joined by semicolons between two link signs. For item 71 that is the sign, the
    // type number, ";10001;71;Iron Sword" and the sign again.
    static std::string link(int type, int64_t id, const std::string& label) {
        return M + std::to_string(type) + ";" + std::to_string(kHero) + ";" + std::to_string(id) + ";" + label + M;
    }
    ui::Edit* edit = nullptr;
};

TEST_F(ChatInsertFrameTest, EveryOpeningStartsOnTheFacesAndFacesGoInAsTokens) {
    open();
    EXPECT_TRUE(c("miniFrame_biaoqing")->isVisible());
    EXPECT_TRUE(ins()->getRootFrame()->isModal());
    EXPECT_EQ(ins()->getRootFrame()->modalGroup(), MODAL_GROUP_ID::CHAT_INSERT);
    snapshotIfRequested("ChatInsertFrame_faces");
    ui::Control* face1 = c(ChatInsertFrame::faceBoxName("1"));
    ui::Control* face2 = c(ChatInsertFrame::faceBoxName("2"));
    // One face is highlighted at a time: tapping the second must clear the image of the first,
    // while the text keeps both tokens.
    ASSERT_TRUE(t::tap(face1));
    EXPECT_EQ(face1->image(), "item_slot_seled");
    ASSERT_TRUE(t::tap(face2));
    EXPECT_EQ(face1->image(), "");
    EXPECT_EQ(face2->image(), "item_slot_seled");
    EXPECT_EQ(edit->text(), "#1#2") << "a second face adds a second token";
    EXPECT_TRUE(ins()->isVisible()) << "an insertion leaves the panel open";

    ASSERT_TRUE(t::tap(c("opt_chongwu")));
    EXPECT_FALSE(c("miniFrame_biaoqing")->isVisible());
    EXPECT_TRUE(c("miniFrame_chongwu")->isVisible());
    ASSERT_TRUE(t::tap(c("close_btn_image")));
    EXPECT_FALSE(ins()->isVisible());
    EXPECT_EQ(face2->image(), "") << "the highlight goes with the hide";
    // Shown again without loading, so the return to the faces must come from the showing itself
    // and not from a fresh load.
    ins()->showWnd();
    EXPECT_EQ(ins()->curTab, "biaoqing");
    EXPECT_TRUE(c("miniFrame_biaoqing")->isVisible());
    EXPECT_FALSE(c("miniFrame_chongwu")->isVisible());
    EXPECT_EQ(dynamic_cast<ui::Tab*>(c("tab"))->selected(), 0);
}

TEST_F(ChatInsertFrameTest, TheFacesPageLaysOutNineARowWithASeparatorBelowEachRowAndOneMore) {
    open();
    auto* page = dynamic_cast<ui::ScrollArea*>(c("miniFrame_biaoqing"));
    // The sample keyword table holds eight faces: one row, two lines, the page's own height.
    EXPECT_FLOAT_EQ(page->contentSize().h, 401);
    EXPECT_NE(c("miniFrame_biaoqing_line1"), nullptr);
    EXPECT_EQ(page->findChild("miniFrame_biaoqing_line2"), nullptr);
    EXPECT_FLOAT_EQ(c("miniFrame_biaoqing_line1")->y(), 78 * 2 + 5);
    ui::Control* face8 = c(ChatInsertFrame::faceBoxName("8"));
    // Face 8 sits in the first row at column index 7: 9 for the margin plus 7 steps of 78 makes
    // 555.
    EXPECT_FLOAT_EQ(face8->x(), 9 + 78 * 7);
    EXPECT_EQ(dynamic_cast<ui::AnimBox*>(face8)->frameInterval(), 200);
}

TEST_F(ChatInsertFrameTest, ABagOfSixtyLocksTheRestAndItemsGoInAsLinksWithTheirCount) {
    putItem(1, 71, 5001, 1);
    putItem(2, 72, 6001, 5);
    putItem(61, 73, 6001, 2);  // beyond the bag size: behind the lock
    open();
    ASSERT_TRUE(t::tap(c("opt_wupin")));
    // The table has 120 boxes whatever the bag size; the size only decides how many are locked.
    // The height of 15 rows means 8 boxes in a row.
    ASSERT_EQ(table()->boxCount(), 120u);
    EXPECT_FLOAT_EQ(table()->height(), 79 * 15 + 4);
    // A single item shows no number; only a stack, such as the five in box(1), has its count as
    // the title.
    EXPECT_EQ(table()->box(0)->title(), "");
    EXPECT_EQ(table()->box(1)->title(), "5");
    // Box index 60 is place 61, where item 73 was put. Its id must read 0 as well as its image
    // being the lock, or a tap could still reach the hidden item.
    for (size_t i = 60; i < 120; ++i) {
        EXPECT_EQ(table()->box(i)->image(), "item_lock") << i;
        EXPECT_EQ(ins()->boxItemIds[i], 0) << i;
    }
    snapshotIfRequested("ChatInsertFrame_items");

    // A double tap on a box of one item inserts the name alone.
    ASSERT_TRUE(t::doubleTap(table()->box(0)));
    EXPECT_EQ(edit->text(), link(channelOption::ITEM, 71, "Iron Sword"));
    // Half a second is more than the tips need to appear after a single tap, so their absence here
    // shows that the double tap cancelled them.
    frames(1, 500);
    EXPECT_FALSE(wm().isVisible("ItemHintFrame")) << "a double tap opens no tips";
    // A tap opens the tips; their button inserts the stack with its count.
    ASSERT_TRUE(t::tap(table()->box(1)));
    EXPECT_EQ(table()->selected(), 1);
    EXPECT_FALSE(wm().isVisible("ItemHintFrame")) << "the tips wait out the double-tap time";
    // 7 frames of 50 ms make 350 ms, enough for the single tap to stop waiting for a second one.
    frames(7, 50);
    ASSERT_TRUE(wm().isVisible("ItemHintFrame"));
    ASSERT_TRUE(ins()->pendingItem);
    // The panel's handler is called directly with the label of the insert button, which is how it
    // knows the choice. It answers true and forgets the pending item, so the same stack is not
    // inserted twice.
    EXPECT_TRUE(ins()->didCliclButton(nullptr, Localize_cns("CHAT_CHARU"), nullptr, Value(), Value()));
    EXPECT_FALSE(ins()->pendingItem);
    EXPECT_EQ(edit->text(), link(channelOption::ITEM, 71, "Iron Sword") + link(channelOption::ITEM, 72, "Red Potion*5"));
    // A tap on a locked box, an empty box or beside the boxes opens nothing.
    wm().hideWindow("ItemHintFrame");
    frames(1, 500);
    // Index 2 is an open place without an item; index 61 is place 62, behind the lock.
    for (size_t i : {size_t(2), size_t(61)}) {
        // The box is scrolled into view first, since the tap has to land on it.
        dynamic_cast<ui::ScrollArea*>(c("miniFrame_wupin"))->scrollTo(0, table()->box(i)->y());
        ASSERT_TRUE(t::tap(table()->box(i)));
        frames(1, 500);
        EXPECT_FALSE(ins()->pendingItem) << i;
        EXPECT_FALSE(wm().isVisible("ItemHintFrame")) << i;
    }
    // The bag shrunk to one place: opened again, the stack of five's box is locked and shows no count.
    ins()->hideWnd();
    updateHero(Value::record({{"packet_max", 1}}));
    open();
    ASSERT_TRUE(t::tap(c("opt_wupin")));
    EXPECT_EQ(table()->box(1)->image(), "item_lock");
    EXPECT_EQ(table()->box(1)->title(), "");
}

// The bag size is a Value rather than a number so that a case can hold text.
struct BagSizeCase {
    Value packetMax;
    int limit;
};

TEST_F(ChatInsertFrameTest, TheBagSizeSetsTheItemLimitUnlessItIsNoSizeOfOurs) {
    // Zero, a negative number, text and 401 all fall back to 60, while 60 and 2 are taken as they
    // are. The case of 2 must stay last: it leaves ITEM_MAX at 2, and the link limit tested after
    // the loop relies on that.
    const BagSizeCase cases[] = {{60, 60}, {0, 60}, {-5, 60}, {"abc", 60}, {401, 60}, {2, 2}};
    open();
    for (const BagSizeCase& k : cases) {
        // An error line is announced only where the limit differs from the given size, so 60 and 2
        // must pass silently. It is announced before the call that logs it.
        if (k.limit != k.packetMax.toInteger()) expectErrorLine("onPacketMaxChange");
        updateHero(Value::record({{"packet_max", k.packetMax}}));
        ins()->onPacketMaxChange();
        EXPECT_EQ(ins()->ITEM_MAX, k.limit) << k.packetMax.toString();
    }
    // With a limit of two, a third item link is refused with the tip; blank text skips the test.
    updateHero(Value::record({{"packet_max", 60}}));
    putItem(1, 71, 5001, 1);
    // The limit counts the links in the text, not items owned, so ids 1 and 2 need not exist in
    // the bag.
    edit->setText("a" + link(channelOption::ITEM, 1, "x") + link(channelOption::ITEM, 2, "y"));
    const std::string before = edit->text();
    ins()->insertItem(71, 1);
    EXPECT_EQ(edit->text(), before);
    ASSERT_FALSE(tagTips().empty());
    EXPECT_EQ(tagTips().back(), format(Localize_cns("CHAT_ERROR_WUPINSHANGXIAN"), 2));
    edit->setText("  ");
    ins()->insertItem(71, 1);
    EXPECT_EQ(edit->text(), "  " + link(channelOption::ITEM, 71, "Iron Sword"));
}

TEST_F(ChatInsertFrameTest, TheFirstTenPetsAreListedAndGoInByTheirTableName) {
    addPets(12);
    open();
    ASSERT_TRUE(t::tap(c("opt_chongwu")));
    for (int i = 1; i <= ChatInsertFrame::PET_MAX; ++i) {
        EXPECT_TRUE(c(ChatInsertFrame::petRowName(i) + "_btn")->isVisible()) << i;
        // Rows count from 1 and rowPetIds from 0, so row 1 is element 0 and holds pet 501. Pets
        // 511 and 512 get no row.
        EXPECT_EQ(ins()->rowPetIds[static_cast<size_t>(i - 1)], 500 + i) << i;
    }
    EXPECT_EQ(c("pet_row1_name")->title(), "pet1");
    EXPECT_EQ(c("pet_row1_level")->title(), format(Localize_cns("CHAT_PET_LEVEL"), 11));
    EXPECT_TRUE(c("pet_row1_icon")->isEnabled());
    EXPECT_EQ(c("pet_row1_icon")->image(), PetSystem::getInstance()->getPetIconImage(301).first);
    snapshotIfRequested("ChatInsertFrame_pets");

    // The table's name for a known entry, the record's name without a row (its link marker gone);
    // the icon's double tap inserts too.
    ASSERT_TRUE(t::tap(c("pet_row1_btn")));
    ASSERT_TRUE(t::doubleTap(c("pet_row2_icon")));
    EXPECT_EQ(edit->text(), link(channelOption::PET, 501, "Fox") + link(channelOption::PET, 502, "pet2"));
    // Ten pet links already there: the eleventh is refused with the tip.
    std::string ten;
    // Only the number of pet links matters here; their ids belong to no pet in the list.
    for (int i = 0; i < 10; ++i) ten += link(channelOption::PET, i, "p");
    edit->setText(ten);
    // Lets the double-tap time of the earlier taps run out, so the next tap counts as a new single
    // one.
    frames(1, 500);
    ASSERT_TRUE(t::tap(c("pet_row3_btn")));
    EXPECT_EQ(edit->text(), ten);
    EXPECT_EQ(tagTips().back(), format(Localize_cns("CHAT_ERROR_CHONGWUSHANGXIAN"), 10));
}

TEST_F(ChatInsertFrameTest, SentTextsComeBackAsTheyWereSentLinksIncluded) {
    open();
    ASSERT_TRUE(t::tap(c("opt_lishi")));
    for (int i = 1; i <= ChatInsertFrame::RECORD_MAX; ++i)
        EXPECT_FALSE(c(ChatInsertFrame::recordButtonName(i))->isVisible()) << "an empty history: no insert buttons";
    ChannelMrg::getInstance()->setCurChannel(channelType::WORLD);
    // The angle brackets check that typed text is not taken for markup when the history row draws
    // it.
    const std::string sent = "look <here> " + link(channelOption::ITEM, 71, "Iron Sword");
    // The newest text takes the first row, so the one recorded last is expected in row 1.
    ChannelMrg::getInstance()->setCurChannelRecord("older");
    ChannelMrg::getInstance()->setCurChannelRecord(sent);
    // The history page was filled while the history was empty; leaving the tab and coming back
    // fills it again.
    ASSERT_TRUE(t::tap(c("opt_biaoqing")));
    ASSERT_TRUE(t::tap(c("opt_lishi")));
    EXPECT_TRUE(c("record_btn1")->isVisible());
    EXPECT_TRUE(c("record_btn2")->isVisible());
    EXPECT_FALSE(c("record_btn3")->isVisible());
    auto* first = ins()->elem<ui::RichDisplayer>("record_row1_text");
    EXPECT_EQ(first->plainText(), "look <here> Iron Sword");
    ASSERT_EQ(first->links().size(), 1u);
    ASSERT_TRUE(t::tap(c("record_btn1")));
    // The edit box gets the full link back, so it can be sent again as a link, while its display
    // shows just the label.
    EXPECT_EQ(edit->text(), sent);
    EXPECT_EQ(edit->displayText(), "look <here> Iron Sword");
}

}  // namespace
}  // namespace rpg::test
