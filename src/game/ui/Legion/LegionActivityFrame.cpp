/*
 * Draws the dungeon map and routes its taps. onLoad builds the frame from a template, makes a
 * group of controls for each accepted row of SealedGroundConfig and keeps those rows in points_ by
 * dungeon index. refreshMap, run at each show and on ACTIVITY_RECV_LEAVE_RESULT, sets the locks
 * and the highlight from the legion's level and the open dungeon. Control names link a tap to its
 * row: pointName writes the index into the name and pointIndex reads it back in the handlers. The
 * event registration lasts from onShow to onHide, points_ and the grow action from onLoad to
 * onUnLoad.
 */
#include "game/ui/Legion/LegionActivityFrame.h"

#include <algorithm>
#include <charconv>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/SealedGround.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Legion/LegionActivityTipsFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kOrigin = "LegionFrame/news_wnd/Activity_btn";
constexpr const char* kBuilding = "jianZhuAnNiu_01";
// The building's size when the image set does not know the picture.
constexpr float kBuildingSize = 120;
// Only the hit area's size at creation; refreshMap gives it its real place and size when the point
// is locked.
constexpr float kHitSize = 50;
constexpr float kHitTop = 100;
// The caption is wider than the fallback building and centred on it: with a width of 120 it starts
// (120 - 170) / 2 = -25, so 25 left of the building.
constexpr float kTitleBelow = 110, kTitleW = 170, kTitleH = 30;
constexpr float kGlowSize = 100;
constexpr float kMapH = DESIGN_HEIGHT - 215;
constexpr float kBottomH = 130;

// Both sides must be positive for the picture's own size to count; otherwise the square fallback
// keeps the building visible and tappable.
ui::Size buildingSize() {
    if (const ui::ImageInfo* image = ui::UiSystem::get().images().findFor(kBuilding, T::Button))
        if (image->w > 0 && image->h > 0) return {image->w, image->h};
    return {kBuildingSize, kBuildingSize};
}

// The building's button bears this bare name; its helpers add "_gaoliang", "_tips" or "_title".
// pointIndex depends on the number following the prefix directly.
std::string pointName(int index) { return std::string(LegionActivityFrame::kPointPrefix) + std::to_string(index); }
}  // namespace

WindowDesc LegionActivityFrame::describe() {
    return {.path = "Legion/LegionActivityFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "map_bg", .parent = "contrl_region", .x = 0, .y = 0, .w = DESIGN_WIDTH,
                 .h = kMapH, .image = "junTuanFuBen"},
                {.index_type = T::Button, .name = "warehouse_btn", .parent = "bottom_wnd", .x = 20, .y = 30, .w = 170,
                 .h = 77, .titleKey = "LEGIONHINT27", .font = "ht_24_cc_stroke_ublack", .color = "white",
                 .image = "anNiu7", .event_name = E::MouseUp, .fun_index = &LegionActivityFrame::onClickWarehouse},
                {.index_type = T::Button, .name = "rank_btn", .parent = "bottom_wnd", .x = DESIGN_WIDTH - 190, .y = 30,
                 .w = 170, .h = 77, .titleKey = "LEGIONHINT28", .font = "ht_24_cc_stroke_ublack", .color = "white",
                 .image = "anNiu7", .event_name = E::MouseUp, .fun_index = &LegionActivityFrame::onClickRank},
            },
            .madeInCode = {"contrl_region", "bottom_wnd"}};
}

// ---- life

void LegionActivityFrame::onLoad() {
    // This assignment replaces mElemList as a whole, so it must come before makePoint, which adds
    // the points' controls to the same list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template10", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("CHAMPION_MAIN"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionActivityFrame::onClickReturn, this);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGIONHINT23"));
    // Makes "map_bg", the parent of the controls in makePoint, so it must run before the rows are
    // walked.
    createControls();
    if (const Table* rows = GetDataTable("SealedGroundConfig").tablePtr())
        for (const auto& [key, row] : *rows) makePoint(row);
    // The origin is looked up at each show: a hub made after the map is grown out of all the same.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string(kOrigin), Value(), {}, &BaseWnd::hideWnd, this);
}

void LegionActivityFrame::onUnLoad() {
    // The action was made on this window with hideWnd as its callback, so it goes when the window
    // unloads; the null pointer makes the checks in onShow, onHide and onClickReturn skip it.
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    points_.clear();
}

void LegionActivityFrame::onShow() {
    BaseWnd::onShow();
    // Paired with the UnRegisterEvent in onHide, which must name the same event and method. While
    // the window is hidden no event refreshes the map, which is why onShow calls refreshMap
    // itself.
    RegisterEvent(EventDefine::ACTIVITY_RECV_LEAVE_RESULT, &LegionActivityFrame::refreshMap, this);
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    refreshMap();
    GuideSystem::getInstance()->clearBtnTips("factionMap");
}

void LegionActivityFrame::onHide() {
    UnRegisterEvent(EventDefine::ACTIVITY_RECV_LEAVE_RESULT, &LegionActivityFrame::refreshMap, this);
    // Stops an animation still under way before the frame is hidden.
    if (explode_) explode_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// A point is its highlight, a hit area under the building (used while locked), the building and its
// caption.
void LegionActivityFrame::makePoint(const Value& row) {
    // An index outside 1 to kMaxPoints is logged and skipped, so 0 never becomes a key of points_.
    // pointIndex relies on that, as it gives 0 for "no point".
    const int64_t index = row.get("index").toInteger();
    if (index < 1 || index > kMaxPoints) {
        Log::Error("LegionActivityFrame.makePoint SealedGroundConfig index %d lies outside 1 to %d, row skipped", index,
                   kMaxPoints);
        return;
    }
    const int at = static_cast<int>(index);
    const std::string name = pointName(at);
    const float x = static_cast<float>(row.get("IconX").toNumber());
    const float y = static_cast<float>(row.get("IconY").toNumber());
    // Worked on the fallback size of 120 by 120: the highlight starts at x + (120 - 100) / 2 = x +
    // 10 and y + 120 - 75 = y + 45, so its lower quarter (25) reaches below the building.
    const ui::Size size = buildingSize();
    // The highlight lies under the building, around its foot.
    const std::vector<ElemInfo> controls = {
        {.index_type = T::AnimBox, .name = name + "_gaoliang", .parent = "map_bg", .x = x + (size.w - kGlowSize) / 2,
         .y = y + size.h - kGlowSize * 0.75f, .w = kGlowSize, .h = kGlowSize, .anim_name = "guideFang", .visible = false,
         .touchPassThrough = true},
        {.index_type = T::Window, .name = name + "_tips", .parent = "map_bg", .x = x, .y = y, .w = kHitSize,
         .h = kHitSize, .event_name = E::MouseUp, .fun_index = &LegionActivityFrame::onClickLocked},
        {.index_type = T::Button, .name = name, .parent = "map_bg", .x = x, .y = y, .w = size.w, .h = size.h,
         .image = kBuilding, .event_name = E::MouseUp, .fun_index = &LegionActivityFrame::onClickPoint},
        {.index_type = T::Label, .name = name + "_title", .parent = "map_bg", .x = x + (size.w - kTitleW) / 2,
         .y = y + kTitleBelow, .w = kTitleW, .h = kTitleH, .title = row.get("name").toString(),
         .font = "ht_22_cc_stroke_ublack", .color = "navajowhite", .touchPassThrough = true},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // Stored after the controls are made; refreshMap and both tap handlers find the row here. A
    // later row with the same index replaces the earlier one.
    points_[at] = row;
}

// ---- refreshes

void LegionActivityFrame::refreshMap(const Value&) {
    const Value club = ClubSystem::getInstance()->getCurClubInfo();
    if (!club.isTable()) return;
    const int64_t level = club.get("level").toInteger();
    for (const auto& [index, row] : points_) {
        const std::string name = pointName(index);
        ui::Control* building = elem(name);
        ui::Control* caption = elem(name + "_title");
        ui::Control* hit = elem(name + "_tips");
        if (!building || !caption || !hit) continue;
        // A dungeon needs a legion level at least equal to its own: at legion level 3 a row of
        // level 3 is unlocked and one of level 4 is locked.
        const bool locked = row.get("level").toInteger() > level;
        building->setEnabled(!locked);
        caption->setEnabled(!locked);
        // The hit area and the building are enabled in turn, so a tap reaches either onClickLocked
        // or onClickPoint.
        hit->setEnabled(locked);
        if (locked) {
            const ui::Point at = building->pos();
            const ui::Size size = building->size();
            // The hit area covers the building from kHitTop down to its foot: a height of 120
            // leaves a strip of 20. The max keeps the height from going negative for a picture
            // lower than 100.
            hit->setPos(at.x, at.y + kHitTop);
            hit->setSize(size.w, std::max(0.0f, size.h - kHitTop));
            // The building was made after the hit area, so the hit area has to be raised to get
            // the tap.
            hit->moveToFront();
        }
    }
    // Clears every highlight first, so that the one of a dungeon no longer open does not stay on.
    for (const auto& [index, row] : points_)
        if (ui::Control* glow = elem(pointName(index) + "_gaoliang")) glow->setVisible(false);
    auto* dungeon = GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround);
    const int open = dungeon ? dungeon->GetTranScriptIndex() : 0;
    // 0 means no open dungeon. An open index without a point, such as a skipped row, highlights
    // nothing.
    if (open > 0 && points_.count(open))
        if (ui::Control* glow = elem(pointName(open) + "_gaoliang")) glow->setVisible(true);
}

// ---- handlers

int LegionActivityFrame::pointIndex(const std::string& name) {
    const std::string prefix = kPointPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    int index = 0;
    const char* first = name.data() + prefix.size();
    // Parsing stops at the first character that is no digit, so "map_FYZD10_title" gives 10 and
    // the suffix needs no cutting. No digits or a number too large for int gives 0.
    const auto [end, error] = std::from_chars(first, name.data() + name.size(), index);
    return error == std::errc() && end != first ? index : 0;
}

void LegionActivityFrame::onClickPoint(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // A name that carries no index gives 0, which is no key of points_, so the tap is dropped
    // here.
    auto found = points_.find(pointIndex(button->name()));
    if (found == points_.end()) return;
    auto* card = WngMrg::getInstance()->getWindow<LegionActivityTipsFrame>("LegionActivityTipsFrame");
    if (!card) return;
    // The row is handed over before showWnd, because the card's onShow already draws from the row
    // it holds.
    card->loadWnd();
    card->setcontext(found->second);
    card->showWnd();
}

void LegionActivityFrame::onClickLocked(const Value& args) {
    const ui::Control* hit = ui::controlOf(args["window"]);
    if (!hit) return;
    // The control here is the "_tips" area, whose suffix pointIndex ignores, so the same lookup
    // serves as for the building.
    auto found = points_.find(pointIndex(hit->name()));
    if (found == points_.end()) return;
    MsgSystem::getInstance()->AddTagTips(
        format(Localize_cns("LEGIONACTIVITY_TIPS_14"), found->second.get("level").toInteger()));
}

void LegionActivityFrame::onClickWarehouse(const Value&) {
    auto* hub = WngMrg::getInstance()->getWindow<LegionFrame>("LegionFrame");
    if (hub) {
        hub->showWnd();
        hub->onShortOpen(5);
    }
    // Hides at once, without the action's closing animation, and does so even when the hub could
    // not be had.
    hideWnd();
}

void LegionActivityFrame::onClickRank(const Value&) {
    if (BaseWnd* list = WngMrg::getInstance()->getWindow("LegionServerRankFrame")) list->showWnd();
}

void LegionActivityFrame::onClickReturn(const Value&) {
    // With an action the closing animation runs first, and the window is hidden through the
    // hideWnd callback given at load.
    if (explode_) explode_->hideAction();
    else hideWnd();
}

}  // namespace rpg
