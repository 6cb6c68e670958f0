#pragma once
#include "game/ui/Activity/FinalBoss/BossDialogs.h"

namespace rpg {

// The siege's entrust dialog: the options and the automatic fight of the siege activity; the button
// and the close button both hand the flags to the activity (startEntrust) and hide the dialog.
class MonAggressEntrustFrame : public AutoFightDialog {
    RPG_WINDOW(MonAggressEntrustFrame)
protected:
    const char* explanationKey() const override { return "MONAGGRESS_WEITUOBIAOTI"; }
    bool option(int i) const override;
    void setOption(int i, bool on) override;
    bool autoFight() const override;
    void setAutoFight(bool on) override;
    void afterAuto() override;
    void afterClose() override;
};

// The siege's inspire dialog: the level from the save record, the boost's end from the buff
// "msguwu", the prices of opMonsterInspaireRmb; at the cap the button is disabled.
class MonAggressInspireFrame : public InspireDialog {
    RPG_WINDOW(MonAggressInspireFrame)
public:
    int64_t level() const override;
    void onRefresh(const Value& args = Value());

protected:
    void registerEvents() override;
    void unregisterEvents() override;
    void refresh() override;
    void buy() override;

private:
    void onTick(double);
    int64_t buffEnd_ = 0;
};

}  // namespace rpg
