#pragma once
#include "core/Value.h"
#include "game/ui/Activity/NearbyPlayerList.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The nearby-player list of the chaos world's field maps as a window of its own: the size of the
// panel, at the bottom right of the screen raised by 200, on the bottom layer and letting touches
// on its empty parts through to the map. Its toggle button lies inside it; a press outside the
// window slides the open panel out. The game-logic layer shows and hides it.
class PlayerListFrame : public BaseWnd {
    RPG_WINDOW(PlayerListFrame)
public:
    static constexpr float kRaise = 200;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Hides the list panel (every show).
    void refreshFrame();

    void onClickBtn(const Value& args);
    void onClickRefreshBtn(const Value& args);
    void onClickPlayer(const Value& args);
    void onMouseDown(const Value& args);

    NearbyPlayerList& nearby() { return nearby_; }

private:
    NearbyPlayerList nearby_;
};

}  // namespace rpg
