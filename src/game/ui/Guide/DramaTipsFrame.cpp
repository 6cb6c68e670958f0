/*
 * Shows story dialogue in one of two layouts, left or right, and turns its pages on touch.
 * setTipsData stores the step and goes back to page 1 without drawing; showing the window, or a
 * state return, calls appear, which sets the modal state and runs layout. A page turn runs layout
 * again, so that method rebuilds the whole view from the stored fields each time. The speaker's
 * model lives from one layout to the next and must be dropped on hide and unload.
 */
#include "game/ui/Guide/DramaTipsFrame.h"

#include <vector>

#include "engine/ui/Control.h"
#include "game/ui/Guide/GuideImages.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// The order matters: index 0 is the left layout and index 1 the right one wherever the array is
// indexed.
constexpr const char* kLayouts[] = {"leftDramaWindow", "rightDramaWindow"};

// One layout's controls: the band, the bust, the model's view, the text frame, the text and the name;
// touches go through them to the layout, which takes them.
void addLayout(std::vector<ElemInfo>& controls, const char* layout, float headX) {
    using T = ui::ControlType;
    // Both layouts use the same child names, so a child can be told apart only by its path, such
    // as "leftDramaWindow/head"; part builds these paths.
    const std::string p = layout;
    controls.push_back({.index_type = T::Window, .name = p, .x = 0, .y = 0, .w = DramaTipsFrame::kWidth,
                        .h = DramaTipsFrame::kHeight, .visible = false});
    controls.push_back({.index_type = T::Label, .name = "dramaBg", .parent = p, .x = 0, .y = 117, .w = 640, .h = 260,
                        .scale_image = "NPCduiHuaDiKuang", .touchPassThrough = true, .overflow = true});
    controls.push_back({.index_type = T::Label, .name = "head", .parent = p, .x = headX, .y = 0, .w = 474, .h = 362,
                        .image = "bust_3029", .visible = false, .touchPassThrough = true});
    controls.push_back({.index_type = T::ActorViewer, .name = "actor_view", .parent = p, .x = headX, .y = 0,
                        .w = 474, .h = 362, .visible = false, .touchPassThrough = true});
    controls.push_back({.index_type = T::Label, .name = "contentBg", .parent = p, .x = 172, .y = 180, .w = 464,
                        .h = 181, .scale_image = "NPCduiHuaKuang02", .visible = false, .touchPassThrough = true});
    controls.push_back({.index_type = T::RichDisplayer, .name = "content", .parent = p, .x = 280, .y = 198, .w = 300,
                        .h = 160, .color = "black", .displayFlags = ui::TEXT_TOP | ui::TEXT_VREVERSE,
                        .visible = false, .touchPassThrough = true});
    controls.push_back({.index_type = T::Label, .name = "name", .parent = p, .x = 282, .y = 148, .w = 344, .h = 33,
                        .title = "", .font = "ht_33_cc_stroke_2_ublack", .visible = false, .touchPassThrough = true});
}

void mirrorImages(ui::Control* c) {
    if (!c) return;
    for (const auto& op : c->draws()) op->mirrored = true;
    c->changed();
}
}  // namespace

WindowDesc DramaTipsFrame::describe() {
    std::vector<ElemInfo> controls;
    addLayout(controls, kLayouts[0], 0);
    // The head starts at 166 so that its 474 width ends at 640, flush with the right edge of the
    // band.
    addLayout(controls, kLayouts[1], 166);
    return {
        .path = "Guide/DramaTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = std::move(controls),
        .repeated = {"dramaBg", "head", "actor_view", "contentBg", "content", "name"},
    };
}

// ---- life

void DramaTipsFrame::onLoad() {
    loadGuideImages();
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setVisible(false);
    createControls();
    // Both layouts are made from the same images, so the right one has its draws flipped here,
    // once the controls exist.
    for (const char* name : {"dramaBg", "head", "contentBg", "content"}) mirrorImages(part(kLayouts[1], name));
    // A touch on the frame, on either layout or on the modal screen around them leads to the same
    // handler, so the player may touch anywhere to go on.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &DramaTipsFrame::onClickTips, this);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &DramaTipsFrame::onClickTips, this);
    for (const char* layout : kLayouts)
        if (ui::Control* c = part(layout, "")) ui_util::SubscribeEvent(c, ui::UiEvent::MouseUp, &DramaTipsFrame::onClickTips, this);
}

void DramaTipsFrame::onUnLoad() {
    watchStates(false);
    dropModel();
}

void DramaTipsFrame::onShow() {
    BaseWnd::onShow();
    watchStates(true);
    appear();
}

void DramaTipsFrame::onHide() {
    watchStates(false);
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        // Leaves the modal state only for a step that entered it in appear, which tests the same
        // field.
        if (guideType_ > 0) mRootFrame->setModal(false);
    }
    dropModel();
    BaseWnd::onHide();
}

void DramaTipsFrame::onStateVanish() {
    // The model stays; the frame goes out of sight and out of the modal state.
    if (!mRootFrame) return;
    mRootFrame->setVisible(false);
    mRootFrame->setModal(false);
}

void DramaTipsFrame::onStateReturn() { appear(); }

void DramaTipsFrame::appear() {
    if (!mRootFrame) return;
    // The step's guideType doubles as the modal group; 0 or less shows the tip without making it
    // modal.
    if (guideType_ > 0) mRootFrame->setModal(true, guideType_);
    mRootFrame->setVisible(true);
    layout();
}

Value DramaTipsFrame::overlayCall(const std::string& operation, const Value&, bool& handled) {
    handled = true;
    if (operation == "onClickTips") onClickTips();
    else if (operation == "onGameNetFalseEvent") onGameNetFalseEvent();
    else handled = false;
    return Value();
}

// ---- the step

void DramaTipsFrame::setTipsData(const Value& param) {
    param_ = param.isTable() ? param : Value::table();
    content_ = param_.get("content");
    // Only a boolean true selects the right layout; a number or a text in this field counts as
    // left.
    right_ = param_.get("rightType").isBool() && param_.get("rightType").asBool();
    const Value head = param_.get("headID");
    head_ = head.isNil() ? std::string(kDefaultHead) : head.toString();
    font_ = param_.get("font").isText() ? param_.get("font").text() : std::string("ht_24_lc");
    windowY_ = static_cast<float>(param_.get("window_y").toNumber(0));
    guideType_ = static_cast<int>(param_.get("guideType").toInteger(0));
    clickClose_ = param_.get("clickClose").truthy();
    // Pages count from 1, matching the index used to read the content table.
    page_ = 1;
}

// With three pages the touches lead from page 1 to 2 and from 2 to 3, and the next one hides the
// tip. A step without clickClose ignores touches and has to be closed by other means.
void DramaTipsFrame::onClickTips(const Value&) {
    if (!clickClose_ || !isVisible()) return;
    if (static_cast<size_t>(page_) < content_.len()) {
        ++page_;
        layout();
    } else {
        hideWnd();
    }
}

// Closes the tip whatever its page and even when clickClose is off.
void DramaTipsFrame::onGameNetFalseEvent() { hideWnd(); }

// ---- laying out

ui::Control* DramaTipsFrame::part(const std::string& layout, const std::string& name) const {
    // An empty name gives the layout's own window instead of one of its children.
    if (!mRootFrame) return nullptr;
    return mRootFrame->findByPath(name.empty() ? layout : layout + "/" + name);
}

void DramaTipsFrame::layout() {
    // Without any content the controls stay as the last layout left them.
    if (!mRootFrame || !content_.isTable() || content_.len() == 0) return;
    const std::string side = right_ ? kLayouts[1] : kLayouts[0];
    // Both sides are hidden before the parts are checked, so if one is missing neither layout
    // shows, rather than a half-filled one.
    for (const char* layout : kLayouts)
        if (ui::Control* c = part(layout, "")) c->setVisible(false);
    ui::Control* window = part(side, "");
    ui::Control* head = part(side, "head");
    ui::Control* view = part(side, "actor_view");
    ui::Control* frame = part(side, "contentBg");
    auto* text = dynamic_cast<ui::RichDisplayer*>(part(side, "content"));
    ui::Control* name = part(side, "name");
    if (!window || !head || !view || !frame || !text || !name) return;
    window->setVisible(true);
    // All parts start hidden and only those the speaker needs are turned on below. The cast gives
    // the list a single element type, without which the loop would not compile.
    for (ui::Control* c : {head, view, frame, static_cast<ui::Control*>(text), name}) c->setVisible(false);

    const bool player = head_ == "player";
    name->setTitle(player ? GetHeroProperty("name").toString() : Localize_cns("GUIDE_NPC_NAME"));
    head->setImage("bust_" + head_);
    // The player speaks without bust or model, in a wider box that has the same place on both
    // sides. Other speakers get a narrower box beside their picture: at x 172 in the left layout
    // and at 0 in the right one.
    if (player) {
        frame->setImage("xiTongLiaoTianKuang");
        ui_util::SetFrameSize(frame, 584, 164, 28, 190);
        ui_util::SetFrameSize(text, 564, 140, 38, 210);
        ui_util::SetFrameSize(name, 344, 33, 148, 148);
    } else {
        frame->setImage("NPCduiHuaKuang02");
        ui_util::SetFrameSize(frame, 464, 181, right_ ? 0 : 172, 180);
        ui_util::SetFrameSize(text, 300, 160, right_ ? 32 : 280, 198);
        ui_util::SetFrameSize(name, 344, 33, right_ ? 10 : 282, 148);
        // GAME_FRESH chooses between an animated model and the still bust; the other one stays
        // hidden from the reset above.
        if (GAME_FRESH) {
            view->setVisible(true);
            makeModel(view, right_);
        } else {
            head->setVisible(true);
        }
    }
    frame->setVisible(true);
    text->setVisible(true);
    name->setVisible(true);
    // The step's window_y shifts the whole frame, so the positions set above stay relative to it.
    mRootFrame->setPos(0, windowY_);

    text->clear();
    const XmlStyle style{.default_color = "black", .defalut_font = font_, .no_change_font = true,
                         .no_change_color = true};
    text->addText(XmlConverter::parseText(content_.get(page_).toString(), style));
    text->scrollToLastRow();
    // A step that pages on touches lets them through to its modal turn-away; the tip swallows them otherwise.
    mRootFrame->setCatchAllTouches(!(clickClose_ && guideType_ > 0));
}

void DramaTipsFrame::makeModel(ui::Control* view, bool right) {
    // Layout comes here on each page turn too, so the earlier model is removed first; otherwise
    // each page would add another one to the viewer.
    dropModel();
    auto* viewer = dynamic_cast<ui::ActorViewer*>(view);
    if (!viewer) return;
    model_ = Player::New();
    model_->loadModel(head_);
    model_->changeAction("idle", 1, true);
    model_->enterViewer(viewer);
    // The side decides both facing and offset: the model stands at x 120 in the right layout and
    // at -120 in the left.
    model_->setDirection(right ? 1 : 3);
    model_->setViewerPos(right ? 120 : -120, -150);
    modelView_ = ObjectRef(viewer);
}

void DramaTipsFrame::dropModel() {
    if (!model_) return;
    // The viewer may be gone before the model, so it is fetched through the reference and left
    // only if it still exists. Leaving comes before the delete, while the model is still valid.
    if (auto* viewer = dynamic_cast<ui::ActorViewer*>(modelView_.get())) model_->leaveViewer(viewer);
    Delete(model_);
    model_ = nullptr;
    modelView_ = ObjectRef();
}

}  // namespace rpg
