/*
 * Runs the launcher's update from the logo to the game as a chain of callbacks, where each step
 * starts the next. The usual path is version request, application check, index request,
 * registration in a work queue, download polled by a timer, then finish(). A step with nothing to
 * do jumps ahead, and a failed one ends in a dialog whose answer decides whether the chain goes
 * on. mRequestUrl, the two resource lists, mDownloader and the timer ids carry the state between
 * callbacks. Callbacks that may outlive the state hold an ObjectRef and test it first, and
 * destory() stops whatever is still pending.
 */
#include "launch/precedure/VersionUpdatePrecedure.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "core/Format.h"
#include "core/Hooks.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Device.h"
#include "engine/Downloader.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/Viewport.h"
#include "engine/ui/UiSystem.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/LaunchInit.h"
#include "launch/SdkHelper.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Profile.h"
#include "launch/framework/Timer.h"
#include "launch/framework/WorkQueue.h"
#include "launch/precedure/LaunchDialogs.h"
#include "launch/ui/LaunchCns.h"
#include "launch/ui/LaunchLogoUI.h"
#include "launch/ui/LaunchSceneUI.h"
#include "launch/ui/LaunchUIInit.h"

namespace rpg {

namespace {

// One relative path serves both as the source in the application and, behind g_WritablePath, as
// the target of the copy.
const char* const kShippedFont = "data/font/simhei.ttf";
// The code shown with tag 200 when the package index that arrived could not be kept (not a
// package, or it could not be written): no HTTP status applies.
constexpr int kIndexNotKept = 0;

// The division is done in double so that a part of a kilobyte survives: 1536 bytes give 1.5.
double kiloBytes(uint64_t bytes) { return static_cast<double>(bytes) / 1024; }

// Strictly older: equal versions give false, and so does a device that is ahead of the server. The
// answer turns false once onFinishDownload() has stored the new version.
bool cachedResOlderThanNew() {
    return CompareVersion(GetCacheResVer(), LaunchHelper::getInstance()->getNewResVer()).diff < 0;
}

// The shown dialogs with what the state knows of them; entries of dialogs that are gone drop out.
std::vector<std::pair<ObjectRef, LaunchDialogInfo>>& dialogRecords() {
    // A function-local static is built on first use and lives as long as the process, so the
    // records outlast any one state.
    static std::vector<std::pair<ObjectRef, LaunchDialogInfo>> records;
    return records;
}

void pruneDialogRecords() {
    auto& records = dialogRecords();
    // A reference whose object is gone yields null, which is what marks a record as stale.
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return !r.first.get(); }),
                  records.end());
}

void analytics(std::string_view event) { SDKAnalyzer(Value(event)); }

// Whether the update downloader fetched and verified one of the launcher's own resources.
bool fetchedLaunchResource(const engine::Downloader& downloader, const std::vector<ResourceListInfo>& list) {
    // The path test comes first, so the downloader is asked only about launcher rows. One finished
    // row is enough to answer.
    for (const ResourceListInfo& e : list)
        if (isLauncherResource(e.path) && downloader.taskState(e.path) == engine::Downloader::State::Done)
            return true;
    return false;
}

}  // namespace

// The text comes separately from its key because callers append to it or format it; the key is
// kept only for the record. An empty cancelKey gives an empty cancel text instead of looking up an
// empty key.
LaucnConfirmUI* showLaunchDialog(int type, const std::string& textKey, const std::string& text,
                                 const std::string& okKey, const std::string& cancelKey,
                                 LaunchDialogCallback callback) {
    pruneDialogRecords();
    LaucnConfirmUI* dialog = LaucnConfirmUI::New(type);
    dialog->setMsgText(text, Launch_cns(okKey), cancelKey.empty() ? std::string() : Launch_cns(cancelKey));
    // The record must be made before show(), because the callback is moved away there and could no
    // longer be tested for being set.
    dialogRecords().emplace_back(ObjectRef(dialog), LaunchDialogInfo{textKey, static_cast<bool>(callback)});
    dialog->show(std::move(callback));
    return dialog;
}

// A dialog without a record gets an empty key and is reported as having a callback.
LaunchDialogInfo launchDialogInfo(const LaucnConfirmUI* dialog) {
    for (const auto& [ref, info] : dialogRecords())
        if (ref.get() == dialog) return info;
    return {"", true};
}

void VersionUpdatePrecedure::init(Args&) {
    ui_launch_init();
    loadLaunchCns();
    // The lists start empty here and are filled by startDefineResource().
    mResList.clear();
    mPkgList.clear();
}

// Ids and pointers are reset as their objects go, so a second call finds nothing left to free.
void VersionUpdatePrecedure::destory() {
    Timer* timer = Timer::getInstance();
    // The loop runs over the addresses of the ids, so that each member itself is set to 0 and not
    // a copy of it.
    for (int* id : {&mProgressTimer, &mRestartTimer, &mRejectTimer}) {
        if (*id && timer->isRunning(*id)) timer->killTimer(*id);
        *id = 0;
    }
    // The owner is cast to Object exactly as in sendRequest(), so the cancel names the same object
    // as the request did.
    HttpHelper_cancel(Value(static_cast<Object*>(this)));
    // The queue goes before the callback it was given, and while the lists that its units point
    // into still exist.
    if (mWorkQueue) Delete(mWorkQueue);
    if (mWorkQueueCallback) Delete(mWorkQueueCallback);
    mWorkQueue = nullptr;
    mWorkQueueCallback = nullptr;
    // The downloader was created by the async file system, so it is handed back there and not
    // deleted here.
    if (mDownloader) engine::asyncFileSystem().removeDownloader(mDownloader);
    mDownloader = nullptr;
}

// ---- Start --------------------------------------------------------------------------------------

void VersionUpdatePrecedure::onActive(int) {
    analytics(SdkEventDefine::ACTIVE_APP);
    engine::FileSystem& files = engine::engine().files();
    files.copyAppFileToWritable(kShippedFont, g_WritablePath + kShippedFont);
    if (gb.ui_sys) gb.ui_sys->setInputEnabled(true);
    // The logo is fitted without borders; onLogoEnd() switches to ShowAll before the launch scene
    // appears.
    engine::viewport().setDesignResolution(DESIGN_WIDTH, DESIGN_HEIGHT, engine::Viewport::FitPolicy::NoBorder);
    initReport();
    // The logo may end after this state is gone; the reference then yields null and the callback
    // does nothing.
    ObjectRef self(this);
    LaunchLogoUI::getInstance()->show([self] {
        if (auto* state = static_cast<VersionUpdatePrecedure*>(self.get())) state->onLogoEnd();
    });
}

// Reporting is set up only off Windows, in the normal game mode and without debug. The address
// comes from the SDK configuration, else from LaunchHelper; with neither, an error is logged and
// the launch goes on without reports.
void VersionUpdatePrecedure::initReport() {
    if (engine::engine().targetPlatform() == engine::Platform::Windows) return;
    if (GAME_MODE != GAME_NORMAL || GAME_DEBUG) return;
    SdkHelper* sdk = SdkHelper::getInstance();
    std::string url = sdk->getStringConfigDef("ReportUrl", "");
    // A configured value equal to its own key counts as not set.
    if (url.empty() || url == "ReportUrl") url = LaunchHelper::getInstance()->getLogicErrorUrl();
    if (url.empty()) {
        Log::Error("game.initReport url==null");
        return;
    }
    Log::Debug("game.initReport url:%s resVer:%s", url, GetCacheResVer());
    // Windows has returned above, so this value remains only for a platform that the switch
    // doesn't list.
    const char* pf = "win32";
    switch (engine::engine().targetPlatform()) {
        case engine::Platform::WindowsPhone: pf = "wp"; break;
        case engine::Platform::Android: pf = "android"; break;
        case engine::Platform::IPhone:
        case engine::Platform::IPad: pf = "ios"; break;
        default: break;
    }
    ReportBug* report = ReportBug::getInstance();
    report->setEnable(true);
    report->setHttpUrl(url);
    report->addUserMsgParam("qdKey", sdk->getStringConfigDef("QD_Key", ""));
    report->addUserMsgParam("resVer", GetCacheResVer());
    report->addUserMsgParam("pf", pf);
}

void VersionUpdatePrecedure::onLogoEnd() {
    engine::viewport().setDesignResolution(DESIGN_WIDTH, DESIGN_HEIGHT, engine::Viewport::FitPolicy::ShowAll);
    LaunchSceneUI::getInstance()->show();
    setProgress(0, "");
    firstStep();
}

void VersionUpdatePrecedure::setProgress(double percent, const std::string& text) {
    LaunchSceneUI::getInstance()->setProgressInfo(percent, text);
}

void VersionUpdatePrecedure::showVersionLabel() {
    LaunchSceneUI::getInstance()->setVersionInfo(format(Launch_cns("LAUNCH_RES_VERSION_INFO"), GetCacheResVer()));
}

// Without the update check no server is asked: registration starts at once from the index on the
// device, and its end leads to finish() instead of a download.
void VersionUpdatePrecedure::firstStep() {
    showVersionLabel();
    if (LaunchHelper::getInstance()->isCheckUpdate()) {
        sendVersionRequest();
    } else {
        Log::Warning("============version uncheck============");
        startDefineResource();
    }
}

// ---- Version check ------------------------------------------------------------------------------

void VersionUpdatePrecedure::sendVersionRequest() {
    analytics(SdkEventDefine::CHECK_VERSION_BEGIN);
    setProgress(0, Launch_cns("LAUNCH_GET_VERSION_INFO"));
    // A missing UpdateUrl becomes an empty address, which sendRequest() turns into the retry
    // dialog.
    sendRequest(SdkHelper::getInstance()->getStringConfigDef("UpdateUrl", ""), VERSION_URL);
}

void VersionUpdatePrecedure::sendRequest(const std::string& url, int tag) {
    // Both are stored before the address is tested, because onHttpError() takes the address for
    // its texts and for the retry from mRequestUrl.
    mRequestUrl = url;
    mRequestTag = tag;
    if (url.empty()) {
        // No address would mean no answer at all and a launch that waits for ever: it fails like
        // an address the HTTP client cannot use.
        onHttpError(url, kNoAddressCode, Value(tag));
        return;
    }
    HttpHelper_request(Value(url), Value(static_cast<Object*>(this)), Value(tag));
}

void VersionUpdatePrecedure::onHttpResponse(const std::string&, std::istream& stream, const Value& userData) {
    // The tag sent with the request tells the answers apart; an answer with another tag is
    // ignored.
    if (userData == Value(VERSION_URL)) onVersionResponse(stream);
    else if (userData == Value(PKG_INFO_TAG)) onPkgInfoResponse(stream);
}

void VersionUpdatePrecedure::onVersionResponse(std::istream& stream) {
    analytics(SdkEventDefine::CHECK_VERSION_FINISH);
    if (!LaunchHelper::getInstance()->parse(stream)) {
        Log::Error("VersionUpdate_CheckResource.onHttpResponse %s", mRequestUrl);
        // This dialog has no callback, so no answer to it continues the launch from here.
        showLaunchDialog(LAUNCH_DIALOG_YES, "LAUNCH_PARSE_VERSION_FAIL_INFO",
                         Launch_cns("LAUNCH_PARSE_VERSION_FAIL_INFO") + mRequestUrl, "LAUNCH_CONFIRM_YES");
        return;
    }
    // On false the application dialog is already open, and the chain stops here.
    if (checkAppVersion()) checkPkgInfo();
}

// Returns true when the launch may go on. The dialog appears only if the installed application is
// older and the comparison is marked full; an older version without that mark passes.
bool VersionUpdatePrecedure::checkAppVersion() {
    LaunchHelper* helper = LaunchHelper::getInstance();
    VersionCompare r = CompareVersion(GetCacheAppVer(), helper->getNewAppVer());
    if (r.diff >= 0 || !r.full) return true;
    // The address is copied into the callback, since the answer comes after this method has
    // returned.
    std::string appUrl = helper->getNewAppUrl();
    showLaunchDialog(LAUNCH_DIALOG_YES_OR_NO, "LAUNCH_UPDATE_APP_INFO", Launch_cns("LAUNCH_UPDATE_APP_INFO"),
                     "LAUNCH_UPDATE_YES", "LAUNCH_UPDATE_CANCEL", [appUrl](const Value&, bool yes) {
                         if (!yes) {
                             engine::viewport().exit();
                             return;
                         }
                         // The flag is set before the browser opens, so it already holds when the
                         // player comes back to the application.
                         g_RestartOnResume = true;
                         bool shop = SdkHelper::getInstance()->getBoolConfigDef("IsShopApp", false);
                         engine::device().openBrowser(shop ? std::string(BrowserDefine::APP_HOME) : appUrl);
                     });
    return false;
}

void VersionUpdatePrecedure::checkPkgInfo() {
    showVersionLabel();
    LaunchHelper* helper = LaunchHelper::getInstance();
    bool indexOnDevice = false;
    // One copy in any of the three folders is enough.
    for (const std::string* folder : {&g_UpdatePath, &g_ResPath, &g_WritablePath})
        indexOnDevice |= !engine::engine().files().resolve(*folder + g_PkgInfoName).empty();
    // The index is fetched when the resources are older than the server's, when GAME_FRESH is set,
    // or when no folder has one. Otherwise the one on the device describes the current version and
    // is used as it is.
    if (cachedResOlderThanNew() || GAME_FRESH || !indexOnDevice) {
        sendRequest(helper->getNewReUrl() + g_PkgInfoName, PKG_INFO_TAG);
        return;
    }
    startDefineResource();
}

void VersionUpdatePrecedure::onPkgInfoResponse(std::istream& stream) {
    // The whole body is collected first, because the package check needs the complete bytes before
    // anything is replaced.
    std::string bytes(std::istreambuf_iterator<char>(stream), {});
    // The index replaces the one on the device only when it opens as a package and is written in
    // full; otherwise the old one stays and the request is offered again.
    if (!engine::engine().files().packages().savePackageFile(g_UpdatePath + g_PkgInfoName, bytes)) {
        // Code 0 is below 100, so this takes the retry branch and shows "(tag:200 code:0)".
        // mRequestUrl still holds the index address, which the retry then asks for again.
        onHttpError(mRequestUrl, kIndexNotKept, Value(PKG_INFO_TAG));
        return;
    }
    startDefineResource();
}

void VersionUpdatePrecedure::onHttpError(const std::string& url, int responseCode, const Value& userData) {
    // Only the two requests of this state are handled; another tag opens no dialog.
    if (userData != Value(VERSION_URL) && userData != Value(PKG_INFO_TAG)) return;
    int tag = static_cast<int>(userData.toInteger());
    Log::Debug("VersionUpdate_CheckResource.onHttpError %s code:%d", url, responseCode);
    // Codes below 100 are not HTTP statuses: 3 for no address or 0 for an index that was not kept
    // lead here and offer a retry. A real status such as 404 falls through to the last dialog,
    // which has no callback and so no retry.
    if (responseCode < 100) {
        std::string text = Launch_cns("LAUNCH_GET_VERSION_FAIL_INFO") + format("(tag:%d code:%d)", tag, responseCode);
        std::string retryUrl = mRequestUrl;
        ObjectRef self(this);
        showLaunchDialog(LAUNCH_DIALOG_YES, "LAUNCH_GET_VERSION_FAIL_INFO", text, "LAUNCH_CONFIRM_RETRY", "",
                         [self, retryUrl, tag](const Value&, bool) {
                             if (auto* state = static_cast<VersionUpdatePrecedure*>(self.get()))
                                 state->sendRequest(retryUrl, tag);
                         });
        return;
    }
    showLaunchDialog(LAUNCH_DIALOG_YES, "LAUNCH_SERVER_VERSION_FAIL_INFO",
                     format(Launch_cns("LAUNCH_SERVER_VERSION_FAIL_INFO"), mRequestUrl, responseCode),
                     "LAUNCH_CONFIRM_YES");
}

// ---- Registration -------------------------------------------------------------------------------

void VersionUpdatePrecedure::startDefineResource() {
    engine::FileSystem& files = engine::engine().files();
    // The mount comes before the lists are read, since they are looked up in the index. A failed
    // mount is only logged; whether the launch can register anything is decided by the read below.
    if (files.packages().mountPackage(g_PkgInfoName) < 0) Log::Error("%s not exist", g_PkgInfoName);
    if (!readRegistrationLists(mResList, mPkgList)) {
        // Without both lists there is nothing to register or download, so the rest of the chain is
        // skipped.
        finish();
        return;
    }
    startRegistration();
}

void VersionUpdatePrecedure::startRegistration() {
    LaunchHelper* helper = LaunchHelper::getInstance();
    const bool checkUpdate = helper->isCheckUpdate();
    // Checksums are worth their time only when an update is due; they also make
    // addRegistrationUnits() cut the resource list by a different unit size.
    const bool checkCrc = checkUpdate && cachedResOlderThanNew();
    engine::asyncFileSystem().setCrcCheck(checkCrc || GAME_FRESH);
    analytics(SdkEventDefine::DEFINE_RES_BEGIN);

    if (!mWorkQueue) mWorkQueue = WorkQueue::New();
    if (!mWorkQueueCallback) {
        mWorkQueueCallback = VersionUpdateWorkQueueCallback::New(
            Value(static_cast<Object*>(this)), Value::function([checkUpdate](std::span<const Value> args) {
                // The queue callback passes its owner as the only argument. If that object is gone
                // the cast gives null, and only the analytics event is sent.
                auto* state = args.empty() ? nullptr : dynamic_cast<VersionUpdatePrecedure*>(args[0].object());
                analytics(SdkEventDefine::DEFINE_RES_FINISH);
                if (!state) return Value();
                // The value was captured when the callback was made, so the end of the queue takes
                // the branch chosen at the start of registration.
                if (checkUpdate) state->onStartDownload();
                else state->finish();
                return Value();
            }));
    }
    mWorkQueueCallback->setInfoText(Launch_cns("LAUNCH_CHECK_RES_INFO"));
    mWorkQueue->setCallback(mWorkQueueCallback);
    // Units of an earlier run must go first: they point into lists that may have been filled again
    // since.
    mWorkQueue->clear();

    // The units hold spans into mResList and mPkgList, not copies. Neither list may change or be
    // refilled until the queue has ended.
    addRegistrationUnits(*mWorkQueue, mResList, mPkgList, checkCrc);
    mWorkQueue->start();
}

// ---- Download -----------------------------------------------------------------------------------

void VersionUpdatePrecedure::onStartDownload() {
    LaunchHelper* helper = LaunchHelper::getInstance();
    engine::AsyncFileSystem& async = engine::asyncFileSystem();
    const std::string& url = helper->getNewReUrl();
    // A verified download removes the copies of its path in the other folders, so no stale copy
    // hides it whatever the search order.
    async.setResourceFolders({g_WritablePath, g_ResPath, g_UpdatePath});
    engine::Downloader* onDemand = nullptr;
    if (helper->isMicroUpdate()) {
        // The downloader of an earlier launcher start in this process is replaced, not doubled.
        if (async.onDemandDownloader()) async.removeDownloader(async.onDemandDownloader());
        // The on-demand downloader writes to g_ResPath and is enabled at once, unlike the update
        // downloader below, which writes to g_UpdatePath and waits for doDownload().
        onDemand = async.createDownloader(launchDownloaderOptions());
        onDemand->setUrl(url);
        onDemand->setWritePath(g_ResPath);
        onDemand->setEnable(true);
        async.setOnDemandDownloader(onDemand);
    }
    mDownloader = async.createDownloader(launchDownloaderOptions());
    mDownloader->setUrl(url);
    mDownloader->setWritePath(g_UpdatePath);
    // It stays disabled while tasks are added, so that the total size can be shown and the player
    // asked before a transfer begins.
    mDownloader->setEnable(false);
    Log::Debug("VersionUpdatePrecedure.onStartDownload resourceUrl:%s", url);

    bool any = false;
    // Equal versions count too, so tasks are also offered when the resource version itself has not
    // changed.
    if (CompareVersion(GetCacheResVer(), helper->getNewResVer()).diff <= 0) {
        const bool micro = helper->isMicroUpdate();
        // With micro update only rows of the base weight are queued here, and the others are left
        // to the on-demand downloader. The |= calls addTask() for each chosen row, where a
        // short-circuiting || would stop after the first success.
        for (const ResourceListInfo& e : mResList)
            if (!micro || e.weight == RESOURCE_WEIGHT_BASE) any |= mDownloader->addTask(e.path);
    } else {
        // The device is ahead of the server, so nothing is fetched. The on-demand downloader is
        // unset before it is removed, so it is never registered while already gone.
        async.setOnDemandDownloader(nullptr);
        if (onDemand) async.removeDownloader(onDemand);
    }

    // No task was taken: the launch goes on without a question and without the download analytics
    // events.
    if (!any) {
        onFinishDownload();
        return;
    }
    analytics(SdkEventDefine::DOWNLOAD_RES_BEGIN);
    // On Wi-Fi the download starts unasked; on another connection the player first sees its size
    // in kilobytes, 1572864 bytes as 1536.
    if (engine::device().isWifi()) {
        doDownload();
        return;
    }
    ObjectRef self(this);
    showLaunchDialog(LAUNCH_DIALOG_YES_OR_NO, "LAUNCH_UPDATE_RES_INFO",
                     format(Launch_cns("LAUNCH_UPDATE_RES_INFO"), kiloBytes(mDownloader->getTotalSize())),
                     "LAUNCH_UPDATE_YES", "LAUNCH_UPDATE_CANCEL", [self](const Value&, bool yes) {
                         auto* state = static_cast<VersionUpdatePrecedure*>(self.get());
                         if (!state) return;
                         if (yes) state->doDownload();
                         else state->onDownloadRejected();
                     });
}

void VersionUpdatePrecedure::onDownloadRejected() {
    analytics(SdkEventDefine::DOWNLOAD_RES_REJECT);
    // The exit waits a little so that the analytics event can leave first.
    mRejectTimer = Timer::getInstance()->setTimer(
        makeTimerHandler([](Object* owner, double) {
            auto* state = static_cast<VersionUpdatePrecedure*>(owner);
            // The timer is stopped and its id cleared before the exit, so destory() finds nothing
            // left of it.
            Timer::getInstance()->killTimer(state->mRejectTimer);
            state->mRejectTimer = 0;
            engine::viewport().exit();
        }),
        this, 200);
}

void VersionUpdatePrecedure::doDownload() {
    mDownloader->setEnable(true);
    // With no tasks there would be nothing for the timer to follow, so the download ends at once.
    if (mDownloader->getTaskCount() == 0) {
        onFinishDownload();
        return;
    }
    // Progress is polled: onDownloadTick() reads the downloader's counters at each tick and
    // decides there whether the download has ended or failed.
    mProgressTimer = Timer::getInstance()->setTimer(&VersionUpdatePrecedure::onDownloadTick, this, 100, true);
}

void VersionUpdatePrecedure::onDownloadTick(double) {
    const int count = mDownloader->getTaskCount();
    const int finished = mDownloader->getFinishedTaskCount();
    const uint64_t done = mDownloader->getFinishedSize();
    const uint64_t total = mDownloader->getTotalSize();
    // Nothing to fetch in bytes is all fetched; and a transfer that starts again from byte 0 must
    // not move the bar back.
    double percent = total > 0 ? static_cast<double>(done) / static_cast<double>(total) * 100 : 100;
    // With 40 shown and a transfer back at 10 percent, the bar stays at 40; a done size beyond the
    // total is held at 100. The value is not reset for a retry, so the bar keeps its place there
    // as well.
    mDownloadPercent = std::max(mDownloadPercent, std::min(percent, 100.0));
    setProgress(mDownloadPercent,
                format(Launch_cns("LAUNCH_DOWNLOAD_INFO"), kiloBytes(done), kiloBytes(total), finished, count));
    if (finished >= count) {
        // The timer must stop before onFinishDownload(), which clears mDownloader; another tick
        // would use the null pointer.
        stopProgressTimer();
        analytics(SdkEventDefine::DOWNLOAD_RES_FINISH);
        onFinishDownload();
        return;
    }
    // Tasks that failed for good never count as finished: once nothing else is going on, the
    // player is asked whether to try them again.
    if (mDownloader->isIdle() && mDownloader->getFailedTaskCount() > 0) {
        // Stopping the timer first keeps later ticks from opening the same dialog again.
        stopProgressTimer();
        onDownloadFailed();
    }
}

void VersionUpdatePrecedure::stopProgressTimer() {
    // The id is tested for running because the timer may have ended by itself; it is cleared in
    // either case.
    if (mProgressTimer && Timer::getInstance()->isRunning(mProgressTimer)) Timer::getInstance()->killTimer(mProgressTimer);
    mProgressTimer = 0;
}

void VersionUpdatePrecedure::onDownloadFailed() {
    ObjectRef self(this);
    // The count is taken for the text before the retry changes it.
    int failed = mDownloader->getFailedTaskCount();
    showLaunchDialog(LAUNCH_DIALOG_YES_OR_NO, kDownloadFailKey, format(Launch_cns(kDownloadFailKey), failed),
                     "LAUNCH_CONFIRM_RETRY", "LAUNCH_UPDATE_CANCEL", [self](const Value&, bool yes) {
                         auto* state = static_cast<VersionUpdatePrecedure*>(self.get());
                         if (!state) return;
                         if (!yes) {
                             engine::viewport().exit();
                             return;
                         }
                         // The downloader is still there at this point, since only
                         // onFinishDownload() and destory() give it up. The failed tasks are
                         // queued again before polling restarts, or the first tick could find it
                         // idle with failures and ask once more.
                         state->mDownloader->retryFailedTasks();
                         state->mProgressTimer = Timer::getInstance()->setTimer(
                             &VersionUpdatePrecedure::onDownloadTick, state, 100, true);
                     });
}

void VersionUpdatePrecedure::onFinishDownload() {
    if (mDownloader) {
        // The task states must be read before the downloader is removed, as they go with it;
        // finish() needs the result later.
        mLaunchResFetched = fetchedLaunchResource(*mDownloader, mResList);
        engine::asyncFileSystem().removeDownloader(mDownloader);
        mDownloader = nullptr;
    }
    // The new version is stored only here, after the download. A launch that is left earlier keeps
    // the old one, so the next start sees an update due again. A device that is ahead keeps its
    // own version.
    if (cachedResOlderThanNew()) {
        SetCacheResVer(LaunchHelper::getInstance()->getNewResVer());
        g_VersionChange = true;
    }
    finish();
}

void VersionUpdatePrecedure::finish() {
    // The file system keeps no search cache: a file written to the update folder is found by the
    // next lookup.
    if (!g_LaunchResDirty) {
        // The flag is set during registration when a launcher resource is not current. With none,
        // the launcher that is running is up to date and the game can start.
        StartGame();
        return;
    }
    // A restart is worth it only with a new launcher resource on the device, and only once for one
    // resource version: launcher rows that can never all be met (rows for one path that disagree, a
    // resource left to the on-demand downloader) would otherwise restart the launcher, and ask for
    // the versions again, at every start for ever.
    if (!mLaunchResFetched || !claimLaunchRestart(LaunchHelper::getInstance()->getNewResVer())) {
        // The claim is made only when a launcher resource was fetched, because the || stops at the
        // first test. A start that fetched none therefore doesn't use up the one restart of this
        // version.
        Log::Warning("VersionUpdatePrecedure.finish launcher out of date without a restart: %s",
                     mLaunchResFetched ? "restarted for this resource version already"
                                       : "none of its resources fetched");
        StartGame();
        return;
    }
    // The restart runs on the next tick, outside the callback that finished the launch.
    mRestartTimer = Timer::getInstance()->setTimer(
        makeTimerHandler([](Object* owner, double) {
            // The timer hands back the owner it was set with. The id is cleared before
            // RestartLaunch(), which comes last so that the state isn't touched after it.
            auto* state = static_cast<VersionUpdatePrecedure*>(owner);
            Timer::getInstance()->killTimer(state->mRestartTimer);
            state->mRestartTimer = 0;
            RestartLaunch();
        }),
        this, 0);
}

// Returns a reference to one shared object, so a change made through it applies to downloaders
// created afterwards, both the on-demand and the update one.
engine::Downloader::Options& launchDownloaderOptions() {
    static engine::Downloader::Options options;
    return options;
}

void loadVersionUpdatePrecedureModule() { VersionUpdatePrecedure::define(BasePrecedure::Class()); }

}  // namespace rpg
