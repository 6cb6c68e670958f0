/*
 * Keeps a sliding panel of nearby players as a snapshot. A fill takes the players' property
 * records into shown_; the scroll list then calls back for the rows near the view, and each
 * written row stores its record in controlDataTable_ under its window's name, which is how a tap
 * finds its player. initListWindow must come first: before it, and after drop, taps and slides do
 * nothing. The panel counts as open while it is visible, so also during its slide out.
 */
#include "game/ui/Activity/NearbyPlayerList.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

namespace {
constexpr const char* kNearbyListName = "list_window_list";
constexpr float kNearbyListX = 5, kNearbyListY = 20;
constexpr float kNearbyRefreshX = 25, kNearbyRefreshY = 368, kNearbyRefreshW = 120, kNearbyRefreshH = 60;
// Four icons of 30 from x 100 end at 220, inside the row's width of 230; their bottom at 10 + 30 =
// 40 is where the name starts when icons are shown.
constexpr float kNearbyStatusX = 100, kNearbyStatusY = 10, kNearbyStatusSize = 30;

std::string nearbyPart(const std::string& row, const char* name) { return row + name; }
std::string nearbyStatusPlace(const std::string& row, int i) { return row + "_status" + std::to_string(i); }
}  // namespace

// The order is the priority: when more than four kinds match, the earlier entries take the places.
// The team and teammate kinds share one image and differ only in the enabled flag.
const NearbyPlayerList::StatusIcon NearbyPlayerList::kStatusIcons[7] = {
    {opStatusType::STATUS_TYPE_FIGHT, "TB_zhanDou", true},
    {opStatusType::STATUS_TYPE_TICKET, "TB_lingPai", true},
    {opStatusType::STATUS_TYPE_TEAM, "TB_duiZhang", true},
    {opStatusType::STATUS_TYPE_TEAMMATE, "TB_duiZhang", false},
    {opStatusType::STATUS_TYPE_EREN, "TB_eRen", true},
    {opStatusType::STATUS_TYPE_BAOTU, "TB_baoTu", true},
    {opStatusType::STATUS_TYPE_MOTOU, "TB_moTou", true},
};

// Row 3 is "list_window_list_item3".
std::string NearbyPlayerList::rowName(int k) { return std::string(kNearbyListName) + "_item" + std::to_string(k); }

void NearbyPlayerList::initListWindow(const Setup& setup, ElemList& elemList) {
    using T = ui::ControlType;
    // A second call is ignored until drop has cleared panel_. The element list is kept by pointer,
    // so it must live as long as the rows are in use.
    if (panel_ || !setup.panel) return;
    setup_ = setup;
    elems_ = &elemList;
    panel_ = setup.panel;
    if (ui::DrawOp* bg = ui_util::CreateNormalImagePtr(panel_, "zuDuiQi")) bg->mirrored = true;
    ui_util::CreateElem({{.index_type = T::Button, .name = nearbyPart(panel_->name(), "_refresh"), .x = kNearbyRefreshX,
                          .y = kNearbyRefreshY, .w = kNearbyRefreshW, .h = kNearbyRefreshH, .titleKey = "LOGIN_REFRESH",
                          .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                          .event_name = ui::UiEvent::MouseUp, .fun_index = setup.onRefresh}},
                        setup.rootFrame, elemList, setup.owner, panel_);
    list_ = UIScrollList::New(setup.rootFrame, panel_);
    list_->createScrollWidget(kNearbyListName, elemList, ui::Rect::xywh(kNearbyListX, kNearbyListY, kListW, kListH));
    // Only the rows near the view are made, each written from the snapshot of the last fill.
    list_->setLazyRows(kRowW, kRowH, [this](int k, ui::Control* window, bool made) {
        // A newly made row needs its controls before they can be filled. Rows count from 1, so row
        // 1 reads shown_[0]; a row beyond the snapshot is not filled.
        if (made) initItemWindow(window, k);
        if (static_cast<size_t>(k) <= shown_.size()) refreshItemWindow(window, shown_[static_cast<size_t>(k) - 1]);
    });
    slideIn_ = MoveAction::New(panel_, kSlideMs,
                               Value::record({{"startX", setup.inFromX}, {"startY", setup.y}, {"endX", setup.inToX},
                                              {"endY", setup.y}, {"moveType", "inertional"}}));
    // The way out is the way in with the two x values swapped. Its handler hides the panel, and
    // only then does isOpen answer false.
    slideOut_ = MoveAction::New(
        panel_, kSlideMs,
        Value::record({{"startX", setup.inToX}, {"startY", setup.y}, {"endX", setup.inFromX}, {"endY", setup.y},
                       {"moveType", "inertional"}}),
        ActionHandler([this](Object*, Object*) { hideListWindow(); }), setup.owner);
    panel_->setVisible(false);
}

// The released pointers are nulled, so a second drop, such as the destructor's after the screen's
// unload, finds nothing to delete.
void NearbyPlayerList::drop() {
    if (slideIn_) Delete(slideIn_);
    if (slideOut_) Delete(slideOut_);
    if (list_) Delete(list_);
    slideIn_ = slideOut_ = nullptr;
    list_ = nullptr;
    panel_ = nullptr;
    elems_ = nullptr;
    controlDataTable_.clear();
    shown_.clear();
}

// ---- filling

bool NearbyPlayerList::refreshPlayerList() {
    if (!list_) return false;
    const std::vector<Player*> players = ActorManager::getInstance()->getPlayerList();
    // This check stands before the clearing, so on an empty map the old rows keep their records
    // and can still be tapped.
    if (players.empty()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("BROKENHISTROY_FUJINMEIREN"));
        return false;
    }
    controlDataTable_.clear();
    shown_.clear();
    shown_.reserve(players.size());
    // Property records are kept instead of Player pointers, so a row can be drawn after its player
    // has left; a tap looks the player up again by id.
    for (Player* player : players) shown_.push_back(player->getPropertyInfo());
    // The snapshot must be complete before the row count is set, because the row callback reads
    // shown_ by index.
    list_->setRowCount(static_cast<int>(shown_.size()));
    return true;
}

void NearbyPlayerList::initItemWindow(ui::Control* window, int) {
    using T = ui::ControlType;
    // The row window's name prefixes its controls, so all rows can share one element list. Touches
    // pass through the labels to the "_bg" button, whose parent is the row window that
    // onClickPlayer looks up.
    const std::string& row = window->name();
    std::vector<ElemInfo> c{
        {.index_type = T::Button, .name = nearbyPart(row, "_bg"), .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "hunDunDiKuang", .event_name = ui::UiEvent::Click, .fun_index = setup_.onRow},
        {.index_type = T::Label, .name = nearbyPart(row, "_frame"), .x = 6, .y = 11, .w = 88, .h = 88,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = nearbyPart(row, "_head"), .x = 10, .y = 15, .w = 80, .h = 80,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = nearbyPart(row, "_name"), .x = kNearbyStatusX, .y = kNameYPlain, .w = 125, .h = 30,
         .title = "", .font = "ht_20_lc_stroke", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = nearbyPart(row, "_level"), .x = kNearbyStatusX, .y = kLevelYPlain, .w = 125, .h = 30,
         .title = "", .font = "ht_20_lc_stroke", .color = "lime", .touchPassThrough = true},
    };
    for (int i = 1; i <= kStatusPlaces; ++i)
        c.push_back({.index_type = T::Label, .name = nearbyStatusPlace(row, i),
                     .x = kNearbyStatusX + static_cast<float>(i - 1) * kNearbyStatusSize, .y = kNearbyStatusY, .w = kNearbyStatusSize,
                     .h = kNearbyStatusSize, .touchPassThrough = true});
    ui_util::CreateElem(c, setup_.rootFrame, *elems_, setup_.owner, window);
}

void NearbyPlayerList::refreshItemWindow(ui::Control* window, const Value& config) {
    ElemList& e = *elems_;
    const std::string& row = window->name();
    const int64_t body = config.get("body").toInteger();
    const PetSystem& pets = *PetSystem::getInstance();
    e[nearbyPart(row, "_frame")]->setImage(pets.getPetQualityCase(body));
    e[nearbyPart(row, "_head")]->setImage(pets.getPetIconImage(body).first);
    e[nearbyPart(row, "_name")]->setTitle(config.get("name").toString());
    e[nearbyPart(row, "_level")]->setTitle("Lv " + config.get("level").toString());
    // Written again at each refill of the window, so a tap finds the player now shown in it.
    controlDataTable_[row] = config;

    // The places are reset first, since the window may still carry icons of an earlier fill,
    // possibly one drawn disabled.
    for (int i = 1; i <= kStatusPlaces; ++i) {
        ui::Control* place = e[nearbyStatusPlace(row, i)];
        place->setImage("");
        place->setEnabled(true);
    }
    int shown = 0;
    const Value status = config.get("status");
    if (status.isNumber()) {
        const int64_t bits = status.toInteger();
        for (const StatusIcon& icon : kStatusIcons) {
            // All bits of a kind must be set: a kind of 6 would need both 2 and 4, so a status of
            // 4 would not match it.
            if ((bits & icon.kind) != icon.kind) continue;
            // A fifth match ends the loop with shown at 5; that does no harm, as later code only
            // asks whether it is above 0.
            if (++shown > kStatusPlaces) break;
            ui::Control* place = e[nearbyStatusPlace(row, shown)];
            place->setImage(icon.image);
            place->setEnabled(icon.enabled);
        }
    }
    const bool icons = shown > 0;
    ui::Control* name = e[nearbyPart(row, "_name")];
    ui::Control* level = e[nearbyPart(row, "_level")];
    // Only y changes: with icons the name and level move down to 40 and 70, without them they
    // return to 18 and 58.
    name->setPos(name->x(), icons ? kNameYIcons : kNameYPlain);
    level->setPos(level->x(), icons ? kLevelYIcons : kLevelYPlain);
}

// ---- taps

void NearbyPlayerList::onClickBtn() {
    if (!panel_) return;
    if (panel_->isVisible()) return hideListAction();
    // The fill comes before the panel is made visible, so with nobody around only the tip appears
    // and the panel stays hidden.
    if (!refreshPlayerList()) return;
    panel_->setVisible(true);
    slideIn_->stop();
    slideIn_->run();
}

void NearbyPlayerList::onClickRefreshBtn() {
    if (!refreshPlayerList()) hideListAction();
}

void NearbyPlayerList::onClickPlayer(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    const ui::Control* row = tapped ? tapped->parent() : nullptr;
    if (!row) return;
    // The button itself is not in the table; its parent's name is the key.
    auto it = controlDataTable_.find(row->name());
    if (it == controlDataTable_.end()) return;
    const Value record = it->second;
    if (!ActorManager::getInstance()->getPlayer(record.get("id").toInteger())) {
        // The refill drops the row of the player who left. If nobody remains it also shows its own
        // tip and slides the panel out.
        onClickRefreshBtn();
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAT_ERROR_MUBIAO"));
        return;
    }
    // The card receives the record of the last fill, so its values are as old as the list.
    WngMrg::getInstance()->callWindow("MainMenuTopHeadFrame", "setWindowInfo", record);
}

void NearbyPlayerList::onMouseDown(const Value& args, const ui::Control* hitArea) {
    if (!isOpen() || !hitArea) return;
    const ui::Point at{static_cast<float>(args.get("x").toNumber()), static_cast<float>(args.get("y").toNumber())};
    if (!hitArea->screenRect().contains(at)) hideListAction();
}

// ---- slides

bool NearbyPlayerList::isOpen() const { return panel_ && panel_->isVisible(); }

// Both slides are created together, so testing one is enough. The slide in is stopped first, or
// two moves would drive the panel at once.
void NearbyPlayerList::hideListAction() {
    if (!slideOut_) return;
    slideIn_->stop();
    slideOut_->stop();
    slideOut_->run();
}

void NearbyPlayerList::hideListWindow() {
    if (panel_) panel_->setVisible(false);
}

// The slides stop before the panel is hidden, so neither goes on moving a hidden panel.
void NearbyPlayerList::hidePanel() {
    stopSlides();
    hideListWindow();
}

void NearbyPlayerList::stopSlides() {
    if (slideIn_) slideIn_->stop();
    if (slideOut_) slideOut_->stop();
}

}  // namespace rpg
