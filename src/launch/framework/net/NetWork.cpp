/*
 * Carries messages between the game's message objects and the platform's TCP connections.
 * sendPacket writes the id and then lets the message pack itself; _onRecv reads the id, looks up
 * the message for it, unpacks it and hands it to the listener. Connects and closes reach the same
 * listener as short-lived pseudo messages. The two pack proxies point at a platform packet only
 * while one is being built or read. NetSystem keeps the list of connections, and both it and
 * NetWork::destory take entries out of that list.
 */
#include "launch/framework/net/NetWork.h"

#include <algorithm>
#include <optional>

#include "core/Hooks.h"
#include "engine/Boundary.h"
#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Profile.h"
#include "launch/framework/net/MessageBase.h"

namespace rpg {

std::map<int, NetStatRecord> g_NetStatList;

namespace {
// The system's list of connections, when there is a system.
std::vector<NetWork*>* liveList() {
    // Goes through the class record, since a connection can be deleted when no NetSystem instance
    // exists; there is then no list to update.
    auto* record = NetSystem::Class();
    if (!record || !record->instance) return nullptr;
    return &static_cast<NetSystem*>(record->instance)->mNetWorkList;
}

// A pseudo message for one connection event, deleted once the listener has had it.
template <class M, class Fill, class Hand>
void handPseudo(TcpListener* listener, const char* boundary, Fill fill, Hand hand) {
    if (!listener) return;
    M* message = M::New(0);
    fill(*message);
    // The message is deleted right after this call, so a listener must copy what it needs and not
    // keep the pointer.
    engine::callbackBoundary(boundary, [&] { hand(listener, message); });
    Delete(message);
}

// Whether a section opened now would be recorded; the per-message section name is built only then.
bool profiling() {
    engine::Profiler* profiler = engine::engine().profiler();
    return profiler && profiler->enabled();
}
}  // namespace

void NetWork::init(Args&) {
    mNetInstance = &engine::tcpSystem();
    // The callbacks capture this, so the platform connection must not deliver events after the
    // NetWork is gone; destory releases it for that reason.
    m_network = mNetInstance->createConnection();
    m_network->onConnect([this](int code) { _onConnect(code); });
    m_network->onClose([this](int code) { _onClose(code); });
    m_network->onRecv([this](engine::PacketReader& reader, size_t length) {
        engine::callbackBoundary("NetWork.onTcpRecv", [&] { _onRecv(reader, length); });
    });
}

void NetWork::destory() {
    engine::TcpConnection::release(std::move(m_network));
    // Covers a connection deleted directly and not through closeNetWork, which would otherwise
    // leave a dangling pointer in the list.
    if (auto* list = liveList()) std::erase(*list, this);
}

bool NetWork::connect(const std::string& ip, int port) { return m_network && m_network->connect(ip, port); }

void NetWork::disconnect() {
    if (m_network) m_network->close();
}

bool NetWork::isConnect() const { return m_network && m_network->isConnected(); }

void NetWork::setEncrypt(bool encrypt, bool decrypt) {
    if (m_network) m_network->setEncrypt(encrypt, decrypt);
}

void NetWork::setSeed(uint32_t encrypt_seed, uint32_t decrypt_seed) {
    if (m_network) m_network->setSeed(encrypt_seed, decrypt_seed);
}

void NetWork::setSendSerialNumber(uint32_t sendSerialNumber) {
    if (m_network) m_network->setSendSerialNumber(sendSerialNumber);
}

void NetWork::sendPacket(MessageBase* message) {
    if (!message || !m_network) return;
    if (message->messageId == 0) {
        Log::Error("NetWork.sendPacket meesageId ==0");
        return;
    }
    // The id travels as 16 bits, so a larger one would be cut to another message's id: 70000 would
    // go out as 4464. Both id checks come before beginPacked, so there is nothing to cancel.
    if (message->messageId < 0 || message->messageId > 0xFFFF) {
        Log::Error("NetWork.sendPacket %s code:%d is no 16-bit id, not sent", message->classname(), message->messageId);
        return;
    }
    // Dumps and their lines are formed only while the debug flag is on.
    bool dumping = message->isdump && GAME_DEBUG;
    if (dumping) Log::Debug("[send==>]:%s code:%d", message->classname(), message->messageId);
    // The message packs straight into the connection's send queue.
    if (packWriterProxy.writer) {
        Log::Error("NetWork.sendPacket %s code:%d sent while another message packs, not sent", message->classname(),
                   message->messageId);
        return;
    }
    engine::PacketWriter& packet = m_network->beginPacked();
    packWriterProxy.setWriter(&packet);
    packWriterProxy.WriteUShort(static_cast<uint16_t>(message->messageId));
    // Clears the proxy on every way out, exceptions included; a writer left set would make each
    // later send look nested and be refused.
    struct Unset {
        NetPackWriter& proxy;
        ~Unset() { proxy.setWriter(nullptr); }
    } unset{packWriterProxy};
    try {
        message->pack(packWriterProxy);
    } catch (...) {
        // Takes the half-written packet back out of the send queue before the exception goes on to
        // the caller.
        m_network->cancelPacked();
        throw;
    }
    // Write errors, such as a text over its limit, are collected in the packet and tested once
    // here, so pack needs no checks of its own.
    if (packet.failed()) {
        Log::Error("NetWork.sendPacket %s code:%d not sent: %s", message->classname(), message->messageId,
                   packet.error());
        m_network->cancelPacked();
        return;
    }
    m_network->endPacked();
    if (dumping) message->dump();
}

void NetWork::_onRecv(engine::PacketReader& reader, size_t msgLen) {
    if (msgLen >= 65536) Log::Error("NetWork._onRecv msg_len:%d  more than 64k", msgLen);
    packReaderProxy.setReader(&reader);
    // The reader lives only for this call.
    struct Unset {
        NetPackReader& proxy;
        ~Unset() { proxy.setReader(nullptr); }
    } unset{packReaderProxy};
    int code = packReaderProxy.ReadUShort();
    // A failed read also gives 0, so the malformed flag, not the code, tells whether an id was
    // there.
    if (reader.malformed()) {
        Log::Error("NetWork._onRecv packet of %d bytes has no message id, dropped", msgLen);
        return;
    }
    MessageBase* message = MessageFactory::getInstance()->getMessage(code);
    if (!message) {
        Log::Error("NetWork._onRecv message code:%d not exsit", code);
        return;
    }
    message->unpack(packReaderProxy);
    // The listener never sees a message whose packet read badly. Whether the message's old field
    // values survive depends on its unpack; unpackChecked keeps them.
    if (reader.malformed()) {
        Log::Error("NetWork._onRecv message %s code:%d msglen:%d malformed, dropped: %s", message->classname(), code,
                   msgLen, reader.error());
        return;
    }
    if (message->isdump && GAME_DEBUG) {
        Log::Debug("[recv<==]: %s code:%d   msglen:%d", message->classname(), code, msgLen);
        message->dump();
    }
    if (NET_STAT) {
        // Only packets that unpacked cleanly are counted. The first arrival of an id sets its code
        // and name, and each one adds to the totals: msgLen 10 and then 30 give times 2 and len
        // 40.
        auto [it, made] = g_NetStatList.try_emplace(code);
        if (made) it->second = NetStatRecord{code, message->classname(), 0, 0};
        it->second.times += 1;
        it->second.len += static_cast<int64_t>(msgLen);
    }
    // Declared outside the if so that the section stays open until the function returns and so
    // covers the listener's work.
    std::optional<ProfileScope> section;
    if (profiling()) section.emplace("NetWork_" + message->classname());
    if (TcpListener* l = listener()) l->onTcpRecv(message);
}

void NetWork::_onConnect(int code) {
    handPseudo<TcpConnectMessage>(
        listener(), "NetWork.onTcpConnect",
        [code](TcpConnectMessage& m) {
            // Code 0 is the only one that counts as a successful connect; listeners are told of
            // failed attempts too, with their code.
            m.success = code == 0;
            m.code = code;
        },
        [](TcpListener* l, MessageBase* m) { l->onTcpConnect(m); });
}

void NetWork::_onClose(int code) {
    handPseudo<TcpCloseMessage>(
        listener(), "NetWork.onTcpClose", [code](TcpCloseMessage& m) { m.code = code; },
        [](TcpListener* l, MessageBase* m) { l->onTcpClose(m); });
}

void NetSystem::init(Args&) { mNetInstance = &engine::tcpSystem(); }

void NetSystem::destory() {
    // NetWork::destory erases itself from mNetWorkList, which would upset a loop over that member,
    // so the loop walks a list moved out of it.
    auto list = std::move(mNetWorkList);
    mNetWorkList.clear();
    for (NetWork* n : list) Delete(n);
}

NetWork* NetSystem::createNetWork() {
    NetWork* network = NetWork::New();
    mNetWorkList.push_back(network);
    return network;
}

void NetSystem::closeNetWork(NetWork* network) {
    if (!network) return;
    std::erase(mNetWorkList, network);
    // Printed before Delete, while the object still exists.
    print("NetSystem.closeNetWork", static_cast<Object*>(network));
    Delete(network);
}

void loadNetWorkModule() {
    // The old instance goes first, before the classes are defined again, and the arrival counts
    // start from nothing.
    NetSystem::releaseInstance();
    g_NetStatList.clear();
    TcpListener::define(nullptr);
    NetWork::define(nullptr);
    NetSystem::define(nullptr);
}

}  // namespace rpg
