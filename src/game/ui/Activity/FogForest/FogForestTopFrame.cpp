/*
 * Draws the layer number, a progress picture, prize markers, the question, the task and the door
 * marks from two kept tables, and answers taps on them. playerData_ drives refreshFrame, which
 * hides the optional controls and then shows those the record calls for; prizeProgress_ drives the
 * claim marks. Both setters keep their data while the window is hidden, and onShow paints from it.
 * The prize markers are made in onLoad from ForestConfig, with their layers listed in prizeKey_,
 * and a tap finds its layer again from the marker's name.
 */
#include "game/ui/Activity/FogForest/FogForestTopFrame.h"

#include <algorithm>
#include <cctype>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FogForestMessages.h"
#include "game/ui/Activity/FogForest/ForestPrizeCards.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kTopBarBack = "miWuSenLin_bg2";
constexpr const char* kTopBarFill = "miWuSenLin_bg3";
constexpr float kTopBarBoxY = 66, kTopMarkerSize = 44, kTopMarkY = 54;
constexpr const char* kTopDoors[] = {"door1", "door2", "door3"};

// The layer number of a marker: the first run of digits in its name.
int64_t topMarkerLayer(const std::string& name) {
    // The lambda takes an unsigned char because isdigit is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    const auto first = std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    // Built digit by digit: "12" gives 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12. A name without digits
    // gives 0, and digits after the first run are ignored.
    int64_t layer = 0;
    for (auto it = first; it != name.end() && std::isdigit(static_cast<unsigned char>(*it)); ++it) {
        layer = layer * 10 + (*it - '0');
        // Gives up far below the limit of int64_t, so a long run of digits cannot overflow;
        // 1000000 itself still passes.
        if (layer > 1000000) return 0;
    }
    return layer;
}
}  // namespace

WindowDesc FogForestTopFrame::describe() {
    // Question, task and door controls start hidden because they depend on the record. The
    // question text is a child of "question_bg", so showing or hiding the background is enough for
    // both.
    return {.path = "Activity/FogForest/FogForestTopFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "layer_bg", .x = 5, .y = 0, .w = 105, .h = 66, .image = "miWuSenLin_bg1"},
                {.index_type = T::Label, .name = "layer_caption", .parent = "layer_bg", .x = 0, .y = 2, .w = 105, .h = 26,
                 .titleKey = "FOG_FOREST_LAYER", .font = "ht_20_cc_stroke_ublack", .color = "navajowhite",
                 .touchPassThrough = true},
                {.index_type = T::ImageBox, .name = "layer_num", .parent = "layer_bg", .x = 28, .y = 30, .w = 72, .h = 32,
                 .touchPassThrough = true},
                {.index_type = T::ImageBox, .name = "progress", .x = 0, .y = kTopBarBoxY, .w = kW, .h = 54,
                 .touchPassThrough = true},
                {.index_type = T::Button, .name = "rules_btn", .x = 565, .y = 0, .w = 66, .h = 66, .image = "TKZTshuoMing",
                 .event_name = E::MouseUp, .fun_index = &FogForestTopFrame::onClickRules},
                {.index_type = T::Label, .name = "question_bg", .x = 0, .y = 122, .w = kW, .h = 44,
                 .scale_image = "jingJiHeiDi02", .visible = false, .touchPassThrough = true},
                {.index_type = T::RichDisplayer, .name = "question", .parent = "question_bg", .x = 10, .y = 4, .w = kW - 20,
                 .h = 36, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
                {.index_type = T::Button, .name = "task_btn", .x = 10, .y = 250, .w = 90, .h = 90, .image = "miWuSenLin_renWu",
                 .event_name = E::MouseUp, .fun_index = &FogForestTopFrame::onClickTask, .visible = false},
                {.index_type = T::Label, .name = "task_text", .x = 0, .y = 340, .w = 130, .h = 30,
                 .title = "", .font = "ht_20_cc_stroke_ublack", .color = "lime", .visible = false, .touchPassThrough = true},
                // The markers over the scene's left, raised middle and right doors.
                {.index_type = T::Label, .name = "door1", .x = 110, .y = 470, .w = 56, .h = 56, .image = "miWuSenLin_shuZi1",
                 .visible = false, .touchPassThrough = true},
                {.index_type = T::Label, .name = "door2", .x = 292, .y = 380, .w = 56, .h = 56, .image = "miWuSenLin_shuZi2",
                 .visible = false, .touchPassThrough = true},
                {.index_type = T::Label, .name = "door3", .x = 474, .y = 470, .w = 56, .h = 56, .image = "miWuSenLin_shuZi3",
                 .visible = false, .touchPassThrough = true},
            }};
}

// The guard rules out a division by zero and a negative bar, and the cap holds a layer past the
// top at a full bar. With a maxLayer of 40, layer 10 gives 0.25 and layer 50 gives 1.0.
double FogForestTopFrame::progressFraction(int64_t layer, int64_t maxLayer) {
    if (maxLayer <= 0 || layer <= 0) return 0;
    return std::min(1.0, static_cast<double>(layer) / static_cast<double>(maxLayer));
}

// ---- life

void FogForestTopFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The bar's background image serves as the probe: the file is loaded only if that image is not
    // known yet, so loading the window again does not read it twice.
    if (!ui.images().has(kTopBarBack)) ui.images().loadFile("ui/fog_forest.xml");
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, kTopGap);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // One marker per layer with an extra prize, spread over the span by its layer.
    prizeKey_.clear();
    // Rows are fetched by key from 1 up to the row count, so the layers in the table have to be
    // numbered without gaps.
    const int64_t layers = static_cast<int64_t>(GetDataTable("ForestConfig").len());
    for (int64_t k = 1; k <= layers; ++k) {
        const Value prize = GetDataRow("ForestConfig", Value(k)).get("externalPrize");
        // Layers without an extra prize get no marker and stay out of prizeKey_.
        if (!prize.isTable() || prize.len() == 0) continue;
        // Placed by layer number, not by how many markers there are: with 40 layers, layer 10
        // stands a quarter of the span from kMarkerLeft and layer 40 at its far end.
        const float x = kMarkerLeft + kMarkerSpan * static_cast<float>(k) / static_cast<float>(layers);
        // The name is the only place where the marker carries its layer. onClickPrize reads it
        // back with topMarkerLayer, so the layer must be the first number in what markerName
        // returns.
        const std::string n = markerName(k);
        // The "_mark" box is a sibling of the button, not a child, so it is placed against the
        // root. It is 80 wide and shifted by -16, which puts its centre at x + 24, close to the
        // button's x + 22; vertically the centres are at 54 + 40 = 94 and 71 + 22 = 93.
        ui_util::CreateElem(
            {
                {.index_type = T::Button, .name = n, .x = x, .y = kTopBarBoxY + 5, .w = kTopMarkerSize, .h = kTopMarkerSize,
                 .image = "miWuSenLin_bg6", .event_name = E::MouseUp, .fun_index = &FogForestTopFrame::onClickPrize},
                {.index_type = T::Label, .name = n + "_num", .parent = n, .x = 6, .y = 6, .w = 32, .h = 32,
                 .title = std::to_string(k), .font = "ht_20_cc_stroke_ublack", .color = "white",
                 .image = "miWuSenLin_bg5", .touchPassThrough = true},
                {.index_type = T::AnimBox, .name = n + "_mark", .x = x - 16, .y = kTopMarkY, .w = 80, .h = 80,
                 .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
            },
            mRootFrame, mElemList, this);
        prizeKey_.push_back(k);
    }
    // The viewer belongs to this window: onUnLoad deletes it, and onShow and onHide switch its
    // visibility along with the window's.
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 170);
}

void FogForestTopFrame::onUnLoad() {
    if (chat_) Delete(chat_);
    // Reset because onShow and onHide test this pointer before using it.
    chat_ = nullptr;
    prizeKey_.clear();
}

void FogForestTopFrame::onShow() {
    RegisterEvent(EventDefine::RECV_ZERO_ERROR_PASS, &FogForestTopFrame::onZeroErrorPass, this);
    BaseWnd::onShow();
    refreshFrame();
    if (chat_) chat_->setVisible(true);
}

void FogForestTopFrame::onHide() {
    // Once this is dropped, a zero-error pass that arrives while the window is hidden opens no
    // dialog from here.
    UnRegisterEvent(EventDefine::RECV_ZERO_ERROR_PASS, &FogForestTopFrame::onZeroErrorPass, this);
    if (chat_) chat_->setVisible(false);
    BaseWnd::onHide();
}

Value FogForestTopFrame::layerCall(const std::string& operation, const Value& args) {
    // Only the two setters use the arguments. Names not listed here go on to BaseWnd.
    if (operation == "setPlayerData") setPlayerData(args);
    else if (operation == "setPrizeProgress") setPrizeProgress(args);
    else if (operation == "hideDoors") hideDoors();
    else if (operation == "refreshFrame") refreshFrame();
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

// ---- the forest object's operations

void FogForestTopFrame::setPlayerData(const Value& data) {
    playerData_ = data.isTable() ? data : Value::table();
    if (isVisible()) refreshFrame();
}

void FogForestTopFrame::setPrizeProgress(const Value& list) {
    prizeProgress_ = list.isTable() ? list : Value::table();
    // Redrawing the marks is enough, since no other part of the painting reads prizeProgress_.
    if (isVisible()) drawClaimMarks();
}

void FogForestTopFrame::hideDoors() {
    for (const char* door : kTopDoors)
        if (ui::Control* c = elem(door)) c->setVisible(false);
}

void FogForestTopFrame::refreshFrame() {
    if (!mRootFrame) return;
    // The optional controls are hidden first, so one whose data is missing from the new record
    // does not linger from the last.
    for (const char* c : {"task_btn", "task_text"})
        if (ui::Control* control = elem(c)) control->setVisible(false);
    if (ui::Control* c = elem("question_bg")) c->setVisible(false);
    hideDoors();
    const Value layer = playerData_.get("layer");
    // Doors: the keys 1 to 3 of the current layer's entry.
    if (layer.isNumber())
        if (const Table* doors = playerData_.get("doorList").get(layer).tablePtr())
            for (const auto& [door, unused] : *doors) {
                // A key that is not a number becomes 0 and fails the range test, which also keeps
                // the array index valid. Key 2 shows kTopDoors[1], the control "door2". The values
                // stored under the keys are not looked at.
                const int64_t k = door.isNumber() ? door.toInteger() : 0;
                if (k >= 1 && k <= 3)
                    if (ui::Control* c = elem(kTopDoors[k - 1])) c->setVisible(true);
            }
    // Task and its goal layer.
    const int64_t taskId = playerData_.get("taskId").toInteger();
    if (taskId != 0) {
        for (const char* c : {"task_btn", "task_text"})
            if (ui::Control* control = elem(c)) control->setVisible(true);
        // The goal layer comes from the task's configuration row; the record holds only the task
        // id.
        const int64_t goal = GetDataRow("ForestTaskConfig", Value(taskId)).get("layer").toInteger();
        if (ui::Control* c = elem("task_text")) c->setTitle(format(Localize_cns("NO_ERROR_TO_GOAL"), goal));
    }
    // Progress from layer 0 to the top layer.
    barFraction_ = progressFraction(layer.toInteger(), opFogForestConfig::maxLayer);
    if (ui::Control* box = elem("progress")) {
        // The bar is composed into one picture, with the drawing kept between beginDraw and
        // endDraw. The background goes first and the fill, drawn up to barFraction_, on top; the
        // other way round the background would cover it.
        std::shared_ptr<image_set::Image> picture = image_set::createImageWithName(kTopBarBack);
        image_set::beginDraw(picture);
        image_set::drawImage(kTopBarBack, 0, 0);
        image_set::drawImageProgress(kTopBarFill, barFraction_, 0, 0);
        image_set::endDraw();
        image_set::setBoxImage(box, *picture, kBarX, kBarY);
    }
    if (ui::Control* box = elem("layer_num")) {
        // Without a numeric layer the box is cleared, or the number from an earlier record would
        // stay on screen.
        if (layer.isNumber()) ui_util::DrawImageBoxNumberString(box, "num8_", Value(layer.toInteger()));
        else box->clearDraws();
    }
    // Question.
    const int64_t questionId = playerData_.get("questionId").toInteger();
    // A question id of 0, or one without a configuration row, leaves the question bar hidden as
    // set above.
    const Value question = questionId != 0 ? GetDataRow("ForestQuestionLibConfig", Value(questionId)) : Value();
    if (question.isTable()) {
        if (ui::Control* c = elem("question_bg")) c->setVisible(true);
        if (auto* box = elem<ui::RichDisplayer>("question")) {
            // addText adds to what the box already holds, so without this a repaint would put the
            // question in a second time.
            box->clear();
            box->addText(XmlConverter::parseText("#GANTANHAO" + question.get("content").text(),
                                                 {.default_color = "navajowhite", .defalut_font = "ht_20_cc_stroke_ublack"}));
            box->scrollToLastRow();
        }
    }
    drawClaimMarks();
}

void FogForestTopFrame::drawClaimMarks() {
    // Clearing the marks of all listed layers first lets a mark go out once its layer's state is
    // no longer 1.
    for (int64_t k : prizeKey_)
        if (ui::Control* c = elem(markerName(k) + "_mark")) c->setVisible(false);
    // State 1 is the one in which a tap claims the prize. Layers that are not in prizeKey_ have no
    // marker and are skipped.
    if (const Table* states = prizeProgress_.tablePtr())
        for (const auto& [layer, state] : *states)
            if (layer.isNumber() && state.isNumber() && state.toInteger() == 1 &&
                std::find(prizeKey_.begin(), prizeKey_.end(), layer.toInteger()) != prizeKey_.end())
                if (ui::Control* c = elem(markerName(layer.toInteger()) + "_mark")) c->setVisible(true);
}

// ---- taps and the zero-error pass

void FogForestTopFrame::onClickTask(const Value&) {
    const int64_t taskId = playerData_.get("taskId").toInteger();
    if (taskId == 0) return;
    const int64_t wrongTimes = playerData_.get("wrongTimes").toInteger();
    const Value row = GetDataRow("ForestTaskConfig", Value(taskId));
    const Value layer = playerData_.get("layer");
    // Finished takes both a run without mistakes and the goal layer reached: with a goal of 10,
    // layer 10 and no wrong answers count, while layer 12 with one wrong answer does not.
    const bool finished = wrongTimes == 0 && row.isTable() && layer.isNumber() &&
                          layer.toInteger() >= row.get("layer").toInteger();
    auto* card = WngMrg::getInstance()->getWindow<AreaPrizeFrame>("AreaPrizeFrame");
    if (!card) return;
    // The card is given its data before it is shown, so that it does not open with the previous
    // task.
    card->setTaskInfo(taskId, wrongTimes, finished);
    card->showWnd();
}

void FogForestTopFrame::onClickPrize(const Value& args) {
    const ui::Control* marker = ui::controlOf(args["window"]);
    if (!marker) return;
    const int64_t layer = topMarkerLayer(marker->name());
    const Value state = prizeProgress_.get(Value(layer));
    // A claimable prize is requested at once and no card opens. The mark is not cleared here; it
    // goes when setPrizeProgress brings a new state. With another state, or none, the tap opens
    // the prize card instead.
    if (state.isNumber() && state.toInteger() == 1) {
        sendFogForestGetPrize(layer);
        return;
    }
    auto* card = WngMrg::getInstance()->getWindow<ExternalPrizeFrame>("ExternalPrizeFrame");
    if (!card) return;
    card->setPrizeInfo(layer, prizeProgress_);
    card->showWnd();
}

void FogForestTopFrame::onClickRules(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("FogForest");
}

void FogForestTopFrame::onZeroErrorPass(const Value& args) {
    // No callback target is passed, so closing this dialog triggers nothing in the window.
    MsgSystem::getInstance()->ConfirmDialog_YES(
        format(Localize_cns("ZERO_ERROR_PASS"), args.get("layer").toInteger(), args.get("point").toInteger()));
}

}  // namespace rpg
