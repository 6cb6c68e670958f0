/*
 * Builds, places and fills the icon row of a pet's normal skills. The controls are created first,
 * the window then places each position, and fill can run again for each new record. fill also
 * rebuilds labelNameToSkillId, which skillAt and openTip use to get from a tapped control's name
 * to its skill, so taps follow the latest fill.
 */
#include "game/ui/Pet/PetSkillRow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"

namespace rpg {

namespace {
std::string part(int position, const char* what) { return "jiNeng" + std::to_string(position) + what; }

// The controls of a position other than its tap area, in drawing order; they let touches through to
// the tap area above them. Image boxes take their pictures when they are filled.
struct Part {
    const char* what;
    ui::ControlType type;
    float w, h;
    const char* font;
    const char* color;
};
constexpr float kTile = PetSkillRow::kTile;
// The caption is 8 points wider than the tile, and place starts it 4 points further left, so it
// stays centred above the tile.
constexpr Part kParts[] = {
    {"Kuang", ui::ControlType::ImageBox, kTile, kTile, "", ""},
    {"Icon", ui::ControlType::ImageBox, kTile, kTile, "", ""},
    {"Suo", ui::ControlType::ImageBox, kTile, kTile, "", ""},
    {"Text1", ui::ControlType::Label, kTile, kTile, "ht_20_cc_stroke_ublack", "white"},
    {"Text2", ui::ControlType::Label, kTile, kTile, "ht_20_cc_stroke_ublack", "white"},
    {"Type", ui::ControlType::Label, kTile + 8, 30, "ht_22_cc", "orange"},
};

// Shared by the row and the tip, so both show the same picture for a skill.
std::string skillIcon(const Value& row) { return "skill_" + row.get("Icon").toString(); }
}  // namespace

bool isPetSkillLocked(const Value& record, int64_t skillId, bool loverOpens) {
    // A lover opens the skill whatever its intimacy, so the skill's row is not even read.
    if (loverOpens && record.get("lover").toInteger() != 0) return false;
    const Value row = GetDataRow("SkillInfoConfig", skillId);
    // With a record of 300 a skill that asks for 500 is locked, and one that asks for 300 is open.
    return record.get("maxIntimateRecord").toNumber() < row.get("intimate").toNumber();
}

std::vector<ElemInfo> PetSkillRow::controls(const std::string& parent, EventHandler onTap) {
    std::vector<ElemInfo> list;
    for (int k = 1; k <= kPositions; ++k) {
        for (const Part& p : kParts)
            list.push_back({.index_type = p.type, .name = part(k, p.what), .parent = parent, .x = 0, .y = 0, .w = p.w,
                            .h = p.h, .title = "", .font = p.font, .color = p.color, .touchPassThrough = true});
        // Added last, so the tap area lies above the pictures and texts of its position.
        list.push_back({.index_type = ui::ControlType::Window, .name = tapName(k), .parent = parent, .x = 0, .y = 0,
                        .w = kTile, .h = kTile, .event_name = ui::UiEvent::Click, .fun_index = onTap});
    }
    return list;
}

void PetSkillRow::place(const ElemList& elems, int k, float x, float y) {
    // Only position 1 is shifted, the one that fill gives the "kuang03" frame.
    const float frameShift = k == 1 ? -3 : 0;
    const std::pair<const char*, ui::Point> places[] = {
        {"Kuang", {x + frameShift, y + frameShift}}, {"Icon", {x, y}}, {"Suo", {x, y}}, {"Text1", {x, y - 14}},
        {"Text2", {x, y + 6}}, {"Type", {x - 4, y - 40}}, {"Tips", {x, y}},
    };
    for (const auto& [what, at] : places)
        if (ui::Control* c = elems[part(k, what)]) c->setPos(at.x, at.y);
}

// Hides all positions, then shows one for each skill until the skills or positions run out or a
// skill has no row. What a previous pet left beyond that point stays hidden.
PetSkillRow::Filled PetSkillRow::fill(const ElemList& elems, const Value& record, const Form& form) {
    labelNameToSkillId.clear();
    for (int k = 1; k <= kPositions; ++k) {
        for (const Part& p : kParts)
            if (ui::Control* c = elems[part(k, p.what)]) c->setVisible(false);
        if (ui::Control* c = elems[tapName(k)]) c->setVisible(false);
    }
    auto show = [&](int k, const char* what, bool on) {
        ui::Control* c = elems[part(k, what)];
        if (c) c->setVisible(on);
        return c;
    };
    Filled filled;
    const std::vector<int64_t> skills = PetSystem::getNormalSkillsByIntimate(record);
    // The special unlock texts need both the one special entry and the purple quality passed in
    // the form.
    const bool specialPet = record.get("entry").toInteger() == kSpecialEntry && form.quality == opPetQuality::purple;
    for (int64_t skillId : skills) {
        const int k = filled.count + 1;
        // Skills past the fourth are dropped, and stopped stays false for them.
        if (k > kPositions) break;
        const Value row = GetDataRow("SkillInfoConfig", skillId);
        if (!row.isTable()) {
            // If the third skill has no row, count stays 2 and stopped is true; a fourth skill is
            // not tried, so the shown positions have no gap.
            filled.stopped = true;
            break;
        }
        if (ui::Control* frame = show(k, "Kuang", true)) frame->setImage(k == 1 ? "kuang03" : "kuang02");
        if (ui::Control* icon = show(k, "Icon", true)) icon->setImage(skillIcon(row));
        show(k, "Tips", true);
        // Locked skills are mapped too, so their tips can be opened as well.
        labelNameToSkillId[tapName(k)] = skillId;
        const bool locked = isPetSkillLocked(record, skillId, form.loverOpens);
        if (ui::Control* lock = show(k, "Suo", locked)) lock->setImage("weiKaiFangSuo");
        ui::Control* first = show(k, "Text1", locked);
        ui::Control* second = show(k, "Text2", locked);
        if (locked && first && second) {
            // Only positions 3 and 4 of the special pet use the special texts; elsewhere the
            // second line names the intimacy needed.
            const bool special = specialPet && k >= 3;
            first->setTitle(Localize_cns(special ? "SPECIAL_SKILL_UNLOCK1" : "INTIMATE"));
            second->setTitle(special ? Localize_cns("SPECIAL_SKILL_UNLOCK2")
                                     : format(Localize_cns("JIE_SUO"), row.get("intimate").toInteger()));
        }
        // Type 1 takes the first caption and any other value the second.
        if (ui::Control* caption = show(k, "Type", form.captions))
            caption->setTitle(Localize_cns(row.get("type").toInteger() == 1 ? "SKILL_ZHU_DONG" : "SKILL_BEI_DONG"));
        // Set at the end of the pass, so count covers finished positions only, and the next k
        // follows from it.
        filled.count = k;
    }
    return filled;
}

// 0 stands for no skill, and openTip relies on this to ignore an empty position.
int64_t PetSkillRow::skillAt(const std::string& tapArea) const {
    auto it = labelNameToSkillId.find(tapArea);
    return it == labelNameToSkillId.end() ? 0 : it->second;
}

void PetSkillRow::openTip(const std::string& tapArea) const {
    const int64_t skillId = skillAt(tapArea);
    const Value row = GetDataRow("SkillInfoConfig", skillId);
    if (!skillId || !row.isTable()) return;
    auto* tip = WngMrg::getInstance()->getWindow<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    if (!tip) return;
    tip->showTips(row.get("Name").toString(), skillIcon(row), row.get("readme").toString(), false,
                  tapArea == tapName(1));
}

}  // namespace rpg
