#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class WelfareActivity;
class WelfareGetFrame;

// What the welfare hub asks of each of its pages. A page is a window class the hub makes itself
// (never the window manager): it builds its panel under the hub's root frame when attached, and the
// hub calls its onShow and onHide directly. onHide runs on every built page each time the shown
// page changes, so it must be harmless on a hidden page.
class WelfarePage {
public:
    virtual ~WelfarePage() = default;
    // `root` is the toolkit's root window, from which pages that make frames of their own make them.
    virtual void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) = 0;
    // The page's panel under the hub's root frame (null before attach).
    virtual ui::Control* pagePanel() const = 0;
};

namespace welfare_ui {

// The page area under the tab strip, across the hub's full width.
inline constexpr float kPageY = 190, kPageW = 640, kPageH = 680;

// The welfare activity object, or null while the server has not announced it.
WelfareActivity* activity();
// The hub when the manager has made it.
WelfareGetFrame* hub();
// The page's panel `name`, hidden, made under the hub frame and filed in the page's controls.
ui::Control* MakePanel(BaseWnd& page, ui::Control* frame, const std::string& name);
// A rich text written anew through the converter, rows aligned by `flags`.
void WriteRich(ui::Control* control, const std::string& text, const char* color, const char* font,
               unsigned flags, float rowDistance = 0);
// The text of a key floated up as a tag.
void Tip(const std::string& key);
void TipText(const std::string& text);
// The hub's tip update, when the hub is there.
void UpdateHubTips();
// The hero's number by name (0 when absent).
int64_t HeroNumber(const char* name);

}  // namespace welfare_ui

}  // namespace rpg
