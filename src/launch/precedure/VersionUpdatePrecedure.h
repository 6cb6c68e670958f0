#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/Downloader.h"
#include "launch/framework/Precedure.h"
#include "launch/framework/net/HttpHelper.h"
#include "launch/precedure/VersionUpdateWorkUnit.h"

namespace rpg {

class WorkQueue;

// Tags of the state's two HTTP requests, handed back with their answers.
inline constexpr int VERSION_URL = 100;
inline constexpr int PKG_INFO_TAG = 200;
// The code of the retry dialog when the request has no address at all (the HTTP client's own code
// for an address it cannot use).
inline constexpr int kNoAddressCode = 3;
// The text key of the dialog shown when download tasks failed for good; it is formatted with the
// number of failed tasks. Yes tries them again, no leaves the application.
inline constexpr const char* kDownloadFailKey = "LAUNCH_DOWNLOAD_FAIL_INFO";

// The settings of the downloaders the state makes (tests and headless runs shorten the waits).
engine::Downloader::Options& launchDownloaderOptions();

// The version-update state (19, the launcher's only state): shows the logo and the launch scene,
// asks the update server for the versions, sends the player to the store when the application is
// too old, fetches the package index, registers the resources in units of one scheduler tick,
// downloads what changed and leaves the launcher for the game, or restarts the launcher when one of
// its own resources changed.
class VersionUpdatePrecedure : public BasePrecedure, public HttpOwner {
    RPG_CLASS(VersionUpdatePrecedure)
public:
    // Registers the launcher's fonts and images and loads the launcher's texts.
    void init(Args&);
    // Frees what the state owns: its work queue and callback, a running progress timer, a pending
    // request and an update downloader still working. The on-demand downloader stays.
    void destory();

    void onActive(int lastId) override;
    void onDeactive(int currentId) override {}

    // The answers of the HTTP request layer; `userData` is the request tag.
    void onHttpResponse(const std::string& url, std::istream& stream, const Value& userData) override;
    void onHttpError(const std::string& url, int responseCode, const Value& userData) override;

    // The resource registration (reads the two lists of the package index, then registers them in
    // units, one per scheduler tick).
    void startDefineResource();
    // The download, its end and the way out of the launcher.
    void onStartDownload();
    void doDownload();
    void onFinishDownload();
    void finish();

    // The launch scene's progress (percent) and info text; the registration's callback shows its
    // ticks through it.
    void setProgress(double percent, const std::string& text);

    std::vector<ResourceListInfo> mResList;
    std::vector<PkgListInfo> mPkgList;
    WorkQueue* mWorkQueue = nullptr;
    VersionUpdateWorkQueueCallback* mWorkQueueCallback = nullptr;
    engine::Downloader* mDownloader = nullptr;

private:
    void initReport();
    void onLogoEnd();
    void firstStep();
    void sendVersionRequest();
    void sendRequest(const std::string& url, int tag);
    void onVersionResponse(std::istream& stream);
    void onPkgInfoResponse(std::istream& stream);
    bool checkAppVersion();
    void checkPkgInfo();
    void startRegistration();
    void onDefineResourceEnd();
    void onDownloadRejected();
    void onDownloadTick(double elapsedMs);
    void stopProgressTimer();
    void onDownloadFailed();
    void showVersionLabel();

    int mProgressTimer = 0;
    int mRestartTimer = 0;
    int mRejectTimer = 0;
    // The request a retry sends again.
    std::string mRequestUrl;
    int mRequestTag = 0;
    // The highest download progress shown, so a restarted transfer never moves the bar back.
    double mDownloadPercent = 0;
    // A launcher resource was fetched and verified in this start: the one reason for a restart.
    bool mLaunchResFetched = false;
};

// Defines VersionUpdatePrecedure (the module "launch/precedure/VersionUpdatePrecedure").
void loadVersionUpdatePrecedureModule();

}  // namespace rpg
