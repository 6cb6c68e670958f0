#pragma once
#include <cstdint>
#include <optional>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class RotateAction;

// The monster siege's display on its map: the event's end, the boss's health and where it stands,
// the round or the next boss's countdown, the live top list, the hero's rank and score, the inspire
// level and buff, the revive wait and the leave, formation, entrust and inspire buttons. The siege
// activity shows and hides it and calls its update operations.
class MonAggressFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(MonAggressFrame)
public:
    static constexpr float kWidth = 640, kHeight = 765;
    static constexpr int64_t kEventSeconds = 1800;
    static constexpr float kBarW = 414, kPiece = 93, kMarkerStart = 330;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;
    void DialogCallBack(bool result, const Value& userData) override;

    // ---- operations of the siege activity
    void updateBossHp();
    void updateMyScorse();
    void updateNextBoss();
    void updateCrrentRank();
    void updatePartRank(const Value& rankList = Value());
    void updateBossPos();
    void updateBossIcon();
    void onClearWnd();

    // HERO_INFO_UPDATE (acts only when the new properties carry the save records); nil args: always.
    void updateInspire(const Value& args = Value());

    void onClickLeave(const Value& args = Value());
    void onClickEmbattle(const Value& args = Value());
    void onClickEntrust(const Value& args = Value());
    void onClickInspire(const Value& args = Value());
    void onClickBoss(const Value& args = Value());
    void onClickRestore(const Value& args = Value());

    // The x of the boss marker within the position bar for a boss column.
    static float markerX(int64_t cellX);
    const std::optional<int64_t>& shownBoss() const { return bossId_; }

private:
    void startEnd();
    void stopEnd();
    void onEndTick(double);
    void refreshWait();
    void onWaitTick(double);
    void onNextTick(double);
    void onRingTurned(Object* action);

    int endTimer_ = 0;
    int64_t openTime_ = 0;
    int64_t nextBossAt_ = 0;
    FieldCountdown wait_;
    FieldCountdown next_;
    RotateAction* ring_ = nullptr;
    std::optional<int64_t> bossId_;
};

}  // namespace rpg
