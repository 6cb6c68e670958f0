// The update server's version answer arrives from the network: any bytes must be refused or read
// without a crash, a hang or a read out of bounds, and an accepted answer must be usable. The first
// line of the input is the cached resource version, the rest the reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzEngine.h"
#include "core/Retire.h"
#include "engine/Engine.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/framework/LaunchDefine.h"

namespace {

bool readable(const std::string& ver) { return ver.empty() || rpg::CompareVersion(ver, ver).diff == 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_version_answer");
    rpg::loadLaunchHelperModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t eol = bytes.find('\n');
    std::string cached = eol == std::string::npos ? std::string() : bytes.substr(0, eol);
    std::string reply = eol == std::string::npos ? bytes : bytes.substr(eol + 1);
    // Stored versions come from this client's own cache.ini: keep them to one line of text.
    if (cached.size() > 64 || cached.find('\r') != std::string::npos) cached.clear();
    SetCacheResVer(cached);
    GAME_FRESH = false;

    LaunchHelper* helper = LaunchHelper::getInstance();
    std::istringstream stream(reply);
    if (helper->parse(stream)) {
        if (helper->getNewResVer().empty() || helper->getNewReUrl().empty()) std::abort();
        if (!readable(helper->getNewAppVer()) || !readable(helper->getNewResVer())) std::abort();
        if (GAME_FRESH && (helper->getNewResVer() != cached || CompareVersion(cached, "").diff <= 0)) std::abort();
    }
    LaunchHelper::releaseInstance();
    flushRetired();
    engine::engine().log().clearLines();
    return 0;
}
