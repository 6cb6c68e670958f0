/*
 * Runs the launcher's boot module against temporary folders and checks which files, cached
 * versions and globals it leaves behind. A test writes version.ini into the application folder
 * and, where it needs one, cache.ini into the writable folder, calls boot(), then looks at the
 * disk, the config store and the module run counts. The deciding step is the comparison of cached
 * and shipped application versions: a difference wipes update/ and caches the shipped pair,
 * equality leaves both alone. Run marks, work path and g_VersionChange outlive a test, so the
 * fixtures reset them on both sides. The last tests cover the version comparison and the module
 * loader by themselves.
 */
#include "launch/Boot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/ConfigStore.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "launch/Modules.h"
#include "launch/framework/Modules.h"
#include "support/FileHelpers.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// A boot over an application folder of the test's own.
class BootTest : public test::FrameworkTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so options.appDir is already filled in
    // when FrameworkTest::SetUp runs. Both folder strings are joined to file names without a
    // separator and therefore have to end in one.
    BootTest() : appDir(test::makeTempDir("rpg-app")) { options.appDir = appDir; }

    void SetUp() override {
        FrameworkTest::SetUp();
        import_reset();
        g_VersionChange = false;
        registerLaunchModules(eng().modules());
        writable = eng().files().getWritablePath();
    }
    // The base is torn down before the folder goes. The error_code overload of remove_all reports
    // a failed removal without throwing, so cleaning up cannot fail a test.
    void TearDown() override {
        import_reset();
        g_VersionChange = false;
        FrameworkTest::TearDown();
        std::error_code ec;
        fs::remove_all(appDir, ec);
    }

    // Writes straight to disk, past the engine's config store, the way an installer would.
    void ship(const std::string& appVer, const std::string& resVer) {
        writeFile(appDir + "version.ini", "[version]\nappVer=" + appVer + "\nresVer=" + resVer + "\n");
    }
    void cache(const std::string& appVer, const std::string& resVer) {
        writeFile(writable + "cache.ini", "[version]\nappVer=" + appVer + "\nresVer=" + resVer + "\n");
    }
    // What cache.ini holds on disk, read by a store of its own.
    std::string onDisk(const std::string& key) {
        engine::ConfigStore fresh(eng().files());
        return fresh.getString("cache.ini", "version", key, "<none>");
    }
    // Neither count can be negative, so a sum of 0 means that cache.ini was neither set nor
    // flushed.
    int cacheWrites() { return eng().config().setCount("cache.ini") + eng().config().flushCount("cache.ini"); }
    // The loader runs a path once until it is forgotten, so a second boot() within a test needs
    // import_reset() first, or it does nothing.
    void boot() { import("launch/main"); }

    std::string appDir;
    std::string writable;
};

// With no cache.ini the cached version is empty, which differs from 1.0.0, so a first start takes
// the same path as a new build.
TEST_F(BootTest, FreshInstallWipesUpdateFolderStoresShippedVersionsAndMarksTheChange) {
    ship("1.0.0", "1.0.5");
    writeFile(writable + "update/old/res.png", "old build");
    boot();

    EXPECT_FALSE(fs::exists(writable + "update/old/res.png"));
    // The file and the getters are checked separately: the first shows that the versions were
    // flushed, the second that the running process sees them too.
    EXPECT_EQ(onDisk("appVer"), "1.0.0");
    EXPECT_EQ(onDisk("resVer"), "1.0.5");
    EXPECT_EQ(GetCacheAppVer(), "1.0.0");
    EXPECT_EQ(GetCacheResVer(), "1.0.5");
    EXPECT_TRUE(g_VersionChange);

    EXPECT_EQ(g_WritablePath, writable);
    EXPECT_EQ(g_ResPath, writable + "res/");
    EXPECT_EQ(g_UpdatePath, writable + "update/");
    EXPECT_EQ(g_PkgInfoName, "pkginfo.pkg");
    // The whole list is compared, so the order counts and an extra entry would fail.
    std::vector<std::string> order = {writable, writable + "res/", writable + "update/"};
    EXPECT_EQ(eng().files().searchPaths(), order);
}

TEST_F(BootTest, BootRunsTheLauncherInitialisationWhichLoadsTheFrameworkOnce) {
    ship("1.0.0", "1.0.0");
    boot();
    engine::ModuleTable& modules = eng().modules();
    EXPECT_EQ(modules.runCount("launch/main"), 1);
    EXPECT_EQ(modules.runCount("launch/init"), 1);
    // Without this an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(frameworkModulePaths().empty());
    for (const std::string& m : frameworkModulePaths()) EXPECT_EQ(modules.runCount(m), 1) << m;
    // The initialisation leaves the launcher's work path behind.
    import("framework/event");
    // The short path was joined to the work path "launch/" and found already marked, so the count
    // stays at 1. With another work path the import would have missed the module.
    EXPECT_EQ(modules.runCount("launch/framework/event"), 1);
    // The loader reports an unknown module as "import <path> not found". rfind with position 0 is
    // a prefix test, so this catches every such line from the boot.
    for (const auto& l : log().lines())
        if (l.text.rfind("import ", 0) == 0) ADD_FAILURE() << l.text;
}

// A boot whose application version did not change writes and removes nothing.
struct QuietCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<std::string> cachedApp, cachedRes;  // no cache.ini when the app one is missing
    std::optional<std::string> shippedApp, shippedRes;  // no version.ini when the app one is missing
    // What the getters return after the boot: the cached text unchanged, or "" where there is no
    // cache.ini.
    const char* expectApp;
    const char* expectRes;
};

class BootQuietTest : public BootTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(BootQuietTest, NothingIsRemovedOrWritten) {
    const QuietCase& c = GetParam();
    // The resource version is dereferenced as soon as the application version is set, so a case
    // fills in both or neither.
    if (c.shippedApp) ship(*c.shippedApp, *c.shippedRes);
    if (c.cachedApp) cache(*c.cachedApp, *c.cachedRes);
    writeFile(writable + "update/kept.png", "downloaded");
    boot();
    EXPECT_TRUE(fs::exists(writable + "update/kept.png"));
    EXPECT_EQ(cacheWrites(), 0);
    EXPECT_EQ(GetCacheAppVer(), c.expectApp);
    EXPECT_EQ(GetCacheResVer(), c.expectRes);
    EXPECT_FALSE(g_VersionChange);
}

// An empty cache equals a shipped 0.0.0 or a missing version.ini, because an empty version
// compares as 0.0.0. "1.0.0-rc" equals "1.0.0" since the suffix is ignored, and the cache keeps
// its own spelling. In the first case the newer cached 1.0.9 outlives the shipped 1.0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootQuietTest,
    ::testing::Values(QuietCase{"NewerCachedResources", "1.0.0", "1.0.9", "1.0.0", "1.0.5", "1.0.0", "1.0.9"},
                      QuietCase{"ShippedZeroEmptyCache", {}, {}, "0.0.0", "0.0.0", "", ""},
                      QuietCase{"NoVersionFileEmptyCache", {}, {}, {}, {}, "", ""},
                      QuietCase{"SameVersionOtherSpelling", "1.0.0-rc", "1.0.2", "1.0.0", "1.0.0", "1.0.0-rc",
                                "1.0.2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A boot whose cached application version differs from the shipped one starts over.
struct ChangeCase {
    const char* name;
    const char* cachedApp;
    const char* shippedApp;
};

class BootChangeTest : public BootTest, public ::testing::WithParamInterface<ChangeCase> {};

// The cached resource version 9.9.9 is above the shipped 2.0.7 and is still replaced: once the
// application version differs, the cached resource version has no say.
TEST_P(BootChangeTest, UpdateFolderIsRemovedAndShippedVersionsCached) {
    const ChangeCase& c = GetParam();
    ship(c.shippedApp, "2.0.7");
    cache(c.cachedApp, "9.9.9");
    writeFile(writable + "update/stale.png", "downloaded");
    boot();
    EXPECT_FALSE(fs::exists(writable + "update/stale.png"));
    EXPECT_EQ(onDisk("appVer"), c.shippedApp);
    EXPECT_EQ(onDisk("resVer"), "2.0.7");
    EXPECT_TRUE(g_VersionChange);
}

// Any difference counts, downgrades included. 1.1.0 against 1.1.1 is not a full update for
// CompareVersion, yet it wipes the folder as well. "abc" cannot be read as a version and counts as
// different.
INSTANTIATE_TEST_SUITE_P(Cases, BootChangeTest,
                         ::testing::Values(ChangeCase{"NewerBuild", "1.0.0", "1.1.0"},
                                           ChangeCase{"OlderBuild", "1.1.0", "1.0.0"},
                                           ChangeCase{"PatchBuild", "1.1.0", "1.1.1"},
                                           ChangeCase{"UnreadableCache", "abc", "1.0.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two decoys hold 0.9.0 and 0.8.0. Reading either would differ from the shipped 1.0.0, set
// g_VersionChange and wipe update/, which the last two checks would show.
TEST_F(BootTest, CacheInTheWritableFolderIsWhatTheBootReads) {
    ship("1.0.0", "1.0.0");
    writeFile(appDir + "cache.ini", "[version]\nappVer=0.9.0\nresVer=0.9.0\n");
    writeFile(writable + "update/cache.ini", "[version]\nappVer=0.8.0\nresVer=0.8.0\n");
    cache("1.0.0", "1.0.3");
    boot();
    EXPECT_EQ(GetCacheAppVer(), "1.0.0");
    EXPECT_EQ(GetCacheResVer(), "1.0.3");
    EXPECT_FALSE(g_VersionChange);
    EXPECT_TRUE(fs::exists(writable + "update/cache.ini"));
}

TEST_F(BootTest, ShippedPackageIndexIsCopiedButNeverReplacesADownloadedOne) {
    ship("1.0.0", "1.0.0");
    writeFile(appDir + "pkginfo.pkg", "shipped index");
    boot();
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), "shipped index");

    // The cached version now equals the shipped one, so the next boot does not wipe update/ and
    // has to leave this file alone.
    writeFile(writable + "update/pkginfo.pkg", "downloaded index");
    import_reset();
    boot();
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), "downloaded index");

    // A new build wipes the old download first, so its own index takes the place.
    ship("1.1.0", "1.1.0");
    eng().config().reload("version.ini");
    import_reset();
    boot();
    EXPECT_EQ(readFile(writable + "update/pkginfo.pkg"), "shipped index");
}

TEST_F(BootTest, MissingShippedPackageIndexIsQuietlyNothing) {
    ship("1.0.0", "1.0.0");
    boot();
    EXPECT_FALSE(fs::exists(writable + "update/pkginfo.pkg"));
    // The launcher goes on to its screens, whose files this application folder lacks; nothing
    // speaks of the package index.
    for (const auto& l : log().lines())
        if (l.text.find("pkginfo") != std::string::npos) ADD_FAILURE() << l.text;
}

// The first boot caches 1.0.0, so the second finds no change. The flag stays true because a boot
// without a change does not clear it.
TEST_F(BootTest, VersionChangeSurvivesASecondBootInTheSameProcess) {
    ship("1.0.0", "1.0.5");
    boot();
    ASSERT_TRUE(g_VersionChange);
    import_reset();
    boot();
    EXPECT_TRUE(g_VersionChange);
    EXPECT_EQ(eng().modules().runCount("launch/main"), 2);
    EXPECT_EQ(eng().modules().runCount("launch/init"), 2);
    // Still three entries: a repeated boot must not append its search paths again.
    EXPECT_EQ(eng().files().searchPaths().size(), 3u);
}

TEST_F(BootTest, EachBootRunReadsTheVersionFilesAnew) {
    ship("1.0.0", "1.0.0");
    boot();
    // Written after the first boot, whose own wipe would have removed it, so its absence later is
    // the work of the second.
    writeFile(writable + "update/kept.png", "downloaded for 1.0.0");

    // A new build is installed while the process runs; the next boot must see it.
    ship("1.1.0", "1.1.0");
    import_reset();
    boot();
    EXPECT_EQ(GetCacheAppVer(), "1.1.0");
    EXPECT_EQ(onDisk("appVer"), "1.1.0");
    EXPECT_FALSE(fs::exists(writable + "update/kept.png"));
}

TEST_F(BootTest, SettingTheCachedVersionAgainWritesNothing) {
    ship("1.0.0", "1.0.5");
    cache("1.0.0", "1.0.5");
    boot();
    ASSERT_EQ(cacheWrites(), 0);

    // Setting an equal value must reach neither the store nor the disk. The new value below costs
    // exactly one set and one flush.
    SetCacheResVer("1.0.5");
    SetCacheAppVer("1.0.0");
    EXPECT_EQ(cacheWrites(), 0);

    SetCacheResVer("1.0.6");
    EXPECT_EQ(eng().config().setCount("cache.ini"), 1);
    EXPECT_EQ(eng().config().flushCount("cache.ini"), 1);
    EXPECT_EQ(GetCacheResVer(), "1.0.6");
    EXPECT_EQ(onDisk("resVer"), "1.0.6");
    EXPECT_EQ(onDisk("appVer"), "1.0.0");
}

// The first three dotted numbers found in the text are compared as numbers, so 1.10.0 is above
// 1.9.0, "v1.2.3" is readable, and "1..2.3.4" reads as 2.3.4. Text without such a triple, like
// "1.2", is unreadable; the empty string counts as 0.0.0.
TEST(CompareVersionTest, DifferenceAndWhetherItIsAFullUpdate) {
    struct Case {
        const char* a;
        const char* b;
        // The difference of the first numbers that are unequal: 3.0.0 against 1.9.9 gives 2. It is
        // -1 when either side is unreadable, so there the sign does not tell which is newer. Huge
        // numbers are capped at 10^18, which keeps the subtraction within int64_t.
        int64_t diff;
        // True when the first or second number differs or a side is unreadable; a difference in
        // the third number alone gives false.
        bool full;
    } cases[] = {
        {"1.2.3", "1.3.0", -1, true},
        {"1.2.9", "1.2.3", 6, false},
        {"", "0.0.1", -1, false},
        {"abc", "1.0.0", -1, true},
        {"1.0.0", "abc", -1, true},
        {"1.10.0", "1.9.0", 1, true},
        {"3.0.0", "1.9.9", 2, true},
        {"1.2.3-beta", "1.2.3", 0, false},
        {"1.2.3.4", "1.2.3", 0, false},
        {"v1.2.3", "1.2.4", -1, false},
        {"1..2.3.4", "2.3.4", 0, false},
        {"", "", 0, false},
        {"", "0.0.0", 0, false},
        {"1.2", "1.2.0", -1, true},
        {"1.2.", "1.2.0", -1, true},
        {"12345", "0.0.0", -1, true},
        {"99999999999999999999999.0.0", "0.0.0", 1'000'000'000'000'000'000, true},
    };
    for (const auto& c : cases) {
        VersionCompare r = CompareVersion(c.a, c.b);
        EXPECT_EQ(r.diff, c.diff) << c.a << " vs " << c.b;
        EXPECT_EQ(r.full, c.full) << c.a << " vs " << c.b;
    }
}

// The module loader over modules of the test's own.
class ImportTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        import_reset();
        engine::ModuleTable& m = eng().modules();
        m.add("t/a", [this] { ++runsA; });
        // Imports itself while running. This ends only because the loader marks a path before it
        // runs the module.
        m.add("t/self", [this] {
            ++runsSelf;
            import("self");
        });
    }
    void TearDown() override {
        import_reset();
        FrameworkTest::TearDown();
    }
    int runsA = 0;
    int runsSelf = 0;
};

TEST_F(ImportTest, RunsOncePerCombinedPathUntilForgotten) {
    import_setWorkPath("t/");
    import("a");
    import("a");
    EXPECT_EQ(runsA, 1);

    // Takes the short path and joins it to the work path like import does, so it forgets "t/a".
    import_reset_path("a");
    import("a");
    EXPECT_EQ(runsA, 2);

    import("self");
    EXPECT_EQ(runsSelf, 1) << "marked before it runs";

    // Clears the work path along with the marks, hence the full paths below.
    import_reset();
    import("t/a");
    import("t/self");
    EXPECT_EQ(runsA, 3) << "work path is empty again";
    EXPECT_EQ(runsSelf, 2);
}

TEST_F(ImportTest, UnknownPathIsOneErrorLineAndStaysUnknown) {
    import_setWorkPath("t/");
    import("missing");
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(log().lines().front().level, engine::LogLevel::Error);
    EXPECT_EQ(log().lines().front().text, "import t/missing not found");

    // A failed import leaves no mark, so the same path runs once a module is registered under it.
    eng().modules().add("t/missing", [this] { ++runsA; });
    import("missing");
    EXPECT_EQ(runsA, 1);
}

}  // namespace
}  // namespace rpg
