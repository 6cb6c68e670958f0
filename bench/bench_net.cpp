// Packing and unpacking a twenty-field message, and loopback throughput of 100,000 small messages
// through NetWork, beside a plain blocking socket loop moving the same bytes.
#include <benchmark/benchmark.h>

#include <netinet/tcp.h>

#include <filesystem>
#include <thread>

#include "../tests/launch/framework/net/AllTypesMessage.h"
#include "../tests/support/LoopbackPeer.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "launch/framework/Modules.h"
#include "launch/framework/net/NetWork.h"

namespace rpg {
namespace {

constexpr int kMessages = 100000;

class CountingListener : public TcpListener {
    RPG_CLASS(CountingListener)
public:
    void onTcpRecv(MessageBase*) override { ++arrivals; }
    int arrivals = 0;
};

void freshEngine() {
    engine::Engine::Options options;
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec) / "rpg-bench-net";
    std::filesystem::create_directories(dir, ec);
    options.writableDir = dir.string() + "/";
    engine::Engine::reset(options);
    loadFrameworkCore();
    test::defineAgain<test::AllTypesMessage>("AllTypesMessage", MessageBase::Class());
    test::defineAgain<test::SmallMessage>("SmallMessage", MessageBase::Class());
    test::defineAgain<CountingListener>("CountingListener", TcpListener::Class());
}

test::AllTypesMessage* twentyFields() {
    auto* m = test::AllTypesMessage::New(1);
    test::fillAllTypes(*m);
    m->longText = "a notice of a line";
    return m;
}

void BM_PackTwentyFields(benchmark::State& state) {
    freshEngine();
    auto* m = twentyFields();
    engine::PacketWriter w;
    NetPackWriter proxy;
    proxy.setWriter(&w);
    for (auto _ : state) {
        w.clear();
        m->pack(proxy);
        benchmark::DoNotOptimize(w.bytes().data());
    }
    state.SetItemsProcessed(state.iterations());
    Delete(m);
    flushRetired();
}
BENCHMARK(BM_PackTwentyFields);

void BM_UnpackTwentyFields(benchmark::State& state) {
    freshEngine();
    auto* m = twentyFields();
    engine::PacketWriter w;
    NetPackWriter writer;
    writer.setWriter(&w);
    m->pack(writer);
    auto* target = test::AllTypesMessage::New(1);
    for (auto _ : state) {
        engine::PacketReader r(w.bytes().data(), w.size());
        NetPackReader proxy;
        proxy.setReader(&r);
        target->unpack(proxy);
        benchmark::DoNotOptimize(target->level);
    }
    state.SetItemsProcessed(state.iterations());
    Delete(m);
    Delete(target);
    flushRetired();
}
BENCHMARK(BM_UnpackTwentyFields);

// The bytes NetWork puts on the wire for kMessages small messages.
const test::Bytes& wireBytes() {
    static const test::Bytes all = [] {
        test::Bytes out;
        for (int i = 0; i < kMessages; ++i) {
            test::Bytes f = test::frameOf(test::bodyOf(1025, [i](engine::PacketWriter& w) {
                w.writeI32(i);
                w.writeString1024("ab");
            }));
            out.insert(out.end(), f.begin(), f.end());
        }
        return out;
    }();
    return all;
}

void report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kMessages);
    state.counters["msgs/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMessages,
                                                   benchmark::Counter::kIsRate);
}

// A NetWork connected to the peer, its connection taken on the peer's side.
NetWork* connectedTo(test::LoopbackPeer& peer) {
    NetWork* net = NetSystem::getInstance()->createNetWork();
    net->connect("127.0.0.1", peer.port());
    engine::engine().pumpUntil([&] { return net->isConnect(); });
    peer.accept();
    return net;
}

void BM_NetWorkSend(benchmark::State& state) {
    freshEngine();
    auto* message = test::SmallMessage::New(1025);
    message->name = "ab";
    for (auto _ : state) {
        test::LoopbackPeer peer;
        NetWork* net = connectedTo(peer);
        size_t received = 0;
        std::thread sink([&] { received = peer.read(wireBytes().size(), 30000).size(); });
        for (int i = 0; i < kMessages; ++i) {
            message->n = i;
            net->sendPacket(message);
        }
        engine::engine().pumpUntil([&] { return net->m_network->queuedBytes() == 0; }, 30000);
        sink.join();
        if (received != wireBytes().size()) state.SkipWithError("the peer did not get every byte");
        NetSystem::getInstance()->closeNetWork(net);
        flushRetired();
    }
    report(state);
    Delete(message);
    flushRetired();
}
BENCHMARK(BM_NetWorkSend)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NetWorkReceive(benchmark::State& state) {
    freshEngine();
    MessageFactory::getInstance()->addMessage(test::SmallMessage::New(1025));
    auto* listener = CountingListener::New();
    for (auto _ : state) {
        test::LoopbackPeer peer;
        NetWork* net = connectedTo(peer);
        net->setListener(listener);
        listener->arrivals = 0;
        peer.send(wireBytes());
        engine::engine().pumpUntil([&] { return listener->arrivals == kMessages; }, 30000);
        if (listener->arrivals != kMessages) state.SkipWithError("not every message arrived");
        NetSystem::getInstance()->closeNetWork(net);
        flushRetired();
    }
    report(state);
    Delete(listener);
    flushRetired();
}
BENCHMARK(BM_NetWorkReceive)->Unit(benchmark::kMillisecond)->UseRealTime();

int blockingConnect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return fd;
}

// One send per message of the same frames, on a blocking socket; with the argument 1 the socket
// sends each write at once as NetWork's connections do (TCP_NODELAY), with 0 the kernel may gather
// small writes.
void BM_BlockingSocketSend(benchmark::State& state) {
    const test::Bytes& bytes = wireBytes();
    size_t frame = bytes.size() / kMessages;
    int noDelay = static_cast<int>(state.range(0));
    for (auto _ : state) {
        test::LoopbackPeer peer;
        int fd = blockingConnect(peer.port());
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        peer.accept();
        size_t received = 0;
        std::thread sink([&] { received = peer.read(bytes.size(), 30000).size(); });
        for (int i = 0; i < kMessages; ++i) ::send(fd, bytes.data() + i * frame, frame, MSG_NOSIGNAL);
        sink.join();
        ::close(fd);
        if (received != bytes.size()) state.SkipWithError("the peer did not get every byte");
    }
    report(state);
}
BENCHMARK(BM_BlockingSocketSend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Blocking reads of the same frames, each frame found by its length and counted.
void BM_BlockingSocketReceive(benchmark::State& state) {
    const test::Bytes& bytes = wireBytes();
    for (auto _ : state) {
        test::LoopbackPeer peer;
        int fd = blockingConnect(peer.port());
        peer.accept();
        peer.send(bytes);
        test::Bytes buf;
        size_t head = 0;
        int frames = 0;
        uint8_t chunk[65536];
        while (frames < kMessages) {
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            buf.insert(buf.end(), chunk, chunk + n);
            while (buf.size() - head >= 4) {
                uint32_t len = buf[head] | buf[head + 1] << 8 | buf[head + 2] << 16 |
                               static_cast<uint32_t>(buf[head + 3]) << 24;
                if (buf.size() - head - 4 < len) break;
                head += 4 + len;
                ++frames;
            }
        }
        ::close(fd);
        if (frames != kMessages) state.SkipWithError("not every frame arrived");
    }
    report(state);
}
BENCHMARK(BM_BlockingSocketReceive)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rpg
