/*
 * Runs two windows of the combat team: a popup with three actions on one member, and a list of
 * bond skills. The popup is opened with a player id, and each button passes that id on and then
 * hides the window. The skill list reads a data table anew at every refresh, sorts it and writes
 * it into row controls that are made once and reused. The team's bond has to be set before that
 * list is shown, because the setter only stores the number and the refresh run by onShow compares
 * against it.
 */
#include "game/ui/Friend/ZhanDuiFrames.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPopButtonW = 214, kPopButtonH = 70;

// Only name, caption, y and handler differ between the buttons. The x centres them: (272 - 214) /
// 2 = 29. With y at 30, 125 and 220 and a height of 70 there are 25 between two buttons, and the
// last ends at 290, 30 above the bottom edge.
ElemInfo popButtonPop(const char* name, const char* key, float y, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .x = (ZhanDuiPopButtonFrame::kWidth - kPopButtonW) / 2, .y = y,
            .w = kPopButtonW, .h = kPopButtonH, .titleKey = key, .font = "ht_24_cc_stroke_saddlebrown",
            .image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = std::move(handler)};
}

}  // namespace

// ---- the member popup

WindowDesc ZhanDuiPopButtonFrame::describe() {
    return {
        .path = "Friend/ZhanDuiPopButtonFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            popButtonPop("playerInfo_btn", "VIP_TEAM_PLAYER_INFO", 30, &ZhanDuiPopButtonFrame::onClickPlayerInfo),
            popButtonPop("zhuanRang_btn", "VIP_TEAM_ZHUAN_RANG", 125, &ZhanDuiPopButtonFrame::onClickZhuanRang),
            popButtonPop("kaiChu_btn", "VIP_TEAM_KAI_CHU", 220, &ZhanDuiPopButtonFrame::onClickKaiChu),
        },
    };
}

void ZhanDuiPopButtonFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0, "JGGtongYongHeiDi");
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &ZhanDuiPopButtonFrame::onDoModalScreen, this);
}

void ZhanDuiPopButtonFrame::onUnLoad() {}

void ZhanDuiPopButtonFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
}

// Takes back the modal state that onShow set; otherwise the root would stay modal while hidden.
void ZhanDuiPopButtonFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

// The id is stored before the window shows because the three button handlers read playerId_ at the
// moment of the tap. A call for another member simply replaces it.
void ZhanDuiPopButtonFrame::showWithPlayerId(int64_t id) {
    playerId_ = id;
    showWnd();
}

// The id goes into the name search as decimal text, so player 1001 is looked up as "1001".
void ZhanDuiPopButtonFrame::onClickPlayerInfo(const Value&) {
    FriendSystem::getInstance()->searchPlayerByName(std::to_string(playerId_));
    hideWnd();
}

void ZhanDuiPopButtonFrame::onClickZhuanRang(const Value&) {
    sendCombatTeamAbdicate(playerId_);
    hideWnd();
}

void ZhanDuiPopButtonFrame::onClickKaiChu(const Value&) {
    sendCombatTeamExpel(playerId_);
    hideWnd();
}

void ZhanDuiPopButtonFrame::onDoModalScreen(const Value&) { popShowWnd(); }

// ---- the bond skills

WindowDesc ZhanDuiSkillFrame::describe() {
    return {
        .path = "Friend/ZhanDuiSkillFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "note", .x = 14, .y = 90, .w = 612, .h = 56,
             .scale_image = "tips_xinXiDi04"},
            {.index_type = T::Label, .name = "note_icon", .parent = "note", .x = 10, .y = 8, .w = 40, .h = 40,
             .image = "tanHao"},
            {.index_type = T::Label, .name = "note_text", .parent = "note", .x = 56, .y = 8, .w = 546, .h = 40,
             .titleKey = "TEAM_SKILL_TIPS", .font = "ht_20_lc", .color = "darksalmon"},
            {.index_type = T::ScrollWidget, .name = "skillList", .x = 14, .y = 156, .w = kListW, .h = kListH},
        },
    };
}

void ZhanDuiSkillFrame::onLoad() {
    // This fills mElemList with the template's controls, so it has to come before the lookups of
    // "title" and "return" below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CORPS_SKILL_INFO"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &ZhanDuiSkillFrame::onReturnBtnClick, this);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
    // A newly loaded root has no skill rows yet. With a count kept from an earlier load,
    // refreshFrame would skip makeRow and find no row to fill.
    made_ = 0;
}

void ZhanDuiSkillFrame::onUnLoad() { slides_.drop(); }

void ZhanDuiSkillFrame::onShow() {
    BaseWnd::onShow();
    // Registered only while the window is shown; onHide removes it with the same event, method and
    // object.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &ZhanDuiSkillFrame::refreshFrame, this);
    slides_.show();
    refreshFrame();
}

void ZhanDuiSkillFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &ZhanDuiSkillFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

// Starts the slide only. Closing is left to popShowWnd, which onLoad handed to the slides.
void ZhanDuiSkillFrame::onReturnBtnClick(const Value&) { slides_.slideOut(); }

// Rows count from 1, so row 3 lies at y = 2 * 108 = 216. The background is 6 lower than the row,
// which leaves the gap to the next one. Without the list nothing is made and made_ stays as it
// was, so the next refresh tries again.
void ZhanDuiSkillFrame::makeRow(int k) {
    const std::string row = rowName(k);
    ui::Control* list = elem("skillList");
    if (!list) return;
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = row, .x = 2, .y = static_cast<float>(k - 1) * kRowH, .w = kRowW,
             .h = kRowH},
            {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH - 6,
             .scale_image = "wuPinhengTiao"},
            {.index_type = T::Label, .name = row + "_band", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = 38,
             .scale_image = "wuPinhengTiao3"},
            {.index_type = T::Label, .name = row + "_fetter", .parent = row, .x = 16, .y = 4, .w = 400, .h = 30,
             .font = "ht_22_lc", .color = "cyan"},
            {.index_type = T::Label, .name = row + "_readme", .parent = row, .x = 16, .y = 46, .w = 420, .h = 50,
             .font = "ht_20_lc", .color = "orange"},
            {.index_type = T::Label, .name = row + "_state", .parent = row, .x = 450, .y = 30, .w = 140, .h = 50,
             .font = "ht_22_cc"},
        },
        mRootFrame, mElemList, this, list);
    made_ = std::max(made_, k);
}

void ZhanDuiSkillFrame::refreshFrame(const Value&) {
    rows_.clear();
    const Value table = GetDataTable("CombatTeamFetterConfig");
    if (const Table* t = table.tablePtr())
        for (const auto& [key, row] : *t)
            if (row.isTable()) rows_.push_back(row);
    // Rows with the same bond keep the table's order, and a row without a `fetter` sorts as 0.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Value& a, const Value& b) {
        return a.get("fetter").toInteger(0) < b.get("fetter").toInteger(0);
    });
    // Hides every row made so far, so that a shorter table leaves no old rows behind: with 5 made
    // and 3 needed, rows 1 to 3 are shown again below and 4 and 5 stay hidden.
    for (int k = 1; k <= made_; ++k)
        if (ui::Control* row = elem(rowName(k))) row->setVisible(false);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (k > made_) makeRow(k);
        const std::string row = rowName(k);
        if (!mElemList.contains(row)) continue;
        const Value& skill = rows_[i];
        const int64_t fetter = skill.get("fetter").toInteger(0);
        auto setTitle = [this](const std::string& name, const std::string& text) {
            if (ui::Control* c = elem(name)) c->setTitle(text);
        };
        if (ui::Control* r = elem(row)) r->setVisible(true);
        setTitle(row + "_fetter", Localize_cns("JI_BAN_ZHI_DA_DAO") + std::to_string(fetter));
        setTitle(row + "_readme", skill.get("readme").toString());
        // A bond equal to the requirement is enough: 100 reaches a skill of 100, 99 does not.
        // Caption and image are both written in either case, since a reused row may still carry
        // the other state.
        const bool reached = friendShip >= fetter;
        setTitle(row + "_state", reached ? std::string() : Localize_cns("CHENG_HAO_WEI_DACHENG"));
        if (ui::Control* state = elem(row + "_state")) state->setImage(reached ? "chengJiuWanCheng" : "");
    }
    if (auto* list = elem<ui::ScrollArea>("skillList")) {
        // Ten rows give a height of 1080 in a view of 698. Each refresh, also one caused by the
        // event, returns to the top.
        list->setContentSize(kListW, static_cast<float>(rows_.size()) * kRowH);
        list->scrollTo(0, 0);
    }
}

}  // namespace rpg
