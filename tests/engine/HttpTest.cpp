/*
 * Sends requests through HttpClient to a loopback server and checks the answer recorded for each
 * id. Both handlers write into one map keyed by request id, and awaitAnswers() pumps engine frames
 * until enough ids are present, because answers come with the frames and not inside the asking
 * call. A test picks its own ids, which have to differ, since a second answer under the same id
 * would replace the first.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>

#include "support/EngineTest.h"
#include "support/LoopbackHttp.h"
#include "support/LoopbackPeer.h"

namespace rpg::engine {
namespace {

// The optional keeps an empty response apart from an error, which has no body at all.
struct Answer {
    std::string url;
    std::optional<std::string> body;  // set for a response
    int code = 0;                     // set for an error
};

class HttpTest : public test::EngineTest {
protected:
    // The handlers hold this and write to answers, so a client must not outlive the fixture; the
    // tests keep theirs in local variables.
    std::unique_ptr<HttpClient> makeClient(HttpOptions options = {}) {
        auto c = std::make_unique<HttpClient>(options);
        // The stream is read to its end inside the handler and kept as a string, zero bytes
        // included.
        c->onResponse([this](int64_t id, const std::string& url, std::istream& body) {
            answers[id] = Answer{url, std::string(std::istreambuf_iterator<char>(body), {}), 0};
        });
        c->onError([this](int64_t id, const std::string& url, int code) { answers[id] = Answer{url, std::nullopt, code}; });
        return c;
    }
    // Counts distinct ids, answered or failed, and returns false if the time runs out first.
    bool awaitAnswers(size_t n, int ms = 5000) {
        return eng().pumpUntil([&] { return answers.size() >= n; }, ms);
    }
    test::LoopbackHttp server;
    std::map<int64_t, Answer> answers;
};

TEST_F(HttpTest, AnswersCarryTheBodyOrTheFailureCode) {
    struct Case {
        std::string url;
        std::optional<std::string> body;
        int code;
    };
    const Case cases[] = {
        {server.url("/ok"), "hello", 0},
        {server.url("/missing"), std::nullopt, 404},
        {"http://127.0.0.1:" + std::to_string(test::closedPort()) + "/ok", std::nullopt, 7},  // could not connect
        {server.url("/hop/5"), "landed", 0},         // five redirects are followed
        {server.url("/hop/6"), std::nullopt, 47},    // the sixth is one too many
        {server.url("/to-file"), std::nullopt, 1},   // a redirect may lead only to http or https
        {"ftp://127.0.0.1/x", std::nullopt, 1},      // nor may the request itself use another scheme
    };
    auto client = makeClient();
    int64_t id = 0;
    for (const auto& c : cases) client->request(++id, c.url);
    ASSERT_TRUE(awaitAnswers(std::size(cases)));
    // Ids run from 1 in table order, so id 4 is /hop/5, whose five redirects end at /hop/0.
    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Answer& a = answers.at(++id);
        EXPECT_EQ(a.body, c.body);
        EXPECT_EQ(a.code, c.code);
    }
    // The URL handed back is where the transfer ended, after the redirects.
    EXPECT_EQ(answers.at(4).url, server.url("/hop/0"));
    // Failed requests have to leave the pending count too, not only the answered ones.
    EXPECT_EQ(client->pending(), 0u);
}

TEST_F(HttpTest, APostDeliversItsBodyAndContentTypeBesideGets) {
    struct Case {
        std::string path;
        HttpBody body;
        std::string answer;  // what /posted echoes: the content type, a line break, the body
    };
    std::string binary("a\0b", 3);
    std::string large(300 * 1024, 'x');
    const Case cases[] = {
        {"/posted", {"account=ann&password=s%26cret", ""}, "application/x-www-form-urlencoded\naccount=ann&password=s%26cret"},
        {"/posted", {R"({"token":"t1"})", "application/json"}, "application/json\n" R"({"token":"t1"})"},
        {"/posted", {binary, "application/octet-stream"}, "application/octet-stream\n" + binary},
        {"/posted", {large, "text/plain"}, "text/plain\n" + large},  // no wait on a 100 answer first
        {"/posted", {"", "text/plain"}, "text/plain\n"},
        {"/see-ok", {"secret=1", ""}, "hello"},  // a 303 is followed with a GET, the body left behind
    };
    auto client = makeClient();
    client->request(1, server.url("/ok"));
    // Id 1 is the GET before the posts, the six cases take 2 to 7 and the last GET takes 8, which
    // makes the eight answers awaited. An empty content type is sent as the form type.
    int64_t id = 1;
    for (const auto& c : cases) client->post(++id, server.url(c.path), c.body);
    client->request(++id, server.url("/echo?x=after"));
    ASSERT_TRUE(awaitAnswers(std::size(cases) + 2));
    EXPECT_EQ(answers.at(1).body, "hello");
    id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.body.contentType);
        const Answer& a = answers.at(++id);
        EXPECT_EQ(a.code, 0);
        EXPECT_EQ(a.body, c.answer);
    }
    // Id 7 is the /see-ok case, so the address handed back is the one its redirect led to.
    EXPECT_EQ(answers.at(7).url, server.url("/ok"));
    EXPECT_EQ(answers.at(++id).body, "after");
}

TEST_F(HttpTest, APostWhoseContentTypeCouldAddAHeaderIsRefused) {
    auto client = makeClient();
    // The line break would end the Content-Type header and begin another one. The refusal is
    // logged at once, but its code still arrives as an answer in a later frame.
    client->post(1, server.url("/posted"), {"x=1", "text/plain\r\nX-Injected: 1"});
    // The same body with a plain type gets as far as connecting and fails there, so the two codes
    // tell a refused argument from a failed transfer.
    client->post(2, "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/posted", {"x=1", "text/plain"});
    EXPECT_TRUE(answers.empty()) << "no answer inside the call that asked";
    EXPECT_TRUE(logged("HttpClient.post refused a content type holding a control character"));
    ASSERT_TRUE(awaitAnswers(2));
    EXPECT_EQ(answers.at(1).code, kHttpBadArgument);
    EXPECT_EQ(answers.at(2).code, 7);
}

TEST_F(HttpTest, NoAnswerComesInsideTheCallThatAsked) {
    auto client = makeClient();
    client->request(1, "ftp://127.0.0.1/x");
    client->request(2, "not a url at all");
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(awaitAnswers(2));
    // HTTP status codes start at 100, so a number from 1 to 99 is the transfer's own error. Which
    // one a malformed address gives is left open.
    EXPECT_LT(answers.at(2).code, 100);
    EXPECT_GT(answers.at(2).code, 0);
}

TEST_F(HttpTest, ASlowServerNeverHoldsAFrame) {
    auto client = makeClient();
    client->request(1, server.url("/slow"));
    // Eight frames in 300 ms is one every 37.5 ms: loose enough for a busy machine, yet out of
    // reach if a frame waited for the answer.
    uint64_t before = eng().frameCount();
    ASSERT_TRUE(awaitAnswers(1));
    EXPECT_EQ(answers.at(1).body, "late");
    // The server took 300 ms; frames went on running all the while.
    EXPECT_GE(eng().frameCount() - before, 8u);
}

TEST_F(HttpTest, ABodyOverTheCapFailsTheRequest) {
    HttpOptions options;
    // A body beyond the limit is reported as an error, not handed over cut short.
    options.maxBodyBytes = 1000;
    auto client = makeClient(options);
    client->request(1, server.url("/big"));
    ASSERT_TRUE(awaitAnswers(1));
    EXPECT_EQ(answers.at(1).code, kHttpBodyTooLarge);
}

TEST_F(HttpTest, ACancelledRequestIsNeverAnswered) {
    auto client = makeClient();
    client->request(1, server.url("/ok"));
    client->request(2, server.url("/slow"));
    // Cancelled before any frame has run, so no answer can have come yet. Waiting for the slow
    // request then gives the quick one ample time to show up if the cancel had failed.
    client->cancel(1);
    ASSERT_TRUE(awaitAnswers(1));
    EXPECT_EQ(answers.count(1), 0u);
    EXPECT_EQ(answers.at(2).body, "late");
}

TEST_F(HttpTest, AHandlerMayReleaseItsOwnClient) {
    std::unique_ptr<HttpClient> client = makeClient();
    int calls = 0;
    // Replaces the handler set by makeClient(), so answers stays empty and the test runs a fixed
    // number of frames instead of awaiting answers. The move empties client while its own handler
    // is still running, and both requests fail, so a count of 1 shows that nothing is delivered
    // after the release.
    client->onError([&](int64_t, const std::string&, int) {
        ++calls;
        HttpClient::release(std::move(client));
    });
    client->request(1, "ftp://127.0.0.1/a");
    client->request(2, "ftp://127.0.0.1/b");
    frames(5, 16);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client, nullptr);
}

}  // namespace
}  // namespace rpg::engine
