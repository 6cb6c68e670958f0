/*
 * Shows how far the hero's accumulated top-up has come along six reward tiers and lets the player
 * claim the lowest one open. onShow asks for the data, and the page fills itself in onRefresh when
 * UPDATE_WELFARE arrives. onRefresh rebuilds the sorted tiers, the claimable thresholds and the
 * displayed prize, then sets max_count and starts a timer that draws the bar step by step up to
 * it. getPrize and onOpenTips work from the lists the last refresh left behind.
 */
#include "game/ui/Activity/Welfare/FeedBackWindow.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/Welfare/WelfarePrizeSlots.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Widths of the bar's segments in points, one per tier. They add up to 547, which is kBarW, so all
// tiers reached means a full bar; a change to one width must keep that sum.
const float kFbSegments[FeedBackWindow::kTiers] = {44, 77, 100, 90, 98, 138};
constexpr float kFbBarX = 46, kFbBarY = 170, kFbSlotY = 330, kFbSlotSize = 90;

std::string fbTierLabel(int k) { return "fb_tier" + std::to_string(k); }
std::string fbSlotName(int i) { return "fb_slot" + std::to_string(i); }
}  // namespace

WindowDesc FeedBackWindow::describe() {
    return {.path = "Activity/Welfare/FeedBackWindow", .group = NO_ENTRY};
}

void FeedBackWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    ui::UiSystem& ui = ui::UiSystem::get();
    // The image file is loaded only if the bar's background is not there yet, so attaching again
    // does not load it twice.
    if (!ui.images().has("chongZhiJinDu_Di")) ui.images().loadFile("ui/seven_day.xml");
    chongzhi_wnd = welfare_ui::MakePanel(*this, frame, "chongzhi_wnd");
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "fb_header", .x = 0, .y = 0, .w = 640, .h = 50, .titleKey = "CHONGZHIHINI",
         .font = "ht_22_cc", .color = "navajowhite", .scale_image = "tips_xinXiDi"},
        {.index_type = T::Label, .name = "fb_title", .x = 20, .y = 70, .w = 600, .h = 36, .titleKey = "CHONGZHIHINI2",
         .font = "ht_24_lc", .color = "oldlace"},
        {.index_type = T::ImageBox, .name = "fb_bar", .x = kFbBarX, .y = kFbBarY, .w = kBarW, .h = 30},
    };
    // x runs along the bar to the end of each segment, and the labels are centred on it: the first
    // segment ends at 46 + 44 = 90, so its 80-wide label starts at 50.
    float x = kFbBarX;
    for (int k = 1; k <= kTiers; ++k) {
        x += kFbSegments[k - 1];
        c.push_back({.index_type = T::Label, .name = fbTierLabel(k), .x = x - 40, .y = kFbBarY + 40, .w = 80, .h = 36,
                     .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .image = "jiaGeDi_weiChongZhi"});
        c.push_back({.index_type = T::Label, .name = fbTierLabel(k) + "_mark", .x = x - 20, .y = kFbBarY + 80, .w = 40, .h = 40,
                     .image = "yiLingQu", .visible = false});
    }
    for (int i = 1; i <= kSlots; ++i)
        pay_rewards::AddSlot(c, "", fbSlotName(i), 70 + static_cast<float>(i - 1) * 130, kFbSlotY, kFbSlotSize,
                             &FeedBackWindow::onOpenTips);
    c.push_back({.index_type = T::Button, .name = "fb_get", .x = 100, .y = 490, .w = 170, .h = 70, .titleKey = "LINGQU",
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &FeedBackWindow::getPrize});
    c.push_back({.index_type = T::Button, .name = "fb_go", .x = 370, .y = 490, .w = 170, .h = 70,
                 .titleKey = "QIANWANGCHONGZHI", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu13_default"});
    ui_util::CreateElem(c, frame, mElemList, this, chongzhi_wnd);
    // Nothing is known to be claimable until the first refresh, so the button starts disabled.
    elem("fb_get")->setEnabled(false);
}

void FeedBackWindow::onShow() {
    if (chongzhi_wnd) chongzhi_wnd->setVisible(true);
    sendBareRequest(opCodes::C2G_RECHARGE_REWARD_INFO, true);
    // Removing the handler first keeps a repeated onShow from registering it twice.
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &FeedBackWindow::onRefresh, this);
    RegisterEvent(EventDefine::UPDATE_WELFARE, &FeedBackWindow::onRefresh, this);
}

void FeedBackWindow::onHide() {
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &FeedBackWindow::onRefresh, this);
    if (chongzhi_wnd) chongzhi_wnd->setVisible(false);
    // Without this the timer would go on drawing the bar of a hidden page.
    stopBar();
}

// Thresholds must ascend. Segments below the amount count in full, and the one it falls in counts
// by the amount over that segment's own threshold. With thresholds 100 and 300, an amount of 150
// gives 44 + 77 * 150 / 300 = 82.5 points.
double FeedBackWindow::barFill(int64_t amount, const std::vector<int64_t>& t) {
    const size_t n = std::min<size_t>(t.size(), kTiers);
    if (amount <= 0 || n == 0) return 0;
    const double a = static_cast<double>(amount);
    if (amount <= t[0]) return t[0] > 0 ? kFbSegments[0] * a / static_cast<double>(t[0]) : kFbSegments[0];
    double whole = 0;
    for (size_t i = 0; i < n; ++i) whole += kFbSegments[i];
    if (amount >= t[n - 1]) return whole;
    double fill = 0;
    for (size_t i = 0; i < n; ++i) {
        if (amount <= t[i]) return fill + kFbSegments[i] * a / static_cast<double>(t[i]);
        fill += kFbSegments[i];
    }
    return whole;
}

void FeedBackWindow::onRefresh(const Value&) {
    // The tier loop below only ever shows a mark, so marks from the previous refresh have to be
    // hidden first.
    for (int k = 1; k <= kTiers; ++k) elem(fbTierLabel(k) + "_mark")->setVisible(false);
    for (int i = 1; i <= kSlots; ++i) welfare_ui::ResetPrizeSlot(*this, fbSlotName(i), kFbSlotY + kFbSlotSize - 26);
    my_recharge = welfare_ui::HeroNumber("recharge_count");
    recharge_list.clear();
    record_List = Value::table();
    WelfareActivity* welfare = welfare_ui::activity();
    const Value list = welfare ? welfare->GetRecharge() : Value::table();
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) recharge_list.push_back(list.get(static_cast<int64_t>(i)));
    // barFill, the cut to six tiers and the search for the next prize all rely on ascending
    // thresholds.
    std::stable_sort(recharge_list.begin(), recharge_list.end(), [](const Value& a, const Value& b) {
        return a.get("number").toInteger() < b.get("number").toInteger();
    });
    if (recharge_list.size() != kTiers)
        Log::Error("FeedBackWindow: %d tiers, six expected; only the tiers given are shown",
                   static_cast<int64_t>(recharge_list.size()));
    // After sorting, the cut keeps the six lowest tiers; more would run past the segments, labels
    // and marks.
    if (recharge_list.size() > kTiers) recharge_list.resize(kTiers);
    if (list.isTable() && list.get("recordList").isTable()) record_List = list.get("recordList");
    std::vector<int64_t> thresholds;
    for (const Value& tier : recharge_list) thresholds.push_back(tier.get("number").toInteger());
    // The fill in points becomes a percentage of the bar: 82.5 / 547 * 100 is about 15.08.
    max_count = barFill(my_recharge, thresholds) / kBarW * 100;

    prize_list.clear();
    // The numeric keys of the record are the thresholds whose reward can be claimed now. Sorting
    // puts the lowest in front, where both the display and getPrize take it.
    if (const Table* t = record_List.tablePtr())
        for (const auto& [key, value] : *t)
            if (key.isNumber()) prize_list.push_back(key.toInteger());
    std::sort(prize_list.begin(), prize_list.end());

    for (int k = 1; k <= kTiers; ++k) {
        ui::Control* label = elem(fbTierLabel(k));
        const bool given = static_cast<size_t>(k) <= thresholds.size();
        label->setVisible(given);
        if (!given) continue;
        const int64_t number = thresholds[static_cast<size_t>(k) - 1];
        label->setTitle(std::to_string(number));
        // The record is asked before the amount: a tier in it is claimable. One not in it is
        // either still out of reach or, if the amount covers it, already claimed and marked.
        if (!record_List.get(number).isNil()) {
            label->setImage("jiaGeDi_KeLingQu");
        } else if (my_recharge < number) {
            label->setImage("jiaGeDi_weiChongZhi");
        } else {
            label->setImage("jiaGeDi_hui");
            elem(fbTierLabel(k) + "_mark")->setVisible(true);
        }
    }

    elem("fb_get")->setEnabled(!prize_list.empty());
    prize = Value::table();
    for (const Value& tier : recharge_list) {
        const int64_t number = tier.get("number").toInteger();
        // With claimable tiers the lowest one's prize is shown, otherwise that of the first tier
        // above the amount. For tiers 100, 300 and 500 and an amount of 350, an open 300 shows the
        // 300 prize, and nothing open shows the 500 prize. If every tier is claimed, prize stays
        // an empty table.
        if (prize_list.empty() ? number > my_recharge : number == prize_list.front()) {
            prize = tier.get("prize");
            break;
        }
    }
    std::vector<std::string> slots;
    for (int i = 1; i <= kSlots; ++i) slots.push_back(fbSlotName(i));
    welfare_ui::FillPrizeRecord(*this, slots, prize, {.petsBeforeItems = true, .xCounts = true}, slotTips,
                                "FeedBackWindow");
    // Starts the bar again from zero. If a run is still going, startBar leaves its timer alone and
    // that run continues from the reset count towards the new max_count.
    timer_count = 0;
    startBar();
    welfare_ui::UpdateHubTips();
}

void FeedBackWindow::startBar() {
    if (timer) return;
    // onBarStep can run inside setTimer, before timer has its id, and then it cannot stop the
    // timer itself. It leaves barEnded_ set instead, and the lines below stop the timer once the
    // id is known.
    barEnded_ = false;
    timer = Timer::getInstance()->setTimer(&FeedBackWindow::onBarStep, this, kStepMs, true);
    // The first step, run at once, may have ended the run already.
    if (barEnded_ && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    if (barEnded_) timer = 0;
}

void FeedBackWindow::stopBar() {
    if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    timer = 0;
    timer_count = 0;
}

// Each step adds one percent, so at 10 ms a step a full bar takes about a second. With max_count
// at 15.08 the last step drawn is 15, and step 16 ends the run.
void FeedBackWindow::onBarStep(double) {
    const int next = timer_count + 1;
    if (next > max_count) {
        // The bar keeps the last step drawn.
        barEnded_ = true;
        if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
        timer = 0;
        return;
    }
    timer_count = next;
    image_set::setBoxProgress(elem("fb_bar"), "chongZhiJinDu_Di", "chongZhiJinDuTiao", next / 100.0);
}

void FeedBackWindow::getPrize(const Value&) {
    if (prize_list.empty()) return;
    // Only the request goes out here. The lists stay as they are until the next UPDATE_WELFARE, so
    // a further claim takes the next tier only after that refresh.
    sendRechargeRewardAward(prize_list.front());
}

void FeedBackWindow::onOpenTips(const Value& args) {
    const std::string name = args.get("name").toString();
    // Cuts the tapped name at its last underscore and reads the slot number from what is left: a
    // name of the form "fb_slot2_x" gives 2 and shows slotTips[1]. Names without a number and
    // slots without a tip are ignored.
    const std::optional<int> i = ui_util::NameEndNumber(name.substr(0, name.rfind('_')));
    if (!i || *i < 1 || static_cast<size_t>(*i) > slotTips.size()) return;
    welfare_ui::ShowPrizeTips(slotTips[static_cast<size_t>(*i) - 1]);
}

}  // namespace rpg
