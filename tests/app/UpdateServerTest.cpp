/*
 * Runs a real UpdateServer on loopback and checks what it answers over HTTP. The fixture writes a
 * small resource tree to disk, starts the server on it and points an HTTP client at the port it
 * reports. Tests then compare the replies with the server's own tree, and mount the served index
 * through the engine's package code to read its lists. Faults are queued on the server before the
 * request they should spoil, so the order of calls within a test matters. Two further tests need
 * no fixture: one calls the range parser directly, the other fills the listen queue of a bound but
 * idle server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "UpdateServer.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::tools {
namespace {

namespace fs = std::filesystem;
using Kind = UpdateServer::FaultKind;

using test::writeFile;

// A `count` of N spoils the first N matching requests and then lets the path recover; 0 keeps the
// fault on for every request. The tests that pass 1 depend on this to see a good answer next.
UpdateServer::Fault fault(const std::string& path, Kind kind, int count, int status = 500) {
    UpdateServer::Fault f;
    f.path = path;
    f.kind = kind;
    f.count = count;
    f.status = status;
    return f;
}

class UpdateServerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ends in a slash because every path below is appended to it directly.
        dir = tempDir + "tree/";
        writeFile(dir + "launch/ui/x.png", "launcher image");
        writeFile(dir + "data/t.csv", "a,b\n");
        writeFile(dir + "patch/late.txt", "on demand");
        // `ui.zip` is a folder here. The server packs it and serves it as one zip, so these two
        // files make a single tree entry, pkg/ui.zip.
        writeFile(dir + "pkg/ui.zip/ui/one.txt", "one");
        writeFile(dir + "pkg/ui.zip/ui/two.txt", "two");
        // Same relative path as in the main tree but other content, so the body alone tells which
        // tree answered. It lies outside `dir` and so adds no entry to the main tree.
        writeFile(tempDir + "review/launch/ui/x.png", "review image");
        UpdateServer::Options o;
        o.resourceDir = dir;
        o.reviewDir = tempDir + "review/";
        // Files under this prefix get weight 5 where launch/ui/x.png gets 10.
        o.patchPrefixes = {"patch/"};
        server = std::make_unique<UpdateServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
        // The port is read from the running server, so the client can be built only after start()
        // succeeded.
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        client->set_read_timeout(5, 0);
    }
    void TearDown() override {
        // Undoes SetUp backwards: the client drops its connection before the server goes, and both
        // are gone before the base fixture cleans up.
        client.reset();
        server.reset();
        EngineTest::TearDown();
    }
    // Without a `range` no Range header is sent at all. The result is false when no complete
    // answer arrived, so a test that may meet that case checks it before reading the status or
    // body.
    httplib::Result get(const std::string& path, const std::string& range = "") {
        httplib::Headers h;
        if (!range.empty()) h.emplace("Range", range);
        return client->Get(path.c_str(), h);
    }
    // Saves the index and mounts it through the engine's own package code.
    std::string listFromIndex(const std::string& index, const std::string& list) {
        // The counter gives each saved index its own file name, so two calls in one test never
        // share a file.
        std::string path = eng().files().getWritablePath() + "pkginfo-" + std::to_string(++saved) + ".pkg";
        writeFile(path, index);
        auto& pkgs = eng().files().packages();
        // Drops what an earlier call mounted; otherwise a list missing from this index could be
        // found in the previous one.
        pkgs.clear();
        if (pkgs.mountPackage(path) < 0) return "<not a package>";
        std::string out;
        return pkgs.read(list, out) ? out : "<missing>";
    }

    std::string dir;
    std::unique_ptr<UpdateServer> server;
    std::unique_ptr<httplib::Client> client;
    int saved = 0;
};

TEST_F(UpdateServerTest, BuildsTheListsWithCrcSizeAndWeight) {
    auto tree = server->tree();
    // Five files were written, but the two inside pkg/ui.zip count as one entry.
    ASSERT_EQ(tree->entries.size(), 4u);
    const auto* e = tree->find("launch/ui/x.png");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->size, 14u);
    EXPECT_EQ(e->crc32, engine::crc32Update(0, "launcher image", 14));
    EXPECT_EQ(e->weight, 10);
    EXPECT_EQ(tree->find("patch/late.txt")->weight, 5);

    auto r = get("/res/pkginfo.pkg");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    std::string reslist = listFromIndex(r->body, "reslist.csv");
    // The list opens with a row of column names and a row of column types. Data rows follow in the
    // order of `tree->entries`, so a change of order fails as surely as a wrong value.
    std::string expected = "path,crc32,size,weight\nstring,uint32,uint64,int\n";
    for (const auto& x : tree->entries)
        expected += x.path + "," + std::to_string(x.crc32) + "," + std::to_string(x.size) + "," + std::to_string(x.weight) + "\n";
    EXPECT_EQ(reslist, expected) << "rows from line 3";
    EXPECT_EQ(listFromIndex(r->body, "pkgfilelist.csv"),
              "package,file\nstring,string\npkg/ui.zip,ui/one.txt\npkg/ui.zip,ui/two.txt\n");

    server->setWeight("data/t.csv", 5);
    EXPECT_EQ(server->tree()->find("data/t.csv")->weight, 5);
}

TEST_F(UpdateServerTest, PackagesAreRealZipsAndTheSameFolderGivesTheSameBytes) {
    auto r = get("/res/pkg/ui.zip");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body.size(), server->tree()->find("pkg/ui.zip")->size);
    EXPECT_EQ(listFromIndex(r->body, "ui/two.txt"), "two");
    // A second build from the same folder, made without the server. Its prefixes must equal those
    // in SetUp: weights are written into the index, so a different weight for patch/late.txt would
    // already change its bytes.
    UpdateServer::Tree again;
    std::string error;
    ASSERT_TRUE(UpdateServer::buildTree(dir, {"patch/"}, {}, again, error));
    EXPECT_EQ(again.find("pkg/ui.zip")->crc32, server->tree()->find("pkg/ui.zip")->crc32);
    EXPECT_EQ(*again.index, *server->tree()->index);
}

TEST_F(UpdateServerTest, HonoursRangeRequests) {
    // The file has 14 bytes, at offsets 0 to 13. "bytes=9-" gives 13 - 9 + 1 = 5 bytes, "image"; a
    // last offset of 99 is cut back to 13; a start of 14 is one past the end and gets 416 with
    // only the total size.
    struct Case {
        const char* range;
        int status;
        const char* body;
        const char* contentRange;
    } cases[] = {
        {"bytes=9-", 206, "image", "bytes 9-13/14"},
        {"bytes=0-3", 206, "laun", "bytes 0-3/14"},
        {"bytes=9-99", 206, "image", "bytes 9-13/14"},
        {"bytes=14-", 416, "", "bytes */14"},
        {"", 200, "launcher image", ""},
    };
    for (const auto& c : cases) {
        auto r = get("/res/launch/ui/x.png", c.range);
        ASSERT_TRUE(r) << c.range;
        EXPECT_EQ(r->status, c.status) << c.range;
        EXPECT_EQ(r->body, c.body) << c.range;
        EXPECT_EQ(r->get_header_value("Content-Range"), c.contentRange) << c.range;
    }
    auto r = get("/res/missing.txt");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
}

// cpp-httplib answers a reversed range with 416 before any handler runs, so the parser is asked
// directly: the server must refuse it on its own, not wrap the slice's length.
TEST(UpdateServerRange, AReversedRangeIsRefusedAndFormsTheServerDoesNotReadServeTheWholeFile) {
    using Form = UpdateServer::ByteRange::Form;
    constexpr uint64_t kOpen = ~uint64_t{0};
    // A range is Invalid when both numbers are readable but last lies before first; 10-9 is the
    // nearest such case and 9-9 is a valid single byte. The limit of 64 bits is tested on both
    // sides: 18446744073709551615 still fits, one more does not and the header then counts as
    // unreadable, giving Whole.
    struct Case {
        const char* header;
        Form form;
        uint64_t first;
        uint64_t last;  // kOpen: to the end
    } cases[] = {
        {"bytes=15-9", Form::Invalid, 15, 9},
        {"bytes=10-9", Form::Invalid, 10, 9},
        {"bytes=9-9", Form::Span, 9, 9},
        {"bytes=0-3", Form::Span, 0, 3},
        {"bytes=9-", Form::Span, 9, kOpen},
        {"bytes=18446744073709551615-", Form::Span, 18446744073709551615ull, kOpen},
        {"bytes=0-18446744073709551615", Form::Span, 0, 18446744073709551615ull},
        {"bytes=0-18446744073709551616", Form::Whole, 0, kOpen},
        {"bytes=18446744073709551616-", Form::Whole, 0, kOpen},
        {"bytes=-5", Form::Whole, 0, kOpen},
        {"bytes=1-2,4-5", Form::Whole, 0, kOpen},
        {"bytes=5- -3", Form::Whole, 0, kOpen},
        {"bytes= 5-9", Form::Whole, 0, kOpen},
        {"bytes=+5-9", Form::Whole, 0, kOpen},
        {"bytes=5-9x", Form::Whole, 0, kOpen},
        {"bytes=5", Form::Whole, 0, kOpen},
        {"items=0-3", Form::Whole, 0, kOpen},
        {"", Form::Whole, 0, kOpen},
    };
    for (const Case& c : cases) {
        const UpdateServer::ByteRange r = UpdateServer::parseRange(c.header);
        EXPECT_EQ(r.form, c.form) << c.header;
        // Whole carries no bounds to check, so the numbers in those rows are never compared.
        if (c.form == Form::Whole) continue;
        EXPECT_EQ(r.first, c.first) << c.header;
        EXPECT_EQ(r.last.value_or(kOpen), c.last) << c.header;
    }
}

TEST_F(UpdateServerTest, AServerStartedOnAPortInUseFailsAndTheFirstKeepsEveryRequest) {
    // A bind that shared the port would take some of the first server's connections: it fails.
    UpdateServer::Options o;
    o.resourceDir = dir;
    o.port = server->port();
    UpdateServer second(o);
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.error(), "cannot listen on 127.0.0.1:" + std::to_string(server->port()));
    server->clearRequests();
    for (int i = 0; i < 8; ++i) {
        // A new client each time forces a new connection. If the second server shared the port,
        // some of these could land there and the first server's count would fall below 8.
        httplib::Client fresh("127.0.0.1", server->port());
        auto r = fresh.Get("/version");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    EXPECT_EQ(server->requestCount("/version"), 8u);
}

TEST_F(UpdateServerTest, TheVersionAnswerIsScriptableFieldByFieldOrRaw) {
    auto j = nlohmann::json::parse(get("/version")->body);
    EXPECT_EQ(j["clientVer"], "1.0.0");
    EXPECT_EQ(j["resourceVer"], "1.0.1");
    EXPECT_EQ(j["resourceUpdateUrl"], server->resourceUrl());
    EXPECT_EQ(j["resReviewUpdateUrl"], "");

    server->setVersionField("clientVer", "1.3.0");
    server->setVersionField("resReviewUpdateUrl", server->reviewUrl());
    server->removeVersionField("resourceVer");
    j = nlohmann::json::parse(get("/version")->body);
    EXPECT_EQ(j["clientVer"], "1.3.0");
    EXPECT_FALSE(j.contains("resourceVer"));
    // The advertised URL is absolute while the client wants a path, so the base URL's length is
    // cut from the front.
    EXPECT_EQ(get(j["resReviewUpdateUrl"].get<std::string>().substr(server->baseUrl().size()) + "launch/ui/x.png")->body,
              "review image");

    server->setVersionBody("[]");
    EXPECT_EQ(get("/version")->body, "[]");
    server->setVersionBody("");
    EXPECT_TRUE(nlohmann::json::parse(get("/version")->body).is_object());
}

TEST_F(UpdateServerTest, FaultsApplyToEveryRequestOrTheFirstN) {
    server->addFault(fault("/version", Kind::Status, 2, 503));
    EXPECT_EQ(get("/version")->status, 503);
    EXPECT_EQ(get("/version")->status, 503);
    EXPECT_EQ(get("/version")->status, 200);

    // The trailing star covers everything below /res/launch/. With count 0 this fault stays on, so
    // the later steps use other paths.
    server->addFault(fault("/res/launch/*", Kind::Close, 0));
    EXPECT_FALSE(get("/res/launch/ui/x.png")) << "closed without an answer";
    EXPECT_FALSE(get("/res/launch/ui/x.png"));

    // The wrong body keeps the right length of 4, so a size check would not notice it; only the
    // content differs.
    server->addFault(fault("/res/data/t.csv", Kind::WrongBody, 1));
    auto wrong = get("/res/data/t.csv");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->body.size(), 4u);
    EXPECT_NE(wrong->body, "a,b\n");
    EXPECT_EQ(get("/res/data/t.csv")->body, "a,b\n");

    server->addFault(fault("/res/data/t.csv", Kind::TooManyBytes, 1));
    EXPECT_GT(get("/res/data/t.csv")->body.size(), 4u);

    server->addFault(fault("/res/data/t.csv", Kind::IgnoreRange, 1));
    auto whole = get("/res/data/t.csv", "bytes=2-");
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "a,b\n");
    // The request asks for offset 2 but the answer starts at 1, still as a 206. Only Content-Range
    // reveals the shift.
    server->addFault(fault("/res/data/t.csv", Kind::WrongRange, 1));
    auto shifted = get("/res/data/t.csv", "bytes=2-");
    EXPECT_EQ(shifted->status, 206);
    EXPECT_EQ(shifted->get_header_value("Content-Range"), "bytes 1-3/4");

    server->addFault(fault("/res/patch/late.txt", Kind::Cut, 1));
    EXPECT_FALSE(get("/res/patch/late.txt")) << "the body stops short";
    EXPECT_EQ(get("/res/patch/late.txt")->body, "on demand");

    auto log = server->requests();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0].path, "/version");
    EXPECT_EQ(log[0].status, 503);
    EXPECT_EQ(log[0].fault, "status");
    // Two 503 answers and one 200: requests hit by a fault are counted too.
    EXPECT_EQ(server->requestCount("/version"), 3u);
    server->clearRequests();
    EXPECT_EQ(server->requestCount("/"), 0u);
}

TEST_F(UpdateServerTest, AStallSendsPartThenNothing) {
    auto f = fault("/res/patch/late.txt", Kind::Stall, 1);
    f.stallMs = 300;
    server->addFault(f);
    // 100000 microseconds is 0.1 s, shorter than the 0.3 s stall, so the client gives up first. A
    // timeout longer than the stall would no longer test the silence.
    client->set_read_timeout(0, 100000);
    EXPECT_FALSE(get("/res/patch/late.txt"));
}

TEST_F(UpdateServerTest, TheIndexCanBeDamagedOnPurpose) {
    server->addFault(fault("/res/pkginfo.pkg", Kind::IndexNotZip, 1));
    EXPECT_EQ(listFromIndex(get("/res/pkginfo.pkg")->body, "reslist.csv"), "<not a package>");
    auto f = fault("/res/pkginfo.pkg", Kind::IndexWithoutList, 1);
    f.missingList = "pkgfilelist.csv";
    server->addFault(f);
    // Fetched once and read twice, because the fault covers a single request and a second fetch
    // would bring the undamaged index.
    std::string index = get("/res/pkginfo.pkg")->body;
    EXPECT_EQ(listFromIndex(index, "pkgfilelist.csv"), "<missing>");
    EXPECT_NE(listFromIndex(index, "reslist.csv"), "<missing>");
}

TEST_F(UpdateServerTest, TreesChangeBetweenPhases) {
    writeFile(tempDir + "v2/launch/ui/x.png", "new launcher image");
    // A copy of the bytes, kept for comparison after loadTree replaces the tree.
    std::string before = *server->tree()->index;
    ASSERT_TRUE(server->loadTree(tempDir + "v2/"));
    EXPECT_EQ(get("/res/launch/ui/x.png")->body, "new launcher image");
    EXPECT_NE(get("/res/pkginfo.pkg")->body, before);
    EXPECT_FALSE(server->loadTree(tempDir + "nowhere/"));
    EXPECT_EQ(get("/res/launch/ui/x.png")->body, "new launcher image") << "a failed load keeps the tree";
}

// A server that is bound but accepts nothing yet: every connection of a burst must still complete
// its handshake in the listen queue (cpp-httplib's own backlog holds 6).
TEST(LoopbackBacklog, ABurstOfConnectionsWaitsInTheQueue) {
    httplib::Server idle;
    int port = bindLoopback(idle);
    ASSERT_GT(port, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> socks;
    for (int i = 0; i < 64; ++i) {
        // Non-blocking, so connect() returns at once and all 64 handshakes are pending together; a
        // blocking socket could hold up the loop.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        socks.push_back({fd, POLLOUT, 0});
    }
    size_t connected = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (connected < socks.size() && std::chrono::steady_clock::now() < deadline) {
        ::poll(socks.data(), socks.size(), 50);
        // Counted afresh each round, since poll() rewrites every `revents`; adding up would count
        // the same socket twice.
        connected = 0;
        for (const pollfd& p : socks) connected += (p.revents & POLLOUT) != 0;
    }
    EXPECT_EQ(connected, socks.size());
    for (const pollfd& p : socks) {
        // POLLOUT is also raised for a connection that failed, so the socket's own error decides.
        // Starting at -1 keeps a failed getsockopt() from looking like success.
        int err = -1;
        socklen_t len = sizeof err;
        ::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &err, &len);
        EXPECT_EQ(err, 0);
        ::close(p.fd);
    }
    // Only a server that ran closes its socket when stopped.
    std::thread run([&] { idle.listen_after_bind(); });
    while (!idle.is_running()) std::this_thread::yield();
    // Must come after the wait above: stopping a server that is not yet running has no effect, and
    // join() would then wait forever.
    idle.stop();
    run.join();
}

}  // namespace
}  // namespace rpg::tools
