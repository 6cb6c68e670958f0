/*
 * Keeps the legion pages behind one strip of tabs and shows one of them at a time. Pages live in
 * pages_ under their number: page 1 is made when the window loads, the others on their first
 * visit, and they are kept until dropPages. A change of page always makes the page if needed,
 * hides all pages and then shows the wanted one. While the window is shown it also follows member
 * events, which decide whether the applications tab is enabled, and the on-screen keyboard, which
 * moves the whole window.
 */
#include "game/ui/Legion/LegionFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Legion/LegionApplayListWindow.h"
#include "game/ui/Legion/LegionMemberWindow.h"
#include "game/ui/Legion/LegionNewsWindow.h"
#include "game/ui/Legion/LegionWarehouseWindow.h"
#include "game/ui/Legion/LegionPage.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kStripY = 92, kStripH = 56;
constexpr float kStripX = (DESIGN_WIDTH - LegionFrame::kStripWidth) / 2;
constexpr const char* kTabFont = "ht_20_cc_stroke_ublack_Y10";
constexpr const char* kTabFontOn = "ht_20_cc_stroke_saddlebrown_Y10";

// The tabs by page number, and the place of each in the strip: the warehouse tab stands where the
// hidden fourth would.
struct TabRow {
    const char* name;
    const char* key;
    float x;
};
// The order is part of the logic: entry i belongs to page i + 1, and highlightTab looks tabs up
// that way. The number ending each name is the page that onClickMenu opens, so "menu5" leads to
// page 5.
constexpr TabRow kTabs[] = {{"menu1", "LEGIONHINT3", 0},
                            {"menu2", "LEGIONHINT4", 115},
                            {"menu3", "LEGIONHINT5", 230},
                            {"menu4", "LEGIONHINT17", 345},
                            {"menu5", "LEGIONHINT27", 345}};

// Lists the strip, the tabs and the two arrows; the tabs all share one handler. The arrows start
// hidden.
std::vector<ElemInfo> hubControls() {
    std::vector<ElemInfo> c = {
        {.index_type = T::ScrollWidget, .name = "Scroll", .x = kStripX, .y = kStripY, .w = LegionFrame::kStripWidth,
         .h = kStripH},
        {.index_type = T::Tab, .name = "tab", .parent = "Scroll", .x = 0, .y = 0, .w = LegionFrame::kStripWidth,
         .h = kStripH},
    };
    for (const TabRow& t : kTabs)
        c.push_back({.index_type = T::CheckBox, .name = t.name, .parent = "tab", .x = t.x, .y = 0,
                     .w = LegionFrame::kTabWidth, .h = kStripH, .titleKey = t.key, .font = kTabFont,
                     .color = "white", .image = "gouxuan_tab", .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &LegionFrame::onClickMenu});
    c.push_back({.index_type = T::Button, .name = "up_btn", .x = kStripX - 50, .y = kStripY + 8, .w = 40, .h = 40,
                 .image = "scorllbar_up", .event_name = ui::UiEvent::MouseUp, .fun_index = &LegionFrame::onClickUp,
                 .visible = false});
    c.push_back({.index_type = T::Button, .name = "next_btn", .x = kStripX + LegionFrame::kStripWidth + 10,
                 .y = kStripY + 8, .w = 40, .h = 40, .image = "scorllbar_down", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &LegionFrame::onClickNext, .visible = false});
    return c;
}
}  // namespace

WindowDesc LegionFrame::describe() {
    return {.path = "Legion/LegionFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = hubControls(), .madeInCode = {"news_wnd"}};
}

// ---- life

void LegionFrame::init(Args&) { curPage_ = 1; }

void LegionFrame::destory() { dropPages(); }

void LegionFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &LegionFrame::onClickReturn, this);
    }
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION"));
    // The controls from describe() exist only after this call, so everything below that looks up
    // tabs, strip or arrows has to follow it.
    createControls();
    // All five boxes are added in table order, the hidden fourth included. That keeps item number
    // = page - 1, so page 5 is selected with item 4; leaving menu4 out would shift it.
    if (auto* tab = elem<ui::Tab>("tab"))
        for (const TabRow& t : kTabs)
            if (auto* box = elem<ui::CheckBox>(t.name)) tab->addItem(box);
    if (ui::Control* hidden = elem("menu4")) hidden->setVisible(false);
    if (auto* strip = elem<ui::ScrollArea>("Scroll")) strip->setContentSize(kStripWidth, kStripH);
    if (ui::Control* up = elem("up_btn")) up->setScale(-1);
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/legion"), Value(), {},
                                          &BaseWnd::hideWnd, this);
    // Page 1 opens on every show, so it is made at once. It is hidden right away because the
    // window itself is only being loaded.
    pages_[1] = std::make_unique<LegionNewsWindow>(this, mRootFrame, mRootWindow);
    pages_[1]->onHide();
}

void LegionFrame::onUnLoad() { dropPages(); }

void LegionFrame::onShow() {
    BaseWnd::onShow();
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    sendBareRequest(opCodes::C2G_FACTION_MEMBER_REFRESH, true);
    // Both events end in onMemberChange, so the applications tab is set again when the member list
    // arrives and whenever a single member changes.
    RegisterEvent(EventDefine::GET_CLUB_MENBER_LIST, &LegionFrame::onMemberChange, this);
    RegisterEvent(EventDefine::GET_CLUB_UPDATE_MENBER, &LegionFrame::onMemberChange, this);
    // Every show starts on the info page, whatever page the hub closed on.
    hidePages();
    // Selecting the item moves only the tab control; the page, the tab fonts and curPage_ are each
    // brought back to page 1 separately below.
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(0);
    if (LegionPage* info = page(1)) info->onShow();
    scrollStrip(0, 0);
    highlightTab(1);
    if (ui::Control* back = mElemList["return"]) back->setVisible(true);
    curPage_ = 1;
    for (const char* arrow : {"up_btn", "next_btn"})
        if (ui::Control* c = elem(arrow)) c->setVisible(false);
    RegisterEvent(EventDefine::SYSTEM_IME_SHOW, &LegionFrame::onImeShow, this);
    RegisterEvent(EventDefine::SYSTEM_IME_HIDE, &LegionFrame::onImeHide, this);
    sendBareRequest(opCodes::C2G_FACTIONMAP_QUERY);
}

void LegionFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        // Puts the window back in the centre in case the keyboard had moved it. The keyboard's
        // hide event is no longer heard after this method, so nothing else would undo the shift
        // before the next show.
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
    }
    UnRegisterEvent(EventDefine::GET_CLUB_MENBER_LIST, &LegionFrame::onMemberChange, this);
    UnRegisterEvent(EventDefine::GET_CLUB_UPDATE_MENBER, &LegionFrame::onMemberChange, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, &LegionFrame::onImeShow, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, &LegionFrame::onImeHide, this);
    // Every page gets its onHide as well, so that pages stop their own listening and timers along
    // with the hub.
    hidePages();
    if (frameAction) frameAction->stop();
    BaseWnd::onHide();
}

// Pages are hidden before they are destroyed, which gives each the chance to end what its onShow
// began. Both destory and onUnLoad come here; the second call finds an empty map and a null
// action.
void LegionFrame::dropPages() {
    for (auto& [index, p] : pages_)
        if (p) p->onHide();
    pages_.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// ---- pages

LegionPage* LegionFrame::page(int index) const {
    // Uses find and not the index operator, so asking for a page not made yet gives null without
    // adding an empty entry.
    auto it = pages_.find(index);
    return it == pages_.end() ? nullptr : it->second.get();
}

// Makes a page on its first visit and leaves an existing one untouched. Page 1 comes from onLoad
// and 4 has no page, so both fall to the default.
void LegionFrame::makePage(int index) {
    if (page(index) || !mRootFrame) return;
    switch (index) {
        case 2: pages_[2] = std::make_unique<LegionMemberWindow>(this, mRootFrame); break;
        case 3: pages_[3] = std::make_unique<LegionApplayListWindow>(this, mRootFrame); break;
        case 5: pages_[5] = std::make_unique<LegionWarehouseWindow>(this, mRootFrame); break;
        default: break;
    }
}

// Hides pages that are already hidden too, so a page's onHide must bear being called without an
// onShow before it.
void LegionFrame::hidePages() {
    for (auto& [index, p] : pages_)
        if (p) p->onHide();
}

// Opens a page by number and ignores 4 and numbers outside the range. Choosing the page already
// open hides and shows it again, which for the applications page means a new request for its list.
void LegionFrame::openPage(int index) {
    if (index < 1 || index > kPageCount || index == 4) return;
    highlightTab(index);
    // Made before hidePages, so a new page goes through onHide once before its first onShow.
    makePage(index);
    if (index == 3) GuideSystem::getInstance()->clearBtnTips("juntuanshenqing");
    hidePages();
    if (LegionPage* p = page(index)) p->onShow();
    curPage_ = index;
}

// Only the font tells the open tab from the rest; the title colour is white for all. kPageCount
// must not exceed the number of entries in kTabs, as it bounds the index here.
void LegionFrame::highlightTab(int index) {
    for (int i = 1; i <= kPageCount; ++i)
        if (ui::Control* tab = elem(kTabs[i - 1].name)) {
            tab->setTitleColor(ui::colorByName("white"));
            tab->setFont(i == index ? kTabFontOn : kTabFont);
        }
}

// The clamp lets callers pass a plain sum: one tab back from position 0 is negative and becomes 0.
void LegionFrame::scrollStrip(float x, double ms) {
    if (auto* strip = elem<ui::ScrollArea>("Scroll")) strip->scrollTo(std::clamp(x, 0.0f, kStripWidth), 0, ms);
}

void LegionFrame::onShortOpen(int index) {
    // Tested here as well as in openPage, which returns silently: without this line a refused
    // number would still move the tab and the strip.
    if (index < 1 || index > kPageCount || index == 4) return;
    openPage(index);
    // A click on a tab selects it by itself, but an opening from code does not, so the tab control
    // is moved here.
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(index - 1);
    scrollStrip(static_cast<float>(index) * kTabWidth, 0);
}

// Goes straight to the applications page, without passing through the strip, and so does not
// depend on whether its tab is enabled.
void LegionFrame::shortCut() {
    makePage(3);
    hidePages();
    if (LegionPage* p = page(3)) p->onShow();
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(2);
    highlightTab(3);
    curPage_ = 3;
}

// Gives no number while the window is hidden, because curPage_ keeps its last value after closing.
std::optional<int> LegionFrame::getCurShowMenu() const {
    if (!mRootFrame || !mRootFrame->isVisible()) return std::nullopt;
    return curPage_;
}

// ---- handlers

void LegionFrame::onClickMenu(const Value& args) {
    const ui::Control* tab = ui::controlOf(args["window"]);
    if (!tab) return;
    // The page number is read from the end of the tab's name; a name without one opens nothing.
    if (std::optional<int> n = ui_util::NameEndNumber(tab->name())) openPage(*n);
}

void LegionFrame::onClickReturn(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void LegionFrame::onClickUp(const Value&) {
    if (auto* strip = elem<ui::ScrollArea>("Scroll")) scrollStrip(strip->scrollPos().x - kTabWidth, 200);
}

void LegionFrame::onClickNext(const Value&) {
    if (auto* strip = elem<ui::ScrollArea>("Scroll")) scrollStrip(strip->scrollPos().x + kTabWidth, 200);
}

// Only the leader, a sub-leader or an elder reach the applications page from the strip.
void LegionFrame::onMemberChange(const Value&) {
    ui::Control* applications = elem("menu3");
    if (!applications) return;
    // Disabled first, so the tab ends up enabled only for the three posts below. A hero not found
    // among the members leaves it off.
    applications->setEnabled(false);
    const Value me = ClubSystem::getInstance()->getRoleClub(GetHeroProperty("id").toInteger());
    const int64_t post = me.get("post").toInteger();
    if (post == opFactionOfficeOptions::LEADER || post == opFactionOfficeOptions::SUB_LEADER ||
        post == opFactionOfficeOptions::ELDER)
        applications->setEnabled(true);
}

void LegionFrame::onImeShow(const Value&) {
    if (!mRootFrame || !mRootFrame->isVisible()) return;
    // Raises the window by a third of its height to make room for the keyboard: a frame 720 high
    // gets an offset of -240. onImeHide and onHide both return it to the centre.
    mRootFrame->setAlign(ui::Align::CenterTop, 0, -mRootFrame->size().h / 3);
}

void LegionFrame::onImeHide(const Value&) {
    if (!mRootFrame || !mRootFrame->isVisible()) return;
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
}

}  // namespace rpg
