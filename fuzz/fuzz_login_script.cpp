// The login script a headless run follows (app/LoginScript): any text must be read or refused with
// a line-numbered error, without a crash, a hang or a read out of bounds, including scripts that
// include others (two files of the script's folder, which may include each other or themselves)
// and name environment variables.
//
// Checked: a refused script says why; a script read has steps with a verb, groups that end within
// the steps, and at most one game step.
// Input: the script; a line "--" followed by a line ends it, and the rest is the text of the
// folder's "a.txt" ("---" again: of "b.txt").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzEngine.h"
#include "LoginScript.h"
#include "engine/Engine.h"

namespace {
std::string g_dir;

std::string cut(std::string& text, const std::string& mark) {
    const size_t at = text.find(mark);
    if (at == std::string::npos) return {};
    std::string rest = text.substr(at + mark.size());
    text.resize(at);
    return rest;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_dir = rpg::fuzz::startFuzzEngine("fuzz_login_script", false);
    ::setenv("FUZZ_PASSWORD", "secret", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    std::string a = cut(script, "\n--\n");
    std::string b = cut(a, "\n---\n");
    std::ofstream(g_dir + "a.txt", std::ios::trunc) << a;
    std::ofstream(g_dir + "b.txt", std::ios::trunc) << b;

    rpg::tools::LoginScript s;
    std::string error;
    if (!s.parse(script, error, g_dir)) {
        if (error.empty()) std::abort();
    } else {
        const auto& steps = s.steps();
        int games = 0;
        for (const auto& step : steps) {
            if (step.verb.empty()) std::abort();
            games += step.verb == "game";
            if (step.opensGroup && (step.groupEnd < 0 || static_cast<size_t>(step.groupEnd) > steps.size())) std::abort();
        }
        if (games > 1) std::abort();
    }
    rpg::engine::engine().log().clearLines();
    return 0;
}
