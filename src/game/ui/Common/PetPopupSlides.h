#pragma once
#include <string>

#include "game/logic/kit/Actions.h"

namespace rpg {

namespace ui {
class RichDisplayer;
}

// A pet popup's text box refilled from the top: the text as rich text in "oldlace", the font fixed.
void ShowPopupText(ui::RichDisplayer* box, const std::string& text, float rowDistance, const std::string& font);
// A rich-text control's text replaced by `text` in the default colour and font given; nothing for a
// control that is no rich text.
void WriteRichText(ui::Control* control, const std::string& text, const char* color, const char* font);

// The root frame's show and hide and the two slides of the pet popups, made with the controls: in
// from x -640 to the frame's centred place and out to x 640, each 200 ms, inertial; the slide-out
// calls `outEnd` on its owner.
class PetPopupSlides {
public:
    static constexpr double kSlideMs = 200;

    void make(ui::Control* frame, Object* owner, ActionHandler outEnd);
    void drop();
    // Stops the slide-in and starts the slide-out, unless it is already under way.
    void slideOut() { slides_.out(); }
    // A show: the frame visible and modal (in `modalGroup`; a full-screen window may stay modeless),
    // sliding in.
    void show(int modalGroup = 0, bool modal = true);
    bool slidingIn() const { return slides_.slidingIn(); }
    // A hide: both slides stopped, the frame back at its place, hidden and no longer modal.
    void hide();

private:
    ui::Control* frame_ = nullptr;
    FrameSlides slides_;
};

}  // namespace rpg
