/*
 * Runs the sheet shown before a fight: the player's formation against the enemy's, with force,
 * stamina cost and prizes, and the buttons that fight, sweep or edit the formation. showType picks
 * where the data comes from: the current campaign stage, a pet task or the sky tower. stageRecord
 * brings the three into one record shape, and refreshFrame clears the sheet and fills it from that
 * record, both on a show and on update events. showCampaignFrame sets callback, owner and
 * parameters before the show, and onHide drops them again.
 */
#include "game/ui/Campaign/CampaignInfoFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Campaign/WeapConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
constexpr float kBox = 100;
// Columns and rows count from 1, so index 0 is only filler here and in kRowY. Columns 1 and 2 are
// the player's, 3 and 4 the enemy's.
constexpr float kColumnX[5] = {0, 45, 157, 385, 497};
constexpr float kRowY[4] = {0, 150, 260, 370};
constexpr float kForceY = 480, kStaminaY = 720, kButtonY = 770, kStripY = 880;

CampaignSystem* campaign() { return CampaignSystem::getInstance(); }
TeamSystem* team() { return TeamSystem::getInstance(); }
SkyTowerActivity* skyTowerActivity() { return GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower); }

// The sky-tower fight of a player in a team draws from the team's defence queue.
bool teamQueue(bool skyTower) { return skyTower && team()->isHaveTeam(); }

}  // namespace

WindowDesc CampaignInfoFrame::describe() {
    using T = ui::ControlType;
    const auto mouseUp = ui::UiEvent::MouseUp;
    const std::string font = "ht_24_cc_stroke_ublack";
    WindowDesc d{
        .path = "Campaign/CampaignInfoFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kW, .h = kH, .image = "buZhenBeiJing"},
            {.index_type = T::Label, .name = "campaignName", .x = 120, .y = 30, .w = 400, .h = 50,
             .title = "campaignName", .font = "ht_30_cc_stroke_ublack", .color = "orange"},
            {.index_type = T::Label, .name = "playerHead", .x = 45, .y = 100, .w = 212, .h = 40,
             .titleKey = "FIGHT_CAMPAIGN_WOFANGZHENYING", .font = font, .color = "white", .scale_image = "diTiao01"},
            {.index_type = T::Label, .name = "enemyHead", .x = 385, .y = 100, .w = 212, .h = 40,
             .titleKey = "FIGHT_CAMPAIGN_DIFANGZHENYING", .font = font, .color = "white", .scale_image = "diTiao01"},
            {.index_type = T::Label, .name = "versus", .x = 280, .y = 270, .w = 80, .h = 80, .image = "VS"},
            {.index_type = T::Label, .name = "forceLabel", .x = 45, .y = kForceY, .w = 110, .h = 36,
             .titleKey = "CHAMPION_TEXT_ZHANLI", .font = font, .color = "white"},
            {.index_type = T::Label, .name = "force", .x = 155, .y = kForceY, .w = 102, .h = 36, .title = "",
             .font = font, .color = "orange"},
            {.index_type = T::Label, .name = "levelLabel", .x = 385, .y = kForceY, .w = 140, .h = 36,
             .titleKey = "FIGHT_CAMPAIGN_TUIJIANDENGJI", .font = font, .color = "white"},
            {.index_type = T::Label, .name = "camLevel", .x = 525, .y = kForceY, .w = 72, .h = 36, .title = "",
             .font = font, .color = "orange"},
            {.index_type = T::Label, .name = "staminaIcon", .x = 200, .y = kStaminaY, .w = 36, .h = 36,
             .image = "tiLi"},
            {.index_type = T::Label, .name = "stamina", .x = 240, .y = kStaminaY, .w = 220, .h = 36, .title = "",
             .font = font, .color = "white"},
            {.index_type = T::Button, .name = "sweepBtn", .x = 40, .y = kButtonY, .w = 150, .h = 77,
             .titleKey = "BUTTON_TITLE_SWEEP", .font = font, .color = "white", .image = "anNiu7", .event_name = mouseUp,
             .fun_index = &CampaignInfoFrame::onClickSweep},
            {.index_type = T::Button, .name = "fightBtn", .x = 245, .y = kButtonY, .w = 150, .h = 77,
             .font = font, .color = "white", .image = "anNiu7", .event_name = mouseUp,
             .fun_index = &CampaignInfoFrame::onClickFight},
            {.index_type = T::Button, .name = "returnBtn", .x = 450, .y = kButtonY, .w = 150, .h = 77,
             .image = "fanHuiAnNiu", .event_name = mouseUp, .fun_index = &CampaignInfoFrame::onClickReturn},
            {.index_type = T::Label, .name = "firstPassText", .x = 20, .y = kStripY, .w = 440, .h = 40,
             .titleKey = "FAST_PASS_PALYER", .font = "ht_20_lc", .color = "navajowhite"},
            {.index_type = T::Button, .name = "videoBtn", .x = 470, .y = kStripY - 10, .w = 150, .h = 60,
             .titleKey = "SEE_VIDEO", .font = font, .color = "white", .image = "anNiu7", .event_name = mouseUp,
             .fun_index = &CampaignInfoFrame::onClickVideo},
            // The drop row and the first-prize box.
            {.index_type = T::Label, .name = "dropHead", .x = 20, .y = 530, .w = 600, .h = 36,
             .titleKey = "FIGHT_CAMPAIGN_KENENGHUODE", .font = font, .color = "white", .scale_image = "diTiao01"},
            {.index_type = T::Label, .name = "firstPrizeBg", .x = 490, .y = 570, .w = kFirstPrizeW, .h = 130,
             .scale_image = "diBan01", .visible = false},
            {.index_type = T::Label, .name = "firstPrizeTitle", .parent = "firstPrizeBg", .x = 0, .y = 0,
             .w = kFirstPrizeW, .h = 30, .title = "", .font = "ht_20_lc", .color = "orange"},
            {.index_type = T::Label, .name = "firstPrizeFrame", .parent = "firstPrizeBg", .x = 35, .y = 35, .w = 80,
             .h = 80},
            {.index_type = T::Button, .name = "firstPrizeIcon", .parent = "firstPrizeBg", .x = 35, .y = 35, .w = 80,
             .h = 80, .event_name = mouseUp, .fun_index = &CampaignInfoFrame::onClickPrize},
            {.index_type = T::Label, .name = "firstPrizeCaption", .parent = "firstPrizeIcon", .x = 0, .y = 55,
             .w = 80, .h = 25, .title = "", .font = "ht_18_lc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "firstPrizeCount", .parent = "firstPrizeBg", .x = 35, .y = 100,
             .w = 80, .h = 25, .title = "", .font = "ht_18_lc", .color = "white", .visible = false,
             .touchPassThrough = true},
        },
    };
    // The cells are all described at the same place and hidden. What sets them apart is the cell
    // number in their names, by which the controls of one cell are found again.
    for (int i = 1; i <= kDropCells; ++i) {
        d.controls.push_back({.index_type = T::Label, .name = dropName(i, "slot"), .x = 0, .y = 575, .w = 92,
                              .h = 92, .image = "kuang02", .visible = false});
        d.controls.push_back({.index_type = T::Label, .name = dropName(i, "frame"), .x = 6, .y = 580, .w = 80,
                              .h = 80, .visible = false});
        d.controls.push_back({.index_type = T::Button, .name = dropName(i, "icon"), .x = 10, .y = 584, .w = 80,
                              .h = 80, .event_name = mouseUp, .fun_index = &CampaignInfoFrame::onClickPrize,
                              .visible = false});
        // The caption is a child of its icon, so its position counts from the icon's corner. It
        // lets touches through, so a tap on the caption still reaches the button.
        d.controls.push_back({.index_type = T::Label, .name = dropName(i, "caption"), .parent = dropName(i, "icon"),
                              .x = 0, .y = 55, .w = 80, .h = 25, .title = "", .font = "ht_18_lc", .color = "white",
                              .touchPassThrough = true});
    }
    return d;
}

// ---- life

void CampaignInfoFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // The described controls have to exist before the code below, which looks up fightBtn among
    // them.
    createControls();
    using T = ui::ControlType;
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 3; ++row) {
            const bool player = column <= 2;
            const std::string name = boxName(column, row);
            UIPetIconBox* box = UIPetIconBox::New(
                this, name, ui::Rect::xywh(kColumnX[column], kRowY[row], kBox, kBox), player);
            box->createIconImageBox(mRootFrame, mElemList, nullptr, player);
            // The key joins column and row: column 2, row 3 is 23. iconBox builds the same key.
            // The map owns the boxes, and onUnLoad deletes them.
            iconElemList[column * 10 + row] = box;
            // Enemy boxes end here: they get no slot tap, no info button and no marker.
            if (!player) continue;
            // The kit's button covers the whole box and takes the slot tap; the info button sits in its corner.
            if (ui::Control* tap = mElemList[name + "_btn"])
                ui_util::SubscribeEvent(tap, ui::UiEvent::MouseUp, &CampaignInfoFrame::onClickSlot, this);
            // The button takes the bottom left corner of the box: in row 1 it starts at 150 + 100
            // - 34 = 216 and ends at 250, the lower edge of the box.
            ui_util::CreateElem({{.index_type = T::Button, .name = infoName(column, row), .x = kColumnX[column],
                                  .y = kRowY[row] + kBox - 34, .w = 34, .h = 34, .image = "xinXi",
                                  .event_name = ui::UiEvent::MouseUp, .fun_index = &CampaignInfoFrame::onClickInfo}},
                                mRootFrame, mElemList, this);
            // The marker is named by slot and not by column and row, because refreshMarkers walks
            // the slots. It stands out over the top right corner: for column 1, row 1 it starts at
            // x 105, y 140, while the box ends at x 145 and begins at y 150.
            ui_util::CreateElem({{.index_type = T::AnimBox, .name = markerName(slotOf(column, row)),
                                  .x = kColumnX[column] + kBox - 40, .y = kRowY[row] - 10, .w = 50, .h = 50,
                                  .bAdapteWindow = true, .anim_name = "keChuanDai", .visible = false,
                                  .touchPassThrough = true, .overflow = true}},
                                mRootFrame, mElemList, this);
        }
    if (ui::Control* fight = elem("fightBtn")) fight->setTitle(Localize_cns("FIGHT_CAMPAIGN_START") + "    ");
    mRootFrame->setVisible(false);
}

// The actions were made on this load's root frame and the boxes put their controls into it, so
// both go with the load. Emptying the maps matters as much as the deletes: otherwise iconBox would
// hand out freed boxes and SetSHOWACTION would reuse a freed action.
void CampaignInfoFrame::onUnLoad() {
    clearFrameActionList();
    for (auto& [key, box] : iconElemList) Delete(box);
    iconElemList.clear();
}

// One table serves both directions, so what onShow registers is exactly what onHide takes off. An
// event added here needs no second entry elsewhere. As the handlers are on only between show and
// hide, a hidden sheet is not refreshed by these events.
void CampaignInfoFrame::lifeEvents(bool on) {
    using E = void (CampaignInfoFrame::*)(const Value&);
    const std::pair<const char*, E> events[] = {
        {EventDefine::CAMPAIGN_ARRAY_UPDATE, &CampaignInfoFrame::onRefreshEvent},
        {EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, &CampaignInfoFrame::onFirstPassUpdate},
        {EventDefine::COMBAT_BEGIN_BEFORE, &CampaignInfoFrame::onCombatBeginBefore},
        {EventDefine::HERO_INFO_UPDATE, &CampaignInfoFrame::onHeroInfoUpdate},
        {EventDefine::DAILY_ACTIVITY_RECORD_UPDATE, &CampaignInfoFrame::onRefreshEvent},
        {EventDefine::G2C_TEAM_COMBAT_QUEUE, &CampaignInfoFrame::onRefreshEvent},
    };
    for (const auto& [name, handler] : events) {
        if (on) RegisterEvent(name, handler, this);
        else UnRegisterEvent(name, handler, this);
    }
}

void CampaignInfoFrame::onShow() {
    lifeEvents(true);
    mRootFrame->setVisible(true);
    // onHide has to lift the modal state again, together with the visibility.
    mRootFrame->setModal(true);
    refreshFrame();
    setClickState(true);
}

void CampaignInfoFrame::onHide() {
    lifeEvents(false);
    // From here the sheet goes back to a plain campaign show. Without this, a later showWnd that
    // does not pass through showCampaignFrame would still draw the last task or tower floor and
    // run its callback.
    curCampaignId = 0;
    setClickState(true);
    showType = "campaign";
    fightCallback = {};
    obj = ObjectRef();
    param = Value::table();
    videoId = roleId = Value();
    mRootFrame->setVisible(false);
    mRootFrame->setModal(false);
}

// ---- operations

void CampaignInfoFrame::showCampaignFrame(Object* owner, FightCallback callback, const Value& parameters,
                                          const std::string& type) {
    // All four members are set before showWnd, because the refresh in onShow reads showType and
    // param. An empty type means a campaign stage, and parameters that are no table become an
    // empty one, so later lookups always have a table to ask.
    fightCallback = std::move(callback);
    obj = ObjectRef(owner);
    param = parameters.isTable() ? parameters : Value::table();
    showType = type.empty() ? "campaign" : type;
    showWnd();
}

void CampaignInfoFrame::SetSHOWACTION(int page, int index) {
    // Page 3, index 12 gives 312. Keys of different pages stay apart as long as the index is below
    // 100. openingKey also tells onClickReturn which action to play back.
    openingKey = page * 100 + index;
    // The reference points into the map: the first use of a key inserts a null, and the assignment
    // below files the new action there. A later call for the same button reuses it.
    FrameExplodeAction*& action = frameAction[openingKey];
    if (!action)
        action = FrameExplodeAction::New(mRootFrame, CopyCardFrame::stageButtonPath(page, index), Value(), {},
                                         &BaseWnd::popShowWnd, this);
    action->showAction();
}

void CampaignInfoFrame::clearFrameActionList() {
    for (auto& [key, action] : frameAction)
        if (action) Delete(action);
    // openingKey keeps its value, but with the map empty onClickReturn finds no action and falls
    // back to popShowWnd.
    frameAction.clear();
}

void CampaignInfoFrame::setClickState(bool enable) { setViewInputEnabled(enable); }

// ---- handlers

void CampaignInfoFrame::onRefreshEvent(const Value&) { refreshFrame(); }

void CampaignInfoFrame::onCombatBeginBefore(const Value&) {
    // A tower fight and a replay leave the sheet open; any other fight closes it here.
    if (skyTower() || FightSystem::getInstance()->isFightVideo()) return;
    hideWnd();
}

// clearSheet calls this too, with a nil value, so the argument must stay unused. The stage is
// asked of the campaign system and not taken from curCampaignId, which stageRecord sets only after
// clearSheet has run.
void CampaignInfoFrame::onHeroInfoUpdate(const Value&) {
    ui::Control* sweep = elem("sweepBtn");
    if (!sweep) return;
    sweep->setVisible(showType == "campaign");
    sweep->setEnabled(WeapConfirmFrame::canSweep(campaign()->getCurCampaign()));
}

// The checks run in order: the tower goes straight to its callback, then an empty formation stops
// the tap, then too little stamina. Only after these does the fight start, through the callback if
// there is one, else by a request for the current stage.
void CampaignInfoFrame::onClickFight(const Value&) {
    if (skyTower()) {
        // The tower's flow keeps its callback: every tap calls it again.
        if (fightCallback) fightCallback(obj.get(), param);
        return;
    }
    // This tests the campaign formation for a pet task as well, since playerFormation shows that
    // same queue for everything but the tower.
    if (!campaign()->isExsitArray(BattleQueueType::Campaign)) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEXT_TIPS_NO_PET"));
        return;
    }
    // A cost equal to the stamina passes: cost 6 with 6 left fights, with 5 left it opens the
    // purchase. A pet task has cost 0.
    if (consume > GetHeroProperty("power").toInteger()) {
        gold_power_buy::open(2, 1);
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FIGHT_CAMPAIGN_TILIBUZU"));
        return;
    }
    if (fightCallback) {
        // The callback, its owner and its parameters move to locals, and the members are emptied
        // before the call. The callback may then hide the sheet, where onHide clears the same
        // members, without destroying the function that is running, and a second tap cannot run it
        // again.
        FightCallback callback = std::move(fightCallback);
        Object* owner = obj.get();
        const Value parameters = param;
        fightCallback = {};
        obj = ObjectRef();
        param = Value::table();
        showType = "campaign";
        callback(owner, parameters);
        hideWnd();
        return;
    }
    // The sheet stays open after the request; COMBAT_BEGIN_BEFORE hides it when the fight comes.
    FightSystem::getInstance()->sendFightEnterCampaign(curCampaignId);
    FireEvent(EventDefine::MSG_WAIT_BEGIN);
}

void CampaignInfoFrame::onClickReturn(const Value&) {
    if (skyTower()) {
        // The tower's way back is the function stageRecord took from the parameters. The sheet
        // does not close itself here.
        if (returnCallBack.isFunction()) returnCallBack({returnObj});
        return;
    }
    auto found = frameAction.find(openingKey);
    if (found != frameAction.end() && found->second) found->second->hideAction();
    else popShowWnd();
}

void CampaignInfoFrame::onClickSlot(const Value&) {
    if (teamQueue(skyTower())) {
        // In a team only the captain gets further; a tap by another member does nothing.
        if (!team()->isCaptain()) return;
        sendTeamMemberNotice(ConfigTeamStatus::ACTIVITY_1, 1);
        return;
    }
    if (skyTower()) {
        // The array type is set before the editor opens, here for the tower's queue and below for
        // the campaign's. These are the same two queues playerFormation reads, so an edit shows up
        // at the next refresh.
        campaign()->setArrayType(BattleQueueType::DailySix);
        SkyTowerActivity* activity = skyTowerActivity();
        if (auto* editor = WngMrg::getInstance()->getWindow<EmbattleFrame>("EmbattleFrame"))
            editor->showWithListener(activity, {}, {}, BattleQueueType::DailySix,
                                     [activity](Object*, int64_t entry) {
                                         return activity ? activity->onEmbattlePetLimit(entry) : Value();
                                     });
        return;
    }
    campaign()->setArrayType(BattleQueueType::Campaign);
    pushShowWnd("EmbattleFrame", false);
}

void CampaignInfoFrame::onClickInfo(const Value& args) {
    // The info buttons do nothing until the second value of isChapterPass(2) is true.
    if (!campaign()->isChapterPass(2).second) return;
    // The button's name is the key under which refreshFrame filed the pet's entry. An empty slot
    // has no key, so a tap there ends here.
    auto found = controlDataTable.find(args.get("name").toString());
    if (found == controlDataTable.end()) return;
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(found->second.toInteger());
    // The table holds entries, while the ability sheet is opened by the record's id. An entry
    // without a record, as a teammate's pet may be, opens nothing.
    if (pet.isNil()) return;
    if (auto* sheet = WngMrg::getInstance()->getWindow<AbilityInfoFrame>("AbilityInfoFrame"))
        sheet->showAbilityInfoFrame(pet.get("id"));
}

void CampaignInfoFrame::onClickSweep(const Value&) {
    // Stage and cost are those of the last refresh, the same numbers the sheet shows.
    if (auto* sweep = WngMrg::getInstance()->getWindow<WeapConfirmFrame>("WeapConfirmFrame"))
        sweep->showConfirmFrame(Value(curCampaignId), Value(consume));
}

// ---- refresh

UIPetIconBox* CampaignInfoFrame::iconBox(int column, int row) const {
    // A find, not an index, since indexing would insert a null box for an unknown key and is not
    // possible in a const method. refreshFrame uses the result untested and so relies on onLoad
    // having made all twelve boxes.
    auto found = iconElemList.find(column * 10 + row);
    return found == iconElemList.end() ? nullptr : found->second;
}

// Runs at the start of every refresh, so a refresh that finds no stage leaves a blank sheet and
// not the previous stage. Emptying controlDataTable keeps the info button of a slot that is now
// empty from opening the pet that stood there before.
void CampaignInfoFrame::clearSheet() {
    controlDataTable.clear();
    for (auto& [key, box] : iconElemList) box->emptyIcon(Value(""));
    onHeroInfoUpdate(Value());
    clearPrizes();
    auto title = [this](const char* name, const std::string& text) {
        if (ui::Control* c = elem(name)) c->setTitle(text);
    };
    title("campaignName", "campaignName");
    title("force", "");
    title("camLevel", "");
    title("stamina", format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), 0));
}

// Gives every source the same fields, so refreshFrame need not know which one it draws. Nil means
// there is nothing to draw. A field a source lacks, such as camLevel for a task, reads as nil
// later and leaves its label blank. The method also has side effects: it sets curCampaignId for a
// campaign and the return callback for the tower.
Value CampaignInfoFrame::stageRecord() {
    if (showType == "campaign") {
        curCampaignId = campaign()->getCurCampaign();
        const Value row = GetDataRow("CampaignConfig", curCampaignId);
        if (!row.isTable()) {
            // No stage chosen (0) is no fault: the sheet just stays cleared.
            if (curCampaignId != 0) Log::Error("CampaignInfoFrame.refreshFrame is not exsit campaignId:%d", curCampaignId);
            return Value();
        }
        return Value::record({{"name", row.get("name")},
                              {"enemy", row.get("enemy")},
                              {"consume", row.get("consume")},
                              {"prize", row.get("prize")},
                              {"starItem", row.get("starItem")},
                              {"camLevel", row.get("camLevel")}});
    }
    if (showType == "petTask")
        return Value::record({{"name", TaskSystem::getInstance()->getTaskName(param.get(1))},
                              {"enemy", param.get("monster")},
                              {"consume", 0}});
    // Whatever type is left is read as a tower show. The return callback is taken up here, so
    // onClickReturn has it only after a refresh.
    const Value info = param.get("skyTowerInfo");
    returnCallBack = param.get("returnCallBack");
    returnObj = param.get("returnObj");
    const Value floor = info.get("floor");
    // A missing floor counts as the first.
    return Value::record({{"name", format(Localize_cns("SKYTOWER_FLOOR_TEST"), floor.isNil() ? 1 : floor.toInteger())},
                          {"enemy", info.get("normal")},
                          {"consume", 0}});
}

// Maps a slot to the pet's entry and a second number that refreshFrame passes on to setPetIcon.
// Empty slots are left out, so the size of the map is the number of pets placed, on which
// refreshMarkers relies.
std::map<int, std::pair<int64_t, int>> CampaignInfoFrame::playerFormation() const {
    std::map<int, std::pair<int64_t, int>> formation;
    if (teamQueue(skyTower())) {
        const Value queue = team()->getMemberDefense();
        for (int slot = 1; slot <= kSlots; ++slot) {
            // In a member's record field 2 is the pet's entry, 0 for an empty slot, and field 4 is
            // the number handed to setPetIcon.
            const Value record = queue.get(slot);
            if (record.get(2).toInteger() != 0)
                formation[slot] = {record.get(2).toInteger(), static_cast<int>(record.get(4).toInteger())};
        }
        return formation;
    }
    const int type = skyTower() ? BattleQueueType::DailySix : BattleQueueType::Campaign;
    // Without a stored queue an array of zeros stands in, which gives an empty formation.
    const PetArray queue = campaign()->getCampaignArray(type).value_or(PetArray(kSlots, 0));
    // The queue counts from 0 and the slots from 1: {12, 0, 15} fills slots 1 and 3. The second
    // bound keeps a queue shorter than kSlots from being read past its end.
    for (int slot = 1; slot <= kSlots && slot <= static_cast<int>(queue.size()); ++slot)
        if (queue[slot - 1] != 0) formation[slot] = {queue[slot - 1], 0};
    return formation;
}

int64_t CampaignInfoFrame::playerForce(const std::map<int, std::pair<int64_t, int>>& formation) const {
    int64_t total = 0;
    if (team()->isHaveTeam()) {
        const Value queue = team()->getMemberDefense();
        for (int slot = 1; slot <= kSlots; ++slot) total += queue.get(slot).get(5).toInteger();
        return total;
    }
    // The formation holds entries only, so the force comes from each pet's own record: 1200 and
    // 800 make 2000.
    for (const auto& [slot, pet] : formation)
        total += PetSystem::getInstance()->getPetInfoEntry(pet.first).get("combateForce").toInteger();
    return total;
}

// Marks free slots while the player still has pets to place. All markers go off first, so the
// early returns below leave none from an earlier refresh.
void CampaignInfoFrame::refreshMarkers(const std::map<int, std::pair<int64_t, int>>& formation) {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (ui::Control* marker = elem(markerName(slot))) marker->setVisible(false);
    auto show = [this](int slot) {
        if (ui::Control* marker = elem(markerName(slot))) marker->setVisible(true);
    };
    if (teamQueue(skyTower())) {
        // For a team a single marker on slot 1 is enough, and only while its queue is empty.
        if (formation.empty()) show(1);
        return;
    }
    int owned = 0;
    SkyTowerActivity* activity = skyTower() ? skyTowerActivity() : nullptr;
    if (const Table* pets = PetSystem::getInstance()->getPetInfoList().tablePtr())
        for (const auto& [uid, record] : *pets) {
            if (activity) {
                const Value state = activity->onEmbattlePetLimit(record.get("entry").toInteger());
                // Only an explicit false rules a pet out; a state without a boolean "enable" still
                // counts it. Outside the tower there is no activity to ask, and every pet counts.
                if (state.get("enable").isBool() && !state.get("enable").asBool()) continue;
            }
            ++owned;
        }
    const int deployed = static_cast<int>(formation.size());
    // No marker when the slots are full or no pet is left over. With 3 pets and only slot 2 taken,
    // slots 1 and 3 are marked; the loop stops at owned, so slot 4 is not.
    if (deployed >= kSlots || deployed >= owned) return;
    for (int slot = 1; slot <= kSlots && slot <= owned; ++slot)
        if (!formation.count(slot)) show(slot);
}

void CampaignInfoFrame::refreshFrame() {
    clearSheet();
    const Value record = stageRecord();
    // A nil record ends the refresh with the sheet as clearSheet left it.
    if (record.isNil()) return;
    // Read once for the boxes and the markers, so both show the same formation.
    const auto formation = playerFormation();
    const Value enemy = record.get("enemy");
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 3; ++row) {
            UIPetIconBox* box = iconBox(column, row);
            // Both sides number their slots through slotOf, so it serves as the key into the enemy
            // list and into the player's formation.
            const int slot = slotOf(column, row);
            if (column >= 3) {
                const int64_t monster = enemy.get(slot).toInteger();
                // An enemy slot of 0 keeps the blank box from clearSheet, while an empty player
                // slot below gets a text that asks for a tap.
                if (monster != 0) box->setPetIcon(monster, PetIconType::MONSTER);
                continue;
            }
            auto found = formation.find(slot);
            if (found == formation.end()) {
                box->emptyIcon(Value(Localize_cns("FIGHT_CAMPAIGN_DIANJIBUJIANG")));
                continue;
            }
            box->setPetIcon(found->second.first, PetIconType::PET, found->second.second);
            // Filed under the info button's own name, which is what onClickInfo gets from the
            // event.
            controlDataTable[infoName(column, row)] = Value(found->second.first);
        }
    // Kept as a member because onClickFight weighs it against the hero's stamina and onClickSweep
    // passes it on.
    consume = record.get("consume").toInteger();
    if (ui::Control* c = elem("campaignName")) c->setTitle(record.get("name").toString());
    if (ui::Control* c = elem("force")) c->setTitle(std::to_string(playerForce(formation)));
    const Value level = record.get("camLevel");
    if (ui::Control* c = elem("camLevel")) c->setTitle(level.isNil() ? "" : level.toString());
    if (ui::Control* c = elem("stamina")) c->setTitle(format(Localize_cns("FIGHT_CAMPAIGN_TILIXIAOHAO"), consume));
    refreshPrizes(record);
    refreshMarkers(formation);
}

}  // namespace rpg
