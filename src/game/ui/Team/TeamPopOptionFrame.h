#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The small modal pop-up of actions on one member of the hero's team, opened where the player
// touched the member: the captain's set (make captain, information, add friend, private chat,
// kick), a member's set (information, add friend, private chat) or the leave set. It is pulled back
// from the right and bottom edges; a tap beside it closes it back to its opener.
class TeamPopOptionFrame : public BaseWnd {
    RPG_WINDOW(TeamPopOptionFrame)
public:
    static constexpr float kWidth = 300;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Type 1 a captain's options on a member, 2 a member's, 3 the leave button alone; (x, y) the
    // touch point, the pop-up's top-left corner; `id` the member's role id; `windowAlign` "top" or
    // "center" (it does not change the placement). The caller then shows the window.
    void showWithSpaceXY(int windowType, float x, float y, const Value& id, const std::string& windowAlign = "center");
    // Sets the option set and redraws at once.
    void SetFrameIndex(int index);

    int getFrameIndex() const { return frameIndex; }
    const Value& getClickPlayerID() const { return clickPlayerID; }
    const std::string& getWindowAlign() const { return windowAlign; }
    // The height of an option set: 480, 320, 160, and 100 for any other.
    static float heightOf(int index);

    void onClickCaptain(const Value& args);
    void onClickCheckInfo(const Value& args);
    void onClickAddFriend(const Value& args);
    void onClickChat(const Value& args);
    void onClickOutTeam(const Value& args);
    void onClickLeaveTeam(const Value& args);
    void onDoModalScreen(const Value& args);

private:
    int frameIndex = 1;
    float window_x = 0, window_y = 0;
    Value clickPlayerID;
    std::string windowAlign = "center";
    Value clickPlayerInfo;

    void refreshFrame();
    void close();
};

}  // namespace rpg
