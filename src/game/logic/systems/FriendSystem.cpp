#include "game/logic/systems/FriendSystem.h"

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "launch/framework/Event.h"

namespace rpg {

void registerFriendMessages() {
    registerMessage<C2G_FRIEND_GET_APPLY_STATUS>(opCodes::C2G_FRIEND_GET_APPLY_STATUS);
    registerMessage<C2G_FRIEND_SET_APPLY_STATUS>(opCodes::C2G_FRIEND_SET_APPLY_STATUS);
    registerMessage<G2C_FRIEND_APPLY_STATUS>(opCodes::G2C_FRIEND_APPLY_STATUS);
}

void FriendSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_FRIEND_APPLY_STATUS, &FriendSystem::onApplyStatus, this);
}

void FriendSystem::sendMsgToGetApplyStatus() {
    if (MessageBase* request = GetMessage(opCodes::C2G_FRIEND_GET_APPLY_STATUS)) SendGameMessage(request);
}

void FriendSystem::setMsgToSetApplyStatue(int status) {
    auto* request = GetMessageAs<C2G_FRIEND_SET_APPLY_STATUS>(opCodes::C2G_FRIEND_SET_APPLY_STATUS);
    if (!request) return;
    request->status = status;
    applyStatus_ = status;
    SendGameMessage(request);
}

void FriendSystem::onApplyStatus(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_FRIEND_APPLY_STATUS>(message);
    if (!m) return;
    applyStatus_ = m->status;
    FireEvent(EventDefine::SERVER_APPLY_STATUS, Value::record({{"status", applyStatus_}}));
}

}  // namespace rpg
