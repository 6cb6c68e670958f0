// The resource registration: the two lists of the package index read into safe entries, cut into
// units run one per scheduler tick behind the progress bar, and the launcher marked dirty when one
// of its own resources is out of date.
#include <set>
#include <sstream>

#include "core/ScriptError.h"
#include "engine/Package.h"
#include "launch/framework/Csv.h"
#include "launch/precedure/LauncherFixture.h"
#include "launch/ui/LaunchCns.h"

namespace rpg::test {
namespace {

// Parses list text held in memory into the rows that readResourceListRows() and readPkgListRows()
// take. The text begins with a line of column names and a line of types, as the list files do.
Value rowsOf(const std::string& csv) {
    std::istringstream in(csv);
    return readCSVStream(in, 3, false, "list");
}

// Rows are handed straight to the converting functions, so neither a server nor a booted launcher
// is needed.
class ListRowsTest : public FrameworkTest {};

TEST_F(ListRowsTest, CellsThatAreNoNumbersReadZeroAndUnsafePathsAreDroppedWithAnErrorLine) {
    auto list = readResourceListRows(rowsOf(
        "path,crc32,size,weight\nstring,uint32,uint64,int\n"
        "launch\\ui\\a.png,4294967295,12,10\n"
        "data/b.txt,abc,-5,1.5\n"
        "c.txt,4294967296,7\n"
        "../up.txt,1,1,10\n"
        "/etc/passwd,1,1,10\n"
        "c:/boot.ini,1,1,10\n"
        "data//twice.txt,1,1,10\n"
        ",1,1,10\n"));
    // Eight rows go in and three come out, in their order. The other five have a path that climbs
    // up, is absolute, names a drive, has an empty part or is empty.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].path, "launch/ui/a.png");
    EXPECT_EQ(list[0].crc32, 4294967295u);
    EXPECT_EQ(list[0].size, 12u);
    EXPECT_EQ(list[0].weight, 10);
    EXPECT_EQ(list[1].path, "data/b.txt");
    // A bad cell costs only its own value, not the row: abc is no number, -5 does not fit an
    // unsigned size, and 1.5 is no integer, so each reads 0.
    EXPECT_EQ(list[1].crc32, 0u);
    EXPECT_EQ(list[1].size, 0u);
    EXPECT_EQ(list[1].weight, 0);
    EXPECT_EQ(list[2].crc32, 0u) << "a number beyond 32 bits is no CRC32";
    EXPECT_EQ(list[2].size, 7u);
    EXPECT_EQ(list[2].weight, 0) << "a missing cell reads 0";
    // The error line names the refused path. The row with the empty path is dropped too, but no
    // line is asserted for it.
    for (const char* refused : {"../up.txt", "/etc/passwd", "c:/boot.ini", "data//twice.txt"})
        EXPECT_TRUE(log().contains(engine::LogLevel::Error, std::string("reslist.csv refused ") + refused)) << refused;

    auto packed = readPkgListRows(rowsOf(
        "package,file\nstring,string\n"
        "pkg\\ui.zip,ui\\button.txt\n"
        "../pkg.zip,ui/a.txt\n"
        "pkg/ui.zip,/abs.txt\n"
        "pkg/ui.zip\n"));
    // Both columns must hold a usable path. The error line names the cell at fault, the package in
    // one row and the file in the other, and the row without a file cell is dropped as well.
    ASSERT_EQ(packed.size(), 1u);
    EXPECT_EQ(packed[0].pkg, "pkg/ui.zip");
    EXPECT_EQ(packed[0].file, "ui/button.txt");
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "pkgfilelist.csv refused ../pkg.zip"));
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "pkgfilelist.csv refused /abs.txt"));
}

// The lists as the launcher reads them from their files must come out as the CSV reader's rows
// made into entries, whether the text is cut straight into entries or goes through the reader.
class ListFilesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // readRegistrationLists() finds the lists by bare name through the search paths, so the
        // folder the test writes them to has to be one of them.
        eng().files().addSearchPath(tempDir);
    }
    static constexpr const char* kHead = "path,crc32,size,weight\nstring,uint32,uint64,int\n";
};

// The expected entries are worked out at run time by the CSV reader and the row functions, then
// compared with what readRegistrationLists() makes of the same text on disk. A change to the
// reader's rules therefore moves the expectation too, and the direct cutting has to follow it.
TEST_F(ListFilesTest, EntriesAreTheCsvReadersRowsWhateverTheText) {
    // The second row is refused, so a readable case logs at least one error line for the package
    // list, and its place after the resource list's lines is compared too.
    const std::string pkg = "package,file\nstring,string\npkg/ui.zip,ui/a.txt\r\n../x.zip,y.txt\n";
    const std::string longLine = "a.txt," + std::string(70000, '1') + "\n";
    // Rows of every shape among many plain ones, so that they are cut both with a row's 64 bytes
    // in view and, near the end of the text, without.
    std::string manyRows;
    // The odd rows come at i = 0, 8, 16, 24 and 32. Their long paths run from 69 to 101
    // characters, past a 64-byte view, and at i = 0 the row of c's starts with a comma, which
    // gives an empty path.
    for (int i = 0; i < 40; ++i) {
        manyRows += "res/" + std::to_string(i) + ".bin," + std::to_string(i * 7) + ",256,10\n";
        if (i % 8 == 0) {
            manyRows += "data\\" + std::string(60 + i, 'b') + ".txt,1,2,3\r\n";
            manyRows += "x.txt,,5\ny.txt,1,2,3,4,5,6\r\n../z.txt,1,1,1\nw.txt\n";
            manyRows += "v" + std::to_string(i) + ".txt,12345678901234567890,1,-7\n";
            manyRows += std::string(i, 'c') + ",,," + std::string(70, ',') + "\n";
        }
    }
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"plain, with a carriage return, extra and missing cells", "a.txt,1,2,3,extra\r\nb\\c.txt,x,-1\nd.txt\n"},
        {"unsafe paths", "../a.txt,1,2,3\n/b.txt,1,2,3\nok.txt,4,5,6"},
        {"an empty line ends the list", "a.txt,1,2,3\n\nb.txt,1,2,3\n"},
        {"quoted cells", "\"a,b.txt\",1,2,3\n\"c\"\"d.txt\"x,7,8,9\n"},
        {"an overlong line", longLine},
        {"an unclosed quote", "\"a.txt,1,2,3\n"},
        {"nothing after the header", ""},
        {"many rows", manyRows + "last.txt,1,2,3"},
        {"many rows, then an empty line", manyRows + "\r\n" + manyRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = kHead + c.body;
        // Returns the error texts logged since the last call and empties the log. Without the
        // clearing, the lines of the expected run would turn up again among those of the real one.
        auto errorLines = [this] {
            std::vector<std::string> out;
            for (const auto& l : log().lines())
                if (l.level == engine::LogLevel::Error) out.push_back(l.text);
            log().clearLines();
            return out;
        };
        log().clearLines();
        std::istringstream in(text), pkgIn(pkg);
        // Both lists are parsed before any row is converted, and resources are converted before
        // packages. This order fixes the order of the expected error lines, so it must stay in
        // step with readRegistrationLists().
        Value rows = readCSVStream(in, 3, false, "reslist.csv");
        Value pkgRows = readCSVStream(pkgIn, 3, false, "pkgfilelist.csv");
        std::vector<ResourceListInfo> expected;
        std::vector<PkgListInfo> expectedPkg;
        // Nil means the reader gave no rows for the resource list. Nothing is converted then, and
        // readRegistrationLists() must return false for the same text.
        if (!rows.isNil()) {
            expected = readResourceListRows(rows);
            expectedPkg = readPkgListRows(pkgRows);
        }
        std::vector<std::string> expectedLines = errorLines();

        // Reading a list that is already in the cache raises, so each case has to start with an
        // empty one.
        resetCsvCache();
        writeFile(tempDir + "reslist.csv", text);
        writeFile(tempDir + "pkgfilelist.csv", pkg);
        std::vector<ResourceListInfo> got;
        std::vector<PkgListInfo> gotPkg;
        bool read = readRegistrationLists(got, gotPkg);
        EXPECT_EQ(errorLines(), expectedLines) << "the same error lines in the same order";
        EXPECT_EQ(read, !rows.isNil());
        if (!read) continue;
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].path, expected[i].path);
            EXPECT_EQ(got[i].crc32, expected[i].crc32);
            EXPECT_EQ(got[i].size, expected[i].size);
            EXPECT_EQ(got[i].weight, expected[i].weight);
        }
        // Only pkg/ui.zip is left, since ../x.zip is refused in every case.
        ASSERT_EQ(gotPkg.size(), 1u);
        EXPECT_EQ(gotPkg[0].file, expectedPkg[0].file);
        // Entries cut straight from the text must still leave both names in the cache, because
        // that record is what makes a second read raise.
        EXPECT_TRUE(CsvCache.count("reslist.csv") && CsvCache.count("pkgfilelist.csv"));
    }
}

TEST_F(ListFilesTest, AMissingListFailsBeforeAnyRowIsReadAndAListReadTwiceRaises) {
    // The only row has a path that would be refused. A "refused" line in the log would thus show
    // that rows were converted before the missing second list was noticed.
    writeFile(tempDir + "reslist.csv", std::string(kHead) + "../a.txt,1,2,3\n");
    std::vector<ResourceListInfo> got;
    std::vector<PkgListInfo> gotPkg;
    EXPECT_FALSE(readRegistrationLists(got, gotPkg));
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "pkgfilelist.csv not found"));
    EXPECT_FALSE(log().contains("refused")) << "the rows of a start that cannot register are not read";
    writeFile(tempDir + "pkgfilelist.csv", "package,file\nstring,string\n");
    // The failed call above has already entered reslist.csv in the cache, so supplying the missing
    // file is not enough for a second call to work.
    EXPECT_THROW(readRegistrationLists(got, gotPkg), ScriptError) << "reslist.csv was read already";
}

class WorkUnitTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The module has to be loaded before VersionUpdateWorkUnit::New() can be used.
        loadVersionUpdateWorkUnitModule();
        // Resources are looked up by relative path, so the update folder must be searched for
        // launch/ok.png to be found.
        eng().files().addSearchPath(eng().files().getWritablePath() + "update/");
    }
};

TEST_F(WorkUnitTest, OnlyAnOutOfDateResourceWhosePathBeginsWithLaunchMarksTheLauncherDirty) {
    std::string update = eng().files().getWritablePath() + "update/";
    writeFile(update + "launch/ok.png", "12345");
    // The test is on the bare prefix "launch", without a slash, so launcher.txt counts while
    // data/launch.png and ../launch/x.png do not. The file ok.png holds 5 bytes: a listed size of
    // 5 is up to date, 6 is not. Its listed CRC32 of 0 does not make it out of date here.
    struct Case {
        const char* path;
        uint64_t size;
        bool dirty;
    } cases[] = {
        {"launch/ui/x.png", 4, true},
        {"launcher.txt", 4, true},
        {"data/launch.png", 4, false},
        {"launch/ok.png", 5, false},
        {"launch/ok.png", 6, true},
        {"../launch/x.png", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The flag is global and a unit does not lower it, so a dirty case would otherwise spoil
        // the clean ones after it.
        g_LaunchResDirty = false;
        auto* unit = VersionUpdateWorkUnit::New();
        unit->addResourceListInfo(c.path, 0, c.size, 10);
        unit->onExcute();
        Delete(unit);
        EXPECT_EQ(g_LaunchResDirty, c.dirty);
    }
    // Once dirty, the launcher stays dirty for this start.
    g_LaunchResDirty = true;
    auto* unit = VersionUpdateWorkUnit::New();
    unit->addResourceListInfo("launch/ok.png", 0, 5, 10);
    // One unit can carry both kinds of entry. The package row is registered in the same run, which
    // the packageOf() check below confirms.
    unit->addPkgListInfo("pkg/ui.zip", "ui/a.txt");
    unit->onExcute();
    Delete(unit);
    EXPECT_TRUE(g_LaunchResDirty);
    EXPECT_EQ(eng().files().packages().packageOf("ui/a.txt"), "pkg/ui.zip");
}

// Records what the player sees while the units run. The expected percentages depend on the list
// sizes, so a change to serveLargeLists() has to be carried into the tests that use it.
class RegistrationTest : public LauncherTest {
protected:
    // 24 files and one package of 2,500 files: 25 resources and 2,500 package rows.
    void serveLargeLists() {
        Files files;
        for (int i = 0; i < 24; ++i) files["data/r" + std::to_string(i) + ".txt"] = "r" + std::to_string(i);
        for (int i = 0; i < 2500; ++i) files["pkg/big.zip/f" + std::to_string(i) + ".txt"] = "f";
        serve(files);
        ASSERT_EQ(server->tree()->entries.size(), 25u);
        ASSERT_EQ(server->tree()->packed.size(), 2500u);
    }

    // Runs frames one by one until the registration has ended, noting the progress label of each.
    std::vector<std::string> progressPerTick(int maxTicks = 20) {
        std::vector<std::string> shown;
        // The bound on ticks lets a registration that does not end fail on the comparison of
        // labels instead of looping forever.
        for (int tick = 0; tick < maxTicks && count(analytics(), "DEFINE_RES_FINISH") == 0; ++tick) {
            frames(1, 1);
            // The tick that sends the finish event runs no unit, and the launcher may already have
            // moved on to its next step, so its label is left out. The result holds one label per
            // unit.
            if (count(analytics(), "DEFINE_RES_FINISH") > 0) break;
            shown.push_back(scene()->progressText());
            infos.insert(scene()->infoText());
        }
        return shown;
    }
    // A set keeps only distinct texts, so a single element proves that the info label did not
    // change during the units.
    std::set<std::string> infos;
    static std::vector<std::string> percents(std::initializer_list<int> values) {
        std::vector<std::string> out;
        for (int v : values) out.push_back(format(Launch_cns("LAUNCH_LOADING_PERCENT"), v));
        return out;
    }
};

// The 25 resources make units of 10, 10 and 5, and the 2,500 package rows make units of 1,000,
// 1,000 and 500. That is six units, and the percentage is cut to a whole number: 1 of 6 shows 16,
// 4 of 6 shows 66.
TEST_F(RegistrationTest, WithAResourceUpdateDueUnitsOfTenThenPackageUnitsOfAThousandOnePerTick) {
    serveLargeLists();
    boot();
    // Waiting must stop as soon as the queue runs. Any tick spent beyond that would use up a unit
    // and lose its label.
    ASSERT_TRUE(runUntil([] { return state() && state()->mWorkQueue && state()->mWorkQueue->isRunning(); }));
    EXPECT_TRUE(engine::asyncFileSystem().crcCheck());
    std::vector<std::string> shown = progressPerTick();
    EXPECT_EQ(shown, percents({16, 33, 50, 66, 83, 100})) << "six units, the end on the seventh tick";
    EXPECT_EQ(infos, std::set<std::string>{Launch_cns("LAUNCH_CHECK_RES_INFO")});
    EXPECT_EQ(count(analytics(), "DEFINE_RES_BEGIN"), 1);
    EXPECT_EQ(engine::asyncFileSystem().resourceCount(), 25u);
    EXPECT_EQ(eng().files().packages().packageOf("f2499.txt"), "pkg/big.zip");
    ASSERT_TRUE(runToGame()) << dialogKey();
}

// All 25 resources fit into one unit of up to 50, and the packages still need three, so each of
// the four units adds 25 percent.
TEST_F(RegistrationTest, WithoutAnUpdateDueOneUnitOfFiftyAndNoDownload) {
    serveLargeLists();
    installed("1.0.0", "1.0.0");
    // With update checking off the index is not fetched, so it has to be in place before boot().
    // It is the index of the tree served last, hence after serveLargeLists(). The cached versions
    // set above keep the boot step from dropping the update folder that holds it.
    placeIndex();
    launchIni["checkUpdate"] = "false";
    boot();
    EXPECT_FALSE(engine::asyncFileSystem().crcCheck());
    std::vector<std::string> shown = progressPerTick();
    EXPECT_EQ(shown, percents({25, 50, 75, 100}));
    EXPECT_TRUE(gameStarted()) << "with update checking off the end goes to the finish";
    EXPECT_EQ(count(analytics(), "DOWNLOAD_RES_BEGIN"), 0);
    // This counts every request, so even the version file is not asked for.
    EXPECT_EQ(server->requests().size(), 0u);
    EXPECT_EQ(cachedResVer(), "1.0.0");
}

TEST_F(RegistrationTest, IndexWithoutThePackageFileListStartsTheGameWithoutRegistering) {
    // The index itself arrives, but one of its two lists is absent. Reading the lists then fails
    // as a whole, so no resource is registered and there is nothing to compare or download.
    server->addFault({.path = "/res/pkginfo.pkg",
                      .kind = tools::UpdateServer::FaultKind::IndexWithoutList,
                      .missingList = "pkgfilelist.csv"});
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "pkgfilelist.csv not found"));
    EXPECT_EQ(count(analytics(), "DEFINE_RES_BEGIN"), 0);
    EXPECT_EQ(engine::asyncFileSystem().resourceCount(), 0u);
    EXPECT_EQ(requests("/res/"), 1u) << "only the index, nothing downloaded";
    // The served version is newer, but it is not stored, because its resources were never fetched.
    EXPECT_EQ(cachedResVer(), "1.0.0");
}

TEST_F(RegistrationTest, MissingIndexIsLoggedAndTheGameStarts) {
    // placeIndex() is left out on purpose here: with update checking off, nothing else can supply
    // the index.
    installed("1.0.0", "1.0.0");
    launchIni["checkUpdate"] = "false";
    boot();
    // No network answer is awaited on this path, so two frames are enough to reach the game.
    frames(2, 10);
    EXPECT_TRUE(gameStarted());
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "pkginfo.pkg not exist"));
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "reslist.csv not found"));
}

}  // namespace
}  // namespace rpg::test
