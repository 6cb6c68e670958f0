#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class FightActor;

// The fighter panel at the bottom of the battle screen: one box per formation place 1 to 6 of the
// player's side, with the fighter's head, health and rage bars, the low-health blink and the ready
// state of its ultimate. A tap on a ready box of the hero's own fighter orders the ultimate
// (C2G_FIGHT_CMD); with automatic casting on, a ready box orders it by itself every 700 ms. A replay
// shows only the skip button. The tutorial's freeze (COMBAT_GUIDE_FREEZE) lets only its one box take
// a tap, and that tap releases the freeze instead of ordering.
//
// Made at the game state's start and kept loaded; it hears STATE_ACTIVE from when it is made until it
// is unloaded, and the combat base state shows it (not in the tool run mode, not during a cut-scene).
class FightFrame : public BaseWnd {
    RPG_WINDOW(FightFrame)
public:
    static constexpr double kAutoCastMs = 700;
    static constexpr double kTapLockMs = 500;
    static constexpr double kBlinkMs = 1000;
    static constexpr double kBlinkAlpha = 25.5;
    static constexpr double kLowHealth = 0.1;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onStateActive(const Value& args);
    void onStateDeactive(const Value& args);
    void onCombatGuideFreeze(const Value& args);
    void onFighterAdd(const Value& args);
    void onHpMpUpdate(const Value& args);
    void onFighterDead(const Value& args);
    void onFighterDieing(const Value& args);
    void onBuffUpdate(const Value& args);
    void onShowEnd(const Value& args);
    void onClickFighter(const Value& args);
    void onClickSkip(const Value& args);
    void onBlinkEnd(Object* action);

    // Box i's controls by name ("fight_3", "canShowSkill3", ...).
    static std::string boxName(int i);
    static std::string partName(const char* part, int i);

    // Combat id by box index (absent: empty box).
    std::map<int, int64_t> fighterList;
    // By combat id: 1 the hero's own, -1 another player's, 0 dying.
    std::map<int64_t, int> fighterStatus;
    // Ready flag by box button name.
    std::map<std::string, bool> controlDataTable;
    // Timer ids by box index.
    std::map<int, int> mAutoShowSkillTimer;
    std::map<int, int> clickOnSkill;
    struct RedFrameBlink {
        AlphaAction* action = nullptr;
        bool show = false;
        std::string name;
    };
    // The blink of each low-health frame, by frame name.
    std::map<std::string, RedFrameBlink> redFrameAction;
    // The tutorial's freeze: frozen, and the one box that takes taps then.
    bool state = false;
    int windowIndex = 0;

private:
    void readPositions();
    void refreshPanel();
    void refreshBox(int i);
    void drawEmptyBox(int i);
    void drawIcon(int i, const FightActor& fighter);
    void drawBar(int i, const char* bar, std::pair<int64_t, int64_t> value);
    void setReady(int i, bool ready);
    void followHealth(int i, std::pair<int64_t, int64_t> hp);
    void stopBlink(int i);
    // The box of a combat id among the six, 0 for none.
    int boxOf(int64_t combatId) const;
    int64_t fighterAt(int i) const;
    void startAutoCast(int i);
    void killTimer(std::map<int, int>& timers, int i);
    void killAllTimers();
    // Locks box i against taps and casts for 500 ms; false when it is locked already.
    bool lockBox(int i);
    void sendOrder(int64_t combatId);
    void fighterEvents(bool on);
};

}  // namespace rpg
