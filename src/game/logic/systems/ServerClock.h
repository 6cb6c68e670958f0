#pragma once
#include <cstdint>
#include <optional>

#include "game/logic/GameSystem.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The game server's time, in seconds since the epoch.
class G2C_SERVER_TIME : public Message<G2C_SERVER_TIME>, public ServerTimeBody {
    RPG_CLASS(G2C_SERVER_TIME)
};

// Keeps the server's time as the last time it told plus the engine time passed since, so the
// time runs on between answers without asking the server.
class ServerClock : public GameSystem {
    RPG_CLASS(ServerClock)
public:
    void registerAnswers() override;
    void clearState() override { synced_ = false; }

    // Seconds since the epoch: the server's time once it has told it, the device's before.
    int64_t now() const;
    void setServerTime(int64_t seconds);

    void onServerTime(NetDispatcher* dispatch, MessageBase* message);

private:
    bool synced_ = false;
    int64_t serverSeconds_ = 0;
    int64_t syncedAtMicros_ = 0;
};

void registerServerClockMessages();

// The server time in whole seconds.
int64_t GetServerTime();

// The server time on the local calendar (hour, minute, ...); nothing when it has no local date.
std::optional<LocalDate> GetServerNormalTime();

}  // namespace rpg
