#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace rpg::test {

// Pins the local zone (the C library's TZ, such as "UTC" or "CST-8") for as long as it lives and
// puts back the zone that was set before, or no zone when none was, so local dates in one test do
// not depend on the machine or on the test before it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* before = std::getenv("TZ")) saved_ = before;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace rpg::test
