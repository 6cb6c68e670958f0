/*
 * Runs two windows that work as a pair: a card for one legion member and a chooser for that
 * member's new post. The caller gives the card its data with Setmember before showing it. The
 * appoint button loads the chooser and hands it the posts, and its confirm button calls the card's
 * sureAppoint, which sends the request. Posts and chooser rows are different numbers: rowOfPost
 * turns a post into a row and kRowPosts turns a row back into a post. Expelling goes through a
 * confirmation dialog that answers in DialogCallBack.
 */
#include "game/ui/Legion/LegionAppointFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Legion/LegionMembers.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Path to a row of the members page, completed with the row number: index 3 gives
// ".../window3/bg3". It has to follow the control names used on that page.
constexpr const char* kRowPath = "LegionFrame/member_wnd/Scroll/ScrollWidgetFrame/ScrollWidgetContainer/window";
constexpr const char* kCardButtonFont = "ht_24_cc_stroke_saddlebrown";

// Collects the card's controls by name into the structure that also does the filling. The names
// must stay equal to those in describe().
MemberParts partsOf(const BaseWnd& w) {
    return {.frame = w.elem("frame"),
            .head = w.elem("head"),
            .vip = w.elem("vip"),
            .name = w.elem("name"),
            .level = w.elem("level"),
            .gongxian = w.elem("gongxian"),
            .post = w.elem("post"),
            .online = w.elem("online")};
}
}  // namespace

// ---- the member card

WindowDesc LegionAppointFrame::describe() {
    auto text = [](const char* name, float x, float y, float w, const char* font) {
        return ElemInfo{.index_type = T::Label, .name = name, .x = x, .y = y, .w = w, .h = 32, .title = "",
                        .font = font, .color = "white"};
    };
    return {
        .path = "Legion/LegionAppointFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "frame", .x = 40, .y = 90, .w = 110, .h = 110},
            {.index_type = T::Button, .name = "head", .x = 48, .y = 98, .w = 94, .h = 94, .event_name = E::MouseUp,
             .fun_index = &LegionAppointFrame::onClickHead},
            {.index_type = T::Button, .name = "vip", .x = 36, .y = 84, .w = 56, .h = 28, .event_name = E::MouseUp,
             .fun_index = &LegionAppointFrame::onClickHead},
            text("name", 170, 90, 220, "ht_24_lc"),
            text("level", 400, 90, 120, "ht_20_lc"),
            text("post", 170, 130, 350, "ht_20_lc"),
            text("gongxian", 170, 170, 350, "ht_20_lc"),
            text("online", 40, 220, 480, "ht_20_lc"),
            {.index_type = T::Button, .name = "appoint_btn", .x = 40, .y = 300, .w = 150, .h = 70,
             .titleKey = "RENMING", .font = kCardButtonFont, .color = "white", .scale_image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &LegionAppointFrame::onClickAppoint},
            {.index_type = T::Button, .name = "fire_btn", .x = 205, .y = 300, .w = 150, .h = 70, .titleKey = "KAICHU",
             .font = kCardButtonFont, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
             .fun_index = &LegionAppointFrame::onClickFire},
        },
    };
}

void LegionAppointFrame::init(Args&) {}

void LegionAppointFrame::destory() { releaseExplode(); }

void LegionAppointFrame::onLoad() {
    // The template creates the window's look and its own buttons first; createControls then adds
    // the card's controls from describe(). The template's return and close buttons are reached
    // through mElemList.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(kWidth - 170, kHeight - 100);
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionAppointFrame::onClickReturn, this);
    }
    // With the close button hidden, return is the card's one way out by hand, and it goes through
    // the shrinking action in onClickReturn.
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGIONHINT4"));
    createControls();
}

void LegionAppointFrame::onUnLoad() { releaseExplode(); }

// Called when the window is unloaded, when it is destroyed and before a new action is made.
// Clearing the pointer lets a second call in a row do nothing.
void LegionAppointFrame::releaseExplode() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

// Has to run before the card is shown, as onShow fills the card from these two records. It touches
// no control, so it does not need the window to be loaded. Post 7 is remembered as row 4.
void LegionAppointFrame::Setmember(const Value& member, const Value& me) {
    member_ = member;
    me_ = me;
    remembered_ = rowOfPost(member.get("post").toInteger());
}

void LegionAppointFrame::OpenSHOW_Action(int index) {
    if (!mRootFrame) return;
    // The action is tied to one row's path, so the one from the last member is deleted and a new
    // one is made for this index. Without a loaded root frame the method does nothing.
    releaseExplode();
    explode_ = FrameExplodeAction::New(mRootFrame, kRowPath + std::to_string(index) + "/bg" + std::to_string(index),
                                       Value(), {}, &BaseWnd::hideWnd, this);
    explode_->showAction();
}

void LegionAppointFrame::onShow() {
    BaseWnd::onShow();
    // Registered before the check for missing records, so the removal in onHide has its match even
    // when the card stops early.
    RegisterEvent(EventDefine::GET_CLUB_UPDATE_MENBER, &LegionAppointFrame::onMemberUpdate, this);
    chosen_ = 0;
    // Without both records the card returns here, before the root frame is made visible or modal.
    if (member_.isNil() || me_.isNil()) {
        Log::Error("LegionAppointFrame.onShow member is not Exsit");
        return;
    }
    fill();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
}

void LegionAppointFrame::onHide() {
    UnRegisterEvent(EventDefine::GET_CLUB_UPDATE_MENBER, &LegionAppointFrame::onMemberUpdate, this);
    // Only stopped, not deleted: the action stays until the next OpenSHOW_Action or the unload.
    if (explode_) explode_->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void LegionAppointFrame::fill() {
    partsOf(*this).fill(member_, false);
    const int64_t post = member_.get("post").toInteger(), myPost = me_.get("post").toInteger();
    const bool self = member_.get("id").toInteger() == me_.get("id").toInteger();
    const bool leader = myPost == opFactionOfficeOptions::LEADER;
    // The hero can never appoint himself. A leader may appoint anyone else, other posts only
    // members with a higher post number: for a hero of post 2 the button is on for post 3 and off
    // for post 2.
    if (ui::Control* appoint = elem("appoint_btn")) appoint->setEnabled(!self && (leader || post > myPost));
    // Expelling needs a hero who is leader or sub-leader, and it stays off on the leader's card
    // whoever is looking.
    if (ui::Control* fire = elem("fire_btn"))
        fire->setEnabled((leader || myPost == opFactionOfficeOptions::SUB_LEADER) &&
                         post != opFactionOfficeOptions::LEADER);
}

// Only the contribution follows an update of the member shown; the buttons keep what they showed.
void LegionAppointFrame::onMemberUpdate(const Value& args) {
    const Value changed = args.get("clubRoleInfo");
    // The event reports any member's change, so updates without a record or for another id are
    // dropped.
    if (changed.isNil() || member_.isNil() || changed.get("id").toInteger() != member_.get("id").toInteger()) return;
    member_ = changed;
    // Kept in step with the new record so that the chooser next opens on the current post: a
    // change from post 7 to 3 moves this from row 4 to row 3.
    remembered_ = rowOfPost(changed.get("post").toInteger());
    partsOf(*this).fillContribution(member_);
}

// Takes the chooser's row, not a post. The choice is noted even when nothing is sent, which is the
// case for a row outside 1 to 4 or the row the member already holds. The range check also guards
// the kRowPosts lookup: row 4 sends post 7, row 2 sends post 2.
void LegionAppointFrame::sureAppoint(int choice) {
    chosen_ = choice;
    if (choice < 1 || choice > 4 || choice == remembered_ || member_.isNil()) return;
    sendFactionPost(member_.get("id").toInteger(), kRowPosts[choice - 1]);
}

void LegionAppointFrame::onClickAppoint(const Value&) {
    auto* chooser = WngMrg::getInstance()->getWindow<LegionAppiontDetailFrame>("LegionAppiontDetailFrame");
    if (!chooser || member_.isNil()) return;
    // The order matters: loading creates the controls, initMemberInfo stores the posts, and
    // showing draws the rows from them. Swapping the last two would draw the values of the
    // previous member.
    chooser->loadWnd();
    chooser->initMemberInfo(remembered_, me_.get("post").toInteger(), member_.get("post").toInteger());
    chooser->showWnd();
}

void LegionAppointFrame::onClickFire(const Value&) {
    if (member_.isNil()) return;
    // The id is fixed when the question is asked, so the answer applies to the member named by the
    // card at that moment, even if member_ is replaced while the dialog is open.
    fired_ = member_.get("id").toInteger();
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("LEGIONHINT15"), this);
}

void LegionAppointFrame::DialogCallBack(bool result, const Value&) {
    // A refusal leaves the card open and sends nothing; an agreement sends the request and closes
    // the card without waiting for the server.
    if (!result) return;
    sendFactionFire(fired_);
    onClickReturn(Value());
}

void LegionAppointFrame::onClickHead(const Value&) {
    if (!member_.isNil()) UI_OpenPlayerInfoFrameByInfo(member_.get("id"));
}

// With an action present, closing is left to it, as it was given hideWnd when it was made. A card
// opened without one is hidden directly.
void LegionAppointFrame::onClickReturn(const Value&) {
    if (explode_) explode_->hideAction();
    else hideWnd();
}

// ---- the post chooser

WindowDesc LegionAppiontDetailFrame::describe() {
    std::vector<ElemInfo> c;
    for (int row = 1; row <= 4; ++row) {
        const std::string name = "row" + std::to_string(row);
        c.push_back({.index_type = T::Button, .name = name, .x = 40, .y = kRowY + kRowPitch * static_cast<float>(row - 1),
                     .w = kWidth - 80, .h = 70, .title = "", .font = "ht_24_lc", .color = "white",
                     .scale_image = "wuPinhengTiao", .event_name = E::MouseUp,
                     .fun_index = &LegionAppiontDetailFrame::onClickRow});
        // The check mark is a child of its row and lets touches through, so pressing it counts as
        // pressing the row. redraw decides which one is visible.
        c.push_back({.index_type = T::ImageBox, .name = "mark" + std::to_string(row), .parent = name, .x = kWidth - 150,
                     .y = 10, .w = 50, .h = 50, .image = "gouxuan_tab", .visible = false, .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Button, .name = "confirm_btn", .x = 40, .y = kHeight - 100, .w = 150, .h = 70,
                 .titleKey = "CONFIRM_INFO", .font = kCardButtonFont, .color = "white", .scale_image = "anNiu7_default",
                 .event_name = E::MouseUp, .fun_index = &LegionAppiontDetailFrame::onClickConfirm});
    return {.path = "Legion/LegionAppiontDetailFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = c};
}

void LegionAppiontDetailFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(kWidth - 190, kHeight - 100);
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionAppiontDetailFrame::onClickReturn, this);
    }
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("RENMING"));
    createControls();
    // Row titles are set here and not in describe() because the first joins two texts, handing
    // over and the leader's title. The order must match kRowPosts in the card.
    if (ui::Control* first = elem("row1")) first->setTitle(Localize_cns("ZHUANGRANG") + Localize_cns("TUANZHANG"));
    if (ui::Control* c = elem("row2")) c->setTitle(Localize_cns("FUTUANZHANG"));
    if (ui::Control* c = elem("row3")) c->setTitle(Localize_cns("ZHANGLAO"));
    if (ui::Control* c = elem("row4")) c->setTitle(Localize_cns("LEGION_PUTONGCHENGYUAN"));
    card_ = WngMrg::getInstance()->getWindow<LegionAppointFrame>("LegionAppointFrame");
}

// Looks at the hero's post alone; whether this member may be appointed at all was settled by the
// card's button. A leader gets all rows, post 2 only rows 3 and 4, posts 3 and 4 only row 4, and
// an ordinary member (7) none.
bool LegionAppiontDetailFrame::rowAllowed(int64_t heroPost, int row) {
    switch (heroPost) {
        case 1: return row >= 1 && row <= 4;
        case 2: return row == 3 || row == 4;
        case 3:
        case 4: return row == 4;
        default: return false;
    }
}

// Stores the values and draws nothing, so it has to be called before the window is shown.
void LegionAppiontDetailFrame::initMemberInfo(int chosen, int64_t heroPost, int64_t memberPost) {
    chosen_ = chosen;
    heroPost_ = heroPost;
    memberPost_ = memberPost;
}

void LegionAppiontDetailFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    redraw();
}

void LegionAppiontDetailFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Brings rows and marks in line with heroPost_ and chosen_. For a hero of post 2 and a member of
// post 7, rows 3 and 4 are enabled and the mark is on 4. With chosen_ at 0 no mark shows.
void LegionAppiontDetailFrame::redraw() {
    for (int row = 1; row <= 4; ++row) {
        if (ui::Control* c = elem("row" + std::to_string(row))) c->setEnabled(rowAllowed(heroPost_, row));
        if (ui::Control* mark = elem("mark" + std::to_string(row))) mark->setVisible(row == chosen_);
    }
}

void LegionAppiontDetailFrame::onClickRow(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    std::optional<int> row = c ? ui_util::NameEndNumber(c->name()) : std::nullopt;
    // The post is tested again here, so a click can move the mark only to a row the hero may
    // choose. A name without a number at its end is ignored.
    if (!row || !rowAllowed(heroPost_, *row) || *row == chosen_) return;
    chosen_ = *row;
    redraw();
}

void LegionAppiontDetailFrame::onClickConfirm(const Value&) {
    // Zero means no row is marked, and the chooser stays open. Confirming the member's present row
    // closes both windows, but sureAppoint sends nothing for it.
    if (chosen_ == 0) return;
    if (card_) {
        card_->sureAppoint(chosen_);
        card_->hideWnd();
    }
    hideWnd();
}

void LegionAppiontDetailFrame::onClickReturn(const Value&) { hideWnd(); }

}  // namespace rpg
