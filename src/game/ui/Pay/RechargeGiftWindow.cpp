/*
 * Builds the page's cards once, then picks, fills and stacks the ones that apply at each show. The
 * constructor gathers the controls of the page, the scroll list and the cards in one vector,
 * creates them together in the host's element list, and keeps a Card with its check for each. When
 * onShow calls refresh, it hides every card, collects those whose check passes, sorts them, runs
 * their fills and sets their positions. The fills go through fillSlot, which keeps previews in
 * step with the icons, and onClickReward reads that map when an icon is tapped.
 */
#include "game/ui/Pay/RechargeGiftWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/LaunchInit.h"

namespace rpg {

namespace {
constexpr const char* kGiftPage = "rechargeGiftWindow";
constexpr const char* kGiftList = "rechargeGiftWindow_list";
constexpr const char* kFirstPay = "rechargeGiftWindow_firstPay";
constexpr const char* kMonthCard = "rechargeGiftWindow_MonthCard";
constexpr const char* kDailyPay = "rechargeGiftWindow_dailyPay";
constexpr float kPageX = 26;
constexpr float kGiftSlot = 96;
constexpr int kFirstPaySlots = 4;
constexpr int kVipSlots = 2;

// The daily top-up's fixed rewards: entry and count.
const std::pair<int64_t, int64_t> kDailyRewards[] = {{40024, 3}, {40026, 5}, {40027, 5}};

const XmlStyle kCardText{.default_color = "white", .defalut_font = "ht_20_lc", .no_change_color = true};

// Slot 2 of the first top-up card is rechargeGiftWindow_firstPay_slot2; the slot's parts add
// _icon, _frame or _name to that.
std::string giftSlot(const std::string& card, int i) { return card + "_slot" + std::to_string(i); }


// Replaces the box's text. The clear matters because VIP cards are written again at each refresh.
// A null box, or one that is not a RichDisplayer, is skipped silently.
void writeGiftText(ui::Control* box, const std::string& text, const XmlStyle& style) {
    auto* rich = dynamic_cast<ui::RichDisplayer*>(box);
    if (!rich) return;
    rich->clear();
    rich->addText(XmlConverter::parseText(text, style));
}
}  // namespace

RechargeGiftWindow::RechargeGiftWindow(PayFrame* host, ui::Control* rootFrame) : PayTabPage(host, rootFrame) {
    using T = ui::ControlType;
    std::vector<ElemInfo> controls{
        {.index_type = T::Window, .name = kGiftPage, .x = kPageX, .y = PayFrame::kPageY, .w = kCardW + 10,
         .h = PayFrame::kPageH, .visible = false},
        {.index_type = T::ScrollWidget, .name = kGiftList, .parent = kGiftPage, .x = 0, .y = 0, .w = kCardW + 10,
         .h = PayFrame::kPageH},
    };
    buildFirstPay(controls);
    buildMonthCard(controls);
    buildDailyPay(controls);
    for (const Value& key : [] {
             std::vector<Value> keys;
             const Value rows = SortedTableRows("VIPExplain");
             for (size_t i = 1; i <= rows.len(); ++i) keys.push_back(rows.get(static_cast<int64_t>(i)).get(1));
             return keys;
         }()) {
        const int64_t level = key.toInteger();
        // Column 1 of a row is its VIP level. Levels 0 and 1 get no card, so the VIP cards start
        // at level 2 at the earliest.
        if (level == 0 || level == 1) continue;
        buildVip(controls, level);
    }
    // One call creates everything, so elem finds the controls from here on; the text writes and
    // the hiding below depend on that.
    ui_util::CreateElem(controls, frame, host->mElemList, this);

    // The month card's text is set once, with the price of this moment.
    const std::string month = isEnglish() ? Localize_cns("PAY_LIWU2")
                                          : format(Localize_cns("PAY_LIWU2"), PaySystem::getInstance()->getYuekaRecharge(),
                                                   GetYuanTitle());
    writeGiftText(host->elem(std::string(kMonthCard) + "_text"), month, kCardText);
    writeGiftText(host->elem(std::string(kDailyPay) + "_text"), Localize_cns("PAY_LIWU3"), kCardText);
    writeGiftText(host->elem(std::string(kFirstPay) + "_text"), Localize_cns("PAY_LIWU1"), kCardText);
    for (const Card& card : cards) host->elem(card.name)->setVisible(false);
}

// ---- cards

void RechargeGiftWindow::buildFirstPay(std::vector<ElemInfo>& out) {
    using T = ui::ControlType;
    out.push_back({.index_type = T::Window, .name = kFirstPay, .parent = kGiftList, .x = 5, .y = 0, .w = kCardW,
                   .h = kCardH, .image = "chongzi_01"});
    out.push_back({.index_type = T::RichDisplayer, .name = std::string(kFirstPay) + "_text", .parent = kFirstPay,
                   .x = 20, .y = 10, .w = kCardW - 40, .h = 40});
    for (int i = 1; i <= kFirstPaySlots; ++i)
        pay_rewards::AddSlot(out, kFirstPay, giftSlot(kFirstPay, i), 40 + static_cast<float>(i - 1) * 135, 60, kGiftSlot,
                             &RechargeGiftWindow::onClickReward);
    // The save record must read exactly 1 for this card to show. The refresh captures this page,
    // so a Card must not be used after the page is gone.
    cards.push_back({.name = kFirstPay, .sort = 1,
                     .check = [](const Card&) { return getSaveRecord(opSaveRecordKey::IsFirstRecharge).toInteger() == 1; },
                     .refresh = [this](const Card& c) { refreshFirstPay(c); }});
}

void RechargeGiftWindow::buildMonthCard(std::vector<ElemInfo>& out) {
    using T = ui::ControlType;
    out.push_back({.index_type = T::Window, .name = kMonthCard, .parent = kGiftList, .x = 5, .y = 0, .w = kCardW,
                   .h = kCardH, .image = "chongzi_02"});
    out.push_back({.index_type = T::RichDisplayer, .name = std::string(kMonthCard) + "_text", .parent = kMonthCard,
                   .x = 20, .y = 30, .w = kCardW - 40, .h = 110});
    // Passes its check every time and has no fill, since the constructor sets its text; refresh
    // tests for the empty function before calling it.
    cards.push_back({.name = kMonthCard, .sort = 2, .check = [](const Card&) { return true; }, .refresh = {}});
}

void RechargeGiftWindow::buildDailyPay(std::vector<ElemInfo>& out) {
    using T = ui::ControlType;
    out.push_back({.index_type = T::Window, .name = kDailyPay, .parent = kGiftList, .x = 5, .y = 0, .w = kCardW,
                   .h = kCardH, .image = "chongzi_03"});
    out.push_back({.index_type = T::RichDisplayer, .name = std::string(kDailyPay) + "_text", .parent = kDailyPay,
                   .x = 20, .y = 10, .w = kCardW - 40, .h = 40});
    // The three slots must match the entries of kDailyRewards, as refreshDailyPay fills one slot
    // per entry and looks its controls up by name. Slot 1 alone gets the last argument, and it is
    // also the one whose _name control is given a title.
    for (int i = 1; i <= 3; ++i)
        pay_rewards::AddSlot(out, kDailyPay, giftSlot(kDailyPay, i), 60 + static_cast<float>(i - 1) * 170, 50, 90,
                             &RechargeGiftWindow::onClickReward, i == 1);
    cards.push_back({.name = kDailyPay, .sort = 3,
                     .check =
                         [](const Card&) {
                             // The age limit is exclusive: a role 604799 seconds old can still get
                             // the card, one of 604800 cannot. The card also goes once the
                             // dailyRecharge record is set.
                             const int64_t age = GetServerTime() - RoleSystem::getInstance()->getRoleCreateTime();
                             return age < kDailyCardSeconds && !pay_rewards::IsRecordSet(getSaveRecord(opSaveRecordKey::dailyRecharge));
                         },
                     .refresh = [this](const Card& c) { refreshDailyPay(c); }});
}

void RechargeGiftWindow::buildVip(std::vector<ElemInfo>& out, int64_t level) {
    using T = ui::ControlType;
    const std::string name = vipCardName(level);
    out.push_back({.index_type = T::Window, .name = name, .parent = kGiftList, .x = 5, .y = 0, .w = kCardW, .h = kCardH,
                   .image = "chongZhiDikuang_01"});
    // Both headings, the VIP image with its number and the rank badge, are created for each level;
    // refreshVip shows one and hides the other.
    out.push_back({.index_type = T::Label, .name = name + "_vipImage", .parent = name, .x = 20, .y = 15, .w = 90,
                   .h = 45, .image = "VIP" + std::to_string(level)});
    out.push_back({.index_type = T::Label, .name = name + "_vipNum", .parent = name, .x = 112, .y = 15, .w = 60, .h = 45,
                   .title = "", .font = "ht_28_lc_stroke_ublack", .color = "orange"});
    out.push_back({.index_type = T::Label, .name = name + "_rank", .parent = name, .x = 20, .y = 10, .w = 150, .h = 55,
                   .image = "VIPbiaoShi_houjue2"});
    out.push_back({.index_type = T::RichDisplayer, .name = name + "_text", .parent = name, .x = 20, .y = 68, .w = 330,
                   .h = 60});
    out.push_back({.index_type = T::Label, .name = name + "_amount", .parent = name, .x = 20, .y = 132, .w = 330, .h = 30,
                   .title = "", .font = "ht_20_lc", .color = "navajowhite"});
    for (int i = 1; i <= kVipSlots; ++i)
        pay_rewards::AddSlot(out, name, giftSlot(name, i), 365 + static_cast<float>(i - 1) * 110, 40, kGiftSlot,
                             &RechargeGiftWindow::onClickReward);
    // Adding 3 puts the VIP cards after the three fixed ones, in rising level: level 2 sorts as 5,
    // behind the daily card's 3. A hero of VIP 4 gets the cards from level 5 up.
    cards.push_back({.name = name, .sort = static_cast<int>(level) + 3, .level = level,
                     .check = [](const Card& c) { return VipSystem::getInstance()->GetVipLevel() < c.level; },
                     .refresh = [this](const Card& c) { refreshVip(c); }});
}

// ---- life

void RechargeGiftWindow::onShow() {
    // A repeated show does nothing; the cards are refreshed again once onHide has cleared the
    // flag.
    if (show) return;
    show = true;
    host->elem(kGiftPage)->setVisible(true);
    refresh();
}

void RechargeGiftWindow::onHide() {
    if (!show) return;
    show = false;
    host->elem(kGiftPage)->setVisible(false);
}

void RechargeGiftWindow::onClickReward(const Value& args) {
    // The map is keyed by icon name, which is what the tap's name argument has to match. An icon
    // whose slot was left empty has no entry, so its tap ends here.
    auto it = previews.find(args["name"].toString());
    if (it == previews.end()) return;
    pay_rewards::ShowRewardPreview(it->second);
}

// ---- refresh

void RechargeGiftWindow::refresh() {
    // Pointers into cards stay valid because nothing adds to or removes from that vector during a
    // refresh.
    std::vector<const Card*> collected;
    for (const Card& card : cards) {
        // Hiding every card first takes away those shown last time whose check no longer passes.
        host->elem(card.name)->setVisible(false);
        if (card.check(card)) collected.push_back(&card);
    }
    std::stable_sort(collected.begin(), collected.end(), [](const Card* a, const Card* b) { return a->sort < b->sort; });
    shown_.clear();
    float y = 0;
    for (const Card* card : collected) {
        // Filled while still hidden, then shown and placed below the previous one. At 175 high,
        // three cards stand at y 0, 175 and 350 and give a content height of 525.
        if (card->refresh) card->refresh(*card);
        ui::Control* panel = host->elem(card->name);
        panel->setVisible(true);
        panel->setPos(5, y);
        y += panel->height();
        shown_.push_back(card->name);
    }
    if (auto* list = host->elem<ui::ScrollArea>(kGiftList)) {
        list->setContentSize(kCardW + 10, collected.empty() ? 10 : y);
        list->scrollTo(0, 0);
    }
}

bool RechargeGiftWindow::fillSlot(const std::string& slot, const Value& tuple, bool fixedQuality) {
    const std::string icon = slot + "_icon";
    // The old preview goes before any early return, so a slot that ends up empty does not open the
    // reward it held last time.
    previews.erase(icon);
    pay_rewards::ClearSlot(*host, slot);
    if (!tuple.isTable()) return false;
    // A tuple reads {kind, entry, count}, such as {"item", 40024, 3}; the count is used for items
    // alone. A first field that is not text gives an empty kind, which ends as false with the slot
    // cleared.
    const std::string kind = tuple.get(1).isText() ? tuple.get(1).text() : "";
    const int64_t entry = tuple.get(2).toInteger();
    if (kind == "pet") {
        pay_rewards::FillPetSlot(*host, slot, entry);
    } else if (kind == "item") {
        pay_rewards::FillItemSlot(*host, slot, entry, tuple.get(3).toInteger());
        // Takes the frame from the item's own quality, or kuang_1 when it has none.
        if (fixedQuality) {
            const Value quality = GetItemImageNameByEntryId(entry).quality;
            host->elem(slot + "_frame")
                ->setImage(quality.isNil() ? "kuang_1" : EquipQualityImage(static_cast<int>(quality.toInteger())));
        }
    } else {
        return false;
    }
    previews[icon] = tuple;
    return true;
}

void RechargeGiftWindow::refreshFirstPay(const Card& card) {
    // Without a reward list each slot is given nil, which clears both the slot and its preview.
    const Value rewards = GetDataRow("RechargeConfig", 1).get("firstRecharge");
    for (int i = 1; i <= kFirstPaySlots; ++i)
        fillSlot(giftSlot(card.name, i), rewards.isTable() ? rewards.get(i) : Value(), true);
}

void RechargeGiftWindow::refreshDailyPay(const Card& card) {
    int i = 0;
    for (const auto& [entry, count] : kDailyRewards) {
        const std::string slot = giftSlot(card.name, ++i);
        fillSlot(slot, Value::list({"item", entry, count}), false);
        if (i == 1) {
            const Value caption = GetItemImageNameByEntryId(entry).caption;
            host->elem(slot + "_name")->setTitle(caption.isNil() ? std::string() : caption.toString());
        }
    }
}

void RechargeGiftWindow::refreshVip(const Card& card) {
    const std::string& name = card.name;
    const Value row = GetDataRow("VIPExplain", card.level);
    const bool special = pay_rewards::IsSpecialVipLevel(card.level);
    host->elem(name + "_rank")->setVisible(special);
    host->elem(name + "_rank")->setImage(pay_rewards::VipRankImage(card.level, "2"));
    host->elem(name + "_vipImage")->setVisible(!special);
    host->elem(name + "_vipImage")->setImage(special ? "" : "VIP" + std::to_string(card.level));
    host->elem(name + "_vipNum")->setVisible(!special);
    host->elem(name + "_vipNum")->setTitle(special ? "" : std::to_string(card.level));
    writeGiftText(host->elem(name + "_text"), row.get("introduce").isNil() ? "" : row.get("introduce").toString(),
              {.default_color = "white", .defalut_font = "ht_20_lc", .no_change_font = true});
    host->elem(name + "_amount")->setTitle(format(Localize_cns("PRICE_TITLE2"), row.get("jingshi").toInteger()));
    const Value prizes = row.get("prizeList");
    for (int i = 1; i <= kVipSlots; ++i) {
        const std::string slot = giftSlot(name, i);
        // A missing prize list gives nil for both slots, and they are hidden. Since filled is true
        // just for a usable tuple, the pet test below can read entry i of the list.
        const bool filled = fillSlot(slot, prizes.isTable() ? prizes.get(i) : Value(), false);
        pay_rewards::ShowSlot(*host, slot, filled);
        // Comes after the fill so that the pet's quality frame is the one that stays.
        if (filled && prizes.get(i).get(1).toString() == "pet")
            host->elem(slot + "_frame")->setImage(PetSystem::getInstance()->getPetQualityCase(prizes.get(i).get(2).toInteger()));
    }
}

}  // namespace rpg
