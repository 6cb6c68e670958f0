#include "game/ui/Guide/GuideFuncTipsFrame.h"

#include "engine/ui/Control.h"

namespace rpg {

WindowDesc GuideFuncTipsFrame::describe() {
    return {.path = "Guide/GuideFuncTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GuideFuncTipsFrame::showFuncTips(const Value& funcIndex, const Value& isNextFunc, const EventHandler& callBack,
                                      Object* obj) {
    recordCall("showFuncTips", Value::list({funcIndex, isNextFunc}));
    isNextFunc_ = isNextFunc;
    callBack_ = callBack;
    obj_ = ObjectRef(obj);
    if (ui::Control* never = mElemList["notShow_btn"]) never->setVisible(!isNextFunc_.isNil() && callBack_);
    showWnd();
}

void GuideFuncTipsFrame::onLoad() {
    StandInWnd::onLoad();
    mRootFrame->setSize(240, 170);  // room for the never-again button under the stand-in's name
    const ElemInfo never[] = {{.index_type = ui::ControlType::Button, .name = "notShow_btn", .x = 0, .y = 120,
                               .w = 180, .h = 50, .titleKey = "GUIDE_TIPS_BUZAITISHI", .font = "ht_20_cc",
                               .event_name = ui::UiEvent::MouseUp, .fun_index = &GuideFuncTipsFrame::onClickNotShow,
                               .visible = false}};
    ui_util::CreateElem(never, mRootFrame, mElemList, this);
    mRootFrame->setLayer(ui::Layer::Modal);  // the preview stands over the window that opens it
}

void GuideFuncTipsFrame::onShow() {
    StandInWnd::onShow();
    mRootFrame->setModal(true);
    if (ui::Control* never = mElemList["notShow_btn"]) never->setVisible(!isNextFunc_.isNil() && callBack_);
}

void GuideFuncTipsFrame::onHide() {
    callBack_ = {};
    obj_ = ObjectRef();
    isNextFunc_ = Value();
    if (mRootFrame) mRootFrame->setModal(false);
    StandInWnd::onHide();
}

void GuideFuncTipsFrame::onClickNotShow(const Value&) {
    const EventHandler callBack = callBack_;
    Object* owner = obj_.get();
    const Value stage = isNextFunc_;
    if (callBack && owner) callBack(owner, stage);
    hideWnd();
}

}  // namespace rpg
