/*
 * Fetches the notice list and single notices over HTTP and shows them as lazily made rows. Both
 * requests come back through onHttpResponse or onHttpError, where the tag in the user data tells
 * list from detail. bEnterGameCheck marks a list request made in the background on entering the
 * game, and bSlide tells onShow whether to slide in and ask for the list; each outcome of a list
 * request puts both back to their resting values. Filling a row also records its id and title,
 * which a later tap reads.
 */
#include "game/ui/MainMenu/NoticeListFrame.h"

#include <algorithm>
#include <istream>

#include "engine/Json.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/MainMenu/NoticeDetailFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kWidth = 640, kHeight = 882;
constexpr float kListW = 600, kListH = 680;
// The step is the row height and the gap together: 110 + 18 = 128. contentHeight uses the two
// parts and makeRow the step, so the three must change together.
constexpr float kRowW = 590, kRowH = 110, kRowStep = 128, kRowGap = 18;
constexpr float kContentW = 620;
constexpr double kSlideMs = 200;
constexpr const char* kHistoryKey = "noticeReadHistory";

// The address of a channel: its row of the table, else the SDK setting.
std::string noticeAddress(const char* table, const char* setting) {
    const std::string channel = sdk_bridge::setting("QD_Key");
    const Value row = channel.empty() ? Value() : GetDataRow(table, Value(channel));
    // A channel row without an address yields the empty text and does not fall back to the SDK
    // setting; the setting counts only when the channel has no row.
    if (row.isTable()) return row.get("url").isNil() ? std::string() : row.get("url").toString();
    return sdk_bridge::setting(setting);
}

std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toString(); }

// A notice id's text: whole numbers without a fraction, so 7 and "7" are the same notice.
std::string idText(const Value& id) {
    // A number equal to its integer part is printed as that integer, so 7.0 gives "7"; 7.5 falls
    // through to its ordinary text.
    if (id.isNumber() && id.toNumber() == static_cast<double>(id.toInteger())) return std::to_string(id.toInteger());
    return textOf(id);
}

// The player's list request and the detail request begin a wait, and every answer, dropped answer
// or error ends it. A new way out of the response handlers must call waitEnd too, or the wait
// would stay.
void waitBegin() { FireEvent(EventDefine::MSG_WAIT_BEGIN); }
void waitEnd() { FireEvent(EventDefine::MSG_WAIT_END); }

}  // namespace

// The frame comes from the template; the scroll area and the rows are made in code.
WindowDesc NoticeListFrame::describe() {
    return {.path = "MainMenu/NoticeListFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
}

void NoticeListFrame::init(Args&) {
    notices.clear(), rowIds.clear(), rowTitles.clear();
    bEnterGameCheck = false;
    bSlide = true;
    rowCount = 0;
    // Registered here, not on show, because the enter-game check runs while the window is still
    // hidden.
    RegisterEvent(EventDefine::HERO_ENTER_GAME, &NoticeListFrame::onEnterGame, this);
}

void NoticeListFrame::destory() {
    UnRegisterEvent(EventDefine::HERO_ENTER_GAME, &NoticeListFrame::onEnterGame, this);
    // Requests name this object as their owner, so pending ones are cancelled before it goes away.
    if (HttpHelper_pendingCount()) HttpHelper_cancel(Value(static_cast<Object*>(this)));
    slides_.release();
}

void NoticeListFrame::onLoad() {
    using T = ui::ControlType;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PUBLIC_NOTICE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &NoticeListFrame::onClickClose, this);
    // A tap outside the window closes it the same way as the return button.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &NoticeListFrame::onClickClose, this);
    ui_util::CreateElem({{.index_type = T::ScrollWidget, .name = "list", .x = (kWidth - kListW) / 2, .y = 95,
                          .w = kListW, .h = kListH}},
                        mRootFrame, mElemList, this);
    // The row callbacks use the numbering of rowName, which starts at 1; indexOf gets the number
    // back from a control name with the "notice_" prefix.
    if (auto* list = elem<ui::ScrollArea>("list")) {
        list->setLazyRows({
            .make = [this](int row) { return makeRow(row); },
            .fill = [this](int row, ui::Control*) { fillRow(row); },
            .drop = {},
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "notice_"); },
        });
        // Rows from (4, 2), the content ending with the last row.
        list->lazyRows()->setGrid({4, 2}, 0, kRowStep, 1, -kRowGap - 2);
    }
    // The frame slides in from one width to the left and out to one width to the right; hideWnd is
    // handed over as the step that ends the slide-out.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd,
                 {.ms = kSlideMs, .inFromX = -kWidth, .outToX = kWidth, .y = std::nullopt, .recentre = false});
    rowCount = 0;
    // The recorded ids and titles belong to rows made for this load, so they start empty again
    // with the controls.
    rowIds.clear(), rowTitles.clear();
}

void NoticeListFrame::onUnLoad() {
    slides_.release();
    rowCount = 0;
    rowIds.clear(), rowTitles.clear();
}

void NoticeListFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // While the background check is pending, or while onListAnswer opens the window itself, there
    // is no slide and no new request. Without this, opening the window with a fresh list would at
    // once ask for the list again.
    if (bEnterGameCheck || !bSlide) return;
    slides_.in();
    requestList();
}

void NoticeListFrame::onHide() {
    slides_.hide();
    // The next opening slides and requests again, whatever way this one was opened.
    bSlide = true;
    BaseWnd::onHide();
}

// ---- requests

void NoticeListFrame::onEnterGame(const Value&) {
    if (IsCrossServer()) return;
    // Set before the request, because requestList reads the flag to decide whether to show the
    // wait.
    bEnterGameCheck = true;
    bSlide = false;
    // No request went out, so no answer will reset the flags; left as they were, they would make
    // onShow return early.
    if (!requestList()) bEnterGameCheck = false, bSlide = true;
}

bool NoticeListFrame::requestList() {
    const std::string base = noticeAddress("NoticeUrlConfig", "PublicNoticeUrl");
    if (base.empty()) return false;
    const Value server = LoginSystem::getInstance()->getRecentLoginServerInfo();
    // The service is asked per server, so without a server id there is nothing to ask for and the
    // caller gets false.
    if (!server.isTable() || server.get("ServerID").isNil()) return false;
    HttpHelper_request(Value(listRequestUrl(base, sdk_bridge::setting("QD_Key"), server.get("ServerID"))),
                       Value(static_cast<Object*>(this)), Value::record({{"tag", kListTag}}));
    // The background check runs without a wait display; only a list asked for by opening the
    // window begins one.
    if (!bEnterGameCheck) waitBegin();
    return true;
}

std::string NoticeListFrame::listRequestUrl(const std::string& base, const std::string& channel, const Value& zoneId) {
    // With base "B", channel "a" and server 7.0 the result is "B?platform=a&zoneid=7". The base
    // must not carry a query of its own, since the "?" is added here.
    return base + "?platform=" + UrlEncode(channel) + "&zoneid=" + UrlEncode(idText(zoneId));
}

std::string NoticeListFrame::detailRequestUrl(const std::string& base, const std::string& channel, const Value& id) {
    return base + "?platform=" + UrlEncode(channel) + "&id=" + UrlEncode(idText(id)) + "&geturl=1";
}

void NoticeListFrame::onHttpResponse(const std::string&, std::istream& stream, const Value& userData) {
    const std::optional<std::string> text = HttpHelper_readAnswer(stream, kMaxAnswerBytes);
    const bool detail = userData.get("tag").toInteger() == kDetailTag;
    if (!text) {
        Log::Error("NoticeListFrame %s answer over %d bytes, dropped", detail ? "detail" : "list",
                   static_cast<int>(kMaxAnswerBytes));
        waitEnd();
        // A dropped list answer never reaches onListAnswer, so the flags are reset here.
        if (!detail) bEnterGameCheck = false, bSlide = true;
        return;
    }
    if (detail) {
        const int row = static_cast<int>(userData.get("row").toInteger());
        // Row, id and title come from the user data stored at the tap, not from the current rows,
        // which may have been refilled by now.
        onDetailAnswer(row, userData.get("id"), textOf(userData.get("title")), *text);
        return;
    }
    onListAnswer(*text);
}

void NoticeListFrame::onHttpError(const std::string&, int code, const Value& userData) {
    Log::Debug("NoticeListFrame request failed with %d", code);
    waitEnd();
    // Only a failed list request touches the flags; a failed detail leaves a list request that may
    // be under way alone.
    if (userData.get("tag").toInteger() == kListTag) bEnterGameCheck = false, bSlide = true;
}

// ---- the list

std::optional<std::vector<NoticeEntry>> NoticeListFrame::decodeNoticeList(std::string_view text, std::string& why) {
    // onHttpResponse already limits what it reads; this check covers text handed straight to the
    // decoder.
    if (text.size() > kMaxAnswerBytes) {
        why = "over 64 KB";
        return std::nullopt;
    }
    const std::optional<Value> answer = engine::decodeJson(text);
    if (!answer) {
        why = "no JSON";
        return std::nullopt;
    }
    const Table* members = answer->tablePtr();
    if (!members) {
        why = "no collection";
        return std::nullopt;
    }
    std::vector<NoticeEntry> out;
    out.reserve(members->size());
    for (const auto& [key, notice] : *members) {
        const Value id = notice.isTable() ? notice.get(1) : Value();
        // [7, 1, "Hello"] passes, while [7, 1] has length 2 and rejects the whole list, not just
        // that notice. Importance and title are not checked here: fillRow copes with other types.
        if (!notice.isTable() || notice.len() != 3 || !(id.isNumber() || id.isText())) {
            why = "a notice that is no list of id, importance and title";
            return std::nullopt;
        }
        out.push_back({id, notice.get(2), notice.get(3)});
    }
    return out;
}

void NoticeListFrame::onListAnswer(std::string_view text) {
    waitEnd();
    std::string why;
    std::optional<std::vector<NoticeEntry>> list = decodeNoticeList(text, why);
    // Copied before the reset, since the choice below still needs to know who asked.
    const bool enterGame = bEnterGameCheck;
    bEnterGameCheck = false;
    bSlide = true;
    // A bad answer returns before the assignment, so the former notices stay.
    if (!list) {
        Log::Error("NoticeListFrame list answer dropped: %s", why);
        return;
    }
    notices = std::move(*list);
    if (!notices.empty() && enterGame && CampaignSystem::getInstance()->isCampaignPass(kStoryStage)) {
        if (!isVisible()) {
            // Turned off just around showWnd, so that onShow neither slides nor sends another
            // request; the frame is placed by setAlign instead.
            bSlide = false;
            showWnd();
            bSlide = true;
            if (mRootFrame) mRootFrame->setAlign(ui::Align::Center, 0, 39);
            // Comes after showWnd, because fillRows does nothing while the window is not loaded.
            fillRows();
            scrollTop();
        }
    } else if (isVisible()) {
        fillRows();
        scrollTop();
    }
}

ui::Control* NoticeListFrame::makeRow(int row) {
    using T = ui::ControlType;
    const std::string name = rowName(row);
    // Row 1 stands at 2 and row 3 at 2 + 2 x 128 = 258, the same origin and step that onLoad gives
    // the grid.
    const float y = 2 + static_cast<float>(row - 1) * kRowStep;
    // The background alone handles the tap, and the labels over it let touches through so that the
    // whole row reacts. onClickRow matches the "_bg" name, so the suffix must stay the same in
    // both places.
    std::vector<ElemInfo> controls{
        {.index_type = T::Window, .name = name, .parent = "list", .x = 4, .y = y, .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = name + "_bg", .parent = name, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = ui::UiEvent::MouseUp, .fun_index = &NoticeListFrame::onClickRow},
        {.index_type = T::Label, .name = name + "_frame", .parent = name, .x = 15, .y = 10, .w = 90, .h = 90,
         .image = "kuang02", .touchPassThrough = true},
        {.index_type = T::Label, .name = name + "_inner", .parent = name + "_frame", .x = 5, .y = 5, .w = 80, .h = 80,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Label, .name = name + "_read", .parent = name + "_frame", .x = 5, .y = 5, .w = 80, .h = 80,
         .image = "weiDu", .touchPassThrough = true},
        {.index_type = T::Label, .name = name + "_title", .parent = name, .x = 115, .y = 0, .w = 375, .h = kRowH,
         .font = "ht_24_cc", .color = "maroon", .touchPassThrough = true},
        {.index_type = T::Label, .name = name + "_badge", .parent = name, .x = 495, .y = 20, .w = 85, .h = 70,
         .font = "ht_24_cc_stroke_saddlebrown", .image = "gongGao_zhongYao", .touchPassThrough = true},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    rowCount = std::max(rowCount, row);
    return mElemList[name];
}

void NoticeListFrame::setRowRead(int row, bool read) {
    if (ui::Control* icon = mElemList[rowName(row) + "_read"]) icon->setImage(read ? "yiDu" : "weiDu");
}

void NoticeListFrame::fillRows() {
    if (!mbLoad) return;
    // Read once for each fill, so fillRow need not load and parse the saved text for every row.
    history_ = readHistory();
    auto* list = elem<ui::ScrollArea>("list");
    if (!list || !list->lazyRows()) return;
    list->lazyRows()->setCount(static_cast<int>(notices.size()));
    list->setContentSize(kContentW, contentHeight(notices.size()));
}

void NoticeListFrame::fillRow(int row) {
    // Rows count from 1 and notices from 0; a row beyond the present list is left untouched.
    if (row < 1 || row > static_cast<int>(notices.size())) return;
    const std::string name = rowName(row);
    const NoticeEntry& n = notices[static_cast<size_t>(row - 1)];
    if (ui::Control* title = mElemList[name + "_title"]) title->setTitle(textOf(n.title));
    // Importance 1 shows the badge and 0 hides it; another number or another type leaves it as it
    // stands.
    if (ui::Control* badge = mElemList[name + "_badge"]; badge && n.importance.isNumber()) {
        if (n.importance.toNumber() == 1) badge->setVisible(true);
        else if (n.importance.toNumber() == 0) badge->setVisible(false);
    }
    setRowRead(row, historyHolds(history_, n.id));
    // onClickRow finds its notice through these two maps, so a row can be tapped to effect only
    // once it has been filled.
    rowIds[row] = n.id;
    rowTitles[row] = textOf(n.title);
}

float NoticeListFrame::contentHeight(size_t n) {
    // Zero is handled apart because n is unsigned and n - 1 would wrap to a huge number. Three
    // notices give 3 x 110 + 2 x 18 = 366.
    return n == 0 ? 0 : static_cast<float>(n) * kRowH + static_cast<float>(n - 1) * kRowGap;
}

void NoticeListFrame::scrollTop() {
    if (auto* list = elem<ui::ScrollArea>("list")) list->scrollTo(0, 0);
}

// ---- the detail

void NoticeListFrame::onClickRow(const Value& args) {
    const std::string name = args.get("name").toString();
    int row = 0;
    for (const auto& [r, id] : rowIds)
        if (rowName(r) + "_bg" == name) row = r;
    // Rows start at 1, so 0 means that no filled row carries the tapped name.
    if (row == 0) return;
    const std::string base = noticeAddress("NoticeContentUrlConfig", "PublicNoticeContentUrl");
    if (base.empty()) return;
    const Value id = rowIds[row];
    HttpHelper_request(Value(detailRequestUrl(base, sdk_bridge::setting("QD_Key"), id)), Value(static_cast<Object*>(this)),
                       Value::record({{"tag", kDetailTag}, {"row", row}, {"id", id}, {"title", rowTitles[row]}}));
    waitBegin();
}

void NoticeListFrame::onDetailAnswer(int row, const Value& id, const std::string& title, std::string_view text) {
    const std::optional<Value> detail = engine::decodeJsonPlainText(text);
    waitEnd();
    // An object's named members do not count towards the length, so it has length 0, while an
    // array such as [1] has length 1 and is dropped.
    if (!detail || !detail->isTable() || detail->len() != 0) {
        Log::Error("NoticeListFrame detail answer of notice %s dropped: %s", idText(id),
                   detail ? "not an object" : "no JSON");
        return;
    }
    if (auto* frame = WngMrg::getInstance()->getWindow<NoticeDetailFrame>("NoticeDetailFrame"))
        frame->showWithTitle(Value(title), detail->get("txt"), detail->get("url"));
    const Value history = readHistory();
    // An id already held is not added again, which keeps the saved list free of repeats and spares
    // a write.
    if (historyHolds(history, id)) return;
    history.push(id);
    setRowRead(row, true);
    // The whole list is saved again as text, in the form that readHistory loads.
    Config::getInstance()->setRoleSetting("string", kHistoryKey, Value(table_util::save(history)));
}

Value NoticeListFrame::readHistory() {
    const Value stored =
        Config::getInstance()->getRoleSetting("string", kHistoryKey, Value(table_util::save(Value::table())));
    Value read;
    std::string error;
    // Three things must hold: the setting is text, the text loads, and the result is a table.
    // Otherwise a new empty table comes back, so callers can count on a table to search and push
    // to.
    if (!stored.isText() || !table_util::tryLoad(stored.text(), read, error) || !read.isTable()) return Value::table();
    return read;
}

bool NoticeListFrame::historyHolds(const Value& history, const Value& id) {
    // Both sides are compared as text through idText, so a stored 7 matches a wanted "7". The list
    // is searched from index 1 up to its length.
    const std::string wanted = idText(id);
    for (size_t i = 1; i <= history.len(); ++i)
        if (idText(history.get(static_cast<int64_t>(i))) == wanted) return true;
    return false;
}

// ---- closing

void NoticeListFrame::onClickClose(const Value&) {
    // When out() returns false, no slide will end in hideWnd, so the window is hidden directly.
    if (!slides_.out()) hideWnd();
}

void NoticeListFrame::onCloseFrame(const Value&) { hideWnd(); }

}  // namespace rpg
