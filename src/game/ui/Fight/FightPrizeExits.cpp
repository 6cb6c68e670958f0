// The victory screen's exits: confirm, the re-challenge of a story stage, the sky tower's floor step
// and the close countdown of a team inside the tower or a field area. Each exit that ends the result
// calls the battle logic's callback once.
#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// Compared with the hero's getHeroSpace(); an equal string is what counts as being inside the
// tower.
constexpr const char* kInsideSkyTower = "DAILY";

// Whether the stage's function is open: a row without `funcIndex` needs none.
bool stageFuncOpen(const Value& funcIndex) {
    if (funcIndex.isNil() || funcIndex.toString().empty()) return true;
    return GuideSystem::getInstance()->isFuncOpen(funcIndex.toString(), true);
}

}  // namespace

// Reads false while there is no hero actor, so the exits then take the path for outside the tower.
bool FightPrizeFrame::insideSkyTower() const {
    HeroActor* hero = GetHero();
    return hero && hero->getHeroSpace() == kInsideSkyTower;
}

bool FightPrizeFrame::inTowerOrField() const {
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    return insideSkyTower() || (field && field->GetIsBrokenActivity());
}

// Ends the result's presentation by choosing how the window is left. A team in the tower or the
// field gets no return button, only the countdown; otherwise the level marks and the button
// appear.
void FightPrizeFrame::showButton() {
    if (fightType() == opFightType::FIGHT_TYPE_DAILY)
        if (auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower)) {
            const Value info = tower->GetSkytowerEnterKeyInfo();
            if (!info.get(1).isNil() && !info.get(2).isNil() && !info.get(3).isNil())
                if (auto* popup = WngMrg::getInstance()->getWindow<SkyTowerGetEnterKeyFrame>("SkyTowerGetEnterKeyFrame"))
                    popup->setShowInfo(info.get(1).toString(), info.get(2).toString(), info.get(3).toString());
        }
    if (TeamSystem::getInstance()->isHaveTeam() && inTowerOrField()) {
        // The guard keeps one countdown running if this is reached again before the first one
        // fires.
        if (!closeTimer) closeTimer = Timer::getInstance()->setTimer(&FightPrizeFrame::onCloseTick, this, kCloseMs);
    } else {
        // levelUpIndex and actorLevelList.pets are filled side by side by fillPets, so index 0
        // belongs to box pet1. The stored level is the one before the gain: a stored 9 is shown as
        // Lv10.
        for (size_t i = 0; i < levelUpIndex.size() && i < actorLevelList.pets.size(); ++i) {
            if (!levelUpIndex[i]) continue;
            const std::string prefix = "pet" + std::to_string(i + 1) + "_";
            setVisible(prefix + "levelup", true);
            setVisible(prefix + "newlevel", true);
            setTitle(prefix + "newlevel", "Lv" + std::to_string(actorLevelList.pets[i] + 1));
        }
        setVisible("return", true);
    }
    showReChalBtn();
}

// Offers the re-challenge only for a common stage, once chapter 2 is passed, the stage's function
// is open and the hero can pay its cost. A cost equal to the remaining power is still enough.
void FightPrizeFrame::showReChalBtn() {
    const auto [type, campaignId] = FightSystem::getInstance()->getCurFightType();
    if (type != opFightType::FIGHT_TYPE_COMMON) return;
    if (!CampaignSystem::getInstance()->isChapterPass(2).second) return;
    const Value row = GetDataRow("CampaignConfig", campaignId);
    if (!row.isTable() || !stageFuncOpen(row.get("funcIndex"))) return;
    const int64_t cost = row.get("consume").toInteger();
    if (cost > GetHeroProperty("power").toInteger()) return;
    setTitle("consume_hp", format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), cost));
    for (const char* name : {"consume_hp", "consume_hp_icon", "reChallenge"}) setVisible(name, true);
}

void FightPrizeFrame::onReChallenge(const Value&) {
    const auto [type, campaignId] = FightSystem::getInstance()->getCurFightType();
    const Value row = GetDataRow("CampaignConfig", campaignId);
    if (type != opFightType::FIGHT_TYPE_COMMON || !row.isTable()) return;
    // Checked again at the tap, because power may have changed since the button was shown.
    if (GetHeroProperty("power").toInteger() < row.get("consume").toInteger()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FIGHT_CAMPAIGN_TILIBUZU"));
        return;
    }
    FightSystem::getInstance()->sendFightEnterCampaign(campaignId);
    FireEvent(EventDefine::MSG_WAIT_BEGIN);
}

// In the tower a player with a team gets no reaction here, since onCloseTick moves the team on; a
// lone player takes the floor step, and other results close at once.
void FightPrizeFrame::onReturn(const Value&) {
    if (fightType() == opFightType::FIGHT_TYPE_DAILY && insideSkyTower()) {
        if (!TeamSystem::getInstance()->isHaveTeam()) floorStep();
        return;
    }
    closeAndCallBack();
}

void FightPrizeFrame::closeAndCallBack() {
    // The callback must run before hideWnd, because onHide clears callBack and obj.
    onReturnCallback();
    hideWnd();
}

// Hands the rest of the exit to the black window: onOutFloorNextFloor runs from its callback, and
// this window stays up until then.
void FightPrizeFrame::floorStep() {
    if (auto* black = WngMrg::getInstance()->getWindow<FullBalckFrame>("FullBalckFrame")) {
        black->setWindowTYpe(
            2, kFloorFadeMs,
            [](Object* self) {
                if (auto* frame = dynamic_cast<FightPrizeFrame*>(self)) frame->onOutFloorNextFloor();
            },
            this);
        black->showWnd();
    }
    if (auto* hub = WngMrg::getInstance()->getWindow<SkyTowerFrame>("SkyTowerFrame")) hub->setRefreshFloorEnable(false);
}

void FightPrizeFrame::onOutFloorNextFloor() {
    // Same order as in closeAndCallBack: the continuation first, then the tower's step, and the
    // hiding last.
    onReturnCallback();
    if (auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower)) tower->onOutFloorNextFloor();
    hideWnd();
}

void FightPrizeFrame::onCloseTick(double) {
    // Killed first, so one countdown leads to one exit.
    killTimer(closeTimer);
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    // The field leaves through onReturn. The tower calls floorStep directly, because onReturn
    // ignores a tap made there by a team member.
    if (field && field->GetIsBrokenActivity()) onReturn(Value());
    else floorStep();
}

void FightPrizeFrame::faseEndActionAndHide(const Value&) {
    // Acts only while the team countdown is pending; entering a floor then replaces the timed exit
    // and skips the fade.
    if (!closeTimer) return;
    killTimer(closeTimer);
    closeAndCallBack();
    if (auto* hub = WngMrg::getInstance()->getWindow<SkyTowerFrame>("SkyTowerFrame")) hub->resetWndToReadEnter();
}

void FightPrizeFrame::onStateDeactve(const Value& args) {
    // A missing stateType reads -1. This path hides the window without running the continuation,
    // which onHide then drops.
    if (args.get("stateType").toInteger(-1) == state_type::COMBAT_BASE_STATE) hideWnd();
}

}  // namespace rpg
