#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"

namespace rpg {

namespace ui {
class Control;
class RichDisplayer;
}  // namespace ui

// The floating tag: a one-line text in a strip above the centre of the screen; older tags step
// upward and each fades out after 1.8 seconds. Five strips are made on the first tag and reused in
// turn, and one 100 ms timer serves them all. Strips never take a touch.
class TagTips : public Object {
    RPG_CLASS(TagTips)
public:
    static constexpr int MaxCount = 5;
    static constexpr int kShowMs = 1800;
    static constexpr int kFadeMs = 200;
    static constexpr int kTickMs = 100;
    static constexpr float kBaseRise = 110;  // the newest strip's centre above the screen centre
    static constexpr float kStep = 45;       // each older strip one step higher

    struct ActionData {
        double during = 0;     // milliseconds left before the fade
        int64_t actionId = 0;  // the fade controller once started
    };
    struct Strip {
        ObjectRef frame;
        ObjectRef msgDisplayer;
        std::optional<ActionData> actionData;
        ui::Control* control() const;
        ui::RichDisplayer* displayer() const;
    };

    void init(Args&) {}
    void destory();

    void AddNewMsg(const std::string& msg);
    void CreateFrame();
    void ShowMsg(const std::string& msg);
    void OnVpTickEvent(double dt);
    void OnAlphaCallback(const Value& args);
    void onTranslateWord(const Value& args);

    int lastIndex = 0;
    bool made = false;
    std::array<Strip, MaxCount> frameList{};
    int TimeId = 0;

private:
    void dropTag(Strip& strip);
    void stopTimer();
};

}  // namespace rpg
