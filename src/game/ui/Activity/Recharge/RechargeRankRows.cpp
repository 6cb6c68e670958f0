/*
 * Builds and fills the prize rows that the ranking panel and the ranking window both use. A caller
 * takes the data from Record, creates a row's controls once with MakeRow and then calls FillRow at
 * each refresh with that rank's rewards and holder. The two halves meet through control names
 * built from the row name, so a name changed in one must change in the other. HeroRank and
 * ServersLine read the same record for the texts around the rows.
 */
#include "game/ui/Activity/Recharge/RechargeRankRows.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::recharge_rank {

namespace {
using T = ui::ControlType;
// Left edges of the row's three columns: the badge, the holder or empty-rank area of 300 from x
// 100 to 400, and the reward box from 410 to 594.
constexpr float kBadgeX = 14, kRoleX = 100, kBoxX = 410, kCellY = 20;
// Indexed by rank minus 1, so the order is first, second, third.
constexpr const char* kMedals[] = {"jin", "yin", "tong"};

std::string cellOf(const std::string& row, int j) { return row + "_cell" + std::to_string(j); }

// The name of the server of an id in the server list, or the id itself when the list has none.
std::string serverName(const Value& id) {
    const Value servers = LoginSystem::getInstance()->getServerConfig();
    // The two fallbacks differ on purpose: an id that is no number becomes -1 and a list entry
    // without a number becomes -2, so two missing ids don't count as a match.
    const double wanted = id.toNumber(-1);
    for (size_t i = 1; servers.isTable() && i <= servers.len(); ++i) {
        const Value server = servers.get(static_cast<int64_t>(i));
        if (server.get("ServerID").toNumber(-2) == wanted) return server.get("ServerName").toString();
    }
    return id.toString();
}
}  // namespace

// Returning an empty table in place of a missing record lets callers read fields from it directly.
Value Record() {
    const Value record = ActivitySystem::getInstance()->getRechargeActivityInfo("rechargeRankInServers");
    return record.isTable() ? record : Value::table();
}

// Centres n cells with gaps of 2, the difference between kCellStep and kCell. One cell starts at
// (184 - 60) / 2 = 62, two at 31 and 93, three at 0, 62 and 124.
float CellX(int n, int j) {
    return std::floor((kBoxW - kCell * static_cast<float>(n) - 2 * static_cast<float>(n - 1)) / 2) +
           kCellStep * static_cast<float>(j - 1);
}

// Collects all the row's controls in one list and creates them together. It is meant for a new
// window only; FillRow changes what they show afterwards. k counts from 1, since the medal is
// picked with k - 1.
void MakeRow(ui::Control* rootFrame, ElemList& elems, Object* owner, ui::Control* window, const std::string& row, int k,
             const RowLook& look, EventHandler onTips) {
    const float midY = look.h / 2;
    std::vector<ElemInfo> c;
    // The highlight reaches 10 beyond the row on every side, so it is allowed to overflow, and it
    // lets touches through to what lies beneath.
    if (look.panel && k == 1)
        c.push_back({.index_type = T::Label, .name = row + "_light", .x = -10, .y = -10, .w = look.w + 20,
                     .h = look.h + 20, .scale_image = "hdxt_bg13", .touchPassThrough = true, .overflow = true});
    c.push_back({.index_type = T::Label, .name = row + "_bg", .x = 0, .y = 0, .w = look.w, .h = look.h,
                 .scale_image = "paiMingTiao"});
    if (k <= 3)
        c.push_back({.index_type = T::Label, .name = row + "_medal", .x = kBadgeX, .y = midY - 36, .w = 72, .h = 72,
                     .image = kMedals[k - 1]});
    else
        c.push_back({.index_type = T::ImageBox, .name = row + "_rankNum", .x = kBadgeX + 10, .y = midY - 18, .w = 60,
                     .h = 36});
    // This holder area and the "_empty" area below share the same place and size; FillRow shows
    // one and hides the other.
    c.push_back({.index_type = T::Window, .name = row + "_role", .x = kRoleX, .y = 0, .w = 300, .h = look.h});
    c.push_back({.index_type = T::Label, .name = row + "_roleName", .parent = row + "_role", .x = 0, .y = midY - 40,
                 .w = 200, .h = 36, .title = "", .font = "ht_22_lc", .color = "ublack"});
    c.push_back({.index_type = T::Label, .name = row + "_roleServer", .parent = row + "_role", .x = 0, .y = midY + 4,
                 .w = 200, .h = 36, .title = "", .font = "ht_20_lc", .color = "ublack"});
    c.push_back({.index_type = T::Label, .name = row + "_roleAmount", .parent = row + "_role", .x = 200,
                 .y = midY - 18, .w = 100, .h = 36, .title = "", .font = "ht_24_cc", .color = "yellow"});
    c.push_back({.index_type = T::Window, .name = row + "_empty", .x = kRoleX, .y = 0, .w = 300, .h = look.h});
    if (!look.panel)
        c.push_back({.index_type = T::Label, .name = row + "_goodjob", .parent = row + "_empty", .x = 0, .y = midY - 30,
                     .w = 60, .h = 60, .image = "icon_goodjob"});
    // The image is 60 wide, so beside it the texts start at 66 and are 234 wide. Without it they
    // use the full 300.
    const float textX = look.panel ? 0 : 66;
    c.push_back({.index_type = T::Label, .name = row + "_tips1", .parent = row + "_empty", .x = textX, .y = midY - 40,
                 .w = 300 - textX, .h = 36, .titleKey = "PAI_HANG_TIPS1",
                 .font = look.panel ? "ht_22_lc" : "ht_22_lc_stroke_ublack", .color = look.panel ? "red" : "lime"});
    c.push_back({.index_type = T::Label, .name = row + "_tips2", .parent = row + "_empty", .x = textX, .y = midY + 4,
                 .w = 300 - textX, .h = 36, .titleKey = "PAI_HANG_TIPS2",
                 .font = look.panel ? "ht_20_lc" : "ht_20_lc_stroke_ublack", .color = look.panel ? "ublack" : "lime"});
    c.push_back({.index_type = T::Window, .name = row + "_rewards", .x = kBoxX, .y = 0, .w = kBoxW, .h = look.h});
    // The cells are placed as if the rank had three rewards; FillRow moves them once the real
    // number is known.
    for (int j = 1; j <= kCells; ++j) {
        const std::string cell = cellOf(row, j);
        c.push_back({.index_type = T::Window, .name = cell, .parent = row + "_rewards", .x = CellX(kCells, j),
                     .y = kCellY, .w = kCell, .h = kCell + 26, .overflow = true});
        c.push_back({.index_type = T::Label, .name = cell + "_frame", .parent = cell, .x = 0, .y = 0, .w = kCell,
                     .h = kCell, .image = "kuang_1"});
        // FillRow stores the item under this control's name, and the tap handler uses the name to
        // find it.
        c.push_back({.index_type = T::Button, .name = cell + "_icon", .parent = cell, .x = 2, .y = 2, .w = kCell - 4,
                     .h = kCell - 4, .event_name = ui::UiEvent::Click, .fun_index = onTips});
        c.push_back({.index_type = T::Label, .name = cell + "_count", .parent = cell, .x = 0, .y = kCell, .w = kCell,
                     .h = 24, .title = "", .font = "ht_18_cc", .color = "white"});
    }
    ui_util::CreateElem(c, rootFrame, elems, owner, window);
    // Has to follow CreateElem, because the digits are drawn into a control that exists only from
    // then on. Ranks 1 to 3 have no such control.
    if (k > 3) ui_util::DrawImageBoxNumberString(elems[row + "_rankNum"], "num5_", Value(k));
}

// Overwrites everything in the row that depends on data, because the row may have shown another
// state before. It only adds to `taps`; the caller empties that map before filling the rows.
void FillRow(ElemList& elems, const std::string& row, const Value& rewards, const Value& holder,
             std::map<std::string, Value>& taps) {
    const bool held = holder.isTable();
    elems[row + "_role"]->setVisible(held);
    elems[row + "_empty"]->setVisible(!held);
    if (held) {
        // A holder has the server id at 1, the role id at 2, the name at 3 and the amount at 4.
        elems[row + "_roleName"]->setTitle(Localize_cns("PAI_HANG_HERO_NAME") + holder.get(3).toString());
        elems[row + "_roleServer"]->setTitle(Localize_cns("SERVER_NAME") + serverName(holder.get(1)));
        const Value amount = holder.get(4);
        elems[row + "_roleAmount"]->setTitle(amount.isNumber() ? amount.toString() : "0");
    }
    const int n = rewards.isTable() ? static_cast<int>(rewards.len()) : 0;
    for (int j = 1; j <= kCells; ++j) {
        const std::string cell = cellOf(row, j);
        // Each cell is hidden first and shown again only when its pair is valid, so a reward from
        // an earlier filling can't remain visible.
        elems[cell]->setVisible(false);
        // n is the length of the reward list, not the number of valid pairs: if the second of
        // three is malformed, the first and third stay at 0 and 124 with a gap between them.
        elems[cell]->setPos(CellX(n, j), kCellY);
        const Value pair = j <= n ? rewards.get(j) : Value();
        if (!pair.isTable() || !pair.get(1).isNumber() || !pair.get(2).isNumber()) continue;
        const int64_t entry = pair.get(1).toInteger();
        elems[cell]->setVisible(true);
        elems[cell + "_frame"]->setImage(pay_rewards::FixedQualityFrame(entry));
        elems[cell + "_icon"]->setImage(GetItemImageNameByEntryId(entry).image);
        elems[cell + "_count"]->setTitle("x" + pair.get(2).toString());
        taps[cell + "_icon"] = Value(entry);
    }
}

// The position in the list is the rank, so an entry that isn't a table is passed over without
// shifting the ranks after it. If the hero's id is found in the third entry, the result is 3.
int HeroRank(const Value& roles) {
    const int64_t hero = GetHeroProperty("id").toInteger();
    for (size_t k = 1; roles.isTable() && k <= roles.len(); ++k) {
        const Value role = roles.get(static_cast<int64_t>(k));
        if (role.isTable() && role.get(2).toNumber(-1) == static_cast<double>(hero)) return static_cast<int>(k);
    }
    return 0;
}

std::string ServersLine(const Value& record) {
    const Value servers = record.get("servers");
    return Localize_cns("PAI_HANG_SERVERS") + (servers.isNil() ? std::string() : servers.toString());
}

}  // namespace rpg::recharge_rank
