#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Callback.h"
#include "launch/framework/Class.h"

namespace rpg {

class MessageBase;
class NetDispatcher;

// A handler of arrivals, called as function(owner, dispatcher, message).
using MessageHandleFn = Callback<NetDispatcher*, MessageBase*>;

// The handlers of one set of message ids.
class MessageHandler : public Object {
    RPG_CLASS(MessageHandler)
public:
    struct Handle {
        MessageHandleFn functionRef;
        ObjectRef objectRef;
        bool hasOwner = false;
    };

    // Sets, replacing, the handler of an id ("register" is a word the language keeps for itself).
    void register_(int messageId, const MessageHandleFn& functionRef, Object* objectRef);
    bool canAcceptMessage(int messageId) const { return mHandles.count(messageId) != 0; }
    // Calls the id's handler, then fires GET_MESSAGE when the message asks for it.
    void acceptMessage(NetDispatcher* dispatch, int messageId, MessageBase* message);
    // Hooks for a handler class; the base does nothing.
    virtual void onTcpConnect(NetDispatcher* dispatch, MessageBase* message) {}
    virtual void onTcpClose(NetDispatcher* dispatch, MessageBase* message) {}

    std::map<int, Handle> mHandles;
};

// The handlers of one connection: a set, without duplicates. It does not own them; a handler
// freed while in the set is left out from then on.
class MessageRegister : public Object {
    RPG_CLASS(MessageRegister)
public:
    void addMessageHandle(MessageHandler* handle);
    void removeMessageHandle(MessageHandler* handle);
    // Gives the message to the first handler that accepts its id, and to no other.
    void dispatchMessage(NetDispatcher* dispatch, MessageBase* message);
    // Give the pseudo message to every handler.
    void dispathConnect(NetDispatcher* dispath, MessageBase* message);
    void dispathDisConnect(NetDispatcher* dispatch, MessageBase* message);

    // The handlers still alive, in the set's order.
    std::vector<MessageHandler*> handlers() const;
    bool holds(const MessageHandler* handle) const;

    std::vector<ObjectRef> hanldeList;
};

namespace hooks {
// The name of the game-logic layer's event fired for messages with `fireEvent`, and the record
// `GetMessageEvent` it carries (the default: messageId, classname and the message itself).
extern std::string GET_MESSAGE;
extern std::function<Value(MessageBase& message)> makeGetMessageEvent;
}  // namespace hooks

}  // namespace rpg
