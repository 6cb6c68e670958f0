/*
 * Draws the list of open teams as lazily built rows and turns taps into team requests.
 * refreshFrame copies the list out of TeamSystem, narrows it where a level band applies, and fills
 * teamList_, shown_, floors_ and names_, which the row builders and the tap handlers then read by
 * row number. A tapped control is traced back to its team through its own name, so the names made
 * here and the prefixes parsed later have to agree. onShow and onHide bracket the event
 * subscriptions, and isAction decides whether closing slides the window out or pops it at once.
 */
#include "game/ui/Team/TeamFrame.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Team/TeamUi.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kListFrameW = 640, kListFrameH = 960;
constexpr float kTeamListX = 20, kTeamListY = 100, kTeamListW = 600, kTeamListH = 640;
// Three slots from x 10 at a step of 163 start at 10, 173 and 336; the last ends at 486, inside
// the 500 wide row.
constexpr float kTeamSlotW = 150, kTeamSlotH = 145, kTeamSlotStep = 163;
constexpr double kTeamSlideMs = 200;
constexpr int kRobberBandWidth = 9;

// Row and slot numbers start at 1 and are part of the name: the head in slot 2 of row 4 is
// "team_item4_slot2_head". The tap handlers and the list's indexOf parse these numbers back, so a
// changed prefix must change there too.
std::string teamRowName(int n) { return "team_item" + std::to_string(n); }
std::string teamSlotName(int n, int k) { return teamRowName(n) + "_slot" + std::to_string(k); }

bool insideTower() {
    HeroActor* hero = GetHero();
    return hero && hero->getHeroSpace() == "DAILY";
}

// Both lookups give null when the activity is missing or of another type, so each use tests the
// result first.
SkyTowerActivity* towerActivity() { return dynamic_cast<SkyTowerActivity*>(GetActivity(ActivityDefine::SkyTower)); }
BrokenHistoryActivity* fieldActivity() {
    return dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory));
}

ElemInfo listButton(const char* name, const char* key, float x, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .x = x, .y = 760, .w = 170, .h = 64, .titleKey = key,
            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler)};
}

// The lower bound of the hero's band of the field table: the `level` of the last row whose band
// (level to level + 9) holds the hero's level, 0 when none does.
int64_t robberBand(int64_t heroLevel) {
    int64_t lower = 0;
    const Value rows = GetDataTable("RobberConfig");
    if (rows.isTable())
        for (const auto& [key, row] : *rows.tablePtr()) {
            // With a row at level 30, a hero of level 34 matches because 30 <= 34 <= 39. Both ends
            // count, so a band spans ten levels.
            const int64_t level = row.get("level").toInteger();
            if (level <= heroLevel && heroLevel <= level + kRobberBandWidth) lower = level;
        }
    return lower;
}
}  // namespace

// The three buttons share one look through listButton and differ in name, text, place and handler.
// "return" and "title" are not described here because onLoad finds them in the elements of the
// window template.
WindowDesc TeamFrame::describe() {
    return {
        .path = "Team/TeamFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "listBG", .x = kTeamListX - 5, .y = kTeamListY - 8, .w = kTeamListW + 10,
             .h = kTeamListH + 16, .scale_image = "abcdefgTips02"},
            {.index_type = T::ScrollWidget, .name = "teamList", .x = kTeamListX, .y = kTeamListY, .w = kTeamListW, .h = kTeamListH},
            listButton("autoTeam_btn", "BUTTON_ZIDONGZUDUI", 40, &TeamFrame::onClickAutoTeam),
            listButton("createTeam_btn", "BUTTON_CHUANGJIANDUIWU", 235, &TeamFrame::onClickCreateTeam),
            listButton("refresh_btn", "BUTTON_SHUAXIN", 430, &TeamFrame::sendTeamListRequire),
        },
        .madeInCode = {"return", "title"},
    };
}

// ---- life

void TeamFrame::destory() { releaseActions(); }

void TeamFrame::onLoad() {
    // This assignment replaces the whole element map, so it has to come before createControls; run
    // afterwards, it would throw away whatever the map already held.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kListFrameW, kListFrameH);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("DUIWU"));
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, E::MouseUp, &TeamFrame::onClickReturn, this);
    }
    createControls();
    // The list asks for rows by number: makeRow builds the controls, fillRow writes the team into
    // them, and indexOf finds the row from a control's name. drop stays empty because a row holds
    // no object of its own beyond its controls.
    if (auto* list = elem<ui::ScrollArea>("teamList")) {
        list->setLazyRows({
            .make = [this](int n) { return makeRow(n); },
            .fill = [this](int n, ui::Control*) { fillRow(n); },
            .drop = {},
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "team_item"); },
        });
        // The inset of (600 - 500) / 2 = 50 centres the single column, and the pitch of 200 leaves
        // a gap of 10 between rows 190 high.
        list->lazyRows()->setGrid({(kTeamListW - kRowW) / 2, 0}, 0, kRowPitch, 1, 0);
    }
    // popShowWnd is handed over here because onCloseFrame returns right after starting the slide
    // out and does not pop the window itself on that path.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd,
                 {.ms = kTeamSlideMs, .inFromX = -kListFrameW, .outToX = kListFrameW, .y = std::nullopt,
                  .modal = false, .recentre = false});
}

void TeamFrame::onUnLoad() { releaseActions(); }

// Shared by destory and onUnLoad, so the slides are released whichever way the window is torn
// down.
void TeamFrame::releaseActions() {
    slides_.release();
}

void TeamFrame::onShow() {
    BaseWnd::onShow();
    // Both subscriptions are undone in onHide with the same handler and object. A handler added
    // here needs its counterpart there, or a hidden window would go on reacting to the event.
    RegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamFrame::onReceiveTeamInfo, this);
    RegisterEvent(EventDefine::TEAM_ACTIVITY_QUERY, &TeamFrame::refreshFrame, this);
    mRootFrame->setVisible(true);
    refreshFrame();
    // When that window is not visible, the activity's saved data is overwritten with two nil
    // values. When it is visible the data is left alone, and onClickCreateTeam can read it from
    // the activity.
    if (!WngMrg::getInstance()->isVisible("BrokenHistroyFrame"))
        if (BrokenHistoryActivity* f = fieldActivity()) f->saveActivityData(Value(), Value());
}

void TeamFrame::onHide() {
    UnRegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamFrame::onReceiveTeamInfo, this);
    UnRegisterEvent(EventDefine::TEAM_ACTIVITY_QUERY, &TeamFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

void TeamFrame::FrameshowAction() {
    // The flag outlives the slide in: until the window closes it keeps refreshFrame from
    // realigning the frame and tells onCloseFrame to slide out.
    isAction = true;
    slides_.in();
}

// ---- the list

void TeamFrame::refreshFrame(const Value&) {
    if (!mbLoad) return;
    // A window opened with a slide is placed by the slide, and centring it on a refresh would
    // interfere with that, so only a window opened without one is centred.
    if (!isAction) mRootFrame->setAlign(ui::Align::Center, 0, 0);
    listRecord_ = TeamSystem::getInstance()->getTeamList();
    // Both maps are keyed by row number, and a new list can put another team in the same row, so
    // old entries must go before the rows are numbered again.
    floors_.clear(), names_.clear();
    teamList_ = listRecord_.get("teamList");
    int count = listRecord_.get("teamCount").isNil() ? 0 : static_cast<int>(listRecord_.get("teamCount").toInteger());
    // For activity 3 a team is judged by its first member's level alone. With a lower bound of 30,
    // first members of level 30 to 39 keep their team listed and one of level 40 drops it. A lower
    // bound of 0, when no band holds the hero, keeps levels 0 to 9.
    if (listRecord_.get("activity").toInteger() == 3 && teamList_.isTable()) {
        const int64_t lower = robberBand(GetHeroProperty("level").toInteger());
        Value kept = Value::table();
        for (size_t i = 1; i <= teamList_.len(); ++i) {
            const Value t = teamList_.get(static_cast<int64_t>(i));
            const int64_t level = t.get("membersList").get(1).get("level").toInteger();
            if (level >= lower && level <= lower + kRobberBandWidth) kept.push(t);
        }
        // From here on row n means the n-th team kept, not the n-th received, so the count has to
        // be replaced together with the list.
        teamList_ = kept;
        count = static_cast<int>(kept.len());
    }
    // A count above the teams held draws only those held.
    shown_ = teamList_.isTable() ? std::min(count, static_cast<int>(teamList_.len())) : 0;
    // An entry in floors_ doubles as the mark of a tower row: fillRow shows the floor title, and
    // onClickAddTeam compares floors, only for rows that have one.
    const bool tower = insideTower();
    for (int n = 1; n <= shown_; ++n) {
        const Value t = teamList_.get(static_cast<int64_t>(n));
        if (tower) floors_[n] = t.get("skytowerFloor").toInteger();
        for (int k = 1; k <= 3; ++k) {
            const Value m = t.get("membersList").get(k);
            // Members count from 1 and the array from 0. An empty seat leaves an empty string, and
            // a team without members gets no entry at all; onClickPlayerInfo checks for both.
            if (m.isTable()) names_[n][static_cast<size_t>(k - 1)] = m.get("name").toString();
        }
    }
    if (auto* list = elem<ui::ScrollArea>("teamList"); list && list->lazyRows()) {
        list->lazyRows()->setCount(shown_);
        // The scroll height follows the count, so three teams give 600 and an empty list gives 0.
        list->setContentSize(kTeamListW, kRowPitch * static_cast<float>(shown_));
    }
}

ui::Control* TeamFrame::makeRow(int n) {
    auto* list = elem<ui::ScrollArea>("teamList");
    if (!list) return nullptr;
    const std::string row = teamRowName(n);
    std::vector<ElemInfo> controls = {
        {.index_type = T::Label, .name = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "tips_xinXiDi03"},
        {.index_type = T::Label, .name = row + "_title", .parent = row, .x = 10, .y = 4, .w = kRowW - 20, .h = 30,
         .title = "", .font = "ht_22_lc", .color = "ublack", .visible = false},
    };
    // Each slot is a small tree under its own label. The level label lies over the head button and
    // lets touches through, so a tap on it can still reach the head.
    for (int k = 1; k <= 3; ++k) {
        const std::string s = teamSlotName(n, k);
        controls.push_back({.index_type = T::Label, .name = s, .parent = row,
                            .x = 10 + kTeamSlotStep * static_cast<float>(k - 1), .y = 38, .w = kTeamSlotW, .h = kTeamSlotH, .scale_image = "ZDtouXiangDi"});
        controls.push_back({.index_type = T::Label, .name = s + "_quality", .parent = s, .x = 30, .y = 8, .w = 90,
                            .h = 90, .touchPassThrough = true});
        controls.push_back({.index_type = T::Button, .name = s + "_head", .parent = s, .x = 35, .y = 13, .w = 80,
                            .h = 80, .event_name = E::MouseUp, .fun_index = &TeamFrame::onClickPlayerInfo});
        controls.push_back({.index_type = T::Label, .name = s + "_vip", .parent = s, .x = 2, .y = 2, .w = 56, .h = 24,
                            .touchPassThrough = true});
        controls.push_back({.index_type = T::Label, .name = s + "_level", .parent = s, .x = 30, .y = 72, .w = 90,
                            .h = 22, .title = "", .font = "ht_20_rc_stroke", .color = "white",
                            .touchPassThrough = true});
        controls.push_back({.index_type = T::Label, .name = s + "_name", .parent = s, .x = 0, .y = 104, .w = kTeamSlotW,
                            .h = 34, .title = "", .font = "ht_22_cc", .color = "white", .touchPassThrough = true});
        // Slot 1 carries the captain's badge and has no join button. The other two get one that
        // starts hidden, and fillRow shows it while the seat is free.
        if (k == 1)
            controls.push_back({.index_type = T::Label, .name = s + "_captain", .parent = s, .x = 110, .y = 0,
                                .w = 40, .h = 40, .image = "duiZhang", .touchPassThrough = true});
        else
            controls.push_back({.index_type = T::Button, .name = s + "_join", .parent = s, .x = 40, .y = 18, .w = 70,
                                .h = 70, .image = "jiaRuAnNiu", .event_name = E::MouseUp,
                                .fun_index = &TeamFrame::onClickAddTeam, .visible = false});
    }
    ui_util::CreateElem(controls, mRootFrame, mElemList, this, list);
    return mElemList[row];
}

void TeamFrame::fillRow(int n) {
    // Guards against a row number past the current list, since shown_ can shrink between
    // refreshes.
    if (n < 1 || n > shown_) return;
    const Value t = teamList_.get(static_cast<int64_t>(n));
    if (ui::Control* title = mElemList[teamRowName(n) + "_title"]) {
        auto it = floors_.find(n);
        title->setVisible(it != floors_.end());
        if (it != floors_.end()) title->setTitle(format(Localize_cns("TEAM_SKYTOWER_TIPS"), it->second));
    }
    // The same controls are filled again after a refresh, so both branches set text, colour and
    // visibility anew. Without the white in the filled branch, a name would keep the lime of the
    // free seat shown there before.
    for (int k = 1; k <= 3; ++k) {
        const std::string s = teamSlotName(n, k);
        const Value m = t.get("membersList").get(k);
        const bool filled = m.isTable();
        ui::Control* name = mElemList[s + "_name"];
        if (filled) {
            team_ui::fillHead(mElemList[s + "_quality"], mElemList[s + "_head"], mElemList[s + "_vip"], m);
            if (ui::Control* level = mElemList[s + "_level"])
                level->setVisible(true), level->setTitle("Lv " + std::to_string(m.get("level").toInteger()));
            if (name) name->setTitle(m.get("name").toString()), name->setTitleColor(ui::colorByName("white"));
        } else {
            for (const char* part : {"_level", "_quality", "_head", "_vip"})
                if (ui::Control* c = mElemList[s + part]) c->setVisible(false);
            if (name) name->setTitle(Localize_cns("BUTTON_TEAM")), name->setTitleColor(ui::colorByName("lime"));
        }
        // Slot 1 has no such control, so the lookup yields null there and the step is skipped.
        if (ui::Control* join = mElemList[s + "_join"]) join->setVisible(!filled);
    }
}

// ---- taps

void TeamFrame::onClickPlayerInfo(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    // The row is parsed first because it is part of the prefix for the slot:
    // "team_item4_slot2_head" gives 4, then the prefix "team_item4_slot" gives 2.
    const int n = ui_util::RowOfName(head->name(), "team_item");
    const int k = ui_util::RowOfName(head->name(), teamRowName(n) + "_slot");
    auto it = names_.find(n);
    // The range check on k has to precede the array access, which is itself unchecked. Empty seats
    // end here as well.
    if (it == names_.end() || k < 1 || k > 3 || it->second[static_cast<size_t>(k - 1)].empty()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second[static_cast<size_t>(k - 1)]));
}

void TeamFrame::onClickAddTeam(const Value& args) {
    ui::Control* join = ui::controlOf(args["window"]);
    if (!join) return;
    const int n = ui_util::RowOfName(join->name(), "team_item");
    if (n < 1 || n > shown_) return;
    const Value t = teamList_.get(static_cast<int64_t>(n));
    auto floor = floors_.find(n);
    // Only tower rows are compared with the hero's progress. At currentFloor 12 with no jumpFloor
    // the next floor is 13: a team on floor 12 brings up the question first, one on floor 13 is
    // applied to at once.
    if (floor != floors_.end()) {
        const Value record = towerActivity() ? towerActivity()->getFloorRecord() : Value();
        const int64_t next = record.get("currentFloor").toInteger() +
                             (record.get("jumpFloor").isNil() ? 1 : record.get("jumpFloor").toInteger());
        if (floor->second < next) {
            // The captain's ID travels with the dialog and comes back in DialogCallBack, so the
            // answer still reaches the chosen team if the list is refreshed and renumbered
            // meanwhile.
            MsgSystem::getInstance()->ConfirmDialog(Localize_cns("ADD_TEAM_TOWER_FLOOR_TIPS"), this, t.get("captainID"));
            return;
        }
    }
    apply(t);
}

void TeamFrame::DialogCallBack(bool result, const Value& captain) {
    if (result) sendTeamApply(captain.toInteger());
}

void TeamFrame::DialogShowCallBack(ConfirmFrame* dialog, const Value&) {
    if (!dialog) return;
    dialog->setOkText(Localize_cns("JOIN_IN_TEAM"));
    dialog->setCancelText(Localize_cns("CANCEL"));
}

void TeamFrame::apply(const Value& team) { sendTeamApply(team.get("captainID").toInteger()); }

void TeamFrame::onClickAutoTeam(const Value&) {
    // With no list received nothing happens, whereas a list with no free seat, or an empty one,
    // falls through to creating a team.
    if (!teamList_.isTable()) return;
    for (int n = 1; n <= shown_; ++n) {
        const Value t = teamList_.get(static_cast<int64_t>(n));
        // Teams are tried in the order shown and the first with fewer than three members gets the
        // only application: counts of 3, 2, 1 pick the second row.
        if (t.get("count").toInteger() < 3) {
            apply(t);
            return;
        }
    }
    onClickCreateTeam(Value());
}

void TeamFrame::onClickCreateTeam(const Value&) {
    if (ACTIVITY_type == ConfigTeamStatus::ACTIVITY_1) {
        sendTeamCreate(ConfigTeamStatus::ACTIVITY_1);
        if (SkyTowerActivity* t = towerActivity()) t->showFrameAndSetCallBack(1);
    } else if (ACTIVITY_type == ConfigTeamStatus::ACTIVITY_2) {
        sendTeamCreate(ConfigTeamStatus::ACTIVITY_2);
        if (BrokenHistoryActivity* f = fieldActivity()) {
            f->showFrameAndSetCallBack(2);
            // The create request has already gone out when the activity's data is read and sent
            // after it. Both values come from the activity, not from this window.
            const Value data = f->getActivityData();
            TeamSystem::getInstance()->sendActivityDataToServer(data.get("activity"), data.get("dataList"));
        }
    }
    hideWnd();
}

void TeamFrame::sendTeamListRequire(const Value&) {
    // Any other kind sends no request, so SetType has to come before the first one. The window
    // redraws on TEAM_ACTIVITY_QUERY, not here.
    if (ACTIVITY_type == ConfigTeamStatus::ACTIVITY_1 || ACTIVITY_type == ConfigTeamStatus::ACTIVITY_2)
        sendTeamActivityQuery(ACTIVITY_type);
}

void TeamFrame::onReceiveTeamInfo(const Value& args) {
    const Value info = args.get("teamInfo");
    // The list closes before the tower activity is asked to show its own frame; info is a local
    // value and stays usable after the close.
    onCloseFrame();
    if (info.get("state").toInteger() == 1)
        if (SkyTowerActivity* t = towerActivity()) t->showFrameAndSetCallBack(1);
    const Value captain = info.get("membersList").get(info.get("captainId"));
    MsgSystem::getInstance()->AddTagTips(format(Localize_cns("TEAM_TIPS_TEXT_ADD"), captain.get("name").toString()));
}

void TeamFrame::onClickReturn(const Value&) { onCloseFrame(); }

void TeamFrame::onCloseFrame() {
    if (isAction) {
        // Cleared before the slide starts, so a second close during the slide takes the direct
        // path to popShowWnd.
        isAction = false;
        slides_.out();
        return;
    }
    popShowWnd();
}

}  // namespace rpg
