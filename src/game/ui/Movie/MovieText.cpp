/*
 * Helpers shared by the movie dialogue windows: writing a line of text, and making, switching and
 * deleting the slides that move their panels.
 */
#include "game/ui/Movie/MovieText.h"

#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/TaskExecutor.h"

namespace rpg::movie_ui {

void showLine(ui::RichDisplayer* displayer, const std::string& text, const std::string& color) {
    if (!displayer) return;
    // Cleared first, so the new line replaces the old one instead of following it.
    displayer->clear();
    displayer->addText(
        XmlConverter::parseText(text, {.default_color = color, .defalut_font = "ht_24_lc", .no_change_font = true}));
    displayer->scrollToLastRow();
}

void answerTranslateWord(const Value& args) {
    TaskExecutor::getInstance()->answerTranslateWord(args);
}

MoveAction* slide(ui::Control* control, float fromX, float fromY, float toX, float toY, bool inertial,
                  ActionHandler end, Object* owner) {
    Value data = Value::record({{"startX", fromX}, {"startY", fromY}, {"endX", toX}, {"endY", toY}});
    if (inertial) data.set("moveType", "inertional");
    // The slide is returned without being run, and the caller owns it until dropSlides.
    return MoveAction::New(control, kSlideMs, data, std::move(end), owner);
}

void switchSlides(std::initializer_list<MoveAction*> stop, std::initializer_list<MoveAction*> run) {
    // Stopping comes before running because opposite slides move the same control. Null entries
    // are skipped, and a slide already running is not restarted.
    for (MoveAction* a : stop)
        if (a) a->stop();
    for (MoveAction* a : run)
        if (a && !a->isRunning()) a->run();
}

// Takes the addresses of the owner's pointers so it can null them, which lets unload and deletion
// both call it.
void dropSlides(std::initializer_list<MoveAction**> slides) {
    for (MoveAction** a : slides) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

}  // namespace rpg::movie_ui
