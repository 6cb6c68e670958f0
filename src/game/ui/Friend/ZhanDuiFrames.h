#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The combat team's member popup: look at the member, hand him the captaincy or expel him. Every
// action sends the stored player id (the hero's own too: the server decides) and closes the popup;
// a tap beside it closes it and sends nothing.
class ZhanDuiPopButtonFrame : public BaseWnd {
    RPG_WINDOW(ZhanDuiPopButtonFrame)
public:
    static constexpr float kWidth = 272, kHeight = 320;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void showWithPlayerId(int64_t id);
    int64_t playerId() const { return playerId_; }

    void onClickPlayerInfo(const Value& args);
    void onClickZhuanRang(const Value& args);
    void onClickKaiChu(const Value& args);
    void onDoModalScreen(const Value& args);

private:
    int64_t playerId_ = 0;
};

// The combat team's bond skills from CombatTeamFetterConfig, smallest bond first, each marked
// reached when the team's bond is at least its `fetter`.
class ZhanDuiSkillFrame : public BaseWnd {
    RPG_WINDOW(ZhanDuiSkillFrame)
public:
    static constexpr float kListW = 612, kListH = 698, kRowW = 608, kRowH = 108;

    void destory() { slides_.drop(); }
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setFriendShip(int64_t n) { friendShip = n; }
    void refreshFrame(const Value& args = Value());
    void onReturnBtnClick(const Value& args);
    // The rows of the last refresh, in the order shown.
    const std::vector<Value>& rows() const { return rows_; }
    static std::string rowName(int k) { return "skillRow" + std::to_string(k); }

    int64_t friendShip = 0;

private:
    void makeRow(int k);
    PetPopupSlides slides_;
    std::vector<Value> rows_;
    int made_ = 0;
};

}  // namespace rpg
