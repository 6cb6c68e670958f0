/*
 * Runs the life of a window: load, show, hide and unload, plus the relate links that let windows
 * open and close together. showWnd loads on demand, then calls onShow between two events; _hideWnd
 * calls onHide, unloads a recyclable window and announces the hide. State flags change before the
 * virtual hooks and events run, so a nested call sees the new state and returns early. Links are
 * kept on both sides, mParentWnd in the child and relateWndList in the parent, and must be changed
 * together.
 */
#include "game/ui/Common/BaseWnd.h"

#include <memory>
#include <set>

#include "core/ScriptError.h"
#include "core/TypeName.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

int ORDER_SEED = 100;

namespace {
ui::Control* engineRootWindow() {
    if (gb.main.root_window) return gb.main.root_window;
    return ui::UiSystem::get().rootWindow();
}

BaseWnd* asWindow(const ObjectRef& ref) { return dynamic_cast<BaseWnd*>(ref.get()); }
}  // namespace

BaseWnd* windowOf(const Value& args) { return dynamic_cast<BaseWnd*>(args["window"].object()); }

void BaseWnd::init(Args& args) {
    // A window made without an entry has no info, so _hideWnd does not unload it.
    info = args.empty() ? std::nullopt : WndEntry::fromValue(args[0]);
    mRootWindow = engineRootWindow();
    mRootFrame = nullptr;
    frameName.reset();
    mbLoad = false;
    mVisible = false;
    mShowOrder = 0;
    mParentWnd = ObjectRef();
    relateWndList.clear();
    bAutoReshow = true;
    SetDomodelColse = false;
}

void BaseWnd::destory() {
    // Hides first, while the links still tell hideWnd which relations to take along.
    hideWnd();
    // A window kept loaded would otherwise leave its frame, and taps bound to it, in the tree after
    // the window itself is gone.
    unLoadWnd();
    if (BaseWnd* parent = getRelateParent()) parent->removeRelateChild(this);
    // A child that has since moved to another parent keeps that link; one that still points here
    // is cleared.
    for (BaseWnd* child : getRelateChildren())
        if (asWindow(child->mParentWnd) == this) child->mParentWnd = ObjectRef();
    mParentWnd = ObjectRef();
    relateWndList.clear();
}

void BaseWnd::onLoad() { Log::Error("%s BaseWnd.onLoad Implement me!!", classname()); }
void BaseWnd::onUnLoad() { Log::Error("%s BaseWnd.onUnLoad Implement me!!", classname()); }

void BaseWnd::onShow() {
    if (ui::Control* frame = getRootFrame()) frame->setVisible(true);
}

Value BaseWnd::layerCall(const std::string& operation, const Value&) {
    Log::Error("%s has no operation %s", classname(), operation);
    return Value();
}

void BaseWnd::onHide() {
    if (ui::Control* frame = getRootFrame()) frame->setVisible(false);
}

// Resolves the frame through its reference and not through the raw mRootFrame, which is a plain
// pointer and cannot tell whether the frame still exists.
ui::Control* BaseWnd::getRootFrame() const { return ui::controlOf(Value(rootFrameRef_)); }

BaseWnd* BaseWnd::getRelateParent() const { return asWindow(mParentWnd); }

std::vector<BaseWnd*> BaseWnd::getRelateChildren() const {
    std::vector<BaseWnd*> out;
    for (const auto& ref : relateWndList)
        if (BaseWnd* w = asWindow(ref)) out.push_back(w);
    return out;
}

void BaseWnd::addRelateChild(BaseWnd* window) {
    if (!window) return;
    // A window is listed once, however often it is attached, so removeRelateChild can stop at the
    // first match.
    for (const auto& ref : relateWndList)
        if (ref.get() == window) return;
    relateWndList.emplace_back(window);
}

void BaseWnd::removeRelateChild(BaseWnd* window) {
    for (auto it = relateWndList.begin(); it != relateWndList.end(); ++it) {
        if (it->get() != window) continue;
        relateWndList.erase(it);
        return;
    }
}

void BaseWnd::loadWnd() {
    if (mbLoad) return;
    Log::Assert(getRootFrame() == nullptr, "%s BaseWnd.loadWnd root frame exsit", classname());
    // Set before onLoad, so an onLoad that calls loadWnd again returns at once and does not create
    // a second frame.
    mbLoad = true;
    ui::Control* frame = ui::UiSystem::get().createFrame(frameName.value_or(classname()), mRootWindow);
    mRootFrame = frame;
    rootFrameRef_ = ObjectRef(frame);
    onLoad();
}

void BaseWnd::unLoadWnd() {
    if (!mbLoad) return;
    mbLoad = false;
    // The hook runs while the controls and the root frame still exist, so subclasses can look up
    // what they must release.
    onUnLoad();
    mElemList.clear();
    if (ui::Control* frame = getRootFrame()) ui_util::ReleaseWindow(frame);
    // The modal subscription belonged to the released frame; clearing the flag lets
    // SetDoModelAutoClose subscribe on the next one.
    SetDomodelColse = false;
    mRootFrame = nullptr;
    rootFrameRef_ = ObjectRef();
}

void BaseWnd::createControls(ui::Control* parent) {
    const WindowDesc* desc = windowDesc();
    if (!desc) return;
    ui_util::CreateElem(desc->controls, parent ? parent : mRootFrame, mElemList, this);
}

void BaseWnd::missingElem(std::string_view name) const { Log::Error("%s has no control %s", classname(), name); }

void BaseWnd::wrongElem(std::string_view name, const ui::Control* control, const char* wanted) const {
    Log::Error("%s control %s is a %s, not a %s", classname(), name, control->typeName(), readableTypeName(wanted));
}

Value BaseWnd::eventRecord() { return Value::record({{"window", Value(static_cast<Object*>(this))}}); }

// Walks up from the proposed parent. If B is already a child of A, then A.showWnd(B) visits B,
// then A, finds itself and reports a loop. A null parent gives false.
bool BaseWnd::wouldLoop(BaseWnd* parent) const {
    std::set<const BaseWnd*> seen;
    for (const BaseWnd* w = parent; w; w = w->getRelateParent()) {
        if (w == this) return true;
        // Relations are never allowed to close a ring, so a repeat means the walk is done.
        if (!seen.insert(w).second) return false;
    }
    return false;
}

void BaseWnd::refuseLoop() {
    Log::Error("%s showWnd loop", classname());
    throw ScriptError(classname() + " showWnd loop");
}

void BaseWnd::showWnd(BaseWnd* parentWnd) {
    // The ring is refused before anything changes, so a refused show leaves the window and every
    // relation as they were.
    if (parentWnd && wouldLoop(parentWnd)) refuseLoop();
    // A window already visible skips loading, hooks and events and keeps its show order; only its
    // parent link may change.
    if (!mVisible) {
        mVisible = true;
        mShowOrder = ORDER_SEED++;
        loadWnd();
        FireEvent(EventDefine::UI_SHOW_START, eventRecord());
        onShow();
        FireEvent(EventDefine::UI_SHOW, eventRecord());
    }
    if (parentWnd != getRelateParent()) {
        // The listeners above may have linked windows meanwhile.
        if (parentWnd && wouldLoop(parentWnd)) refuseLoop();
        // Leaves the old parent's list before the new link is made, so two parents do not both
        // list this window.
        if (BaseWnd* old = getRelateParent()) old->removeRelateChild(this);
        mParentWnd = ObjectRef(parentWnd);
        if (parentWnd) parentWnd->addRelateChild(this);
    }
}

void BaseWnd::_hideWnd() {
    if (!mbLoad || !mVisible) return;
    mVisible = false;
    onHide();
    // Unloading comes before UI_HIDE, so for a LOAD_RECYCLE window listeners receive a window that
    // no longer has a root frame.
    if (info && info->mode == LOAD_RECYCLE) unLoadWnd();
    FireEvent(EventDefine::UI_HIDE, eventRecord());
}

// The early return also ends the recursion. For a parent P with children A and B, A.hideWnd()
// hides A, then P; P calls A, which returns as already hidden, and then B. So siblings close too,
// while an already hidden parent passes nothing on. The links stay.
void BaseWnd::hideWnd() {
    if (!mbLoad || !mVisible) return;
    _hideWnd();
    if (BaseWnd* parent = getRelateParent()) parent->hideWnd();
    for (BaseWnd* child : getRelateChildren()) child->hideWnd();
}

// With bHideSelf the whole related group is hidden, not just this window.
void BaseWnd::pushShowWnd(const std::string& name, bool bHideSelf) {
    if (bHideSelf) hideWnd();
    // This very window is the parent, also when it is not the one the manager keeps under its name.
    WngMrg::getInstance()->showWindow(name, this);
}

void BaseWnd::popShowWnd() {
    if (!mbLoad || !mVisible) return;
    _hideWnd();
    // Passes the parent's own parent along, because showWnd without an argument would detach it
    // from its chain.
    if (BaseWnd* parent = getRelateParent()) parent->showWnd(parent->getRelateParent());
}

void BaseWnd::SetDoModelAutoClose(bool flag) {
    ui::Control* frame = getRootFrame();
    // Needs a loaded, modal frame, so subclasses call this after setModal(true); on a frame that
    // is not modal it does nothing.
    if (!frame || !frame->isModal() || !flag || SetDomodelColse) return;
    ui_util::SubscribeEvent(frame, ui::UiEvent::ModalScreen, &BaseWnd::onModalScreenClose, this);
    SetDomodelColse = true;
}

void BaseWnd::onModalScreenClose(const Value&) { hideWnd(); }

void BaseWnd::adjustImePos(const Value& args) {
    ui::Control* frame = getRootFrame();
    if (!frame) return;
    frame->setAlignPos(ui::Align::CenterBottom, DESIGN_WIDTH / 2.0f, static_cast<float>(args["top"].toNumber()));
}

// ---- keyboard simulation

namespace {
ObjectRef g_testImeFrame;

ui::Control* testImeFrame() {
    // Built on first use and reused while the reference still resolves to a control.
    if (ui::Control* frame = ui::controlOf(Value(g_testImeFrame))) return frame;
    ui::Control* frame = ui::UiSystem::get().createFrame("TestIMEFrame", engineRootWindow());
    frame->setSize(640, 480);
    frame->setAlign(ui::Align::CenterBottom);
    frame->setLayer(ui::Layer::Effect);
    frame->setMessageFlag(ui::MSG_ALL_MOUSE);
    ui_util::CreateDrawRectPtr(frame, ui::Color{0, 0, 0, 128});
    frame->setVisible(false);
    g_testImeFrame = ObjectRef(frame);
    return frame;
}
}  // namespace

void TestImeShow() {
    ui::Control* frame = testImeFrame();
    FireEvent(EventDefine::SYSTEM_IME_SHOW, Value::record({{"left", 0}, {"top", 480}, {"right", 640}, {"bottom", 960}}));
    frame->setVisible(true);
}

void TestImeHide() {
    ui::Control* frame = testImeFrame();
    FireEvent(EventDefine::SYSTEM_IME_HIDE);
    frame->setVisible(false);
}

void TestIme() {
    auto ticks = std::make_shared<int>(0);
    // The handler needs the timer's id, which exists only after setTimer returns, so both share it
    // through a pointer. The keyboard appears after about one second and goes after about five.
    auto id = std::make_shared<int>(0);
    *id = Timer::getInstance()->setTimer(makeTimerHandler([ticks, id](Object*, double) {
                                             ++*ticks;
                                             if (*ticks == 1) TestImeShow();
                                             if (*ticks == 5) {
                                                 TestImeHide();
                                                 Timer::getInstance()->killTimer(*id);
                                             }
                                         }),
                                         nullptr, 1000);
}

void loadBaseWndModule() {
    ORDER_SEED = 100;
    redefine<BaseWnd>(nullptr);
}

}  // namespace rpg
