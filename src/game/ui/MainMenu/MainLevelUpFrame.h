#pragma once
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Effect;

// The id of the level-up effect in the effect index (its model is "effect_3").
inline constexpr int kLevelUpEffectIndex = 3;

// The full-screen level-up effect when the hero gains a level outside battle, from level 10 on; it
// closes itself when the effect ends. When the battle result screen showed the level-up already,
// it is skipped once. Made when the manager starts and never recycled: it follows HERO_LEVELUP
// from its making to its unload.
class MainLevelUpFrame : public BaseWnd {
    RPG_WINDOW(MainLevelUpFrame)
public:
    static constexpr int64_t kMinLevel = 10;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onHeroLevelUp(const Value& args);
    void onEffectNotice(const std::string& notice);

    // The effect the popup plays; nothing when the effect index has no level-up row (the popup then
    // closes at once with an error line).
    std::optional<int> levelUpEffect = kLevelUpEffectIndex;
    Effect* effect = nullptr;

private:
    void listen(bool on);
    void releaseEffect();

    bool listening_ = false;
};

}  // namespace rpg
