#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/systems/ActivitySystem.h"
#include "support/WindowTest.h"

namespace rpg::test {

// Mine records as the relic answers hand them to the relic object. The hero is 10001.
namespace relic_sample {
inline constexpr int64_t kHero = 10001;

inline Value monster(int area, int id, int size = opRelicMineType::Big, int lock = 0) {
    return Value::record({{"areaID", area}, {"id", id}, {"relicType", size}, {"lockState", lock}});
}

// A player's mine: `holder` the holder id, taken `ago` seconds before `now`, producing `entry`.
inline Value held(int area, int id, int64_t holder, const std::string& name, int64_t now, int64_t ago = 0,
                  int size = opRelicMineType::Small, int64_t entry = 1, double amount = 0, int code = 1) {
    Value info = Value::table();
    info.set(1, holder), info.set(2, name), info.set(3, 30), info.set(4, 0), info.set(6, 0), info.set(8, 1200),
        info.set(9, 301);
    return Value::record({{"areaID", area}, {"id", id}, {"relicType", size}, {"lockState", 0},
                          {"occupationTime", now - ago},
                          {"produce", Value::list({Value(code), Value::list({Value(entry), Value(amount)})})},
                          {"playerInfo", info}, {"defenceQueue", Value::list({301, 18000, 0, 0, 0, 0})}});
}

// Three areas: area 1 with a monster's, an attacked monster's, the hero's (with a prize due), another
// player's and a protected mine; the hero holds mine 3 of area 1.
inline void fill(int64_t now) {
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    if (!relic) return;
    Value mine = held(1, 3, kHero, "Hero", now, 1800, opRelicMineType::Small, 1, 300.5);
    mine.set("prizeInfo", Value::list({Value(8101), Value(now + 125)}));
    Value other = held(1, 2, 20002, "Ann", now, 5400, opRelicMineType::Middle, 8101, 12.6, 2);
    other.get("playerInfo").set(4, 7), other.get("playerInfo").set(5, "Iron Wolves"), other.get("playerInfo").set(6, 10);
    Value shielded = held(1, 8, 20004, "Cid", now, 600, opRelicMineType::Small, 1, 80, 4);
    shielded.set("protectInfo", Value::list({Value(1), Value(now + 3000)}));
    relic->setSummary(3, 24, 1, 3, Value::list({Value::record({{"areaID", 1}, {"id", 2}, {"endTime", now + 3725},
                                                                {"prize", 8102}, {"count", 2}})}));
    relic->setAreaList(1, Value::list({monster(1, 1), other, mine, monster(1, 4, opRelicMineType::Big, 1),
                                       monster(1, 5), held(1, 6, 20003, "Bob", now, 9000, opRelicMineType::Small, 8102, 20.2, 3),
                                       monster(1, 7, opRelicMineType::Middle), shielded}));
}
// A loss of the save record `relicMineFailed`: mine `mine` of `area` taken by `taker` `ago` seconds
// before `now`, with its prize flag and mine type.
inline Value loss(int area, int mine, int64_t taker, const std::string& name, int64_t now, int64_t ago, int flag = 1,
                  int type = opRelicMineType::Small) {
    return Value::list({Value(area), Value(mine), Value(taker), Value(name), Value(now + 172800 - ago), Value(flag), Value(type)});
}

// The hero record's save records with the given losses as `relicMineFailed`.
inline Value lossRecords(const Value& losses) {
    Value records = Value::table();
    records.set(opSaveRecordKey::relicMineFailed, Value::list({losses}));
    return records;
}

// A haul ranking row.
inline Value rankRow(int64_t id, const std::string& name, int64_t entry, double amount, const std::string& legion = "") {
    return Value::record({{"plrId", id}, {"body", 301}, {"name", name}, {"level", 30}, {"factName", legion},
                          {"proItem", entry}, {"proNum", amount}});
}

// A combat team member record as QUERY_MEMBER_LIST lists it.
inline Value member(int64_t id, const std::string& name, int64_t body = 301) {
    return Value::record({{"playerId", id}, {"playerName", name}, {"playerBody", body}});
}
}  // namespace relic_sample

}  // namespace rpg::test

namespace rpg::test {

// The relic windows over the sample game, with the relic object made as the entry's announcement
// makes it, the sample mines told and the clock at kNow.
class RelicTest : public WindowTest {
protected:
    static constexpr int64_t kNow = 1800000000;

    void SetUp() override {
        WindowTest::SetUp();
        setServerTime(kNow);
        if (!GetActivityAs<RelicActivity>(ActivityDefine::Relic))
            ActivitySystem::getInstance()->addActivity(RelicActivity::New(ActivityDefine::Relic));
        relic_sample::fill(kNow);
    }
    RelicActivity* relic() { return GetActivityAs<RelicActivity>(ActivityDefine::Relic); }
    std::string richText(const std::string& path) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control(path));
        return rich ? rich->plainText() : "<no rich text at " + path + ">";
    }
    std::string markup(const std::string& path) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control(path));
        return rich ? rich->markup() : "<no rich text at " + path + ">";
    }
    // A rich text's words as one line: rows and wraps left out.
    static std::string flat(std::string text) {
        std::erase(text, '\n');
        return text;
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isVisible();
    }
};

}  // namespace rpg::test
