/*
 * Runs the window in which a fairy's four growth values are rolled anew, some of them locked, and
 * the result is then taken or refused. The state lives in two places: the locks in this window,
 * and the pending roll in the record's remakeProperty, which decides whether a remake is offered
 * or an answer is asked for. The three main buttons send requests once their checks pass and leave
 * the record alone; FAIRY_UPDATE then brings the redraw. Item and gold events refresh only the
 * counts and the cost text.
 */
#include "game/ui/Fairy/FairyRemakeFrame.h"

#include <cmath>

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Both layouts are centred on x 320 with cells 108 wide: alone, 266 + 54 = 320; as a pair, the
// cells span 192 to 300 and 340 to 448, whose middle is 320 too.
constexpr float kCellY = 700, kCellAloneX = 266, kCellLeftX = 192, kCellRightX = 340;
// Shared by refreshSelectedFairy, refreshLocks, onRemake and sendEntry, so the log text alone does
// not tell which of them found no record.
constexpr const char* kNoFairy = "FairyRemakeFrame.refreshSelectedFairy fairyInfo do not Exist";
constexpr const char* kRowFont = "ht_24_cc";

// k counts from 0 but the name counts from 1: row 0 is "lock_1". onLock parses the number and
// takes the 1 off again.
std::string lockName(int k) { return "lock_" + std::to_string(k + 1); }
std::string rowName(int k) { return "attr_" + std::to_string(k + 1); }

void addCell(std::vector<ElemInfo>& c, const std::string& cell, float x, const EventHandler& tap) {
    c.push_back({.index_type = T::Window, .name = cell, .x = x, .y = kCellY, .w = 108, .h = 140});
    c.push_back({.index_type = T::Button, .name = cell + "_icon", .parent = cell, .x = 4, .y = 4, .w = 100, .h = 100,
                 .event_name = E::MouseUp, .fun_index = tap});
    // The frame lies over the icon button and is larger than it, so it has to let touches through
    // for the tap to reach the button.
    c.push_back({.index_type = T::Label, .name = cell + "_frame", .parent = cell, .x = 0, .y = 0, .w = 108, .h = 108,
                 .image = "kuang_1", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = cell + "_count", .parent = cell, .x = 0, .y = 108, .w = 108, .h = 30,
                 .font = "ht_22_cc", .color = "white"});
}
}  // namespace

WindowDesc FairyRemakeFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "shadow", .x = 220, .y = 300, .w = 200, .h = 50, .image = "buXiaYinYing"},
        {.index_type = T::ActorViewer, .name = "actorView", .x = 180, .y = 90, .w = 280, .h = 240, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "remakeTips", .x = 30, .y = 345, .w = 580, .h = 30,
         .font = "ht_18_lc_stroke_2_ublack", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
    };
    for (int k = 0; k < 4; ++k) {
        const float y = 390 + static_cast<float>(k) * 60;
        // The starting picture is the one onLock uses for an open lock, which agrees with the
        // flags cleared in onLoad.
        c.push_back({.index_type = T::Button, .name = lockName(k), .x = 30, .y = y, .w = 50, .h = 50, .image = "btn_lock_2",
                     .event_name = E::MouseUp, .fun_index = &FairyRemakeFrame::onLock});
        c.push_back({.index_type = T::RichDisplayer, .name = rowName(k), .x = 90, .y = y, .w = 520, .h = 50, .font = kRowFont,
                     .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER});
    }
    // Stays hidden until showCost finds locks that the held lock items do not cover.
    c.push_back({.index_type = T::Label, .name = "costBar", .x = 30, .y = 640, .w = 580, .h = 44, .scale_image = "tips_hengTiao",
                 .visible = false});
    c.push_back({.index_type = T::RichDisplayer, .name = "costLine", .parent = "costBar", .x = 0, .y = 0, .w = 580, .h = 44,
                 .font = kRowFont, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER});
    addCell(c, "remakeCell", kCellAloneX, &FairyRemakeFrame::onItemIconClick);
    addCell(c, "lockCell", kCellRightX, &FairyRemakeFrame::onLockItemIconClick);
    c.back().visible = true;
    // All three buttons are created together, but refreshFrame shows either the middle one or the
    // outer two, depending on whether a roll is pending.
    for (const auto& [name, key, x, fn] :
         {std::tuple{"keepBtn", "BUTIHUAN", 60.f, &FairyRemakeFrame::onDoNotReplace},
          std::tuple{"remakeBtn", "REMAKE_NOW", 235.f, &FairyRemakeFrame::onRemake},
          std::tuple{"replaceBtn", "DIANJITIHUAN", 410.f, &FairyRemakeFrame::onReplace}})
        c.push_back({.index_type = T::Button, .name = name, .x = x, .y = 860, .w = 170, .h = 70, .titleKey = key, .font = button,
                     .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = fn});
    return {.path = "Fairy/FairyRemakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void FairyRemakeFrame::onLoad() {
    mElemList = fairy_util::dressPopup(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, "FAIRY_REMAKE", &FairyRemakeFrame::onReturn,
                                       this, false);
    if (ui::Control* back = mElemList["return"]) back->setPos(back->x() + 200, back->y());
    createControls();
    // Locks are cleared on loading and not on showing, so a choice outlasts hiding as long as the
    // window stays loaded.
    locked.fill(false);
    if (ui::Control* cell = mElemList["lockCell"]) cell->setVisible(false);
    equip_upgrade::writeRich(mElemList["remakeTips"],
                             "#GANTANHAO" + format(Localize_cns("REMAKE_TIPS"), opFairyConfig::ReformGold), "oldlace",
                             "ht_18_lc_stroke_2_ublack");
    for (const auto& [cell, entry] : {std::pair{"remakeCell", kRemakeItem}, std::pair{"lockCell", kLockItem}})
        if (ui::Control* icon = mElemList[std::string(cell) + "_icon"]) icon->setImage("item_" + std::to_string(entry));
    slides_.make(mRootFrame, this, &FairyRemakeFrame::onSlideOutEnd);
}

void FairyRemakeFrame::onUnLoad() {
    // Usually onHide has released the model already; releaseModel then finds a null pointer and
    // returns.
    releaseModel();
    slides_.drop();
}

void FairyRemakeFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairyRemakeFrame::refreshFrame, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &FairyRemakeFrame::refreshHeroGold, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &FairyRemakeFrame::refreshDaoJu, this);
    slides_.show();
    refreshFrame();
}

void FairyRemakeFrame::onHide() {
    // The three removals match the registrations in onShow one for one; a handler added there
    // needs its line here.
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairyRemakeFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &FairyRemakeFrame::refreshHeroGold, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &FairyRemakeFrame::refreshDaoJu, this);
    slides_.hide();
    releaseModel();
    BaseWnd::onHide();
}

void FairyRemakeFrame::onCloseFrame() { hideWnd(); }
void FairyRemakeFrame::onReturn(const Value&) { slides_.slideOut(); }
void FairyRemakeFrame::onSlideOutEnd() { popShowWnd(); }

void FairyRemakeFrame::releaseModel() {
    if (!model_) return;
    // The model leaves the viewer before it is deleted, so the viewer does not keep a deleted
    // actor. Clearing the pointer makes a second call harmless and lets refreshSelectedFairy
    // create a new model.
    model_->leaveViewer(elem<ui::ActorViewer>("actorView"));
    Delete(model_);
    model_ = nullptr;
}

// ---- values

int64_t FairyRemakeFrame::lockCost(int locks, int64_t lockItems) {
    // Held lock items cover locks first, and each lock beyond them costs ReformGold: 3 locks with
    // 1 item cost 2 * ReformGold, while 2 locks with 2 items cost nothing.
    return locks <= lockItems ? 0 : (locks - lockItems) * opFairyConfig::ReformGold;
}

double FairyRemakeFrame::getMaxRatio(const Value& entry, int field) {
    // Finds the highest ratio the reform table lists for this fairy and attribute, taken from
    // column 2 of each row. With values 0.8, 1.5 and 1.2 the result is 1.5; without rows or
    // without numbers it is 1, so the maximum in attributeLine still has a factor.
    const Value rows = FairyReformConfig(entry).get("index").get(field);
    const Table* list = rows.tablePtr();
    if (!list || list->empty()) return 1;
    bool any = false;
    double best = 0;
    for (const auto& [k, row] : *list) {
        const Value v = row.get(2);
        if (!v.isNumber()) continue;
        // The first number replaces the starting 0 instead of being compared with it, so the
        // result is always a value from the table.
        best = any ? std::max(best, v.toNumber()) : v.toNumber();
        any = true;
    }
    return any ? best : 1;
}

// Builds one row: the current value, its reachable maximum and, with a roll pending, the value
// after replacing. G is the growth of the fairy's level, H the hero's level, g the present ratio,
// g2 the rolled one and B the current value. With G 2, H 10, g 1.2 and B 30, the ratio accounts
// for 24.
std::string FairyRemakeFrame::attributeLine(const Value& record, int attribute, int64_t heroLevel) {
    const fairy_util::Attribute& a = fairy_util::kAttributes[attribute];
    const Value growRow = FairyGrowConfig(record.get("level"));
    const double G = growRow.isTable() ? growRow.get("grow").toNumber(1) : 1;
    const double H = static_cast<double>(heroLevel);
    const Value own = record.get("propertyGrowValue").get(a.field);
    const double g = own.isNumber() ? own.toNumber() : 1;
    const Value pending = record.get("remakeProperty");
    const bool rolled = pending.tablePtr() && !pending.tablePtr()->empty();
    const Value roll = pending.get(a.field);
    // An attribute absent from the pending roll keeps its present ratio.
    const double g2 = !rolled ? g : roll.isNumber() ? roll.toNumber() : g;
    const double B = record.get("baseProperty").get(a.field).toNumber();
    // E is the part of B that the ratio does not explain, here 30 - 24 = 6, and never negative. It
    // is added to the maximum and to the rolled value alike, since a new ratio does not touch it.
    const double E = B > G * H * g ? std::floor(B - G * H * g) : 0;
    const double M = getMaxRatio(record.get("entryId"), a.field);
    // With M 1.5 the example gives 2 * 10 * 1.5 + 6 = 36.
    const double maximum = std::floor(G * H * M) + E;
    std::string line = "#white" + Localize_cns(a.nameKey) + "+" + realToText(B) + "#rf(" + Localize_cns("EQUIP_INTENSIFY_TIPS20") +
                       realToText(maximum) + ")";
    // Without a ratio of its own the attribute has nothing to compare, so the current value is
    // repeated without an arrow.
    if (!own.isNumber()) return line + "#space+" + realToText(B);
    if (!rolled) return line;
    // A rolled ratio of 1.3 gives 26 + 6 = 32, so d is 2 and the row ends with the rising mark. A
    // gain of less than one point rounds down to 0 and gets no mark.
    const double d = std::floor(G * H * g2 + E - B);
    line += "#space+" + realToText(std::floor(G * H * g2 + E));
    if (d > 0) line += "#SHANGSHEN";
    else if (d < 0) line += "#XIAJIANG";
    return line;
}

int FairyRemakeFrame::lockCount() const {
    int n = 0;
    for (bool l : locked) n += l ? 1 : 0;
    return n;
}

// ---- drawing

void FairyRemakeFrame::refreshSelectedFairy() {
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) {
        Log::Error(kNoFairy);
        return;
    }
    // A fairy without a config row keeps the model drawn before, or none.
    if (!FairyConfig(record.get("entryId")).isTable()) return;
    auto* viewer = elem<ui::ActorViewer>("actorView");
    // One model serves all refreshes until releaseModel. What it loads depends on the fairy's
    // level, so it is loaded again each time.
    if (!model_) model_ = Player::New();
    model_->loadModel(FairyExpConfig(record.get("level")).get("model").toString());
    model_->changeAction("idle", 1, true);
    model_->setDir(0);
    if (viewer) model_->enterViewer(viewer);
}

void FairyRemakeFrame::refreshFrame(const Value&) {
    refreshSelectedFairy();
    // Has to run before refreshLocks at the end: it hides the lock cell and writes a plain count,
    // and refreshLocks then restores both if locks are set.
    refreshDaoJu();
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) {
        Log::Error("FairyRemakeFrame.refreshFrame fairyInfo do not Exists");
        return;
    }
    const Value hero = GetHeroPropertyInfo();
    // Without hero data the level counts as 1, so the rows can still be computed.
    const int64_t heroLevel = hero.isTable() ? hero.get("level").toInteger(1) : 1;
    for (int k = 0; k < 4; ++k)
        equip_upgrade::writeRich(mElemList[rowName(k)], attributeLine(record, k, heroLevel), "white", kRowFont, true);
    const Value pending = record.get("remakeProperty");
    const bool rolled = pending.tablePtr() && !pending.tablePtr()->empty();
    // A pending roll hides the return button as well, so the player has to replace or keep before
    // leaving that way.
    for (const auto& [name, shown] : {std::pair{"remakeBtn", !rolled}, std::pair{"replaceBtn", rolled},
                                      std::pair{"keepBtn", rolled}, std::pair{"return", !rolled}})
        if (ui::Control* b = mElemList[name]) b->setVisible(shown);
    // Locks apply to the next remake, so they cannot be changed while a roll waits for its answer.
    for (int k = 0; k < 4; ++k)
        if (ui::Control* lock = mElemList[lockName(k)]) lock->setEnabled(!rolled);
    refreshLocks();
}

void FairyRemakeFrame::refreshLocks() {
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) {
        Log::Error(kNoFairy);
        return;
    }
    const Value pending = record.get("remakeProperty");
    const bool rolled = pending.tablePtr() && !pending.tablePtr()->empty();
    // A pending roll is shown as if nothing were locked, which hides the cost. The flags
    // themselves stay, and the cost comes back with the next refresh after the answer.
    showCost(rolled ? 0 : lockCount());
}

void FairyRemakeFrame::placeCells(bool lockCellShown) {
    if (ui::Control* cell = mElemList["remakeCell"]) cell->setPos(lockCellShown ? kCellLeftX : kCellAloneX, kCellY);
    if (ui::Control* cell = mElemList["lockCell"]) {
        cell->setPos(kCellRightX, kCellY);
        cell->setVisible(lockCellShown);
    }
}

void FairyRemakeFrame::writeCostLine(int locks) {
    const int64_t held = ItemSystem::getInstance()->ItemCount(kLockItem);
    const int64_t cost = lockCost(locks, held);
    // Gold is read at each call, which is why refreshHeroGold needs nothing more than to write the
    // line again.
    const int64_t gold = GetHeroPropertyInfo().get("gold").toInteger();
    equip_upgrade::writeRich(mElemList["costLine"],
                             Localize_cns("THIS_COST") + "#DIAMOND" + std::to_string(cost) + "#space" + Localize_cns("YOU_HAVE") +
                                 "#DIAMOND" + std::to_string(gold),
                             "white", kRowFont);
}

void FairyRemakeFrame::showCost(int locks) {
    const int64_t held = ItemSystem::getInstance()->ItemCount(kLockItem);
    ui::Control* count = mElemList["lockCell_count"];
    ui::Control* bar = mElemList["costBar"];
    // With 2 locks and 1 item held the count reads "1/2", the bar shows the price of one lock and
    // both cells appear. With 1 lock and 3 items it reads "3/1" and the bar stays hidden.
    if (locks > 0) {
        if (count) count->setTitle(std::to_string(held) + "/" + std::to_string(locks));
        writeCostLine(locks);
        if (bar) bar->setVisible(lockCost(locks, held) > 0);
        // With no lock item held the cells are left where they are, as there is no item to show
        // beside the remake item.
        if (held > 0) placeCells(true);
        return;
    }
    if (bar) bar->setVisible(false);
    if (count) count->setTitle(std::to_string(held));
    placeCells(false);
}

void FairyRemakeFrame::refreshDaoJu(const Value&) {
    placeCells(false);
    ItemSystem* items = ItemSystem::getInstance();
    if (ui::Control* count = mElemList["remakeCell_count"])
        count->setTitle(std::to_string(items->ItemCount(kRemakeItem)) + "/1");
    if (ui::Control* count = mElemList["lockCell_count"]) count->setTitle(std::to_string(items->ItemCount(kLockItem)));
}

void FairyRemakeFrame::refreshHeroGold(const Value&) {
    // Without locks there is no cost to write. Only the text changes here; whether the bar is
    // visible remains up to showCost.
    if (const int locks = lockCount(); locks > 0) writeCostLine(locks);
}

// ---- taps

void FairyRemakeFrame::onLock(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const std::optional<int> n = tapped ? fairy_util::firstNumber(tapped->name()) : std::nullopt;
    // Keeps the index below inside the four flags, whatever the control's name holds.
    if (!n || *n < 1 || *n > 4) return;
    bool& flag = locked[static_cast<size_t>(*n - 1)];
    // The limit is checked only when a lock is being set, so an existing lock can be taken off
    // even at the limit.
    if (!flag && lockCount() >= kMostLocks) return MsgSystem::getInstance()->AddTagTips(Localize_cns("LOCKTOOMUCH"));
    flag = !flag;
    if (ui::Control* button = mElemList[lockName(*n - 1)]) button->setImage(flag ? "btn_lock_1" : "btn_lock_2");
    showCost(lockCount());
}

void FairyRemakeFrame::openRemakeGuide() {
    item_guide::open(Value::list({"item", kRemakeItem}), Value::list({"FairyListFrame", "FairyRemakeFrame"}));
}

void FairyRemakeFrame::onRemake(const Value&) {
    // Without locks the cost is 0, so the gold check stops only those who locked more than their
    // items cover. It comes before the item check, so a player short of both is sent to top up
    // first.
    const int64_t cost = lockCost(lockCount(), ItemSystem::getInstance()->ItemCount(kLockItem));
    if (GetHeroPropertyInfo().get("gold").toInteger() < cost) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
        pay_rewards::OpenTopUp(2);
        return;
    }
    if (ItemSystem::getInstance()->ItemCount(kRemakeItem) == 0) return openRemakeGuide();
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) {
        Log::Error(kNoFairy);
        return;
    }
    std::vector<int32_t> lockList;
    // The request carries the attributes' field numbers, not the row indices; the two need not be
    // equal.
    for (int k = 0; k < 4; ++k)
        if (locked[static_cast<size_t>(k)]) lockList.push_back(fairy_util::kAttributes[k].field);
    sendFairyReform(record.get("entryId").toInteger(), lockList);
}

// The common path of both answers: it reads the record anew and passes its entryId, not the
// window's fairyId, to the given sender.
static void sendEntry(const Value& fairyId, bool (*send)(int64_t, bool)) {
    const Value record = FairySystem::getInstance()->getFairyInfo(fairyId);
    if (!record.isTable()) {
        Log::Error(kNoFairy);
        return;
    }
    send(record.get("entryId").toInteger(), false);
}

void FairyRemakeFrame::onReplace(const Value&) { sendEntry(fairyId, &sendFairyReformSure); }
void FairyRemakeFrame::onDoNotReplace(const Value&) { sendEntry(fairyId, &sendFairyReformCancel); }

void FairyRemakeFrame::onItemIconClick(const Value&) {
    // Tapping the icon leads to the guide when none is held, just as onRemake does; otherwise it
    // shows the item's preview.
    if (ItemSystem::getInstance()->ItemCount(kRemakeItem) == 0) return openRemakeGuide();
    equip_upgrade::showPreviewTips(kRemakeItem);
}

void FairyRemakeFrame::onLockItemIconClick(const Value&) { equip_upgrade::showPreviewTips(kLockItem); }

}  // namespace rpg
