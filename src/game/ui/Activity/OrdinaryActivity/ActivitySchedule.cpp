/*
 * Turns a fixed table of activities, the time and a set of open flags into the sorted rows of one
 * tab. getActivityList walks the tab's keys, copies each matching table row, reads its flag by
 * activity id and lets checkOrdinaryActTime set state, slot and lead. The table's times count only
 * as starts: once a start has passed, the flag decides whether the row runs, and the end in
 * "11:00-13:00" is not read. Leads are negative seconds, so the largest is the nearest.
 */
#include "game/ui/Activity/OrdinaryActivity/ActivitySchedule.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "game/logic/Defines.h"
#include "game/logic/TimeUtil.h"

namespace rpg::activity_schedule {

namespace {

ActivityRow textRow(std::string key, int index, std::string title, std::string content, std::string introduction,
                    std::string bgpic, std::map<int, std::vector<std::string>> time) {
    ActivityRow r;
    r.key = std::move(key), r.index = index, r.type = kTextRow, r.title = std::move(title);
    r.content = std::move(content), r.introduction = std::move(introduction), r.bgpic = std::move(bgpic);
    r.time = std::move(time);
    return r;
}

ActivityRow pageRow(std::string key, int index, std::string title, std::string content, std::string bgpic,
                    std::map<int, std::vector<std::string>> time, std::string page) {
    ActivityRow r;
    // The copy into pageTitle must come before title is moved from, or it would read a string
    // already emptied.
    r.key = std::move(key), r.index = index, r.type = kPageRow, r.pageTitle = title, r.title = std::move(title);
    r.content = std::move(content), r.bgpic = std::move(bgpic), r.time = std::move(time), r.page = std::move(page);
    return r;
}

// A page row that opens a window of its own by name instead of a page of the host: it has no
// host title.
ActivityRow windowRow(std::string key, int index, std::string title, std::string content, std::string bgpic,
                      std::map<int, std::vector<std::string>> time, std::string window) {
    ActivityRow r = pageRow(std::move(key), index, std::move(title), std::move(content), std::move(bgpic),
                            std::move(time), std::move(window));
    r.pageTitle.clear();
    return r;
}

std::map<int, std::vector<std::string>> everyDay(std::vector<std::string> slots) { return {{kEveryDay, slots}}; }

// Days are 0 for Sunday to 6 for Saturday, the same form as the d % 7 keys of
// checkOrdinaryActTime; each day gets its own copy of the slots.
std::map<int, std::vector<std::string>> onDays(std::initializer_list<int> days, const std::vector<std::string>& slots) {
    std::map<int, std::vector<std::string>> m;
    for (int d : days) m[d] = slots;
    return m;
}

}  // namespace

// Gives hour and minute of the first time in the text: "11:00-13:00" gives 11 and 0, "8:30" gives
// 8 and 30. A colon counts only with a digit before it and two after it; without one the result is
// empty.
std::optional<std::pair<int, int>> slotStart(const std::string& text) {
    // The bound keeps text[i + 2] inside the string; a text shorter than three characters skips
    // the loop.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != ':' || !std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isdigit(static_cast<unsigned char>(text[i + 2])))
            continue;
        size_t from = i;
        while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
        if (from == i) continue;
        return std::pair{std::stoi(text.substr(from, i - from)), std::stoi(text.substr(i + 1, 2))};
    }
    return std::nullopt;
}

// Built on the first call and shared from then on; getActivityList writes state only into its own
// copies.
const std::vector<ActivityRow>& activityInfoList() {
    static const std::vector<ActivityRow> rows{
        textRow("BAOXIANG", 1, "SHIKONGBAOXIANG", "ACTIVITY_PRIZE_TIPS2", "SHIKONGBAOXIANG_TITLE",
                "rchd_bg_shikongbaoxiang", everyDay({"8:30", "11:30"})),
        textRow("QIANGDA", 2, "ZHILIQIANGDA", "ACTIVITY_PRIZE_TIPS1", "ZHILIQIANGDA_TITLE", "rchd_bg_zhiLiQianDa",
                everyDay({"9:00", "12:00", "14:00", "18:00", "20:00"})),
        textRow("LINGTILI", 3, "FENGSHENGZHENGCAN", "FENGSHENGZHENGCAN_TITLE1", "FENGSHENGZHENGCAN_TITLE",
                "rchd_bg_tiLi", everyDay({"11:00-13:00", "17:00-19:00"})),
        pageRow("ZHONGJIMOLONG", 4, "FINAL_DRAGON", "ACTIVITY_PRIZE_TIPS6", "rchd_bg_moLong", everyDay({"12:00-12:30"}),
                "FinalBossWindow"),
        textRow("DAOZEI", 5, "SHIKONGDAOZEI", "ACTIVITY_PRIZE_TIPS3", "SHIKONGDAOZEI_TITLE", "rchd_bg_shikongDaoZei",
                everyDay({"13:30", "17:30"})),
        pageRow("DATI", 6, "RICHANG_GUIZUDATI", "ACTIVITY_PRIZE_TIPS5", "rchd_bg_guizudati", everyDay({"13:00", "20:30"}),
                "AnswerQuestionWindow"),
        pageRow("SHENDIAN", 7, "LIGHT_TEMPLE_CONTENT2", "ACTIVITY_PRIZE_TIPS7", "rchd_bg_guangMing",
                everyDay({"21:30-22:00"}), "LightTempleWindow"),
        textRow("HDSHUANGBEI", 9, "HUNDUNSHUANGBEI", "HUNDUNSHUANGBEI_TITLE1", "HUNDUNSHUANGBEI_TITLE",
                "rchd_bg_hundunshijiei", onDays({2, 4, 6, 0}, {"19:00-20:00"})),
        pageRow("DOUJI", 10, "WARFARE_TITLE", "ACTIVITY_PRIZE_TIPS4", "rchd_bg_douJi", onDays({2, 4}, {"20:00"}),
                "WarfareWindow"),
        textRow("MODAOJILV", 13, "MAGIC_STONE_RATE_UP", "MAGIC_STONE_RATE_UP_TIPS", "MAGIC_STONE_RATE_UP_TITLE",
                "rchd_bg_moDao", onDays({6}, {"22:00-23:00"})),
        textRow("FAZHENJILV", 14, "FA_ZHEN_RATE_UP", "FA_ZHEN_RATE_UP_TIPS", "FA_ZHEN_RATE_UP_TITLE", "rchd_bg_faZhen",
                onDays({0}, {"22:00-23:00"})),
        windowRow("DEADFIELD", 19, "ABSOZONE_TITLE", "ABSOZONE_GUIZE", "rchd_bg_jueDuiLingYu", onDays({6}, {"18:30-19:00"}),
                  "AbsoZoneFrame"),
    };
    return rows;
}

// The order here does not decide the display order, which the sort in getActivityList sets. A key
// may have no row in the table, such as ZHENYING, and is then passed over. An unknown tab gets a
// static empty list, so the returned reference stays valid.
const std::vector<std::string>& tabKeys(const std::string& tab) {
    static const std::vector<std::string> daily{"BAOXIANG", "QIANGDA", "LINGTILI", "ZHONGJIMOLONG",
                                                "SHENDIAN", "DATI",    "DAOZEI"};
    static const std::vector<std::string> weekly{"DOUJI",        "HDSHUANGBEI",   "MODAOJILV",
                                                 "FAZHENJILV",   "ZHENYING",      "JUNCHUANZHAN",
                                                 "MOWUGONGCHENG", "PUZZLEPALACE", "DEADFIELD"};
    static const std::vector<std::string> none;
    if (tab == kDailyTab) return daily;
    if (tab == kWeeklyTab) return weekly;
    return none;
}

// This id, not the row's own index, selects the open flag; a key outside the map gives 0.
int activityIdOf(const std::string& key) {
    namespace I = OrdinaryActivityIndex;
    static const std::map<std::string, int> ids{
        {"BAOXIANG", I::BAOXIANG},       {"QIANGDA", I::QIANGDA},         {"LINGTILI", I::LINGTILI},
        {"ZHONGJIMOLONG", I::ZHONGJIMOLONG}, {"DAOZEI", I::DAOZEI},       {"DATI", I::DATI},
        {"SHENDIAN", I::SHENDIAN},       {"HDSHUANGBEI", I::HDSHUANGBEI}, {"DOUJI", I::DOUJI},
        {"MODAOJILV", I::MODAOJILV},     {"FAZHENJILV", I::FAZHENJILV},   {"ZHENYING", I::ZHENYING},
        {"JUNCHUANZHAN", I::JUNCHUANZHAN}, {"MOWUGONGCHENG", I::MOWUGONGCHENG},
        {"PUZZLEPALACE", I::PUZZLEPALACE}, {"DEADFIELD", I::DEADFIELD},
    };
    auto it = ids.find(key);
    return it == ids.end() ? 0 : it->second;
}

bool isOpen(const Value& flags, int actIndex) {
    const Value flag = flags.get(static_cast<int64_t>(actIndex));
    return flag.truthy();
}

// Daily rows visit today only; weekly rows the days from Sunday (7) down to Monday (1) that have
// slots. Slots go from the last of a day to its first; the first stop decides.
RowState checkOrdinaryActTime(const ActivityRow& row, int64_t now, bool open) {
    RowState r;
    const LocalDate at = localDateOf(now).value_or(LocalDate{});
    // Sunday becomes 7 so that it ends the week and day differences come out right; d % 7 turns it
    // back into the table's key 0.
    const int today = at.weekDay == 0 ? 7 : at.weekDay;
    std::vector<int> days;
    if (row.daily()) days.push_back(today);
    else
        for (int d = 7; d >= 1; --d)
            if (row.time.count(d % 7)) days.push_back(d);
    bool firstDay = true;
    for (int d : days) {
        const int key = row.daily() ? kEveryDay : d % 7;
        const std::vector<std::string>& slots = row.time.at(key);
        for (int k = static_cast<int>(slots.size()); k >= 1; --k) {
            // A slot without a readable time counts as starting at 0:00.
            const auto start = slotStart(slots[static_cast<size_t>(k - 1)]).value_or(std::pair{0, 0});
            // Positive once the start has passed, negative before it. On Wednesday at 10:00 a
            // Thursday 20:00 slot gives -86400 - 36000 = -122400, and the Tuesday one gives 86400
            // - 36000 = 50400. Seconds are left out, so the value is 0 for the whole starting
            // minute.
            const int64_t elapsed = int64_t{today - d} * 86400 + int64_t{at.hour - start.first} * 3600 +
                                    int64_t{at.minute - start.second} * 60;
            // Slots still to come are passed first, so the running slot is the latest one started:
            // with starts at 12:00 and 14:00, an open row at 13:00 runs in the 12:00 slot.
            if (elapsed >= 0 && open) {
                r.state = kRunning;
                r.timeIndex = TimeIndex{key, k};
                return r;
            }
            // The first slot visited is the last of the week, or of the day for a daily row. If it
            // has passed while the row is closed, nothing is left to wait for.
            if (elapsed > 0 && firstDay && k == static_cast<int>(slots.size())) {
                r.state = kDone;
                r.timeIndex.reset();
                return r;
            }
            // A start already passed must not replace the waiting slot found before it.
            if (elapsed > 0) continue;
            // Going backwards, the last slot written here is the next to start. At 13:00 a closed
            // row with 9:00, 12:00, 14:00, 18:00 and 20:00 passes -25200 and -18000 and ends on
            // slot 3 with -3600. An elapsed of 0 with the flag off also counts as waiting.
            r.leftTime = std::max(r.leftTime, elapsed);
            r.timeIndex = TimeIndex{key, k};
        }
        firstDay = false;
    }
    r.state = kWaiting;
    return r;
}

TabList getActivityList(const std::string& tab, int64_t now, const Value& flags) {
    TabList out;
    const std::vector<ActivityRow>& table = activityInfoList();
    for (const std::string& key : tabKeys(tab)) {
        auto it = std::find_if(table.begin(), table.end(), [&](const ActivityRow& r) { return r.key == key; });
        if (it == table.end()) continue;
        // A copy, because the table is shared by all calls and must keep its unset state fields.
        ActivityRow row = *it;
        row.actIndex = activityIdOf(key);
        const RowState s = checkOrdinaryActTime(row, now, isOpen(flags, row.actIndex));
        row.state = s.state, row.timeIndex = s.timeIndex, row.leftTime = s.leftTime;
        out.soonest = std::max(out.soonest, row.leftTime);
        out.rows.push_back(std::move(row));
    }
    // Higher state first; among the waiting rows those holding the soonest lead first; else by index.
    const int64_t soonest = out.soonest;
    // The state is negated so that higher states sort first. With a soonest lead of -3600, waiting
    // rows of index 5 at -3600, 6 at -7200 and 2 at -10800 come out as 5, 2, 6: only the nearest
    // start is preferred, the others follow their index. Rows that tie for the soonest lead also
    // go by index.
    auto rank = [soonest](const ActivityRow& r) {
        return std::tuple(-r.state, r.state == kWaiting && r.leftTime == soonest ? 0 : 1, r.index);
    };
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [&](const ActivityRow& a, const ActivityRow& b) { return rank(a) < rank(b); });
    return out;
}

}  // namespace rpg::activity_schedule
