#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"

namespace rpg::ui {
class RichDisplayer;
}

namespace rpg {

// What the cut-scene windows share: their lines in the rich text, the quest words in them, and
// their 200 ms slides.
namespace movie_ui {

inline constexpr double kSlideMs = 200;

// The displayer shows the converted line alone, in "ht_24_lc" for the whole text and the given
// default colour, scrolled to its last row.
void showLine(ui::RichDisplayer* displayer, const std::string& text, const std::string& color);
// A translate-word request of a displayer: the quest logic's replacement of the word.
void answerTranslateWord(const Value& args);
// A slide of the control's position from one point to another, inertial when `inertial`.
MoveAction* slide(ui::Control* control, float fromX, float fromY, float toX, float toY, bool inertial,
                  ActionHandler end = {}, Object* owner = nullptr);
// Stops the slides of `stop`, then starts those of `run` that are not under way already.
void switchSlides(std::initializer_list<MoveAction*> stop, std::initializer_list<MoveAction*> run = {});
// Stops and deletes the slides and clears the pointers.
void dropSlides(std::initializer_list<MoveAction**> slides);

}  // namespace movie_ui

}  // namespace rpg
