/*
 * Builds the world map's controls from the WorldMapConfig table and keeps their lock state up to
 * date. init prepares the table, onLoad makes four controls per usable place, and each onShow
 * works the locks out again from tasks and functions. Controls are found by names derived from the
 * place key, and the click handlers turn the name back into the key to look the place up. A tap on
 * a map entry also sets isGo, which onHeroEnterMap reads after the map change.
 */
#include "game/ui/Map/WorldMapFrame.h"

#include <cstdlib>

#include "core/Hooks.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UICloudSkyFrame.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kTitleFont = "HT_18_cc_stroke_ublack";
constexpr const char* kLockedTitleFont = "ht_18_lc_stroke_ublack";
constexpr float kTitleH = 20;
// The lock takes x 22 to 47 from the button's left edge (22 + 25), so a name label moved by 50
// starts just past it.
constexpr float kLockedTitleShift = 50;
constexpr float kLockW = 25, kLockH = 26, kLockX = 22, kLockAboveTitle = 2;
constexpr float kOpenTipsW = 105, kOpenTipsH = 73, kOpenTipsX = 90, kOpenTipsY = 30;
constexpr const char* kWarButton = "MainMenuFrame/war_btn";

// How far below the button's top its name stands, by the button's height.
float titleOffset(float buttonH) {
    // The offset depends on the exact height, and other heights fall to 110. A button at y 300
    // with height 138 has its name at 390 and its lock at 388.
    if (buttonH == 203) return 160;
    if (buttonH == 138) return 90;
    if (buttonH == 167) return 100;
    return 110;
}

// The place key of one of a place's controls (the button is named by the key itself).
std::string keyOf(const Value& args, const std::string& suffix = "") {
    std::string name = args["name"].toString();
    // The name must be longer than the suffix, so the result is not an empty key: "abc_open"
    // becomes "abc", while a bare "_open" stays as it is.
    if (!suffix.empty() && name.size() > suffix.size() && name.ends_with(suffix))
        name.resize(name.size() - suffix.size());
    return name;
}
}  // namespace

WindowDesc WorldMapFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Map/WorldMapFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "map", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .image = "shiJieDiTu"},
            {.index_type = T::Button, .name = "return", .x = 480, .y = 870, .w = 150, .h = 77, .titleKey = "RETURN_TITLE",
             .font = "ht_24_cc_stroke_ublack", .image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &WorldMapFrame::onClickReturn},
        },
    };
}

// ---- life

void WorldMapFrame::init(Args&) {
    RegisterEvent(EventDefine::HERO_ENTER_MAP, &WorldMapFrame::onHeroEnterMap, this);
    // With the debug flag on, the map starts with every place unlocked; otherwise setOpenAll can
    // do it later.
    openFalg = GAME_DEBUG;
    isGo = false;
    cloud_ = nullptr;
    explode_ = nullptr;
    // The table has to be ready before onLoad, which walks it to create the buttons.
    WorldMapConfigInit();
    InitWorldMapEnterInfo();
}

void WorldMapFrame::destory() { UnRegisterEvent(EventDefine::HERO_ENTER_MAP, &WorldMapFrame::onHeroEnterMap, this); }

void WorldMapFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (!cloud_) {
        cloud_ = UICloudSkyFrame::New(mRootFrame);
        cloud_->createFrame();
    }
    for (const auto& [key, place] : WorldMapConfig) createPlace(key, place);
    // Takes the war button as its start and hideWnd as its callback, so onClickReturn can leave
    // the hiding to hideAction.
    explode_ = FrameExplodeAction::New(mRootFrame, kWarButton, Value(), {}, &BaseWnd::hideWnd, this);
}

void WorldMapFrame::onUnLoad() {
    if (cloud_) Delete(cloud_);
    if (explode_) Delete(explode_);
    // Cleared because onShow, onHide and the return button test these pointers, and onLoad makes a
    // new cloud only when this one is null.
    cloud_ = nullptr;
    explode_ = nullptr;
}

void WorldMapFrame::onShow() {
    BaseWnd::onShow();
    if (cloud_) cloud_->beginAction();
    refreshLocks();
}

void WorldMapFrame::onHide() {
    if (cloud_) cloud_->stopAction();
    BaseWnd::onHide();
}

Value WorldMapFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "SHOW_Action") SHOW_Action();
    else if (operation == "SetOpenWorldMap") SetOpenWorldMap();
    else if (operation == "ExcuteWorldMapHandle") runWorldMapHandle(args.toString(), this);
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

void WorldMapFrame::createPlace(const std::string& key, const WorldMapPlace& place) {
    // Only this place is skipped. refreshPlace later finds no controls under its names and
    // returns, so the rest of the map still works.
    if (place.image.empty() || !place.rect) {
        Log::Error("WorldMapFrame: place %s has no icon or rectangle, its button is left out", key);
        return;
    }
    using T = ui::ControlType;
    const WorldMapRect& r = *place.rect;
    // The name and the lock share this base line, so a change in titleOffset moves both together.
    const float titleY = r.y + titleOffset(r.h);
    ui_util::CreateElem(
        {
            {.index_type = T::Button, .name = key, .x = r.x, .y = r.y, .w = r.w, .h = r.h, .image = place.image,
             .event_name = ui::UiEvent::MouseUp, .fun_index = &WorldMapFrame::onClickPlace},
            {.index_type = T::Label, .name = titleName(key), .x = r.x, .y = titleY, .w = r.w, .h = kTitleH,
             .title = place.title, .font = kTitleFont, .touchPassThrough = true},
            {.index_type = T::Label, .name = lockName(key), .x = r.x + kLockX, .y = titleY - kLockAboveTitle,
             .w = kLockW, .h = kLockH, .image = "bangDingSuo", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = openTipsName(key), .x = r.x + kOpenTipsX, .y = r.y + kOpenTipsY,
             .w = kOpenTipsW, .h = kOpenTipsH, .image = "kaiFangShuoMing", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &WorldMapFrame::onClickOpenTips, .visible = false},
        },
        mRootFrame, mElemList, this);
}

// ---- operations

void WorldMapFrame::SHOW_Action() {
    showWnd();
    // explode_ is made in onLoad, so the window is shown first; if it did not become visible,
    // there is nothing to animate.
    if (isVisible() && explode_) explode_->showAction();
}

void WorldMapFrame::setOpenAll() {
    openFalg = true;
    // A hidden map needs no refresh here, as onShow works the locks out again with the new flag.
    if (isVisible()) refreshLocks();
}

void SetOpenWorldMap() {
    if (!GAME_DEBUG) return;
    if (auto* map = WngMrg::getInstance()->getWindow<WorldMapFrame>("WorldMapFrame")) map->setOpenAll();
}

// ---- handlers

void WorldMapFrame::onClickPlace(const Value& args) {
    const std::string key = keyOf(args);
    auto it = WorldMapConfig.find(key);
    if (it == WorldMapConfig.end()) return;
    // Both values are copied before the window hides and the place's action runs, so nothing after
    // those calls reads the table entry again.
    const bool close = it->second.close;
    const bool mapEntry = it->second.id != 0;
    if (close) hideWnd();
    ExcuteWorldMapHandle(key);
    // Places with id 0 are not map entries, so they ask for no walk.
    if (mapEntry) setChangeMapAutoGo(true);
}

void WorldMapFrame::onClickOpenTips(const Value& args) {
    auto it = WorldMapConfig.find(keyOf(args, "_open"));
    // The suffix is cut off to get back to the place key; a place with func 0 has no function to
    // explain.
    if (it == WorldMapConfig.end() || it->second.func == 0) return;
    if (auto* tips = WngMrg::getInstance()->getWindow<GuideFuncTipsFrame>("GuideFuncTipsFrame"))
        tips->showFuncTips(it->second.func, it->second.campaignId);
}

void WorldMapFrame::onClickReturn(const Value&) {
    // Without the animation object the window is hidden directly, so the return button still
    // closes it.
    if (explode_) explode_->hideAction();
    else hideWnd();
}

void WorldMapFrame::onHeroEnterMap(const Value&) {
    // The event comes for other map changes too; without a request through setChangeMapAutoGo the
    // hero is left where he is.
    if (!isGo) return;
    const int mapId = MapSystem::getInstance()->getMapId();
    const std::optional<MapCampaignArea> area = MapCampaignList(mapId);
    if (!area) return;
    CampaignSystem::getInstance()->setCurCampaign(0);
    HeroActor* hero = GetHero();
    if (!hero) return;
    const HeroActor::Cell cell = hero->getCell();
    if (std::abs(cell.x - area->x) <= area->w && std::abs(cell.y - area->y) <= area->h) {
        if (auto* chapters = WngMrg::getInstance()->getWindow<CopyCardFrame>("CopyCardFrame"))
            chapters->showCopyCard(mapId);
        return;
    }
    Command_Move(area->x + area->w / 2, area->y + area->h / 2, MOVE_DELAY_TIME);
    isGo = false;
}

// ---- refreshes

void WorldMapFrame::refreshLocks() {
    for (const auto& [key, place] : WorldMapConfig) refreshPlace(key, place);
}

// A place with no tasks starts as unlocked. With tasks 11 and 12 it is unlocked when 11 is
// finished or when the player has either of them; having finished 12 alone is not enough. A
// non-zero func then replaces that result, so a closed function locks the place even if its tasks
// are done.
bool WorldMapFrame::isUnlocked(const WorldMapPlace& place) const {
    bool unlocked = true;
    if (!place.task.empty()) {
        const TaskSystem& tasks = *TaskSystem::getInstance();
        unlocked = tasks.isTaskHasFinished(place.task.front());
        for (int64_t task : place.task) unlocked = unlocked || tasks.isTaskExsit(task);
    }
    // The function decides for the buildings.
    if (place.func != 0) unlocked = GuideSystem::getInstance()->isFuncOpen(place.func);
    return unlocked;
}

void WorldMapFrame::refreshPlace(const std::string& key, const WorldMapPlace& place) {
    ui::Control* button = mElemList[key];
    ui::Control* title = mElemList[titleName(key)];
    ui::Control* lock = mElemList[lockName(key)];
    ui::Control* openTips = mElemList[openTipsName(key)];
    // A place left out of the layout has no controls to refresh.
    if (!button || !title || !lock || !openTips || !place.rect) return;
    const bool unlocked = openFalg || isUnlocked(place);
    // Only a place locked by its function gets the explaining button; one locked by tasks shows
    // just the lock. It is a control of its own, so disabling the place button does not disable
    // it.
    openTips->setVisible(!openFalg && place.func != 0 && !unlocked);
    lock->setVisible(!unlocked);
    button->setEnabled(unlocked);
    // Counted from the table's x, not from the label's present position, so repeated refreshes do
    // not push the name further: with x 200 it stands at 250 locked and at 200 again once
    // unlocked.
    title->setPos(place.rect->x + (unlocked ? 0 : kLockedTitleShift), title->y());
    title->setFont(unlocked ? kTitleFont : kLockedTitleFont);
}

}  // namespace rpg
