/*
 * Moves a popup frame from offset -640 to the centre and out to 640, and writes XML text into rich
 * text boxes. make creates both slide actions, which this object owns until drop. show and hide
 * also switch the frame's visibility and modality.
 */
#include "game/ui/Pet/PetPopupSlides.h"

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
    box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font}));
}

void PetPopupSlides::make(ui::Control* frame, Object* owner, ActionHandler outEnd) {
    // Frees the actions of an earlier make, which would otherwise leak.
    drop();
    frame_ = frame;
    in_ = SideSlide(frame, kSlideMs, -640, 0, {}, owner);
    out_ = SideSlide(frame, kSlideMs, 0, 640, std::move(outEnd), owner);
}

void PetPopupSlides::drop() {
    // Goes through the members' addresses so that the pointers themselves are cleared after
    // deletion.
    for (MoveAlignAction** a : {&in_, &out_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    frame_ = nullptr;
}

void PetPopupSlides::slideIn() {
    if (out_) out_->stop();
    if (in_) in_->run();
}

void PetPopupSlides::slideOut() {
    if (in_) in_->stop();
    // A second close tap during the slide does not restart it.
    if (out_ && !out_->isRunning()) out_->run();
}

void PetPopupSlides::stop() {
    for (MoveAlignAction* a : {in_, out_})
        if (a) a->stop();
    // A slide stopped halfway leaves the frame off centre, so it is put back.
    if (frame_) frame_->setAlign(ui::Align::Center, 0, 0);
}

void PetPopupSlides::show(int modalGroup, bool modal) {
    if (frame_) {
        frame_->setVisible(true);
        if (modal) frame_->setModal(true, modalGroup);
    }
    slideIn();
}

bool PetPopupSlides::slidingIn() const { return in_ && in_->isRunning(); }

void PetPopupSlides::hide() {
    stop();
    if (frame_) {
        frame_->setVisible(false);
        frame_->setModal(false);
    }
}

}  // namespace rpg
