/*
 * Runs the tutorial guides and keeps the red dots on buttons, the set of open functions and the
 * check for usable pet stones. A guide is a run of rows from GuideStepConfig: startGuides picks
 * one, and a timer tick then shows each step once its windows are ready and hides it once its end
 * condition holds. After the last step the guide's bit is set in the newbie record, the record is
 * sent and the next guide is sought. No guide starts until setNewbieRecord has been called, and a
 * lost connection stops the running one unrecorded.
 */
#include "game/logic/systems/GuideSystem.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GuideTables.h"
#include "game/logic/messages/QuestMessages.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

// Accepts either a number written as text or one of the building names below. The whole text must
// be the number: "12" gives 12, while "12a" stops the parse early, matches no name and gives 0.
// Empty and overflowing texts end at 0 too.
int GuideSystem::FuncIdByName(const std::string& funcIndex) {
    int id = 0;
    const char* end = funcIndex.data() + funcIndex.size();
    if (auto [p, ec] = std::from_chars(funcIndex.data(), end, id); ec == std::errc() && p == end) return id;
    static const std::pair<const char*, int> kBuildings[] = {
        {"hundun", GuideFuncDefine::FIELD_FUNC_HUNDUN},
        {"jingjichang", GuideFuncDefine::FIELD_FUNC_JINGJICHANG},
        {"tiankongzhita", GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA},
        {"yijitansuo", GuideFuncDefine::FIELD_FUNC_RELIC},
    };
    for (const auto& [name, funcId] : kBuildings)
        if (funcIndex == name) return funcId;
    return 0;
}

void GuideSystem::clearState() {
    // The keys are taken out first and the set emptied, so that each redraw finds its tip gone and
    // hides the dot. Redrawing before the set is empty would leave the dots showing.
    const std::set<std::string> keys = std::move(btnTips_);
    btnTips_.clear();
    for (const std::string& key : keys) drawBtnTips(key);
    open_.clear(), btnTipIndexes_.clear(), openTips_ = true, animBoxGone_ = Value();
    haveInvestment_ = false;
    stopGuide();
    // With recordKnown_ off, startGuides does nothing until the next record arrives, so one role's
    // progress is not applied to another.
    newbieRecord_ = 0, recordKnown_ = false;
}

// The key is remembered even when no button is bound to it yet; bindBtnTips draws the dot later.
void GuideSystem::showBtnList(const std::string& key) {
    btnTips_.insert(key);
    drawBtnTips(key);
}

void GuideSystem::clearBtnTips(const std::string& key) {
    btnTips_.erase(key);
    drawBtnTips(key);
}

void GuideSystem::bindBtnTips(const std::string& key, ui::Control* rootFrame, ui::Control* button) {
    if (!button) {
        Log::Error("GuideSystem.bindBtnTips %s: no button", key);
        return;
    }
    // Asking for the bound buttons also drops those that no longer exist. A button already bound
    // under this key is not added again and keeps its first root frame, but the dot is redrawn in
    // either case.
    const std::vector<ui::Control*> bound = btnTipsButtons(key);
    if (std::ranges::find(bound, button) == bound.end())
        tipButtons_.emplace(key, TipButton{ObjectRef(rootFrame), ObjectRef(button)});
    drawBtnTips(key);
}

std::vector<ui::Control*> GuideSystem::btnTipsButtons(const std::string& key) {
    std::vector<ui::Control*> buttons;
    auto [it, end] = tipButtons_.equal_range(key);
    while (it != end) {
        if (ui::Control* button = ui::controlOf(Value(it->second.button))) {
            buttons.push_back(button);
            ++it;
        } else {
            // A button that has gone leaves an empty reference. Its entry is removed during the
            // walk, and erase returns the next position to go on from.
            it = tipButtons_.erase(it);
        }
    }
    return buttons;
}

void GuideSystem::drawBtnTips(const std::string& key) {
    const bool shown = hasBtnTips(key);
    auto [it, end] = tipButtons_.equal_range(key);
    while (it != end) {
        ui::Control* button = ui::controlOf(Value(it->second.button));
        if (!button) {
            it = tipButtons_.erase(it);
            continue;
        }
        if (shown) {
            if (ui::Control* dot = UI_AddRedDot(ui::controlOf(Value(it->second.rootFrame)), button))
                dot->setVisible(true);
        } else if (ui::Control* dot = button->findChild(kRedDotName)) dot->setVisible(false);
        ++it;
    }
}

// Changes the set silently, while openFuncs fires GUIDE_FUNC_LIST_UPDATE when something new was
// opened.
void GuideSystem::setFuncOpen(int funcId, bool open) {
    if (open) open_.insert(funcId);
    else open_.erase(funcId);
}

void GuideSystem::openFuncs(const std::vector<int32_t>& funcIds) {
    bool opened = false;
    // The insert stands left of the || on purpose: on the right it would be skipped once opened is
    // true. With 3 already open, the ids 3, 5, 6 give false, true, true, all are in the set, and
    // one event follows.
    for (int32_t id : funcIds) opened = open_.insert(id).second || opened;
    if (opened) FireEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE);
}

void GuideSystem::showGuideStep(const std::string& overlay, const Value& record, const Value& target,
                                const std::string& rootWndName) {
    // The data goes in before the window is opened, so the window has its record and target when
    // it shows.
    windowHooks().callWindow(overlay, "setTipsData", Value::list({record, target, rootWndName}));
    windowHooks().openLoadedWindow(overlay);
}

void GuideSystem::hideGuideStep(const std::string& overlay, bool unload) {
    windowHooks().callWindow(overlay, "hideWnd", Value());
    if (unload) windowHooks().callWindow(overlay, "unLoadWnd", Value());
}

Value GuideSystem::callOverlay(const std::string& overlay, const std::string& operation, const Value& args) {
    return windowHooks().callWindow(overlay, operation, args);
}

Value GuideSystem::onAnimBoxDesotry(const Value& arg, bool) {
    animBoxGone_ = arg;
    return Value();
}

// ---- the tutorial's guides

namespace {
// The guide's own windows: a modal control of theirs holds no step back.
constexpr const char* kGuideWindows[] = {"GuideMaskFrame", "GuideTipsFrame", "AnimTipsFrame", "DramaTipsFrame",
                                         "ErrorDoTipsFrame"};
// The notes the entry brings come first: no step shows while one of them does.
constexpr const char* kEntryNotes[] = {"UpdateNoticeFrame", "NoticeListFrame"};

bool isGuideControl(const ui::Control* c) {
    // The first part of the path is the top window: "GuideTipsFrame/x" gives "GuideTipsFrame".
    // Without a slash the whole path is compared, and a null control gives an empty name that
    // matches nothing.
    const std::string top = c ? c->path().substr(0, c->path().find('/')) : "";
    for (const char* name : kGuideWindows)
        if (top == name) return true;
    return false;
}

ui::Control* controlAt(const std::string& path) {
    return path.empty() ? nullptr : ui::UiSystem::get().rootWindow()->findByPath(path);
}
}  // namespace

void GuideSystem::registerAnswers() {
    // Held by no owner, so the system may be released while they stand; each is registered once.
    static const EventHandler entered =
        makeEventHandler([](Object*, const Value& args) { GuideSystem::getInstance()->onHeroEnterGame(args); });
    static const EventHandler disconnected =
        makeEventHandler([](Object*, const Value& args) { GuideSystem::getInstance()->onGameDisconnect(args); });
    for (const auto& [event, handler] : {std::pair{EventDefine::HERO_ENTER_GAME, &entered},
                                         std::pair{EventDefine::GAME_DISCONNECT, &disconnected}}) {
        // The handlers are static, so a repeated call removes the very one it added before and
        // then adds it again. Without this step a second call would run each reaction twice.
        UnRegisterEvent(event, *handler, nullptr);
        RegisterEvent(event, *handler, nullptr);
    }
}

// A flag of its own is needed because 0 is a valid record: it means that no guide is done yet.
void GuideSystem::setNewbieRecord(int64_t record) {
    newbieRecord_ = record;
    recordKnown_ = true;
}

bool GuideSystem::isGuideDone(int64_t funcId) const {
    const int bit = FunctionSettingBit(funcId);
    // Shifts the guide's bit to the lowest place and tests it. With record 5 (binary 101), bit 2
    // is set and bit 1 is not. A function without a bit counts as not done, so startGuides has to
    // rule it out separately.
    return bit >= 0 && (newbieRecord_ >> bit & 1) != 0;
}

void GuideSystem::onHeroEnterGame(const Value&) { startGuides(); }

void GuideSystem::startGuides() {
    if (guide_ || !recordKnown_) return;
    // Collected by Id first, because the steps must run in Id order whatever order the table is
    // walked in. If an Id occurs twice, the first row met is kept.
    std::map<int64_t, GuideRow> byId;
    const Value table = GetDataTable("GuideStepConfig");
    if (const Table* t = table.tablePtr())
        for (const auto& [key, row] : *t) {
            if (!row.isTable()) continue;
            GuideRow r{row.get("Id").toInteger(), row.get("guide").toInteger(), row.get("step").toInteger(),
                       row.get("overlay").toString(),
                       row.get("window").toString(), row.get("target").toString(), row.get("endOn").toString(),
                       row.get("record")};
            byId.emplace(r.id, std::move(r));
        }
    int64_t chosen = 0;
    std::vector<GuideRow> rows;
    for (const auto& [id, r] : byId) {
        const int64_t funcId = r.guide;
        // The first row whose guide has a record bit, is not done and is open decides the guide;
        // after that only its rows are taken. If rows 1 to 4 belong to guides 10, 11, 12, 11 and
        // guide 10 is done, rows 2 and 4 are chosen.
        if (!chosen) {
            if (FunctionSettingBit(funcId) < 0 || isGuideDone(funcId) || !isFuncOpen(static_cast<int>(funcId))) continue;
            chosen = funcId;
        }
        if (funcId == chosen) rows.push_back(r);
    }
    if (!chosen) return;
    guide_ = chosen, rows_ = std::move(rows), at_ = 0, stepShown_ = false;
    Log::Debug("GuideSystem guide %d begins", guide_);
    guideTimer_ = Timer::getInstance()->setTimer(&GuideSystem::onGuideTick, this, kGuideTickMs);
}

int64_t GuideSystem::runningStepId() const { return guide_ && at_ < rows_.size() ? rows_[at_].id : 0; }

// Returns the index just past the current step, whose rows share one step number and are shown
// together. With steps 1, 1, 2 it gives 2 from index 0 and 3 from index 2. Rows of one step must
// be neighbours in Id order, or they run as separate steps.
size_t GuideSystem::stepEnd() const {
    size_t end = at_;
    while (end < rows_.size() && rows_[end].step == rows_[at_].step) ++end;
    return end;
}

bool GuideSystem::stepReady() const {
    WindowHooks& ui = windowHooks();
    for (const char* note : kEntryNotes)
        if (ui.isWindowShown(note)) return false;
    if (ui::Control* modal = ui::UiSystem::get().activeModal(); modal && !isGuideControl(modal)) return false;
    // Every row of the step has to be ready, since showStep puts them all up at once. A row with
    // no window or no target named does not wait for it.
    for (size_t i = at_; i < stepEnd(); ++i) {
        if (!rows_[i].window.empty() && !ui.isWindowShown(rows_[i].window)) return false;
        if (!rows_[i].target.empty()) {
            ui::Control* target = controlAt(rows_[i].target);
            if (!target || !target->isShown()) return false;
        }
    }
    return true;
}

bool GuideSystem::stepEnded() const {
    for (size_t i = at_; i < stepEnd(); ++i) {
        const std::string& end = rows_[i].endOn;
        const size_t colon = end.find(':');
        if (colon == std::string::npos) continue;
        const bool shown = windowHooks().isWindowShown(end.substr(colon + 1));
        // The text reads "shown:window" or "hidden:window". The first row with such a condition
        // decides alone, even when the answer is no; later rows count only if the earlier ones
        // have no colon or another word. A step with no condition does not end by itself.
        if (end.compare(0, colon, "shown") == 0) return shown;
        if (end.compare(0, colon, "hidden") == 0) return !shown;
    }
    return false;
}

void GuideSystem::showStep() {
    for (size_t i = at_; i < stepEnd(); ++i) {
        const GuideRow& r = rows_[i];
        // The target is looked up again at this moment instead of being kept from stepReady, and a
        // row without one passes nil to its overlay.
        ui::Control* target = controlAt(r.target);
        showGuideStep(r.overlay, r.record, target ? Value(static_cast<Object*>(target)) : Value(), r.window);
    }
    stepShown_ = true;
}

// Works on the rows at at_, so it has to run before the caller moves on to the next step.
void GuideSystem::hideStep() {
    for (size_t i = at_; i < stepEnd(); ++i) {
        const std::string& overlay = rows_[i].overlay;
        // The mask and the animated tip end with their own tap (hide, then unload); the pointer tip is
        // hidden and unloaded, the drama tip hidden.
        if (overlay == "GuideMaskFrame" || overlay == "AnimTipsFrame") callOverlay(overlay, "onClickTips");
        else hideGuideStep(overlay, overlay == "GuideTipsFrame");
    }
    windowHooks().hideWindow("ErrorDoTipsFrame");
    stepShown_ = false;
}

void GuideSystem::onGuideTick(double) {
    if (!guide_) return;
    if (!stepShown_) {
        if (stepReady()) showStep();
        return;
    }
    if (!stepEnded()) return;
    hideStep();
    at_ = stepEnd();
    if (at_ < rows_.size()) {
        if (stepReady()) showStep();  // a step whose window is there follows at once
        return;
    }
    // Copied because stopGuide sets guide_ to 0 while the id is still needed for the log.
    const int64_t done = guide_;
    // The shift count is not negative, as startGuides only picks guides that have a bit. Bit 1
    // turns a record of 5 into 7. The bit must be set before startGuides runs below, or the same
    // guide would be chosen again.
    newbieRecord_ |= int64_t{1} << FunctionSettingBit(done);
    // Clearing the guide also has to precede startGuides, which returns at once while one is
    // running.
    stopGuide();
    Log::Debug("GuideSystem guide %d done", done);
    sendRoleNewbieSettingRecord(newbieRecord_);
    startGuides();
}

// The guide's bit is not set here, so the guide counts as unfinished and starts again from its
// first step the next time.
void GuideSystem::onGameDisconnect(const Value&) {
    if (!guide_) return;
    if (stepShown_)
        for (size_t i = at_; i < stepEnd(); ++i) {
            const std::string& overlay = rows_[i].overlay;
            if (overlay == "GuideTipsFrame" || overlay == "DramaTipsFrame") callOverlay(overlay, "onGameNetFalseEvent");
            else callOverlay(overlay, "onClickTips");
        }
    windowHooks().hideWindow("ErrorDoTipsFrame");
    Log::Debug("GuideSystem guide %d stopped: the connection failed", guide_);
    stopGuide();
}

// Also called by clearState with no guide running; a timer id of 0 means there is nothing to kill.
void GuideSystem::stopGuide() {
    if (guideTimer_) Timer::getInstance()->killTimer(guideTimer_);
    guideTimer_ = 0, guide_ = 0, rows_.clear(), at_ = 0, stepShown_ = false;
}

ui::Control* UI_GetWindowByInfo(const Value& windowInfo) {
    const std::string root = windowInfo.get("rootWindow").toString();
    if (!windowInfo.get("rootWindow").isText() || root.empty()) return nullptr;
    ui::Control* frame = ui::UiSystem::get().rootWindow()->findChild(root);
    const Value inner = windowInfo.get("windowName");
    // Without a windowName the root frame itself is the answer, and if the frame is not found the
    // result is null.
    if (!frame || !inner.isText() || inner.text().empty()) return frame;
    return frame->findByPath(inner.text());
}

std::pair<bool, Value> GuideSystem::checkPetCanUseGem(int64_t petEntry) const {
    if (!isFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI)) return {false, Value::table()};
    return usableStones(PetSystem::getInstance()->getPetInfoEntry(petEntry).get("magicStoneActiveList"),
                        ItemSystem::getInstance()->getStore(itemRefStore::Gem)->getItemList());
}

// Slots are keyed by stone subtype, four in a row from ITEM_TYPE_MAGIC_STONE_BEGIN. If the first
// and third are Active and the only stone fits the third, the result is true with a table holding
// just the third subtype.
std::pair<bool, Value> GuideSystem::usableStones(const Value& slots, const std::vector<Item*>& stones) {
    Value usable = Value::table();
    if (!slots.isTable()) return {false, usable};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const int subtype = opItemSubType::ITEM_TYPE_MAGIC_STONE_BEGIN + i;
        const Value slot = slots.get(subtype);
        if (!slot.isNumber() || slot.toInteger() != opPetMagicStoneStatus::Active) continue;
        for (const Item* stone : stones)
            if (stone && stone->getRefProperty("subtype").toInteger() == subtype) {
                // One fitting stone settles the slot, so the search stops there and goes on with
                // the next slot.
                usable.set(subtype, true);
                any = true;
                break;
            }
    }
    return {any, usable};
}

}  // namespace rpg
