/*
 * Sends requests on the game and login connections and passes the connections' own events to the
 * login system. A request goes to the observers first and then to its dispatcher; on the game
 * connection it can also open a wait, which ends once a later message has been handled or the
 * connection closes. loadGameNet must run before messages and answers are registered, since it
 * makes the handlers and clears the set that decides whether a message class is defined anew.
 */
#include "game/logic/GameNet.h"

#include <map>
#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/systems/LoginSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
std::map<int, SendObserver>& observers() {
    static std::map<int, SendObserver> list;
    return list;
}
int g_nextObserver = 0;

std::set<const void*>& definedThisStart() {
    static std::set<const void*> keys;
    return keys;
}

// False when there was nothing to send.
bool send(NetChannel channel, NetDispatcher* dispatcher, MessageBase* message, const char* what) {
    if (!message) {
        Log::Error("%s message == nil", what);
        return false;
    }
    // A copy, so an observer that removes itself does not break the walk.
    auto list = observers();
    for (auto& [id, observer] : list) observer(channel, *message);
    // A missing dispatcher still gives true, because the observers have seen the message; only a
    // null message gives false.
    if (dispatcher) dispatcher->sendPacket(message);
    return true;
}
}  // namespace

namespace detail {
// Asking also marks the key: insert reports true just the first time, so a second id of the same
// class gets false and the class is not redefined.
bool firstDefinitionThisStart(const void* key) { return definedThisStart().insert(key).second; }
}  // namespace detail

void GameNetDispatcher::init(Args&) {
    setId(kGameDispatcherId);
    waiting_ = false;
    waitSerial_ = 0;
}

// waiting_ is a flag, not a count: two calls before an answer fire MSG_WAIT_BEGIN twice, and one
// MSG_WAIT_END ends both.
void GameNetDispatcher::beginWait() {
    waiting_ = true;
    ++waitSerial_;
    FireEvent(EventDefine::MSG_WAIT_BEGIN);
}

void GameNetDispatcher::endWait() {
    if (!waiting_) return;
    waiting_ = false;
    FireEvent(EventDefine::MSG_WAIT_END);
}

void GameNetDispatcher::onTcpRecv(MessageBase* message) {
    // With the serial at 3 here, a handler that begins a new wait makes it 4, and that wait stays
    // open; if it is still 3 after the handling, the wait ends.
    const uint64_t before = waitSerial_;
    NetDispatcher::onTcpRecv(message);
    // The answer's handler has run; a wait its handler began is for a later answer.
    if (waitSerial_ == before) endWait();
}

void GameNetDispatcher::onTcpClose(MessageBase* message) {
    // No answer comes on a closed connection.
    endWait();
    // Comes after endWait, so MSG_WAIT_END fires before the base class deals with the close.
    NetDispatcher::onTcpClose(message);
}

void LoginNetDispatcher::init(Args&) { setId(kLoginDispatcherId); }

namespace {
// Null until the login class is defined; the handlers below then skip the login.
LoginSystem* loginSystem() { return LoginSystem::Class() ? LoginSystem::getInstance() : nullptr; }
}  // namespace

void GameMessageHandler::onTcpConnect(NetDispatcher* dispatch, MessageBase* message) {
    if (LoginSystem* login = loginSystem()) login->onConnect(dispatch, message);
}

void GameMessageHandler::onTcpClose(NetDispatcher* dispatch, MessageBase* message) {
    auto* close = dynamic_cast<TcpCloseMessage*>(message);
    if (LoginSystem* login = loginSystem()) login->onClose(dispatch, message);
    // The login has been told by now. The code is 0 when the message is not a TcpCloseMessage.
    FireEvent(EventDefine::GAME_DISCONNECT, Value::record({{"code", close ? close->code : 0}}));
}

void LoginMessageHandler::onTcpConnect(NetDispatcher* dispatch, MessageBase* message) {
    if (LoginSystem* login = loginSystem()) login->onConnect(dispatch, message);
}

void LoginMessageHandler::onTcpClose(NetDispatcher* dispatch, MessageBase* message) {
    if (LoginSystem* login = loginSystem()) login->onClose(dispatch, message);
}

void SendGameMessage(MessageBase* message, bool waitAnswer) {
    GameNetDispatcher* dispatcher = GameNetDispatcher::Class() ? GameNetDispatcher::getInstance() : nullptr;
    if (send(NetChannel::Game, dispatcher, message, "SendGameMessage") && waitAnswer && dispatcher)
        dispatcher->beginWait();
}

void SendLoginMessage(MessageBase* message) {
    send(NetChannel::Login, LoginNetDispatcher::Class() ? LoginNetDispatcher::getInstance() : nullptr, message,
         "SendLoginMessage");
}

// Ids start at 1 and are not reused, so removing an old id twice cannot hit a newer observer.
int addSendObserver(SendObserver observer) {
    observers()[++g_nextObserver] = std::move(observer);
    return g_nextObserver;
}

void removeSendObserver(int id) { observers().erase(id); }

void releaseGameNet() {
    GameNetDispatcher::releaseInstance();
    LoginNetDispatcher::releaseInstance();
    GameMessageHandler::releaseInstance();
    LoginMessageHandler::releaseInstance();
}

void loadGameNet() {
    // Old instances go before their classes are redefined, so the getInstance calls below work
    // with the new classes.
    releaseGameNet();
    definedThisStart().clear();
    redefine<GameNetDispatcher>(NetDispatcher::Class());
    redefine<LoginNetDispatcher>(NetDispatcher::Class());
    redefine<GameMessageHandler>(MessageHandler::Class());
    redefine<LoginMessageHandler>(MessageHandler::Class());
    GameNetDispatcher::getInstance()->addMessageHandle(GameMessageHandler::getInstance());
    LoginNetDispatcher::getInstance()->addMessageHandle(LoginMessageHandler::getInstance());
}

}  // namespace rpg
