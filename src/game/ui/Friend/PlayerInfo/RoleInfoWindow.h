#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Friend/PlayerInfo/PlayerInfoBaseWnd.h"

namespace rpg {

// The player card's first page: avatar, name, level, VIP badge, id, legion and combat team, the
// player's model and the sacrifice-circle bonus, over the five action buttons, each of which hands its
// tap to the card.
class RoleInfoWindow : public PlayerInfoBaseWnd {
    RPG_CLASS(RoleInfoWindow)
public:
    // The bonus of a sacrifice circle in percent: the level times 12, plus 2 for each activated node
    // (state 3) while the level is below 10.
    static int64_t fazhenBonus(const Value& playerInfo);

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void refreshWnd() override;

    void onClickAddFriend(const Value& args);
    void onClickChat(const Value& args);
    void onClickMakeGroup(const Value& args);
    void onClickBlack(const Value& args);
    void onClickTeamInvite(const Value& args);
    void onBlackInfoList(const Value& args);

    int64_t playerId = 0;
    std::string playerName;
    int64_t playerLevel = 0;
    int64_t playerBody = 0;
    int64_t VipLevel = 0;

private:
    void refreshTeamButton();
    void refreshBlackCaption();
    void refreshPlayer(const Value& playerInfo);
    void refreshFazhen(const Value& playerInfo);
    void refreshTeamCaption(int status);
    void setCaption(const std::string& name, const std::string& key);
};

}  // namespace rpg
