#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The record of one lost defence of a relic mine, as a layout only: two player cards facing each
// other (the winner above, the loser below) and a failure banner over the popup. Nothing fills it.
class RelicDefendRecordFrame : public BaseWnd {
    RPG_WINDOW(RelicDefendRecordFrame)
public:
    static constexpr float kW = 560, kH = 600;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickReturn(const Value& args = Value());
};

}  // namespace rpg
