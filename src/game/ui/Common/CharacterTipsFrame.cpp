/*
 * Shows a title and a formatted text in a centred modal box until its button is pressed. showTips
 * stores both texts and then opens the window, whose onShow copies them into the controls; the
 * button hides the window, and onHide ends the modal state and empties the texts.
 */
#include "game/ui/Common/CharacterTipsFrame.h"

#include "engine/ui/RichText.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// Size of the box, from which the control positions follow: the content starts at (544 - 450) / 2
// = 47 and the button at 364, 293.
constexpr float kW = 544;
constexpr float kH = 393;
}  // namespace

WindowDesc CharacterTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Common/CharacterTipsFrame",
        .group = COMMON_GROUP,
        .mode = LOAD_ALWAYS,
        .common = true,
        .controls = {
            {.index_type = T::Label, .name = "title", .x = 0, .y = 30, .w = kW, .h = 60, .font = "ht_33_cc",
             .color = "peachpuff"},
            {.index_type = T::RichDisplayer, .name = "content", .x = (kW - 450) / 2, .y = 100, .w = 450, .h = 170,
             .font = "ht_24_cc", .color = "white"},
            {.index_type = T::Button, .name = "return", .x = kW - 180, .y = kH - 100, .w = 150, .h = 77,
             .font = "ht_33_cc_BOLD", .image = "anNiu6_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &CharacterTipsFrame::onReturn},
        },
    };
}

void CharacterTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, (DESIGN_WIDTH - kW) / 2, (DESIGN_HEIGHT - kH) / 2);
    ui_util::CreateCrossScaleImagePtr(mRootFrame, "JGGtongYongHeiDi");
    createControls();
}

bool CharacterTipsFrame::showTips(const std::string& t, const std::string& c) {
    // Stored before showWnd because onShow reads them from the members.
    title = t;
    content = c;
    showWnd();
    return isVisible();
}

void CharacterTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    if (ui::Control* label = mElemList["title"]) label->setTitle(title);
    if (auto* text = elem<ui::RichDisplayer>("content")) {
        // The control outlives a single showing, so the previous text has to go before the new one
        // is added.
        text->clear();
        text->addText(XmlConverter::parseText(content, {.defalut_font = "ht_24_lc"}));
        // Laid out to the end, then shown from its beginning, so a long text starts at its first row.
        text->scrollToLastRow();
        text->scrollToTop();
    }
}

void CharacterTipsFrame::onHide() {
    // Undoes the setModal(true) of onShow; the test covers a hide without a root frame.
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
    title.clear();
    content.clear();
}

void CharacterTipsFrame::onReturn(const Value&) { hideWnd(); }


}  // namespace rpg
