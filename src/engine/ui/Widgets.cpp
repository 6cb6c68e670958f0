/*
 * Holds the behaviour of the stock widgets: check boxes, tabs, edits, scrolling lists and pages,
 * image tables, sliders, trees and animation boxes. A setter typically brings its input into
 * range, stores it, calls changed() for the display and then fires an event record if the value
 * really moved. Taps and drags end in those same setters, so script and finger share one path.
 * Scrolls and animations register as tickers with the UiSystem while they run and must leave it
 * before they are destroyed. Containers keep plain pointers to their items and rely on
 * onChildRemoved to drop them.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontSet.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiLog.h"
#include "engine/ui/UiSystem.h"

namespace rpg::ui {

// ---- check box and tab

void CheckBox::setChecked(bool on) {
    // Setting the same state again does nothing, so the display is not told of a change that did
    // not happen.
    if (checked_ == on) return;
    checked_ = on;
    // Checking a box clears the siblings with the same group number; group 0 means no group. The
    // nested calls pass false, so they do not spread further.
    if (on && group_ != 0 && parent()) {
        for (Control* sibling : parent()->children()) {
            auto* box = dynamic_cast<CheckBox*>(sibling);
            if (box && box != this && box->group_ == group_) box->setChecked(false);
        }
    }
    changed();
}

bool CheckBox::onTap(Point, const Value&) {
    // A box that belongs to a tab leaves the choice to the tab, whatever its own check mode.
    if (tab_) {
        auto it = std::find(tab_->items_.begin(), tab_->items_.end(), this);
        if (it != tab_->items_.end()) tab_->select(static_cast<int>(it - tab_->items_.begin()));
    } else if (checkMode_) {
        // A tap can check a grouped box but not uncheck it, so tapping the checked one keeps it as
        // the group's choice.
        setChecked(group_ != 0 ? true : !checked_);
    }
    return true;
}

Tab::~Tab() {
    // Items may live elsewhere in the tree and outlast the tab, so their pointers back to it are
    // cleared.
    for (CheckBox* item : items_) item->tab_ = nullptr;
}

void Tab::addItem(CheckBox* item) {
    if (!item || std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    // An item that already has a parent stays there; the tab then just refers to it.
    if (!item->parent()) addChild(item);
    item->tab_ = this;
    items_.push_back(item);
    // An item kept elsewhere in the tree may go before the tab does.
    item->addReleaseHook([tab = ObjectRef(this), item] {
        if (auto* t = dynamic_cast<Tab*>(tab.get())) t->onChildRemoved(item);
    });
}

void Tab::select(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        // The mark is written directly and not through setChecked, so the group rule does not
        // interfere with the tab's choice.
        items_[i]->checked_ = static_cast<int>(i) == index;
        items_[i]->changed();
    }
    // Selecting the current item again refreshes the marks above but fires no SelectChange.
    if (selected_ == index) return;
    selected_ = index;
    Value record = eventRecord(UiEvent::SelectChange);
    record.set("index", index);
    fireEvent(UiEvent::SelectChange, record);
}

void Tab::onChildRemoved(Control* child) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it == items_.end()) return;
    int index = static_cast<int>(it - items_.begin());
    (*it)->tab_ = nullptr;
    items_.erase(it);
    // Keeps the selection on the same item without an event: with item 2 selected, removing item 0
    // makes it 1, and removing item 2 itself leaves -1.
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
}

// ---- edit

namespace {
// The character that opens and closes a link payload in an edit's text.
constexpr char kLinkMarker = '\x03';
}  // namespace

// Filters to digits when asked, then cuts to the length limit, which counts characters and not
// bytes (0 means no limit). TextChange fires only when the stored result differs from the old
// text, so input that is filtered away entirely causes no event.
void Edit::setText(const std::string& given) {
    std::string before = text_;
    std::string text;
    if (digitsOnly_) {
        for (char c : given)
            if (c >= '0' && c <= '9') text += c;
    } else {
        text = given;
    }
    if (maxLength_ == 0 || metrics::utf8Length(text) <= maxLength_) {
        text_ = std::move(text);
    } else {
        size_t pos = 0;
        // Each decode moves pos past one character, so the cut cannot split a multi-byte one.
        for (size_t n = 0; n < maxLength_ && pos < text.size(); ++n) metrics::decode(text, pos);
        text_ = text.substr(0, pos);
    }
    changed();
    if (text_ == before) return;
    Value record = eventRecord(UiEvent::TextChange);
    record.set("text", text_);
    fireEvent(UiEvent::TextChange, record);
}

// Adds one character at a time through setText, so each accepted character fires its own
// TextChange, as with real typing. A read-only box ignores typing, while setText still works on
// it.
void Edit::typeText(std::string_view text) {
    if (readOnly_) return;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        metrics::decode(text, pos);
        setText(text_ + std::string(text.substr(start, pos - start)));
    }
}

// Flattens rich markup into plain text in which a link is stored as its payload between two
// markers. The label goes into linkLabels_, where displayText looks it up. A link labelled "Sword"
// with payload "item:5" adds marker, item:5, marker to the text and shows as Sword.
void Edit::appendMarkup(std::string_view markup) {
    const RichMarkup parsed = parseRichMarkup(markup);
    std::string add;
    int open = -1;
    std::string label;
    auto closeLink = [&] {
        if (open < 0) return;
        const std::string& payload = parsed.linkCommands[static_cast<size_t>(open)];
        linkLabels_[payload] = label;
        add += kLinkMarker + payload + kLinkMarker;
        open = -1, label.clear();
    };
    for (const RichItem& item : parsed.items) {
        // Runs of the same link are joined into one label; a different link, or plain text (-1),
        // closes the one that is open.
        if (item.link != open) closeLink();
        if (item.kind != RichItem::Text) continue;
        if (item.link < 0) add += item.text;
        else open = item.link, label += item.text;
    }
    // Markup that ends inside a link has no later item to close it.
    closeLink();
    setText(text_ + add);
}

bool Edit::hasFocus() const { return system().focusedEdit() == this; }

bool Edit::takesFocus() const { return !readOnly_ && isShown() && isEffectivelyEnabled(); }

void Edit::setReadOnly(bool on) {
    readOnly_ = on;
    if (on) system().focusLeaves(this);
}

void Edit::setDigitsOnly(bool on) {
    digitsOnly_ = on;
    // Setting the text again drops the characters that are not digits, and fires TextChange if
    // there were such.
    if (on) setText(text_);
}

// The placeholder is shown unmasked. With a mask, each character becomes one copy of it, so link
// labels are not looked up. Otherwise known payloads are replaced by their labels, and a marker
// without a partner is copied as it stands.
std::string Edit::displayText() const {
    if (text_.empty()) return placeholder_;
    if (mask_.empty()) {
        if (linkLabels_.empty()) return text_;
        std::string out;
        size_t at = 0;
        while (at < text_.size()) {
            size_t open = text_.find(kLinkMarker, at);
            size_t close = open == std::string::npos ? open : text_.find(kLinkMarker, open + 1);
            if (close == std::string::npos) break;
            auto known = linkLabels_.find(std::string_view(text_).substr(open + 1, close - open - 1));
            if (known == linkLabels_.end()) {
                out += text_.substr(at, close - at);
                // The closing marker is looked at again as a possible opener, because the marker
                // after an unknown payload may begin a known link.
                at = close;
                continue;
            }
            out += text_.substr(at, open - at) + known->second;
            at = close + 1;
        }
        return out + text_.substr(std::min(at, text_.size()));
    }
    std::string out;
    for (size_t n = metrics::utf8Length(text_); n > 0; --n) out += mask_;
    return out;
}

// ---- scroll areas

ScrollArea::ScrollArea(UiSystem& system, ControlType type, std::string name)
    : Control(system, type, std::move(name)) {
    // Content scrolled out of the area must be neither drawn nor touchable; the hit test respects
    // clipping ancestors.
    setClip(true);
}

ScrollArea::~ScrollArea() {
    // The UiSystem keeps plain pointers to its tickers, so a running scroll has to take itself off
    // the list.
    if (animating_) system().removeTicker(this);
}

void ScrollArea::setContentSize(float w, float h) {
    content_ = {w, h};
    changed();
    // Shrinking content pulls the scroll back: at 300 in an area 200 high, a new content height of
    // 400 gives 200.
    setScroll(clampScroll(scroll_));
}

// Takes the position as given; callers clamp it first.
void ScrollArea::setScroll(Point p) {
    if (p.x == scroll_.x && p.y == scroll_.y) return;
    scroll_ = p;
    changed();
    // Rows are updated before the event, so a ScrollChange handler finds them matching the new
    // position.
    if (lazy_) lazy_->update();
    Value record = eventRecord(UiEvent::ScrollChange);
    record.set("offsetX", p.x);
    record.set("offsetY", p.y);
    fireEvent(UiEvent::ScrollChange, record);
}

LazyRows& ScrollArea::setLazyRows(LazyRowHooks hooks) {
    // The old rows are released while their manager still exists. The reference returned below is
    // good until the next call replaces it.
    if (lazy_) lazy_->releaseAll();
    lazy_ = std::make_unique<LazyRows>(*this, std::move(hooks));
    return *lazy_;
}

Control* ScrollArea::makeRowNamed(std::string_view name) { return lazy_ ? lazy_->ensureNamed(name) : nullptr; }

void ScrollArea::onChildRemoved(Control* child) {
    if (lazy_) lazy_->forget(child);
}

void ScrollArea::onSizeChanged() {
    if (lazy_) lazy_->update();
}

Point ScrollArea::clampScroll(Point p) const {
    // Content smaller than the area gives a limit of 0, which pins the scroll and keeps the clamp
    // bounds in order.
    float maxX = std::max(0.0f, content_.w - width());
    float maxY = std::max(0.0f, content_.h - height());
    return {std::clamp(p.x, 0.0f, maxX), std::clamp(p.y, 0.0f, maxY)};
}

// With no duration this stops a running scroll, jumps and reports the end at once. Otherwise it
// starts from wherever the scroll is now, so a call during a scroll redirects it without
// registering the ticker twice.
void ScrollArea::scrollTo(float x, float y, double ms) {
    Point target = clampScroll({x, y});
    if (ms <= 0) {
        if (animating_) system().removeTicker(this);
        animating_ = false;
        setScroll(target);
        onScrollEnded();
        return;
    }
    from_ = scroll_;
    to_ = target;
    elapsed_ = 0;
    duration_ = static_cast<int64_t>(ms * 1000);
    if (!animating_) system().addTicker(this);
    animating_ = true;
}

void ScrollArea::tick(int64_t micros) {
    if (!animating_) return;
    elapsed_ += micros;
    double p = std::min(1.0, double(elapsed_) / double(duration_));
    double e = moveCurve(MoveType::Inertial, p);
    if (p >= 1.0) {
        // The last step uses the target itself, so no rounding from the curve remains.
        setScroll(to_);
        animating_ = false;
        system().removeTicker(this);
        onScrollEnded();
        return;
    }
    setScroll({static_cast<float>(from_.x + (to_.x - from_.x) * e), static_cast<float>(from_.y + (to_.y - from_.y) * e)});
}

void ListBox::addItem(Control* row) {
    if (!row || !addChild(row)) return;
    // A row added again keeps its place in the list, and the whole list is laid out anew.
    if (std::find(items_.begin(), items_.end(), row) != items_.end()) return layoutItems();
    // A new last row goes below the others; the rows above stay where they are.
    float y = 0;
    // With the last row at 40, 20 high, and a spacing of 5, the new row goes to 65.
    if (!items_.empty()) y = items_.back()->pos().y + items_.back()->height() + spacing_;
    items_.push_back(row);
    row->setPos(row->align() == Align::None ? row->pos().x : 0, y);
    setContentSize(std::max({contentSize().w, row->width(), width()}), y + row->height());
}

void ListBox::removeAllItems() {
    // The list is emptied before the rows are released, so onChildRemoved finds nothing to erase
    // and does not lay out again for each row.
    auto items = items_;
    items_.clear();
    for (Control* row : items) row->release();
    layoutItems();
}

void ListBox::setRowSpacing(float spacing) {
    spacing_ = spacing;
    layoutItems();
}

void ListBox::layoutItems() {
    float y = 0, w = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Control* row = items_[i];
        // Spacing goes between rows and not after the last: three rows of 20 with spacing 5 sit at
        // 0, 25 and 50, and the content is 70 high.
        if (i > 0) y += spacing_;
        row->setPos(row->align() == Align::None ? row->pos().x : 0, y);
        y += row->height();
        w = std::max(w, row->width());
    }
    setContentSize(std::max(w, width()), y);
}

size_t ListBox::itemCount() const {
    return lazyRows() ? static_cast<size_t>(lazyRows()->count()) : items_.size();
}

Control* ListBox::item(size_t index) const {
    // Indexes here start at 0, while lazy rows are numbered from 1.
    if (LazyRows* rows = lazyRows()) return index < itemCount() ? rows->ensure(static_cast<int>(index) + 1) : nullptr;
    return index < items_.size() ? items_[index] : nullptr;
}

void ListBox::onChildRemoved(Control* child) {
    ScrollArea::onChildRemoved(child);
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it == items_.end()) return;
    items_.erase(it);
    layoutItems();
}

void PageWidget::setPageCount(int count) {
    pageCount_ = std::max(1, count);
    setContentSize(width() * static_cast<float>(pageCount_), height());
    if (current_ >= pageCount_) setCurrentPage(pageCount_ - 1);
}

void PageWidget::setCurrentPage(int page, bool animated) {
    page = std::clamp(page, 0, pageCount_ - 1);
    // The content size is taken from the present width before scrolling, or scrollTo would clamp
    // against an old one. Page 2 of 3 at width 300 needs 900 of content to reach offset 600.
    setContentSize(width() * static_cast<float>(pageCount_), height());
    scrollTo(width() * static_cast<float>(page), 0, animated ? 200 : 0);
    // The scroll above runs even for the current page, which brings a short swipe back into place.
    // PageChange fires as an animated scroll starts, not when it ends.
    if (page == current_) return;
    current_ = page;
    Value record = eventRecord(UiEvent::PageChange);
    record.set("page", page);
    fireEvent(UiEvent::PageChange, record);
}

void PageWidget::endSwipe(float dx) {
    int page = current_;
    // A finger moving left shows the next page: -75 on page 1 goes to page 2, while -40 returns to
    // page 1. setCurrentPage holds the result at the first and last page.
    if (dx <= -kSwipeDistance) ++page;
    else if (dx >= kSwipeDistance) --page;
    setCurrentPage(page, true);
}

// ---- image table

void ImageTable::createBoxes(float startX, float startY, int rows, int cols, float boxW, float boxH) {
    // As in ListBox::removeAllItems, the list and selection are cleared before the releases, so
    // onChildRemoved ignores the old boxes. The selection ends without an event.
    auto old = boxes_;
    boxes_.clear();
    selected_ = tapped_ = tappedBefore_ = -1;
    selectedDraw_ = nullptr;
    for (Control* b : old) b->release();
    rows_ = std::max(0, rows);
    cols_ = std::max(0, cols);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            Control* box = system().createControl(ControlType::ImageBox, std::to_string(boxes_.size()));
            // The table takes the box's touches.
            box->setMessageFlag(0);
            // Boxes run row by row, so a box's index is row * cols + column. Starting at 10 with
            // width 40 and space 4, column 2 lies at x = 98.
            box->setPos(startX + static_cast<float>(c) * (boxW + spaceX_), startY + static_cast<float>(r) * (boxH + spaceY_));
            box->setSize(boxW, boxH);
            addChild(box);
            boxes_.push_back(box);
        }
    }
}

void ImageTable::onChildRemoved(Control* child) {
    auto it = std::find(boxes_.begin(), boxes_.end(), child);
    if (it == boxes_.end()) return;
    int index = static_cast<int>(it - boxes_.begin());
    // Remembered taps are indexes, which no longer name the same boxes after a removal.
    tapped_ = tappedBefore_ = -1;
    if (index == selected_) {
        // The mark must come off while selected_ and boxes_ still agree, so this precedes the
        // erase.
        markSelected(false);
        selected_ = -1;
    } else if (index < selected_) {
        --selected_;
    }
    boxes_.erase(it);
}

int ImageTable::boxAt(Point screen) const {
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isShown() && boxes_[i]->visibleRect().contains(screen)) return static_cast<int>(i);
    return -1;
}

bool ImageTable::onTap(Point local, const Value&) {
    // Keeps the tap before this one, so addEventFields can tell whether both taps of a double tap
    // hit the same box. A tap between boxes records -1 and leaves the selection alone.
    tappedBefore_ = tapped_;
    tapped_ = boxAt(localToScreen(local));
    if (tapped_ >= 0) select(tapped_);
    return true;
}

void ImageTable::addEventFields(UiEvent event, Point screen, Value& record) const {
    int index = boxAt(screen);
    // The second tap of a double tap on another box than the first names none.
    if (event == UiEvent::DoubleClick && index != tappedBefore_) index = -1;
    record.set("index", index);
}

void ImageTable::setSelectedImage(std::string image) {
    // The mark is taken off and put back so that the selected box shows the new image at once.
    markSelected(false);
    selectedImage_ = std::move(image);
    markSelected(true);
}

void ImageTable::markSelected(bool on) {
    Control* box = selected_ >= 0 ? boxes_[static_cast<size_t>(selected_)] : nullptr;
    if (!box) return;
    if (!on && selectedDraw_) box->removeDraw(selectedDraw_);
    selectedDraw_ = nullptr;
    if (on && !selectedImage_.empty())
        selectedDraw_ = box->addDraw({.kind = DrawKind::NormalImage, .image = selectedImage_, .replace = false});
}

void ImageTable::select(int index) {
    // An index of -1 is allowed and clears the selection.
    if (index < -1 || index >= static_cast<int>(boxes_.size()) || index == selected_) return;
    markSelected(false);
    selected_ = index;
    markSelected(true);
    changed();
    Value record = eventRecord(UiEvent::SelectChange);
    record.set("index", index);
    fireEvent(UiEvent::SelectChange, record);
}

// ---- the rest

void DropMenu::setItemButton(std::string image, float offsetX, float offsetY, float w, float h) {
    itemImage_ = std::move(image);
    itemRect_ = Rect::xywh(offsetX, offsetY, w, h);
    changed();
}

void Slider::setRange(float min, float max) {
    // Bounds given in reverse order are swapped, since the clamp in setValue needs them ordered.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setValue(float v) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, min_, max_);
    // Snaps to steps counted from min_, then clamps again because rounding can pass the end: for 0
    // to 10 with step 4, a value of 9 becomes 8, but 10 rounds to 12 and is brought back to 10.
    if (step_ > 0) v = std::clamp(min_ + std::round((v - min_) / step_) * step_, min_, max_);
    if (v == value_) return;
    value_ = v;
    // The thumb is placed from value_, so it has to follow the assignment.
    placeThumb();
    changed();
    Value record = eventRecord(UiEvent::ValueChange);
    record.set("value", value_);
    fireEvent(UiEvent::ValueChange, record);
}

void Slider::setStep(float step) {
    // A step that is zero, negative or not finite turns snapping off.
    step_ = std::isfinite(step) && step > 0 ? step : 0;
    setValue(value_);
}

float Slider::percent() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) * 100 : 0; }

void Slider::setPercent(float percent) { setValue(min_ + (max_ - min_) * percent / 100); }

float Slider::travel() const { return std::max(width() - thumbW_, 0.0f); }

// Maps the thumb's centre to a value: with width 120, thumb 20 and range 0 to 10, x = 60 is
// halfway along the travel of 100 and gives 5. Without travel the present value stays, which also
// avoids a division by zero.
float Slider::valueAt(Point local) const {
    if (travel() <= 0) return value_;
    return min_ + (max_ - min_) * std::clamp((local.x - thumbW_ / 2) / travel(), 0.0f, 1.0f);
}

bool Slider::onTap(Point local, const Value&) {
    setValue(valueAt(local));
    return true;
}

void Slider::setThumbImage(std::string image, float w, float h) {
    thumbImage_ = std::move(image);
    bool on = !thumbImage_.empty();
    thumbW_ = on && std::isfinite(w) ? std::max(w, 0.0f) : 0;
    thumbH_ = on && std::isfinite(h) ? std::max(h, 0.0f) : 0;
    placeThumb();
    changed();
}

Rect Slider::thumbRect() const {
    float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    // The reverse of valueAt: a value halfway along a travel of 100 puts the left edge at 50.
    return Rect::xywh(travel() * share, (height() - thumbH_) / 2, thumbW_, thumbH_);
}

void Slider::placeThumb() {
    // The thumb's operation is found again each time, so clearing the draws never leaves it dangling.
    const DrawOp* held = nullptr;
    for (const auto& op : draws())
        if (op.get() == thumbDraw_) held = op.get();
    if (held) removeDraw(held);
    thumbDraw_ = nullptr;
    if (thumbImage_.empty()) return;
    thumbDraw_ = addDraw({.kind = DrawKind::NormalImage, .image = thumbImage_, .rect = thumbRect(), .replace = false});
}

void Slider::beginSlide(Point local) {
    Rect thumb = thumbRect();
    bool onThumb = !thumbImage_.empty() && thumb.contains(local);
    // Remembers how far from the thumb's centre it was gripped, so the value does not jump on the
    // press. A thumb spanning 50 to 70 and gripped at 65 gives 5, which slideTo subtracts. A press
    // beside the thumb brings its centre to the finger.
    grab_ = onThumb ? local.x - (thumb.left + thumb.right) / 2 : 0;
    slideTo(local);
}

void Slider::slideTo(Point local) { setValue(valueAt({local.x - grab_, local.y})); }

void ScrollBar::setImages(std::string thumb, std::string upLeft, std::string bottomRight) {
    thumbImage = std::move(thumb);
    upLeftImage = std::move(upLeft);
    bottomRightImage = std::move(bottomRight);
    changed();
}

void Tree::create(float x, float y, float w, float h, float itemW, float itemH) {
    setPos(x, y);
    setSize(w, h);
    itemSize_ = {itemW, itemH};
}

int Tree::addItem(std::string text, int parent) {
    // A parent index at or past the end becomes -1, so an item can hang only under one added
    // earlier.
    if (parent >= static_cast<int>(items_.size())) parent = -1;
    items_.push_back({std::move(text), parent});
    changed();
    return static_cast<int>(items_.size()) - 1;
}

void Tree::setScrollBarImages(std::string up, std::string mid, std::string down) {
    scrollUpImage = std::move(up);
    scrollMidImage = std::move(mid);
    scrollDownImage = std::move(down);
}

void Tree::setMouseOverImages(std::string normal, std::string checked) {
    mouseOverImage = std::move(normal);
    mouseOverCheckedImage = std::move(checked);
}

AnimBox::~AnimBox() {
    if (playing_) system().removeTicker(this);
}

bool AnimBox::setAnimation(const std::string& name) {
    // An unknown name leaves the present animation and its progress untouched.
    if (!system().anims().has(name)) {
        logError("AnimBox.setAnimation " + this->name() + " has no animation:" + name);
        return false;
    }
    anim_ = name;
    frame_ = 0;
    elapsed_ = 0;
    changed();
    return true;
}

// Playing again restarts from the first frame; the ticker is registered just once.
void AnimBox::play(bool loop) {
    if (anim_.empty()) return;
    loop_ = loop;
    frame_ = 0;
    elapsed_ = 0;
    if (!playing_) system().addTicker(this);
    playing_ = true;
    changed();
}

// Leaves the frame reached on show and fires no AnimFinish.
void AnimBox::stop() {
    if (playing_) system().removeTicker(this);
    playing_ = false;
}

std::string AnimBox::currentImage() const {
    const AnimInfo* a = system().anims().find(anim_);
    if (!a || a->frames.empty()) return "";
    return a->frames[static_cast<size_t>(frame_) % a->frames.size()];
}

void AnimBox::tick(int64_t micros) {
    const AnimInfo* a = system().anims().find(anim_);
    if (!a || a->frames.empty()) return stop();
    elapsed_ += micros;
    // The box's own frame time, when set, overrides the animation's. The minimum of 1 keeps the
    // division below valid.
    int64_t frameMicros = std::max<int64_t>(1, static_cast<int64_t>((frameMs_ > 0 ? frameMs_ : a->frameMs) * 1000));
    int64_t steps = elapsed_ / frameMicros;
    // The remainder carries over, so uneven ticks do not slow the animation: 100 ms at 40 ms a
    // frame moves 2 frames and keeps 20 ms.
    elapsed_ %= frameMicros;
    if (steps == 0) return;
    int64_t next = frame_ + steps;
    int64_t count = static_cast<int64_t>(a->frames.size());
    // Looping needs both the caller and the animation to allow it. With 10 frames, 3 steps from
    // frame 8 wrap to frame 1 when looping, and otherwise hold frame 9.
    if (next >= count && !(loop_ && a->loop)) {
        frame_ = static_cast<int>(count - 1);
        // Stopped before AnimFinish fires, so a handler can call play again.
        stop();
        changed();
        fireEvent(UiEvent::AnimFinish, eventRecord(UiEvent::AnimFinish));
        return;
    }
    frame_ = static_cast<int>(next % count);
    changed();
}

Control* RootWindow::topmostFrame() const {
    const std::vector<Control*>& frames = childrenInDrawOrder();
    // Walks the draw order backwards, since what is drawn last lies on top.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

}  // namespace rpg::ui
