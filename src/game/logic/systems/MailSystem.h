#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's mails as the game server tells them: G2C_EMAIL_LIST gives them all (MAIL_LIST),
// G2C_EMAIL_UPDATE one changed or new mail (MAIL_READ).
//
// A mail is a record {id, status (opEmailStatus), send_time, title, context, item, pet, momey}:
// `item` a list of {entry, count, quality code} (the code left out when the server gives none),
// `pet` a list of pet entries, `momey` a list of {currency unit, amount}; an attachment kind the
// mail does not carry is absent.
class MailSystem : public GameSystem {
    RPG_CLASS(MailSystem)
public:
    // The most mails a list answer may carry; a longer one is dropped with an error line.
    static constexpr size_t kMaxMails = 5000;

    void registerAnswers() override;
    void clearState() override { mails_ = Value::table(); }

    // The mails as a list (positions 1 to n); the caller may sort it in place.
    Value getMailList() const { return mails_; }
    // Sets the whole list (tests, benchmarks): records as above.
    void setMailList(const Value& mails) { mails_ = mails; }

    void onMailList(NetDispatcher* dispatch, MessageBase* message);
    void onMailUpdate(NetDispatcher* dispatch, MessageBase* message);

private:
    Value mails_ = Value::table();
};

}  // namespace rpg
