/*
 * Turns the stored question into a chain of callbacks: newQuestion resets the controls and starts
 * the scroll, each finished step starts the next, and the last opens the answer time, which the
 * countdown or the next question closes. A running result banner postpones newQuestion to the
 * banner's end. While the window is hidden, question events only store their fields, and onShow
 * draws them. A tapped box and the follow skill both end in choose, which moves the hero and sends
 * the side. The actions are made in onLoad, stopped in onHide and deleted in onUnLoad.
 */
#include "game/ui/Activity/Question/AnswerQuestionFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/MapEventMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kQuizW = DESIGN_WIDTH, kQuizH = DESIGN_HEIGHT;
constexpr int kBoxGroup = 1;
constexpr float kPaperY = 230, kPaperW = 470, kPaperH = 360, kRollerW = 108, kRollerH = 380;
// Left edges of the paper, 470 wide. At -400 its right edge lies at 70, within the strip from 0 to
// 108 that the resting roller takes; at -730 it lies at -260, off the screen.
constexpr float kPaperFromX = -400, kPaperToX = 60, kPaperBackX = -330, kPaperOutX = -730;
// The roller starts exactly its own width outside the left edge. On the way out it covers 400, as
// the paper does from -330 to -730, and in the same time, so the two leave as one piece.
constexpr float kRollerFromX = -108, kRollerToX = 0, kRollerOutX = -400;
constexpr float kBannerX = 120, kBannerW = 400, kBannerH = 60;
const XmlStyle kPaperStyle{.default_color = "black", .defalut_font = "ht_33_lc", .no_change_font = true};
const XmlStyle kBubbleStyle{.default_color = "black", .defalut_font = "ht_24_lc", .no_change_font = true};
// The position in this array is the side number used throughout and sent as the answer: 0 for A, 1
// for B.
const char* const kBoxes[2] = {"chooseA", "chooseB"};
const char* const kHighlights[2] = {"chooseA_light", "chooseB_light"};

Value quizMoveData(float fromX, float fromY, float toX, float toY) {
    return Value::record({{"startX", fromX}, {"startY", fromY}, {"endX", toX}, {"endY", toY}, {"moveType", "inertional"}});
}

void quizWriteRich(ui::RichDisplayer* box, const std::string& text, const XmlStyle& style) {
    if (!box) return;
    // Cleared even when the new text is empty, so that no earlier question stays in the box.
    box->clear();
    if (!text.empty()) box->addText(XmlConverter::parseText(text, style));
}
}  // namespace

// Boxes and skill controls start disabled; openQuestion is what enables them. The highlights reach
// 10 beyond their box on each side (box A at 40, 800 with 260 by 70, its light at 30, 790 with 280
// by 90) and pass touches through, so the box beneath still gets the tap. reelText is a child of
// the paper and therefore travels with it.
WindowDesc AnswerQuestionFrame::describe() {
    return {
        .path = "Activity/Question/AnswerQuestionFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "npcQuestionBg", .x = 60, .y = 40, .w = 520, .h = 120,
             .scale_image = "liaoTianQiPao", .visible = false},
            {.index_type = T::RichDisplayer, .name = "npcQuestionText", .parent = "npcQuestionBg", .x = 20, .y = 15,
             .w = 480, .h = 90},
            {.index_type = T::Button, .name = "leave_btn", .x = 540, .y = 175, .w = 90, .h = 90,
             .image = "anNiu_likai", .event_name = E::MouseUp, .fun_index = &AnswerQuestionFrame::onClickLeave},
            {.index_type = T::Button, .name = "chat_btn", .x = 10, .y = 700, .w = 80, .h = 80,
             .image = "anNiu_liaoTian", .event_name = E::MouseUp, .fun_index = &AnswerQuestionFrame::onClickChat},
            {.index_type = T::Label, .name = "remainTime", .x = 170, .y = 180, .w = 300, .h = 40, .title = "",
             .font = "ht_26_cc_stroke_ublack", .color = "yellow", .visible = false},
            {.index_type = T::Label, .name = "remainQuestions", .x = 10, .y = 180, .w = 200, .h = 34, .title = "",
             .font = "ht_22_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = "score", .x = 10, .y = 220, .w = 200, .h = 34, .title = "",
             .font = "ht_22_lc_stroke", .color = "gold"},
            {.index_type = T::CheckBox, .name = "chooseA", .x = 40, .y = 800, .w = 260, .h = 70,
             .font = "ht_24_lc_stroke", .color = "white", .scale_image = "anNiu7", .event_name = E::MouseUp,
             .fun_index = &AnswerQuestionFrame::onChooseBox, .checkMode = true, .enabled = false},
            {.index_type = T::CheckBox, .name = "chooseB", .x = 340, .y = 800, .w = 260, .h = 70,
             .font = "ht_24_lc_stroke", .color = "white", .scale_image = "anNiu7", .event_name = E::MouseUp,
             .fun_index = &AnswerQuestionFrame::onChooseBox, .checkMode = true, .enabled = false},
            {.index_type = T::AnimBox, .name = "chooseA_light", .x = 30, .y = 790, .w = 280, .h = 90,
             .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
            {.index_type = T::AnimBox, .name = "chooseB_light", .x = 330, .y = 790, .w = 280, .h = 90,
             .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "doubleScoreIcon", .x = 450, .y = 600, .w = 80, .h = 80,
             .image = "jiNeng_shuangBei", .event_name = E::MouseUp, .fun_index = &AnswerQuestionFrame::onClickDouble,
             .enabled = false},
            {.index_type = T::Label, .name = "doubleScoreCaption", .x = 450, .y = 680, .w = 80, .h = 26,
             .image = "wenZi_shuangBei", .enabled = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "doubleScoreCount", .x = 500, .y = 650, .w = 30, .h = 26, .image = "x0",
             .enabled = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "followIcon", .x = 545, .y = 600, .w = 80, .h = 80,
             .image = "jiNeng_genSui", .event_name = E::MouseUp, .fun_index = &AnswerQuestionFrame::onClickFollow,
             .enabled = false},
            {.index_type = T::Label, .name = "followCaption", .x = 545, .y = 680, .w = 80, .h = 26,
             .image = "wenZi_genSui", .enabled = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "followCount", .x = 595, .y = 650, .w = 30, .h = 26, .image = "x0",
             .enabled = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "reelRightFrame", .x = kPaperFromX, .y = kPaperY, .w = kPaperW,
             .h = kPaperH, .scale_image = "daTi_juanZhou", .layer = ui::Layer::Top, .visible = false,
             .overflow = true},
            {.index_type = T::RichDisplayer, .name = "reelText", .parent = "reelRightFrame", .x = 40, .y = 40,
             .w = kPaperW - 80, .h = kPaperH - 80},
            {.index_type = T::Label, .name = "reelLeftFrame", .x = kRollerFromX, .y = kPaperY - 10, .w = kRollerW,
             .h = kRollerH, .image = "daTi_juanZhou_zhou", .layer = ui::Layer::Top, .visible = false,
             .overflow = true},
            {.index_type = T::Label, .name = "answerResultFrame", .x = kBannerX, .y = kBannerFromY, .w = kBannerW,
             .h = kBannerH, .title = "", .font = "ht_33_cc_stroke_ublack", .color = "lime",
             .layer = ui::Layer::Top, .visible = false},
        },
    };
}

// ---- life

void AnswerQuestionFrame::init(Args&) {
    listening_ = true;
    RegisterEvent(EventDefine::ACTIVITY_QUESTION, &AnswerQuestionFrame::onQuestion, this);
    RegisterEvent(EventDefine::ACTIVITY_QUESTION_INFO, &AnswerQuestionFrame::onQuestionInfo, this);
}

void AnswerQuestionFrame::destory() {
    // The flag keeps the pair balanced: a second call, or one without init before it, unregisters
    // nothing.
    if (!listening_) return;
    listening_ = false;
    UnRegisterEvent(EventDefine::ACTIVITY_QUESTION, &AnswerQuestionFrame::onQuestion, this);
    UnRegisterEvent(EventDefine::ACTIVITY_QUESTION_INFO, &AnswerQuestionFrame::onQuestionInfo, this);
}

void AnswerQuestionFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kQuizW, kQuizH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    // Must come before the lookups below, and before the actions, which are bound to the controls
    // it makes.
    createControls();
    for (const char* box : kBoxes)
        if (auto* b = elem<ui::CheckBox>(box)) b->setGroup(kBoxGroup);
    // The animations play on from here, even while hidden; showHighlights merely switches their
    // visibility.
    for (const char* light : kHighlights)
        if (auto* anim = elem<ui::AnimBox>(light)) anim->play(true);
    if (auto* paper = elem<ui::RichDisplayer>("reelText")) paper->setRowDistance(6);
    // The toolkit's group set-up selects nothing and announces nothing: there is no first event of
    // box A to ignore, and box A stays the box chosen last.
    inited = true;
    currentSelected = 0;
    selectedSide = -1;

    ui::Control* paper = elem("reelRightFrame");
    ui::Control* roller = elem("reelLeftFrame");
    // The paper sets the pace: 952 ms in, 3000 held, 952 back and 600 out make 5504. The roller's
    // way in needs no end callback, since its 200 ms are over long before the paper is unrolled.
    // On the way out both take 600 ms, so one callback, on the roller, is enough to end the chain.
    paperIn_ = MoveAction::New(paper, kUnrollMs, quizMoveData(kPaperFromX, kPaperY, kPaperToX, kPaperY),
                               &AnswerQuestionFrame::onUnrolled, this);
    rollerIn_ = MoveAction::New(roller, kRollerMs, quizMoveData(kRollerFromX, kPaperY - 10, kRollerToX, kPaperY - 10));
    hold_ = TimerAction::New(paper, kHoldMs, Value(), &AnswerQuestionFrame::onHeld, this);
    paperBack_ = MoveAction::New(paper, kUnrollMs, quizMoveData(kPaperToX, kPaperY, kPaperBackX, kPaperY),
                                 &AnswerQuestionFrame::onRolledBack, this);
    paperOut_ = MoveAction::New(paper, kOutMs, quizMoveData(kPaperBackX, kPaperY, kPaperOutX, kPaperY));
    rollerOut_ = MoveAction::New(roller, kOutMs, quizMoveData(kRollerToX, kPaperY - 10, kRollerOutX, kPaperY - 10),
                                 &AnswerQuestionFrame::onRolledOut, this);
    banner_ = MoveAction::New(elem("answerResultFrame"), kBannerMs,
                              quizMoveData(kBannerX, kBannerFromY, kBannerX, kBannerToY), &AnswerQuestionFrame::onBannerEnd,
                              this);
}

void AnswerQuestionFrame::onUnLoad() {
    stopCountdown();
    // Setting the pointer to null lets stopScroll and onHide, which test for it, run after the
    // unload.
    auto drop = [](auto*& action) {
        if (action) Delete(action);
        action = nullptr;
    };
    drop(paperIn_), drop(rollerIn_), drop(hold_), drop(paperBack_), drop(paperOut_), drop(rollerOut_), drop(banner_);
}

void AnswerQuestionFrame::onShow() {
    RegisterEvent(EventDefine::NPC_ENTER_MAP, &AnswerQuestionFrame::onNpcEnterMap, this);
    RegisterEvent(EventDefine::ACTIVITY_QUESTION_RESULT, &AnswerQuestionFrame::onQuestionResult, this);
    mRootFrame->setVisible(true);
    // Disabling comes before the choice below, because openQuestion may enable the same controls
    // at once.
    enableSkill("double", false);
    enableSkill("follow", false);
    enableBoxes(false);
    fill();
    // A player who comes late skips the scroll and does not lose answer time to it. With
    // questionTime 1000, showing the overlay at 975 leaves 25 and plays the scroll; at 990 only 10
    // are left and the question opens directly.
    if (questionTime - GetServerTime() >= kScrollFrom) startScroll();
    else openQuestion();
}

void AnswerQuestionFrame::onHide() {
    UnRegisterEvent(EventDefine::NPC_ENTER_MAP, &AnswerQuestionFrame::onNpcEnterMap, this);
    UnRegisterEvent(EventDefine::ACTIVITY_QUESTION_RESULT, &AnswerQuestionFrame::onQuestionResult, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    // Breaks the chain before its last step can start a countdown on a hidden overlay.
    stopScroll();
    // The result banner stops with the overlay: its end would walk the hero after the quiz is left.
    if (banner_) banner_->stop();
    if (ui::Control* banner = elem("answerResultFrame")) banner->setVisible(false);
    useDoubleScore = false;
    stopCountdown();
}

// ---- events

void AnswerQuestionFrame::onQuestion(const Value& args) {
    // The fields are stored whether or not the overlay is visible, and missing answers become
    // empty texts.
    questionIndex = args.get("questionIndex").toInteger();
    questionTime = args.get("questionTime").toInteger();
    index = args.get("index").toInteger();
    leftAnswer = args.get("leftAnswer").isNil() ? "" : args.get("leftAnswer").toString();
    rightAnswer = args.get("rightAnswer").isNil() ? "" : args.get("rightAnswer").toString();
    correctAnswer = args.get("correctAnswer").isNil() ? "" : args.get("correctAnswer").toString();
    // A double used on the question before must not raise the next banner to +6.
    gotDoubleScore = false;
    if (isVisible() && mRootFrame) newQuestion();
}

void AnswerQuestionFrame::onQuestionInfo(const Value& args) {
    score = args.get("score").toInteger();
    followTimes = args.get("followTimes").toInteger();
    doubleScoreTimes = args.get("doubleScoreTimes").toInteger();
    // The counts are redrawn at once, while the score label is written in fill and so follows with
    // the next question.
    if (isVisible() && mRootFrame) drawCounts();
}

void AnswerQuestionFrame::onNpcEnterMap(const Value&) { fillBubble(); }

void AnswerQuestionFrame::onQuestionResult(const Value& args) {
    ui::Control* banner = elem("answerResultFrame");
    if (!banner || !banner_) return;
    // The number shown is text for the banner: +1 for a wrong answer, +3 for a right one, +6 for a
    // right one with the double skill. The score itself comes with the question info event.
    if (args.get("isCorrect").toInteger() == 0) {
        banner->setTitle(Localize_cns("ANSWER_WRONG") + "+1");
        banner->setTitleColor(ui::colorByName("red"));
    } else {
        banner->setTitle(Localize_cns("ANSWER_CORRECT") + (gotDoubleScore ? "+6" : "+3"));
        banner->setTitleColor(ui::colorByName("lime"));
        gotDoubleScore = false;
    }
    banner->setVisible(true);
    // Stopping first makes a result that arrives during an earlier banner start the rise again.
    banner_->stop();
    banner_->run();
}

void AnswerQuestionFrame::onBannerEnd() {
    // Needed before newQuestion, which turns back as long as the banner counts as running.
    banner_->stop();
    elem("answerResultFrame")->setVisible(false);
    if (!isVisible()) return;
    // Works on the fields stored last, so a question that came in during the banner starts here.
    newQuestion();
}

// ---- a question

void AnswerQuestionFrame::newQuestion() {
    // Stands before the banner test, so the old answer time ends even when the new question has to
    // wait. starting_ covers the moment in which the timer has no id yet.
    if (countdown_ || starting_) closeAnswerTime();
    // Nothing is lost by leaving: onBannerEnd calls this method again.
    if (banner_ && banner_->isRunning()) return;
    fill();
    enableSkill("double", false);
    enableSkill("follow", false);
    startScroll();
    if (HeroActor* hero = GetHero()) {
        // With an empty player list the hero goes to the exact centre, 20, 24; otherwise to a cell
        // near it, so that players do not all stand on one spot.
        const Cell centre = ActorManager::getInstance()->getPlayerList().empty() ? kCentre : scattered(kCentre);
        hero->wantToGoByCell(centre.x, centre.y);
    }
    // Without this, picking the same side as in the last question would be taken for a repeated
    // tap and ignored.
    deselect();
    enableBoxes(false);
    useDoubleScore = false;
}

void AnswerQuestionFrame::fill() {
    // index finds the row in the table; questionIndex is just the number printed as questions
    // remaining. A missing row leaves all the texts as they were, the answers included.
    const Value row = GetDataRow("WorldQuestionConfig", index);
    if (!row.isTable()) return;
    const std::string question = row.get("readme").isNil() ? "" : row.get("readme").toString();
    quizWriteRich(elem<ui::RichDisplayer>("reelText"), question, kPaperStyle);
    elem("chooseA")->setTitle("A. " + leftAnswer);
    elem("chooseB")->setTitle("B. " + rightAnswer);
    elem("remainQuestions")->setTitle(Localize_cns("REMAIN_QUESTIONS") + std::to_string(questionIndex));
    elem("score")->setTitle(Localize_cns("MY_SCORE") + std::to_string(score));
    drawCounts();
    fillBubble();
}

void AnswerQuestionFrame::fillBubble() {
    // An NPC event can ask for this text too, so the frame is tested here and not left to the
    // caller.
    if (!mRootFrame) return;
    const Value row = GetDataRow("WorldQuestionConfig", index);
    if (!row.isTable()) return;
    quizWriteRich(elem<ui::RichDisplayer>("npcQuestionText"), row.get("readme").isNil() ? "" : row.get("readme").toString(),
              kBubbleStyle);
}

// The stop makes a question that arrives in mid-scroll begin the chain anew, instead of letting
// two run through each other.
void AnswerQuestionFrame::startScroll() {
    stopScroll();
    elem("reelRightFrame")->setVisible(true);
    elem("reelLeftFrame")->setVisible(true);
    paperIn_->run();
    rollerIn_->run();
}

// From here each end callback starts the following step: hold, roll back, move out, open the
// question.
void AnswerQuestionFrame::onUnrolled() { hold_->run(); }
void AnswerQuestionFrame::onHeld() { paperBack_->run(); }
void AnswerQuestionFrame::onRolledBack() {
    paperOut_->run();
    rollerOut_->run();
}
void AnswerQuestionFrame::onRolledOut() { openQuestion(); }

void AnswerQuestionFrame::stopScroll() {
    // The null test covers the time before onLoad has made the actions and after onUnLoad has
    // dropped them.
    for (UIAction* a : std::initializer_list<UIAction*>{paperIn_, rollerIn_, hold_, paperBack_, paperOut_, rollerOut_})
        if (a) a->stop();
}

// Reached from the end of the scroll, or straight from onShow when little time is left. A skill is
// enabled only if it has uses left.
void AnswerQuestionFrame::openQuestion() {
    elem("npcQuestionBg")->setVisible(true);
    stopScroll();
    enableBoxes(true);
    showHighlights(false);
    drawCounts();
    enableSkill("double", doubleScoreTimes != 0);
    enableSkill("follow", followTimes != 0);
    // One countdown at a time; a second timer would overwrite the id of the first.
    if (countdown_ || starting_) return;
    starting_ = true;
    stopWhenStarted_ = false;
    // The first tick may run inside setTimer, before the id is known. If the time is already up,
    // that tick reaches stopCountdown, which has no id to kill and sets stopWhenStarted_ instead;
    // the timer is then killed below and countdown_ stays 0.
    const int id = Timer::getInstance()->setTimer(&AnswerQuestionFrame::onCountdownTick, this, kTickMs, true);
    starting_ = false;
    if (stopWhenStarted_) Timer::getInstance()->killTimer(id);
    else countdown_ = id;
}

void AnswerQuestionFrame::onCountdownTick(double) {
    // Taken from the server clock on each tick, not counted down. With questionTime 1000 the label
    // shows 12 at 988; at 1000 it is written once more and cleared at once by closeAnswerTime.
    const int64_t left = questionTime - GetServerTime();
    ui::Control* label = elem("remainTime");
    label->setTitle(Localize_cns("ANSWER_REMAIN_TIME") + std::to_string(left));
    label->setVisible(true);
    if (left <= 0) closeAnswerTime();
}

void AnswerQuestionFrame::closeAnswerTime() {
    stopCountdown();
    ui::Control* label = elem("remainTime");
    label->setTitle("");
    label->setVisible(false);
    enableBoxes(false);
    enableSkill("double", false);
    enableSkill("follow", false);
    // Only the double skill lights the highlights, so only then is there anything to put out.
    // gotDoubleScore is left set, because the result can arrive after the answer time has closed
    // and its banner reads that flag.
    if (useDoubleScore) showHighlights(false);
    useDoubleScore = false;
}

void AnswerQuestionFrame::stopCountdown() {
    // Leaves openQuestion a note to kill the timer that is just being made.
    if (starting_) stopWhenStarted_ = true;
    if (countdown_) Timer::getInstance()->killTimer(countdown_);
    countdown_ = 0;
}

// ---- choosing

AnswerQuestionFrame::Cell AnswerQuestionFrame::scattered(Cell cell) const {
    // Draws a size of 1 or 2 and a sign for each axis, so neither coordinate keeps its base value.
    // Area A at 8, 32 with offsets -2 and 1 gives 6, 33.
    auto offset = [] {
        const int size = GameRandom(1, 2);
        return GameRandom(0, 1) == 0 ? -size : size;
    };
    const int dx = offset();
    const int dy = offset();
    return {cell.x + dx, cell.y + dy};
}

void AnswerQuestionFrame::onChooseBox(const Value& args) {
    const auto* box = dynamic_cast<const ui::CheckBox*>(ui::controlOf(args.get("window")));
    // A box that is now unticked is no choice.
    if (!box || !box->isChecked()) return;
    const int side = box->name() == kBoxes[0] ? 0 : 1;
    // Tapping the selected box again neither sends the answer twice nor moves the hero.
    if (side == selectedSide) return;
    choose(side);
}

// Shared by taps and the follow skill. Switching to the other box comes through here again, so it
// sends the new side and walks the hero over.
void AnswerQuestionFrame::choose(int side) {
    currentSelected = side;
    selectedSide = side;
    SceneManager::getInstance()->cameraUnLinkActor();
    if (HeroActor* hero = GetHero()) {
        const bool alone = ActorManager::getInstance()->getPlayerList().empty();
        // With an empty player list the hero gets a fixed cell, 9, 31 for A or 31, 31 for B;
        // otherwise one scattered around that side's area.
        const Cell cell = alone ? (side == 0 ? kAloneA : kAloneB) : scattered(side == 0 ? kAreaA : kAreaB);
        hero->wantToGoByCell(cell.x, cell.y);
    }
    // Outside the hero test, so the answer goes out even when there is no hero to move.
    sendWorldQuestionAnswer(side);
}

void AnswerQuestionFrame::deselect() {
    // currentSelected still names the box chosen last and is kept; it is selectedSide that says
    // whether a choice stands.
    if (auto* box = elem<ui::CheckBox>(kBoxes[currentSelected == 1 ? 1 : 0])) box->setChecked(false);
    selectedSide = -1;
}

void AnswerQuestionFrame::enableBoxes(bool on) {
    for (const char* box : kBoxes) elem(box)->setEnabled(on);
}

void AnswerQuestionFrame::enableSkill(const char* skill, bool on) {
    const std::string s = skill;
    // Any name other than "double" selects the follow controls. Icon, caption and count change
    // state together.
    const std::vector<std::string> names = s == "double"
                                               ? std::vector<std::string>{"doubleScoreIcon", "doubleScoreCaption", "doubleScoreCount"}
                                               : std::vector<std::string>{"followIcon", "followCaption", "followCount"};
    for (const std::string& name : names) elem(name)->setEnabled(on);
}

void AnswerQuestionFrame::drawCounts() {
    // The count is a picture picked by name, so 3 uses "x3", and each count that can come needs
    // its own picture.
    elem("doubleScoreCount")->setImage("x" + std::to_string(doubleScoreTimes));
    elem("followCount")->setImage("x" + std::to_string(followTimes));
}

void AnswerQuestionFrame::showHighlights(bool on) {
    for (const char* light : kHighlights) elem(light)->setVisible(on);
}

// ---- taps

void AnswerQuestionFrame::onClickDouble(const Value&) {
    // The count is not lowered here; the next question info event brings the new one.
    if (doubleScoreTimes == 0) return;
    sendWorldQuestionSkill("double");
    enableSkill("double", false);
    // Two flags with different lives: useDoubleScore ends with the answer time and governs the
    // highlights, while gotDoubleScore waits for the result banner.
    useDoubleScore = true;
    showHighlights(true);
    gotDoubleScore = true;
    MsgSystem::getInstance()->AddTagTips(Localize_cns("DOUBLE_SCORE_TIPS"));
}

void AnswerQuestionFrame::onClickFollow(const Value&) {
    if (followTimes == 0) return;
    sendWorldQuestionSkill("follow");
    enableSkill("follow", false);
    MsgSystem::getInstance()->AddTagTips(Localize_cns("FOLLOW_OTHERS"));
    // The boxes stay disabled for the rest of the question, so the followed answer cannot be
    // changed by a tap.
    enableBoxes(false);
    for (const char* box : kBoxes) elem<ui::CheckBox>(box)->setChecked(false);
    selectedSide = -1;
    // Compares texts: with "red" on the left, "blue" on the right and "blue" correct, the side is
    // 1. Whatever does not equal the left text counts as B.
    const int side = leftAnswer == correctAnswer ? 0 : 1;
    elem<ui::CheckBox>(kBoxes[side])->setChecked(true);
    choose(side);
}

void AnswerQuestionFrame::onClickLeave(const Value&) {
    // Asks first; the overlay passes itself as the target, and the reply comes to DialogCallBack.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("SURE_TO_EXIT"), this);
}

void AnswerQuestionFrame::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    // The overlay does not close itself: it asks the activity to stop, and without an activity
    // nothing happens.
    if (auto* quiz = GetActivityAs<AnswerQuestionActivity>(ActivityDefine::AnswerQuestion)) quiz->beginStop();
}

void AnswerQuestionFrame::onClickChat(const Value&) {
    showAction("ChatInChannelFrame");
}

}  // namespace rpg
