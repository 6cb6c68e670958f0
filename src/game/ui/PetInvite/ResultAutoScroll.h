#pragma once

#include "core/Value.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace ui {
class Control;
class ScrollArea;
}  // namespace ui

// The self-scrolling list of recruit results: rows in a fixed view that, when they are taller than
// the view, scroll from the top to the end by themselves in about sixty 10 ms steps and then show a
// closing banner. Each list gives its row height, gap, top margin and view height.
class ResultAutoScroll {
public:
    struct Sizes {
        float rowHeight;
        float gap;
        float topMargin;
        float viewHeight;
    };
    static constexpr double kTickMs = 10;
    static constexpr int kSteps = 60;

    explicit ResultAutoScroll(Sizes sizes) : sizes_(sizes) {}
    ResultAutoScroll(const ResultAutoScroll&) = delete;
    ResultAutoScroll& operator=(const ResultAutoScroll&) = delete;

    // n x row height + (n - 1) x gap + top margin.
    float contentHeight(int rows) const;
    // Gives the area the content height of `rows` rows and puts it at its top; a list that fits its
    // view shows the banner at once, a taller one hides it and starts the scroll (timer held for
    // `owner`), which shows it at the end.
    void fill(Object* owner, ui::ScrollArea* area, int rows, ui::Control* banner);
    // Stops a running scroll where it is (a hide); the next fill starts from the top.
    void stop();
    bool isRunning() const { return timer_ != 0; }
    float step() const { return step_; }
    float end() const { return end_; }

private:
    void begin(Object* owner, float from, float to);
    void onTick();

    Sizes sizes_;
    ObjectRef owner_, area_, banner_;
    TimerHandler tick_;
    int timer_ = 0;
    float offset_ = 0, end_ = 0, step_ = 0;
};

}  // namespace rpg
