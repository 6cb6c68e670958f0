/*
 * Shows a popup with a boss's description and prizes, and a two-line countdown to the next boss
 * and monster refresh. The popup draws from card data stored by setIndex, so that call has to come
 * before the show. The countdown window takes two end times from the field activity at its show
 * and at each update event, then redraws itself every tick against the server clock until both
 * have passed. Its refresh also decides whether the window and each of its lines stay visible.
 */
#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

BrokenHistoryActivity* timesField() { return GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); }

// Joins a part and a slot number, as in "frame" and 3 to "frame3". onClickPrize reads the number
// back from the end of the name.
std::string slotPart(const char* part, int n) { return std::string(part) + std::to_string(n); }

void sendBossTimeAsk(const Value& areaId, const Value& room) {
    // A room that is not a number is sent as room 1.
    sendRobberRefreshTime(areaId.toInteger(), 1, room.isNumber() ? static_cast<int32_t>(room.toInteger()) : 1);
}
}  // namespace

// ---- the boss popup

WindowDesc BossTipsFrame::describe() {
    WindowDesc d{
        .path = "Activity/BrokenHistory/BossTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {{.index_type = T::RichDisplayer, .name = "content", .x = 30, .y = 90, .w = kWidth - 60, .h = 140,
                      .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP}},
    };
    // Slots count from 1, so the same n names the controls and indexes the prize list.
    for (int n = 1; n <= kSlots; ++n) {
        const float x = kSlotX + kSlotPitch * static_cast<float>(n - 1);
        d.controls.push_back({.index_type = T::ImageBox, .name = slotPart("frame", n), .x = x, .y = kSlotY, .w = kSlotSize,
                              .h = kSlotSize});
        // The icon sits 10 inside its frame on every side, hence the size less 20, and it is the
        // icon that takes the tap.
        d.controls.push_back({.index_type = T::ImageBox, .name = slotPart("item", n), .parent = slotPart("frame", n),
                              .x = 10, .y = 10, .w = kSlotSize - 20, .h = kSlotSize - 20, .event_name = E::MouseUp,
                              .fun_index = &BossTipsFrame::onClickPrize});
        // The label is 50 wider than the slot and starts 25 to its left, which keeps it centred
        // below.
        d.controls.push_back({.index_type = T::Label, .name = slotPart("name", n), .x = x - 25, .y = kSlotY + kSlotSize + 5,
                              .w = kSlotSize + 50, .h = 30, .title = "", .font = "ht_20_cc", .color = "white"});
    }
    return d;
}

void BossTipsFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    // Title and close button come with the window template, not from describe(), so their text and
    // click handler are set by hand.
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("HUNDUNSHIJIE42"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &BossTipsFrame::onClickClose, this);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
}

void BossTipsFrame::onUnLoad() { slides_.drop(); }

void BossTipsFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refresh();
}

void BossTipsFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// Lets callers reach two methods by name; other names go on to the base class. The two handled
// ones return an empty Value.
Value BossTipsFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "sendMessage") sendMessage();
    else if (operation == "onRecvBossTime") onRecvBossTime(args);
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

// Only stores the selection. A popup already on screen keeps its old content until the next
// refresh.
void BossTipsFrame::setIndex(const Value& cardInfo, int menuIndex, int BossIndex) {
    cardInfo_ = cardInfo, menuIndex_ = menuIndex, bossIndex_ = BossIndex;
}

void BossTipsFrame::sendMessage() { sendBossTimeAsk(cardInfo_.get("areaId"), Value(1)); }

void BossTipsFrame::onRecvBossTime(const Value&) {
    // The message's arguments are not used; a visible popup redraws from its stored card. A hidden
    // one needs nothing, since its show refreshes anyway.
    if (isVisible()) refresh();
}

Value BossTipsFrame::prizes() const {
    const Value list = cardInfo_.get("itemList" + std::to_string(menuIndex_));
    // An empty table stands in for a missing list, so callers can index it and simply get nil for
    // each slot.
    return list.isTable() ? list : Value::table();
}

void BossTipsFrame::refresh() {
    // Before loading there are no controls to fill.
    if (!mbLoad) return;
    if (auto* box = elem<ui::RichDisplayer>("content")) {
        static const XmlStyle style{.default_color = "orange", .defalut_font = "ht_20_cc"};
        // The menu index picks the field and the boss index the entry in it: menu 2 and boss 1
        // read the first entry of "BossExplain2". Anything but text is shown as blank.
        const Value text = cardInfo_.get("BossExplain" + std::to_string(menuIndex_)).get(bossIndex_);
        box->clear();
        box->addText(XmlConverter::parseText(text.isText() ? text.toString() : "", style));
        // Has to follow addText, because the height comes from the rows just laid out.
        box->setSize(box->layoutWidth(), box->allRowsHeight() + 10);
    }
    const Value list = prizes();
    for (int n = 1; n <= kSlots; ++n) {
        ui::Control* frame = elem(slotPart("frame", n));
        ui::Control* icon = elem(slotPart("item", n));
        ui::Control* name = elem(slotPart("name", n));
        if (!frame || !icon || !name) continue;
        const Value entry = list.get(n);
        // With fewer prizes than slots the rest are blanked, otherwise pictures of an earlier card
        // would remain.
        if (entry.isNil()) {
            frame->setImage("");
            icon->setImage("");
            name->setTitle("");
            continue;
        }
        const EntryImageName look = GetItemImageNameByEntryId(entry);
        const std::string quality = look.quality.isNil() ? "" : EquipQualityImage(static_cast<int>(look.quality.toInteger()));
        // The plain frame covers both an entry without a quality and a quality without a picture.
        frame->setImage(quality.empty() ? "kuang_1" : quality);
        icon->setImage(look.image);
        const Value info = ItemSystem::getInstance()->getItemTemplateInfo(entry);
        // Only materials get their name written; for other types the label is cleared.
        name->setTitle(info.get("type").toInteger() == opItemType::ITEM_TYPE_MATERIAL ? info.get("name").toString() : "");
    }
}

void BossTipsFrame::onClickPrize(const Value& args) {
    // The number at the end of the control's name is the prize index, so "item3" leads to the
    // third prize. A name without a number or an empty slot is ignored.
    const auto n = ui_util::NameEndNumber(args.get("name").toString());
    if (!n) return;
    const Value entry = prizes().get(*n);
    if (entry.isNil()) return;
    // The list holds bare entries while the hint takes an item object, so one is built from the
    // entry alone.
    ItemPtr preview = Item::New(Value::record({{"entry", entry}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

// Closing goes through the slide rather than hiding at once; hideWnd was handed to the slides in
// onLoad.
void BossTipsFrame::onClickClose(const Value&) { slides_.slideOut(); }

// ---- the refresh countdown

WindowDesc BrokeyHistroyBossRefreshTimeFrame::describe() {
    return {
        .path = "Activity/BrokenHistory/BrokeyHistroyBossRefreshTimeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "boss_line", .x = 0, .y = 0, .w = kLineW, .h = kLineH,
             .title = "", .font = "ht_20_lc_stroke", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "monster_line", .x = 0, .y = kLineH, .w = kLineW, .h = kLineH,
             .title = "", .font = "ht_20_lc_stroke", .color = "white", .touchPassThrough = true},
        },
    };
}

void BrokeyHistroyBossRefreshTimeFrame::onLoad() {
    // Two lines high, since the second label starts exactly where the first one ends.
    ui_util::SetFrameSize(mRootFrame, kLineW, kLineH * 2, 10, kY);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // Placeholder text until a refresh or a tick writes the real state.
    const std::string idle = Localize_cns("REFRESHTIMEREMAIN") + "00:00";
    if (ui::Control* boss = elem("boss_line")) boss->setTitle(Localize_cns("BOSSNPC") + idle);
    if (ui::Control* monster = elem("monster_line")) monster->setTitle(Localize_cns("HARDNPC") + idle);
}

void BrokeyHistroyBossRefreshTimeFrame::onUnLoad() { countdown_.stop(); }

void BrokeyHistroyBossRefreshTimeFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // Registered before the first refresh, because that refresh may hide the window; onHide then
    // finds the handler to remove. In the other order it would stay registered on a hidden window.
    RegisterEvent(EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME, &BrokeyHistroyBossRefreshTimeFrame::onRefresh, this);
    onRefresh();
    TeamSystem* team = TeamSystem::getInstance();
    BrokenHistoryActivity* field = timesField();
    // Only a team member who is not the captain goes on to ask for the times, using the area and
    // room in entries 1 and 3 of the activity's dataList.
    if (!field || !team->isHaveTeam() || team->isCaptain()) return;
    const Value target = field->getActivityData().get("dataList");
    if (!target.get(1).isNil() && !target.get(3).isNil()) sendBossTimeAsk(target.get(1), target.get(3));
}

void BrokeyHistroyBossRefreshTimeFrame::onHide() {
    UnRegisterEvent(EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME, &BrokeyHistroyBossRefreshTimeFrame::onRefresh, this);
    countdown_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void BrokeyHistroyBossRefreshTimeFrame::onRefresh(const Value&) {
    BrokenHistoryActivity* field = timesField();
    if (!isVisible() || !mbLoad || !field) return;
    std::tie(bossTime_, monsterTime_) = field->getBossRefreshTime();
    const auto [area, tab, room] = field->getCurRoom();
    // The monster line is dropped in the area that has only the boss countdown.
    if (ui::Control* monster = elem("monster_line")) monster->setVisible(area.toInteger() != KILL_BOSS_BROKEN_AREA);
    // One positive time is enough to tick, even if the other is -1. So 500 and -1 start the tick,
    // 0 and -1 ask for the times, and 0 and 0 write both lines as waiting.
    if (bossTime_ > 0 || monsterTime_ > 0) {
        if (!countdown_.isRunning()) countdown_.start(&BrokeyHistroyBossRefreshTimeFrame::onTick, this);
    } else if (bossTime_ == -1 || monsterTime_ == -1) {
        field->sendMessageForTime();
        // Leaves before the visibility checks below, so they are made only on a refresh that has
        // usable times.
        return;
    } else {
        writeLine("boss_line", "BOSSNPC", 0);
        writeLine("monster_line", "HARDNPC", 0);
    }
    auto* menu = dynamic_cast<BrokenHistroyMenuFrame*>(WngMrg::getInstance()->findMadeWindow("BrokenHistroyMenuFrame"));
    // The countdown gives way to the menu while that is visible and open.
    if (menu && menu->isVisible() && menu->isOpen()) {
        hideWnd();
        return;
    }
    // The tab is read from dataList until its area resolves to a nonzero index; from then on the
    // remembered tab is kept.
    if (!targetKnown_) {
        const Value target = field->getActivityData().get("dataList");
        if (!target.get(1).isNil() && !target.get(2).isNil()) {
            targetTab_ = target.get(2);
            if (GetBrokenIndex(target.get(1)) != 0) targetKnown_ = true;
        }
    }
    // The current room's tab comes first, then the remembered one, then 1.
    const Value useTab = !tab.isNil() ? tab : !targetTab_.isNil() ? targetTab_ : Value(1);
    const Value row = GetDataRow("RobberConfig", GetBrokenIndex(area));
    // An area without a configuration row has nothing to count down, so the window hides.
    if (!row.isTable()) {
        hideWnd();
        return;
    }
    // The boss line shows only if the tab lists a boss: tab 2 looks for a first entry in "Boss2".
    if (ui::Control* boss = elem("boss_line"))
        boss->setVisible(!row.get("Boss" + std::to_string(useTab.toInteger())).get(1).isNil());
}

void BrokeyHistroyBossRefreshTimeFrame::writeLine(const char* line, const char* monster, int64_t time) {
    ui::Control* label = elem(line);
    if (!label) return;
    // Times are moments on the server clock. With a time of 1000 and the clock at 940 the line
    // shows 60 seconds; a time of 0 lies in the past and gives the waiting text.
    const int64_t left = time - GetServerTime();
    if (left > 0) label->setTitle(Localize_cns(monster) + Localize_cns("REFRESHTIMEREMAIN") + fieldClockText(left));
    else label->setTitle(Localize_cns(monster) + ":" + Localize_cns("WAITTINGTOKILL"));
}

// Each tick works the remainder out anew from the clock instead of counting down, so a late tick
// does not make the display drift.
void BrokeyHistroyBossRefreshTimeFrame::onTick(double) {
    writeLine("boss_line", "BOSSNPC", bossTime_);
    writeLine("monster_line", "HARDNPC", monsterTime_);
    // Tested after both lines are written, so the last tick still puts up the waiting text before
    // the countdown stops.
    if (bossTime_ - GetServerTime() <= 0 && monsterTime_ - GetServerTime() <= 0) countdown_.stop();
}

}  // namespace rpg
