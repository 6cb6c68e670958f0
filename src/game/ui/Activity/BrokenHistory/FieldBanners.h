#pragma once
#include <string>

#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The trial field play's guidance banner: a strip in the upper part of the screen that slides in
// from the left, shows one text and slides out to the right, hiding at the end of the slide. It
// does not come up during a battle. The trial activity drives it.
class TestPalyRobberTipsFrame : public BaseWnd {
    RPG_WINDOW(TestPalyRobberTipsFrame)
public:
    static constexpr float kWidth = 640, kHeight = 200, kY = 200, kSlideY = 210, kStripH = 120;
    static constexpr double kSlideMs = 500;

    void destory() { dropSlides(); }
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the text and its colour (nil: white), starts the slide out and writes the text.
    void SetContext(const std::string& text, const Value& color = Value());
    void SetLayer(ui::Layer layer);
    void SetFrameXY(float X, float Y);
    // Stops both slides and slides the banner out.
    void FrameHideAction();
    bool slidingIn() const { return in_ && in_->isRunning(); }
    bool slidingOut() const { return out_ && out_->isRunning(); }

private:
    void writeText();
    void dropSlides();

    std::string text_;
    Value color_;
    MoveAlignAction* in_ = nullptr;
    MoveAlignAction* out_ = nullptr;
};

// An event's announcement for three seconds: a thin strip across the upper part of the screen,
// taking no touches. A show that brings the tip shown last time, or none, ends hidden.
class FieldTipsBanner : public BaseWnd {
public:
    static constexpr float kWidth = 640, kHeight = 40, kY = 160;
    static constexpr double kShowMs = 3000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // Takes the event's tip and shows it when it is new.
    void onRefresh(const Value& args = Value());
    const Value& rememberedTip() const { return tip_; }

protected:
    // The event's announcement (rich text), or nil.
    virtual Value tipsContent() const { return Value(); }

private:
    void onTimer(double);
    void stopTimer();

    Value tip_;
    int timer_ = 0;
};

// The chaos world's banner: the field activity's announcement.
class BrokenHistroyTipsFrame : public FieldTipsBanner {
    RPG_WINDOW(BrokenHistroyTipsFrame)
protected:
    Value tipsContent() const override;
};

// A leave button near the top right corner: one button of the window's size, without a caption.
class FieldLeaveButton : public BaseWnd {
public:
    static constexpr float kWidth = 107, kHeight = 88, kY = 120;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    virtual void onClickLeave(const Value& args = Value()) = 0;

protected:
    // The description every leave button shares, at its own path.
    static WindowDesc leaveDesc(const char* path, EventHandler tap);
};

// The chaos world's leave button: straight to the area's leave point.
class LeaveButtonFrame : public FieldLeaveButton {
    RPG_WINDOW(LeaveButtonFrame)
public:
    void onClickLeave(const Value& args = Value()) override;
};

}  // namespace rpg
