/*
 * Shows the siege's damage ranking as a scrolling list of players. Each show asks the server for
 * the ranking and meanwhile draws the list the activity already holds; the updateWnd operation
 * draws it again. Rows and their controls are created on first use and then refilled, while a map
 * from head button to player name is rebuilt with each fill so that a click can find its player.
 * Opening and leaving go through slides_, which also has to be released on unload.
 */
#include "game/ui/Activity/MonAggress/MonAggressRankFrame.h"

#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/RankMedals.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kList = "rank_list";
// Centres the list across the design width. The dark backing reaches 5 units past it on both sides
// and 10 below: it ends at 110 + kListH + 70, the list at 170 + kListH.
constexpr float kListX = (DESIGN_WIDTH - MonAggressRankFrame::kListW) / 2, kListY = 170;
}  // namespace

WindowDesc MonAggressRankFrame::describe() {
    return {.path = "Activity/MonAggress/MonAggressRankFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Window, .name = "dark", .x = kListX - 5, .y = 110, .w = kListW + 10, .h = kListH + 70,
                 .scale_image = "JGGheiDi50%"},
                {.index_type = T::Label, .name = "cap_rank", .x = 40, .y = 120, .w = 120, .h = 40,
                 .titleKey = "BTN_LABEL_UNDERLING_RANK_1", .font = "ht_24_cc", .color = "gold"},
                {.index_type = T::Label, .name = "cap_player", .x = 200, .y = 120, .w = 200, .h = 40,
                 .titleKey = "MONAGGRESS_WANJIAZILIAO", .font = "ht_24_cc", .color = "gold"},
                {.index_type = T::Label, .name = "cap_damage", .x = 400, .y = 120, .w = 220, .h = 40,
                 .titleKey = "MONAGGRESS_LEIJISHUCHUSHANGHAI", .font = "ht_24_cc", .color = "gold"},
            }};
}

void MonAggressRankFrame::onLoad() {
    // The template provides the title and the return button and fills mElemList, which the scroll
    // widget and the rows then add their controls to.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("MONAGGRESS_RANK_TITLE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &MonAggressRankFrame::onClickReturn, this);
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kList, mElemList, ui::Rect::xywh(kListX, kListY, kListW, kListH));
    // hideWnd is handed over here, which is why onClickReturn calls slides_.out() and does not
    // hide the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

// The window owns the list. fill tests list_ for null, so a fill after the unload returns at once.
void MonAggressRankFrame::onUnLoad() {
    slides_.release();
    if (list_) Delete(list_);
    list_ = nullptr;
    rowPlayers_.clear();
}

void MonAggressRankFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // The request does not wait for its answer, so the fill after it works with the ranking known
    // so far, which may be empty.
    sendBareRequest(opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK);
    fill();
}

void MonAggressRankFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

Value MonAggressRankFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    updateWnd();
    return Value(true);
}

void MonAggressRankFrame::updateWnd() {
    // A hidden window can skip the update, since onShow fills the list from the activity anyway.
    if (isVisible()) fill();
}

void MonAggressRankFrame::fill() {
    if (!list_) return;
    list_->clearItemList();
    // The names must go together with the rows, or a shorter ranking would leave entries for
    // places that no longer exist.
    rowPlayers_.clear();
    auto* siege = GetActivityAs<MonAggressActivity>(ActivityDefine::MonAggress);
    const Value ranks = siege ? siege->getRankList() : Value::table();
    PetSystem* pets = PetSystem::getInstance();
    for (size_t k = 1; k <= ranks.len(); ++k) {
        const int i = static_cast<int>(k);
        // Rows are numbered from 1 like the ranks. The flag tells whether the row is new; a row
        // that already existed keeps its controls and gets new contents below.
        auto [row, made] = list_->getItemWindow(i, kRowW, kRowH, {}, 4, 4);
        if (!row) continue;
        const std::string r = row->name();
        if (made) {
            // The row's name is the prefix of each control's name, which keeps the entries of
            // different rows apart in mElemList. A place with a medal image gets a label with it,
            // the others an image box for digits.
            const std::vector<ElemInfo> cells = {
                {.index_type = T::Label, .name = r + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "paiMingTiao",
                 .touchPassThrough = true},
                {.index_type = rank_medal::image(i) ? T::Label : T::ImageBox, .name = r + "_rank", .x = 20, .y = 24,
                 .w = 80, .h = 70, .image = rank_medal::image(i) ? rank_medal::image(i) : "", .touchPassThrough = true},
                {.index_type = T::ImageBox, .name = r + "_frame", .x = 150, .y = 12, .w = 94, .h = 94, .touchPassThrough = true},
                {.index_type = T::Button, .name = r + "_head", .x = 153, .y = 15, .w = 88, .h = 88, .event_name = E::MouseUp,
                 .fun_index = &MonAggressRankFrame::onClickHead},
                {.index_type = T::Label, .name = r + "_name", .x = 260, .y = 40, .w = 150, .h = 40, .title = "",
                 .font = "ht_22_lc", .color = "white", .touchPassThrough = true},
                {.index_type = T::Label, .name = r + "_score", .x = 410, .y = 40, .w = 150, .h = 40, .title = "",
                 .font = "ht_22_cc", .color = "lime", .touchPassThrough = true},
            };
            ui_util::CreateElem(cells, mRootFrame, mElemList, this, row);
            // The place depends on the row's number alone, so it is drawn once at creation and
            // needs no refresh for a reused row.
            if (!rank_medal::image(i)) ui_util::DrawImageBoxNumberString(mElemList[r + "_rank"], "num5_", i);
        }
        const Value e = ranks.get(static_cast<int64_t>(k));
        const auto [head, frame] = pets->getPetIconImage(e.get("body").toInteger());
        if (ui::Control* c = mElemList[r + "_head"]) c->setImage(head);
        if (ui::Control* c = mElemList[r + "_frame"]) c->setImage(frame);
        if (ui::Control* c = mElemList[r + "_name"]) c->setTitle(e.get("playerName").toString());
        if (ui::Control* c = mElemList[r + "_score"]) c->setTitle(e.get("scorse").toString());
        // Keyed by the button's full name, because that is what onClickHead gets from the clicked
        // control.
        rowPlayers_[r + "_head"] = e.get("playerName").toString();
    }
    // Comes after the loop so that the scroll range takes in the rows just added.
    list_->refreshScroll();
}

// Goes from the clicked button's name to the player's name and opens the info window with it. A
// button that is not in the map, or an event without a control, does nothing.
void MonAggressRankFrame::onClickHead(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    const auto it = rowPlayers_.find(head->name());
    if (it != rowPlayers_.end()) UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void MonAggressRankFrame::onClickReturn(const Value&) {
    slides_.out();
}

}  // namespace rpg
