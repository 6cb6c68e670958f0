/*
 * Shows the four equipment slots of a pet and, below them, three lists of resonance tiers with the
 * reached ones highlighted. Each redraw fetches the pet afresh from PetSystem by the id in
 * petInfo, on show and on every PET_UPDATE while shown. From that record drawSlots fills the slots
 * and resonanceText writes the lists, with tierRows turning the config table into sorted tiers. A
 * tap on a slot leads to the list of pieces for it, or to the item guide when there is nothing to
 * wear or take off.
 */
#include "game/ui/Pet/EquipResonanceFrame.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetEquipSlots.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/ui/Pet/PetEquipText.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Slot k starts at x 40 + 145 * k, so the four lie at 40, 185, 330 and 475 with a gap of 35
// between them.
constexpr float kSlotX = 40, kSlotY = 110, kSlotStep = 145, kSlotSize = 110;
constexpr float kTextX = 30, kTextY = 300, kTextW = 580, kTextH = 560;

// The empty-slot pictures, in the slot order of kPetEquipSlots.
constexpr std::array<const char*, 4> kEmptyPictures{"Wu_wuQi", "Wu_kuiJia", "Wu_touKui", "Wu_xueZi"};

// Builds the control names for describe and drawSlots. onEquipClick takes such a name apart again,
// so the underscores are part of the contract.
std::string slotPart(const PetEquipSlot& slot, const char* part) { return std::string(slot.prefix) + "_" + part; }

// A piece without the property counts as level 1, both in the number on its slot and in the
// enhance resonance.
int64_t enhanceLevel(const Item& item) {
    const Value level = item.getProperty("enhance_level");
    return level.isNil() ? 1 : level.toInteger();
}
int64_t starOf(const Item& item) { return item.getRefProperty("equipStar").toInteger(); }

// Any tier other than 2 and 3 gets the purple name, including values the table may gain later.
std::string starColorName(int64_t tier) {
    switch (tier) {
        case 2: return Localize_cns("COLOR_GOLD");
        case 3: return Localize_cns("COLOR_MULTICOLOR");
        default: return Localize_cns("COLOR_PURPLE");
    }
}

// One of the three lists: its kind, header, line text of a tier and the test each piece passes.
struct ResonanceList {
    // Serves both as the key of the list in the tier table and as the filter for enhanceOnly.
    int kind;
    const char* header;
    // True when the table holds running totals and the text should show what each tier adds; false
    // shows the values as they stand.
    bool increments;
    std::function<std::string(int64_t)> line;
    // Takes the piece by reference, so callers have to rule out empty slots first.
    std::function<bool(const Item&, int64_t)> reached;
};

// The lists are built once, but they hold only text keys and functions; the localized strings are
// looked up anew at each call.
const std::vector<ResonanceList>& resonanceLists() {
    static const std::vector<ResonanceList> lists = {
        {opEquipResonateType::resonateEnhanceLevel, "EQUIP_STRENGTHEN_RESONANCE", true,
         [](int64_t tier) { return format(Localize_cns("RESONANCE_ITEM"), tier); },
         [](const Item& item, int64_t tier) { return enhanceLevel(item) >= tier; }},
        {opEquipResonateType::resonateEquipStar, "EQUIP_QUALITY_RESONANCE", false,
         [](int64_t tier) { return format(Localize_cns("RESONANCE_WHEN_DRESS"), starColorName(tier)); },
         [](const Item& item, int64_t tier) { return starOf(item) == tier; }},
        {opEquipResonateType::resonatePromote, "EQUIP_GRADE_RESONANCE", true,
         [](int64_t tier) {
             // The tier number becomes part of the key: tier 2 reads the text `GRADE_2`.
             return format(Localize_cns("EQUIP_GRADE_RESONANCE_TYPE"), Localize_cns("GRADE_" + std::to_string(tier)));
         },
         [](const Item& item, int64_t tier) {
             // Only a Precious piece that carries finalPromote can count here, whatever its grade.
             // Grade 0 is refused separately, so it would not pass even a tier of 0.
             return starOf(item) == opLegendEquipStar::Precious && !item.getProperty("finalPromote").isNil() &&
                    item.getGrade() != 0 && item.getGrade() >= tier;
         }},
    };
    return lists;
}

// The worn pieces of the four slots, null for an empty one.
std::array<Item*, 4> wornPieces(const Value& pet) {
    // The order follows kPetEquipSlots, which lets drawSlots pair piece k with slot k.
    std::array<Item*, 4> worn{};
    for (size_t k = 0; k < kPetEquipSlots.size(); ++k) worn[k] = Item::from(pet.get(kPetEquipSlots[k].field));
    return worn;
}
}  // namespace

WindowDesc EquipResonanceFrame::describe() {
    std::vector<ElemInfo> controls;
    // Six controls per slot share one prefix. kEmptyPictures is read with the same index, so its
    // order has to match kPetEquipSlots.
    for (size_t k = 0; k < kPetEquipSlots.size(); ++k) {
        const PetEquipSlot& s = kPetEquipSlots[k];
        const float x = kSlotX + static_cast<float>(k) * kSlotStep;
        controls.push_back({.index_type = T::Label, .name = slotPart(s, "bg"), .x = x, .y = kSlotY, .w = kSlotSize,
                            .h = kSlotSize, .scale_image = "kuang_di"});
        controls.push_back({.index_type = T::Label, .name = slotPart(s, "empty"), .x = x + 10, .y = kSlotY + 10,
                            .w = kSlotSize - 20, .h = kSlotSize - 20, .scale_image = kEmptyPictures[k]});
        controls.push_back({.index_type = T::Label, .name = slotPart(s, "quality"), .x = x, .y = kSlotY,
                            .w = kSlotSize, .h = kSlotSize});
        // Only the icon takes the tap. It is inset by 10 on each side, so 90 of the slot's 110
        // react.
        controls.push_back({.index_type = T::Button, .name = slotPart(s, "icon"), .x = x + 10, .y = kSlotY + 10,
                            .w = kSlotSize - 20, .h = kSlotSize - 20, .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &EquipResonanceFrame::onEquipClick});
        controls.push_back({.index_type = T::Label, .name = slotPart(s, "level"), .x = x + kSlotSize - 44,
                            .y = kSlotY + 2, .w = 42, .h = 26, .font = "ht_18_cc_stroke_ublack", .color = "white",
                            .touchPassThrough = true});
        controls.push_back({.index_type = T::Label, .name = slotPart(s, "tips"), .x = x - 10, .y = kSlotY + kSlotSize + 4,
                            .w = kSlotSize + 20, .h = 30, .font = "ht_20_cc", .color = "navajowhite"});
    }
    controls.push_back({.index_type = T::RichDisplayer, .name = "resonanceText", .x = kTextX, .y = kTextY,
                        .w = kTextW, .h = kTextH});
    return {.path = "Pet/EquipResonanceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(controls)};
}

// ---- life

void EquipResonanceFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    // Over the pet main screen, which stays shown beneath.
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("EQUIP_RESONANCE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &EquipResonanceFrame::onClickReturn, this);
    createControls();
    // Closing goes through popShowWnd here, since the window sits on top of another that stays
    // shown.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void EquipResonanceFrame::onUnLoad() { slides_.drop(); }

void EquipResonanceFrame::onShow() {
    BaseWnd::onShow();
    // Listened to only between onShow and onHide; changes made while hidden are picked up by the
    // refresh below at the next show.
    RegisterEvent(EventDefine::PET_UPDATE, &EquipResonanceFrame::onPetUpdate, this);
    slides_.show();
    refreshFrame();
}

void EquipResonanceFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_UPDATE, &EquipResonanceFrame::onPetUpdate, this);
    slides_.hide();
    BaseWnd::onHide();
}

// ---- operations and handlers

void EquipResonanceFrame::showWithPetInfo(const Value& info) {
    // Stored before showWnd because the refresh in onShow needs its id. Only the id matters, as
    // the rest is replaced by the current record.
    petInfo = info;
    showWnd();
}

void EquipResonanceFrame::onPetUpdate(const Value&) { refreshFrame(); }

void EquipResonanceFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void EquipResonanceFrame::onEquipClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const std::string& name = tapped->name();
    // The slot's word stands between the first two underscores: `equip_wuQi_icon` has them at 5
    // and 10, so substr(6, 4) gives `wuQi`. A name with fewer than two is ignored.
    const size_t first = name.find('_');
    const size_t second = first == std::string::npos ? first : name.find('_', first + 1);
    if (second == std::string::npos) return;
    const std::string word = name.substr(first + 1, second - first - 1);
    const auto slot = std::ranges::find_if(kPetEquipSlots, [&](const PetEquipSlot& s) { return word == s.word; });
    if (slot == kPetEquipSlots.end()) return;
    // Asks for the current record, so the check below sees what the pet wears now. If the pet no
    // longer exists, the tap does nothing.
    const Value pet = PetSystem::getInstance()->getPetInfo(petInfo.get("id"));
    if (!pet.isTable()) return;

    const std::vector<Item*> bag = ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList();
    // Only the type is compared. A piece above the pet's level counts too, because the list can
    // offer to level the pet for it.
    const bool bagHolds = std::ranges::any_of(bag, [&](const Item* i) { return i && i->getType() == slot->itemType; });
    // A worn piece alone is enough to open the list, since it can be taken off there. The guide
    // opens only when bag and slot both have nothing.
    if (!bagHolds && !Item::from(pet.get(slot->field))) {
        item_guide::open(Value::list({"equipment", word}),
                           Value::list({"SubordinateInfoFrame", "EquipResonanceFrame"}));
        return;
    }
    ChangeEquipmentFrame::openFor(*this, slot->itemType, pet);
}

// ---- refresh

void EquipResonanceFrame::refreshFrame() {
    const Value pet = PetSystem::getInstance()->getPetInfo(petInfo.get("id"));
    // When the pet is gone the last drawn state stays, and petInfo keeps its id.
    if (!pet.isTable()) return;
    petInfo = pet;
    drawSlots(pet);
    if (auto* text = elem<ui::RichDisplayer>("resonanceText")) {
        text->clear();
        text->addText(XmlConverter::parseText(resonanceText(pet), {.default_color = "navajowhite",
                                                                   .defalut_font = "ht_22_lc"}));
        text->scrollToLastRow();
        text->scrollToTop();
    }
}

void EquipResonanceFrame::drawSlots(const Value& pet) {
    // Every part is set for an empty slot as well as a filled one; otherwise a piece taken off
    // would leave its picture or level behind.
    const std::array<Item*, 4> worn = wornPieces(pet);
    for (size_t k = 0; k < kPetEquipSlots.size(); ++k) {
        const PetEquipSlot& s = kPetEquipSlots[k];
        Item* piece = worn[k];
        if (ui::Control* quality = mElemList[slotPart(s, "quality")])
            quality->setImage(piece ? GetItemQualityImageNameByEntryId(piece->getEntryId()).image : "_kuang_3");
        if (ui::Control* icon = mElemList[slotPart(s, "icon")]) {
            // The row is looked up only for a worn piece, and a missing config row is treated like
            // an empty slot for the icon.
            const Value row = piece ? GetDataRow("ItemConfig", piece->getEntryId()) : Value();
            icon->setImage(row.isTable() ? "item_" + row.get("Icon").toString() : "");
        }
        if (ui::Control* tips = mElemList[slotPart(s, "tips")])
            tips->setTitle(piece ? "" : Localize_cns("PET_EQUIPMENT_TIPS1"));
        if (ui::Control* level = mElemList[slotPart(s, "level")]) {
            level->setTitle(piece ? std::to_string(enhanceLevel(*piece)) : "");
            level->setVisible(piece != nullptr);
        }
    }
}

Value EquipResonanceFrame::tierRows(int kind, bool increments, const std::string& table) {
    std::vector<std::pair<int64_t, Value>> tiers;
    // A kind the table does not have gives no rows, and the text then shows just that list's
    // header.
    if (const Table* rows = GetDataTable(table).get(kind).tablePtr())
        for (const auto& [key, row] : *rows) tiers.emplace_back(row.get("resonateIndex").toInteger(), row.get("effect"));
    // Order matters twice: the subtraction below relies on lower tiers standing earlier, and the
    // text lists the tiers from low to high.
    std::ranges::sort(tiers, {}, &std::pair<int64_t, Value>::first);
    // Copies of the pairs, so that the table itself keeps its totals.
    std::vector<std::vector<std::pair<std::string, double>>> effects;
    for (const auto& [tier, effect] : tiers) {
        std::vector<std::pair<std::string, double>> pairs;
        // Lists in a Value count from 1: entry 1 of a pair is the attribute name, entry 2 its
        // amount.
        for (int64_t p = 1; p <= static_cast<int64_t>(effect.len()); ++p)
            pairs.emplace_back(effect.get(p).get(1).toString(), effect.get(p).get(2).toNumber());
        effects.push_back(std::move(pairs));
    }
    // Totals of 100, 250 and 450 become 100, 150 and 200. Working downwards keeps the lower total
    // untouched until it has been used; upwards, the third tier would lose 150 instead of 250 and
    // show 300.
    if (increments) {
        // From the highest tier down, each pair loses the total of the nearest lower tier that lists
        // the same attribute.
        for (size_t i = effects.size(); i-- > 0;)
            for (auto& [name, value] : effects[i])
                for (size_t j = i; j-- > 0;) {
                    // A tier that lacks the attribute is passed over and the search goes further
                    // down. If no lower tier has it, the amount stays whole.
                    const auto lower = std::ranges::find(effects[j], name, &std::pair<std::string, double>::first);
                    if (lower == effects[j].end()) continue;
                    value -= lower->second;
                    break;
                }
    }
    Value out = Value::table();
    for (size_t i = 0; i < tiers.size(); ++i) {
        Value effect = Value::table();
        for (const auto& [name, value] : effects[i]) effect.push(Value::list({name, value}));
        out.push(Value::record({{"tier", tiers[i].first}, {"effect", effect}}));
    }
    return out;
}

std::string EquipResonanceFrame::resonanceText(const Value& pet) {
    return resonanceText(wornPieces(pet), kPetTiers, false);
}

std::string EquipResonanceFrame::resonanceText(const std::array<Item*, 4>& worn, const std::string& table,
                                               bool enhanceOnly) {
    // Resonance needs all four slots filled. The flag also guards the test below, which
    // dereferences each piece only when none is null.
    const bool allWorn = std::ranges::all_of(worn, [](const Item* i) { return i != nullptr; });
    std::string text;
    for (const ResonanceList& list : resonanceLists()) {
        if (enhanceOnly && list.kind != opEquipResonateType::resonateEnhanceLevel) continue;
        text += "#yellow_33" + Localize_cns(list.header) + "#rf\n";
        const Value rows = tierRows(list.kind, list.increments, table);
        for (int64_t r = 1; r <= static_cast<int64_t>(rows.len()); ++r) {
            const int64_t tier = rows.get(r).get("tier").toInteger();
            const std::string effect = pet_equip_text::effectText(rows.get(r).get("effect"), Localize_cns("DUNHAO"));
            // One piece short of the tier is enough to fail it. Enhance levels 12, 10, 10 and 9
            // miss tier 10, while 12, 10, 10 and 10 reach it. The quality list compares for
            // equality, so four pieces of star 3 light the line of tier 3 but not that of tier 2.
            const bool reached =
                allWorn && std::ranges::all_of(worn, [&](const Item* i) { return list.reached(*i, tier); });
            text += (reached ? "#lime" : "#navajowhite") + list.line(tier) + effect + "#rf" +
                    (reached ? "#MU_BIAO_WAN_CHENG" : "") + "\n";
        }
    }
    return text;
}

}  // namespace rpg
