/*
 * Shows the month card and the diamond packs on one tab page and turns a tap into a recharge id
 * for PaySystem. The constructor builds the hidden page once; after that onShow and the
 * PAY_BACK_SERVER event both go through refreshWithPayBackInfo, which reads the offer and has
 * refresh lay out the rows. refresh fills controlDataTable, where a tapped button finds its pack,
 * and maxPayIndex, which decides whether a first top-up is questioned. Purchases end in
 * _onClickPayBtn, either directly or by way of the confirmation dialog and DialogCallBack.
 */
#include "game/ui/Pay/RechargeWindow.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
constexpr const char* kAmountsPage = "rechargeWindow";
constexpr const char* kMonthRow = "rechargeWindow_monthCard";
constexpr const char* kCover = "rechargeWindow_monthCardCover";
constexpr const char* kAmountsList = "rechargeWindow_list";
constexpr float kMonthH = 130;
// Two buttons fill a row of 600: the left one spans 4 to 296, the right one 304 to 596. With the
// top margin of 4 they end at 154, inside the row height of 159.
constexpr float kButtonW = 292, kButtonH = 150;
// The QD_Key value under which refresh leaves out the RechargeConfig row with table key 2.
constexpr const char* kChannelWithoutRow2 = "plavenet";

bool isUserPay() { return sdk_bridge::flag("IsUserPay", false); }
// Only a saved value of exactly 1 counts as pending; with any other value purchases go through
// without a question.
bool firstTopUpPending() { return getSaveRecord(opSaveRecordKey::IsFirstRecharge).toInteger() == 1; }
}  // namespace

RechargeWindow::RechargeWindow(PayFrame* host, ui::Control* rootFrame) : PayTabPage(host, rootFrame) {
    using T = ui::ControlType;
    save_qd_key = sdk_bridge::setting("QD_Key");
    const std::string price = Localize_cns("SHOUJIA") + std::to_string(PaySystem::getInstance()->getYuekaRecharge()) +
                              GetYuanTitle();
    // The labels on the month row are touchPassThrough, so that a tap on its picture or text still
    // reaches the button underneath.
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = kAmountsPage, .x = 20, .y = PayFrame::kPageY, .w = kRowW, .h = PayFrame::kPageH,
             .visible = false},
            {.index_type = T::Button, .name = kMonthRow, .parent = kAmountsPage, .x = 0, .y = 0, .w = kRowW, .h = kMonthH,
             .scale_image = "chongZhiTiao", .event_name = ui::UiEvent::MouseUp, .fun_index = &RechargeWindow::onClickBuyYueKa},
            {.index_type = T::Label, .name = "rechargeWindow_monthCard_frame", .parent = kMonthRow, .x = 15, .y = 15, .w = 100,
             .h = 100, .image = "kuang_4", .touchPassThrough = true},
            {.index_type = T::Label, .name = "rechargeWindow_monthCard_icon", .parent = kMonthRow, .x = 21, .y = 21, .w = 88,
             .h = 88, .image = "huangJin", .touchPassThrough = true},
            {.index_type = T::Label, .name = "rechargeWindow_monthCard_title", .parent = kMonthRow, .x = 130, .y = 10,
             .w = 300, .h = 36, .titleKey = "WAEHORN10", .font = "ht_26_lc_stroke_ublack", .color = "gold",
             .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "rechargeWindow_monthCard_text", .parent = kMonthRow, .x = 130, .y = 48,
             .w = 320, .h = 70, .touchPassThrough = true},
            {.index_type = T::Label, .name = "rechargeWindow_monthCard_price", .parent = kMonthRow, .x = 450, .y = 45,
             .w = 140, .h = 40, .title = price, .font = "ht_22_cc_stroke_ublack", .color = "white",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = kCover, .parent = kAmountsPage, .x = 0, .y = 0, .w = kRowW, .h = kMonthH,
             .scale_image = "chongZhiZheGaiTu", .visible = false},
        },
        frame, host->mElemList, this);
    if (auto* text = host->elem<ui::RichDisplayer>("rechargeWindow_monthCard_text"))
        text->addText(XmlConverter::parseText(Localize_cns("WAEHORN15") + Localize_cns("HAO_JIAO_TIPS"),
                                              {.default_color = "oldlace", .defalut_font = "ht_18_lc_stroke_ublack"}));
    // The row and its cover take the same place and exactly one of them is visible. The cover
    // hangs on the page and not on the row, so it can show while the row is hidden. The flag is
    // read only here, so a change of it needs a new RechargeWindow.
    const bool canBuy = sdk_bridge::flag("CanBuyMonthCard", true);
    host->elem(kCover)->setVisible(!canBuy);
    host->elem(kMonthRow)->setVisible(canBuy);

    list_ = UIScrollList::New(frame, host->elem(kAmountsPage));
    // The list starts 138 below the top of the page, the month row's 130 plus a gap of 8, and
    // takes the height that is left.
    list_->createScrollWidget(kAmountsList, host->mElemList,
                              ui::Rect::xywh(0, kMonthH + 8, kRowW, PayFrame::kPageH - (kMonthH + 8)));
}

RechargeWindow::~RechargeWindow() {
    // A window destroyed while shown still has its handler registered, and that handler points at
    // this object. When show is false, onHide has already taken it off.
    if (show) UnRegisterEvent(EventDefine::PAY_BACK_SERVER, &RechargeWindow::refreshWithPayBackInfo, this);
    if (list_) Delete(list_);
}

// ---- life

void RechargeWindow::onShow() {
    // Keeps a repeated onShow from registering the handler again, since onHide takes it off once.
    if (show) return;
    show = true;
    RegisterEvent(EventDefine::PAY_BACK_SERVER, &RechargeWindow::refreshWithPayBackInfo, this);
    // Back to nil, so that the bonuses of an earlier showing are not used again when PaySystem has
    // no offer.
    payBackConfigList = Value();
    host->elem(kAmountsPage)->setVisible(true);
    host->elem("tips")->setVisible(true);
    sendBareRequest(opCodes::C2G_WAR_HORN_REWARD_INFO, true);
    // Draws at once with what PaySystem holds now; a later PAY_BACK_SERVER event runs the same
    // method again.
    refreshWithPayBackInfo(Value());
}

void RechargeWindow::onHide() {
    if (!show) return;
    show = false;
    UnRegisterEvent(EventDefine::PAY_BACK_SERVER, &RechargeWindow::refreshWithPayBackInfo, this);
    // The last three are the host's controls, not created by this page, so each is hidden by name.
    // onShow brings back the page and "tips"; the two sdkpay controls come back in refresh, and
    // only with the IsUserPay flag.
    for (const char* name : {kAmountsPage, "tips", "sdkpay_btn", "sdkpay_anmiation"}) host->elem(name)->setVisible(false);
}

// ---- refresh

void RechargeWindow::refreshWithPayBackInfo(const Value&) {
    // Two cases that look alike differ here. Without an offer table payBackConfigList stays as it
    // was, nil after onShow, and the packs keep their own Rebate. An offer outside its time gives
    // an empty table instead, and fillButton then sets every Rebate to 0.
    const Value offer = PaySystem::getInstance()->getPayBackInfo();
    if (offer.isTable()) {
        payBackConfigList = Value::table();
        const int64_t now = GetServerTime();
        // The start counts and the end does not: for an offer from 100 to 200, a time of 100 is
        // inside and 200 is outside.
        if (offer.get("startTime").toInteger() <= now && now < offer.get("endTime").toInteger()) {
            const Value list = offer.get("payBackList");
            for (size_t i = 1; list.isTable() && i <= list.len(); ++i) {
                const Value entry = list.get(static_cast<int64_t>(i));
                payBackConfigList.set(entry.get("itemId").toInteger(), entry.get("rebate"));
            }
        }
    }
    refresh();
}

void RechargeWindow::refresh() {
    const bool userPay = isUserPay();
    host->elem("sdkpay_btn")->setVisible(userPay);
    host->elem("sdkpay_anmiation")->setVisible(userPay);

    std::vector<std::pair<int64_t, Value>> kept;
    const Value all = SortedTableRows("RechargeConfig");
    for (size_t i = 1; i <= all.len(); ++i) {
        const Value entry = all.get(static_cast<int64_t>(i));
        const int64_t key = entry.get(1).toInteger();
        const Value row = entry.get(2);
        if (row.get("Type").toInteger() != 1) continue;
        // The key is the row's key in the table, not its RechargeId. The row is dropped before the
        // pairing, so the packs after it move up and leave no hole in the grid.
        if (key == 2 && save_qd_key == kChannelWithoutRow2) continue;
        kept.emplace_back(key, row);
    }
    // Packs are paired in table order first and sorted by RechargeId afterwards, inside each pair
    // and then among the pairs by their left pack. Ids 3, 1, 2, 5, 4 give (1, 3), (2, 5) and (4),
    // not (1, 2), (3, 4), (5): the table order decides which packs share a row.
    std::vector<std::vector<Value>> pairs;
    for (size_t i = 0; i < kept.size(); i += 2) {
        std::vector<Value> pair;
        pair.reserve(2);
        pair.push_back(kept[i].second);
        if (i + 1 < kept.size()) pair.push_back(kept[i + 1].second);
        std::sort(pair.begin(), pair.end(), [](const Value& a, const Value& b) {
            return a.get("RechargeId").toInteger() < b.get("RechargeId").toInteger();
        });
        pairs.push_back(std::move(pair));
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        // a[0] exists, because a pair is made only around a pack; the second place is the one that
        // can be missing.
        return a[0].get("RechargeId").toInteger() < b[0].get("RechargeId").toInteger();
    });
    // The highest listed RechargeId, which onClickPayBtn compares against. With nothing listed the
    // former value stays.
    if (!pairs.empty()) {
        maxPayIndex = 0;
        for (const auto& pair : pairs)
            for (const Value& pack : pair) maxPayIndex = std::max(maxPayIndex, pack.get("RechargeId").toInteger());
    }

    // Emptied before the rows are filled, so that a button not filled this time has no pack behind
    // it and its tap does nothing.
    controlDataTable.clear();
    rows.clear();
    list_->clearItemList();
    int index = 0;
    for (const auto& pair : pairs) {
        // Counts from 1 and also goes up for a row the list does not give, so the control names
        // follow the position; such a row gets no entry in rows.
        ++index;
        auto [row, made] = list_->getItemWindow(index, kRowW, kRowH);
        if (!row) continue;
        // Controls are created only for a new row window. A reused one keeps its own, and
        // fillButton writes the texts again in both cases.
        if (made) {
            using T = ui::ControlType;
            std::vector<ElemInfo> controls;
            for (const std::string& button : {leftName(index), rightName(index)}) {
                const float x = button == leftName(index) ? 4 : kRowW - kButtonW - 4;
                // Both buttons are made even for a lone pack, so that the right name exists when
                // its visibility is set below. back() is then the left pack itself, which gives
                // the hidden button a picture too.
                const int64_t id = (button == leftName(index) ? pair[0] : pair.back()).get("RechargeId").toInteger();
                char image[16];
                // The id is padded to two digits: 6 gives "CZED_06", 12 gives "CZED_12".
                std::snprintf(image, sizeof image, "CZED_%02lld", static_cast<long long>(id));
                controls.push_back({.index_type = T::Button, .name = button, .x = x, .y = 4, .w = kButtonW, .h = kButtonH,
                                    .scale_image = "chongZhiKuang", .event_name = ui::UiEvent::MouseUp,
                                    .fun_index = &RechargeWindow::onClickPayBtn});
                controls.push_back({.index_type = T::Label, .name = button + "_image", .parent = button, .x = 10, .y = 20,
                                    .w = 110, .h = 110, .image = image, .touchPassThrough = true});
                controls.push_back({.index_type = T::Label, .name = button + "_gain", .parent = button, .x = 125, .y = 18,
                                    .w = 160, .h = 36, .title = "", .font = "ht_24_lc_stroke_ublack", .color = "gold",
                                    .touchPassThrough = true});
                controls.push_back({.index_type = T::Label, .name = button + "_bonus", .parent = button, .x = 125,
                                    .y = 58, .w = 160, .h = 30, .title = "", .font = "ht_20_lc", .color = "lime",
                                    .touchPassThrough = true});
                controls.push_back({.index_type = T::Label, .name = button + "_price", .parent = button, .x = 125,
                                    .y = 98, .w = 160, .h = 36, .title = "", .font = "ht_24_lc_stroke_ublack",
                                    .color = "white", .touchPassThrough = true});
            }
            ui_util::CreateElem(controls, frame, host->mElemList, this, row);
        }
        fillButton(leftName(index), pair[0]);
        host->elem(rightName(index))->setVisible(pair.size() > 1);
        if (pair.size() > 1) fillButton(rightName(index), pair[1]);
        // A 0 in second place marks a row without a right pack.
        rows.emplace_back(pair[0].get("RechargeId").toInteger(),
                          pair.size() > 1 ? pair[1].get("RechargeId").toInteger() : 0);
    }
    list_->refreshScroll();
}

void RechargeWindow::fillButton(const std::string& button, const Value& pack) {
    // The pack is copied key by key because Rebate is overwritten for the running offer; that
    // write must not reach the configuration row.
    Value copy = Value::table();
    for (const auto& [k, v] : *pack.tablePtr()) copy.set(k, v);
    if (!payBackConfigList.isNil()) {
        const Value bonus = payBackConfigList.get(copy.get("RechargeId").toInteger());
        copy.set("Rebate", bonus.isNil() ? Value(0) : bonus);
    }
    const int64_t rebate = copy.get("Rebate").toInteger();
    host->elem(button)->setVisible(true);
    host->elem(button + "_price")->setTitle(std::to_string(copy.get("ChargeCount").toInteger()) + GetYuanTitle());
    host->elem(button + "_gain")->setTitle(std::to_string(copy.get("Gain").toInteger()) + Localize_cns("JING_SHI"));
    // The bonus line shows only above 0, so a pack outside the offer has just its gain and its
    // price.
    host->elem(button + "_bonus")->setVisible(rebate > 0);
    host->elem(button + "_bonus")->setTitle(rebate > 0 ? format(Localize_cns("CHONG_ZHI_TIPS3"), rebate) : "");
    // Stored with the final Rebate, so the amount in the confirmation text agrees with the one on
    // the button.
    controlDataTable[button] = copy;
}

// ---- purchases

void RechargeWindow::onClickPayBtn(const Value& args) {
    // While the IsUserPay flag is set, the pack buttons do nothing; the refresh shows the sdkpay
    // button in that case.
    if (isUserPay()) return;
    auto it = controlDataTable.find(args["name"].toString());
    if (it == controlDataTable.end()) return;
    const Value& pack = it->second;
    const int64_t id = pack.get("RechargeId").toInteger();
    // A first top-up is questioned unless it is already the highest pack. The text names the
    // doubled gain plus the bonus: a Gain of 60 with a Rebate of 10 gives 130. The whole pack
    // travels with the dialog, and DialogCallBack takes its RechargeId.
    if (firstTopUpPending() && id != maxPayIndex) {
        const int64_t diamonds = pack.get("Gain").toInteger() * 2 + pack.get("Rebate").toInteger();
        MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("FIRST_RECHARGE_TIPS"), diamonds), this, pack);
        return;
    }
    _onClickPayBtn(id);
}

void RechargeWindow::onClickUserSdkPayBtn(const Value&) { askOrPay("FIRST_RECHARGE_TIPS2", Value(), kSdkPayId); }

// The month card's id follows the platform on both paths.
void RechargeWindow::onClickBuyYueKa(const Value&) { askOrPay("FIRST_RECHARGE_TIPS3", Value(), monthCardId()); }

// The record holds the id under RechargeId, the field a pack has too, so DialogCallBack handles
// both kinds of question alike.
void RechargeWindow::askOrPay(const std::string& textKey, const Value&, int64_t id) {
    if (firstTopUpPending()) {
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns(textKey), this, Value::record({{"RechargeId", id}}));
        return;
    }
    _onClickPayBtn(id);
}

// A refusal or an answer without a table ends here and nothing is paid. On a yes the first top-up
// state is not looked at again, which keeps the question from being asked twice.
void RechargeWindow::DialogCallBack(bool result, const Value& userData) {
    if (!result || !userData.isTable()) return;
    _onClickPayBtn(userData.get("RechargeId").toInteger());
}

void RechargeWindow::_onClickPayBtn(int64_t id) { PaySystem::getInstance()->payFromId(id); }

int64_t RechargeWindow::monthCardId() {
    return engine::engine().targetPlatform() == engine::Platform::WindowsPhone ? kMonthCardPhoneId : kMonthCardId;
}

// Row 3 gives "rechargeWindow_list_item3_left". The name is both the control's name and the key in
// controlDataTable, so creation, filling and tap must all take it from here.
std::string RechargeWindow::leftName(int row) { return std::string(kAmountsList) + "_item" + std::to_string(row) + "_left"; }
std::string RechargeWindow::rightName(int row) { return std::string(kAmountsList) + "_item" + std::to_string(row) + "_right"; }

}  // namespace rpg
