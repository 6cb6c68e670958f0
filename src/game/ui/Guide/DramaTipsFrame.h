#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Guide/GuideOverlay.h"

namespace rpg {

class Player;

// The tutorial's spoken line: a band across the screen with the speaker on the left or the right (a
// bust picture, or in review mode an animated model), the speaker's name and a text box that pages
// through the step's texts, one page per touch when the step has `clickClose`. The guide logic fills
// it with setTipsData and shows it; battles and story scenes make it vanish as all overlays do.
class DramaTipsFrame : public GuideOverlay {
    RPG_WINDOW(DramaTipsFrame)
public:
    static constexpr float kWidth = 640, kHeight = 370;
    static constexpr const char* kDefaultHead = "3029";

    void setTipsData(const Value& param);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // The frame's touch, and while modal the touches its modal state turns away: the next page, or
    // the hide after the last one; nothing without `clickClose`.
    void onClickTips(const Value& args = Value());
    // The game's connection failed: the tip hides.
    void onGameNetFalseEvent();

    int page() const { return page_; }
    // The speaker's model while one is shown.
    Player* model() const { return model_; }

protected:
    void setTipsDataFrom(const Value& args) override { setTipsData(args.get(1)); }
    Value overlayCall(const std::string& operation, const Value& args, bool& handled) override;
    void onStateVanish() override;
    void onStateReturn() override;

private:
    // Visible, modal in the step's group when it asks, laid out (show and the return after a battle).
    void appear();
    void layout();
    void makeModel(ui::Control* view, bool right);
    void dropModel();
    ui::Control* part(const std::string& layout, const std::string& name) const;

    Value param_ = Value::table();
    Value content_;
    bool right_ = false;
    std::string head_ = kDefaultHead;
    std::string font_ = "ht_24_lc";
    float windowY_ = 0;
    int guideType_ = 0;
    bool clickClose_ = false;
    int page_ = 1;
    Player* model_ = nullptr;
    ObjectRef modelView_;
};

}  // namespace rpg
