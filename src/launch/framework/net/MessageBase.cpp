/*
 * Holds the shared behaviour of network messages: their id, a readable dump, and the factory that
 * keeps one instance per id. Registered messages sit in messageList for lookup and in registered_
 * for a quick test when some object is freed. The factory deletes what it owns, but also listens
 * for instances deleted elsewhere, so that lookups do not return them.
 */
#include "launch/framework/net/MessageBase.h"

#include "core/Hooks.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace hooks {
namespace {
// Indents four spaces per level and recurses into nested tables, so a table at indent 1 has its
// fields at 8 spaces when its own line has 4.
void printTable(const Value& table, int indent) {
    const Table* t = table.tablePtr();
    if (!t) return;
    std::string pad(static_cast<size_t>(indent) * 4, ' ');
    for (const auto& [key, value] : *t) {
        if (value.isTable()) {
            print(pad + key.toString() + " = {");
            printTable(value, indent + 1);
            print(pad + "}");
        } else {
            print(pad + key.toString() + " = " + value.toString());
        }
    }
}
}  // namespace
std::function<void(const Value& table, int indent)> table_print = &printTable;
}  // namespace hooks

void MessageBase::init(Args& args) { messageId = args.empty() ? 0 : static_cast<int>(args[0].toInteger(0)); }

void MessageBase::dump() {
    if (!isdump || !GAME_DEBUG) return;
    print("======dump message:" + classname() + " begin======");
    Value record = Value::table();
    record.set("messageId", messageId);
    Value responses = Value::table();
    for (int id : responseMsgList) responses.push(id);
    record.set("responseMsgList", responses);
    record.set("fireEvent", fireEvent);
    Value fields = fieldRecord();
    // The message's own fields come after the shared ones.
    if (const Table* own = fields.tablePtr())
        for (const auto& [key, value] : *own) record.set(key, value);
    if (hooks::table_print) hooks::table_print(record, 0);
    print("======dump message:" + classname() + " end======");
}

void MessageFactory::init(Args&) {
    // A registered instance deleted by someone else must not be handed out afterwards.
    goneListener_ = addObjectGoneListener([this](Object* gone) {
        // Most freed objects are not messages, so the set lookup ends the call before the map is
        // walked.
        if (!registered_.erase(gone)) return;
        for (auto it = messageList.begin(); it != messageList.end();) {
            // The walk does not stop at the first match: a message whose id changed between two
            // registrations sits under both.
            if (it->second == gone) it = messageList.erase(it);
            else ++it;
        }
    });
}

void MessageFactory::destory() {
    if (goneListener_) removeObjectGoneListener(goneListener_);
    goneListener_ = 0;
    // The listener is gone and the map emptied before the deletes, so a lookup made during them
    // finds nothing.
    auto owned = std::move(messageList);
    messageList.clear();
    registered_.clear();
    for (auto& [id, message] : owned) Delete(message);
}

void MessageFactory::addMessage(MessageBase* message) {
    if (!message) {
        Log::Error("MessageFactory.addMessage message == nill");
        return;
    }
    if (message->messageId == 0) {
        Log::Error("MessageFactory.addMessage message.messageId == 0");
        return;
    }
    registered_.insert(message);
    MessageBase*& slot = messageList[message->messageId];
    MessageBase* old = slot;
    // The new message takes the slot before the old one is deleted, so the listener finds no entry
    // for the old one and leaves the new one alone. Registering the same instance again deletes
    // nothing.
    slot = message;
    if (old && old != message) Delete(old);
}

MessageBase* MessageFactory::getMessage(int msgId) const {
    auto it = messageList.find(msgId);
    return it == messageList.end() ? nullptr : it->second;
}

MessageBase* GetMessage(int msgId) { return MessageFactory::getInstance()->getMessage(msgId); }

void loadMessageModule() {
    // The old factory goes before the classes are defined again; the base comes before the classes
    // that name it as parent.
    MessageFactory::releaseInstance();
    MessageBase::define(nullptr);
    TcpConnectMessage::define(MessageBase::Class());
    TcpCloseMessage::define(MessageBase::Class());
    MessageFactory::define(nullptr);
    MessageFactory::getInstance();
}

}  // namespace rpg
