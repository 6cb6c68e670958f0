#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;
class PetPopupSlides;

// The eight places of the sacrifice skill series, shared by the series window and the binding
// window: places 1 to 4 form the first row, 5 to 8 the second, 144 by 125 apart. Place n is the
// frame `place<n>` holding the icon `place<n>_icon` (which takes the taps), the bound mark
// `place<n>_bind` and, where asked for, the flash highlight `place<n>_light`.
namespace sacrifice_places {

inline constexpr int kPlaces = 8;

std::string name(int place, const char* part = "");

// The places' controls under `parent`, the icon's events given by the window.
std::vector<ElemInfo> controls(const std::string& parent, float top, bool withLight, const EventHandler& tap,
                               const EventHandler& longPress = {});

// Sorts a skill list in place: bound entries (`isBind` 1) first, by descending id; unbound ones
// after them in the order they had.
void sortSkillList(const Value& list);

// Draws the list into the places: every active entry with a `SacrificeSkillConfig` row takes the
// next free place (its icon, the bound mark when bound); the others take none. Entries beyond the
// eighth place take none either, with one error line naming `window`. Gives the skill id of each
// filled place by its icon's name and the bound count.
struct Filled {
    std::map<std::string, int64_t> nameToId;
    int bindCount = 0;
};
Filled fill(const ElemList& elems, const Value& list, const char* window);

// The place number of an icon's name ("place3_icon" gives 3), 0 for another name.
int placeOf(const std::string& iconName);

}  // namespace sacrifice_places

}  // namespace rpg

namespace rpg::sacrifice_places {

// The image of a sacrifice skill: "skill_" and its config's `Icon`, or "" without a config row.
std::string skillImage(const Value& skillId);

// The frame of a sacrifice-skill popup: its background ("tips", scaled) as the first control.
ElemInfo popupBackground(float w, float h);

// Loads a popup: the root frame w by h, centred on the top layer, its controls, the slides (the
// slide-out ends with `outEnd`) and a tap outside it closing it like its return button.
void loadPopup(BaseWnd* window, ui::Control* root, float w, float h, PetPopupSlides& slides, ActionHandler outEnd,
               const EventHandler& onOutside);

// A rich-text control's text replaced from the top: default colour and font, the font changes of
// the markup ignored.
void writeText(ui::Control* control, const std::string& text, const char* color, const char* font, float rowDistance = 0);

}  // namespace rpg::sacrifice_places
