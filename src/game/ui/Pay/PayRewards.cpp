/*
 * Opens reward previews, names and marks VIP levels, and builds and fills the reward slots of
 * other windows. A slot is a set of controls that share a name prefix: AddSlot describes them, the
 * caller creates them, and the fill, clear and show functions then find them by name in the
 * window's element list. A control that isn't in the list is skipped, so the same calls serve
 * slots with and without a name label.
 */
#include "game/ui/Pay/PayRewards.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Pet/PetRecords.h"

namespace rpg::pay_rewards {

namespace {

// A VIP level with a title of its own: its rich-text token and the base name of its image.
struct Rank {
    int64_t level;
    const char* token;
    const char* image;
};
const Rank kRanks[] = {
    {13, "#VIP_HOUJUE", "VIPbiaoShi_houjue"},
    {14, "#VIP_GONGJUE", "VIPbiaoShi_gongjue"},
    {15, "#VIP_CHENGZHU", "VIPbiaoShi_chengzhu"},
};

// Returns the table entry of a special level, or null for other levels; the three VIP functions
// below all decide by this lookup.
const Rank* rankOf(int64_t level) {
    for (const Rank& r : kRanks)
        if (r.level == level) return &r;
    return nullptr;
}

// Writes one control of a slot if the window has it. The image is written in every case, so ""
// takes it away, while the title is left alone unless setTitle is true.
void setIfThere(BaseWnd& wnd, const std::string& name, const std::string& image, const std::string& title,
                bool setTitle) {
    if (!wnd.mElemList.contains(name)) return;
    ui::Control* c = wnd.elem(name);
    c->setImage(image);
    if (setTitle) c->setTitle(title);
}

}  // namespace

void ShowRewardPreview(const Value& tuple) {
    if (!tuple.isTable()) return;
    // A first element that isn't text becomes "", which matches neither kind and ends in a return
    // without a preview.
    const std::string kind = tuple.get(1).isText() ? tuple.get(1).text() : "";
    const int64_t entry = tuple.get(2).toInteger();
    if (kind == "pet") {
        pet_records::ShowPetCard(pet_records::PetPlaceholderRecord(entry));
        return;
    }
    if (kind != "item") return;
    const Value quality = ItemSystem::getInstance()->getItemTemplateInfo(entry).get("quality");
    ItemPtr preview = Item::New(Value::record({{"entry", entry}, {"equip_preview", 1}, {"equip_quality", quality}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"inorgeLocation", true}}));
}

// Level 14 gives "#VIP_GONGJUE", level 12 gives "#VIP 12".
std::string VipToken(int64_t level) {
    if (const Rank* r = rankOf(level)) return r->token;
    return "#VIP " + std::to_string(level);
}

std::string VipRankImage(int64_t level, const std::string& suffix) {
    const Rank* r = rankOf(level);
    return r ? r->image + suffix : std::string();
}

bool IsSpecialVipLevel(int64_t level) { return rankOf(level) != nullptr; }

// Just nil and false count as unset, so 0, an empty text and an empty table are all set.
bool IsRecordSet(const Value& record) { return !record.isNil() && !(record.isBool() && !record.asBool()); }

// With size 90 the icon is 78 square, inset by 6 in the frame, the count strip starts 64 down and
// is 86 wide, and the name is 130 wide, reaching 20 past the slot on both sides.
void AddSlot(std::vector<ElemInfo>& out, const std::string& parent, const std::string& slot, float x, float y,
             float size, EventHandler onTap, bool withName) {
    using T = ui::ControlType;
    out.push_back({.index_type = T::Label, .name = slot + "_frame", .parent = parent, .x = x, .y = y, .w = size,
                   .h = size, .image = "kuang_0"});
    out.push_back({.index_type = T::Button, .name = slot + "_icon", .parent = parent, .x = x + 6, .y = y + 6,
                   .w = size - 12, .h = size - 12, .event_name = ui::UiEvent::MouseUp, .fun_index = std::move(onTap)});
    // The count lies over the lower part of the icon, so it lets touches through to the button.
    out.push_back({.index_type = T::Label, .name = slot + "_count", .parent = parent, .x = x, .y = y + size - 26,
                   .w = size - 4, .h = 24, .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white",
                   .touchPassThrough = true});
    if (withName)
        out.push_back({.index_type = T::Label, .name = slot + "_name", .parent = parent, .x = x - 20, .y = y + size,
                       .w = size + 40, .h = 24, .title = "", .font = "ht_18_cc", .color = "white",
                       .touchPassThrough = true});
}

void FillItemSlot(BaseWnd& wnd, const std::string& slot, int64_t entry, int64_t count) {
    setIfThere(wnd, slot + "_icon", GetItemImageNameByEntryId(entry).image, "", false);
    setIfThere(wnd, slot + "_frame", GetItemQualityImageNameByEntryId(entry).image, "", false);
    setIfThere(wnd, slot + "_count", "", "x" + std::to_string(count), true);
}

// The count is written as empty text because the slot may have held an item before, whose "x"
// figure would otherwise stay.
void FillPetSlot(BaseWnd& wnd, const std::string& slot, int64_t entry) {
    const auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(entry);
    setIfThere(wnd, slot + "_icon", icon, "", false);
    setIfThere(wnd, slot + "_frame", frame, "", false);
    setIfThere(wnd, slot + "_count", "", "", true);
}

// The name is emptied here too, although neither fill function writes it: its text is the caller's
// to set.
void ClearSlot(BaseWnd& wnd, const std::string& slot) {
    for (const char* part : {"_icon", "_frame", "_count", "_name"}) setIfThere(wnd, slot + part, "", "", true);
}

void ShowSlot(BaseWnd& wnd, const std::string& slot, bool shown) {
    for (const char* part : {"_icon", "_frame", "_count", "_name"})
        if (wnd.mElemList.contains(slot + part)) wnd.elem(slot + part)->setVisible(shown);
}

}  // namespace rpg::pay_rewards
