/*
 * Shows the last selected server above a lazily built server list and passes the chosen one to
 * LoginSystem as its position in the login's list. onServerListUpdate() refills both parts, called
 * directly by onShow() and then by LOGIN_SERVERLIST_UPDATE while the window is shown. Two
 * numberings meet here: list items run without gaps, positions keep the login's own numbering, and
 * listed_ maps the first to the second. A click on a list row brings only the label, from whose
 * name serverRowPosition() reads the position back.
 */
#include "game/ui/Login/LoginServerSpecFrame.h"

#include <algorithm>
#include <charconv>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr int64_t kRefreshGuardMs = 3000;
constexpr float kRowW = 415, kRowH = 70;
constexpr float kNameShift = 30;
// makeServerRow() builds names from these two and serverRowPosition() takes them apart. The suffix
// must also match the value label that LoginUIUtil creates, or the label is not found and gets no
// click handler.
const std::string kRowPrefix = "server_";
const std::string kNameSuffix = "_label2";

// A server name label of this window stands 30 px right of its row's standard place and answers a
// click.
void makeNameClickable(ui::Control* name, const EventHandler& handler, Object* owner) {
    if (!name) return;
    // The shift is added to the current place, so a label may pass through here only once after it
    // is made: in a 415 wide row it moves from 112.05 to 142.05, and a second call would move it
    // again.
    name->setPos(name->x() + kNameShift, name->y());
    name->setFont("ht_24_lc_stroke");
    ui_util::SubscribeEvent(name, ui::UiEvent::MouseUp, handler, owner);
}
}  // namespace

std::optional<int> serverRowPosition(const std::string& labelName) {
    // The name must be longer than prefix and suffix together (14 characters). That leaves at
    // least one character for the number, keeps the two from overlapping as in server_label2, and
    // keeps the subtraction below from wrapping.
    if (labelName.size() <= kRowPrefix.size() + kNameSuffix.size() || labelName.rfind(kRowPrefix, 0) != 0 ||
        labelName.compare(labelName.size() - kNameSuffix.size(), kNameSuffix.size(), kNameSuffix) != 0)
        return std::nullopt;
    const char* first = labelName.data() + kRowPrefix.size();
    const char* last = labelName.data() + labelName.size() - kNameSuffix.size();
    int position = 0;
    // The digits must fill the whole middle part: server_12_label2 gives 12, server_1x_label2
    // stops before last, server_0_label2 and server_-3_label2 fall below 1, and a number too big
    // for int sets ec.
    auto [end, ec] = std::from_chars(first, last, position);
    if (ec != std::errc() || end != last || position < 1 || *first == '+') return std::nullopt;
    return position;
}

WindowDesc LoginServerSpecFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Login/LoginServerSpecFrame",
        .group = PRECEDURE_LOGIN,
        .mode = LOAD_RECYCLE,
        .controls = {
            {.index_type = T::Label, .name = "recent_caption", .x = 0, .y = 35, .w = 640, .h = 30,
             .titleKey = "RECENT_LOGIN_INFO", .font = "ht_24_cc"},
            {.index_type = T::Label, .name = "line", .x = 80, .y = 190, .w = 480, .h = 4,
             .scale_image = "tips_hengTiao"},
            {.index_type = T::Label, .name = "list_caption", .x = 0, .y = 200, .w = 640, .h = 30,
             .titleKey = "SERVER_LIST_INFO", .font = "ht_24_cc"},
            {.index_type = T::ListBox, .name = "server_list", .x = 95, .y = 230, .w = 480, .h = 570},
            {.index_type = T::Button, .name = "return_btn", .x = 265, .y = 805, .w = 107, .h = 88,
             .image = "anNiu6_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginServerSpecFrame::onReturnClicked},
            {.index_type = T::Button, .name = "refresh_btn", .x = 435, .y = 820, .w = 120, .h = 60,
             .titleKey = "LOGIN_REFRESH", .font = "ht_24_cc_Y_4", .image = "anNiu2",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginServerSpecFrame::onRefreshClicked},
        },
    };
}

void LoginServerSpecFrame::init(Args&) { lastRefreshTime = -1; }

void LoginServerSpecFrame::onLoad() {
    image_set::preLoadImage("duiHuaXuanXiangDi", true);
    ui_util::SetFrameSize(mRootFrame, 640, 965, 0, 0, "duiHuaXuanXiangDi");
    mRootFrame->setAlign(ui::Align::Center);
    createControls();
    LoginUIUtil::fitToImages(this, {"return_btn"});
    if (auto* list = elem<ui::ListBox>("server_list")) {
        list->setRowSpacing(10);
        // The callbacks work with item numbers from 1. indexOf leads from a row's name over its
        // position back to the item, with 0 when the position is not listed.
        list->setLazyRows({
            .make = [this](int item) { return makeServerRow(item); },
            .fill = [this](int item, ui::Control*) { fillServerRow(item); },
            .drop = {},
            .indexOf = [this](std::string_view name) { return itemOfServer(ui_util::RowOfName(name, kRowPrefix)); },
        });
        // 70 high rows, 10 apart, the content ending with the last row.
        list->lazyRows()->setGrid({0, 0}, 0, LoginUIUtil::kServerRowHeight + 10, 1, -10);
    }
    LoginUIUtil::createLoginServerItem("recent_server", 95, 105, kRowW, kRowH, this);
    // Hides the badge until a record is there to decide; fillLoginServerItem() then sets it from
    // IsNew.
    if (ui::Control* badge = mElemList["recent_server_icon2"]) badge->setVisible(false);
    makeNameClickable(mElemList["recent_server_label2"], &LoginServerSpecFrame::onRecentServerClicked, this);
}

void LoginServerSpecFrame::onShow() {
    // Each show forgets the last refresh, so the first click on the refresh button after reopening
    // is accepted at once.
    lastRefreshTime = -1;
    BaseWnd::onShow();
    // Fills the window from what the login already holds; the subscription below covers only later
    // updates.
    onServerListUpdate();
    RegisterEvent(EventDefine::LOGIN_SERVERLIST_UPDATE, &LoginServerSpecFrame::onServerListUpdate, this);
}

void LoginServerSpecFrame::onHide() {
    BaseWnd::onHide();
    UnRegisterEvent(EventDefine::LOGIN_SERVERLIST_UPDATE, &LoginServerSpecFrame::onServerListUpdate, this);
}

// ---- handlers

void LoginServerSpecFrame::onRecentServerClicked(const Value&) {
    LoginSystem* login = LoginSystem::getInstance();
    login->setSelectedServerIndex(login->getLastSelectedServerIndex());
    popShowWnd();
}

void LoginServerSpecFrame::onServerClicked(const Value& args) {
    const ui::Control* label = ui::controlOf(args["window"]);
    const std::optional<int> position = label ? serverRowPosition(label->name()) : std::nullopt;
    if (!position) {
        Log::Error("LoginServerSpecFrame: %s names no server row", label ? label->name() : std::string("nil"));
        return;
    }
    LoginSystem::getInstance()->setSelectedServerIndex(*position);
    popShowWnd();
}

void LoginServerSpecFrame::onReturnClicked(const Value&) { popShowWnd(); }

void LoginServerSpecFrame::onRefreshClicked(const Value&) {
    const int64_t now = GetCurMillSec();
    // After a refresh accepted at 10000, a click at 12999 gets the tip and one at 13000 goes
    // through. A refused click leaves lastRefreshTime alone, so repeated tapping does not lengthen
    // the wait.
    if (lastRefreshTime >= 0 && now - lastRefreshTime < kRefreshGuardMs) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("LOGIN_REFRESH_TOO_OFTEN"));
        return;
    }
    lastRefreshTime = now;
    LoginSystem::getInstance()->requestServerList();
}

// ---- content

// Every row is released and the rows near the view are made anew from the new list.
void LoginServerSpecFrame::onServerListUpdate(const Value&) {
    auto* list = elem<ui::ListBox>("server_list");
    if (!list || !list->lazyRows()) return;
    ui::LazyRows* rows = list->lazyRows();
    // The row callbacks index listed_ by item, so the count has to agree with it: the count drops
    // to 0 along with the old positions and rises again only once the new ones are in place.
    rows->releaseAll();
    listed_.clear();
    rows->setCount(0);
    LoginSystem* login = LoginSystem::getInstance();
    const Value last = login->getServerConfigInfo(login->getLastSelectedServerIndex());
    // With no record for the last selected server the update ends here: the list stays empty and
    // the top row keeps its earlier content.
    if (!last.isTable()) return;
    LoginUIUtil::fillLoginServerItem("recent_server", last, this);

    const Value servers = login->getServerConfig();
    const size_t count = servers.len();
    // Positions count from 1, and a skipped record does not renumber the rest: if the third of
    // four is no table, listed_ becomes 1, 2, 4. The rising order is what the binary search in
    // itemOfServer() needs.
    for (size_t n = 1; n <= count; ++n)
        if (servers.get(static_cast<int64_t>(n)).isTable()) listed_.push_back(static_cast<int>(n));
    list->scrollToFirstRow();
    rows->setCount(static_cast<int>(listed_.size()));
}

int LoginServerSpecFrame::itemOfServer(int position) const {
    // lower_bound finds the first entry not below the position, which may be a different one,
    // hence the equality test. With listed_ 1, 2, 4, position 4 gives item 3 and position 3 gives
    // 0.
    auto it = std::lower_bound(listed_.begin(), listed_.end(), position);
    return it != listed_.end() && *it == position ? static_cast<int>(it - listed_.begin()) + 1 : 0;
}

ui::Control* LoginServerSpecFrame::makeServerRow(int item) {
    auto* list = elem<ui::ListBox>("server_list");
    if (!list || item < 1 || item > static_cast<int>(listed_.size())) return nullptr;
    // The name carries the login's position, not the item number, so a click still picks the right
    // server when records were skipped.
    const std::string name = kRowPrefix + std::to_string(listed_[static_cast<size_t>(item - 1)]);
    ui::Control* row = LoginUIUtil::createLoginServerItem(name, 0, 0, kRowW, kRowH, this);
    if (!row) return nullptr;
    list->addChild(row);
    makeNameClickable(mElemList[name + kNameSuffix], &LoginServerSpecFrame::onServerClicked, this);
    return row;
}

void LoginServerSpecFrame::fillServerRow(int item) {
    if (item < 1 || item > static_cast<int>(listed_.size())) return;
    const int position = listed_[static_cast<size_t>(item - 1)];
    // The record is fetched by position at each fill, so the row shows what the login holds at
    // that moment.
    LoginUIUtil::fillLoginServerItem(kRowPrefix + std::to_string(position),
                                     LoginSystem::getInstance()->getServerConfig().get(position), this);
}

}  // namespace rpg
