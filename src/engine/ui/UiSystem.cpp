/*
 * Runs the toolkit's control tree for one engine: it creates controls, finds which one lies under
 * a finger, and turns touches, keys and time into events. A touch goes through touchDown,
 * touchMove and touchUp, which share the state in touch_; hit testing picks the target, the modal
 * controls may turn it away, and takerOf finds the control that receives the message. Handlers run
 * in the middle of these steps and may release controls, switch input off or start another touch,
 * so state is looked up and checked again after they return. advance, called by the engine with
 * the time passed, drives controllers, tickers, the long press and the clock for double taps.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Retire.h"
#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiLog.h"

namespace rpg::ui {

namespace {
// Held weakly, so this slot never keeps a system alive; once its owner lets go, lock gives null
// and get builds a new one.
std::weak_ptr<UiSystem>& current() {
    static std::weak_ptr<UiSystem> w;
    return w;
}
}  // namespace

struct UiSystemAccess {
    static std::shared_ptr<UiSystem> make() { return std::shared_ptr<UiSystem>(new UiSystem()); }
    // The engine is kept as an untyped address that get only compares and never follows.
    static const void*& engineOf(UiSystem& s) { return s.engine_; }
};

UiSystem& UiSystem::get() {
    engine::Engine& e = engine::engine();
    std::shared_ptr<UiSystem> s = current().lock();
    // A system found for another engine is not reused: its frame stage belongs to that engine, and
    // the slot is overwritten with the new system below.
    if (s && UiSystemAccess::engineOf(*s) == &e) return *s;
    s = UiSystemAccess::make();
    UiSystemAccess::engineOf(*s) = &e;
    current() = s;
    // The engine's frame stage keeps the system alive: it goes when its engine goes.
    e.addAnimator([s](int64_t micros) { s->advance(micros); });
    return *s;
}

UiSystem::UiSystem() {
    root_ = new RootWindow(*this, ControlType::Root, "rootWindow");
    root_->setSize(640, 960);
    // The root takes no input messages itself; it hears of input through the root events, which
    // are fired at it directly.
    root_->setMessageFlag(MSG_NONE);
}

UiSystem::~UiSystem() {
    // Released controls still waiting for the end of a frame belong to this system.
    flushRetired();
    // Both lists hold plain pointers to controls, so they are emptied before the root is deleted.
    modals_.clear();
    tickers_.clear();
    delete root_;
}

Control* UiSystem::createControl(ControlType type, const std::string& name) {
    switch (type) {
        // The one root is made by the constructor, so asking for another gives null and callers
        // must be ready for that.
        case ControlType::Root: return nullptr;
        case ControlType::Button: return new Button(*this, type, name);
        case ControlType::CheckBox:
        case ControlType::RadioBox: return new CheckBox(*this, type, name);
        case ControlType::Edit:
        case ControlType::MultiLineEditBox: return new Edit(*this, type, name);
        case ControlType::RichDisplayer: return new RichDisplayer(*this, type, name);
        case ControlType::ScrollWidget: return new ScrollArea(*this, type, name);
        case ControlType::ListBox: return new ListBox(*this, type, name);
        case ControlType::PageWidget: return new PageWidget(*this, type, name);
        case ControlType::ImageTable: return new ImageTable(*this, type, name);
        case ControlType::DropMenu: return new DropMenu(*this, type, name);
        case ControlType::Slider: return new Slider(*this, type, name);
        case ControlType::ScrollBar: return new ScrollBar(*this, type, name);
        case ControlType::Tree: return new Tree(*this, type, name);
        case ControlType::Tab: return new Tab(*this, type, name);
        case ControlType::AnimBox: return new AnimBox(*this, type, name);
        case ControlType::ActorViewer: return new ActorViewer(*this, type, name);
        // Frame, Label, Thumb, Window, ImageBox and MiniFrameWindow have no class of their own
        // here; the type passed on is what tells them apart. The new control has no parent until
        // somebody adds it to one.
        default: return new Control(*this, type, name);
    }
}

Control* UiSystem::createFrame(const std::string& name, Control* parent) {
    Control* frame = createControl(ControlType::Frame, name);
    (parent ? parent : root_)->addChild(frame);
    return frame;
}

void UiSystem::releaseFrame(Control* frame) {
    if (frame) frame->release();
}

void UiSystem::setInputEnabled(bool on) {
    // Set before the cancel, because that may run a DragEnd handler, which then already finds
    // input off. The cancel keeps the finger ignored until it lifts, even if input comes back on
    // earlier.
    inputEnabled_ = on;
    // A press under way when input goes off ends without a release.
    if (!on) cancelTouch(true);
}

void UiSystem::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    if (!on) cancelTouch(true);
}

Control* UiSystem::activeFrame() const {
    Control* c = controlOf(Value(activeFrame_));
    // A hidden frame counts as not active, yet the reference stays, so the frame is active again
    // when it is shown.
    return c && c->isShown() ? c : nullptr;
}

void UiSystem::setActiveFrame(Control* frame, bool on) {
    if (!on) {
        // Only the holder can give up the activation: a late call for an older frame leaves the
        // newer one active. Giving it up this way fires no Deactivate.
        if (controlOf(Value(activeFrame_)) == frame) activeFrame_ = ObjectRef();
        return;
    }
    Control* before = activeFrame();
    // Stored before the old frame's handler runs, so the handler sees the new frame and may choose
    // yet another. The event carries the place of the last press, since no touch need be under
    // way.
    activeFrame_ = ObjectRef(frame);
    if (before && before != frame) dispatch(before, UiEvent::Deactivate, lastPress_.x, lastPress_.y);
}

Edit* UiSystem::focusedEdit() const { return dynamic_cast<Edit*>(controlOf(Value(focus_))); }

void UiSystem::setFocus(Edit* edit) {
    // An edit that doesn't take the focus counts as none, so the present holder loses it too.
    if (edit && !edit->takesFocus()) edit = nullptr;
    Edit* before = focusedEdit();
    if (before == edit) return;
    // The focus moves before LoseFocus is fired; if the handler sets it again, that later choice
    // stands.
    focus_ = edit ? ObjectRef(edit) : ObjectRef();
    if (!before) return;
    Value record = before->eventRecord(UiEvent::LoseFocus);
    record.set("text", before->text());
    before->fireEvent(UiEvent::LoseFocus, record);
}

void UiSystem::focusLeaves(const Control* c) {
    // Every hide and disable asks: without a holder the answer is at hand.
    if (!focus_.get()) return;
    Edit* holder = focusedEdit();
    // The focus also leaves when the control that goes is an ancestor of the edit, since the edit
    // goes with it.
    if (holder && (holder == c || c->isAncestorOf(holder))) setFocus(nullptr);
}

void UiSystem::modalChanged(Control* c) {
    auto it = std::find(modals_.begin(), modals_.end(), c);
    // Brings the list into line with the control's present state, so repeated calls neither add it
    // twice nor fail when it is absent. The list's order has no meaning: activeModal compares
    // places in the tree.
    if (c->isModal() && !c->isReleased()) {
        if (it == modals_.end()) modals_.push_back(c);
    } else if (it != modals_.end()) {
        modals_.erase(it);
    }
}

void UiSystem::onControlReleased(Control* c) {
    // The focus is dropped without a LoseFocus event, unlike in setFocus.
    if (focus_.get() == c) focus_ = ObjectRef();
    // The lists of modals and tickers hold plain pointers, so a released control must leave them
    // here. The flags and the count spare most controls the search.
    if (c->isModal()) modals_.erase(std::remove(modals_.begin(), modals_.end(), c), modals_.end());
    if (c->controllerCount > 0) controllers_.removeAll(c);
    if (c->ticking) removeTicker(c);
}

void UiSystem::addTicker(Control* c) {
    // A control listed twice would be ticked twice a frame. The `ticking` flag mirrors the list
    // and has to change together with it.
    if (std::find(tickers_.begin(), tickers_.end(), c) == tickers_.end()) tickers_.push_back(c);
    c->ticking = true;
}

void UiSystem::removeTicker(Control* c) {
    tickers_.erase(std::remove(tickers_.begin(), tickers_.end(), c), tickers_.end());
    c->ticking = false;
}

// ---- hit testing

namespace {
// Whether `a` lies above `b` in hit order: compare the two branches where they part.
bool isAbove(const Control* a, const Control* b) {
    // Both chains are turned to start at the root, then followed until they part. For root/A/x and
    // root/B/y that is at A and B, so the layers of x and y play no part.
    std::vector<const Control*> pa, pb;
    for (const Control* c = a; c; c = c->parent()) pa.push_back(c);
    for (const Control* c = b; c; c = c->parent()) pb.push_back(c);
    std::reverse(pa.begin(), pa.end());
    std::reverse(pb.begin(), pb.end());
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return false;  // a is an ancestor of b (or b itself)
    if (i == pb.size()) return true;   // a lies inside b
    const Control* ca = pa[i];
    const Control* cb = pb[i];
    // The layer decides first; the order among siblings only breaks a tie within one layer.
    if (ca->layer() != cb->layer()) return ca->layer() > cb->layer();
    return ca->order() > cb->order();
}
}  // namespace

Control* UiSystem::hitIn(Control* c, Point p, const Xform& parent, const Rect& clip) const {
    // Any of these conditions shuts out the whole branch, children included. Being disabled does
    // not: a disabled control is still hit, and the caller decides what to do with the press.
    if (!c->isVisible() || c->isReleased() || !c->catchAllTouches()) return nullptr;
    Xform m = parent * c->toParent();
    Rect screen = m.mapRect({0, 0, c->width(), c->height()});
    // A clipping control limits its children to its own area within what its ancestors leave;
    // without clipping, children can be hit outside its bounds.
    Rect childClip = c->clips() ? clip.intersect(screen) : clip;
    Point off = c->childOffset();
    // Children are placed in shifted coordinates: with a child offset of 100 down, a child at y
    // 120 is found at 20.
    Xform inner = m * Xform::move(-off.x, -off.y);
    const auto& kids = c->childrenInDrawOrder();
    // Draw order runs from back to front, so it is walked in reverse. Children come before the
    // control itself because they are drawn over it.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (Control* hit = hitIn(*it, p, inner, childClip)) return hit;
    }
    // Such a control is never hit itself, but its children have already had their chance.
    if (c->touchPassThrough()) return nullptr;
    if (screen.contains(p) && clip.contains(p)) return c;
    return nullptr;
}

Control* UiSystem::hitTest(float x, float y) const {
    // A clip wide enough to limit nothing. The walk starts at the root's children, so the root is
    // never the answer and a point on no control gives null.
    Rect all{-1e9f, -1e9f, 1e9f, 1e9f};
    const auto& frames = root_->childrenInDrawOrder();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (Control* hit = hitIn(*it, {x, y}, Xform(), all)) return hit;
    return nullptr;
}

Control* UiSystem::activeModal() const {
    // Hidden modal controls stay in the list and are passed over here.
    Control* top = nullptr;
    for (Control* m : modals_)
        if (m->isShown() && (!top || isAbove(m, top))) top = m;
    return top;
}

namespace {
// A press inside the hole of a masked modal control goes on, whatever it reaches there.
bool inHole(const Control* modal, Point p) { return modal->hasModalMask() && modal->visibleRect().contains(p); }
}  // namespace

bool UiSystem::allowedByModal(Control* target, Control* modal, Point p) const {
    if (!modal) return true;
    if (inHole(modal, p)) return true;
    // With a modal control shown, a press that hits nothing is turned away too, so touchUp can
    // tell the modal control of it.
    if (!target) return false;
    if (target == modal || modal->isAncestorOf(target)) return true;
    // Anything drawn above the modal control stays reachable.
    if (isAbove(target, modal)) return true;
    // Shown modal controls of one group leave each other reachable, holes included. Group 0 means
    // no group; without this test all ungrouped ones would count as one.
    if (modal->modalGroup() != 0) {
        for (Control* m : modals_)
            if (m->modalGroup() == modal->modalGroup() && m->isShown() &&
                (m == target || m->isAncestorOf(target) || inHole(m, p)))
                return true;
    }
    return false;
}

Control* UiSystem::takerOf(Control* target, unsigned message) const {
    // Walks up from the target to the first control that takes the message and stops short of the
    // root. Null means nobody does, which dispatch accepts.
    for (Control* c = target; c && c->type() != ControlType::Root; c = c->parent())
        if (c->takes(message)) return c;
    return nullptr;
}

bool UiSystem::canReach(const Control* control, float x, float y) const {
    Control* hit = hitTest(x, y);
    // Asks the same questions as a press but fires nothing and changes no state. It does not look
    // at whether input is switched on.
    if (!hit || !allowedByModal(hit, activeModal(), {x, y}) || !hit->isEffectivelyEnabled()) return false;
    Control* taker = takerOf(hit, MSG_MOUSE_DOWN | MSG_MOUSE_UP);
    // Either the hit control or the taker may belong to `control`. For a label on a button, both
    // the label and the button count as reached, though only the button takes the tap.
    return taker && (taker == control || control->isAncestorOf(taker) || (hit == control || control->isAncestorOf(hit)));
}

// ---- input

void UiSystem::fireRoot(UiEvent event, float x, float y) {
    Value record = root_->eventRecord(event);
    record.set("x", x);
    record.set("y", y);
    root_->fireEvent(event, record);
}

void UiSystem::dispatch(Control* c, UiEvent event, float x, float y) {
    // Callers pass the result of takerOf unchecked, and may send two events in a row: if the first
    // handler releases the control, the second event is dropped here.
    if (!c || c->isReleased()) return;
    Value record = c->eventRecord(event);
    record.set("x", x);
    record.set("y", y);
    c->addEventFields(event, {x, y}, record);
    c->fireEvent(event, record);
}

void UiSystem::touchDown(float x, float y) {
    // One finger at a time: a press under way ends here without a release.
    cancelTouch(false);
    touch_ = Touch{};
    touch_.active = true;
    touch_.start = {x, y};
    // Each press gets a new number, by which the steps below notice that a handler began another
    // touch.
    touch_.serial = ++touchSerial_;
    if (!touchesOn()) {
        // A press that begins while touches are off stays ignored until it ends, even if they come
        // on in between.
        touch_.ignored = true;
        return;
    }
    uint64_t serial = touch_.serial;
    lastPress_ = {x, y};
    pressed_ = true;
    fireRoot(UiEvent::RootMouseDown, x, y);
    // The handler may have switched input off, cancelled this touch or begun another; going on
    // would press a control for the wrong touch.
    if (!touchesOn() || touch_.ignored || touch_.serial != serial) return;
    Control* hit = hitTest(x, y);
    // A press outside the active frame takes its activation; its handler may hide what it covers.
    if (Control* active = activeFrame(); active && !(hit == active || active->isAncestorOf(hit))) {
        // Cleared before the event, so a handler that activates another frame keeps its choice.
        activeFrame_ = ObjectRef();
        dispatch(active, UiEvent::Deactivate, x, y);
        if (!touchesOn() || touch_.ignored || touch_.serial != serial) return;
        hit = hitTest(x, y);
    }
    Control* modal = activeModal();
    if (!allowedByModal(hit, modal, {x, y})) {
        // The modal control hears of this only on release, when touchUp sends ModalScreen.
        touch_.turnedAwayBy = ObjectRef(modal);
        return;
    }
    // A disabled control swallows the press, but a finger moving on it still drags what holds it (a
    // locked card on a page turns the page).
    if (hit && !hit->isEffectivelyEnabled()) touch_.swallowedBy = ObjectRef(hit);
    if (!hit || !hit->isEffectivelyEnabled()) return;
    // The target is the control hit, not the one that takes the message; the taker is looked up
    // anew for each kind of message.
    touch_.target = ObjectRef(hit);
    hit->setPressed(true);
    dispatch(takerOf(hit, MSG_MOUSE_DOWN), UiEvent::MouseDown, x, y);
}

void UiSystem::touchMove(float x, float y) {
    if (!touch_.active || touch_.ignored || !touchesOn()) return;
    // Once set, this stays for the rest of the touch, even if the finger comes back to its start;
    // it also rules out the long press.
    if (std::hypot(x - touch_.start.x, y - touch_.start.y) > kDragSlop) touch_.moved = true;
    uint64_t serial = touch_.serial;
    fireRoot(UiEvent::RootMouseMove, x, y);
    if (touch_.serial != serial || !touch_.active || touch_.ignored) return;
    Control* target = controlOf(Value(touch_.target));
    Control* dragStart = target ? target : controlOf(Value(touch_.swallowedBy));
    if (dragStart && touch_.moved && !touch_.dragTried) {
        // Set before the attempt, so a touch tries to drag once and a source that refuses isn't
        // asked again on each move.
        touch_.dragTried = true;
        beginDrag(dragStart, {x, y});
        if (touch_.serial != serial || !touch_.active || touch_.ignored) return;
    }
    if (touch_.gesture != Gesture::None) moveDrag({x, y});
    // Looked up again because the drag's handlers may have released it. MouseMove is sent during a
    // drag as well.
    if ((target = controlOf(Value(touch_.target))))
        dispatch(takerOf(target, MSG_MOUSE_MOVE), UiEvent::MouseMove, x, y);
}

void UiSystem::touchUp(float x, float y) {
    if (!touch_.active) return;
    Touch t = touch_;
    // The touch is over before any handler runs, so a handler may begin a new one; from here on
    // only the copy `t` describes the old touch.
    touch_ = Touch{};
    if (t.ignored || !touchesOn()) return;
    fireRoot(UiEvent::RootMouseUp, x, y);
    settleFocus(t, {x, y});
    if (touch_.active || !touchesOn()) return;
    if (Control* modal = controlOf(Value(t.turnedAwayBy))) {
        if (modal->isShown()) dispatch(modal, UiEvent::ModalScreen, x, y);
        return;
    }
    if (t.gesture != Gesture::None) endDrag(t, {x, y});
    Control* target = controlOf(Value(t.target));
    if (!target) return;
    target->setPressed(false);
    // A long press has had its event, so its release sends neither a tap nor ReleaseOutside.
    if (t.longFired) return;
    Control* hit = hitTest(x, y);
    // The release must fall on the target or something inside it, and the modal state is asked
    // again, since it may have changed during the press.
    bool inside = hit && (hit == target || target->isAncestorOf(hit)) && allowedByModal(hit, activeModal(), {x, y});
    if (!inside) {
        // This comes before the check for a drag, so a drag that ends off its target also sends
        // ReleaseOutside.
        dispatch(takerOf(target, MSG_RELEASE_OUTSIDE), UiEvent::ReleaseOutside, x, y);
        return;
    }
    // A drag has had its answer: its release taps nothing.
    if (t.gesture != Gesture::None) return;
    Control* taker = takerOf(target, MSG_MOUSE_UP);
    if (!taker || !taker->isEffectivelyEnabled()) return;
    Value record = taker->eventRecord(UiEvent::MouseUp);
    record.set("x", x);
    record.set("y", y);
    Point local = taker->screenToLocal({x, y});
    bool plain = true;
    engine::callbackBoundary("ui.tap", [&] { plain = taker->onTap(local, record); });
    // When onTap returns false, no MouseUp, Click or double tap follows.
    if (!plain || taker->isReleased()) return;
    dispatch(taker, UiEvent::MouseUp, x, y);
    dispatch(taker, UiEvent::Click, x, y);
    tapped(taker, {x, y});
}

void UiSystem::settleFocus(const Touch& t, Point at) {
    // A drag (a scroll, a slide, a carry) leaves the focus where it is.
    if (t.gesture != Gesture::None) return;
    Edit* box = nullptr;
    // Finds the nearest edit from the pressed control up. Press and release must both lie in it;
    // otherwise, also for a press turned away by a modal control, the focus is cleared.
    for (Control* c = controlOf(Value(t.target)); c && !box; c = c->parent()) box = dynamic_cast<Edit*>(c);
    Control* hit = box ? hitTest(at.x, at.y) : nullptr;
    const bool inside = hit && (hit == box || box->isAncestorOf(hit));
    setFocus(inside ? box : nullptr);
}

void UiSystem::tapped(Control* taker, Point at) {
    Control* last = controlOf(Value(lastTap_.taker));
    // Time is counted on the clock that advance moves, so taps with no frame between them are 0
    // apart.
    if (last == taker && clock_ - lastTap_.at <= kDoubleTapMicros &&
        std::hypot(at.x - lastTap_.pos.x, at.y - lastTap_.pos.y) <= kDoubleTapSlop) {
        // A third tap starts a new pair.
        lastTap_ = LastTap{};
        if (!taker->isReleased()) dispatch(taker, UiEvent::DoubleClick, at.x, at.y);
        return;
    }
    // Reached by a first tap, and by one too late, too far off or on another control, which then
    // serves as the first of a new pair.
    lastTap_ = {ObjectRef(taker), clock_, at};
}

void UiSystem::tap(float x, float y) {
    // No time passes and nothing moves between the two calls, so this can't become a long press or
    // a drag. Modal and disabled controls stop it like a real finger.
    touchDown(x, y);
    touchUp(x, y);
}

void UiSystem::keyDown(int key) {
    // Keys go to the root alone, and the touch switch has no say here.
    if (!inputEnabled_ || !keypadEnabled_) return;
    Value record = root_->eventRecord(UiEvent::RootKeyDown);
    record.set("key", key);
    root_->fireEvent(UiEvent::RootKeyDown, record);
}

// ---- drags

namespace {
// The change of the finger's place from `from` to `to`, in the coordinates a control's position is
// given in (its parent's child coordinates).
Point deltaInParent(const Control* c, Point from, Point to) {
    const Control* parent = c->parent();
    if (!parent || parent->type() == ControlType::Root) return {to.x - from.x, to.y - from.y};
    Point off = parent->childOffset();
    Xform back;
    // Under a parent scaled by 2, a finger that moves 10 moves the control by 5. A parent scaled
    // to 0 has no way back, so the control stays put.
    if (!(parent->toScreen() * Xform::move(-off.x, -off.y)).invert(back)) return {0, 0};
    Point a = back.apply(from), b = back.apply(to);
    return {b.x - a.x, b.y - a.y};
}

Point deltaInside(const Control* c, Point from, Point to) {
    // Measured in the control's own coordinates, so scrolls and swipes follow the finger on a
    // turned or scaled control too.
    Point a = c->screenToLocal(from), b = c->screenToLocal(to);
    return {b.x - a.x, b.y - a.y};
}

void putBack(Control* c, Point pos, Align align, Point alignOffset) {
    // A control that was aligned gets its alignment and offset back instead of a bare position.
    if (align == Align::None) c->setPos(pos.x, pos.y);
    else c->setAlign(align, alignOffset.x, alignOffset.y);
}
}  // namespace

namespace {
// A list that cannot scroll sideways, inside a page widget whose finger switch is on, leaves a
// drag that goes more sideways than up or down to the pages: its own drags are the vertical ones.
bool leavesSidewaysToPages(const ScrollArea* area, Point from, Point to) {
    if (dynamic_cast<const PageWidget*>(area) || area->contentSize().w > area->width()) return false;
    // A tie stays with the list: 12 across and 5 down goes to the pages, 8 and 8 does not.
    if (std::abs(to.x - from.x) <= std::abs(to.y - from.y)) return false;
    for (const Control* up = area->parent(); up; up = up->parent())
        if (auto* pages = dynamic_cast<const PageWidget*>(up)) return pages->touchMoveEnabled();
    return false;
}
}  // namespace

Control* UiSystem::draggedControl() const {
    // Only a carry counts; during a scroll or a slide the answer is null.
    return touch_.active && touch_.gesture == Gesture::Carry ? controlOf(Value(touch_.dragged)) : nullptr;
}

void UiSystem::beginDrag(Control* target, Point at) {
    uint64_t serial = touch_.serial;
    // The nearest control from the target up that drags decides: a drag source its handlers let
    // go, a slider, or a scroll area whose finger switch is on.
    for (Control* c = target; c && c != root_; c = c->parent()) {
        // A disabled control is passed over, not the end of the search, so what holds it can still
        // be dragged.
        if (!c->isEffectivelyEnabled()) continue;
        if (c->dragEnabled()) {
            Value record = c->eventRecord(UiEvent::DragBegin);
            record.set("x", touch_.start.x);
            record.set("y", touch_.start.y);
            c->fireEvent(UiEvent::DragBegin, record);
            if (touch_.serial != serial || !touch_.active || touch_.ignored || c->isReleased()) return;
            // A refusal passes the drag on to the parents: a refusing source in a scroll area lets
            // the area scroll.
            if (record.get("refuse").truthy()) continue;
            touch_.gesture = Gesture::Carry;
            touch_.dragFrom = c->pos();
            touch_.savedAlign = c->align();
            touch_.savedAlignOffset = c->alignOffset();
            Value targets = record.get("targets");
            // The handler's list counts from 1. Entries that are no control are skipped, and with
            // an empty list no control can take the drop.
            for (size_t i = 1; i <= targets.len(); ++i) {
                if (Control* t = controlOf(targets.get(static_cast<int64_t>(i)))) {
                    touch_.targets.emplace_back(t);
                    t->setDropMarked(true);
                }
            }
        } else if (auto* slider = dynamic_cast<Slider*>(c)) {
            touch_.gesture = Gesture::Slide;
            // The slide starts from where the finger went down, not from where it passed the slop.
            slider->beginSlide(slider->screenToLocal(touch_.start));
        } else if (auto* area = dynamic_cast<ScrollArea*>(c); area && area->touchMoveEnabled()) {
            if (leavesSidewaysToPages(area, touch_.start, at)) continue;
            touch_.gesture = Gesture::Scroll;
            // A finger on a scroll that runs stops it where it is.
            area->scrollTo(area->scrollPos().x, area->scrollPos().y);
            // Read after the scroll was stopped, as moveDrag counts from this position.
            touch_.dragFrom = area->scrollPos();
        } else {
            continue;
        }
        touch_.dragged = ObjectRef(c);
        // The press became a drag: what it held no longer shows pressed.
        if (Control* held = controlOf(Value(touch_.target))) held->setPressed(false);
        return;
    }
}

void UiSystem::moveDrag(Point at) {
    Control* c = controlOf(Value(touch_.dragged));
    if (!c) return;
    switch (touch_.gesture) {
        case Gesture::Scroll: {
            // The cast relies on beginDrag, which sets each gesture only for a control of the
            // matching class.
            auto* area = static_cast<ScrollArea*>(c);
            Point d = deltaInside(area, touch_.start, at);
            // Counted from the start of the touch, not from the last move, so errors don't add up.
            // The content follows the finger: from 100, a finger moved up by 30 scrolls to 130.
            area->scrollTo(touch_.dragFrom.x - d.x, touch_.dragFrom.y - d.y);
            break;
        }
        case Gesture::Slide: {
            auto* slider = static_cast<Slider*>(c);
            slider->slideTo(slider->screenToLocal(at));
            break;
        }
        case Gesture::Carry: {
            Point d = deltaInParent(c, touch_.start, at);
            c->setPos(touch_.dragFrom.x + d.x, touch_.dragFrom.y + d.y);
            break;
        }
        case Gesture::None: break;
    }
}

void UiSystem::endDrag(const Touch& t, Point at) {
    Control* c = controlOf(Value(t.dragged));
    if (!c) return;
    if (t.gesture == Gesture::Scroll) {
        // A page widget gets the sideways distance to finish its swipe; a plain scroll area stays
        // where the last move left it.
        if (auto* pages = dynamic_cast<PageWidget*>(c)) pages->endSwipe(deltaInside(pages, t.start, at).x);
        return;
    }
    if (t.gesture != Gesture::Carry) return;
    // The source goes back to its place first, so that the drop target is found by the same hit
    // test as a tap at the release point.
    putBack(c, t.dragFrom, t.savedAlign, t.savedAlignOffset);
    unmarkTargets(t);
    Control* taker = nullptr;
    Control* hit = hitTest(at.x, at.y);
    if (hit && hit->isEffectivelyEnabled() && allowedByModal(hit, activeModal(), at)) {
        // The nearest control from the hit one up that is among the targets takes the drop, so a
        // child of a target counts for it.
        for (Control* up = hit; up && up != root_ && !taker; up = up->parent())
            if (std::any_of(t.targets.begin(), t.targets.end(),
                            [up](const ObjectRef& ref) { return controlOf(Value(ref)) == up; }))
                taker = up;
    }
    // Drop is fired only when a target took the control; DragEnd follows in both cases.
    if (taker) {
        Value record = c->eventRecord(UiEvent::Drop);
        record.set("target", Value(taker));
        record.set("x", at.x);
        record.set("y", at.y);
        c->fireEvent(UiEvent::Drop, record);
    }
    carryEnded(c, taker, at, false);
}

void UiSystem::unmarkTargets(const Touch& t) {
    for (const ObjectRef& ref : t.targets)
        if (Control* target = controlOf(Value(ref))) target->setDropMarked(false);
}

void UiSystem::carryEnded(Control* source, Control* taker, Point at, bool cancelled) {
    // Every carry that began ends once, whether a target took it or not, so a source can drop
    // whatever it set up at the start.
    if (source->isReleased()) return;
    Value record = source->eventRecord(UiEvent::DragEnd);
    // The Drop handler may have released the target, and then the record names none.
    record.set("target", taker && !taker->isReleased() ? Value(taker) : Value());
    record.set("x", at.x);
    record.set("y", at.y);
    record.set("cancelled", cancelled);
    source->fireEvent(UiEvent::DragEnd, record);
}

void UiSystem::cancelTouch(bool keepIgnoring) {
    // An ignored touch was already settled, so a second cancel does nothing and DragEnd is not
    // fired twice.
    if (!touch_.active || touch_.ignored) return;
    if (Control* c = controlOf(Value(touch_.target))) c->setPressed(false);
    Control* dragged = controlOf(Value(touch_.dragged));
    Control* carried = nullptr;
    if (dragged && touch_.gesture == Gesture::Carry) {
        putBack(dragged, touch_.dragFrom, touch_.savedAlign, touch_.savedAlignOffset);
        unmarkTargets(touch_);
        carried = dragged;
    } else if (auto* pages = dynamic_cast<PageWidget*>(dragged); pages && touch_.gesture == Gesture::Scroll) {
        // A distance of 0 ends the swipe as if the finger had not moved.
        pages->endSwipe(0);
    }
    // The touch keeps no last position, so a cancelled carry reports the place where it began.
    Point at = touch_.start;
    touch_.gesture = Gesture::None;
    touch_.targets.clear();
    // With keepIgnoring the touch stays active but deaf until the finger lifts; otherwise it ends
    // now. The serial number stays the same, which is why callers also test `active` and
    // `ignored`.
    touch_.ignored = keepIgnoring;
    if (!keepIgnoring) touch_.active = false;
    // The touch is settled before the source hears of it.
    if (carried) carryEnded(carried, nullptr, at, true);
}

void UiSystem::advance(int64_t micros) {
    clock_ += micros;
    // A running controller or animation on a shown control changes the screen as it goes, also
    // through what it draws by time alone (an animation's frame), which no control setter sees.
    bool moving = std::any_of(tickers_.begin(), tickers_.end(), [](const Control* c) { return c->isShown(); });
    // Controllers are searched only if no shown ticker has settled the matter. This comes before
    // they advance, so one that finishes in this frame still counts.
    if (!moving && controllers_.size() != 0)
        for (const auto& r : controllers_.running())
            if ((moving = r.window && r.window->isShown())) break;
    if (moving) noteScreenChange();
    controllers_.advance(micros, engine::engine().frameCount());
    if (touch_.active && !touch_.ignored && !touch_.longFired && touchesOn()) {
        touch_.held += micros;
        Control* target = controlOf(Value(touch_.target));
        if (target && !touch_.moved && touch_.held >= kLongDownMicros) {
            // Set before the event so it fires once. If nobody takes the long press it is cleared
            // again, and the release still counts as a tap.
            touch_.longFired = true;
            if (Control* taker = takerOf(target, MSG_LONG_DOWN))
                dispatch(taker, UiEvent::LongDown, touch_.start.x, touch_.start.y);
            else
                touch_.longFired = false;
        }
    }
    if (!tickers_.empty()) {
        // A tick may add or remove tickers, so the loop runs over a copy. The search below skips
        // those removed meanwhile, and added ones wait for the next frame.
        auto tickers = tickers_;
        for (Control* c : tickers) {
            if (std::find(tickers_.begin(), tickers_.end(), c) == tickers_.end()) continue;
            engine::callbackBoundary("ui.tick", [&] { c->tick(micros); });
        }
    }
}

}  // namespace rpg::ui
