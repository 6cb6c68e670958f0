#pragma once
#include <string>

#include "game/logic/GameSystem.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The generic answer of both servers: an event name and its argument record, written in the
// saved-table text form (TableUtil.h). Answers that only announce something (fire event X with
// record R) use it instead of a class of their own.
class ServerEventMessage : public Message<ServerEventMessage>, public ServerEventBody {
    RPG_CLASS(ServerEventMessage)
};

// Fires the event an answer names with the record it carries. The name must be in EventDefine and
// the record must read as data; anything else is dropped with an error line.
class ServerEventRelay : public GameSystem {
    RPG_CLASS(ServerEventRelay)
public:
    void registerAnswers() override;
    void onServerEvent(NetDispatcher* dispatch, MessageBase* message);
};

void registerServerEventMessages();

}  // namespace rpg
