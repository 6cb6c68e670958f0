#pragma once
#include <istream>
#include <string>

#include "launch/framework/Class.h"

namespace rpg {

// The launcher's switches from launch.ini and the update server's version answer: the newest
// application and resource versions with the addresses to fetch them from. Made on first use after
// each launcher start, so a restart re-reads launch.ini and forgets the last answer.
class LaunchHelper : public Object {
    RPG_CLASS(LaunchHelper)
public:
    void init(Args&);
    void destory() {}

    bool isCheckUpdate() const { return checkUpdate; }
    bool isMicroUpdate() const { return microUpdate; }
    bool isSeachPkgFirst() const { return seachPkgFirst; }
    bool isCheckServerList() const { return checkServerList; }
    const std::string& getLogicErrorUrl() const { return logicErrorUrl; }

    const std::string& getNewAppVer() const { return clientVer; }
    const std::string& getNewAppUrl() const { return clientUpdateUrl; }
    const std::string& getNewResVer() const { return resourceVer; }
    const std::string& getNewReUrl() const { return resourceUpdateUrl; }

    // Reads the update server's reply and answers whether it holds a usable version answer; a
    // reply over kVersionAnswerMaxBytes is dropped unread with an Error line. A client whose cached resources are newer than the answered ones, when the
    // answer names a review address, keeps its own version, takes its resources from that address
    // and sets GAME_FRESH.
    bool parse(std::istream& stream);

    std::string lauchConfig = "launch.ini";
    bool checkUpdate = true;
    bool microUpdate = false;
    bool seachPkgFirst = false;
    bool checkServerList = true;
    std::string logicErrorUrl;
    std::string clientVer;
    std::string clientUpdateUrl;
    std::string resourceVer;
    std::string resourceUpdateUrl;
};

// The most bytes of a version reply that are read; a longer reply is dropped unread (Error line).
inline constexpr size_t kVersionAnswerMaxBytes = 64 * 1024;

// Defines LaunchHelper (the module "launch/LaunchHelper").
void loadLaunchHelperModule();

}  // namespace rpg
