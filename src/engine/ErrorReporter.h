#pragma once
#include <string>
#include <vector>

namespace rpg::engine {

// The platform's error reporter. Headless, it records what it would send, and to where.
class ErrorReporter {
public:
    struct Report {
        std::string url;
        std::string userMsg;
        std::string text;
    };
    void setUserMsg(const std::string& msg) { userMsg_ = msg; }
    const std::string& getUserMsg() const { return userMsg_; }
    void setHttpUrl(const std::string& url) { url_ = url; }
    const std::string& httpUrl() const { return url_; }
    void setEnable(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // Recorded only while enabled.
    void sendErrorMsg(const std::string& text);
    const std::vector<Report>& sent() const { return sent_; }

private:
    std::string userMsg_, url_;
    bool enabled_ = true;
    std::vector<Report> sent_;
};

// The platform profiler: named sections with their call counts and total time.
class Profiler {
public:
    struct Section {
        int open = 0;
        int calls = 0;
        int64_t totalMicros = 0;
        int64_t startedAt = 0;
    };
    void start(const std::string& name);
    void stop(const std::string& name);
    void clear() { sections_.clear(); }
    void setEnable(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    const Section* section(const std::string& name) const;
    size_t sectionCount() const { return sections_.size(); }

private:
    std::vector<std::pair<std::string, Section>> sections_;
    bool enabled_ = true;
};

}  // namespace rpg::engine
