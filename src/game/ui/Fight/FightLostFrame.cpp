/*
 * Listens for lost battles and answers them with a full-screen window: a fighter's model with a
 * tip, shortcuts to ways of growing stronger, and the first clearer's replay when there is one.
 * onCombatLost keeps the event's param, callBack and obj, and refreshFrame builds the screen from
 * the fight type in param and the state of the game systems. The return button, the shortcuts, the
 * replay button and the team timer leave through closeScreen, which runs the battle's continuation
 * and then hides the window. onHide wipes the stored state, so whatever still needs it has to run
 * earlier.
 */
#include "game/ui/Fight/FightLostFrame.h"

#include <cstdlib>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

using namespace opFightType;

namespace {

constexpr float kGridX = 18, kGridY = 480, kGridW = 604, kGridH = 215;
constexpr float kIconSize = 90;
constexpr float kStripX = 20, kStripY = 860, kStripW = 420, kStripH = 80;
constexpr float kReturnW = 160, kReturnH = 70, kReturnY = 865;
// The first-pass strip ends at 20 + 420 = 440, so beside it the return button starts at 460;
// without the strip it stands in the centre.
constexpr float kReturnCentreX = (DESIGN_WIDTH - kReturnW) / 2, kReturnRightX = 460;
constexpr int kAdviceLines = 4;
constexpr int kMaxPetsWalked = 201;
constexpr int kDrawRange = 2000;

// The kinds whose defeat the other result windows answer.
bool answeredElsewhere(int type) {
    return type == FIGHT_TYPE_PK || type == FIGHT_TYPE_MINIRELICMINE || type == FIGHT_TYPE_RELIC ||
           type == FIGHT_TYPE_WUDOU || type == FIGHT_TYPE_WUDOUTEAM;
}

// Part of the gate of ten of the eleven shortcuts. After a fight of another type only the
// levelling shortcut remains, because checkShengji accepts all types.
bool growthBattle(int type) {
    return type == FIGHT_TYPE_COMMON || type == FIGHT_TYPE_DAILY || type == FIGHT_TYPE_CHAMPION;
}

bool stagePassed(int campaignId) { return CampaignSystem::getInstance()->isCampaignPass(campaignId); }

// A whole number from 1 to `range` with equal chances from the shared generator (draws past the
// last whole multiple of the range are thrown back, so no number is favoured).
int drawUpTo(int range) {
    // With a RAND_MAX of 32767 and a range of 2000 the limit is 32000, so draws from 32000 to
    // 32767 are repeated. The sum is done in long long because RAND_MAX + 1 may not fit an int.
    // The range must lie between 1 and RAND_MAX + 1: above that the limit is 0 and the loop never
    // ends.
    const long long limit = (static_cast<long long>(RAND_MAX) + 1) / range * range;
    long long r = std::rand();
    while (r >= limit) r = std::rand();
    return static_cast<int>(r % range) + 1;
}

// Tells the re-call handler {obj, callBack, param} which window the shortcut opens.
void tellReCall(const Value& specHandler, const char* target) {
    // Without a callable callBack from addReCallHandler nothing is told. The shortcut actions call
    // this before they open their window, so the handler hears the target's name first.
    const Value fn = specHandler.get("callBack");
    if (!fn.isFunction()) return;
    fn({specHandler.get("obj"), specHandler.get("param"), Value(target)});
}

template <class T>
T* windowOf(const char* name) {
    return WngMrg::getInstance()->getWindow<T>(name);
}

void openPetScreen(const Value& specHandler) {
    tellReCall(specHandler, "SubordinateInfoFrame");
    showAction("SubordinateInfoFrame", 1);
}

void openByName(const Value& specHandler, const char* name) {
    tellReCall(specHandler, name);
    Icon_OpenLoadedWindows(name);
}

// One selector window serves three shortcuts; `kind` decides whether it opens for Intensify,
// ResetAttribute or Wash.
void openEquipSelector(const Value& specHandler, int64_t kind) {
    tellReCall(specHandler, "EquipChangeAttributeFrame");
    if (auto* selector = windowOf<EquipChangeAttributeFrame>("EquipChangeAttributeFrame"))
        selector->setWndTypeAndShow(Value(kind));
}

}  // namespace

// ---- the shortcuts

bool FightLostFrame::checkShengji(int) { return true; }
bool FightLostFrame::checkChuandai(int type) { return growthBattle(type); }
bool FightLostFrame::checkJuexing(int type) { return growthBattle(type); }
bool FightLostFrame::checkZhaoji(int type) { return growthBattle(type); }
// Besides the fight type this needs campaign 1060 passed; until then the button stays hidden and
// the later ones move up a cell.
bool FightLostFrame::checkQianghua(int type) { return growthBattle(type) && stagePassed(1060); }
bool FightLostFrame::checkJiaxing(int type) { return growthBattle(type); }
bool FightLostFrame::checkChongzhu(int type) { return growthBattle(type) && stagePassed(1096); }
bool FightLostFrame::checkXilian(int type) { return growthBattle(type) && stagePassed(1096); }
bool FightLostFrame::checkJiche(int type) { return growthBattle(type) && stagePassed(1084); }
bool FightLostFrame::checkModao(int type) {
    return growthBattle(type) && GuideSystem::getInstance()->isFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI);
}
bool FightLostFrame::checkTupo(int type) { return growthBattle(type); }

// Levels the owned pet of lowest level (the first met among equals); nothing without pets.
void FightLostFrame::callBackShengji(Object*, const Value& specHandler) {
    // Told before the search, so the handler hears of the shortcut even when there is no pet to
    // level and no window opens.
    tellReCall(specHandler, "ImmolationFrame");
    const Value pets = PetSystem::getInstance()->getPetInfoList();
    const Table* list = pets.tablePtr();
    if (!list) return;
    Value lowest;
    int64_t lowestLevel = 0;
    int walked = 0;
    for (const auto& [uid, record] : *list) {
        const int64_t level = record.get("level").toInteger();
        // The nil test takes the first pet whatever its level, so the starting 0 is not compared
        // as a level. With levels 12, 7 and 7, in the order walked, the second pet is kept, since
        // an equal level does not replace it.
        if (lowest.isNil() || level < lowestLevel) lowest = uid, lowestLevel = level;
        // Counted after the comparison, so the 201st pet still takes part and the walk ends there.
        if (++walked >= kMaxPetsWalked) break;
    }
    if (lowest.isNil()) return;
    if (auto* levelling = windowOf<ImmolationFrame>("ImmolationFrame")) levelling->showImmolationFrame(lowest);
}
void FightLostFrame::callBackChuandai(Object*, const Value& specHandler) { openPetScreen(specHandler); }
void FightLostFrame::callBackJuexing(Object*, const Value& specHandler) { openPetScreen(specHandler); }
void FightLostFrame::callBackZhaoji(Object*, const Value& specHandler) { openByName(specHandler, "SpaceTimeFrame"); }
void FightLostFrame::callBackQianghua(Object*, const Value& specHandler) {
    openEquipSelector(specHandler, EquipChangeAttributeFrame::Intensify);
}
void FightLostFrame::callBackJiaxing(Object*, const Value& specHandler) { openPetScreen(specHandler); }
void FightLostFrame::callBackChongzhu(Object*, const Value& specHandler) {
    openEquipSelector(specHandler, EquipChangeAttributeFrame::ResetAttribute);
}
void FightLostFrame::callBackXilian(Object*, const Value& specHandler) {
    openEquipSelector(specHandler, EquipChangeAttributeFrame::Wash);
}
void FightLostFrame::callBackJiche(Object*, const Value& specHandler) { openByName(specHandler, "SacrificeFrame"); }
void FightLostFrame::callBackModao(Object*, const Value& specHandler) { openByName(specHandler, "GemMenuFrame"); }
void FightLostFrame::callBackTupo(Object*, const Value& specHandler) { openPetScreen(specHandler); }

// Row i - 1 belongs to button i, and the row order is also the order on screen. Each row holds
// title key, icon, gate and action. kShortcuts has to match the number of rows: a larger value
// would leave rows without a gate, which placeShortcuts calls untested.
const FightLostFrame::Shortcut FightLostFrame::bntInfoList[kShortcuts] = {
    {"GONGNENGJIANCHENG1", "buXiaShengJiTiShi", &checkShengji, &callBackShengji},
    {"GONGNENGJIANCHENG2", "zhanBaiTiSheng_08", &checkChuandai, &callBackChuandai},
    {"GONGNENGJIANCHENG3", "zhanBaiTiSheng_02", &checkJuexing, &callBackJuexing},
    {"GONGNENGJIANCHENG4", "zhanBaiTiSheng_01", &checkZhaoji, &callBackZhaoji},
    {"GONGNENGJIANCHENG5", "zhanBaiTiSheng_05", &checkQianghua, &callBackQianghua},
    {"GONGNENGJIANCHENG6", "zhanBaiTiSheng_11", &checkJiaxing, &callBackJiaxing},
    {"GONGNENGJIANCHENG7", "zhanBaiTiSheng_07", &checkChongzhu, &callBackChongzhu},
    {"GONGNENGJIANCHENG8", "zhanBaiTiSheng_06", &checkXilian, &callBackXilian},
    {"GONGNENGJIANCHENG9", "zhanBaiTiSheng_03", &checkJiche, &callBackJiche},
    {"GONGNENGJIANCHENG10", "zhanBaiTiSheng_04", &checkModao, &callBackModao},
    {"GONGNENGJIANCHENG11", "zhanBaiTiSheng_10", &checkTupo, &callBackTupo},
};

// describe, placeShortcuts and, through controlDataTable, onAddFightRecall must agree on these
// names; button 3 is "tips_btn3".
std::string FightLostFrame::buttonName(int index) { return "tips_btn" + std::to_string(index); }

// ---- description

WindowDesc FightLostFrame::describe() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // Parts that depend on the battle start hidden: the bubble, the player info button, the
    // shortcuts and the first-pass strip. refreshFrame and the methods it calls decide which of
    // them appear.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "backdrop", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .rect_color = "black", .alpha = 210},
        {.index_type = T::Label, .name = "crackedGlass", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .image = "zhanBai_boLiLieWen", .alpha = 120},
        {.index_type = T::Label, .name = "titleImage", .x = (DESIGN_WIDTH - 300) / 2, .y = 20, .w = 300, .h = 110,
         .image = "zhanBai_biaoTi"},
        {.index_type = T::ActorViewer, .name = "actorView", .x = 150, .y = 140, .w = 300, .h = 290},
        {.index_type = T::Label, .name = "bubble", .x = 360, .y = 120, .w = 260, .h = 120,
         .scale_image = "zhanBai_qiPao", .visible = false},
        {.index_type = T::RichDisplayer, .name = "bubbleText", .parent = "bubble", .x = 14, .y = 12, .w = 232,
         .h = 90, .font = "ht_20_lc"},
        {.index_type = T::Button, .name = "playerInfoBtn", .x = 450, .y = 380, .w = 170, .h = 56,
         .titleKey = "WANJIAXINXI", .font = "ht_20_cc_stroke_ublack", .color = "white", .image = "anNiu7",
         .event_name = E::MouseUp, .fun_index = &FightLostFrame::onClickPlayerInfo, .visible = false},
        {.index_type = T::RichDisplayer, .name = "tipsTitle", .x = 30, .y = 440, .w = 580, .h = 36,
         .font = "ht_24_lc_stroke_ublack"},
        {.index_type = T::Label, .name = "gridPanel", .x = kGridX, .y = kGridY, .w = kGridW, .h = kGridH,
         .scale_image = "tongYong_tipsbg"},
    };
    for (int i = 1; i <= kShortcuts; ++i) {
        const Shortcut& s = bntInfoList[i - 1];
        const std::string name = buttonName(i);
        // All the shortcut buttons are created on the first cell; placeShortcuts moves the allowed
        // ones to their places before showing them.
        c.push_back({.index_type = T::Button, .name = name, .parent = "gridPanel", .x = kCellX, .y = kCellY,
                     .w = kIconSize, .h = kIconSize, .image = s.icon, .event_name = E::MouseUp,
                     .fun_index = &FightLostFrame::onAddFightRecall, .visible = false});
        // The title lies over the lowest 28 of the icon's 90, so touches have to pass through it
        // to the button.
        c.push_back({.index_type = T::Label, .name = name + "_title", .parent = name, .x = 0, .y = kIconSize - 28,
                     .w = kIconSize, .h = 28, .titleKey = s.titleKey, .font = "ht_18_cc_stroke_ublack",
                     .color = "white", .touchPassThrough = true});
    }
    for (int i = 1; i <= kAdviceLines; ++i) {
        // The lines start at 705, 741, 777 and 813. The last ends at 845, between the grid panel's
        // bottom at 695 and the strip's top at 860, so a fifth line would run into the strip.
        const float y = 705 + static_cast<float>(i - 1) * 36;
        const std::string n = std::to_string(i);
        c.push_back({.index_type = T::Label, .name = "adviceIcon" + n, .x = 40, .y = y + 2, .w = 28, .h = 28,
                     .image = "tanHao"});
        c.push_back({.index_type = T::Label, .name = "advice" + n, .x = 76, .y = y, .w = 540, .h = 32,
                     .titleKey = "FIGHT_LOST_TIPS" + n, .font = "ht_20_lc_stroke_ublack", .color = "white"});
    }
    c.push_back({.index_type = T::Label, .name = "firstPass", .x = kStripX, .y = kStripY, .w = kStripW,
                 .h = kStripH, .scale_image = "tongYong_tipsbg", .visible = false});
    c.push_back({.index_type = T::Label, .name = "firstPass_title", .parent = "firstPass", .x = 10, .y = 5, .w = 260,
                 .h = 70, .font = "ht_20_lc_stroke_ublack", .color = "navajowhite"});
    c.push_back({.index_type = T::Button, .name = "videoBtn", .parent = "firstPass", .x = 280, .y = 12, .w = 130,
                 .h = 56, .titleKey = "SEE_VIDEO", .font = "ht_20_cc_stroke_ublack", .color = "white",
                 .image = "anNiu7", .event_name = E::MouseUp, .fun_index = &FightLostFrame::onClickVideoBtn});
    c.push_back({.index_type = T::Button, .name = "returnBtn", .x = kReturnCentreX, .y = kReturnY, .w = kReturnW,
                 .h = kReturnH, .image = "fanHui", .event_name = E::MouseUp, .fun_index = &FightLostFrame::onReturn});
    return {
        .path = "Fight/FightLostFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .init = true,
        .controls = std::move(c),
    };
}

// ---- life

void FightLostFrame::init(Args&) { RegisterEvent(EventDefine::COMBAT_FIGHT_LOST, &FightLostFrame::onCombatLost, this); }

// Ends the registration made in init. That listener lives as long as the window object, not just
// while it shows, because it is what opens the screen.
void FightLostFrame::destory() {
    UnRegisterEvent(EventDefine::COMBAT_FIGHT_LOST, &FightLostFrame::onCombatLost, this);
    releaseModel();
}

void FightLostFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void FightLostFrame::onUnLoad() { releaseModel(); }

void FightLostFrame::onShow() {
    BaseWnd::onShow();
    // The flag keeps the handler registered once even if the window is shown again without a hide
    // between. Registration comes before refreshFrame looks up the first pass, so updates from
    // then on are heard.
    if (!listening_) {
        RegisterEvent(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, &FightLostFrame::onFirstPassUpdate, this);
        listening_ = true;
    }
    GameSound::get().playEffect(SystemSound::effect_fail);
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    refreshFrame();
}

void FightLostFrame::onHide() {
    if (listening_) {
        UnRegisterEvent(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, &FightLostFrame::onFirstPassUpdate, this);
        listening_ = false;
    }
    GameSound::get().resetEffect();
    releaseModel();
    // A delay still running would otherwise finish later and make startAction show the bubble on a
    // closed screen.
    if (bubbleDelay_) {
        if (ui::Control* bubble = mElemList["bubble"]) ui_util::RemoveController(bubble, bubbleDelay_);
        bubbleDelay_ = 0;
    }
    // From here on the fight type, the continuation and the re-call handler are gone, which is why
    // closeScreen runs the continuation before hideWnd.
    callBack = param = obj = specHandler = Value();
    // Unlocks the buttons again, so that a lock from a team battle does not carry over to the next
    // defeat.
    cannotClickReturn = false;
    campaignId = 0;
    videoId = roleId = Value();
    // Covers a close that did not come from the timer; a tick left running would act on a later
    // showing.
    if (closeTimer) Timer::getInstance()->killTimer(closeTimer);
    closeTimer = 0;
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

// Gives callers two operations by name, without the window's type; other names go on to BaseWnd.
Value FightLostFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "addReCallHandler") {
        addReCallHandler(args.get("obj").object(), args.get("callBack"), args.get("param"));
        return Value();
    }
    if (operation == "getCurFightType") return getCurFightType();
    return BaseWnd::layerCall(operation, args);
}

// ---- operations

void FightLostFrame::addReCallHandler(Object* owner, const Value& fn, const Value& argument) {
    // Holds one handler at a time: a second call replaces the first, and onHide drops it. The
    // shortcut actions receive this record as their argument.
    specHandler = Value::record({{"obj", Value(owner)}, {"callBack", fn}, {"param", argument}});
}

Value FightLostFrame::getCurFightType() const { return param.isTable() ? param.get("fightType") : Value(); }

// Falls back to -1 when the event carried no fightType.
int FightLostFrame::fightType() const { return static_cast<int>(param.get("fightType").toInteger(-1)); }

// ---- handlers

void FightLostFrame::onCombatLost(const Value& args) {
    // Stored before the type tests because fightType reads param.
    param = args.get("param");
    callBack = args.get("callBack");
    obj = args.get("obj");
    const int type = fightType();
    if (answeredElsewhere(type)) return;
    // These two kinds get no defeat screen, so their continuation runs at once instead of waiting
    // for a button.
    if (type == FIGHT_TYPE_WORLDBOSS || type == FIGHT_TYPE_DEADFIELD) {
        onReturnCallback();
        return;
    }
    showWnd();
}

// The continuation runs once, only when both it and its owner came (and the owner is still there).
void FightLostFrame::onReturnCallback() {
    // Both values are moved out and the members cleared before the call. The continuation may lead
    // back into this window, and it must then find nothing left to run a second time.
    Value fn = std::move(callBack);
    Value owner = std::move(obj);
    callBack = obj = Value();
    if (fn.isFunction() && owner.object()) fn({owner});
}

void FightLostFrame::onReturn(const Value&) {
    if (cannotClickReturn) return;
    closeScreen();
}

void FightLostFrame::closeScreen() {
    // A lost daily battle puts the hero back on the tower floor, but only while the hero is still
    // in the DAILY space. This has to come before hideWnd, after which the fight type is no longer
    // known.
    if (fightType() == FIGHT_TYPE_DAILY && GetHero() && GetHero()->getHeroSpace() == "DAILY")
        if (auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower)) tower->enterFloor();
    onReturnCallback();
    hideWnd();
}

void FightLostFrame::onAddFightRecall(const Value& args) {
    if (cannotClickReturn) return;
    auto it = controlDataTable.find(args.get("name").toString());
    // The action is handed to FightSystem before the screen closes, because closing clears
    // specHandler. A button name without an action still closes the screen.
    if (it != controlDataTable.end())
        FightSystem::getInstance()->addEndFightHandler(it->second, this, specHandler);
    closeScreen();
}

void FightLostFrame::onClickVideoBtn(const Value&) {
    if (videoId.isNil()) return;
    // The ids travel in their own record because onHide resets videoId and roleId. The lambda
    // captures nothing and reads them from that record when FightSystem calls it.
    FightSystem::getInstance()->addEndFightHandler(
        [](Object*, const Value& replay) { GetFightVideo(replay.get("videoId"), replay.get("roleId")); }, this,
        Value::record({{"videoId", videoId}, {"roleId", roleId}}));
    onReturn();
}

void FightLostFrame::onClickPlayerInfo(const Value&) {
    const Value info = FightSystem::getInstance()->getPlayerInfo();
    if (!info.isTable()) return;
    const Value id = info.get("id");
    // An id of 0 means there is no player to open, so a tip is shown instead of the info window.
    if (id.toInteger() == 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMION_PLAYER_OFFLINE"));
        return;
    }
    UI_OpenPlayerInfoFrameByInfo(id.toString(), 2);
}

void FightLostFrame::onFirstPassUpdate(const Value& args) {
    // Ignores answers for other campaigns: with campaign 1060 on screen, an update for 1084
    // changes nothing.
    if (args.get("campaignId").toInteger() != campaignId) return;
    videoId = args.get("videoId");
    roleId = args.get("roleId");
    showFirstPass(true, args.get("name"));
}

void FightLostFrame::startAction(const Value&) {
    // The delay has finished, so its id is forgotten first; onHide and refreshFrame then do not
    // try to remove it again.
    bubbleDelay_ = 0;
    if (ui::Control* bubble = mElemList["bubble"]) bubble->setVisible(true);
}

void FightLostFrame::onCloseTick(double) {
    Timer::getInstance()->killTimer(closeTimer);
    closeTimer = 0;
    // The lock must be lifted before onReturn, which would otherwise return without closing. The
    // timer was killed above, so this runs once for each lock.
    cannotClickReturn = false;
    onReturn();
}

// ---- refreshes

void FightLostFrame::refreshFrame() {
    const int type = fightType();
    // Drawn once and used for both the bubble's tip and the model, so that the two belong to the
    // same fighter.
    const int64_t entry = pickShownEntry();
    // Must be set before lostTipOf and the first-pass lookup, which both read it.
    campaignId = FightSystem::getInstance()->getCurFightType().second;

    showRdContent("tipsTitle", Localize_cns("ZHANLITISHENGTIPS"));
    showRdContent("bubbleText", lostTipOf(entry));
    if (ui::Control* bubble = mElemList["bubble"]) {
        bubble->setVisible(false);
        // A refresh during the wait replaces the old delay, so the bubble appears kBubbleDelayMs
        // after the latest refresh and not earlier.
        if (bubbleDelay_) ui_util::RemoveController(bubble, bubbleDelay_);
        ControllerRef delay = ui_util::CreateGuiControllerTime(bubble, kBubbleDelayMs, true);
        bubbleDelay_ = delay.id;
        ui_util::SubscribeEvent(delay.controller.get(), ui::UiEvent::ControllerFinish, &FightLostFrame::startAction,
                                this);
    }

    // Gives up the previous model first, since model_ can hold only one and a replaced actor would
    // never be deleted.
    releaseModel();
    if (auto* viewer = elem<ui::ActorViewer>("actorView")) {
        Player* actor = Player::New();
        actor->loadModel(PetSystem::getInstance()->getPetModel(entry));
        actor->changeAction("idle", 1, true);
        actor->setDirection(0);
        actor->setViewerPos(0, 0);
        actor->enterViewer(viewer);
        model_ = ObjectRef(actor);
    }

    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    const bool teamBattle = type == FIGHT_TYPE_DAILY || (field && field->GetIsBrokenActivity());
    if (teamBattle && TeamSystem::getInstance()->isHaveTeam()) {
        // With a team the buttons that leave are locked and the timer closes the screen after
        // kTeamCloseMs. A player without a team closes it by hand, even in the same kind of
        // battle.
        cannotClickReturn = true;
        // A second refresh keeps the running timer, so it does not lengthen the wait or leave a
        // timer whose id is lost.
        if (!closeTimer) closeTimer = Timer::getInstance()->setTimer(&FightLostFrame::onCloseTick, this, kTeamCloseMs);
    }

    placeShortcuts();

    const Value first = CampaignSystem::getInstance()->getFirstPass(campaignId);
    if (first.isTable()) {
        videoId = first.get("videoId");
        roleId = first.get("roleId");
    }
    // Without a record the strip is hidden for now; onFirstPassUpdate shows it if the data arrives
    // while the screen is open.
    showFirstPass(first.isTable(), first.get("name"));

    if (ui::Control* card = mElemList["playerInfoBtn"]) card->setVisible(type == FIGHT_TYPE_CHAMPION);
}

// The fighters of the player's side that the player owns, one of them by a draw reseeded with the
// server time; the hero's look when none.
int64_t FightLostFrame::pickShownEntry() const {
    std::vector<int64_t> candidates;
    auto* pets = PetSystem::getInstance();
    for (FightActor* fighter : GetFightActorList()) {
        if (fighter->getSide() != fightSide::FIGHT_LEFT) continue;
        const int64_t entry = fighter->getProperty("entry").toInteger();
        if (pets->isPetExitsInEntry(entry)) candidates.push_back(entry);
    }
    // This reseeds the generator shared by all users of std::rand, so two defeats seeded with the
    // same time draw the same number.
    std::srand(static_cast<unsigned>(GetServerTime()));
    const int r = drawUpTo(kDrawRange);
    // Has to stand before the modulo below, which would divide by zero on an empty list.
    if (candidates.empty()) return GetHeroProperty("body").toInteger();
    // The draw is 1 to 2000 and the modulo turns it into an index: with three candidates a draw of
    // 3 gives 0, the first, and 2000 gives 2, the last.
    return candidates[static_cast<size_t>(r) % candidates.size()];
}

std::string FightLostFrame::lostTipOf(int64_t entry) const {
    auto tipOf = [](const Value& row) {
        const Value tip = row.get("lostTips");
        return tip.isNil() ? std::string() : tip.toString();
    };
    // The campaign's own tip wins; the pet's tip is used when the campaign has none. If both are
    // missing the result is empty and so is the bubble's text.
    std::string tip = tipOf(GetDataRow("CampaignConfig", campaignId));
    if (tip.empty()) tip = tipOf(GetDataRow("PetConfig", entry));
    return tip;
}

void FightLostFrame::showRdContent(const std::string& name, const std::string& text) {
    auto* rich = elem<ui::RichDisplayer>(name);
    if (!rich) return;
    // addText appends, so the text of an earlier defeat has to go first.
    rich->clear();
    rich->addText(XmlConverter::parseText(text, {}));
    rich->scrollToLastRow();
}

// The shortcuts the fight type and the progress allow, packed six to a row in table order.
void FightLostFrame::placeShortcuts() {
    // Only buttons placed below get an entry again, so a hidden shortcut cannot keep an action
    // from an earlier fight type.
    controlDataTable.clear();
    const int type = fightType();
    int cell = 0;
    for (int i = 1; i <= kShortcuts; ++i) {
        const std::string name = buttonName(i);
        ui::Control* button = mElemList[name];
        if (!button) continue;
        button->setVisible(false);
        const Shortcut& s = bntInfoList[i - 1];
        if (!s.gate(type)) continue;
        // The place follows `cell`, the count of shortcuts shown so far, not the table index, so
        // refused ones leave no gap. If only the fifth is refused, the sixth takes cell 4. With
        // six columns, cell 7 is the second place of the second row.
        button->setPos(kCellX + static_cast<float>(cell % kColumns) * kCellW,
                       kCellY + static_cast<float>(cell / kColumns) * kCellH);
        button->setVisible(true);
        controlDataTable[name] = s.action;
        ++cell;
    }
}

// The strip with the clearer's name, and the return button centred without it or at its right.
void FightLostFrame::showFirstPass(bool shown, const Value& name) {
    if (ui::Control* strip = mElemList["firstPass"]) strip->setVisible(shown);
    if (shown)
        if (ui::Control* title = mElemList["firstPass_title"])
            title->setTitle(format(Localize_cns("FAST_PASS_PALYER"), name.isNil() ? std::string() : name.toString()));
    // Set on both paths, because the window is reused and the button may still stand where the
    // last defeat put it.
    if (ui::Control* back = mElemList["returnBtn"]) back->setPos(shown ? kReturnRightX : kReturnCentreX, kReturnY);
}

void FightLostFrame::releaseModel() {
    auto* actor = dynamic_cast<Player*>(model_.get());
    // The reference is cleared at once, so a repeated call finds no actor and returns; hiding,
    // unloading and destroying may all come here for the same model. The actor leaves the viewer
    // before it is deleted, so that the viewer does not keep a deleted actor.
    model_ = ObjectRef();
    if (!actor) return;
    if (auto* viewer = elem<ui::ActorViewer>("actorView")) actor->leaveViewer(viewer);
    Delete(actor);
}

}  // namespace rpg
