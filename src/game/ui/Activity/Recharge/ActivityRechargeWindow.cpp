/*
 * Joins two sources into a list of diamond milestones: the record kept by ActivitySystem gives the
 * rows and the end time, and the update's "info" gives the player's state for each itemId. Showing
 * the panel empties it and sends a query; the update event then runs through updateFrame into
 * repaint, which rebuilds the rows and controlDataTable together. A tap brings back only a control
 * name, which that table turns into an action. A claim that was sent, or the closing of
 * "PayFrame", queries again.
 */
#include "game/ui/Activity/Recharge/ActivityRechargeWindow.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

// Repeats the unregistering of onHide, since the panel can be destroyed while it is still shown
// and the handlers hold this pointer.
ActivityRechargeWindow::~ActivityRechargeWindow() {
    UnRegisterEvent(EventDefine::UI_HIDE, &ActivityRechargeWindow::onUIHideEvent, this);
    UnRegisterEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, &ActivityRechargeWindow::onUpdateEvent, this);
}

std::string ActivityRechargeWindow::rowName(int k) { return std::string(kKey) + "_list_item" + std::to_string(k); }

// makePanelWindow must come first: it sets wnd, the parent of the header and the list.
void ActivityRechargeWindow::onLoad() {
    makePanelWindow(std::string(kKey) + "_wnd");
    makeHeader(kKey, "", Localize_cns("CHONGZHIHINI"));
    WriteActivityText(part(std::string(kKey) + "_info"), Localize_cns("XIANSHICHONGZHISHUOMING"), "white", "ht_24_lc");
    makeList(kKey, kMilestoneW);
}

// The window is made visible before the query goes out because updateFrame ignores updates for a
// hidden panel. Clearing the old data first keeps the last showing's claim states off the screen
// until the answer comes.
void ActivityRechargeWindow::onShow() {
    RegisterEvent(EventDefine::UI_HIDE, &ActivityRechargeWindow::onUIHideEvent, this);
    RegisterEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, &ActivityRechargeWindow::onUpdateEvent, this);
    wnd->setVisible(true);
    actInfo.clear();
    heroInfo = Value();
    eTime.reset();
    repaint();
    applyRechargeInfo();
}

void ActivityRechargeWindow::onHide() {
    UnRegisterEvent(EventDefine::UI_HIDE, &ActivityRechargeWindow::onUIHideEvent, this);
    UnRegisterEvent(EventDefine::ALL_ACTIVITY_UPDATE_EVENT, &ActivityRechargeWindow::onUpdateEvent, this);
    wnd->setVisible(false);
}

bool ActivityRechargeWindow::updateFrame(const Value& update) {
    if (!shown()) return true;
    const Value record = ActivitySystem::getInstance()->getRechargeActivityInfo("limitRebate");
    // Without a record the rows already painted stay as they are.
    if (!record.isTable() || record.tablePtr()->empty()) return true;
    std::vector<Value> milestones;
    for (size_t i = 1; i <= record.len(); ++i) milestones.push_back(record.get(static_cast<int64_t>(i)));
    // Rows go by rising diamonds, and equal amounts keep the record's order. With 300, 100 and
    // 200, where 100 has no rewards, the list shows 200 and then 300.
    std::stable_sort(milestones.begin(), milestones.end(), [](const Value& a, const Value& b) {
        return a.get("diamond").toInteger() < b.get("diamond").toInteger();
    });
    actInfo.clear();
    for (const Value& m : milestones)
        if (m.get("itemPrize").len() > 0) actInfo.push_back(m);
    heroInfo = update.get("info");
    if (record.get("eTime").isNumber()) eTime = record.get("eTime").toInteger();
    else eTime.reset();
    repaint();
    return true;
}

void ActivityRechargeWindow::repaint() {
    scroll->clearItemList();
    controlDataTable.clear();
    for (size_t i = 0; i < actInfo.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const Value& m = actInfo[i];
        auto [window, made] = scroll->getItemWindow(k, kMilestoneW, kMilestoneH, std::nullopt, 6);
        if (!window) continue;
        const std::string row = rowName(k);
        // A row window can come back already filled with controls, so they are built only for a
        // new one. Everything below is therefore set for both outcomes, never just switched on.
        if (made)
            makeMilestoneRow(window, row, Localize_cns("CHONG_ZHI"), true, true, &ActivityRechargeWindow::onClickBtn,
                             &ActivityRechargeWindow::onOpenTips);
        // Nil shows the state image and hides the button, false offers the top-up, and any other
        // value offers the claim. A state of 3 also shows the badge with "3"; a state of 1 shows
        // no badge.
        const Value state = heroInfo.get(m.get("itemId"));
        const bool toTopUp = state.isNil() || (state.isBool() && !state.asBool());
        controlDataTable[row + "_btn"] = toTopUp ? Value::record({{"pay", true}}) : Value::record({{"itemId", m.get("itemId")}});
        ui::Control* badge = part(row + "_badge");
        badge->setVisible(state.isNumber() && state.toInteger() > 1);
        badge->setTitle(state.isNumber() ? std::to_string(state.toInteger()) : "");
        part(row + "_btn")->setVisible(!state.isNil());
        ui::Control* notReached = part(row + "_state");
        notReached->setVisible(state.isNil());
        notReached->setImage("weiDaCheng");
        part(row + "_amount")->setTitle(m.get("diamond").toString());
        fillMilestoneRewards(row, m.get("itemPrize"), controlDataTable);
    }
    scroll->refreshScroll();
    // The added second turns an end of 23:59:59 into 00:00 of the next day, as the text stops at
    // minutes.
    if (eTime) writeEndLine(kKey, *eTime, ActivityMinuteText(*eTime + 1));
}

void ActivityRechargeWindow::applyRechargeInfo() { sendBareRequest(opCodes::C2G_RECHARGE_REBATE_QUERY); }

void ActivityRechargeWindow::onUIHideEvent(const Value& event) {
    auto* hidden = dynamic_cast<BaseWnd*>(event.get("window").object());
    if (hidden && std::string(hidden->classname()) == "PayFrame") applyRechargeInfo();
}

void ActivityRechargeWindow::onClickBtn(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    // Reward icons share this map, but their values are numbers, so only a button's table passes.
    if (it == controlDataTable.end() || !it->second.isTable()) return;
    if (it->second.get("pay").truthy()) return pay_rewards::OpenTopUpAmounts();
    if (!sendRechargeRebatePrize(it->second.get("itemId").toInteger())) return;
    applyRechargeInfo();
}

void ActivityRechargeWindow::onOpenTips(const Value& args) { openRewardTips(args, controlDataTable); }

}  // namespace rpg
