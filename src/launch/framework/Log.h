#pragma once
#include <string>
#include <string_view>

#include "core/Format.h"
#include "core/Value.h"
#include "engine/LogDevice.h"

namespace rpg {

// The text of a log line: the format applied to the values.
template <class... A>
std::string getSaveFormat(std::string_view fmt, const A&... args) {
    return format(fmt, args...);
}

// Writes a formed line to the log device, whose write reads its text as a format again: every "%"
// is doubled first, so a "%" in a value reaches the log once.
void writeLogLine(engine::LogLevel level, const std::string& text);

// Log lines at four levels; Debug and Warning only while GAME_DEBUG is on.
namespace Log {

bool debugEnabled();

template <class... A>
void Debug(std::string_view fmt, const A&... args) {
    if (debugEnabled()) writeLogLine(engine::LogLevel::Debug, getSaveFormat(fmt, args...));
}

template <class... A>
void Warning(std::string_view fmt, const A&... args) {
    if (debugEnabled()) writeLogLine(engine::LogLevel::Warning, getSaveFormat(fmt, args...));
}

template <class... A>
void Error(std::string_view fmt, const A&... args) {
    writeLogLine(engine::LogLevel::Error, getSaveFormat(fmt, args...));
}

[[noreturn]] void raise(const std::string& text);

// When `exp` is exactly false: writes the line at level Assert and raises a ScriptError that ends
// the current callback. Anything else (nil included) writes nothing and gives true.
template <class... A>
bool Assert(const Value& exp, std::string_view fmt, const A&... args) {
    if (exp.isBool() && !exp.asBool()) {
        std::string text = getSaveFormat(fmt, args...);
        writeLogLine(engine::LogLevel::Assert, text);
        raise(text);
    }
    return true;
}

void SetEnable(bool on);

}  // namespace Log

// The plain debug print; the launcher silences it unless the debug flag is on.
void setPrintEnabled(bool on);
bool printEnabled();
template <class... A>
void print(const A&... args) {
    if (!printEnabled()) return;
    std::string line;
    bool first = true;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal put in front of a
    // temporary string.
    ((line.append(first ? "" : "\t").append(Value(args).toString()), first = false), ...);
    writeLogLine(engine::LogLevel::Print, line);
}

}  // namespace rpg
