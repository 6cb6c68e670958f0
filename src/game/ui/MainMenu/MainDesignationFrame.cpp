/*
 * Runs a window with a strip of three tabs above a panel area, where one tab's panel shows at a
 * time. A tap on a tab, or opening the window, goes through refreshScrollWnd, which creates that
 * tab's object on first use, hides the panels made so far and shows the chosen one. The tab
 * objects stay in wnd_list until the window unloads, so switching back reuses them. Opening and
 * closing run through frameAction when it exists, and two arrow buttons move the strip sideways.
 */
#include "game/ui/MainMenu/MainDesignationFrame.h"

#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTitlesStripX = 70, kTitlesStripY = 90, kTitlesStripViewW = 510, kTitlesStripH = 80, kTitlesPanelY = 180;
constexpr float kTitlesRowH = 125, kTitlesPanelW = 625, kTitlesPanelH = 620;

// Ties a tab's button name to the class name used as its key in wnd_list. The button names must
// match the "menu" + number names that createMainMenu builds, or a tap finds no entry and is
// ignored.
struct TitlesTabClass {
    const char* button;
    const char* cls;
};
// ScrollWndBottonNameList: tab button name -> tab class.
constexpr TitlesTabClass kTitlesTabClasses[] = {{"menu1", "CommonDesignationWnd"},
                                    {"menu2", "UnusualDesignationWnd"},
                                    {"menu3", "SuperUnusualDesignationWnd"}};
}  // namespace

// Builds the panel under the window's root but collects the widgets in a local list, so they do
// not enter the window's own mElemList. The tab keeps a plain pointer to the panel and its
// destructor does not release it.
DesignationTab::DesignationTab(BaseWnd*, ui::Control* rootFrame, const std::string& name) {
    ElemList made;
    ui_util::CreateElem({{.index_type = T::Window, .name = name, .x = (MainDesignationFrame::kWidth - kTitlesPanelW) / 2,
                          .y = kTitlesPanelY, .w = kTitlesPanelW, .h = kTitlesPanelH},
                         {.index_type = T::ScrollWidget, .name = name + "_list", .parent = name, .x = 0, .y = 0,
                          .w = kTitlesPanelW, .h = kTitlesPanelH, .scale_image = "changDuTiao"}},
                        rootFrame, made, nullptr);
    panel_ = made[name];
    // rows_ already holds its six default entries when the constructor body runs, so the content
    // is 6 * 125 = 750 high in a 620 panel and can scroll by 130.
    if (auto* list = dynamic_cast<ui::ScrollArea*>(made[name + "_list"]))
        list->setContentSize(kTitlesPanelW, static_cast<float>(rows_.size()) * kTitlesRowH);
}

void DesignationTab::showWnd() {
    if (panel_) panel_->setVisible(true);
}

void DesignationTab::hideWnd() {
    if (panel_) panel_->setVisible(false);
}

WindowDesc MainDesignationFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::ScrollWidget, .name = "Scroll", .x = kTitlesStripX, .y = kTitlesStripY, .w = kTitlesStripViewW, .h = kTitlesStripH},
        {.index_type = T::Tab, .name = "tab0", .parent = "Scroll", .x = 0, .y = 0, .w = kStripW, .h = kTitlesStripH,
         .overflow = true},
        {.index_type = T::Button, .name = "up_btn", .x = 15, .y = kTitlesStripY + 10, .w = 50, .h = 60, .image = "YaoQingJianTou",
         .event_name = E::MouseUp, .fun_index = &MainDesignationFrame::onChangeBtn},
        {.index_type = T::Button, .name = "next_btn", .x = kWidth - 65, .y = kTitlesStripY + 10, .w = 50, .h = 60,
         .image = "YaoQingJianTou", .event_name = E::MouseUp, .fun_index = &MainDesignationFrame::onChangeBtn},
    };
    return {.path = "MainMenu/MainDesignationFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c), .madeInCode = {}};
}

void MainDesignationFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ACTIVITY"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &MainDesignationFrame::OnClickClose, this);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    // The controls must exist before the steps below: the strip is sized, the arrow is mirrored
    // and createMainMenu places its boxes inside "tab0".
    createControls();
    if (auto* strip = elem<ui::ScrollArea>("Scroll")) strip->setContentSize(kStripW, kTitlesStripH);
    // The left arrow draws the right arrow's picture mirrored left to right, in its own place.
    if (ui::Control* up = elem("up_btn"))
        for (const auto& op : up->draws()) op->mirrored = true;
    for (int i = 1; i <= menucount; ++i) createMainMenu(i);
    // hideWnd is handed over as the callback, which lets OnClickClose start the closing action
    // instead of hiding the window directly.
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/ranklist"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

// Numbers start at 1 while positions start at 0: index 2 makes "menu2" at x 115, 110 wide, which
// leaves a gap of 5 before the next box.
void MainDesignationFrame::createMainMenu(int index) {
    const std::string name = "menu" + std::to_string(index);
    ui_util::CreateElem({{.index_type = T::CheckBox, .name = name, .parent = "tab0",
                          .x = static_cast<float>(index - 1) * kTabStep, .y = 0, .w = kTabStep - 5, .h = kTitlesStripH,
                          .image = "beibaomenu_tab_v", .event_name = E::MouseUp,
                          .fun_index = &MainDesignationFrame::onClickMainMenu, .checkMode = true}},
                        mRootFrame, mElemList, this);
    // Items join the tab group in creation order, so "menu1" is item 0, the one onShow selects.
    if (auto* tab = elem<ui::Tab>("tab0"))
        if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
}

// frameAction is set to null after deletion because onShow, onHide and OnClickClose test it before
// use.
void MainDesignationFrame::onUnLoad() {
    wnd_list.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// Each opening starts over at the first tab with the strip at its left end, whatever was chosen
// before. The selection marks the box, and the explicit refreshScrollWnd call makes sure the
// matching panel is built and shown.
void MainDesignationFrame::onShow() {
    BaseWnd::onShow();
    if (frameAction) frameAction->showAction();
    if (auto* strip = elem<ui::ScrollArea>("Scroll")) strip->scrollTo(0, 0);
    curSecondWindow = 1;
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    if (auto* tab = elem<ui::Tab>("tab0")) tab->select(0);
    refreshScrollWnd("menu1");
}

// The modal flag set in onShow is taken back here; left on, it would outlast the visible window.
void MainDesignationFrame::onHide() {
    for (auto& [name, tab] : wnd_list) tab->hideWnd();
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void MainDesignationFrame::OnClickClose(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void MainDesignationFrame::onClickMainMenu(const Value& args) {
    if (const ui::Control* tapped = ui::controlOf(args["window"])) refreshScrollWnd(tapped->name());
}

void MainDesignationFrame::refreshScrollWnd(const std::string& name) {
    const TitlesTabClass* chosen = nullptr;
    for (const TitlesTabClass& t : kTitlesTabClasses)
        if (name == t.button) chosen = &t;
    if (!chosen) return;
    // Skips the four letters of "menu" and reads the number, so "menu3" gives 3. The lookup above
    // has already limited the name to the table's entries.
    curSecondWindow = std::atoi(name.c_str() + 4);
    // The lookup inserts an empty pointer for a tab not seen before. It must be filled before the
    // loop below, which calls hideWnd on every entry without a null test.
    auto& tab = wnd_list[chosen->cls];
    if (!tab) {
        const std::string cls = chosen->cls;
        if (cls == "CommonDesignationWnd") tab = std::make_unique<CommonDesignationWnd>(this, mRootFrame);
        else if (cls == "UnusualDesignationWnd") tab = std::make_unique<UnusualDesignationWnd>(this, mRootFrame);
        else tab = std::make_unique<SuperUnusualDesignationWnd>(this, mRootFrame);
    }
    // Hiding all panels first and then showing one means the previously open tab need not be
    // remembered.
    for (auto& [cls, t] : wnd_list) t->hideWnd();
    tab->showWnd();
}

// The left arrow stops at the strip's start; the right one stops where the last step still fits.
void MainDesignationFrame::onChangeBtn(const Value& args) {
    // The strip can move by 920 - 510 = 410. Steps of 115 to the right stop at 115, 230, 345 and
    // then 410, as the last one is cut short; from there the left arrow goes to 295, 180, 65 and
    // 0.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    auto* strip = elem<ui::ScrollArea>("Scroll");
    if (!tapped || !strip) return;
    const float x = strip->scrollPos().x;
    if (tapped->name() == "up_btn") strip->scrollTo(std::max(0.0f, x - kTabStep), 0);
    else strip->scrollTo(std::min(kStripW - kTitlesStripViewW, x + kTabStep), 0);
}

}  // namespace rpg
