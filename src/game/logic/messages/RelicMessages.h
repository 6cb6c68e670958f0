#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/RelicWire.h"
#include "core/Value.h"

namespace rpg {

class RelicActivity;

// The relic mines' requests and answers (the answers' handlers are RelicAnswers below).

#define RPG_RELIC_MESSAGE(name, body)                \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_RELIC_MESSAGE(C2G_RELIC_MINE_PRODUCE, RelicProduceBody)
RPG_RELIC_MESSAGE(C2G_RELIC_START, EmptyBody)
RPG_RELIC_MESSAGE(C2G_RELIC_AREA_QUERY, RelicAreaAskBody)
RPG_RELIC_MESSAGE(C2G_RELIC_MINE_QUERY, RelicMineAskBody)
RPG_RELIC_MESSAGE(G2C_RELIC_SUMMARY, RelicSummaryBody)
RPG_RELIC_MESSAGE(G2C_RELIC_AREA_LIST, RelicAreaListBody)
RPG_RELIC_MESSAGE(G2C_RELIC_MINE_INFO, RelicMineInfoBody)
RPG_RELIC_MESSAGE(C2G_RELIC_DEFENSE_LIST, EmptyBody)
RPG_RELIC_MESSAGE(C2G_RELIC_FIGHT, RelicFightBody)
RPG_RELIC_MESSAGE(C2G_RELIC_RANK_LIST, RelicRankAskBody)
RPG_RELIC_MESSAGE(C2G_RELIC_PLAYER_MINE, RelicPlayerMineAskBody)
RPG_RELIC_MESSAGE(C2G_RELIC_CALL_HELP, RelicCallHelpBody)
RPG_RELIC_MESSAGE(G2C_RELIC_DEFENSE_LIST, RelicDefenseListBody)
RPG_RELIC_MESSAGE(G2C_RELIC_RANK_LIST, RelicRankListBody)

#undef RPG_RELIC_MESSAGE

void registerRelicMessages();

// Reads the relic answers whole, checks them and hands them to the relic object.
class RelicAnswers : public GameSystem {
    RPG_CLASS(RelicAnswers)
public:
    static constexpr int kMaxAreas = 100;
    void registerAnswers() override;
    void onSummary(NetDispatcher* dispatch, MessageBase* message);
    void onAreaList(NetDispatcher* dispatch, MessageBase* message);
    void onMineInfo(NetDispatcher* dispatch, MessageBase* message);
    void onRankList(NetDispatcher* dispatch, MessageBase* message);
    void onDefenseList(NetDispatcher* dispatch, MessageBase* message);
    void clearState() override { pending_ = {}; }
    // Hands a summary that came while no relic object stood to the new object.
    void handPending(RelicActivity* relic);

private:
    struct Summary {
        bool held = false;
        int areas = 0, mines = 0, myArea = 0, myMine = 0;
        Value fightBack;
    };
    Summary pending_;
};

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendRelicMineProduce(int64_t relicAreaID, int64_t relicID, int64_t produceType, bool waitAnswer = false);

}  // namespace rpg
