/*
 * Shows one received item in a popup and decides what follows when it is closed. setItemGot stores
 * the item and the reset flag, showWidthPetUId shows the window, and onShow draws the slot from
 * the stored fields, so the data has to be set first. layerCall reaches the same two methods by
 * operation name. On closing, a pending pet popup wins over the circle request, and that request
 * wins over a plain hide.
 */
#include "game/ui/Pet/GetGiftFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PetEquipLooks.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Centres the slot across the window: (386 - 100) / 2 = 143.
constexpr float kSlot = 100, kSlotX = (GetGiftFrame::kW - kSlot) / 2, kSlotY = 110;

// A plain range test, so it relies on White having the lowest and Green the highest value of the
// accepted qualities.
bool isEquipQuality(int quality) { return quality >= opEquipQuality::White && quality <= opEquipQuality::Green; }
}  // namespace

// The frame, its title and its close button come from the template.
WindowDesc GetGiftFrame::describe() {
    return {
        .path = "Pet/GetGiftFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "slot", .x = kSlotX, .y = kSlotY, .w = kSlot, .h = kSlot,
             .image = "kuang02"},
            {.index_type = T::Label, .name = "quality", .parent = "slot", .x = 0, .y = 0, .w = kSlot, .h = kSlot,
             .image = "kuang_1", .touchPassThrough = true},
            {.index_type = T::Button, .name = "icon", .parent = "slot", .x = 10, .y = 10, .w = kSlot - 20,
             .h = kSlot - 20, .event_name = ui::UiEvent::MouseUp, .fun_index = &GetGiftFrame::onClickIcon},
            {.index_type = T::Label, .name = "count", .parent = "slot", .x = 0, .y = kSlot - 28, .w = kSlot - 8,
             .h = 24, .font = "ht_20_rc_stroke", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "itemName", .x = 40, .y = kSlotY + kSlot + 20, .w = kW - 80, .h = 36,
             .font = "ht_24_cc_stroke"},
        },
    };
}

// ---- life

void GetGiftFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center, 0, kDownY);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("INVITE_FAILED_REPAY"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &GetGiftFrame::onClickClose, this);
    createControls();
}

void GetGiftFrame::onUnLoad() {}

void GetGiftFrame::onShow() {
    // Listens only between show and hide; onHide must name the same event, handler and object to
    // undo it.
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &GetGiftFrame::onEnterHoop, this);
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    refresh();
}

void GetGiftFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &GetGiftFrame::onEnterHoop, this);
    mRootFrame->setModal(false);
    BaseWnd::onHide();
}

// ---- operations

void GetGiftFrame::setItemGot(const Value& entry, const Value& count, int quality, bool reset) {
    // Stores without drawing: a popup already on screen keeps its old content until refresh runs
    // at the next onShow.
    itemEntry = entry;
    itemCount = count;
    itemQuality = quality;
    resetFaZhen = reset;
}

Value GetGiftFrame::showWidthPetUId(const Value&) {
    // The result is read after showWnd, so the caller learns whether the popup is really visible.
    showWnd();
    return Value(isVisible());
}

Value GetGiftFrame::layerCall(const std::string& operation, const Value& args) {
    // Takes an argument by name, or by its position counted from 1 when the name yields nil. A
    // named false is not nil, so it is kept and the position is not tried.
    auto field = [&args](const char* name, int64_t index) {
        const Value v = args.get(name);
        return v.isNil() ? args.get(index) : v;
    };
    if (operation == "setItemGot") {
        setItemGot(field("itemEntry", 1), field("itemCount", 2), static_cast<int>(field("itemQuality", 3).toInteger()),
                   field("resetFaZhen", 4).truthy());
        return Value(true);
    }
    if (operation == "showWidthPetUId") return showWidthPetUId(field("petId", 1));
    return BaseWnd::layerCall(operation, args);
}

// ---- handlers

void GetGiftFrame::onClickIcon(const Value&) {
    // The hint takes an item object, so one is built from the entry and quality alone; the count
    // plays no part in it.
    ItemPtr preview = Item::New(Value::record({{"entry", itemEntry}, {"equip_quality", itemQuality}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

// Pending got-pet popups come first; the reset flag asks for the circle at every tap and the popup
// stays until the answer comes.
void GetGiftFrame::onClickClose(const Value&) {
    PetSystem* pets = PetSystem::getInstance();
    // This branch returns before the reset flag is looked at, so with both pending the pet popup
    // is shown and no circle is requested. The popup hides itself before the next one opens.
    if (pets->gotPetPrizeEx()) {
        if (BaseWnd* recruit = WngMrg::getInstance()->findMadeWindow("QuickRecruitFrame"); recruit && recruit->isVisible())
            recruit->hideWnd();
        hideWnd();
        pets->showGotPetEx();
        return;
    }
    if (resetFaZhen) {
        recruit_road::AskForCircle();
        return;
    }
    hideWnd();
}

// Does not look at resetFaZhen: a PET_ENTER_HOOP that arrives while the popup is shown is passed
// on with this window.
void GetGiftFrame::onEnterHoop(const Value& args) { recruit_road::OpenCircleOverHub(*this, args, true); }

// ---- refresh

// A quality other than the five leaves the slot as it was.
void GetGiftFrame::refresh() {
    if (!isEquipQuality(itemQuality)) return;
    const equip_look::Look look = equip_look::look(itemQuality);
    if (ui::Control* frame = mElemList["quality"]) frame->setImage(look.frame);
    if (ui::Control* icon = mElemList["icon"]) icon->setImage(GetItemImageNameByEntryId(itemEntry).image);
    // The count stays a Value and is printed as it came, so 3 reads "x3".
    if (ui::Control* count = mElemList["count"]) count->setTitle("x" + itemCount.toString());
    if (ui::Control* name = mElemList["itemName"]) {
        name->setTitle(ItemSystem::getInstance()->getItemName(itemEntry));
        // The name takes its colour from the same look as the frame, which keeps the two in step
        // for each quality.
        name->setTitleColor(ui::colorByName(look.color));
    }
}

}  // namespace rpg
