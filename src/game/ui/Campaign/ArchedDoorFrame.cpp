#include "game/ui/Campaign/ArchedDoorFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kBackW = 798, kBackH = 925;
constexpr float kArchW = 660, kArchH = 980;
constexpr float kBottomW = 660, kBottomH = 303;
constexpr float kBlockW = 340, kBlockH = 150;
constexpr float kLine1Y = 70, kLine1H = 70;
constexpr float kLine2Y = 150, kLine2H = 60;

constexpr const char* kBackImage = "gongMen_guang";
constexpr const char* kArchImage = "gongMen";
constexpr const char* kBottomImage = "gongMen_di";

// The parts the timeline moves, back to front.
constexpr const char* kParts[] = {"rotateBgFrame", "bgFrame", "bgFrame2", "titleFrame", "titleFrame1", "titleFrame2"};
}  // namespace

WindowDesc ArchedDoorFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Campaign/ArchedDoorFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            // The light stands out past the screen on every side, so it turns without showing a corner.
            {.index_type = T::Label, .name = "rotateBgFrame", .x = (DESIGN_WIDTH - kBackW) / 2 + 10,
             .y = (DESIGN_HEIGHT - kBackH) / 2 + 30, .w = kBackW, .h = kBackH, .image = kBackImage,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "bgFrame", .x = 0, .y = 0, .w = kArchW, .h = kArchH, .image = kArchImage,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "bgFrame2", .x = (DESIGN_WIDTH - kBottomW) / 2,
             .y = DESIGN_HEIGHT - kBottomH, .w = kBottomW, .h = kBottomH, .image = kBottomImage, .touchPassThrough = true,
             .overflow = true},
            {.index_type = T::Window, .name = "titleFrame", .x = 150, .y = 100, .w = kBlockW, .h = kBlockH,
             .touchPassThrough = true},
            {.index_type = T::Window, .name = "titleFrame1", .parent = "titleFrame", .x = 0, .y = kLine1Y,
             .w = kBlockW, .h = kLine1H, .touchPassThrough = true},
            {.index_type = T::Label, .name = "title1", .parent = "titleFrame1", .x = 0, .y = 0, .w = kBlockW,
             .h = kLine1H, .font = "ht_40_cc_stroke2_white", .color = "black", .touchPassThrough = true},
            // Line 2 hangs below the block's own rectangle.
            {.index_type = T::Window, .name = "titleFrame2", .parent = "titleFrame", .x = 0, .y = kLine2Y,
             .w = kBlockW, .h = kLine2H, .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "title2", .parent = "titleFrame2", .x = 0, .y = 0, .w = kBlockW,
             .h = kLine2H, .font = "ht_33_cc_stroke2_white", .color = "black", .touchPassThrough = true},
        },
    };
}

void ArchedDoorFrame::destory() {
    stopTimeline();
    dropRotation();
}

void ArchedDoorFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // The splash takes no touch: the map's close button below it stays usable while it plays.
    mRootFrame->setTouchPassThrough(true);
    for (const char* image : {kBackImage, kArchImage, kBottomImage}) image_set::preLoadImage(image, true);
    createControls();
    // A load builds the parts anew, so a rotation of the parts of an earlier load goes.
    dropRotation();
}

void ArchedDoorFrame::onUnLoad() {
    stopTimeline();
    dropRotation();
}

void ArchedDoorFrame::setTitle(const std::string& line1, const std::string& line2) {
    title1 = line1;
    title2 = line2;
}

// The whole timeline is laid out at the show as delays and steps on each part, so every step keeps
// its time whatever the frame length; the parts' controllers go with the window when it unloads, so
// no step runs after that.
void ArchedDoorFrame::onShow() {
    BaseWnd::onShow();
    stopTimeline();
    resetParts();
    mRootFrame->setVisible(true);
    if (ui::Control* l = elem("title1")) l->setTitle(title1);
    if (ui::Control* l = elem("title2")) l->setTitle(title2);
    ui::Control* line1 = elem("titleFrame1");
    ui::Control* line2 = elem("titleFrame2");
    ui::Control* block = elem("titleFrame");
    ui::Control* back = elem("rotateBgFrame");
    ui::Control* arch = elem("bgFrame");
    ui::Control* bottom = elem("bgFrame2");
    if (!line1 || !line2 || !block || !back || !arch || !bottom) return;
    using ui_util::CreateControllerAlpha, ui_util::CreateControllerScale;

    line1->setAlpha(0);
    after(line1, kLine1DelayMs, CreateControllerAlpha(line1, 255, kLine1FadeMs, false));
    line2->setAlpha(0);
    after(line2, kLine2DelayMs, CreateControllerAlpha(line2, 255, kLine2FadeMs, false));
    after(line2, kLine2DelayMs,
          ui_util::CreateControllerPosition(line2, ui::MoveType::Inertial, kLine2RiseMs, 0, kLine2Y + kLine2Rise, 0,
                                            kLine2Y, ui::MoveXYType::Frame, false));

    // The zoom-out at 1800 ms: each part grows about its own centre while the title block fades.
    after(block, kZoomAt, CreateControllerScale(block, 8, kTitleZoomMs, true, false));
    after(block, kZoomAt, CreateControllerAlpha(block, 0, kTitleZoomMs, false));
    after(back, kZoomAt, CreateControllerScale(back, 2, kBackZoomMs, true, false));
    after(arch, kZoomAt, CreateControllerScale(arch, 2, kBackZoomMs, true, false));
    after(bottom, kZoomAt, CreateControllerScale(bottom, 3.3f, kBackZoomMs, true, false));
    ControllerRef fade = after(mRootFrame, kZoomAt + kWindowHoldMs, CreateControllerAlpha(mRootFrame, 0, kWindowFadeMs, false));
    ui_util::SubscribeEvent(fade.controller.get(), ui::UiEvent::ControllerFinish, &ArchedDoorFrame::onFadeEnd, this);

    // The light turns about its own centre without end until the splash hides.
    if (!rotateAction)
        rotateAction = RotateAction::New(back, kTurnMs, Value::record({{"angle", 360}}),
                                         &ArchedDoorFrame::onRotateFinish, this);
    rotateAction->stop();
    rotateAction->run();
}

void ArchedDoorFrame::onHide() {
    stopTimeline();
    if (rotateAction) rotateAction->stop();
    if (mRootFrame) {
        resetParts();
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void ArchedDoorFrame::onRotateFinish() {
    if (isVisible() && rotateAction) rotateAction->run();
}

void ArchedDoorFrame::onFadeEnd(const Value&) {
    running_.clear();
    if (rotateAction) rotateAction->stop();
    resetParts();
    hideWnd();
}

ControllerRef ArchedDoorFrame::after(ui::Control* window, double delayMs, std::shared_ptr<ui::Controller> step) {
    ControllerRef ref =
        ui_util::GuiControllerSequence(window, {ui_util::CreateGuiControllerTime(window, delayMs), std::move(step)});
    if (ref.id) running_.emplace_back(ObjectRef(window), ref.id);
    return ref;
}

void ArchedDoorFrame::stopTimeline() {
    for (auto& [ref, id] : running_)
        if (ui::Control* w = ui::controlOf(Value(ref))) ui_util::RemoveController(w, id);
    running_.clear();
}

void ArchedDoorFrame::resetParts() {
    for (const char* name : kParts) {
        ui::Control* part = mElemList[name];
        if (!part) continue;
        part->setScale(1);
        part->setAlpha(255);
    }
    if (ui::Control* back = mElemList["rotateBgFrame"]) back->setRotation(0);
    if (ui::Control* line2 = mElemList["titleFrame2"]) line2->setPos(0, kLine2Y);
    if (mRootFrame) mRootFrame->setAlpha(255);
}

void ArchedDoorFrame::dropRotation() {
    if (rotateAction) Delete(rotateAction);
    rotateAction = nullptr;
}

}  // namespace rpg
