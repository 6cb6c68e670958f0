/*
 * Puts up a small window that toggles SecondMenuFrame. Its glow label and its inner button share
 * one handler, which looks the menu up by name at each tap and does nothing when there is none.
 */
#include "game/ui/MainMenu/SecondMenuButton.h"

#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"

namespace rpg {

namespace {
// The inner button is centred in this square: 18 + 97 + 18 = 133.
constexpr float kSize = 133;
}  // namespace

WindowDesc SecondMenuButton::describe() {
    using T = ui::ControlType;
    return {
        .path = "MainMenu/SecondMenuButton",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .autoshow = true,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kSize, .h = kSize, .image = "guangXiao_03",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &SecondMenuButton::onclicksecondmenu,
             .touchPassThrough = true},
            {.index_type = T::Button, .name = "second_btn", .x = 18, .y = 18, .w = 97, .h = 97, .image = "gongNeng",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &SecondMenuButton::onclicksecondmenu},
        },
    };
}

void SecondMenuButton::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kSize, kSize, 10, 675);
    createControls();
}

void SecondMenuButton::onclicksecondmenu(const Value&) {
    auto* menu = WngMrg::getInstance()->getWindow<SecondMenuFrame>("SecondMenuFrame");
    if (!menu) return;
    // Closing goes through onDeactivate() and not hideWnd(), so that the menu's canClickClose test
    // and its closing action still apply.
    if (menu->isVisible()) menu->onDeactivate();
    else menu->showWnd();
}

}  // namespace rpg
