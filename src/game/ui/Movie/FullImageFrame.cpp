/*
 * Lays out one picture over the whole screen, moves or fades it, and plays effects above it.
 * setImageName stores what to show; onShow then calls refreshFrame, which clears the previous
 * motion, sizes the picture, starts a pan or fade and hands over to playEffects. A pan of two
 * stages builds both moves at once and chains them through onFirstMoveEnd. The window owns its
 * actions and effects through raw pointers, so they are finished or released on hide and deleted
 * by the time of unload.
 */
#include "game/ui/Movie/FullImageFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/scene/SceneManagers.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float W = DESIGN_WIDTH, H = DESIGN_HEIGHT;

// Callers pass the index plus one, so the viewers are called "effect1", "effect2" and so on in
// mElemList.
std::string viewerName(size_t number) { return "effect" + std::to_string(number); }
}  // namespace

WindowDesc FullImageFrame::describe() {
    using T = ui::ControlType;
    // The image is a child of moveWindow, so moving that window carries the picture.
    // movieEffectWnd is not its child, so a pan leaves the effects where they are on the screen.
    return {
        .path = "Movie/FullImageFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Window, .name = "blackWindow", .x = 0, .y = 0, .w = W, .h = H,
             .scale_image = "zhiYinFangDi", .touchPassThrough = true},
            {.index_type = T::Window, .name = "moveWindow", .x = 0, .y = 0, .w = W, .h = H,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::ImageBox, .name = "image", .parent = "moveWindow", .x = 0, .y = 0, .w = W, .h = H,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::Window, .name = "movieEffectWnd", .x = 0, .y = 0, .w = W, .h = H,
             .touchPassThrough = true},
        },
    };
}

// Does the same work as onUnLoad. Whichever runs second finds an empty effect list and null
// actions, and has nothing left to do.
void FullImageFrame::destory() {
    releaseEffects("onHide ");
    dropActions();
}

void FullImageFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, W, H, 0, 0);
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void FullImageFrame::onUnLoad() {
    releaseEffects("onHide ");
    dropActions();
}

void FullImageFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    refreshFrame();
}

// Running actions are finished here but not deleted; the pointers stay valid until the next
// refreshFrame or the unload drops them.
void FullImageFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    releaseEffects("onHide ");
    finishActions();
    BaseWnd::onHide();
}

void FullImageFrame::setImageName(const std::string& name, std::optional<std::string> type,
                                  std::optional<double> time, std::vector<Value> effects) {
    // Takes effect at the next refreshFrame; a picture already on screen stays as it is until
    // then.
    imageName = name;
    moveType = std::move(type);
    moveTime = time.value_or(kDefaultMoveTime);
    movieEffectID = std::move(effects);
}

void FullImageFrame::refreshFrame() {
    // Old actions must go before new ones are stored in the same pointers, or the old objects
    // would be lost without being deleted.
    finishActions();
    dropActions();
    ui::Control* black = mElemList["blackWindow"];
    ui::Control* moveWnd = mElemList["moveWindow"];
    ui::Control* effectWnd = mElemList["movieEffectWnd"];
    ui::Control* image = mElemList["image"];
    if (!black || !moveWnd || !effectWnd || !image) return;
    for (ui::Control* c : {black, moveWnd, effectWnd}) c->setVisible(false);
    mRootFrame->setLayer(ui::Layer::Bottom);

    image->setImage(imageName);
    auto [w, h] = image_set::getImageSize(imageName);
    // Never smaller than the screen: a smaller picture is stretched to it, and a larger one keeps
    // its size. This also keeps w at least W, so W - w below is zero or negative and the division
    // by w is sound.
    w = std::max(w, W), h = std::max(h, H);
    moveWnd->setSize(w, h), image->setSize(w, h);
    // An earlier "change" may have left the frame partly transparent, so full opacity comes back
    // before the motion is chosen.
    mRootFrame->setAlpha(255);

    const std::string type = moveType.value_or("normal");
    // Splits the time by horizontal distance: the first stage covers W, the second w - W, so both
    // have the same average sideways speed. With moveTime 200 and a picture twice as wide as the
    // screen, t1 is 100 and t2 is 100; at exactly screen width t1 is 200 and t2 is 0.
    const double t1 = moveTime * W / w;
    const double t2 = moveTime - t1;
    // The corner's path: a start, then one or two ends.
    struct Stage {
        float x, y;
    };
    std::vector<Stage> path;
    // An x of W - w puts the picture's right edge on the screen's right edge, and 0 does the same
    // for the left edges. "left" therefore starts at the right part and ends at the left one. The
    // four corner kinds start off the screen, come in diagonally, then pan across.
    if (type == "left") path = {{W - w, 0}, {0, 0}};
    else if (type == "right") path = {{0, 0}, {W - w, 0}};
    else if (type == "leftTop") path = {{-w, -H}, {W - w, 0}, {0, 0}};
    else if (type == "rightTop") path = {{W, -H}, {0, 0}, {W - w, 0}};
    else if (type == "leftDown") path = {{-w, H}, {W - w, 0}, {0, 0}};
    else if (type == "rightDown") path = {{W, H}, {0, 0}, {W - w, 0}};

    moveWnd->setPos(0, 0);
    if (type == "change") {
        // Starts fully transparent, so that the fade to 255 over moveTime begins from nothing.
        mRootFrame->setAlpha(0);
        showChangeAction = AlphaAction::New(mRootFrame, moveTime, Value::record({{"alpha", 255}}));
        showChangeAction->run();
    } else if (!path.empty()) {
        black->setVisible(true);
        auto move = [&](const Stage& from, const Stage& to, double ms, ActionHandler end) {
            return MoveAction::New(moveWnd, ms,
                                   Value::record({{"startX", from.x},
                                                  {"startY", from.y},
                                                  {"endX", to.x},
                                                  {"endY", to.y},
                                                  {"moveType", "inertional"}}),
                                   std::move(end), this);
        };
        // Placed at the start of the path before the window is made visible below, so the picture
        // is not first seen at 0, 0.
        moveWnd->setPos(path[0].x, path[0].y);
        if (path.size() == 2) {
            moveAction = move(path[0], path[1], moveTime, {});
        } else {
            moveAction = move(path[0], path[1], t1, &FullImageFrame::onFirstMoveEnd);
            // Built now but not run; onFirstMoveEnd starts it when the first stage is over.
            moveAction1 = move(path[1], path[2], t2, {});
        }
        moveAction->run();
    }
    moveWnd->setVisible(true), effectWnd->setVisible(true);
    // Effects of the previous refresh are released first, or they would pile up under the new
    // ones.
    releaseEffects("");
    playEffects();
}

void FullImageFrame::onFirstMoveEnd() {
    if (moveAction1) moveAction1->run();
}

void FullImageFrame::playEffects() {
    ui::Control* effectWnd = mElemList["movieEffectWnd"];
    for (size_t i = 0; i < movieEffectID.size(); ++i) {
        const Value& id = movieEffectID[i];
        // Text counts as a number when two different fallbacks give the same result: "12" yields
        // 12 both times, while "abc" yields -1 and then -2 and is refused. Testing one fallback
        // would wrongly refuse the text "-1".
        if (!id.isNumber() && !(id.isText() && id.toInteger(-1) == id.toInteger(-2))) {
            Log::Error("FullImageFrame.refreshFrame effect id %s is no number", id.toString());
            continue;
        }
        const std::string name = viewerName(i + 1);
        // A viewer is made the first time an effect needs it and kept for the next movie.
        if (!mElemList.contains(name))
            ui_util::CreateElem({{.index_type = ui::ControlType::ActorViewer, .name = name, .x = 0, .y = 0, .w = W,
                                  .h = H, .touchPassThrough = true}},
                                effectWnd, mElemList, this);
        auto* viewer = elem<ui::ActorViewer>(name);
        Effect* effect = EffectManager::getInstance()->createEffect(static_cast<int>(id.toInteger()));
        if (viewer) effect->enterViewer(viewer);
        movieEffectList.push_back(effect);
    }
}

void FullImageFrame::releaseEffects(const char* where) {
    for (size_t i = 0; i < movieEffectList.size(); ++i) {
        const std::string name = viewerName(i + 1);
        // The effect leaves its viewer before it is deleted, so the viewer is not left holding a
        // dead effect.
        if (auto* viewer = elem<ui::ActorViewer>(name)) movieEffectList[i]->leaveViewer(viewer);
        else Log::Error("%sactorview Error  %s can't find ", where, name);
        Delete(movieEffectList[i]);
    }
    movieEffectList.clear();
}

void FullImageFrame::finishActions() {
    // The first stage comes before the second on purpose: should finishing it start moveAction1
    // through onFirstMoveEnd, the loop still reaches that one and finishes it too.
    for (UIAction* a : {static_cast<UIAction*>(moveAction), static_cast<UIAction*>(moveAction1),
                        static_cast<UIAction*>(showChangeAction)})
        if (a && a->isRunning()) a->finish();
}

void FullImageFrame::dropActions() {
    if (moveAction) Delete(moveAction);
    if (moveAction1) Delete(moveAction1);
    if (showChangeAction) Delete(showChangeAction);
    moveAction = moveAction1 = nullptr;
    showChangeAction = nullptr;
}

}  // namespace rpg
