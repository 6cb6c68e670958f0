/*
 * Shows a list of items as scrolling rows that are made on demand and slide in one after another.
 * rebuild hands the row count to the lazy list, which calls back into makeRow, fillMade and
 * dropRow as rows come and go. A timer raises revealed_ step by step, and fillMade uses it to
 * decide whether a row may be seen yet. Row numbers start at 1 throughout, while the list itself
 * is indexed from 0.
 */
#include "game/ui/Deal/TradePage.h"

#include <algorithm>

#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/kit/Actions.h"
#include "launch/framework/Timer.h"

namespace rpg {

TradePage::TradePage(BaseWnd* window, ui::Control* rootFrame, std::string name, Layout layout)
    : window_(window), root_(rootFrame), name_(std::move(name)), layout_(std::move(layout)) {
    using T = ui::ControlType;
    ui_util::CreateElem({{.index_type = T::Window, .name = name_, .x = layout_.x, .y = layout_.y, .w = layout_.w,
                          .h = layout_.h, .visible = false},
                         {.index_type = T::ScrollWidget, .name = name_ + "_scroll", .parent = name_, .x = 0, .y = 0,
                          .w = layout_.w, .h = layout_.h}},
                        root_, elems_, this);
    if (ui::ScrollArea* sc = scroll()) {
        // The callbacks hold this page's pointer, so the destructor has to detach them before the
        // page is gone.
        sc->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control*) { fillMade(i); },
            .drop = [this](int i, ui::Control*) { dropRow(i); },
            .indexOf = [this](std::string_view n) { return rowOfName(n); },
        });
        // The grid's row height must match the y that makeRow computes, (i - 1) * kRowH.
        sc->lazyRows()->setGrid({0, 0}, 0, kRowH);
        sc->setContentSize(layout_.w, layout_.firstHeight);
    }
}

TradePage::~TradePage() {
    stopReveal();
    // The rows go before the page, so the list keeps no hook into it.
    if (ui::ScrollArea* sc = scroll()) sc->setLazyRows({});
    for (auto& [i, slide] : slides_)
        if (slide) Delete(slide);
}

std::string TradePage::part(std::string_view name, int row) const { return std::string(name) + std::to_string(row); }

ui::Control* TradePage::control(const std::string& name) const { return elems_[name]; }

ui::Control* TradePage::area() const { return elems_[name_]; }

ui::ScrollArea* TradePage::scroll() const { return elems_.get<ui::ScrollArea>(name_ + "_scroll"); }

ui::LazyRows* TradePage::rows() const {
    ui::ScrollArea* sc = scroll();
    return sc ? sc->lazyRows() : nullptr;
}

int TradePage::rowsMade() const {
    ui::LazyRows* made = rows();
    return made ? made->madeCount() : 0;
}

ItemPtr TradePage::rowItem(int row) const {
    return row >= 1 && row <= static_cast<int>(list.size()) ? list[static_cast<size_t>(row - 1)] : nullptr;
}

// The row a control of this page belongs to, by its name (part and row number), or 0. A hidden page
// makes no row for a name.
int TradePage::rowOfName(std::string_view name) const {
    const ui::Control* page = area();
    if (!page || !page->isVisible()) return 0;
    for (std::string_view prefix : rowParts()) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = name.substr(prefix.size());
        // The rest must be digits only, so that one part name may begin another. With parts "icon"
        // and "icon_bg", "icon_bg7" fails on the first and goes on to the second.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const std::optional<int> n = ui_util::NameEndNumber(digits);
        return n && *n <= static_cast<int>(list.size()) ? *n : 0;
    }
    return 0;
}

int TradePage::rowOf(const Value& args) const {
    const ui::Control* c = ui::controlOf(args["window"]);
    std::optional<int> n = c ? ui_util::NameEndNumber(c->name()) : std::nullopt;
    // The event's control is asked first; its name argument serves when there is no control or no
    // number in the control's name.
    if (!n) n = ui_util::NameEndNumber(args.get("name").toString());
    return n && *n >= 1 && *n <= static_cast<int>(list.size()) ? *n : 0;
}

void TradePage::showArea(bool shown) {
    if (ui::Control* page = area()) page->setVisible(shown);
    if (!shown) return;
    revealed_ = 0;
    if (ui::LazyRows* made = rows()) made->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
}

void TradePage::stopMotion() {
    // Read before stopReveal, which clears the timer. A reveal cut short at row 3 of 8 then shows
    // all the made rows at once.
    const bool wasRevealing = revealTimer_ != 0;
    stopReveal();
    for (auto& [i, slide] : slides_)
        if (slide) slide->finish();
    if (!wasRevealing) return;
    const int n = static_cast<int>(list.size());
    revealed_ = n;
    if (ui::LazyRows* made = rows())
        made->forEachMade([n](int i, ui::Control* row) {
            if (i <= n) row->setVisible(true);
        });
}

// The rows near the view are refilled at once, the others as they come near it. After a showing the
// rows stay hidden for the reveal; later lists show their rows at once unless a reveal still runs.
void TradePage::rebuild(bool revealAgain) {
    const bool reveal = firstOpen || revealAgain;
    const int n = static_cast<int>(list.size());
    if (reveal) {
        stopReveal();
        revealed_ = 0;
    } else if (revealTimer_ == 0) {
        // Set before setCount, because rows filled during that call take their visibility from it.
        // While a reveal runs, the value is left to the timer.
        revealed_ = n;
    }
    ui::ScrollArea* sc = scroll();
    if (ui::LazyRows* made = rows()) made->setCount(n);
    // The content is at least as high as the view, even for a short or empty list.
    if (sc) sc->setContentSize(layout_.w, std::max(layout_.h, static_cast<float>(n) * kRowH));
    if (reveal) {
        if (sc) sc->scrollTo(0, 0);
        startReveal();
        firstOpen = false;
    }
}

void TradePage::refill() {
    if (ui::LazyRows* made = rows()) made->refresh();
}

ui::Control* TradePage::makeRow(int i) {
    const std::string row = part(rowFrame(), i);
    const float y = static_cast<float>(i - 1) * kRowH;
    makeRowControls(i, row, y);
    ui::Control* frame = control(row);
    // The slide starts 640 to the left and ends at x 0 on the same y. It is only stored here;
    // onRevealTick runs it.
    if (frame)
        slides_[i] = MoveAction::New(frame, kSlideMs,
                                     Value::record({{"startX", -640.0}, {"startY", y}, {"endX", 0.0}, {"endY", y},
                                                    {"moveType", "inertional"}}));
    return frame;
}

void TradePage::fillMade(int i) {
    // A row number beyond the current list is skipped, so fillRow is called only for rows that
    // have an item.
    if (i < 1 || i > static_cast<int>(list.size())) return;
    if (ui::Control* row = control(part(rowFrame(), i))) row->setVisible(revealed(i));
    fillRow(i);
}

void TradePage::dropRow(int i) {
    if (auto it = slides_.find(i); it != slides_.end()) {
        if (it->second) Delete(it->second);
        slides_.erase(it);
    }
}

// ---- reveal

void TradePage::startReveal() {
    stopReveal();
    revealTimer_ = Timer::getInstance()->setTimer(&TradePage::onRevealTick, this, kRevealMs);
    // The first row appears at once instead of after kRevealMs. The timer must be set before this
    // call, because with an empty list the tick stops the reveal and has to find the timer to
    // kill.
    onRevealTick(0);
}

void TradePage::stopReveal() {
    if (revealTimer_) Timer::getInstance()->killTimer(static_cast<int>(revealTimer_));
    revealTimer_ = 0;
    revealStep = 0;
}

void TradePage::onRevealTick(double) {
    ++revealStep;
    // With three items, ticks 1 to 3 reveal a row each and the fourth ends the timer.
    if (revealStep > static_cast<int>(list.size())) {
        stopReveal();
        return;
    }
    // Raised before the row is fetched, so that a fill during the fetch already counts it as
    // revealed.
    revealed_ = std::max(revealed_, revealStep);
    ui::LazyRows* made = rows();
    ui::Control* row = made ? made->row(revealStep) : nullptr;
    // Looked up after the fetch, since a row made by it gets its slide in makeRow. The slide is
    // started before the row becomes visible.
    if (auto it = slides_.find(revealStep); it != slides_.end() && it->second) it->second->run();
    if (row) row->setVisible(true);
}

}  // namespace rpg
