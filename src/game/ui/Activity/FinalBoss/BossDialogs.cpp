/*
 * Implements two families of boss activity dialogs, each a shared base with a layout function and
 * hooks that a concrete window fills in. The bases handle loading, showing, modality and clicks,
 * while the concrete classes read and write the state held by the boss activity object. The
 * inspire dialog repaints on events and runs a countdown while boost time is left. The
 * automatic-fight dialog mirrors three options and one switch, and its hooks decide what follows a
 * toggle or a close.
 */
#include "game/ui/Activity/FinalBoss/BossDialogs.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/FinalBoss/BossParts.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

using boss_parts::boostLeft;
using boss_parts::finalBoss;


// The template's title and its background are not used by these dialogs.
void dressDialog(BaseWnd* w, ui::Control* root, ElemList& elems, float width, float height, const EventHandler& close) {
    // This assignment replaces the whole element list, so dressDialog must run before
    // createControls or the dialog's own controls would be lost from it.
    elems = ui_util::SetLookAndFeelWindow("Wnd/template15", root, width, height);
    for (const char* name : {"title", "title_bg"})
        if (ui::Control* c = elems[name]) c->setVisible(false);
    if (ui::Control* c = elems["close_btn"]) ui_util::SubscribeEvent(c, E::MouseUp, close, w);
}
}  // namespace

// ---- the inspire family

WindowDesc inspireDialogDesc(const char* path) {
    using W = InspireDialog;
    // The layout is shared by the family: only the path differs per window, and the button is
    // bound to the base class handler, which reaches the concrete window through its virtual
    // hooks.
    return {.path = path,
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::RichDisplayer, .name = "desc", .x = 30, .y = 85, .w = W::kWidth - 60, .h = 90},
                {.index_type = T::Label, .name = "icon", .x = 40, .y = 180, .w = 100, .h = 100, .image = "guWuTuBiao"},
                {.index_type = T::Label, .name = "level", .x = 160, .y = 190, .w = 330, .h = 36, .title = "",
                 .font = "ht_24_lc", .color = "lime"},
                {.index_type = T::Label, .name = "time", .x = 160, .y = 236, .w = 330, .h = 36, .title = "",
                 .font = "ht_22_lc", .color = "wheat"},
                {.index_type = T::Button, .name = "upgrade_btn", .x = 60, .y = 320, .w = 200, .h = 70, .titleKey = "SHENGJI",
                 .font = "ht_26_cc_stroke_ublack", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = E::MouseUp, .fun_index = &W::onClickUpgrade},
                {.index_type = T::Label, .name = "diamond", .x = 290, .y = 335, .w = 40, .h = 40, .image = "zhuanShi_xiao"},
                {.index_type = T::Label, .name = "price", .x = 335, .y = 335, .w = 120, .h = 40, .title = "10",
                 .font = "ht_24_lc", .color = "white"},
            }};
}

void InspireDialog::onLoad() {
    dressDialog(this, mRootFrame, mElemList, kWidth, kHeight, &InspireDialog::onClickClose);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (auto* desc = elem<ui::RichDisplayer>("desc"))
        desc->addText(XmlConverter::parseText(Localize_cns("FINAL_BOSS_TIPS4"), {.default_color = "wheat", .defalut_font = "ht_28_cc"}));
    // Only a starting text; refresh, called by onShow, lets the concrete window replace it.
    setTime("3" + Localize_cns("FINAL_BOSS_TIPS5"));
}

// Events are registered before refresh, so the window is already listening when it paints the
// current state. onHide undoes both the registration and the countdown, which keeps a hidden
// window from being repainted.
void InspireDialog::onShow() {
    BaseWnd::onShow();
    registerEvents();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refresh();
}

void InspireDialog::onHide() {
    unregisterEvents();
    countdown_.stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// The bonus shown is ten times the level: level 3 gives "Lv.3:" followed by the text filled with
// 30.
void InspireDialog::refreshLevel() {
    const int64_t l = level();
    if (ui::Control* c = elem("level"))
        c->setTitle("Lv." + std::to_string(l) + ":" + format(Localize_cns("FINAL_BOSS_TIPS6"), l * 10));
}

void InspireDialog::setTime(const std::string& text) {
    if (ui::Control* c = elem("time")) c->setTitle(text);
}

// The limit is checked against the level at the moment of the click; at kMaxLevel or above only a
// tip appears and buy is not called.
void InspireDialog::onClickUpgrade(const Value&) {
    if (level() >= kMaxLevel) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FINAL_BOSS_TIPS7"));
        return;
    }
    buy();
}

void InspireDialog::onClickClose(const Value&) { hideWnd(); }

WindowDesc InspireSkillUpdateFrame::describe() { return inspireDialogDesc("Activity/FinalBoss/InspireSkillUpdateFrame"); }

// The activity's value wins when it exists. Without an activity, or while its level is still nil,
// the saved record is used, so the label and the limit check have a number either way.
int64_t InspireSkillUpdateFrame::level() const {
    if (FinalBossActivity* b = finalBoss())
        if (const Value l = b->GetSkill_level(); !l.isNil()) return l.toInteger();
    return getSaveRecord(opSaveRecordKey::worldbossInspire).toInteger();
}

void InspireSkillUpdateFrame::registerEvents() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &InspireSkillUpdateFrame::onLevel, this);
    RegisterEvent(EventDefine::FINAL_BOSS_REFRESH_BUFFTIME, &InspireSkillUpdateFrame::onBuffTime, this);
}

// Must mirror registerEvents pair for pair; an event added there and forgotten here would still
// reach the hidden window.
void InspireSkillUpdateFrame::unregisterEvents() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &InspireSkillUpdateFrame::onLevel, this);
    UnRegisterEvent(EventDefine::FINAL_BOSS_REFRESH_BUFFTIME, &InspireSkillUpdateFrame::onBuffTime, this);
}

void InspireSkillUpdateFrame::refresh() {
    onLevel();
    onBuffTime();
}

void InspireSkillUpdateFrame::onLevel(const Value&) { refreshLevel(); }

// Runs on show and on each buff time event. A running countdown is left alone, since onTick reads
// the remaining time afresh and so picks up an extended boost without a restart.
void InspireSkillUpdateFrame::onBuffTime(const Value&) {
    if (boostLeft() > 0) {
        if (!countdown_.isRunning()) countdown_.start(&InspireSkillUpdateFrame::onTick, this);
        return;
    }
    setTime(Localize_cns("FINALBOSSLABEL2"));
}

// The text comes from boostLeft rather than from adding up ticks, so irregular ticks cause no
// drift. At zero or below it shows the same text as onBuffTime and stops itself.
void InspireSkillUpdateFrame::onTick(double) {
    const int64_t left = boostLeft();
    if (left > 0) return setTime(fieldClockText(left) + Localize_cns("FINAL_BOSS_TIPS5"));
    setTime(Localize_cns("FINALBOSSLABEL2"));
    countdown_.stop();
}

// Sends the request only; the level label is repainted by onLevel when HERO_INFO_UPDATE arrives.
void InspireSkillUpdateFrame::buy() {
    if (FinalBossActivity* b = finalBoss()) b->SendAutoUpSkillMessage();
}

// ---- the automatic-fight family

WindowDesc autoFightDialogDesc(const char* path) {
    using W = AutoFightDialog;
    // One caption per option, indexed by i - 1, so raising kOptions needs a further entry here or
    // the loop reads past the end.
    static const char* const kCaptions[] = {"FINAL_BOSS_TIPS17", "FINAL_BOSS_TIPS18", "FINAL_BOSS_TIPS27"};
    WindowDesc d{.path = path, .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    d.controls.push_back({.index_type = T::RichDisplayer, .name = "desc", .x = 30, .y = 85, .w = W::kWidth - 60, .h = 100});
    d.controls.push_back({.index_type = T::Window, .name = "options", .x = 30, .y = 190, .w = W::kWidth - 60, .h = 220,
                          .scale_image = "hunDunDiKuang"});
    for (int i = 1; i <= W::kOptions; ++i) {
        // Rows are 68 apart: y is 15, 83 and 151, so the last 56-high box ends at 207, inside the
        // 220-high panel.
        const float y = 15 + static_cast<float>(i - 1) * 68;
        // The name from boxName is the link between row and option: refresh finds the box by it
        // and onClickOption turns it back into the number.
        d.controls.push_back({.index_type = T::CheckBox, .name = W::boxName(i), .parent = "options", .x = 20, .y = y,
                              .w = 56, .h = 56, .image = "gouxuan_tab", .event_name = E::MouseUp,
                              .fun_index = &W::onClickOption, .checkMode = false});
        d.controls.push_back({.index_type = T::Label, .name = W::boxName(i) + "_caption", .parent = "options", .x = 90,
                              .y = y + 8, .w = 360, .h = 40, .titleKey = kCaptions[i - 1], .font = "ht_24_lc",
                              .color = "white", .touchPassThrough = true});
    }
    d.controls.push_back({.index_type = T::Button, .name = "auto_btn", .x = (W::kWidth - 200) / 2, .y = 430, .w = 200,
                          .h = 70, .titleKey = "FINAL_BOSS_TIPS16", .font = "ht_26_cc_stroke_ublack", .color = "white",
                          .scale_image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &W::onClickAuto});
    return d;
}

// The explanation text is written once per load and comes from the concrete window through
// explanationKey.
void AutoFightDialog::onLoad() {
    dressDialog(this, mRootFrame, mElemList, kWidth, kHeight, &AutoFightDialog::onClickClose);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (auto* desc = elem<ui::RichDisplayer>("desc"))
        desc->addText(XmlConverter::parseText(Localize_cns(explanationKey()),
                                              {.default_color = "wheat", .defalut_font = "ht_20_cc_stroke_ublack"}));
}

// The hero is stopped before the window turns modal. refresh comes last, so state changed while
// the dialog was hidden shows up on opening.
void AutoFightDialog::onShow() {
    BaseWnd::onShow();
    HeroMoveStop();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refresh();
}

void AutoFightDialog::onHide() {
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Brings the controls in line with the hooks. A box is set only when it differs from its option,
// which avoids needless setChecked calls.
void AutoFightDialog::refresh() {
    if (ui::Control* c = elem("auto_btn")) c->setTitle(Localize_cns(autoFight() ? "FINAL_BOSS_TIPS21" : "FINAL_BOSS_TIPS16"));
    for (int i = 1; i <= kOptions; ++i)
        if (auto* box = elem<ui::CheckBox>(boxName(i)); box && box->isChecked() != option(i)) box->setChecked(option(i));
}

// One handler serves all the boxes, so the sender is taken from the event's "window" entry;
// anything that is not a check box is ignored.
void AutoFightDialog::onClickOption(const Value& args) {
    auto* box = dynamic_cast<ui::CheckBox*>(ui::controlOf(args["window"]));
    if (!box) return;
    for (int i = 1; i <= kOptions; ++i) {
        if (box->name() != boxName(i)) continue;
        // The new state is the opposite of what the box shows; it goes to the option first and
        // then to the box.
        const bool on = !box->isChecked();
        setOption(i, on);
        box->setChecked(on);
        return;
    }
}

// Flips the switch and leaves the rest to afterAuto, so each concrete window decides whether to
// repaint or close.
void AutoFightDialog::onClickAuto(const Value&) {
    setAutoFight(!autoFight());
    afterAuto();
}

void AutoFightDialog::onClickClose(const Value&) { afterClose(); }

WindowDesc BossAutoFightFrame::describe() { return autoFightDialogDesc("Activity/FinalBoss/BossAutoFightFrame"); }

// Option 1 is the automatic clearing of time, 2 the automatic skill upgrade, and any other number
// the automatic skill display. Without an activity every option reads as off.
bool BossAutoFightFrame::option(int i) const {
    FinalBossActivity* b = finalBoss();
    if (!b) return false;
    return i == 1 ? b->GetAutoClearTime() : i == 2 ? b->GetAutoUpSkill() : b->GetAutoShowSkill();
}

// Uses the same numbering as option; the two must change together, or a box would show one setting
// and write another.
void BossAutoFightFrame::setOption(int i, bool on) {
    FinalBossActivity* b = finalBoss();
    if (!b) return;
    if (i == 1) b->SetAutoClearTime(on);
    else if (i == 2) b->SetAutoUpSkill(on);
    else b->SetAutoShowSkill(on);
}

bool BossAutoFightFrame::autoFight() const { return finalBoss() && finalBoss()->GetAutoFight(); }

void BossAutoFightFrame::setAutoFight(bool on) {
    if (FinalBossActivity* b = finalBoss()) b->SetAutoFight(on);
}

// Repaints before hiding, so the button caption already matches the new state.
void BossAutoFightFrame::afterAuto() {
    refresh();
    hideWnd();
}

// Closing with the close button also calls StartAutoFight, after the options have been chosen; the
// path through afterAuto does not call it here.
void BossAutoFightFrame::afterClose() {
    if (FinalBossActivity* b = finalBoss()) b->StartAutoFight();
    hideWnd();
}

}  // namespace rpg
