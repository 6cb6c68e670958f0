/*
 * Keeps a scrolling list of legions in step with ClubSystem and turns taps on it into requests.
 * onLoad builds the fixed controls and gives the scroll area callbacks that make, fill, drop and
 * identify rows; onShow subscribes to the club events and asks for the list. The answer reaches
 * onRefresh, which sorts the entries, records their ids and sets the row count, after which a
 * timer shows the rows in turn. Controls, slides and ids are keyed by a position counted from 1,
 * which handlers read back from the tapped control's name. Apply and alliance taps send a request
 * and leave the rows as they are until a later event refreshes them.
 */
#include "game/ui/Legion/LegionListFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kJoinOrigin = "SecondMenuFrame/legion";
constexpr const char* kPanel = "noticePanel";
constexpr const char* kApplyImage = "anNiu13_default";
constexpr const char* kButtonFont = "ht_20_cc_stroke_saddlebrown";
// An alliance list of this length or longer counts as full: fillRow leaves the ask button enabled
// at 2 entries and disables it at 3.
constexpr int kUnionMax = 3;
constexpr float kPaneY = 200;

// Shared by the notice from the list entry and the one from the server's answer, so the text keeps
// its look when the second replaces the first.
const XmlStyle kNoticeStyle{.default_color = "ublack", .defalut_font = "ht_20_lc", .no_change_font = true,
                            .no_change_color = true};

// Linear search through a list indexed from 1. Nil or any other non-table value counts as an empty
// list and gives false.
bool holds(const Value& list, int64_t id) {
    if (!list.isTable()) return false;
    for (size_t i = 1; i <= list.len(); ++i)
        if (list.get(static_cast<int64_t>(i)).toInteger() == id) return true;
    return false;
}

// The click handlers read 0 as having no legion; any other value blocks applying and founding.
int64_t heroFaction() { return GetHeroProperty("faction").toInteger(); }

// The position a row's control belongs to: its name is "legion_" + part + position.
int positionInName(std::string_view name) {
    // The prefix test keeps other numbered controls from passing for rows: "legion_apply12" gives
    // 12, while a name without the prefix or without a number gives 0.
    return name.starts_with("legion_") ? ui_util::NameEndNumber(name).value_or(0) : 0;
}
}  // namespace

// Holds the fixed controls; the rows come from makeRow. The notice panel is a child of listScroll,
// so it scrolls with the rows and layoutRows can place it in their coordinates. It is 139 high, 6
// less than the gap opened for it.
WindowDesc LegionListFrame::describe() {
    return {
        .path = "Legion/LegionListFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "listScroll", .x = kListX, .y = kListY, .w = kRowW, .h = kListH},
            {.index_type = T::Window, .name = kPanel, .parent = "listScroll", .x = 0, .y = 0, .w = kRowW,
             .h = kPanelH - 6, .scale_image = "tongYong_tipsbg", .visible = false},
            {.index_type = T::Label, .name = "noticePanel_title", .parent = kPanel, .x = 16, .y = 8, .w = 560, .h = 30,
             .titleKey = "LEGIONNOTICE", .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "noticePanel_text", .parent = kPanel, .x = 16, .y = 40, .w = 568,
             .h = 90, .touchPassThrough = true},
            {.index_type = T::Label, .name = "count", .x = 40, .y = kListY + kListH + 4, .w = 200, .h = 34, .title = "",
             .font = "ht_20_lc", .color = "white"},
            {.index_type = T::Button, .name = "create_btn", .x = 440, .y = kListY + kListH + 2, .w = 170, .h = 60,
             .titleKey = "MAKELEGION", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &LegionListFrame::onClickCreate},
        },
        .madeInCode = {"return", "title", "heroPane"},
    };
}

// ---- life

void LegionListFrame::init(Args&) { windowType_ = 0; }

// Runs the same release as onUnLoad. Whichever comes second finds empty maps and null pointers and
// deletes nothing twice.
void LegionListFrame::destory() { releaseAll(); }

// The template fills mElemList first, because the return and title look-ups read it.
// createControls must come before the lazy rows are set up, since it makes the listScroll they
// attach to.
void LegionListFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionListFrame::onClickReturn, this);
    }
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION"));
    createControls();
    if (auto* scroll = elem<ui::ScrollArea>("listScroll")) {
        // The fill callback reads list_ at the time of the call, so rows made later while
        // scrolling show the entries of the latest refresh.
        scroll->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p, list_.get(p)); },
            .drop = [this](int p, ui::Control*) { dropRow(p); },
            .indexOf = positionInName,
        });
        // One row per 121 units with the first at 0, which must agree with the y that makeRow
        // computes for the row and its slide.
        scroll->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    mascot_ = UIEmptyMascot::New(mRootFrame, nullptr,
                                 {.pane = ui::Rect::xywh(0, kPaneY, kWidth, UIEmptyMascot::kFrameH), .frameY = 0});
    mascot_->create(mElemList);
}

void LegionListFrame::onUnLoad() { releaseAll(); }

// The grow-outs and the rows' slides hold the root frame's controls: they go with them.
void LegionListFrame::releaseAll() {
    // The timer goes first, because a tick looks up slides_ and would run an action deleted below.
    stopReveal();
    for (auto& [type, action] : explodes_)
        if (action) Delete(action);
    explodes_.clear();
    for (auto& [p, slide] : slides_)
        if (slide) Delete(slide);
    slides_.clear();
    if (mascot_) Delete(mascot_);
    mascot_ = nullptr;
    // With count_ at 0, positionOf turns down every position, so a late tap cannot index the
    // emptied rowIds_.
    rowIds_.clear();
    parts_.clear();
    count_ = 0;
}

// The type is stored before the window is shown because each refresh chooses the buttons by it.
// Without a root frame the type is kept but nothing is shown.
void LegionListFrame::setAndShowByType(int windowType, const std::string& path) {
    windowType_ = windowType;
    if (!mRootFrame) return;
    // A reference into the map: the first use of a type inserts null, and the new action is stored
    // through it. Later calls reuse that action.
    FrameExplodeAction*& grow = explodes_[windowType];
    if (!grow) grow = FrameExplodeAction::New(mRootFrame, path, Value(), {}, &BaseWnd::hideWnd, this);
    grow->showAction();
    showWnd();
}

// Uses find rather than the index operator, so asking for a type never opened gives null without
// adding an entry.
FrameExplodeAction* LegionListFrame::explodeOf(int windowType) const {
    auto it = explodes_.find(windowType);
    return it == explodes_.end() ? nullptr : it->second;
}

// Subscribes before requestList at the end, so the answer finds its handler. onHide has to undo
// the same six registrations.
void LegionListFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::GET_CLUB_LIST, &LegionListFrame::onRefresh, this);
    RegisterEvent(EventDefine::GET_CLUB_LEGION_APPLY_LIST, &LegionListFrame::onRefresh, this);
    RegisterEvent(EventDefine::UPDATE_CLUB_MEINFO, &LegionListFrame::onMeInfo, this);
    RegisterEvent(EventDefine::UPDATE_CLUB_INFO, &LegionListFrame::onNoticeAnswer, this);
    RegisterEvent(EventDefine::FACTION_UNION_ENTER, &LegionListFrame::onUnionChange, this);
    RegisterEvent(EventDefine::FACTION_UNION_LEVEL, &LegionListFrame::onUnionChange, this);
    // Makes the next onRefresh the one that reveals the rows. Either list event may bring it; the
    // one after that refills in place.
    firstRefresh_ = true;
    if (mascot_) {
        mascot_->makeActor();
        mascot_->turnHalos();
    }
    mRootFrame->setVisible(true);
    if (ui::Control* panel = elem(kPanel)) panel->setVisible(false);
    openRow_ = 0;
    awaited_.reset();
    requestList();
}

void LegionListFrame::onHide() {
    UnRegisterEvent(EventDefine::GET_CLUB_LIST, &LegionListFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::GET_CLUB_LEGION_APPLY_LIST, &LegionListFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::UPDATE_CLUB_MEINFO, &LegionListFrame::onMeInfo, this);
    UnRegisterEvent(EventDefine::UPDATE_CLUB_INFO, &LegionListFrame::onNoticeAnswer, this);
    UnRegisterEvent(EventDefine::FACTION_UNION_ENTER, &LegionListFrame::onUnionChange, this);
    UnRegisterEvent(EventDefine::FACTION_UNION_LEVEL, &LegionListFrame::onUnionChange, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    // Rows outlive a hide, so they are hidden here; otherwise the next show would display the old
    // rows before its first refresh.
    if (ui::LazyRows* list = rows()) list->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
    if (mascot_) {
        mascot_->dropActor();
        mascot_->stopHalos();
    }
    for (auto& [type, action] : explodes_)
        if (action) action->stop();
    // Forgets the view: a later show that does not go through setAndShowByType gets the join view.
    windowType_ = 0;
    stopReveal();
    BaseWnd::onHide();
}

void LegionListFrame::requestList() {
    sendFactionInfo(0, true);
}

// ---- sorting

void LegionListFrame::sortLegions(Value& list, const Value& allies) {
    // Sort values are read once per legion, so the creation time is parsed once and not again in
    // each comparison.
    struct Key {
        Value entry;
        bool ally;
        int64_t level, force, created, id;
    };
    std::vector<Key> keys;
    keys.reserve(list.len());
    for (size_t i = 1; i <= list.len(); ++i) {
        Value e = list.get(static_cast<int64_t>(i));
        const int64_t id = e.get("clubId").toInteger();
        // A creation time that does not read counts as 0, so every pair still compares.
        const int64_t created = utils::getTimeFromString("20" + e.get("createTime").toString()).value_or(0);
        // Allies are looked up by legion id as the key, unlike the list searched by holds. A value
        // that is not a table means no legion sorts as an ally.
        keys.push_back({e, allies.isTable() && !allies.get(id).isNil(), e.get("level").toInteger(),
                        e.get("combateForce").toInteger(), created, id});
    }
    // An ally of level 3 comes before a stranger of level 9; two strangers of level 5 with forces
    // 700 and 900 come out as 900, 700. Entries equal in every key compare false both ways, as a
    // sort requires, and keep their order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.ally != b.ally) return a.ally;
        if (a.level != b.level) return a.level > b.level;
        if (a.force != b.force) return a.force > b.force;
        if (a.created != b.created) return a.created < b.created;
        return a.id > b.id;
    });
    // Written back only after all entries are held in keys, so overwriting a position loses none.
    for (size_t i = 0; i < keys.size(); ++i) list.set(Value(static_cast<int64_t>(i + 1)), keys[i].entry);
}

// ---- refresh

void LegionListFrame::onRefresh(const Value&) {
    ClubSystem* club = ClubSystem::getInstance();
    // The captions and applied_ are set before setCount, because fillRow reads them.
    leaderCaption_ = Localize_cns("TUANZHANG") + ":";
    countCaption_ = Localize_cns("PEOPLENUMBER") + ":";
    powerCaption_ = Localize_cns("LEGIONTOTALPOWER") + ":";
    applied_ = club->getLegionApplyList();
    list_ = club->getClubList();
    sortLegions(list_, club->GetMyUnionInfo());
    count_ = static_cast<int>(list_.len());
    // One slot more than there are legions, so a position indexes directly: 3 legions take 4
    // slots, and slot 0 stays 0.
    rowIds_.assign(static_cast<size_t>(count_) + 1, 0);
    for (int p = 1; p <= count_; ++p) rowIds_[static_cast<size_t>(p)] = list_.get(p).get("clubId").toInteger();
    // The first fill after a show waits for the reveal; a later one refills the rows in place.
    revealed_ = firstRefresh_ ? 0 : count_;
    if (ui::LazyRows* list = rows()) {
        if (firstRefresh_) {
            openRow_ = 0;
            list->setGapAfter(0, 0);
        }
        // Comes after list_, parts of which the fill callback reads, and after revealed_, which
        // decides whether a filled row is visible.
        list->setCount(count_);
    }
    if (ui::Control* create = elem("create_btn")) create->setVisible(windowType_ != 1);
    if (ui::Control* counter = elem("count"))
        counter->setTitle(std::to_string(count_) + "/" + std::to_string(defaultValue::DEFAULT_FACTION_COUNT));
    // The flag is cleared only here, after the steps above have read it. Later refreshes therefore
    // keep the scroll position and start no reveal.
    if (firstRefresh_) {
        startReveal();
        firstRefresh_ = false;
        if (auto* scroll = elem<ui::ScrollArea>("listScroll")) scroll->scrollTo(0, 0);
    }
    showEmpty();
}

// Null when the scroll area is not there, so callers test the result before using it.
ui::LazyRows* LegionListFrame::rows() const {
    auto* scroll = elem<ui::ScrollArea>("listScroll");
    return scroll ? scroll->lazyRows() : nullptr;
}

int LegionListFrame::rowsMade() const {
    ui::LazyRows* list = rows();
    return list ? list->madeCount() : 0;
}

// Builds the controls of one position, caches their pointers for fillRow and prepares the slide
// without running it. Texts and visibility are left to fillRow.
ui::Control* LegionListFrame::makeRow(int p) {
    const std::string row = rowName(p);
    // Position 1 lies at 0 and position 4 at 363.
    const float y = static_cast<float>(p - 1) * kRowPitch;
    auto text = [&](const char* part, float x, float ty, float w, const char* font, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = rowPart(part, p), .parent = row, .x = x, .y = ty, .w = w,
                        .h = 30, .title = "", .font = font, .color = color, .touchPassThrough = true};
    };
    // The three buttons share one place and start hidden; fillRow shows at most one of them.
    auto button = [&](const char* part, EventHandler handler, ui::ControlType type) {
        return ElemInfo{.index_type = type, .name = rowPart(part, p), .parent = row, .x = 440, .y = 30, .w = 150,
                        .h = 56, .title = "", .font = kButtonFont, .color = "white", .scale_image = kApplyImage,
                        .event_name = E::MouseUp, .fun_index = handler, .visible = false};
    };
    // The row window stands first because the other controls name it as their parent.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "listScroll", .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &LegionListFrame::onClickRow,
         .more_events = {{E::MouseDown, &LegionListFrame::onRowMouseDown}}},
        {.index_type = T::ImageBox, .name = rowPart("iconFrame", p), .parent = row, .x = 12, .y = 10, .w = 95, .h = 95,
         .image = "di", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPart("icon", p), .parent = row, .x = 20, .y = 18, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rowPart("union", p), .parent = row, .x = 8, .y = 4, .w = 40, .h = 40,
         .image = "gouxuan_tab", .visible = false, .touchPassThrough = true},
        text("name", 120, 8, 220, "ht_24_lc", "ublack"),
        text("level", 340, 8, 90, "ht_20_lc", "saddlebrown"),
        text("leader", 120, 44, 310, "ht_20_lc", "ublack"),
        text("count", 120, 78, 150, "ht_20_lc", "ublack"),
        text("power", 270, 78, 170, "ht_20_lc", "ublack"),
        button("apply", &LegionListFrame::onClickApply, T::CheckBox),
        button("unionApply", &LegionListFrame::onClickUnionApply, T::Button),
        button("unionExit", &LegionListFrame::onClickUnionExit, T::Button),
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    RowParts parts;
    parts.row = mElemList[row];
    parts.icon = mElemList[rowPart("icon", p)];
    parts.name = mElemList[rowPart("name", p)];
    parts.level = mElemList[rowPart("level", p)];
    parts.leader = mElemList[rowPart("leader", p)];
    parts.count = mElemList[rowPart("count", p)];
    parts.power = mElemList[rowPart("power", p)];
    parts.mark = mElemList[rowPart("union", p)];
    // Fetched with its own type, since setting the check mark needs a CheckBox and not a plain
    // Control.
    parts.apply = elem<ui::CheckBox>(rowPart("apply", p));
    parts.ask = mElemList[rowPart("unionApply", p)];
    parts.leave = mElemList[rowPart("unionExit", p)];
    parts_[p] = parts;
    // The apply button shows the application; a tap asks the server and leaves the look alone.
    if (parts.apply) parts.apply->setCheckMode(false);
    // The slide brings the row in from one window width to the left, x from -640 to 0, at an
    // unchanged y. onRevealTick starts it.
    if (ui::Control* made = parts.row)
        slides_[p] = MoveAction::New(made, kSlideMs,
                                     Value::record({{"startX", -kWidth}, {"startY", y}, {"endX", 0.0f}, {"endY", y},
                                                    {"moveType", "inertional"}}));
    return parts.row;
}

// The slide holds the row's control and parts_ points at its children, so both must go when the
// row is dropped. A later fillRow for this position then finds no entry and returns.
void LegionListFrame::dropRow(int p) {
    if (auto it = slides_.find(p); it != slides_.end()) {
        if (it->second) Delete(it->second);
        slides_.erase(it);
    }
    parts_.erase(p);
}

void LegionListFrame::fillRow(int p, const Value& entry) {
    const int64_t id = entry.get("clubId").toInteger();
    auto found = parts_.find(p);
    if (found == parts_.end()) return;
    const RowParts& r = found->second;
    // While the reveal is at row 5, row 6 is filled but stays hidden until its tick.
    if (r.row) r.row->setVisible(p <= revealed_);
    if (r.icon) r.icon->setImage("junTuanTBxiao_0" + entry.get("icon").toString());
    if (r.name) r.name->setTitle(entry.get("name").toString());
    if (r.level) r.level->setTitle("Lv " + entry.get("level").toString());
    if (r.leader) r.leader->setTitle(leaderCaption_ + entry.get("leader").toString());
    if (r.count) r.count->setTitle(countCaption_ + entry.get("allCount").toString() + "/" + entry.get("maxCount").toString());
    if (r.power) r.power->setTitle(powerCaption_ + entry.get("combateForce").toString());

    ui::Control* mark = r.mark;
    ui::CheckBox* apply = r.apply;
    ui::Control* ask = r.ask;
    ui::Control* leave = r.leave;
    // Everything optional is hidden first, because a refill may follow a change of view or
    // alliance and the branches below only switch things on.
    for (ui::Control* c : {mark, static_cast<ui::Control*>(apply), ask, leave})
        if (c) c->setVisible(false);

    if (windowType_ != 1) {
        if (!apply) return;
        // applied_ has legion ids as keys: being present is what counts, not the value stored.
        const bool applied = applied_.isTable() && !applied_.get(id).isNil();
        apply->setVisible(true);
        apply->setChecked(applied);
        apply->setTitle(Localize_cns(applied ? "LEGIONAPPALY2" : "LEGIONAPPALY"));
        return;
    }
    const int64_t mine = heroFaction();
    const Value current = ClubSystem::getInstance()->getCurClubInfo();
    // Without current club info the player is not taken for a leader, so no alliance button
    // appears.
    const bool leader = !current.isNil() && current.get("post").toInteger() == opFactionOfficeOptions::LEADER;
    const bool own = id == mine;
    // The allies of this row's legion, not of the player's. The mark shows when the player's
    // legion is among them, and it does so for members who are not leaders too.
    const Value allies = ClubSystem::getInstance()->getLegionUnionList(id);
    if (!allies.isNil() && mark) mark->setVisible(holds(allies, mine));
    if (!leader || own) return;
    if (!allies.isNil() && holds(allies, mine)) {
        if (leave) {
            leave->setVisible(true);
            leave->setTitle(Localize_cns("UNION_LEGION_EXIT"));
        }
        return;
    }
    if (!ask) return;
    // A nil list counts as not full, so the leader can still ask.
    const bool full = !allies.isNil() && static_cast<int>(allies.len()) >= kUnionMax;
    ask->setVisible(true);
    ask->setEnabled(!full);
    ask->setTitle(Localize_cns(full ? "UNION_LEGION_MAX" : "UNION_LEGION_APPLY"));
}

void LegionListFrame::showEmpty() {
    if (!mascot_) return;
    // Hidden before the test, so a mascot left from an empty list goes away once legions arrive.
    mascot_->hide();
    if (count_ == 0) mascot_->runIn("LEGIONHINT20");
}

// ---- reveal

void LegionListFrame::startReveal() {
    // Ends a reveal still running, so two timers never advance the same step.
    stopReveal();
    revealStep_ = 0;
    revealTimer_ = Timer::getInstance()->setTimer(&LegionListFrame::onRevealTick, this, kRevealMs);
}

void LegionListFrame::stopReveal() {
    // An id of 0 means no timer, which lets this be called at any time, even from the tick itself.
    if (revealTimer_) Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
    revealStep_ = 0;
}

// Shows one row per tick. With 8 legions the rows take 8 ticks, about 400 ms, and the ninth stops
// the timer; an empty list stops at the first.
void LegionListFrame::onRevealTick(double) {
    ++revealStep_;
    if (revealStep_ > count_) {
        stopReveal();
        return;
    }
    // A refresh during the reveal may already have raised revealed_ to count_; the maximum keeps
    // the tick from lowering it.
    revealed_ = std::max(revealed_, revealStep_);
    ui::LazyRows* list = rows();
    // A row far from the view has no control yet. It is skipped here, and fillRow shows it once
    // made because revealed_ has passed it.
    if (ui::Control* row = list ? list->row(revealStep_) : nullptr) row->setVisible(true);
    auto it = slides_.find(revealStep_);
    if (it != slides_.end() && it->second) it->second->run();
}

// ---- the notice panel

int LegionListFrame::positionOf(const Value& args) const {
    // The control's own name is tried first, then its parent's, so a tap on an unnumbered child
    // still finds its row.
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return 0;
    std::optional<int> n = ui_util::NameEndNumber(c->name());
    if (!n && c->parent()) n = ui_util::NameEndNumber(c->parent()->name());
    // Positions outside the current list become 0: with 5 legions, a tap from row 7 is dropped.
    // Callers rely on this when they index rowIds_.
    return n && *n >= 1 && *n <= count_ ? *n : 0;
}

void LegionListFrame::layoutRows() {
    ui::Control* panel = elem(kPanel);
    ui::LazyRows* list = rows();
    // If the row number is out of range or a control is absent, the gap is closed and the panel
    // hidden.
    const bool open = openRow_ >= 1 && openRow_ <= count_ && panel && list;
    if (list) list->setGapAfter(open ? openRow_ : 0, kPanelH);
    if (!panel) return;
    // The panel starts at the row's lower edge, as a row is 6 shorter than the pitch. For row 2
    // that is 121 + 121 - 6 = 236. It ends at 375, and row 3 moves from 242 to 387.
    if (open) panel->setPos(0, list->itemPos(openRow_).y + kRowPitch - 6);
    panel->setVisible(open);
}

void LegionListFrame::onRowMouseDown(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

void LegionListFrame::onClickRow(const Value& args) {
    const int p = positionOf(args);
    if (p == 0) return;
    // A slide ends at the y fixed when its row was made, so running ones are stopped before the
    // gap moves the rows below.
    for (auto& [position, slide] : slides_)
        if (slide) slide->stop();
    // From here an answer for the row opened before is ignored, so it cannot reopen that row or
    // replace the new text.
    awaited_.reset();
    if (p == openRow_) {
        openRow_ = 0;
        layoutRows();
        return;
    }
    openRow_ = p;
    layoutRows();
    // The notice from the list is shown at once and stands until the server's answer arrives.
    const Value entry = list_.get(p);
    if (auto* text = elem<ui::RichDisplayer>("noticePanel_text")) {
        text->clear();
        text->addText(XmlConverter::parseText(entry.get("notice").toString(), kNoticeStyle));
    }
    const int64_t id = entry.get("clubId").toInteger();
    // An entry without an id sends no request and leaves nothing awaited.
    if (id != 0) {
        ClubSystem::getInstance()->SendMsgTOGetLegionNotice(id);
        awaited_ = id;
    }
}

void LegionListFrame::onNoticeAnswer(const Value& args) {
    // awaited_ is kept after a match, so a further answer for the same legion updates the panel
    // until another tap or show resets it.
    if (!awaited_ || args.get("legionID").toInteger() != *awaited_) return;
    // Looked up by id, because a refresh may have reordered the list since the tap: if the legion
    // went from row 3 to row 5, the panel opens under row 5.
    int p = 0;
    for (int i = 1; i <= count_; ++i)
        if (rowIds_[static_cast<size_t>(i)] == *awaited_) p = i;
    if (p == 0) return;
    openRow_ = p;
    layoutRows();
    if (auto* text = elem<ui::RichDisplayer>("noticePanel_text")) {
        text->clear();
        text->addText(XmlConverter::parseText(args.get("notice").toString(), kNoticeStyle));
    }
}

// ---- buttons

void LegionListFrame::onClickApply(const Value& args) {
    const int p = positionOf(args);
    if (p == 0) return;
    if (heroFaction() != 0) {
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("LEGIONHINT7"));
        return;
    }
    const int64_t id = rowIds_[static_cast<size_t>(p)];
    // The present state goes along with the id, so the same button serves to apply and to
    // withdraw.
    const bool applied = applied_.isTable() && !applied_.get(id).isNil();
    sendFactionApply(id, applied);
}

void LegionListFrame::onClickUnionApply(const Value& args) {
    const int p = positionOf(args);
    // The position is tested first, so rowIds_ is read only for a valid row; a row whose id is 0
    // sends nothing.
    if (p == 0 || rowIds_[static_cast<size_t>(p)] == 0) return;
    ClubSystem::getInstance()->SendMsgToAddUnion(rowIds_[static_cast<size_t>(p)]);
}

void LegionListFrame::onClickUnionExit(const Value& args) {
    const int p = positionOf(args);
    // The message carries no legion id; the row only confirms that the tap came from a listed
    // legion.
    if (p == 0 || rowIds_[static_cast<size_t>(p)] == 0) return;
    ClubSystem::getInstance()->SendMsgToLeaveUnion();
}

void LegionListFrame::onClickCreate(const Value&) {
    if (heroFaction() != 0) return MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONHINT7"));
    Icon_OpenLoadedWindows("MakeLegionFrame");
}

void LegionListFrame::onClickReturn(const Value&) { close(); }

void LegionListFrame::onMeInfo(const Value&) {
    // A nonzero id means the player now belongs to a legion, and the window closes.
    if (ClubSystem::getInstance()->getRoleClubInfo().get("id").toInteger() != 0) close();
}

// Changes no row itself: the answer comes back through onRefresh, which by then refills in place.
void LegionListFrame::onUnionChange(const Value&) { requestList(); }

// A window shown without a type shrinks into the second menu's legion button.
void LegionListFrame::close() {
    if (mascot_) mascot_->StopAction();
    // Type 0, for example, has no action, so the window closes as type 2. An action already made
    // for type 2 is reused, along with the path it was first given.
    if (!explodeOf(windowType_)) {
        windowType_ = 2;
        FrameExplodeAction*& grow = explodes_[2];
        if (!grow) grow = FrameExplodeAction::New(mRootFrame, std::string(kJoinOrigin), Value(), {}, &BaseWnd::hideWnd, this);
    }
    if (FrameExplodeAction* grow = explodeOf(windowType_)) grow->hideAction();
    else hideWnd();
}

}  // namespace rpg
