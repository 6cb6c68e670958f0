#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/logic/GameSystem.h"

namespace rpg {

// The quest logic's word service: the text of a dynamic word of a quest or cut-scene line. The
// quests issue fills it in; until then a word without a replacement set shows as it is named, and
// every request is recorded.
class TaskExecutor : public GameSystem {
    RPG_CLASS(TaskExecutor)
public:
    void clearState() override { words_.clear(), asked_.clear(), links_.clear(); }

    std::string executeGetReplaceWord(const std::string& word, int type) {
        asked_.push_back(word + "|" + std::to_string(type));
        auto it = words_.find(word);
        return it == words_.end() ? word : it->second;
    }
    // The replacement of a word (tests and the quest data set it).
    void setReplaceWord(const std::string& word, const std::string& text) { words_[word] = text; }
    // The requests in order, each "<word>|<type>".
    const std::vector<std::string>& askedWords() const { return asked_; }

    // The link that walks the hero to an NPC and talks with it about a task: "talk:<npc>:<task>".
    // The quests issue runs it; until then each link made and run is recorded, in order.
    std::string genTalkNpcLink(int64_t npcId, int64_t taskId) {
        std::string link = "talk:" + std::to_string(npcId) + ":" + std::to_string(taskId);
        links_.push_back("gen " + link);
        return link;
    }
    void executeLink(const std::string& link) { links_.push_back("run " + link); }
    // "gen <link>" and "run <link>" in the order they came.
    const std::vector<std::string>& linkCalls() const { return links_; }

private:
    std::map<std::string, std::string> words_;
    std::vector<std::string> asked_;
    std::vector<std::string> links_;
};

}  // namespace rpg
