// The local login and game server: accounts, the server list, roles, the hero's entry and the
// answers of the game's features on 127.0.0.1 until it is stopped (Ctrl-C, SIGTERM). See
// docs/game-server.md.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "GameServer.h"
#include "UpdateServer.h"
#include "game/logic/TimeUtil.h"

namespace {

// A signal handler may do little more than store to a volatile sig_atomic_t, so onSignal only
// raises this flag; main's loop polls it and does the stopping on its own thread.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

void usage(std::ostream& out) {
    out << "usage: rpg-game-server [options]\n"
           "  --port N             the HTTP port on 127.0.0.1 (default 0: any free port)\n"
           "  --port-file FILE     write the HTTP port to FILE once listening\n"
           "  --state DIR          keep accounts and roles in DIR (default: in memory only)\n"
           "  --servers FILE       the server list (default: " RPG_DATA_DIR "/game-server/servers.csv)\n"
           "  --hero FILE          the sample hero (default: " RPG_DATA_DIR "/game-server/hero.csv)\n"
           "  --server-version V   Version of every listed server (default 1.0.1)\n"
           "  --notices DIR        the notices (default: " RPG_DATA_DIR "/game-server/notices)\n"
           "  --data DIR           the features' samples, tables and timed script (default: " RPG_DATA_DIR
           "/game-server)\n"
           "  --timeline-from S    start S seconds into the timeline of the data's activities and timed script\n"
           "  --clock-from TIME    start the server's clock at the local TIME \"YYYY-MM-DD HH:MM:SS\" and run it on\n"
           "  --log                print each request and message\n"
           "  --help\n";
}

// Reads the options; an exit status when the run ends here (help, or an option it cannot use).
std::optional<int> readCommandLine(int argc, char** argv, rpg::tools::GameServer::Options& o, std::string& portFile,
                                   bool& printLog) {
    // Defaults come first so that each option simply overwrites its field. --data replaces dataDir
    // alone: the server list, the hero and the notices keep these paths unless their own options
    // are given.
    o.serversFile = RPG_DATA_DIR "/game-server/servers.csv";
    o.heroFile = RPG_DATA_DIR "/game-server/hero.csv";
    o.noticesDir = RPG_DATA_DIR "/game-server/notices";
    o.dataDir = RPG_DATA_DIR "/game-server";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference and steps it past the value, so the loop does not read the value
        // as an option. Whatever follows is taken as it stands: "--port-file --log" names a file
        // "--log" and leaves logging off.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::cerr << "rpg-game-server: " << a << " needs a value\n";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (a == "--help") {
            usage(std::cout);
            return 0;
        } else if (a == "--log") {
            printLog = true;
            // Names are checked before a value is taken, so a mistyped last option is reported as
            // unknown, not as lacking a value. A new option with a value must be added here and in
            // the chain below; otherwise it is refused here or ends up in the final else.
            continue;
        } else if (a != "--port" && a != "--port-file" && a != "--state" && a != "--servers" && a != "--hero" &&
                   a != "--server-version" && a != "--notices" && a != "--data" && a != "--timeline-from" &&
                   a != "--clock-from") {
            std::cerr << "rpg-game-server: unknown option " << a << "\n";
            usage(std::cerr);
            return 2;
        }
        if (!(v = value())) return 2;
        if (a == "--port") {
            char* end = nullptr;
            long p = std::strtol(v->c_str(), &end, 10);
            // strtol leaves end at the first character it could not use, so "80x" fails on *end.
            // An empty value would pass as 0, hence its own test. 0 itself is valid and asks for
            // any free port.
            if (v->empty() || !end || *end || p < 0 || p > 65535) {
                std::cerr << "rpg-game-server: bad port " << *v << "\n";
                return 2;
            }
            o.port = static_cast<int>(p);
        } else if (a == "--port-file") {
            portFile = *v;
        } else if (a == "--state") {
            o.stateDir = *v;
        } else if (a == "--servers") {
            o.serversFile = *v;
        } else if (a == "--hero") {
            o.heroFile = *v;
        } else if (a == "--notices") {
            o.noticesDir = *v;
        } else if (a == "--data") {
            o.dataDir = *v;
        } else if (a == "--timeline-from") {
            char* end = nullptr;
            const unsigned long s = std::strtoul(v->c_str(), &end, 10);
            // strtoul accepts a minus sign and wraps the result, so the sign is tested separately.
            // The limit of 366 days is 31622400 seconds, which fits the uint32_t below.
            if (v->empty() || !end || *end || (*v)[0] == '-' || s > 86400 * 366) {
                std::cerr << "rpg-game-server: bad timeline start " << *v << "\n";
                return 2;
            }
            o.timelineFromSec = static_cast<uint32_t>(s);
        } else if (a == "--clock-from") {
            const std::optional<int64_t> at = rpg::utils::getTimeFromString(*v);
            if (!at || *at <= 0 || *at > UINT32_MAX) {
                std::cerr << "rpg-game-server: bad clock start " << *v << " (YYYY-MM-DD HH:MM:SS)\n";
                return 2;
            }
            o.clockFrom = *at;
        } else {
            // Only --server-version can get here, since the name check above let no other name
            // through.
            o.serverVersion = *v;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    rpg::tools::GameServer::Options options;
    std::string portFile;
    bool printLog = false;
    // Help gives 0 and a bad option 2, both before a server exists; an empty result means carry
    // on.
    if (std::optional<int> status = readCommandLine(argc, argv, options, portFile, printLog)) return *status;
    if (printLog) {
        // A mutex cannot be copied, so it is held by shared_ptr: the lambda stays copyable and its
        // copies share one lock, which keeps lines from different threads whole.
        auto out = std::make_shared<std::mutex>();
        options.logSink = [out](const std::string& line) {
            std::lock_guard lock(*out);
            std::cout << line << std::endl;
        };
    }
    rpg::tools::GameServer server(options);
    if (!server.start()) {
        std::cerr << "rpg-game-server: " << server.error() << "\n";
        return 1;
    }
    // Installed only after a successful start; until then Ctrl-C has its default effect and ends
    // the process at once.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::cout << "game server at " << server.loginUrl() << " (login port " << server.loginPort() << ", game port "
              << server.gamePort() << ", " << server.servers().size() << " servers)" << std::endl;
    // Uses the server's port, as options.port may still be 0. The file is written after start and
    // after the handlers are set, so a script that waits for it can already connect or send
    // SIGTERM.
    if (!portFile.empty()) rpg::tools::writePortFile(portFile, server.port());
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Reached within about 50 ms of a signal, the length of one sleep.
    server.stop();
    return 0;
}
