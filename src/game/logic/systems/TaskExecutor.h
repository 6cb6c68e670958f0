#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/GameSystem.h"
#include "launch/framework/Callback.h"

namespace rpg {

// A trace handler: called with its owner, one answer and the listener's data record.
using TraceHandler = Callback<const Value&, const Value&>;

// The receiver of a task's trace: the handler is called once per trace line (or once with the
// reward) while the trace runs. `isRichDisplayer` asks for lines as rich text.
struct TraceListener {
    TraceHandler handler;
    ObjectRef owner;
    Value data;
    bool isRichDisplayer = false;
};

// The quest logic's executor: the trace lines and rewards of the hero's tasks, the task links (walk
// to a place, talk to an NPC) and the dynamic words of quest and tip texts. The server's task data
// fills the traces; tests script them. Every link made and run is recorded, in order.
class TaskExecutor : public GameSystem {
    RPG_CLASS(TaskExecutor)
public:
    void clearState() override { words_.clear(), asked_.clear(), links_.clear(), traces_.clear(), prizes_.clear(); }

    std::string executeGetReplaceWord(const std::string& word, int type) {
        asked_.push_back(word + "|" + std::to_string(type));
        auto it = words_.find(word);
        return it == words_.end() ? word : it->second;
    }
    // Answers a rich-text displayer's translate-word event: its `word` replaced as above, into `text`.
    void answerTranslateWord(const Value& event) {
        const Value word = event["word"];
        event.set("text", executeGetReplaceWord(word.isNil() ? "" : word.toString(), 0));
    }
    // The replacement of a word (tests and the quest data set it).
    void setReplaceWord(const std::string& word, const std::string& text) { words_[word] = text; }
    // The requests in order, each "<word>|<type>".
    const std::vector<std::string>& askedWords() const { return asked_; }

    // The link that walks the hero to an NPC and talks with it about a task: "talk:<npc>:<task>".
    std::string genTalkNpcLink(int64_t npcId, int64_t taskId) {
        std::string link = "talk:" + std::to_string(npcId) + ":" + std::to_string(taskId);
        links_.push_back("gen " + link);
        return link;
    }
    void executeLink(const std::string& link) { links_.push_back("run " + link); }
    // "gen <link>" and "run <link>" in the order they came.
    const std::vector<std::string>& linkCalls() const { return links_; }

    // A listener for the traces below; the owner is held weakly (a gone owner is not called).
    std::shared_ptr<TraceListener> getTraceListener(TraceHandler handler, Object* owner, Value data) const;
    // Calls the listener's handler once per trace line of the task, in order, before it returns. An
    // answer holds `taskId`, `content` (rich text), `link` (absent when the line has none) and
    // `AllFinish`. A task without trace lines calls nothing.
    void executeTraceTask(int64_t taskId, const std::shared_ptr<TraceListener>& listener) const;
    // Calls the handler once with the task's reward: `isXml` and `xml` (rich text); nothing for a task
    // without a reward.
    void executeTracePrize(int64_t taskId, const std::shared_ptr<TraceListener>& listener) const;
    // The trace lines and the reward of a task (the task data; tests set them). Each line is a record
    // with `content`, optional `link` and `AllFinish`.
    void setTraceLines(int64_t taskId, std::vector<Value> lines) { traces_[taskId] = std::move(lines); }
    void setTracePrize(int64_t taskId, std::string xml) { prizes_[taskId] = std::move(xml); }

private:
    std::map<std::string, std::string> words_;
    std::vector<std::string> asked_;
    std::vector<std::string> links_;
    std::map<int64_t, std::vector<Value>> traces_;
    std::map<int64_t, std::string> prizes_;
};

}  // namespace rpg
