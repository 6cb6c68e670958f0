#pragma once
#include "game/ui/Task/TaskTraceBase.h"

namespace rpg {

// The task tracker: the first of the tasks to track.
class TaskTraceFrame : public TaskTraceBase {
    RPG_WINDOW(TaskTraceFrame)
public:
    static const Kind kKind;
    // The button's handler, public: the item-source guide shows the tracker and sends the hero on at
    // once. Without a tracked link it only warns.
    void onClickButton();
    void onClickButtonEvent(const Value&) { onClickButton(); }

protected:
    const Kind& kind() const override { return kKind; }
};

// The pet tracker: the first of the pet tasks, directly above the task tracker.
class PetTaskTraceFrame : public TaskTraceBase {
    RPG_WINDOW(PetTaskTraceFrame)
public:
    static const Kind kKind;
    void onClickPetButton(const Value&) { runLastLink(); }

protected:
    const Kind& kind() const override { return kKind; }
};

}  // namespace rpg
