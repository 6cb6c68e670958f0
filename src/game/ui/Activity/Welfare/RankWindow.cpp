/*
 * Builds a column of level rewards, marks which can be claimed and slides the rows in one by one.
 * attach makes the panel, the hidden rows and a slide action per row, and has to run before the
 * other methods, which look controls up by name. onShow requests the reward state and listens for
 * UPDATE_WELFARE, which leads to onRefresh; that reads the list from the welfare activity, sets
 * buttons and prizes and restarts the slide. startSlide, stopSlide and onSlideStep share timer and
 * index. Clicks arrive with a control's name, from which row and slot are parsed.
 */
#include "game/ui/Activity/Welfare/RankWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/SevenDayMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/Welfare/WelfarePrizeSlots.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// An icon begins 60 below the top of its row and is 90 high, so it ends at 150, inside the 185 of
// kRowH.
constexpr float kRankSlotSize = 90, kRankSlotY = 60;

// The click handlers read the row and slot back from these names by the number at the end, so
// nothing may follow k or i except a part that starts with an underscore.
std::string rankRowName(int k) { return "dengji_row" + std::to_string(k); }
std::string rankSlotName(int k, int i) { return rankRowName(k) + "_slot" + std::to_string(i); }
}  // namespace

// Lists no controls: attach builds them under the panel it makes.
WindowDesc RankWindow::describe() {
    return {.path = "Activity/Welfare/RankWindow", .group = NO_ENTRY};
}

void RankWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    dengji_wnd = welfare_ui::MakePanel(*this, frame, "dengji_wnd");
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "dengji_bg", .x = 0, .y = 0, .w = 640, .h = 620, .scale_image = "tips_xinXiDi"},
        {.index_type = T::ScrollWidget, .name = "dengji_scroll", .x = 0, .y = 0, .w = 640, .h = 620},
        {.index_type = T::Label, .name = "dengji_hint_icon", .x = 20, .y = 630, .w = 40, .h = 40, .image = "tanHao"},
        {.index_type = T::Label, .name = "dengji_hint", .x = 65, .y = 632, .w = 560, .h = 36, .titleKey = "WELFARE_HINI1",
         .font = "ht_20_lc", .color = "oldlace"},
    };
    // Rows start hidden, since onSlideStep reveals them one at a time. Row k stands for level k *
    // 10 and begins at (k - 1) * 185, so row 3 has the title for level 30 and y = 370.
    for (int k = 1; k <= kRows; ++k) {
        const std::string row = rankRowName(k);
        c.push_back({.index_type = T::Window, .name = row, .parent = "dengji_scroll", .x = 0,
                     .y = static_cast<float>(k - 1) * kRowH, .w = 640, .h = kRowH, .visible = false});
        c.push_back({.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 10, .y = 5, .w = 620, .h = kRowH - 10,
                     .scale_image = "tips_wuPinTiao"});
        c.push_back({.index_type = T::Label, .name = row + "_title", .parent = row, .x = 25, .y = 12, .w = 400, .h = 40,
                     .title = format(Localize_cns("DENGJIJIANGLIHINI2"), k * 10), .font = "ht_28_lc_BOLD_X10",
                     .color = "saddlebrown"});
        for (int i = 1; i <= kSlots; ++i)
            pay_rewards::AddSlot(c, row, rankSlotName(k, i), 25 + static_cast<float>(i - 1) * 110, kRankSlotY, kRankSlotSize,
                                 &RankWindow::onOpenTips, true);
        c.push_back({.index_type = T::Button, .name = row + "_btn", .parent = row, .x = 480, .y = 70, .w = 130, .h = 60,
                     .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .image = "anNiu13_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &RankWindow::onGetWelfare,
                     .enabled = false});
    }
    ui_util::CreateElem(c, frame, mElemList, this, dengji_wnd);
    scroll_dengji = elem("dengji_scroll");
    // The content height is the six rows of 185, 6 * 185 = 1110; it has to change along with kRows
    // or kRowH.
    elem<ui::ScrollArea>("dengji_scroll")->setContentSize(640, 1110);
    // The actions are stored in row order because onSlideStep picks them by index - 1. A start at
    // -640, the width of a row, puts it wholly left of the panel.
    for (int k = 1; k <= kRows; ++k) {
        const float y = static_cast<float>(k - 1) * kRowH;
        showAction1.push_back(MoveAction::New(elem(rankRowName(k)), kSlideMs,
                                              Value::record({{"startX", -640.0f}, {"startY", y}, {"endX", 0.0f},
                                                             {"endY", y}, {"moveType", "inertional"}}),
                                              {}, this));
    }
    // Sized in full here because onRefresh and onOpenTips index it by row and slot directly.
    slotTips.assign(kRows, std::vector<Value>(kSlots));
}

void RankWindow::destory() {
    // The timer is stopped before the actions are deleted, otherwise a later step would run a
    // deleted one.
    stopSlide();
    for (MoveAction* a : showAction1) Delete(a);
    showAction1.clear();
    BaseWnd::destory();
}

void RankWindow::onShow() {
    if (dengji_wnd) dengji_wnd->setVisible(true);
    sendBareRequest(opCodes::C2G_LEVEL_REWARD_INFO, true);
    // Removing the handler first keeps a repeated onShow from registering it twice.
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &RankWindow::onRefresh, this);
    RegisterEvent(EventDefine::UPDATE_WELFARE, &RankWindow::onRefresh, this);
}

void RankWindow::onHide() {
    stopSlide();
    if (dengji_wnd) dengji_wnd->setVisible(false);
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &RankWindow::onRefresh, this);
}

void RankWindow::onRefresh(const Value&) {
    // Slots are reused between redraws, so old prizes are cleared first. The count height, 60 + 90
    // - 26 = 124, has to match order.countY below.
    for (int k = 1; k <= kRows; ++k)
        for (int i = 1; i <= kSlots; ++i) welfare_ui::ResetPrizeSlot(*this, rankSlotName(k, i), kRankSlotY + kRankSlotSize - 26);
    WelfareActivity* welfare = welfare_ui::activity();
    const Value list = welfare ? welfare->GetRankList() : Value();
    rank_list.clear();
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) rank_list.push_back(list.get(static_cast<int64_t>(i)));
    // Rows take their prizes by position in this order, so the lowest level lands in row 1.
    std::stable_sort(rank_list.begin(), rank_list.end(), [](const Value& a, const Value& b) {
        return a.get("level").toInteger() < b.get("level").toInteger();
    });
    herolevel = welfare_ui::HeroNumber("level");

    // First pass: a reached level is titled YILINGQU and disabled, and the record pass below then
    // reopens the claimable ones. With hero level 25, rows 1 and 2 get YILINGQU and rows 3 to 6
    // LINGQU; a record key of 20 turns row 2 back to an enabled LINGQU.
    for (int k = 1; k <= kRows; ++k) {
        ui::Control* b = elem(rankRowName(k) + "_btn");
        b->setEnabled(false);
        b->setTitle(Localize_cns(herolevel >= k * 10 ? "YILINGQU" : "LINGQU"));
    }
    if (const Table* t = list.get("recordList").tablePtr())
        for (const auto& [key, value] : *t) {
            // A key has to be a multiple of 10 from 10 to 60 to name a row: 40 gives row 4, while
            // 45 or 70 is logged and skipped.
            const int64_t level = key.toInteger();
            if (!key.isNumber() || level % 10 != 0 || level < 10 || level > kRows * 10) {
                Log::Error("RankWindow: the claimable level %s names no row, left out", key.toString());
                continue;
            }
            ui::Control* b = elem(rankRowName(static_cast<int>(level / 10)) + "_btn");
            b->setEnabled(true);
            b->setTitle(Localize_cns("LINGQU"));
        }

    if (rank_list.size() > kRows)
        Log::Error("RankWindow: %d level rewards for six rows, the rest left out", static_cast<int64_t>(rank_list.size()));
    const welfare_ui::PrizeOrder order{.petsBeforeItems = true, .xCounts = false, .materialNames = true,
                                       .countY = kRankSlotY + kRankSlotSize - 26};
    for (int k = 1; k <= kRows; ++k) {
        std::vector<std::string> slots;
        for (int i = 1; i <= kSlots; ++i) slots.push_back(rankSlotName(k, i));
        // With fewer rewards than rows, the remaining rows are handed an empty Value.
        const Value prize = static_cast<size_t>(k) <= rank_list.size() ? rank_list[static_cast<size_t>(k) - 1].get("rank_list") : Value();
        welfare_ui::FillPrizeRecord(*this, slots, prize, order, slotTips[static_cast<size_t>(k) - 1], "RankWindow");
    }
    for (int k = 1; k <= kRows; ++k) elem(rankRowName(k))->setVisible(false);
    // Resetting index also restarts a slide still in progress: startSlide returns early while a
    // timer exists, and that timer then goes on from row 1.
    index = 0;
    startSlide();
    welfare_ui::UpdateHubTips();
}

void RankWindow::startSlide() {
    if (timer) return;
    slideEnded_ = false;
    timer = Timer::getInstance()->setTimer(&RankWindow::onSlideStep, this, kStepMs, true);
    // The last step may come before setTimer has returned, while timer is still 0 and onSlideStep
    // cannot kill it. slideEnded_ records that, and the timer just stored is killed and cleared
    // here.
    if (slideEnded_ && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    if (slideEnded_) timer = 0;
}

void RankWindow::stopSlide() {
    if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    timer = 0;
    index = 0;
}

void RankWindow::onSlideStep(double) {
    ++index;
    // Steps 1 to 6 start one row each and the seventh ends the timer. Steps are 50 ms apart and a
    // slide takes 200 ms, so neighbouring rows overlap in motion.
    if (index > kRows) {
        slideEnded_ = true;
        if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
        timer = 0;
        return;
    }
    showAction1[static_cast<size_t>(index) - 1]->run();
    elem(rankRowName(index))->setVisible(true);
}

void RankWindow::onGetWelfare(const Value& args) {
    const std::string name = args.get("name").toString();
    // "dengji_row3_btn" is cut at its last underscore to "dengji_row3", which gives row 3 and a
    // claim for level 30.
    const std::optional<int> k = ui_util::NameEndNumber(name.substr(0, name.rfind('_')));
    if (!k || *k < 1 || *k > kRows) return;
    sendLevelRewardAward(*k * 10);
}

void RankWindow::onOpenTips(const Value& args) {
    // "dengji_row<k>_slot<i>_icon"
    const std::string name = args.get("name").toString();
    // "dengji_row2_slot3_icon" loses "_icon" to give slot 3, then "_slot3" to give row 2, and so
    // reads slotTips[1][2].
    const std::string slot = name.substr(0, name.rfind('_'));
    const std::optional<int> i = ui_util::NameEndNumber(slot);
    const std::optional<int> k = ui_util::NameEndNumber(slot.substr(0, slot.rfind('_')));
    if (!i || !k || *k < 1 || *k > kRows || *i < 1 || *i > kSlots) return;
    welfare_ui::ShowPrizeTips(slotTips[static_cast<size_t>(*k) - 1][static_cast<size_t>(*i) - 1]);
}

}  // namespace rpg
