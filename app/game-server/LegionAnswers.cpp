// The legion's answers: the server's legions (legions.csv, with the role's own legion once it has
// founded one), applications and their withdrawal, founding a legion (the role leads it: its
// membership, its card and its member list), the card on request, sign-in, the notice, the
// introduction, leaving and the members. A founded legion starts with the sample members, applicants,
// warehouse and allocations (legion-members.csv, legion-applicants.csv, legion-warehouse.csv and
// legion-records.csv); its founder leads it, appoints, expels, answers applications and hands out
// the warehouse's items.
#include "core/Text.h"
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/LegionWire.h"

namespace rpg::tools {

namespace {

constexpr size_t kMaxTextChars = 200;
constexpr size_t kMaxNameChars = 24;
constexpr size_t kMaxUnions = 3;
constexpr int32_t kOwnLegionBase = 100000;
constexpr int32_t kSignInDegree = 10;
constexpr int32_t kLevelDegree = 1000;
// The popularity a founded legion starts with: enough to open its first dungeons.
constexpr int32_t kFoundedRenqi = 60;

// A row of legions.csv: one of the server's legions; `unions` the ids of its allies.
struct LegionRow : LegionEntryField {
    static constexpr const char* kFile = "legions.csv";
    std::string check() const {
        if (clubId <= 0 || clubId >= kOwnLegionBase) return "clubId from 1 to 99999";
        if (icon < 1 || icon > 8) return "icon from 1 to 8";
        return "";
    }
};

// A row of legion-members.csv: a member a founded legion starts with (ids 20000 to 99999).
struct LegionMemberRow : LegionMemberField {
    static constexpr const char* kFile = "legion-members.csv";
    std::string check() const {
        if (id < 20000 || id > 99999) return "id from 20000 to 99999";
        if (post != 2 && post != 3 && post != 7) return "post 2, 3 or 7";
        return "";
    }
};

// A row of legion-applicants.csv: a player asking to join a founded legion.
struct LegionApplicantRow : LegionApplicantField {
    static constexpr const char* kFile = "legion-applicants.csv";
    std::string check() const { return applyId >= 20000 && applyId <= 99999 ? "" : "applyId from 20000 to 99999"; }
};

// A row of legion-warehouse.csv: an item of a founded legion's warehouse. In `used_who` the name
// `me` stands for the founder's role id.
struct LegionWareRow : LegionWareItemField {
    static constexpr const char* kFile = "legion-warehouse.csv";
    std::string check() const { return id > 0 && entry > 0 && count > 0 ? "" : "id, entry and count above 0"; }
};

// A row of legion-records.csv: an allocation (`kind` allot) a founded legion starts with, or a
// purchase (`kind` buy) of its warehouse.
struct LegionRecordRow {
    static constexpr const char* kFile = "legion-records.csv";
    std::string kind;
    LegionRecordField record;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        record.fields(v);
    }
    std::string check() const { return kind == "allot" || kind == "buy" ? "" : "kind allot or buy"; }
};

// The role's legion standing (empty at first): the legions it applied to and, once it has founded
// one, its own legion with its members, applicants, warehouse and allocations.
struct LegionRole {
    static constexpr const char* kKey = "legion";
    static constexpr const char* kFile = nullptr;
    std::vector<int32_t> applied;
    LegionInfoBody own;  // id 0 while the role has no legion
    int32_t signedDay = -1;
    std::vector<LegionMemberField> members;  // the founder aside
    std::vector<LegionApplicantField> applicants;
    std::vector<LegionWareItemField> warehouse;
    std::vector<LegionRecordField> allotted;
    std::vector<int32_t> unions;  // the legions of the list the role's legion is allied with
    template <class V>
    void fields(V& v) {
        v("unions", unions);
        v("applied", applied);
        v("own", own);
        v("signedDay", signedDay);
        v("members", members);
        v("applicants", applicants);
        v("warehouse", warehouse);
        v("allotted", allotted);
    }
};

size_t chars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

bool fitText(const std::string& s, size_t most) { return isUtf8(s) && chars(s) <= most; }

const LegionRow* rowOf(Answer& a, int32_t id) {
    for (const LegionRow& r : a.table<LegionRow>())
        if (r.clubId == id) return &r;
    return nullptr;
}

LegionEntryField entryOf(const LegionInfoBody& own) {
    LegionEntryField e;
    e.clubId = own.id, e.name = own.name, e.leader = own.leader, e.level = own.level;
    e.allCount = own.menberCount, e.maxCount = own.maxmenberCount, e.combateForce = 0;
    e.createTime = "26-06-01 12:00:00", e.icon = own.icon, e.notice = own.notice;
    return e;
}

void sendApplied(Answer& a) { a.reply(opCodes::G2C_FACTION_APPLY_LIST, LegionApplyListBody{a.part<LegionRole>().applied}); }

void sendCard(Answer& a) {
    const LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0) a.reply(opCodes::G2C_FACTION_CLUB_INFO, me.own);
}

LegionMemberField founder(Answer& a) {
    const Session& s = a.session();
    return {s.roleId, s.name, static_cast<int32_t>(a.hero("level")), s.body, static_cast<int32_t>(a.hero("VIP_level")),
            opFactionOfficeOptions::LEADER, 0, 0, 1, 0};
}

void sendMembers(Answer& a) {
    LegionMemberListBody list;
    const LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0) {
        list.members.push_back(founder(a));
        list.members.insert(list.members.end(), me.members.begin(), me.members.end());
    }
    a.reply(opCodes::G2C_FACTION_MEMBER_LIST, list);
}

// A new legion's sample content.
void seedLegion(Answer& a, LegionRole& me) {
    me.members.assign(a.table<LegionMemberRow>().begin(), a.table<LegionMemberRow>().end());
    me.applicants.assign(a.table<LegionApplicantRow>().begin(), a.table<LegionApplicantRow>().end());
    me.warehouse.assign(a.table<LegionWareRow>().begin(), a.table<LegionWareRow>().end());
    me.allotted.clear();
    for (const LegionRecordRow& r : a.table<LegionRecordRow>())
        if (r.kind == "allot") me.allotted.push_back(r.record);
    me.own.menberCount = static_cast<int32_t>(1 + me.members.size());
}

// At the entry the client learns the role's legion, if it has one.
void sendMembership(Answer& a) {
    const LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0) a.reply(opCodes::G2C_FACTION_ME_INFO, LegionMeInfoBody{me.own.id, opFactionOfficeOptions::LEADER});
}

// Every legion, then the role's applications.
void replyList(Answer& a) {
    LegionListBody list;
    for (const LegionRow& r : a.table<LegionRow>()) list.legions.push_back(r);
    if (const LegionRole& me = a.part<LegionRole>(); me.own.id != 0) {
        list.legions.push_back(entryOf(me.own));
        list.legions.back().unions = me.unions;
    }
    a.reply(opCodes::G2C_FACTION_LIST, list);
    sendApplied(a);
}

// C2G_FACTION_INFO: the list.
void sendList(Answer& a) {
    LegionListAskBody in;
    if (!a.read(in)) return;
    replyList(a);
}

// C2G_FACTION_UNION_ADD: the founder allies the role's legion with a legion of the list (three at most).
void unionAdd(Answer& a) {
    LegionAskBody in;
    if (!a.read(in)) return;
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) return a.refuse("the role has no legion");
    if (!rowOf(a, in.clubId)) return a.refuse("no legion " + std::to_string(in.clubId));
    if (std::find(me.unions.begin(), me.unions.end(), in.clubId) != me.unions.end()) return a.refuse("allied already");
    if (me.unions.size() >= kMaxUnions) return a.refuse("three allies at most");
    me.unions.push_back(in.clubId);
    replyList(a);
}

// C2G_FACTION_UNION_LEAVE: the role's legion leaves its alliance.
void unionLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) return a.refuse("the role has no legion");
    if (me.unions.empty()) return a.refuse("no alliance");
    me.unions.clear();
    replyList(a);
}

// C2G_FACTION_APPAY: an application to a legion of the list, by a role without a legion.
void apply(Answer& a) {
    LegionAskBody in;
    if (!a.read(in)) return;
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0 || a.hero("faction") != 0) return a.refuse("the role has a legion");
    if (!rowOf(a, in.clubId)) return a.refuse("no legion " + std::to_string(in.clubId));
    if (std::find(me.applied.begin(), me.applied.end(), in.clubId) == me.applied.end()) me.applied.push_back(in.clubId);
    sendApplied(a);
}

// C2G_FACTION_CANCLE_APPLY: the application withdrawn.
void withdraw(Answer& a) {
    LegionAskBody in;
    if (!a.read(in)) return;
    std::erase(a.part<LegionRole>().applied, in.clubId);
    sendApplied(a);
}

// C2G_FACTION_CREATE: a name of 1 to 24 characters that is not a number, a notice of at most 200, an
// emblem from 1 to 8 and the price in diamonds; the role leads the new legion.
void create(Answer& a) {
    LegionCreateBody in;
    if (!a.read(in)) return;
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0 || a.hero("faction") != 0) return a.refuse("the role has a legion");
    if (in.clubName.empty() || !fitText(in.clubName, kMaxNameChars) || text::hasControls(in.clubName))
        return a.refuse("a name of 1 to 24 characters, no control character");
    if (in.clubName.find_first_not_of("0123456789") == std::string::npos) return a.refuse("a name that is a number");
    if (!fitText(in.clubTarget, kMaxTextChars)) return a.refuse("a notice of at most 200 characters");
    if (in.icon < 1 || in.icon > 8) return a.refuse("an emblem from 1 to 8");
    if (a.hero("gold") < opFactionBaseOptions::CREATE_GOLD) return a.refuse("too few diamonds");
    a.setHero("gold", a.hero("gold") - opFactionBaseOptions::CREATE_GOLD);
    me.own = LegionInfoBody{kOwnLegionBase + a.roleId(), in.clubName, in.icon, a.session().name, 1, 0, kLevelDegree, kFoundedRenqi, 1,
                            20, in.clubTarget, "", opFactionOfficeOptions::LEADER};
    me.applied.clear();
    seedLegion(a, me);
    a.setHero("faction", me.own.id);
    a.setHero("factionPos", opFactionOfficeOptions::LEADER);
    sendMembership(a);
    sendCard(a);
    sendMembers(a);
}

void refreshCard(Answer& a) {
    if (a.part<LegionRole>().own.id == 0) return a.refuse("the role has no legion");
    sendCard(a);
}

// C2G_FACTION_ATTENDANCE: once a day, experience for the legion.
void signIn(Answer& a) {
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) return a.refuse("the role has no legion");
    const int32_t today = static_cast<int32_t>(a.now() / 86400);
    if (me.signedDay == today) return a.refuse("signed in today already");
    me.signedDay = today;
    me.own.degree = std::min(me.own.degree + kSignInDegree, me.own.max_degree);
    sendCard(a);
}

void setNotice(Answer& a) {
    LegionNoticeBody in;
    if (!a.read(in)) return;
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) return a.refuse("the role has no legion");
    if (!fitText(in.notice, kMaxTextChars)) return a.refuse("a notice of at most 200 characters");
    me.own.notice = in.notice;
    a.reply(opCodes::G2C_FACTION_NOTICE, in);
}

void setIntroduction(Answer& a) {
    LegionIntroductionBody in;
    if (!a.read(in)) return;
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) return a.refuse("the role has no legion");
    if (!fitText(in.strTarget, kMaxTextChars)) return a.refuse("an introduction of at most 200 characters");
    me.own.introduction = in.strTarget;
    sendCard(a);
}

// C2G_FACTION_LEAVE: the founder leaving takes the legion with it.
void leave(Answer& a) {
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) return a.refuse("the role has no legion");
    me.own = LegionInfoBody{};
    a.setHero("faction", 0);
    a.setHero("factionPos", 0);
    a.reply(opCodes::G2C_FACTION_ME_INFO, LegionMeInfoBody{});
}

// C2G_FACTION_GET_NOTICE: one legion's notice as it stands.
void legionNotice(Answer& a) {
    LegionAskBody in;
    if (!a.read(in)) return;
    const LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0 && me.own.id == in.clubId)
        return a.reply(opCodes::G2C_FACTION_LEGION_NOTICE, LegionNoticeAnswerBody{in.clubId, me.own.notice});
    const LegionRow* row = rowOf(a, in.clubId);
    if (!row) return a.refuse("no legion " + std::to_string(in.clubId));
    a.reply(opCodes::G2C_FACTION_LEGION_NOTICE, LegionNoticeAnswerBody{in.clubId, row->notice});
}

// ---- members, applications and the warehouse of the role's own legion

LegionRole* ledLegion(Answer& a) {
    LegionRole& me = a.part<LegionRole>();
    if (me.own.id == 0) {
        a.refuse("the role has no legion");
        return nullptr;
    }
    return &me;
}

LegionMemberField* memberOf(LegionRole& me, int64_t roleId) {
    for (LegionMemberField& m : me.members)
        if (m.id == roleId) return &m;
    return nullptr;
}

// C2G_FACTION_POST: the founder names a member sub-leader (2), elder (3) or ordinary member (7); the
// local server keeps its founder as the leader.
void appoint(Answer& a) {
    LegionPostBody in;
    if (!a.read(in)) return;
    LegionRole* me = ledLegion(a);
    if (!me) return;
    LegionMemberField* m = memberOf(*me, in.roleId);
    if (!m) return a.refuse("no member " + std::to_string(in.roleId));
    if (in.postId != 2 && in.postId != 3 && in.postId != 7) return a.refuse("post 2, 3 or 7");
    m->post = in.postId;
    a.reply(opCodes::G2C_FACTION_MEMBER_UPDATE, LegionMemberUpdateBody{*m});
}

// C2G_FACTION_FIRE: a member leaves the legion.
void expel(Answer& a) {
    LegionFireBody in;
    if (!a.read(in)) return;
    LegionRole* me = ledLegion(a);
    if (!me) return;
    if (!memberOf(*me, in.roleId)) return a.refuse("no member " + std::to_string(in.roleId));
    std::erase_if(me->members, [&](const LegionMemberField& m) { return m.id == in.roleId; });
    me->own.menberCount = static_cast<int32_t>(1 + me->members.size());
    sendMembers(a);
    sendCard(a);
}

void sendApplicants(Answer& a) {
    if (LegionRole* me = ledLegion(a)) a.reply(opCodes::G2C_FACTION_APPLYER_LIST, LegionApplicantListBody{me->applicants});
}

// C2G_FACTION_CHECK: an application accepted (the player joins as an ordinary member, while the
// legion has room) or refused.
void check(Answer& a) {
    LegionCheckBody in;
    if (!a.read(in)) return;
    LegionRole* me = ledLegion(a);
    if (!me) return;
    auto it = std::find_if(me->applicants.begin(), me->applicants.end(),
                           [&](const LegionApplicantField& p) { return p.applyId == in.applyId; });
    if (it == me->applicants.end()) return a.refuse("no application of " + std::to_string(in.applyId));
    if (in.isYes != 0 && me->own.menberCount >= me->own.maxmenberCount) return a.refuse("the legion is full");
    const LegionApplicantField applicant = *it;
    me->applicants.erase(it);
    sendApplicants(a);
    if (in.isYes == 0) return;
    LegionMemberField joined{applicant.applyId, applicant.name, applicant.level, applicant.body, applicant.VipLevel,
                             7, 0, 0, 1, 0};
    me->members.push_back(joined);
    me->own.menberCount = static_cast<int32_t>(1 + me->members.size());
    a.reply(opCodes::G2C_FACTION_MEMBER_UPDATE, LegionMemberUpdateBody{joined});
    sendCard(a);
}

// C2G_FACTION_WAREHOUSE_LIST: the items, `me` in a queue written as the role's id.
void sendWarehouse(Answer& a) {
    LegionRole* me = ledLegion(a);
    if (!me) return;
    LegionWarehouseBody body{me->warehouse};
    for (LegionWareItemField& item : body.items)
        for (size_t at = item.used_who.find("me"); at != std::string::npos; at = item.used_who.find("me", at))
            item.used_who.replace(at, 2, std::to_string(a.roleId()));
    a.reply(opCodes::G2C_FACTION_WAREHOUSE, body);
}

// C2G_FACTION_ITEM_CHOOSE: the founder hands an item to a member (or keeps it); it leaves the
// warehouse and joins the allocation record.
void allot(Answer& a) {
    LegionItemChooseBody in;
    if (!a.read(in)) return;
    LegionRole* me = ledLegion(a);
    if (!me) return;
    auto item = std::find_if(me->warehouse.begin(), me->warehouse.end(),
                             [&](const LegionWareItemField& i) { return i.id == in.itemId; });
    if (item == me->warehouse.end()) return a.refuse("no item " + std::to_string(in.itemId));
    const LegionMemberField* m = memberOf(*me, in.menberId);
    const std::string name = in.menberId == a.roleId() ? a.session().name : m ? m->name : std::string();
    if (name.empty()) return a.refuse("no member " + std::to_string(in.menberId));
    me->allotted.push_back({name, item->entry, item->count, static_cast<int64_t>(a.now())});
    me->warehouse.erase(item);
    a.reply(opCodes::G2C_FACTION_SEND_ITEM, LegionItemSentBody{in.itemId});
}

void sendAllotted(Answer& a) {
    if (LegionRole* me = ledLegion(a)) a.reply(opCodes::G2C_FACTION_ALLOT_RECORD, LegionRecordBody{me->allotted});
}

void sendPurchases(Answer& a) {
    if (!ledLegion(a)) return;
    LegionRecordBody body;
    for (const LegionRecordRow& r : a.table<LegionRecordRow>())
        if (r.kind == "buy") body.records.push_back(r.record);
    a.reply(opCodes::G2C_FACTION_BUY_RECORD, body);
}

}  // namespace

void legionAnswers(FeatureSetup& s) {
    s.part<LegionRole>();
    s.table<LegionRow>();
    s.atEntry(&sendMembership);
    s.answer(opCodes::C2G_FACTION_INFO, &sendList);
    s.answer(opCodes::C2G_FACTION_APPAY, &apply);
    s.answer(opCodes::C2G_FACTION_CANCLE_APPLY, &withdraw);
    s.answer(opCodes::C2G_FACTION_CREATE, &create);
    s.answer(opCodes::C2G_FACTION_INFO_REFRESH, &refreshCard);
    s.answer(opCodes::C2G_FACTION_ATTENDANCE, &signIn);
    s.answer(opCodes::C2G_FACTION_NOTICE, &setNotice);
    s.answer(opCodes::C2G_FACTION_INTRODUCTION, &setIntroduction);
    s.answer(opCodes::C2G_FACTION_LEAVE, &leave);
    s.answer(opCodes::C2G_FACTION_MEMBER_REFRESH, &sendMembers);
    s.answer(opCodes::C2G_FACTION_GET_NOTICE, &legionNotice);
    s.table<LegionMemberRow>();
    s.table<LegionApplicantRow>();
    s.table<LegionWareRow>();
    s.table<LegionRecordRow>();
    s.answer(opCodes::C2G_FACTION_POST, &appoint);
    s.answer(opCodes::C2G_FACTION_FIRE, &expel);
    s.answer(opCodes::C2G_FACTION_APPLY_REFRESH, &sendApplicants);
    s.answer(opCodes::C2G_FACTION_CHECK, &check);
    s.answer(opCodes::C2G_FACTION_WAREHOUSE_LIST, &sendWarehouse);
    s.answer(opCodes::C2G_FACTION_ITEM_CHOOSE, &allot);
    s.answer(opCodes::C2G_FACTION_ALLOCA_RECORD, &sendAllotted);
    s.answer(opCodes::C2G_FACTION_BUY_RECORD, &sendPurchases);
    s.answer(opCodes::C2G_FACTION_UNION_ADD, &unionAdd);
    s.answer(opCodes::C2G_FACTION_UNION_LEAVE, &unionLeave);
}

}  // namespace rpg::tools
