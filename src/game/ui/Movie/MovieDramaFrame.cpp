/*
 * Runs the dialogue panel of a cut-scene, from the events that show it to the layout of a spoken
 * line. MOVIE_BEGIN or the start of a story state shows the window, whose panel slides in but
 * stays invisible until setBottomWindowVisible(true) arrives through layerCall. A line comes in
 * through showSpeaking, changeModel arranges name, box, text and bust for the speaker's side, and
 * refresh writes the strings. Leaving the story state or a hideFrameAction call slides the panel
 * out, and the end of that slide hides the window. Four slides, one bust image and at most one
 * model actor are owned here and released on unload.
 */
#include "game/ui/Movie/MovieDramaFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Movie/MovieText.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// Relative to bottomWindow, so the bust begins 46 above the panel's top edge.
constexpr float kBustY = -46;
constexpr const char* kNameFont = "ht_33_cc_stroke_2_ublack";

// Both story states count, and onStateActive and onStateDeactive share the test, so a state that
// shows the panel is also one that slides it out.
bool isStoryState(const Value& args) {
    const int64_t type = args["stateType"].toInteger();
    return type == state_type::LIVE_STORY_STATE || type == state_type::COMBAT_STORY_STATE;
}

// Nil and 0 both become "0", which changeModel takes as no speaker. Ids are compared in this text
// form.
std::string modelText(const Value& id) { return id.isNil() ? "0" : id.toString(); }
}  // namespace

WindowDesc MovieDramaFrame::describe() {
    using T = ui::ControlType;
    // bustWindow is a child of bottomWindow, so the bust rides along with the panel's vertical
    // slide while its own slides move it sideways. The icon and the actor viewer fill the same
    // area of bustWindow, and changeModel shows at most one of them.
    return {
        .path = "Movie/MovieDramaFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Window, .name = "bgWindow", .x = 0, .y = kPanelY, .w = DESIGN_WIDTH, .h = 330,
             .touchPassThrough = true},
            {.index_type = T::Window, .name = "bottomWindow", .x = 0, .y = kPanelY, .w = DESIGN_WIDTH, .h = 330,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "bg", .parent = "bottomWindow", .x = 0, .y = 70, .w = DESIGN_WIDTH,
             .h = 260, .scale_image = "NPCduiHuaDiKuang", .touchPassThrough = true},
            {.index_type = T::Window, .name = "bustWindow", .parent = "bottomWindow", .x = 0, .y = kBustY,
             .w = kBustW, .h = 362, .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "content_bg", .parent = "bottomWindow", .x = 0, .y = 184, .w = 464,
             .h = 181, .scale_image = "NPCduiHuaKuang02", .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "name", .parent = "bottomWindow", .x = 40, .y = 146, .w = 300, .h = 33,
             .font = "ht_33_rc_stroke_2_ublack", .color = "navajowhite", .layer = ui::Layer::Top,
             .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "content", .parent = "bottomWindow", .x = 32, .y = 202,
             .w = 340, .h = 162, .font = "ht_24_lc", .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "bustWindow_icon", .parent = "bustWindow", .x = 0, .y = 0, .w = kBustW,
             .h = 362, .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "bustWindow_actorView", .parent = "bustWindow", .x = 0, .y = 0,
             .w = kBustW, .h = 362, .touchPassThrough = true},
        },
    };
}

// The movie and state events hold from the window's making to its deletion.
void MovieDramaFrame::init(Args&) {
    RegisterEvent(EventDefine::MOVIE_BEGIN, &MovieDramaFrame::onMovieBegin, this);
    RegisterEvent(EventDefine::STATE_ACTIVE, &MovieDramaFrame::onStateActive, this);
}

// Undoes init as well as the load: the handlers are bound to this object and must not outlive it.
void MovieDramaFrame::destory() {
    UnRegisterEvent(EventDefine::MOVIE_BEGIN, &MovieDramaFrame::onMovieBegin, this);
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &MovieDramaFrame::onStateActive, this);
    releaseActor();
    movie_ui::dropSlides({&panelIn_, &panelOut_, &bustIn_, &bustOut_});
}

void MovieDramaFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &MovieDramaFrame::onClickFrame, this);
    if (ui::Control* content = mElemList["content"])
        ui_util::SubscribeEvent(content, ui::UiEvent::TranslateWord, &MovieDramaFrame::onTranslateWord, this);
    // A placeholder image until the first speaker is set.
    setBustImage("80X80touxiang", false);
    ui::Control* panel = mElemList["bottomWindow"];
    panelIn_ = movie_ui::slide(panel, 0, DESIGN_HEIGHT, 0, kPanelY, true);
    // hideWnd is the end handler, so the window goes away after the panel has slid out and not at
    // the start of the slide.
    panelOut_ = movie_ui::slide(panel, 0, kPanelY, 0, DESIGN_HEIGHT, false, &BaseWnd::hideWnd, this);
    // Starts with the left side: the bust comes from -474 to 0.
    setBustSide(-kBustW, 0);
}

void MovieDramaFrame::onUnLoad() {
    releaseActor();
    movie_ui::dropSlides({&panelIn_, &panelOut_, &bustIn_, &bustOut_});
    // The draw belongs to the icon of this load. Without the reset, setBustImage would ask the
    // next load's icon to remove a draw it never had.
    bustImage_ = nullptr;
}

void MovieDramaFrame::onShow() {
    BaseWnd::onShow();
    showFrameAction();
    // The slides run all the same while the three windows are hidden. changeModel shows only the
    // children, so a line stays unseen until setBottomWindowVisible(true) is called.
    setBottomWindowVisible(false);
    // Listened to only between show and hide; onHide takes it back.
    RegisterEvent(EventDefine::STATE_DEACTIVE, &MovieDramaFrame::onStateDeactive, this);
}

void MovieDramaFrame::onHide() {
    movie_ui::switchSlides({panelIn_, panelOut_, bustIn_, bustOut_});
    if (mRootFrame) mRootFrame->setVisible(false);
    // Forgetting the model makes the next speaker count as new, so the bust slides in again even
    // for the same one.
    npcModelId = Value(0);
    name.clear(), text.clear();
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, &MovieDramaFrame::onStateDeactive, this);
    releaseActor();
    BaseWnd::onHide();
}

void MovieDramaFrame::showSpeaking(const std::string& speaker, const std::string& line, const Value& modelId,
                                   int dir, bool hideBust) {
    name = speaker, text = line;
    changeModel(modelId, dir, hideBust);
}

// Only stores the strings; the label and the text on screen stay as they are until a refresh.
void MovieDramaFrame::setContent(const std::string& speaker, const std::string& line) { name = speaker, text = line; }

void MovieDramaFrame::setBottomWindowVisible(bool visible) {
    for (const char* w : {"bgWindow", "bustWindow", "bottomWindow"})
        if (ui::Control* c = mElemList[w]) c->setVisible(visible);
}

void MovieDramaFrame::showFrameAction() {
    mRootFrame->setVisible(true);
    movie_ui::switchSlides({panelOut_, bustOut_}, {panelIn_, bustIn_});
}

// The outward slides run together, and the window closes when the panel's slide ends.
void MovieDramaFrame::hideFrameAction() { movie_ui::switchSlides({panelIn_, bustIn_}, {bustOut_, panelOut_}); }

void MovieDramaFrame::onClickFrame(const Value&) { MovieSystem::getInstance()->skipNextElem(); }

void MovieDramaFrame::onTranslateWord(const Value& args) { movie_ui::answerTranslateWord(args); }

void MovieDramaFrame::onMovieBegin(const Value&) { showWnd(); }

void MovieDramaFrame::onStateActive(const Value& args) {
    if (isStoryState(args)) showWnd();
}

void MovieDramaFrame::onStateDeactive(const Value& args) {
    if (isStoryState(args)) hideFrameAction();
}

Value MovieDramaFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "showSpeaking") {
        const Value dir = args["dir"];
        // A missing name or text becomes an empty string, and a missing dir becomes 0, which puts
        // the bust at the right.
        showSpeaking(args["name"].isNil() ? "" : args["name"].toString(),
                     args["text"].isNil() ? "" : args["text"].toString(), args["npcModelId"],
                     static_cast<int>(dir.toInteger(0)), args["hideBust"].truthy());
    } else if (operation == "setBottomWindowVisible") {
        setBottomWindowVisible(args.truthy());
    } else if (operation == "hideFrameAction") {
        // A hidden panel is left alone, since sliding it out would do nothing visible; the call
        // still counts as handled and returns true.
        if (isVisible()) hideFrameAction();
    } else {
        return BaseWnd::layerCall(operation, args);
    }
    return Value(true);
}

// ---- laying out a speaker

void MovieDramaFrame::changeModel(const Value& modelId, int dir, bool hideBust) {
    if (!mRootFrame) return;
    ui::Control* icon = mElemList["bustWindow_icon"];
    ui::Control* viewer = mElemList["bustWindow_actorView"];
    ui::Control* nameLabel = mElemList["name"];
    ui::Control* box = mElemList["content_bg"];
    auto* content = elem<ui::RichDisplayer>("content");
    if (!icon || !viewer || !nameLabel || !box || !content) return;

    const std::string model = modelText(modelId);
    // No speaker: the name is still written, but the text is emptied and the line is not shown.
    // Returning here also leaves npcModelId as it was, so the same model speaking next does not
    // slide in again.
    if (model == "0") {
        icon->setVisible(false), viewer->setVisible(false);
        nameLabel->setTitle(name);
        content->clear();
        return;
    }
    // Everything is hidden first, and the branches below turn on just what their layout needs.
    box->setVisible(false), content->setVisible(false), viewer->setVisible(false), icon->setVisible(false);
    const bool left = dir == 4;
    // Bust images are used as drawn at the left and mirrored at the right.
    setBustImage("bust_" + model, !left);

    // The player's own lines use a wide box and no bust: icon and viewer stay hidden from above.
    if (model == "player") {
        nameLabel->setFont(kNameFont), nameLabel->setPos(170, 100);
        box->setImage("xiTongLiaoTianKuang"), box->setSize(584, 164), box->setPos(28, 140);
        // Both branches set image and mirroring on the existing draws too, because the box is
        // shared and may still carry the look of the previous speaker.
        for (const auto& d : box->draws()) d->image = "xiTongLiaoTianKuang", d->mirrored = false;
        content->setPos(40, 150), content->setSize(560, 160);
        box->setVisible(true), content->setVisible(true);
    } else {
        // One of the two shows the speaker: the live model in the viewer when GAME_FRESH is set,
        // otherwise the flat image in the icon.
        ui::Control* bust = GAME_FRESH ? viewer : icon;
        if (GAME_FRESH) createActorView(modelId, dir);
        box->setImage("NPCduiHuaKuang02"), box->setSize(464, 181);
        for (const auto& d : box->draws()) d->image = "NPCduiHuaKuang02", d->mirrored = !left;
        ui::Control* bustWindow = mElemList["bustWindow"];
        if (left) {
            nameLabel->setPos(250, 90), content->setPos(280, 150), box->setPos(172, 132);
            // Puts the bust at its resting place directly. If the same model merely changes sides,
            // no slide is run below, and this line alone moves it.
            if (bustWindow) bustWindow->setPos(0, kBustY);
            setBustSide(-kBustW, 0);
        } else {
            nameLabel->setPos(50, 90), content->setPos(32, 150), box->setPos(0, 132);
            if (bustWindow) bustWindow->setPos(DESIGN_WIDTH - kBustW, kBustY);
            setBustSide(DESIGN_WIDTH, DESIGN_WIDTH - kBustW);
        }
        nameLabel->setFont(kNameFont);
        if (ui::Control* panel = mElemList["bottomWindow"]) panel->setPos(0, kPanelY);
        if (!hideBust) {
            bust->setVisible(true);
            content->setSize(340, 160);
            box->setVisible(true), content->setVisible(true);
        } else {
            // Without a bust the box stays hidden too, and the text takes the wider area of 560
            // instead of 340, replacing the positions set for the side above.
            icon->setVisible(false), viewer->setVisible(false);
            nameLabel->setPos(50, 130);
            content->setPos(40, 140), content->setSize(560, 160), content->setVisible(true);
        }
        if (ui::Control* bg = mElemList["bg"]) bg->setLayer(ui::Layer::Bottom);
    }

    // The bust slides in only when the speaker changes, so several lines in a row from one model
    // leave it standing. The outward slide is stopped first because both move the same window.
    if (modelText(npcModelId) != model) {
        if (bustOut_) bustOut_->stop();
        if (bustIn_) bustIn_->run();
        npcModelId = modelId;
    }
    refresh();
}

void MovieDramaFrame::refresh() {
    if (ui::Control* nameLabel = mElemList["name"]) nameLabel->setTitle(name);
    movie_ui::showLine(elem<ui::RichDisplayer>("content"), text, "black");
    mRootFrame->setLayer(ui::Layer::Top);
}

void MovieDramaFrame::createActorView(const Value& modelId, int dir) {
    // actorInfo holds a single actor, so the previous one is released before its pointer is
    // overwritten. If the viewer is missing, it stays null.
    releaseActor();
    auto* viewer = elem<ui::ActorViewer>("bustWindow_actorView");
    if (!viewer) return;
    actorInfo = Player::New();
    actorInfo->loadModel(modelText(modelId));
    actorInfo->changeAction("idle", 1, true);
    actorInfo->enterViewer(viewer);
    // Direction and horizontal offset change together with the side: 3 and -120 at the left, 1 and
    // 120 at the right.
    if (dir == 4) {
        actorInfo->setDirection(3);
        actorInfo->setViewerPos(-120, -150);
    } else {
        actorInfo->setDirection(1);
        actorInfo->setViewerPos(120, -150);
    }
}

void MovieDramaFrame::releaseActor() {
    if (!actorInfo) return;
    // The actor leaves the viewer before it is deleted, so the viewer keeps no pointer to it.
    if (auto* viewer = elem<ui::ActorViewer>("bustWindow_actorView")) actorInfo->leaveViewer(viewer);
    Delete(actorInfo);
    actorInfo = nullptr;
}

// The bust slides in from `fromX` to `toX` and out back, at its own height.
void MovieDramaFrame::setBustSide(float fromX, float toX) {
    ui::Control* bust = mElemList["bustWindow"];
    // Slides are rebuilt only when the side changes. The bustIn_ test matters after an unload:
    // bustSideTo_ keeps its old value, but the slides are gone and must be made again. Comparing
    // floats exactly works because callers pass the same expressions for each side.
    if (!bust || (bustIn_ && bustSideTo_ == toX)) return;
    movie_ui::dropSlides({&bustIn_, &bustOut_});
    bustIn_ = movie_ui::slide(bust, fromX, kBustY, toX, kBustY, true);
    bustOut_ = movie_ui::slide(bust, toX, kBustY, fromX, kBustY, false);
    bustSideTo_ = toX;
}

void MovieDramaFrame::setBustImage(const std::string& image, bool mirrored) {
    ui::Control* icon = mElemList["bustWindow_icon"];
    if (!icon) return;
    // The old draw is removed first, or the busts of successive speakers would lie on top of one
    // another.
    if (bustImage_) icon->removeDraw(bustImage_);
    bustImage_ = ui_util::CreateNormalImagePtr(icon, image);
    if (bustImage_) bustImage_->mirrored = mirrored;
}

}  // namespace rpg
