#pragma once
#include <cstdint>
#include <string>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/MapEventWire.h"

namespace rpg {

// The quiz's answer (body in MapEventWire.h).
class C2G_WORLDQUESTION_ANSWER : public Message<C2G_WORLDQUESTION_ANSWER>, public WorldQuestionAnswerBody {
    RPG_CLASS(C2G_WORLDQUESTION_ANSWER)
};

// A quiz skill.
class C2G_WORLDQUESTION_SKILL : public Message<C2G_WORLDQUESTION_SKILL>, public WorldQuestionSkillBody {
    RPG_CLASS(C2G_WORLDQUESTION_SKILL)
};

// Entering and leaving the light temple; the answers are the generic events LIGHT_TEMPLE_ENTER, then
// its map info, prizes and markers, and LIGHT_TEMPLE_LEAVE.
class C2G_LIGHT_TEMPLE_ENTER : public Message<C2G_LIGHT_TEMPLE_ENTER>, public EmptyBody {
    RPG_CLASS(C2G_LIGHT_TEMPLE_ENTER)
};
class C2G_LIGHT_TEMPLE_LEAVE : public Message<C2G_LIGHT_TEMPLE_LEAVE>, public EmptyBody {
    RPG_CLASS(C2G_LIGHT_TEMPLE_LEAVE)
};

// Joining and leaving the quiz; the answers are the generic events ACTIVITY_QUESTION_ENTER, its
// questions and scores, and ACTIVITY_QUESTION_LEAVE.
class C2G_WORLDQUESTION_JOIN : public Message<C2G_WORLDQUESTION_JOIN>, public EmptyBody {
    RPG_CLASS(C2G_WORLDQUESTION_JOIN)
};
class C2G_WORLDQUESTION_LEAVE : public Message<C2G_WORLDQUESTION_LEAVE>, public EmptyBody {
    RPG_CLASS(C2G_WORLDQUESTION_LEAVE)
};

// The maze palace: its best climb (answered by the generic event PUZZLE_PALACE_INFO), entering it
// (PUZZLE_PALACE_ENTER: its map, the climb's record and the next prize floor) and leaving it
// (PUZZLE_PALACE_LEAVE).
class C2G_PUZZLE_PALACE_INFO : public Message<C2G_PUZZLE_PALACE_INFO>, public EmptyBody {
    RPG_CLASS(C2G_PUZZLE_PALACE_INFO)
};
class C2G_PUZZLE_PALACE_ENTER : public Message<C2G_PUZZLE_PALACE_ENTER>, public EmptyBody {
    RPG_CLASS(C2G_PUZZLE_PALACE_ENTER)
};
class C2G_PUZZLE_PALACE_LEAVE : public Message<C2G_PUZZLE_PALACE_LEAVE>, public EmptyBody {
    RPG_CLASS(C2G_PUZZLE_PALACE_LEAVE)
};

void registerMapEventMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendWorldQuestionAnswer(int64_t side, bool waitAnswer = false);
bool sendWorldQuestionSkill(const std::string& skillToUse, bool waitAnswer = false);

}  // namespace rpg
