/*
 * Lists the relic areas as numbered buttons in a scroll list and sends the map to the one clicked.
 * The buttons are made on demand at each show and kept until the window unloads; totalAreaCount
 * records how many exist, so later shows add only the missing ones. A click reads the area number
 * back from the button's name, starts the relic activity, turns the map page and closes the
 * chooser.
 */
#include "game/ui/Activity/Relic/RelicChooseAreaFrame.h"

#include <algorithm>
#include <cstdlib>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/Relic/RelicFrame.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kChooserW = 640, kChooserH = 800;
constexpr float kListX = 60, kListY = 90, kListW = 520, kListH = 600;
}  // namespace

WindowDesc RelicChooseAreaFrame::describe() {
    return {
        .path = "Activity/Relic/RelicChooseAreaFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "area_list", .x = kListX, .y = kListY, .w = kListW, .h = kListH},
        },
    };
}

void RelicChooseAreaFrame::onLoad() {
    // No area button exists yet in the freshly built window; a count left over here would make
    // listAreas skip creating them.
    totalAreaCount = 0;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kChooserW, kChooserH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("MY_RELIC_TEXT23"));
    if (ui::Control* back = mElemList["return_title"]) back->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicChooseAreaFrame::onClickReturn, this);
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &RelicChooseAreaFrame::onClickReturn, this);
}

void RelicChooseAreaFrame::onUnLoad() {
    totalAreaCount = 0;
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// Has to be called before the window is shown to affect that showing, since onShow passes the
// control on to relicGrowOut.
void RelicChooseAreaFrame::setShowAction(ui::Control* control) { saveActionWnd = ObjectRef(control); }

void RelicChooseAreaFrame::onShow() {
    BaseWnd::onShow();
    relicGrowOut(this, frameAction, saveActionWnd);
    listAreas();
}

void RelicChooseAreaFrame::onHide() {
    // The action is stopped before the frame is hidden, so it does not go on working on a closed
    // window.
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void RelicChooseAreaFrame::listAreas() {
    // All known buttons are hidden first; the loop further down shows those in range again. This
    // covers an area count lower than at an earlier show.
    for (int n = 1; n <= totalAreaCount; ++n)
        if (ui::Control* b = mElemList[areaButtonName(n)]) b->setVisible(false);
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    const int areas = relic ? relic->getTotalRelicInfo().first : 0;
    std::vector<ElemInfo> made;
    for (int n = totalAreaCount + 1; n <= areas; ++n) {
        // Area 6 lands in row 5 / 4 = 1 and column 5 % 4 = 1, so at x = 130, y = 130.
        const int row = (n - 1) / kPerRow, col = (n - 1) % kPerRow;
        made.push_back({.index_type = T::Button, .name = areaButtonName(n), .parent = "area_list",
                        .x = kPitch * static_cast<float>(col), .y = kPitch * static_cast<float>(row), .w = kButton,
                        .h = kButton, .title = format(Localize_cns("RELIC_AREA_TITLE"), n), .font = "ht_24_cc_stroke_ublack",
                        .color = "white", .image = "saoDangJieGuoDi", .event_name = E::MouseUp,
                        .fun_index = &RelicChooseAreaFrame::onClickArea});
    }
    if (!made.empty()) ui_util::CreateElem(made, mRootFrame, mElemList, this);
    // The count never shrinks here, because surplus buttons are hidden rather than removed.
    // Lowering it would create a second button under an existing name.
    totalAreaCount = std::max(totalAreaCount, areas);
    for (int n = 1; n <= areas; ++n)
        if (ui::Control* b = mElemList[areaButtonName(n)]) b->setVisible(true);
    // The last row adds the button height, not the pitch, so no gap trails it. Nine areas give 130
    // * 2 + 120 = 380; zero areas are handled apart.
    const float height = areas > 0 ? kPitch * static_cast<float>((areas - 1) / kPerRow) + kButton : 0;
    if (auto* list = elem<ui::ScrollArea>("area_list")) list->setContentSize(kListW, height);
}

void RelicChooseAreaFrame::onClickArea(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // Skips the five characters of "area_", so "area_12" yields 12. The offset must change along
    // with areaButtonName.
    const int n = std::atoi(button->name().c_str() + 5);
    if (auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic)) {
        relic->requestStart();
        relic->onStart();
    }
    if (auto* map = WngMrg::getInstance()->getWindow<RelicFrame>("RelicFrame")) map->onOpenPage(n);
    onClickReturn();
}

void RelicChooseAreaFrame::onClickReturn(const Value&) {
    // With an action present the closing goes through it; without one the window is hidden
    // directly.
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

}  // namespace rpg
