#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/HeroProfileWire.h"

namespace rpg {

class C2G_PLAYER_SET_CARD : public Message<C2G_PLAYER_SET_CARD>, public PlayerSetCardBody {
    RPG_CLASS(C2G_PLAYER_SET_CARD)
};
class C2G_ROLE_HONOR_TITLE_LIST : public Message<C2G_ROLE_HONOR_TITLE_LIST>, public HonorTitleListAskBody {
    RPG_CLASS(C2G_ROLE_HONOR_TITLE_LIST)
};
class C2G_ROLE_HONOR_TITLE : public Message<C2G_ROLE_HONOR_TITLE>, public HonorTitleWearBody {
    RPG_CLASS(C2G_ROLE_HONOR_TITLE)
};
// The hero's honour points; the answer is the event ROLE_CHENGJIU_UPDATE {chengJiuDian}.
class C2G_ROLE_HONOR_POINT : public Message<C2G_ROLE_HONOR_POINT>, public EmptyBody {
    RPG_CLASS(C2G_ROLE_HONOR_POINT)
};
class C2G_ROLE_HONOR_POINT_PRIZE : public Message<C2G_ROLE_HONOR_POINT_PRIZE>, public HonorPointPrizeBody {
    RPG_CLASS(C2G_ROLE_HONOR_POINT_PRIZE)
};
// Whether the hero holds the arena's first place; the answer is IS_CHAMPION_FIRST {isFirst}.
class C2G_ROLE_CHAMPION_RANK : public Message<C2G_ROLE_CHAMPION_RANK>, public EmptyBody {
    RPG_CLASS(C2G_ROLE_CHAMPION_RANK)
};
// Whether the hero holds the martial tournament's first place; the answer is IS_WUDOU_FIRST {isFirst}.
class C2G_ROLE_WUDOU_RANK : public Message<C2G_ROLE_WUDOU_RANK>, public EmptyBody {
    RPG_CLASS(C2G_ROLE_WUDOU_RANK)
};
class C2G_ROLE_APPEAR : public Message<C2G_ROLE_APPEAR>, public RoleAppearBody {
    RPG_CLASS(C2G_ROLE_APPEAR)
};
// Spends hero soul cards on the hero; the answer comes as the hero's and the bag's changes.
class C2G_FETE_PLAYER : public Message<C2G_FETE_PLAYER>, public FetePlayerBody {
    RPG_CLASS(C2G_FETE_PLAYER)
};
class G2C_ROLE_HONOR_TITLE_LIST : public Message<G2C_ROLE_HONOR_TITLE_LIST>, public HonorTitleListBody {
    RPG_CLASS(G2C_ROLE_HONOR_TITLE_LIST)
};

// The honour titles' side of the layer. The answer to a grade's title list is checked whole, merged
// into one record for every grade (title id -> {progress, goal, state}), handed to the honour list
// (`setHonorRecord`) and announced with ROLE_HONOR_UPDATE.
class RoleHonorAnswers : public GameSystem {
    RPG_CLASS(RoleHonorAnswers)
public:
    static constexpr size_t kMaxTitles = 500;

    void registerAnswers() override;
    void clearState() override { record_ = Value::table(); }
    const Value& honorRecord() const { return record_; }
    void onTitleList(NetDispatcher* dispatch, MessageBase* message);

private:
    Value record_ = Value::table();
};

void registerHeroProfileMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendPlayerSetCard(const std::string& qq, const std::string& weChat, const std::string& phone,
                       bool waitAnswer = false);
bool sendRoleHonorTitleList(int64_t chengHaoType, bool waitAnswer = false);
bool sendRoleHonorTitle(int64_t chengHaoId, bool waitAnswer = false);
bool sendRoleHonorPoint(bool waitAnswer = false);
bool sendRoleHonorPointPrize(int64_t index, bool waitAnswer = false);
bool sendRoleChampionRank(bool waitAnswer = false);
bool sendRoleWudouRank(bool waitAnswer = false);
bool sendRoleAppear(int64_t petEntry, bool waitAnswer = false);
// Feeds `count` of the stack `id` to the hero (C2G_FETE_PLAYER, one pair in its list).
bool sendFetePlayer(int64_t id, int64_t count, bool waitAnswer = false);

}  // namespace rpg
