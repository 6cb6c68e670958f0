#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "game/logic/LayerClass.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace ui {
class FontSet;
}

class StandInRecord;

// The group of a description: a state id (PRECEDURE_GAME, PRECEDURE_LOGIN, ...), the Common group, or
// no registry entry at all for a window its owner makes directly (or a page loaded before another).
inline constexpr int COMMON_GROUP = -1;
inline constexpr int NO_ENTRY = -2;

// A window, described once in its own file: where its module stands, how the registry keeps it, the
// modules to load before it, and its fixed controls. The registry entry, the module table line and
// the module function are all derived from it, so a window's name and path are written once.
// ConfirmFrame.cpp is the model: `WindowDesc ConfirmFrame::describe()` returns its path, its group
// and its table of controls; docs/windows.md lists the fields.
struct WindowDesc {
    std::string path{};                // the module, relative to the module root "game/logic/ui/"; none
                                       // for a window its owner defines and makes (NO_ENTRY)
    int group = PRECEDURE_GAME;        // a state id, COMMON_GROUP or NO_ENTRY
    int mode = LOAD_ALWAYS;
    bool autoshow = false;             // shown when its state starts
    bool autoload = false;             // made and loaded, not shown, when its state starts
    bool init = false;                 // made (not loaded) when the manager starts
    bool common = false;               // never saved by the show stack nor hidden with the others
    std::vector<const WindowDesc*> delayed{};  // windows whose modules load before this one's
    ClassRecord* (*base)() = nullptr;  // the class record the window derives from; none: BaseWnd
    // The window's fixed controls, made in this order under its root frame by createControls(): a
    // later control draws above an earlier one. What depends on run-time data stays in code.
    std::vector<ElemInfo> controls{};
    std::vector<std::string> madeInCode{};  // controls made in code that the table names as parents
    std::vector<std::string> repeated{};    // names that stand more than once on purpose

    // Filled from the class: its name (the registry name) and the module function.
    std::string name{};
    void (*load)() = nullptr;

    bool registered() const { return group != NO_ENTRY; }
    WndEntry entry() const {
        return {.name = name,
                .mode = mode,
                .path = path,
                .autoshow = autoshow,
                .autoload = autoload,
                .init = init,
                .common = common};
    }
};

// The problems of a description: control names standing twice (unless listed as repeated), a parent
// that names no control declared before it (or listed as made in code), an event without a handler,
// a font or colour that does not resolve, a control outside its parent's rectangle without
// `overflow`. Each reads "<window> control <name>: <problem>".
std::vector<std::string> checkWindowDesc(const WindowDesc& desc, ui::FontSet& fonts);

namespace detail {
ClassRecord* baseWndRecord();
void noteStandInModuleRun(const std::string& path);
}  // namespace detail

// The module function of a described window: defines the class anew (a second run of the module is
// quiet) and, for a stand-in, notes the module's run.
template <class T>
void loadWindowModule() {
    const WindowDesc& d = T::description();
    redefine<T>(d.base ? d.base() : detail::baseWndRecord());
    if constexpr (std::is_base_of_v<StandInRecord, T>) detail::noteStandInModuleRun(d.path);
}

template <class T>
WindowDesc completeDesc(WindowDesc d) {
    d.name = T::className();
    d.load = &loadWindowModule<T>;
    return d;
}

}  // namespace rpg

// Inside a window's class body, in place of RPG_CLASS: the class record, the description the
// window's file writes in `describe()`, and the completed description every caller reads.
#define RPG_WINDOW(T)                                                                             \
    RPG_CLASS(T)                                                                                  \
                                                                                                  \
public:                                                                                           \
    static ::rpg::WindowDesc describe();                                                          \
    static const ::rpg::WindowDesc& description() {                                               \
        static const ::rpg::WindowDesc desc = ::rpg::completeDesc<T>(describe());                 \
        return desc;                                                                              \
    }                                                                                             \
    const ::rpg::WindowDesc* windowDesc() const override { return &description(); }              \
                                                                                                  \
private:
