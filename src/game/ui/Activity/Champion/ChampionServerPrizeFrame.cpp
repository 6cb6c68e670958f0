/*
 * Builds one scroll row per milestone read from the CSV table, then fills in the player who got
 * there first once the server's list arrives. Rows are created in onLoad in table order, and
 * updateFirstPassWnd finds them again by that same order. The list reaches savePrizeStateList
 * either through the EXCITE_DATA event, heard between onShow and onHide, or through layerCall,
 * which stores it without painting. getNearRankPrize reads the same stored list to answer which
 * milestone is still open.
 */
#include "game/ui/Activity/Champion/ChampionServerPrizeFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Activity/Champion/ChampionMilestones.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Also the prefix of the row control names: updateFirstPassWnd rebuilds them as this text plus
// "_item" and a number, so the two uses must stay equal.
constexpr const char* kServerList = "server_list";
constexpr const char* kServerMilestones = "data\\config\\ExcitingPoint\\ExciteServerJJCRank.csv";
constexpr float kServerW = 640, kServerH = 900;
}  // namespace

WindowDesc ChampionServerPrizeFrame::describe() {
    return {.path = "Activity/Champion/ChampionServerPrizeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = kServerW, .h = kServerH, .scale_image = "diKuang1"},
                {.index_type = T::Label, .name = "title", .x = 120, .y = 20, .w = 400, .h = 40, .titleKey = "SERVER_ACTIVITY",
                 .font = "ht_28_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Button, .name = "close_btn", .x = 480, .y = 820, .w = 140, .h = 64, .titleKey = "RETURN_TITLE",
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .scale_image = "anNiu1_default",
                 .event_name = E::MouseUp, .fun_index = &ChampionServerPrizeFrame::OnClickClose},
            }};
}

void ChampionServerPrizeFrame::init(Args&) {
    firstShow = true;
    milestones::readRows(kServerMilestones);
}

void ChampionServerPrizeFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kServerW, kServerH, 0, 30);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kServerList, mElemList, ui::Rect::xywh(20, 80, kRowW, 720));
    // Rows are numbered from 1 by their place in the table, not by the milestone's own index.
    // updateFirstPassWnd counts the same way.
    int k = 0;
    for (const milestones::Row& m : milestones::readRows(kServerMilestones)) {
        auto [row, made] = list_->getItemWindow(++k, kRowW, kRowH, 0, 6, 0);
        // Cells are created only for a row that is new, so a row the list hands back a second time
        // does not get a second set.
        if (!row || !made) continue;
        const std::string r = row->name();
        std::vector<ElemInfo> cells = {
            {.index_type = T::Label, .name = r + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao"},
            {.index_type = T::Label, .name = r + "_title", .x = 16, .y = 6, .w = 400, .h = 30, .font = "ht_24_lc", .color = "gold"},
            {.index_type = T::Label, .name = r + "_headFrame", .x = 450, .y = 14, .w = 80, .h = 80, .image = "kuang_1"},
            {.index_type = T::Label, .name = r + "_head", .x = 454, .y = 18, .w = 72, .h = 72},
            {.index_type = T::Label, .name = r + "_player", .x = 410, .y = 96, .w = 160, .h = 28, .titleKey = "PRIZE_NO_PLAYER",
             .font = "ht_20_cc", .color = "white"},
        };
        const std::vector<milestones::Prize> prizes = milestones::prizesOf(m);
        for (size_t p = 0; p < prizes.size(); ++p) {
            const std::string cell = r + "_prize" + std::to_string(p + 1);
            // Each prize takes a 130 wide slot: x is 16, 146 and 276 for the first three. The
            // amount label ends at x + 128, so a third prize stops at 404, just left of the player
            // label at 410.
            const float x = 16 + static_cast<float>(p) * 130;
            const std::string image = prizes[p].kind == "gold"   ? "zhuanShi"
                                      : prizes[p].kind == "coin" ? "jinBi"
                                                                 : GetItemImageNameByEntryId(prizes[p].entry).image;
            cells.push_back({.index_type = T::Label, .name = cell, .x = x, .y = 40, .w = 70, .h = 70, .image = "kuang_1"});
            cells.push_back({.index_type = T::Label, .name = cell + "_icon", .x = x + 4, .y = 44, .w = 62, .h = 62, .image = image});
            cells.push_back({.index_type = T::Label, .name = cell + "_num", .x = x + 72, .y = 70, .w = 56, .h = 28,
                             .font = "ht_20_lc", .color = "white"});
        }
        ui_util::CreateElem(cells, mRootFrame, mElemList, this, row);
        // Texts are set after CreateElem because the labels are looked up in mElemList, which has
        // them only once they are created.
        if (ui::Control* c = mElemList[r + "_title"]) c->setTitle(format(Localize_cns("TITLE_TIP_ENTER_GET"), m.threshold));
        for (size_t p = 0; p < prizes.size(); ++p)
            if (ui::Control* c = mElemList[r + "_prize" + std::to_string(p + 1) + "_num"])
                c->setTitle((prizes[p].kind == "item" ? "x" : "") + std::to_string(prizes[p].amount));
    }
    list_->refreshScroll(true);
}

// Clearing the pointer after Delete keeps a repeated unload from deleting the list twice.
void ChampionServerPrizeFrame::onUnLoad() {
    if (list_) Delete(list_);
    list_ = nullptr;
}

void ChampionServerPrizeFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::EXCITE_DATA, &ChampionServerPrizeFrame::setPrizeStateList, this);
    // init raises this flag, so the list is requested on the first show after it and not on later
    // ones.
    if (firstShow) {
        firstShow = false;
        milestones::askList("serverjjc");
    }
}

void ChampionServerPrizeFrame::onHide() {
    UnRegisterEvent(EventDefine::EXCITE_DATA, &ChampionServerPrizeFrame::setPrizeStateList, this);
    BaseWnd::onHide();
}

Value ChampionServerPrizeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updatePrizeStateList") {
        updatePrizeStateList(args);
        return Value();
    }
    return BaseWnd::layerCall(operation, args);
}

void ChampionServerPrizeFrame::OnClickClose(const Value&) { hideWnd(); }

// A record stored under a milestone's index means somebody has reached it, so the callback accepts
// the indexes with none. While no list is held, every milestone counts as open and the table is
// not looked into.
int64_t ChampionServerPrizeFrame::getNearRankPrize(int64_t selfRank) {
    const bool known = savePrizeStateList.isTable();
    if (!known) milestones::askList("serverjjc");
    return milestones::nearestBelow(milestones::readRows(kServerMilestones), selfRank, [&](int64_t index) {
        return !known || savePrizeStateList.get(Value(index)).isNil();
    });
}

void ChampionServerPrizeFrame::setPrizeStateList(const Value& args) {
    // The event also carries other excite types, which must not overwrite this window's list.
    if (args.get("exciteType").toString() != "serverjjc") return;
    updatePrizeStateList(args.get("exciteData"));
    if (isVisible()) updateFirstPassWnd();
}

// Records are keyed by milestone index while rows are named by position: for k = 2 the row is
// "server_list_item3" and its record is the one under rows[2].index. A milestone without a record
// keeps the "PRIZE_NO_PLAYER" text it was created with.
void ChampionServerPrizeFrame::updateFirstPassWnd() {
    const Table* list = savePrizeStateList.tablePtr();
    if (!list) return;
    const std::vector<milestones::Row>& rows = milestones::readRows(kServerMilestones);
    for (size_t k = 0; k < rows.size(); ++k) {
        const Value record = list->get(Value(rows[k].index));
        if (!record.isTable()) continue;
        const std::string r = std::string(kServerList) + "_item" + std::to_string(k + 1);
        if (!mElemList.contains(r + "_head")) continue;
        if (ui::Control* c = mElemList[r + "_head"]) c->setImage("pet_player");
        if (ui::Control* c = mElemList[r + "_player"]) c->setTitle(record.get(Value(2)).toString());
    }
}

}  // namespace rpg
