/*
 * Builds two opposite moves for one frame and lets at most one of them run, since starting either
 * first stops the other. Each has a fixed start height, upY or downY, and not the frame's present
 * one. place picks between the same stored heights, so it needs make to have run first.
 */
#include "game/ui/Common/NoticeSlides.h"

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "engine/ui/Types.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/ChannelMrg.h"

namespace rpg {

void NoticeSlides::make(ui::Control* frame, float x, float upY, float downY) {
    // A second make would otherwise lose the first pair, which still has to be given to Delete.
    release();
    x_ = x, upY_ = upY, downY_ = downY;
    auto slide = [&](float fromY, float toY) {
        return MoveAlignAction::New(frame, kSlideMs,
                                    Value::record({{"startX", x},
                                                   {"startY", fromY},
                                                   {"endX", x},
                                                   {"endY", toY},
                                                   {"align", static_cast<int>(ui::Align::LeftTop)},
                                                   {"moveType", "inertional"}}));
    };
    down_ = slide(upY, downY);
    up_ = slide(downY, upY);
}

void NoticeSlides::place(ui::Control* frame) const {
    if (!frame) return;
    const bool bannerOn = ChannelMrg::getInstance()->IsPublicNoticeOn();
    frame->setAlign(ui::Align::LeftTop, x_, bannerOn ? downY_ : upY_);
}

void NoticeSlides::down() {
    if (up_) up_->stop();
    if (down_) down_->run();
}

void NoticeSlides::up() {
    if (down_) down_->stop();
    if (up_) up_->run();
}

void NoticeSlides::stop() {
    for (MoveAlignAction* a : {down_, up_})
        if (a) a->stop();
}

void NoticeSlides::release() {
    // Goes through the fields' addresses so that each is nulled, which leaves later calls nothing
    // to act on.
    for (MoveAlignAction** a : {&down_, &up_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

}  // namespace rpg
