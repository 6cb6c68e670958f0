/*
 * Plays a two-phase unlock effect on a small frame built inside another control. createFrame
 * builds the root and its three hidden elements, and beginAction starts the swirl shrinking while
 * it turns. The end of the shrink calls endXuanGuang, which grows and fades the lock and the glow;
 * the end of the glow's growth calls endAction, which restores the elements and calls the caller's
 * handler. Actions are made once, cached in actionList and reused by later runs, and `running`
 * guards against overlapping ones.
 */
#include "game/ui/Campaign/DeblockAnimFrame.h"

#include <iterator>

#include "engine/ui/Control.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/ImageAids.h"
#include "launch/Boot.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

// A square element: size is both its width and its height.
struct Element {
    const char* name;  // also its picture
    float size;
};
// The lock, the glow and the swirl; the glow is not square.
constexpr Element kLock{"suo", 42};
constexpr Element kSwirl{"xuanguang", 116};
constexpr float kGlowW = 221, kGlowH = 238;
constexpr const char* kGlow = "guangxiao";

void loadDeblockAnimFrameModule() { redefine<DeblockAnimFrame>(nullptr); }

}  // namespace

const ModuleDesc& deblockAnimFrameModule() {
    static const ModuleDesc module{.path = "Campaign/DeblockAnimFrame", .load = &loadDeblockAnimFrameModule};
    return module;
}

// The module is imported before New, because loading it is what defines the class.
DeblockAnimFrame* DeblockAnimFrame::make(ui::Control* parentWindow) {
    import(std::string(kWindowModuleRoot) + deblockAnimFrameModule().path);
    return New(Value(static_cast<Object*>(parentWindow)));
}

void DeblockAnimFrame::init(Args& args) { parent_ = ObjectRef(args.empty() ? nullptr : args[0].object()); }

void DeblockAnimFrame::destory() {
    // Cleared first, so a turn that still ends during the teardown does not start again. The
    // actions are deleted before the controls they work on are released.
    running = false;
    callBack_.clear();
    for (auto& [key, a] : actionList) Delete(a);
    actionList.clear();
    if (ui::Control* root = rootFrame()) ui_util::ReleaseWindow(root);
    root_ = ObjectRef();
    elements_.clear();
}

ui::Control* DeblockAnimFrame::rootFrame() const { return ui::controlOf(Value(root_)); }

ui::Control* DeblockAnimFrame::element(const std::string& name) const {
    auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : ui::controlOf(Value(it->second));
}

void DeblockAnimFrame::createFrame(float x, float y, float w, float h, ui::Control* parent) {
    if (rootFrame()) return;
    if (!parent) parent = ui::controlOf(Value(parent_));
    if (!parent) {
        Log::Error("DeblockAnimFrame.createFrame parent window is nil");
        return;
    }
    using T = ui::ControlType;
    // Each element's centre sits on the frame's origin, and it scales and turns about that centre.
    auto centred = [](const char* name, float ew, float eh) {
        // Half the size is taken off each way: the 116 swirl starts at -58, -58 and the 221 by 238
        // glow at -110.5, -119.
        return ElemInfo{.index_type = T::Label, .name = name, .parent = kFrameName, .x = -ew / 2, .y = -eh / 2,
                        .w = ew, .h = eh, .image = name, .visible = false, .touchPassThrough = true};
    };
    const ElemInfo elems[] = {
        {.index_type = T::Window, .name = kFrameName, .x = x, .y = y, .w = w, .h = h, .visible = false,
         .touchPassThrough = true},
        centred(kLock.name, kLock.size, kLock.size),
        centred(kGlow, kGlowW, kGlowH),
        centred(kSwirl.name, kSwirl.size, kSwirl.size),
    };
    for (const char* image : {kLock.name, kGlow, kSwirl.name}) image_set::preLoadImage(image, true);
    ElemList list;
    ui_util::CreateElem(std::span<const ElemInfo>(elems, std::size(elems)), parent, list, nullptr);
    ui::Control* root = list[kFrameName];
    // Without a root, root_ stays unset, so a later call can try to build the frame again.
    if (!root) return;
    root_ = ObjectRef(root);
    for (const char* name : {kLock.name, kGlow, kSwirl.name})
        if (ui::Control* e = list[name]) {
            e->setVisible(false);
            elements_[name] = ObjectRef(e);
        }
    root->setVisible(false);
}

template <class A>
A* DeblockAnimFrame::action(const std::string& element, const std::string& kind, double ms, const Value& data,
                            ActionHandler end) {
    const std::string key = element + "/" + kind;
    auto it = actionList.find(key);
    // A cached action is returned as it was made: ms, data and end count only on the first call
    // for a key such as "xuanguang/turn". The cast relies on each key being requested with one
    // action type.
    if (it != actionList.end()) return static_cast<A*>(it->second);
    ui::Control* window = this->element(element);
    if (!window) return nullptr;
    A* a = A::New(window, ms, data, std::move(end), this);
    actionList[key] = a;
    return a;
}

void DeblockAnimFrame::beginAction(ActionHandler callBack, Object* obj) {
    // A call during a run is dropped whole, and its handler does not replace the one waiting.
    if (running) return;
    ui::Control* root = rootFrame();
    ui::Control* lock = element(kLock.name);
    ui::Control* swirl = element(kSwirl.name);
    if (!root || !lock || !swirl) {
        Log::Error("DeblockAnimFrame.beginAction createFrame first");
        return;
    }
    // Set before the actions start, because turnAgain repeats the turn only while this is true.
    running = true;
    callBack_.set(std::move(callBack), obj);
    root->setVisible(true);
    lock->setScale(1);
    lock->setVisible(true);
    // The swirl goes from 5 times its size to half, 580 down to 58, in 400 ms. A turn takes 200
    // ms, so it makes about two turns meanwhile.
    swirl->setScale(kSwirlStartScale);
    swirl->setVisible(true);
    if (auto* turn = action<RotateAction>(kSwirl.name, "turn", kSwirlTurnMs, Value::record({{"angle", 360}}),
                                          &DeblockAnimFrame::turnAgain))
        turn->run();
    if (auto* shrink = action<ZoomAction>(kSwirl.name, "zoom", kSwirlShrinkMs,
                                          Value::record({{"scale", kSwirlEndScale}}), &DeblockAnimFrame::endXuanGuang))
        shrink->run();
}

// The swirl turns again from the end of each turn while a run is under way.
void DeblockAnimFrame::turnAgain(Object* turn) {
    if (running) static_cast<UIAction*>(turn)->run();
}

void DeblockAnimFrame::endXuanGuang() {
    ui::Control* lock = element(kLock.name);
    ui::Control* glow = element(kGlow);
    // Fetches the turn made by beginAction, so the empty data is not used. It has to be stopped
    // here: `running` stays true through the second phase and the turn would keep repeating.
    if (auto* turn = action<RotateAction>(kSwirl.name, "turn", kSwirlTurnMs, Value())) turn->stop();
    if (ui::Control* swirl = element(kSwirl.name)) swirl->setVisible(false);
    if (!lock || !glow) return;
    // Both elements grow to 4 times their size, the lock from 42 to 168, while their alpha falls
    // to 25.5, a tenth of 255.
    const Value grow = Value::record({{"scale", kBreakScale}});
    const Value fade = Value::record({{"alpha", kBreakAlpha}});
    if (auto* z = action<ZoomAction>(kLock.name, "zoom", kBreakMs, grow)) z->run();
    if (auto* f = action<AlphaAction>(kLock.name, "fade", kBreakMs, fade)) f->run();
    glow->setScale(1);
    glow->setVisible(true);
    // Of the four actions only this one carries an end handler, so endAction runs once per run.
    if (auto* z = action<ZoomAction>(kGlow, "zoom", kBreakMs, grow, &DeblockAnimFrame::endAction)) z->run();
    if (auto* f = action<AlphaAction>(kGlow, "fade", kBreakMs, fade)) f->run();
}

void DeblockAnimFrame::endAction() {
    running = false;
    for (auto& [key, a] : actionList) a->stop();
    // Puts back alpha and rotation too, which beginAction does not set; without this a second run
    // would start with a faded lock.
    resetElements();
    if (ui::Control* root = rootFrame()) root->setVisible(false);
    // The handler may delete this object: nothing of it is touched after the call.
    OwnedHandler done = callBack_;
    // Cleared before the call, so a handler that begins a new run does not have its new callback
    // wiped.
    callBack_.clear();
    if (done) done(this);
}

void DeblockAnimFrame::resetElements() {
    for (auto& [name, ref] : elements_)
        if (ui::Control* e = ui::controlOf(Value(ref))) {
            e->setVisible(false);
            e->setScale(1);
            e->setAlpha(255);
            e->setRotation(0);
        }
}

}  // namespace rpg
