/*
 * Implements the control tree of the UI, the event subscriptions its controls carry, and their
 * geometry, draw steps and release. Parents own their children through plain pointers, while draw
 * order and the name index are caches that the tree edits must keep in step. Positions and screen
 * maps are worked out on demand by walking up the parents, so moving a parent needs no update
 * below it. Edits that affect the look end in changed(), which tells the system only when the
 * control is shown. Release runs hooks and drops subscriptions first, then detaches the control
 * and hands it to the retire list, so code still running on it keeps valid memory.
 */
#include "engine/ui/Control.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/Retire.h"
#include "engine/Boundary.h"
#include "engine/LogDevice.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace rpg::ui {

namespace {
// Doubles each percent sign, the printf spelling of a literal one: "50%" is handed to the log as
// "50%%".
void writeLine(engine::LogLevel level, const std::string& line) {
    std::string doubled;
    doubled.reserve(line.size());
    for (char c : line) {
        doubled += c;
        if (c == '%') doubled += '%';
    }
    engine::engine().log().write(level, doubled);
}
}  // namespace

void logError(const std::string& line) { writeLine(engine::LogLevel::Error, line); }
void logDebug(const std::string& line) { writeLine(engine::LogLevel::Debug, line); }

const char* drawKindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::NormalImage: return "image";
        case DrawKind::WidgetImage: return "widget_image";
        case DrawKind::ScaledWidgetImage: return "scaled_widget_image";
        case DrawKind::CrossScaleImage: return "cross_scale_image";
        case DrawKind::TiledImage: return "tiled_image";
        case DrawKind::Title: return "title";
        case DrawKind::FillRect: return "rect";
        case DrawKind::Line: return "line";
        case DrawKind::EditText: return "edit_text";
        case DrawKind::Animation: return "animation";
    }
    return "";
}

// ---- events

namespace {
// Wraps a plain function as a handler. It keeps the base sameAs, which answers false, so
// subscribing the same function twice leaves two subscriptions that both run.
class FnHandler final : public UiHandler {
public:
    explicit FnHandler(EventSource::Fn fn) : fn_(std::move(fn)) {}
    void call(const Value& args) override { fn_(args); }

private:
    EventSource::Fn fn_;
};
}  // namespace

// Returns 0, which is no valid id, for a null handler or UiEvent::None. A handler equal to one
// already on the event takes over its entry, keeping both the id and the place in the firing
// order.
int EventSource::subscribeEvent(UiEvent event, std::shared_ptr<UiHandler> handler) {
    if (!handler || event == UiEvent::None) return 0;
    for (auto& s : subs_) {
        if (s.event == event && s.handler->sameAs(*handler)) {
            s.handler = std::move(handler);
            return s.id;
        }
    }
    int id = nextId_++;
    subs_.push_back({id, event, std::move(handler)});
    return id;
}

int EventSource::subscribeEvent(UiEvent event, Fn fn) {
    if (!fn) return 0;
    return subscribeEvent(event, std::make_shared<FnHandler>(std::move(fn)));
}

void EventSource::unsubscribeEvent(int id) {
    subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [id](const Sub& s) { return s.id == id; }), subs_.end());
}

void EventSource::unsubscribeAll(UiEvent event) {
    subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [event](const Sub& s) { return s.event == event; }),
                subs_.end());
}

size_t EventSource::subscriberCount(UiEvent event) const {
    return static_cast<size_t>(
        std::count_if(subs_.begin(), subs_.end(), [event](const Sub& s) { return s.event == event; }));
}

// Works on a copy of the event's subscriptions, so handlers may subscribe and unsubscribe freely.
// The copied shared pointers keep a handler alive while it runs, even if it removes itself. The
// later check goes by id: a handler replaced under the same id during the fire still runs in its
// old form this time.
void EventSource::fireEvent(UiEvent event, const Value& args) {
    std::vector<std::pair<int, std::shared_ptr<UiHandler>>> now;
    for (auto& s : subs_)
        if (s.event == event) now.emplace_back(s.id, s.handler);
    for (auto& [id, handler] : now) {
        // A handler removed by an earlier one is not called.
        bool still = std::any_of(subs_.begin(), subs_.end(), [id = id](const Sub& s) { return s.id == id; });
        if (!still) continue;
        engine::callbackBoundary("ui.event", [&, h = handler] { h->call(args); });
    }
}

// ---- control

namespace {
// A parent finds a child by its name by looking at each child until it holds more than this many.
constexpr size_t kIndexNamesFrom = 16;
// The getters below return references, so they need an empty string that outlives the call when a
// control has no extras.
const std::string kNoText;
}  // namespace

Control::Control(UiSystem& system, ControlType type, std::string name)
    : system_(&system), type_(type), name_(std::move(name)) {
    // A fresh stamp places the new control after earlier ones of its layer in draw order. The
    // count raised here is lowered again in the destructor.
    order_ = system.nextOrder();
    system.countControl(1);
}

namespace {
// The lines a control lies on (a pooled control need not start a line), to be written soon.
void prefetchControl(const Control* c) {
    const char* at = reinterpret_cast<const char*>(c);
    for (size_t line = 0; line < sizeof(Control); line += 64) __builtin_prefetch(at + line, 1);
    // A control that starts in the middle of a line can reach one line more than the steps touch:
    // 128 bytes starting at offset 60 are stepped at 60 and 124, but end at 187 in a third line.
    __builtin_prefetch(at + sizeof(Control) - 1, 1);
}
// The high bits of the slot number pick the chunk and the low bits the place in it. The mask
// relies on kChunkSize being two to the power of kChunkBits.
void prefetchSlot(const Object* o) {
    const uint32_t slot = o->slotIndex();
    __builtin_prefetch(&object_slots::chunks[slot >> object_slots::kChunkBits][slot & (object_slots::kChunkSize - 1)], 1);
}
}  // namespace

Control::~Control() {
    // The children, their children and the object slots of both lie apart in memory, and each
    // step needs the one before it: while one child is freed, the child four on is fetched, the
    // slot and the list of children of the one two on, and the first children of the next one.
    // A few children are all fetched at once.
    const size_t count = children_.size();
    // The loop below looks ahead by four controls and two slots, so the first ones have to be
    // fetched before it starts.
    for (size_t i = 0; i < count && i < 4; ++i) prefetchControl(children_[i]);
    for (size_t i = 0; i < count && i < 2; ++i) prefetchSlot(children_[i]);
    for (size_t i = 0; i < count; ++i) {
        if (i + 4 < count) prefetchControl(children_[i + 4]);
        if (i + 2 < count) {
            const Control* next = children_[i + 2];
            prefetchSlot(next);
            if (!next->children_.empty()) __builtin_prefetch(next->children_.data());
        }
        if (i + 1 < count) {
            const auto& grand = children_[i + 1]->children_;
            for (size_t k = 0; k < grand.size() && k < 4; ++k) __builtin_prefetch(grand[k], 1);
        }
        Control* c = children_[i];
        // Children are deleted directly rather than through removeChild, so the list stays
        // unedited during the walk and no onChildRemoved hook runs on a parent that is being
        // destroyed.
        c->parent_ = nullptr;
        delete c;
    }
    system_->countControl(-1);
}

// Allocates on first use. Setters check for an empty value first, so clearing a hint that was
// never set costs no allocation.
Control::Extras& Control::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Control::setHint(std::string hint) {
    if (extras_ || !hint.empty()) extras().hint = std::move(hint);
}

const std::string& Control::hint() const { return extras_ ? extras_->hint : kNoText; }

void Control::setDropMarkImage(std::string image) {
    if (extras_ || !image.empty()) extras().dropMarkImage = std::move(image);
}

const std::string& Control::dropMarkImage() const { return extras_ ? extras_->dropMarkImage : kNoText; }

// Hooks run once, when releaseSubtree reaches the control, so they must be added before its
// release.
void Control::addReleaseHook(std::function<void()> hook) { extras().releaseHooks.push_back(std::move(hook)); }

// The returned list is a cache that is rebuilt on the next call after a change. Until then it can
// still name a child that was removed meanwhile, so it should not be kept across tree edits.
const std::vector<Control*>& Control::childrenInDrawOrder() const {
    if (orderDirty_) sortChildren();
    return drawOrder_;
}

// Stamps can be equal when several controls were sent back to 0; the stable sort then keeps them
// in the order they were added.
void Control::sortChildren() const {
    drawOrder_ = children_;
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Control* a, const Control* b) {
        if (a->layer_ != b->layer_) return a->layer_ < b->layer_;
        return a->order_ < b->order_;
    });
    orderDirty_ = false;
}

bool Control::addChild(Control* child) {
    // The ancestor test keeps the tree free of cycles, which the walks up the parents and the
    // destructor would not survive.
    if (!child || child == this || child->released_ || released_ || child->isAncestorOf(this)) return false;
    // Adding a child again to its present parent succeeds without moving it or running the hooks.
    if (child->parent_ == this) return true;
    if (child->parent_) child->parent_->removeChild(child);
    child->parent_ = this;
    children_.push_back(child);
    // The index appears with the 17th child and is then filled from the whole list. It stays in
    // use if the count falls again, until its last key goes. try_emplace leaves an existing key
    // alone, so the earliest holder of a name keeps it, as in the plain walk of findChild.
    if (namesIndexed()) {
        childByName_.try_emplace(child->name_, child);
    } else if (children_.size() > kIndexNamesFrom) {
        for (Control* c : children_) childByName_.try_emplace(c->name_, c);
    }
    orderDirty_ = true;
    onChildAdded(child);
    changed();
    return true;
}

void Control::removeChild(Control* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Every child but those whose name an earlier sibling holds has its key: with no such
    // siblings the name is the child's alone and no walk looks for another holder.
    const bool indexed = namesIndexed();
    // Must be taken before the erase below. With 18 children of which two are named "row" there
    // are 17 keys, so the removal has to look for a second holder.
    const bool namesShared = children_.size() > childByName_.size();
    children_.erase(it);
    if (auto named = indexed ? childByName_.find(child->name_) : childByName_.end();
        named != childByName_.end() && named->second == child) {
        // The key views the name inside the removed child, so it may not outlast the child's
        // membership. The child has already left the list, so the search can only find a remaining
        // sibling.
        if (namesShared) indexFirstNamed(child->name_);
        else childByName_.erase(named);
    }
    child->parent_ = nullptr;
    orderDirty_ = true;
    onChildRemoved(child);
    changed();
}

void Control::detach() {
    if (parent_) parent_->removeChild(this);
}

// Gives the first child added under that name, whether by index or by walk.
Control* Control::findChild(const std::string& name) const {
    if (namesIndexed()) {
        auto it = childByName_.find(name);
        return it == childByName_.end() ? nullptr : it->second;
    }
    for (Control* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Control::indexFirstNamed(const std::string& name) {
    // The old key is erased rather than reassigned because it views the previous holder's name;
    // the new entry must view the name of the child it leads to.
    childByName_.erase(name);
    for (Control* c : children_) {
        if (c->name_ == name) {
            childByName_.emplace(c->name_, c);
            return;
        }
    }
}

void Control::setName(std::string name) {
    Control* p = parent_;
    // Without an index on the parent no key views this name, so it can simply be replaced.
    if (!p || !p->namesIndexed()) {
        name_ = std::move(name);
        return;
    }
    if (name == name_) return;
    // Among siblings whose names are all their own, a new name no sibling holds only moves the key.
    if (p->children_.size() == p->childByName_.size() && !p->childByName_.count(name)) {
        // The order matters: the key is erased while the text it views is still intact, and the
        // new key is made from name_ after the move so that it views the stored string.
        p->childByName_.erase(name_);
        name_ = std::move(name);
        p->childByName_.emplace(name_, this);
        return;
    }
    // The keys view the names, so they go before the name changes; otherwise look for the first
    // holder of each name again.
    p->childByName_.erase(name_);
    // The new name may already have a holder that stands later in the list. If the first child
    // takes the name of the third, the first must now be the one found, so this key is dropped and
    // searched for again as well.
    p->childByName_.erase(name);
    std::string old = std::exchange(name_, std::move(name));
    p->indexFirstNamed(old);
    p->indexFirstNamed(name_);
}

// Searches level by level, so a near control wins over a deeper one, and siblings are tried in the
// order they were added. The starting control itself is not tested.
Control* Control::findDescendant(const std::string& name) const {
    std::deque<const Control*> queue{this};
    while (!queue.empty()) {
        const Control* at = queue.front();
        queue.pop_front();
        for (Control* c : at->children_) {
            if (c->name_ == name) return c;
            queue.push_back(c);
        }
    }
    return nullptr;
}

// Asks this control and then its descendants, level by level, to make the row. This can change the
// tree although the method is const, so findByPath turns to it only after the ordinary searches
// failed.
Control* Control::findInLazyRows(const std::string& name) const {
    std::deque<const Control*> queue{this};
    while (!queue.empty()) {
        const Control* at = queue.front();
        queue.pop_front();
        if (Control* row = const_cast<Control*>(at)->makeRowNamed(name))
            return row->name_ == name ? row : row->findDescendant(name);
        for (Control* c : at->children_) queue.push_back(c);
    }
    return nullptr;
}

// Empty steps are skipped, so "a//b" and "/a/b/" lead to the same place as "a/b". A path with no
// name in it, such as "" or "/", gives null rather than this control.
Control* Control::findByPath(const std::string& path) const {
    const Control* at = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!step.empty()) {
            Control* next = at->findChild(step);
            if (!next) next = at->findDescendant(step);
            if (!next) next = at->findInLazyRows(step);
            if (!next) return nullptr;
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at == this ? nullptr : const_cast<Control*>(at);
}

// A control is not its own ancestor, and null has none; addChild therefore tests for itself
// separately.
bool Control::isAncestorOf(const Control* other) const {
    for (const Control* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Gives null for the root itself and for a subtree that is not attached to a root.
Control* Control::topFrame() {
    Control* c = this;
    while (c->parent_ && c->parent_->type_ != ControlType::Root) c = c->parent_;
    return c->parent_ ? c : nullptr;
}

std::string Control::path() const {
    std::string p = name_;
    for (const Control* c = parent_; c && c->type_ != ControlType::Root; c = c->parent_) p = c->name_ + "/" + p;
    return p;
}

// Ends any alignment, since pos() would otherwise go on computing the place from the parent and
// ignore this one.
void Control::setPos(float x, float y) {
    pos_ = {x, y};
    align_ = Align::None;
    changed();
}

Point Control::pos() const {
    if (align_ == Align::None || !parent_) return pos_;
    Size ps = parent_->size_;
    // With a fraction of 0.5, a parent 200 wide, a control 50 wide and an offset of 10, x is 0.5 *
    // 150 + 10 = 85. It is computed at each call, so it follows later size changes of either.
    return {alignFractionX(align_) * (ps.w - size_.w) + alignOffset_.x,
            alignFractionY(align_) * (ps.h - size_.h) + alignOffset_.y};
}

void Control::setSize(float w, float h) {
    // An unchanged size stops here, so an onSizeChanged hook that sets the same size again does
    // not recurse.
    if (size_.w == w && size_.h == h) return;
    size_ = {w, h};
    changed();
    onSizeChanged();
}

void Control::setAlign(Align align, float offsetX, float offsetY) {
    align_ = align;
    alignOffset_ = {offsetX, offsetY};
    changed();
}

// Turns a place in the parent into an offset from the alignment point: with a fraction of 0.5, a
// parent 200 wide and x = 120, the offset is 20. The parent's size is read now, so set it first;
// later the offset stays and the place moves with the parent.
void Control::setAlignPos(Align align, float x, float y) {
    Size ps = parent_ ? parent_->size_ : Size{};
    setAlign(align, x - alignFractionX(align) * ps.w, y - alignFractionY(align) * ps.h);
}

Point Control::pivot() const {
    if (!aboutAnchor_) return {0, 0};
    return {anchor_.x * size_.w, anchor_.y * size_.h};
}

Xform Control::toParent() const {
    // p lies at pos + pivot + R * scale * (p - pivot) in the parent.
    Point at = pos();
    Point pv = pivot();
    Xform m = Xform::turn(quarterTurns(rotation_), scale_);
    // The shift keeps the pivot in place. With scale 2, no rotation, x = 10 and a pivot at 50, tx
    // is 10 + 50 - 100 = -40, so the pivot lands on -40 + 100 = 60, the same as unscaled.
    m.tx = at.x + pv.x - (m.a * pv.x + m.c * pv.y);
    m.ty = at.y + pv.y - (m.b * pv.x + m.d * pv.y);
    return m;
}

// Collects the maps from the inside out, taking off the parent's child offset after each step into
// it. In a detached subtree the walk ends at its topmost control, so the result is relative to
// that and not to the screen.
Xform Control::toScreen() const {
    Xform m;
    for (const Control* c = this; c && c->type_ != ControlType::Root; c = c->parent_) {
        m = c->toParent() * m;
        if (c->parent_) {
            Point off = c->parent_->childOffset();
            m = Xform::move(-off.x, -off.y) * m;
        }
    }
    return m;
}

Point Control::localToScreen(Point p) const { return toScreen().apply(p); }

Point Control::screenToLocal(Point screen) const {
    Xform back;
    // A map with no inverse, such as one with scale 0, gives (0, 0), which looks the same as a
    // real hit on the corner.
    if (!toScreen().invert(back)) return {0, 0};
    return back.apply(screen);
}

Rect Control::screenRect() const { return toScreen().mapRect({0, 0, size_.w, size_.h}); }

// The control's own clip flag plays no part, and neither does visibility: a hidden control still
// has an area here.
Rect Control::visibleRect() const {
    Rect r = screenRect();
    for (const Control* p = parent_; p && p->type_ != ControlType::Root; p = p->parent_)
        if (p->clip_) r = r.intersect(p->screenRect());
    return r;
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    // Hiding a shown control changes the screen, though it is no longer shown once hidden.
    if (!visible && isShown()) system_->noteScreenChange();
    visible_ = visible;
    // A frame that comes into view comes to the front of its layer, above frames shown before it.
    if (visible && parent_ && parent_->type_ == ControlType::Root) moveToFront();
    // visible_ already has its new value here, so the system is told of the modal control in its
    // present state.
    if (modal_) system_->modalChanged(this);
    changed();
    if (!visible) system_->focusLeaves(this);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
    if (!enabled) system_->focusLeaves(this);
}

// The walk must arrive at a root: a detached control is not shown even if it and its ancestors are
// visible.
bool Control::isShown() const {
    const Control* c = this;
    for (; c; c = c->parent_) {
        if (!c->visible_ || c->released_) return false;
        if (c->type_ == ControlType::Root) return true;
    }
    return false;
}

bool Control::isEffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 255.0f);
    changed();
}

void Control::setLayer(Layer layer) {
    layer_ = layer;
    // The parent caches the draw order, so it has to sort again before the new layer or stamp
    // takes effect.
    if (parent_) parent_->orderDirty_ = true;
    changed();
}

// Climbs while the control passes the move on, stopping below the root, so a whole chain of such
// controls raises the first ancestor that does not pass it on, or the top frame.
void Control::moveToFront() {
    Control* c = this;
    while (c->moveFrontPassThrough_ && c->parent_ && c->parent_->type_ != ControlType::Root) c = c->parent_;
    c->order_ = system_->nextOrder();
    if (c->parent_) c->parent_->orderDirty_ = true;
    changed();
}

void Control::moveToBack() {
    // The search includes the control itself and siblings of other layers. With stamps 5, 8 and 9,
    // sending back 9 gives it 4, and then sending back 8 gives it 3, beneath the first.
    uint64_t lowest = order_;
    if (parent_)
        for (const Control* sibling : parent_->children()) lowest = std::min(lowest, sibling->order_);
    // Stamps start at 1, so there is always room below a sibling's stamp but for one at 0.
    order_ = lowest > 0 ? lowest - 1 : 0;
    if (parent_) parent_->orderDirty_ = true;
    changed();
}

void Control::setModal(bool modal, int group) {
    modal_ = modal;
    modalGroup_ = modal ? group : 0;
    system_->modalChanged(this);
}

void Control::setActivate(bool on) { system_->setActiveFrame(this, on); }

bool Control::isActive() const { return system_->activeFrame() == this; }

void Control::setDropMarked(bool on) {
    if (dropMarked_ == on) return;
    dropMarked_ = on;
    // A non-empty mark image implies that the extras exist, so they are used directly below. The
    // operation copies the image name, so a new image set while marked shows from the next marking
    // on.
    if (on && !dropMarkImage().empty()) {
        extras_->dropMarkDraw = addDraw({.kind = DrawKind::NormalImage, .image = extras_->dropMarkImage, .replace = false});
    } else if (!on && extras_ && extras_->dropMarkDraw) {
        removeDraw(extras_->dropMarkDraw);
        extras_->dropMarkDraw = nullptr;
    }
    changed();
}

// Each operation has its own allocation, so the returned pointer stays valid while others are
// added or removed. It ends with removeDraw, clearDraws or the control.
DrawOp* Control::addDraw(DrawOp op) {
    draws_.push_back(std::make_unique<DrawOp>(std::move(op)));
    changed();
    return draws_.back().get();
}

bool Control::removeDraw(const DrawOp* op) {
    auto it = std::find_if(draws_.begin(), draws_.end(), [op](const auto& d) { return d.get() == op; });
    if (it == draws_.end()) return false;
    draws_.erase(it);
    changed();
    return true;
}

void Control::clearDraws() {
    draws_.clear();
    // The mark's operation went with the others. A kept pointer could later match a new operation
    // at the same address, and setDropMarked would remove that one.
    if (extras_) extras_->dropMarkDraw = nullptr;
    changed();
}

size_t Control::drawCount(DrawKind kind) const {
    return static_cast<size_t>(
        std::count_if(draws_.begin(), draws_.end(), [kind](const auto& d) { return d->kind == kind; }));
}

void Control::changed() {
    // Counts hidden changes too, so a renderer that compares counts notices them once the control
    // is shown.
    ++changeCount_;
    // What is not shown changes nothing on the screen: a hidden window's timers may go on.
    if (isShown()) system_->noteScreenChange();
}

void Control::setPressed(bool on) {
    if (pressed_ == on) return;
    pressed_ = on;
    changed();
    onPressChanged();
}

Value Control::eventRecord(UiEvent event) const {
    return Value::record({{"window", Value(const_cast<Control*>(this))},
                          {"name", Value(name_)},
                          {"event", Value(uiEventName(event))}});
}

void Control::releaseSubtree() {
    // Parents before their children, each child's subtree before its next sibling, as a recursion
    // would go; the children are taken as they stand once their parent's hooks ran, and one
    // released meanwhile by a hook is passed over.
    std::vector<Control*> stack{this};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        if (c->released_) continue;
        // Set before the hooks run, so a hook that calls release() on this same control returns at
        // once.
        c->released_ = true;
        if (c->extras_ && !c->extras_->releaseHooks.empty()) {
            // Moved out first, so a hook that adds another does not alter the list being walked.
            auto hooks = std::move(c->extras_->releaseHooks);
            for (auto& h : hooks) engine::callbackBoundary("ui.release", h);
        }
        c->clearSubscriptions();
        c->system_->onControlReleased(c);
        // Pushed in reverse because the stack takes from the end: for children A and B, A is
        // popped first and its subtree is finished before B.
        stack.insert(stack.end(), c->children_.rbegin(), c->children_.rend());
        // The next few to visit are fetched while this one finishes.
        for (size_t i = stack.size(), n = 0; i > 0 && n < 8; --i, ++n) __builtin_prefetch(stack[i - 1]);
    }
}

// The hooks run while the control still has its parent, so they can use path() and the tree above.
// The children stay attached and are freed with it by the destructor. A second call does nothing,
// and the root cannot be released.
void Control::release() {
    if (released_ || type_ == ControlType::Root) return;
    pressed_ = false;
    releaseSubtree();
    detach();
    retireObject(this);
}

Control* controlOf(const Value& ref) {
    // The cast gives null both for an empty reference and for an object that is not a control.
    auto* c = dynamic_cast<Control*>(ref.object());
    return c && !c->isReleased() ? c : nullptr;
}

}  // namespace rpg::ui
