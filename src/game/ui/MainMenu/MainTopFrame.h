#pragma once
#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAlignAction;

// The two slides of a strip near the top of the screen: down by the public notice banner's height
// while the banner shows, and back up when it goes. The strip stands aligned by its top-left corner.
class NoticeSlides {
public:
    static constexpr double kSlideMs = 200;

    // Makes both slides on the frame, between its place at (x, upY) and at (x, downY).
    void make(ui::Control* frame, float x, float upY, float downY);
    // Puts the frame where it stands for the banner's present state, without a slide.
    void place(ui::Control* frame) const;
    void down();
    void up();
    // Halts both where the frame is.
    void stop();
    void release();

private:
    MoveAlignAction* down_ = nullptr;
    MoveAlignAction* up_ = nullptr;
    float x_ = 0, upY_ = 0, downY_ = 0;
};

// The strip across the top of the screen with the hero's coins, diamonds and stamina, each with its
// buy control; it moves down while the public notice banner shows.
class MainTopFrame : public BaseWnd {
    RPG_WINDOW(MainTopFrame)
public:
    static constexpr float kNoticeDrop = 54;
    static constexpr const char* kFirstShowPay = "firstShowPay";

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Every buy control: the tapped control's name says which.
    void OpenChangeFrame(const Value& args);
    // The three figures from the hero record; nothing before the hero has entered.
    void onRefreshTopmenu(const Value& args = Value());
    void SetLayer(ui::Layer layer);

    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);

private:
    void showEvents(bool on);

    NoticeSlides slides_;
};

}  // namespace rpg
