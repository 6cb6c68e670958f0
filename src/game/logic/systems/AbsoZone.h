#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/AbsoZoneMessages.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg {

// Whether a value is a table with at least one entry (the zone's records are empty until answered).
inline bool hasEntries(const Value& v) {
    const Table* t = v.tablePtr();
    return t && !t->empty();
}

// The abso zone (`ActivityDefine::AbsoZone`): a Saturday zone of layers with three waves each. The
// object keeps the server's layer record (the lobby's), the field record inside the zone (the
// battle screen's) and the current countdown, hands each new record to the window that shows it,
// and passes the personal milestone list on to the lobby.
class AbsoZoneActivity : public RecordingActivity {
    RPG_CLASS(AbsoZoneActivity)
public:
    // The week positions of the opening (Saturday 18:30:00) and the close (Saturday 19:00:00).
    static int64_t openWeekTime();
    static int64_t closeWeekTime();
    static constexpr int64_t kOpenSpan = 1800;

    void init(Args& args);
    void destory();

    // The layer record {layer}, empty until the server answered C2G_DEAD_FIELD_LAYER_INFO.
    Value getLayerInfo() const { return layerInfo_; }
    // True while the zone can be entered: announced and inside its announced times.
    bool isActivityOpen() const;
    // The field record inside the zone, empty until the server answered C2G_DEAD_FIELD_INFO.
    Value getFieldInfo() const { return fieldInfo_; }
    // The current countdown {beginTime, deadLineTime}.
    Value getTimeInfo() const { return timeInfo_; }
    // The model of a layer's monster at a 0-based wave ("" when the layer's row has none).
    std::string getCurMonterModel(int64_t layer, int64_t order) const;
    // A field of a layer's row of AbsoZoneConfig, or nil.
    Value getAbsoZoneRef(int64_t layer, const std::string& key) const;

    // The answers' side: each stores its record and tells the window that shows it.
    void setLayerInfo(const Value& info);
    void setFieldInfo(const Value& info, bool enter);
    void setTimeInfo(int64_t beginTime, int64_t deadLineTime);
    void onLayerPassed(int64_t layer);

private:
    void onExciteData(const Value& args);

    Value layerInfo_ = Value::table();
    Value fieldInfo_ = Value::table();
    Value timeInfo_ = Value::table();
};

// Reads the zone's answers whole, checks them and hands them to the zone's object.
class AbsoZoneAnswers : public GameSystem {
    RPG_CLASS(AbsoZoneAnswers)
public:
    // Skill ids run 1 to 5; a field record names at most this many pets.
    static constexpr int kMaxSkill = 5;
    static constexpr size_t kMaxPets = 200;

    void registerAnswers() override;
    void onLayerInfo(NetDispatcher* dispatch, MessageBase* message);
    void onFieldInfo(NetDispatcher* dispatch, MessageBase* message);
    void onTimeInfo(NetDispatcher* dispatch, MessageBase* message);
    void onPass(NetDispatcher* dispatch, MessageBase* message);

    // Whether a field record holds what the battle screen reads, with sound values; `why` names
    // the first fault.
    static bool checkField(const Value& info, std::string& why);
};

}  // namespace rpg
