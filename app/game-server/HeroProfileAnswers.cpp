// The hero profile's answers: the hero's own contact card (asked by id, set at the card's close), the
// honour titles by grade with wearing and taking off, the honour points and their milestone claims,
// the two first-place questions of the appearance choice, the look change and the use of hero soul
// cards, which raises the hero's level and experience by hero-levels.csv.
#include "game-server/Features.h"
#include "core/Text.h"
#include "game-server/Text.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/HeroProfileWire.h"
#include "game/logic/messages/PlayerCardWire.h"

namespace rpg::tools {

namespace {

constexpr size_t kMaxContact = 30;

// What the server keeps of a role's profile (sample: data/game-server/hero-profile.json): the contact
// values, the honour points, the claimed milestones, the first places and the looks items unlocked.
struct HeroProfile {
    static constexpr const char* kKey = "hero-profile";
    static constexpr const char* kFile = "hero-profile.json";
    std::string qq, wechat, phone;
    int32_t chengJiuDian = 0;
    std::vector<int32_t> claimed;
    int32_t championFirst = 0, wudouFirst = 0;
    std::vector<int32_t> addBody;
    template <class V>
    void fields(V& v) {
        v("qq", qq);
        v("wechat", wechat);
        v("phone", phone);
        v("chengJiuDian", chengJiuDian);
        v("claimed", claimed);
        v("championFirst", championFirst);
        v("wudouFirst", wudouFirst);
        v("addBody", addBody);
    }
    std::string check() const { return chengJiuDian >= 0 ? "" : "chengJiuDian of 0 or more"; }
};

// A row of looks.csv: a look the hero may wear, `type` its unlock kind (0 to 2 by the levels and
// pets alone, 3 the arena's first place, 4 the tournament's, 5 unlocked by an item into `addBody`),
// the VIP and hero levels it needs and the pets the role must own.
struct LookRow {
    static constexpr const char* kFile = "looks.csv";
    int32_t bodyId = 0, type = 0, vipLevel = 0, plrLevel = 0;
    std::vector<int32_t> petList;
    template <class V>
    void fields(V& v) {
        v("bodyId", bodyId);
        v("type", type);
        v("vipLevel", vipLevel);
        v("plrLevel", plrLevel);
        v("petList", petList);
    }
    std::string check() const {
        return bodyId > 0 && type >= 0 && type <= 5 && vipLevel >= 0 && plrLevel >= 0 ? "" : "a bodyId, a type 0 to 5, levels of 0 or above";
    }
};

// A row of honor-titles.csv: the role's progress on a title of a grade (state 1 earned).
struct HonorTitleRow {
    static constexpr const char* kFile = "honor-titles.csv";
    int32_t id = 0, grade = 0, progress = 0, goal = 0, state = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("grade", grade);
        v("progress", progress);
        v("goal", goal);
        v("state", state);
    }
    std::string check() const { return id > 0 && progress >= 0 && goal >= 0 ? "" : "a title id and no negative progress"; }
};

// A row of honor-milestones.csv: the points a milestone needs.
struct HonorMilestoneRow {
    static constexpr const char* kFile = "honor-milestones.csv";
    int32_t point = 0;
    template <class V>
    void fields(V& v) {
        v("point", point);
    }
    std::string check() const { return point > 0 ? "" : "a point above 0"; }
};

// A row of hero-levels.csv: the experience from level - 1 to level.
struct HeroLevelRow {
    static constexpr const char* kFile = "hero-levels.csv";
    int32_t level = 0, playerExp = 0;
    template <class V>
    void fields(V& v) {
        v("level", level);
        v("playerExp", playerExp);
    }
    std::string check() const { return level > 0 && playerExp >= 0 ? "" : "a level above 0 and its experience"; }
};

// A row of hero-cards.csv: a hero soul card's entry and the experience of one card.
struct HeroCardRow {
    static constexpr const char* kFile = "hero-cards.csv";
    int32_t entry = 0, exp = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("exp", exp);
    }
    std::string check() const { return entry > 0 && exp > 0 ? "" : "a card entry and its experience"; }
};

const HonorTitleRow* titleOf(Answer& a, int32_t id) {
    for (const HonorTitleRow& r : a.table<HonorTitleRow>())
        if (r.id == id) return &r;
    return nullptr;
}

std::string savedTable(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    std::string text = "{";
    for (size_t k = 0; k < pairs.size(); ++k)
        text += (k ? ";" : "") + std::string("[") + std::to_string(pairs[k].first) + "]=" + std::to_string(pairs[k].second);
    return text + "}";
}

// The milestones as the client's honorPointPrize record: reached ones 0, claimed ones 1.
void sendMilestones(Answer& a) {
    const HeroProfile& p = a.part<HeroProfile>();
    std::vector<std::pair<int32_t, int32_t>> states;
    for (const HonorMilestoneRow& m : a.table<HonorMilestoneRow>()) {
        const bool claimed = std::find(p.claimed.begin(), p.claimed.end(), m.point) != p.claimed.end();
        if (claimed || p.chengJiuDian >= m.point) states.push_back({m.point, claimed ? 1 : 0});
    }
    HeroInfoUpdateBody update;
    update.saveRecords.push_back({opSaveRecordKey::honorPointPrize, {}, savedTable(states)});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
}

// C2G_PLAYER_GET_CARD for the role itself: its contact values.
void sendOwnCardOf(Answer& a) {
    const HeroProfile& p = a.part<HeroProfile>();
    a.fireEvent("PLAYER_CARD_GET", Value::record({{"cardInfo", Value::list({1, p.qq, p.wechat, p.phone})}}));
}

// C2G_PLAYER_SET_CARD: the contact values, each at most 30 characters of UTF-8 text.
void setCard(Answer& a) {
    PlayerSetCardBody in;
    if (!a.read(in)) return;
    for (const std::string* v : {&in.str_QQ, &in.str_WeChat, &in.str_Phone})
        if (v->size() > kMaxContact * 4 || !isUtf8(*v)) return a.refuse("a contact value that is no short text");
    HeroProfile& p = a.part<HeroProfile>();
    const bool firstPhone = p.phone.empty() && !in.str_Phone.empty();
    p.qq = in.str_QQ, p.wechat = in.str_WeChat, p.phone = in.str_Phone;
    if (firstPhone) {
        HeroInfoUpdateBody update;
        update.saveRecords.push_back({opSaveRecordKey::cardPhonePrize, {1}});
        a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
    }
}

// C2G_ROLE_HONOR_TITLE_LIST: the titles of a grade.
void sendTitles(Answer& a) {
    HonorTitleListAskBody in;
    if (!a.read(in)) return;
    HonorTitleListBody out{in.chengHaoType, {}};
    for (const HonorTitleRow& r : a.table<HonorTitleRow>())
        if (r.grade == in.chengHaoType) out.titles.push_back({r.id, r.progress, r.goal, r.state});
    a.reply(opCodes::G2C_ROLE_HONOR_TITLE_LIST, out);
}

// C2G_ROLE_HONOR_TITLE: wears an earned title, or with 0 takes the worn one off.
void wearTitle(Answer& a) {
    HonorTitleWearBody in;
    if (!a.read(in)) return;
    if (in.chengHaoId != 0) {
        const HonorTitleRow* t = titleOf(a, in.chengHaoId);
        if (!t || t->state != 1) return a.refuse("title " + std::to_string(in.chengHaoId) + " is not earned");
    }
    a.setHero("chengHaoId", in.chengHaoId);
}

// C2G_ROLE_HONOR_POINT: the points and the milestone record.
void sendPoints(Answer& a) {
    if (EmptyBody in; !a.read(in)) return;
    sendMilestones(a);
    a.fireEvent("ROLE_CHENGJIU_UPDATE", Value::record({{"chengJiuDian", a.part<HeroProfile>().chengJiuDian}}));
}

// C2G_ROLE_HONOR_POINT_PRIZE: claims a reached milestone once.
void claimMilestone(Answer& a) {
    HonorPointPrizeBody in;
    if (!a.read(in)) return;
    HeroProfile& p = a.part<HeroProfile>();
    bool known = false;
    for (const HonorMilestoneRow& m : a.table<HonorMilestoneRow>()) known = known || m.point == in.index;
    if (!known || p.chengJiuDian < in.index) return a.refuse("milestone " + std::to_string(in.index) + " not reached");
    if (std::find(p.claimed.begin(), p.claimed.end(), in.index) != p.claimed.end())
        return a.refuse("milestone " + std::to_string(in.index) + " claimed already");
    p.claimed.push_back(in.index);
    sendMilestones(a);
}

void sendChampionFirst(Answer& a) {
    if (EmptyBody in; !a.read(in)) return;
    a.fireEvent("IS_CHAMPION_FIRST", Value::record({{"isFirst", a.part<HeroProfile>().championFirst}}));
}

void sendWudouFirst(Answer& a) {
    if (EmptyBody in; !a.read(in)) return;
    const HeroProfile& p = a.part<HeroProfile>();
    HeroInfoUpdateBody update;
    std::string list = "{";
    for (size_t k = 0; k < p.addBody.size(); ++k) list += (k ? ";" : "") + std::to_string(p.addBody[k]);
    update.saveRecords.push_back({opSaveRecordKey::addBody, {}, list + "}"});
    a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
    a.fireEvent("IS_WUDOU_FIRST", Value::record({{"isFirst", p.wudouFirst}}));
}

// Why the role may not wear the look now (empty: it may), by the look's unlock kind: the VIP and
// hero levels and the pets every kind asks, then the arena's or the tournament's first place (3, 4)
// or an unlock by an item (5).
std::string lookRefusal(Answer& a, const LookRow& look) {
    if (a.hero("VIP_level") < look.vipLevel) return "VIP level below " + std::to_string(look.vipLevel);
    if (a.hero("level") < look.plrLevel) return "level below " + std::to_string(look.plrLevel);
    const HeroProfile& p = a.part<HeroProfile>();
    if (look.type == 3 && p.championFirst != 1) return "not the arena's first";
    if (look.type == 4 && p.wudouFirst != 1) return "not the tournament's first";
    if (look.type == 5 && std::find(p.addBody.begin(), p.addBody.end(), look.bodyId) == p.addBody.end())
        return "not unlocked";
    for (int32_t pet : look.petList)
        if (!hasPetOfEntry(a, pet)) return "no pet " + std::to_string(pet);
    return "";
}

// C2G_ROLE_APPEAR: the hero's look, one of looks.csv that the role has unlocked.
void changeLook(Answer& a) {
    RoleAppearBody in;
    if (!a.read(in)) return;
    const auto& looks = a.table<LookRow>();
    auto look = std::find_if(looks.begin(), looks.end(), [&](const LookRow& r) { return r.bodyId == in.petEntry; });
    if (look == looks.end()) return a.refuse("no look " + std::to_string(in.petEntry));
    if (std::string why = lookRefusal(a, *look); !why.empty())
        return a.refuse("look " + std::to_string(in.petEntry) + ": " + why);
    a.setHero("body", in.petEntry);
    // The session's look (what chat lines and team lists show) follows the kept one.
    a.afterCommit([&session = a.session(), body = in.petEntry] { session.body = body; });
}

// C2G_FETE_PLAYER: spends hero soul cards on the hero, level by level while hero-levels.csv has rows.
void feteHero(Answer& a) {
    FetePlayerBody in;
    if (!a.read(in)) return;
    if (in.list.size() != 1 || in.list[0].count <= 0) return a.refuse("one card use of at least one card");
    Bag& bag = a.part<Bag>();
    const ItemRecordField* item = bag.find(in.list[0].id);
    const HeroCardRow* card = nullptr;
    for (const HeroCardRow& r : a.table<HeroCardRow>())
        if (item && r.entry == item->entry) card = &r;
    if (!item || !card) return a.refuse("item " + std::to_string(in.list[0].id) + " is no hero soul card");
    if (item->count < in.list[0].count) return a.refuse("too few cards");
    BagEdit edit(bag);
    if (!edit.take(in.list[0].id, in.list[0].count)) return a.refuse("the cards cannot be taken");
    gainHeroExp(a, static_cast<double>(card->exp) * in.list[0].count);
    sendChange(a, edit);
}

}  // namespace

void gainHeroExp(Answer& a, double gained) {
    double level = a.hero("level"), exp = a.hero("experience") + gained;
    for (bool more = true; more;) {
        more = false;
        for (const HeroLevelRow& r : a.table<HeroLevelRow>())
            if (r.level == static_cast<int32_t>(level) + 1 && exp >= r.playerExp) {
                exp -= r.playerExp, level += 1, more = true;
                break;
            }
    }
    a.setHero("level", level);
    a.setHero("experience", exp);
}

void sendOwnCard(Answer& a) { sendOwnCardOf(a); }

void heroProfileAnswers(FeatureSetup& s) {
    s.part<HeroProfile>();
    s.table<HonorTitleRow>();
    s.table<HonorMilestoneRow>();
    s.table<HeroLevelRow>();
    s.table<HeroCardRow>();
    s.table<LookRow>();
    s.answer(opCodes::C2G_PLAYER_SET_CARD, &setCard);
    s.answer(opCodes::C2G_ROLE_HONOR_TITLE_LIST, &sendTitles);
    s.answer(opCodes::C2G_ROLE_HONOR_TITLE, &wearTitle);
    s.answer(opCodes::C2G_ROLE_HONOR_POINT, &sendPoints);
    s.answer(opCodes::C2G_ROLE_HONOR_POINT_PRIZE, &claimMilestone);
    s.answer(opCodes::C2G_ROLE_CHAMPION_RANK, &sendChampionFirst);
    s.answer(opCodes::C2G_ROLE_WUDOU_RANK, &sendWudouFirst);
    s.answer(opCodes::C2G_ROLE_APPEAR, &changeLook);
    s.answer(opCodes::C2G_FETE_PLAYER, &feteHero);
}

}  // namespace rpg::tools
