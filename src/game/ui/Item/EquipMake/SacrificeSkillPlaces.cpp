/*
 * Builds and fills the grid of skill places and gives the sacrifice popups their common setup.
 * Control names tie the grid functions together: controls() creates them with name(), fill() finds
 * the controls by them and returns skill ids keyed by icon name, and placeOf() turns such a name
 * back into a number. fill() takes entries in list order, so sortSkillList must run first if bound
 * skills are to hold the first places. No state is kept here between calls.
 */
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg::sacrifice_places {

namespace {
constexpr float kPitchX = 144, kPitchY = 125, kFrame = 110, kIcon = 94, kMark = 36;
}  // namespace

std::string name(int place, const char* part) { return "place" + std::to_string(place) + part; }

std::vector<ElemInfo> controls(const std::string& parent, float top, bool withLight, const EventHandler& tap,
                               const EventHandler& longPress) {
    using T = ui::ControlType;
    std::vector<ElemInfo> c;
    // Centres four columns in the design width, then adds half the gap between frames, (144 - 110)
    // / 2 = 17, so that the frames themselves are centred.
    const float left = (DESIGN_WIDTH - 4 * kPitchX) / 2 + (kPitchX - kFrame) / 2;
    for (int n = 1; n <= kPlaces; ++n) {
        // Integer division gives the row and the remainder the column. Place 6 has 5 % 4 = 1 and 5
        // / 4 = 1, so it stands at left + 144, top + 125.
        const float x = left + ((n - 1) % 4) * kPitchX, y = top + ((n - 1) / 4) * kPitchY;
        const std::string frame = name(n);
        c.push_back({.index_type = T::Label, .name = frame, .parent = parent, .x = x, .y = y, .w = kFrame, .h = kFrame,
                     .image = "kuang02"});
        const float in = (kFrame - kIcon) / 2;
        ElemInfo icon{.index_type = T::Label, .name = name(n, "_icon"), .parent = frame, .x = in, .y = in, .w = kIcon,
                      .h = kIcon, .event_name = ui::UiEvent::MouseUp, .fun_index = tap};
        if (longPress) icon.more_events = {{ui::UiEvent::LongDown, longPress}};
        c.push_back(std::move(icon));
        // The mark sits 2 inside the frame's lower right corner, at 110 - 36 - 2 = 72. It overlaps
        // the icon, as the light does, so both let touches through to it.
        c.push_back({.index_type = T::Label, .name = name(n, "_bind"), .parent = frame, .x = kFrame - kMark - 2,
                     .y = kFrame - kMark - 2, .w = kMark, .h = kMark, .touchPassThrough = true});
        if (withLight)
            c.push_back({.index_type = T::Label, .name = name(n, "_light"), .parent = frame, .x = 0, .y = 0,
                         .w = kFrame, .h = kFrame, .image = "wuPin_Guang", .visible = false,
                         .touchPassThrough = true});
    }
    return c;
}

void sortSkillList(const Value& list) {
    std::vector<Value> entries;
    for (size_t i = 1; i <= list.len(); ++i) entries.push_back(list.get(static_cast<int64_t>(i)));
    // Two unbound entries compare as equal, and the stable sort then keeps their order. Unbound 5,
    // bound 3, bound 9, unbound 2 come out as 9, 3, 5, 2.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        const bool boundA = a.get("isBind").toInteger() == 1, boundB = b.get("isBind").toInteger() == 1;
        if (boundA != boundB) return boundA;
        return boundA && a.get("id").toInteger() > b.get("id").toInteger();
    });
    for (size_t i = 0; i < entries.size(); ++i) list.set(static_cast<int64_t>(i + 1), entries[i]);
}

Filled fill(const ElemList& elems, const Value& list, const char* window) {
    // Clears all places first, because a shorter list would otherwise leave old icons and marks in
    // the places it no longer reaches.
    for (int n = 1; n <= kPlaces; ++n) {
        if (ui::Control* icon = elems[name(n, "_icon")]) icon->setImage("");
        if (ui::Control* mark = elems[name(n, "_bind")]) mark->setImage("");
    }
    Filled filled;
    int place = 0;
    bool overflowTold = false;
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value entry = list.get(static_cast<int64_t>(i));
        if (entry.get("isActive").toInteger() != 1) continue;
        // Skipped entries leave before the place number goes up, so the filled places have no
        // gaps.
        const Value row = SacrificeSkillConfig(entry.get("id"));
        if (!row.isTable()) continue;
        // Tested after both filters, so only an entry that would have taken a place counts as
        // overflow. It is left out of bindCount too, which therefore stays at 8 or below.
        if (place == kPlaces) {
            if (!overflowTold) Log::Error("%s: more than %d active skills, the rest take no place", window, kPlaces);
            overflowTold = true;
            continue;
        }
        ++place;
        const std::string icon = name(place, "_icon");
        if (ui::Control* c = elems[icon]) c->setImage("skill_" + row.get("Icon").toString());
        filled.nameToId[icon] = entry.get("id").toInteger();
        if (entry.get("isBind").toInteger() == 1) {
            if (ui::Control* mark = elems[name(place, "_bind")]) mark->setImage("bangDing");
            ++filled.bindCount;
        }
    }
    return filled;
}

int placeOf(const std::string& iconName) {
    if (iconName.rfind("place", 0) != 0) return 0;
    // The number starts after the five letters of "place", and atoi stops at the first character
    // that is not a digit. "place3_icon" gives 3; "place9_icon" is out of range and gives 0.
    const int n = std::atoi(iconName.c_str() + 5);
    return n >= 1 && n <= kPlaces ? n : 0;
}

}  // namespace rpg::sacrifice_places

namespace rpg::sacrifice_places {

std::string skillImage(const Value& skillId) {
    const Value row = SacrificeSkillConfig(skillId);
    return row.isTable() ? "skill_" + row.get("Icon").toString() : std::string();
}

ElemInfo popupBackground(float w, float h) {
    return {.index_type = ui::ControlType::Label, .name = "bg", .x = 0, .y = 0, .w = w, .h = h, .scale_image = "tips"};
}

void loadPopup(BaseWnd* window, ui::Control* root, float w, float h, PetPopupSlides& slides, ActionHandler outEnd,
               const EventHandler& onOutside) {
    // Creates no controls itself; the calling window runs createControls() afterwards.
    ui_util::SetFrameSize(root, w, h, (DESIGN_WIDTH - w) / 2, (DESIGN_HEIGHT - h) / 2);
    root->setAlign(ui::Align::Center, 0, 0);
    root->setLayer(ui::Layer::Top);
    slides.make(root, window, std::move(outEnd));
    ui_util::SubscribeEvent(root, ui::UiEvent::ModalScreen, onOutside, window);
}

void writeText(ui::Control* control, const std::string& text, const char* color, const char* font, float rowDistance) {
    // The cast gives null both for a null control and for one of another type, so callers can pass
    // a lookup result unchecked.
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    box->clear();
    box->setRowDistance(rowDistance);
    box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = true}));
    box->scrollToTop();
}

}  // namespace rpg::sacrifice_places
