/*
 * Shows a pet that runs into a pane and then speaks a line, with two halos turning behind it.
 * create() builds the hidden controls and the run-in action, makeActor() puts the pet in the
 * viewer, and runIn() shows the parts and starts the run. When the run ends, its callback
 * stopHero() turns the pet idle and fills the bubble from the key that runIn() stored. The halos
 * are driven apart from this by turnHalos(), whose finish event starts the next round. The methods
 * look their controls up by name in parts_, and pass over those that are not there.
 */
#include "game/logic/kit/UIEmptyMascot.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// Inside the frame: the pet below, its speech bubble above it on the right.
constexpr float kViewX = 60, kViewY = 200, kViewW = 280, kViewH = 214;
constexpr float kBubbleX = 200, kBubbleY = 40, kBubbleW = 190, kBubbleH = 110;
constexpr float kTextX = 18, kTextY = 15, kTextW = 155, kTextH = 80;

}  // namespace

void UIEmptyMascot::init(Args& args) {
    root_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    parent_ = ObjectRef(args.size() > 1 ? args[1].object() : nullptr);
    // The place comes as a list counted from 1: x, y, width, height of the pane, then the frame's
    // height in it. Without the list the pane stays at its default.
    if (args.size() > 2 && args[2].isTable()) {
        const Value& p = args[2];
        auto at = [&](int i) { return static_cast<float>(p.get(i).toNumber()); };
        place_.pane = ui::Rect::xywh(at(1), at(2), at(3), at(4));
        place_.frameY = at(5);
    }
}

void UIEmptyMascot::destory() {
    // The actor and the halos go first, since dropping them still needs run_ and the controls in
    // parts_.
    dropActor();
    stopHalos();
    if (run_) Delete(run_);
    run_ = nullptr;
    if (ui::Control* p = pane()) ui_util::ReleaseWindow(p);
    parts_.clear();
}

UIEmptyMascot* UIEmptyMascot::New(ui::Control* rootFrame, ui::Control* parent, Place place, SourceLocation where) {
    const ui::Rect& r = place.pane;
    return static_cast<UIEmptyMascot*>(requireClass()->create(
        Args{Value(static_cast<Object*>(rootFrame)), Value(static_cast<Object*>(parent)),
             Value::list({r.left, r.top, r.width(), r.height(), place.frameY})},
        where));
}

ui::Control* UIEmptyMascot::pane() const { return part("heroPane"); }
ui::Control* UIEmptyMascot::frame() const { return part("heroFrame"); }

void UIEmptyMascot::create(ElemList& elemList) {
    // The flag is set only once a root frame is found, so a call that failed for want of one can
    // be repeated later.
    if (made_) return;
    ui::Control* root = ui::controlOf(Value(root_));
    if (!root) {
        Log::Error("UIEmptyMascot.create root frame is nil");
        return;
    }
    made_ = true;
    using T = ui::ControlType;
    const float w = place_.pane.width(), h = place_.pane.height();
    // Centres the frame in the pane, and is also where the run-in ends: a pane 640 wide gives (640
    // - 400) / 2 = 120.
    const float toX = (w - kFrameW) / 2;
    const ElemInfo elems[] = {
        {.index_type = T::Window, .name = "heroPane", .x = place_.pane.left, .y = place_.pane.top, .w = w, .h = h,
         .layer = ui::Layer::Top, .visible = false, .touchPassThrough = true},
        // The outer halo behind the inner one.
        {.index_type = T::Label, .name = "guang2", .parent = "heroPane", .x = (w - kHalo2W) / 2,
         .y = (h - kHalo2H) / 2, .w = kHalo2W, .h = kHalo2H, .image = "guangQuan_02", .visible = false,
         .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "guang1", .parent = "heroPane", .x = (w - kHalo1Size) / 2,
         .y = (h - kHalo1Size) / 2, .w = kHalo1Size, .h = kHalo1Size, .image = "guangQuan", .visible = false,
         .touchPassThrough = true, .overflow = true},
        {.index_type = T::Window, .name = "heroFrame", .parent = "heroPane", .x = toX, .y = place_.frameY,
         .w = kFrameW, .h = kFrameH, .visible = false, .overflow = true},
        {.index_type = T::ActorViewer, .name = "heroView", .parent = "heroFrame", .x = kViewX, .y = kViewY,
         .w = kViewW, .h = kViewH},
        {.index_type = T::Label, .name = "talk_bg", .parent = "heroFrame", .x = kBubbleX, .y = kBubbleY,
         .w = kBubbleW, .h = kBubbleH, .scale_image = "duiHuaKuang", .visible = false, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "talk_txt", .parent = "talk_bg", .x = kTextX, .y = kTextY,
         .w = kTextW, .h = kTextH, .font = "ht_20_lc", .touchPassThrough = true},
    };
    // The pane hangs under the given parent, or directly under the root frame when there is none.
    ui::Control* parent = ui::controlOf(Value(parent_));
    ui_util::CreateElem(elems, root, parts_, this, parent ? parent : root);
    for (const char* name : {"heroPane", "guang1", "guang2", "heroFrame", "heroView", "talk_bg", "talk_txt"})
        elemList.set(name, parts_[name]);
    // Start and end share the same y, so the frame only slides sideways. The action is made once
    // here and run again by each runIn(); its end calls stopHero().
    run_ = MoveAction::New(frame(), kRunInMs,
                           Value::record({{"startX", kRunFromX}, {"startY", place_.frameY}, {"endX", toX},
                                          {"endY", place_.frameY}, {"moveType", "inertional"}}),
                           &UIEmptyMascot::stopHero, this);
}

// ---- the actor

void UIEmptyMascot::makeActor() {
    // An earlier actor has to leave the viewer and be deleted before its pointer is overwritten.
    releaseActor();
    actor_ = Pet::New();
    const Value row = GetDataRow("PetConfig", Value(kMascotEntry));
    // The model's column may be spelt "Model" or "model"; the capitalised one wins when both are
    // filled.
    const Value model = row.get("Model").isNil() ? row.get("model") : row.get("Model");
    if (model.isNil()) Log::Error("UIEmptyMascot.makeActor PetConfig %d has no model", kMascotEntry);
    else actor_->loadModel(model.toString());
    actor_->changeAction("run", 1, true);
    actor_->setDir(0);
    if (auto* view = parts_.get<ui::ActorViewer>("heroView")) actor_->enterViewer(view);
}

void UIEmptyMascot::dropActor() {
    // The run is stopped before the actor goes. stopHero() is skipped without an actor, so a
    // repeated drop does not open the bubble.
    if (run_) run_->stop();
    if (actor_) stopHero();
    releaseActor();
}

void UIEmptyMascot::releaseActor() {
    if (!actor_) return;
    // The actor is taken out of the viewer while it still exists; deletion comes after.
    if (auto* view = parts_.get<ui::ActorViewer>("heroView")) actor_->leaveViewer(view);
    Delete(actor_);
    actor_ = nullptr;
}

// ---- the empty state

void UIEmptyMascot::runIn(const std::string& textKey) {
    // Only the key is stored; the text is looked up in stopHero(), when the pet speaks.
    textKey_ = textKey;
    if (actor_) actor_->changeAction("run", 1, true);
    if (run_) run_->run();
    // The bubble may still be open from an earlier run, with the earlier line in it.
    if (ui::Control* bubble = part("talk_bg")) bubble->setVisible(false);
    for (const char* name : {"heroPane", "guang1", "guang2", "heroFrame"})
        if (ui::Control* c = part(name)) c->setVisible(true);
    // Above whatever the window made after the mascot.
    if (ui::Control* p = pane()) p->moveToFront();
}

// The run-in is not stopped here. If it ends later, stopHero() makes the bubble visible again, but
// its parent "heroFrame" stays hidden, and the next runIn() hides the bubble first.
void UIEmptyMascot::hide() {
    for (const char* name : {"heroPane", "guang1", "guang2", "heroFrame", "talk_bg"})
        if (ui::Control* c = part(name)) c->setVisible(false);
}

void UIEmptyMascot::stopHero() {
    if (actor_) actor_->changeAction("idle", 1, true);
    auto* txt = parts_.get<ui::RichDisplayer>("talk_txt");
    if (!txt) return;
    // The displayer adds text to what it holds, so the previous line is cleared first.
    txt->clear();
    const XmlStyle style{.default_color = "ublack", .defalut_font = "ht_20_lc"};
    txt->addText(XmlConverter::parseText(Localize_cns(textKey_), style));
    txt->scrollToLastRow();
    if (ui::Control* bubble = part("talk_bg")) bubble->setVisible(true);
}

// Unlike stopHero(), this leaves the bubble as it is.
void UIEmptyMascot::StopAction() {
    if (run_) run_->stop();
    if (actor_) actor_->changeAction("idle", 1, true);
}

// ---- halos

void UIEmptyMascot::turnHalos(bool forever) {
    stopHalos();
    forever_ = forever;
    ui::Control* halo1 = part("guang1");
    ui::Control* halo2 = part("guang2");
    if (!halo1 || !halo2) return;
    // Each round is a whole turn, so it starts from the upright look and the angle never grows.
    for (ui::Control* halo : {halo1, halo2}) halo->setRotation(0);
    // About their centres: a halo turned about its corner would sweep across the whole window.
    ControllerRef turn = ui_util::CreateControllerRotate(halo1, -360, kHaloTurnMs, true);
    // The id lets onFinishRound() recognise the end of this round. Only the first halo is
    // subscribed: both turns take kHaloTurnMs, so one event is enough to restart the pair.
    haloTurn1_ = turn.id;
    ui_util::SubscribeEvent(turn.controller.get(), ui::UiEvent::ControllerFinish, &UIEmptyMascot::onFinishRound, this);
    haloTurn2_ = ui_util::CreateControllerRotate(halo2, 360, kHaloTurnMs, true).id;
}

void UIEmptyMascot::onFinishRound(const Value& args) {
    // A finish of any turn other than the current one is ignored, so a replaced round cannot start
    // another.
    if (args.get("id").toInteger() != haloTurn1_) return;
    // This turn is over, so its id is cleared and stopHalos() will not try to remove it again; the
    // second halo's turn is still removed there.
    haloTurn1_ = 0;
    ui::Control* root = ui::controlOf(Value(root_));
    // With the root frame hidden and forever_ off the chain ends here, and turning resumes only
    // with a new turnHalos() call.
    if (forever_ || (root && root->isVisible())) turnHalos(forever_);
}

// A start while the last turns still run starts them over instead of running two at once.
void UIEmptyMascot::stopHalos() {
    if (haloTurn1_)
        if (ui::Control* halo = part("guang1")) ui_util::RemoveController(halo, haloTurn1_);
    if (haloTurn2_)
        if (ui::Control* halo = part("guang2")) ui_util::RemoveController(halo, haloTurn2_);
    haloTurn1_ = haloTurn2_ = 0;
}

}  // namespace rpg
