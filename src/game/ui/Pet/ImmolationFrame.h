#pragma once
#include <functional>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet levelling window, recording the calls it gets until the window itself is built.
class ImmolationFrame : public StandInWnd {
    RPG_WINDOW(ImmolationFrame)
public:
    // The pet (by uid), the level to reach and what its return button runs; the last two are
    // forgotten when the window hides.
    void setSubordinateId(const Value& subordinateId, const Value& petTargetLevel,
                          std::function<void()> returnCallBack = {});
    // Makes the pet of that id (its uid) the one to level, with no level to reach and no return action,
    // and shows the window.
    void showImmolationFrame(const Value& petId);
    // Starts the slide-in and marks that the closing slides out; the caller shows the window right after.
    void ShowAction();
    void onHide() override;

    Value subordinateId;
    Value petTargetLevel;
    std::function<void()> returnCallBack;
    bool slideOnClose = false;
};

}  // namespace rpg
