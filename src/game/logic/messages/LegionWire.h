#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the legion messages as plain records: the client's message classes (LegionMessages.h)
// take their fields from them, and the local game server reads and writes the same records.

// A request that names one legion: the list's apply and withdraw (`applyReason` one blank), its
// notice and an alliance.
struct LegionAskBody {
    template <class V>
    void fields(V& v) {
        v("clubId", clubId);
        v("applyReason", applyReason);
    }
    int32_t clubId = 0;
    std::string applyReason;
};

// C2G_FACTION_INFO: the server's legion list; `id` 0 asks for every legion.
struct LegionListAskBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
    int32_t id = 0;
};

// C2G_FACTION_CREATE: a new legion's name, notice and emblem (1 to 8).
struct LegionCreateBody {
    template <class V>
    void fields(V& v) {
        v("clubName", clubName);
        v("clubTarget", clubTarget);
        v("icon", icon);
    }
    std::string clubName;
    std::string clubTarget;
    int32_t icon = 0;
};

// C2G_FACTION_NOTICE: the hero's legion's new notice.
struct LegionNoticeBody {
    template <class V>
    void fields(V& v) {
        v("notice", notice);
    }
    std::string notice;
};

// C2G_FACTION_INTRODUCTION: the hero's legion's new introduction.
struct LegionIntroductionBody {
    template <class V>
    void fields(V& v) {
        v("strTarget", strTarget);
    }
    std::string strTarget;
};

// One legion of the server's list, with the ids of the legions allied with it. `createTime` is the
// creation moment as the server writes it, a two-digit year first ("26-03-01 10:00:00").
struct LegionEntryField {
    template <class V>
    void fields(V& v) {
        v("clubId", clubId);
        v("name", name);
        v("leader", leader);
        v("level", level);
        v("allCount", allCount);
        v("maxCount", maxCount);
        v("combateForce", combateForce);
        v("createTime", createTime);
        v("icon", icon);
        v("notice", notice);
        v("unions", unions);
    }
    int32_t clubId = 0;
    std::string name;
    std::string leader;
    int32_t level = 0;
    int32_t allCount = 0;
    int32_t maxCount = 0;
    int64_t combateForce = 0;
    std::string createTime;
    int32_t icon = 0;
    std::string notice;
    std::vector<int32_t> unions;
};

// G2C_FACTION_LIST: the whole list; GET_CLUB_LIST announces it.
struct LegionListBody {
    template <class V>
    void fields(V& v) {
        v("legions", legions);
    }
    std::vector<LegionEntryField> legions;
};

// G2C_FACTION_APPLY_LIST: the ids of the legions the hero has applied to; GET_CLUB_LEGION_APPLY_LIST.
struct LegionApplyListBody {
    template <class V>
    void fields(V& v) {
        v("clubIds", clubIds);
    }
    std::vector<int32_t> clubIds;
};

// G2C_FACTION_CLUB_INFO: the card of the hero's legion, with the hero's post; GET_CLUB_INFO.
struct LegionInfoBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("icon", icon);
        v("leader", leader);
        v("level", level);
        v("degree", degree);
        v("max_degree", max_degree);
        v("renqi", renqi);
        v("menberCount", menberCount);
        v("maxmenberCount", maxmenberCount);
        v("notice", notice);
        v("introduction", introduction);
        v("post", post);
    }
    int32_t id = 0;
    std::string name;
    int32_t icon = 0;
    std::string leader;
    int32_t level = 0;
    int32_t degree = 0;
    int32_t max_degree = 0;
    int32_t renqi = 0;
    int32_t menberCount = 0;
    int32_t maxmenberCount = 0;
    std::string notice;
    std::string introduction;
    int32_t post = 0;
};

// G2C_FACTION_ME_INFO: the hero's own membership, `id` 0 for none; UPDATE_CLUB_MEINFO.
struct LegionMeInfoBody {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("post", post);
    }
    int32_t id = 0;
    int32_t post = 0;
};

// One member of the hero's legion. `logout` is the last logout in seconds since the epoch, 0 for none.
struct LegionMemberField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("post", post);
        v("gongxian", gongxian);
        v("usePower", usePower);
        v("online", online);
        v("logout", logout);
    }
    int64_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    int32_t post = 0;
    int32_t gongxian = 0;
    int32_t usePower = 0;
    int32_t online = 0;
    int64_t logout = 0;
};

// G2C_FACTION_MEMBER_LIST: every member; GET_CLUB_MENBER_LIST.
struct LegionMemberListBody {
    template <class V>
    void fields(V& v) {
        v("members", members);
    }
    std::vector<LegionMemberField> members;
};

// G2C_FACTION_MEMBER_UPDATE: one member added or changed; GET_CLUB_UPDATE_MENBER {clubRoleInfo}.
struct LegionMemberUpdateBody {
    template <class V>
    void fields(V& v) {
        v("member", member);
    }
    LegionMemberField member;
};

// G2C_FACTION_LEGION_NOTICE: one legion's notice as it stands; UPDATE_CLUB_INFO {legionID, notice}.
struct LegionNoticeAnswerBody {
    template <class V>
    void fields(V& v) {
        v("legionID", legionID);
        v("notice", notice);
    }
    int32_t legionID = 0;
    std::string notice;
};

// C2G_FACTION_POST: a member appointed to a post (1, 2, 3 or 7).
struct LegionPostBody {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("postId", postId);
    }
    int64_t roleId = 0;
    int32_t postId = 0;
};

// C2G_FACTION_FIRE: a member expelled.
struct LegionFireBody {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
    }
    int64_t roleId = 0;
};

// C2G_FACTION_CHECK: an application answered, `isYes` 1 to accept and 0 to refuse.
struct LegionCheckBody {
    template <class V>
    void fields(V& v) {
        v("applyId", applyId);
        v("isYes", isYes);
    }
    int64_t applyId = 0;
    int32_t isYes = 0;
};

// One player asking to join the hero's legion; `time` the moment of the application, 0 for none.
struct LegionApplicantField {
    template <class V>
    void fields(V& v) {
        v("applyId", applyId);
        v("name", name);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("time", time);
    }
    int64_t applyId = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    int64_t time = 0;
};

// G2C_FACTION_APPLYER_LIST: every application to the hero's legion; GET_CLUB_APPLY_LIST.
struct LegionApplicantListBody {
    template <class V>
    void fields(V& v) {
        v("applicants", applicants);
    }
    std::vector<LegionApplicantField> applicants;
};

// One item of the legion's warehouse. `used_who` is the allocation queue as a saved-table text of
// role ids ("" when nobody waits); `store_time` the moment it came in, 0 for none.
struct LegionWareItemField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("entry", entry);
        v("count", count);
        v("used_who", used_who);
        v("store_time", store_time);
    }
    int32_t id = 0;
    int32_t entry = 0;
    int32_t count = 0;
    std::string used_who;
    int64_t store_time = 0;
};

// G2C_FACTION_WAREHOUSE: the whole warehouse; LGION_WARE_HOUSE_UPDATE.
struct LegionWarehouseBody {
    template <class V>
    void fields(V& v) {
        v("items", items);
    }
    std::vector<LegionWareItemField> items;
};

// C2G_FACTION_ITEM_CHOOSE: a warehouse item handed to a member.
struct LegionItemChooseBody {
    template <class V>
    void fields(V& v) {
        v("menberId", menberId);
        v("itemId", itemId);
    }
    int64_t menberId = 0;
    int32_t itemId = 0;
};

// G2C_FACTION_SEND_ITEM: an allocation went through; CLUB_SEND_ITEM_TIMES.
struct LegionItemSentBody {
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
    }
    int32_t itemId = 0;
};

// One line of a legion record: who, which entry, how many and when (seconds since the epoch).
struct LegionRecordField {
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("entry", entry);
        v("count", count);
        v("time", time);
    }
    std::string name;
    int32_t entry = 0;
    int32_t count = 0;
    int64_t time = 0;
};

// G2C_FACTION_ALLOT_RECORD and G2C_FACTION_BUY_RECORD: the allocations made and the purchases;
// REFRESH_ALLOR_RECORD and REFRESH_BUYGOODS_RECORD.
struct LegionRecordBody {
    template <class V>
    void fields(V& v) {
        v("records", records);
    }
    std::vector<LegionRecordField> records;
};

}  // namespace rpg
