#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class DeblockAnimFrame;
class UICloudSkyFrame;
namespace ui {
class PageWidget;
}

// The story campaign's chapter map: the open chapters of one campaign map as full-screen pages (swipe
// or arrows), each with its stages as cards on the chapter's picture. A tap on a stage pushes the stage
// sheet over the map. The map also carries the first-clear notice, the limited-time strip and the
// next-function button (CopyCardFrameNotices.cpp) and plays the chapter splash and the unlock of a
// newly opened stage (CopyCardFrameUnlock.cpp). It stays loaded: the limited-time goal event is heard
// from the window's making on.
class CopyCardFrame : public BaseWnd {
    RPG_WINDOW(CopyCardFrame)
public:
    static constexpr int kMaxStages = 60;
    static constexpr int kMaxDots = 20;
    static constexpr float kDotSize = 20;
    static constexpr int kMaxStars = 3;
    static constexpr float kStarSize = 30;
    static constexpr float kViewerW = 71, kViewerH = 120;
    static constexpr float kBossViewerDrop = 50;
    static constexpr const char* kDefaultPage = "guanKa_01";

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Opens the map; every argument may be nil. mapId: the campaign map (nil: the one the hero is
    // on); chapterId: the chapter to focus; animCam: a stage to point at, whose chapter and map win.
    // A map already shown changes nothing.
    void showCopyCard(const Value& mapId = Value(), const Value& chapterId = Value(), const Value& animCam = Value());
    // Allows or forbids swiping between pages; the arrows keep working.
    void setTouchMoveEnable(bool enable);
    // The operation "setTouchMoveEnable" (enable): setTouchMoveEnable, for the tutorial's mask by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    // The focus step: with scroll false the page control first jumps to the focused chapter's page.
    // Then arrows, title, the unlock check and the limited-time strip follow the page on display.
    void refreshFrame(bool scroll);

    // Control names: page p and stage position k count from 1.
    static std::string pageName(int p);
    static std::string cardName(int p, int k);
    static std::string buttonName(int p, int k);
    // The stage button's path from the root window, through the content region, the page control,
    // the page and the card.
    static std::string stageButtonPath(int p, int k);
    ui::Control* page(int p) const;
    ui::Control* card(int p, int k) const;
    // A part of card k of page p by its suffix ("_button", "_animbox", "_dot3", ...), or null.
    ui::Control* cardPart(int p, int k, const std::string& suffix) const;
    ui::PageWidget* pageView() const;
    // The page on display, from 1; 0 while no page is built.
    int currentPage() const;

    // The state of the map between shows and during one (cleared on hide where noted).
    Value mapId;         // the map of the stage pointed at; nil otherwise (cleared on hide)
    Value curChapterId;  // the chapter focused at show (cleared on hide)
    Value animCam;       // the stage pointed at (cleared on hide)
    std::vector<int64_t> onShowPage;                // chapter per page, in page order
    std::map<std::string, Value> controlDataTable;  // a control's name to what a tap on it stands for
    std::map<std::string, Object*> effectList;      // marker viewer name to its marker effect
    bool labeled = false;                           // a card shows the current-stage marker this show

    // The pending unlock: at most one stage per show, made while the cards are refreshed.
    struct UnLockRecord {
        ObjectRef button;        // the stage button
        std::string image;       // the picture the button gets at the end
        ObjectRef viewer;        // the stage's marker viewer
        DeblockAnimFrame* anim = nullptr;  // the lock animation over the button
        int64_t taskId = 0;
        Value config;            // the stage's CampaignConfig row
    };
    int unLock = 0;  // 0 none, 1 the lock animation is due or running, 2 the chapter splash is due or showing
    std::optional<UnLockRecord> unLockBtn;

    // ==== notices (CopyCardFrameNotices.cpp) ====
    void initNotices();
    void destoryNotices();
    void onCamNotPass(const Value& args);
    void onSetCampaignExcite(const Value& args);
    void onTimerFunc(double);
    void updateExciteTips();
    void showNextFuncBtn();
    void nextFuncTips(const Value& args);
    void onNotShowNextFunc(const Value& args);
    int campaignIndex = 0;
    double campaignRemainTime = 0;
    double recordServerTime = 0;
    int64_t startTickTime = 0;
    int exciteCampaignPrizeTimer = 0;
    std::vector<int64_t> noShowNextFunc;
    // Hides the limited-time strip (a running countdown shows it again at its next tick).
    void hideExciteTips();
    void listenExcite(bool on);
    void killExciteTimer();
    // Whether the hero has cleared the `last` stage of every goal record.
    bool everyExciteGoalDone() const;
    bool exciteListening_ = false;
    // ==== end notices ====

    // ==== unlock (CopyCardFrameUnlock.cpp) ====
    // The unlock check of the focus step; false ends the focus step there.
    bool checkUnLock();
    void onUIHide(const Value& args);
    void finishUnLockAnim();
    void dropUnLock();
    // Runs the pending stage's lock animation (ignored while it runs), then finishUnLockAnim.
    void startUnLockAnim();
    // Shows or hides `ignoreLabel`, which swallows every touch but the close button's.
    void setIgnoreTouches(bool on);
    // ==== end unlock ====

private:
    void onClickClose(const Value& args);
    void onClickPre(const Value& args);
    void onClickNext(const Value& args);
    void onPageChange(const Value& args);
    void onClickCampaign(const Value& args);
    void onClickFunc(const Value& args);

    // Pages: made on first need, numbered in the order of the open chapters.
    void buildPages();
    ui::Control* makePage(int p);
    // Turns the page control by code (no PageChange handling of its own).
    void turnTo(int index, bool animated);

    // Cards of a page (CopyCardFrame.cpp, the card section).
    void refreshPageWindow(int64_t chapterId, int p);
    ui::Control* addCopyCardWindow(const Value& config, int p, int k);
    ui::Control* makeCard(int p, int k);
    // The state picture and the marker of a card; gives the marker flag and the picture size.
    bool updateBtnImageName(const Value& config, int p, int k, float& w, float& h);
    void addActorViewEffect(ui::Control* viewer, bool isCreate, bool boss);
    void adjustWindowSize(int p, int k, float w, float h);
    void drawSpot(const Value& config, int p, int k);
    void refreshCampaignStar(int p, int k, int starLevel);
    void decideFuncBtn(const Value& config, int p, int k);
    void adjustFuncBtn(int p, int k, const std::string& title, const Value& offset, std::optional<bool> open);
    void hideCardDots(int p, int k);
    void removeEffects();

    UICloudSkyFrame* cloud_ = nullptr;
    bool turning_ = false;  // the page control is being turned by code
};

}  // namespace rpg
