// The update server's version answer arrives from the network: any bytes must be refused or read
// without a crash, a hang or a read out of bounds, and an accepted answer must be usable. The first
// line of the input is the cached resource version, the rest the reply.
//
// Byte mutations of a JSON text mostly break it, so a mutator of its own keeps the reply JSON: it
// sets a member (one of the answer's or another) to a value of another kind or a hard version or
// address, drops or copies one, or nests the value, and leaves byte mutations to one input in eight
// and to replies that are no JSON. The mutator's JSON library only writes the inputs; the answer is
// read by the client's own reader.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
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

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using nlohmann::json;

const char* const kMembers[] = {"clientVer", "clientUpdateUrl", "resourceVer", "resourceUpdateUrl",
                                "resReviewUpdateUrl", "review", "extra"};
const char* const kTexts[] = {"", "1.0.0", "1.0.1", "1.2.3-beta", "1.0", "1", "1..2", ".1", "1.", "x.y", "1.0.0.0.0",
                              "99999999999999999999.0", "-1.0", "1.0.0 ", "http://127.0.0.1/res/", "https://h/",
                              "ftp://h/", "http://", "/res/", "\u0000"};

json hardValue(std::minstd_rand& rng) {
    switch (rng() % 8) {
    case 0: return nullptr;
    case 1: return rng() % 2 == 0;
    case 2: return static_cast<int64_t>(rng()) - (1 << 30);
    case 3: return 1.5e300;
    case 4: return json::array({kTexts[rng() % std::size(kTexts)]});
    case 5: return json::object({{kMembers[rng() % std::size(kMembers)], kTexts[rng() % std::size(kTexts)]}});
    default: return kTexts[rng() % std::size(kTexts)];
    }
}

void mutateJson(json& answer, std::minstd_rand& rng) {
    if (!answer.is_object()) {
        answer = rng() % 4 ? json::object() : json::array({answer});
        return;
    }
    const std::string member = kMembers[rng() % std::size(kMembers)];
    switch (rng() % 6) {
    case 0: answer.erase(member); break;
    case 1:
        if (answer.contains(member)) answer[std::string(kMembers[rng() % std::size(kMembers)])] = answer[member];
        break;
    case 2:
        if (answer.contains(member) && answer[member].is_string()) {
            std::string text = answer[member].get<std::string>();
            text.resize(text.size() + 8);
            text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), text.size() - 8, text.size()));
            answer[member] = text;
        }
        break;
    default: answer[member] = hardValue(rng); break;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand rng(seed);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t eol = bytes.find('\n');
    std::string cached = eol == std::string::npos ? std::string() : bytes.substr(0, eol);
    json answer = json::parse(eol == std::string::npos ? bytes : bytes.substr(eol + 1), nullptr, false);
    if (rng() % 8 == 0 || answer.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
    if (rng() % 6 == 0) cached = kTexts[rng() % 14];
    for (int i = 1 + static_cast<int>(rng() % 2); i > 0; --i) mutateJson(answer, rng);
    const std::string text = cached + "\n" + answer.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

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
