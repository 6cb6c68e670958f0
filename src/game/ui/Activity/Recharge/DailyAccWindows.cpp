#include "game/ui/Activity/Recharge/DailyAccWindows.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PromotionMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
const DailyAccKind kDailyRecharge{"dailyAccRecharge", opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY,
                                  opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, "ALL_ACTIVITY_CONTENT7",
                                  "ALL_ACTIVITY_CONTENT16", "ALL_ACTIVITY_CONTENT15", true};
const DailyAccKind kDailyConsume{"dailyAccConsume", opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME,
                                 opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, "ALL_ACTIVITY_CONTENT10",
                                 "ALL_ACTIVITY_CONTENT18", "ALL_ACTIVITY_CONTENT17", false};

// A count of the player's record by milestone position; missing counts 0.
int64_t countAt(const Value& record, const char* field, int k) {
    const Value v = record.get(field).get(k);
    return v.isNumber() ? v.toInteger() : 0;
}
}  // namespace

DailyAccWindow::DailyAccWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame, const DailyAccKind& kind)
    : AllActivityBaseWnd(hub, frame, rootFrame), kind_(kind) {}

DailyAccWindow::~DailyAccWindow() { UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &DailyAccWindow::refreshFrame, this); }

DailyAccRechargeWindow::DailyAccRechargeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : DailyAccWindow(hub, frame, rootFrame, kDailyRecharge) {}

DailyAccConsumeWindow::DailyAccConsumeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : DailyAccWindow(hub, frame, rootFrame, kDailyConsume) {}

std::string DailyAccWindow::rowName(int k) const { return std::string(kind_.key) + "_list_item" + std::to_string(k); }

void DailyAccWindow::onLoad() {
    makePanelWindow(std::string(kind_.key) + "_wnd");
    makeHeader(kind_.key, "leiji", "");
    makeList(kind_.key, kMilestoneW);
    // Only the milestones near the view are made and painted.
    scroll->setLazyRows(kMilestoneW, kMilestoneH, [this](int k, ui::Control* window, bool made) {
        paintMilestone(k, window, made);
    }, std::nullopt, 6);
}

void DailyAccWindow::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &DailyAccWindow::refreshFrame, this);
    sendBareRequest(kind_.query);
    wnd->setVisible(true);
    recordInfo = Value();
    info = ActivitySystem::getInstance()->getRechargeActivityInfo(kind_.key);
    refreshFrame();
}

void DailyAccWindow::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &DailyAccWindow::refreshFrame, this);
    wnd->setVisible(false);
}

bool DailyAccWindow::updateFrame(const Value& update) {
    if (!shown()) return true;
    recordInfo = update;
    refreshFrame();
    return true;
}

void DailyAccWindow::refreshFrame(const Value&) {
    controlDataTable.clear();
    const std::string p = kind_.key;
    const Value end = info.get("etime");
    writeEndLine(p, end.isNumber() ? end.toInteger() : 0, end.isNumber() ? ActivityDayText(end.toInteger()) : "");
    const Value cur = recordInfo.get("cur");
    part(p + "_leiji")->setTitle(format(Localize_cns(kind_.accumulated), cur.isNumber() ? cur.toInteger() : 0));
    WriteActivityText(part(p + "_info"), Localize_cns(kind_.explanation), "white", "ht_24_lc");
    const Value data = info.get("data");
    scroll->setRowCount(data.isTable() ? static_cast<int>(data.len()) : 0);
}

void DailyAccWindow::paintMilestone(int k, ui::Control* window, bool made) {
    const Value milestone = info.get("data").get(k);
    const std::string row = rowName(k);
    if (made)
        makeMilestoneRow(window, row, Localize_cns(kind_.rowCaption), true, kind_.badge, &DailyAccWindow::onClickBtn,
                         &DailyAccWindow::onOpenTips);
    const int64_t claims = countAt(recordInfo, "prices", k), issued = countAt(recordInfo, "given", k);
    part(row + "_btn")->setVisible(claims > 0);
    ui::Control* state = part(row + "_state");
    state->setVisible(claims <= 0);
    state->setImage(issued > 0 ? "yiFaFang" : "weiDaCheng");
    if (kind_.badge) {
        ui::Control* badge = part(row + "_badge");
        badge->setVisible(claims > 1);
        badge->setTitle(std::to_string(claims));
    }
    part(row + "_amount")->setTitle(milestone.get(1).toString());
    controlDataTable[row + "_btn"] = Value::record({{"index", k}, {"row", milestone}});
    fillMilestoneRewards(row, milestone.get(2), controlDataTable);
}

void DailyAccWindow::onClickBtn(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    if (it == controlDataTable.end() || !it->second.isTable()) return;
    sendDailyAccClaim(kind_.claim, info.get("actkey").toString(), it->second.get("index").toInteger());
}

void DailyAccWindow::onOpenTips(const Value& args) { openRewardTips(args, controlDataTable); }

}  // namespace rpg
