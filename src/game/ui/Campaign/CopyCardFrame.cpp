/*
 * Shows the chapter map: a page control with one page per available chapter, and on each page a
 * card per stage. showCopyCard settles the map, the chapter and an optional stage to point out;
 * onShow then builds the pages, fills their cards and turns to the chapter. Controls are made on
 * first need, found again by names built from page and card number, and reused by later shows, so
 * each refresh must undo what the previous one left. controlDataTable ties a button's name to its
 * stage or function, which the click handlers look up. animCam and labeled steer which card
 * carries the visible marker, and unLock with unLockBtn holds the one pending unlock.
 */
#include "game/ui/Campaign/CopyCardFrame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/UICloudSkyFrame.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Campaign/DeblockAnimFrame.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
// The page view starts this far above contrl_region, its parent. The title bar is one unit taller
// than this.
constexpr float kPageAboveRegion = 70;
constexpr float kArrowW = 60, kArrowH = 90;

CampaignSystem* campaign() { return CampaignSystem::getInstance(); }

// Nil reads as 0 here and as empty text in textOf, so absent table columns need no check at each
// use.
int64_t integerOf(const Value& v) { return v.isNil() ? 0 : v.toInteger(); }
std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toString(); }

// The picture and size of a stage's button by kind and state.
struct StagePictures {
    const char* cleared;
    const char* current;
    const char* waiting;
    float w, h;
    float lockX, lockY;  // where the lock animation's frame stands on the button
};
// A waiting boss has the same picture as the current one, and an ordinary stage looks the same
// cleared or current. Where the pictures coincide, the marker, the stars or the disabled button
// make the difference.
constexpr StagePictures kBoss{"yiTongGuan", "zhengZaiTiaoZhan", "zhengZaiTiaoZhan", 125, 138, 62, 58};
constexpr StagePictures kOrdinary{"puTongGuanKa", "puTongGuanKa", "puTongGuanKa_hui", 96, 62, 47, 23};

// Having a name is what makes a stage a boss; picture, size, stars and title all follow from this.
bool isBoss(const Value& config) { return !textOf(config.get("name")).empty(); }
const StagePictures& picturesOf(const Value& config) { return isBoss(config) ? kBoss : kOrdinary; }

// The FuncInfoConfig record of a stage's function: the tables name it by its id, as a number or as
// the digits of a text.
Value funcRecord(const Value& funcIndex) {
    Value row = GetDataRow("FuncInfoConfig", funcIndex);
    if (row.isTable() || !funcIndex.isText()) return row;
    const std::string digits = funcIndex.toString();
    // Up to 18 digits always fit a 64-bit integer, so std::stoll cannot throw on range. Signs,
    // letters and empty text give nil; "12" is looked up again as the number 12.
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
        return Value();
    return GetDataRow("FuncInfoConfig", std::stoll(digits));
}

// The suffixes of a card's three star pictures.
constexpr const char* kStars[] = {"_star1", "_star2", "_star3"};
}  // namespace

// The names given here are the keys under which the rest of the class finds its controls in
// mElemList. pageView hangs in contrl_region, which has to exist already and is therefore listed
// under madeInCode. shou_tong_rd is a child of its background and is hidden with it, whereas
// excite_tips and excite_tips_bg are siblings and must be shown and hidden separately.
WindowDesc CopyCardFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    return {
        .path = "Campaign/CopyCardFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::PageWidget, .name = "pageView", .parent = "contrl_region", .x = 0,
             .y = -kPageAboveRegion, .w = kW, .h = kH, .overflow = true},
            {.index_type = T::Label, .name = "head_bar", .x = 0, .y = 0, .w = kW, .h = kPageAboveRegion + 1,
             .scale_image = "biaoTiLan"},
            {.index_type = T::Button, .name = "pre_btn", .x = 0, .y = (kH - kArrowH) / 2, .w = kArrowW, .h = kArrowH,
             .image = "zuoJianTou", .event_name = up, .fun_index = &CopyCardFrame::onClickPre},
            {.index_type = T::Button, .name = "next_btn", .x = kW - kArrowW, .y = (kH - kArrowH) / 2, .w = kArrowW,
             .h = kArrowH, .image = "youJianTou", .event_name = up, .fun_index = &CopyCardFrame::onClickNext},
            {.index_type = T::Button, .name = "next_func_btn", .x = 10, .y = 90, .w = 90, .h = 90,
             .image = "xiaYiGongNeng", .event_name = up, .fun_index = &CopyCardFrame::nextFuncTips, .visible = false},
            {.index_type = T::Label, .name = "shou_tong_rd_bg", .x = kW - 420, .y = -5, .w = 420, .h = 40,
             .scale_image = "tongYongDi", .visible = false},
            {.index_type = T::RichDisplayer, .name = "shou_tong_rd", .parent = "shou_tong_rd_bg", .x = 10, .y = 5,
             .w = 400, .h = 30, .displayFlags = ui::TEXT_RIGHT | ui::TEXT_VCENTER},
            {.index_type = T::Label, .name = "excite_tips_bg", .x = 0, .y = kH - 100, .w = kW, .h = 100,
             .scale_image = "tongYongDi", .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "excite_tips", .x = 75, .y = kH - 65, .w = kW - 150, .h = 40,
             .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "ignoreLabel", .x = 0, .y = 0, .w = kW, .h = kH, .visible = false},
        },
        .madeInCode = {"contrl_region"},
    };
}

// ---- life

void CopyCardFrame::init(Args&) {
    cloud_ = nullptr;
    turning_ = false;
    initNotices();
}

// Repeats part of onUnLoad's clean-up, so these helpers may run twice in a row; removeEffects, for
// one, empties its list and then finds nothing to do.
void CopyCardFrame::destory() {
    dropUnLock();
    removeEffects();
    destoryNotices();
}

void CopyCardFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    // The template fills mElemList first, which is where the "return" button used next comes from;
    // createControls runs after it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template05", mRootFrame, kW, kH);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &CopyCardFrame::onClickClose, this);
    createControls();
    if (auto* pages = pageView()) {
        // Swiping reaches the window only through this event; the arrow buttons refresh for
        // themselves.
        pages->subscribeEvent(ui::UiEvent::PageChange, [this](const Value& args) { onPageChange(args); });
        pages->setPageCount(1);
    }
    // The clouds drift over the pages; the title plate, the arrows, the notices, the touch shield and
    // last the close button stay above them.
    if (!cloud_) {
        cloud_ = UICloudSkyFrame::New(mRootFrame);
        cloud_->createFrame();
    }
    for (const char* name : {"head_bar", "title_bg", "pre_btn", "next_btn", "next_func_btn", "shou_tong_rd_bg",
                             "excite_tips_bg", "excite_tips", "ignoreLabel", "return"})
        if (ui::Control* c = mElemList[name]) c->setLayer(ui::Layer::Top), c->moveToFront();
}

void CopyCardFrame::onUnLoad() {
    dropUnLock();
    removeEffects();
    destoryNotices();
    if (cloud_) Delete(cloud_);
    cloud_ = nullptr;
    // Both tables describe pages and buttons of the window being unloaded; onShow fills them
    // afresh.
    onShowPage.clear();
    controlDataTable.clear();
}

void CopyCardFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::CAMPAIGN_NOTPASS_SERVER, &CopyCardFrame::onCamNotPass, this);
    RegisterEvent(EventDefine::UI_HIDE, &CopyCardFrame::onUIHide, this);
    mRootFrame->setVisible(true);
    onShowPage.clear();
    controlDataTable.clear();
    // buildPages fills onShowPage, and the loop below relies on its order: index 0 belongs to page
    // 1.
    buildPages();
    for (size_t i = 0; i < onShowPage.size(); ++i) refreshPageWindow(onShowPage[i], static_cast<int>(i) + 1);
    // With no chapter available there is nothing to turn to, so the window closes again at once.
    if (onShowPage.empty()) {
        hideWnd();
        return;
    }
    // Read only after buildPages, which may itself change the campaign system's current chapter
    // when another map is shown.
    if (curChapterId.isNil()) curChapterId = campaign()->getCurChapter();
    refreshFrame(false);
    showNextFuncBtn();
    if (cloud_) cloud_->beginAction();
    if (ui::Control* notice = mElemList["shou_tong_rd_bg"]) notice->setVisible(false);
    sendExciteNotServerFirstCamp();
}

void CopyCardFrame::onHide() {
    UnRegisterEvent(EventDefine::CAMPAIGN_NOTPASS_SERVER, &CopyCardFrame::onCamNotPass, this);
    UnRegisterEvent(EventDefine::UI_HIDE, &CopyCardFrame::onUIHide, this);
    dropUnLock();
    removeEffects();
    // The target of this showing is forgotten, so that the next one does not turn to the old
    // chapter or mark the old stage. Resetting labeled allows one card to show its marker again.
    mapId = Value();
    curChapterId = Value();
    animCam = Value();
    labeled = false;
    if (cloud_) cloud_->stopAction();
    if (auto* sheet = WngMrg::getInstance()->getWindow<CampaignInfoFrame>("CampaignInfoFrame"))
        sheet->clearFrameActionList();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// ---- operations

void CopyCardFrame::showCopyCard(const Value& map, const Value& chapterId, const Value& stage) {
    // A request made while the window is showing is dropped: it changes neither the map nor the
    // chapter.
    if (isVisible()) return;
    const int onMap = map.isNil() ? MapSystem::getInstance()->getMapId() : static_cast<int>(map.toInteger());
    // The current map is set before the chapter list is asked for, since the list without an
    // argument is the one checked here and used again by buildPages.
    campaign()->setCurMap(onMap);
    if (campaign()->getCurChapterList().empty()) {
        Log::Debug("CopyCardFrame.showCopyCard chapterList in map %d is empty!", campaign()->getCurMap());
        return;
    }
    curChapterId = chapterId;
    animCam = stage;
    mapId = Value();
    // A stage to point out outranks the chapter passed in: its own chapter and map are used
    // instead. Chapter 0 means the stage was not found; then the stage is dropped and the passed
    // chapter stays in force.
    if (!animCam.isNil()) {
        const auto [chapter, stageMap] = campaign()->getLocalCharpterId(static_cast<int>(animCam.toInteger()));
        if (chapter != 0) {
            curChapterId = chapter;
            mapId = stageMap;
        } else {
            Log::Error("CopyCardFrame.showCopyCard Check the arg animCam!\t%s", animCam.toString());
            animCam = Value();
        }
    }
    showWnd();
}

void CopyCardFrame::setTouchMoveEnable(bool enable) {
    ui::PageWidget* pages = pageView();
    if (!pages) {
        Log::Error("pageView can't find ");
        return;
    }
    pages->setTouchMoveEnable(enable);
}

// Without scroll it jumps to the page of curChapterId, or to the first page if that chapter is not
// shown. With scroll the page has already been turned, and only the arrows, the title and the
// notices are brought in line with it.
void CopyCardFrame::refreshFrame(bool scroll) {
    ui::PageWidget* pages = pageView();
    if (!pages) return;
    const int n = static_cast<int>(onShowPage.size());
    if (!scroll) {
        auto at = std::ranges::find(onShowPage, integerOf(curChapterId));
        turnTo(at == onShowPage.end() ? 0 : static_cast<int>(at - onShowPage.begin()), false);
    }
    const int i = pages->currentPage();
    // With 3 pages the first shows only the right arrow, the second both and the third only the
    // left; a single page shows neither.
    if (ui::Control* pre = mElemList["pre_btn"]) pre->setVisible(n > 1 && i > 0);
    if (ui::Control* next = mElemList["next_btn"]) next->setVisible(n > 1 && i < n - 1);
    if (ui::Control* title = mElemList["title"])
        title->setTitle(i < n ? campaign()->getChapterName(static_cast<int>(onShowPage[i])) : std::string());
    setIgnoreTouches(false);
    // The tips are left as they are unless checkUnLock returns true.
    if (!checkUnLock()) return;
    hideExciteTips();
}

// Card 3 of page 2 is "pageWindow2_3" and its button "pageWindow2_3_button". onClickCampaign takes
// both numbers back out of that name, so the pattern may not change here alone.
std::string CopyCardFrame::pageName(int p) { return "pageWindow" + std::to_string(p); }
std::string CopyCardFrame::cardName(int p, int k) { return pageName(p) + "_" + std::to_string(k); }
std::string CopyCardFrame::buttonName(int p, int k) { return cardName(p, k) + "_button"; }
std::string CopyCardFrame::stageButtonPath(int p, int k) {
    // This spells out the parent chain set up in describe, makePage and makeCard; giving a control
    // another parent there means changing the path too.
    return "CopyCardFrame/contrl_region/pageView/" + pageName(p) + "/" + cardName(p, k) + "/" + buttonName(p, k);
}

// A page not made yet gives null, which buildPages takes as the sign to make it; addCopyCardWindow
// does the same with card.
ui::Control* CopyCardFrame::page(int p) const { return mElemList[pageName(p)]; }

ui::Control* CopyCardFrame::card(int p, int k) const { return cardPart(p, k, ""); }

ui::Control* CopyCardFrame::cardPart(int p, int k, const std::string& suffix) const {
    return mElemList[cardName(p, k) + suffix];
}

// Asked before the window loads too (the map's touch switch), where its callers say what is missing.
ui::PageWidget* CopyCardFrame::pageView() const {
    return mElemList.contains("pageView") ? elem<ui::PageWidget>("pageView") : nullptr;
}

int CopyCardFrame::currentPage() const {
    ui::PageWidget* pages = pageView();
    // Counts from 1 like the page names, while the page control counts from 0; 0 here means that
    // no page is shown.
    return pages && !onShowPage.empty() ? pages->currentPage() + 1 : 0;
}

// ---- handlers

void CopyCardFrame::onClickClose(const Value&) {
    item_guide::setOpenCopyCard(false);
    hideWnd();
}

void CopyCardFrame::onClickPre(const Value&) {
    ui::PageWidget* pages = pageView();
    if (!pages || pages->currentPage() <= 0) return;
    turnTo(pages->currentPage() - 1, true);
    // turnTo suppresses the page event, so the arrows have to refresh the frame themselves.
    refreshFrame(true);
}

void CopyCardFrame::onClickNext(const Value&) {
    ui::PageWidget* pages = pageView();
    if (!pages || pages->currentPage() >= static_cast<int>(onShowPage.size()) - 1) return;
    turnTo(pages->currentPage() + 1, true);
    refreshFrame(true);
}

void CopyCardFrame::onPageChange(const Value&) {
    // Ignores changes made by turnTo, whose callers do their own refresh, and changes while the
    // window is hidden. What remains is the player's own paging.
    if (turning_ || !isVisible()) return;
    refreshFrame(true);
}

void CopyCardFrame::onClickCampaign(const Value& args) {
    const std::string name = textOf(args.get("name"));
    auto it = controlDataTable.find(name);
    if (it == controlDataTable.end()) return;
    // "pageWindow<p>_<k>_button": p is the first number, k the number after the first "_".
    const size_t digits = name.find_first_of("0123456789");
    const size_t underscore = name.find('_');
    if (digits == std::string::npos || underscore == std::string::npos) return;
    // atoi stops at the first character that is no digit: in "pageWindow2_13_button" the first
    // call reads "2" from "2_13_button" and the second "13" from "13_button".
    const int p = std::atoi(name.c_str() + digits);
    const int k = std::atoi(name.c_str() + underscore + 1);
    if (TeamSystem::getInstance()->isHaveTeam()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NO_TEAM_JOIN"));
        return;
    }
    // The stage is made current before the sheet opens. The sheet is then loaded first, told which
    // button it opens from, and shown last, so the opening animation is in place by the time it
    // appears.
    campaign()->setCurCampaign(static_cast<int>(it->second.toInteger()));
    auto* sheet = WngMrg::getInstance()->getWindow<CampaignInfoFrame>("CampaignInfoFrame");
    if (!sheet) return;
    sheet->loadWnd();
    sheet->SetSHOWACTION(p, k);
    pushShowWnd("CampaignInfoFrame", false);
}

void CopyCardFrame::onClickFunc(const Value& args) {
    auto it = controlDataTable.find(textOf(args.get("name")));
    // decideFuncBtn stores the function under the badge's name and adjustFuncBtn removes it when
    // the badge is out of use, so a badge without an entry does nothing.
    if (it == controlDataTable.end()) return;
    const Value funcIndex = it->second;
    if (!funcRecord(funcIndex).isTable()) {
        MsgSystem::getInstance()->AddTagTips("The Function information is empty!");
        return;
    }
    if (auto* tips = WngMrg::getInstance()->getWindow<GuideFuncTipsFrame>("GuideFuncTipsFrame"))
        tips->showFuncTips(funcIndex);
}

// ---- pages

void CopyCardFrame::buildPages() {
    ui::PageWidget* pages = pageView();
    if (!pages) return;
    const std::vector<int> chapters =
        mapId.isNil() ? campaign()->getCurChapterList() : campaign()->getCurChapterList(static_cast<int>(mapId.toInteger()));
    const std::vector<int> ownChapters = campaign()->getCurChapterList();
    bool chapterSet = false;
    int n = 0;
    for (int chapter : chapters) {
        // Only accepted chapters raise n, so page numbers have no gaps: of chapters 4, 5 and 6
        // with 5 refused, page 1 shows 4 and page 2 shows 6. onShowPage keeps the same order.
        if (!campaign()->isChapterPass(chapter).second) continue;
        ui::Control* pageWindow = page(++n);
        if (!pageWindow) pageWindow = makePage(n);
        pageWindow->setVisible(true);
        onShowPage.push_back(chapter);
        // A shown chapter outside the current map's list means the pages are of another map; the
        // first such chapter becomes the campaign system's current one.
        if (!chapterSet && std::ranges::find(ownChapters, chapter) == ownChapters.end()) {
            campaign()->setCurChapter(chapter);
            chapterSet = true;
        }
    }
    // Pages of an earlier show with more chapters leave the page control; they wait, hidden, on the
    // root frame (which frees them with the window) until a show needs them again.
    for (int p = n + 1; ui::Control* extra = page(p); ++p) {
        // The walk ends at the first page number never made, which works because pages are made in
        // sequence.
        extra->setVisible(false);
        if (extra->parent() == pages) pages->removeChild(extra), mRootFrame->addChild(extra);
    }
    for (int p = 1; p <= n; ++p)
        if (ui::Control* pageWindow = page(p); pageWindow && pageWindow->parent() != pages) pages->addChild(pageWindow);
    // Parked pages are back under the page control by now. The count stays at least 1 even when no
    // chapter is shown.
    pages->setPageCount(std::max(1, n));
    turnTo(0, false);
}

ui::Control* CopyCardFrame::makePage(int p) {
    const ElemInfo info[] = {{.index_type = ui::ControlType::Label, .name = pageName(p),
                              .x = static_cast<float>(p - 1) * kW, .y = 0, .w = kW, .h = kH}};
    ui_util::CreateElem(info, mRootFrame, mElemList, this, pageView());
    ui::Control* pageWindow = page(p);
    image_set::preLoadImage(kDefaultPage, true);
    ui_util::CreateNormalImagePtr(pageWindow, kDefaultPage);
    return pageWindow;
}

void CopyCardFrame::turnTo(int index, bool animated) {
    ui::PageWidget* pages = pageView();
    if (!pages) return;
    // Page events raised during this call would otherwise run refreshFrame from onPageChange in
    // the middle of building or turning.
    turning_ = true;
    pages->setCurrentPage(index, animated);
    turning_ = false;
}

void CopyCardFrame::removeEffects() {
    for (auto& [viewerName, effect] : effectList) {
        if (!effect) continue;
        auto* fx = dynamic_cast<Effect*>(effect);
        // An effect has to leave its viewer before it is deleted, so that the viewer does not keep
        // a freed one. The list owns the effects; they are freed even if their viewer can no
        // longer be found.
        if (auto* viewer = elem<ui::ActorViewer>(viewerName); fx && viewer) fx->leaveViewer(viewer);
        Delete(effect);
    }
    effectList.clear();
}

// ---- cards

void CopyCardFrame::refreshPageWindow(int64_t chapterId, int p) {
    ui::Control* pageWindow = page(p);
    if (!pageWindow) return;
    // Every card made so far is hidden, also those beyond the limit, so that nothing of an earlier
    // chapter stays on a reused page.
    for (int k = 1; ui::Control* c = card(p, k); ++k) {
        if (k == kMaxStages + 1) Log::Error("CopyCardFrame.refreshPageWindow the button number is out of limit!");
        c->setVisible(false);
        // The dots are children of the page, not of the card, so hiding the card does not hide
        // them.
        hideCardDots(p, k);
    }
    bool pictured = false;
    const std::vector<int> stages = campaign()->getCurCampaignList(static_cast<int>(chapterId));
    for (size_t i = 0; i < stages.size(); ++i) {
        const Value config = GetDataRow("CampaignConfig", stages[i]);
        // Stages without a table row, or whose row names another chapter, get no card.
        if (!config.isTable() || config.get("chapterId").toInteger() != chapterId) continue;
        const int k = static_cast<int>(i) + 1;
        ui::Control* c = addCopyCardWindow(config, p, k);
        auto* title = dynamic_cast<ui::RichDisplayer*>(cardPart(p, k, "_title"));
        auto* right = dynamic_cast<ui::RichDisplayer*>(cardPart(p, k, "_right_rd"));
        for (ui::RichDisplayer* rd : {title, right})
            if (rd) rd->clear();
        const std::string name = textOf(config.get("name"));
        // Ordinary stages have no name and stay without text; namexml is looked at only for a
        // named stage.
        if (!name.empty() && title) {
            title->addText(XmlConverter::parseText(
                name, {.default_color = "orange", .defalut_font = "HT_18_cc_stroke_2_ublack", .no_change_font = true}));
            title->scrollToLastRow();
            const std::string namexml = textOf(config.get("namexml"));
            if (!namexml.empty() && right) {
                right->addText(XmlConverter::parseText(
                    namexml, {.default_color = "orange", .defalut_font = "ht_28_cc", .no_change_font = true}));
                right->scrollToLastRow();
            }
        }
        drawSpot(config, p, k);
        c->setPos(static_cast<float>(config.get("x").isNil() ? 0 : config.get("x").toNumber()),
                  static_cast<float>(config.get("y").isNil() ? 0 : config.get("y").toNumber()));
        c->setVisible(true);
        // This entry is what makes the card clickable: onClickCampaign takes the stage from it.
        // The listed number is used when the row has no Id.
        controlDataTable[buttonName(p, k)] = config.get("Id").isNil() ? Value(stages[i]) : config.get("Id");
        // The first stage that gets a card decides the picture of the whole page. The old drawing
        // is cleared first, since the page already carries the default picture or that of an
        // earlier chapter.
        if (!pictured) {
            pictured = true;
            const std::string bg = textOf(config.get("bgImage"));
            const std::string picture = bg.empty() ? kDefaultPage : bg;
            image_set::preLoadImage(picture, true);
            pageWindow->clearDraws();
            ui_util::CreateNormalImagePtr(pageWindow, picture);
        }
    }
}

ui::Control* CopyCardFrame::makeCard(int p, int k) {
    using T = ui::ControlType;
    const std::string n = cardName(p, k);
    const auto click = ui::UiEvent::Click;
    // All cards are made at boss size, and adjustWindowSize fits them to their stage afterwards.
    // The portrait's parts hang in _icon_bg and the bubble's text in _funcBtn_lb2, so moving or
    // hiding those takes the contents along.
    std::vector<ElemInfo> parts = {
        {.index_type = T::Window, .name = n, .x = 0, .y = 0, .w = kBoss.w + 50, .h = kBoss.h + 30},
        {.index_type = T::Button, .name = n + "_button", .parent = n, .x = 0, .y = 0, .w = kBoss.w, .h = kBoss.h,
         .event_name = click, .fun_index = &CopyCardFrame::onClickCampaign},
        {.index_type = T::RichDisplayer, .name = n + "_title", .parent = n, .x = -40, .y = kBoss.h, .w = kBoss.w + 80,
         .h = 28, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = n + "_right_rd", .parent = n, .x = -40, .y = kBoss.h / 2 - 20,
         .w = kBoss.w + 80, .h = 40, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        {.index_type = T::Button, .name = n + "_funcBtn", .parent = n, .x = kBoss.w - 40, .y = -15, .w = 50, .h = 50,
         .image = "gongNengTuBiao", .event_name = click, .fun_index = &CopyCardFrame::onClickFunc,
         .visible = false},
        {.index_type = T::Label, .name = n + "_funcBtn_lb2", .parent = n, .x = 0, .y = 0, .w = 100, .h = 60,
         .scale_image = "qiPao", .visible = false, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = n + "_funcBtn_rd", .parent = n + "_funcBtn_lb2", .x = 20, .y = 15,
         .w = 60, .h = 40, .touchPassThrough = true},
        {.index_type = T::Label, .name = n + "_funcBtn_lb1", .parent = n, .x = 0, .y = 0, .w = 20, .h = 17, .image = "qiPaoJianTou",
         .layer = ui::Layer::Top, .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = n + "_icon_bg", .parent = n, .x = 0, .y = 0, .w = 108, .h = 108, .image = "touXiangKuang",
         .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = n + "_icon", .parent = n + "_icon_bg", .x = 9, .y = 9, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = n + "_icon_kuang", .parent = n + "_icon_bg", .x = 4, .y = 4, .w = 100,
         .h = 100, .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = n + "_animbox", .parent = n, .x = 0, .y = 0, .w = kViewerW, .h = kViewerH,
         .visible = false, .touchPassThrough = true},
    };
    for (const char* star : kStars)
        parts.push_back({.index_type = T::Label, .name = n + star, .parent = n, .x = 0, .y = 0, .w = kStarSize, .h = kStarSize,
                         .image = "xingXing_xiao", .touchPassThrough = true});
    ui_util::CreateElem(parts, mRootFrame, mElemList, this, page(p));
    // The path dots stand on the page, under the cards.
    std::vector<ElemInfo> dots;
    for (int i = 1; i <= kMaxDots; ++i)
        dots.push_back({.index_type = T::Label, .name = n + "_dot" + std::to_string(i), .x = 0, .y = 0, .w = kDotSize, .h = kDotSize,
                        .image = "dian", .visible = false, .touchPassThrough = true});
    ui_util::CreateElem(dots, mRootFrame, mElemList, this, page(p));
    ui::Control* c = card(p, k);
    // The dots were made after the card on the same page and would lie over it without this.
    if (c) c->moveToFront();
    return c;
}

// The order of the steps matters. updateBtnImageName delivers the size, adjustWindowSize puts
// every part back at its base position, and only then do addActorViewEffect and
// refreshCampaignStar shift the viewer and the stars relative to it. Without that reset a reused
// card would drift further down with each show. The function badge comes last because its bubble
// may raise the card's layer, which the marker step would lower again.
ui::Control* CopyCardFrame::addCopyCardWindow(const Value& config, int p, int k) {
    ui::Control* c = card(p, k);
    if (!c) c = makeCard(p, k);
    const int id = static_cast<int>(config.get("Id").toInteger());
    int stars = campaign()->getCampaignStarLevel(id).first;
    for (const char* star : kStars)
        if (ui::Control* s = cardPart(p, k, star)) s->setVisible(true);
    const bool boss = isBoss(config);
    if (!boss) stars = 0;
    float w = 0, h = 0;
    const bool marker = updateBtnImageName(config, p, k, w, h);
    adjustWindowSize(p, k, w, h);
    auto* viewer = cardPart(p, k, "_animbox");
    if (marker) {
        c->setLayer(ui::Layer::Top);
        addActorViewEffect(viewer, true, boss);
    } else {
        // Takes back the raised layer a reused card may still have from an earlier marker or
        // bubble.
        if (c->layer() == ui::Layer::Top) c->setLayer(ui::Layer::Normal);
        addActorViewEffect(viewer, false, boss);
    }
    refreshCampaignStar(p, k, stars);
    ui::Control* hero = cardPart(p, k, "_icon_bg");
    // The player's portrait stands on the furthest open stage, found by comparing with the next
    // id: if 12 is open and 13 is not, it goes on 12.
    const bool furthest = campaign()->isCampaignOpen(id) && !campaign()->isCampaignOpen(id + 1);
    if (hero) hero->setVisible(furthest);
    if (furthest) {
        const auto [head, quality] = PetSystem::getInstance()->getPetIconImage(integerOf(GetHeroProperty("body")));
        if (ui::Control* icon = cardPart(p, k, "_icon")) icon->clearDraws(), ui_util::CreateNormalImagePtr(icon, head);
        if (ui::Control* frame = cardPart(p, k, "_icon_kuang"))
            frame->clearDraws(), ui_util::CreateNormalImagePtr(frame, quality);
    }
    decideFuncBtn(config, p, k);
    return c;
}

// Picks the button's picture by the stage's state, passes its size out through w and h, and
// returns whether the card should get the marker effect. The state is decided first; then animCam
// may move the visible marker to another stage, and last labeled lets only one card keep it. If
// the button or the viewer is missing, w and h stay untouched.
bool CopyCardFrame::updateBtnImageName(const Value& config, int p, int k, float& w, float& h) {
    const StagePictures& pictures = picturesOf(config);
    auto* button = cardPart(p, k, "_button");
    ui::Control* viewer = cardPart(p, k, "_animbox");
    if (!button || !viewer) return false;
    const int id = static_cast<int>(config.get("Id").toInteger());
    const int64_t taskId = integerOf(config.get("taskId"));
    button->setEnabled(true);
    viewer->setVisible(false);
    bool marker = false;
    w = pictures.w, h = pictures.h;
    std::string image;
    // Being cleared is checked first, so a cleared stage never counts as current, even if its task
    // still exists.
    if (campaign()->isCampaignPass(id)) {
        image = pictures.cleared;
    } else if (TaskSystem::getInstance()->isTaskExsit(taskId)) {
        marker = true;
        if (!campaign()->canShowAnim(taskId)) {
            image = pictures.current;
            viewer->setVisible(true);
        } else if (unLock == 0 && !unLockBtn) {
            // The button still wears the waiting picture under the lock animation. The record
            // keeps the current picture and the viewer for when the unlock ends, and until then
            // the viewer stays hidden although marker is already true.
            image = pictures.waiting;
            DeblockAnimFrame* anim = DeblockAnimFrame::make(button);
            if (anim) anim->createFrame(pictures.lockX, pictures.lockY, w, h);
            unLockBtn = UnLockRecord{.button = ObjectRef(button),
                                     .image = pictures.current,
                                     .viewer = ObjectRef(viewer),
                                     .anim = anim,
                                     .taskId = taskId,
                                     .config = config};
            unLock = 1;
        } else {
            // Only one unlock is pending at a time: a second stage due for its unlock shows as the
            // stage to play now.
            image = pictures.current;
            viewer->setVisible(true);
        }
    } else {
        button->setEnabled(false);
        image = pictures.waiting;
    }
    // With a stage to point out, that stage shows its viewer even if it is not the current one.
    // Another stage due for the marker only has its viewer hidden: it still returns true and gets
    // its effect.
    if (!animCam.isNil()) {
        if (id == animCam.toInteger()) {
            if (!marker) {
                viewer->setVisible(true);
                marker = true;
            }
        } else if (marker) {
            viewer->setVisible(false);
        }
    }
    // Once one viewer is visible, later cards lose theirs, on the following pages as well, because
    // labeled is reset only when the window hides.
    if (labeled) {
        viewer->setVisible(false);
        marker = false;
    } else if (viewer->isVisible()) {
        labeled = true;
    }
    button->setImage(image);
    return marker;
}

void CopyCardFrame::addActorViewEffect(ui::Control* viewerControl, bool isCreate, bool boss) {
    auto* viewer = dynamic_cast<ui::ActorViewer*>(viewerControl);
    if (!viewer) return;
    const std::string key = viewer->name();
    auto it = effectList.find(key);
    if (isCreate) {
        Effect* effect = it != effectList.end() ? dynamic_cast<Effect*>(it->second) : nullptr;
        // A reused card keeps its effect under the viewer's name, so a second one is made only if
        // none is there.
        if (!effect) effect = EffectManager::getInstance()->createEffect(effectIndex::CampaignThumb);
        if (!effect) return;
        effect->enterViewer(viewer);
        effectList[key] = effect;
        // Relative to the place adjustWindowSize has just given the viewer, so this may run only
        // once per layout.
        if (boss) viewer->setPos(viewer->x(), viewer->y() + kBossViewerDrop);
        return;
    }
    if (it == effectList.end()) return;
    if (auto* effect = dynamic_cast<Effect*>(it->second)) {
        effect->leaveViewer(viewer);
        Delete(effect);
    }
    effectList.erase(it);
}

// Lays every part out from the button's size. A boss of 125 by 138 gets a card of 175 by 168,
// stars at y 128, the badge at x 85 and the portrait at 8.5, -5, where 54 is half the portrait
// frame's width. Titles are centred on the button and may reach past it: 205 wide on 125 starts at
// -40. The stars keep their x here; refreshCampaignStar sets it.
void CopyCardFrame::adjustWindowSize(int p, int k, float w, float h) {
    if (ui::Control* c = card(p, k)) c->setSize(w + 50, h + 30);
    if (ui::Control* button = cardPart(p, k, "_button")) button->setSize(w, h);
    for (const char* star : kStars)
        if (ui::Control* s = cardPart(p, k, star)) s->setPos(s->x(), h - 10);
    if (ui::Control* badge = cardPart(p, k, "_funcBtn")) badge->setPos(w - 40, -15);
    if (ui::Control* viewer = cardPart(p, k, "_animbox")) viewer->setPos((w - kViewerW) / 2, (h - kViewerH) / 2);
    if (ui::Control* hero = cardPart(p, k, "_icon_bg")) hero->setPos(w / 2 - 54, h - 143);
    if (ui::Control* title = cardPart(p, k, "_title")) title->setPos((w - title->width()) / 2, h);
    if (ui::Control* right = cardPart(p, k, "_right_rd")) right->setPos((w - right->width()) / 2, (h - right->height()) / 2);
}

void CopyCardFrame::hideCardDots(int p, int k) {
    for (int i = 1; i <= kMaxDots; ++i)
        if (ui::Control* dot = cardPart(p, k, "_dot" + std::to_string(i))) dot->setVisible(false);
}

void CopyCardFrame::drawSpot(const Value& config, int p, int k) {
    const Value spot = config.get("spot");
    for (int i = 1; i <= kMaxDots; ++i) {
        ui::Control* dot = cardPart(p, k, "_dot" + std::to_string(i));
        if (!dot) continue;
        // Each point is an x and y on the page, not on the card, since the dots are the page's
        // children. Dots beyond the listed points are hidden, which also clears those of an
        // earlier stage.
        const Value point = spot.isTable() ? spot.get(i) : Value();
        if (!point.isTable()) {
            dot->setVisible(false);
            continue;
        }
        dot->setPos(static_cast<float>(point.get(1).toNumber()), static_cast<float>(point.get(2).toNumber()));
        dot->setVisible(true);
    }
}

void CopyCardFrame::refreshCampaignStar(int p, int k, int starLevel) {
    // Keeps the index into kStars in range whatever level comes in.
    const int stars = std::clamp(starLevel, 0, kMaxStars);
    ui::Control* c = card(p, k);
    if (!c) return;
    // The card is 50 wider than its button, so taking off 25 centres the row on the button: for a
    // boss this equals (125 - kStarSize * stars) / 2.
    const float start = (c->width() - kStarSize * static_cast<float>(stars)) / 2 - 25;
    for (int i = 1; i <= kMaxStars; ++i) {
        ui::Control* star = cardPart(p, k, kStars[i - 1]);
        if (!star) continue;
        if (i > stars) {
            star->setVisible(false);
            continue;
        }
        star->setPos(start + kStarSize * static_cast<float>(i - 1), star->y() + 5);
    }
}

// Chooses between three looks. A stage not yet cleared whose function is still closed announces
// that function; any other uncleared stage shows its own title and offset, if it has them; a
// cleared one shows nothing. CAMPAIGNXXX, when set, makes the first two apply to cleared stages
// too.
void CopyCardFrame::decideFuncBtn(const Value& config, int p, int k) {
    const std::string funcIndex = textOf(config.get("funcIndex"));
    const bool cleared = campaign()->isCampaignPass(static_cast<int>(config.get("Id").toInteger()));
    if (!funcIndex.empty() && (CAMPAIGNXXX || (!GuideSystem::getInstance()->isFuncOpen(funcIndex) && !cleared))) {
        // Must be stored before adjustFuncBtn runs, which erases it again when the bubble takes
        // the badge's place.
        controlDataTable[cardName(p, k) + "_funcBtn"] = config.get("funcIndex");
        const Value func = funcRecord(config.get("funcIndex"));
        adjustFuncBtn(p, k, func.isTable() ? textOf(func.get("title")) : "", func.isTable() ? func.get("offset") : Value(),
                      campaign()->isChapterPass(2).second);
    } else if (!cleared || CAMPAIGNXXX) {
        adjustFuncBtn(p, k, textOf(config.get("title")), config.get("offset"), std::nullopt);
    } else {
        adjustFuncBtn(p, k, "", Value(), std::nullopt);
    }
}

// A title with an offset table gives the speech bubble. Failing that, a value in open gives the
// badge, visible or not by that value; without one, everything is hidden. The badge's entry in
// controlDataTable survives only in the badge case.
void CopyCardFrame::adjustFuncBtn(int p, int k, const std::string& title, const Value& offset,
                                  std::optional<bool> open) {
    const std::string badgeName = cardName(p, k) + "_funcBtn";
    ui::Control* badge = cardPart(p, k, "_funcBtn");
    ui::Control* bubble = cardPart(p, k, "_funcBtn_lb2");
    ui::Control* pointer = cardPart(p, k, "_funcBtn_lb1");
    auto* text = dynamic_cast<ui::RichDisplayer*>(cardPart(p, k, "_funcBtn_rd"));
    if (!badge || !bubble || !pointer || !text) return;
    if (!title.empty() && offset.isTable()) {
        // Offset fields 1 and 2 place the bubble and 3 and 4 its pointer; 5 is the width the text
        // may use and 6 the pointer's rotation in steps of 90, so 2 turns it by 180. Absent fields
        // read as 0, except the width, which becomes kW.
        auto at = [&offset](int i, float absent) {
            const Value v = offset.get(i);
            return v.isNil() ? absent : static_cast<float>(v.toNumber());
        };
        bubble->setVisible(true);
        pointer->setVisible(true);
        badge->setVisible(false);
        controlDataTable.erase(badgeName);
        text->clear();
        // The text is laid out at the permitted width first and then shrunk to what it really
        // needs, and the bubble is sized from that. A text laid out at 100 by 24 becomes 106 by
        // 34, in a bubble of 151 by 69.
        text->setSize(at(5, kW), 40);
        text->addText(XmlConverter::parseText(
            title, {.default_color = "white", .defalut_font = "ht_20_cc", .no_change_font = true}));
        text->setSize(text->layoutWidth() + 6, text->allRowsHeight() + 10);
        bubble->setSize(text->width() + 45, text->height() + 35);
        bubble->setPos(at(1, 0), at(2, 0));
        pointer->setPos(at(3, 0), at(4, 0));
        pointer->setRotation(at(6, 0) * 90);
        // The bubble can reach over neighbouring cards, and as a child it rises only with its own
        // card.
        if (ui::Control* c = card(p, k)) c->setLayer(ui::Layer::Top);
    } else if (open) {
        bubble->setVisible(false);
        pointer->setVisible(false);
        badge->setVisible(*open);
    } else {
        bubble->setVisible(false);
        pointer->setVisible(false);
        badge->setVisible(false);
        controlDataTable.erase(badgeName);
    }
}

Value CopyCardFrame::layerCall(const std::string& operation, const Value& args) {
    // Lets other code switch swiping by operation name, with the argument read as true or false;
    // other operations go on to the base class.
    if (operation != "setTouchMoveEnable") return BaseWnd::layerCall(operation, args);
    setTouchMoveEnable(args.truthy());
    return Value();
}

}  // namespace rpg
