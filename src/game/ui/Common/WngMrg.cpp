/*
 * Makes windows by their registered name on first use, keeps them in one list and changes their
 * visibility on request or in answer to events. State events load, show or hide a whole group of
 * windows, while the show and hide events of a single window apply its relation rules. Those rules
 * can make, show and hide further windows, so the manager is re-entered from its own calls and its
 * loops run over copies. The show stack keeps sets of visible windows and brings them back in
 * their old order. loadWngMrgModule has to run before the rest, since it defines the manager and
 * fills the hooks, but events are heard only after start.
 */
#include "game/ui/Common/WngMrg.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/Boot.h"
#include "launch/framework/Event.h"

namespace rpg {

// The scene actors' windows' module, made by the Character folder (ActorFrames.cpp); declared here
// so that the manager imports it by its path without including a feature's header.
const ModuleDesc& actorFramesModule();

namespace {
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool fightRunning() { return FightSystem::getInstance()->isFight(); }

// Stops the hero's automatic walk where it stands: the walk ends and the hero is ordered onto its
// own cell, so a path-finding order given meanwhile is dropped too.
void stopHeroWalk() {
    HeroActor* hero = GetHero();
    if (!hero) return;
    hero->moveStop();
    // The cell is read after the stop, so the move order names the place where the hero ended up.
    HeroActor::Cell cell = hero->getCell();
    Command_Move(cell.x, cell.y);
}
}  // namespace

// Compares by object, not by name. An empty result means the window was not recorded, which
// differs from a recorded order of 0, so callers test the optional and not the number.
std::optional<int> WngMrg::Snapshot::orderOf(const BaseWnd* window) const {
    for (const auto& [ref, order] : visibleList)
        if (ref.get() == window) return order;
    return std::nullopt;
}

void WngMrg::Snapshot::erase(const BaseWnd* window) {
    visibleList.erase(std::remove_if(visibleList.begin(), visibleList.end(),
                                     [window](const auto& e) { return e.first.get() == window; }),
                      visibleList.end());
}

// Resets the state only. Listening to events and making the first windows is left to start.
void WngMrg::init(Args&) {
    mRootPath = kWindowModuleRoot;
    windows.clear();
    bShowStateWindow = true;
    stackList.clear();
    WngMrgRunState = true;
}

void WngMrg::destory() {
    WngMrgRunState = false;
    // Deleting a window hides it; the relation rules must not make windows while the manager goes.
    stop();
    // The windows are copied out before the list is cleared. With both lists empty during the
    // deletes, a lookup made from a window's own teardown finds no window that is already going.
    std::vector<BaseWnd*> made = windowList();
    windows.clear();
    stackList.clear();
    for (BaseWnd* w : made) Delete(w);
}

void WngMrg::start() {
    RegisterEvent(EventDefine::PRECEDURE_ACTIVE, &WngMrg::onPrecedureActive, this);
    RegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &WngMrg::onPrecedureDeactive, this);
    RegisterEvent(EventDefine::UI_SHOW, &WngMrg::onUIShowEvent, this);
    RegisterEvent(EventDefine::UI_HIDE, &WngMrg::onUIHideEvent, this);
    // The names are gathered before the first window is made, because getWindow can import modules
    // and the walk over the registry should not depend on what they do to it.
    std::vector<std::string> made;
    for (const auto& g : WndsMap.groups())
        for (const auto& e : g.entries)
            if (e.init) made.push_back(e.name);
    for (const auto& name : made) getWindow(name);
}

// Mirrors start: an event added there needs its line here too, with the same method, or it stays
// registered after the manager has stopped.
void WngMrg::stop() {
    UnRegisterEvent(EventDefine::PRECEDURE_ACTIVE, &WngMrg::onPrecedureActive, this);
    UnRegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &WngMrg::onPrecedureDeactive, this);
    UnRegisterEvent(EventDefine::UI_SHOW, &WngMrg::onUIShowEvent, this);
    UnRegisterEvent(EventDefine::UI_HIDE, &WngMrg::onUIHideEvent, this);
}

const WndEntry* WngMrg::findWndMapInfo(const std::string& name) const { return WndsMap.find(name); }

namespace {
// A window deleted behind the manager's back counts as gone from its delete on, not only once its
// storage is freed after the frame.
BaseWnd* live(const ObjectRef& ref) {
    // The cast gives null for an empty reference as well as for an object that is no window, so
    // one test covers both.
    auto* w = dynamic_cast<BaseWnd*>(ref.get());
    return w && !w->isRetired() ? w : nullptr;
}
}  // namespace

BaseWnd* WngMrg::findMadeWindow(const std::string& name) const {
    // The first entry of the name decides. If its window is retired the answer is null, and
    // getWindow then replaces the entry.
    for (const auto& [n, ref] : windows)
        if (n == name) return live(ref);
    return nullptr;
}

// Leaves out retired windows. Windows made while a caller walks the copy are not visited, and the
// plain pointers should not be kept beyond the frame.
std::vector<BaseWnd*> WngMrg::windowList() const {
    std::vector<BaseWnd*> out;
    for (const auto& [n, ref] : windows)
        if (BaseWnd* w = live(ref)) out.push_back(w);
    return out;
}

// Drops the entry only; the window itself is not deleted.
void WngMrg::forget(const std::string& name) {
    windows.erase(std::remove_if(windows.begin(), windows.end(), [&name](const auto& e) { return e.first == name; }),
                  windows.end());
}

// Looks the name up in the registry, imports modules if its class is not defined yet, then builds
// the window through the class record with the entry as its argument.
BaseWnd* WngMrg::createWindow(const std::string& name) {
    const WndEntry* found = findWndMapInfo(name);
    if (!found) {
        Log::Error("WngMrg.getWindow %s info not exsit", name);
        return nullptr;
    }
    // A copy, because the imports below run module code and the pointer into the registry might
    // not survive a change to it.
    const WndEntry entry = *found;
    if (!findClass(name)) {
        // Extra modules listed for this window are imported ahead of its own, so they are in place
        // when its module runs.
        auto delayed = FrameDelayLoadMap.find(name);
        if (delayed != FrameDelayLoadMap.end()) {
            const std::vector<std::string> paths = delayed->second;
            for (const auto& path : paths) import(mRootPath + path);
        }
        import(mRootPath + entry.path);
    }
    // Looked up again because the imports are what should have defined the class. Without a record
    // nothing is created and the error below is logged.
    ClassRecord* record = findClass(name);
    Object* made = record ? record->create({entry.toValue()}) : nullptr;
    auto* window = dynamic_cast<BaseWnd*>(made);
    if (!window) {
        // A class of that name that is no window is as good as none.
        if (made) Delete(made);
        Log::Error("WngMrg.getWindow _G[%s] not exsit", name);
        return nullptr;
    }
    return window;
}

BaseWnd* WngMrg::getWindow(const std::string& name) {
    if (BaseWnd* w = findMadeWindow(name)) return w;
    BaseWnd* w = createWindow(name);
    if (!w) return nullptr;
    // A retired window may still have an entry under this name. Without dropping it,
    // findMadeWindow would stop at the dead entry and each later call would make one more window.
    forget(name);
    windows.emplace_back(name, ObjectRef(w));
    return w;
}

void WngMrg::wrongType(const std::string& name, const BaseWnd* window, const char* wanted) {
    Log::Error("WngMrg.getWindow %s is %s, not %s", name, window->classname(), std::string(wanted));
}

void WngMrg::showWindow(const std::string& name, const std::string& parentName) {
    BaseWnd* w = getWindow(name);
    if (!w) {
        Log::Error("WngMrg.showWindow %s", name);
        return;
    }
    // The parent is made on first use as well. If it cannot be made, the window is shown without a
    // parent, just as for an empty parent name.
    BaseWnd* parent = parentName.empty() ? nullptr : getWindow(parentName);
    w->showWnd(parent);
}

void WngMrg::showWindow(const std::string& name, BaseWnd* parent) {
    BaseWnd* w = getWindow(name);
    if (!w) {
        Log::Error("WngMrg.showWindow %s", name);
        return;
    }
    w->showWnd(parent);
}

// Goes through getWindow, so a registered window not used before is made and then hidden. To leave
// it unmade, ask findMadeWindow first, as the hideWindow hook does.
void WngMrg::hideWindow(const std::string& name) {
    BaseWnd* w = getWindow(name);
    if (!w) {
        Log::Error("WngMrg.hideWindow %s", name);
        return;
    }
    w->hideWnd();
}

Value WngMrg::callWindow(const std::string& name, const std::string& operation, const Value& args) {
    BaseWnd* w = getWindow(name);
    if (!w) {
        Log::Error("WngMrg.callWindow %s %s", name, operation);
        return Value();
    }
    return w->layerCall(operation, args);
}

// Asking makes the window too. False means either hidden or impossible to make, and only the
// second case logs an error.
bool WngMrg::isVisible(const std::string& name) {
    BaseWnd* w = getWindow(name);
    if (!w) {
        Log::Error("WngMrg.isVisible %s", name);
        return false;
    }
    return w->isVisible();
}

// A window without registry info counts as not common, so snapshots record it like an ordinary
// one.
bool WngMrg::isCommon(const BaseWnd* window) const { return window->info && window->info->common; }

// Does nothing during a fight. Otherwise it hides the visible windows apart from the key window
// and the common ones; windows marked autoshow count as the main screen and go only when
// hideMainMenu is set.
void WngMrg::hideOtherWndExceptKeyWnd(const std::string& keyWnd, bool hideMainMenu) {
    if (fightRunning()) return;
    for (BaseWnd* w : windowList()) {
        if (w->classname() == keyWnd || !w->isVisible() || isCommon(w)) continue;
        bool mainScreen = w->info && w->info->autoshow;
        if (!mainScreen || hideMainMenu) w->_hideWnd();
    }
    // Looked up after the hides, since their events may have changed the windows. A key window
    // that was not made yet stays unmade and is not shown.
    BaseWnd* key = findMadeWindow(keyWnd);
    if (key && !key->isVisible()) key->showWnd();
}

void WngMrg::showStateWindows(int state) {
    if (!bShowStateWindow) return;
    Log::Debug("WngMrg.showStateWindows %d", state);
    const WndGroup* group = WndsMap.stateGroup(state);
    if (!group) return;
    // The entries are copied because showing a window can import modules and set off relation
    // rules while this loop runs.
    const std::vector<WndEntry> entries = group->entries;
    for (const auto& e : entries)
        if (e.autoshow) showWindow(e.name);
}

void WngMrg::loadStateWindows(int state) {
    const WndGroup* group = WndsMap.stateGroup(state);
    if (!group) return;
    const std::vector<WndEntry> entries = group->entries;
    for (const auto& e : entries) {
        if (!e.autoload) continue;
        BaseWnd* w = getWindow(e.name);
        // A window loaded earlier is left as it is, so the visibility of its frame is not touched.
        if (!w || w->isLoaded()) continue;
        w->loadWnd();
        // Loaded is not shown: the root frame stays out of sight until the window's own show.
        if (ui::Control* frame = w->getRootFrame(); frame && !w->isVisible()) frame->setVisible(false);
    }
}

void WngMrg::hideStateWindows(int state) {
    Log::Debug("WngMrg.hideStateWindows %d", state);
    const WndGroup* group = WndsMap.stateGroup(state);
    if (!group) return;
    const std::vector<WndEntry> entries = group->entries;
    for (const auto& e : entries) {
        // Goes over the whole group and not just the autoshow entries, because the others may have
        // been opened since the state began.
        BaseWnd* w = getWindow(e.name);
        if (!w) continue;
        w->hideWnd();
        // Unloading follows the hide, so that the window's own hide code still finds its controls.
        // Windows of other modes stay loaded for the next time.
        if (e.mode == LOAD_RECYCLE_STATE) w->unLoadWnd();
    }
}

void WngMrg::pushShowStatck(const std::vector<std::string>& exceptPushList) {
    auto snapshot = std::make_shared<Snapshot>();
    // The snapshot is on the stack before the first hide, so removeShowStatck or addHideStatck
    // called on the way works on this snapshot and not on the one before.
    stackList.push_front(snapshot);
    for (BaseWnd* w : windowList()) {
        // This test governs recording only; the hide below applies to each window of the list.
        // With A and B visible and B in exceptPushList, both are hidden and a later pop brings
        // back A alone. The show order is read while the window is still visible.
        if (w->isVisible() && !isCommon(w) && !listed(exceptPushList, w->classname()))
            snapshot->visibleList.emplace_back(ObjectRef(w), w->getShowOrder());
        w->_hideWnd();
    }
}

void WngMrg::popShowStatck(const std::vector<std::string>& exceptHideList) {
    if (stackList.empty()) return;
    // Taken off the stack before any window changes, so code run by the hides and shows sees the
    // next older snapshot as the newest. The shared pointer keeps this one alive until the end of
    // the call.
    std::shared_ptr<Snapshot> snapshot = stackList.front();
    stackList.pop_front();
    std::vector<std::pair<BaseWnd*, int>> back;
    for (BaseWnd* w : windowList()) {
        // An excepted window is spared the hide, but if the snapshot holds it, it is still shown
        // again below.
        if (!listed(exceptHideList, w->classname())) w->hideWnd();
        // Windows deleted since the push are missing from windowList and so drop out here.
        if (auto order = snapshot->orderOf(w); order && w->isAutoStackReshow()) back.emplace_back(w, *order);
    }
    // Shown from the lowest order to the highest, which rebuilds the old stacking: recorded orders
    // 7, 3 and 5 are shown as 3, 5, 7, so the former top window comes last.
    std::stable_sort(back.begin(), back.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // A window shown back may close another one on its way (its relation rules): that one's
    // storage stays until the frame ends, so the list holds no freed window.
    for (const auto& [w, order] : back) w->showWnd(w->getRelateParent());
}

// Touches the newest snapshot only; an older one that lists the window can still bring it back.
void WngMrg::removeShowStatck(BaseWnd* window) {
    if (!stackList.empty()) stackList.front()->erase(window);
}

bool WngMrg::addHideStatck(BaseWnd* window, bool isFirst) {
    if (stackList.empty() || !window) return false;
    // isFirst picks the oldest snapshot, the one popped last. With a single snapshot on the stack
    // both choices are the same.
    Snapshot& target = isFirst ? *stackList.back() : *stackList.front();
    // A window already recorded keeps its old order, and the call still returns true.
    if (!target.orderOf(window)) target.visibleList.emplace_back(ObjectRef(window), window->getShowOrder());
    return true;
}

// Tears the window down, resets its module and class, then makes and loads it anew. A window not
// made before is made first, only to be replaced.
void WngMrg::reloadWindow(const std::string& name) {
    bool wasShown = false;
    if (BaseWnd* w = getWindow(name)) {
        wasShown = w->isVisible();
        w->hideWnd();
        w->unLoadWnd();
        // The entry goes before the delete, so code run by the delete cannot find the window by
        // name.
        forget(name);
        Delete(w);
    }
    const WndEntry* entry = findWndMapInfo(name);
    if (!entry) return;
    import_reset_path(mRootPath + entry->path);
    // createWindow imports a module only when the class is unknown, so the old class has to be
    // reset before getWindow for the module to be imported again.
    resetClass(name);
    BaseWnd* fresh = getWindow(name);
    if (!fresh) return;
    fresh->loadWnd();
    // Visibility is restored without a parent, even if the window had one before.
    if (wasShown) fresh->showWnd();
}

// The loaded windows come first, so that they already hear what the shown ones announce on their show.
void WngMrg::onPrecedureActive(const Value& args) {
    const int state = static_cast<int>(args["state"].toInteger());
    // The push icons' rules stand from the game state's start, before the hero's entry is announced.
    if (state == PRECEDURE_GAME) MsgSystem::getInstance()->initPushEventMsg();
    loadStateWindows(state);
    showStateWindows(state);
}

void WngMrg::onPrecedureDeactive(const Value& args) {
    hideStateWindows(static_cast<int>(args["state"].toInteger()));
}

// Closes first and opens afterwards. If the rule has Mutex {B} and Relation {C}, a show hides B
// and then shows C, while a hide with the same lists hides C and then shows B.
void WngMrg::applyRule(const RelationRule& rule, bool onShow) {
    // On a show the Mutex names close and the Relation names open; on a hide the other way round.
    const std::vector<std::string>& closing = onShow ? rule.Mutex : rule.Relation;
    const std::vector<std::string>& opening = onShow ? rule.Relation : rule.Mutex;
    // The visibility test keeps a window already in the wanted state from being hidden or shown
    // again and from setting off its own rules once more. isVisible also makes a window not used
    // before.
    for (const auto& n : closing)
        if (!n.empty() && isVisible(n)) hideWindow(n);
    for (const auto& n : opening)
        if (!n.empty() && !isVisible(n)) showWindow(n);
}

void WngMrg::onUIShowEvent(const Value& args) {
    BaseWnd* w = windowOf(args);
    if (!w) return;
    const std::string name = w->classname();
    auto it = WndsOpenRelationMap.find(name);
    if (it != WndsOpenRelationMap.end()) {
        // Copied because applyRule can import modules and re-enter this handler while the rule is
        // in use.
        const RelationRule rule = it->second.show;
        applyRule(rule, true);
    }
    // Stands outside the rule lookup, so a window without relation rules stops the walk too.
    if (forbidsFindWay(name)) stopHeroWalk();
}

void WngMrg::onUIHideEvent(const Value& args) {
    BaseWnd* w = windowOf(args);
    if (!w) return;
    auto it = WndsOpenRelationMap.find(w->classname());
    if (it == WndsOpenRelationMap.end()) return;
    const RelationRule rule = it->second.hide;
    applyRule(rule, false);
}

void PushUIShow(Object*, const std::vector<std::string>& exceptPushList) {
    WngMrg::getInstance()->pushShowStatck(exceptPushList);
}

void PopUIShow(Object*, const std::vector<std::string>& exceptHideList) {
    WngMrg::getInstance()->popShowStatck(exceptHideList);
}

namespace {
// The answers of the questions the game-logic layer asks, by the number each request carries.
class LayerDialogAnswers : public DialogCallBackTarget {
public:
    // One instance that lasts as long as the program, so the pointer handed to a dialog stays
    // valid however long the question stays open.
    static LayerDialogAnswers& get() {
        static LayerDialogAnswers answers;
        return answers;
    }
    // Stores the answer under a new key and returns that key for the dialog to carry: 1 for the
    // first question, 2 for the second.
    Value add(std::function<void(bool)> answer) {
        pending_[++last_] = std::move(answer);
        return Value(last_);
    }
    void DialogCallBack(bool result, const Value& userData) override {
        auto it = pending_.find(userData.toInteger());
        // A key that is unknown or already answered is ignored.
        if (it == pending_.end()) return;
        // The entry is moved out and erased before the call, so the answer may ask a new question,
        // and a second callback with the same key does nothing.
        std::function<void(bool)> answer = std::move(it->second);
        pending_.erase(it);
        if (answer) answer(result);
    }

private:
    std::map<int64_t, std::function<void(bool)>> pending_;
    int64_t last_ = 0;
};
}  // namespace

// The image sets the windows name, with the sizes their image-sized controls take.
constexpr const char* kWindowImageSets[] = {"ui/login.xml", "ui/main_hud.xml"};

void loadWngMrgModule() {
    // The old instance goes before its class is redefined further down.
    WngMrg::releaseInstance();
    for (const char* file : kWindowImageSets) ui::UiSystem::get().images().loadFile(file);
    loadBaseWndModule();
    loadWndsMapModule();
    // Needs the registry and the table of delayed modules, so it follows the two loads above.
    checkRegistryModules(WndsMap, FrameDelayLoadMap, engine::engine().modules());
    redefine<WngMrg>(nullptr);
    // Services the windows reach directly rather than through the registry.
    import(std::string(kWindowModuleRoot) + channelMrgModule().path);
    import(std::string(kWindowModuleRoot) + msgSystemModule().path);
    import(std::string(kWindowModuleRoot) + actorFramesModule().path);

    WindowHooks& hooks = windowHooks();
    // Loading the module does not start the manager; game logic does that through this hook when
    // it is ready.
    hooks.startWindowManager = [] { WngMrg::getInstance()->start(); };
    hooks.openLoadedWindow = [](const std::string& name) {
        WngMrg* mgr = WngMrg::getInstance();
        BaseWnd* w = mgr->getWindow(name);
        if (!w) return false;
        w->loadWnd();
        w->showWnd();
        // Reports what is really on screen, because the relation rules run by the show may have
        // hidden the window again.
        return w->isVisible();
    };
    hooks.hideWindow = [](const std::string& name) {
        // Uses findMadeWindow, so a hide asked for by game logic does not make a window just to
        // hide it.
        if (BaseWnd* w = WngMrg::getInstance()->findMadeWindow(name); w && w->isVisible()) w->hideWnd();
    };
    hooks.isWindowShown = [](const std::string& name) {
        BaseWnd* w = WngMrg::getInstance()->findMadeWindow(name);
        return w && w->isVisible();
    };
    hooks.callWindow = [](const std::string& name, const std::string& operation, const Value& args) {
        return WngMrg::getInstance()->callWindow(name, operation, args);
    };
    hooks.addTagTips = [](const std::string& text) { MsgSystem::getInstance()->AddTagTips(text); };
    hooks.confirmDialogYes = [](const std::string& text) { MsgSystem::getInstance()->ConfirmDialog_YES(text); };
    hooks.confirmDialog = [](const std::string& text, bool okOnly, std::function<void(bool)> answer) {
        // Game logic passes a function, while the dialog takes a target and a value. The function
        // is kept under a key, the key travels as the dialog's user data, and DialogCallBack uses
        // it to find the function again.
        Value key = LayerDialogAnswers::get().add(std::move(answer));
        if (okOnly) MsgSystem::getInstance()->ConfirmDialog_YES(text, &LayerDialogAnswers::get(), key);
        else MsgSystem::getInstance()->ConfirmDialog(text, &LayerDialogAnswers::get(), key);
    };
}

}  // namespace rpg
