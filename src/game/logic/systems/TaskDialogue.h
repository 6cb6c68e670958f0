#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/logic/GameSystem.h"

namespace rpg {

namespace task_dialog {
// The option buttons of the NPC dialog; a list holds one closing entry beyond them.
inline constexpr int DIALOG_OPTION_MAX_COUNT = 5;
// The sayer id of a line the hero speaks.
inline constexpr int DIALOG_OBJECT_SELF = 0;
}  // namespace task_dialog

// The quest logic's dialog controller: opens, lays out and closes the NPC dialog (TASK_DIALOG_TRANSFORM
// with `index` 1 to 3, anything else closes), hands it one line at a time and hears every tap with
// the jump data it stored for the tapped control. The conversation itself (which lines, what a choice
// does) is the quest data's; the controller records each choice, in order.
class TaskDialogue : public GameSystem {
    RPG_CLASS(TaskDialogue)
public:
    void clearState() override { jumpData_.clear(), options_.clear(), chosen_.clear(), calls_.clear(); }

    // Walks to an NPC and talks with it (the NPC head's task offers).
    void talkWithNpc(int64_t npcId) { note("talkWithNpc " + std::to_string(npcId)); }
    // A function offer of an NPC head: the tapped button's jump data leads the conversation.
    void onClickDialog(const Value& event);

    // The dialog's layout (1, 2 or 3), or any other index to close it.
    void transform(int index);
    // One line: `sayerId` an NPC entry or DIALOG_OBJECT_SELF, as a configuration text that may hold a
    // part per hero school; `list` the option entries (records with `title` and `args`), its last the
    // closing entry.
    void say(const std::string& sayerId, const std::string& content, const Value& list = Value::table());
    // The jump data of the dialog's root frame, which a tap anywhere answers when no option shows.
    void setFrameJumpData(const Value& data);

    // What the dialog tells the controller about its options.
    void resetJumpData() {
        jumpData_.clear(), options_.clear();
        note("resetJumpData");
    }
    void setJumpData(const std::string& key, const Value& args) {
        jumpData_[key] = args;
        note("setJumpData " + key);
    }
    Value getJumpData(const std::string& key) const {
        auto it = jumpData_.find(key);
        return it == jumpData_.end() ? Value() : it->second;
    }
    void addOption(Object* control, int position, const Value& args);
    // Supplies the replacement of a translate-word event's word.
    void onDialogTranslateWord(const Value& event) const;
    // A tap of the dialog (the touch event with `window`): the tapped control's jump data, recorded
    // as a choice; nil when the control has none.
    Value onTap(const Value& event);

    // A control's key: its identity as a text.
    static std::string keyOf(const Object* control);
    struct Option {
        std::string key;
        int position = 0;
        Value args;
    };
    const std::vector<Option>& options() const { return options_; }
    // The jump data of each tap answered, in order.
    const std::vector<Value>& chosen() const { return chosen_; }
    // The calls of the NPC heads and the dialog, in order ("talkWithNpc 7", "resetJumpData",
    // "setJumpData <key>", "onClickDialog <control name>").
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    void note(std::string call) { calls_.push_back(std::move(call)); }
    std::vector<std::string> calls_;
    std::map<std::string, Value> jumpData_;
    std::vector<Option> options_;
    std::vector<Value> chosen_;
};

}  // namespace rpg
