/*
 * Rebuilds a list of VIP rewards from the data the welfare activity holds. onShow registers for
 * updates, draws an empty list and sends the request; rows appear when a later UPDATE_WELFARE or
 * hero update reaches refreshFrame(true). fillRow then draws each row and stores in
 * controlDataTable what a tap on its controls means, a number for a claim and a table for a reward
 * preview. The tap handlers for claims and previews go by that map, so it has to be cleared and
 * refilled together with the rows.
 */
#include "game/ui/Pay/FeedBackFrame.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr const char* kRewardList = "feedBack_list";
constexpr float kRewardSlot = 100;
// Slots 1 and 2 take funds, gold, items and pets in that order; slot 3 is kept for petmod.
constexpr int kRewardSlots = 3;

std::string rewardSlot(const std::string& row, int i) { return row + "_slot" + std::to_string(i); }
}  // namespace

WindowDesc FeedBackFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/FeedBackFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "tipsBand", .x = 25, .y = 85, .w = 590, .h = 50,
                 .titleKey = "CHONGZHIHINI", .font = "ht_20_cc", .color = "navajowhite", .scale_image = "tips_xinXiDi03"},
            }};
}

void FeedBackFrame::init(Args&) {
    my_recharge = 0;
    builds = 0;
}

void FeedBackFrame::destory() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

std::string FeedBackFrame::rowName(int row) { return std::string(kRewardList) + "_item" + std::to_string(row); }

// ---- life

void FeedBackFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHONGZHIHUIKUI"));
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &FeedBackFrame::onClickReturn, this);
    if (ui::Control* backTitle = mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kRewardList, mElemList, ui::Rect::xywh(25, 145, kRowW, kHeight - 145 - 100));
    // hideWnd is handed over here; onClickReturn only starts the slide out and does not hide the
    // window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void FeedBackFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    controlDataTable.clear();
}

void FeedBackFrame::onShow() {
    // Both handlers are registered before the request is sent, so that no update raised by its
    // answer is missed; onHide removes them with the same function and object.
    RegisterEvent(EventDefine::UPDATE_WELFARE, &FeedBackFrame::onWelfare, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &FeedBackFrame::onHeroUpdate, this);
    slides_.show(0, false);
    // Empties the list first, as rows of an earlier show could be out of date until the answer
    // comes.
    refreshFrame(false);
    sendBareRequest(opCodes::C2G_RECHARGE_REWARD_INFO, true);
}

void FeedBackFrame::onHide() {
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &FeedBackFrame::onWelfare, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &FeedBackFrame::onHeroUpdate, this);
    slides_.hide();
}

// ---- events

void FeedBackFrame::onWelfare(const Value&) { refreshFrame(true); }

// The layer hands the whole new hero record; it carries new save records when its `saveRecord` is
// not the table the old record held.
void FeedBackFrame::onHeroUpdate(const Value& args) {
    const Value before = args.get("oldProperty").get("saveRecord");
    const Value after = args.get("newProperty").get("saveRecord");
    // The tables are compared by address, not by content: a save record changed in place looks
    // unchanged here and causes no rebuild. A missing new record also ends the handler.
    if (after.isNil() || after.tablePtr() == before.tablePtr()) return;
    refreshFrame(true);
}

// ---- rows

void FeedBackFrame::refreshFrame(bool withData) {
    ++builds;
    std::vector<Value> rows;
    if (withData) {
        // The VIP level is read again with each data rebuild, because fillRow compares it with the
        // row's index to decide on the button.
        my_recharge = GetHeroProperty("VIP_level").toInteger();
        auto* welfare = GetActivityAs<WelfareActivity>(ActivityDefine::Welfare);
        const Value list = welfare ? welfare->GetRecharge() : Value::table();
        // Keys run from 1 to len() inclusive; a zero-based loop would ask for key 0 and leave out
        // the last row.
        for (size_t i = 1; list.isTable() && i <= list.len(); ++i) rows.push_back(list.get(static_cast<int64_t>(i)));
        std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
            return a.get("number").toInteger() < b.get("number").toInteger();
        });
    }
    // No list exists before onLoad or after onUnLoad; my_recharge and builds are updated all the
    // same.
    if (!list_) return;
    list_->clearItemList();
    // Row names repeat from one build to the next, so an old entry would give a new control the
    // former row's claim or preview.
    controlDataTable.clear();
    for (size_t k = 0; k < rows.size(); ++k) fillRow(static_cast<int>(k) + 1, rows[k]);
    list_->refreshScroll();
}

void FeedBackFrame::fillRow(int k, const Value& row) {
    using T = ui::ControlType;
    auto [window, made] = list_->getItemWindow(k, kRowW, kRowH, std::nullopt, 6);
    if (!window) return;
    const std::string name = rowName(k);
    // Controls are created only for a fresh row window. Everything after this block must therefore
    // set each control anew, including hiding what an earlier row showed.
    if (made) {
        std::vector<ElemInfo> c{
            {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
             .scale_image = "tips_wuPinTiao"},
            {.index_type = T::Label, .name = name + "_vipIcon", .x = 15, .y = 45, .w = 90, .h = 50,
             .image = "VIPbiaoShi_01"},
            {.index_type = T::Label, .name = name + "_vipNum", .x = 105, .y = 45, .w = 50, .h = 50, .title = "",
             .font = "ht_30_lc_stroke_ublack", .color = "orange"},
            {.index_type = T::Label, .name = name + "_badge", .x = 10, .y = 35, .w = 150, .h = 70,
             .image = "VIPbiaoShi_houjue"},
            {.index_type = T::Button, .name = name + "_btn", .x = kRowW - 150, .y = (kRowH - 70) / 2, .w = 135, .h = 70,
             .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &FeedBackFrame::onClickBtn},
        };
        for (int i = 1; i <= kRewardSlots; ++i) {
            const std::string slot = rewardSlot(name, i);
            pay_rewards::AddSlot(c, "", slot, 165 + static_cast<float>(i - 1) * (kRewardSlot + 6), 22, kRewardSlot,
                                 &FeedBackFrame::onOpenTips);
            c.push_back({.index_type = T::Label, .name = slot + "_preview", .x = 165 + static_cast<float>(i - 1) * (kRewardSlot + 6),
                         .y = 22, .w = kRewardSlot, .h = 26, .titleKey = "VIP_JINJIEYULAN", .font = "ht_18_cc",
                         .color = "yellow", .visible = false, .touchPassThrough = true});
        }
        ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
    }

    const int64_t number = row.get("number").toInteger();
    const bool special = pay_rewards::IsSpecialVipLevel(number);
    const Value badge = GetDataRow("SuperVipImageConfig", number).get("image");
    elem(name + "_badge")->setVisible(special);
    // The image lookup above runs for ordinary levels as well; its result counts only when the
    // level is special and the cell is text, otherwise the badge gets an empty image.
    elem(name + "_badge")->setImage(special && badge.isText() ? badge.text() : "");
    elem(name + "_vipIcon")->setVisible(!special);
    elem(name + "_vipNum")->setVisible(!special);
    elem(name + "_vipNum")->setTitle(std::to_string(number));

    // A reused row may have held more rewards than the new one fills, so all three slots return to
    // the blank state first.
    for (int i = 1; i <= kRewardSlots; ++i) {
        const std::string slot = rewardSlot(name, i);
        pay_rewards::ClearSlot(*this, slot);
        elem(slot + "_frame")->setImage(FightPetQualityImage(opPetQuality::no));
        elem(slot + "_preview")->setVisible(false);
    }
    const Value prize = row.get("prize");
    int counter = 0;
    // Takes the next slot and files the tuple under its icon's name, where onOpenTips looks it up.
    // The counter is raised before use, so the first call gives slot 1.
    auto put = [&](const Value& tuple) {
        const std::string slot = rewardSlot(name, ++counter);
        controlDataTable[slot + "_icon"] = tuple;
        return slot;
    };
    // Each source stops once two slots are filled. Funds 500, gold 0 and three items give funds in
    // slot 1 and the first item in slot 2; the other items and the pets are not shown.
    if (const int64_t funds = prize.get("funds").toInteger(); funds != 0 && counter < 2) {
        const std::string slot = put(Value::list({"item", SpecailItemId::FUNDS, funds}));
        pay_rewards::FillItemSlot(*this, slot, SpecailItemId::FUNDS, funds);
    }
    if (const int64_t gold = prize.get("gold").toInteger(); gold != 0 && counter < 2) {
        const std::string slot = put(Value::list({"item", SpecailItemId::GOLD, gold}));
        pay_rewards::FillItemSlot(*this, slot, SpecailItemId::GOLD, gold);
    }
    const Value items = prize.get("item");
    for (size_t i = 1; items.isTable() && i <= items.len() && counter < 2; ++i) {
        const Value item = items.get(static_cast<int64_t>(i));
        const int64_t entry = item.get(1).toInteger(), count = item.get(2).toInteger();
        pay_rewards::FillItemSlot(*this, put(Value::list({"item", entry, count})), entry, count);
    }
    const Value pets = prize.get("pet");
    for (size_t i = 1; pets.isTable() && i <= pets.len() && counter < 2; ++i) {
        const int64_t entry = pets.get(static_cast<int64_t>(i)).toInteger();
        const std::string slot = put(Value::list({"pet", entry}));
        pay_rewards::FillPetSlot(*this, slot, entry);
        elem(slot + "_frame")->setImage(PetSystem::getInstance()->getPetQualityCase(entry));
    }
    // Written straight to slot 3 without the counter, so it keeps its place even when slots 1 and
    // 2 are empty, and only this slot shows the preview label.
    if (const int64_t petmod = prize.get("petmod").toInteger(); petmod != 0) {
        const std::string slot = rewardSlot(name, kRewardSlots);
        controlDataTable[slot + "_icon"] = Value::list({"pet", petmod});
        pay_rewards::FillPetSlot(*this, slot, petmod);
        elem(slot + "_frame")->setImage(PetSystem::getInstance()->getPetQualityCase(petmod));
        elem(slot + "_preview")->setVisible(true);
    }

    ui::Control* button = elem(name + "_btn");
    button->setTitle(Localize_cns("LINGQU"));
    button->setEnabled(true);
    const int64_t index = prize.get("index").toInteger();
    // With my_recharge 3, a row with index 4 is disabled, while index 3 goes on to the record
    // test.
    if (my_recharge < index) {
        button->setEnabled(false);
    } else if (!pay_rewards::IsRecordSet(getSaveRecord(static_cast<int>(prize.get("recordKey").toInteger())))) {
        button->setTitle(Localize_cns("YILINGQU"));
        button->setEnabled(false);
    } else {
        // A disabled button gets no entry, so onClickBtn finds nothing for it even if a tap gets
        // through.
        controlDataTable[name + "_btn"] = Value(index);
    }
}

// ---- taps

void FeedBackFrame::onClickBtn(const Value& args) {
    auto it = controlDataTable.find(args["name"].toString());
    // Icon entries hold tables and button entries numbers; the type test keeps a preview tuple
    // from being sent as a claim.
    if (it == controlDataTable.end() || !it->second.isNumber()) return;
    sendRechargeRewardAward(it->second.toInteger());
}

void FeedBackFrame::onOpenTips(const Value& args) {
    auto it = controlDataTable.find(args["name"].toString());
    if (it != controlDataTable.end() && it->second.isTable()) pay_rewards::ShowRewardPreview(it->second);
}

void FeedBackFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
