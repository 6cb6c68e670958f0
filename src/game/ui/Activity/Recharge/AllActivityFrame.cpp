#include "game/ui/Activity/Recharge/AllActivityFrame.h"

#include <algorithm>
#include <optional>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "engine/ui/Widgets.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Activity/Recharge/ActivityRechargeWindow.h"
#include "game/ui/Activity/Recharge/DailyAccWindows.h"
#include "game/ui/Activity/Recharge/DailyTopUpWindows.h"
#include "game/ui/Activity/Recharge/LimitRechargWindows.h"
#include "game/ui/Activity/Recharge/LimitCallPetWindow.h"
#include "game/ui/Activity/Recharge/MallGiftWindow.h"
#include "game/ui/Activity/Recharge/RechargeMultiplexWindow.h"
#include "game/ui/Activity/Recharge/RechargeRankWindows.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kBottomY = 865;
constexpr const char* kBottomFont = "ht_24_lc";

template <class P>
std::unique_ptr<AllActivityBaseWnd> makePanel(AllActivityFrame* hub, ui::Control* container, ui::Control* root) {
    return std::make_unique<P>(hub, container, root);
}

std::string cellName(int position) { return "menu" + std::to_string(position); }
}  // namespace

const std::vector<AllActivityFrame::ActivityInfo>& AllActivityFrame::activityInfoList() {
    static const std::vector<ActivityInfo> rows{
        {"rechargeRankInAllServer", "RechargeRankWindow", "hdxt_bt1", false, true, &makePanel<RechargeRankWindow>},
        {"dailyRecharge", "CreatRoleRechargeWindow", "hdxt_bt2", true, false, &makePanel<CreatRoleRechargeWindow>},
        {"limitRechargActivity", "LimitRechargWindow", "hdxt_bt3", true, false, &makePanel<LimitRechargWindow>},
        {"activityRecharge", "ActivityRechargeWindow", "hdxt_bt4", true, false, &makePanel<ActivityRechargeWindow>},
        {"limitConsumeActivity", "LimitConsumeActivityWindow", "hdxt_bt5", false, false,
         &makePanel<LimitConsumeActivityWindow>},
        {"CallPetInTime", "LimitCallPetWindow", "hdxt_bt6", false, false, &makePanel<LimitCallPetWindow>},
        {"rechargeReturnDouble", "RechargeMultiplexWindow", "hdxt_bt7", true, false, &makePanel<RechargeMultiplexWindow>},
        {"dailyRechargeLimitTime", "LimitDailyRechargeWindow", "hdxt_bt8", true, false, &makePanel<LimitDailyRechargeWindow>},
        {"dailyAccConsume", "DailyAccConsumeWindow", "hdxt_bt9", false, false, &makePanel<DailyAccConsumeWindow>},
        {"dailyAccRecharge", "DailyAccRechargeWindow", "hdxt_bt10", true, false, &makePanel<DailyAccRechargeWindow>},
        {"mallGift", "MallGiftWindow", "hdxt_bt11", true, false, &makePanel<MallGiftWindow>},
    };
    return rows;
}

const AllActivityFrame::ActivityInfo* AllActivityFrame::infoOf(const std::string& key) {
    for (const ActivityInfo& row : activityInfoList())
        if (key == row.key) return &row;
    return nullptr;
}

WindowDesc AllActivityFrame::describe() {
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "panel_bg", .x = 0, .y = kPanelY, .w = 640, .h = AllActivityBaseWnd::kHeight,
         .scale_image = "hdxt_bg11"},
        {.index_type = T::Window, .name = "show_window", .x = 0, .y = kPanelY, .w = 640, .h = AllActivityBaseWnd::kHeight},
        {.index_type = T::ScrollWidget, .name = "scroll_view", .x = 0, .y = kStripY, .w = kStripW, .h = kStripH},
    };
    for (int i = 1; i <= TotalActivityCount; ++i)
        c.push_back({.index_type = T::Button, .name = cellName(i), .parent = "scroll_view",
                     .x = kCellStep * static_cast<float>(i - 1), .y = 0, .w = kCellW, .h = kCellH, .image = "hdxt_bt2",
                     .event_name = ui::UiEvent::MouseUp, .fun_index = &AllActivityFrame::onClickMenu, .visible = false,
                     .overflow = true});
    c.push_back({.index_type = T::Label, .name = "cur_select", .parent = "scroll_view", .x = 0, .y = 0, .w = kCellW,
                 .h = kCellH, .image = "hdxt_btXuanZhe", .visible = false, .touchPassThrough = true, .overflow = true});
    // The bottom text lies under the top-up button; only one of them has something to show.
    c.push_back({.index_type = T::RichDisplayer, .name = "showInfoRd", .x = 200, .y = kBottomY, .w = 400, .h = 90,
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &AllActivityFrame::onClickRecharge});
    c.push_back({.index_type = T::Button, .name = "recharge_btn", .x = 470, .y = kBottomY + 5, .w = 150, .h = 77,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu15_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &AllActivityFrame::onClickRecharge, .visible = false});
    return {.path = "Activity/Recharge/AllActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS,
            .controls = std::move(c)};
}

void AllActivityFrame::init(Args&) { showMenuIndex = 1; }

void AllActivityFrame::destory() { dropPanels(); }

// ---- life

void AllActivityFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* close = mElemList["return"]) {
        close->setPos(20, close->y());
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &AllActivityFrame::OnClickClose, this);
    }
    if (ui::Control* closeTitle = mElemList["return_title"]) closeTitle->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ALL_ACTIVITY_BTN"));
    createControls();
    show_window = elem("show_window");
    scroll_view = elem<ui::ScrollArea>("scroll_view");
    showInfoRd = elem("showInfoRd");
    elem("recharge_btn")->setTitle(Localize_cns("GO_TO_RECHARGE") + "   ");
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/allActivity"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

void AllActivityFrame::onUnLoad() {
    // The panels' controls go with the frame.
    dropPanels();
    show_window = nullptr;
    scroll_view = nullptr;
    showInfoRd = nullptr;
}

void AllActivityFrame::onShow() {
    BaseWnd::onShow();
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    showMenuIndex = 1;
    buildTabs();
}

void AllActivityFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    for (auto& [key, p] : open_wnd) p->hideWindow();
    if (frameAction) frameAction->stop();
    BaseWnd::onHide();
}

Value AllActivityFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateFrame") return updateFrame(args.get(1).toString(), args.get(2)), Value(true);
    if (operation == "setCurShowWnd") return setCurShowWnd(args.get(1).toString()), Value(true);
    if (operation == "getListAdd") return getListAdd(args.get(1).toString()), Value(true);
    if (operation == "checkHaveAllActivity") return Value(checkHaveAllActivity());
    return BaseWnd::layerCall(operation, args);
}

void AllActivityFrame::dropPanels() {
    for (auto& [key, p] : open_wnd) p->hideWindow();
    open_wnd.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// ---- tabs

void AllActivityFrame::buildTabs() {
    getList.clear();
    const Value running = ActivitySystem::getInstance()->getAllRechergeActivity(true);
    for (size_t i = 1; i <= running.len(); ++i) {
        const Value key = running.get(static_cast<int64_t>(i));
        if (key.isText() && infoOf(key.text())) getList.push_back(key.text());
    }
    layoutStrip();
}

void AllActivityFrame::layoutStrip() {
    if (!scroll_view) return;
    for (int i = 1; i <= TotalActivityCount; ++i) elem(cellName(i))->setVisible(false);
    saveWndName.clear();
    ui::Control* marker = elem("cur_select");
    marker->setVisible(false);
    const int tabs = std::min<int>(static_cast<int>(getList.size()), TotalActivityCount);
    for (int i = 1; i <= tabs; ++i) {
        ui::Control* cell = elem(cellName(i));
        cell->setVisible(true);
        cell->setImage(infoOf(getList[static_cast<size_t>(i) - 1])->imageName);
        saveWndName[i] = getList[static_cast<size_t>(i) - 1];
    }
    const float width = kCellStep * static_cast<float>(tabs);
    scroll_view->setContentSize(width, kStripH);
    scroll_view->scrollTo(showMenuIndex < 5 ? 0 : std::max(0.0f, width - kStripW), 0);
    if (tabs > 0) marker->setVisible(true);
    openTab(showMenuIndex);
}

void AllActivityFrame::openTab(int n) {
    ui::Control* marker = elem("cur_select");
    marker->setPos(kCellStep * static_cast<float>(n - 1), marker->y());
    for (auto& [key, p] : open_wnd) p->hideWindow();
    auto it = saveWndName.find(n);
    elem("recharge_btn")->setVisible(false);
    std::string text;
    if (it != saveWndName.end()) {
        const ActivityInfo* row = infoOf(it->second);
        std::unique_ptr<AllActivityBaseWnd>& p = open_wnd[it->second];
        if (!p) p = row->make(this, show_window, mRootFrame);
        p->showWindow();
        elem("recharge_btn")->setVisible(row->showRechargeBtn);
        if (row->showStr) text = p->GetShowStr();
    }
    writeBottomText(text);
}

void AllActivityFrame::writeBottomText(const std::string& text) { WriteActivityText(showInfoRd, text, "white", kBottomFont); }

// ---- public operations

void AllActivityFrame::setCurShowWnd(const std::string& activityName) {
    const auto it = std::find(getList.begin(), getList.end(), activityName);
    const int position = it == getList.end() ? 0 : static_cast<int>(it - getList.begin()) + 1;
    if (position == showMenuIndex) return;
    showMenuIndex = position;
    layoutStrip();
}

bool AllActivityFrame::checkHaveAllActivity() const {
    const Value running = ActivitySystem::getInstance()->getAllRechergeActivity();
    for (size_t i = 1; i <= running.len(); ++i) {
        const Value key = running.get(static_cast<int64_t>(i));
        if (key.isText() && infoOf(key.text())) return true;
    }
    return false;
}

void AllActivityFrame::updateFrame(const std::string& wndName, const Value& info) {
    AllActivityBaseWnd* p = panel(wndName);
    if (!p) return;
    p->updateFrame(info);
    const ActivityInfo* row = infoOf(wndName);
    if (row && row->showStr) writeBottomText(p->GetShowStr());
}

void AllActivityFrame::getListAdd(const std::string& activity) {
    if (!infoOf(activity) || std::find(getList.begin(), getList.end(), activity) != getList.end()) return;
    getList.push_back(activity);
}

AllActivityBaseWnd* AllActivityFrame::panel(const std::string& key) const {
    auto it = open_wnd.find(key);
    return it == open_wnd.end() ? nullptr : it->second.get();
}

std::string AllActivityFrame::selectedKey() const {
    auto it = saveWndName.find(showMenuIndex);
    return it == saveWndName.end() ? std::string() : it->second;
}

// ---- taps

void AllActivityFrame::onClickMenu(const Value& args) {
    const std::optional<int> position = ui_util::NameEndNumber(args.get("name").toString());
    if (!position || *position == showMenuIndex) return;
    showMenuIndex = *position;
    openTab(showMenuIndex);
}

void AllActivityFrame::OnClickClose(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void AllActivityFrame::onClickRecharge(const Value&) { pay_rewards::OpenTopUpAmounts(); }

}  // namespace rpg
