#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/logic/LayerClass.h"
#include "launch/framework/Log.h"
#include "launch/framework/net/MessageBase.h"
#include "launch/framework/net/MessageHandler.h"
#include "launch/framework/net/NetDispatcher.h"

namespace rpg {

// The two server connections of the game. Each is a singleton dispatcher with one handler object
// that holds the layer's answer handlers for that connection.
class GameNetDispatcher : public NetDispatcher {
    RPG_CLASS(GameNetDispatcher)
public:
    void init(Args&);

    // A request sent with the wait flag fires MSG_WAIT_BEGIN (the wait spinner locks the view and
    // shows after a moment); the next message the server sends after it has been handled, or the
    // connection's close, fires MSG_WAIT_END. A wait begun while an answer is handled waits for the
    // answer after that one.
    void beginWait();
    bool isWaiting() const { return waiting_; }
    void onTcpRecv(MessageBase* message) override;
    void onTcpClose(MessageBase* message) override;

private:
    void endWait();
    bool waiting_ = false;
    uint64_t waitSerial_ = 0;
};

class LoginNetDispatcher : public NetDispatcher {
    RPG_CLASS(LoginNetDispatcher)
public:
    void init(Args&);
};

// The connections' own events go to the login, which opens both and follows them until the hero
// is in the game; a closed game connection also fires GAME_DISCONNECT.
class GameMessageHandler : public MessageHandler {
    RPG_CLASS(GameMessageHandler)
public:
    void onTcpConnect(NetDispatcher* dispatch, MessageBase* message) override;
    void onTcpClose(NetDispatcher* dispatch, MessageBase* message) override;
};

class LoginMessageHandler : public MessageHandler {
    RPG_CLASS(LoginMessageHandler)
public:
    void onTcpConnect(NetDispatcher* dispatch, MessageBase* message) override;
    void onTcpClose(NetDispatcher* dispatch, MessageBase* message) override;
};

inline constexpr int kGameDispatcherId = 1;
inline constexpr int kLoginDispatcherId = 2;

// Sends a request on the game or the login connection. Nothing is sent for a missing message.
// `waitAnswer` (the send flag the windows pass for a request whose answer they show) holds the
// player in the wait spinner until the server's next message arrives (GameNetDispatcher::beginWait).
void SendGameMessage(MessageBase* message, bool waitAnswer = false);
void SendLoginMessage(MessageBase* message);

enum class NetChannel { Game, Login };

// Told of every request handed to a send operation, before it goes to the dispatcher (a test reads
// back what a window sent; the message is the registered instance, so read its fields at once).
using SendObserver = std::function<void(NetChannel channel, MessageBase& message)>;
int addSendObserver(SendObserver observer);
void removeSendObserver(int id);

namespace detail {
// Whether the class behind `key` was defined since the layer's current start; marks it defined.
bool firstDefinitionThisStart(const void* key);
}  // namespace detail

// Registers one instance of the message class T under `id` in the message factory, defining the
// class under MessageBase first (once per start, so one class may serve several ids).
template <class T>
T* registerMessage(int id) {
    if (detail::firstDefinitionThisStart(reinterpret_cast<const void*>(&T::Class))) redefine<T>(MessageBase::Class());
    T* message = T::New(id);
    MessageFactory::getInstance()->addMessage(message);
    return message;
}

// Sets the handler of an answer on the game or the login connection, called as owner->fn(dispatcher,
// message) with the registered instance of the id.
template <class Owner>
void onGameAnswer(int id, void (Owner::*fn)(NetDispatcher*, MessageBase*), Owner* owner) {
    GameMessageHandler::getInstance()->register_(id, fn, owner);
}
template <class Owner>
void onLoginAnswer(int id, void (Owner::*fn)(NetDispatcher*, MessageBase*), Owner* owner) {
    LoginMessageHandler::getInstance()->register_(id, fn, owner);
}

// The registered instance of a message, checked to be of its class: null and an error line when
// the id has none or another class.
template <class T>
T* answerAs(MessageBase* message) {
    T* typed = dynamic_cast<T*>(message);
    if (!typed) Log::Error("answer %d is not of its class", message ? message->messageId : 0);
    return typed;
}

// Defines the connection classes and makes both dispatchers with their handlers.
void loadGameNet();
// Deletes both dispatchers and handlers (a launcher restart, a test's end).
void releaseGameNet();

}  // namespace rpg
