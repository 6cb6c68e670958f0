/*
 * Sizes a result list and scrolls it down by a timer when it is taller than its view. fill is the
 * way in: it stops the last scroll, measures the rows and calls begin; onTick then moves the
 * offset until it reaches end_, stops the timer and shows the banner. The area and banner are held
 * by reference and tested at each tick, so a scroll can end without them.
 */
#include "game/ui/PetInvite/ResultAutoScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widgets.h"

namespace rpg {

namespace {
template <class T>
T* controlIn(const ObjectRef& ref) {
    return dynamic_cast<T*>(ref.get());
}
}  // namespace

float ResultAutoScroll::contentHeight(int rows) const {
    return static_cast<float>(rows) * sizes_.rowHeight + static_cast<float>(rows - 1) * sizes_.gap + sizes_.topMargin;
}

void ResultAutoScroll::fill(Object* owner, ui::ScrollArea* area, int rows, ui::Control* banner) {
    stop();
    area_ = ObjectRef(area);
    banner_ = ObjectRef(banner);
    const float height = contentHeight(rows);
    if (area) {
        // No rows give top margin less gap, which is negative when the gap is larger, hence the
        // floor of 0.
        area->setContentSize(area->width(), std::max(height, 0.0f));
        area->scrollTo(0, 0);
    }
    if (height > sizes_.viewHeight) {
        if (banner) banner->setVisible(false);
        begin(owner, 0, height);
    } else if (banner) {
        banner->setVisible(true);
    }
}

void ResultAutoScroll::begin(Object* owner, float from, float to) {
    if (isRunning() || !owner) return;
    owner_ = ObjectRef(owner);
    // Ten rows of the prize list, 1848 high, give a step of floor(1848 / 60) = 30 and so 62 ticks.
    offset_ = from;
    end_ = to;
    // At least a point a step, so that a scroll always ends.
    step_ = std::max(std::floor((to - from) / kSteps), 1.0f);
    tick_ = makeTimerHandler([this](Object*, double) { onTick(); });
    timer_ = Timer::getInstance()->setTimer(tick_, owner, kTickMs);
}

void ResultAutoScroll::stop() {
    if (!isRunning()) return;
    const int id = timer_;
    // Cleared before the kill, so isRunning is already false whatever follows. The timer itself is
    // killed just when its owner still exists.
    timer_ = 0;
    if (owner_.get() && Timer::getInstance()->isRunning(id)) Timer::getInstance()->killTimer(id);
    owner_ = ObjectRef();
}

void ResultAutoScroll::onTick() {
    auto* area = controlIn<ui::ScrollArea>(area_);
    if (area) area->scrollTo(0, offset_);
    offset_ += step_;
    if (offset_ < end_) return;
    stop();
    // The widget keeps its view inside the content, so the list's bottom shows.
    if (area) area->scrollTo(0, end_);
    if (auto* banner = controlIn<ui::Control>(banner_)) banner->setVisible(true);
}

}  // namespace rpg
