/*
 * Shows the pets of the current circle, plays the turn that replaces them and opens quick recruit
 * for the pet tapped. New values come in through setQuickRecruitArgs; onHoopUpdate redraws with
 * them at once, while setEnterHoop leaves them for the next show. A turn locks the buttons, plays
 * an effect and sends its request from a delayed action; the effect's end unlocks the buttons, and
 * the hoop update brings the pets back. Models, effect, rings and cold timer are let go at hide,
 * the two frame actions at unload.
 */
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/PetInvite/OneKeyTurnFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/Common/RecruitRoad.h"
#include "game/ui/PetInvite/TurningRings.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// Size of one pet's place, a window that holds the model, shadow, marks and buttons; refreshPets
// moves the place and the parts go with it.
constexpr float kPlaceW = 150;
constexpr float kPlaceH = 210;
// The circle's centre, where the emblem, the rings and the turn effect stand.
constexpr float kCentreX = DESIGN_WIDTH / 2;
constexpr float kCentreY = 430;
constexpr float kRing1 = 480;
constexpr float kRing2 = 380;
constexpr float kEmblem = 150;
constexpr float kEffectSize = 320;
constexpr const char* kHubButton = "SpaceTimeFrame/topWnd/collectPets";

// Emblem and shadow of each quality, gray first.
struct QualityLook {
    const char* emblem;
    const char* shadow;
};
// Indexed by quality - 1, so the order has to follow opPetQuality from gray, as 1, up to gold.
constexpr QualityLook kLooks[] = {
    {"TBhui_da", "zhanWei_hui"}, {"TBlv_da", "zhanWei_lv"},   {"TBlan_da", "zhanWei_lan"},
    {"TBzi_da", "zhanWei_zi"},   {"TBjin_da", "zhanWei_jin"},
};

// A quality out of range, such as 0 before any values were set, gets the gray look instead of
// reading outside the table.
const QualityLook& lookOf(int64_t quality) {
    return kLooks[quality >= opPetQuality::gray && quality <= opPetQuality::gold ? quality - 1 : 0];
}

// Gray and green pets stand on the slot their Pos names; the other qualities fill their places in
// the order shown.
bool placedBySlot(int64_t quality) { return quality == opPetQuality::gray || quality == opPetQuality::green; }

int64_t heroGold() { return GetHeroPropertyInfo().get("gold").toInteger(); }

void tip(const std::string& text) { MsgSystem::getInstance()->AddTagTips(text); }

}  // namespace

// The number must stay at the end of these names: placeOf reads it back from the name of the
// tapped button.
std::string SelectPetToChallengeFrame::placeName(int n) { return "place" + std::to_string(n); }
std::string SelectPetToChallengeFrame::partName(const char* part, int n) { return part + std::to_string(n); }

WindowDesc SelectPetToChallengeFrame::describe() {
    using T = ui::ControlType;
    using W = SelectPetToChallengeFrame;
    const std::string font = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> controls = {
        {.index_type = T::Label, .name = "ring1", .x = kCentreX - kRing1 / 2, .y = kCentreY - kRing1 / 2, .w = kRing1,
         .h = kRing1, .image = "FZquan_1"},
        {.index_type = T::Label, .name = "ring2", .x = kCentreX - kRing2 / 2, .y = kCentreY - kRing2 / 2, .w = kRing2,
         .h = kRing2, .image = "FZquan_2"},
        {.index_type = T::Label, .name = "currentQuality", .x = kCentreX - kEmblem / 2, .y = kCentreY - kEmblem / 2,
         .w = kEmblem, .h = kEmblem, .image = kLooks[0].emblem},
        {.index_type = T::Label, .name = "gold", .x = 20, .y = 96, .w = 300, .h = 40, .font = "ht_22_lc",
         .color = "white"},
        {.index_type = T::Label, .name = "firstSweep", .x = 470, .y = 90, .w = 150, .h = 60, .image = "FZshouCiSaoDang",
         .visible = false},
        {.index_type = T::Label, .name = "firstSweepRemainTimes", .parent = "firstSweep", .x = 95, .y = 10, .w = 50,
         .h = 40, .font = "ht_22_cc", .color = "yellow", .visible = false},
    };
    // All the places start hidden at 0, 0. refreshPets gives a place its position and shows it
    // once a pet is put there.
    for (int n = 1; n <= MAX_ACTOR; ++n) {
        const std::string place = placeName(n);
        controls.push_back({.index_type = T::Window, .name = place, .x = 0, .y = 0, .w = kPlaceW, .h = kPlaceH,
                            .visible = false});
        controls.push_back({.index_type = T::Label, .name = partName("petShadow", n), .parent = place, .x = 15,
                            .y = 160, .w = 120, .h = 40, .image = kLooks[0].shadow});
        controls.push_back({.index_type = T::ActorViewer, .name = partName("petView", n), .parent = place, .x = 0,
                            .y = 0, .w = kPlaceW, .h = 180});
        controls.push_back({.index_type = T::Label, .name = partName("petOwned", n), .parent = place, .x = 35,
                            .y = 110, .w = 80, .h = 40, .image = "yiYongYou", .visible = false});
        controls.push_back({.index_type = T::Button, .name = partName("petTap", n), .parent = place, .x = 0, .y = 0,
                            .w = kPlaceW, .h = 170, .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickPet});
        // Lies partly over the tap button, whose area reaches y 170, and lets touches through.
        controls.push_back({.index_type = T::Label, .name = partName("petChallenge", n), .parent = place, .x = 25,
                            .y = 170, .w = 100, .h = 40, .image = "FZdianJiTiaoZhan", .touchPassThrough = true});
        // Covers the top right corner of the tap button, x 105 to 150 and y 0 to 45, so it is
        // added after petTap.
        controls.push_back({.index_type = T::Button, .name = partName("petInfo", n), .parent = place, .x = 105,
                            .y = 0, .w = 45, .h = 45, .image = "TJ_xiangqingAN", .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &W::onClickPetInfo});
    }
    // freeTimes and coldTime share one spot; refreshFreeFights shows at most one of them.
    const std::vector<ElemInfo> lower = {
        {.index_type = T::ActorViewer, .name = "turnEffect", .x = kCentreX - kEffectSize / 2,
         .y = kCentreY - kEffectSize / 2, .w = kEffectSize, .h = kEffectSize, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "freeTimes", .x = 20, .y = 640, .w = 360, .h = 36, .font = "ht_22_lc",
         .visible = false},
        {.index_type = T::Window, .name = "coldTime", .x = 20, .y = 640, .w = 360, .h = 36, .visible = false},
        {.index_type = T::Label, .name = "coldTimeTitle", .parent = "coldTime", .x = 0, .y = 0, .w = 200, .h = 36,
         .titleKey = "COLD_TIME", .font = "ht_22_lc", .color = "white"},
        {.index_type = T::Label, .name = "coldTimeValue", .parent = "coldTime", .x = 200, .y = 0, .w = 120, .h = 36,
         .font = "ht_22_lc", .color = "red"},
        {.index_type = T::Label, .name = "costTips", .x = 130, .y = 680, .w = 140, .h = 40, .font = "ht_22_lc",
         .color = "white"},
        {.index_type = T::Label, .name = "costIcon", .x = 270, .y = 685, .w = 30, .h = 30, .image = "jingShi"},
        {.index_type = T::Label, .name = "costValue", .x = 305, .y = 680, .w = 120, .h = 40, .font = "ht_22_lc",
         .color = "yellow"},
        {.index_type = T::Button, .name = "turn", .x = 60, .y = 782, .w = 200, .h = 80, .titleKey = "TURN_AROUND",
         .font = font, .color = "white", .image = "anniu_da", .event_name = ui::UiEvent::MouseUp,
         .fun_index = &W::onClickTurn},
        {.index_type = T::Button, .name = "oneKeyTurn", .x = 380, .y = 782, .w = 200, .h = 80,
         .titleKey = "ONE_KEY_TURN", .font = font, .color = "white", .image = "anniu_da",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickOneKeyTurn},
        {.index_type = T::Label, .name = "turnTips", .x = 20, .y = 718, .w = 600, .h = 30, .titleKey = "TURN_AROUND_TIPS",
         .font = "ht_20_cc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::Label, .name = "challengeTips", .x = 20, .y = 748, .w = 600, .h = 30,
         .titleKey = "CLICK_TO_CHALLENGE", .font = "ht_20_cc", .color = "navajowhite",
         .touchPassThrough = true},
        // Over everything while a turn plays, so no tap reaches the window.
        {.index_type = T::Window, .name = "maskLayer", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .visible = false},
    };
    // Added after the places, so the turn effect and the mask come later in the order than the
    // pets they have to cover.
    controls.insert(controls.end(), lower.begin(), lower.end());
    return {
        .path = "PetInvite/SelectPetToChallengeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = std::move(controls),
    };
}

// ---- life

void SelectPetToChallengeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PET_COLLECT"));
    if (ui::Control* close = mElemList["return"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &SelectPetToChallengeFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    createControls();
    // The template's own controls, such as the return button, have to lie under the mask as well.
    if (ui::Control* mask = mElemList["maskLayer"]) mask->moveToFront();
    // popShowWnd is handed over as the action's callback, which is why onClickReturn calls it
    // directly just when there is no action.
    explode_ = FrameExplodeAction::New(mRootFrame, kHubButton, Value(), {}, &BaseWnd::popShowWnd, this);
    specialPets.clear();
    // Read once per load into a set, since refreshPets looks up each pet of the circle in it.
    for (int64_t entry : recruit_road::CircleSpecialPets()) specialPets.insert(entry);
}

// Both actions are kept from one show to the next, so they are deleted here and not in onHide.
// Nulling them makes the checks elsewhere treat them as absent.
void SelectPetToChallengeFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    if (turnDelay_) Delete(turnDelay_);
    turnDelay_ = nullptr;
}

void SelectPetToChallengeFrame::onShow() {
    // -1 means no tap yet, so the guard in onClickTurn lets the first tap after a show through.
    lastTurnTap = -1;
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    // Comes after the window is made visible, because onRingRound restarts the rings just while it
    // is.
    rings_.start(mElemList, kRingTurnMs, &SelectPetToChallengeFrame::onRingRound, this);
    refreshFirstSweep();
    refreshFrame();
    // Two handlers listen to the one event, the first for gold and the sweep banner, the second
    // for free fights. Each registration here needs its match in onHide, or a hidden window would
    // go on redrawing.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &SelectPetToChallengeFrame::onHeroGold, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &SelectPetToChallengeFrame::onHeroRecords, this);
    RegisterEvent(EventDefine::PET_HOOP_UPDATE, &SelectPetToChallengeFrame::onHoopUpdate, this);
}

void SelectPetToChallengeFrame::onHide() {
    if (explode_) explode_->stop();
    lastTurnTap = -1;
    // Makes onEffectNotice ignore an end notice that comes late. That handler then no longer
    // unlocks the window, so the lines below do it.
    turnPending = false;
    releaseActors();
    // A turn's request still leaves at its time: the player has asked for it (and may have paid).
    if (mRootFrame) mRootFrame->setVisible(false);
    // A hide in the middle of a turn would otherwise leave the mask up and the buttons dead at the
    // next show.
    if (ui::Control* mask = mElemList["maskLayer"]) mask->setVisible(false);
    setButtonsEnabled(true);
    stopColdTimer();
    rings_.stop(mElemList);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &SelectPetToChallengeFrame::onHeroGold, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &SelectPetToChallengeFrame::onHeroRecords, this);
    UnRegisterEvent(EventDefine::PET_HOOP_UPDATE, &SelectPetToChallengeFrame::onHoopUpdate, this);
}

void SelectPetToChallengeFrame::releaseActors() {
    for (int n = 1; n <= MAX_ACTOR; ++n) {
        // A reference into models_, which is indexed by place number from 1, so setting it to null
        // below clears the array's own entry and refreshPets makes a new model.
        Player*& model = models_[static_cast<size_t>(n)];
        if (!model) continue;
        // Taken out of its viewer before the delete, so the viewer is not left with a deleted
        // model. The effect below follows the same order.
        if (auto* viewer = elem<ui::ActorViewer>(partName("petView", n))) model->leaveViewer(viewer);
        Delete(model);
        model = nullptr;
    }
    if (effect_) {
        if (auto* viewer = elem<ui::ActorViewer>("turnEffect")) effect_->leaveViewer(viewer);
        Delete(effect_);
        // With this null the next startTurn creates the effect again and adds its listener again.
        effect_ = nullptr;
    }
}

// ---- the state and the hooks

void SelectPetToChallengeFrame::setQuickRecruitArgs(const Value& quality, const Value& cost, const Value& freeHoops,
                                                    std::vector<int64_t> pets, const Value& freeBattles) {
    currentQuality = quality.toInteger();
    turnCost = cost.toInteger();
    freeHoopCount = freeHoops.toInteger();
    // Sorted by entry, so that a pet's place does not depend on the order the list came in: 30,
    // 10, 20 become 10, 20, 30, and pet 10 gets place 1.
    std::sort(pets.begin(), pets.end());
    petToShow = std::move(pets);
    freeBattleCount = freeBattles;
}

void SelectPetToChallengeFrame::onRecvRecruitBateConsume(const Value& args) {
    // The pet is not read from the arguments, so the one remembered by onClickPet is used.
    // openQuickRecruit does nothing when that is 0.
    openQuickRecruit(lastTappedPet, args.get("freeBateCount"), args.get("bateNeedGold"), args.get("wideNeedGold"),
                     args.get("remainTimes"));
}

void SelectPetToChallengeFrame::setEnterHoop(const Value& enterHoop) {
    std::vector<int64_t> pets;
    const Value list = enterHoop.get("petToShow");
    for (size_t i = 1; i <= list.len(); ++i) pets.push_back(list.get(static_cast<int64_t>(i)).toInteger());
    // Stored without a redraw: a circle already on screen keeps its old pets until it is refreshed
    // or shown again.
    setQuickRecruitArgs(enterHoop.get("quality"), enterHoop.get("turnCost"), enterHoop.get("freeHoopCount"),
                        std::move(pets), enterHoop.get("freeBattleCount"));
}

Value SelectPetToChallengeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "onRecvRecruitBateConsume") onRecvRecruitBateConsume(args);
    else if (operation == "setEnterHoop") setEnterHoop(args);
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

// ---- turning

void SelectPetToChallengeFrame::onClickTurn(const Value&) {
    // The engine gives microseconds; the guard counts in milliseconds.
    const int64_t now = engine::engine().nowMicros() / 1000;
    if (lastTurnTap >= 0 && now - lastTurnTap < kTurnGuardMs) return;
    // Taken at once: a tap the checks below refuse still starts the guard.
    lastTurnTap = now;
    // Before the free turns: a hero short of the price is sent to top-up even with free turns left.
    if (heroGold() < turnCost) {
        recruit_road::SendToTopUp();
        return;
    }
    // A free turn starts without a question. A paid one waits for the confirm dialog, and
    // DialogCallBack then starts it.
    if (freeHoopCount > 0) {
        startTurn();
        return;
    }
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONSUME_ZHUANFAZHEN"), this, ConfirmFrom::TURN_HOOP);
}

void SelectPetToChallengeFrame::DialogCallBack(bool result, const Value& userData) {
    // The answer can come after the window was hidden, when a turn must not start. The text
    // compared is the tag given to ConfirmDialog, so answers to other dialogs are ignored.
    if (!result || !isVisible() || !userData.isText() || userData.text() != ConfirmFrom::TURN_HOOP) return;
    tip(format(Localize_cns("DROP_ITEM_TIPS"), turnCost, Localize_cns("JING_SHI")));
    startTurn();
}

void SelectPetToChallengeFrame::startTurn() {
    // Locked before anything else, so that no second turn can be started from the buttons while
    // this one plays.
    setButtonsEnabled(false);
    turnPending = true;
    if (ui::Control* mask = mElemList["maskLayer"]) mask->setVisible(true);
    auto* view = elem<ui::ActorViewer>("turnEffect");
    // The listener is added just when the effect is created. Adding it on every turn would deliver
    // the end notice several times over.
    if (!effect_) {
        effect_ = EffectManager::getInstance()->createEffect(kTurnEffect);
        effect_->addAnimListener({this, [](Object* self, const std::string& notice) {
                                      static_cast<SelectPetToChallengeFrame*>(self)->onEffectNotice(notice);
                                  }});
    } else {
        // The effect is kept between turns, so a later turn plays its action again from here.
        effect_->changeActionWithIndex(0, 1, false);
    }
    // Needed each turn, because onEffectNotice takes the effect out of the viewer at the end.
    if (view) effect_->enterViewer(view);
    // Paired with the show = false event that onHoopUpdate fires once the new pets are drawn.
    FireEvent(EventDefine::GET_PET_ANIMATION, Value::record({{"show", true}}));
    if (ui::Control* emblem = mElemList["currentQuality"]) emblem->setVisible(false);
    // Created at the first turn and run again for later ones. The request leaves kTurnRequestMs
    // after the start, so the effect is already playing when the new pets arrive.
    if (!turnDelay_)
        turnDelay_ = TimerAction::New(mRootFrame, kTurnRequestMs, Value(),
                                      ActionHandler(&SelectPetToChallengeFrame::sendTurn), this);
    turnDelay_->run();
    // The old pets vanish for the turn; refreshPets shows the places again, along with the emblem
    // hidden above.
    for (int n = 1; n <= MAX_ACTOR; ++n)
        if (ui::Control* place = mElemList[placeName(n)]) place->setVisible(false);
}

void SelectPetToChallengeFrame::sendTurn() {
    sendPetRecruitHoop();
}

void SelectPetToChallengeFrame::onEffectNotice(const std::string& notice) {
    // Notices other than the end are ignored, and so is an end with no turn under way, such as
    // after a hide.
    if (notice != "end" || !turnPending) return;
    turnPending = false;
    if (auto* view = elem<ui::ActorViewer>("turnEffect"); view && effect_) effect_->leaveViewer(view);
    if (ui::Control* mask = mElemList["maskLayer"]) mask->setVisible(false);
    setButtonsEnabled(true);
}

void SelectPetToChallengeFrame::setButtonsEnabled(bool enabled) {
    // The return button is locked too, so the window cannot be closed by it in the middle of a
    // turn.
    for (const char* name : {"turn", "oneKeyTurn", "return"})
        if (ui::Control* button = mElemList[name]) button->setEnabled(enabled);
}

void SelectPetToChallengeFrame::onHoopUpdate(const Value& args) {
    std::vector<int64_t> pets;
    const Value list = args.get("petToShow");
    for (size_t i = 1; i <= list.len(); ++i) pets.push_back(list.get(static_cast<int64_t>(i)).toInteger());
    // The free fights are not taken from this update, so the present value is passed back in and
    // stays as it was.
    setQuickRecruitArgs(args.get("quality"), args.get("turnCost"), args.get("freeHoopCount"), std::move(pets),
                        freeBattleCount);
    // This can come before the effect ends. The pets are then drawn under the mask, which stays
    // until the end notice.
    refreshFrame();
    FireEvent(EventDefine::GET_PET_ANIMATION, Value::record({{"show", false}}));
}

// ---- other taps

void SelectPetToChallengeFrame::onClickOneKeyTurn(const Value&) {
    // The VIP level is checked before the gold, so a hero below kOneKeyVip gets the tip and is not
    // sent to top-up.
    if (GetHeroPropertyInfo().get("VIP_level").toInteger() < kOneKeyVip) {
        tip(Localize_cns("TURN_LIMIT_TIPS"));
        return;
    }
    // As with a single turn, the price is checked even when free turns are left.
    if (heroGold() < turnCost) {
        recruit_road::SendToTopUp();
        return;
    }
    auto* oneKey = WngMrg::getInstance()->getWindow<OneKeyTurnFrame>("OneKeyTurnFrame");
    if (!oneKey) return;
    // The values are handed over before the push, so the window has them when it is shown.
    oneKey->setCurrentHoop(currentQuality);
    oneKey->setTurnCost(turnCost);
    oneKey->setFreeTimes(freeHoopCount);
    pushShowWnd("OneKeyTurnFrame");
}

void SelectPetToChallengeFrame::onClickReturn(const Value&) {
    // hideAction plays the closing first; the window is popped by the callback given in onLoad.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

// "petTap3" gives 3. A name without an end number, or with one outside 1 to MAX_ACTOR, gives 0,
// which callers take as no place.
int SelectPetToChallengeFrame::placeOf(const Value& args) const {
    const int n = ui_util::NameEndNumber(args.get("name").toString()).value_or(0);
    return n >= 1 && n <= MAX_ACTOR ? n : 0;
}

void SelectPetToChallengeFrame::onClickPet(const Value& args) {
    const int n = placeOf(args);
    // placePet holds 0 for a place with no pet, so a bad name and an empty place end the same way.
    const int64_t entry = n ? placePet[static_cast<size_t>(n)] : 0;
    if (!entry) return;
    // Remembered for onRecvRecruitBateConsume, which opens quick recruit without being told the
    // pet.
    lastTappedPet = entry;
    const RecruitArgs a = recruitArgsOf(entry);
    openQuickRecruit(entry, a.freeFights, a.bateNeedGold, a.wideNeedGold, a.remainTimes);
}

SelectPetToChallengeFrame::RecruitArgs SelectPetToChallengeFrame::recruitArgsOf(int64_t entry) {
    const Value row = GetDataRow("PetQuickRecruitConfig", entry);
    const int64_t freeFights = PetSystem::getInstance()->getRecruitFreeFights();
    const int64_t bateGold = row.get("bateGold").toInteger();
    // With bateGold 10, wipeGold 100 and 3 free fights, one fight costs 0 and the sweep 100 - 3 x
    // 10 = 70. With no free fights they cost 10 and 100. A count of 50 with 20 recruits made
    // leaves 30.
    return {.freeFights = freeFights,
            .bateNeedGold = freeFights > 0 ? 0 : bateGold,
            .wideNeedGold = row.get("wipeGold").toInteger() - freeFights * bateGold,
            .remainTimes = row.get("count").toInteger() - recruit_road::RecruitsMade(entry)};
}

void SelectPetToChallengeFrame::openQuickRecruit(int64_t entry, const Value& freeFights, const Value& bateNeed,
                                                 const Value& wideNeed, const Value& remain) {
    auto* quick = WngMrg::getInstance()->getWindow<QuickRecruitFrame>("QuickRecruitFrame");
    if (!quick || !entry) return;
    // The order matters: the pet and prices are set first, ShowAction loads the window and starts
    // its slide, and the push then shows it.
    quick->setRecruitArgs(entry, freeFights, bateNeed, wideNeed, remain);
    quick->ShowAction();
    pushShowWnd("QuickRecruitFrame");
}

void SelectPetToChallengeFrame::onClickPetInfo(const Value& args) {
    const int n = placeOf(args);
    const int64_t entry = n ? placePet[static_cast<size_t>(n)] : 0;
    if (entry) DisplayPetInfoFrame::showCard(pet_records::PetCardRecord(entry, false));
}

void SelectPetToChallengeFrame::onHeroGold(const Value&) {
    if (ui::Control* gold = mElemList["gold"]) gold->setTitle(format(Localize_cns("I_HAVE_FUND"), heroGold()));
    // The sweep banner comes from a save record, so it is read again here along with the gold.
    refreshFirstSweep();
}

void SelectPetToChallengeFrame::onHeroRecords(const Value&) { refreshFreeFights(); }

// ---- rings

// Both rings turn once, opposite ways; the end of the first starts both again while the window shows.
void SelectPetToChallengeFrame::onRingRound(const Value& args) {
    // The handler also gets events that do not end the round, so isRoundEnd picks out the one that
    // does. The visibility test keeps a hidden window from starting the rings again.
    if (rings_.isRoundEnd(args) && isVisible()) rings_.start(mElemList, kRingTurnMs, &SelectPetToChallengeFrame::onRingRound, this);
}

// ---- refreshes

void SelectPetToChallengeFrame::refreshFrame() {
    // Cost, gold and pets are drawn from the values last set, while the free fights are read anew
    // from PetSystem and the save record.
    refreshCost();
    if (ui::Control* gold = mElemList["gold"]) gold->setTitle(format(Localize_cns("I_HAVE_FUND"), heroGold()));
    refreshPets();
    refreshFreeFights();
}

void SelectPetToChallengeFrame::refreshCost() {
    ui::Control* tips = mElemList["costTips"];
    ui::Control* value = mElemList["costValue"];
    ui::Control* icon = mElemList["costIcon"];
    if (!tips || !value || !icon) return;
    // While free turns are left the number shown is how many, without the icon: 2 left shows 2. At
    // 0 it shows turnCost with the icon.
    const bool free = freeHoopCount > 0;
    tips->setTitle(Localize_cns(free ? "FREE_TURN" : "COST_GOLD"));
    value->setTitle(std::to_string(free ? freeHoopCount : turnCost));
    icon->setVisible(!free);
}

bool SelectPetToChallengeFrame::slotPlace(int64_t slot, ui::Point& at) {
    // Slot 0 is the gray circle's place at the top; 1 and 2 the green circle's right and left places.
    switch (slot) {
    case 0: at = {kCentreX - kPlaceW / 2, 150}; return true;
    // Slots 1 and 2 mirror each other, both at y 330 and 60 from their edge of the screen.
    case 1: at = {DESIGN_WIDTH - 60 - kPlaceW, 330}; return true;
    case 2: at = {60, 330}; return true;
    // A Pos without a slot reports false, and refreshPets then logs the pet and leaves it out.
    default: return false;
    }
}

bool SelectPetToChallengeFrame::orderPlace(int k, ui::Point& at) {
    // Top-left, top-right, bottom-left, bottom-right.
    if (k < 1 || k > 4) return false;
    // Even numbers go right, and the first two go in the upper row: k = 3 is odd and above 2, so
    // it stands at x 80, y 420.
    const bool right = k % 2 == 0;
    at = {right ? DESIGN_WIDTH - 80 - kPlaceW : 80, k <= 2 ? 160.0f : 420.0f};
    return true;
}

void SelectPetToChallengeFrame::refreshPets() {
    if (ui::Control* emblem = mElemList["currentQuality"]) {
        emblem->setImage(lookOf(currentQuality).emblem);
        emblem->setVisible(true);
    }
    // Cleared along with hiding the places, so that a place not filled this time does not keep the
    // pet of the last circle.
    placePet.fill(0);
    for (int n = 1; n <= MAX_ACTOR; ++n)
        if (ui::Control* place = mElemList[placeName(n)]) place->setVisible(false);
    int shownInOrder = 0;
    for (size_t i = 0; i < petToShow.size(); ++i) {
        const int64_t entry = petToShow[i];
        // The place number follows the pet's index in petToShow, counting pets that are skipped.
        // Control names, models_ and placePet all use this n, so they must stay in step.
        const int n = static_cast<int>(i) + 1;
        const Value config = GetDataRow("PetConfig", entry);
        if (!config.isTable()) {
            Log::Error("PetConfig can not find %d ", entry);
            continue;
        }
        // A copy, because Pos may be changed below and the row in the shared config table must
        // stay as it is.
        Value row = table_util::shallowCopy(config);
        // Set before Pos is read, so a special pet passes the -1 check and takes the special slot
        // whatever its config says. In circles placed by order the slot itself is not used.
        if (specialPets.count(entry)) row.set("Pos", kSpecialPetSlot);
        const int64_t quality = row.get("Quality").toInteger();
        const Value available = row.get("Available");
        const int64_t pos = row.get("Pos").toInteger();
        // A missing Available counts as available; just an explicit 0 rules the pet out. A pet of
        // another quality than the circle's is left out as well.
        if (quality != currentQuality || (!available.isNil() && available.toInteger() == 0) || pos == -1) {
            Log::Error("petInfo have err currentQuality:%d , petQuality:%d , Available:%d , Pos:%d ", currentQuality,
                       quality, available.toInteger(), pos);
            continue;
        }
        // The circle has nine places, and a blue, purple or gold one four of them in order; a gray or
        // green pet stands on its slot. A pet without a place is left out.
        ui::Point at;
        // shownInOrder goes up just for pets that got past the checks above. In a blue circle
        // whose second pet is rejected, the third keeps n = 3 but takes order place 2, the top
        // right, so no gap shows.
        const bool placed = n <= MAX_ACTOR && (placedBySlot(currentQuality) ? slotPlace(pos, at)
                                                                               : orderPlace(++shownInOrder, at));
        if (!placed) {
            Log::Error("SelectPetToChallengeFrame has no place for pet %d (quality %d, Pos %d, index %d)", entry,
                       currentQuality, pos, n);
            continue;
        }
        ui::Control* place = mElemList[placeName(n)];
        if (!place) continue;
        Player*& model = models_[static_cast<size_t>(n)];
        // Models are kept between refreshes of one show, and an existing one just loads the new
        // pet's look.
        if (!model) model = Player::New();
        model->loadModel(row.get("Model").toString());
        model->changeAction("idle", 1, true);
        model->setDirection(0);
        if (auto* viewer = elem<ui::ActorViewer>(partName("petView", n))) model->enterViewer(viewer);
        place->setPos(at.x, at.y);
        if (ui::Control* shadow = mElemList[partName("petShadow", n)]) shadow->setImage(lookOf(currentQuality).shadow);
        // Ownership changes the marks and not the tap: onClickPet opens quick recruit for an owned
        // pet too.
        const bool owned = PetSystem::getInstance()->isPetExitsInEntry(entry);
        if (ui::Control* mark = mElemList[partName("petOwned", n)]) mark->setVisible(owned);
        if (ui::Control* mark = mElemList[partName("petChallenge", n)]) mark->setVisible(!owned);
        place->setVisible(true);
        // Written after the place is fully set up, so taps find a pet just where one is shown.
        placePet[static_cast<size_t>(n)] = entry;
    }
    // The positions have just changed, so the front-to-back order has to be worked out again.
    stackPlaces();
}

// A pet lower on the screen stands in front of one higher up.
void SelectPetToChallengeFrame::stackPlaces() {
    std::vector<ui::Control*> shown;
    for (int n = 1; n <= MAX_ACTOR; ++n)
        if (ui::Control* place = mElemList[placeName(n)]; place && place->isVisible()) shown.push_back(place);
    // Stable, so places at the same height keep the order of their numbers.
    std::stable_sort(shown.begin(), shown.end(), [](ui::Control* a, ui::Control* b) { return a->y() < b->y(); });
    // Raised from the highest on the screen to the lowest, so the last one raised, the lowest,
    // ends in front.
    for (ui::Control* place : shown) place->moveToFront();
    // The effect and the mask stay above the pets.
    recruit_road::RaiseItself(mElemList["turnEffect"]);
    // Raised after the effect, so the mask is topmost and still takes the taps during a turn.
    if (ui::Control* mask = mElemList["maskLayer"]) mask->moveToFront();
}

void SelectPetToChallengeFrame::refreshFreeFights() {
    const int64_t count = PetSystem::getInstance()->getRecruitFreeFights();
    // Replaces the value passed to setQuickRecruitArgs with the count PetSystem gives now.
    freeBattleCount = count;
    if (auto* strip = elem<ui::RichDisplayer>("freeTimes")) {
        // addText adds to what is there, so without the clear each refresh would append another
        // line.
        strip->clear();
        strip->addText(XmlConverter::parseText(Localize_cns("FREE_RECRUIT_TIMES") + std::to_string(count),
                                               {.default_color = "white", .defalut_font = "ht_22_lc"}));
        strip->setVisible(count > 0);
    }
    const Value end = getSaveRecord(opSaveRecordKey::RecruitTime);
    // A record that is not a number means no cooling time, and 0 makes onColdTick see it as over.
    coldEnd_ = end.isNumber() ? end.toInteger() : 0;
    if (end.isNumber() && coldEnd_ > GetServerTime()) {
        // During the cooling time the count is hidden even when free fights are left, because both
        // stand in the same spot.
        if (ui::Control* strip = mElemList["freeTimes"]) strip->setVisible(false);
        if (ui::Control* cold = mElemList["coldTime"]) cold->setVisible(true);
        // This runs on hero updates too, so a running timer is kept and not doubled. It reads
        // coldEnd_ at each tick and so follows a changed end.
        if (!coldTimer_) coldTimer_ = Timer::getInstance()->setTimer(&SelectPetToChallengeFrame::onColdTick, this,
                                                                     kColdTickMs, true);
        return;
    }
    // A timer still running is not stopped here: its next tick finds no time left and stops
    // itself.
    if (ui::Control* cold = mElemList["coldTime"]) cold->setVisible(false);
}

void SelectPetToChallengeFrame::onColdTick(double) {
    const int64_t left = coldEnd_ - GetServerTime();
    if (left <= 0) {
        stopColdTimer();
        if (ui::Control* cold = mElemList["coldTime"]) cold->setVisible(false);
        // The count is asked for again, since it may have changed while the clock ran.
        if (ui::Control* strip = mElemList["freeTimes"]) strip->setVisible(PetSystem::getInstance()->getRecruitFreeFights() > 0);
        return;
    }
    if (ui::Control* value = mElemList["coldTimeValue"]) value->setTitle(minutesClockText(left));
}

void SelectPetToChallengeFrame::stopColdTimer() {
    if (coldTimer_) Timer::getInstance()->killTimer(coldTimer_);
    // 0 marks the timer as gone, which lets refreshFreeFights start a new one and makes a second
    // stop do nothing.
    coldTimer_ = 0;
}

void SelectPetToChallengeFrame::refreshFirstSweep() {
    const Value wipe = getSaveRecord(opSaveRecordKey::recruitWipe);
    ui::Control* banner = mElemList["firstSweep"];
    ui::Control* count = mElemList["firstSweepRemainTimes"];
    if (!banner || !count) return;
    // The banner depends on the record being there at all, not on its value; without one, banner
    // and number are both hidden.
    banner->setVisible(!wipe.isNil());
    count->setVisible(!wipe.isNil());
    // The number shown counts down as the record grows: a record of 40 shows 60.
    if (!wipe.isNil()) count->setTitle(std::to_string(100 - wipe.toInteger()));
}

}  // namespace rpg
