/*
 * Builds a wheel panel on its host's frame and carries a draw from the tap to the prize popup. A
 * draw button goes through spin.askDraw, the sendDraw hook sends the request, and the reply comes
 * back as the ACTIVITY_LOTTO_ONCE event in onUpdate. A one-draw then turns the wheel to the slot
 * that chooseStop names, and finishRound opens the popup; a ten-draw opens its list without a
 * spin. The panel listens only between onShow and onHide. Prices, prizes and the end time are read
 * from WelfareLottery at each use, not kept.
 */
#include "game/ui/Activity/Recharge/ActivityLottoWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/LotteryMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr const char* kWelfareArea = "Lotto_wnd";
constexpr float kWelfareAreaY = 150;
constexpr const char* kWelfareBoard = "lotto_board";

// Joins a part and a slot number, so "image" and 3 give "image3". clickItem relies on the number
// standing at the end of the name.
std::string welfareSlot(const char* part, int i) { return part + std::to_string(i); }

// A missing value is shown as "0", so a label never goes blank while the data is not there.
std::string welfarePrice(const Value& v) { return v.isNil() ? std::string("0") : v.toString(); }
}  // namespace

ActivityLottoWindow::ActivityLottoWindow(BaseWnd* host, ui::Control* hostFrame, ui::Control*, int)
    : logicFrame(host),
      frame(hostFrame),
      spin(SpinParams{.chooseStop = [this](const Value& prize) { return chooseStop(prize); }}) {
    std::vector<ElemInfo> c;
    // The strip starts at 150 - 46 = 104 and is 40 high, so it ends 6 points above the wheel's
    // area.
    c.push_back({.index_type = T::Label, .name = "tips_bg", .x = 20, .y = kWelfareAreaY - 46, .w = 600, .h = 40,
                 .scale_image = "rchd_huoDongTuHeibg3"});
    c.push_back({.index_type = T::Label, .name = "tips", .parent = "tips_bg", .x = 0, .y = 0, .w = 600, .h = 40,
                 .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Window, .name = kWelfareArea, .x = 0, .y = kWelfareAreaY, .w = LottoSpin::kAreaW,
                 .h = LottoSpin::kAreaH, .image = "chouJiangDiTu", .visible = false});
    for (int i = 1; i <= kSlots; ++i) {
        const ui::Point p = LottoSpin::slotPoint(i);
        const std::string cell = welfareSlot("slot", i);
        c.push_back({.index_type = T::Window, .name = cell, .parent = kWelfareArea, .x = p.x, .y = p.y, .w = LottoSpin::kCell,
                     .h = LottoSpin::kCell});
        c.push_back(LottoSpin::highlightElem(i, cell));
        c.push_back({.index_type = T::Label, .name = welfareSlot("image_kuang", i), .parent = cell, .x = 10, .y = 10,
                     .w = 80, .h = 80, .image = "kuang_4", .touchPassThrough = true});
        c.push_back({.index_type = T::Button, .name = welfareSlot("image", i), .parent = cell, .x = 14, .y = 14, .w = 72,
                     .h = 72, .event_name = E::MouseUp, .fun_index = &ActivityLottoWindow::clickItem});
        c.push_back({.index_type = T::Button, .name = welfareSlot("item_name", i), .parent = cell, .x = 0, .y = 86,
                     .w = 100, .h = 14, .title = "xxxxx", .font = "ht_20_cc", .color = "white",
                     .event_name = E::MouseUp, .fun_index = &ActivityLottoWindow::clickItem});
        // The count lies over the lower right part of the image button, so it lets touches
        // through; otherwise a tap there would not open the preview.
        c.push_back({.index_type = T::Label, .name = welfareSlot("pricenum", i), .parent = cell, .x = 50, .y = 64, .w = 40,
                     .h = 22, .title = "x1", .font = "ht_20_cc", .color = "white", .touchPassThrough = true});
        c.push_back(LottoSpin::glowElem(i, cell));
    }
    c.push_back({.index_type = T::Window, .name = kWelfareBoard, .parent = kWelfareArea, .x = 150, .y = 140, .w = 340, .h = 400});
    c.push_back({.index_type = T::Label, .name = "role_title", .parent = kWelfareBoard, .x = 20, .y = 20, .w = 120, .h = 40,
                 .titleKey = "I_HAVE_TITLE", .font = "ht_24_cc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Button, .name = "btn_zuanshi", .parent = kWelfareBoard, .x = 140, .y = 20, .w = 180,
                 .h = 40, .scale_image = "rchd_huoDongTuHeibg3", .event_name = E::MouseUp,
                 .fun_index = &ActivityLottoWindow::OpenChangeFrame});
    // The label covers its button completely and has to pass touches on, or the button could not
    // be tapped.
    c.push_back({.index_type = T::Label, .name = "role_zuanshi", .parent = "btn_zuanshi", .x = 0, .y = 0, .w = 180,
                 .h = 40, .title = "0", .font = "ht_24_cc_stroke_ublack", .color = "gold", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "lotto_once_pay_zuanshi", .parent = kWelfareBoard, .x = 20, .y = 150, .w = 140,
                 .h = 36, .title = "0", .font = "ht_24_cc_stroke_ublack", .color = "gold"});
    c.push_back({.index_type = T::Button, .name = "btn_lotto", .parent = kWelfareBoard, .x = 20, .y = 190, .w = 140, .h = 70,
                 .titleKey = "START_LOTTO_ONE", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &ActivityLottoWindow::onLottoOnce});
    c.push_back({.index_type = T::Label, .name = "lotto_ten_pay_zuanshi", .parent = kWelfareBoard, .x = 180, .y = 150, .w = 140,
                 .h = 36, .title = "0", .font = "ht_24_cc_stroke_ublack", .color = "gold"});
    c.push_back({.index_type = T::Button, .name = "btn_lotto_ten", .parent = kWelfareBoard, .x = 180, .y = 190, .w = 140,
                 .h = 70, .titleKey = "START_LOTTO_TEN", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &ActivityLottoWindow::onLottoTen});
    c.push_back(LottoSpin::maskElem());
    ui_util::CreateElem(c, frame, mElemList, this);

    // Comes after CreateElem because it takes its controls from mElemList. The hooks set below
    // capture this, which holds as long as the panel stays where it was built; spin is a member
    // and goes with it.
    spin.bind(mElemList, "btn_lotto");
    // The lottery's index is read when the draw is sent, not when the panel is built, so it is the
    // one in force at that time.
    spin.sendDraw = [](int kind) {
        sendActivityWelfareLottery(kind, WelfareLottery().get("index").toInteger());
    };
    spin.openTopUp = [this] { OpenChangeFrame(); };
    spin.onFinishRound = [this](int s) { finishRound(s); };
}

// Reached only once the panel's events are given back: the host hides it before it goes.
ActivityLottoWindow::~ActivityLottoWindow() { onHide(); }

// ---- life

void ActivityLottoWindow::onShow() {
    // The host may show the panel repeatedly. Unregistering first keeps one handler for each
    // event, or a single reply would be handled twice.
    UnRegisterEvent(EventDefine::ACTIVITY_LOTTO_ONCE, &ActivityLottoWindow::onUpdate, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &ActivityLottoWindow::refreshRoleGold, this);
    RegisterEvent(EventDefine::ACTIVITY_LOTTO_ONCE, &ActivityLottoWindow::onUpdate, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &ActivityLottoWindow::refreshRoleGold, this);
    spin.restAtShow();
    // The last draw's result is forgotten here, so it can't reach a popup in a new showing.
    stopEntryID = 0;
    itemDate = Value();
    setBoxImage();
    if (ui::Control* area = mElemList[kWelfareArea]) area->setVisible(true);
    refreshLayer();
}

void ActivityLottoWindow::onHide() {
    UnRegisterEvent(EventDefine::ACTIVITY_LOTTO_ONCE, &ActivityLottoWindow::onUpdate, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &ActivityLottoWindow::refreshRoleGold, this);
    // With the reply handler already gone, no reply can start the halted wheel again before the
    // next show.
    spin.halt();
    if (ui::Control* area = mElemList[kWelfareArea]) area->setVisible(false);
}

// ---- texts and slots

void ActivityLottoWindow::refreshLayer() {
    const Value lottery = WelfareLottery();
    // The title belongs to the host's template, so it is looked up in the host's controls, not in
    // the panel's own list.
    if (logicFrame)
        if (ui::Control* title = logicFrame->mElemList["title"]) title->setTitle(lottery.get("title").toString());
    const int64_t end = lottery.get("endTime").toInteger();
    // This text stays when the end time has been reached or localDateOf gives no date.
    std::string tips = Localize_cns("YIJIESHU");
    // One is added before the conversion, as the text has no seconds: an end at 23:59:59 reads as
    // 00:00 of the next day, not as 23:59.
    if (GetServerTime() < end)
        if (const std::optional<LocalDate> d = localDateOf(end + 1))
            tips = format(Localize_cns("ACTIVITY_FINISH_TIME"), d->year, d->month, d->day, d->hour, d->minute);
    if (ui::Control* strip = mElemList["tips"]) strip->setTitle(tips);
    if (ui::Control* once = mElemList["lotto_once_pay_zuanshi"]) once->setTitle(welfarePrice(lottery.get("oncePrice")));
    if (ui::Control* ten = mElemList["lotto_ten_pay_zuanshi"]) ten->setTitle(welfarePrice(lottery.get("tenPrice")));
    refreshRoleGold();
}

void ActivityLottoWindow::refreshRoleGold(const Value&) {
    // Serves both as the event's handler and as a direct call from refreshLayer, so it reads the
    // gold afresh and takes nothing from the event's arguments.
    if (ui::Control* gold = mElemList["role_zuanshi"]) gold->setTitle(welfarePrice(GetHeroProperty("gold")));
}

// Builds a new table of the first kSlots prizes in list order, so index i of the ring is slot i of
// the wheel. setBoxImage, chooseStop and clickItem all depend on that match. Without a list the
// ring is empty.
Value ActivityLottoWindow::ringPrizes() const {
    const Value list = WelfareLottery().get("itemList");
    Value ring = Value::table();
    if (!list.isTable()) return ring;
    if (list.len() > static_cast<size_t>(kSlots))
        Log::Error("ActivityLottoWindow itemList holds %d prizes, the ring takes the first %d",
                   static_cast<int64_t>(list.len()), kSlots);
    for (size_t i = 1; i <= list.len() && i <= static_cast<size_t>(kSlots); ++i) ring.push(list.get(static_cast<int64_t>(i)));
    return ring;
}

void ActivityLottoWindow::setBoxImage() {
    const Value ring = ringPrizes();
    for (size_t i = 1; i <= ring.len(); ++i) {
        const int slot = static_cast<int>(i);
        const Value entry = ring.get(static_cast<int64_t>(i));
        ui::Control* frameImage = mElemList[welfareSlot("image_kuang", slot)];
        ui::Control* image = mElemList[welfareSlot("image", slot)];
        ui::Control* count = mElemList[welfareSlot("pricenum", slot)];
        // The reset comes first because the branches below write only a part of the slot: a pet
        // sets no count, and an item without a quality sets no frame.
        if (frameImage) frameImage->setImage("kuang_1");
        if (ui::Control* name = mElemList[welfareSlot("item_name", slot)]) name->setTitle("");
        if (count) count->setTitle("");
        const int64_t id = entry.get("entryId").toInteger();
        if (entry.get("itemType").toString() == "item") {
            const EntryImageName look = GetItemImageNameByEntryId(Value(id));
            if (image) image->setImage(look.image);
            if (!look.quality.isNil() && frameImage) {
                // The result may be empty for a quality that has no frame image; the plain frame
                // set above then stays.
                const std::string q = EquipQualityImage(static_cast<int>(look.quality.toInteger()));
                if (!q.empty()) frameImage->setImage(q);
            }
            if (count) count->setTitle("x" + welfarePrice(entry.get("count")));
        } else if (entry.get("itemType").toString() == "pet") {
            const auto [head, quality] = PetSystem::getInstance()->getPetIconImage(id);
            if (image) image->setImage(head);
            if (frameImage) frameImage->setImage(quality);
        }
    }
}

// ---- draws

void ActivityLottoWindow::onLottoOnce(const Value&) {
    // The price is read at the tap and used for both the amount and the question's text, so the
    // two agree. The last argument is the kind of draw, 1 here and 2 for ten; onUpdate tells the
    // replies apart by the same numbers.
    const int64_t price = WelfareLottery().get("oncePrice").toInteger();
    spin.askDraw(price, format(Localize_cns("LABEL_EQUIP_LOTTO_13"), price), 1);
}

void ActivityLottoWindow::onLottoTen(const Value&) {
    const int64_t price = WelfareLottery().get("tenPrice").toInteger();
    spin.askDraw(price, format(Localize_cns("LABEL_EQUIP_LOTTO_14"), price), 2);
}

void ActivityLottoWindow::OpenChangeFrame(const Value&) {
    pay_rewards::OpenTopUp(2);
}

std::pair<std::string, int64_t> ActivityLottoWindow::prizeKind(const Value& prize) {
    // A pet comes as a table marked with its classname, an item as an Item object; anything else
    // gives an empty kind and entry 0, which the callers test for. The words "pet" and "item" have
    // to equal the itemType words of the lottery's list, since chooseStop compares them.
    if (prize.isTable() && prize.get("classname").toString() == "PetInfo") return {"pet", prize.get("entry").toInteger()};
    if (const Item* item = Item::from(prize)) return {"item", item->getEntryId()};
    return {"", 0};
}

std::optional<int> ActivityLottoWindow::chooseStop(const Value& prize) const {
    const auto [kind, entry] = prizeKind(prize);
    const Value ring = ringPrizes();
    // The same prize may lie in several slots, so all matches are gathered and one is drawn. With
    // slots 3 and 7 matching, GameRandom(1, 2) gives 1 or 2, and taking 1 off makes it an index
    // into the vector.
    std::vector<int> candidates;
    for (size_t i = 1; i <= ring.len(); ++i) {
        const Value e = ring.get(static_cast<int64_t>(i));
        if (e.get("itemType").toString() == kind && e.get("entryId").toInteger() == entry)
            candidates.push_back(static_cast<int>(i));
    }
    // A prize that is not on the ring still needs a stop, and slot 10 serves for it. The popup
    // shows the right prize all the same, as it reads the stored reply and not the slot.
    if (candidates.empty()) return 10;
    return candidates[static_cast<size_t>(GameRandom(1, static_cast<int>(candidates.size())) - 1)];
}

void ActivityLottoWindow::onUpdate(const Value& args) {
    // Cleared ahead of the checks, so a reply without a usable prize resets it too.
    spin.sendingMessage = 0;
    lottoType = static_cast<int>(args.get("lotteryType").toInteger());
    getType = args.get("getType").toString();
    const Value prizes = args.get("ActivityLottoTable");
    if (lottoType == 1) {
        const Value first = prizes.isTable() ? prizes.get(1) : Value();
        if (prizeKind(first).first.empty()) {
            Log::Error("ActivityLottoWindow.onUpdate a one-draw reply without a prize, no spin");
            return;
        }
        // Kept until the wheel stops, as finishRound gets only a slot number and needs the entry
        // and the prize list for its popup.
        stopEntryID = prizeKind(first).second;
        itemDate = prizes;
        // Redraws the slots from the current list just before the spin, so that what they show
        // agrees with the ring chooseStop reads.
        setBoxImage();
        spin.startFor(first);
        return;
    }
    if (lottoType == 2)
        if (auto* ten = WngMrg::getInstance()->getWindow<ActivityLottoTenFrame>("ActivityLottoTenFrame")) {
            // Set before showWnd, because the list fills its rows from these prizes in its onShow.
            ten->setRecruitPrize(prizes);
            ten->showWnd();
        }
}

void ActivityLottoWindow::finishRound(int s) {
    // Only a stop at a slot after a one-draw opens a popup; a ten-draw has already shown its list
    // from onUpdate.
    if (s < 1 || lottoType != 1) return;
    // The popup is chosen by the reply's own getType, not by prizeKind; any word other than "pet"
    // leads to the item popup.
    if (getType == "pet") {
        if (auto* pet = WngMrg::getInstance()->getWindow<ActivityLottoPetFrame>("ActivityLottoPetFrame")) {
            pet->setResult(stopEntryID, false);
            pet->showWnd();
        }
        return;
    }
    if (auto* tips = WngMrg::getInstance()->getWindow<ActivityLottoShowTipsFrame>("ActivityLottoShowTipsFrame")) {
        tips->setTable(stopEntryID, itemDate);
        tips->showWnd();
    }
}

// ---- previews

void ActivityLottoWindow::clickItem(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    // The image and the name of a slot share this handler, and the number ending their names gives
    // the slot, so "image3" and "item_name3" both give 3.
    const std::optional<int> slot = tapped ? ui_util::NameEndNumber(tapped->name()) : std::nullopt;
    if (!slot) return;
    const Value ring = ringPrizes();
    // The wheel may have more slots than the list has prizes; a tap on a slot without one does
    // nothing.
    if (*slot < 1 || static_cast<size_t>(*slot) > ring.len()) return;
    const Value entry = ring.get(*slot);
    showPrizePreview(entry.get("itemType").toString(), entry.get("entryId").toInteger(), preview_);
}

// Shared with the ten-result list, which is why the caller passes in the pointer that holds the
// item.
void ActivityLottoWindow::showPrizePreview(const std::string& kind, int64_t entry, std::shared_ptr<Item>& keep) {
    if (kind == "pet") {
        DisplayPetInfoFrame::showCard(pet_records::PetPlaceholderRecord(entry));
        return;
    }
    // The hint below gets a raw pointer, so the item has to outlive this call in the caller's
    // keep. The next item preview replaces it there.
    keep = Item::New(Value::record({{"entry", entry}}));
    if (keep->isEquip()) {
        // The item is made from its entry alone, so equipment takes the quality of its reference
        // data as its own. A quality of 0 or below leaves both properties unset.
        const int64_t quality = keep->getRefProperty("quality").toInteger();
        if (quality > 0) {
            keep->setProperty("equip_quality", quality);
            keep->setProperty("equip_preview", 1);
        }
    }
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", Value(static_cast<Object*>(keep.get()))}, {"source", "shop"}}));
}

}  // namespace rpg
