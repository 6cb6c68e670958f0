/*
 * Runs two social pages: friend applications with a block of up to two recommended players, and
 * the blacklist. Each page copies its data from FriendSystem into members, then has its list fill
 * rows by an index that starts at 1; a tap in a row is turned back into that index by rowOf. The
 * recommendation slots are not list rows, so their taps go through controlDataTable, keyed by
 * control name. Events from FriendSystem's side lead back to the refresh methods, which rebuild
 * the copies before drawing.
 */
#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialPages.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kApplyList = "record_shenqing";
constexpr const char* kBlock = "recommend_window";
constexpr int kSlots = 2;

// Slot 1 is "recommend_window_slot1". The suffixes "_head" and "_add" on that name are also the
// keys of controlDataTable, so builder and refresh must spell them alike.
std::string recommendSlot(int i) { return std::string(kBlock) + "_slot" + std::to_string(i); }

// The parts of a player line: name, level strip and friendship strip, and the head.
void addPlayerLine(std::vector<ElemInfo>& c, const std::string& row) {
    // Names are the row name plus a fixed suffix, for list rows and recommendation slots alike,
    // which lets both be filled by the same suffixes. Every part lets touches through, so the
    // control underneath gets the tap.
    c.push_back({.index_type = T::Label, .name = row + "_name", .parent = row, .x = 115, .y = 8, .w = 230, .h = 30,
                 .font = "ht_20_lc", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_lvbar", .parent = row, .x = 115, .y = 42, .w = 150, .h = 28,
                 .scale_image = "wuPinhengTiao", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_level", .parent = row + "_lvbar", .x = 0, .y = 0, .w = 150,
                 .h = 28, .font = "ht_20_lc", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_fsbar", .parent = row, .x = 115, .y = 74, .w = 230, .h = 28,
                 .scale_image = "wuPinhengTiao", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_friendShip", .parent = row + "_fsbar", .x = 0, .y = 0,
                 .w = 230, .h = 28, .font = "ht_20_lc", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
                 .image = "kuang02", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_quality", .parent = row + "_frame", .x = 5, .y = 5, .w = 80,
                 .h = 80, .image = "kuang_1", .touchPassThrough = true});
}

std::vector<ElemInfo> blockControls() {
    // The block is created hidden and with no height; refreshRecommendFriendFrame gives it its
    // size and place once there is someone to show.
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = kBlock, .x = 5, .y = SocialApplyWindow::kBlockBottom, .w = 640, .h = 0,
         .visible = false},
        {.index_type = T::Label, .name = std::string(kBlock) + "_bg", .parent = kBlock, .x = 0, .y = 0, .w = 640,
         .h = 0, .scale_image = "tuiJianDiKuang"},
        {.index_type = T::Label, .name = std::string(kBlock) + "_title", .parent = kBlock, .x = 0, .y = 4, .w = 640,
         .h = 32, .titleKey = "FRIEND_TUIJIAN", .font = "ht_24_cc"},
    };
    for (int i = 1; i <= kSlots; ++i) {
        const std::string slot = recommendSlot(i);
        // Slot 1 starts right under the title strip and slot 2 one row height further down.
        c.push_back({.index_type = T::Window, .name = slot, .parent = kBlock, .x = 20,
                     .y = SocialApplyWindow::kBlockTitleH + static_cast<float>(i - 1) * SocialWindowBase::kRowH,
                     .w = SocialWindowBase::kRowW, .h = SocialWindowBase::kRowH, .overflow = true});
        c.push_back({.index_type = T::Label, .name = slot + "_bg", .parent = slot, .x = 0, .y = 0,
                     .w = SocialWindowBase::kRowW, .h = SocialWindowBase::kRowH, .scale_image = "wuPinhengTiao"});
        addPlayerLine(c, slot);
        // Here the head itself takes the tap, while in a list row the background does. Its name is
        // the key under which the player's name is stored.
        c.push_back({.index_type = T::Label, .name = slot + "_head", .parent = slot + "_frame", .x = 5, .y = 5,
                     .w = 80, .h = 80, .image = "pet_player", .event_name = E::MouseUp,
                     .fun_index = &SocialApplyWindow::onClickPlayerHead});
        c.push_back({.index_type = T::Button, .name = slot + "_add", .parent = slot, .x = 440, .y = 25, .w = 140,
                     .h = 60, .titleKey = "ADD_FRIEND", .image = "anNiu7_default", .event_name = E::MouseUp,
                     .fun_index = &SocialApplyWindow::onClickAddFriendBtn});
    }
    return c;
}
}  // namespace

// ---- applications and recommendations

void SocialApplyWindow::onCreateFrame() {
    // The list calls makeRow to create a row's controls and fillRow to write data into them. The
    // row's layout does not depend on its index, so the first callback drops it.
    makeList(kApplyList, ui::Rect::xywh(5, kListTop, 640, kListH), rowPrefix(), kRowH,
             [this](int, const std::string& row) { makeRow(row); },
             [this](int index, const std::string& row) { fillRow(index, row); });
    // The block is built once, with the frame, and later only resized, filled or hidden.
    ui_util::CreateElem(blockControls(), mRootFrame, *mElemList, this);
}

void SocialApplyWindow::onShow() {
    setVisible(kApplyList, true);
    setVisible(kBlock, true);
    // The flag is handed to fillList by refresh: false for the fill made on show, true for the
    // ones that events cause afterwards.
    bForceScroll = false;
    refresh();
    bForceScroll = true;
    // The recommendations are requested on the first show only. The answer arrives as
    // RECOMMEND_FRIEND, and later shows draw from the recommendList kept here.
    if (!firstOpen) return;
    firstOpen = false;
    sendBareRequest(opCodes::C2G_FRIEND_RECOMMEND_FRIENDS);
}

void SocialApplyWindow::onHide() {
    setVisible(kApplyList, false);
    setVisible(kBlock, false);
}

void SocialApplyWindow::registerEvent() {
    // RECOMMEND_FRIEND touches the recommendation block alone; STRANGER_LIST_UPDATE rebuilds the
    // applications and redraws the block as well.
    RegisterEvent(EventDefine::RECOMMEND_FRIEND, &SocialApplyWindow::getRecommendFriendList, this);
    RegisterEvent(EventDefine::STRANGER_LIST_UPDATE, &SocialApplyWindow::refresh, this);
}

// Must name the same event and method pairs as registerEvent.
void SocialApplyWindow::unRegisterEvent() {
    UnRegisterEvent(EventDefine::RECOMMEND_FRIEND, &SocialApplyWindow::getRecommendFriendList, this);
    UnRegisterEvent(EventDefine::STRANGER_LIST_UPDATE, &SocialApplyWindow::refresh, this);
}

void SocialApplyWindow::refresh(const Value&) {
    // applies_ is rebuilt before fillList, because fillRow and the taps index into it. The map's
    // key is dropped; answer takes the role id from the record itself.
    applies_.clear();
    for (const auto& [id, record] : FriendSystem::getInstance()->getStrangerInfoList()) applies_.push_back(record);
    refreshRecommendFriendFrame();
    GuideSystem::getInstance()->clearBtnTips("friendApply");
    fillList(kApplyList, static_cast<int>(applies_.size()), bForceScroll);
    if (applies_.empty())
        if (FriendsFrame* frame = hub()) frame->playerHeroAction(4);
}

// The background takes the taps that the name, strips and head let through, so the row opens the
// player's info everywhere except on its two buttons.
void SocialApplyWindow::makeRow(const std::string& row) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = kApplyList, .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &SocialApplyWindow::onClickPlayerHead,
         .more_events = {{E::MouseDown, &SocialApplyWindow::onPlayEffect}}},
    };
    addPlayerLine(c, row);
    // The head is called "_icon" here but "_head" in a recommendation slot, so each filler passes
    // its own name to setHead.
    c.push_back({.index_type = T::Label, .name = row + "_icon", .parent = row + "_frame", .x = 5, .y = 5, .w = 80,
                 .h = 80, .image = "pet_player", .touchPassThrough = true});
    c.push_back({.index_type = T::Button, .name = row + "_agree", .parent = row, .x = 350, .y = 25, .w = 115, .h = 60,
                 .titleKey = "BUTTON_AGREE", .image = "anNiu13_default", .event_name = E::MouseUp,
                 .fun_index = &SocialApplyWindow::onAgreeClick});
    c.push_back({.index_type = T::Button, .name = row + "_refuse", .parent = row, .x = 475, .y = 25, .w = 115,
                 .h = 60, .titleKey = "BUTTON_REFUSE", .image = "anNiu13_default", .event_name = E::MouseUp,
                 .fun_index = &SocialApplyWindow::onRefuseClick});
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialApplyWindow::fillRow(int index, const std::string& row) {
    // Row 3 shows applies_[2]. An index outside the list leaves the row's controls as they are.
    if (index < 1 || index > static_cast<int>(applies_.size())) return;
    const Value& a = applies_[static_cast<size_t>(index - 1)];
    setTitleOf(row + "_name", a["roleName"].toString());
    setTitleOf(row + "_level", "Lv " + a["level"].toString());
    setTitleOf(row + "_friendShip", format(Localize_cns("YUAN_FEN_ZHI"), a["friendShip"].toInteger()));
    setHead(row + "_icon", row + "_quality", a["body"].toInteger());
}

void SocialApplyWindow::getRecommendFriendList(const Value&) {
    recommendList = FriendSystem::getInstance()->getRecommendFriendList();
    refreshRecommendFriendFrame();
}

void SocialApplyWindow::refreshRecommendFriendFrame() {
    // While the page is hidden the new list just waits in recommendList. onShow draws it through
    // refresh, so bShow has to be set by the time onShow runs.
    if (!bShow) return;
    ui::Control* block = elem(kBlock);
    ui::Control* bg = elem(std::string(kBlock) + "_bg");
    if (!block || !bg) return;
    // Starts from nothing on each call: block hidden, height zero, tap data dropped, slots hidden.
    // The code below then brings back only what the current list fills.
    block->setVisible(false);
    block->setSize(640, 0);
    // Without this, going from two players to one would leave slot 2's old name and id behind. The
    // keys are written out for each slot, so they have to follow kSlots.
    for (const auto& key : {recommendSlot(1) + "_head", recommendSlot(1) + "_add", recommendSlot(2) + "_head", recommendSlot(2) + "_add"})
        controlDataTable.erase(key);
    for (int i = 1; i <= kSlots; ++i) setVisible(recommendSlot(i), false);
    if (recommendList.empty()) return;
    block->setVisible(true);
    // With five recommendations the first two are shown; with one, slot 2 stays hidden.
    const int shown = std::min(kSlots, static_cast<int>(recommendList.size()));
    for (int i = 1; i <= shown; ++i) {
        // Recommendations use the fields name, id and friendValue, where the application records
        // have roleName, roleId and friendShip.
        const Value& p = recommendList[static_cast<size_t>(i - 1)];
        const std::string slot = recommendSlot(i);
        setVisible(slot, true);
        setTitleOf(slot + "_name", p["name"].toString());
        setTitleOf(slot + "_friendShip", format(Localize_cns("YUAN_FEN_ZHI"), p["friendValue"].toInteger()));
        setTitleOf(slot + "_level", "LV " + p["level"].toString());
        setHead(slot + "_head", slot + "_quality", p["body"].toInteger());
        // The head keeps the name, because player info is opened by name; the add button keeps the
        // id, which the requests need.
        controlDataTable[slot + "_head"] = p["name"];
        controlDataTable[slot + "_add"] = p["id"];
    }
    // The block's bottom stays put: a one-row block starts a row lower.
    const float h = kBlockTitleH + static_cast<float>(shown) * kRowH + 10;
    block->setSize(640, h);
    block->setPos(5, kBlockBottom - h);
    // The background is a control with a height of its own, so it must follow the block.
    bg->setSize(640, h);
}

// Only sends the answer, with 1 for agree and 0 for refuse. The row is not removed here: applies_
// changes when refresh next copies the stranger list. A tap that matches no current application
// sends nothing.
void SocialApplyWindow::answer(const Value& args, int isAgree) {
    const int index = rowOf(args, rowPrefix());
    if (index < 1 || index > static_cast<int>(applies_.size())) return;
    sendApplyFriendAddAgree(applies_[static_cast<size_t>(index - 1)]["roleId"].toInteger(), isAgree);
}

void SocialApplyWindow::onAgreeClick(const Value& args) { answer(args, 1); }
void SocialApplyWindow::onRefuseClick(const Value& args) { answer(args, 0); }

void SocialApplyWindow::onClickAddFriendBtn(const Value& args) {
    const std::string button = args.get("name").toString();
    auto found = controlDataTable.find(button);
    if (found == controlDataTable.end()) {
        Log::Error("get playerID  Error   self.controlDataTable[%s] can't find ", button);
        return;
    }
    // The id is copied out before anything else runs: should the removal lead to a redraw of the
    // block, the entry that found points to would be erased.
    const int64_t id = found->second.toInteger();
    FriendSystem::getInstance()->removeRecommendFriendByID(id);
    sendDeleteRecommendFriend(id);
    FriendSystem::getInstance()->addFriend(id);
}

// Serves both kinds of player: a name found in controlDataTable is a recommendation's head,
// anything else is tried as an application row. If neither gives a non-empty name, nothing opens.
void SocialApplyWindow::onClickPlayerHead(const Value& args) {
    const std::string tapped = args.get("name").toString();
    Value playerName;
    if (auto found = controlDataTable.find(tapped); found != controlDataTable.end()) playerName = found->second;
    else if (const int index = rowOf(args, rowPrefix()); index >= 1 && index <= static_cast<int>(applies_.size()))
        playerName = applies_[static_cast<size_t>(index - 1)]["roleName"];
    if (playerName.isNil() || playerName.toString().empty()) return;
    UI_OpenPlayerInfoFrameByInfo(playerName);
}

void SocialApplyWindow::onPlayEffect(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

// ---- blacklist

void SocialBlackListWindow::onCreateFrame() {
    // The list's name is derived from the page's own name, and show, hide and refresh rebuild it
    // the same way.
    const std::string listName = name + "_list";
    ui::ScrollArea* list = makeList(listName, ui::Rect::xywh(5, kListTop, 640, kListH), "player_wnd", kPitch,
                                    [this](int index, const std::string& row) { makeRow(index, row); },
                                    [this](int index, const std::string& row) { fillRow(index, row); });
    if (!list) return;
    // Rows are kRowHigh tall but kPitch apart; the last argument is the gap between them with its
    // sign turned.
    list->lazyRows()->setGrid({0, 0}, 0, kPitch, 1, -(kPitch - kRowHigh));
    // From here on the page keeps its controls in a table of its own.
    ownList_.set(listName, list);
    // The switch comes after makeList and after the list is entered in ownList_, so the list can
    // still be found by name. makeRow passes *mElemList on, so rows created from now on are
    // recorded in this table.
    mElemList = &ownList_;
}

void SocialBlackListWindow::onShow() {
    setVisible(name + "_list", true);
    refresh();
}

void SocialBlackListWindow::onHide() { setVisible(name + "_list", false); }

void SocialBlackListWindow::registerEvent() {
    RegisterEvent(EventDefine::BLACK_INFO_LIST, &SocialBlackListWindow::refresh, this);
}

void SocialBlackListWindow::unRegisterEvent() {
    UnRegisterEvent(EventDefine::BLACK_INFO_LIST, &SocialBlackListWindow::refresh, this);
}

void SocialBlackListWindow::refresh(const Value&) {
    // Keys start at 1 to match the row index: black[0] is stored under 1. Clearing first means a
    // row past the new end finds no entry.
    savePlayerInfo.clear();
    const auto& black = FriendSystem::getInstance()->getBlackList();
    for (size_t i = 0; i < black.size(); ++i) savePlayerInfo[static_cast<int>(i) + 1] = black[i];
    fillList(name + "_list", static_cast<int>(black.size()), false);
}

void SocialBlackListWindow::makeRow(int index, const std::string& row) {
    const float w = 640;
    // The text runs from x 30 for 640 - 190 = 450 and so ends at 480, exactly where the remove
    // button starts.
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = name + "_list", .w = w, .h = kRowHigh},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 15, .y = 0, .w = w - 30, .h = kRowHigh,
         .scale_image = "wuPinhengTiao"},
        {.index_type = T::RichDisplayer, .name = row + "_text", .parent = row, .x = 30, .y = 20, .w = w - 190,
         .h = 60, .font = "ht_24_lc"},
        {.index_type = T::Button, .name = row + "_remove", .parent = row, .x = w - 160, .y = 20, .w = 130, .h = 60,
         .titleKey = "HOME_COMMENT_DEL", .font = "ht_24_cc_stroke_saddlebrown", .image = "anNiu19_default",
         .event_name = E::MouseUp, .fun_index = &SocialBlackListWindow::onClickRemove},
    };
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
    // Holds the highest row index built so far; it does not drop when the list shrinks.
    totalPlayerWnd = std::max(totalPlayerWnd, index);
}

// Builds a coloured name token that carries the player's id. For id 7 and the name Ann it is
// "#cyan_24_stroke_ublack|", the PLAYER channel number, then ";7;7;Ann|Ann". The name is escaped
// because it sits inside the token syntax, where its own characters could otherwise be read as
// markup.
std::string SocialBlackListWindow::nameToken(int64_t playerId, const std::string& playerName) {
    const std::string id = std::to_string(playerId);
    const std::string shown = XmlConverter::escapeTokens(playerName);
    return "#cyan_24_stroke_ublack|" + std::to_string(channelOption::PLAYER) + ";" + id + ";" + id + ";" + shown +
           "|" + shown;
}

void SocialBlackListWindow::fillRow(int index, const std::string& row) {
    auto found = savePlayerInfo.find(index);
    auto* text = elem<ui::RichDisplayer>(row + "_text");
    if (found == savePlayerInfo.end() || !text) return;
    // A row can be filled again for another player, so the earlier line is removed first.
    text->clear();
    const XmlStyle style{.default_color = "black", .defalut_font = "ht_24_cc"};
    const std::string line =
        format(Localize_cns("ADD_BLACK_CONTENT"), nameToken(found->second.first, found->second.second));
    text->addText(XmlConverter::parseText(line, style));
    text->scrollToLastRow();
}

void SocialBlackListWindow::onClickRemove(const Value& args) {
    // The row number leads to the saved id, and a number with no entry is ignored. The page does
    // not edit its own copy; it redraws on BLACK_INFO_LIST.
    auto found = savePlayerInfo.find(rowOf(args, "player_wnd"));
    if (found == savePlayerInfo.end()) return;
    FriendSystem::getInstance()->removePlayerBlackList(found->second.first);
}

}  // namespace rpg
