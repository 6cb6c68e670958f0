#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The award text: a short rich text that pops up above a battle actor, rises and fades within
// 1.2 seconds. One text at a time; touches pass through it.
class FightAwardFrame : public BaseWnd {
    RPG_WINDOW(FightAwardFrame)
public:
    static constexpr float kWidth = 350;
    static constexpr float kHeight = 60;
    // The frame's top left stands this far left of and above the actor's screen point.
    static constexpr float kLeftOfActor = 175;
    static constexpr float kAboveActor = 40;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    // "showAwardInfo" {content, color, awardActor}: the battle logic's call.
    Value layerCall(const std::string& operation, const Value& args) override;

    // Ignored without an actor or a text; while a text floats the call shows nothing.
    void showAwardInfo(const std::string& content, const std::string& color, Object* awardActor);
    void onFloatFinish(const Value& args);

    std::string content;
    std::string fontColor;
    ObjectRef owner;

private:
    void stopFloat();

    int64_t growId_ = 0;
    int64_t riseId_ = 0;
};

}  // namespace rpg
