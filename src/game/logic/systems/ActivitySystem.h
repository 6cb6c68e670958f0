#pragma once
#include <map>
#include <set>
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The base of the activity objects GetActivity hands out; each activity's issue derives its own
// with the operations its Parts name. `info` holds what the server told of the activity.
class ActivityBase : public Object {
    RPG_CLASS(ActivityBase)
public:
    void init(Args& args);
    void destory() {}

    // Shows a text in the activity's own tip box (server results routed to the activity).
    virtual void refreshTipsContent(const std::string& text) { (void)text; }
    // Lifts or sets the activity's time limit, and starts it (the activities' own issues; each notes
    // its call until then, DevCommands.h).
    void SetTimeLimit(bool limit);
    void start();

    std::string activityId;
    Value info;
};

// The activities known to the client, by their ActivityDefine id. It owns them.
class ActivitySystem : public GameSystem {
    RPG_CLASS(ActivitySystem)
public:
    void destory();
    void clearState() override;

    ActivityBase* getActivity(const std::string& id) const;
    // Takes the activity over under its id, deleting one it replaces.
    void addActivity(ActivityBase* activity);
    void removeActivity(const std::string& id);
    // The top-up activities running now (a list; empty when none).
    Value getAllRechergeActivity() const { return rechargeActivities_; }
    void setAllRechergeActivity(const Value& list) { rechargeActivities_ = list; }
    // Whether a timed activity of opActiitiesIndex runs now (the server's broadcasts and the
    // activity answers set it; none runs until set).
    bool isPlayActivityBegin(int index) const { return playing_.count(index) != 0; }
    void setPlayActivityBegin(int index, bool begun) { begun ? (void)playing_.insert(index) : (void)playing_.erase(index); }

private:
    std::map<std::string, ActivityBase*> activities_;
    Value rechargeActivities_ = Value::table();
    std::set<int> playing_;
};

// The activity object of an ActivityDefine id, or null.
ActivityBase* GetActivity(const std::string& id);

}  // namespace rpg
