#pragma once
// Both local servers of the demo run in the test: the update server over a resource tree of one
// file, and the login and game server over the shipped sample data with its state in a folder.
#include <memory>
#include "TestPaths.h"
#include <string>

#include "GameServer.h"
#include "UpdateServer.h"
#include "support/FileHelpers.h"

namespace rpg::test {

// Starts both with what they keep under `dir`; false with `error` set when one does not start. The
// game server starts `timelineFromSec` into its sample timeline, its clock at `clockFrom` (seconds
// since the epoch; 0: the system's) (docs/game-server.md).
inline bool startLocalServers(const std::string& dir, std::unique_ptr<tools::UpdateServer>& update,
                              std::unique_ptr<tools::GameServer>& game, std::string& error,
                              uint32_t timelineFromSec = 0, int64_t clockFrom = 0) {
    writeFile(dir + "tree/data/a.txt", "alpha");
    tools::UpdateServer::Options u;
    u.resourceDir = dir + "tree/";
    update = std::make_unique<tools::UpdateServer>(u);
    if (!update->start()) return error = update->error(), false;
    tools::GameServer::Options g;
    g.stateDir = dir + "game-state/";
    g.serversFile = std::string(RPG_SOURCE_DIR) + "/data/game-server/servers.csv";
    g.heroFile = std::string(RPG_SOURCE_DIR) + "/data/game-server/hero.csv";
    g.dataDir = std::string(RPG_SOURCE_DIR) + "/data/game-server";
    g.noticesDir = std::string(RPG_SOURCE_DIR) + "/data/game-server/notices";
    g.timelineFromSec = timelineFromSec;
    g.clockFrom = clockFrom;
    game = std::make_unique<tools::GameServer>(g);
    if (!game->start()) return error = game->error(), false;
    return true;
}

// The client's store settings at `path`, pointing at both servers, the notice board's pages included;
// `extra` holds more lines of the [sdk] section ("key=value\n" each), and a store login (not the
// official one) leaves the official login off.
inline void writeSdkSettings(const std::string& path, tools::UpdateServer& update, tools::GameServer& game,
                             const std::string& extra = "", bool officialLogin = true) {
    writeFile(path, "[sdk]\nUpdateUrl=" + update.versionUrl() + "\nReportUrl=" + update.baseUrl() +
                        "/report\nIsOfficialLogin=" + (officialLogin ? "true" : "false") + "\nLoginUrl=" + game.loginUrl() +
                        "\nPublicNoticeUrl=" + game.loginUrl() + "vomk/common/get_notice_info.php" +
                        "\nPublicNoticeContentUrl=" + game.loginUrl() + "vomk/common/get_notice_detail.php" +
                        "\n" + extra + "[device]\nwifi=true\n");
}

}  // namespace rpg::test
