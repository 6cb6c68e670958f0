/*
 * Builds and fills the victory window. A win event stores the record and the battle logic's
 * continuation, then shows the window or refills it in place; refreshFrame resets the controls,
 * lets the fight type choose the panel, fills hero and pets and starts the wait timer that drives
 * the rest of the presentation. Controls are found by name through mElemList, so the names built
 * in the layout and those used by the fill code must agree. The continuation is taken out before
 * it is called, and hiding drops one that was not called, so an exit has to call it before it
 * hides.
 */
#include "game/ui/Fight/FightPrizeFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Fight/FightPrizeLayout.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

using namespace fight_prize;

namespace {

// The bag's stores, in the order a tap on a prize looks for the hero's own piece.
constexpr int kBagStores[] = {itemRefStore::DaoJu, itemRefStore::Equip, itemRefStore::YingHun,
                              itemRefStore::Material, itemRefStore::JinPin};

// Box numbers start at 1: petPart(2, "exp") gives "pet2_exp".
std::string petPart(int i, const char* part) { return "pet" + std::to_string(i) + "_" + part; }

// A figure of the record as it stands; an absent one reads 0.
std::string figure(const Value& v) { return v.isNil() ? "0" : v.toString(); }

}  // namespace

// Lays out the whole window except the head boxes, which onLoad adds. Most panels start hidden,
// and refreshFrame and the timed steps reveal what a result needs. A renamed control must be
// renamed in the fill code too, where a lookup that finds nothing is skipped silently.
WindowDesc FightPrizeFrame::describe() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    const char* const font = "ht_20_cc_stroke_ublack";
    const char* const bigFont = "ht_24_cc_stroke_ublack";
    std::vector<ElemInfo> c;
    // A label is either a picture or a text: with an image name it gets no font or colour, without
    // one the big white font. Touches pass through it to whatever lies below.
    auto label = [&](const std::string& name, const std::string& parent, float x, float y, float w, float h,
                     const std::string& image = "", bool visible = true) {
        c.push_back({.index_type = T::Label, .name = name, .parent = parent, .x = x, .y = y, .w = w, .h = h,
                     .font = image.empty() ? bigFont : "", .color = image.empty() ? "white" : "", .image = image,
                     .visible = visible, .touchPassThrough = true});
    };
    // A panel starts hidden. With skipOnClick it takes the tap itself and passes it to
    // onClickSrceen; without it the tap falls through to the control behind.
    auto panel = [&](const std::string& name, const std::string& parent, float x, float y, float w, float h,
                     bool skipOnClick, const std::string& plate = "") {
        c.push_back({.index_type = T::Window, .name = name, .parent = parent, .x = x, .y = y, .w = w, .h = h,
                     .scale_image = plate, .event_name = skipOnClick ? E::MouseUp : E::None,
                     .fun_index = skipOnClick ? EventHandler(&FightPrizeFrame::onClickSrceen) : EventHandler(),
                     .visible = false, .touchPassThrough = !skipOnClick});
    };
    // Covers the full design area, so a tap beside the panels still reaches onClickSrceen.
    c.push_back({.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
                 .event_name = E::MouseUp, .fun_index = &FightPrizeFrame::onClickSrceen, .rect_color = "black",
                 .alpha = 180});

    // Title: the banner and the three stars.
    c.push_back({.index_type = T::Window, .name = "title_window", .x = 0, .y = 10, .w = 640, .h = 195,
                 .touchPassThrough = true});
    label("title_banner", "title_window", 120, 0, 400, 110, "shengli_biaoti");
    // The big stars stand 100 apart, at x 175, 275 and 375 for the first three. AnimFinish is
    // needed to swap the played animation for the still star.
    for (int i = 1; i <= kStars; ++i)
        c.push_back({.index_type = T::AnimBox, .name = "star" + std::to_string(i), .parent = "title_window",
                     .x = 175 + static_cast<float>(i - 1) * 100, .y = 110, .w = 90, .h = 85,
                     .event_name = E::AnimFinish, .fun_index = &FightPrizeFrame::onAnimFinish,
                     .anim_name = kStarAnim, .visible = false, .touchPassThrough = true});

    // Experience: the hero panel with its pet row, the hero's bar and the experience plate.
    panel("exp_window", "", 0, 210, 640, 240, false);
    c.back().overflow = true;  // its panel and plate slide in from outside
    c.push_back({.index_type = T::Window, .name = "hero_panel", .parent = "exp_window", .x = 20, .y = 0, .w = 600,
                 .h = 240, .touchPassThrough = true});
    label("hero_level", "hero_panel", 110, 0, 120, 30);
    label("hero_levelup", "hero_panel", 230, 0, 40, 40, "shengji", false);
    label("hero_newlevel", "hero_panel", 275, 0, 100, 30, "", false);
    c.push_back({.index_type = T::Window, .name = "pet_row", .parent = "hero_panel", .x = 0, .y = 108, .w = kPetRowW,
                 .h = 130, .touchPassThrough = true});
    // The boxes are laid out from the left edge here; fillPets moves the ones in use so that they
    // stand centred.
    for (int i = 1; i <= kPetBoxes; ++i) {
        const std::string box = "pet" + std::to_string(i);
        c.push_back({.index_type = T::Window, .name = box, .parent = "pet_row",
                     .x = static_cast<float>(i - 1) * kPetBoxW, .y = 0, .w = kPetBoxW, .h = 130, .visible = false,
                     .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = petPart(i, "exp_bar"), .parent = box, .x = 4, .y = 92,
                     .w = kPetBarWidth, .h = 12, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = petPart(i, "exp"), .parent = box, .x = 0, .y = 106,
                     .w = kPetBoxW, .h = 24, .font = font, .color = "lime", .touchPassThrough = true});
        label(petPart(i, "levelup"), box, 56, 0, 40, 40, "shengji", false);
        c.push_back({.index_type = T::Label, .name = petPart(i, "newlevel"), .parent = box, .x = 0, .y = 62,
                     .w = kPetBoxW, .h = 24, .font = font, .color = "yellow", .visible = false,
                     .touchPassThrough = true});
    }
    // A child of exp_window and not of hero_panel, so it does not move along when that panel
    // slides.
    c.push_back({.index_type = T::ImageBox, .name = "hero_exp_bar", .parent = "exp_window", .x = 150, .y = 50,
                 .w = 300, .h = 20, .visible = false, .touchPassThrough = true});
    c.push_back({.index_type = T::Window, .name = "exp_plate", .parent = "exp_window", .x = 460, .y = 35, .w = 160,
                 .h = 50, .scale_image = "tongYong_tipsbg", .touchPassThrough = true});
    label("hero_exp_num", "exp_plate", 0, 0, 160, 50);

    // The spoils panel: coins, and the arena's rank climb.
    panel("zhanlipin_window", "", 0, 495, 640, 330, true);
    c.back().overflow = true;
    // A currency plate: "<kind>_plate" with its icon "<kind>_icon" and figure "<kind>_num".
    auto plate = [&](const std::string& kind, const std::string& parent, float y, const std::string& icon) {
        panel(kind + "_plate", parent, 170, y, 300, 50, false, "tongYong_tipsbg");
        label(kind + "_icon", kind + "_plate", 10, 5, 40, 40, icon);
        label(kind + "_num", kind + "_plate", 60, 0, 230, 50);
    };
    plate("coins", "zhanlipin_window", 0, "jinbi");
    panel("zhanlipin_window_paiming", "zhanlipin_window", 70, 65, 500, 200, false);
    c.push_back({.index_type = T::Label, .name = "paiming_caption", .parent = "zhanlipin_window_paiming", .x = 0,
                 .y = 0, .w = 500, .h = 40, .titleKey = "FIGHT_PRIZE_PAIMINGSHANGSHENG", .font = bigFont,
                 .color = "white", .touchPassThrough = true});
    label("paiming_arrow", "zhanlipin_window_paiming", 150, 60, 30, 40, "paiming_jiantou");
    label("paiming_num", "zhanlipin_window_paiming", 190, 60, 150, 40);
    label("jjpoint_icon", "zhanlipin_window_paiming", 150, 120, 40, 40, "jingjibi");
    label("jjpoint_num", "zhanlipin_window_paiming", 200, 120, 150, 40);

    // The general spoils panel: diamonds and coins.
    panel("zhanlipin_remain_window", "", 0, 495, 640, 120, true);
    c.back().overflow = true;
    plate("diamonds", "zhanlipin_remain_window", 0, "zuanshi");
    plate("remain_coins", "zhanlipin_remain_window", 60, "jinbi");

    // The two grids, children of the root so that their visibility is their own.
    auto slot = [&](const std::string& grid, int n, float x, float y, bool withCount) {
        // One slot is an image box that takes the tap, with labels for count and caption inside it
        // and a glow beside it in the grid. The glow reaches 6 beyond the slot on each side, hence
        // the offset of 6 and the extra 12 in size.
        const std::string name = slotName(grid, n);
        c.push_back({.index_type = T::ImageBox, .name = name, .parent = grid, .x = x, .y = y, .w = kSlot, .h = kSlot,
                     .event_name = E::MouseUp, .fun_index = &FightPrizeFrame::onClickItemIcon, .overflow = true});
        // The star or chest slot is made without a count label, so code that looks up its "_num"
        // has to accept a missing control.
        if (withCount)
            c.push_back({.index_type = T::Label, .name = name + "_num", .parent = name, .x = 0, .y = kCountY,
                         .w = kSlot - 4, .h = 24, .font = font, .color = "white", .visible = false,
                         .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = name + "_sucai", .parent = name, .x = 0, .y = kCountY,
                     .w = kSlot, .h = 24, .font = font, .color = "cyan", .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = glowName(grid, n), .parent = grid, .x = x - 6, .y = y - 6,
                     .w = kSlot + 12, .h = kSlot + 12, .image = "item_guang", .visible = false,
                     .touchPassThrough = true});
    };
    panel(kSpecialGrid, "", 40, 555, 560, 270, true);
    c.back().overflow = true;
    // The first four slots stand at x 10, 105, 200 and 295. The second row starts under the second
    // slot: n = 5 gives 10 + 95 = 105.
    for (int n = 1; n <= 4; ++n) slot(kSpecialGrid, n, 10 + static_cast<float>(n - 1) * 95, 10, true);
    for (int n = 5; n <= kSpecialCapacity; ++n) slot(kSpecialGrid, n, 10 + static_cast<float>(n - 4) * 95, 110, true);
    // The last slot number is kept for the star or chest prize, which stands apart to the right of
    // both rows.
    slot(kSpecialGrid, kSlots, 420, 50, false);
    c.push_back({.index_type = T::Label, .name = "specItem_xingjijiangli", .parent = kSpecialGrid, .x = 400, .y = 10,
                 .w = 150, .h = 30, .font = font, .color = "yellow", .touchPassThrough = true});
    // Star 2 is centred on kSmallStarMidX and its neighbours stand one step to either side;
    // setStar moves them when fewer are won.
    for (int i = 1; i <= kStars; ++i)
        label(smallStarName(i), kSpecialGrid, kSmallStarMidX - kSmallStar / 2 + static_cast<float>(i - 2) * kSmallStarStep,
              150, kSmallStar, kSmallStar, "xingxing_xiao", false);
    panel(kPlainGrid, "", 60, kPlainGridUnderOne, 520, 210, false);
    c.back().overflow = true;
    // Four slots to a row: n = 4 stands at x 400, y 8, and n = 5 starts the second row at x 10, y
    // 108.
    for (int n = 1; n <= kPlainCapacity; ++n)
        slot(kPlainGrid, n, 10 + static_cast<float>((n - 1) % 4) * 130, n <= 4 ? 8 : 108, true);

    // Exits.
    c.push_back({.index_type = T::Button, .name = "return", .x = 245, .y = 850, .w = 150, .h = 60, .image = "queding",
                 .event_name = E::MouseUp, .fun_index = &FightPrizeFrame::onReturn, .visible = false});
    c.push_back({.index_type = T::Button, .name = "reChallenge", .x = 440, .y = 850, .w = 150, .h = 60,
                 .titleKey = "CAMAPIGN_ZAICITIAOZHAN", .font = font, .color = "white", .image = "anNiu7",
                 .event_name = E::MouseUp, .fun_index = &FightPrizeFrame::onReChallenge, .visible = false});
    c.push_back({.index_type = T::Label, .name = "consume_hp", .x = 440, .y = 912, .w = 110, .h = 30, .font = font,
                 .color = "white", .visible = false, .touchPassThrough = true});
    label("consume_hp_icon", "", 555, 912, 30, 30, "tili", false);

    // Added last and letting touches through, so it can cover the whole window without blocking
    // the slots and buttons.
    c.push_back({.index_type = T::ActorViewer, .name = "actorview", .x = 0, .y = 0, .w = DESIGN_WIDTH,
                 .h = DESIGN_HEIGHT, .visible = false, .touchPassThrough = true});
    return {
        .path = "Fight/FightPrizeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .init = true,
        .controls = std::move(c),
    };
}

// ---- life

void FightPrizeFrame::init(Args&) {
    // The win event is heard from here on and not from onShow, because the event itself is what
    // opens the window.
    levelUpIndex.clear();
    actorLevelList = {};
    heroLevelUp = false;
    listen(true);
}

void FightPrizeFrame::destory() {
    // The effect goes before the window does, as its listener holds a pointer to this object.
    releaseEffect();
    listen(false);
}

void FightPrizeFrame::listen(bool on) {
    // listening_ mirrors the registration, so a repeated call neither registers the handler twice
    // nor removes it twice.
    if (on == listening_) return;
    listening_ = on;
    if (on) RegisterEvent(EventDefine::COMBAT_FIGHT_WIN, &FightPrizeFrame::onCombatWin, this);
    else UnRegisterEvent(EventDefine::COMBAT_FIGHT_WIN, &FightPrizeFrame::onCombatWin, this);
}

void FightPrizeFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One known name stands for each resource file: if it is already present, the file is not
    // loaded again.
    if (!ui.images().has("shengli_biaoti")) ui.images().loadFile("ui/fight_prize.xml");
    if (!ui.anims().has("xingxing_anim")) ui.anims().loadFile("ui/fight_prize_anims.xml");
    if (!ui.images().has("kuang_1")) ui.images().loadFile("ui/kit.xml");
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::MouseUp, &FightPrizeFrame::onClickSrceen, this);
    // Must come before the head boxes and the home positions below, which both look up controls by
    // name.
    createControls();

    // The head boxes are the kit's: the hero's in the hero panel, one in each pet box.
    auto head = [this](const std::string& name, const std::string& parent, ui::Rect rect) {
        // heads_ keeps the boxes made here so that the fill code can find them by name and
        // onUnLoad can delete them.
        UIPetIconBox* box = UIPetIconBox::New(this, name, rect);
        box->createIconImageBox(mRootFrame, mElemList, mElemList[parent]);
        heads_[name] = box;
    };
    head(kHeroHead, "hero_panel", ui::Rect::xywh(0, 0, kHeadSize, kHeadSize));
    for (int i = 1; i <= kPetBoxes; ++i)
        head(petPart(i, "head"), "pet" + std::to_string(i), ui::Rect::xywh(4, 0, kPetHead, kPetHead));

    // Resting places are recorded before anything slides. Later code sets positions from these and
    // not from where a control happens to be, so an interrupted slide cannot shift the layout for
    // the next result.
    for (const char* name : kSlidingControls)
        if (ui::Control* c = mElemList[name]) home_[name] = c->pos();
    for (const char* grid : {kSpecialGrid, kPlainGrid})
        for (int slot = 1; slot <= kSlots; ++slot)
            if (ui::Control* c = mElemList[slotName(grid, slot)]) home_[slotName(grid, slot)] = c->pos();
    if (ui::Control* c = mElemList["return"]) home_["return"] = c->pos();
}

void FightPrizeFrame::onUnLoad() {
    releaseEffect();
    // The boxes were made by onLoad and are deleted here; clearing the map afterwards leaves no
    // stale pointers for the next load.
    for (auto& [name, box] : heads_) Delete(box);
    heads_.clear();
    home_.clear();
    slides_.clear();
}

void FightPrizeFrame::onShow() {
    BaseWnd::onShow();
    // These three events matter only while the window is up. The flag pairs each registration with
    // one removal in onHide, even if onShow runs twice in a row.
    if (!shownEvents_) {
        shownEvents_ = true;
        RegisterEvent(EventDefine::STATE_DEACTIVE, &FightPrizeFrame::onStateDeactve, this);
        RegisterEvent(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, &FightPrizeFrame::faseEndActionAndHide, this);
        RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &FightPrizeFrame::onClickSrceen, this);
    }
    GameSound::get().playEffect(SystemSound::effect_win);
    mRootFrame->setVisible(true);
    // Created once per showing and released by onHide. The cast in the listener is sound because
    // the object registered with it is this window.
    if (!effect) {
        effect = EffectManager::getInstance()->createEffect(effectIndex::LevelUp);
        if (effect)
            effect->addAnimListener({this, [](Object* self, const std::string& notice) {
                                         static_cast<FightPrizeFrame*>(self)->onEffectFinish(notice);
                                     }});
    }
    // Reads param, so onCombatWin has to store the record before it calls showWnd.
    refreshFrame();
}

void FightPrizeFrame::onHide() {
    if (shownEvents_) {
        shownEvents_ = false;
        UnRegisterEvent(EventDefine::STATE_DEACTIVE, &FightPrizeFrame::onStateDeactve, this);
        UnRegisterEvent(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, &FightPrizeFrame::faseEndActionAndHide, this);
        UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &FightPrizeFrame::onClickSrceen, this);
    }
    GameSound::get().resetEffect();
    // Dropped without being called: an exit that owes the battle logic its continuation must run
    // onReturnCallback before hiding.
    callBack = param = obj = Value();
    releaseEffect();
    // Stops the wait and close timers, so no tick reaches a window whose record has just been
    // cleared.
    killAllTimers();
    // Slides still under way are taken off their controls; otherwise they would go on moving them
    // after the window is hidden.
    for (auto& [name, id] : slides_)
        if (ui::Control* c = mElemList[name]) ui_util::RemoveController(c, id);
    slides_.clear();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FightPrizeFrame::releaseEffect() {
    // Called on hiding, unloading and deletion, whichever comes first; the null check makes the
    // later calls do nothing.
    if (!effect) return;
    // The effect has to leave the viewer before it is deleted, or the viewer would keep a pointer
    // to a deleted object.
    if (auto* viewer = elem<ui::ActorViewer>("actorview")) effect->leaveViewer(viewer);
    Delete(effect);
    effect = nullptr;
}

// ---- handlers

void FightPrizeFrame::onCombatWin(const Value& args) {
    // Stored before the switch, because fightType() reads the type from param.
    param = args.get("param");
    callBack = args.get("callBack");
    obj = args.get("obj");
    switch (fightType()) {
        case opFightType::FIGHT_TYPE_PK:
        case opFightType::FIGHT_TYPE_WUDOU:
        case opFightType::FIGHT_TYPE_WUDOUTEAM:
        case opFightType::FIGHT_TYPE_RELIC:
        case opFightType::FIGHT_TYPE_MINIRELICMINE:
            return;  // the results of these are other windows'
        case opFightType::FIGHT_TYPE_WORLDBOSS:
            // A world boss win shows no window here, so the battle logic is continued straight
            // away.
            onReturnCallback();
            return;
        default:
            break;
    }
    // A second win while the window is up is filled in place, since the fill is otherwise started
    // from onShow.
    if (isVisible()) refreshFrame();
    else showWnd();
}

void FightPrizeFrame::onReturnCallback() {
    // The continuation is the battle logic's: it runs once, and never for an owner that is gone.
    Value fn = std::move(callBack);
    Value owner = std::move(obj);
    // Cleared before the call and not after it. If the continuation comes back here it finds
    // nothing to run twice, and a new result that it stores is not wiped out.
    callBack = obj = Value();
    if (fn.isFunction() && owner.object()) fn({owner});
}

// Shows the hint for a tapped prize, preferring the hero's own matching piece and building a
// preview item when the bag has none.
void FightPrizeFrame::onClickItemIcon(const Value& args) {
    auto found = controlDataTable.find(args.get("name").toString());
    // A slot without a registered prize ignores the tap.
    if (found == controlDataTable.end()) return;
    const Value triple = found->second;
    // The triple holds entry, count and quality, in that order; the count goes into the hint's
    // petInfo below.
    const Value entry = triple.get(1), quality = triple.get(3);
    ItemSystem* items = ItemSystem::getInstance();
    Value logicItem;
    ItemPtr preview;  // kept until the tips hold it
    // Stores are searched in the order of kBagStores and the first match ends the search. Entry
    // and quality both take part in the lookup.
    for (int store : kBagStores)
        if (Item* own = items->getItemLogicInfoByEntry(entry, store, quality)) {
            logicItem = Value(static_cast<Object*>(own));
            break;
        }
    if (logicItem.isNil()) {
        // The preview takes its quality from the item table and not from the prize; 0, which is
        // also what a missing row gives, becomes White.
        const int64_t tableQuality = GetDataRow("ItemConfig", entry).get("quality").toInteger();
        preview = Item::New(Value::record({{"entry", entry},
                                             {"count", 1},
                                             {"equip_preview", 1},
                                             {"equip_quality", tableQuality != 0 ? tableQuality : opEquipQuality::White}}));
        logicItem = Value(static_cast<Object*>(preview.get()));
    }
    items->showItemHint(Value::record({{"logicItem", logicItem},
                                       {"source", "shop"},
                                       {"spaceX", args.get("x")},
                                       {"spaceY", args.get("y")},
                                       {"petInfo", Value::record({{"count", triple.get(2)}})}}));
}

void FightPrizeFrame::onAnimFinish(const Value& args) {
    // The finished animation is named by the event, so one handler serves all the stars.
    auto* box = elem<ui::AnimBox>(args.get("name").toString());
    if (!box) return;
    box->stop();
    box->setImage(kStillStar);
}

// ---- fill

int FightPrizeFrame::fightType() const { return static_cast<int>(param.get("fightType").toInteger(-1)); }
// May be nil when the record has no commonList, until fillHero puts an empty one in.
Value FightPrizeFrame::common() const { return param.get("commonList"); }

// Gives an empty table when the list is missing or is not a table, so callers can take len()
// without a check.
Value FightPrizeFrame::itemList() const {
    const Value list = common().get("itemList");
    return list.isTable() ? list : Value::table();
}

// Common, daily and champion results use zhanlipin_window; the others use zhanlipin_remain_window.
bool FightPrizeFrame::usesSpoilsPanel() const {
    const int type = fightType();
    return type == opFightType::FIGHT_TYPE_COMMON || type == opFightType::FIGHT_TYPE_DAILY ||
           type == opFightType::FIGHT_TYPE_CHAMPION;
}

// True for a star item in the common list or for a first chest entry that is neither nil nor 0.
bool FightPrizeFrame::isThereSpecItem() const {
    if (!common().get("starItem").isNil()) return true;
    const Value chest = param.get("baoxiang").get(1);
    return !chest.isNil() && chest.toInteger() != 0;
}

// Champion has to be ruled out first: it uses the spoils panel too, but shows rank and points
// where the others have a grid. An empty name means no grid.
std::string FightPrizeFrame::gridName() const {
    if (fightType() == opFightType::FIGHT_TYPE_CHAMPION) return "";
    return usesSpoilsPanel() && isThereSpecItem() ? kSpecialGrid : kPlainGrid;
}

int FightPrizeFrame::gridCapacity() const {
    const std::string grid = gridName();
    if (grid.empty()) return 0;
    return grid == kSpecialGrid ? kSpecialCapacity : kPlainCapacity;
}

// Items beyond the grid's capacity are not shown, and a result without a grid gives 0.
int FightPrizeFrame::shownItemCount() const {
    return std::min(static_cast<int>(itemList().len()), gridCapacity());
}

// A daily result takes its prize from the first chest entry, with 0 turned into nil; other types
// take the star item.
Value FightPrizeFrame::specItemEntry() const {
    if (fightType() == opFightType::FIGHT_TYPE_DAILY) {
        const Value chest = param.get("baoxiang").get(1);
        return chest.toInteger() != 0 ? chest : Value();
    }
    return common().get("starItem");
}

// The single source of slot names for layout, reset and fill: grid name, "_item_imb", then the
// number from 1.
std::string FightPrizeFrame::slotName(const std::string& grid, int slot) {
    return grid + "_item_imb" + std::to_string(slot);
}
std::string FightPrizeFrame::glowName(const std::string& grid, int slot) {
    return grid + "_item_guang" + std::to_string(slot);
}

void FightPrizeFrame::setVisible(const std::string& name, bool visible) {
    if (ui::Control* c = mElemList[name]) c->setVisible(visible);
}
void FightPrizeFrame::setTitle(const std::string& name, const std::string& text) {
    if (ui::Control* c = mElemList[name]) c->setTitle(text);
}

// Fills the window from param. The order matters: the reset clears what the last result left, the
// type's own fill follows, and hero and pets come last, because fillPets needs the hero level that
// fillHero stores.
void FightPrizeFrame::refreshFrame() {
    if (!param.isTable()) {
        hideWnd();
        return;
    }
    resetShowElem();
    levelUpIndex.clear();
    actorLevelList = {};
    for (const char* name : {"return", "reChallenge", "consume_hp", "consume_hp_icon"}) setVisible(name, false);
    // onRefreshRemain lowers this button, so it goes back to its home position before the type is
    // looked at.
    if (ui::Control* c = mElemList["return"]) c->setPos(home_["return"].x, home_["return"].y);

    switch (fightType()) {
        case opFightType::FIGHT_TYPE_COMMON: onRefreshCommon(); break;
        case opFightType::FIGHT_TYPE_DAILY: onRefreshDaily(); break;
        case opFightType::FIGHT_TYPE_CHAMPION: onRefreshChampion(); break;
        case opFightType::FIGHT_TYPE_RECRUIT:
            // A recruit result without items has nothing to show and leaves through the normal
            // exit, before the wait timer is started.
            if (itemList().len() == 0) {
                onReturn(Value());
                return;
            }
            onRefreshRemain();
            break;
        default: onRefreshRemain(); break;
    }
    fillHero();
    fillPets();
    // The counters start again for the new result, while a timer that is already running is kept
    // and not doubled.
    waitTime = numberTime = 0;
    if (!waitTimer) waitTimer = Timer::getInstance()->setTimer(&FightPrizeFrame::waitTick, this, kWaitTickMs);
}

// Brings the controls back to a neutral state, as the same ones serve one result after another.
// Clearing controlDataTable also stops taps from opening hints for the previous prizes.
void FightPrizeFrame::resetShowElem() {
    controlDataTable.clear();
    for (int i = 1; i <= kStars; ++i) {
        setVisible("star" + std::to_string(i), false);
        setVisible(smallStarName(i), false);
    }
    setVisible("title_window", true);
    for (const char* name : {"exp_window", "zhanlipin_window", "zhanlipin_remain_window", kSpecialGrid, kPlainGrid,
                             "zhanlipin_window_paiming", "hero_exp_bar", "coins_plate", "remain_coins_plate",
                             "diamonds_plate"})
        setVisible(name, false);
    // Passing an image name without a quality clears the slot's caption and puts its count back at
    // kCountY. Slot numbers that a grid lacks are ignored by setItemIcon.
    for (const char* grid : {kSpecialGrid, kPlainGrid})
        for (int slot = 1; slot <= kSlots; ++slot) setItemIcon(mElemList[slotName(grid, slot)], "", true, Value());
    for (int i = 1; i <= kPetBoxes; ++i) setVisible("pet" + std::to_string(i), false);
    skipAction.reset();
}

// Shows the first count stars, big and small. The big ones play once and are turned into still
// pictures by onAnimFinish.
void FightPrizeFrame::setStar(int count) {
    for (int i = 1; i <= kStars; ++i) {
        const bool won = i <= count;
        setVisible(smallStarName(i), won);
        auto* box = elem<ui::AnimBox>("star" + std::to_string(i));
        if (!box) continue;
        box->setVisible(won);
        if (won) box->play(false);
    }
    if (count > 0) GameSound::get().playEffect(SystemSound::effect_xingxing);
    // The won small stars stand as a centred group on three places kSmallStarStep apart.
    for (int i = 1; i <= count; ++i)
        if (ui::Control* c = mElemList[smallStarName(i)]) {
            // The offset is measured from the middle of the group. For two stars it is -0.5 and
            // +0.5 steps, for three -1, 0 and +1, and a single star stands on kSmallStarMidX
            // itself.
            const float offset = (static_cast<float>(i) - (static_cast<float>(count) + 1) / 2) * kSmallStarStep;
            c->setPos(kSmallStarMidX + offset - kSmallStar / 2, c->y());
        }
}

void FightPrizeFrame::onRefreshCommon() {
    setTitle("specItem_xingjijiangli", Localize_cns("FIGHT_PRIZE_XINGJIJIANGLI"));
    // Clamped before the cast, so a missing, negative or oversized figure ends up between 0 and
    // kStars.
    const int stars = static_cast<int>(std::clamp<int64_t>(common().get("star").toInteger(), 0, kStars));
    setStar(stars);
    setVisible(glowName(kSpecialGrid, kSlots), false);
    setTitle("coins_num", figure(common().get("funds")));
    setVisible("zhanlipin_window", true);
}

// Fills the same panel as a common win but awards no stars, and the caption names the chest.
void FightPrizeFrame::onRefreshDaily() {
    setTitle("specItem_xingjijiangli", Localize_cns("FIGHT_PRIZE_BAOXIANGJIANGLI"));
    setVisible(glowName(kSpecialGrid, kSlots), false);
    setVisible("zhanlipin_window", true);
    setTitle("coins_num", figure(common().get("funds")));
}

void FightPrizeFrame::onRefreshChampion() {
    setVisible("zhanlipin_window", true);
    setTitle("coins_num", figure(common().get("funds")));
    setTitle("paiming_num", common().get("jjcRank").toString());
    // Points are shown as a gain, so 15 reads "+15"; an absent figure reads "0" without a sign.
    const Value points = common().get("jjPoint");
    setTitle("jjpoint_num", points.isNil() ? "0" : "+" + points.toString());
}

void FightPrizeFrame::onRefreshRemain() {
    for (int i = 1; i <= kStars; ++i) setVisible("star" + std::to_string(i), false);
    setTitle("diamonds_num", figure(common().get("gold")));
    setTitle("remain_coins_num", figure(common().get("funds")));
    setVisible("zhanlipin_remain_window", true);
    // Counted from the home position and not the current one, so repeated results do not push the
    // button further down.
    if (ui::Control* c = mElemList["return"]) c->setPos(home_["return"].x, home_["return"].y + kReturnLower);
}

void FightPrizeFrame::fillHero() {
    setTitle("hero_exp_num", "");
    // The bar starts empty and the figure blank; the experience read below is stored in heroExp
    // and heroMaxExp.
    setExpProgress(mElemList["hero_exp_bar"], 0, 1, true);
    heroExp = GetHeroProperty("experience").toInteger();
    const auto [maxExp, belowTop] = RoleSystem::getInstance()->getLevelupExp();
    heroMaxExp = maxExp;
    const int64_t level = GetHeroProperty("level").toInteger();
    Value record = common();
    // A record without a common list gets an empty one, and a missing plrExp is written as 0, so
    // that later reads find a number.
    if (!record.isTable()) {
        record = Value::table();
        param.set("commonList", record);
    }
    if (record.get("plrExp").isNil()) record.set("plrExp", 0);
    // With 80 experience, a gain of 30 and 100 needed, 110 >= 100 marks a level up. At the top
    // level belowTop is false and no gain counts.
    heroLevelUp = belowTop && heroExp + record.get("plrExp").toInteger() >= heroMaxExp;
    setTitle("hero_level", "Lv " + std::to_string(level));
    setVisible("hero_levelup", false);
    setVisible("hero_newlevel", false);
    if (UIPetIconBox* head = heads_[kHeroHead]) head->setPetIcon(PetLook{0, 0}, PetIconType::CHAMPION_PLAYER);
    // Must be set before fillPets, which does not let a pet's level up count once the pet has
    // reached the hero's level.
    actorLevelList.heroLevel = level;
}

void FightPrizeFrame::fillPets() {
    petExpList.clear();
    const Value petExp = common().get("petExp");
    int box = 0, looked = 0;
    if (const Table* pets = petExp.tablePtr())
        for (const auto& [entry, pair] : *pets) {
            // looked counts every entry visited, including those skipped below, so no more than
            // the first kPetBoxes entries are considered. box counts only the shown ones and
            // leaves no gaps.
            if (++looked > kPetBoxes) break;
            const Value pet = PetSystem::getInstance()->getPetInfoEntry(entry.toInteger());
            const int64_t before = pair.get(1).toInteger(), won = pair.get(2).toInteger();
            // A pet that is no longer found or that gained nothing gets no box.
            if (pet.isNil() || won == 0) continue;
            const int i = ++box;
            setVisible("pet" + std::to_string(i), true);
            setTitle(petPart(i, "exp"), "");
            setVisible(petPart(i, "levelup"), false);
            setVisible(petPart(i, "newlevel"), false);
            const int64_t level = pet.get("level").toInteger();
            auto [maxExp, belowTop] = PetSystem::getInstance()->getPetMaxExpByLevel(level, pet.get("quality").toInteger());
            // At the top level the maximum is set to the current experience, which makes the bar
            // full, also when both are 0.
            if (!belowTop) maxExp = before;
            // For 90 experience, a gain of 20 and 100 needed, a level 9 pet under a level 10 hero
            // levels up, while a level 10 pet does not. This list, petExpList and the pet levels
            // are extended together and share one index.
            levelUpIndex.push_back(belowTop && maxExp <= before + won && level < actorLevelList.heroLevel);
            petExpList.push_back({before, won, maxExp});
            actorLevelList.pets.push_back(level);
            if (UIPetIconBox* head = heads_[petPart(i, "head")]) head->setPetIcon(entry.toInteger(), PetIconType::PET);
            setExpProgress(mElemList[petPart(i, "exp_bar")], static_cast<double>(before), static_cast<double>(maxExp),
                           false);
        }
    // The shown boxes stand as a centred row in the hero panel.
    const float rowW = static_cast<float>(box) * kPetBoxW;
    // Half of the unused width goes to the left of the row: a single box starts at (kPetRowW -
    // kPetBoxW) / 2.
    for (int i = 1; i <= box; ++i)
        if (ui::Control* c = mElemList["pet" + std::to_string(i)])
            c->setPos((kPetRowW - rowW) / 2 + static_cast<float>(i - 1) * kPetBoxW, c->y());
}

// Draws one slot as a single picture and updates its labels. itemId is a picture name when
// isImageName is set, otherwise an item entry that also supplies the caption.
void FightPrizeFrame::setItemIcon(ui::Control* imb, const Value& itemId, bool isImageName, const Value& quality) {
    if (!imb) return;
    std::string icon;
    Value caption;
    if (isImageName) {
        icon = itemId.toString();
    } else {
        EntryImageName look = GetItemImageNameByEntryId(itemId);
        icon = look.image;
        caption = look.caption;
    }
    std::string frame;
    // A nil quality draws no frame at all, which is different from quality 0.
    if (!quality.isNil()) {
        const int64_t code = quality.toInteger();
        // An image name has no entry, so an orange prize shown by picture keeps no frame of its own.
        if ((code == 0 && !isImageName) || code == opEquipQuality::Orange) {
            // For quality 0 or Orange the frame comes from the item entry itself.
            if (!isImageName) frame = GetItemQualityImageNameByEntryId(itemId).image;
        } else {
            frame = EquipQualityImage(static_cast<int>(code));
            // A quality code without a frame picture of its own falls back to the white frame.
            if (frame.empty()) frame = EquipQualityImage(opEquipQuality::White);
        }
    }
    auto image = image_set::createImage(imb->width(), imb->height());
    image_set::beginDraw(image);
    // Drawn from back to front: slot, frame, icon. A frame or icon that cannot be loaded is left
    // out and the layers below still show.
    image_set::drawImage(kEmptySlot, 0, 0);
    if (!frame.empty() && image_set::preLoadImage(frame)) image_set::drawImage(frame, 0, 0);
    if (!icon.empty() && image_set::preLoadImage(icon)) image_set::drawImage(icon, kFrameInset, kFrameInset);
    image_set::endDraw();
    image_set::setBoxImage(imb, *image);
    slotIcon[imb->name()] = icon;

    const std::string name = imb->name();
    if (ui::Control* label = mElemList[name + "_sucai"]) {
        label->setTitle(caption.isNil() ? "" : caption.toString());
        label->setVisible(!caption.isNil());
    }
    // The caption and the count share the same place by default, so the count moves to
    // kCountYWithCaption when there is a caption.
    if (ui::Control* count = mElemList[name + "_num"])
        count->setPos(count->x(), caption.isNil() ? kCountY : kCountYWithCaption);
}

void FightPrizeFrame::setExpProgress(ui::Control* imb, double exp_cur, double exp_max, bool hero) {
    if (!imb) return;
    // A bar whose filling experience is 0 (the top level, a missing level row) is drawn full.
    const double fraction = exp_max > 0 ? std::clamp(exp_cur / exp_max, 0.0, 1.0) : 1.0;
    // Keeps the plain fraction under the bar's name, before the pet bar's inset is applied below.
    barFraction[imb->name()] = fraction;
    // The hero's bar is the fill picture alone; the pet's bar also draws its own background.
    if (hero) {
        auto image = image_set::createImageWithName(kHeroBarFill);
        image_set::beginDraw(image);
        image_set::drawImageProgress(kHeroBarFill, fraction, 0, 0);
        image_set::endDraw();
        image_set::setBoxImage(imb, *image);
        return;
    }
    auto image = image_set::createImageWithName(kPetBarBack);
    image_set::beginDraw(image);
    image_set::drawImage(kPetBarBack, 0, 0);
    // Keeps the fill's end within 4 pixels of either edge of the bar: fraction 0 becomes 4 /
    // kPetBarWidth, 1 becomes 1 - 4 / kPetBarWidth, and 0.5 stays 0.5.
    image_set::drawImageProgress(kPetBarFill, fraction + (1 - 2 * fraction) * 4 / kPetBarWidth, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(imb, *image);
}

}  // namespace rpg
