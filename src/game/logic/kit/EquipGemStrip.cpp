/*
 * Builds a row of stone slots in a window and later fills it from an item. CreatEuqipGemWindow
 * makes the strip, its slots and their icons, and UpdateEuqipGemWindow finds them again by name
 * alone, so the create call has to come first. No state is kept here: what is shown lives in the
 * controls.
 */
#include "game/logic/kit/EquipGemStrip.h"

#include <string>

#include "game/logic/systems/Item.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr const char* kStrip = "gemStrip";
constexpr const char* kEmptySlot = "baoShiKong";
constexpr float kSlotSize = 30;
// Measured from left edge to left edge, so slots 30 wide stand 4 apart.
constexpr float kSlotStep = 34;

// Slot numbers start at 1, matching the keys used to read the stones of an item.
std::string slotName(int k) { return "gemSlot" + std::to_string(k); }
std::string iconName(int k) { return "gemIcon" + std::to_string(k); }
}  // namespace

void CreatEuqipGemWindow(ui::Control* window) {
    if (!window) {
        Log::Error("CreatEuqipGemWindow: no window");
        return;
    }
    if (window->findChild(kStrip)) return;
    using T = ui::ControlType;
    // The width has no gap after the last slot: 34 * 2 + 30 = 98 for three slots.
    std::vector<ElemInfo> elems{{.index_type = T::Window, .name = kStrip, .x = 0, .y = 0,
                                 .w = kSlotStep * (kEquipGemSlots - 1) + kSlotSize, .h = kSlotSize,
                                 .touchPassThrough = true}};
    for (int k = 1; k <= kEquipGemSlots; ++k) {
        elems.push_back({.index_type = T::Label, .name = slotName(k), .parent = kStrip, .x = kSlotStep * (k - 1), .y = 0,
                         .w = kSlotSize, .h = kSlotSize, .image = kEmptySlot, .touchPassThrough = true});
        // The icon is a child of its slot, so position 0, 0 at the same size covers the empty-slot
        // image once the icon is shown.
        elems.push_back({.index_type = T::Label, .name = iconName(k), .parent = slotName(k), .x = 0, .y = 0,
                         .w = kSlotSize, .h = kSlotSize, .touchPassThrough = true});
    }
    ElemList controls;
    ui_util::CreateElem(elems, window, controls, nullptr);
    for (int k = 1; k <= kEquipGemSlots; ++k)
        if (ui::Control* icon = controls[iconName(k)]) icon->setVisible(false);
}

void UpdateEuqipGemWindow(ui::Control* window, const Item* item) {
    ui::Control* strip = window ? window->findChild(kStrip) : nullptr;
    if (!strip) {
        Log::Error("UpdateEuqipGemWindow: the window has no stone strip");
        return;
    }
    const Value gems = item ? item->getProperty("equip_gems") : Value();
    for (int k = 1; k <= kEquipGemSlots; ++k) {
        ui::Control* slot = strip->findChild(slotName(k));
        ui::Control* icon = slot ? slot->findChild(iconName(k)) : nullptr;
        // A slot or icon that is not found is passed over, and the remaining slots are still
        // updated.
        if (!icon) continue;
        const Value stone = gems.get(k);
        if (!stone.isNil() && !stone.isNumber())
            Log::Error("UpdateEuqipGemWindow: item %d stone %d is %s, no stone entry", item->getId(), k, stone.toString());
        const bool set = stone.isNumber();
        // The image changes only for a filled slot; an emptied one just hides its icon, which
        // keeps the last picture.
        if (set) icon->setImage(GetItemImageNameByEntryId(stone).image);
        icon->setVisible(set);
    }
}

}  // namespace rpg
