/*
 * Holds the shared steps of windows that upgrade one piece of equipment: keeping hold of the
 * piece, drawing it and its costs, and checking an enhance before it is sent. HeldPiece carries
 * the piece between calls, while the free functions read the hero's properties and item counts at
 * the moment they run. A refused check shows its own tip through MsgSystem, so a caller only has
 * to look at the answer. Cards take two steps: addPieceCard describes the controls, and once they
 * exist drawPieceCard finds them by the same name suffixes.
 */
#include "game/ui/Common/EquipUpgradeAids.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg::equip_upgrade {

// The store is read from the piece at this moment and remembered, because refetch needs it later
// to look the piece up. A value that is no item, or an item without a store, falls back to store
// 1.
void HeldPiece::take(const Value& piece) {
    item = piece;
    const Item* it = Item::from(piece);
    const Value from = it ? it->getProperty("store") : Value();
    store = from.isNil() ? 1 : from.toInteger();
}

Item* HeldPiece::get() const { return Item::from(item); }

// Relies on an earlier take: the id comes from the held object and the store from what take
// remembered. The store number itself is not renewed here, so a piece that moved to another store
// has to be taken again.
void HeldPiece::refetch() {
    const Item* it = get();
    if (!it) return;
    if (Item* fresh = ItemSystem::getInstance()->getItemLogicInfoByID(it->getId(), static_cast<int>(store)))
        item = Value(static_cast<Object*>(fresh));
}

void loadImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image name stands for the whole set, so the file is read only while that image is
    // absent.
    if (!ui.images().has("xiLianTiao")) ui.images().loadFile("ui/equip_upgrade.xml");
}

ElemList dressWindow(ui::Control* root) {
    loadImages();
    ElemList list = ui_util::SetLookAndFeelWindow("Wnd/template13", root, DESIGN_WIDTH, DESIGN_HEIGHT);
    root->setLayer(ui::Layer::Top);
    root->setModal(true);
    if (ui::Control* close = list["close_btn"]) close->setVisible(false);
    return list;
}

// A shoe value of 0.0525 becomes "5.25%", while 12.9 on any other type becomes 12.
std::string pieceValue(int64_t type, double value) {
    if (type == opItemType::ITEM_TYPE_SHOE) return format("%0.2f", value * 100) + "%";
    return realToText(std::floor(value));
}

std::string tierToken(int tier) {
    static const char* const tokens[3] = {"#stroke_24_lime", "#stroke_24_cyan", "#stroke_24_orange"};
    // Tiers outside 1 to 3 are clamped before indexing, so 0 gives the lime token and 7 the orange
    // one.
    return tokens[std::clamp(tier, 1, 3) - 1];
}

int64_t enhanceLevel(const Item& item) {
    const Value level = item.getProperty("enhance_level");
    return level.isNil() ? 1 : level.toInteger();
}

Value reshowList(const std::string& self) {
    Value list = Value::table();
    WngMrg* wm = WngMrg::getInstance();
    // The order of this list is the order of the result, and windows that are not visible are left
    // out.
    for (const char* name : {"SubordinateInfoFrame", "ChangeEquipmentFrame", "ItemHintFrame", "EquipMakeFrame",
                             "EquipChangeAttributeFrame"})
        if (wm->isVisible(name)) list.push(name);
    if (wm->isVisible(self)) list.push(self);
    return list;
}

void openGuide(const Value& request, const std::string& self) {
    item_guide::open(request, reshowList(self));
}

std::string countLine(int64_t held, int64_t needed) {
    // Holding exactly the needed count is enough: 5 of 5 gives "#nor 5/#green 5 ", and 3 of 5
    // gives "#nor 3/#red 5 ".
    return "#nor " + std::to_string(held) + (held >= needed ? "/#green " : "/#red ") + std::to_string(needed) + " ";
}

bool fillMaterialCell(const Value& entry, ui::Control* frame, ui::Control* icon, ui::Control* name,
                      const Value& quality) {
    const EntryImageName look = GetItemImageNameByEntryId(entry);
    // A caption on the entry's look is what selects display by name; the caption text itself is
    // not used, as the title comes from getItemName.
    const bool byName = !look.caption.isNil();
    const Value framed = quality.isNil() ? look.quality : quality;
    std::string frameImage;
    // An entry shown by name keeps an empty frame image. Otherwise the given quality wins over the
    // entry's own, and a missing quality or one without an image ends at "kuang_1".
    if (!byName) frameImage = framed.isNil() ? "" : EquipQualityImage(static_cast<int>(framed.toInteger()));
    if (!byName && frameImage.empty()) frameImage = "kuang_1";
    if (frame) frame->setImage(frameImage);
    if (icon) icon->setImage(byName ? "suCaiDi_hui" : look.image);
    if (name) {
        // The title is cleared for an entry shown by icon, so a cell that is filled again does not
        // keep the previous entry's name.
        name->setTitle(byName ? ItemSystem::getInstance()->getItemName(entry) : "");
        name->setTitleColor(ui::colorByName("navajowhite"));
    }
    return byName;
}

void openPowderBoxes(const Value& uid) {
    const int64_t boxes = ItemSystem::getInstance()->ItemCount(equip_items::PowderBox);
    if (boxes <= 0) return;
    // The whole held count goes out in a single call, not one call per box.
    ItemSystem::getInstance()->sendItemUse(uid.toInteger(), boxes);

}

void showPreviewTips(const Value& entry, bool inorgeLocation) {
    // The preview is built from the entry alone, so the tips show a generic item and none of the
    // hero's own pieces.
    ItemPtr preview = Item::New(Value::record({{"entry", entry}}));
    Value record = Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}});
    if (inorgeLocation) record.set("inorgeLocation", true);
    ItemSystem::getInstance()->showItemHint(record);
}

void addPieceCard(std::vector<ElemInfo>& c, const std::string& card, const std::string& parent, float y) {
    using T = ui::ControlType;
    // The card window is listed before the labels that name it as parent. Its suffixes must stay
    // in step with drawPieceCard, which skips a control it cannot find.
    c.push_back({.index_type = T::Window, .name = card, .parent = parent, .x = 0, .y = y, .w = 600, .h = 200,
                 .scale_image = "tips", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = card + "_icon", .parent = card, .x = 30, .y = 50, .w = 100, .h = 100, .image = "item_0",
                 .touchPassThrough = true});
    // Shares the icon's exact rectangle, so position and size have to change in both.
    c.push_back({.index_type = T::Label, .name = card + "_frame", .parent = card, .x = 30, .y = 50, .w = 100, .h = 100, .image = "kuang_1",
                 .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = card + "_name", .parent = card, .x = 160, .y = 30, .w = 400, .h = 36,
                 .font = "ht_26_lc_stroke_ublack", .color = "white", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = card + "_level", .parent = card, .x = 160, .y = 80, .w = 400, .h = 32,
                 .font = "ht_22_lc", .color = "navajowhite", .touchPassThrough = true});
    c.push_back({.index_type = T::RichDisplayer, .name = card + "_attr", .parent = card, .x = 160, .y = 125, .w = 420,
                 .h = 40, .font = "ht_24_lc", .touchPassThrough = true});
}

void drawPieceCard(const ElemList& controls, const std::string& card, const Item& piece, int64_t level,
                   const std::string& attributes) {
    if (ui::Control* frame = controls[card + "_frame"])
        frame->setImage(GetItemQualityImageNameByEntryId(piece.getEntryId()).image);
    if (ui::Control* icon = controls[card + "_icon"]) icon->setImage("item_" + piece.getRefProperty("Icon").toString());
    if (ui::Control* name = controls[card + "_name"]) {
        name->setTitle(piece.getName());
        name->setTitleColor(ui::colorByName(ItemSystem::getInstance()->GetQualityImage(piece).color));
    }
    if (ui::Control* line = controls[card + "_level"])
        line->setTitle(Localize_cns("EQUIP_INTENSIFY_TIPS13") + std::to_string(level));
    // A missing attribute control needs no check here, because writeRich ignores null.
    writeRich(controls[card + "_attr"], attributes, "white", "ht_24_lc");
}

void tapMaterial(int64_t entry, int64_t needed, const std::string& self) {
    // A needed count of 0 or less leads to the preview, even with none held.
    if (ItemSystem::getInstance()->ItemCount(entry) < needed) openGuide(Value::list({"item", entry}), self);
    else showPreviewTips(entry);
}

void writeRich(ui::Control* control, const std::string& text, const std::string& color, const std::string& font,
               bool fixedFont) {
    // The cast turns both null and a control of another kind into null, so one test covers both.
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    if (!box) return;
    // Without the clear, the new text would be added after the old.
    box->clear();
    box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font, .no_change_font = fixedFont}));
}

bool checkOneLevel(const EnhanceStep& step, const std::string& self) {
    MsgSystem* tips = MsgSystem::getInstance();
    auto refuse = [&](const char* key) {
        tips->AddTagTips(Localize_cns(key));
        return false;
    };
    if (step.level >= opPetEquipConfig::MaxEnhanceLevel) return refuse("EQUIP_INTENSIFY_TIPS21");
    // Coins are compared only when both amounts are known; an unknown amount passes this check.
    // The guide opens before the tip is shown.
    if (step.gold && step.needGold && *step.gold < *step.needGold) {
        openGuide(Value::list({"item", equip_items::Coins}), self);
        return refuse("DO_NOT_HAVE_ENOUGH_MONEY");
    }
    if (step.needItem && ItemSystem::getInstance()->ItemCount(step.needItem->first) < step.needItem->second)
        return refuse("SKILL_HINT_NOT_ENOUGH_CAILIAO");
    // The hero must be above the piece's present level, so going from 30 to 31 needs a hero of
    // level 31. The cap below works the same way.
    if (GetHeroProperty("level").toInteger() <= step.level) return refuse("EQUIP_INTENSIFY_TIPS21");
    if (step.cap && step.level >= *step.cap) return refuse("EQUIP_INTENSIFY_TIPS23");
    return true;
}

// Simulates the enhances one level at a time without sending anything, then turns the totals into
// the confirm text. With 1000 coins, 5 materials and levels costing 300 coins and 2 materials
// each, a start at 5 accepts levels 5 and 6; level 7 would need 6 materials, so the text gets 600
// coins, 4 materials and target 7.
std::optional<std::string> autoEnhanceText(int64_t from, int64_t last, std::optional<int64_t> cap,
                                           const std::function<Value(int64_t)>& rowOf) {
    MsgSystem* tips = MsgSystem::getInstance();
    auto refuse = [&](const char* key) {
        tips->AddTagTips(Localize_cns(key));
        return std::optional<std::string>();
    };
    if (from >= opPetEquipConfig::MaxEnhanceLevel) return refuse("EQUIP_INTENSIFY_TIPS21");
    const int64_t heroLevel = GetHeroProperty("level").toInteger();
    const int64_t cash = GetHeroProperty("store_cash").toInteger();
    int64_t coinsUsed = 0, materialsUsed = 0, target = from, held = 0;
    for (int64_t i = from; i <= last; ++i) {
        // Row i holds the cost of leaving level i, so hero level and cap must both be above i.
        if (heroLevel <= i || (cap && *cap <= i)) break;
        const Value row = rowOf(i);
        if (!row.isTable()) break;
        const int64_t funds = row.get("needFunds").toInteger();
        if (coinsUsed + funds > cash) break;
        // Only the first material of a row is counted; a row without one costs coins alone.
        const Value pair = row.get("materialList").get(1);
        const int64_t count = pair.isTable() ? pair.get(2).toInteger() : 0;
        if (pair.isTable()) {
            held = ItemSystem::getInstance()->ItemCount(pair.get(1));
            // The count held never shrinks during the walk, so it is compared with everything used
            // so far plus this level's share.
            if (held < count || held < materialsUsed + count) break;
        }
        // The totals grow only after every check for the level has passed, so a level that ends
        // the walk adds nothing to the text.
        coinsUsed += funds;
        materialsUsed += count;
        target = i + 1;
    }
    // The refusals come after the walk and their order decides which tip is seen. The last one
    // takes every remaining case in which no level was gained, including a start beyond `last`.
    if (held < materialsUsed) return refuse("SKILL_HINT_NOT_ENOUGH_CAILIAO");
    if (heroLevel <= from) return refuse("EQUIP_INTENSIFY_TIPS21");
    if (cap && *cap <= from) return refuse("EQUIP_INTENSIFY_TIPS23");
    if (target == from) return refuse("SKILL_HINT_NOT_ENOUGH_CAILIAO");
    return format(Localize_cns("AUTO_INTENSIFY_EQUIP_TIPS"), coinsUsed, materialsUsed, target);
}

void sendEnhance(int64_t itemId, bool all) {
    if (all) sendEquipAllEnhance(itemId);
    else sendItemEquipStrengthen(itemId);
}

}  // namespace rpg::equip_upgrade
