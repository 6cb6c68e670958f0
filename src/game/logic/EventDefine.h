/*
 * Keeps the event catalogue as one macro list of name and number pairs and turns it into code by
 * applying a macro to each line. One expansion makes a string constant per event in the namespace
 * EventDefine; a second, in eventDefineList, makes the table for code that has only a name at run
 * time. Both use the same lines, so one new line adds the constant and the table entry together.
 * In the list, each line but the last needs its closing backslash, and a // comment there would
 * swallow the lines after it.
 */
#pragma once
#include <string>
#include <vector>

namespace rpg {

// Every event name of the game, sorted, each with the subsystem that fires or first uses it. An
// event's value is its own name, so logs and dumps read well. A subsystem adds its events here, one
// line each, in sorted place (a test keeps the list sorted and free of doubles).
#define RPG_EVENT_DEFINE_LIST(X)                 \
    X(ACTIVATED_PET_UPDATE, 10)                  \
    X(ACTIVITY_QUESTION_STATE, 26)               \
    X(ACTIVITY_RECHARGE_LIMIT, 27)               \
    X(ACTIVITY_RECV_LEAVE_RESULT, 26)            \
    X(ACTIVITY_STATE_LIST, 26)                   \
    X(ADD_SKILL_EFFECT_FINISH, 17)               \
    X(ALL_ACTIVITY_UPDATE_EVENT, 27)             \
    X(APPLY_TO_FRIEND, 19)                       \
    X(BLACK_INFO_LIST, 19)                       \
    X(BLACK_MARKET_LIST_RETURN, 21)              \
    X(BREAK_THROUGH_SUCCESS, 9)                  \
    X(CALL_PET_DISCOUNT, 10)                     \
    X(CAMPAIGN_ARRAY_UPDATE, 7)                  \
    X(CAMPAIGN_FINISH, 7)                        \
    X(CAMPAIGN_FIRST_PASS_UPDATE, 6)             \
    X(CAMPAIGN_NOTPASS_SERVER, 7)                \
    X(CAMPAIGN_RECORD_LIST, 7)                   \
    X(CHAMPION_REFRESH, 23)                      \
    X(CHAMPION_TOP_RANK, 23)                     \
    X(CHAT_RECV_CHANNEL_MSG, 11)                 \
    X(CHAT_RECV_CHANNEL_MSG_EX, 11)              \
    X(CHECK_PLAYER_INFO_UPDATE, 20)              \
    X(CLUB_SEND_ITEM_TIMES, 22)                  \
    X(COMBAT_BEGIN, 6)                           \
    X(COMBAT_BEGIN_BEFORE, 6)                    \
    X(COMBAT_END, 6)                             \
    X(COMBAT_FIGHTER_ADD, 6)                     \
    X(COMBAT_FIGHTER_BUFF_UPDATE, 6)             \
    X(COMBAT_FIGHTER_DEAD, 6)                    \
    X(COMBAT_FIGHTER_DIEING, 6)                  \
    X(COMBAT_FIGHT_ADD_ALIEN, 6)                 \
    X(COMBAT_FIGHT_ATTACK_BIGIN, 6)              \
    X(COMBAT_FIGHT_ATTACK_FINISH, 6)             \
    X(COMBAT_FIGHT_FUNNAL_POINT, 6)              \
    X(COMBAT_FIGHT_LOST, 6)                      \
    X(COMBAT_FIGHT_RP_FULL, 6)                   \
    X(COMBAT_FIGHT_SHOW_SKILL, 6)                \
    X(COMBAT_FIGHT_SPIRIT_CD, 6)                 \
    X(COMBAT_FIGHT_VIDEO_APPLY, 7)               \
    X(COMBAT_FIGHT_VIDEO_BEGIN, 7)               \
    X(COMBAT_FIGHT_WIN, 6)                       \
    X(COMBAT_GUIDE_FREEZE, 12)                   \
    X(COMBAT_HP_MP_UPDATE, 6)                    \
    X(COMBAT_SHOW_END, 6)                        \
    X(CONSUME_ACCUMULATIVE_INFO, 24)             \
    X(DAILY_ACC_CONSUME_INFO, 27)                \
    X(DAILY_ACC_RECHARGE_INFO, 27)               \
    X(DAILY_ACTIVITY_ENTER_FLOOR, 34)            \
    X(DAILY_ACTIVITY_RECORD_UPDATE, 34)          \
    X(DAILY_PRICE_LIMIT_TIME, 24)                \
    X(EQUIP_IDENTIFY_SUCCESS, 5)                 \
    X(EQUIP_MAKE_SUCCESS, 14)                    \
    X(EQUIP_RESET_CHOOSE_RETURN, 13)             \
    X(EQUIP_RESET_RETURN, 13)                    \
    X(EXCITE_DATA, 23)                           \
    X(EXCITE_LIMIT_CAMPAIGN, 7)                  \
    X(FACTION_UNION_ENTER, 22)               \
    X(FACTION_UNION_LEVEL, 22)               \
    X(FAIRY_UPDATE, 16)                          \
    X(FINAL_BOSS_KILLCOUNT_UPDATE, 31)           \
    X(FRIEND_LIST_UPDATE, 19)                    \
    X(FRIEND_ONOFF_LINE, 19)                     \
    X(G2C_TEAM_COMBAT_QUEUE, 18)                 \
    X(GAME_DISCONNECT, 1)                        \
    X(GAME_SERVER_EVENT_BROADCAST, 4)            \
    X(GAME_SERVER_START_TIME, 27)                \
    X(GEM_ENTER_VALUE_UPDATA, 15)                \
    X(GEM_POWER_VALUE_UPDATE, 15)                \
    X(GET_CLUB_APPLY_LIST, 22)                   \
    X(GET_CLUB_INFO, 22)                     \
    X(GET_CLUB_LEGION_APPLY_LIST, 22)        \
    X(GET_CLUB_LIST, 22)                     \
    X(GET_CLUB_MENBER_LIST, 22)              \
    X(GET_CLUB_UPDATE_MENBER, 22)            \
    X(GET_MESSAGE, 1)                            \
    X(GET_PET_ANIMATION, 10)                     \
    X(GOT_POWDER_BOX, 13)                        \
    X(GUIDE_FUNC_FINISH, 12)                     \
    X(GUIDE_FUNC_LIST_UPDATE, 12)                \
    X(HERO_ENTER_GAME, 3)                        \
    X(HERO_ENTER_MAP, 4)                         \
    X(HERO_ENTER_SERVERMAP, 4)                   \
    X(HERO_INFO_UPDATE, 1)                       \
    X(HERO_LEVELUP, 4)                           \
    X(ICON_FLY_EVENT, 17)                        \
    X(ITEM_GAIN, 5)                              \
    X(ITEM_LIMIT_UPDATE, 21)                     \
    X(ITEM_LINGSHI_SHOP_LIST, 21)                \
    X(ITEM_UPDATE, 5)                            \
    X(JINGSHI_CHANGE_LIST_UPDATA, 24)            \
    X(LGION_WARE_HOUSE_UPDATE, 22)               \
    X(LOADING_GAME_RESOURCE_BEGIN, 3)            \
    X(LOADING_GAME_RESOURCE_FINISH, 3)           \
    X(LOADING_GAME_RESOURCE_UPDATE, 3)           \
    X(LOGIN_ACCOUNT_AUTH_SUCC, 3)                \
    X(LOGIN_LOGO_HIDE_BEGIN, 3)                  \
    X(LOGIN_LOGO_HIDE_FINISH, 3)                 \
    X(LOGIN_SERVERLIST_UPDATE, 3)                \
    X(MAGIC_STONE_LEVEL_UPDATE, 15)              \
    X(MAIL_LIST, 19)                             \
    X(MAIL_READ, 19)                             \
    X(MESSAGE_LIST_UPDATE, 19)                   \
    X(MESSAGE_UPDATE, 11)                        \
    X(MOVIE_BEGIN, 4)                            \
    X(MOVIE_END, 4)                              \
    X(MSG_WAIT_BEGIN, 2)                         \
    X(MSG_WAIT_END, 2)                           \
    X(NOTICE_FRAME_HIDE, 2)                      \
    X(NOTICE_FRAME_SHOW, 2)                      \
    X(ONE_KEY_TURN_RESULT, 10)                   \
    X(ONLINE_QUESTION, 11)                       \
    X(PAY_BACK_SERVER, 24)                       \
    X(PET_ACTIVE_INFO, 8)                        \
    X(PET_AWAKE_SUCCESS, 9)                      \
    X(PET_BREAK_OUT_EVENT, 9)                    \
    X(PET_BREAK_OUT_EVENT_FINISH, 9)             \
    X(PET_COLLECT_PRIZE_UPDATE, 10)              \
    X(PET_EMBATTLE_STATE, 7)                     \
    X(PET_ENTER_HOOP, 10)                        \
    X(PET_EVENT_DELETE_SUCCESS, 9)               \
    X(PET_EVENT_FINISH_SUCCESS, 9)               \
    X(PET_GOT_A_AWAKE_EQUIP, 9)                  \
    X(PET_HOOP_UPDATE, 10)                       \
    X(PET_INTERACT_COUNT, 8)                     \
    X(PET_INTERACT_EVENT_ID, 8)                  \
    X(PET_INVITE_LIST_UPDATE, 8)                 \
    X(PET_INVITE_RESULT, 10)                     \
    X(PET_LIST_UPDATE, 8)                        \
    X(PET_PASS_BATTLE_EVENT, 8)                  \
    X(PET_PUSH_EVENT, 9)                         \
    X(PET_PUSH_EVENT_PROGRESS_UPDATE, 9)         \
    X(PET_QUICK_RECRUIT_PRIZE, 10)               \
    X(PET_UPDATE, 8)                             \
    X(PLAYER_CREAT_TIME, 28)                     \
    X(PRECEDURE_ACTIVE, 1)                       \
    X(PRECEDURE_DEACTIVE, 1)                     \
    X(PUSH_ACTIVITY_REFRESH, 27)                 \
    X(QUERY_APPLY_LIST, 19)                      \
    X(QUERY_MEMBER_LIST, 19)                     \
    X(QUERY_TEAM_LIST, 19)                       \
    X(RANKLIST_LEGION_LEVEL, 23)                 \
    X(RANKLIST_LEGION_POPULARITY, 23)            \
    X(RANKLIST_LEGION_TOTALPOWER, 23)            \
    X(RANKLIST_ROLE_LEVEL, 23)                   \
    X(RANKLIST_ROLE_PLR_COUNT, 23)               \
    X(RANKLIST_ROLE_PLR_FORCE, 23)               \
    X(RANKLIST_ROLE_VIP_LEVEL, 23)               \
    X(RECHARGE_ACCUMULATIVE_INFO, 24)            \
    X(RECHARGE_ACTIVITY_LIST, 24)                \
    X(RECHARGE_REBATE_INFO, 24)                  \
    X(RECHARGE_RETURN_DOUBLE_RECORD, 24)         \
    X(RECOMMEND_FRIEND, 19)                      \
    X(REFRESH_ALLOR_RECORD, 22)                  \
    X(REFRESH_BUYGOODS_RECORD, 22)               \
    X(ROBBER_STATUE_STATUS_REFRESHLAYER, 31)     \
    X(ROBBER_STATUE_STATUS_REMOVE, 31)           \
    X(ROLE_INVITE_LIST, 19)                      \
    X(ROOTWINDOW_MOUSE_DOWN, 2)                  \
    X(ROOTWINDOW_MOUSE_UP, 2)                    \
    X(SACRIFICE_UPDATE, 14)                      \
    X(SEALED_GROUND_CREATE, 22)                  \
    X(SEALED_GROUND_RANK, 22)                    \
    X(SEALED_GROUND_UPDATA, 22)                  \
    X(SERVER_APPLY_STATUS, 19)                   \
    X(SERVER_RETURN_BOOK, 17)                    \
    X(SHOW_COMBATFORCE_CHANGED, 8)               \
    X(SHOW_INTERACTION_COST, 9)                  \
    X(SKILL_LIST_INFO, 14)                       \
    X(SKILL_UPDATE, 14)                          \
    X(SKYTOWER_INVITE_LIST, 18)                  \
    X(STATE_ACTIVE, 1)                           \
    X(STATE_DEACTIVE, 1)                         \
    X(STRANGER_LIST_UPDATE, 19)                  \
    X(SUCCESS_RATE_UPDATE, 8)                    \
    X(SUCCESS_RATE_UPDATE_FOR_FAILED, 10)        \
    X(SYSTEM_IME_HIDE, 2)                        \
    X(SYSTEM_IME_SHOW, 2)                        \
    X(SYSTEM_RECORD_START, 11)                   \
    X(SYSTEM_RECORD_STOP, 11)                    \
    X(TASK_DIALOG_TRANSFORM, 12)                 \
    X(TASK_UPDATELIST, 12)                       \
    X(TEAM_ACTIVITY_QUERY, 18)                   \
    X(TEAM_APPLY_UPDATE, 18)                     \
    X(TEAM_DISBAND, 18)                          \
    X(TEAM_INFO_UPDATE, 18)                      \
    X(TEAM_MEMBER_LEAVE, 18)                     \
    X(TEAM_MEMBER_UPDATE, 18)                    \
    X(TOLLGATE_FIRSTPASS_LIST, 23)               \
    X(UI_HIDE, 2)                                \
    X(UI_SHOW, 2)                                \
    X(UI_SHOW_START, 2)                          \
    X(UPDATE_CLUB_INFO, 22)                      \
    X(UPDATE_CLUB_MEINFO, 22)                    \
    X(UPDATE_CLUB_NOTICE, 22)                    \
    X(UPDATE_WELFARE, 24)                        \
    X(VIP_TEAM_INFO_UPDATE, 19)                  \
    X(VISITOR_BIND_UPDATE, 3)                    \
    X(WAR_HORN_REWARD_INFO, 24)                  \
    X(WING_UPDATE, 17)                           \
    X(WND_UPDATE_BTN_TIPS, 2)

namespace EventDefine {
// Turns one list line into one constant: X(UI_HIDE, 2) becomes a const char* named UI_HIDE with
// the text "UI_HIDE", and the 2 is dropped. #name takes the spelling just as the list has it,
// while the plain name is macro-expanded first, so a macro that shares an event's name would
// change the constant's identifier but not its text. inline gives the program one object per
// constant although several source files include the header, and constexpr makes the value ready
// before any dynamic initialisation runs.
#define RPG_EVENT_NAME(name, subsystem) inline constexpr const char* name = #name;
// A name entered twice is a redefinition and stops the build here, but the compiler does not check
// the order. That order goes by character code, where the underscore (95) follows the capital
// letters (65 to 90): COMBAT_FIGHTER_DIEING stands before COMBAT_FIGHT_ADD_ALIEN because E (69) is
// lower than the underscore. Renaming an event changes constant and text together, so code that
// uses the old constant no longer compiles, while an old name held as a plain string still
// compiles and isEventDefined then answers false for it.
RPG_EVENT_DEFINE_LIST(RPG_EVENT_NAME)
#undef RPG_EVENT_NAME
}  // namespace EventDefine

// One row of the catalogue as data. It is an aggregate filled by position: the list line for
// MAIL_READ becomes EventDefineEntry{"MAIL_READ", 19}, so the order of the members has to match
// the order of the macro's arguments. A new member belongs after these two, where the existing
// two-value form leaves it at its default; placed earlier, it would take a value meant for another
// member. The full type is needed where eventDefineList is defined and where its rows are read.
struct EventDefineEntry {
    // Points at the string literal that #name makes, so nobody owns or frees it, and it stays
    // valid until the program ends, also in a copy of the entry. It is not null for a row made
    // from the list. The literal has the same characters as the EventDefine constant of that name
    // but may lie at another address, so compare the text and not the pointer.
    const char* name;
    // The number beside the name in the list. The constants leave it out and isEventDefined does
    // not look at it, so changing it does not change which names are known. It is no key, since
    // events share numbers: GET_MESSAGE and HERO_INFO_UPDATE both carry 1. It does not follow the
    // order of the list either: ACTIVATED_PET_UPDATE with 10 comes first, then
    // ACTIVITY_QUESTION_STATE with 26, and BREAK_THROUGH_SUCCESS with 9 comes later.
    int subsystem;
};
// The catalogue in its written order.
const std::vector<EventDefineEntry>& eventDefineList();
// Whether a name is in the catalogue; answers that fire an event by the name they carry use it.
bool isEventDefined(const std::string& name);

}  // namespace rpg
