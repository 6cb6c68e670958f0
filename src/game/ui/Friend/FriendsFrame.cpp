#include "game/ui/Friend/FriendsFrame.h"

#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"

namespace rpg {

WindowDesc FriendsFrame::describe() {
    return {.path = "Friend/FriendsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void FriendsFrame::showPlayerInfo(const Value& args) {
    recordCall("showPlayerInfo", Value::list({args.get("sendType")}));
    auto* card = WngMrg::getInstance()->getWindow<PlayerAllInfoFrame>("PlayerAllInfoFrame");
    if (!card) return;
    const Value sendType = args.get("sendType");
    const int64_t type = sendType.isNumber() ? sendType.toInteger() : 0;
    card->showPlayerInfo(args.get("playerInfo"), type >= 1 && type <= 4, static_cast<int>(type));
}

Value FriendsFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "showPlayerInfo") return StandInWnd::layerCall(operation, args);
    showPlayerInfo(args);
    return Value();
}

}  // namespace rpg
