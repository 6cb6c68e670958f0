/*
 * Runs a tabbed hub in which curCheck names the page on show and refreshFrame brings the pages and
 * the tab bar in line with it. onLoad builds the controls first, then one page per kTabs row, the
 * mascot and the opening action. Taps and setFriendsFramePage change curCheck; a tap refreshes at
 * once, while setFriendsFramePage leaves the drawing to the next refresh. dropPages takes down the
 * pages, the mascot and the action for both onUnLoad and destory.
 */
#include "game/ui/Friend/FriendsFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/SocialWindowBase.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;

// name does three jobs: it is the check box's control name, the key in controlTable and the value
// held in curCheck. className picks the page that makeSocialPage builds, and key is the title's
// text key.
struct HubTab {
    const char* name;
    const char* key;
    const char* className;
};
// The row order is the tab order: refreshFrame passes a row's index to Tab::select, and onLoad
// adds the boxes in this same order.
constexpr HubTab kTabs[] = {{"haoyou", "HAOYOU", "SocialHaoyouWindow"},
                            {"zhandui", "QI_SHI_TUAN", "SocialZhanDuiWindow"},
                            {"youjian", "YOUJIAN", "SocialYoujianWindow"}};

// The mascot's pane, centred in the hub's background.
constexpr float kPaneW = 478, kPaneH = 510;

std::vector<ElemInfo> hubControls() {
    std::vector<ElemInfo> c = {{.index_type = T::Tab, .name = "tab", .x = 25, .y = FriendsFrame::kTabY, .w = 600,
                                .h = FriendsFrame::kTabH}};
    // Boxes step by 195 + 7 = 202, so they start at 0, 202 and 404, and the last ends at 599
    // inside the 600 wide tab.
    for (size_t i = 0; i < std::size(kTabs); ++i)
        c.push_back({.index_type = T::CheckBox, .name = kTabs[i].name, .parent = "tab",
                     .x = static_cast<float>(i) * (FriendsFrame::kTabW + 7), .y = 0, .w = FriendsFrame::kTabW,
                     .h = FriendsFrame::kTabH, .titleKey = kTabs[i].key, .font = "ht_33_cc_stroke_saddlebrown",
                     .image = "rank_title", .event_name = ui::UiEvent::MouseUp, .fun_index = &FriendsFrame::onOpenFrame});
    return c;
}
}  // namespace

WindowDesc FriendsFrame::describe() {
    return {.path = "Friend/FriendsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = hubControls()};
}

// ---- life

void FriendsFrame::init(Args&) { frameEmptyIndex = 1; }

// May follow onUnLoad: dropPages leaves the table empty and both pointers null, so a second pass
// finds nothing to release.
void FriendsFrame::destory() { dropPages(); }

void FriendsFrame::onLoad() {
    // Registered for as long as the hub is loaded, unlike MESSAGE_LIST_UPDATE, which onShow and
    // onHide pair up.
    RegisterEvent(EventDefine::APPLY_TO_FRIEND, &FriendsFrame::refreshFrame, this);
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &FriendsFrame::onClickClose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SHE_JIAO"));
    createControls();
    auto* tab = elem<ui::Tab>("tab");
    for (const HubTab& t : kTabs) {
        if (auto* box = elem<ui::CheckBox>(t.name); box && tab) tab->addItem(box);
        // The page's root is named after its tab, for example "haoyou_window", and the page shares
        // this window's root frame and element list.
        auto p = makeSocialPage(t.className, mRootFrame, mElemList, std::string(t.name) + "_window", mRootWindow, this);
        if (p) p->load();
        // A page that could not be made is stored as a null entry, which is why the loops over
        // controlTable test p.
        controlTable[t.name] = std::move(p);
    }
    if (tab) tab->select(0);
    ui::Control* bg = mElemList["bg"];
    // The pane is centred in "bg", or in the whole frame without it: x is then (650 - 478) / 2 =
    // 86 and y is (920 - 510) / 2 = 205.
    const float paneX = bg ? bg->x() + (bg->width() - kPaneW) / 2 : (kWidth - kPaneW) / 2;
    const float paneY = bg ? bg->y() + (bg->height() - kPaneH) / 2 : (kHeight - kPaneH) / 2;
    mascot_ = UIEmptyMascot::New(mRootFrame, nullptr,
                                 {.pane = ui::Rect::xywh(paneX, paneY, kPaneW, kPaneH),
                                  .frameY = (kPaneH - UIEmptyMascot::kFrameH) / 2});
    mascot_->create(mElemList);
    // The halos turn for as long as the hub is loaded.
    mascot_->turnHalos(true);
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/social"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

void FriendsFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::APPLY_TO_FRIEND, &FriendsFrame::refreshFrame, this);
    dropPages();
}

void FriendsFrame::dropPages() {
    // Pages are hidden while they still exist; clear() then destroys them through their
    // unique_ptr.
    for (auto& [name, p] : controlTable)
        if (p) p->hideWindow();
    controlTable.clear();
    if (mascot_) Delete(mascot_);
    mascot_ = nullptr;
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void FriendsFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::MESSAGE_LIST_UPDATE, &FriendsFrame::refreshFrame, this);
    mRootFrame->setVisible(true);
    if (mascot_) mascot_->makeActor();
    if (frameAction) frameAction->showAction();
    // A tab chosen beforehand by setFriendsFramePage is kept; only an empty choice falls back to
    // the first tab.
    if (curCheck.empty()) curCheck = "haoyou";
    refreshFrame();
}

void FriendsFrame::onHide() {
    UnRegisterEvent(EventDefine::MESSAGE_LIST_UPDATE, &FriendsFrame::refreshFrame, this);
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
    }
    if (mascot_) mascot_->dropActor();
    // Emptied before the refresh, so that refreshFrame hides each page and returns without showing
    // one. It also makes the next plain opening start at "haoyou".
    curCheck.clear();
    refreshFrame();
    if (frameAction) frameAction->stop();
    BaseWnd::onHide();
}

// ---- pages

SocialWindowBase* FriendsFrame::page(const std::string& checkName) const {
    auto found = controlTable.find(checkName);
    return found == controlTable.end() ? nullptr : found->second.get();
}

void FriendsFrame::refreshFrame(const Value&) {
    // Before onLoad there are no pages or controls to bring in line.
    if (!mbLoad) return;
    hideMascot();
    for (auto& [check, p] : controlTable)
        if (p && check != curCheck) p->hideWindow();
    if (curCheck.empty()) return;
    if (auto* tab = elem<ui::Tab>("tab"))
        for (size_t i = 0; i < std::size(kTabs); ++i)
            if (curCheck == kTabs[i].name) tab->select(static_cast<int>(i));
    // Called even when this page is already showing, which is how an event gets the current page
    // drawn again.
    if (SocialWindowBase* p = page(curCheck)) p->showWindow();
}

void FriendsFrame::onOpenFrame(const Value& args) {
    const std::string tapped = args.get("name").toString();
    // A tap on the current tab changes nothing and does not redraw its page.
    if (tapped == curCheck) return;
    curCheck = tapped;
    refreshFrame();
}

void FriendsFrame::onClickClose(const Value&) {
    // With an action present, closing goes through hideAction; hideWnd was handed to it as a
    // callback in onLoad. Without one the window hides directly.
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void FriendsFrame::setFriendsFramePage(const std::string& pageName, const std::string& curShow) {
    // The pages are created in onLoad, so loading has to come first or page() would find nothing
    // to give curShow to.
    loadWnd();
    curCheck = pageName;
    if (SocialWindowBase* p = page(pageName)) p->setCurCheckName(curShow);
}

// ---- the mascot

void FriendsFrame::hideMascot() {
    if (mascot_) mascot_->hide();
}

void FriendsFrame::playerHeroAction(int index) {
    // Numbers outside 1 to 5 fall back to 1: 3 asks for FRAME_EMPTY_TIPS3, while 0 and 6 both ask
    // for FRAME_EMPTY_TIPS1.
    frameEmptyIndex = index < 1 || index > 5 ? 1 : index;
    if (mascot_) mascot_->runIn("FRAME_EMPTY_TIPS" + std::to_string(frameEmptyIndex));
}

void FriendsFrame::stopHero() {
    if (mascot_) mascot_->stopHero();
}

// ---- the card

void FriendsFrame::showPlayerInfo(const Value& args) {
    auto* card = WngMrg::getInstance()->getWindow<PlayerAllInfoFrame>("PlayerAllInfoFrame");
    if (!card) return;
    const Value sendType = args.get("sendType");
    // A sendType that is missing or not a number counts as 0, so the card's second argument is
    // false. A type of 5 also gives false but is still passed on as 5.
    const int64_t type = sendType.isNumber() ? sendType.toInteger() : 0;
    card->showPlayerInfo(args.get("playerInfo"), type >= 1 && type <= 4, static_cast<int>(type));
}

// Lets callers reach two operations by name. Both return an empty Value, and other names go on to
// the base class.
Value FriendsFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "showPlayerInfo") showPlayerInfo(args);
    else if (operation == "setFriendsFramePage")
        setFriendsFramePage(args.get("pageName").toString(), args.get("curShow").toString());
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

}  // namespace rpg
