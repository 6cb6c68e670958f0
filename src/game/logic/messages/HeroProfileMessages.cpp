#include "game/logic/messages/HeroProfileMessages.h"

#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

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
    if (m->titles.size() > kMaxTitles) {
        Log::Error("%s holds %d titles, at most %d, answer dropped", answer, static_cast<int>(m->titles.size()),
                   static_cast<int>(kMaxTitles));
        return;
    }
    std::set<int32_t> ids;
    for (const HonorTitleField& t : m->titles) {
        if (t.id <= 0 || !ids.insert(t.id).second || t.progress < 0 || t.goal < 0) {
            Log::Error("%s title %d is no title id, stands twice or has a negative progress, answer dropped", answer,
                       t.id);
            return;
        }
    }
    Value record = Value::table();
    for (const auto& [key, entry] : *record_.tablePtr()) record.set(key, entry);
    for (const HonorTitleField& t : m->titles) record.set(t.id, Value::list({t.progress, t.goal, t.state}));
    record_ = record;
    windowHooks().callWindow("HonorListFrame", "setHonorRecord", record_);
    FireEvent(EventDefine::ROLE_HONOR_UPDATE);
}

}  // namespace rpg
