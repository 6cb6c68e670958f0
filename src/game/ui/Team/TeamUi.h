#pragma once
#include <functional>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "launch/ui/UiUtil.h"

namespace rpg {
class BaseWnd;
namespace ui {
class Control;
class ScrollArea;
}

// What the team windows draw alike.
namespace team_ui {

// A player's head: the quality frame and the head image of the `body` look, and the VIP badge
// ("VIP" and the level, no image for none). Each control may be null; all three are shown.
void fillHead(ui::Control* quality, ui::Control* head, ui::Control* vip, const Value& player);
// "VIP" and the level, or nothing for 0 or none.
std::string vipImage(const Value& vipLevel);

// The applications and invitation lists: the full-screen frame on "Wnd/template13" on the top
// layer titled with `titleKey`, its return button calling `onReturn`, the framed list area with its
// scroll area "list" and the centred refresh button "refresh_btn" calling `onRefresh`; and the two
// 200 ms slides, in from the left and out to the right (then popShowWnd).
struct ListFrame {
    FrameSlides slides;
    ui::ScrollArea* scroll = nullptr;
    void build(BaseWnd* window, const char* titleKey, float listY, EventHandler onReturn, EventHandler onRefresh);
    // The list's rows, named `prefix` and the row number, made and filled as they come into view;
    // row n stands at `top` + `pitch` x (n - 1).
    void rows(std::string prefix, float top, float pitch, std::function<ui::Control*(int)> make,
              std::function<void(int)> fill);
    // `count` rows listed, `contentPitch` points of scrollable height each.
    void showRows(int count, float width, float contentPitch);
    void release();
    void stop();
    void in();
    void out();
};

}  // namespace team_ui
}  // namespace rpg
