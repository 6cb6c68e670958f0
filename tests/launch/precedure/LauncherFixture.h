#pragma once
// A launcher booted for real (the module "launch/main") against the local update server on an
// ephemeral port, in a fresh engine with a temporary writable folder. A module "script/init" of the
// test's own stands for the game-logic layer's start and records that the game started.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UpdateServer.h"
#include "core/Format.h"
#include "engine/AsyncFileSystem.h"
#include "engine/ConfigStore.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"
#include "engine/ResourceFile.h"
#include "engine/StoreSdk.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "launch/Boot.h"
#include "launch/LaunchInit.h"
#include "launch/Modules.h"
#include "launch/framework/Modules.h"
#include "launch/framework/Precedure.h"
#include "launch/framework/net/HttpHelper.h"
#include "launch/precedure/LaunchDialogs.h"
#include "launch/precedure/VersionUpdatePrecedure.h"
#include "launch/ui/LaunchConfirmUI.h"
#include "launch/ui/LaunchSceneUI.h"
#include "support/FileHelpers.h"
#include "support/FrameworkTest.h"
#include "support/LaunchState.h"

namespace rpg::test {

using Files = std::map<std::string, std::string>;

// Writes a resource tree: path to content.
inline void writeTree(const std::string& dir, const Files& files) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    for (const auto& [path, text] : files) writeFile(dir + path, text);
}

// A small resource set: a launcher resource, a data file, a packed folder.
inline Files sampleTree() {
    return {
        {"data/config/sample.csv", "id,name\nint,string\n1,one\n"},
        {"data/ui/a.txt", std::string(3000, 'a')},
        {"pkg/ui.zip/ui/button.txt", "button"},
        {"pkg/ui.zip/ui/panel.txt", "panel"},
    };
}

// A package index (a zip) holding the two lists as given.
inline std::string makeIndex(const std::string& reslist, const std::string& pkgfilelist) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    for (const auto& [name, text] : {std::pair{"reslist.csv", &reslist}, std::pair{"pkgfilelist.csv", &pkgfilelist}})
        zip_file_add(za, name, zip_source_buffer(za, text->data(), text->size(), 0), ZIP_FL_OVERWRITE);
    zip_source_keep(src);
    std::string out;
    if (zip_close(za) == 0 && zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        out.resize(static_cast<size_t>(zip_source_tell(src)));
        zip_source_seek(src, 0, SEEK_SET);
        zip_source_read(src, out.data(), out.size());
        zip_source_close(src);
    }
    zip_source_free(src);
    return out;
}

class LauncherTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        treeDir = tempDir + "tree/";
        writeTree(treeDir, tree);
        tools::UpdateServer::Options o;
        o.resourceDir = treeDir;
        server = std::make_unique<tools::UpdateServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
        writable = eng().files().getWritablePath();
        sdkSettings["UpdateUrl"] = server->versionUrl();
        launchDownloaderOptions().retryDelayMs = 20;
        launchDownloaderOptions().maxRetries = 1;
        // No test here stalls a transfer: a stall timeout would only cut a slow one short.
        launchDownloaderOptions().stallTimeoutMs = 30000;
    }

    void TearDown() override {
        // The client's connections go first, so the server need not wait for them to idle out.
        HttpHelper_destory();
        engine::asyncFileSystem().removeAllDownloaders();
        frames(1, 1);
        if (server) server->stop();
        FrameworkTest::TearDown();
    }

    // The settings files of this start, in the writable folder (they win over the shipped ones).
    void writeSettings() {
        std::string sdk = "[sdk]\n";
        for (const auto& [k, v] : sdkSettings) sdk += k + "=" + v + "\n";
        sdk += "[device]\nwifi=" + std::string(wifi ? "true" : "false") + "\n";
        writeFile(writable + "sdk.ini", sdk);
        std::string launch = "[launch]\n";
        for (const auto& [k, v] : launchIni) launch += k + "=" + v + "\n";
        writeFile(writable + "launch.ini", launch);
        eng().config().reloadAll();
    }

    // The cached versions of an earlier run (so the boot step keeps the update folder).
    void installed(const std::string& appVer, const std::string& resVer) {
        writeFile(writable + "cache.ini", "[version]\nappVer=" + appVer + "\nresVer=" + resVer + "\n");
        eng().config().reload("cache.ini");
    }
    // Serves another resource tree from now on.
    void serve(const Files& files) {
        std::string dir = tempDir + "tree" + std::to_string(++trees) + "/";
        writeTree(dir, files);
        ASSERT_TRUE(server->loadTree(dir)) << server->error();
    }
    // The served package index, as a download of it would have left it.
    void placeIndex() { writeFile(writable + "update/pkginfo.pkg", *server->tree()->index); }
    // Requests the server got under a path prefix.
    size_t requests(const std::string& prefix) const { return server->requestCount(prefix); }

    // Boots the launcher as the application start does.
    void boot() {
        writeSettings();
        engine::ModuleTable& modules = eng().modules();
        registerLaunchModules(modules);
        modules.add("script/init", [this] { ++gameStarts; });
        import_reset();
        import("launch/main");
    }

    // A new process on the same writable folder: a fresh engine, nothing kept in memory.
    void restartProcess() {
        if (LaucnConfirmUI::Class())
            for (LaucnConfirmUI* d : LaucnConfirmUI::shownDialogs()) d->hide();
        HttpHelper_destory();
        unloadFrameworkCore();
        engine::Engine::reset(options);
        loadFrameworkCore();
        resetLaunchProcessState();
        gameStarts = 0;
        boot();
    }

    // Frames until `done` holds: network waits in real time, and each round also moves the clock
    // on by `stepMs` so that the launcher's timers do not wait on the wall clock.
    bool runUntil(const std::function<bool()>& done, int wallMs = kWaitMs, double stepMs = 50) {
        int64_t deadline = engine::wallMicros() + int64_t(wallMs) * 1000;
        while (!done()) {
            if (engine::wallMicros() > deadline) return false;
            int rounds = 0;
            eng().pumpUntil([&] { return done() || ++rounds > 1; }, 50);
            if (!done()) eng().advance(stepMs);
        }
        return true;
    }

    bool gameStarted() const { return gameStarts > 0; }
    bool runToGame(int wallMs = kWaitMs) { return runUntil([this] { return gameStarted() || dialog(); }, wallMs) && gameStarted(); }

    // The newest launcher dialog shown, or null.
    static LaucnConfirmUI* dialog() {
        if (!LaucnConfirmUI::Class()) return nullptr;
        auto shown = LaucnConfirmUI::shownDialogs();
        return shown.empty() ? nullptr : shown.back();
    }
    static std::string dialogKey() {
        LaucnConfirmUI* d = dialog();
        return d ? launchDialogInfo(d).textKey : std::string();
    }
    // Presses the confirm or the cancel button of the newest dialog.
    static void answer(bool yes) {
        LaucnConfirmUI* d = dialog();
        ASSERT_NE(d, nullptr);
        auto tapped = ui::testing::tap(yes ? static_cast<ui::Control*>(d->okButton())
                                           : static_cast<ui::Control*>(d->cancelButton()));
        ASSERT_TRUE(tapped) << tapped.reason;
    }

    // The analytics event names sent so far, in order.
    static std::vector<std::string> analytics() {
        std::vector<std::string> out;
        for (const auto& c : engine::storeSdk().calls()) {
            if (c.func != "analytics" || c.args.rfind("name=", 0) != 0) continue;
            out.push_back(c.args.substr(5, c.args.find('&') - 5));
        }
        return out;
    }
    static int count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }

    static VersionUpdatePrecedure* state() {
        return dynamic_cast<VersionUpdatePrecedure*>(PrecedureManager::getInstance()->currentPrecedure());
    }
    static LaunchSceneUI* scene() {
        ClassRecord* c = LaunchSceneUI::Class();
        return c && c->instance ? static_cast<LaunchSceneUI*>(c->instance) : nullptr;
    }

    // Every file of the served tree is in update/ with the served bytes.
    ::testing::AssertionResult updateMatchesTree() const {
        for (const auto& e : server->tree()->entries) {
            std::string have = readFile(writable + "update/" + e.path);
            if (have != *e.bytes) return ::testing::AssertionFailure() << e.path << " differs or is missing";
        }
        return ::testing::AssertionSuccess();
    }
    // Every file in update/ is a served one with its bytes, or a partial download, or the index.
    ::testing::AssertionResult updateHoldsOnlyGoodFiles() const {
        namespace fs = std::filesystem;
        std::error_code ec;
        std::string base = writable + "update/";
        for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string rel = it->path().string().substr(base.size());
            if (rel == "pkginfo.pkg" || rel.find(".dl-") != std::string::npos || rel.find(".tmp") != std::string::npos)
                continue;
            const auto* e = server->tree()->find(rel);
            if (!e) return ::testing::AssertionFailure() << rel << " is no resource";
            if (readFile(it->path().string()) != *e->bytes) return ::testing::AssertionFailure() << rel << " is damaged";
        }
        return ::testing::AssertionSuccess();
    }
    std::string cachedResVer() {
        eng().config().reload("cache.ini");
        return eng().config().getString("cache.ini", "version", "resVer", "");
    }

    Files tree = sampleTree();
    std::string treeDir, writable;
    std::unique_ptr<tools::UpdateServer> server;
    std::map<std::string, std::string> sdkSettings;
    std::map<std::string, std::string> launchIni;
    bool wifi = true;
    int gameStarts = 0;
    int trees = 0;
};

}  // namespace rpg::test
