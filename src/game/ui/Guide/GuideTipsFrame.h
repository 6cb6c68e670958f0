#pragma once
#include <string>

#include "game/ui/Guide/GuideOverlay.h"
#include "launch/framework/Class.h"

namespace rpg {

// The tutorial's text bubble: a short rich text in a bubble beside the control a step is about, at
// a fixed place, or inside a given window. A bubble above its control carries an arrow pointing down
// at it. Shown, it lays itself out every 20 ms, following a control that moves and staying inside
// the design screen of launch.ini. The controls it points at or sits in are held by reference and
// checked before every use.
class GuideTipsFrame : public GuideOverlay {
    RPG_WINDOW(GuideTipsFrame)
public:
    static constexpr double kTickMs = 20;
    // The lowest bubble of the upper layout.
    static constexpr float kMinUpBubble = 73;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // param: the guide step record; window: a control or null. Takes effect at the next layout.
    void setTipsData(const Value& param, ui::Control* window);
    // The frame's mouse-up: with guideType 0 hides and unloads the tip; otherwise nothing.
    void onClickTips();
    void onClickTipsEvent(const Value& args) { onClickTips(); }
    // The game's connection failed: hides and unloads the tip.
    void onGameNetFalseEvent();
    void onLayoutTick(double ms);

    // What tests read: the control pointed at (null when none or gone) and the direction.
    ui::Control* pointed() const;
    const std::string& direction() const { return dir_; }

protected:
    void setTipsDataFrom(const Value& args) override;
    Value overlayCall(const std::string& operation, const Value& args, bool& handled) override;
    void onStateVanish() override;
    void onStateReturn() override;

private:
    void layout();
    void present(bool on);
    void startTimer();
    void stopTimer();

    Value content_;
    std::string type_ = "tongYongXinXiDi_2";
    float contentW_ = 200;
    float offsetX_ = 100, offsetY_ = 100;
    std::string windoxPos_ = "Center";
    std::string font_ = "ht_20_cc";
    // The text is laid out again only when a step changed it or the controls were made anew; the
    // timer's layout places it.
    bool textStale_ = true;
    int guideType_ = 0;
    bool touchClose_ = true;
    ObjectRef attached_;
    ObjectRef pointed_;
    std::string dir_;
    int timer_ = 0;
};

}  // namespace rpg
