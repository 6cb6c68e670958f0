/*
 * Shows one piece of equipment with its attribute rows and drives a wash of them through requests
 * sent to the server. The window has two modes, held in show_type: 1 shows the cost of a wash, and
 * 2 shows a pending roll, recognised by the piece's rebuild_value being a table. onSetItem must
 * come before showing, since onShow picks the mode from the piece and draws everything from it.
 * Taps on locks change lockList, from which updateCosts works out the price and onClickLock the
 * list to send. The answers come back as ITEM_UPDATE events, which itemRefresh turns into a change
 * of mode.
 */
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Rows start at 380 and repeat every 72 with a height of 64, so row 3 runs from 524 to 588 and
// ends above the lower panel at 610. Changing the pitch or kRows means checking that gap again.
constexpr float kRowY = 380, kRowPitch = 72, kRowW = 600, kRowH = 64;
constexpr const char* kWashName = "EquipChangeAttributeChoiceFrame";
// Indexed by row minus one. The wash request names its locked rows by these field ids and not by
// row numbers, so the order here must follow the rows.
constexpr int kLockFields[3] = {objectField::ITEM_FIELD_APPEND_VALUE1, objectField::ITEM_FIELD_APPEND_VALUE2,
                                objectField::ITEM_FIELD_APPEND_VALUE3};
// A piece carrying one of these marks names its washed attribute 1, 2 or 3 in the first row.
constexpr int64_t kWashedMarks[3] = {1071, 1073, 1075};

// These three builders give the controls their names, and the refreshes look them up through the
// same functions. The tap handlers read the number back with numberIn, whose prefix length has to
// match: 3 for "row", 4 for "slot".
std::string row(int k) { return "row" + std::to_string(k); }
std::string slot(int k) { return "slot" + std::to_string(k); }
std::string result(int k) { return "result" + std::to_string(k); }
// The number in a control's name after its prefix ("row2_lock" -> 2), 0 when there is none.
int numberIn(const Value& args, size_t prefix) {
    // atoi stops at the first character that is not a digit, so the "_lock" or "_press" after the
    // number does no harm. Rows and slots count from 1, which lets callers treat 0 as a tap to
    // ignore.
    const ui::Control* c = ui::controlOf(args.get("window"));
    return c && c->name().size() > prefix ? std::atoi(c->name().c_str() + prefix) : 0;
}

// A type outside these six gives an empty image name, which drawCard passes on to the title as it
// is.
std::string slotTitleImage(int64_t type) {
    switch (type) {
        case opItemType::ITEM_TYPE_WEAPON: return "_wuQi";
        case opItemType::ITEM_TYPE_CLOTH: return "_huJia";
        case opItemType::ITEM_TYPE_CAP: return "_touKui";
        case opItemType::ITEM_TYPE_BELT: return "_jieZhi";
        case opItemType::ITEM_TYPE_SHOE: return "_xieZi";
        case opItemType::ITEM_TYPE_NECK: return "_xiangLian";
        default: return "";
    }
}
}  // namespace

// Lists the controls for both modes at once. The cost slots, the result lines, and the discard and
// accept buttons start hidden; updateCosts, drawResults and setModeControls show them when their
// mode is on.
WindowDesc EquipChangeAttributeChoiceFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c;
    const struct {
        const char* name;
        float x;
    } currencies[] = {{"coin", 20}, {"diamond", 225}, {"power", 430}};
    // The buy button covers the same rectangle as its amount, so a tap on the number opens the
    // purchase. The two names matter elsewhere: drawCurrency fills the "Num" label and onClickBuy
    // tells the currencies apart by the "Buy" name.
    for (const auto& cur : currencies) {
        const std::string n = cur.name;
        c.push_back({.index_type = T::Label, .name = n + "Num", .x = cur.x, .y = 85, .w = 190, .h = 36,
                     .font = "ht_22_cc", .color = "white", .scale_image = "tips"});
        c.push_back({.index_type = T::Button, .name = n + "Buy", .x = cur.x, .y = 85, .w = 190, .h = 36,
                     .event_name = E::MouseUp, .fun_index = &EquipChangeAttributeChoiceFrame::onClickBuy});
    }
    const std::vector<ElemInfo> card = {
        {.index_type = T::Window, .name = "pieceCard", .x = 20, .y = 130, .w = 600, .h = 170, .scale_image = "tips"},
        {.index_type = T::Label, .name = "piece_icon", .parent = "pieceCard", .x = 20, .y = 35, .w = 100, .h = 100,
         .image = "item_0"},
        {.index_type = T::Label, .name = "piece_frame", .parent = "pieceCard", .x = 20, .y = 35, .w = 100, .h = 100,
         .image = "kuang_1"},
        {.index_type = T::Label, .name = "piece_name", .parent = "pieceCard", .x = 140, .y = 15, .w = 300, .h = 36,
         .font = "ht_26_lc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "piece_level", .parent = "pieceCard", .x = 140, .y = 60, .w = 300, .h = 32,
         .font = "ht_22_lc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "piece_tips", .parent = "pieceCard", .x = 140, .y = 100, .w = 300, .h = 32,
         .font = "ht_22_lc", .color = "white"},
        {.index_type = T::Label, .name = "piece_slot", .parent = "pieceCard", .x = 460, .y = 15, .w = 120, .h = 40,
         .image = "_wuQi"},
        {.index_type = T::Label, .name = "wornBadge", .parent = "pieceCard", .x = 460, .y = 70, .w = 120, .h = 36,
         .titleKey = "YIZHUANGBEI", .font = "ht_20_cc", .color = "white", .image = "yiZhuangBei", .visible = false},
        {.index_type = T::Label, .name = "washedBadge", .parent = "pieceCard", .x = 460, .y = 115, .w = 120, .h = 36,
         .titleKey = "YI_XI_LIAN", .font = "ht_20_cc", .color = "white", .image = "yiXiLian_xiaoTB", .visible = false},
        {.index_type = T::RichDisplayer, .name = "hint1", .x = 20, .y = 310, .w = 600, .h = 30, .font = "ht_20_lc"},
        {.index_type = T::Label, .name = "hint2", .x = 20, .y = 340, .w = 600, .h = 30, .titleKey = "XILIANTISHI1",
         .font = "ht_20_lc", .color = "navajowhite"},
    };
    c.insert(c.end(), card.begin(), card.end());
    // The left 80 units of a row toggle its lock and the part from 90 to 590 takes the long press.
    // The text and caption lie over that second area, so they let touches through; otherwise a
    // press on the words would not reach the button.
    for (int k = 1; k <= kRows; ++k) {
        const std::string r = row(k);
        const float y = kRowY + static_cast<float>(k - 1) * kRowPitch;
        c.push_back({.index_type = T::Label, .name = r, .x = 20, .y = y, .w = kRowW, .h = kRowH, .scale_image = "xiLianTiao"});
        c.push_back({.index_type = T::Button, .name = r + "_lock", .parent = r, .x = 0, .y = 0, .w = 80, .h = kRowH,
                     .event_name = E::MouseUp, .fun_index = &EquipChangeAttributeChoiceFrame::onClickLock});
        c.push_back({.index_type = T::Button, .name = r + "_press", .parent = r, .x = 90, .y = 0, .w = 500, .h = kRowH,
                     .event_name = E::LongDown, .fun_index = &EquipChangeAttributeChoiceFrame::onLongPressRow});
        c.push_back({.index_type = T::RichDisplayer, .name = r + "_text", .parent = r, .x = 95, .y = 16, .w = 330,
                     .h = 34, .font = "ht_24_lc_stroke", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = r + "_caption", .parent = r, .x = 400, .y = 16, .w = 190, .h = 34,
                     .font = "ht_20_lc", .color = "orange", .visible = false, .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Window, .name = "lowerPanel", .x = 10, .y = 610, .w = kPanelW, .h = 220,
                 .scale_image = "tips"});
    c.push_back({.index_type = T::Label, .name = "lowerTitle", .parent = "lowerPanel", .x = 160, .y = 5, .w = 300,
                 .h = 34, .font = "ht_24_cc", .color = "navajowhite"});
    // Slots are created at x 0 because their place depends on how many are in use. updateCosts
    // centres them once it knows the number.
    for (int k = 1; k <= kRows; ++k) {
        const std::string s = slot(k);
        c.push_back({.index_type = T::Window, .name = s, .parent = "lowerPanel", .x = 0, .y = 50, .w = kSlotW,
                     .h = 140, .visible = false});
        c.push_back({.index_type = T::Label, .name = s + "_hint", .parent = s, .x = 0, .y = 0, .w = kSlotW, .h = 24,
                     .titleKey = "CLICK_FAST_GET", .font = "ht_18_cc", .color = "lime", .visible = false});
        c.push_back({.index_type = T::Button, .name = s + "_icon", .parent = s, .x = 5, .y = 26, .w = 100, .h = 84,
                     .event_name = E::MouseUp, .fun_index = &EquipChangeAttributeChoiceFrame::onClickSlot});
        c.push_back({.index_type = T::Label, .name = s + "_frame", .parent = s, .x = 5, .y = 26, .w = 100, .h = 84, .image = "kuang_1",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = s + "_name", .parent = s, .x = 5, .y = 50, .w = 100, .h = 36,
                     .font = "ht_18_cc", .color = "navajowhite", .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = s + "_count", .parent = s, .x = 0, .y = 112, .w = kSlotW,
                     .h = 28, .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER});
    }
    c.push_back({.index_type = T::RichDisplayer, .name = "diamondLine", .parent = "lowerPanel", .x = 20, .y = 190,
                 .w = 580, .h = 28, .font = "ht_22_cc", .displayFlags = ui::TEXT_HCENTER});
    // The result lines use the same part of the lower panel as the slots, at y 50, 102 and 154.
    // The two sets must therefore not be visible together.
    for (int k = 1; k <= kRows; ++k) {
        const std::string r = result(k);
        const float y = 50 + static_cast<float>(k - 1) * 52;
        c.push_back({.index_type = T::RichDisplayer, .name = r, .parent = "lowerPanel", .x = 40, .y = y, .w = 460,
                     .h = 36, .font = "ht_24_lc_stroke", .visible = false});
        c.push_back({.index_type = T::Label, .name = r + "_arrow", .parent = "lowerPanel", .x = 520, .y = y, .w = 36,
                     .h = 36, .image = "shangShen", .visible = false});
    }
    // wash and washIcon share one handler, so a tap on the icon counts as a tap on the button
    // beneath it. Both are also enabled and hidden together.
    const std::vector<ElemInfo> buttons = {
        {.index_type = T::Button, .name = "wash", .x = 410, .y = 850, .w = 200, .h = 70,
         .font = button, .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &EquipChangeAttributeChoiceFrame::onClickWash},
        {.index_type = T::Button, .name = "washIcon", .x = 415, .y = 855, .w = 60, .h = 60, .image = "xiLian",
         .event_name = E::MouseUp, .fun_index = &EquipChangeAttributeChoiceFrame::onClickWash},
        {.index_type = T::Button, .name = "discard", .x = 40, .y = 850, .w = 200, .h = 70, .titleKey = "BUTIHUAN",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &EquipChangeAttributeChoiceFrame::onClickDiscard, .visible = false},
        {.index_type = T::Button, .name = "accept", .x = 400, .y = 850, .w = 200, .h = 70, .titleKey = "DIANJITIHUAN",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &EquipChangeAttributeChoiceFrame::onClickAccept, .visible = false},
    };
    c.insert(c.end(), buttons.begin(), buttons.end());
    return {.path = "Item/EquipMake/EquipChangeAttributeChoiceFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void EquipChangeAttributeChoiceFrame::onLoad() {
    // This assignment replaces the whole element map, so it has to come before createControls; the
    // lookups further down rely on both the dressed window's controls and the ones from describe.
    mElemList = equip_upgrade::dressWindow(mRootFrame);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &EquipChangeAttributeChoiceFrame::onClickReturn, this);
    createControls();
    // The wash icon stands over the left of the button, so its caption starts after ten blanks.
    if (ui::Control* wash = mElemList["wash"]) wash->setTitle("          " + Localize_cns("KAISHIXILIAN"));
    slides_.make(mRootFrame, this, &EquipChangeAttributeChoiceFrame::onSlideOutEnd);
}

void EquipChangeAttributeChoiceFrame::onUnLoad() { slides_.drop(); }

// The order matters here. Leftover locks and costs are cleared first, show_type is set before
// fullRefresh because updateCosts reads it, and setModeControls follows because it reads the cost
// list that updateCosts has just filled. A piece that already carries a pending roll opens
// straight in result mode.
void EquipChangeAttributeChoiceFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    sendLockList.clear();
    saveNeedItemInfo.clear();
    lockList.fill(0);
    equip_upgrade::writeRich(mElemList["diamondLine"], "#nor#DIAMOND#little_space#little_space0", "white", "ht_22_cc");
    const Item* piece = item.get();
    show_type = piece && piece->getProperty("rebuild_value").isTable() ? 2 : 1;
    fullRefresh();
    setModeControls();
    if (show_type == 2 && piece) drawResults(*piece);
    // HERO_INFO_UPDATE needs the full refresh since both the price colour and the currency labels
    // depend on the hero's amounts. onHide removes the same two registrations, so a new one added
    // here needs its counterpart there.
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipChangeAttributeChoiceFrame::itemRefresh, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipChangeAttributeChoiceFrame::fullRefresh, this);
}

void EquipChangeAttributeChoiceFrame::onHide() {
    slides_.hide();
    // Locks last as long as the window is shown: a wash, an accept or a discard leaves them set,
    // and they are reset on hiding and on showing.
    lockList.fill(0);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipChangeAttributeChoiceFrame::itemRefresh, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipChangeAttributeChoiceFrame::fullRefresh, this);
    BaseWnd::onHide();
}

// Keeps the piece and looks up its grade by entry id. The grade is read once here and selects the
// cost row in updateCosts; without a piece it becomes nil.
void EquipChangeAttributeChoiceFrame::onSetItem(const Value& piece) {
    item.take(piece);
    const Item* it = item.get();
    starLevel = it ? LegendEquipRow(it->getEntryId()).get("equipStar") : Value();
}

// Tapping return starts the slide and nothing more. The window is hidden by onSlideOutEnd, the
// callback given to slides_ in onLoad, so the movement can finish while the window is still
// visible.
void EquipChangeAttributeChoiceFrame::onClickReturn(const Value&) { slides_.slideOut(); }
void EquipChangeAttributeChoiceFrame::onSlideOutEnd() { hideWnd(); }

// ---- refreshes

void EquipChangeAttributeChoiceFrame::fullRefresh(const Value&) {
    // The hint quotes the same LockNeedGold that updateCosts multiplies, so the price in the text
    // and the price charged per lock cannot drift apart.
    equip_upgrade::writeRich(mElemList["hint1"], format(Localize_cns("XILIANTISHI"), opPetEquipConfig::LockNeedGold),
                             "navajowhite", "ht_20_lc");
    if (const Item* piece = item.get()) {
        drawCard(*piece);
        drawRows(*piece);
    }
    // These three run even without a piece. updateCosts also refills saveNeedItemInfo, which
    // onClickSlot and setModeControls depend on.
    updateCosts();
    drawLocks();
    drawCurrency();
}

void EquipChangeAttributeChoiceFrame::itemRefresh(const Value& args) {
    // An event without arguments is ignored, as is one that comes before a piece has been set.
    if (args.isNil() || !item.get()) return;
    const Item* old = item.get();
    // The piece is looked up again by its id in the store it was taken from. If it is no longer
    // found there, the window keeps what it was showing.
    Item* fresh = ItemSystem::getInstance()->getItemLogicInfoByID(old->getId(), static_cast<int>(item.store));
    if (!fresh) return;
    // The new piece must be stored before anything is drawn, because rowText reads the member item
    // and not the piece handed to drawResults or drawRows.
    item.item = Value(static_cast<Object*>(fresh));
    show_type = fresh->getProperty("rebuild_value").isTable() ? 2 : 1;
    setModeControls();
    // A new roll redraws the result lines alone and leaves the current rows above for comparison.
    // Once the roll is gone, after an accept or a discard, the rows, costs and locks are drawn
    // anew.
    if (show_type == 2) drawResults(*fresh);
    else fullRefresh();
}

// Fills the upper card. The worn badge follows the store the piece was taken from, and the washed
// badge follows the presence of rebuild_index, whatever its value; the caption in drawRows is
// stricter and needs a known mark.
void EquipChangeAttributeChoiceFrame::drawCard(const Item& piece) {
    if (ui::Control* icon = mElemList["piece_icon"]) icon->setImage("item_" + piece.getRefProperty("Icon").toString());
    if (ui::Control* frame = mElemList["piece_frame"])
        frame->setImage(GetItemQualityImageNameByEntryId(piece.getEntryId()).image);
    if (ui::Control* name = mElemList["piece_name"]) {
        name->setTitle(piece.getName());
        name->setTitleColor(ui::colorByName(ItemSystem::getInstance()->GetQualityImage(piece).color));
    }
    if (ui::Control* level = mElemList["piece_level"])
        level->setTitle(Localize_cns("QIANGHUADENGJI") + std::to_string(equip_upgrade::enhanceLevel(piece)));
    if (ui::Control* tips = mElemList["piece_tips"]) tips->setTitle(piece.GetShortTips());
    if (ui::Control* title = mElemList["piece_slot"]) title->setImage(slotTitleImage(piece.getType()));
    if (ui::Control* worn = mElemList["wornBadge"]) worn->setVisible(item.store == itemRefStore::PetEquip);
    if (ui::Control* washed = mElemList["washedBadge"]) washed->setVisible(!piece.getProperty("rebuild_index").isNil());
}

// Serves both the current word table and a pending roll, since each maps a row number to a table
// of words. Rows come back in the table's own order and gaps stay gaps: a table with rows 1 and 3
// yields two pairs, so callers must use the returned number and not the position.
std::vector<std::pair<int, Value>> EquipChangeAttributeChoiceFrame::wordRows(const Value& table) const {
    std::vector<std::pair<int, Value>> rows;
    const Table* t = table.tablePtr();
    if (!t) return rows;
    for (const auto& [key, words] : *t) {
        // A key that is not an integer becomes 0 and so fails the range test below.
        const int64_t at = key.isInteger() ? key.toInteger() : 0;
        if (at < 1 || at > kRows || !words.isTable()) {
            Log::Error("%s: word row %s is not a row of 1 to %d, skipped", kWashName, key.toString(), kRows);
            continue;
        }
        rows.emplace_back(static_cast<int>(at), words);
    }
    return rows;
}

// The names of the row's words joined, in the colour of the last word's tier, with the last word's
// final value: its rolled value times its factor at the grade, raised by the enhance bonus of the
// level below the piece's.
EquipChangeAttributeChoiceFrame::RowText EquipChangeAttributeChoiceFrame::rowText(const Value& words) const {
    // Without a piece, or when no word can be resolved, the result stays at its defaults: empty
    // text and a final value of 0.
    RowText out;
    const Item* piece = item.get();
    const Table* t = words.tablePtr();
    if (!piece || !t) return out;
    std::string names, word;
    double value = 0;
    for (const auto& [index, rolled] : *t) {
        // An unknown word index is skipped before word and value are touched, so the tier and the
        // number come from the last word that resolved.
        const std::string w = opWordIndexToWord(index);
        if (w.empty()) {
            Log::Error("%s: no word for word index %s, skipped", kWashName, index.toString());
            continue;
        }
        names += (names.empty() ? "" : "、") + ItemSystem::getInstance()->getName(abilityNameToIndex(wordAttributeName(w)));
        word = w;
        value = rolled.toNumber();
    }
    if (word.empty()) return out;
    const Value grade = piece->getRefProperty("equipStar");
    // The tier is judged on the value as rolled, before the grade factor and the enhance bonus.
    // Enhancing a piece therefore changes the number in the row but not its colour.
    const int tier = tierOf(EquipConfigValue("lastStar", grade.toString()), value);
    // For illustration, a rolled value of 10 with a factor of 2 gives a base of 20. With a bonus
    // of 0.5 and a ratio of 1, the final value is 20 + 20 * 0.5 * 1 = 30.
    const double base = value * GetDataTable("EquipConfigNew2").get("lastFactor").get(word).get("value").get(grade).toNumber();
    const double bonus = EquipEnhanceRow(grade, equip_upgrade::enhanceLevel(*piece) - 1).get("value").toNumber();
    // final keeps its fraction and only the text is rounded down. Code that compares it with a
    // displayed number has to floor it first, as drawResults does.
    out.final = base + base * bonus * EquipConfigValue("enhanceRatio", word).get(1).toNumber();
    out.text = equip_upgrade::tierToken(tier) + names + "(+" + realToText(std::floor(out.final)) + ")";
    out.shown = true;
    return out;
}

void EquipChangeAttributeChoiceFrame::drawRows(const Item& piece) {
    // The rows are hidden first and then shown one by one as the table names them. A piece with
    // two rows would otherwise keep a third left over from an earlier piece.
    const Value table = piece.getProperty("equip_build").get(opEquipBuildConfig::wordTable);
    for (int k = 1; k <= kRows; ++k)
        if (ui::Control* r = mElemList[row(k)]) r->setVisible(false);
    for (const auto& [k, words] : wordRows(table)) {
        const RowText text = rowText(words);
        if (ui::Control* r = mElemList[row(k)]) r->setVisible(true);
        equip_upgrade::writeRich(mElemList[row(k) + "_text"], text.text, "white", "ht_24_lc_stroke");
    }
    // The washed mark names one attribute row; its value is read out of that row's map.
    ui::Control* caption = mElemList[row(1) + "_caption"];
    // The caption sits in row 1 whichever attribute the mark names. It is hidden up front so that
    // each early return below leaves it hidden.
    if (caption) caption->setVisible(false);
    const int64_t mark = piece.getProperty("rebuild_index").toInteger();
    // The position of the mark gives the attribute number: 1073 is found at offset 1, so n is "2"
    // and the value is read from append_index2 and append_value2.
    const auto* at = std::ranges::find(kWashedMarks, mark);
    if (!caption || at == std::end(kWashedMarks)) return;
    const std::string n = std::to_string(at - std::begin(kWashedMarks) + 1);
    const Value index = piece.getProperty("append_index" + n);
    const Value value = piece.getProperty("append_value" + n).get(index);
    // The index from append_index is the key into the append_value map. When that key has no
    // number, the caption stays hidden.
    if (!value.isNumber()) return;
    const double v = value.toNumber();
    // Values below 1 are taken as fractions and written as percentages, so 0.25 reads as 25%,
    // while 12 is written as 12. Exactly 1 counts as a plain number.
    caption->setTitle(ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "+" +
                      (v < 1 ? realToText(v * 100) + "%" : realToText(v)) + Localize_cns("XILIANTISHI2"));
    caption->setVisible(true);
}

// Draws the pending roll in the lower panel, using the same rowText as the current rows, so the
// piece's present grade and enhance level apply to the new values too.
void EquipChangeAttributeChoiceFrame::drawResults(const Item& piece) {
    const auto pending = wordRows(piece.getProperty("rebuild_value"));
    for (int k = 1; k <= kRows; ++k) {
        for (const std::string& name : {result(k), result(k) + "_arrow"})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
    }
    for (const auto& [k, words] : pending) {
        const RowText text = rowText(words);
        ui::Control* line = mElemList[result(k)];
        if (line) line->setVisible(true);
        equip_upgrade::writeRich(line, text.text, "white", "ht_24_lc_stroke");
        // The old value is the first entry of the row's append_value map, rounded down. A missing
        // or empty map counts as 0, so a new value of 1 or more then gets the upward arrow.
        const Value old = piece.getProperty("append_value" + std::to_string(k));
        const Table* oldMap = old.tablePtr();
        const double oldValue = oldMap && !oldMap->empty() ? std::floor(oldMap->begin()->second.toNumber()) : 0;
        const double newValue = std::floor(text.final);
        ui::Control* arrow = mElemList[result(k) + "_arrow"];
        // Both sides are whole numbers by now, which keeps the arrow in step with the text: 30.7
        // against 30.2 compares as 30 and 30 and shows no arrow.
        if (!arrow || newValue == oldValue) continue;
        arrow->setImage(newValue > oldValue ? "shangShen" : "xiaJiang");
        arrow->setVisible(true);
    }
}

int EquipChangeAttributeChoiceFrame::rowCount() const {
    const Item* piece = item.get();
    if (!piece) return 0;
    // Counts the keys from 1 to 3 straight from the word table, without the error lines of
    // wordRows. onClickLock uses the number to decide how many locks may be set.
    const Table* t = piece->getProperty("equip_build").get(opEquipBuildConfig::wordTable).tablePtr();
    int n = 0;
    if (t)
        for (const auto& [key, words] : *t) n += key.isInteger() && key.toInteger() >= 1 && key.toInteger() <= kRows;
    return n;
}

int EquipChangeAttributeChoiceFrame::lockedCount() const {
    // lockList holds 0 or 1 for each row, so counting the ones gives the number of locks.
    return static_cast<int>(std::ranges::count(lockList, 1));
}

// The material held in the store its template type keeps it in, every stack of the entry summed.
int64_t EquipChangeAttributeChoiceFrame::materialHeld(int64_t entry) const {
    ItemSystem* items = ItemSystem::getInstance();
    // The template's type selects the store to search, with DaoJu for types outside the cases
    // below. updateCosts uses this sum to enable the wash, while the numbers in the slots come
    // from ItemCount.
    const int64_t type = items->getItemTemplateInfo(entry).get("type").toInteger();
    int store = itemRefStore::DaoJu;
    if (type == opItemType::ITEM_TYPE_HERO) store = itemRefStore::YingHun;
    else if (type == opItemType::ITEM_TYPE_MATERIAL) store = itemRefStore::Material;
    else if (type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END) store = itemRefStore::Equip;
    int64_t held = 0;
    for (const Item* it : items->getStore(store)->getItemList())
        if (it->getEntryId() == entry) held += it->getProperty("count").toInteger();
    return held;
}

// Works out the price of a wash from the grade's cost row and the current locks, then draws it. It
// has to run after each change to lockList, starLevel or the player's holdings, because
// onClickWash and onClickSlot use the totals and the list stored here.
void EquipChangeAttributeChoiceFrame::updateCosts() {
    ItemSystem* items = ItemSystem::getInstance();
    const Value cost = GetDataRow("ReplaceAttributeConfig", opEquipRebuildOperate::Refine).get(starLevel);
    total_need_gold = cost.get("funds").toInteger();
    // The first material is a pair of entry id and amount. Where the row has none, no slot is
    // added for it and the material check at the end passes.
    const Value first = cost.get("material").get(1);
    xiaohao_item = {first.get(1).toInteger(), first.get(2).toInteger()};
    const int locked = lockedCount();
    const int64_t lockItems = items->ItemCount(equip_items::WashLock);
    saveNeedItemInfo.clear();
    if (first.isTable()) saveNeedItemInfo.push_back(xiaohao_item);
    // Locks are paid with lock items as far as these go, and the rest with diamonds. With two
    // locks and one item held, the slot asks for 1 and the diamond price is 1 * LockNeedGold; with
    // no items held there is no lock slot and both are charged in diamonds.
    if (locked > 0 && lockItems > 0)
        saveNeedItemInfo.emplace_back(equip_items::WashLock, std::min<int64_t>(locked, lockItems));
    const int k = static_cast<int>(saveNeedItemInfo.size());
    // Centres k slots in the panel. One slot starts at (620 - 110) / 2 = 255; two start at (620 -
    // 220 - 50) / 2 = 175, with the second at 175 + 160 = 335.
    const float firstX = (kPanelW - kSlotW * static_cast<float>(k) - kSlotGap * static_cast<float>(k - 1)) / 2;
    for (int i = 1; i <= kRows; ++i) {
        ui::Control* box = mElemList[slot(i)];
        // The mode is tested here as well as in setModeControls, because a hero update runs this
        // method while a roll is pending and the slots would then appear over the result lines.
        if (box) box->setVisible(show_type == 1 && i <= k);
        if (!box || i > k) continue;
        const auto [entry, needed] = saveNeedItemInfo[static_cast<size_t>(i - 1)];
        box->setPos(firstX + static_cast<float>(i - 1) * (kSlotW + kSlotGap), 50);
        equip_upgrade::fillMaterialCell(entry, mElemList[slot(i) + "_frame"], mElemList[slot(i) + "_icon"],
                                        mElemList[slot(i) + "_name"]);
        const int64_t held = items->ItemCount(entry);
        equip_upgrade::writeRich(mElemList[slot(i) + "_count"], equip_upgrade::countLine(held, needed), "white",
                                 "ht_20_cc");
        // The quick-get hint appears when too little is held. The lock slot does not trigger it,
        // since its amount was capped at the number held.
        if (ui::Control* hint = mElemList[slot(i) + "_hint"]) hint->setVisible(held < needed);
    }
    // Spare lock items must not turn into a negative price, hence the lower bound of 0.
    total_need_diamond = std::max<int64_t>(0, locked - lockItems) * opPetEquipConfig::LockNeedGold;
    // The hero field "gold" holds what this window shows as diamonds, and coins are in
    // "store_cash". total_need_gold, in spite of its name, is the coin price.
    const int64_t diamonds = GetHeroProperty("gold").toInteger();
    equip_upgrade::writeRich(mElemList["diamondLine"],
                             std::string(diamonds < total_need_diamond ? "#red" : "#nor") +
                                 "#DIAMOND#little_space#little_space" + std::to_string(total_need_diamond),
                             "white", "ht_22_cc");
    // The button state covers the material alone. Coins and diamonds are checked on the tap, where
    // a message can tell the player which one is short.
    const bool enough = !first.isTable() || materialHeld(xiaohao_item.first) >= xiaohao_item.second;
    for (const char* name : {"wash", "washIcon"})
        if (ui::Control* b = mElemList[name]) b->setEnabled(enough);
}

void EquipChangeAttributeChoiceFrame::drawLocks() {
    for (int k = 1; k <= kRows; ++k)
        if (ui::Control* r = mElemList[row(k)])
            r->setImage(lockList[static_cast<size_t>(k - 1)] ? "xiLianTiao_suoDing" : "xiLianTiao");
}

void EquipChangeAttributeChoiceFrame::drawCurrency() {
    // Until the hero's level is known the labels are left as they are, so half-filled hero data is
    // not shown as zeros.
    const Value hero = GetHeroPropertyInfo();
    if (!hero.isTable() || hero.get("level").isNil()) return;
    for (const auto& [name, field] : {std::pair{"coinNum", "store_cash"}, std::pair{"diamondNum", "gold"},
                                      std::pair{"powerNum", "power"}})
        if (ui::Control* c = mElemList[name]) c->setTitle(std::to_string(hero.get(field).toInteger()));
}

// Switches the visible set of controls to show_type. In cost mode it also clears the result lines;
// in result mode drawResults has to be called afterwards to show them, as both callers do. The
// return button goes away with a pending roll, which leaves the choice between discard and accept.
void EquipChangeAttributeChoiceFrame::setModeControls() {
    const bool cost = show_type == 1;
    if (ui::Control* title = mElemList["lowerTitle"])
        title->setTitle(Localize_cns(cost ? "XILIANXIAOHAO" : "XILIANJIEGUO"));
    for (const char* name : {"wash", "washIcon", "return", "diamondLine"})
        if (ui::Control* c = mElemList[name]) c->setVisible(cost);
    for (const char* name : {"discard", "accept"})
        if (ui::Control* c = mElemList[name]) c->setVisible(!cost);
    for (int k = 1; k <= kRows; ++k) {
        if (ui::Control* s = mElemList[slot(k)]) s->setVisible(cost && k <= static_cast<int>(saveNeedItemInfo.size()));
        if (cost)
            for (const std::string& name : {result(k), result(k) + "_arrow"})
                if (ui::Control* c = mElemList[name]) c->setVisible(false);
    }
}

// ---- taps

void EquipChangeAttributeChoiceFrame::onClickLock(const Value& args) {
    // The locks stay as they were while a roll waits for its answer.
    if (show_type == 2) return;
    const int r = numberIn(args, 3);
    if (r < 1 || r > kRows) return;
    const int n = rowCount();
    int& lock = lockList[static_cast<size_t>(r - 1)];
    // At least one row has to stay free to be washed. With three rows the third lock is refused,
    // with two the second, and a single row cannot be locked at all. Without rows the test is 0 >=
    // -1, so that tap is refused too. Taking a lock off is allowed when there are two or more
    // rows.
    if (n == 1 || (lock == 0 && lockedCount() >= n - 1)) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("LOCKTOOMUCH"));
        return;
    }
    lock = lock ? 0 : 1;
    // The price depends on the number of locks, so it is worked out again after the toggle.
    updateCosts();
    drawLocks();
    // The list is built afresh from lockList, in row order, so it cannot hold duplicates. Locks on
    // rows 1 and 3 give the fields of APPEND_VALUE1 and APPEND_VALUE3.
    sendLockList.clear();
    for (int k = 0; k < kRows; ++k)
        if (lockList[static_cast<size_t>(k)]) sendLockList.push_back(kLockFields[k]);
}

void EquipChangeAttributeChoiceFrame::onLongPressRow(const Value& args) {
    const int r = numberIn(args, 3);
    auto* popup = WngMrg::getInstance()->getWindow<RebuildAbilityScopeFrame>("RebuildAbilityScopeFrame");
    if (!popup || r < 1 || r > kRows) return;
    // The popup is loaded before it receives the piece and row, and shown after, the same order
    // this window asks of its own callers.
    popup->loadWnd();
    popup->setItem(item.item, r);
    popup->showWnd();
}

void EquipChangeAttributeChoiceFrame::onClickWash(const Value&) {
    // Stops before any message when the hero data or the piece is not there. Coins are checked
    // ahead of diamonds, so a player short of both sees the coin message first.
    const Value hero = GetHeroPropertyInfo();
    const Item* piece = item.get();
    if (!hero.isTable() || hero.get("level").isNil() || !piece) return;
    MsgSystem* tips = MsgSystem::getInstance();
    if (hero.get("store_cash").toInteger() < total_need_gold)
        return tips->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    if (hero.get("gold").toInteger() < total_need_diamond) {
        tips->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
        pay_rewards::OpenTopUp(2);
        return;
    }
    // Nothing is deducted or redrawn here. The window changes when an ITEM_UPDATE brings the piece
    // back with its roll.
    sendEquipXiLian(piece->getId(), sendLockList);
}

void EquipChangeAttributeChoiceFrame::onClickSlot(const Value& args) {
    // The slot number is also the position in saveNeedItemInfo plus one, which holds because
    // updateCosts fills the slots in list order.
    const int i = numberIn(args, 4);
    if (i < 1 || i > static_cast<int>(saveNeedItemInfo.size())) return;
    const auto [entry, needed] = saveNeedItemInfo[static_cast<size_t>(i - 1)];
    equip_upgrade::tapMaterial(entry, needed, kWashName);
}

void EquipChangeAttributeChoiceFrame::onClickAccept(const Value&) {
    // Accepting replaces the current attributes, so it is confirmed first; the request goes out
    // from DialogCallBack.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("EQUIP_CHANGE_ATTRIBUTE_CFM"), this);
}

void EquipChangeAttributeChoiceFrame::DialogCallBack(bool result, const Value&) {
    // The piece is fetched when the answer arrives and not when the dialog opens, as an update may
    // have replaced it in between.
    const Item* piece = item.get();
    if (!result || !piece) return;
    sendEquipXiLianChoose(piece->getId());
}

void EquipChangeAttributeChoiceFrame::onClickDiscard(const Value&) {
    // Discarding needs no confirmation. The buttons stay until an ITEM_UPDATE shows that the roll
    // is gone.
    const Item* piece = item.get();
    if (piece) sendEquipXiLianCancel(piece->getId());
}

void EquipChangeAttributeChoiceFrame::onClickBuy(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    if (!c) return;
    if (c->name() == "diamondBuy") {
        pay_rewards::OpenTopUp(1);
        return;
    }
    // describe makes three buy buttons and diamondBuy has been handled above, so what is not
    // coinBuy here is powerBuy.
    gold_power_buy::open(c->name() == "coinBuy" ? 1 : 2);
}

}  // namespace rpg
