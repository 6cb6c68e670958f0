/*
 * Lists the players applying to join the team and lets the user accept, refuse or look at each
 * one. refreshFrame takes the list from TeamSystem into applyList_ and sets the row count, names
 * and tower flag, after which frame_ shows the rows through the makeRow and fillRow callbacks
 * given in onLoad. Clicks find their way back by row number: it is read from the control's name
 * and used as an index into that same stored list. After a reply the entry is removed from
 * TeamSystem, and the window then either leaves or refreshes.
 */
#include "game/ui/Team/TeamApplyFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TeamSystem.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kApplyListY = 100;
constexpr float kApplyContentPitch = 120;

// Base name of a row's controls: row 3 is "apply_item3" and its parts add a suffix, as in
// "apply_item3_agree". RowOfName is given the same prefix in the click handlers, so the two must
// stay in step.
std::string applyRowName(int n) { return "apply_item" + std::to_string(n); }
}  // namespace

WindowDesc TeamApplyFrame::describe() {
    return {.path = "Team/TeamApplyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void TeamApplyFrame::destory() { frame_.release(); }

void TeamApplyFrame::onLoad() {
    frame_.build(this, "LEGIONHINT5", kApplyListY, &TeamApplyFrame::onClickReturn, &TeamApplyFrame::onClickUpdateList);
    // Rows are made by one callback and filled by the other, so a row's controls can be filled
    // again with new data without being rebuilt.
    frame_.rows("apply_item", 10, kRowPitch, [this](int n) { return makeRow(n); }, [this](int n) { fillRow(n); });
}

void TeamApplyFrame::onUnLoad() { frame_.release(); }

void TeamApplyFrame::onShow() {
    BaseWnd::onShow();
    frame_.in();
    mRootFrame->setVisible(true);
    // Refreshes on every showing, since applications may have come or gone while the window was
    // hidden.
    refreshFrame();
}

void TeamApplyFrame::onHide() {
    frame_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void TeamApplyFrame::refreshFrame() {
    // Before loading there are no rows to fill, so a refresh does nothing then.
    if (!mbLoad) return;
    applyList_ = TeamSystem::getInstance()->getTeamApplyList();
    names_.clear();
    HeroActor* hero = GetHero();
    // Without a hero actor the flag is false and the rows leave out the tower line.
    inTower_ = hero && hero->getHeroSpace() == "DAILY";
    shown_ = static_cast<int>(applyList_.len());
    // Rows and list entries both count from 1, so a row number serves as the index without a
    // shift.
    for (int n = 1; n <= shown_; ++n) names_[n] = applyList_.get(static_cast<int64_t>(n)).get("name").toString();
    // Comes last because fillRow reads applyList_, shown_ and inTower_; called earlier, it would
    // fill rows from the previous state.
    frame_.showRows(shown_, kRowW, kApplyContentPitch);
}

// Creates the row button with its parts as children and returns it, or null if the list control is
// missing. The labels let touches through, so that a click on the head or name reaches the row
// button underneath, while agree and refuse are buttons of their own.
ui::Control* TeamApplyFrame::makeRow(int n) {
    auto* list = elem<ui::ScrollArea>("list");
    if (!list) return nullptr;
    const std::string r = applyRowName(n);
    ui_util::CreateElem(
        {
            {.index_type = T::Button, .name = r, .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "tips_xinXiDi03",
             .event_name = E::MouseUp, .fun_index = &TeamApplyFrame::onClickPlayerHead},
            {.index_type = T::Label, .name = r + "_quality", .parent = r, .x = 10, .y = 10, .w = 90, .h = 90,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_head", .parent = r, .x = 15, .y = 15, .w = 80, .h = 80,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_vip", .parent = r, .x = 110, .y = 12, .w = 56, .h = 24,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_name", .parent = r, .x = 170, .y = 10, .w = 170, .h = 30,
             .title = "", .font = "ht_22_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_level", .parent = r, .x = 110, .y = 42, .w = 100, .h = 26,
             .title = "", .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_info_bg", .parent = r, .x = 105, .y = 72, .w = 240, .h = 30,
             .scale_image = "shuRuTiao", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_info", .parent = r, .x = 110, .y = 72, .w = 230, .h = 30,
             .title = "", .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Button, .name = r + "_agree", .parent = r, .x = 350, .y = 25, .w = 100, .h = 60,
             .titleKey = "BUTTON_AGREE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &TeamApplyFrame::onClickAccept},
            {.index_type = T::Button, .name = r + "_refuse", .parent = r, .x = 455, .y = 25, .w = 100, .h = 60,
             .titleKey = "BUTTON_REFUSE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &TeamApplyFrame::onClickRefuse},
        },
        mRootFrame, mElemList, this, list);
    return mElemList[r];
}

void TeamApplyFrame::fillRow(int n) {
    // A row number outside the current list is ignored, so a row beyond the last applicant is
    // never filled from a missing entry.
    if (n < 1 || n > shown_) return;
    const Value a = applyList_.get(static_cast<int64_t>(n));
    const std::string r = applyRowName(n);
    team_ui::fillHead(mElemList[r + "_quality"], mElemList[r + "_head"], mElemList[r + "_vip"], a);
    if (ui::Control* name = mElemList[r + "_name"]) name->setTitle(a.get("name").toString());
    if (ui::Control* level = mElemList[r + "_level"]) level->setTitle("Lv " + std::to_string(a.get("level").toInteger()));
    // Visibility is set both ways on each fill, because the same row may have shown the tower line
    // before the hero left that space.
    for (const char* part : {"_info", "_info_bg"})
        if (ui::Control* c = mElemList[r + part]) c->setVisible(inTower_);
    if (inTower_)
        if (ui::Control* info = mElemList[r + "_info"])
            info->setTitle(format(Localize_cns("TEAM_PLAYER_SKYTOWER_TIPS"), a.get("skytowerFloor").toInteger()));
}

// Turns a click into its applicant: control, row number, list entry. A missing control counts as
// row 0, and a number outside 1 to shown_ gives nil, which the callers take as nothing to do.
Value TeamApplyFrame::applicantOf(const Value& args) const {
    ui::Control* c = ui::controlOf(args["window"]);
    const int n = c ? ui_util::RowOfName(c->name(), "apply_item") : 0;
    return n >= 1 && n <= shown_ ? applyList_.get(static_cast<int64_t>(n)) : Value();
}

void TeamApplyFrame::onClickUpdateList(const Value&) { refreshFrame(); }

void TeamApplyFrame::onClickAccept(const Value& args) {
    const Value a = applicantOf(args);
    if (a.isNil()) return;
    sendTeamReplyApply(a.get("id").toInteger(), teamAccept::OK);
    // Removed from TeamSystem as well as answered, so that the next refresh does not list the same
    // applicant again.
    TeamSystem::getInstance()->removeApplyInfo(a.get("id"));
    // Accepting one applicant slides the window out, whereas refusing keeps it open and redraws
    // the remaining rows.
    frame_.out();
}

void TeamApplyFrame::onClickRefuse(const Value& args) {
    const Value a = applicantOf(args);
    if (a.isNil()) return;
    sendTeamReplyApply(a.get("id").toInteger(), teamAccept::REJECT);
    TeamSystem::getInstance()->removeApplyInfo(a.get("id"));
    // The rows move up after a removal, so the stored list and names have to be rebuilt before the
    // next click is matched to a row.
    refreshFrame();
}

void TeamApplyFrame::onClickPlayerHead(const Value& args) {
    ui::Control* c = ui::controlOf(args["window"]);
    // The names start at row 1, so the 0 used for a missing control finds nothing and no player
    // window opens.
    auto it = names_.find(c ? ui_util::RowOfName(c->name(), "apply_item") : 0);
    if (it != names_.end()) UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void TeamApplyFrame::onClickReturn(const Value&) { frame_.out(); }

}  // namespace rpg
