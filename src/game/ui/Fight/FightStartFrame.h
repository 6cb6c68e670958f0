#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Effect;

// The start-of-battle effect: a frame over the battle scene that plays the effect once in its actor
// viewer and hides itself when the effect ends. The battle logic shows it by name or through
// `onReplay`; a hide before the end deletes the effect, so the next show plays a fresh one.
class FightStartFrame : public BaseWnd {
    RPG_WINDOW(FightStartFrame)
public:
    void init(Args&) {}
    void destory() { releaseEffect(); }
    void onLoad() override;
    void onUnLoad() override { releaseEffect(); }
    void onShow() override;
    void onHide() override;

    // Shows the start effect (the record is not read).
    void onReplay(const Value& args);
    // "onReplay" from the battle logic.
    Value layerCall(const std::string& operation, const Value& args) override;

    void onEffectNotice(const std::string& notice);

    // The effect while shown, or none.
    Effect* effect = nullptr;

private:
    void releaseEffect();
};

}  // namespace rpg
