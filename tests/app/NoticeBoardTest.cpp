// The notice board against the in-process game server's notice answers over loopback HTTP: the
// enter-game check and its gates, the rows over several answers, opening a notice (text or web
// page, the read history), and what a failed or malformed answer leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "engine/Device.h"
#include "engine/StoreSdk.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TableUtil.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/MainMenu/NoticeDetailFrame.h"
#include "game/ui/MainMenu/NoticeListEntryFrame.h"
#include "game/ui/MainMenu/NoticeListFrame.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Event.h"
#include "launch/framework/net/HttpHelper.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using Notice = tools::GameServer::Notice;
using Fault = tools::GameServer::Fault;
using FaultKind = tools::GameServer::FaultKind;

// Both paths serve twice: whole, to count requests in the server's log and to aim faults, and with
// + 1, which skips the leading slash, to build the configured addresses.
constexpr const char* kListPath = "/vomk/common/get_notice_info.php";
constexpr const char* kDetailPath = "/vomk/common/get_notice_detail.php";

// Notice i gets the id 100 + i and the flag i % 2, so odd rows carry the badge and even ones do
// not: notice 1 is id 101 with a badge, notice 2 is id 102 without.
std::vector<Notice> someNotices(int count) {
    std::vector<Notice> out;
    for (int i = 1; i <= count; ++i)
        out.push_back({std::to_string(100 + i), i % 2, "Notice " + std::to_string(i), "text " + std::to_string(i), ""});
    return out;
}

// Gives each test its own running server, the addresses pointing at it, and counters for the
// spinner's begin and end events. The helpers reach the windows by name and the rows by number
// from 1.
class NoticeBoardTest : public WindowTest {
protected:
    // The server starts first because the notice addresses are built from its loginUrl().
    void SetUp() override {
        tools::GameServer::Options o;
        server = std::make_unique<tools::GameServer>(o);
        ASSERT_TRUE(server->start()) << server->error();
        WindowTest::SetUp();
        if (!SdkHelper::Class()) loadSdkHelperModule();
        SdkHelper::releaseInstance();
        engine::storeSdk().setConfig("QD_Key", "local test");
        engine::storeSdk().setConfig("PublicNoticeUrl", server->loginUrl() + std::string(kListPath + 1));
        engine::storeSdk().setConfig("PublicNoticeContentUrl", server->loginUrl() + std::string(kDetailPath + 1));
        engine::device().setHasWebView(true);
        // The read history is kept as a role setting, so a role has to be chosen before a notice
        // is opened.
        Config::getInstance()->setRole("10001");
        LoginSystem::getInstance()->setServerListJson(R"({"recommend":7,"servers":[{"ServerID":7,"ServerName":"Seven",)"
                                                      R"("IsNew":1,"State":1,"LoginIp":"127.0.0.1","LoginPort":1}]})");
        // The handlers are kept as members because TearDown must pass the same ones to unregister
        // them.
        waits = makeEventHandler([this](Object*, const Value&) { ++waitBegins; });
        waitEnds = makeEventHandler([this](Object*, const Value&) { ++waitEndCount; });
        RegisterEvent(EventDefine::MSG_WAIT_BEGIN, waits, nullptr);
        RegisterEvent(EventDefine::MSG_WAIT_END, waitEnds, nullptr);
    }
    // The handlers capture this fixture, so they are taken off before it goes away. The web view
    // is switched on again because one test turns it off on the shared device, and the server
    // stops last.
    void TearDown() override {
        UnRegisterEvent(EventDefine::MSG_WAIT_BEGIN, waits, nullptr);
        UnRegisterEvent(EventDefine::MSG_WAIT_END, waitEnds, nullptr);
        WindowTest::TearDown();
        SdkHelper::releaseInstance();
        engine::device().setHasWebView(true);
        server->stop();
    }

    NoticeListFrame* list() { return window<NoticeListFrame>("NoticeListFrame"); }
    NoticeDetailFrame* detail() { return window<NoticeDetailFrame>("NoticeDetailFrame"); }
    // Pumps the loop until no request waits (bounded), then lets the slides end.
    void settle() {
        // An ASSERT in a helper returns from the helper alone: on a timeout the test is marked
        // failed but goes on in its caller. The 20 frames of 16 ms give the slides 320 ms to end.
        ASSERT_TRUE(eng().pumpUntil([] { return HttpHelper_pendingCount() == 0; }, kWaitMs));
        frames(20, 16);
    }
    void openByHand() {
        list()->showWnd();
        settle();
    }
    // Compares with the bare path, so a request counts whatever its query values are. The count
    // goes back to the last clearLog.
    int requests(const std::string& path) {
        int n = 0;
        for (const auto& e : server->log()) n += e.what == path;
        return n;
    }
    // A part's name repeats its row's name, so part "_title" is looked up as the row, a slash,
    // then the row's name with _title. Without a part the row itself is returned.
    ui::Control* row(int i, const std::string& part = "") {
        const std::string name = NoticeListFrame::rowName(i);
        return control("NoticeListFrame/list/" + name + (part.empty() ? "" : "/" + name + part));
    }
    // The icon sits one level deeper than the other parts, inside the row's _frame. A missing
    // control gives an empty name, so a comparison fails instead of crashing.
    std::string readIcon(int i) {
        ui::Control* c = control("NoticeListFrame/list/" + NoticeListFrame::rowName(i) + "/" +
                                 NoticeListFrame::rowName(i) + "_frame/" + NoticeListFrame::rowName(i) + "_read");
        return c ? c->image() : "";
    }
    ui::Size content() { return dynamic_cast<ui::ScrollArea*>(control("NoticeListFrame/list"))->contentSize(); }
    // Taps the row's background, then settles, because the detail window can open only after its
    // own request is answered.
    void tapRow(int i) {
        auto r = tap("NoticeListFrame/list/" + NoticeListFrame::rowName(i) + "/" + NoticeListFrame::rowName(i) + "_bg");
        ASSERT_TRUE(r) << r.reason;
        settle();
    }
    // The history is stored as text in the role setting, so it is parsed anew on each call and
    // shows what was really saved, not what a window remembers.
    Value history() {
        return table_util::load(Config::getInstance()->getRoleSetting("string", "noticeReadHistory", "").toString());
    }

    std::unique_ptr<tools::GameServer> server;
    EventHandler waits, waitEnds;
    // Both counts run on through a whole test and are not reset between its steps, so expectations
    // are written against the running totals.
    int waitBegins = 0, waitEndCount = 0;
};

// The two gates act at different points. Cross-server stops the check before it asks, so no
// request is logged; stage 1012 still asks, but the answer opens nothing.
TEST_F(NoticeBoardTest, TheEnterGameCheckOpensTheListOnlyPastStage1012) {
    server->setNotices(someNotices(2));
    struct Case {
        int openStage;
        bool crossServer;
        bool opens;
        int listRequests;
    } cases[] = {{1013, false, true, 1}, {1013, true, false, 0}, {1012, false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open stage " << c.openStage << (c.crossServer ? " cross-server" : ""));
        // The log and the window are reset for each case, so neither a request nor an open list
        // left by the case before can satisfy the checks.
        server->clearLog();
        list()->hideWnd();
        CampaignSystem::getInstance()->setCurOpenCampaign(c.openStage);
        MapSystem::getInstance()->setCrossServer(c.crossServer);
        deliver(EventDefine::HERO_ENTER_GAME);
        settle();
        EXPECT_EQ(requests(kListPath), c.listRequests);
        EXPECT_EQ(list()->isVisible(), c.opens);
        EXPECT_EQ(waitBegins, 0);  // the enter-game check runs without the spinner
        if (c.opens) {
            // The offset where the window rests once its slide has ended.
            EXPECT_EQ(list()->getRootFrame()->alignOffset().y, 39);
            EXPECT_EQ(row(2, "_title")->title(), "Notice 2");
        }
    }
    // Opened by hand, it asks again with the spinner and shows both, though the check before it
    // (at stage 1012) opened nothing and left no hide to reset the window.
    server->clearLog();
    openByHand();
    EXPECT_EQ(requests(kListPath), 1);
    EXPECT_EQ(waitBegins, 1);
    // The two silent checks that got an answer, the first and third cases, each sent an end
    // without a begin. With the one opening by hand that makes 3 ends against 1 begin.
    EXPECT_EQ(waitEndCount, waitBegins + 2);
    ASSERT_TRUE(row(2));
    EXPECT_TRUE(row(2)->isShown());
    EXPECT_EQ(row(1, "_title")->title(), "Notice 1");
    EXPECT_TRUE(row(1, "_badge")->isVisible());
    EXPECT_FALSE(row(2, "_badge")->isVisible());
}

// The counts go down, to none, back up and down again, so rows are both hidden and shown once
// more.
TEST_F(NoticeBoardTest, RowsBeyondAShorterListAreHiddenAndComeBack) {
    for (int n : {8, 5, 0, 8, 3}) {
        SCOPED_TRACE(n);
        server->setNotices(someNotices(n));
        list()->hideWnd();
        openByHand();
        // Rows are created once and then kept: the count stays at the 8 of the first answer even
        // when a later one has fewer, and those beyond it are just hidden.
        EXPECT_EQ(list()->rowCount, 8);
        for (int i = 1; i <= 8; ++i) {
            ASSERT_NE(row(i), nullptr) << i;
            EXPECT_EQ(row(i)->isVisible(), i <= n) << i;
        }
    }
    // The content height follows the three notices shown, not the eight rows kept. Rows stand 128
    // apart from 2, so row 3 starts at 258 and 366 leaves it 108, while an eighth row would start
    // at 898.
    EXPECT_EQ(content().w, 620);
    EXPECT_EQ(content().h, 366);
    EXPECT_EQ(row(3)->y(), 2 + 2 * 128);
    snapshotIfRequested("NoticeListFrame", list()->getRootFrame());
}

TEST_F(NoticeBoardTest, AnOpenedNoticeShowsItsTextAndIsStoredOnce) {
    std::vector<Notice> notices = someNotices(2);
    // A raw string: the backslash and the n are two characters, not a line break, and both
    // backslashes before game are real. They must come through the JSON answer unchanged.
    notices[0].txt = R"(#redRed#rf line\nsecond C:\\game <b>&)";
    server->setNotices(notices);
    // A history that is no list counts as none.
    Config::getInstance()->setRoleSetting("string", "noticeReadHistory", Value("5"));
    openByHand();
    EXPECT_EQ(readIcon(1), "weiDu");
    // The second pass opens the same notice another way, which shows that an id already in the
    // history is not added again.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            tapRow(1);
        } else {  // the icon in the row's frame opens it too
            // Aims at the middle of the frame by screen position, so the touch goes to whatever is
            // on top there instead of to a control the test names.
            const ui::Rect icon = row(1, "_frame")->screenRect();
            ui::UiSystem::get().tap((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
            settle();
        }
        ASSERT_TRUE(detail()->isVisible());
        EXPECT_EQ(detail()->mContent, R"(#redRed#rf line\nsecond C:\\game <b>&)");  // backslash and n kept
        EXPECT_EQ(control("NoticeDetailFrame/title_bg/title")->title(), "Notice 1");
        EXPECT_EQ(readIcon(1), "yiDu");
        // Notice 1 has the id 100 + 1. Checking the length on both passes is what proves the
        // single entry.
        Value read = history();
        ASSERT_EQ(read.len(), 1u);
        EXPECT_EQ(read.get(1).toInteger(), 101);
        EXPECT_EQ(detail()->getRootFrame()->layer(), ui::Layer::Effect) << "above the list";
        ASSERT_TRUE(tap("NoticeDetailFrame/close_btn"));
        EXPECT_FALSE(detail()->isVisible());
    }
    EXPECT_EQ(readIcon(2), "weiDu");
    // The text went through the converter: the server's "<b>" and "&" are shown, not read as markup.
    tapRow(1);
    // mContent holds the raw answer, so the displayed text has to be read from the rich text
    // control itself.
    auto* rich = dynamic_cast<ui::RichDisplayer*>(control("NoticeDetailFrame/view/content"));
    ASSERT_NE(rich, nullptr);
    EXPECT_NE(rich->plainText().find("<b>&"), std::string::npos) << rich->plainText();
    // The first and last finds agree only if the piece occurs once, so a new opening replaces the
    // old text instead of adding to it.
    EXPECT_EQ(rich->plainText().find("<b>&"), rich->plainText().rfind("<b>&")) << "the third opening shows it once";
    for (const auto& call : engine::device().webViewCalls()) EXPECT_NE(call.op, "show");
    snapshotIfRequested("NoticeDetailFrame", detail()->getRootFrame());
    // A reopened list shows it read from the history.
    list()->hideWnd();
    openByHand();
    EXPECT_EQ(readIcon(1), "yiDu");
    // Here each list was opened by hand with the spinner, so begins and ends balance, unlike with
    // the silent enter-game check.
    EXPECT_EQ(waitBegins, waitEndCount);
}

// The page needs both an http or https address and a device with a web view. In the other cases
// the detail window still opens, without a page.
TEST_F(NoticeBoardTest, AWebPageShowsOnlyForHttpAddressesAndADisconnectClosesIt) {
    struct Case {
        const char* url;
        bool webView;
        bool web;
    } cases[] = {
        {"https://example.com/n1", true, true},  {"http://example.com/n1", true, true},
        {"https://example.com/n1", false, false}, {"javascript:alert(1)", true, false},
        {"file:///etc/passwd", true, false},      {"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<Notice> notices = someNotices(1);
        notices[0].url = c.url;
        server->setNotices(notices);
        engine::device().setHasWebView(c.webView);
        list()->hideWnd();
        openByHand();
        // The device's call log grows across the cases, so the count before the tap marks where
        // this case's calls begin.
        const size_t before = engine::device().webViewCalls().size();
        tapRow(1);
        ASSERT_TRUE(detail()->isVisible());
        EXPECT_EQ(engine::device().webViewShown(), c.web);
        const auto& calls = engine::device().webViewCalls();
        // Opening a page takes two calls: the first carries the address and the zoom setting, the
        // second places the view.
        EXPECT_EQ(calls.size() - before, c.web ? 2u : 0u);
        if (c.web) {
            EXPECT_EQ(calls[before].url, c.url);
            EXPECT_TRUE(calls[before].zoom);
            EXPECT_EQ(calls[before + 1].op, "rect");
        }
        // The page is no control in the UI tree, so hiding the window has to close it as well. The
        // window must also leave no event registration behind.
        deliver(EventDefine::GAME_DISCONNECT);
        EXPECT_FALSE(detail()->isVisible());
        EXPECT_FALSE(engine::device().webViewShown());
        EXPECT_TRUE(registrationsOf(detail()).empty());
    }
}

// Three notices are shown first, so there is a good state to lose. Each bad answer must leave
// those rows as they were and still end the spinner.
TEST_F(NoticeBoardTest, FailedAndMalformedAnswersChangeNoRow) {
    server->setNotices(someNotices(3));
    openByHand();
    ASSERT_TRUE(row(3)->isVisible());
    // Over HTTP: a failed list, a cut list, a failed and a cut detail.
    struct Served {
        FaultKind kind;
        const char* path;
        bool logged;
    } served[] = {{FaultKind::Status, kListPath, false}, {FaultKind::Malformed, kListPath, true},
                  {FaultKind::Status, kDetailPath, false}, {FaultKind::Malformed, kDetailPath, true}};
    for (const Served& s : served) {
        SCOPED_TRACE(std::string(s.path) + (s.kind == FaultKind::Status ? " status" : " malformed"));
        // For a list fault the server holds one notice instead of three. Had the bad answer been
        // taken, row 3 would vanish, so its staying visible proves that the answer was dropped.
        server->setNotices(someNotices(s.path == std::string(kListPath) ? 1 : 3));
        // The fault is spent on one request, so the next round meets a working server again.
        server->addFault({.kind = s.kind, .what = s.path, .count = 1});
        // Has to be announced before the request is made. A malformed answer is logged, while a
        // failed status passes without a line.
        if (s.logged) expectErrorLine("NoticeListFrame");
        if (s.path == std::string(kListPath)) {
            list()->hideWnd();
            openByHand();
        } else {
            // A notice joins the history only once its detail has arrived whole, so after a failed
            // or cut answer it still counts as unread.
            tapRow(3);
            EXPECT_FALSE(detail()->isVisible());
            EXPECT_EQ(history().len(), 0u);
        }
        EXPECT_TRUE(row(3)->isVisible());
        EXPECT_EQ(waitBegins, waitEndCount);
    }
    // Answers handed straight to the list: none of these is a list of notices.
    const std::string big = "[[1,0,\"" + std::string(NoticeListFrame::kMaxAnswerBytes, 'x') + "\"]]";
    // An entry must be a list of exactly three fields with a plain id: two fields, four fields, a
    // table as id and a bare number are all refused. The last answer has the right form but is
    // longer than kMaxAnswerBytes.
    for (const std::string& bad : {std::string("not json"), std::string("{\"a\":"), std::string("5"),
                                   std::string("\"text\""), std::string("[[1,0]]"), std::string("[[1,0,\"a\",4]]"),
                                   std::string("[[{},0,\"a\"]]"), std::string("[7]"), big}) {
        SCOPED_TRACE(bad.substr(0, 40));
        expectErrorLine("NoticeListFrame list answer dropped");
        list()->onListAnswer(bad);
        // The stored notices are checked as well as the rows, since an answer could be dropped on
        // screen and yet leave its data behind.
        EXPECT_EQ(list()->notices.size(), 3u);
        EXPECT_TRUE(row(3)->isVisible());
    }
    // An object's notices come in member order.
    list()->onListAnswer(R"({"b":[9,1,"nine"],"a":["x1",0,"ex"]})");
    // Member b is written before a and stays first, so the order is that of the answer, not of the
    // names. An id may also be text, such as x1.
    ASSERT_EQ(list()->notices.size(), 2u);
    EXPECT_EQ(row(1, "_title")->title(), "nine");
    EXPECT_EQ(row(2, "_title")->title(), "ex");
    EXPECT_FALSE(row(3)->isVisible());
}

// Encoding keeps a value from breaking the query apart: a raw & would start a new parameter and a
// raw # would cut off the rest of the address.
TEST_F(NoticeBoardTest, QueryValuesArePercentEncodedAndNoAddressAsksNothing) {
    EXPECT_EQ(NoticeListFrame::listRequestUrl("http://h/l.php", "ios_app", Value(7)),
              "http://h/l.php?platform=ios_app&zoneid=7");
    EXPECT_EQ(NoticeListFrame::detailRequestUrl("http://h/d.php", "a b&c=d", Value("n#1")),
              "http://h/d.php?platform=a%20b%26c%3Dd&id=n%231&geturl=1");
    EXPECT_EQ(NoticeListFrame::detailRequestUrl("http://h/d.php", "wp", Value(12)), "http://h/d.php?platform=wp&id=12&geturl=1");

    server->setNotices(someNotices(2));
    engine::storeSdk().setConfig("PublicNoticeUrl", "");
    // Stage 2000 is past 1012, so the stage cannot be what keeps the list closed.
    CampaignSystem::getInstance()->setCurOpenCampaign(2000);
    deliver(EventDefine::HERO_ENTER_GAME);
    openByHand();
    // Covers both ways in, the enter-game check and the opening by hand. The spinner must not
    // begin either, as no answer would come to end it.
    EXPECT_EQ(requests(kListPath), 0);
    EXPECT_EQ(waitBegins, 0);
    // With the address back, the next enter-game check asks again.
    engine::storeSdk().setConfig("PublicNoticeUrl", server->loginUrl() + std::string(kListPath + 1));
    list()->hideWnd();
    deliver(EventDefine::HERO_ENTER_GAME);
    settle();
    // The attempts without an address must leave nothing marked as pending, or this check would
    // not send its request.
    EXPECT_EQ(requests(kListPath), 1);
    EXPECT_TRUE(list()->isVisible());
}

// The button shows in the base map state and goes away in the state after it, with no call to show
// or hide it from the test.
TEST_F(NoticeBoardTest, TheEntryButtonFollowsTheMapStateAndOpensTheList) {
    server->setNotices(someNotices(1));
    auto* entry = window<NoticeListEntryFrame>("NoticeListEntryFrame");
    setGameStateType(state_type::LIVE_BASE_STATE);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->getRootFrame()->layer(), ui::Layer::Bottom) << "under the windows it opens";
    auto r = tap("NoticeListEntryFrame/notice_btn");
    ASSERT_TRUE(r) << r.reason;
    settle();
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(requests(kListPath), 1);
    // Called directly here to test the slide alone: the button moves to 223 while the list shows
    // and comes back to 160 when it hides.
    entry->onNoticeShow();
    frames(20, 16);
    EXPECT_EQ(entry->getRootFrame()->alignOffset().y, 223);
    entry->onNoticeHide();
    frames(20, 16);
    EXPECT_EQ(entry->getRootFrame()->alignOffset().y, 160);
    setGameStateType(state_type::LIVE_BASE_STATE + 1);
    EXPECT_FALSE(entry->isVisible());
    // The return button slides the list out and hides it.
    r = tap("NoticeListFrame/return");
    ASSERT_TRUE(r) << r.reason;
    // Closing sends no request, so running 320 ms of frames is enough; the list counts as hidden
    // once its slide out has ended.
    frames(20, 16);
    EXPECT_FALSE(list()->isVisible());
}

}  // namespace
}  // namespace rpg::test
