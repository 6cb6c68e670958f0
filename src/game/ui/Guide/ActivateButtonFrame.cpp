/*
 * Shows one game function in a modal popup with two turning rings. A request is checked against
 * the guide tables and its id stored before the window is shown; onShow then fills the controls
 * from that id, so the id must be set first. The ring actions are made when first needed, stopped
 * on hide and reused by later shows, and deleted on unload because they hold frames of that load.
 * Each finished turn starts the next through finishRotate for as long as the window is visible.
 */
#include "game/ui/Guide/ActivateButtonFrame.h"

#include "engine/ui/Control.h"
#include "game/ui/Guide/GuideImages.h"
#include "engine/ui/RichText.h"
#include "game/logic/GuideTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kOuterW = 478, kOuterH = 510, kInner = 395, kIcon = 185;
// The plate spans y 400 to 586 and the confirm button starts at 680 - 84 = 596, so only 10 units
// are free between them.
constexpr float kPlateW = 494, kPlateH = 186, kPlateY = 400;
constexpr float kMid = ActivateButtonFrame::kWidth / 2;
}  // namespace

WindowDesc ActivateButtonFrame::describe() {
    using T = ui::ControlType;
    // With the panel's middle at 535 / 2 = 267.5, the outer ring starts at (28.5, 45) and the
    // inner one at (70, 102.5). Both centre on (267.5, 300), as the icon does, so a change of
    // kRingY moves all three together.
    constexpr float ringY = kRingY;
    return {
        .path = "Guide/ActivateButtonFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            // The rings first, beneath everything else, both centred on one point of the panel.
            {.index_type = T::Window, .name = "array1", .x = kMid - kOuterW / 2, .y = ringY - kOuterH / 2, .w = kOuterW,
             .h = kOuterH, .image = "guangQuan_02", .touchPassThrough = true},
            {.index_type = T::Window, .name = "array2", .x = kMid - kInner / 2, .y = ringY - kInner / 2, .w = kInner,
             .h = kInner, .image = "guangQuan", .touchPassThrough = true},
            {.index_type = T::Label, .name = "title_top", .x = 0, .y = 20, .w = kWidth, .h = 48,
             .titleKey = "BUTTON_ACTIVE_TITLE", .font = "ht_33_cc_stroke"},
            {.index_type = T::Label, .name = "divider", .x = 30, .y = 75, .w = kWidth - 60, .h = 4,
             .scale_image = "tips_hengTiao"},
            {.index_type = T::Label, .name = "icon", .x = kMid - kIcon / 2, .y = ringY - kIcon / 2, .w = kIcon,
             .h = kIcon},
            {.index_type = T::Label, .name = "jieshao_bg", .x = kMid - kPlateW / 2, .y = kPlateY, .w = kPlateW,
             .h = kPlateH, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = "jieshao_plate", .parent = "jieshao_bg", .x = 8, .y = 8,
             .w = kPlateW - 16, .h = kPlateH - 16, .scale_image = "tips_wuPinDiTiao"},
            {.index_type = T::Label, .name = "title", .parent = "jieshao_bg", .x = (kPlateW - 300) / 2, .y = 12,
             .w = 300, .h = 40, .title = "", .font = "ht_24_cc", .scale_image = "jueXingBiaoTi"},
            {.index_type = T::RichDisplayer, .name = "jieshao_rd", .parent = "jieshao_bg", .x = (kPlateW - 470) / 2,
             .y = 62, .w = 470, .h = 100},
            {.index_type = T::Button, .name = "go", .x = kMid - 107, .y = kHeight - 84, .w = 214, .h = 79,
             .titleKey = "SURE", .font = "ht_28_cc_stroke", .image = "anNiu15_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &ActivateButtonFrame::onGoToFunc},
        },
    };
}

// ---- life

void ActivateButtonFrame::destory() { dropActions(); }

void ActivateButtonFrame::onLoad() {
    loadGuideImages();
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, (DESIGN_WIDTH - kWidth) / 2, kTop, "tips");
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setVisible(false);
    createControls();
}

// The ring actions hold the ring frames, which go with the load: they are made again at the next show.
void ActivateButtonFrame::onUnLoad() { dropActions(); }

void ActivateButtonFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // Filled again on each show, since the window stays loaded and its controls may still hold the
    // previous function.
    refreshFrame();
}

void ActivateButtonFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    // Stopped but not deleted: beginAction finds the pointers set at the next show and runs the
    // same actions again.
    if (rotate1) rotate1->stop();
    if (rotate2) rotate2->stop();
    BaseWnd::onHide();
}

// ---- operations

Value ActivateButtonFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "showActBtnFrame") return BaseWnd::layerCall(operation, args);
    showActBtnFrame(args.get("funcIndex"));
    return Value();
}

void ActivateButtonFrame::showActBtnFrame(const Value& funcIndex) {
    // Both checks come before the id is stored, so a refused request leaves the current function
    // and the window as they were.
    if (!table_isExsit(GuideFuncDefineTable(), funcIndex)) return;
    const Value row = FuncInfoConfig(funcIndex);
    if (!row.isTable() || row.get("type").toInteger() != 1) {
        Log::Error("ActivateButtonFrame.refreshFrame the funcIndex %s is nil", funcIndex.toString());
        return;
    }
    curFuncIndex = funcIndex;
    showWnd();
}

void ActivateButtonFrame::onGoToFunc(const Value&) { hideWnd(); }

void ActivateButtonFrame::onReturn(const Value&) { hideWnd(); }

void ActivateButtonFrame::refreshFrame() {
    const Value row = FuncInfoConfig(curFuncIndex);
    // Runs before any control is looked up, so it does not depend on the icon, text or title being
    // found.
    SetRoleFunctionSetting(RoleFunctionSetting(curFuncIndex));
    if (ui::Control* icon = elem("icon")) {
        // Cleared first so that the previous function's icon is not left beneath the new one.
        icon->clearDraws();
        ui_util::CreateNormalImagePtr(icon, row.get("imageName").isNil() ? "" : row.get("imageName").toString());
    }
    if (auto* text = elem<ui::RichDisplayer>("jieshao_rd")) {
        text->clear();
        const XmlStyle style{.defalut_font = "ht_24_lc", .no_change_font = true};
        const Value introduce = row.get("introduce");
        if (!introduce.isNil()) text->addText(XmlConverter::parseText(introduce.toString(), style));
        text->scrollToLastRow();
    }
    if (ui::Control* name = elem("title")) name->setTitle(row.get("name").isNil() ? "" : row.get("name").toString());
    beginAction();
}

// ---- the rings

void ActivateButtonFrame::beginAction() {
    if (!rotate1)
        rotate1 = RotateAction::New(elem("array1"), kTurnMs, Value::record({{"angle", 360}}),
                                    &ActivateButtonFrame::finishRotate, this);
    if (!rotate2)
        rotate2 = RotateAction::New(elem("array2"), kTurnMs, Value::record({{"angle", -360}}),
                                    &ActivateButtonFrame::finishRotate, this);
    // The stop makes a ring left over from an earlier show start its turn afresh, in step with the
    // other one.
    for (RotateAction* turn : {rotate1, rotate2}) {
        turn->stop();
        turn->run();
    }
}

// Both rings share this handler: the action that ended is passed in and runs again, which gives
// one full turn every 7 seconds. Once the popup is hidden the chain ends here, and beginAction
// starts it again at the next show.
void ActivateButtonFrame::finishRotate(Object* action) {
    if (auto* turn = dynamic_cast<RotateAction*>(action); turn && isVisible()) turn->run();
}

// Nulling the pointers lets destory follow onUnLoad without a second delete, and makes beginAction
// build new actions for the frames of the next load.
void ActivateButtonFrame::dropActions() {
    if (rotate1) Delete(rotate1);
    if (rotate2) Delete(rotate2);
    rotate1 = rotate2 = nullptr;
}

}  // namespace rpg
