/*
 * Builds the welfare pages the player may see and switches between them through a strip of
 * numbered buttons. A static table decides which pages can exist. Each show compares it with the
 * server's closed list, adds or drops pages, then rebinds buttons and tips to the result. Page
 * names and page objects sit in two parallel lists, and strip position n means entry n - 1 in
 * both, so they must change together. Pages must be built before the strip is labelled, and the
 * strip labelled before red dots are refreshed, because tips find their buttons through the strip
 * records.
 */
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/Welfare/DivinationWindow.h"
#include "game/ui/Activity/Welfare/EverydayWindow.h"
#include "game/ui/Activity/Welfare/ExchangeCodeWindow.h"
#include "game/ui/Activity/Welfare/FBAppraiseWindow.h"
#include "game/ui/Activity/Welfare/FeedBackWindow.h"
#include "game/ui/Activity/Welfare/GradeWindow.h"
#include "game/ui/Activity/Welfare/InvestmentWindow.h"
#include "game/ui/Activity/Welfare/InviteWindow.h"
#include "game/ui/Activity/Welfare/PrayWindow.h"
#include "game/ui/Activity/Welfare/RankWindow.h"
#include "game/ui/Activity/Welfare/ShareWindow.h"
#include "game/ui/Activity/Welfare/ShopAppraiseWindow.h"
#include "game/ui/Activity/Welfare/WarHornWindow.h"
#include "game/ui/Activity/Welfare/WelfarePage.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kStripX = 62, kStripY = 105, kButtonW = 113, kButtonH = 74, kArrowW = 50;
constexpr const char* kLabelFont = "ht_20_cc_stroke_ublack_Y10";
constexpr const char* kChosenFont = "ht_20_cc_stroke_saddlebrown_Y10";

// A page the hub may build, in the order of the walk; `closedId` 0: the server cannot close it.
struct Candidate {
    // Doubles as the key stored in wnd_list and as the name PushOpenFrame looks for, so it must be
    // unique in the table.
    const char* name;
    int tabId;
    // Compared with the ids in the activity's out list; it is a different number from tabId, which
    // tips and entry lookups use.
    int closedId;
    const char* labelKey;
    BaseWnd* (*make)();
    // Asked only when the page is not built yet. A page already built stays even if this later
    // turns false; only the closed list removes it.
    bool (*allowed)();
};

// Gives every page class the same plain function signature, so the table can hold its constructor
// as a pointer.
template <class P>
BaseWnd* makePage() {
    return P::New();
}

bool always() { return true; }
bool outsideReview() { return !GAME_FRESH; }
// All three conditions must hold: the target is neither iPhone nor iPad, GAME_FRESH is off, and
// the SDK flag is set. The flag is read last, so it is not queried when an earlier condition
// fails.
bool storeRating() {
    const engine::Platform p = gb.target_platform;
    return p != engine::Platform::IPhone && p != engine::Platform::IPad && !GAME_FRESH &&
           sdk_bridge::flag("IsShopAppComment", false);
}
bool socialRating() { return !GAME_FRESH && sdk_bridge::flag("IsFBComment", false); }

// Built once on first use and never changed afterwards, so the pointers candidateOf returns stay
// valid. Its order is the strip order of a first build.
const std::vector<Candidate>& candidates() {
    static const std::vector<Candidate> list{
        {"EverydayWindow", 2, 21, "QIANDAOJIANGLI", &makePage<EverydayWindow>, &always},
        {"InvestmentWindow", 13, 0, "INVESTMENT_ACTIVITY", &makePage<InvestmentWindow>, &always},
        {"DivinationWindow", 4, 27, "DIVINATION_HIMI2", &makePage<DivinationWindow>, &always},
        {"InviteWindow", 7, 26, "INVITE", &makePage<InviteWindow>, &outsideReview},
        {"ExchangeCodeWindow", 8, 23, "DUIHUANMA", &makePage<ExchangeCodeWindow>, &outsideReview},
        {"ShopAppraiseWindow", 12, 32, "SHANGCHENGPINGJIA", &makePage<ShopAppraiseWindow>, &storeRating},
        {"FBAppraiseWindow", 14, 33, "FB_APPRAISE", &makePage<FBAppraiseWindow>, &socialRating},
    };
    return list;
}

// Returns null for an unknown name. Callers here dereference the result unchecked, which holds
// because wnd_list receives names from this same table only.
const Candidate* candidateOf(const std::string& name) {
    for (const Candidate& c : candidates())
        if (name == c.name) return &c;
    return nullptr;
}

// Positions start at 1. The number at the end of the name is what onClickMenu reads back to learn
// which button was tapped, so the digits must stay last.
std::string buttonName(int position) { return "menu" + std::to_string(position); }
std::string labelName(int position) { return buttonName(position) + "_label"; }

// A missing button, a missing dot and a hidden dot all count as no red dot.
bool hasRedDot(const ui::Control* button) {
    const ui::Control* dot = button ? button->findChild(kRedDotName) : nullptr;
    return dot && dot->isVisible();
}
}  // namespace

// Lays out the fixed controls. With the strip at x 62 and 515 wide, the left arrow starts at 62 -
// 50 - 5 = 7 and the right one at 62 + 515 + 5 = 582. The pulses overlap the arrows and pass
// touches through, so the arrows stay clickable while pulsing.
WindowDesc WelfareGetFrame::describe() {
    std::vector<ElemInfo> c{
        {.index_type = T::Button, .name = "left_btn", .x = kStripX - kArrowW - 5, .y = kStripY + 10, .w = kArrowW,
         .h = 55, .event_name = ui::UiEvent::MouseUp, .fun_index = &WelfareGetFrame::onClickLeft},
        {.index_type = T::Button, .name = "right_btn", .x = kStripX + kStripW + 5, .y = kStripY + 10, .w = kArrowW,
         .h = 55, .image = "YaoQingJianTou", .event_name = ui::UiEvent::MouseUp,
         .fun_index = &WelfareGetFrame::onClickRight},
        {.index_type = T::AnimBox, .name = "left_pulse", .x = kStripX - kArrowW - 15, .y = kStripY, .w = kArrowW + 20,
         .h = 75, .anim_name = "guideFang", .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::AnimBox, .name = "right_pulse", .x = kStripX + kStripW - 5, .y = kStripY, .w = kArrowW + 20,
         .h = 75, .anim_name = "guideFang", .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::ScrollWidget, .name = "menu_scroll", .x = kStripX, .y = kStripY, .w = kStripW, .h = kStripH},
    };
    // All buttons are made up front and hidden; labelStrip later shows as many as there are pages.
    // At a pitch of 115 and a width of 113, button 3 starts at x 230 and neighbours are 2 apart.
    for (int i = 1; i <= kMenuCount; ++i) {
        c.push_back({.index_type = T::CheckBox, .name = buttonName(i), .parent = "menu_scroll",
                     .x = kPitch * static_cast<float>(i - 1), .y = 0, .w = kButtonW, .h = kButtonH,
                     .image = "fuLiAnNiu", .event_name = ui::UiEvent::MouseUp, .fun_index = &WelfareGetFrame::onClickMenu,
                     .visible = false, .overflow = true});
        // The label covers its whole button, so it must let touches through for the tap to reach
        // the button.
        c.push_back({.index_type = T::RichDisplayer, .name = labelName(i), .parent = buttonName(i), .x = 0, .y = 0,
                     .w = kButtonW, .h = kButtonH, .touchPassThrough = true});
    }
    return {
        .path = "Activity/Welfare/WelfareGetFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .delayed = {
            &EverydayWindow::description(),
            &RankWindow::description(),
            &ExchangeCodeWindow::description(),
            &FeedBackWindow::description(),
            &WarHornWindow::description(),
            &PrayWindow::description(),
            &InviteWindow::description(),
            &InvestmentWindow::description(),
            &DivinationWindow::description(),
            &ShareWindow::description(),
            &ShopAppraiseWindow::description(),
            &FBAppraiseWindow::description(),
            &GradeWindow::description(),
        },
        .controls = std::move(c),
    };
}

void WelfareGetFrame::init(Args& args) {
    BaseWnd::init(args);
    wnd_list.clear();
    open_wnd.clear();
    menucount = kMenuCount;
    curShowMenuIndex = 1;
}

// Deletes whatever pages remain. After onUnLoad the list is already empty, so no page is deleted
// twice.
void WelfareGetFrame::destory() {
    BaseWnd::destory();
    for (BaseWnd* page : open_wnd) Delete(page);
    open_wnd.clear();
    wnd_list.clear();
}

// ---- life

void WelfareGetFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("FULI"));
    if (ui::Control* close = mElemList["return"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &WelfareGetFrame::OnClickClose, this);
    if (ui::Control* closeTitle = mElemList["return_title"]) closeTitle->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    for (int i = 1; i <= kMenuCount; ++i) {
        // The shared group makes the buttons exclusive: onShow and showPage check the new button
        // and never uncheck the old one.
        auto* button = elem<ui::CheckBox>(buttonName(i));
        button->setCheckMode(true);
        button->setGroup(1);
    }
    // The left arrow is the right one's image turned round.
    if (ui::DrawOp* op = ui_util::CreateWidgetImagePtr(elem("left_btn"), "YaoQingJianTou")) op->mirrored = true;
    ui_util::SubscribeEvent(elem("menu_scroll"), ui::UiEvent::ScrollChange, &WelfareGetFrame::onStripScroll, this);
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/welfar"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

void WelfareGetFrame::onUnLoad() {
    // The pages' panels go with the frame; the hub keeps no pages past it.
    for (BaseWnd* page : open_wnd) Delete(page);
    open_wnd.clear();
    wnd_list.clear();
    // These records and pointers refer to strip buttons of the frame being unloaded, so they must
    // not outlive it.
    menuBtnList.clear();
    showList.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void WelfareGetFrame::onShow() {
    BaseWnd::onShow();
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // From here the order matters: pages first, then strip records and tip bindings, then all
    // pages hidden before the first one is shown. The tip refresh comes late because labelStrip
    // hides every red dot.
    buildPages();
    labelStrip();
    for (BaseWnd* page : open_wnd) page->onHide();
    if (!open_wnd.empty()) elem<ui::CheckBox>(buttonName(1))->setChecked(true);
    curShowMenuIndex = 1;
    if (!open_wnd.empty()) open_wnd.front()->onShow();
    drawLabels();
    updateBtnTips();
    GuideSystem::getInstance()->clearBtnTips("huodong");
}

void WelfareGetFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    for (BaseWnd* page : open_wnd) page->onHide();
    if (frameAction) frameAction->stop();
    BaseWnd::onHide();
}

// Lets other layers call the hub by operation name, with the operand in entry 1 of args.
// Operations without a result answer true, the two lookups answer a control that may be null, and
// unknown names go to the base class.
Value WelfareGetFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "PushOpenFrame") return PushOpenFrame(args.get(1).toString()), Value(true);
    if (operation == "updateBtnTips") return updateBtnTips(), Value(true);
    if (operation == "setUpdateBtnList") return setUpdateBtnList(args.get(1)), Value(true);
    if (operation == "removeBtnTips") return removeBtnTips(args.get(1).toInteger()), Value(true);
    if (operation == "getWindowByInfo") return Value(static_cast<Object*>(getWindowByInfo(args.get(1))));
    if (operation == "getMenuBtnByShowBtnID")
        return Value(static_cast<Object*>(getMenuBtnByShowBtnID(args.get(1).toInteger())));
    return BaseWnd::layerCall(operation, args);
}

// ---- pages

void WelfareGetFrame::buildPages() {
    std::set<int64_t> closed;
    // Without an activity object, or when the list is not a table, nothing counts as closed. The
    // list is read from index 1.
    if (WelfareActivity* welfare = welfare_ui::activity()) {
        const Value out = welfare->GetOutList();
        for (size_t i = 1; out.isTable() && i <= out.len(); ++i) closed.insert(out.get(static_cast<int64_t>(i)).toInteger());
    }
    ui::Control* interfaceRoot = getRootWindow();
    for (const Candidate& c : candidates()) {
        const auto at = std::find(wnd_list.begin(), wnd_list.end(), c.name);
        const bool isClosed = c.closedId != 0 && closed.count(c.closedId) != 0;
        if (at != wnd_list.end()) {
            // Erasing invalidates the iterator, so the index is taken first and the loop moves
            // straight on.
            if (isClosed) dropPage(static_cast<size_t>(at - wnd_list.begin()));
            continue;
        }
        if (isClosed || !c.allowed()) continue;
        BaseWnd* page = c.make();
        if (auto* p = dynamic_cast<WelfarePage*>(page)) p->attach(this, mRootFrame, interfaceRoot);
        wnd_list.push_back(c.name);
        open_wnd.push_back(page);
    }
    // The scroll width follows the number of pages, not the number of buttons: seven pages give 7
    // x 115 = 805.
    elem<ui::ScrollArea>("menu_scroll")->setContentSize(kPitch * static_cast<float>(open_wnd.size()), kStripH);
}

// The page is hidden and its panel fetched and released while the page object still exists; only
// then is it deleted. Both lists lose the same index, which shifts later pages one position left,
// so the strip must be labelled again afterwards.
void WelfareGetFrame::dropPage(size_t at) {
    BaseWnd* page = open_wnd[at];
    page->onHide();
    if (auto* p = dynamic_cast<WelfarePage*>(page))
        if (ui::Control* panel = p->pagePanel()) ui_util::ReleaseWindow(panel);
    Delete(page);
    wnd_list.erase(wnd_list.begin() + static_cast<std::ptrdiff_t>(at));
    open_wnd.erase(open_wnd.begin() + static_cast<std::ptrdiff_t>(at));
}

void WelfareGetFrame::labelStrip() {
    menuBtnList.clear();
    for (int i = 1; i <= kMenuCount; ++i) {
        ui::Control* button = elem(buttonName(i));
        const size_t k = static_cast<size_t>(i - 1);
        button->setVisible(k < wnd_list.size());
        if (k < wnd_list.size()) menuBtnList.push_back({i, candidateOf(wnd_list[k])->tabId});
    }
    // Must come after the loop, since binding looks up buttons in the records just filled.
    bindTipButtons();
}

void WelfareGetFrame::drawLabels() {
    for (size_t k = 0; k < wnd_list.size(); ++k) {
        const int position = static_cast<int>(k) + 1;
        welfare_ui::WriteRich(elem(labelName(position)), Localize_cns(candidateOf(wnd_list[k])->labelKey), "white",
                              position == curShowMenuIndex ? kChosenFont : kLabelFont, ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    }
}

// Shared by taps and PushOpenFrame. A position outside 1 to the page count is ignored. The
// position is stored before drawLabels runs, because that decides which label gets the chosen
// font.
void WelfareGetFrame::showPage(int position) {
    if (position < 1 || position > static_cast<int>(open_wnd.size())) return;
    curShowMenuIndex = position;
    elem<ui::CheckBox>(buttonName(position))->setChecked(true);
    for (BaseWnd* page : open_wnd) page->onHide();
    open_wnd[static_cast<size_t>(position) - 1]->onShow();
    drawLabels();
    // The close button overlaps the page area's bottom: bring it back above the page.
    if (ui::Control* close = mElemList["return"]) {
        close->setVisible(false);
        close->setVisible(true);
        close->moveToFront();
    }
}

void WelfareGetFrame::PushOpenFrame(const std::string& name) {
    const auto at = std::find(wnd_list.begin(), wnd_list.end(), name);
    if (at == wnd_list.end()) return;
    showPage(static_cast<int>(at - wnd_list.begin()) + 1);
}

void WelfareGetFrame::onClickMenu(const Value& args) {
    // A tap on "menu3" yields 3 and opens open_wnd[2]; a name without a number does nothing.
    const std::optional<int> position = ui_util::NameEndNumber(args.get("name").toString());
    if (position) showPage(*position);
}

// ---- tips

ui::Control* WelfareGetFrame::buttonOfTab(int tabId) {
    for (const MenuBtn& b : menuBtnList)
        if (b.indexID == tabId) return mElemList[buttonName(b.menuID)];
    return nullptr;
}

// The strip's buttons stand for other pages after a page was dropped or added: the welfare tips
// leave every strip button first, then mark the buttons of their pages now.
void WelfareGetFrame::bindTipButtons() {
    GuideSystem* guide = GuideSystem::getInstance();
    for (int i = 1; i <= kMenuCount; ++i) {
        ui::Control* button = elem(buttonName(i));
        for (const GuideSystem::WelfareTip& tip : GuideSystem::welfareTips()) guide->unbindBtnTips(tip.key, button);
        if (ui::Control* dot = button->findChild(kRedDotName)) dot->setVisible(false);
    }
    for (const GuideSystem::WelfareTip& tip : GuideSystem::welfareTips())
        if (ui::Control* button = getMenuBtnByShowBtnID(tip.id)) guide->bindBtnTips(tip.key, mRootFrame, button);
}

// Each tip is cleared before its state is applied, so one that no longer holds disappears. The
// arrows come last because they depend on which dots are visible by then.
void WelfareGetFrame::updateBtnTips() {
    GuideSystem* guide = GuideSystem::getInstance();
    guide->clearBtnTips("qdjl");
    if (const Value key = guide->checkHaveDailyGet().second; key.isText()) guide->showBtnList(key.text());
    const bool fund = guide->checkHaveInvestment().second;
    guide->clearBtnTips("tzjh");
    if (fund) guide->showBtnList("tzjh");
    const Value vip = guide->checkHaveVIPSignIn().second;
    guide->clearBtnTips("VIPSignIn");
    if (vip.isText()) guide->showBtnList(vip.text());
    // The sign-in and the VIP sign-in mark one button: a key cleared after another was set hid
    // their common dot, so the keys that stand draw it again.
    for (const GuideSystem::WelfareTip& tip : GuideSystem::welfareTips())
        if (guide->hasBtnTips(tip.key)) guide->showBtnList(tip.key);
    updateArrows();
}

// Takes the keys of the table and ignores its values. Indices are added to those already held, and
// removeBtnTips takes them out again one at a time.
void WelfareGetFrame::setUpdateBtnList(const Value& list) {
    const Table* t = list.tablePtr();
    if (!t) return;
    for (const auto& [key, value] : *t) saveShowBtnList.insert(key.toInteger());
}

void WelfareGetFrame::removeBtnTips(int64_t index) {
    GuideSystem* guide = GuideSystem::getInstance();
    // The named tip is cleared only if the index was really held, so a repeated removal skips this
    // step.
    if (saveShowBtnList.erase(index) != 0) {
        if (index == 1002) guide->clearBtnTips("boss");
        else if (index == 1003) guide->clearBtnTips("gzks");
        else if (index == 1004) guide->clearBtnTips("djds");
    }
    if (isVisible()) {
        updateBtnTips();
        return;
    }
    // While the hub is hidden, its entry tip is recomputed from what is left. With 1002 and 1003
    // held, removing 1002 leaves 1003, so "huodong" is shown again; removing 1003 as well leaves
    // it cleared.
    guide->clearBtnTips("huodong");
    if (!saveShowBtnList.empty()) guide->showBtnList("huodong");
}

ui::Control* WelfareGetFrame::getWindowByInfo(const Value& info) {
    return buttonOfTab(static_cast<int>(info.get("entryID").toInteger()));
}

ui::Control* WelfareGetFrame::getMenuBtnByShowBtnID(int64_t id) {
    const Value list = GuideSystem::getInstance()->getButtonPathList(id);
    if (!list.isTable()) {
        Log::Error("WelfareGetFrame.getMenuBtnByShowBtnID Err !! id: %d get null List", id);
        return nullptr;
    }
    // The path list maps window names to a number; the entry under this window's name is a tab id.
    // A missing or non-numeric entry means the tip has no button here.
    const Value tab = list.get("WelfareGetFrame");
    return tab.isNumber() ? buttonOfTab(static_cast<int>(tab.toInteger())) : nullptr;
}

// ---- strip

void WelfareGetFrame::updateArrows() {
    ui::Control* left = elem("left_pulse");
    ui::Control* right = elem("right_pulse");
    left->setVisible(false);
    right->setVisible(false);
    showList.clear();
    for (const MenuBtn& b : menuBtnList)
        if (ui::Control* button = mElemList[buttonName(b.menuID)]; hasRedDot(button)) showList.push_back(button);
    const float offset = elem<ui::ScrollArea>("menu_scroll")->scrollPos().x;
    bool anyInView = false, anyLeft = false, anyRight = false;
    for (const ui::Control* button : showList) {
        const float l = button->x(), r = button->x() + button->width();
        if (l >= offset && r <= offset + kStripW) anyInView = true;
        if (l < offset) anyLeft = true;
        if (r > offset + kStripW) anyRight = true;
    }
    if (anyInView) return;
    left->setVisible(anyLeft);
    right->setVisible(anyRight);
}

void WelfareGetFrame::onStripScroll(const Value&) { updateArrows(); }

void WelfareGetFrame::onClickLeft(const Value&) {
    auto* strip = elem<ui::ScrollArea>("menu_scroll");
    const float to = strip->scrollPos().x - kPitch;
    // Moves one button pitch and stops at the left edge: from 50 the target would be -65, so it
    // becomes 0.
    strip->scrollTo(to <= 0 ? 0 : to, 0, 200);
}

void WelfareGetFrame::onClickRight(const Value&) {
    auto* strip = elem<ui::ScrollArea>("menu_scroll");
    const float end = kPitch * static_cast<float>(open_wnd.size());
    const float to = strip->scrollPos().x + kPitch;
    strip->scrollTo(to >= end ? end : to, 0, 200);
}

// ---- keyboard and close

void WelfareGetFrame::onImeShow(const Value& args) { adjustImePos(args); }

void WelfareGetFrame::onImeHide(const Value&) {
    if (mRootFrame) mRootFrame->setPos(0, 0);
}

void WelfareGetFrame::OnClickClose(const Value&) {
    // Closing goes through the frame action, which was given hideWnd at load; without an action
    // the window is hidden directly.
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

}  // namespace rpg
