/*
 * Drives three windows of the sealed ground: a top bar that counts down to the boss, a bottom bar
 * with kill counts and two buttons, and a popup that waits out a death. All three listen to
 * SEALED_GROUND_UPDATA between onShow and onHide, and redraw or close when it comes. The bars read
 * the activity's run state and the popup reads a save record; both countdowns compare a stored end
 * time with the server's clock. onHide also kills the timers, so ticking ends with the window.
 */
#include "game/ui/Legion/LegionActivityBars.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/SealedGround.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTopW = 560, kTopH = 56, kTopY = 96;
constexpr float kMenuH = 130;
constexpr float kDigitX = 150, kDigitW = 30, kDigitH = 40, kKillRowY = 18, kAllRowY = 72;
constexpr float kDieW = 480, kDieH = 380;

SealedGroundActivity* sealedGround() { return GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround); }

// An empty table takes the place of a missing activity, so callers can read fields without a null
// check.
Value runState() {
    SealedGroundActivity* sealed = sealedGround();
    return sealed ? sealed->GetTranscrptState() : Value::table();
}
}  // namespace

// ---- the top bar

WindowDesc LegionActivityBossTipsFrame::describe() {
    return {.path = "Legion/LegionActivityBossTipsFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::RichDisplayer, .name = "content", .x = 10, .y = 6, .w = kTopW - 20,
                          .h = kTopH - 12, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER,
                          .touchPassThrough = true}}};
}

void LegionActivityBossTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kTopW, kTopH, (DESIGN_WIDTH - kTopW) / 2, kTopY, "tongYong_tipsbg");
    // The bar only informs, so taps go through it to what lies beneath.
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void LegionActivityBossTipsFrame::onShow() {
    BaseWnd::onShow();
    // This registration and its removal in onHide name the same handler and object; a change to
    // one needs the same change in the other.
    RegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionActivityBossTipsFrame::onRefresh, this);
    mRootFrame->setVisible(true);
    onRefresh();
}

void LegionActivityBossTipsFrame::onHide() {
    UnRegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionActivityBossTipsFrame::onRefresh, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    resetTimer();
    BaseWnd::onHide();
}

void LegionActivityBossTipsFrame::onRefresh(const Value&) {
    SealedGroundActivity* sealed = sealedGround();
    // A nonzero boss status is checked first and returns, so its message takes precedence over
    // bossTime. Otherwise an end still ahead starts the countdown, and one already reached gets
    // the fixed line.
    if (sealed && sealed->getBossStatus() != 0) {
        write(Localize_cns("RESULT_FACTION_KILL_BOSS"));
        return;
    }
    end_ = runState().get("bossTime").toInteger();
    hasEnd_ = true;
    if (end_ > GetServerTime()) onStratTimer();
    else write(Localize_cns("LEGIONHINT47"));
}

void LegionActivityBossTipsFrame::SetTime() {
    // Until onRefresh has read a bossTime, end_ means nothing and no text is written.
    if (!hasEnd_) return;
    const int64_t left = end_ - GetServerTime();
    if (left <= 0) {
        // The timer goes first, since onStratTimer does nothing while timer_ is set. onRefresh
        // then reads bossTime afresh: if it has moved ahead the countdown starts over, otherwise
        // the bar shows its closing text.
        resetTimer();
        onRefresh();
        return;
    }
    write(format(Localize_cns("LEGIONHINT55"), simple_transform_time(left).second.ms()));
}

void LegionActivityBossTipsFrame::onTick(double) { SetTime(); }

void LegionActivityBossTipsFrame::onStratTimer() {
    // A running timer is kept: SetTime reads end_ at each tick, so a changed end takes effect
    // without a restart.
    if (timer_) return;
    // The first tick comes at once, once the id is kept, so that a tick that stops finds it.
    timer_ = Timer::getInstance()->setTimer(&LegionActivityBossTipsFrame::onTick, this, kTickMs);
    SetTime();
}

void LegionActivityBossTipsFrame::resetTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void LegionActivityBossTipsFrame::write(const std::string& text) {
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    rich->clear();
    static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_24_cc_stroke_ublack"};
    rich->addText(XmlConverter::parseText(text, style));
}

std::string LegionActivityBossTipsFrame::text() const {
    auto* rich = elem<ui::RichDisplayer>("content");
    return rich ? rich->plainText() : std::string();
}

// ---- the bottom bar

WindowDesc LegionActivityMenuFrame::describe() {
    // The digits are not listed here, since their number depends on the counts; creatDigit makes
    // them on demand. kill_max starts one digit width after kDigitX, the place that fits a single
    // digit.
    return {.path = "Legion/LegionActivityMenuFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "kill_title", .x = 20, .y = kKillRowY, .w = 130, .h = kDigitH,
                 .titleKey = "LEGIONHINT33", .font = "ht_24_lc_stroke_ublack", .color = "navajowhite"},
                {.index_type = T::Label, .name = "all_title", .x = 20, .y = kAllRowY, .w = 130, .h = kDigitH,
                 .titleKey = "LEGIONHINT34", .font = "ht_24_lc_stroke_ublack", .color = "navajowhite"},
                {.index_type = T::Label, .name = "kill_max", .x = kDigitX + kDigitW, .y = kKillRowY, .w = 60,
                 .h = kDigitH, .title = "/10", .font = "ht_24_lc_stroke_ublack", .color = "lime"},
                {.index_type = T::Button, .name = "embattle_btn", .x = 330, .y = 26, .w = 150, .h = 77,
                 .titleKey = "BUTTON_TIAOZHENGZHENRONG", .font = "ht_22_cc_stroke_ublack", .color = "white",
                 .image = "anNiu7", .event_name = E::MouseUp, .fun_index = &LegionActivityMenuFrame::onChangeEmbattle},
                {.index_type = T::Button, .name = "leave_btn", .x = 490, .y = 26, .w = 130, .h = 77,
                 .titleKey = "BUTTON_TUICHU", .font = "ht_22_cc_stroke_ublack", .color = "white", .image = "anNiu7",
                 .event_name = E::MouseUp, .fun_index = &LegionActivityMenuFrame::onLeaveActivity},
            }};
}

void LegionActivityMenuFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, kMenuH, 0, DESIGN_HEIGHT - kMenuH, "diBuDi");
    createControls();
}

void LegionActivityMenuFrame::onUnLoad() {
    killDigits_.clear();
    allDigits_.clear();
}

void LegionActivityMenuFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionActivityMenuFrame::onRefresh, this);
    mRootFrame->setVisible(true);
    onRefresh();
}

void LegionActivityMenuFrame::onHide() {
    UnRegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionActivityMenuFrame::onRefresh, this);
    // Without this, a pending reopen would bring up the editor after the bar is hidden.
    if (reopen_) Timer::getInstance()->killTimer(reopen_);
    reopen_ = 0;
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void LegionActivityMenuFrame::onRefresh(const Value&) {
    const Value state = runState();
    // An index of 0 returns before the digits are hidden, so the last counts stay on the bar.
    if (state.get("index").toInteger() == 0) return;
    // Hiding the digits first removes the leftover ones when a number gets shorter: after 12, a 7
    // reuses the first digit and the second has to vanish.
    for (auto* row : {&killDigits_, &allDigits_})
        for (const std::string& name : *row)
            if (ui::Control* digit = elem(name)) digit->setVisible(false);
    drawCount(state.get("Allkill").toInteger(), false);
    const int shown = drawCount(state.get("killCount").toInteger(), true);
    // Puts the /10 behind the last kill digit. One digit gives x = 150 + 30 = 180, and each
    // further digit adds one kDigitPitch; max(shown, 1) keeps the place of one digit if none was
    // drawn.
    if (ui::Control* max = elem("kill_max"))
        max->setPos(kDigitX + kDigitW + kDigitPitch * static_cast<float>(std::max(shown, 1) - 1), kKillRowY);
}

// Splits the count into decimal digits from left to right, with positions starting at 1: a count
// of 10 draws 1 at position 1 and 0 at position 2. Returns the number of digits, or 0 for a
// negative count, which draws nothing.
int LegionActivityMenuFrame::drawCount(int64_t count, bool killRow) {
    if (count < 0) return 0;
    const std::string digits = std::to_string(count);
    for (size_t i = 0; i < digits.size(); ++i) {
        const int num = digits[i] - '0';
        if (killRow) creatKillCount(static_cast<int>(i + 1), num);
        else creatAllKillCount(static_cast<int>(i + 1), num);
    }
    return static_cast<int>(digits.size());
}

// Makes the control for a position at its first use and afterwards only changes its image and
// shows it again. Position 2 of the kill row is named kill_num2, and a 7 gives it the image
// num3_7. The name goes into made, where onRefresh finds it for hiding and shownDigits for
// reading.
void LegionActivityMenuFrame::creatDigit(const char* prefix, const char* set, float y, std::vector<std::string>& made,
                                         int i, int num) {
    if (i < 1 || num < 0 || num > 9) return;
    const std::string name = prefix + std::to_string(i);
    if (!mElemList.contains(name)) {
        const ElemInfo digit{.index_type = T::ImageBox, .name = name, .x = kDigitX + kDigitPitch * static_cast<float>(i - 1),
                             .y = y, .w = kDigitW, .h = kDigitH};
        ui_util::CreateElem({digit}, mRootFrame, mElemList, this);
        made.push_back(name);
    }
    if (ui::Control* image = elem(name)) {
        image->setImage(set + std::to_string(num));
        image->setVisible(true);
    }
}

void LegionActivityMenuFrame::creatKillCount(int i, int num) { creatDigit("kill_num", "num3_", kKillRowY, killDigits_, i, num); }

void LegionActivityMenuFrame::creatAllKillCount(int i, int num) { creatDigit("all_num", "num4_", kAllRowY, allDigits_, i, num); }

std::vector<std::string> LegionActivityMenuFrame::shownDigits(bool killRow) const {
    std::vector<std::string> images;
    // Digits are made from position 1 upwards, so the order of creation is also the reading order.
    // Those hidden by a shorter number are left out.
    for (const std::string& name : killRow ? killDigits_ : allDigits_)
        if (ui::Control* digit = elem(name); digit && digit->isVisible()) images.push_back(digit->image());
    return images;
}

void LegionActivityMenuFrame::onChangeEmbattle(const Value&) {
    // The callback uses the listener it is handed instead of capturing this, and the cast filters
    // out a null or an object of another type.
    embattle::showWithListener(
        this, [](Object* listener, int, PetArray) {
            if (auto* bar = dynamic_cast<LegionActivityMenuFrame*>(listener)) bar->checkEmbattle();
        },
        {}, BattleQueueType::Campaign);
}

// The editor calls back before it hides itself, and its hide forgets its listener: it opens again
// once it has closed.
void LegionActivityMenuFrame::checkEmbattle() {
    if (CampaignSystem::getInstance()->isExsitArray()) return;
    MsgSystem::getInstance()->AddTagTips(Localize_cns("HUNDUNSHIJIE21"));
    // The check keeps a second call from starting another timer and losing the id of the first.
    if (!reopen_) reopen_ = Timer::getInstance()->setTimer(&LegionActivityMenuFrame::onReopenTick, this, 0);
}

void LegionActivityMenuFrame::onReopenTick(double) {
    // While the editor is still visible the timer keeps running and the next tick asks again.
    if (WngMrg::getInstance()->isVisible("EmbattleFrame")) return;
    // The timer ends before the editor opens, so one request reopens it once; if the check fails
    // again, checkEmbattle starts a new timer.
    Timer::getInstance()->killTimer(reopen_);
    reopen_ = 0;
    onChangeEmbattle();
}

void LegionActivityMenuFrame::onLeaveActivity(const Value&) {
    if (SealedGroundActivity* sealed = sealedGround()) sealed->onLeave();
}

// ---- the death popup

WindowDesc LegionDieTipsFrame::describe() {
    return {.path = "Legion/LegionDieTipsFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "title", .x = 0, .y = 20, .w = kDieW, .h = 44,
                 .titleKey = "FINAL_BOSS_TIPS3", .font = "ht_30_cc_stroke_ublack", .color = "peachpuff"},
                {.index_type = T::RichDisplayer, .name = "time_line", .x = 30, .y = 90, .w = kDieW - 60, .h = 44,
                 .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
                {.index_type = T::Label, .name = "tips_line", .x = 30, .y = 150, .w = kDieW - 60, .h = 60,
                 .titleKey = "FINAL_BOSS_TIPS1", .font = "ht_22_cc", .color = "navajowhite"},
                {.index_type = T::Button, .name = "rebirth_btn", .x = 60, .y = 260, .w = 208, .h = 75,
                 .titleKey = "FINAL_BOSS_TIPS2", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
                 .event_name = E::MouseUp, .fun_index = &LegionDieTipsFrame::onRebirth},
                {.index_type = T::ImageBox, .name = "price_icon", .x = 280, .y = 280, .w = 36, .h = 36,
                 .image = "zuanshi"},
                {.index_type = T::Label, .name = "price", .x = 320, .y = 278, .w = 60, .h = 40, .title = "10",
                 .font = "ht_24_lc", .color = "white"},
                {.index_type = T::Button, .name = "close_btn", .x = kDieW - 85, .y = 8, .w = 75, .h = 75,
                 .image = "anNiu6", .event_name = E::MouseUp, .fun_index = &LegionDieTipsFrame::onCloseFrame},
            }};
}

void LegionDieTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kDieW, kDieH, (DESIGN_WIDTH - kDieW) / 2, (DESIGN_HEIGHT - kDieH) / 2,
                          "tongYong_tipsbg");
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
}

void LegionDieTipsFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionDieTipsFrame::checkTime, this);
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // Comes after the modal and visible settings: with no wait left it hides the window, and the
    // settings made by onHide must be the last ones.
    SetTime();
    // The first tick may have closed the popup already.
    if (isVisible()) onRefresh();
}

void LegionDieTipsFrame::onHide() {
    UnRegisterEvent(EventDefine::SEALED_GROUND_UPDATA, &LegionDieTipsFrame::checkTime, this);
    killTick();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Zero or less means the wait is over: a record of 1030 leaves 30 at server time 1000 and gives
// -10 at 1040.
int64_t LegionDieTipsFrame::timeLeft() {
    return getSaveRecord(opSaveRecordKey::factionmapWait).toInteger() - GetServerTime();
}

void LegionDieTipsFrame::killTick() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void LegionDieTipsFrame::SetTime(const Value&) {
    // Ending the old timer first keeps a repeated call from leaving two running with only one id
    // known.
    killTick();
    timer_ = Timer::getInstance()->setTimer(&LegionDieTipsFrame::onTick, this, kTickMs);
    onRefresh();
}

void LegionDieTipsFrame::onTick(double) { onRefresh(); }

void LegionDieTipsFrame::onRefresh() {
    const int64_t left = timeLeft();
    if (left <= 0) {
        // The popup closes itself once the wait has run out. onHide calls killTick again, which
        // does nothing then because timer_ is already 0.
        killTick();
        hideWnd();
        return;
    }
    auto* rich = elem<ui::RichDisplayer>("time_line");
    if (!rich) return;
    rich->clear();
    static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_24_cc"};
    rich->addText(XmlConverter::parseText(
        Localize_cns("FINAL_BOSS_WAITTIEM") + ":" + simple_transform_time(left).second.hms(), style));
}

void LegionDieTipsFrame::checkTime(const Value&) {
    // The event can come while the wait still runs; the popup then stays, and the next tick
    // redraws the time.
    if (timeLeft() <= 0) hideWnd();
}

void LegionDieTipsFrame::onRebirth(const Value&) {
    // Sends the request and leaves the popup open until checkTime or a tick finds no wait left, or
    // the player closes it.
    sendBareRequest(opCodes::C2G_FACTIONMAP_REVIVE);
}

// Closing by hand does not shorten the wait, which is kept in the save record.
void LegionDieTipsFrame::onCloseFrame(const Value&) { hideWnd(); }

}  // namespace rpg
