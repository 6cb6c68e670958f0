/*
 * Shows queued skill casts as boards stacked in a column, driven by one 100 ms timer. A cast
 * enters boardList and opens the window; onTick then clears expired boards, fades the rest and
 * lets at most one waiting cast enter per tick. Boards are kept for reuse until dropBoards: a name
 * moves between curBoardList, the column from oldest to newest, and boardQueue, the free list. The
 * stamps in boardTime are readings of nowTime, so restarting that clock must go together with
 * emptying the column.
 */
#include "game/ui/Fight/FightSkillBoardFrame.h"

#include <algorithm>
#include <array>

#include "engine/ui/Control.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/SkillSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
// One board: the black frame (made in code, one per slot in use) and what stands on it.
ElemInfo boardFrame(const std::string& name) {
    using T = ui::ControlType;
    // Starts hidden and one board width left of the frame, at x -160, so the slide to x 0 brings
    // it in from outside.
    return {.index_type = T::Window, .name = name, .x = -FightSkillBoardFrame::kBoardW,
            .y = FightSkillBoardFrame::kBottomY, .w = FightSkillBoardFrame::kBoardW,
            .h = FightSkillBoardFrame::kBoardH, .rect_color = "black", .visible = false};
}

const std::array<ElemInfo, 3>& boardParts() {
    using T = ui::ControlType;
    static const std::array<ElemInfo, 3> parts{{
        {.index_type = T::Label, .name = "icon", .x = 0, .y = 0, .w = 80, .h = 80},
        {.index_type = T::Label, .name = "skillId", .x = 80, .y = 0, .w = 80, .h = 40, .font = "ht_20_cc",
         .color = "white"},
        {.index_type = T::Label, .name = "skillName", .x = 80, .y = 40, .w = 80, .h = 40, .font = "ht_20_cc",
         .color = "white"},
    }};
    return parts;
}

Value moveData(float startX, float startY, float endX, float endY) {
    return Value::record({{"startX", startX}, {"startY", startY}, {"endX", endX}, {"endY", endY},
                          {"moveType", "inertional"}});
}
}  // namespace

WindowDesc FightSkillBoardFrame::describe() {
    return {.path = "Fight/FightSkillBoardFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void FightSkillBoardFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kBoardW, windowCount * kStepY, 0, 300);
    mRootFrame->setTouchPassThrough(true);
}

void FightSkillBoardFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // A repeated show while the timer runs must leave nowTime alone, or the boards on screen would
    // have their stay measured from the wrong start.
    if (timeId) return;
    nowTime = 0;
    timeId = Timer::getInstance()->setTimer(&FightSkillBoardFrame::onTick, this, kTickMs, true);
    // The first tick, run at once, may have found nothing to show and hidden the window already.
    if (!mVisible) killTimer();
}

// Casts still waiting in boardList are kept for the next show; only the boards on screen are
// cleared.
void FightSkillBoardFrame::onHide() {
    killTimer();
    nowTime = 0;
    // Boards still standing go back to the free list, so the next show starts from an empty column.
    for (const std::string& name : std::vector<std::string>(curBoardList)) clearBoard(name);
    // clearBoard does not reset this flag itself, and left set it would keep onTick from letting a
    // cast in after the next show.
    someWindowRun = false;
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FightSkillBoardFrame::onShowSkill(const Value& args) {
    const int64_t skillId = args["skillId"].toInteger();
    if (!SkillSystem::getInstance()->isSkillShowBoard(skillId)) return;
    boardList.push_back({skillId, args["entryId"].toInteger()});
    showWnd();
}

Value FightSkillBoardFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "onShowSkill") return BaseWnd::layerCall(operation, args);
    onShowSkill(args);
    return Value(true);
}

void FightSkillBoardFrame::onTick(double elapsed) {
    nowTime += elapsed;
    if (boardList.empty() && curBoardList.empty()) {
        hideWnd();
        return;
    }
    // Works on a copy because clearBoard erases from curBoardList. A board entered at nowTime 300
    // goes at the first tick that reads 2300 or more.
    for (const std::string& name : std::vector<std::string>(curBoardList))
        if (nowTime - boardTime[name] >= MAX_STAY_TIME) clearBoard(name);
    for (const std::string& name : curBoardList) fadeBoard(name);
    if (curBoardList.size() >= windowCount || boardList.empty() || someWindowRun) return;
    enterBoard();
}

void FightSkillBoardFrame::onSlideInEnd() { someWindowRun = false; }

ui::Control* FightSkillBoardFrame::boardPart(const std::string& board, const std::string& part) const {
    auto it = parts_.find(board);
    return it == parts_.end() ? nullptr : it->second[part];
}

// A free board, or a new one when none is free (named by the count on screen, so at most three).
std::string FightSkillBoardFrame::takeBoard() {
    if (!boardQueue.empty()) {
        std::string name = boardQueue.front();
        boardQueue.pop_front();
        return name;
    }
    // With the free list empty, all boards made so far are on screen, so the count plus one is an
    // unused name: with two standing it is skillBoard3. enterBoard must therefore call this before
    // it adds to curBoardList.
    std::string name = "skillBoard" + std::to_string(curBoardList.size() + 1);
    const ElemInfo frame = boardFrame(name);
    ui_util::CreateElem({&frame, 1}, mRootFrame, mElemList, this);
    ui::Control* board = mElemList[name];
    // Part names repeat from board to board, so each board keeps its parts in its own list, apart
    // from mElemList.
    ui_util::CreateElem(boardParts(), mRootFrame, parts_[name], this, board);
    // The icon draws whatever image it is given later.
    ui_util::CreateWidgetImagePtr(parts_[name]["icon"], "");
    // Made once per board and run again at each entry; its end callback is what lets the following
    // cast in.
    showAction[name] = MoveAction::New(board, kSlideMs, moveData(-kBoardW, kBottomY, 0, kBottomY),
                                       &FightSkillBoardFrame::onSlideInEnd, this);
    return name;
}

void FightSkillBoardFrame::clearBoard(const std::string& name) {
    // The upward move is deleted, as enterBoard makes a new one each time, while the slide-in is
    // only stopped because the board will run it again.
    stopMoveUp(name);
    if (MoveAction* slide = showAction[name]) slide->stop();
    boardTime[name] = 0;
    if (ui::Control* board = mElemList[name]) {
        board->setVisible(false);
        board->setAlpha(255);
    }
    for (const char* part : {"icon", "skillId", "skillName"}) {
        if (ui::Control* c = boardPart(name, part)) {
            c->setImage("");
            c->setTitle("");
        }
    }
    std::erase(curBoardList, name);
    boardQueue.push_back(name);
}

void FightSkillBoardFrame::fadeBoard(const std::string& name) {
    // Opacity falls in a straight line over the last 500 ms: 400 left gives 255 * 400 / 500 = 204,
    // 100 left gives 51.
    const double remaining = MAX_STAY_TIME - (nowTime - boardTime[name]);
    if (remaining > kFadeMs || remaining < kLastFadeStepMs) return;
    if (ui::Control* board = mElemList[name]) board->setAlpha(static_cast<float>(255 * remaining / kFadeMs));
}

void FightSkillBoardFrame::enterBoard() {
    const std::string name = takeBoard();
    const Entry entry = boardList.front();
    boardList.pop_front();
    for (const std::string& older : curBoardList) {
        ui::Control* board = mElemList[older];
        if (!board) continue;
        // The former move is stopped and deleted before the position is read and its map entry
        // replaced, so two moves never pull on one board. From the bottom slot a board steps from
        // y 175 to 90, then to 5.
        stopMoveUp(older);
        const float x = board->x(), y = board->y();
        boardAction[older] = MoveAction::New(board, kSlideMs, moveData(x, y, x, y - kStepY));
        boardAction[older]->run();
    }
    // Added after the loop, so the new board is not moved up with the older ones.
    curBoardList.push_back(name);

    if (ui::Control* icon = boardPart(name, "icon"))
        icon->setImage(PetSystem::getInstance()->getPetIconImage(entry.entryId).first);
    if (ui::Control* id = boardPart(name, "skillId")) id->setTitle(std::to_string(entry.skillId));
    if (ui::Control* skill = boardPart(name, "skillName"))
        skill->setTitle(SkillSystem::getInstance()->getSkillName(entry.skillId));
    ui::Control* board = mElemList[name];
    board->setAlpha(255);
    board->setVisible(true);
    someWindowRun = true;
    // The stay is counted from here, so the 200 ms slide is part of the two seconds.
    boardTime[name] = nowTime;
    showAction[name]->run();
}

void FightSkillBoardFrame::stopMoveUp(const std::string& name) {
    auto it = boardAction.find(name);
    if (it == boardAction.end()) return;
    if (it->second) {
        it->second->stop();
        Delete(it->second);
    }
    boardAction.erase(it);
}

void FightSkillBoardFrame::killTimer() {
    if (timeId && Timer::getInstance()->isRunning(timeId)) Timer::getInstance()->killTimer(timeId);
    timeId = 0;
}

// The boards go with the root frame at unload; their actions and lists go here.
void FightSkillBoardFrame::dropBoards() {
    // Both onUnLoad and destory come here; the maps are cleared after the deletes, so a second
    // call finds nothing left to delete.
    killTimer();
    for (auto& [name, action] : boardAction)
        if (action) Delete(action);
    for (auto& [name, action] : showAction)
        if (action) Delete(action);
    boardAction.clear();
    showAction.clear();
    boardTime.clear();
    parts_.clear();
    curBoardList.clear();
    boardQueue.clear();
    someWindowRun = false;
    nowTime = 0;
}

}  // namespace rpg

