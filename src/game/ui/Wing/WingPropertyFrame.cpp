/*
 * Shows the wing's attributes as a fixed table of name and value rows. kRows drives both halves:
 * describe() creates two labels per entry, and refreshFrame finds the value label again through
 * valueName and fills it. The values are read anew from WingSystem on show and on each wing
 * update, so the window keeps no copy of them. Closing starts with the return button, runs the
 * slide-out and ends in popShowWnd.
 */
#include "game/ui/Wing/WingPropertyFrame.h"

#include "core/NumberText.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/WndsMap.h"
#include "game/ui/Wing/WingStage.h"
#include "game/ui/Wing/WingsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kPropertyW = 640, kPropertyH = 530;
constexpr float kRowsY = 90, kPropRowH = 40;

// One row: its name's text key and the record field of its value, or the fixed text it shows.
struct Row {
    // Either field or fixed is set and the other is null. refreshFrame tests fixed first and uses
    // field as a record key otherwise, so a row with both null would index the record with a null
    // pointer.
    const char* key;
    const char* field;
    const char* fixed;
};
const Row kRows[] = {
    {"LILIANG", "strength", nullptr},
    {"ZHILI", "intellect", nullptr},
    {"MINJIE", "agility", nullptr},
    {"TILI", "power", nullptr},
    {"HUOXISHANGHAIJIACHENG", nullptr, "10%"},
    {"HUOXIKANGXING", nullptr, "25"},
};
// Shared by describe() and refreshFrame, so that the label created is the label looked up; LILIANG
// gives value_LILIANG.
std::string valueName(const Row& r) { return std::string("value_") + r.key; }
}  // namespace

WindowDesc WingPropertyFrame::describe() {
    // The 6 in these heights is the number of entries in kRows, written by hand. Adding a row
    // means raising it here and in the tips' offset below.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "rowsBg", .x = 40, .y = kRowsY - 10, .w = 560, .h = 6 * kPropRowH + 20, .scale_image = "tips_xinXiDi03"},
        {.index_type = T::ScrollWidget, .name = "rows", .x = 40, .y = kRowsY, .w = 560, .h = 6 * kPropRowH},
    };
    float y = 0;
    for (const Row& r : kRows) {
        c.push_back({.index_type = T::Label, .name = std::string("name_") + r.key, .parent = "rows", .x = 0, .y = y, .w = 270, .h = kPropRowH, .titleKey = r.key, .font = "ht_24_rc", .color = "darksalmon"});
        c.push_back({.index_type = T::Label, .name = valueName(r), .parent = "rows", .x = 290, .y = y, .w = 270, .h = kPropRowH, .font = "ht_24_lc", .color = "navajowhite"});
        y += kPropRowH;
    }
    // The tips start below the background: 90 + 6 * 40 + 20 gives 350, while the background ends
    // at 340. The second tip follows at 388.
    y = kRowsY + 6 * kPropRowH + 20;
    for (const char* key : {"WING_PROPERTY_TIPS_1", "WING_PROPERTY_TIPS_2"}) {
        c.push_back({.index_type = T::Label, .name = std::string(key) + "_icon", .x = 50, .y = y + 6, .w = 22, .h = 22, .image = "tanHao"});
        c.push_back({.index_type = T::Label, .name = key, .x = 80, .y = y, .w = 520, .h = 34, .titleKey = key, .font = "ht_20_lc", .color = "oldlace"});
        y += 38;
    }
    return {.path = "Wing/WingPropertyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void WingPropertyFrame::onLoad() {
    // The assignment replaces the whole element list, so it has to precede createControls, whose
    // controls are looked up in the same list.
    mElemList = wing_util::dressPopup(mRootFrame, kPropertyW, kPropertyH, "NENGLIXIANGQING", &WingPropertyFrame::onReturnBtnClick, this);
    createControls();
    slides_.make(mRootFrame, this, &WingPropertyFrame::onSlideOutEnd);
}

void WingPropertyFrame::onUnLoad() { slides_.drop(); }

void WingPropertyFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::WING_UPDATE, &WingPropertyFrame::refreshFrame, this);
    slides_.show(MODAL_GROUP_ID::SKILL_TIPS);
    refreshFrame();
}

void WingPropertyFrame::onHide() {
    UnRegisterEvent(EventDefine::WING_UPDATE, &WingPropertyFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

// ---- refresh

void WingPropertyFrame::refreshFrame(const Value&) {
    const Value info = WingSystem::getInstance()->getWingInfo();
    const bool blessed = WingSystem::getInstance()->isModelUnLock(WingsFrame::kBlessModel);
    for (const Row& r : kRows) {
        ui::Control* value = mElemList[valueName(r)];
        if (!value) continue;
        if (r.fixed) {
            value->setTitle(r.fixed);
            continue;
        }
        // An empty record leaves the attribute labels as they were. The test sits inside the loop
        // so that the fixed rows after it still get their text.
        if (wing_util::isEmptyRecord(info)) continue;
        const double v = info[r.field].toNumber();
        // The bracket holds the bonus alone, not the sum: a strength of 200 with the look unlocked
        // is followed by a bonus of 200 * 1.5 = 300.
        value->setTitle(realToText(v) + (blessed ? "(+" + realToText(v * kBlessBonus) + ")" : ""));
    }
}

// ---- handlers

void WingPropertyFrame::onReturnBtnClick(const Value&) { slides_.slideOut(); }
void WingPropertyFrame::onSlideOutEnd() { popShowWnd(); }

}  // namespace rpg
