/*
 * Drives the gifts popup and the milestone bubble through a window test bench, with a delivered
 * pet list and gift stacks in the props store as their only data. The gift tests open the popup
 * for a pet uid, step the frames until it has slid in, then tap a row's button. They judge the
 * result by the row texts, the requests sent and the tips raised. The bubble tests need no pets:
 * they pass a text, place the bubble and look at its position, scrolling and closing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/GiveGiftFrame.h"
#include "game/ui/Pet/IntimateTaskTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The first pair are gift entries, shown in rows 1 and 2 of the popup in that order. The second
// pair are the uids of single pets, which differ from their entries 301 and 18000; the popup and
// its requests work with uids.
constexpr int64_t kCommon = 40000, kSpecial = 40001;
constexpr int32_t kFoxUid = 501, kWandererUid = 502;

// The gifts popup over a roster of the fox (entry 301, intimacy 400 of 1000) and the wanderer
// (18000); gifts are put straight in the props store.
class PetGiftTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        roster(400);
    }
    // Delivers a whole pet list through the normal answer path, so a test can call it again while
    // the popup is shown to change the fox's intimacy.
    void roster(double foxIntimacy) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) {
            m.pets = {rosterPet(kFoxUid, 301, kFoxSkills, {{"intimate", foxIntimacy}}),
                      rosterPet(kWandererUid, 18000, kWandererSkills)};
        });
    }
    GiveGiftFrame* gifts() { return window<GiveGiftFrame>("GiveGiftFrame"); }
    // A stack of a gift in the props store; fires ITEM_UPDATE as a store answer does.
    static void putGift(int64_t id, int64_t entry, int64_t count) {
        // The store tells stacks apart by id, so two calls with one entry and different ids give
        // two stacks of the same gift.
        ItemSystem* items = ItemSystem::getInstance();
        items->updateItem(itemRefStore::DaoJu, Value::record({{"id", id}, {"entry", entry}, {"count", count}}), false);
    }
    std::string row(size_t r, const char* part) { return gifts()->mElemList[GiveGiftFrame::rowName(r, part)]->title(); }
    ui::Control* button(int r) { return gifts()->mElemList["btn" + std::to_string(r)]; }
    ui::testing::TapResult tapGift(int r) { return tap("GiveGiftFrame/btn" + std::to_string(r)); }
    // Takes the front text as the newest one, and gives an empty string when no tip is up so that
    // the caller can compare without a check.
    std::string lastTip() {
        auto texts = tagTexts();
        return texts.empty() ? "" : texts.front();
    }
};

TEST_F(PetGiftTest, RowsShowTheHeldCountsAndTheButtonsFollowTheBag) {
    putGift(91, kCommon, 3);
    gifts()->showWidthPetUId(kFoxUid);
    frames(5, 50);
    EXPECT_EQ(row(1, "count"), "x3");
    EXPECT_EQ(button(1)->title(), Localize_cns("GIVEGIFT"));
    EXPECT_EQ(row(2, "count"), "x0");
    EXPECT_EQ(button(2)->title(), Localize_cns("HUO_QU"));
    EXPECT_EQ(row(2, "title"), Localize_cns("SPECIAL_GIFT"));
    snapshotIfRequested("GiveGiftFrame_gifts");

    // Two stacks of one gift show their sum; the counts follow ITEM_UPDATE while shown.
    putGift(92, kSpecial, 1);
    putGift(93, kSpecial, 2);
    // Stacks 92 and 93 hold 1 and 2, so the row reads x3, and the button turns from fetching to
    // giving without the popup being opened again.
    EXPECT_EQ(row(2, "count"), "x3");
    EXPECT_EQ(button(2)->title(), Localize_cns("GIVEGIFT"));
    gifts()->hideWnd();
    // Hiding must drop the popup's event registrations, or a later item change would still reach a
    // hidden window.
    EXPECT_TRUE(registrationsOf(gifts()).empty());
}

TEST_F(PetGiftTest, EachTapSendsOneGiftOfTheFirstStackWithoutWaiting) {
    putGift(91, kCommon, 3);
    gifts()->showWidthPetUId(kFoxUid);
    frames(5, 50);
    // No answer is delivered between the two taps, so the second request shows that the popup does
    // not block while the first is open.
    ASSERT_TRUE(tapGift(1).ok);
    ASSERT_TRUE(tapGift(1).ok);
    EXPECT_EQ(sentCount(opCodes::C2G_INTIMATE_GIFTS), 2);
    const Value request = lastSent(opCodes::C2G_INTIMATE_GIFTS);
    EXPECT_EQ(request.get("petId").toInteger(), kFoxUid);
    // The request names the stack's id, 91, and not the gift's entry, 40000.
    EXPECT_EQ(request.get("itemId").toInteger(), 91);
    EXPECT_EQ(request.get("count").toInteger(), 1);
}

TEST_F(PetGiftTest, AnAbsentGiftOpensTheGuideOnItAndSendsNothing) {
    gifts()->showWidthPetUId(kFoxUid);
    frames(5, 50);
    ASSERT_TRUE(tapGift(2).ok);
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getEvent(), "item");
    // The guide gets the entry of the tapped row's gift, since with none held there is no stack id
    // to pass.
    EXPECT_EQ(guide->getEventId().toInteger(), kSpecial);
    EXPECT_EQ(sentCount(opCodes::C2G_INTIMATE_GIFTS), 0);
}

TEST_F(PetGiftTest, APetAtItsGreatestIntimacyTakesNoGiftSeenAtTheNextItemChange) {
    putGift(91, kCommon, 3);
    gifts()->showWidthPetUId(kFoxUid);
    frames(5, 50);
    EXPECT_TRUE(button(1)->isEnabled());
    // The window does not hear pet changes: a full pet is caught when the bag changes next.
    roster(1000);
    EXPECT_TRUE(button(1)->isEnabled());
    // The change concerns only the second gift, yet both buttons go grey, because the refresh
    // looks at the pet's intimacy for every row.
    putGift(94, kSpecial, 1);
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_FALSE(tapGift(1).ok);
    EXPECT_EQ(sentCount(opCodes::C2G_INTIMATE_GIFTS), 0);
}

TEST_F(PetGiftTest, TheWandererNeverTakesAGiftAndAnUnknownPetNothing) {
    putGift(91, kCommon, 3);
    struct Case {
        int32_t uid;
        bool canInteract;
        const char* tip;
    };
    // The wanderer is refused with or without interaction, only the tip differs. Uid 999 is not in
    // the roster, and its empty text stands for no tip at all.
    const Case cases[] = {{kWandererUid, false, "QUAN_CANNOT_SEND_GIFT"},
                          {kWandererUid, true, "QUAN_CANNOT_GET_GIFT"},
                          {999, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // The interaction flag is kept by the pet's entry, 18000, while the popup is opened by
        // uid, 502.
        PetSystem::getInstance()->setPetCanInteract(18000, c.canInteract);
        gifts()->showWidthPetUId(c.uid);
        frames(5, 50);
        // Tips of earlier cases may still be up, so only a grown count makes the front text belong
        // to this tap.
        const size_t tipsBefore = tagTexts().size();
        ASSERT_TRUE(tapGift(1).ok);
        EXPECT_EQ(tagTexts().size() > tipsBefore ? lastTip() : "", *c.tip ? Localize_cns(c.tip) : "");
        // The refusal comes at the tap: unlike a pet at full intimacy, these pets leave the button
        // enabled.
        EXPECT_TRUE(button(1)->isEnabled());
        gifts()->hideWnd();
    }
    EXPECT_EQ(sentCount(opCodes::C2G_INTIMATE_GIFTS), 0);
}

TEST_F(PetGiftTest, TheCloseButtonSlidesThePopupOut) {
    gifts()->showWidthPetUId(kFoxUid);
    frames(5, 50);
    ASSERT_TRUE(tap("GiveGiftFrame/close_btn").ok);
    // Two frames into the slide the popup still counts as visible; it is hidden only once the
    // slide has run out, within three more.
    frames(2, 50);
    EXPECT_TRUE(gifts()->isVisible());
    frames(3, 50);
    EXPECT_FALSE(gifts()->isVisible());
}

// ---- milestone tip

class IntimateTaskTipsTest : public WindowTest {
protected:
    IntimateTaskTipsFrame* bubble() { return window<IntimateTaskTipsFrame>("IntimateTaskTipsFrame"); }
};

TEST_F(IntimateTaskTipsTest, TheBubbleStandsOverThePointAndClosesOnATapOutside) {
    bubble()->showTips("", "At half of the greatest intimacy the pet tells its first secret.");
    bubble()->setXY(300, 700);
    ui::Control* root = bubble()->getRootFrame();
    // The root's corner lies 109 left of and 170 above the given point: 300 - 109 = 191 and 700 -
    // 170 = 530. That is why the tap at (300, 600) hits the bubble and the one at (300, 200)
    // misses it.
    EXPECT_FLOAT_EQ(root->screenRect().left, 191);
    EXPECT_FLOAT_EQ(root->screenRect().top, 530);
    snapshotIfRequested("IntimateTaskTipsFrame_milestone");
    ui::UiSystem::get().tap(300, 600);
    EXPECT_TRUE(bubble()->isVisible()) << "a tap on the bubble itself";
    ui::UiSystem::get().tap(300, 200);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_TRUE(bubble()->content.empty());
}

TEST_F(IntimateTaskTipsTest, ALongTextOpensAtItsFirstLineAndNoTextGivesAnEmptyBubble) {
    std::string longText;
    // Thirty rows overflow the text box, which the height check below confirms; without an
    // overflow the scroll offset would be 0 whatever the window did.
    for (int k = 0; k < 30; ++k) longText += "line " + std::to_string(k) + "#br";
    bubble()->showTips("", longText);
    auto* box = bubble()->elem<ui::RichDisplayer>("content");
    EXPECT_GT(box->allRowsHeight(), box->size().h);
    EXPECT_FLOAT_EQ(box->scrollOffset(), 0);
    bubble()->hideWnd();
    bubble()->showTips("", "");
    EXPECT_TRUE(bubble()->isVisible());
    // The long text was shown just before, so an empty box proves that the old rows are cleared
    // even when the new text is empty.
    EXPECT_EQ(box->plainText(), "");
    EXPECT_EQ(bubble()->mElemList["title"]->title(), "");
}

}  // namespace
}  // namespace rpg::test
