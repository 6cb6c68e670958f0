/*
 * Drives the NPC dialog through window hooks and an event, and answers its taps. Each line handed
 * to the window carries a callback that leads back to onTap. Jump data stored under a control's
 * key beforehand is what a tap on that control finds, records as a choice and returns.
 */
#include "game/logic/systems/TaskDialogue.h"

#include <cstdio>

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/TaskExecutor.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
constexpr const char* kDialog = "TaskDialogFrame";
}  // namespace

void TaskDialogue::transform(int index) { FireEvent(EventDefine::TASK_DIALOG_TRANSFORM, Value::record({{"index", index}})); }

void TaskDialogue::say(const std::string& sayerId, const std::string& content, const Value& list) {
    // The dialog calls back with (controller, touch event); the controller answers with the jump data.
    Value handler = Value::function([](std::span<const Value> args) -> Value {
        // The callback captures nothing and takes the controller from its first argument. A
        // missing or different object there, or a missing event, gives nil.
        auto* self = args.empty() ? nullptr : dynamic_cast<TaskDialogue*>(args[0].object());
        if (!self || args.size() < 2) return Value();
        return self->onTap(args[1]);
    });
    windowHooks().callWindow(kDialog, "updateDialog",
                             Value::record({{"sayerId", sayerId},
                                            {"content", content},
                                            {"functionRef", handler},
                                            {"list", list.isTable() ? list : Value::table()}}));
}

void TaskDialogue::setFrameJumpData(const Value& data) { windowHooks().callWindow(kDialog, "setFrameJumpData", data); }

void TaskDialogue::addOption(Object* control, int position, const Value& args) {
    options_.push_back({keyOf(control), position, args});
}

void TaskDialogue::onDialogTranslateWord(const Value& event) const {
    TaskExecutor::getInstance()->answerTranslateWord(event);
}

void TaskDialogue::onClickDialog(const Value& event) {
    const ui::Control* window = ui::controlOf(event["window"]);
    note("onClickDialog " + (window ? window->name() : std::string()));
}

Value TaskDialogue::onTap(const Value& event) {
    // Looked up with find, so a control without jump data neither adds an empty entry nor counts
    // as a choice.
    auto it = jumpData_.find(keyOf(event["window"].object()));
    if (it == jumpData_.end()) return Value();
    chosen_.push_back(it->second);
    return it->second;
}

// The key is built from the control's address, so it identifies the control only while that
// control lives. setJumpData must be given this same text for onTap to find the data; a null
// control gives the empty key.
std::string TaskDialogue::keyOf(const Object* control) {
    if (!control) return "";
    char text[32];
    std::snprintf(text, sizeof text, "control: %p", static_cast<const void*>(control));
    return text;
}

}  // namespace rpg
