#pragma once
#include <string>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The inspire dialogs of the world boss and of the siege: the level and its bonus, the time the
// boost has left, the price of the next level and the upgrade button. Level 10 is the cap. The
// members differ in where the level and the boost's time come from, the price and the purchase.
class InspireDialog : public BaseWnd {
public:
    static constexpr float kWidth = 525, kHeight = 435;
    static constexpr int kMaxLevel = 10;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onClickUpgrade(const Value& args = Value());
    void onClickClose(const Value& args = Value());

    virtual int64_t level() const = 0;

protected:
    // The level line: "Lv.", the level, ":" and the bonus text.
    void refreshLevel();
    virtual void registerEvents() = 0;
    virtual void unregisterEvents() = 0;
    virtual void refresh() = 0;
    virtual void buy() = 0;
    void setTime(const std::string& text);
    FieldCountdown countdown_;
};

// The world boss's: the level from the activity (else the save record), the boost's time from the
// field activity, a fixed price of 10.
class InspireSkillUpdateFrame : public InspireDialog {
    RPG_WINDOW(InspireSkillUpdateFrame)
public:
    int64_t level() const override;
    void onLevel(const Value& args = Value());
    void onBuffTime(const Value& args = Value());

protected:
    void registerEvents() override;
    void unregisterEvents() override;
    void refresh() override;
    void buy() override;

private:
    void onTick(double);
};

// The automatic-fight dialogs of the world boss and of the siege: three options kept by the
// activity, each a check box, and the switch of the automatic fight.
class AutoFightDialog : public BaseWnd {
public:
    static constexpr float kWidth = 525, kHeight = 530;
    static constexpr int kOptions = 3;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void refresh();
    void onClickOption(const Value& args);
    void onClickAuto(const Value& args = Value());
    void onClickClose(const Value& args = Value());

    static std::string boxName(int i) { return "option" + std::to_string(i); }

protected:
    virtual const char* explanationKey() const = 0;
    // Option i (1 to 3) and the automatic fight, read and written on the activity.
    virtual bool option(int i) const = 0;
    virtual void setOption(int i, bool on) = 0;
    virtual bool autoFight() const = 0;
    virtual void setAutoFight(bool on) = 0;
    virtual void afterAuto() = 0;
    virtual void afterClose() = 0;
};

// The world boss's: the auto button switches, refreshes and closes; the close button starts the
// automatic fight with the options set.
class BossAutoFightFrame : public AutoFightDialog {
    RPG_WINDOW(BossAutoFightFrame)
protected:
    const char* explanationKey() const override { return "FINAL_BOSS_TIPS19"; }
    bool option(int i) const override;
    void setOption(int i, bool on) override;
    bool autoFight() const override;
    void setAutoFight(bool on) override;
    void afterAuto() override;
    void afterClose() override;
};

// The description of a member of either family under its own module path.
WindowDesc inspireDialogDesc(const char* path);
WindowDesc autoFightDialogDesc(const char* path);

}  // namespace rpg
