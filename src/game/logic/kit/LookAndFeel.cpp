/*
 * Builds the standard parts of a window from a template name. decorate finds the builder in
 * kTemplates, sizes and places the window, and passes the builder's list of ElemInfo to
 * ui_util::CreateElem. The builders are put together from small helpers that append to one list,
 * with parent names tying captions to their plates and buttons. controlNames runs the same
 * builders without a window, so a builder should do nothing but return its list.
 */
#include "game/logic/kit/LookAndFeel.h"

#include <functional>
#include <utility>

#include "launch/framework/Log.h"

namespace rpg::ui_lookandfeel_set {

namespace {

using T = ui::ControlType;
using Controls = std::vector<ElemInfo>;

// Title bar: a plate at the top centre with the title on it.
void titleBar(Controls& c, float w) {
    // Centred by its fixed width: in a window 640 wide, x = (640 - 300) / 2 = 170. The title is
    // its child and covers it fully.
    c.push_back({.index_type = T::Label, .name = "title_bg", .x = (w - 300) / 2, .y = 12, .w = 300, .h = 60,
                 .scale_image = "biaoTiDi"});
    c.push_back({.index_type = T::Label, .name = "title", .parent = "title_bg", .x = 0, .y = 0, .w = 300, .h = 60,
                 .title = "", .font = "ht_33_cc_stroke_ublack", .color = "peachpuff"});
}

// The builders that use this call it first, so the background heads their lists.
void background(Controls& c, float w, float h, const char* image) {
    c.push_back({.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = w, .h = h, .scale_image = image});
}

void closeButton(Controls& c, float w) {
    // In a window 640 wide the button runs from x = 555 to 630, which leaves 10 at the right edge.
    c.push_back({.index_type = T::Button, .name = "close_btn", .x = w - 85, .y = 8, .w = 75, .h = 75,
                 .image = "anNiu6"});
}

// The return button at the bottom centre, with its caption: the close text, until the window
// names its own.
void returnButton(Controls& c, float w, float h) {
    // At 640 x 960 the button stands at x = 245 and runs from y = 865 to 942. The content areas of
    // the templates are measured against its top at h - 95, so moving it means checking them as
    // well.
    c.push_back({.index_type = T::Button, .name = "return", .x = (w - 150) / 2, .y = h - 95, .w = 150, .h = 77,
                 .image = "anNiu7"});
    c.push_back({.index_type = T::Label, .name = "return_title", .parent = "return", .x = 0, .y = 0, .w = 150,
                 .h = 77, .titleKey = "RETURN_TITLE", .font = "ht_24_cc_stroke_ublack", .color = "white"});
}

// A full-screen window: background, title, return button, and what the kind adds between them.
Controls fullWindow(float w, float h, const std::function<void(Controls&)>& middle) {
    Controls c;
    background(c, w, h, "JGGtongYongHeiDi");
    // The middle part may be null, as for template13. It is added before the title bar and return
    // button, so those follow it in the list.
    if (middle) middle(c);
    titleBar(c, w);
    returnButton(c, w, h);
    return c;
}

using Builder = Controls (*)(float w, float h);

Controls template05(float w, float h) {
    return fullWindow(w, h, [w, h](Controls& c) {
        // Runs from y = 85 to h - 100, ending 5 above the return button: 860 against 865 in a
        // window 960 high.
        c.push_back({.index_type = T::Window, .name = "contrl_region", .x = 0, .y = 85, .w = w, .h = h - 185});
    });
}

Controls template06(float w, float h) {
    Controls c;
    background(c, w, h, "tips");
    titleBar(c, w);
    closeButton(c, w);
    returnButton(c, w, h);
    return c;
}

Controls template10(float w, float h) {
    return fullWindow(w, h, [w, h](Controls& c) {
        // Ends at 85 + h - 215 = h - 130, exactly where bottom_wnd begins. The return button,
        // starting at h - 95, falls within that bottom band.
        c.push_back({.index_type = T::Window, .name = "contrl_region", .x = 0, .y = 85, .w = w, .h = h - 215});
        c.push_back({.index_type = T::Label, .name = "bottom_wnd", .x = 0, .y = h - 130, .w = w, .h = 130,
                     .scale_image = "diBuDi"});
    });
}

// The 640 x 800 windows with their content panel.
Controls paneled(float w, float h) {
    return fullWindow(w, h, [w, h](Controls& c) {
        // At 640 x 800 the panel is 610 x 610, from y = 80 to 690, and the return button starts at
        // 705.
        c.push_back({.index_type = T::Label, .name = "abcdefgTips02", .x = 15, .y = 80, .w = w - 30, .h = h - 190,
                     .scale_image = "abcdefgTips02"});
    });
}

Controls template13(float w, float h) { return fullWindow(w, h, nullptr); }

Controls template15(float w, float h) {
    Controls c;
    background(c, w, h, "tongYong_tipsbg");
    titleBar(c, w);
    closeButton(c, w);
    return c;
}

// A known template without controls: decorate still sizes and places the window, then returns an
// empty list with no error line.
Controls transFrame(float, float) { return {}; }

Controls template03(float w, float h) {
    Controls c;
    background(c, w, h, "tongYong_tipsbg");
    return c;
}

Controls loginFrame(float w, float h) {
    Controls c;
    background(c, w, h, "tips");
    closeButton(c, w);
    return c;
}

// A template can be used only once it is listed here. Two names may share a builder, as template12
// and template14 do, and templateNames reports the names in this order.
const std::pair<const char*, Builder> kTemplates[] = {
    {"Wnd/template05", &template05},   {"Wnd/template06", &template06},   {"Wnd/template10", &template10},
    {"Wnd/template12", &paneled},      {"Wnd/template13", &template13},   {"Wnd/template14", &paneled},
    {"Wnd/template15", &template15},   {"Frame/TransFrame", &transFrame}, {"Window/template03", &template03},
    {"Frame/LoginFrame", &loginFrame},
};

// Compares the full name, folder part included, and gives null when no entry matches.
Builder builderOf(const std::string& name) {
    for (const auto& [n, b] : kTemplates)
        if (name == n) return b;
    return nullptr;
}

}  // namespace

ElemList decorate(const std::string& lookAndFeel, ui::Control* window, float w, float h, std::optional<float> x,
                  std::optional<float> y) {
    ElemList list;
    if (!window) return list;
    Builder build = builderOf(lookAndFeel);
    // Checked before the window is touched, so an unknown name leaves its size and position as
    // they were.
    if (!build) {
        Log::Error("ui_lookandfeel_set.decorate unknown template %s", lookAndFeel);
        return list;
    }
    window->setSize(w, h);
    // One coordinate is enough to turn centring off, and the other then counts as 0: x = 20
    // without y places the window at (20, 0).
    if (x || y) window->setPos(x.value_or(0), y.value_or(0));
    else window->setAlign(ui::Align::Center);
    Controls controls = build(w, h);
    // The list is filled here and returned, so the caller can reach the new controls by name.
    ui_util::CreateElem(controls, window, list, nullptr);
    // Captions lie on their plates and buttons: a tap on one reaches what is beneath.
    for (const char* caption : {"title", "title_bg", "return_title"})
        if (ui::Control* c = list[caption]) c->setTouchPassThrough(true);
    return list;
}

std::vector<std::string> templateNames() {
    std::vector<std::string> names;
    for (const auto& t : kTemplates) names.emplace_back(t.first);
    return names;
}

std::vector<std::string> controlNames(const std::string& lookAndFeel) {
    // An unknown template gives an empty list without an error line, unlike decorate. The size
    // passed to the builder does not matter, because only the names are kept and they do not
    // depend on it.
    std::vector<std::string> names;
    if (Builder build = builderOf(lookAndFeel))
        for (const ElemInfo& e : build(640, 960)) names.push_back(e.name);
    return names;
}

}  // namespace rpg::ui_lookandfeel_set
