/*
 * Runs a modal popup that asks for a yes or no about one item. The opener stores the item, text
 * and callbacks through the onSet methods, which write fields and draw nothing. onShow then draws
 * the item and text, so both must be set before the window is shown. Both buttons and the
 * modal-screen event end in answer(), which passes the stored listener to the chosen callback.
 */
#include "game/ui/Item/EquipMake/ResolveSureFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/Item.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kSureW = 400, kSureH = 400;
}  // namespace

WindowDesc ResolveSureFrame::describe() {
    return {
        .path = "Item/EquipMake/ResolveSureFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kSureW, .h = kSureH, .scale_image = "Tips"},
            {.index_type = T::Label, .name = "icon", .x = 150, .y = 40, .w = 100, .h = 100},
            {.index_type = T::Label, .name = "iconFrame", .x = 150, .y = 40, .w = 100, .h = 100, .image = "kuang_wuPin"},
            {.index_type = T::Label, .name = "text", .x = 20, .y = 160, .w = 360, .h = 110, .font = "ht_24_cc",
             .color = "navajowhite"},
            {.index_type = T::Button, .name = "confirm_btn", .x = 30, .y = 300, .w = 150, .h = 70,
             .titleKey = "TASK_EDIT_NODE_OPTION_CONFIRM", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &ResolveSureFrame::onClickConfirm},
            {.index_type = T::Button, .name = "cancel_btn", .x = 220, .y = 300, .w = 150, .h = 70, .titleKey = "CANCEL",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &ResolveSureFrame::onClickCancel},
        },
    };
}

void ResolveSureFrame::onLoad() {
    // Half of what the design size leaves over on each axis is the offset, which centres the 400
    // by 400 frame.
    ui_util::SetFrameSize(mRootFrame, kSureW, kSureH, (DESIGN_WIDTH - kSureW) / 2, (DESIGN_HEIGHT - kSureH) / 2);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // A tap outside the modal frame counts as a cancel, so the cancel callback runs for it too.
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &ResolveSureFrame::onClickCancel, this);
}

void ResolveSureFrame::onUnLoad() {}

void ResolveSureFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    const Item* item = Item::from(item_);
    // The image is set in both cases, so an item that cannot be resolved does not leave the icon
    // of an earlier show in place.
    if (ui::Control* icon = mElemList["icon"]) icon->setImage(item ? "item_" + std::to_string(item->getEntryId()) : "");
    if (ui::Control* text = mElemList["text"]) text->setTitle(text_);
}

void ResolveSureFrame::onHide() {
    // Undoes the setModal(true) of onShow. The check lets a hide run when there is no root frame.
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
}

void ResolveSureFrame::onSetitem(const Value& item) { item_ = item; }
void ResolveSureFrame::onSettext(const std::string& text) { text_ = text; }

void ResolveSureFrame::onSetcallback(const Value& list) {
    // Value lists count from 1. Each call overwrites all three fields, so no callback of an
    // earlier opener is kept.
    confirm_ = list.get(1);
    cancel_ = list.get(2);
    listener_ = list.get(3);
}

void ResolveSureFrame::onClickConfirm(const Value&) { answer(confirm_); }
void ResolveSureFrame::onClickCancel(const Value&) { answer(cancel_); }

// The popup hides first; a callback that was never set is skipped.
void ResolveSureFrame::answer(const Value& callback) {
    // With the hide done first, a callback that shows this popup again is not undone by a hide
    // that follows it.
    hideWnd();
    if (callback.isFunction()) callback({listener_});
}

}  // namespace rpg
