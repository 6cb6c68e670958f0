#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/FogForestMessages.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg {

// The misty forest (`ActivityDefine::MiWuSenLin`): a layer climb with doors, a boss, two skills,
// area tasks, questions, layer prizes and a point shop. The object keeps the forest record, the
// layer prize states, the forest points and the pets' health as the server last told them, and
// hands each to the forest windows that show it (`setPlayerData`, `setPrizeProgress`,
// `setFogForestPoint`, `setPetListHP`); the entry's record shows the bars. It keeps the calls it
// got ("requestStart", "hideDoorsAndBoss", "updateScene", ...), the scene's doors and boss being
// drawn by nobody yet.
class MiWuSenLinActivity : public RecordingActivity {
    RPG_CLASS(MiWuSenLinActivity)
public:
    // The windows the forest shows while the player is inside it.
    static const std::vector<const char*>& forestWindows();

    // Asks to enter the forest (C2G_FOG_FOREST_START); the entry's record then shows the bars.
    void requestStart();
    // Takes the player out of the forest (C2G_FOG_FOREST_STOP): the forest's windows hide.
    void requestStop();
    // The scene's doors and boss: hidden while a layer transition plays, drawn again from the record.
    void hideDoorsAndBoss();
    void updateScene();
    bool doorsAndBossShown() const { return sceneShown_; }
    // Opens the fight preparation of the current layer with the record and the pets' health (the
    // scene's door or boss answers a touch with it).
    void prepareFight();

    Value getPlayerData() const { return playerData_; }
    Value getPrizeProgress() const { return prizeProgress_; }
    Value getPetListHP() const { return petHp_; }
    int64_t getFogForestPoint() const { return point_; }
    bool isInside() const { return inside_; }

    // The answers' side: each keeps its value and hands it to the windows that show it.
    void setPlayerData(const Value& record, bool enter);
    void setPrizeProgress(const Value& states);
    void setFogForestPoint(int64_t point);
    void setPetListHP(const Value& list);

private:
    Value playerData_ = Value::table();
    Value prizeProgress_ = Value::table();
    Value petHp_ = Value::table();
    int64_t point_ = 0;
    bool inside_ = false;
    bool sceneShown_ = true;
};

// Reads the forest's answers whole, checks them and hands them to the forest's object.
class FogForestAnswers : public GameSystem {
    RPG_CLASS(FogForestAnswers)
public:
    // A pet health list names at most this many pets, a prize map this many layers.
    static constexpr size_t kMaxEntries = 1000;

    void registerAnswers() override;
    void onInfo(NetDispatcher* dispatch, MessageBase* message);
    void onPrize(NetDispatcher* dispatch, MessageBase* message);
    void onPoint(NetDispatcher* dispatch, MessageBase* message);
    void onPetHp(NetDispatcher* dispatch, MessageBase* message);

    // Whether a forest record holds sound values where it holds them; `why` names the first fault.
    static bool checkRecord(const Value& record, std::string& why);
};

}  // namespace rpg
