/*
 * Puts a nearby-player list into a window of its own: the window builds the controls and hands
 * them to nearby_, to which the click and press handlers forward. Loading must create the controls
 * before the list receives them, showing starts with the panel hidden, and hiding stops the
 * slides. The mouse-down listener lives only while the window is shown.
 */
#include "game/ui/Activity/BrokenHistory/PlayerListFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kPlayerListW = NearbyPlayerList::kPanelW, kPlayerListH = NearbyPlayerList::kPanelH;
}  // namespace

// The panel starts invisible while the toggle stays on the top layer. The caption lies over the
// button and passes touches through, so a tap on the text still reaches btn.
WindowDesc PlayerListFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Activity/BrokenHistory/PlayerListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Window, .name = "list_window", .x = 0, .y = 0, .w = kPlayerListW, .h = kPlayerListH, .visible = false},
                {.index_type = T::Button, .name = "btn", .x = 160, .y = 363, .w = 80, .h = 80,
                 .image = "anNiu_NengLi", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &PlayerListFrame::onClickBtn, .layer = ui::Layer::Top},
                {.index_type = T::RichDisplayer, .name = "btn_title", .parent = "btn", .x = 0, .y = 25, .w = 80,
                 .h = 30, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
            }};
}

void PlayerListFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kPlayerListW, kPlayerListH, DESIGN_WIDTH - kPlayerListW, DESIGN_HEIGHT - kPlayerListH - kRaise);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    if (auto* title = elem<ui::RichDisplayer>("btn_title")) {
        title->clear();
        title->addText(XmlConverter::parseText(
            Localize_cns("BROKENHISTROY_FUJINDEREN"),
            {.default_color = "white", .defalut_font = "ht_20_cc_stroke", .no_change_font = true, .no_change_color = true}));
    }
    // This has to follow createControls, since elem("list_window") is looked up here. The slide in
    // runs from x = kPlayerListW, one panel width to the right and so just outside the window, to
    // x = 0.
    nearby_.initListWindow({.owner = this, .rootFrame = mRootFrame, .panel = elem("list_window"),
                            .onRefresh = &PlayerListFrame::onClickRefreshBtn, .onRow = &PlayerListFrame::onClickPlayer,
                            .inFromX = kPlayerListW, .inToX = 0, .y = 0},
                           mElemList);
}

void PlayerListFrame::onUnLoad() { nearby_.drop(); }

void PlayerListFrame::onShow() {
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &PlayerListFrame::onMouseDown, this);
    mRootFrame->setVisible(true);
    refreshFrame();
}

void PlayerListFrame::onHide() {
    // The same event, method and object as in onShow, so that no listener is left behind after a
    // hide.
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &PlayerListFrame::onMouseDown, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    nearby_.stopSlides();
}

void PlayerListFrame::refreshFrame() { nearby_.hidePanel(); }

void PlayerListFrame::onClickBtn(const Value&) { nearby_.onClickBtn(); }
void PlayerListFrame::onClickRefreshBtn(const Value&) { nearby_.onClickRefreshBtn(); }
void PlayerListFrame::onClickPlayer(const Value& args) { nearby_.onClickPlayer(args); }
void PlayerListFrame::onMouseDown(const Value& args) { nearby_.onMouseDown(args, mRootFrame); }

}  // namespace rpg
