/*
 * Builds a clipped window over a root frame, puts three cloud labels in it and moves each one
 * sideways without end. createFrame() must come first, since it makes both the controls and one
 * MoveAction per cloud; beginAction() and stopAction() then only run or stop those moves. The
 * endless drift comes from the finish callback, which puts the cloud back on the left and runs the
 * same action again.
 */
#include "game/logic/kit/UICloudSkyFrame.h"

#include <iterator>

#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

struct Cloud {
    const char* image;
    float w, h;
    float x, y;  // start, as fractions of the frame's size
};
const Cloud kClouds[] = {
    {"yunDuo01", 320, 160, 0.05f, 0.12f},
    {"yunDuo02", 260, 130, 0.55f, 0.42f},
    {"yunDuo03", 360, 180, 0.25f, 0.72f},
};

}  // namespace

void UICloudSkyFrame::init(Args& args) { root_ = ObjectRef(args.empty() ? nullptr : args[0].object()); }

// The moves are stopped and deleted before the layer is released, because they act on labels
// inside it.
void UICloudSkyFrame::destory() {
    stopAction();
    for (MoveAction* m : moves_) Delete(m);
    moves_.clear();
    if (ui::Control* l = layer()) ui_util::ReleaseWindow(l);
}

ui::Control* UICloudSkyFrame::layer() const { return ui::controlOf(Value(layer_)); }

void UICloudSkyFrame::createFrame() {
    if (layer()) return;
    ui::Control* root = ui::controlOf(Value(root_));
    if (!root) {
        Log::Error("UICloudSkyFrame.createFrame root frame is nil");
        return;
    }
    // The size is read once, so start points and the end of the crossing keep the root's size at
    // this moment.
    float w = root->width(), h = root->height();
    ElemList list;
    std::vector<ElemInfo> elems{{.index_type = ui::ControlType::Window, .name = kLayerName, .x = 0, .y = 0, .w = w,
                                 .h = h}};
    for (size_t i = 0; i < std::size(kClouds); ++i) {
        const Cloud& c = kClouds[i];
        elems.push_back({.index_type = ui::ControlType::Label, .name = "cloud" + std::to_string(i + 1),
                         .parent = kLayerName, .x = c.x * w, .y = c.y * h, .w = c.w, .h = c.h, .image = c.image});
    }
    ui_util::CreateElem(elems, root, list, nullptr);
    ui::Control* sky = list[kLayerName];
    if (!sky) return;
    sky->setLayer(ui::Layer::Top);
    sky->setClip(true);
    sky->setTouchPassThrough(true);
    layer_ = ObjectRef(sky);
    for (size_t i = 0; i < std::size(kClouds); ++i) {
        ui::Control* cloud = list["cloud" + std::to_string(i + 1)];
        cloud->setTouchPassThrough(true);
        // From where the cloud is to past the right edge; each crossing after the first starts left
        // of the frame.
        moves_.push_back(MoveAction::New(cloud, kCrossMs, Value::record({{"endX", w}, {"endY", cloud->y()}}),
                                         &UICloudSkyFrame::onCloudCrossed, this));
    }
}

void UICloudSkyFrame::beginAction() {
    // Moves already under way are left alone, so a repeated call does not restart a cloud in
    // mid-crossing.
    for (MoveAction* m : moves_)
        if (!m->isRunning()) m->run();
}

void UICloudSkyFrame::stopAction() {
    for (MoveAction* m : moves_) m->stop();
}

bool UICloudSkyFrame::isRunning() const {
    for (MoveAction* m : moves_)
        if (m->isRunning()) return true;
    return false;
}

void UICloudSkyFrame::onCloudCrossed(Object* action) {
    auto* move = static_cast<MoveAction*>(action);
    ui::Control* cloud = move->window();
    if (!cloud) return;
    // Starting a full cloud width left of the frame keeps the jump out of sight: a cloud 320 wide
    // restarts at x = -320, and its height stays the same.
    cloud->setPos(-cloud->width(), cloud->y());
    move->run();
}

}  // namespace rpg
