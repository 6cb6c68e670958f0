/*
 * Lets the player switch groups of reminders on and off, keeps the choices in the user settings
 * and hands the resulting reminders to the SDK. The choices are read from the settings on first
 * need and then held in memory; a switch changes only that copy, and hiding the window writes it
 * back and schedules anew. Scheduling also runs once when the hero enters the game, without the
 * window being opened. A group with no saved choice uses its built-in default.
 */
#include "game/ui/MainMenu/NoticeConfigFrame.h"

#include <ctime>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/NotificationTime.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/Config.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kWidth = 640, kHeight = 600;
constexpr float kListW = 600, kListH = 400;
// Rows are 100 high and 105 apart, so six groups need 630, more than the list height of 400, and
// the list scrolls.
constexpr float kRowH = 100, kRowStep = 105;
constexpr const char* kFallbackOrigin = "LegionWarehouseWindow/legionScore_btn";

std::string switchName(const std::string& group) { return "switch_" + group; }

// True for 3 and false for 3.5, as well as for any value that is not a number.
bool isWholeNumber(const Value& v) { return v.isNumber() && v.toNumber() == static_cast<double>(v.toInteger()); }
}  // namespace

// The order here is the order of the rows. A group's name is also its key in the saved choices, so
// renaming one makes players fall back to its default. The ids have to equal the keys of
// TimeNotificationConfig, or those reminders are cancelled as belonging to no group.
const std::vector<NoticeConfigFrame::Group>& NoticeConfigFrame::groups() {
    static const std::vector<Group> list{
        {"get_power", "NOTICE_CONFIG_NAME1", {"notify_1", "notify_2"}, true},
        {"activity_answer", "NOTICE_CONFIG_NAME3", {"notify_4", "notify_5"}, false},
        {"activity_boss", "NOTICE_CONFIG_NAME2", {"notify_3"}, false},
        {"activity_warfare", "NOTICE_CONFIG_NAME4", {"notify_6", "notify_7"}, true},
        {"hundun_double", "NOTICE_CONFIG_NAME5", {"notify_8_1", "notify_8_2", "notify_8_3", "notify_8_4"}, false},
        {"hundun_boss", "NOTICE_CONFIG_NAME6", {"notify_9_1", "notify_9_2"}, false},
    };
    return list;
}

// The template gives the frame, its title and its return button; the rows follow the groups.
WindowDesc NoticeConfigFrame::describe() {
    return {.path = "MainMenu/NoticeConfigFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
}

void NoticeConfigFrame::init(Args&) {
    entered_ = loaded_ = false;
    choices_ = Value::table();
    action_ = nullptr;
    // Held from init to destory rather than from show to hide, because reminders must be set up
    // even if the player does not open this window.
    RegisterEvent(EventDefine::HERO_ENTER_GAME, &NoticeConfigFrame::onEnterGame, this);
}

void NoticeConfigFrame::destory() {
    UnRegisterEvent(EventDefine::HERO_ENTER_GAME, &NoticeConfigFrame::onEnterGame, this);
    if (action_) Delete(action_);
    action_ = nullptr;
}

void NoticeConfigFrame::onLoad() {
    using T = ui::ControlType;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("NOTICE_CONFIG_BTN"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &NoticeConfigFrame::onClickReturn, this);

    const auto& list = groups();
    std::vector<ElemInfo> controls{
        {.index_type = T::ScrollWidget, .name = "list", .x = (kWidth - kListW) / 2, .y = 95, .w = kListW, .h = kListH},
    };
    rowGroups_.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string group = list[i].name;
        const std::string row = "row_" + group;
        const float y = static_cast<float>(i) * kRowStep;
        controls.push_back({.index_type = T::Label, .name = row, .parent = "list", .x = 0, .y = y, .w = kListW,
                            .h = kRowH, .scale_image = "wuPinhengTiao"});
        controls.push_back({.index_type = T::Label, .name = row + "_title", .parent = row, .x = 30, .y = 0, .w = 400,
                            .h = kRowH, .titleKey = list[i].titleKey, .font = "ht_28_lc", .touchPassThrough = true});
        controls.push_back({.index_type = T::CheckBox, .name = switchName(group), .parent = row, .x = kListW - 150,
                            .y = 25, .w = 120, .h = 50, .image = "switch", .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &NoticeConfigFrame::onSwitchChange, .checkMode = true});
        // Leads from the checkbox name back to its group: "switch_get_power" to "get_power". Both
        // the tap handler and onShow go through this map.
        rowGroups_[switchName(group)] = group;
    }
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    if (auto* area = elem<ui::ScrollArea>("list"))
        area->setContentSize(kListW, static_cast<float>(list.size()) * kRowStep);
}

void NoticeConfigFrame::onUnLoad() {
    if (action_) Delete(action_);
    action_ = nullptr;
    rowGroups_.clear();
}

void NoticeConfigFrame::SetActionWndAndShow(ui::Control* wnd) {
    // The control has to be stored before showWnd, because onShow reads it to choose where the
    // window grows from.
    actionWnd_ = ObjectRef(wnd);
    showWnd();
}

void NoticeConfigFrame::onShow() {
    BaseWnd::onShow();
    loadSavedChoices();
    // The action is made anew at each show since the origin control may differ from last time; the
    // old one is deleted first so it does not leak.
    if (action_) Delete(action_);
    ui::Control* origin = ui::controlOf(Value(actionWnd_));
    // Falls back to a named button when no origin control was given or the reference no longer
    // yields one.
    action_ = origin ? FrameExplodeAction::New(mRootFrame, origin, Value(), {}, &BaseWnd::hideWnd, this)
                     : FrameExplodeAction::New(mRootFrame, std::string(kFallbackOrigin), Value(), {}, &BaseWnd::hideWnd,
                                               this);
    action_->showAction();
    mRootFrame->setModal(true);
    // The boxes are set from the choices at each show, so they also pick up the defaults of groups
    // the player has not touched.
    for (const auto& [box, group] : rowGroups_)
        if (auto* check = elem<ui::CheckBox>(box)) check->setChecked(getGroupNameStatus(group));
}

void NoticeConfigFrame::onHide() {
    if (action_) action_->stop();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
    // Closing is the moment of saving. Tapping a switch back and forth therefore costs one write
    // and one round of scheduling, not one for each tap.
    save();
}

void NoticeConfigFrame::onClickReturn(const Value&) {
    if (action_) action_->hideAction();
    else hideWnd();
}

void NoticeConfigFrame::onSwitchChange(const Value& args) {
    // A name outside the map is ignored, so no stray key can enter the saved choices.
    auto it = rowGroups_.find(args.get("name").toString());
    auto* check = it == rowGroups_.end() ? nullptr : elem<ui::CheckBox>(it->first);
    if (!check) return;
    loadSavedChoices();
    // Stored as 1 or 0 because getGroupNameStatus accepts only numbers as a saved choice.
    choices_.set(it->second, check->isChecked() ? 1 : 0);
}

void NoticeConfigFrame::onEnterGame(const Value&) {
    // A repeated enter event does nothing until init resets the flag.
    if (entered_) return;
    entered_ = true;
    loadSavedChoices();
    InitNotificationTime();
}

// Finds the group that lists this id: "notify_5" gives "activity_answer". An empty result means no
// group has it, and InitNotificationTime then cancels the reminder.
std::string NoticeConfigFrame::getGroupNameById(const std::string& noticeid) const {
    for (const Group& g : groups())
        for (const char* id : g.ids)
            if (noticeid == id) return g.name;
    return "";
}

bool NoticeConfigFrame::getGroupNameStatus(const std::string& groupId) {
    loadSavedChoices();
    const Value saved = choices_.get(groupId);
    // A saved 0 is a real choice and wins over a default of on; only a missing or non-numeric
    // entry goes on to the defaults.
    if (saved.isNumber()) return saved.toInteger() != 0;
    for (const Group& g : groups())
        if (groupId == g.name) return g.onByDefault;
    return false;
}

void NoticeConfigFrame::loadSavedChoices() {
    if (loaded_) return;
    // Set before reading, so unreadable text is reported once and not parsed again at each call;
    // the empty table made next then stands for defaults throughout.
    loaded_ = true;
    choices_ = Value::table();
    const std::string text = Config::getInstance()->getUserSetting("string", kSettingKey, Value("")).toString();
    if (text.empty()) return;
    Value read;
    std::string error;
    if (!table_util::tryLoad(text, read, error) || !read.isTable()) {
        Log::Error("NoticeConfigFrame saved choices unreadable (%s), defaults used", error.empty() ? "not a table" : error);
        return;
    }
    choices_ = read;
}

void NoticeConfigFrame::save() {
    // Loads first, so that saving before any other use does not replace the stored choices with an
    // empty table.
    loadSavedChoices();
    // The choice is stored first: a reminder the SDK refuses never costs the player's choice.
    Config::getInstance()->setUserSetting("string", kSettingKey, Value(table_util::save(choices_)));
    // Reschedules at once, so a group just switched off loses its pending reminders.
    InitNotificationTime();
}

bool NoticeConfigFrame::addReminder(SdkHelper& sdk, const std::string& id, const Value& record, int64_t now) {
    const Value delay = GetNotificationDelayTime(now, record);
    const Value count = record.get("count");
    // Checks the record before the SDK sees it: id, count and cycle must be whole numbers, the
    // count must not be zero, and a delay must have come out as a number. A bad record is logged
    // and skipped, and the others still go through.
    if (!isWholeNumber(record.get("notifyId")) || !isWholeNumber(count) || count.toInteger() == 0 ||
        !isWholeNumber(record.get("cycleTime")) || !delay.isNumber()) {
        Log::Error("NoticeConfigFrame reminder %s is malformed, skipped", id);
        return false;
    }
    // Delay and cycle are multiplied by 1000 for the SDK, so a delay of 90 is passed as 90000; the
    // count goes through unchanged.
    sdk.addNotification(Value(id), record.get("notifyId"), Value(Localize_cns(record.get("msg").toString())),
                                              Value(delay.toInteger() * 1000), count,
                                              Value(record.get("cycleTime").toInteger() * 1000));
    return true;
}

void NoticeConfigFrame::InitNotificationTime() {
    SdkHelper* sdk = sdk_bridge::bridge();
    if (!sdk) return;
    // Taken once, so that the delays of all records are measured from the same moment.
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    const Value table = GetDataTable("TimeNotificationConfig");
    const Table* rows = table.tablePtr();
    if (!rows) return;
    // Goes through the whole config table, not just the groups switched on, because the reminders
    // of the other groups have to be removed by id.
    for (const auto& [key, record] : *rows) {
        const std::string id = key.toString();
        if (id.empty()) continue;
        const std::string group = getGroupNameById(id);
        if (group.empty()) Log::Error("NoticeConfigFrame reminder %s belongs to no group, cancelled", id);
        if (!group.empty() && getGroupNameStatus(group)) addReminder(*sdk, id, record, now);
        else sdk->removeNotification(Value(id));
    }
}

}  // namespace rpg
