/*
 * Shows one mail and lets the player claim its attachments. Setmail stores the mail, and onShow
 * calls onRefresh, which looks up the current record by id in MailSystem's list and has setcontext
 * draw it. ongetItem sends the claim and raises isgive, which makes the next onRefresh hide the
 * window. controlDataTable ties each drawn item icon to its attachment row, so fillSlots must have
 * run before onClickItem can find anything.
 */
#include "game/ui/Friend/MailFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MailSystem.h"
#include "game/logic/systems/ShopRecords.h"
#include "game/ui/Friend/SocialPages.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPanelX = 40, kPanelY = 540, kPanelW = 560, kPanelH = 270;
constexpr float kSlotW = 110, kSlotStep = 135, kSlotY = 45, kCountFootY = 76, kCaptionY = 104;

// Slots count from 1, and the parts of a slot add a suffix to this name, as in "slot1_pic".
// readerControls, fillSlots and the tap handler all rely on that naming.
std::string readerSlot(int i) { return "slot" + std::to_string(i); }

std::vector<ElemInfo> readerControls() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bg", .x = 20, .y = 60, .w = 600, .h = 840, .scale_image = "youJianNeiRong"},
        {.index_type = T::Label, .name = "title", .x = 20, .y = 95, .w = 600, .h = 40, .font = "ht_33_cc"},
        {.index_type = T::Label, .name = "date", .x = 60, .y = 140, .w = 520, .h = 30, .font = "ht_20_lc"},
        {.index_type = T::RichDisplayer, .name = "context", .x = 60, .y = 180, .w = 520, .h = 340},
        {.index_type = T::Window, .name = "annex", .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH},
        {.index_type = T::Label, .name = "annex_bg", .parent = "annex", .x = 0, .y = 0, .w = kPanelW, .h = kPanelH,
         .scale_image = "fuJianDi"},
        {.index_type = T::Label, .name = "annex_title", .parent = "annex", .x = 0, .y = 5, .w = kPanelW, .h = 34,
         .titleKey = "ACCESSORY", .font = "ht_24_cc"},
    };
    // Slots start at 22, 157, 292 and 427; the last ends at 537, inside the 560 wide panel. They
    // begin hidden, and fillSlots shows those it uses.
    for (int i = 1; i <= MailFrame::kSlots; ++i) {
        const std::string s = readerSlot(i);
        c.push_back({.index_type = T::Window, .name = s, .parent = "annex",
                     .x = 22 + static_cast<float>(i - 1) * kSlotStep, .y = kSlotY, .w = kSlotW, .h = 136,
                     .visible = false});
        // The frame, quality and text parts let touches through, so that the tap belongs to
        // "_pic", the slot part that has a handler.
        c.push_back({.index_type = T::Label, .name = s + "_frame", .parent = s, .x = 5, .y = 0, .w = 100, .h = 100,
                     .image = "kuang05", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = s + "_quality", .parent = s + "_frame", .x = 0, .y = 0,
                     .w = 100, .h = 100, .image = "kuang_1", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = s + "_pic", .parent = s + "_frame", .x = 7, .y = 7, .w = 86,
                     .h = 86, .event_name = E::MouseUp, .fun_index = &MailFrame::onClickItem});
        c.push_back({.index_type = T::Label, .name = s + "_count", .parent = s, .x = 5, .y = kCountFootY, .w = 96,
                     .h = 24, .font = "ht_20_rc", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = s + "_caption", .parent = s, .x = 0, .y = kCaptionY, .w = kSlotW,
                     .h = 30, .font = "ht_20_cc", .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Label, .name = "money_strip", .parent = "annex", .x = 0, .y = 200, .w = kPanelW,
                 .h = 56, .scale_image = "diXiaLanHeiDi"});
    c.push_back({.index_type = T::RichDisplayer, .name = "money", .parent = "annex", .x = 10, .y = 210,
                 .w = kPanelW - 20, .h = 40, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER});
    c.push_back({.index_type = T::Button, .name = "get_btn", .x = 230, .y = 820, .w = 180, .h = 70,
                 .titleKey = "LINGQU", .font = "ht_24_cc_stroke_ublack", .image = "anNiu7_default",
                 .event_name = E::MouseUp,
                 .fun_index = &MailFrame::ongetItem});
    c.push_back({.index_type = T::Button, .name = "close_btn", .x = 540, .y = 70, .w = 70, .h = 70,
                 .image = "anNiu6_default", .event_name = E::MouseUp, .fun_index = &MailFrame::close_wnd});
    return c;
}

// A mail's date as the reader writes it: four-digit year, two-digit month and day.
std::string readerDate(int64_t sent) {
    // A zero time, like one that localDateOf cannot convert, gives a single space instead of a
    // date.
    if (sent == 0) return " ";
    std::optional<LocalDate> d = localDateOf(sent);
    if (!d) return " ";
    // Pads to two digits: 3 becomes "03" and 12 stays "12".
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return format(Localize_cns("MAIL_HIMI10"), std::to_string(d->year), two(d->month), two(d->day));
}
}  // namespace

WindowDesc MailFrame::describe() {
    return {.path = "Friend/MailFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = readerControls()};
}

// Uses the mail page's own test, so the list and the reader agree on which mails carry
// attachments.
bool MailFrame::isAccessoy(const Value& m) { return SocialYoujianWindow::isAccessoy(m); }

void MailFrame::init(Args&) { isgive = false; }

void MailFrame::onLoad() {
    mRootFrame->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void MailFrame::onShow() {
    BaseWnd::onShow();
    // Listened to only while the reader is shown; onHide removes it again.
    RegisterEvent(EventDefine::MAIL_READ, &MailFrame::onRefresh, this);
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // Must come before onRefresh. If the reader was closed by hand after a claim, the flag is
    // still up, and the refresh would hide the newly opened window at once.
    isgive = false;
    onRefresh();
}

void MailFrame::onHide() {
    UnRegisterEvent(EventDefine::MAIL_READ, &MailFrame::onRefresh, this);
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void MailFrame::Setmail(const Value& m) {
    mail = m;
    // Wipes what the previous mail left in the body and slots. The new mail is drawn later, by
    // onRefresh.
    onClean();
}

void MailFrame::onClean() {
    // Setmail may be called before the window is loaded, when there are no controls to clear.
    if (!mbLoad) return;
    if (auto* body = elem<ui::RichDisplayer>("context")) body->clear();
    for (int i = 1; i <= kSlots; ++i)
        if (ui::Control* s = elem(readerSlot(i))) s->setVisible(false);
}

void MailFrame::onRefresh(const Value&) {
    mail_list = MailSystem::getInstance()->getMailList();
    const int64_t id = mail["id"].toInteger();
    // Lists are indexed from 1. The stored mail is replaced by the list's record with the same id,
    // so that its status is current. If no record matches, nothing is redrawn, but the claim check
    // below still runs.
    for (size_t i = 1; i <= mail_list.len(); ++i) {
        const Value m = mail_list.get(static_cast<int64_t>(i));
        if (m["id"].toInteger() != id) continue;
        mail = m;
        setcontext();
        break;
    }
    // After a claim the mail has been redrawn by this point, so if its status is now ReadedGot,
    // setcontext has already sent the removal before the window hides.
    if (!isgive) return;
    isgive = false;
    hideWnd();
}

void MailFrame::sendRemove() const {
    sendEmailRemove(mail["id"].toInteger());
}

void MailFrame::setcontext() {
    // Slots are hidden first because fillSlots only shows the ones it fills; otherwise a mail with
    // one item would keep the slots of an earlier mail with three.
    onClean();
    if (auto* body = elem<ui::RichDisplayer>("context"))
        body->addText(XmlConverter::parseText(mail["context"].toString(), XmlStyle{.defalut_font = "ht_24_lc"}));
    // The text key lies two above the mail's title number: title 1 reads MAIL_HIMI3.
    if (ui::Control* title = elem("title"))
        title->setTitle(Localize_cns("MAIL_HIMI" + std::to_string(mail["title"].toInteger() + 2)));
    const bool annex = isAccessoy(mail);
    if (ui::Control* panel = elem("annex")) panel->setVisible(annex);
    if (ui::Control* date = elem("date")) date->setTitle(readerDate(mail["send_time"].toInteger()));
    ui::Control* claim = elem("get_btn");
    // Without the claim button the method ends here, with no slots filled and no removal sent.
    if (!claim) return;
    // A mail without attachments has nothing left to do once it is read, so its removal is sent
    // while it is being drawn. The slots are not filled, as their panel is hidden.
    if (!annex) {
        claim->setVisible(false);
        sendRemove();
        return;
    }
    claim->setVisible(true);
    fillSlots();
    const int64_t status = mail["status"].toInteger();
    // Either unclaimed status enables the button. A claimed mail still shows its attachments, but
    // with the button disabled, and its removal is then sent.
    claim->setEnabled(status == opEmailStatus::UnReadNoGet || status == opEmailStatus::ReadedNoGet);
    if (status == opEmailStatus::ReadedGot) sendRemove();
}

// Fills the slots with items first and then pets, both drawing on the same kSlots places, and
// writes the coins as one line below them.
void MailFrame::fillSlots() {
    // Dropped first so that a tap cannot reach an attachment of the mail drawn before.
    controlDataTable.clear();
    int slot = 1;
    int leftOut = 0;
    // Hands out slot names in turn and counts the requests that find none free. With three items
    // and two pets, the first pet gets slot4, the second gets "" and leftOut becomes 1.
    auto next = [&]() -> std::string {
        if (slot > kSlots) {
            ++leftOut;
            return "";
        }
        return readerSlot(slot++);
    };
    const Value items = mail["item"];
    for (size_t i = 1; items.isTable() && i <= items.len(); ++i) {
        const Value a = items.get(static_cast<int64_t>(i));
        if (!a.isTable()) continue;
        const Value entry = a.get(1);
        const EntryImageName image = GetItemImageNameByEntryId(entry);
        // An entry without a picture is skipped before next() is called, so it neither takes a
        // slot nor counts as left out.
        if (image.image.empty()) continue;
        const std::string s = next();
        if (s.empty()) continue;
        if (ui::Control* box = elem(s)) box->setVisible(true);
        if (ui::Control* pic = elem(s + "_pic")) pic->setImage(image.image);
        // An attachment row holds the entry at 1, the count at 2 and an equipment quality at 3,
        // which may be nil.
        const int64_t count = a.get(2).toInteger();
        ui::Control* countLabel = elem(s + "_count");
        if (countLabel) {
            // A single item shows no number; five show "x5".
            countLabel->setTitle(count > 1 ? "x" + std::to_string(count) : "");
            // Puts the label back at its usual height, as an earlier mail with a caption may have
            // moved it.
            countLabel->setPos(countLabel->x(), kCountFootY);
        }
        if (ui::Control* caption = elem(s + "_caption")) {
            caption->setTitle(image.caption.isNil() ? "" : image.caption.toString());
            // A captioned item has its count at 104 - 26 = 78, so the 24 high label ends at 102,
            // just above the caption at 104.
            if (!image.caption.isNil() && countLabel) countLabel->setPos(countLabel->x(), kCaptionY - 26);
        }
        // The frame comes from the first source that has a quality: the item's template, then the
        // attachment row, then the image lookup. If the name is still empty, kuang_1 is used.
        std::string frame;
        if (!ItemSystem::getInstance()->getItemTemplateInfo(entry).get("quality").isNil())
            frame = GetItemQualityImageNameByEntryId(entry).image;
        else if (!a.get(3).isNil()) frame = EquipQualityImage(static_cast<int>(a.get(3).toInteger()));
        else if (!image.quality.isNil()) frame = EquipQualityImage(static_cast<int>(image.quality.toInteger()));
        if (ui::Control* q = elem(s + "_quality")) q->setImage(frame.empty() ? "kuang_1" : frame);
        // Keyed by the picture control's name, because that is what onClickItem receives as
        // "name".
        controlDataTable[s + "_pic"] = a;
    }
    const Value pets = mail["pet"];
    for (size_t i = 1; pets.isTable() && i <= pets.len(); ++i) {
        const std::string s = next();
        if (s.empty()) continue;
        if (ui::Control* box = elem(s)) box->setVisible(true);
        if (ui::Control* pic = elem(s + "_pic")) pic->setImage("pet_18000");
        // Count, caption and quality are reset because the same slot may have held an item in an
        // earlier mail. Pets get no entry in controlDataTable, so a tap on one ends in
        // onClickItem's not-found branch.
        if (ui::Control* count = elem(s + "_count")) count->setTitle("");
        if (ui::Control* caption = elem(s + "_caption")) caption->setTitle("");
        if (ui::Control* q = elem(s + "_quality")) q->setImage("kuang_1");
    }
    if (leftOut > 0)
        Log::Error("MailFrame.setcontext mail %d holds %d attachments beyond the %d slots, left out",
                   mail["id"].toInteger(), static_cast<int64_t>(leftOut), static_cast<int64_t>(kSlots));
    auto* money = elem<ui::RichDisplayer>("money");
    if (!money) return;
    // Cleared before the coin check, so that a mail without coins does not keep the previous
    // mail's line.
    money->clear();
    const Value coins = mail["momey"];
    if (!coins.isTable() || coins.len() == 0) return;
    std::string line;
    for (size_t i = 1; i <= coins.len(); ++i) {
        const Value m = coins.get(static_cast<int64_t>(i));
        if (!m.isTable()) continue;
        // The gap goes in only between entries that are written, so a skipped row leaves no stray
        // space at the start or in the middle.
        if (!line.empty()) line += "#space#space";
        line += moneyIconConfig(m.get(1)) + std::to_string(m.get(2).toInteger());
    }
    const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_lc_stroke_ublack", .no_change_font = true};
    money->addText(XmlConverter::parseText(line, style));
}

void MailFrame::ongetItem(const Value&) {
    sendEmailGetAnnex(mail["id"].toInteger());
    // The window stays open after the request; this flag has the next onRefresh close it.
    isgive = true;
}

void MailFrame::close_wnd(const Value&) { hideWnd(); }

void MailFrame::onClickItem(const Value& args) {
    const std::string slot = args.get("name").toString();
    auto found = controlDataTable.find(slot);
    if (found == controlDataTable.end()) {
        Log::Error("itemInfo is nil   %s", slot);
        return;
    }
    const Value& a = found->second;
    // The hint is given an item, while the attachment is only a row, so an Item is made from its
    // entry, count and quality for the preview.
    ItemPtr preview =
        Item::New(Value::record({{"entry", a.get(1)}, {"count", a.get(2)}, {"equip_quality", a.get(3)}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"spaceX", args.get("x")},
                                                           {"spaceY", args.get("y")}}));
}

}  // namespace rpg
