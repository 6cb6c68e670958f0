/*
 * Hands a task's stored trace lines or reward to a listener as records, before the call returns.
 * One method bundles handler, owner and data; the two execute methods look the task up and pass
 * each record through a shared helper. A null listener or an unknown task id ends the call without
 * an answer.
 */
#include "game/logic/systems/TaskExecutor.h"

namespace rpg {

namespace {
void answer(const TraceListener& listener, const Value& record) {
    // The owner is looked up again for each record, so if it goes away during a trace the
    // remaining lines are not delivered.
    Object* owner = listener.owner.get();
    if (!owner || !listener.handler) return;
    listener.handler(owner, record, listener.data);
}
}  // namespace

std::shared_ptr<TraceListener> TaskExecutor::getTraceListener(TraceHandler handler, Object* owner, Value data) const {
    auto listener = std::make_shared<TraceListener>();
    listener->handler = std::move(handler);
    listener->owner = ObjectRef(owner);
    listener->data = std::move(data);
    return listener;
}

void TaskExecutor::executeTraceTask(int64_t taskId, const std::shared_ptr<TraceListener>& listener) const {
    if (!listener) return;
    auto it = traces_.find(taskId);
    if (it == traces_.end()) return;
    // A copy: a handler may script new lines while the trace runs.
    const std::vector<Value> lines = it->second;
    for (const Value& line : lines) {
        Value record = Value::record({{"taskId", taskId},
                                      {"content", line.get("content")},
                                      {"link", line.get("link")},
                                      {"AllFinish", line.get("AllFinish").truthy()}});
        answer(*listener, record);
    }
}

void TaskExecutor::executeTracePrize(int64_t taskId, const std::shared_ptr<TraceListener>& listener) const {
    if (!listener) return;
    auto it = prizes_.find(taskId);
    if (it == prizes_.end()) return;
    answer(*listener, Value::record({{"isXml", true}, {"xml", it->second}}));
}

}  // namespace rpg
