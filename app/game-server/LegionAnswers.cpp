// The legion's answers: the server's legions (legions.csv, with the role's own legion once it has
// founded one), applications and their withdrawal, founding a legion (the role leads it: its
// membership, its card and its member list), the card on request, sign-in, the notice, the
// introduction, leaving and the members.
#include "core/Text.h"
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/LegionWire.h"

namespace rpg::tools {

namespace {

constexpr size_t kMaxTextChars = 200;
constexpr size_t kMaxNameChars = 24;
constexpr int32_t kOwnLegionBase = 100000;
constexpr int32_t kSignInDegree = 10;
constexpr int32_t kLevelDegree = 1000;

// A row of legions.csv: one of the server's legions; `unions` the ids of its allies.
struct LegionRow : LegionEntryField {
    static constexpr const char* kFile = "legions.csv";
    std::string check() const {
        if (clubId <= 0 || clubId >= kOwnLegionBase) return "clubId from 1 to 99999";
        if (icon < 1 || icon > 8) return "icon from 1 to 8";
        return "";
    }
};

// The role's legion standing (empty at first): the legions it applied to and, once it has founded
// one, its own legion.
struct LegionRole {
    static constexpr const char* kKey = "legion";
    static constexpr const char* kFile = nullptr;
    std::vector<int32_t> applied;
    LegionInfoBody own;  // id 0 while the role has no legion
    int32_t signedDay = -1;
    template <class V>
    void fields(V& v) {
        v("applied", applied);
        v("own", own);
        v("signedDay", signedDay);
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

void sendMembers(Answer& a) {
    LegionMemberListBody list;
    if (a.part<LegionRole>().own.id != 0) {
        const Session& s = a.session();
        list.members.push_back({s.roleId, s.name, static_cast<int32_t>(a.hero("level")), s.body,
                                static_cast<int32_t>(a.hero("VIP_level")), opFactionOfficeOptions::LEADER, 0, 0, 1, 0});
    }
    a.reply(opCodes::G2C_FACTION_MEMBER_LIST, list);
}

// At the entry the client learns the role's legion, if it has one.
void sendMembership(Answer& a) {
    const LegionRole& me = a.part<LegionRole>();
    if (me.own.id != 0) a.reply(opCodes::G2C_FACTION_ME_INFO, LegionMeInfoBody{me.own.id, opFactionOfficeOptions::LEADER});
}

// C2G_FACTION_INFO: every legion, then the role's applications.
void sendList(Answer& a) {
    LegionListAskBody in;
    if (!a.read(in)) return;
    LegionListBody list;
    for (const LegionRow& r : a.table<LegionRow>()) list.legions.push_back(r);
    if (const LegionRole& me = a.part<LegionRole>(); me.own.id != 0) list.legions.push_back(entryOf(me.own));
    a.reply(opCodes::G2C_FACTION_LIST, list);
    sendApplied(a);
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
    if (in.clubName.empty() || !fitText(in.clubName, kMaxNameChars)) return a.refuse("a name of 1 to 24 characters");
    if (in.clubName.find_first_not_of("0123456789") == std::string::npos) return a.refuse("a name that is a number");
    if (!fitText(in.clubTarget, kMaxTextChars)) return a.refuse("a notice of at most 200 characters");
    if (in.icon < 1 || in.icon > 8) return a.refuse("an emblem from 1 to 8");
    if (a.hero("gold") < opFactionBaseOptions::CREATE_GOLD) return a.refuse("too few diamonds");
    a.setHero("gold", a.hero("gold") - opFactionBaseOptions::CREATE_GOLD);
    me.own = LegionInfoBody{kOwnLegionBase + a.roleId(), in.clubName, in.icon, a.session().name, 1, 0, kLevelDegree, 0, 1,
                            20, in.clubTarget, "", opFactionOfficeOptions::LEADER};
    me.applied.clear();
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
}

}  // namespace rpg::tools
