#pragma once
#include <functional>
#include <map>
#include <unordered_set>
#include <set>
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/framework/net/MessageFields.h"
#include "launch/framework/net/NetPack.h"

namespace rpg {

// A message exchanged with the game server. One registered instance serves each id (GetMessage);
// `pack` writes the fields after the id and `unpack` reads them back. Message classes derive from
// Message<Self> below and list their fields once; a class that writes `pack` and `unpack` by hand
// derives from MessageBase directly.
class MessageBase : public Object {
    RPG_CLASS(MessageBase)
public:
    // The id is the first argument of new; none gives 0, a record that is no message.
    void init(Args& args);

    virtual void pack(NetPackWriter& writer) {}
    virtual void unpack(NetPackReader& reader) {}
    void addResponseMsg(int msgId) { responseMsgList.insert(msgId); }
    bool isResponseMsg(int msgId) const { return responseMsgList.count(msgId) != 0; }
    // Prints every field by name, only while `isdump` and the debug flag are on.
    void dump();

    // The message's own fields as a record of name and value (the base has none).
    virtual Value fieldRecord() { return Value::table(); }

    int messageId = 0;
    // A class whose sends and arrivals must not be logged (one that carries a secret) sets this to
    // false in its constructor or init.
    bool isdump = true;
    std::set<int> responseMsgList;
    bool fireEvent = false;
};

// The base of message classes: pack, unpack and the field record come from Self::fields(v). An
// arrival is read into scratch copies first and overwrites the fields only when the whole body
// read cleanly. Base is MessageBase or another message class whose fields come first.
template <class Self, class Base = MessageBase>
class Message : public Base {
public:
    void pack(NetPackWriter& writer) override {
        netfields::PackVisitor v{writer};
        self().fields(v);
    }
    void unpack(NetPackReader& reader) override { netfields::unpackChecked(self(), reader); }
    Value fieldRecord() override {
        netfields::RecordVisitor v;
        self().fields(v);
        return v.record;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// Made anew for each connection event and never registered.
class TcpConnectMessage : public Message<TcpConnectMessage> {
    RPG_CLASS(TcpConnectMessage)
public:
    template <class V>
    void fields(V& v) {
        v("success", success);
        v("code", code);
    }
    bool success = false;
    int32_t code = 0;
};

class TcpCloseMessage : public Message<TcpCloseMessage> {
    RPG_CLASS(TcpCloseMessage)
public:
    template <class V>
    void fields(V& v) {
        v("code", code);
    }
    int32_t code = 0;
};

// The one registered instance of each message id. The factory owns what is registered: an
// instance replaced by another of its id, or left at the end, is deleted.
class MessageFactory : public Object {
    RPG_CLASS(MessageFactory)
public:
    void init(Args&);
    void destory();

    void addMessage(MessageBase* message);
    MessageBase* getMessage(int msgId) const;

    std::map<int, MessageBase*> messageList;

private:
    // Every instance registered since it was made, so freeing any other object costs no walk.
    std::unordered_set<const Object*> registered_;
    int goneListener_ = 0;
};

MessageBase* GetMessage(int msgId);
// The registered instance as its own class, or null when the id has none or another class.
template <class T>
T* GetMessageAs(int msgId) {
    return dynamic_cast<T*>(GetMessage(msgId));
}

namespace hooks {
// The game-logic layer's table printer, which message dumps use; the default prints one line per
// field through the plain debug print.
extern std::function<void(const Value& table, int indent)> table_print;
}  // namespace hooks

// Defines the message classes and makes the factory (the module "framework/net/message").
void loadMessageModule();

}  // namespace rpg
