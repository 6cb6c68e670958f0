/*
 * Shows the player's mails as a long list and opens the reader on a tap. refresh is the centre: it
 * runs when the page is shown and on both mail events, sorts the mail system's list into mails_
 * and sets the row count. Rows are made and filled only near the view and read mails_ by row
 * number, counted from 1, and a tap goes back from the control's name to the same number. So
 * mails_ and the list's row count must change together, as refresh does it.
 */
#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/MailSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/MailFrame.h"
#include "game/ui/Friend/SocialPages.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Not prefixed with the page name, unlike the page's other controls, so no other control in the
// shared table may use this name.
constexpr const char* kMailList = "mail_window";
}  // namespace

// A mail counts as having an attachment when at least one of the three fields is a table with
// entries; a missing field or an empty table does not count.
bool SocialYoujianWindow::isAccessoy(const Value& mail) {
    for (const char* kind : {"item", "pet", "momey"})
        if (const Value v = mail[kind]; v.isTable() && v.len() > 0) return true;
    return false;
}

// Sorts in place by way of a vector, as the list is indexed from 1. The higher status number comes
// first, then the later send_time: (status 1, time 50), (2, 10), (2, 30) becomes (2, 30), (2, 10),
// (1, 50). Mails equal in both may end up in either order, because std::sort is not stable.
void SocialYoujianWindow::sortMailList(Value& list) {
    std::vector<Value> mails;
    for (size_t i = 1; i <= list.len(); ++i) mails.push_back(list.get(static_cast<int64_t>(i)));
    std::sort(mails.begin(), mails.end(), [](const Value& a, const Value& b) {
        // Both comparisons must stay strict: std::sort requires that an element never comes before
        // its equal.
        if (a["status"].toInteger() != b["status"].toInteger()) return a["status"].toInteger() > b["status"].toInteger();
        return a["send_time"].toInteger() > b["send_time"].toInteger();
    });
    for (size_t i = 0; i < mails.size(); ++i) list.set(static_cast<int64_t>(i + 1), mails[i]);
}

void SocialYoujianWindow::onCreateFrame() {
    // The background runs from y 140 to 815, and the list stands 5 inside it, from 145 to 810.
    // Both are created hidden and are shown together by setBgWindowVisible once there are mails.
    ui_util::CreateElem({{.index_type = T::Label, .name = name + "_bg", .x = 15, .y = kTop, .w = 620, .h = kListH + 10,
                          .scale_image = "diKuangTu", .visible = false}},
                        mRootFrame, *mElemList, this);
    // A pitch of kRowH puts the rows edge to edge, with no gap between them.
    makeList(kMailList, ui::Rect::xywh(5, kTop + 5, 640, kListH), rowPrefix(), kRowH,
             [this](int, const std::string& row) { makeRow(row); },
             [this](int index, const std::string& row) { fillRow(index, row); });
}

void SocialYoujianWindow::setBgWindowVisible(bool visible) {
    setVisible(name + "_bg", visible);
    setVisible(kMailList, visible);
}

// The flag is off only during this first refresh, so opening the page does not force the list to
// the top. Refreshes that arrive later through the events do scroll it back to the top.
void SocialYoujianWindow::onShow() {
    bForceScroll = false;
    refresh();
    bForceScroll = true;
}

void SocialYoujianWindow::onHide() { setBgWindowVisible(false); }

// Must name the same events and handler as unRegisterEvent. The base class calls the two in pairs,
// as the page changes between hidden and shown.
void SocialYoujianWindow::registerEvent() {
    RegisterEvent(EventDefine::MAIL_LIST, &SocialYoujianWindow::refresh, this);
    RegisterEvent(EventDefine::MAIL_READ, &SocialYoujianWindow::refresh, this);
}

void SocialYoujianWindow::unRegisterEvent() {
    UnRegisterEvent(EventDefine::MAIL_LIST, &SocialYoujianWindow::refresh, this);
    UnRegisterEvent(EventDefine::MAIL_READ, &SocialYoujianWindow::refresh, this);
}

void SocialYoujianWindow::refresh(const Value&) {
    Value list = MailSystem::getInstance()->getMailList();
    // Sorting comes before the copy, so that row n shows the n-th mail in sorted order and a tap
    // on it opens that same mail.
    sortMailList(list);
    mails_.clear();
    for (size_t i = 1; i <= list.len(); ++i) mails_.push_back(list.get(static_cast<int64_t>(i)));
    // mails_ has to be complete by now, because updating the list can fill rows from it. The call
    // is made for an empty list too, which sets the row count to 0.
    fillList(kMailList, static_cast<int>(mails_.size()), bForceScroll);
    if (mails_.empty()) {
        // With no mails the hub's figure takes the place of the list, and the mail entry among the
        // message icons is removed. With mails left that entry is not touched here.
        if (FriendsFrame* frame = hub()) frame->playerHeroAction(1);
        setBgWindowVisible(false);
        FriendSystem::getInstance()->removeIconMsgInfoByType("MAIL_LIST");
    } else {
        setBgWindowVisible(true);
    }
    GuideSystem::getInstance()->clearBtnTips("email");
}

// Builds what is the same for each mail; the date, the status picture and the attachment mark are
// set by fillRow. The tap handler sits on the row's background, and the labels marked
// touchPassThrough let a tap through to it. The control names must begin with the row name, since
// rowOf takes the row number from them.
void SocialYoujianWindow::makeRow(const std::string& row) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = kMailList, .w = kRowW, .h = kRowH},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &SocialYoujianWindow::onOpenMail},
        {.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
         .image = "kuang02", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_quality", .parent = row + "_frame", .x = 5, .y = 5, .w = 80, .h = 80,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_status", .parent = row + "_frame", .x = 5, .y = 5, .w = 80, .h = 80,
         .image = "weiDu", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_sender", .parent = row, .x = 115, .y = 10, .w = 260, .h = 30,
         .title = Localize_cns("MAIL_HIMI1") + ":" + Localize_cns("MAIL_HIMI11"), .font = "ht_24_lc",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_date", .parent = row, .x = 380, .y = 10, .w = 210, .h = 30,
         .font = "ht_20_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_tipbar", .parent = row, .x = 115, .y = 55, .w = 340, .h = 36,
         .image = "wuPinXinXiTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_tip", .parent = row + "_tipbar", .x = 8, .y = 0, .w = 330, .h = 36,
         .titleKey = "MAIL_HIMI4", .font = "ht_20_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_mark", .parent = row, .x = 500, .y = 45, .w = 60, .h = 60,
         .image = "youFuJian"},
    };
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialYoujianWindow::fillRow(int index, const std::string& row) {
    // Row numbers start at 1, so row 1 is mails_[0]; a number outside the current list is ignored.
    if (index < 1 || index > static_cast<int>(mails_.size())) return;
    const Value& mail = mails_[static_cast<size_t>(index - 1)];
    // A send_time of 0, or one that gives no local date, shows a blank. The title is set in either
    // case, so a refilled row does not keep an earlier mail's date.
    std::string date = " ";
    if (const int64_t sent = mail["send_time"].toInteger(); sent != 0)
        if (std::optional<LocalDate> d = localDateOf(sent))
            date = format(Localize_cns("MAIL_HIMI10"), d->year, d->month, d->day);
    setTitleOf(row + "_date", date);
    ui::Control* mark = elem(row + "_mark");
    if (!mark) return;
    // Set from the attachments first, then overruled below: a mail whose status is ReadedGot shows
    // no mark even if it has attachments. Swapping the two steps would bring the mark back.
    mark->setVisible(isAccessoy(mail));
    switch (mail["status"].toInteger()) {
        case opEmailStatus::UnReadNoGet: setImageOf(row + "_status", "weiDu"); break;
        case opEmailStatus::ReadedNoGet: setImageOf(row + "_status", "yiDu"); break;
        case opEmailStatus::ReadedGot:
            setImageOf(row + "_status", "yiDu");
            mark->setVisible(false);
            break;
        default: break;
    }
}

// Finds the mail from the tapped control's name and hands it to the reader, which is loaded before
// it gets the mail and shown after that.
void SocialYoujianWindow::onOpenMail(const Value& args) {
    const int index = rowOf(args, rowPrefix());
    if (index < 1 || index > static_cast<int>(mails_.size())) return;
    // A Value of its own, not a reference into mails_: refresh clears that vector, and a reference
    // would dangle if a mail event came in while the reader opens.
    const Value mail = mails_[static_cast<size_t>(index - 1)];
    auto* reader = WngMrg::getInstance()->getWindow<MailFrame>("MailFrame");
    if (!reader) return;
    reader->loadWnd();
    reader->Setmail(mail);
    reader->showWnd();
    // Only a mail still marked UnReadNoGet is reported as read; opening one with another status
    // sends nothing.
    if (mail["status"].toInteger() != opEmailStatus::UnReadNoGet) return;
    sendEmailRead(mail["id"].toInteger(), true);
}

}  // namespace rpg
