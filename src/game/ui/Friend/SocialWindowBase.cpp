/*
 * Shared machinery of the social hub's pages: it creates them by class name, builds them once, and
 * shows or hides them with their sub-pages. A host calls load first, which builds the strip, the
 * page's own controls and the sub-pages; after that showWindow and hideWindow do the switching,
 * and refreshFrame applies curCheck to the strip and to controlTable. The pages put their controls
 * into one shared table, so the page name serves as a prefix that keeps them apart. The long-list
 * helpers tie row numbers to control names, which is how a tap finds its record again. The friends
 * tab at the end adds its choice of sub-pages and the unfolding strip.
 */
#include "game/ui/Friend/SocialWindowBase.h"

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialPages.h"
#include "game/ui/Friend/SocialFaceBookWindow.h"
#include "game/ui/Friend/SocialZhanDuiWindow.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;

struct SubTab {
    const char* key;
    const char* className;
};
// Entry i belongs to check box i + 1, for its label as well as its page class. buildStrip reads an
// entry for each of the checkBoxCount boxes, so the table must not be shorter than that, and
// reordering it moves label and page together.
constexpr SubTab kSubTabs[] = {{"HUI_HUA", "SocialContectWindow"},
                               {"HAOYOU", "SocialFriendWindow"},
                               {"SHENQING", "SocialApplyWindow"},
                               {"BLACK_BTN_NAME", "SocialBlackListWindow"},
                               {"TEAM_BUTTON_FRIEND", "SocialFaceBookWindow"}};
}  // namespace

std::unique_ptr<SocialWindowBase> makeSocialPage(const std::string& className, ui::Control* rootFrame,
                                                 ElemList& elemList, const std::string& name,
                                                 ui::Control* rootWindow, Object* parentWnd) {
    // The pages inherit the base constructor or forward to it, so one generic lambda can build
    // each class. The class is a template parameter that no argument can deduce, hence the
    // explicit operator() calls below.
    auto make = [&]<class Page>() -> std::unique_ptr<SocialWindowBase> {
        return std::make_unique<Page>(rootFrame, elemList, name, rootWindow, parentWnd);
    };
    if (className == "SocialHaoyouWindow") return make.template operator()<SocialHaoyouWindow>();
    if (className == "SocialContectWindow") return make.template operator()<SocialContectWindow>();
    if (className == "SocialFriendWindow") return make.template operator()<SocialFriendWindow>();
    if (className == "SocialApplyWindow") return make.template operator()<SocialApplyWindow>();
    if (className == "SocialBlackListWindow") return make.template operator()<SocialBlackListWindow>();
    if (className == "SocialYoujianWindow") return make.template operator()<SocialYoujianWindow>();
    if (className == "SocialZhanDuiWindow") return make.template operator()<SocialZhanDuiWindow>();
    if (className == "SocialFaceBookWindow") return make.template operator()<SocialFaceBookWindow>();
    return nullptr;
}

SocialWindowBase::SocialWindowBase(ui::Control* rootFrame, ElemList& elemList, std::string name,
                                   ui::Control* rootWindow, Object* parentWnd)
    : mRootFrame(rootFrame), mElemList(&elemList), name(std::move(name)), mRootWindow(rootWindow),
      parentWnd(parentWnd) {}

SocialWindowBase::~SocialWindowBase() = default;

// Climbs the chain of hosts: a tab page finds the hub at once, while a sub-page has the friends
// tab as parentWnd and asks it in turn. Gives null when the chain ends without a hub, so callers
// test the result.
FriendsFrame* SocialWindowBase::hub() const {
    if (auto* frame = dynamic_cast<FriendsFrame*>(parentWnd)) return frame;
    if (auto* host = dynamic_cast<SocialWindowBase*>(parentWnd)) return host->hub();
    return nullptr;
}

void SocialWindowBase::missingElem(const std::string& controlName) const {
    Log::Error("%s has no control %s of that type", name, controlName);
}

// Like the two setters below, it looks the control up through elem, so a wrong name leaves an
// Error line and changes nothing.
void SocialWindowBase::setVisible(const std::string& controlName, bool visible) const {
    if (ui::Control* c = elem(controlName)) c->setVisible(visible);
}

void SocialWindowBase::setTitleOf(const std::string& controlName, const std::string& text) const {
    if (ui::Control* c = elem(controlName)) c->setTitle(text);
}

void SocialWindowBase::setImageOf(const std::string& controlName, const std::string& image) const {
    if (ui::Control* c = elem(controlName)) c->setImage(image);
}

void SocialWindowBase::setHead(const std::string& icon, const std::string& quality, int64_t look) const {
    const auto [iconImage, qualityImage] = PetSystem::getInstance()->getPetIconImage(look);
    setImageOf(icon, iconImage);
    setImageOf(quality, qualityImage);
}

// ---- life

void SocialWindowBase::load() {
    if (bLoad) return;
    bLoad = true;
    // The strip must exist before onCreateFrame, because initTabContrl, called from there, adds
    // the strip's check boxes to its tab and attaches a page to each.
    if (initTab) buildStrip();
    onCreateFrame();
}

// May be called again on a shown page: the events are registered only on the change from hidden to
// shown, but refreshFrame and onShow run each time. An empty curCheck means the first sub-tab; a
// host that wants another one calls setCurCheckName beforehand.
void SocialWindowBase::showWindow() {
    if (!bShow) registerEvent();
    bShow = true;
    if (initTab) {
        if (curCheck.empty()) curCheck = checkBoxName(1);
        refreshFrame();
    }
    onShow();
}

// Clearing curCheck before refreshFrame is what hides the sub-pages, since none of them matches an
// empty name. It also makes the next showWindow start on the first sub-tab. On a page that is not
// shown, onHide still runs but nothing is unregistered, so onHide has to cope with repeated calls.
void SocialWindowBase::hideWindow() {
    if (bShow) unRegisterEvent();
    bShow = false;
    curCheck.clear();
    onHide();
    refreshFrame();
}

// Hides the other sub-pages before showing the current one, so the leaving page's onHide comes
// before the new page's onShow. With an empty curCheck it stops after the hiding.
void SocialWindowBase::refreshFrame() {
    for (auto& [check, page] : controlTable)
        if (page && check != curCheck) page->hideWindow();
    if (curCheck.empty()) return;
    // The hasElem test keeps pages without a strip from logging a missing control. The tab counts
    // its items from 0 while the box names count from 1, so the box is searched for by name.
    if (auto* tab = hasElem(name + "tab") ? elem<ui::Tab>(name + "tab") : nullptr)
        for (size_t i = 0; i < tab->itemCount(); ++i)
            if (tab->item(i) && tab->item(i)->name() == curCheck) tab->select(static_cast<int>(i));
    if (SocialWindowBase* page = subPage(curCheck)) page->showWindow();
}

SocialWindowBase* SocialWindowBase::subPage(const std::string& checkName) const {
    auto found = controlTable.find(checkName);
    return found == controlTable.end() ? nullptr : found->second.get();
}

void SocialWindowBase::onClickCheckBox(const Value& args) {
    const std::string tapped = args.get("name").toString();
    // Tapping the current sub-tab again does nothing; its page is not shown or refreshed a second
    // time.
    if (tapped == curCheck) return;
    curCheck = tapped;
    refreshFrame();
}

void SocialWindowBase::adjustImePos(const Value& args) {
    if (!mRootFrame) return;
    // The hub's bottom edge, centred, rests on the keyboard's top.
    mRootFrame->setAlignPos(ui::Align::CenterBottom, DESIGN_WIDTH / 2.0f,
                            static_cast<float>(args.get("top").toNumber()));
}

// ---- sub-tabs

void SocialWindowBase::buildStrip() {
    const std::string strip = name + "second_menu";
    std::vector<ElemInfo> c = {
        // Above the mascot's turning halos, which reach up over it.
        {.index_type = T::Window, .name = strip, .x = 5, .y = kStripY, .w = kStripW, .h = kStripH,
         .layer = ui::Layer::Effect, .clip = true},
        {.index_type = T::Label, .name = name + "haoYouTabBG", .parent = strip, .x = 0, .y = 0, .w = kStripW,
         .h = kStripH, .scale_image = "2jiXuanXiangDi"},
        {.index_type = T::Tab, .name = name + "tab", .parent = strip, .x = 0, .y = 0, .w = kStripW, .h = kStripH},
    };
    // Boxes are 110 wide and 115 apart: the first starts at 30, the fifth at 30 + 4 * 115 = 490
    // and ends at 600, inside the strip's 640.
    for (int i = 1; i <= checkBoxCount; ++i) {
        const std::string box = checkBoxName(i);
        c.push_back({.index_type = T::CheckBox, .name = box, .parent = name + "tab",
                     .x = 30 + static_cast<float>(i - 1) * kTabStep, .y = 8, .w = 110, .h = 64,
                     .image = "jianshang_tab_v", .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &SocialWindowBase::onClickCheckBox});
        // The label covers its whole box and lets touches through, so the tap reports the box's
        // own name, which is the key into controlTable.
        c.push_back({.index_type = T::Label, .name = box + "_l", .parent = box, .x = 0, .y = 0, .w = 110, .h = 64,
                     .titleKey = kSubTabs[i - 1].key, .font = "ht_24_cc", .touchPassThrough = true});
    }
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

// Builds and loads the sub-pages at once, not on the first tap. Each gets this page as its host
// and a name such as name_2, and is stored under its check box's name.
void SocialWindowBase::initTabContrl(const std::vector<std::string>& classes) {
    int counter = 1;
    auto* tab = elem<ui::Tab>(name + "tab");
    for (size_t i = 0; i < classes.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const std::string box = checkBoxName(position);
        if (tab && hasElem(box))
            if (auto* check = elem<ui::CheckBox>(box)) tab->addItem(check);
        auto page = makeSocialPage(classes[i], mRootFrame, *mElemList, name + "_" + std::to_string(position),
                                   mRootWindow, this);
        if (!page) continue;
        page->load();
        controlTable[box] = std::move(page);
        ++counter;
    }
    // Hides the boxes left without a page: four pages leave counter at 5, so box 5 goes; with five
    // pages counter is 6 and the loop does not run.
    for (int i = counter; i <= checkBoxCount; ++i)
        if (hasElem(checkBoxName(i))) setVisible(checkBoxName(i), false);
    if (tab) tab->select(0);
}

// ---- long lists

ui::ScrollArea* SocialWindowBase::makeList(const std::string& listName, ui::Rect rect, const std::string& rowPrefix,
                                           float pitch, std::function<void(int, const std::string&)> make,
                                           std::function<void(int, const std::string&)> fill) {
    // The list starts hidden, so the page has to show it itself.
    ui_util::CreateElem({{.index_type = T::ScrollWidget, .name = listName, .x = rect.left, .y = rect.top,
                          .w = rect.width(), .h = rect.height(), .visible = false}},
                        mRootFrame, *mElemList, this);
    auto* list = elem<ui::ScrollArea>(listName);
    if (!list) return nullptr;
    // The callbacks outlive this call, so they capture the prefix and the functions by value. The
    // make function must create a control named exactly like the row, because that name is looked
    // up right afterwards to hand the row to the list.
    list->setLazyRows({
        .make = [this, rowPrefix, make](int index) -> ui::Control* {
            const std::string row = rowPrefix + std::to_string(index);
            make(index, row);
            return (*mElemList)[row];
        },
        .fill = [rowPrefix, fill](int index, ui::Control*) { fill(index, rowPrefix + std::to_string(index)); },
        .drop = {},
        .indexOf = [rowPrefix](std::string_view n) { return ui_util::RowOfName(n, rowPrefix); },
    });
    // Centres the rows across the list: a 640 wide list leaves (640 - 600) / 2 = 20 on each side.
    list->lazyRows()->setGrid({(rect.width() - kRowW) / 2, 0}, 0, pitch, 1, -(pitch - kRowH));
    return list;
}

// The order matters: the content height is read after the new count is set, and update comes last
// so that it works with the final count and scroll position. Without force the list is not
// scrolled here.
void SocialWindowBase::fillList(const std::string& listName, int count, bool force) const {
    auto* list = elem<ui::ScrollArea>(listName);
    if (!list || !list->lazyRows()) return;
    ui::LazyRows* rows = list->lazyRows();
    rows->setCount(count);
    list->setContentSize(list->width(), rows->contentHeight());
    if (force) list->scrollTo(0, 0);
    rows->update();
}

int SocialWindowBase::rowOf(const Value& args, const std::string& rowPrefix) {
    return ui_util::RowOfName(args.get("name").toString(), rowPrefix);
}

// ---- the friends tab

std::vector<std::string> SocialHaoyouWindow::subPageClasses() {
    std::vector<std::string> classes;
    for (int i = 0; i < 4; ++i) classes.push_back(kSubTabs[i].className);
    if (!GAME_FRESH && sdk_bridge::flag("InviteFacebook", false)) classes.push_back(kSubTabs[4].className);
    return classes;
}

void SocialHaoyouWindow::onCreateFrame() { initTabContrl(subPageClasses()); }

void SocialHaoyouWindow::onShow() {
    ui::Control* strip = elem(name + "second_menu");
    if (!strip) return;
    strip->setVisible(true);
    // The strip unfolds from nothing to its full width.
    if (zoomId_) ui_util::RemoveController(strip, zoomId_);
    strip->setSize(0, kStripH);
    zoomId_ = ui_util::CreateControllerSize(strip, kStripW, kStripH, kZoomMs).id;
}

void SocialHaoyouWindow::onHide() {
    ui::Control* strip = elem(name + "second_menu");
    if (!strip) return;
    if (zoomId_) ui_util::RemoveController(strip, zoomId_);
    zoomId_ = 0;
    // Hiding may interrupt the unfolding, so the full size is restored by hand once the controller
    // is gone.
    strip->setSize(kStripW, kStripH);
    strip->setVisible(false);
}

void SocialHaoyouWindow::refreshFrame() {
    // The mascot is hidden before the sub-pages switch, so whatever a page does with the hub while
    // being shown comes after this.
    if (FriendsFrame* frame = hub()) frame->hideMascot();
    SocialWindowBase::refreshFrame();
}

}  // namespace rpg
