/*
 * Runs the six-card prize draw as a chain of callbacks, with `picking` as the gate between them. A
 * confirmed draw goes through startShuffle, a timer to onSpread and a tap in onClickBack, and ends
 * in onResult when the server's event arrives. Cards and list rows both count from 1, so slot 0 of
 * the arrays stays unused and 0 stands for no card. onShow draws the cards from the local config
 * table, while onWelfare stores the day's list in `divination_list`, which onResult needs before
 * it can swap prizes.
 */
#include "game/ui/Activity/Welfare/DivinationWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kDrawPanel = "divination_wnd";
constexpr float kCardX[] = {10, 225, 440};
constexpr float kCardY[] = {25, 275};
constexpr float kCountY = 185;
constexpr int64_t kDrawPrice = 50;
const Value kAskDraw = Value("draw");
const Value kAskTopUp = Value("topUp");

std::string cardPart(int k, const char* name) { return "card" + std::to_string(k) + name; }
std::string cardFrame(int k) { return "card_frame" + std::to_string(k); }
// Cards fill two rows of three: card 5 gives column (5 - 1) % 3 = 1 and row (5 - 1) / 3 = 1, so it
// stands at 225, 275.
float placeX(int k) { return kCardX[(k - 1) % 3]; }
float placeY(int k) { return kCardY[(k - 1) / 3]; }

int cardOfName(const Value& args) { return ui_util::RowOfName(args.get("name").toString(), "card"); }

bool setField(const Value& v) {
    if (v.isTable()) return v.len() > 0;
    return v.isNumber() && v.toInteger() != 0;
}

// The field that decides how a prize row shows: the last set one of funds, gold, item, power.
const char* decidingField(const Value& row) {
    // Later names overwrite earlier ones, so a row with gold 50 and power 10 gives "power". Null
    // means that no field is set, and callers must check for it before they use the name.
    const char* field = nullptr;
    for (const char* name : {"funds", "gold", "item", "power"})
        if (setField(row.get(name))) field = name;
    return field;
}
}  // namespace

WindowDesc DivinationWindow::describe() {
    return {.path = "Activity/Welfare/DivinationWindow", .group = NO_ENTRY};
}

void DivinationWindow::attach(WelfareGetFrame*, ui::Control* frame, ui::Control*) {
    panel_ = welfare_ui::MakePanel(*this, frame, kDrawPanel);
    std::vector<ElemInfo> c{
        {.index_type = T::RichDisplayer, .name = "divination_hint", .x = 20, .y = 515, .w = 600, .h = 70},
        {.index_type = T::Button, .name = "divination_btn", .x = 245, .y = 585, .w = 150, .h = 66,
         .titleKey = "DIVINATION_HIMI3", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &DivinationWindow::onClickDraw},
        {.index_type = T::Label, .name = "divination_note", .x = 20, .y = 652, .w = 600, .h = 26,
         .titleKey = "DIVINATION_HIMI51", .font = "ht_20_cc", .color = "ublack"},
    };
    for (int k = 1; k <= kCards; ++k) {
        // The parts hang on the card's frame, so the shuffle moves and turns the frame alone and
        // the rest follows.
        const std::string f = cardFrame(k);
        c.push_back({.index_type = T::Window, .name = f, .x = placeX(k), .y = placeY(k), .w = kCardW, .h = kCardH});
        c.push_back({.index_type = T::Label, .name = cardPart(k, "_face"), .parent = f, .x = 0, .y = 0, .w = kCardW,
                     .h = kCardH, .image = "paiMian"});
        c.push_back({.index_type = T::Button, .name = cardPart(k, "_icon"), .parent = f, .x = 50, .y = 60, .w = 90, .h = 90,
                     .event_name = ui::UiEvent::MouseUp, .fun_index = &DivinationWindow::onClickIcon});
        c.push_back({.index_type = T::Label, .name = cardPart(k, "_name"), .parent = f, .x = 0, .y = kCountY, .w = kCardW,
                     .h = 28, .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = cardPart(k, "_count"), .parent = f, .x = 0, .y = kCountY, .w = kCardW,
                     .h = 28, .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Button, .name = cardPart(k, "_back"), .parent = f, .x = 0, .y = 0, .w = kCardW,
                     .h = kCardH, .image = "paiDi", .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &DivinationWindow::onClickBack, .visible = false});
    }
    ui_util::CreateElem(c, frame, mElemList, this, panel_);
}

// ---- show and hide

void DivinationWindow::onShow() {
    if (panel_) panel_->setVisible(true);
    // A hide during the shuffle left the cards where they were: they go back to their places.
    placeCards();
    // The result is cleared and the backs go up before any prize is drawn, as faceDown also wipes
    // the icons that drawCard sets below.
    resultCard = resultWon = 0;
    faceDown();
    sendBareRequest(opCodes::C2G_DAYLOTTERY_SELECT, true);
    const Value config = GetDataTable("ChoujiangConfig");
    for (int k = 1; k <= kCards; ++k) {
        const Value row = config.get(k);
        prize[static_cast<size_t>(k)] = row;
        if (!row.isTable()) continue;
        drawCard(k, row);
        elem(cardPart(k, "_back"))->setVisible(false);
    }
    if (!registered_) {
        RegisterEvent(EventDefine::UPDATE_WELFARE, &DivinationWindow::onWelfare, this);
        RegisterEvent(EventDefine::ZHANGBU_CARD, &DivinationWindow::onResult, this);
        registered_ = true;
    }
}

void DivinationWindow::onHide() {
    // Without this the timer could still fire onSpread on the hidden page and open the cards to a
    // pick.
    killShuffle();
    if (registered_) {
        UnRegisterEvent(EventDefine::UPDATE_WELFARE, &DivinationWindow::onWelfare, this);
        UnRegisterEvent(EventDefine::ZHANGBU_CARD, &DivinationWindow::onResult, this);
        registered_ = false;
    }
    if (panel_) panel_->setVisible(false);
}

void DivinationWindow::killShuffle() {
    if (timer2) Timer::getInstance()->killTimer(timer2);
    timer2 = 0;
}

// ---- the day's list

void DivinationWindow::onWelfare(const Value&) {
    WelfareActivity* welfare = welfare_ui::activity();
    divination_list = welfare ? welfare->GetDivination() : Value();
    killShuffle();
    const Value count = divination_list.get("count");
    // A list without a numeric count doesn't block the button; a count of 0 does. The gold test
    // asks for more than 0 rather than the price, so a player with 30 gold can still tap and is
    // then offered the top-up by onClickDraw.
    const bool noneLeft = count.isNumber() && count.toInteger() == 0;
    elem("divination_btn")->setEnabled(!noneLeft && welfare_ui::HeroNumber("gold") > 0 &&
                                       welfare_ui::HeroNumber("VIP_level") >= 1);
    if (count.isNumber())
        welfare_ui::WriteRich(elem("divination_hint"),
                              "#GANTANHAO" + Localize_cns("DIVINATION_HIMI1") + "#br" +
                                  format(Localize_cns("DIVINATION_HIMI4"), divination_list.get("count").toInteger()),
                              "ublack", "ht_24_lc", ui::TEXT_HCENTER | ui::TEXT_TOP, 10);
}

// ---- cards

void DivinationWindow::faceDown() {
    picking = false;
    for (int k = 1; k <= kCards; ++k) {
        elem(cardPart(k, "_icon"))->setImage("");
        elem(cardPart(k, "_back"))->setVisible(true);
    }
}

// Running controllers are removed before the position is set, since they would go on moving or
// turning the card afterwards. Clearing the references also makes `moving` report false, so the
// icons take taps again.
void DivinationWindow::placeCards() {
    for (int k = 1; k <= kCards; ++k) {
        ui::Control* card = elem(cardFrame(k));
        for (ControllerRef* ref : {&feather1Move[static_cast<size_t>(k)], &spin_[static_cast<size_t>(k)]}) {
            if (*ref && !(*ref)->isFinished()) ui_util::RemoveController(card, ref->id);
            *ref = ControllerRef();
        }
        card->setPos(placeX(k), placeY(k));
        card->setRotation(0);
    }
}

void DivinationWindow::drawCard(int k, const Value& row) {
    ui::Control* count = elem(cardPart(k, "_count"));
    ui::Control* name = elem(cardPart(k, "_name"));
    ui::Control* icon = elem(cardPart(k, "_icon"));
    // A material drawn on this card earlier may have raised the count and filled the name, so both
    // are put back first.
    count->setPos(count->x(), kCountY);
    name->setTitle("");
    const char* field = decidingField(row);
    if (!field) return;
    const std::string f = field;
    if (f == "funds" || f == "gold" || f == "power") {
        icon->setImage(f == "funds" ? "item_10003" : f == "gold" ? "item_10005" : "tiLi_da");
        count->setTitle("x" + std::to_string(row.get(field).toInteger()));
        return;
    }
    // An item prize is a list of pairs of entry and amount, and the card shows the first: {{1001,
    // 3}} draws item 1001 with "x3".
    const Value pair = row.get("item").get(1);
    const int64_t entry = pair.get(1).toInteger();
    icon->setImage(GetItemImageNameByEntryId(Value(entry)).image);
    count->setTitle("x" + std::to_string(pair.get(2).toInteger()));
    const Value tpl = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    if (tpl.get("type").toInteger() == opItemType::ITEM_TYPE_MATERIAL) {
        name->setTitle(tpl.get("name").toString());
        // The name takes the line at 185 where the count stands, so the count goes up to 160.
        count->setPos(count->x(), kCountY - 25);
    }
}

bool DivinationWindow::moving(int k) const {
    const ControllerRef& move = feather1Move[static_cast<size_t>(k)];
    return move && !move->isFinished();
}

// ---- the draw

void DivinationWindow::onClickDraw(const Value&) {
    // onResult switches the button on without looking at gold or VIP level, so both are tested
    // again at the tap.
    if (welfare_ui::HeroNumber("VIP_level") < 1) return welfare_ui::Tip("DIVINATION_HIMI5");
    if (welfare_ui::HeroNumber("gold") < kDrawPrice) {
        MsgSystem::getInstance()->ConfirmDialog(
            Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD") + "，" + Localize_cns("CHAMPION_TIPS_GO_BUG_DIAMOND"), this, kAskTopUp);
        return;
    }
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONSUME_FANKAIKAPAI"), this, kAskDraw);
}

void DivinationWindow::DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) {
    if (!dialog || userData != kAskTopUp) return;
    dialog->setOkText(Localize_cns("QIANWANGCHONGZHI"));
    dialog->setCancelText(Localize_cns("BUTTON_CLOSE"));
}

// Both dialogs answer here, and the tag passed with them tells which one it was. Confirming the
// draw sends nothing to the server yet; the request goes out with the pick in onClickBack.
void DivinationWindow::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    if (userData == kAskTopUp) return pay_rewards::OpenTopUpAmounts();
    if (userData == kAskDraw) startShuffle();
}

void DivinationWindow::startShuffle() {
    faceDown();
    resultCard = resultWon = 0;
    // The button stays off until onResult or an onWelfare that allows it, so a tap can't ask for a
    // second shuffle meanwhile.
    elem("divination_btn")->setEnabled(false);
    for (int k = 1; k <= kCards; ++k) {
        ui::Control* card = elem(cardFrame(k));
        feather1Move[static_cast<size_t>(k)] =
            ui_util::CreateControllerPosition(card, ui::MoveType::Inertial, kGatherMs, placeX(k), placeY(k), kGatherX,
                                              kGatherY, ui::MoveXYType::Frame);
        spin_[static_cast<size_t>(k)] = ui_util::CreateControllerRotate(card, 360, kGatherMs);
    }
    // The cards need 500 ms to gather and onSpread comes at 700, which leaves them 200 ms in the
    // middle.
    if (!timer2) timer2 = Timer::getInstance()->setTimer(&DivinationWindow::onSpread, this, kSpreadMs);
}

// Sends each card from the middle back to its own place and opens the pick at once, so a tap
// counts while the cards are still sliding. Killing the timer at the end makes it fire once a
// shuffle and frees `timer2` for the next draw.
void DivinationWindow::onSpread(double) {
    for (int k = 1; k <= kCards; ++k) {
        ui::Control* card = elem(cardFrame(k));
        card->setRotation(0);
        feather1Move[static_cast<size_t>(k)] =
            ui_util::CreateControllerPosition(card, ui::MoveType::Inertial, kGatherMs, kGatherX, kGatherY, placeX(k),
                                              placeY(k), ui::MoveXYType::Frame);
    }
    picking = true;
    killShuffle();
}

void DivinationWindow::onClickBack(const Value& args) {
    const int k = cardOfName(args);
    // One pick a shuffle: the backs take no more taps until the result or the next show.
    if (k == 0 || !picking) return;
    picking = false;
    // The request doesn't carry the picked card; the number is kept here for onResult, which needs
    // it to place the prize.
    choice = k;
    sendBareRequest(opCodes::C2G_DAYLOTTERY_CLICK);
}

// ---- the result

void DivinationWindow::onResult(const Value&) {
    elem("divination_btn")->setEnabled(true);
    picking = false;
    for (int k = 1; k <= kCards; ++k) {
        elem(cardPart(k, "_back"))->setVisible(false);
        elem(cardPart(k, "_name"))->setTitle("");
    }
    WelfareActivity* welfare = welfare_ui::activity();
    const int w = welfare ? static_cast<int>(welfare->GetDivination_card()) : 0;
    const int c = choice;
    const int rows = static_cast<int>(divination_list.len());
    // Both positions must be usable, or every card keeps its own row. With card 2 picked and
    // position 5 won, card 2 draws row 5 and card 5 draws row 2; if the two are equal, nothing
    // changes place.
    const bool swap = w >= 1 && w <= rows && w <= kCards && c >= 1;
    if (!swap)
        Log::Error("DivinationWindow: the won position %d lies outside the day's %d prizes, no card swapped", w, rows);
    for (int k = 1; k <= kCards; ++k) {
        const Value own = divination_list.get(k);
        prize[static_cast<size_t>(k)] = own;
        int shown = k;
        if (swap && k == c) shown = w;
        else if (swap && k == w) shown = c;
        const Value row = divination_list.get(shown);
        if (row.isTable()) drawCard(k, row);
    }
    resultCard = swap ? c : 0;
    resultWon = swap ? w : 0;
    welfare_ui::UpdateHubTips();
}

// ---- tips

Value DivinationWindow::tipsRowOf(int k) const {
    if (resultCard != 0) {
        if (k == resultCard) return divination_list.get(resultWon);
        if (k == resultWon) return divination_list.get(resultCard);
    }
    return prize[static_cast<size_t>(k)];
}

// Ignores a card that is still moving and a row without a set field. Power has no preview, and
// funds and gold are rewrapped as an item with their special entry, the same form in which the
// item branch passes its pair.
void DivinationWindow::onClickIcon(const Value& args) {
    const int k = cardOfName(args);
    if (k == 0 || moving(k)) return;
    const Value row = tipsRowOf(k);
    const char* field = decidingField(row);
    if (!field) return;
    const std::string f = field;
    if (f == "power") return;
    if (f == "funds") return pay_rewards::ShowRewardPreview(Value::list({"item", SpecailItemId::FUNDS, row.get("funds")}));
    if (f == "gold") return pay_rewards::ShowRewardPreview(Value::list({"item", SpecailItemId::GOLD, row.get("gold")}));
    const Value pair = row.get("item").get(1);
    pay_rewards::ShowRewardPreview(Value::list({"item", pair.get(1), pair.get(2)}));
}

}  // namespace rpg
