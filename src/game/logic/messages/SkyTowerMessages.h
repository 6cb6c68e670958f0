#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/SkyTowerWire.h"

namespace rpg {

// The sky tower's requests and answers (the answers' handlers are SkyTowerAnswers below).

#define RPG_SKYTOWER_MESSAGE(name, body)             \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_SKYTOWER_MESSAGE(C2G_SKYTOWER_START, EmptyBody)
RPG_SKYTOWER_MESSAGE(C2G_DAILY_ENTER_FLOOR, DailyIndexBody)
RPG_SKYTOWER_MESSAGE(C2G_DAILY_RESET_RECORD, DailyIndexBody)
RPG_SKYTOWER_MESSAGE(C2G_SKYTOWER_REWARD_CHOOSE, SkyTowerChooseBody)
RPG_SKYTOWER_MESSAGE(C2G_SKYTOWER_EXIT_FLOOR, EmptyBody)
RPG_SKYTOWER_MESSAGE(C2G_SKYTOWER_STOP, EmptyBody)
RPG_SKYTOWER_MESSAGE(C2G_SKYTOWER_STOP_NOTICE, EmptyBody)
RPG_SKYTOWER_MESSAGE(G2C_SKYTOWER_RECORD, SkyTowerRecordBody)
RPG_SKYTOWER_MESSAGE(G2C_SKYTOWER_ENTER_FLOOR, SkyTowerEnterFloorBody)

#undef RPG_SKYTOWER_MESSAGE

void registerSkyTowerMessages();

// Reads the tower's answers whole, checks them and hands them to the sky tower object.
class SkyTowerAnswers : public GameSystem {
    RPG_CLASS(SkyTowerAnswers)
public:
    void registerAnswers() override;
    void onRecord(NetDispatcher* dispatch, MessageBase* message);
    void onEnterFloor(NetDispatcher* dispatch, MessageBase* message);
};

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendDailyEnterFloor(int64_t index, bool waitAnswer = false);
bool sendDailyResetRecord(int64_t index, bool waitAnswer = false);
bool sendSkyTowerRewardChoose(int64_t saveChooseType, bool waitAnswer = false);

}  // namespace rpg
