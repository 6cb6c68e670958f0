/*
 * Lays out one dialog request and reports the player's answer. setMsgData has to run before the
 * show, because onShow takes the text, the layout type and the "not today" key from msgData. The
 * button taps end in answer, which hides the window and passes true or false to msgData.ret. The
 * public setters serve onShow and also the request's caller, which receives this window once the
 * standard layout is in place.
 */
#include "game/ui/Common/ConfirmFrame.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// The box size serves both describe, which centres the box in the design space, and onShow, which
// centres a lone OK button in it.
constexpr float kBoxW = 450;
constexpr float kBoxH = 340;
}  // namespace

// The two buttons have no title or image here, since onShow gives them both for the request's
// type. Positions are relative to the box: the "not today" row is 210 wide and starts at (450 -
// 210) / 2 = 120, and the buttons span 50 to 200 and 250 to 400, which leaves 50 on either side.
WindowDesc ConfirmFrame::describe() {
    using T = ui::ControlType;
    const std::string font = "ht_24_cc_stroke_saddlebrown";
    return {
        .path = "Common/ConfirmFrame",
        .group = NO_ENTRY,
        .controls = {
            {.index_type = T::Window, .name = "bgFrame", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .rect_color = "black", .alpha = 76},
            {.index_type = T::Window, .name = "wnd", .x = (DESIGN_WIDTH - kBoxW) / 2, .y = (DESIGN_HEIGHT - kBoxH) / 2,
             .w = kBoxW, .h = kBoxH, .scale_image = "JGGtongYongHeiDi"},
            {.index_type = T::Label, .name = "bg", .parent = "wnd", .x = 0, .y = 0, .w = kBoxW, .h = kBoxH,
             .scale_image = "tips"},
            {.index_type = T::RichDisplayer, .name = "text", .parent = "wnd", .x = 55, .y = 30, .w = 340, .h = 130,
             .font = "ht_24_lc", .displayFlags = ui::TEXT_VCENTER | ui::TEXT_VREVERSE | ui::TEXT_HCENTER},
            {.index_type = T::Window, .name = "doNotAskToday", .parent = "wnd", .x = (kBoxW - 210) / 2, .y = 162,
             .w = 210, .h = 55},
            {.index_type = T::CheckBox, .name = "gouXuan", .parent = "doNotAskToday", .x = 0, .y = 0, .w = 56,
             .h = 55, .scale_image = "gouxuan_tab", .checkMode = true},
            {.index_type = T::Label, .name = "toDayTips", .parent = "doNotAskToday", .x = 60, .y = 0, .w = 150,
             .h = 55, .titleKey = "TODAY_NO_TIPS", .font = "ht_20_lc", .color = "white"},
            {.index_type = T::Button, .name = "cancel", .parent = "wnd", .x = 50, .y = 220, .w = 150, .h = 77,
             .font = font, .color = "white", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &ConfirmFrame::OnClickCancel},
            {.index_type = T::Button, .name = "ok", .parent = "wnd", .x = 250, .y = 220, .w = 150, .h = 77,
             .font = font, .color = "white", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &ConfirmFrame::OnClickOK},
        },
    };
}

void ConfirmFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Effect);
    createControls();
}

void ConfirmFrame::setMsgText(const std::string& text) {
    fillTipText(elem<ui::RichDisplayer>("text"), text, "ht_24_lc", 0);
}

// These setters do nothing when their control is missing. A change made by one request's caller
// does not carry over to the next, because onShow sets the text, image, size and place of OK again
// for every type, and those of cancel whenever it is shown.
void ConfirmFrame::setOkText(const std::string& text) {
    if (ui::Control* c = mElemList["ok"]) c->setTitle(text);
}
void ConfirmFrame::setOkImage(const std::string& name) {
    if (ui::Control* c = mElemList["ok"]) c->setImage(name);
}
void ConfirmFrame::setOkWH(float width, float height) {
    if (ui::Control* c = mElemList["ok"]) c->setSize(width, height);
}
void ConfirmFrame::setOkXY(float x, float y) {
    if (ui::Control* c = mElemList["ok"]) c->setPos(x, y);
}
void ConfirmFrame::setCancelText(const std::string& text) {
    if (ui::Control* c = mElemList["cancel"]) c->setTitle(text);
}
void ConfirmFrame::setCancelImage(const std::string& name) {
    if (ui::Control* c = mElemList["cancel"]) c->setImage(name);
}
void ConfirmFrame::setCancelWH(float width, float height) {
    if (ui::Control* c = mElemList["cancel"]) c->setSize(width, height);
}
void ConfirmFrame::setCancelXY(float x, float y) {
    if (ui::Control* c = mElemList["cancel"]) c->setPos(x, y);
}

void ConfirmFrame::onShow() {
    BaseWnd::onShow();
    setMsgText(msgData.msg);
    // Only a listed key can be silenced for the day, so the row is hidden for other requests. The
    // tick is cleared at each show, or the choice made for one question would carry over to the
    // next.
    const bool listed = isConfirmFromKey(msgData.callbackData.userData);
    if (ui::Control* box = mElemList["doNotAskToday"]) box->setVisible(listed);
    if (auto* check = elem<ui::CheckBox>("gouXuan")) check->setChecked(false);

    ui::Control* cancel = mElemList["cancel"];
    // The OK-only type centres its button at (450 - 150) / 2 = 150. The recharge type has a wide
    // OK from 60 to 268 and a cancel button from 300 to 407 that shows an image without text. Any
    // other type gets the question layout with two equal buttons.
    switch (msgData.dialogType) {
    case CONFIRM_DIALOG_YES:
        if (cancel) cancel->setVisible(false);
        setOkText(Localize_cns("SURE")), setOkImage("anNiu7_default"), setOkWH(150, 77);
        setOkXY((kBoxW - 150) / 2, 220);
        break;
    case CONFIRM_DIALOG_FOR_RECHARGE:
        if (cancel) cancel->setVisible(true);
        setCancelText(""), setCancelImage("anNiu6_default"), setCancelWH(107, 88), setCancelXY(300, 210);
        setOkText(Localize_cns("CHONG_ZHI")), setOkImage("anNiu7_default"), setOkWH(208, 75), setOkXY(60, 220);
        break;
    default:
        if (cancel) cancel->setVisible(true);
        setCancelText(Localize_cns("CANCEL")), setCancelImage("anNiu7_default"), setCancelWH(150, 77);
        setCancelXY(50, 220);
        setOkText(Localize_cns("SURE")), setOkImage("anNiu7_default"), setOkWH(150, 77), setOkXY(250, 220);
        break;
    }
    // This comes last so that whatever the caller changes through the setters overrides the
    // standard layout instead of being overwritten by it.
    if (DialogCallBackTarget* caller = msgData.callbackData.caller())
        caller->DialogShowCallBack(this, msgData.callbackData.userData);
}

void ConfirmFrame::onHide() { BaseWnd::onHide(); }

void ConfirmFrame::answer(bool result) {
    // The dialog hides before the answer, so a question asked from the answer finds it free.
    hideWnd();
    // A request without a `ret` is just closed.
    if (msgData.ret) msgData.ret->DialogCallBack(result, msgData.callbackData);
}

// The tick counts only together with OK; a cancel leaves the key unsilenced even when the box is
// ticked. `key` refers into msgData, so it is used before answer runs the callback, which may
// bring a new request.
void ConfirmFrame::OnClickOK(const Value&) {
    const Value& key = msgData.callbackData.userData;
    auto* check = elem<ui::CheckBox>("gouXuan");
    if (msgData.ret && isConfirmFromKey(key) && check && check->isChecked()) silenceToday(key);
    answer(true);
}

void ConfirmFrame::OnClickCancel(const Value&) { answer(false); }

}  // namespace rpg
