// Reads arbitrary bytes as one of the local game server's data files, in place of the shipped one:
// the first byte chooses the file (any file under data/game-server, by its place in the files'
// byte-wise sorted paths, so that scripts/fuzz.sh can seed each with its shipped text), the rest is
// its text. The server list, the hero and the notices
// go through their readers; the features' samples and tables through the start of the game side,
// which reads and checks every one of them. Whatever a reader takes must be sendable: its texts are
// UTF-8 that the JSON writer takes, its hero record a frame.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Text.h"
#include "game-server/ServerParts.h"
#include "game-server/World.h"
#include "game/logic/OpCodes.h"

namespace {

namespace fs = std::filesystem;

// Every shipped file's path under data/game-server, sorted byte-wise.
const std::vector<std::string>& files() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        const std::string root = RPG_DATA_DIR "/game-server/";
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) out.push_back(e.path().string().substr(root.size()));
        std::sort(out.begin(), out.end());
        // One byte chooses the file.
        if (out.empty() || out.size() > 256) std::abort();
        return out;
    }();
    return all;
}

// A copy of the shipped data in a folder of its own, which each input changes one file of.
const std::string& folder() {
    static const std::string dir = [] {
        std::string base = fs::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string d = base + "/fuzz-server-data-" + std::to_string(::getpid());
        fs::remove_all(d);
        fs::copy(RPG_DATA_DIR "/game-server", d, fs::copy_options::recursive);
        return d;
    }();
    return dir;
}

void write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void mustSend(const std::string& text) {
    if (!rpg::isUtf8(text)) std::abort();
    (void)nlohmann::json(text).dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using rpg::tools::GameServer;
    if (size < 1) return 0;
    const std::string& dir = folder();
    const std::string& file = files()[data[0] % files().size()];
    const std::string path = dir + "/" + file;
    const std::string shipped = std::string(RPG_DATA_DIR "/game-server/") + file;
    write(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    std::string error;
    if (file == "servers.csv") {
        std::vector<GameServer::Server> servers;
        if (GameServer::readServers(path, servers, error))
            for (const auto& s : servers) mustSend(s.name);
    } else if (file == "hero.csv") {
        rpg::HeroInfoUpdateBody hero;
        if (GameServer::readHero(path, hero, error)) {
            for (const auto& t : hero.texts) mustSend(t.name), mustSend(t.text);
            (void)GameServer::frame(rpg::opCodes::G2C_HERO_INFO_UPDATE, hero, &error);
        }
    } else if (file.rfind("notices/", 0) == 0) {
        std::vector<GameServer::Notice> notices;
        if (GameServer::readNotices(dir + "/notices", notices, error))
            for (const auto& n : notices) mustSend(n.title), mustSend(n.url), mustSend(n.txt);
    } else {
        rpg::tools::GameWorld::Hooks hooks;
        hooks.send = [](GameServer::Connection&, uint16_t, std::vector<uint8_t>&, std::string*) { return true; };
        hooks.now = [] { return uint32_t{1700000000}; };
        hooks.log = [](GameServer::Entry) {};
        rpg::tools::GameWorld world(std::move(hooks));
        if (world.start(dir, "", 1700000000, error)) {
            // A sample that reads is what a new role enters with.
            world.leave(world.enter(nullptr, 10001, "Knight", 18000, "fuzz"));
            world.pumpTimed();
        }
    }
    fs::copy_file(shipped, path, fs::copy_options::overwrite_existing);
    return 0;
}
