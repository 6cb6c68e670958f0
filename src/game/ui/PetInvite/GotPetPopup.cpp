/*
 * Stages one pet in a popup: its model plays one action on a lit ring, then turns idle and the
 * close button appears. Setters or a layer call store the pet and the close type beforehand,
 * because the show reads them in refresh, which rebuilds the model, restarts the ring and hides
 * what an earlier show left. With the auto close type a timer hides the popup instead of a button.
 * Derived popups add their own step at the end of refresh, and leadToMap hands the stored pet on
 * to the collection map.
 */
#include "game/ui/PetInvite/GotPetPopup.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The ring's middle is x = 120 + 400 / 2 = 320. The banner, shadow, model, name strip and close
// button share that middle, so changing a width means changing its x too.
constexpr float kStageX = 120, kStageY = 250, kStage = 400;
const XmlStyle kSoulStyle{.default_color = "white", .defalut_font = "ht_33_cc_stroke", .no_change_font = true};
}  // namespace

std::vector<ElemInfo> GotPetPopup::controlsWithBanner(const char* banner, EventHandler onClose) {
    return {
        {.index_type = T::Label, .name = "backdrop", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .image = "xinBuXiaDiTu"},
        {.index_type = T::Label, .name = "topStrip", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = 110, .image = "dingTiao"},
        // The bottom strip is the top one drawn upside down (see onLoad).
        {.index_type = T::Window, .name = "bottomStrip", .x = 0, .y = DESIGN_HEIGHT - 110, .w = DESIGN_WIDTH,
         .h = 110},
        {.index_type = T::Label, .name = "lightRing", .x = kStageX, .y = kStageY, .w = kStage, .h = kStage,
         .image = "suoXiaoGuangQuan"},
        {.index_type = T::Label, .name = "banner", .x = 120, .y = 120, .w = 400, .h = 110, .image = banner},
        {.index_type = T::Label, .name = "shadow", .x = 220, .y = 560, .w = 200, .h = 60, .image = "buXiaYinYing"},
        {.index_type = T::ActorViewer, .name = "petView", .x = 170, .y = 260, .w = 300, .h = 340,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "nameStrip", .x = 170, .y = 630, .w = 300, .h = 60, .image = "mingZiTiao"},
        {.index_type = T::Label, .name = "petName", .parent = "nameStrip", .x = 0, .y = 0, .w = 300, .h = 60,
         .font = "ht_30_cc_stroke", .color = "white"},
        {.index_type = T::RichDisplayer, .name = "soulLine", .x = 20, .y = 700, .w = DESIGN_WIDTH - 40, .h = 50,
         .displayFlags = ui::TEXT_CENTER, .visible = false},
        {.index_type = T::Button, .name = "closeBtn", .x = 220, .y = 780, .w = 200, .h = 80, .image = "anNiu6",
         .event_name = ui::UiEvent::MouseUp, .fun_index = std::move(onClose), .visible = false},
    };
}

// ---- life

void GotPetPopup::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* strip = mElemList["bottomStrip"])
        strip->addDraw({.kind = ui::DrawKind::NormalImage, .image = "dingTiao", .flipped = true});
    // One action is a single turn of 10000 ms; onRingRound starts the next. It is made after
    // createControls because it looks its control up by name.
    ring_ = RotateAction::New(mElemList["lightRing"], kRingTurnMs, Value::record({{"angle", 360}}),
                              &GotPetPopup::onRingRound, this);
    autoClose_ = TimerAction::New(mRootFrame, kAutoCloseMs, Value(), &GotPetPopup::onAutoClose, this);
}

void GotPetPopup::onUnLoad() {
    // releaseModel takes the model out of the petView control, so it has to run while the controls
    // still exist.
    releaseModel();
    if (ring_) Delete(ring_);
    if (autoClose_) Delete(autoClose_);
    ring_ = nullptr;
    autoClose_ = nullptr;
}

void GotPetPopup::onShow() {
    BaseWnd::onShow();
    // Paired with onHide, so the answer is handled here only between a show and a hide.
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &GotPetPopup::onHoop, this);
    GameSound::get().playEffect(SystemSound::effect_YQchenggong);
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    refresh();
}

void GotPetPopup::onHide() {
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &GotPetPopup::onHoop, this);
    GameSound::get().resetEffect();
    releaseModel();
    // The ring is out of sight with the popup: it stops here rather than at the end of its turn.
    if (ring_) ring_->stop();
    if (autoClose_) autoClose_->stop();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

// ---- setters

void GotPetPopup::setResult(const Value& result, bool soul) {
    // Nothing is redrawn here: a popup already on screen keeps its pet until the next show runs
    // refresh.
    subordinateId = result;
    changeToSoul = soul;
}

void GotPetPopup::setCloseType(int type) { closeType = type; }
void GotPetPopup::setCloseToDo(int toDo) { closeToDo = toDo; }

Value GotPetPopup::showWithEntry(const Value& entry) {
    subordinateId = entry;
    showWnd();
    return Value(isVisible());
}

Value GotPetPopup::layerCall(const std::string& operation, const Value& args) {
    // Arguments may come by name or by position counted from 1: {pet = 7} and a list that starts
    // with 7 both give pet 7. The name wins when both are there.
    auto field = [&args](const char* name, int64_t index) {
        const Value v = args.get(name);
        return v.isNil() ? args.get(index) : v;
    };
    const auto integer = [](const Value& v) { return static_cast<int>(v.toInteger()); };
    if (operation == "setResult") {
        setResult(field("pet", 1), field("isPieces", 2).truthy());
    } else if (operation == "setDirectionFrame") {
        setDirection(integer(field("direction", 1)), field("reset", 2).truthy());
    } else if (operation == "showGotPet") {
        setResult(field("pet", 1), field("isPieces", 2).truthy());
        setDirection(integer(field("direction", 3)), false);
        // Without a number the close type of an earlier call stays, so a popup once given 3 goes
        // on closing itself until another type is set.
        if (const Value type = field("closeType", 4); type.isNumber()) setCloseType(integer(type));
        showWnd();
    } else {
        return BaseWnd::layerCall(operation, args);
    }
    return Value(true);
}

// ---- the roads out

void GotPetPopup::askForCircle() {
    recruit_road::AskForCircle();
}

void GotPetPopup::leadToMap(int direction) {
    // The popup leaves the screen before the map plays; subordinateId survives the hide and is
    // still read below.
    hideWnd();
    // A popup shown without a pet has no arrival to play: its close only hides it.
    if (!subordinateId.isNumber()) return;
    auto* map = WngMrg::getInstance()->getWindow<InviteChainFrame>("InviteChainFrame");
    if (!map) return;
    map->setDirectionFrame(direction);
    map->showWithAnimate(subordinateId.toInteger());
}

// ---- refreshes

void GotPetPopup::refresh() {
    releaseModel();
    if (ui::Control* close = mElemList["closeBtn"]) close->setVisible(false);
    if (ring_) {
        ring_->stop();
        ring_->run();
    }
    if (autoClose_) autoClose_->stop();
    // An earlier show may have left the soul line up; it comes back below only when changeToSoul
    // is set.
    hideSoulLine();
    if (ui::Control* name = mElemList["petName"]) name->setTitle("");
    model_ = Player::New();
    // The listener is attached before the action starts below, so the notice of its end cannot be
    // missed.
    model_->addAnimListener({this, [](Object* self, const std::string& notice) {
                                 static_cast<GotPetPopup*>(self)->onModelNotice(notice);
                             }});
    if (!subordinateId.isNumber()) {
        // Nothing would ever play to its end, so the close button is offered at once.
        if (ui::Control* close = mElemList["closeBtn"]) close->setVisible(closeType != kCloseTypeAuto);
        // With close type 3 the button stays hidden and the popup goes after 3000 ms; with type 0
        // the button is shown and no timer runs.
        if (closeType == kCloseTypeAuto && autoClose_) autoClose_->run();
        return;
    }
    const Value row = GetDataRow("PetConfig", subordinateId);
    // The first cycle of the attack action plays once; its end turns the pet idle.
    model_->loadModel(row.get("Model").toString());
    model_->changeAction(row.get("action").toString(), 1, false);
    model_->setDirection(0);
    if (auto* view = elem<ui::ActorViewer>("petView")) model_->enterViewer(view);
    if (ui::Control* name = mElemList["petName"]) name->setTitle(row.get("Name").toString());
    if (changeToSoul) showSoulLine("CHANGE_TO_SOUL");
    // Runs once the model, name and soul line are in place, so a derived popup can build on them
    // or change them.
    refreshPet();
    if (closeType == kCloseTypeAuto && autoClose_) autoClose_->run();
}

void GotPetPopup::showSoulLine(const std::string& key) {
    auto* line = elem<ui::RichDisplayer>("soulLine");
    if (!line) return;
    line->clear();
    line->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns(key), kSoulStyle));
    line->setVisible(true);
}

void GotPetPopup::hideSoulLine() {
    if (auto* line = elem<ui::RichDisplayer>("soulLine")) {
        line->clear();
        line->setVisible(false);
    }
}

void GotPetPopup::releaseModel() {
    if (!model_) return;
    // The model leaves the viewer before it is deleted, so the viewer does not keep a deleted
    // model.
    if (auto* view = elem<ui::ActorViewer>("petView")) model_->leaveViewer(view);
    Delete(model_);
    model_ = nullptr;
}

void GotPetPopup::onModelNotice(const std::string& notice) {
    // Other notices are ignored, and so is one that arrives after releaseModel has cleared the
    // model.
    if (notice != "end" || !model_) return;
    model_->changeAction("idle", 1, true);
    if (closeType == kCloseTypeAuto) return;
    if (ui::Control* close = mElemList["closeBtn"]) close->setVisible(true);
}

void GotPetPopup::onRingRound() {
    // This keeps the ring turning round after round; once the popup is hidden the chain ends, and
    // refresh starts it anew.
    if (isVisible() && ring_) ring_->run();
}

void GotPetPopup::onAutoClose() { hideWnd(); }

}  // namespace rpg
