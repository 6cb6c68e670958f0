/*
 * Turns format text into plain lines, echoes them to standard error when asked, and keeps them in
 * a history that the search methods scan from oldest to newest. Callback boundaries report through
 * the same write, escaping their text first because write always reads it as a format.
 */
#include "engine/LogDevice.h"

#include <cstdio>

#include "engine/Engine.h"

namespace rpg::engine {

const char* LogDevice::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Assert: return "Assert";
        case LogLevel::Print: return "Print";
    }
    return "";
}

void LogDevice::write(LogLevel level, std::string_view formatText) {
    if (!enabled_) return;
    std::string text;
    text.reserve(formatText.size());
    for (size_t i = 0; i < formatText.size(); ++i) {
        // Skipping the first of two percent signs leaves one: "100%%" is kept as "100%". A lone
        // sign, also at the very end, stays as it is.
        if (formatText[i] == '%' && i + 1 < formatText.size() && formatText[i + 1] == '%') ++i;
        text += formatText[i];
    }
    if (echo_) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
    lines_.push_back({level, std::move(text)});
    // One line goes in per call, so dropping one is enough to hold the limit.
    if (lines_.size() > kKeep) lines_.pop_front();
}

bool LogDevice::contains(std::string_view needle) const {
    for (const auto& l : lines_)
        if (l.text.find(needle) != std::string::npos) return true;
    return false;
}

bool LogDevice::contains(LogLevel level, std::string_view needle) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(needle) != std::string::npos) return true;
    return false;
}

size_t LogDevice::count(std::string_view needle) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

void logBoundaryError(const char* boundary, const char* what) noexcept {
    // Building the strings or writing the line can throw, and an exception leaving a noexcept
    // function would end the program.
    try {
        std::string text = std::string(boundary) + ": " + what;
        std::string escaped;
        for (char c : text) {
            if (c == '%') escaped += '%';
            escaped += c;
        }
        engine().log().write(LogLevel::Error, escaped);
    } catch (...) {
    }
}

}  // namespace rpg::engine
