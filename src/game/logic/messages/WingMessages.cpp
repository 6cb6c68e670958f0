#include "game/logic/messages/WingMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerWingMessages() {
    registerMessage<C2G_WING_DEVELOP>(opCodes::C2G_WING_DEVELOP);
    registerMessage<C2G_WING_SET_STATE>(opCodes::C2G_WING_SET_STATE);
    registerMessage<C2G_WING_ACTIVE>(opCodes::C2G_WING_ACTIVE);
    registerMessage<G2C_WING_INFO>(opCodes::G2C_WING_INFO);
}

void sendWingDevelop(const std::vector<std::pair<int64_t, int64_t>>& itemList) {
    auto* request = GetMessageAs<C2G_WING_DEVELOP>(opCodes::C2G_WING_DEVELOP);
    if (!request) return;
    request->itemList.clear();
    for (const auto& [id, count] : itemList)
        request->itemList.push_back({static_cast<int32_t>(id), static_cast<int32_t>(count)});
    SendGameMessage(request);
}

void sendWingSetState(int state, int64_t modelId) {
    auto* request = GetMessageAs<C2G_WING_SET_STATE>(opCodes::C2G_WING_SET_STATE);
    if (!request) return;
    request->state = state;
    request->modelId = static_cast<int32_t>(modelId);
    SendGameMessage(request);
}

void sendWingActive() {
    if (MessageBase* request = GetMessage(opCodes::C2G_WING_ACTIVE)) SendGameMessage(request);
}

}  // namespace rpg
