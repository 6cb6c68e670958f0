/*
 * Builds and updates a window layout whose bottom area shows either costs or a result. controls()
 * creates the elements under fixed names, and the other functions find them again by those names
 * in the caller's ElemList, so a name has to be changed in both places. No state is kept between
 * calls: the caller passes the list, the mode and the needs each time. Slot taps go to the
 * caller's handler, which can get the slot number from tappedSlot.
 */
#include "game/ui/Item/EquipMake/EquipResultPanels.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/EquipUpgradeAids.h"

namespace rpg::equip_result {

namespace {
using T = ui::ControlType;
// tappedSlot reads these names back and counts on exactly four letters before the number.
std::string slot(int k) { return "slot" + std::to_string(k); }
}  // namespace

std::vector<ElemInfo> controls(const std::string& sectionKey, const std::string& costKey, const std::string& resultKey,
                               EventHandler onSlot, EventHandler onCancel) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "header", .x = 20, .y = 90, .w = 600, .h = 150, .scale_image = "tips"},
        {.index_type = T::Label, .name = "head_icon", .parent = "header", .x = 25, .y = 25, .w = 100, .h = 100,
         .image = "item_0"},
        {.index_type = T::Label, .name = "head_frame", .parent = "header", .x = 25, .y = 25, .w = 100, .h = 100,
         .image = "kuang_1"},
        {.index_type = T::Label, .name = "head_name", .parent = "header", .x = 150, .y = 30, .w = 300, .h = 40,
         .font = "ht_26_lc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "head_banner", .parent = "header", .x = 460, .y = 30, .w = 120, .h = 40,
         .image = "_wuQi"},
        {.index_type = T::Label, .name = "levelLine", .parent = "header", .x = 150, .y = 85, .w = 300, .h = 34,
         .font = "ht_22_lc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "sectionTitle", .x = 170, .y = 255, .w = 300, .h = 36, .titleKey = sectionKey,
         .font = "ht_24_cc", .color = "navajowhite"},
    };
    // The rows stand at 300, 345 and 390, so the last ends at 430, clear of the panels at 480.
    for (int k = 1; k <= 3; ++k)
        c.push_back({.index_type = T::RichDisplayer, .name = "attr" + std::to_string(k), .x = 40,
                     .y = 300 + static_cast<float>(k - 1) * 45, .w = 560, .h = 40, .font = "ht_24_lc_stroke",
                     .visible = false});
    c.push_back({.index_type = T::Window, .name = "costPanel", .x = 0, .y = 480, .w = 640, .h = 330,
                 .scale_image = "tips"});
    c.push_back({.index_type = T::Label, .name = "costTitle", .parent = "costPanel", .x = 170, .y = 5, .w = 300,
                 .h = 36, .titleKey = costKey, .font = "ht_24_cc", .color = "navajowhite"});
    for (int k = 1; k <= kSlots; ++k) {
        const std::string s = slot(k);
        // All slots are created hidden at x 0; fillSlots moves the ones it shows, since their
        // place depends on how many are used.
        c.push_back({.index_type = T::Window, .name = s, .parent = "costPanel", .x = 0, .y = 140, .w = 110, .h = 150,
                     .visible = false});
        c.push_back({.index_type = T::Label, .name = s + "_hint", .parent = s, .x = 0, .y = 0, .w = 110, .h = 24,
                     .titleKey = "CLICK_FAST_GET", .font = "ht_18_cc", .color = "lime", .visible = false});
        c.push_back({.index_type = T::Button, .name = s + "_icon", .parent = s, .x = 5, .y = 26, .w = 100, .h = 90,
                     .event_name = ui::UiEvent::MouseUp, .fun_index = onSlot});
        // The frame and the name lie over the icon button and let touches through, so a tap on
        // them still reaches onSlot.
        c.push_back({.index_type = T::Label, .name = s + "_frame", .parent = s, .x = 5, .y = 26, .w = 100, .h = 90, .image = "kuang_1",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = s + "_name", .parent = s, .x = 5, .y = 50, .w = 100, .h = 36,
                     .font = "ht_18_cc", .color = "navajowhite", .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = s + "_count", .parent = s, .x = 0, .y = 120, .w = 110,
                     .h = 28, .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER});
    }
    // This panel covers the same rectangle as costPanel, so one of the two has to be hidden. The
    // layout starts in cost mode.
    c.push_back({.index_type = T::Window, .name = "resultPanel", .x = 0, .y = 480, .w = 640, .h = 330,
                 .scale_image = "tips", .visible = false});
    c.push_back({.index_type = T::Label, .name = "resultTitle", .parent = "resultPanel", .x = 170, .y = 5, .w = 300,
                 .h = 36, .titleKey = resultKey, .font = "ht_24_cc", .color = "navajowhite"});
    c.push_back({.index_type = T::RichDisplayer, .name = "resultLine", .parent = "resultPanel", .x = 20, .y = 120,
                 .w = 600, .h = 40, .font = "ht_24_cc_stroke", .displayFlags = ui::TEXT_HCENTER});
    c.push_back({.index_type = T::Button, .name = "cancel", .x = 245, .y = 870, .w = 150, .h = 77,
                 .scale_image = "anNiu6_default", .event_name = ui::UiEvent::MouseUp, .fun_index = onCancel,
                 .visible = false});
    return c;
}

void drawHeader(const ElemList& c, const Item& piece) {
    if (ui::Control* icon = c["head_icon"]) icon->setImage("item_" + piece.getRefProperty("Icon").toString());
    // The frame is looked up by entry id alone, the name's colour with the piece itself.
    if (ui::Control* frame = c["head_frame"]) frame->setImage(GetItemQualityImageNameByEntryId(piece.getEntryId()).image);
    if (ui::Control* name = c["head_name"]) {
        name->setTitle(piece.getName());
        name->setTitleColor(ui::colorByName(ItemSystem::getInstance()->GetQualityImage(piece).color));
    }
    static const std::pair<int, const char*> banners[] = {
        {opItemType::ITEM_TYPE_WEAPON, "_wuQi"}, {opItemType::ITEM_TYPE_CLOTH, "_huJia"},
        {opItemType::ITEM_TYPE_CAP, "_touKui"},  {opItemType::ITEM_TYPE_BELT, "_jieZhi"},
        {opItemType::ITEM_TYPE_SHOE, "_xieZi"},  {opItemType::ITEM_TYPE_NECK, "_xiangLian"},
    };
    std::string banner;
    for (const auto& [type, image] : banners)
        if (piece.getType() == type) banner = image;
    if (ui::Control* b = c["head_banner"]) b->setImage(banner);
}

void setMode(const ElemList& c, bool result, const std::vector<std::string>& costOnly,
             const std::vector<std::string>& resultOnly) {
    // Each visibility follows from the one flag, so repeating a call changes nothing. The lists
    // are applied last, and a name found in both ends up following resultOnly.
    if (ui::Control* p = c["costPanel"]) p->setVisible(!result);
    if (ui::Control* p = c["resultPanel"]) p->setVisible(result);
    if (ui::Control* p = c["cancel"]) p->setVisible(result);
    for (const std::string& name : costOnly)
        if (ui::Control* p = c[name]) p->setVisible(!result);
    for (const std::string& name : resultOnly)
        if (ui::Control* p = c[name]) p->setVisible(result);
}

// Hiding a slot window takes its icon, count and hint with it. fillSlots shows the slots it uses
// again, but the attribute rows have to be shown by the caller.
void hideInfo(const ElemList& c) {
    for (int k = 1; k <= 3; ++k)
        if (ui::Control* row = c["attr" + std::to_string(k)]) row->setVisible(false);
    for (int k = 1; k <= kSlots; ++k)
        if (ui::Control* s = c[slot(k)]) s->setVisible(false);
}

void fillSlots(const ElemList& c, const std::vector<std::pair<int64_t, int64_t>>& needs, float width,
               std::string (*line)(int64_t held, int64_t needed), bool hint) {
    // Needs past the fifth are not drawn. The row counts one full pitch per slot: with a width of
    // 640 and three needs, firstX is (640 - 345) / 2 = 147.5, and the slots stand at 147.5, 262.5
    // and 377.5. Slots are 110 wide, which leaves a gap of 5 between them.
    const int n = std::min<int>(static_cast<int>(needs.size()), kSlots);
    const float firstX = (width - kSlotPitch * static_cast<float>(n)) / 2;
    for (int k = 1; k <= kSlots; ++k) {
        ui::Control* box = c[slot(k)];
        // Slots past n are hidden too, so a short list leaves nothing behind from a longer one.
        if (box) box->setVisible(k <= n);
        if (!box || k > n) continue;
        const auto [entry, needed] = needs[static_cast<size_t>(k - 1)];
        box->setPos(firstX + static_cast<float>(k - 1) * kSlotPitch, 140);
        equip_upgrade::fillMaterialCell(entry, c[slot(k) + "_frame"], c[slot(k) + "_icon"], c[slot(k) + "_name"]);
        const int64_t held = ItemSystem::getInstance()->ItemCount(entry);
        equip_upgrade::writeRich(c[slot(k) + "_count"], line(held, needed), "white", "ht_20_cc");
        // Set in both directions, so an earlier hint goes away once enough is held. Holding 2 of 3
        // is short, 3 of 3 is not.
        if (ui::Control* h = c[slot(k) + "_hint"]) h->setVisible(hint && held < needed);
    }
}

// The tapped icon is named like slot3_icon, so the number is taken from its parent: for slot3 the
// first four letters are skipped and atoi gives 3. The length test keeps the read inside the name.
// A missing control or parent gives 0, as does a name with no digits at that place, so callers
// have to test for 0 before using the number as an index from 1.
int tappedSlot(const Value& args) {
    const ui::Control* icon = ui::controlOf(args.get("window"));
    const ui::Control* box = icon ? icon->parent() : nullptr;
    return box && box->name().size() > 4 ? std::atoi(box->name().c_str() + 4) : 0;
}

}  // namespace rpg::equip_result
