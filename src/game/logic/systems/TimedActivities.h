#pragma once
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/SealedGround.h"

namespace rpg {

// The activity objects of the timed events. Each is made from the server's announcement like the
// others (ActivitySystem) and holds its times and `info`; each keeps the calls its pages make
// ("setTips false", "beginStart"), and an event's screens add what else they
// call.

// The world quiz (`ActivityDefine::AnswerQuestion`).
class AnswerQuestionActivity : public RecordingActivity {
    RPG_CLASS(AnswerQuestionActivity)
public:
    // The flag its page hands over before a state query (false) and before the player's entry
    // (true); what it means is the quiz's own.
    void setTips(bool flag) {
        note(flag ? "setTips true" : "setTips false");
        tips_ = flag;
    }
    bool getTips() const { return tips_; }
    // Joins the quiz (its page's Enter), and leaves it (its map screen).
    void beginStart();
    void beginStop();

private:
    bool tips_ = false;
};

// The solo tournament (`ActivityDefine::Warfare`).
class WarfareActivity : public RecordingActivity {
    RPG_CLASS(WarfareActivity)
public:
    // The tournament's stage as last told (0 before any).
    int getStage() const { return stage_; }
    void setStage(int stage) { stage_ = stage; }

private:
    int stage_ = 0;
};

// The tournament of teams of three (`ActivityDefine::TeamWarfare`).
class TeamWarfareActivity : public WarfareActivity {
    RPG_CLASS(TeamWarfareActivity)
public:
    // Opens the tournament's team screen.
    void enterWudouFrame() { note("enterWudouFrame"); }
    // Whether the tournament runs now (tests set it).
    bool isStart() const { return started_; }
    void setStart(bool started) { started_ = started; }

private:
    bool started_ = false;
};

// The cross-server tournament (`ActivityDefine::GlobalWarfare`).
class GlobalWarfareActivity : public WarfareActivity {
    RPG_CLASS(GlobalWarfareActivity)
};

// The cross-server legion war (`ActivityDefine::GlobalLegion`): a legion-war map like the home one.
class GlobalLegionActivity : public LegionWarfareActivity {
    RPG_CLASS(GlobalLegionActivity)
};

// The monster siege (`ActivityDefine::MonAggress`).
class MonAggressActivity : public RecordingActivity {
    RPG_CLASS(MonAggressActivity)
public:
    // Asks to end the hero's revive wait for diamonds, from the wait dialog `window`.
    void quickRestore(const Object* window) { noteWithWindow("quickRestore", window); }
};

// The abso zone (`ActivityDefine::AbsoZone`).
class AbsoZoneActivity : public RecordingActivity {
    RPG_CLASS(AbsoZoneActivity)
};

// The misty forest (`ActivityDefine::MiWuSenLin`).
class MiWuSenLinActivity : public RecordingActivity {
    RPG_CLASS(MiWuSenLinActivity)
};

// Defines the classes above (the layer's start, after defineHudActivityClasses).
void defineTimedActivityClasses();

}  // namespace rpg
