// The download and the finish: which tasks are added, the Wi-Fi question, the progress, tasks that
// fail for good, and when the resource version is stored.
#include "engine/Downloader.h"
#include "engine/Viewport.h"
#include "launch/precedure/LauncherFixture.h"
#include "launch/ui/LaunchCns.h"

namespace rpg::test {
namespace {

using Fault = tools::UpdateServer::Fault;
using FaultKind = tools::UpdateServer::FaultKind;

// Adds nothing to LauncherTest but the suite's name. The tree, wifi, launchIni and cached versions
// a test wants must be set before boot(), because boot() writes the settings files and starts the
// launcher at once.
class DownloadTest : public LauncherTest {};

TEST_F(DownloadTest, WithoutWifiTheSizeIsAskedInKilobytesAndARefusalLeavesAfter200Ms) {
    // Two files of 1,024 bytes make 2,048 bytes, so the question must be formatted with 2.
    serve({{"data/a.bin", std::string(1024, 'a')}, {"data/b.bin", std::string(1024, 'b')}});
    wifi = false;
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    ASSERT_EQ(dialogKey(), "LAUNCH_UPDATE_RES_INFO");
    EXPECT_EQ(dialog()->msgText(), format(Launch_cns("LAUNCH_UPDATE_RES_INFO"), 2));
    EXPECT_EQ(count(analytics(), "DOWNLOAD_RES_BEGIN"), 1);
    EXPECT_EQ(requests("/res/data/"), 0u) << "nothing is fetched before the answer";

    answer(false);
    EXPECT_EQ(analytics().back(), "DOWNLOAD_RES_REJECT");
    // The two steps bracket the 200 ms delay: 150 ms is too early, and two more frames of 30 ms
    // reach 210 ms.
    frames(1, 150);
    EXPECT_FALSE(eng().exitRequested()) << "the analytics event leaves first";
    frames(2, 30);
    EXPECT_TRUE(eng().exitRequested());
    EXPECT_EQ(requests("/res/data/"), 0u);
    EXPECT_EQ(cachedResVer(), "1.0.0");
}

TEST_F(DownloadTest, EveryTaskFinishedSendsTheEventOnceAndStoresTheVersion) {
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(count(analytics(), "DOWNLOAD_RES_FINISH"), 1);
    EXPECT_EQ(cachedResVer(), "1.0.1");
    EXPECT_TRUE(g_VersionChange);
    EXPECT_TRUE(updateMatchesTree());
    EXPECT_EQ(engine::asyncFileSystem().downloaderCount(), 0u) << "the update downloader is removed";
    EXPECT_EQ(scene()->progressText(), format(Launch_cns("LAUNCH_LOADING_PERCENT"), 100));
    // At the end the label's finished and total figures are equal, so the same kilobytes and the
    // same task count are passed twice. A package counts as one task, however many files it holds.
    uint64_t total = 0;
    for (const auto& e : server->tree()->entries) total += e.size;
    int tasks = static_cast<int>(server->tree()->entries.size());
    EXPECT_EQ(scene()->infoText(), format(Launch_cns("LAUNCH_DOWNLOAD_INFO"), total / 1024.0, total / 1024.0, tasks, tasks));
}

// The same application build with older resources: the boot sees no change, so only the finished
// download can tell the game that the resources changed.
TEST_F(DownloadTest, AResourceUpdateOnTheSameApplicationBuildSetsTheVersionChange) {
    // The server answers with 1.0.1, so the cached resource version is one step behind while the
    // application version matches.
    installed("1.0.0", "1.0.0");
    boot();
    ASSERT_FALSE(g_VersionChange);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_GT(requests("/res/data/"), 0u);
    EXPECT_EQ(cachedResVer(), "1.0.1");
    EXPECT_TRUE(g_VersionChange);
}

TEST_F(DownloadTest, NothingToFetchWhileTheVersionIsOlderStillStoresIt) {
    boot();
    ASSERT_TRUE(runToGame());
    // A new version whose files are all on the device already.
    server->setVersionField("resourceVer", "1.0.2");
    // restartProcess() boots by itself and sets gameStarts back to 0. Without that reset,
    // runToGame() would return at once on the first run's start.
    restartProcess();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(count(analytics(), "DOWNLOAD_RES_BEGIN"), 0);
    EXPECT_EQ(cachedResVer(), "1.0.2");
}

TEST_F(DownloadTest, CachedVersionNewerThanTheAnswerFetchesNothingAndClearsTheOnDemandDownloader) {
    // 1.0.5 is ahead of the served 1.0.1. The cached version must survive: storing the answer here
    // would move the device backwards.
    installed("1.0.0", "1.0.5");
    launchIni["microUpdate"] = "true";
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(requests("/res/data/"), 0u);
    EXPECT_EQ(engine::asyncFileSystem().onDemandDownloader(), nullptr);
    EXPECT_EQ(cachedResVer(), "1.0.5");
    EXPECT_FALSE(engine::asyncFileSystem().crcCheck());
}

TEST_F(DownloadTest, TasksThatFailForGoodAreNotFinishedAndTheRetryQuestionDecides) {
    // The fixture allows one retry, so a task makes two attempts. A count of 2 fails both, and the
    // third request, made after the player's yes, gets the real file.
    server->addFault({.path = "/res/data/ui/a.txt", .kind = FaultKind::Status, .count = 2, .status = 503});
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; })) << "no retry question";
    ASSERT_EQ(dialogKey(), kDownloadFailKey);
    // The message carries the number of failed tasks: one path is faulted, and the other files
    // arrive.
    EXPECT_EQ(dialog()->msgText(), format(Launch_cns(kDownloadFailKey), 1));
    EXPECT_EQ(count(analytics(), "DOWNLOAD_RES_FINISH"), 0);
    EXPECT_EQ(cachedResVer(), "1.0.0") << "the version waits for every task";
    EXPECT_TRUE(updateHoldsOnlyGoodFiles());
    EXPECT_FALSE(gameStarted());

    answer(true);
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(cachedResVer(), "1.0.1");
    EXPECT_TRUE(updateMatchesTree());
}

TEST_F(DownloadTest, NoToTheRetryQuestionLeavesWithTheVersionUnchanged) {
    server->addFault({.path = "/res/data/ui/a.txt", .kind = FaultKind::WrongBody});
    boot();
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }));
    ASSERT_EQ(dialogKey(), kDownloadFailKey);
    answer(false);
    // No frames are run between the answer and this check, unlike the refusal of the Wi-Fi
    // question, which waits 200 ms before it leaves.
    EXPECT_TRUE(eng().exitRequested());
    EXPECT_EQ(cachedResVer(), "1.0.0");
    // A body that fails verification must not appear under its final name, where a later start
    // could read it as the resource.
    EXPECT_FALSE(std::filesystem::exists(writable + "update/data/ui/a.txt"));
    EXPECT_TRUE(updateHoldsOnlyGoodFiles());
}

TEST_F(DownloadTest, VerifiedDownloadRemovesStaleCopiesOfItsPathInTheOtherFolders) {
    installed("1.0.0", "1.0.0");
    std::string stale(3000, 'z');  // the listed size, other bytes
    writeFile(writable + "res/data/ui/a.txt", stale);
    writeFile(writable + "data/ui/a.txt", stale);
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_FALSE(std::filesystem::exists(writable + "res/data/ui/a.txt"));
    EXPECT_FALSE(std::filesystem::exists(writable + "data/ui/a.txt"));
    std::string text;
    // Reading by the relative path goes through the search paths, so a stale copy found ahead of
    // the update folder would show up here as 3,000 z's.
    ASSERT_TRUE(eng().files().readAll("data/ui/a.txt", text));
    EXPECT_EQ(text, std::string(3000, 'a'));
}

TEST_F(DownloadTest, ProgressOverNoBytesIsFullAndNeverGoesBack) {
    // Both files are empty, so the total is 0 bytes and a plain finished / total would divide by
    // zero. The bar must show 100 instead.
    serve({{"data/empty1.txt", ""}, {"data/empty2.txt", ""}});
    boot();
    ASSERT_TRUE(runToGame()) << dialogKey();
    EXPECT_EQ(scene()->progressText(), format(Launch_cns("LAUNCH_LOADING_PERCENT"), 100));

    // A cut transfer whose next answer starts again from byte 0 (a 200 to the Range request).
    serve({{"data/big.bin", std::string(600000, 'x')}, {"data/small.txt", "s"}});
    server->setVersionField("resourceVer", "1.0.2");
    // The cut comes at 0.6 of 600,000 bytes, about 360,000. The one retry is then answered from
    // byte 0, so the received count drops although the label may not. Each fault counts once,
    // since a further failure would use up the retry.
    server->addFault({.path = "/res/data/big.bin", .kind = FaultKind::Cut, .count = 1, .cutFraction = 0.6});
    server->addFault({.path = "/res/data/big.bin", .kind = FaultKind::IgnoreRange, .count = 1});
    restartProcess();
    std::vector<int> seen;
    ASSERT_TRUE(runUntil([&] {
        // The same label also shows the registration's progress, which ends at 100. Sampling only
        // while the downloader is enabled keeps those values out of the list, where they would
        // look like a step back.
        if (state() && state()->mDownloader && state()->mDownloader->isEnabled())
            seen.push_back(std::atoi(scene()->progressText().c_str()));
        return gameStarted() || dialog();
    })) << dialogKey();
    ASSERT_TRUE(gameStarted()) << dialogKey();
    // An empty list counts as sorted, so the order check below means something only if samples
    // were taken. Equal neighbours are allowed: the bar may stand still.
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the bar moved back";
    EXPECT_TRUE(updateMatchesTree());
}

}  // namespace
}  // namespace rpg::test
