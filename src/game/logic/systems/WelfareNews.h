#pragma once
#include <string>

#include "core/Object.h"
#include "core/Value.h"

namespace rpg {

// The welfare hub's news from the server, kept on the welfare activity and the activity system:
// each record is checked whole before anything changes, then the pages hear of it (UPDATE_WELFARE,
// ZHANGBU_CARD, VIP_SING_IN_ACTIVITY_UPDATE, VIP_SING_IN_PRIZE_UPDATE).
// `owner` is the activity system, which holds the registrations for its life.
void registerWelfareNews(Object* owner);
void unregisterWelfareNews(Object* owner);

// Whether every character of `text` is of a kind the limit record allows: `Number` 1 lets ASCII
// digits through, `English` 1 ASCII letters. The empty text passes.
bool JudgeContentByLimt(const std::string& text, const Value& limit);

}  // namespace rpg
