#include "game/ui/MainMenu/MiniChatFrame.h"

namespace rpg {

WindowDesc MiniChatFrame::describe() {
    return {.path = "MainMenu/MiniChatFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .autoshow = true};
}

}  // namespace rpg
