// The chat window's online quiz (a panel over the System tab's list with a 60 s countdown) and the
// scripted World lines a new player sees once a minute until the last starter stage is cleared.

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
// Used by both readHistory and runFakeChat; the two have to agree, or lines already shown would
// come up again.
constexpr const char* kHistoryKey = "indexHistory";
constexpr const char* kOptionFont = "ht_24_cc_stroke_ublack_Y4";
// The scripted lines' keys are 10000 + the line number.
constexpr int64_t kFakeChatKeyBase = 10000;
// A scripted sender whose look cannot be drawn has this one.
constexpr int64_t kDefaultBody = 18000;
// The given-name rows the female branch of a random name counts with.
constexpr int64_t kFemaleNameRows = 1352;

// The rows of a table, in key order, or none.
std::vector<std::pair<Value, Value>> rowsOf(const std::string& table) {
    std::vector<std::pair<Value, Value>> rows;
    // Kept in a named value because the pointer taken from it is used throughout the loop.
    const Value all = GetDataTable(table);
    if (const Table* t = all.tablePtr())
        for (const auto& [key, row] : *t) rows.emplace_back(key, row);
    return rows;
}

// Counts cells that are not empty, wherever they stand. drawnPart then reads rows from 1 up to
// such a count, so the filled cells of a column need to be its first rows.
int64_t filledRows(const std::vector<std::pair<Value, Value>>& rows, const char* column) {
    int64_t n = 0;
    for (const auto& entry : rows) n += !entry.second.get(column).toString().empty();
    return n;
}

// The part of row (r mod count) + 1 after a draw r of 1..count; empty for an empty column.
std::string drawnPart(int64_t count, int64_t rowsCounted, const char* column) {
    // An empty column has to stop here: the draw would have no range and the remainder below would
    // divide by zero.
    if (count <= 0 || rowsCounted <= 0) return "";
    const int64_t r = GameRandom(1, static_cast<int>(count));
    // With ten rows, a draw of 3 reads row 4 and a draw of 10 reads row 10 % 10 + 1 = 1, so the
    // result stays within 1 to 10 and each row can come up.
    return GetDataRow("nameConfig", r % rowsCounted + 1).get(column).toString();
}

// The line numbers a role has seen, as its setting holds them (an unreadable setting holds none).
Value readHistory() {
    // The default is a saved empty table, so a role with no setting yet takes the same parsing
    // path as one that has a history.
    const Value stored =
        Config::getInstance()->getRoleSetting("string", kHistoryKey, Value(table_util::save(Value::table())));
    Value history;
    std::string error;
    // A setting that is not text, does not parse or does not hold a table gives a fresh table, so
    // the caller can use len() and push() on the result without checks.
    if (!stored.isText() || !table_util::tryLoad(stored.text(), history, error) || !history.isTable())
        return Value::table();
    return history;
}

// Walks the list by position from 1 and compares the line numbers it holds; the positions
// themselves mean nothing.
bool historyHolds(const Value& history, int64_t line) {
    for (size_t i = 1; i <= history.len(); ++i)
        if (history.get(static_cast<int64_t>(i)).toInteger() == line) return true;
    return false;
}

// Takes the id by reference and sets it to 0, because 0 is how the rest of the code reads "no
// timer running". A second call is harmless, and a later start is not blocked by a stale id.
void killTimer(int& id) {
    if (id) Timer::getInstance()->killTimer(id);
    id = 0;
}
}  // namespace

std::vector<ElemInfo> ChatInChannelFrame::questionControls() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // The panel starts hidden and is shown by questionArrived or showQuestionIfRunning. The names
    // are the keys under which the methods below find the controls, and the parent fields refer to
    // them too, so a rename has to be made in all these places.
    return {
        {.index_type = T::Window, .name = "onlineQuestionWnd", .x = 0, .y = 100, .w = 640, .h = 490,
         .layer = ui::Layer::Top, .visible = false},
        {.index_type = T::Label, .name = "optionBG", .parent = "onlineQuestionWnd", .x = 20, .y = 0, .w = 600,
         .h = 490, .scale_image = "duiHuaXuanXiangDi"},
        {.index_type = T::Label, .name = "remainTime", .parent = "onlineQuestionWnd", .x = 340, .y = 24, .w = 260,
         .h = 32, .font = "ht_24_cc_stroke_ublack", .color = "lime"},
        {.index_type = T::RichDisplayer, .name = "questionContent", .parent = "onlineQuestionWnd", .x = 80, .y = 70,
         .w = 480, .h = 70},
        {.index_type = T::Tab, .name = "questionTab", .parent = "onlineQuestionWnd", .x = 81, .y = 160, .w = 478,
         .h = 163},
        {.index_type = T::CheckBox, .name = "chooseA", .parent = "questionTab", .x = 0, .y = 0, .w = 478, .h = 73,
         .font = kOptionFont, .image = "anNiu20_tab_v", .event_name = E::MouseUp,
         .fun_index = &ChatInChannelFrame::onChooseA},
        {.index_type = T::CheckBox, .name = "chooseB", .parent = "questionTab", .x = 0, .y = 90, .w = 478, .h = 73,
         .font = kOptionFont, .image = "anNiu20_tab_v", .event_name = E::MouseUp,
         .fun_index = &ChatInChannelFrame::onChooseB},
        {.index_type = T::Label, .name = "answerTips", .parent = "onlineQuestionWnd", .x = 80, .y = 340, .w = 480,
         .h = 28, .titleKey = "CHOOSE_TIPS", .font = "ht_18_cc", .color = "red"},
        {.index_type = T::Button, .name = "exit_btn", .parent = "onlineQuestionWnd", .x = 240, .y = 390, .w = 160,
         .h = 66, .font = "ht_24_cc_stroke_gold", .image = "anNiu12_default", .event_name = E::MouseUp,
         .fun_index = &ChatInChannelFrame::closeQuestionWnd, .TitleColor = "ublack"},
    };
}

void ChatInChannelFrame::loadQuestionPanel() {
    auto* tab = elem<ui::Tab>("questionTab");
    // Both options join one tab so that they act as a single group.
    for (const char* name : {"chooseA", "chooseB"})
        if (tab) tab->addItem(elem<ui::CheckBox>(name));
    // The option group raises no check event of its own when it is made, so there is no first event
    // of option A to pass over: the player's first choice counts.
    if (ui::Control* exit = mElemList["exit_btn"]) exit->setTitle(Localize_cns("BUTTON_CLOSE") + "    ");
}

// ---- the quiz

void ChatInChannelFrame::onRecvOnLineQuestion(const Value& args) { questionArrived(args["questionIndex"].toInteger()); }

void ChatInChannelFrame::questionArrived(int64_t index) {
    // Stored before anything can return, because the timer callback passes it back in to fill a
    // panel that is made later.
    questionIndex = index;
    const Value row = GetDataRow("OnLineQuestionConfig", index);
    if (row.isNil()) return;
    // Only the first question starts the clock: if it arrives at server time 1000 with 60 s to
    // run, the deadline is 1060, and a question at 1030 keeps that deadline. The test also lets
    // the timer callback call this method without extending the time.
    if (!questionTimer) {
        nextTime = GetServerTime() + kQuizSeconds;
        // Every frame: the shown time still changes once a second with the server's whole seconds.
        questionTimer = Timer::getInstance()->setTimer(&ChatInChannelFrame::onOneSecondTimeOut, this, 1);
    }
    // The clock has to be started before this return, since its callback is what fills the panel
    // once the window is loaded.
    if (!isLoaded()) return;
    if (auto* content = elem<ui::RichDisplayer>("questionContent")) {
        const XmlStyle style{.default_color = "oldlace", .defalut_font = "ht_24_lc_stroke_ublack", .no_change_font = true};
        content->clear();
        // The previous question left the control at its own fitted size, so it goes back to the
        // starting size before the new text is laid out, and is fitted to that text afterwards.
        content->setSize(480, 70);
        content->addText(XmlConverter::parseText(format(Localize_cns("CURRENT_QUESTION"), row.get("topic").toString()), style));
        content->setSize(content->layoutWidth(), content->allRowsHeight() + 10);
        content->scrollToTop();
    }
    // The right answer's place is drawn anew on each fill, including the refill from the timer. On
    // a draw of 2, option A holds the wrong answer and B the right one.
    const bool rightFirst = GameRandom(1, 2) == 1;
    // Kept without the "A. " or "B. " prefix, because this text is what chooseAnswer sends.
    answerA = row.get(rightFirst ? "answer" : "wrong").toString();
    answerB = row.get(rightFirst ? "wrong" : "answer").toString();
    for (auto [name, title] : {std::pair{"chooseA", "A. " + answerA}, std::pair{"chooseB", "B. " + answerB}}) {
        auto* option = elem<ui::CheckBox>(name);
        if (!option) continue;
        option->setTitle(title);
        // chooseAnswer disables both options after a choice, so each new question has to enable
        // them again and remove the old check mark.
        option->setEnabled(true);
        option->setChecked(false);
    }
    // On another tab the panel is filled but stays hidden; showQuestionIfRunning can show it
    // later.
    if (mCurSendChannel == channelType::SYSTEM)
        if (ui::Control* panel = mElemList["onlineQuestionWnd"]) panel->setVisible(true);
}

void ChatInChannelFrame::onOneSecondTimeOut(double) {
    // Worked out from the deadline each time instead of counted down, so late or skipped frames do
    // not make the clock drift.
    const int64_t remaining = nextTime - GetServerTime();
    ui::Control* panel = isLoaded() ? mElemList["onlineQuestionWnd"] : nullptr;
    // The last time shown is 2 s: with a deadline of 1060 the quiz ends at 1059. The timer is
    // stopped even when there is no panel, so the countdown also ends while the window is not
    // loaded.
    if (remaining < 2) {
        stopQuestionTimer();
        if (panel) panel->setVisible(false);
        return;
    }
    if (!panel) return;
    // False until the first tick that finds a panel, so the refill runs once per countdown and not
    // on every frame.
    if (!refreshQuestion) {
        // A panel made after the question came is filled now.
        questionArrived(questionIndex);
        refreshQuestion = true;
    }
    if (ui::Control* label = mElemList["remainTime"]) label->setTitle(Localize_cns("ANSWER_REMAIN_TIME") + minutesClockText(remaining));
}

void ChatInChannelFrame::stopQuestionTimer() {
    killTimer(questionTimer);
    // Cleared along with the timer so that the next countdown fills its panel again.
    refreshQuestion = false;
}

void ChatInChannelFrame::showQuestionIfRunning() {
    // Sets both states: the panel is hidden when the channel is not System or no countdown is
    // running, and shown otherwise.
    if (ui::Control* panel = mElemList["onlineQuestionWnd"])
        panel->setVisible(mCurSendChannel == channelType::SYSTEM && questionTimer != 0);
}

void ChatInChannelFrame::onChooseA(const Value&) { chooseAnswer("chooseA", answerA); }

void ChatInChannelFrame::onChooseB(const Value&) { chooseAnswer("chooseB", answerB); }

void ChatInChannelFrame::chooseAnswer(const char* option, const std::string& answer) {
    auto* box = elem<ui::CheckBox>(option);
    // The handler runs on mouse up, whatever state the box ends in; a click that leaves it
    // unchecked sends nothing.
    if (!box || !box->isChecked()) return;
    // Both options are locked before the answer goes out, so a question takes one answer. It is
    // sent on the World channel although the panel belongs to the System tab.
    for (const char* name : {"chooseA", "chooseB"})
        if (ui::Control* c = mElemList[name]) c->setEnabled(false);
    sendChannelText(channelType::WORLD, answer);
}

void ChatInChannelFrame::closeQuestionWnd(const Value&) {
    if (ui::Control* panel = mElemList["onlineQuestionWnd"]) panel->setVisible(false);
    // Ending the countdown keeps the panel from coming back on the next visit to the System tab.
    // The next question then starts a new full countdown.
    stopQuestionTimer();
}

// ---- the scripted lines

void ChatInChannelFrame::checkFakeChat(const Value&) {
    if (rowsOf("FakeChatConfig").empty()) return;
    // The timer test keeps a repeated call from starting a second timer, whose predecessor's id
    // would be lost and could no longer be killed.
    if (!CampaignSystem::getInstance()->isCampaignPass(kFakeChatLastStage) && !timer)
        timer = Timer::getInstance()->setTimer(&ChatInChannelFrame::runFakeChat, this, kFakeChatPeriodMs);
}

void ChatInChannelFrame::onPassCampaign(const Value& args) {
    const int64_t stage = args["campaignId"].toInteger();
    // Clearing a stage from the first up to just before the last starts the lines if they are not
    // running; clearing the last one stops them. Other stages change nothing.
    if (stage >= kFakeChatFirstStage && stage < kFakeChatLastStage && !timer)
        timer = Timer::getInstance()->setTimer(&ChatInChannelFrame::runFakeChat, this, kFakeChatPeriodMs);
    else if (stage == kFakeChatLastStage) stopFakeChat();
}

void ChatInChannelFrame::stopFakeChat() { killTimer(timer); }

void ChatInChannelFrame::runFakeChat(double) {
    const auto lines = rowsOf("FakeChatConfig");
    if (lines.empty()) return;
    // One draw in three shows nothing, so on average two ticks out of three bring a line while
    // some are left.
    if (GameRandom(1, 3) == 3) return;
    Value history = readHistory();
    // As many lines seen as the table has rows: nothing is left to show.
    if (history.len() >= lines.size()) return;
    std::vector<int64_t> available;
    for (const auto& [key, row] : lines) {
        const int64_t line = key.toInteger() - kFakeChatKeyBase;
        if (line > 0 && !historyHolds(history, line)) available.push_back(line);
    }
    if (available.empty()) return;
    // The draw runs from 1 to the size, the vector from 0, hence the minus 1. The list is known
    // not to be empty here.
    const int64_t line = available[static_cast<size_t>(GameRandom(1, static_cast<int>(available.size())) - 1)];
    history.push(line);
    // The whole history is written back at once, so the line counts as seen even after a restart.
    Config::getInstance()->setRoleSetting("string", kHistoryKey, Value(table_util::save(history)));
    const Value row = GetDataRow("FakeChatConfig", kFakeChatKeyBase + line);
    const std::string text = row.isNil() ? "..." : row.get("content").toString();

    std::vector<int64_t> looks;
    for (const auto& [key, look] : rowsOf("BodyChangeConfig")) {
        const int64_t type = look.get("type").toInteger();
        // Looks of types 3 and 4 are kept out of the draw; if no look remains, kDefaultBody is
        // used.
        if (type != 3 && type != 4) looks.push_back(look.get("bodyId").toInteger());
    }
    const int64_t body =
        looks.empty() ? kDefaultBody : looks[static_cast<size_t>(GameRandom(1, static_cast<int>(looks.size())) - 1)];
    // Shaped like a received World message, so that onReceiveMessage can take it as it is. The
    // role id of 0 means that no real role stands behind it.
    const Value packet = Value::record({{"channel", channelType::WORLD}, {"data", text}, {"name", randomFakeName()},
                                        {"roleId", 0}, {"sex", 0}, {"body", body}, {"VipLevel", 0}});
    const Value record = Value::record({{"packet", packet}});
    onReceiveMessage(record);
    // The window has already taken the message directly; the event passes the same record to
    // whoever else listens for channel messages.
    FireEvent(EventDefine::CHAT_RECV_CHANNEL_MSG_EX, record);
}

// Joins a drawn surname and a drawn given name. Either part may come from any row, and an empty
// column just leaves its part out.
std::string ChatInChannelFrame::randomFakeName() {
    const auto rows = rowsOf("nameConfig");
    const int64_t surnames = filledRows(rows, "xing");
    const int64_t males = filledRows(rows, "nanming");
    const std::string surname = drawnPart(surnames, surnames, "xing");
    // A scripted sender is always of gender 1.
    constexpr int gender = 1;
    const std::string given = gender == genderOptions::MALE ? drawnPart(males, males, "nanming")
                                                            : drawnPart(males, kFemaleNameRows, "nvming");
    return surname + given;
}

}  // namespace rpg
