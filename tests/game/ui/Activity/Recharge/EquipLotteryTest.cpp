// The equipment lottery: the wheel page's draws and tiers, its window and its popups.
#include <gtest/gtest.h>

#include <set>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Widgets.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Recharge/LotteryFixture.h"

namespace rpg::test {
namespace {

// A draw has two halves here. The tap confirms a price and sends the request; the reply names the
// prize, picks a stop box and starts the ring. equipReply can deliver the second half without the
// first, so the ring can be tested without a tap or a dialog.
class EquipLotteryTest : public LotteryFixture {
protected:
    // The base set-up runs first, then the balance: tests that are not about prices start with
    // gold to spend.
    void SetUp() override {
        LotteryFixture::SetUp();
        gold(10000);
    }
    LottoSpin& spin() { return equip()->spin; }
    // Called between checks, because a popup left open would let the next visibility check pass
    // without a new one.
    void closePopups() {
        for (const char* w : {"EquipLottoShowEquipTipsFrame", "EquipLottoTipsFrame", "LottoTenTimesPriceFrame",
                              "ItemHintFrame"})
            wm().hideWindow(w);
    }
    // Gives "none" for a null control or one without a title colour, so a missing control ends in
    // a readable mismatch and not in a null dereference.
    static std::string colourOf(const ui::Control* c) {
        return c && c->titleColor() ? ui::colorText(*c->titleColor()) : "none";
    }
    std::string slotImage(int slot) { return control("EquipLottoFrame/image" + std::to_string(slot))->image(); }
};

TEST_F(EquipLotteryTest, OneDrawCostsTheSinglePriceAndTenNineTimesIt) {
    struct Case {
        const char* button;
        int64_t gold;
        int type;  // 0: the top-up offer
        int64_t price;
    };
    const int64_t once = opFateLottery::equipLotteryGold;
    // Each button is tried with its exact price and with one gold less, so the limit itself is
    // known to be enough. Ten draws cost 9 * once: at 9 * once gold the draw is offered, at 9 *
    // once - 1 the top-up is.
    for (const Case c : {Case{"btn_lotto", once, opLotteryEquipType::Once, once},
                         Case{"btn_lotto", once - 1, 0, once},
                         Case{"btn_lotto_ten", 9 * once, opLotteryEquipType::Times, 9 * once},
                         Case{"btn_lotto_ten", 9 * once - 1, 0, 9 * once}}) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.gold));
        clearSent();
        gold(c.gold);
        openEquip();
        // The price label does not depend on the balance, so it is the same in all four cases.
        EXPECT_EQ(control("EquipLottoFrame/lotto_ten_pay_zuanshi")->title(), std::to_string(9 * once));
        auto r = tap(std::string("EquipLottoFrame/") + c.button);
        ASSERT_TRUE(r.ok) << r.reason;
        const char* key = c.type == 0 ? "LABEL_EQUIP_LOTTO_9"
                          : c.type == opLotteryEquipType::Once ? "LABEL_EQUIP_LOTTO_13"
                                                               : "LABEL_EQUIP_LOTTO_14";
        // The draw question carries the price, the top-up offer is a fixed text.
        EXPECT_EQ(dialogText(), c.type ? format(Localize_cns(key), c.price) : Localize_cns(key));
        answer(true);
        if (c.type) {
            EXPECT_EQ(lastSent(opCodes::C2G_LOTTERY_EQUIP).get("ltype").toInteger(), c.type);
        } else {
            EXPECT_EQ(sentCount(opCodes::C2G_LOTTERY_EQUIP), 0);
            EXPECT_TRUE(wm().isVisible("PayFrame"));
            wm().hideWindow("PayFrame");
            frames(25, 20);
        }
        equipHost()->hideWnd();
    }
    // The purchase button over the diamonds answers a tap on their count too.
    openEquip();
    auto buy = tap("EquipLottoFrame/btn_zuanshi");
    ASSERT_TRUE(buy.ok) << buy.reason;
    EXPECT_TRUE(wm().isVisible("PayFrame"));
    wm().hideWindow("PayFrame");
    frames(25, 20);
    equipHost()->hideWnd();
    openEquip();
    // No reply comes between the two draws, so the second one is held back. The last case sent
    // nothing, which makes 1 the count of these two alone, and its 9 * once - 1 gold still covers
    // a single draw.
    draw("EquipLottoFrame/btn_lotto");
    draw("EquipLottoFrame/btn_lotto");
    EXPECT_EQ(sentCount(opCodes::C2G_LOTTERY_EQUIP), 1) << "one draw in flight";
}

TEST_F(EquipLotteryTest, AOneDrawStopsOnABoxOfTheWonQualitysTier) {
    struct Case {
        int quality;
        std::set<int> slots;
    };
    openEquip();
    // The three tiers split the 18 boxes with none shared: 8 + 6 + 4 = 18.
    for (const Case& c : {Case{101, {2, 4, 6, 9, 11, 13, 15, 18}}, Case{102, {1, 3, 5, 8, 12, 16}},
                          Case{103, {7, 10, 14, 17}}}) {
        SCOPED_TRACE(c.quality);
        std::set<int> stops;
        for (int k = 1; k <= static_cast<int>(c.slots.size()); ++k) {
            // The forced random number k picks the k-th box of the tier, so counting k up to the
            // tier's size must reach every box once; a box reached twice would leave the set too
            // small.
            setGameRandomSequence({k});
            equipReply(opLotteryEquipType::Once, prizes({item(5001, c.quality)}));
            // The stop box is fixed as soon as the reply is in, before the spin has run; the spin
            // is then run out so that the next reply finds the ring still.
            stops.insert(spin().stopNum);
            runOut(spin());
            closePopups();
        }
        EXPECT_EQ(stops, c.slots) << "each box of the tier, and no other";
    }
}

TEST_F(EquipLotteryTest, AQualityOutsideTheTiersOrNoPrizeLeavesTheRingStill) {
    struct Case {
        std::vector<LottoPrizeField> won;
        const char* line;
    };
    openEquip();
    for (const Case& c : {Case{prizes({item(5001, 104)}), "stopQuality is NULL"},
                          Case{prizes({item(5001)}), "stopQuality is NULL"},
                          Case{{}, "a one-draw reply without a prize"}}) {
        SCOPED_TRACE(c.line);
        // The tap puts a request in flight, so that the zero below shows the reply released it. If
        // it stayed set, the next draw would be held back.
        draw("EquipLottoFrame/btn_lotto");
        expectErrorLine(c.line);
        equipReply(opLotteryEquipType::Once, c.won);
        EXPECT_EQ(spin().sendingMessage, 0);
        EXPECT_FALSE(spin().spinning());
        EXPECT_FALSE(maskShown(equipHost()));
        EXPECT_EQ(spin().litSlot(), 0);
    }
}

TEST_F(EquipLotteryTest, TheStopBoxShowsTheWonItemUntilTheNextSpinOrShowAndItsTapOpensItsTips) {
    openEquip();
    // The second box of tier 103, out of 7, 10, 14 and 17, is 10.
    setGameRandomSequence({2});
    equipReply(opLotteryEquipType::Once, prizes({item(5002, 103)}));
    ASSERT_EQ(spin().stopNum, 10);
    EXPECT_TRUE(maskShown(equipHost()));
    EXPECT_EQ(static_cast<int>(stepFrames(spin()).size()), 45);
    runOut(spin());
    EXPECT_FALSE(maskShown(equipHost()));
    auto* popup = window<EquipLottoShowEquipTipsFrame>("EquipLottoShowEquipTipsFrame");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(control("EquipLottoShowEquipTipsFrame/prize_quality")->image(), "kuang_5");
    EXPECT_EQ(colourOf(control("EquipLottoShowEquipTipsFrame/prize_name")),
              ui::colorText(ui::colorByName("orange")));
    EXPECT_EQ(control("EquipLottoShowEquipTipsFrame/prize_name")->title(), "Legend Blade");
    snapshotIfRequested("EquipLottoShowEquipTipsFrame");
    ASSERT_TRUE(tap("EquipLottoShowEquipTipsFrame/prize_image").ok);
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(hint->getDealButton()->isVisible());
    closePopups();

    // From here on box 10 holds the won item: its picture replaces the chest, and a tap opens the
    // item's tips in place of the tier's list.
    EXPECT_EQ(slotImage(10), GetItemImageNameByEntryId(Value(5002)).image);
    ASSERT_TRUE(tap("EquipLottoFrame/image10").ok);
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->item()->getEntryId(), 5002);
    EXPECT_FALSE(hint->getDealButton()->isVisible());
    closePopups();

    // A ten-draw leaves the ring as it was and opens the list alone.
    equipReply(opLotteryEquipType::Times, items(10, 5004, 102));
    EXPECT_FALSE(spin().spinning());
    EXPECT_FALSE(maskShown(equipHost()));
    EXPECT_EQ(slotImage(10), GetItemImageNameByEntryId(Value(5002)).image);
    EXPECT_TRUE(wm().isVisible("LottoTenTimesPriceFrame"));
    closePopups();

    // The next spin closes the box again; so does the next show, on every slot.
    setGameRandomSequence({1});
    // Quality 102 with random number 1 gives the first box of its tier, 1. Box 10 is a chest again
    // as soon as the reply starts the spin, while box 1 is read after the spin has run out.
    equipReply(opLotteryEquipType::Once, prizes({item(5004, 102)}));
    ASSERT_EQ(spin().stopNum, 1);
    EXPECT_EQ(slotImage(10), "baoXiang_jin");
    runOut(spin());
    closePopups();
    EXPECT_EQ(slotImage(1), GetItemImageNameByEntryId(Value(5004)).image);
    equipHost()->hideWnd();
    openEquip();
    EXPECT_EQ(slotImage(1), "baoXiang_Lan");
    ASSERT_TRUE(tap("EquipLottoFrame/image1").ok);
    EXPECT_TRUE(wm().isVisible("EquipLottoTipsFrame")) << "the box is closed again";
}

TEST_F(EquipLotteryTest, ATapOnAClosedBoxListsThePartsOfItsTier) {
    struct Case {
        int slot;
        int tier;
        const char* name;
        const char* colour;
    };
    openEquip();
    // One window serves the three taps, so each refresh after the first works on rows left by the
    // one before.
    auto* parts = window<EquipLottoTipsFrame>("EquipLottoTipsFrame");
    // Row i shows kParts[i - 1], so the order here is the order on screen.
    static const char* kParts[] = {"MAOZI", "WuQi", "YIFU", "JIEZHI", "XIEZI", "XIANGLIANG"};
    // Slot 1 is of the 102 stops and slot 2 of the 101 stops: both blue boxes list tier 102.
    for (const Case c : {Case{1, 102, "FUNTIPS_HIMI16", "cyan"}, Case{2, 102, "FUNTIPS_HIMI16", "cyan"},
                         Case{17, 103, "FUNTIPS_HIMI17", "orange"}}) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(tap("EquipLottoFrame/image" + std::to_string(c.slot)).ok);
        ASSERT_TRUE(parts->isVisible());
        EXPECT_EQ(parts->quality, c.tier);
        EXPECT_EQ(parts->mElemList["title"]->title(), format(Localize_cns("LABEL_EQUIP_LOTTO_11"), Localize_cns(c.name)));
        for (int i = 1; i <= 6; ++i) {
            ui::Control* label = control("EquipLottoTipsFrame/part" + std::to_string(i) + "_label");
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isShown()) << "a row hidden by the last refresh shows again";
            EXPECT_EQ(label->title(), std::to_string(i) + "." + Localize_cns(kParts[i - 1]));
            EXPECT_EQ(colourOf(label), ui::colorText(ui::colorByName(c.colour)));
        }
        if (c.slot == 17) snapshotIfRequested("EquipLottoTipsFrame");
        ASSERT_TRUE(tap("EquipLottoTipsFrame/close_btn").ok);
        frames(15, 20);
        EXPECT_FALSE(parts->isVisible());
    }
    EXPECT_EQ(parts->rows, 6) << "rows are made once and kept";
}

TEST_F(EquipLotteryTest, TheTenResultListFramesAndColoursEachPieceByItsQuality) {
    openEquip();
    // Eight pieces of tier 101, one of 103 and one with quality 0, which is in no tier: that last
    // row has no frame and its name is lime.
    std::vector<LottoPrizeField> won = items(8, 5001, 101);
    won.push_back({"item", 5002, 1, 103});
    won.push_back({"item", 6001, 1, 0});
    equipReply(opLotteryEquipType::Times, won);
    auto* ten = window<LottoTenTimesPriceFrame>("LottoTenTimesPriceFrame");
    ASSERT_TRUE(ten->isVisible());
    EXPECT_FLOAT_EQ(ten->elem<ui::ScrollArea>("prizeList")->contentSize().h, 1848);
    EXPECT_EQ(control("LottoTenTimesPriceFrame/row1_quality")->image(), "kuang_2");
    EXPECT_EQ(control("LottoTenTimesPriceFrame/row9_quality")->image(), "kuang_5");
    EXPECT_FALSE(control("LottoTenTimesPriceFrame/row10_quality")->isShown());
    EXPECT_EQ(colourOf(control("LottoTenTimesPriceFrame/row10_name")),
              ui::colorText(ui::colorByName("lime")));
    EXPECT_EQ(control("LottoTenTimesPriceFrame/row9_name")->title(), "Legend Blade");
    snapshotIfRequested("LottoTenTimesPriceFrame");
    ASSERT_TRUE(tap("LottoTenTimesPriceFrame/row1_image").ok);
    auto* hint = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->item()->getEntryId(), 5001);
    EXPECT_FALSE(hint->getDealButton()->isVisible());
}

TEST_F(EquipLotteryTest, HidingTheWindowMidSpinLeavesNothingRunningAndNoPopup) {
    openEquip();
    snapshotIfRequested("EquipLottoFrame");
    equipReply(opLotteryEquipType::Once, prizes({item(5004, 102)}));
    // 30 frames are fewer than a spin takes, so the window is hidden with the ring still moving.
    frames(30, kFrameMs);
    ASSERT_TRUE(spin().spinning());
    equipHost()->hideWnd();
    EXPECT_FALSE(maskShown(equipHost()));
    EXPECT_EQ(timersOf(&spin()), 0);
    // With the registrations gone the page hears no reply, and with no timer left the spin cannot
    // finish later and open its popup.
    EXPECT_TRUE(registrationsOf(equip()).empty());
    frames(150, kFrameMs);
    EXPECT_FALSE(wm().isVisible("EquipLottoShowEquipTipsFrame"));
    // A reply while hidden reaches nobody.
    equipReply(opLotteryEquipType::Times, items(3, 5001, 101));
    EXPECT_FALSE(wm().isVisible("LottoTenTimesPriceFrame"));
}

}  // namespace
}  // namespace rpg::test
