/*
 * Runs two families of scrolling windows, rankings and replays, each in a local form with solo and
 * team tabs and a cross-server form without them. `onLoad` builds the frame, the tab bar and the
 * lazy lists; a refresh then fetches a list from the activity object and sets the row count, and
 * the list calls back to make and paint the rows near the view. Painting a row stores what its
 * buttons need in `controlDataTable` under the button's name, and the tap handlers look it up
 * there. A refresh therefore clears that table before it sets the row count. `crossServer()` picks
 * the activity, the row layout and the replay request.
 */
#include "game/ui/Activity/Warfare/WarfareRecords.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/RankMedals.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The tab bar spans y 95 to 157, so a list starting at 170 clears it and ends at 850.
constexpr float kRecordsX = 20, kRecordsY = 170, kRecordsW = 600, kRecordsH = 680;
constexpr const char* kRecordFont = "ht_22_lc_stroke_ublack";
// These two strings are the check boxes' control names and also the values of `curIndex`, the keys
// of `lists_` and `shown_`, and the tail of the replay lists' names ("list_checkBox1"). Changing
// one changes them all together.
constexpr const char* kSolo = "checkBox1";
constexpr const char* kTeam = "checkBox2";

// All rows share one `mElemList`, so the row's own name keeps their controls apart: part "head" of
// a row named "r3" is "r3_head". The same strings serve as keys of `controlDataTable` and
// `heads_`.
std::string recordPart(const ui::Control* row, const std::string& name) { return row->name() + "_" + name; }

// A control that is not in the list is skipped, so painters may name parts that only some layouts
// have.
void setTitle(ElemList& list, const std::string& name, const std::string& text) {
    if (ui::Control* c = list[name]) c->setTitle(text);
}
void setShown(ElemList& list, const std::string& name, bool shown) {
    if (ui::Control* c = list[name]) c->setVisible(shown);
}

// The framed full-screen list both kinds of window stand in: template, title, return, top layer.
void buildListWindow(ui::Control*& root, ElemList& list, const char* titleKey, BaseWnd* owner, EventHandler back) {
    list = ui_util::SetLookAndFeelWindow("Wnd/template13", root, DESIGN_WIDTH, DESIGN_HEIGHT);
    root->setAlign(ui::Align::Center);
    root->setLayer(ui::Layer::Top);
    setTitle(list, "title", Localize_cns(titleKey));
    setTitle(list, "return_title", Localize_cns("RETURN_TITLE"));
    if (ui::Control* c = list["return"]) ui_util::SubscribeEvent(c, E::MouseUp, back, owner);
}

// The two-tab bar of the local windows: solo and (made disabled) teams.
void buildTabBar(ui::Control* root, ElemList& list, BaseWnd* owner, EventHandler tap) {
    // The boxes are 190 wide at steps of 200: solo covers 0 to 190 and team 200 to 390, inside the
    // 400 of the bar that is their parent.
    std::vector<ElemInfo> c = {{.index_type = T::Tab, .name = "tab", .x = 40, .y = 95, .w = 400, .h = 62}};
    const char* titles[] = {"WARFARE_DANREN_EX", "WARFARE_ZUDUI_EX"};
    for (int i = 0; i < 2; ++i)
        c.push_back({.index_type = T::CheckBox, .name = i == 0 ? kSolo : kTeam, .parent = "tab",
                     .x = static_cast<float>(i) * 200, .y = 0, .w = 190, .h = 62, .titleKey = titles[i],
                     .font = "ht_24_cc_stroke_saddlebrown", .image = "beibaomenu_tab_v", .event_name = E::Click,
                     .fun_index = tap});
    ui_util::CreateElem(c, root, list, owner);
    auto* bar = dynamic_cast<ui::Tab*>(list["tab"]);
    // The order of adding sets the bar's indexes, solo 0 and team 1, which `selectTab` relies on.
    for (const char* box : {kSolo, kTeam})
        if (bar) bar->addItem(dynamic_cast<ui::CheckBox*>(list[box]));
    // This stops taps only. Code can still select the team tab, for example through
    // `setVideoList`, so the team branches further down stay reachable.
    if (ui::Control* team = list[kTeam]) team->setEnabled(false);
}

// Selects a box of the tab bar and brings it in front of the other.
void selectTab(ElemList& list, const std::string& index) {
    // Any index other than `kTeam` selects item 0, the solo box.
    if (auto* bar = dynamic_cast<ui::Tab*>(list["tab"])) bar->select(index == kTeam ? 1 : 0);
    if (ui::Control* box = list[index]) box->moveToFront();
}

// Takes the name from the control in the event when there is one, and otherwise from the "name"
// field, so a handler can also be called with a plain name.
std::string tappedName(const Value& args) {
    ui::Control* c = ui::controlOf(args["window"]);
    return c ? c->name() : args["name"].toString();
}
}  // namespace

// Doubles from 1 until the position is covered, giving the smallest power of two not below it, as
// in a knockout bracket: 3 and 4 give 4, 5 to 8 give 8, 9 gives 16. Positions of 1 or less give 1.
int64_t rankPlacing(int64_t position) {
    int64_t n = 1;
    while (n < position) n *= 2;
    return n;
}

// ==== rankings

WindowDesc WarfarePreRankFrame::describe() {
    // The names in `madeInCode` are those `buildListWindow` looks up after it has applied the
    // template.
    return {.path = "Activity/Warfare/WarfarePreRankFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .madeInCode = {"return", "title", "return_title"}};
}

WindowDesc GlobalWarfareRankFrame::describe() {
    return {.path = "Activity/Global/Warfare/GlobalWarfareRankFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .madeInCode = {"return", "title", "return_title"}};
}

void TournamentRankFrame::onLoad() {
    buildListWindow(mRootFrame, mElemList, "WARFARE_SHANGJIEPAIHANG", this, &TournamentRankFrame::onRetrun);
    // The cross-server window has no tab bar, which is why `onShow` skips `setSelected` for it.
    if (!crossServer()) buildTabBar(mRootFrame, mElemList, this, &TournamentRankFrame::onClickMainMenu);
    scroll = UIScrollList::New(mRootFrame, nullptr);
    scroll->createScrollWidget("list", mElemList, ui::Rect::xywh(kRecordsX, kRecordsY, kRecordsW, kRecordsH));
    // Only the rows near the view are made; a row's controls depend on its position.
    scroll->setLazyRows(
        kRowW, kRowH,
        [this](int k, ui::Control* row, bool made) {
            // A row's controls must exist before they are painted, since `refreshItemWindow` finds
            // them by name. `k` counts from 1 and is both the rank shown and the index into
            // `ranks_`.
            if (made) initItemWindow(row, k);
            refreshItemWindow(row, ranks_.get(k));
        },
        0, 5, 5);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void TournamentRankFrame::onUnLoad() {
    if (scroll) Delete(scroll);
    // A null `scroll` makes a `refreshFrame` that arrives after unloading return at once.
    scroll = nullptr;
    slides_.release();
    controlDataTable.clear();
    ranks_ = Value();
}

void TournamentRankFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // The tab has to be settled before `refreshFrame`, which reads `curIndex` to choose the
    // activity.
    if (!crossServer()) setSelected();
    refreshFrame();
}

void TournamentRankFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// The two operations known here answer true; any other goes on to the base class with its
// arguments unchanged.
Value TournamentRankFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "refreshFrame") refreshFrame();
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

void TournamentRankFrame::updateWnd() {
    // `onShow` does its own refresh, so a hidden window only needs showing.
    if (!isVisible()) showWnd();
    else refreshFrame();
}

void TournamentRankFrame::setSelected(const std::string& index) {
    curIndex = index.empty() ? kSolo : index;
    selectTab(mElemList, curIndex);
}

void TournamentRankFrame::refreshFrame() {
    if (!scroll) return;
    // The cross-server window ignores `curIndex`; a local one takes the team activity only when
    // the team tab is selected.
    const char* id = crossServer() ? ActivityDefine::GlobalWarfare
                                   : (curIndex == kTeam ? ActivityDefine::TeamWarfare : ActivityDefine::Warfare);
    auto* activity = GetActivityAs<WarfareActivity>(id);
    ranks_ = activity ? activity->getRankList() : Value::table();
    // Entries belong to the rows of the previous list. They go before the row count is set,
    // because painting the new rows adds entries under names that may be the same.
    controlDataTable.clear();
    // With no activity, or a result that is not a table, the list is emptied instead of keeping
    // its old rows.
    scroll->setRowCount(ranks_.isTable() ? static_cast<int>(ranks_.len()) : 0);
}

void TournamentRankFrame::initItemWindow(ui::Control* row, int position) {
    const bool cross = crossServer();
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = recordPart(row, "bg"), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "tiaoDi2", .touchPassThrough = true},
    };
    // `titles` and `colors` hold three entries and are indexed by position - 1, so this branch
    // relies on `rank_medal::image` giving a picture for positions 1 to 3 only.
    if (const char* medal = rank_medal::image(position)) {
        static const char* const titles[] = {"WARFARE_GUANJUN", "WARFARE_YAJUN", "WARFARE_JIJUN"};
        static const char* const colors[] = {"orange", "cyan", "darksalmon"};
        const int i = position - 1;
        c.push_back({.index_type = T::Label, .name = recordPart(row, "medal"), .x = 20, .y = 15, .w = 80, .h = 80,
                     .image = medal, .touchPassThrough = true});
        if (!cross)
            c.push_back({.index_type = T::Label, .name = recordPart(row, "medal_title"), .x = 10, .y = 70, .w = 100, .h = 34,
                         .titleKey = titles[i], .font = kRecordFont, .color = colors[i], .touchPassThrough = true});
    } else {
        const int64_t n = rankPlacing(position);
        // Positions 5 to 8 all read "8" plus the suffix. The cross-server list drops the suffix
        // from 128 up: position 100 shows a bare "128" there, while position 60 still shows "64"
        // with it.
        const std::string text = std::to_string(n) + (cross && n >= 128 ? "" : Localize_cns("WARFARE_QIANG"));
        c.push_back({.index_type = T::Label, .name = recordPart(row, "placing"), .x = 10, .y = 35, .w = 110, .h = 40,
                     .title = text, .font = "ht_28_cc_stroke_ublack", .color = "lime", .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Button, .name = recordPart(row, "head"), .x = 130, .y = 8, .w = 94, .h = 94,
                 .event_name = E::MouseUp, .fun_index = &TournamentRankFrame::onClickIcon});
    // The frame lies over the whole head button, so it must let touches through or the head could
    // not be tapped.
    c.push_back({.index_type = T::ImageBox, .name = recordPart(row, "frame"), .parent = recordPart(row, "head"), .x = 0, .y = 0,
                 .w = 94, .h = 94, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = recordPart(row, "name"), .x = 250, .y = 15, .w = 220, .h = 32, .title = "",
                 .font = kRecordFont, .color = "white", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = recordPart(row, "level"), .x = 250, .y = 60, .w = 100, .h = 32, .title = "",
                 .font = kRecordFont, .color = "lime", .touchPassThrough = true});
    if (cross)
        c.push_back({.index_type = T::Label, .name = recordPart(row, "server"), .x = 430, .y = 35, .w = 160, .h = 36,
                     .title = "", .font = kRecordFont, .color = "white", .scale_image = "rchd_huoDongTuHeibg3",
                     .touchPassThrough = true});
    else
        for (int n = 1; n <= 3; ++n) {
            // Local rows carry both the single-player controls and three member lines, the latter
            // hidden at first. `refreshItemWindow` can then switch a row between solo and team by
            // visibility alone.
            const std::string k = std::to_string(n);
            const float y = 5 + static_cast<float>(n - 1) * 34;
            c.push_back({.index_type = T::Button, .name = recordPart(row, "vip" + k), .x = 140, .y = y, .w = 60, .h = 30,
                         .image = "VIP", .event_name = E::MouseUp, .fun_index = &TournamentRankFrame::onClickIcon,
                         .visible = false});
            c.push_back({.index_type = T::Label, .name = recordPart(row, "name" + k), .x = 210, .y = y, .w = 200, .h = 30,
                         .title = "", .font = kRecordFont, .color = "white", .visible = false, .touchPassThrough = true});
            c.push_back({.index_type = T::Label, .name = recordPart(row, "level" + k), .x = 420, .y = y, .w = 100, .h = 30,
                         .title = "", .font = kRecordFont, .color = "lime", .visible = false, .touchPassThrough = true});
        }
    ui_util::CreateElem(c, mRootFrame, mElemList, this, row);
}

void TournamentRankFrame::refreshItemWindow(ui::Control* row, const Value& entry) {
    const bool team = !crossServer() && curIndex == kTeam;
    // Both sets are switched on each paint, because the row may last have been painted for the
    // other tab.
    for (const char* solo : {"head", "name", "level"}) setShown(mElemList, recordPart(row, solo), !team);
    if (!crossServer())
        for (int n = 1; n <= 3; ++n)
            for (const char* member : {"vip", "name", "level"})
                setShown(mElemList, recordPart(row, member + std::to_string(n)), team);
    if (team) {
        for (int n = 1; n <= 3; ++n) {
            const std::string k = std::to_string(n);
            if (ui::Control* vip = mElemList[recordPart(row, "vip" + k)])
                vip->setImage("VIP" + std::to_string(entry.get("vip" + k).toInteger()));
            setTitle(mElemList, recordPart(row, "name" + k), tournamentText(entry.get("name" + k)));
            setTitle(mElemList, recordPart(row, "level" + k), "Lv " + std::to_string(entry.get("level" + k).toInteger()));
        }
        return;
    }
    const std::string name = tournamentText(entry.get("name"));
    const auto [image, frame] = PetSystem::getInstance()->getPetIconImage(entry.get("body").toInteger());
    if (ui::Control* c = mElemList[recordPart(row, "head")]) c->setImage(image);
    if (ui::Control* c = mElemList[recordPart(row, "frame")]) c->setImage(frame);
    setTitle(mElemList, recordPart(row, "name"), name);
    setTitle(mElemList, recordPart(row, "level"), "Lv " + std::to_string(entry.get("level").toInteger()));
    if (crossServer()) setTitle(mElemList, recordPart(row, "server"), tournamentText(entry.get("sName")));
    // The key must equal the head button's name, as `onClickIcon` searches by the name of the
    // tapped control.
    controlDataTable[recordPart(row, "head")] = name;
}

void TournamentRankFrame::onClickMainMenu(const Value& args) {
    const std::string name = tappedName(args);
    // Ignores a tap on the tab already shown and any name that is not one of the two boxes.
    if (name == curIndex || (name != kSolo && name != kTeam)) return;
    setSelected(name);
    refreshFrame();
}

void TournamentRankFrame::onClickIcon(const Value& args) {
    const auto it = controlDataTable.find(tappedName(args));
    if (it == controlDataTable.end()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void TournamentRankFrame::onRetrun(const Value&) {
    // The window hides directly only when `out()` returns false; `hideWnd` was handed to
    // `slides_.make` for the other case.
    if (!slides_.out()) hideWnd();
}

// ==== replays

std::string videoRoundText(const Value& round, bool crossServer) {
    static const char* const keys[] = {"WARFARE_JUESAI",     "WARFARE_BANJUESAI",  "WARFARE_4QIANGSAI",
                                       "WARFARE_8QIANGSAI",  "WARFARE_16QIANGSAI", "WARFARE_32QIANGSAI",
                                       "WARFARE_64QIANGSAI"};
    if (!round.isNumber()) return "";
    const int64_t code = round.toInteger();
    // Codes run from 2, the first key, to 7 locally and 8 across servers. This keeps code - 2
    // within the seven keys: 2 reads `keys[0]` and 8 reads `keys[6]`. Anything else, including a
    // value that is not a number, gives an empty text.
    if (code < 2 || code > (crossServer ? 8 : 7)) return "";
    return Localize_cns(keys[code - 2]);
}

WindowDesc WarfarePreVideoFrame::describe() {
    return {.path = "Activity/Warfare/WarfarePreVideoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .madeInCode = {"return", "title", "return_title"}};
}

WindowDesc GlobalWarfareVideoFrame::describe() {
    return {.path = "Activity/Global/Warfare/GlobalWarfareVideoFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .madeInCode = {"return", "title", "return_title"}};
}

void TournamentVideoFrame::onLoad() {
    buildListWindow(mRootFrame, mElemList, "WARFARE_SHANGJIELUXIANG", this, &TournamentVideoFrame::onRetrun);
    buildTabs();
    // Each tab has a list of its own at the same place, and `repaint` shows one and hides the
    // other. The cross-server window uses the solo list alone.
    for (const char* t : crossServer() ? std::vector<const char*>{kSolo} : std::vector<const char*>{kSolo, kTeam}) {
        UIScrollList* list = UIScrollList::New(mRootFrame, nullptr);
        list->createScrollWidget(std::string("list_") + t, mElemList, ui::Rect::xywh(kRecordsX, kRecordsY, kRecordsW, kRecordsH));
        // Only the rows near the view are made; a row's head boxes go with it.
        const std::string tab = t;
        // `tab` is captured by value, so each list's callback keeps its own key after the loop has
        // moved on.
        list->setLazyRows(
            kRowW, kRowH, [this, tab](int k, ui::Control* row, bool made) { fillRow(tab, k, row, made); }, 0, 5, 5,
            [this](int, ui::Control* row) { dropHeads(row); });
        lists_[t] = list;
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void TournamentVideoFrame::onUnLoad() {
    // The icon boxes are freed and forgotten before the lists whose rows hold them. A `dropHeads`
    // call that comes later then finds no entry and cannot delete a box twice.
    for (auto& [name, box] : heads_) Delete(box);
    heads_.clear();
    for (auto& [name, list] : lists_) Delete(list);
    lists_.clear();
    shown_.clear();
    slides_.release();
    controlDataTable.clear();
}

void TournamentVideoFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
}

void TournamentVideoFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

Value TournamentVideoFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "refreshFrame") refreshFrame();
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

void TournamentVideoFrame::updateWnd() {
    if (!isVisible()) showWnd();
    else refreshFrame();
}

UIScrollList* TournamentVideoFrame::scrollOf(const std::string& t) const {
    // Uses `find` rather than `[]`, which would add a null list to `lists_` for an unknown tab.
    const auto it = lists_.find(t);
    return it == lists_.end() ? nullptr : it->second;
}

void TournamentVideoFrame::refreshFrame() {
    // The cross-server form: one list, always titled as last season's replays, with records in the
    // order received. The local window overrides this.
    repaint(GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare), kSolo, false, true);
}

void TournamentVideoFrame::repaint(WarfareActivity* activity, const std::string& t, bool matches, bool inOrder) {
    UIScrollList* list = scrollOf(t);
    if (!list) return;
    for (auto& [name, other] : lists_)
        if (ui::Control* area = mElemList["list_" + name]) area->setVisible(name == t);
    setTitle(mElemList, "title", Localize_cns(matches ? "WARFARE_BISAIZHANKUANG" : "WARFARE_SHANGJIELUXIANG"));
    // Only the local window has a refresh button; for the other this does nothing.
    setShown(mElemList, "refresh", matches);
    controlDataTable.clear();
    // The records and their order must be stored before the row count is set, since `fillRow`
    // reads them from `shown_` when the list asks for a row.
    Shown& shown = shown_[t];
    shown.records = activity ? activity->getPreVideoList() : Value::table();
    shown.inOrder = inOrder;
    // The view keeps its place as far as the new list allows.
    list->setRowCount(shown.records.isTable() ? static_cast<int>(shown.records.len()) : 0);
}

void TournamentVideoFrame::fillRow(const std::string& t, int k, ui::Control* row, bool made) {
    const bool team = t == kTeam;
    if (made) initItemWindow(row, team);
    const Shown& shown = shown_[t];
    const int n = static_cast<int>(shown.records.len());
    // Without `inOrder` the list runs backwards: with 5 records, row 1 shows record 5 and row 5
    // shows record 1. Both rows and records count from 1, hence n + 1 - k.
    const Value record = shown.records.get(shown.inOrder ? k : n + 1 - k);
    paintRow(row, record.isTable() ? record : Value::table(), team);
}

// `heads_` owns the icon boxes, so a row that leaves the view must free its two here. The entries
// are erased as well, so no pointer to a freed box is left. Team rows have no boxes and pass
// through untouched.
void TournamentVideoFrame::dropHeads(ui::Control* row) {
    for (const char* side : {"leftHead", "rightHead"}) {
        const auto it = heads_.find(recordPart(row, side));
        if (it == heads_.end()) continue;
        Delete(it->second);
        heads_.erase(it);
    }
}

void TournamentVideoFrame::initItemWindow(ui::Control* row, bool team) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = recordPart(row, "bg"), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "tiaoDi2", .touchPassThrough = true},
        {.index_type = T::Label, .name = recordPart(row, "round"), .x = 150, .y = 4, .w = 300, .h = 30, .title = "",
         .font = "ht_24_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = recordPart(row, "vs"), .x = 270, .y = 60, .w = 60, .h = 40, .title = "VS",
         .font = "ht_32_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = recordPart(row, "win"), .x = 10, .y = 2, .w = 80, .h = 32,
         .titleKey = "CHAMPION_RESULT_WIN", .font = kRecordFont, .color = "white", .image = "shengLiQi",
         .touchPassThrough = true},
        {.index_type = T::Button, .name = recordPart(row, "video"), .x = 250, .y = 105, .w = 100, .h = 40,
         .titleKey = "SEE_VIDEO", .font = kRecordFont, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &TournamentVideoFrame::onClickVideo},
    };
    for (const char* side : {"left", "right"}) {
        const float x = side[0] == 'l' ? 20 : 380;
        if (team) {
            for (int n = 1; n <= 3; ++n) {
                const std::string k = std::to_string(n);
                const float y = 36 + static_cast<float>(n - 1) * 36;
                // The brackets matter: `side` and "Vip" are both plain C strings and cannot be
                // added, so the `std::string` is built first. The result, such as "leftVip1", is
                // also the field name `paintRow` reads from the record.
                c.push_back({.index_type = T::Label, .name = recordPart(row, side + ("Vip" + k)), .x = x, .y = y, .w = 50,
                             .h = 30, .image = "VIP", .touchPassThrough = true});
                c.push_back({.index_type = T::Label, .name = recordPart(row, side + ("Name" + k)), .x = x + 55, .y = y,
                             .w = 110, .h = 30, .title = "", .font = kRecordFont, .color = "white",
                             .touchPassThrough = true});
                c.push_back({.index_type = T::Label, .name = recordPart(row, side + ("Level" + k)), .x = x + 165, .y = y,
                             .w = 60, .h = 30, .title = "", .font = kRecordFont, .color = "lime", .touchPassThrough = true});
            }
            continue;
        }
        c.push_back({.index_type = T::Label, .name = recordPart(row, std::string(side) + "Name"), .x = x, .y = 112, .w = 200,
                     .h = 30, .title = "", .font = kRecordFont, .color = "white", .touchPassThrough = true});
    }
    ui_util::CreateElem(c, mRootFrame, mElemList, this, row);
    // Team rows show member lines instead of pet icons, so they get no entries in `heads_`.
    if (team) return;
    for (const char* side : {"left", "right"}) {
        const std::string head = recordPart(row, std::string(side) + "Head");
        UIPetIconBox* box =
            UIPetIconBox::New(this, head, ui::Rect::xywh(side[0] == 'l' ? 70 : 430, 32, 80, 80), true);
        box->createIconImageBox(mRootFrame, mElemList, row);
        // `createIconImageBox` has to run first, as the "_btn" control is looked up in the element
        // list it was given.
        if (ui::Control* btn = mElemList[head + "_btn"])
            ui_util::SubscribeEvent(btn, E::MouseUp, &TournamentVideoFrame::onClickIcon, this);
        heads_[head] = box;
    }
}

void TournamentVideoFrame::paintRow(ui::Control* row, const Value& record, bool team) {
    std::string round = videoRoundText(record.get("round"), crossServer());
    if (!record.get("vs").isNil()) round += "(" + record.get("vs").toString() + ")";
    setTitle(mElemList, recordPart(row, "round"), round);
    if (ui::Control* flag = mElemList[recordPart(row, "win")]) {
        const bool left = record.get("winSide").isNumber() && record.get("winSide").toInteger() == fightSide::FIGHT_LEFT;
        // The flag is 80 wide, so x 10 and `kRowW` - 90 leave the same margin of 10 at either
        // edge.
        flag->setPos(left ? 10 : kRowW - 90, flag->y());
    }
    // `onClickVideo` needs both ids to request a replay, so they are kept together under the video
    // button's name.
    controlDataTable[recordPart(row, "video")] =
        Value::record({{"ownerId", record.get("ownerId")}, {"videoId", record.get("videoId")}});
    if (team) {
        for (const char* side : {"left", "right"})
            for (int n = 1; n <= 3; ++n) {
                const std::string k = std::to_string(n), s = side;
                if (ui::Control* vip = mElemList[recordPart(row, s + "Vip" + k)])
                    vip->setImage("VIP" + std::to_string(record.get(s + "Vip" + k).toInteger()));
                setTitle(mElemList, recordPart(row, s + "Name" + k), tournamentText(record.get(s + "Name" + k)));
                setTitle(mElemList, recordPart(row, s + "Level" + k),
                         "Lv " + std::to_string(record.get(s + "Level" + k).toInteger()));
            }
        return;
    }
    for (const char* side : {"left", "right"}) {
        const std::string s = side;
        const std::string head = recordPart(row, s + "Head");
        // The boxes come from `initItemWindow`, which makes them only for solo rows. The `team`
        // flag here must therefore match the one the row was made with; `fillRow` passes the same
        // value to both.
        heads_[head]->setPetIcon(
            PetLook{record.get(s + "Body").toInteger(), static_cast<int>(record.get(s + "Level").toInteger())},
            PetIconType::PLAYER);
        const std::string name = tournamentText(record.get(s + "Name"));
        setTitle(mElemList, recordPart(row, s + "Name"), name);
        controlDataTable[head + "_btn"] = Value(name);
    }
}

void TournamentVideoFrame::onClickVideo(const Value& args) {
    const auto it = controlDataTable.find(tappedName(args));
    if (it == controlDataTable.end()) return;
    // Local and cross-server replays are fetched by different calls, both taking the video id
    // before the owner id.
    if (crossServer()) GetGlobalFightVideo(it->second.get("videoId"), it->second.get("ownerId"));
    else GetFightVideo(it->second.get("videoId"), it->second.get("ownerId"));
}

void TournamentVideoFrame::onClickIcon(const Value& args) {
    const auto it = controlDataTable.find(tappedName(args));
    if (it == controlDataTable.end()) return;
    UI_OpenPlayerInfoFrameByInfo(it->second);
}

void TournamentVideoFrame::onRetrun(const Value&) {
    if (!slides_.out()) hideWnd();
}

// ---- the local window

void WarfarePreVideoFrame::buildTabs() {
    buildTabBar(mRootFrame, mElemList, this, &WarfarePreVideoFrame::onClickMainMenu);
    // The button starts hidden, and `repaint` shows it only while matches are being played.
    ui_util::CreateElem({{.index_type = T::Button, .name = "refresh", .x = 470, .y = 95, .w = 140, .h = 60,
                          .titleKey = "FIGHT_REFRESH_TITLE", .font = "ht_24_cc_stroke_ublack", .color = "white",
                          .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                          .fun_index = &WarfarePreVideoFrame::onClickRefresh, .visible = false}},
                        mRootFrame, mElemList, this);
}

void WarfarePreVideoFrame::onShow() {
    // Selects solo only when no tab has been chosen yet, so a tab set earlier by `setVideoList` or
    // by a tap survives a new showing. Before loading there are no boxes to select, hence the
    // check of `mbLoad`.
    if (curIndex.empty() && mbLoad) setSelected(kSolo);
    TournamentVideoFrame::onShow();
}

void WarfarePreVideoFrame::setVideoList(const std::string& index) {
    // Loading comes first because `setSelected` works on the tab controls, which `buildTabs` makes
    // during `onLoad`.
    loadWnd();
    setSelected(index);
}

void WarfarePreVideoFrame::setSelected(const std::string& index) {
    curIndex = index.empty() ? kSolo : index;
    selectTab(mElemList, curIndex);
}

void WarfarePreVideoFrame::onClickMainMenu(const Value& args) {
    const std::string name = tappedName(args);
    if (name == tab() || (name != kSolo && name != kTeam)) return;
    setSelected(name);
    refreshFrame();
}

void WarfarePreVideoFrame::onClickRefresh(const Value&) {
    // Only sends the query for the current tab; nothing is repainted here, and the list on view
    // stays until a later `refreshFrame`.
    sendTournamentQuery(tab() == kTeam ? opCodes::C2G_WUDOUTEAM_VIEDOLIST : opCodes::C2G_WUDOU_VIEDOLIST);
}

void WarfarePreVideoFrame::refreshFrame() {
    const std::string t = tab();
    auto* activity = GetActivityAs<WarfareActivity>(t == kTeam ? ActivityDefine::TeamWarfare : ActivityDefine::Warfare);
    const Value stage = activity ? activity->getStage() : Value();
    const bool matches = stage.isTable() && stage.get("stage").isNumber() &&
                         stage.get("stage").toInteger() == WUDOU_STAGE::BISAI;
    // The stage decides both the look and the order. In the match stage the window has the match
    // title and refresh button, with records as received; in any other stage, or with no stage
    // known, it shows last season's replays, last record first.
    repaint(activity, t, matches, matches);
}

}  // namespace rpg
