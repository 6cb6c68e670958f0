// The section layouts of the item tips: the goods layout and the equipment layout with its three
// section sets (preview, identified, unidentified). Every run restyles the pools made at load.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/ItemHintData.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintLayout.h"
#include "launch/framework/Log.h"

namespace rpg {

using namespace item_hint;
using Style = ItemHintFrame::SlotStyle;

namespace {

// Prize entries whose amount comes with the prize record: no count on the icon unless the item has one.
constexpr int64_t kPrizeEntries[] = {40009, 40010, 40011, 40012, 40013, 40014, 40015, 50001, 50002, 50004};

constexpr const char* kTitleFont = "ht_22_lc_stroke_ublack";
constexpr const char* kTitleColor = "gold";
constexpr const char* kLineFont = "ht_20_lc";

// A nil value becomes an empty string, so the layouts can treat a missing field and a blank one
// alike with a single empty() test.
std::string text(const Value& v) { return v.isNil() ? std::string() : v.toString(); }
std::string field(const Value& record, const char* key) { return text(record.get(key)); }

// Both ends belong to the range. The goods layout uses this test to pick the frame and the name
// colour from the quality lookups.
bool inFairyRange(int64_t type) {
    return type >= opItemType::ITEM_TYPE_FAIRY_START && type <= opItemType::ITEM_TYPE_FAIRY_END;
}

// A stone's value: a whole value as it stands, a fraction as a percentage of three decimals.
std::string stoneValue(double v) {
    // Whole numbers count as flat amounts, so 12 gives "12" and 1.0 gives "1", not "100%".
    // Anything else is rounded to a tenth of a percent: 0.125 gives round(125) / 10, shown as
    // "12.5%".
    if (v == std::floor(v)) return format("%d", static_cast<long long>(v));
    const double percent = std::round(v * 1000.0) / 10.0;
    std::string out = format("%.1f", percent);
    // A trailing ".0" is dropped, so 0.05 becomes "5.0" and then "5%". The length test keeps the
    // size subtraction from wrapping below zero.
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out + "%";
}

// The colour of a promoted attribute by the piece's grade.
const char* gradeColor(int grade) {
    // Grades 2 to 5 have their own colours; grade 1 and any value outside that range take the
    // default.
    switch (grade) {
    case 2: return "lime";
    case 3: return "cyan";
    case 4: return "magenta";
    case 5: return "orange";
    default: return "navajowhite";
    }
}

// Builds a text-only style of one line's height. The image member stays unset, so the style asks
// for no picture.
Style at(float x, float y, std::string name, std::string color, float w = kLineW, const char* font = kLineFont) {
    return Style{.name = std::move(name), .color = std::move(color), .font = font, .x = x, .y = y, .w = w, .h = kLineH};
}

Style title(float y, const char* key) { return at(kTitleX, y, Localize_cns(key), kTitleColor, kLineW, kTitleFont); }

}  // namespace

// ---- cursor and pools

int ItemHintFrame::takeLabel(Cursor& c) {
    // Labels are numbered from 1, which leaves 0 free to mean "none left". The cursor starts at
    // label 2, so one layout run can take 39 of the 40. The overflowed flag is shared with
    // takeTxt, so a run logs at most one overflow error, whichever pool runs out first.
    if (c.label > kPoolSize) {
        if (!c.overflowed) Log::Error("ItemHintFrame layout needs more than %d labels; the rest is left out", kPoolSize);
        c.overflowed = true;
        return 0;
    }
    return c.label++;
}

int ItemHintFrame::takeTxt(Cursor& c) {
    if (c.txt > kPoolSize) {
        if (!c.overflowed) Log::Error("ItemHintFrame layout needs more than %d rich texts; the rest is left out", kPoolSize);
        c.overflowed = true;
        return 0;
    }
    return c.txt++;
}

// Returns null once the labels run out, so a caller that goes on to use the control has to test it
// first. Callers still advance their y themselves, since a label has a fixed height.
ui::Control* ItemHintFrame::line(Cursor& c, Style style) {
    const int index = takeLabel(c);
    return index ? initLabel(index, style) : nullptr;
}

// The style is taken by value because initRichDisplayer writes the end position into it, and the
// caller's copy must keep its own y. With no rich text left, the result is the starting y, so the
// sections below simply move up.
float ItemHintFrame::block(Cursor& c, Style style, std::optional<float> rowDistance) {
    const int index = takeTxt(c);
    return index ? initRichDisplayer(index, style, rowDistance) : style.y.value_or(0);
}

// ---- dispatch

void ItemHintFrame::set_frame_elem() {
    Item* it = item();
    if (!it) return;
    // The content record is built afresh for each layout run, and this has to come before
    // makeEquipPreviewData, which overwrites the base and append entries in it. The layouts called
    // afterwards read only the finished record.
    itemData = ItemHintData::makeData(it, petInfo);
    const bool equipLike = it->isEquip() || it->isActiveItem();
    if ((equipLike && it->getProperty("equip_preview").toInteger() == 1) ||
        it->getType() == opItemType::ITEM_TYPE_ACTIVE_ITEM)
        makeEquipPreviewData(it);
    if (equipLike) setEquipInfo();
    else setMedecineInfo();
}

// Swaps the base and additional attributes in itemData for preview texts. A fairy piece gets its
// attribute range as the base and an empty append list, which makes initPreviewEquip leave out the
// section title; other equipment gets one navajowhite entry for each preview text. An active item
// is left as makeData built it.
void ItemHintFrame::makeEquipPreviewData(Item* it) {
    if (!it || it->getType() == opItemType::ITEM_TYPE_ACTIVE_ITEM) return;
    std::string base;
    Value append = Value::table();
    if (it->isFairyEquip()) {
        base = it->GetFairyEquipAttrRange();
    } else {
        const Value preview = it->GetEquipPreviewInfo();
        base = field(preview.get("base"), "name");
        const Value texts = preview.get("append");
        for (size_t i = 1; texts.isTable() && i <= texts.len(); ++i)
            append.push(Value::record({{"name", texts.get(static_cast<int64_t>(i))}, {"color", "navajowhite"}}));
    }
    itemData.set("base", Value::record({{"name", base}, {"color", "ublack"}}));
    itemData.set("append", append);
    if (it->isFairyEquip()) {
        // The key is set only when there is an effect, because fairySet decides by its presence
        // whether to draw the section.
        const Value suit = ItemHintData::fairySuitEffect(*it);
        if (!suit.isNil()) itemData.set("fairyEquipSuitEffect", suit);
    }
}

// ---- common start and sizes

void ItemHintFrame::sizeWindow(float height, float panelH) {
    // Controls in the bottom rows change only their y here; their x belongs to whoever packed the
    // row, so this can be called again after the quick paths are placed. At 685 high the slots
    // stand at y 625 and the quick paths at 622; at 960 they stand at 900 and 815. The quick row
    // is chosen by exact comparison with kTallHeight, so pass the constant itself.
    height_ = height;
    mRootFrame->setSize(kWidth, height);  // the alignment keeps it centred, also mid-slide
    if (ui::Control* bg = mElemList["bg1"]) bg->setSize(kWidth, height);
    if (ui::Control* content = mElemList["content"]) content->setSize(kWidth, height);
    if (ui::Control* panel = mElemList["bg3"]) panel->setPos(kPanelX, kPanelY), panel->setSize(kPanelW, panelH);
    const float row = rowY(height);
    for (int i = 1; i <= kUseSlots; ++i)
        if (ui::Control* b = mElemList["useItem" + std::to_string(i)]) b->setPos(b->pos().x, row);
    for (const QuickPath& q : kQuickPaths)
        if (ui::Control* b = mElemList[q.name]) b->setPos(b->pos().x, quickRowY(height));
    if (ui::Control* close = mElemList["close_btn"]) close->setPos(close->pos().x, row);
}

// Puts the window back to a blank page of normal size. The same pooled controls serve every item,
// so without hiding all of them a short layout would still show rows from a longer one before it.
// It must run before the first label is taken.
void ItemHintFrame::commonStart() {
    for (int i = 1; i <= kUseSlots; ++i)
        if (ui::Control* b = mElemList["useItem" + std::to_string(i)]) b->setVisible(false);
    onclean();
    for (int i = 1; i <= kPoolSize; ++i) {
        if (ui::Control* l = mElemList["label" + std::to_string(i)]) l->setVisible(false);
        if (ui::Control* t = mElemList["txt" + std::to_string(i)]) t->setVisible(false);
    }
    sizeWindow(kHeight, kPanelH);
    // The close button's x depends on the quick paths that were shown, so it is set here. A later
    // sizeWindow call keeps that x and moves only the y.
    const float closeX = refreshQuickPathBtn();
    if (ui::Control* close = mElemList["close_btn"]) close->setPos(closeX, rowY(height_));
}

void ItemHintFrame::whereToGet(const Value& quality, float y) {
    Item* it = item();
    ui::Control* location = mElemList["location"];
    // Each early return relies on onclean having hidden the label in commonStart; nothing here
    // hides it. An opener that sets ingoreLocation therefore gets no place line.
    if (!it || !location || ingoreLocation) return;
    const std::string place = ItemSystem::getInstance()->getLocationWithEntryId(Value(it->getEntryId()), quality);
    if (place.empty()) return;
    location->setTitle(format(Localize_cns("ITEM_TIPS_LOCATION"), place.c_str()));
    location->setPos(kLocationX, y);
    location->setVisible(true);
}

// Marks row: an optional mark image with its text, then the bound text pushed past it.
static void marksRow(const std::function<ui::Control*(Style)>& take, bool marked, const char* markImage,
                     const char* markKey, bool bound) {
    // Worked positions: with a mark, the image stands at x 25, its text at 59 and the bound text
    // at 25 + 34 + 130 = 189. Without a mark, the bound text moves to 25 and leaves no hole.
    float x = kMargin;
    if (marked) {
        take(Style{.color = "white", .x = x, .y = kMarksY, .w = kMarkW, .h = kMarkW, .image = markImage});
        take(at(x + kMarkW, kMarksY, Localize_cns(markKey), "white", kMarkTextW));
        x += kMarkW + kMarkTextW;
    }
    if (bound) take(at(x, kMarksY, Localize_cns("ITEM_STATE_BIND"), "red", kMarkTextW));
}

// ---- goods

void ItemHintFrame::setMedecineInfo() {
    Item* it = item();
    if (!it || !mRootFrame) return;
    commonStart();
    Cursor c;
    auto take = [&](Style s) { return line(c, std::move(s)); };
    ItemSystem* items = ItemSystem::getInstance();
    const Value entry(it->getEntryId());
    const int64_t type = it->getType();

    // Item strip.
    take(Style{.x = kStripX, .y = kStripY, .w = kStripW, .h = kStripH, .image = "tips_tiaoDai"});
    // Shown count.
    const Value ownCount = it->getProperty("count");
    // A count in the opening record wins over the item's own. ownCount is kept apart because the
    // prize rule below needs to know whether the item itself carried one.
    Value count = ownCount;
    if (petInfo.isTable() && !petInfo.get("count").isNil()) count = petInfo.get("count");
    const int64_t shown = count.isNil() ? 0 : count.toInteger();
    const std::string name = field(itemData.get("itemName"), "name");

    // These two types draw their name over a badge image in a pooled label and leave the separate
    // icon control hidden. All other goods use a frame with the icon control on top.
    const bool material = type == opItemType::ITEM_TYPE_SUCAI || type == opItemType::ITEM_TYPE_MATERIAL;
    if (material) {
        std::string badge;
        std::string display = name;
        // For ITEM_TYPE_SUCAI both the badge and the heading come from getImageName, so the
        // heading can differ from the name drawn on the badge. For ITEM_TYPE_MATERIAL only the
        // badge is chosen here, by sucaitype, and the heading stays the item's name.
        if (type == opItemType::ITEM_TYPE_SUCAI) {
            const ItemSystem::ImageName look = items->getImageName(*it);
            badge = look.image, display = look.name;
        } else {
            switch (it->getRefProperty("sucaitype").toInteger()) {
            case 2: badge = "suCaiDi_lv"; break;
            case 3: badge = "suCaiDi_lan"; break;
            case 4: badge = "suCaiDi_zi"; break;
            case 5: badge = "suCaiDi_huang"; break;
            default: badge = "suCaiDi_hui"; break;
            }
        }
        take(Style{.name = name, .color = "white", .font = "ht_20_cc_stroke_ublack", .x = kIconX, .y = kIconY,
                   .w = kIconSize, .h = kIconSize, .image = badge});
        if (!count.isNil())
            take(at(kIconX, kIconY + kIconSize - 4, "x" + std::to_string(shown), "white", kIconSize,
                    "ht_18_cc_stroke_ublack"));
        take(at(kNameX, kStripY + 10, display, "white", kNameW, "ht_24_lc"));
    } else {
        const EntryImageName icon = GetItemImageNameByEntryId(entry);
        // The frame falls back in steps: the fairy quality image for fairy types, then the image
        // for the icon's quality, then "kuang_1", so the image name is never empty.
        std::string frame = inFairyRange(type) ? GetItemQualityImageNameByEntryId(entry).image : std::string();
        if (frame.empty()) frame = icon.quality.isNil() ? "kuang_1" : EquipQualityImage(static_cast<int>(icon.quality.toInteger()));
        if (frame.empty()) frame = "kuang_1";
        take(Style{.x = kIconX, .y = kIconY, .w = kIconSize, .h = kIconSize, .image = frame});
        if (ui::Control* image = mElemList["image"]) {
            image->setImage(icon.image);
            image->setVisible(true);
            // The icon shares its place with the frame label, so it is raised above it. The count
            // that follows is raised after the icon for the same reason; swapping the two would
            // put the number behind the picture.
            image->moveToFront();
        }
        const bool prize = std::find(std::begin(kPrizeEntries), std::end(kPrizeEntries), it->getEntryId()) !=
                           std::end(kPrizeEntries);
        // One piece shows no number. A listed prize entry whose own count is nil shows none even
        // when petInfo supplies one: entry 40009 with a petInfo count of 500 stays plain, while
        // another entry with the same counts shows "x500".
        if (shown > 1 && !(prize && ownCount.isNil())) {
            if (ui::Control* corner = take(Style{.name = "x" + std::to_string(shown), .color = "white",
                                                 .font = "ht_18_rb_stroke_ublack", .x = kIconX, .y = kIconY,
                                                 .w = kIconSize - 4, .h = kIconSize - 2}))
                corner->moveToFront();
        }
        const std::string color = inFairyRange(type) ? items->GetQualityImage(*it).color : items->getImageName(*it).color;
        take(at(kNameX, kStripY + 10, name, color, kNameW, "ht_24_lc"));
        if (type == opItemType::ITEM_TYPE_GOODS || type == opItemType::ITEM_TYPE_ACTIVE_ITEM)
            take(at(kNameX, kStripY + 10 + kLineStep + 6,
                    Localize_cns("USE_LEVEL1") + ":" + text(it->getRefProperty("uselevel")), "ublack", kNameW));
    }
    // Where to get it.
    whereToGet(material ? Value() : it->getProperty("equip_quality"), kLocationY);
    // Marks row.
    marksRow(take, it->getProperty("source").toInteger() == opItemSource::trade &&
                              !it->getProperty("source").isNil(),
             "tips_jiaoYiHang", "DEALHINI5", !itemData.get("statue").isNil());
    // Magic stone: its effect right of the icon.
    if (type == opItemType::ITEM_TYPE_MAGIC_STONE) {
        Style s{.name = it->GetShortTips(), .color = "ublack", .font = kLineFont, .x = kNameX,
                .y = kStripY + 10 + kLineStep + 6, .w = kNameW, .h = kLineH};
        block(c, s);
    }
    // Description under the head.
    const Value txt = itemData.get("txt");
    // The description starts at the top of the panel, y 162, whatever the head holds. It takes the
    // next free rich text, which is the second one when a magic stone has already used the first.
    if (txt.isTable()) {
        Style s{.name = field(txt, "name"), .color = "ublack", .font = kLineFont, .x = kBlockX, .y = kSectionTop,
                .w = kBlockW, .h = kLineH};
        block(c, s);
    }
}

// ---- equipment

void ItemHintFrame::setEquipInfo() {
    Item* it = item();
    if (!it || !mRootFrame) return;
    commonStart();
    Cursor c;
    auto take = [&](Style s) { return line(c, std::move(s)); };
    const int64_t store = it->getProperty("store").toInteger();
    marksRow(take, store == itemRefStore::PetEquip || store == itemRefStore::FairyWorn, "tips_zhuangBei",
             "ZHUANGBEIING", !itemData.get("statue").isNil());
    const float offset_y = kStripY;
    take(Style{.x = kStripX, .y = offset_y, .w = kStripW, .h = kStripH, .image = "tips_tiaoDai"});
    // Icon block: plain frame, quality frame, icon.
    take(Style{.x = kIconX, .y = kIconY, .w = kIconSize, .h = kIconSize, .image = "kuang_1"});
    // The quality frame lies over the plain one at the same place and size. Both are taken before
    // the icon is raised, so the icon ends up above them.
    take(Style{.x = kIconX, .y = kIconY, .w = kIconSize, .h = kIconSize,
               .image = field(itemData.get("itemType"), "kuang")});
    if (ui::Control* image = mElemList["image"]) {
        image->setImage(field(itemData.get("image"), "name"));
        image->setVisible(true);
        image->moveToFront();
    }
    whereToGet(it->getProperty("equip_quality"), kLocationLowY);
    // An active item has no star badge and shows its readme text at y 119 instead, two line steps
    // below the name area's start.
    if (it->getType() != opItemType::ITEM_TYPE_ACTIVE_ITEM) {
        const int64_t stars = it->getProperty("equip_star").toInteger();
        if (stars > 0) {
            // The badge sits on the icon's upper right corner, from x 100 to 134, so it sticks out
            // 4 points to the right and 4 above. It has to be raised because the icon was moved to
            // the front earlier.
            if (ui::Control* badge = take(Style{.name = std::to_string(stars), .color = "white",
                                                .font = "ht_18_cc_stroke_ublack", .x = kIconX + kIconSize - 30,
                                                .y = kIconY - 4, .w = 34, .h = 34, .image = "tips_xingXing"}))
                badge->moveToFront();
        }
    } else {
        Style s{.name = text(it->getRefProperty("readme")), .color = "ublack", .font = kLineFont, .x = kNameX,
                .y = offset_y + 10 + 2 * kLineStep, .w = kNameW, .h = kLineH};
        block(c, s);
    }
    c.y = offset_y;
    // An image name in itemType does two jobs: it is drawn at the strip's right end, and it makes
    // the window leave its default size. Without one, the size from commonStart stands.
    const bool tallName = !field(itemData.get("itemType"), "name").empty();
    // Stays null for a preview, so a previewed piece gets neither a sell nor an identify button.
    // The other two branches pick one each.
    void (ItemHintFrame::*buttons)() = nullptr;
    if (it->isEquip() && it->getProperty("equip_preview").toInteger() == 1) {
        initPreviewEquip(c);
        if (tallName) sizeWindow(kTallHeight, kTallPanelH);
    } else if (itemData.get("take_effect").isNil()) {
        initIdentityEquip(c);
        if (tallName) sizeWindow(kTallHeight, kTallPanelH);
        buttons = &ItemHintFrame::setSellButton;
    } else {
        initNoIdentityEquip(c);
        if (tallName) sizeWindow(kHeight, kShortPanelH);
        buttons = &ItemHintFrame::setIdentifyButton;
    }
    if (tallName) take(Style{.x = kStripX + kStripW - 110, .y = offset_y + 5, .w = 100, .h = 40,
                             .image = field(itemData.get("itemType"), "name")});
    // The bottom slots go last, once the window has its final size.
    if (buttons) (this->*buttons)();
}

float ItemHintFrame::nameLine(Cursor& c) {
    const Value name = itemData.get("itemName");
    line(c, at(kNameX, c.y + 5, field(name, "name"), field(name, "color"), kNameW, "ht_24_lc"));
    return c.y + 5 + kLineStep + 4;
}

// The base line: its colour (ublack when none) and its font when it names one.
static Style baseStyle(const Value& base, float y) {
    Style s = at(kNameX, y, field(base, "name"), field(base, "color").empty() ? "ublack" : field(base, "color"), kNameW);
    // fontStr takes precedence over font; when both are empty the normal line font from at()
    // stays.
    const std::string font = !field(base, "fontStr").empty() ? field(base, "fontStr") : field(base, "font");
    if (!font.empty()) s.font = font;
    return s;
}

float ItemHintFrame::initPreviewEquip(Cursor& c) {
    float y = nameLine(c);
    line(c, at(kNameX, y, field(itemData.get("useLevel"), "name"), "ublack", kNameW));
    y += kLineStep;
    const Value base = itemData.get("base");
    if (base.isTable()) line(c, baseStyle(base, y));
    c.y = kSectionTop;
    const Value append = itemData.get("append");
    if (append.isTable() && append.len() > 0) {
        line(c, title(c.y, "ADDITIONAL_PROPERTY"));
        c.y += kLineStep;
        for (size_t i = 1; i <= append.len(); ++i, c.y += kLineStep) {
            const Value a = append.get(static_cast<int64_t>(i));
            line(c, at(kLineX, c.y, field(a, "name"), field(a, "color")));
        }
    }
    c.y = fairySet(c, itemData.get("fairyEquipSuitEffect"));
    return c.y;
}

float ItemHintFrame::initIdentityEquip(Cursor& c) {
    float y = nameLine(c);
    const Value limit = itemData.get("equiplimit");
    const std::string level = field(itemData.get("useLevel"), "name");
    // With an equip limit the name area is split into two halves of 230, the limit at x 150 and
    // the level at x 380, so both fit on one row and the base line below keeps its place.
    if (limit.isTable()) {
        line(c, at(kNameX, y, field(limit, "name"), "ublack", kNameW / 2));
        line(c, at(kNameX + kNameW / 2, y, level, "ublack", kNameW / 2));
    } else {
        line(c, at(kNameX, y, level, "ublack", kNameW));
    }
    y += kLineStep;
    const Value base = itemData.get("base");
    if (base.isTable()) line(c, baseStyle(base, y));

    c.y = kSectionTop;
    // The title comes with the first attribute. With attributes 1 and 2 present, the title stands
    // at 162, the rows at 194 and 226, and the next section starts at 258.
    for (int i = 1; i <= 3; ++i) {
        const Value attr = itemData.get("attr3_" + std::to_string(i));
        if (!attr.isTable()) continue;
        if (i == 1) line(c, title(c.y, "ADD_PROPERTY")), c.y += kLineStep;
        line(c, at(kLineX, c.y, field(attr, "name") + field(attr, "value"), field(attr, "color")));
        c.y += kLineStep;
    }
    const Value resonance = itemData.get("activeEquipResonance");
    if (resonance.isTable()) {
        Style s{.name = field(resonance, "content"), .color = "navajowhite", .font = kLineFont, .x = kBlockX,
                .y = c.y, .w = kBlockW, .h = kLineH};
        c.y = block(c, s);
    }
    // Each section starts at c.y and returns the next free y, or c.y unchanged when it has nothing
    // to show, so sections follow each other without gaps. The assignment matters for fairySet,
    // which leaves c.y at the top of its rich text and reports the end only through its return
    // value.
    c.y = stoneLines(c);
    c.y = promoteLine(c);
    c.y = fairySet(c, itemData.get("fairyEquipSuitEffect"));
    c.y = legendSet(c);
    return c.y;
}

float ItemHintFrame::initNoIdentityEquip(Cursor& c) {
    float y = nameLine(c);
    const Value limit = itemData.get("equiplimit");
    if (limit.isTable()) line(c, at(kNameX, y, field(limit, "name"), "ublack", kNameW)), y += kLineStep;
    line(c, at(kNameX, y, Localize_cns("WEIJIANDING"), "red", kNameW));
    Style hint = at(kPanelX, kSectionTop, Localize_cns("WEIJIANDING1"), "maroon", kPanelW, "ht_22_cc");
    line(c, hint);
    c.y = kSectionTop + kLineStep;
    return c.y;
}

float ItemHintFrame::stoneLines(Cursor& c) {
    Item* it = item();
    const Value gems = it ? it->getProperty("equip_gems") : Value();
    if (!gems.isTable() || gems.len() == 0) return c.y;
    line(c, title(c.y, "HOLY_SOTNE_PROPERTY"));
    c.y += kLineStep;
    ItemSystem* items = ItemSystem::getInstance();
    for (size_t i = 1; i <= gems.len(); ++i) {
        const Value stone = gems.get(static_cast<int64_t>(i));
        // A stone that is not a number cannot serve as a config key; it is logged and skipped
        // while the remaining stones are still listed.
        if (!stone.isNumber()) {
            Log::Error("ItemHintFrame stone entry %s is not a number", text(stone).c_str());
            continue;
        }
        const Value effects = GetDataRow("StoneEffectConfig", stone).get("effect");
        if (!effects.isTable()) continue;
        const Value stoneTemplate = items->getItemTemplateInfo(stone);
        const std::string prefix = stoneTemplate.isTable() ? field(stoneTemplate, "name") + ":" : std::string();
        // Each effect is a pair of ability name and amount, counted from 1, and gets its own row
        // with the stone's name repeated in front. An amount of 0.05 ends the row with "+5%", one
        // of 30 with "+30".
        for (size_t k = 1; k <= effects.len(); ++k) {
            const Value pair = effects.get(static_cast<int64_t>(k));
            const Value amount = pair.get(2);
            const std::string label = items->getName(abilityNameToIndex(text(pair.get(1))));
            line(c, at(kLineX, c.y, prefix + label + "+" + (amount.isNumber() ? stoneValue(amount.toNumber()) : text(amount)),
                       "white"));
            c.y += kLineStep;
        }
    }
    return c.y;
}

float ItemHintFrame::promoteLine(Cursor& c) {
    Item* it = item();
    const Value promote = it ? it->getProperty("finalPromote") : Value();
    if (!promote.isTable() || promote.len() == 0) return c.y;
    line(c, title(c.y, "SHEN_ZHUANG_SHU_XING"));
    c.y += kLineStep;
    std::string words;
    // The pair holds an ability index and an amount. The index is turned into the attribute name
    // that selects the factor in the wordBase row, and the product is rounded down: factor 2.5
    // with amount 3 gives 7.5 and shows "(+7)".
    const Value index = promote.get(1), amount = promote.get(2);
    if (index.isNumber() && amount.isNumber()) {
        const std::string attribute = IndexToabilityName(static_cast<int>(index.toInteger()));
        const Value factor = attribute.empty() ? Value()
                                               : GetDataRow("EquipPromoteConfig", Value("wordBase")).get(attribute);
        const Value f = factor.isTable() ? factor.get("value").get(1) : Value();
        if (f.isNumber()) {
            const auto n = static_cast<long long>(std::floor(f.toNumber() * amount.toNumber()));
            words = ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "(+" + std::to_string(n) + ")";
        }
    }
    // The item pointer needs no second test: without an item, promote would be nil and the method
    // would have returned at its top.
    line(c, at(kLineX, c.y, words, gradeColor(it->getGrade())));
    c.y += kLineStep;
    return c.y;
}

float ItemHintFrame::fairySet(Cursor& c, const Value& effect) {
    if (!effect.isTable()) return c.y;
    line(c, title(c.y, "FAIRY_EQUIP_SUIT_EFFECT"));
    c.y += kLineStep;
    Style s{.name = field(effect, "content"), .color = "navajowhite", .font = kLineFont, .x = kBlockX, .y = c.y,
            .w = kBlockW, .h = kLineH};
    return block(c, s, 10.0F);
}

float ItemHintFrame::legendSet(Cursor& c) {
    const Value suit = itemData.get("equipsuit");
    if (!suit.isTable()) return c.y;
    line(c, at(kTitleX, c.y, field(suit, "name"), field(suit, "color"), kLineW, kTitleFont));
    c.y += kLineStep;
    for (int i = 1; i <= 6; ++i) {
        const Value piece = itemData.get("equipsuit_suit" + std::to_string(i));
        // A missing piece is passed over without advancing y, so the listed pieces stay packed
        // whatever their numbers.
        if (!piece.isTable()) continue;
        Style s = at(kLineX, c.y, field(piece, "name"), field(piece, "color"));
        if (!field(piece, "font").empty()) s.font = field(piece, "font");
        line(c, s);
        c.y += kLineStep;
    }
    // Effect blocks, three side by side; a fourth starts a row under the first.
    int column = 0;
    // rowTop is where the blocks of the current row start, and rowBottom is the lowest end reached
    // so far. Blocks of 1, 3 and 2 names starting at 300 end at 352, 404 and 378, so a fourth
    // block starts at 404 and clears the tallest one.
    float rowTop = c.y, rowBottom = c.y;
    for (int i = 1; i <= 6; ++i) {
        const Value effect = itemData.get("suit_effect" + std::to_string(i));
        if (!effect.isTable()) continue;
        // The wrap waits until another effect really exists, so exactly three blocks leave no
        // empty row. Columns count the blocks shown, not their numbers, and stand at x 40, 225 and
        // 410.
        if (column == kBlocksPerRow) column = 0, rowTop = rowBottom;
        const float x = kTitleX + static_cast<float>(column) * (kEffectW + kEffectGap);
        float y = rowTop;
        line(c, at(x, y, Localize_cns("HINIJIAN" + std::to_string(i)), "lawngreen", kEffectW));
        y += kEffectStep;
        const Value names = effect.get("name"), values = effect.get("value");
        // The names list sets the number of rows, and values are matched to it by position.
        for (size_t k = 1; names.isTable() && k <= names.len(); ++k, y += kEffectStep)
            line(c, at(x, y, text(names.get(static_cast<int64_t>(k))) + "    +" + text(values.get(static_cast<int64_t>(k))),
                       "lawngreen", kEffectW, "ht_18_lc"));
        rowBottom = std::max(rowBottom, y);
        ++column;
    }
    c.y = rowBottom;
    return c.y;
}

}  // namespace rpg
