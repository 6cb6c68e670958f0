// The one place where the layer's parts are listed. A subsystem adds its system, its message
// group, its data tables and its text table here, one line each.
#include "game/logic/DataTables.h"
#include "game/logic/DevCommands.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/messages/MapEventMessages.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/messages/DailyMessages.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/messages/MapMessages.h"
#include "game/logic/messages/PayMessages.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/messages/PromotionMessages.h"
#include "game/logic/messages/PromotionPanelMessages.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/messages/PetEquipMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/messages/PetRecruitRunMessages.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/messages/QuestMessages.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/messages/SealedGroundMessages.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/messages/ServerEvent.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/messages/ShopMessages.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/messages/EntryPageMessages.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/messages/LegionWarMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/MapEventSystem.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/MailSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/SkillSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/logic/systems/PointShopNews.h"
#include "game/logic/messages/PointShopMessages.h"
#include "game/logic/messages/LotteryMessages.h"
#include "game/logic/systems/VipSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/logic/messages/RelicMessages.h"
#include "game/logic/messages/SevenDayMessages.h"
#include "game/logic/messages/SkyTowerMessages.h"
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/FogForest.h"

namespace rpg {

// The table gives the code that starts the layer three steps for each system without naming its
// type: define the class, reach the instance, release it. systemEntry fills an entry with function
// pointers, so building the list defines no class and creates no system; that happens when the
// pointers are called. A system missing here still compiles and links wherever getInstance is used
// on it, as GamePrecedure does with ActivitySystem and StateManager, but nothing that walks this
// table would define it, let it register its answers or release it.
const std::vector<GameSystemEntry>& gameSystems() {
    // The position of a line is the system's place in the start order, with Config first, so a new
    // line belongs after the systems it needs at its own start. A type may stand here once only: a
    // second line would reach the same singleton again, and a walk over the table would handle it
    // twice. Each type has to derive from GameSystem, or the cast in systemEntry does not compile.
    // The names ending in Answers are systems like the others and go through the same three steps.
    static const std::vector<GameSystemEntry> list{
        systemEntry<Config>(),
        systemEntry<ServerClock>(),
        systemEntry<ServerEventRelay>(),
        systemEntry<RoleSystem>(),
        systemEntry<StateManager>(),
        systemEntry<GameAccount>(),
        systemEntry<WordFilter>(),
        systemEntry<LoginSystem>(),
        systemEntry<ItemSystem>(),
        systemEntry<FairySystem>(),
        systemEntry<PetSystem>(),
        systemEntry<PetInteractAnswers>(),
        systemEntry<TeamSystem>(),
        systemEntry<FightSystem>(),
        systemEntry<CampaignSystem>(),
        systemEntry<ActivitySystem>(),
        systemEntry<GuideSystem>(),
        systemEntry<TaskSystem>(),
        systemEntry<TaskExecutor>(),
        systemEntry<TaskDialogue>(),
        systemEntry<MovieSystem>(),
        systemEntry<MapSystem>(),
        systemEntry<WingSystem>(),
        systemEntry<FriendSystem>(),
        systemEntry<MailSystem>(),
        systemEntry<BuffSystem>(),
        systemEntry<FastJumpSystem>(),
        systemEntry<ClubSystem>(),
        systemEntry<SkillSystem>(),
        systemEntry<VipSystem>(),
        systemEntry<ChatAnswers>(),
        systemEntry<PlayerCardAnswers>(),
        systemEntry<PaySystem>(),
        systemEntry<RechargeActivityAnswers>(),
        systemEntry<TradeAnswers>(),
        systemEntry<EquipMakeSystem>(),
        systemEntry<PetRankAnswers>(),
        systemEntry<ChampionAnswers>(),
        systemEntry<RoleHonorAnswers>(),
        systemEntry<PromotionAnswers>(),
        systemEntry<MapEventSystem>(),
        systemEntry<PromotionPanelAnswers>(),
        systemEntry<RelicAnswers>(),
        systemEntry<PointShopNews>(),
        systemEntry<LotteryAnswers>(),
        systemEntry<SkyTowerAnswers>(),
        systemEntry<AbsoZoneAnswers>(),
        systemEntry<FogForestAnswers>(),
    };
    // The list is built on the first call and lives on, so the reference stays valid for callers
    // that keep it, and later calls return the same entries.
    return list;
}

// Each entry is a function that takes nothing and returns nothing, and it is stored here without
// being called, so asking for the list registers no message. The caller has to run every entry
// before the systems set their handlers in registerAnswers, because those handlers are attached to
// message classes that must exist by then. For that reason a system may answer messages of any
// group, wherever the two stand in their lists.
const std::vector<void (*)()>& gameMessageGroups() {
    // A subsystem that both sends messages and keeps state from their answers needs a line here
    // and one in gameSystems: registerPetRankMessages goes with PetRankAnswers, and
    // registerRelicMessages with RelicAnswers. The lists do not match line for line, and some
    // groups, such as registerShopMessages, have no system of the same name. A register function
    // that is declared but not listed raises no compile error, so a forgotten line shows only at
    // run time, when its messages are used.
    static const std::vector<void (*)()> list{
        &registerServerEventMessages,
        &registerRoleMessages,
        &registerItemMessages,
        &registerServerClockMessages,
        &registerServiceRequests,
        &registerShopMessages,
        &registerLoginMessages,
        &registerFriendMessages,
        &registerDailyMessages,
        &registerMapMessages,
        &registerHudRequests,
        &registerActorMessages,
        &registerWingFightMessages,
        &registerWingMessages,
        &registerFightMessages,
        &registerPetMessages,
        &registerPetActiveMessages,
        &registerPetEquipMessages,
        &registerPetGrowthMessages,
        &registerPetInteractMessages,
        &registerPetRecruitRunMessages,
        &registerChatMessages,
        &registerPlayerCardMessages,
        &registerActivityMessages,
        &registerEquipMessages,
        &registerMagicStoneMessages,
        &registerQuestMessages,
        &registerPayMessages,
        &registerRechargeActivityMessages,
        &registerLegionMessages,
        &registerSealedGroundMessages,
        &registerFairyMessages,
        &registerTeamMessages,
        &registerTradeMessages,
        &registerSacrificeMessages,
        &registerRankMessages,
        &registerPetRankMessages,
        &registerChampionMessages,
        &registerHeroProfileMessages,
        &registerPromotionMessages,
        &registerMapEventMessages,
        &registerChaosWorldMessages,
        &registerEntryPageMessages,
        &registerPromotionPanelMessages,
        &registerRelicMessages,
        &registerTournamentMessages,
        &registerWelfareMessages,
        &registerLegionWarMessages,
        &registerPointShopMessages,
        &registerSevenDayMessages,
        &registerLotteryMessages,
        &registerSkyTowerMessages,
        &registerAbsoZoneMessages,
        &registerFogForestMessages,
    };
    return list;
}

// Defines the classes that are not systems and so have no entry in gameSystems to define them. The
// application states are not covered either: defineGamePrecedures does that for them. A new family
// of classes gets its own define function, called from here.
void defineGameClasses() {
    // ActivityBase has no parent, hence the null pointer. It comes before the other calls because
    // redefine takes the parent's class record as an argument: a class that names a base as its
    // parent needs that base defined already.
    redefine<ActivityBase>(nullptr);
    defineSceneClasses();
    defineMapActivityClasses();
    defineHudActivityClasses();
    defineTimedActivityClasses();
    defineChampionClasses();
}

// Pairs the name by which code asks for a table with the file that holds its rows. The name is a
// plain text at the place of use: FuncInfoConfig in GuideTables.cpp passes "FuncInfoConfig" to
// GetDataRow, which finds its rows through the entry of that name here. The compiler does not
// connect the two, so renaming an entry means searching for the text in the callers too. Asking
// for the list only returns names and paths; no file is opened here.
const std::vector<DataTableEntry>& dataTableList() {
    // A name cannot be worked out from its path, nor the path from the name. NetMsgConfig is read
    // from netmsg_cns.csv, SevenDayDetailPrizeConfig from SevenDayDetailPrize.csv, and
    // moneyIconConfig differs from its file MoneyIconConfig.csv in the first letter. Names mix
    // upper and lower case at the start, as in SkyTowerVipConfig and skyTowerFirstPassConfig, so
    // copy them exactly. The paths need the same care, since some platforms have file systems that
    // tell the cases apart. The folder is no guide to the position either: TaskHeroConfig stands
    // among the pet tables but lies under Task.
    static const std::vector<DataTableEntry> list{
        {"CampaignConfig", "data/config/Campaign/CampaignConfig.csv"},
        {"campaignExciteConfig", "data/config/Campaign/campaignExciteConfig.csv"},
        {"NetMsgConfig", "data/config/Localize/netmsg_cns.csv"},
        {"InfoMsgConfig", "data/config/Localize/infomsg_cns.csv"},
        {"ItemConfig", "data/config/Item/ItemConfig.csv"},
        {"AbilityConfig", "data/config/Item/AbilityConfig.csv"},
        {"EquipConfigNew2", "data/config/Item/EquipConfigNew2.csv"},
        {"EquipResonateEffectConfig", "data/config/Item/EquipResonateEffectConfig.csv"},
        {"NormalEquipConfig", "data/config/Item/NormalEquipConfig.csv"},
        {"FairySuitConfig", "data/config/Item/FairySuitConfig.csv"},
        {"SpecialEquip", "data/config/Item/SpecialEquip.csv"},
        {"LegendQualityImage", "data/config/Item/LegendQualityImage.csv"},
        {"EquipQualityImage", "data/config/Item/EquipQualityImage.csv"},
        {"FairyQualityImage", "data/config/Item/FairyQualityImage.csv"},
        {"StoneEffectConfig", "data/config/Item/StoneEffectConfig.csv"},
        {"MagicStoneInstructConfig", "data/config/Item/MagicStoneInstructConfig.csv"},
        {"GemConfigEffects", "data/config/Item/GemConfigEffects.csv"},
        {"EquipPromoteConfig", "data/config/Item/EquipPromoteConfig.csv"},
        {"Legendequip", "data/config/Item/Legendequip.csv"},
        {"StoneCompoundsConfig", "data/config/Item/StoneCompoundsConfig.csv"},
        {"EquipEnhance", "data/config/Item/EquipEnhance.csv"},
        {"ReplaceAttributeConfig", "data/config/Item/ReplaceAttributeConfig.csv"},
        {"TradeItemConfig", "data/config/Item/TradeItemConfig.csv"},
        {"itemTrade", "data/config/Item/itemTrade.csv"},
        {"ItemLocationConfig", "data/config/Item/ItemLocationConfig.csv"},
        {"SuperItemUseConfig", "data/config/Item/SuperItemUseConfig.csv"},
        {"PetBreakThroughItemConfig", "data/config/Pet/PetBreakThroughItemConfig.csv"},
        {"PetConfig", "data/config/Pet/PetConfig.csv"},
        {"PetAdvanceConfig", "data/config/Pet/PetAdvanceConfig.csv"},
        {"PetAppreciateConfig", "data/config/Pet/PetAppreciateConfig.csv"},
        {"PetBreakConfig", "data/config/Pet/PetBreakConfig.csv"},
        {"PetAwakeAdvanceConfig", "data/config/Pet/PetAwakeAdvanceConfig.csv"},
        {"PetConversationConfig", "data/config/Pet/PetConversationConfig.csv"},
        {"TaskHeroConfig", "data/config/Task/TaskHeroConfig.csv"},
        {"PetLinkAwakeConfig", "data/config/Pet/PetLinkAwakeConfig.csv"},
        {"SpecialPetToCallConfig", "data/config/Pet/SpecialPetToCallConfig.csv"},
        {"TJPetQualityImage", "data/config/Pet/TJPetQualityImage.csv"},
        {"SpecialPetAdvanceConfig", "data/config/Pet/SpecialPetAdvanceConfig.csv"},
        {"TaskConfig", "data/config/Task/TaskConfig.csv"},
        {"TaskDescribe", "data/config/Task/TaskDescribe.csv"},
        {"DialogBoxConfig", "data/config/Task/DialogBoxConfig.csv"},
        {"MapConfig", "data/config/Map/MapConfig.csv"},
        {"NpcConfig", "data/config/Npc/NpcConfig.csv"},
        {"NPCMask", "data/config/Npc/NPCMask.csv"},
        {"BrokenMapConfig", "data/config/Map/BrokenMapConfig.csv"},
        {"RobberConfig", "data/config/Activity/RobberConfig.csv"},
        {"RobberBoxConfig", "data/config/Activity/RobberBoxConfig.csv"},
        {"SealedGroundConfig", "data/config/Activity/SealedGroundConfig.csv"},
        {"NationalDayRuleConfig", "data/config/Activity/NationalDayRuleConfig.csv"},
        {"WingAdvancedSkillRuleConfig", "data/config/Wing/WingAdvancedSkillRuleConfig.csv"},
        {"PetPushEventConfig", "data/config/Pet/PetPushEventConfig.csv"},
        {"PetInteractEventLibConfig", "data/config/Pet/PetInteractEventLibConfig.csv"},
        {"PetInteractEventChooseConfig", "data/config/Pet/PetInteractEventChooseConfig.csv"},
        {"PetInteractionConfig", "data/config/Pet/PetInteractionConfig.csv"},
        {"nameConfig", "data/config/Login/nameConfig.csv"},
        {"UpdateNoticeConfig", "data/config/Localize/update_notice.csv"},
        {"WordFilterConfig", "data/config/Localize/wordfilter.csv"},
        {"MapEnterList", "data/config/Map/MapEnterList.csv"},
        {"MapCampaignList", "data/config/Map/MapCampaignList.csv"},
        {"TimeNotificationConfig", "data/config/Notice/TimeNotificationConfig.csv"},
        {"NoticeUrlConfig", "data/config/Notice/NoticeUrlConfig.csv"},
        {"NoticeContentUrlConfig", "data/config/Notice/NoticeContentUrlConfig.csv"},
        {"FuncInfoConfig", "data/config/Guide/FuncInfoConfig.csv"},
        {"GuideStepConfig", "data/config/Guide/GuideStepConfig.csv"},
        {"PlayerExpConfig", "data/config/Hero/PlayerExpConfig.csv"},
        {"OpenServiceActivityConfig", "data/config/Activity/OpenServiceActivityConfig.csv"},
        {"FunTipsConfig", "data/config/Item/FunTipsConfig.csv"},
        {"moneyIconConfig", "data/config/Item/MoneyIconConfig.csv"},
        {"RoleHonorConfig", "data/config/Hero/RoleHonorConfig.csv"},
        {"SpiritSkillConfig", "data/config/Wing/SpiritSkillConfig.csv"},
        {"WingExpConfig", "data/config/Wing/WingExpConfig.csv"},
        {"WingImageUnlockConfig", "data/config/Wing/WingImageUnlockConfig.csv"},
        {"WingSkillHoleConfig", "data/config/Wing/WingSkillHoleConfig.csv"},
        {"WingSkillUnlockConfig", "data/config/Wing/WingSkillUnlockConfig.csv"},
        {"SkillConfig", "data/config/Skill/SkillConfig.csv"},
        {"SkillInfoConfig", "data/config/Skill/SkillInfoConfig.csv"},
        {"EquipAddStarConfig", "data/config/Item/EquipAddStarConfig.csv"},
        {"AttackElemInfo", "data/config/Fight/AttackElemInfo.csv"},
        {"PetQuickRecruitConfig", "data/config/Pet/PetQuickRecruitConfig.csv"},
        {"VipPrivilege", "data/config/Hero/VipPrivilege.csv"},
        {"OnLineQuestionConfig", "data/config/Activity/OnLineQuestionConfig.csv"},
        {"FakeChatConfig", "data/config/Chat/FakeChatConfig.csv"},
        {"BodyChangeConfig", "data/config/Hero/BodyChangeConfig.csv"},
        {"RechargeConfig", "data/config/Pay/RechargeConfig.csv"},
        {"VIPExplain", "data/config/Pay/VIPExplain.csv"},
        {"VipEXP", "data/config/Pay/VipEXP.csv"},
        {"VipGiftsConfig", "data/config/Pay/VipGiftsConfig.csv"},
        {"opBuyFundsLevelConfig", "data/config/Pay/opBuyFundsLevelConfig.csv"},
        {"SacrificeConfig", "data/config/Item/SacrificeConfig.csv"},
        {"SacrificeSkillConfig", "data/config/Item/SacrificeSkillConfig.csv"},
        {"EffectConfig", "data/config/Item/EffectConfig.csv"},
        {"SuperVipImageConfig", "data/config/Pay/SuperVipImageConfig.csv"},
        {"FairyGrowConfig", "data/config/Fairy/FairyGrowConfig.csv"},
        {"FairyReformConfig", "data/config/Fairy/FairyReformConfig.csv"},
        {"FairyExpConfig", "data/config/Fairy/FairyExpConfig.csv"},
        {"FairyConfig", "data/config/Fairy/FairyConfig.csv"},
        {"FairySkillConfig", "data/config/Fairy/FairySkillConfig.csv"},
        {"FairyEquipEnhanceConfig", "data/config/Fairy/FairyEquipEnhanceConfig.csv"},
        {"FairyEquipConfig", "data/config/Fairy/FairyEquipConfig.csv"},
        {"FairyEquipResonateConfig", "data/config/Fairy/FairyEquipResonateConfig.csv"},
        {"FairyEquipExchangeConfig", "data/config/Fairy/FairyEquipExchangeConfig.csv"},
        {"VipBuffConfig", "data/config/Hero/VipBuffConfig.csv"},
        {"EquipmakeConfig", "data/config/Item/EquipmakeConfig.csv"},
        {"CombatTeamVipConfig", "data/config/Friend/CombatTeamVipConfig.csv"},
        {"CombatTeamFetterConfig", "data/config/Friend/CombatTeamFetterConfig.csv"},
        {"InviteFriendPrize", "data/config/Friend/InviteFriendPrize.csv"},
        {"ChampionRankPrizeConfig", "data/config/Activity/ChampionRankPrizeConfig.csv"},
        {"ExciteServerFirstConfig", "data/config/Campaign/ExciteServerFirstConfig.csv"},
        {"skyTowerServerRankPrizeConfig", "data/config/Activity/skyTowerServerRankPrizeConfig.csv"},
        {"opMagicStoneConfig", "data/config/Item/opMagicStoneConfig.csv"},
        {"GemExpConfig", "data/config/Item/GemExpConfig.csv"},
        {"MagicStoneSmeltConfig", "data/config/Item/MagicStoneSmeltConfig.csv"},
        {"EveryDayFirstPayConfig", "data/config/Pay/EveryDayFirstPayConfig.csv"},
        {"EquipGrowEventConfig", "data/config/Pay/EquipGrowEventConfig.csv"},
        {"HonorPointPrizeConfig", "data/config/Hero/HonorPointPrizeConfig.csv"},
        {"WorldQuestionConfig", "data/config/Activity/WorldQuestionConfig.csv"},
        {"MonAggressBoss", "data/config/Activity/MonAggressBoss.csv"},
        {"RelicMineConfig", "data/config/Activity/RelicMineConfig.csv"},
        {"PrizeConfig", "data/config/Activity/PrizeConfig.csv"},
        {"LevelFundConfig", "data/config/Activity/LevelFundConfig.csv"},
        {"ChoujiangConfig", "data/config/Activity/ChoujiangConfig.csv"},
        {"AmbassadorAchieve", "data/config/Activity/AmbassadorAchieve.csv"},
        {"DailySharePrize", "data/config/Activity/DailySharePrize.csv"},
        {"SellItemConfig", "data/config/Item/SellItemConfig.csv"},
        {"SevenDayDetailPrizeConfig", "data/config/Activity/SevenDayDetailPrize.csv"},
        {"SevenDayPrizeConfig", "data/config/Activity/SevenDayPrize.csv"},
        {"SkyTowerVipConfig", "data/config/Activity/SkyTowerVipConfig.csv"},
        {"skyTowerFirstPassConfig", "data/config/Activity/skyTowerFirstPassConfig.csv"},
        {"AbsoZoneConfig", "data/config/Activity/AbsoZoneConfig.csv"},
        {"AbsoZoneExcite", "data/config/Activity/AbsoZoneExcite.csv"},
        {"AbsoZoneSExcite", "data/config/Activity/AbsoZoneSExcite.csv"},
        {"ForestConfig", "data/config/Activity/ForestConfig.csv"},
        {"ForestTaskConfig", "data/config/Activity/ForestTaskConfig.csv"},
        {"ForestQuestionLibConfig", "data/config/Activity/ForestQuestionLibConfig.csv"},
    };
    // As with the systems, one list is built on the first call and shared by all callers; it is
    // const, so a table cannot be added at run time through this reference.
    return list;
}

// Lists files only, without a name for each, unlike dataTableList: code cannot pick one of these
// tables by a name given here. A file whose rows are asked for by table name belongs in
// dataTableList even when it lies in the Localize folder, as those of NetMsgConfig, InfoMsgConfig,
// UpdateNoticeConfig and WordFilterConfig do.
const std::vector<const char*>& textTableList() {
    // The vector keeps bare pointers and copies no characters. String literals last as long as the
    // program, so the pointers stay valid; a path put together at run time would need an owner
    // that lives as long as this list.
    static const std::vector<const char*> list{
        "data/config/Localize/common_cns.csv",
        "data/config/Localize/equip_upgrade_cns.csv",
        "data/config/Localize/fairy_cns.csv",
        "data/config/Localize/equip_make_cns.csv",
        "data/config/Localize/legion_cns.csv",
        "data/config/Localize/workshop_cns.csv",
        "data/config/Localize/rank_cns.csv",
        "data/config/Localize/gem_cns.csv",
        "data/config/Localize/topup_cns.csv",
        "data/config/Localize/hero_cns.csv",
        "data/config/Localize/promotion_cns.csv",
        "data/config/Localize/activity_pages_cns.csv",
        "data/config/Localize/promotion_panels_cns.csv",
        "data/config/Localize/tournament_cns.csv",
        "data/config/Localize/welfare_cns.csv",
        "data/config/Localize/legion_war_cns.csv",
        "data/config/Localize/point_shops_cns.csv",
        "data/config/Localize/seven_day_cns.csv",
        "data/config/Localize/global_legion_war_cns.csv",
        "data/config/Localize/lottery_cns.csv",
        "data/config/Localize/global_tournament_cns.csv",
        "data/config/Localize/world_boss_cns.csv",
        "data/config/Localize/sky_tower_cns.csv",
        "data/config/Localize/abso_zone_cns.csv",
        "data/config/Localize/fog_forest_cns.csv",
        "data/config/Localize/chaos_field_cns.csv",
        "data/config/Localize/relic_defend_cns.csv",
        "data/config/Localize/chaos_box_cns.csv",
    };
    return list;
}

}  // namespace rpg
