/*
 * Lists the ways to obtain an item, raise a pet or fill an equipment slot, and takes the player to
 * the one chosen. SHOW_Action hides the calling windows and stores their names under the level
 * showIndex. BuildList then finds the request's FunTipsConfig row and turns its approaches into
 * buttons, and click() sends a pressed one to its screen. The return button shows the stored
 * callers again, and so does the hiding of certain windows after a marked jump. The event handlers
 * stay registered while the guide is hidden, because a jump is followed to its end after the guide
 * has gone.
 */
#include "game/ui/Item/FunTipsFrame.h"

#include <algorithm>
#include <cstdlib>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WorldMapConfig.h"
#include "game/logic/messages/DailyMessages.h"
#include "game/logic/messages/MapMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FastJumpSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/Item/EquipMake/AccessoriesMakeFrame.h"
#include "game/ui/Item/EquipMake/ArmorMakeFrame.h"
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"
#include "game/ui/Item/EquipMake/JipinMakeFrame.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "game/ui/Common/HudEvents.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/PetInvite/FateInviteFrame.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Map/WorldMapFrame.h"
#include "game/ui/Pet/SelectEquipmentFrame.h"
#include "game/ui/Task/TaskTraceFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr float kWidth = 635;
constexpr float kHeight = 915;
constexpr float kSlideMs = 200;
constexpr float kListY = 390;
constexpr float kListH = 430;
// A legend item pushes the header and the list down by 70. The shorter list makes up for most of
// that: its bottom edge moves from 390 + 430 = 820 to 460 + 370 = 830.
constexpr float kLegendListH = 370;
constexpr float kLegendShift = 70;
constexpr float kHeaderY = 110;
constexpr float kListW = 560;
constexpr float kTitleAbove = 50;

// The windows whose hiding ends a marked jump.
constexpr const char* kCallBackWindows[] = {"HeroUpgradeFrame", "DealItemFrame", "EquipmakehintFrame",
                                            "CopyCardFrame",    "GlodAndPowerBuyFrame", "ImmolationFrame"};
// The quick-jump keys, handed to FastJumpSystem.
constexpr const char* kFastJumps[] = {"gem_stove",    "exchange_warfare", "exchange_team_warfare", "exchange_fog_forest",
                                      "PuzzlePalace", "skillBook_get",    "exchange_fairy_equip",  "buy_month_card"};

// The kinds of plain label and the text each shows.
const std::map<std::string, std::string>& plainLabels() {
    // The kinds fight, starfight, make, copyCard and hundun_smallBoss have no entry here, because
    // label() builds their text before it looks in this map.
    static const std::map<std::string, std::string> labels{
        {"xianji2", "FUNTIPS_HIMI20"},
        {"xianji", "FUNTIPS_HIMI5"},
        {"tiankongzhita", "TITLE_TIANKONGZHITA"},
        {"hundun", "HUNDUNSHIJIE"},
        {"jiaoyi", "FUNTIPS_HIMI3"},
        {"task", "FUNTIPS_HIMI4"},
        {"goumai", "FUNTIPS_HIMI19"},
        {"juntuan", "LEGIONHINT22"},
        {"equiplotto", "EQUIP_LOTTO"},
        {"hundun_boss", "FUNTIPS_HIMI23"},
        {"faction_copyCard", "LEGIONHINT22"},
        {"jingjichang", "EVERYDAY_CHAMPION_POINT"},
        {"activity_boss", "FINAL_DRAGON"},
        {"exchange", "CHUANQIDUIHUAN"},
        {"lightTemple", "LIGHT_TEMPLE_CONTENT2"},
        {"CampWar", "CAMPWAR_TITLE"},
        {"LegionWar", "LEGION_WARFARE_CONTENT1"},
        {"spaceTime", "CALL_PET_TIPS_TO_GET_PIECE"},
        {"exchange_warfare", "WARFARE_EXCHANGE_TIPS"},
        {"exchange_team_warfare", "TEAM_WARFARE_EXCHANGE_TIPS"},
        {"exchange_fog_forest", "FOG_FOREST_SHOP"},
        {"gem_stove", "GOD_GEM_STOVE"},
        {"activity", "FUNCTIPS_ACTIVITY_GET"},
        {"PuzzlePalace", "PUZZLE_PALACE_TITLE"},
        {"skillBook_get", "GET_ADVANCED_BOOK"},
        {"exchange_fairy_equip", "FAIRY_EQUIP_GET"},
        {"buy_month_card", "BUY_MONTH_CARD"},
    };
    return labels;
}

bool isFastJump(const std::string& kind) {
    return std::any_of(std::begin(kFastJumps), std::end(kFastJumps), [&](const char* k) { return kind == k; });
}

// The text is passed through format with a 0, so a text that holds a number placeholder gets an
// argument for it.
std::string plainText(const std::string& key) { return format(Localize_cns(key), 0); }

int stageOf(const Value& v) { return static_cast<int>(v.toInteger()); }

// The stage ids of a list of the approach set, in list order.
std::vector<int> stageList(const Value& list) {
    // A value that is not a table gives an empty list, and the entries are read from index 1 as in
    // the config tables.
    std::vector<int> out;
    if (!list.isTable()) return out;
    for (size_t i = 1; i <= list.len(); ++i) out.push_back(stageOf(list.get(static_cast<int64_t>(i))));
    return out;
}

Value listOf(const std::vector<Value>& items) {
    Value out = Value::table();
    for (const Value& v : items) out.push(v);
    return out;
}

void tip(const std::string& key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

template <class T>
T* windowNamed(const std::string& name) {
    return WngMrg::getInstance()->getWindow<T>(name);
}

// Moves the invitation window between layers while the guide stands over it. A window not loaded
// yet is left alone: loading it only for its layer would leave its frame on the screen, unshown, over
// the touches (it takes its own layer when it loads).
void setFateInviteLayer(ui::Layer layer) {
    auto* fate = WngMrg::getInstance()->getWindow<FateInviteFrame>("FateInviteFrame");
    if (fate && fate->isLoaded()) fate->SetLayer(layer);
}

// Gives null when the activity is absent or of another class, so callers test the result before
// using it.
BrokenHistoryActivity* fieldArea() { return dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory)); }

// The field-area refusal: inside a field area the guide stays open with a tip.
bool refusedInFieldArea() {
    BrokenHistoryActivity* field = fieldArea();
    if (!field || !field->GetIsBrokenActivity()) return false;
    tip("FUNTIPS_HIMI22");
    return true;
}

// The frame and name colour of a requested quality.
std::pair<const char*, const char*> qualityLook(const Value& quality) {
    // No requested quality becomes -1 and falls to the default, which then tells the two cases
    // apart: navajowhite for no quality, white for a number not listed.
    switch (quality.isNil() ? -1 : quality.toInteger()) {
    case opEquipQuality::White: return {"kuang_1", "navajowhite"};
    case opEquipQuality::Bule: return {"kuang_2", "lime"};
    case opEquipQuality::Gold: return {"kuang_3", "cyan"};
    case opEquipQuality::Orange: return {"kuang_5", "orange"};
    case opEquipQuality::Green: return {"kuang_4", "magenta"};
    default: return {"kuang_1", quality.isNil() ? "navajowhite" : "white"};
    }
}

const char* qualityTextKey(int64_t quality) {
    switch (quality) {
    case opEquipQuality::White: return "FUNTIPS_HIMI14";
    case opEquipQuality::Bule: return "FUNTIPS_HIMI15";
    case opEquipQuality::Gold: return "FUNTIPS_HIMI16";
    case opEquipQuality::Orange: return "FUNTIPS_HIMI17";
    case opEquipQuality::Green: return "FUNTIPS_HIMI18";
    // Null tells refreshItemHeader to leave the quality warning hidden.
    default: return nullptr;
    }
}

const char* slotImage(int64_t type) {
    switch (type) {
    case opItemType::PLAYER_EQUIP_WEAPON: return "_wuQi";
    case opItemType::PLAYER_EQUIP_CLOTH: return "_huJia";
    case opItemType::PLAYER_EQUIP_CAP: return "_touKui";
    case opItemType::PLAYER_EQUIP_BELT: return "_jieZhi";
    case opItemType::PLAYER_EQUIP_SHOE: return "_xieZi";
    case opItemType::PLAYER_EQUIP_NECK: return "_xiangLian";
    default: return "";
    }
}

const char* plateImage(int64_t sucaitype) {
    switch (sucaitype) {
    case 2: return "suCaiDi_lv";
    case 3: return "suCaiDi_lan";
    case 4: return "suCaiDi_zi";
    case 5: return "suCaiDi_huang";
    default: return "suCaiDi_hui";
    }
}

// The forge of an item type, or "" for a type no forge makes.
std::string forgeOf(int64_t type) {
    // Each name returned here must also have its class in the cast chain of clickMake, or the
    // forge opens without jumping to the item.
    switch (type) {
    case opItemType::PLAYER_EQUIP_WEAPON: return "WeaponMakeFrame";
    case opItemType::PLAYER_EQUIP_BELT:
    case opItemType::PLAYER_EQUIP_NECK: return "AccessoriesMakeFrame";
    case opItemType::PLAYER_EQUIP_CAP:
    case opItemType::PLAYER_EQUIP_CLOTH:
    case opItemType::PLAYER_EQUIP_SHOE: return "ArmorMakeFrame";
    case opItemType::ITEM_TYPE_ACTIVE_ITEM: return "JipinMakeFrame";
    default: return "";
    }
}

}  // namespace

const std::vector<std::string>& FunTipsFrame::kindOrder() {
    // This order, and not the order in the config row, decides how the buttons are stacked. A kind
    // missing here gets no button even if a config row lists it.
    static const std::vector<std::string> order{
        "xianji2",       "xianji",           "starfight",        "fight",
        "make",          "tiankongzhita",    "hundun",           "jiaoyi",
        "task",          "goumai",           "juntuan",          "copyCard",
        "equiplotto",    "hundun_boss",      "hundun_smallBoss", "faction_copyCard",
        "jingjichang",   "activity_boss",    "exchange",         "lightTemple",
        "CampWar",       "LegionWar",        "spaceTime",        "exchange_warfare",
        "exchange_team_warfare", "exchange_fog_forest", "gem_stove", "activity",
        "PuzzlePalace",  "skillBook_get",    "exchange_fairy_equip", "buy_month_card",
    };
    return order;
}

WindowDesc FunTipsFrame::describe() {
    using T = ui::ControlType;
    // The positions given here are the ones for an ordinary item. refreshItemHeader moves some of
    // them for a legend item, and refreshHeader puts them back before each new request.
    return {
        .path = "Item/FunTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Label, .name = "tips_panel", .x = 40, .y = kHeaderY, .w = kListW, .h = 220,
             .scale_image = "wuPinhengTiao"},
            {.index_type = T::Label, .name = "legend_banner", .x = 40, .y = kHeaderY, .w = 300, .h = 60,
             .image = "CQtaoZhuang", .visible = false},
            {.index_type = T::Label, .name = "legend_slot", .x = 350, .y = kHeaderY, .w = 60, .h = 60,
             .visible = false},
            {.index_type = T::Window, .name = "item_panel", .x = 40, .y = kHeaderY, .w = kListW, .h = 220,
             .visible = false},
            {.index_type = T::Label, .name = "item_frame", .parent = "item_panel", .x = 20, .y = 10, .w = 96,
             .h = 96},
            {.index_type = T::ImageBox, .name = "item_icon", .parent = "item_panel", .x = 28, .y = 18, .w = 80,
             .h = 80},
            {.index_type = T::Label, .name = "item_plate", .parent = "item_panel", .x = 20, .y = 10, .w = 96,
             .h = 96, .font = "ht_20_cc", .color = "navajowhite", .visible = false},
            {.index_type = T::Label, .name = "item_name", .parent = "item_panel", .x = 130, .y = 10, .w = 400,
             .h = 40, .font = "ht_26_lc"},
            {.index_type = T::Label, .name = "item_level", .parent = "item_panel", .x = 130, .y = 55, .w = 400,
             .h = 36, .font = "ht_22_lc", .color = "white"},
            {.index_type = T::RichDisplayer, .name = "item_tips", .parent = "item_panel", .x = 20, .y = 112,
             .w = 520, .h = 52},
            {.index_type = T::Window, .name = "warning", .parent = "item_panel", .x = 20, .y = 170, .w = 520,
             .h = 40, .visible = false},
            {.index_type = T::Label, .name = "warning_icon", .parent = "warning", .x = 0, .y = 0, .w = 40, .h = 40,
             .image = "tanHao"},
            {.index_type = T::Label, .name = "warning_text", .parent = "warning", .x = 50, .y = 0, .w = 470,
             .h = 40, .font = "ht_20_lc", .color = "red"},
            {.index_type = T::Label, .name = "text_panel", .x = 60, .y = kHeaderY + 40, .w = 520, .h = 180,
             .font = "ht_24_cc", .color = "white", .visible = false},
            {.index_type = T::Label, .name = "list_title", .x = 40, .y = kListY - kTitleAbove, .w = kListW, .h = 40,
             .font = "ht_26_cc", .color = "navajowhite"},
            {.index_type = T::ScrollWidget, .name = "list", .x = (kWidth - kListW) / 2, .y = kListY, .w = kListW,
             .h = kListH, .clip = true},
        },
    };
}

// ---- life ----

void FunTipsFrame::onLoad() {
    // The template's controls fill mElemList first, and createControls then adds the guide's own
    // to it. The return button subscribed below comes from the template.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    createControls();
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &FunTipsFrame::onClickReturn, this);
    // A fresh load has no approach buttons yet; refreshButton makes them when they are needed and
    // raises this count.
    madeButtons_ = 0;
    // Registered on load and not on show, because the windows that end a jump are hidden while the
    // guide itself is out of sight.
    RegisterEvent(EventDefine::UI_HIDE, &FunTipsFrame::onUIHide, this);
    RegisterEvent(EventDefine::COMBAT_END, &FunTipsFrame::onCombatEnd, this);
    RegisterEvent(EventDefine::UI_SHOW, &FunTipsFrame::onUIShow, this);
}

void FunTipsFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::UI_HIDE, &FunTipsFrame::onUIHide, this);
    UnRegisterEvent(EventDefine::COMBAT_END, &FunTipsFrame::onCombatEnd, this);
    UnRegisterEvent(EventDefine::UI_SHOW, &FunTipsFrame::onUIShow, this);
    // Also takes off the mouse handler, which is registered separately while the hero walks to a
    // chapter map.
    stopWalkWatch();
    callFrame.clear();
    saveValueList.clear();
    showIndex = 0;
    madeButtons_ = 0;
}

void FunTipsFrame::onShow() {
    BaseWnd::onShow();
    // Removes a slide left over from an earlier show or close, so two controllers do not move the
    // frame at once.
    stopSlides();
    ControllerRef slide = ui_util::CreateControllerPosition(mRootFrame, ui::MoveType::Inertial, kSlideMs, -kWidth, 0,
                                                            0, 0, ui::MoveXYType::Frame);
    // Kept so that onSlideFinish can tell the end of the slide-in from the end of the slide-out,
    // as both report to it.
    slideIn_ = slide.id;
    ui_util::SubscribeEvent(slide.controller.get(), ui::UiEvent::ControllerFinish, &FunTipsFrame::onSlideFinish, this);
    if (auto* list = elem<ui::ScrollArea>("list")) list->scrollTo(0, 0);
    // Each showing starts unmarked. An approach that should bring the callers back later marks the
    // level again when it is clicked.
    markLevel(false);
}

void FunTipsFrame::onHide() {
    BaseWnd::onHide();
    stopSlides();
    // From here on onUIHide reacts to other windows again; while the guide is open it ignores
    // them.
    isFuntips = false;
    itemTips.clear();
    if (auto* tips = elem<ui::RichDisplayer>("item_tips")) tips->clear();
    // Just a close by the return button steps back a level. A hide after a chosen approach keeps
    // showIndex, so the callers stored there can still be found when the jump ends.
    if (clickClose && showIndex > 0) --showIndex;
    clickClose = false;
}

// Setting the ids to 0 matters as much as removing the controllers: a finish event that still
// arrives for a removed slide no longer matches and is ignored.
void FunTipsFrame::stopSlides() {
    for (int64_t* id : {&slideIn_, &slideOut_}) {
        if (*id && mRootFrame) ui_util::RemoveController(mRootFrame, *id);
        *id = 0;
    }
}

// ---- opening ----

Value FunTipsFrame::layerCall(const std::string& operation, const Value& args) {
    // Lets other layers drive the guide by operation name with plain values. Names not handled
    // here go on to BaseWnd.
    if (operation == "setIsOpenCopyCard") {
        setIsOpenCopyCard(args.truthy());
        return Value();
    }
    if (operation != "open") return BaseWnd::layerCall(operation, args);
    FunTipsFrame* guide = open(args.get("request"), args.get("callers"), args.get("qualityIndex"));
    // The goal is stored after opening and just when one was given, so a call without a goal does
    // not overwrite an earlier one.
    if (guide && !args.get("goal").isNil()) guide->setNeedItemFinish(args.get("goal"));
    return Value(guide != nullptr);
}

FunTipsFrame* FunTipsFrame::open(const Value& request, const Value& callers, const Value& qualityIndex) {
    auto* guide = WngMrg::getInstance()->getWindow<FunTipsFrame>("FunTipsFrame");
    if (!guide) return nullptr;
    // Loaded before SHOW_Action, and the guide is returned so that the caller can still set a goal
    // on it. Null means the window manager gave no such window.
    guide->loadWnd();
    guide->SHOW_Action(request, callers, qualityIndex);
    return guide;
}

void FunTipsFrame::SHOW_Action(const Value& request, const Value& callers, const Value& qualityIndex) {
    // Set before the callers are hidden below, so that onUIHide does not take their hiding for the
    // end of a jump and drop the names just stored.
    isFuntips = true;
    isOpenCopyCard = false;
    ++showIndex;
    // The lookup adds an empty list for a level not used yet. Callers of repeated openings are
    // kept apart by level, so closing an inner guide does not show the outer one's callers.
    std::vector<std::string>& level = callFrame[showIndex];
    auto hideCaller = [&level](const std::string& name) {
        // The name is stored even if the window is not visible now, so closing the guide will show
        // it all the same.
        level.push_back(name);
        if (WngMrg::getInstance()->isVisible(name)) WngMrg::getInstance()->hideWindow(name);
    };
    if (callers.isText()) {
        hideCaller(callers.text());
    } else if (callers.isTable()) {
        for (size_t i = 1; i <= callers.len(); ++i) hideCaller(callers.get(static_cast<int64_t>(i)).toString());
    } else {
        level.clear();
    }
    if (!qualityIndex.isNil()) quality_index = qualityIndex;
    loadWnd();
    // BuildList writes into controls, so the window has to be loaded by now. Showing it last means
    // it appears with its new content.
    BuildList(request);
    showWnd();
}

// The goal is a list: the item entry at 1, the amount wanted at 2, and at 3 a value handed on to
// ItemCount.
void FunTipsFrame::setNeedItemFinish(const Value& goal) { saveItemFinishList = goal; }

// ---- building the list ----

void FunTipsFrame::BuildList(const Value& request) {
    for (const char* name : {"item_panel", "legend_banner", "legend_slot", "text_panel", "warning"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    // Buttons are reused between requests. Hiding all that were made first means that, after a
    // list of 5, a list of 3 leaves buttons 4 and 5 hidden.
    for (size_t i = 1; i <= madeButtons_; ++i)
        if (ui::Control* c = mElemList[buttonName(i)]) c->setVisible(false);
    saveItemUseLevel = Value();
    saveItemUID = Value();
    itemTips.clear();

    // The order is fixed. The request names the event and id that pick the config row, the row's
    // stage lists are then cut down, the buttons are built from what is left, and the header needs
    // the tip text found along with the row.
    readRequest(request);
    lisent_list = chooseApproaches();
    pickStages();
    buildButtons();
    refreshHeader();
}

void FunTipsFrame::readRequest(const Value& request) {
    // The request is a list with the event name at 1. {"item", 50001} sets eventId to 50001 and
    // leaves quality nil, while {"hero_level"} leaves eventId at 0.
    event = request.get(1).toString();
    eventId = 0;
    quality = Value();
    if (event == "item") {
        eventId = request.get(2);
        quality = request.get(3);
    } else if (event == "pet_level") {
        // A pet request carries the pet at 2, the level to reach at 3 and the item to put on at 4.
        // clickPetLevel uses all three.
        eventId = request.get(2);
        saveItemUseLevel = request.get(3);
        saveItemUID = request.get(4);
    } else if (event == "equipment") {
        eqType = request.get(2).toString();
    }
}

Value FunTipsFrame::chooseApproaches() {
    const Value rows = GetDataTable("FunTipsConfig");
    Value chosen;
    if (rows.isTable()) {
        // The loop goes on after a match, so if several rows fit the last one visited is taken.
        // Rows are matched by type, and for an item by entryId as well.
        for (const auto& [key, row] : *rows.tablePtr()) {
            if (row.get("type").toString() != event) continue;
            if (event == "item" && row.get("entryId") != eventId) continue;
            chosen = row;
        }
    }
    Value copy = Value::table();
    if (chosen.isNil()) {
        Log::Error("FunTipsFrame: no FunTipsConfig row for %s %s", event, eventId.toString());
        // An empty table and not nil, so the later steps find no lists and the guide opens without
        // buttons.
        return copy;
    }
    // The table's own row stays as it is: the lists are copied too.
    const Value approach = chosen.get("approach");
    if (approach.isTable()) {
        // The approach set mixes plain entries at number keys with named lists such as "fight".
        // Named lists are copied one level deep, and everything else is taken over as it is.
        for (const auto& [k, v] : *approach.tablePtr()) {
            if (!v.isTable()) {
                copy.set(k, v);
                continue;
            }
            Value list = Value::table();
            for (const auto& [ik, iv] : *v.tablePtr()) list.set(ik, iv);
            copy.set(k, list);
        }
    }
    if (event == "item") itemTips = chosen.get("showTips").toString();
    return copy;
}

// Cuts the stage lists to a few useful stages. The picks replace the lists in the copy made by
// chooseApproaches, so the config table keeps its full lists.
void FunTipsFrame::pickStages() {
    const CampaignSystem& campaign = *CampaignSystem::getInstance();
    Value fight = lisent_list.get("fight");
    if (fight.isTable()) {
        // For a request other than an item this stays empty, so the stage list yields no buttons.
        // A plain "fight" entry is not affected and still gets its general button.
        std::vector<Value> picks;
        if (event == "item") {
            const int open = campaign.getCurOpenCampaign();
            std::vector<int> reached, unreached;
            // A stage counts as reached when its id is not above the current open one. With stage
            // 12 open, the list 3, 8, 12, 15, 20, 30 gives the picks 12, 8, 15, 20: the two
            // highest reached, then the two lowest not reached.
            for (int id : stageList(fight)) (id <= open ? reached : unreached).push_back(id);
            // Sorting through reverse iterators puts the highest id first.
            std::sort(reached.rbegin(), reached.rend());
            std::sort(unreached.begin(), unreached.end());
            for (size_t i = 0; i < 2 && i < reached.size(); ++i) picks.push_back(reached[i]);
            for (size_t i = 0; i < 2 && i < unreached.size(); ++i) picks.push_back(unreached[i]);
        }
        lisent_list.set("fight", listOf(picks));
    }
    Value star = lisent_list.get("starfight");
    if (star.isTable()) {
        std::vector<int> ids = stageList(star);
        std::sort(ids.begin(), ids.end());
        std::vector<Value> picks;
        // Takes the two lowest stages that still lack a star. If stage 2 has 3 stars, stage 5 has
        // 1 and stage 9 has none, the picks are 5 and 9.
        for (int id : ids) {
            if (picks.size() == 2) break;
            if (campaign.getCampaignStarLevel(id).first < 3) picks.push_back(id);
        }
        lisent_list.set("starfight", listOf(picks));
    }
}

void FunTipsFrame::buildButtons() {
    btn_event.clear();
    std::vector<std::string> strings;
    // Collects the plain entries at the number keys. They are matched by name below and give a
    // button without a stage.
    for (size_t i = 1; i <= lisent_list.len(); ++i) strings.push_back(lisent_list.get(static_cast<int64_t>(i)).toString());
    // The second value must be above 0 for a make button to exist at all. The first value decides
    // later, in enabled(), whether it can be pressed.
    const bool makeable = ItemSystem::getInstance()->checkLevelMake(eventId, quality).second > 0;
    for (const std::string& kind : kindOrder()) {
        if (kind == "make" && !makeable) continue;
        const Value list = lisent_list.get(kind);
        if (list.isTable() && list.len() > 0) {
            // A chapter entry makes one button for a range, from the stage at 1 to the stage at 2,
            // where other lists make one button per entry.
            if (kind == "copyCard") {
                btn_event.push_back({kind, list.get(1), list.get(2)});
            } else {
                for (size_t i = 1; i <= list.len(); ++i) btn_event.push_back({kind, list.get(static_cast<int64_t>(i)), {}});
            }
        }
        for (const std::string& s : strings)
            if (s == kind) btn_event.push_back({kind, {}, {}});
    }
    if (event == "item") {
        auto make = std::find_if(btn_event.rbegin(), btn_event.rend(), [](const Approach& a) { return a.kind == "make"; });
        // Moves the make button to the top and keeps the order of the rest: fight, fight, make,
        // task becomes make, fight, fight, task. A reverse iterator's base() is one past its
        // element, hence the - 1.
        if (make != btn_event.rend()) std::rotate(btn_event.begin(), make.base() - 1, make.base());
    }
    auto* list = elem<ui::ScrollArea>("list");
    // Button numbers start at 1, so button 1 stands for btn_event[0]. onClickBtn relies on the
    // same shift.
    for (size_t i = 0; i < btn_event.size(); ++i) refreshButton(i + 1, btn_event[i]);
    if (list) list->setContentSize(kListW, kButtonStep * static_cast<float>(btn_event.size()));
}

void FunTipsFrame::refreshButton(size_t index, const Approach& approach) {
    const std::string name = buttonName(index);
    ui::Control* button = mElemList[name];
    // A button is created the first time its number is needed and reused afterwards. Its place
    // depends on the number alone, so just text and state have to be refreshed.
    if (!button) {
        ui::Control* list = mElemList["list"];
        if (!list) return;
        const ElemInfo info{.index_type = ui::ControlType::Button, .name = name, .parent = "list", .x = 0,
                            .y = kButtonStep * static_cast<float>(index - 1), .w = kListW, .h = 90,
                            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                            .event_name = ui::UiEvent::MouseUp, .fun_index = &FunTipsFrame::onClickBtn};
        ui_util::CreateElem({info}, mRootFrame, mElemList, this, list);
        // Looked up again because CreateElem puts the new control into mElemList.
        button = mElemList[name];
        madeButtons_ = std::max(madeButtons_, index);
        if (!button) return;
    }
    button->setVisible(true);
    button->setTitle(label(approach));
    button->setEnabled(enabled(approach));
    // Stage approaches lower the invitation window to the normal layer while the guide is open.
    // onUIHide raises it to the top again when a marked jump ends.
    if (approach.kind == "fight" && !approach.value.isNil()) setFateInviteLayer(ui::Layer::Normal);
    else if (approach.kind == "starfight" || approach.kind == "copyCard") setFateInviteLayer(ui::Layer::Normal);
}

// ---- header ----

void FunTipsFrame::refreshHeader() {
    ui::Control* title = mElemList["list_title"];
    ui::Control* text = mElemList["text_panel"];
    ui::Control* list = mElemList["list"];
    // The controls are reused, so the ordinary places are restored first; refreshItemHeader shifts
    // them again if the new item is a legend.
    if (list) list->setSize(kListW, kListH), list->setPos(list->x(), kListY);
    if (ui::Control* back = mElemList["tips_panel"]) back->setPos(back->x(), kHeaderY);
    if (title) title->setPos(title->x(), kListY - kTitleAbove);
    if (auto* tips = elem<ui::RichDisplayer>("item_tips")) {
        tips->clear();
        if (!itemTips.empty()) fillTipText(tips, itemTips, "ht_20_lc", 0);
    }
    if (event == "item") {
        if (title) title->setTitle(Localize_cns("FUNTIPS_HIMI10"));
        const Value item = ItemSystem::getInstance()->getItemTemplateInfo(eventId);
        if (item.isTable()) refreshItemHeader(item);
        else Log::Error("FunTipsFrame: no ItemConfig row for item %s", eventId.toString());
        return;
    }
    // Requests other than an item have no item panel. They show a sentence in the text panel,
    // chosen by the event.
    if (title) title->setTitle(Localize_cns(event == "equipment" ? "FUNTIPS_HIMI10" : "FUNTIPS_HIMI11"));
    if (text) {
        text->setVisible(true);
        text->setTitle(Localize_cns(event == "equipment"   ? "EQUIPMENT_IS_EMPTY"
                                    : event == "pet_level" ? "FUNTIPS_HIMI9"
                                                           : "FUNTIPS_HIMI8"));
    }
}

void FunTipsFrame::refreshItemHeader(const Value& item) {
    ui::Control* panel = mElemList["item_panel"];
    ui::Control* frame = mElemList["item_frame"];
    ui::Control* icon = mElemList["item_icon"];
    ui::Control* plate = mElemList["item_plate"];
    ui::Control* name = mElemList["item_name"];
    ui::Control* level = mElemList["item_level"];
    ui::Control* warning = mElemList["warning"];
    ui::Control* banner = mElemList["legend_banner"];
    ui::Control* slot = mElemList["legend_slot"];
    ui::Control* list = mElemList["list"];
    // The header is drawn completely or not at all. The list, its title and the backdrop are not
    // part of this test and are checked where they are used.
    if (!panel || !frame || !icon || !plate || !name || !level || !warning || !banner || !slot) return;
    panel->setVisible(true);
    const std::string itemName = item.get("name").toString();
    const int64_t type = item.get("type").toInteger();
    const int64_t itemQuality = item.get("quality").toInteger();
    // Taken from the item's own quality in the config, not from the quality the request asked for.
    const bool legend = itemQuality == opEquipQuality::Orange || itemQuality == opEquipQuality::Green;
    const bool equipment = type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END;

    // A legend item has a fixed orange look; for the others the frame and the name colour follow
    // the requested quality.
    auto [frameImage, nameColor] = legend ? std::pair<const char*, const char*>{"kuang_5", "orange"} : qualityLook(quality);
    name->setTitle(itemName);
    name->setFont("ht_26_lc");
    name->setTitleColor(ui::colorByName(nameColor));
    // Makes room for the banner and slot image above the panel: 110 becomes 180 for a legend. The
    // backdrop is then set to the same height.
    panel->setPos(panel->x(), kHeaderY + (legend ? kLegendShift : 0));
    if (ui::Control* back = mElemList["tips_panel"]) back->setPos(back->x(), panel->y());
    banner->setVisible(legend);
    slot->setVisible(legend);
    slot->setImage(slotImage(type));
    if (legend && list) list->setSize(kListW, kLegendListH), list->setPos(list->x(), kListY + kLegendShift);
    if (ui::Control* title = mElemList["list_title"]; legend && title)
        title->setPos(title->x(), kListY + kLegendShift - kTitleAbove);

    // A material shows a coloured plate with its name on it in place of the frame and icon.
    const bool material = type == opItemType::ITEM_TYPE_MATERIAL;
    frame->setVisible(!material);
    icon->setVisible(!material);
    plate->setVisible(material);
    if (material) {
        plate->setImage(plateImage(item.get("sucaitype").toInteger()));
        plate->setTitle(itemName);
        // Has to come after the general font and colour were set above, which it replaces for
        // materials. Those settings in turn undo this look when the next item is not a material.
        name->setFont("ht_20_lc");
        name->setTitleColor(ui::colorByName("saddlebrown"));
    } else {
        frame->setImage(frameImage);
        icon->setImage("item_" + item.get("Icon").toString());
    }

    // Cleared before the equipment test, so a level or warning from an earlier item does not stay
    // on the panel.
    level->setTitle("");
    warning->setVisible(false);
    if (!equipment) return;
    const int64_t enhance = item.get("enhanceLevel").toInteger();
    // An item without an enhance level, or with one below 1, is shown as level 1.
    level->setTitle(Localize_cns("EQUIP_INTENSIFY_TIPS13") + std::to_string(enhance > 0 ? enhance : 1));
    const char* qualityKey = quality_index.isNil() ? nullptr : qualityTextKey(quality_index.toInteger());
    if (!qualityKey) return;
    warning->setVisible(true);
    if (ui::Control* line = mElemList["warning_text"])
        line->setTitle(format(Localize_cns("FUNTIPS_HIMI13"), Localize_cns(qualityKey), itemName));
}

// ---- closing and return rules ----

void FunTipsFrame::onClickReturn(const Value&) {
    // Set before closing, because onHide reads it to decide whether to step back a level.
    clickClose = true;
    closeGuide(true);
}

void FunTipsFrame::closeGuide(bool animate) {
    if (animate && isVisible() && mRootFrame) {
        // On the animated way the rest of the closing waits for onSlideFinish. A hidden guide
        // cannot slide, so it falls through to the direct way.
        stopSlides();
        ControllerRef slide = ui_util::CreateControllerPosition(mRootFrame, ui::MoveType::Inertial, kSlideMs, 0, 0,
                                                                kWidth, 0, ui::MoveXYType::Frame);
        slideOut_ = slide.id;
        ui_util::SubscribeEvent(slide.controller.get(), ui::UiEvent::ControllerFinish, &FunTipsFrame::onSlideFinish,
                                this);
        return;
    }
    // The callers must be shown before the guide is hidden, since onHide may lower showIndex and
    // the names would then be looked up under the wrong level.
    showCallers();
    // After a jump the guide is already hidden, and showing the callers was all there was to do.
    if (!isVisible()) return;
    _hideWnd();
    saveItemFinishList = Value();
}

void FunTipsFrame::onSlideFinish(const Value& args) {
    const int64_t id = args["id"].toInteger();
    if (id == slideIn_) slideIn_ = 0;
    // The end of the slide-in stops here. The second test keeps an id of 0 from matching while no
    // slide-out is running.
    if (id != slideOut_ || !slideOut_) return;
    slideOut_ = 0;
    showCallers();
    if (isVisible()) _hideWnd();
    saveItemFinishList = Value();
}

void FunTipsFrame::showCallers() {
    auto it = callFrame.find(showIndex);
    if (it == callFrame.end()) return;
    // The names are taken out and the stored list emptied before any window is shown, so anything
    // those windows set off finds nothing left to show for this level.
    const std::vector<std::string> names = std::move(it->second);
    it->second.clear();
    for (const std::string& name : names)
        if (!WngMrg::getInstance()->isVisible(name)) WngMrg::getInstance()->showWindow(name);
}

void FunTipsFrame::onUIHide(const Value& args) {
    if (!WngMrg::getInstance()->getWngMrgRunState()) return;
    BaseWnd* window = windowOf(args);
    const std::string name = window ? window->classname() : "";
    // After a fight the goal is tested first. Once it is reached the normal return rules below are
    // skipped for this event.
    if (name == "FightPrizeFrame" && !saveItemFinishList.isNil() && checkGoalAfterFight()) return;
    // Hides are ignored while the guide is open and while a trip to a chapter map is under way, as
    // neither means that the jump has ended.
    if (isFuntips || isOpenCopyCard) return;
    const bool callBackWindow =
        std::any_of(std::begin(kCallBackWindows), std::end(kCallBackWindows), [&](const char* n) { return name == n; });
    // A marked jump ends when one of the listed windows closes: the callers return at once,
    // without a slide. On an unmarked level the hiding of any window makes the guide forget that
    // level's callers.
    if (callBackWindow && levelCallBack() && callFrame.count(showIndex)) {
        setFateInviteLayer(ui::Layer::Top);
        closeGuide(false);
    } else if (!levelCallBack()) {
        auto it = callFrame.find(showIndex);
        if (it != callFrame.end()) it->second.clear();
    }
}

void FunTipsFrame::onUIShow(const Value& args) {
    BaseWnd* window = windowOf(args);
    if (!window || window->classname() != "CopyCardFrame") return;
    // The chapter map has appeared, so the walk is over and a later press should no longer cancel
    // the trip. The goal is then tested, since the items may already be there.
    stopWalkWatch();
    checkGoalOnChapterMap();
}

bool FunTipsFrame::goalReached() const {
    const Value entry = saveItemFinishList.get(1);
    const Value need = saveItemFinishList.get(2);
    // A goal without an entry or an amount counts as not reached, so an incomplete goal does not
    // close any window.
    if (entry.isNil() || need.isNil()) return false;
    return ItemSystem::getInstance()->ItemCount(entry, saveItemFinishList.get(3), "equal") >= need.toInteger();
}

void FunTipsFrame::checkGoalOnChapterMap() {
    if (!saveItemFinishList.isTable() || !goalReached()) return;
    isOpenCopyCard = false;
    // The goal is dropped before the window is hidden, so the hide event that follows does not
    // test it again.
    saveItemFinishList = Value();
    WngMrg::getInstance()->hideWindow("CopyCardFrame");
}

bool FunTipsFrame::checkGoalAfterFight() {
    if (!saveItemFinishList.isTable() || !goalReached()) return false;
    WngMrg& wm = *WngMrg::getInstance();
    // The windows are closed and the goal dropped when both are visible. The result is true
    // whenever the goal is reached, even if nothing had to be closed.
    if (wm.isVisible("CopyCardFrame") && wm.isVisible("CampaignInfoFrame")) {
        isOpenCopyCard = false;
        saveItemFinishList = Value();
        wm.hideWindow("CampaignInfoFrame");
        wm.hideWindow("CopyCardFrame");
    }
    return true;
}

std::vector<std::string> FunTipsFrame::getLevelCallers(int level) const {
    // Uses find and not the index operator, so asking about an unknown level does not create it.
    const auto it = callFrame.find(level);
    return it == callFrame.end() ? std::vector<std::string>() : it->second;
}

bool FunTipsFrame::getLevelCallBack() const {
    const auto it = saveValueList.find(showIndex);
    return it != saveValueList.end() && it->second;
}

void FunTipsFrame::onCombatEnd(const Value&) {
    if (!isOpenCopyCard) return;
    auto* chapters = windowNamed<CopyCardFrame>("CopyCardFrame");
    if (!chapters) return;
    // The button pressed last, counted from 1. If the index fits no button, the chapter map opens
    // without a stage.
    const Approach* last = ClickBtnIndex >= 1 && static_cast<size_t>(ClickBtnIndex) <= btn_event.size()
                               ? &btn_event[static_cast<size_t>(ClickBtnIndex) - 1]
                               : nullptr;
    // A chapter trip returns to the map as it stands, while a stage approach opens it at the stage
    // that was chosen.
    if (!last || last->kind == "copyCard") chapters->showCopyCard();
    else chapters->showCopyCard(Value(), Value(), last->value);
}

// ---- walk ----

void FunTipsFrame::goToCampaignArea() {
    const int mapId = MapSystem::getInstance()->getMapId();
    const std::optional<MapCampaignArea> area = MapCampaignList(mapId);
    if (!area) return;
    CampaignSystem::getInstance()->setCurCampaign();
    HeroActor* hero = GetHero();
    if (!hero) return;
    const HeroActor::Cell cell = hero->getCell();
    // Near enough means within w and h of the area's x and y in either direction: with x 40 and w
    // 6, columns 34 to 46 count. The chapter map then opens at once, and otherwise the hero walks
    // to the middle, here column 43.
    if (std::abs(cell.x - area->x) <= area->w && std::abs(cell.y - area->y) <= area->h) {
        if (auto* chapters = windowNamed<CopyCardFrame>("CopyCardFrame")) chapters->showCopyCard(mapId, getOpenChapterId());
        return;
    }
    Command_Move(area->x + area->w / 2, area->y + area->h / 2, MOVE_DELAY_TIME);
}

void FunTipsFrame::startWalkWatch(const Value& chapterId) {
    // A saved chapter id also serves as the sign that the handler is registered. A second start
    // therefore changes nothing, and the handler is not registered twice.
    if (!saveMouseDownEvent.isNil()) return;
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &FunTipsFrame::onRootMouseDown, this);
    saveMouseDownEvent = chapterId;
}

void FunTipsFrame::stopWalkWatch() {
    if (saveMouseDownEvent.isNil()) return;
    // Back to nil first, which makes further calls do nothing until the next start.
    saveMouseDownEvent = Value();
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &FunTipsFrame::onRootMouseDown, this);
}

void FunTipsFrame::onRootMouseDown(const Value&) {
    if (saveMouseDownEvent.isNil()) return;
    if (HeroActor* hero = GetHero()) {
        // A press anywhere gives the player control again: the hero is stopped and ordered to the
        // cell he stands on, and the trip is cancelled, so a later hide is judged by the normal
        // rules.
        hero->moveStop();
        const HeroActor::Cell cell = hero->getCell();
        Command_Move(cell.x, cell.y);
    }
    isOpenCopyCard = false;
    markLevel(false);
    stopWalkWatch();
}

// ---- approaches ----

std::string FunTipsFrame::label(const Approach& a) const {
    const CampaignSystem& campaign = *CampaignSystem::getInstance();
    auto stageLabel = [&](const char* key, const Value& stage) {
        std::string text = format(Localize_cns(key), campaign.getCampaignName(stageOf(stage)));
        // A closed stage is still listed, with this addition to its name. enabled() keeps its
        // button from being pressed.
        if (!campaign.isCampaignOpen(stageOf(stage))) text += Localize_cns("FUNTIPS_HIMI12");
        return text;
    };
    // The kinds with their own text come before the map lookup, since the map has no entries for
    // them.
    if (a.kind == "starfight") return stageLabel("FUNTIPS_HIMI21", a.value);
    if (a.kind == "fight") return a.value.isNil() ? plainText("FUNTIPS_HIMI6") : stageLabel("FUNTIPS_HIMI2", a.value);
    if (a.kind == "make")
        return format(Localize_cns("FUNTIPS_HIMI1"), ItemSystem::getInstance()->checkLevelMake(eventId, quality).second);
    if (a.kind == "copyCard")
        return format(Localize_cns("FUNTIPS_HIMI2"), campaign.getCampaignName(stageOf(a.value)) + "-" +
                                                         campaign.getCampaignName(stageOf(a.last)));
    if (a.kind == "hundun_smallBoss") {
        const int64_t entry = eventId.toInteger();
        return plainText(entry == 50001 || (entry >= 30001 && entry <= 30010) ? "FUNTIPS_HIMI26" : "FUNTIPS_HIMI24");
    }
    auto it = plainLabels().find(a.kind);
    // A kind without a text shows its own name, so a new kind in the config appears on its button
    // and not as a blank.
    return it == plainLabels().end() ? a.kind : plainText(it->second);
}

bool FunTipsFrame::enabled(const Approach& a) const {
    const CampaignSystem& campaign = *CampaignSystem::getInstance();
    const GuideSystem& guide = *GuideSystem::getInstance();
    if (a.kind == "starfight" || a.kind == "copyCard") return campaign.isCampaignOpen(stageOf(a.value));
    if (a.kind == "fight") return a.value.isNil() || campaign.isCampaignOpen(stageOf(a.value));
    if (a.kind == "make") return ItemSystem::getInstance()->checkLevelMake(eventId, quality).first;
    if (a.kind == "tiankongzhita") return guide.isFuncOpen(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA);
    if (a.kind == "hundun" || a.kind == "hundun_boss" || a.kind == "hundun_smallBoss")
        return guide.isFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN);
    // Needs both the opened function and membership: a faction of 0 means the hero belongs to
    // none.
    if (a.kind == "juntuan")
        return guide.isFuncOpen(GuideFuncDefine::FIELD_FUNC_JUNTUAN) && GetHeroProperty("faction").toInteger() != 0;
    // Kinds without a rule above are enabled, apart from these two, which are shown as information
    // and cannot be pressed.
    return a.kind != "equiplotto" && a.kind != "activity";
}

void FunTipsFrame::onClickBtn(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    const std::string name = button->name();
    // Skips the three-letter prefix of the button name. A result outside the list, including the 0
    // that atoi gives for no digits, is refused on the next line.
    const int index = std::atoi(name.c_str() + 3);
    if (index < 1 || static_cast<size_t>(index) > btn_event.size()) return;
    ClickBtnIndex = index;
    if (auto* selector = windowNamed<SelectEquipmentFrame>("SelectEquipmentFrame")) selector->setNeedReshow(false);
    // A copy, because click() works on a reference and a rebuild of btn_event while it runs would
    // leave that reference dangling.
    const Approach approach = btn_event[static_cast<size_t>(index) - 1];
    // Hide asks for the guide to be hidden here. StayOpen keeps it on the screen, and Hidden means
    // the branch has dealt with the guide itself.
    if (click(approach) == Outcome::Hide && isVisible()) hideWnd();
}

FunTipsFrame::Outcome FunTipsFrame::click(const Approach& a) {
    const std::string& k = a.kind;
    WngMrg& wm = *WngMrg::getInstance();
    if (k == "xianji2") {
        wm.showWindow("HeroUpgradeFrame");
        markLevel(true);
    } else if (k == "xianji") {
        // Without a pet there is nothing to level. An eventId of 0 is what readRequest leaves when
        // the request names none.
        if (eventId.isNil() || eventId.toInteger() == 0) return Outcome::StayOpen;
        clickPetLevel();
    } else if (k == "starfight" || (k == "fight" && !a.value.isNil())) {
        if (refusedInFieldArea()) return Outcome::StayOpen;
        if (auto* chapters = windowNamed<CopyCardFrame>("CopyCardFrame")) chapters->showCopyCard(Value(), Value(), a.value);
        // Makes onCombatEnd reopen the chapter map after the fight. The star stages do not set it,
        // so no map opens by itself after those.
        if (k == "fight") isOpenCopyCard = true;
        markLevel(true);
    } else if (k == "fight") {
        if (refusedInFieldArea()) return Outcome::StayOpen;
        goToCampaignArea();
    } else if (k == "make") {
        clickMake();
    } else if (k == "tiankongzhita") {
        clickSkyTower();
    } else if (k == "hundun" || k == "hundun_boss" || k == "hundun_smallBoss") {
        return clickChaosWorld();
    } else if (k == "jiaoyi") {
        if (auto* buy = loadedWindow<GoodBuyFrame>("GoodBuyFrame")) {
            buy->showWnd();
            buy->shortcut(eventId);
        }
        markLevel(true);
    } else if (k == "task") {
        if (refusedInFieldArea()) return Outcome::StayOpen;
        if (auto* trace = windowNamed<TaskTraceFrame>("TaskTraceFrame")) {
            trace->showWnd();
            trace->onClickButton();
        }
    } else if (k == "goumai") {
        gold_power_buy::open(1);
        markLevel(true);
    } else if (k == "juntuan") {
        if (GetHeroProperty("faction").toInteger() == 0) {
            tip("NOT_IN_ANY_FACTIONS");
        } else {
            Icon_OpenLoadedWindows("LegionFrame");
            markLevel(true);
        }
    } else if (k == "copyCard") {
        return clickCopyCard(a);
    } else if (k == "faction_copyCard") {
        clickLegionDungeon();
    } else if (k == "jingjichang") {
        Icon_OpenLoadedWindows("ChampionStoreFrame");
        if (auto* store = windowNamed<ChampionStoreFrame>("ChampionStoreFrame")) store->showByType(1);
    } else if (k == "activity_boss") {
        if (auto* activity = loadedWindow<ActivityFrame>("ActivityFrame")) {
            activity->showFrameWithTitle("FinalBossWindow", Localize_cns("FINAL_DRAGON"), true);
            activity->showWnd();
        }
    } else if (k == "exchange") {
        if (auto* dust = loadedWindow<DustToLegendFrame>("DustToLegendFrame")) {
            // Placed on the wanted equipment type before it is shown, so it opens at the right
            // spot.
            dust->setPos("qualityRare", eqType);
            dust->showWnd();
        }
    } else if (k == "lightTemple") {
        return clickPushedPage("LightTempleWindow", "LIGHT_TEMPLE_CONTENT2");
    } else if (k == "CampWar") {
        return clickPushedPage("CampWarWindow", "CAMPWAR_TEMPLE_CONTENT2");
    } else if (k == "LegionWar") {
        return clickPushedPage("LegionWarfareWindow", "LEGION_WARFARE_CONTENT1");
    } else if (k == "spaceTime") {
        wm.showWindow("SpaceTimeFrame");
    } else if (isFastJump(k)) {
        FastJumpSystem::getInstance()->doFastJump(k);
    }
    // Reached by the branches that returned nothing special, and also by a kind without a branch,
    // for which the guide just closes.
    return Outcome::Hide;
}

void FunTipsFrame::clickPetLevel() {
    auto* levelling = loadedWindow<ImmolationFrame>("ImmolationFrame");
    if (!levelling) return;
    // Local copies for the callback below, which may run after the guide has served another
    // request and replaced its members.
    const Value pet = eventId;
    const Value target = saveItemUseLevel;
    const Value item = saveItemUID;
    levelling->setSubordinateId(pet, target, [pet, target, item] {
        const Value info = PetSystem::getInstance()->getPetInfo(pet);
        // The item is put on once the pet has the level it needs. With a target of 30 a pet at 29
        // sends nothing, and a pet that can no longer be found sends nothing either.
        if (!info.isTable() || info.get("level").toInteger() < target.toInteger()) return;
        sendPetSetEquip(pet.toInteger(), item.toInteger());
    });
    levelling->showWnd();
    markLevel(true);
}

void FunTipsFrame::clickMake() {
    const Value item = ItemSystem::getInstance()->getItemTemplateInfo(eventId);
    const std::string forge = item.isTable() ? forgeOf(item.get("type").toInteger()) : "";
    // An item of no forge type is refused like one whose make level no longer holds.
    if (!ItemSystem::getInstance()->checkLevelMake(eventId, quality).first || forge.empty()) {
        tip("FUNTIPS_HIMI7");
        return;
    }
    BaseWnd* window = WngMrg::getInstance()->getWindow(forge);
    if (!window) return;
    window->loadWnd();
    window->showWnd();
    // The forges are told apart by class to reach shoutcut, which moves to the item. It is called
    // after loading and showing, when the window's controls exist.
    if (auto* w = dynamic_cast<WeaponMakeFrame*>(window)) w->shoutcut(eventId, quality);
    else if (auto* a = dynamic_cast<AccessoriesMakeFrame*>(window)) a->shoutcut(eventId, quality);
    else if (auto* r = dynamic_cast<ArmorMakeFrame*>(window)) r->shoutcut(eventId, quality);
    else if (auto* j = dynamic_cast<JipinMakeFrame*>(window)) j->shoutcut(eventId, quality);
    markLevel(true);
}

void FunTipsFrame::clickSkyTower() {
    enterTeamActivity(
        ConfigTeamStatus::ACTIVITY_1,
        [] {
            // The activity is looked up when the callback runs and not when the button is pressed.
            // If there is none of this class, no start is requested.
            if (auto* tower = dynamic_cast<SkyTowerActivity*>(GetActivity(ActivityDefine::SkyTower))) tower->requestStart();
        },
        [] {
            sendDailyEnterNoticeRet(opDailyIndex::Six);
        });
}

FunTipsFrame::Outcome FunTipsFrame::clickChaosWorld() {
    BrokenHistoryActivity* field = fieldArea();
    const TeamSystem& team = *TeamSystem::getInstance();
    // In a team the entry goes through the team activity and the guide stays open meanwhile. The
    // level is unmarked, so a later window hide does not bring the callers back.
    if (team.isHaveTeam()) {
        markLevel(false);
        enterTeamActivity(
            ConfigTeamStatus::ACTIVITY_2, [field] { if (field) field->requestStart(); },
            [field] {
                if (!field) return;
                field->requestStart();
                field->showFrameAndSetCallBack(2);
            });
        return Outcome::StayOpen;
    }
    if (refusedInFieldArea()) return Outcome::StayOpen;
    markLevel(false);
    hideWnd();
    PushUIShow(this);
    if (auto* map = loadedWindow<BrokenHistroyFrame>("BrokenHistroyFrame")) {
        map->SetNeedPopShow();
        map->showWnd();
    }
    // The guide was hidden above, before it was pushed, so onClickBtn must not hide it again.
    return Outcome::Hidden;
}

FunTipsFrame::Outcome FunTipsFrame::clickCopyCard(const Approach& a) {
    const Value row = GetDataRow("CampaignConfig", a.value);
    if (!row.isTable()) return Outcome::Hide;
    const Value chapterId = row.get("chapterId");
    // The way to a chapter map is found in steps: the stage gives its chapter, the chapter its
    // map, and the map the entry whose id is sent to enter it.
    const int mapId = CampaignSystem::getInstance()->getMapWithChapterId(static_cast<int>(chapterId.toInteger()));
    Value entry;
    const Value entries = GetDataTable("MapEnterList");
    if (entries.isTable()) {
        for (const auto& [key, e] : *entries.tablePtr()) {
            if (e.get("inMapId").toInteger() == mapId) {
                entry = e;
                break;
            }
        }
    }
    // Set before the guide is hidden. From then on onUIHide ignores hiding windows, so the trip is
    // not mistaken for a finished jump.
    isOpenCopyCard = true;
    markLevel(true);
    startWalkWatch(chapterId);
    if (entry.isNil()) return Outcome::Hide;
    // On the right map the hero just walks. Otherwise the map change is requested, and the world
    // map is told to go on by itself after arriving.
    if (mapId == MapSystem::getInstance()->getMapId()) {
        goToCampaignArea();
        return Outcome::Hide;
    }
    sendMapEnter(entry.get("id").toInteger());
    if (auto* world = windowNamed<WorldMapFrame>("WorldMapFrame")) world->setChangeMapAutoGo(true);
    return Outcome::Hide;
}

void FunTipsFrame::clickLegionDungeon() {
    if (GetHeroProperty("faction").toInteger() == 0) {
        // A hero without a legion is led to the list of legions, since the dungeon belongs to one.
        if (auto* legions = loadedWindow<LegionListFrame>("LegionListFrame"))
            legions->setAndShowByType(2, "SecondMenuFrame/legion");
        return;
    }
    // Both queries go out before the window opens, so the answers are already on their way when it
    // appears.
    ClubSystem::getInstance()->sendGiveClubInfoMessage();
    sendFactionMapQuery();
    Icon_OpenLoadedWindows("LegionActivityFrame");
}

FunTipsFrame::Outcome FunTipsFrame::clickPushedPage(const std::string& page, const std::string& titleKey) {
    if (auto* activity = loadedWindow<ActivityFrame>("ActivityFrame"))
        activity->showFrameWithTitle(page, Localize_cns(titleKey), true);
    pushShowWnd("ActivityFrame", true);
    // Tells onClickBtn to leave the guide alone, as pushShowWnd takes over the change of windows.
    return Outcome::Hidden;
}

}  // namespace rpg
