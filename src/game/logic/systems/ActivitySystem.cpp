#include "game/logic/systems/ActivitySystem.h"

namespace rpg {

void ActivityBase::init(Args& args) {
    activityId = args.empty() ? "" : args[0].toString();
    info = Value::table();
}

void ActivitySystem::destory() { clearState(); }

void ActivitySystem::clearState() {
    rechargeActivities_ = Value::table();
    playing_.clear();
    auto owned = std::move(activities_);
    activities_.clear();
    for (auto& [id, activity] : owned) Delete(activity);
}

ActivityBase* ActivitySystem::getActivity(const std::string& id) const {
    auto it = activities_.find(id);
    return it == activities_.end() ? nullptr : it->second;
}

void ActivitySystem::addActivity(ActivityBase* activity) {
    if (!activity) return;
    ActivityBase*& slot = activities_[activity->activityId];
    ActivityBase* old = slot;
    slot = activity;
    if (old && old != activity) Delete(old);
}

void ActivitySystem::removeActivity(const std::string& id) {
    auto it = activities_.find(id);
    if (it == activities_.end()) return;
    ActivityBase* gone = it->second;
    activities_.erase(it);
    Delete(gone);
}

ActivityBase* GetActivity(const std::string& id) { return ActivitySystem::getInstance()->getActivity(id); }

}  // namespace rpg
