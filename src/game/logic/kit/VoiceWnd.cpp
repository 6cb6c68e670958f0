/*
 * Builds the controls of a voice recording overlay as one centred column, and tells where the last
 * press landed. Both functions go through the UiSystem singleton, one for its press state, the
 * other for the shared animation set, which has to hold the waves before the box that names them
 * is made.
 */
#include "game/logic/kit/VoiceWnd.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rpg {

namespace {
constexpr const char* kAnim = "luYinZhong";
constexpr float kPanelW = 400, kAnimSize = 160, kLineH = 40, kGap = 10;
}  // namespace

std::optional<ui::Point> getMouseClickDownPos() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.hasPressed()) return std::nullopt;
    return ui.lastPressPos();
}

void UI_CreateVoiceWnd(Object* owner, ui::Control* window, ElemList& list) {
    if (!window) return;
    ui::AnimSet& anims = ui::UiSystem::get().anims();
    // Once the set holds the animation, later overlays skip the file.
    if (!anims.has(kAnim)) anims.loadFile("ui/voice_anims.xml");
    using T = ui::ControlType;
    // From the top: the caption (either of the two), the waves, the hint line.
    const float x = (window->width() - kPanelW) / 2;
    // The column is 40 + 160 + 40 plus two gaps of 10, so 260 high: in a window 720 high the
    // caption starts at 230, the waves at 280 and the hint at 450.
    const float top = (window->height() - (kLineH + kAnimSize + kLineH + 2 * kGap)) / 2;
    const float animY = top + kLineH + kGap, textY = animY + kAnimSize + kGap;
    ui_util::CreateElem(
        {{.index_type = T::Label, .name = "title", .x = x, .y = top, .w = kPanelW, .h = kLineH,
          .titleKey = "CHAT_VOICE_TIPS2", .font = "ht_24_cc_stroke_ublack_Y14", .visible = false},
         {.index_type = T::Label, .name = "title_cancel", .x = x, .y = top, .w = kPanelW, .h = kLineH,
          .titleKey = "CHAT_VOICE_CANCEL", .font = "ht_24_cc_stroke_ublack_Y14", .visible = false},
         {.index_type = T::AnimBox, .name = "anim", .x = (window->width() - kAnimSize) / 2, .y = animY, .w = kAnimSize,
          .h = kAnimSize, .anim_name = kAnim, .visible = false},
         {.index_type = T::Label, .name = "text", .x = x, .y = textY, .w = kPanelW, .h = kLineH,
          .titleKey = "CHAT_VOICE_TIPS3", .font = "ht_20_cc"}},
        window, list, owner, window);
}

}  // namespace rpg
