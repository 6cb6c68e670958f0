/*
 * Drives two windows: a strip of the hero's status icons, and a popup that explains the icon
 * tapped. The strip's repaint reads the field activity's status list into shown_; a tap uses the
 * number in the icon's name to find the entry there and hands it to the popup. The popup works out
 * its texts from that icon name when shown and forgets it when hidden. Its countdown, once ended,
 * fires the event that makes a shown strip repaint.
 */
#include "game/ui/Activity/BrokenHistory/StateFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

BrokenHistoryActivity* stateField() { return GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); }

// A status row: its icon, the title key with the name key it is formatted with, the content key.
struct StatusRow {
    const char* key;
    // Doubles as the status's identity: the strip passes icon names on and StateExplain::refresh
    // finds the row by them, so two buff rows must not share an icon.
    const char* icon;
    const char* title;
    const char* name;
    const char* content;
};
constexpr StatusRow kBuffRows[] = {
    {"lieshazhe", "DS01_lieShaZhe", "HUNDUNSHIJIE48", "HUNDUNSHIJIE49", "HUNDUNSHIJIE53"},
    {"xingyunxing", "DS02_xinYunXing", "HUNDUNSHIJIE48", "HUNDUNSHIJIE50", "HUNDUNSHIJIE54"},
    {"kuangnu", "DS03_kuangNu", "HUNDUNSHIJIE48", "HUNDUNSHIJIE51", "HUNDUNSHIJIE55"},
    {"busi", "DS04_buSi", "HUNDUNSHIJIE48", "HUNDUNSHIJIE52", "HUNDUNSHIJIE56"},
};
// The killer grades in the order that counts when several bits are set.
struct KillerRow {
    int bit;
    StatusRow row;
};
constexpr KillerRow kKillerRows[] = {
    {opStatusType::STATUS_TYPE_EREN, {"sharen", "ZT_eRen", "HUNDUNSHIJIE35", "HUNDUNSHIJIE36", "PLAYER_PK_BUFF_CONTENT1"}},
    {opStatusType::STATUS_TYPE_BAOTU, {"sharen", "ZT_baoTu", "HUNDUNSHIJIE35", "HUNDUNSHIJIE37", "PLAYER_PK_BUFF_CONTENT2"}},
    {opStatusType::STATUS_TYPE_MOTOU, {"sharen", "ZT_moTou", "HUNDUNSHIJIE35", "HUNDUNSHIJIE38", "PLAYER_PK_BUFF_CONTENT3"}},
};

// The first row whose bit is set wins: with STATUS_TYPE_EREN and STATUS_TYPE_MOTOU both set, the
// STATUS_TYPE_EREN row is returned. Null means that no grade applies.
const KillerRow* killerRowOf(int64_t status) {
    for (const KillerRow& k : kKillerRows)
        if (status & k.bit) return &k;
    return nullptr;
}

std::string statusTitle(const StatusRow& row) { return format(Localize_cns(row.title), Localize_cns(row.name)); }

bool fieldMenuOpen() {
    auto* menu = dynamic_cast<BrokenHistroyMenuFrame*>(WngMrg::getInstance()->findMadeWindow("BrokenHistroyMenuFrame"));
    return menu && menu->isVisible() && menu->isOpen();
}

std::string iconName(int place) { return "state_image_" + std::to_string(place); }
}  // namespace

// ---- the strip

WindowDesc StateFrame::describe() {
    // The places exist from the start, hidden, and share one click handler that tells them apart
    // by the number in their names.
    WindowDesc d{.path = "Activity/BrokenHistory/StateFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    for (int k = 1; k <= kPlaces; ++k)
        d.controls.push_back({.index_type = T::ImageBox, .name = iconName(k), .x = kPitch * static_cast<float>(k - 1),
                              .y = 0, .w = kIconSize, .h = kIconSize, .event_name = E::MouseUp,
                              .fun_index = &StateFrame::onClickIcon, .visible = false});
    return d;
}

void StateFrame::onLoad() {
    // The size is a placeholder until repaint sets it from the number of icons.
    ui_util::SetFrameSize(mRootFrame, 1, 1, 10, kY);
    createControls();
}

void StateFrame::onShow() {
    BaseWnd::onShow();
    // The frame is made visible before the first repaint, which does nothing for a hidden strip
    // and may itself hide the strip again.
    mRootFrame->setVisible(true);
    RegisterEvent(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, &StateFrame::repaint, this);
    repaint();
}

void StateFrame::onHide() {
    UnRegisterEvent(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, &StateFrame::repaint, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

std::string StateFrame::killerIcon(int64_t status) {
    const KillerRow* k = killerRowOf(status);
    return k ? k->row.icon : "";
}

std::string StateFrame::buffIcon(const std::string& key) {
    for (const StatusRow& r : kBuffRows)
        if (key == r.key) return r.icon;
    return "";
}

void StateFrame::onRefresh(const Value&) {
    const Value status = GetHeroPropertyInfo().get("status");
    // A nil status clears the entry, while a status without a grade bit stores an empty string.
    if (status.isNil()) statusList_.set("sharen", Value());
    else statusList_.set("sharen", killerIcon(status.toInteger()));
    repaint();
}

void StateFrame::onRefresh2(const Value& args) {
    const std::string key = args.get("buffName").toString();
    if (const std::string icon = buffIcon(key); !icon.empty()) statusList_.set(key, icon);
    repaint();
}

void StateFrame::onRefresh3(const Value& args) {
    const std::string key = args.get("buffName").toString();
    if (!buffIcon(key).empty()) statusList_.set(key, Value());
    repaint();
}

// A hidden strip does not repaint; a list longer than the strip's places shows its first five.
void StateFrame::repaint(const Value&) {
    if (!isVisible() || !mbLoad) return;
    // Hidden first, so that places beyond a shorter new list do not keep their old icons.
    for (int k = 1; k <= kPlaces; ++k)
        if (ui::Control* icon = elem(iconName(k))) icon->setVisible(false);
    shown_.clear();
    if (BrokenHistoryActivity* field = stateField()) {
        const Value list = field->getStatusList();
        for (size_t i = 1; i <= list.len() && shown_.size() < kPlaces; ++i) {
            const Value v = list.get(static_cast<int64_t>(i));
            // Entries that are empty or not text are skipped without leaving a gap, so shown_[k]
            // belongs to icon k + 1. With an empty first entry and "ZT_eRen" as the second,
            // "ZT_eRen" lands in state_image_1.
            if (v.isText() && !v.toString().empty()) shown_.push_back(v.toString());
        }
    }
    for (size_t k = 0; k < shown_.size(); ++k)
        if (ui::Control* icon = elem(iconName(static_cast<int>(k) + 1))) {
            icon->setImage(shown_[k]);
            icon->setVisible(true);
        }
    if (shown_.empty()) mRootFrame->setSize(1, 1);
    else mRootFrame->setSize(kWidthPerStatus * static_cast<float>(shown_.size()), kHeight);
    // A strip hidden here also loses its refresh listener in onHide, so it takes a new show, not
    // just the event, to bring it back.
    if (fieldMenuOpen() || shown_.empty()) hideWnd();
}

void StateFrame::onClickIcon(const Value& args) {
    // "state_image_3" gives 3 and so shown_[2]. The check turns away names without a number and
    // places past the current list.
    const auto place = ui_util::NameEndNumber(args.get("name").toString());
    if (!place || *place < 1 || static_cast<size_t>(*place) > shown_.size()) return;
    // The status goes in before the popup opens, because the popup's onShow already works out the
    // texts.
    if (auto* explain = WngMrg::getInstance()->getWindow<StateExplain>("StateExplain")) explain->setStatus(shown_[*place - 1]);
    Icon_OpenLoadedWindows("StateExplain");
}

// ---- the popup

WindowDesc StateExplain::describe() {
    return {
        .path = "Activity/BrokenHistory/StateExplain",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "status_title", .x = 20, .y = 90, .w = kWidth - 40, .h = 40, .title = "",
             .font = "ht_26_cc_stroke", .color = "gold"},
            {.index_type = T::RichDisplayer, .name = "content", .x = 30, .y = 140, .w = kWidth - 60, .h = 200,
             .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP, .touchPassThrough = true},
            {.index_type = T::Label, .name = "time_line", .x = 20, .y = 370, .w = kWidth - 40, .h = 40, .title = "",
             .font = "ht_22_cc", .color = "lime"},
        },
    };
}

void StateExplain::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &StateExplain::onClickClose, this);
    createControls();
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    // Held from load to unload, unlike the strip's listener, so it is removed in onUnLoad and not
    // in onHide.
    RegisterEvent(EventDefine::COMBAT_BEGIN, &StateExplain::onCombatBegin, this);
}

void StateExplain::onUnLoad() {
    countdown_.stop();
    UnRegisterEvent(EventDefine::COMBAT_BEGIN, &StateExplain::onCombatBegin, this);
}

void StateExplain::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    refresh();
}

void StateExplain::onHide() {
    // With an empty status refresh writes empty texts, so an opening that sets no status shows
    // nothing from the last one.
    status_.clear();
    countdown_.stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

std::string StateExplain::killerTimeText(int64_t points) {
    // A total of 135 minutes gives 2 hours and 15 minutes. Hours are not turned into days, and a
    // total of 0 takes a text of its own.
    const int64_t total = kMinutesPerPoint * points;
    const int64_t hours = total / 60, minutes = total % 60;
    if (hours == 0 && minutes == 0) return Localize_cns("PLAYER_PK_BUFF_TIME_TIPS1");
    return format(Localize_cns("PLAYER_PK_BUFF_TIME_TIPS"), hours, minutes);
}

// Works out the three texts from status_ and the hero's state. An icon from kBuffRows gives title
// and content without a time; another one is taken as the killer status, whose grade comes from
// the hero's current status bits and not from the icon. Texts that nothing fills are written
// empty, which wipes those of the last opening.
void StateExplain::refresh() {
    killerEnd_ = Value();
    std::string title, content, time;
    if (!status_.empty()) {
        const StatusRow* buff = nullptr;
        for (const StatusRow& r : kBuffRows)
            if (status_ == r.icon) buff = &r;
        if (buff) {
            title = statusTitle(*buff), content = Localize_cns(buff->content);
        } else {
            if (BrokenHistoryActivity* field = stateField()) killerEnd_ = field->GetBrokenHistoryInfo().get("BuffTime");
            const Value status = GetHeroPropertyInfo().get("status");
            if (const KillerRow* k = status.isNil() ? nullptr : killerRowOf(status.toInteger())) {
                title = statusTitle(k->row), content = Localize_cns(k->row.content);
                const Value killer = BuffSystem::getInstance()->getActBuffInfo("killer");
                if (!killer.isNil()) time = killerTimeText(killer.get(3).get("point").toInteger());
            }
        }
    }
    if (ui::Control* t = elem("status_title")) t->setTitle(title);
    if (ui::Control* line = elem("time_line")) line->setTitle(time);
    if (auto* box = elem<ui::RichDisplayer>("content")) {
        static const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_cc"};
        box->clear();
        box->addText(XmlConverter::parseText(content, style));
        // Follows addText because the height depends on the rows of the new text, plus a margin of
        // 10.
        box->setSize(box->layoutWidth(), box->allRowsHeight() + 10);
    }
}

void StateExplain::onStratTimer() {
    // Calling start() again would kill the running timer and set a new one, with another tick at
    // once.
    if (countdown_.isRunning()) return;
    countdown_.start(&StateExplain::onTick, this);
}

void StateExplain::onTick(double) {
    // Measured against the server's clock at each tick and not counted down, so a late tick does
    // not shift the end.
    const int64_t left = killerEnd_.toInteger() - GetServerTime();
    if (left <= 0) {
        // This may be the first tick, while start() is still setting the timer; the countdown then
        // remembers the stop and kills the timer afterwards.
        countdown_.stop();
        FireEvent(EventDefine::ROBBER_STATUE_STATUS_REFRESHLAYER, Value());
        hideWnd();
        return;
    }
    // 125 seconds left give "02:05", followed by the localized suffix.
    if (ui::Control* line = elem("time_line"))
        line->setTitle(format("%02d:%02d", static_cast<int>(left / 60 % 60), static_cast<int>(left % 60)) +
                       Localize_cns("HUNDUNSHIJIE22"));
}

void StateExplain::onClickClose(const Value&) { hideWnd(); }

void StateExplain::onCombatBegin(const Value&) { WngMrg::getInstance()->removeShowStatck(this); }

}  // namespace rpg
