/*
 * Shows how a pet was obtained: above, the source pet with the candidates it can lead to; below,
 * the chain of tasks and chosen options that ended in the pet held in petEntry. setLastTask
 * prepares the data by inverting the advance relation and walking the task table backwards, and
 * refreshFrame then draws it. Boxes and connector segments come from numbered pools of controls
 * created once, so each refresh hides them and starts taking again from number 1. Connectors are
 * laid grey to the choices on offer and then green along the path taken.
 */
#include "game/ui/Task/PetInviteReviewFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/AdvanceTree.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kWidth = 640;
constexpr float kHeight = 960;
constexpr float kCandidateY = 210;
// Task boxes are centred within this width, slightly less than the 610 of the scroll view. A box
// 190 wide goes to x 200.
constexpr float kChainWidth = 590;
constexpr float kSegment = 7;
// Grey marks connectors to everything on offer, green the branch that was taken.
constexpr const char* kGrey = "huiDian01";
constexpr const char* kGreen = "lvDian";
constexpr const char* kNameFont = "ht_18_cc_stroke_ublack";
const XmlStyle kBoxStyle{.default_color = "oldlace", .defalut_font = "ht_18_cc_stroke_ublack", .no_change_font = true};

std::string numbered(const char* prefix, int i) { return prefix + std::to_string(i); }

ElemInfo label(std::string name, std::string parent, float x, float y, float w, float h, std::string image = "") {
    return {.index_type = T::Label, .name = std::move(name), .parent = std::move(parent), .x = x, .y = y, .w = w,
            .h = h, .scale_image = std::move(image), .overflow = true};
}

// A picture set at run time (heads, frames, connector segments).
ElemInfo picture(std::string name, std::string parent, float x, float y, float w, float h) {
    return {.index_type = T::ImageBox, .name = std::move(name), .parent = std::move(parent), .x = x, .y = y, .w = w,
            .h = h, .overflow = true};
}

// The label is 64 wider than a head, so a name placed 32 to the left of its head is centred on it.
// The x - 32 used when placing names depends on this 64.
ElemInfo nameLabel(std::string name, std::string parent, float x, float y) {
    return {.index_type = T::Label, .name = std::move(name), .parent = std::move(parent), .x = x, .y = y,
            .w = PetInviteReviewFrame::kHead + 64, .h = 24, .font = kNameFont, .color = "white", .overflow = true};
}

// The controls in their drawing order: the panels first, the pet tree's segments over the upper one,
// the pets, the chain view's pools inside the scroll view.
std::vector<ElemInfo> reviewControls() {
    const float head = PetInviteReviewFrame::kHead;
    std::vector<ElemInfo> c;
    c.push_back(label("upPanel", "", 27, 62, 585, 300, "tips_xinXiDi"));
    // Position and size here are placeholders; createLineToWnds sets both when it takes a segment.
    for (int i = 1; i <= PetInviteReviewFrame::MAX_LINE_PET_NUM; ++i)
        c.push_back(picture(numbered("linePet", i), "", 0, 0, kSegment, kSegment));
    c.push_back(picture("pinZhiKuang", "", 276, 82, head, head));
    c.push_back(picture("pet_head", "", 276, 82, head, head));
    c.push_back(nameLabel("petName", "", 244, 154));
    for (int k = 1; k <= PetInviteReviewFrame::kCandidates; ++k) {
        // Frames and heads carry an underscore before the number, names and marks do not:
        // "pet_head_2" but "petName2". refreshFrame builds the same names and must follow any
        // change. The x of 0 is provisional.
        c.push_back(picture("pinZhiKuang_" + std::to_string(k), "", 0, kCandidateY, head, head));
        c.push_back(picture("pet_head_" + std::to_string(k), "", 0, kCandidateY, head, head));
        c.push_back(nameLabel(numbered("petName", k), "", 0, kCandidateY + 72));
        c.push_back(label(numbered("delete", k), "", 0, kCandidateY - 20, 28, 28, "weiYaoQing"));
    }
    c.push_back(label("tipBar", "", 37, 312, 566, 44, "xianJiXinXiDiTiao"));
    c.push_back(label("tanHao", "", 47, 318, 32, 32, "tanHao"));
    c.push_back({.index_type = T::Label, .name = "tipText", .x = 85, .y = 318, .w = 510, .h = 32,
                 .titleKey = "PET_INVITE_REVIEW_TIP", .font = "ht_18_lc_stroke_ublack", .color = "white"});
    c.push_back(label("downPanel", "", 14, 370, 612, 436, "tips_xinXiDi03"));
    c.push_back({.index_type = T::ScrollWidget, .name = "scrollView", .x = 15, .y = 378, .w = 610, .h = 420});
    c.push_back(label("scrollView_bar", "", 618, 378, 6, 420, "changDuTiao"));
    c.push_back(picture("finalPetPinZhi", "scrollView", 0, 0, head, head));
    c.push_back(picture("finalPetHead", "scrollView", 0, 0, head, head));
    c.push_back(nameLabel("finalPetName", "scrollView", 0, 0));
    for (int i = 1; i <= PetInviteReviewFrame::MAX_NUM; ++i) {
        c.push_back(label(numbered("taskBG", i), "scrollView", 0, 0, 176, 40, "renWuMingZiTiao"));
        // The text is a child of its box, so its 8, 8 counts from the box corner and it moves
        // along when the box is placed.
        c.push_back({.index_type = T::RichDisplayer, .name = numbered("task", i), .parent = numbered("taskBG", i),
                     .x = 8, .y = 8, .w = 160, .h = 24, .overflow = true});
    }
    for (int i = 1; i <= PetInviteReviewFrame::MAX_LINE_NUM; ++i)
        c.push_back(picture(numbered("line", i), "scrollView", 0, 0, kSegment, kSegment));
    for (int i = 1; i <= PetInviteReviewFrame::MAX_OPTION_NUM; ++i) {
        c.push_back(label(numbered("optionBG", i), "scrollView", 0, 0, 168, 40, "renWuXuanXiangTiao"));
        c.push_back({.index_type = T::RichDisplayer, .name = numbered("option", i),
                     .parent = numbered("optionBG", i), .x = 8, .y = 8, .w = 160, .h = 24, .overflow = true});
    }
    return c;
}

// Connector code turns these values straight into positions for its segments, so both ends and the
// segments need the same parent: the window itself for the pet tree, scrollView for the chain.
ui::Rect rectOf(const ui::Control* c) { return ui::Rect::xywh(c->x(), c->y(), c->width(), c->height()); }

// The left edge of a box of `width` centred under `under`: the wider of the two sticks out by half
// the difference, rounded down, on the left; equal widths share the left edge.
float centredLeft(const ui::Rect& under, float width) {
    // Under a box from 200 to 376, which is 176 wide, a width of 120 gives 200 + 28 = 228 and a
    // width of 200 gives 200 - 12 = 188.
    const float w = under.right - under.left;
    const float stick = std::floor(std::abs(width - w) / 2);
    return width > w ? under.left - stick : under.left + stick;
}
}  // namespace

WindowDesc PetInviteReviewFrame::describe() {
    return {.path = "Task/PetInviteReviewFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = reviewControls()};
}

// ---- life

void PetInviteReviewFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PET_INVITE_REVIEW"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &PetInviteReviewFrame::onReturnBtnClick, this);
    createControls();
}

void PetInviteReviewFrame::onUnLoad() {}

void PetInviteReviewFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    refreshFrame();
}

void PetInviteReviewFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// ---- operations

void PetInviteReviewFrame::setLastTask(int64_t taskId) {
    // Prepares data and draws nothing; the next refreshFrame shows it. petEntry must be set before
    // this call, because the source pet is found from it. The relation comes first, since the task
    // chain calls sourcePet, which reads dstToSrcPet.
    lastTask = taskId;
    initPetRelation();
    initPetTaskChain();
}

void PetInviteReviewFrame::showReviewFrame() {
    FightSystem* fight = FightSystem::getInstance();
    // During a fight the window is put off until the fight ends. The handler calls this method
    // again instead of showWnd, so if another fight is running by then it waits once more.
    if (fight->isFight()) {
        fight->addEndFightHandler(
            [](Object* owner, const Value&) {
                if (auto* self = dynamic_cast<PetInviteReviewFrame*>(owner)) self->showReviewFrame();
            },
            this);
        return;
    }
    showWnd();
}

void PetInviteReviewFrame::onReturnBtnClick(const Value&) { hideWnd(); }
void PetInviteReviewFrame::onCloseFrame(const Value&) { hideWnd(); }

void PetInviteReviewFrame::initPetRelation() {
    srcToDstPet = advance_tree::AdvanceRelation();
    // Turns the relation round for sourcePet: 1 leading to 2 and 3 becomes 2 to 1 and 3 to 1. A
    // target listed under two sources keeps the one met last.
    dstToSrcPet.clear();
    for (const auto& [src, targets] : srcToDstPet)
        for (int64_t dst : targets) dstToSrcPet[dst] = src;
}

int64_t PetInviteReviewFrame::sourcePet() const {
    auto it = dstToSrcPet.find(petEntry);
    // 0 stands for a pet that is no target in the relation. Callers do not test for it and use it
    // as an entry in their table lookups.
    return it == dstToSrcPet.end() ? 0 : it->second;
}

void PetInviteReviewFrame::initPetTaskChain() {
    petTaskList.clear();
    petTaskChain.clear();
    const int64_t source = sourcePet();
    const int64_t first = GetDataRow("PetConfig", source).get("taskId").toInteger();
    // Collects the rows of the source pet, not of the pet obtained, because the tasks belong to
    // the pet that was advanced. Both the walk below and markedOption search this list.
    if (const Table* rows = GetDataTable("TaskHeroConfig").tablePtr())
        for (const auto& [key, row] : *rows)
            if (row.get("hero").toInteger() == source) petTaskList.push_back(row);

    // Back from the last task to the first, one row a step; the walk ends after as many steps as
    // the pet has rows, so a table that loops, or never reaches the first task, shows what it found.
    petTaskChain.push_back(lastTask);
    int64_t reached = lastTask;
    for (size_t steps = 0; reached != first && steps < petTaskList.size(); ++steps) {
        // Looks for a row that leads to the task reached so far. With rows 10 to 11 and 11 to 12,
        // first task 10 and last task 12, the walk gathers 12, 11, 10. If several rows lead to the
        // same task, the first in the list is taken.
        auto it = std::find_if(petTaskList.begin(), petTaskList.end(),
                               [reached](const Value& row) { return row.get("nextTask").toInteger() == reached; });
        if (it == petTaskList.end()) break;
        reached = it->get("curTask").toInteger();
        petTaskChain.push_back(reached);
    }
    // Puts the tasks in playing order, which markedOption relies on when it takes the following
    // element as the next task. The chain holds at least lastTask.
    std::reverse(petTaskChain.begin(), petTaskChain.end());
}

// ---- refresh

void PetInviteReviewFrame::placeHead(const std::string& frame, const std::string& head, const std::string& name,
                                     int64_t entry) {
    // The system returns the head first and the frame second, while this method takes the frame's
    // control name first.
    const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(entry);
    if (ui::Control* c = mElemList[frame]) c->setImage(frameImage);
    if (ui::Control* c = mElemList[head]) c->setImage(headImage);
    if (ui::Control* c = mElemList[name]) c->setTitle(GetDataRow("PetConfig", entry).get("Name").text());
}

void PetInviteReviewFrame::refreshFrame() {
    // Data can be set before the controls exist; the refresh made by onShow then draws it.
    if (!isLoaded()) return;
    // A shorter chain uses fewer boxes and segments than the one before, so the whole pools are
    // hidden before any are taken.
    for (int i = 1; i <= MAX_NUM; ++i)
        for (const char* prefix : {"taskBG", "task"})
            if (ui::Control* c = mElemList[numbered(prefix, i)]) c->setVisible(false);
    for (int i = 1; i <= MAX_OPTION_NUM; ++i)
        for (const char* prefix : {"optionBG", "option"})
            if (ui::Control* c = mElemList[numbered(prefix, i)]) c->setVisible(false);
    for (int i = 1; i <= MAX_LINE_NUM; ++i)
        if (ui::Control* c = mElemList[numbered("line", i)]) c->setVisible(false);
    for (int i = 1; i <= MAX_LINE_PET_NUM; ++i)
        if (ui::Control* c = mElemList[numbered("linePet", i)]) c->setVisible(false);
    // Both pools hand out segments from number 1 again. This must happen before the first
    // connector of a refresh, or the numbers run on until the pool is used up.
    lineAvailable[PetTree] = lineAvailable[Chain] = 1;

    const int64_t source = sourcePet();
    placeHead("pinZhiKuang", "pet_head", "petName", source);
    placeHead("finalPetPinZhi", "finalPetHead", "finalPetName", petEntry);

    // For a source without targets this adds an empty list, and no candidate is drawn. Sorting in
    // place puts the candidates in order of entry, whatever order the relation had.
    std::vector<int64_t>& candidates = srcToDstPet[source];
    std::sort(candidates.begin(), candidates.end());
    if (candidates.size() > static_cast<size_t>(kCandidates))
        Log::Error("PetInviteReviewFrame.refreshFrame %d candidates, %d shown", candidates.size(), kCandidates);
    const int n = std::min(static_cast<int>(candidates.size()), kCandidates);
    PetSystem* pets = PetSystem::getInstance();
    std::vector<ui::Control*> frames;
    ui::Control* obtained = nullptr;
    for (int k = 1; k <= kCandidates; ++k) {
        const std::string slot = std::to_string(k);
        ui::Control* frame = mElemList["pinZhiKuang_" + slot];
        ui::Control* head = mElemList["pet_head_" + slot];
        ui::Control* name = mElemList[numbered("petName", k)];
        ui::Control* mark = mElemList[numbered("delete", k)];
        if (!frame || !head || !name || !mark) continue;
        const bool used = k <= n;
        for (ui::Control* c : {frame, head, name, mark}) c->setVisible(used);
        if (!used) continue;
        const int64_t entry = candidates[static_cast<size_t>(k - 1)];
        const Value row = GetDataRow("PetConfig", entry);
        frame->setImage("kuang_" + row.get("Quality").toString());
        // A gold pet that the pet system does not report as present keeps its identity hidden: a
        // substitute picture for the head and no name. Its quality frame is still shown.
        if (row.get("Quality").toInteger() == opPetQuality::gold && !pets->isPetExitsInEntry(entry)) {
            head->setImage("wenHao");
            name->setTitle("");
        } else {
            head->setImage(pets->getPetIconImage(entry).first);
            name->setTitle(row.get("Name").text());
        }
        head->setEnabled(entry == petEntry);
        // The first term centres n heads with gaps of 30, and 118 is the step to the next, so the
        // row is centred only while kHead + 30 equals 118. With a head of 88, three pets would
        // start at 158, 276 and 394.
        const float x = std::floor((kWidth - kHead * n - 30.0f * (n - 1)) / 2) + 118.0f * (k - 1);
        frame->setPos(x, kCandidateY);
        head->setPos(x, kCandidateY);
        name->setPos(x - 32, kCandidateY + 72);
        mark->setPos(x + 30, kCandidateY - 20);
        // Overrides the visibility set for the whole slot above: the mark belongs on the
        // candidates that were not obtained.
        mark->setVisible(entry != petEntry);
        frames.push_back(frame);
        // Stays null if petEntry is not among the candidates shown, and then no green branch is
        // drawn.
        if (entry == petEntry) obtained = frame;
    }
    ui::Control* sourceFrame = mElemList["pinZhiKuang"];
    if (sourceFrame) {
        // Grey goes to all the shown candidates first. The green branch then takes later segments
        // of the same pool, which were created later and so lie over the grey ones.
        createLineToWnds(sourceFrame, frames, PetTree, kGrey);
        if (obtained) createLineToWnds(sourceFrame, {obtained}, PetTree, kGreen);
    }
    for (const char* c : {"pinZhiKuang", "pet_head", "petName"})
        if (ui::Control* control = mElemList[c]) control->setVisible(true);
    // Comes after the pools are reset and the final pet has its pictures; the chain only places
    // that pet and draws its connectors.
    refreshInviteChain();
}

int PetInviteReviewFrame::markedOption(size_t k) const {
    // k counts from 1 and must not exceed the chain's length. The result is the number of the
    // option chosen in that task, from 1, or 0 when no row matches, which marks nothing.
    const size_t n = petTaskChain.size();
    const int64_t task = petTaskChain[k - 1];
    if (k < n) {
        const int64_t next = petTaskChain[k];
        // Between two tasks, the choice is the row that leads from this one to the next. Its
        // option field is the key of another row of the same table, and that row holds the option
        // number.
        for (const Value& row : petTaskList)
            if (row.get("curTask").toInteger() == task && row.get("nextTask").toInteger() == next)
                return static_cast<int>(GetDataRow("TaskHeroConfig", row.get("option")).get("originOption").toInteger());
        return 0;
    }
    // The last task leads to a pet and not to a task, so the row is found by its pet and carries
    // the option number itself.
    for (const Value& row : petTaskList)
        if (row.get("pet").toInteger() == petEntry) return static_cast<int>(row.get("originOption").toInteger());
    return 0;
}

// Fills a box of the chain view with its text; the box takes the text's size and its margins.
ui::Control* PetInviteReviewFrame::fillBox(const std::string& box, const std::string& text, const std::string& markup,
                                           float margin) {
    ui::Control* frame = mElemList[box];
    auto* displayer = elem<ui::RichDisplayer>(text);
    if (!frame || !displayer) return nullptr;
    displayer->clear();
    // Back to the full starting size before the text is laid out, because the previous refresh
    // shrank the control to fit its old text.
    displayer->setSize(160, 24);
    displayer->addText(XmlConverter::parseText(markup, kBoxStyle));
    displayer->scrollToLastRow();
    // The margin also tells the kinds of box apart: tasks pass 16 and options 8. A caller with
    // another margin falls on one side of this test.
    const bool option = margin < 16;
    if (option) displayer->scrollToTop();
    // For a layout 100 wide and 20 high, a task's text becomes 102 by 20 and its box 118 by 36; an
    // option's text becomes 102 by 22 and its box 110 by 38.
    displayer->setSize(displayer->layoutWidth() + 2, displayer->allRowsHeight() + (option ? 2 : 0));
    displayer->setPos(8, 8);
    frame->setSize(displayer->width() + margin, displayer->height() + 16);
    frame->setVisible(true);
    displayer->setVisible(true);
    return frame;
}

void PetInviteReviewFrame::refreshInviteChain() {
    auto* view = elem<ui::ScrollArea>("scrollView");
    if (!view) return;
    startY = 10;
    // Option boxes are numbered through the whole chain, not per task, so this counter lives
    // outside the loop.
    int nextOption = 1;
    ui::Control* previousMarked = nullptr;
    ui::Control* pending = nullptr;
    const size_t n = petTaskChain.size();
    if (n > static_cast<size_t>(MAX_NUM))
        Log::Error("PetInviteReviewFrame.refreshInviteChain %d tasks, %d shown", n, MAX_NUM);
    for (size_t k = 1; k <= n && k <= static_cast<size_t>(MAX_NUM); ++k) {
        const int64_t task = petTaskChain[k - 1];
        const int marked = markedOption(k);
        const Value dialogue = GetDataTable("DialogBoxConfig").get(task);
        // The last line of the task's dialogue supplies both the name in the task box and the
        // options to choose from; entries count from 1, so the length is its index.
        const Value line = dialogue.get(static_cast<int64_t>(dialogue.len()));
        ui::Control* box = fillBox(numbered("taskBG", static_cast<int>(k)), numbered("task", static_cast<int>(k)),
                                   Localize_cns("TASK") + ":" + line.get("Name").text(), 16);
        if (!box) continue;
        box->setPos(std::floor((kChainWidth - box->width()) / 2), startY);
        if (k > 1 && previousMarked) createLineToWnds(previousMarked, {box}, Chain, kGreen);

        std::vector<ui::Control*> options;
        ui::Control* markedBox = nullptr;
        for (int i = 1; i <= 4; ++i) {
            const std::string text = line.get("Option" + std::to_string(i)).text();
            // Gaps are skipped but the numbers stay: with options 1 and 3 filled, two boxes
            // appear, labelled 1 and 3. This keeps i comparable with the number from markedOption.
            if (text.empty()) continue;
            if (nextOption > MAX_OPTION_NUM) {
                Log::Error("PetInviteReviewFrame.refreshInviteChain more than %d options", MAX_OPTION_NUM);
                break;
            }
            ui::Control* option = fillBox(numbered("optionBG", nextOption), numbered("option", nextOption),
                                          "#little_space" + std::to_string(i) + ":" + text, 8);
            ++nextOption;
            if (!option) continue;
            options.push_back(option);
            if (i == marked) markedBox = option;
        }

        // The options hang 40 below the task box.
        const ui::Rect b = rectOf(box);
        const float top = b.bottom + 40;
        float tallest = 0;
        for (ui::Control* o : options) tallest = std::max(tallest, o->height());
        switch (options.size()) {
        case 0: startY = b.bottom + 40; break;
        case 1: options[0]->setPos(centredLeft(b, options[0]->width()), top); break;
        case 2:
            // Both options lie outside the task box, 4 beyond its left and right edges, whatever
            // their own widths.
            options[0]->setPos(b.left - 4 - options[0]->width(), top);
            options[1]->setPos(b.right + 4, top);
            break;
        case 3: {
            options[1]->setPos(centredLeft(b, options[1]->width()), top);
            const ui::Rect second = rectOf(options[1]);
            // The outer options keep 20 from the wider of the middle option and the task box, so a
            // long middle text does not run into them.
            const ui::Rect wider = second.right - second.left > b.right - b.left ? second : b;
            options[0]->setPos(wider.left - 20 - options[0]->width(), top);
            options[2]->setPos(wider.right + 20, top);
            break;
        }
        default: {
            // Four in one row centred under the task box.
            float total = 20.0f * static_cast<float>(options.size() - 1);
            for (ui::Control* o : options) total += o->width();
            float x = std::floor((b.left + b.right) / 2 - total / 2);
            for (ui::Control* o : options) {
                o->setPos(x, top);
                x += o->width() + 20;
            }
            break;
        }
        }
        if (!options.empty()) {
            // The next task starts 30 below the tallest option. A task box ending at 46 puts its
            // options at 86; if the tallest is 38 high, the next box goes to 154.
            startY = top + tallest + 30;
            // Must follow the placing above, since connectors are computed from the boxes' current
            // positions. The green branch comes second to lie over the grey one.
            createLineToWnds(box, options, Chain, kGrey);
            if (markedBox) createLineToWnds(box, {markedBox}, Chain, kGreen);
        }
        if (k == n) {
            // The last task ends in the pet itself, joined to the chosen option, or to the task
            // box when none is marked.
            createLineToFinalPet(markedBox ? markedBox : box);
            // Leaves room for the final pet and its name. After a task without options startY is
            // the pet's top, and its name ends 100 further down, 8 short of the content's end. The
            // view is then scrolled there, so it opens on the result.
            view->setContentSize(view->width(), startY + 108);
            view->scrollTo(0, 0);
            view->scrollTo(0, startY + 108);
        }
        if (pending) createLineToWnds(pending, {box}, Chain, kGreen);
        // A task without options hands its own box to the next round as the start of the
        // connector. This and previousMarked are not both set for one task, so the next box gets
        // at most one incoming line; options with none marked give no line.
        pending = options.empty() ? box : nullptr;
        previousMarked = markedBox;
    }
}

float PetInviteReviewFrame::createLineToFinalPet(ui::Control* from) {
    ui::Control* frame = mElemList["finalPetPinZhi"];
    ui::Control* head = mElemList["finalPetHead"];
    ui::Control* name = mElemList["finalPetName"];
    if (!from || !frame || !head || !name) return 0;
    const ui::Rect r = rectOf(from);
    const float x = centredLeft(r, kHead);
    const float y = r.bottom + 40;
    // The frame is placed before the connector is drawn, because the connector ends at the frame's
    // current top edge. Returns the gap plus the head's height, or 0 when a control is missing.
    frame->setPos(x, y);
    createLineToWnds(from, {frame}, Chain, kGreen);
    head->setPos(x, y);
    name->setPos(x - 32, y + 76);
    return 40 + kHead;
}

ui::Control* PetInviteReviewFrame::takeSegment(Pool pool) {
    const int limit = pool == PetTree ? MAX_LINE_PET_NUM : MAX_LINE_NUM;
    // Holds the number of the next free segment, from 1 up to and including the limit. The
    // reference lets the increment below advance the pool's counter for later calls until the next
    // refresh.
    int& next = lineAvailable[pool];
    if (next > limit) {
        Log::Error("PetInviteReviewFrame.createLineToWnds more than %d segments", limit);
        return nullptr;
    }
    return mElemList[numbered(pool == PetTree ? "linePet" : "line", next++)];
}

// A connector from the middle of the source's bottom edge to the middle of each target's top edge,
// bending halfway down.
void PetInviteReviewFrame::createLineToWnds(ui::Control* from, const std::vector<ui::Control*>& to, Pool pool,
                                            const std::string& image) {
    if (!from) return;
    for (ui::Control* target : to) {
        if (!target) continue;
        // The stem is always green; the rest of the connector takes the image.
        bool stem = true;
        // Each target gets a full set of segments, stem included, so a row of three options uses
        // up three stems from the pool even though they start at the same point.
        for (const ui::Rect& r : advance_tree::ElbowSegments(rectOf(from), rectOf(target))) {
            ui::Control* c = takeSegment(pool);
            // Gives up on the remaining targets as well, since a pool that has run out has nothing
            // for them either. Segments already placed stay visible.
            if (!c) return;
            c->setVisible(true);
            c->setPos(r.left, r.top);
            c->setSize(r.right - r.left, r.bottom - r.top);
            c->setImage(stem ? kGreen : image);
            stem = false;
        }
    }
}

}  // namespace rpg
