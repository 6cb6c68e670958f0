#include "game/ui/Common/WindowDesc.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/Colors.h"
#include "engine/ui/FontSet.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

namespace detail {
ClassRecord* baseWndRecord() { return BaseWnd::requireClass(); }
void noteStandInModuleRun(const std::string& path) { standInModuleRuns().push_back(path); }
}  // namespace detail

namespace {

// A rectangle of the table: a control placed by x and y with a size of its own.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

std::optional<Box> boxOf(const ElemInfo& e) {
    if (!e.x || e.w <= 0 || e.h <= 0) return std::nullopt;
    return Box{*e.x, e.y.value_or(0), e.w, e.h};
}

bool inside(const Box& child, const Box& parent) {
    // Layouts are written in whole design points, often computed: half a point is no overflow.
    constexpr float slack = 0.5f;
    return child.x >= -slack && child.y >= -slack && child.x + child.w <= parent.w + slack &&
           child.y + child.h <= parent.h + slack;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<std::string> checkWindowDesc(const WindowDesc& desc, ui::FontSet& fonts) {
    std::vector<std::string> problems;
    std::map<std::string, const ElemInfo*> declared;
    std::set<std::string> laterNames;
    for (const ElemInfo& e : desc.controls) laterNames.insert(e.name);

    for (const ElemInfo& e : desc.controls) {
        auto problem = [&](const std::string& what) { problems.push_back(desc.name + " control " + e.name + ": " + what); };
        if (e.name.empty()) {
            problems.push_back(desc.name + " has a control without a name");
            continue;
        }
        if (declared.count(e.name) && !contains(desc.repeated, e.name)) problem("the name stands twice");

        const ElemInfo* parent = nullptr;
        if (!e.parent.empty()) {
            auto it = declared.find(e.parent);
            if (it != declared.end()) {
                parent = it->second;
            } else if (!contains(desc.madeInCode, e.parent)) {
                problem(laterNames.count(e.parent) ? "its parent " + e.parent + " is declared after it"
                                                   : "its parent " + e.parent + " names no control");
            }
        }
        if (e.event_name != ui::UiEvent::None && !e.fun_index) problem("an event without a handler");
        for (const ElemEvent& more : e.more_events)
            if (more.event_name != ui::UiEvent::None && !more.fun_index) problem("an event without a handler");

        ui::FontInfo parsed;
        for (const std::string* font : {&e.font, &e.mFont})
            if (!font->empty() && !fonts.isRegistered(*font) && !ui::FontSet::parseName(*font, parsed))
                problem("unknown font " + *font);
        ui::Color colour;
        for (const std::string* name : {&e.color, &e.TitleColor, &e.rect_color})
            if (!name->empty() && !ui::parseColor(*name, colour)) problem("unknown colour " + *name);

        if (parent && !e.overflow) {
            auto child = boxOf(e);
            auto outer = boxOf(*parent);
            if (child && outer && !inside(*child, *outer)) problem("outside its parent " + parent->name);
        }
        declared[e.name] = &e;
    }
    return problems;
}

}  // namespace rpg
