#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Effect;
class MoveAlignAction;
class TimerAction;

// The misty forest's layer transition: a full-screen banner naming the layer slides in from the
// left (400 ms), holds (1000 ms) and slides out to the right (400 ms). At its start the hero and its
// follow pet, the scene's doors and boss and the top bar's door markers hide; as it starts to leave
// the scene and the top bar are redrawn, FINISH_PLAYING_JUMP_EFFECT is fired and the hero and the
// pet stand at the start of the new layer. JUMP_TO_NEXT_LAYER arms one banner and
// JUMP_TO_NEXT_LAYER_NOW plays it.
class SceneChangeEffectFrame : public BaseWnd {
    RPG_WINDOW(SceneChangeEffectFrame)
public:
    static constexpr double kEnterMs = 400, kHoldMs = 1000, kLeaveMs = 400;
    static constexpr int kEffectId = 90025;
    // Where the hero and its follow pet stand at the start of a layer, and where they face.
    static constexpr int kHeroCellX = 10, kHeroCellY = 44, kPetCellX = 4, kPetCellY = 34, kStartDir = 4;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The layer the next banner announces.
    void setCurrentArea(int64_t area) { area_ = area; }
    int64_t currentArea() const { return area_; }
    // Shows the window and plays the effect of the jump in its viewer; its end fires
    // FINISH_PLAYING_JUMP_EFFECT and places the hero and the follow pet, without showing them.
    void playSceneChangeEffect();

    void onJumpToNextLayer(const Value& args);
    void onJumpToNextLayerNow(const Value& args);

    bool isArmed() const { return armed_; }
    bool isPlaying() const;
    Effect* effect() const { return effect_; }

private:
    void onEntered();
    void onHeld();
    void onLeft();
    void clearBanner();
    void placeHeroAndPet();
    void onEffectNotice(const std::string& notice);
    void releaseEffect();

    int64_t area_ = 1;
    bool armed_ = false;
    MoveAlignAction* enter_ = nullptr;
    TimerAction* hold_ = nullptr;
    MoveAlignAction* leave_ = nullptr;
    Effect* effect_ = nullptr;
};

}  // namespace rpg
