/*
 * Registers the welfare hub's requests under their opcodes and sends the ones that carry a value.
 * The senders share one path: a Request for the opcode, one set() that pairs the field's name and
 * member with the caller's value, then send(), whose result goes back to the caller. The requests
 * without fields are only registered here.
 */
#include "game/logic/messages/WelfareMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerWelfareMessages() {
    registerMessage<C2G_QIANDAO_AWARD>(opCodes::C2G_QIANDAO_AWARD);
    registerMessage<C2G_GET_WAR_HORN_REWARD>(opCodes::C2G_GET_WAR_HORN_REWARD);
    registerMessage<C2G_VIP_SING_IN_GET_DATA>(opCodes::C2G_VIP_SING_IN_GET_DATA);
    registerMessage<C2G_VIP_SING_IN_GET_PRIZE>(opCodes::C2G_VIP_SING_IN_GET_PRIZE);
    registerMessage<C2G_DAYLOTTERY_SELECT>(opCodes::C2G_DAYLOTTERY_SELECT);
    registerMessage<C2G_DAYLOTTERY_CLICK>(opCodes::C2G_DAYLOTTERY_CLICK);
    registerMessage<C2G_ROLE_LEVEL_FUND>(opCodes::C2G_ROLE_LEVEL_FUND);
    registerMessage<C2G_ROLE_LEVEL_FUND_REWARD>(opCodes::C2G_ROLE_LEVEL_FUND_REWARD);
    registerMessage<C2G_UPDATE_AMBASSADOR_COUNT>(opCodes::C2G_UPDATE_AMBASSADOR_COUNT);
    registerMessage<C2G_AMBASSADOR_INVITEE>(opCodes::C2G_AMBASSADOR_INVITEE);
    registerMessage<C2G_PLAT_FORM_CODE>(opCodes::C2G_PLAT_FORM_CODE);
    registerMessage<C2G_PLAT_DAILY_SHARE>(opCodes::C2G_PLAT_DAILY_SHARE);
}

// The caller's value has 64 bits and `Date1` has 32, so 1 can go out, while 2147483648 is refused
// and the call returns false.
bool sendQiandaoAward(int64_t date1, bool waitAnswer) {
    return Request<C2G_QIANDAO_AWARD>(opCodes::C2G_QIANDAO_AWARD).set("Date1", &C2G_QIANDAO_AWARD::Date1, date1).send(waitAnswer);
}

bool sendGetWarHornReward(int64_t index, bool waitAnswer) {
    return Request<C2G_GET_WAR_HORN_REWARD>(opCodes::C2G_GET_WAR_HORN_REWARD)
        .set("index", &C2G_GET_WAR_HORN_REWARD::index, index)
        .send(waitAnswer);
}

// A tier's id doubles as its price in diamonds, so one number says both what is bought and what it
// costs.
bool sendRoleLevelFund(int64_t investment, bool waitAnswer) {
    return Request<C2G_ROLE_LEVEL_FUND>(opCodes::C2G_ROLE_LEVEL_FUND)
        .set("investment", &C2G_ROLE_LEVEL_FUND::investment, investment)
        .send(waitAnswer);
}

// Here `index` is text, unlike the number of that name in the war horn request, so leading zeros
// in a code survive.
bool sendAmbassadorInvitee(const std::string& code, bool waitAnswer) {
    return Request<C2G_AMBASSADOR_INVITEE>(opCodes::C2G_AMBASSADOR_INVITEE)
        .set("index", &C2G_AMBASSADOR_INVITEE::index, code)
        .send(waitAnswer);
}

// The code goes on as given: its dashes must be gone before the call.
bool sendPlatFormCode(const std::string& cdKey, bool waitAnswer) {
    return Request<C2G_PLAT_FORM_CODE>(opCodes::C2G_PLAT_FORM_CODE).set("CDKey", &C2G_PLAT_FORM_CODE::CDKey, cdKey).send(waitAnswer);
}

bool sendPlatDailyShare(const std::string& platKey, bool waitAnswer) {
    return Request<C2G_PLAT_DAILY_SHARE>(opCodes::C2G_PLAT_DAILY_SHARE)
        .set("platKey", &C2G_PLAT_DAILY_SHARE::platKey, platKey)
        .send(waitAnswer);
}

}  // namespace rpg
