#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class LazyRows;
class ScrollArea;
}  // namespace ui

// The server's first clears of the legion dungeons: per record the dungeon (name and boss), the
// legion credited with it (emblem and name) and the local date and time of the clear, in the order
// the server gives. Every show asks again; the list is a long list (rows made only near the view).
class LegionServerRankFrame : public BaseWnd {
    RPG_WINDOW(LegionServerRankFrame)
public:
    static constexpr float kRowPitch = 195, kRowH = 175, kListW = 610;
    static constexpr float kWidth = 630, kHeight = 880, kListX = 10, kListY = 90, kListH = 680;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // SEALED_GROUND_RANK: the list as the sealed-ground activity holds it now.
    void onRefresh(const Value& args = Value());
    void onClickReturn(const Value& args);

    ui::ScrollArea* scroll() const;
    ui::LazyRows* rows() const;
    // A moment in local time as year (four digits), month, day, hour, minute and second (two each).
    static std::array<std::string, 6> clearParts(int64_t seconds);

private:
    ui::Control* makeRow(int p);
    void fillRow(int p);

    Value records_;
    FrameSlides slides_;
};

}  // namespace rpg
