#pragma once
#include <string>

#include "launch/framework/net/MessageHandler.h"
#include "launch/framework/net/NetWork.h"

namespace rpg {

// Joins one connection with the handlers of its messages: arrivals go to the first handler that
// accepts their id, connection events to every handler.
class NetDispatcher : public TcpListener {
    RPG_CLASS(NetDispatcher)
public:
    void init(Args&);
    // Closes and deletes the connection through NetSystem.
    void destory();

    bool connect(const std::string& ip, int port);
    void disconnect();
    bool isConnect() const;
    // Sends while enabled; a disabled dispatcher drops the message without a line.
    void sendPacket(MessageBase* message);
    void setEnable(bool b) { bEnable = b; }
    void addMessageHandle(MessageHandler* handle);
    void removeMessageHandle(MessageHandler* handle);
    void setId(int id) { mId = id; }
    int getId() const { return mId; }
    NetWork* getNetWork() const { return static_cast<NetWork*>(mNetWork.get()); }

    void onTcpConnect(MessageBase* message) override;
    void onTcpClose(MessageBase* message) override;
    void onTcpRecv(MessageBase* message) override;

    ObjectRef mNetWork;
    MessageRegister* mMessageRegister = nullptr;
    bool bEnable = true;
    int mId = 0;
};

// Defines the handler, register and dispatcher classes (the module "framework/net/dispatcher").
void loadNetDispatcherModule();

}  // namespace rpg
