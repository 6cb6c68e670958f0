/*
 * Draws a day-by-day reward list in one of two modes held in type: the week after the role was
 * created, or a limited-time activity. The two show operations set type before showWnd, because
 * onShow and refresh choose their data by it. refresh rebuilds the whole list, from config and the
 * role's creation time in the first mode and from the stored server answer in the second.
 * weekRewardsOf brings both reward layouts to one form, and fillRow turns that into row controls
 * and fills iconEntries for the taps.
 */
#include "game/ui/Pay/PayAWeekFrame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Format.h"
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
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr const char* kWeekList = "payAWeek_list";
constexpr const char* kWeekFont = "ht_24_cc";
constexpr float kWeekSlotSize = 90, kWeekSlotX = 200, kWeekSlotY = 11;
// The list covers y 290 to 860, so it is 570 high and ends above the button at 870.
constexpr float kWeekListTop = 290, kWeekListBottom = 860;

std::string weekSlotOf(const std::string& row, int i) { return row + "_slot" + std::to_string(i); }

// The rewards of a day row, as (entry, count) pairs: tuples {kind, entry, count} in the first week,
// pairs {entry, count} in the limited-time activity.
std::vector<std::pair<int64_t, Value>> weekRewardsOf(const Value& list, bool pairs) {
    // A tuple {"item", 1001, 5} read with pairs false and a pair {1001, 5} read with pairs true
    // both give (1001, 5).
    std::vector<std::pair<int64_t, Value>> out;
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) {
        const Value r = list.get(static_cast<int64_t>(i));
        // The count stays a Value, so fillRow can still tell a missing count from a zero.
        out.emplace_back(r.get(pairs ? 1 : 2).toInteger(), r.get(pairs ? 2 : 3));
    }
    return out;
}

std::string weekEndDateText(int64_t seconds) {
    const auto date = localDateOf(seconds);
    // A time that localDateOf yields no date for gives an empty text.
    return date ? format(Localize_cns("ACTIVITY_FINISH_TIME2"), date->year, date->month, date->day) : std::string();
}
}  // namespace

WindowDesc PayAWeekFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/PayAWeekFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "payAWeek_end", .x = 40, .y = 90, .w = 560, .h = 40,
                 .titleKey = "CHONGZHIHINI", .font = "ht_22_lc", .color = "navajowhite"},
                {.index_type = T::RichDisplayer, .name = "payAWeek_info", .x = 40, .y = 135, .w = 560, .h = 100},
                {.index_type = T::RichDisplayer, .name = "payAWeek_limit", .x = 40, .y = 238, .w = 560, .h = 44},
                {.index_type = T::Button, .name = "payAWeek_go", .x = 470, .y = 870, .w = 150, .h = 77,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &PayAWeekFrame::onClickGo},
            }};
}

// The first week is the mode until showWithLimitTime changes it, so a plain show after init opens
// that one.
void PayAWeekFrame::init(Args&) { type = DAILY_PAY_CREATE_ROLE; }

void PayAWeekFrame::destory() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

std::string PayAWeekFrame::rowName(int k) { return std::string(kWeekList) + "_item" + std::to_string(k); }

// ---- life

void PayAWeekFrame::onLoad() {
    pay_rewards::MakeRewardFrame(*this, "BLEEDING_IN_A_WEEK", kWidth, kHeight, ui::Layer::Top,
                                 &PayAWeekFrame::onClickReturn);
    createControls();
    elem("payAWeek_go")->setTitle(Localize_cns("GO_TO_RECHARGE") + "   ");
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kWeekList, mElemList, ui::Rect::xywh((kWidth - kRowW) / 2, kWeekListTop, kRowW, kWeekListBottom - kWeekListTop));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void PayAWeekFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    iconEntries.clear();
}

void PayAWeekFrame::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &PayAWeekFrame::onHeroUpdate, this);
    slides_.show(0, true);
    // Only the limited-time mode asks the server. The refresh below does not wait: it draws what
    // RechargeActivityAnswers holds now, and updateDailyPriceRecord draws again when called.
    if (type == DAILY_PAY_LIMIT_TIME) sendBareRequest(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE);
    refresh();
}

void PayAWeekFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &PayAWeekFrame::onHeroUpdate, this);
    slides_.hide();
}

Value PayAWeekFrame::layerCall(const std::string& operation, const Value& args) {
    // The comma runs the show first, so the returned value is the visibility after it.
    if (operation == "showWithCreateRole") return showWithCreateRole(), Value(isVisible());
    if (operation == "showWithLimitTime") return showWithLimitTime(), Value(isVisible());
    // Returns true even when the window is hidden or in the other mode and nothing was redrawn.
    if (operation == "updateDailyPriceRecord") return updateDailyPriceRecord(), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// ---- public operations

void PayAWeekFrame::showWithCreateRole() {
    type = DAILY_PAY_CREATE_ROLE;
    showWnd();
}

void PayAWeekFrame::showWithLimitTime() {
    type = DAILY_PAY_LIMIT_TIME;
    showWnd();
}

void PayAWeekFrame::updateDailyPriceRecord() {
    // A hidden window is left alone, since onShow refreshes anyway; in the first-week mode the
    // stored answer is not used.
    if (isVisible() && type == DAILY_PAY_LIMIT_TIME) refresh();
}

// Hero updates redraw the window because the first-week state line comes from a save record.
void PayAWeekFrame::onHeroUpdate(const Value&) { refresh(); }

// ---- refresh

void PayAWeekFrame::refresh() {
    // onUnLoad sets list_ to null; a call after it ends here.
    if (!list_) return;
    // Row names repeat after a rebuild, so entries left over would give blank slots the preview of
    // an earlier item.
    iconEntries.clear();
    list_->clearItemList();
    rows = 0;
    ui::Control* info = elem("payAWeek_info");
    ui::Control* limit = elem("payAWeek_limit");
    // Both texts are emptied first because the branches below write them only on some paths; lines
    // of the other mode would stay otherwise.
    pay_rewards::WriteRewardText(info, "", "cyan", kWeekFont);
    pay_rewards::WriteRewardText(limit, "", "cyan", kWeekFont);
    // A type other than DAILY_PAY_LIMIT_TIME counts as the first week.
    const bool firstWeek = type != DAILY_PAY_LIMIT_TIME;
    if (ui::Control* title = mElemList["title"])
        title->setTitle(Localize_cns(firstWeek ? "BLEEDING_IN_A_WEEK" : "DAILY_RECHAGE_LIMIT_TIME_TITLE"));

    const int64_t now = GetServerTime();
    std::vector<Value> days;
    if (firstWeek) {
        // Days count from local midnight of the creation day, so a role made at 23:00 enters its
        // next day an hour later.
        const int64_t start = localMidnight(RoleSystem::getInstance()->getRoleCreateTime());
        elem("payAWeek_end")->setTitle(weekEndDateText(start + kWeekSeconds));
        pay_rewards::WriteRewardText(info, Localize_cns("BLEEDING_IN_A_WEEK_TIPS"), "cyan", kWeekFont);
        // Has to follow the write above: writeStateLine appends, and a WriteRewardText after it
        // would replace the state line.
        writeStateLine(pay_rewards::DayNumber(now, start), pay_rewards::IsRecordSet(getSaveRecord(opSaveRecordKey::dailyRecharge)));
        days = pay_rewards::RowsInKeyOrder(GetDataRow("EveryDayFirstPayConfig", 1));
        for (size_t k = 0; k < days.size(); ++k) fillRow(static_cast<int>(k) + 1, weekRewardsOf(days[k].get("reward"), false));
    } else {
        const Value& daily = RechargeActivityAnswers::getInstance()->DailyPriceLimitTimeInfo;
        const Value list = daily.get("dailyPriceList");
        if (list.isTable()) {
            elem("payAWeek_end")->setTitle(weekEndDateText(list.get("etime").toInteger()));
            const Value data = list.get("data");
            // The day number is the key into both the day rows and the received record, so stime
            // is taken back to its local midnight just as in the first week.
            const int64_t today = pay_rewards::DayNumber(now, localMidnight(list.get("stime").toInteger()));
            const Value todayRow = data.get(today);
            const Value record = daily.get("dailyPriceRecord");
            // On a day without a row of its own the info and limit texts stay empty, while the
            // list of days below is still drawn.
            if (record.isTable() && todayRow.isTable()) {
                pay_rewards::WriteRewardText(info, Localize_cns("ACTIVITY_DAILY_RECHAGE_INFO"), "cyan", kWeekFont);
                writeStateLine(today, record.get("data").get(today).toInteger() == 1);
                pay_rewards::WriteRewardText(
                    limit, format(Localize_cns("ACTIVITY_DAILY_RECHAGE_LIMIT_INFO"), todayRow.get("paypoint").toInteger()),
                    "cyan", kWeekFont);
            }
            for (size_t k = 1; data.isTable() && k <= data.len(); ++k)
                fillRow(static_cast<int>(k), weekRewardsOf(data.get(static_cast<int64_t>(k)).get("prize"), true));
        }
    }
    list_->refreshScroll();
}

void PayAWeekFrame::writeStateLine(int64_t day, bool received) {
    const std::string line =
        format(Localize_cns("ACTIVITY_TIME_FROM_NOW"), day, Localize_cns(received ? "YILINGQU" : "WEILINGQU"));
    pay_rewards::AppendRewardText(elem("payAWeek_info"), "#br" + line, received ? "lime" : "darkorange", kWeekFont);
}

void PayAWeekFrame::fillRow(int k, const std::vector<std::pair<int64_t, Value>>& rewards) {
    using T = ui::ControlType;
    auto [window, made] = list_->getItemWindow(k, kRowW, kRowH, std::nullopt, 6);
    if (!window) return;
    // Counts only rows that got a window, so it can be lower than the number of days.
    ++rows;
    const std::string name = rowName(k);
    if (made) {
        std::vector<ElemInfo> c{
            {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
             .scale_image = "tips_wuPinTiao"},
            {.index_type = T::Label, .name = name + "_day", .x = 10, .y = 0, .w = 170, .h = kRowH, .title = "",
             .font = "ht_30_cc_stroke_ublack", .color = "lime"},
        };
        for (int i = 1; i <= kSlots; ++i)
            pay_rewards::AddSlot(c, "", weekSlotOf(name, i), kWeekSlotX + static_cast<float>(i - 1) * kSlotStep, kWeekSlotY, kWeekSlotSize,
                                 &PayAWeekFrame::onClickSlot);
        ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
    }
    elem(name + "_day")->setTitle(format(Localize_cns("BLEEDING_DAY"), k));
    for (int i = 1; i <= kSlots; ++i) {
        const std::string slot = weekSlotOf(name, i);
        pay_rewards::ClearSlot(*this, slot);
        // Slots past the rewards stay cleared; rewards past kSlots are not shown.
        if (static_cast<size_t>(i) > rewards.size()) continue;
        const auto& [entry, count] = rewards[static_cast<size_t>(i) - 1];
        // An entry of 0 or a nil count leaves this slot blank, and later rewards do not move up:
        // an unusable first reward leaves slot 1 empty and the second still goes to slot 2.
        if (entry == 0 || count.isNil()) continue;
        elem(slot + "_frame")->setImage(pay_rewards::FixedQualityFrame(entry));
        elem(slot + "_icon")->setImage(GetItemImageNameByEntryId(entry).image);
        elem(slot + "_count")->setTitle("x" + count.toString());
        // Only filled slots are registered, so onClickSlot ignores blank ones.
        iconEntries[slot + "_icon"] = entry;
    }
}

// ---- taps

void PayAWeekFrame::onClickSlot(const Value& args) {
    auto it = iconEntries.find(args.get("name").toString());
    if (it != iconEntries.end()) pay_rewards::ShowRewardPreview(Value::list({"item", it->second, 1}));
}

// Opens the top-up screen without hiding this window, whose rows are redrawn at the next hero
// update.
void PayAWeekFrame::onClickGo(const Value&) { pay_rewards::OpenTopUpAmounts(); }

void PayAWeekFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
