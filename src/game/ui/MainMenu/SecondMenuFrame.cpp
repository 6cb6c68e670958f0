/*
 * Turns the rows of menuItems() into a grid in which each row has a button, a title and a cover.
 * refreshFrame decides whether the button or its cover is enabled; a tap on either is traced back
 * to its row by control name, then onclickmenu runs the row's action or onOpenTips explains the
 * lock. Showing and closing go through frameAction, which lives from onLoad to onUnLoad or
 * destory. The two event handlers are registered only from onShow to onHide.
 */
#include "game/ui/MainMenu/SecondMenuFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
constexpr float kWidth = 480;
constexpr int kColumns = 3;
constexpr float kButtonW = 106, kButtonH = 97;
constexpr float kRaise = 135;
// The one store channel with a user centre of its own, and the SDK call that shows it.
constexpr const char* kUserCenterChannel = "guildstore";
constexpr const char* kUserCenterCall = "ShowUserCenter";
// The stage named in a locked function's tip when no campaign row names the function.
constexpr int kDefaultCampaign = 1000;

// k counts from 0 and fills row by row: k = 4 is column 1 of row 1, so x = 40 + 136 = 176 and y =
// 50 + 127 = 177. The row is divided as an integer before the cast.
float buttonX(size_t k) { return 40 + static_cast<float>(k % kColumns) * 136; }
float buttonY(size_t k) { return 50 + static_cast<float>(k / kColumns) * 127; }
// Rounds up, so a partly filled row counts: 12 buttons give 4 rows, 13 give 5, and 0 give 0.
size_t rowsOf(size_t buttons) { return (buttons + kColumns - 1) / kColumns; }

template <class T>
T* menuWindow(const char* name) {
    return WngMrg::getInstance()->getWindow<T>(name);
}

void openWindow(const char* name) { Icon_OpenLoadedWindows(name); }

void openWelfare(SecondMenuFrame&) {
    if (BaseWnd* w = WngMrg::getInstance()->getWindow("WelfareGetFrame")) {
        w->loadWnd();
        w->showWnd();
    }
}

// A faction other than 0 opens the hero's legion window; 0 leads to the list. The path handed to
// the list names this menu's own button, so it must follow the "legion" row if that is renamed.
void openLegion(SecondMenuFrame&) {
    if (GetHeroProperty("faction").toInteger() != 0) return openWindow("LegionFrame");
    if (auto* list = menuWindow<LegionListFrame>("LegionListFrame")) {
        list->loadWnd();
        list->setAndShowByType(2, "SecondMenuFrame/legion");
    }
}

void openBag(SecondMenuFrame&) {
    showAction("ItemBeiBaoFrame", 1);
}

// Reaching the row's level only enables the button. The wing system has its own state, and a hero
// of level 30 whose wings are not active gets the unlock window instead.
void openWings(SecondMenuFrame&) {
    if (!WingSystem::getInstance()->isActive()) {
        if (BaseWnd* unlock = WngMrg::getInstance()->getWindow("UnLockWingFrame")) unlock->showWnd();
        return;
    }
    showAction("WingsFrame");
}

void openFairy(SecondMenuFrame&) {
    showAction("FairyListFrame");
}

// The campaign stage tied to a function: the lowest stage whose funcIndex names it, else 1000.
int campaignOfFunc(int funcId) {
    const Value table = GetDataTable("CampaignConfig");
    const std::string wanted = std::to_string(funcId);
    // 0 means no match yet. Keeping the smallest key makes the result independent of the table's
    // order: matching stages 1020 and 1005 give 1005 either way.
    int found = 0;
    if (const Table* rows = table.tablePtr())
        for (const auto& [key, row] : *rows) {
            const Value index = row.get("funcIndex");
            // funcIndex may be a number or a text, and each is compared in its own form. A text
            // must match as a whole, so "12,13" does not name function 12.
            const bool names = index.isNumber() ? index.toInteger() == funcId : index.toString() == wanted;
            if (names && key.isNumber() && (found == 0 || key.toInteger() < found)) found = static_cast<int>(key.toInteger());
        }
    return found ? found : kDefaultCampaign;
}

// The promotion hub, on its first tab; its button is open while a running promotion has a panel.
void openAllActivity(SecondMenuFrame&) { Icon_OpenLoadedWindows("AllActivityFrame"); }

bool hasAllActivity() {
    return WngMrg::getInstance()->callWindow("AllActivityFrame", "checkHaveAllActivity").truthy();
}

// onLoad, refreshFrame and itemOf all take the cover's name from here, so the three stay in step.
// No row may have a name equal to another row's cover name.
std::string coverName(const std::string& control) { return control + "kaifang"; }

// A cover takes the taps of its greyed button while locked, and lets them through while not.
void setCovered(ui::Control* button, ui::Control* cover, bool locked) {
    // Button and cover are always set to opposite states, so just one of them is enabled. Either
    // pointer may be null and is then skipped.
    if (button) button->setEnabled(!locked);
    if (cover) {
        cover->setEnabled(locked);
        cover->setTouchPassThrough(!locked);
    }
}
}  // namespace

std::vector<SecondMenuItem>& SecondMenuFrame::menuItems() {
    using namespace GuideFuncDefine;
    // Built at the first call and then shared by reference. A row sets at most one of funcId,
    // minLevel and unlocked; with none of them, as for "welfar", "system" and "fairy", the button
    // stays open. Names must be unique, because itemOf returns the first match.
    static std::vector<SecondMenuItem> items{
        {"house_btn", "JUN_BU", "junBu_2", FIELD_FUNC_JUNBU, 0, "", [](SecondMenuFrame&) { openWindow("ChangeCharacterFrame"); }},
        {"welfar", "FULI", "huoDong", 0, 0, "", &openWelfare},
        {"richang", "ACTIVITY", "richang", FIELD_FUNC_HUODONG, 0, "",
         [](SecondMenuFrame&) { openWindow("OrdinaryActivityFrame"); }},
        {"social", "SHE_JIAO", "sheJiao", FIELD_FUNC_SHEJIAO, 0, "", [](SecondMenuFrame&) { openWindow("FriendsFrame"); }},
        {"legion", "LEGION", "junTuan", FIELD_FUNC_JUNTUAN, 0, "", &openLegion},
        {"beiBao_btn", "SECOND_MENU_PACKET", "beiBao", FIELD_FUNC_BEIBAO, 0, "", &openBag},
        {"renwu", "TASK", "renWu02", FIELD_FUNC_RENWU, 0, "", [](SecondMenuFrame&) { openWindow("TaskFrame"); }},
        {"wing", "SECOND_MENU_WINGS", "chibang", 0, 30, "WING_OPEN_TIPS", &openWings},
        {"gem", "GEN_TIPS1", "moDaoShi", FIELD_FUNC_MODAOSHI, 0, "", [](SecondMenuFrame&) { openWindow("GemMenuFrame"); }},
        {"ranklist", "SECOND_MENU_RANKLIST", "paiHangBang", FIELD_FUNC_RANK, 0, "",
         [](SecondMenuFrame&) { openWindow("MainRankListFrame"); }},
        {"system", "SECOND_MENU_SYSTEM", "xiTong", 0, 0, "", [](SecondMenuFrame&) { openWindow("SystemSettingFrame"); }},
        {"fairy", "SECOND_MENU_FAIRY", "jingLing", 0, 0, "", &openFairy},
        {"allActivity", "ALL_ACTIVITY_BTN", "hdxt_bt10", 0, 0, "", &openAllActivity, &hasAllActivity},
    };
    return items;
}

float SecondMenuFrame::frameHeight(size_t buttons) {
    // The row count becomes a float before 3 is taken off, since an unsigned 1 - 3 would wrap
    // round. One row gives 575 - 254 = 321, and 13 buttons in five rows give 575 + 254 = 829.
    return 575 + (static_cast<float>(rowsOf(buttons)) - 3) * 127;
}

// The buttons, their titles and covers follow the menu table, so they are made in code.
WindowDesc SecondMenuFrame::describe() {
    return {.path = "MainMenu/SecondMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void SecondMenuFrame::init(Args&) {
    // The pointer is overwritten and not deleted, so init must run while no action is held.
    canClickClose = true;
    frameAction = nullptr;
}

void SecondMenuFrame::destory() {
    // onUnLoad deletes the same action. Both set the pointer to null, so whichever runs second
    // finds nothing to delete.
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void SecondMenuFrame::onLoad() {
    using T = ui::ControlType;
    // The table's size is fixed into the height and the controls here. A row added after this gets
    // no button until the window loads again.
    const auto& items = menuItems();
    const float height = frameHeight(items.size());
    ui_util::SetFrameSize(mRootFrame, kWidth, height, 0, 0);
    mRootFrame->setAlign(ui::Align::LeftBottom, 0, -kRaise);
    mRootFrame->setLayer(ui::Layer::Bottom);

    std::vector<ElemInfo> controls{
        {.index_type = T::Label, .name = "bg_1", .x = -10, .y = 0, .w = kWidth, .h = height,
         .scale_image = "zhanKaiDiKuang"},
        {.index_type = T::Label, .name = "bg_2", .x = 130, .y = 450, .w = 69, .h = 88, .image = "jianTou"},
    };
    for (size_t k = 0; k < items.size(); ++k) {
        const SecondMenuItem& item = items[k];
        const float x = buttonX(k), y = buttonY(k);
        controls.push_back({.index_type = T::Button, .name = item.name, .x = x, .y = y, .w = kButtonW, .h = kButtonH,
                            .image = item.image, .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &SecondMenuFrame::onclickmenu});
        controls.push_back({.index_type = T::Label, .name = item.name + "title", .x = x, .y = y + 100, .w = 126,
                            .h = 24, .titleKey = item.titleKey, .font = "ht_20_cc", .color = "white"});
        // The cover has the button's exact rectangle. It starts disabled and passes touches
        // through, which is the unlocked state, until refreshFrame sets the real one on show.
        controls.push_back({.index_type = T::Label, .name = coverName(item.name), .x = x, .y = y, .w = kButtonW,
                            .h = kButtonH, .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &SecondMenuFrame::onOpenTips, .enabled = false, .touchPassThrough = true});
    }
    if (sdk_bridge::setting("QD_Key") == kUserCenterChannel) {
        // One row below the grid plus a gap of 20: with 13 items y = 50 + 5 * 127 + 20 = 705, and
        // the button ends at 782, inside the height of 829.
        const float y = 50 + static_cast<float>(rowsOf(items.size())) * 127 + 20;
        controls.push_back({.index_type = T::Button, .name = "close_btn", .x = 176, .y = y, .w = 150, .h = 77,
                            .title = "用户中心", .font = "ht_24_cc_stroke_saddlebrown", .image = "anNiu7_default",
                            .event_name = ui::UiEvent::MouseUp, .fun_index = &SecondMenuFrame::onUserCenter});
    }
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // The path names the round button's inner control, so both names must match SecondMenuButton.
    // hideWnd is passed as the callback, the same call hideAction() makes directly when there is
    // no action.
    frameAction = FrameExplodeAction::New(mRootFrame, "SecondMenuButton/second_btn", Value(), {}, &BaseWnd::hideWnd, this);
}

void SecondMenuFrame::onUnLoad() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void SecondMenuFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &SecondMenuFrame::onMouseDown, this);
    RegisterEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE, &SecondMenuFrame::refreshFrame, this);
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    // Unlocks are not heard while the panel is hidden, so the covers are brought up to date on
    // every show. A level gained while it is shown counts only at the next refresh.
    refreshFrame(Value());
    // Every show starts closable. A setClickState(false) made before the show is lost here, so a
    // caller that wants to bar closing must do it afterwards.
    canClickClose = true;
}

void SecondMenuFrame::onHide() {
    // Both calls must mirror those in onShow; a handler left registered would go on reacting to
    // presses while the panel is hidden.
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &SecondMenuFrame::onMouseDown, this);
    UnRegisterEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE, &SecondMenuFrame::refreshFrame, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void SecondMenuFrame::hideAction(bool fromOutside) {
    if (frameAction) frameAction->hideAction(fromOutside);
    else hideWnd();
}

void SecondMenuFrame::onDeactivate() {
    if (canClickClose) hideAction();
}

void SecondMenuFrame::refreshFrame(const Value&) {
    const int64_t level = GetHeroProperty("level").toInteger();
    GuideSystem* guide = GuideSystem::getInstance();
    for (const SecondMenuItem& item : menuItems()) {
        // The first test that applies decides: the row's own test, then the level, then the
        // function. "wing" with minLevel 30 is locked at level 29 and open at 30. A row with none
        // of them stays open.
        bool open = true;
        if (item.unlocked) open = item.unlocked();
        else if (item.minLevel > 0) open = level >= item.minLevel;
        else if (item.funcId != 0) open = guide->isFuncOpen(item.funcId);
        setCovered(mElemList[item.name], mElemList[coverName(item.name)], !open);
    }
}

const SecondMenuItem* SecondMenuFrame::itemOf(const std::string& controlName) const {
    // Button and cover lead to the same row: "legion" and "legionkaifang" both find "legion". The
    // pointer goes into the shared vector, so it must not be kept across a change to menuItems().
    for (const SecondMenuItem& item : menuItems())
        if (item.name == controlName || coverName(item.name) == controlName) return &item;
    return nullptr;
}

void SecondMenuFrame::onclickmenu(const Value& args) {
    // The chosen screen is opened before the menu starts to close, while the button it may grow
    // out of is still in place.
    if (const SecondMenuItem* item = itemOf(args.get("name").toString()); item && item->open) item->open(*this);
    // Calls hideAction() directly, not onDeactivate(), so canClickClose is not asked. It also runs
    // when no row was found.
    hideAction();
}

void SecondMenuFrame::onOpenTips(const Value& args) {
    const SecondMenuItem* item = itemOf(args.get("name").toString());
    if (!item) return;
    // A level row answers with its own text and never reaches the function lookup below.
    if (item->minLevel > 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns(item->levelTipKey));
        return;
    }
    // A row locked by its own test, such as "allActivity", has no function to name, so a tap on
    // its cover stays silent.
    if (item->funcId == 0) return;
    const Value func = GetDataRow("FuncInfoConfig", item->funcId);
    const Value campaign = GetDataRow("CampaignConfig", campaignOfFunc(item->funcId));
    // The tip needs both the function's name and the stage's name. With either row absent,
    // including the default stage's, nothing is shown.
    if (func.isNil() || campaign.isNil()) return;
    MsgSystem::getInstance()->AddTagTips(format(Localize_cns("GUIDE_TIPS_XIAYIGONGNENG"), func.get("name").toString(),
                                                campaign.get("indexName").toString()));
}

void SecondMenuFrame::onMouseDown(const Value& args) {
    if (!canClickClose || !mRootFrame) return;
    const ui::Point at{static_cast<float>(args.get("x").toNumber()), static_cast<float>(args.get("y").toNumber())};
    // A press inside the panel is left to the buttons and covers; only one outside it starts the
    // close.
    if (!mRootFrame->screenRect().contains(at)) hideAction(true);
}

void SecondMenuFrame::onUserCenter(const Value&) { sdk_bridge::call(kUserCenterCall, ""); }

Value SecondMenuFrame::layerCall(const std::string& operation, const Value& args) {
    // Only this one operation is handled here, with args itself as the state; the others go on to
    // the base class.
    if (operation != "setClickState") return BaseWnd::layerCall(operation, args);
    setClickState(args.truthy());
    return Value();
}

}  // namespace rpg
