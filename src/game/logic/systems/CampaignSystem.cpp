/*
 * Answers questions about the story campaign by combining the `CampaignConfig` table with the
 * hero's progress, and stores what the server tells of formations, first clears and stars.
 * Progress is a single number, curOpen_: stages below it are won and the stage equal to it is
 * open, so stage ids have to rise in playing order. Chapters have no table of their own here;
 * their names, maps and states are worked out from the stage rows that carry their chapterId.
 * Server answers are checked in full before they change anything, and formation and first-clear
 * answers then fire an event.
 */
#include "game/logic/systems/CampaignSystem.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/FightSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

std::string CampaignSystem::getCampaignName(int campaignId) const {
    Value row = GetDataRow("CampaignConfig", campaignId);
    return row.isNil() ? "" : row.get("name").toString();
}

// A stage without an entry in stars_ gives 0 stars, whether it was never won or the server has not
// told of it yet.
std::pair<int, int> CampaignSystem::getCampaignStarLevel(int campaignId) const {
    auto it = stars_.find(campaignId);
    return {it == stars_.end() ? 0 : it->second, kMaxStars};
}

int CampaignSystem::getMapWithChapterId(int chapterId) const {
    const Value rows = GetDataTable("CampaignConfig");
    // Chapter ids start at 1, so 0 or less is refused before the scan and cannot match a row whose
    // chapterId is 0.
    if (!rows.isTable() || chapterId <= 0) return 0;
    for (const auto& [key, row] : *rows.tablePtr())
        if (row.get("chapterId").toInteger() == chapterId) return static_cast<int>(row.get("mapId").toInteger());
    return 0;
}

std::pair<bool, bool> CampaignSystem::isChapterPass(int chapterId) const {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable() || chapterId <= 0) return {false, false};
    // `passed` starts true and falls with the first stage not won, so a chapter without stages
    // would count as passed; `any` prevents that. With curOpen_ = 5 and stages 4, 5 and 6, stage 4
    // is won and 5 is open, giving (false, true). At curOpen_ = 7 the result is (true, true).
    bool any = false, open = false, passed = true;
    for (const auto& [key, row] : *rows.tablePtr()) {
        if (row.get("chapterId").toInteger() != chapterId) continue;
        const int id = static_cast<int>(key.toInteger());
        any = true;
        open = open || isCampaignOpen(id);
        passed = passed && isCampaignPass(id);
    }
    return {any && passed, open};
}

bool CampaignSystem::isChapterNonePass(int chapterId) const {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable()) return true;
    for (const auto& [key, row] : *rows.tablePtr())
        if (row.get("chapterId").toInteger() == chapterId && isCampaignPass(static_cast<int>(key.toInteger())))
            return false;
    return true;
}

namespace {
// Every `CampaignConfig` row in id order, with its id.
template <class F>
void forEachStage(F&& visit) {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable()) return;
    std::vector<std::pair<int, Value>> stages;
    for (const auto& [key, row] : *rows.tablePtr())
        if (row.isTable()) stages.emplace_back(static_cast<int>(key.toInteger()), row);
    // Sorting makes the visiting order independent of how the table iterates, which getChapterName
    // and getCurCampaignList rely on. Only the ids are compared, so the rows need no ordering of
    // their own.
    std::ranges::sort(stages, {}, &std::pair<int, Value>::first);
    for (const auto& [id, row] : stages) visit(id, row);
}
}  // namespace

// A chosen chapter of 0 means no choice, and the chapter of the furthest open stage is used.
// Before any stage is open that looks up stage 0, which gives 0 when the table has no such row.
int CampaignSystem::getCurChapter() const {
    if (curChapter_ != 0) return curChapter_;
    return getLocalCharpterId(curOpen_).first;
}

std::vector<int> CampaignSystem::getCurChapterList(std::optional<int> mapId) const {
    // Only a missing argument means the current map; an explicit 0 asks for map 0.
    const int map = mapId.value_or(curMap_);
    std::vector<int> chapters;
    forEachStage([&](int, const Value& row) {
        const int chapter = static_cast<int>(row.get("chapterId").toInteger());
        // Stages of one chapter repeat its id, so each chapter is taken once. Stages with chapters
        // 2, 1, 2 collect 2, 1, which the sort below turns into 1, 2.
        if (row.get("mapId").toInteger() == map && chapter > 0 && std::ranges::find(chapters, chapter) == chapters.end())
            chapters.push_back(chapter);
    });
    std::ranges::sort(chapters);
    return chapters;
}

std::vector<int> CampaignSystem::getCurCampaignList(int chapterId) const {
    std::vector<int> stages;
    forEachStage([&](int id, const Value& row) {
        if (row.get("chapterId").toInteger() == chapterId) stages.push_back(id);
    });
    return stages;
}

std::string CampaignSystem::getChapterName(int chapterId) const {
    std::string name;
    bool found = false;
    forEachStage([&](int, const Value& row) {
        // forEachStage cannot be stopped early, so `found` makes the later rows do nothing. It is
        // set even when the first stage has no chapterName: the result is then "" and not the name
        // from a later stage.
        if (found || row.get("chapterId").toInteger() != chapterId) return;
        found = true;
        name = row.get("chapterName").isNil() ? "" : row.get("chapterName").toString();
    });
    return name;
}

std::pair<int, int> CampaignSystem::getLocalCharpterId(int campaignId) const {
    const Value row = GetDataRow("CampaignConfig", campaignId);
    if (!row.isTable()) return {0, 0};
    return {static_cast<int>(row.get("chapterId").toInteger()), static_cast<int>(row.get("mapId").toInteger())};
}

std::pair<bool, Value> CampaignSystem::isThereNextFunc() const {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable()) return {false, Value()};
    // 0 stands for nothing found yet, which works because stage ids start at 1.
    int best = 0;
    Value func;
    for (const auto& [key, row] : *rows.tablePtr()) {
        const int id = static_cast<int>(key.toInteger());
        const Value f = row.get("funcIndex");
        // Keeps the lowest id seen so far, since the rows are not visited in id order. If stages
        // 12, 7 and 9 all qualify and come in that order, 12 is taken, 7 replaces it and 9 is
        // skipped.
        if (f.isNil() || f.toString().empty() || isCampaignPass(id) || (best && id >= best)) continue;
        best = id;
        func = f;
    }
    if (!best) return {false, Value()};
    return {true, Value::list({func, best})};
}

// ---- battle queues ----

void CampaignSystem::registerAnswers() {
    onGameAnswer(opCodes::G2C_CAMPAIGN_ARRAY, &CampaignSystem::onCampaignArray, this);
    onGameAnswer(opCodes::G2C_CAMPAIGN_FIRST_PASS, &CampaignSystem::onCampaignFirstPass, this);
    onGameAnswer(opCodes::G2C_CAMPAIGN_STARS, &CampaignSystem::onCampaignStars, this);
}

// `list` is taken by value, so the caller's formation stays as it is. resize does both jobs: eight
// entries lose the last two, and four gain two zeros. The entries themselves are not checked.
PetArray FitPetArray(PetArray list, const std::string& who, const std::string& what) {
    if (list.size() != static_cast<size_t>(PET_COUNT)) {
        Log::Error("%s: %s given %d entries, kept as %d", who, what, list.size(), PET_COUNT);
        list.resize(PET_COUNT, 0);
    }
    return list;
}

// Type 0 stands for the current queue, so the result for 0 changes with setArrayType.
std::optional<PetArray> CampaignSystem::getCampaignArray(int type) const {
    auto it = arrays_.find(type == 0 ? arrayType_ : type);
    if (it == arrays_.end()) return std::nullopt;
    return it->second;
}

void CampaignSystem::updateCampaignArray(const PetArray& list, int type) {
    // Resolved once, so that the stored key and the event name the same queue and listeners get
    // the actual type in place of the 0 that was passed.
    const int queueType = type == 0 ? arrayType_ : type;
    arrays_[queueType] = FitPetArray(list, "CampaignSystem.updateCampaignArray", "queue " + std::to_string(queueType));
    FireEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, Value::record({{"queueType", queueType}}));
}

// A stored formation of six empty slots counts as none, unlike in getCampaignArray, which returns
// it.
bool CampaignSystem::isExsitArray(int type) const {
    auto it = arrays_.find(type == 0 ? arrayType_ : type);
    return it != arrays_.end() && std::ranges::any_of(it->second, [](int64_t entry) { return entry > 0; });
}

void CampaignSystem::onCampaignArray(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_CAMPAIGN_ARRAY>(message);
    if (!m) return;
    // Stricter than updateCampaignArray, which would cut or pad a wrong length: a server answer
    // must fit exactly. Queue 0 is refused because the call below would read it as the current
    // queue and overwrite that one.
    if (m->queueType <= 0 || m->array.size() != static_cast<size_t>(PET_COUNT) ||
        std::ranges::any_of(m->array, [](int32_t entry) { return entry < 0; })) {
        Log::Error("G2C_CAMPAIGN_ARRAY: queue %d with %d entries is malformed, answer dropped", m->queueType,
                   m->array.size());
        return;
    }
    updateCampaignArray(PetArray(m->array.begin(), m->array.end()), m->queueType);
}

void CampaignSystem::onCampaignFirstPass(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_CAMPAIGN_FIRST_PASS>(message);
    if (!m) return;
    if (m->campaignId <= 0 || m->name.empty()) {
        Log::Error("G2C_CAMPAIGN_FIRST_PASS: stage %d with name \"%s\" is malformed, answer dropped", m->campaignId,
                   m->name);
        return;
    }
    const Value record = Value::record({{"campaignId", m->campaignId},
                                        {"name", m->name},
                                        {"videoId", static_cast<int64_t>(m->videoId)},
                                        {"roleId", static_cast<int64_t>(m->roleId)}});
    // Stored before the event, so getFirstPass already returns the new record to listeners. A
    // later answer for the same stage replaces the earlier one.
    setFirstPass(m->campaignId, record);
    FireEvent(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, record);
}

void CampaignSystem::onCampaignStars(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_CAMPAIGN_STARS>(message);
    if (!m) return;
    // A separate pass checks every entry before the second loop stores any. If the second of two
    // entries has 4 stars, the first is not stored either.
    for (const CampaignStarField& s : m->stars)
        if (s.campaignId <= 0 || s.star < 0 || s.star > kMaxStars) {
            Log::Error("G2C_CAMPAIGN_STARS: stage %d with %d stars is malformed, answer dropped", s.campaignId, s.star);
            return;
        }
    // Stages the answer leaves out keep the stars they had, and no event is fired from here.
    for (const CampaignStarField& s : m->stars) setCampaignStarLevel(s.campaignId, s.star);
}

}  // namespace rpg
