// The local update server: serves a version answer and a resource tree on 127.0.0.1 until it is
// stopped (Ctrl-C, SIGTERM). See docs/update-server.md.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "UpdateServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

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

}  // namespace

int main(int argc, char** argv) {
    rpg::tools::UpdateServer::Options opt;
    opt.resourceDir = RPG_DATA_DIR "/update-server/res";
    std::string portFile, versionFile;
    std::vector<std::pair<std::string, std::string>> fields;
    bool printLog = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
            opt.resourceDir = value();
        } else if (a == "--review") {
            opt.reviewDir = value();
        } else if (a == "--port") {
            std::string v = value();
            char* end = nullptr;
            long p = std::strtol(v.c_str(), &end, 10);
            if (!end || *end || p < 0 || p > 65535) {
                std::cerr << "rpg-update-server: bad port " << v << "\n";
                return 2;
            }
            opt.port = static_cast<int>(p);
        } else if (a == "--port-file") {
            portFile = value();
        } else if (a == "--client-ver") {
            fields.emplace_back("clientVer", value());
        } else if (a == "--res-ver") {
            fields.emplace_back("resourceVer", value());
        } else if (a == "--field") {
            std::string v = value();
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                std::cerr << "rpg-update-server: --field wants NAME=VALUE\n";
                return 2;
            }
            fields.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--version-body") {
            versionFile = value();
        } else if (a == "--patch-prefix") {
            opt.patchPrefixes.push_back(value());
        } else if (a == "--log") {
            printLog = true;
        } else {
            std::cerr << "rpg-update-server: unknown option " << a << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    rpg::tools::UpdateServer server(opt);
    for (const auto& [k, v] : fields) server.setVersionField(k, v);
    if (!opt.reviewDir.empty()) server.setVersionField("resReviewUpdateUrl", "@base/review/");
    if (!versionFile.empty()) {
        std::ifstream in(versionFile, std::ios::binary);
        if (!in) {
            std::cerr << "rpg-update-server: cannot read " << versionFile << "\n";
            return 2;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        server.setVersionBody(ss.str());
    }
    if (!server.start()) {
        std::cerr << "rpg-update-server: " << server.error() << "\n";
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::cout << "update server at " << server.versionUrl() << " (" << server.tree()->entries.size()
              << " resources)" << std::endl;
    if (!portFile.empty()) {
        std::ofstream out(portFile + ".tmp");
        out << server.port() << "\n";
        out.close();
        std::rename((portFile + ".tmp").c_str(), portFile.c_str());
    }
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
    server.stop();
    return 0;
}
