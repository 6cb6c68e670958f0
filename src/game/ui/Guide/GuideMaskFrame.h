#pragma once
#include <memory>
#include <string>

#include "game/ui/Guide/GuideOverlay.h"
#include "launch/framework/Class.h"

namespace rpg {

class GuideViewInput;

// The tutorial's spotlight: one modal frame over the control the player is to touch, with the
// toolkit's modal mask over the rest of the screen, so that the frame is the hole in the mask. Shown,
// the hole starts 1800 points wider and higher than its size and closes onto the target in 300 ms;
// a 10 ms timer then keeps it on the target. The guide logic (GuideSystem) fills it with
// setTipsData, shows it and hides or unloads it.
//
// The target is held by reference and checked before every use: once the control is gone the mask
// drops it and keeps the hole where it stood last.
class GuideMaskFrame : public GuideOverlay {
    RPG_WINDOW(GuideMaskFrame)
public:
    static constexpr double kTickMs = 10;
    static constexpr double kShrinkMs = 300;
    static constexpr double kGrowMargin = 1800;
    // After this long shown, the root window's touch and keypad input are switched on at every tick.
    static constexpr double kInputOnMs = 500;
    // The engine view's input, switched off by a show, comes back after this long.
    static constexpr double kViewInputMs = 500;

    GuideMaskFrame();
    ~GuideMaskFrame() override;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // param: the guide step record; window: the target control or null; rootWndName: accepted, unused.
    void setTipsData(const Value& param, ui::Control* window, const std::string& rootWndName = "");
    // Hides, then unloads the mask.
    void onClickTips();
    // A touch the mask's modal state turned away: shows ErrorDoTipsFrame.
    void onClickDoModel();
    // The name of the top-level frame holding `window` (its own name when it sits right on the root
    // window, deeper than 30 levels, or in a tree that does not end at the root window).
    static std::string getSecondParentWindowName(const ui::Control* window);

    // What tests read: the target, or null once it is gone; the time shown; the pause.
    ui::Control* target() const;
    double shownMs() const { return elapsed_; }
    bool isPaused() const { return paused_; }
    bool hasChapterMapLock() const { return chapterMap_; }

    void onShowTick(double ms);
    void onUiShow(const Value& args);
    void onUiHide(const Value& args);
    void onModalScreen(const Value& args);

protected:
    void setTipsDataFrom(const Value& args) override;
    Value overlayCall(const std::string& operation, const Value& args, bool& handled) override;
    void onStateVanish() override;
    void onStateReturn() override;

private:
    void layout(double p);
    void listen(bool on);
    void startShowTimer();
    void stopShowTimer();
    // Visible, modal in the guide group and masked, or none of it.
    void present(bool on);
    void setChapterMapSwipe(bool enable);

    ObjectRef target_;
    float baseW_ = 100, baseH_ = 100;
    float offsetX_ = 0, offsetY_ = 0;
    float centreX_ = 0, centreY_ = 0;  // the hole's centre relative to the root window's centre
    std::string image_ = "zhiYinFangDi";
    bool catchTouches_ = true;
    double grow_ = kGrowMargin;
    int showTimer_ = 0;
    // The engine view's input, off from a show for 500 ms: its timer outlives a hide, so it is kept
    // apart from the window's own timers, which all end with the hide.
    std::unique_ptr<GuideViewInput> viewInput_;
    double elapsed_ = 0;
    bool paused_ = false;
    bool chapterMap_ = false;
    bool listening_ = false;
};

// The window the mask shows for a touch outside its hole. Its content belongs to the guide logic;
// it is declared here as a small note above the mask that closes on a tap.
class ErrorDoTipsFrame : public BaseWnd {
    RPG_WINDOW(ErrorDoTipsFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onClickClose(const Value& args);
};

}  // namespace rpg
