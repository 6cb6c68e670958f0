#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The pop-up menu beside another player, with a team button that invites the player or applies to
// the player's team. The game-logic layer places and opens it.
class MainMenuPopFrame : public BaseWnd {
    RPG_WINDOW(MainMenuPopFrame)
public:
    void init(Args& args);
    void destory() {}

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Keeps the screen point and the player record; the caller then shows the window.
    void setWindowXY(float x, float y, const Value& info);
    void onClickTeam(const Value& args);

    float x = 0, y = 0;
    Value playerInfo;
};

}  // namespace rpg
