/*
 * Keeps a row of buff icons in step with BuffSystem and opens an explanation when one is tapped.
 * State events decide whether the window shows at all; while it shows, the two buff events rebuild
 * the row through refreshLayer. That rebuild also fills saveBuffInfo, keyed by icon number, and
 * onClickIcon later reads the record back from there by the number in the icon's name.
 */
#include "game/ui/MainMenu/MainMenuStateFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/BuffInfoFrame.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kIcon = 65;

// The third entry of a buff record, which carries its point.
Value pointOf(const Value& record) { return record.get(3).get("point"); }
}  // namespace

// Both bounds belong to the lower tier: 30 gives tier 1, 31 and 90 give tier 2, and 91 gives tier
// 3.
MainMenuStateFrame::Tier MainMenuStateFrame::tierOf(double point) {
    if (point <= 30) return {1, "ZT_eRen"};
    if (point <= 90) return {2, "ZT_baoTu"};
    return {3, "ZT_moTou"};
}

const std::vector<std::string>& MainMenuStateFrame::buffKeys() {
    static const std::vector<std::string> keys{"killer"};
    return keys;
}

// The icons are made on demand, one per buff shown.
WindowDesc MainMenuStateFrame::describe() {
    return {.path = "MainMenu/MainMenuStateFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
}

// The state events are registered here and not in onShow, because a hidden window must still hear
// the change that brings it back. destory takes off the same two.
void MainMenuStateFrame::init(Args&) {
    totalBuffIcon = 0;
    RegisterEvent(EventDefine::STATE_ACTIVE, &MainMenuStateFrame::onStateActive, this);
    RegisterEvent(EventDefine::STATE_DEACTIVE, &MainMenuStateFrame::onStateActive, this);
}

void MainMenuStateFrame::destory() {
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &MainMenuStateFrame::onStateActive, this);
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, &MainMenuStateFrame::onStateActive, this);
}

void MainMenuStateFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 350, kIcon, 5, 630);
    mRootFrame->setAlign(ui::Align::LeftTop, 5, 630);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    // The count and the records describe icons on the current root frame, so they start empty with
    // each load.
    totalBuffIcon = 0;
    saveBuffInfo.clear();
}

void MainMenuStateFrame::onUnLoad() {
    totalBuffIcon = 0;
    saveBuffInfo.clear();
}

void MainMenuStateFrame::onShow() {
    BaseWnd::onShow();
    showEvents(true);
    mRootFrame->setVisible(true);
    refreshLayer();
}

void MainMenuStateFrame::onHide() {
    showEvents(false);
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Both events lead to the same full rebuild, so no handler has to work out which icon was added or
// removed.
void MainMenuStateFrame::showEvents(bool on) {
    setHudEvents({{EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, &MainMenuStateFrame::refreshLayer},
                  {EventDefine::ROBBER_STATUE_STATUS_REMOVE, &MainMenuStateFrame::refreshLayer}},
                 this, on);
}

void showOnlyInBaseMapState(BaseWnd* window) {
    if (StateManager::getInstance()->GetCurrentStateType() == state_type::LIVE_BASE_STATE) window->showWnd();
    else window->hideWnd();
}

// Activation and deactivation share this handler: it ignores the event's arguments and asks
// StateManager for the current state.
void MainMenuStateFrame::onStateActive(const Value&) { showOnlyInBaseMapState(this); }

void MainMenuStateFrame::refreshLayer(const Value&) {
    if (!mRootFrame) return;
    // Icons are hidden and reused, not destroyed. Hiding them all first makes an icon vanish when
    // its buff has ended.
    for (int n = 1; n <= totalBuffIcon; ++n)
        if (ui::Control* icon = elem(iconName(n))) icon->setVisible(false);
    int n = 0;
    saveBuffInfo.clear();
    for (const std::string& key : buffKeys()) {
        const Value record = BuffSystem::getInstance()->getActBuffInfo(key);
        // A key without an active buff uses up no number, so the shown icons stay side by side:
        // number 1 at x 0, number 2 at x 65.
        if (record.isNil()) continue;
        ++n;
        ui::Control* icon = mElemList[iconName(n)];
        if (!icon) {
            std::vector<ElemInfo> made{{.index_type = ui::ControlType::Label, .name = iconName(n),
                                        .x = kIcon * static_cast<float>(n - 1), .y = 0, .w = kIcon, .h = kIcon,
                                        .font = "ht_18_cc", .image = "ZT_eRen", .event_name = ui::UiEvent::MouseUp,
                                        .fun_index = &MainMenuStateFrame::onClickIcon}};
            ui_util::CreateElem(made, mRootFrame, mElemList, this);
            icon = mElemList[iconName(n)];
            totalBuffIcon = n;
        }
        if (!icon) continue;
        icon->setVisible(true);
        const Value point = pointOf(record);
        // Without a numeric point the icon keeps its present image, which is ZT_eRen for one just
        // made.
        if (point.isNumber()) icon->setImage(tierOf(point.toNumber()).image);
        saveBuffInfo[n] = record;
    }
    mRootFrame->moveToBack();
}

// The number comes from the name: "buff_icon1" gives 1. A suffix without digits gives 0, which
// finds no record because numbering starts at 1.
void MainMenuStateFrame::onClickIcon(const Value& args) {
    const std::string name = args.get("name").toString();
    const std::string prefix = "buff_icon";
    if (name.rfind(prefix, 0) != 0) return;
    const int n = std::atoi(name.c_str() + prefix.size());
    auto it = saveBuffInfo.find(n);
    if (it == saveBuffInfo.end()) return;
    const Value point = pointOf(it->second);
    if (!point.isNumber()) return;
    auto* info = WngMrg::getInstance()->getWindow<BuffInfoFrame>("BuffInfoFrame");
    if (!info) return;
    // The tier and record are set before the window is opened, so it has its content when it
    // appears.
    info->setBuffIndex(tierOf(point.toNumber()).index, it->second);
    Icon_OpenLoadedWindows("BuffInfoFrame");
}

}  // namespace rpg
