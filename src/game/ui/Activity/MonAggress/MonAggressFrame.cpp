/*
 * Lays out the overlay of the siege map and repaints it from two sources: the siege activity,
 * fetched again through siege() at each use, and the hero's save records. Operations reach the
 * painters by name through layerCall, while HERO_INFO_UPDATE brings the inspire level, the buff
 * and the revive wait. Painters first check that the window is loaded or visible, so a call that
 * comes too early returns without effect. siege() may give null, and the code falls back to zeros,
 * empty tables or no action. Three separate countdowns run while the window is shown, and onHide
 * stops them together with the turning ring.
 */
#include "game/ui/Activity/MonAggress/MonAggressFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/BossSiegeDefines.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Activity/FinalBoss/BossParts.h"
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using boss_parts::show;
using boss_parts::shareText;

// One tick a second for the event's end, and five seconds for one full turn of the ring.
constexpr double kTickMs = 1000, kRingMs = 5000;
// The origin of the position bar within the frame. The marker is no child of the bar, so both its
// first place and updateBossPos add this origin themselves.
constexpr float kBarX = 113, kBarY = 20;

using boss_parts::siege;

// One row ties a value of the monsterSiegeBuff save record to the caption and icon shown for it.
struct Buff {
    const char* key;
    const char* name;  // a text key, or none
    const char* icon;
};
// The keys are compared as text with the save record. The last row has no text key, so its label
// reads plain "BUFF" where the others put their localized name before that word.
constexpr Buff kBuffs[] = {{"att", "FIGHT_ATTACK_TITLE", "DS01_lieShaZhe"},
                           {"criatt", "MONAGGRESS_BAOJI", "DS03_kuangNu"},
                           {"hp", "MONAGGRESS_XUELIANG", "DS02_xinYunXing"},
                           {"double", nullptr, "DS04_xinYunXing"}};
}  // namespace

WindowDesc MonAggressFrame::describe() {
    using W = MonAggressFrame;
    // The marker starts at x 113 + 330 = 443, the same place updateBossPos gives a boss that
    // stands on its starting column. Panels that depend on state, such as the revive panel, the
    // buff and the top list, start hidden and are shown by their painters.
    return {
        .path = "Activity/MonAggress/MonAggressFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "pos_bar", .x = kBarX, .y = kBarY, .w = kBarW, .h = kPiece, .scale_image = "mw_jindu_1",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "ring", .parent = "pos_bar", .x = 0, .y = 0, .w = kPiece, .h = kPiece,
             .image = "mw_jindu_2", .touchPassThrough = true},
            {.index_type = T::Label, .name = "ring_top", .parent = "pos_bar", .x = 0, .y = 0, .w = kPiece, .h = kPiece,
             .image = "mw_jindu_3", .touchPassThrough = true},
            {.index_type = T::Button, .name = "leave_btn", .x = kWidth - 90, .y = 10, .w = 80, .h = 80, .image = "liaoTianFanHui",
             .event_name = E::MouseUp, .fun_index = &W::onClickLeave},
            {.index_type = T::Label, .name = "next_boss", .x = 20, .y = 120, .w = 600, .h = 34, .title = "",
             .font = "ht_22_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
            {.index_type = T::Label, .name = "end_caption", .x = 20, .y = 160, .w = 200, .h = 30, .title = "",
             .font = "ht_20_lc", .color = "navajowhite", .touchPassThrough = true},
            {.index_type = T::Label, .name = "end_time", .x = 220, .y = 160, .w = 160, .h = 30, .title = "00:30:00",
             .font = "ht_20_lc", .color = "lime", .touchPassThrough = true},
            {.index_type = T::Label, .name = "my_rank", .x = 20, .y = 195, .w = 300, .h = 30, .title = "",
             .font = "ht_20_lc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "score_caption", .x = 20, .y = 230, .w = 150, .h = 30,
             .titleKey = "MONAGGRESS_WODEDEFEN", .font = "ht_20_lc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "my_score", .x = 170, .y = 230, .w = 300, .h = 30, .title = "",
             .font = "ht_20_lc", .color = "lime", .touchPassThrough = true},
            {.index_type = T::Window, .name = "top_box", .x = 20, .y = 270, .w = 380, .h = 200, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "top_list", .parent = "top_box", .x = 10, .y = 10, .w = 360, .h = 180,
             .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "buff_icon", .x = 420, .y = 270, .w = 60, .h = 60, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "buff_label", .x = 480, .y = 285, .w = 150, .h = 30, .title = "",
             .font = "ht_20_lc", .color = "gold", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "inspire_btn", .x = 530, .y = 350, .w = 100, .h = 100, .image = "guWuAnNiu",
             .event_name = E::MouseUp, .fun_index = &W::onClickInspire},
            {.index_type = T::Label, .name = "inspire_caption", .x = 520, .y = 450, .w = 120, .h = 30,
             .titleKey = "FINAL_BOSS_TIPS12", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "inspire_level", .x = 430, .y = 360, .w = 100, .h = 30, .title = "Lv0",
             .font = "ht_20_cc_stroke_ublack", .color = "lime", .touchPassThrough = true},
            {.index_type = T::Window, .name = "revive_panel", .x = 170, .y = 490, .w = 300, .h = 110,
             .scale_image = "hunDunDiKuang", .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "revive_time", .parent = "revive_panel", .x = 10, .y = 8, .w = 280, .h = 30,
             .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            {.index_type = T::Button, .name = "revive_btn", .parent = "revive_panel", .x = 70, .y = 44, .w = 160, .h = 56,
             .titleKey = "FINAL_BOSS_TIPS2", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &W::onClickRestore},
            {.index_type = T::Button, .name = "embattle_btn", .x = 20, .y = 610, .w = 180, .h = 64,
             .titleKey = "WARFARE_ZHANDOUZHUNBEI", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &W::onClickEmbattle},
            {.index_type = T::Button, .name = "entrust_btn", .x = 210, .y = 610, .w = 180, .h = 64,
             .titleKey = "HUNDUNSHIJIE33", .font = "ht_22_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &W::onClickEntrust},
            {.index_type = T::Window, .name = "bottom", .x = 0, .y = 685, .w = kWidth, .h = 80, .scale_image = "moNvTouXiang",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "boss_frame", .parent = "bottom", .x = 5, .y = -20, .w = 100, .h = 100,
             .image = "kuang02", .touchPassThrough = true, .overflow = true},
            {.index_type = T::Button, .name = "boss_icon", .parent = "bottom", .x = 9, .y = -16, .w = 92, .h = 92,
             .image = "pet_4038", .event_name = E::MouseUp, .fun_index = &W::onClickBoss, .overflow = true},
            {.index_type = T::Label, .name = "boss_icon_frame", .parent = "bottom", .x = 5, .y = -20, .w = 100, .h = 100,
             .image = "kuang_1", .touchPassThrough = true, .overflow = true},
            {.index_type = T::ImageBox, .name = "hp_bar", .parent = "bottom", .x = 120, .y = 22, .w = 500, .h = 36,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "hp_label", .parent = "bottom", .x = 120, .y = 22, .w = 500, .h = 36, .title = "",
             .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            // Above everything else of the display.
            {.index_type = T::Label, .name = "marker", .x = kBarX + kMarkerStart, .y = kBarY, .w = kPiece, .h = kPiece,
             .image = "mw_jindu_4", .touchPassThrough = true, .overflow = true},
        },
    };
}

// The frame is placed so that its lower edge meets the design height, and it lets touches through
// so that the map below still receives them. createControls has to run before the elem lookups
// that follow it.
void MonAggressFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, DESIGN_HEIGHT - kHeight);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    if (ui::Control* c = elem("end_caption")) c->setTitle(Localize_cns("FINAL_BOSS_TIPS11") + Localize_cns("MAOHAO"));
    if (auto* list = elem<ui::RichDisplayer>("top_list")) {
        list->setRowDistance(5);
    }
    // The action covers a single turn of 360 degrees. onRingTurned starts it again after each
    // turn, which is what keeps the ring moving.
    ring_ = RotateAction::New(elem("ring"), kRingMs, Value::record({{"angle", 360}}), &MonAggressFrame::onRingTurned, this);
}

// The window owns the ring action. Clearing the pointer after the delete matters because onShow,
// onHide and onRingTurned test it before use.
void MonAggressFrame::onUnLoad() {
    if (ring_) Delete(ring_);
    ring_ = nullptr;
}

// Paints what can be read at once: the end countdown, the save record values, the round line and
// the boss's picture. Health, score and the top list are not drawn here and wait for their own
// operations.
void MonAggressFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &MonAggressFrame::updateInspire, this);
    mRootFrame->setVisible(true);
    startEnd();
    // Called without arguments, so the check for save records in the event data does not apply and
    // the first paint goes through.
    updateInspire();
    updateNextBoss();
    updateBossIcon();
    if (ring_) {
        // Stopping first ends a turn that may still be under way, so that one run is active after
        // each show.
        ring_->stop();
        ring_->run();
    }
}

// Undoes onShow: the handler is unregistered with the same event and method it was registered
// with, and the timers are stopped so that no tick writes to a hidden window.
void MonAggressFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &MonAggressFrame::updateInspire, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    stopEnd();
    wait_.stop();
    next_.stop();
    if (ring_) ring_->stop();
    BaseWnd::onHide();
}

// Turns an operation's name into a call. The names must match letter for letter, odd spellings
// included, because a name not found here goes on to BaseWnd. A new operation without arguments
// needs just one more row in the table.
Value MonAggressFrame::layerCall(const std::string& operation, const Value& args) {
    static const std::pair<const char*, void (MonAggressFrame::*)()> kPlain[] = {
        {"updateBossHp", &MonAggressFrame::updateBossHp},       {"updateMyScorse", &MonAggressFrame::updateMyScorse},
        {"updateNextBoss", &MonAggressFrame::updateNextBoss},   {"updateCrrentRank", &MonAggressFrame::updateCrrentRank},
        {"updateBossPos", &MonAggressFrame::updateBossPos},     {"updateBossIcon", &MonAggressFrame::updateBossIcon},
        {"onClearWnd", &MonAggressFrame::onClearWnd},
    };
    for (const auto& [name, op] : kPlain)
        if (operation == name) {
            (this->*op)();
            return Value(true);
        }
    // Kept out of the table because it takes the arguments, while the table holds pointers to
    // methods without parameters.
    if (operation == "updatePartRank") {
        updatePartRank(args);
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

// ---- the event's end: a tick one period after the show, the open time read once then

void MonAggressFrame::startEnd() {
    // Kills a timer left from an earlier show before its id is overwritten; otherwise that timer
    // could no longer be stopped.
    stopEnd();
    MonAggressActivity* s = siege();
    openTime_ = s ? s->getOpenTime() : 0;
    if (ui::Control* c = elem("end_time")) c->setTitle("00:30:00");
    endTimer_ = Timer::getInstance()->setTimer(&MonAggressFrame::onEndTick, this, kTickMs, false);
}

// An id of 0 means that no timer runs, so this may be called repeatedly, as onHide and startEnd do
// after the countdown has ended by itself.
void MonAggressFrame::stopEnd() {
    if (endTimer_) Timer::getInstance()->killTimer(endTimer_);
    endTimer_ = 0;
}

void MonAggressFrame::onEndTick(double) {
    // Seconds until the end. With an open time of 10000 and a server time of 11200, 10000 + 1800 -
    // 11200 leaves 600, which is ten minutes.
    const int64_t left = openTime_ + kEventSeconds - GetServerTime();
    if (ui::Control* c = elem("end_time")) c->setTitle(fieldClockText(left));
    // The text is written before this check, so the tick that ends the countdown still updates the
    // label.
    if (left <= 0) stopEnd();
}

// ---- the boss

void MonAggressFrame::updateBossHp() {
    // Updates for a hidden window are dropped, not stored; the next operation after a show reads
    // the health from the activity again.
    if (!isVisible()) return;
    MonAggressActivity* s = siege();
    const Value hp = s ? s->getBossHp() : Value::table();
    const int64_t now = hp.get("bossHp").toInteger(), max = hp.get("bossMaxHp").toInteger();
    boss_parts::setHealthBar(elem("hp_bar"), now, max);
    if (ui::Control* c = elem("hp_label")) c->setTitle(std::to_string(now) + "/" + std::to_string(max));
}

// Maps a map column linearly to the bar: transferX gives 0 and bossPosX gives kMarkerStart. With
// transferX 10 and bossPosX 110, column 60 gives 330 * 50 / 100 = 165. If bossPosX is the smaller
// one, both differences turn negative and the result is the same. Columns outside the two are not
// clamped and land beyond the ends.
float MonAggressFrame::markerX(int64_t cellX) {
    const int64_t span = ConfigMonsterSiege.bossPosX - ConfigMonsterSiege.transferX;
    // The two columns are meant to differ; equal ones would leave no way to go: the boss stands at its start.
    if (span == 0) return kMarkerStart;
    return kMarkerStart * static_cast<float>(cellX - ConfigMonsterSiege.transferX) / static_cast<float>(span);
}

// Needs the window loaded but not visible, so the marker can be moved while the window is hidden.
void MonAggressFrame::updateBossPos() {
    if (!mbLoad) return;
    MonAggressActivity* s = siege();
    const Value cell = s ? s->getBossPos().get("cellX") : Value();
    // Without a known cell the boss counts as standing on its starting column, which puts the
    // marker at the 330 end of its way.
    const int64_t x = cell.isNil() ? ConfigMonsterSiege.bossPosX : cell.toInteger();
    if (ui::Control* m = elem("marker")) m->setPos(kBarX + markerX(x), kBarY);
    // Brings back the bar that updateNextBoss hides while the next boss is awaited.
    show(elem("pos_bar"), true);
}

void MonAggressFrame::updateBossIcon() {
    if (!mbLoad) return;
    MonAggressActivity* s = siege();
    if (!s) return;
    const int64_t id = s->getCurBossId();
    const Value row = GetDataRow("MonAggressBoss", id);
    // Without a row the earlier picture and bossId_ both stay, so the picture and the introduction
    // opened by a click keep belonging to the same boss.
    if (!row.isTable()) return;
    if (ui::Control* c = elem("boss_icon")) c->setImage("pet_" + row.get("icon").toString());
    bossId_ = id;
}

// bossId_ is empty until updateBossIcon has found a row, and until then a click does nothing.
void MonAggressFrame::onClickBoss(const Value&) {
    if (!bossId_) return;
    if (auto* intro = WngMrg::getInstance()->getWindow<MonAggressIntroFrame>("MonAggressIntroFrame"))
        intro->showWithBOssEntry(*bossId_);
}

// ---- the round and the next boss

void MonAggressFrame::updateNextBoss() {
    if (!isVisible()) return;
    MonAggressActivity* s = siege();
    const int64_t at = s ? s->getNextBossTime() : 0;
    ui::Control* line = elem("next_boss");
    // A time of 0 means that no boss is awaited: the line names the current round, and a countdown
    // still running is stopped so that it cannot overwrite that text.
    if (at == 0) {
        show(line, true);
        if (line) line->setTitle(format(Localize_cns("MONAGGRESS_DANGQIAN"), s ? s->getCurRound() : 0));
        next_.stop();
        return;
    }
    // The line must be made visible again here, since onNextTick hides it when an earlier
    // countdown runs out.
    show(line, true);
    show(elem("pos_bar"), false);
    // Repeated calls during a countdown neither restart it nor change nextBossAt_, which stays as
    // it was when the countdown started.
    if (next_.isRunning()) return;
    nextBossAt_ = at;
    next_.start(&MonAggressFrame::onNextTick, this);
}

void MonAggressFrame::onNextTick(double) {
    const int64_t left = nextBossAt_ - GetServerTime();
    ui::Control* line = elem("next_boss");
    // At zero the line disappears and stays hidden until updateNextBoss is called again, which
    // then shows the round or a new countdown.
    if (left <= 0) {
        next_.stop();
        show(line, false);
        return;
    }
    if (line) line->setTitle(format(Localize_cns("MONAGGRESS_XIAYIBOSHUAXIN"), boss_parts::minutesSeconds(left)));
}

// ---- the lists and the score

void MonAggressFrame::updateCrrentRank() {
    MonAggressActivity* s = siege();
    updatePartRank(s ? s->getCrrentRank() : Value::table());
}

// Rebuilds the whole list from the entries, which are numbered from 1 in rank order. It takes the
// list handed over, or the activity's current one if the argument is no table.
void MonAggressFrame::updatePartRank(const Value& rankList) {
    if (!mbLoad) return;
    auto* list = elem<ui::RichDisplayer>("top_list");
    if (!list) return;
    MonAggressActivity* s = siege();
    const Value entries = rankList.isTable() ? rankList : (s ? s->getCrrentRank() : Value::table());
    list->clear();
    show(list, entries.len() > 0);
    static const XmlStyle style{.default_color = "white", .defalut_font = "ht_20_lc", .no_change_font = true};
    const std::string row = Localize_cns("FINAL_BOSS_RANK");
    for (size_t i = 1; i <= entries.len(); ++i) {
        const Value e = entries.get(static_cast<int64_t>(i));
        const double max = e.get("bossMHP").toNumber();
        // The score as a percentage of the boss's maximum health: 2500 of 50000 gives 5. A maximum
        // of 0 gives 0 instead of a division by zero.
        const double share = max != 0 ? e.get("scorse").toNumber() / max * 100 : 0;
        // Every entry but the first opens with a line break. The name is escaped because it is a
        // player's text, and tokens in it such as #br would otherwise be parsed as formatting.
        list->addText(XmlConverter::parseText(
            std::string(i > 1 ? "#br" : "") + format(row, static_cast<int64_t>(i), XmlConverter::escapeTokens(e.get("name").toString()), shareText(share)), style));
        list->scrollToLastRow();
    }
}

// Empties the list without hiding it; updatePartRank sets the visibility from the next entries.
void MonAggressFrame::onClearWnd() {
    if (!mbLoad) return;
    if (auto* list = elem<ui::RichDisplayer>("top_list")) list->clear();
}

void MonAggressFrame::updateMyScorse() {
    if (!isVisible()) return;
    MonAggressActivity* s = siege();
    const Value mine = s ? s->getMySumScorse() : Value::table();
    if (ui::Control* c = elem("my_rank")) c->setTitle(Localize_cns("MONAGGRESS_WODEPAIMING") + mine.get("myRank").toString());
    const double sum = mine.get("sumScorse").toNumber();
    // The hero's part of the summed score, not of the boss's health as in the top list: 300 of
    // 1200 gives 25. A sum of 0 gives 0.
    const double share = sum != 0 ? mine.get("myScorse").toNumber() / sum * 100 : 0;
    if (ui::Control* c = elem("my_score")) c->setTitle(mine.get("myScorse").toString() + "(" + shareText(share) + "%)");
}

// ---- inspire, buff and the revive wait

void MonAggressFrame::updateInspire(const Value& args) {
    // What is painted below comes from save records, so hero updates about other properties can be
    // skipped.
    if (!args.isNil() && args.get("newProperty").get("saveRecord").isNil()) return;
    if (!mbLoad) return;
    if (ui::Control* c = elem("inspire_level"))
        c->setTitle("Lv" + std::to_string(getSaveRecord(opSaveRecordKey::monsterSiegeInspire).toInteger()));
    // Has to come before the buff part, which returns early when the hero has no buff.
    refreshWait();
    const Value key = getSaveRecord(opSaveRecordKey::monsterSiegeBuff);
    if (key.isNil()) {
        show(elem("buff_icon"), false);
        show(elem("buff_label"), false);
        return;
    }
    // The first matching key paints both controls and ends the method. A key that is not in the
    // table leaves them as they were.
    for (const Buff& b : kBuffs) {
        if (key.toString() != b.key) continue;
        if (ui::Control* c = elem("buff_label")) c->setTitle((b.name ? Localize_cns(b.name) : std::string()) + "BUFF");
        if (ui::Control* c = elem("buff_icon")) c->setImage(b.icon);
        show(elem("buff_icon"), true);
        show(elem("buff_label"), true);
        return;
    }
}

// Brings the panel, the hero's freeze and the countdown in line with the save record, which holds
// the server time at which the wait ends. It runs at each show and each save record update, so a
// record that was removed or has passed ends the wait at once.
void MonAggressFrame::refreshWait() {
    MonAggressActivity* s = siege();
    const Value record = getSaveRecord(opSaveRecordKey::monsterSiegeWait);
    // The end itself counts as over: with a record of 130, a server time of 129 still waits and
    // 130 does not.
    if (!record.isNil() && GetServerTime() < record.toInteger()) {
        show(elem("revive_panel"), true);
        if (s) s->setFreezeUp(true);
        // A countdown already running needs no restart, because onWaitTick reads the record again
        // on each tick and so follows a changed end time.
        if (!wait_.isRunning()) wait_.start(&MonAggressFrame::onWaitTick, this);
        return;
    }
    if (s) s->setFreezeUp(false);
    wait_.stop();
    show(elem("revive_panel"), false);
}

void MonAggressFrame::onWaitTick(double) {
    const int64_t left = getSaveRecord(opSaveRecordKey::monsterSiegeWait).toInteger() - GetServerTime();
    // The wait can run out without any hero update arriving, so the tick releases the hero and
    // closes the panel itself, just as refreshWait does.
    if (left <= 0) {
        if (MonAggressActivity* s = siege()) s->setFreezeUp(false);
        wait_.stop();
        show(elem("revive_panel"), false);
        return;
    }
    if (ui::Control* c = elem("revive_time")) c->setTitle(boss_parts::minutesSeconds(left) + Localize_cns("HOUFUHUO"));
}

// Asks the activity and leaves the panel alone; it closes once the save record or the clock says
// that the wait is over.
void MonAggressFrame::onClickRestore(const Value&) {
    if (MonAggressActivity* s = siege()) s->quickRestore();
}

// ---- the buttons

void MonAggressFrame::onClickLeave(const Value&) {
    // The hero is stopped and then frozen before the question appears, so that it does not walk on
    // behind the dialog. DialogCallBack lifts this freeze when the answer is no.
    HeroMoveStop();
    if (MonAggressActivity* s = siege()) s->setFreezeUp(true);
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("MONAGGRESS_QUEDINGTUICHU"), this);
}

// A yes sends the leave request and keeps the hero frozen; the window is not closed here. A no
// gives the hero back its movement.
void MonAggressFrame::DialogCallBack(bool result, const Value&) {
    if (result) {
        sendBareRequest(opCodes::C2G_MONSTER_SIEGE_LEAVE);
        return;
    }
    if (MonAggressActivity* s = siege()) s->setFreezeUp(false);
}

void MonAggressFrame::onClickEmbattle(const Value&) {
    HeroMoveStop();
    embattle::showWithListener(this, {}, {}, BattleQueueType::WorldBoss);
}

void MonAggressFrame::onClickEntrust(const Value&) {
    // Entrusting starts at VIP level 2: level 1 gets the tip and level 2 opens the window.
    if (VipSystem::getInstance()->GetVipLevel() < 2) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FINAL_BOSS_TIPS26"));
        return;
    }
    WngMrg::getInstance()->showWindow("MonAggressEntrustFrame");
}

void MonAggressFrame::onClickInspire(const Value&) { WngMrg::getInstance()->showWindow("MonAggressInspireFrame"); }

// Called at the end of each turn. The visibility check breaks the chain of turns once the window
// is hidden, and onShow starts a new one.
void MonAggressFrame::onRingTurned(Object*) {
    if (ring_ && isVisible()) ring_->run();
}

}  // namespace rpg
