/*
 * Builds the sky tower's ranking window, one scrolling list per force class, and fills it from the
 * SKYTOWER_TOP_RANK answer. The band table read in init fixes how many lists onLoad creates, so
 * init has to come first. onShow sends the question and paints the answer already held;
 * onTopRankEvent stores the new one, then paint fills the rows and onPageChange brings buttons,
 * footer and dots into line. Rows and dots are created when first needed and found again by name,
 * so the naming helpers tie these methods together.
 */
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Indexed by place minus one, for places 1 to 3 only; makeRow checks the place before reading it.
constexpr const char* kMedals[] = {"jin", "yin", "tong"};
constexpr float kListX = 20, kListY = 150, kDotsY = 760, kFooterY = 790, kButtonsY = 850;

std::string listName(int cls) { return "rankList" + std::to_string(cls); }
// Both class and place go into the name, so rows of different pages never collide: part "force" of
// class 2, place 7 is "c2_force7".
std::string rowPartName(const std::string& part, int cls, int n) {
    return "c" + std::to_string(cls) + "_" + part + std::to_string(n);
}
std::string dotName(int cls) { return "dot" + std::to_string(cls); }
// A missing field becomes an empty text, so its label is left blank.
std::string text(const Value& v) { return v.isNil() ? "" : v.toString(); }
}  // namespace

// Holds just the fixed controls. The class lists, rows and dots depend on the band table or on the
// answer and are created in onLoad, makeRow and onPageChange.
WindowDesc SkyTowerRankFrame::describe() {
    using R = SkyTowerRankFrame;
    // The four headings split kListW into 100 + 240 + 120 + 140 = 600. The layer and time cells in
    // makeRow repeat the x and width used here, so a column has to be moved in both places.
    auto head = [](const char* name, float x, float w, const char* key) {
        return ElemInfo{.index_type = T::Label, .name = name, .parent = "heads", .x = x, .y = 0, .w = w, .h = 40,
                        .titleKey = key, .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true};
    };
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "heads", .x = kListX, .y = 105, .w = kListW, .h = 40, .scale_image = "tips_xinXiDi04"},
        head("head_rank", 0, 100, "CHAMPION_RANK"),
        head("head_player", 100, 240, "WANJIAXINXI"),
        head("head_layer", 340, 120, "TOWER_PASS_LAYER"),
        head("head_time", 460, 140, "TOWER_PASS_TIME"),
        {.index_type = T::PageWidget, .name = "pageView", .x = kListX, .y = kListY, .w = kListW, .h = kListH},
        {.index_type = T::Label, .name = "footer", .x = kListX, .y = kFooterY, .w = kListW, .h = 44,
         .scale_image = "zhanDouZuTiao"},
        {.index_type = T::Label, .name = "footer_title", .parent = "footer", .x = 0, .y = 0, .w = kListW, .h = 44,
         .title = "", .font = "ht_22_cc", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Button, .name = "upBtn", .x = 40, .y = kButtonsY, .w = 180, .h = 64, .image = "anNiu15_default",
         .event_name = E::MouseUp, .fun_index = &R::onClickUp},
        {.index_type = T::Label, .name = "upTitle", .parent = "upBtn", .x = 0, .y = 0, .w = 180, .h = 64,
         .titleKey = "BUTTON_UP_NEXT", .font = "ht_24_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "downBtn", .x = 420, .y = kButtonsY, .w = 180, .h = 64,
         .image = "anNiu15_default", .event_name = E::MouseUp, .fun_index = &R::onClickDown},
        {.index_type = T::Label, .name = "downTitle", .parent = "downBtn", .x = 0, .y = 0, .w = 180, .h = 64,
         .titleKey = "BUTTON_DOWN_NEXT", .font = "ht_24_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
    };
    return {.path = "Activity/SkyTower/SkyTowerRankFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .init = true,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void SkyTowerRankFrame::init(Args&) {
    // If the file gives no table, an empty one is stored; onLoad then counts no classes and
    // creates no lists.
    const Value bands = readCSV(kBandFile);
    SkyTowerForceRangeConfig = bands.isTable() ? bands : Value::table();
}

void SkyTowerRankFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("TONGGUANPAIMING"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &SkyTowerRankFrame::onClickReturn, this);
    createControls();
    // Both page buttons use the same image, so the up button's drawing is mirrored to point the
    // other way.
    if (ui::Control* up = mElemList["upBtn"])
        for (const auto& op : up->draws()) op->mirrored = true;
    // This is the number of entries, yet onPageChange looks bands up by class number. The table's
    // keys therefore have to run 1, 2, 3 and so on without gaps.
    classCount_ = SkyTowerForceRangeConfig.isTable() ? static_cast<int>(SkyTowerForceRangeConfig.tablePtr()->size()) : 0;
    std::vector<ElemInfo> lists;
    // The lists lie side by side, one page width apart: class 1 at x 0, class 2 at 600, class 3 at
    // 1200.
    for (int cls = 1; cls <= classCount_; ++cls)
        lists.push_back({.index_type = T::ScrollWidget, .name = listName(cls), .parent = "pageView",
                         .x = kListW * static_cast<float>(cls - 1), .y = 0, .w = kListW, .h = kListH});
    ui_util::CreateElem(lists, mRootFrame, mElemList, this);
    for (int cls = 1; cls <= classCount_; ++cls)
        if (ui::ScrollArea* list = rankList(cls)) list->setContentSize(kListW, 0);
    if (ui::PageWidget* view = pageView()) {
        view->setPageCount(classCount_);
        view->subscribeEvent(E::PageChange, [this](const Value& args) { onPageChange(args); });
        view->setCurrentPage(0, false);
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

// The row controls belong to the loaded window, so the count of rows made and the map keyed by
// their pointers must go with it. topRankList stays, and the next paint makes the rows again from
// it.
void SkyTowerRankFrame::onUnLoad() {
    slides_.release();
    rowsMade_.clear();
    rowNames_.clear();
}

void SkyTowerRankFrame::onShow() {
    BaseWnd::onShow();
    // Registered before the question is sent, so the answer finds its listener. Until it arrives,
    // paint shows the last answer held.
    RegisterEvent(EventDefine::SKYTOWER_TOP_RANK, &SkyTowerRankFrame::onTopRankEvent, this);
    slides_.show();
    curClassIndex = 1;
    sendGetDailyRank(opDailyIndex::Six);
    paint();
}

void SkyTowerRankFrame::onHide() {
    // Takes the same event and method as in onShow. Answers that come while the window is hidden
    // are not stored here.
    UnRegisterEvent(EventDefine::SKYTOWER_TOP_RANK, &SkyTowerRankFrame::onTopRankEvent, this);
    slides_.hide();
    BaseWnd::onHide();
}

ui::PageWidget* SkyTowerRankFrame::pageView() const { return elem<ui::PageWidget>("pageView"); }
ui::ScrollArea* SkyTowerRankFrame::rankList(int cls) const { return elem<ui::ScrollArea>(listName(cls)); }
ui::Control* SkyTowerRankFrame::rowPart(int cls, int n, const std::string& part) const {
    return mElemList[rowPartName(part, cls, n)];
}
ui::Control* SkyTowerRankFrame::dot(int cls) const { return mElemList[dotName(cls)]; }

// Replaces the whole stored ranking. If "enemyList" is not a table, the result is zero classes,
// which hides the rows, the footer and the dots.
void SkyTowerRankFrame::onTopRankEvent(const Value& args) {
    const Value list = args.get("enemyList");
    Value classes = Value::table();
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) {
        const Value entries = list.get(static_cast<int64_t>(i));
        Value kept = Value::table();
        // A class that is not a table still adds an empty list, because skipping it would shift
        // the later classes to the wrong page.
        const size_t n = entries.isTable() ? entries.len() : 0;
        // A class holds at most rankMaxNum players: its first ones are shown.
        if (n > static_cast<size_t>(rankMaxNum))
            Log::Error("SKYTOWER_TOP_RANK class %d holds %d players, the first %d shown", static_cast<int>(i),
                       static_cast<int>(n), rankMaxNum);
        for (size_t k = 1; k <= n && k <= static_cast<size_t>(rankMaxNum); ++k) kept.push(entries.get(static_cast<int64_t>(k)));
        classes.push(kept);
    }
    topRankList = classes;
    rankTotalClass = static_cast<int>(classes.len());
    paint();
    // The number of classes may have changed, so the down button, footer and dots are worked out
    // again even though the page did not turn.
    onPageChange();
}

// Creates the controls for one place in one class and sets what depends on the place alone. The
// player's data is left to paint, which can then reuse the row for whoever holds that place in a
// later answer.
ui::Control* SkyTowerRankFrame::makeRow(int cls, int n) {
    const std::string row = rowPartName("window", cls, n);
    auto label = [&](const char* part, float x, float y, float w, const char* font, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = rowPartName(part, cls, n), .parent = row, .x = x, .y = y, .w = w,
                        .h = 34, .title = "", .font = font, .color = color, .touchPassThrough = true};
    };
    // The row button comes first since the other parts name it as parent. Those parts let touches
    // through, so a tap anywhere on the row reaches the button, whose pointer onClickRow looks up.
    // Place 3 sits at y 240, and the height of 114 leaves a gap of 6 before the next row.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Button, .name = row, .parent = listName(cls), .x = 0, .y = kRowH * static_cast<float>(n - 1),
         .w = kListW, .h = kRowH - 6, .scale_image = "paiMingTiao", .event_name = E::MouseUp,
         .fun_index = &SkyTowerRankFrame::onClickRow},
        {.index_type = T::ImageBox, .name = rowPartName("rank", cls, n), .parent = row, .x = 20, .y = 22, .w = 70, .h = 70,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPartName("rank_num", cls, n), .parent = row, .x = 20, .y = 40, .w = 80,
         .h = 36, .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPartName("head_bg", cls, n), .parent = row, .x = 105, .y = 12, .w = 90,
         .h = 90, .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPartName("head", cls, n), .parent = row, .x = 110, .y = 17, .w = 80, .h = 80,
         .image = "pet_player", .touchPassThrough = true},
        label("name", 200, 20, 140, "ht_22_lc", "white"),
        label("force", 200, 62, 140, "ht_20_lc", "navajowhite"),
        label("layer", 340, 40, 120, "ht_24_cc", "gold"),
        label("time", 460, 40, 140, "ht_24_cc", "white"),
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // Place 3 shows the "tong" medal and place 4 the first drawn number. Both boxes exist in each
    // row and just one is visible.
    const bool medal = n <= 3;
    if (ui::Control* m = rowPart(cls, n, "rank")) {
        m->setVisible(medal);
        if (medal) m->setImage(kMedals[n - 1]);
    }
    if (ui::Control* digits = rowPart(cls, n, "rank_num")) {
        digits->setVisible(!medal);
        if (!medal) ui_util::DrawImageBoxNumberString(digits, "num5_", Value(static_cast<int64_t>(n)));
    }
    // Remembers the highest place made per class, which tells paint how far to go when hiding
    // rows.
    rowsMade_[cls] = std::max(rowsMade_[cls], n);
    return mElemList[row];
}

// Rows are hidden first and then shown again as far as the answer reaches. If a class had 20
// players and now has 12, rows 13 to 20 stay hidden, ready for reuse.
void SkyTowerRankFrame::paint() {
    if (!mbLoad) return;
    rowNames_.clear();
    for (const auto& [cls, made] : rowsMade_)
        for (int n = 1; n <= made; ++n)
            if (ui::Control* row = rowPart(cls, n, "window")) row->setVisible(false);
    if (rankTotalClass <= 0) return;
    // Limited by both counts, since a row needs its class's list as parent: with 5 classes
    // answered and 3 bands in the table, 3 are painted.
    for (int cls = 1; cls <= rankTotalClass && cls <= classCount_; ++cls) {
        const Value entries = topRankList.get(static_cast<int64_t>(cls));
        const int rows = entries.isTable() ? static_cast<int>(entries.len()) : 0;
        for (int n = 1; n <= rows; ++n) {
            ui::Control* row = rowPart(cls, n, "window");
            if (!row) row = makeRow(cls, n);
            if (!row) continue;
            row->setVisible(true);
            const Value e = entries.get(static_cast<int64_t>(n));
            if (ui::Control* c = rowPart(cls, n, "name")) c->setTitle(text(e.get("name")));
            if (ui::Control* c = rowPart(cls, n, "force"))
                c->setTitle(format(Localize_cns("FIGHT_CAMPAIGN_ZHANLI"), e.get("force").toInteger()));
            if (ui::Control* c = rowPart(cls, n, "layer")) c->setTitle(text(e.get("layer")));
            if (ui::Control* c = rowPart(cls, n, "time")) c->setTitle(skytower::timeText(e.get("time").toInteger()));
            const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(e.get("body").toInteger());
            if (ui::Control* c = rowPart(cls, n, "head")) c->setImage(head);
            if (ui::Control* c = rowPart(cls, n, "head_bg")) c->setImage(frame);
            // Links the row control to the player now shown on it; onClickRow has no other way to
            // tell who was touched.
            rowNames_[cls][row] = text(e.get("name"));
        }
        // The scroll range follows the rows in use, not the rows made: 12 players give 1440, an
        // empty class gives 0.
        if (ui::ScrollArea* list = rankList(cls)) list->setContentSize(kListW, kRowH * static_cast<float>(rows));
    }
}

// Runs when the view turns, after a button press and after each answer. It ignores its argument
// and reads the page from the view, adding one because pages count from 0 and classes from 1.
void SkyTowerRankFrame::onPageChange(const Value&) {
    ui::PageWidget* view = pageView();
    curClassIndex = (view ? view->currentPage() : 0) + 1;
    if (ui::Control* up = mElemList["upBtn"]) up->setEnabled(curClassIndex != 1);
    if (ui::Control* down = mElemList["downBtn"])
        down->setEnabled(!(curClassIndex == rankTotalClass || rankTotalClass == 0));
    const Value range = SkyTowerForceRangeConfig.get(curClassIndex);
    if (ui::Control* title = mElemList["footer_title"])
        title->setTitle(format(Localize_cns("TOWER_RANK_PAGE_TITLE"),
                               text(range.get("minForce")) + "~" + text(range.get("maxForce"))));
    for (const char* name : {"footer", "footer_title"})
        if (ui::Control* c = mElemList[name]) c->setVisible(rankTotalClass > 0);
    // Stops at the first missing dot, which works because dots are made in order from 1 and are
    // hidden here, not removed.
    for (int cls = 1; ui::Control* d = dot(cls); ++cls) d->setVisible(false);
    // Centres the dots for the current number of classes. Three dots take 90, so the first cell
    // starts at (DESIGN_WIDTH - 90) / 2; the extra 4 below centres a dot 22 wide in its pitch of
    // 30.
    const float left = (DESIGN_WIDTH - kDotPitch * static_cast<float>(rankTotalClass)) / 2;
    for (int cls = 1; cls <= rankTotalClass; ++cls) {
        ui::Control* d = dot(cls);
        if (!d) {
            ui_util::CreateElem({{.index_type = T::ImageBox, .name = dotName(cls), .x = 0, .y = kDotsY, .w = 22, .h = 22}},
                                mRootFrame, mElemList, this);
            d = dot(cls);
        }
        if (!d) continue;
        d->setVisible(true);
        d->setImage("dian_weiXuanZhong");
        // Set for existing dots too, as the starting x moves when the number of classes changes.
        d->setPos(left + kDotPitch * static_cast<float>(cls - 1) + 4, kDotsY);
    }
    // The pages come from the band table and the dots from the answer, so the current page may
    // have no dot to mark.
    if (curClassIndex <= rankTotalClass)
        if (ui::Control* d = dot(curClassIndex)) d->setImage("dian_XuanZhong");
}

void SkyTowerRankFrame::onClickUp(const Value&) {
    ui::PageWidget* view = pageView();
    if (!view || view->currentPage() == 0) return;
    view->setCurrentPage(view->currentPage() - 1, true);
    onPageChange();
}

void SkyTowerRankFrame::onClickDown(const Value&) {
    ui::PageWidget* view = pageView();
    // Pages count from 0, so with 3 classes page 2 is the last and a press there does nothing.
    if (!view || view->currentPage() >= classCount_ - 1) return;
    view->setCurrentPage(view->currentPage() + 1, true);
    onPageChange();
}

void SkyTowerRankFrame::onClickRow(const Value& args) {
    const ui::Control* row = ui::controlOf(args["window"]);
    // Looks only among the rows of the class on screen. A row without a recorded or non-empty name
    // opens nothing.
    const auto cls = rowNames_.find(curClassIndex);
    if (!row || cls == rowNames_.end()) return;
    const auto it = cls->second.find(row);
    if (it == cls->second.end() || it->second.empty()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void SkyTowerRankFrame::onClickReturn(const Value&) {
    slides_.out();
}

}  // namespace rpg
