// The local update server: serves a version answer and a resource tree on 127.0.0.1 until it is
// stopped (Ctrl-C, SIGTERM). See docs/update-server.md.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "UpdateServer.h"

namespace {

// The handler and the polling loop share only this flag; volatile sig_atomic_t is a type that a
// signal handler may portably write.
volatile std::sig_atomic_t g_stop = 0;
// Does no more than raise the flag, since little else is allowed inside a handler.
// serveUntilStopped sees it at its next poll, and main then stops the server in ordinary code.
void onSignal(int) { g_stop = 1; }

// The stream is the caller's choice: standard output for --help, standard error after an unknown
// option. RPG_DATA_DIR must be a string literal, because it is joined to its neighbours at compile
// time.
void usage(std::ostream& out) {
    out << "usage: rpg-update-server [options]\n"
           "  --res DIR            the resource tree (default: " RPG_DATA_DIR "/update-server/res)\n"
           "  --review DIR         a second tree for clients in review mode\n"
           "  --port N             the port on 127.0.0.1 (default 0: any free port)\n"
           "  --port-file FILE     write the port to FILE once listening\n"
           "  --client-ver V       clientVer of the version answer (default 1.0.0)\n"
           "  --res-ver V          resourceVer of the version answer (default 1.0.1)\n"
           "  --field NAME=VALUE   any other field of the version answer\n"
           "  --version-body FILE  serve this file as the version answer instead\n"
           "  --patch-prefix P     resources under P get weight 5 (fetched on demand)\n"
           "  --log                print each request\n"
           "  --help\n";
}

// What the command line asks for.
struct CommandLine {
    rpg::tools::UpdateServer::Options options;
    std::string portFile, versionFile;
    // Kept in command-line order with duplicates: --res-ver 1.0.2 followed by --field
    // resourceVer=1.0.3 leaves two pairs, applied in that order.
    std::vector<std::pair<std::string, std::string>> fields;
    bool printLog = false;
};

// Reads the options; an exit status when the run ends here (help, or an option it cannot use).
std::optional<int> readCommandLine(int argc, char** argv, CommandLine& cl) {
    cl.options.resourceDir = RPG_DATA_DIR "/update-server/res";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like, even one starting with dashes, and moves
        // i onto it: for --port 8080 at i = 1, i becomes 2 and the loop goes on at 3. It exits
        // directly when nothing follows, as its string result has no room for a status.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "rpg-update-server: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help") {
            usage(std::cout);
            return 0;
        } else if (a == "--res") {
            cl.options.resourceDir = value();
        } else if (a == "--review") {
            cl.options.reviewDir = value();
        } else if (a == "--port") {
            std::string v = value();
            char* end = nullptr;
            long p = std::strtol(v.c_str(), &end, 10);
            // strtol leaves end at the first character it did not read, so 80x is refused for its
            // x. The range is checked while p is still a long; an overflowing number is clamped by
            // strtol to the limit of long and fails here too.
            if (!end || *end || p < 0 || p > 65535) {
                std::cerr << "rpg-update-server: bad port " << v << "\n";
                return 2;
            }
            cl.options.port = static_cast<int>(p);
        } else if (a == "--port-file") {
            cl.portFile = value();
        } else if (a == "--client-ver") {
            cl.fields.emplace_back("clientVer", value());
        } else if (a == "--res-ver") {
            cl.fields.emplace_back("resourceVer", value());
        } else if (a == "--field") {
            std::string v = value();
            size_t eq = v.find('=');
            // Splits at the first equals sign, so a=b=c gives the name a and the value b=c. An
            // empty value is accepted, an empty name is not.
            if (eq == std::string::npos || eq == 0) {
                std::cerr << "rpg-update-server: --field wants NAME=VALUE\n";
                return 2;
            }
            cl.fields.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--version-body") {
            cl.versionFile = value();
        } else if (a == "--patch-prefix") {
            cl.options.patchPrefixes.push_back(value());
        } else if (a == "--log") {
            cl.printLog = true;
        } else {
            std::cerr << "rpg-update-server: unknown option " << a << "\n";
            usage(std::cerr);
            return 2;
        }
    }
    return std::nullopt;
}

// The version answer the command line asks for; false when the body file cannot be read.
bool setVersionAnswer(rpg::tools::UpdateServer& server, const CommandLine& cl) {
    for (const auto& [k, v] : cl.fields) server.setVersionField(k, v);
    // Set after the --field pairs, so with --review this call is the last one for that name.
    if (!cl.options.reviewDir.empty()) server.setVersionField("resReviewUpdateUrl", "@base/review/");
    if (cl.versionFile.empty()) return true;
    // Binary mode keeps the bytes as they are in the file. It is read once, before the server
    // starts, so later edits do not reach the answer.
    std::ifstream in(cl.versionFile, std::ios::binary);
    if (!in) {
        std::cerr << "rpg-update-server: cannot read " << cl.versionFile << "\n";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    server.setVersionBody(ss.str());
    return true;
}

// Serves until a signal asks to stop, printing each request when asked to.
void serveUntilStopped(const rpg::tools::UpdateServer& server, bool printLog) {
    // Index of the first request not yet printed. With 3 printed and 5 in the list, the next pass
    // prints entries 3 and 4; this relies on the list only growing at its end.
    size_t shown = 0;
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!printLog) continue;
        auto reqs = server.requests();
        for (; shown < reqs.size(); ++shown) {
            const auto& r = reqs[shown];
            std::cout << r.status << " " << r.path << (r.range.empty() ? "" : " " + r.range)
                      << (r.fault.empty() ? "" : " [" + r.fault + "]") << std::endl;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    // Tests whether a status is present, not its value, so the 0 from --help ends the run as well.
    if (std::optional<int> status = readCommandLine(argc, argv, cl)) return *status;
    rpg::tools::UpdateServer server(cl.options);
    // Done before start, so that the first client already gets the configured answer. Bad input
    // ends with status 2, a failed start with 1.
    if (!setVersionAnswer(server, cl)) return 2;
    if (!server.start()) {
        std::cerr << "rpg-update-server: " << server.error() << "\n";
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::cout << "update server at " << server.versionUrl() << " (" << server.tree()->entries.size()
              << " resources)" << std::endl;
    // Written only after a successful start, when port 0 has been replaced by the port really in
    // use.
    if (!cl.portFile.empty()) rpg::tools::writePortFile(cl.portFile, server.port());
    serveUntilStopped(server, cl.printLog);
    server.stop();
    return 0;
}
