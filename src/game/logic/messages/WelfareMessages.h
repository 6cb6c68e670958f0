#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/WelfareWire.h"

namespace rpg {

// The requests of the welfare hub's pages. The server answers with generic events the welfare
// activity keeps (WelfareNews.cpp) and with hero updates.
#define RPG_WELFARE_REQUEST(Name, BodyType)               \
    class Name : public Message<Name>, public BodyType {  \
        RPG_CLASS(Name)                                   \
    };
RPG_WELFARE_REQUEST(C2G_QIANDAO_AWARD, SignInAwardBody)
RPG_WELFARE_REQUEST(C2G_GET_WAR_HORN_REWARD, WelfareIndexBody)
RPG_WELFARE_REQUEST(C2G_VIP_SING_IN_GET_DATA, EmptyBody)
RPG_WELFARE_REQUEST(C2G_VIP_SING_IN_GET_PRIZE, EmptyBody)
RPG_WELFARE_REQUEST(C2G_DAYLOTTERY_SELECT, EmptyBody)
RPG_WELFARE_REQUEST(C2G_DAYLOTTERY_CLICK, EmptyBody)
RPG_WELFARE_REQUEST(C2G_ROLE_LEVEL_FUND, LevelFundBody)
RPG_WELFARE_REQUEST(C2G_ROLE_LEVEL_FUND_REWARD, EmptyBody)
RPG_WELFARE_REQUEST(C2G_UPDATE_AMBASSADOR_COUNT, EmptyBody)
RPG_WELFARE_REQUEST(C2G_AMBASSADOR_INVITEE, InviteeBody)
RPG_WELFARE_REQUEST(C2G_PLAT_FORM_CODE, GiftCodeBody)
RPG_WELFARE_REQUEST(C2G_PLAT_DAILY_SHARE, DailyShareBody)
#undef RPG_WELFARE_REQUEST

void registerWelfareMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendQiandaoAward(int64_t date1, bool waitAnswer = false);
bool sendGetWarHornReward(int64_t index, bool waitAnswer = false);
bool sendRoleLevelFund(int64_t investment, bool waitAnswer = false);
bool sendAmbassadorInvitee(const std::string& code, bool waitAnswer = false);
bool sendPlatFormCode(const std::string& cdKey, bool waitAnswer = false);
bool sendPlatDailyShare(const std::string& platKey, bool waitAnswer = false);

}  // namespace rpg
