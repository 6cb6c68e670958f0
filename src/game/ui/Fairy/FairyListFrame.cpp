/*
 * Runs the main fairy window: the current fairy's model, experience, worn equipment and
 * development item, with buttons to the related windows. Opening the window and the fairy and item
 * events lead to refreshFrame(), which copies the fairy list, picks the record at presentIndex and
 * redraws from it. The tap handlers read that record through currentFairy() and either send a
 * request or hand an id to another window. The 3D model is created by the first refresh that needs
 * it and released when the window hides, unloads or is destroyed.
 */
#include "game/ui/Fairy/FairyListFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "game/ui/Fairy/FairyEquipResonanceFrame.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Fairy/FairyRemakeFrame.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kHubW = 640, kHubH = 960;
// The slots start at x = 30, 150, 270 and 390. The resonance seat takes the fifth step, at 30 + 4
// * 120 + 10 = 520.
constexpr float kSlotY = 590, kSlotStep = 120, kSlotX = 30;
constexpr float kBottomY = 730;
constexpr const char* kContent = "content";
constexpr const char* kExpBack = "buXiaJingYandi3";
constexpr const char* kExpFill = "buXiaJingYantiao3";
// The empty slots' pictures, in the slot order of kFairyEquipSlots.
constexpr const char* kHubPictures[4] = {"Wu_wuQi", "Wu_kuiJia", "Wu_touKui", "Wu_xueZi"};

// Ties a bottom button's control name and text key to the member function that its tap calls.
struct BottomButton {
    const char* name;
    const char* titleKey;
    void (FairyListFrame::*handler)(const Value&);
};
// The order here is the order on screen, from left to right. describe() loops over exactly four
// entries, so a change in their number has to be made there too.
const BottomButton kBottomButtons[4] = {
    {"remake", "FAIRY_REMAKE", &FairyListFrame::openRemakeWnd},
    {"exchange", "MAGIC_WEAPON_EXCHANGE", &FairyListFrame::goToExchange},
    {"decompose", "MAGIC_WEAPON_DECOMPOSE", &FairyListFrame::goToDecompose},
    {"strengthen", "MAGIC_WEAPON_STRENGTHEN", &FairyListFrame::goToStrengthen},
};

// Makes a text button in the common style under the content window, so it is hidden with the
// content when there is no fairy. An empty titleKey leaves the text to be set later, as onLoad()
// does for abilityBtn.
ElemInfo button(const char* name, float x, float y, float w, float h, const char* titleKey, const EventHandler& handler) {
    return {.index_type = T::Button, .name = name, .parent = kContent, .x = x, .y = y, .w = w, .h = h, .titleKey = titleKey,
            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
            .fun_index = handler};
}
}  // namespace

WindowDesc FairyListFrame::describe() {
    // The content window comes first because the controls after it name it as their parent.
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = kContent, .x = 0, .y = 0, .w = kHubW, .h = kHubH, .touchPassThrough = true},
        {.index_type = T::Label, .name = "shadow", .parent = kContent, .x = 220, .y = 330, .w = 200, .h = 60, .image = "yingZi"},
        {.index_type = T::ActorViewer, .name = "actorView", .parent = kContent, .x = 170, .y = 90, .w = 300, .h = 290,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "fairyZhanLi", .parent = kContent, .x = 30, .y = 90, .w = 200, .h = 32,
         .font = "ht_24_lc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "fairyJieJi", .parent = kContent, .x = 30, .y = 126, .w = 200, .h = 32,
         .font = "ht_24_lc_stroke_ublack", .color = "orange"},
        {.index_type = T::Label, .name = "expCaption", .parent = kContent, .x = 80, .y = 396, .w = 90, .h = 28,
         .titleKey = "JINGYAN", .font = "ht_22_rc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "jingYanBar", .parent = kContent, .x = 180, .y = 398, .w = 300, .h = 24},
        {.index_type = T::Label, .name = "value_jingYan", .parent = kContent, .x = 180, .y = 396, .w = 300, .h = 28,
         .font = "ht_20_cc_stroke_ublack", .color = "white"},
        {.index_type = T::Button, .name = "followHero", .parent = kContent, .x = 510, .y = 90, .w = 100, .h = 100,
         .font = "ht_20_cc_stroke_saddlebrown", .color = "white", .image = "yuanAnNiu", .event_name = E::MouseUp,
         .fun_index = &FairyListFrame::setFollowHero},
        button("abilityBtn", 500, 210, 120, 60, "", &FairyListFrame::openPropertyWnd),
        {.index_type = T::Label, .name = "giftFrame", .parent = kContent, .x = 50, .y = 440, .w = 96, .h = 96, .image = "kuang_1"},
        {.index_type = T::Button, .name = "giftImg", .parent = kContent, .x = 54, .y = 444, .w = 88, .h = 88,
         .event_name = E::MouseUp, .fun_index = &FairyListFrame::onItemIconClick},
        {.index_type = T::Label, .name = "giftNum", .parent = kContent, .x = 40, .y = 538, .w = 116, .h = 28,
         .font = "ht_22_cc_stroke_ublack", .color = "white"},
        button("lowGradeDev", 190, 458, 190, 70, "LOW_GRADE_DEV", &FairyListFrame::onLowGradeDev),
        button("useAll", 410, 458, 190, 70, "FAIRY_USE_ALL", &FairyListFrame::onUseAll),
    };
    for (size_t k = 0; k < 4; ++k) {
        std::vector<ElemInfo> slot = fairy_util::slotControls(kFairyEquipSlots[k].field, kSlotX + static_cast<float>(k) * kSlotStep,
                                                              kSlotY, kSlotSize, "kuang02", kHubPictures[k], &FairyListFrame::onEquipClick);
        // The slots are put under the content window, so that refreshFrame() can hide them
        // together with the rest of it.
        for (ElemInfo& e : slot) e.parent = kContent;
        c.insert(c.end(), slot.begin(), slot.end());
    }
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "resonanceSeat", .x = kSlotX + 4 * kSlotStep + 10, .y = kSlotY, .w = kSlotSize,
         .h = kSlotSize, .image = "kuang02"},
        {.index_type = T::Button, .name = "equipResonanceBtn", .x = kSlotX + 4 * kSlotStep + 20, .y = kSlotY + 6, .w = 80,
         .h = 70, .image = "gongMing", .event_name = E::MouseUp, .fun_index = &FairyListFrame::onOpenEquipResonanceFrame},
        {.index_type = T::Label, .name = "resonanceCaption", .x = kSlotX + 4 * kSlotStep, .y = kSlotY + kSlotSize - 26,
         .w = kSlotSize + 20, .h = 24, .titleKey = "EQUIP_RESONANCE", .font = "ht_18_cc_stroke_ublack", .color = "white",
         .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "note", .parent = kContent, .x = 30, .y = 804, .w = 580, .h = 56},
    };
    // The buttons are 140 wide on a step of 152, so they start at x = 20, 172, 324 and 476 with 12
    // units between them, and the last one ends at 616 of 640.
    for (size_t k = 0; k < 4; ++k)
        c.push_back(button(kBottomButtons[k].name, 20 + static_cast<float>(k) * 152, kBottomY, 140, 66, kBottomButtons[k].titleKey,
                           kBottomButtons[k].handler));
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Fairy/FairyListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void FairyListFrame::init(Args&) {
    // presentIndex counts from 1, so this selects the first fairy of the list.
    presentIndex = 1;
    fairyList.clear();
}

// onHide() and onUnLoad() release the model too; whichever comes first does the work, and later
// calls find model_ null and return.
void FairyListFrame::destory() { releaseModel(); }

void FairyListFrame::onLoad() {
    // The experience bar's images are the pet screens'.
    ui::UiSystem& ui = ui::UiSystem::get();
    // The file is loaded only if its image isn't known yet, so opening this window after one that
    // loaded it costs nothing more.
    if (!ui.images().has(kExpBack)) ui.images().loadFile("ui/pet_main.xml");
    // Assigns mElemList as a whole; the template's own controls are set up from it, and
    // createControls() has to come after it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kHubW, kHubH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("FAIRY_HOME"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &FairyListFrame::onReturnBtnClick, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + " ");
    createControls();
    if (ui::Control* b = mElemList["abilityBtn"]) b->setTitle(Localize_cns("XIANGQING") + "   ");
    equip_upgrade::writeRich(mElemList["note"],
                             "#GANTANHAO" + Localize_cns("FAIRY_LEVEL_TIPS1") + "#br#GANTANHAO" + Localize_cns("FAIRY_LEVEL_TIPS2"),
                             "linen", "ht_18_lc_stroke_ublack");
    // hideWnd() is handed to the action as its callback. That is why onReturnBtnClick() calls just
    // hideAction() when there is an action.
    frameAction = FrameExplodeAction::New(mRootFrame, "SecondMenuFrame/fairy", Value(), {}, &BaseWnd::hideWnd, this);
}

void FairyListFrame::onUnLoad() {
    releaseModel();
    if (frameAction) Delete(frameAction);
    // The other methods test this pointer before they use it, so it must not keep pointing at the
    // deleted action.
    frameAction = nullptr;
}

void FairyListFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairyListFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &FairyListFrame::refreshFrame, this);
    // The counterpart of setVisible(false) in onHide(); without it a window shown again would keep
    // its root frame hidden.
    mRootFrame->setVisible(true);
    refreshFrame();
}

void FairyListFrame::onHide() {
    // The events go first: a refresh arriving after releaseModel() would create a new model for a
    // hidden window. The arguments must match those of RegisterEvent() in onShow().
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairyListFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &FairyListFrame::refreshFrame, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    releaseModel();
    BaseWnd::onHide();
}

void FairyListFrame::SHOW_Action(const Value&) {
    // The action exists between onLoad() and onUnLoad(). If the window isn't loaded at this point,
    // it is shown without the action.
    if (frameAction) frameAction->showAction();
    showWnd();
}

void FairyListFrame::releaseModel() {
    if (!model_) return;
    // The model leaves the viewer before it is deleted, so that the viewer isn't left holding a
    // dead actor. The contains() test covers a call made while the window has no such control.
    if (mElemList.contains("actorView"))
        if (auto* viewer = elem<ui::ActorViewer>("actorView")) model_->leaveViewer(viewer);
    Delete(model_);
    model_ = nullptr;
}

// ---- the refresh

Value FairyListFrame::currentFairy() const {
    // With two fairies, index 2 reads fairyList[1], while index 0 or 3 gives a nil Value. An empty
    // list gives nil as well, so callers test isTable() before they use the record.
    return presentIndex >= 1 && presentIndex <= static_cast<int>(fairyList.size()) ? fairyList[static_cast<size_t>(presentIndex - 1)]
                                                                                   : Value();
}

void FairyListFrame::refreshFrame(const Value&) {
    fairyList.clear();
    const Value list = FairySystem::getInstance()->getFairyList();
    // The system's list is keyed from 1, the vector from 0; currentFairy() makes up for the
    // difference.
    for (int64_t k = 1; k <= static_cast<int64_t>(list.len()); ++k) fairyList.push_back(list.get(k));
    const Value record = currentFairy();
    // Without a fairy the content is hidden and the refresh ends; once a later refresh finds a
    // record, the same line brings the content back.
    if (ui::Control* content = mElemList[kContent]) content->setVisible(record.isTable());
    if (!record.isTable()) return;
    refreshSelectedFairy(record);
    if (ui::Control* follow = mElemList["followHero"]) {
        // A missing state reads as -1. The title names what a tap will do, not the present state,
        // and a state that is neither of the two leaves the title as it was.
        const int64_t state = record.get("state").toInteger(-1);
        if (state == opFairyState::unfollow) follow->setTitle(Localize_cns("FOLLOW_HERO"));
        else if (state == opFairyState::follow) follow->setTitle(Localize_cns("CANCEL_FOLLOW_HERO"));
    }
    setExpProgressBar(record);
    // This is the hero's level, although it stands beside the fairy. The fairy's own level goes
    // into the next label.
    if (ui::Control* c = mElemList["fairyZhanLi"]) c->setTitle("LV " + std::to_string(GetHeroProperty("level").toInteger()));
    if (ui::Control* c = mElemList["fairyJieJi"]) c->setTitle(format(Localize_cns("FAIRY_LEVEL"), record.get("level").toInteger()));
    // Picture and count both belong to kDevelopItem. The count is why the window also listens to
    // ITEM_UPDATE.
    if (ui::Control* c = mElemList["giftImg"]) c->setImage(GetItemImageNameByEntryId(Value(kDevelopItem)).image);
    if (ui::Control* c = mElemList["giftNum"])
        c->setTitle("x" + std::to_string(ItemSystem::getInstance()->ItemCount(Value(kDevelopItem))));
    refreshEquipment(record);
}

void FairyListFrame::refreshSelectedFairy(const Value& record) {
    // The model's name comes from the experience table's row for the fairy's level, not from the
    // fairy's own row, so a new level can bring a new look. If either row is missing, the viewer
    // keeps what it shows.
    const Value level = FairyExpConfig(record.get("level"));
    if (!FairyConfig(record.get("entryId")).isTable() || !level.isTable()) return;
    auto* viewer = elem<ui::ActorViewer>("actorView");
    // One actor serves all refreshes: it is created once and then loads the model of the current
    // level.
    if (!model_) model_ = Player::New();
    model_->loadModel(level.get("model").toString());
    model_->changeAction("idle", 1, true);
    model_->setDir(0);
    if (viewer) model_->enterViewer(viewer);
    for (const char* name : {"actorView", "shadow"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
}

void FairyListFrame::setExpProgressBar(const Value& record) {
    const Value row = FairyExpConfig(record.get("level"));
    // The top level needs a row in the table as well; without one, bar and text stay as they were.
    if (!row.isTable()) return;
    const bool top = record.get("level").toInteger() == opFairyConfig::MaxLevel;
    const double need = row.get("exp").toNumber();
    const double xp = record.get("xp").toNumber();
    // With 30 of 120 experience the bar stands at 0.25. The top level fills it whatever the
    // experience is, and a need of 0 gives an empty bar instead of a division by zero.
    image_set::setBoxProgress(mElemList["jingYanBar"], kExpBack, kExpFill, top ? 1.0 : (need > 0 ? xp / need : 0.0));
    if (ui::Control* value = mElemList["value_jingYan"])
        value->setTitle(top ? "MAX" : ShownText(record.get("xp")) + "/" + ShownText(row.get("exp")));
}

void FairyListFrame::refreshEquipment(const Value& record) {
    ItemStore* bag = ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip);
    // A missing store counts as an empty bag, so the worn pieces are still drawn and no slot is
    // marked as having something to wear.
    const std::vector<Item*> held = bag ? bag->getItemList() : std::vector<Item*>{};
    for (const FairyEquipSlot& slot : kFairyEquipSlots) {
        Item* piece = Item::from(record.get(slot.field));
        // True as soon as the bag holds one piece of the slot's type, whether or not the slot is
        // already filled; the pieces aren't compared with the worn one.
        const bool canWear = std::any_of(held.begin(), held.end(), [&](const Item* i) { return i->getType() == slot.itemType; });
        fairy_util::drawSlot(mElemList, slot.field, piece, piece ? ItemSystem::getInstance()->getFairyEquipQualityImage(*piece) : "",
                             canWear);
    }
}

// ---- taps

void FairyListFrame::onReturnBtnClick(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void FairyListFrame::setFollowHero(const Value&) {
    const Value record = currentFairy();
    if (!record.isTable()) return;
    // Turns following on if it is off; in any other case, a missing state included, the request is
    // to stop following.
    const int64_t goal =
        record.get("state").toInteger(-1) == opFairyState::unfollow ? opFairyState::follow : opFairyState::unfollow;
    // Only the request goes out here. The record isn't changed locally, so the button's title
    // changes with a later refresh. The request names the fairy by entryId, while the windows
    // opened from here take its id.
    sendFairySetState(goal, record.get("entryId").toInteger());
}

void FairyListFrame::openPropertyWnd(const Value&) {
    const Value record = currentFairy();
    if (!record.isTable()) return;
    // The fairy is set before the window is pushed, so the id is in place when the window opens;
    // openRemakeWnd() keeps the same order.
    if (auto* sheet = WngMrg::getInstance()->getWindow<FairyPropertyFrame>("FairyPropertyFrame")) sheet->setFairyId(record.get("id"));
    pushShowWnd("FairyPropertyFrame");
}

void FairyListFrame::openRemakeWnd(const Value&) {
    const Value record = currentFairy();
    if (!record.isTable()) return;
    if (auto* remake = WngMrg::getInstance()->getWindow<FairyRemakeFrame>("FairyRemakeFrame")) remake->setFairyId(record.get("id"));
    pushShowWnd("FairyRemakeFrame");
}

void FairyListFrame::openGuide() { item_guide::open(Value::list({"item", kDevelopItem}), Value::list({"FairyListFrame"})); }

void FairyListFrame::onItemIconClick(const Value&) {
    // With none of the item in hand, a tap on its icon opens the guide instead of the item's hint.
    if (ItemSystem::getInstance()->ItemCount(Value(kDevelopItem)) == 0) return openGuide();
    // The hint is shown for an item built from the entry alone, not for one of the player's
    // stacks, so it carries no count or other state of a stack.
    const ItemPtr preview = Item::New(Value::record({{"entry", kDevelopItem}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

// More than a test: a refusal tells the player why, with a message at the top level or the guide
// when the item has run out. The level is tested first, so a fairy at the top level gets the
// message even with no item left. Without a record it refuses silently.
bool FairyListFrame::canDevelop(const Value& record) {
    if (!record.isTable()) return false;
    if (record.get("level").toInteger() == opFairyConfig::MaxLevel) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FAIRY_LEVEL_REACH_MAX"));
        return false;
    }
    if (ItemSystem::getInstance()->ItemCount(Value(kDevelopItem)) == 0) {
        openGuide();
        return false;
    }
    return true;
}

// Develop once names the first stack of the item with 1; develop with all every stack with its own
// count, in the store's order.
void FairyListFrame::sendDevelop(const Value& record, bool all) {
    std::vector<FairyDevelopStack> pairs;
    if (ItemStore* props = ItemSystem::getInstance()->getStore(itemRefStore::DaoJu))
        for (Item* item : props->getItemList()) {
            if (item->getRefProperty("ItemEntry").toInteger() != kDevelopItem) continue;
            // With stacks of 5 and 3, developing once sends the first stack with 1, and developing
            // with everything sends both, with 5 and 3.
            pairs.push_back({item->getId(), all ? item->getProperty("count").toInteger() : 1});
            if (!all) break;
        }
    // canDevelop() asks for the item's count, while this loop looks for stacks in one store; the
    // second look can come back empty, and a single develop then sends nothing.
    if (!all && pairs.empty()) return;
    sendFairyDevelop(record.get("entryId").toInteger(), pairs);
}

void FairyListFrame::onLowGradeDev(const Value&) {
    const Value record = currentFairy();
    if (canDevelop(record)) sendDevelop(record, false);
}

void FairyListFrame::onUseAll(const Value&) {
    const Value record = currentFairy();
    if (canDevelop(record)) sendDevelop(record, true);
}

void FairyListFrame::onEquipClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const Value record = currentFairy();
    if (!tapped || !record.isTable()) return;
    for (const FairyEquipSlot& slot : kFairyEquipSlots) {
        if (tapped->name() != fairy_util::slotPart(slot.field, "icon")) continue;
        // An empty slot leads to the exchange window if the fairy system reports no piece for it.
        // A filled slot goes on to the picker even when there is nothing to swap in.
        if (record.get(slot.field).isNil() && FairySystem::getInstance()->notHaveEquip(slot.itemType)) return goToExchange();
        if (auto* picker = WngMrg::getInstance()->getWindow<FairyEquipFrame>("FairyEquipFrame"))
            picker->setEquipTypeAndFairyEntryId(slot.itemType, record.get("entryId"), record.get("id"));
        pushShowWnd("FairyEquipFrame");
        return;
    }
}

void FairyListFrame::onOpenEquipResonanceFrame(const Value&) {
    const Value record = currentFairy();
    if (!record.isTable()) return;
    // showWithFairyId() stores the id and shows the window itself, so there is no pushShowWnd()
    // here as there is for the other windows.
    if (auto* resonance = WngMrg::getInstance()->getWindow<FairyEquipResonanceFrame>("FairyEquipResonanceFrame"))
        resonance->showWithFairyId(record.get("id"));
}

// Serves the exchange button and also a tap on an empty slot that has no piece to offer.
void FairyListFrame::goToExchange(const Value&) { pushShowWnd("MagicEquipExchangeFrame"); }
void FairyListFrame::goToDecompose(const Value&) { pushShowWnd("FairyEquipDecomposeFrame"); }

void FairyListFrame::goToStrengthen(const Value&) {
    // The operation is set before the push, because the list window reads it in the refresh that
    // it runs on being shown.
    if (auto* list = WngMrg::getInstance()->getWindow<FairyEquipOperateFrame>("FairyEquipOperateFrame")) list->setOperation(1);
    pushShowWnd("FairyEquipOperateFrame");
}

Value FairyListFrame::layerCall(const std::string& operation, const Value& args) {
    // SHOW_Action is the one operation handled here, and it returns nil. Other names go on to the
    // base class, whose result is passed back.
    if (operation != "SHOW_Action") return BaseWnd::layerCall(operation, args);
    SHOW_Action(args);
    return Value();
}

}  // namespace rpg
