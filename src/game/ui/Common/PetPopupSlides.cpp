/*
 * Refills rich-text boxes and moves a popup's root frame in and out through its FrameSlides. make
 * has to come first, since it stores the frame and builds the slides. show makes the frame visible
 * before the slide-in starts, and hide stops the slides before it ends the modal state. After
 * drop, show and hide skip their own steps on the frame.
 */
#include "game/ui/Common/PetPopupSlides.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"

namespace rpg {

void ShowPopupText(ui::RichDisplayer* box, const std::string& text, float rowDistance, const std::string& font) {
    if (!box) return;
    box->clear();
    box->setRowDistance(rowDistance);
    box->addText(XmlConverter::parseText(text, {.default_color = "oldlace", .defalut_font = font, .no_change_font = true}));
    box->scrollToTop();
}

void WriteRichText(ui::Control* control, const std::string& text, const char* color, const char* font) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->clear();
    // Unlike ShowPopupText, this leaves no_change_font at its default and does not scroll.
    box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font}));
}

void PetPopupSlides::make(ui::Control* frame, Object* owner, ActionHandler outEnd) {
    frame_ = frame;
    // The modal flag is the show's to set (with its group): the slides leave it alone.
    slides_.make(frame, owner, std::move(outEnd), {.ms = kSlideMs, .y = std::nullopt, .modal = false});
}

void PetPopupSlides::drop() {
    slides_.release();
    frame_ = nullptr;
}

void PetPopupSlides::show(int modalGroup, bool modal) {
    if (frame_) {
        frame_->setVisible(true);
        if (modal) frame_->setModal(true, modalGroup);
    }
    slides_.in();
}

void PetPopupSlides::hide() {
    slides_.hide();
    if (frame_) frame_->setModal(false);
}

}  // namespace rpg
