/*
 * Runs two list pages, one of friends and one of private conversations. On refresh each page
 * copies what it needs from FriendSystem into its own vectors and then calls fillList, which has
 * its rows drawn through fillRow, so the vectors must be complete before that call. Row numbers
 * start at 1, and touch handlers turn the touched row back into such a number to look up the same
 * vectors. Private chat, the delete popup and the player info frame are opened from those lookups,
 * while new messages, removals and online states stay with FriendSystem.
 */
#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/DeleteFriendFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialPages.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Stands in for a look of 0, both when private chat opens and when a stranger's conversation is
// listed.
constexpr int64_t kDefaultLook = 18000;

// Opens private chat with a player for a page whose host refills itself when the chat closes.
void openPrivateChat(Object* host, int64_t playerId, const std::string& playerName, int64_t look) {
    auto* chat = WngMrg::getInstance()->getWindow<FriendChatFrame>("FriendChatFrame");
    if (!chat) return;
    chat->loadWnd();
    chat->setUseCloseFunc(true);
    // The callback gets the host back as a plain Object, so the cast checks that it is a social
    // page; for any other host, closing the chat refreshes nothing.
    chat->setSuperFrame(host, [](Object* page) {
        if (auto* p = dynamic_cast<SocialWindowBase*>(page)) p->refreshFrame();
    });
    chat->showFriendChatFrame(playerId, playerName, look != 0 ? look : kDefaultLook);
}

// Type 1 is passed for a friend row and type 2 for a conversation row. Nothing is removed here;
// the popup receives the type and the player id and takes over from there.
void askDelete(int type, int64_t playerId) {
    if (auto* popup = WngMrg::getInstance()->getWindow<DeleteFriendFrame>("DeleteFriendFrame"))
        popup->setDeleteTypeAndShow(type, playerId);
}

void clickSound() { GameSound::get().playEffect(SystemSound::effect_btnClick); }

// The head of a row: frame, quality frame and icon.
void addHead(std::vector<ElemInfo>& c, const std::string& row, const char* icon) {
    // The quality frame and the icon are children of this 90 by 90 frame, placed at 5,5 with a
    // size of 80, which leaves a border of 5 on each side. All three pass touches through, so a
    // press on the head still counts for the row.
    c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
                 .image = "kuang02", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_quality", .parent = row + "_frame", .x = 5, .y = 5, .w = 80,
                 .h = 80, .image = "kuang_1", .touchPassThrough = true});
    // The image given here is only a starting picture; fillRow replaces it through setHead. The
    // "_icon" suffix is also relied on by headLabelList, so the two must change together.
    c.push_back({.index_type = T::Label, .name = row + "_icon", .parent = row + "_frame", .x = 5, .y = 5, .w = 80,
                 .h = 80, .image = icon, .touchPassThrough = true});
}

// A transparent touch area over a whole row: press, tap and long press.
template <class Page>
ElemInfo touchArea(const std::string& row, void (Page::*press)(const Value&), void (Page::*tapped)(const Value&),
                   void (Page::*longPress)(const Value&)) {
    // Releasing is the main event and runs the tap handler; pressing and holding go through the
    // extra event list. The handlers are pointers to members of Page, so both pages can share this
    // helper.
    return {.index_type = T::Window, .name = row + "_touch", .parent = row, .x = 0, .y = 0,
            .w = SocialWindowBase::kRowW, .h = SocialWindowBase::kRowH, .event_name = E::MouseUp,
            .fun_index = tapped, .more_events = {{E::MouseDown, press}, {E::LongDown, longPress}}};
}
}  // namespace

// ---- the friend list

void SocialFriendWindow::onCreateFrame() {
    // The hint, its icon and the search bar start hidden and are switched on by onShow. The label,
    // edit field and button are children of the bar, so they need no entry of their own in the
    // show and hide lists.
    const std::string bar = name + "_search_bar";
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = name + "_hint_icon", .x = 20, .y = kBarY - 38, .w = 32, .h = 32,
         .image = "tanHao", .visible = false},
        {.index_type = T::Label, .name = name + "_hint", .x = 60, .y = kBarY - 38, .w = 570, .h = 32,
         .titleKey = "DELETE_FRIEND_TIPS", .font = "ht_20_lc", .visible = false},
        {.index_type = T::Window, .name = bar, .x = 5, .y = kBarY, .w = 640, .h = 60, .visible = false},
        {.index_type = T::Label, .name = bar + "_bg", .parent = bar, .x = 0, .y = 0, .w = 640, .h = 60,
         .scale_image = "2jiXuanXiangDi"},
        {.index_type = T::Label, .name = name + "_search_l", .parent = bar, .x = 5, .y = 10, .w = 120, .h = 40,
         .titleKey = "SEARCH_HAOYOU", .font = "ht_28_cc"},
        {.index_type = T::Edit, .name = name + "_edit", .parent = bar, .x = 130, .y = 10, .w = 350, .h = 40,
         .font = "ht_33_lc", .scale_image = "chuangLiHeiDi"},
        {.index_type = T::Button, .name = name + "_search_btn", .parent = bar, .x = 495, .y = 4, .w = 135, .h = 52,
         .titleKey = "SEARCH_HAOYOU", .image = "anNiu19_default", .event_name = E::MouseUp,
         .fun_index = &SocialFriendWindow::onClickSearch},
    };
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
    // The list gets two callbacks: one builds a row's controls under a given name, the other
    // writes record number `index` into them. Both capture this page, so the list must not call
    // them once the page is gone. The row prefix must be the one rowOf is given later, or touches
    // can't be matched to records.
    makeList(listName(), ui::Rect::xywh(5, kListTop, 640, kListH), rowPrefix(), kRowH,
             [this](int, const std::string& row) { makeRow(row); },
             [this](int index, const std::string& row) { fillRow(index, row); });
}

void SocialFriendWindow::onShow() {
    for (const std::string& part : {listName(), name + "_search_bar", name + "_hint_icon", name + "_hint"})
        setVisible(part, true);
    // The flag is handed to fillList as its last argument. The fill done on showing passes false,
    // and the refreshes that follow while the page is open pass true.
    bForceScroll = false;
    refresh();
    bForceScroll = true;
}

// Must name the same four parts as onShow, or one of them would stay on screen over the next page.
// The rows already collected are kept.
void SocialFriendWindow::onHide() {
    for (const std::string& part : {listName(), name + "_search_bar", name + "_hint_icon", name + "_hint"})
        setVisible(part, false);
}

void SocialFriendWindow::registerEvent() {
    RegisterEvent(EventDefine::FRIEND_LIST_UPDATE, &SocialFriendWindow::onListEvent, this);
    RegisterEvent(EventDefine::FRIEND_ONOFF_LINE, &SocialFriendWindow::onListEvent, this);
    RegisterEvent(EventDefine::SYSTEM_IME_SHOW, &SocialFriendWindow::onImeShow, this);
    RegisterEvent(EventDefine::SYSTEM_IME_HIDE, &SocialFriendWindow::onImeHide, this);
}

// Each call repeats the event and handler pair from registerEvent. An event added there needs its
// counterpart here, otherwise it would go on calling a page that has unregistered.
void SocialFriendWindow::unRegisterEvent() {
    UnRegisterEvent(EventDefine::FRIEND_LIST_UPDATE, &SocialFriendWindow::onListEvent, this);
    UnRegisterEvent(EventDefine::FRIEND_ONOFF_LINE, &SocialFriendWindow::onListEvent, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, &SocialFriendWindow::onImeShow, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, &SocialFriendWindow::onImeHide, this);
}

// The event's data is ignored, since refresh reads the whole friend list again and a single change
// may also move a friend between the two groups.
void SocialFriendWindow::onListEvent(const Value&) { refresh(); }

// Rebuilds the list from FriendSystem: friends are split by online state, each group is sorted by
// level, and the offline group is put after the online one. Online levels 30 and 50 with an
// offline 80 give 50, 30, 80.
void SocialFriendWindow::refresh() {
    FriendSystem* friends = FriendSystem::getInstance();
    GuideSystem::getInstance()->clearBtnTips("friend");
    std::vector<Value> online, offline;
    for (const auto& [id, record] : friends->getFriendInfoList()) {
        // Only an explicit 0 puts a friend in the offline group; a record without the field is
        // listed with the online ones.
        const Value state = record["isOnline"];
        (!state.isNil() && state.toInteger() == 0 ? offline : online).push_back(record);
    }
    // The comparison has to stay strict, because std::sort requires that equal elements compare
    // false both ways. Friends of equal level come out in no guaranteed order.
    auto byLevel = [](const Value& a, const Value& b) { return a["level"].toInteger() > b["level"].toInteger(); };
    std::sort(online.begin(), online.end(), byLevel);
    std::sort(offline.begin(), offline.end(), byLevel);
    rows_ = std::move(online);
    rows_.insert(rows_.end(), offline.begin(), offline.end());
    // Maps a role id to the name of the icon in its row, so updateFriendHead can reach one head
    // without a refill. The first record, i = 0, belongs to row 1, hence the + 1. The map is
    // cleared first because sorting may have given every friend another row.
    headLabelList.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        headLabelList[rows_[i]["roleId"].toInteger()] = rowPrefix() + std::to_string(i + 1) + "_icon";
    fillList(listName(), static_cast<int>(rows_.size()), bForceScroll);
    // With no friends the hub frame, if there is one, is told so with the value 2; the
    // conversation page passes 3 in the same case.
    if (rows_.empty())
        if (FriendsFrame* frame = hub()) frame->playerHeroAction(2);
    if (auto* edit = elem<ui::Edit>(name + "_edit")) edit->setPlaceholder(Localize_cns("INPUT_FRIEND_NAME_OR_ID"));
}

// Builds the controls of one row without any record data. Every name starts with the row's own
// name, which is how fillRow finds the parts, and the row window comes first because the others
// name it as their parent.
void SocialFriendWindow::makeRow(const std::string& row) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = listName(), .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_name", .parent = row, .x = 115, .y = 8, .w = 300, .h = 30,
         .font = "ht_20_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_lvbar", .parent = row, .x = 115, .y = 42, .w = 150, .h = 28,
         .image = "wuPinXinXiTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_level", .parent = row + "_lvbar", .x = 0, .y = 0, .w = 150, .h = 28,
         .font = "ht_20_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_fsbar", .parent = row, .x = 115, .y = 74, .w = 300, .h = 28,
         .image = "wuPinXinXiTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_friendShip", .parent = row + "_fsbar", .x = 0, .y = 0, .w = 300,
         .h = 28, .font = "ht_20_lc", .touchPassThrough = true},
    };
    addHead(c, row, "pet_player");
    c.push_back(touchArea(row, &SocialFriendWindow::onPressRow, &SocialFriendWindow::onClickRow,
                          &SocialFriendWindow::onLongPressRow));
    // The button shares its space with the row-wide touch area and is added after it. It has its
    // own handler, so a tap on it leads to the chat and not to the player's info.
    c.push_back({.index_type = T::Button, .name = row + "_chat", .parent = row, .x = 440, .y = 25, .w = 140, .h = 60,
                 .titleKey = "HUI_HUA", .font = "ht_24_cc", .image = "anNiu13_default", .event_name = E::MouseUp,
                 .fun_index = &SocialFriendWindow::onClickChat});
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

// Index 1 shows rows_[0]. The range check covers a call for a row beyond the current list, for
// instance after it has become shorter.
void SocialFriendWindow::fillRow(int index, const std::string& row) {
    if (index < 1 || index > static_cast<int>(rows_.size())) return;
    const Value& f = rows_[static_cast<size_t>(index - 1)];
    setTitleOf(row + "_name", f["roleName"].toString());
    setTitleOf(row + "_level", "Lv " + f["level"].toString());
    setTitleOf(row + "_friendShip", format(Localize_cns("YUAN_FEN_ZHI"), f["friendShip"].toInteger()));
    setHead(row + "_icon", row + "_quality", f["body"].toInteger());
    // The head is enabled only for a state of exactly 1. A missing state falls back to -1 and
    // leaves it disabled, although refresh lists that friend in the online group.
    if (ui::Control* head = elem(row + "_icon")) head->setEnabled(f["isOnline"].toInteger(-1) == 1);
}

// Finds the record behind a touch event, or null when the event belongs to no current row. The
// pointer leads into rows_, which refresh replaces, so callers must use it at once and not keep
// it.
const Value* SocialFriendWindow::rowRecord(const Value& args) const {
    const int index = rowOf(args, rowPrefix());
    if (index < 1 || index > static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(index - 1)];
}

// Switches one friend's head on or off without rebuilding the list, so the row keeps its place
// until the next refresh. Nothing happens when the online value is missing, the id isn't listed or
// the row's icon doesn't exist.
void SocialFriendWindow::updateFriendHead(const Value& args) {
    const Value online = args.get("online");
    auto found = headLabelList.find(args.get("friendId").toInteger());
    if (online.isNil() || found == headLabelList.end() || !hasElem(found->second)) return;
    if (ui::Control* head = elem(found->second)) head->setEnabled(online.toInteger() == 1);
}

void SocialFriendWindow::onPressRow(const Value&) { clickSound(); }

void SocialFriendWindow::onClickRow(const Value& args) {
    const Value* record = rowRecord(args);
    if (!record) return;
    // The row's record is a copy from the last refresh, so the friend is looked up again. If
    // FriendSystem no longer has this id, no info frame opens.
    const Value info = FriendSystem::getInstance()->getFriendInfo((*record)["roleId"].toInteger());
    if (info.isNil() || info["roleId"].isNil()) return;
    UI_OpenPlayerInfoFrameByInfo(info["roleId"]);
}

void SocialFriendWindow::onLongPressRow(const Value& args) {
    if (const Value* record = rowRecord(args)) askDelete(1, (*record)["roleId"].toInteger());
}

void SocialFriendWindow::onClickChat(const Value& args) {
    const Value* record = rowRecord(args);
    if (!record) return;
    openPrivateChat(parentWnd, (*record)["roleId"].toInteger(), (*record)["roleName"].toString(),
                    (*record)["body"].toInteger());
}

void SocialFriendWindow::onClickSearch(const Value&) {
    auto* edit = elem<ui::Edit>(name + "_edit");
    if (!edit) return;
    // The typed text goes through the blank check first, and a search starts only if that returns
    // a text; the returned text is searched, not the raw input.
    if (std::optional<std::string> text = string_util::check_blank_connet(edit->text()))
        FriendSystem::getInstance()->searchPlayerByName(*text);
}

void SocialFriendWindow::onImeShow(const Value& args) {
    if (ui::Control* edit = elem(name + "_edit"); edit && edit->isVisible()) adjustImePos(args);
}

void SocialFriendWindow::onImeHide(const Value&) {
    // Puts the root frame back to the centre with zero offsets, so the amount it was moved by when
    // the keyboard appeared needn't be remembered.
    if (ui::Control* edit = elem(name + "_edit"); edit && edit->isVisible() && mRootFrame)
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
}

// ---- conversations

void SocialContectWindow::onCreateFrame() {
    makeList(listName(), ui::Rect::xywh(5, kListTop, 640, kListH), rowPrefix(), kRowH,
             [this](int, const std::string& row) { makeRow(row); },
             [this](int index, const std::string& row) { fillRow(index, row); });
}

void SocialContectWindow::onShow() {
    setVisible(listName(), true);
    refresh();
}

void SocialContectWindow::onHide() { setVisible(listName(), false); }

// A player counts as known when found either among the friends or among the chat strangers.
// refresh relies on this to have a record from which to take name and look.
bool SocialContectWindow::checkHavePlayerInfo(int64_t playerId) const {
    FriendSystem* friends = FriendSystem::getInstance();
    return !friends->getFriendInfo(playerId).isNil() || !friends->getChatStranger(playerId).isNil();
}

// Turns raw chat text into the markup that RichDisplayer takes, with one default colour and font,
// and passes links to ContentParseLinkHandler.
std::string SocialContectWindow::analyzeHyperLink(const std::string& text) {
    const XmlStyle style{.default_color = "ublack",
                         .defalut_font = "ht_20_lc",
                         .no_change_font = true,
                         .link_parser = &ContentParseLinkHandler};
    return XmlConverter::parseText(text, style);
}

void SocialContectWindow::refresh() {
    FriendSystem* friends = FriendSystem::getInstance();
    GuideSystem::getInstance()->clearBtnTips("friendMsg");
    friends->removeIconMsgInfoByType("MESSAGE_ONE");
    // The two vectors run in parallel: they are cleared together and get one entry each per
    // conversation. fillRow checks its index against one and reads the other, so they must keep
    // the same length.
    partners_.clear();
    controlDataTable.clear();
    for (const auto& [id, lines] : friends->getMessageInfoList()) {
        // A conversation without a last message is logged and left out, because a row has to show
        // that message.
        if (friends->getFriendLastChat(id).isNil()) {
            Log::Error("show an empty chat return ~~~~!!!!! ");
            continue;
        }
        if (!checkHavePlayerInfo(id)) continue;
        Partner p{.id = id, .name = {}, .look = 0};
        if (const Value f = friends->getFriendInfo(id); !f.isNil()) {
            p.name = f["roleName"].toString();
            p.look = f["body"].toInteger();
        } else {
            const Value s = friends->getChatStranger(id);
            // A stranger without a name, missing or empty, is shown by role id: an id of 1024 with
            // an empty name is listed as "1024".
            p.name = s["roleName"].isNil() || s["roleName"].toString().empty() ? s["roleId"].toString()
                                                                              : s["roleName"].toString();
            p.look = s["body"].toInteger() != 0 ? s["body"].toInteger() : kDefaultLook;
        }
        partners_.push_back(id);
        controlDataTable.push_back(std::move(p));
    }
    fillList(listName(), static_cast<int>(partners_.size()), false);
    if (partners_.empty())
        if (FriendsFrame* frame = hub()) frame->playerHeroAction(3);
}

void SocialContectWindow::makeRow(const std::string& row) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = listName(), .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_name", .parent = row, .x = 115, .y = 6, .w = 380, .h = 30,
         .font = "ht_24_lc", .touchPassThrough = true},
    };
    addHead(c, row, "pet_3024");
    c.push_back({.index_type = T::Label, .name = row + "_vip", .parent = row, .x = 25, .y = 78, .w = 60, .h = 26,
                 .image = "VIP0", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_badge", .parent = row, .x = 78, .y = 4, .w = 40, .h = 28,
                 .font = "ht_18_cc", .scale_image = "weiDuXinXi", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_bubble", .parent = row, .x = 115, .y = 40, .w = 380, .h = 65,
                 .scale_image = "haoYouXinXiKuang", .touchPassThrough = true});
    // The text is a child of the bubble, so its position counts from there: 115 + 50 puts it at x
    // 165 of the row, and 40 + 5 at y 45.
    c.push_back({.index_type = T::RichDisplayer, .name = row + "_line", .parent = row + "_bubble", .x = 50, .y = 5,
                 .w = 306, .h = 55, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_tag", .parent = row, .x = 530, .y = 15, .w = 35, .h = 35,
                 .image = "biaoQian_haoYou", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_tagText", .parent = row, .x = 500, .y = 55, .w = 95, .h = 30,
                 .font = "ht_20_lc", .touchPassThrough = true});
    c.push_back(touchArea(row, &SocialContectWindow::onPressRow, &SocialContectWindow::onClickRow,
                          &SocialContectWindow::onLongPressRow));
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialContectWindow::fillRow(int index, const std::string& row) {
    if (index < 1 || index > static_cast<int>(partners_.size())) return;
    FriendSystem* friends = FriendSystem::getInstance();
    // Name and look come from the copy made by refresh, while the last message, unread count,
    // level and friend state are asked from FriendSystem at the moment the row is drawn.
    const Partner& p = controlDataTable[static_cast<size_t>(index - 1)];
    const Value line = friends->getFriendLastChat(p.id);
    const int unread = friends->getFriendUnReadMsgCount(p.id);
    if (ui::Control* badge = elem(row + "_badge")) {
        // A count of 99 is shown as it is and 100 becomes "99+", which keeps the text short enough
        // for the small badge. At 0 the badge is hidden.
        badge->setTitle(unread > 99 ? "99+" : std::to_string(unread));
        badge->setVisible(unread != 0);
    }
    const Value f = friends->getFriendInfo(p.id);
    // The friend record wins over the stranger record, and the same test picks the tag picture and
    // its text, so the three always agree.
    const Value record = f.isNil() ? friends->getChatStranger(p.id) : f;
    std::string levelPart;
    if (!record["level"].isNil()) levelPart = "Lv " + record["level"].toString();
    setTitleOf(row + "_name", p.name + "  " + levelPart);
    setImageOf(row + "_tag", f.isNil() ? "biaoQian_moShengRen" : "biaoQian_haoYou");
    setTitleOf(row + "_tagText", Localize_cns(f.isNil() ? "MOSHENGREN" : "HAOYOU"));
    setHead(row + "_icon", row + "_quality", p.look);
    const int64_t vip = record["VipLevel"].toInteger();
    setImageOf(row + "_vip", vip > 0 ? "VIP" + std::to_string(vip) : "");
    const bool mine = line["isSelfSend"].asBool();
    setImageOf(row + "_bubble", mine ? "xiTongLiaoTianKuang" : "haoYouXinXiKuang");
    auto* text = elem<ui::RichDisplayer>(row + "_line");
    if (!text) return;
    // Rows can be filled again, and addText adds to what is there, so the old message has to go
    // first.
    text->clear();
    text->setRowDistance(8);
    // Any message type at all means the voice icon is shown in place of the text, on the side that
    // matches the sender. Without a type the message data is shown, or the word NULL if there is
    // none.
    if (!line["msgType"].isNil()) text->addText(XmlConverter::parseText(mine ? "#VOICE_ICON_RIGHT" : "#VOICE_ICON_LEFT"));
    else text->addText(analyzeHyperLink(line["data"].isNil() ? "NULL" : line["data"].toString()));
    text->scrollToLastRow();
    text->scrollToTop();
}

void SocialContectWindow::onPressRow(const Value&) { clickSound(); }

void SocialContectWindow::onClickRow(const Value& args) {
    const int index = rowOf(args, rowPrefix());
    if (index < 1 || index > static_cast<int>(controlDataTable.size())) return;
    // The reference points into controlDataTable, which refresh clears, so it is only good for use
    // within this handler.
    const Partner& p = controlDataTable[static_cast<size_t>(index - 1)];
    openPrivateChat(parentWnd, p.id, p.name, p.look);
}

void SocialContectWindow::onLongPressRow(const Value& args) {
    const int index = rowOf(args, rowPrefix());
    // An event that can't be matched to a listed conversation ends here, before the table is read
    // and before the popup opens.
    if (index < 1 || index > static_cast<int>(controlDataTable.size())) return;
    askDelete(2, controlDataTable[static_cast<size_t>(index - 1)].id);
}

}  // namespace rpg
