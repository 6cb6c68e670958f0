#include "game/ui/Wing/WingSkillListFrame.h"

namespace rpg {

WindowDesc WingSkillListFrame::describe() {
    return {.path = "Wing/WingSkillListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WingSkillListFrame::setSkillPos(int pos) {
    skillPos = pos;
    recordCall("setSkillPos", Value::list({pos}));
}

}  // namespace rpg
