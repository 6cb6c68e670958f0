/*
 * Keeps the set of tasks the hero holds in step with the task list event, and finds describe rows
 * from a two-part text key. The same event carries both the server's list and the client's own
 * notice, and the handler tells them apart by the held table.
 */
#include "game/logic/systems/TaskSystem.h"

#include <charconv>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

Value TaskSystem::getTaskDescribe(const Value& type) const {
    if (!type.isText()) return Value();
    const std::string text = type.text();
    const size_t cut = text.find('_');
    if (cut == std::string::npos) return Value();
    int64_t main = 0, sub = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Both numbers must use up their whole part: "12_3" gives main 12 and sub 3, while "12_3x" and
    // "1_2_3" stop before the end and give nil.
    auto [m, me] = std::from_chars(begin, begin + cut, main);
    auto [s, se] = std::from_chars(begin + cut + 1, end, sub);
    if (me != std::errc() || m != begin + cut || se != std::errc() || s != end || cut == 0 || cut + 1 == text.size())
        return Value();
    const Value row = GetDataRow("TaskDescribe", main).get(sub);
    return row.isTable() ? row : Value();
}

void TaskSystem::registerAnswers() {
    UnRegisterEvent(EventDefine::TASK_UPDATELIST, &TaskSystem::onServerTasks, this);
    RegisterEvent(EventDefine::TASK_UPDATELIST, &TaskSystem::onServerTasks, this);
}

void TaskSystem::destory() { UnRegisterEvent(EventDefine::TASK_UPDATELIST, &TaskSystem::onServerTasks, this); }

void TaskSystem::onServerTasks(const Value& args) {
    const Value held = args.isTable() ? args.get("held") : Value();
    if (!held.isTable()) return;
    // The ids gather in a local set first, so one bad id leaves held_ as it was.
    std::set<int64_t> tasks;
    for (size_t i = 1; i <= held.len(); ++i) {
        const Value task = held.get(static_cast<int64_t>(i));
        if (!task.isInteger() || task.toInteger() <= 0) {
            Log::Error("TaskSystem.onServerTasks dropped: task %s is not a task id", task.toString());
            return;
        }
        tasks.insert(task.toInteger());
    }
    held_ = std::move(tasks);
}

void TaskSystem::notifyTaskListUpdate() { FireEvent(EventDefine::TASK_UPDATELIST, Value::table()); }

}  // namespace rpg
