#include <gtest/gtest.h>
#include "TestPaths.h"
#include <nlohmann/json.hpp>

#include <ctime>
#include <tuple>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/ModuleTable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapEventSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/BrokenHistory/PlayerListFrame.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalacePrizeFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Common/ConfirmAwardFrame.h"
#include "game/ui/Campaign/WeapConfirmFrame.h"
#include "game/ui/Guide/AnimTipsFrame.h"
#include "game/ui/Guide/DramaTipsFrame.h"
#include "game/ui/Guide/GuideMaskFrame.h"
#include "game/ui/Guide/GuideTipsFrame.h"
#include "game/ui/Item/NpcItemDealFrame.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Deal/ComboBoxFrame.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipPromoteFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"
#include "game/ui/Movie/FullImageFrame.h"
#include "game/ui/Movie/MovieDramaFrame.h"
#include "game/ui/Pay/RechargeReturnDoubleFrame.h"
#include "game/ui/Pay/TimeLimitFeedBackFrame.h"
#include "game/ui/Pay/TimeLimitRecharge.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Pet/BreakOutEventSelectorFrame.h"
#include "game/ui/Pet/EventPlayerFrame.h"
#include "game/ui/Pet/EventSelectorFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/Pet/OnLineInteractionFrame.h"
#include "game/ui/PetInvite/FateInviteFrame.h"
#include "game/ui/Common/StandInWnd.h"
#include "game/ui/Activity/Welfare/WelfareFixture.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Activity/Recharge/FestivalFrames.h"
#include "game/ui/Activity/Recharge/RechargeRankWindows.h"
#include "game/ui/Common/WindowDesc.h"
#include "game/ui/WindowModules.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/SocialConfirmFrame.h"
#include "game/ui/Friend/ZhanDuiFrames.h"
#include "game/ui/Wing/ServerReturnSkillBookFrame.h"
#include "game/ui/Wing/WingSkillBatchConvertFrame.h"
#include "game/ui/Wing/WingSkillListFrame.h"
#include "game/ui/Wing/WingsFrame.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Fairy/FairyEquipIntensifyFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "game/ui/Fairy/FairyEquipDecomposeFrame.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipResonanceFrame.h"
#include "game/ui/Fairy/FairyListFrame.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Fairy/FairyRemakeFrame.h"
#include "game/ui/Fairy/FairySkillListFrame.h"
#include "game/logic/systems/WingSystem.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/ui/Legion/LegionAppointFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/LegionTipsFrame.h"
#include "game/ui/Ranklist/MainRankListFrame.h"
#include "game/ui/Ranklist/UnderlingInfoFrame.h"
#include "game/logic/systems/SealedGround.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Legion/LegionActivityBars.h"
#include "game/ui/Legion/LegionActivityTipsFrame.h"
#include "game/ui/Legion/LegionServerRankFrame.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Team/TeamFrame.h"
#include "game/ui/Team/TeamMemberFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyActivityListFrame.h"
#include "game/ui/Activity/BrokenHistory/StateFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyHintFrame.h"
#include "game/ui/Activity/BrokenHistory/TimeBoxEquipLotto.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareAccounts.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionAccountFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"
#include "game/ui/Activity/Relic/RelicFriendHelpFrame.h"
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/FogForest.h"
#include "game/ui/Activity/FogForest/ForestPrizeCards.h"
#include "game/ui/Activity/Relic/RelicFixture.h"
#include "game/ui/Activity/LegionWarfare/ChampionModel_ResultFrame.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Activity/Recharge/EquipLottoFrames.h"
#include "game/logic/messages/LotteryMessages.h"
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/PetInvite/QuickRecruitPrizeFrame.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Pet/PetAttackFrame.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/ui/LaunchCns.h"
#include "game/ui/Item/EquipMake/SkillDetailFrame.h"
#include "core/Format.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/ui/Activity/Champion/ChampionRecodeFrame.h"
#include "game/ui/Activity/Champion/ChampionTipsFrame.h"
#include "game/ui/Activity/Relic/RelicBuffFrame.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/CharacterTipsFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "game/ui/MainMenu/BuffInfoFrame.h"
#include "game/ui/MainMenu/NoticeListFrame.h"
#include "game/ui/Pet/IntimateTaskTipsFrame.h"
#include "game/ui/Pet/SubordinateIntroductionFrame.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "game/ui/Activity/Champion/ChampionEnemyFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/MainMenu/NoticeDetailFrame.h"
#include "game/ui/MainMenu/UpdateNoticeFrame.h"
#include "game/ui/Pet/SelectEquipmentFrame.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/ui/Legion/LegionAllocationFrames.h"
#include "game/ui/Pet/AwakePreviewFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Pet/FriendListFrame.h"
#include "game/ui/Pet/GetGiftFrame.h"
#include "game/ui/Pet/GiveGiftFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/InteractionCostFrame.h"
#include "game/ui/Pet/PetCombatForceTipsFrame.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Pet/UndressFrame.h"
#include "game-server/Fields.h"
#include "launch/Boot.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarMainFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarStartFrame.h"
#include "game/ui/Legion/BuffExplainFrame.h"
#include "game/ui/Activity/Relic/RelicNotices.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Fight/FightDoubleHitFrame.h"
#include "game/ui/Friend/PlayerInfo/PlayerResonanceFrames.h"
#include "game/ui/Task/PetInviteReviewFrame.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"
#include "game/ui/MainMenu/MainMenuPopFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Item/EquipMake/SkillBookDetailFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/ui/Item/EquipMake/AuthenticateSkillFrame.h"
#include "game/ui/Item/EquipMake/BindSkillFrame.h"
#include "game/ui/PetInvite/QuickRecruitFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/PetInvite/InviteSuccessExFrame.h"
#include "game/ui/PetInvite/InviteFailedFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "game/ui/Campaign/ArchedDoorFrame.h"
#include "game/ui/Guide/ActivateButtonFrame.h"
#include "game/ui/Activity/BrokenHistory/BHDoubleFrames.h"
#include "game/ui/Item/EquipMake/EquipResolveRetrunFrame.h"
#include "game/ui/Activity/Champion/ChampionPopFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/MailSystem.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Friend/DeleteFriendFrame.h"
#include "game/ui/Friend/MailFrame.h"
#include "game/ui/Gem/GemListFrame.h"
#include "game/ui/Gem/GemMetallurgyFrame.h"
#include "game/ui/Gem/GemUpdateFrame.h"
#include "game/ui/PetInvite/OneKeyTurnFrame.h"
#include "game/ui/PetInvite/OneKeyTurnResultFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "game/ui/PetInvite/InviteResultDramaFrame.h"
#include "game/ui/Fight/FightFrame.h"
#include "game/ui/Fight/FightFunnalTargetFrame.h"
#include "game/ui/Movie/MovieFightDialogFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Pet/PassBattleSurprise.h"

namespace rpg::test {

// A helper object a window holds, as a page or a scroll helper is held: its timers are the window's.
class HideCheckHelper : public Object {
public:
    void onTick(double) {}
};

// The hide check's own window. Its load takes an event and a timer it keeps until its unload, as a
// window may. Its show takes a timer of its own and one of its helper, an event of its own and one
// of its control `ring`, a controller on that control, and an event for a neighbouring window
// (someone else's); its hide gives back all it took for itself but what `keeps` names.
class HideCheckFrame : public BaseWnd {
    RPG_CLASS(HideCheckFrame)
public:
    enum class Keeps { Nothing, Timer, HelperTimer, Event, ControlEvent, Controller };
    static constexpr const char* kLifeEvent = "HIDE_CHECK_LIFE";
    static constexpr const char* kShownEvent = "HIDE_CHECK_SHOWN";

    Keeps keeps = Keeps::Nothing;
    BaseWnd* neighbour = nullptr;

    void onLoad() override {
        ring_ = ui_util::CreateLabel(ui::UiSystem::get().rootWindow(), "ring");
        mRootFrame->addChild(ring_);
        RegisterEvent(kLifeEvent, &HideCheckFrame::onEvent, this);
        lifeTimer_ = Timer::getInstance()->setTimer(&HideCheckFrame::onLifeTick, this, 1000);
    }
    void onUnLoad() override {
        giveBack(Keeps::Nothing);
        if (neighbour) UnRegisterEvent(kShownEvent, ringHandler_, neighbour);
        UnRegisterEvent(kLifeEvent, &HideCheckFrame::onEvent, this);
        Timer::getInstance()->killTimer(lifeTimer_);
        lifeTimer_ = 0;
    }
    void onShow() override {
        BaseWnd::onShow();
        timer_ = Timer::getInstance()->setTimer(&HideCheckFrame::onTick, this, 100);
        helperTimer_ = Timer::getInstance()->setTimer(&HideCheckHelper::onTick, &helper_, 100);
        RegisterEvent(kShownEvent, &HideCheckFrame::onEvent, this);
        RegisterEvent(kShownEvent, ringHandler_, ring_);
        if (neighbour) RegisterEvent(kShownEvent, ringHandler_, neighbour);
        turn_ = ui_util::CreateControllerRotate(ring_, 360, 10000, false).id;
    }
    void onHide() override {
        giveBack(keeps);
        BaseWnd::onHide();
    }

private:
    void giveBack(Keeps kept) {
        Timer* timers = Timer::getInstance();
        if (kept != Keeps::Timer && timer_ && timers->isRunning(timer_)) timers->killTimer(timer_);
        if (kept != Keeps::HelperTimer && helperTimer_ && timers->isRunning(helperTimer_)) timers->killTimer(helperTimer_);
        if (kept != Keeps::Event) UnRegisterEvent(kShownEvent, &HideCheckFrame::onEvent, this);
        if (kept != Keeps::ControlEvent) UnRegisterEvent(kShownEvent, ringHandler_, ring_);
        if (kept != Keeps::Controller && turn_) ui_util::RemoveController(ring_, turn_);
    }
    void onEvent(const Value&) {}
    void onTick(double) {}
    void onLifeTick(double) {}

    ui::Control* ring_ = nullptr;
    HideCheckHelper helper_;
    EventHandler ringHandler_ = makeEventHandler([](Object*, const Value&) {});
    int timer_ = 0, helperTimer_ = 0, lifeTimer_ = 0;
    int64_t turn_ = 0;
};

// The picture check's own window: a panel over its root frame that draws a filled rectangle with a
// caption at once, draws nothing at all, or fades in from nothing over 500 ms (blank in the frame of
// its show); or a template's frame with nothing in it, with an empty list, or with a caption of
// `text`.
class PictureCheckFrame : public BaseWnd {
    RPG_CLASS(PictureCheckFrame)
public:
    enum class Draws { Panel, Nothing, FadingPanel, FrameOnly, EmptyList, Text };
    Draws draws = Draws::Panel;
    std::string text = "Probe";

    void onLoad() override {
        if (draws == Draws::FrameOnly || draws == Draws::EmptyList || draws == Draws::Text) {
            ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, 640, 960, 0, 0);
            if (draws == Draws::EmptyList) {
                ui::ScrollArea* list = ui_util::CreateScrollWidget(ui::UiSystem::get().rootWindow(), "list");
                mRootFrame->addChild(list);
                list->setPos(20, 100);
                list->setSize(600, 700);
                ui::Control* hidden = ui_util::CreateLabel(ui::UiSystem::get().rootWindow(), "row1");
                list->addChild(hidden);
                hidden->setVisible(false);
            }
            if (draws == Draws::Text) {
                ui::Control* caption = ui_util::CreateLabel(ui::UiSystem::get().rootWindow(), "caption");
                mRootFrame->addChild(caption);
                caption->setSize(300, 40);
                caption->setTitle(text);
            }
            return;
        }
        panel_ = ui_util::CreateLabel(ui::UiSystem::get().rootWindow(), "panel");
        mRootFrame->addChild(panel_);
        panel_->setPos(100, 200);
        panel_->setSize(300, 100);
        if (draws != Draws::Nothing) ui_util::CreateDrawRectPtr(panel_, ui::Color{200, 60, 60, 255});
        if (draws != Draws::Nothing) panel_->setTitle(text);
    }
    void onUnLoad() override { panel_ = nullptr; }
    void onShow() override {
        BaseWnd::onShow();
        if (draws != Draws::FadingPanel || !panel_) return;
        panel_->setAlpha(0);
        ui_util::CreateControllerAlpha(panel_, 255, 500);
    }

private:
    ui::Control* panel_ = nullptr;
};

namespace {

// Registered windows the walk leaves out, each with its reason. A window joins the walk by being
// registered; one that cannot be walked against the sample data says why here.
const std::map<std::string, std::string> kLeftOut = {};

bool within(const std::multiset<std::string>& part, const std::multiset<std::string>& whole) {
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

std::string joined(const std::multiset<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "nothing" : out;
}

// What a window keeps running past its hide on purpose, each with the reason. What a window takes
// when it is made or loaded and keeps for its whole life needs no line here; these are taken at its
// show and outlive the hide, as the window's own behaviour says.
struct KeptAtHide {
    std::string window;
    std::string what;  // as the hide check names it
    std::string reason;
};
const std::vector<KeptAtHide> kKeptAtHide = {
    {"AwakePreviewFrame", "a rotation controller on ringA", "the halos stop at the end of the turn under way"},
    {"AwakePreviewFrame", "a rotation controller on ringB", "the halos stop at the end of the turn under way"},
    {"DisplayPetInfoFrame", "a rotation controller on ringShun", "the rings stop after the turn under way"},
    {"DisplayPetInfoFrame", "a rotation controller on ringNi", "the rings stop after the turn under way"},
    {"GuideMaskFrame", "a timer of GuideViewInput",
     "the engine view's input comes back 500 ms after the show even when the mask is hidden meanwhile"},
    {"ItemBeiBaoFrame", "a rotation controller on guang1", "the halo loop ends at the first turn after the hide"},
    {"ItemBeiBaoFrame", "a rotation controller on guang2", "the halo loop ends at the first turn after the hide"},
    {"MainMenuFrame", "a rotation controller on Circle_frame", "a hide lets the glow ring's turn finish"},
    {"LegionFrame", "a rotation controller on Circle_frame", "the info page's rings stop after the turn under way"},
    {"LegionFrame", "a rotation controller on Circle_frame1", "the info page's rings stop after the turn under way"},
    {"TimeBoxEquipLottoFrame", "a ROBBER_RECV_LOTTERY registration of TimeBoxEquipLottoWindow",
     "the debris box page stays subscribed after the host's hide, so a draw answered after the close spins and shows its prize"},
    {"GoodBuyFrame", "a ITEM_LINGSHI_SHOP_LIST registration of YingHunBuyWnd",
     "the page shown stays subscribed until the next showing, so a shortcut answered after the close completes"},
    {"GoodBuyFrame", "a ITEM_LIMIT_UPDATE registration of YingHunBuyWnd",
     "the page shown stays subscribed until the next showing, so a shortcut answered after the close completes"},
    {"GoodSellFrame", "a ITEM_LINGSHI_SHOP_LIST registration of EquipSellWnd",
     "the page shown stays subscribed until the next showing, as the buy window's pages do"},
    {"GoodSellFrame", "a rotation controller on guang1", "the rings stop at the end of the turn under way"},
    {"GoodSellFrame", "a rotation controller on guang2", "the rings stop at the end of the turn under way"},
    {"BlackMarketFrame", "a rotation controller on guang1", "the rings stop at the end of the turn under way"},
    {"BlackMarketFrame", "a rotation controller on guang2", "the rings stop at the end of the turn under way"},
    {"SkyTowerFrame", "a position controller on cloud1", "the backdrop's cloud banks drift on until its next show restarts them"},
    {"SkyTowerFrame", "a position controller on cloud2", "the backdrop's cloud banks drift on until its next show restarts them"},
    {"SkyTowerBGMoiveFrame", "a position controller on cloud1", "the cloud banks drift on until the next show restarts them"},
    {"SkyTowerBGMoiveFrame", "a position controller on cloud2", "the cloud banks drift on until the next show restarts them"},
    {"TestPalyRobberTipsFrame", "a position controller on TestPalyRobberTipsFrame",
     "the trial banner's hide leaves its slide running: a slide-in ends where it would, a slide-out ends in a hide"},
};

// The windows whose picture is one colour throughout by design, each with the reason: the picture
// check lets them pass, and an entry the walk no longer sees as one colour fails.
const std::map<std::string, std::string> kOneColour = {
    {"FullBalckFrame", "it is the cut-scenes' black screen, faded in to full black"},
    {"FightMovieFrame", "its two black bars at the screen's top and bottom edges frame a cut-scene; over nothing they are black on black"},
    {"InviteChainDramaFrame", "the walk runs it to its finale, whose blue light swells until it fills the screen"},
};

// Everything running that a window could have started: event registrations with their owners,
// timers and controllers by id.
struct Running {
    std::multiset<std::pair<std::string, const Object*>> events;
    std::map<int, const Object*> timers;
    std::map<int64_t, ui::ControllerManager::Running> controllers;

    static Running now() {
        Running r;
        for (const auto& g : EventManager::getInstance()->mEventGroupList) {
            for (const auto& e : g->mEventSlotList)
                if (e.functionRef && !e.dropped) r.events.insert({g->mName, e.objRef});
            for (const auto& e : g->mAddSlotList) r.events.insert({g->mName, e.objRef});
            for (const auto& e : g->mRemoveSlotList)
                if (auto at = r.events.find({g->mName, e.objRef}); at != r.events.end()) r.events.erase(at);
        }
        for (const auto& [id, slot] : Timer::getInstance()->timerList) r.timers[id] = slot.obj;
        for (const auto& c : ui::UiSystem::get().controllers().running()) r.controllers.emplace(c.id, c);
        return r;
    }
};

std::string typeName(const Object* o) { return o->classname().empty() ? readableTypeName(typeid(*o).name()) : o->classname(); }

// Who of the window owns `o`, or nothing when it is someone else's: the window itself, a control in
// its root frame, no owner at all, or an object that is neither a window, a control nor a service
// (a page or helper the window holds). Another window's registrations and a service's are theirs.
std::optional<std::string> ownerIn(const Object* o, const BaseWnd* w) {
    if (!o) return "no owner";
    if (o == w) return w->classname();
    if (auto* c = dynamic_cast<const ui::Control*>(o)) {
        const ui::Control* root = w->getRootFrame();
        if (root && (root == c || root->isAncestorOf(c))) return "control " + c->name();
        return std::nullopt;
    }
    if (dynamic_cast<const BaseWnd*>(o)) return std::nullopt;
    if (o->classRecord() && o->classRecord()->instance == o) return std::nullopt;
    return typeName(o);
}

// What the window started since `before` and still runs, each named as kKeptAtHide names it.
std::vector<std::string> startedSince(const Running& before, const BaseWnd* w) {
    const Running after = Running::now();
    std::vector<std::string> out;
    for (auto it = after.events.begin(); it != after.events.end(); it = after.events.upper_bound(*it)) {
        if (after.events.count(*it) <= before.events.count(*it)) continue;
        if (auto owner = ownerIn(it->second, w)) out.push_back("a " + it->first + " registration of " + *owner);
    }
    for (const auto& [id, owner] : after.timers) {
        if (before.timers.count(id)) continue;
        if (auto who = ownerIn(owner, w)) out.push_back("a timer of " + *who);
    }
    for (const auto& [id, c] : after.controllers) {
        if (before.controllers.count(id)) continue;
        const ui::Control* root = w->getRootFrame();
        if (root && (root == c.window || root->isAncestorOf(c.window)))
            out.push_back(std::string("a ") + c.controller->kindName() + " controller on " + c.window->name());
    }
    return out;
}

// The hide check: shows the window (through `open` where given, as its callers open it), lets
// `shownMs` pass in frames of 50 ms, hides it and names what it started since the show and still
// runs, less what kKeptAtHide lets it keep (noted in `kept`).
std::vector<std::string> leftAfterHide(BaseWnd* w, int shownMs, std::set<std::string>* kept = nullptr,
                                       const std::function<void()>& whileShown = {},
                                       const std::function<void(BaseWnd&)>& open = {}) {
    const Running before = Running::now();
    if (open) open(*w);
    else w->showWnd();
    if (whileShown) whileShown();
    if (shownMs > 0) engine::engine().advance(50, shownMs / 50);
    w->hideWnd();
    std::vector<std::string> problems;
    for (const std::string& what : startedSince(before, w)) {
        auto allowed = std::find_if(kKeptAtHide.begin(), kKeptAtHide.end(), [&](const KeptAtHide& k) {
            return k.window == w->classname() && k.what == what;
        });
        if (allowed == kKeptAtHide.end()) problems.push_back(w->classname() + " still runs after its hide: " + what);
        else if (kept) kept->insert(w->classname() + ": " + what);
    }
    return problems;
}

// How long the walk lets a window's own controllers run before its picture: a slide-in, fade-in or
// grow ends well within it, and a ring that turns for as long as the window shows is cut off by it.
// The first frames run in any case, so that a window whose first timer tick starts its content
// (200 ms at the most) has had it.
constexpr int kSettleMs = 3000;
constexpr int kFirstTicksMs = 250;
constexpr int kFrameMs = 50;

// Whether a controller runs on the window's root frame or a control under it.
bool runsControllers(const BaseWnd* w) {
    const ui::Control* root = w->getRootFrame();
    if (!root) return false;
    for (const auto& c : ui::UiSystem::get().controllers().running())
        if (root == c.window || root->isAncestorOf(c.window)) return true;
    return false;
}

// How much of a window a player sees, cheaply, without drawing it: every shown control that draws
// (a draw operation, a title or rows of rich text) counts its area on the screen times its alpha
// down the tree. It grows while the window slides or fades in and falls while it fades or slides out.
double presence(const ui::Control* c, float alpha = 1) {
    if (!c->isVisible()) return 0;
    alpha *= c->alpha() / 255.0f;
    double sum = 0;
    const auto* rich = dynamic_cast<const ui::RichDisplayer*>(c);
    if (!c->draws().empty() || !c->title().empty() || (rich && !rich->rows().empty())) {
        const ui::Rect r = c->screenRect();
        const double w = std::min<double>(r.right, DESIGN_WIDTH) - std::max<double>(r.left, 0);
        const double h = std::min<double>(r.bottom, DESIGN_HEIGHT) - std::max<double>(r.top, 0);
        if (w > 0 && h > 0) sum += w * h * alpha;
    }
    for (const ui::Control* child : c->children()) sum += presence(child, alpha);
    return sum;
}

// ---- what a window shows, read from its tree when its picture is taken

// Texts a Part shows as they stand on purpose, by window and control path, with the reason: the
// text check lets them pass.
const std::map<std::string, std::string> kTextAllowed = {};

// Windows whose own rectangle shows only its background and frame by design, with the reason.
const std::map<std::string, std::string> kFrameOnly = {
    {"FullBalckFrame", "it is the cut-scenes' black screen"},
    {"FightMovieFrame", "its two black bars frame a cut-scene and hold nothing of their own"},
    {"FullImageFrame", "a cut-scene's one picture covers the whole screen, which the check takes for a background"},
    {"GuideMaskFrame", "the guide's mask is four translucent fills around the control it points at, with nothing of its own"},
    {"WarfareOpenFrame", "the gate's glows and lights are pictures over the whole screen, which the check takes for backgrounds"},
};

// Windows the walk still shows bare, whose own rectangle then holds only their background and frame:
// each waits for a sample of the data its callers hand it. The list may only shrink.
const std::set<std::string> kAwaitingSample = {};

// Lists a window shows without rows for the walk's sample on purpose ("Window/list"), with the reason.
const std::map<std::string, std::string> kEmptyLists = {
    {"SelectEquipmentFrame/listWnd", "the fox's awakening asks for one weapon, which stands alone as the best; the sample items "
                                     "hold no template of the necklaces, the one part with two"},
    {"SkyTowerRankFrame/rankList3", "the local game server's sample ranks the tower's climbers in two bands; the third band's page stands empty"},
};

// The titles the windows' plates show, by window, as text keys: the walk fails on a window whose
// template title shows another text or none.
const std::map<std::string, std::string> kTitles = {
    {"AuthenticateSkillFrame", "ANTHENTICATE_SKILL"},
    {"BindSkillFrame", "BIND_SKILL"},
    {"BossWaiteFrame", "FINAL_BOSS_TIPS3"},
    {"ChampionRankFrame", "CHAMPION_RANK_DLG_TITLE"},
    {"DealFrame", "DEALHINI5"},
    {"EquipAddGemFrame", "EQUIP_ADD_GEM"},
    {"EquipAddStarFrame", "EQUIP_ADD_STAR"},
    {"EquipAdolesceFrame", "EQUIP_ADOLESCE_GOAL"},
    {"EquipLottoFrame", "XINGYUNZHUANPAN"},
    {"EquipMakeFrame", "WORK_SHOP"},
    {"EquipResolveFrame", "ZHUANGBEIFENJIE"},
    {"EventSelectorFrame", "QINMIDUEVENT"},
    {"FairyEquipDecomposeFrame", "ZHUANGBEIFENJIE"},
    {"FogForestExchangeFrame", "WARFARE_DUIHUANJIANGLI"},
    {"GemAddPowerFrame", "GEN_TIPS26"},
    {"GemComposeFrame", "GEM_COMPOSE"},
    {"GemInlayFrame", "GEN_TIPS12"},
    {"GemPowerFrame", "GEN_TIPS11"},
    {"GemStoveFrame", "GOD_GEM_STOVE"},
    {"GlobalWarfareFrame", "GLOBAL_DOUJIBIAOTI"},
    {"GlobalWarfareRankFrame", "WARFARE_SHANGJIEPAIHANG"},
    {"HonorListFrame", "CHENG_JIU_DAQUAN"},
    {"KillRankListFrame", "FINAL_BOSS_TIPS13"},
    {"MainRankListFrame", "RANK_LIST"},
    {"ModelSelectorFrame", "CHANGE_MODEL"},
    {"MonAggressRankFrame", "MONAGGRESS_RANK_TITLE"},
    {"NpcItemDealFrame", "WARFARE_DUIHUANJIANGLI"},
    {"OnLineInteractionFrame", "QINMIDUEVENT"},
    {"OrdinaryActivityFrame", "ACTIVITY"},
    {"PetInfo_EquipResonanceFrame", "EQUIP_RESONANCE"},
    {"RebuildAbilityScopeFrame", "WASHSCOPE"},
    {"RechargeReturnDoubleFrame", "RECHARGE_RETURN_DOUBLE"},
    {"RelicChooseAreaFrame", "MY_RELIC_TEXT23"},
    {"RelicChooseFrame", "RELIC_TIPS4"},
    {"RelicDescribeFrame", "BTN_GUIZESHUOMING"},
    {"RelicOpenWelfareFrame", "MY_RELIC_TEXT26"},
    {"SacrificeFrame", "SACRIFICE"},
    {"ServerReturnSkillBookFrame", "GONG_XI_HUO_DE"},
    {"SkillBookFactoryFrame", "GET_ADVANCED_BOOK"},
    {"SkyTowerRankFrame", "TONGGUANPAIMING"},
    {"SpecialPrizeFrame", "FEMALE_GOD_BLESS"},
    {"TeamSkillFrame", "TEAMSKILL"},
    {"VipGiftFrame", "CHONGZHIHINI5"},
    {"WarfarePreRankFrame", "WARFARE_SHANGJIEPAIHANG"},
    {"WingsFrame", "SECOND_MENU_WINGS"},
    {"WingsPreviewFrame", "WING_PREVIEW"},
};

// The template title of a window: its control "title" nearest the root.
const ui::Control* titlePlate(const ui::Control* root) {
    std::vector<const ui::Control*> level = {root};
    while (!level.empty()) {
        std::vector<const ui::Control*> next;
        for (const ui::Control* c : level)
            for (const ui::Control* child : c->children()) {
                if (child->name() == "title") return child;
                next.push_back(child);
            }
        level = std::move(next);
    }
    return nullptr;
}

// The controls the look-and-feel templates make: a window's frame, not what it shows.
const std::set<std::string> kFrameParts = {"bg", "title_bg", "title", "return", "return_title", "close_btn",
                                           "abcdefgTips02", "contrl_region", "bottom_wnd"};

// Each shown control under `c` (itself included, `path` its path from the window) with its alpha.
void eachShownControl(const ui::Control* c, const std::string& path, float alpha,
                      const std::function<void(const ui::Control&, const std::string&)>& visit) {
    if (!c->isVisible()) return;
    alpha *= c->alpha() / 255.0f;
    if (alpha <= 0) return;
    visit(*c, path);
    for (const ui::Control* child : c->children()) eachShownControl(child, path + "/" + child->name(), alpha, visit);
}

// What a player reads on a control: its title, or a rich text's rows read as one line.
std::string shownText(const ui::Control& c) {
    if (const auto* rich = dynamic_cast<const ui::RichDisplayer*>(&c)) {
        std::string plain = rich->plainText();
        std::erase(plain, '\n');
        return plain;
    }
    return c.title();
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isTokenChar(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// What is wrong with a shown text: "nil" as a word of its own (a missing value written out), a text
// key shown as itself, or a "#" token the markup reader did not take; empty when nothing is.
std::string textFault(const std::string& text) {
    for (size_t at = text.find("nil"); at != std::string::npos; at = text.find("nil", at + 1)) {
        const bool before = at > 0 && isAsciiLetter(text[at - 1]);
        const bool after = at + 3 < text.size() && isAsciiLetter(text[at + 3]);
        if (!before && !after) return "shows \"nil\" in \"" + text + "\"";
    }
    const bool keyLike = !text.empty() && text.find('_') != std::string::npos &&
                         std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
    if (keyLike || (HasLocalizeText(text) && Localize_cns(text) != text))
        return "shows the text key \"" + text + "\" as itself";
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && isTokenChar(text[end])) ++end;
        if (end > at + 1) return "shows the token \"" + text.substr(at, end - at) + "\" the markup did not read, in \"" + text + "\"";
    }
    return {};
}

// Whether a control of the window shows something of its own: a text, a picture or a model. The
// window's background (a picture over nearly the whole window) and its template's frame are not.
bool showsContent(const ui::Control& c, const ui::Control& root, const std::string& path) {
    if (&c == &root) return false;
    const std::string own = c.name().substr(c.name().rfind('/') == std::string::npos ? 0 : c.name().rfind('/') + 1);
    const bool framePart = kFrameParts.count(own) && (c.parent() == &root || (c.parent() && c.parent()->parent() == &root));
    if (framePart) return false;
    (void)path;
    if (!shownText(c).empty()) return true;
    // A button is something to tap, whatever its size (a window that is one leave button).
    if (c.type() == ui::ControlType::Button && (!c.image().empty() || !c.draws().empty())) return true;
    if (const auto* viewer = dynamic_cast<const ui::ActorViewer*>(&c); viewer && viewer->actor()) return true;
    const ui::Rect whole = root.screenRect(), r = c.screenRect();
    const double wholeArea = std::max(1.0, static_cast<double>(whole.width()) * whole.height());
    for (const auto& op : c.draws()) {
        if (!op->visible) continue;
        switch (op->kind) {
        case ui::DrawKind::Title:
        case ui::DrawKind::EditText:
        case ui::DrawKind::FillRect:
        case ui::DrawKind::Line: continue;
        case ui::DrawKind::Animation: return true;
        default: break;
        }
        const std::string image = op->image.empty() ? c.image() : op->image;
        if (image.empty()) continue;
        const ui::Rect area = op->rect ? ui::Rect::xywh(r.left + op->rect->left, r.top + op->rect->top, op->rect->width(), op->rect->height()) : r;
        if (static_cast<double>(area.width()) * area.height() < 0.9 * wholeArea) return true;
    }
    return false;
}

// The faults of what a shown window holds: a text that is wrong on screen, a window whose own
// rectangle shows nothing but its background and frame, and (for a window the walk gives a sample)
// a shown list without a row.
std::vector<std::string> contentFaults(const BaseWnd* w, bool sampled, bool* frameOnly = nullptr) {
    std::vector<std::string> out;
    const ui::Control* root = w->getRootFrame();
    if (!root || !w->isVisible()) return out;
    const std::string name = w->classname();
    bool content = false;
    eachShownControl(root, name, 1, [&](const ui::Control& c, const std::string& path) {
        content = content || showsContent(c, *root, path);
        const std::string text = shownText(c);
        if (!text.empty() && !kTextAllowed.count(path))
            if (std::string fault = textFault(text); !fault.empty()) out.push_back(path + " " + fault);
        if (const auto* list = dynamic_cast<const ui::ScrollArea*>(&c); sampled && list && &c != root) {
            bool row = false;
            for (const ui::Control* child : list->children()) row = row || child->isVisible();
            const std::string key = name + "/" + c.name();
            if (!row && !kEmptyLists.count(key)) out.push_back(path + " is a list that shows no row");
        }
    });
    if (frameOnly) *frameOnly = !content;
    if (!content && !kFrameOnly.count(name) && !kAwaitingSample.count(name))
        out.push_back(name + " shows only its background and frame");
    if (auto title = kTitles.find(name); title != kTitles.end()) {
        const ui::Control* plate = titlePlate(root);
        const std::string want = Localize_cns(title->second);
        if (!plate || !plate->isShown() || plate->title() != want)
            out.push_back(name + "'s title plate shows \"" + (plate && plate->isShown() ? plate->title() : std::string()) +
                          "\", not the text of " + title->second + " (\"" + want + "\")");
    }
    return out;
}

// A window's settling: frames of 50 ms until its own controllers have ended and it `waits` no
// more (a timer it started at its show: the victory screen's spoils come after a wait; at least
// kFirstTicksMs, at most kSettleMs) or it has closed itself, and its fullest picture meanwhile, its
// frame of show included: a window is drawn as a player sees it once it has come in, not in the
// frame of its show, nor after a fade-out that ends its show (a cut-in that fades and waits for its
// next tick, a popup that fades and closes). It is drawn each time its presence grows by a fifth
// over the last picture (a drawing costs more than many frames), and at the end when it stands at
// that height still, so that what changed there (a text, an image) is in the picture.
constexpr double kNewHeight = 1.2;
struct Settled {
    int ms = 0;              // the time run
    bool pictured = false;   // whether it stood shown in any frame
    render::Bitmap fullest;  // then its fullest picture
    std::vector<std::string> faults;  // and what was wrong with what it held then (contentFaults)
    bool frameOnly = false;           // and whether it showed only its background and frame
};
Settled settle(BaseWnd* w, bool sampled = false, const std::function<bool()>& waits = {}) {
    Settled out;
    render::Renderer renderer;
    double most = -1;
    auto draw = [&](bool atTheEnd) {
        if (!w->isVisible() || !w->getRootFrame()) return;
        const double now = presence(w->getRootFrame());
        if (now > most * kNewHeight || (atTheEnd && now >= most)) {
            out.fullest = renderer.render(w->getRootFrame());
            out.faults = contentFaults(w, sampled, &out.frameOnly);
            out.pictured = true;
            most = now;
        }
    };
    draw(false);
    while (out.ms < kSettleMs && w->isVisible() && (out.ms < kFirstTicksMs || runsControllers(w) || (waits && waits()))) {
        engine::engine().advance(kFrameMs);
        out.ms += kFrameMs;
        draw(false);
    }
    draw(true);
    return out;
}

// The picture check of a window's picture: a shown window must draw something. A window of
// kOneColour is noted in `oneColour` when its picture is one colour, and passes. The picture is
// written when snapshots were asked for.
std::vector<std::string> pictureFaults(const BaseWnd* w, const std::string& name, const render::Bitmap& picture,
                                       std::set<std::string>* oneColour = nullptr) {
    writeIfRequested(name, picture);
    auto drawn = notBlank(name, picture);
    if (drawn) return {};
    if (kOneColour.count(w->classname())) {
        if (oneColour) oneColour->insert(w->classname());
        return {};
    }
    return {drawn.message()};
}

// The picture check once the window has settled; a window that was shown in none of its frames
// has nothing to show.
std::vector<std::string> pictureProblems(BaseWnd* w, const std::string& name, std::set<std::string>* oneColour = nullptr,
                                         bool sampled = false) {
    Settled settled = settle(w, sampled);
    if (!settled.pictured) return {};
    std::vector<std::string> out = pictureFaults(w, name, settled.fullest, oneColour);
    out.insert(out.end(), settled.faults.begin(), settled.faults.end());
    return out;
}

// Every description the fragments hold, registered or not.
std::vector<const WindowDesc*> allDescriptions() {
    std::vector<const WindowDesc*> out;
    for (FragmentFunction fn : windowFragments()) {
        WindowFragment f;
        fn(f);
        out.insert(out.end(), f.windows().begin(), f.windows().end());
    }
    return out;
}

class RegistryTest : public WindowTest {
public:
    using WindowTest::deliver;
    using WindowTest::deliverAnswer;
    using WindowTest::deliverServerEvent;
    using WindowTest::lastSent;
    using WindowTest::expectErrorLine;

    // A fighter standing on the battle map, for what hangs over a fighter.
    SceneActor* fighter() {
        if (!fighter_.get()) {
            SceneActor* a = FightActor::New();
            a->setMapXY(300, 400);
            fighter_ = ObjectRef(a);
        }
        return static_cast<SceneActor*>(fighter_.get());
    }

protected:
    void TearDown() override {
        if (Object* a = fighter_.get()) Delete(a);
        WindowTest::TearDown();
    }

private:
    ObjectRef fighter_;
};

// The walk's pets: the fox (501, entry 301, intimacy 400), the wanderer (502, entry 18000) and the
// archer (812, entry 12, level 40), whose fate invite leads to the wind hawk (18031).
constexpr int32_t kFoxUid = 501, kArcherUid = 812;
constexpr int32_t kFox = 301, kArcher = 12, kHawk = 18031;

void giveRoster(RegistryTest& t) {
    for (int32_t entry : {kFox, kArcher, kHawk}) scene::Scene::get().models().define(std::to_string(entry), {{"idle", 1000}});
    t.deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [](G2C_PET_LIST& m) {
        m.pets = {rosterPet(kFoxUid, kFox, kFoxSkills, {{"intimate", 400}, {"maxIntimateRecord", 250}}),
                  rosterPet(502, 18000, kWandererSkills), rosterPet(kArcherUid, kArcher, kWandererSkills, {{"level", 40}})};
    });
}

// A legend blade of the bag (uid 7701) with base and random attributes and a kept promotion, and
// the star dust its upgrades take; the upgrade windows open on it.
Value giveLegendBlade(RegistryTest& t) {
    t.deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Equip, m.item.id = 7701, m.item.entry = 5002, m.item.count = 1;
        m.item.numbers = {{"equip_quality", 103}, {"enhance_level", 11}, {"equip_star", 1}, {"promote_grade", 3}};
        m.item.tables = {{"fixed_value", "{[2]=330}"},
                         {"equip_build", "{0.95, wordTable={[1]={[1]=12}, [2]={[4]=45}, [3]={[5]=70}}}"},
                         {"finalPromote", "{2, 25}"}};
    });
    t.deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::Material, m.item.id = 7702, m.item.entry = 7301, m.item.count = 3;
    });
    return Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(7701)));
}

// The hero's stores as the local game server sends them at the entry (its sample,
// data/game-server/bag.json): one G2C_ITEM_STORE per store, so the bag, the pet pieces and the
// workshop hold what the running game shows.
void giveSampleBag(RegistryTest& t) {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/data/game-server/bag.json");
    ASSERT_TRUE(in) << "cannot read the sample bag";
    const nlohmann::json bag = nlohmann::json::parse(in);
    for (const auto& store : bag.at("stores"))
        t.deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = store.at("store").get<int32_t>();
            for (const auto& item : store.at("items")) {
                ItemRecordField& r = m.items.emplace_back();
                r.id = item.at("id").get<int32_t>(), r.entry = item.at("entry").get<int32_t>(), r.count = item.at("count").get<int32_t>();
                const nlohmann::json numbers = item.value("numbers", nlohmann::json::object());
                const nlohmann::json tables = item.value("tables", nlohmann::json::object());
                for (const auto& [name, value] : numbers.items()) r.numbers.push_back({name, value.get<double>()});
                for (const auto& [name, text] : tables.items()) r.tables.push_back({name, text.get<std::string>()});
            }
        });
}

// A file of the local game server's sample data (data/game-server), the data the running game shows.
tools::Json serverData(const std::string& file) {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/data/game-server/" + file);
    EXPECT_TRUE(in) << "cannot read the sample " << file;
    return in ? tools::Json::parse(in) : tools::Json::object();
}

// The server's answer `op` (message M of body B) holding `fields`, read with the server's own field
// reader, so a sample field the body does not have fails the walk.
template <class M, class B>
void sendAsServer(RegistryTest& t, int op, const tools::Json& fields) {
    t.deliverAnswer<M>(op, [&](M& m) {
        std::string error;
        EXPECT_TRUE(tools::json_fields::fromJson(fields, static_cast<B&>(m), error, "")) << error;
    });
}

// The rows of a CSV file of the local game server's sample data, each cell by its column's name.
std::vector<std::map<std::string, std::string>> serverRows(const std::string& file) {
    tools::text::CsvTable table;
    std::string error;
    EXPECT_TRUE(table.read(std::string(RPG_SOURCE_DIR) + "/data/game-server/" + file, error)) << error;
    std::vector<std::map<std::string, std::string>> rows;
    for (size_t row = 1; row < table.rows.size(); ++row) {
        auto& cells = rows.emplace_back();
        for (const auto& [column, at] : table.columns) cells[column] = table.cell(row, column);
    }
    return rows;
}
int64_t number(const std::map<std::string, std::string>& row, const std::string& column) {
    const auto at = row.find(column);
    return at == row.end() || at->second.empty() ? 0 : std::stoll(at->second);
}
// A cell of whole numbers separated by blanks, as a list.
Value numbers(const std::map<std::string, std::string>& row, const std::string& column) {
    Value list = Value::table();
    std::istringstream in(row.count(column) ? row.at(column) : "");
    for (int64_t n; in >> n;) list.push(n);
    return list;
}

// A JSON value of the sample data as the game logic's value: objects as records, arrays as lists.
Value valueOf(const tools::Json& j) {
    if (j.is_object()) {
        Value out = Value::table();
        for (const auto& [key, item] : j.items()) out.set(key, valueOf(item));
        return out;
    }
    if (j.is_array()) {
        Value out = Value::table();
        for (const auto& item : j) out.push(valueOf(item));
        return out;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

// The hero's sacrifice circle as the local game server sends it at the entry
// (data/game-server/sacrifice.json), and its skill series, which the series' windows are handed.
tools::Json giveSacrifice(RegistryTest& t) {
    const tools::Json sacrifice = serverData("sacrifice.json");
    sendAsServer<G2C_SACRIFICE_INFO, SacrificeInfoBody>(t, opCodes::G2C_SACRIFICE_INFO, sacrifice.at("circle"));
    return sacrifice.at("skills");
}

// The battle queues the local game server stores (data/game-server/formation.json), each as its
// answer to a query of that type brings it.
void giveSampleFormation(RegistryTest& t) {
    const tools::Json formation = serverData("formation.json");
    for (const auto& queue : formation.at("queues"))
        sendAsServer<G2C_CAMPAIGN_ARRAY, CampaignArrayBody>(t, opCodes::G2C_CAMPAIGN_ARRAY, queue);
}

// The local game server's answer to the last battle-queue query: the stored queue of that type, or
// six empty places when it stores none.
void answerQueueQuery(RegistryTest& t) {
    const int64_t type = t.lastSent(opCodes::C2G_FIGHT_GET_BATTLE_QUEUE).get("queueType").toInteger();
    tools::Json answer = {{"queueType", type}, {"array", std::vector<int32_t>(6, 0)}};
    const tools::Json formation = serverData("formation.json");
    for (const auto& queue : formation.at("queues"))
        if (queue.at("queueType").get<int64_t>() == type) answer = queue;
    sendAsServer<G2C_CAMPAIGN_ARRAY, CampaignArrayBody>(t, opCodes::G2C_CAMPAIGN_ARRAY, answer);
}

// The circle level of the sample circle and the node it marks as the next to raise (state 1), as
// the circle hands them to its level-up.
std::pair<int, int> sampleSacrificeStep() {
    const tools::Json circle = serverData("sacrifice.json").at("circle");
    int node = 0;
    for (const auto& n : circle.at("nodes"))
        if (n.at("state").get<int>() == 1) node = n.at("id").get<int>();
    EXPECT_NE(node, 0) << "the sample circle marks no node";
    return {circle.at("level").get<int>(), node};
}

// The server list as the local login server gives it (data/game-server/servers.csv), the first
// server the last one chosen.
void giveSampleServers() {
    nlohmann::json servers = nlohmann::json::array();
    for (const auto& row : serverRows("servers.csv"))
        servers.push_back({{"ServerID", number(row, "ServerID")}, {"ServerName", row.at("ServerName")},
                           {"IsNew", number(row, "IsNew") == 1}, {"State", number(row, "State")},
                           {"Version", GetCacheResVer()}, {"LoginIp", "127.0.0.1"}, {"LoginPort", 9000}});
    LoginSystem* login = LoginSystem::getInstance();
    ASSERT_TRUE(login->setServerListJson(nlohmann::json{{"recommend", 1}, {"servers", servers}}.dump()));
    login->setSelectedServerIndex(Value(1));
}

// The sample hero's role and a second, lower one, the hero the last played.
void giveSampleRoles() {
    const Value hero = Value::record({{"id", GetHeroProperty("id")}, {"name", GetHeroProperty("name")},
                                      {"level", GetHeroProperty("level")}, {"body", 301}});
    LoginSystem::getInstance()->setRoleList(
        Value::list({hero, Value::record({{"id", 10002}, {"name", "Wren"}, {"level", 12}, {"body", 18000}})}),
        static_cast<int>(hero.get("id").toInteger()));
}

// The hero's friends, applications, recommended players, blacklist and mails, as the local game
// server sends them at the entry (data/game-server/social.json).
void giveSampleSocial(RegistryTest& t) {
    const tools::Json social = serverData("social.json");
    sendAsServer<G2C_FRIEND_LIST, FriendListBody>(t, opCodes::G2C_FRIEND_LIST, {{"players", social.at("friends")}});
    sendAsServer<G2C_FRIEND_APPLY_LIST, FriendListBody>(t, opCodes::G2C_FRIEND_APPLY_LIST, {{"players", social.at("applies")}});
    sendAsServer<G2C_FRIEND_RECOMMEND, RecommendListBody>(t, opCodes::G2C_FRIEND_RECOMMEND, {{"players", social.at("recommends")}});
    sendAsServer<G2C_BLACK_LIST, BlackListBody>(t, opCodes::G2C_BLACK_LIST, {{"players", social.at("black")}});
    sendAsServer<G2C_EMAIL_LIST, MailListBody>(t, opCodes::G2C_EMAIL_LIST, {{"mails", social.at("mails")}});
}

// A line of the sample friend Ann on the private channel, and the hero's answer.
void giveSampleChat(RegistryTest& t) {
    giveSampleSocial(t);
    t.deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
        m.channel = channelType::CHAT, m.roleId = 20002, m.name = "Ann", m.data = "Shall we try the sky tower tonight?", m.VipLevel = 2;
    });
}

// The stone energy as the local game server answers its query (data/game-server/magic-stones.json).
void giveStoneEnergy(RegistryTest& t) {
    sendAsServer<G2C_MAGIC_STONE_ENERGY, StoneEnergyBody>(t, opCodes::G2C_MAGIC_STONE_ENERGY,
                                                          {{"value", serverData("magic-stones.json").at("energy")}});
}

// The stone rooms' levels and the stone energy as the local game server keeps them
// (data/game-server/magic-stones.json), the bag's stones and energy items (bag.json) and the slots of
// the server's pets that the walk's roster holds (pets.json).
tools::Json giveSampleStones(RegistryTest& t) {
    giveSampleBag(t);
    const tools::Json stones = serverData("magic-stones.json");
    sendAsServer<G2C_MAGIC_STONE_LEVEL, StoneRoomLevelsBody>(t, opCodes::G2C_MAGIC_STONE_LEVEL, {{"rooms", stones.at("rooms")}});
    giveStoneEnergy(t);
    const tools::Json pets = serverData("pets.json");
    for (const auto& pet : pets.at("pets")) {
        if (!PetSystem::getInstance()->getPetInfo(pet.at("id").get<int64_t>()).isTable()) continue;
        const tools::Json slots = {{"magicStoneActiveList", pet.at("tables").at("magicStoneActiveList")}};
        sendAsServer<G2C_PET_UPDATE, PetUpdateBody>(t, opCodes::G2C_PET_UPDATE,
                                                    {{"pet", {{"id", pet.at("id")}, {"entry", pet.at("entry")}, {"tables", slots}}}});
    }
    return stones;
}

// The room levels of the sample as the rooms window takes them: subtype to level.
Value sampleRoomLevels(const tools::Json& stones) {
    Value levels = Value::table();
    for (const auto& room : stones.at("rooms")) levels.set(room.at("subtype").get<int64_t>(), room.at("level").get<int64_t>());
    return levels;
}

// One day of the seven-day goals as the local game server answers its query
// (data/game-server/seven-day-goals.csv, nothing claimed yet).
void giveSevenDayGoals(RegistryTest& t, int64_t day) {
    Value goals = Value::table();
    for (const auto& r : serverRows("seven-day-goals.csv"))
        if (number(r, "day") == day) {
            const int64_t target = number(r, "target"), progress = std::min(number(r, "progress"), target);
            goals.set(number(r, "index"), Value::list({progress, target, progress >= target ? 1 : 0, 0}));
        }
    t.deliverServerEvent(EventDefine::SEVEN_DAY_DAY_NEWS,
                         Value::record({{"dayIndex", day}, {"prizeInfo", goals}, {"dailyPrizeInfo", Value::table()}}));
}

// The VIP rewards' rows as the local game server sends them (data/game-server/vip-rewards.csv), with
// the records of the rewards that wait for the hero's claim (each level the hero's VIP level has
// reached; nothing claimed yet).
void giveVipRewards(RegistryTest& t) {
    Value rows = Value::table(), records = Value::table();
    const int64_t vip = GetHeroProperty("VIP_level").toInteger();
    for (const auto& r : serverRows("vip-rewards.csv")) {
        records.set(7300 + number(r, "level"), vip >= number(r, "level") ? Value::list({0}) : Value::table());
        const Value flat = numbers(r, "items");
        Value items = Value::table();
        for (size_t i = 1; i + 1 <= flat.len(); i += 2)
            items.push(Value::list({flat.get(static_cast<int64_t>(i)), flat.get(static_cast<int64_t>(i + 1))}));
        rows.push(Value::record({{"number", number(r, "level")},
                                 {"prize", Value::record({{"funds", number(r, "funds")}, {"gold", number(r, "gold")},
                                                          {"item", items}, {"pet", numbers(r, "pets")},
                                                          {"petmod", number(r, "petmod")}, {"index", number(r, "level")},
                                                          {"recordKey", 7300 + number(r, "level")}})}}));
    }
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"saveRecord", records}}));
    t.deliverServerEvent(EventDefine::UPDATE_WELFARE, Value::record({{"recharge", rows}}));
}

// The activity list's answer to the ids it asked for: those with a slot of
// data/game-server/activity-slots.csv open at the walk's time ("*" every day or weekday digits, 0
// Sunday; the end excluded), as the local game server answers.
void giveOpenActivities(RegistryTest& t) {
    const std::time_t now = static_cast<std::time_t>(GetServerTime());
    std::tm at{};
    gmtime_r(&now, &at);
    const int minute = at.tm_hour * 60 + at.tm_min;
    auto minutesOf = [](const std::string& clock) { return std::stoi(clock.substr(0, clock.find(':'))) * 60 + std::stoi(clock.substr(clock.find(':') + 1)); };
    const Value asked = t.lastSent(opCodes::C2G_ACTIVITY_TIME_INFO).get("actIndexList");
    const auto slots = serverRows("activity-slots.csv");
    Value open = Value::table();
    for (size_t i = 1; i <= asked.len(); ++i) {
        const int64_t id = asked.get(static_cast<int64_t>(i)).toInteger();
        for (const auto& r : slots)
            if (number(r, "id") == id && (r.at("days") == "*" || r.at("days").find(static_cast<char>('0' + at.tm_wday)) != std::string::npos) &&
                minute >= minutesOf(r.at("start")) && minute < minutesOf(r.at("end")))
                open.set(id, true);
    }
    t.deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, Value::record({{"stateList", open}}));
}

// The limited-time recruit offer as the local game server answers its query
// (data/game-server/promotion-panels.json), running from a day ago to three days ahead.
void givePetOffer(RegistryTest& t) {
    Value pets = Value::table();
    const tools::Json panels = serverData("promotion-panels.json");
    for (const auto& p : panels.at("petOffer"))
        pets.set(p.at("entry").get<int64_t>(), Value::record({{"discount", p.at("discount").get<double>()}}));
    const int64_t now = GetServerTime();
    t.deliverServerEvent(EventDefine::CALL_PET_DISCOUNT,
                         Value::record({{"petList", Value::record({{"data", pets}, {"stime", now - 86400}, {"etime", now + 3 * 86400}})}}));
}

// The abso zone's milestones of a tab ("singleDead" the hero's, "serverDead" the server's firsts) as
// the local game server answers them (data/game-server/abso-zone-milestones.csv and the role's layer
// and claims of abso-zone.json): 2 claimed, 1 claimable, 0 not reached.
void giveAbsoZoneMilestones(RegistryTest& t, const std::string& tab) {
    const tools::Json zone = serverData("abso-zone.json");
    const int64_t layer = zone.at("layer").get<int64_t>();
    Value data = Value::table();
    for (const auto& r : serverRows("abso-zone-milestones.csv")) {
        const int64_t index = number(r, "index");
        if (tab == "singleDead" && r.at("kind") == "single") {
            const tools::Json& claims = zone.at("claimed");
            const bool claimed = std::find(claims.begin(), claims.end(), tools::Json(index)) != claims.end();
            data.set(index, claimed ? 2 : layer >= number(r, "layer") ? 1 : 0);
        } else if (tab == "serverDead" && r.at("kind") == "server" && !r.at("name").empty()) {
            data.set(index, Value::list({0, r.at("name"), number(r, "body")}));
        }
    }
    t.deliverServerEvent(EventDefine::EXCITE_DATA, Value::record({{"exciteType", tab}, {"exciteData", data}}));
}

// The hero's honour points and milestone record as the local game server answers their query
// (data/game-server/hero-profile.json and honor-milestones.csv): reached ones 0, claimed ones 1.
void giveHonorPoints(RegistryTest& t) {
    const tools::Json profile = serverData("hero-profile.json");
    const int64_t points = profile.at("chengJiuDian").get<int64_t>();
    const tools::Json& claims = profile.at("claimed");
    std::string states;
    for (const auto& r : serverRows("honor-milestones.csv")) {
        const int64_t point = number(r, "point");
        const bool claimed = std::find(claims.begin(), claims.end(), tools::Json(point)) != claims.end();
        if (claimed || points >= point) states += (states.empty() ? "" : ";") + format("[%d]=%d", point, claimed ? 1 : 0);
    }
    t.deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [&](G2C_HERO_INFO_UPDATE& m) {
        m.saveRecords.push_back({opSaveRecordKey::honorPointPrize, {}, "{" + states + "}"});
    });
    t.deliverServerEvent(EventDefine::ROLE_CHENGJIU_UPDATE, Value::record({{"chengJiuDian", points}}));
}

// Guard stones of two levels and swift stones, in the stones' store.
void giveStones(RegistryTest& t) {
    const std::pair<int, int> stones[] = {{60131, 5}, {60132, 2}, {60101, 3}};
    int id = 7710;
    for (const auto& [entry, count] : stones)
        t.deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::EquipStone, m.item.id = ++id, m.item.entry = entry, m.item.count = count;
        });
}

// A tip text with a number that no earlier call gave (`format` holds one "%d").
std::string freshTip(const std::string& format) {
    static int shown = 0;
    const size_t at = format.find("%d");
    return format.substr(0, at) + std::to_string(5 + shown++) + format.substr(at + 2);
}

// The main task 902 of the sample tasks, tracked in both task lists.
void trackTask() {
    TaskExecutor::getInstance()->setTraceLines(902, {Value::record({{"content", "Talk to the knight"}})});
    const Value list = Value::list({Value::record({{"taskId", 902}, {"state", TaskStatus::UNFINISH}})});
    TaskSystem::getInstance()->setSortTaskIdList(list);
    TaskSystem::getInstance()->setSortPetTaskIdList(list);
    TaskSystem::getInstance()->notifyTaskListUpdate();
}

// The sample state a window needs to draw what it shows, beyond the game's own (a level-30 hero
// with gold and cash, and the walk's pets): `give` puts it in place once the window is loaded (an
// offer, a record, a message the server sent), and `open`, where set, opens the window as its
// callers do, with the pet, item, text or answer it shows, in place of a bare show. A window
// without a line is shown bare.
struct Sample {
    std::function<void(RegistryTest&)> give;
    std::function<void(RegistryTest&, BaseWnd&)> open;
};
template <class T>
T& as(BaseWnd& w) {
    return dynamic_cast<T&>(w);
}
// The tournaments as the server tells them during the matches: the stage, the hub's record, a
// drawn pairing and the entrant lists (the team ones by three members).
void giveTournament() {
    Value entrants = Value::table(), teams = Value::table();
    for (int i = 1; i <= 6; ++i) {
        entrants.push(Value::record({{"id", 500 + i}, {"name", "Player " + std::to_string(i)}, {"body", 18000},
                                     {"serverName", "S1."}, {"index", i}, {"force", 9000 - i * 100}, {"level", 40}}));
        Value team = Value::record({{"id", 600 + i}, {"force", 27000 - i * 300}});
        for (int m = 1; m <= 3; ++m) {
            team.set("name" + std::to_string(m), "Member " + std::to_string(i) + "-" + std::to_string(m));
            team.set("level" + std::to_string(m), 40);
            team.set("vip" + std::to_string(m), m);
        }
        teams.push(team);
    }
    Value pairing = Value::record({{"isWait", 1}, {"leftTime", 3725}, {"targetId", 7}, {"targetBody", 18001},
                                   {"targetLevel", 41}, {"targetName", "Rival"}, {"targetReady", 0},
                                   {"myWinCount", 1}, {"emWinCount", 0}});
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        pairing.set("myName" + k, "Mate " + k);
        pairing.set("targetName" + k, "Rival " + k);
    }
    if (!GetActivity(ActivityDefine::GlobalWarfare))
        ActivitySystem::getInstance()->addActivity(GlobalWarfareActivity::New(ActivityDefine::GlobalWarfare));
    for (const char* id : {ActivityDefine::Warfare, ActivityDefine::TeamWarfare, ActivityDefine::GlobalWarfare}) {
        auto* a = GetActivityAs<WarfareActivity>(id);
        if (!a) continue;
        a->setStage(Value::record({{"stage", WUDOU_STAGE::BAOMINGJIESHU}, {"leftTime", 3725}, {"matchRound", 5}}));
        a->setStageInfo(Value::record({{"stage", WUDOU_STAGE::BAOMINGJIESHU}, {"applyCount", 6}, {"championId", 1},
                                       {"chamName", "Aria"}, {"chamBody", 18000}, {"chamLevel", 60}}));
        a->setPrepareInfo(pairing);
        const bool team = std::string(id) == ActivityDefine::TeamWarfare;
        a->setApplyList(team ? teams : entrants);
        a->setPlayerList(team ? teams : entrants);
        a->setBetPlayerId(Value(team ? 602 : 502));
    }
}

void giveTournamentRecords() {
    giveTournament();
    Value ranks = Value::table(), videos = Value::table();
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        ranks.push(Value::record({{"name", "Player " + n}, {"body", 18000}, {"level", 60 - i}, {"sName", "S" + n}}));
        videos.push(Value::record({{"round", 1 + i}, {"leftName", "Player " + n}, {"rightName", "Rival " + n},
                                   {"leftBody", 18000}, {"rightBody", 18001}, {"leftLevel", 50}, {"rightLevel", 49},
                                   {"winSide", 1 + i % 2}, {"ownerId", 500 + i}, {"videoId", 900 + i}}));
    }
    auto* global = GetActivityAs<GlobalWarfareActivity>(ActivityDefine::GlobalWarfare);
    for (const char* id : {ActivityDefine::Warfare, ActivityDefine::GlobalWarfare}) {
        auto* a = GetActivityAs<WarfareActivity>(id);
        a->setRankList(ranks);
        a->setVideoList(videos);
    }
    const int64_t now = GetServerTime();
    global->setActTime(Value::record({{"startTime", now - 60}, {"closeTime", now + 3600}}));
    global->setThereActive(true);
    global->setStart(true);
}

// The wing of the sample hero: level 3 with two looks, two common skills and one advanced slot open;
// active, or not yet (for the activation screen, which would hand over to the hub).
void giveWing(bool active) {
    Value skills = Value::table(), advanced = Value::table(), looks = Value::table();
    skills.set(1, 101), skills.set(2, 102);
    looks.set(90057, true), looks.set(90058, true);
    WingSystem::getInstance()->setActive(active);
    WingSystem::getInstance()->setWingInfo(Value::record({{"isActive", active ? 1 : 0}, {"level", 3}, {"currentModel", 90058},
                                                          {"state", 1}, {"skillList", skills}, {"advancedSkillList", advanced},
                                                          {"skillSlot", 1}, {"unlockModelList", looks}, {"strength", 10},
                                                          {"intellect", 7}, {"agility", 5}, {"power", 4}}));
}

// The sample hero's fairy: level 3, skills 101 and 103, wearing the piece 941; a second piece, 943,
// lies in the bag.
void giveFairy() {
    Value skills = Value::table(), base = Value::table(), grow = Value::table();
    skills.set(1, 101), skills.set(2, 0), skills.set(3, 103);
    for (int field = objectField::UNIT_FIELD_STRENGTH; field <= objectField::UNIT_FIELD_POWER; ++field) base.set(field, 40 + field);
    grow.set(objectField::UNIT_FIELD_STRENGTH, 1.2), grow.set(objectField::UNIT_FIELD_INTELLECT, 0.9);
    auto piece = [](int64_t id, int64_t entry, int64_t store) {
        Value fixed = Value::table();
        fixed.set(2, 48);
        return Value::record({{"id", id}, {"entry", entry}, {"count", 1}, {"store", store}, {"enhance_level", 2},
                              {"fairy_equip_quality", 2}, {"equip_quality", 102}, {"fixed_value", fixed}});
    };
    ItemSystem::getInstance()->setStoreItems(itemRefStore::FairyWorn, {piece(941, 9001, itemRefStore::FairyWorn)});
    ItemSystem::getInstance()->setStoreItems(itemRefStore::FairyEquip, {piece(943, 9003, itemRefStore::FairyEquip)});
    FairySystem::getInstance()->setFairyList({Value::record(
        {{"id", 1}, {"entryId", 18101}, {"level", 3}, {"skillList", skills}, {"strength", 57}, {"intellect", 58},
         {"agility", 59}, {"power", 60}, {"baseProperty", base}, {"propertyGrowValue", grow}, {"remakeProperty", Value::table()},
         {"wuQi", 941}})});
}

// The hero leading Ann and Bo (offline), two of the hero's pets in the formation.
void giveTeam() {
    Value members = Value::table();
    members.set(10001, Value::record({{"id", 10001}, {"name", "Hero"}, {"level", 30}, {"body", 18000}, {"pos", 1},
                                      {"status", ConfigTeamMemberStatus::ONLINE}}));
    members.set(20002, Value::record({{"id", 20002}, {"name", "Ann"}, {"level", 32}, {"body", 301}, {"VipLevel", 2},
                                      {"pos", 2}, {"status", ConfigTeamMemberStatus::ONLINE}, {"ready", true}}));
    members.set(20003, Value::record({{"id", 20003}, {"name", "Bo"}, {"level", 29}, {"body", 301}, {"pos", 3},
                                      {"status", ConfigTeamMemberStatus::OFFLINE}}));
    Value queue = Value::table();
    queue.set(1, Value::list({10001, kFox, 10, 0, 300}));
    queue.set(5, Value::list({10001, kArcher, 40, 0, 900}));
    TeamSystem::getInstance()->setTeamInfo(Value::record({{"captainId", 10001}, {"state", ConfigTeamStatus::ACTIVITY_1},
                                                          {"skytowerFloor", 6}, {"membersList", members}, {"teamDefenseQueue", queue}}));
    TeamSystem::getInstance()->setMemberDefenseByID(Value(10001), Value::list({kFox}));
}

// The legion dungeon: the hero leads a level-3 legion whose dungeon 2 is open, its boss due in two
// minutes, with a revive wait of 75 seconds and three first clears.
void giveDungeon() {
    LegionInfoBody card;
    card.id = 7, card.name = "Iron Wolves", card.icon = 3, card.leader = "Hero", card.level = 3, card.renqi = 42;
    card.menberCount = 12, card.maxmenberCount = 30, card.post = 1;
    ClubSystem::getInstance()->takeClubInfo(card);
    LegionMemberListBody members;
    members.members = {{10001, "Hero", 30, 301, 0, 1, 0, 0, 1, 0}};
    ClubSystem::getInstance()->takeMemberList(members);
    auto* dungeon = GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround);
    dungeon->setTranScriptIndex(2);
    dungeon->setTranscrptState(
        Value::record({{"index", 2}, {"bossTime", GetServerTime() + 120}, {"Allkill", 135}, {"killCount", 7}}));
    dungeon->setLegionRank(Value::list({Value::record({{"index", 1}, {"name", "Iron Wolves"}, {"legionIcon", 3}, {"time", 1782800000}}),
                                        Value::record({{"index", 2}, {"name", "Red Hawks"}, {"legionIcon", 7}, {"time", 1782850000}}),
                                        Value::record({{"index", 4}, {"name", "Silver Foxes"}, {"legionIcon", 5}, {"time", 1782890000}})}));
    Value records = Value::table();
    records.set(opSaveRecordKey::factionmapWait, Value::list({GetServerTime() + 75}));
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"saveRecord", records}}));
}

// The running top-up activities and their records, as the server announces them.
void giveTopUpActivities() {
    const int64_t now = GetServerTime();
    auto prize = [](std::initializer_list<std::pair<int64_t, int64_t>> pairs) {
        Value list = Value::table();
        for (auto [entry, count] : pairs) list.push(Value::list({entry, count}));
        return list;
    };
    ActivitySystem* activities = ActivitySystem::getInstance();
    activities->setAllRechergeActivity(Value::list({"firstRecharge", "dailyRecharge", "InvestmentRMB", "rechargePayback",
                                                    "rechargeReturnDouble"}));
    activities->setRechargeActivityInfo(
        "rechargeGetDouble", Value::record({{"etime", now + 86400}, {"times", 2}, {"data", Value::list({60, 300, 680})}}));
    Value tiers = Value::list({Value::record({{"itemId", 1}, {"diamond", 100}, {"itemPrize", prize({{5001, 2}, {7001, 1}})}}),
                               Value::record({{"itemId", 2}, {"diamond", 300}, {"itemPrize", prize({{40026, 3}, {7001, 1}, {40027, 2}})}})});
    tiers.set("eTime", now + 3 * 86400);
    activities->setRechargeActivityInfo("limitRebate", tiers);
    Value rows = Value::table();
    for (int64_t point : {300, 500, 1000})
        rows.push(Value::record({{"paypoint", point}, {"qudao", 1}, {"prize", prize({{5001, point / 100}, {7001, 1}})}}));
    Value promotion = Value::table();
    promotion.set("summer", Value::record({{"data", rows}, {"stime", now - 86400}, {"etime", now + 3 * 86400}, {"actkey", "summer"}}));
    activities->setRechargeActivityInfo("limitRecharge", promotion);
}

// The chaos world's field activity on its first field map, with debris in the bag.
BrokenHistoryActivity* chaosBoxField() {
    if (!GetActivity(ActivityDefine::BrokenHistory))
        ActivitySystem::getInstance()->addActivity(BrokenHistoryActivity::New(ActivityDefine::BrokenHistory));
    MapSystem::getInstance()->enterMap(50014, 20, 20, 1, 1);
    ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu,
                                             {Value::record({{"id", 951}, {"entry", 40002}, {"count", 1234}}),
                                              Value::record({{"id", 952}, {"entry", 40019}, {"count", 320}})});
    return dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory));
}

// The map events' sample state (the registry walk's screens over the map).
// The chaos world's field as the entry leaves it: room 1 of the first area, a crowd, kills, the
// three statuses and an announcement.
BrokenHistoryActivity* giveChaosField() {
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    if (!field) ActivitySystem::getInstance()->addActivity(field = BrokenHistoryActivity::New(ActivityDefine::BrokenHistory));
    const int64_t now = GetServerTime();
    field->takeFieldRecord(Value::record(
        {{"areaId", 50014}, {"menuIndex", 1}, {"room", 1}, {"killCount", 1234}, {"personCount", 24}, {"Time", now + 540},
         {"multiple", 2}, {"bossTime", now + 1800}, {"monsterTime", now + 600},
         {"statusList", Value::list({"ZT_eRen", "DS01_lieShaZhe", "DS03_kuangNu"})}}));
    field->setTipsContent(Value("The #cyanvoid rift#rf opens in ten minutes"));
    return field;
}

void giveMapEvents() {
    const int64_t now = GetServerTime();
    MapEventSystem::getInstance()->placePlayers(
        Value::list({Value::record({{"id", 30001}, {"name", "Lumen"}, {"level", 42}, {"body", 301}, {"status", 5}}),
                     Value::record({{"id", 30002}, {"name", "Sable"}, {"level", 38}, {"body", 812}, {"status", 2}})}),
        40, 40);
    if (auto* palace = GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace)) {
        Value own = Value::record({{"icon", "mHgD_skill_own"}, {"name", "Dash"}, {"tips", "Runs ahead."}});
        own.set(1, 1), own.set(4, "Dash");
        Value got = Value::record({{"icon", "mHgD_skill_1"}, {"name", "Blink"}, {"tips", "Jumps a room."}});
        got.set(1, 2), got.set(4, "Blink");
        palace->setSkillConfig(1, Value(), own);
        palace->setSkillConfig(2, 7, got);
        Value buff = Value::record({{"showBuffData", Value::record({{"name", "Haste"}})}});
        buff.set(2, now + 40);
        palace->setBuffs(buff, Value::list({buff}));
        palace->setActivityData(Value::record({{"activityStage", 2}, {"activityEndTime", now + 290}, {"curFloor", 5},
                                               {"mySkill", now + 60}, {"getSkill", Value::list({7, 0})}}));
    }
    if (auto* temple = GetActivityAs<LightTempleActivity>(ActivityDefine::LightTemple)) {
        temple->setMapInfo(3, now + 125);
        temple->setHeroBuffInfo(Value::list({1, 2, 35}));
        temple->setBuffInfo(30001, Value::list({1, 2}));
    }
    FireEvent(EventDefine::ACTIVITY_QUESTION_INFO, Value::record({{"score", 9}, {"followTimes", 1}, {"doubleScoreTimes", 1}}));
    FireEvent(EventDefine::ACTIVITY_QUESTION, Value::record({{"questionIndex", 2}, {"questionTime", now + 25}, {"index", 1},
                                                             {"leftAnswer", "99"}, {"rightAnswer", "100"},
                                                             {"correctAnswer", "100"}}));
}

// The relic object as the entry's announcement makes it, with the sample mines.
void giveRelicMines() {
    if (!GetActivityAs<RelicActivity>(ActivityDefine::Relic))
        ActivitySystem::getInstance()->addActivity(RelicActivity::New(ActivityDefine::Relic));
    relic_sample::fill(GetServerTime());
}

// The relic mines with a combat team, its line-ups, rankings, the hero's losses and two friends online.
void giveRelicDefence() {
    giveRelicMines();
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    const int64_t now = GetServerTime();
    FireEvent(EventDefine::QUERY_MEMBER_LIST,
              Value::record({{"memberList", Value::list({relic_sample::member(20070, "Ann"), relic_sample::member(relic_sample::kHero, "Hero", 18000),
                                                        relic_sample::member(20060, "Bob", 18006)})}}));
    relic->setDefenseList(Value::list({Value::record({{"playerId", 20070}, {"queue", Value::list({301, 18000})}, {"force", 2400}})}));
    relic->setRankList(1, Value::list({relic_sample::rankRow(20002, "Ann", 1, 98000.5, "Iron Wolves"),
                                       relic_sample::rankRow(relic_sample::kHero, "Hero", 1, 45210),
                                       relic_sample::rankRow(20003, "Bob", 1, 1234.7)}));
    RoleSystem::getInstance()->updateHeroProperties(Value::record(
        {{"saveRecord", relic_sample::lossRecords(Value::list({relic_sample::loss(2, 5, 20002, "Ann", now, 7200, 1),
                                                               relic_sample::loss(3, 4, 20003, "Bob", now, 30 * 3600, 1)}))}}));
    for (int64_t id : {30001, 30002})
        FriendSystem::getInstance()->setFriendInfo(Value::record(
            {{"roleId", id}, {"roleName", id == 30001 ? "Fay" : "Gus"}, {"level", 22}, {"body", 301}, {"isOnline", 1}}));
}

// The abso zone's object, open, with a layer record and a field record.
void giveAbsoZone() {
    if (!GetActivityAs<AbsoZoneActivity>(ActivityDefine::AbsoZone))
        ActivitySystem::getInstance()->addActivity(AbsoZoneActivity::New(ActivityDefine::AbsoZone));
    auto* zone = GetActivityAs<AbsoZoneActivity>(ActivityDefine::AbsoZone);
    zone->announced = true;
    zone->setLayerInfo(Value::record({{"layer", 4}}));
    const int64_t now = GetServerTime();
    Value skills = Value::table();
    for (int64_t id = 1; id <= 5; ++id) skills.set(Value(id), Value(id % 3));
    zone->setFieldInfo(Value::record({{"layer", 1}, {"monsterOrder", 0}, {"curHp", 304}, {"maxHp", 345},
                                      {"beginTime", now - 60}, {"deadLineTime", now + 120}, {"skillList", skills},
                                      {"petData", Value::table()}}),
                       false);
}

// The misty forest's object at layer 3 with its doors, a task, a question, a claimable layer prize,
// 120 forest points and a fallen pet, and the forest shop's goods.
void giveFogForest() {
    if (!GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin))
        ActivitySystem::getInstance()->addActivity(MiWuSenLinActivity::New(ActivityDefine::MiWuSenLin));
    auto* forest = GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin);
    Value doors = Value::table();
    doors.set(Value(1), 1);
    doors.set(Value(3), 1);
    Value doorList = Value::table();
    doorList.set(Value(3), doors);
    Value prizes = Value::table();
    prizes.set(Value(3), 1);
    Value hp = Value::table();
    hp.set(Value(18006), Value::list({0}));
    forest->setFogForestPoint(120);
    forest->setPrizeProgress(prizes);
    forest->setPetListHP(hp);
    forest->setPlayerData(Value::record({{"layer", 3}, {"doorList", doorList}, {"taskId", 1}, {"wrongTimes", 0},
                                         {"questionId", 1}, {"skill1", 2}, {"skill2", 1}, {"finish", 1},
                                         {"powerMaxLayer", 0}}),
                          false);
    std::vector<Value> goods;
    int64_t id = 7500;
    for (auto [entry, price] : {std::pair{40211, 25}, {30001, 10}, {5001, 10}, {6001, 5}})
        goods.push_back(Value::record({{"id", ++id}, {"entry", entry}, {"count", 1}, {"sellId", 5}, {"buy_price", price}}));
    ItemSystem::getInstance()->setStoreItems(itemRefStore::NpcShop, goods);
}

// A legion-war round as the local game server tells it (data/game-server/legion-war-round.csv): the
// two legions in `status`, the next status `secondsLeft` ahead, the hero's side the hero's legion.
Value sampleLegionRound(int64_t status, int64_t secondsLeft) {
    Value round = Value::record({{"status", status}, {"nextStatusTime", GetServerTime() + secondsLeft}});
    const int64_t faction = GetHeroProperty("faction").toInteger();
    for (const auto& r : serverRows("legion-war-round.csv")) {
        const bool mine = r.at("side") == "my";
        round.set(mine ? "myLegionInfo" : "otherLegionInfo",
                  Value::record({{"id", mine && faction != 0 ? faction : number(r, "id")}, {"name", r.at("name")},
                                 {"icon", number(r, "icon")}, {"memberCount", number(r, "memberCount")},
                                 {"score", number(r, "score")}, {"winType", number(r, "winType")}}));
    }
    return round;
}

// The members' war scores of one side of the round (legion-war-scores.csv).
Value sampleLegionScores(const std::string& side) {
    Value list = Value::table();
    for (const auto& r : serverRows("legion-war-scores.csv"))
        if (r.at("side") == side)
            list.push(Value::record({{"id", number(r, "id")}, {"name", r.at("name")}, {"body", number(r, "body")},
                                     {"level", number(r, "level")}, {"score", number(r, "score")}}));
    return list;
}

// The legion war as the local game server answers it: the hero's legion in the round of
// legion-war-round.csv in its preparation (status 12, a minute to go), both legions' members with
// their scores (legion-war-scores.csv), the knock-out mode's applicants (legion-war-applicants.csv)
// and the champion bracket (legion-war-champion.csv), in which the hero's legion stands.
void giveLegionWar(RegistryTest&) {
    auto* war = GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare);
    if (!war) return;
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"faction", 101}}));
    war->takeReadyInfo(sampleLegionRound(12, 60));
    war->setLegionScoreList(sampleLegionScores("my"));
    war->setScoresInfoList(Value::record({{"myLegionScoresList", sampleLegionScores("my")},
                                          {"otherLegionScoresList", sampleLegionScores("other")}}));
    Value applicants = Value::table();
    for (const auto& r : serverRows("legion-war-applicants.csv"))
        applicants.push(Value::record({{"name", r.at("name")}, {"icon", number(r, "icon")}, {"force", number(r, "force")}}));
    war->setApplyList(applicants);
    Value rounds = Value::table();
    bool join = false;
    for (const auto& r : serverRows("legion-war-champion.csv")) {
        const int64_t round = number(r, "round");
        if (rounds.get(round).isNil()) rounds.set(round, Value::table());
        rounds.get(round).push(Value::record({{"id", number(r, "id")}, {"icon", number(r, "icon")}, {"name", r.at("name")}}));
        join = join || number(r, "id") == 101;
    }
    war->setChampionInfoList(rounds);
    war->setMyLegionIsJoinChampion(join);
}

// The cross-server legion war as the local game server answers it: its stage with the rounds' start
// times (global-legion-stage.csv), the knock-out tree (global-legion-tree.csv), the point list
// (global-legion-points.csv), and the round of the hero's legion in its preparation (status 12, a
// minute to go) with both legions' members.
void giveGlobalLegionWar(RegistryTest&) {
    if (!GetActivity(ActivityDefine::GlobalLegion))
        ActivitySystem::getInstance()->addActivity(GlobalLegionActivity::New(ActivityDefine::GlobalLegion));
    auto* war = GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion);
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"faction", 101}}));
    for (const auto& r : serverRows("global-legion-stage.csv"))
        war->setGlobalInfo(Value::record({{"globalStage", number(r, "globalStage")},
                                          {"taotaiStart", GetServerTime() + number(r, "taotaiIn")},
                                          {"juesaiStart", GetServerTime() + number(r, "juesaiIn")}}));
    Value tree = Value::table();
    for (const auto& r : serverRows("global-legion-tree.csv"))
        tree.push(Value::record({{"deep", number(r, "deep")}, {"index", number(r, "index")}, {"legionId", number(r, "legionId")},
                                 {"legionIcon", number(r, "legionIcon")}, {"legionName", r.at("legionName")}, {"sName", r.at("sName")}}));
    war->setMatchTree(tree);
    Value points = Value::table();
    for (const auto& r : serverRows("global-legion-points.csv"))
        points.push(Value::record({{"id", number(r, "id")}, {"name", r.at("name")}, {"body", number(r, "body")},
                                   {"level", number(r, "level")}, {"score", number(r, "score")}}));
    war->setPointList(points);
    war->setReadyInfo(sampleLegionRound(12, 60));
    war->setScoresInfoList(Value::record({{"myLegionScoresList", sampleLegionScores("my")},
                                          {"otherLegionScoresList", sampleLegionScores("other")}}));
}

// The point shops' sample stock: two goods of each shop in the point-shop store (their ITEM_SELL_LIST
// comes at the open), the points of each event, the camp war's detail, kills and past wars.
void givePointShops() {
    std::vector<Value> goods;
    int64_t id = 7100;
    for (int64_t shop : {9001, 9002, 9003, 9004, 9999})
        for (auto [entry, price] : {std::pair{40211, 500}, {30001, 80}, {6001, 50}})
            goods.push_back(Value::record({{"id", ++id}, {"entry", entry}, {"count", 1}, {"sellId", shop}, {"buy_price", price}}));
    ItemSystem::getInstance()->setStoreItems(itemRefStore::NpcShop, goods);
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"JJCPoint", 300}}));
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    war->setCampWarPoint(150);
    if (!GetActivity(ActivityDefine::GlobalWarfare))
        ActivitySystem::getInstance()->addActivity(GlobalWarfareActivity::New(ActivityDefine::GlobalWarfare));
    for (const char* kind : {ActivityDefine::Warfare, ActivityDefine::TeamWarfare, ActivityDefine::GlobalWarfare})
        GetActivityAs<WarfareActivity>(kind)->setWarfarePoint(120);
    war->setActTimeLeft(1500);
    const auto camp = [](int count, int point, const char* a, const char* b) {
        return Value::record({{"count", count}, {"point", point},
                              {"rankList", Value::list({Value::record({{"name", a}, {"point", 40}}),
                                                        Value::record({{"name", b}, {"point", 25}})})}});
    };
    war->setDetail(Value::record({{"nwInfo", camp(128, 420, "Aurora", "Bramble")},
                                  {"mvInfo", camp(131, 390, "Cinder", "Dusk")},
                                  {"lastWinInfo", Value::record({{"win", 2}, {"name", "Aurora"}, {"maxKill", 12}})},
                                  {"myInfo", Value::record({{"mySide", 2}, {"maxKill", 3}, {"winCount", 2}, {"point", 36}, {"ready", 0}})}}));
    Value kills = Value::table();
    for (auto [winner, loser, streak] : {std::tuple{"Aurora", "Cinder", 1}, {"Dusk", "Bramble", 3}, {"Aurora", "Dusk", 2}})
        kills.push(Value::record({{"winSide", std::string(winner) == "Dusk" ? 1 : 2}, {"lostSide", std::string(winner) == "Dusk" ? 2 : 1},
                                  {"winName", winner}, {"lostName", loser}, {"liansha", streak}, {"zhongjiels", 0}, {"point", 12}}));
    war->setRecordList(kills);
    war->setWarHistory(Value::list({Value::record({{"time", 1766430000}, {"winSide", 2}, {"rank1", "Aurora"}, {"rank2", "Bramble"}, {"rank3", "Cinder"}}),
                                    Value::record({{"time", 1766343600}, {"winSide", 1}, {"rank1", "Cinder"}, {"rank2", ""}, {"rank3", "Dusk"}})}));
}
// The sky tower object with its record, a first passer and a floor whose fight offers a jump.
void giveSkyTower() {
    auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower);
    if (!tower) {
        tower = SkyTowerActivity::New(ActivityDefine::SkyTower);
        ActivitySystem::getInstance()->addActivity(tower);
    }
    // The floor ahead, 20, is the server milestone of index 2, which Ann passed first.
    tower->setFloorRecord(Value::record({{"currentFloor", 17}, {"jumpFloor", 3}}));
    Value passers = Value::table();
    passers.set(2, Value::list({0, "Ann", 301}));
    if (auto* prizes = WngMrg::getInstance()->getWindow<SkyTowerServerPrizeFrame>("SkyTowerServerPrizeFrame"))
        prizes->updatePrizeStateList(passers);
    tower->setFloorData(Value::record({{"currentFloor", 20}, {"jumpTime", 60}, {"jumpFloor", 3}}));
}
// Shows a point shop and answers its stock query.
void openShop(BaseWnd& w, int64_t sellId) {
    w.showWnd();
    FireEvent(EventDefine::ITEM_SELL_LIST, Value::record({{"sellId", sellId}}));
}

// The running welfare lottery on the top-up activities' list: a ring of eighteen prizes.
void giveWelfareLottery() {
    Value ring = Value::table();
    const int entries[] = {18010, 6001, 5001, 7001, 6002, 5004, 7002, 6003, 5002,
                           18031, 6001, 7004, 6005, 5201, 7003, 6010, 6301, 7001};
    for (int e : entries)
        ring.push(Value::record({{"itemType", e > 10000 ? "pet" : "item"}, {"entryId", e}, {"count", 2}}));
    ActivitySystem::getInstance()->setRechargeActivityInfo(
        "activityChoujiang", Value::record({{"title", "Lucky Wheel"}, {"endTime", GetServerTime() + 86400},
                                            {"oncePrice", 100}, {"tenPrice", 900}, {"index", 3}, {"itemList", ring}}));
}
// Won pieces of the three qualities, as an equipment ten-draw's answer brings them (the layer keeps
// them).
Value lotteryPieces(RegistryTest& t, int n) {
    t.deliverAnswer<G2C_LOTTERY_EQUIP>(opCodes::G2C_LOTTERY_EQUIP, [n](G2C_LOTTERY_EQUIP& m) {
        m.ltype = opLotteryEquipType::Times;
        for (int i = 0; i < n; ++i) m.prizes.push_back({"item", i % 3 == 0 ? 5002 : 5004, 1, 101 + i % 3});
    });
    return LotteryAnswers::getInstance()->equipPrizes;
}

void giveBossMaps(RegistryTest&) {
    auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss);
    if (!boss) ActivitySystem::getInstance()->addActivity(boss = FinalBossActivity::New(ActivityDefine::FinalBoss));
    auto* siege = GetActivityAs<MonAggressActivity>(ActivityDefine::MonAggress);
    if (!siege) ActivitySystem::getInstance()->addActivity(siege = MonAggressActivity::New(ActivityDefine::MonAggress));
    const int64_t now = GetServerTime();
    boss->setBossHP(50000000, 31250000);
    boss->setMEKill(1562500, 50000000, 7);
    boss->setStartTime(now + 1200);
    boss->setKillPartRank(Value::list({Value::list({"Aria", 5200000}), Value::list({"Bran", 4800000}), Value::list({"Corin", 3100000})}));
    auto line = [](const char* name, int body, double harm, double percent) {
        return Value::record({{"name", name}, {"body", body}, {"harm", harm}, {"percent", percent}});
    };
    boss->setKillRank(Value::record({{"body", 12}, {"name", "Bran"}}),
                      Value::list({line("Aria", 301, 5200000, 0.104), line("Bran", 12, 4800000, 0.096), line("Corin", 812, 3100000, 0.062)}));
    siege->setActInfo(Value::record({{"openTime", now - 420}, {"round", 2}, {"bossId", 302}}));
    siege->setBossHp(1260000, 1800000);
    siege->setBossPos(Value(41));
    siege->setMySumScorse(4, 98000, 600000);
    siege->setCrrentRank(Value::list({Value::record({{"name", "Aria"}, {"scorse", 182000}, {"bossMHP", 1800000}}),
                                      Value::record({{"name", "Bran"}, {"scorse", 150500}, {"bossMHP", 1800000}})}));
    Value ranks = Value::table();
    for (const char* name : {"Aria", "Bran", "Cora", "Dax", "Ember"})
        ranks.push(Value::record({{"playerName", name}, {"scorse", 180000 - 30000 * static_cast<int64_t>(ranks.len())}, {"body", 301}, {"playerId", 1}}));
    siege->setRankList(ranks);
    Value records = Value::table();
    records.set(opSaveRecordKey::worldbossInspire, Value::list({3}));
    records.set(opSaveRecordKey::monsterSiegeInspire, Value::list({2}));
    records.set(opSaveRecordKey::monsterSiegeBuff, Value::list({"att"}));
    RoleSystem::getInstance()->updateHeroProperties(Value::record({{"saveRecord", records}}));
}

// The battle of the walk's sample, its fighters placed as the local game server's start of the
// campaign's stage 1001 places them (its sendStart): the hero's pets of the stored campaign queue
// (formation.json) at their places with their health (pets.json), combat ids 1 to 6; the stage's
// enemies (campaign-stages.csv) at their places, 200 health a level, combat ids 101 to 106; and the
// wing fighter of the hero's wings at place 7. The battle is not started: the screens read the
// fighters where they stand.
constexpr int64_t kSampleStage = 1001;
void giveSampleBattle() {
    giveWing(true);
    FightSystem* fight = FightSystem::getInstance();
    const int64_t hero = GetHeroProperty("id").toInteger();
    auto place = [&](const FighterSetup& f) {
        if (!GetFightActor(f.combatId)) fight->placeFighter(f);
    };
    std::map<int64_t, int64_t> health;
    const tools::Json pets = serverData("pets.json"), formation = serverData("formation.json");
    for (const auto& pet : pets.at("pets"))
        health[pet.at("entry").get<int64_t>()] = pet.at("numbers").at("max_hp").get<int64_t>();
    for (const auto& queue : formation.at("queues")) {
        if (queue.at("queueType").get<int64_t>() != 1) continue;
        const auto& entries = queue.at("array");
        for (int i = 0; i < static_cast<int>(entries.size()) && i < 6; ++i)
            if (const int64_t entry = entries[i].get<int64_t>(); entry > 0)
                place({.side = fightSide::FIGHT_LEFT, .pos = i + 1, .combatId = i + 1, .roleId = hero, .entry = entry,
                       .typeId = objectType::OBJECT_TYPE_PET, .hp = {health[entry], health[entry]}});
    }
    for (const auto& r : serverRows("campaign-stages.csv")) {
        if (number(r, "id") != kSampleStage) continue;
        const Value enemies = numbers(r, "enemy");
        const int64_t hp = 200 * std::max<int64_t>(1, number(r, "level"));
        for (int64_t i = 1; i <= static_cast<int64_t>(enemies.len()) && i <= 6; ++i)
            if (const int64_t entry = enemies.get(i).toInteger(); entry > 0)
                place({.side = fightSide::FIGHT_RIGHT, .pos = static_cast<int>(i), .combatId = 100 + i, .entry = entry,
                       .typeId = objectType::OBJECT_TYPE_MONSTER, .hp = {hp, hp}});
    }
    place({.side = fightSide::FIGHT_LEFT, .pos = WING_FIGHTER_POS, .combatId = WING_FIGHTER_POS, .roleId = hero,
           .entry = WingSystem::getInstance()->getWingInfo().get("currentModel").toInteger(),
           .typeId = objectType::OBJECT_TYPE_PLAYER, .hp = {1, 1}});
}

const std::map<std::string, Sample> kSamples = {
    // Pets, by their roster uid or their entry.
    {"AbilityInfoFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<AbilityInfoFrame>(w).showAbilityInfoFrame(kFoxUid); }}},
    {"BreakOutEventSelectorFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<BreakOutEventSelectorFrame>(w).setPetEvent(kFox, 802, 0);
         w.showWnd();
     }}},
    {"EventPlayerFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<EventPlayerFrame>(w).showEventPlayerFrame(kFox, 4001); }}},
    {"EventSelectorFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<EventSelectorFrame>(w).setSubordinateId(kFoxUid);
         as<EventSelectorFrame>(w).showEventSelectorFrame();
     }}},
    {"FateInviteFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto& invite = as<FateInviteFrame>(w);
         invite.setDstPetEntry(kHawk);
         invite.setSubordinateId(kArcherUid);
         invite.setSuccessRate(5000);
         w.showWnd();
     }}},
    // The invite chain drama runs untouched to its finale's swell zoom, so that the hide check
    // meets that zoom too.
    {"InviteChainDramaFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         ui::Control* blue = w.mElemList["blueLight"];
         for (int ms = 0; blue && blue->scale() <= 1.5f && ms < 40000; ms += 10) engine::engine().advance(10, 1);
     }}},
    {"InteractionFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<InteractionFrame>(w).setPetInfo(kFoxUid, 2001, 400, 0, Value(true), Value(900));
         w.showWnd();
     }}},
    {"OnLineInteractionFrame",
     {{}, [](RegistryTest&, BaseWnd& w) { as<OnLineInteractionFrame>(w).showOnLineInteractionFrame(kFoxUid, 802); }}},
    // What the heads-up display shows only while it holds: a killer record, the stamina claim, a
    // task to track, an award, the name of the map entered, a line on the world channel.
    {"MainMenuStateFrame", {[](RegistryTest&) {
         BuffSystem::getInstance()->setActBuffInfo("killer", Value::list({Value("killer"), Value(1), Value::record({{"point", 40}})}));
     }, {}}},
    {"ActivityDynamicFrame", {[](RegistryTest&) {
         auto* welfare = WelfareActivity::New(ActivityDefine::Welfare);
         welfare->setShowGetPower(true);
         ActivitySystem::getInstance()->addActivity(welfare);
     }, {}}},
    {"TaskTraceFrame", {[](RegistryTest&) { trackTask(); }, {}}},
    // The level-up effect, a second long, which the window plays and closes at the end of.
    {"MainLevelUpFrame", {[](RegistryTest&) { scene::Scene::get().models().define("effect_3", {{"play", 1000}}); }, {}}},
    {"PetTaskTraceFrame", {[](RegistryTest&) { trackTask(); }, {}}},
    {"ConfirmAwardFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<ConfirmAwardFrame>(w).addAwardInfo("SHOUTONG", 20, 1001); }}},
    // The map's name comes half a second after the hero enters the map.
    {"MapNameTipsFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         MapSystem::getInstance()->enterMap(10, 20, 20, 1, 1);
         t.deliver(EventDefine::HERO_ENTER_SERVERMAP, Value::record({{"mapId", 10}}));
         for (int ms = 0; ms < 1000 && !w.isVisible(); ms += kFrameMs) engine::engine().advance(kFrameMs);
     }}},
    {"ChatTraceFrame", {[](RegistryTest& t) {
         t.deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
             m.channel = channelType::WORLD, m.roleId = 20001, m.name = "Wanderer", m.data = "Anyone for the sky tower?";
         });
     }, {}}},
    // The chat strip with a line on the world channel.
    {"MiniChatFrame", {[](RegistryTest& t) {
         t.deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
             m.channel = channelType::WORLD, m.roleId = 20003, m.name = "Bob", m.data = "Selling iron ore at the trading post.";
         });
     }, {}}},
    // The chat window on the world channel, with a line of another player and one of the hero's.
    {"ChatInChannelFrame", {[](RegistryTest& t) {
         t.deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
             m.channel = channelType::WORLD, m.roleId = 20002, m.name = "Ann", m.data = "Who joins the legion dungeon tonight?";
         });
         t.deliverAnswer<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG, [](G2C_CHANNEL_MSG& m) {
             m.channel = channelType::WORLD, m.roleId = GetHeroProperty("id").toInteger(),
             m.name = GetHeroProperty("name").toString(), m.data = "Count me in.";
         });
     }, {}}},
    // A purchase in the point shop, a sweep of a stage of three stars, the campaign's first chapter.
    // The upgrade windows of one piece, on the walk's legend blade.
    {"EquipIntensifyFrame", {{}, [](RegistryTest& t, BaseWnd& w) { as<EquipIntensifyFrame>(w).setEquipInfoAndShow(giveLegendBlade(t)); }}},
    {"EquipAddStarFrame", {{}, [](RegistryTest& t, BaseWnd& w) { as<EquipAddStarFrame>(w).setEquipInfoAndShow(giveLegendBlade(t)); }}},
    {"EquipChangeAttributeChoiceFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<EquipChangeAttributeChoiceFrame>(w).onSetItem(giveLegendBlade(t));
         w.showWnd();
     }}},
    {"EquipResetAttributeFrame", {{}, [](RegistryTest& t, BaseWnd& w) { as<EquipResetAttributeFrame>(w).onSetItemAndShow(giveLegendBlade(t)); }}},
    {"EquipPromoteFrame", {{}, [](RegistryTest& t, BaseWnd& w) { as<EquipPromoteFrame>(w).onSetItemAndShow(giveLegendBlade(t)); }}},
    // The workshop: the hub, the selector on the blade's grade, its stones, and stones to compose.
    {"EquipMakeFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<EquipMakeFrame>(w).SHOW_Action(); }}},
    {"EquipChangeAttributeFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         giveLegendBlade(t);
         as<EquipChangeAttributeFrame>(w).setWndTypeAndShow(Value(EquipChangeAttributeFrame::Promote));
     }}},
    {"EquipAddGemFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         giveStones(t);
         as<EquipAddGemFrame>(w).setEquipInfoAndShow(giveLegendBlade(t));
     }}},
    {"GemComposeFrame", {[](RegistryTest& t) { giveStones(t); }, {}}},
    {"RebuildAbilityScopeFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<RebuildAbilityScopeFrame>(w).setItem(giveLegendBlade(t), 1);
         w.showWnd();
     }}},
    {"NpcItemDealFrame", {[](RegistryTest& t) {
         t.deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
             m.store = itemRefStore::NpcShop, m.item.id = 501, m.item.entry = 6001, m.item.count = 1;
         });
     }, [](RegistryTest&, BaseWnd& w) {
         const Value row = Value::record({{"Id", 7}, {"npcEntry", 3001}, {"itemEntry", 6001}, {"price", 100}, {"unit", 10}});
         as<NpcItemDealFrame>(w).showFrameWithCurrency(row, Value(ItemSystem::getInstance()->getStore(itemRefStore::NpcShop)->getItem(501)), 250);
     }}},
    {"DealItemFrame", {[](RegistryTest&) {}, [](RegistryTest&, BaseWnd& w) {
         // A purchase of ten gray soul cards at 20 diamonds, the row item kept by the trade data.
         const Value entry = TradeAnswers::listRecord(TradeListBody{4, {{30001, {2, 20}, {1, 500}, 10, 50, 0, -1}}}).get(1);
         const ItemPtr row = trade::makeRowItem(entry);
         ItemSystem::getInstance()->SetSellItem(Value(static_cast<Object*>(row.get())));
         as<DealItemFrame>(w).setItemAndCallback(ItemSystem::getInstance()->GetSellItem(), nullptr, nullptr, DealItemFrame::kBuy);
         w.showWnd();
     }}},
    {"GoodBuyFrame", {[](RegistryTest&) {}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [](G2C_ITEM_TRADE_LIST& m) {
             m.first_type = 4;
             m.list = {{30001, {2, 20}, {1, 500}, 30, 50, 0, -1}, {30002, {2, 40}, {1, 900}, 0, 10, 0, -1},
                       {30005, {2, 120}, {1, 3000}, 5, -1, 0, 20}, {7201, {2, 60}, {1, 1200}, 12, 20, 3, 50}};
         });
     }}},
    // The sell window on its equipment page, three pieces the post buys; the black market's props.
    {"GoodSellFrame", {[](RegistryTest&) {
         ItemStore* store = ItemSystem::getInstance()->getStore(itemRefStore::JinPin);
         const int pieces[][3] = {{901, 40092, 103}, {902, 40091, 101}, {903, 40090, 102}};
         for (const auto& [id, entry, quality] : pieces)
             store->put(std::make_shared<Item>(
                 Value::record({{"id", id}, {"entry", entry}, {"count", 1}, {"equip_quality", quality}}), true));
     }, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [](G2C_ITEM_TRADE_LIST& m) {
             m.first_type = 7;
             m.list = {{40092, {1, 0}, {1, 150}, 0, 0, 0, -1}, {40091, {1, 0}, {1, 60}, 0, 0, 2, 10},
                       {40090, {1, 0}, {1, 100}, 0, 0, 3, 10}};
         });
     }}},
    {"BlackMarketFrame", {[](RegistryTest&) {}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_ITEM_BLACK_MARKET_LIST>(opCodes::G2C_ITEM_BLACK_MARKET_LIST,
                                                     [](G2C_ITEM_BLACK_MARKET_LIST& m) {
                                                         m.getType = 6;
                                                         m.blackMarketList = {{6001, {1, 40}, 20, 5, 23, 30},
                                                                              {40053, {2, 60}, 3, 1, 24, 0}};
                                                     });
     }}},
    {"ComboBoxFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<ComboBoxFrame>(w).SetframeXY(220, 380);
         as<ComboBoxFrame>(w).Settext({"Props", "Materials", "Hero souls"});
     }}},
    {"WeapConfirmFrame", {[](RegistryTest&) {
         CampaignSystem::getInstance()->setCampaignStarLevel(1002, 3);
         ItemSystem::getInstance()->setItemCount(SpecailItemId::SAODANG, 0, 12);
     }, [](RegistryTest&, BaseWnd& w) { as<WeapConfirmFrame>(w).showConfirmFrame(Value(1002), Value(6)); }}},
    {"CopyCardFrame", {[](RegistryTest&) { CampaignSystem::getInstance()->setCurOpenCampaign(1003); },
                       [](RegistryTest&, BaseWnd& w) { as<CopyCardFrame>(w).showCopyCard(10); }}},
    // The guide's steps: a pointing animation, a tip, a line of the story, the mask around a point.
    {"AnimTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<AnimTipsFrame>(w).setTipsData(Value::record({{"offsetX", 320}, {"offsetY", 480}, {"delayTime", 0}}));
         w.showWnd();
     }}},
    {"GuideTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<GuideTipsFrame>(w).setTipsData(Value::record({{"content", "Tap here to fight."}, {"offsetX", 320}, {"offsetY", 480}}), nullptr);
         w.showWnd();
     }}},
    {"DramaTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<DramaTipsFrame>(w).setTipsData(Value::record({{"content", Value::list({"The road north is open."})}}));
         w.showWnd();
     }}},
    {"GuideMaskFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<GuideMaskFrame>(w).setTipsData(Value::record({{"offsetX", 320}, {"offsetY", 480}, {"width", 200}, {"height", 100}}), nullptr);
         w.showWnd();
     }}},
    // The battle's and the cut-scenes' overlays, as the battle logic and the movie system open them.
    {"FightAttackFrame", {{}, [](RegistryTest& t, BaseWnd&) {
         t.deliver(EventDefine::COMBAT_FIGHT_SHOW_SKILL, Value::record({{"skillId", 3001}, {"entryId", 18001}}));
     }}},
    {"FightStartFrame", {[](RegistryTest&) { scene::Scene::get().models().define("effect_1", {{"play", 1000}}); },
                         [](RegistryTest&, BaseWnd&) { windowHooks().callWindow("FightStartFrame", "onReplay", Value::table()); }}},
    {"FightSkillBoardFrame", {{}, [](RegistryTest&, BaseWnd&) {
         windowHooks().callWindow("FightSkillBoardFrame", "onShowSkill", Value::record({{"skillId", 1001}, {"entryId", kFox}}));
     }}},
    {"FightAwardFrame", {{}, [](RegistryTest& t, BaseWnd&) {
         windowHooks().callWindow("FightAwardFrame", "showAwardInfo",
                                  Value::record({{"content", "won 20 gold"}, {"color", "yellow"},
                                                 {"awardActor", Value(static_cast<Object*>(t.fighter()))}}));
     }}},
    {"FullImageFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<FullImageFrame>(w).setImageName("story_small", "normal", 200);
         w.showWnd();
     }}},
    {"MovieDramaFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         t.deliver(EventDefine::MOVIE_BEGIN, Value::record({{"movieName", "walk"}}));
         as<MovieDramaFrame>(w).setBottomWindowVisible(true);
         as<MovieDramaFrame>(w).showSpeaking("Elder", "Welcome, traveller.", Value(1001), 1, false);
     }}},
    {"TaskDialogFrame", {{}, [](RegistryTest&, BaseWnd&) {
         TaskDialogue::getInstance()->transform(1);
         TaskDialogue::getInstance()->say("2001", "The roads are dangerous.");
     }}},
    // Another player's card on its role page, as the social hub's hook opens it.
    {"PlayerAllInfoFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<PlayerAllInfoFrame>(w).showPlayerInfo(
             Value::record({{"roleId", 20002}, {"roleName", "Ann"}, {"level", 35}, {"body", 301}, {"VipLevel", 2},
                            {"factionName", "Dawn"}, {"superTeamName", "Knights"}, {"fazhenLevel", 3},
                            {"fazhenInfo", Value::list({Value::list({1, 1, 3}), Value::list({2, 2, 3})})}}),
             false, 0);
     }}},
    // The wing windows over the sample hero's wing; the hub grows out of the second menu's button.
    {"FairyRemakeFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         as<FairyRemakeFrame>(w).setFairyId(Value(1));
         w.showWnd();
     }}},
    {"FairyPropertyFrame", {[](RegistryTest&) { giveFairy(); },
                            [](RegistryTest&, BaseWnd& w) { as<FairyPropertyFrame>(w).showFairyPropertyFrame(Value(1)); }}},
    {"FairySkillListFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         as<FairySkillListFrame>(w).setSkillPos(2);
         as<FairySkillListFrame>(w).setFairyId(Value(1));
         w.showWnd();
     }}},
    {"FairyEquipOperateFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         as<FairyEquipOperateFrame>(w).setOperation(1);
         w.showWnd();
     }}},
    {"FairyEquipIntensifyFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         Item* piece = ItemSystem::getInstance()->getItemLogicInfoByID(941, itemRefStore::FairyWorn);
         as<FairyEquipIntensifyFrame>(w).setEquipInfoAndShow(Value(static_cast<Object*>(piece)));
     }}},
    // The fairy hub over the sample fairy, grown out of the second menu's button, and its equipment windows.
    {"FairyListFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) { as<FairyListFrame>(w).SHOW_Action(); }}},
    {"FairyEquipFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         as<FairyEquipFrame>(w).setEquipTypeAndFairyEntryId(opItemType::ITEM_TYPE_FAIRY_WEAPON, Value(18101), Value(1));
         w.showWnd();
     }}},
    {"FairyEquipResonanceFrame", {[](RegistryTest&) { giveFairy(); },
                                  [](RegistryTest&, BaseWnd& w) { as<FairyEquipResonanceFrame>(w).showWithFairyId(Value(1)); }}},
    {"FairyEquipDecomposeFrame", {[](RegistryTest&) { giveFairy(); }, {}}},
    {"FairyEquipDecomposeConfirmFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         as<FairyEquipDecomposeConfirmFrame>(w).setSendList({ItemSystem::getInstance()->getItemLogicInfoByID(943, itemRefStore::FairyEquip)});
         w.showWnd();
     }}},
    {"UnLockWingFrame", {[](RegistryTest&) { giveWing(false); }, {}}},
    {"WingsFrame", {[](RegistryTest&) { giveWing(true); }, [](RegistryTest&, BaseWnd& w) { as<WingsFrame>(w).SHOW_Action(); }}},
    {"WingPropertyFrame", {[](RegistryTest&) { giveWing(true); }, {}}},
    {"WingsPreviewFrame", {[](RegistryTest&) { giveWing(true); }, {}}},
    {"SpecialPrizeFrame", {[](RegistryTest&) { giveWing(true); }, {}}},
    // The wing's skill windows: the lists over the sample wing, the fly-in of a landing, the won book
    // and the exchange of a held book.
    {"WingSkillListFrame", {[](RegistryTest&) { giveWing(true); }, [](RegistryTest&, BaseWnd& w) {
         as<WingSkillListFrame>(w).setSkillPos(3);
         w.showWnd();
     }}},
    {"SkillAddSlotFrame", {[](RegistryTest&) { giveWing(true); }, {}}},
    {"AdvancedSkillListFrame", {[](RegistryTest&) { giveWing(true); }, {}}},
    {"SkillBookFactoryFrame", {[](RegistryTest&) { giveWing(true); }, {}}},
    {"AddSkillToSlotFrame", {{}, [](RegistryTest&, BaseWnd&) { FireEvent(EventDefine::ICON_FLY_EVENT, IconFlyEventArgs(201, 40, 728)); }}},
    {"ServerReturnSkillBookFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<ServerReturnSkillBookFrame>(w).showWithItem(40211, 1, 103); }}},
    {"WingSkillBatchConvertFrame", {[](RegistryTest&) {
         ItemSystem::getInstance()->setStoreItems(itemRefStore::DaoJu, {Value::record({{"id", 19}, {"entry", 40211}, {"count", 3}})});
     }, [](RegistryTest&, BaseWnd& w) { as<WingSkillBatchConvertFrame>(w).showWithItemEntry(40211); }}},
    // The leaderboards: every tab's page made and shown in turn, then back on the first with its
    // first clearers.
    {"MainRankListFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto& hub = as<MainRankListFrame>(w);
         hub.showWnd();
         auto tapTab = [&](const std::string& name, bool main) {
             ui::Control* tab = hub.elem(name);
             const Value args = Value::record({{"window", Value(static_cast<Object*>(tab))}});
             if (main) hub.onClickMainMenu(args);
             else hub.onClickSecondMenu(args);
         };
         for (int n = 2; n <= MainRankListFrame::menucount; ++n) tapTab("menu" + std::to_string(n), true);
         tapTab("menu3", true);
         for (int n = 2; n <= 4; ++n) tapTab("secondrolemenu" + std::to_string(n), false);
         tapTab("menu6", true);
         for (int n = 2; n <= 3; ++n) tapTab("secondlegionmenu" + std::to_string(n), false);
         tapTab("menu1", true);
         FireEvent(EventDefine::TOLLGATE_FIRSTPASS_LIST,
                   Value::record({{"firstPasslist", Value::list({Value::list({1, 0, "Ann", 0, 301}),
                                                                 Value::list({2, 0, "Bob", 0, 18006})})}}));
     }}},
    // The legion dungeon: the map with locked and open points, the open dungeon's card, both bars
    // running, the death popup and the first clears.
    {"LegionActivityFrame", {[](RegistryTest&) { giveDungeon(); }, {}}},
    {"LegionActivityTipsFrame", {[](RegistryTest&) { giveDungeon(); }, [](RegistryTest&, BaseWnd& w) {
         as<LegionActivityTipsFrame>(w).setcontext(GetDataRow("SealedGroundConfig", 2));
         w.showWnd();
         as<LegionActivityTipsFrame>(w).refreshKillCount();
     }}},
    {"LegionActivityOpenPowerTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<LegionActivityOpenPowerTipsFrame>(w).showWithActivity("LegionActivity");
     }}},
    {"LegionActivityBossTipsFrame", {[](RegistryTest&) { giveDungeon(); }, {}}},
    {"LegionActivityMenuFrame", {[](RegistryTest&) { giveDungeon(); }, {}}},
    {"LegionDieTipsFrame", {[](RegistryTest&) { giveDungeon(); }, {}}},
    {"LegionServerRankFrame", {[](RegistryTest&) { giveDungeon(); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         FireEvent(EventDefine::SEALED_GROUND_RANK);
     }}},
    // The legion: the list with its rows, the tips card of one legion.
    {"LegionListFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<LegionListFrame>(w).setAndShowByType(2, "SecondMenuFrame/legion");
         LegionListBody list;
         for (int32_t id = 1; id <= 4; ++id)
             list.legions.push_back({id, "Legion " + std::to_string(id), "Brann", 5 - id, 20, 30, 1000 * id,
                                     "26-01-01 10:00:00", id, "Welcome", {}});
         ClubSystem::getInstance()->takeList(list);
     }}},
    {"LegionTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<LegionTipsFrame>(w).showLegionTips(Value("junTuanTB_02"), Value("Iron Wolves"), Value(5), Value(120000));
     }}},
    // The member card of an elder as the leader sees it, and the post chooser it opens.
    {"LegionAppointFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<LegionAppointFrame>(w).Setmember(
             Value::record({{"id", 20004}, {"name", "Mira"}, {"level", 35}, {"body", 301}, {"VipLevel", 3}, {"post", 3},
                            {"gongxian", 410}, {"usePower", 20}, {"online", 0}, {"logout", 1782900000}}),
             Value::record({{"id", 10001}, {"name", "Hero"}, {"post", 1}}));
         w.showWnd();
     }}},
    {"LegionAppiontDetailFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<LegionAppiontDetailFrame>(w).initMemberInfo(3, 1, 3);
         w.showWnd();
     }}},
    // The activity host, as the list opens it: the world boss page under its banner.
    {"ActivityFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<ActivityFrame>(w).showFrameWithTitle("FinalBossWindow", Localize_cns("FINAL_DRAGON"));
     }}},
    // The team windows over a team of three led by the hero, the tower's open teams and an applicant.
    {"TeamMemberFrame", {[](RegistryTest&) { giveTeam(); }, [](RegistryTest& t, BaseWnd& w) {
         t.deliver(EventDefine::CHAT_RECV_CHANNEL_MSG,
                   Value::record({{"packet", Value::record({{"channel", channelType::TEAM}, {"name", "Ann"},
                                                            {"data", "Ready when you are"}})}}));
         as<TeamMemberFrame>(w).setWindowType(1);
         w.showWnd();
     }}},
    {"TeamMainMenuFrame", {[](RegistryTest&) { giveTeam(); }, {}}},
    {"TeamPopOptionFrame", {[](RegistryTest&) { giveTeam(); }, [](RegistryTest&, BaseWnd& w) {
         as<TeamPopOptionFrame>(w).showWithSpaceXY(1, 200, 300, Value(20002));
         w.showWnd();
     }}},
    {"TeamFrame", {[](RegistryTest&) { giveTeam(); }, [](RegistryTest&, BaseWnd& w) {
         TeamSystem::getInstance()->setTeamList(Value::record(
             {{"activity", 1}, {"teamCount", 2},
              {"teamList", Value::list({Value::record({{"captainID", 30001}, {"count", 1}, {"skytowerFloor", 5},
                                                       {"membersList", Value::list({Value::record({{"name", "Cy"}, {"level", 31}, {"body", 301}})})}}),
                                        Value::record({{"captainID", 30002}, {"count", 2}, {"skytowerFloor", 9},
                                                       {"membersList", Value::list({Value::record({{"name", "Di"}, {"level", 34}, {"body", 301}, {"VipLevel", 1}}),
                                                                                    Value::record({{"name", "Ed"}, {"level", 33}, {"body", 301}})})}})})}}));
         auto& list = as<TeamFrame>(w);
         list.FrameshowAction();
         w.showWnd();
         list.SetType(ConfigTeamStatus::ACTIVITY_1);
     }}},
    {"TeamApplyFrame", {[](RegistryTest&) {
         giveTeam();
         TeamSystem::getInstance()->addApplyInfo(
             Value::record({{"id", 30004}, {"name", "Cy"}, {"level", 28}, {"body", 301}, {"VipLevel", 1}, {"skytowerFloor", 4}}));
     }, {}}},
    {"TeamInviteListFrame", {[](RegistryTest&) {
         giveTeam();
         TeamSystem::getInstance()->setSkytowerInviteList(Value::list(
             {Value::record({{"roleId", 30011}, {"roleName", "Ivy"}, {"level", 30}, {"body", 301}, {"skytowerFloor", 7}})}));
     }, {}}},
    {"TeamHeroListFrame", {[](RegistryTest&) { giveTeam(); }, {}}},
    // The combat team's bond list over a bond that reaches two rows, and the invitation question.
    {"ZhanDuiSkillFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<ZhanDuiSkillFrame>(w).setFriendShip(250);
         w.showWnd();
     }}},
    {"SocialConfirmFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<SocialConfirmFrame>(w).showFrameWithType("fbYaoqing", {"text=&ids=fb1", "Ann"});
     }}},
    // The top-up activities: the hub of five running ones, the double return with a stamp issued,
    // the rebate's tiers with one claimable and the cumulative top-up with its progress.
    {"RechargeActivityFrame", {[](RegistryTest&) { giveTopUpActivities(); }, {}}},
    {"PayAWeekFrame", {[](RegistryTest&) { RoleSystem::getInstance()->setRoleCreateTime(GetServerTime() - 2 * 86400); }, {}}},
    {"RechargeReturnDoubleFrame", {[](RegistryTest&) { giveTopUpActivities(); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<RechargeReturnDoubleFrame>(w).updateRechargeRecord(Value::record({{"data", Value::list({1, 0, 0})}}));
     }}},
    {"TimeLimitRecharge", {[](RegistryTest&) { giveTopUpActivities(); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         Value claim = Value::table();
         claim.set(2, 1);
         as<TimeLimitRecharge>(w).updateFrame(claim);
     }}},
    {"TimeLimitFeedBackFrame", {[](RegistryTest&) { giveTopUpActivities(); }, [](RegistryTest&, BaseWnd& w) {
         auto& feedBack = as<TimeLimitFeedBackFrame>(w);
         feedBack.showRechargeFeedBack();
         Value channels = Value::table();
         channels.set(1, Value::list({500, 300}));
         Value info = Value::table();
         info.set("summer", channels);
         feedBack.updateFrame(info);
     }}},
    // Another player's pet as the pet boards open it: three skills, stage 3, no piece.
    {"UnderlingInfoFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         Value normal = Value::table();
         for (int64_t id : {2001, 2002, 2003}) normal.set(id, 1);
         Value skills = Value::table();
         skills.set(static_cast<int64_t>(petSkillType::NORMAL), normal);
         as<UnderlingInfoFrame>(w).setList(Value::list({Value::record(
             {{"id", 501}, {"entry", 301}, {"name", "Ember"}, {"level", 33}, {"combateForce", 1234567},
              {"max_hp", 2400}, {"attack", 310}, {"defence", 150}, {"activeLevel", 3}, {"skill_table", skills}})}));
         w.showWnd();
     }}},
    // The promotion hub on its daily top-up milestones, one of them claimable twice.
    {"AllActivityFrame", {[](RegistryTest&) {
         giveTopUpActivities();
         ActivitySystem* activities = ActivitySystem::getInstance();
         activities->setAllRechergeActivity(Value::list({"dailyAccRecharge", "dailyRecharge", "activityRecharge",
                                                         "limitRechargActivity", "dailyAccConsume"}));
         Value data = Value::table();
         for (int64_t amount : {60, 300, 1000})
             data.push(Value::list({amount, Value::list({Value::list({5001, amount / 30}), Value::list({7001, 1})})}));
         activities->setRechargeActivityInfo(
             "dailyAccRecharge", Value::record({{"actkey", "dailyPay"}, {"etime", GetServerTime() + 86400}, {"data", data}}));
     }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         Value prices = Value::table(), given = Value::table();
         prices.set(2, 2);
         given.set(1, 1);
         as<AllActivityFrame>(w).updateFrame("dailyAccRecharge",
                                             Value::record({{"cur", 320}, {"prices", prices}, {"given", given}}));
     }}},
    // The map events: two other players on the map, the maze palace in stage 2 with its skills, a
    // buff and a floor prize to preview, the temple's crowd and prizes, a quiz question.
    {"PuzzlePalaceMainFrame", {[](RegistryTest&) { giveMapEvents(); }, {}}},
    {"PuzzlePalacePrizeFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         Value prizes = Value::table();
         prizes.set(1, Value::list({"item", 7002, 3})), prizes.set(2, Value::list({"item", 5001, 1, 102}));
         prizes.set(3, Value::list({"rmb", 50})), prizes.set(4, Value::list({"gold", 900}));
         as<PuzzlePalacePrizeFrame>(w).SetInfoAndShow(6, prizes);
     }}},
    {"LightTempleBottomFrame", {[](RegistryTest&) { giveMapEvents(); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         FireEvent(EventDefine::LIGHT_TEMPLE_PLAYER_INFO,
                   Value::record({{"prizeInfoList", Value::list({Value::list({40031, GetServerTime() + 80}),
                                                                 Value::list({40001, GetServerTime() + 30})})}}));
     }}},
    {"AnswerQuestionFrame", {[](RegistryTest&) { giveMapEvents(); }, {}}},
    {"PlayerListFrame", {[](RegistryTest&) { giveMapEvents(); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<PlayerListFrame>(w).onClickBtn(Value());
     }}},
    // The chaos world's field windows over a field the entry left.
    {"BrokenHistroyLayer", {[](RegistryTest&) { giveChaosField(); }, {}}},
    {"BrokenHistroyMenuFrame", {[](RegistryTest&) { giveChaosField(); }, {}}},
    {"AutoFireButtonFrame", {[](RegistryTest&) { giveChaosField(); }, {}}},
    {"StateFrame", {[](RegistryTest&) { giveChaosField(); }, {}}},
    {"BrokeyHistroyBossRefreshTimeFrame", {[](RegistryTest&) { giveChaosField(); }, {}}},
    // A banner shows only a tip it has not shown yet, so each show of the walk brings a new one.
    {"BrokenHistroyTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         giveChaosField()->setTipsContent(Value(freshTip("The #cyanvoid rift#rf opens in %d minutes")));
         w.showWnd();
     }}},
    {"StateExplain", {[](RegistryTest&) {
         giveChaosField();
         RoleSystem::getInstance()->updateHeroProperties(Value::record({{"status", opStatusType::STATUS_TYPE_EREN}}));
         BuffSystem::getInstance()->setActBuffInfo("killer", Value::list({1, 2, Value::record({{"point", 12}})}));
     }, [](RegistryTest&, BaseWnd& w) {
         as<StateExplain>(w).setStatus("ZT_eRen");
         w.showWnd();
     }}},
    {"BossTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<BossTipsFrame>(w).loadWnd();
         as<BossTipsFrame>(w).setIndex(robberRowOfArea(Value(50014)), 1, 1);
         w.showWnd();
     }}},
    {"FinalBossTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss);
         if (!boss) ActivitySystem::getInstance()->addActivity(boss = FinalBossActivity::New(ActivityDefine::FinalBoss));
         boss->setTipsContent(Value(freshTip("The world boss wakes in #yellow%d#rf minutes")));
         w.showWnd();
     }}},
    // A won story battle of the walk's sample: the wing-skill bar of the hero's wings in it, and the
    // result with its stars, spoils and items.
    {"FightFunnalFrame", {[](RegistryTest&) {
         giveSampleBattle();
         FightSystem::getInstance()->setFunnalPoint(5);
     }, {}}},
    {"FightPrizeFrame", {{}, [](RegistryTest& t, BaseWnd&) {
         const Value items = Value::list({Value::list({5001, 2, 0}), Value::list({40024, 1, 0})});
         const Value common = Value::record({{"star", 3}, {"funds", 120}, {"plrExp", 60}, {"itemList", items}, {"starItem", 5002}});
         const Value param = Value::record({{"fightType", opFightType::FIGHT_TYPE_COMMON}, {"commonList", common}});
         t.deliver(EventDefine::COMBAT_FIGHT_WIN,
                   Value::record({{"param", param}, {"callBack", Value::function([](std::span<const Value>) { return Value(); })},
                                  {"obj", Value(FightSystem::getInstance())}}));
     }}},
    // A field battle against another player won, the sample player Bob's pieces taken; and a lost
    // story battle of the campaign's first stage.
    {"FightPkPrizeFrame", {{}, [](RegistryTest& t, BaseWnd&) {
         const Value common = Value::record({{"target", Value::list({18006, "Bob", 28, 20003})},
                                             {"piece", Value::list({40019, 5})}, {"ticket", 1}});
         t.deliver(EventDefine::COMBAT_FIGHT_WIN,
                   Value::record({{"param", Value::record({{"fightType", opFightType::FIGHT_TYPE_PK}, {"commonList", common}})},
                                  {"callBack", Value::function([](std::span<const Value>) { return Value(); })},
                                  {"obj", Value(FightSystem::getInstance())}}));
     }}},
    {"FightLostFrame", {{}, [](RegistryTest& t, BaseWnd&) {
         FightSystem::getInstance()->setCurFightType(opFightType::FIGHT_TYPE_COMMON, 1001);
         t.deliver(EventDefine::COMBAT_FIGHT_LOST,
                   Value::record({{"param", Value::record({{"fightType", opFightType::FIGHT_TYPE_COMMON}})},
                                  {"callBack", Value::function([](std::span<const Value>) { return Value(); })},
                                  {"obj", Value(FightSystem::getInstance())}}));
     }}},
    // The legion warehouse's records as the local game server's sample has them (legion-records.csv).
    {"LegionAllotRecordFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_FACTION_ALLOT_RECORD>(opCodes::G2C_FACTION_ALLOT_RECORD, [](G2C_FACTION_ALLOT_RECORD& m) {
             m.records = {{"Mira", 7004, 4, 1782900000}, {"Elia", 5004, 1, 1782800000}};
         });
     }}},
    {"LegionBuyRecordFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_FACTION_ALLOT_RECORD>(opCodes::G2C_FACTION_BUY_RECORD, [](G2C_FACTION_ALLOT_RECORD& m) {
             m.records = {{"Selka", 7003, 6, 1782750000}, {"Garrick", 6002, 3, 1782700000}};
         });
     }}},
    // The fox's linkage, as its pet screen opens it.
    {"PetLinkageFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<PetLinkageFrame>(w).setReturnType(PetLinkageFrame::kPlain);
         as<PetLinkageFrame>(w).showWithPetEntry(kFox, 1);
     }}},
    // The fox's attack picture, as the pet screen opens it.
    {"PetAttackFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<PetAttackFrame>(w).showAttack(PetSystem::getInstance()->getPetInfo(Value(kFoxUid)));
     }}},
    // The resonance of the fox's equipment.
    {"EquipResonanceFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<EquipResonanceFrame>(w).showWithPetInfo(PetSystem::getInstance()->getPetInfo(Value(kFoxUid)));
     }}},
    // Skill hints: the wing's first skill, and a sacrifice skill's detail.
    {"AwakeSkillHintFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const Value row = GetDataRow("SpiritSkillConfig", 101);
         as<AwakeSkillHintFrame>(w).showTips(row.get("Name").toString(), "skill_" + row.get("icon").toString(),
                                              row.get("readme").toString(), false, true);
     }}},
    {"SkillDetailFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<SkillDetailFrame>(w).setSkillId(902);
         w.showWnd();
     }}},
    // The arena's best players as the local game server's sample ranks them (arena-players.csv).
    {"ChampionRankFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         Value list = Value::table();
         const struct {
             int64_t id;
             const char* name;
             int64_t level, body, rank;
         } players[] = {{20002, "Ann", 35, 301, 30},  {0, "Guard", 30, 18000, 31}, {20003, "Bob", 28, 18006, 33},
                        {0, "Eve", 29, 18000, 34}, {20002, "Cid", 33, 301, 35},  {20003, "Dee", 31, 18006, 36}};
         for (const auto& p : players)
             list.push(Value::record({{"id", p.id}, {"name", p.name}, {"level", p.level}, {"body", p.body}, {"rank", p.rank}}));
         t.deliver(EventDefine::CHAMPION_TOP_RANK, Value::record({{"enemyList", list}}));
     }}},
    // The item-source guide on a material that is made, fought for, traded and bought.
    {"FunTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<FunTipsFrame>(w).SHOW_Action(Value::list({"item", 5001})); }}},
    // A quick recruit's spoils as the local game server settles a fight of the circle's first pet
    // (quick-recruits.csv): its item, then its pieces once its progress fills, then a won pet.
    {"QuickRecruitPrizeFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto item = [](const char* kind, int64_t entry, int64_t count) {
             return Value::list({kind, Value::list({entry, count})});
         };
         const auto row = serverRows("quick-recruits.csv").front();
         as<QuickRecruitPrizeFrame>(w).setRecruitPrize(
             Value::list({item("item", number(row, "itemEntry"), number(row, "itemCount")),
                          item("piece", number(row, "pieceEntry"), number(row, "pieceCount")), Value::list({"pet", 18006}),
                          item("item", number(row, "itemEntry"), number(row, "itemCount"))}));
         w.showWnd();
     }}},
    // The gift of the hero's VIP level, not yet taken.
    {"VipGiftFrame", {[](RegistryTest&) { RoleSystem::getInstance()->updateHeroProperties(Value::record({{"VIP_level", 6}})); }, {}}},
    // The chaos world: an area's popup and rooms, the killers, the penalty and the revive wait.
    {"BrokenHistroyHintFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto* map = WngMrg::getInstance()->getWindow<BrokenHistroyFrame>("BrokenHistroyFrame");
         map->showWnd();
         as<BrokenHistroyHintFrame>(w).loadWnd();
         as<BrokenHistroyHintFrame>(w).setcontext(map->cardOf(BrokenHistroyFrame::buttonName(2)), BrokenHistroyFrame::buttonName(2));
         w.showWnd();
     }}},
    {"BrokenHistroyActivityListFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<BrokenHistroyActivityListFrame>(w).setData(Value::record({{"id", 50014}, {"title", "Ash Road"}}), 1, 10, 19, 1);
         w.showWnd();
         Value rooms = Value::table();
         for (auto [people, effect] : {std::pair{12, 100}, {35, 85}, {60, 70}})
             rooms.push(Value::record({{"people", people}, {"effect", effect}}));
         FireEvent(EventDefine::BROKENHISTROY_RECV_ROOMLIST, Value::record({{"roomList", rooms}}));
     }}},
    {"RevengeListFrame", {[](RegistryTest&) {
         if (!GetActivity(ActivityDefine::BrokenHistory))
             ActivitySystem::getInstance()->addActivity(BrokenHistoryActivity::New(ActivityDefine::BrokenHistory));
     }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         Value killers = Value::table();
         for (const char* name : {"Raven", "Ash Wolf", "Night Owl"})
             killers.push(Value::record({{"time", 1782800000}, {"name", name}}));
         FireEvent(EventDefine::ROBBER_KILLLIST_UPDATE, Value::record({{"killerList", killers}}));
     }}},
    {"BrokenDieTiemFrame", {[](RegistryTest&) {
         Value records = Value::table();
         records.set(opSaveRecordKey::robberPunishTime, Value::list({GetServerTime() + 1500}));
         RoleSystem::getInstance()->updateHeroProperties(Value::record({{"saveRecord", records}}));
     }, {}}},
    // The chaos world's potions, bars and debris box, on the first field map with its debris.
    {"BHDoubleTimeFrame", {[](RegistryTest&) { chaosBoxField()->setDoubleEndTime(GetServerTime() + 3700); }, {}}},
    {"BrokeyHistroyBuffTimeFrame", {[](RegistryTest&) { chaosBoxField()->setTianfaEnd(GetServerTime() + 95); }, {}}},
    {"DebrisExChangeFrame", {[](RegistryTest&) { chaosBoxField(); }, {}}},
    {"TimeBoxEquipLottoFrame", {[](RegistryTest&) { chaosBoxField(); }, {}}},
    {"TimeBoxShowTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<TimeBoxShowTipsFrame>(w).setTable(Value::list({5001, 1}));
         w.showWnd();
     }}},
    {"BossWaiteFrame", {[](RegistryTest&) {
         Value records = Value::table();
         records.set(opSaveRecordKey::worldbossWait, Value::list({GetServerTime() + 90}));
         RoleSystem::getInstance()->updateHeroProperties(Value::record({{"saveRecord", records}}));
     }, {}}},    // The cross-server top-up ranking: three prize ranks, two holders (the hero second), an amount.
    {"RechargeRankFrame", {[](RegistryTest&) {
         auto pairs = [](std::initializer_list<std::pair<int64_t, int64_t>> list) {
             Value out = Value::table();
             for (auto [entry, count] : list) out.push(Value::list({entry, count}));
             return out;
         };
         ActivitySystem::getInstance()->setRechargeActivityInfo(
             "rechargeRankInServers",
             Value::record({{"etime", GetServerTime() + 86400},
                            {"servers", "Dawn, Silver Coast"},
                            {"prices", Value::list({pairs({{7004, 3}, {40027, 5}, {40026, 5}}), pairs({{7004, 2}, {40027, 3}}),
                                                    pairs({{7004, 1}}), pairs({{40026, 2}})})},
                            {"roles", Value::list({Value::list({1, 20002, "Ann", 52000}),
                                                   Value::list({"2", "10001", "Hero", 31000})})}}));
     }, [](RegistryTest&, BaseWnd& w) {
         as<RechargeRankFrame>(w).setMyAmount(31000);
         w.showWnd();
     }}},
    // The moon festival with four exchanges, and the national day an hour into the online clock.
    {"MidAutumnFestivalFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         Value records = Value::table();
         for (int64_t index : {1, 2, 3, 4})
             records.push(Value::record({{"index", index}, {"entry", 40180 + index % 2}, {"count", index * 5}}));
         as<MidAutumnFestivalFrame>(w).setInfo(records, 12000, 15, 50);
     }}},
    {"NationalDayFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<NationalDayFrame>(w).setInfo(GetServerTime() - 86400, GetServerTime() + 5 * 86400, 3725, 1, 42, 0);
     }}},
    // The relic mines: the sample areas; the mine window on the hero's mine.
    {"RelicFrame", {[](RegistryTest&) { giveRelicMines(); }, {}}},
    {"RelicChooseFrame", {[](RegistryTest&) {
         giveRelicMines();  // the hero's mine just taken, so the choice stays open
         const int64_t now = GetServerTime();
         GetActivityAs<RelicActivity>(ActivityDefine::Relic)
             ->setOneRelic(1, 3, relic_sample::held(1, 3, relic_sample::kHero, "Hero", now, 10));
     }, {}}},
    {"MyRelicFrame", {[](RegistryTest&) { giveRelicMines(); },
                      [](RegistryTest&, BaseWnd& w) { as<MyRelicFrame>(w).SetRelicInfoAndShow(1, 3); }}},
    {"RelicTeamFightFrame", {[](RegistryTest&) { giveRelicDefence(); },
                             [](RegistryTest&, BaseWnd& w) {
                                 as<RelicTeamFightFrame>(w).setRelicInfoAndShow(
                                     GetActivityAs<RelicActivity>(ActivityDefine::Relic)->getOneRelic(1, 2));
                             }}},
    {"PlayerDefenseQueueFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<PlayerDefenseQueueFrame>(w).setQueueInfoAndShow({301, 18000, 0, 18006, 0, 0}, Value(3200));
     }}},
    {"RelicGetMaxRankFrame", {[](RegistryTest&) { giveRelicDefence(); }, {}}},
    {"RelicDefendListFrame", {[](RegistryTest&) { giveRelicDefence(); }, {}}},
    {"RelicFriendHelpFrame", {[](RegistryTest&) { giveRelicDefence(); },
                              [](RegistryTest&, BaseWnd& w) { as<RelicFriendHelpFrame>(w).setRelicIndexAndShow(2, 5); }}},
    // The tournament: a hub whose registration has closed, a room with a drawn opponent, the lists
    // filled and a result of each kind.
    {"WarfareFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareTeamFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareHouseFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareTeamHouseFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareBetFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareTeamBetFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareRegRankFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"WarfareTeamRegRankFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    {"GlobalWarfareRegRankFrame", {[](RegistryTest&) { giveTournament(); }, {}}},
    // The cross-server hub running, its room paired, and last season's placings and replays.
    {"GlobalWarfareFrame", {[](RegistryTest&) { giveTournamentRecords(); }, {}}},
    {"GlobalWarfareHouseFrame", {[](RegistryTest&) { giveTournamentRecords(); }, {}}},
    {"WarfarePreRankFrame", {[](RegistryTest&) { giveTournamentRecords(); }, {}}},
    {"GlobalWarfareRankFrame", {[](RegistryTest&) { giveTournamentRecords(); }, {}}},
    {"WarfarePreVideoFrame", {[](RegistryTest&) { giveTournamentRecords(); }, {}}},
    {"GlobalWarfareVideoFrame", {[](RegistryTest&) { giveTournamentRecords(); }, {}}},
    {"WarfareAccountFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<WarfareAccountFrame>(w).param = Value::record(
             {{"fightType", opFightType::FIGHT_TYPE_WUDOU},
              {"wudouList", Value::list({10001, "Hero", 18000, 30, 5200, 7, "Rival", 18001, 41, 4800})}});
         w.showWnd();
     }}},
    {"WarfareTeamAccountFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         Value list = Value::table();
         for (const char* name : {"Hero", "Aria", "Bran", "Cora", "Dax", "Elin"})
             for (const Value& v : {Value(name), Value(18000), Value(40)}) list.push(v);
         as<WarfareTeamAccountFrame>(w).param =
             Value::record({{"fightType", opFightType::FIGHT_TYPE_WUDOUTEAM}, {"wudouTeamList", list}});
         w.showWnd();
     }}},
    // The welfare hub and the achievements with the server's welfare record.
    {"WelfareGetFrame", {[](RegistryTest&) { WelfareObject()->setWelfareFields(WelfareSampleRecord()); }, {}}},
    {"AchievementFrame", {[](RegistryTest&) { WelfareObject()->setWelfareFields(WelfareSampleRecord()); }, {}}},
    // The legion war: a knock-out round of two legions, their members and the bracket.
    {"LegionWarfareStartFrame", {&giveLegionWar, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         FireEvent(EventDefine::LEGION_WARFARE_READY_INFO);
     }}},
    // The war map while the round's battle runs, as the server answers the ready request (status 4,
    // half an hour to go).
    {"LegionWarfareMainFrame", {[](RegistryTest& t) {
         giveLegionWar(t);
         GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare)->takeReadyInfo(sampleLegionRound(4, 1800));
     }, {}}},
    {"LegionWarfareScoreFrame", {&giveLegionWar, {}}},
    {"ChampionModel_ResultFrame", {&giveLegionWar, {}}},
    {"OutModel_LegionRankFrame", {&giveLegionWar, {}}},
    {"OutModel_LegionScroeFrame", {&giveLegionWar, {}}},
    {"LegionWarfareChampionFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<LegionWarfareChampionFrame>(w).setShowStrAndShow(Value("Plant the legion's flag on the ridge"), Value("Flag"));
     }}},
    // The point shops, the arena store and the camp war's screens.
    {"ChampionStoreFrame", {[](RegistryTest&) { givePointShops(); }, [](RegistryTest&, BaseWnd& w) { openShop(w, 9999); }}},
    {"CampWarExchangeFrame", {[](RegistryTest&) { givePointShops(); }, [](RegistryTest&, BaseWnd& w) { openShop(w, 9001); }}},
    {"WarfareExchangeFrame", {[](RegistryTest&) { givePointShops(); }, [](RegistryTest&, BaseWnd& w) { openShop(w, 9002); }}},
    {"WarfareTeamExchangeFrame", {[](RegistryTest&) { givePointShops(); }, [](RegistryTest&, BaseWnd& w) { openShop(w, 9003); }}},
    {"GlobalWarfareExchangeFrame", {[](RegistryTest&) { givePointShops(); }, [](RegistryTest&, BaseWnd& w) { openShop(w, 9004); }}},
    {"CampWarFrame", {[](RegistryTest&) { givePointShops(); }, {}}},
    {"CampWarHistoryFrame", {[](RegistryTest&) { givePointShops(); }, {}}},
    // The cross-server legion war's hub, tree, scores, point list and battle result.
    {"GlobalLegionFrame", {&giveGlobalLegionWar, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<GlobalLegionFrame>(w).updateWnd();
     }}},
    {"GlobalLegionProFrame", {&giveGlobalLegionWar, {}}},
    {"GlobalLegionWarScoreFrame", {&giveGlobalLegionWar, {}}},
    {"GlobalPointListFrame", {&giveGlobalLegionWar, {}}},
    {"GlobalLegionAccountFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto side = [](const char* name, int64_t score) {
             return Value::record({{"name", name}, {"body", 301}, {"level", 45}, {"score", score}});
         };
         as<GlobalLegionAccountFrame>(w).param = Value::record({{"fightType", opFightType::FIGHT_TYPE_GLOBALLEGION},
                                                                {"winnerInfo", side("Aria", 30)},
                                                                {"loserInfo", side("Bran", 5)}});
         w.showWnd();
     }}},
    // The lottery wheels: the running welfare lottery, a won pet, won pieces and a tier's parts.
    {"ActivityLottoFrame", {[](RegistryTest&) { giveWelfareLottery(); }, {}}},
    {"ActivityLottoPetFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<ActivityLottoPetFrame>(w).setResult(18010, false);
         w.showWnd();
     }}},
    {"ActivityLottoShowTipsFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<ActivityLottoShowTipsFrame>(w).setTable(5002, lotteryPieces(t, 1));
         w.showWnd();
     }}},
    {"ActivityLottoTenFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<ActivityLottoTenFrame>(w).setRecruitPrize(lotteryPieces(t, 10));
         w.showWnd();
     }}},
    {"LottoTenTimesPriceFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<LottoTenTimesPriceFrame>(w).setRecruitPrize(lotteryPieces(t, 10));
         w.showWnd();
     }}},
    {"EquipLottoShowEquipTipsFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<EquipLottoShowEquipTipsFrame>(w).setTable(103, 5002, lotteryPieces(t, 1).get(1));
         w.showWnd();
     }}},
    {"EquipLottoTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<EquipLottoTipsFrame>(w).setTable(102, {3, 4, 5, 6, 7, 8});
         w.showWnd();
     }}},
    // The world boss's and the siege's map windows over a fight half way through.
    {"BossHPFrame", {&giveBossMaps, {}}},
    {"BossSKillFrame", {&giveBossMaps, {}}},
    {"InspireSkillUpdateFrame", {&giveBossMaps, {}}},
    {"BossAutoFightFrame", {&giveBossMaps, {}}},
    {"KillRankListFrame", {&giveBossMaps, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         FireEvent(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE);
     }}},
    {"MonAggressFrame", {&giveBossMaps, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         for (const char* op : {"updateBossHp", "updateBossPos", "updateMyScorse", "updateCrrentRank"}) w.layerCall(op, Value());
     }}},
    {"MonAggressEntrustFrame", {&giveBossMaps, {}}},
    {"MonAggressInspireFrame", {&giveBossMaps, {}}},
    {"MonAggressIntroFrame", {&giveBossMaps, [](RegistryTest&, BaseWnd& w) { as<MonAggressIntroFrame>(w).showWithBOssEntry(302); }}},
    {"MonAggressRankFrame", {&giveBossMaps, {}}},
    // The sky tower on floor 12 with a jump of 3, a first passer on the card and a jump in the fight.
    {"SkyTowerFrame", {[](RegistryTest&) { giveSkyTower(); }, {}}},
    {"SkyTowerBGMoiveFrame", {[](RegistryTest&) { giveSkyTower(); }, {}}},
    {"SkyTowerTimerFrame", {[](RegistryTest&) { giveSkyTower(); }, {}}},
    {"SkyTowerMapFrame", {[](RegistryTest&) { giveSkyTower(); }, {}}},
    {"SkyTowerRankFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         auto entry = [](const char* name, int64_t layer, int64_t time) {
             return Value::record({{"name", name}, {"body", 301}, {"force", 81949}, {"layer", layer}, {"time", time}});
         };
         FireEvent(EventDefine::SKYTOWER_TOP_RANK,
                   Value::record({{"enemyList", Value::list({Value::list({entry("Ann", 59, 66), entry("Bob", 58, 73),
                                                                           entry("Cid", 57, 125), entry("Dee", 40, 3599)}),
                                                              Value::list({entry("Eve", 60, 60)})})}}));
     }}},
    // The abso zone open on layer 4, inside on its first wave.
    {"AbsoZoneFrame", {[](RegistryTest&) { giveAbsoZone(); }, {}}},
    {"AbsoZoneHouseFrame", {[](RegistryTest&) { giveAbsoZone(); }, {}}},
    // The misty forest at layer 3 with its prizes, points and shop.
    {"FogForestTopFrame", {[](RegistryTest&) { giveFogForest(); }, {}}},
    {"FogForestMenuFrame", {[](RegistryTest&) { giveFogForest(); }, {}}},
    {"PrepareFightFrame", {[](RegistryTest&) { giveFogForest(); }, {}}},
    {"ExternalPrizeFrame",
     {[](RegistryTest&) { giveFogForest(); },
      [](RegistryTest&, BaseWnd& w) {
          as<ExternalPrizeFrame>(w).setPrizeInfo(3, GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin)->getPrizeProgress());
          w.showWnd();
      }}},
    {"FogForestExchangeFrame", {[](RegistryTest&) { giveFogForest(); }, [](RegistryTest&, BaseWnd& w) { openShop(w, 5); }}},
    {"AreaPrizeFrame", {{}, [](RegistryTest&, BaseWnd& w) {
                            as<AreaPrizeFrame>(w).setTaskInfo(1, 2, false);
                            w.showWnd();
                        }}},
    // The transition's banner, armed and played.
    {"SceneChangeEffectFrame", {{}, [](RegistryTest&, BaseWnd& w) {
                                    w.showWnd();
                                    FireEvent(EventDefine::JUMP_TO_NEXT_LAYER, Value::table());
                                    FireEvent(EventDefine::JUMP_TO_NEXT_LAYER_NOW, Value::table());
                                }}},
    // ---- Windows that show what their caller hands them, with what the callers hand over.
    // The stage sheet of the first chapter's second stage, 1001, as its card opens it.
    {"CampaignInfoFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         CampaignSystem* campaign = CampaignSystem::getInstance();
         if (campaign->getCurOpenCampaign() < 1001) campaign->setCurOpenCampaign(1001);
         campaign->setCurCampaign(1001);
         as<CampaignInfoFrame>(w).showCampaignFrame();
     }}},
    // The forge table's first recipe (the Iron Sword of two dragon scales and three iron ores), over
    // the sample bag's materials.
    {"EquipmakehintFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         as<EquipmakehintFrame>(w).onSetItem(Value::list({Value::record(
             {{"Id", 5001}, {"quality", 101}, {"material1", Value::list({7001, 2})}, {"material2", Value::list({7002, 3})}})}));
         w.showWnd();
     }}},
    // The arena with the hero at rank 42 and four challengers above, as the server answers its query.
    {"ChampionFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         CampaignSystem::getInstance()->updateCampaignArray({kFox, kArcher, 0, 0, 0, 0}, BattleQueueType::Champion);
         w.showWnd();
         t.deliverAnswer<G2C_FIGHT_CHAMPION_INFO>(opCodes::G2C_FIGHT_CHAMPION_INFO, [](G2C_FIGHT_CHAMPION_INFO& m) {
             m.rank = 42, m.times = 5, m.maxTimes = 10, m.time = 0;
             int32_t rank = 37;
             for (const char* name : {"Ann", "Bob", "Cid", "Dee"}) {
                 ChampionPlayerField& p = m.enemyList.emplace_back();
                 p.id = 20000 + rank, p.name = name, p.level = 30, p.body = 301, p.force = 1000 + 10 * rank, p.rank = rank++, p.wins = 2;
                 p.queue = {301, 12, 0, 0, 0, 0};
             }
         });
     }}},
    // A challenger's card, as the arena opens it.
    {"ChampionEnemyFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<ChampionEnemyFrame>(w).setEnemyInfo(Value::record({{"id", 20037}, {"name", "Ann"}, {"level", 30}, {"body", 301},
                                                               {"force", 1370}, {"rank", 37}, {"wins", 2},
                                                               {"queue", Value::list({301, 12, 0, 0, 0, 0})}}));
         w.showWnd();
     }}},
    // A fight of the records won by the hero, as the records open it.
    {"ChampionPlaybackFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const auto side = [](int id, const char* name, int level, int force) {
             return Value::record({{"id", id}, {"name", name}, {"level", level}, {"body", 301}, {"force", force}});
         };
         as<ChampionPlaybackFrame>(w).setPlayerInfo(Value(1), Value::list({side(10001, "Hero", 30, 2000), side(20001, "Aria", 29, 1900)}),
                                                    Value(1), Value(10001));
         w.showWnd();
     }}},
    // The legion hub of the hero, who leads the Iron Wolves.
    {"LegionFrame", {[](RegistryTest&) {
         RoleSystem::getInstance()->updateHeroProperties(Value::record({{"faction", 7}, {"factionPos", 1}}));
         giveDungeon();
     }, {}}},
    // The weapon the fox's awakening asks for, as the pet screen's slot lists it.
    {"SelectEquipmentFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         as<SelectEquipmentFrame>(w).getAllEquipmentByPetAndPart(PetSystem::getInstance()->getPetInfoEntry(kFox),
                                                                 Value(opItemType::ITEM_TYPE_WEAPON));
         w.showWnd();
     }}},
    // The notes of the last version, as the main screen hands them over after an update.
    {"UpdateNoticeFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<UpdateNoticeFrame>(w).setUpdateList(
             Value::list({Value::list({"2026-03-01", "本次更新：\n1. 新增队伍副本；\n2. 修正存档问题。"})}));
         w.showWnd();
     }}},
    // The local game server's update notice, as the notice board opens it.
    {"NoticeDetailFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<NoticeDetailFrame>(w).showWithTitle(Value("新版本更新说明"), Value("本次更新：\n1. 新增队伍副本；\n2. 修正存档问题。"), Value());
     }}},
    // Stamina bought with diamonds, once, as the misty forest opens it when stamina runs short.
    {"GlodAndPowerBuyFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<GlodAndPowerBuyFrame>(w).SetType(2, 1);
         w.showWnd();
     }}},
    // The honour titles of the first grade, as the server answers the list's query: two earned, one
    // a third of the way.
    {"HonorListFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_ROLE_HONOR_TITLE_LIST>(opCodes::G2C_ROLE_HONOR_TITLE_LIST, [](G2C_ROLE_HONOR_TITLE_LIST& m) {
             m.chengHaoType = 1;
             m.titles = {{1, 10, 10, 1}, {5, 1, 3, 0}, {6, 10, 10, 1}};
         });
     }}},
    // The task journal with a main task of two links, a branch task done and a special task.
    {"TaskFrame", {[](RegistryTest&) {
         TaskExecutor* tasks = TaskExecutor::getInstance();
         tasks->setTraceLines(902, {Value::record({{"content", "Go to the pass"}, {"link", "walk:pass"}}),
                                    Value::record({{"content", "Talk to the knight"}, {"link", "talk:knight"}})});
         tasks->setTraceLines(901, {Value::record({{"content", "Blade found"}})});
         tasks->setTracePrize(901, "#yellow200 coins");
         TaskSystem::getInstance()->setSortAllTaskIdList(
             Value::list({Value::record({{"taskId", 902}, {"state", TaskStatus::UNFINISH}}),
                          Value::record({{"taskId", 901}, {"state", TaskStatus::FINISH}}),
                          Value::record({{"taskId", 401}, {"state", TaskStatus::UNFINISH}})}));
     }, {}}},
    // A wing skill explained, as the battle's skill bar opens it (centred, with no anchor).
    {"CommonTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         giveWing(true);
         WingSystem* wing = WingSystem::getInstance();
         as<CommonTipsFrame>(w).showCommonTips(wing->getSkillRefProperty(101, "Name").toString(),
                                               wing->getSkillRefProperty(101, "readme").toString(), nullptr);
     }}},
    // The fox's weapon list over the sample bag's pieces, as the pet screen's weapon slot opens it.
    {"ChangeEquipmentFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         auto& change = as<ChangeEquipmentFrame>(w);
         const Value fox = PetSystem::getInstance()->getPetInfoEntry(kFox);
         change.setEquipType(opItemType::ITEM_TYPE_WEAPON);
         change.setSubordinateId(fox.get("id"));
         change.setPetLevel(fox.get("level").toInteger());
         w.showWnd();
         change.resetTimer();
         change.onStratTimer();
     }}},
    // The legend blade's tips, as the bag opens them.
    {"ItemHintFrame", {{}, [](RegistryTest& t, BaseWnd&) {
         const Value blade = giveLegendBlade(t);
         ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", blade}, {"petInfo", Value()}, {"source", "bag"}}));
     }}},
    // The warehouse's member picker for a blade, over the legion's members as the server lists them.
    {"LegionAllocationMemberFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         const Value blade = giveLegendBlade(t);
         as<LegionAllocationMemberFrame>(w).SetItem(dynamic_cast<Item*>(blade.object()));
         w.showWnd();
         t.deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST, [](G2C_FACTION_MEMBER_LIST& m) {
             m.members = {{10001, "Hero", 30, 301, 0, 1, 0, 0, 1, 0}, {20002, "Brann", 40, 301, 2, 2, 9, 3, 1, 0},
                          {20003, "Cora", 35, 12, 1, 3, 12, 5, 0, 1699990000}, {20004, "Dax", 28, 18000, 0, 3, 4, 1, 1, 0}};
         });
     }}},
    // The pet windows open on the fox, as the pet screen opens them.
    {"DisplayPetInfoFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<DisplayPetInfoFrame>(w).setUnlockSkill(-1);
         as<DisplayPetInfoFrame>(w).showFrameWithPetInfo(PetSystem::getInstance()->getPetInfoEntry(kFox));
     }}},
    {"BreakThroughFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         // The wanderer's, whose first break-through takes materials (the fox's takes none).
         as<BreakThroughFrame>(w).setPetEntry(Value(18000));
         w.showWnd();
     }}},
    {"AwakePreviewFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto& preview = as<AwakePreviewFrame>(w);
         preview.setPetEntry(Value(kFox)), preview.setPetId(Value(kFoxUid));
         preview.setOpenType(1), preview.setNextLevel(0), preview.setPetDir(0);
         w.showWnd();
     }}},
    {"GiveGiftFrame", {[](RegistryTest& t) { giveSampleBag(t); },
                       [](RegistryTest&, BaseWnd& w) { as<GiveGiftFrame>(w).showWidthPetUId(Value(kFoxUid)); }}},
    {"ImmolationFrame", {[](RegistryTest& t) { giveSampleBag(t); },
                         [](RegistryTest&, BaseWnd& w) { as<ImmolationFrame>(w).showImmolationFrame(Value(kFoxUid)); }}},
    {"UndressFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto& undress = as<UndressFrame>(w);
         undress.setSubordinateEntry(kFox);
         undress.setUndressInfo(PetSystem::getInstance()->getPetInfoEntry(kFox));
         undress.showUndressFrame(Value(kFoxUid));
     }}},
    // Two common gifts got back from a failed invite.
    {"GetGiftFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<GetGiftFrame>(w).setItemGot(Value(40000), Value(2), 2, true);
         w.showWnd();
     }}},
    // The fox's linkage friends, as the pet card hands them over.
    {"FriendListFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<FriendListFrame>(w).showFriendList(kFox, pet_records::BuildLinkageMap(kFox));
     }}},
    {"PetCombatForceTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<PetCombatForceTipsFrame>(w).showCombatForceChange(Value::record({{"petEntry", kFox}, {"delta", 120}}));
     }}},
    {"InteractionCostFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<InteractionCostFrame>(w).showCostTips(Value::record({{"cost", 500}})); }}},
    // The bag with the local game server's sample stores.
    {"ItemBeiBaoFrame", {[](RegistryTest& t) { giveSampleBag(t); }, {}}},
    // The notice board with the local game server's three notices, the first of them important.
    {"NoticeListFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<NoticeListFrame>(w).onListAnswer(
             R"([[1001,1,"服务器维护公告"],[1002,0,"新版本更新说明"],["spring-2026",0,"春季活动上线"]])");
     }}},
    // The rules of the misty forest, as its top bar opens them.
    {"BossExplainFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<BossExplainFrame>(w).showWithActivity("FogForest"); }}},
    // The PK tier of a killer record of 40 points, as the state strip opens it.
    {"BuffInfoFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<BuffInfoFrame>(w).setBuffIndex(1, Value::list({Value("killer"), Value(1), Value::record({{"point", 40}})}));
         w.showWnd();
     }}},
    {"CharacterTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<CharacterTipsFrame>(w).showTips(Localize_cns("BTN_GUIZESHUOMING"), Localize_cns("JUNBUTILISHUOMING"));
     }}},
    // The maze palace's warning strip, as the tip system shows it for three seconds.
    {"ScreenTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<ScreenTipsFrame>(w).updateTimer(3000);
         as<ScreenTipsFrame>(w).updateMsg(Localize_cns("PUZZLE_PALACE_CONTENT24"));
     }}},
    // The bubble over the outing screen's 50 percent mark, not reached yet.
    {"IntimateTaskTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<IntimateTaskTipsFrame>(w).showTips("", Localize_cns("INTIMATE_50_PERCENT_UNFINISH"));
         as<IntimateTaskTipsFrame>(w).setXY(320, 400);
     }}},
    // The mine window's attack-up buff at 20 percent.
    {"RelicBuffFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<RelicBuffFrame>(w).showTips(1, Localize_cns("RELIC_BUFF_TIPS_1"), format(Localize_cns("RELIC_BUFF_TIPS_2"), "20%"));
     }}},
    // The fox's introduction, as the pet card opens it.
    {"SubordinateIntroductionFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const Value text = GetDataRow("PetConfig", kFox).get("Introduction");
         as<SubordinateIntroductionFrame>(w).showTips(Localize_cns("PETINTRODUCTION"), text.isText() ? text.text() : "");
     }}},
    // The arena's dialog that buys one more challenge, with the counts the arena hands it.
    {"ChampionTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto& tips = as<ChampionTipsFrame>(w);
         tips.setTypeAndShow(2, nullptr, Localize_cns("BTN_YES"), Localize_cns("BTN_NO"));
         tips.updateTime(Value::record({{"vipLevel", 2}, {"haveBuyTime", 1}, {"totalBuyTime", 5}, {"bugPrice", 20}}));
     }}},
    // The hero's last three arena fights, as the server answers the records' query.
    {"ChampionRecodeFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         t.deliverAnswer<G2C_FIGHT_CHAMPION_RECORD>(opCodes::G2C_FIGHT_CHAMPION_RECORD, [](G2C_FIGHT_CHAMPION_RECORD& m) {
             for (int32_t id : {1, 2, 3}) {
                 ChampionRecordField& f = m.recordList.emplace_back();
                 f.id = id, f.ownerID = 10001, f.result = id == 2 ? 0 : 1;
                 f.selfInfo = {10001, "Hero", 30, 301, 2000};
                 f.playerInfo = {20000 + id, std::vector<std::string>{"Aria", "Bran", "Corin"}[id - 1], 28 + id, 301, 1800 + 100 * id};
             }
         });
     }}},
    // The login: the local login server's list, the recent-server panel over it, and the roles.
    {"LoginServerSpecFrame", {[](RegistryTest&) { giveSampleServers(); }, {}}},
    {"LoginRecentFrame", {[](RegistryTest&) {
         giveSampleServers();
         GameAccount::getInstance()->setAuthor("", "", "traveller01");
     }, {}}},
    {"LoginRoleListFrame", {[](RegistryTest&) { giveSampleRoles(); }, {}}},
    // The social hub, a mail, the delete popup and a private talk, over the server's social sample.
    {"FriendsFrame", {[](RegistryTest& t) { giveSampleSocial(t); }, {}}},
    {"MailFrame", {[](RegistryTest& t) { giveSampleSocial(t); }, [](RegistryTest&, BaseWnd& w) {
         as<MailFrame>(w).Setmail(MailSystem::getInstance()->getMailList().get(1));
         w.showWnd();
     }}},
    {"DeleteFriendFrame", {[](RegistryTest& t) { giveSampleSocial(t); },
                           [](RegistryTest&, BaseWnd& w) { as<DeleteFriendFrame>(w).setDeleteTypeAndShow(1, 20002); }}},
    {"FriendChatFrame", {[](RegistryTest& t) { giveSampleChat(t); },
                         [](RegistryTest&, BaseWnd& w) { as<FriendChatFrame>(w).showFriendChatFrame(20002, "Ann", 301); }}},
    // The stones: the hub, activation on the fox, a pet's stones, the rooms and a room's upgrade, the
    // energy and its item picker, the furnace and the formation's overview.
    {"GemMenuFrame", {[](RegistryTest& t) { giveSampleStones(t); }, {}}},
    {"GemInlayFrame", {[](RegistryTest& t) { giveSampleStones(t); }, [](RegistryTest&, BaseWnd& w) {
         as<GemInlayFrame>(w).setPetEntry(kFox);
         w.showWnd();
     }}},
    {"GemListFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         const Value levels = sampleRoomLevels(giveSampleStones(t));
         as<GemListFrame>(w).showMagicStone(PetSystem::getInstance()->getPetInfo(kFoxUid), levels);
     }}},
    {"GemUpdateFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<GemUpdateFrame>(w).setAllLevel(sampleRoomLevels(giveSampleStones(t)));
         w.showWnd();
     }}},
    {"GemMetallurgyFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         const Value levels = sampleRoomLevels(giveSampleStones(t));
         as<GemMetallurgyFrame>(w).SetRoomToUpdate(1100, levels.get(1100).toInteger());
         w.showWnd();
         giveStoneEnergy(t);
     }}},
    {"GemPowerFrame", {[](RegistryTest& t) { giveSampleStones(t); }, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         giveStoneEnergy(t);
     }}},
    {"GemAddPowerFrame", {[](RegistryTest& t) { giveSampleStones(t); }, {}}},
    {"GemStoveFrame", {[](RegistryTest& t) { giveSampleStones(t); }, {}}},
    {"GemPetArrayFrame", {[](RegistryTest& t) { giveSampleStones(t); }, [](RegistryTest&, BaseWnd& w) {
         as<GemPetArrayFrame>(w).setArray({kFoxUid, 502, kArcherUid});
         w.showWnd();
     }}},
    // The splash of the first chapter, as the chapter map plays it before the chapter's first stage.
    {"ArchedDoorFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const Value stage = GetDataRow("CampaignConfig", 1001);
         as<ArchedDoorFrame>(w).setTitle(stage.get("chapterIndexName").toString(), stage.get("chapterName").toString());
         w.showWnd();
     }}},
    // The stones' function announced, as the guide opens it when the hero reaches it.
    {"ActivateButtonFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<ActivateButtonFrame>(w).showActBtnFrame(Value(GuideFuncDefine::FIELD_FUNC_MODAOSHI));
     }}},
    // The chaos world's potions: the purchase of the first, the choice over the sample bag.
    {"BHDoubleBuyFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         as<BHDoubleBuyFrame>(w).setType(1);
         w.showWnd();
     }}},
    {"BHDoubleUseFrame", {[](RegistryTest& t) { giveSampleBag(t); }, {}}},
    // The decomposition: the selector over the sample bag's pieces, and the return of two of them.
    {"EquipResolveFrame", {[](RegistryTest& t) { giveSampleBag(t); }, {}}},
    {"EquipResolveRetrunFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         std::vector<Item*> pieces = ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList();
         std::sort(pieces.begin(), pieces.end(), [](Item* a, Item* b) { return a->getId() < b->getId(); });
         pieces.resize(std::min<size_t>(pieces.size(), 2));
         as<EquipResolveRetrunFrame>(w).setSendList(pieces);
         w.showWnd();
     }}},
    {"DustToLegendFrame", {[](RegistryTest& t) { giveSampleBag(t); }, {}}},
    {"ChatInsertFrame", {[](RegistryTest& t) { giveSampleBag(t); }, {}}},
    // The arena's defence formation.
    // The arena's defence line-up of the sample, which stores none: the popup falls back on the
    // stored campaign formation.
    {"ChampionPopFrame", {[](RegistryTest& t) { giveSampleFormation(t); }, [](RegistryTest& t, BaseWnd& w) {
         as<ChampionPopFrame>(w).setWndTypeAndShow(ChampionPopFrame::wndTypeConfig::champion);
         answerQueueQuery(t);
     }}},
    // The fate invite's outcomes on the archer's way to the wind hawk: won, won as the layer shows it,
    // lost; and the archer's advance tree.
    {"InviteSuccessFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<InviteSuccessFrame>(w).setResult(Value(kHawk), false);
         as<InviteSuccessFrame>(w).setCloseType(2);
         w.showWnd();
     }}},
    {"InviteSuccessExFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<InviteSuccessExFrame>(w).setResult(Value(kHawk), false);
         as<InviteSuccessExFrame>(w).setCloseType(2);
         w.showWnd();
     }}},
    {"InviteFailedFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<InviteFailedFrame>(w).setDstPetEntry(Value(kHawk));
         as<InviteFailedFrame>(w).setDstPetId(Value(kArcherUid));
         w.showWnd();
     }}},
    {"InvitePreviewFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<InvitePreviewFrame>(w).setSrcPet(Value(kArcher));
         w.showWnd();
     }}},
    // The quick recruit of the circle's first pet (data/game-server/quick-recruits.csv), as the circle
    // opens it: no free fight left, no recruit made yet.
    {"QuickRecruitFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const int64_t entry = number(serverRows("quick-recruits.csv").front(), "entry");
         const Value row = GetDataRow("PetQuickRecruitConfig", entry);
         as<QuickRecruitFrame>(w).setRecruitArgs(Value(entry), Value(0), row.get("bateGold"), row.get("wipeGold"), row.get("count"));
         as<QuickRecruitFrame>(w).ShowAction();
         w.showWnd();
     }}},
    // The sacrifice circle and its skill series, as the server's sample holds them: the series' own
    // window as the skill list arrives, the binding and the catalogue as the series hands them over.
    {"SacrificeFrame", {[](RegistryTest& t) { giveSacrifice(t); }, {}}},
    {"SacrificeSkillFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         const tools::Json skills = giveSacrifice(t);
         w.showWnd();
         sendAsServer<G2C_SKILL_LIST_INFO, SacrificeSkillListBody>(t, opCodes::G2C_SKILL_LIST_INFO, skills);
     }}},
    {"BindSkillFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         as<BindSkillFrame>(w).setServerData(valueOf(giveSacrifice(t).at("skillList")));
         w.showWnd();
     }}},
    {"AuthenticateSkillFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         Value learned = Value::table();
         const tools::Json skills = giveSacrifice(t);
         for (const auto& skill : skills.at("skillList")) learned.set(skill.at("id").get<int64_t>(), valueOf(skill));
         as<AuthenticateSkillFrame>(w).setServerData(learned);
         w.showWnd();
     }}},
    // The arena's server firsts as the local game server answers them (data/game-server/arena-firsts.csv).
    {"ChampionServerPrizeFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         Value firsts = Value::table();
         for (const auto& r : serverRows("arena-firsts.csv"))
             firsts.set(number(r, "index"), Value::list({0, r.at("name"), number(r, "body")}));
         t.deliverServerEvent(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "serverjjc"}, {"exciteData", firsts}}));
     }}},
    // The sky tower's server firsts, as the tower's sample gave them.
    {"SkyTowerServerPrizeFrame", {[](RegistryTest&) { giveSkyTower(); }, {}}},
    {"AbsoZonePrizeFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         giveAbsoZoneMilestones(t, "singleDead");
         giveAbsoZoneMilestones(t, "serverDead");
     }}},
    // The book of the first skill the sample teaches from a book, as the catalogue opens it.
    {"SkillBookDetailFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<SkillBookDetailFrame>(w).setSkillId(serverData("sacrifice.json").at("books").at(0).at("skillId").get<int64_t>());
         w.showWnd();
     }}},
    // The formation editor on the stored formation, over the walk's pets.
    // The editor on the sample's stored campaign formation, as the cross-server start screen opens it.
    {"EmbattleFrame", {[](RegistryTest& t) { giveSampleFormation(t); }, [](RegistryTest&, BaseWnd& w) {
         as<EmbattleFrame>(w).showWithListener(nullptr, {}, {}, BattleQueueType::Campaign);
     }}},
    // The misty forest's layer prize of the forest's sample, claimable.
    {"ExternalPrizeFrame", {[](RegistryTest&) { giveFogForest(); }, [](RegistryTest&, BaseWnd& w) {
         Value prizes = Value::table();
         prizes.set(Value(3), 1);
         as<ExternalPrizeFrame>(w).setPrizeInfo(3, prizes);
         w.showWnd();
     }}},
    {"HonorTaskFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         giveHonorPoints(t);
     }}},
    // The menu beside the sample friend Ann on the map, and the top-up screen on its amounts.
    {"MainMenuPopFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<MainMenuPopFrame>(w).setWindowXY(320, 480, Value::record({{"id", 20002}, {"name", "Ann"}, {"level", 35}, {"body", 301}, {"status", 0}}));
         w.showWnd();
     }}},
    {"PayFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<PayFrame>(w).showPayFrame(2); }}},
    // The hero's VIP buff explained; the relic's first tip; the chaos world's hub over its field.
    // The legion leader's buff as the legion info page opens it, its icon shown while the leader's
    // VIP level (here 5, a row of the buff table) sets it.
    {"BuffExplainFrame", {[](RegistryTest&) {
         RoleSystem::getInstance()->updateHeroProperties(
             Value::record({{"VIPBuff", Value::record({{"factionLeaderBuff", 5}, {"bless", 0}})}}));
     }, [](RegistryTest&, BaseWnd& w) {
         as<BuffExplainFrame>(w).SetBuffType(1);
         w.showWnd();
     }}},
    {"RelicTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<RelicTipsFrame>(w).setWndTypeAndShow(0); }}},
    {"BrokenHistroyFrame", {[](RegistryTest&) { giveChaosField(); }, {}}},
    {"RelicChooseAreaFrame", {[](RegistryTest&) { giveRelicMines(); }, {}}},
    {"CampWarInspireFrame", {[](RegistryTest&) { givePointShops(); }, {}}},
    // A combo's damage counted up, the stones' function previewed, the pet links' picker on the pets.
    {"FightDoubleHitFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<FightDoubleHitFrame>(w).showDoubleHit(1200, 3600); }}},
    {"GuideFuncTipsFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<GuideFuncTipsFrame>(w).showFuncTips(Value(GuideFuncDefine::FIELD_FUNC_MODAOSHI), Value(1001));
     }}},
    {"ItemSelectFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<ItemSelectFrame>(w).openWnd(1);
     }}},
    // The combat team's member popup on the sample applicant; the fox's equipment resonance as
    // another player's card shows it.
    {"ZhanDuiPopButtonFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<ZhanDuiPopButtonFrame>(w).showWithPlayerId(30111); }}},
    {"PetInfo_EquipResonanceFrame", {[](RegistryTest& t) { giveSampleBag(t); }, [](RegistryTest&, BaseWnd& w) {
         as<PetInfo_EquipResonanceFrame>(w).showWithPetInfo(PetSystem::getInstance()->getPetInfo(Value(kFoxUid)));
     }}},
    // The wind hawk's invite story; the collection map.
    {"PetInviteReviewFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<PetInviteReviewFrame>(w).setPetEntry(kHawk);
         as<PetInviteReviewFrame>(w).showReviewFrame();
     }}},
    {"InviteChainFrame", {{}, [](RegistryTest&, BaseWnd& w) { as<InviteChainFrame>(w).SHOW_Action(); }}},
    // The level-up of the circle's node under way (the third), over the sample circle.
    // The level-up of the node the sample circle marks next, at the circle's level, with the sample
    // bag's materials, as the circle opens it.
    {"OnSacrificeFrame", {[](RegistryTest& t) {
         giveSampleBag(t);
         giveSacrifice(t);
     }, [](RegistryTest&, BaseWnd& w) {
         const auto [level, node] = sampleSacrificeStep();
         as<OnSacrificeFrame>(w).setPriceData(level, node);
         w.showWnd();
     }}},
    // The cross-server legion war's map and start screens, refreshed as the war's object refreshes them.
    {"GlobalLegionWarMainFrame", {[](RegistryTest& t) {
         giveGlobalLegionWar(t);
         GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion)->setReadyInfo(sampleLegionRound(4, 1800));
     }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<GlobalLegionWarMainFrame>(w).refreshWindow();
     }}},
    {"GlobalLegionWarStartFrame", {[](RegistryTest& t) { giveGlobalLegionWar(t); }, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         as<GlobalLegionWarStartFrame>(w).refreshWindow();
     }}},
    {"CallPetInTimeFrame", {[](RegistryTest& t) { givePetOffer(t); }, {}}},
    // The daily activities, those of the walk's hour open.
    {"OrdinaryActivityFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         giveOpenActivities(t);
     }}},
    // The VIP rewards, as the server answers the window's query at its show.
    {"FeedBackFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         w.showWnd();
         giveVipRewards(t);
     }}},
    // The seven-day goals on the hero's first day.
    {"SevenDayAimFrame", {[](RegistryTest&) { RoleSystem::getInstance()->setRoleCreateTime(GetServerTime() - 100); },
                          [](RegistryTest& t, BaseWnd& w) {
                              w.showWnd();
                              giveSevenDayGoals(t, 1);
                          }}},
};

// The recruit circle where the local game server's sample stands (recruit.json), with the row of
// its quality (recruit-circle.csv), as the server's PET_ENTER_HOOP record tells it.
Value sampleCircle() {
    const tools::Json circle = serverData("recruit.json");
    const int64_t quality = circle.at("quality").get<int64_t>();
    Value record = Value::record({{"quality", quality}, {"freeHoopCount", circle.at("freeHoopCount").get<int64_t>()},
                                  {"freeBattleCount", circle.at("freeBattleCount").get<int64_t>()}});
    for (const auto& r : serverRows("recruit-circle.csv"))
        if (number(r, "quality") == quality) {
            record.set("turnCost", number(r, "turnCost"));
            record.set("petToShow", numbers(r, "pets"));
        }
    return record;
}

// A one-key run from the sample circle to the last quality of recruit-circle.csv, turned as the
// local game server turns it (free turns first, then each row's cost, the rows in their order): the
// qualities reached, one a turn.
struct OneKeyRun {
    int64_t from = 0, target = 0, freeTurns = 0;
    Value reached = Value::table();
};
OneKeyRun sampleOneKeyRun() {
    const Value circle = sampleCircle();
    OneKeyRun run{circle.get("quality").toInteger(), 0, circle.get("freeHoopCount").toInteger()};
    std::vector<int64_t> order;
    for (const auto& r : serverRows("recruit-circle.csv")) order.push_back(number(r, "quality"));
    run.target = order.back();
    auto at = std::find(order.begin(), order.end(), run.from);
    for (size_t n = 0; at != order.end() && *at != run.target && n < order.size(); ++n) {
        at = std::next(at) == order.end() ? order.begin() : std::next(at);
        run.reached.push(*at);
    }
    return run;
}

// The hero's save records as the local game server sends them at the entry (the "record" rows of
// data/game-server/hero.csv).
void giveSampleRecords(RegistryTest& t) {
    t.deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        for (const auto& r : serverRows("hero.csv")) {
            if (r.at("kind") != "record") continue;
            HeroSaveRecordField& record = m.saveRecords.emplace_back();
            record.key = static_cast<int32_t>(number(r, "name"));
            const Value values = numbers(r, "value");
            for (size_t i = 1; i <= values.len(); ++i) record.values.push_back(static_cast<int32_t>(values.get(i).toInteger()));
        }
    });
}

// The samples of the windows that a feature's own window, event or dialog fills, in their blocks.
const std::map<std::string, Sample> kMoreSamples = {
    // The recruit circle's one-key turn as the circle opens it: the standing of the sample circle
    // (data/game-server/recruit.json), its turn cost (recruit-circle.csv) and its free turns.
    {"OneKeyTurnFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const tools::Json circle = serverData("recruit.json");
         const int64_t quality = circle.at("quality").get<int64_t>();
         auto& turn = as<OneKeyTurnFrame>(w);
         turn.setCurrentHoop(quality);
         for (const auto& r : serverRows("recruit-circle.csv"))
             if (number(r, "quality") == quality) turn.setTurnCost(number(r, "turnCost"));
         turn.setFreeTimes(circle.at("freeHoopCount").get<int64_t>());
         w.showWnd();
     }}},
    // The confirm dialog with the question the team hub asks before the hero leaves the team, as
    // the tip system fills its own dialog.
    {"ConfirmFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         as<ConfirmFrame>(w).setMsgText(Localize_cns("CONFIRM_TEXT_LEAVE_TEAM"));
         w.showWnd();
     }}},
    // Another player's fairy on the player card, wearing the sample fairy's piece.
    {"FairyInfo_EquipResonanceFrame", {[](RegistryTest&) { giveFairy(); }, [](RegistryTest&, BaseWnd& w) {
         Value fairy = FairySystem::getInstance()->getFairyList().get(1);
         fairy.set("wuQi", Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(941))));
         as<FairyInfo_EquipResonanceFrame>(w).showWithFairyInfo(fairy);
     }}},
    // The relic mines' opening notice with its three rows filled, as the game-logic layer fills them,
    // from the first three players of the local game server's relic ranking (relic-ranks.csv).
    {"RelicOpenWelfareFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         w.showWnd();
         int row = 0;
         for (const auto& r : serverRows("relic-ranks.csv"))
             if (row < 3 && number(r, "plrId") != 0)
                 as<RelicOpenWelfareFrame>(w).updateOnePlayerWnd(++row, Value::record({{"body", number(r, "body")}, {"name", r.at("name")},
                                                                                      {"level", number(r, "level")}}));
     }}},
    // The pass-battle surprise as its event announces the fox, outside a battle.
    {"PassBattleSurprise", {{}, [](RegistryTest&, BaseWnd&) {
         FireEvent(EventDefine::PET_PASS_BATTLE_EVENT, Value::record({{"petEntry", kFox}}));
     }}},
    // The battle of the walk's sample: the fighter panel over the hero's side; the target picker of
    // the wing's first skill aimed at fighters, as the wing-skill bar opens it; and two lines the
    // battle's script gives the fighters, the hero's first pet and the stage's first enemy.
    {"FightFrame", {[](RegistryTest&) { giveSampleBattle(); }, {}}},
    {"FightFunnalTargetFrame", {[](RegistryTest&) { giveSampleBattle(); }, [](RegistryTest&, BaseWnd& w) {
         const Value skills = WingSystem::getInstance()->getWingInfo().get("skillList");
         for (size_t slot = 1; slot <= skills.len(); ++slot) {
             const Value row = GetDataRow("SpiritSkillConfig", skills.get(slot));
             if (row.get("targetType").toInteger() == 0) continue;
             as<FightFunnalTargetFrame>(w).showTargetList(static_cast<int>(row.get("targetType").toInteger()),
                                                          row.get("Name").toString(), skills.get(slot).toInteger());
             return;
         }
         ADD_FAILURE() << "the sample wing has no skill aimed at a fighter";
     }}},
    {"MovieFightDialogFrame", {[](RegistryTest&) { giveSampleBattle(); }, [](RegistryTest&, BaseWnd& w) {
         as<MovieFightDialogFrame>(w).showDialog({"1;Stay behind me, the pass is #yellowours#rf.", "101;None of you goes further."},
                                                 false);
     }}},
    // The recruit circle where the sample circle stands, as the server's PET_ENTER_HOOP opens it; the
    // report of a one-key run from there to the last quality.
    {"SelectPetToChallengeFrame", {{}, [](RegistryTest& t, BaseWnd& w) {
         // The server's first circle row names 18001, whose PetConfig quality is 4: the circle
         // reports it and leaves it off, as it does in the running game.
         t.expectErrorLine("petInfo have err currentQuality:1 , petQuality:4");
         as<SelectPetToChallengeFrame>(w).setEnterHoop(sampleCircle());
         w.showWnd();
     }}},
    {"OneKeyTurnResultFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         const OneKeyRun run = sampleOneKeyRun();
         auto& report = as<OneKeyTurnResultFrame>(w);
         report.setTurnResult(run.reached);
         report.setCurrentHoop(run.from);
         report.setTargetPetHoop(run.target);
         report.setFreeTimes(run.freeTurns);
         w.showWnd();
     }}},
    // The drama of the walk's won fate invite, the archer become the wind hawk, set as the invite
    // sets it on the server's answer (the entry of the pet got).
    {"InviteResultDramaFrame", {{}, [](RegistryTest&, BaseWnd& w) {
         auto& drama = as<InviteResultDramaFrame>(w);
         drama.setSrcPetEntry(Value(kArcher));
         drama.setDstPetEntry(Value(kHawk));
         drama.setPetId(Value(kArcherUid));
         drama.setFakePet(false);
         drama.setIsHidePet(false);
         drama.setDirectionFrame(1);
         drama.setInviteResult(Value(kHawk));
         w.showWnd();
     }}},
    // The equipment growth goals with the hero's operation counts of the server's sample.
    {"EquipAdolesceFrame", {[](RegistryTest& t) { giveSampleRecords(t); }, {}}},
};

const Sample* sampleFor(const std::string& window) {
    if (auto more = kMoreSamples.find(window); more != kMoreSamples.end()) return &more->second;
    auto at = kSamples.find(window);
    return at == kSamples.end() ? nullptr : &at->second;
}

// Windows walked bare on purpose, each with the reason: what they show comes from the game's own
// state (the sample hero, the tables, the pets of the walk) or is the same for every player, so a
// sample would add nothing a player sees.
const std::map<std::string, std::string> kBareByDesign = {
    {"MsgWaitingFrame", "the wait spinner, the same for every player"},
    {"LoginLogoFrame", "the logo before the login"},
    {"LoginAuthFrame", "the account form, empty until the player types"},
    {"LoginRegisterFrame", "the question whether to register, the same for every new account"},
    {"LoginSdkAuthFrame", "the store's two login buttons"},
    {"LoginRoleSpecFrame", "the new role's form: a name drawn from the name tables"},
    {"MainMenuFrame", "the main bar: the sample hero's head, level and features"},
    {"MainTopFrame", "the top strip: the sample hero's coins, diamonds and stamina"},
    {"MainMenuTopHeadFrame", "the sample hero's head"},
    {"SecondMenuFrame", "the feature menu, the same buttons for every hero of the level"},
    {"SecondMenuButton", "the menu's one button"},
    {"ChangeCharacterFrame", "the sample hero's card"},
    {"HeroUpgradeFrame", "the hero's upgrade rows come from the hero-level and card tables"},
    {"SystemSettingFrame", "the settings, the same for every player"},
    {"NoticeConfigFrame", "the push settings, the same for every player"},
    {"NoticeListEntryFrame", "the notice board's button"},
    {"PowerExplainFrame", "a fixed text on stamina"},
    {"WorldMapFrame", "the places of the world map come from the map tables"},
    {"FastEndMoiveFrame", "the cut-scene's skip button"},
    {"FullBalckFrame", "the cut-scenes' black screen"},
    {"FightMovieFrame", "the cut-scene's two black bars"},
    {"WeaponMakeFrame", "the forge's recipes come from its tables"},
    {"ArmorMakeFrame", "the forge's recipes come from its tables"},
    {"AccessoriesMakeFrame", "the forge's recipes come from its tables"},
    {"JipinMakeFrame", "the forge's recipes come from its tables"},
    {"SubordinateInfoFrame", "the pet screen opens on the first of the walk's pets"},
    {"WaitFightVideoFrame", "the wait for a replay, the same for every replay"},
    {"SpaceTimeFrame", "the space-time hub: its three ways, the same for every hero"},
    {"DealFrame", "the trading post's hub: its three entries, the same for every player; it holds no data"},
    {"MainDesignationFrame", "the titles screen's three tabs, each an empty list for every player"},
    {"RelicDefendRecordFrame", "a layout of two player cards that nothing fills"},
    {"LegionIconFrame", "the eight legion emblems, the same for every player"},
    {"ChatInsertFaceFrame", "every chat face, the same for every player"},
    {"BrokenHistroyExplainFrame", "the chaos world's rules, a fixed text"},
    {"SkyTowerDescribeFrame", "the sky tower's rules, a fixed text"},
    {"RelicDescribeFrame", "the relic mines' rules, a fixed text"},
    {"SacrificeSkillConfirmFrame", "the sacrifice rules, a fixed text"},
    {"BindSkillConfirmFrame", "the bind popup: a fixed text and the item it takes"},
    {"BindSkillCancelFrame", "the unbind popup: a fixed text and its fixed price"},
    {"LeaveButtonFrame", "the chaos world's leave button"},
    {"FinalBossLeaveButtonFrame", "the world boss's leave button"},
    {"LegionWarfareMenuFrame", "the legion-war map's menu strip, the same for every player"},
    {"VoiceChatInBattleFrame", "the battle's voice button"},
    {"SecondPayFrame", "the second top-up's rewards come from the recharge table, the same for every player"},
    {"OpenServiceActivityFrame", "the new server's activities come from their table, the same for every player"},
    {"WarfareOpenFrame", "the tournament gate's glows and lights, the same for every entrant"},
    {"MagicEquipExchangeFrame", "the fairy pieces on offer come from the exchange table, the same for every player"},
    {"ModelSelectorFrame", "the looks come from the look table, locked by the sample hero's progress"},
    {"TeamSkillFrame", "the six slots' enchant levels are the sample hero's"},
    {"MakeLegionFrame", "the founding form, empty until the player types"},
    {"ErrorDoTipsFrame", "the guide's note for a touch outside its hole"},
    {"AbsoZonePassFrame", "the cleared layer's popup: nothing hands it items, so its cells stay empty for every player"},
    {"FightTimeFrame", "the battle's clock and switches, the same at every battle's start"},
    {"WarHornBuyFrame", "nothing opens it: no window or call of the game-logic layer hands it a month-card tier to buy"},
    {"ResolveSureFrame", "nothing opens it: no window or call of the game-logic layer hands it an item and a question"},
    {"SkillBookAchievePathFrame", "a fixed text and the button to the item-source guide; the book it keeps is not shown"},
    {"FirstPayFrame", "the first top-up's rewards come from the recharge table, the same for every player"},
    {"EquipLottoFrame", "the wheel's eighteen closed boxes, the same for every player, and the sample hero's diamonds"},
    {"TestPalyRobberTipsFrame", "nothing opens it: the trial activity of the game-logic layer never shows it or hands it a text"},
    {"SkyTowerGetEnterKeyFrame", "nothing opens it: no answer of the server hands the sky tower a key, so the victory "
                                 "screen never shows it"},
};

TEST_F(RegistryTest, EveryRegisteredWindowIsMadeLoadedShownHiddenAndUnloaded) {
    // Descriptions first: a broken one names its window and control before any window is shown.
    for (const WindowDesc* desc : allDescriptions())
        for (const std::string& problem : checkWindowDesc(*desc, ui::UiSystem::get().fonts()))
            ADD_FAILURE() << problem;

    giveRoster(*this);
    // The launcher read its own texts before the game started.
    loadLaunchCns();
    // With RPG_SNAPSHOT_DIR set, each window's picture is written, and index.txt lists them all.
    const std::string shots = snapshotDir();
    std::ostringstream index;
    size_t covered = 0;
    std::vector<std::string> standIns;
    std::set<std::string> kept, oneColour, frameOnly;
    for (const auto& group : WndsMap.groups()) {
        for (const auto& entry : group.entries) {
            if (kLeftOut.count(entry.name)) continue;
            SCOPED_TRACE(entry.name + " of " + group.key());
            BaseWnd* w = wm().getWindow(entry.name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->classname(), entry.name);
            // A rule of a window walked before may have opened this one: it starts unloaded.
            w->hideWnd();
            w->unLoadWnd();
            // What a window holds once made it may keep until it is unloaded.
            auto made = registrationsOf(w);
            int madeTimers = timersOf(w);
            w->loadWnd();
            ASSERT_NE(w->getRootFrame(), nullptr);
            const int loadedTimers = timersOf(w);

            // What a window takes on at its show must be gone after its hide, whether it is hidden
            // at once or once its picture is taken and a second more has passed. A window may close
            // itself at once when it has nothing to show for the sample state.
            const Sample* sample = sampleFor(entry.name);
            if (sample && sample->give) sample->give(*this);
            std::function<void(BaseWnd&)> open;
            if (sample && sample->open) open = [&](BaseWnd& shown) { sample->open(*this, shown); };
            for (const std::string& problem : leftAfterHide(w, 0, &kept, {}, open)) ADD_FAILURE() << problem;
            EXPECT_FALSE(w->isVisible());
            // The picture once the window has settled, at its fullest.
            std::string shown;
            auto picture = [&] {
                const bool shownAtOnce = w->isVisible();
                Settled settled = settle(w, sample != nullptr, [&] { return timersOf(w) > loadedTimers; });
                if (w->isVisible()) shown = "shown";
                else if (shownAtOnce) shown = "closed itself after " + std::to_string(settled.ms) + " ms";
                else shown = "closed at once";
                if (settled.pictured) {
                    for (const std::string& problem : pictureFaults(w, entry.path, settled.fullest, &oneColour))
                        ADD_FAILURE() << problem;
                    for (const std::string& problem : settled.faults) ADD_FAILURE() << problem;
                    if (settled.frameOnly) frameOnly.insert(entry.name);
                }
            };
            for (const std::string& problem : leftAfterHide(w, 1000, &kept, picture, open))
                ADD_FAILURE() << problem << " (shown 1 s after its picture)";
            EXPECT_FALSE(w->isVisible());
            if (!shots.empty())
                index << entry.name << '\t' << entry.path << '\t' << group.key() << '\t'
                      << (isStandIn(w) ? "stand-in" : "built") << '\t' << shown << '\n';

            w->unLoadWnd();
            EXPECT_FALSE(w->isLoaded());
            EXPECT_EQ(w->getRootFrame(), nullptr);
            EXPECT_EQ(control(entry.name), nullptr);
            EXPECT_TRUE(within(registrationsOf(w), made)) << "after unload still registered for "
                                                          << joined(registrationsOf(w));
            EXPECT_LE(timersOf(w), madeTimers);
            if (isStandIn(w)) standIns.push_back(entry.name);
            ++covered;
        }
    }
    frames(2, 16);
    if (!shots.empty()) {
        std::ofstream out(shots + "index.txt");
        out << "name\tpath\tgroup\tkind\tshow\n" << index.str();
        EXPECT_TRUE(out.good()) << "cannot write " << shots << "index.txt";
    }
    for (const auto& [name, reason] : kLeftOut) EXPECT_NE(WndsMap.find(name), nullptr) << name << " is not registered";
    EXPECT_EQ(covered + kLeftOut.size(), WndsMap.size());
    // Each allowance still stands for something the walk sees.
    for (const KeptAtHide& k : kKeptAtHide)
        EXPECT_TRUE(kept.count(k.window + ": " + k.what)) << "kKeptAtHide lets " << k.window << " keep " << k.what
                                                          << ", which it no longer does";

    for (const auto& [name, reason] : kOneColour)
        EXPECT_TRUE(oneColour.count(name)) << "kOneColour lets " << name << " draw one colour, which it no longer does";
    for (const auto& [name, reason] : kFrameOnly)
        EXPECT_TRUE(frameOnly.count(name)) << "kFrameOnly lets " << name << " show only its frame, which it no longer does";
    for (const std::string& name : kAwaitingSample)
        EXPECT_TRUE(frameOnly.count(name)) << name << " shows more than its frame now: take it off kAwaitingSample";
    size_t sampled = 0, byDesign = 0;
    std::vector<std::string> bare;
    for (const auto& group : WndsMap.groups())
        for (const auto& entry : group.entries) {
            const bool sample = sampleFor(entry.name) != nullptr, planned = kBareByDesign.count(entry.name) > 0;
            EXPECT_FALSE(sample && planned) << entry.name << " has a sample and stands in kBareByDesign";
            sampled += sample, byDesign += planned;
            if (!sample && !planned) bare.push_back(entry.name);
        }
    for (const auto& [name, reason] : kBareByDesign) EXPECT_NE(WndsMap.find(name), nullptr) << name << " is not registered";

    std::cout << "[ registry ] " << covered << " of " << WndsMap.size() << " registered windows walked, " << sampled
              << " of them with a sample, " << byDesign << " bare by design, " << bare.size() << " bare without a sample yet:";
    for (const auto& name : bare) std::cout << " " << name;
    std::cout << "\n";
    std::cout << "[ registry ] " << standIns.size() << " stand-ins:";
    for (const auto& name : standIns) std::cout << " " << name;
    std::cout << "\n[ registry ] left out:";
    if (kLeftOut.empty()) std::cout << " none";
    for (const auto& [name, reason] : kLeftOut) std::cout << "\n  " << name << ": " << reason;
    std::cout << std::endl;
}

// The hide check on a window of its own: each thing the window keeps running after its hide is
// named, whether the window, its helper or its control owns it; what it keeps from its load, and
// what it took for another window, are not its hide's to give back.
TEST_F(RegistryTest, TheHideCheckNamesWhatAWindowKeepsRunningAfterItsHide) {
    redefine<HideCheckFrame>(BaseWnd::requireClass());
    using K = HideCheckFrame::Keeps;
    const struct {
        K keeps;
        std::string expected;  // empty: the hide gives everything back
    } cases[] = {
        {K::Nothing, ""},
        {K::Timer, "a timer of HideCheckFrame"},
        {K::HelperTimer, "a timer of test::HideCheckHelper"},
        {K::Event, "a HIDE_CHECK_SHOWN registration of HideCheckFrame"},
        {K::ControlEvent, "a HIDE_CHECK_SHOWN registration of control ring"},
        {K::Controller, "a rotation controller on ring"},
    };
    auto* neighbour = HideCheckFrame::New();
    track(neighbour);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.empty() ? "nothing kept" : c.expected);
        auto* w = HideCheckFrame::New();
        track(w);
        w->keeps = c.keeps;
        w->neighbour = neighbour;
        w->loadWnd();
        const std::vector<std::string> expected =
            c.expected.empty() ? std::vector<std::string>{} : std::vector{"HideCheckFrame still runs after its hide: " + c.expected};
        EXPECT_EQ(leftAfterHide(w, 0), expected) << "hidden at once";
        w->unLoadWnd();
        w->loadWnd();
        EXPECT_EQ(leftAfterHide(w, 1000), expected) << "hidden after a second";
        w->unLoadWnd();
        Delete(w);
    }
}

// The picture check on a window of its own: a window that draws nothing fails, naming its colour; one
// that is blank only in the frame of its show passes, since its fade-in runs to its end first.
TEST_F(RegistryTest, ThePictureCheckFailsOnAShownWindowThatDrawsNothing) {
    redefine<PictureCheckFrame>(BaseWnd::requireClass());
    using D = PictureCheckFrame::Draws;
    const struct {
        D draws;
        bool blankAtOnce;
        std::vector<std::string> expected;
    } cases[] = {
        {D::Panel, false, {}},
        {D::Nothing, true, {"Probe/PictureCheckFrame draws a blank picture (every pixel RGBA 0,0,0,255)",
                            "PictureCheckFrame shows only its background and frame"}},
        {D::FadingPanel, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.draws));
        auto* w = PictureCheckFrame::New();
        track(w);
        w->draws = c.draws;
        w->loadWnd();
        w->showWnd();
        EXPECT_EQ(!drawsAPicture("Probe/PictureCheckFrame", w->getRootFrame()), c.blankAtOnce) << "in the frame of its show";
        EXPECT_EQ(pictureProblems(w, "Probe/PictureCheckFrame"), c.expected);
        w->hideWnd();
        EXPECT_TRUE(pictureProblems(w, "Probe/PictureCheckFrame").empty()) << "a hidden window shows nothing to check";
        w->unLoadWnd();
        Delete(w);
    }
}

// The checks of what a shown window holds, on a window of its own: a frame with nothing in it, a
// list of a sampled window without a row, and texts a player should never see fail, naming the
// window and the control; texts that read right pass.
TEST_F(RegistryTest, TheContentChecksFailOnAnEmptyFrameAnEmptyListAndWrongTexts) {
    redefine<PictureCheckFrame>(BaseWnd::requireClass());
    using D = PictureCheckFrame::Draws;
    const std::string key = "RETURN_TITLE";
    ASSERT_TRUE(HasLocalizeText(key));
    const struct {
        D draws;
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        {D::FrameOnly, "", {"PictureCheckFrame shows only its background and frame"}},
        {D::EmptyList, "", {"PictureCheckFrame/list is a list that shows no row",
                            "PictureCheckFrame shows only its background and frame"}},
        {D::Text, "nil", {"PictureCheckFrame/caption shows \"nil\" in \"nil\""}},
        {D::Text, "nil出战时nil", {"PictureCheckFrame/caption shows \"nil\" in \"nil出战时nil\""}},
        {D::Text, "Lv nil", {"PictureCheckFrame/caption shows \"nil\" in \"Lv nil\""}},
        {D::Text, "NO_SUCH_TEXT_KEY", {"PictureCheckFrame/caption shows the text key \"NO_SUCH_TEXT_KEY\" as itself"}},
        {D::Text, key, {"PictureCheckFrame/caption shows the text key \"RETURN_TITLE\" as itself"}},
        {D::Text, "上限1000点。#r挑战", {"PictureCheckFrame/caption shows the token \"#r\" the markup did not read, in \"上限1000点。#r挑战\""}},
        {D::Text, "vanilla nilpotent", {}},
        {D::Text, "返回", {}},
        {D::Text, "Lv 30 ID: 10001", {}},
        {D::Text, "# 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* w = PictureCheckFrame::New();
        track(w);
        w->draws = c.draws;
        w->text = c.text;
        w->loadWnd();
        w->showWnd();
        EXPECT_EQ(pictureProblems(w, "Probe/PictureCheckFrame", nullptr, true), c.expected);
        w->hideWnd();
        w->unLoadWnd();
        Delete(w);
    }
}

TEST_F(RegistryTest, TheRegistryHasEachNameOnceAndEveryPathInTheModuleTable) {
    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    EXPECT_TRUE(assembleRegistry(windowFragments(), registry, delays).empty());
    EXPECT_TRUE(checkRegistryModules(registry, delays, eng().modules()).empty());
    EXPECT_EQ(registry.size(), WndsMap.size());

    // The fixed entries stand where the registry's own table puts them.
    const WndEntry* waiting = registry.find("MsgWaitingFrame");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(registry.groupOf("MsgWaitingFrame"), "Common");
    EXPECT_TRUE(waiting->init && waiting->common);
    EXPECT_EQ(registry.groupOf("LoginAuthFrame"), "22");
    EXPECT_EQ(registry.find("LoginAuthFrame")->mode, LOAD_RECYCLE);
    EXPECT_EQ(registry.groupOf("MainMenuFrame"), "25");
    EXPECT_TRUE(registry.find("MainMenuFrame")->autoshow);
    EXPECT_EQ(registry.find("MainMenuFrame")->path, "MainMenu/MainMenuFrame");
    EXPECT_EQ(registry.groups().front().key(), "Common");
}

// Fixture descriptions, named by hand since no class fills them in.
WindowDesc fixture(std::string name, std::string path, int group, std::vector<const WindowDesc*> delayed = {}) {
    WindowDesc d{.path = std::move(path), .group = group, .mode = LOAD_RECYCLE, .delayed = std::move(delayed)};
    d.name = std::move(name);
    d.load = [] {};
    return d;
}
const WindowDesc kGoodA = fixture("AFrame", "Good/AFrame", COMMON_GROUP);
const WindowDesc kClashA = fixture("AFrame", "Bad/AFrame", PRECEDURE_GAME);
const WindowDesc kUnlisted = fixture("Page", "Bad/NoPage", NO_ENTRY);
const WindowDesc kAgainA = fixture("CFrame", "Good/AFrame", PRECEDURE_GAME);
const WindowDesc kB = fixture("BFrame", "Bad/BFrame", PRECEDURE_GAME, {&kClashA, &kUnlisted});

void goodFolder(WindowFragment& f) { f.add(kGoodA); }
void clashingFolder(WindowFragment& f) {
    f.add(kClashA);
    f.add(kAgainA);
    f.add(kB);
}

TEST_F(RegistryTest, ANameOrPathStandingTwiceAndAnUndescribedDelayedWindowAreReported) {
    for (const char* text : {"WndsMap AFrame stands twice (in Common and again in 25)",
                             "WndsMap module Good/AFrame is described twice", "WndsMap BFrame has no delayed module Bad/NoPage",
                             "not in the module table"})
        expectErrorLine(text);
    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    auto problems = assembleRegistry({&goodFolder, &clashingFolder}, registry, delays);
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(registry.find("AFrame")->path, "Good/AFrame") << "the first entry is kept";
    EXPECT_EQ(registry.size(), 3u);
    EXPECT_EQ(delays["BFrame"], (std::vector<std::string>{"Bad/AFrame", "Bad/NoPage"}));

    // Against a module table that holds none of them, every path is reported.
    engine::ModuleTable empty;
    EXPECT_EQ(checkRegistryModules(registry, delays, empty).size(), 5u);
}

// The controls of a small window, each planted fault its own case: the check must name the
// window, the control and the fault, and a clean table passes.
TEST_F(RegistryTest, TheDescriptionCheckNamesEachPlantedFault) {
    using T = ui::ControlType;
    const ElemInfo box{.index_type = T::Window, .name = "box", .x = 0, .y = 0, .w = 200, .h = 100};
    auto tapped = &StandInWnd::onClickClose;
    struct Case {
        const char* fault;
        std::vector<ElemInfo> controls;
        std::vector<std::string> madeInCode;
        std::vector<std::string> repeated;
        std::string expected;  // empty: the table is sound
    };
    const Case cases[] = {
        {"sound table", {box, {.index_type = T::Button, .name = "ok", .parent = "box", .x = 10, .y = 10, .w = 50, .h = 30,
                               .font = "ht_20_cc", .color = "white", .event_name = ui::UiEvent::MouseUp, .fun_index = tapped}},
         {}, {}, ""},
        {"misspelt parent", {box, {.index_type = T::Label, .name = "tip", .parent = "bxo", .x = 0, .y = 0, .w = 10, .h = 10}},
         {}, {}, "Probe control tip: its parent bxo names no control"},
        {"child before its parent",
         {{.index_type = T::Label, .name = "tip", .parent = "box", .x = 0, .y = 0, .w = 10, .h = 10}, box},
         {}, {}, "Probe control tip: its parent box is declared after it"},
        {"parent made in code", {{.index_type = T::Label, .name = "tip", .parent = "slot1", .x = 0, .y = 0}}, {"slot1"}, {}, ""},
        {"duplicate name", {box, {.index_type = T::Label, .name = "box", .x = 0, .y = 0}}, {}, {},
         "Probe control box: the name stands twice"},
        {"name repeated on purpose", {box, {.index_type = T::Label, .name = "box", .x = 0, .y = 0}}, {}, {"box"}, ""},
        {"event without a handler",
         {box, {.index_type = T::Button, .name = "ok", .parent = "box", .x = 0, .y = 0, .event_name = ui::UiEvent::MouseUp}},
         {}, {}, "Probe control ok: an event without a handler"},
        {"unknown font", {box, {.index_type = T::Label, .name = "tip", .parent = "box", .font = "no_such_font"}}, {}, {},
         "Probe control tip: unknown font no_such_font"},
        {"unknown colour", {box, {.index_type = T::Label, .name = "tip", .parent = "box", .font = "ht_20_cc", .color = "mauvish"}},
         {}, {}, "Probe control tip: unknown colour mauvish"},
        {"out of its parent's bounds",
         {box, {.index_type = T::Label, .name = "tip", .parent = "box", .x = 150, .y = 10, .w = 100, .h = 10}}, {}, {},
         "Probe control tip: outside its parent box"},
        {"overflowing on purpose",
         {box, {.index_type = T::Label, .name = "tip", .parent = "box", .x = 150, .y = 10, .w = 100, .h = 10, .overflow = true}},
         {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        WindowDesc desc{.group = NO_ENTRY, .controls = c.controls, .madeInCode = c.madeInCode, .repeated = c.repeated};
        desc.name = "Probe";
        auto problems = checkWindowDesc(desc, ui::UiSystem::get().fonts());
        if (c.expected.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems.front(), c.expected);
        }
    }
    EXPECT_FALSE(logged("no_such_font")) << "the check asks the font set without falling back";
}

// A window's path and name are written once: a second spelling of a module path anywhere in src/
// is a second place to keep in step.
TEST_F(RegistryTest, EveryModulePathIsWrittenOnceInTheSources) {
    std::map<std::string, int> seen;
    for (FragmentFunction fn : windowFragments()) {
        WindowFragment f;
        fn(f);
        for (const auto& m : f.modules()) seen["\"" + m.path + "\""] = 0;
    }
    ASSERT_FALSE(seen.empty());
    namespace fs = std::filesystem;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(RPG_SOURCE_DIR) / "src")) {
        const auto ext = file.path().extension();
        if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (auto& [quoted, count] : seen)
            for (size_t at = body.find(quoted); at != std::string::npos; at = body.find(quoted, at + 1)) ++count;
    }
    for (const auto& [quoted, count] : seen) EXPECT_EQ(count, 1) << quoted << " is written " << count << " times in src/";
}

}  // namespace
}  // namespace rpg::test
