#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tcp.h"
#include "launch/framework/Class.h"
#include "launch/framework/net/NetPack.h"

namespace rpg {

class MessageBase;

// The listener of a connection; the base does nothing.
class TcpListener : public Object {
    RPG_CLASS(TcpListener)
public:
    virtual void onTcpConnect(MessageBase* messagebase) {}
    virtual void onTcpClose(MessageBase* messagebase) {}
    virtual void onTcpRecv(MessageBase* messagebase) {}
};

// One connection to a game server: a message goes out as its 16-bit id and the fields its `pack`
// writes; each arriving packet is read into the registered record of its id and handed to the
// listener. Framing, the stream transform and serial numbers belong to the platform connection.
class NetWork : public Object {
    RPG_CLASS(NetWork)
public:
    void init(Args&);
    // Removes the platform connection; nothing it still holds is delivered.
    void destory();

    bool connect(const std::string& ip, int port);
    // Closes without a close event.
    void disconnect();
    bool isConnect() const;
    void setListener(TcpListener* listener) { mListener = ObjectRef(listener); }
    TcpListener* listener() const { return static_cast<TcpListener*>(mListener.get()); }
    void sendPacket(MessageBase* message);
    void setEncrypt(bool encrypt, bool decrypt);
    void setSeed(uint32_t encrypt_seed, uint32_t decrypt_seed);
    void setSendSerialNumber(uint32_t sendSerialNumber);

    // The platform connection's events.
    void _onRecv(engine::PacketReader& reader, size_t msgLen);
    void _onConnect(int code);
    void _onClose(int code);

    engine::TcpSystem* mNetInstance = nullptr;
    ObjectRef mListener;
    NetPackWriter packWriterProxy;
    NetPackReader packReaderProxy;
    std::unique_ptr<engine::TcpConnection> m_network;
};

// Makes and closes the connections.
class NetSystem : public Object {
    RPG_CLASS(NetSystem)
public:
    void init(Args&);
    void destory();

    NetWork* createNetWork();
    void closeNetWork(NetWork* network);

    engine::TcpSystem* mNetInstance = nullptr;
    std::vector<NetWork*> mNetWorkList;
};

// Arrivals per message id, counted while NET_STAT is on.
struct NetStatRecord {
    int code = 0;
    std::string name;
    int64_t len = 0;
    int64_t times = 0;
};
extern std::map<int, NetStatRecord> g_NetStatList;

// Defines TcpListener, NetWork and NetSystem (the module "framework/net/network").
void loadNetWorkModule();

}  // namespace rpg
