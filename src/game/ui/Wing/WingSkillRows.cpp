/*
 * Builds and fills the rows that the two wing-skill lists have in common, and reads the unlock
 * data those rows need. A caller first asks `row` for a row's name, then passes that name to
 * `showSkill`, which finds the row's controls in the shared element list by name and suffix. The
 * remaining functions keep no state: they read an unlock row, the wing record or the prop store
 * and answer with a value or nothing.
 */
#include "game/ui/Wing/WingSkillRows.h"

#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::wing_skill_rows {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

// The returned name is the prefix of the row's controls, so the caller reaches them as the name
// plus a suffix such as "_btn". The two handlers are bound only while the controls are being made;
// handlers passed for an existing row have no effect.
std::string row(UIScrollList& list, int k, ui::Control* root, ElemList& elems, Object* owner, const EventHandler& onUse,
                const EventHandler& onUnlock) {
    auto [window, made] = list.getItemWindow(k, kRowW, kRowH, std::nullopt, 4);
    if (!window) return "";
    const std::string n = window->name();
    // For a row made earlier this block is skipped and the function leaves texts, images and
    // visibility as the last fill set them. A caller that reuses a row therefore has to set or
    // hide each optional part itself.
    if (made) {
        const std::vector<ElemInfo> c{
            {.index_type = T::Label, .name = n + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "tips_xinXiDi"},
            {.index_type = T::Label, .name = n + "_iconFrame", .x = 16, .y = 16, .w = 88, .h = 88, .image = "kuang03"},
            {.index_type = T::Label, .name = n + "_icon", .x = 22, .y = 22, .w = 76, .h = 76, .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_level", .x = 4, .y = 108, .w = 112, .h = 30, .font = "ht_20_cc", .color = "red"},
            {.index_type = T::Label, .name = n + "_name", .x = 120, .y = 12, .w = 250, .h = 32, .font = "ht_24_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = n + "_cost", .x = 376, .y = 12, .w = 196, .h = 30, .font = "ht_20_rc", .color = "oldlace"},
            {.index_type = T::RichDisplayer, .name = n + "_desc", .x = 120, .y = 48, .w = 300, .h = 66, .touchPassThrough = true},
            {.index_type = T::Label, .name = n + "_path", .x = 120, .y = 116, .w = 300, .h = 26, .font = "ht_18_lc", .color = "navajowhite", .visible = false},
            {.index_type = T::Button, .name = n + "_btn", .x = 436, .y = 62, .w = 136, .h = 60, .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = onUse, .visible = false},
            {.index_type = T::Button, .name = n + "_unlockBtn", .x = 436, .y = 62, .w = 136, .h = 60, .font = "ht_22_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = onUnlock, .visible = false},
            {.index_type = T::Label, .name = n + "_levelLine", .x = 424, .y = 76, .w = 160, .h = 30, .font = "ht_22_cc", .color = "red", .visible = false},
        };
        ui_util::CreateElem(c, root, elems, owner, window);
    }
    return n;
}

// The image name is built from the skill's `icon` field, so an `icon` of 12 gives "skill_12". The
// optional parts, such as the buttons and the level line, are not touched here.
void showSkill(ElemList& elems, const std::string& row, const Value& skill) {
    if (ui::Control* c = elems[row + "_icon"]) c->setImage("skill_" + skill.get("icon").toString());
    if (ui::Control* c = elems[row + "_name"]) c->setTitle(skill.get("Name").toString());
    WriteRichText(elems[row + "_desc"], skill.get("readme").toString(), "oldlace", "ht_20_lc");
    if (ui::Control* c = elems[row + "_cost"]) c->setTitle(format(Localize_cns("CHI_BANG_COST"), skill.get("Point").toString()));
}

bool isItemUnlock(const Value& unlockRow) {
    return unlockRow.isTable() && unlockRow.get("unLockType").toInteger() == opWingUnlockType::item;
}

// `condition` is read as a list of pairs counted from 1, and only its first pair is used: a
// condition of {{5001, 3}} gives entry 5001 and count 3. Another unlock type, or a first element
// that is no table, gives nothing, so the caller can tell "no item" from a count of 0.
std::optional<std::pair<int64_t, int64_t>> unlockItem(const Value& unlockRow) {
    if (!isItemUnlock(unlockRow)) return std::nullopt;
    const Value pair = unlockRow.get("condition").get(1);
    if (!pair.isTable()) return std::nullopt;
    return std::pair{pair.get(1).toInteger(), pair.get(2).toInteger()};
}

// The list is keyed by skill id rather than searched, and a record without the list counts as
// nothing unlocked.
bool isUnlocked(const Value& info, int64_t skillId) {
    const Value unlocked = info["unlockSkillList"];
    return unlocked.isTable() && unlocked.get(skillId).truthy();
}

std::optional<int64_t> propStackId(int64_t entry) {
    if (Item* stack = wing_util::firstPropStack(entry)) return stack->getId();
    return std::nullopt;
}

}  // namespace rpg::wing_skill_rows
