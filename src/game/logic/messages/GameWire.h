#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of game-server messages as plain records: the client's message classes take their
// fields from them, and the local game server writes the same records without the class model.

// One property of the hero as the game server sends it: numbers travel as 64-bit reals so large
// amounts stay exact, texts as texts, and the server's records for the hero (save records) as a key
// with a list of whole numbers or with one value of any kind in the saved-table text form.
struct HeroNumberField {
    std::string name;
    double value = 0;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};
struct HeroTextField {
    std::string name;
    std::string text;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("text", text);
    }
};
// A save record: `values` are its whole numbers, or `saved` is its one value as a saved-table text
// (docs/table-text.md: "'att'", "{[60001]=1;[60003]=0}", "{3;5;9}", "nil" to clear it). A record
// holds one form or the other; no numbers and no text clears it.
struct HeroSaveRecordField {
    HeroSaveRecordField() = default;
    HeroSaveRecordField(int32_t key, std::vector<int32_t> values, std::string saved = {})
        : key(key), values(std::move(values)), saved(std::move(saved)) {}
    int32_t key = 0;
    std::vector<int32_t> values;
    std::string saved;
    template <class V>
    void fields(V& v) {
        v("key", key);
        v("values", values);
        v("saved", saved);
    }
};

// The hero's changed properties; the first one the client gets is the hero's entry.
struct HeroInfoUpdateBody {
    template <class V>
    void fields(V& v) {
        v("numbers", numbers);
        v("texts", texts);
        v("saveRecords", saveRecords);
    }
    std::vector<HeroNumberField> numbers;
    std::vector<HeroTextField> texts;
    std::vector<HeroSaveRecordField> saveRecords;
};

// The game server's time, in seconds since the epoch.
struct ServerTimeBody {
    template <class V>
    void fields(V& v) {
        v("serverTime", serverTime);
    }
    uint32_t serverTime = 0;
};

// One activity the server runs, as it announces it at the entry: its ActivityDefine id, its
// times in seconds since the epoch (0: none set) and what else the activity's objects read, as a
// saved-table text ("" for nothing).
struct ActivityAnnounceField {
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("startTime", startTime);
        v("endTime", endTime);
        v("info", info);
    }
    std::string id;
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    std::string info;
};

// The activities running on the server (G2C_ACTIVITY_LIST), sent after the entry answer.
struct ActivityListBody {
    template <class V>
    void fields(V& v) {
        v("activities", activities);
    }
    std::vector<ActivityAnnounceField> activities;
};

// Which of these activity ids (OrdinaryActivityIndex) are open now (C2G_ACTIVITY_TIME_INFO); the
// server answers with the generic event ACTIVITY_STATE_LIST {stateList = {[id] = true, ...}}.
struct ActivityTimeInfoBody {
    template <class V>
    void fields(V& v) {
        v("actIndexList", actIndexList);
    }
    std::vector<int32_t> actIndexList;
};

// One line of the world boss's damage board: the player, the look of the pet that fought (a pet
// entry), the damage dealt and its share of all damage in per cent.
struct WorldBossRankField {
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("body", body);
        v("damage", damage);
        v("percent", percent);
    }
    std::string name;
    int32_t body = 0;
    double damage = 0;
    double percent = 0;
};

// The world boss's damage board (G2C_WORLDBOSS_DAMAGE_RANK): the last hit (body 0: none yet) and
// the lines, best first.
struct WorldBossRankBody {
    template <class V>
    void fields(V& v) {
        v("lastKillName", lastKillName);
        v("lastKillBody", lastKillBody);
        v("ranks", ranks);
    }
    std::string lastKillName;
    int32_t lastKillBody = 0;
    std::vector<WorldBossRankField> ranks;
};

// A request without fields (a circle turn, the circle's entry, a goal handed in).
struct EmptyBody {
    template <class V>
    void fields(V&) {}
};

// The generic answer of both servers (G2C_FIRE_EVENT, L2C_FIRE_EVENT): an event name and its
// argument record in the saved-table text form (docs/table-text.md).
struct ServerEventBody {
    template <class V>
    void fields(V& v) {
        v("eventName", eventName);
        v("record", record);
    }
    std::string eventName;
    String64k record;
};

}  // namespace rpg
