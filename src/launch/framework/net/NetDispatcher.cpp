/*
 * Ties one NetWork to one MessageRegister. init makes both and sets the dispatcher as the
 * connection's listener, so its events arrive in the onTcp methods and go on to the register.
 * Calls towards the connection look the reference up each time and do nothing, or return false,
 * once it is gone.
 */
#include "launch/framework/net/NetDispatcher.h"

#include "launch/framework/net/MessageBase.h"

namespace rpg {

void NetDispatcher::init(Args&) {
    NetWork* network = NetSystem::getInstance()->createNetWork();
    network->setListener(this);
    mNetWork = ObjectRef(network);
    mMessageRegister = MessageRegister::New();
    bEnable = true;
    mId = 0;
}

void NetDispatcher::destory() {
    // The system may have closed the connection already (it deletes what is left when released).
    if (NetWork* network = getNetWork(); network && !network->isRetired())
        NetSystem::getInstance()->closeNetWork(network);
    mNetWork = ObjectRef();
    // The register is owned here, the handlers in it are not. With the pointer null, later add,
    // remove and event calls do nothing.
    Delete(mMessageRegister);
    mMessageRegister = nullptr;
}

bool NetDispatcher::connect(const std::string& ip, int port) {
    NetWork* network = getNetWork();
    return network && network->connect(ip, port);
}

void NetDispatcher::disconnect() {
    if (NetWork* network = getNetWork()) network->disconnect();
}

bool NetDispatcher::isConnect() const {
    NetWork* network = getNetWork();
    return network && network->isConnect();
}

void NetDispatcher::sendPacket(MessageBase* message) {
    // Disabling stops sends only; arrivals and connection events still reach the handlers.
    if (!bEnable) return;
    if (NetWork* network = getNetWork()) network->sendPacket(message);
}

void NetDispatcher::addMessageHandle(MessageHandler* handle) {
    if (mMessageRegister) mMessageRegister->addMessageHandle(handle);
}

void NetDispatcher::removeMessageHandle(MessageHandler* handle) {
    if (mMessageRegister) mMessageRegister->removeMessageHandle(handle);
}

void NetDispatcher::onTcpConnect(MessageBase* message) {
    if (mMessageRegister) mMessageRegister->dispathConnect(this, message);
}

void NetDispatcher::onTcpClose(MessageBase* message) {
    if (mMessageRegister) mMessageRegister->dispathDisConnect(this, message);
}

void NetDispatcher::onTcpRecv(MessageBase* message) {
    if (mMessageRegister) mMessageRegister->dispatchMessage(this, message);
}

// NetDispatcher takes TcpListener's class as its base, so loadNetWorkModule, which defines it, has
// to run first.
void loadNetDispatcherModule() {
    MessageHandler::define(nullptr);
    MessageRegister::define(nullptr);
    NetDispatcher::define(TcpListener::Class());
}

}  // namespace rpg
