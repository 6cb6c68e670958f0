#include "game/ui/Task/TaskTraceFrame.h"

namespace rpg {

const TaskTraceBase::Kind TaskTraceFrame::kKind{"TaskTraceFrame", "gps_btn", "task_name", "taskElem", 660, false};
const TaskTraceBase::Kind PetTaskTraceFrame::kKind{"PetTaskTraceFrame", "pet_gps_btn", "pet_task_name",
                                                   "petTaskElem", 523, true};

namespace {
std::vector<ElemInfo> withHandler(const TaskTraceBase::Kind& kind, EventHandler handler) {
    std::vector<ElemInfo> controls = TaskTraceBase::controlsOf(kind);
    controls.front().event_name = ui::UiEvent::MouseUp;
    controls.front().fun_index = std::move(handler);
    return controls;
}
}  // namespace

// Both are loaded as the game state starts: they hear the task lists and the state changes from then
// on, and show themselves on the map.
WindowDesc TaskTraceFrame::describe() {
    return {.path = "Task/TaskTraceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .autoload = true,
            .controls = withHandler(kKind, &TaskTraceFrame::onClickButtonEvent)};
}

WindowDesc PetTaskTraceFrame::describe() {
    return {.path = "Task/PetTaskTraceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .autoload = true, .controls = withHandler(kKind, &PetTaskTraceFrame::onClickPetButton)};
}

void TaskTraceFrame::onClickButton() { runLastLink(); }

}  // namespace rpg
