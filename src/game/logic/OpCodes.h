/*
 * Turns two written lists of messages into 16-bit constants at compile time, one namespace for
 * each server. Each list is a macro that takes another macro and applies it to every line, so the
 * same lines yield the constants here and the catalogue rows behind opcodeList(). Every number
 * passes through one checked function, which stops the build when a line leaves its block. The
 * helpers must stand before the expansions that call them, and the list macros stay defined after
 * the header because the catalogue's source expands them again.
 */
#pragma once
#include <cstdint>
#include <vector>

namespace rpg {

// Message ids, 16-bit on the wire. Each subsystem owns a block of 100 ids: in `opCodes` (the game
// server) subsystem n uses n * 100 to n * 100 + 99; in `LoginOpcodes` (the login server) it uses
// 30000 + n * 100 onward. Both servers' ids share the one message factory, so the two ranges never
// meet. A message is one line: its name, its subsystem and its place in the block; a test checks
// that no id stands twice.
namespace opcode_block {
// Both the width of a block and the factor that places it, so the last id of one block touches the
// first of the next: subsystem 5 ends at 599 and subsystem 6 starts at 600. Changing it would
// renumber nearly every message on the wire at once, and the server has to use the same numbers.
inline constexpr int kBlockSize = 100;
// The highest subsystem number a line may use, raised when a new block is added. Numbers below it
// may stand empty: neither list has a line for subsystem 2. It also bounds the game range, which
// now ends at 34 * 100 + 99 = 3499; up to 299 that range would still end below 30000, where the
// login numbers begin.
inline constexpr int kLastSubsystem = 34;
// Added to every login id and to no game id. With the present limits game ids lie in 100 to 3499
// and login ids in 30100 to 33499, so the same subsystem and offset can be used in both lists. The
// base must stay above the highest game id, and at 62036 or less, since 62036 + 3499 = 65535 is
// the last value a 16-bit id can hold.
inline constexpr int kLoginBase = 30000;
// Being consteval, it runs in the compiler and costs nothing at run time; its arguments must be
// constants. A throw that is reached there is not a constant expression, so a bad line in a list
// becomes a build error at its constant instead of an exception in the game. The parameters are
// plain int so that a negative or too large number arrives here unchanged and can be refused,
// where a 16-bit parameter could already have wrapped it.
consteval uint16_t id(int base, int subsystem, int offset) {
    // Numbering starts at 1, so ids 0 to 99 and 30000 to 30099 are never produced, and an id of 0
    // cannot belong to a listed message. A line with subsystem 35 stops the build here until
    // kLastSubsystem is raised.
    if (subsystem < 1 || subsystem > kLastSubsystem) throw "subsystem number out of range";
    // Without this bound an offset could spill into the neighbouring block: subsystem 5 with
    // offset 100 would give 600, the id that subsystem 6 with offset 0 already has. With it, two
    // lines of one list share an id only when both their subsystem and their offset are equal.
    if (offset < 0 || offset >= kBlockSize) throw "message offset outside the subsystem's block";
    // The sum is made in int and narrowed last. Within the checked limits the cast loses nothing:
    // the largest result is 30000 + 3400 + 99 = 33499. That is above 32767, so ids must be kept
    // unsigned; a signed 16-bit variable would turn login ids from subsystem 28 upward negative. A
    // worked line: subsystem 34 with offset 63 on base 0 gives 3463.
    return static_cast<uint16_t>(base + subsystem * kBlockSize + offset);
}
}  // namespace opcode_block

// The game server's messages, as calls of whatever macro is passed as X. The lines are not sorted
// and a subsystem can appear in several places: block 5 holds offsets 10 to 36 near the top and 90
// to 98 much further down. Search the whole list for a free offset before adding a line, because
// two names with the same number still compile. Each line but the last needs its trailing
// backslash, and a line comment inside would swallow the rest of the list, since lines are joined
// before comments are removed. Changing a pair changes the id on the wire.
#define RPG_GAME_OPCODE_LIST(X)              \
    X(G2C_FIRE_EVENT, 1, 0)                  \
    X(G2C_HERO_INFO_UPDATE, 1, 1)            \
    X(G2C_SERVER_TIME, 1, 2)                 \
    X(G2C_ACTIVITY_LIST, 1, 3)               \
    X(C2G_ENTER_GAME, 3, 0)                  \
    X(G2C_ENTER_GAME, 3, 1)                  \
    X(G2C_ITEM_STORE, 5, 10)                 \
    X(G2C_ITEM_UPDATE, 5, 11)                \
    X(G2C_ITEM_DELETE, 5, 12)                \
    X(C2G_ITEM_BUY, 5, 30)                   \
    X(C2G_ITEM_USE, 5, 31)                   \
    X(C2G_ITEM_USE_EX, 5, 32)                \
    X(C2G_EQUIP_IDENTIFY, 5, 33)             \
    X(G2C_EQUIP_IDENTIFY, 5, 34)             \
    X(C2G_GET_SURPRIZE, 5, 35)               \
    X(G2C_ITEM_CHANGE, 5, 36)                \
    X(C2G_MAP_ENTER, 4, 40)                  \
    X(C2G_DAILY_ENTER_NOTICE_RET, 4, 41)     \
    X(C2G_TASK_TEAM_TALK, 4, 43)             \
    X(G2C_CAMPAIGN_ARRAY, 7, 0)              \
    X(C2G_CHAMPION_WEAP, 7, 1)               \
    X(G2C_CAMPAIGN_FIRST_PASS, 7, 2)         \
    X(C2G_EXCITE_NOT_SERVER_FIRST_CAMP, 7, 20) \
    X(G2C_PET_LIST, 8, 0)                    \
    X(G2C_PET_UPDATE, 8, 1)                  \
    X(C2G_PET_ACTIVE_INFO, 8, 20)            \
    X(G2C_PET_ACTIVE_INFO, 8, 21)            \
    X(C2G_PET_ENTER_INTERACT, 8, 30)         \
    X(G2C_PET_INTERACT_COUNT, 8, 31)         \
    X(C2G_PET_INVITE_ADVANCE, 8, 32)         \
    X(G2C_PET_INVITE_ADVANCE, 8, 33)         \
    X(C2G_PET_ADVANCE, 8, 34)                \
    X(G2C_PET_ADVANCE, 8, 35)                \
    X(C2G_PET_SET_EQUIP, 9, 0)              \
    X(C2G_PET_OFF_EQUIP, 9, 1)              \
    X(C2G_PET_SOUL_FETE, 9, 10)             \
    X(C2G_PET_BREAK_THROUGH, 9, 20)         \
    X(G2C_PET_BREAK_THROUGH, 9, 21)         \
    X(C2G_PET_ACTIVE_ADVANCE, 9, 40)        \
    X(G2C_PET_ACTIVE_ADVANCE, 9, 41)        \
    X(C2G_INTIMATE_GIFTS, 9, 60)            \
    X(C2G_PET_BURST_EVENT, 9, 61)           \
    X(C2G_PET_PUSH_EVENT_FINISH, 9, 62)     \
    X(C2G_PET_PUSH_EVENT_REMOVE, 9, 63)     \
    X(C2G_PET_INTERACT_EVENT, 9, 64)        \
    X(C2G_PET_INTERACT_CHOOSE, 9, 65)       \
    X(C2G_PET_EXIT_INTERACT, 9, 66)         \
    X(C2G_ENTER_PET_RECRUIT_HOOP, 10, 0)     \
    X(C2G_PET_RECRUIT_HOOP, 10, 1)           \
    X(C2G_PET_RECRUIT_HOOP_EX, 10, 30)       \
    X(C2G_PET_QUICK_RECRUIT, 10, 31)         \
    X(G2C_CHANNEL_MSG, 11, 0)                \
    X(C2G_CHANNEL_SEND, 11, 1)               \
    X(C2G_CHANNEL_PET_ITEM, 11, 2)           \
    X(C2G_CHANNEL_GET_VOICE, 11, 3)          \
    X(C2G_CHANNEL_RECARD_SEND, 11, 4)        \
    X(C2G_CHANNEL_VOICE, 11, 5)              \
    X(C2G_WING_DEVELOP, 17, 0)               \
    X(C2G_WING_SET_STATE, 17, 1)             \
    X(C2G_WING_ACTIVE, 17, 2)                \
    X(G2C_WING_INFO, 17, 3)                  \
    X(C2G_FAIRY_REFORM, 16, 0)               \
    X(C2G_FAIRY_REFORM_SURE, 16, 1)          \
    X(C2G_FAIRY_REFORM_CANCEL, 16, 2)        \
    X(C2G_FAIRY_SET_SKILL, 16, 3)            \
    X(G2C_FAIRY_LIST, 16, 4)                 \
    X(C2G_FAIRY_SET_STATE, 16, 5)            \
    X(C2G_FAIRY_DEVELOP, 16, 6)              \
    X(C2G_FAIRY_ON_EQUIP, 16, 7)             \
    X(C2G_FAIRY_OFF_EQUIP, 16, 8)            \
    X(C2G_FAIRY_EQUIP_EXCHANGE, 16, 9)       \
    X(C2G_WING_SET_SKILL, 17, 4)             \
    X(C2G_WING_IMPLANT_SKILL, 17, 5)         \
    X(C2G_WING_OPEN_HOLE, 17, 6)             \
    X(C2G_WING_ENTER_SKILL_LOTTERY, 17, 7)   \
    X(C2G_WING_SKILL_LOTTERY_LIB, 17, 8)     \
    X(C2G_WING_SKILL_LOTTERY, 17, 9)         \
    X(C2G_WING_SKILL_BOOK_ENERGY, 17, 10)    \
    X(G2C_WING_SKILL_BOOK_LIB, 17, 11)       \
    X(C2G_TEAM_INVITE, 18, 10)              \
    X(C2G_TEAM_APPLY, 18, 11)               \
    X(C2G_TEAM_MEMBER_NOTICE, 18, 12)       \
    X(C2G_TEAM_QUEUE, 18, 13)               \
    X(C2G_TEAM_DISBAND, 18, 14)             \
    X(C2G_TEAM_LEAVE, 18, 15)               \
    X(C2G_TEAM_ACTIVITY_QUERY, 18, 16)      \
    X(C2G_TEAM_CREATE, 18, 17)              \
    X(C2G_TEAM_REPLY_APPLY, 18, 18)         \
    X(C2G_SKYTOWER_INVITE_LIST, 18, 19)     \
    X(C2G_TEAM_CAPTAIN, 18, 20)             \
    X(C2G_TEAM_KICK, 18, 21)                \
    X(C2G_TEAM_ACTIVITY_DATA, 18, 22)       \
    X(G2C_TEAM_INFO, 18, 23)                \
    X(G2C_TEAM_MEMBER_UPDATE, 18, 24)       \
    X(G2C_TEAM_MEMBER_LEAVE, 18, 25)        \
    X(G2C_TEAM_DISBAND, 18, 26)             \
    X(G2C_TEAM_COMBAT_QUEUE, 18, 27)        \
    X(G2C_TEAM_APPLY_INFO, 18, 28)          \
    X(G2C_TEAM_ACTIVITY_QUERY, 18, 29)      \
    X(G2C_SKYTOWER_INVITE_LIST, 18, 30)     \
    X(C2G_FRIEND_GET_APPLY_STATUS, 19, 0)    \
    X(C2G_FRIEND_SET_APPLY_STATUS, 19, 1)    \
    X(G2C_FRIEND_APPLY_STATUS, 19, 2)        \
    X(C2G_ITEM_TRADE_LIST, 21, 0)            \
    X(C2G_ITEM_TRADE_LIMIT, 21, 1)           \
    X(C2G_ITEM_TRADE_SALE, 21, 2)            \
    X(C2G_ITEM_TRADE_BUY, 21, 3)             \
    X(G2C_ITEM_TRADE_LIST, 21, 50)           \
    X(G2C_ITEM_TRADE_LIMIT, 21, 51)          \
    X(C2G_ITEM_BLACK_MARKET_LIST, 21, 4)     \
    X(C2G_ITEM_BLACK_MARKET_SALE, 21, 5)     \
    X(G2C_ITEM_BLACK_MARKET_LIST, 21, 52)    \
    X(C2G_FACTIONMAP_QUERY, 22, 0)           \
    X(C2G_FACTION_INFO, 22, 1)               \
    X(C2G_FACTION_APPAY, 22, 2)              \
    X(C2G_FACTION_CANCLE_APPLY, 22, 3)       \
    X(C2G_FACTION_CREATE, 22, 4)             \
    X(C2G_FACTION_INFO_REFRESH, 22, 5)       \
    X(C2G_FACTION_ATTENDANCE, 22, 6)         \
    X(C2G_FACTION_NOTICE, 22, 7)             \
    X(C2G_FACTION_INTRODUCTION, 22, 8)       \
    X(C2G_FACTION_LEAVE, 22, 9)              \
    X(C2G_FACTION_MEMBER_REFRESH, 22, 10)    \
    X(C2G_FACTION_GET_NOTICE, 22, 11)        \
    X(C2G_FACTION_UNION_ADD, 22, 12)         \
    X(C2G_FACTION_UNION_LEAVE, 22, 13)       \
    X(C2G_FACTION_POST, 22, 14)              \
    X(C2G_FACTION_FIRE, 22, 15)              \
    X(C2G_FACTION_APPLY_REFRESH, 22, 16)     \
    X(C2G_FACTION_CHECK, 22, 17)             \
    X(C2G_FACTION_WAREHOUSE_LIST, 22, 18)    \
    X(C2G_FACTION_ITEM_CHOOSE, 22, 19)       \
    X(C2G_FACTION_ALLOCA_RECORD, 22, 20)     \
    X(C2G_FACTION_BUY_RECORD, 22, 21)        \
    X(C2G_FACTIONWARSERVER_QUERY_ALL_SCORES, 22, 22) \
    X(C2G_FACTIONMAP_OPEN, 22, 23)           \
    X(C2G_FACTIONMAP_ENTER, 22, 24)          \
    X(C2G_FACTIONMAP_LEAVE, 22, 25)          \
    X(C2G_FACTIONMAP_REVIVE, 22, 26)         \
    X(C2G_FACTIONMAP_RANKDATA, 22, 27)       \
    X(G2C_FACTION_LIST, 22, 50)              \
    X(G2C_FACTION_APPLY_LIST, 22, 51)        \
    X(G2C_FACTION_CLUB_INFO, 22, 52)         \
    X(G2C_FACTION_ME_INFO, 22, 53)           \
    X(G2C_FACTION_MEMBER_LIST, 22, 54)       \
    X(G2C_FACTION_MEMBER_UPDATE, 22, 55)     \
    X(G2C_FACTION_LEGION_NOTICE, 22, 56)     \
    X(G2C_FACTION_NOTICE, 22, 57)            \
    X(G2C_FACTION_APPLYER_LIST, 22, 58)      \
    X(G2C_FACTION_WAREHOUSE, 22, 59)         \
    X(G2C_FACTION_SEND_ITEM, 22, 60)         \
    X(G2C_FACTION_ALLOT_RECORD, 22, 61)      \
    X(G2C_FACTION_BUY_RECORD, 22, 62)        \
    X(G2C_FACTIONMAP_INFO, 22, 63)           \
    X(G2C_FACTIONMAP_OPEN, 22, 64)           \
    X(G2C_FACTIONMAP_RANK, 22, 65)           \
    X(G2C_FACTIONMAP_ENTER, 22, 66)          \
    X(G2C_FACTIONMAP_LEAVE, 22, 67)          \
    X(G2C_FACTIONMAP_DIE, 22, 68)            \
    X(C2G_ACTIVE_DUIHUAN_SELECT, 24, 0)      \
    X(C2G_WAR_HORN_REWARD_INFO, 24, 72)      \
    X(C2G_BUY_VIP_GIFTS, 24, 73)             \
    X(C2G_ACTIVE_DUIHUAN, 24, 74)            \
    X(C2G_RECHARGE_REWARD_INFO, 24, 75)      \
    X(C2G_RECHARGE_REWARD_AWARD, 24, 76)     \
    X(C2G_HERO_DISCOUNT_QUERY, 24, 77)       \
    X(C2G_RECHARGE_ACCUMULATIVE, 24, 78)     \
    X(C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE, 24, 79) \
    X(C2G_RECHARGE_REBATE_QUERY, 24, 80)     \
    X(C2G_RECHARGE_REBATE_PRIZE, 24, 81)     \
    X(C2G_PLAYER_RECHARGE_ACCUMULATIVE, 24, 82) \
    X(C2G_CONSUME_ACCUMULATIVE, 24, 83)      \
    X(C2G_GIVE_RECHARGE_ACCUMULATIVE, 24, 84) \
    X(C2G_ROLE_GET_POWER, 28, 10)           \
    X(C2G_ACTIVITY_TIME_INFO, 26, 0)         \
    X(C2G_WORLDQUESTION_QUERY, 26, 1)        \
    X(C2G_WORLDBOSS_DAMAGE_RANK, 31, 0)      \
    X(G2C_WORLDBOSS_DAMAGE_RANK, 31, 1)      \
    X(C2G_ROBBER_QUERY_COPYMAP, 31, 20)  \
    X(C2G_ROBBER_TEST_ENTER, 31, 21)     \
    X(C2G_ROBBER_ENTER, 31, 22)          \
    X(C2G_ROBBER_KILLER_LIST, 31, 23)    \
    X(C2G_ROBBER_KILL_POS, 31, 24)       \
    X(C2G_ROBBER_REFRESH_TIME, 31, 25)   \
    X(C2G_ROBBER_CLEAR_PUNISH, 31, 26)   \
    X(C2G_DAILY_ENTER_NOTICE, 31, 27)    \
    X(C2G_TEAM_SET_STATUS, 31, 28)       \
    X(C2G_ROBBER_LOTTERY, 31, 75)        \
    X(C2G_FIGHT_FAST_END, 6, 20)             \
    X(C2G_FIGHT_SPIRIT_SKILL, 6, 21)         \
    X(G2C_FIGHT_FUNNAL_POINT, 6, 22)         \
    X(G2C_FIGHT_SPIRIT_CD, 6, 23)            \
    X(C2G_FIGHT_ENTER_CAMPAIGN, 6, 30)       \
    X(C2G_FIGHT_CMD, 6, 0)                   \
    X(G2C_FIGHT_FIGHTER_ADD, 6, 1)           \
    X(G2C_FIGHT_FIGHTER_UPDATE, 6, 2)        \
    X(G2C_FIGHT_FIGHTER_DEAD, 6, 3)          \
    X(G2C_FIGHT_BUFF_UPDATE, 6, 4)           \
    X(C2G_EQUIP_ALL_ENHANCE, 5, 90)          \
    X(C2G_EQUIP_ITEM_BASE_ABILITY, 5, 91)    \
    X(C2G_EQUIP_ADD_STAR, 5, 92)             \
    X(C2G_EQUIP_SET_STONE, 5, 93)            \
    X(C2G_EQUIP_OFF_STONE, 5, 94)            \
    X(C2G_EQUIP_OFF_STONE_ALL, 5, 95)        \
    X(C2G_EQUIP_STONE_COMPOUNDS, 5, 96)      \
    X(C2G_EQUIP_STONE_COMPOUNDS_ALL, 5, 97)  \
    X(C2G_ITEM_EXCHANGE, 5, 98)              \
    X(C2G_ITEM_EQUIP_STRENGTHEN, 13, 40)     \
    X(C2G_EQUIP_XI_LIAN, 13, 41)             \
    X(C2G_EQUIP_XI_LIAN_CHOOSE, 13, 42)      \
    X(C2G_EQUIP_XI_LIAN_CANCEL, 13, 43)      \
    X(C2G_EQUIP_CAST, 13, 44)                \
    X(C2G_EQUIP_CAST_CHOOSE, 13, 45)         \
    X(C2G_EQUIP_CAST_CANCEL, 13, 46)         \
    X(C2G_EQUIP_PROMATE, 13, 47)             \
    X(C2G_EQUIP_PROMATE_CHOOSE, 13, 48)      \
    X(C2G_EQUIP_PROMATE_CANCEL, 13, 49)      \
    X(C2G_ITEM_EQUIP_MAKE, 14, 70)           \
    X(C2G_ITEM_EQUIP_SPLIT, 14, 71)          \
    X(C2G_LEARN_EQUIP_ENCHANT, 14, 80)       \
    X(C2G_UPDATE_SKILLSERIES_INFO, 14, 81)   \
    X(C2G_SKILL_SERIES_UPGRADE, 14, 82)      \
    X(C2G_UNLOCK_SACRIFICE_SKILL, 14, 83)    \
    X(C2G_BIND_SACRIFICE_SKILL, 14, 84)      \
    X(C2G_UNBIND_SACRIFICE_SKILL, 14, 85)    \
    X(G2C_SACRIFICE_INFO, 14, 86)            \
    X(G2C_SKILL_UPDATE, 14, 87)              \
    X(G2C_SKILL_LIST_INFO, 14, 88)           \
    X(C2G_MAGIC_STONE_ACTIVE, 9, 90)         \
    X(C2G_EQUIP_ALL_EQUIPS_ON, 9, 91)        \
    X(C2G_EQUIP_ALL_EQUIPS_OFF, 9, 92)       \
    X(C2G_MAGIC_STONE_INSTRUCT, 15, 0)       \
    X(C2G_MAGIC_STONE_FORGE, 15, 1)          \
    X(C2G_MAGIC_STONE_ENERGY, 15, 2)         \
    X(C2G_MAGIC_STONE_ADD_ENERGY, 15, 3)     \
    X(C2G_MAGIC_STONE_SMELT, 15, 4)          \
    X(G2C_MAGIC_STONE_LEVEL, 15, 10)         \
    X(G2C_MAGIC_STONE_ENERGY, 15, 11)        \
    X(G2C_MAGIC_STONE_FORGE, 15, 12)         \
    X(C2G_ROLE_NEWBIE_SETTING_RECORD, 12, 90) \
    X(C2G_TASK_GUIDE_JUMP, 12, 91)           \
    X(C2G_PLAYER_GET_CARD, 25, 0)            \
    X(C2G_ROLE_RANK, 23, 0)                  \
    X(C2G_FIGHT_CHAMPION_TOP_RANK, 23, 1)    \
    X(C2G_FIGHT_CHAMPION_REFRESH, 23, 2)     \
    X(C2G_EXCITE_ALL_SERVER_FIRST_CAMP, 23, 3) \
    X(C2G_EXCITE_DATA, 23, 4)                \
    X(C2G_ROLE_PET_LIST_INFO, 23, 20)        \
    X(G2C_ROLE_PET_LIST_INFO, 23, 21)        \
    X(C2G_GET_DAILY_RANK, 23, 22)            \
    X(C2G_COMBATTEAM_INVITE, 19, 10)         \
    X(C2G_COMBATTEAM_CREATE, 19, 11)         \
    X(C2G_COMBATTEAM_QUERY_ALL, 19, 12)      \
    X(C2G_COMBATTEAM_JOIN, 19, 13)           \
    X(C2G_COMBATTEAM_QUERY_MEMBERS, 19, 14)  \
    X(C2G_COMBATTEAM_APPLY_LIST, 19, 15)     \
    X(C2G_COMBATTEAM_DEAL, 19, 16)           \
    X(C2G_COMBATTEAM_QUIT, 19, 17)           \
    X(C2G_COMBATTEAM_ABDICATE, 19, 18)       \
    X(C2G_COMBATTEAM_EXPEL, 19, 19)          \
    X(C2G_ROLE_INVITE_FRIEND_LIST, 19, 50)   \
    X(C2G_ROLE_INVITE_FRIEND, 19, 51)        \
    X(C2G_FRIEND_RECOMMEND_FRIENDS, 19, 20)  \
    X(C2G_APPLY_FRIEND_ADD_AGREE, 19, 21)    \
    X(C2G_DELETE_RECOMMEND_FRIEND, 19, 22)   \
    X(C2G_FRIEND_ADD, 19, 23)                \
    X(C2G_FRIEND_DELETE, 19, 24)             \
    X(C2G_BLACK_REMOVE, 19, 25)              \
    X(C2G_EMAIL_READ, 19, 30)                \
    X(C2G_EMAIL_GET_ANNEX, 19, 31)           \
    X(C2G_EMAIL_REMOVE, 19, 32)              \
    X(G2C_FRIEND_LIST, 19, 40)               \
    X(G2C_FRIEND_ONOFF_LINE, 19, 41)         \
    X(G2C_FRIEND_APPLY_LIST, 19, 42)         \
    X(G2C_FRIEND_RECOMMEND, 19, 43)          \
    X(G2C_BLACK_LIST, 19, 44)                \
    X(G2C_EMAIL_LIST, 19, 45)                \
    X(G2C_EMAIL_UPDATE, 19, 46)              \
    X(C2G_ROLE_DETAILED_INFO, 20, 0)         \
    X(G2C_ROLE_DETAILED_PETS, 20, 1)         \
    X(G2C_ROLE_DETAILED_FAIRY, 20, 2)        \
    X(G2C_ROLE_DETAILED_WING, 20, 3)         \
    X(G2C_PLAYER_CARD, 20, 4)                \
    X(C2G_FIGHT_CHAMPION_INFO, 29, 0)        \
    X(C2G_FIGHT_CHAMPION_BATTLE, 29, 1)      \
    X(C2G_FIGHT_CHAMPION_CLEAR, 29, 2)       \
    X(C2G_FIGHT_CHAMPION_INCREASE, 29, 3)    \
    X(C2G_FIGHT_CHAMPION_RECORD, 29, 4)      \
    X(C2G_FIGHT_GET_BATTLE_QUEUE, 29, 5)     \
    X(C2G_RELIC_MINE_LEAVE, 29, 6)           \
    X(G2C_FIGHT_CHAMPION_INFO, 29, 50)       \
    X(G2C_FIGHT_CHAMPION_COUNT, 29, 51)      \
    X(G2C_FIGHT_CHAMPION_TOP_RANK, 29, 52)   \
    X(G2C_FIGHT_CHAMPION_RECORD, 29, 53)     \
    X(C2G_PLAYER_SET_CARD, 25, 1)            \
    X(C2G_ROLE_HONOR_TITLE_LIST, 25, 2)      \
    X(C2G_ROLE_HONOR_TITLE, 25, 3)           \
    X(C2G_ROLE_HONOR_POINT, 25, 4)           \
    X(C2G_ROLE_HONOR_POINT_PRIZE, 25, 5)     \
    X(C2G_ROLE_CHAMPION_RANK, 25, 6)         \
    X(C2G_ROLE_WUDOU_RANK, 25, 7)            \
    X(C2G_ROLE_APPEAR, 25, 8)                \
    X(C2G_FETE_PLAYER, 25, 9)                \
    X(G2C_ROLE_HONOR_TITLE_LIST, 25, 10)     \
    X(C2G_PLAYER_EVE_DAY_ACCU_PAY, 27, 0)    \
    X(C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY, 27, 1) \
    X(C2G_PLAYER_EVE_DAY_ACCU_CONSUME, 27, 2) \
    X(C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME, 27, 3) \
    X(C2G_WORLDQUESTION_ANSWER, 26, 90)      \
    X(C2G_WORLDQUESTION_SKILL, 26, 91)       \
    X(C2G_LIGHT_TEMPLE_ENTER, 26, 92)        \
    X(C2G_LIGHT_TEMPLE_LEAVE, 26, 93)        \
    X(C2G_WORLDQUESTION_JOIN, 26, 94)        \
    X(C2G_WORLDQUESTION_LEAVE, 26, 95)       \
    X(C2G_ZHENXING_QUERY_INFO, 26, 60)       \
    X(C2G_ZHENXING_ENTER, 26, 61)            \
    X(C2G_ZHENXING_HISTORY, 26, 62)          \
    X(C2G_ZHENXING_UPDATE_POINT, 26, 63)     \
    X(C2G_ITEM_SELL_LIST, 26, 64)            \
    X(C2G_MONSTER_SIEGE_INFO, 26, 65)        \
    X(C2G_MONSTER_SIEGE_ENTER, 26, 66)       \
    X(C2G_MONSTER_SIEGE_DAMAGE_RANK, 26, 67) \
    X(C2G_WUDOU_QUERY_STAGE, 26, 68)         \
    X(C2G_WUDOU_QUERY_DETAIL, 26, 69)        \
    X(C2G_WUDOUTEAM_QUERY_DETAIL, 26, 70)    \
    X(C2G_WUDOU_VIEDOLIST, 26, 71)           \
    X(C2G_WUDOU_RANKLIST, 26, 72)            \
    X(C2G_WUDOU_QUERY_POINT, 26, 73)         \
    X(C2G_WUDOUTEAM_QUERY_POINT, 26, 74)     \
    X(C2G_FACTIONWARSERVER_QUERY_STAGEEX, 26, 75) \
    X(C2G_FACTIONWAR_QUERY_STATUS, 26, 76)   \
    X(C2G_ITEM_TRADE_DISCOUNT_BUY, 27, 20)   \
    X(C2G_PLAYER_RECHARGE_DOUBLE_PRICE, 27, 21) \
    X(C2G_RECHARGE_SERVERS_PRICE, 27, 22)    \
    X(C2G_FESTIVAL_MIDAUTUMN_EXCHANGE, 27, 23) \
    X(C2G_FESTIVAL_NATIONALDAY_EXCHANGE, 27, 24) \
    X(C2G_RELIC_MINE_PRODUCE, 33, 0)         \
    X(C2G_RELIC_START, 33, 1)                \
    X(C2G_RELIC_AREA_QUERY, 33, 2)           \
    X(C2G_RELIC_MINE_QUERY, 33, 3)           \
    X(G2C_RELIC_SUMMARY, 33, 20)             \
    X(G2C_RELIC_AREA_LIST, 33, 21)           \
    X(G2C_RELIC_MINE_INFO, 33, 22) \
    X(C2G_WUDOU_APPLY, 30, 0) \
    X(C2G_WUDOU_QUERY_APPLYLIST, 30, 1) \
    X(C2G_WUDOU_QUERY_PLAYER, 30, 2) \
    X(C2G_WUDOU_GET_PREPARE, 30, 3) \
    X(C2G_WUDOU_SET_READY, 30, 4) \
    X(C2G_WUDOU_BET_PLAYER, 30, 5) \
    X(C2G_WUDOUTEAM_APPLY, 30, 6) \
    X(C2G_WUDOUTEAM_QUERY_APPLYLIST, 30, 7) \
    X(C2G_WUDOUTEAM_QUERY_PLAYER, 30, 8) \
    X(C2G_WUDOUTEAM_GET_PREPARE, 30, 9) \
    X(C2G_WUDOUTEAM_QUERY_HPRP, 30, 10) \
    X(C2G_WUDOUTEAM_SET_READY, 30, 11) \
    X(C2G_WUDOUTEAM_BET_PLAYER, 30, 12) \
    X(C2G_WUDOUTEAM_VIEDOLIST, 30, 13) \
    X(C2G_WUDOUSERVER_GET_PREPARE, 30, 14) \
    X(C2G_WUDOUSERVER_BET_PLAYER, 30, 15) \
    X(C2G_QIANDAO_AWARD, 28, 20)           \
    X(C2G_GET_WAR_HORN_REWARD, 28, 21)     \
    X(C2G_VIP_SING_IN_GET_DATA, 28, 22)    \
    X(C2G_VIP_SING_IN_GET_PRIZE, 28, 23)   \
    X(C2G_DAYLOTTERY_SELECT, 28, 24)       \
    X(C2G_DAYLOTTERY_CLICK, 28, 25)        \
    X(C2G_ROLE_LEVEL_FUND, 28, 26)         \
    X(C2G_ROLE_LEVEL_FUND_REWARD, 28, 27)  \
    X(C2G_UPDATE_AMBASSADOR_COUNT, 28, 28) \
    X(C2G_AMBASSADOR_INVITEE, 28, 29)      \
    X(C2G_PLAT_FORM_CODE, 28, 30)          \
    X(C2G_PLAT_DAILY_SHARE, 28, 31) \
    X(C2G_FACTIONWAR_QUEUE_READY, 32, 0) \
    X(C2G_FACTIONWAR_ENTER_MAP, 32, 1) \
    X(C2G_FACTIONWAR_QUERY_READY, 32, 2) \
    X(C2G_FACTIONWAR_QUERY_SCORE, 32, 3) \
    X(C2G_FACTIONWAR_QUERY_CHAMPION, 32, 4) \
    X(C2G_FACTIONWAR_ENTER_CHAMPION, 32, 5) \
    X(C2G_FACTIONWAR_QUERY_APPLY, 32, 6) \
    X(C2G_FACTIONWAR_QUERY_SCORES, 32, 7) \
    X(C2G_FACTIONWAR_ADD_FLAG, 32, 8) \
    X(C2G_FACTIONWARSERVER_ADD_FLAG, 32, 9) \
    X(C2G_FACTIONWARSERVER_ENTER_MAP, 32, 10) \
    X(C2G_EXCITE_GET_PRIZE, 29, 10)          \
    X(C2G_ZHENXING_UPDATE, 29, 11)           \
    X(C2G_ZHENXING_READY, 29, 12)            \
    X(C2G_ZHENXING_LEAVE, 29, 13)            \
    X(C2G_ZHENXING_INSPIRE, 29, 14)          \
    X(C2G_WUDOUSERVER_QUERY_POINT, 30, 60) \
    X(C2G_SEVEN_DAY_PRIZE_INFO, 28, 40) \
    X(C2G_SEVEN_DAY_GET_PRIZE, 28, 41) \
    X(C2G_ATTENDANCE_INFO, 28, 42) \
    X(C2G_ATTENDANCE_DAY, 28, 43) \
    X(C2G_LEVEL_REWARD_INFO, 28, 44) \
    X(C2G_LEVEL_REWARD_AWARD, 28, 45)          \
    X(C2G_FACTIONWARSERVER_SERVERINFO, 32, 20) \
    X(C2G_FACTIONWARSERVER_MATCHTREE, 32, 21)  \
    X(C2G_ACTIVITY_WELFARE_LOTTERY, 27, 40)  \
    X(G2C_ACTIVITY_WELFARE_LOTTERY, 27, 41)  \
    X(C2G_LOTTERY_EQUIP, 27, 42)             \
    X(G2C_LOTTERY_EQUIP, 27, 43)               \
    X(C2G_CENTERSERVER_WUDOU, 30, 20) \
    X(C2G_WUDOUSERVER_QUERY_APPLYLIST, 30, 21) \
    X(C2G_WUDOUSERVER_RANKLIST, 30, 22) \
    X(C2G_WUDOUSERVER_VIEDOLIST, 30, 23) \
    X(C2G_WUDOUSERVER_SET_READY, 30, 24)       \
    X(C2G_MONSTER_SIEGE_LEAVE, 31, 40)       \
    X(C2G_WORLDBOSS_ENTER, 31, 41)             \
    X(C2G_SKYTOWER_START, 34, 0)             \
    X(G2C_SKYTOWER_RECORD, 34, 1)            \
    X(C2G_DAILY_ENTER_FLOOR, 34, 2)          \
    X(G2C_SKYTOWER_ENTER_FLOOR, 34, 3)       \
    X(C2G_DAILY_RESET_RECORD, 34, 4)         \
    X(C2G_SKYTOWER_REWARD_CHOOSE, 34, 5)     \
    X(C2G_SKYTOWER_EXIT_FLOOR, 34, 6)        \
    X(C2G_SKYTOWER_STOP, 34, 7)              \
    X(C2G_SKYTOWER_STOP_NOTICE, 34, 8)         \
    X(C2G_DEAD_FIELD_LAYER_INFO, 34, 40) \
    X(C2G_ENTER_DEAD_FIELD, 34, 41) \
    X(C2G_RESET_DEAD_FIELD, 34, 42) \
    X(C2G_DEAD_FIELD_INFO, 34, 43) \
    X(C2G_USE_SKILL_DEAD_FIELD, 34, 44) \
    X(C2G_CREATE_FIGHT_DEAD_FIELD, 34, 45) \
    X(C2G_TIME_OVER_DEAD_FIELD, 34, 46) \
    X(C2G_EXIT_DEAD_FIELD, 34, 47) \
    X(G2C_DEAD_FIELD_LAYER_INFO, 34, 60) \
    X(G2C_DEAD_FIELD_INFO, 34, 61) \
    X(G2C_DEAD_FIELD_TIME, 34, 62) \
    X(G2C_DEAD_FIELD_PASS, 34, 63)

// The login server's messages, in the same form and under the same rules as the game list. Blocks
// 1 and 3 are used here too without a clash, because the base is added when the constants are
// made: C2L_ACCOUNT_AUTH is written 3, 1 and becomes 30301, while 3, 1 in the game list is
// G2C_ENTER_GAME with 301. A line put into the wrong list would therefore compile, but with an id
// from the other server's range.
#define RPG_LOGIN_OPCODE_LIST(X)             \
    X(L2C_FIRE_EVENT, 1, 0)                  \
    X(C2L_ROLE_CREATE, 3, 0)                 \
    X(C2L_ACCOUNT_AUTH, 3, 1)                \
    X(L2C_ROLE_LIST, 3, 2)                   \
    X(L2C_ROLE_CREATE_RESULT, 3, 3)          \
    X(C2L_ROLE_ENTER, 3, 4)                  \
    X(L2C_ROLE_ENTER, 3, 5)

namespace opCodes {
// Makes one constant from one line. The semicolon belongs to the macro, because the lists put
// nothing between their lines. The constants are inline, so every source that includes the header
// shares one definition, and constexpr, so they can serve as case labels and template arguments.
// Base 0 leaves the plain block number: C2G_ENTER_GAME becomes 300.
#define RPG_OPCODE(name, subsystem, offset) \
    inline constexpr uint16_t name = opcode_block::id(0, subsystem, offset);
// Writes out all the game constants. A name listed twice fails to compile here as a redefinition,
// unlike a number used twice. A constant does not promise that a message is registered under it:
// sendBareRequest still tests what GetMessage returns before it sends. The helper macro is dropped
// afterwards because the login namespace defines it again with another body.
RPG_GAME_OPCODE_LIST(RPG_OPCODE)
#undef RPG_OPCODE
}  // namespace opCodes

namespace LoginOpcodes {
// Differs from the game helper in the base alone, so both kinds of id go through the same checks.
// L2C_FIRE_EVENT, written 1, 0, becomes 30100, where G2C_FIRE_EVENT with the same pair is 100.
#define RPG_OPCODE(name, subsystem, offset) \
    inline constexpr uint16_t name = opcode_block::id(opcode_block::kLoginBase, subsystem, offset);
// Keeping these constants in a namespace of their own makes the caller say which server is meant.
// The type does not help with that: both kinds are plain uint16_t, so a login id passed to a game
// send function would compile.
RPG_LOGIN_OPCODE_LIST(RPG_OPCODE)
#undef RPG_OPCODE
}  // namespace LoginOpcodes

// One catalogue row, for code that has to walk the messages or find a name for an id. The rows are
// filled by position from the list macros, so the order of the fields is part of the contract:
// exchanging id and subsystem would still compile, because both are small whole constants, and
// would quietly fill the table wrongly.
struct OpcodeEntry {
    // The constant's name as written in the list, without its namespace. It points at a string
    // literal, so it stays valid for the whole run and must not be freed.
    const char* name;
    // The finished wire number with the login base already included, equal to the constant of the
    // same name.
    uint16_t id;
    // The number as written in the list, without the base. It can be worked back from the id: 3463
    // / 100 is 34, and for a login id (30305 - 30000) / 100 is 3.
    int subsystem;
    // True for rows from the login list. The subsystem alone does not tell the servers apart,
    // since blocks 1 and 3 occur in both lists.
    bool login;
};
// Both catalogues, game ids first, in their written order.
const std::vector<OpcodeEntry>& opcodeList();

}  // namespace rpg
