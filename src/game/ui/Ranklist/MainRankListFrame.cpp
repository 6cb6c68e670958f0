/*
 * Hosts the ranking pages in one window and shows one at a time, chosen by a strip of main tabs
 * and, for two of them, a second strip. A tab's control name leads to a page class name, and that
 * name to a maker, which runs the first time the page is wanted; afterwards the page is only
 * hidden and shown again. Opening the window always returns it to the first tab. The number of the
 * current main tab decides which second strip is visible, and the last clicked names keep a
 * repeated click from reloading a page. Unloading destroys the pages.
 */
#include "game/ui/Ranklist/MainRankListFrame.h"

#include <algorithm>
#include <functional>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Ranklist/ChampionRankWnd.h"
#include "game/ui/Ranklist/FirstPassRankPages.h"
#include "game/ui/Ranklist/PetRankPages.h"
#include "game/ui/Ranklist/RankListPages.h"
#include "game/ui/Ranklist/SkyTowerRankWnd.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kFrameW = 650, kFrameH = 920;
// The strip spans x = 50 to 600 in a frame 650 wide, which leaves room for an arrow 40 wide on
// each side: the left at 6 to 46, the right at 604 to 644.
constexpr float kStripX = 50, kStripY = 86, kStripW = 550, kStripH = 56;
// The strip ends at y = 142, so the second band begins 3 units below it.
constexpr float kSecondY = 145, kSecondH = 58;
const XmlStyle kMainTitleStyle{.default_color = "white", .defalut_font = "HT_20_cc_stroke"};
const XmlStyle kSecondTitleStyle{.default_color = "white", .defalut_font = "ht_20_cc"};

struct MainTab {
    const char* key;
    const char* page;
};
// Entry n - 1 belongs to the control "menu" + n. The handlers treat tabs 3, 6 and 8 specially by
// number, so reordering these entries means changing those checks as well.
constexpr MainTab kMainTabs[MainRankListFrame::menucount] = {
    {"BTN_TOLLGATE_FIRSTPASS_LIST1", "TollgateFirstPassRankWnd"},
    {"BTN_SKYTOWER_FIRSTPASS_LIST1", "SkyTowerFirstPassRankWnd"},
    {"BTN_LABEL_ROLE_RANK", "RoleLevelRankWnd"},
    {"BTN_LABEL_UNDERLING_RANK", "StrongestUnderlingRankWnd"},
    {"BTN_LABEL_UNDERLING_EQUIP_RANK", "UnderlingEquipRankWnd"},
    {"BTN_LABEL_LEGION_RANK", "LegionLevelRankWnd"},
    {"EVERYDAY_CHAMPION", "ChampionRankWnd"},
    {"TITLE_TIANKONGZHITA", "SkyTowerRankWnd"},
};
// The first page here and in the legion list is also the page of main tab 3 or 6, so a main tab
// opens the page its first second tab stands for.
constexpr const char* kRolePages[] = {"RoleLevelRankWnd", "UnderlingPowerRankWnd", "UnderlingCountRankWnd",
                                      "VIPLevelRankWnd"};
constexpr const char* kLegionPages[] = {"LegionLevelRankWnd", "LegionPopularityRankWnd", "LegionTotalPowerRankWnd"};

// onClickMainMenu reads the number back from the end of this name.
std::string mainTabName(int n) { return "menu" + std::to_string(n); }

// Every page class, and how the hub makes it.
using PageMaker = std::function<std::unique_ptr<RankTabPage>(ui::Control*)>;
// Every page class used here must be constructible from the frame alone.
template <class P>
PageMaker maker() {
    return [](ui::Control* frame) { return std::make_unique<P>(frame); };
}
// The keys must match the class names in the tab tables above, as makePage returns null for a name
// that is not listed.
const std::map<std::string, PageMaker>& pageMakers() {
    static const std::map<std::string, PageMaker> makers = {
        {"TollgateFirstPassRankWnd", maker<TollgateFirstPassRankWnd>()},
        {"SkyTowerFirstPassRankWnd", maker<SkyTowerFirstPassRankWnd>()},
        {"RoleLevelRankWnd", maker<RoleLevelRankWnd>()},
        {"UnderlingPowerRankWnd", maker<UnderlingPowerRankWnd>()},
        {"UnderlingCountRankWnd", maker<UnderlingCountRankWnd>()},
        {"VIPLevelRankWnd", maker<VIPLevelRankWnd>()},
        {"LegionLevelRankWnd", maker<LegionLevelRankWnd>()},
        {"LegionPopularityRankWnd", maker<LegionPopularityRankWnd>()},
        {"LegionTotalPowerRankWnd", maker<LegionTotalPowerRankWnd>()},
        {"StrongestUnderlingRankWnd", maker<StrongestUnderlingRankWnd>()},
        {"UnderlingEquipRankWnd", maker<UnderlingEquipRankWnd>()},
        {"ChampionRankWnd", maker<ChampionRankWnd>()},
        {"SkyTowerRankWnd", maker<SkyTowerRankWnd>()},
    };
    return makers;
}

// The second strips and their band start hidden, and refreshSecondMenuWindow shows them when their
// main tab is chosen. tabBox is a child of the scroll area, so the main tabs move when that
// scrolls.
std::vector<ElemInfo> hubControls() {
    return {
        {.index_type = T::Label, .name = "secondBg", .x = 15, .y = kSecondY, .w = kFrameW - 30, .h = kSecondH,
         .scale_image = "diBuDi", .visible = false},
        {.index_type = T::ScrollWidget, .name = "scroll_view", .x = kStripX, .y = kStripY, .w = kStripW, .h = kStripH},
        {.index_type = T::Tab, .name = "tabBox", .parent = "scroll_view", .x = 0, .y = 0,
         .w = MainRankListFrame::kStripContent, .h = kStripH, .overflow = true},
        {.index_type = T::Button, .name = "leftBtn", .x = 6, .y = kStripY + 8, .w = 40, .h = 40,
         .image = "scorllbar_up", .event_name = E::MouseUp, .fun_index = &MainRankListFrame::onChangeBtn},
        {.index_type = T::Button, .name = "rightBtn", .x = kStripX + kStripW + 4, .y = kStripY + 8, .w = 40, .h = 40,
         .image = "scorllbar_up", .event_name = E::MouseUp, .fun_index = &MainRankListFrame::onChangeBtn},
        {.index_type = T::Tab, .name = "secondroletab", .x = 0, .y = kSecondY + 3, .w = kFrameW, .h = kSecondH - 6,
         .visible = false},
        {.index_type = T::Tab, .name = "secondlegiontab", .x = 0, .y = kSecondY + 3, .w = kFrameW, .h = kSecondH - 6,
         .visible = false},
    };
}

// A rich-text title over a tab, centred on it, letting touches through to the tab.
void addTabTitle(ElemList& list, ui::Control* frame, Object* owner, const std::string& tab, float w, float h,
                 const std::string& text, const XmlStyle& style) {
    // Derived from the tab's name, so each title has its own entry in the shared control list.
    const std::string name = tab + "_title";
    ui_util::CreateElem({{.index_type = T::RichDisplayer, .name = name, .parent = tab, .x = 0, .y = 0, .w = w, .h = h,
                          .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true}},
                        frame, list, owner);
    // The text is skipped when the control is missing or of another kind, since the cast then
    // gives null.
    if (auto* title = dynamic_cast<ui::RichDisplayer*>(list[name])) title->addText(XmlConverter::parseText(text, style));
}
}  // namespace

// Maps tab names to page classes, main and second tabs in one table, so refreshScrollWnd need not
// know which strip was clicked. "menu3" gives RoleLevelRankWnd, "secondrolemenu2"
// UnderlingPowerRankWnd and "secondlegionmenu3" LegionTotalPowerRankWnd. It is built at the first
// call and then reused.
const std::map<std::string, std::string>& MainRankListFrame::ScrollWndBottonNameList() {
    static const std::map<std::string, std::string> list = [] {
        std::map<std::string, std::string> m;
        for (int n = 1; n <= menucount; ++n) m[mainTabName(n)] = kMainTabs[n - 1].page;
        for (int n = 1; n <= 4; ++n) m["secondrolemenu" + std::to_string(n)] = kRolePages[n - 1];
        for (int n = 1; n <= 3; ++n) m["secondlegionmenu" + std::to_string(n)] = kLegionPages[n - 1];
        return m;
    }();
    return list;
}

WindowDesc MainRankListFrame::describe() {
    return {.path = "Ranklist/MainRankListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = hubControls()};
}

// ---- life

void MainRankListFrame::destory() { dropPages(); }

void MainRankListFrame::onLoad() {
    // This assigns the whole control list, so it has to come before anything that adds controls to
    // it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kFrameW, kFrameH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("RANK_LIST"));
    if (ui::Control* close = mElemList["return"])
        ui_util::SubscribeEvent(close, E::MouseUp, &MainRankListFrame::OnClickClose, this);
    if (ui::Control* label = mElemList["return_title"]) label->setTitle(Localize_cns("BUTTON_CLOSE"));
    // The strips must exist from here on: the tabs made below name them as parents and join their
    // groups.
    createControls();
    if (auto* strip = elem<ui::ScrollArea>("scroll_view")) strip->setContentSize(kStripContent, kStripH);
    for (int n = 1; n <= menucount; ++n) createMainMenu(n);
    // The left arrow is the right one's picture mirrored left to right, in its own place.
    if (ui::Control* left = elem("leftBtn"))
        for (const auto& op : left->draws()) op->mirrored = true;
    createSecondTabs("secondroletab", "secondrolemenu", "BTN_LABEL_ROLE_RANK_", 4, 20, E::Click);
    createSecondTabs("secondlegiontab", "secondlegionmenu", "BTN_LABEL_LEGION_RANK_", 3, 50, E::MouseUp);
    // The action gets hideWnd as its callback. OnClickClose therefore starts the action and calls
    // hideWnd itself only when there is none.
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/ranklist"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

// Makes main tab n at (n - 1) * kTabPitch, so "menu1" starts at 0, and lays its title over it.
void MainRankListFrame::createMainMenu(int n) {
    const std::string name = mainTabName(n);
    ui_util::CreateElem({{.index_type = T::CheckBox, .name = name, .parent = "tabBox",
                          .x = static_cast<float>(n - 1) * kTabPitch, .y = 0, .w = kTabWidth, .h = kStripH,
                          .image = "gouxuan_tab", .event_name = E::Click,
                          .fun_index = &MainRankListFrame::onClickMainMenu}},
                        mRootFrame, mElemList, this);
    addTabTitle(mElemList, mRootFrame, this, name, kTabWidth, kStripH, Localize_cns(kMainTabs[n - 1].key),
                kMainTitleStyle);
    // Being a child of tabBox only places the box; it must also join the group. select(0) goes by
    // position, so tabs have to be added in the order of their numbers.
    if (auto* tab = elem<ui::Tab>("tabBox"))
        if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
}

// Serves both second strips. The number is appended to the control prefix and to the text key
// alike, so "secondrolemenu2" bears the text "BTN_LABEL_ROLE_RANK_2". The control name must also
// be a key of ScrollWndBottonNameList, or a click would open no page.
void MainRankListFrame::createSecondTabs(const char* strip, const char* prefix, const char* key, int count,
                                         float startX, ui::UiEvent event) {
    auto* group = elem<ui::Tab>(strip);
    for (int n = 1; n <= count; ++n) {
        const std::string name = prefix + std::to_string(n);
        ui_util::CreateElem({{.index_type = T::CheckBox, .name = name, .parent = strip,
                              .x = startX + static_cast<float>(n - 1) * kSecondTabWidth, .y = 0, .w = kSecondTabWidth,
                              .h = kSecondH - 6, .image = "gouxuan_tab", .event_name = event,
                              .fun_index = &MainRankListFrame::onClickSecondMenu}},
                            mRootFrame, mElemList, this);
        addTabTitle(mElemList, mRootFrame, this, name, kSecondTabWidth, kSecondH - 6,
                    Localize_cns(key + std::to_string(n)), kSecondTitleStyle);
        if (auto* box = elem<ui::CheckBox>(name); box && group) group->addItem(box);
    }
}

// The pages go with the controls they were built on.
void MainRankListFrame::onUnLoad() { dropPages(); }

// Brings the window back to its first tab, whatever was open when it was last hidden. Pages made
// earlier are still in wnd_list and are used again.
void MainRankListFrame::onShow() {
    BaseWnd::onShow();
    if (frameAction) frameAction->showAction();
    if (auto* strip = elem<ui::ScrollArea>("scroll_view")) strip->scrollTo(0, 0);
    curSecondWindow = 1;
    // With no saved name, the next click on a main tab counts as new even if it is the tab that
    // was open last time.
    saveClickName.clear();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    if (auto* tab = elem<ui::Tab>("tabBox")) tab->select(0);
    selectFirstSecondTabs();
    // Follows curSecondWindow, so it must come after the reset to 1; both second strips are hidden
    // by it.
    refreshSecondMenuWindow();
    // The last visit may have ended on tab 8, which hides the close button.
    setCloseVisible(true);
    // The first page is opened directly, without relying on a click event from the tab selected
    // above.
    if (RankTabPage* first = makePage(kMainTabs[0].page)) first->showWnd();
}

void MainRankListFrame::onHide() {
    // Hiding the pages lets them drop their event handlers. They are kept for the next time the
    // window opens.
    for (auto& [name, p] : wnd_list)
        if (p) p->hideWnd();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    if (frameAction) frameAction->stop();
    BaseWnd::onHide();
}

// Runs from both onUnLoad and destory, so it may run twice. The second run finds an empty list and
// a null action and does nothing, which is why the pointer is reset after Delete.
void MainRankListFrame::dropPages() {
    // Hidden before they are destroyed, so each page goes through its normal closing steps first.
    for (auto& [name, p] : wnd_list)
        if (p) p->hideWnd();
    wnd_list.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// ---- pages

RankTabPage* MainRankListFrame::page(const std::string& className) const {
    // Only looks the page up. A tab not opened so far gives null, and makePage is the one that
    // creates.
    auto it = wnd_list.find(className);
    return it == wnd_list.end() ? nullptr : it->second.get();
}

RankTabPage* MainRankListFrame::makePage(const std::string& className) {
    // A page is made at most once until dropPages, so it keeps its rows and data between visits.
    if (RankTabPage* made = page(className)) return made;
    auto maker = pageMakers().find(className);
    // Checked before wnd_list is touched, so an unknown name leaves no empty entry behind.
    if (maker == pageMakers().end() || !mRootFrame) return nullptr;
    // wnd_list owns the page; the returned pointer is borrowed and ends with dropPages.
    return (wnd_list[className] = maker->second(mRootFrame)).get();
}

// Hides every page before showing the wanted one, so no two are open or listening together. A tab
// name without a page leaves all of them hidden.
void MainRankListFrame::refreshScrollWnd(const std::string& tabName) {
    for (auto& [name, p] : wnd_list)
        if (p) p->hideWnd();
    auto cls = ScrollWndBottonNameList().find(tabName);
    if (cls == ScrollWndBottonNameList().end()) return;
    if (RankTabPage* p = makePage(cls->second)) p->showWnd();
}

void MainRankListFrame::refreshSecondMenuWindow() {
    // These are the positions of the role and legion tabs in kMainTabs. For any other tab the band
    // and both strips are hidden.
    const bool role = curSecondWindow == 3, legion = curSecondWindow == 6;
    if (ui::Control* band = elem("secondBg")) band->setVisible(role || legion);
    if (ui::Control* strip = elem("secondroletab")) strip->setVisible(role);
    if (ui::Control* strip = elem("secondlegiontab")) strip->setVisible(legion);
}

// Resets both strips so that the marked second tab agrees with the page the main tab opens.
void MainRankListFrame::selectFirstSecondTabs() {
    for (const char* strip : {"secondroletab", "secondlegiontab"})
        if (auto* tab = elem<ui::Tab>(strip)) tab->select(0);
}

void MainRankListFrame::setCloseVisible(bool visible) {
    for (const char* name : {"return", "return_title"})
        if (ui::Control* c = mElemList[name]) c->setVisible(visible);
}

// ---- handlers

void MainRankListFrame::OnClickClose(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void MainRankListFrame::onClickMainMenu(const Value& args) {
    const ui::Control* tab = ui::controlOf(args["window"]);
    const std::optional<int> n = tab ? ui_util::NameEndNumber(tab->name()) : std::nullopt;
    // "menu6" yields 6. A name without a number, or with one outside 1 to menucount, is ignored,
    // which also keeps the number valid for the steps below.
    if (!n || *n < 1 || *n > menucount) return;
    // A second click on the open tab only puts the strips right; the page is not hidden and shown
    // again, so it sends no new request.
    if (tab->name() == saveClickName) return refreshSecondMenuWindow();
    saveClickName = tab->name();
    // Otherwise a second tab used before the switch would be taken for a repeated click on coming
    // back and would not open.
    saveSecondClickName.clear();
    curSecondWindow = *n;
    selectFirstSecondTabs();
    // The sky-tower page has a close button of its own.
    setCloseVisible(*n != 8);
    // Reads curSecondWindow, so it has to follow the assignment above.
    refreshSecondMenuWindow();
    refreshScrollWnd(tab->name());
}

void MainRankListFrame::onClickSecondMenu(const Value& args) {
    const ui::Control* tab = ui::controlOf(args["window"]);
    // Only the last second tab is remembered. After a main tab click that name is empty, so the
    // first click on a second tab always goes through.
    if (!tab || tab->name() == saveSecondClickName) return;
    saveSecondClickName = tab->name();
    refreshScrollWnd(tab->name());
}

void MainRankListFrame::onChangeBtn(const Value& args) {
    const ui::Control* arrow = ui::controlOf(args["window"]);
    auto* strip = elem<ui::ScrollArea>("scroll_view");
    if (!arrow || !strip) return;
    const float x = strip->scrollPos().x;
    // Each press moves one step from the current position, held between 0 and kArrowMax: at 0 the
    // left arrow stays at 0, and near the right end the step is cut short.
    const float to = arrow->name() == "leftBtn" ? std::max(0.0f, x - kArrowStep) : std::min(kArrowMax, x + kArrowStep);
    strip->scrollTo(to, 0, 200);
}

}  // namespace rpg
