#include "game/ui/Chat/ChatTraceFrame.h"

namespace rpg {

WindowDesc ChatTraceFrame::describe() {
    return {.path = "Chat/ChatTraceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
