/*
 * Draws seven player and legion boards with one page class, each steered by a RankBoard record
 * that gives the request, the columns and the positions to read in a row. A show registers the
 * handler and sends the request; onUpdateWnd stores the answer and redraws the rows through the
 * base class, which calls addCustomCell for a new row and setList to fill it. Player boards then
 * run refreshOwnRank, which searches the same list for the hero and updates the line under it.
 * What that search finds is kept between answers, while the list itself is replaced by each one.
 */
#include "game/ui/Ranklist/RankListPages.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using Shown = RankBoard::Shown;
using Column = RankRowsPage::Column;

const Column kRankColumn{"BTN_LABEL_UNDERLING_RANK_1", 10, 100};
const Column kPlayerColumn{"BTN_LABEL_UNDERLING_RANK_2", 110, 250};
const Column kLeaderColumn{"LEGION_LEADER_DATA", 110, 220};
const Column kLegionColumn{"LEGIONDATA", 335, 150};
// A player's name label ends at 420 (220 plus 200), before the value at 430. On legion boards the
// legion column ends at 485 and the value starts at 490.
constexpr float kValueX = 430, kValueW = 180, kLegionValueX = 490, kLegionValueW = 130;

// The seven boards (positions of a row by board, as the server fills them).
const RankBoard kRoleLevel{"RoleLevel_wnd", configRankType::RANK_PLR_LEVEL, EventDefine::RANKLIST_ROLE_LEVEL,
                           {kRankColumn, kPlayerColumn}, false, Shown::Level, 1, 2, 3, 4, 1, 0, 0, nullptr};
const RankBoard kUnderlingPower{"UnderlingPower_wnd", configRankType::RANK_PLR_FORCE,
                                EventDefine::RANKLIST_ROLE_PLR_FORCE,
                                {kRankColumn, kPlayerColumn, {"BTN_LABEL_ROLE_RANK_2", kValueX, kValueW}},
                                false, Shown::Force, 1, 2, 3, 4, 5, 0, 0, "BTN_LABEL_UNDERLING_POWER_RANK_1"};
const RankBoard kUnderlingCount{"UnderlingCount_wnd", configRankType::RANK_PET_NUM,
                                EventDefine::RANKLIST_ROLE_PLR_COUNT,
                                {kRankColumn, kPlayerColumn, {"BTN_LABEL_ROLE_RANK_3", kValueX, kValueW}},
                                false, Shown::Count, 1, 2, 3, 4, 5, 0, 0, "BTN_LABEL_UNDERLING_COUNT_RANK_1"};
// The level stands at 4 and the look entry at 5 here, the other way round from the force and count
// boards.
const RankBoard kVipLevel{"VIPLevel_wnd", configRankType::RNAK_VIP, EventDefine::RANKLIST_ROLE_VIP_LEVEL,
                          {kRankColumn, kPlayerColumn, {"VIPLEVEL", kValueX, kValueW}},
                          false, Shown::Vip, 1, 2, 3, 5, 4, 0, 0, "MYVIPLEVEL"};
// Position 1 is both the ranked value and the legion's level, so there is no separate value
// column. The id position is 0: legion boards don't look for the hero.
const RankBoard kLegionLevel{"LegionLevel_wnd", configRankType::RANK_FACT_LEVEL, EventDefine::RANKLIST_LEGION_LEVEL,
                             {kRankColumn, kLeaderColumn, kLegionColumn},
                             true, Shown::Level, 1, 0, 5, 6, 7, 3, 1, nullptr};
const RankBoard kLegionPopularity{"LegionPopularity_wnd", configRankType::RANK_FACT_REN_QI,
                                  EventDefine::RANKLIST_LEGION_POPULARITY,
                                  {kRankColumn, kLeaderColumn, kLegionColumn,
                                   {"LEGIONPOPULARITY", kLegionValueX, kLegionValueW}},
                                  true, Shown::Popularity, 1, 0, 6, 7, 8, 3, 4, nullptr};
const RankBoard kLegionTotalPower{"LegionTotalPower_wnd", configRankType::RANK_FACT_FORCE,
                                  EventDefine::RANKLIST_LEGION_TOTALPOWER,
                                  {kRankColumn, kLeaderColumn, kLegionColumn,
                                   {"LEGIONTOTALPOWER", kLegionValueX, kLegionValueW}},
                                  true, Shown::TotalForce, 1, 0, 6, 7, 8, 3, 4, nullptr};



// Null means that the board's addCustomCell made no such control; setList relies on that to skip
// parts a board doesn't have.
ui::Control* extra(RankRowsPage::Cell& c, const char* part, int n) {
    auto it = c.extra.find(rank_page::named(part, n));
    return it == c.extra.end() ? nullptr : it->second;
}
}  // namespace

RoleLevelRankWnd::RoleLevelRankWnd(ui::Control* frame) : RankListPage(frame, kRoleLevel) {}
UnderlingPowerRankWnd::UnderlingPowerRankWnd(ui::Control* frame) : RankListPage(frame, kUnderlingPower) {}
UnderlingCountRankWnd::UnderlingCountRankWnd(ui::Control* frame) : RankListPage(frame, kUnderlingCount) {}
VIPLevelRankWnd::VIPLevelRankWnd(ui::Control* frame) : RankListPage(frame, kVipLevel) {}
LegionLevelRankWnd::LegionLevelRankWnd(ui::Control* frame) : RankListPage(frame, kLegionLevel) {}
LegionPopularityRankWnd::LegionPopularityRankWnd(ui::Control* frame) : RankListPage(frame, kLegionPopularity) {}
LegionTotalPowerRankWnd::LegionTotalPowerRankWnd(ui::Control* frame) : RankListPage(frame, kLegionTotalPower) {}

// ---- the list page

RankListPage::RankListPage(ui::Control* rootFrame, const RankBoard& board)
    : RankRowsPage(rootFrame, board.wnd, kTopUnderSecond, board.header, !board.legion, Tapped::Head), board_(board) {
    // Legion pages have no myrank_bar, the parent of both labels made next.
    if (board_.legion) return;
    create({{.index_type = T::Label, .name = "myrank", .parent = "myrank_bar", .x = 10, .y = 0, .w = 290,
             .h = kBarH - 6, .title = "", .font = "ht_22_lc", .color = "white"},
            {.index_type = T::Label, .name = "myvalue", .parent = "myrank_bar", .x = 300, .y = 0, .w = 310,
             .h = kBarH - 6, .title = "", .font = "ht_22_lc", .color = "white"}});
    const std::string none = Localize_cns("SKYTOWER_NO_RANK1");
    if (ui::Control* rank = part("myrank")) rank->setTitle(Localize_cns("CHAMPION_MY_RANK_TITLE1") + none);
    if (board_.ownValueKey)
        if (ui::Control* value = part("myvalue")) value->setTitle(Localize_cns(board_.ownValueKey) + none);
    // The list is still empty, so this finds no rank and only writes the hero's level, which needs
    // no answer.
    if (board_.shown == Shown::Level) refreshOwnRank();
}

// Unregisters even if hideWnd was not called first, since the event would otherwise reach a dead
// object.
RankListPage::~RankListPage() { UnRegisterEvent(board_.event, &RankListPage::onUpdateWnd, this); }

void RankListPage::showWnd() {
    RegisterEvent(board_.event, &RankListPage::onUpdateWnd, this);
    sendRankRequire();
    RankTabPage::showWnd();
}

void RankListPage::hideWnd() {
    UnRegisterEvent(board_.event, &RankListPage::onUpdateWnd, this);
    RankTabPage::hideWnd();
}

void RankListPage::sendRankRequire() {
    sendRoleRank(board_.rankType, 1);
}

void RankListPage::onUpdateWnd(const Value& args) {
    const Value list = args.get("ranklist");
    list_ = list.isTable() ? list : Value::table();
    refreshWnd();
}

// Position 0 yields an empty value, so code shared by all boards can read fields that some rows
// lack.
Value RankListPage::at(const Value& row, int position) const {
    return position > 0 ? row.get(static_cast<int64_t>(position)) : Value();
}

void RankListPage::refreshWnd() {
    refreshRows(static_cast<int>(list_.len()));
    if (!board_.legion) refreshOwnRank();
}

void RankListPage::refreshOwnRank() {
    const int64_t hero = GetHeroProperty("id").toInteger();
    for (size_t k = 1; k <= list_.len(); ++k) {
        const Value row = list_.get(static_cast<int64_t>(k));
        // A row without an id reads as -1, which matches no hero id of 0 or more. The loop runs to
        // the end: if the hero stood at rows 4 and 9, rank 9 and its value would be kept.
        if (at(row, board_.id).toInteger(-1) != hero) continue;
        myranknum_ = static_cast<int>(k);
        myValue_ = at(row, board_.value);
    }
    if (myranknum_)
        if (ui::Control* rank = part("myrank"))
            rank->setTitle(Localize_cns("CHAMPION_MY_RANK_TITLE1") + std::to_string(*myranknum_));
    ui::Control* value = part("myvalue");
    if (!value) return;
    // This case must return before ownValueKey is used, as the level board has none. The level
    // comes from the hero's own properties, so it shows even when the hero isn't in the list.
    if (board_.shown == Shown::Level) {
        value->setTitle(Localize_cns("MY_LEVEL") + GetHeroProperty("level").toString() + Localize_cns("RANK_LABEL_LEVEL"));
        return;
    }
    if (!myranknum_) return;
    // Only the force board shortens here; TotalForce belongs to a legion board, and those don't
    // get this far.
    const std::string shown = board_.shown == Shown::Force ? MakeLongNumberShort(myValue_) : rank_page::shownText(myValue_);
    value->setTitle(Localize_cns(board_.ownValueKey) + shown);
}

void RankListPage::addCustomCell(int n, std::vector<ElemInfo>& controls) {
    const std::string row = rowName(n);
    auto label = [&](const char* part, float x, float y, float w, const char* font) {
        return ElemInfo{.index_type = T::Label, .name = rank_page::named(part, n), .parent = row, .x = x, .y = y, .w = w, .h = 34,
                        .title = "", .font = font, .color = "ublack"};
    };
    if (board_.legion) {
        // The leader's labels shrink from 200 to 110, ending at 330 rather than 420, clear of the
        // legion column at 335.
        for (ElemInfo& c : controls)
            if (c.name == rank_page::named("name", n) || c.name == rank_page::named("level", n)) c.w = 110;
        controls.push_back(label("legionname", kLegionColumn.x, 24, kLegionColumn.w, "ht_22_cc"));
        controls.push_back(label("legionlevel", kLegionColumn.x, 64, kLegionColumn.w, "ht_20_cc"));
        if (board_.shown != Shown::Level)
            controls.push_back(label("value", kLegionValueX, 44, kLegionValueW, "ht_24_cc"));
        return;
    }
    // The image sits in the middle of its column: 430 plus 50 gives 480 to 560, centred on 520 as
    // the column from 430 to 610 is. The level board adds nothing, since the base row's level
    // label already shows its value.
    if (board_.shown == Shown::Vip)
        controls.push_back({.index_type = T::ImageBox, .name = rank_page::named("vip", n), .parent = row, .x = kValueX + 50, .y = 42,
                            .w = 80, .h = 40});
    else if (board_.shown != Shown::Level)
        controls.push_back(label("value", kValueX, 44, kValueW, "ht_24_cc"));
}

void RankListPage::setList(int n, Cell& c) {
    const Value row = list_.get(static_cast<int64_t>(n));
    const std::string name = rank_page::shownText(at(row, board_.name));
    // Noted as the row is filled, which must happen before it can be tapped; a refill replaces the
    // name, so a tap goes to the player now drawn there.
    controlDataTable[n] = name;
    rank_page::setHead(c.headFrame, c.head, at(row, board_.look).toInteger());
    if (c.name) c.name->setTitle(name);
    Value level = at(row, board_.level);
    // A legion level entry may come without its leader's level: the legion's own stands there.
    if (board_.legion && board_.shown == Shown::Level && level.isNil()) level = at(row, board_.value);
    if (c.level) c.level->setTitle("Lv." + rank_page::shownText(level));
    if (board_.legion) {
        if (ui::Control* legion = extra(c, "legionname", n)) legion->setTitle(rank_page::shownText(at(row, board_.legionName)));
        if (ui::Control* legionLevel = extra(c, "legionlevel", n))
            legionLevel->setTitle("Lv." + rank_page::shownText(at(row, board_.legionLevel)));
    }
    const Value value = at(row, board_.value);
    if (ui::Control* vip = extra(c, "vip", n)) vip->setImage("VIP" + rank_page::shownText(value));
    // Both forces are shortened, while counts and popularity are not. The two level boards and the
    // VIP board have no value label and skip this.
    if (ui::Control* shown = extra(c, "value", n))
        shown->setTitle(board_.shown == Shown::Force || board_.shown == Shown::TotalForce ? MakeLongNumberShort(value)
                                                                                          : rank_page::shownText(value));
}

void RankListPage::onClickPlayerHead(int n) {
    auto it = controlDataTable.find(n);
    // A row that was never filled, or whose name is empty, opens nothing, since the card is asked
    // for by name.
    if (it == controlDataTable.end() || it->second.empty()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second), 3);
}

}  // namespace rpg
