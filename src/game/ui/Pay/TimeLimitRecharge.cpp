#include "game/ui/Pay/TimeLimitRecharge.h"

namespace rpg {

WindowDesc TimeLimitRecharge::describe() {
    return {.path = "Pay/TimeLimitRecharge", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
