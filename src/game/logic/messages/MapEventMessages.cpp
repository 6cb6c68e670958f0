/*
 * Registers the requests of the quiz, the light temple and the maze palace, and sends the two that
 * carry a value. The other seven have empty bodies and get no send function here.
 */
#include "game/logic/messages/MapEventMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerMapEventMessages() {
    registerMessage<C2G_WORLDQUESTION_ANSWER>(opCodes::C2G_WORLDQUESTION_ANSWER);
    registerMessage<C2G_WORLDQUESTION_SKILL>(opCodes::C2G_WORLDQUESTION_SKILL);
    registerMessage<C2G_LIGHT_TEMPLE_ENTER>(opCodes::C2G_LIGHT_TEMPLE_ENTER);
    registerMessage<C2G_LIGHT_TEMPLE_LEAVE>(opCodes::C2G_LIGHT_TEMPLE_LEAVE);
    registerMessage<C2G_WORLDQUESTION_JOIN>(opCodes::C2G_WORLDQUESTION_JOIN);
    registerMessage<C2G_WORLDQUESTION_LEAVE>(opCodes::C2G_WORLDQUESTION_LEAVE);
    registerMessage<C2G_PUZZLE_PALACE_INFO>(opCodes::C2G_PUZZLE_PALACE_INFO);
    registerMessage<C2G_PUZZLE_PALACE_ENTER>(opCodes::C2G_PUZZLE_PALACE_ENTER);
    registerMessage<C2G_PUZZLE_PALACE_LEAVE>(opCodes::C2G_PUZZLE_PALACE_LEAVE);
}

// `side` counts from 0, so answer B is 1, not 2.
bool sendWorldQuestionAnswer(int64_t side, bool waitAnswer) {
    return Request<C2G_WORLDQUESTION_ANSWER>(opCodes::C2G_WORLDQUESTION_ANSWER)
        .set("side", &C2G_WORLDQUESTION_ANSWER::side, side)
        .send(waitAnswer);
}

// The skill travels as text, "double" or "follow", and is passed on as given, so the caller must
// spell it exactly.
bool sendWorldQuestionSkill(const std::string& skillToUse, bool waitAnswer) {
    return Request<C2G_WORLDQUESTION_SKILL>(opCodes::C2G_WORLDQUESTION_SKILL)
        .set("skillToUse", &C2G_WORLDQUESTION_SKILL::skillToUse, skillToUse)
        .send(waitAnswer);
}

}  // namespace rpg
