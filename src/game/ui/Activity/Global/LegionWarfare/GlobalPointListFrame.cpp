/*
 * Lists players by points with their rank, icon and name, and shows the hero's own rank and points
 * in a strip below. refreshFrame does the work for both onShow and the layer's updateWnd: it
 * fetches the list, sorts it, fills one row per entry and notes the hero's record on the way. Rows
 * come from scroll_, and initItemWindow fits out each new one. iconBoxes_ and headNames_, both
 * keyed by names built from the row's, tie a row to its icon and to the player a click on it
 * opens.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"

#include <algorithm>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPointListY = 100, kOwnY = 790;

GlobalLegionActivity* pointWar() { return GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion); }
// Starts with the row's own name, so parts of different rows never clash in mElemList as long as
// the row names differ.
std::string pointPart(const ui::Control* row, const char* name) { return row->name() + "_" + name; }

// Sorts a list table in place by score, highest first.
void sortByScore(const Value& list) {
    // Scores are read out once into pairs, so the sort compares plain integers and not Values.
    std::vector<std::pair<int64_t, Value>> rows;
    rows.reserve(list.len());
    for (size_t i = 1; i <= list.len(); ++i) {
        Value r = list.get(static_cast<int64_t>(i));
        rows.emplace_back(r.get("score").toInteger(), std::move(r));
    }
    // Stable, so equal scores keep the order they came in: 50, 80, 50 becomes 80, then the first
    // 50, then the second.
    std::ranges::stable_sort(rows, std::greater<>{}, &std::pair<int64_t, Value>::first);
    // The vector counts from 0 and the list table from 1, hence the shift by one.
    for (size_t i = 0; i < rows.size(); ++i) list.set(static_cast<int64_t>(i + 1), rows[i].second);
}
}  // namespace

WindowDesc GlobalPointListFrame::describe() {
    return {.path = "Activity/Global/LegionWarfare/GlobalPointListFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "own_bg", .x = 20, .y = kOwnY, .w = 600, .h = 60,
                 .scale_image = "tiaoDi2"},
                {.index_type = T::Label, .name = "own_rank", .parent = "own_bg", .x = 20, .y = 12, .w = 280, .h = 36,
                 .title = "", .font = "ht_24_lc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "own_points", .parent = "own_bg", .x = 300, .y = 12, .w = 280,
                 .h = 36, .title = "", .font = "ht_24_lc_stroke_ublack", .color = "lime"},
            },
            .madeInCode = {"return", "title", "return_title"}};
}

void GlobalPointListFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION_WARFARE_CONTENT65"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &GlobalPointListFrame::onRetrun, this);
    createControls();
    // refreshFrame does nothing until scroll_ exists. The x below centres the list across the
    // design width.
    scroll_ = UIScrollList::New(mRootFrame, nullptr);
    scroll_->createScrollWidget("point_list", mElemList,
                                ui::Rect::xywh((DESIGN_WIDTH - kListW) / 2, kPointListY, kListW, kListH));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.recentre = false});
}

void GlobalPointListFrame::onUnLoad() {
    // The icon boxes were made in initItemWindow and are held only as pointers in this map, so
    // they are deleted here, before the list whose rows they sit in. Clearing the map and scroll_
    // afterwards leaves no pointer to a deleted object.
    for (auto& [name, box] : iconBoxes_) Delete(box);
    iconBoxes_.clear();
    headNames_.clear();
    if (scroll_) Delete(scroll_);
    scroll_ = nullptr;
    slides_.release();
}

void GlobalPointListFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
}

void GlobalPointListFrame::onHide() {
    slides_.hide();
    // Forgets the hero's record and rank, so the next show starts unranked until refreshFrame
    // meets the hero's id in the list.
    heroRecord_ = Value();
    heroRank_ = 0;
    BaseWnd::onHide();
}

Value GlobalPointListFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    updateWnd();
    return Value(true);
}

void GlobalPointListFrame::updateWnd() {
    if (isVisible()) refreshFrame();
}

void GlobalPointListFrame::refreshFrame() {
    if (!scroll_) return;
    GlobalLegionActivity* war = pointWar();
    const Value list = war ? war->getPointList() : Value::table();
    // Sorting comes before the cut to kMaxRows, so the rows dropped are those with the lowest
    // scores. After it, an entry's position is its rank.
    sortByScore(list);
    scroll_->clearItemList();
    // Emptied with the rows, so a click cannot find the name of a player from an earlier, longer
    // list.
    headNames_.clear();
    const int64_t hero = GetHeroProperty("id").toInteger();
    const int count = std::min(kMaxRows, static_cast<int>(list.len()));
    const std::string pointsCaption = Localize_cns("GLOBAL_JUNTUAN_JIFEN") + Localize_cns("MAOHAO");
    for (int k = 1; k <= count; ++k) {
        auto [row, made] = scroll_->getItemWindow(k, kRowW, kRowH, std::nullopt, 5);
        if (!row) continue;
        // Only a newly made row gets its controls and icon box; a reused one has them already and
        // is just filled again.
        if (made) initItemWindow(row, k);
        const Value r = list.get(k);
        const std::string head = pointPart(row, "head");
        if (auto it = iconBoxes_.find(head); it != iconBoxes_.end())
            it->second->setPetIcon(PetLook{r.get("body").toInteger(), static_cast<int>(r.get("level").toInteger())},
                                   PetIconType::PLAYER);
        if (ui::Control* c = mElemList[pointPart(row, "name")]) c->setTitle(r.get("name").toString());
        if (ui::Control* c = mElemList[pointPart(row, "points")])
            c->setTitle(pointsCaption + std::to_string(r.get("score").toInteger()));
        // The key is the name of the icon's button, which is what onClickIcon has to go by.
        headNames_[head + "_btn"] = r.get("name").toString();
        // The loop covers only the rows shown, so a hero placed beyond kMaxRows is not matched
        // here.
        if (r.get("id").toInteger() == hero) heroRecord_ = r, heroRank_ = k;
    }
    scroll_->refreshScroll();
    // The record is nil until a match, so its being a table tells whether heroRank_ means
    // anything.
    const bool ranked = heroRecord_.isTable();
    if (ui::Control* c = elem("own_rank"))
        c->setTitle(ranked ? Localize_cns("MONAGGRESS_WODEPAIMING") + std::to_string(heroRank_)
                           : Localize_cns("SKYTOWER_NO_RANK1"));
    if (ui::Control* c = elem("own_points"))
        c->setTitle(ranked ? format(Localize_cns("LEGION_WARFARE_CONTENT37"), heroRecord_.get("score").toInteger())
                           : std::string());
}

// Runs once for each new row k. The texts stay empty here because refreshFrame fills them right
// after.
void GlobalPointListFrame::initItemWindow(ui::Control* row, int k) {
    ui_util::CreateCrossScaleImagePtr(row, "heFuTiao");
    ui_util::CreateElem(
        {
            {.index_type = T::ImageBox, .name = pointPart(row, "medal"), .x = 15, .y = 25, .w = 75, .h = 75,
             .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = pointPart(row, "place"), .x = 20, .y = 42, .w = 70, .h = 40,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = pointPart(row, "name"), .x = 240, .y = 25, .w = 310, .h = 34,
             .title = "", .font = "ht_26_lc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = pointPart(row, "points"), .x = 240, .y = 70, .w = 310, .h = 32,
             .title = "", .font = "ht_22_lc", .color = "lime", .touchPassThrough = true},
        },
        mRootFrame, mElemList, this, row);
    // The rank mark is drawn only when the row is made and refreshFrame never changes it, so a row
    // must keep its place k.
    legion_war::drawRankMark(mElemList[pointPart(row, "medal")], mElemList[pointPart(row, "place")], k);
    const std::string head = pointPart(row, "head");
    UIPetIconBox* box = UIPetIconBox::New(this, head, ui::Rect::xywh(110, 10, 106, 106), true);
    box->createIconImageBox(mRootFrame, mElemList, row);
    // The button is looked up only after createIconImageBox, which is given mElemList to work
    // with.
    if (ui::Control* btn = mElemList[head + "_btn"])
        ui_util::SubscribeEvent(btn, E::MouseUp, &GlobalPointListFrame::onClickIcon, this);
    // Stored under the same name refreshFrame looks up; onUnLoad deletes the box.
    iconBoxes_[head] = box;
}

void GlobalPointListFrame::onClickIcon(const Value& args) {
    ui::Control* released = ui::controlOf(args["window"]);
    if (!released) return;
    const auto it = headNames_.find(released->name());
    // A button without an entry does nothing. The player window is opened by name, not by id.
    if (it != headNames_.end()) UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void GlobalPointListFrame::onRetrun(const Value&) {
    // Hides at once only when out() returns false; otherwise slides_ has hideWnd from onLoad to
    // call.
    if (!slides_.out()) hideWnd();
}

}  // namespace rpg
