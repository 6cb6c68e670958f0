/*
 * Lists the equipment of one slot type, the pieces pets wear ahead of those in the bag, and draws
 * each piece as a row. A slot tab sets type_list and refreshes; getList then rebuilds list from
 * the two stores. buildRow makes a row's controls under names carrying the row index k, and
 * fillRow finds them by the same names, so a part renamed in one must be renamed in the other.
 * fillRow also resets what an earlier item may have left in the row.
 */
#include "game/ui/Item/ItemBeiBaoFrame/EquipFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/EquipGemStrip.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr int kWornStore = itemRefStore::PetEquip;
constexpr int kAttributeIcons = 3;
constexpr float kAttributeX = 380;
constexpr float kAttributeStep = 35;

int64_t enhanceOf(const Item* item) { return item->getProperty("enhance_level").toInteger(1); }

// What the order compares, read once per piece.
struct EquipKey {
    int quality;
    int64_t star;
    int64_t enhance;
    int64_t id;
};

// The stars compared here come from the item's template, not from the piece's own equip_star that
// fillRow shows.
EquipKey equipKey(const Item* item) {
    return {static_cast<int>(item->getProperty("equip_quality").toInteger()),
            item->getRefProperty("equipStar").toInteger(), enhanceOf(item), item->getId()};
}

// Quality descending, template stars descending, lower enhancement first, then id.
bool equipBefore(const EquipKey& a, const EquipKey& b) {
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.star != b.star) return a.star > b.star;
    if (a.enhance != b.enhance) return a.enhance < b.enhance;
    // Ids part pieces that tie on all else, which keeps their order the same from one refresh to
    // the next. With quality 4 and 3 stars alike, a piece at enhancement 2 comes before one at 5,
    // whatever their ids.
    return a.id < b.id;
}
}  // namespace

EquipFrame::EquipFrame(BaseWnd* window, ui::Control* rootFrame)
    : BagPage(window, rootFrame,
              {.name = "EquipFrame", .superType = opItemSuperType::ITEM_SUPER_TYPE_EQUIP, .refresh = RefreshKind::Full,
               .movesWhenEmpty = false, .rowOpensTips = true, .top = 210, .visibleHeight = 605}),
      type_list(opItemType::ITEM_TYPE_WEAPON) {}

void EquipFrame::onsetzhuangbeitype(int num) {
    static constexpr int kTypes[] = {opItemType::ITEM_TYPE_WEAPON, opItemType::ITEM_TYPE_CLOTH,
                                     opItemType::ITEM_TYPE_CAP, opItemType::ITEM_TYPE_SHOE};
    // Guards the array index: tabs count from 1 and the array from 0, so tab 3 reads kTypes[2],
    // the cap, while 0 or 5 would read outside it. A refused number leaves the current filter in
    // place.
    if (num < 1 || num > 4) {
        Log::Error("EquipFrame.onsetzhuangbeitype: slot tab %d is unknown", num);
        return;
    }
    type_list = kTypes[num - 1];
    // A hidden page refreshes when it is shown.
    if (isShown()) onRefresh();
}

void EquipFrame::getList() {
    ItemSystem* items = ItemSystem::getInstance();
    std::vector<Item*> worn;
    for (Item* item : items->GetPetEquip())
        if (item->getType() == type_list) worn.push_back(item);
    std::vector<Item*> bag;
    const std::vector<Item*> stored = items->getStore(itemRefStore::Equip)->getItemList();
    // Taken before the type filter, because countShown reports the whole bag store and not the
    // rows on view. With 12 stored pieces of which 4 are caps, the cap tab lists 4 from the bag
    // and still counts 12.
    totalPacketEquipCount = static_cast<int>(stored.size());
    for (Item* item : stored)
        if (item->getType() == type_list) bag.push_back(item);
    // Each group is sorted by itself and joined afterwards; one sort over both would let a better
    // bag piece climb above a worn one.
    sortByKeys(worn, equipKey, equipBefore);
    sortByKeys(bag, equipKey, equipBefore);
    list = std::move(worn);
    list.insert(list.end(), bag.begin(), bag.end());
}

void EquipFrame::buildRow(ui::Control* r, int k) {
    const auto text = [&](const char* part, float x, float y, float w) {
        return ElemInfo{.index_type = ui::ControlType::Label, .name = partName(part, k), .x = x, .y = y, .w = w,
                        .h = 24, .font = "ht_20_lc", .color = "white", .touchPassThrough = true};
    };
    makeParts(r, {
                     {.index_type = ui::ControlType::Label, .name = partName("frame", k), .x = 10, .y = 10, .w = 90,
                      .h = 90, .touchPassThrough = true},
                     {.index_type = ui::ControlType::Button, .name = partName("icon", k),
                      .parent = partName("frame", k), .x = 5, .y = 5, .w = 80, .h = 80,
                      .event_name = ui::UiEvent::MouseUp, .fun_index = &BagPage::onopentips},
                     {.index_type = ui::ControlType::Label, .name = partName("name", k), .x = 110, .y = 6, .w = 260,
                      .h = 28, .font = "ht_24_lc", .color = "white", .touchPassThrough = true},
                     text("enhance", 110, 34, 210),
                     text("wearer", 330, 34, 260),
                     text("tips", 110, 58, 260),
                     text("score", 110, 82, 260),
                     {.index_type = ui::ControlType::Label, .name = partName("star", k), .x = 500, .y = 6, .w = 30,
                      .h = 30, .image = "xingXing", .visible = false, .touchPassThrough = true},
                     text("star_num", 535, 9, 50),
                     {.index_type = ui::ControlType::Window, .name = partName("gems", k), .x = 380, .y = 72, .w = 200,
                      .h = 36, .touchPassThrough = true},
                 });
    // Three icons at x 380, 415 and 450, each 30 wide, end at 480 and leave the star at 500 free.
    // The number and the underscore belong to the part name, and fillRow has to spell them the
    // same way.
    for (int i = 1; i <= kAttributeIcons; ++i)
        makeParts(r, {{.index_type = ui::ControlType::Label, .name = partName("attr" + std::to_string(i) + "_", k),
                       .x = kAttributeX + kAttributeStep * static_cast<float>(i - 1), .y = 6, .w = 30, .h = 30,
                       .visible = false, .touchPassThrough = true}});
    if (ui::Control* gems = rowPart(k, "gems")) CreatEuqipGemWindow(gems);
}

void EquipFrame::fillRow(ui::Control*, Item* item, int k) {
    ItemSystem* items = ItemSystem::getInstance();
    const ItemSystem::QualityImage quality = items->GetQualityImage(*item);
    if (ui::Control* name = rowPart(k, "name")) {
        name->setTitle(item->getName());
        name->setTitleColor(ui::colorByName(quality.color));
    }
    if (ui::Control* box = rowPart(k, "frame")) {
        // Entries without a frame of their own take the frame of their quality.
        const std::string image = GetItemQualityImageNameByEntryId(item->getEntryId()).image;
        box->setImage(image.empty() ? quality.image : image);
    }
    if (ui::Control* icon = rowPart(k, "icon")) icon->setImage("item_" + item->getRefProperty("Icon").toString());
    if (ui::Control* enhance = rowPart(k, "enhance"))
        enhance->setTitle(Localize_cns("QIANGHUADENGJI") + ":" + std::to_string(enhanceOf(item)));
    // The title is written for bag pieces too, as an empty text, which wipes the wearer of an item
    // shown earlier in this row.
    if (ui::Control* wearer = rowPart(k, "wearer")) {
        std::string text;
        if (item->getProperty("store").toInteger() == kWornStore) {
            // A wearer missing from the pet table leaves its name out rather than printing "nil".
            const Value owner = GetDataRow("PetConfig", item->getProperty("equip_owner")).get("Name");
            text = (owner.isNil() ? std::string() : owner.toString()) + Localize_cns("ZHUANGBEIING");
        }
        wearer->setTitle(text);
    }
    // An unidentified piece shows the caption for that state in place of its tips, and its score
    // line is blanked.
    const bool unidentified = item->getProperty("take_effect").toInteger() == 1;
    if (ui::Control* tips = rowPart(k, "tips"))
        tips->setTitle(unidentified ? Localize_cns("WEIJIANDING") : item->GetShortTips());
    if (ui::Control* score = rowPart(k, "score"))
        score->setTitle(unidentified ? std::string()
                                     : Localize_cns("EQUIP_SCORE_RAW") + ":" +
                                           std::to_string(item->getProperty("equip_score").toInteger(0)));
    // The icons are all hidden first: an item with one attribute would otherwise keep the second
    // and third icon of the item before it.
    for (int i = 1; i <= kAttributeIcons; ++i)
        if (ui::Control* icon = rowPart(k, "attr" + std::to_string(i) + "_")) icon->setVisible(false);
    const std::vector<std::string> attributes = items->GetAttributeImage(*item);
    // Attributes past the third are dropped, since the row has no control for them; index 0 fills
    // attr1_.
    for (size_t i = 0; i < attributes.size() && i < static_cast<size_t>(kAttributeIcons); ++i) {
        if (ui::Control* icon = rowPart(k, "attr" + std::to_string(i + 1) + "_")) {
            icon->setImage(attributes[i]);
            icon->setVisible(true);
        }
    }
    const int64_t stars = item->getProperty("equip_star").toInteger(0);
    if (ui::Control* star = rowPart(k, "star")) star->setVisible(stars > 0);
    if (ui::Control* number = rowPart(k, "star_num")) {
        number->setTitle(std::to_string(stars));
        number->setVisible(stars > 0);
    }
    if (ui::Control* gems = rowPart(k, "gems")) UpdateEuqipGemWindow(gems, item);
}

// The keys are those ItemHintFrame::setOpeningRecord reads. A source that is not nil, whatever its
// text, makes that window offer neither selling nor identifying, so a worn piece gets one and a
// bag piece goes without.
Value EquipFrame::tipsRecord(Item* item, const Value&) {
    // The page names itself, so that the tips stand on the bag's layer and not beneath it.
    Value record = Value::record({{"logicItem", Value(static_cast<Object*>(item))}, {"superFrame", Value(static_cast<Object*>(this))}});
    // A piece a pet wears opens as a preview without the sell button.
    if (item->getProperty("store").toInteger() == kWornStore) record.set("source", "shop");
    return record;
}

}  // namespace rpg
