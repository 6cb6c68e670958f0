#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// One line that counts a running state of the hero down once a second. The field activity shows it
// by name; at every refresh it reads the state again and stays shown only while seconds are left. A
// bar started with n seconds shows n, n - 1, ... 0, and hides a second after it showed 0. The two
// bars differ only in what the table of FieldTimeBar::Kind says.
class FieldTimeBar : public BaseWnd {
public:
    static constexpr float kW = 320, kH = 40;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Re-reads the field activity, then shows the bar (starting its tick unless it runs) or hides it.
    void refreshLayer(const Value& args = Value());

    // Seconds left, signed; 0 when the window is made.
    int64_t timeCount = 0;
    bool ticking() const { return countdown_.isRunning(); }

protected:
    struct Kind {
        // The bar's top edge under the screen's top.
        float y;
        // Whether the show starts the count from 0 before the refresh.
        bool restartAtShow;
        // Whether the bar hides when the activity reports the state off.
        bool hidesWhenOff;
        // Whether touches pass through the bar.
        bool passThrough;
        // What the bar listens to while shown ("" for nothing).
        const char* refreshEvent;
    };
    virtual const Kind& kind() const = 0;
    // Whether the state runs, and if so the seconds it has left.
    virtual bool readState(int64_t& left) const = 0;
    // The label for that many seconds.
    virtual std::string label(int64_t left) const = 0;

private:
    void onTick(double);
    FieldCountdown countdown_;
};

// The earnings boost: "DOUBLETIME", two blanks, hh:mm:ss, from the boost's end time.
class BHDoubleTimeFrame : public FieldTimeBar {
    RPG_WINDOW(BHDoubleTimeFrame)
protected:
    const Kind& kind() const override;
    bool readState(int64_t& left) const override;
    std::string label(int64_t left) const override;
};

// The hero's timed status: "TIANFA(mm:ss)", from the seconds the activity gives; hours not shown.
class BrokeyHistroyBuffTimeFrame : public FieldTimeBar {
    RPG_WINDOW(BrokeyHistroyBuffTimeFrame)
protected:
    const Kind& kind() const override;
    bool readState(int64_t& left) const override;
    std::string label(int64_t left) const override;
};

}  // namespace rpg
