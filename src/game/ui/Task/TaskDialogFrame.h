#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

class Effect;
class NpcActor;
class TaskDialogue;

// The NPC dialog: the NPC and the hero speak in turn, the player picks an option. The quest logic's
// dialog controller opens, lays out and closes it (TASK_DIALOG_TRANSFORM), hands it each line
// (`updateDialog`) and hears every tap with the jump data it stored for the tapped control.
class TaskDialogFrame : public BaseWnd {
    RPG_WINDOW(TaskDialogFrame)
public:
    static constexpr float kOptionY = 402;
    static constexpr float kOptionYLow = 420;
    static constexpr double kCountDownMs = 1000;
    static std::string optionName(int i) { return "option_" + std::to_string(i); }

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // One line: the sayer (an NPC entry or the hero, by school part), its text, the tap handler and
    // the option entries.
    void updateDialog(const std::string& sayerId, const std::string& content, const Value& functionRef,
                      const Value& list);
    void setFrameJumpData(const Value& data);
    void onClickNext(const Value& args);
    void onCloseFrame(const Value& args);
    void onDialogTrans(const Value& args);

    TaskDialogue* diaMrg = nullptr;
    Value handlerRef;
    int frameType = 1;
    int count = 0;
    int waitTimer = 0;
    NpcActor* npcActor = nullptr;
    std::string curNpcModelId;
    Effect* effect1 = nullptr;
    Effect* effect2 = nullptr;

private:
    void updateOption(const Value& list);
    void refreshActorModel(const std::string& model);
    void saveNpcActor(NpcActor* actor);
    void refreshMask(int64_t npc);
    void releaseEffects();
    void countDown(double elapsed);
    void speak(const char* side, const char* other, const std::string& name, const std::string& content);

    void onClickOption(const Value& args);
    void onDialogTranslateWord(const Value& args);
    TaskDialogue* controller();
};

}  // namespace rpg
