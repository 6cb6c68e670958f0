// Every request the client can send has an answer in the local game server's feature table, but
// for the few listed below, each with the reason it waits.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <map>
#include <string>

#include "game-server/World.h"
#include "game/logic/OpCodes.h"

namespace rpg::tools {
namespace {

// Requests the local server does not answer yet, and why.
const std::map<std::string, std::string>& unanswered() {
    static const std::map<std::string, std::string> list = {};
    return list;
}

GameWorld sampleWorld() {
    GameWorld::Hooks hooks;
    hooks.send = [](GameServer::Connection&, uint16_t, std::vector<uint8_t>&, std::string*) { return true; };
    hooks.now = [] { return 1700000000u; };
    hooks.log = [](GameServer::Entry) {};
    return GameWorld(hooks);
}

TEST(GameServerAnswerTable, EveryRequestOfTheClientHasAnAnswerButTheListedOnes) {
    GameWorld world = sampleWorld();
    std::string error;
    ASSERT_TRUE(world.start(RPG_DATA_DIR "/game-server", "", 1700000000u, error)) << error;
    size_t walked = 0;
    for (const OpcodeEntry& op : opcodeList()) {
        const std::string name = op.name;
        // The entry is the connection's own first message, answered before any feature.
        if (op.login || !name.starts_with("C2G_") || op.id == opCodes::C2G_ENTER_GAME) continue;
        ++walked;
        if (unanswered().count(name)) {
            EXPECT_FALSE(world.answers(op.id)) << name << " is answered now: take it off the list";
            continue;
        }
        EXPECT_TRUE(world.answers(op.id)) << name << " has no answer";
    }
    EXPECT_GT(walked, 300u);
    for (const auto& [name, why] : unanswered()) {
        const bool known = std::any_of(opcodeList().begin(), opcodeList().end(),
                                       [&](const OpcodeEntry& op) { return op.name == name; });
        EXPECT_TRUE(known) << name << " on the list is no request of the client";
    }
}

}  // namespace
}  // namespace rpg::tools
