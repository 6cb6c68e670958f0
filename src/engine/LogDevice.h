#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace rpg::engine {

enum class LogLevel { Debug, Warning, Error, Assert, Print };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The platform's log device. Its write takes the text as a format of its own, in which "%%" stands
// for one "%" (the only directive it knows). Lines go to standard error when echo is on and are kept
// in a bounded history that tests read.
class LogDevice {
public:
    void write(LogLevel level, std::string_view formatText);
    void setEnable(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    void setEcho(bool on) { echo_ = on; }

    const std::deque<LogLine>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    // True when some kept line holds `needle`; with a level, only lines of that level count.
    bool contains(std::string_view needle) const;
    bool contains(LogLevel level, std::string_view needle) const;
    size_t count(std::string_view needle) const;

    static const char* levelName(LogLevel level);

private:
    std::deque<LogLine> lines_;
    bool enabled_ = true;
    bool echo_ = false;
    static constexpr size_t kKeep = 20000;
};

// The error line of a callback boundary.
void logBoundaryError(const char* boundary, const char* what) noexcept;

}  // namespace rpg::engine
