/*
 * Builds a popup that previews the wing model of a chosen level on the hero's body. Loading reads
 * the unlock table into a sorted level list and makes one button per entry, with the level written
 * into the button's name. A tap reads the level back from that name, remembers it and redraws
 * through showLevel, which showing the window also uses. The model is held only while the window
 * is shown, whereas the level list and the remembered level stay in the window object.
 */
#include "game/ui/Wing/WingsPreviewFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kPreviewW = 640, kPreviewH = 750;
constexpr float kButtonW = 150, kButtonH = 77, kColumnGap = 100, kPitch = 79;
constexpr float kPanelW = 600, kPanelH = 180;
constexpr const char* kButtonPrefix = "previewLevel_";
}  // namespace

WindowDesc WingsPreviewFrame::describe() {
    return {
        .path = "Wing/WingsPreviewFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "shadow", .x = 220, .y = 290, .w = 200, .h = 50, .image = "buXiaYinYing"},
            {.index_type = T::ActorViewer, .name = "actorView", .x = 180, .y = 120, .w = 280, .h = 214, .touchPassThrough = true},
            {.index_type = T::Label, .name = "stateLine", .x = 20, .y = 350, .w = 600, .h = 40, .titleKey = "FAIRY_LEVEL_TIPS3", .font = "ht_24_cc_stroke", .color = "navajowhite"},
            {.index_type = T::Window, .name = "levelPanel", .x = 20, .y = 400, .w = kPanelW, .h = kPanelH, .scale_image = "tips_xinXiDi", .clip = true},
        },
    };
}

// ---- life

void WingsPreviewFrame::onLoad() {
    mElemList = wing_util::dressPopup(mRootFrame, kPreviewW, kPreviewH, "WING_PREVIEW", &WingsPreviewFrame::onReturnBtnClick, this);
    createControls();
    // The list lives in the window object, so without this a second load would append the same
    // levels again.
    btnList.clear();
    if (const Table* rows = GetDataTable("WingImageUnlockConfig").tablePtr())
        for (const auto& [key, row] : *rows)
            if (row.get("unLockType").toInteger() == opWingUnlockType::level)
                btnList.push_back(row.get("condition").get("level").toInteger());
    // Table order need not be level order; the position in the sorted list decides each button's
    // place.
    std::sort(btnList.begin(), btnList.end());
    // Centres the two columns: 2 * 150 + 100 = 400 wide in a panel of 600 leaves 100 on the left,
    // so the columns start at x 100 and 350.
    const float left = (kPanelW - (2 * kButtonW + kColumnGap)) / 2;
    for (size_t i = 0; i < btnList.size(); ++i) {
        const float x = left + static_cast<float>(i % 2) * (kButtonW + kColumnGap);
        // The integer division gives two buttons to a row: index 3 lands in column 1, row 1, at x
        // 350 and y 89.
        const float y = 10 + static_cast<float>(i / 2) * kPitch;
        ui_util::CreateElem({{.index_type = T::Button, .name = kButtonPrefix + std::to_string(btnList[i]), .parent = "levelPanel", .x = x, .y = y, .w = kButtonW, .h = kButtonH, .title = std::to_string(btnList[i]) + Localize_cns("JUEXING_JIE"), .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &WingsPreviewFrame::onClickLevel}},
                            mRootFrame, mElemList, this);
    }
    slides_.make(mRootFrame, this, &WingsPreviewFrame::onSlideOutEnd);
}

void WingsPreviewFrame::onUnLoad() { slides_.drop(); }

void WingsPreviewFrame::onShow() {
    BaseWnd::onShow();
    slides_.show(MODAL_GROUP_ID::SKILL_TIPS);
    refreshFrame();
}

void WingsPreviewFrame::onHide() {
    slides_.hide();
    model_.release(elem<ui::ActorViewer>("actorView"));
    BaseWnd::onHide();
}

// ---- refresh

void WingsPreviewFrame::refreshFrame() {
    // With an empty wing record the controls keep what they showed before.
    if (wing_util::isEmptyRecord(WingSystem::getInstance()->getWingInfo())) return;
    showLevel(lastSelectedLevel);
}

void WingsPreviewFrame::showLevel(int64_t level) {
    const auto body = wing_util::heroBodyModel();
    // Leaving before the first change keeps the caption, the pressed button and the model in step
    // with one another.
    if (!body) return;
    const int64_t reached = WingSystem::getInstance()->getWingInfo()["level"].toInteger();
    if (ui::Control* state = mElemList["stateLine"])
        state->setTitle(Localize_cns(level <= reached ? "YI_JIE_SUO" : "WEI_JIE_SUO"));
    // Repaints the whole list, so the button pressed earlier is released without having to be
    // remembered.
    for (int64_t shown : btnList)
        if (ui::Control* button = mElemList[kButtonPrefix + std::to_string(shown)])
            button->setImage(shown == level ? "anNiu7_pressed" : "anNiu7_default");
    // A level without a row wears no wing model.
    const int64_t wing = WingExpConfig(level).get("model").toInteger();
    model_.show(elem<ui::ActorViewer>("actorView"), *body, wing);
}

// ---- handlers

void WingsPreviewFrame::onClickLevel(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const std::string& name = tapped->name();
    const std::string prefix(kButtonPrefix);
    // Guards the number parsing below, since std::stoll throws on a text that does not start with
    // a number.
    if (name.compare(0, prefix.size(), prefix) != 0) return;
    // The prefix has 13 characters, so "previewLevel_30" yields 30.
    lastSelectedLevel = std::stoll(name.substr(prefix.size()));
    showLevel(lastSelectedLevel);
}

// Only starts the slide; the window is popped in onSlideOutEnd, the callback handed to the slides
// at load.
void WingsPreviewFrame::onReturnBtnClick(const Value&) { slides_.slideOut(); }
void WingsPreviewFrame::onSlideOutEnd() { popShowWnd(); }

}  // namespace rpg
