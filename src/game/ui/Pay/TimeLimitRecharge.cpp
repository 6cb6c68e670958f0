/*
 * Joins two sources in `updateFrame`: the tiers and the end time are read from `ActivitySystem`,
 * while the claim map is handed in by the caller. `refresh` redraws the rows from `tiers` and
 * `claims` and notes in `controlDataTable`, under each control's name, what a tap on it does, so
 * the tap handlers need only that map. No tier is marked as taken here: a claim is followed by a
 * query, and the button changes when the next `updateFrame` brings a new claim map.
 */
#include "game/ui/Pay/TimeLimitRecharge.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr const char* kRebateList = "timeLimit_list";
constexpr const char* kRebateActivity = "limitRebate";
// Slots of 86 at a step of 92 leave gaps of 6. The third ends at 150 + 2 * 92 + 86 = 420, clear of
// the row's button, which starts at 555 - 122 = 433.
constexpr float kRebateSlotSize = 86, kRebateSlotX = 150, kRebateSlotStep = 92, kRebateSlotY = 8, kRebateCaptionRaise = 25;
constexpr float kRebateListTop = 140, kRebateListBottom = 740;

// Slot 3 of row 2 is "timeLimit_list_item2_slot3".
std::string rebateSlotOf(const std::string& row, int i) { return row + "_slot" + std::to_string(i); }
}  // namespace

WindowDesc TimeLimitRecharge::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/TimeLimitRecharge", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "tips", .x = 40, .y = 88, .w = 550, .h = 44, .title = "",
                 .font = "ht_22_cc", .color = "navajowhite"},
                {.index_type = T::RichDisplayer, .name = "timeLimit_explain", .x = 40, .y = 745, .w = 550, .h = 100},
            }};
}

// Frees the same things as `onUnLoad`. Setting `list_` to null lets the two run in either order
// without deleting the list twice, and makes a later `refresh` return at once.
void TimeLimitRecharge::destory() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

std::string TimeLimitRecharge::rowName(int k) { return std::string(kRebateList) + "_item" + std::to_string(k); }

// ---- life

void TimeLimitRecharge::onLoad() {
    pay_rewards::MakeRewardFrame(*this, "XIANSHICHONGZHI", kWidth, kHeight, ui::Layer::Modal,
                                 &TimeLimitRecharge::onClickReturn);
    createControls();
    // A placeholder: `writeEnd` leaves this text alone until an end time is known.
    elem("tips")->setTitle(format(Localize_cns("JULIHUODONGJIESHU"), "00:00:00"));
    auto* explain = elem("timeLimit_explain");
    pay_rewards::WriteRewardText(explain, Localize_cns("XIANSHICHONGZHISHUOMING"), "white", "ht_24_lc");
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The row width of 555 is centred in 630, so x is 37.5. The view is 600 high and ends at 740,
    // just above the explanation at 745.
    list_->createScrollWidget(kRebateList, mElemList, ui::Rect::xywh((kWidth - kRowW) / 2, kRebateListTop, kRowW, kRebateListBottom - kRebateListTop));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void TimeLimitRecharge::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    controlDataTable.clear();
}

// Data of an earlier show is dropped before the query goes out, so the list stays empty until
// `updateFrame` brings the present state.
void TimeLimitRecharge::onShow() {
    // Listens only while shown; `onHide` removes the same handler, so the two calls must stay a
    // pair.
    RegisterEvent(EventDefine::UI_HIDE, &TimeLimitRecharge::onUiHide, this);
    mRootFrame->setVisible(true);
    tiers.clear();
    claims = Value::table();
    endTime.reset();
    refresh();
    sendQuery();
    slides_.show(0, true);
}

void TimeLimitRecharge::onHide() {
    UnRegisterEvent(EventDefine::UI_HIDE, &TimeLimitRecharge::onUiHide, this);
    slides_.hide();
}

Value TimeLimitRecharge::layerCall(const std::string& operation, const Value& args) {
    // A table is taken as an argument list whose first entry is the claim map; anything else is
    // passed on as it is.
    if (operation == "updateFrame") return updateFrame(args.isTable() ? args.get(1) : args), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// ---- the game-logic layer's hook

void TimeLimitRecharge::updateFrame(const Value& heroInfo) {
    const Value info = ActivitySystem::getInstance()->getRechargeActivityInfo(kRebateActivity);
    // An early return leaves the tiers, claims and end time as they were.
    if (!isVisible() || !info.isTable() || info.tablePtr()->empty()) return;
    tiers.clear();
    for (size_t i = 1; i <= info.len(); ++i) {
        const Value tier = info.get(static_cast<int64_t>(i));
        // Tiers without prizes are left out here, so a row number is a place in the filtered and
        // sorted list and not the tier's index in the activity data.
        if (tier.get("itemPrize").len() > 0) tiers.push_back(tier);
    }
    // Rows run from the smallest top-up to the largest: 300, 60, 100 becomes 60, 100, 300. The
    // stable sort keeps tiers with equal diamonds in their configured order.
    std::stable_sort(tiers.begin(), tiers.end(), [](const Value& a, const Value& b) {
        return a.get("diamond").toInteger() < b.get("diamond").toInteger();
    });
    // Anything but a table becomes an empty map, which gives each row the top-up button.
    claims = heroInfo.isTable() ? heroInfo : Value::table();
    if (info.get("eTime").isNumber()) endTime = info.get("eTime").toInteger();
    else endTime.reset();
    refresh();
}

// ---- refresh

void TimeLimitRecharge::refresh() {
    using T = ui::ControlType;
    if (!list_) return;
    list_->clearItemList();
    // The tap map is emptied along with the rows, or a name could keep the action of the tier that
    // stood there before.
    controlDataTable.clear();
    for (size_t k = 0; k < tiers.size(); ++k) {
        const Value& tier = tiers[k];
        const int row = static_cast<int>(k) + 1;
        auto [window, made] = list_->getItemWindow(row, kRowW, kRowH, std::nullopt, 6);
        if (!window) continue;
        const std::string name = rowName(row);
        // Controls are created only for a new row window. A reused one already has them, and just
        // the diamonds, the button and the prizes below are written again.
        if (made) {
            std::vector<ElemInfo> c{
                {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
                 .scale_image = "tips_wuPinTiao"},
                {.index_type = T::Label, .name = name + "_buy", .x = 10, .y = 20, .w = 140, .h = 36,
                 .title = Localize_cns("BUY") + ":", .font = "ht_24_cc", .color = "navajowhite"},
                {.index_type = T::Label, .name = name + "_diamond", .x = 10, .y = 60, .w = 140, .h = 36, .title = "",
                 .font = "ht_24_cc", .color = "yellow"},
                {.index_type = T::Button, .name = name + "_btn", .x = kRowW - 122, .y = (kRowH - 70) / 2, .w = 115,
                 .h = 70, .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &TimeLimitRecharge::onClickBtn},
            };
            for (int i = 1; i <= kSlots; ++i)
                pay_rewards::AddSlot(c, "", rebateSlotOf(name, i), kRebateSlotX + static_cast<float>(i - 1) * kRebateSlotStep, kRebateSlotY,
                                     kRebateSlotSize, &TimeLimitRecharge::onClickSlot, true);
            ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
        }
        elem(name + "_diamond")->setTitle(std::to_string(tier.get("diamond").toInteger()) + Localize_cns("JING_SHI"));
        ui::Control* button = elem(name + "_btn");
        const Value id = tier.get("itemId");
        // Any value but nil counts as claimable, so it is the key's presence in the map that
        // decides, not what is stored under it.
        if (!claims.get(id).isNil()) {
            button->setTitle(Localize_cns("LINGQU"));
            controlDataTable[name + "_btn"] = Value::record({{"claim", id}});
        } else {
            button->setTitle(Localize_cns("CHONG_ZHI"));
            controlDataTable[name + "_btn"] = Value::record({{"pay", true}});
        }
        // The caption offset is 8 + 86 - 26 = 68. The tap map goes along because `onClickSlot`
        // looks the slots up in it.
        pay_rewards::FillPrizeSlots(*this, name, tier.get("itemPrize"), kSlots, kRebateSlotY + kRebateSlotSize - 26,
                                    kRebateCaptionRaise, controlDataTable);
    }
    list_->refreshScroll();
    writeEnd();
}

// Runs at the end of each `refresh` and has no timer of its own. When the server time equals
// `endTime`, the text already says that the activity has ended.
void TimeLimitRecharge::writeEnd() {
    if (!endTime) return;
    elem("tips")->setTitle(GetServerTime() < *endTime ? pay_rewards::FinishTimeText(*endTime + 1) : Localize_cns("YIJIESHU"));
}

void TimeLimitRecharge::sendQuery() { sendBareRequest(opCodes::C2G_RECHARGE_REBATE_QUERY); }

// ---- events and taps

void TimeLimitRecharge::onUiHide(const Value& args) {
    const Value window = args.get("window");
    auto* wnd = dynamic_cast<BaseWnd*>(window.object());
    // Each window's hide arrives here. The cast gives null for an object that is no `BaseWnd`, and
    // only the top-up screen matters, since a payment made there can change what is claimable.
    if (wnd && std::string(wnd->classname()) == "PayFrame") sendQuery();
}

void TimeLimitRecharge::onClickBtn(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    if (it == controlDataTable.end()) return;
    if (it->second.get("pay").truthy()) return pay_rewards::OpenTopUpAmounts();
    // If the claim is refused here, the tap ends without a query and the row stays as it is.
    if (!sendRechargeRebatePrize(it->second.get("claim").toInteger())) return;
    sendQuery();
}

void TimeLimitRecharge::onClickSlot(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    // Buttons and slots share the map. Button entries are records and slot entries are numbers, so
    // the number test keeps a button's entry out of the preview.
    if (it != controlDataTable.end() && it->second.isNumber())
        pay_rewards::ShowRewardPreview(Value::list({"item", it->second.toInteger(), 1}));
}

void TimeLimitRecharge::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
