/*
 * Turns tables of ElemInfo into live controls. CreateElem walks a table in order: CreateControl
 * makes a bare control with its type's default draws, then title, image, hint and events are
 * filled in, the control is added to its parent, placed, given its type's setup and look, and
 * filed by name in an ElemList. Because parents are found through that same list, a parent has to
 * stand before its children. The other helpers add single draw operations, dress and release
 * windows, and make controllers; the word-wrap switch and the installed decorator are state shared
 * by all windows.
 */
#include "launch/ui/UiUtil.h"

#include <charconv>
#include <cstring>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "engine/Engine.h"
#include "engine/ui/Colors.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

// Uses the inline buffer until a piece no longer fits, then moves everything to the string. With
// 78 bytes held, a piece of 2 still fits the 80 bytes, while a piece of 3 moves all 81 to `long_`.
// From then on `long_` is not empty, so later pieces go there even if they are short, which keeps
// the order of the pieces.
void ElemName::appendText(std::string_view text) {
    if (long_.empty() && size_ + text.size() <= sizeof buf_) {
        std::memcpy(buf_ + size_, text.data(), text.size());
        size_ += text.size();
        return;
    }
    // The bytes gathered so far are copied over once, on the first overflow; view() reads only
    // `long_` afterwards.
    if (long_.empty()) long_.assign(buf_, size_);
    long_ += text;
}

void ElemName::appendNumber(long long n) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
    // room and `ec` needs no check.
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    appendText(std::string_view(digits, static_cast<size_t>(end - digits)));
}

// Null means either that the name was never filed or that its control has since been released;
// callers cannot tell the two apart.
ui::Control* ElemList::operator[](std::string_view name) const {
    auto it = map_.find(name);
    return it == map_.end() ? nullptr : it->second.live();
}

// A name filed again points to the newer control; the older one is only dropped from the list, not
// released. Looking up by view first means a string is built only for a new name.
void ElemList::set(std::string_view name, ui::Control* control) {
    Entry entry{ObjectRef(control), control};
    if (auto it = map_.find(name); it != map_.end()) it->second = entry;
    else map_.emplace(std::string(name), entry);
}

void ElemList::erase(std::string_view name) {
    // Erasing goes through find because unordered_map takes a string_view key in erase only from
    // C++23 on.
    if (auto it = map_.find(name); it != map_.end()) map_.erase(it);
}

// Released controls are left out here but still count in size(), so the two can differ. The order
// is that of the hash map and must not be relied on.
std::vector<std::string> ElemList::names() const {
    std::vector<std::string> out;
    for (auto& [name, entry] : map_)
        if (entry.live()) out.push_back(name);
    return out;
}

namespace ui_util {

const Style mButton{.FontName = "ht_20_cc", .TitleColor = "black", .ImageName = "b2"};
const Style mCheckBox{.FontName = "ht_20_cc", .ImageName = "rd"};
const Style mLabel{.FontName = "ht_20_cc", .ImageName = "role_page"};
const Style mEdit{.FontName = "ht_20_cc"};
const Style mRadioBox{};
const Style mScrollBar{.ThumbImage = "b3", .UpLeftImage = "b3", .BottomRightImage = "b3"};

namespace {

// Read once by CreateRichDisplayer as it makes a displayer, so a change does not reach displayers
// that already exist.
bool g_wrapWord = false;

// The function-local static is built on first use, so SetDecorator may be called at any point of
// start-up and still reach the same object that SetLookAndFeelWindow reads.
Decorator& decorator() {
    static Decorator d = MinimalDecorate;
    return d;
}

// A window's handler with its owner. Two are the same when the handler and the owner are.
class OwnedHandler final : public ui::UiHandler {
public:
    // The owner is kept twice: `owner_` tells whether it still exists, and `raw_` is what the
    // handler receives and what sameAs compares, which works even after the owner is gone.
    OwnedHandler(EventHandler fn, Object* owner) : fn_(std::move(fn)), owner_(owner), raw_(owner) {}
    void call(const Value& args) override {
        // An owner whose storage is gone gets nothing.
        if (!raw_ || owner_.get()) fn_(raw_, args);
    }
    bool sameAs(const ui::UiHandler& other) const override {
        auto* o = dynamic_cast<const OwnedHandler*>(&other);
        return o && o->fn_ == fn_ && o->raw_ == raw_;
    }

private:
    EventHandler fn_;
    ObjectRef owner_;
    Object* raw_;
};

ui::DrawOp drawOf(ui::DrawKind kind) {
    ui::DrawOp op;
    op.kind = kind;
    return op;
}

ui::Color colorOf(const std::string& name) { return ui::colorByName(name); }

void addRectColor(ui::Control* c, const ElemInfo* info) {
    if (info && !info->rect_color.empty()) CreateDrawRectPtr(c, info->rect_color);
}

// The look a description fixes, applied once the control stands in its parent.
void applyLook(ui::Control* c, const ElemInfo& v) {
    if (v.alpha) c->setAlpha(*v.alpha);
    if (v.checkMode)
        if (auto* box = dynamic_cast<ui::CheckBox*>(c)) box->setCheckMode(*v.checkMode);
    if (v.displayFlags)
        if (auto* rich = dynamic_cast<ui::RichDisplayer*>(c)) rich->setDisplayFlags(*v.displayFlags);
    if (v.layer) c->setLayer(*v.layer);
    if (!v.enabled) c->setEnabled(false);
    if (v.touchPassThrough) c->setTouchPassThrough(true);
    if (v.clip) c->setClip(true);
    c->setVisible(v.visible);
}

// Logs and then throws, so the controller makers that call it can use their window without a
// further check.
[[noreturn]] void missingWindow(const char* who) {
    std::string line = std::string("ui_util.") + who + " window is nil";
    Log::Error("%s", line);
    throw ScriptError(line);
}

// Gives the controller its id before anything runs it. Without `start` it is not handed to the
// controller manager, but it already carries the returned id, which suits a step meant for
// GuiControllerSequence.
ControllerRef startOrKeep(std::shared_ptr<ui::Controller> c, bool start) {
    // `c` is moved from here on; only `ref.controller` may be used below.
    ControllerRef ref{std::move(c), engine::uniqueId()};
    ref.controller->setId(ref.id);
    if (start) ui::UiSystem::get().controllers().add(ref.controller, ref.id);
    return ref;
}

}  // namespace

// ---- per type

ui::Button* CreateButton(ui::RootWindow* root, const std::string& name, const Style& style, const ElemInfo* info,
                         float titleOffsetX) {
    auto* b = dynamic_cast<ui::Button*>(root->system().createControl(ui::ControlType::Button, name));
    b->setFont(style.FontName);
    b->addDraw(drawOf(ui::DrawKind::NormalImage));
    ui::DrawOp overlay = drawOf(ui::DrawKind::NormalImage);
    overlay.pressedOnly = true;
    b->addDraw(overlay);
    ui::DrawOp title = drawOf(ui::DrawKind::Title);
    // The offset shifts the title sideways only, for example to make room for an icon on the
    // button.
    title.offset = {titleOffsetX, 0};
    b->addDraw(title);
    if (info && !info->TitleColor.empty()) b->setTitleColor(colorOf(info->TitleColor));
    return b;
}

ui::CheckBox* CreateCheckBox(ui::RootWindow* root, const std::string& name, const Style& style) {
    auto* c = dynamic_cast<ui::CheckBox*>(root->system().createControl(ui::ControlType::CheckBox, name));
    // Check mode is on by default; a description's `checkMode` can still turn it off later in
    // applyLook.
    c->setCheckMode(true);
    c->setFont(style.FontName);
    c->setImage(style.ImageName);
    c->addDraw(drawOf(ui::DrawKind::NormalImage));
    c->addDraw(drawOf(ui::DrawKind::Title));
    return c;
}

ui::Control* CreateLabel(ui::RootWindow* root, const std::string& name, const Style& style) {
    ui::Control* c = root->system().createControl(ui::ControlType::Label, name);
    c->setFont(style.FontName);
    return c;
}

ui::Edit* CreateEdit(ui::RootWindow* root, const std::string& name, const Style&) {
    return dynamic_cast<ui::Edit*>(root->system().createControl(ui::ControlType::Edit, name));
}

ui::CheckBox* CreateRadioBox(ui::RootWindow* root, const std::string& name, const Style&) {
    print("ui_util.CreateRadioBox");
    return dynamic_cast<ui::CheckBox*>(root->system().createControl(ui::ControlType::RadioBox, name));
}

ui::Control* CreateThumb(ui::RootWindow* root, const std::string& name) {
    return root->system().createControl(ui::ControlType::Thumb, name);
}

ui::ScrollBar* CreateScrollBar(ui::RootWindow* root, const std::string& name, const Style& style) {
    print("ui_util.CreateScrollBar", name);
    auto* s = dynamic_cast<ui::ScrollBar*>(root->system().createControl(ui::ControlType::ScrollBar, name));
    s->setImages(style.ThumbImage, style.UpLeftImage, style.BottomRightImage);
    return s;
}

// The wrap setting has to be switched before the displayer is made, through
// SetRichDisplayerWrapWord.
ui::RichDisplayer* CreateRichDisplayer(ui::RootWindow* root, const std::string& name) {
    auto* r = dynamic_cast<ui::RichDisplayer*>(root->system().createControl(ui::ControlType::RichDisplayer, name));
    r->setWrapWord(g_wrapWord);
    return r;
}

ui::Control* CreateWindow(ui::RootWindow* root, const std::string& name, const ElemInfo* info) {
    ui::Control* w = root->system().createControl(ui::ControlType::Window, name);
    addRectColor(w, info);
    return w;
}

ui::Control* CreateImageBox(ui::RootWindow* root, const std::string& name) {
    ui::Control* b = root->system().createControl(ui::ControlType::ImageBox, name);
    b->addDraw(drawOf(ui::DrawKind::WidgetImage));
    return b;
}

ui::ListBox* CreateListBox(ui::RootWindow* root, const std::string& name, const ElemInfo* info) {
    auto* l = dynamic_cast<ui::ListBox*>(root->system().createControl(ui::ControlType::ListBox, name));
    addRectColor(l, info);
    return l;
}

// Sets images and the scroll bar only. The tree is not laid out until CreateElem calls its
// create() with position, size and item size, after it has joined its parent.
ui::Tree* CreateTree(ui::RootWindow* root, const std::string& name, const ElemInfo* info) {
    auto* t = dynamic_cast<ui::Tree*>(root->system().createControl(ui::ControlType::Tree, name));
    addRectColor(t, info);
    t->setScrollBarImages("scorllbar_up", "scorllbar_mid", "scorllbar_down");
    t->setMouseOverImages("b2_mouseon", "b2_mouseon");
    t->setScrollBarRect(ui::Rect::xywh(130, 0, 20, 120));
    return t;
}

ui::ImageTable* CreateImageTable(ui::RootWindow* root, const std::string& name) {
    return dynamic_cast<ui::ImageTable*>(root->system().createControl(ui::ControlType::ImageTable, name));
}

ui::Control* CreateMiniFrameWindow(ui::RootWindow* root, const std::string& name) {
    return root->system().createControl(ui::ControlType::MiniFrameWindow, name);
}

ui::Tab* CreateTab(ui::RootWindow* root, const std::string& name) {
    return dynamic_cast<ui::Tab*>(root->system().createControl(ui::ControlType::Tab, name));
}

ui::DropMenu* CreateDropMenu(ui::RootWindow* root, const std::string& name) {
    return dynamic_cast<ui::DropMenu*>(root->system().createControl(ui::ControlType::DropMenu, name));
}

ui::Edit* CreateMultiLineEditBox(ui::RootWindow* root, const std::string& name) {
    auto* e = dynamic_cast<ui::Edit*>(root->system().createControl(ui::ControlType::MultiLineEditBox, name));
    e->addDraw(drawOf(ui::DrawKind::EditText));
    return e;
}

ui::AnimBox* CreateAnimBox(ui::RootWindow* root, const std::string& name, const ElemInfo* info) {
    auto* a = dynamic_cast<ui::AnimBox*>(root->system().createControl(ui::ControlType::AnimBox, name));
    ui::DrawOp op = drawOf(ui::DrawKind::Animation);
    // Both settings go into the operation before addDraw takes it; absent ones keep the defaults
    // of DrawOp.
    if (info && info->drawType) op.drawType = static_cast<ui::AnimDrawType>(*info->drawType);
    if (info && info->bAdapteWindow) op.adaptWindow = *info->bAdapteWindow;
    a->addDraw(op);
    // Playing starts only if a name is given and setAnimation reports success, so an animation
    // that cannot be set leaves the box in place but still.
    if (info && !info->anim_name.empty() && a->setAnimation(info->anim_name)) a->play();
    return a;
}

// Takes no messages by default. A description that wants them gives `messageFlag`, which
// CreateElem applies after this function and which then replaces MSG_NONE.
ui::ActorViewer* CreateActorViewer(ui::RootWindow* root, const std::string& name) {
    auto* v = dynamic_cast<ui::ActorViewer*>(root->system().createControl(ui::ControlType::ActorViewer, name));
    v->setMessageFlag(ui::MSG_NONE);
    v->setMoveFrontPassThrough(true);
    v->addDraw(drawOf(ui::DrawKind::WidgetImage));
    return v;
}

ui::ScrollArea* CreateScrollWidget(ui::RootWindow* root, const std::string& name) {
    auto* s = dynamic_cast<ui::ScrollArea*>(root->system().createControl(ui::ControlType::ScrollWidget, name));
    s->setMessageFlag(ui::MSG_NONE);
    s->setMoveFrontPassThrough(true);
    return s;
}

ui::PageWidget* CreatePageWidget(ui::RootWindow* root, const std::string& name) {
    auto* p = dynamic_cast<ui::PageWidget*>(root->system().createControl(ui::ControlType::PageWidget, name));
    p->setMessageFlag(ui::MSG_NONE);
    p->setMoveFrontPassThrough(true);
    return p;
}

ui::Slider* CreateSlider(ui::RootWindow* root, const std::string& name) {
    return dynamic_cast<ui::Slider*>(root->system().createControl(ui::ControlType::Slider, name));
}

ui::Control* CreateControl(ui::RootWindow* rootWindow, ui::ControlType control_type, const std::string& control_name,
                           const ElemInfo* other_info, float titleOffsetX) {
    // In the tool mode duplicate child names are allowed. The switch is set on the whole UI system
    // and not turned back on here, and it is set before CreateElem reads it for the same control.
    if (GAME_MODE == GAME_TOOL) rootWindow->system().setCheckDuplicateNames(false);
    using T = ui::ControlType;
    // Each type goes to its own maker, and only some makers use the description; the rest of it is
    // applied by CreateElem. There is no default label, so a compiler that checks enum switches
    // can point out a new type that has no case.
    switch (control_type) {
        case T::Button: return CreateButton(rootWindow, control_name, mButton, other_info, titleOffsetX);
        case T::CheckBox: return CreateCheckBox(rootWindow, control_name);
        case T::Label: return CreateLabel(rootWindow, control_name);
        case T::Edit: return CreateEdit(rootWindow, control_name);
        case T::RadioBox: return CreateRadioBox(rootWindow, control_name);
        case T::Thumb: return CreateThumb(rootWindow, control_name);
        case T::ScrollBar: return CreateScrollBar(rootWindow, control_name);
        case T::RichDisplayer: return CreateRichDisplayer(rootWindow, control_name);
        case T::Window: return CreateWindow(rootWindow, control_name, other_info);
        case T::ImageBox: return CreateImageBox(rootWindow, control_name);
        case T::ListBox: return CreateListBox(rootWindow, control_name, other_info);
        case T::Tree: return CreateTree(rootWindow, control_name, other_info);
        case T::ImageTable: return CreateImageTable(rootWindow, control_name);
        case T::MiniFrameWindow: return CreateMiniFrameWindow(rootWindow, control_name);
        case T::Tab: return CreateTab(rootWindow, control_name);
        case T::DropMenu: return CreateDropMenu(rootWindow, control_name);
        case T::MultiLineEditBox: return CreateMultiLineEditBox(rootWindow, control_name);
        case T::AnimBox: return CreateAnimBox(rootWindow, control_name, other_info);
        case T::ActorViewer: return CreateActorViewer(rootWindow, control_name);
        case T::ScrollWidget: return CreateScrollWidget(rootWindow, control_name);
        case T::PageWidget: return CreatePageWidget(rootWindow, control_name);
        case T::Slider: return CreateSlider(rootWindow, control_name);
        // These two types are not made by the factory: they end in the debug print and null, and
        // CreateElem skips such an entry.
        case T::Root:
        case T::Frame: break;
    }
    print("/////////////////////////error/////////////////");
    return nullptr;
}

// ---- type setups

void SetImageTableInfo(ui::Control* elem, const ElemInfo& v) {
    auto* table = dynamic_cast<ui::ImageTable*>(elem);
    if (!table) return;
    table->setVisible(true);
    // Spacing is set before the boxes are created, and only when both values are given; one alone
    // is ignored.
    if (v.spaceX && v.spaceY) table->setSpace(*v.spaceX, *v.spaceY);
    table->createBoxes(v.startX, v.startY, v.countR, v.countC, v.boxW, v.boxH);
    for (size_t i = 0; i < table->boxCount(); ++i) {
        ui::Control* box = table->box(i);
        box->addDraw(drawOf(ui::DrawKind::WidgetImage));
        ui::DrawOp caption = drawOf(ui::DrawKind::Title);
        caption.font = "ht_20_cc";
        // The caption's rectangle is relative to the box, so it starts at (0, 0) and covers the
        // whole box.
        caption.rect = ui::Rect::xywh(0, 0, v.boxW, v.boxH);
        caption.align = ui::TEXT_RIGHT | ui::TEXT_BOTTOM;
        box->addDraw(caption);
        box->setVisible(true);
    }
}

void SetDropMenuInfo(ui::Control* elem, const ElemInfo& v) {
    auto* menu = dynamic_cast<ui::DropMenu*>(elem);
    if (!menu) return;
    if (!v.item_image.empty()) menu->setItemButton(v.item_image, v.offsetX, v.offsetY, v.itemW, v.itemH);
    if (!v.image_bg.empty()) menu->setBackgroundImage(v.image_bg);
}

void SetImageBoxInfo(ui::Control* elem, const ElemInfo& v) {
    if (!elem) return;
    // The second draw names no image of its own: it draws the box's image, the one the description
    // gave (so a picture set in a window's table shows) or none.
    elem->addDraw(drawOf(ui::DrawKind::WidgetImage));
    if (v.image.empty() && v.scale_image.empty()) elem->setImage("");
}

void SetSliderInfo(ui::Control* elem, const ElemInfo& v) {
    auto* slider = dynamic_cast<ui::Slider*>(elem);
    if (!slider) return;
    // An empty title that is present is still set, while an absent one leaves the bar's text as it
    // was.
    if (v.title) slider->setBarTitle(*v.title);
    if (!v.color.empty()) slider->setBarFontColor(colorOf(v.color));
    if (!v.font.empty()) slider->setBarFont(v.font);
}

void SetRichDisplayerWrapWord(bool bWrap) { g_wrapWord = bWrap; }
bool RichDisplayerWrapWord() { return g_wrapWord; }

// A null source or an empty handler subscribes nothing and gives 0. A new wrapper is made on every
// call, so repeated subscriptions can be recognised only through OwnedHandler::sameAs, not by
// pointer.
int SubscribeEvent(ui::EventSource* source, ui::UiEvent event, const EventHandler& handler, Object* owner) {
    if (!source || !handler) return 0;
    return source->subscribeEvent(event, std::make_shared<OwnedHandler>(handler, owner));
}

// ---- CreateElem

namespace {
// An element bound to the begin of a drag is a drag source.
void bindElemEvent(ui::Control* c, const ElemEvent& e, Object* owner) {
    // An entry with no event or no handler is skipped whole, so naming DragBegin without a handler
    // does not make the control draggable.
    if (e.event_name == ui::UiEvent::None || !e.fun_index) return;
    SubscribeEvent(c, e.event_name, e.fun_index, owner);
    if (e.event_name == ui::UiEvent::DragBegin) c->setDragEnable(true);
}
}  // namespace

// Walks back over the trailing digits and parses just those: "pet12" stops at index 3 and gives
// 12, "slot007" gives 7, and "a-5" gives 5 because the sign is not a digit. "pet" leaves nothing
// to parse and gives none.
std::optional<int> NameEndNumber(std::string_view name) {
    size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    int n = 0;
    auto [end, error] = std::from_chars(name.data() + start, name.data() + name.size(), n);
    if (start == name.size() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return n;
}

// For "taskItem12_go" with prefix "taskItem", "12_go" is left after the prefix and is cut at "_"
// to "12". The whole piece has to be a number, so "taskItem12x" and "taskItem_go" give 0. As 0
// also means no match, rows have to be numbered from 1.
int RowOfName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    // Without a "_" find gives npos, and substr then keeps the whole rest.
    name = name.substr(0, name.find('_'));
    int n = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    return error == std::errc() && end == name.data() + name.size() && n > 0 ? n : 0;
}

void CreateElem(std::span<const ElemInfo> elem_info, ui::Control* ui_frame, ElemList& elem_list, Object* notify_self,
                ui::Control* parent) {
    if (!ui_frame) return;
    ui::UiSystem& sys = ui_frame->system();
    ui::RootWindow* root = sys.rootWindow();
    for (const ElemInfo& v : elem_info) {
        // An entry needs both a type and a name; one without either is passed over silently.
        if (!v.index_type || v.name.empty()) continue;
        ui::Control* parentWnd = nullptr;
        // Only controls already filed are found, from this table or from an earlier call with the
        // same list. A parent that stands later in the table, is misspelt or has been released
        // reads as null, and the control then lands in the default parent without an error.
        if (!v.parent.empty()) parentWnd = elem_list[v.parent];
        if (!parentWnd) parentWnd = parent ? parent : ui_frame;

        ui::Control* c = CreateControl(root, *v.index_type, v.name, &v, v.titleOffsetX);
        if (!c) continue;
        const ui::ControlType type = *v.index_type;
        // Title, colour and font depend on `font`: a description with a title but no font gets
        // none of the three here.
        if (!v.font.empty()) {
            // A title that is present wins over `titleKey`, even an empty one.
            if (v.title) c->setTitle(*v.title);
            else if (!v.titleKey.empty()) c->setTitle(hooks::localize(v.titleKey));
            if (!v.color.empty()) c->setTitleColor(colorOf(v.color));
            c->setFont(v.font);
        }
        std::optional<ui::DrawKind> imageDraw;
        // `image` wins over `scale_image`; the two differ in the kind of draw that shows them.
        if (!v.image.empty()) {
            c->setImage(v.image);
            imageDraw = ui::DrawKind::WidgetImage;
        } else if (!v.scale_image.empty()) {
            c->setImage(v.scale_image);
            imageDraw = ui::DrawKind::ScaledWidgetImage;
        }
        // A label draws its image under its title, so an icon its window sets later shows too.
        if (!imageDraw && type == ui::ControlType::Label) imageDraw = ui::DrawKind::WidgetImage;
        if (imageDraw && type != ui::ControlType::Button) {
            ui::DrawOp op = drawOf(*imageDraw);
            if (v.bAdapteWindow) op.adaptWindow = *v.bAdapteWindow;
            c->addDraw(op);
        }
        if (type == ui::ControlType::Label) c->addDraw(drawOf(ui::DrawKind::Title));
        if (!v.hint.empty()) c->setHint(v.hint);
        // Comes after `hint`, so the localized text wins if both are given.
        if (!v.hintKey.empty()) c->setHint(hooks::localize(v.hintKey));
        // `help` replaces `notify_self` for all events of this control, the extra ones included,
        // so one control cannot split its events between two owners.
        bindElemEvent(c, {v.event_name, v.fun_index}, v.help ? v.help : notify_self);
        for (const ElemEvent& more : v.more_events) bindElemEvent(c, more, v.help ? v.help : notify_self);
        if (v.messageFlag) c->setMessageFlag(*v.messageFlag);
        // Checked before the control is added, so that findChild cannot find the new control
        // itself.
        if (sys.checkDuplicateNames() && parentWnd->findChild(v.name)) {
            std::string parentName = parentWnd->name();
            // The new control has no parent yet that would release it, so it is released by hand
            // before the throw. Controls built from earlier entries stay in the window and in the
            // list.
            c->release();
            Log::Error("parentWnd:%s already has child:%s", parentName, v.name);
            throw ScriptError(format("parentWnd:%s already has child:%s", parentName, v.name));
        }
        parentWnd->addChild(c);
        if (type == ui::ControlType::Tree) {
            auto* tree = dynamic_cast<ui::Tree*>(c);
            tree->setFont(v.mFont);
            // A tree takes its geometry through create() instead of setPos and setSize, and a
            // missing x or y counts as 0.
            tree->create(v.x.value_or(0), v.y.value_or(0), v.w, v.h, v.ItemW, v.ItemH);
        } else if (v.x) {
            float w = v.w, h = v.h;
            // With both sizes 0 the control takes the size of its image: one registered as 116 by
            // 116 gives a control of 116 by 116. If just one of them is given, the other stays 0.
            // `scale_image` is not measured, so it needs a size in the description.
            if (w == 0 && h == 0 && !v.image.empty()) {
                if (const ui::ImageInfo* area = sys.images().findFor(v.image, type)) w = area->w, h = area->h;
            }
            c->setPos(*v.x, v.y.value_or(0));
            c->setSize(w, h);
        }
        switch (type) {
            case ui::ControlType::ImageTable: SetImageTableInfo(c, v); break;
            case ui::ControlType::DropMenu: SetDropMenuInfo(c, v); break;
            case ui::ControlType::ImageBox: SetImageBoxInfo(c, v); break;
            case ui::ControlType::Slider: SetSliderInfo(c, v); break;
            case ui::ControlType::Edit: c->addDraw(drawOf(ui::DrawKind::EditText)); break;
            default: break;
        }
        // Runs last, after the type setup, so that the description has the final word on how the
        // control looks.
        applyLook(c, v);
        // Filed only once it is complete. The list is keyed by name alone, so the same name under
        // two different parents leaves only the later control reachable here.
        elem_list.set(v.name, c);
    }
}

// ---- draw helpers

ui::DrawOp* CreateTileImagePtr(ui::Control* elem, const std::string& image_name, bool no_replace) {
    if (!elem) return nullptr;
    ui::DrawOp op = drawOf(ui::DrawKind::TiledImage);
    op.image = image_name;
    // The parameter is the reverse of the flag: by default the operation asks to replace, and
    // `no_replace` turns that off.
    op.replace = !no_replace;
    return elem->addDraw(op);
}

ui::DrawOp* CreateNormalImagePtr(ui::Control* elem, const std::string& image_name, const std::optional<ui::Rect>& rect,
                                 std::optional<bool> bAdapteWindow) {
    if (!elem || image_name.empty()) return nullptr;
    ui::DrawOp op = drawOf(ui::DrawKind::NormalImage);
    op.image = image_name;
    op.rect = rect;
    if (bAdapteWindow) op.adaptWindow = *bAdapteWindow;
    return elem->addDraw(op);
}

ui::DrawOp* CreateCrossScaleImagePtr(ui::Control* elem, const std::string& image_name,
                                     const std::optional<ui::Rect>& rect) {
    if (!elem || image_name.empty()) return nullptr;
    ui::DrawOp op = drawOf(ui::DrawKind::CrossScaleImage);
    op.image = image_name;
    op.rect = rect;
    return elem->addDraw(op);
}

ui::DrawOp* CreateWidgetImagePtr(ui::Control* elem, const std::string& image_name, bool) {
    if (!elem) return nullptr;
    // The widget-image draw names no picture of its own but shows the control's image, so the
    // image is set on the control first.
    elem->setImage(image_name);
    ui::DrawOp* op = elem->addDraw(drawOf(ui::DrawKind::WidgetImage));
    elem->changed();
    return op;
}

ui::DrawOp* CreateDrawRectPtr(ui::Control* elem, ui::Color color, bool no_replace) {
    if (!elem) return nullptr;
    ui::DrawOp op = drawOf(ui::DrawKind::FillRect);
    op.color = color;
    op.replace = !no_replace;
    return elem->addDraw(op);
}

// Looks the colour up by name and leaves the rest, the null check included, to the overload above.
ui::DrawOp* CreateDrawRectPtr(ui::Control* elem, const std::string& color, bool no_replace) {
    return CreateDrawRectPtr(elem, colorOf(color), no_replace);
}

ui::DrawOp* CreateDrawLinePtr(ui::Control* elem, float x1, float y1, float x2, float y2, ui::Color color) {
    if (!elem) return nullptr;
    ui::DrawOp op = drawOf(ui::DrawKind::Line);
    op.from = {x1, y1};
    op.to = {x2, y2};
    op.color = color;
    return elem->addDraw(op);
}

// ---- frame helpers

void SetFrameSize(ui::Control* ui_frame, float w, float h, float x, float y, const std::string& image_name, bool) {
    if (!ui_frame) return;
    ui_frame->setPos(x, y);
    ui_frame->setSize(w, h);
    if (!image_name.empty()) CreateCrossScaleImagePtr(ui_frame, image_name);
}

// Differs from SetFrameSize in its image: a plain one aligned to the top left instead of a
// cross-scaled one. With an empty name no draw is added and there is nothing to align.
void SetFrameSize2(ui::Control* ui_frame, float w, float h, float x, float y, const std::string& image_name) {
    if (!ui_frame) return;
    ui_frame->setPos(x, y);
    ui_frame->setSize(w, h);
    if (ui::DrawOp* op = CreateNormalImagePtr(ui_frame, image_name)) op->align = ui::TEXT_LEFT | ui::TEXT_TOP;
}

// An empty function brings back MinimalDecorate, so the stored decorator can be called without a
// check; calling an empty std::function would throw.
void SetDecorator(Decorator d) { decorator() = d ? std::move(d) : Decorator(MinimalDecorate); }

ElemList SetLookAndFeelWindow(const std::string& lookAndFeel, ui::Control* window, float w, float h,
                              std::optional<float> x, std::optional<float> y) {
    return decorator()(lookAndFeel, window, w, h, x, y);
}

// Makes the controls that windows look up by name, without a template's full dress. A null window
// or an unknown template gives an empty list, and the window keeps its size and place.
ElemList MinimalDecorate(const std::string& lookAndFeel, ui::Control* window, float w, float h,
                         std::optional<float> x, std::optional<float> y) {
    ElemList list;
    if (!window) return list;
    static const char* const kTemplates[] = {"Wnd/template05", "Wnd/template06", "Wnd/template10", "Wnd/template12",
                                             "Wnd/template13", "Wnd/template14", "Wnd/template15", "Frame/TransFrame",
                                             "Window/template03", "Frame/LoginFrame"};
    bool known = false;
    for (const char* t : kTemplates) known = known || lookAndFeel == t;
    if (!known) {
        Log::Error("ui_lookandfeel_set.decorate unknown template %s", lookAndFeel);
        return list;
    }
    window->setSize(w, h);
    // One coordinate is enough to place the window, the other then counting as 0; it is centred
    // only when both are absent.
    if (x || y) window->setPos(x.value_or(0), y.value_or(0));
    else window->setAlign(ui::Align::Center);
    using T = ui::ControlType;
    // Positions follow from the window's size. For 640 by 960 "title_bg" starts at x 170,
    // "contrl_region" is 600 by 780 and ends at y 860, and "return" starts at (245, 870), just
    // below it. "title" and "return_title" stand after the controls they name as parent, as
    // CreateElem needs. Their empty titles carry a font, so a window only has to set the text.
    const ElemInfo controls[] = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = w, .h = h, .scale_image = "JGGtongYongHeiDi"},
        {.index_type = T::Label, .name = "title_bg", .x = w / 2 - 150, .y = 10, .w = 300, .h = 60},
        {.index_type = T::Label, .name = "title", .parent = "title_bg", .x = 0, .y = 0, .w = 300, .h = 60,
         .title = "", .font = "ht_33_cc", .color = "peachpuff"},
        {.index_type = T::Window, .name = "contrl_region", .x = 20, .y = 80, .w = w - 40, .h = h - 180},
        {.index_type = T::Button, .name = "close_btn", .x = w - 80, .y = 5, .w = 75, .h = 75, .image = "anNiu6"},
        {.index_type = T::Button, .name = "return", .x = w / 2 - 75, .y = h - 90, .w = 150, .h = 77,
         .image = "anNiu7"},
        {.index_type = T::Label, .name = "return_title", .parent = "return", .x = 0, .y = 0, .w = 150, .h = 77,
         .title = "", .font = "ht_24_cc"},
    };
    // No owner and no handlers are passed: the window subscribes to "close_btn" and "return"
    // itself.
    CreateElem(controls, window, list, nullptr);
    // This label covers the whole "return" button, so without pass-through it would take the taps
    // meant for the button.
    if (ui::Control* rt = list["return_title"]) rt->setTouchPassThrough(true);
    if (ui::Control* t = list["title"]) t->setTouchPassThrough(true);
    return list;
}

// Null and already released windows are ignored, so a second call does no harm.
void ReleaseWindow(ui::Control* window) {
    if (!window || window->isReleased()) return;
    window->setVisible(false);
    // Has to be worked out before detach(), after which the parent can no longer be asked.
    bool isFrame = window->parent() && window->parent()->type() == ui::ControlType::Root;
    if (window->parent()) window->detach();
    // Windows standing directly under the root, and those of type Frame, are released through the
    // UI system; all others release themselves.
    if (isFrame || window->type() == ui::ControlType::Frame) window->system().releaseFrame(window);
    else window->release();
}

// ---- controllers

ControllerRef CreateControllerPosition(ui::Control* window, ui::MoveType type, double time, float startPosX,
                                       float startPosY, float destPosX, float desPosY, ui::MoveXYType moveXYType,
                                       bool isAutoRun) {
    if (!window) missingWindow("CreateControllerPosition");
    return startOrKeep(std::make_shared<ui::PositionController>(window, type, time, ui::Point{startPosX, startPosY},
                                                                ui::Point{destPosX, desPosY}, moveXYType),
                       isAutoRun);
}

ControllerRef CreateControllerAlpha(ui::Control* window, float alpha, double time, bool isAutoRun) {
    if (!window) missingWindow("CreateControllerAlpha");
    return startOrKeep(std::make_shared<ui::AlphaController>(window, alpha, time), isAutoRun);
}

ControllerRef CreateControllerRotate(ui::Control* window, float angle, double time, bool bAnchor, bool isAutoRun) {
    if (!window) missingWindow("CreateControllerRotate");
    return startOrKeep(std::make_shared<ui::RotationController>(window, angle, time, bAnchor), isAutoRun);
}

ControllerRef CreateControllerScale(ui::Control* window, float scale, double time, bool bAnchor, bool isAutoRun) {
    if (!window) missingWindow("CreateControllerScale");
    return startOrKeep(std::make_shared<ui::ScaleController>(window, scale, time, bAnchor), isAutoRun);
}

ControllerRef CreateControllerSize(ui::Control* window, float destWidth, float destHeight, double time,
                                   bool isAutoRun) {
    if (!window) missingWindow("CreateControllerSize");
    return startOrKeep(std::make_shared<ui::SizeController>(window, destWidth, destHeight, time), isAutoRun);
}

ControllerRef CreateGuiControllerTime(ui::Control* window, double time, bool isAutoRun) {
    if (!window) missingWindow("CreateGuiControllerTime");
    return startOrKeep(std::make_shared<ui::TimeController>(window, time), isAutoRun);
}

// Steps should be made with isAutoRun false: one that was started on its own would already be
// running when it is added here. A ControllerRef converts to the shared pointer this list takes,
// so results of the makers above can be passed directly. The returned id is that of the sequence,
// not of a step.
ControllerRef GuiControllerSequence(ui::Control* window, std::initializer_list<std::shared_ptr<ui::Controller>> steps) {
    if (!window) missingWindow("GuiControllerSequence");
    auto seq = std::make_shared<ui::SequenceController>(window);
    for (const auto& step : steps)
        if (step) seq->add(step);
    return startOrKeep(seq, true);
}

// `id` is the one from the ControllerRef that the maker returned.
void RemoveController(ui::Control* window, int64_t id) {
    if (!window) missingWindow("RemoveController");
    window->system().controllers().remove(window, id);
}

}  // namespace ui_util

namespace {
const char* kRootDown = "ROOTWINDOW_MOUSE_DOWN";
const char* kRootUp = "ROOTWINDOW_MOUSE_UP";

// Forwards one root-window event as a named event; one per root window and event.
class RootForward final : public ui::UiHandler {
public:
    explicit RootForward(const char* name) : name_(name) {}
    void call(const Value& args) override {
        // Passes on a fresh record with just x and y, so listeners of the named event see none of
        // the other fields of the toolkit's event.
        FireEvent(name_, Value::record({{"x", args["x"]}, {"y", args["y"]}}));
    }
    bool sameAs(const ui::UiHandler& other) const override {
        auto* o = dynamic_cast<const RootForward*>(&other);
        // Compares the pointers, not the text, which works because the handlers are made from the
        // two constants above.
        return o && o->name_ == name_;
    }

private:
    const char* name_;
};
}  // namespace

// Needs the UI system's root window to exist already. The handlers are new objects on every call,
// but RootForward::sameAs makes those of a repeated load equal to the earlier ones.
void loadUiUtilModule() {
    ui_util::SetRichDisplayerWrapWord(false);
    ui::RootWindow* root = ui::UiSystem::get().rootWindow();
    root->subscribeEvent(ui::UiEvent::RootMouseDown, std::make_shared<RootForward>(kRootDown));
    root->subscribeEvent(ui::UiEvent::RootMouseUp, std::make_shared<RootForward>(kRootUp));
}

}  // namespace rpg
