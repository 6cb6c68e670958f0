/*
 * Registers the hero profile's message classes, sends its requests and takes in the one answer
 * handled here, the honour title list. RoleHonorAnswers hooks onTitleList to that opcode; the
 * handler checks the whole answer before touching its record, then merges, stores, tells the
 * window and fires the event. The send functions are independent of that record and hold no state.
 */
#include "game/logic/messages/HeroProfileMessages.h"

#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WindowHooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

// Pairs each class with its opcode; the last is the answer that registerAnswers hooks under the
// same opcode.
void registerHeroProfileMessages() {
    registerMessage<C2G_PLAYER_SET_CARD>(opCodes::C2G_PLAYER_SET_CARD);
    registerMessage<C2G_ROLE_HONOR_TITLE_LIST>(opCodes::C2G_ROLE_HONOR_TITLE_LIST);
    registerMessage<C2G_ROLE_HONOR_TITLE>(opCodes::C2G_ROLE_HONOR_TITLE);
    registerMessage<C2G_ROLE_HONOR_POINT>(opCodes::C2G_ROLE_HONOR_POINT);
    registerMessage<C2G_ROLE_HONOR_POINT_PRIZE>(opCodes::C2G_ROLE_HONOR_POINT_PRIZE);
    registerMessage<C2G_ROLE_CHAMPION_RANK>(opCodes::C2G_ROLE_CHAMPION_RANK);
    registerMessage<C2G_ROLE_WUDOU_RANK>(opCodes::C2G_ROLE_WUDOU_RANK);
    registerMessage<C2G_ROLE_APPEAR>(opCodes::C2G_ROLE_APPEAR);
    registerMessage<C2G_FETE_PLAYER>(opCodes::C2G_FETE_PLAYER);
    registerMessage<G2C_ROLE_HONOR_TITLE_LIST>(opCodes::G2C_ROLE_HONOR_TITLE_LIST);
}

void RoleHonorAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_ROLE_HONOR_TITLE_LIST, &RoleHonorAnswers::onTitleList, this);
}

void RoleHonorAnswers::onTitleList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ROLE_HONOR_TITLE_LIST>(message);
    if (!m) return;
    const char* answer = "G2C_ROLE_HONOR_TITLE_LIST";
    // Exactly kMaxTitles titles still pass; one more drops the whole answer and leaves the record
    // as it was.
    if (m->titles.size() > kMaxTitles) {
        Log::Error("%s holds %d titles, at most %d, answer dropped", answer, static_cast<int>(m->titles.size()),
                   static_cast<int>(kMaxTitles));
        return;
    }
    // Needed only to spot repeats: insert reports false in its second member when the id is
    // already there.
    std::set<int32_t> ids;
    for (const HonorTitleField& t : m->titles) {
        // The loop finishes before anything is merged, so one bad title cannot leave half an
        // answer in the record. The state is not checked.
        if (t.id <= 0 || !ids.insert(t.id).second || t.progress < 0 || t.goal < 0) {
            Log::Error("%s title %d is no title id, stands twice or has a negative progress, answer dropped", answer,
                       t.id);
            return;
        }
    }
    // Starts from the entries already held, because an answer covers one grade and the others must
    // survive. With title 5 held and an answer bringing title 7 as progress 3, goal 10, state 0,
    // the result has both, 7 as {3, 10, 0}; a title held before is overwritten.
    Value record = Value::table();
    for (const auto& [key, entry] : *record_.tablePtr()) record.set(key, entry);
    for (const HonorTitleField& t : m->titles) record.set(t.id, Value::list({t.progress, t.goal, t.state}));
    // Stored before the window call and the event, so a listener that reads honorRecord sees the
    // merged titles.
    record_ = record;
    windowHooks().callWindow("HonorListFrame", "setHonorRecord", record_);
    FireEvent(EventDefine::ROLE_HONOR_UPDATE);
}

// The card is always sent with isShow 1; this function offers no way to hide it.
bool sendPlayerSetCard(const std::string& qq, const std::string& weChat, const std::string& phone, bool waitAnswer) {
    return Request<C2G_PLAYER_SET_CARD>(opCodes::C2G_PLAYER_SET_CARD)
        .set("isShow", &C2G_PLAYER_SET_CARD::isShow, 1)
        .set("str_QQ", &C2G_PLAYER_SET_CARD::str_QQ, qq)
        .set("str_WeChat", &C2G_PLAYER_SET_CARD::str_WeChat, weChat)
        .set("str_Phone", &C2G_PLAYER_SET_CARD::str_Phone, phone)
        .send(waitAnswer);
}

bool sendRoleHonorTitleList(int64_t chengHaoType, bool waitAnswer) {
    return Request<C2G_ROLE_HONOR_TITLE_LIST>(opCodes::C2G_ROLE_HONOR_TITLE_LIST)
        .set("chengHaoType", &C2G_ROLE_HONOR_TITLE_LIST::chengHaoType, chengHaoType)
        .send(waitAnswer);
}

bool sendRoleHonorTitle(int64_t chengHaoId, bool waitAnswer) {
    return Request<C2G_ROLE_HONOR_TITLE>(opCodes::C2G_ROLE_HONOR_TITLE)
        .set("chengHaoId", &C2G_ROLE_HONOR_TITLE::chengHaoId, chengHaoId)
        .send(waitAnswer);
}

bool sendRoleHonorPoint(bool waitAnswer) {
    return Request<C2G_ROLE_HONOR_POINT>(opCodes::C2G_ROLE_HONOR_POINT).send(waitAnswer);
}

bool sendRoleHonorPointPrize(int64_t index, bool waitAnswer) {
    return Request<C2G_ROLE_HONOR_POINT_PRIZE>(opCodes::C2G_ROLE_HONOR_POINT_PRIZE)
        .set("index", &C2G_ROLE_HONOR_POINT_PRIZE::index, index)
        .send(waitAnswer);
}

bool sendRoleChampionRank(bool waitAnswer) {
    return Request<C2G_ROLE_CHAMPION_RANK>(opCodes::C2G_ROLE_CHAMPION_RANK).send(waitAnswer);
}

bool sendRoleWudouRank(bool waitAnswer) {
    return Request<C2G_ROLE_WUDOU_RANK>(opCodes::C2G_ROLE_WUDOU_RANK).send(waitAnswer);
}

bool sendRoleAppear(int64_t petEntry, bool waitAnswer) {
    return Request<C2G_ROLE_APPEAR>(opCodes::C2G_ROLE_APPEAR)
        .set("petEntry", &C2G_ROLE_APPEAR::petEntry, petEntry)
        .send(waitAnswer);
}

bool sendFetePlayer(int64_t id, int64_t count, bool waitAnswer) {
    constexpr const char* kName = "C2G_FETE_PLAYER";
    // The pair goes into a list of 32-bit records, so both numbers are tested here, before the
    // casts. If the id does not fit, the count is not tested.
    const bool fitted = fitsField<int32_t>(id, kName, "list.id") && fitsField<int32_t>(count, kName, "list.count");
    std::vector<ItemSellField> list;
    if (fitted) list.push_back({static_cast<int32_t>(id), static_cast<int32_t>(count)});
    // With a value that did not fit, the list stays empty and refuseUnless stops the request.
    return Request<C2G_FETE_PLAYER>(opCodes::C2G_FETE_PLAYER)
        .refuseUnless(fitted)
        .set("list", &C2G_FETE_PLAYER::list, std::move(list))
        .send(waitAnswer);
}

}  // namespace rpg
