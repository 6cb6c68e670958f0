#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Class.h"
#include "launch/framework/Log.h"

namespace rpg {

// The window manager: makes every window reached by name from the registry on first use, shows
// and hides the windows of the application states, saves and restores the set of visible windows
// (the show stack), hides all windows but one, and applies the show and hide relations.
//
// Walks over the manager's windows go over a copy of the list: the relation rules run inside the
// show and hide events and may make windows on the way.
class WngMrg : public Object {
    RPG_CLASS(WngMrg)
public:
    // One saved set of visible windows with the show orders they had.
    struct Snapshot {
        std::vector<std::pair<ObjectRef, int>> visibleList;
        std::optional<int> orderOf(const BaseWnd* window) const;
        void erase(const BaseWnd* window);
    };

    void init(Args&);
    // Clears the run flag, stops listening and deletes every window it made (each hides first).
    void destory();

    void start();
    void stop();

    // The window of that name, made on first use; null when it cannot be made.
    BaseWnd* getWindow(const std::string& name);
    // The window of that name as a T. A window of another class logs
    // "WngMrg.getWindow %s is %s, not %s" at Error level and gives null.
    template <class T>
    T* getWindow(const std::string& name) {
        BaseWnd* w = getWindow(name);
        if (!w) return nullptr;
        if (T* typed = dynamic_cast<T*>(w)) return typed;
        wrongType(name, w, T::Class() ? T::Class()->classname.c_str() : "another class");
        return nullptr;
    }
    // A new window from the registry, not kept by the manager.
    BaseWnd* createWindow(const std::string& name);
    const WndEntry* findWndMapInfo(const std::string& name) const;
    // The window made under that name so far, without making it.
    BaseWnd* findMadeWindow(const std::string& name) const;
    // The windows made so far, in the order they were made (a copy).
    std::vector<BaseWnd*> windowList() const;

    // An empty parent name shows the window without a parent.
    void showWindow(const std::string& name, const std::string& parentName = "");
    // As showWindow, with the parent window itself.
    void showWindow(const std::string& name, BaseWnd* parent);
    void hideWindow(const std::string& name);
    // Calls an operation of the window of that name (BaseWnd::layerCall), made on first use: how one
    // feature opens or fills another feature's window with data without including its header. A
    // name the registry does not know is an Error line and gives nil, as is an operation the window
    // does not know.
    Value callWindow(const std::string& name, const std::string& operation, const Value& args = Value());
    bool isVisible(const std::string& name);
    void hideOtherWndExceptKeyWnd(const std::string& keyWnd, bool hideMainMenu);

    void setShowStateWindow(bool show) { bShowStateWindow = show; }
    void showStateWindows(int state);
    // Makes and loads, without showing, every entry of the state's group marked `autoload`. The
    // switch of setShowStateWindow does not apply: it governs showing only.
    void loadStateWindows(int state);
    void hideStateWindows(int state);

    void pushShowStatck(const std::vector<std::string>& exceptPushList = {});
    void popShowStatck(const std::vector<std::string>& exceptHideList = {});
    void removeShowStatck(BaseWnd* window);
    bool addHideStatck(BaseWnd* window, bool isFirst);
    // How many snapshots the show stack holds (0: no stack).
    size_t showStackDepth() const { return stackList.size(); }
    // The newest snapshot, or null.
    const Snapshot* newestSnapshot() const { return stackList.empty() ? nullptr : stackList.front().get(); }

    void reloadWindow(const std::string& name);
    bool getWngMrgRunState() const { return WngMrgRunState; }

    void onPrecedureActive(const Value& args);
    void onPrecedureDeactive(const Value& args);
    void onUIShowEvent(const Value& args);
    void onUIHideEvent(const Value& args);

    std::string mRootPath = kWindowModuleRoot;
    std::vector<std::pair<std::string, ObjectRef>> windows;
    bool bShowStateWindow = true;
    // Newest snapshot at the front.
    std::deque<std::shared_ptr<Snapshot>> stackList;
    bool WngMrgRunState = true;

private:
    void forget(const std::string& name);
    bool isCommon(const BaseWnd* window) const;
    void applyRule(const RelationRule& rule, bool onShow);
    void wrongType(const std::string& name, const BaseWnd* window, const char* wanted);
};

// Show-stack shortcuts; the owner is not used.
void PushUIShow(Object* owner, const std::vector<std::string>& exceptPushList = {});
void PopUIShow(Object* owner, const std::vector<std::string>& exceptHideList = {});

// The window manager's module ("game/logic/ui/WngMrg" under the game's work path): defines the
// window base and the manager, builds the registry, checks it against the module table and fills
// the game-logic layer's window hooks.
void loadWngMrgModule();

}  // namespace rpg
