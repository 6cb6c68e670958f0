#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// The answer to a daily activity's entry notice: `index` names the activity (`opDailyIndex`).
class C2G_DAILY_ENTER_NOTICE_RET : public Message<C2G_DAILY_ENTER_NOTICE_RET> {
    RPG_CLASS(C2G_DAILY_ENTER_NOTICE_RET)
public:
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

void registerDailyMessages();

// Answers a daily activity's entry notice for the step `index`; refuses a value its field cannot
// hold with an Error line (false).
bool sendDailyEnterNoticeRet(int64_t index, bool waitAnswer = false);

}  // namespace rpg
