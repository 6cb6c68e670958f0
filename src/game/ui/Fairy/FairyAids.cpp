/*
 * Gives the fairy windows their shared drawing helpers: a popup's frame, the equipment slot cells,
 * and short readers for numbers, levels and prices. A slot cell takes two steps joined by the
 * names from slotPart: slotControls describes the controls, and once the window has created them,
 * drawSlot finds them by the same names and writes the piece's state. Nothing is kept between
 * calls; the state lives in the caller's frame and element list. A control looked up by name is
 * checked before use, so one that is not found is passed over.
 */
#include "game/ui/Fairy/FairyAids.h"

#include <cctype>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::fairy_util {

// The length 4 is repeated in the header's extern declaration, so a further attribute needs both
// places changed.
const Attribute kAttributes[4] = {
    {objectField::UNIT_FIELD_STRENGTH, "strength", "LILIANG", "LILIANGGAIZAOXISHU"},
    {objectField::UNIT_FIELD_INTELLECT, "intellect", "ZHILI", "ZHILIGAIZAOXISHU"},
    {objectField::UNIT_FIELD_AGILITY, "agility", "MINJIE", "MINJIEGAIZAOXISHU"},
    {objectField::UNIT_FIELD_POWER, "power", "TILI", "TILIGAIZAOXISHU"},
};

ElemList dressPopup(ui::Control* frame, float w, float h, const char* titleKey, const EventHandler& onClose,
                    Object* owner, bool outsideCloses) {
    // The names looked up below, title, return and return_title, come from this template; the
    // caller adds its own controls to the list returned.
    ElemList elems = ui_util::SetLookAndFeelWindow("Wnd/template13", frame, w, h);
    frame->setAlign(ui::Align::Center, 0, 0);
    frame->setLayer(ui::Layer::Top);
    if (ui::Control* title = elems["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* back = elems["return"]) ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, onClose, owner);
    if (ui::Control* caption = elems["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    // The tap beside the popup arrives as the frame's own ModalScreen event, so the subscription
    // is on the frame and not on a child control.
    if (outsideCloses) ui_util::SubscribeEvent(frame, ui::UiEvent::ModalScreen, onClose, owner);
    return elems;
}

std::optional<int> firstNumber(std::string_view name) {
    // The cast to unsigned char matters for bytes above 127, as in UTF-8 names: a negative char
    // passed to isdigit is undefined behaviour.
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == name.size()) return std::nullopt;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        // Checked before the multiplication, so n never exceeds 1000000009 and fits an int.
        // "1000000005" still passes because its first nine digits make exactly 100000000, while
        // "1000000010" gives none.
        if (n > 100000000) return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Anything but a number under the field counts as 1, the neutral factor, so a caller can multiply
// by the result without a check.
double growValue(const Value& record, int field) {
    const Value g = record.get("propertyGrowValue").get(field);
    return g.isNumber() ? g.toNumber() : 1;
}

void showPieceTips(Item* piece) {
    if (!piece) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(piece))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"inorgeLocation", true}}));
}

// For the field "weapon" and the role "icon" this gives "equip_weapon_icon". slotControls and
// drawSlot both build their names here, so a change of the pattern reaches both.
std::string slotPart(const char* field, const char* role) { return std::string("equip_") + field + "_" + role; }

std::vector<ElemInfo> slotControls(const char* field, float x, float y, float size, const char* background,
                                   const char* picture, const EventHandler& onTap) {
    using T = ui::ControlType;
    // The picture and the icon leave a tenth of the cell free on each side for the frame: a cell
    // of 90 has an inset of 9 and an icon 72 wide. The caption, animation and badge listed after
    // the icon button let touches through, so a tap on them still reaches it.
    const float inset = size / 10;
    return {
        {.index_type = T::Label, .name = slotPart(field, "bg"), .x = x, .y = y, .w = size, .h = size, .scale_image = background},
        {.index_type = T::Label, .name = slotPart(field, "frame"), .x = x, .y = y, .w = size, .h = size, .image = "kuang_1"},
        {.index_type = T::Label, .name = slotPart(field, "kind"), .x = x + inset, .y = y + inset, .w = size - 2 * inset,
         .h = size - 2 * inset, .scale_image = picture},
        {.index_type = T::Label, .name = slotPart(field, "quality"), .x = x, .y = y, .w = size, .h = size},
        {.index_type = T::Button, .name = slotPart(field, "icon"), .x = x + inset, .y = y + inset, .w = size - 2 * inset,
         .h = size - 2 * inset, .event_name = ui::UiEvent::MouseUp, .fun_index = onTap},
        {.index_type = T::Label, .name = slotPart(field, "tips_test"), .x = x - 10, .y = y + size - 24, .w = size + 20, .h = 24,
         .font = "ht_18_cc_stroke_ublack", .color = "white", .touchPassThrough = true, .overflow = true},
        {.index_type = T::AnimBox, .name = slotPart(field, "tips"), .x = x + size - 30, .y = y - 6, .w = 36, .h = 36,
         .bAdapteWindow = true, .anim_name = "keChuanDai", .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = slotPart(field, "strengthenLevel"), .x = x, .y = y, .w = 40, .h = 21, .font = "ht_18_cc",
         .color = "orange", .image = "qiangHuaDi", .visible = false, .touchPassThrough = true},
    };
}

int64_t enhanceLevel(const Item& piece) { return piece.getProperty("enhance_level").toInteger(1); }

// Writes each changing part on every call, for a worn piece and for an empty slot alike, so a
// redraw leaves nothing from the piece shown before. `canWear` changes the look only while the
// slot is empty.
void drawSlot(ElemList& elems, const char* field, Item* piece, const std::string& quality, bool canWear) {
    if (ui::Control* c = elems[slotPart(field, "quality")]) c->setImage(piece ? quality : "_kuang_3");
    if (ui::Control* c = elems[slotPart(field, "icon")])
        c->setImage(piece ? GetItemImageNameByEntryId(piece->getRefProperty("ItemEntry")).image : std::string());
    if (ui::Control* c = elems[slotPart(field, "strengthenLevel")]) {
        c->setTitle(piece ? std::to_string(enhanceLevel(*piece)) : "");
        c->setVisible(piece != nullptr);
    }
    if (ui::Control* c = elems[slotPart(field, "tips")]) c->setVisible(!piece && canWear);
    if (ui::Control* c = elems[slotPart(field, "tips_test")]) {
        c->setTitle(piece ? "" : Localize_cns(canWear ? "PET_EQUIPMENT_TIPS2" : "PET_EQUIPMENT_TIPS1"));
        c->setTitleColor(ui::colorByName(canWear ? "lime" : "white"));
    }
}

// 9999 gives "9999", 20000 gives "2" and the unit, 12345 gives "1.23" and the unit, and 20001
// gives "2.00" and the unit. Negative values take the first branch and are written in full.
std::string setUnit(int64_t value) {
    constexpr int64_t kTenThousand = 10000;
    if (value < kTenThousand) return std::to_string(value);
    if (value % kTenThousand == 0) return std::to_string(value / kTenThousand) + Localize_cns("TEN_THOUSAND");
    return format("%.2f", static_cast<double>(value) / kTenThousand) + Localize_cns("TEN_THOUSAND");
}

}  // namespace rpg::fairy_util
