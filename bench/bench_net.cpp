// Packing and unpacking a twenty-field message, and loopback throughput of 100,000 small messages
// through NetWork, beside a plain blocking socket loop moving the same bytes. Each NetWork iteration
// also runs its baseline under the same load, and the counter "vs_*" is the NetWork's speed over
// the baseline's (1 is as fast).
#include <benchmark/benchmark.h>

#include <netinet/tcp.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unordered_map>

#include "../tests/launch/framework/net/AllTypesMessage.h"
#include "../tests/support/LoopbackPeer.h"
#include "InTurns.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/Tcp.h"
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

void freshEngine(bool withProfiler = true) {
    engine::Engine::Options options;
    options.withProfiler = withProfiler;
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

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void countMessages(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kMessages);
    state.counters["msgs/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMessages,
                                                   benchmark::Counter::kIsRate);
}

// Reports the NetWork's own time per iteration and its speed over the baseline's.
struct Paired {
    double own = 0, baseline = 0;
    void add(benchmark::State& state, double ownSeconds, double baselineSeconds) {
        state.SetIterationTime(ownSeconds);
        own += ownSeconds;
        baseline += baselineSeconds;
    }
    void report(benchmark::State& state, const char* counter) const {
        countMessages(state);
        if (own > 0) state.counters[counter] = baseline / own;
    }
};

// A NetWork connected to the peer, its connection taken on the peer's side.
NetWork* connectedTo(test::LoopbackPeer& peer) {
    NetWork* net = NetSystem::getInstance()->createNetWork();
    net->connect("127.0.0.1", peer.port());
    engine::engine().pumpUntil([&] { return net->isConnect(); });
    peer.accept();
    return net;
}

int blockingConnect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return fd;
}

// kMessages sends through NetWork, `perFrame` of them in each frame as the game's handlers make
// them, until the peer has every byte. Returns the seconds taken, or a negative number when bytes
// went missing.
double netWorkSendRun(test::SmallMessage* message, int perFrame) {
    test::LoopbackPeer peer;
    NetWork* net = connectedTo(peer);
    auto start = Clock::now();
    size_t received = 0;
    std::thread sink([&] { received = peer.read(wireBytes().size(), 30000).size(); });
    int sent = 0;
    int sender = engine::engine().addPoller([&] {
        for (int k = 0; k < perFrame && sent < kMessages; ++k, ++sent) {
            message->n = sent;
            net->sendPacket(message);
        }
    });
    while (sent < kMessages) engine::engine().frame();
    engine::engine().removeStage(sender);
    engine::engine().pumpUntil([&] { return net->m_network->queuedBytes() == 0; }, 30000);
    sink.join();
    double seconds = secondsSince(start);
    NetSystem::getInstance()->closeNetWork(net);
    flushRetired();
    return received == wireBytes().size() ? seconds : -1;
}

// One send per message of the same frames, on a blocking socket; with `noDelay` the socket sends
// each write at once as NetWork's connections do (TCP_NODELAY), without it the kernel may gather
// small writes.
double blockingSendRun(int noDelay) {
    const test::Bytes& bytes = wireBytes();
    size_t frame = bytes.size() / kMessages;
    test::LoopbackPeer peer;
    int fd = blockingConnect(peer.port());
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    peer.accept();
    auto start = Clock::now();
    size_t received = 0;
    std::thread sink([&] { received = peer.read(bytes.size(), 30000).size(); });
    for (int i = 0; i < kMessages; ++i) ::send(fd, bytes.data() + i * frame, frame, MSG_NOSIGNAL);
    sink.join();
    double seconds = secondsSince(start);
    ::close(fd);
    return received == bytes.size() ? seconds : -1;
}

// The plain way of the same work: each message serialised with one PacketWriter as NetWork does
// (its id, then its fields), framed with its length, and the frames of `perFrame` messages written
// together (or once 64 KiB wait), as NetWork gathers a frame's sends, on a blocking socket with
// TCP_NODELAY as NetWork's connections have it.
double batchingSendRun(const test::SmallMessage& message, int perFrame) {
    test::LoopbackPeer peer;
    int fd = blockingConnect(peer.port());
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    peer.accept();
    auto start = Clock::now();
    size_t received = 0;
    std::thread sink([&] { received = peer.read(wireBytes().size(), 30000).size(); });
    engine::PacketWriter w;
    std::vector<uint8_t> batch;
    auto write = [&] {
        for (size_t at = 0; at < batch.size();) {
            ssize_t n = ::send(fd, batch.data() + at, batch.size() - at, MSG_NOSIGNAL);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        batch.clear();
    };
    for (int sent = 0; sent < kMessages;) {
        for (int k = 0; k < perFrame && sent < kMessages; ++k, ++sent) {
            w.clear();
            w.writeU16(static_cast<uint16_t>(message.messageId));
            w.writeI32(sent);
            w.writeString1024(message.name);
            uint32_t size = static_cast<uint32_t>(w.size());
            const uint8_t head[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)};
            batch.insert(batch.end(), head, head + 4);
            batch.insert(batch.end(), w.bytes().begin(), w.bytes().end());
            if (batch.size() >= engine::TcpConnection::kGatherBytes) write();
        }
        write();
    }
    sink.join();
    double seconds = secondsSince(start);
    ::close(fd);
    return received == wireBytes().size() ? seconds : -1;
}

// The argument is how many messages each frame sends; the baseline is the batching loop above with
// as many messages a batch, alternating which of the two runs first.
void BM_NetWorkSend(benchmark::State& state) {
    freshEngine();
    auto* message = test::SmallMessage::New(1025);
    message->name = "ab";
    const int perFrame = static_cast<int>(state.range(0));
    Paired paired;
    bool ownFirst = true;
    for (auto _ : state) {
        double own = 0, baseline = 0;
        rpg::bench::inTurns(
            ownFirst, [&] { own = netWorkSendRun(message, perFrame); },
            [&] { baseline = batchingSendRun(*message, perFrame); });
        if (own < 0 || baseline < 0) state.SkipWithError("the peer did not get every byte");
        paired.add(state, own, baseline);
    }
    paired.report(state, "vs_batching");
    Delete(message);
    flushRetired();
}
BENCHMARK(BM_NetWorkSend)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BlockingSocketSend(benchmark::State& state) {
    for (auto _ : state)
        if (blockingSendRun(static_cast<int>(state.range(0))) < 0) state.SkipWithError("the peer did not get every byte");
    countMessages(state);
}
BENCHMARK(BM_BlockingSocketSend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// kMessages arrivals through NetWork, each read into its registered instance and handed to the
// listener. Returns the seconds taken, or a negative number when messages went missing.
double netWorkReceiveRun(CountingListener* listener) {
    test::LoopbackPeer peer;
    NetWork* net = connectedTo(peer);
    net->setListener(listener);
    listener->arrivals = 0;
    auto start = Clock::now();
    peer.send(wireBytes());
    engine::engine().pumpUntil([&] { return listener->arrivals == kMessages; }, 30000);
    double seconds = secondsSince(start);
    bool whole = listener->arrivals == kMessages;
    NetSystem::getInstance()->closeNetWork(net);
    flushRetired();
    return whole ? seconds : -1;
}

// Blocking reads on `fd` until `enough()`, each frame found by its length and its body handed to
// `onFrame`; the bytes read are dropped once their frames are out, as a receive buffer does.
template <class OnFrame, class Enough>
void readFrames(int fd, OnFrame onFrame, Enough enough) {
    test::Bytes buf;
    size_t head = 0;
    uint8_t chunk[65536];
    while (!enough()) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        buf.insert(buf.end(), chunk, chunk + n);
        while (buf.size() - head >= 4) {
            uint32_t len = buf[head] | buf[head + 1] << 8 | buf[head + 2] << 16 | static_cast<uint32_t>(buf[head + 3]) << 24;
            if (buf.size() - head - 4 < len) break;
            onFrame(buf.data() + head + 4, len);
            head += 4 + len;
        }
        if (head == buf.size()) buf.clear(), head = 0;
    }
}

// Blocking reads of the same frames, each frame found by its length and counted.
double blockingReceiveRun() {
    const test::Bytes& bytes = wireBytes();
    test::LoopbackPeer peer;
    int fd = blockingConnect(peer.port());
    peer.accept();
    auto start = Clock::now();
    peer.send(bytes);
    int frames = 0;
    readFrames(fd, [&](const uint8_t*, size_t) { ++frames; }, [&] { return frames >= kMessages; });
    double seconds = secondsSince(start);
    ::close(fd);
    return frames == kMessages ? seconds : -1;
}

// The same blocking reads, each frame also unpacked the plain way (its id looked up among the
// registered ids, its two fields read into the message after the reader found them whole) and
// handed to the listener, as NetWork does with every arrival.
double unpackingReceiveRun(test::SmallMessage* message, CountingListener* listener) {
    test::LoopbackPeer peer;
    int fd = blockingConnect(peer.port());
    peer.accept();
    listener->arrivals = 0;
    const std::unordered_map<uint16_t, test::SmallMessage*> byId = {{static_cast<uint16_t>(message->messageId), message}};
    auto start = Clock::now();
    peer.send(wireBytes());
    std::string name;
    readFrames(
        fd,
        [&](const uint8_t* body, size_t size) {
            engine::PacketReader r(body, size);
            auto found = byId.find(r.readU16());
            if (found == byId.end()) return;
            const int32_t value = r.readI32();
            r.readString1024(name);
            if (r.malformed()) return;
            found->second->n = value;
            found->second->name = name;
            listener->onTcpRecv(found->second);
        },
        [&] { return listener->arrivals >= kMessages; });
    double seconds = secondsSince(start);
    ::close(fd);
    return listener->arrivals == kMessages ? seconds : -1;
}

// With the argument 0 the platform has no profiler, as a release build's; with 1 each arrival is
// also a section on the profiler.
void BM_NetWorkReceive(benchmark::State& state) {
    freshEngine(state.range(0) != 0);
    MessageFactory::getInstance()->addMessage(test::SmallMessage::New(1025));
    auto* listener = CountingListener::New();
    auto* plainTarget = test::SmallMessage::New(1025);
    Paired paired;
    double unpacking = 0;
    bool ownFirst = true;
    for (auto _ : state) {
        double own = 0, baseline = 0, honest = 0;
        rpg::bench::inTurns(
            ownFirst, [&] { own = netWorkReceiveRun(listener); },
            [&] {
                baseline = blockingReceiveRun();
                honest = unpackingReceiveRun(plainTarget, listener);
            });
        if (own < 0 || baseline < 0 || honest < 0) state.SkipWithError("not every message arrived");
        paired.add(state, own, baseline);
        unpacking += honest;
    }
    paired.report(state, "vs_recv");
    // Against the loop that also unpacks each message and calls the listener.
    if (paired.own > 0) state.counters["vs_recv_unpacking"] = unpacking / paired.own;
    Delete(plainTarget);
    Delete(listener);
    flushRetired();
}
BENCHMARK(BM_NetWorkReceive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BlockingSocketReceive(benchmark::State& state) {
    for (auto _ : state)
        if (blockingReceiveRun() < 0) state.SkipWithError("not every frame arrived");
    countMessages(state);
}
BENCHMARK(BM_BlockingSocketReceive)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rpg
