/*
 * Drives a Downloader against a local UpdateServer and checks what reaches the disk, the server's
 * request log and the error list. A typical case registers the served CRC32 and size of resources,
 * adds tasks by path, enables the downloader and pumps engine frames until it is idle. Faults
 * planted in the server or in file operations decide how an attempt goes wrong. Order matters:
 * resources are registered before tasks are added, since addTask refuses an unknown path, and a
 * partial file has to be on disk before the run that resumes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "UpdateServer.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Downloader.h"
#include "engine/FileSystem.h"
#include "engine/ResourceFile.h"
#include "support/EngineTest.h"
#include "support/FileHelpers.h"

namespace rpg::engine {
namespace {

namespace fs = std::filesystem;
using tools::UpdateServer;
using Fault = UpdateServer::Fault;
using Kind = UpdateServer::FaultKind;

using test::readFile;
using test::writeFile;

// The path is the one in the HTTP request, so it starts with /res/ while tasks and listings use
// the bare path. A positive count is used up by that many requests; with 0 the fault stays in
// force for as long as the case runs.
Fault fault(const std::string& path, Kind kind, int count, int status = 500) {
    Fault f;
    f.path = path;
    f.kind = kind;
    f.count = count;
    f.status = status;
    return f;
}

// No wait between attempts, and a stall timeout shorter than the stall fault's but long enough that
// a healthy transfer on a loaded machine never meets it.
Downloader::Options quick(int maxRetries) {
    Downloader::Options o;
    o.stallTimeoutMs = 1500;
    o.retryDelayMs = 0;
    // This counts the attempts after the first: quick(2) lets a task fail three times before it is
    // given up, quick(0) only once.
    o.maxRetries = maxRetries;
    o.connectTimeoutMs = 2000;
    return o;
}

// The standard fixes the output of mt19937, so a seed gives the same bytes on every run. The cast
// keeps the low 8 bits of each number, so zero bytes occur too.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// A resource server over a small tree, a registry that knows the tree, and one downloader into
// update/ with short timeouts.
class DownloaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared here and in TearDown, because a failed ASSERT can leave a test with a sticky
        // fault still armed.
        fileFaults().reset();
        resDir = tempDir + "server/";
        writeFile(resDir + "a.txt", "alpha\n");
        // 600 << 10 is 614400 bytes, well above the offsets 1000 and 4096 from which the resume
        // cases continue.
        writeFile(resDir + "big.bin", randomBytes(600 << 10, 7));
        // The space and the # must be percent-encoded in a request, so fetching this file also
        // tries the address encoding against a server.
        writeFile(resDir + "dir with space/b#1.txt", "bravo\n");
        UpdateServer::Options so;
        so.resourceDir = resDir;
        server = std::make_unique<UpdateServer>(so);
        // A fatal failure in SetUp makes the test framework skip the test body, so no case runs
        // with d still null.
        ASSERT_TRUE(server->start()) << server->error();
        update = eng().files().getWritablePath() + "update/";
        d = afs().createDownloader(quick(2));
        d->setUrl(server->resourceUrl());
        d->setWritePath(update);
    }
    void TearDown() override {
        fileFaults().reset();
        // Closing the client's connections first lets the server stop at once.
        afs().removeAllDownloaders();
        server.reset();
        EngineTest::TearDown();
    }
    AsyncFileSystem& afs() { return asyncFileSystem(); }
    // A new run of one case: an empty update folder and registry, the server's faults and log
    // cleared, and a new downloader.
    void freshRun(int maxRetries) {
        // Partial files go with the folder, so a case that wants one writes it after this call.
        fs::remove_all(update);
        server->clearFaults();
        server->clearRequests();
        // The case has to call defineAll() again before it adds a task.
        afs().clear();
        afs().clearDownloadErrors();
        afs().removeDownloader(d);
        d = afs().createDownloader(quick(maxRetries));
        d->setUrl(server->resourceUrl());
        d->setWritePath(update);
    }
    // The path has to be in the served tree, since the result of find is dereferenced as it is.
    const UpdateServer::Entry& entry(const std::string& path) { return *server->tree()->find(path); }
    // Takes CRC32 and size from the server's own tree, so a transfer without a fault matches its
    // listing.
    void defineAll() {
        for (const auto& e : server->tree()->entries) afs().defineResource(e.path, e.crc32, e.size);
    }
    // Enables the downloader and runs frames until it has nothing left to do.
    bool run(int wallMs = test::kWaitMs) {
        d->setEnable(true);
        return eng().pumpUntil([&] { return d->isIdle(); }, wallMs);
    }
    // Compares the whole content with the bytes in the server's tree, independently of the
    // downloader's own verdict.
    bool matches(const std::string& path) { return readFile(update + path) == *entry(path).bytes; }
    // Gives one string per request in the order of the server's log, empty where no range was
    // asked for. The length of the result is therefore also the number of requests for that path.
    std::vector<std::string> rangesAsked(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& r : server->requests())
            if (r.path == "/res/" + path) out.push_back(r.range);
        return out;
    }
    // Builds the name the downloader gives an unfinished file. With CRC32 0x1a2b and size 6, a.txt
    // becomes a.txt.dl-00001a2b-6, so a changed listing leads to another name. The tag needs at
    // most 4 + 8 + 1 + 20 characters and the terminator, 34 in all, which fits the buffer.
    std::string partialOf(const std::string& path) {
        const auto& e = entry(path);
        char tag[40];
        std::snprintf(tag, sizeof tag, ".dl-%08x-%llu", e.crc32, static_cast<unsigned long long>(e.size));
        return update + path + tag;
    }
    // Partial files count as well, which is how the cases notice leftovers. A folder that does not
    // exist gives 0, because the constructor taking an error_code reports the failure there
    // instead of throwing.
    size_t filesIn(const std::string& folder) {
        size_t n = 0;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
            if (it->is_regular_file()) ++n;
        return n;
    }

    std::string resDir, update;
    std::unique_ptr<UpdateServer> server;
    // Owned by the async file system. freshRun() and TearDown() remove it there, so a copy of this
    // pointer must not be kept across them.
    Downloader* d = nullptr;
};

TEST_F(DownloaderTest, FetchesEveryOutOfDateResourceAndVerifiesIt) {
    defineAll();
    for (const auto& e : server->tree()->entries) EXPECT_TRUE(d->addTask(e.path)) << e.path;
    EXPECT_FALSE(d->addTask("a.txt")) << "a path has one task";
    EXPECT_EQ(d->getTaskCount(), 3);
    // The sum is 6 + 614400 + 6 = 614412 bytes, and getTotalSize() has to know it from the listing
    // before anything is fetched.
    uint64_t total = 0;
    for (const auto& e : server->tree()->entries) total += e.size;
    EXPECT_EQ(d->getTotalSize(), total);

    frames(3, 16);
    EXPECT_EQ(server->requestCount("/res/"), 0u) << "a disabled downloader starts nothing";

    ASSERT_TRUE(run());
    EXPECT_EQ(d->getFinishedTaskCount(), 3);
    EXPECT_EQ(d->getFailedTaskCount(), 0);
    EXPECT_EQ(d->getFinishedSize(), total);
    EXPECT_TRUE(matches("a.txt"));
    EXPECT_TRUE(matches("big.bin"));
    EXPECT_TRUE(matches("dir with space/b#1.txt"));
    EXPECT_EQ(filesIn(update), 3u) << "no partial file is left";
    // The registry learns of the finished download by itself; defineAll() is not called again.
    EXPECT_FALSE(afs().isOutOfDate("big.bin"));
    EXPECT_FALSE(d->addTask("big.bin")) << "a current resource needs no task";
    EXPECT_TRUE(afs().downloadErrors().empty());
}

TEST_F(DownloaderTest, AddsTasksOnlyForRegisteredOutOfDateSafePaths) {
    writeFile(eng().files().getWritablePath() + "a.txt", "alpha\n");
    eng().files().addSearchPath(eng().files().getWritablePath());
    defineAll();
    EXPECT_FALSE(d->addTask("a.txt")) << "the local copy matches";
    EXPECT_FALSE(d->addTask("missing.txt")) << "not registered";
    // These are a parent step, an absolute path, a drive letter, an empty segment and a parent
    // step written with backslashes.
    for (const char* bad : {"../big.bin", "/big.bin", "c:/big.bin", "x//big.bin", "x\\..\\big.bin"})
        EXPECT_FALSE(d->addTask(bad)) << bad;
    // An unregistered path returns false as well, so the log line is what shows that the path
    // itself was refused.
    EXPECT_TRUE(logged("Downloader.addTask refused ../big.bin"));
    EXPECT_TRUE(d->addTask("big.bin"));
    EXPECT_EQ(d->getTaskCount(), 1);
}

// Slashes inside the path stay separators, and those ending the base shrink to one. Other bytes
// are encoded singly in upper-case hex unless they are letters, digits or one of - _ . ~, so the
// three UTF-8 bytes E4 B8 AD become %E4%B8%AD.
TEST_F(DownloaderTest, ResourceAddressesEncodeEachSegmentAndJoinWithOneSlash) {
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    } cases[] = {
        {"http://h/res", "a/b.png", "http://h/res/a/b.png"},
        {"http://h/res/", "a/b.png", "http://h/res/a/b.png"},
        {"http://h/res//", "a.png", "http://h/res/a.png"},
        {"http://h/", "a b/c#d?e%f.png", "http://h/a%20b/c%23d%3Fe%25f.png"},
        {"http://h", "\xE4\xB8\xAD.png", "http://h/%E4%B8%AD.png"},
        {"http://h/r", "x-y_z.~1", "http://h/r/x-y_z.~1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Downloader::resourceUrl(c.base, c.path), c.url) << c.path;
}

TEST_F(DownloaderTest, AFileThatNeverMatchesTheListFailsForGood) {
    // The counts come out the same in all three cases, so the logged reason is what proves that
    // the intended check failed the task.
    struct Case {
        Kind kind;
        const char* why;
    } cases[] = {{Kind::WrongBody, "CRC32 differs"}, {Kind::TooManyBytes, "more bytes than the listed size"},
                 {Kind::Status, "code 404"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        freshRun(2);
        server->addFault(fault("/res/big.bin", c.kind, 0, 404));
        defineAll();
        ASSERT_TRUE(d->addTask("big.bin"));
        ASSERT_TRUE(run());
        EXPECT_EQ(d->getFinishedTaskCount(), 0) << "a failed task never counts as finished";
        EXPECT_EQ(d->getFailedTaskCount(), 1);
        EXPECT_EQ(server->requestCount("/res/big.bin"), 3u) << "the first attempt and two retries";
        EXPECT_FALSE(fs::exists(update + "big.bin"));
        EXPECT_EQ(filesIn(update), 0u) << "nothing half written is left";
        // Three failed attempts leave one record: errors are listed per task given up, not per
        // attempt.
        ASSERT_EQ(afs().downloadErrors().size(), 1u);
        EXPECT_EQ(afs().downloadErrors()[0].path, "big.bin");
        EXPECT_TRUE(logged(c.why));
        EXPECT_TRUE(afs().isOutOfDate("big.bin"));
    }
}

TEST_F(DownloaderTest, AFailedTaskCanBeArmedAgain) {
    // Three faults cover the first attempt and both retries of quick(2). They are used up just as
    // the task fails, so the task armed again meets a healthy server.
    server->addFault(fault("/res/a.txt", Kind::Status, 3, 503));
    defineAll();
    ASSERT_TRUE(d->addTask("a.txt"));
    ASSERT_TRUE(run());
    EXPECT_EQ(d->failedTasks(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(afs().downloadErrors().at(0).code, 503);
    // The return value is the number of tasks armed. The same task is used again, so the task
    // count stays 1, and another run is needed to carry it out.
    EXPECT_EQ(d->retryFailedTasks(), 1);
    EXPECT_EQ(d->getTaskCount(), 1);
    ASSERT_TRUE(run());
    EXPECT_EQ(d->getFinishedTaskCount(), 1);
    EXPECT_EQ(d->getFailedTaskCount(), 0);
    EXPECT_TRUE(matches("a.txt"));
}

TEST_F(DownloaderTest, TransientFaultsAreRetriedAndACutTransferResumesByRange) {
    struct Case {
        Kind kind;
        bool resumes;  // the retry asks for the rest of a partial file
    } cases[] = {{Kind::Cut, true}, {Kind::Stall, true}, {Kind::Close, false}, {Kind::TooManyBytes, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        freshRun(2);
        Fault f = fault("/res/big.bin", c.kind, 1);
        // Twice the 1500 ms stall timeout of quick(), so the client gives up the transfer before
        // the server goes on.
        f.stallMs = 3000;
        server->addFault(f);
        defineAll();
        ASSERT_TRUE(d->addTask("big.bin"));
        std::vector<uint64_t> progress;
        d->setEnable(true);
        // Pumps directly instead of through run(), because the condition also samples the progress
        // each time it is asked.
        ASSERT_TRUE(eng().pumpUntil([&] {
            progress.push_back(d->getFinishedSize());
            return d->isIdle();
        }, test::kWaitMs));
        EXPECT_EQ(d->getFinishedTaskCount(), 1);
        EXPECT_TRUE(matches("big.bin"));
        auto ranges = rangesAsked("big.bin");
        ASSERT_EQ(ranges.size(), 2u);
        EXPECT_EQ(ranges[0], "");
        if (c.resumes) {
            // How much arrived before the fault varies, so the exact offset is left open. Only
            // bytes=0- is ruled out, as it would mean that the partial file was thrown away.
            EXPECT_EQ(ranges[1].rfind("bytes=", 0), 0u);
            EXPECT_NE(ranges[1], "bytes=0-");
        } else {
            EXPECT_EQ(ranges[1], "");
        }
        // Equal neighbours pass, since a frame may see no new bytes. The check matters most where
        // the retry starts again at byte 0: the reported size must not drop although the bytes are
        // fetched anew.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress never goes back";
    }
}

TEST_F(DownloaderTest, APartialFileOfTheSameListingIsResumedAndOthersAreDropped) {
    const auto& e = entry("big.bin");
    // The 1000 bytes have to be a true prefix, because the CRC32 is taken over the whole file. The
    // second file has the same path but a tag for CRC32 0 and size 5, so it belongs to another
    // listing and has to be deleted, not continued.
    writeFile(partialOf("big.bin"), e.bytes->substr(0, 1000));
    writeFile(update + "big.bin.dl-00000000-5", "stale");
    defineAll();
    ASSERT_TRUE(d->addTask("big.bin"));
    ASSERT_TRUE(run());
    EXPECT_TRUE(matches("big.bin"));
    EXPECT_EQ(rangesAsked("big.bin"), std::vector<std::string>{"bytes=1000-"});
    EXPECT_FALSE(fs::exists(update + "big.bin.dl-00000000-5"));
}

TEST_F(DownloaderTest, AServerThatCannotContinueIsAnsweredByStartingFromZero) {
    // 200 with the whole file, a 206 from another byte, and a 416: each restarts at byte 0 without
    // using up a retry.
    for (Kind kind : {Kind::IgnoreRange, Kind::WrongRange, Kind::Status}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // With no retries allowed, a restart counted as a failed attempt would fail the task, so
        // finishing is the proof that it is free.
        freshRun(0);
        server->addFault(fault("/res/big.bin", kind, 1, 416));
        writeFile(partialOf("big.bin"), entry("big.bin").bytes->substr(0, 4096));
        defineAll();
        ASSERT_TRUE(d->addTask("big.bin"));
        ASSERT_TRUE(run());
        EXPECT_EQ(d->getFinishedTaskCount(), 1);
        EXPECT_TRUE(matches("big.bin"));
        EXPECT_EQ(rangesAsked("big.bin").at(0), "bytes=4096-");
        EXPECT_EQ(filesIn(update), 1u);
    }
}

TEST_F(DownloaderTest, ACompletePartialFileIsCheckedInsteadOfFetched) {
    // The partial file already has the listed 6 bytes. A request for bytes=6- would start past the
    // last byte, number 5, so only the check and the rename remain.
    writeFile(partialOf("a.txt"), "alpha\n");
    defineAll();
    ASSERT_TRUE(d->addTask("a.txt"));
    ASSERT_TRUE(run());
    EXPECT_TRUE(matches("a.txt"));
    EXPECT_EQ(server->requestCount("/res/a.txt"), 0u);
}

TEST_F(DownloaderTest, AFailedWriteOrRenameNeverLeavesAHalfFile) {
    struct Case {
        FileOp op;
        bool sticky;
    } cases[] = {{FileOp::Write, false}, {FileOp::Rename, false}, {FileOp::Write, true}, {FileOp::Rename, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.op)) + (c.sticky ? " sticky" : ""));
        // One retry means two attempts. A single fault spoils the first and the second succeeds; a
        // sticky one spoils both, and then the partial file has to go too.
        freshRun(1);
        defineAll();
        fileFaults().reset();
        fileFaults().failAt(c.op, 1, c.sticky);
        ASSERT_TRUE(d->addTask("big.bin"));
        ASSERT_TRUE(run());
        fileFaults().reset();
        if (c.sticky) {
            EXPECT_EQ(d->getFailedTaskCount(), 1);
            EXPECT_EQ(filesIn(update), 0u);
        } else {
            EXPECT_EQ(d->getFinishedTaskCount(), 1);
            EXPECT_TRUE(matches("big.bin"));
            EXPECT_EQ(filesIn(update), 1u);
        }
    }
}

TEST_F(DownloaderTest, UnreachableServersAndOtherSchemesFailForGood) {
    defineAll();
    // Read before the server is destroyed; afterwards the address names a port on which it no
    // longer listens.
    int port = server->port();
    server.reset();
    d->setUrl("http://127.0.0.1:" + std::to_string(port) + "/res/");
    ASSERT_TRUE(d->addTask("a.txt"));
    ASSERT_TRUE(run());
    EXPECT_EQ(d->getFailedTaskCount(), 1);
    ASSERT_EQ(afs().downloadErrors().size(), 1u);
    EXPECT_LT(afs().downloadErrors()[0].code, 100) << "no HTTP status: the transfer's own error";

    Downloader* other = afs().createDownloader();
    // The refused address does not keep addTask from taking a path. The failure shows only once
    // the downloader runs.
    other->setUrl("file:///etc/");
    EXPECT_TRUE(logged("Downloader.setUrl refused file:///etc/"));
    other->setWritePath(update);
    ASSERT_TRUE(other->addTask("big.bin"));
    other->setEnable(true);
    ASSERT_TRUE(eng().pumpUntil([&] { return other->isIdle(); }, test::kWaitMs));
    EXPECT_EQ(other->getFailedTaskCount(), 1);
}

TEST_F(DownloaderTest, AVerifiedDownloadRemovesStaleCopiesElsewhere) {
    std::string root = eng().files().getWritablePath(), res = root + "res/";
    writeFile(root + "a.txt", "old in root\n");
    writeFile(res + "a.txt", "old in res\n");
    // update/ is in the list as well, so the removal has to spare the copy that was just verified.
    // The two older copies differ from the listing, which keeps a.txt out of date until the
    // download.
    afs().setResourceFolders({root, res, update});
    defineAll();
    ASSERT_TRUE(d->addTask("a.txt"));
    ASSERT_TRUE(run());
    EXPECT_TRUE(matches("a.txt"));
    EXPECT_FALSE(fs::exists(root + "a.txt"));
    EXPECT_FALSE(fs::exists(res + "a.txt"));
}

TEST_F(DownloaderTest, ManyTransfersRunAtOnce) {
    // Size and seed both change with i, so content written under the wrong name would not match.
    for (int i = 0; i < 40; ++i) writeFile(resDir + "many/" + std::to_string(i) + ".bin", randomBytes(20000 + i, i));
    // The new files are on disk but not in the tree loaded earlier. They must be in it before
    // defineAll() reads it; with the three from SetUp that makes 43 tasks.
    ASSERT_TRUE(server->loadTree(resDir));
    defineAll();
    for (const auto& e : server->tree()->entries) d->addTask(e.path);
    ASSERT_TRUE(run());
    EXPECT_EQ(d->getFinishedTaskCount(), 43);
    EXPECT_GT(d->getSpeed(), 0.0);
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(matches("many/" + std::to_string(i) + ".bin"));
}

TEST_F(DownloaderTest, OnDemandReadsFetchARegisteredFileThatIsNotOnTheDevice) {
    std::string res = eng().files().getWritablePath() + "res/";
    // The folder is both a search path and the on-demand downloader's write path, so a fetched
    // file is found where it was written.
    eng().files().addSearchPath(res);
    defineAll();
    std::string out;
    EXPECT_FALSE(eng().files().readAll("a.txt", out)) << "no on-demand downloader yet";

    Downloader* onDemand = afs().createDownloader(quick(2));
    onDemand->setUrl(server->resourceUrl());
    onDemand->setWritePath(res);
    afs().setOnDemandDownloader(onDemand);
    EXPECT_FALSE(eng().files().readAll("a.txt", out)) << "a disabled downloader fetches nothing";
    onDemand->setEnable(true);
    // No frames are pumped here: the file is fetched, checked and read within this one call.
    ASSERT_TRUE(eng().files().readAll("a.txt", out));
    EXPECT_EQ(out, "alpha\n");
    EXPECT_TRUE(fs::exists(res + "a.txt"));
    EXPECT_FALSE(eng().files().readAll("unregistered.txt", out));

    server->addFault(fault("/res/big.bin", Kind::Status, 0, 404));
    EXPECT_FALSE(eng().files().readAll("big.bin", out));
    // The count is noted instead of being fixed, so the case does not depend on the number of
    // retries. The second read must add nothing to it.
    size_t asked = server->requestCount("/res/big.bin");
    EXPECT_FALSE(eng().files().readAll("big.bin", out));
    EXPECT_EQ(server->requestCount("/res/big.bin"), asked) << "a failed file is not fetched by every open";
}

}  // namespace
}  // namespace rpg::engine
