/*
 * Routes each message to the function set for its id, and spreads connection events over the
 * handlers of a connection. MessageRegister finds the first live MessageHandler that holds the id,
 * and its acceptMessage calls the function and may fire GET_MESSAGE. The register keeps references
 * that turn null when a handler is freed, so each pass first gathers the live ones.
 */
#include "launch/framework/net/MessageHandler.h"

#include <algorithm>

#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/net/MessageBase.h"

namespace rpg {

namespace hooks {
std::string GET_MESSAGE = "GET_MESSAGE";
std::function<Value(MessageBase& message)> makeGetMessageEvent = [](MessageBase& message) {
    return Value::record({{"messageId", message.messageId},
                          {"classname", message.classname()},
                          {"message", Value(static_cast<Object*>(&message))}});
};
}  // namespace hooks

// hasOwner is kept because a null objectRef alone could mean either that no owner was given or
// that the owner was freed.
void MessageHandler::register_(int messageId, const MessageHandleFn& functionRef, Object* objectRef) {
    mHandles[messageId] = Handle{functionRef, ObjectRef(objectRef), objectRef != nullptr};
}

void MessageHandler::acceptMessage(NetDispatcher* dispatch, int messageId, MessageBase* message) {
    auto it = mHandles.find(messageId);
    if (it == mHandles.end()) return;
    // A copy, since the function may replace its own entry in mHandles while it runs.
    Handle handle = it->second;
    Object* owner = handle.objectRef.get();
    if (handle.hasOwner && !owner) {
        Log::Error("MessageHandler.acceptMessage the owner of the handler of message %d is gone", messageId);
        return;
    }
    if (handle.functionRef) handle.functionRef(owner, dispatch, message);
    // The message is read again after the handler ran, so a handler must not delete it.
    if (message->fireEvent && hooks::makeGetMessageEvent)
        FireEvent(hooks::GET_MESSAGE, hooks::makeGetMessageEvent(*message));
}

std::vector<MessageHandler*> MessageRegister::handlers() const {
    std::vector<MessageHandler*> live;
    for (const auto& ref : hanldeList)
        if (auto* h = static_cast<MessageHandler*>(ref.get())) live.push_back(h);
    return live;
}

bool MessageRegister::holds(const MessageHandler* handle) const {
    return std::any_of(hanldeList.begin(), hanldeList.end(), [handle](const ObjectRef& r) { return r.get() == handle; });
}

void MessageRegister::addMessageHandle(MessageHandler* handle) {
    if (!handle || holds(handle)) return;
    std::erase_if(hanldeList, [](const ObjectRef& r) { return !r.get(); });
    // New handlers go last, so when two accept the same id the one added earlier gets the message.
    hanldeList.emplace_back(handle);
}

void MessageRegister::removeMessageHandle(MessageHandler* handle) {
    std::erase_if(hanldeList, [handle](const ObjectRef& r) { return !r.get() || r.get() == handle; });
}

void MessageRegister::dispatchMessage(NetDispatcher* dispatch, MessageBase* message) {
    if (!message) return;
    for (MessageHandler* h : handlers()) {
        if (!h->canAcceptMessage(message->messageId)) continue;
        h->acceptMessage(dispatch, message->messageId, message);
        // Returning here also keeps the loop off later pointers of the copy, which this handler
        // may have freed.
        return;
    }
}

void MessageRegister::dispathConnect(NetDispatcher* dispath, MessageBase* message) {
    // A handler may add or remove handlers: walk a copy, and skip one removed meanwhile.
    for (MessageHandler* h : handlers())
        if (holds(h)) h->onTcpConnect(dispath, message);
}

void MessageRegister::dispathDisConnect(NetDispatcher* dispatch, MessageBase* message) {
    // holds only compares addresses, so a handler freed by an earlier one is skipped before it is
    // used.
    for (MessageHandler* h : handlers())
        if (holds(h)) h->onTcpClose(dispatch, message);
}

}  // namespace rpg
