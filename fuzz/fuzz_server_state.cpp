// Reads arbitrary bytes as the local game server's state: the first byte chooses state.json (even)
// or a role's state file (odd), the rest is the file.
// - state.json: what reads must be written again, and the text written must read back to itself,
//   so a state the server loaded can always be saved.
// - A role's file: read as the server reads it at the start, then the role enters the game (with
//   no connection), so every feature's entry push runs over the state the file left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game-server/ServerParts.h"
#include "game-server/World.h"

namespace {

constexpr int32_t kRole = 10001;

rpg::tools::GameWorld& world() {
    static rpg::tools::GameWorld* w = [] {
        rpg::tools::GameWorld::Hooks hooks;
        hooks.send = [](rpg::tools::GameServer::Connection&, uint16_t, std::vector<uint8_t>&, std::string*) {
            return true;
        };
        hooks.now = [] { return uint32_t{1700000000}; };
        hooks.log = [](rpg::tools::GameServer::Entry) {};
        auto* made = new rpg::tools::GameWorld(std::move(hooks));
        std::string error;
        if (!made->start(RPG_DATA_DIR "/game-server", "", 1700000000, error)) std::abort();
        return made;
    }();
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using rpg::tools::GameServer;
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        GameServer::State state;
        if (!GameServer::readState(text, state, error)) return 0;
        const std::string written = GameServer::stateText(state);
        GameServer::State back;
        if (written.empty() || !GameServer::readState(written, back, error) || GameServer::stateText(back) != written)
            std::abort();
        return 0;
    }
    rpg::tools::GameWorld& w = world();
    if (!w.loadRole(kRole, "{}", error)) std::abort();
    if (!w.loadRole(kRole, text, error)) return 0;
    w.heroOf(kRole, "Knight", 18000, "");
    w.leave(w.enter(nullptr, kRole, "Knight", 18000, "fuzz"));
    return 0;
}
