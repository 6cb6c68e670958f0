/*
 * Draws the sky tower ranking as one scrolling list per force band inside a paged view, and
 * handles taps on its rows and buttons. The constructor fixes the number of bands, then builds the
 * static controls and the lists. A show asks for the ranking and draws the stored answer
 * meanwhile; when the event brings a new one, it is trimmed, kept in topRankList and drawn by
 * refreshRankWindow, after which updatePageWnd brings title, dots and buttons in line with the
 * page in view. Bands and row positions count from 1, the view's pages from 0.
 */
#include "game/ui/Ranklist/SkyTowerRankWnd.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Common/SkyTowerRanges.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Indexed by position minus one, so it serves positions 1 to 3 only; callers must check the
// position first.
constexpr const char* kTowerMedals[] = {"jin", "yin", "tong"};
// The strips are stacked without overlap: the band bar ends at 84, the view runs from 86 to 572,
// the dots from 578 to 600 and the buttons from 606 to 660, within a page height of 667. Changing
// one height means moving everything below it.
constexpr float kTowerHeaderH = 40, kTowerBarY = 40, kTowerBarH = 44, kTowerViewY = 86, kTowerDotsY = 578, kTowerButtonsY = 606, kTowerButtonH = 54;

// The band prefix keeps rows at the same position in different bands apart in the page's single
// name list: the head of position 5 in band 2 is "b2_head5".
std::string towerCell(const std::string& name, int band, int n) {
    return "b" + std::to_string(band) + "_" + name + std::to_string(n);
}
std::string towerListName(int band) { return "rankList" + std::to_string(band); }
std::string towerDotName(int band) { return "dot" + std::to_string(band); }
}  // namespace

SkyTowerRankWnd::SkyTowerRankWnd(ui::Control* rootFrame)
    : RankTabPage(rootFrame, "SkyTowerRank_wnd", kTopUnderStrip) {
    // The band table is filled when the sky tower's ranking window is made (at the manager's start);
    // a page built before that makes the window first.
    if (!SkyTowerForceRangeConfig.isTable() || SkyTowerForceRangeConfig.tablePtr()->empty())
        WngMrg::getInstance()->getWindow("SkyTowerRankFrame");
    // The count is taken once, here, and sets how many lists exist; later code uses it as the
    // upper limit for bands. Without a table it is 0 and no list is made. It must be set before
    // createRankWnd, which loops up to it, and createLayout must also run first because it makes
    // the page view the lists go into.
    classCount_ = SkyTowerForceRangeConfig.isTable() ? static_cast<int>(SkyTowerForceRangeConfig.tablePtr()->size()) : 0;
    createLayout();
    createRankWnd();
}

// The registration holds a pointer to this page, so it has to be gone before the object is.
SkyTowerRankWnd::~SkyTowerRankWnd() { listen(false); }

// Makes the controls that do not depend on the ranking data. The labels and arrows on top of a
// button or bar let touches through, so the button beneath receives the tap.
void SkyTowerRankWnd::createLayout() {
    const float w = kWidth;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = w, .h = height(), .scale_image = "diBuDi",
         .visible = false},
        {.index_type = T::Label, .name = "title1", .x = 10, .y = 4, .w = 100, .h = kTowerHeaderH - 8, .titleKey = "CHAMPION_RANK",
         .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "title2", .x = 110, .y = 4, .w = 240, .h = kTowerHeaderH - 8, .titleKey = "WANJIAXINXI",
         .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "title3", .x = 350, .y = 4, .w = 130, .h = kTowerHeaderH - 8,
         .titleKey = "TOWER_PASS_LAYER", .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "title4", .x = 485, .y = 4, .w = 140, .h = kTowerHeaderH - 8,
         .titleKey = "TOWER_PASS_TIME", .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "classBar", .x = 15, .y = kTowerBarY, .w = w - 30, .h = kTowerBarH,
         .scale_image = "biaoTiDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = "classTitle", .parent = "classBar", .x = 0, .y = 0, .w = w - 30, .h = kTowerBarH,
         .title = "", .font = "ht_22_cc", .color = "yellow", .touchPassThrough = true},
        {.index_type = T::Button, .name = "upBtn", .x = 20, .y = kTowerButtonsY, .w = 150, .h = kTowerButtonH,
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkyTowerRankWnd::onCliclDownNext},
        {.index_type = T::ImageBox, .name = "upArrow", .parent = "upBtn", .x = 6, .y = 12, .w = 30, .h = 30,
         .image = "jianTou", .touchPassThrough = true},
        {.index_type = T::Label, .name = "upTitle", .parent = "upBtn", .x = 30, .y = 0, .w = 120, .h = kTowerButtonH,
         .titleKey = "BUTTON_UP_NEXT", .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "downBtn", .x = w - 170, .y = kTowerButtonsY, .w = 150, .h = kTowerButtonH,
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkyTowerRankWnd::onCliclUpNext},
        {.index_type = T::ImageBox, .name = "downArrow", .parent = "downBtn", .x = 114, .y = 12, .w = 30, .h = 30,
         .image = "jianTou", .touchPassThrough = true},
        {.index_type = T::Label, .name = "downTitle", .parent = "downBtn", .x = 0, .y = 0, .w = 120, .h = kTowerButtonH,
         .titleKey = "BUTTON_DOWN_NEXT", .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "close_btn", .x = (w - 150) / 2, .y = kTowerButtonsY, .w = 150, .h = kTowerButtonH,
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkyTowerRankWnd::onCloseAll},
        {.index_type = T::Label, .name = "close_title", .parent = "close_btn", .x = 0, .y = 0, .w = 150, .h = kTowerButtonH,
         .titleKey = "BUTTON_CLOSE", .font = "ht_24_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::PageWidget, .name = "pageView", .x = 12, .y = kTowerViewY, .w = kListW, .h = kListH},
    };
    // The arrow pictures are set again after creation, and the mirroring follows because it
    // changes the draw operations the arrow holds at that moment.
    create(std::move(c));
    for (const char* arrow : {"upArrow", "downArrow"})
        if (ui::Control* c = elems_[arrow]) c->setImage("jianTou");
    // The previous band's arrow is the next one's picture mirrored left to right, in its own place.
    if (ui::Control* arrow = elems_["upArrow"])
        for (const auto& op : arrow->draws()) op->mirrored = true;
}

// Makes one list per band, side by side inside the page view, each as wide as a page: band 1
// starts at x 0, band 2 at 625, band 3 at 1250. The x offset and the page number must stay in
// step, since updatePageWnd derives the band from the current page alone.
void SkyTowerRankWnd::createRankWnd() {
    ui::PageWidget* view = pageView();
    if (!view) return;
    std::vector<ElemInfo> lists;
    for (int band = 1; band <= classCount_; ++band)
        lists.push_back({.index_type = T::ScrollWidget, .name = towerListName(band), .parent = "pageView",
                         .x = kListW * static_cast<float>(band - 1), .y = 0, .w = kListW, .h = kListH});
    create(std::move(lists));
    for (int band = 1; band <= classCount_; ++band)
        if (ui::ScrollArea* list = rankList(band)) list->setContentSize(kListW, 0);
    view->setPageCount(classCount_);
    view->subscribeEvent(E::PageChange, [this](const Value& args) { onPageChange(args); });
    view->setCurrentPage(0, false);
}

ui::PageWidget* SkyTowerRankWnd::pageView() const { return dynamic_cast<ui::PageWidget*>(elems_["pageView"]); }

ui::ScrollArea* SkyTowerRankWnd::rankList(int band) const {
    return dynamic_cast<ui::ScrollArea*>(elems_[towerListName(band)]);
}

ui::Control* SkyTowerRankWnd::cellPart(int band, int n, const std::string& name) const {
    return elems_[towerCell(name, band, n)];
}

ui::Control* SkyTowerRankWnd::dot(int band) const { return elems_[towerDotName(band)]; }

// ---- show and hide

void SkyTowerRankWnd::listen(bool on) {
    // Both branches must name the same event, method and object, so that the second takes back
    // exactly what the first registered.
    if (on) RegisterEvent(EventDefine::SKYTOWER_TOP_RANK, &SkyTowerRankWnd::onTopRankEvent, this);
    else UnRegisterEvent(EventDefine::SKYTOWER_TOP_RANK, &SkyTowerRankWnd::onTopRankEvent, this);
}

// Listening starts before the request goes out, so the answer finds its handler registered. The
// stored ranking is drawn without waiting for it, and the window is made visible last, when its
// content is already in place.
void SkyTowerRankWnd::showWnd() {
    listen(true);
    // The background is created hidden and is sent behind the page's other controls at each show,
    // so that it does not cover them.
    if (ui::Control* back = elems_["bg"]) {
        back->setVisible(true);
        back->moveToBack();
    }
    sendRankRequire();
    refreshRankWindow();
    // The view keeps the band last in view; taps look names up under that band.
    updatePageWnd();
    RankTabPage::showWnd();
}

void SkyTowerRankWnd::hideWnd() {
    listen(false);
    RankTabPage::hideWnd();
}

void SkyTowerRankWnd::sendRankRequire() {
    sendGetDailyRank(opDailyIndex::Six);
}

// ---- the ranking

std::string SkyTowerRankWnd::timeText(int64_t seconds) { return skytower::timeText(seconds); }

// Copies the answer into a new table cut to what the page can hold: classCount_ bands and
// rankMaxNum players in each. An answer whose enemyList is not a table counts as zero bands and
// clears the ranking.
void SkyTowerRankWnd::onTopRankEvent(const Value& args) {
    const Value list = args.get("enemyList");
    Value bands = Value::table();
    const size_t count = list.isTable() ? list.len() : 0;
    if (static_cast<int>(count) > classCount_)
        Log::Error("SKYTOWER_TOP_RANK holds %d bands, the band table %d: the rest dropped", static_cast<int>(count),
                   classCount_);
    // Both limits apply: with 5 bands in the table and 7 in the answer, bands 1 to 5 are kept and
    // the error line above reports the rest.
    for (size_t b = 1; b <= count && static_cast<int>(b) <= classCount_; ++b) {
        const Value entries = list.get(static_cast<int64_t>(b));
        Value kept = Value::table();
        const size_t n = entries.isTable() ? entries.len() : 0;
        if (n > static_cast<size_t>(rankMaxNum))
            Log::Error("SKYTOWER_TOP_RANK band %d holds %d players, at most %d: the rest dropped", static_cast<int>(b),
                       static_cast<int>(n), rankMaxNum);
        for (size_t k = 1; k <= n && k <= static_cast<size_t>(rankMaxNum); ++k)
            kept.push(entries.get(static_cast<int64_t>(k)));
        // An empty or malformed band is still pushed, as an empty table. Skipping it would shift
        // the later bands down by one and show them under the wrong force range.
        bands.push(kept);
    }
    // The stored ranking and its band count change together, before the redraw: refreshRankWindow
    // reads the first, updatePageWnd the second.
    topRankList = bands;
    rankTotalClass = static_cast<int>(bands.len());
    refreshRankWindow();
    updatePageWnd();
}

// Makes the controls of one row and sets its rank badge, which depends only on the position and so
// is never touched again. Everything that depends on the player is filled in by refreshRankWindow.
// The band's list must exist already, since the row names it as parent.
ui::Control* SkyTowerRankWnd::createPlayerWindow(int band, int n) {
    const std::string row = towerCell("window", band, n);
    // Position 1 lies at y 0, position 2 at 110, position 3 at 220.
    const float y = kRowH * static_cast<float>(n - 1);
    auto label = [&](const char* name, float x, float ly, float w, const char* font, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = towerCell(name, band, n), .parent = row, .x = x, .y = ly, .w = w,
                        .h = 34, .title = "", .font = font, .color = color, .touchPassThrough = true};
    };
    // The row background is the one control here with a click handler; the parts over it let
    // touches through, so a tap on the head or a text reaches it too.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = towerListName(band), .x = 0, .y = y, .w = kListW, .h = kRowH},
        {.index_type = T::Label, .name = towerCell("rank_bg", band, n), .parent = row, .x = 0, .y = 3, .w = kListW - 5,
         .h = kRowH - 6, .scale_image = "paiMingTiao", .event_name = E::Click,
         .fun_index = &SkyTowerRankWnd::onClickPlayerHead},
        {.index_type = T::ImageBox, .name = towerCell("rank", band, n), .parent = row, .x = 25, .y = 20, .w = 70, .h = 70,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = towerCell("rank_num", band, n), .parent = row, .x = 20, .y = 37, .w = 90,
         .h = 36, .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = towerCell("head_bg", band, n), .parent = row, .x = 113, .y = 9, .w = 92,
         .h = 92, .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = towerCell("head", band, n), .parent = row, .x = 119, .y = 15, .w = 80, .h = 80,
         .image = "pet_player", .touchPassThrough = true},
        label("name", 215, 18, 140, "ht_22_lc", "ublack"),
        label("force", 215, 58, 140, "ht_20_lc", "saddlebrown"),
        label("layer", 355, 38, 120, "ht_24_cc", "ublack"),
        label("time", 485, 38, 130, "ht_24_cc", "ublack"),
    };
    create(controls);
    // Positions 1 to 3 show the medal and hide the digits, later ones the reverse. The same flag
    // guards the medal array, which has three entries.
    const bool medal = n <= 3;
    if (ui::Control* m = cellPart(band, n, "rank")) {
        m->setVisible(medal);
        if (medal) m->setImage(kTowerMedals[n - 1]);
    }
    if (ui::Control* digits = cellPart(band, n, "rank_num")) {
        digits->setVisible(!medal);
        if (!medal) ui_util::DrawImageBoxNumberString(digits, "num5_", Value(static_cast<int64_t>(n)));
    }
    // Remembers the highest position made in the band, so that the next refresh knows how many
    // rows to hide.
    pageWndNumber[band] = std::max(pageWndNumber[band], n);
    return elems_[row];
}

// Redraws the lists from topRankList, reusing the rows that exist. All made rows are hidden first
// and those with an entry shown again, so when a band shrinks from 30 players to 20, rows 21 to 30
// stay made but hidden.
void SkyTowerRankWnd::refreshRankWindow() {
    // The names belong to the previous drawing; kept, they could link a reused row to a player who
    // has moved elsewhere.
    controlDataTable.clear();
    for (const auto& [band, made] : pageWndNumber)
        for (int n = 1; n <= made; ++n)
            if (ui::Control* cell = cellPart(band, n, "window")) cell->setVisible(false);
    for (size_t b = 1; b <= topRankList.len(); ++b) {
        const int band = static_cast<int>(b);
        const Value entries = topRankList.get(static_cast<int64_t>(b));
        const int rows = static_cast<int>(entries.len());
        for (int n = 1; n <= rows; ++n) {
            ui::Control* cell = cellPart(band, n, "window");
            // Rows are made when an answer first reaches their position. One that still cannot be
            // had is skipped and the rest are drawn.
            if (!cell) cell = createPlayerWindow(band, n);
            if (!cell) continue;
            cell->setVisible(true);
            const Value entry = entries.get(static_cast<int64_t>(n));
            const std::string name = rank_page::shownText(entry.get("name"));
            if (ui::Control* c = cellPart(band, n, "name")) c->setTitle(name);
            if (ui::Control* c = cellPart(band, n, "force"))
                c->setTitle(Localize_cns("ZHANLI") + MakeLongNumberShort(entry.get("force")));
            if (ui::Control* c = cellPart(band, n, "layer")) c->setTitle(rank_page::shownText(entry.get("layer")));
            if (ui::Control* c = cellPart(band, n, "time")) c->setTitle(timeText(entry.get("time").toInteger()));
            rank_page::setHead(cellPart(band, n, "head_bg"), cellPart(band, n, "head"), entry.get("body").toInteger());
            // The key is the row background because that is the control a tap reports;
            // onClickPlayerHead looks it up under the same band.
            if (const ui::Control* bar = cellPart(band, n, "rank_bg")) controlDataTable[band][bar] = name;
        }
        // The scroll range follows the entries, not the rows made: 20 entries give 2200 points,
        // even if 30 rows exist.
        if (ui::ScrollArea* list = rankList(band)) list->setContentSize(kListW, kRowH * static_cast<float>(rows));
    }
    // Bands the answer lacks show no rows.
    for (int band = static_cast<int>(topRankList.len()) + 1; band <= classCount_; ++band)
        if (ui::ScrollArea* list = rankList(band)) list->setContentSize(kListW, 0);
}

// ---- band controls

void SkyTowerRankWnd::onPageChange(const Value&) { updatePageWnd(); }

// Derives the band controls from the view's current page and the stored band count. It builds on
// no earlier result, so the button handlers and the page change event can both call it for the
// same turn.
void SkyTowerRankWnd::updatePageWnd() {
    ui::PageWidget* view = pageView();
    // Page 0 is band 1; without a view, band 1 is assumed.
    curClassIndex = (view ? view->currentPage() : 0) + 1;
    if (ui::Control* up = elems_["upBtn"]) up->setEnabled(curClassIndex != 1);
    // Disabled on the last band of the answer and when the answer has no bands.
    if (ui::Control* down = elems_["downBtn"]) down->setEnabled(!(curClassIndex == rankTotalClass || rankTotalClass == 0));
    const Value range = SkyTowerForceRangeConfig.isTable() ? SkyTowerForceRangeConfig.get(curClassIndex) : Value();
    if (ui::Control* title = elems_["classTitle"])
        title->setTitle(format(Localize_cns("TOWER_RANK_PAGE_TITLE"),
                               rank_page::shownText(range.get("minForce")) + "~" +
                                   rank_page::shownText(range.get("maxForce"))));
    const bool bands = rankTotalClass > 0;
    if (ui::Control* bar = elems_["classBar"]) bar->setVisible(bands);
    if (ui::Control* title = elems_["classTitle"]) title->setVisible(bands);
    // Dots are made from 1 upward, so the first missing name ends the walk. Hiding them all first
    // removes those left over from a ranking with more bands.
    for (int band = 1; ui::Control* d = dot(band); ++band) d->setVisible(false);
    // Centres the row of dots, giving each a slot of 30. Three bands take 90, so left is 280 and
    // the dots stand at 284, 314 and 344; the added 4 centres a 22 wide dot in its slot.
    const float left = (kWidth - kDotPitch * static_cast<float>(rankTotalClass)) / 2;
    for (int band = 1; band <= rankTotalClass; ++band) {
        ui::Control* d = dot(band);
        if (!d) {
            create({{.index_type = T::ImageBox, .name = towerDotName(band), .x = 0, .y = kTowerDotsY, .w = 22, .h = 22}});
            d = dot(band);
        }
        if (!d) continue;
        d->setVisible(true);
        d->setImage("dian_weiXuanZhong");
        d->setPos(left + kDotPitch * static_cast<float>(band - 1) + 4, kTowerDotsY);
    }
    // All dots were just given the unselected picture, so only the current one needs changing. A
    // page beyond the answer's bands has no dot to mark.
    if (curClassIndex <= rankTotalClass)
        if (ui::Control* d = dot(curClassIndex)) d->setImage("dian_XuanZhong");
}

// Tied to upBtn: turns to the band before the current one, and does nothing on page 0.
void SkyTowerRankWnd::onCliclDownNext(const Value&) {
    ui::PageWidget* view = pageView();
    if (!view || view->currentPage() == 0) return;
    view->setCurrentPage(view->currentPage() - 1, true);
    updatePageWnd();
}

// Tied to downBtn: turns to the next band. The limit is the last page of the band table, so with 5
// bands page 4 goes no further.
void SkyTowerRankWnd::onCliclUpNext(const Value&) {
    ui::PageWidget* view = pageView();
    if (!view || view->currentPage() >= classCount_ - 1) return;
    view->setCurrentPage(view->currentPage() + 1, true);
    updatePageWnd();
}

// Finds the player's name from the tapped background within the band in view, which is why
// curClassIndex must be current. An unknown control or an empty name opens nothing.
void SkyTowerRankWnd::onClickPlayerHead(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    auto band = controlDataTable.find(curClassIndex);
    if (!tapped || band == controlDataTable.end()) return;
    auto it = band->second.find(tapped);
    if (it == band->second.end() || it->second.empty()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second), 1);
}

void SkyTowerRankWnd::onCloseAll(const Value&) { rank_page::closeHub(); }

}  // namespace rpg
