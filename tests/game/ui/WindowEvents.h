#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Event.h"

namespace rpg::test {

// Records the window events as "UI_SHOW DealFrame". Before each event of a stand-in it writes the
// calls that stand-in got since its previous event ("DealFrame.onLoad"), so the order of hooks and
// events reads as one list.
class WindowEventLog {
public:
    WindowEventLog() {
        for (const char* name : {EventDefine::UI_SHOW_START, EventDefine::UI_SHOW, EventDefine::UI_HIDE}) {
            std::string event = name;
            EventHandler h = makeEventHandler([this, event](Object*, const Value& args) { note(event, args); });
            RegisterEvent(event, h, nullptr);
            handlers_.emplace_back(event, h);
        }
    }
    ~WindowEventLog() {
        for (const auto& [event, h] : handlers_) UnRegisterEvent(event, h, nullptr);
    }
    WindowEventLog(const WindowEventLog&) = delete;
    WindowEventLog& operator=(const WindowEventLog&) = delete;
    // The lines of one window only.
    std::vector<std::string> of(const std::string& window) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(window + ".", 0) == 0 || (l.size() > window.size() && l.substr(l.size() - window.size() - 1) ==
                                                                                    " " + window))
                out.push_back(l);
        return out;
    }
    // The windows one event named, in order.
    std::vector<std::string> named(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(event + " ", 0) == 0) out.push_back(l.substr(event.size() + 1));
        return out;
    }

    std::vector<std::string> lines;

private:
    void note(const std::string& event, const Value& args) {
        BaseWnd* w = windowOf(args);
        std::string name = w ? w->classname() : "?";
        if (auto* record = dynamic_cast<StandInRecord*>(w)) {
            size_t& seen = seen_[w];
            const auto& calls = record->calls();
            for (; seen < calls.size(); ++seen) lines.push_back(name + "." + calls[seen].name);
        }
        lines.push_back(event + " " + name);
    }
    std::map<const BaseWnd*, size_t> seen_;
    std::vector<std::pair<std::string, EventHandler>> handlers_;
};

}  // namespace rpg::test
