/*
 * Turns the `VipGiftsConfig` row of the hero's VIP level into at most three filled slots, with a
 * preview tuple kept for each. Rewards take the slots in a fixed order: funds, gold, pets, items;
 * whatever comes after the third is not shown. `onShow` runs `refresh` each time and hides the
 * window again when it returns false. The claim button sends a request that names neither level
 * nor reward, and closes the window without waiting for an answer.
 */
#include "game/ui/Pay/VipGiftFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kGiftPopupSlot = 110, kSlotGap = 40, kSlotY = 110;

}  // namespace

WindowDesc VipGiftFrame::describe() {
    using T = ui::ControlType;
    std::vector<ElemInfo> c;
    // Centres the row: (520 - 3 * 110 - 2 * 40) / 2 = 55, which puts the slots at x 55, 205 and
    // 355.
    const float left = (kWidth - kSlots * kGiftPopupSlot - (kSlots - 1) * kSlotGap) / 2;
    for (int i = 1; i <= kSlots; ++i)
        pay_rewards::AddSlot(c, "", slotName(i), left + static_cast<float>(i - 1) * (kGiftPopupSlot + kSlotGap), kSlotY, kGiftPopupSlot,
                             &VipGiftFrame::onClickSlot, true);
    c.push_back({.index_type = T::Button, .name = "lingqu", .x = (kWidth - 160) / 2, .y = kHeight - 110, .w = 160, .h = 77,
                 .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &VipGiftFrame::onGivePrize});
    return {.path = "Pay/VipGiftFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

void VipGiftFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    // The title controls belong to the template and not to `describe`, so each is tested before
    // use.
    if (ui::Control* title = mElemList["title"]) {
        title->setTitle(Localize_cns("CHONGZHIHINI5"));
        title->setTitleColor(ui::colorByName("oldlace"));
    }
    // The title stands on the template's title background, which shows no image here.
    if (ui::Control* titleBg = mElemList["title_bg"]) titleBg->setImage("");
    // With the template's own exits hidden, the claim button is the one control set up here that
    // closes the window.
    for (const char* name : {"close_btn", "return"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    createControls();
}

void VipGiftFrame::onUnLoad() { previews.clear(); }

void VipGiftFrame::onShow() {
    BaseWnd::onShow();
    // Modal is set before the refresh test, so the hide after a false result goes through
    // `onHide`, which takes it off again.
    mRootFrame->setModal(true);
    if (!refresh()) hideWnd();
}

void VipGiftFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
}

bool VipGiftFrame::refresh() {
    // Cleared before the tests, so a refresh that returns false leaves no old preview behind.
    previews.clear();
    const int64_t level = VipSystem::getInstance()->GetVipLevel();
    const Value row = GetDataRow("VipGiftsConfig", level);
    if (!row.isTable()) return false;
    if (pay_rewards::IsRecordSet(getSaveRecord(opSaveRecordKey::vipGifts)) || level <= 0) return false;

    int filled = 0;
    // Hands out the next free slot: it wipes it, shows it and stores the tuple that a tap
    // previews. Callers must fill the slot after this call, since it clears what was there. An
    // empty name means that all slots are taken: with funds, gold and two pets, the second pet
    // gets "".
    auto next = [&](const Value& tuple) -> std::string {
        if (filled >= kSlots) return "";
        const std::string slot = slotName(++filled);
        pay_rewards::ClearSlot(*this, slot);
        pay_rewards::ShowSlot(*this, slot, true);
        previews[slot + "_icon"] = tuple;
        return slot;
    };
    // An amount of 0 uses up no slot, so the gold moves to the first one when there are no funds.
    if (const int64_t funds = row.get("funds").toInteger(); funds != 0)
        if (std::string slot = next(Value::list({"item", SpecailItemId::FUNDS, funds})); !slot.empty()) {
            elem(slot + "_icon")->setImage("item_10003");
            elem(slot + "_count")->setTitle("x" + std::to_string(funds));
        }
    if (const int64_t gold = row.get("gold").toInteger(); gold != 0)
        if (std::string slot = next(Value::list({"item", SpecailItemId::GOLD, gold})); !slot.empty()) {
            elem(slot + "_icon")->setImage("item_10005");
            elem(slot + "_count")->setTitle("x" + std::to_string(gold));
        }
    const Value pets = row.get("pet");
    // The column may hold one pet number or a list of them. A single number is wrapped, so one
    // loop serves both; any other value gives no pets.
    const Value petList = pets.isNumber() ? Value::list({pets}) : pets;
    for (size_t i = 1; petList.isTable() && i <= petList.len(); ++i) {
        const int64_t entry = petList.get(static_cast<int64_t>(i)).toInteger();
        if (std::string slot = next(Value::list({"pet", entry})); !slot.empty()) pay_rewards::FillPetSlot(*this, slot, entry);
    }
    const Value items = row.get("itemList");
    // A first element that is a number marks a single {entry, count} pair: {7, 2} becomes {{7,
    // 2}}, while {{7, 2}, {8, 1}} stays as it is.
    const Value itemList = items.isTable() && items.get(1).isNumber() ? Value::list({items}) : items;
    for (size_t i = 1; itemList.isTable() && i <= itemList.len(); ++i) {
        const Value item = itemList.get(static_cast<int64_t>(i));
        const int64_t entry = item.get(1).toInteger(), count = item.get(2).toInteger();
        std::string slot = next(Value::list({"item", entry, count}));
        if (slot.empty()) continue;
        pay_rewards::FillItemSlot(*this, slot, entry, count);
        const Value info = ItemSystem::getInstance()->getItemTemplateInfo(entry);
        // Materials get the name from their template, written after `FillItemSlot` so that it is
        // the text that stays.
        if (info.get("type").toInteger() == opItemType::ITEM_TYPE_MATERIAL) elem(slot + "_name")->setTitle(info.get("name").toString());
    }
    // Slots keep their content between shows, so the unused ones are wiped: with one reward, slots
    // 2 and 3.
    for (int i = filled + 1; i <= kSlots; ++i) {
        pay_rewards::ClearSlot(*this, slotName(i));
        elem(slotName(i) + "_icon")->setVisible(false);
    }
    return true;
}

void VipGiftFrame::onGivePrize(const Value&) {
    sendBareRequest(opCodes::C2G_BUY_VIP_GIFTS);
    hideWnd();
}

void VipGiftFrame::onClickSlot(const Value& args) {
    auto it = previews.find(args["name"].toString());
    // Only filled slots have an entry, so a tap on an empty one does nothing.
    if (it != previews.end()) pay_rewards::ShowRewardPreview(it->second);
}

}  // namespace rpg
