#pragma once
#include <optional>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/WindowDesc.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The show order the next window shown from hidden takes; starts at 100 and only grows in a run.
extern int ORDER_SEED;

// The base of every window. A window object lives for the run; its root frame and controls exist
// only between load and unload. Showing and hiding are announced through UI_SHOW_START, UI_SHOW and
// UI_HIDE, each with a record whose `window` is the window.
class BaseWnd : public Object {
    RPG_CLASS(BaseWnd)
public:
    // new(entry): the registry entry, or nothing for a window its owner makes directly.
    void init(Args& args);
    // Hides the window with its relations and lets go of its root frame and relations.
    void destory();

    virtual void onLoad();
    virtual void onUnLoad();
    virtual void onShow();
    virtual void onHide();

    void loadWnd();
    void unLoadWnd();
    // Shows the window, as the relate child of `parentWnd` when one is given; showing without a
    // parent detaches it. A parent whose relate chain leads back to this window is refused with
    // "%s showWnd loop" and an error that ends the callback, and nothing is shown or linked.
    void showWnd(BaseWnd* parentWnd = nullptr);
    // Hides this window alone.
    void _hideWnd();
    // Hides this window, its relate parent chain and its relate children.
    void hideWnd();
    void pushShowWnd(const std::string& name, bool bHideSelf = false);
    void popShowWnd();

    bool isVisible() const { return mVisible; }
    bool isLoaded() const { return mbLoad; }
    ui::Control* getRootFrame() const;
    ui::Control* getRootWindow() const { return mRootWindow; }
    void setRootWindow(ui::Control* window) { mRootWindow = window; }
    BaseWnd* getRelateParent() const;
    // The relate children still alive, in the order they were attached.
    std::vector<BaseWnd*> getRelateChildren() const;
    bool isAutoStackReshow() const { return bAutoReshow; }
    int getShowOrder() const { return mShowOrder; }
    void setRootFrameName(const std::string& name) { frameName = name; }
    void addRelateChild(BaseWnd* window);
    void removeRelateChild(BaseWnd* window);

    // On a loaded window whose root frame is modal: a tap outside the frame hides the window.
    // Subscribed once per root frame.
    void SetDoModelAutoClose(bool flag);
    // Places the root frame's centre-bottom point at (DESIGN_WIDTH / 2, args.top), the top edge of
    // the soft keyboard.
    void adjustImePos(const Value& args);

    // The window's description (RPG_WINDOW gives one; the base and unnamed windows have none).
    virtual const WindowDesc* windowDesc() const { return nullptr; }
    // An operation the game-logic layer calls on this window by name (WindowHooks::callWindow); a
    // window the layer drives answers its operations here. The base knows none: an error line, nil.
    virtual Value layerCall(const std::string& operation, const Value& args);
    // Makes the description's controls under `parent` (the root frame when none) and files them in
    // mElemList.
    void createControls(ui::Control* parent = nullptr);
    // A control of the window by name, as a T. A missing control, or one of another type, is an
    // Error line naming the window and the control, and gives null.
    template <class T = ui::Control>
    T* elem(std::string_view name) const {
        ui::Control* c = mElemList[name];
        if (!c) {
            missingElem(name);
            return nullptr;
        }
        if (T* typed = dynamic_cast<T*>(c)) return typed;
        wrongElem(name, c, typeid(T).name());
        return nullptr;
    }

    // The registry mode, or nothing for a window made without an entry.
    std::optional<int> loadMode() const { return info ? std::optional<int>(info->mode) : std::nullopt; }

    std::optional<WndEntry> info;
    ui::Control* mRootWindow = nullptr;
    ui::Control* mRootFrame = nullptr;
    std::optional<std::string> frameName;
    bool mbLoad = false;
    bool mVisible = false;
    int mShowOrder = 0;
    ObjectRef mParentWnd;
    std::vector<ObjectRef> relateWndList;
    bool bAutoReshow = true;
    bool SetDomodelColse = false;
    // The window's controls by name; emptied when the window unloads.
    ElemList mElemList;

private:
    void missingElem(std::string_view name) const;
    void wrongElem(std::string_view name, const ui::Control* control, const char* wanted) const;
    void onModalScreenClose(const Value& args);
    // Whether linking `parent` would make this window its own ancestor.
    bool wouldLoop(BaseWnd* parent) const;
    void refuseLoop();
    Value eventRecord();
    ObjectRef rootFrameRef_;
};

// The window behind an event record's `window`, or null.
BaseWnd* windowOf(const Value& args);

// Keyboard simulation for development: a 640 x 480 half-transparent frame "TestIMEFrame" stands for
// the soft keyboard; SYSTEM_IME_SHOW carries its edges (left 0, top 480, right 640, bottom 960).
void TestImeShow();
void TestImeHide();
// A 1000 ms timer: its first tick shows the keyboard, its fifth hides it and ends the timer.
void TestIme();

// Defines BaseWnd and starts the show orders again at 100.
void loadBaseWndModule();

}  // namespace rpg
