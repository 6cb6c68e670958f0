/*
 * Shows a panel of buttons for the activities now running, and keeps the red marks on those
 * buttons and on the icon that opens the panel. refresh takes the running keys from
 * ActivitySystem, matches them with kHubButtons, lays out the cells, places the panel by the icon
 * and remakes the opening and closing action. A tap goes from the control's name to a cell number,
 * through cellKeys to a key, and on to that key's tap function, after which the panel closes.
 * setFrameAction supplies the icon; without one, fixed positions and the chat button stand in.
 */
#include "game/ui/Pay/RechargeActivityFrame.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {

// Seven days of 86400 seconds, the age limit that checkInvestmentRMB sets for a role.
constexpr int64_t kHubFundSeconds = 604800;
constexpr const char* kHubIconButton = "activityRecharge_bg";
constexpr const char* kHubCloseImage = "chongZhiHuoDongAN";
// The control the panel's action is tied to when no icon window has been set.
constexpr const char* kHubChatButton = "MiniChatFrame/chat_btn";

// The hub's pages are other features' windows, opened by their registered names. A page of the
// promotion hub: the hub shown (it builds its pages), then the page of the key.
void hubOpenPromotion(const std::string& key) {
    Icon_OpenLoadedWindows("AllActivityFrame");
    WngMrg::getInstance()->callWindow("AllActivityFrame", "setCurShowWnd", Value::list({key}));
}

// The key is unused here and in the functions below, but the parameter is needed to fit the tap
// pointer of the button table.
void hubOpenFirstPay(const std::string&) { WngMrg::getInstance()->showWindow("FirstPayFrame"); }

// The lottery window is told its activity first and is shown only if it answers with a truthy
// value; otherwise the tap opens nothing.
void hubOpenLottery(const std::string&) {
    WngMrg* wm = WngMrg::getInstance();
    const Value lottery = Value::list({opActiitiesIndex::ShenJiangLottery});
    if (wm->callWindow("ActivityLottoFrame", "setActivityType", lottery).truthy()) wm->showWindow("ActivityLottoFrame");
}

void hubOpenNewServer(const std::string&) { WngMrg::getInstance()->showWindow("OpenServiceActivityFrame"); }

// The welfare window is shown before it is told which of its pages to open.
void hubOpenFund(const std::string&) {
    WngMrg* wm = WngMrg::getInstance();
    wm->showWindow("WelfareGetFrame");
    wm->callWindow("WelfareGetFrame", "PushOpenFrame", Value::list({"InvestmentWindow"}));
}

void hubOpenSevenDay(const std::string&) { Icon_OpenLoadedWindows("SevenDayAimFrame"); }
void hubOpenTopUp(const std::string&) { pay_rewards::OpenTopUpAmounts(); }

// One button of the hub: the running list's key, the button's image, a tap and its red-mark check.
struct HubHubButton {
    // The key is compared as exact text with the entries of the running list, and it is also what
    // tap receives.
    const char* key;
    const char* image;
    void (*tap)(const std::string& key);
    // Null for a button without a red-mark check, so callers test the pointer before they call it.
    bool (*check)();
};

// The order here doesn't set the order on the panel, which follows the running list; it does set
// the order of knownKeys. A running key without an entry here gets no button.
const HubHubButton kHubButtons[] = {
    {"firstRecharge", "shouChongShuangBei", &hubOpenFirstPay, nullptr},
    {"dailyRecharge", "chuangJiaoMeiRiChongZhi", &hubOpenPromotion, nullptr},
    {"activityRecharge", "wuYiChongZhiDaLi", &hubOpenPromotion, nullptr},
    {"activityChoujiang", "wuYiXingYunLunPan", &hubOpenLottery, nullptr},
    {"openServerActivity", "kaiFuHuoDong", &hubOpenNewServer, nullptr},
    {"limitRechargActivity", "leiJiCZDL", &hubOpenPromotion, nullptr},
    {"limitConsumeActivity", "leiJiXiaoFei", &hubOpenPromotion, nullptr},
    {"dailyAccRecharge", "MeiRiChongZhi", &hubOpenPromotion, nullptr},
    {"dailyAccConsume", "leiJiXiaoFei2", &hubOpenPromotion, nullptr},
    {"InvestmentRMB", "touZiJiHua", &hubOpenFund, &RechargeActivityFrame::checkInvestmentRMB},
    {"CallPetInTime", "xianShiZhaoJi", &hubOpenPromotion, nullptr},
    {"SevenDayPrize", "qiRiRenWu", &hubOpenSevenDay, &RechargeActivityFrame::checkSevenDayPrize},
    {"dailyRechargeLimitTime", "xianShiMeiRiChongZhi", &hubOpenPromotion, nullptr},
    {"rechargePayback", "danBiFanLi", &hubOpenTopUp, nullptr},
    {"rechargeReturnDouble", "xianShiJingShiFanBei", &hubOpenPromotion, nullptr},
    {"rechargeRankInAllServer", "jingShiPaiHang", &hubOpenPromotion, nullptr},
    {"mallGift", "teHuiLiBao", &hubOpenPromotion, nullptr},
};

// Returns null for a key that isn't text or isn't in the table. The pointer leads into the
// constant table, so it stays valid through any refresh.
const HubHubButton* hubButtonOf(const Value& key) {
    if (!key.isText()) return nullptr;
    for (const HubHubButton& b : kHubButtons)
        if (key.text() == b.key) return &b;
    return nullptr;
}

// The button and the red mark carry their cell's name as a prefix, which lets hubCellOf get the
// number back from a tap on either of them.
std::string hubButtonName(int n) { return RechargeActivityFrame::cellName(n) + "_btn"; }
std::string hubTipsName(int n) { return RechargeActivityFrame::cellName(n) + "_tips"; }

// The cell number a cell control's name holds ("btn_window3_btn" is 3), 0 for none.
int hubCellOf(const std::string& name) {
    // Cutting cell 0's name to ten characters leaves the bare prefix "btn_window".
    const std::string prefix = RechargeActivityFrame::cellName(0).substr(0, 10);
    if (name.rfind(prefix, 0) != 0) return 0;
    size_t end = prefix.size();
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // For "btn_window12_tips" the digits end before "_tips" and give 12. A name without digits
    // gives 0, since std::stoi would throw on an empty text.
    return end == prefix.size() ? 0 : std::stoi(name.substr(prefix.size(), end - prefix.size()));
}

}  // namespace

// Just the background and the close button are fixed controls; refresh creates the cells as the
// running list calls for them.
WindowDesc RechargeActivityFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/RechargeActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .init = true,
            .controls = {
                {.index_type = T::Label, .name = "bg", .x = -10, .y = -10, .w = kWidth + 20, .h = 60,
                 .scale_image = "zhanKaiDiKuang", .overflow = true},
                {.index_type = T::Button, .name = "close_btn", .x = kWidth - 120, .y = 0, .w = 100, .h = 80,
                 .image = kHubCloseImage, .event_name = ui::UiEvent::MouseUp, .fun_index = &RechargeActivityFrame::onClickClose,
                 .overflow = true},
            }};
}

void RechargeActivityFrame::init(Args&) {
    // Keeps the icon's red mark lit, whatever the checks say, until the panel is shown for the
    // first time.
    showBtnTips = true;
    RegisterEvent(EventDefine::HERO_ENTER_GAME, &RechargeActivityFrame::onEnterGame, this);
}

void RechargeActivityFrame::destory() {
    UnRegisterEvent(EventDefine::HERO_ENTER_GAME, &RechargeActivityFrame::onEnterGame, this);
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
}

// Lists the keys that have a button, in table order, whether or not their activities are running.
std::vector<std::string> RechargeActivityFrame::knownKeys() {
    std::vector<std::string> keys;
    for (const HubHubButton& b : kHubButtons) keys.push_back(b.key);
    return keys;
}

// ---- life

void RechargeActivityFrame::onLoad() {
    // The height and position are provisional; placePanel sets the real ones at each refresh.
    ui_util::SetFrameSize(mRootFrame, kWidth, 40, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // refresh creates cells just beyond madeCells_ and looks up the others by name, so the counts
    // must restart at 0 with a newly made set of controls.
    madeCells_ = 0;
    usedCells = 0;
    cellKeys.clear();
    keyCells.clear();
}

void RechargeActivityFrame::onUnLoad() {
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
    madeCells_ = 0;
    usedCells = 0;
}

// The three events are followed just while the panel is shown; onHide must undo the same three
// registrations.
void RechargeActivityFrame::onShow() {
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &RechargeActivityFrame::onMouseDown, this);
    RegisterEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE, &RechargeActivityFrame::onRefresh, this);
    RegisterEvent(EventDefine::PUSH_ACTIVITY_REFRESH, &RechargeActivityFrame::onRefresh, this);
    // Cleared before refresh, so that the icon's mark is already drawn from the checks alone.
    showBtnTips = false;
    refresh();
    // The action is the one refresh has just made, tied to the panel's current place.
    if (frameAction_) frameAction_->showAction();
    mRootFrame->setVisible(true);
}

void RechargeActivityFrame::onHide() {
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &RechargeActivityFrame::onMouseDown, this);
    UnRegisterEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE, &RechargeActivityFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::PUSH_ACTIVITY_REFRESH, &RechargeActivityFrame::onRefresh, this);
    if (frameAction_) frameAction_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
}

// Each branch uses the comma operator to run a void method and then return true; other operations
// go to the base class.
Value RechargeActivityFrame::layerCall(const std::string& operation, const Value& args) {
    const Value first = args.isTable() ? args.get(1) : args;
    if (operation == "onRecvCallPetInTime") return onRecvCallPetInTime(first), Value(true);
    if (operation == "updateBtnTips") return updateBtnTips(first), Value(true);
    if (operation == "applyActivityInfo") return applyActivityInfo(), Value(true);
    if (operation == "onClickEquipGrowGoal") return onClickEquipGrowGoal(first), Value(true);
    if (operation == "setFrameAction") return setFrameAction(ui::controlOf(first)), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// ---- public operations

void RechargeActivityFrame::setFrameAction(ui::Control* window) {
    if (window) saveActionWindow = ObjectRef(window);
}

void RechargeActivityFrame::updateBtnTips(const Value&) {
    // A loaded panel is refreshed whole, and that redraws the icon's mark too. Before loading
    // there are no cells to draw, so the running keys are checked directly and just the icon's
    // mark is updated.
    if (mbLoad && mRootFrame) return refresh();
    bool anyHeld = false;
    const Value keys = ActivitySystem::getInstance()->getAllRechergeActivity();
    for (size_t i = 1; i <= keys.len(); ++i)
        if (const HubHubButton* b = hubButtonOf(keys.get(static_cast<int64_t>(i))); b && b->check && b->check()) anyHeld = true;
    drawIconTips(anyHeld);
}

// Stores the limited-time pet list while the offer runs, and otherwise replaces it with an empty
// one. Both ends belong to the period: with stime 100 and etime 200, the times 100 and 200 keep
// the list, while 99 and 201 empty it. Missing or empty data empties it at any time.
void RechargeActivityFrame::onRecvCallPetInTime(const Value& args) {
    const Value offer = args.get("petList");
    const Value data = offer.get("data");
    const int64_t now = GetServerTime();
    const bool none = !data.isTable() || data.tablePtr()->empty();
    PetSystem* pets = PetSystem::getInstance();
    if (none || now < offer.get("stime").toInteger() || now > offer.get("etime").toInteger()) {
        pets->setPetListToCallInLimitTime(Value::table());
        return;
    }
    pets->setPetListToCallInLimitTime(data, offer.get("stime").toInteger(), offer.get("etime").toInteger());
}

// Sends the request and returns at once; nothing on the panel changes here.
void RechargeActivityFrame::applyActivityInfo() { sendBareRequest(opCodes::C2G_RECHARGE_ACCUMULATIVE); }

void RechargeActivityFrame::onClickEquipGrowGoal(const Value&) {
    if (BaseWnd* goals = WngMrg::getInstance()->getWindow("EquipAdolesceFrame")) goals->showWnd();
}

// The mark needs all three conditions: an age of 604799 seconds still passes and 604800 doesn't,
// the game must be in its normal mode, and the guide system must report the investment in the
// second part of its answer. That last check is skipped when either of the first two fails.
bool RechargeActivityFrame::checkInvestmentRMB() {
    const int64_t age = GetServerTime() - RoleSystem::getInstance()->getRoleCreateTime();
    return age < kHubFundSeconds && GAME_MODE == GAME_NORMAL && GuideSystem::getInstance()->checkHaveInvestment().second;
}

// ---- events

void RechargeActivityFrame::onEnterGame(const Value&) { sendBareRequest(opCodes::C2G_HERO_DISCOUNT_QUERY); }

// Closes the panel on a press outside the root frame's screen rectangle; presses inside are left
// to the controls.
void RechargeActivityFrame::onMouseDown(const Value& args) {
    if (!mRootFrame) return;
    const ui::Point at{static_cast<float>(args.get("x").toNumber()), static_cast<float>(args.get("y").toNumber())};
    if (!mRootFrame->screenRect().contains(at)) closePanel();
}

void RechargeActivityFrame::onRefresh(const Value&) { refresh(); }

// The key is looked up at the time of the tap, because a cell is used again for another activity
// when the running list changes. Names without a cell number and cells beyond usedCells are
// ignored.
void RechargeActivityFrame::onClickCell(const Value& args) {
    const int n = hubCellOf(args.get("name").toString());
    auto it = cellKeys.find(n);
    if (n == 0 || n > usedCells || it == cellKeys.end()) return;
    // b->key points into the constant table, so it stays valid even if the tap leads to a refresh
    // that clears cellKeys.
    if (const HubHubButton* b = hubButtonOf(Value(it->second))) b->tap(b->key);
    closePanel();
}

void RechargeActivityFrame::onClickClose(const Value&) { closePanel(); }

// ---- refresh

void RechargeActivityFrame::refresh() {
    if (!mRootFrame) return;
    using T = ui::ControlType;
    // Hides the cells of the last layout while usedCells still holds their count. If the new list
    // is shorter, the cells left over stay hidden.
    for (int n = 1; n <= usedCells; ++n) elem(cellName(n))->setVisible(false);
    cellKeys.clear();
    keyCells.clear();

    const Value keys = ActivitySystem::getInstance()->getAllRechergeActivity();
    int n = 0;
    for (size_t i = 1; i <= keys.len(); ++i) {
        const HubHubButton* b = hubButtonOf(keys.get(static_cast<int64_t>(i)));
        // An unknown key is skipped before n is raised, so it leaves no gap in the grid.
        if (!b) continue;
        ++n;
        // Cells fill row by row: cell 1 is at column 0, row 0, and cell kColumns + 1 starts the
        // second row.
        const float x = kCellX + static_cast<float>((n - 1) % kColumns) * kStepX;
        const float y = kCellY + static_cast<float>((n - 1) / kColumns) * kStepY;
        // Cells are made once and used again. madeCells_ is the largest number made so far, so a
        // list that shrinks and grows back creates nothing new.
        if (n > madeCells_) {
            ui_util::CreateElem(
                {
                    {.index_type = T::Window, .name = cellName(n), .x = x, .y = y, .w = kCellW, .h = kCellH},
                    {.index_type = T::Button, .name = hubButtonName(n), .parent = cellName(n), .x = 0, .y = 0, .w = 0, .h = 0,
                     .image = b->image, .event_name = ui::UiEvent::MouseUp, .fun_index = &RechargeActivityFrame::onClickCell},
                    {.index_type = T::Button, .name = hubTipsName(n), .parent = cellName(n), .x = kCellW - kRedDotSize, .y = 0,
                     .w = kRedDotSize, .h = kRedDotSize, .image = kRedDotImage, .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &RechargeActivityFrame::onClickCell},
                },
                mRootFrame, mElemList, this);
            madeCells_ = n;
        }
        ui::Control* cell = elem(cellName(n));
        cell->setPos(x, y);
        cell->setVisible(true);
        // The button at its image's own size, in the middle of the cell.
        ui::Control* button = elem(hubButtonName(n));
        // A cell made earlier may still show the image of another activity.
        button->setImage(b->image);
        // Without information on the image, the button fills the cell.
        const ui::ImageInfo* area = ui::UiSystem::get().images().findFor(b->image, ui::ControlType::Button);
        button->setSize(area ? area->w : kCellW, area ? area->h : kCellH);
        // Half of the spare room goes on each side. An image larger than the cell gives a negative
        // offset and sticks out equally on both sides.
        button->setPos((kCellW - button->width()) / 2, (kCellH - button->height()) / 2);
        // Marks start off at each refresh; drawCellTips can only switch them on.
        elem(hubTipsName(n))->setVisible(false);
        // The two maps are kept as a pair: cellKeys leads from a tapped cell to its activity,
        // keyCells from an activity to the cell that gets its mark.
        cellKeys[n] = b->key;
        keyCells[b->key] = n;
    }
    usedCells = n;

    // Rounds up to whole rows: no cells give 0 rows, kColumns cells give 1 and one more gives 2.
    placePanel((n + kColumns - 1) / kColumns);
    // Comes after placePanel, so the action is made for a frame that already has its new size and
    // place.
    remakeAction();
    // drawCellTips needs the finished keyCells, and its result decides the icon's mark.
    drawIconTips(drawCellTips());
}

void RechargeActivityFrame::placePanel(int rows) {
    const float height = 40 + kStepY * static_cast<float>(rows);
    ui::Control* icon = actionWindow();
    float top = kTopWithoutIcon;
    if (icon) {
        const ui::Rect r = icon->screenRect();
        // Centres the panel on the icon's height: an icon from 100 to 180 has its middle at 140,
        // so a panel 240 high starts at 20.
        top = (r.top + r.bottom) / 2 - height / 2;
    }
    const float left = DESIGN_WIDTH - kRightInset - kWidth;
    ui_util::SetFrameSize(mRootFrame, kWidth, height, left, top);
    // The background starts at -10, -10, so the extra 20 makes it stand out by 10 on all sides.
    elem("bg")->setSize(kWidth + 20, height + 20);
    // The close button, the push icon's own image, stands where the icon stands.
    ui::Control* close = elem("close_btn");
    if (icon) {
        const ui::Rect r = icon->screenRect();
        // Turns the icon's screen position into one inside the panel: with the icon's top at 100
        // and the panel's at 20, the button goes to y 80.
        close->setPos(r.left - left, r.top - top);
    } else {
        close->setPos(kWidth - close->width() - 10, (height - close->height()) / 2);
    }
}

// Replaces the action on every refresh. The old one is deleted first and the pointer cleared, and
// both forms of the new one get hideWnd as their callback.
void RechargeActivityFrame::remakeAction() {
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
    if (ui::Control* icon = actionWindow())
        frameAction_ = FrameExplodeAction::New(mRootFrame, icon, Value(), {}, &BaseWnd::hideWnd, this);
    else
        frameAction_ = FrameExplodeAction::New(mRootFrame, std::string(kHubChatButton), Value(), {}, &BaseWnd::hideWnd, this);
}

// Switches on the mark of each shown cell whose check holds and returns whether there was one. It
// doesn't stop at the first, since every such cell needs its own mark.
bool RechargeActivityFrame::drawCellTips() {
    bool anyHeld = false;
    for (const auto& [key, n] : keyCells) {
        const HubHubButton* b = hubButtonOf(Value(key));
        if (!b || !b->check || !b->check()) continue;
        elem(hubTipsName(n))->setVisible(true);
        anyHeld = true;
    }
    return anyHeld;
}

// Finds the mark by name, from the icon window to its button to the mark, and does nothing if a
// step is missing.
void RechargeActivityFrame::drawIconTips(bool anyHeld) {
    ui::Control* icon = actionWindow();
    ui::Control* button = icon ? icon->findChild(kHubIconButton) : nullptr;
    if (ui::Control* mark = button ? button->findChild(kRedDotName) : nullptr) mark->setVisible(showBtnTips || anyHeld);
}

// The way out for outside presses, cell taps and the close button: the action hides the panel if
// there is one, otherwise the window is hidden directly.
void RechargeActivityFrame::closePanel() {
    if (frameAction_) frameAction_->hideAction(true);
    else hideWnd();
}

// Null when no icon has been set or the stored object isn't a control; callers then take their
// path without an icon.
ui::Control* RechargeActivityFrame::actionWindow() const { return dynamic_cast<ui::Control*>(saveActionWindow.get()); }

}  // namespace rpg
