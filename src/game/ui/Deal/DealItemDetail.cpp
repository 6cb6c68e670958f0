/*
 * Draws an item's details out of a fixed pool of labels and rich text displayers, so showing
 * another item creates no controls. draw clears the pool, turns the item into a table of display
 * fields and hands both to the equipment or the general layout. Each layout carries a running y
 * downwards: marks and rich return the y where the next block starts, and the layout adds the
 * heights of its other blocks itself. labels_ and riches_ count the pool entries already taken and
 * are shared by all the drawing helpers, so a drawing has to start from reset.
 */
#include "game/ui/Deal/DealItemDetail.h"

#include <cmath>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/ItemHintData.h"

namespace rpg {

namespace {
constexpr float kAreaX = 20, kAreaY = 70, kAreaW = DealItemDetail::kWidth - 40, kAreaH = 330;
constexpr float kPlate = 110;
// The plate stands at x 20 and is 110 wide, so text beside it begins 20 to the right of its edge.
constexpr float kTextX = 150;
constexpr float kBanner = 60;
constexpr float kLineH = 34;

std::string poolLabel(int i) { return "detail_label_" + std::to_string(i); }
std::string poolRich(int i) { return "detail_rich_" + std::to_string(i); }

// A field's name text, "" when absent.
std::string nameOf(const Value& field) { return field.isTable() ? field.get("name").toString() : ""; }
// A missing field, a colour that is not text and an empty colour all give the fallback.
std::string colorOf(const Value& field, const std::string& fallback) {
    const Value c = field.isTable() ? field.get("color") : Value();
    return c.isText() && !c.text().empty() ? c.text() : fallback;
}

// The name colour of a hero soul by its grade.
std::string soulColor(int64_t subtype) {
    switch (subtype) {
    case opItemSubType::PET_SOUL_FETE_GRAY: return "navajowhite";
    case opItemSubType::PET_SOUL_FETE_GREEN: return "lime";
    case opItemSubType::PET_SOUL_FETE_BLUE: return "cyan";
    case opItemSubType::PET_SOUL_FETE_PURPLE: return "magenta";
    case opItemSubType::PET_SOUL_FETE_GOLD: return "orange";
    // Empty means the subtype is not one of the five grades, and the caller then keeps the quality
    // colour.
    default: return "";
    }
}
}  // namespace

// Pool names count from 1, matching the pre-increment in label and rich. The positions and sizes
// given to pool entries here are placeholders that are set when an entry is taken.
DealItemDetail::DealItemDetail(ui::Control* root, ElemList& elems, Object* owner) : elems_(elems) {
    using T = ui::ControlType;
    std::vector<ElemInfo> table = {
        {.index_type = T::Label, .name = "detail_bg", .x = kAreaX, .y = kAreaY, .w = kAreaW, .h = kAreaH,
         .scale_image = "tips"},
    };
    for (int i = 1; i <= kPool; ++i)
        table.push_back({.index_type = T::Label, .name = poolLabel(i), .parent = "detail_bg", .x = 0, .y = 0, .w = 10,
                         .h = 10, .image = "kuang_1", .visible = false, .touchPassThrough = true});
    for (int i = 1; i <= kPool; ++i)
        table.push_back({.index_type = T::RichDisplayer, .name = poolRich(i), .parent = "detail_bg", .x = 0, .y = 0,
                         .w = kAreaW - 40, .h = 10, .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP, .visible = false,
                         .touchPassThrough = true});
    table.push_back({.index_type = T::Label, .name = "detail_icon", .parent = "detail_bg", .x = 20, .y = 20,
                     .w = kPlate, .h = kPlate, .image = "kuang_1", .visible = false, .touchPassThrough = true});
    ui_util::CreateElem(table, root, elems_, owner);
}

// Returns the pool to its unused state and undoes the taller background that a set item leaves
// behind. Without the counters going back to 0, the next item would continue after the last one's
// entries and soon run out.
void DealItemDetail::reset() {
    for (int i = 1; i <= kPool; ++i) {
        if (ui::Control* l = elems_[poolLabel(i)]) {
            l->setTitle(""), l->setImage(""), l->setVisible(false);
        }
        if (auto* r = dynamic_cast<ui::RichDisplayer*>(elems_[poolRich(i)])) r->clear(), r->setVisible(false);
    }
    if (ui::Control* icon = elems_["detail_icon"]) icon->setImage(""), icon->setVisible(false);
    labels_ = riches_ = 0;
    height_ = kHeight;
    if (ui::Control* bg = elems_["detail_bg"]) bg->setSize(kAreaW, kAreaH);
}

void DealItemDetail::draw(const Item& item) {
    reset();
    const Value info = ItemHintData::makeData(&item);
    if (item.isEquip()) setEquipInfo(item, info);
    else setMedecineInfo(item, info);
}

// Takes the next free pool label. Once kPool are in use it returns null and the text is dropped,
// so a layout that gains lines may need a larger pool.
ui::Control* DealItemDetail::label(const std::string& text, float x, float y, float w, float h, const std::string& color,
                                   const std::string& font, const std::string& image) {
    if (labels_ >= kPool) return nullptr;
    ui::Control* l = elems_[poolLabel(++labels_)];
    if (!l) return nullptr;
    l->setTitle(text);
    l->setTitleColor(ui::colorByName(color));
    l->setFont(font);
    l->setImage(image);
    l->setPos(x, y);
    l->setSize(w, h);
    l->setVisible(true);
    return l;
}

// Returns the y for the next block: the text's measured height plus a gap of 10, so text 50 high
// at y 130 gives 190. If no displayer can be had, y comes back unchanged and no space is taken.
float DealItemDetail::rich(const std::string& text, float y, const std::string& color, const std::string& font) {
    if (riches_ >= kPool) return y;
    auto* r = dynamic_cast<ui::RichDisplayer*>(elems_[poolRich(++riches_)]);
    if (!r) return y;
    r->clear();
    r->setPos(kTextX - 130, y);
    r->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font}));
    // The height can only be read after the text is added, hence the resize at this point.
    const float h = r->allRowsHeight();
    r->setSize(kAreaW - 40, h);
    r->setVisible(true);
    return y + h + 10;
}

// Draws the state marks in one line. The trade mark wins over the worn mark, so the two never show
// together. The bound mark follows 200 to the right of either, at x 350, or starts at x 150 when
// it is alone. The line costs 40 in height only if something was drawn: y 10 becomes 50, otherwise
// it stays 10.
float DealItemDetail::marks(const Item& item, const Value& info, bool worn, float y) {
    float x = kTextX;
    bool any = false;
    if (item.getProperty("source").toInteger() == opItemSource::trade) {
        label("", x, y, 36, 36, "white", "ht_22_lc_stroke_ublack", "jiaoYiTB");
        label(Localize_cns("DEALHINI5"), x + 40, y, 150, 36, "orange");
        x += 200, any = true;
    } else if (worn) {
        label("", x, y, 36, 36, "white", "ht_22_lc_stroke_ublack", "yiZhuangBei");
        label(Localize_cns("ZHUANGBEIING"), x + 40, y, 150, 36, "lime");
        x += 200, any = true;
    }
    if (!info.get("statue").isNil()) {
        label(Localize_cns("ITEM_STATE_BIND"), x, y, 150, 36, "red");
        any = true;
    }
    return any ? y + 40 : y;
}

// Lays out whatever is not equipment: marks, plate with name and count beside it, then the
// description. The worn flag is passed as false, so only the trade and bound marks can appear.
void DealItemDetail::setMedecineInfo(const Item& item, const Value& info) {
    ItemSystem* items = ItemSystem::getInstance();
    float y = marks(item, info, false, 10);
    const float top = y;
    label("", 20, top, kPlate, kPlate, "white", "ht_22_lc_stroke_ublack", "wuPinDi");
    const int64_t type = item.getType();
    const std::string recordName = nameOf(info.get("itemName"));
    const Value countValue = item.getProperty("count");
    // A nil count leaves the line out, whereas a count of 0 would still show as "x0".
    const std::string countLine = countValue.isNil() ? "" : "x" + std::to_string(countValue.toInteger());
    std::string name = recordName, color = "white";
    if (type == opItemType::ITEM_TYPE_SUCAI) {
        // This type shows two names: the record's own on the plate, and the one from getImageName
        // beside it, in the same colour.
        const ItemSystem::ImageName look = items->getImageName(item);
        label(recordName, 20, top, kPlate, kPlate, look.color, "ht_20_cc_stroke_ublack", look.image);
        name = look.name, color = look.color;
    } else if (type == opItemType::ITEM_TYPE_MATERIAL) {
        label(recordName, 20, top, kPlate, kPlate, "navajowhite", "ht_20_cc_stroke_ublack", "suCaiDi_hui");
    } else {
        const Value quality = GetItemImageNameByEntryId(item.getEntryId()).quality;
        // Both a missing quality and a quality without a frame image end up with the plain frame
        // kuang_1.
        const std::string frame = quality.isNil() ? "kuang_1" : EquipQualityImage(static_cast<int>(quality.toInteger()));
        label("", 20, top, kPlate, kPlate, "white", "ht_22_lc_stroke_ublack", frame.empty() ? "kuang_1" : frame);
        if (ui::Control* icon = elems_["detail_icon"]) {
            icon->setImage(nameOf(info.get("image")));
            icon->setPos(20, top);
            icon->setVisible(true);
        }
        color = items->GetQualityImage(item).color;
        // A hero soul's grade colour replaces the quality colour, but only for the subtypes
        // soulColor knows.
        if (type == opItemType::ITEM_TYPE_HERO) {
            const std::string soul = soulColor(item.getRefProperty("subtype").toInteger());
            if (!soul.empty()) color = soul;
        }
        if (type == opItemType::ITEM_TYPE_GOODS)
            label(Localize_cns("USE_LEVEL1") + ":" + item.getRefProperty("uselevel").toString(), kTextX, top + 40, 300,
                  kLineH, "navajowhite");
        // Applied after the quality and soul colours are settled, so it catches the final choice
        // in this branch.
        if (color == "ublack") color = "yellow";
    }
    label(name, kTextX, top, 300, kLineH, color.empty() ? "white" : color);
    if (!countLine.empty()) label(countLine, kTextX, top + 75, 200, kLineH, "white");
    // Without marks the plate starts at 10 and the description at 130; with marks they start at 50
    // and 170.
    y = top + kPlate + 10;
    if (const std::string txt = nameOf(info.get("txt")); !txt.empty()) rich(txt, y, "ublack");
}

// Lays out equipment from top to bottom, with optional blocks that take no height when their field
// is absent. Belonging to a set adds the banner, the member names and the bonuses, and selects the
// taller height.
void DealItemDetail::setEquipInfo(const Item& item, const Value& info) {
    const bool inSet = info.get("equipsuit").isTable();
    float y = 10;
    if (inSet) {
        label("", 0, 0, kAreaW, kBanner, "white", "ht_22_lc_stroke_ublack", "CQtaoZhuang");
        label("", kAreaW - 180, 5, 160, kBanner - 10, "white", "ht_22_lc_stroke_ublack", nameOf(info.get("itemType")));
        // A set item without marks has its plate at y 70 instead of 10, below the banner.
        y += kBanner;
    }
    y = marks(item, info, item.getProperty("store").toInteger() == itemRefStore::PetEquip, y);
    const float top = y;
    label("", 20, top, kPlate, kPlate, "white", "ht_22_lc_stroke_ublack", "wuPinDi");
    label("", 20, top, kPlate, kPlate, "white", "ht_22_lc_stroke_ublack", "kuang_1");
    const Value kind = info.get("itemType");
    // itemType serves twice: its name is the image on the set banner, and its kuang the image laid
    // over the plate.
    const Value kuang = kind.isTable() ? kind.get("kuang") : Value();
    label("", 20, top, kPlate, kPlate, "white", "ht_22_lc_stroke_ublack", kuang.isText() ? kuang.text() : "");
    if (ui::Control* icon = elems_["detail_icon"]) {
        icon->setImage(nameOf(info.get("image")));
        icon->setPos(20, top);
        icon->setVisible(true);
    }
    const Value itemName = info.get("itemName");
    label(nameOf(itemName), kTextX, top, 400, kLineH, colorOf(itemName, "white"));
    y = top + kPlate + 10;
    // With take_effect present the drawing stops after the name, so height_ has to be set on this
    // exit too.
    if (!info.get("take_effect").isNil()) {
        height_ = inSet ? kSetHeight : kHeight;
        return;
    }
    std::string limits = nameOf(info.get("equiplimit"));
    // The two spaces separate the limits only when both exist; a lone use level gets no leading
    // gap.
    if (const std::string use = nameOf(info.get("useLevel")); !use.empty()) limits += (limits.empty() ? "" : "  ") + use;
    if (!limits.empty()) label(limits, kTextX, top + 40, 420, kLineH, "white");
    if (const Value base = info.get("base"); base.isTable()) {
        const Value preview = item.GetEquipPreviewInfo();
        const Value range = preview.isTable() ? preview.get("base") : Value();
        std::string line = Localize_cns(item.getRefProperty("baseAttr").toString());
        // Entries 2 and 3 are the ends of the range, each rounded up: 10.2 and 15.7 give "(11 ~
        // 16)". Without a numeric entry 2, the line holds just the attribute's name.
        if (range.isTable() && range.get(2).isNumber())
            line += "(" + std::to_string(static_cast<int64_t>(std::ceil(range.get(2).toNumber()))) + " ~ " +
                    std::to_string(static_cast<int64_t>(std::ceil(range.get(3).toNumber()))) + ")";
        label(line, kTextX, top + 75, 420, kLineH, "white");
    }
    // Absent slots are skipped without moving y, so the attributes present close up. The heading
    // is drawn together with slot 1.
    for (int i = 1; i <= 3; ++i) {
        const Value attr = info.get("attr3_" + std::to_string(i));
        if (!attr.isTable()) continue;
        if (i == 1) label(Localize_cns("ADD_PROPERTY"), 20, y, 300, kLineH, "oldlace"), y += kLineH;
        label("+" + attr.get("value").toString() + "    " + attr.get("name").toString(), 40, y, 500, kLineH, "navajowhite");
        y += kLineH;
    }
    if (const std::string effect = nameOf(info.get("equipeffect")); !effect.empty()) {
        label(Localize_cns("EFFECT_TITLE"), 20, y, 300, kLineH, "oldlace");
        y = rich(effect, y + kLineH, "orange");
    }
    if (inSet) {
        const Value suit = info.get("equipsuit");
        label(nameOf(suit), 20, y, 500, kLineH, colorOf(suit, "white")), y += kLineH;
        for (int i = 1; i <= 6; ++i) {
            const Value member = info.get("equipsuit_suit" + std::to_string(i));
            if (!member.isTable()) continue;
            // Members fill a grid of three columns and two rows by slot number: slot 5 goes to x
            // 220, one line down. An absent member leaves its cell blank, and the step of two
            // lines below is the same however many there are.
            label(nameOf(member), 40 + ((i - 1) % 3) * 180, y + ((i - 1) / 3) * kLineH, 170, kLineH, colorOf(member, "white"));
        }
        y += 2 * kLineH;
        for (int g = 1; g <= 6; ++g) {
            const Value bonus = info.get("suit_effect" + std::to_string(g));
            if (!bonus.isTable()) continue;
            // Bonuses use the same three-by-two pattern with cells 190 by 110, so bonus 5 starts
            // at x 210, 110 below the first row.
            const float gx = 20 + ((g - 1) % 3) * 190, gy = y + ((g - 1) / 3) * 110;
            label(Localize_cns("HINIJIAN" + std::to_string(g)), gx, gy, 180, kLineH, "lawngreen");
            const Value names = bonus.get("name"), values = bonus.get("value");
            for (size_t k = 1; names.isTable() && k <= names.len(); ++k)
                label(names.get(static_cast<int64_t>(k)).toString() + "    +" + values.get(static_cast<int64_t>(k)).toString(),
                      gx, gy + static_cast<float>(k) * 26, 180, 26, "white", "ht_18_lc");
        }
    }
    height_ = inSet ? kSetHeight : kHeight;
    // The background grows by exactly what a set adds to the height, and by 0 for a plain item.
    if (ui::Control* bg = elems_["detail_bg"]) bg->setSize(kAreaW, kAreaH + (height_ - kHeight));
}

}  // namespace rpg
