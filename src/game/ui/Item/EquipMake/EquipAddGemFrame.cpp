/*
 * Sets and removes the gems of one equipment piece. setEquipInfoAndShow stores the piece, and
 * refreshFrame redraws three parts from it: the header card, the list of held gems and the piece's
 * own slots. pos is the selected slot; a tap on a gem asks to set it there, and the two buttons
 * ask to take out one gem or all. Each question notes its kind in asked_, and DialogCallBack sends
 * the matching request. nameToItem, posIsInUse and nameToEquipGems are rebuilt while drawing and
 * tell which gem a tap means.
 */
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/EquipStones.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kGemSlotSize = 100, kGemSlotGap = 40, kGemPanelW = 600, kGemSlotY = 50;
constexpr float kGemListY = 540, kGemListH = 230;
constexpr float kGemCellSize = 88;

// An empty part gives the slot button's own name, which refreshCurrentGems uses to hide button and
// level label in one loop.
std::string gemSlotPart(int k, const char* part) { return EquipAddGemFrame::slotName(k) + part; }
}  // namespace

WindowDesc EquipAddGemFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::RichDisplayer, .name = "hint1", .x = 20, .y = 88, .w = 600, .h = 30, .font = "ht_20_lc"},
        {.index_type = T::RichDisplayer, .name = "hint2", .x = 20, .y = 120, .w = 600, .h = 30, .font = "ht_20_lc"},
        {.index_type = T::Window, .name = "head", .x = 20, .y = 150, .w = 600, .h = 200},
    };
    equip_upgrade::addPieceCard(c, "card", "head", 0);
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "card_star", .parent = "card", .x = 480, .y = 20, .w = 50, .h = 50,
         .image = "icon_jx_star", .touchPassThrough = true},
        {.index_type = T::Label, .name = "card_starNum", .parent = "card", .x = 530, .y = 20, .w = 60, .h = 50,
         .font = "ht_26_lc_stroke_ublack", .color = "yellow", .touchPassThrough = true},
        {.index_type = T::Window, .name = "slotPanel", .x = 20, .y = 355, .w = kGemPanelW, .h = 175, .scale_image = "tips"},
        {.index_type = T::Label, .name = "slotTitle", .parent = "slotPanel", .x = 0, .y = 6, .w = kGemPanelW, .h = 34,
         .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::ScrollWidget, .name = "gemList", .x = 20, .y = kGemListY, .w = kGemPanelW, .h = kGemListH},
        {.index_type = T::Label, .name = "emptyLabel", .x = 20, .y = kGemListY + 90, .w = kGemPanelW, .h = 40,
         .titleKey = "WHEN_GEM_LIST_IS_EMPTY", .font = "ht_24_cc", .color = "navajowhite", .visible = false},
        {.index_type = T::Button, .name = "dismount", .x = 20, .y = 782, .w = 210, .h = 64, .titleKey = "DISMOUNT_GEM",
         .font = button, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &EquipAddGemFrame::onClickDisMount},
        {.index_type = T::Button, .name = "dismountAll", .x = 410, .y = 782, .w = 210, .h = 64,
         .titleKey = "DISMOUNT_ALL_GEM", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipAddGemFrame::onClickDisMountAll},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // Controls are made for the largest number of slots, all at x 0; refreshCurrentGems later
    // spaces out and shows as many as the piece has.
    for (int k = 1; k <= kSlots; ++k) {
        // The frame is 16 larger than the slot and placed 8 higher, and later 8 further left,
        // which gives an even border of 8 on each side.
        c.push_back({.index_type = T::Label, .name = gemSlotPart(k, "_frame"), .parent = "slotPanel", .x = 0, .y = kGemSlotY - 8,
                     .w = kGemSlotSize + 16, .h = kGemSlotSize + 16, .image = "wuPinDiKuang", .visible = false,
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Button, .name = slotName(k), .parent = "slotPanel", .x = 0, .y = kGemSlotY,
                     .w = kGemSlotSize, .h = kGemSlotSize, .image = "shenShiTianJia", .event_name = E::MouseUp,
                     .fun_index = &EquipAddGemFrame::onClickPos});
        c.push_back({.index_type = T::Label, .name = gemSlotPart(k, "_level"), .parent = "slotPanel", .x = 0, .y = kGemSlotY + 2,
                     .w = kGemSlotSize - 4, .h = 24, .font = "ht_20_rc_stroke_ublack", .color = "white",
                     .touchPassThrough = true});
    }
    return {.path = "Item/EquipMake/EquipAddGemFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c), .madeInCode = {"panel"}};
}

// ---- life

void EquipAddGemFrame::onLoad() {
    mElemList = equip_upgrade::dressWindow(mRootFrame);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("EQUIP_ADD_GEM"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &EquipAddGemFrame::onCloseFrame, this);
    createControls();
    // Filling cells also hangs on this event, since a refresh fills only those near the view.
    if (ui::Control* gems = mElemList["gemList"])
        ui_util::SubscribeEvent(gems, E::ScrollChange, &EquipAddGemFrame::onGemListScroll, this);
    equip_upgrade::writeRich(mElemList["hint1"], "#GANTANHAO " + Localize_cns("ADD_GEM_TIPS_TIPS"), "ublack", "ht_20_lc");
    equip_upgrade::writeRich(mElemList["hint2"], "#GANTANHAO " + Localize_cns("GEMS_RESONANCE_TIPS"), "ublack", "ht_20_lc");
    for (int k = 1; k <= kSlots; ++k)
        if (ui::Control* slot = mElemList[slotName(k)])
            ui_util::SubscribeEvent(slot, E::LongDown, &EquipAddGemFrame::onLongPressPos, this);
    // The counters must match the controls that exist: after a load there are no panels or cells,
    // and a stale count would make updateGemList and fillGemCells look for controls instead of
    // creating them.
    panelsMade = 0;
    cellsMade.clear();
    gemPanels_.clear();
    currentEquipGemNum = 0;
    slides_.make(mRootFrame, this, &EquipAddGemFrame::onSlideOutEnd);
}

void EquipAddGemFrame::onUnLoad() {
    slides_.drop();
    panelsMade = 0;
    cellsMade.clear();
    gemPanels_.clear();
    nameToItem.clear();
}

void EquipAddGemFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipAddGemFrame::refreshFrame, this);
    slides_.show();
    // Drawing comes before selecting: the refresh places the slot frames, and selectSlot then
    // shows the first one and sets pos back to 1 on each show.
    refreshFrame();
    selectSlot(1);
}

void EquipAddGemFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipAddGemFrame::refreshFrame, this);
    slides_.hide();
    // With the question dropped, an answer after hiding ends in Ask::None and sends nothing.
    asked_ = Ask::None;
    askedStone_ = Value();
    BaseWnd::onHide();
}

// Entry point for callers. The piece is stored before showWnd because the show draws from it.
void EquipAddGemFrame::setEquipInfoAndShow(const Value& item) {
    piece.take(item);
    showWnd();
}

void EquipAddGemFrame::onCloseFrame(const Value&) { slides_.slideOut(); }
void EquipAddGemFrame::onSlideOutEnd() { hideWnd(); }

int EquipAddGemFrame::slotCount(int64_t grade) {
    // The clamp keeps a grade's stone count within the kSlots controls made in describe; a
    // negative count becomes 0.
    return static_cast<int>(std::clamp<int64_t>(opEquipStarToStoneCount(grade), 0, kSlots));
}

// ---- refreshes

void EquipAddGemFrame::refreshFrame(const Value& args) {
    // A nil argument draws the piece as held; any other value first has it fetched again.
    if (!args.isNil()) piece.refetch();
    const Item* item = piece.get();
    if (!item || !LegendEquipRow(item->getEntryId()).isTable()) return;
    drawHeader(*item);
    updateGemList();
    refreshCurrentGems();
}

// The last attribute of `fixed_value` stands on the line, as each one replaces the one before.
void EquipAddGemFrame::drawHeader(const Item& item) {
    std::string line;
    if (const Table* values = item.getProperty("fixed_value").tablePtr())
        for (const auto& [index, value] : *values)
            line = ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "+" +
                   equip_upgrade::pieceValue(item.getType(), value.toNumber());
    equip_upgrade::drawPieceCard(mElemList, "card", item, equip_upgrade::enhanceLevel(item), line);
    if (ui::Control* stars = mElemList["card_starNum"])
        stars->setTitle(std::to_string(item.getProperty("equip_star").toInteger()));
}

// Panels and cells are made the first time a refresh needs them and reused by position after. A
// refresh places every panel; the cells are filled from the top as far as one view below the view
// reaches, and further as the list scrolls, so a refresh costs the cells in sight.
void EquipAddGemFrame::updateGemList() {
    nameToItem.clear();
    countText_.clear();
    countFormat_ = Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM");
    // Old cells are hidden before gemPanels_ is cleared, because filled is the record of how many
    // each panel showed. Otherwise a panel that shrinks from 7 stones to 3 would keep four old
    // cells visible.
    for (size_t k = 0; k < gemPanels_.size(); ++k)
        for (int c = 1; c <= gemPanels_[k].filled; ++c)
            if (ui::Control* cell = mElemList[cellName(static_cast<int>(k) + 1, c)]) cell->setVisible(false);
    gemPanels_.clear();
    const auto groups = equip_stones::heldByKind();
    // The label follows the whole gem store, not the groups drawn below.
    const bool empty = ItemSystem::getInstance()->getStoreItemList(itemRefStore::EquipStone).empty();
    if (ui::Control* label = mElemList["emptyLabel"]) label->setVisible(empty);
    for (int p = 1; p <= panelsMade; ++p)
        if (ui::Control* panel = mElemList[panelName(p)]) panel->setVisible(false);
    float y = 0;
    int p = 0;
    for (const auto& [kind, stones] : groups) {
        const std::string panel = panelName(++p);
        if (p > panelsMade) {
            const std::vector<ElemInfo> parts = {
                {.index_type = T::Window, .name = panel, .parent = "gemList", .x = 0, .y = 0, .w = kGemPanelW, .h = kPanelTitleH},
                {.index_type = T::Label, .name = panel + "_title", .parent = panel, .x = 10, .y = 4, .w = 300, .h = 32,
                 .font = "ht_24_lc_stroke_ublack", .color = "orange", .touchPassThrough = true},
            };
            ui_util::CreateElem(parts, mRootFrame, mElemList, this);
            panelsMade = p;
        }
        // Added before the check for a missing box, so that element k describes panel k + 1, as
        // the cell code expects.
        GemPanel& listed = gemPanels_.emplace_back();
        listed.y = y;
        listed.stones.reserve(stones.size());
        for (Item* stone : stones) listed.stones.push_back(Value(static_cast<Object*>(stone)));
        ui::Control* box = mElemList[panel];
        if (!box) continue;
        const int n = static_cast<int>(stones.size());
        // Rounds up to whole rows. If a row held 5 cells, 11 stones would give (11 + 4) / 5 = 3
        // rows, the last with one cell.
        const int rows = (n + kCellsAcross - 1) / kCellsAcross;
        const float h = kPanelTitleH + static_cast<float>(rows) * kCellRowH;
        box->setPos(0, y);
        box->setSize(kGemPanelW, h);
        box->setVisible(true);
        if (ui::Control* title = mElemList[panel + "_title"])
            title->setTitle(Localize_cns(equip_stones::listedKinds()[static_cast<size_t>(equip_stones::kindPosition(kind) - 1)].title));
        y += h;
    }
    if (auto* list = elem<ui::ScrollArea>("gemList")) {
        // The total height covers panels whose cells are not filled yet, so the scroll range is
        // right from the start.
        list->setContentSize(kGemPanelW, y);
        list->scrollTo(0, 0);
    }
    // Fills the top of the list explicitly rather than relying on scrollTo to raise a scroll
    // event. A second call does no harm, as filled cells are skipped.
    fillGemCells();
}

void EquipAddGemFrame::onGemListScroll(const Value&) { fillGemCells(); }

// Continues from where the last call stopped: filled records, per panel, how many cells have been
// handled, so a scroll adds the cells that came within reach and leaves the others alone. Cells
// are not emptied when they scroll out of sight.
void EquipAddGemFrame::fillGemCells() {
    auto* list = elem<ui::ScrollArea>("gemList");
    if (!list) return;
    // With a height of 230 and a scroll of 100, reach is 100 + 460 = 560, which is 230 below the
    // bottom edge at 330. The floor of 1 keeps reach above zero for an unscrolled list without
    // height.
    const float reach = list->scrollPos().y + 2 * std::max(list->height(), 1.0f);
    ItemSystem* items = ItemSystem::getInstance();
    for (size_t k = 0; k < gemPanels_.size(); ++k) {
        GemPanel& listed = gemPanels_[k];
        // Panels are stacked by rising y, so the first one beyond reach ends the work.
        if (listed.y >= reach) break;
        const int p = static_cast<int>(k) + 1;
        const std::string panel = panelName(p);
        int& made = cellsMade[p];
        const int n = static_cast<int>(listed.stones.size());
        for (int c = listed.filled + 1; c <= n; ++c) {
            const float cellY = kPanelTitleH + static_cast<float>((c - 1) / kCellsAcross) * kCellRowH;
            // Cells of a row share one y, so a row comes within reach or waits for a scroll as a
            // whole.
            if (listed.y + cellY >= reach) break;
            listed.filled = c;
            Item* stone = Item::from(listed.stones[static_cast<size_t>(c - 1)]);
            if (!stone) continue;
            const std::string cell = cellName(p, c);
            // Controls are made once per position; a later refresh comes here with c <= made and
            // only rewrites them, so the long press is not subscribed twice.
            if (c > made) {
                const std::vector<ElemInfo> parts = {
                    {.index_type = T::Button, .name = cell, .parent = panel, .x = 0, .y = 0, .w = kGemCellSize,
                     .h = kGemCellSize + 22, .event_name = E::MouseUp, .fun_index = &EquipAddGemFrame::onAddGem},
                    {.index_type = T::Label, .name = cell + "_lv", .parent = cell, .x = 0, .y = 2, .w = kGemCellSize - 4,
                     .h = 22, .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
                    {.index_type = T::Label, .name = cell + "_count", .parent = cell, .x = 0, .y = kGemCellSize, .w = kGemCellSize,
                     .h = 22, .font = "ht_20_cc", .color = "ublack", .touchPassThrough = true},
                };
                ui_util::CreateElem(parts, mRootFrame, mElemList, this);
                if (ui::Control* made_ = mElemList[cell]) ui_util::SubscribeEvent(made_, E::LongDown, &EquipAddGemFrame::onLongPressGem, this);
                made = c;
            }
            ui::Control* button = mElemList[cell];
            if (!button) continue;
            button->setPos(6 + static_cast<float>((c - 1) % kCellsAcross) * kCellPitch, cellY);
            button->setImage(GetItemImageName(*stone));
            button->setVisible(true);
            if (ui::Control* lv = mElemList[cell + "_lv"]) lv->setTitle("Lv." + stone->getRefProperty("level").toString());
            if (ui::Control* count = mElemList[cell + "_count"]) {
                // Stacks of one entry show one count: each entry is counted once a refresh.
                auto [at, fresh] = countText_.try_emplace(stone->getEntryId());
                if (fresh) at->second = format(countFormat_, items->ItemCount(stone->getEntryId()));
                count->setTitle(at->second);
            }
            // Ties the cell's name to the stone it now shows; onAddGem and onLongPressGem look it
            // up.
            nameToItem[cell] = Value(static_cast<Object*>(stone));
        }
    }
}

void EquipAddGemFrame::refreshCurrentGems() {
    // Everything is hidden and both maps are emptied before the piece is checked, so a piece that
    // is gone leaves no slots on screen and no gems to tap.
    for (int k = 1; k <= kSlots; ++k)
        for (const char* part : {"", "_level"})
            if (ui::Control* c = mElemList[gemSlotPart(k, part)]) c->setVisible(false);
    posIsInUse.clear();
    nameToEquipGems.clear();
    const Item* item = piece.get();
    if (!item) return;
    const int n = slotCount(item->getRefProperty("equipStar").toInteger());
    if (ui::Control* title = mElemList["slotTitle"]) title->setTitle(format(Localize_cns("ADD_GEM_TIPS"), n));
    // Centres the row: 3 slots take 3 * 100 + 2 * 40 = 380 of 600, so they start at 110, 250 and
    // 390.
    const float firstX = (kGemPanelW - kGemSlotSize * static_cast<float>(n) - kGemSlotGap * static_cast<float>(n - 1)) / 2;
    const Value gems = item->getProperty("equip_gems");
    currentEquipGemNum = 0;
    if (const Table* held = gems.tablePtr()) currentEquipGemNum = static_cast<int64_t>(held->size());
    // Both buttons need at least one set gem, which is why onClickDisMountAll does not check the
    // count itself.
    for (const char* name : {"dismount", "dismountAll"})
        if (ui::Control* b = mElemList[name]) b->setEnabled(currentEquipGemNum > 0);
    for (int k = 1; k <= n; ++k) {
        const float x = firstX + static_cast<float>(k - 1) * (kGemSlotSize + kGemSlotGap);
        ui::Control* slot = mElemList[slotName(k)];
        ui::Control* level = mElemList[gemSlotPart(k, "_level")];
        if (ui::Control* frame = mElemList[gemSlotPart(k, "_frame")]) frame->setPos(x - 8, kGemSlotY - 8);
        if (!slot) continue;
        slot->setPos(x, kGemSlotY);
        slot->setVisible(true);
        if (level) level->setPos(x, kGemSlotY + 2);
        // Gem positions run from 1. A nil entry is an empty slot and stays out of both maps, which
        // is how onAddGem and onClickDisMount tell a free slot from a used one.
        const Value entry = gems.get(k);
        if (entry.isNil()) {
            slot->setImage("shenShiTianJia");
            continue;
        }
        posIsInUse[k] = true;
        nameToEquipGems[k] = entry.toInteger();
        slot->setImage(GetItemImageNameByEntryId(entry).image);
        const Value info = ItemSystem::getInstance()->getItemTemplateInfo(entry);
        if (level && info.isTable()) {
            level->setTitle("Lv." + info.get("level").toString());
            level->setVisible(true);
        }
    }
}

void EquipAddGemFrame::selectSlot(int k) {
    // At most one frame shows, and pos names the slot for the set and remove requests.
    // refreshCurrentGems does not touch the frames' visibility, so the selection survives an item
    // update.
    for (int s = 1; s <= kSlots; ++s)
        if (ui::Control* frame = mElemList[gemSlotPart(s, "_frame")]) frame->setVisible(s == k);
    pos = k;
}

// ---- taps

void EquipAddGemFrame::onClickPos(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int k = c ? ui_util::RowOfName(c->name(), "slot") : 0;
    if (k >= 1 && k <= kSlots) selectSlot(k);
}

void EquipAddGemFrame::onLongPressPos(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int k = c ? ui_util::RowOfName(c->name(), "slot") : 0;
    const auto at = nameToEquipGems.find(k);
    if (at != nameToEquipGems.end()) equip_upgrade::showPreviewTips(at->second, true);
}

void EquipAddGemFrame::onAddGem(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const auto at = c ? nameToItem.find(c->name()) : nameToItem.end();
    if (at == nameToItem.end() || !piece.get()) return;
    // The stone is kept next to the kind of question because DialogCallBack takes neither from its
    // arguments.
    asked_ = Ask::Set;
    askedStone_ = at->second;
    const char* key = posIsInUse.contains(pos) ? "DISMOUNT_GEM_TIPS" : "ADD_GEM_CONFIRM";
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns(key), opEquipStoneConfig::OffRmbGold), this);
}

void EquipAddGemFrame::onLongPressGem(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const auto at = c ? nameToItem.find(c->name()) : nameToItem.end();
    if (at == nameToItem.end()) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", at->second}, {"petInfo", Value()}, {"source", "shop"}}));
}

void EquipAddGemFrame::onClickDisMount(const Value&) {
    // A selected slot without a gem gets a tip and no question, and asked_ stays as it was.
    if (!posIsInUse.contains(pos)) return MsgSystem::getInstance()->AddTagTips(Localize_cns("THE_POS_IS_EMPTY"));
    asked_ = Ask::Off;
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("DISMOUNT_GEM_TIPS"), opEquipStoneConfig::OffRmbGold), this);
}

void EquipAddGemFrame::onClickDisMountAll(const Value&) {
    asked_ = Ask::OffAll;
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("DISMOUNT_GEM_TIPS"), opEquipStoneConfig::OffRmbGold), this);
}

// Returns false in silence when the balance suffices, an exact match included. On true it has
// already told the player and opened the top-up, so callers just stop.
bool EquipAddGemFrame::shortOfDiamonds(int64_t price) {
    if (GetHeroProperty("gold").toInteger() >= price) return false;
    MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    pay_rewards::OpenTopUp(2);
    return true;
}

void EquipAddGemFrame::DialogCallBack(bool result, const Value&) {
    // Everything is copied and reset first, so an answer is used once. The piece is read afresh,
    // since it may have gone while the dialog was open, and without it nothing is sent.
    const Ask asked = asked_;
    const Value stone = askedStone_;
    asked_ = Ask::None;
    askedStone_ = Value();
    const Item* item = piece.get();
    if (!result || !item) return;
    switch (asked) {
        case Ask::Set: {
            const Item* chosen = Item::from(stone);
            if (!chosen) return;
            // The slot is the one selected when the answer comes, as pos is not stored with the
            // question.
            sendEquipSetStone(item->getId(), chosen->getId(), pos);
            return;
        }
        case Ask::Off:
            if (shortOfDiamonds(opEquipStoneConfig::OffRmbGold)) return;
            sendEquipOffStone(item->getId(), pos);
            return;
        case Ask::OffAll:
            // The price rises with the number of gems: 3 gems cost three times OffRmbGold. The
            // count is the one taken by the last refreshCurrentGems that found a piece.
            if (shortOfDiamonds(currentEquipGemNum * opEquipStoneConfig::OffRmbGold)) return;
            sendEquipOffStoneAll(item->getId());
            return;
        case Ask::None: return;
    }
}

}  // namespace rpg
