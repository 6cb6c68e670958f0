#pragma once
#include <array>
#include <utility>

// The game's constant tables beside the event and message catalogues. Each table is a namespace
// of constants; a subsystem adds its names to the table they belong to, or a new table here.
namespace rpg {

// Activity ids for GetActivity; each value is its own name, so logs read well.
namespace ActivityDefine {
#define RPG_ACTIVITY(n) inline constexpr const char* n = #n;
RPG_ACTIVITY(AbsoZone)
RPG_ACTIVITY(AnswerQuestion)
RPG_ACTIVITY(BrokenHistory)
RPG_ACTIVITY(CampWar)
RPG_ACTIVITY(Champion)
RPG_ACTIVITY(FinalBoss)
RPG_ACTIVITY(GlobalLegion)
RPG_ACTIVITY(GlobalWarfare)
RPG_ACTIVITY(LegionWarfare)
RPG_ACTIVITY(LightTemple)
RPG_ACTIVITY(MiWuSenLin)
RPG_ACTIVITY(MonAggress)
RPG_ACTIVITY(PuzzlePalace)
RPG_ACTIVITY(Relic)
RPG_ACTIVITY(SealedGround)
RPG_ACTIVITY(SkyTower)
RPG_ACTIVITY(TeamWarfare)
RPG_ACTIVITY(TestBrokenHistory)
RPG_ACTIVITY(Warfare)
RPG_ACTIVITY(Welfare)
#undef RPG_ACTIVITY
}  // namespace ActivityDefine

// The kinds of the game-state machine (StateManager) inside the game state: living on a map or
// fighting, each plain or in a story or an activity.
namespace state_type {
inline constexpr int NONE = 0;
inline constexpr int LIVE_BASE_STATE = 1;
inline constexpr int LIVE_STORY_STATE = 2;
inline constexpr int LIVE_ACTIVITY_BROKENHISTORY = 3;
inline constexpr int COMBAT_BASE_STATE = 11;
inline constexpr int COMBAT_STORY_STATE = 12;
inline constexpr int COMBAT_ACTION_STATE = 13;
}  // namespace state_type

// Keys of the records the server keeps for the hero (the hero record's `saveRecord`).
namespace opSaveRecordKey {
inline constexpr int IsFirstRecharge = 1;
inline constexpr int dailyRecharge = 2;
// Set once the one-time gift of the hero's VIP level has been taken.
inline constexpr int vipGifts = 72;
// The functions the tutorial has opened: the record lists their ids (GuideFuncDefine).
inline constexpr int GuideFuncOpen = 100;
// The story campaign's progress: the record's last value is the furthest stage the hero has opened.
inline constexpr int CampaignOpen = 101;
// The point shops' purchases, today and this week: the records travel as (sell row `Id`, count)
// pairs and read as a table from a row's `Id` to the pieces bought.
inline constexpr int itemMgrCountLimit = 20;
inline constexpr int itemMgrWeekLimit = 21;
// The recruit circle's records: the sweeps made so far, the free quick-recruit fights left, the end of
// the fight cool-down (server seconds) and the recruits made per pet, which travels as (entry, count)
// pairs and reads as a table from a pet entry to its count.
inline constexpr int recruitWipe = 30;
inline constexpr int RecruitBateFreeCount = 31;
inline constexpr int RecruitTime = 32;
inline constexpr int quickRecruitList = 33;
// The wing's failed feedings at its present level, which fill its bless bar.
inline constexpr int wingFaileCount = 40;
// The magic stones the hero has unlocked: a table from a stone's item entry to 1 once unlocked.
inline constexpr int magicStoneEffectList = 50;
// The skill-book board's library refreshes: while the server keeps no record the next one is free.
inline constexpr int bookLotteryCount = 41;
// The end of the hero's revive wait in the legion dungeon, in server seconds.
inline constexpr int factionmapWait = 60;
// The equipment growth goals' counts so far: base resets, attribute washes and enhancements.
inline constexpr int equipCastEvent = 80;
inline constexpr int equipRefineEvent = 81;
inline constexpr int equipEnhanceEvent = 82;
// The hero profile's records: set once the contact card's phone reward was given, the honour-point
// milestones (a table from a milestone's points to 1 claimed or 0 claimable) and the looks unlocked
// by items (a list of PetConfig entries).
inline constexpr int cardPhonePrize = 110;
inline constexpr int honorPointPrize = 111;
inline constexpr int addBody = 112;

// The ends of the chaos world's death penalty and of the revive waits of the world boss and the
// monster siege, in server seconds.
inline constexpr int robberPunishTime = 90;
inline constexpr int worldbossWait = 91;
inline constexpr int monsterSiegeWait = 92;
// The relic-mine attacks the hero has made today.
inline constexpr int relicMineCount = 120;

// The level fund: the id of the bought tier (0 or missing: none) and the levels of that tier whose
// payback is earned and not yet claimed (a list).
inline constexpr int levelFund = 130;
inline constexpr int levelFundReward = 131;
// The end of the hero's revive wait on the legion-war map, in server seconds.
inline constexpr int factionWarWait = 93;
// The camp war's inspire level bought so far (0 to 10).
inline constexpr int zhenxingInspire = 121;
// The hero's first picture share to each social network: set once the first share was recorded.
namespace firstShare {
inline constexpr int xinLang = 145;
inline constexpr int weiXin = 146;
inline constexpr int qq = 147;
}  // namespace firstShare
// The inspire levels bought for the world boss and for the monster siege (0 to 10), and the key of
// the siege buff the hero holds ("att", "criatt", "hp", "double"; a text the layer keeps).
inline constexpr int worldbossInspire = 155;
inline constexpr int monsterSiegeInspire = 156;
inline constexpr int monsterSiegeBuff = 157;
// The sky tower's restarts: those kept beside the VIP ones, and the VIP ones used today.
inline constexpr int dailyActivity = 165;
inline constexpr int skyTowerVipRestart = 166;
// The relic mines the hero lost: element 1 a list of {area, mine, taker id, taker name, end time,
// fight-back prize flag, mine type}.
inline constexpr int relicMineFailed = 185;
}  // namespace opSaveRecordKey

// The two kinds of daily top-up rewards: counted from the role's creation for seven days, or a
// limited-time activity with its own start and end.
inline constexpr int DAILY_PAY_CREATE_ROLE = 1;
inline constexpr int DAILY_PAY_LIMIT_TIME = 2;

// The quick recruit's defaults: the free fights a hero has while the server keeps no record of them.
namespace opQuickRecruitConfig {
inline constexpr int RecruitBateFreeCount = 3;
}  // namespace opQuickRecruitConfig

// Timed activities that ActivitySystem:isPlayActivityBegin tells of.
namespace opActiitiesIndex {
inline constexpr int Sacrifice = 1;
// The magic-stone rooms' timed upgrade bonus.
inline constexpr int MagicStone = 2;
// The lottery wheel of the top-up activities.
inline constexpr int ShenJiangLottery = 3;
// The chaos world's field target {area id, reward tab[, room]} handed to a team.
inline constexpr int Robber = 4;
}  // namespace opActiitiesIndex

// The activity ids of the daily and weekly activity list, by the list's keys: what the server is
// asked about (C2G_ACTIVITY_TIME_INFO) and what its state list is keyed by (ACTIVITY_STATE_LIST).
namespace OrdinaryActivityIndex {
inline constexpr int BAOXIANG = 1;
inline constexpr int QIANGDA = 2;
inline constexpr int LINGTILI = 3;
inline constexpr int ZHONGJIMOLONG = 4;
inline constexpr int DAOZEI = 5;
inline constexpr int DATI = 6;
inline constexpr int SHENDIAN = 7;
inline constexpr int HDSHUANGBEI = 9;
inline constexpr int DOUJI = 10;
inline constexpr int MODAOJILV = 13;
inline constexpr int FAZHENJILV = 14;
inline constexpr int ZHENYING = 15;
inline constexpr int JUNCHUANZHAN = 16;
inline constexpr int MOWUGONGCHENG = 17;
inline constexpr int PUZZLEPALACE = 18;
inline constexpr int DEADFIELD = 19;
}  // namespace OrdinaryActivityIndex

// Command codes of the item dialogs.
namespace DIALOG_CMD {
inline constexpr int REMOVE = 1;
inline constexpr int SPLIT = 2;
inline constexpr int EXTENDPACKET = 3;
inline constexpr int USE_EQUIP = 4;
inline constexpr int PILE = 5;
inline constexpr int USE_ZHUIBULING = 6;
inline constexpr int USE_ROLE_ITEM_BUFF = 7;
inline constexpr int USE_PET_ITEM_BUFF = 8;
inline constexpr int REMOVE_TASK_ITEM = 9;
}  // namespace DIALOG_CMD

// Keys of the confirm dialogs the player may silence for the rest of the day ("not today"); each
// value is its own name, so the stored record reads well.
namespace ConfirmFrom {
#define RPG_CONFIRM_FROM(n) inline constexpr const char* n = #n;
RPG_CONFIRM_FROM(SEND_MOONCAKE)
RPG_CONFIRM_FROM(BUY_GOLD)
RPG_CONFIRM_FROM(BUY_POWER)
RPG_CONFIRM_FROM(ONE_KEY_TURN)
RPG_CONFIRM_FROM(CALL_PET_IN_ONE)
RPG_CONFIRM_FROM(CALL_PET_IN_TEN)
RPG_CONFIRM_FROM(TURN_HOOP)
#undef RPG_CONFIRM_FROM
inline constexpr const char* const all[] = {SEND_MOONCAKE, BUY_GOLD, BUY_POWER, ONE_KEY_TURN,
                                            CALL_PET_IN_ONE, CALL_PET_IN_TEN, TURN_HOOP};
}  // namespace ConfirmFrom

// The top-up windows' defaults: the highest VIP level, and the stamina one diamond purchase gives.
inline constexpr int DEFALUT_VIP_MAX_LEVEL = 15;
namespace playerOptions {
inline constexpr int rmbGoldToPowerAdd = 120;
}  // namespace playerOptions

// The longest the wait spinner waits for an answer, in milliseconds, unless the wait is unbounded.
inline constexpr int MAX_MSG_WAIT_TIME = 15000;

// Chat channels of the chat window and the tip system's chat routes.
namespace channelType {
inline constexpr int SYSTEM = 1;
inline constexpr int WORLD = 2;
inline constexpr int FACTION = 3;
inline constexpr int TEAM = 4;
inline constexpr int SWORN = 5;
inline constexpr int AUCTION = 6;
inline constexpr int RUMOR = 7;
inline constexpr int SCHOOL = 8;
// The chat window's union tab, private chat and the nearby channel.
inline constexpr int UNION = 9;
inline constexpr int CHAT = 10;
inline constexpr int NEARBY = 11;
}  // namespace channelType

// A role's gender as the name parts and looks read it.
namespace genderOptions {
inline constexpr int MALE = 1;
inline constexpr int FEMALE = 2;
}  // namespace genderOptions

// Kinds of chat links and of the chat inserter's insertions; a chat link's type is one digit.
namespace channelOption {
inline constexpr int FACE = 1;
inline constexpr int ITEM = 2;
inline constexpr int PET = 3;
inline constexpr int VOICE = 4;
inline constexpr int PLAYER = 5;
inline constexpr int RECORD = 6;
inline constexpr int WND = 7;
}  // namespace channelOption

// Equipment qualities as the server sends them.
namespace opEquipQuality {
inline constexpr int White = 100;
inline constexpr int Bule = 101;
inline constexpr int Gold = 102;
inline constexpr int Orange = 103;
inline constexpr int Green = 104;
}  // namespace opEquipQuality

// A mail's status as the server sends it; the mail page lists the higher values first.
namespace opEmailStatus {
inline constexpr int ReadedGot = 0;    // read, attachments claimed
inline constexpr int ReadedNoGet = 1;  // read, attachments waiting
inline constexpr int UnReadNoGet = 2;  // not read yet
}  // namespace opEmailStatus

// The social networks through which the hero invites friends.
namespace opInviteType {
inline constexpr int faceBook = 1;
}  // namespace opInviteType

// Item entries the windows name in code.
namespace SpecailItemId {
// The sweep ticket: one sweep of a won story stage each.
inline constexpr int SAODANG = 6010;
// The entries whose icons stand for coins and diamonds in reward lists.
inline constexpr int FUNDS = 50001;
inline constexpr int GOLD = 50002;
// The two summon scrolls whose prize cells carry a badge in the sign-in grid.
inline constexpr int ZIZHAOHUAN = 40024;
inline constexpr int JINZHAOHUAN = 40026;
}  // namespace SpecailItemId

// Item types; the equipment types lie from PLAYER_EQUIP_START to PLAYER_EQUIP_END, both included.
namespace opItemType {
inline constexpr int PLAYER_EQUIP_START = 1;
inline constexpr int PLAYER_EQUIP_END = 10;
// The slots of equipment, and the item types that are no equipment.
inline constexpr int PLAYER_EQUIP_WEAPON = 1;
inline constexpr int PLAYER_EQUIP_CLOTH = 2;
inline constexpr int PLAYER_EQUIP_CAP = 3;
inline constexpr int PLAYER_EQUIP_BELT = 4;
inline constexpr int PLAYER_EQUIP_SHOE = 5;
inline constexpr int PLAYER_EQUIP_NECK = 6;
inline constexpr int ITEM_TYPE_MATERIAL = 30;
inline constexpr int ITEM_TYPE_ACTIVE_ITEM = 31;
// Goods (potions and the like), pet materials and magic stones; fairy equipment lies from
// ITEM_TYPE_FAIRY_START to ITEM_TYPE_FAIRY_END, both included, and counts as equipment.
inline constexpr int ITEM_TYPE_GOODS = 20;
inline constexpr int ITEM_TYPE_SUCAI = 32;
inline constexpr int ITEM_TYPE_MAGIC_STONE = 33;
inline constexpr int ITEM_TYPE_FAIRY_START = 11;
inline constexpr int ITEM_TYPE_FAIRY_END = 16;
// The four fairy slots, as the link picker's equipment kinds name them.
inline constexpr int ITEM_TYPE_FAIRY_WEAPON = 11;
inline constexpr int ITEM_TYPE_FAIRY_CLOTH = 12;
inline constexpr int ITEM_TYPE_FAIRY_CAP = 13;
inline constexpr int ITEM_TYPE_FAIRY_SHOE = 14;
// The equipment slots under the names the bag and the pet screens use.
inline constexpr int ITEM_TYPE_WEAPON = PLAYER_EQUIP_WEAPON;
inline constexpr int ITEM_TYPE_CLOTH = PLAYER_EQUIP_CLOTH;
inline constexpr int ITEM_TYPE_CAP = PLAYER_EQUIP_CAP;
inline constexpr int ITEM_TYPE_BELT = PLAYER_EQUIP_BELT;
inline constexpr int ITEM_TYPE_SHOE = PLAYER_EQUIP_SHOE;
inline constexpr int ITEM_TYPE_NECK = PLAYER_EQUIP_NECK;
// Hero souls, kept in the store itemRefStore::YingHun.
inline constexpr int ITEM_TYPE_HERO = 34;
// Equipment stones, sold with the props on the trading post.
inline constexpr int ITEM_TYPE_EQUIP_STONE = 35;
}  // namespace opItemType

// The currencies of a price: coins (the hero's `store_cash`) and diamonds (`gold`).
namespace opItemUnit {
inline constexpr int FUNDS = 1;
inline constexpr int GOLD = 2;
// Arena points (the hero's `JJCPoint`), the arena store's price unit.
inline constexpr int JJC_POINT = 11;
}  // namespace opItemUnit

// What the trading post pays for a piece of equipment: its entry's sell amount times the ratio of
// the piece's `equip_quality` (opEquipQuality), by quality.
inline constexpr std::array<std::pair<int, double>, 5> opEquipBuyRatio = {
    {{100, 1.0}, {101, 1.5}, {102, 2.0}, {103, 3.0}, {104, 5.0}}};

// The bag's kinds of items, one bag page each.
namespace opItemSuperType {
inline constexpr int ITEM_SUPER_TYPE_EQUIP = 1;
inline constexpr int ITEM_SUPER_TYPE_GOODS = 2;
inline constexpr int ITEM_SUPER_TYPE_MATERIAL = 3;
inline constexpr int ITEM_SUPER_TYPE_SOUL = 4;
inline constexpr int ITEM_SUPER_TYPE_ACTIVE_ITEM = 5;
}  // namespace opItemSuperType

// Fixed sizes of the game.
namespace defaultValue {
// The capacity of a bag page by its `opItemSuperType`: PACKET_PAGE_SIZE[superType]. An unknown kind
// has no capacity (0) and writes an error line.
struct PacketPageSize {
    int operator[](int superType) const;
};
inline constexpr PacketPageSize PACKET_PAGE_SIZE{};
}  // namespace defaultValue

// The boards `C2G_ROLE_RANK` asks for (`rankType`): players by level, combat force, number of pets
// and VIP level, and legions by level, popularity and total combat force.
namespace configRankType {
inline constexpr int RANK_PLR_LEVEL = 1;
inline constexpr int RANK_PLR_FORCE = 2;
inline constexpr int RANK_PET_NUM = 3;
inline constexpr int RNAK_VIP = 4;
inline constexpr int RANK_FACT_LEVEL = 5;
inline constexpr int RANK_FACT_REN_QI = 6;
inline constexpr int RANK_FACT_FORCE = 7;
inline constexpr int RANK_PET_MAX_FROCE = 8;
inline constexpr int RANK_EQUIP_FORCE = 9;
}  // namespace configRankType

// The two sides of the camp war.
namespace CampWarSide {
inline constexpr int MONV = 1;
inline constexpr int NVWANG = 2;
}  // namespace CampWarSide

// Server result codes the client treats apart.
namespace resultCode {
inline constexpr int RESULT_ITEM_USE = 1201;
inline constexpr int RESULT_SKILL_REALIZE_FAIL = 1202;
}  // namespace resultCode

// Sound effects of the interface.
namespace SystemSound {
inline constexpr const char* effect_itemUse = "effect_itemUse";
inline constexpr const char* effect_skillReaFail = "effect_skillReaFail";
inline constexpr const char* effect_bisha = "effect_bisha";  // an ultimate's cut-in
inline constexpr const char* effect_btnClick = "effect_btnClick";  // a press on a button or a row
inline constexpr const char* effect_win = "effect_win";            // the victory screen
inline constexpr const char* effect_xingxing = "effect_xingxing";  // a story stage's stars
inline constexpr const char* effect_chuxian = "effect_chuxian";    // a prize's glow and appearing
inline constexpr const char* effect_fail = "effect_fail";    // a lost battle
inline constexpr const char* effect_itemPick = "effect_itemPick";  // a pet picked up to be dragged
inline constexpr const char* effect_itemDrop = "effect_itemDrop";  // a dragged pet put down
inline constexpr const char* effect_zhuangbei = "effect_zhuangbei";  // a piece put on or taken off
inline constexpr const char* effect_YQshibai = "effect_YQshibai";  // a fate invite that failed
inline constexpr const char* effect_YQchenggong = "effect_YQchenggong";  // a got-pet popup showing
inline constexpr const char* effect_HDchoice = "effect_HDchoice";    // a pet event's options set
inline constexpr const char* effect_intimacyAdd = "effect_intimacyAdd";        // a pet's intimacy gained
inline constexpr const char* effect_intimacyReduce = "effect_intimacyReduce";  // a pet's intimacy lost
inline constexpr const char* effect_baodao = "effect_baodao";          // a legion sign-in
inline constexpr const char* effect_MakeLegion = "effect_MakeLegion";  // a legion founded or joined
inline constexpr const char* effect_dazao = "effect_dazao";            // a piece forged
inline constexpr const char* effect_TEANSKIL = "effect_TEANSKIL";      // an equipment slot enchanted
}  // namespace SystemSound

// Window indexes that the links of server announcements name.
namespace wndToJump {
inline constexpr int FINAL_DRAGON = 1;
inline constexpr int MESS_WORLD = 2;
inline constexpr int QRENA = 3;
inline constexpr int SKY_TOWER = 4;
inline constexpr int PET_RECRUIT = 5;
inline constexpr int ACT_WARFARE = 6;
inline constexpr int NOBLE_EXAMINE = 7;
inline constexpr int CAMPWAR = 8;
inline constexpr int MONAGGRESS = 9;
}  // namespace wndToJump

// Ids of the functions the tutorial opens (GuideSystem::isFuncOpen).
namespace GuideFuncDefine {
inline constexpr int FIELD_FUNC_HUODONG = 101;
inline constexpr int FIELD_FUNC_HUNDUN = 102;
inline constexpr int FIELD_FUNC_JINGJICHANG = 103;
inline constexpr int FIELD_FUNC_TIANKONGZHITA = 104;
inline constexpr int FIELD_FUNC_RELIC = 105;
// The main bar's five functions.
inline constexpr int FIELD_FUNC_GONGFANG = 111;
inline constexpr int FIELD_FUNC_BUXIA = 112;
inline constexpr int FIELD_FUNC_ZHENGZHAN = 113;
inline constexpr int FIELD_FUNC_TUJIAN = 114;
inline constexpr int FIELD_FUNC_JIAOYI = 115;
// The second menu's gated functions.
inline constexpr int FIELD_FUNC_JUNBU = 121;
inline constexpr int FIELD_FUNC_SHEJIAO = 122;
inline constexpr int FIELD_FUNC_JUNTUAN = 123;
inline constexpr int FIELD_FUNC_BEIBAO = 124;
inline constexpr int FIELD_FUNC_RENWU = 125;
inline constexpr int FIELD_FUNC_MODAOSHI = 126;
inline constexpr int FIELD_FUNC_RANK = 127;
}  // namespace GuideFuncDefine

// The sky-tower hub's prize choice.
namespace opSkyTowerRewardChoose {
inline constexpr int petExp = 1;
inline constexpr int playerExp = 2;
}  // namespace opSkyTowerRewardChoose

// The sky tower's highest floor: a climb above it is not open yet.
inline constexpr int opSkyTowerMaxFloor = 100;

// The activity a team is set for (TeamSystem::getTeamState): none, the sky tower, the chaos world.
// The name `NULL` of the no-activity state is a macro of the language, so it reads `NULL_` here.
namespace ConfigTeamStatus {
inline constexpr int NULL_ = 0;
inline constexpr int ACTIVITY_1 = 1;
inline constexpr int ACTIVITY_2 = 2;
inline constexpr int ACTIVITY_TEAMWARFARE = 3;
}  // namespace ConfigTeamStatus

// A team member's online state.
namespace ConfigTeamMemberStatus {
inline constexpr int ONLINE = 1;
inline constexpr int OFFLINE = 2;
}  // namespace ConfigTeamMemberStatus

// What a C2G_TEAM_QUEUE asks: get ready with the pets, cancel it, move a formation pet.
namespace ConfigTeamQueue {
inline constexpr int READY = 1;
inline constexpr int UNREADY = 2;
inline constexpr int MOVE = 3;
}  // namespace ConfigTeamQueue

// The answer to an application to the hero's team.
namespace teamAccept {
inline constexpr int OK = 1;
inline constexpr int REJECT = 2;
}  // namespace teamAccept

// What a C2G_ROLE_DETAILED_INFO asks of another player (`checkType`): the pets of a battle queue,
// the fairy, the wing.
namespace opSelectPlayerInfo {
inline constexpr int BattleTypeInfo = 1;
inline constexpr int FairyInfo = 2;
inline constexpr int WingInfo = 3;
}  // namespace opSelectPlayerInfo

// Bits of a player's `status`: a team leader, a team member.
namespace opStatusType {
inline constexpr int STATUS_TYPE_TEAM = 1;
inline constexpr int STATUS_TYPE_TEAMMATE = 2;
// In a fight, holding a ticket, and the field event's roles (the villain, the treasure carrier, the
// demon head).
inline constexpr int STATUS_TYPE_FIGHT = 4;
inline constexpr int STATUS_TYPE_TICKET = 8;
inline constexpr int STATUS_TYPE_EREN = 16;
inline constexpr int STATUS_TYPE_BAOTU = 32;
inline constexpr int STATUS_TYPE_MOTOU = 64;
}  // namespace opStatusType

// The server events of GAME_SERVER_EVENT_BROADCAST's `serverEvent`: the free stamina's claim period
// begins or ends.
namespace ConfigServerEvent {
inline constexpr int BEGIN_GET_POWER = 1;
inline constexpr int END_GET_POWER = 2;
// The sacrifice's timed success bonus begins or ends.
inline constexpr int SACRIFICE_SUCCESS_BEGIN = 3;
inline constexpr int SACRIFICE_SUCCESS_END = 4;
// The magic-stone rooms' timed upgrade bonus begins or ends.
inline constexpr int MAGIC_STONE_SUCCESS_BEGIN = 5;
inline constexpr int MAGIC_STONE_SUCCESS_END = 6;
}  // namespace ConfigServerEvent

// Indexes of the daily activities in the answer to a team's entry notice (C2G_DAILY_ENTER_NOTICE_RET).
namespace opDailyIndex {
inline constexpr int Six = 6;
}  // namespace opDailyIndex

// The kinds of object a fighter's `type_id` tells: a pet, or anything else (monsters, players).
namespace objectType {
inline constexpr int OBJECT_TYPE_PLAYER = 1;
inline constexpr int OBJECT_TYPE_PET = 2;
inline constexpr int OBJECT_TYPE_MONSTER = 3;
}  // namespace objectType

// Item subtypes: the four magic-stone colours are consecutive subtypes from the green one.
namespace opItemSubType {
inline constexpr int ITEM_TYPE_MAGIC_STONE_BEGIN = 1100;
inline constexpr int ITEM_TYPE_MAGIC_STONE_GEEN = 1100;
inline constexpr int ITEM_TYPE_MAGIC_STONE_BULE = 1101;
inline constexpr int ITEM_TYPE_MAGIC_STONE_PURPLE = 1102;
inline constexpr int ITEM_TYPE_MAGIC_STONE_GOLD = 1103;
// The five grades of pet soul card, consecutive from the gray one.
inline constexpr int PET_SOUL_FETE_BEGIN = 85;
inline constexpr int PET_SOUL_FETE_GRAY = 85;
inline constexpr int PET_SOUL_FETE_GREEN = 86;
inline constexpr int PET_SOUL_FETE_BLUE = 87;
inline constexpr int PET_SOUL_FETE_PURPLE = 88;
inline constexpr int PET_SOUL_FETE_GOLD = 89;
// The five grades of hero soul card, consecutive from the gray one.
inline constexpr int PLR_SOUL_FETE_BEGIN = 90;
inline constexpr int PLR_SOUL_FETE_GRAY = 90;
inline constexpr int PLR_SOUL_FETE_GREEN = 91;
inline constexpr int PLR_SOUL_FETE_BLUE = 92;
inline constexpr int PLR_SOUL_FETE_PURPLE = 93;
inline constexpr int PLR_SOUL_FETE_GOLD = 94;
// The grades of pet materials, the trading post's pet-material sub-tabs.
inline constexpr int ITEM_SUBTYPE_COMMON = 0;
inline constexpr int ITEM_SUBTYPE_MATERIAL_GREEN = 1;
inline constexpr int ITEM_SUBTYPE_MATERIAL_BLUE = 2;
inline constexpr int ITEM_SUBTYPE_MATERIAL_PURPLE = 3;
inline constexpr int ITEM_SUBTYPE_MATERIAL_GOLD = 4;
// The six kinds of weapon, one tab each in the weapon forge.
inline constexpr int ITEM_SUBTYPE_WEAPON_HALF_DAGGER = 1;
inline constexpr int ITEM_SUBTYPE_WEAPON_SWORD_SHIELD = 2;
inline constexpr int ITEM_SUBTYPE_WEAPON_DAGGER = 3;
inline constexpr int ITEM_SUBTYPE_WEAPON_BLUNDERBUSS = 4;
inline constexpr int ITEM_SUBTYPE_WEAPON_EVIL_WAND = 5;
inline constexpr int ITEM_SUBTYPE_WEAPON_HOLY_WAND = 6;
// The kinds of equipment stone (templates of type ITEM_TYPE_EQUIP_STONE).
inline constexpr int ITEM_SUB_TYPE_EQUIP_ATT_STONE = 1201;
inline constexpr int ITEM_SUB_TYPE_EQUIP_HP_STONE = 1202;
inline constexpr int ITEM_SUB_TYPE_EQUIP_DEF_STONE = 1203;
inline constexpr int ITEM_SUB_TYPE_EQUIP_NDEF_STONE = 1204;
inline constexpr int ITEM_SUB_TYPE_EQUIP_SPEED_STONE = 1205;
inline constexpr int ITEM_SUB_TYPE_EQUIP_CRITICAL_STONE = 1206;
inline constexpr int ITEM_SUB_TYPE_EQUIP_CRI_ATT_STONE = 1207;
inline constexpr int ITEM_SUB_TYPE_EQUIP_NCRI_STONE = 1208;
inline constexpr int ITEM_SUB_TYPE_EQUIP_DODGE_STONE = 1209;
inline constexpr int ITEM_SUB_TYPE_EQUIP_BOUND_STONE = 1210;
inline constexpr int ITEM_SUB_TYPE_EQUIP_SILENT_STONE = 1211;
inline constexpr int ITEM_SUB_TYPE_EQUIP_NSILENT_STONE = 1212;
inline constexpr int ITEM_SUB_TYPE_EQUIP_DECRI_STONE = 1213;
inline constexpr int ITEM_SUB_TYPE_EQUIP_SKILL_STONE = 1214;
inline constexpr int ITEM_SUB_TYPE_EQUIP_LOCK_STONE = 1215;
}  // namespace opItemSubType

// A pet's magic-stone slot that holds no stone (`magicStoneActiveList`): open and empty, or locked.
// A slot holding a stone has the stone's item entry instead, always above 1.
namespace opPetMagicStoneStatus {
inline constexpr int UnActive = 0;
inline constexpr int Active = 1;
}  // namespace opPetMagicStoneStatus

// The level cap of heroes and pets (the last level of PlayerExpConfig).
namespace HeroConfig {
inline constexpr int MAX_LEVEL = 40;
}  // namespace HeroConfig

// The legion's catalogues: the posts by id (a smaller id is a higher post; every other id is an
// ordinary member), the price of a new legion in diamonds, the top legion level and the number of
// legions a server holds at most.
namespace opFactionOfficeOptions {
inline constexpr int LEADER = 1;
inline constexpr int SUB_LEADER = 2;
inline constexpr int ELDER = 3;
}  // namespace opFactionOfficeOptions
namespace opFactionBaseOptions {
inline constexpr int CREATE_GOLD = 500;
}  // namespace opFactionBaseOptions
namespace opFactionDefaultValue {
inline constexpr int FACTION_MAX_LEVEL = 10;
}  // namespace opFactionDefaultValue
namespace defaultValue {
inline constexpr int DEFAULT_FACTION_COUNT = 200;
inline constexpr int DEFAULT_FACTION_APPLY = 50;
}  // namespace defaultValue

// Relic mine sizes.
namespace opRelicMineType {
inline constexpr int Small = 1;
inline constexpr int Middle = 2;
inline constexpr int Big = 3;
}  // namespace opRelicMineType

// The relic mines' rules: the attacks a hero may make a day and the seconds a newly taken mine
// keeps its product choice open.
namespace opRelicExploreConfig {
inline constexpr int FightCount = 5;
inline constexpr int ReciprocalTime = 300;
}  // namespace opRelicExploreConfig

// A held mine's yield multiplier by the hour of its holding (1 to 6).
namespace opRelicMineProduceRatio {
inline constexpr double timeRatioConfig[6] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
}  // namespace opRelicMineProduceRatio

// The abso zone's rules: the lowest hero level that may enter.
namespace opDeadFieldConfig {
inline constexpr int limitLevel = 30;
}  // namespace opDeadFieldConfig

// The misty forest's two skills, by the id C2G_FOG_FOREST_USE_SKILL sends.
namespace opFogForestSkillIndex {
inline constexpr int guideDoor = 1;
inline constexpr int godBless = 2;
}  // namespace opFogForestSkillIndex

// The misty forest's rules: the top layer, the full length of the layer progress. A setting of the
// game's rules, not a constant: the tests change it.
namespace opFogForestConfig {
inline int maxLayer = 10;
}  // namespace opFogForestConfig

}  // namespace rpg
