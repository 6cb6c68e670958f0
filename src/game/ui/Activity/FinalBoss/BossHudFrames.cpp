/*
 * Shows the world boss's fight while the hero is on its map: a plate with health, damage, rank and
 * fight time, and a panel above it with the damage list, boost, buttons and revive wait. Both
 * windows register for events on show, redraw in refresh and drop the same events on hide. Figures
 * come from the boss activity, which may be missing and is tested at each use, and from the save
 * record. Between events the countdowns work out the time left afresh on each tick, so no window
 * keeps a running counter of its own.
 */
#include "game/ui/Activity/FinalBoss/BossHudFrames.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/BossSiegeDefines.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Activity/FinalBoss/BossParts.h"
#include "game/ui/Activity/FinalBoss/BossWaiteFrame.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using boss_parts::show;

using boss_parts::boostLeft;
using boss_parts::finalBoss;


// Server time at which the hero's revive wait ends, on the same clock as GetServerTime, so the
// difference of the two is the seconds left.
int64_t reviveDeadline() { return getSaveRecord(opSaveRecordKey::worldbossWait).toInteger(); }

// The frame, its label and its button are each described as hidden, so showing "revive_bg" alone
// would leave it empty; showRevive switches the three together.
constexpr const char* kReviveParts[] = {"revive_bg", "revive_time", "revive_btn"};
}  // namespace

// ---- the plate

WindowDesc BossHPFrame::describe() {
    using W = BossHPFrame;
    // Everything except "boss_icon" lets touches through, so a tap on the bar or the labels
    // reaches the root frame, where onLoad subscribes the same onClickBoss. A new control without
    // touchPassThrough would cut a hole in that tap area.
    return {
        .path = "Activity/FinalBoss/BossHPFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight, .scale_image = "moNvTouXiang",
             .touchPassThrough = true},
            {.index_type = T::Button, .name = "boss_icon", .x = 10, .y = 20, .w = 120, .h = 120, .image = "pet_4038",
             .event_name = E::MouseUp, .fun_index = &W::onClickBoss},
            {.index_type = T::ImageBox, .name = "hp_bar", .x = 140, .y = 30, .w = 480, .h = 36, .touchPassThrough = true},
            {.index_type = T::Label, .name = "hp_label", .x = 140, .y = 30, .w = 480, .h = 36, .title = "0/0",
             .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "damage", .x = 140, .y = 76, .w = 300, .h = 32, .title = "",
             .font = "ht_20_lc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "rank", .x = 450, .y = 76, .w = 180, .h = 32, .titleKey = "FINALBOSSLABEL",
             .font = "ht_20_lc", .color = "gold", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "time", .x = 140, .y = 114, .w = 480, .h = 32, .touchPassThrough = true},
        },
    };
}

// The frame sits at the bottom edge of the design area, 160 high. BossSKillFrame places itself
// from this kHeight, so a change of the height moves the panel as well.
void BossHPFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, DESIGN_HEIGHT - kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, E::MouseUp, &BossHPFrame::onClickBoss, this);
}

// The closing refresh draws the present state, since the events only bring later changes. Each
// registration here needs its counterpart in onHide with the same event, method and object.
void BossHPFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FINAL_BOSSHP_UPDATE, &BossHPFrame::refresh, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &BossHPFrame::refresh, this);
    RegisterEvent(EventDefine::FINAL_BOSS_PLAYER_UPDATE, &BossHPFrame::refresh, this);
    mRootFrame->setVisible(true);
    refresh();
}

void BossHPFrame::onHide() {
    UnRegisterEvent(EventDefine::FINAL_BOSSHP_UPDATE, &BossHPFrame::refresh, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &BossHPFrame::refresh, this);
    UnRegisterEvent(EventDefine::FINAL_BOSS_PLAYER_UPDATE, &BossHPFrame::refresh, this);
    // Stopped here so that onTick doesn't go on writing to a hidden plate; the refresh in onShow
    // starts it again.
    countdown_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Runs for three different events and uses none of their arguments: the figures are read from the
// activity each time.
void BossHPFrame::refresh(const Value&) {
    FinalBossActivity* b = finalBoss();
    // The pair comes with the maximum first and the current health second, while setHealthBar
    // takes them the other way round. Without the activity both are 0, which gives "0/0" and an
    // empty bar.
    const auto [maxHp, hp] = b ? b->GetBossHP() : std::pair<int64_t, int64_t>{0, 0};
    boss_parts::setHealthBar(elem("hp_bar"), hp, maxHp);
    if (ui::Control* c = elem("hp_label")) c->setTitle(std::to_string(hp) + "/" + std::to_string(maxHp));
    countdown_.start(&BossHPFrame::onTick, this);
    if (!b) return;
    const auto [damage, total, rank] = b->GetMEKill();
    // Nil damage means there is no result for the hero yet; the damage and rank labels then keep
    // the text they had.
    if (damage.isNil()) return;
    const double d = damage.toNumber(), t = total.toNumber();
    std::string share;
    // The two end cases come first and also keep the division away from a total of 0: 0 of 0 gives
    // "0", and 5 of 0 gives "100". In between, 1 of 3 gives "33.33".
    if (d == 0) share = "0";
    else if (d >= t) share = "100";
    else share = format("%0.2f", d / t * 100);
    if (ui::Control* c = elem("damage"))
        c->setTitle(Localize_cns("MY_KILL_HARM") + damage.toString() + "(" + share + "%" + ")");
    // Rank 100 is still shown as a number; from 101 on the label goes back to the fixed text it
    // has in the description.
    if (ui::Control* c = elem("rank"))
        c->setTitle(rank.toInteger() <= 100 ? Localize_cns("CHAMPION_MY_RANK_TITLE1") + rank.toString()
                                            : Localize_cns("FINALBOSSLABEL"));
}

void BossHPFrame::onTick(double) {
    FinalBossActivity* b = finalBoss();
    const Value end = b ? b->GetStartTime() : Value();
    // The countdown is left running here, so the line appears on a later tick once the activity
    // has the time.
    if (end.isNil()) return;
    const int64_t left = end.toInteger() - GetServerTime();
    if (auto* line = elem<ui::RichDisplayer>("time")) {
        static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_20_lc", .no_change_font = true};
        line->clear();
        line->addText(XmlConverter::parseText(Localize_cns("FINAL_BOSS_TIPS11") + "#lime" + fieldClockText(left), style));
    }
    // Comes after the drawing, so the line is brought up to date once more on the tick that ends
    // the countdown.
    if (left <= 0) countdown_.stop();
}

void BossHPFrame::onClickBoss(const Value&) {
    if (FinalBossActivity* b = finalBoss()) b->FindBoss();
}

// ---- the panel

WindowDesc BossSKillFrame::describe() {
    using W = BossSKillFrame;
    // "buff_time" and the three revive parts start hidden and are switched on by refresh. The icon
    // and its caption are separate buttons with the same handler, so a tap on either opens the
    // inspire dialog. The revive label and button are placed relative to "revive_bg": 40 + 160 +
    // 40 fills its width of 240.
    return {
        .path = "Activity/FinalBoss/BossSKillFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "rank_list", .x = 10, .y = 10, .w = 380, .h = 170, .touchPassThrough = true},
            {.index_type = T::Button, .name = "inspire_btn", .x = 530, .y = 10, .w = 100, .h = 100, .image = "guWuAnNiu",
             .event_name = E::MouseUp, .fun_index = &W::onClickInspire},
            {.index_type = T::Button, .name = "inspire_caption", .x = 520, .y = 110, .w = 120, .h = 30,
             .titleKey = "FINAL_BOSS_TIPS12", .font = "ht_20_cc_stroke_ublack", .color = "white",
             .event_name = E::MouseUp, .fun_index = &W::onClickInspire},
            {.index_type = T::Label, .name = "inspire_level", .x = 430, .y = 20, .w = 100, .h = 30, .title = "Lv.0",
             .font = "ht_20_cc_stroke_ublack", .color = "lime", .touchPassThrough = true},
            {.index_type = T::Label, .name = "buff_time", .x = 380, .y = 144, .w = 250, .h = 30, .title = "",
             .font = "ht_20_cc_stroke_ublack", .color = "lime", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "embattle_btn", .x = 10, .y = 210, .w = 180, .h = 70,
             .titleKey = "BUTTON_TIAOZHENGZHENRONG", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &W::onClickEmbattle},
            {.index_type = T::Button, .name = "autofight_btn", .x = 200, .y = 210, .w = 180, .h = 70,
             .titleKey = "ATOU_FIGHT", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &W::onClickAutoFight},
            {.index_type = T::Window, .name = "revive_bg", .x = 390, .y = 180, .w = 240, .h = 100,
             .scale_image = "hunDunDiKuang", .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "revive_time", .parent = "revive_bg", .x = 10, .y = 6, .w = 220, .h = 30,
             .title = "00:00", .font = "ht_20_cc_stroke_ublack", .color = "white", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "revive_btn", .parent = "revive_bg", .x = 40, .y = 40, .w = 160, .h = 56,
             .titleKey = "JINGSHIFUHUO", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &W::onClickRevive, .visible = false},
        },
    };
}

void BossSKillFrame::onLoad() {
    // The top is at DESIGN_HEIGHT - 160 - 290, so the panel's lower edge meets the top of the
    // plate.
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, DESIGN_HEIGHT - BossHPFrame::kHeight - kHeight);
    // The root takes no touches itself, so taps between the buttons go through to what lies
    // beneath.
    mRootFrame->setTouchPassThrough(true);
    createControls();
    if (auto* list = elem<ui::RichDisplayer>("rank_list")) {
        list->setRowDistance(5);
        list->setDisplayFlags(ui::TEXT_VREVERSE);
    }
}

void BossSKillFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FINAL_BOSSHP_UPDATE, &BossSKillFrame::refresh, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &BossSKillFrame::refresh, this);
    RegisterEvent(EventDefine::FINAL_BOSS_PLAYER_REVIVE, &BossSKillFrame::onRevived, this);
    mRootFrame->setVisible(true);
    // refresh doesn't touch the damage list, so the list needs its own first drawing.
    refresh();
    updatePartRank();
}

void BossSKillFrame::onHide() {
    UnRegisterEvent(EventDefine::FINAL_BOSSHP_UPDATE, &BossSKillFrame::refresh, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &BossSKillFrame::refresh, this);
    UnRegisterEvent(EventDefine::FINAL_BOSS_PLAYER_REVIVE, &BossSKillFrame::onRevived, this);
    stopBuff();
    revive_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Lets a caller reach the two activity operations by name. True tells it that the name was
// handled; other names go on to BaseWnd.
Value BossSKillFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updatePartRank") {
        updatePartRank(args);
        return Value(true);
    }
    if (operation == "onShowReviveWnd") {
        onShowReviveWnd();
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

void BossSKillFrame::refresh(const Value&) {
    const Value level = getSaveRecord(opSaveRecordKey::worldbossInspire);
    if (ui::Control* c = elem("inspire_level")) c->setTitle("Lv." + (level.isNil() ? std::string("0") : level.toString()));
    // A nil level means no boost, so the countdown and its label go. With a level, the countdown
    // is started only when it isn't running, so frequent health events don't restart it.
    if (level.isNil()) {
        stopBuff();
    } else if (!buff_.isRunning()) {
        show(elem("buff_time"), true);
        buff_.start(&BossSKillFrame::onBuffTick, this);
    }
    // Kept in the member for reviveTime() and onClickRevive. It is a snapshot of this refresh and
    // may be 0 or negative once the wait has passed.
    reviveTime_ = reviveDeadline() - GetServerTime();
    if (reviveTime_ > 0) {
        showRevive(true);
        revive_.start(&BossSKillFrame::onReviveTick, this);
    } else {
        showRevive(false);
    }
}

void BossSKillFrame::stopBuff() {
    buff_.stop();
    show(elem("buff_time"), false);
}

// The time left comes from the field activity by way of boostLeft, not from the save record that
// holds the level. At 0, which also stands for a missing field activity, the label is hidden.
void BossSKillFrame::onBuffTick(double) {
    const int64_t left = boostLeft();
    if (left <= 0) return stopBuff();
    if (ui::Control* c = elem("buff_time")) c->setTitle(fieldClockText(left) + Localize_cns("FINAL_BOSS_TIPS5"));
}

// Reads the deadline again on each tick instead of lowering reviveTime_, so a changed save record
// takes effect at the next tick.
void BossSKillFrame::onReviveTick(double) {
    const int64_t left = reviveDeadline() - GetServerTime();
    if (left <= 0) {
        revive_.stop();
        showRevive(false);
        return;
    }
    if (ui::Control* c = elem("revive_time")) c->setTitle(boss_parts::minutesSeconds(left) + Localize_cns("HOUFUHUO"));
}

void BossSKillFrame::showRevive(bool on) {
    for (const char* name : kReviveParts) show(elem(name), on);
}

// May be called by name before the controls exist, hence the test of mbLoad. It shows the parts
// only; the countdown is started by refresh.
void BossSKillFrame::onShowReviveWnd() {
    if (mbLoad) showRevive(true);
}

// Hides the parts without stopping revive_, which ends by itself when the recorded deadline has
// passed, or in onHide.
void BossSKillFrame::onRevived(const Value&) { showRevive(false); }

void BossSKillFrame::updatePartRank(const Value& rankList) {
    if (!mbLoad) return;
    auto* list = elem<ui::RichDisplayer>("rank_list");
    if (!list) return;
    FinalBossActivity* b = finalBoss();
    // A table that is passed in wins even when it is empty, which hides the list; anything else,
    // such as the default nil, falls back to the activity's own list.
    const Value entries = rankList.isTable() ? rankList : (b ? b->GetKillPartRank() : Value::table());
    list->clear();
    show(list, entries.isTable() && entries.len() > 0);
    static const XmlStyle style{.default_color = "white", .defalut_font = "ht_20_lc", .no_change_font = true};
    const double full = static_cast<double>(ConfigWorldBoss.bossHp);
    // Entries count from 1 and hold the name at 1 and the damage at 2. The share is of the
    // configured boss health, not of the damage total the plate uses: 2500 of 10000 gives
    // "2500(25.00%)". A configured health of 0 gives a share of 0.
    for (size_t i = 1; entries.isTable() && i <= entries.len(); ++i) {
        const Value e = entries.get(static_cast<int64_t>(i));
        const double damage = e.get(2).toNumber();
        const double share = full > 0 ? damage / full * 100 : 0;
        const std::string part = format("%d", damage) + "(" + format("%0.2f", share) + "%" + ")";
        // The line break precedes each row but the first, so no blank row opens the list. The name
        // is player text and is escaped, or tokens in it such as "#br" would be read as markup.
        list->addText(XmlConverter::parseText(
            std::string(i > 1 ? "#br" : "") + format(Localize_cns("FINAL_BOSS_RANK"), static_cast<int64_t>(i), XmlConverter::escapeTokens(e.get(1).toString()), part),
            style));
    }
    list->scrollToLastRow();
}

void BossSKillFrame::onClickInspire(const Value&) { WngMrg::getInstance()->showWindow("InspireSkillUpdateFrame"); }

void BossSKillFrame::onClickEmbattle(const Value&) {
    embattle::showWithListener(this, {}, {}, BattleQueueType::WorldBoss);
}

void BossSKillFrame::onClickAutoFight(const Value&) {
    // VIP levels 0 and 1 get the hint; the dialog opens from level 2.
    if (VipSystem::getInstance()->GetVipLevel() < 2) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FINAL_BOSS_TIPS26"));
        return;
    }
    WngMrg::getInstance()->showWindow("BossAutoFightFrame");
}

void BossSKillFrame::onClickRevive(const Value&) {
    auto* wait = WngMrg::getInstance()->getWindow<BossWaiteFrame>("BossWaiteFrame");
    // A wait window that is already up is left alone, so a second tap doesn't show it again.
    if (!wait || wait->isVisible()) return;
    // Must come before SetTime, which returns at once while the window isn't visible.
    wait->showWnd();
    wait->SetTime(Value(reviveTime_));
}

}  // namespace rpg
