/*
 * Drives three notices on the chapter map: a first-clear message, a countdown strip for a
 * limited-time goal and a button that previews the next function. The goal event stores an index
 * and the seconds left, starts a one-second timer and draws the strip; ticks recompute the time,
 * redraw and finally stop the timer. The button's record sits in controlDataTable under the
 * button's name, and the click and dismiss handlers read the stage from there. Goal events are
 * heard between initNotices and destoryNotices.
 */
#include "game/ui/Campaign/CopyCardFrameNotices.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr const char* kNextFuncBtn = "next_func_btn";
constexpr double kTickMs = 1000;
constexpr float kFirstClearWidth = 400;
constexpr float kFirstClearPadding = 20;
constexpr float kStripPadding = 45;
constexpr float kStripTextX = 75;
constexpr float kStripTextTop = 35;

// The stage id of a next-function record {funcIndex, stage id}.
int64_t stageOf(const Value& record) { return record.isTable() ? record[2].toInteger() : 0; }
}  // namespace

// ---- life ----

void CopyCardFrame::initNotices() { listenExcite(true); }

// Also at unload: the goal is never heard again, so nothing is left to count down for.
void CopyCardFrame::destoryNotices() {
    listenExcite(false);
    killExciteTimer();
}

void CopyCardFrame::listenExcite(bool on) {
    // The flag pairs the calls: asking twice for the same state neither registers the handler
    // again nor removes one that is not registered.
    if (on == exciteListening_) return;
    exciteListening_ = on;
    if (on) RegisterEvent(EventDefine::EXCITE_LIMIT_CAMPAIGN, &CopyCardFrame::onSetCampaignExcite, this);
    else UnRegisterEvent(EventDefine::EXCITE_LIMIT_CAMPAIGN, &CopyCardFrame::onSetCampaignExcite, this);
}

void CopyCardFrame::killExciteTimer() {
    if (exciteCampaignPrizeTimer && Timer::getInstance()->isRunning(exciteCampaignPrizeTimer))
        Timer::getInstance()->killTimer(exciteCampaignPrizeTimer);
    // An id of 0 stands for no timer, so calling this again does nothing.
    exciteCampaignPrizeTimer = 0;
}

void CopyCardFrame::hideExciteTips() {
    for (const char* name : {"excite_tips_bg", "excite_tips"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
}

// ---- the first-clear notice ----

void CopyCardFrame::onCamNotPass(const Value& args) {
    const std::string name =
        CampaignSystem::getInstance()->getCampaignName(static_cast<int>(args["campaignId"].toInteger()));
    if (name.empty()) return;
    auto* text = elem<ui::RichDisplayer>("shou_tong_rd");
    ui::Control* bg = elem("shou_tong_rd_bg");
    if (!text || !bg) return;
    text->setDisplayFlags(ui::TEXT_RIGHT);
    // An earlier call shrank the control to its own text. It gets the full width back first, or
    // the new text would be laid out, and measured, at the old width.
    text->setSize(kFirstClearWidth, text->height());
    text->clear();
    text->addText(XmlConverter::parseText(format(Localize_cns("CAMPAIGN_SHOUTONGTISHI"), name)));
    const float w = text->layoutWidth();
    // With a laid-out width of 200 the text becomes 205 wide and the background 220, placed at
    // DESIGN_WIDTH - 220 so that its right edge meets the screen's.
    text->setSize(w + 5, text->height());
    bg->setSize(w + kFirstClearPadding, text->height());
    bg->setPos(DESIGN_WIDTH - w - kFirstClearPadding, -5);
    bg->setVisible(true);
}

// ---- the limited-time goal ----

void CopyCardFrame::onSetCampaignExcite(const Value& args) {
    const Value index = args["campaignIndex"], seconds = args["campaignRemainTime"];
    campaignIndex = index.isNil() ? 0 : static_cast<int>(index.toInteger());
    // recordServerTime keeps the seconds as received and is not counted down; together with
    // startTickTime it is the fixed base for every tick. With 90 seconds received at server time
    // 1000, a tick at 1031 gives 90 - 31 = 59.
    campaignRemainTime = recordServerTime = seconds.isNil() ? 0 : seconds.toNumber();
    startTickTime = GetServerTime();
    // Runs before a new timer is set, so a second event replaces the countdown instead of leaving
    // two running. An index or time of 0, also the result of a nil field, ends the goal.
    killExciteTimer();
    if (campaignIndex > 0 && campaignRemainTime > 0) {
        exciteCampaignPrizeTimer = Timer::getInstance()->setTimer(&CopyCardFrame::onTimerFunc, this, kTickMs);
        updateExciteTips();
    } else {
        hideExciteTips();
    }
}

void CopyCardFrame::onTimerFunc(double) {
    // Counted from the server clock, so late ticks and a hidden map do not slow it.
    campaignRemainTime = recordServerTime - static_cast<double>(GetServerTime() - startTickTime);
    updateExciteTips();
    // Reached when the time is up, and also when updateExciteTips has just set -1 because all
    // goals are done. At exactly 0 the strip is still drawn by the call above and hidden here.
    if (campaignRemainTime <= 0) {
        killExciteTimer();
        campaignIndex = 0;
        hideExciteTips();
    }
}

void CopyCardFrame::updateExciteTips() {
    // A hidden map is not redrawn, but onTimerFunc goes on counting and still ends the goal on
    // time.
    if (!mRootFrame || !mRootFrame->isVisible()) return;
    // Hidden first, so that each early return below leaves no outdated strip on screen; the last
    // two lines show it again.
    hideExciteTips();
    if (everyExciteGoalDone()) campaignRemainTime = -1;
    if (campaignIndex <= 0 || campaignRemainTime < 0) {
        Log::Debug("the self.campaignIndex or self.campaignRemainTime id  err  %d %d", campaignIndex,
                   campaignRemainTime);
        return;
    }
    const Value goal = GetDataRow("campaignExciteConfig", campaignIndex);
    if (!goal.isTable()) {
        Log::Error("CCopyCardFrame.updateExciteTips campaignExciteConfig index %d is null\t", campaignIndex);
        return;
    }
    auto* text = elem<ui::RichDisplayer>("excite_tips");
    ui::Control* bg = elem("excite_tips_bg");
    if (!text || !bg) return;
    const std::string line =
        format(Localize_cns("CAMPAIGN_EXCITE_TIPS"), exciteTimeText(static_cast<int64_t>(campaignRemainTime)),
               goal["targetName"].toString(), excitePrizeText(goal));
    text->clear();
    text->addText(XmlConverter::parseText(line, {.default_color = "beige", .defalut_font = "ht_20_cc",
                                                 .no_change_font = true}));
    // Measured after the text is set, because the strip grows upwards from the bottom of the
    // region. For a text height of 40 the background is 85 high and starts 85 above the bottom;
    // the text starts 35 below that edge, which leaves 10 under it.
    const float h = text->allRowsHeight();
    ui::Control* region = mElemList["contrl_region"];
    const float top = (region ? region->height() : DESIGN_HEIGHT) - (h + kStripPadding);
    bg->setSize(bg->width(), h + kStripPadding);
    bg->setPos(bg->x(), top);
    text->setSize(text->width(), h + 5);
    text->setPos(kStripTextX, top + kStripTextTop);
    bg->setVisible(true);
    text->setVisible(true);
}

// The goals count as done when the stage in each row's `last` is passed. One unpassed stage
// settles it as false, and so does a missing table.
bool CopyCardFrame::everyExciteGoalDone() const {
    const Value goals = GetDataTable("campaignExciteConfig");
    if (!goals.isTable()) return false;
    const CampaignSystem* campaign = CampaignSystem::getInstance();
    for (const auto& [key, goal] : *goals.tablePtr())
        if (!campaign->isCampaignPass(static_cast<int>(goal["last"].toInteger()))) return false;
    return true;
}

std::string exciteTimeText(int64_t seconds) {
    const auto [time, text] = simple_transform_time(seconds);
    // 93909 seconds give 26:05:09: the hours come from the number, the minutes and seconds from
    // the ready-made texts.
    return std::to_string(time.hours) + ":" + text.mins + ":" + text.secs;
}

std::string excitePrizeText(const Value& goal) {
    std::string text;
    const Value items = goal["item"];
    if (items.isTable())
        for (size_t i = 1; i <= items.len(); ++i) {
            // The list counts from 1, and each entry is a pair of item id and count.
            const Value prize = items[static_cast<int64_t>(i)];
            const Value item = ItemSystem::getInstance()->getItemTemplateInfo(prize[1]);
            if (!item.isTable()) {
                Log::Error("CopyCardFrame.updateExciteTips item %s has no template, left out of the prizes",
                           prize[1].toString());
                continue;
            }
            text += item["name"].toString() + format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), prize[2]) + ",";
        }
    if (goal["rmbGold"].toInteger() != 0) text += format(Localize_cns("CAMPAIGN_EXCITE_GOLD_NUM"), goal["rmbGold"]);
    return text;
}

// ---- the next-function button ----

void CopyCardFrame::showNextFuncBtn() {
    const auto [has, record] = CampaignSystem::getInstance()->isThereNextFunc();
    const bool show = has && std::ranges::find(noShowNextFunc, stageOf(record)) == noShowNextFunc.end();
    // The record is stored exactly while the button is shown. Erasing it makes a later click or
    // dismissal find nothing to act on.
    if (show) controlDataTable[kNextFuncBtn] = record;
    else controlDataTable.erase(kNextFuncBtn);
    if (ui::Control* button = mElemList[kNextFuncBtn]) button->setVisible(show);
}

void CopyCardFrame::nextFuncTips(const Value&) {
    auto found = controlDataTable.find(kNextFuncBtn);
    if (found == controlDataTable.end()) return;
    const int64_t stage = stageOf(found->second);
    const Value row = GetDataRow("CampaignConfig", stage);
    // The function index comes from the stage's config row, not from the record's first field, so
    // a stage without a row opens no preview.
    if (!row.isTable()) return;
    if (auto* preview = WngMrg::getInstance()->getWindow<GuideFuncTipsFrame>("GuideFuncTipsFrame"))
        preview->showFuncTips(row["funcIndex"], Value(stage), &CopyCardFrame::onNotShowNextFunc, this);
}

// The stage of the button's record is the one dismissed, whatever the preview passes back.
void CopyCardFrame::onNotShowNextFunc(const Value&) {
    auto found = controlDataTable.find(kNextFuncBtn);
    if (found != controlDataTable.end()) {
        const int64_t stage = stageOf(found->second);
        // Stages are kept without duplicates. The refresh below then finds this stage in the list
        // and hides the button, unless the campaign now offers a different one.
        if (std::ranges::find(noShowNextFunc, stage) == noShowNextFunc.end()) noShowNextFunc.push_back(stage);
    }
    showNextFuncBtn();
}

}  // namespace rpg
