/*
 * Builds a scrolling list of ranked rows whose controls are made on demand, to which derived pages
 * add their own columns and texts. The constructor lays out the header, the list and an optional
 * bar, then gives the list hooks to make, fill and drop rows. refreshRows sets the count and
 * starts a redraw; the make hook runs makeCell, which stores a Cell in cells_, and the fill hook
 * hands that Cell to the derived setList. Row numbers tie together control names, cells_ and taps,
 * which are turned back into a number and sent to onClickPlayerHead or onClickRow.
 */
#include "game/ui/Ranklist/RankRowsPage.h"

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/ImageAids.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kMedals[] = {"jin", "yin", "tong"};
}  // namespace

RankRowsPage::RankRowsPage(ui::Control* rootFrame, const std::string& wndName, float top,
                           const std::vector<Column>& header, bool withBar, Tapped tapped)
    : RankTabPage(rootFrame, wndName, top), tapped_(tapped) {
    // The list takes what the header and the bar leave; without a bar, 4 units stay free below it.
    const float listH = height() - kHeaderH - (withBar ? kBarH : 4);
    std::vector<ElemInfo> controls;
    int k = 0;
    for (const Column& c : header)
        controls.push_back({.index_type = T::Label, .name = "title" + std::to_string(++k), .x = c.x, .y = 4, .w = c.w,
                            .h = kHeaderH - 8, .titleKey = c.key, .font = "ht_22_cc_stroke_ublack", .color = "white",
                            .touchPassThrough = true});
    controls.push_back({.index_type = T::ScrollWidget, .name = "rank_list", .x = kListX, .y = kHeaderH, .w = kRowW,
                        .h = listH});
    if (withBar)
        controls.push_back({.index_type = T::Label, .name = "myrank_bar", .x = 15, .y = kHeaderH + listH + 2,
                            .w = kWidth - 30, .h = kBarH - 6, .scale_image = "diBuDi"});
    // The controls must exist before scroll_view can find rank_list for the hooks.
    create(std::move(controls));
    if (ui::ScrollArea* area = scroll_view()) {
        // The hooks keep this and end in virtual methods, so no row may be made before the derived
        // page is fully built.
        area->setLazyRows({
            .make = [this](int n) { return makeCell(n); },
            .fill =
                [this](int n, ui::Control*) {
                    if (auto it = cells_.find(n); it != cells_.end()) setList(n, it->second);
                },
            .drop = [this](int n, ui::Control*) { cells_.erase(n); },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "window"); },
        });
        area->lazyRows()->setGrid({0, 0}, 0, kRowH);
    }
}

// The list's hooks reach this page: the list lets go of them before the page goes.
RankRowsPage::~RankRowsPage() {
    if (ui::ScrollArea* area = scroll_view()) area->setLazyRows({});
}

ui::ScrollArea* RankRowsPage::scroll_view() const { return dynamic_cast<ui::ScrollArea*>(elems_["rank_list"]); }

ui::LazyRows* RankRowsPage::rows() const {
    ui::ScrollArea* area = scroll_view();
    return area ? area->lazyRows() : nullptr;
}

int RankRowsPage::entryCount() const {
    ui::LazyRows* list = rows();
    return list ? list->count() : 0;
}

// Null for a row not made at the moment. The pointer is good only until the drop hook erases the
// cell, so don't hold on to it.
const RankRowsPage::Cell* RankRowsPage::cell(int n) const {
    auto it = cells_.find(n);
    return it == cells_.end() ? nullptr : &it->second;
}

// The indexOf hook reads the number back from this name, window12 being row 12, so the prefix must
// stay the same in both.
std::string RankRowsPage::rowName(int n) const { return "window" + std::to_string(n); }

void RankRowsPage::refreshRows(int count) {
    if (ui::LazyRows* list = rows()) {
        list->setCount(count);
        // An answer may have as many rows as the last with other contents, so refresh runs
        // whatever the count.
        list->refresh();
    }
}

ui::Control* RankRowsPage::makeCell(int n) {
    const std::string row = rowName(n);
    auto named = [n](const char* part) { return part + std::to_string(n); };
    // Head makes only the head react, Background only the bar, and Both gives each its own
    // handler. With Background a tap on the bar still ends in onClickPlayerHead, by way of
    // onTapRow; onTapBar is used only with Both.
    const bool headTaps = tapped_ != Tapped::Background, barTaps = tapped_ != Tapped::Head;
    const EventHandler barHandler = tapped_ == Tapped::Both ? EventHandler(&RankRowsPage::onTapBar)
                                                            : EventHandler(&RankRowsPage::onTapRow);
    std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = named("rank_bg"), .parent = row, .x = 0, .y = 3, .w = kRowW - 5,
         .h = kRowH - 6, .scale_image = tapped_ == Tapped::Both ? "paiMingTiao" : "wuPinhengTiao",
         .event_name = barTaps ? E::Click : E::None, .fun_index = barTaps ? barHandler : EventHandler{},
         .touchPassThrough = !barTaps},
        {.index_type = T::ImageBox, .name = named("rank"), .parent = row, .x = 25, .y = 28, .w = 70, .h = 70,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = named("rank_num"), .parent = row, .x = 20, .y = 45, .w = 90, .h = 36,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = named("head_bg"), .parent = row, .x = 113, .y = 14, .w = 96, .h = 96,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = named("head"), .parent = row, .x = 119, .y = 20, .w = 84, .h = 84,
         .event_name = headTaps ? E::MouseUp : E::None,
         .fun_index = headTaps ? EventHandler(&RankRowsPage::onTapRow) : EventHandler{}, .touchPassThrough = !headTaps},
        {.index_type = T::Label, .name = named("name"), .parent = row, .x = 220, .y = 24, .w = 200, .h = 34,
         .title = "", .font = "ht_24_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = named("level"), .parent = row, .x = 220, .y = 66, .w = 200, .h = 30,
         .title = "", .font = "ht_20_lc", .color = "saddlebrown", .touchPassThrough = true},
    };
    // Derived pages may alter the controls above but must append their own: what lies from this
    // index on is made pass-through, so that it doesn't swallow taps meant for the bar, and goes
    // into extra.
    const size_t own = controls.size();
    addCustomCell(n, controls);
    for (size_t i = own; i < controls.size(); ++i) controls[i].touchPassThrough = true;
    ElemList made;
    ui_util::CreateElem(controls, frame, made, this, scroll_view());
    Cell c{.window = made[row],
           .bg = made[named("rank_bg")],
           .medal = made[named("rank")],
           .digits = made[named("rank_num")],
           .headFrame = made[named("head_bg")],
           .head = made[named("head")],
           .name = made[named("name")],
           .level = made[named("level")],
           .extra = {}};
    // Keyed by the full control name with its row number, such as value7.
    for (size_t i = own; i < controls.size(); ++i) c.extra[controls[i].name] = made[controls[i].name];
    if (c.headFrame) c.headFrame->setImage("kuang_1");
    if (c.head) c.head->setImage("pet_player");
    // A row keeps its position for life: its badge is drawn once.
    drawBadge(n, c);
    // Stored before returning, so that the fill hook finds it.
    cells_[n] = std::move(c);
    return made[row];
}

// Rows 1 to 3 show a medal, row 1 taking kMedals[0]; from row 4 on the number is drawn as digit
// images. The two boxes overlap, so one is hidden whenever the other is shown.
void RankRowsPage::drawBadge(int n, Cell& c) {
    const bool medal = n >= 1 && n <= 3;
    if (c.medal) {
        c.medal->setVisible(medal);
        if (medal) c.medal->setImage(kMedals[n - 1]);
    }
    if (c.digits) {
        c.digits->setVisible(!medal);
        if (!medal) ui_util::DrawImageBoxNumberString(c.digits, "num5_", Value(static_cast<int64_t>(n)));
    }
}

void RankRowsPage::onTapRow(const Value& args) {
    // A tap that gives no row number above 0 is ignored.
    if (const int n = rank_page::rowOfTap(args); n > 0) onClickPlayerHead(n);
}

void RankRowsPage::onTapBar(const Value& args) {
    if (const int n = rank_page::rowOfTap(args); n > 0) onClickRow(n);
}

}  // namespace rpg
