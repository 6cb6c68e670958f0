#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class LightTempleActivity;
class UIScrollList;

// The light temple's overlay over the map: the crowd out of 50 with its bar, the map's refresh
// countdown, the hero's big and small prizes with their seconds left, the prize gauge, the markers
// over the heads of the hero and the other players, the nearby panel with each player's prizes, the
// formation button and leaving after a question. The temple's activity object shows and hides it.
class LightTempleBottomFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(LightTempleBottomFrame)
public:
    static constexpr int MAP_MAX_PLAYER = 50;
    static constexpr int64_t kBigPrize = 40031;
    static constexpr size_t kPrizeLines = 4;
    static constexpr double kTickMs = 1000;
    static constexpr float kShownY = 225, kHiddenY = 175;
    static constexpr float kRowW = 290, kRowH = 150, kRowStep = 160;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Event handlers (nil data: the show's own run of each).
    void updateMapInfo(const Value& args);
    void updateMyPrize(const Value& args);
    void updateBuff(const Value& args);
    void onShowFrameEvent(const Value& args);
    void onHideFrameEvent(const Value& args);
    void onCountdownTick(double elapsed);

    void onClickLeave(const Value& args);
    void onClickNearby(const Value& args);
    void onClickEmbattle(const Value& args);
    void onClickRow(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The overhead marker of a player holding that many prizes ("" for none).
    static std::string markerText(int64_t big, int64_t small);

    int64_t nextRefreshTime = 0;
    int totalPlayerWndCount = 0;
    // Row name to the property record of the player shown in it.
    std::map<std::string, Value> controlDataTable;
    int countdownTimer = 0;

    UIScrollList* nearbyList() const { return list_; }

private:
    LightTempleActivity* activity() const;
    void placeBanner(bool shown);
    void writeRefreshText(int64_t left);
    void stopCountdown();
    void drawGauge(double value);
    void fillNearby();
    void paintNearbyRow(int k, ui::Control* window, bool made);

    UIScrollList* list_ = nullptr;
    // The property records of the players at the last fill, in list order.
    std::vector<Value> nearby_;
};

}  // namespace rpg
