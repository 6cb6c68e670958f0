// The protected storage's file ("secure/store" of the writable folder), read back as the login reads
// the remembered password: any bytes in the file must be read without a crash or a read out of
// bounds, and a change must keep what the file held. The file is the client's own, but it lives on
// the phone's storage, where a broken write, another program or a restored backup may have left
// anything.
//
// Checked: a secret read is the one the file's line holds; after a change of one key, that key
// reads back as written and every other key as it read before.
// Input: a byte (bit 0: a key is changed, bit 1: it is removed instead), then the file's bytes.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "game/logic/SecureStorage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = rpg::fuzz::startFuzzEngine("fuzz_secure_storage", false);
    ::mkdir((dir + "secure").c_str(), 0700);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace store = rpg::SecureStorage;
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    std::ofstream(store::path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    const std::optional<std::string> password = store::get("password");
    const std::optional<std::string> other = store::get("token");
    if (flags & 1) {
        if (flags & 2) {
            if (!store::remove("token") || store::get("token")) std::abort();
        } else {
            const std::string secret(reinterpret_cast<const char*>(data + 1), std::min<size_t>(size - 1, 40));
            if (!store::set("token", secret) || store::get("token") != secret) std::abort();
        }
        if (store::get("password") != password) std::abort();
    } else if (store::get("token") != other) {
        std::abort();
    }
    rpg::engine::engine().log().clearLines();
    return 0;
}
