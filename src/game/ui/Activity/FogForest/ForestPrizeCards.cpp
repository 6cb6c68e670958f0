/*
 * Builds the two prize cards on one shared base, which lays out the controls, slides the card in
 * and asks the subclass to draw through drawCard. The setters only store state, so a caller sets
 * the task or layer first and shows the card afterwards; the draw at each show picks the values
 * up. The layer prize card also takes new prize states while it is open and redraws itself. A
 * claim only sends a request, and the card changes when new states arrive.
 */
#include "game/ui/Activity/FogForest/ForestPrizeCards.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FogForestMessages.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// The two cards differ only in their path; their controls are built in onLoad instead of being
// listed in the description.
WindowDesc forestCardDesc(const char* path) { return {.path = path, .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE}; }
}  // namespace

// ---- the shared card

void ForestPrizeCardBase::onLoad() {
    // This assignment replaces the whole control list, so it has to come before any CreateElem
    // call that adds to it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* c = mElemList["title"]) c->setTitle(Localize_cns(titleKey()));
    if (ui::Control* c = mElemList["return"]) ui_util::SubscribeEvent(c, E::MouseUp, &ForestPrizeCardBase::back, this);
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "text_bg", .x = 40, .y = 90, .w = 560, .h = 120, .scale_image = "miWuSenLin_bg4"},
            {.index_type = T::RichDisplayer, .name = "text", .parent = "text_bg", .x = 16, .y = 10, .w = 528, .h = 100,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Label, .name = "award_caption", .x = 60, .y = 240, .w = 120, .h = 40, .image = "miWuSenLin_text1"},
            {.index_type = T::Label, .name = "award_frame", .x = 200, .y = 222, .w = 80, .h = 80, .image = "kuang_1"},
            {.index_type = T::Label, .name = "award_icon", .parent = "award_frame", .x = 8, .y = 8, .w = 64, .h = 64,
             .image = "miWuSenLin_jiFen"},
            {.index_type = T::Label, .name = "award_text", .x = 296, .y = 240, .w = 200, .h = 40, .title = "",
             .font = "ht_24_lc_stroke_ublack", .color = "gold"},
            {.index_type = T::Label, .name = "stamp", .x = 470, .y = 210, .w = 120, .h = 100, .image = "chengJiuWanCheng",
             .visible = false},
        },
        mRootFrame, mElemList, this);
    // The subclass hook runs after the shared controls exist, so a subclass can build on them.
    addControls();
    slides_.make(mRootFrame, this, &ForestPrizeCardBase::onSlidOut);
}

void ForestPrizeCardBase::onUnLoad() { slides_.drop(); }

void ForestPrizeCardBase::onShow() {
    // The card is drawn at every show, because its setters may have changed the state while it was
    // hidden.
    slides_.show(0, true);
    drawCard();
}

void ForestPrizeCardBase::onHide() { slides_.hide(); }

// Only starts the slide; onSlidOut calls popShowWnd once the card has left.
void ForestPrizeCardBase::back(const Value&) { slides_.slideOut(); }

void ForestPrizeCardBase::onCloseFrame(const Value&) { hideWnd(); }

void ForestPrizeCardBase::onSlidOut() { popShowWnd(); }

void ForestPrizeCardBase::writeLine(const std::string& text) {
    auto* box = elem<ui::RichDisplayer>("text");
    if (!box) return;
    // Each draw replaces the text, so the old line is cleared first. The scroll to the last row
    // keeps the end of a long text in view, which is where the area task card appends its failure
    // note.
    box->clear();
    box->addText(XmlConverter::parseText(text, {.default_color = "ublack", .defalut_font = "ht_24_cc"}));
    box->scrollToLastRow();
}

void ForestPrizeCardBase::writePoints(int64_t points) {
    if (ui::Control* c = elem("award_text")) c->setTitle(format(Localize_cns("FOG_FOREST_POINTS"), points));
}

void ForestPrizeCardBase::showStamp(bool shown) {
    if (ui::Control* c = elem("stamp")) c->setVisible(shown);
}

// ---- the area task card

WindowDesc AreaPrizeFrame::describe() { return forestCardDesc("Activity/FogForest/AreaPrizeFrame"); }

void AreaPrizeFrame::init(Args&) {
    taskId_ = 0;
    wrongTimes_ = 0;
    finished_ = false;
}

void AreaPrizeFrame::setTaskInfo(int64_t taskId, int64_t wrongTimes, bool finished) {
    taskId_ = taskId;
    wrongTimes_ = wrongTimes;
    finished_ = finished;
}

void AreaPrizeFrame::drawCard() {
    // An unknown task id gives no table, and the card then shows an empty line and 0 points. With
    // two wrong moves, an unfinished task gets the failure note and a finished one only the stamp.
    const Value row = GetDataRow("ForestTaskConfig", Value(taskId_));
    std::string text = row.isTable() ? row.get("read").text() : std::string();
    // A finished task shows the stamp in place of the failure note.
    if (wrongTimes_ > 0 && !finished_) text += "#navajowhite_24" + Localize_cns("FOG_TASK_FAILED") + "#rf";
    showStamp(finished_);
    writeLine(text);
    writePoints(row.isTable() ? row.get("point").toInteger() : 0);
}

// ---- the layer prize card

WindowDesc ExternalPrizeFrame::describe() { return forestCardDesc("Activity/FogForest/ExternalPrizeFrame"); }

void ExternalPrizeFrame::init(Args&) {
    layer_ = 0;
    prizeProgress_ = Value();
    playerData_ = Value::table();
}

Value ExternalPrizeFrame::layerCall(const std::string& operation, const Value& args) {
    // The operations handled here return an empty Value; any other name goes on to the base class.
    if (operation == "updatePrizeInfo") updatePrizeInfo(args);
    else if (operation == "setPlayerData") setPlayerData(args);
    else return ForestPrizeCardBase::layerCall(operation, args);
    return Value();
}

void ExternalPrizeFrame::addControls() {
    // The button starts hidden and drawCard alone shows it. Its top is at 450 - 92 = 358 and its
    // bottom at 428, inside the card's height of 450.
    ui_util::CreateElem(
        {
            // Beside the template's return control at the bottom centre, on its line.
            {.index_type = T::Button, .name = "claim_btn", .x = 425, .y = kH - 92, .w = 150, .h = 70, .titleKey = "LINGQU",
             .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu13", .event_name = E::MouseUp,
             .fun_index = &ExternalPrizeFrame::onClickClaim, .visible = false},
        },
        mRootFrame, mElemList, this);
}

void ExternalPrizeFrame::setPrizeInfo(int64_t layer, const Value& prizeProgress) {
    layer_ = layer;
    prizeProgress_ = prizeProgress;
}

void ExternalPrizeFrame::updatePrizeInfo(const Value& prizeProgress) {
    prizeProgress_ = prizeProgress;
    // A hidden card only keeps the states, since onShow draws them later.
    if (isVisible()) drawCard();
}

void ExternalPrizeFrame::drawCard() {
    writeLine(format(Localize_cns("GET_PRIZE_WHEN_ARRIVED"), layer_));
    // Only the first tuple is read; a "point" tuple gives its amount.
    const Value first = GetDataRow("ForestConfig", Value(layer_)).get("externalPrize").get(1);
    writePoints(first.get(1).text() == "point" ? first.get(2).toInteger() : 0);
    // Both marks are cleared before the state is read, so a redraw after a claim replaces the
    // button with the stamp instead of showing both.
    if (ui::Control* c = elem("claim_btn")) c->setVisible(false);
    showStamp(false);
    // The states are keyed by layer number. State 0 means claimed and shows the stamp, 1 means
    // claimable and shows the button, and a layer without a number shows neither.
    const Value state = prizeProgress_.get(Value(layer_));
    if (!state.isNumber()) return;
    if (state.toInteger() == 0) showStamp(true);
    else if (state.toInteger() == 1)
        if (ui::Control* c = elem("claim_btn")) c->setVisible(true);
}

void ExternalPrizeFrame::onClickClaim(const Value&) {
    // Nothing is redrawn here; the button stays until updatePrizeInfo brings a new state for the
    // layer.
    sendFogForestGetPrize(layer_);
}

}  // namespace rpg
