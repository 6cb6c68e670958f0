#include "game/logic/messages/ServerEvent.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/PointShopNews.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// The server's invite list (PET_INVITE_LIST_UPDATE: pet entry to the entry it can be advanced into),
// checked whole before it replaces the pet layer's invite result; false with an Error line, the
// result unchanged, for a list that is no map of entries above 0.
bool takeInviteList(const Value& list) {
    const Table* pairs = list.tablePtr();
    bool sound = pairs != nullptr;
    if (pairs)
        for (const auto& [entry, target] : *pairs)
            sound = sound && entry.isNumber() && target.isNumber() && entry.toInteger() > 0 &&
                    target.toInteger() > 0 && entry.toNumber() == static_cast<double>(entry.toInteger()) &&
                    target.toNumber() == static_cast<double>(target.toInteger());
    if (!sound) {
        Log::Error("PET_INVITE_LIST_UPDATE: the invite list is no map of pet entries, dropped");
        return false;
    }
    PetSystem::getInstance()->setInviteResult(list);
    return true;
}
}  // namespace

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
    // The pet screens read the invite list from the layer when they hear it changed.
    if (m->eventName == EventDefine::PET_INVITE_LIST_UPDATE && !takeInviteList(record)) return;
    if (m->eventName == EventDefine::CHANNEL_VOICE_DATA && (record = playFetchedVoice(record)).isNil()) return;
    FireEvent(m->eventName, record);
}

}  // namespace rpg
