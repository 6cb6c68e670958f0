// The windows' handlers of server answers: messages decoded from the input and dispatched on the
// game or the login connection into a running game whose windows are shown, so that the answers'
// handlers in the game-logic layer fire their events into the windows that listen. The server's
// generic answer (G2C_FIRE_EVENT) fires any event of the catalogue with a record the server writes,
// so the input may name one by its place in the catalogue and give the record's text. Frames of
// 50 ms run between the steps, so that what the windows started (timers, slides, countdowns) goes
// on with what the answers left.
//
// Checked: nothing crashes, throws out of a handler, hangs or reads out of bounds.
// Input: two window choices, then steps. A window choice is a byte: below 0x80 the length of a
// window name that follows (one not registered shows nothing), else a place in the registry. A
// step is a kind byte: 0 a frame (a 16-bit length, then the message id and body as a server sends
// them), 1 a generic answer (an event's place in the catalogue, a 16-bit length and the record's
// text), 2 frames of 50 ms (the count in the next byte, up to 8; at most 32 frames an input), 3 the
// first window hidden or shown again. Bit 2 of a frame's or an answer's kind sends it on the login
// connection. At most 32 steps are taken.
#include "FuzzReader.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/Packet.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/GameWire.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WndsMap.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/WindowModules.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/net/MessageFields.h"
#include "launch/framework/net/NetPack.h"
#include "launch/framework/net/NetWork.h"

namespace {

std::vector<std::string> g_windows;

using rpg::fuzz::Reader;

rpg::BaseWnd* chooseWindow(Reader& in) {
    const uint8_t b = in.byte();
    std::string name = b < 0x80 ? in.text(b) : g_windows[(b - 0x80u) % g_windows.size()];
    if (!rpg::WndsMap.find(name)) return nullptr;
    return rpg::WngMrg::getInstance()->getWindow(name);
}

void deliver(bool login, const std::vector<uint8_t>& body) {
    rpg::NetDispatcher* dispatcher = login ? static_cast<rpg::NetDispatcher*>(rpg::LoginNetDispatcher::getInstance())
                                           : rpg::GameNetDispatcher::getInstance();
    rpg::NetWork* net = dispatcher->getNetWork();
    if (!net) std::abort();
    rpg::engine::PacketReader reader(body.data(), body.size());
    // As the connection's receive hands it over, but an exception a handler throws is not caught:
    // a handler must refuse what it cannot read, not stop half-way.
    net->_onRecv(reader, body.size());
}

std::vector<uint8_t> serverEvent(bool login, const std::string& event, const std::string& record) {
    rpg::engine::PacketWriter w;
    w.writeU16(login ? rpg::LoginOpcodes::L2C_FIRE_EVENT : rpg::opCodes::G2C_FIRE_EVENT);
    rpg::NetPackWriter nw;
    nw.setWriter(&w);
    rpg::netfields::PackVisitor v{nw};
    rpg::ServerEventBody body{event, record};
    body.fields(v);
    return w.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzGame("fuzz_answers", [](rpg::engine::ModuleTable& table) { rpg::registerWindowModules(table); });
    for (const auto& group : rpg::WndsMap.groups())
        for (const auto& entry : group.entries) g_windows.push_back(entry.name);
    if (g_windows.empty() || rpg::eventDefineList().empty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using rpg::engine::engine;
    Reader in{data, size};
    rpg::BaseWnd* first = chooseWindow(in);
    rpg::BaseWnd* second = chooseWindow(in);
    if (first) first->showWnd();
    if (second) second->showWnd();
    const auto& events = rpg::eventDefineList();
    int frames = 32;
    for (int steps = 0; !in.done() && steps < 32; ++steps) {
        const uint8_t kind = in.byte();
        const bool login = kind & 4;
        switch (kind & 3) {
        case 0: {
            std::string body = in.text(in.u16());
            deliver(login, std::vector<uint8_t>(body.begin(), body.end()));
            break;
        }
        case 1: {
            const char* event = events[in.byte() % events.size()].name;
            std::string record = in.text(in.u16());
            deliver(login, serverEvent(login, event, record));
            break;
        }
        case 2: {
            const int n = std::min(frames, 1 + in.byte() % 8);
            frames -= n;
            engine().advance(50, n);
            break;
        }
        default:
            if (!first) break;
            if (first->isVisible()) first->hideWnd();
            else first->showWnd();
            break;
        }
    }
    engine().advance(50, 2);
    if (second) second->hideWnd();
    if (first) first->hideWnd();
    engine().log().clearLines();
    engine().frame();
    rpg::flushRetired();
    return 0;
}
