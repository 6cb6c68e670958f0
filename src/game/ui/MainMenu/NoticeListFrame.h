#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/framework/net/HttpHelper.h"

namespace rpg {

// One notice of the list answer: its id (a number or a text), its importance (1 badge, 0 none) and
// its title.
struct NoticeEntry {
    Value id;
    Value importance;
    Value title;
};

// The notice board's list: the operator's notices for the player's server, asked of the notice
// service when the hero enters the game (and opened by itself then, once story stage 1012 is
// passed) and each time the list is shown. A tap on a row fetches that notice's detail and shows it
// in NoticeDetailFrame; the notices opened are remembered per role ("noticeReadHistory").
//
// The addresses: a channel's row of NoticeUrlConfig / NoticeContentUrlConfig, else the SDK settings
// PublicNoticeUrl / PublicNoticeContentUrl; an empty address means no board. Every query value is
// percent-encoded. An answer over 64 KB, one that is no JSON or not of the expected shape is logged
// and changes no row.
class NoticeListFrame : public BaseWnd, public HttpOwner {
    RPG_WINDOW(NoticeListFrame)
public:
    static constexpr int kListTag = 200;
    static constexpr int kDetailTag = 203;
    static constexpr size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr int kStoryStage = 1012;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // HERO_ENTER_GAME: the enter-game check (nothing on a cross-server map).
    void onEnterGame(const Value& args);
    // The return button and a tap outside: the slide-out, which hides the window at its end.
    void onClickClose(const Value& args);
    // Hides the window at once.
    void onCloseFrame(const Value& args = Value());
    // A tap on a row's background: the detail request of that row's notice.
    void onClickRow(const Value& args);

    // The list request; false when no address or no last login server lets it go.
    bool requestList();
    // The list answer's text, as the HTTP layer hands it over.
    void onListAnswer(std::string_view text);
    // The detail answer's text for the notice of a row.
    void onDetailAnswer(int row, const Value& id, const std::string& title, std::string_view text);
    // Fills the rows near the view for the notices (the others when they come near it), hides the
    // spare rows there and sizes the scroll content.
    void fillRows();

    // HttpOwner
    void onHttpResponse(const std::string& url, std::istream& stream, const Value& userData) override;
    void onHttpError(const std::string& url, int code, const Value& userData) override;

    // The notices of a list answer in answer order (an object's in member order), or nothing with
    // the reason: over 64 KB, no JSON, no collection, or a member that is no list of three with an
    // id that is a number or a text.
    static std::optional<std::vector<NoticeEntry>> decodeNoticeList(std::string_view text, std::string& why);
    // The list and detail request addresses (empty: no board).
    static std::string listRequestUrl(const std::string& base, const std::string& channel, const Value& zoneId);
    static std::string detailRequestUrl(const std::string& base, const std::string& channel, const Value& id);
    // The ids read so far (a list); an unreadable history reads as empty.
    static Value readHistory();
    static bool historyHolds(const Value& history, const Value& id);
    // The scroll content's height for n notices: n x 110 + (n - 1) x 18.
    static float contentHeight(size_t notices);
    static std::string rowName(int row) { return "notice_" + std::to_string(row); }

    std::vector<NoticeEntry> notices;
    std::map<int, Value> rowIds;
    std::map<int, std::string> rowTitles;
    bool bEnterGameCheck = false;
    bool bSlide = true;
    int rowCount = 0;

private:
    // The list makes a notice's row only when it comes near the view and fills it there.
    ui::Control* makeRow(int row);
    void fillRow(int row);
    void setRowRead(int row, bool read);
    void scrollTop();

    // The read history as the last fill of the list found it.
    Value history_;
    FrameSlides slides_;
};

}  // namespace rpg
