/*
 * Decides which event and top-up icons stand on the main menu's push bar and what a click on each
 * opens. Game events lead to handlers that add or remove pushes by key; makeRecord turns a row of
 * kKinds into the record the bar works from, and addOnePush hands it to MsgSystem and notes the id
 * it gets back. pushLish holds at most one record per key, and that id is the only way to refresh
 * or remove the icon later. A click returns the record to IconMsgCallBack, which picks the window
 * by pushKey.
 */
#include "game/ui/Common/PushEventFrame.h"

#include <utility>

#include "engine/ui/Control.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/StateManager.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

// One kind of push. A button of 0x0 takes its image's size; a slot side of 0 takes the button's,
// or 80 when the image set has no such image.
struct PushKind {
    // The same text is the key in pushLish, the record's pushKey and the case in IconMsgCallBack,
    // so a new kind has to use it in all three.
    const char* key;
    // Without a value the record carries no showUpPriority at all, which is not the same as a
    // priority of 0.
    std::optional<int> priority;
    // Name of the button inside the slot; refreshSlot finds it by this name.
    const char* button;
    const char* image;
    float w, h;
    float slotW, slotH;
    // Whether refreshSlot puts a red dot on the button.
    bool badge;
    // The window that grows its opening out of the slot and keeps the badge through it.
    void (*frameAction)(ui::Control* slot);
};

constexpr const char* kPushImages = "ui/common.xml";

// Calls setFrameAction on the named window with the slot as its only argument.
void handSlotTo(const char* name, ui::Control* slot) {
    WngMrg::getInstance()->callWindow(name, "setFrameAction", Value(static_cast<Object*>(slot)));
}

// The rows live as long as the program, which lets the callbacks made in makeRecord keep a pointer
// to their row. The button name and the 99 by 96 size of pushEvent are also written out in
// updateEventProgress, so they must be changed in both places.
const PushKind kKinds[] = {
    {"pushEvent", 5, "push_bg", "huDongShiJian", 99, 96, 99, 96, false, nullptr},
    {"breakOutEvent", 5, "push_bg", "huDongShiJian", 99, 96, 99, 96, false, nullptr},
    {"firstRecharge", std::nullopt, "first_push_bg", "shouChongShuangBei", 0, 0, 128, 85, false,
     [](ui::Control* s) { handSlotTo("FirstPayFrame", s); }},
    {"secondRecharge", std::nullopt, "second_push_bg", "ErCiChongZhi", 80, 80, 80, 80, false, nullptr},
    {"dailyRecharge", std::nullopt, "daily_push_bg", "chuangJiaoMeiRiChongZhi", 0, 0, 0, 0, false, nullptr},
    {"activityRecharge", 10, "activityRecharge_bg", "chongZhiHuoDongAN", 0, 0, 100, 0, true,
     [](ui::Control* s) { handSlotTo("RechargeActivityFrame", s); }},
    {"sevenDay", 9, "sevenDay_btn", "qiRiRenWu", 80, 80, 100, 80, true,
     [](ui::Control* s) { handSlotTo("SevenDayAimFrame", s); }},
};

// Null for an unknown key; makeRecord then returns a record that holds nothing but the key.
const PushKind* kindOf(const std::string& key) {
    for (const PushKind& k : kKinds)
        if (key == k.key) return &k;
    return nullptr;
}

// Lays one push's slot out at each layout of the bar.
void refreshSlot(const PushKind& kind, ui::Control* slot, MainMenuPushEventFrame* bar) {
    ui::Control* button = slot->findChild(kind.button);
    if (!button) return;
    // For activityRecharge the width is the fixed 100, while the height of 0 takes the button's
    // own height, or 80 if the button has none.
    auto side = [](float fixed, float own) { return fixed > 0 ? fixed : (own > 0 ? own : 80.0f); };
    slot->setSize(side(kind.slotW, button->width()), side(kind.slotH, button->height()));
    ui_util::SubscribeEvent(button, ui::UiEvent::MouseUp, &MainMenuPushEventFrame::onPushIconClick, bar);
    // Made once: the window the slot is handed to shows and hides it from then on.
    if (kind.badge) UI_AddRedDot(slot, button);
    // Comes last so that the window receives a slot that already has its size and its dot.
    if (kind.frameAction) kind.frameAction(slot);
}

MainMenuPushEventFrame* bar() { return MsgSystem::getInstance()->getPushMsgFrame(); }

// Age of the role in seconds by the server's time, so the device clock has no say in how long the
// offers for new roles last.
int64_t roleAge() { return GetServerTime() - RoleSystem::getInstance()->getRoleCreateTime(); }

bool newRoleInNormalMode() { return roleAge() < PushEventFrame::kNewRoleSeconds && GAME_MODE == GAME_NORMAL; }

bool hasRechargeActivity() { return ActivitySystem::getInstance()->getAllRechergeActivity().len() > 0; }

// The first top-up offer stays open until the first top-up of a player without VIP level.
bool firstRechargeOpen() {
    return getSaveRecord(opSaveRecordKey::IsFirstRecharge).toInteger() == 1 &&
           VipSystem::getInstance()->GetVipLevel() == 0;
}

// These two read a saved value from the property snapshots of a hero update, where the value sits
// at index 1 of its entry. updateByHeroInfo compares them to see what the update changed.
Value oldSaveRecord(const Value& oldProperty, int key) { return oldProperty.get("saveRecord").get(key).get(1); }
Value newSaveRecord(const Value& newProperty, int key) { return newProperty.get("saveRecord").get(key).get(1); }

using Handler = void (PushEventFrame::*)(const Value&);
// One table serves both init and destory, so a handler added here is registered and removed
// without further code. Both state events share a handler because it looks up the current state
// itself, and the last four all lead to the same check for top-up activities.
const std::pair<const char*, Handler> kEvents[] = {
    {EventDefine::STATE_ACTIVE, &PushEventFrame::onStateActive},
    {EventDefine::STATE_DEACTIVE, &PushEventFrame::onStateActive},
    {EventDefine::PET_PUSH_EVENT, &PushEventFrame::onRecvPushEvent},
    {EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE, &PushEventFrame::updateEventProgress},
    {EventDefine::PET_EVENT_DELETE_SUCCESS, &PushEventFrame::onRecvDeleteSuccess},
    {EventDefine::PET_BREAK_OUT_EVENT, &PushEventFrame::onRecvBreakOutEvent},
    {EventDefine::PET_BREAK_OUT_EVENT_FINISH, &PushEventFrame::onClearBreakOutEvent},
    {EventDefine::HERO_ENTER_GAME, &PushEventFrame::onEnterGameCheck},
    {EventDefine::HERO_INFO_UPDATE, &PushEventFrame::updateByHeroInfo},
    {EventDefine::PLAYER_CREAT_TIME, &PushEventFrame::onRevRoleCreateTime},
    {EventDefine::GAME_SERVER_START_TIME, &PushEventFrame::onRecvServerStartTime},
    {EventDefine::ACTIVITY_RECHARGE_LIMIT, &PushEventFrame::onRecvServerStartTime},
    {EventDefine::PUSH_ACTIVITY_REFRESH, &PushEventFrame::onRecvServerStartTime},
    {EventDefine::CALL_PET_DISCOUNT, &PushEventFrame::onRecvServerStartTime},
};

}  // namespace

void PushEventFrame::init(Args&) {
    pushLish.clear();
    dailyRechargeTimer = 0;
    for (const auto& [event, handler] : kEvents) RegisterEvent(event, handler, this);
}

// The timer has to go as well, or it could still call back into this object after its event
// handlers are gone.
void PushEventFrame::destory() {
    for (const auto& [event, handler] : kEvents) UnRegisterEvent(event, handler, this);
    stopDailyTimer();
}

void PushEventFrame::addOnePush(const std::string& key, const Value& data, Object* cbObj) {
    // A key already in use is logged as an error and its icon replaced, so there are never two
    // icons for one key. Callers that expect a replacement remove the old push first and avoid the
    // log entry.
    if (pushLish.count(key)) {
        Log::Error("PushEventFrame.addOnePush Error %s is had", key);
        removeOnePush(key);
    }
    pushLish[key] = data;
    // The id is written after the record was stored, and removeOnePush reads it from the stored
    // one; this relies on both values referring to the same table. Without a callback object of
    // its own, a push reports its clicks to this frame.
    data.set("id", MsgSystem::getInstance()->AddPushMsg(cbObj ? cbObj : this, data));
}

// Does nothing for a key that has no push, so handlers call it without checking.
void PushEventFrame::removeOnePush(const std::string& key) {
    auto it = pushLish.find(key);
    if (it == pushLish.end()) return;
    // The id is read before the erase because the iterator is invalid afterwards.
    Value id = it->second.get("id");
    pushLish.erase(it);
    if (id.isNumber()) MsgSystem::getInstance()->RemovePushMsg(static_cast<int>(id.toInteger()));
}

// Returns nil when there is no push of that key.
Value PushEventFrame::getOnePushByKey(const std::string& key) const {
    auto it = pushLish.find(key);
    return it == pushLish.end() ? Value() : it->second;
}

void PushEventFrame::onClear() {
    // The keys are copied first because removeOnePush erases from pushLish, which would invalidate
    // the iterator of a loop running over the map itself.
    std::vector<std::string> keys;
    for (const auto& entry : pushLish) keys.push_back(entry.first);
    for (const std::string& key : keys) removeOnePush(key);
    pushLish.clear();
    stopDailyTimer();
}

Value PushEventFrame::makeRecord(const std::string& key) const {
    const PushKind* kind = kindOf(key);
    Value record = Value::record({{"pushKey", key}});
    if (!kind) return record;
    // The push images stand in the common image set; a button declared 0x0 takes its image's size,
    // which the set must hold by the time the bar builds the slot.
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.images().has(kind->image)) ui.images().loadFile(kPushImages);
    if (kind->priority) record.set("showUpPriority", *kind->priority);
    record.set("createInfoList", Value::list({Value::record(
                                     {{"name", kind->button}, {"image", kind->image}, {"w", kind->w}, {"h", kind->h}})}));
    // Called with the slot first and the bar second, and does nothing unless both are there and of
    // the right type. It captures only the pointer to the table row, so it does not depend on this
    // frame.
    record.set("refreshPushCallback", Value::function([kind](std::span<const Value> args) -> Value {
                   ui::Control* slot = args.size() > 0 ? ui::controlOf(args[0]) : nullptr;
                   auto* owner = args.size() > 1 ? dynamic_cast<MainMenuPushEventFrame*>(args[1].object()) : nullptr;
                   if (slot && owner) refreshSlot(*kind, slot, owner);
                   return Value();
               }));
    return record;
}

// Removing first makes this a quiet replacement: the icon is built anew and addOnePush has no
// duplicate to report.
void PushEventFrame::addKind(const std::string& key) {
    removeOnePush(key);
    addOnePush(key, makeRecord(key));
}

void PushEventFrame::addFirstRechargePush() { addKind("firstRecharge"); }
void PushEventFrame::addSecondRechargePush() { addKind("secondRecharge"); }
void PushEventFrame::addDailyRechargePush() { addKind("dailyRecharge"); }
void PushEventFrame::addActivityRecharge() { addKind("activityRecharge"); }
void PushEventFrame::addSevenDayPush() { addKind("sevenDay"); }

// Receives the record that was stored for the icon, so the values the handlers put into it, such
// as petEntry and eventId, are at hand here.
void PushEventFrame::IconMsgCallBack(const Value& userData) {
    std::string key = userData.get("pushKey").toString();
    WngMrg& wm = *WngMrg::getInstance();
    if (key == "pushEvent") {
        wm.callWindow("EventPlayerFrame", "showEventPlayerFrame",
                      Value::record({{"petEntry", userData.get("petEntry")}, {"eventId", userData.get("eventId")}}));
    } else if (key == "breakOutEvent") {
        const Value data = userData.get("breakOutEventData");
        // The event is set before the window is shown, so that it opens with the right pet and
        // event.
        wm.callWindow("BreakOutEventSelectorFrame", "setPetEvent",
                      Value::record({{"petEntry", userData.get("breakOutEventPetEntry")},
                                     {"eventId", data.get(1)},
                                     {"itemEntryId", data.get(2)}}));
        wm.showWindow("BreakOutEventSelectorFrame");
    } else if (key == "firstRecharge") {
        wm.showWindow("FirstPayFrame");
    } else if (key == "dailyRecharge") {
        Icon_OpenLoadedWindows("AllActivityFrame");
        wm.callWindow("AllActivityFrame", "setCurShowWnd", Value::list({"dailyRecharge"}));
    } else if (key == "activityRecharge") {
        // Checked again at the click because the activities may have ended since the icon was
        // added; in that case the icon is taken away instead of opening a window with nothing to
        // offer.
        if (hasRechargeActivity()) wm.showWindow("RechargeActivityFrame");
        else removeOnePush("activityRecharge");
    } else if (key == "sevenDay") {
        wm.showWindow("SevenDayAimFrame");
    } else if (key == "secondRecharge") {
        wm.showWindow("OpenServiceActivityFrame");
        wm.callWindow("OpenServiceActivityFrame", "refreshActivity", 1);
    }
}

// The bar's icons are shown in LIVE_BASE_STATE and hidden in other states; the pushes themselves
// stay in pushLish.
void PushEventFrame::onStateActive(const Value&) {
    if (StateManager::getInstance()->GetCurrentStateType() == state_type::LIVE_BASE_STATE) bar()->resetShowWnd();
    else bar()->hideShowWnd();
}

// A new event takes the place of the one before. Its ids go to the window straight away and also
// into the record, where the click and updateEventProgress look for them.
void PushEventFrame::onRecvPushEvent(const Value& args) {
    removeOnePush("pushEvent");
    WngMrg::getInstance()->callWindow("EventPlayerFrame", "setPetEvent",
                                      Value::record({{"petEntry", args["petEntry"]}, {"eventId", args["eventId"]}}));
    Value record = makeRecord("pushEvent");
    record.set("petEntry", args["petEntry"]);
    record.set("eventId", args["eventId"]);
    addOnePush("pushEvent", record);
}

// Switches the icon to its finished picture once a condition of the current event is met. Without
// a push, a config row or progress data the icon stays as it is.
void PushEventFrame::updateEventProgress(const Value&) {
    Value push = getOnePushByKey("pushEvent");
    if (push.isNil()) return;
    Value row = GetDataRow("PetPushEventConfig", push.get("eventId"));
    if (row.isNil()) return;
    Value progress = PetSystem::getInstance()->getPushEvenFinishProgress();
    if (!progress.isTable() || progress.tablePtr()->empty()) return;
    bool reached = false;
    Value conditions = row.get("condition");
    for (size_t i = 1; i <= conditions.len(); ++i) {
        // Conditions and progress are both counted from 1. An entry of 3 and 3 counts as reached,
        // one of 2 and 3 does not, and a single reached condition is enough.
        Value p = progress.get(static_cast<int64_t>(i));
        if (p.isTable() && p.get(2).toNumber() <= p.get(1).toNumber()) reached = true;
    }
    if (!reached) return;
    MsgSystem::getInstance()->refreshPushMsgByID(
        static_cast<int>(push.get("id").toInteger()), Value::function([](std::span<const Value> args) -> Value {
            ui::Control* slot = args.empty() ? nullptr : ui::controlOf(args[0]);
            ui::Control* button = slot ? slot->findChild("push_bg") : nullptr;
            // The size test lets only a button with the dimensions of the pushEvent row change its
            // picture; after a change to that row the picture would stay the same without any
            // message.
            if (button && button->width() == 99 && button->height() == 96) button->setImage("huDongShiJianWanCheng");
            return Value();
        }));
}

void PushEventFrame::onRecvDeleteSuccess(const Value&) { removeOnePush("pushEvent"); }

void PushEventFrame::onRecvBreakOutEvent(const Value& args) {
    Value eventData = args["eventData"];
    // An event without a config row is dropped before the old push is removed, so an icon already
    // on the bar survives it.
    if (GetDataRow("PetInteractEventLibConfig", eventData.get(1)).isNil()) return;
    removeOnePush("breakOutEvent");
    Value record = makeRecord("breakOutEvent");
    record.set("breakOutEventPetEntry", args["petEntry"]);
    record.set("breakOutEventData", eventData);
    record.set("petBreakOutEvent", eventData.get(1));
    addOnePush("breakOutEvent", record);
}

void PushEventFrame::onClearBreakOutEvent(const Value&) { removeOnePush("breakOutEvent"); }

// Unlike the daily and seven-day offers, this one does not depend on the age of the role, only on
// the game mode and the offer still being open.
void PushEventFrame::onEnterGameCheck(const Value&) {
    if (GAME_MODE == GAME_NORMAL && firstRechargeOpen()) addFirstRechargePush();
}

// Acts only when one of the two saved values differs between the snapshots, so other hero updates
// leave the icons alone.
void PushEventFrame::updateByHeroInfo(const Value& args) {
    Value oldProperty = args["oldProperty"], newProperty = args["newProperty"];
    if (newSaveRecord(newProperty, opSaveRecordKey::IsFirstRecharge) !=
        oldSaveRecord(oldProperty, opSaveRecordKey::IsFirstRecharge)) {
        removeOnePush("firstRecharge");
        // Once the first top-up value changes, its icon makes room for the follow-up offers, but
        // only for a new role in normal mode. offerDailyRecharge then checks for itself whether
        // the daily offer applies.
        if (newRoleInNormalMode()) {
            if (hasRechargeActivity()) addActivityRecharge();
            else removeOnePush("activityRecharge");
            offerDailyRecharge();
        }
    }
    // The end timer is not stopped here. When it fires, onDailyRechargeEnd finds no push left and
    // merely clears the timer.
    if (newSaveRecord(newProperty, opSaveRecordKey::dailyRecharge) !=
        oldSaveRecord(oldProperty, opSaveRecordKey::dailyRecharge))
        removeOnePush("dailyRecharge");
}

// The age check needs the creation time, so the offers for new roles are made when that time
// arrives and not on entering the game.
void PushEventFrame::onRevRoleCreateTime(const Value&) {
    if (!newRoleInNormalMode()) return;
    if (hasRechargeActivity()) addActivityRecharge();
    addSevenDayPush();
    offerDailyRecharge();
}

// Adds the activity icon at any role age but does not take it away when no activity is left; that
// happens at the next click or in updateByHeroInfo.
void PushEventFrame::onRecvServerStartTime(const Value&) {
    if (hasRechargeActivity()) addActivityRecharge();
}

void PushEventFrame::offerDailyRecharge() {
    // The daily offer waits until the first top-up offer is closed, and it is not made again once
    // a daily value is saved.
    if (firstRechargeOpen() || !getSaveRecord(opSaveRecordKey::dailyRecharge).isNil()) return;
    addDailyRechargePush();
    // Started once, so a repeated offer does not push the end back. With 3600 seconds of the
    // new-role period left the delay is 3,600,000 ms; both callers have checked that the role is
    // still new, so the remainder is above zero.
    if (!dailyRechargeTimer)
        dailyRechargeTimer = Timer::getInstance()->setTimer(&PushEventFrame::onDailyRechargeEnd, this,
                                                            static_cast<double>(kNewRoleSeconds - roleAge()) * 1000);
}

void PushEventFrame::onDailyRechargeEnd(double) {
    removeOnePush("dailyRecharge");
    stopDailyTimer();
}

// A value of 0 means that no timer runs. Resetting it lets offerDailyRecharge start a new one
// later.
void PushEventFrame::stopDailyTimer() {
    if (!dailyRechargeTimer) return;
    Timer::getInstance()->killTimer(dailyRechargeTimer);
    dailyRechargeTimer = 0;
}

// ---- the tip system's side

void MsgSystem::initPushEventMsg() {
    getPushEventMsg();
    tipIconRow(*this);
}

PushEventFrame* MsgSystem::getPushEventMsg() {
    // Made on first use, then shared by later callers, so the handlers and pushLish exist only
    // once for the tip system.
    if (!pushEventMsg) {
        ensureTipClass<PushEventFrame>(nullptr);
        pushEventMsg = PushEventFrame::New();
        pushEventMsg->onClear();
    }
    return pushEventMsg;
}

}  // namespace rpg
