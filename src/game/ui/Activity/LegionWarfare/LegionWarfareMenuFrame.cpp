/*
 * Turns the window's root frame into the menu strip. Loading creates the strip's controls inside
 * that frame and hands them to strip_, a show folds it, and hiding stops its slides before the
 * frame goes invisible. Formation and score clicks are answered here rather than by the strip.
 */
#include "game/ui/Activity/LegionWarfare/LegionWarfareMenuFrame.h"

#include "engine/ui/Control.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc LegionWarfareMenuFrame::describe() {
    return {.path = "Activity/LegionWarfare/LegionWarfareMenuFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void LegionWarfareMenuFrame::onLoad() {
    using M = LegionWarfareMenuFrame;
    ui_util::SetFrameSize(mRootFrame, LegionWarMenuStrip::kW, LegionWarMenuStrip::kH, 0, LegionWarMenuStrip::kY);
    mRootFrame->setTouchPassThrough(true);
    // The root frame is entered by hand because CreateElem makes only the controls below it; the
    // controls and init both refer to it by this name.
    mElemList.set("menu_strip", mRootFrame);
    ui_util::CreateElem(LegionWarMenuStrip::controls("menu_strip", &M::onClickOpen, &M::onClickFold,
                                                     &M::onClickFormation, &M::onClickScore),
                        mRootFrame, mElemList, this);
    strip_.init("menu_strip", mElemList, this);
}

void LegionWarfareMenuFrame::onUnLoad() { strip_.drop(); }

void LegionWarfareMenuFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    strip_.fold();
}

void LegionWarfareMenuFrame::onHide() {
    strip_.stopSlides();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void LegionWarfareMenuFrame::onClickFormation(const Value&) { legion_war::openFormation(this); }

void LegionWarfareMenuFrame::onClickScore(const Value&) {
    WngMrg::getInstance()->showWindow("OutModel_LegionScroeFrame");
}

}  // namespace rpg
