/*
 * Lists discounted packs in a panel of the promotion hub and sends the purchase once the player
 * confirms it. onLoad creates the fixed controls and the scroll list, so it has to run before the
 * first refresh. onShow fetches the record into discountInfo, and refreshFrame turns it into rows
 * while mapping button and icon names to the pack or item behind them. A click arrives with its
 * control's name, is looked up in those maps, and a chosen pack then waits in asked_ until
 * DialogCallBack receives the answer.
 */
#include "game/ui/Activity/Recharge/MallGiftWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Slots are 70 wide on a step of 78, which leaves 8 between neighbours.
constexpr float kSlot = 70, kSlotX = 150, kSlotStep = 78, kSlotY = 70;

std::string slotOf(const std::string& row, int i) { return row + "_slot" + std::to_string(i); }

// The diamond balance is the hero property "gold"; the caption and the price check both read it
// here, so they agree.
int64_t heroDiamonds() { return GetHeroProperty("gold").toInteger(); }
}  // namespace

// The handler is bound to this object, so a window destroyed while still shown has to drop it or
// the event would call into a dead object.
MallGiftWindow::~MallGiftWindow() { UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &MallGiftWindow::refreshFrame, this); }

void MallGiftWindow::onLoad() {
    makePanelWindow("mallGift_wnd");
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "mallGift_band", .x = 20, .y = 8, .w = 600, .h = 100,
             .scale_image = "hdxt_bg15"},
            {.index_type = T::Label, .name = "mallGift_mg_tips", .x = 40, .y = 14, .w = 200, .h = 44,
             .titleKey = "CHONGZHIHINI", .font = "ht_24_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = "mallGift_mg_tips_time", .x = 200, .y = 14, .w = 400, .h = 44,
             .titleKey = "CHONGZHIHINI", .font = "ht_24_lc", .color = "lime"},
            {.index_type = T::Label, .name = "mallGift_cur_diamond", .x = 40, .y = 60, .w = 240, .h = 40, .title = "",
             .font = "ht_24_lc", .color = "yellow"},
            {.index_type = T::Label, .name = "mallGift_diamondIcon", .x = 280, .y = 60, .w = 40, .h = 40,
             .image = "zhuanShi_xiao"},
        },
        mRootFrame, hub_->mElemList, this, wnd);
    // The list starts at 116, just under the band, which ends at 8 + 100 = 108, and takes the rest
    // of the panel's height.
    scroll = UIScrollList::New(mRootFrame, wnd);
    scroll->createScrollWidget("mallGift_list", hub_->mElemList, ui::Rect::xywh(0, 116, kWidth, kHeight - 116));
}

void MallGiftWindow::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &MallGiftWindow::refreshFrame, this);
    wnd->setVisible(true);
    // Has to be set before refreshFrame, which reads it; DialogCallBack later takes the activity
    // key from the same member.
    discountInfo = ActivitySystem::getInstance()->getRechargeActivityInfo("discountInfo");
    refreshFrame();
}

// Pairs with the registration in onShow, so hero updates don't redraw a hidden panel. asked_ is
// left alone: a dialog answered after hiding still finds its pack.
void MallGiftWindow::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &MallGiftWindow::refreshFrame, this);
    wnd->setVisible(false);
}

// Creates the controls of one row with empty texts; refreshFrame fills them. Every name starts
// with `row`, which is how refreshFrame finds the controls again and how a click is traced back to
// its pack. The thin price line crosses the list price label, marking that price as struck out.
void MallGiftWindow::makeRow(ui::Control* window, const std::string& row) {
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = row + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "hdxt_liBao_beiJing1"},
        {.index_type = T::Label, .name = row + "_name", .x = 20, .y = 12, .w = 400, .h = 40, .title = "",
         .font = "ht_26_lc_stroke_ublack", .color = "navajowhite"},
        {.index_type = T::Label, .name = row + "_priceBox", .x = 14, .y = 60, .w = 128, .h = 96,
         .scale_image = "hdxt_liBao_bg1"},
        {.index_type = T::Label, .name = row + "_price", .parent = row + "_priceBox", .x = 4, .y = 8, .w = 90,
         .h = 36, .title = "", .font = "ht_20_lc", .color = "ublack"},
        {.index_type = T::Label, .name = row + "_priceIcon", .parent = row + "_priceBox", .x = 94, .y = 10, .w = 30,
         .h = 30, .image = "zhuanShi_xiao"},
        {.index_type = T::Label, .name = row + "_priceLine", .parent = row + "_priceBox", .x = 4, .y = 24, .w = 120,
         .h = 4, .scale_image = "hdxt_liBao_line1"},
        {.index_type = T::Label, .name = row + "_discount", .parent = row + "_priceBox", .x = 4, .y = 52, .w = 90,
         .h = 36, .title = "", .font = "ht_20_lc", .color = "red"},
        {.index_type = T::Label, .name = row + "_discountIcon", .parent = row + "_priceBox", .x = 94, .y = 54,
         .w = 30, .h = 30, .image = "zhuanShi_xiao"},
        {.index_type = T::Button, .name = row + "_buy", .x = 480, .y = 80, .w = 112, .h = 60,
         .title = "  " + Localize_cns("BUY"), .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .image = "anNiu19_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &MallGiftWindow::onClickBuy},
    };
    // Slots count from 1 like the pack's item list, hence the i - 1: slot 1 sits at x 150 and slot
    // 5 at 150 + 4 * 78 = 462.
    for (int i = 1; i <= kItemSlots; ++i)
        pay_rewards::AddSlot(c, "", slotOf(row, i), kSlotX + static_cast<float>(i - 1) * kSlotStep, kSlotY, kSlot,
                             &MallGiftWindow::onClickItem);
    ui_util::CreateElem(c, mRootFrame, hub_->mElemList, this, window);
}

// Redraws the whole list from discountInfo. The two maps are emptied together with the list so
// that no name still leads to a pack or item of the previous drawing. The argument exists for the
// event's sake and is ignored.
void MallGiftWindow::refreshFrame(const Value&) {
    scroll->clearItemList();
    controlDataTableItem.clear();
    controlDataTableBuy.clear();
    const Value end = discountInfo.get("etime");
    writeEndLine("mallGift_mg", end.isNumber() ? end.toInteger() : 0,
                 end.isNumber() ? ActivityDayText(end.toInteger()) : "");
    const Value data = discountInfo.get("data");
    // Records are indexed from 1. isTable is tested first, so a record without data produces no
    // rows and len is not asked of it.
    for (size_t i = 1; data.isTable() && i <= data.len(); ++i) {
        const int k = static_cast<int>(i);
        const Value pack = data.get(k);
        auto [window, made] = scroll->getItemWindow(k, kRowW, kRowH, 7, std::nullopt, 20);
        if (!window) continue;
        const std::string row = rowName(k);
        // The list can hand back a window built earlier, whose controls still exist under the same
        // names; they are created only for a new one.
        if (made) makeRow(window, row);
        part(row + "_name")->setTitle(pack.get(1).toString());
        part(row + "_price")->setTitle(Localize_cns("YUANJIA") + pack.get(3).toString());
        part(row + "_discount")->setTitle(Localize_cns("TEJIA") + pack.get(4).toString());
        part("mallGift_cur_diamond")->setTitle(recruit_road::FundCaption() + std::to_string(heroDiamonds()));
        // A pack holds its name at 1, the id sent with the purchase at 2, the list price at 3, the
        // discounted price at 4 and the items at 5. The key is the button's control name, as
        // onClickBuy receives it.
        controlDataTableBuy[row + "_buy"] = pack;
        const Value items = pack.get(5);
        for (int s = 1; s <= kItemSlots; ++s) {
            const std::string slot = slotOf(row, s);
            // Reused rows may still show another pack's item, so each slot is reset before its
            // pair is checked. With two items in the pack, slots 3 to 5 keep the plain frame and
            // get no entry in the tap map.
            pay_rewards::ClearSlot(*hub_, slot);
            part(slot + "_frame")->setImage("kuang_1");
            const Value pair = items.get(s);
            if (!pair.isTable() || !pair.get(1).isNumber()) continue;
            const int64_t entry = pair.get(1).toInteger();
            part(slot + "_frame")->setImage(pay_rewards::FixedQualityFrame(entry));
            part(slot + "_icon")->setImage(GetItemImageNameByEntryId(entry).image);
            part(slot + "_count")->setTitle(pair.get(2).toString());
            controlDataTableItem[slot + "_icon"] = Value(entry);
        }
    }
    scroll->refreshScroll();
}

void MallGiftWindow::onClickItem(const Value& args) { openRewardTips(args, controlDataTableItem); }

// Looks up the pack by button name, sends the player to top up when the balance is short, and
// otherwise asks for confirmation. Nothing is bought here; the request leaves from DialogCallBack.
void MallGiftWindow::onClickBuy(const Value& args) {
    auto it = controlDataTableBuy.find(args.get("name").toString());
    if (it == controlDataTableBuy.end()) return;
    const Value pack = it->second;
    const int64_t price = pack.get(4).toInteger();
    // A balance equal to the price is enough: with a price of 100, 100 diamonds open the dialog
    // and 99 lead to the top-up.
    if (heroDiamonds() < price) {
        recruit_road::SendToTopUp();
        return;
    }
    // Queued before the dialog opens, so the pack is there however soon the answer comes. The
    // queue also outlives a refreshFrame that clears controlDataTableBuy in the meantime.
    asked_.push_back(pack);
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("CONFIRM_MALLGIFT_BUY"), price, pack.get(1).toString()),
                                            this);
}

void MallGiftWindow::DialogCallBack(bool result, const Value&) {
    if (asked_.empty()) return;
    const Value pack = asked_.front();
    // Removed on a refusal too, or the next answer would be matched to the wrong pack: after
    // asking about A and B, refusing A must leave B at the front.
    asked_.pop_front();
    if (!result) return;
    sendItemTradeDiscountBuy(discountInfo.get("actkey").toString(), pack.get(2).toInteger());
}

}  // namespace rpg
