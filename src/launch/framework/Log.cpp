/*
 * Holds the non-template side of logging: the header's templates form the text, and writeLogLine
 * passes it to the engine's log device.
 */
#include "launch/framework/Log.h"

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "engine/Engine.h"

namespace rpg {

namespace {
bool g_print = true;
}

void writeLogLine(engine::LogLevel level, const std::string& text) {
    std::string escaped;
    // Leaves room for eight doubled signs before the string has to grow.
    escaped.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '%') escaped += '%';
        escaped += c;
    }
    engine::engine().log().write(level, escaped);
}

void setPrintEnabled(bool on) { g_print = on; }
bool printEnabled() { return g_print; }

namespace Log {

bool debugEnabled() { return GAME_DEBUG; }

void raise(const std::string& text) { throw ScriptError(text); }

void SetEnable(bool on) { engine::engine().log().setEnable(on); }

}  // namespace Log
}  // namespace rpg
