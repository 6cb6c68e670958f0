#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAlignAction;

// Floats a pet's change of combat force up the middle of the screen: the gain or loss head and the
// signed number in number images. It hears SHOW_COMBATFORCE_CHANGED from its making to its unload,
// so its entry makes it when the manager starts and keeps it loaded; it takes no touches.
class PetCombatForceTipsFrame : public BaseWnd {
    RPG_WINDOW(PetCombatForceTipsFrame)
public:
    static constexpr float kStripH = 100;
    static constexpr float kHeadW = 148;
    static constexpr float kHeadH = 67;
    static constexpr double kRiseMs = 1500;
    static constexpr float kRiseFromY = 500;
    static constexpr float kRiseToY = 200;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // SHOW_COMBATFORCE_CHANGED {petEntry, delta}.
    void showCombatForceChange(const Value& args);
    void onRiseEnd();

    // The change shown.
    int64_t delta = 0;

private:
    void refresh();

    MoveAlignAction* rise_ = nullptr;
};

}  // namespace rpg
