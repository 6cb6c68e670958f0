/*
 * Turns messages into something the player sees: a confirm dialog, a tag, a screen tip, a chat
 * line or a banner. Dialog requests share one dialog; while it is visible or an answer is running
 * they queue, and DialogCallBack passes the answer to the caller and then opens the next request.
 * Server results and localized keys take another path: a record is looked up, AnalyzeMsg puts the
 * transformed arguments into its text, and SelectShowHandle runs once for each route the record
 * lists. Yes/no questions first consult a per-role record of keys silenced for the day.
 */
#include "game/ui/Common/MsgSystem.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/LayerClass.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/CharacterTipsFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/PushEventFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "game/ui/Common/TagTips.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/Boot.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// Whether two instants fall on the same local calendar date (year, month and day).
bool sameLocalDate(int64_t a, int64_t b) {
    // localDateOf may give no date; the instants then count as different days, so a time that
    // cannot be converted silences nothing.
    const std::optional<LocalDate> da = localDateOf(a), db = localDateOf(b);
    return da && db && da->year == db->year && da->month == db->month && da->day == db->day;
}
}  // namespace

DialogCallBackTarget* DialogCallbackData::caller() const {
    if (!ret) return nullptr;
    // A tracked caller counts as gone once its reference is empty or the object is retired. An
    // untracked one is returned as it is, so it must outlive its request.
    if (guarded) {
        Object* o = life.get();
        if (!o || o->isRetired()) return nullptr;
    }
    return ret;
}

float fillTipText(ui::RichDisplayer* displayer, const std::string& text, const std::string& font, float minHeight) {
    if (!displayer) return minHeight;
    // Old rows go first, so the height measured below covers this text alone. With rows of 40 in
    // total and a minimum of 60 the result is 60; with rows of 90 it is 90.
    displayer->clear();
    displayer->addText(XmlConverter::parseText(text, {.default_color = "white", .defalut_font = font}));
    displayer->scrollToLastRow();
    return std::max(minHeight, displayer->allRowsHeight());
}

bool isConfirmFromKey(const Value& userData) {
    // The default nil userData fails here, so a question asked without a key is never silenced.
    if (!userData.isText()) return false;
    for (const char* key : ConfirmFrom::all)
        if (userData.text() == key) return true;
    return false;
}

void MsgSystem::destory() {
    // The loop runs over a copied list, and an object already retired is not deleted again. The
    // pointers are nulled afterwards, which makes queueDialog build a new dialog if it is asked
    // again.
    for (Object* o : ownWindows())
        if (!o->isRetired()) Delete(o);
    confirmDialog = nullptr;
    IconMsgFrame = nullptr;
    publicNoticeFrame = nullptr;
    PushMsgFrame = nullptr;
    pushEventMsg = nullptr;
    // Requests still waiting are dropped without an answer to their callers.
    confirmDialogMsgList.clear();
}

// Windows not made yet are left out, so the pointers need no null check. Windows fetched from
// WngMrg, such as the screen tip, are not in the list.
std::vector<Object*> MsgSystem::ownWindows() const {
    std::vector<Object*> out;
    for (Object* o : std::initializer_list<Object*>{confirmDialog, IconMsgFrame, publicNoticeFrame, PushMsgFrame,
                                                    pushEventMsg})
        if (o) out.push_back(o);
    return out;
}

void MsgSystem::AddTagTips(const std::string& msg) { TagTips::getInstance()->AddNewMsg(msg); }

namespace {
Value todayNoNotifyRecord() {
    // The setting holds a table saved as text. Text that does not load as a table gives an empty
    // one, so both users of the record can index or extend it without checking.
    Config* config = Config::getInstance();
    Value record = table_util::load(
        config->getRoleSetting("string", kTodayNoNotifySetting, table_util::save(Value::table())).text());
    return record.isTable() ? record : Value::table();
}
}  // namespace

bool isSilencedToday(const Value& key) {
    // The date counts, not a span of 24 hours: a box ticked at 23:50 silences its key for ten
    // minutes. A key without an entry is not a number and so is not silenced.
    Value when = todayNoNotifyRecord()[key];
    return when.isNumber() && sameLocalDate(GetServerTime(), when.toInteger());
}

void silenceToday(const Value& key) {
    // The whole record is read, changed and written back, so the other keys keep their times. Old
    // times need no removal, since they stop matching when the date changes.
    Value record = todayNoNotifyRecord();
    record.set(key, GetServerTime());
    Config::getInstance()->setRoleSetting("string", kTodayNoNotifySetting, table_util::save(record));
}

void MsgSystem::ConfirmDialog(const std::string& msg, DialogCallBackTarget* ret, const Value& userData) {
    // A silenced question is answered as confirmed before this call returns, even while other
    // requests wait, so the caller must be ready for its answer before it asks. The same userData
    // serves as the key and as the value handed back.
    if (isConfirmFromKey(userData) && isSilencedToday(userData)) {
        if (ret) ret->DialogCallBack(true, userData);
        return;
    }
    queueDialog(CONFIRM_DIALOG_YES_OR_NO, msg, ret, userData);
}

void MsgSystem::ConfirmDialog_YES(const std::string& msg, DialogCallBackTarget* ret, const Value& userData) {
    // Silenced keys are checked in ConfirmDialog alone, so this message is queued whatever its
    // userData.
    queueDialog(CONFIRM_DIALOG_YES, msg, ret, userData);
}

void MsgSystem::ConfirmDialog_RECHARGE(const std::string& msg, DialogCallBackTarget* ret, const Value& userData) {
    queueDialog(CONFIRM_DIALOG_FOR_RECHARGE, msg, ret, userData);
}

void MsgSystem::queueDialog(int dialogType, const std::string& msg, DialogCallBackTarget* ret,
                            const Value& userData) {
    DialogRequest request;
    request.dialogType = dialogType;
    request.msg = msg;
    // The dialog answers to the tip system rather than to the caller, which gives DialogCallBack
    // the chance to advance the queue.
    request.ret = this;
    request.callbackData.ret = ret;
    request.callbackData.userData = userData;
    // A null ret gives a null cast too: guarded stays false, caller() returns null, and the
    // request is shown with nobody to answer.
    if (auto* object = dynamic_cast<Object*>(ret)) {
        request.callbackData.life = ObjectRef(object);
        request.callbackData.guarded = true;
    }
    if (!confirmDialog) {
        import(std::string(kWindowModuleRoot) + ConfirmFrame::description().path);
        confirmDialog = ConfirmFrame::New();
    }
    // While an answer is delivered the dialog is hidden, but the answer's own next step is still to
    // come: a question asked from inside it waits its turn instead of being opened and then replaced.
    if (confirmDialog->isVisible() || answering_) {
        // Requests enter at the front and leave from the back, so they open in the order asked.
        // With A on screen, asking B and then C leaves the list as C, B, and B opens next.
        confirmDialogMsgList.push_front(std::move(request));
        return;
    }
    openDialog(request);
}

void MsgSystem::openDialog(const DialogRequest& request) {
    // The data must be in place before the window shows, or it would come up with the previous
    // request.
    confirmDialog->setMsgData(request);
    confirmDialog->showWnd();
}

void MsgSystem::DialogCallBack(bool result, const DialogCallbackData& callbackData) {
    if (DialogCallBackTarget* caller = callbackData.caller()) {
        // The guard clears the flag when this block ends, even if the caller throws. A flag left
        // set would send every later request to the queue, with no open dialog whose answer could
        // release it.
        answering_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{answering_};
        caller->DialogCallBack(result, callbackData.userData);
    }
    // This also runs when the caller is gone; otherwise the queue would stall behind its request.
    // If the dialog is already visible again, the waiting requests stay until that one is
    // answered.
    if (confirmDialogMsgList.empty() || !confirmDialog || confirmDialog->isVisible()) return;
    DialogRequest next = std::move(confirmDialogMsgList.back());
    confirmDialogMsgList.pop_back();
    openDialog(next);
}

bool MsgSystem::AddCharacterTipsFrame(const std::string& title, const std::string& content) {
    auto* frame = WngMrg::getInstance()->getWindow<CharacterTipsFrame>("CharacterTipsFrame");
    return frame ? frame->showTips(title, content) : false;
}

void MsgSystem::ShowScreenTips(const std::string& content, int time) {
    WngMrg* mgr = WngMrg::getInstance();
    mgr->showWindow("ScreenTipsFrame");
    auto* frame = mgr->getWindow<ScreenTipsFrame>("ScreenTipsFrame");
    if (!frame) return;
    frame->updateTimer(time);
    frame->updateMsg(content);
}

void MsgSystem::UpdateScreenTips(const std::string& content) {
    // Replaces the text alone, with no call here to show the window or restart its time.
    if (auto* frame = WngMrg::getInstance()->getWindow<ScreenTipsFrame>("ScreenTipsFrame")) frame->updateMsg(content);
}

void MsgSystem::HideScreenTips() { WngMrg::getInstance()->hideWindow("ScreenTipsFrame"); }

void MsgSystem::AddLoudspeakerTips(const std::string& text) { Log::Debug("MsgSystem.AddLoudspeakerTips %s", text); }
void MsgSystem::AddScreenTips(const std::string& text) { Log::Debug("MsgSystem.AddScreenTips %s", text); }
void MsgSystem::AddImSysMsg(const std::string& text) { Log::Debug("MsgSystem.AddImSysMsg %s", text); }

// ---- server result and localized messages ----

namespace {

// The colour words need not match the constant names: Gold gives #greenyellow and Green gives
// #darkorchid.
const char* qualityToken(int64_t quality) {
    switch (quality) {
    case opEquipQuality::Bule: return "#deepskyblue";
    case opEquipQuality::Gold: return "#greenyellow";
    case opEquipQuality::Orange: return "#darkorange";
    case opEquipQuality::Green: return "#darkorchid";
    default: return "#white";
    }
}

// These names carry no leading '#'; colouredItemName adds it.
const char* equipColour(int64_t quality) {
    switch (quality) {
    case opEquipQuality::White: return "navajowhitestroke";
    case opEquipQuality::Bule: return "limestroke";
    case opEquipQuality::Gold: return "cyanstroke";
    case opEquipQuality::Orange: return "orangestroke";
    case opEquipQuality::Green: return "magentastroke";
    default: return "ublack";
    }
}

// The item name of kind 15: coloured by type and quality, the entry itself without a template.
std::string colouredItemName(const Value& entry, const Value& quality) {
    Value info = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    std::string name = info.isTable() ? info["name"].toString() : entry.toString();
    // A missing quality is treated like White: plain yellow, whatever the item type.
    if (quality.isNil() || quality.toInteger() == opEquipQuality::White) return "#yellow" + name + "#rf";
    const int64_t type = info["type"].toInteger(-1);
    // Quality colours apply to the player equipment range, both ends included. There an Orange
    // item named Sword becomes "#orangestrokeSword#rf"; an item of another type stays yellow.
    const bool equip = type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END;
    return std::string("#") + (equip ? equipColour(quality.toInteger()) : "yellow") + name + "#rf";
}

}  // namespace

Value MsgSystem::AnalyzeMsg(int result, Value args, const Value& record) {
    (void)result;
    const std::string msg = record["msg"].toString();
    std::vector<Value> list;
    // The table counts from 1 and the vector from 0. Transforms replace elements of this local
    // list, whose length and positions stay fixed while they run.
    for (size_t i = 1; i <= args.len(); ++i) list.push_back(args[static_cast<int64_t>(i)]);
    const Value transform = record["transform"];

    // Transforms read and write the arguments by their original positions, lowest first; an
    // argument a transform takes along (kind 15's quality) is dropped only after all have run.
    std::set<int64_t> positions;
    // Keys that are not argument positions are passed over, so the table can carry other data.
    // With three arguments, key 101 is no position but the date format of argument 2.
    if (const Table* t = transform.tablePtr())
        for (const auto& [key, kind] : *t)
            if (key.isNumber() && key.toInteger() >= 1 && key.toInteger() <= static_cast<int64_t>(list.size()))
                positions.insert(key.toInteger());
    std::set<int64_t> consumed;
    for (int64_t i : positions) {
        if (consumed.count(i)) continue;
        Value& arg = list[static_cast<size_t>(i - 1)];
        switch (transform[i].toInteger()) {
        case 1: {
            // Kind 1 needs the item template: without it the whole message is dropped by returning
            // nil. Kind 13 keeps the raw argument instead.
            Value info = ItemSystem::getInstance()->getItemTemplateInfo(arg);
            if (!info.isTable()) {
                Log::Error("MsgSystem.NetTipsHandler entryID %d error", arg);
                return Value();
            }
            arg = info["name"];
            break;
        }
        case 2: arg = qualityToken(arg.toInteger()); break;
        case 3: arg = TaskSystem::getInstance()->getTaskName(arg); break;
        case 4: arg = Localize_cns("TEAM_ZHENYING_" + arg.toString()); break;
        case 5: arg = "Boss"; break;
        case 6: arg = "mapname"; break;
        case 10:
            // The format for argument i sits under key 99 + i, so 100 for the first. Without a
            // text format, or if formatting fails, the number stays.
            if (Value fmt = transform[99 + i]; fmt.isText())
                if (auto text = formatLocalDate(arg.toInteger(), fmt.text())) arg = *text;
            break;
        case 11: arg = GetDataRow("CampaignConfig", arg)["indexName"]; break;
        case 12: arg = GetDataRow("PetConfig", arg)["Name"]; break;
        case 13:
            if (Value info = ItemSystem::getInstance()->getItemTemplateInfo(arg); info.isTable()) arg = info["name"];
            break;
        case 14:
            if (Value name = GetDataRow("SealedGroundConfig", arg)["name"]; !name.isNil()) arg = name;
            break;
        case 15: {
            // Since i counts from 1, list[i] is the argument after this one: for i = 2, the third.
            // An item in last place has no quality and comes out yellow.
            const bool hasQuality = static_cast<size_t>(i) < list.size();
            Value quality = hasQuality ? list[static_cast<size_t>(i)] : Value();
            arg = colouredItemName(arg, quality);
            if (hasQuality) consumed.insert(i + 1);
            break;
        }
        case 16:
            if (Value name = GetDataRow("MapConfig", GetBrokenMapId(arg))["mapName"]; !name.isNil()) arg = name;
            break;
        // An argument of 3 looks up HUNDUNSHIJIE13.
        case 17: arg = Localize_cns("HUNDUNSHIJIE" + std::to_string(10 + arg.toInteger())); break;
        case 18:
            // An empty text gets no suffix, so it adds nothing to the sentence.
            if (arg.isText() && !arg.text().empty()) arg = arg.text() + Localize_cns("DOUHAO");
            break;
        case 19:
            if (arg.toInteger(-1) == CampWarSide::MONV) arg = Localize_cns("CAMPWAR_MONVBING");
            else if (arg.toInteger(-1) == CampWarSide::NVWANG) arg = Localize_cns("CAMPWAR_NVWANGBING");
            break;
        default: break;
        }
    }
    // Dropping consumed arguments moves later ones up. For item, quality and number with kind 15
    // on the first, the formatter receives item and number as its first and second values.
    std::vector<Value> finished;
    for (size_t i = 0; i < list.size(); ++i)
        if (!consumed.count(static_cast<int64_t>(i + 1))) finished.push_back(list[i]);
    // Placeholders stand as written when nothing is given; the formatter never reads past the list.
    if (list.empty()) return Value(msg);
    return Value(formatValues(msg, finished));
}

void MsgSystem::AddChannel(int channel, const std::string& msg) { Chat_AddChannelMsg(channel, msg); }

void MsgSystem::SelectShowHandle(int route, const std::string& text, int count) {
    // The count matters to route 22 alone. A route number without a case shows nothing.
    switch (route) {
    case 1: AddChannel(channelType::SYSTEM, text); break;
    case 2: AddTagTips(text); break;
    case 3: ConfirmDialog_YES(text); break;
    case 4: AddLoudspeakerTips(text); break;
    case 5: AddScreenTips(text); break;
    case 6: AddChannel(channelType::SWORN, text); break;
    case 7: AddChannel(channelType::WORLD, text); break;
    case 8: AddTagTips(text), AddChannel(channelType::SYSTEM, text); break;
    case 9: AddChannel(channelType::FACTION, text), AddTagTips(text); break;
    case 10: AddChannel(channelType::FACTION, text); break;
    case 11: AddImSysMsg(text); break;
    case 12: AddImSysMsg(text), AddChannel(channelType::FACTION, text), AddTagTips(text); break;
    case 13: AddChannel(channelType::TEAM, text), AddTagTips(text); break;
    case 14: AddChannel(channelType::AUCTION, text); break;
    case 15: AddChannel(channelType::RUMOR, text); break;
    case 16: AddChannel(channelType::RUMOR, text), AddTagTips(text); break;
    case 17: AddChannel(channelType::TEAM, text); break;
    case 18: AddChannel(channelType::TEAM, text), AddTagTips(text); break;
    case 19: AddChannel(channelType::SCHOOL, text); break;
    case 20: AddChannel(channelType::SCHOOL, text), AddTagTips(text); break;
    case 21: AddChannel(0, text); break;
    case 22: {
        // Each pair of slashes becomes one LinkSign, read from the left: of three slashes in a
        // row, the last stays. Banner and chat line get the same converted text.
        std::string linked;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
                linked += LinkSign;
                ++i;
            } else {
                linked += text[i];
            }
        }
        AddPubilcMsg(linked, count);
        AddChannel(channelType::SYSTEM, linked);
        break;
    }
    case 23:
        // The text is dropped when GetActivity finds no such activity; route 24 works the same
        // way.
        if (ActivityBase* a = GetActivity(ActivityDefine::BrokenHistory)) a->refreshTipsContent(text);
        break;
    case 24:
        if (ActivityBase* a = GetActivity(ActivityDefine::FinalBoss)) a->refreshTipsContent(text);
        break;
    case 25:
        // A tip still on screen is hidden before the new one shows, and this one gets 3000 ms
        // instead of the default 10000.
        HideScreenTips();
        ShowScreenTips(text, 3000);
        break;
    default: break;
    }
}

namespace {
void applyRoutes(MsgSystem& tips, const Value& record, const std::string& text, int count) {
    // Routes run in list order, each with the same text: a list of 2, 1 floats a tag and then
    // posts to the system channel.
    const Value show = record["show"];
    for (size_t i = 1; i <= show.len(); ++i)
        tips.SelectShowHandle(static_cast<int>(show[static_cast<int64_t>(i)].toInteger()), text, count);
}
}  // namespace

void MsgSystem::NetTipsHandler(int result, const Value& args) {
    Value record = Localize_netMsg_i(result);
    // A result without a record shows nothing but still reaches the sounds below. A message
    // dropped by AnalyzeMsg returns before them.
    if (record.isTable()) {
        Value text = AnalyzeMsg(result, args, record);
        if (text.isNil()) return;
        applyRoutes(*this, record, text.text(), 1);
    }
    if (result == resultCode::RESULT_ITEM_USE) GameSound::get().playEffect(SystemSound::effect_itemUse);
    else if (result == resultCode::RESULT_SKILL_REALIZE_FAIL) GameSound::get().playEffect(SystemSound::effect_skillReaFail);
}

void MsgSystem::LocalizeTipsHandler(const std::string& key, const Value& args) {
    Value record = Localize_info_cns(key);
    if (!record.isTable()) return;
    Value text = AnalyzeMsg(0, args, record);
    if (text.isNil()) return;
    // A count of 0 becomes 1, so the banner is asked for at least one pass when the record sets no
    // number.
    const int64_t count = record["count"].toInteger();
    applyRoutes(*this, record, text.text(), count != 0 ? static_cast<int>(count) : 1);
}

std::string MsgSystem::TransNetTips(int result, const Value& args) {
    Value record = Localize_netMsg_i(result);
    // An unknown code gives a marker text ending in the number, while a dropped message gives an
    // empty string.
    if (!record.isTable()) return "ZZZZZZzzzzzzzzzzz   " + std::to_string(result);
    Value text = AnalyzeMsg(result, args, record);
    return text.isNil() ? std::string() : text.text();
}

namespace {
void loadMsgSystemModule() {
    // The old instances go before their classes are redefined. The tip system takes its own
    // windows and waiting dialog requests with it.
    MsgSystem::releaseInstance();
    TagTips::releaseInstance();
    redefine<MsgSystem>(nullptr);
    redefine<TagTips>(nullptr);
}
}  // namespace

const ModuleDesc& msgSystemModule() {
    // Built on the first call; later calls return the same descriptor, so the reference stays
    // valid.
    static const ModuleDesc module{.path = "Common/MsgSystem", .load = &loadMsgSystemModule};
    return module;
}

}  // namespace rpg
