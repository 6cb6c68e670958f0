/*
 * Drives the server list window from the recent-server panel: servers are set in LoginSystem, the
 * panel's server name is tapped, and a tap on a row chooses a server and leads back to the panel.
 * A row's controls carry its position in their names, as in "server_2_label2", and that number is
 * what a tap is resolved by. Choices are read back from LoginSystem and not from the window. The
 * later tests cover the refresh button's limit and answers fetched over a local HTTP service.
 */
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginServerSpecFrame.h"
#include "game/ui/Login/LoginWindowTest.h"
#include "game/logic/systems/Config.h"
#include "support/LoopbackHttp.h"

#include <sstream>

namespace rpg::test {
namespace {

// The server list opened from the recent-server panel, as the player opens it.
class LoginServerSpecFrameTest : public LoginWindowTest {
protected:
    LoginServerSpecFrame* open() {
        wm().showWindow("LoginRecentFrame");
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(tap("LoginRecentFrame/server_label2").ok);
        return window<LoginServerSpecFrame>("LoginServerSpecFrame");
    }
    ui::ListBox* list() { return window<LoginServerSpecFrame>("LoginServerSpecFrame")->mElemList.get<ui::ListBox>("server_list"); }
    ui::Control* c(const std::string& name) { return window<LoginServerSpecFrame>("LoginServerSpecFrame")->mElemList[name]; }
    // The names come in list order, so comparing them checks the order of the rows as well as
    // their number.
    std::vector<std::string> rowNames() {
        std::vector<std::string> out;
        for (size_t i = 0; i < list()->itemCount(); ++i) out.push_back(list()->item(i)->name());
        return out;
    }
    std::string recentName() { return login().getRecentLoginServerInfo()["ServerName"].toString(); }
};

TEST_F(LoginServerSpecFrameTest, TheListShowsTheLastSelectedServerOnTopAndEveryServerBelow) {
    setServers(3, [](int id, Value& s) {
        if (id == 2) s.set("IsNew", true), s.set("State", StateType::FULL);
    });
    // The selection is made before the window opens, so the top row has to show S3 and not the
    // first server.
    login().setSelectedServerIndex(3);
    LoginServerSpecFrame* frame = open();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(c("recent_server_label2")->title(), "S3");
    EXPECT_EQ(c("recent_server_label2")->font(), "ht_24_lc_stroke");
    // The name starts at 0.27 of the width of 415, as in other server rows, and 30 further right:
    // 142.05.
    EXPECT_FLOAT_EQ(c("recent_server_label2")->x(), 0.27f * 415 + 30);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"server_1_bg", "server_2_bg", "server_3_bg"}));
    EXPECT_EQ(c("server_2_label2")->title(), "S2");
    EXPECT_TRUE(c("server_2_icon2")->isVisible());
    EXPECT_FALSE(c("server_1_icon2")->isVisible());
    EXPECT_EQ(c("server_2_icon")->image(), login().getServerStateText(login().getServerConfigInfo(2)).image);
    EXPECT_EQ(list()->item(1)->y(), 80) << "70 high rows, 10 apart";
    snapshotIfRequested("LoginServerSpecFrame");

    press("LoginServerSpecFrame/server_2_label2");
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(wm().isVisible("LoginRecentFrame"));
    EXPECT_EQ(recentName(), "S2");
    EXPECT_EQ(window<LoginRecentFrame>("LoginRecentFrame")->mElemList["server_label2"]->title(), "S2");

    // The top row chooses the last selected server again.
    open();
    // The choice above made S2 the last selected server, so the top row now stands for S2 and no
    // longer for S3.
    press("LoginServerSpecFrame/recent_server_label2");
    EXPECT_EQ(recentName(), "S2");
    EXPECT_TRUE(wm().isVisible("LoginRecentFrame"));
}

TEST_F(LoginServerSpecFrameTest, AListUpdateRebuildsEveryRowFromPositionOne) {
    // Twenty rows at 80 apart put the last one at 1520, which leaves enough content to scroll.
    setServers(20);
    LoginServerSpecFrame* frame = open();
    // The finger scrolls the list; a drag that starts on a name chooses nothing.
    auto drag = ui::testing::dragBy(c("server_2_label2"), 0, -300);
    ASSERT_TRUE(drag.ok) << drag.reason;
    EXPECT_GT(list()->scrollPos().y, 200);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(recentName(), "S1");
    // The new list arrives while the window is open and scrolled, so rows, names and scroll
    // position must all change without opening it again.
    setServers(2, [](int id, Value& s) { s.set("ServerName", "N" + std::to_string(id)); });
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"server_1_bg", "server_2_bg"}));
    EXPECT_EQ(c("server_1_label2")->title(), "N1");
    EXPECT_FALSE(c("server_3_label2")) << "the old rows are gone";
    EXPECT_EQ(list()->scrollPos().y, 0) << "back at the first row";
}

TEST_F(LoginServerSpecFrameTest, WithoutARecordAtTheLastSelectedPositionNoRowsShow) {
    open();
    EXPECT_EQ(list()->itemCount(), 0u) << "no servers at all";
    EXPECT_EQ(c("recent_server_label2")->title(), "");
    EXPECT_EQ(c("recent_server_icon")->image(), "baoMan");
}

TEST_F(LoginServerSpecFrameTest, ATapOnARowsBadgeChoosesThatRowsServer) {
    setServers(3, [](int id, Value& s) { s.set("IsNew", id == 3); });
    open();
    // Server 3 alone is marked new. The tap lands low on its badge, where the name lies beneath,
    // and must reach that name.
    const ui::Rect r = c("server_3_icon2")->screenRect();
    ui::UiSystem::get().tap(r.left + 5, r.bottom - 5);
    EXPECT_FALSE(wm().isVisible("LoginServerSpecFrame"));
    EXPECT_EQ(recentName(), "S3");
}

TEST_F(LoginServerSpecFrameTest, OnlyRowNamesOfTheListFormChooseAServer) {
    struct Case {
        const char* name;
        std::optional<int> position;
    };
    // A position is made of digits only and is at least 1, so signs, letters, an empty number and
    // 0 give none. The last number does not fit a 32-bit int and must give none instead of a
    // wrapped value.
    for (const Case& k : {Case{"server_1_label2", 1}, Case{"server_120_label2", 120}, Case{"server__label2", {}},
                          Case{"server_x_label2", {}}, Case{"server_0_label2", {}}, Case{"server_-2_label2", {}},
                          Case{"server_+2_label2", {}}, Case{"server_2_label", {}}, Case{"recent_server_label2", {}},
                          Case{"server_99999999999_label2", {}}})
        EXPECT_EQ(serverRowPosition(k.name), k.position) << k.name;

    setServers(2);
    LoginServerSpecFrame* frame = open();
    // Position 2 is selected after opening, so a handler that fell back to the first server would
    // show up as S1 below.
    login().setSelectedServerIndex(2);
    ui::Control* odd = ui::UiSystem::get().createFrame("server_x_label2", root());
    expectErrorLine("server_x_label2 names no server row");
    // The handler is given the control as its event would pass it, because no real row has such a
    // name.
    frame->onServerClicked(Value::record({{"window", Value(static_cast<Object*>(odd))}}));
    EXPECT_TRUE(frame->isVisible()) << "nothing chosen";
    EXPECT_EQ(recentName(), "S2");
    ui_util::ReleaseWindow(odd);
}

TEST_F(LoginServerSpecFrameTest, ARefreshIsSentAtMostOnceEveryThreeSeconds) {
    setServers(1);
    // The second opening begins right after a request was sent, and its first press is sent all
    // the same: the limit starts anew each time the window opens.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        LoginServerSpecFrame* frame = open();
        struct Press {
            int afterMs;
            bool sent;
        };
        // Times count from the press before, so the presses come at 0, 2 and 3 seconds. The
        // refused press at 2 seconds does not restart the limit, or the one at 3 would be refused
        // too.
        for (const Press& p : {Press{0, true}, Press{2000, false}, Press{1000, true}}) {
            frames(p.afterMs / 100, 100);
            // Earlier tips may still be showing, so the growth is checked and not the total.
            const size_t tips = tagTips().size();
            press("LoginServerSpecFrame/refresh_btn");
            EXPECT_EQ(login().pendingRequest(), p.sent ? "serverlist" : "") << p.afterMs;
            EXPECT_EQ(tagTips().size(), tips + (p.sent ? 0 : 1));
            if (!p.sent) {
                EXPECT_TRUE(tagShown("LOGIN_REFRESH_TOO_OFTEN"));
            } else {
                // Answering by hand clears the pending request; otherwise the refused press that
                // follows would still find "serverlist" pending.
                std::istringstream answer(R"({"servers":[{"ServerID":1,"ServerName":"S1"}]})");
                login().onHttpResponse("", answer, "serverlist");
            }
        }
        press("LoginServerSpecFrame/return_btn");
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(registrationsOf(frame).empty());
    }
}

// The list as the login service sends it over HTTP: an answer up to the cap is taken; a longer one
// (up to a 60 MB one, which took 9 s to decode and grew the process by 2.7 GB) is dropped unread, and
// one naming a server in bytes that are not UTF-8 is refused. Either has its Error line and the tip
// a failed request shows, and the list on screen stays as it was.
TEST_F(LoginServerSpecFrameTest, AServerListOverItsCapOrNotUtf8IsRefusedWithTheFailureTipAndTheListStays) {
    LoopbackHttp service;
    sdk().setConfig("LoginUrl", service.url("/answer/"));
    // One server on screen against two in the answers tells a list that stayed from one that was
    // replaced.
    setServers(1);
    LoginServerSpecFrame* frame = open();
    ASSERT_TRUE(frame->isVisible());
    const std::string two = R"({"servers":[{"ServerID":1,"ServerName":"S1"},{"ServerID":2,"ServerName":"S2"}]})";
    const size_t cap = LoginSystem::kServerListMaxBytes;
    // The size must be at least the length of the list text, since a smaller one would cut it.
    auto padded = [&](size_t bytes) {
        std::string answer = two;
        answer.resize(bytes, ' ');  // blanks after the object still read as the same list
        return answer;
    };
    // The cap is tested from both sides: 262145 bytes are dropped and 262144 are taken. The taken
    // answer has to stay last, because it replaces the one-server list that the refused cases
    // expect to find unchanged.
    struct Case {
        const char* what;
        std::string answer;
        const char* errorLine;  // null: taken
    } cases[] = {
        {"one byte over", padded(cap + 1), "LoginSystem serverlist answer over 262144 bytes, dropped"},
        {"60 MB", padded(60'000'000), "LoginSystem serverlist answer over 262144 bytes, dropped"},
        {"an overlong zero in a name", R"({"servers":[{"ServerID":1,"ServerName":"S)" "\xC0\x80" R"("}]})",
         "server list is not a list of servers"},
        {"a surrogate in a name", R"({"servers":[{"ServerID":1,"ServerName":"S)" "\xED\xA0\x80" R"("}]})",
         "server list is not a list of servers"},
        {"at the cap", padded(cap), nullptr},
    };
    login().setFlowEnabled(true);
    for (Case& k : cases) {
        SCOPED_TRACE(k.what);
        const bool taken = k.errorLine == nullptr;
        // The tip of the case before has gone.
        for (int s = 0; s < 30 && !tagTips().empty(); ++s) frames(1, 1000);
        // The wait ends after 30 frames of one second at most; a tip left over from the case
        // before would be mistaken for one of this case.
        ASSERT_TRUE(tagTips().empty());
        // The answer is moved, so the 60 MB text is not copied and the case's own string must not
        // be used afterwards.
        service.setAnswer(std::move(k.answer));
        if (!taken) expectErrorLine(k.errorLine);
        login().requestServerList();
        // The pending request clears for refused answers as well as for taken ones, so one wait
        // serves every case.
        ASSERT_TRUE(eng().pumpUntil([&] { return login().pendingRequest().empty(); }, 20000)) << "no answer came";
        frames(1, 16);
        const std::vector<std::string> failed{Localize_cns("LOGIN_SERVICE_FAILED")};
        EXPECT_EQ(tagTips(), taken ? std::vector<std::string>{} : failed);
        EXPECT_EQ(rowNames().size(), taken ? 2u : 1u);
        // The window's rows and LoginSystem's own list are both checked, since a refused answer
        // may change neither.
        EXPECT_EQ(login().getServerConfig().len(), taken ? 2u : 1u);
    }
    login().setFlowEnabled(false);
}

}  // namespace
}  // namespace rpg::test
