#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/LayerClass.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// One call a stand-in got: the operation's name and its arguments as a list.
struct StandInCall {
    std::string name;
    Value args;
};

// The mark of a stand-in: a class that stands at its final place, with the public operations its
// callers use, until its real window replaces it. It keeps a record of the calls it got.
class StandInRecord {
public:
    virtual ~StandInRecord() = default;

    void recordCall(const std::string& name, Value args = Value::table());
    const std::vector<StandInCall>& calls() const { return calls_; }
    int callCount(const std::string& name) const;
    // The latest call of that name, or null.
    const StandInCall* lastCall(const std::string& name) const;
    // The names of the calls in the order they came.
    std::vector<std::string> callNames() const;
    void clearCalls() { calls_.clear(); }

private:
    std::vector<StandInCall> calls_;
};

// A stand-in window: a small frame naming the window, with a close button "close_btn" that hides
// it. The load, unload, show and hide hooks are recorded as calls too.
class StandInWnd : public BaseWnd, public StandInRecord {
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The close button's tap.
    virtual void onClickClose(const Value& args);
};

// Whether a window (or any object) is a stand-in.
inline bool isStandIn(const Object* object) { return dynamic_cast<const StandInRecord*>(object) != nullptr; }

// The stand-in modules that ran, in the order they ran (a module run while a window is made shows
// which modules a window needed, and in which order).
std::vector<std::string>& standInModuleRuns();

}  // namespace rpg
