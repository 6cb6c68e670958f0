/*
 * Shows three fixed reward slots and opens either with an animation from an icon or at once.
 * setFrameAction only remembers the icon; the next onShow turns it into frameAction_, which onHide
 * stops and onUnLoad deletes. Each onShow also calls refresh, which fills the slots from config
 * and maps their icons to item entries, and onClickSlot reads that map.
 */
#include "game/ui/Pay/FirstPayFrame.h"

#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kFirstSlotSize = 100, kFirstSlotY = 590, kFirstSlotX = 97, kFirstSlotStep = 150;
constexpr const char* kFirstEmptyFrame = "kuang_4";
constexpr const char* kFirstEmptyCount = "x1";
}  // namespace

WindowDesc FirstPayFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/FirstPayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "firstPay_bg", .x = 22, .y = 80, .w = 550, .h = 480,
                 .image = "shouChongSongJiangDi"},
                {.index_type = T::Button, .name = "firstPay_pet", .x = 197, .y = 180, .w = 200, .h = 200,
                 .image = "item_40065", .event_name = ui::UiEvent::MouseUp, .fun_index = &FirstPayFrame::onClickPet},
                {.index_type = T::Button, .name = "firstPay_go", .x = 197, .y = 712, .w = 200, .h = 77,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &FirstPayFrame::onClickGo},
            }};
}

void FirstPayFrame::destory() {
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
}

// ---- life

void FirstPayFrame::onLoad() {
    pay_rewards::MakeRewardFrame(*this, "FIRST_RECHARGE_TITLE", kWidth, kHeight, ui::Layer::Modal,
                                 &FirstPayFrame::onClickReturn);
    createControls();
    std::vector<ElemInfo> slots;
    // The slots start at x 97, 247 and 397; the last ends at 497, which leaves the same 97 on the
    // right of the 594 wide window.
    for (int i = 1; i <= kSlots; ++i)
        pay_rewards::AddSlot(slots, "", slotName(i), kFirstSlotX + static_cast<float>(i - 1) * kFirstSlotStep, kFirstSlotY, kFirstSlotSize,
                             &FirstPayFrame::onClickSlot);
    ui_util::CreateElem(slots, mRootFrame, mElemList, this);
    for (int i = 1; i <= kSlots; ++i) {
        elem(slotName(i) + "_frame")->setImage(kFirstEmptyFrame);
        elem(slotName(i) + "_count")->setTitle(kFirstEmptyCount);
    }
    elem("firstPay_go")->setTitle("    " + Localize_cns("QIANWANGCHONGZHI"));
}

void FirstPayFrame::onUnLoad() {
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
    slotEntries.clear();
}

void FirstPayFrame::onShow() {
    // Null when the reference yields no ui::Control; if no action was made earlier either, the
    // window simply turns visible below.
    auto* icon = dynamic_cast<ui::Control*>(actionWindow.get());
    // Made once: an icon handed over later has no effect until onUnLoad has deleted this action.
    if (icon && !frameAction_) frameAction_ = FrameExplodeAction::New(mRootFrame, icon, Value(), {}, &BaseWnd::hideWnd, this);
    if (frameAction_) frameAction_->showAction();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    refresh();
}

void FirstPayFrame::onHide() {
    // The action is stopped first, so that it does not go on working on a window that is being
    // hidden.
    if (frameAction_) frameAction_->stop();
    if (!mRootFrame) return;
    mRootFrame->setModal(false);
    mRootFrame->setVisible(false);
}

void FirstPayFrame::setFrameAction(ui::Control* window) { actionWindow = ObjectRef(window); }

Value FirstPayFrame::layerCall(const std::string& operation, const Value& args) {
    // Other operations go on to BaseWnd, so its own ones keep working through this override.
    if (operation != "setFrameAction") return BaseWnd::layerCall(operation, args);
    setFrameAction(ui::controlOf(args));
    return Value();
}

// ---- the rewards

void FirstPayFrame::refresh() {
    // Cleared so that a slot without a reward this time does not keep its old preview.
    slotEntries.clear();
    const std::vector<pay_rewards::EntryCount> items =
        pay_rewards::RewardEntries(GetDataRow("RechargeConfig", 1).get("firstRecharge"), false);
    for (int i = 1; i <= kSlots; ++i) {
        const std::string slot = slotName(i);
        // Two rewards leave slot 3 with the empty frame and "x1" and without an entry, so a tap on
        // it does nothing. A fourth reward would not be shown.
        if (static_cast<size_t>(i) > items.size()) {
            elem(slot + "_icon")->setImage("");
            elem(slot + "_frame")->setImage(kFirstEmptyFrame);
            elem(slot + "_count")->setTitle(kFirstEmptyCount);
            continue;
        }
        const pay_rewards::EntryCount& item = items[static_cast<size_t>(i) - 1];
        elem(slot + "_icon")->setImage(GetItemImageNameByEntryId(item.entry).image);
        elem(slot + "_frame")->setImage(pay_rewards::FixedQualityFrame(item.entry));
        elem(slot + "_count")->setTitle("x" + item.count.toString());
        slotEntries[slot + "_icon"] = item.entry;
    }
}

// ---- taps

void FirstPayFrame::onClickSlot(const Value& args) {
    auto it = slotEntries.find(args.get("name").toString());
    if (it != slotEntries.end()) pay_rewards::ShowRewardPreview(Value::list({"item", it->second, 1}));
}

void FirstPayFrame::onClickPet(const Value&) { pay_rewards::ShowRewardPreview(Value::list({"pet", kPreviewPet})); }

void FirstPayFrame::onClickGo(const Value&) {
    pay_rewards::OpenTopUpAmounts();
    // Leaves at once through hideWnd, unlike onClickReturn, which goes through the hide animation
    // when there is one.
    hideWnd();
}

void FirstPayFrame::onClickReturn(const Value&) {
    // hideWnd was passed to the action when it was made, so it is called directly only without
    // one.
    if (frameAction_) frameAction_->hideAction();
    else hideWnd();
}

}  // namespace rpg
