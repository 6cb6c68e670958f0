#include "launch/ui/LaunchLogoUI.h"

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr double kLogoMs = 2000;
}

void LaunchLogoUI::destory() { finish(); }

void LaunchLogoUI::show(std::function<void()> callback) {
    mCallback = std::move(callback);
    if (!engine::engine().files().isFileExist(SDK_LAUNCH_LOGO_PATH)) {
        finish();
        return;
    }
    ui::Control* f = frame();
    if (!f) {
        ui::UiSystem& sys = ui::UiSystem::get();
        f = sys.createFrame("LaunchLogoUI", sys.rootWindow());
        f->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
        f->setAlign(ui::Align::Center);
        f->setLayer(ui::Layer::Top);
        f->setImage("launch_logo");
        ui_util::CreateWidgetImagePtr(f, "launch_logo");
        mFrame = ObjectRef(f);
        ControllerRef sequence = ui_util::GuiControllerSequence(f, {ui_util::CreateGuiControllerTime(f, kLogoMs)});
        ui_util::SubscribeEvent(sequence.controller.get(), ui::UiEvent::ControllerFinish, &LaunchLogoUI::onLogoEnd,
                                this);
    }
    f->setVisible(true);
}

void LaunchLogoUI::hide() { finish(); }

ui::Control* LaunchLogoUI::frame() const { return ui::controlOf(Value(mFrame)); }

void LaunchLogoUI::onLogoEnd(const Value&) { finish(); }

void LaunchLogoUI::finish() {
    if (ui::Control* f = frame()) ui_util::ReleaseWindow(f);
    mFrame = ObjectRef();
    std::function<void()> callback = std::move(mCallback);
    mCallback = nullptr;
    if (callback) callback();
}

void loadLaunchLogoUIModule() {
    LaunchLogoUI::releaseInstance();
    LaunchLogoUI::define(nullptr);
}

}  // namespace rpg
