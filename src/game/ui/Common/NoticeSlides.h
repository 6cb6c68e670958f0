#pragma once

namespace rpg {

namespace ui {
class Control;
}  // namespace ui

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

}  // namespace rpg
