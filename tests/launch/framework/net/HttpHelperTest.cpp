/*
 * Drives the HttpHelper functions against a loopback server and checks who is answered, with what,
 * and what is logged. A test sends requests with a number as user data, runs the engine until the
 * owner has recorded enough answers, then matches answers to requests by that number. Owners come
 * in two kinds, an object of the class model and a plain record of functions. The count of pending
 * requests is checked alongside, so that a finished, cancelled or dropped request is seen to leave
 * nothing behind.
 */
#include "launch/framework/net/HttpHelper.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "launch/framework/Class.h"
#include "launch/framework/net/AllTypesMessage.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackHttp.h"
#include "support/LoopbackPeer.h"

namespace rpg {
namespace {

// What one call to an owner brought. A response leaves `code` at 0 and an error leaves `body`
// empty; `tag` is the user data given with the request.
struct Answer {
    std::string url;
    std::string body;  // a response
    int code = 0;      // an error
    int64_t tag = 0;
};

class Owner : public Object, public HttpOwner {
    RPG_CLASS(Owner)
public:
    void onHttpResponse(const std::string& url, std::istream& stream, const Value& userData) override {
        // The iterator pair reads the stream to its end byte for byte, without skipping white
        // space. The answer is stored before `then` runs, so it counts even when `then` throws.
        answers.push_back({url, std::string(std::istreambuf_iterator<char>(stream), {}), 0, userData.toInteger()});
        if (then) then(answers.back());
    }
    void onHttpError(const std::string& url, int code, const Value& userData) override {
        answers.push_back({url, "", code, userData.toInteger()});
        if (then) then(answers.back());
    }
    std::vector<Answer> answers;
    // Lets a test act from inside an answer. It gets a reference into `answers`, which is good
    // only until another answer is added.
    std::function<void(const Answer&)> then;
};

// A class of the class model that answers to nothing.
class Mute : public Object {
    RPG_CLASS(Mute)
};

class HttpHelperTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The classes must be defined before the first New(). They have no parent class to name,
        // hence the null.
        test::defineAgain<Owner>("Owner", nullptr);
        test::defineAgain<Mute>("Mute", nullptr);
        owner = Owner::New();
    }
    void TearDown() override {
        // The owner goes while the framework it was made in is still up.
        Delete(owner);
        FrameworkTest::TearDown();
    }
    // Gives false if fewer than `n` answers came within the wait. More than `n` also passes, so
    // tests that care about extra answers check the exact size afterwards.
    bool awaitAnswers(Owner* o, size_t n) {
        return eng().pumpUntil([&] { return o->answers.size() >= n; }, test::kWaitMs);
    }
    test::LoopbackHttp server;
    Owner* owner = nullptr;
};

TEST_F(HttpHelperTest, EachAnswerComesBackOnceWithItsOwnTag) {
    GAME_DEBUG = true;
    HttpHelper_request(server.url("/ok"), owner, 100);
    HttpHelper_request(server.url("/missing"), owner, 200);
    EXPECT_TRUE(logged("HttpHelper_request " + server.url("/ok")));
    EXPECT_EQ(HttpHelper_pendingCount(), 2u);
    ASSERT_TRUE(awaitAnswers(owner, 2));
    // A few more frames give a second answer to the same request the chance to show up before the
    // exact count is checked.
    frames(3, 16);
    ASSERT_EQ(owner->answers.size(), 2u);
    // The two requests run side by side and may finish in either order, so the tag picks the
    // expectation, not the position.
    for (const Answer& a : owner->answers) {
        if (a.tag == 100) {
            EXPECT_EQ(a.body, "hello");
            EXPECT_EQ(a.url, server.url("/ok"));
        } else {
            EXPECT_EQ(a.tag, 200);
            EXPECT_EQ(a.code, 404);
        }
    }
    EXPECT_EQ(HttpHelper_pendingCount(), 0u);
}

TEST_F(HttpHelperTest, APostCarriesItsBodyAndTypeWhileTheLogShowsOnlyTheUrl) {
    GAME_DEBUG = true;
    const std::string secret = "password=s%26cret";
    HttpHelper_request(server.url("/posted"), owner, 300, Value(),
                       engine::HttpBody{secret, "application/x-www-form-urlencoded"});
    HttpHelper_request(server.url("/ok"), owner, 100);
    ASSERT_TRUE(awaitAnswers(owner, 2));
    std::map<int64_t, std::string> bodies;
    for (const Answer& a : owner->answers) bodies[a.tag] = a.body;
    // The server's answer to /posted is the content type, a line break and the body it received,
    // which shows both in one comparison.
    EXPECT_EQ(bodies[300], "application/x-www-form-urlencoded\n" + secret);
    EXPECT_EQ(bodies[100], "hello");
    EXPECT_TRUE(logged("HttpHelper_request " + server.url("/posted")));
    // The search is for a piece of the body that has no escaped character in it, so it would be
    // found whether the body was logged raw or decoded.
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find("cret"), std::string::npos) << line.text;
}

TEST_F(HttpHelperTest, ATransportFailureGivesTheClientsCodeBelow100) {
    HttpHelper_request("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/", owner, 100);
    ASSERT_TRUE(awaitAnswers(owner, 1));
    // A code from 1 to 99 cannot be mistaken for an HTTP status, which has three digits and starts
    // at 100.
    EXPECT_GT(owner->answers[0].code, 0);
    EXPECT_LT(owner->answers[0].code, 100);
    EXPECT_EQ(owner->answers[0].tag, 100);
}

TEST_F(HttpHelperTest, CancelledAndDestroyedRequestsAreNeverAnswered) {
    auto* other = Owner::New();
    HttpHelper_request(server.url("/ok"), owner, 1);
    HttpHelper_request(server.url("/ok"), other, 2);
    // Cancelling goes by owner: of the two requests to the same address, the one of `other` stays
    // pending.
    HttpHelper_cancel(owner);
    EXPECT_EQ(HttpHelper_pendingCount(), 1u);
    ASSERT_TRUE(awaitAnswers(other, 1));
    frames(3, 16);
    EXPECT_TRUE(owner->answers.empty());

    // The slow address keeps the request open, so there is something in flight to destroy.
    HttpHelper_request(server.url("/slow"), owner, 3);
    HttpHelper_destory();
    EXPECT_EQ(HttpHelper_pendingCount(), 0u);
    // A later request works with a new client; the destroyed one's answer never comes.
    HttpHelper_request(server.url("/ok"), owner, 4);
    ASSERT_TRUE(awaitAnswers(owner, 1));
    // Tag 4 in first place shows that neither the cancelled request 1 nor the destroyed request 3
    // left an answer.
    EXPECT_EQ(owner->answers[0].tag, 4);
    Delete(other);
}

TEST_F(HttpHelperTest, AnOwnerMayAskAgainFromItsAnswer) {
    owner->then = [&](const Answer& a) {
        // The check on the tag ends the chain: answer 1 asks once more, answer 2 does not.
        if (a.tag == 1) HttpHelper_request(server.url("/echo?x=again"), owner, 2);
    };
    HttpHelper_request(server.url("/ok"), owner, 1);
    ASSERT_TRUE(awaitAnswers(owner, 2));
    EXPECT_EQ(owner->answers[1].tag, 2);
    EXPECT_EQ(owner->answers[1].body, "again");
}

TEST_F(HttpHelperTest, AnErrorInAnAnswerEndsThatAnswerOnly) {
    owner->then = [](const Answer& a) {
        if (a.tag == 1) throw ScriptError("bad answer");
    };
    HttpHelper_request(server.url("/ok"), owner, 1);
    // The answer was recorded before the throw, so the wait succeeds; the log line shows that the
    // error was caught by the helper.
    ASSERT_TRUE(awaitAnswers(owner, 1));
    EXPECT_TRUE(logged("HttpHelper.onHttpResponse: bad answer"));
    EXPECT_EQ(HttpHelper_pendingCount(), 0u);
    HttpHelper_request(server.url("/ok"), owner, 2);
    ASSERT_TRUE(awaitAnswers(owner, 2));
}

TEST_F(HttpHelperTest, APlainRecordServesAsAnOwner) {
    std::vector<std::string> seen;
    Value record = Value::table();
    // Here a[1] is the url, a[2] the body or the error code and a[3] the user data. The functions
    // hold a reference to `seen`, a local of this test.
    record.set("onHttpResponse", Value::function([&](std::span<const Value> a) {
                   seen.push_back(a[1].toString() + " " + a[2].toString() + " " + a[3].toString());
                   return Value();
               }));
    record.set("onHttpError", Value::function([&](std::span<const Value> a) {
                   seen.push_back("error " + a[2].toString() + " " + a[3].toString());
                   return Value();
               }));
    HttpHelper_request(server.url("/ok"), record, 203);
    ASSERT_TRUE(eng().pumpUntil([&] { return !seen.empty(); }, test::kWaitMs));
    EXPECT_EQ(seen[0], server.url("/ok") + " hello 203");
    HttpHelper_request(server.url("/missing"), record, 200);
    ASSERT_TRUE(eng().pumpUntil([&] { return seen.size() == 2; }, test::kWaitMs));
    EXPECT_EQ(seen[1], "error 404 200");
    HttpHelper_cancel(record);
}

// An answer of exactly the bound is read whole; one byte more gives nothing, however long the rest.
TEST(HttpHelperReadAnswer, ReadsUpToTheBoundAndGivesNothingPastIt) {
    struct Case {
        size_t bytes;
        bool read;
    } cases[] = {{0, true}, {1, true}, {16, true}, {17, false}, {1 << 20, false}};
    for (const Case& c : cases) {
        std::istringstream body(std::string(c.bytes, 'a'));
        const std::optional<std::string> text = HttpHelper_readAnswer(body, 16);
        EXPECT_EQ(text.value_or("<none>"), c.read ? std::string(c.bytes, 'a') : "<none>") << c.bytes;
    }
}

TEST_F(HttpHelperTest, AnOwnerWithoutBothOperationsMakesNoRequest) {
    // A record with one of the two functions is refused at the request, before any answer could
    // need the other one.
    Value onlyResponse = Value::record({{"onHttpResponse", Value::function([](std::span<const Value>) { return Value(); })}});
    HttpHelper_request(server.url("/ok"), onlyResponse, 1);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "httpRequest_send obj.onHttpError == nil"));
    HttpHelper_request(server.url("/ok"), Value::table(), 1);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "httpRequest_send obj.onHttpResponse == nil"));
    auto* mute = Mute::New();
    // The line expected next was already logged for the empty table, so the log is cleared to make
    // sure that `mute` causes it anew.
    log().clearLines();
    HttpHelper_request(server.url("/ok"), mute, 1);
    EXPECT_TRUE(logged("httpRequest_send obj.onHttpResponse == nil"));
    Delete(mute);
    // A missing owner or address does nothing at all.
    log().clearLines();
    HttpHelper_request(server.url("/ok"), Value(), 1);
    HttpHelper_request(Value(), owner, 1);
    EXPECT_TRUE(log().lines().empty());
    EXPECT_EQ(HttpHelper_pendingCount(), 0u);
}

// Nobody cancels here: the helper itself has to notice, within one frame, that the waiting owner
// is gone, drop the request and log it with the owner's class name.
TEST_F(HttpHelperTest, AnOwnerFreedWhileItWaitsIsForgotten) {
    auto* gone = Owner::New();
    HttpHelper_request(server.url("/slow"), gone, 1);
    Delete(gone);
    frames(1, 16);
    EXPECT_TRUE(logged("HttpHelper dropped request"));
    EXPECT_TRUE(logged("of Owner freed while it waited"));
    EXPECT_EQ(HttpHelper_pendingCount(), 0u);
}

}  // namespace
}  // namespace rpg
