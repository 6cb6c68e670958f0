#include "game/logic/messages/ServerEvent.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/PointShopNews.h"
#include "launch/framework/Event.h"

namespace rpg {

void registerServerEventMessages() {
    registerMessage<ServerEventMessage>(opCodes::G2C_FIRE_EVENT);
    registerMessage<ServerEventMessage>(LoginOpcodes::L2C_FIRE_EVENT);
}

void ServerEventRelay::registerAnswers() {
    onGameAnswer(opCodes::G2C_FIRE_EVENT, &ServerEventRelay::onServerEvent, this);
    onLoginAnswer(LoginOpcodes::L2C_FIRE_EVENT, &ServerEventRelay::onServerEvent, this);
}

void ServerEventRelay::onServerEvent(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<ServerEventMessage>(message);
    if (!m) return;
    if (!isEventDefined(m->eventName)) {
        Log::Error("ServerEventMessage event \"%s\" is not defined, dropped", m->eventName);
        return;
    }
    Value record;
    std::string error;
    if (!table_util::tryLoad(m->record, record, error)) {
        Log::Error("ServerEventMessage %s record refused, dropped: %s", m->eventName, error);
        return;
    }
    if (m->eventName == EventDefine::EXCITE_DATA) handOutMilestoneList(record);
    if (m->eventName == EventDefine::CHANNEL_VOICE_DATA && (record = playFetchedVoice(record)).isNil()) return;
    FireEvent(m->eventName, record);
}

}  // namespace rpg
