// Hands each input to the game side of the local server as one request of a role in the game, in
// process: the world starts from the sample data with its state kept in a folder and the role
// entered, and the input is the request's frame ([id][body], the id 16-bit little-endian; an id no
// feature answers is taken as one of those answered). After each input:
// - a refused request left the role's state as it was, in its file and in the hero record;
// - a state the request wrote loads back as the server would load it at its start;
// - no hero number (coins, diamonds, powder, points, levels) went below 0, and every bag count is
//   above 0 (the bag's own check on loading).
// A fault, a throw out of the world or a broken check ends the process, which the fuzzer reports.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameServer.h"
#include "engine/Packet.h"
#include "game-server/Text.h"
#include "game-server/World.h"
#include "game/logic/OpCodes.h"

namespace {

namespace fs = std::filesystem;
using namespace rpg;
using namespace rpg::tools;

constexpr int32_t kRoleId = 10001;
constexpr int kInputsPerWorld = 1024;  // a fresh world and state now and then, so a run does not drift
constexpr uint32_t kStartTime = 1700000000;

const std::vector<uint16_t>& requests() {
    static const std::vector<uint16_t> ids = [] {
        std::vector<uint16_t> out;
#define RPG_REQUEST(name, subsystem, offset) \
    if (std::string_view(#name).starts_with("C2G_") && rpg::opCodes::name != rpg::opCodes::C2G_ENTER_GAME) \
        out.push_back(rpg::opCodes::name);
        RPG_GAME_OPCODE_LIST(RPG_REQUEST)
#undef RPG_REQUEST
        return out;
    }();
    return ids;
}

struct Rig {
    std::string dir;
    std::unique_ptr<GameWorld> world;
    std::shared_ptr<Session> session;
    uint32_t now = kStartTime;
    int inputs = 0;
    bool sawLine = false;
    GameServer::Entry last;

    std::string roleFile() const { return dir + "/roles/" + std::to_string(kRoleId) + ".json"; }

    void start() {
        session.reset();
        world.reset();
        if (dir.empty())
            dir = (fs::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/fuzz-server-requests-") +
                  std::to_string(::getpid());
        fs::remove_all(dir);
        fs::create_directories(dir);
        GameWorld::Hooks hooks;
        hooks.send = [](GameServer::Connection&, uint16_t, std::vector<uint8_t>&, std::string*) { return true; };
        hooks.now = [this] { return now; };
        hooks.log = [this](GameServer::Entry e) {
            last = std::move(e);
            sawLine = true;
        };
        world = std::make_unique<GameWorld>(std::move(hooks));
        std::string error;
        if (!world->start(RPG_DATA_DIR "/game-server", dir, kStartTime, error)) std::abort();
        HeroInfoUpdateBody hero;
        if (!GameServer::readHero(RPG_DATA_DIR "/game-server/hero.csv", hero, error)) std::abort();
        world->setHero(std::move(hero));
        session = world->enter(nullptr, kRoleId, "Knight", 18000, "fuzz");
        inputs = 0;
    }
};

Rig& rig() {
    static Rig* r = [] {
        auto* made = new Rig;
        made->start();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(rig().dir, ec);
        });
        return made;
    }();
    return *r;
}

std::string fileText(const std::string& path) {
    std::string text;
    if (!text::readText(path, text)) return "";
    return text;
}

// The hero's numbers as the role's next entry would carry them.
std::vector<std::pair<std::string, double>> heroNumbers(Rig& r) {
    std::vector<std::pair<std::string, double>> out;
    for (const HeroNumberField& f : r.world->heroOf(kRoleId, "Knight", 18000, "").numbers) out.emplace_back(f.name, f.value);
    return out;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& r = rig();
    if (++r.inputs > kInputsPerWorld) r.start();
    if (size < 2) return 0;
    std::vector<uint8_t> frame(data, data + size);
    const std::vector<uint16_t>& ids = requests();
    uint16_t id = rpg::engine::PacketReader(frame.data(), 2).readU16();
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        id = ids[id % ids.size()];
        rpg::engine::PacketWriter w;
        w.writeU16(id);
        std::copy(w.bytes().begin(), w.bytes().end(), frame.begin());
    }
    const std::string before = fileText(r.roleFile());
    const auto heroBefore = heroNumbers(r);
    r.sawLine = false;
    ++r.now;
    if (!r.world->answer(*r.session, id, frame)) return 0;
    check(r.sawLine);
    const std::string after = fileText(r.roleFile());
    if (r.last.result == -1) {
        check(after == before);
        check(heroNumbers(r) == heroBefore);
        return 0;
    }
    if (after == before) return 0;
    // What was written loads back, passes every part's check, and keeps every hero number at 0 or above.
    std::string why;
    check(r.world->loadRole(kRoleId, after, why));
    const nlohmann::ordered_json state = nlohmann::ordered_json::parse(after, nullptr, false);
    check(state.is_object());
    if (auto hero = state.find("hero"); hero != state.end())
        for (const auto& [name, value] : hero->items()) check(!value.is_number() || value.get<double>() >= 0);
    return 0;
}
