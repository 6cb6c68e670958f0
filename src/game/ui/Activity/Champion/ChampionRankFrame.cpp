/*
 * Lists the top arena players in ten rows that are built once and then filled or hidden. Each show
 * first draws the list kept from the last answer and then requests a new one; the
 * CHAMPION_TOP_RANK event replaces the list, sorts it and draws again. Drawing also maps each
 * row's button name to a player id, and a tap uses that map to find whose card to open.
 */
#include "game/ui/Activity/Champion/ChampionRankFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kRankListX = 20, kRankListY = 100, kRankListW = 600, kRankListH = 740;
constexpr const char* kRankBadges[] = {"jin", "yin", "tong"};
}  // namespace

WindowDesc ChampionRankFrame::describe() {
    using R = ChampionRankFrame;
    // The scroll area comes first and each row ahead of its own parts, so a parent is always
    // listed before the controls that name it.
    std::vector<ElemInfo> c = {{.index_type = T::ScrollWidget, .name = "rank_scroll", .x = kRankListX, .y = kRankListY,
                                .w = kRankListW, .h = kRankListH, .image = "changDuTiao"}};
    for (int i = 1; i <= rankMaxNum; ++i) {
        const std::string bg = rowName("bg_", i);
        // The whole row is the button, and its parts are marked touchPassThrough so that they
        // don't take the tap. Row 3 starts at y 5 + 2 * 120 = 245; with a height of 115 that
        // leaves a gap of 5 to the next row.
        c.push_back({.index_type = T::Button, .name = bg, .parent = "rank_scroll", .x = 0,
                     .y = 5 + static_cast<float>(i - 1) * kRowPitch, .w = kRankListW, .h = kRowH, .scale_image = "tiaoDi2",
                     .event_name = E::MouseUp, .fun_index = &R::onClickPlayerHead, .visible = false, .overflow = true});
        // Only the first three rows get a badge image; the array has three entries, so the check
        // on i also keeps the index in range.
        c.push_back({.index_type = T::Label, .name = rowName("rank_bg_", i), .parent = bg, .x = 15, .y = 20, .w = 75,
                     .h = 75, .image = i <= 3 ? kRankBadges[i - 1] : "", .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = rowName("rank_", i), .parent = bg, .x = 25, .y = 38, .w = 60,
                     .h = 40, .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = rowName("head_bg_", i), .parent = bg, .x = 110, .y = 10, .w = 94,
                     .h = 94, .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = rowName("head_", i), .parent = bg, .x = 113, .y = 13, .w = 88,
                     .h = 88, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = rowName("name_", i), .parent = bg, .x = 225, .y = 20, .w = 300,
                     .h = 34, .title = "", .font = "ht_26_lc", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = rowName("level_", i), .parent = bg, .x = 225, .y = 62, .w = 300,
                     .h = 30, .title = "", .font = "ht_22_lc", .color = "navajowhite", .touchPassThrough = true});
    }
    // The madeInCode names are the controls that onLoad takes from the template and does not
    // describe here.
    return {.path = "Activity/Champion/ChampionRankFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void ChampionRankFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHAMPION_RANK_DLG_TITLE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &ChampionRankFrame::onClickReturn, this);
    createControls();
    // The content height is fixed for all ten rows, 10 * 120 + 5 = 1205 against a view of 740,
    // however many players the answer holds.
    if (auto* area = elem<ui::ScrollArea>("rank_scroll")) area->setContentSize(kRankListW, rankMaxNum * kRowPitch + 5);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void ChampionRankFrame::onUnLoad() {
    // The row map goes with the controls it names, while topRankList_ is left as it is.
    slides_.release();
    controlDataTable.clear();
}

void ChampionRankFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // The listener has to be in place before the request is sent. The draw in between shows the
    // previous list until the answer comes, or empty rows when there has been none.
    RegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionRankFrame::onTopRankEvent, this);
    refreshRankWindow();
    sendBareRequest(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK);
}

void ChampionRankFrame::onHide() {
    // Paired with the registration in onShow, so a hidden window gets no rank events and repeated
    // shows don't add listeners.
    UnRegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionRankFrame::onTopRankEvent, this);
    slides_.hide();
    BaseWnd::onHide();
}

void ChampionRankFrame::onTopRankEvent(const Value& args) {
    // Each answer replaces the whole list; one without an enemyList table leaves it empty and so
    // hides every row.
    topRankList_.clear();
    const Value list = args.get("enemyList");
    if (list.isTable())
        for (size_t i = 1; i <= list.len(); ++i) topRankList_.push_back(list.get(static_cast<int64_t>(i)));
    // Sorts by rank, lowest number first; players with equal rank keep the order in which they
    // were sent.
    std::ranges::stable_sort(topRankList_, {}, [](const Value& e) { return e.get("rank").toInteger(); });
    refreshRankWindow();
}

void ChampionRankFrame::refreshRankWindow() {
    // The controls exist only while the window is loaded. The list itself is already updated by
    // then, so a later draw can use it.
    if (!mbLoad) return;
    controlDataTable.clear();
    // Hiding all rows first removes those left over from a longer list, as the loop below touches
    // only rows that have a player.
    for (int i = 1; i <= rankMaxNum; ++i)
        if (ui::Control* bg = mElemList[rowName("bg_", i)]) bg->setVisible(false);
    const int shown = std::min(rankMaxNum, static_cast<int>(topRankList_.size()));
    for (int i = 1; i <= shown; ++i) {
        const Value& e = topRankList_[static_cast<size_t>(i - 1)];
        if (ui::Control* bg = mElemList[rowName("bg_", i)]) bg->setVisible(true);
        // Badge and number exclude each other: places 1 to 3 show the badge, the rest a drawn
        // number. Both follow the position after sorting, not the rank field of the entry.
        if (ui::Control* badge = mElemList[rowName("rank_bg_", i)]) badge->setVisible(i <= 3);
        if (ui::Control* rank = mElemList[rowName("rank_", i)]) {
            rank->setVisible(i > 3);
            if (i > 3) ui_util::DrawImageBoxNumberString(rank, "num5_", i);
        }
        const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(e.get("body").toInteger());
        if (ui::Control* c = mElemList[rowName("head_", i)]) c->setImage(head);
        if (ui::Control* c = mElemList[rowName("head_bg_", i)]) c->setImage(frame);
        if (ui::Control* c = mElemList[rowName("name_", i)]) c->setTitle(e.get("name").toString());
        if (ui::Control* c = mElemList[rowName("level_", i)]) c->setTitle("Lv." + std::to_string(e.get("level").toInteger()));
        controlDataTable[rowName("bg_", i)] = e.get("id").toInteger();
    }
    // A redraw returns the list to its top, whatever the player had scrolled to.
    if (auto* area = elem<ui::ScrollArea>("rank_scroll")) area->scrollTo(0, 0);
}

void ChampionRankFrame::onClickPlayerHead(const Value& args) {
    ui::Control* row = ui::controlOf(args["window"]);
    if (!row) return;
    const auto it = controlDataTable.find(row->name());
    // Only filled rows are in the map, so a name not found there opens nothing.
    if (it == controlDataTable.end()) return;
    // An id of 0 means there is no player to open, and a tip is shown in place of the card.
    if (it->second == 0) return MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMION_PLAYER_OFFLINE"));
    UI_OpenPlayerInfoFrameByInfo(Value(it->second), 2);
}

void ChampionRankFrame::onClickReturn(const Value&) {
    slides_.out();
}

}  // namespace rpg
