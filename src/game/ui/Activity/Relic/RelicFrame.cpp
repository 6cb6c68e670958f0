/*
 * Shows the relic map as a pager of a few reused page windows, each with eight mine cells, that
 * slides over any number of areas. A swipe or arrow turns the view, onPageChange moves the current
 * area and asks for its list, and after a short wait onSettle puts the view back and repaints the
 * windows around that area. curPageIndex is the area, counted from 1, while curShowPageIndex is
 * the window in view, counted from 0. Refresh events repaint only windows that hold the area
 * concerned, and bHandle is off while code itself moves the view.
 */
#include "game/ui/Activity/Relic/RelicFrame.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/RelicChooseAreaFrame.h"
#include "game/ui/Activity/Relic/RelicGetMaxRankFrame.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kMapW = 640, kMapH = 960;
constexpr float kPageY = 110, kPageH = 770;
constexpr float kBottomY = 888, kBottomH = 64;
constexpr float kBadge = 36;

// Place of one cell inside its page. The size only picks the picture the cell wears until
// paintCell sets it from the record. The lowest row ends at 590 + 170 = 760, inside the page
// height of 770.
struct CellPlace {
    float x, y, h;
    int size;
};
// The pyramid of the eight cells, 200 wide each.
constexpr CellPlace kCells[RelicActivity::kMinesPerArea] = {
    {220, 0, 200, 1},   {100, 210, 190, 2}, {340, 210, 190, 2}, {100, 410, 170, 3},
    {340, 410, 170, 3}, {10, 590, 170, 3},  {220, 590, 170, 3}, {430, 590, 170, 3},
};

// A size that is neither small nor middle gets the big picture, so an unknown value still shows
// something.
std::string mineImage(int64_t size) {
    if (size == opRelicMineType::Small) return "jinKuang_xiao";
    if (size == opRelicMineType::Middle) return "jinKuang_zhong";
    return "jinKuang_da";
}

// The buttons are 150 wide and describe places them 157 apart (10, 167, 324, 481), so the last
// ends at 631 of 640.
ElemInfo bottomButton(const char* name, const char* key, float x, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .x = x, .y = kBottomY, .w = 150, .h = kBottomH, .titleKey = key,
            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler)};
}

// Replaces the whole text of a displayer. The text is parsed as markup, so tokens such as "#lime"
// or "#br" take effect and outside text has to be escaped by the caller. A null displayer is
// skipped, which lets callers pass a lookup result straight in.
void setRich(ui::RichDisplayer* rich, const std::string& text, const std::string& font = "ht_20_cc_stroke_ublack") {
    if (!rich) return;
    rich->clear();
    rich->addText(XmlConverter::parseText(text, XmlStyle{.default_color = "white", .defalut_font = font}));
}
}  // namespace

// The amount of a product as a cell and the mine window write it: coins as the coin icon, a
// material as its coloured name, then the amount.
std::string relicProductText(int64_t entry, const std::string& amount) {
    if (entry == 1) return "#PRIZE_JINBI_33" + amount;
    return GetSuCaiNameColorByEntryId(Value(entry)) + amount;
}

// The action is made on the first call and kept in the caller's pointer, so a later call with
// another origin still uses the first one. An origin that is not a control falls back to the chat
// button as the starting point.
void relicGrowOut(BaseWnd* window, FrameExplodeAction*& action, const ObjectRef& origin) {
    ui::Control* root = window->getRootFrame();
    if (!root) return;
    if (!action) {
        if (auto* from = dynamic_cast<ui::Control*>(origin.get()))
            action = FrameExplodeAction::New(root, from, Value(), {}, &BaseWnd::hideWnd, window);
        else
            action = FrameExplodeAction::New(root, "MiniChatFrame/chat_btn", Value(), {}, &BaseWnd::hideWnd, window);
    }
    action->showAction();
    root->setVisible(true);
    root->setModal(true);
}

// Holds only the fixed controls. The page windows and their cells are made in loops in onLoad,
// since their names and places follow from the window and mine numbers.
WindowDesc RelicFrame::describe() {
    using P = RelicFrame;
    return {
        .path = "Activity/Relic/RelicFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "map_bg", .x = 0, .y = 0, .w = kMapW, .h = kMapH, .image = "yiJiDiTu_01",
             .touchPassThrough = true},
            {.index_type = T::PageWidget, .name = "pageView", .x = 0, .y = kPageY, .w = kMapW, .h = kPageH},
            {.index_type = T::Button, .name = "rule_btn", .x = 20, .y = 20, .w = 70, .h = 70, .image = "TKZTshuoMing",
             .event_name = E::MouseUp, .fun_index = &P::onClickRule},
            {.index_type = T::Button, .name = "area_btn", .x = 440, .y = 20, .w = 60, .h = 60, .image = "moDaoShenJiaJT",
             .event_name = E::MouseUp, .fun_index = &P::onClickArea},
            {.index_type = T::Label, .name = "area_title", .x = 170, .y = 24, .w = 260, .h = 52, .title = "",
             .font = "ht_30_cc_stroke_ublack", .color = "peachpuff", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "fight_count", .x = 420, .y = 82, .w = 210, .h = 26,
             .displayFlags = ui::TEXT_RIGHT | ui::TEXT_VCENTER},
            {.index_type = T::Button, .name = "left_arrow", .x = 0, .y = 420, .w = 50, .h = 80, .image = "jianTou",
             .event_name = E::MouseUp, .fun_index = &P::onClickLeft},
            {.index_type = T::Button, .name = "right_arrow", .x = kMapW - 50, .y = 420, .w = 50, .h = 80, .image = "jianTou",
             .event_name = E::MouseUp, .fun_index = &P::onClickRight},
            bottomButton("rank_btn", "MY_RELIC_TEXT25", 10, &P::onClickRank),
            bottomButton("defend_btn", "RELIC_BTN_DEFEND_RECORD", 167, &P::onClickDefendList),
            bottomButton("my_btn", "RELIC_BTN_MY_RELIC", 324, &P::onClickMyRelic),
            bottomButton("close_btn2", "BUTTON_CLOSE", 481, &P::onClickClose),
        },
    };
}

void RelicFrame::onLoad() {
    // Without the activity the area count is 0 and the totals are nil; applyPlacement then takes
    // its first branch and keeps the view on the first window.
    auto [areas, mines] = relicActivity() ? relicActivity()->getTotalRelicInfo() : std::pair<int, Value>{0, Value()};
    realTotalRegionCount = areas;
    totalMineCount = mines;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kMapW, kMapH);
    // These parts belong to the template and have no use here, as the frame brings its own title
    // and close button.
    for (const char* unused : {"return", "title_bg", "abcdefgTips02"})
        if (ui::Control* c = mElemList[unused]) c->setVisible(false);
    createControls();
    // Both arrows share one picture, so the left one is turned round by its scale.
    if (ui::Control* arrow = mElemList["left_arrow"]) arrow->setScale(-1);
    if (ui::Control* area = mElemList["area_btn"]) area->setRotation(180);
    std::vector<ElemInfo> cells;
    // The page windows stand side by side in the pager at 0, 640, 1280 and so on. They are not
    // tied to areas: cell names carry the window number k, and applyPlacement decides which area a
    // window shows.
    for (int k = 1; k <= totalRegionCount; ++k) {
        const std::string page = "page" + std::to_string(k);
        cells.push_back({.index_type = T::Window, .name = page, .parent = "pageView",
                         .x = kMapW * static_cast<float>(k - 1), .y = 0, .w = kMapW, .h = kPageH});
        for (int n = 1; n <= RelicActivity::kMinesPerArea; ++n) {
            const CellPlace& c = kCells[n - 1];
            const std::string cell = cellName(k, n, "cell");
            cells.push_back({.index_type = T::Button, .name = cell, .parent = page, .x = c.x, .y = c.y, .w = 200, .h = c.h,
                             .image = mineImage(c.size), .event_name = E::MouseUp, .fun_index = &RelicFrame::onClickMine});
            cells.push_back({.index_type = T::Label, .name = cellName(k, n, "top"), .parent = cell, .x = 0, .y = 0, .w = 200,
                             .h = 34, .scale_image = "ziYuanShuLiangDi", .visible = false, .touchPassThrough = true});
            cells.push_back({.index_type = T::RichDisplayer, .name = cellName(k, n, "title"), .parent = cell, .x = 0,
                             .y = 0, .w = 200, .h = 34, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER,
                             .visible = false, .touchPassThrough = true});
            cells.push_back({.index_type = T::ImageBox, .name = cellName(k, n, "shield"), .parent = cell, .x = 200 - kBadge,
                             .y = 36, .w = kBadge, .h = kBadge, .image = "huDunTB", .visible = false, .touchPassThrough = true});
            cells.push_back({.index_type = T::Label, .name = cellName(k, n, "bottom"), .parent = cell, .x = 0,
                             .y = c.h - 52, .w = 200, .h = 52, .scale_image = "xiYuanXinXiDi", .touchPassThrough = true});
            cells.push_back({.index_type = T::ImageBox, .name = cellName(k, n, "badge"), .parent = cell, .x = 4,
                             .y = c.h - 52 + 8, .w = kBadge, .h = kBadge, .image = "zhanLing_moWu", .touchPassThrough = true});
            cells.push_back({.index_type = T::RichDisplayer, .name = cellName(k, n, "holder"), .parent = cell,
                             .x = 4 + kBadge, .y = c.h - 52, .w = 200 - 8 - kBadge, .h = 52,
                             .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER, .touchPassThrough = true});
        }
    }
    // The cells go in after createControls because their pages name "pageView" as parent, which
    // has to exist by then.
    ui_util::CreateElem(cells, mRootFrame, mElemList, this);
    if (ui::PageWidget* view = pageView()) {
        view->setPageCount(totalRegionCount);
        ui_util::SubscribeEvent(view, E::PageChange, &RelicFrame::onPageChange, this);
    }
    // Only the caption for now; writeFightCount adds the number once a page is painted or the hero
    // changes.
    if (auto* line = elem<ui::RichDisplayer>("fight_count")) setRich(line, "#lime" + Localize_cns("RELIC_TIPS15"));
    writeTitle();
    setArrowsVisible();
    // The action is given hideWnd here, which is why onClickClose goes through it and calls
    // hideWnd directly only when there is no action.
    frameAction_ = FrameExplodeAction::New(mRootFrame, "SecondMenuFrame/relic", Value(), {}, &BaseWnd::hideWnd, this);
}

void RelicFrame::onUnLoad() {
    // The action is deleted and its pointer cleared, since onShow, onHide and onClickClose test
    // that pointer before use. The area numbers go back to 0, which means a window with no area.
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
    realTotalRegionCount = 0;
    totalMineCount = Value();
    for (int& a : shownArea_) a = 0;
}

void RelicFrame::onShow() {
    BaseWnd::onShow();
    // Each registration here has its counterpart in onHide; a new one must be added in both
    // places.
    RegisterEvent(EventDefine::RELIC_LIST_REFRESH, &RelicFrame::onListRefresh, this);
    RegisterEvent(EventDefine::RELIC_ONE_REFRESH, &RelicFrame::onOneRefresh, this);
    RegisterEvent(EventDefine::RELIC_MY_REFRESH, &RelicFrame::onMyRefresh, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &RelicFrame::onHeroUpdate, this);
    bHandle = true;
    if (frameAction_) frameAction_->showAction();
    if (ui::PageWidget* view = pageView()) {
        // The view is put on the remembered window with handling off, so that onPageChange does
        // not take this for a swipe and change the area.
        bHandle = false;
        view->setCurrentPage(curShowPageIndex, false);
        bHandle = true;
    }
    // An argument without an area makes onListRefresh paint the current one from what the activity
    // already holds, so the page is filled before any new answer arrives.
    onListRefresh(Value());
    onMyRefresh();
    // The test keeps a repeated show from starting a second timer and losing the id of the first.
    if (!timer) {
        curTime = 0;
        timer = Timer::getInstance()->setTimer(&RelicFrame::onTick, this, 1000);
    }
}

void RelicFrame::onHide() {
    UnRegisterEvent(EventDefine::RELIC_LIST_REFRESH, &RelicFrame::onListRefresh, this);
    UnRegisterEvent(EventDefine::RELIC_ONE_REFRESH, &RelicFrame::onOneRefresh, this);
    UnRegisterEvent(EventDefine::RELIC_MY_REFRESH, &RelicFrame::onMyRefresh, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &RelicFrame::onHeroUpdate, this);
    if (frameAction_) frameAction_->stop();
    stopTimer(timer);
    // A settle cut short by the hide gives the screen its touches back.
    if (updateNextTimer) {
        stopTimer(updateNextTimer);
        setViewInputEnabled(true);
        enableArrows(true);
        bHandle = true;
    }
    BaseWnd::onHide();
}

// Takes the id by reference and sets it to 0, which stands for no timer throughout this class.
// onListRefresh and onHide rely on that to tell whether a settle is pending.
void RelicFrame::stopTimer(int& id) {
    if (id) Timer::getInstance()->killTimer(id);
    id = 0;
}

ui::PageWidget* RelicFrame::pageView() const { return elem<ui::PageWidget>("pageView"); }

// ---- paging

void RelicFrame::onOpenPage(int page) {
    curPageIndex = page;
    writeTitle();
    if (relicActivity()) relicActivity()->requestStartByPage(page);
    applyPlacement();
    setArrowsVisible();
}

void RelicFrame::writeTitle() {
    if (ui::Control* title = mElemList["area_title"]) title->setTitle(format(Localize_cns("RELIC_TITLE"), curPageIndex));
}

// Goes by the window in view, not the area: applyPlacement puts the first area in the first window
// and, when there are several, the last area in the last window. A single area sits in the first
// window and so keeps its right arrow, a case onClickRight handles.
void RelicFrame::setArrowsVisible() {
    if (ui::Control* l = mElemList["left_arrow"]) l->setVisible(curShowPageIndex != 0);
    if (ui::Control* r = mElemList["right_arrow"]) r->setVisible(curShowPageIndex != totalRegionCount - 1);
}

void RelicFrame::enableArrows(bool on) {
    for (const char* a : {"left_arrow", "right_arrow"})
        if (ui::Control* c = mElemList[a]) c->setEnabled(on);
}

// Chooses the window to stand on so that the neighbours of the current area lie beside it. With 5
// areas, area 1 gives windows 1, 2, none with the first in view; area 3 gives 2, 3, 4 with the
// middle in view; area 5 gives none, 4, 5 with the third in view. A 0 leaves a window unpainted.
// pageWindowOf encodes the same layout, so the two must change together.
void RelicFrame::applyPlacement() {
    const int c = curPageIndex, n = realTotalRegionCount;
    if (c <= 1) {
        curShowPageIndex = 0;
        shownArea_[0] = 1, shownArea_[1] = n >= 2 ? 2 : 0, shownArea_[2] = 0;
    } else if (c >= n) {
        curShowPageIndex = 2;
        shownArea_[0] = 0, shownArea_[1] = c - 1, shownArea_[2] = c;
    } else {
        curShowPageIndex = 1;
        shownArea_[0] = c - 1, shownArea_[1] = c, shownArea_[2] = c + 1;
    }
    if (ui::PageWidget* view = pageView()) {
        // The old flag is restored instead of being set to true, because onSettle calls this with
        // handling already off and turns it on itself.
        const bool was = bHandle;
        bHandle = false;
        view->setCurrentPage(curShowPageIndex, false);
        bHandle = was;
    }
    for (int k = 1; k <= totalRegionCount; ++k)
        if (shownArea_[k - 1] > 0) paintPageWindow(k, shownArea_[k - 1]);
}

void RelicFrame::onPageChange(const Value&) {
    ui::PageWidget* view = pageView();
    // Leaves moves made by the code alone, and also a swipe that ended on the window it started
    // from.
    if (!bHandle || !view || view->currentPage() == curShowPageIndex) return;
    const bool right = view->currentPage() > curShowPageIndex;
    // With a single area there is nowhere to go: the page goes back and nothing is asked.
    if ((right && curPageIndex >= realTotalRegionCount) || (!right && curPageIndex <= 1)) {
        bHandle = false;
        view->setCurrentPage(curShowPageIndex, true);
        bHandle = true;
        return;
    }
    // The area moves by one step while the window index is read from the view. Until the settle
    // the two may not match the layout of applyPlacement: with 5 areas, going right from area 2
    // leaves area 3 in the third window, though its place is the middle one.
    curPageIndex += right ? 1 : -1;
    curShowPageIndex = view->currentPage();
    enableArrows(false);
    writeTitle();
    setArrowsVisible();
    if (relicActivity()) relicActivity()->requestStartByPage(curPageIndex);
    // Any earlier wait is dropped first, so only one settle can be pending.
    stopTimer(updateNextTimer);
    updateNextTimer = Timer::getInstance()->setTimer(&RelicFrame::onSettle, this, kSettleMs);
    // Input stays off until onSettle, or onHide if the window closes sooner, turns it back on; a
    // path that stops the settle timer must do the same.
    setViewInputEnabled(false);
}

// Ends a page turn. The view goes back to the window applyPlacement chooses, with all windows
// repainted for the new area, so there is again a page to swipe to on either side where an area
// exists.
void RelicFrame::onSettle(double) {
    stopTimer(updateNextTimer);
    bHandle = false;
    applyPlacement();
    bHandle = true;
    enableArrows(true);
    // Asked again because the window index may have changed. With 2 areas, going right first lands
    // on the middle window with both arrows shown; the placement then moves to the third and the
    // right arrow goes.
    setArrowsVisible();
    setViewInputEnabled(true);
}

void RelicFrame::onClickLeft(const Value&) {
    enableArrows(false);
    if (curPageIndex <= 1) return;
    // The click only turns the view. The area, the title and the request follow in onPageChange,
    // just as for a swipe.
    if (ui::PageWidget* view = pageView()) view->setCurrentPage(view->currentPage() - 1, true);
    setViewInputEnabled(false);
}

void RelicFrame::onClickRight(const Value&) {
    enableArrows(false);
    // A single area (or the last) has no page on: the arrows come back at once.
    if (curPageIndex >= realTotalRegionCount) {
        enableArrows(true);
        return;
    }
    if (ui::PageWidget* view = pageView()) view->setCurrentPage(view->currentPage() + 1, true);
    setViewInputEnabled(false);
}

// ---- painting

int RelicFrame::pageWindowOf(int area) const {
    const int c = curPageIndex, n = realTotalRegionCount;
    if (area == c + 1) return c == 1 ? 2 : 3;
    if (area == c) return c == 1 ? 1 : (c == n ? 3 : 2);
    if (area == c - 1) return c == n ? 2 : 1;
    return 0;
}

void RelicFrame::paintPageWindow(int k, int area) {
    // Area 1 passes even while the known count is 0.
    if (area > realTotalRegionCount && area != 1) return;
    const Value list = relicActivity() ? relicActivity()->getRelicListByArea(area) : Value();
    if (list.isTable()) {
        // Every cell is hidden first and only those with a record come back, so no mine of the
        // area shown earlier in this window remains. If the list is not a table, the cells stay as
        // they were.
        for (int n = 1; n <= RelicActivity::kMinesPerArea; ++n)
            if (ui::Control* cell = mElemList[cellName(k, n, "cell")]) cell->setVisible(false);
        for (const auto& [key, record] : *list.tablePtr()) {
            // The key is the mine number; a key that is no number becomes 0 and is skipped along
            // with any outside 1 to 8.
            const int64_t n = key.toInteger(0);
            if (n < 1 || n > RelicActivity::kMinesPerArea) continue;
            if (ui::Control* cell = mElemList[cellName(k, static_cast<int>(n), "cell")]) cell->setVisible(true);
            paintCell(k, static_cast<int>(n), record);
        }
    }
    writeFightCount();
}

void RelicFrame::writeFightCount() {
    // The save record counts fights used, so the line shows the limit less that count. A missing
    // record counts as none used.
    const int64_t used = getSaveRecord(opSaveRecordKey::relicMineCount).toInteger(0);
    if (auto* line = elem<ui::RichDisplayer>("fight_count"))
        setRich(line, "#lime" + Localize_cns("RELIC_TIPS15") + ":" + std::to_string(opRelicExploreConfig::FightCount - used));
}

void RelicFrame::paintCell(int k, int n, const Value& record) {
    ui::Control* top = mElemList[cellName(k, n, "top")];
    auto* title = elem<ui::RichDisplayer>(cellName(k, n, "title"));
    ui::Control* shield = mElemList[cellName(k, n, "shield")];
    // The cell is reused for other mines, so the optional parts are hidden first and each branch
    // shows just what it needs.
    for (ui::Control* c : {top, static_cast<ui::Control*>(title), shield})
        if (c) c->setVisible(false);
    const int64_t size = record.get("relicType").toInteger(opRelicMineType::Small);
    if (ui::Control* cell = mElemList[cellName(k, n, "cell")]) cell->setImage(mineImage(size));
    ui::Control* badge = mElemList[cellName(k, n, "badge")];
    auto* holder = elem<ui::RichDisplayer>(cellName(k, n, "holder"));
    const Value info = record.get("playerInfo");
    const bool attacked = record.get("lockState").toNumber() > 0;
    // A text in the second field means a player holds the mine; without it the cell is painted as
    // held by monsters.
    if (info.get(2).isText()) {
        const bool mine = info.get(1) == GetHeroProperty("id");
        if (badge) badge->setImage(mine ? "zhanLing_ziJi" : "zhanLing_WanJia");
        const std::string level = info.get(3).isNil() ? Localize_cns("RELIC_TIPS5") : info.get(3).toString();
        // The colour marks the hero's own mine. The name passes through escapeTokens because this
        // string is parsed as markup, while the colour and line break tokens around it must stay
        // live.
        std::string text = std::string(mine ? "#cyan" : "#nor") + "Lv" + level + XmlConverter::escapeTokens(info.get(2).text());
        if (info.get(4).toInteger() != 0 && info.get(5).isText())
            text += "#br#darksalmon" + Localize_cns("JUNTUAN") + ":" + XmlConverter::escapeTokens(info.get(5).text());
        setRich(holder, text);
        if (top) top->setVisible(true);
        if (title) title->setVisible(true);
        if (shield && relicActivity() && !relicActivity()->getRelicProtectStateByInfo(record).first.isNil()) shield->setVisible(true);
        std::string line;
        const Value prizeTime = record.get("prizeInfo").get(2);
        // A mine under attack shows only the attack mark; the prize box appears otherwise, and
        // only until its time has passed.
        if (attacked) line += "#PRIZE_ATTACK";
        else if (!prizeTime.isNil() && prizeTime.toInteger() >= GetServerTime()) line += "#RELIC_PRIZE_BOX";
        if (info.get(6).toNumber() > 0) line += "#PRIZE_FATION_BUFF";
        const Value product = record.get("produce").get(2);
        // A product without an entry counts as coins. The amount is rounded down, so 12.9 is
        // written as 12.
        const int64_t entry = product.get(1).isNil() ? 1 : product.get(1).toInteger();
        line += relicProductText(entry, std::to_string(static_cast<int64_t>(std::floor(product.get(2).toNumber()))));
        setRich(title, line);
    } else {
        if (badge) badge->setImage("zhanLing_moWu");
        const int level = relicActivity() ? relicActivity()->getMonsterLevelByRelicType(static_cast<int>(size)) : 0;
        setRich(holder, "#limeLv " + std::to_string(level) + Localize_cns("MY_RELIC_TEXT9"));
        if (attacked) {
            if (top) top->setVisible(true);
            if (title) title->setVisible(true);
            setRich(title, "#PRIZE_ATTACK");
        }
    }
    // The badge and the holder text stand centred together across the cell.
    if (badge && holder) {
        // Measured after the holder text is set, as the width depends on it. The text is capped at
        // 156: a width of 100 puts the badge at 32 and the text at 68, and a full 156 gives 4 and
        // 40, the places they were created with.
        const float textW = std::min(holder->layoutWidth(), 200 - 8 - kBadge);
        const float left = (200 - kBadge - textW) / 2;
        badge->setPos(left, badge->y());
        holder->setPos(left + kBadge, holder->y());
    }
}

// ---- events

void RelicFrame::onListRefresh(const Value& args) {
    // While a page turn settles, the windows do not yet match pageWindowOf, so painting could hit
    // the wrong one. Nothing is lost, as onSettle repaints from the activity's lists.
    if (updateNextTimer) return;
    const Value area = args.get("relicAreaID");
    if (area.isNil()) {
        // No area given means the window in view, which is repainted and noted as holding the
        // current area.
        const int k = curShowPageIndex + 1;
        shownArea_[k - 1] = curPageIndex;
        paintPageWindow(k, curPageIndex);
        return;
    }
    const int k = pageWindowOf(static_cast<int>(area.toInteger()));
    if (k == 0) return;
    paintPageWindow(k, static_cast<int>(area.toInteger()));
}

void RelicFrame::onOneRefresh(const Value& args) {
    const int area = static_cast<int>(args.get("relicAreaID").toInteger());
    const int n = static_cast<int>(args.get("relicID").toInteger());
    // A mine in an area that no window holds is ignored; its page is painted from the list when
    // the area comes up.
    const int k = pageWindowOf(area);
    if (k == 0 || n < 1 || n > RelicActivity::kMinesPerArea || !relicActivity()) return;
    const Value record = relicActivity()->getOneRelic(area, n);
    if (record.isNil()) return;
    paintCell(k, n, record);
}

void RelicFrame::onMyRefresh(const Value&) {
    // Without a mine of the hero's own the button is disabled. onClickMyRelic still asks the
    // activity again and does not use this copy.
    myRelicInfo = relicActivity() ? relicActivity()->getMyRelic() : Value();
    if (ui::Control* my = mElemList["my_btn"]) my->setEnabled(!myRelicInfo.isNil());
}

void RelicFrame::onHeroUpdate(const Value&) { writeFightCount(); }

void RelicFrame::onTick(double) {
    // Counts one-second ticks and asks for the current area's list again on the tick after
    // kRequeryTicks, then starts over from 0.
    if (++curTime > kRequeryTicks) {
        curTime = 0;
        if (relicActivity()) relicActivity()->requestStartByPage(curPageIndex);
    }
}

// ---- buttons

void RelicFrame::onClickMine(const Value& args) {
    ui::Control* cell = ui::controlOf(args["window"]);
    RelicActivity* r = relicActivity();
    if (!cell || !r) return;
    const std::string& name = cell->name();
    // The mine number is the last character of the cell name, so cell names must end in it and it
    // must stay a single digit, which eight mines per area allow.
    const int n = name.empty() ? 0 : name.back() - '0';
    if (n < 1 || n > RelicActivity::kMinesPerArea) return;
    // The area comes from the current page, not the name, because the name holds only the window
    // number and windows change areas.
    const int area = curPageIndex;
    const Value record = r->getOneRelic(area, n);
    // Sent before the check below, so a mine with no record here is still asked for.
    r->sendMsgOneRelicInfo(area, n);
    if (record.isNil()) {
        Log::Error("RelicFrame.onClickMine no mine %d of area %d", n, area);
        return;
    }
    // Set before the mine window opens, so the chosen record is already in the activity when that
    // window shows.
    r->setCurRelicInfo(record);
    if (auto* w = WngMrg::getInstance()->getWindow<MyRelicFrame>("MyRelicFrame")) w->SetRelicInfoAndShow(area, n);
}

void RelicFrame::onClickMyRelic(const Value&) {
    RelicActivity* r = relicActivity();
    const Value my = r ? r->getMyRelic() : Value();
    if (my.isNil()) return;
    // The first field is the area and the second the mine. The area need not be the one in view,
    // and the map does not move to it.
    const int area = static_cast<int>(my.get(1).toInteger()), n = static_cast<int>(my.get(2).toInteger());
    const Value record = r->getOneRelic(area, n);
    if (record.isNil()) {
        Log::Error("RelicFrame.onClickMyRelic no mine %d of area %d", n, area);
        return;
    }
    r->setCurRelicInfo(record);
    r->sendMsgOneRelicInfo(area, n);
    if (auto* w = WngMrg::getInstance()->getWindow<MyRelicFrame>("MyRelicFrame")) w->SetRelicInfoAndShow(area, n);
}

void RelicFrame::onClickRule(const Value&) {
    if (BaseWnd* w = WngMrg::getInstance()->getWindow<BaseWnd>("RelicDescribeFrame")) w->showWnd();
}

void RelicFrame::onClickArea(const Value&) {
    if (auto* w = WngMrg::getInstance()->getWindow<RelicChooseAreaFrame>("RelicChooseAreaFrame")) {
        // The button is handed over before showWnd, so the window already has it when it shows.
        w->setShowAction(mElemList["area_btn"]);
        w->showWnd();
    }
}

void RelicFrame::onClickRank(const Value&) {
    if (auto* w = WngMrg::getInstance()->getWindow<RelicGetMaxRankFrame>("RelicGetMaxRankFrame")) {
        w->setShowAction(mElemList["rank_btn"]);
        w->showWnd();
    }
}

void RelicFrame::onClickDefendList(const Value&) { Icon_OpenLoadedWindows("RelicDefendListFrame"); }

void RelicFrame::onClickClose(const Value&) {
    if (frameAction_) frameAction_->hideAction();
    else hideWnd();
}

}  // namespace rpg
