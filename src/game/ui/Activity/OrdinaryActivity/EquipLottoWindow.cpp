/*
 * Runs the equipment draw page: it lays out the slots of the wheel, sends single and ten-fold
 * draws, and shows what was won. A draw goes through spin, which sends it with sendDraw; the reply
 * arrives in onUpdate. For a single draw onUpdate stores the prize's id and quality, then starts
 * the spin, which asks chooseStop for a slot of that quality and ends in finishRound. A ten-fold
 * draw skips the wheel and opens a result window. stopEntryID, stopQuality, itemDate and
 * tipTypeList carry the round from the reply to the end of the spin and to later taps.
 */
#include "game/ui/Activity/OrdinaryActivity/EquipLottoWindow.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LotteryMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Activity/Recharge/EquipLottoFrames.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr const char* kEquipArea = "Lotto_wnd";
constexpr float kEquipAreaY = 130;
constexpr const char* kEquipBoard = "lotto_board";

// Keyed by the same qualities, 101 to 103, that tierSlots accepts; a new quality needs an entry in
// both.
constexpr EquipLottoQuality kEquipQualities[] = {
    {101, "kuang_2", "lime", "FUNTIPS_HIMI15"},
    {102, "kuang_3", "cyan", "FUNTIPS_HIMI16"},
    {103, "kuang_5", "orange", "FUNTIPS_HIMI17"},
};

std::string equipSlot(const char* part, int i) { return part + std::to_string(i); }

// Lists in a Value count from 1. A reply without a table gives an empty Value, which onUpdate then
// treats as no prize.
Value firstEquipItem(const Value& list) { return list.isTable() ? list.get(1) : Value(); }
}  // namespace

// The pointer leads into a constant table and stays valid; a quality outside 101 to 103 gives
// null.
const EquipLottoQuality* equipLottoQuality(int quality) {
    for (const EquipLottoQuality& q : kEquipQualities)
        if (q.quality == quality) return &q;
    return nullptr;
}

// The spin's callback holds this window's address and reads stopQuality when called, so the prize
// passed to it goes unused.
EquipLottoWindow::EquipLottoWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : ActivityBaseWnd(host, rootFrame, rootWindow),
      spin(SpinParams{.chooseStop = [this](const Value& prize) { return chooseStop(prize); }}) {
    needDiamondOnce = opFateLottery::equipLotteryGold;
    tipTypeList.fill(kTapPartList);
}

EquipLottoWindow::~EquipLottoWindow() { hideWindow(); }

// Must name the same slots as tierSlots(103): one decides the art and the tap preview, the other
// where a prize of that quality stops.
bool EquipLottoWindow::isGoldSlot(int slot) { return slot == 7 || slot == 10 || slot == 14 || slot == 17; }

// The three lists share out slots 1 to 18, each in exactly one list: eight for 101, six for 102
// and four for 103. An unknown quality gives an empty list, which callers take as no place to
// stop.
std::vector<int> EquipLottoWindow::tierSlots(int quality) {
    switch (quality) {
        case 101: return {2, 4, 6, 9, 11, 13, 15, 18};
        case 102: return {1, 3, 5, 8, 12, 16};
        case 103: return {7, 10, 14, 17};
        default: return {};
    }
}

// Ten single draws less a tenth: a single price of 50 gives 50 * 10 * 0.9 = 450. 0.9 has no exact
// binary form, so the product is rounded, where a plain cast could lose 1.
int64_t EquipLottoWindow::tenPrice() const { return static_cast<int64_t>(std::llround(needDiamondOnce * 10 * 0.9)); }

// ---- life

void EquipLottoWindow::onLoad() {
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::Window, .name = kEquipArea, .x = 0, .y = kEquipAreaY, .w = LottoSpin::kAreaW,
                 .h = LottoSpin::kAreaH, .image = "chouJiangDiTu", .visible = false});
    // Each slot's controls carry its number at the end of their names, as in image7. equipSlot
    // finds them by it, and clickItem reads the slot back from it.
    for (int i = 1; i <= kSlots; ++i) {
        const ui::Point p = LottoSpin::slotPoint(i);
        const std::string cell = equipSlot("slot", i);
        const bool gold = isGoldSlot(i);
        c.push_back({.index_type = T::Window, .name = cell, .parent = kEquipArea, .x = p.x, .y = p.y, .w = LottoSpin::kCell,
                     .h = LottoSpin::kCell});
        c.push_back(LottoSpin::highlightElem(i, cell));
        // Lies in the same cell as the button, so it lets touches pass through to it.
        c.push_back({.index_type = T::Label, .name = equipSlot("image_kuang", i), .parent = cell, .x = 0, .y = 0,
                     .w = LottoSpin::kCell, .h = LottoSpin::kCell, .image = gold ? "kuang_5" : "kuang_3",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Window, .name = equipSlot("image_bg", i), .parent = cell, .x = 10, .y = 10, .w = 80,
                     .h = 80});
        c.push_back({.index_type = T::Button, .name = equipSlot("image", i), .parent = equipSlot("image_bg", i), .x = 0,
                     .y = 0, .w = 80, .h = 80, .image = gold ? "baoXiang_jin" : "baoXiang_Lan", .event_name = E::MouseUp,
                     .fun_index = &EquipLottoWindow::clickItem});
        c.push_back({.index_type = T::Label, .name = equipSlot("pricenum", i), .parent = cell, .x = 50, .y = 64, .w = 40,
                     .h = 22, .title = "", .font = "ht_20_cc", .color = "white", .visible = false,
                     .touchPassThrough = true});
        c.push_back(LottoSpin::glowElem(i, cell));
    }
    c.push_back({.index_type = T::Label, .name = "hint_icon", .x = 40, .y = kEquipAreaY + 662, .w = 40,
                 .h = 40, .image = "tanHao"});
    c.push_back({.index_type = T::Label, .name = "hint_text", .x = 90, .y = kEquipAreaY + 662, .w = 520,
                 .h = 40, .titleKey = "EQUIP_LOTTO_LABEL_1", .font = "ht_22_cc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Window, .name = kEquipBoard, .parent = kEquipArea, .x = 150, .y = 140, .w = 340, .h = 400});
    c.push_back({.index_type = T::Label, .name = "role_title", .parent = kEquipBoard, .x = 20, .y = 20, .w = 120, .h = 40,
                 .titleKey = "I_HAVE_TITLE", .font = "ht_24_cc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Button, .name = "btn_zuanshi", .parent = kEquipBoard, .x = 140, .y = 20, .w = 180, .h = 40,
                 .scale_image = "rchd_huoDongTuHeibg3", .event_name = E::MouseUp,
                 .fun_index = &EquipLottoWindow::OpenChangeFrame});
    c.push_back({.index_type = T::Label, .name = "role_zuanshi", .parent = "btn_zuanshi", .x = 0, .y = 0, .w = 180,
                 .h = 40, .title = "0", .font = "ht_24_cc_stroke_ublack", .color = "gold", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "lotto_once_pay_zuanshi", .parent = kEquipBoard, .x = 20, .y = 150, .w = 140,
                 .h = 36, .title = "0", .font = "ht_24_cc_stroke_ublack", .color = "gold"});
    c.push_back({.index_type = T::Button, .name = "btn_lotto", .parent = kEquipBoard, .x = 20, .y = 190, .w = 140, .h = 70,
                 .titleKey = "START_LOTTO_ONE", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &EquipLottoWindow::onLottoOnce});
    c.push_back({.index_type = T::Label, .name = "lotto_ten_pay_zuanshi", .parent = kEquipBoard, .x = 180, .y = 150, .w = 140,
                 .h = 36, .title = std::to_string(tenPrice()), .font = "ht_24_cc_stroke_ublack", .color = "gold"});
    c.push_back({.index_type = T::Button, .name = "btn_lotto_ten", .parent = kEquipBoard, .x = 180, .y = 190, .w = 140,
                 .h = 70, .titleKey = "START_LOTTO_TEN", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &EquipLottoWindow::onLottoTen});
    c.push_back({.index_type = T::Label, .name = "discount_tag", .parent = "btn_lotto_ten", .x = 90, .y = -10, .w = 60,
                 .h = 40, .image = "9zheBiaoQian", .touchPassThrough = true, .overflow = true});
    c.push_back(LottoSpin::maskElem());
    ui_util::CreateElem(c, rootFrame_, mElemList, this);

    // Follows CreateElem, which fills the element map that the spin works on.
    spin.bind(mElemList, "btn_lotto");
    spin.sendDraw = [](int kind) {
        sendLotteryEquip(kind);
    };
    // The same top-up entry that a tap on the balance button opens.
    spin.openTopUp = [this] { OpenChangeFrame(); };
    spin.onFinishRound = [this](int s) { finishRound(s); };
}

void EquipLottoWindow::onShow() {
    // Removed before being added, so that a repeated onShow without an onHide does not leave the
    // handlers registered twice.
    UnRegisterEvent(EventDefine::EQUIP_LOTTO_ONCE, &EquipLottoWindow::onUpdate, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipLottoWindow::refreshRoleGold, this);
    RegisterEvent(EventDefine::EQUIP_LOTTO_ONCE, &EquipLottoWindow::onUpdate, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipLottoWindow::refreshRoleGold, this);
    needDiamondOnce = opFateLottery::equipLotteryGold;
    spin.restAtShow();
    // Forgets the last round. With quality 0 tierSlots is empty, so chooseStop has no slot to
    // offer until a reply sets a real one.
    stopEntryID = 0;
    stopQuality = 0;
    itemDate = Value();
    setBoxImage();
    tipTypeList.fill(kTapPartList);
    if (ui::Control* area = mElemList[kEquipArea]) area->setVisible(true);
    if (ui::Control* once = mElemList["lotto_once_pay_zuanshi"]) once->setTitle(std::to_string(needDiamondOnce));
    refreshRoleGold();
}

void EquipLottoWindow::onHide() {
    UnRegisterEvent(EventDefine::EQUIP_LOTTO_ONCE, &EquipLottoWindow::onUpdate, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipLottoWindow::refreshRoleGold, this);
    // Ends any spin in progress, since the page's handlers are gone and its area is about to be
    // hidden.
    spin.halt();
    if (ui::Control* area = mElemList[kEquipArea]) area->setVisible(false);
}

// Serves both as the HERO_INFO_UPDATE handler and as a direct call from onShow; it reads the
// hero's gold afresh and ignores the argument.
void EquipLottoWindow::refreshRoleGold(const Value&) {
    if (ui::Control* gold = mElemList["role_zuanshi"]) gold->setTitle(std::to_string(GetHeroProperty("gold").toInteger()));
}

// Puts the closed boxes back, undoing the prize picture that finishRound left in a slot.
void EquipLottoWindow::setBoxImage() {
    for (int i = 1; i <= kSlots; ++i)
        if (ui::Control* image = mElemList[equipSlot("image", i)]) image->setImage(isGoldSlot(i) ? "baoXiang_jin" : "baoXiang_Lan");
}

// ---- draws

void EquipLottoWindow::onLottoOnce(const Value&) {
    // The price goes in twice, as the amount and inside the question text, and the type tells the
    // server which draw is meant.
    spin.askDraw(needDiamondOnce, format(Localize_cns("LABEL_EQUIP_LOTTO_13"), needDiamondOnce), opLotteryEquipType::Once);
}

void EquipLottoWindow::onLottoTen(const Value&) {
    // Worked out once, so that the amount and the text shown to the player agree.
    const int64_t price = tenPrice();
    spin.askDraw(price, format(Localize_cns("LABEL_EQUIP_LOTTO_14"), price), opLotteryEquipType::Times);
}

void EquipLottoWindow::OpenChangeFrame(const Value&) {
    pay_rewards::OpenTopUp(2);
}

// Picks at random among the slots of the won quality. The server has already fixed the prize, so
// the choice only affects where the wheel stops.
std::optional<int> EquipLottoWindow::chooseStop(const Value&) const {
    const std::vector<int> slots = tierSlots(stopQuality);
    if (slots.empty()) return std::nullopt;
    // The draw counts from 1 and the vector from 0. For quality 103 a draw of 3 gives index 2,
    // slot 14.
    return slots[static_cast<size_t>(GameRandom(1, static_cast<int>(slots.size())) - 1)];
}

void EquipLottoWindow::onUpdate(const Value& args) {
    // Cleared before anything else, so that the early returns below also end the wait for a reply.
    spin.sendingMessage = 0;
    const int64_t kind = args.get("ltype").toInteger();
    const Value prizes = args.get("EquipLottoTable");
    if (kind == opLotteryEquipType::Once) {
        const Item* won = Item::from(firstEquipItem(prizes));
        if (!won) {
            Log::Error("EquipLottoWindow.onUpdate a one-draw reply without a prize, no spin");
            return;
        }
        // Stored before startFor, because chooseStop and finishRound read these fields and not the
        // reply.
        stopEntryID = won->getEntryId();
        stopQuality = static_cast<int>(won->getProperty("equip_quality").toInteger());
        itemDate = prizes;
        // A quality without slots gives the wheel nowhere to stop, so no spin starts and the boxes
        // stay as they were.
        if (tierSlots(stopQuality).empty()) {
            Log::Error("stopQuality is NULL");
            return;
        }
        // The previous round's picture and tap mark go together; otherwise a closed box would
        // still open the tips of a won item.
        setBoxImage();
        tipTypeList.fill(kTapPartList);
        spin.startFor(firstEquipItem(prizes));
        return;
    }
    // No spin here: the whole prize list goes to the result window, and the single draw's fields
    // stay untouched.
    if (kind == opLotteryEquipType::Times)
        if (auto* ten = WngMrg::getInstance()->getWindow<LottoTenTimesPriceFrame>("LottoTenTimesPriceFrame")) {
            ten->setRecruitPrize(prizes);
            ten->showWnd();
        }
}

// Called by the spin with the slot it stopped at. Shows the prize in that slot, opens the result
// window and marks the slot for later taps.
void EquipLottoWindow::finishRound(int s) {
    if (s < 1 || s > kSlots) return;
    if (ui::Control* image = mElemList[equipSlot("image", s)])
        image->setImage(GetItemImageNameByEntryId(Value(stopEntryID)).image);
    if (auto* popup = WngMrg::getInstance()->getWindow<EquipLottoShowEquipTipsFrame>("EquipLottoShowEquipTipsFrame")) {
        popup->setTable(stopQuality, stopEntryID, firstEquipItem(itemDate));
        popup->showWnd();
    }
    // Slots count from 1 and the array from 0, so slot 9 marks entry 8. The mark lasts until the
    // next single draw or the next onShow.
    tipTypeList[static_cast<size_t>(s - 1)] = kTapWon;
}

void EquipLottoWindow::clickItem(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    // A tap on image12 gives 12. A control without a number, or with one out of range, is ignored,
    // which also keeps the array index below valid.
    const std::optional<int> slot = tapped ? ui_util::NameEndNumber(tapped->name()) : std::nullopt;
    if (!slot || *slot < 1 || *slot > kSlots) return;
    // The slot that holds the last prize shows that item; the others show a preview for their kind
    // of slot.
    if (tipTypeList[static_cast<size_t>(*slot - 1)] == kTapWon) {
        ShowWonItemTips(firstEquipItem(itemDate));
        return;
    }
    if (auto* parts = WngMrg::getInstance()->getWindow<EquipLottoTipsFrame>("EquipLottoTipsFrame")) {
        parts->setTable(isGoldSlot(*slot) ? 103 : 102, {3, 4, 5, 6, 7, 8});
        parts->showWnd();
    }
}

}  // namespace rpg
