/*
 * Runs the life of one page of the player card: it is built once, then shown and hidden
 * repeatedly, with load and show guarding the steps. A derived page fills in onLoad, onShow and
 * onHide, makes its controls through buildControls and may put one actor into a viewer. That actor
 * belongs to the page until releaseModel deletes it, which destory also calls.
 */
#include "game/ui/Friend/PlayerInfo/PlayerInfoBaseWnd.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/FairyInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/PetInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/PlayerInfo/RoleInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/WingInfoWindow.h"
#include "launch/framework/Log.h"

namespace rpg {

void PlayerInfoBaseWnd::init(Args& args) {
    // An argument that was not passed becomes an empty reference: with two arguments, frame_ and
    // rootWindow_ are empty.
    auto at = [&](size_t i) { return i < args.size() ? ObjectRef(args[i].object()) : ObjectRef(); };
    card_ = at(0), area_ = at(1), frame_ = at(2), rootWindow_ = at(3);
    load = show = false;
}

void PlayerInfoBaseWnd::destory() { releaseModel(); }

void PlayerInfoBaseWnd::loadWindow() {
    onLoad();
    load = true;
}

void PlayerInfoBaseWnd::showWindow() {
    if (!load) loadWindow();
    if (show) return;
    // Set before onShow runs, so a nested showWindow stops at the check above.
    show = true;
    onShow();
}

void PlayerInfoBaseWnd::hideWindow() {
    if (!load || !show) return;
    show = false;
    onHide();
}

void PlayerInfoBaseWnd::missingElem(const std::string& name) const {
    Log::Error("%s has no control %s of the kind asked for", classname(), name);
}

PlayerAllInfoFrame* PlayerInfoBaseWnd::card() const {
    return WngMrg::getInstance()->getWindow<PlayerAllInfoFrame>("PlayerAllInfoFrame");
}

ui::Control* PlayerInfoBaseWnd::area() const { return dynamic_cast<ui::Control*>(area_.get()); }

void PlayerInfoBaseWnd::buildControls(const std::string& rootName, const std::vector<ElemInfo>& controls) {
    ui::Control* parent = area();
    if (!parent) return;
    ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = rootName, .x = 0, .y = 0,
                          .w = PlayerAllInfoFrame::kPageW, .h = PlayerAllInfoFrame::kPageH}},
                        parent, mElemList, this);
    // The root must exist before the next call, which hangs the table's controls under it.
    root_ = ObjectRef(mElemList[rootName]);
    ui_util::CreateElem(controls, mElemList[rootName], mElemList, this);
}

void PlayerInfoBaseWnd::setRootVisible(bool visible) {
    if (auto* root = dynamic_cast<ui::Control*>(root_.get())) root->setVisible(visible);
}

void PlayerInfoBaseWnd::placeModel(ui::ActorViewer* viewer, int64_t body, const Value& wing) {
    if (!viewer) return;
    auto* actor = dynamic_cast<Player*>(model_.get());
    if (!actor) {
        actor = Player::New();
        model_ = ObjectRef(actor);
    }
    actor->loadModel(PetSystem::getInstance()->getPetModel(body));
    // A number and a text go to different forms of setWing; any other value, such as the default
    // one, passes an empty string.
    if (wing.isNumber()) actor->setWing(wing.toInteger());
    else actor->setWing(wing.isText() ? wing.text() : std::string());
    actor->changeAction("idle", 1, true);
    actor->setDir(0);
    actor->enterViewer(viewer);
    viewer_ = ObjectRef(viewer);
}

void PlayerInfoBaseWnd::releaseModel() {
    auto* actor = dynamic_cast<Player*>(model_.get());
    // Cleared before the check, so hasModel is false from here and a second call returns early.
    model_ = ObjectRef();
    if (!actor) return;
    // The actor has to leave the viewer while it still exists, so this comes before Delete.
    if (auto* viewer = dynamic_cast<ui::ActorViewer*>(viewer_.get())) actor->leaveViewer(viewer);
    viewer_ = ObjectRef();
    Delete(actor);
}

void definePlayerInfoPages() {
    // The base comes first because the four pages take its Class() as their parent; classes
    // already defined are skipped, so the call can be repeated.
    if (!PlayerInfoBaseWnd::Class()) redefine<PlayerInfoBaseWnd>(nullptr);
    if (!RoleInfoWindow::Class()) redefine<RoleInfoWindow>(PlayerInfoBaseWnd::Class());
    if (!WingInfoWindow::Class()) redefine<WingInfoWindow>(PlayerInfoBaseWnd::Class());
    if (!PetInfoWindow::Class()) redefine<PetInfoWindow>(PlayerInfoBaseWnd::Class());
    if (!FairyInfoWindow::Class()) redefine<FairyInfoWindow>(PlayerInfoBaseWnd::Class());
}

}  // namespace rpg
