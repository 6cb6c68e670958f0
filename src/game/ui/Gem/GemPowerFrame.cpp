/*
 * Lets the player choose energy items for ten slots and sends them off to be added to the stone
 * energy. The choice lives in the item system's list, reached through a cached pointer; slot taps
 * and quick add edit that list and then redraw the slots from it. Sending leaves the list alone: a
 * later event carrying the value 1 empties it. Event handlers are registered only while the window
 * is shown, and onShow ends by requesting the energy.
 */
#include "game/ui/Gem/GemPowerFrame.h"

#include "core/NumberText.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Gem/GemEnergy.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPwW = DESIGN_WIDTH, kPwH = 800;
constexpr float kPwPanelY = 240, kPwSlot = 90, kPwSlotStep = 110, kPwSlotX = 45;
}  // namespace

WindowDesc GemPowerFrame::describe() {
    WindowDesc d{
        .path = "Gem/GemPowerFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "powerBg", .x = 20, .y = 90, .w = 600, .h = 150,
             .scale_image = "moDaoNengLiangDi"},
            {.index_type = T::RichDisplayer, .name = "energy", .x = 0, .y = 140, .w = kPwW, .h = 50,
             .displayFlags = ui::TEXT_HCENTER},
            {.index_type = T::Button, .name = "showPanel_btn", .x = 220, .y = kPwPanelY + 200, .w = 200, .h = 70,
             .titleKey = "GEN_TIPS18", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu2_default",
             .event_name = E::MouseUp, .fun_index = &GemPowerFrame::onShowPanel},
            {.index_type = T::Window, .name = "addPanel", .x = 0, .y = kPwPanelY, .w = kPwW, .h = 460},
            {.index_type = T::Label, .name = "addPanelBg", .parent = "addPanel", .x = 20, .y = 0, .w = 600, .h = 460,
             .scale_image = "diBan"},
            {.index_type = T::Label, .name = "addTitle", .parent = "addPanel", .x = 0, .y = 10, .w = kPwW, .h = 36,
             .titleKey = "ADD_POWER_TIPS", .font = "ht_26_cc_stroke_ublack", .color = "gold"},
        },
    };
    for (int i = 1; i <= gem_energy::kSlots; ++i) {
        // Five slots make a row, so slot 7 lands at x = 45 + 110 = 155 and y = 60 + 120 = 180. The
        // second row then ends at 270, clear of the bar at 310.
        const float x = kPwSlotX + static_cast<float>((i - 1) % 5) * kPwSlotStep;
        const float y = 60 + static_cast<float>((i - 1) / 5) * (kPwSlot + 30);
        // The caption lies across the middle of the button, so it passes touches through;
        // otherwise taps there would not reach onOpenAddPowerFrame.
        const std::vector<ElemInfo> c = {
            {.index_type = T::Label, .name = slot(i, "frame"), .parent = "addPanel", .x = x, .y = y, .w = kPwSlot,
             .h = kPwSlot, .image = "kuang_1"},
            {.index_type = T::Button, .name = slot(i), .parent = "addPanel", .x = x + 5, .y = y + 5, .w = kPwSlot - 10,
             .h = kPwSlot - 10, .event_name = E::MouseUp, .fun_index = &GemPowerFrame::onOpenAddPowerFrame},
            {.index_type = T::Label, .name = slot(i, "caption"), .parent = "addPanel", .x = x, .y = y + 30,
             .w = kPwSlot, .h = 30, .titleKey = "GEN_TIPS25", .font = "ht_20_cc_stroke_ublack", .color = "white",
             .touchPassThrough = true},
        };
        d.controls.insert(d.controls.end(), c.begin(), c.end());
    }
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Label, .name = "tipsBar", .parent = "addPanel", .x = 20, .y = 310, .w = 600, .h = 40,
         .title = "", .font = "ht_22_cc_stroke_ublack", .color = "cyan", .scale_image = "tiaoDi"},
        {.index_type = T::Button, .name = "quick_btn", .parent = "addPanel", .x = 40, .y = 380, .w = 170, .h = 70,
         .titleKey = "GEN_TIPS20", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu2_default",
         .event_name = E::MouseUp, .fun_index = &GemPowerFrame::onQuickAdd},
        {.index_type = T::Button, .name = "start_btn", .parent = "addPanel", .x = 235, .y = 380, .w = 170, .h = 70,
         .titleKey = "GEN_TIPS21", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu2_default",
         .event_name = E::MouseUp, .fun_index = &GemPowerFrame::onAddPower},
        {.index_type = T::Button, .name = "panelReturn", .parent = "addPanel", .x = 430, .y = 380, .w = 170, .h = 70,
         .image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &GemPowerFrame::onclose},
    };
    d.controls.insert(d.controls.end(), lower.begin(), lower.end());
    return d;
}

std::string GemPowerFrame::slot(int i, const std::string& part) {
    // slot(7) gives powerSlot7 and slot(7, "frame") gives powerSlot7_frame. onOpenAddPowerFrame
    // reads the number back out of the button's name, so the prefix must stay the same in both
    // places.
    return "powerSlot" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}

// ---- life

void GemPowerFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kPwW, kPwH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GEN_TIPS11"));
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
        ui_util::SubscribeEvent(back, E::MouseUp, &GemPowerFrame::onclose, this);
    }
    createControls();
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("GemMenuFrame/GemPower_btn"), Value(), {},
                                       &BaseWnd::popShowWnd, this);
}

void GemPowerFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

void GemPowerFrame::onShow() {
    // Registered ahead of the request below, so an answer that raises these events finds its
    // handlers in place. The energy text is written only by onRefreshGemValue and keeps its old
    // content until that event arrives.
    RegisterEvent(EventDefine::GEM_POWER_VALUE_UPDATE, &GemPowerFrame::onRefreshGemValue, this);
    RegisterEvent(EventDefine::GEM_ENTER_VALUE_UPDATA, &GemPowerFrame::onRefreshGemEnterValue, this);
    if (explode_) explode_->showAction();
    BaseWnd::onShow();
    onCloseItem();
    sendMagicStoneEnergy(true);
}

void GemPowerFrame::onHide() {
    UnRegisterEvent(EventDefine::GEM_POWER_VALUE_UPDATE, &GemPowerFrame::onRefreshGemValue, this);
    UnRegisterEvent(EventDefine::GEM_ENTER_VALUE_UPDATA, &GemPowerFrame::onRefreshGemEnterValue, this);
    if (explode_) explode_->stop();
    BaseWnd::onHide();
}

std::vector<ItemPtr>& GemPowerFrame::itemList() {
    // Fetched on first use and then reused. The result refers to the item system's own list, so an
    // erase or push_back by a handler changes the stored choice directly.
    if (!ItemList_) ItemList_ = &ItemSystem::getInstance()->getGemItemList();
    return *ItemList_;
}

void GemPowerFrame::onCloseItem() {
    ui::Control* panel = mElemList["addPanel"];
    // The choice is emptied only while the slot panel is visible; with the panel hidden or absent
    // the list is kept.
    if (!panel || !panel->isVisible()) return;
    ItemSystem::getInstance()->setGemItemList({});
    ItemList_ = &ItemSystem::getInstance()->getGemItemList();
}

// ---- refresh

void GemPowerFrame::SetItemList() { onRefreshItemWnd(); }

void GemPowerFrame::onRefreshItemWnd() {
    // With three items chosen, slots 1 to 3 show them, while slots 4 to 10 get an empty image, the
    // plain frame and their caption back. A null entry is drawn as an empty slot too and adds
    // nothing to the total.
    ItemList_ = &ItemSystem::getInstance()->getGemItemList();
    const std::vector<ItemPtr>& list = *ItemList_;
    for (int i = 1; i <= gem_energy::kSlots; ++i) {
        const Item* item = i <= static_cast<int>(list.size()) ? list[static_cast<size_t>(i - 1)].get() : nullptr;
        if (ui::Control* icon = elem(slot(i)))
            icon->setImage(item ? GetItemImageNameByEntryId(item->getRefProperty("ItemEntry")).image : "");
        if (ui::Control* frame = elem(slot(i, "frame")))
            frame->setImage(item ? GetItemQualityImageNameByEntryId(item->getEntryId()).image : "kuang_1");
        if (ui::Control* caption = elem(slot(i, "caption"))) caption->setVisible(!item);
    }
    double total = 0;
    for (const ItemPtr& item : list)
        if (item) total += gem_energy::energyOf(*item);
    if (ui::Control* bar = elem("tipsBar"))
        bar->setTitle(list.empty() ? Localize_cns("GEN_TIPS18") : Localize_cns("GEN_TIPS36") + realToText(total));
    if (ui::Control* start = elem("start_btn")) start->setEnabled(!list.empty());
}

void GemPowerFrame::onRefreshGemValue(const Value&) {
    WriteRichText(elem("energy"),
                  Localize_cns("GEN_TIPS37") + std::to_string(ItemSystem::getInstance()->GetGemValue()),
                  "cyan", "ht_40_cc_stroke2_ublack");
    onRefreshItemWnd();
}

void GemPowerFrame::onRefreshGemEnterValue(const Value& args) {
    // The key is spelled falg and has to match the sender. The value 1 drops the choice; any other
    // value keeps it, so the same items stay in their slots and can be sent again.
    if (args.get("falg").toInteger() == 1) {
        itemList().clear();
        ItemSystem::getInstance()->setGemItemList({});
    }
    onRefreshItemWnd();
}

// ---- handlers

void GemPowerFrame::onOpenAddPowerFrame(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const int i = tapped ? ui_util::RowOfName(tapped->name(), "powerSlot") : 0;
    // Leaves before the list is touched when no slot number was found, which also keeps the index
    // i - 1 below from going negative.
    if (i < 1) return;
    std::vector<ItemPtr>& list = itemList();
    // Slots fill without gaps, so a number past the end of the list is an empty slot and opens the
    // picker. With four items, tapping slot 2 removes the second and moves the later ones into
    // slots 2 and 3, while tapping slot 5 opens the picker.
    if (i > static_cast<int>(list.size())) {
        pushShowWnd("GemAddPowerFrame");
        return;
    }
    list.erase(list.begin() + (i - 1));
    onRefreshItemWnd();
}

void GemPowerFrame::onQuickAdd(const Value&) {
    const std::vector<Item*> candidates = gem_energy::energyItems();
    if (candidates.empty()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("ONE_KEY_ADD_TIPS"));
        return;
    }
    std::vector<ItemPtr>& list = itemList();
    // p is the next slot to fill, counted from 1: with three items chosen it starts at 4, so at
    // most seven more go in, and a full list starts at 11 and takes none. Candidates whose id is
    // already chosen are skipped without using up a slot.
    size_t p = list.size() + 1;
    for (size_t c = 0; p <= gem_energy::kSlots && c < candidates.size(); ++c)
        if (!gem_energy::checkItemList(list, candidates[c]->getProperty("id").toInteger())) {
            list.push_back(table_copy(*candidates[c]));
            ++p;
        }
    onRefreshItemWnd();
}

void GemPowerFrame::onAddPower(const Value&) {
    // Only the ids are sent, and the slots stay filled; onRefreshGemEnterValue empties them once
    // its event reports 1.
    std::vector<int64_t> ids;
    for (const ItemPtr& item : itemList())
        if (item) ids.push_back(item->getProperty("id").toInteger());
    sendMagicStoneAddEnergy(ids);
}

void GemPowerFrame::onShowPanel(const Value&) {
    if (ui::Control* panel = elem("addPanel")) {
        if (panel->isVisible()) return;
        panel->setVisible(true);
    }
    onRefreshItemWnd();
}

void GemPowerFrame::onclose(const Value&) {
    // hideAction can close the window through the popShowWnd callback the action received in
    // onLoad; without an action the window is popped directly.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg
