/*
 * Shows queued battle lines one at a time in a strip at the bottom of the screen. showDialog fills
 * the queue and opens the window; onShow slides the strip in and takes the first line, and
 * onClickFrame takes the next or, with the queue empty, slides the strip out. The end of that
 * slide hides the window, and onHide then fires the event that lifts the freeze if the battle was
 * paused.
 */
#include "game/ui/Movie/MovieFightDialogFrame.h"

#include <cctype>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Movie/MovieText.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kStripY = 840;
constexpr float kBustSize = 80;

// A line "<digits>;<text of at least one character>": the combat id and the text, or nothing.
bool readLine(const std::string& line, int64_t& combatId, std::string& text) {
    const size_t semi = line.find(';');
    // At most 18 digits are accepted, which always fit in int64_t (its largest value has 19), so
    // std::stoll cannot throw for range. "1024;Hold on" gives 1024 and "Hold on"; "1024;" and
    // ";Hold on" are refused. Only the first semicolon splits, so "7;a;b" has the text "a;b".
    if (semi == std::string::npos || semi == 0 || semi > 18 || semi + 1 >= line.size()) return false;
    // The cast is needed because std::isdigit is undefined for negative values, which plain char
    // can give for bytes above 127.
    for (size_t i = 0; i < semi; ++i)
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    combatId = std::stoll(line.substr(0, semi));
    text = line.substr(semi + 1);
    return true;
}
}  // namespace

WindowDesc MovieFightDialogFrame::describe() {
    using T = ui::ControlType;
    // bustWindow stands beside bottomWindow and not inside it, so it needs its own slides and its
    // own visibility: the strip moves vertically, the portrait sideways.
    return {
        .path = "Movie/MovieFightDialogFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "bottomWindow", .x = 0, .y = kStripY, .w = DESIGN_WIDTH, .h = 120,
             .rect_color = "black", .touchPassThrough = true},
            {.index_type = T::Label, .name = "name", .parent = "bottomWindow", .x = 120, .y = 10, .w = 150, .h = 30,
             .font = "ht_24_lc", .color = "white", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "content", .parent = "bottomWindow", .x = 120, .y = 50, .w = 520,
             .h = 70, .font = "ht_24_lc", .touchPassThrough = true},
            {.index_type = T::Window, .name = "bustWindow", .x = 0, .y = kStripY, .w = kBustSize, .h = kBustSize,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "bustWindow_icon", .parent = "bustWindow", .x = 0, .y = 0,
             .w = kBustSize, .h = kBustSize, .image = "80X80touxiang", .touchPassThrough = true},
        },
    };
}

void MovieFightDialogFrame::destory() { movie_ui::dropSlides({&bottomIn_, &bottomOut_, &bustIn_, &bustOut_}); }

void MovieFightDialogFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &MovieFightDialogFrame::onClickFrame, this);
    if (ui::Control* content = mElemList["content"])
        ui_util::SubscribeEvent(content, ui::UiEvent::TranslateWord, &MovieFightDialogFrame::onTranslateWord, this);
    using movie_ui::slide;
    ui::Control* bottom = mElemList["bottomWindow"];
    ui::Control* bust = mElemList["bustWindow"];
    bottomIn_ = slide(bottom, 0, DESIGN_HEIGHT, 0, kStripY, true);
    // The strip's outward slide alone closes the window; the portrait's has no end handler, so
    // hideWnd is called once.
    bottomOut_ = slide(bottom, 0, kStripY, 0, DESIGN_HEIGHT, false, &BaseWnd::hideWnd, this);
    bustIn_ = slide(bust, -kBustSize, kStripY, 0, kStripY, true);
    bustOut_ = slide(bust, 0, kStripY, -kBustSize, kStripY, false);
}

void MovieFightDialogFrame::onUnLoad() { movie_ui::dropSlides({&bottomIn_, &bottomOut_, &bustIn_, &bustOut_}); }

void MovieFightDialogFrame::onShow() {
    BaseWnd::onShow();
    showFrameAction();
    refreshFrame();
}

void MovieFightDialogFrame::onHide() {
    // Stopped first, so that no slide goes on moving the windows of a hidden frame.
    movie_ui::switchSlides({bottomIn_, bottomOut_, bustIn_, bustOut_});
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
    // Clearing the flag afterwards means a later hide without a paused battle does not send the
    // event again.
    if (status) FireEvent(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", false}, {"windowIndex", 0}}));
    status = false;
}

void MovieFightDialogFrame::showDialog(const std::vector<std::string>& lines, bool pause) {
    if (lines.empty()) return;
    // The queue must be filled before showWnd, because onShow takes the first line from it.
    dialogList.assign(lines.begin(), lines.end());
    status = pause;
    if (!isVisible()) showWnd();
}

void MovieFightDialogFrame::showFrameAction() {
    mRootFrame->setVisible(true);
    setBottomWindowVisible(true);
    movie_ui::switchSlides({bottomOut_, bustOut_}, {bottomIn_, bustIn_});
}

void MovieFightDialogFrame::hideFrameAction() { movie_ui::switchSlides({bottomIn_, bustIn_}, {bustOut_, bottomOut_}); }

void MovieFightDialogFrame::setBottomWindowVisible(bool visible) {
    for (const char* name : {"bottomWindow", "bustWindow"})
        if (ui::Control* c = mElemList[name]) c->setVisible(visible);
}

void MovieFightDialogFrame::onClickFrame(const Value&) {
    // The queue holds lines not yet shown. With two lines, showing the window takes the first, one
    // tap takes the second, and the next tap finds the queue empty and closes. Further taps during
    // the slide do not restart it.
    if (dialogList.empty()) {
        hideFrameAction();
        return;
    }
    refreshFrame();
}

void MovieFightDialogFrame::onTranslateWord(const Value& args) { movie_ui::answerTranslateWord(args); }

Value MovieFightDialogFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "showDialog") return BaseWnd::layerCall(operation, args);
    std::vector<std::string> lines;
    const Value list = args["dialogList"];
    // The list is keyed from 1, so two lines are read at keys 1 and 2.
    for (size_t i = 1; i <= list.len(); ++i) lines.push_back(list[Value(static_cast<int64_t>(i))].toString());
    showDialog(lines, args["status"].truthy());
    return Value(true);
}

void MovieFightDialogFrame::refreshFrame() {
    std::string line;
    if (!dialogList.empty()) {
        line = std::move(dialogList.front());
        // Removed before it is checked, so a malformed line is used up and the next tap moves on
        // to the one after it.
        dialogList.pop_front();
    }
    int64_t combatId = 0;
    std::string text;
    // The fighter is looked up only for a well-formed line. An empty queue, a bad format and an
    // unknown combat id all end in the same message, and the name and text already on screen stay.
    FightActor* fighter = readLine(line, combatId, text) ? GetFightActor(combatId) : nullptr;
    if (!fighter) {
        MsgSystem::getInstance()->AddTagTips("MovieFightDialogFrame.refreshFrame then dialog format is wrong!" + line);
        return;
    }
    if (ui::Control* name = mElemList["name"]) name->setTitle(fighter->getName());
    movie_ui::showLine(elem<ui::RichDisplayer>("content"), text, "white");
}

}  // namespace rpg
