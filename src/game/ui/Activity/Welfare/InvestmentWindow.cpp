/*
 * Builds one row for each fund tier in LevelFundConfig and paints the rows from two save records:
 * the bought tier and the levels waiting to be claimed. attach creates the controls and fills the
 * maps that later calls use to turn tier ids and levels into row and cell numbers. onShow settles
 * whether the purchase period is over, starts the countdown and repaints, and HERO_INFO_UPDATE
 * repaints again while the page is shown. A row button either claims or runs the purchase checks
 * and asks for a confirmation, whose answer arrives in DialogCallBack. Sending a request changes
 * no row here; the rows follow the records at the next onRefresh.
 */
#include "game/ui/Activity/Welfare/InvestmentWindow.h"

#include <algorithm>
#include <cstdio>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kFundPanel = "investment_wnd";
constexpr float kListY = 120, kListH = 470, kRowW = 600;
const char* const kRowIcons[] = {"item_40013", "item_10005", "item_40015"};

// Control names are the only link between building and repainting, so both sides must go through
// these helpers. Row 2, cell 3 gives "invest_row2_cell3", plus "_tick" or "_glow" for its marks.
std::string fundRow(int i) { return "invest_row" + std::to_string(i); }
std::string fundCell(int i, int k, const char* part) { return fundRow(i) + "_cell" + std::to_string(k) + part; }
// The number at the end is read back by onInvest to find the tier, so the text before it must stay
// free of digits.
std::string fundButton(int i) { return "checkBox" + std::to_string(i); }

std::string twoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Collects the numeric keys whose values are tables, in ascending order. Other entries are
// skipped, and a value that is not a table gives an empty list, so an absent config simply yields
// no rows.
std::vector<int64_t> sortedKeys(const Value& table) {
    std::vector<int64_t> keys;
    if (const Table* t = table.tablePtr())
        for (const auto& [key, value] : *t)
            if (key.isNumber() && value.isTable()) keys.push_back(key.toInteger());
    std::sort(keys.begin(), keys.end());
    return keys;
}
}  // namespace

WindowDesc InvestmentWindow::describe() {
    return {.path = "Activity/Welfare/InvestmentWindow", .group = NO_ENTRY};
}

void InvestmentWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    // The panel comes first because it is the parent of everything created below. The texts and
    // the rows come after CreateElem, since they look up or attach to controls by name,
    // "invest_scroll" among them.
    invite_wnd = welfare_ui::MakePanel(*this, frame, kFundPanel);
    ui_util::CreateElem({
                            {.index_type = T::RichDisplayer, .name = "invest_tips", .x = 20, .y = 5, .w = 600, .h = 60},
                            {.index_type = T::Label, .name = "invest_limit", .x = 20, .y = 75, .w = 180, .h = 36,
                             .titleKey = "ACTIVITY_LIMITED_TIME", .font = "ht_22_lc", .color = "orange"},
                            {.index_type = T::Label, .name = "invest_time", .x = 200, .y = 75, .w = 420, .h = 36,
                             .title = "", .font = "ht_22_lc", .color = "lime"},
                            {.index_type = T::ScrollWidget, .name = "invest_scroll", .x = 20, .y = kListY, .w = kRowW,
                             .h = kListH},
                            {.index_type = T::RichDisplayer, .name = "invest_bottom", .x = 20, .y = kListY + kListH + 5,
                             .w = 600, .h = 60},
                        },
                        frame, mElemList, this, invite_wnd);
    welfare_ui::WriteRich(elem("invest_tips"), Localize_cns("INVESTMENT_TIPS"), "white", "ht_20_lc",
                          ui::TEXT_LEFT | ui::TEXT_TOP);
    welfare_ui::WriteRich(elem("invest_bottom"), Localize_cns("INVESTMENT_BOTTOM_TIPS"), "white", "ht_20_lc",
                          ui::TEXT_LEFT | ui::TEXT_TOP);
    initInvestment();
}

// Rows and cells count from 1 in names and maps, while the sorted vectors count from 0, hence the
// subtractions. Sorting fixes which tier gets which row, and indexToId and idToIndex record that
// pairing in both directions.
void InvestmentWindow::initInvestment() {
    const Value config = GetDataTable("LevelFundConfig");
    const std::vector<int64_t> tiers = sortedKeys(config);
    itemsNum = static_cast<int>(tiers.size());
    std::vector<ElemInfo> c;
    for (int i = 1; i <= itemsNum; ++i) {
        const int64_t id = tiers[static_cast<size_t>(i) - 1];
        indexToId[i] = id;
        idToIndex[id] = i;
        const Value levels = config.get(id);
        const std::vector<int64_t> sorted = sortedKeys(levels);
        // The total in the title sums every configured level, including levels past kCells, which
        // get no cell of their own.
        int64_t total = 0;
        for (int64_t level : sorted) total += levels.get(level).get("rmbGold").toInteger();
        const std::string row = fundRow(i);
        // Rows are 138 apart (136 high plus a gap of 2), so the third row starts at 276 inside the
        // scroll area.
        const float y = static_cast<float>(i - 1) * (kRowH + kRowGap);
        c.push_back({.index_type = T::Window, .name = row, .parent = "invest_scroll", .x = 0, .y = y, .w = kRowW,
                     .h = kRowH});
        c.push_back({.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW,
                     .h = kRowH, .scale_image = "tips_wuPinTiao"});
        // There are three icon names, so the test on i keeps the array index in range when more
        // tiers are configured.
        c.push_back({.index_type = T::Label, .name = row + "_icon", .parent = row, .x = 10, .y = 10, .w = 70, .h = 70,
                     .image = i <= 3 ? kRowIcons[i - 1] : ""});
        c.push_back({.index_type = T::Label, .name = row + "_title", .parent = row, .x = 90, .y = 5, .w = 330, .h = 30,
                     .title = format(Localize_cns("INVEST_ITEM"), id, total), .font = "ht_20_lc", .color = "orange"});
        c.push_back({.index_type = T::Label, .name = row + "_gain", .parent = row, .x = 10, .y = 90, .w = 70, .h = 30,
                     .titleKey = "GAIN", .font = "ht_20_cc", .color = "white"});
        for (int k = 1; k <= kCells; ++k) {
            // Cells fill two columns from left to right, then move down. Cell 4 has column (4 - 1)
            // % 2 = 1 and line (4 - 1) / 2 = 1, which puts it at x 260, y 70. Six cells make three
            // lines.
            const float cx = 90 + static_cast<float>((k - 1) % 2) * 170, cy = 38 + static_cast<float>((k - 1) / 2) * 32;
            const bool has = static_cast<size_t>(k) <= sorted.size();
            const int64_t level = has ? sorted[static_cast<size_t>(k) - 1] : 0;
            // Only levels that really have a cell are recorded. onRefresh relies on this: a level
            // found in the map can be looked up by its cell name.
            if (has) levelToIndex[id][level] = k;
            c.push_back({.index_type = T::Label, .name = fundCell(i, k, ""), .parent = row, .x = cx, .y = cy, .w = 165,
                         .h = 30,
                         .title = has ? format(Localize_cns("GAIN_GOLD_LEVEL"), level, levels.get(level).get("rmbGold").toInteger())
                                      : std::string(),
                         .font = "ht_18_lc", .color = "white"});
            // Tick and glow start hidden and let touches through; onRefresh decides which of them
            // shows.
            c.push_back({.index_type = T::Label, .name = fundCell(i, k, "_tick"), .parent = row, .x = cx + 135, .y = cy,
                         .w = 30, .h = 30, .image = "gou_xiao", .visible = false, .touchPassThrough = true});
            c.push_back({.index_type = T::AnimBox, .name = fundCell(i, k, "_glow"), .parent = row, .x = cx - 5,
                         .y = cy - 5, .w = 175, .h = 40, .anim_name = "guideFang", .visible = false,
                         .touchPassThrough = true});
        }
        c.push_back({.index_type = T::Button, .name = fundButton(i), .parent = row, .x = 440, .y = 35, .w = 145, .h = 66,
                     .titleKey = "INVEST", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7", .event_name = ui::UiEvent::MouseUp, .fun_index = &InvestmentWindow::onInvest});
        c.push_back({.index_type = T::AnimBox, .name = fundButton(i) + "_glow", .parent = row, .x = 430, .y = 25,
                     .w = 165, .h = 86, .anim_name = "guideFang", .visible = false, .touchPassThrough = true});
    }
    ui_util::CreateElem(c, frame, mElemList, this, invite_wnd);
    const float n = static_cast<float>(itemsNum);
    // Gaps lie only between rows: three rows need 3 * 136 + 2 * 2 = 412. The max keeps the height
    // at 0 rather than -2 when no tier is configured.
    elem<ui::ScrollArea>("invest_scroll")->setContentSize(kRowW, n * kRowH + std::max(0.0f, n - 1) * kRowGap);
}

// ---- show and hide

void InvestmentWindow::onShow() {
    if (invite_wnd) invite_wnd->setVisible(true);
    // Must run before onRefresh, which reads timeIsOut to decide whether to write the expiry text.
    stratTimer();
    onRefresh();
    // The flag keeps a repeated onShow from registering the handler twice, and lets onHide remove
    // it only when it is there.
    if (!registered_) RegisterEvent(EventDefine::HERO_INFO_UPDATE, &InvestmentWindow::onRefresh, this);
    registered_ = true;
}

void InvestmentWindow::onHide() {
    if (invite_wnd) invite_wnd->setVisible(false);
    // Clearing the id matters as much as killing the timer: stratTimer starts a new one only while
    // the id is 0, so a stale id would leave the countdown frozen at the next show.
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
    if (registered_) UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &InvestmentWindow::onRefresh, this);
    registered_ = false;
}

// The period runs from the creation of the role, by server time. An age of exactly kPeriod still
// starts the timer, and the first tick then marks the period as over because endTime <= now.
void InvestmentWindow::stratTimer() {
    const int64_t created = RoleSystem::getInstance()->getRoleCreateTime();
    if (GetServerTime() - created > kPeriod) {
        timeIsOut = true;
        return;
    }
    timeIsOut = false;
    endTime = created + kPeriod;
    if (!timer) timer = Timer::getInstance()->setTimer(&InvestmentWindow::onOneSecondTimeOut, this, 100, true);
}

void InvestmentWindow::onOneSecondTimeOut(double) {
    const int64_t now = GetServerTime();
    if (endTime <= now) {
        timeIsOut = true;
        if (timer) Timer::getInstance()->killTimer(timer);
        timer = 0;
        return;
    }
    const int64_t left = endTime - now;
    // Splits the seconds left into days, hours, minutes and seconds, each padded to two digits.
    // With 93784 left: 93784 / 86400 = 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4
    // seconds, shown as 01, 02, 03, 04.
    elem("invest_time")->setTitle(format(Localize_cns("GRADE_HIMI7"), twoDigits(left / 86400), twoDigits(left / 3600 % 24),
                                         twoDigits(left / 60 % 60), twoDigits(left % 60)));
}

// ---- rows

void InvestmentWindow::onRefresh(const Value&) {
    if (timeIsOut) elem("invest_time")->setTitle(Localize_cns("ACTIVITY_IS_OUT"));
    // Holds the id of the bought tier, with 0 meaning that none is bought. The second record lists
    // the levels that can be claimed now, counted from 1; if it is not a table, nothing is
    // pending.
    const int64_t bought = getSaveRecord(opSaveRecordKey::levelFund).toInteger();
    const Value pendingList = getSaveRecord(opSaveRecordKey::levelFundReward);
    std::vector<int64_t> pending;
    for (size_t i = 1; pendingList.isTable() && i <= pendingList.len(); ++i)
        pending.push_back(pendingList.get(static_cast<int64_t>(i)).toInteger());
    // All marks are cleared first, so that those of an earlier state, such as a glow on a level
    // claimed since, do not survive the repaint.
    for (int i = 1; i <= itemsNum; ++i) {
        elem(fundButton(i) + "_glow")->setVisible(false);
        for (int k = 1; k <= kCells; ++k) {
            elem(fundCell(i, k, "_tick"))->setVisible(false);
            elem(fundCell(i, k, "_glow"))->setVisible(false);
        }
    }
    // With no tier bought, each row offers the purchase. The buttons stay enabled even after the
    // period, and onInvest answers the click with the expiry tip.
    if (bought == 0) {
        for (int i = 1; i <= itemsNum; ++i) {
            ui::Control* b = elem(fundButton(i));
            b->setEnabled(true);
            b->setTitle(Localize_cns("INVEST"));
        }
        return;
    }
    // One bought tier closes the purchase of all the others. Its own button is switched on again
    // further down, only if something is pending.
    for (int i = 1; i <= itemsNum; ++i) elem(fundButton(i))->setEnabled(false);
    const auto row = idToIndex.find(bought);
    if (row == idToIndex.end()) {
        // A tier that is not configured here: nothing to claim on, every button stays off.
        Log::Error("InvestmentWindow: the bought tier %d is not in LevelFundConfig", bought);
        return;
    }
    const int i = row->second;
    ui::Control* button = elem(fundButton(i));
    // This caption is also the state that onInvest tests to tell a claim from a purchase, so both
    // places must use the same text key.
    button->setTitle(Localize_cns("LINGQU"));
    const std::map<int64_t, int>& cells = levelToIndex[bought];
    for (int64_t level : pending) {
        const auto at = cells.find(level);
        if (at == cells.end()) {
            Log::Error("InvestmentWindow: the pending level %d of tier %d has no cell", level, bought);
            continue;
        }
        elem(fundCell(i, at->second, "_glow"))->setVisible(true);
    }
    // Depends on the pending list and not on the glowing cells, so a pending level without a cell
    // can still be claimed.
    if (!pending.empty()) {
        button->setEnabled(true);
        elem(fundButton(i) + "_glow")->setVisible(true);
    }
    const int64_t heroLevel = welfare_ui::HeroNumber("level");
    // No record of claimed levels is read; a level counts as claimed when the hero has reached it
    // and it is not pending. With hero level 40, cells for 20, 30 and 50 and only 30 pending, 20
    // gets the tick, 30 glows and 50 stays plain.
    for (const auto& [level, k] : cells)
        if (level <= heroLevel && std::find(pending.begin(), pending.end(), level) == pending.end())
            elem(fundCell(i, k, "_tick"))->setVisible(true);
}

void InvestmentWindow::onInvest(const Value& args) {
    const std::string name = args.get("name").toString();
    ui::Control* button = mElemList[name];
    if (!button) return;
    // Claiming comes before the purchase checks, so the end of the period, the VIP level and the
    // gold held do not block it. The request names no level.
    if (button->title() == Localize_cns("LINGQU")) {
        sendBareRequest(opCodes::C2G_ROLE_LEVEL_FUND_REWARD);
        return;
    }
    const auto digits = name.find_first_of("0123456789");
    if (digits == std::string::npos) return;
    // Turns the number in the button name back into a tier: "checkBox2" gives 2, and indexToId
    // gives the id of the second row.
    const auto it = indexToId.find(std::atoi(name.c_str() + digits));
    if (it == indexToId.end()) return;
    const int64_t id = it->second;
    if (timeIsOut) return welfare_ui::Tip("ACTIVITY_IS_OUT");
    if (welfare_ui::HeroNumber("VIP_level") < 3) return welfare_ui::Tip("VIP_LEVEL_TOO_LOW");
    // The tier id is also its price, so it is compared directly with the hero's gold. Too little
    // gold opens the top-up page instead of the confirmation.
    if (welfare_ui::HeroNumber("gold") < id) {
        welfare_ui::Tip("DO_NOT_HAVE_ENOUGH_GOLD");
        pay_rewards::OpenTopUpAmounts();
        return;
    }
    // The id travels as the dialog's user data, so DialogCallBack needs no memory of which row was
    // clicked.
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("INVEST_CONFIRM"), id), this, Value(id));
}

// A refusal sends nothing. The purchase checks are not repeated here; they ran before the dialog
// opened.
void InvestmentWindow::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    sendRoleLevelFund(userData.toInteger(), true);
}

}  // namespace rpg
