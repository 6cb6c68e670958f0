/*
 * Builds one row per diamond pack with its price and reward slots, all of it in onLoad, so showing
 * and hiding only move the finished window through slides_. Each slot's reward goes into
 * slotEntries under the name of its icon, where onClickSlot finds it for the preview. onUnLoad and
 * destory both release the slides and the list.
 */
#include "game/ui/Pay/SecondPayFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PaySystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr const char* kSecondList = "secondPay_list";
// The slot height of 90 with 11 above leaves 11 below in a row of 112. With kSlotStep of 108 the
// slots start at 170, 278, 386 and so on.
constexpr float kSecondSlotSize = 90, kSecondSlotX = 170, kSecondSlotY = 11, kSecondCaptionRaise = 30;
// The list lies between the text, which ends at 230, and the button, which starts at 870.
constexpr float kSecondListTop = 240, kSecondListBottom = 860;

std::string secondSlotOf(const std::string& row, size_t i) { return row + "_slot" + std::to_string(i); }
}  // namespace

WindowDesc SecondPayFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/SecondPayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::RichDisplayer, .name = "secondPay_content", .x = 40, .y = 90, .w = 560, .h = 140},
                {.index_type = T::Button, .name = "secondPay_go", .x = 470, .y = 870, .w = 150, .h = 77,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &SecondPayFrame::onClickGo},
            }};
}

std::string SecondPayFrame::rowName(int k) { return std::string(kSecondList) + "_item" + std::to_string(k); }

void SecondPayFrame::destory() {
    slides_.drop();
    if (list_) Delete(list_);
    // Set to null because onUnLoad and destory both delete the list; whichever runs second finds
    // nothing left to delete.
    list_ = nullptr;
}

// ---- life

void SecondPayFrame::onLoad() {
    using T = ui::ControlType;
    pay_rewards::MakeRewardFrame(*this, "SECOND_PAY_FEEDBACK", kWidth, kHeight, ui::Layer::Top,
                                 &SecondPayFrame::onClickReturn);
    createControls();
    elem("secondPay_go")->setTitle(Localize_cns("GO_TO_RECHARGE") + "   ");
    pay_rewards::WriteRewardText(elem("secondPay_content"), Localize_cns("SECOND_PAY_CONTENT"), "cyan",
                                 "ht_24_cc_stroke_ublack");

    // The packs by recharge id; the list is the payment service's, so it is copied first.
    std::vector<Value> packs;
    const Value list = PaySystem::getInstance()->getJingshiInfoList();
    for (size_t i = 1; i <= list.len(); ++i) packs.push_back(list.get(static_cast<int64_t>(i)));
    // Sorting is stable, so packs with equal ids keep the order of the service's list.
    std::stable_sort(packs.begin(), packs.end(), [](const Value& a, const Value& b) {
        return a.get("RechargeId").toInteger() < b.get("RechargeId").toInteger();
    });

    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kSecondList, mElemList, ui::Rect::xywh((kWidth - kRowW) / 2, kSecondListTop, kRowW, kSecondListBottom - kSecondListTop));
    rowIds.clear();
    slotEntries.clear();
    for (size_t k = 0; k < packs.size(); ++k) {
        const Value& pack = packs[k];
        const int row = static_cast<int>(k) + 1;
        auto [window, made] = list_->getItemWindow(row, kRowW, kRowH, std::nullopt, kRowSpace);
        // A row the list does not give is left out of rowIds too, so from there on a place in
        // rowIds no longer equals the row number less one.
        if (!window) continue;
        const std::string name = rowName(row);
        // A pack without rewards still gets its row, with background and price but no slots.
        const std::vector<pay_rewards::EntryCount> rewards = pay_rewards::RewardEntries(pack.get("secondRecharge"), false);
        std::vector<ElemInfo> c{
            {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
             .scale_image = "tips_wuPinTiao"},
            {.index_type = T::Label, .name = name + "_price", .x = 10, .y = 0, .w = 150, .h = kRowH,
             .title = std::to_string(pack.get("ChargeCount").toInteger()) + GetYuanTitle(),
             .font = "ht_36_cc_stroke_ublack", .color = "yellow"},
        };
        for (size_t i = 1; i <= rewards.size(); ++i)
            pay_rewards::AddSlot(c, "", secondSlotOf(name, i), kSecondSlotX + static_cast<float>(i - 1) * kSlotStep, kSecondSlotY, kSecondSlotSize,
                                 &SecondPayFrame::onClickSlot, true);
        // The slots must exist before the loop below, which looks them up by name to fill them.
        ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
        for (size_t i = 1; i <= rewards.size(); ++i) {
            const std::string slot = secondSlotOf(name, i);
            const pay_rewards::EntryCount& r = rewards[i - 1];
            pay_rewards::FillItemSlot(*this, slot, r.entry, r.count.toInteger());
            // Comes after FillItemSlot, so that this picture is the last one set on the frame.
            elem(slot + "_frame")->setImage("kuang02");
            pay_rewards::PlaceCaption(*this, slot, r.entry, kSecondSlotY + kSecondSlotSize - 26, kSecondCaptionRaise);
            // Keyed by the icon's name, such as "secondPay_list_item2_slot1_icon", since
            // onClickSlot searches with the name of the tapped control.
            slotEntries[slot + "_icon"] = r.entry;
        }
        rowIds.push_back(pack.get("RechargeId").toInteger());
    }
    list_->refreshScroll(true);
    // hideWnd is handed to the slides here; onClickReturn only starts slideOut and does not hide
    // the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void SecondPayFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    // Cleared with the controls they describe, since onLoad fills both from the start again.
    rowIds.clear();
    slotEntries.clear();
}

void SecondPayFrame::onShow() { slides_.show(0, true); }

void SecondPayFrame::onHide() { slides_.hide(); }

// ---- taps

void SecondPayFrame::onClickSlot(const Value& args) {
    auto it = slotEntries.find(args.get("name").toString());
    // The preview gets a fixed count of 1, not the count shown in the slot. A name without an
    // entry is ignored.
    if (it != slotEntries.end()) pay_rewards::ShowRewardPreview(Value::list({"item", it->second, 1}));
}

void SecondPayFrame::onClickGo(const Value&) { pay_rewards::OpenTopUpAmounts(); }

void SecondPayFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
