/*
 * Turns the last time the server told into a running clock: an answer stores its seconds together
 * with the engine time of that moment, and reads add what the engine has counted since. Before the
 * first answer, reads take the device's clock.
 */
#include "game/logic/systems/ServerClock.h"

#include <chrono>

#include "engine/Engine.h"
#include "game/logic/OpCodes.h"

namespace rpg {

void registerServerClockMessages() { registerMessage<G2C_SERVER_TIME>(opCodes::G2C_SERVER_TIME); }

void ServerClock::registerAnswers() { onGameAnswer(opCodes::G2C_SERVER_TIME, &ServerClock::onServerTime, this); }

int64_t ServerClock::now() const {
    if (!synced_) {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    int64_t passed = engine::engine().nowMicros() - syncedAtMicros_;
    // Whole seconds only: 2,999,999 microseconds after the server told 1000, this gives 1002. An
    // engine time behind the stored one adds 0.
    return serverSeconds_ + (passed > 0 ? passed / 1'000'000 : 0);
}

void ServerClock::setServerTime(int64_t seconds) {
    synced_ = true;
    serverSeconds_ = seconds;
    syncedAtMicros_ = engine::engine().nowMicros();
}

void ServerClock::onServerTime(NetDispatcher*, MessageBase* message) {
    if (auto* m = answerAs<G2C_SERVER_TIME>(message)) setServerTime(m->serverTime);
}

int64_t GetServerTime() { return ServerClock::getInstance()->now(); }

std::optional<LocalDate> GetServerNormalTime() { return localDateOf(GetServerTime()); }

}  // namespace rpg
