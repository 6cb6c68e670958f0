#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/framework/Class.h"

namespace rpg {

// What a caller of an icon notification or a push icon implements: a tap hands back its record.
class IconMsgCallBackTarget {
public:
    virtual ~IconMsgCallBackTarget() = default;
    virtual void IconMsgCallBack(const Value& userData) = 0;
};

// Whether the trial play of the field area runs now (the field-area activity's `isTestPaly` flag;
// false without the activity).
bool isFieldTrialPlayRunning();

// Defines T under `super` unless it stands defined there already: the tip system makes its own
// windows directly, on first use, so their classes are defined then.
template <class T>
void ensureTipClass(const ClassRecord* super) {
    if (T::Class() && findClass(T::Class()->classname) == T::Class() && T::Class()->super == super) return;
    if (T::Class()) resetClass(T::Class()->classname);
    T::define(super);
}

// The two notification rows keep their entries alike: a wait list first come first served, and
// the shown entries, each holding one slot frame of the row's own.
namespace noticerow_util {

// Takes the entry of the id out of a list; whether there was one.
template <class List>
bool takeOut(List& list, int id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id != id) continue;
        list.erase(it);
        return true;
    }
    return false;
}

// The shown entry of the id taken out of the list, or nothing.
template <class Entry>
std::optional<Entry> takeShown(std::vector<Entry>& shown, int id) {
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (it->id != id) continue;
        Entry e = *it;
        shown.erase(it);
        return e;
    }
    return std::nullopt;
}

// The first slot that is hidden and that no shown entry holds.
template <class Entry>
ui::Control* freeSlot(const std::vector<ui::Control*>& slots, const std::vector<Entry>& shown) {
    for (ui::Control* slot : slots) {
        if (slot->isVisible()) continue;
        bool held = false;
        for (const Entry& e : shown) held = held || e.window == slot;
        if (!held) return slot;
    }
    return nullptr;
}

}  // namespace noticerow_util

// The row of up to five tappable notification icons above the bottom of the screen; more icons wait.
// The row shows only on the field in the base state (and in a field area outside its trial play).
class IconMsgFrame : public BaseWnd {
    RPG_WINDOW(IconMsgFrame)
public:
    static constexpr int MaxSize = 5;

    struct Entry {
        int id = 0;
        ObjectRef cbObj;
        Value userData;
        ui::Control* window = nullptr;
    };

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onHide() override;

    int addNewMsg(Object* cbObj, const Value& userData);
    // The removed shown entry, or nothing (also for a waiting one).
    std::optional<Entry> removeMsg(int id);
    void clearMsg();
    void resetShowWnd();
    void setShowState(bool state);
    void onStateActive(const Value& args);
    void hideShowWnd();
    void openNextMsg(Entry msgData);
    void refreshUI();
    ui::Control* getFreeIconSlot() const;
    void onIconClick(const Value& args);

    std::deque<Entry> waitMsgList;
    std::vector<Entry> showMsgList;
    int idSeed = 100;
    bool hideState = true;
    std::vector<ui::Control*> slots;
};

class MsgSystem;
// The tip system's icon row, made on first use.
IconMsgFrame* tipIconRow(MsgSystem& tips);

}  // namespace rpg
