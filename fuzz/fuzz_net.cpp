// The frame decoder, then the game's own registered messages (server events, hero updates, the
// server time, on both connections) and a test message with every field type, unpacked and
// dispatched to their handlers in a running game, fed one byte stream.
// Input: a flags byte (bit 0: the receive transform is on, bit 1: debug dumps, bits 2-3: the game
// connection, the login connection, or a bare connection without handlers), a byte that sets the
// size of the pieces the stream arrives in, a 32-bit seed, then the received bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "../tests/launch/framework/net/AllTypesMessage.h"
#include "core/Hooks.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/Tcp.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Modules.h"
#include "FuzzGame.h"
#include "game/logic/GameNet.h"
#include "launch/framework/net/NetWork.h"

namespace {
rpg::NetWork* g_net = nullptr;

rpg::NetWork* receiver(uint8_t flags) {
    switch ((flags >> 2) & 3) {
    case 0: return rpg::GameNetDispatcher::getInstance()->getNetWork();
    case 1: return rpg::LoginNetDispatcher::getInstance()->getNetWork();
    default: return g_net;
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzGame("fuzz_net");
    rpg::test::defineAgain<rpg::test::AllTypesMessage>("AllTypesMessage", rpg::MessageBase::Class());
    rpg::MessageFactory::getInstance()->addMessage(rpg::test::AllTypesMessage::New(1));
    rpg::NET_STAT = true;
    g_net = rpg::NetSystem::getInstance()->createNetWork();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    uint8_t flags = data[0];
    size_t piece = 1 + data[1] % 64;
    uint32_t seed = data[2] | data[3] << 8 | data[4] << 16 | static_cast<uint32_t>(data[5]) << 24;
    data += 6;
    size -= 6;
    rpg::GAME_DEBUG = (flags & 2) != 0;
    rpg::NetWork* net = receiver(flags);
    if (!net) std::abort();

    rpg::engine::FrameDecoder decoder(1u << 20);
    if (flags & 1) decoder.setTransform(rpg::engine::StreamCipher(seed));
    bool open = true;
    for (size_t at = 0; at < size && open; at += piece) {
        decoder.append(data + at, std::min(piece, size - at));
        for (;;) {
            const uint8_t* body = nullptr;
            size_t length = 0;
            auto r = decoder.next(body, length);
            if (r == rpg::engine::FrameDecoder::Result::NeedMore) break;
            if (r == rpg::engine::FrameDecoder::Result::Oversize) {
                open = false;
                break;
            }
            rpg::engine::PacketReader reader(body, length);
            net->_onRecv(reader, length);
        }
    }
    rpg::GAME_DEBUG = false;
    rpg::engine::engine().log().clearLines();
    rpg::engine::engine().frame();
    rpg::flushRetired();
    return 0;
}
