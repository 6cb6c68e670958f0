#include "game/ui/Activity/Recharge/DailyTopUpWindows.h"

#include "core/Format.h"
#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr const char* kStatusFont = "ht_24_cc";
}  // namespace

DailyTopUpWindow::DailyTopUpWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame, const char* key,
                                   int type)
    : AllActivityBaseWnd(hub, frame, rootFrame), type(type), key_(key) {}

std::string DailyTopUpWindow::rowName(int k) const { return std::string(key_) + "_list_item" + std::to_string(k); }

int64_t DailyTopUpWindow::currentDay(int64_t now, int64_t periodStart) { return pay_rewards::DayNumber(now, periodStart); }

void DailyTopUpWindow::makeDailyControls(const std::string& statusText) {
    makePanelWindow(std::string(key_) + "_wnd");
    makeHeader(key_, "tips_statue", statusText);
    makeList(key_, kRowW);
}

void DailyTopUpWindow::fillDay(int k, int64_t today, const std::vector<pay_rewards::EntryCount>& rewards) {
    auto [window, made] = scroll->getItemWindow(k, kRowW, kRowH, std::nullopt, 6);
    if (!window) return;
    const std::string row = rowName(k);
    if (made) makeDayRow(window, row, &DailyTopUpWindow::onOpenTips);
    part(row + "_day")->setTitle(format(Localize_cns("BLEEDING_DAY"), k));
    part(row + "_cur")->setVisible(k == today);
    fillDayRewards(row, rewards, nameToEntry);
}

void DailyTopUpWindow::writeStatus(int64_t day, bool received) {
    part(std::string(key_) + "_tips_statue")
        ->setTitle(format(Localize_cns("ACTIVITY_TIME_FROM_NOW"), day, Localize_cns(received ? "YILINGQU" : "WEILINGQU")));
}

void DailyTopUpWindow::onOpenTips(const Value& args) {
    auto it = nameToEntry.find(args.get("name").toString());
    if (it == nameToEntry.end() || !it->second.isNumber()) return;
    // The daily gifts' tips show the item as its entry alone makes it.
    ItemPtr preview = Item::New(Value::record({{"entry", it->second}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

// ---- the new role's first week

CreatRoleRechargeWindow::CreatRoleRechargeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : DailyTopUpWindow(hub, frame, rootFrame, "dailyRecharge", DAILY_PAY_CREATE_ROLE) {}

CreatRoleRechargeWindow::~CreatRoleRechargeWindow() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &CreatRoleRechargeWindow::refreshFrame, this);
}

void CreatRoleRechargeWindow::onLoad() { makeDailyControls(""); }

void CreatRoleRechargeWindow::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &CreatRoleRechargeWindow::refreshFrame, this);
    wnd->setVisible(true);
    refreshFrame();
}

void CreatRoleRechargeWindow::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &CreatRoleRechargeWindow::refreshFrame, this);
    wnd->setVisible(false);
}

void CreatRoleRechargeWindow::refreshFrame(const Value&) {
    nameToEntry.clear();
    scroll->clearItemList();
    const std::string p = key_;
    WriteActivityText(part(p + "_info"), "", "cyan", kStatusFont, true);
    if (type == DAILY_PAY_CREATE_ROLE) {
        const int64_t start = localMidnight(RoleSystem::getInstance()->getRoleCreateTime());
        const int64_t end = start + kWeekSeconds;
        part(p + "_tips")->setTitle(Localize_cns("ALL_ACTIVITY_CONTENT2"));
        part(p + "_tips_time")->setTitle(ActivityDayText(end));
        WriteActivityText(part(p + "_info"), Localize_cns("ALL_ACTIVITY_CONTENT4"), "cyan", kStatusFont, true);
        const int64_t today = currentDay(GetServerTime(), start);
        writeStatus(today, pay_rewards::IsRecordSet(getSaveRecord(opSaveRecordKey::dailyRecharge)));
        const std::vector<Value> days = pay_rewards::RowsInKeyOrder(GetDataRow("EveryDayFirstPayConfig", 1));
        for (size_t i = 0; i < days.size(); ++i)
            fillDay(static_cast<int>(i) + 1, today, pay_rewards::RewardEntries(days[i].get("reward"), false));
    }
    scroll->refreshScroll();
}

// ---- the time-limited daily top-up

LimitDailyRechargeWindow::LimitDailyRechargeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : DailyTopUpWindow(hub, frame, rootFrame, "dailyRechargeLimitTime", DAILY_PAY_LIMIT_TIME) {}

LimitDailyRechargeWindow::~LimitDailyRechargeWindow() {
    UnRegisterEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, &LimitDailyRechargeWindow::updateDailyPriceRecord, this);
}

void LimitDailyRechargeWindow::onLoad() { makeDailyControls(Localize_cns("CHONGZHIHINI")); }

void LimitDailyRechargeWindow::onShow() {
    RegisterEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, &LimitDailyRechargeWindow::updateDailyPriceRecord, this);
    wnd->setVisible(true);
    sendBareRequest(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE);
}

void LimitDailyRechargeWindow::onHide() {
    UnRegisterEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, &LimitDailyRechargeWindow::updateDailyPriceRecord, this);
    wnd->setVisible(false);
}

void LimitDailyRechargeWindow::updateDailyPriceRecord(const Value&) {
    if (!shown() || type != DAILY_PAY_LIMIT_TIME) return;
    refresh();
}

void LimitDailyRechargeWindow::refresh() {
    nameToEntry.clear();
    scroll->clearItemList();
    const std::string p = key_;
    WriteActivityText(part(p + "_info"), "", "cyan", kStatusFont, true);
    const Value& daily = RechargeActivityAnswers::getInstance()->DailyPriceLimitTimeInfo;
    const Value list = daily.get("dailyPriceList");
    if (list.isTable()) {
        part(p + "_tips")->setTitle(Localize_cns("ALL_ACTIVITY_CONTENT2"));
        part(p + "_tips_time")->setTitle(ActivityDayText(list.get("etime").toInteger()));
        const int64_t today = currentDay(GetServerTime(), localMidnight(list.get("stime").toInteger()));
        const Value data = list.get("data");
        const Value record = daily.get("dailyPriceRecord");
        if (record.isTable()) {
            const Value status = record.get("data").get(today);
            writeStatus(today, status.isNumber() && status.toInteger() == 1);
            Value todayRow = data.get(today);
            if (!todayRow.isTable() && GAME_DEBUG) todayRow = Value::record({{"paypoint", 5000}});
            if (todayRow.isTable())
                WriteActivityText(part(p + "_info"),
                                  format(Localize_cns("ALL_ACTIVITY_CONTENT5"), todayRow.get("paypoint").toInteger()), "cyan",
                                  kStatusFont, true);
        }
        for (size_t k = 1; data.isTable() && k <= data.len(); ++k)
            fillDay(static_cast<int>(k), today, pay_rewards::RewardEntries(data.get(static_cast<int64_t>(k)).get("prize"), true));
    }
    scroll->refreshScroll();
}

}  // namespace rpg
