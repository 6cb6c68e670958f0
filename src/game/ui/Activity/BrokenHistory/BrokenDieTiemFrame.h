#pragma once
#include <cstdint>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The chaos world's death penalty: its time left and the diamonds that clear it (2 for each started
// minute), counted once a second from `robberPunishTime`; it closes at the first tick past the
// deadline.
class BrokenDieTiemFrame : public BaseWnd {
    RPG_WINDOW(BrokenDieTiemFrame)
public:
    static constexpr float kWidth = 485, kHeight = 365;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The diamonds that clear a penalty with that many seconds left.
    static int64_t priceOf(int64_t secondsLeft);
    static int64_t secondsLeft();

    void onClickClear(const Value& args = Value());
    void onClickClose(const Value& args = Value());

private:
    void onTick(double);
    FieldCountdown countdown_;
};

}  // namespace rpg
