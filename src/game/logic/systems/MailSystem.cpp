/*
 * Turns the game server's mail answers into a list of mail records and fires an event when that
 * list has changed. A full list answer replaces everything held, while an update answer replaces
 * or adds one mail. Both pass each mail through the same check and conversion, and a rejected
 * answer leaves the held list as it was and fires nothing. The handlers run only once
 * `registerAnswers` has bound them to their opcodes.
 */
#include "game/logic/systems/MailSystem.h"

#include <algorithm>
#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/AnswerChecks.h"
#include "game/logic/messages/FriendMessages.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// A mail's record as the windows read it; nothing for a mail that names no mail or is unsound.
Value mailRecord(MailField& mail, const char* answer) {
    if (mail.id <= 0) {
        Log::Error("%s mail id %d names no mail, answer dropped", answer, static_cast<int64_t>(mail.id));
        return Value();
    }
    if (!answer_checks::textsSound(answer, mail)) return Value();
    Value record = Value::record({{"id", mail.id},
                                  {"status", mail.status},
                                  {"send_time", mail.send_time},
                                  {"title", mail.title},
                                  {"context", static_cast<const std::string&>(mail.context)}});
    // Attachment keys are set only when there is something to attach, so a reader must allow for
    // `item`, `pet` or `momey` being absent.
    if (!mail.items.empty()) {
        Value items = Value::table();
        for (const MailItemField& i : mail.items) {
            Value item = Value::list({i.entry, i.count});
            // Quality is a third element only when it isn't 0: entry 7, count 2 gives {7, 2}, and
            // with quality 3 gives {7, 2, 3}.
            if (i.quality != 0) item.push(i.quality);
            items.push(item);
        }
        record.set("item", items);
    }
    if (!mail.pets.empty()) {
        Value pets = Value::table();
        for (int32_t entry : mail.pets) pets.push(entry);
        record.set("pet", pets);
    }
    if (!mail.money.empty()) {
        Value money = Value::table();
        // A negative amount is kept as 0, so -5 of a unit becomes {unit, 0}.
        for (const MailMoneyField& m : mail.money) money.push(Value::list({m.unit, std::max(0, m.amount)}));
        record.set("momey", money);
    }
    return record;
}

}  // namespace

void MailSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_EMAIL_LIST, &MailSystem::onMailList, this);
    onGameAnswer(opCodes::G2C_EMAIL_UPDATE, &MailSystem::onMailUpdate, this);
}

void MailSystem::onMailList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_EMAIL_LIST>(message);
    if (!m) return;
    if (m->mails.size() > kMaxMails) {
        Log::Error("G2C_EMAIL_LIST mails: %d over %d, answer dropped", static_cast<int64_t>(m->mails.size()),
                   static_cast<int64_t>(kMaxMails));
        return;
    }
    // The new list is built apart from `mails_`, so a bad mail halfway through can't leave a
    // partly replaced list.
    Value mails = Value::table();
    std::set<int32_t> seen;
    for (MailField& mail : m->mails) {
        Value record = mailRecord(mail, "G2C_EMAIL_LIST");
        if (record.isNil()) return;
        // Ids must be unique because `onMailUpdate` replaces only the first record with a matching
        // id.
        if (!seen.insert(mail.id).second) {
            Log::Error("G2C_EMAIL_LIST mail id %d stands twice, answer dropped", static_cast<int64_t>(mail.id));
            return;
        }
        mails.push(record);
    }
    mails_ = mails;
    FireEvent(EventDefine::MAIL_LIST);
}

void MailSystem::onMailUpdate(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_EMAIL_UPDATE>(message);
    if (!m) return;
    Value record = mailRecord(m->mail, "G2C_EMAIL_UPDATE");
    if (record.isNil()) return;
    bool replaced = false;
    // Positions count from 1, and a replaced mail keeps its place in the list.
    for (size_t i = 1; i <= mails_.len() && !replaced; ++i)
        if (mails_.get(static_cast<int64_t>(i))["id"].toInteger() == m->mail.id) {
            mails_.set(static_cast<int64_t>(i), record);
            replaced = true;
        }
    if (!replaced) {
        // The limit applies only to a new mail; a full list still accepts updates to mails it
        // holds.
        if (mails_.len() >= kMaxMails) {
            Log::Error("G2C_EMAIL_UPDATE mail %d over %d mails, answer dropped", static_cast<int64_t>(m->mail.id),
                       static_cast<int64_t>(kMaxMails));
            return;
        }
        mails_.push(record);
    }
    FireEvent(EventDefine::MAIL_READ);
}

}  // namespace rpg
