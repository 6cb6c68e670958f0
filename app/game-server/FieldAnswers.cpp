// The field's small requests: the free stamina of a claim period (power-claims.csv, the server's
// local clock, once a period a day), a world-map entry (map-entries.csv; the role's map is kept),
// the answer to a daily activity's entry notice, and the chaos world's death penalty, which the
// local server never sets, so there is nothing to clear.
#include "game-server/Features.h"
#include "game-server/RequestBodies.h"
#include "game/logic/Defines.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {

struct PowerClaimRow {
    static constexpr const char* kFile = "power-claims.csv";
    std::string start;
    std::string end;
    int32_t power = 0;
    template <class V>
    void fields(V& v) {
        v("start", start);
        v("end", end);
        v("power", power);
    }
    std::string check() const {
        const auto from = minutesOf(start), to = minutesOf(end);
        return from && to && *from < *to && power > 0 ? "" : "start before end, power above 0";
    }
};

// A world-map entry: the map it leads to (the client's MapEnterList `inMapId`), the map's size in
// cells and the cell the hero arrives at.
struct MapEntryRow {
    static constexpr const char* kFile = "map-entries.csv";
    int32_t index = 0;
    int32_t mapId = 0;
    int32_t width = 0, height = 0, heroX = 0, heroY = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("mapId", mapId);
        v("width", width);
        v("height", height);
        v("heroX", heroX);
        v("heroY", heroY);
    }
    std::string check() const {
        if (index <= 0 || mapId <= 0) return "index and mapId above 0";
        return width > 0 && height > 0 && heroX >= 0 && heroY >= 0 && heroX < width && heroY < height
                   ? ""
                   : "a size above 0 and an arrival cell on the map";
    }
};


// The role's field standing: the claims taken and the map it entered last.
struct FieldState {
    static constexpr const char* kKey = "field";
    static constexpr const char* kFile = nullptr;
    int32_t claimDay = -1;            // the local day the claims count for (days since the epoch)
    std::vector<int32_t> claimed;     // the periods (rows) claimed that day
    int32_t mapId = 0;
    template <class V>
    void fields(V& v) {
        v("claimDay", claimDay);
        v("claimed", claimed);
        v("mapId", mapId);
    }
};

// C2G_ROLE_GET_POWER: the stamina of the period open now, once.
void claimPower(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const std::optional<LocalDate> at = localDateOf(a.now());
    if (!at) return a.refuse("no local time");
    const int now = at->hour * 60 + at->minute;
    const auto& rows = a.table<PowerClaimRow>();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (now < minutesOf(rows[i].start).value_or(0) || now >= minutesOf(rows[i].end).value_or(0)) continue;
        FieldState& f = a.part<FieldState>();
        const int32_t day = at->year * 400 + at->month * 32 + at->day;
        if (f.claimDay != day) f.claimDay = day, f.claimed.clear();
        const auto period = static_cast<int32_t>(i);
        if (std::find(f.claimed.begin(), f.claimed.end(), period) != f.claimed.end())
            return a.refuse("claimed this period");
        f.claimed.push_back(period);
        a.setHero("power", a.hero("power") + rows[i].power);
        return;
    }
    a.refuse("no claim period now");
}

// C2G_MAP_ENTER: a world-map entry of the table; the hero is moved to its map at its arrival cell.
void enterMap(Answer& a) {
    IndexBody in;
    if (!a.read(in)) return;
    const auto& rows = a.table<MapEntryRow>();
    const auto row = std::ranges::find(rows, in.index, &MapEntryRow::index);
    if (row == rows.end()) return a.refuse("no map entry " + std::to_string(in.index));
    a.part<FieldState>().mapId = row->mapId;
    a.note("enters map " + std::to_string(row->mapId));
    a.fireEvent("HERO_ENTER_SERVERMAP", Value::record({{"mapId", row->mapId},
                                                       {"width", row->width},
                                                       {"height", row->height},
                                                       {"heroX", row->heroX},
                                                       {"heroY", row->heroY}}));
}

// C2G_DAILY_ENTER_NOTICE_RET: the team widget's answer to the sky tower's entry notice.
void enterNoticeAnswer(Answer& a) {
    IndexBody in;
    if (!a.read(in)) return;
    if (in.index != opDailyIndex::Six) return a.refuse("no daily activity " + std::to_string(in.index));
    a.note("the sky tower's notice answered");
}

// C2G_ROBBER_CLEAR_PUNISH
void clearPenalty(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.refuse("no penalty runs");
}

}  // namespace

void fieldAnswers(FeatureSetup& s) {
    s.part<FieldState>();
    s.table<PowerClaimRow>();
    s.table<MapEntryRow>();
    s.answer(opCodes::C2G_ROLE_GET_POWER, &claimPower);
    s.answer(opCodes::C2G_MAP_ENTER, &enterMap);
    s.answer(opCodes::C2G_DAILY_ENTER_NOTICE_RET, &enterNoticeAnswer);
    s.answer(opCodes::C2G_ROBBER_CLEAR_PUNISH, &clearPenalty);
}

}  // namespace rpg::tools
