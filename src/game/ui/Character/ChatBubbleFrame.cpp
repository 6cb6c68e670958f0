/*
 * Shows one message over an actor and removes it by timer. setShowMsg stores the message and shows
 * the window, then showMsg lays out the text, fits the bubble and makes sure the tick runs. Hiding
 * and unloading both end in close, which kills the timer and forgets the message.
 */
#include "game/ui/Character/ChatBubbleFrame.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/TaskExecutor.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kMinTextHeight = 60;
}  // namespace

WindowDesc ChatBubbleFrame::describe() {
    using T = ui::ControlType;
    return {
        .group = NO_ENTRY,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "displayer", .x = 18, .y = 25, .w = 170, .h = 93, .font = "ht_20_cc",
             .touchPassThrough = true},
        },
    };
}

void ChatBubbleFrame::init(Args&) {
    tick = 0;
    mTimeId = 0;
    content.reset();
    isXml = false;
}

void ChatBubbleFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 210, 143, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterBottom, 0, -143);
    ui_util::SetLookAndFeelWindow("Frame/TransFrame", mRootFrame, 210, 143);
    ui_util::CreateCrossScaleImagePtr(mRootFrame, "NPCduiHuaKuang");
    mRootFrame->setTouchPassThrough(true);
    createControls();
    if (ui::Control* displayer = mElemList["displayer"])
        ui_util::SubscribeEvent(displayer, ui::UiEvent::TranslateWord, &ChatBubbleFrame::onTranslateWord, this);
}

void ChatBubbleFrame::onUnLoad() { close(); }

void ChatBubbleFrame::onShow() { BaseWnd::onShow(); }

void ChatBubbleFrame::onHide() { close(); }

void ChatBubbleFrame::close() {
    // close can run twice, on hiding and again on unloading; the zeroed id keeps the second pass
    // from killing a timer that is no longer this bubble's.
    if (mTimeId) {
        Timer::getInstance()->killTimer(mTimeId);
        mTimeId = 0;
    }
    tick = 0;
    content.reset();
    BaseWnd::onHide();
}

void ChatBubbleFrame::onTranslateWord(const Value& args) {
    TaskExecutor::getInstance()->answerTranslateWord(args);
}

void ChatBubbleFrame::setShowMsg(const std::string& text, Object* obj, bool markup) {
    if (text.empty()) {
        if (isVisible()) hideWnd();
        return;
    }
    content = text;
    owner = ObjectRef(obj);
    isXml = markup;
    // The window is shown first because showMsg gives up if the displayer does not exist yet.
    showWnd();
    showMsg(text);
}

void ChatBubbleFrame::setFrameAlpha(double alpha) {
    if (ui::Control* frame = getRootFrame()) frame->setAlpha(static_cast<float>(255 * alpha));
}

void ChatBubbleFrame::showMsg(const std::string& msg) {
    auto* displayer = elem<ui::RichDisplayer>("displayer");
    if (!displayer) return;
    setFrameAlpha(1);
    // A running timer is reused, and resetting `tick` is what restarts the display time.
    if (!mTimeId) mTimeId = Timer::getInstance()->setTimer(&ChatBubbleFrame::onTick, this, 0);
    tick = 0;
    // The previous message shrank the displayer to its own text; without this, a longer one would
    // wrap at that width.
    displayer->setSize(width, displayer->height());
    displayer->clear();
    if (isXml) {
        displayer->addText(msg);
    } else {
        // A chat line is the player's own text: only the converter writes it into markup.
        displayer->addText(XmlConverter::parseText(
            msg, {.default_color = "black",
                  .defalut_font = "ht_20_cc",
                  .link_parser = [](const std::string&) -> std::optional<XmlLink> { return std::nullopt; }}));
    }
    // Text 20 high counts as 60, giving a frame 145 high.
    const float h = std::max(displayer->allRowsHeight(), kMinTextHeight);
    const float w = displayer->layoutWidth();
    // Nothing was laid out, so an empty bubble is not left standing.
    if (w <= 0) {
        hideWnd();
        return;
    }
    ui::Control* frame = getRootFrame();
    frame->setSize(200, h + 85);
    frame->setAlign(ui::Align::CenterBottom, 0, -200);
    displayer->setSize(w + 5, h + 10);
    displayer->scrollToLastRow();
}

void ChatBubbleFrame::onTick(double dt) {
    tick += dt;
    if (tick >= showTime) {
        hideWnd();
        return;
    }
    // At 5750 ms this gives 1 - 250 / 500 = 0.5, half opacity.
    if (tick >= holdTime) setFrameAlpha(1 - (tick - holdTime) / (showTime - holdTime));
}

}  // namespace rpg
