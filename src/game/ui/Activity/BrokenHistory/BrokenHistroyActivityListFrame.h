#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The rooms of a chaos-world area and reward tab, with their crowd and earnings band, and the
// entry checks alone or as a team. The server's entry test splits the entry in two halves: a room
// tap asks it (TestEnter), ROBBER_TEST_ENTER runs the rest, ending in requestEnterRobber.
class BrokenHistroyActivityListFrame : public BaseWnd {
    RPG_WINDOW(BrokenHistroyActivityListFrame)
public:
    static constexpr float kWidth = 640, kHeight = 900;
    static constexpr float kListX = 20, kListY = 170, kListW = 600, kListH = 600;
    static constexpr float kRowPitch = 120, kRowH = 110;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- operations
    void setData(const Value& card, int menuIndex, int64_t level, int64_t UPlevel, int enterWay);
    int getRoomNum() const { return roomNum; }
    const Value& getRoomList() const { return roomList; }
    static std::string rowName(int n) { return "room_item" + std::to_string(n); }
    static std::string enterName(int n) { return "room_enter" + std::to_string(n); }

    // ---- handlers
    void recvRoomList(const Value& args);
    void onRefresh();
    void onEnter(const Value& args);
    void _OnSure(const Value& args);
    void onUiShow(const Value& args);
    void onReturn(const Value& args = Value());
    void onFieldEntered(const Value& args = Value());

private:
    void _onEnter(int room);
    bool Robber_Enter();
    void Robber_start();
    void setConfigByTeamInfo();
    void onOpenTeamFrame();
    bool showPenalty();
    void makeRow(int n);

    Value card;
    int menuIndex = 0;
    int64_t level = 0;
    int64_t UPlevel = 0;
    int enterWay = 1;
    int64_t index = 0;
    int roomNum = 0;
    Value roomList = Value::table();
    int rowsMade_ = 0;
};

}  // namespace rpg
