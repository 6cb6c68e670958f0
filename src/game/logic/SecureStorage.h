#pragma once
#include <optional>
#include <string>

namespace rpg {

// The protected storage of secrets (the phone's key store): one file under the writable folder,
// "secure/store", that only the user may read or write (mode 0600, its folder 0700). Secrets are
// kept by key (the login password under "password") and never reach a settings file or a log line.
// Each change writes a new file beside the old one and renames it over, so a failed write leaves
// the old secrets in place.
namespace SecureStorage {

// False (and an error line without the secret) when the file cannot be written.
bool set(const std::string& key, const std::string& secret);
std::optional<std::string> get(const std::string& key);
bool remove(const std::string& key);
// The file's full path.
std::string path();

}  // namespace SecureStorage

}  // namespace rpg
