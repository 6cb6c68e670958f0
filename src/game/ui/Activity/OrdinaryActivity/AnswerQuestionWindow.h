#pragma once
#include "game/ui/Activity/OrdinaryActivity/TimedEntryPage.h"

namespace rpg {

// The quiz's entry page: countdowns to 13:00 (from 12:00) and 20:30 (from 19:30 to 20:30); from
// 13:00 otherwise it asks the server whether the quiz runs (C2G_WORLDQUESTION_QUERY) and shows the
// answer (ACTIVITY_QUESTION_STATE); before 12:00 it only names the quiz times. Enter goes to the
// quiz object.
class AnswerQuestionWindow : public TimedEntryPage {
public:
    static constexpr const char* kPanel = "answerQuestionPanel";

    AnswerQuestionWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    std::string pageName() const override { return "AnswerQuestionWindow"; }

    void onShow() override;
    void onHide() override;
    // ACTIVITY_QUESTION_STATE: `state` 1 hides the highlight; any other shows that the quiz runs.
    void onRecvActivityState(const Value& args);

    void onClickEnter(const Value& args) override;
    void onClickRule(const Value& args) override;

    // Set while the countdown runs to the evening session.
    bool bNight = false;

private:
    void decideTime();
};

}  // namespace rpg
