#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/PetInvite/TurningRings.h"

namespace rpg {

class FrameExplodeAction;

// The space-time hub: the way to the recruit circle, the collection map and the sacrifice screen.
// It grows out of the heads-up display's image button. From its load on it hears PET_ENTER_HOOP and,
// while shown, pushes the recruit circle over itself; the sacrifice entry is locked until story stage
// 1084 is cleared (or in a debug run).
class SpaceTimeFrame : public BaseWnd {
    RPG_WINDOW(SpaceTimeFrame)
public:
    static constexpr int kSacrificeStage = 1084;
    static constexpr double kRingTurnMs = 25000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickCollectPets(const Value& args);
    void onClickSpaceTime(const Value& args);
    void onClickTeamSkill(const Value& args);
    void onClickLocked(const Value& args);
    void onClickReturn(const Value& args);
    void onEnterHoop(const Value& args);
    void onServerEvent(const Value& args);
    void onRingRound(const Value& args);

    // The sacrifice lock and the bonus banner.
    void refresh();
    static bool isSacrificeOpen();

private:

    FrameExplodeAction* explode_ = nullptr;
    TurningRings rings_;
};

}  // namespace rpg
