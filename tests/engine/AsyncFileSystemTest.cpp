/*
 * Resource paths, checksums and the registry of downloadable files are tested here. The first two
 * tests call free functions and need no engine. The others run on a fixture that writes files into
 * the engine's writable folder, declares the expected CRC and size with defineResource, then asks
 * the registry what it holds. Several expectations build on the state left by earlier calls, so
 * the order of statements inside a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AsyncFileSystem.h"
#include "engine/FileSystem.h"
#include "engine/ResourceFile.h"
#include "support/EngineTest.h"

namespace rpg::engine {
namespace {

namespace fs = std::filesystem;

TEST(ResourcePath, RefusesPathsThatCouldLeaveTheirFolder) {
    using namespace std::string_literals;
    // The reason is as much a part of each case as the result. Where a path breaks two rules the
    // table fixes which is named: "a//b\0" has an empty segment too but reports the control
    // character, and "a//.." reports the empty segment it meets first. The s suffix keeps the zero
    // byte, which a plain literal would end at.
    struct Case {
        std::string in;
        std::string out;  // what an accepted path reads as
        const char* why;  // the reason of a refusal, which the error lines give; empty: accepted
    } cases[] = {
        {"launch/ui/x.png", "launch/ui/x.png", ""},
        {"launch\\data\\launch_cns.csv", "launch/data/launch_cns.csv", ""},
        {"a..b/c", "a..b/c", ""},
        {"..a/.b/c.", "..a/.b/c.", ""},
        {"1:x", "1:x", ""},
        {"", "", "empty path"},
        {"/etc/passwd", "", "absolute path"},
        {"\\etc\\passwd", "", "absolute path"},
        {"c:/x", "", "drive letter"},
        {"C:\\x", "", "drive letter"},
        {"c:", "", "drive letter"},
        {"a//b\0"s, "", "control character"},
        {"../x", "", "dot segment"},
        {"a/../../x", "", "dot segment"},
        {"a\\..\\x", "", "dot segment"},
        {"a/./b", "", "dot segment"},
        {"a/..", "", "dot segment"},
        {".", "", "dot segment"},
        {"a//b", "", "empty segment"},
        {"a\\/b", "", "empty segment"},
        {"a/", "", "empty segment"},
        {"a/b\\", "", "empty segment"},
        {"./a", "", "dot segment"},
        {"a//..", "", "empty segment"},
        {"a/" + std::string(70, 'b') + "\\c", "a/" + std::string(70, 'b') + "/c", ""},
        {std::string(70, 'b') + "/../c", "", "dot segment"},
        {std::string(70, 'b') + "/", "", "empty segment"},
    };
    for (const auto& c : cases) {
        // The marker "before" shows whether a refusal touched the output; why starts empty and
        // must still be so for an accepted path.
        std::string out = "before", why;
        bool ok = normalizeResourcePath(c.in, out, &why);
        EXPECT_EQ(ok, *c.why == 0) << c.in;
        EXPECT_EQ(out, ok ? c.out : "before") << c.in << ": a refused path leaves the output as it was";
        EXPECT_EQ(why, c.why) << c.in;
    }
}

// 0xCBF43926 is the well-known CRC-32 check value of "123456789". Passing the sum of the first 4
// bytes as the start for the other 5 must give it again, so a file can be summed in blocks.
TEST(Crc32, ChainsLikeOnePass) {
    std::string a = "123456789";
    EXPECT_EQ(crc32Update(0, a.data(), a.size()), 0xCBF43926u);
    uint32_t c = crc32Update(0, a.data(), 4);
    EXPECT_EQ(crc32Update(c, a.data() + 4, 5), 0xCBF43926u);
}

class AsyncFileSystemTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = eng().files().getWritablePath();
        eng().files().addSearchPath(root);
    }
    // The path is appended to root as plain text, so root has to end in a separator. The temporary
    // stream closes at the end of its statement, which puts the bytes on disk before the registry
    // looks.
    void put(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(root + path).parent_path());
        std::ofstream(root + path, std::ios::binary) << bytes;
    }
    static uint32_t crc(const std::string& s) { return crc32Update(0, s.data(), s.size()); }
    // Asks for the registry on each call and keeps no reference, so a test that resets the engine
    // goes on with the current one.
    AsyncFileSystem& afs() { return asyncFileSystem(); }
    std::string root;
};

TEST_F(AsyncFileSystemTest, ALocalCopyIsOutOfDateWhenItsSizeOrCrcDiffers) {
    put("same.txt", "hello");
    put("other.txt", "jello");
    put("short.txt", "hell");
    // The expected content is "hello", 5 bytes. "jello" has the same size and passes until the CRC
    // is checked; "hell" has 4 bytes and fails either way.
    struct Case {
        const char* path;
        bool crcCheck;
        bool current;
    } cases[] = {
        {"same.txt", false, true},   {"same.txt", true, true},   {"other.txt", false, true},
        {"other.txt", true, false},  {"short.txt", false, false}, {"short.txt", true, false},
        {"missing.txt", false, false},
    };
    for (const auto& c : cases) {
        afs().setCrcCheck(c.crcCheck);
        EXPECT_EQ(afs().defineResource(c.path, crc("hello"), 5), c.current) << c.path << " crc " << c.crcCheck;
        EXPECT_EQ(afs().isOutOfDate(c.path), !c.current);
    }
    // Seven definitions name four different paths: defining a path again replaces its record.
    EXPECT_EQ(afs().resourceCount(), 4u);
    ASSERT_NE(afs().find("same.txt"), nullptr);
    EXPECT_EQ(afs().find("same.txt")->size, 5u);
    afs().clear();
    EXPECT_EQ(afs().resourceCount(), 0u);
    EXPECT_FALSE(afs().isOutOfDate("other.txt"));
}

TEST_F(AsyncFileSystemTest, BackslashPathsAreTheSameResource) {
    put("launch/data/t.csv", "x");
    EXPECT_TRUE(afs().defineResource("launch\\data\\t.csv", crc("x"), 1));
    EXPECT_NE(afs().find("launch/data/t.csv"), nullptr);
    EXPECT_NE(afs().find("launch\\data\\t.csv"), nullptr);
}

TEST_F(AsyncFileSystemTest, AnUnsafePathIsRefusedAndNeverOutOfDate) {
    for (const char* bad : {"../escape.txt", "/abs.txt", "d:/x.txt", "a//b"}) {
        // True is also the answer for a current copy, so the result alone does not reveal a
        // refusal; the absent record and the log line do.
        EXPECT_TRUE(afs().defineResource(bad, 1, 1)) << bad;
        EXPECT_EQ(afs().find(bad), nullptr);
        EXPECT_FALSE(afs().isOutOfDate(bad));
    }
    EXPECT_EQ(afs().resourceCount(), 0u);
    EXPECT_TRUE(logged("AsyncFileSystem.defineResource refused ../escape.txt"));
}

TEST_F(AsyncFileSystemTest, KeepsTheRecordOfDownloadErrorsUntilCleared) {
    afs().recordError({"a.png", "http://h/a.png", 404, "not found"});
    ASSERT_EQ(afs().downloadErrors().size(), 1u);
    EXPECT_EQ(afs().downloadErrors()[0].code, 404);
    afs().clearDownloadErrors();
    EXPECT_TRUE(afs().downloadErrors().empty());
}

TEST_F(AsyncFileSystemTest, AnEngineResetGivesAFreshRegistryAndNoDownloaders) {
    afs().defineResource("x.txt", 1, 1);
    Downloader* d = afs().createDownloader();
    // The downloader is registered and left in place on purpose of the check below: the reset
    // itself must drop both it and the on-demand pointer.
    afs().setOnDemandDownloader(d);
    Engine::Options o;
    o.writableDir = tempDir + "second/";
    Engine::reset(o);
    EXPECT_EQ(afs().resourceCount(), 0u);
    EXPECT_EQ(afs().downloaderCount(), 0u);
    EXPECT_EQ(afs().onDemandDownloader(), nullptr);
    // Creating and removing a downloader after the reset, then running frames, shows that the new
    // registry is usable.
    afs().removeDownloader(afs().createDownloader());
    frames(2, 16);
}

}  // namespace
}  // namespace rpg::engine
