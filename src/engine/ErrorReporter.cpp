/*
 * Keeps error reports in memory with the URL and user message set at that moment, and times named
 * profiler sections; neither records anything while disabled.
 */
#include "engine/ErrorReporter.h"

#include "engine/Clock.h"

namespace rpg::engine {

void ErrorReporter::sendErrorMsg(const std::string& text) {
    if (enabled_) sent_.push_back({url_, userMsg_, text});
}

void Profiler::start(const std::string& name) {
    if (!enabled_) return;
    for (auto& [n, s] : sections_) {
        if (n == name) {
            // Nested starts only raise `open`; the outermost pair does the timing, so start,
            // start, stop, stop counts as one call.
            if (s.open++ == 0) s.startedAt = wallMicros();
            return;
        }
    }
    Section s;
    s.open = 1;
    s.startedAt = wallMicros();
    sections_.emplace_back(name, s);
}

void Profiler::stop(const std::string& name) {
    if (!enabled_) return;
    for (auto& [n, s] : sections_) {
        if (n != name || s.open == 0) continue;
        if (--s.open == 0) {
            s.totalMicros += wallMicros() - s.startedAt;
            ++s.calls;
        }
        return;
    }
}

const Profiler::Section* Profiler::section(const std::string& name) const {
    for (const auto& [n, s] : sections_)
        if (n == name) return &s;
    return nullptr;
}

}  // namespace rpg::engine
