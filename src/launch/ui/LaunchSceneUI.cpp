#include "launch/ui/LaunchSceneUI.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"
#include "launch/ui/LaunchCns.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

constexpr double kRingPeriodMs = 100;
constexpr double kRingDegreesPerMs = 0.05;

ui::Control* child(const ObjectRef& frame, const char* path) {
    ui::Control* f = ui::controlOf(Value(frame));
    return f ? f->findByPath(path) : nullptr;
}

std::string titleOf(const ObjectRef& frame, const char* path) {
    ui::Control* c = child(frame, path);
    return c ? c->title() : std::string();
}

}  // namespace

void LaunchSceneUI::destory() { releaseFrame(); }

void LaunchSceneUI::makeFrame() {
    ui::UiSystem& sys = ui::UiSystem::get();
    ui::Control* f = sys.createFrame("LaunchSceneUI", sys.rootWindow());
    f->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    f->setAlign(ui::Align::Center);
    f->setLayer(ui::Layer::Top);
    mFrame = ObjectRef(f);

    ElemList elems;
    ui_util::CreateElem(
        {
            {.index_type = ui::ControlType::Window, .name = "logo", .x = 0, .y = 110, .w = 640, .h = 250,
             .image = "logo"},
            {.index_type = ui::ControlType::Window, .name = "ring", .x = 262, .y = 540, .w = 116, .h = 116,
             .image = "LDquan_01"},
            {.index_type = ui::ControlType::Window, .name = "ringFrame", .parent = "ring", .x = 4.5f, .y = 4.5f,
             .w = 107, .h = 107, .image = "LDquan_02"},
            {.index_type = ui::ControlType::Label, .name = "progress", .x = 170, .y = 676, .w = 300, .h = 30,
             .title = "", .font = "HT_20_cc", .color = "white"},
            {.index_type = ui::ControlType::Label, .name = "info", .x = 120, .y = 716, .w = 400, .h = 36,
             .title = "", .font = "ht_18_cc", .color = "white", .scale_image = "dengLuHeiDi"},
            {.index_type = ui::ControlType::Label, .name = "version", .x = 400, .y = 920, .w = 230, .h = 30,
             .title = "", .font = "ht_18_rt", .color = "white"},
        },
        f, elems, this);
    // Labels and pictures lie over the scene only to be seen.
    for (const std::string& name : elems.names())
        if (ui::Control* c = elems[name]) c->setTouchPassThrough(true);
    if (ui::Control* info = elems["info"]) info->setVisible(false);
}

void LaunchSceneUI::show() {
    if (!frame()) makeFrame();
    Timer* timer = Timer::getInstance();
    if (mRingTimer == 0 || !timer->isRunning(mRingTimer)) {
        mElapsed = 0;
        mRingTimer = timer->setTimer(&LaunchSceneUI::onRingTick, this, kRingPeriodMs);
    }
    ui::Control* f = frame();
    f->setVisible(true);
    f->setImage("loding01");
    if (f->drawCount(ui::DrawKind::WidgetImage) == 0) {
        ui::DrawOp background;
        background.kind = ui::DrawKind::WidgetImage;
        f->addDraw(background);
    }
}

void LaunchSceneUI::hide() { releaseFrame(); }

void LaunchSceneUI::onRingTick(double elapsed) {
    mElapsed += elapsed;
    if (ui::Control* ring = child(mFrame, "ring/ringFrame")) ring->setRotation(ringAngleAt(mElapsed));
}

float LaunchSceneUI::ringAngleAt(double elapsedMs) {
    return static_cast<float>(std::fmod(elapsedMs * kRingDegreesPerMs, 360.0));
}

void LaunchSceneUI::setProgressInfo(double percent, const std::string& text) {
    if (ui::Control* progress = child(mFrame, "progress")) {
        // Kept inside what a whole number can hold, so no percent can make the cast undefined.
        double whole = std::isfinite(percent) ? std::clamp(std::floor(percent), -1e15, 1e15) : 0;
        progress->setTitle(format(Launch_cns("LAUNCH_LOADING_PERCENT"), static_cast<int64_t>(whole)));
    }
    if (ui::Control* info = child(mFrame, "info")) {
        info->setVisible(!text.empty());
        info->setTitle(text);
    }
}

void LaunchSceneUI::setVersionInfo(const std::string& ver1) {
    if (ui::Control* version = child(mFrame, "version")) version->setTitle(ver1);
}

ui::Control* LaunchSceneUI::frame() const { return ui::controlOf(Value(mFrame)); }

std::string LaunchSceneUI::progressText() const { return titleOf(mFrame, "progress"); }

std::string LaunchSceneUI::infoText() const {
    ui::Control* info = child(mFrame, "info");
    return info && info->isVisible() ? info->title() : std::string();
}

std::string LaunchSceneUI::versionText() const { return titleOf(mFrame, "version"); }

float LaunchSceneUI::ringAngle() const {
    ui::Control* ring = child(mFrame, "ring/ringFrame");
    return ring ? ring->rotation() : 0;
}

void LaunchSceneUI::releaseFrame() {
    if (ui::Control* f = frame()) ui_util::ReleaseWindow(f);
    mFrame = ObjectRef();
    if (mRingTimer != 0) {
        Timer* timer = Timer::getInstance();
        if (timer->isRunning(mRingTimer)) timer->killTimer(mRingTimer);
        mRingTimer = 0;
    }
}

void loadLaunchSceneUIModule() {
    LaunchSceneUI::releaseInstance();
    LaunchSceneUI::define(nullptr);
}

}  // namespace rpg
