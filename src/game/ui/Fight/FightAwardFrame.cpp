/*
 * Floats one line of award text over a battle actor and then hides itself. A call by operation
 * name stores text, colour and actor and shows the window; onShow reads them back, places the
 * frame over the actor and starts two controller sequences on the root frame. The end of the rise
 * sequence hides the window, and hiding removes whatever still runs and drops the actor.
 */
#include "game/ui/Fight/FightAwardFrame.h"

#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneManagers.h"

namespace rpg {

namespace {
// The pop, hold and fade take 200 + 500 + 400 = 1100 ms and the rise 200 + 500 + 500 = 1200 ms.
// The rise must stay the longer one, because its end hides the window and would otherwise cut the
// fade short.
constexpr double kGrowMs = 200;
constexpr double kHoldMs = 500;
constexpr double kFadeMs = 400;
constexpr double kLastRiseMs = 500;
constexpr float kFirstRise = 30;
constexpr float kLastRise = 40;
}  // namespace

WindowDesc FightAwardFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Fight/FightAwardFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "content", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VREVERSE, .touchPassThrough = true},
        },
    };
}

void FightAwardFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

Value FightAwardFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "showAwardInfo") return BaseWnd::layerCall(operation, args);
    showAwardInfo(args["content"].toString(), args["color"].toString(), args["awardActor"].object());
    return Value();
}

// The three fields must be set before showWnd, since onShow takes everything it draws from them.
void FightAwardFrame::showAwardInfo(const std::string& text, const std::string& color, Object* awardActor) {
    if (!awardActor || text.empty()) return;
    content = text;
    fontColor = color;
    owner = ObjectRef(awardActor);
    showWnd();
}

void FightAwardFrame::onShow() {
    BaseWnd::onShow();
    auto* actor = dynamic_cast<SceneActor*>(owner.get());
    if (auto* text = elem<ui::RichDisplayer>("content")) {
        text->clear();
        text->addText(XmlConverter::parseText(content, {.default_color = fontColor, .defalut_font = "HT_20_cc_stroke"}));
        text->scrollToLastRow();
    }
    float x = 0, y = 0;
    if (actor) {
        const auto [mx, my] = actor->getMapXY();
        std::tie(x, y) = SceneManager::getInstance()->mapXYtoSceenXY(mx, my);
    }
    // 175 is half the frame's width, so the centred text stands over the actor: at screen point
    // (400, 300) the frame starts at (225, 260), rises to 230 and ends at 190.
    const float left = x - kLeftOfActor, top = y - kAboveActor;
    mRootFrame->setPos(left, top);
    // Starts at a tenth of its size, from which the first sequence grows it to full size in 200
    // ms.
    mRootFrame->setScale(0.1f);
    mRootFrame->setAlpha(255);
    // Two sequences side by side: the pop and fade, and the rise, whose end hides the window.
    growId_ = ui_util::GuiControllerSequence(mRootFrame, {ui_util::CreateControllerScale(mRootFrame, 1, kGrowMs, true, false),
                                                          ui_util::CreateGuiControllerTime(mRootFrame, kHoldMs),
                                                          ui_util::CreateControllerAlpha(mRootFrame, 0, kFadeMs, false)})
                  .id;
    using MT = ui::MoveType;
    ControllerRef rise = ui_util::GuiControllerSequence(
        mRootFrame,
        {ui_util::CreateControllerPosition(mRootFrame, MT::Inertial, kGrowMs, left, top, left, top - kFirstRise,
                                           ui::MoveXYType::Frame, false),
         ui_util::CreateGuiControllerTime(mRootFrame, kHoldMs),
         ui_util::CreateControllerPosition(mRootFrame, MT::Inertial, kLastRiseMs, left, top - kFirstRise, left,
                                           top - kFirstRise - kLastRise, ui::MoveXYType::Frame, false)});
    // The id is kept so that an early hide can remove the sequence before it finishes.
    riseId_ = rise.id;
    ui_util::SubscribeEvent(rise.controller.get(), ui::UiEvent::ControllerFinish, &FightAwardFrame::onFloatFinish,
                            this);
}

void FightAwardFrame::onFloatFinish(const Value&) {
    // The rise has ended by itself, so its id is cleared first and stopFloat, reached through
    // onHide, leaves it alone.
    riseId_ = 0;
    hideWnd();
}

void FightAwardFrame::onHide() {
    stopFloat();
    BaseWnd::onHide();
    if (mRootFrame) {
        // The controllers may have been cut off midway, so the root goes back to full size and
        // opacity.
        mRootFrame->setScale(1);
        mRootFrame->setAlpha(255);
    }
    owner = ObjectRef();
}

// An id of 0 means no sequence runs; clearing each id makes a second call harmless.
void FightAwardFrame::stopFloat() {
    for (int64_t* id : {&growId_, &riseId_}) {
        if (*id && mRootFrame) ui_util::RemoveController(mRootFrame, *id);
        *id = 0;
    }
}

}  // namespace rpg
