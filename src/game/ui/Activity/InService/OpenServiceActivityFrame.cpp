/*
 * Builds a tab for each row of the activity table at load and shows one row at a time in a shared
 * panel. Tab clicks, the named operation and the refresh on show all end in refreshActivity(),
 * which marks the tab, fills the texts and stores windowToOpen for the go button. rowCount is
 * fixed when the tabs are made, and the tab loops and the arrow scrolling depend on it. A tab
 * number is also the row id, so both have to count from 1 without gaps.
 */
#include "game/ui/Activity/InService/OpenServiceActivityFrame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameLogic.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr const char* kTable = "OpenServiceActivityConfig";
constexpr float kMenuW = 504, kPanelX = 45, kPanelW = 550;
// Has to match the prefix that tabName() writes, because onClickCheckBox() cuts it off to get the
// tab number.
constexpr const char* kTabPrefix = "menu_";
constexpr int kTabGroup = 1;

// A missing column gives an empty string, so the callers can test for empty() and join texts
// without checking for nil.
std::string field(const Value& row, const char* name) {
    const Value v = row.get(name);
    return v.isNil() ? "" : v.toString();
}
}  // namespace

// Stops at the first missing id: with rows 1, 2 and 4 only the first two are returned. Position k
// in the result is therefore row id k, which lets refreshActivity() read the table directly by tab
// number.
Value OpenServiceActivityFrame::activityRows() {
    Value rows = Value::table();
    for (int64_t k = 1;; ++k) {
        Value row = GetDataRow(kTable, k);
        if (row.isNil()) break;
        rows.push(row);
    }
    return rows;
}

WindowDesc OpenServiceActivityFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    return {
        .path = "Activity/InService/OpenServiceActivityFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Button, .name = "up_btn", .x = 20, .y = 95, .w = 44, .h = kTabH, .event_name = up,
             .fun_index = &OpenServiceActivityFrame::onChangeBtn},
            {.index_type = T::ScrollWidget, .name = "menu_wnd", .x = 68, .y = 95, .w = kMenuW, .h = kTabH},
            {.index_type = T::Button, .name = "next_btn", .x = 576, .y = 95, .w = 44, .h = kTabH, .event_name = up,
             .fun_index = &OpenServiceActivityFrame::onChangeBtn},
            {.index_type = T::Label, .name = "activityTitle", .x = kPanelX, .y = 190, .w = kPanelW, .h = 40,
             .font = "ht_28_cc"},
            {.index_type = T::Label, .name = "activityRule", .x = kPanelX, .y = 232, .w = kPanelW, .h = 4,
             .scale_image = "fenGeXian"},
            {.index_type = T::Label, .name = "activityTime", .x = kPanelX, .y = 240, .w = kPanelW, .h = 36,
             .font = "ht_28_lc"},
            {.index_type = T::RichDisplayer, .name = "activityContent", .x = kPanelX, .y = 280, .w = kPanelW, .h = 190},
            {.index_type = T::Label, .name = "activityPrizeTitle", .x = kPanelX, .y = 475, .w = kPanelW, .h = 36,
             .titleKey = "ACTIVITY_PRIZE", .font = "ht_28_lc", .color = "orange"},
            {.index_type = T::RichDisplayer, .name = "activityPrize", .x = kPanelX, .y = 515, .w = kPanelW, .h = 141},
            {.index_type = T::Button, .name = "goToBtn", .x = 220, .y = 630, .w = 200, .h = 70, .font = "ht_28_cc",
             .image = "anNiu15_default", .event_name = up, .fun_index = &OpenServiceActivityFrame::onOpenWindow},
        },
    };
}

void OpenServiceActivityFrame::init(Args&) {
    rowCount = 0;
}

void OpenServiceActivityFrame::destory() { slides_.release(); }

void OpenServiceActivityFrame::onLoad() {
    using T = ui::ControlType;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("OPEN_SERVICE_ACTIVITY"));
    if (ui::Control* back = mElemList["return"]) {
        // Only the x position changes; the template's own y is kept.
        back->setPos(398, back->pos().y);
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &OpenServiceActivityFrame::onReturnBtnClick, this);
    }
    // The arrows and the tab area are looked up by name below, so they have to be created before
    // that.
    createControls();
    // Both arrows use the same picture; the one for "up_btn" is mirrored to point the other way.
    for (const char* arrow : {"up_btn", "next_btn"})
        if (ui::DrawOp* op = ui_util::CreateNormalImagePtr(elem(arrow), "YaoQingJianTou"))
            op->mirrored = std::string(arrow) == "up_btn";

    // The tabs, one per row, 4 px apart in the scroll area.
    const Value rows = activityRows();
    rowCount = static_cast<int>(rows.len());
    std::vector<ElemInfo> tabs;
    // Tab k stands at (k - 1) * 190, which is the tab width of 186 plus the gap of 4: tabs 1, 2
    // and 3 are at 0, 190 and 380.
    for (int k = 1; k <= rowCount; ++k)
        tabs.push_back({.index_type = T::CheckBox, .name = tabName(k), .parent = "menu_wnd",
                        .x = static_cast<float>(k - 1) * kTabStep, .y = 0, .w = kTabW, .h = kTabH,
                        .title = field(rows.get(k), "labelName"), .font = "ht_24_cc_stroke_ublack_Y10",
                        .image = "kaifutab", .event_name = ui::UiEvent::MouseUp,
                        .fun_index = &OpenServiceActivityFrame::onClickCheckBox, .checkMode = true});
    ui_util::CreateElem(tabs, mRootFrame, mElemList, this);
    // The group can only be set once CreateElem() has made the check boxes.
    for (int k = 1; k <= rowCount; ++k)
        if (auto* tab = elem<ui::CheckBox>(tabName(k))) tab->setGroup(kTabGroup);
    if (auto* area = elem<ui::ScrollArea>("menu_wnd")) {
        const float n = static_cast<float>(rowCount);
        // Tabs, the gaps between them and 10 to spare: five tabs need 5 * 186 + 4 * 4 + 10 = 956,
        // more than the 504 visible, so the area scrolls. Without rows the width is 0, where the
        // formula would give 6.
        area->setContentSize(n > 0 ? n * kTabW + (n - 1) * 4 + 10 : 0, kTabH);
    }
    if (auto* tab = elem<ui::CheckBox>(tabName(1))) tab->setChecked(true);
    SetDoModelAutoClose(true);

    // The window enters from one window width on the left and leaves to the right, 200 ms each
    // way.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd,
                 {.ms = kSlideMs, .inFromX = -kWidth, .outToX = kWidth, .recentre = false});
}

void OpenServiceActivityFrame::onUnLoad() {
    slides_.release();
    // The tabs belong to the load that made them; onLoad() counts the rows again.
    rowCount = 0;
    windowToOpen.clear();
}

void OpenServiceActivityFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Showing the window always goes back to the first tab, whichever one was selected before.
    refreshFrame();
}

void OpenServiceActivityFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

void OpenServiceActivityFrame::refreshFrame() {
    if (rowCount > 0) refreshActivity(1);
    else refreshActivity(0);
}

Value OpenServiceActivityFrame::layerCall(const std::string& operation, const Value& args) {
    // Operations with another name are left to the base class.
    if (operation != "refreshActivity") return BaseWnd::layerCall(operation, args);
    refreshActivity(static_cast<int>(args.toInteger()));
    return Value();
}

void OpenServiceActivityFrame::refreshActivity(int index) {
    // Each tab is set explicitly, because a call that does not come from a click has to move the
    // mark too. Index 0 leaves all of them unmarked.
    for (int k = 1; k <= rowCount; ++k)
        if (auto* tab = elem<ui::CheckBox>(tabName(k))) tab->setChecked(k == index);
    // The row is read from the table again, not from the list used at load. An index below 1 never
    // reaches the table and works on an empty Value.
    const Value row = index >= 1 ? GetDataRow(kTable, static_cast<int64_t>(index)) : Value();
    // Kept for onOpenWindow(), so the go button follows the tab that is shown now.
    windowToOpen = field(row, "windowName");
    if (ui::Control* c = elem("activityTitle")) c->setTitle(field(row, "title"));
    if (ui::Control* c = elem("activityTime")) c->setTitle(Localize_cns("ACTIVITY_TIME") + field(row, "time"));
    if (ui::Control* go = elem("goToBtn")) {
        const std::string caption = field(row, "goToBtnTitle");
        // An activity without a button caption has nowhere to go, so the button is hidden.
        go->setVisible(!caption.empty());
        if (!caption.empty()) go->setTitle(caption + "   ");
    }
    fillRich("activityContent", Localize_cns("ACTIVITY_CONTENT") + field(row, "content"), "navajowhite");
    fillRich("activityPrize", field(row, "prize"), "orange");
}

// Replaces the box's text and then fits the box to it. The order matters: the height of all rows
// can only be read after the text is in, and scrollToTop() comes last so that the reader starts at
// the first row.
void OpenServiceActivityFrame::fillRich(const char* name, const std::string& text, const char* color) {
    auto* box = elem<ui::RichDisplayer>(name);
    if (!box) return;
    box->clear();
    const XmlStyle style{.default_color = color, .defalut_font = "ht_28_lc", .no_change_font = true};
    box->setRowDistance(2);
    box->addText(XmlConverter::parseText(text, style));
    box->scrollToLastRow();
    // The height follows the text, with 10 to spare, and replaces the fixed height from
    // describe().
    box->setSize(box->layoutWidth(), box->allRowsHeight() + 10);
    box->scrollToTop();
}

void OpenServiceActivityFrame::onClickCheckBox(const Value& args) {
    const std::string name = args.get("name").toString();
    // Only names that begin with the prefix are tabs. The rest of the name is the number, so
    // "menu_3" selects tab 3.
    if (name.rfind(kTabPrefix, 0) != 0) return;
    refreshActivity(std::atoi(name.c_str() + std::char_traits<char>::length(kTabPrefix)));
}

void OpenServiceActivityFrame::onChangeBtn(const Value& args) {
    auto* area = elem<ui::ScrollArea>("menu_wnd");
    if (!area) return;
    // One click moves the strip by one tab step and keeps the target within limits. From 100 the
    // left arrow goes to 0, not to -90; the right arrow stops at rowCount * kTabStep.
    float x = area->scrollPos().x;
    const float most = static_cast<float>(rowCount) * kTabStep;
    if (args.get("name").toString() == "up_btn") x = x - kTabStep <= 0 ? 0 : x - kTabStep;
    else x = x + kTabStep >= most ? most : x + kTabStep;
    area->scrollTo(x, 0, kSlideMs);
}

void OpenServiceActivityFrame::onOpenWindow(const Value&) {
    WngMrg* wm = WngMrg::getInstance();
    // Two names are not opened directly: one leads to the top-up page, the other to a page inside
    // the welfare window. Any other name goes to the general opener, and an empty one does
    // nothing.
    if (windowToOpen == "VipFrame") {
        pay_rewards::OpenTopUp(3);
    } else if (windowToOpen == "Touzihuodong") {
        if (auto* welfare = wm->getWindow<WelfareGetFrame>("WelfareGetFrame")) {
            // The welfare window is shown first and then told which of its pages to open.
            welfare->showWnd();
            welfare->PushOpenFrame("InvestmentWindow");
        }
    } else if (!windowToOpen.empty()) {
        Icon_OpenLoadedWindows(windowToOpen);
    }
}

void OpenServiceActivityFrame::onReturnBtnClick(const Value&) {
    // When the slide does not start, the window is closed directly, so the button works either
    // way.
    if (!slides_.out()) popShowWnd();
}

}  // namespace rpg
