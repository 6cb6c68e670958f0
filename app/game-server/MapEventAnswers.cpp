// The light temple's entry and leave: the entry puts the hero on the temple's sample map with the
// players of light-temple.csv (kind "player"), then tells the crowd and the next refresh, the hero's
// prizes (kind "prize": a prize type and its seconds left, in `y`), each player's prize counts and
// the hero's gauge; the leave takes the hero out again. The quiz's entry starts the three questions
// of quiz-questions.csv; each answer settles its question at once with the result and the next one.
#include "game-server/Features.h"
#include "game/logic/messages/MapEventWire.h"

namespace rpg::tools {

namespace {

constexpr int32_t kTempleMap = 9001;
constexpr int32_t kTempleCells = 40;
constexpr int64_t kRefreshIn = 125;
constexpr int32_t kHeroGauge = 35;

struct TempleRow {
    static constexpr const char* kFile = "light-temple.csv";
    std::string kind;
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t body = 0;
    int32_t status = 0;
    int32_t big = 0;
    int32_t small = 0;
    int32_t x = 0;
    int32_t y = 0;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("id", id);
        v("name", name);
        v("level", level);
        v("body", body);
        v("status", status);
        v("big", big);
        v("small", small);
        v("x", x);
        v("y", y);
    }
    std::string check() const {
        if (kind == "player") return id > 0 && !name.empty() && x >= 0 && y >= 0 ? "" : "a player needs an id, a name and a cell";
        if (kind == "prize") return id > 0 && y > 0 ? "" : "a prize needs its type and seconds left above 0";
        return "kind player or prize";
    }
};

void templeEnter(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    const std::vector<TempleRow>& rows = a.table<TempleRow>();
    Value players = Value::table();
    Value prizes = Value::table();
    for (const TempleRow& r : rows) {
        if (r.kind == "player")
            players.push(Value::record({{"id", r.id}, {"name", r.name}, {"level", r.level}, {"body", r.body},
                                        {"VipLevel", 0}, {"status", r.status}, {"x", r.x}, {"y", r.y}}));
        else
            prizes.push(Value::list({r.id, static_cast<int64_t>(a.now()) + r.y}));
    }
    const int64_t count = static_cast<int64_t>(players.len()) + 1;
    const int64_t nextRefresh = static_cast<int64_t>(a.now()) + kRefreshIn;
    a.fireEvent("LIGHT_TEMPLE_ENTER",
                Value::record({{"mapId", kTempleMap}, {"width", kTempleCells}, {"height", kTempleCells},
                               {"heroX", kTempleCells / 2}, {"heroY", kTempleCells / 2}, {"players", players},
                               {"count", count}, {"nextRefresh", nextRefresh}}));
    a.fireEvent("LIGHT_TEMPLE_MAP_INFO", Value::record({{"count", count}, {"nextRefresh", nextRefresh}}));
    a.fireEvent("LIGHT_TEMPLE_PLAYER_INFO", Value::record({{"prizeInfoList", prizes}}));
    for (const TempleRow& r : rows) {
        if (r.kind != "player") continue;
        a.fireEvent("LIGHT_TEMPLE_BUFF_INFO",
                    Value::record({{"buffInfo", Value::record({{"playerID", r.id}, {"bigCount", r.big}, {"smallCount", r.small}})},
                                   {"myBuff", Value::list({0, 0, kHeroGauge})}}));
    }
}

void templeLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("LIGHT_TEMPLE_LEAVE", Value::table());
}

// A question of the quiz: its key in the client's WorldQuestionConfig, the two answers, and which
// side is right (0 the left, 1 the right).
struct QuizRow {
    static constexpr const char* kFile = "quiz-questions.csv";
    int32_t index = 0;
    std::string left;
    std::string right;
    int32_t correct = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("left", left);
        v("right", right);
        v("correct", correct);
    }
    std::string check() const {
        return index > 0 && !left.empty() && !right.empty() && (correct == 0 || correct == 1)
                   ? ""
                   : "an index above 0, both answers and a correct side of 0 or 1";
    }
};

// The role's quiz: the question open (0: none, past the last: over), the score and the skill uses.
struct QuizState {
    static constexpr const char* kKey = "quiz";
    static constexpr const char* kFile = nullptr;
    int32_t question = 0;
    int32_t score = 0;
    int32_t followTimes = 0;
    int32_t doubleScoreTimes = 0;
    uint8_t doubled = 0;
    template <class V>
    void fields(V& v) {
        v("question", question);
        v("score", score);
        v("followTimes", followTimes);
        v("doubleScoreTimes", doubleScoreTimes);
        v("doubled", doubled);
    }
};

constexpr int32_t kQuizSkillUses = 1;
constexpr int64_t kAnswerSeconds = 25;

void quizInfo(Answer& a, const QuizState& q) {
    a.fireEvent("ACTIVITY_QUESTION_INFO", Value::record({{"score", q.score}, {"followTimes", q.followTimes},
                                                         {"doubleScoreTimes", q.doubleScoreTimes}}));
}

void quizQuestion(Answer& a, const QuizState& q) {
    const std::vector<QuizRow>& rows = a.table<QuizRow>();
    if (q.question < 1 || static_cast<size_t>(q.question) > rows.size()) return;
    const QuizRow& r = rows[static_cast<size_t>(q.question) - 1];
    a.fireEvent("ACTIVITY_QUESTION",
                Value::record({{"questionIndex", static_cast<int64_t>(rows.size()) - q.question + 1},
                               {"questionTime", static_cast<int64_t>(a.now()) + kAnswerSeconds}, {"index", r.index},
                               {"leftAnswer", r.left}, {"rightAnswer", r.right},
                               {"correctAnswer", r.correct == 0 ? r.left : r.right}}));
}

void quizJoin(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    QuizState& q = a.part<QuizState>();
    q = QuizState{};
    q.question = 1;
    q.followTimes = q.doubleScoreTimes = kQuizSkillUses;
    a.fireEvent("ACTIVITY_QUESTION_ENTER", Value::table());
    quizInfo(a, q);
    quizQuestion(a, q);
}

// An answer settles the open question at once: its result, the score, then the next question.
void quizAnswer(Answer& a) {
    WorldQuestionAnswerBody in;
    if (!a.read(in)) return;
    if (in.side != 0 && in.side != 1) return a.refuse("a side of 0 or 1");
    QuizState& q = a.part<QuizState>();
    const std::vector<QuizRow>& rows = a.table<QuizRow>();
    if (q.question < 1 || static_cast<size_t>(q.question) > rows.size()) return a.refuse("no question open");
    const bool right = rows[static_cast<size_t>(q.question) - 1].correct == in.side;
    q.score += right ? (q.doubled ? 6 : 3) : 1;
    q.doubled = 0;
    ++q.question;
    a.fireEvent("ACTIVITY_QUESTION_RESULT", Value::record({{"isCorrect", right ? 1 : 0}}));
    quizInfo(a, q);
    quizQuestion(a, q);
}

void quizSkill(Answer& a) {
    WorldQuestionSkillBody in;
    if (!a.read(in)) return;
    QuizState& q = a.part<QuizState>();
    if (in.skillToUse == "double" && q.doubleScoreTimes > 0) {
        --q.doubleScoreTimes;
        q.doubled = 1;
    } else if (in.skillToUse == "follow" && q.followTimes > 0) {
        --q.followTimes;
    } else {
        return a.refuse("no use left of " + in.skillToUse);
    }
    quizInfo(a, q);
}

void quizLeave(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.part<QuizState>() = QuizState{};
    a.fireEvent("ACTIVITY_QUESTION_LEAVE", Value::table());
}

}  // namespace

void mapEventAnswers(FeatureSetup& s) {
    s.table<QuizRow>();
    s.part<QuizState>();
    s.answer(opCodes::C2G_WORLDQUESTION_JOIN, &quizJoin);
    s.answer(opCodes::C2G_WORLDQUESTION_ANSWER, &quizAnswer);
    s.answer(opCodes::C2G_WORLDQUESTION_SKILL, &quizSkill);
    s.answer(opCodes::C2G_WORLDQUESTION_LEAVE, &quizLeave);
    s.table<TempleRow>();
    s.answer(opCodes::C2G_LIGHT_TEMPLE_ENTER, &templeEnter);
    s.answer(opCodes::C2G_LIGHT_TEMPLE_LEAVE, &templeLeave);
}

}  // namespace rpg::tools
