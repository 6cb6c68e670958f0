/*
 * Lays out and drives a small modal tip for one skill: icon, name and rich-text description.
 * showTips stores the values in fields and calls showWnd; onShow then has refresh copy them into
 * the controls, and onHide clears the strings. describe places the controls for the awakening
 * layout, and refresh moves them on each show to suit the mode asked for. The close button and the
 * modal-screen event share one handler, which leaves the closing to the slides.
 */
#include "game/ui/Pet/AwakeSkillHintFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// The two frames of a skill icon: the first skill of a row and the others.
struct IconFrame {
    const char* image;
    float x, y;
};
// The plain frame shares the icon's position, 53, 14; the special one starts 3 further left and 3
// higher. refresh picks one on each show.
constexpr IconFrame kSpecialFrame{"kuang03", 50, 11};
constexpr IconFrame kPlainFrame{"kuang02", 53, 14};
}  // namespace

WindowDesc AwakeSkillHintFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Pet/AwakeSkillHintFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Window, .name = "header", .x = 0, .y = 0, .w = kWidth, .h = 80},
            {.index_type = T::Label, .name = "headerBg", .parent = "header", .x = 126, .y = 12, .w = 300, .h = 60,
             .scale_image = "biaoTiDi"},
            {.index_type = T::Label, .name = "headerTitle", .parent = "headerBg", .x = 0, .y = 0, .w = 300, .h = 60,
             .titleKey = "AWAKE_SKILL", .font = "ht_28_cc_stroke_ublack", .color = "orange"},
            {.index_type = T::Window, .name = "skillWnd", .x = 0, .y = 80, .w = kWidth, .h = 250},
            {.index_type = T::ImageBox, .name = "skillFrame", .parent = "skillWnd", .x = kPlainFrame.x,
             .y = kPlainFrame.y, .w = 106, .h = 106},
            {.index_type = T::ImageBox, .name = "skillIcon", .parent = "skillWnd", .x = 53, .y = 14, .w = 106,
             .h = 106},
            {.index_type = T::Label, .name = "skillName", .parent = "skillWnd", .x = 160, .y = 8, .w = 360, .h = 36,
             .title = "", .font = "ht_24_lc", .color = "navajowhite"},
            {.index_type = T::RichDisplayer, .name = "skillContent", .parent = "skillWnd", .x = 170, .y = 48,
             .w = 360, .h = 200},
            {.index_type = T::Button, .name = "closeBtn", .x = 222, .y = 248, .w = 107, .h = 88,
             .title = "", .image = "anNiu6_default", .event_name = ui::UiEvent::Click,
             .fun_index = &AwakeSkillHintFrame::onClickClose},
        },
    };
}

// ---- life

void AwakeSkillHintFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kAwakeHeight, 0, 0, "tips");
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &AwakeSkillHintFrame::onClickClose, this);
    // hideWnd is handed over as the slides' callback, so onClickClose only has to start the
    // slide-out.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void AwakeSkillHintFrame::onUnLoad() { slides_.drop(); }

void AwakeSkillHintFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refresh();
}

void AwakeSkillHintFrame::onHide() {
    slides_.hide();
    // The two mode flags can stay as they are, because showTips assigns both on each call.
    title.clear();
    skillImageName.clear();
    content.clear();
    BaseWnd::onHide();
}

// ---- operations and handlers

void AwakeSkillHintFrame::showTips(const std::string& t, const std::string& skillImage, const std::string& c,
                                   bool awakeMode, bool specialFrame) {
    title = t;
    skillImageName = skillImage;
    content = c;
    awake = awakeMode;
    special = specialFrame;
    // Comes last because the draw in onShow reads the fields set above.
    showWnd();
}

void AwakeSkillHintFrame::onClickClose(const Value&) { slides_.slideOut(); }

// ---- refresh

void AwakeSkillHintFrame::refresh() {
    if (ui::Control* name = elem("skillName")) name->setTitle(title);
    if (ui::Control* icon = elem("skillIcon")) icon->setImage(skillImageName);
    ShowPopupText(elem<ui::RichDisplayer>("skillContent"), content, 8, "ht_20_lc");
    ui::Control* header = elem("header");
    ui::Control* panel = elem("skillWnd");
    ui::Control* close = elem("closeBtn");
    ui::Control* name = elem("skillName");
    // By now the texts and the icon are written; a missing control costs only the layout below.
    if (!header || !panel || !close || !name) return;
    header->setVisible(awake);
    // Without the header the panel moves up 58, from 80 to 22. The close button moves up 34, from
    // 248 to 214, and the window loses the same 34 in height, from 376 to 342, so the space below
    // the button stays equal in both modes.
    panel->setPos(0, awake ? 80 : 22);
    close->setPos(222, awake ? 248 : 214);
    name->setPos(160, awake ? 8 : 6);
    mRootFrame->setSize(kWidth, awake ? kAwakeHeight : kPlainHeight);
    if (ui::Control* frame = elem("skillFrame")) {
        const IconFrame& look = special ? kSpecialFrame : kPlainFrame;
        frame->setImage(look.image);
        frame->setPos(look.x, look.y);
    }
}

}  // namespace rpg
