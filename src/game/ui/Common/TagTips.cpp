#include "game/ui/Common/TagTips.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

ui::Control* TagTips::Strip::control() const { return ui::controlOf(Value(frame)); }
ui::RichDisplayer* TagTips::Strip::displayer() const {
    return dynamic_cast<ui::RichDisplayer*>(ui::controlOf(Value(msgDisplayer)));
}

void TagTips::destory() {
    stopTimer();
    for (Strip& s : frameList) {
        dropTag(s);
        if (ui::Control* c = s.control()) ui_util::ReleaseWindow(c);
        s = Strip{};
    }
    made = false;
}

void TagTips::AddNewMsg(const std::string& msg) { ShowMsg(msg); }

void TagTips::CreateFrame() {
    if (made) return;
    made = true;
    ui::UiSystem& sys = ui::UiSystem::get();
    ui::Control* root = gb.main.root_window ? gb.main.root_window : sys.rootWindow();
    for (int i = 0; i < MaxCount; ++i) {
        ui::Control* frame = sys.createFrame("TagTips" + std::to_string(i + 1), root);
        frame->setLayer(ui::Layer::Effect);
        ui_util::SetFrameSize(frame, 620, 40, (DESIGN_WIDTH - 620) / 2.0f, 0, "");
        ui_util::CreateCrossScaleImagePtr(frame, "gongGaoLanDiTiao");
        frame->setTouchPassThrough(true);
        frame->setVisible(false);
        auto* displayer = sys.create<ui::RichDisplayer>(ui::ControlType::RichDisplayer, "msg");
        frame->addChild(displayer);
        displayer->setPos(10, 7);
        displayer->setSize(620, 40);
        displayer->setTouchPassThrough(true);
        displayer->setDisplayFlags(ui::TEXT_VCENTER | ui::TEXT_VREVERSE | ui::TEXT_HCENTER);
        ui_util::SubscribeEvent(displayer, ui::UiEvent::TranslateWord, &TagTips::onTranslateWord, this);
        frameList[i].frame = ObjectRef(frame);
        frameList[i].msgDisplayer = ObjectRef(displayer);
    }
}

void TagTips::dropTag(Strip& strip) {
    if (strip.actionData && strip.actionData->actionId)
        if (ui::Control* c = strip.control()) ui_util::RemoveController(c, strip.actionData->actionId);
    strip.actionData.reset();
}

void TagTips::ShowMsg(const std::string& msg) {
    CreateFrame();
    lastIndex = lastIndex % MaxCount + 1;
    Strip& strip = frameList[lastIndex - 1];
    dropTag(strip);
    ui::Control* frame = strip.control();
    ui::RichDisplayer* displayer = strip.displayer();
    if (!frame || !displayer) return;

    const float h = fillTipText(displayer, msg, "ht_24_cc", 40);
    displayer->setSize(620, h);
    frame->setSize(620, h);
    const float centreY = DESIGN_HEIGHT / 2.0f;
    frame->setPos((DESIGN_WIDTH - 620) / 2.0f, centreY - kBaseRise - h / 2);
    frame->setAlpha(255);
    frame->setVisible(true);
    strip.actionData = ActionData{kShowMs, 0};

    for (int k = 1; k < MaxCount; ++k) {
        const int index = (lastIndex - 1 - k + MaxCount) % MaxCount;
        ui::Control* older = frameList[index].control();
        if (!older || !older->isVisible()) continue;
        older->setPos(older->x(), centreY - (kBaseRise + kStep * k) - older->height() / 2);
    }
    if (!TimeId) TimeId = Timer::getInstance()->setTimer(&TagTips::OnVpTickEvent, this, kTickMs);
}

void TagTips::OnVpTickEvent(double dt) {
    bool any = false;
    for (Strip& strip : frameList) {
        if (!strip.actionData) continue;
        any = true;
        ActionData& a = *strip.actionData;
        if (a.during <= 0) continue;
        a.during -= dt;
        if (a.during > 0) continue;
        a.during = 0;
        if (ui::Control* frame = strip.control()) {
            ControllerRef fade = ui_util::CreateControllerAlpha(frame, 0, kFadeMs);
            a.actionId = fade.id;
            ui_util::SubscribeEvent(fade.controller.get(), ui::UiEvent::ControllerFinish, &TagTips::OnAlphaCallback,
                                    this);
        }
    }
    if (!any) stopTimer();
}

void TagTips::OnAlphaCallback(const Value& args) {
    ui::Control* window = ui::controlOf(args["window"]);
    for (Strip& strip : frameList) {
        if (strip.control() != window || !strip.actionData) continue;
        if (strip.actionData->actionId != args["id"].toInteger()) continue;
        strip.actionData.reset();
        window->setVisible(false);
    }
}

void TagTips::onTranslateWord(const Value& args) {
    TaskExecutor::getInstance()->answerTranslateWord(args);
}

void TagTips::stopTimer() {
    if (!TimeId) return;
    Timer::getInstance()->killTimer(TimeId);
    TimeId = 0;
}

}  // namespace rpg
