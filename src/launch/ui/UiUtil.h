#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Controller.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "launch/framework/Event.h"

namespace rpg {

// One more event binding of an element, bound like its `event_name` and `fun_index`.
struct ElemEvent {
    ui::UiEvent event_name = ui::UiEvent::None;
    EventHandler fun_index{};
};

// One control of a window's declarative table, written with designated initializers in this member
// order. An absent field keeps its empty default; the optional ones tell "absent" from 0.
struct ElemInfo {
    std::optional<ui::ControlType> index_type{};
    std::string name{};
    std::string parent{};
    std::optional<float> x{};
    std::optional<float> y{};
    float w = 0;
    float h = 0;
    std::optional<std::string> title{};
    std::string titleKey{};  // a text key: the title is its localized text
    std::string font{};
    std::string color{};
    std::string image{};
    std::string scale_image{};
    std::optional<bool> bAdapteWindow{};
    std::string hint{};
    std::string hintKey{};
    ui::UiEvent event_name = ui::UiEvent::None;
    EventHandler fun_index{};
    Object* help = nullptr;
    std::optional<unsigned> messageFlag{};
    float titleOffsetX = 0;
    std::string TitleColor{};
    std::string rect_color{};
    std::string mFont{};
    float ItemW = 0;
    float ItemH = 0;
    std::optional<int> drawType{};
    std::string anim_name{};
    std::string item_image{};
    float offsetX = 0;
    float offsetY = 0;
    float itemW = 0;
    float itemH = 0;
    std::string image_bg{};
    std::optional<float> spaceX{};
    std::optional<float> spaceY{};
    float startX = 0;
    float startY = 0;
    int countR = 0;
    int countC = 0;
    float boxW = 0;
    float boxH = 0;
    // The look a window fixes right after making the control.
    std::optional<float> alpha{};
    std::optional<bool> checkMode{};
    std::optional<unsigned> displayFlags{};  // rich-text displayers: TEXT_... flags
    std::optional<ui::Layer> layer{};
    bool visible = true;
    bool enabled = true;
    bool touchPassThrough = false;  // taps go to what lies beneath
    bool clip = false;
    // The control may stand outside its parent's rectangle on purpose (the description check
    // reports it otherwise).
    bool overflow = false;
    // Events beyond `event_name` (a drag source's end of a drag beside its begin, a tap beside a
    // press), each to its own handler of the same owner.
    std::vector<ElemEvent> more_events{};
};

// A control's name put together from pieces and numbers in a buffer of its own, so that looking up
// a row's part (ElemName(page, "_icon", k) for "DaoJuFrame_icon12") builds no string on the heap.
// A name longer than the buffer is kept in a string instead.
class ElemName {
public:
    template <class... Parts>
    explicit ElemName(const Parts&... parts) {
        (append(parts), ...);
    }
    ElemName(const ElemName&) = delete;
    ElemName& operator=(const ElemName&) = delete;
    std::string_view view() const { return long_.empty() ? std::string_view(buf_, size_) : std::string_view(long_); }
    operator std::string_view() const { return view(); }

private:
    template <class P>
    void append(const P& part) {
        if constexpr (std::is_integral_v<P>) appendNumber(static_cast<long long>(part));
        else appendText(std::string_view(part));
    }
    void appendText(std::string_view text);
    void appendNumber(long long n);

    char buf_[80];
    size_t size_ = 0;
    std::string long_;
};

// A window's controls by name (by convention its `mElemList`). A control released since it was
// filed reads as absent. Windows read theirs through BaseWnd::elem<T>, which names what is missing.
// Names are looked up as views, so a lookup by a literal or an ElemName makes no string; a filed
// control is kept with its reference, so reading it costs no cast.
class ElemList {
public:
    ui::Control* operator[](std::string_view name) const;
    template <class T>
    T* get(std::string_view name) const {
        return dynamic_cast<T*>((*this)[name]);
    }
    void set(std::string_view name, ui::Control* control);
    bool contains(std::string_view name) const { return (*this)[name] != nullptr; }
    void erase(std::string_view name);
    void clear() { map_.clear(); }
    size_t size() const { return map_.size(); }
    std::vector<std::string> names() const;

private:
    struct Entry {
        ObjectRef ref;
        ui::Control* control = nullptr;
        ui::Control* live() const { return ref.get() && !control->isReleased() ? control : nullptr; }
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> map_;
};

// A controller made by the factory and the id it runs (or will run) under.
struct ControllerRef {
    std::shared_ptr<ui::Controller> controller;
    int64_t id = 0;
    operator std::shared_ptr<ui::Controller>() const { return controller; }
    ui::Controller* operator->() const { return controller.get(); }
    explicit operator bool() const { return static_cast<bool>(controller); }
};

// The widget factory and its drawing and controller helpers.
namespace ui_util {

// Default styles of the control types.
struct Style {
    std::string FontName{};
    std::string TitleColor{};
    std::string ImageName{};
    std::string ThumbImage{};
    std::string UpLeftImage{};
    std::string BottomRightImage{};
};
extern const Style mButton;
extern const Style mCheckBox;
extern const Style mLabel;
extern const Style mEdit;
extern const Style mRadioBox;
extern const Style mScrollBar;

// Builds every description in list order under `ui_frame` and files the controls in `elem_list`.
// `notify_self` owns the handlers unless a description names `help`; `parent` is the default parent.
// A duplicate child name logs "parentWnd:%s already has child:%s" and raises.
void CreateElem(std::span<const ElemInfo> elem_info, ui::Control* ui_frame, ElemList& elem_list,
                Object* notify_self, ui::Control* parent = nullptr);
// The number a control's name ends with ("pet12" gives 12); none when the name ends with no digit
// or the number is too large for an int. Rows and slots made in a loop are told apart by it.
std::optional<int> NameEndNumber(std::string_view name);
// The row a control's name belongs to when rows are named `prefix` and their number, and their
// parts after it with "_" ("taskItem12" and "taskItem12_go" give 12); 0 for any other name.
int RowOfName(std::string_view name, std::string_view prefix);
inline void CreateElem(std::initializer_list<ElemInfo> elem_info, ui::Control* ui_frame, ElemList& elem_list,
                       Object* notify_self, ui::Control* parent = nullptr) {
    CreateElem(std::span<const ElemInfo>(elem_info.begin(), elem_info.size()), ui_frame, elem_list, notify_self,
               parent);
}

// A new control of the type with the type's defaults, not yet added to any parent; null (with the
// debug print "/////////////////////////error/////////////////") for a type the factory does not make.
ui::Control* CreateControl(ui::RootWindow* rootWindow, ui::ControlType control_type, const std::string& control_name,
                           const ElemInfo* other_info = nullptr, float titleOffsetX = 0);

ui::Button* CreateButton(ui::RootWindow* root, const std::string& name, const Style& style = mButton,
                         const ElemInfo* info = nullptr, float titleOffsetX = 0);
ui::CheckBox* CreateCheckBox(ui::RootWindow* root, const std::string& name, const Style& style = mCheckBox);
ui::Control* CreateLabel(ui::RootWindow* root, const std::string& name, const Style& style = mLabel);
ui::Edit* CreateEdit(ui::RootWindow* root, const std::string& name, const Style& style = mEdit);
ui::CheckBox* CreateRadioBox(ui::RootWindow* root, const std::string& name, const Style& style = mRadioBox);
ui::Control* CreateThumb(ui::RootWindow* root, const std::string& name);
ui::ScrollBar* CreateScrollBar(ui::RootWindow* root, const std::string& name, const Style& style = mScrollBar);
ui::RichDisplayer* CreateRichDisplayer(ui::RootWindow* root, const std::string& name);
ui::Control* CreateWindow(ui::RootWindow* root, const std::string& name, const ElemInfo* info = nullptr);
ui::Control* CreateImageBox(ui::RootWindow* root, const std::string& name);
ui::ListBox* CreateListBox(ui::RootWindow* root, const std::string& name, const ElemInfo* info = nullptr);
ui::Tree* CreateTree(ui::RootWindow* root, const std::string& name, const ElemInfo* info = nullptr);
ui::ImageTable* CreateImageTable(ui::RootWindow* root, const std::string& name);
ui::Control* CreateMiniFrameWindow(ui::RootWindow* root, const std::string& name);
ui::Tab* CreateTab(ui::RootWindow* root, const std::string& name);
ui::DropMenu* CreateDropMenu(ui::RootWindow* root, const std::string& name);
ui::Edit* CreateMultiLineEditBox(ui::RootWindow* root, const std::string& name);
ui::AnimBox* CreateAnimBox(ui::RootWindow* root, const std::string& name, const ElemInfo* info = nullptr);
ui::ActorViewer* CreateActorViewer(ui::RootWindow* root, const std::string& name);
ui::ScrollArea* CreateScrollWidget(ui::RootWindow* root, const std::string& name);
ui::PageWidget* CreatePageWidget(ui::RootWindow* root, const std::string& name);
ui::Slider* CreateSlider(ui::RootWindow* root, const std::string& name);

// The type setups CreateElem runs after placing a control.
void SetImageTableInfo(ui::Control* elem, const ElemInfo& elem_info);
void SetDropMenuInfo(ui::Control* elem, const ElemInfo& v);
void SetImageBoxInfo(ui::Control* elem, const ElemInfo& v);
void SetSliderInfo(ui::Control* elem, const ElemInfo& v);

// English word wrap for rich-text displayers made from now on (off when the module loads).
void SetRichDisplayerWrapWord(bool bWrap);
bool RichDisplayerWrapWord();

// Subscribes a toolkit event of a control (or a controller) to a window's handler, called as
// handler(owner, event record). The same handler and owner subscribed again replace the first.
int SubscribeEvent(ui::EventSource* source, ui::UiEvent event, const EventHandler& handler, Object* owner);

// Draw helpers: each adds one draw operation to `elem` and returns it (null when nothing was added).
ui::DrawOp* CreateTileImagePtr(ui::Control* elem, const std::string& image_name, bool no_replace = false);
ui::DrawOp* CreateNormalImagePtr(ui::Control* elem, const std::string& image_name,
                                 const std::optional<ui::Rect>& rect = std::nullopt,
                                 std::optional<bool> bAdapteWindow = std::nullopt);
ui::DrawOp* CreateCrossScaleImagePtr(ui::Control* elem, const std::string& image_name,
                                     const std::optional<ui::Rect>& rect = std::nullopt);
ui::DrawOp* CreateWidgetImagePtr(ui::Control* elem, const std::string& image_name, bool no_replace = false);
ui::DrawOp* CreateDrawRectPtr(ui::Control* elem, ui::Color color, bool no_replace = false);
ui::DrawOp* CreateDrawRectPtr(ui::Control* elem, const std::string& color, bool no_replace = false);
ui::DrawOp* CreateDrawLinePtr(ui::Control* elem, float x1, float y1, float x2, float y2, ui::Color color);

// Frame helpers.
void SetFrameSize(ui::Control* ui_frame, float w, float h, float x, float y, const std::string& image_name = "",
                  bool no_replace = false);
void SetFrameSize2(ui::Control* ui_frame, float w, float h, float x, float y, const std::string& image_name = "");
// Dresses `window` as the named template through the interface kit's decorator and returns the
// template's controls. Absent x and y centre the window on its parent.
ElemList SetLookAndFeelWindow(const std::string& lookAndFeel, ui::Control* window, float w, float h,
                              std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);
// The decorator SetLookAndFeelWindow hands over to; the interface kit installs its own. The default
// one makes each template's named controls.
using Decorator = std::function<ElemList(const std::string& lookAndFeel, ui::Control* window, float w, float h,
                                         std::optional<float> x, std::optional<float> y)>;
void SetDecorator(Decorator decorator);
ElemList MinimalDecorate(const std::string& lookAndFeel, ui::Control* window, float w, float h,
                         std::optional<float> x, std::optional<float> y);
// Hides the window, detaches it from its parent and releases it.
void ReleaseWindow(ui::Control* window);

// Controllers. The window is required: a missing one raises. A controller started on its window
// runs under the returned id.
ControllerRef CreateControllerPosition(ui::Control* window, ui::MoveType type, double time, float startPosX,
                                       float startPosY, float destPosX, float desPosY, ui::MoveXYType moveXYType,
                                       bool isAutoRun = true);
ControllerRef CreateControllerAlpha(ui::Control* window, float alpha, double time, bool isAutoRun = true);
ControllerRef CreateControllerRotate(ui::Control* window, float angle, double time, bool bAnchor = true,
                                     bool isAutoRun = true);
ControllerRef CreateControllerScale(ui::Control* window, float scale, double time, bool bAnchor = true,
                                    bool isAutoRun = true);
ControllerRef CreateControllerSize(ui::Control* window, float destWidth, float destHeight, double time,
                                   bool isAutoRun = true);
// A delay starts only when isAutoRun is true: delays are made for sequences.
ControllerRef CreateGuiControllerTime(ui::Control* window, double time, bool isAutoRun = false);
// Runs the given controllers one after the other (missing ones skipped) and starts at once.
ControllerRef GuiControllerSequence(ui::Control* window, std::initializer_list<std::shared_ptr<ui::Controller>> steps);
void RemoveController(ui::Control* window, int64_t id);

}  // namespace ui_util

// The module "launch/ui/ui_util": resets the word-wrap switch and forwards the root window's press
// and release as the named events ROOTWINDOW_MOUSE_DOWN and ROOTWINDOW_MOUSE_UP with {x, y}.
void loadUiUtilModule();

}  // namespace rpg
