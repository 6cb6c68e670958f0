#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A tournament fight's result, shown as soon as the fight ends. Made when the manager starts, each
// hears both fight-end events from its making and shows itself for the fight kinds that are its
// own; its close hands control back to the fight logic with the event's callback.
//
// While shown, an event of a kind it does not serve leaves the kept record, callback and owner
// alone: taking that event's would lose the shown fight's callback (the fight logic would never get
// control back) and the queries its close sends. While hidden it keeps each event's.
class TournamentAccountFrame : public BaseWnd {
public:
    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;

    void onCombatWin(const Value& args);
    void onReturn(const Value& args);

    Value param;
    Value callBack;
    Value obj;

protected:
    // Whether the window shows for a fight kind.
    virtual bool serves(int64_t fightType) const = 0;
    // Something a kind asks for besides showing (the mini relic fight's tip).
    virtual void noteKind(int64_t) {}
    // Sent on return before the callback.
    virtual void beforeCallback() {}
    int64_t fightType() const { return param.get("fightType").toInteger(); }

    // The result rows: the mark, head, name and level of a member slot ("left1" ...).
    void paintSlot(const std::string& slot, const std::string& mark, const Value& head, const std::string& name,
                   const Value& level);
    void paintSlotImages(const std::string& slot, const std::string& icon, const std::string& frame);
    void setTitle(const char* key);
    void clearKept();

private:
    void listen(bool on);
    bool listening_ = false;
};

// The solo tournament's result: the hero's row on top, the opponent's below.
class WarfareAccountFrame : public TournamentAccountFrame {
    RPG_WINDOW(WarfareAccountFrame)
public:
    void init(Args& args) { TournamentAccountFrame::init(args); }
    void destory() { TournamentAccountFrame::destory(); }
    void onShow() override;
    void onHide() override;
    void refreshFrame();

protected:
    bool serves(int64_t fightType) const override;
};

// The team tournament's result, and every relic mine fight's: the hero's team on the left.
class WarfareTeamAccountFrame : public TournamentAccountFrame {
    RPG_WINDOW(WarfareTeamAccountFrame)
public:
    void init(Args& args) { TournamentAccountFrame::init(args); }
    void destory() { TournamentAccountFrame::destory(); }
    static constexpr double kAutoCloseMs = 2000;

    void onShow() override;
    void onHide() override;
    void refreshTeamFrame();
    void refreshRelicFrame();
    void onAutoClose(double elapsedMs);

    int autoCloseTimer = 0;

protected:
    bool serves(int64_t fightType) const override;
    void noteKind(int64_t fightType) override;
    void beforeCallback() override;
};

}  // namespace rpg
