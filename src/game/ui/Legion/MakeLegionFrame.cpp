/*
 * Builds the window that founds a legion and the emblem picker it opens. The chosen emblem lives
 * in icon_: the picker reports a number through the listener set in onClickChange, and
 * onClickCreate sends that number with the name and notice. Sending does not close the window; it
 * waits for the UPDATE_CLUB_MEINFO event and slides out once the club info holds a legion id. Both
 * windows close through their slides, which are given hideWnd in onLoad, so they must be made
 * there before a show and dropped on unload.
 */
#include "game/ui/Legion/MakeLegionFrame.h"

#include "core/Hooks.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// How far the window moves up from the top-centre alignment while the on-screen keyboard is open.
constexpr float kImeRise = 50;

// The zero is fixed text, so the names have two digits only for emblems 1 to 9: emblem 3 gives
// "junTuanTB_03". kIcons is 8, which stays within that.
std::string emblemImage(int n) { return "junTuanTB_0" + std::to_string(n); }
}  // namespace

// ---- the creation window

WindowDesc MakeLegionFrame::describe() {
    // The element names are the keys that the handlers look up with elem(), so renaming one here
    // silently disables the code behind its null check. The emblem itself has no image yet,
    // because setLegionIcon draws it on each show.
    return {
        .path = "Legion/MakeLegionFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "icon_bg", .x = 190, .y = 78, .w = 160, .h = 160, .image = "di",
             .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "icon", .parent = "icon_bg", .x = 20, .y = 20, .w = 120, .h = 120,
             .touchPassThrough = true},
            {.index_type = T::Button, .name = "change_btn", .x = 370, .y = 180, .w = 120, .h = 56, .titleKey = "CHANGE",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &MakeLegionFrame::onClickChange},
            {.index_type = T::Label, .name = "name_label", .x = 30, .y = 254, .w = 130, .h = 50, .titleKey = "LEGIONNAME",
             .font = "ht_24_lc", .color = "white"},
            {.index_type = T::Edit, .name = "name_edit", .x = 160, .y = 254, .w = 350, .h = 50, .font = "ht_24_lc",
             .color = "ublack", .scale_image = "gongGaoLanDiTiao"},
            {.index_type = T::Label, .name = "notice_title", .x = 30, .y = 314, .w = 480, .h = 40,
             .titleKey = "LEGIONNOTICE", .font = "ht_24_lc", .color = "white"},
            {.index_type = T::MultiLineEditBox, .name = "notice_edit", .x = 30, .y = 356, .w = 480, .h = 150,
             .font = "ht_20_lc", .color = "ublack", .scale_image = "gongGaoLanDiTiao"},
            {.index_type = T::ImageBox, .name = "price_icon", .x = 40, .y = 530, .w = 48, .h = 48, .image = "b3",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "price", .x = 96, .y = 530, .w = 160, .h = 48, .title = "",
             .font = "ht_24_lc", .color = "gold"},
            {.index_type = T::Button, .name = "create_btn", .x = 320, .y = 524, .w = 170, .h = 60,
             .titleKey = "MAKELEGION2", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &MakeLegionFrame::onClickCreate},
        },
    };
}

void MakeLegionFrame::init(Args&) { icon_ = 1; }

// The hook may be unset, in which case the limit for other languages applies: 24 characters
// instead of 6.
size_t MakeLegionFrame::nameLimit() { return hooks::isChinese && hooks::isChinese() ? kChineseNameLimit : kOtherNameLimit; }

void MakeLegionFrame::onLoad() {
    // This assignment replaces the whole control list, so it has to come before createControls and
    // the lookups that follow.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("MAKELEGION"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &MakeLegionFrame::onClickClose, this);
    createControls();
    if (auto* name = elem<ui::Edit>("name_edit")) name->setPlaceholder(Localize_cns("LEGION_TEXT_NAME"));
    // The notice limit is the same in every language and is set once, while the name limit depends
    // on the language hook and is set on each show.
    if (auto* notice = elem<ui::Edit>("notice_edit")) notice->setMaxLength(kNoticeLimit);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void MakeLegionFrame::onUnLoad() { slides_.drop(); }

// Every show starts afresh: emblem 1, empty fields, the price now.
void MakeLegionFrame::onShow() {
    BaseWnd::onShow();
    // These three are registered only while the window is shown, and onHide removes the same
    // three. An event added here needs its counterpart there.
    RegisterEvent(EventDefine::UPDATE_CLUB_MEINFO, &MakeLegionFrame::onMeInfo, this);
    RegisterEvent(EventDefine::SYSTEM_IME_SHOW, &MakeLegionFrame::onImeShow, this);
    RegisterEvent(EventDefine::SYSTEM_IME_HIDE, &MakeLegionFrame::onImeHide, this);
    setLegionIcon(1);
    if (auto* name = elem<ui::Edit>("name_edit")) {
        name->setMaxLength(nameLimit());
        name->setText("");
    }
    if (auto* notice = elem<ui::Edit>("notice_edit")) notice->setText("");
    // The price shown is the same constant that onClickCreate compares the hero's gold with, so
    // the two cannot drift apart.
    if (ui::Control* price = elem("price")) price->setTitle(std::to_string(opFactionBaseOptions::CREATE_GOLD));
    slides_.show();
}

void MakeLegionFrame::onHide() {
    UnRegisterEvent(EventDefine::UPDATE_CLUB_MEINFO, &MakeLegionFrame::onMeInfo, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, &MakeLegionFrame::onImeShow, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, &MakeLegionFrame::onImeHide, this);
    slides_.hide();
    BaseWnd::onHide();
}

void MakeLegionFrame::setLegionIcon(int n) {
    // The number is kept even if the icon control is absent, since it is icon_ and not the picture
    // that is sent to the server.
    icon_ = n;
    if (ui::Control* icon = elem("icon")) icon->setImage(emblemImage(n));
}

// ---- handlers

void MakeLegionFrame::onClickChange(const Value&) {
    auto* picker = WngMrg::getInstance()->getWindow<LegionIconFrame>("LegionIconFrame");
    if (!picker) return;
    // Callback is a plain function pointer, so the lambda can capture nothing; the window travels
    // as the listener and is cast back before use.
    picker->setListener(this, [](Object* listener, int n) {
        if (auto* self = dynamic_cast<MakeLegionFrame*>(listener)) self->setLegionIcon(n);
    });
    picker->showWnd();
}

// The order decides which message the player sees when a name fails several checks: a long name
// made of digits is reported as a number, not as too long. The length counts UTF-8 characters
// rather than bytes, and a name of exactly nameLimit() passes, so with a limit of 6 the seventh
// character is the first refused.
const char* MakeLegionFrame::nameRefusal(const std::string& name) {
    if (string_util::is_empty(name)) return "LEGIONHINT11";
    if (string_util::is_number(name)) return "LEGIONHINT56";
    if (!WordFilter::getInstance()->checkword(name)) return "LEGIONHINT57";
    if (string_util::utf8Length(name) > nameLimit()) return "LEGIONHINT58";
    return nullptr;
}

// The checks run in their order and the first that fails stops the action with nothing sent.
void MakeLegionFrame::onClickCreate(const Value&) {
    const Value hero = GetHeroPropertyInfo();
    // A hero with exactly CREATE_GOLD may go on; one with less gets the hint and the top-up
    // window.
    if (hero.get("gold").toInteger() < opFactionBaseOptions::CREATE_GOLD) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONHINT2"));
        pay_rewards::OpenTopUp(2);
        return;
    }
    // A faction of 0 means that the hero belongs to no legion.
    if (hero.get("faction").toInteger() != 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONHINT7"));
        return;
    }
    auto* nameEdit = elem<ui::Edit>("name_edit");
    auto* noticeEdit = elem<ui::Edit>("notice_edit");
    const std::string name = nameEdit ? nameEdit->text() : std::string();
    if (const char* refusal = nameRefusal(name)) {
        MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns(refusal));
        return;
    }
    // A missing notice control counts as an empty notice, and an empty notice is accepted, as only
    // the name is checked.
    sendFactionCreate(name, noticeEdit ? noticeEdit->text() : std::string(), icon_);
}

void MakeLegionFrame::onClickClose(const Value&) { slides_.slideOut(); }

void MakeLegionFrame::onMeInfo(const Value&) {
    // The event can arrive while the hero still has no legion; an id of 0 leaves the window open
    // with what the player typed.
    if (ClubSystem::getInstance()->getRoleClubInfo().get("id").toInteger() == 0) return;
    slides_.slideOut();
    GameSound::get().playEffect(SystemSound::effect_MakeLegion);
}

// The keyboard switches the window from centre to top-centre alignment; onImeHide restores the
// centred place.
void MakeLegionFrame::onImeShow(const Value&) { mRootFrame->setAlign(ui::Align::CenterTop, 0, -kImeRise); }

void MakeLegionFrame::onImeHide(const Value&) { mRootFrame->setAlign(ui::Align::Center, 0, 0); }

// ---- the emblem picker

WindowDesc LegionIconFrame::describe() {
    std::vector<ElemInfo> icons;
    // Rows of three, three and two.
    for (int n = 1; n <= kIcons; ++n) {
        // Emblems count from 1, so n - 1 gives the cell. Emblem 4 falls in row 1, column 0, at x =
        // (480 - 420) / 2 + 10 = 40 and y = 190.
        const int row = (n - 1) / 3, col = (n - 1) % 3;
        // The last row has only two emblems and is centred by its own width: emblem 8 has column
        // 1, so x = (480 - 280) / 2 + 140 + 10 = 250. Changing kIcons means changing this row rule
        // too.
        const float rowWidth = row == 2 ? 2 : 3;
        const float x = (480 - rowWidth * 140) / 2 + static_cast<float>(col) * 140 + 10;
        icons.push_back({.index_type = T::Button, .name = "legionIcon" + std::to_string(n), .x = x,
                         .y = 50 + static_cast<float>(row) * 140, .w = 120, .h = 120, .image = emblemImage(n),
                         .event_name = E::MouseUp, .fun_index = &LegionIconFrame::onClickIcon});
    }
    icons.push_back({.index_type = T::Button, .name = "icon_close", .x = 420, .y = 6, .w = 56, .h = 55,
                     .image = "gouxuan_tab", .event_name = E::MouseUp, .fun_index = &LegionIconFrame::onClickClose});
    return {.path = "Legion/LegionIconFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(icons)};
}

void LegionIconFrame::init(Args&) {}

void LegionIconFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 480, 480, 0, 0, "tongYong_tipsbg");
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void LegionIconFrame::onUnLoad() { slides_.drop(); }

void LegionIconFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
}

void LegionIconFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

void LegionIconFrame::setListener(Object* listener, Callback callback) {
    // One listener is held at a time, so a new call replaces the earlier pair.
    listener_ = ObjectRef(listener);
    callback_ = callback;
}

void LegionIconFrame::onClickIcon(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    // The emblem number is read back from the end of the control's name, "legionIcon5" giving 5,
    // so the names made in describe must keep ending in it. Without a control or a number the tap
    // is ignored and the picker stays open.
    const std::optional<int> n = icon ? ui_util::NameEndNumber(icon->name()) : std::nullopt;
    if (!n) return;
    // The listener is fetched at the moment of the tap and the callback is skipped if there is
    // none; the picker closes in either case.
    if (callback_)
        if (Object* listener = listener_.get()) callback_(listener, *n);
    slides_.slideOut();
}

void LegionIconFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg
