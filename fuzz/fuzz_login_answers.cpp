// The login service's and the notice service's answers, handed to their readers as the HTTP layer
// hands them over, in a running game with its windows: the server list, the account answers of an
// authentication and a registration, the store SDK's login answer, and the notice board's list and
// detail answers (the board shown or not). Several answers of one input follow each other, so a
// notice answer meets the server list an earlier step left.
//
// Checked: nothing crashes, hangs or reads out of bounds; an account answer ends the request it
// answers; a server list taken holds only servers with a number id and a name.
// Input: steps of a kind byte (0 server list, 1 authentication, 2 registration, 3 store-SDK login
// with the code in the next byte, 4 notice list, 5 notice detail for the row in the next byte, 6
// the board shown or hidden, 7 frames of 50 ms), a 16-bit length and the answer's bytes.
#include "FuzzReader.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "core/Retire.h"
#include "core/Value.h"
#include "engine/Engine.h"
#include "engine/StoreSdk.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/NoticeListFrame.h"
#include "game/ui/WindowModules.h"

namespace {

using rpg::fuzz::Reader;

void checkServers(rpg::LoginSystem& login) {
    const rpg::Value servers = login.getServerConfig();
    for (size_t i = 1; i <= servers.len(); ++i) {
        const rpg::Value s = servers.get(static_cast<int64_t>(i));
        if (!s.get("ServerID").isNumber() || !s.get("ServerName").isText()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzGame("fuzz_login_answers", [](rpg::engine::ModuleTable& table) { rpg::registerWindowModules(table); });
    rpg::engine::storeSdk().setConfig("PublicNoticeUrl", "http://127.0.0.1:1/notice");
    rpg::engine::storeSdk().setConfig("PublicNoticeContentUrl", "http://127.0.0.1:1/detail");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using rpg::Value;
    using rpg::engine::engine;
    rpg::LoginSystem& login = *rpg::LoginSystem::getInstance();
    auto* board = rpg::WngMrg::getInstance()->getWindow<rpg::NoticeListFrame>("NoticeListFrame");
    if (!board) std::abort();
    Reader in{data, size};
    for (int steps = 0; !in.done() && steps < 16; ++steps) {
        const uint8_t kind = in.byte() % 8;
        const uint8_t extra = kind == 3 || kind == 5 ? in.byte() : 0;
        std::istringstream answer(in.text(in.u16()));
        switch (kind) {
        case 0:
            login.requestServerList();
            login.onHttpResponse("serverlist", answer, Value("serverlist"));
            checkServers(login);
            break;
        case 1:
        case 2: {
            if (kind == 1) login.startOfficiailHttpAccountAuth("fuzz", "secret");
            else login.startOfficiailRegister(Value::record({{"ACC", "fuzz"}, {"PWD", "secret"}}));
            const char* operation = kind == 1 ? "auth" : "register";
            login.onHttpResponse(operation, answer, Value(operation));
            if (!login.pendingRequest().empty()) std::abort();
            break;
        }
        case 3: login.onSdkLogin(extra % 4 == 0 ? 0 : extra, answer.str()); break;
        case 4:
            board->onHttpResponse("notice", answer,
                                  Value::record({{"tag", static_cast<int64_t>(rpg::NoticeListFrame::kListTag)}}));
            break;
        case 5: {
            const int row = 1 + extra % 4;
            const Value id = board->rowIds.count(row) ? board->rowIds[row] : Value(static_cast<int64_t>(row));
            board->onHttpResponse("detail", answer,
                                  Value::record({{"tag", static_cast<int64_t>(rpg::NoticeListFrame::kDetailTag)},
                                                 {"row", static_cast<int64_t>(row)},
                                                 {"id", id},
                                                 {"title", "fuzz"}}));
            break;
        }
        case 6:
            if (board->isVisible()) board->hideWnd();
            else board->showWnd();
            break;
        default: engine().advance(50, 1 + static_cast<int>(answer.str().size() % 8)); break;
        }
    }
    engine().advance(50, 2);
    board->hideWnd();
    if (auto* detail = rpg::WngMrg::getInstance()->getWindow("NoticeDetailFrame")) detail->hideWnd();
    engine().log().clearLines();
    engine().frame();
    rpg::flushRetired();
    return 0;
}
