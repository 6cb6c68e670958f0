// The social answers: the role's friends, friend applications, recommended players, blacklist and
// mails (social.json at first), sent at the entry. Agreeing to an application makes a friend,
// deleting a friend or taking a player off the blacklist sends the new list; reading a mail marks
// it read (claimed when it carries nothing), claiming marks it claimed, and a removed mail leaves
// the list.
#include "game-server/Features.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/FriendWire.h"

namespace rpg::tools {

namespace {

// The role's social standing.
struct SocialRole {
    static constexpr const char* kKey = "social";
    static constexpr const char* kFile = "social.json";
    std::vector<FriendRecordField> friends;
    std::vector<FriendRecordField> applies;
    std::vector<RecommendFriendField> recommends;
    std::vector<BlackEntryField> black;
    std::vector<MailField> mails;
    template <class V>
    void fields(V& v) {
        v("friends", friends);
        v("applies", applies);
        v("recommends", recommends);
        v("black", black);
        v("mails", mails);
    }
    std::string check() const {
        for (const MailField& m : mails)
            if (m.id <= 0) return "mail ids above 0";
        return "";
    }
};

void sendFriends(Answer& a) { a.reply(opCodes::G2C_FRIEND_LIST, FriendListBody{a.part<SocialRole>().friends}); }
void sendApplies(Answer& a) { a.reply(opCodes::G2C_FRIEND_APPLY_LIST, FriendListBody{a.part<SocialRole>().applies}); }
void sendBlack(Answer& a) { a.reply(opCodes::G2C_BLACK_LIST, BlackListBody{a.part<SocialRole>().black}); }
void sendMails(Answer& a) { a.reply(opCodes::G2C_EMAIL_LIST, MailListBody{a.part<SocialRole>().mails}); }

void sendAll(Answer& a) {
    sendFriends(a);
    sendApplies(a);
    sendBlack(a);
    sendMails(a);
}

void sendRecommends(Answer& a) {
    a.reply(opCodes::G2C_FRIEND_RECOMMEND, RecommendListBody{a.part<SocialRole>().recommends});
}

template <class Row>
bool eraseById(std::vector<Row>& rows, int32_t Row::*id, int32_t playerId) {
    const size_t before = rows.size();
    std::erase_if(rows, [&](const Row& r) { return r.*id == playerId; });
    return rows.size() != before;
}

// C2G_APPLY_FRIEND_ADD_AGREE: the application goes; an agreement makes the applicant a friend.
void answerApply(Answer& a) {
    FriendAgreeBody in;
    if (!a.read(in)) return;
    SocialRole& me = a.part<SocialRole>();
    auto found = std::find_if(me.applies.begin(), me.applies.end(),
                              [&](const FriendRecordField& r) { return r.roleId == in.friendId; });
    if (found == me.applies.end()) return a.refuse("no application of " + std::to_string(in.friendId));
    FriendRecordField applicant = *found;
    me.applies.erase(found);
    if (in.isAgree == 1) {
        applicant.isOnline = 1;
        me.friends.push_back(applicant);
        sendFriends(a);
    }
    sendApplies(a);
}

// C2G_DELETE_RECOMMEND_FRIEND: the recommended player is dealt with.
void dropRecommend(Answer& a) {
    FriendDeleteRecommendBody in;
    if (!a.read(in)) return;
    if (!eraseById(a.part<SocialRole>().recommends, &RecommendFriendField::id, in.deleteID))
        a.refuse("no recommended player " + std::to_string(in.deleteID));
}

// C2G_FRIEND_ADD: the ask waits on the other player's side.
void askFriend(Answer& a) {
    FriendIdBody in;
    if (!a.read(in)) return;
    for (const FriendRecordField& f : a.part<SocialRole>().friends)
        if (f.roleId == in.friendId) return a.refuse(std::to_string(in.friendId) + " is a friend already");
    a.note("asked " + std::to_string(in.friendId));
}

// C2G_FRIEND_DELETE.
void deleteFriend(Answer& a) {
    FriendIdBody in;
    if (!a.read(in)) return;
    if (!eraseById(a.part<SocialRole>().friends, &FriendRecordField::roleId, in.friendId))
        return a.refuse("no friend " + std::to_string(in.friendId));
    sendFriends(a);
}

// C2G_BLACK_REMOVE.
void removeBlack(Answer& a) {
    BlackRemoveBody in;
    if (!a.read(in)) return;
    if (!eraseById(a.part<SocialRole>().black, &BlackEntryField::id, in.playerId))
        return a.refuse(std::to_string(in.playerId) + " is not blacklisted");
    sendBlack(a);
}

MailField* mailOf(Answer& a, int32_t id) {
    for (MailField& m : a.part<SocialRole>().mails)
        if (m.id == id) return &m;
    return nullptr;
}

bool carries(const MailField& m) { return !m.items.empty() || !m.pets.empty() || !m.money.empty(); }

// C2G_EMAIL_READ: read; a mail that carries nothing has nothing left to claim.
void readMail(Answer& a) {
    MailIdBody in;
    if (!a.read(in)) return;
    MailField* m = mailOf(a, in.id);
    if (!m) return a.refuse("no mail " + std::to_string(in.id));
    if (m->status == opEmailStatus::UnReadNoGet)
        m->status = carries(*m) ? opEmailStatus::ReadedNoGet : opEmailStatus::ReadedGot;
    a.reply(opCodes::G2C_EMAIL_UPDATE, MailUpdateBody{*m});
}

// C2G_EMAIL_GET_ANNEX: the attachments are the role's.
void claimMail(Answer& a) {
    MailIdBody in;
    if (!a.read(in)) return;
    MailField* m = mailOf(a, in.id);
    if (!m) return a.refuse("no mail " + std::to_string(in.id));
    if (m->status == opEmailStatus::ReadedGot) return a.refuse("mail " + std::to_string(in.id) + " claimed already");
    for (const MailMoneyField& money : m->money)
        if (money.unit == 1) a.setHero("store_cash", a.hero("store_cash") + money.amount);
    m->status = opEmailStatus::ReadedGot;
    a.reply(opCodes::G2C_EMAIL_UPDATE, MailUpdateBody{*m});
}

// C2G_EMAIL_REMOVE: a mail with nothing left in it.
void removeMail(Answer& a) {
    MailRemoveBody in;
    if (!a.read(in)) return;
    MailField* m = mailOf(a, in.mailId);
    if (!m) return a.refuse("no mail " + std::to_string(in.mailId));
    if (carries(*m) && m->status != opEmailStatus::ReadedGot)
        return a.refuse("mail " + std::to_string(in.mailId) + " still carries attachments");
    eraseById(a.part<SocialRole>().mails, &MailField::id, in.mailId);
    sendMails(a);
}

}  // namespace

void friendAnswers(FeatureSetup& s) {
    s.part<SocialRole>();
    s.atEntry(&sendAll);
    s.answer(opCodes::C2G_FRIEND_RECOMMEND_FRIENDS, &sendRecommends);
    s.answer(opCodes::C2G_APPLY_FRIEND_ADD_AGREE, &answerApply);
    s.answer(opCodes::C2G_DELETE_RECOMMEND_FRIEND, &dropRecommend);
    s.answer(opCodes::C2G_FRIEND_ADD, &askFriend);
    s.answer(opCodes::C2G_FRIEND_DELETE, &deleteFriend);
    s.answer(opCodes::C2G_BLACK_REMOVE, &removeBlack);
    s.answer(opCodes::C2G_EMAIL_READ, &readMail);
    s.answer(opCodes::C2G_EMAIL_GET_ANNEX, &claimMail);
    s.answer(opCodes::C2G_EMAIL_REMOVE, &removeMail);
}

}  // namespace rpg::tools
