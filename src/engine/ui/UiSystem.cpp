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
std::weak_ptr<UiSystem>& current() {
    static std::weak_ptr<UiSystem> w;
    return w;
}
}  // namespace

struct UiSystemAccess {
    static std::shared_ptr<UiSystem> make() { return std::shared_ptr<UiSystem>(new UiSystem()); }
    static const void*& engineOf(UiSystem& s) { return s.engine_; }
};

UiSystem& UiSystem::get() {
    engine::Engine& e = engine::engine();
    std::shared_ptr<UiSystem> s = current().lock();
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
    root_->setMessageFlag(MSG_NONE);
}

UiSystem::~UiSystem() {
    // Released controls still waiting for the end of a frame belong to this system.
    flushRetired();
    modals_.clear();
    tickers_.clear();
    delete root_;
}

Control* UiSystem::createControl(ControlType type, const std::string& name) {
    switch (type) {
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
    inputEnabled_ = on;
    if (!on && touch_.active) {
        // A press under way when input goes off ends without a release.
        if (Control* c = controlOf(Value(touch_.target))) c->setPressed(false);
        touch_.ignored = true;
    }
}

void UiSystem::modalChanged(Control* c) {
    auto it = std::find(modals_.begin(), modals_.end(), c);
    if (c->isModal() && !c->isReleased()) {
        if (it == modals_.end()) modals_.push_back(c);
    } else if (it != modals_.end()) {
        modals_.erase(it);
    }
}

void UiSystem::onControlReleased(Control* c) {
    if (c->isModal()) modals_.erase(std::remove(modals_.begin(), modals_.end(), c), modals_.end());
    if (c->controllerCount > 0) controllers_.removeAll(c);
    removeTicker(c);
}

void UiSystem::addTicker(Control* c) {
    if (std::find(tickers_.begin(), tickers_.end(), c) == tickers_.end()) tickers_.push_back(c);
}

void UiSystem::removeTicker(Control* c) { tickers_.erase(std::remove(tickers_.begin(), tickers_.end(), c), tickers_.end()); }

// ---- hit testing

namespace {
// Whether `a` lies above `b` in hit order: compare the two branches where they part.
bool isAbove(const Control* a, const Control* b) {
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
    if (ca->layer() != cb->layer()) return ca->layer() > cb->layer();
    return ca->order() > cb->order();
}
}  // namespace

Control* UiSystem::hitIn(Control* c, float x, float y, float ox, float oy, float s, const Rect& clip) const {
    if (!c->isVisible() || c->isReleased()) return nullptr;
    // This control's transform: a local point p lies at (o + s * q) on the screen, with q its
    // parent-local point.
    Point at = c->pos();
    Point pv = c->pivot();
    float cs = c->scale();
    float nox = ox + s * (at.x + pv.x * (1 - cs));
    float noy = oy + s * (at.y + pv.y * (1 - cs));
    float ns = s * cs;
    Rect screen{nox, noy, nox + ns * c->width(), noy + ns * c->height()};
    if (ns < 0) screen = {screen.right, screen.bottom, screen.left, screen.top};
    Rect childClip = c->clips() ? clip.intersect(screen) : clip;
    Point off = c->childOffset();
    const auto& kids = c->childrenInDrawOrder();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (Control* hit = hitIn(*it, x, y, nox - ns * off.x, noy - ns * off.y, ns, childClip)) return hit;
    }
    if (c->touchPassThrough()) return nullptr;
    Point p{x, y};
    if (screen.contains(p) && clip.contains(p)) return c;
    return nullptr;
}

Control* UiSystem::hitTest(float x, float y) const {
    Rect all{-1e9f, -1e9f, 1e9f, 1e9f};
    const auto& frames = root_->childrenInDrawOrder();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (Control* hit = hitIn(*it, x, y, 0, 0, 1, all)) return hit;
    return nullptr;
}

Control* UiSystem::activeModal() const {
    Control* top = nullptr;
    for (Control* m : modals_)
        if (m->isShown() && (!top || isAbove(m, top))) top = m;
    return top;
}

bool UiSystem::allowedByModal(Control* target, Control* modal) const {
    if (!modal) return true;
    if (!target) return false;
    if (target == modal || modal->isAncestorOf(target)) return true;
    // Anything drawn above the modal control stays reachable.
    if (isAbove(target, modal)) return true;
    if (modal->modalGroup() != 0) {
        for (Control* m : modals_)
            if (m->modalGroup() == modal->modalGroup() && m->isShown() && (m == target || m->isAncestorOf(target)))
                return true;
    }
    return false;
}

Control* UiSystem::takerOf(Control* target, unsigned message) const {
    for (Control* c = target; c && c->type() != ControlType::Root; c = c->parent())
        if (c->takes(message)) return c;
    return nullptr;
}

bool UiSystem::canReach(const Control* control, float x, float y) const {
    Control* hit = hitTest(x, y);
    if (!hit || !allowedByModal(hit, activeModal()) || !hit->isEffectivelyEnabled()) return false;
    Control* taker = takerOf(hit, MSG_MOUSE_DOWN | MSG_MOUSE_UP);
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
    if (!c || c->isReleased()) return;
    Value record = c->eventRecord(event);
    record.set("x", x);
    record.set("y", y);
    c->fireEvent(event, record);
}

void UiSystem::touchDown(float x, float y) {
    touch_ = Touch{};
    touch_.active = true;
    touch_.start = {x, y};
    if (!inputEnabled_) {
        touch_.ignored = true;
        return;
    }
    lastPress_ = {x, y};
    fireRoot(UiEvent::RootMouseDown, x, y);
    if (!inputEnabled_ || touch_.ignored) return;
    Control* hit = hitTest(x, y);
    Control* modal = activeModal();
    if (!allowedByModal(hit, modal)) {
        touch_.turnedAwayBy = ObjectRef(modal);
        return;
    }
    // A disabled control swallows the touch.
    if (!hit || !hit->isEffectivelyEnabled()) return;
    touch_.target = ObjectRef(hit);
    hit->setPressed(true);
    dispatch(takerOf(hit, MSG_MOUSE_DOWN), UiEvent::MouseDown, x, y);
}

void UiSystem::touchMove(float x, float y) {
    if (!touch_.active || touch_.ignored || !inputEnabled_) return;
    if (std::hypot(x - touch_.start.x, y - touch_.start.y) > kLongDownSlop) touch_.moved = true;
    fireRoot(UiEvent::RootMouseMove, x, y);
    if (Control* target = controlOf(Value(touch_.target)))
        dispatch(takerOf(target, MSG_MOUSE_MOVE), UiEvent::MouseMove, x, y);
}

void UiSystem::touchUp(float x, float y) {
    if (!touch_.active) return;
    Touch t = touch_;
    touch_ = Touch{};
    if (t.ignored || !inputEnabled_) return;
    fireRoot(UiEvent::RootMouseUp, x, y);
    if (Control* modal = controlOf(Value(t.turnedAwayBy))) {
        if (modal->isShown()) dispatch(modal, UiEvent::ModalScreen, x, y);
        return;
    }
    Control* target = controlOf(Value(t.target));
    if (!target) return;
    target->setPressed(false);
    if (t.longFired) return;
    Control* hit = hitTest(x, y);
    bool inside = hit && (hit == target || target->isAncestorOf(hit)) && allowedByModal(hit, activeModal());
    if (!inside) {
        dispatch(takerOf(target, MSG_RELEASE_OUTSIDE), UiEvent::ReleaseOutside, x, y);
        return;
    }
    Control* taker = takerOf(target, MSG_MOUSE_UP);
    if (!taker || !taker->isEffectivelyEnabled()) return;
    Value record = taker->eventRecord(UiEvent::MouseUp);
    record.set("x", x);
    record.set("y", y);
    Point local = taker->screenToLocal({x, y});
    bool plain = true;
    engine::callbackBoundary("ui.tap", [&] { plain = taker->onTap(local, record); });
    if (!plain || taker->isReleased()) return;
    dispatch(taker, UiEvent::MouseUp, x, y);
    dispatch(taker, UiEvent::Click, x, y);
}

void UiSystem::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void UiSystem::keyDown(int key) {
    if (!inputEnabled_) return;
    Value record = root_->eventRecord(UiEvent::RootKeyDown);
    record.set("key", key);
    root_->fireEvent(UiEvent::RootKeyDown, record);
}

void UiSystem::advance(int64_t micros) {
    controllers_.advance(micros, engine::engine().frameCount());
    if (touch_.active && !touch_.ignored && !touch_.longFired && inputEnabled_) {
        touch_.held += micros;
        Control* target = controlOf(Value(touch_.target));
        if (target && !touch_.moved && touch_.held >= kLongDownMicros) {
            touch_.longFired = true;
            if (Control* taker = takerOf(target, MSG_LONG_DOWN))
                dispatch(taker, UiEvent::LongDown, touch_.start.x, touch_.start.y);
            else
                touch_.longFired = false;
        }
    }
    if (!tickers_.empty()) {
        auto tickers = tickers_;
        for (Control* c : tickers) {
            if (std::find(tickers_.begin(), tickers_.end(), c) == tickers_.end()) continue;
            engine::callbackBoundary("ui.tick", [&] { c->tick(micros); });
        }
    }
}

}  // namespace rpg::ui
