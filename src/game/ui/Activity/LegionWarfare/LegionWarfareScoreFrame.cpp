/*
 * Shows a scrolling ranking that is repainted whole from the home war's score list. A show
 * registers for the score event, requests fresh scores and paints at once; the event then runs
 * refreshWindow again. That method sorts the list, reuses the rows already made, adds further ones
 * through makeRow and ends with the hero's own line. made_ counts the rows that exist, and rowName
 * and part give the names under which they are found again. Opening and closing run through
 * explode_, which lives from load to unload.
 */
#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kOrigin = "LegionWarehouseWindow/legionScore_btn";

// Names a control inside a row: part(3, "medal") gives "score_row_3_medal". makeRow and
// refreshWindow must both build names this way to meet at the same control.
std::string part(int i, const char* name) { return LegionWarfareScoreFrame::rowName(i) + "_" + name; }

// Sorts a list table in place by a whole field, highest first.
void sortDown(const Value& list, const char* field) {
    // List tables count from 1 and the vector from 0, hence the shift by one on the way out and
    // back.
    std::vector<Value> rows;
    rows.reserve(list.len());
    for (size_t i = 1; i <= list.len(); ++i) rows.push_back(list.get(static_cast<int64_t>(i)));
    // The stable sort keeps equal scores in their incoming order: 50, 80, 50 becomes 80, then the
    // first 50, then the second.
    std::ranges::stable_sort(rows, std::greater<>{}, [field](const Value& r) { return r.get(field).toInteger(); });
    for (size_t i = 0; i < rows.size(); ++i) list.set(static_cast<int64_t>(i + 1), rows[i]);
}
}  // namespace

WindowDesc LegionWarfareScoreFrame::describe() {
    return {.path = "Activity/LegionWarfare/LegionWarfareScoreFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::ScrollWidget, .name = "score_scroll", .x = kListX, .y = kListY, .w = kListW,
                 .h = kListH},
                {.index_type = T::RichDisplayer, .name = "own_line", .x = kListX, .y = kListY + kListH + 5, .w = 600,
                 .h = 50, .displayFlags = ui::TEXT_HCENTER},
            },
            .madeInCode = {"return", "title", "return_title"}};
}

std::string LegionWarfareScoreFrame::rowName(int i) { return "score_row_" + std::to_string(i); }

void LegionWarfareScoreFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION_WARFARE_CONTENT36"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionWarfareScoreFrame::onClickReturn, this);
    createControls();
    // mElemList is new after a load and holds no rows, so the count starts again and refreshWindow
    // creates them as needed.
    made_ = 0;
    explode_ = FrameExplodeAction::New(mRootFrame, std::string(kOrigin), Value(), {}, &BaseWnd::hideWnd, this);
}

void LegionWarfareScoreFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    // Cleared so that the null checks in the other methods skip the deleted action.
    explode_ = nullptr;
    made_ = 0;
}

void LegionWarfareScoreFrame::onShow() {
    BaseWnd::onShow();
    // Registered before the request below goes out, so the answer finds its listener; onHide
    // removes the same pair.
    RegisterEvent(EventDefine::LEGION_WARFARE_LEGION_SCORE_LIST, &LegionWarfareScoreFrame::refreshWindow, this);
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    // Read afresh at each show and before refreshWindow, which takes its list from activity_.
    activity_ = legion_war::homeWar();
    if (activity_) activity_->sendMsgToGetLegionScoreList();
    refreshWindow();
    if (auto* area = elem<ui::ScrollArea>("score_scroll")) area->scrollTo(0, 0);
}

void LegionWarfareScoreFrame::onHide() {
    UnRegisterEvent(EventDefine::LEGION_WARFARE_LEGION_SCORE_LIST, &LegionWarfareScoreFrame::refreshWindow, this);
    if (explode_) explode_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void LegionWarfareScoreFrame::makeRow(int i) {
    const std::string row = rowName(i);
    // Row 1 sits at 0 and row 3 at 220; a row is 105 high, so 5 stay free between neighbours.
    const float y = static_cast<float>(i - 1) * kRowPitch;
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = row, .parent = "score_scroll", .x = 0, .y = y, .w = kRowW, .h = kRowH,
             .scale_image = "tiaoDi2"},
            {.index_type = T::ImageBox, .name = part(i, "medal"), .parent = row, .x = 15, .y = 15, .w = 75, .h = 75},
            {.index_type = T::ImageBox, .name = part(i, "place"), .parent = row, .x = 25, .y = 32, .w = 60, .h = 40},
            {.index_type = T::ImageBox, .name = part(i, "frame"), .parent = row, .x = 105, .y = 6, .w = 92, .h = 92},
            {.index_type = T::ImageBox, .name = part(i, "head"), .parent = part(i, "frame"), .x = 6, .y = 6, .w = 80,
             .h = 80},
            {.index_type = T::ImageBox, .name = part(i, "vip"), .parent = part(i, "frame"), .x = 16, .y = 66, .w = 60,
             .h = 26},
            {.index_type = T::Label, .name = part(i, "name"), .parent = row, .x = 215, .y = 15, .w = 220, .h = 34,
             .title = "", .font = "ht_26_lc", .color = "white"},
            {.index_type = T::Label, .name = part(i, "level"), .parent = row, .x = 215, .y = 58, .w = 220, .h = 30,
             .title = "", .font = "ht_22_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = part(i, "score"), .parent = row, .x = 430, .y = 36, .w = 160, .h = 34,
             .title = "", .font = "ht_24_cc", .color = "lime"},
        },
        mRootFrame, mElemList, this);
    // The mark depends on the row number alone, not on the member shown, so it is drawn once here
    // and refreshWindow leaves it as it is.
    legion_war::drawRankMark(elem(part(i, "medal")), elem(part(i, "place")), i);
}

void LegionWarfareScoreFrame::refreshWindow(const Value&) {
    // The score event can call this too, and there are no controls to paint before the window is
    // loaded.
    if (!mbLoad) return;
    // Rows are hidden first and shown again as they are filled. When the list shrinks from 8
    // members to 5, rows 6 to 8 stay hidden but remain available for a longer list.
    for (int i = 1; i <= made_; ++i)
        if (ui::Control* row = elem(rowName(i))) row->setVisible(false);
    // Without an activity an empty table stands in: no row is shown and the own line reports a
    // score of 0 without a place.
    const Value list = activity_ ? activity_->getLegionScoreList() : Value::table();
    sortDown(list, "score");
    const int64_t hero = GetHeroProperty("id").toInteger();
    int64_t heroScore = 0;
    int heroRank = 0;
    const int count = static_cast<int>(list.len());
    for (int i = 1; i <= count; ++i) {
        // i grows by one, so made_ always equals the highest row made and the row names have no
        // gaps.
        if (i > made_) makeRow(i), made_ = i;
        if (ui::Control* row = elem(rowName(i))) row->setVisible(true);
        const Value r = list.get(i);
        const int64_t body = r.get("body").toInteger();
        const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(body);
        if (ui::Control* c = elem(part(i, "frame"))) c->setImage(frame);
        if (ui::Control* c = elem(part(i, "head"))) c->setImage(head);
        if (ui::Control* c = elem(part(i, "level"))) c->setTitle("lv" + std::to_string(r.get("level").toInteger()));
        if (ui::Control* c = elem(part(i, "name"))) c->setTitle(r.get("name").toString());
        if (ui::Control* c = elem(part(i, "vip"))) {
            // The row may have shown another member before, so the badge is cleared first;
            // otherwise it would stay when the new member's level is 0.
            c->setImage("");
            const Value member = ClubSystem::getInstance()->getClubMemberInfoById(r.get("id").toInteger());
            const int64_t vip = member.get("VipLevel").toInteger();
            if (vip > 0) c->setImage("VIP" + std::to_string(vip));
        }
        if (ui::Control* c = elem(part(i, "score")))
            c->setTitle(format(Localize_cns("LEGION_WARFARE_CONTENT17"), r.get("score").toInteger()));
        // After the sort the row number is the place, so members with equal scores still get
        // different places. heroRank stays 0 when the hero is not in the list.
        if (r.get("id").toInteger() == hero) heroScore = r.get("score").toInteger(), heroRank = i;
    }
    // The last row has no gap below it: 3 rows give 2 * 110 + 105 = 325. An empty list is handled
    // apart because the formula would give -5.
    if (auto* area = elem<ui::ScrollArea>("score_scroll"))
        area->setContentSize(kListW, count == 0 ? 0 : static_cast<float>(count - 1) * kRowPitch + kRowH);
    if (auto* own = elem<ui::RichDisplayer>("own_line")) {
        std::string text = format(Localize_cns("LEGION_WARFARE_CONTENT37"), heroScore);
        text += heroRank ? format(Localize_cns("LEGION_WARFARE_CONTENT38"), int64_t{heroRank})
                         : Localize_cns("LEGION_WARFARE_CONTENT39");
        // addText appends, so the line of the previous refresh has to go first.
        own->clear();
        own->addText(XmlConverter::parseText(
            text, {.default_color = "white", .defalut_font = "ht_28_cc_stroke_2_ublack", .no_change_font = true}));
        own->scrollToLastRow();
    }
}

std::string LegionWarfareScoreFrame::ownLine() const {
    auto* own = elem<ui::RichDisplayer>("own_line");
    return own ? own->plainText() : std::string();
}

void LegionWarfareScoreFrame::onClickReturn(const Value&) {
    // The action was given hideWnd at load, so the window is closed directly only when there is no
    // action.
    if (explode_) explode_->hideAction();
    else hideWnd();
}

}  // namespace rpg
