/*
 * Supplies the load, zoom and stop steps of a lottery host window, and the popups that show what a
 * draw won. Two base forms, a single-prize popup and a ten-row list, build the controls and run
 * the timing, and leave the prize's image and text to virtual calls of the derived frames. A
 * result has to be set before the show, because the show is what writes it into the controls. The
 * pet popup stands apart: it owns a model player, a turning ring and a timed close, and its hide
 * has to end all three.
 */
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/Recharge/ActivityLottoWindow.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr float kLottoW = 640, kLottoH = 960;
// One text key for each row of the ten-result list, read as [k - 1], so the table needs at least
// LottoTenList::kRows entries.
constexpr const char* kLottoNumberKeys[] = {"YI", "ER", "SAN", "SI", "WU", "LIU", "QI", "BA", "JIU", "SHI"};

void hideLottoDealButton() {
    WngMrg::getInstance()->callWindow("ItemHintFrame", "hideDealButton");
}
}  // namespace

ZoomAction* LoadLottoHost(BaseWnd& host, const char* titleKey, EventHandler onReturn) {
    host.mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", host.mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    host.mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* title = host.mElemList["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* back = host.mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, onReturn, &host);
    if (ui::Control* backTitle = host.mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
    // The action is handed to the caller, which keeps it for RunLottoHostZoom and StopLottoHost
    // and has to Delete it at its unload, as ActivityLottoFrame does.
    return ZoomAction::New(host.mRootFrame, 200, Value::record({{"scale", 1}, {"anchor", true}}));
}

void RunLottoHostZoom(BaseWnd& host, ZoomAction* zoom) {
    host.mRootFrame->setScale(0.1f);
    if (!zoom) return;
    // A zoom still under way from an earlier show is ended first, so that the new run starts from
    // the scale just set.
    zoom->stop();
    zoom->run();
}

void StopLottoHost(BaseWnd& host, ZoomAction* zoom) {
    if (zoom) zoom->stop();
    if (host.mRootFrame) {
        host.mRootFrame->setVisible(false);
        // A zoom stopped midway leaves the frame at a part of its size, so the full scale is put
        // back here.
        host.mRootFrame->setScale(1);
    }
}

// The item tips of a won item, without the tips window's deal button.
void ShowWonItemTips(const Value& item) {
    if (!Item::from(item)) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", item}}));
    hideLottoDealButton();
}

// ---- the won-prize popup form

void LottoPrizePopup::onLoad() {
    mRootFrame->setSize(kLottoW, kLottoH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // Centres the content in the 640 by 960 frame: x is (640 - 380) / 2 = 130 and y is (960 - 390)
    // / 2 = 285.
    const float cx = (kLottoW - kContentW) / 2, cy = (kLottoH - kContentH) / 2;
    ui_util::CreateElem(
        {
            {.index_type = T::Button, .name = "bgFrame", .x = 0, .y = 0, .w = kLottoW, .h = kLottoH,
             .event_name = E::MouseUp, .fun_index = &LottoPrizePopup::onClickClose, .rect_color = "black", .alpha = 76},
            {.index_type = T::Window, .name = "content", .x = cx, .y = cy, .w = kContentW, .h = kContentH,
             .scale_image = "tips"},
            {.index_type = T::Label, .name = "heading", .parent = "content", .x = 0, .y = 20, .w = kContentW, .h = 40,
             .titleKey = headingKey(), .font = "ht_28_cc_stroke_ublack", .color = "gold"},
            {.index_type = T::Label, .name = "divider", .parent = "content", .x = 30, .y = 70, .w = kContentW - 60,
             .h = 4, .scale_image = "fenGeXian"},
            {.index_type = T::Label, .name = "prize_quality", .parent = "content", .x = 140, .y = 100, .w = 100,
             .h = 100, .image = "kuang_1", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "prize_image", .parent = "content", .x = 150, .y = 110, .w = 80, .h = 80,
             .event_name = E::MouseUp, .fun_index = &LottoPrizePopup::onClickPrize},
            {.index_type = T::Button, .name = "prize_name", .parent = "content", .x = 20, .y = 215, .w = kContentW - 40,
             .h = 40, .title = "", .font = "ht_24_cc_stroke_ublack", .color = "white", .event_name = E::MouseUp,
             .fun_index = &LottoPrizePopup::onClickPrize},
            {.index_type = T::Button, .name = "close", .parent = "content", .x = 110, .y = 300, .w = 160, .h = 66,
             .titleKey = "BUTTON_CLOSE", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &LottoPrizePopup::onClickClose},
        },
        mRootFrame, mElemList, this);
    // The zoom takes the content alone, so the backdrop keeps covering the whole frame meanwhile.
    // onZoomedOut does the real hide once the content has shrunk.
    frameAction = FrameZoomAction::New(mElemList["content"], &LottoPrizePopup::onZoomedOut, this);
}

void LottoPrizePopup::onUnLoad() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void LottoPrizePopup::onShow() {
    mRootFrame->setModal(true);
    // Unregistering first keeps a single registration when a show follows another show with no
    // hide between them.
    UnRegisterEvent(EventDefine::UI_SHOW, &LottoPrizePopup::onUiShow, this);
    RegisterEvent(EventDefine::UI_SHOW, &LottoPrizePopup::onUiShow, this);
    mRootFrame->setVisible(true);
    if (frameAction) frameAction->runShowAction();
    // Reads the fields that the derived frame's setter stored, so the setter has to run before the
    // show.
    writePrize();
    canClick = true;
    mRootFrame->setLayer(ui::Layer::Top);
    // A dialog that is already open sends no show event during this showing, so onUiShow would
    // miss it; it is looked for here instead. The reset of canClick and of the layer has to come
    // before this, or it would undo the move.
    ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
    if (dialog && dialog->isVisible()) moveToEffectLayer();
}

void LottoPrizePopup::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    UnRegisterEvent(EventDefine::UI_SHOW, &LottoPrizePopup::onUiShow, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    // Cleared at every hide, whichever way it came about, or the close button would be dead in the
    // next showing.
    runFrameHideAction = false;
}

void LottoPrizePopup::onClickClose(const Value&) {
    // The flag refuses further taps while the zoom out runs, so the closing action is started
    // once. With no action there is nothing to wait for and the window hides at once.
    if (runFrameHideAction) return;
    runFrameHideAction = true;
    if (frameAction) frameAction->runHideAction();
    else hideWnd();
}

void LottoPrizePopup::onZoomedOut() { hideWnd(); }

void LottoPrizePopup::onClickPrize(const Value& args) {
    if (!canClick) return;
    // The image and the name share this handler and are told apart by the control's name. Only the
    // image asks imageOpensTips; the name goes straight on.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (tapped && tapped->name() == "prize_image" && !imageOpensTips()) return;
    openPrizeTips();
}

void LottoPrizePopup::onUiShow(const Value& args) {
    const BaseWnd* shown = windowOf(args);
    if (shown && shown->classname() == "ConfirmFrame") moveToEffectLayer();
}

void LottoPrizePopup::moveToEffectLayer() {
    mRootFrame->setLayer(ui::Layer::Effect);
    // Stays false for the rest of this showing, even after the dialog is answered; the next onShow
    // sets it again.
    canClick = false;
    // The dialog stays above on the shared layer, so its answer can still be given.
    ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
    if (dialog && dialog->isVisible() && dialog->mRootFrame) dialog->mRootFrame->moveToFront();
}

// ---- the ten-result list form

void LottoTenList::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, 650, kLottoH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    // The template's own title strips are hidden, as each row brings its own heading.
    for (const char* strip : {"title", "title_bg"})
        if (ui::Control* c = mElemList[strip]) c->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &LottoTenList::onClickClose, this);
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::ScrollWidget, .name = "prizeList", .x = (650 - kViewW) / 2, .y = 120, .w = kViewW,
                 .h = kViewH});
    c.push_back({.index_type = T::Label, .name = "finish", .x = 125, .y = 800, .w = 400, .h = 80,
                 .image = "chouJiangJieShu", .visible = false});
    // All ten rows are built once at the load and start hidden; refreshFrame only fills and shows
    // as many as there are prizes. The names carry the row number, such as "row3_image", and
    // onClickPrize reads it back from there.
    for (int k = 1; k <= kRows; ++k) {
        const std::string row = rowPart(k, "");
        // Row k starts at 10 + 184 * (k - 1): row 1 at 10, row 2 at 194 and row 10 at 1666.
        // contentHeight uses the same constants, so rows and scroll range change together.
        c.push_back({.index_type = T::Window, .name = row, .parent = "prizeList", .x = 2,
                     .y = kTop + (kRowH + kRowGap) * static_cast<float>(k - 1), .w = 560, .h = kRowH, .visible = false,
                     .overflow = true});
        c.push_back({.index_type = T::Label, .name = rowPart(k, "_title"), .parent = row, .x = 0, .y = 0, .w = 560,
                     .h = 40,
                     .title = format(Localize_cns("LABEL_EQUIP_LOTTO_7"), Localize_cns(kLottoNumberKeys[k - 1])),
                     .font = "ht_24_cc_stroke_ublack", .color = "gold"});
        c.push_back({.index_type = T::Label, .name = rowPart(k, "_line"), .parent = row, .x = 20, .y = 44, .w = 520,
                     .h = 4, .scale_image = "fenGeXian"});
        c.push_back({.index_type = T::Window, .name = rowPart(k, "_strip"), .parent = row, .x = 0, .y = 56, .w = 560,
                     .h = 120});
        const std::string strip = rowPart(k, "_strip");
        c.push_back({.index_type = T::Label, .name = rowPart(k, "_frame"), .parent = strip, .x = 20, .y = 10, .w = 100,
                     .h = 100, .image = "kuang_wuPin", .visible = false});
        c.push_back({.index_type = T::Label, .name = rowPart(k, "_quality"), .parent = strip, .x = 20, .y = 10,
                     .w = 100, .h = 100, .image = "kuang_1", .visible = false, .touchPassThrough = true});
        // The 80-point image at (30, 20) lies 10 points inside the 100-point frame at (20, 10) on
        // each side. The quality label covers the same place and passes touches through to this
        // button.
        c.push_back({.index_type = T::Button, .name = rowPart(k, "_image"), .parent = strip, .x = 30, .y = 20, .w = 80,
                     .h = 80, .event_name = E::MouseUp, .fun_index = &LottoTenList::onClickPrize, .visible = false});
        c.push_back({.index_type = T::Label, .name = rowPart(k, "_name"), .parent = strip, .x = 140, .y = 40, .w = 400,
                     .h = 40, .title = "", .font = "ht_24_cc_stroke_ublack", .color = "white", .visible = false});
    }
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
}

void LottoTenList::onShow() {
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // Only finishScroll brings the button back: at once for a short list, or from the timer after
    // the last step of a tall one.
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    refreshFrame();
}

void LottoTenList::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    // A timer left running would go on scrolling the hidden list and calling back into this
    // window.
    stopTimer();
}

void LottoTenList::setRecruitPrize(const Value& result) {
    // Anything but a table becomes an empty table, so the length and row reads that follow always
    // have a table to work on, and such a result simply shows no rows.
    sweepPrize = result.isTable() ? result : Value::table();
    if (sweepPrize.len() > static_cast<size_t>(kRows))
        Log::Error("%s holds %d prizes, the list shows the first %d", classname(),
                   static_cast<int64_t>(sweepPrize.len()), kRows);
}

// The one bound for both drawing and tapping: 12 prizes give 10 rows, 3 prizes give 3.
int LottoTenList::shownRows() const { return static_cast<int>(std::min<size_t>(sweepPrize.len(), kRows)); }

void LottoTenList::refreshFrame() {
    // Everything is hidden before the rows are filled, or a list shorter than the last one would
    // keep old rows under it.
    for (int k = 1; k <= kRows; ++k)
        for (const char* part : {"", "_frame", "_quality", "_image", "_name"})
            if (ui::Control* c = mElemList[rowPart(k, part)]) c->setVisible(false);
    const int n = shownRows();
    for (int k = 1; k <= n; ++k) {
        for (const char* part : {"_frame", "_image", "_name"})
            if (ui::Control* c = mElemList[rowPart(k, part)]) c->setVisible(true);
        writeCell(k, sweepPrize.get(k));
        if (ui::Control* row = mElemList[rowPart(k, "")]) row->setVisible(true);
    }
    // Four rows are the first to need scrolling: 3 rows take 182 * 3 + 2 * 2 + 10 = 560 points,
    // under the view's 668, while 4 take 744 and 10 take 1848. With no prizes the formula gives 8,
    // so an empty list finishes at once.
    const float h = contentHeight(n);
    auto* list = elem<ui::ScrollArea>("prizeList");
    if (list) {
        list->setContentSize(kViewW, h);
        list->scrollTo(0, 0);
    }
    // Ends a scroll begun by an earlier refresh, which would otherwise go on with the new range
    // and could keep the new timer from being set.
    stopTimer();
    if (h > kViewH) {
        if (ui::Control* banner = mElemList["finish"]) banner->setVisible(false);
        beginY = 0;
        endY = h;
        // Ten rows give floor(1848 / 60) = 30 points a tick, and 62 ticks reach the end, about 620
        // ms. Since h is above 668 here, the step is at least 11. Dividing by the height keeps the
        // run about equally long for any number of rows.
        speed = std::floor(h / 60);
        if (!timer) timer = Timer::getInstance()->setTimer(&LottoTenList::onScroll, this, kTickMs, false);
        return;
    }
    finishScroll();
}

// Scrolls to the current position first and steps afterwards, so the first tick still shows the
// top of the list. The tick that reaches or passes endY kills the timer, sets the end position and
// hands over to finishScroll.
void LottoTenList::onScroll(double) {
    auto* list = elem<ui::ScrollArea>("prizeList");
    if (list) list->scrollTo(0, static_cast<float>(beginY));
    beginY += speed;
    // A step of zero would never reach endY, so it ends the run instead of ticking for ever.
    if (beginY < endY && speed > 0) return;
    stopTimer();
    if (list) list->scrollTo(0, static_cast<float>(endY));
    finishScroll();
}

void LottoTenList::finishScroll() {
    if (ui::Control* banner = mElemList["finish"]) banner->setVisible(true);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(true);
}

void LottoTenList::stopTimer() {
    if (timer) Timer::getInstance()->killTimer(timer);
    // With the id back at 0 a second call does nothing, and refreshFrame, which sets a timer only
    // when there is none, can start a new one.
    timer = 0;
}

void LottoTenList::onClickClose(const Value&) { popShowWnd(); }

void LottoTenList::onClickPrize(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    // The row comes from the tapped control's name, so "row7_image" gives 7. A result of 0 stands
    // for no control, and the check below drops it along with rows that hold no prize.
    const int k = tapped ? ui_util::RowOfName(tapped->name(), "row") : 0;
    if (k < 1 || k > shownRows()) return;
    openPrize(sweepPrize.get(k));
}

// ---- the pet popup

WindowDesc ActivityLottoPetFrame::describe() {
    // The close button, the soul icon and the soul note start hidden; onShow and onAnimNotice
    // decide when they appear. petName has nameStrip as its parent, so its position counts from
    // the strip's corner.
    return {
        .path = "Activity/ActivityLotto/ActivityLottoPetFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls =
            {
                {.index_type = T::Label, .name = "stage", .x = 0, .y = 0, .w = kLottoW, .h = kLottoH,
                 .image = "wuTaiBeiJing"},
                {.index_type = T::Label, .name = "topStrip", .x = 0, .y = 0, .w = kLottoW, .h = 120,
                 .scale_image = "wuTaiShang"},
                {.index_type = T::Label, .name = "bottomStrip", .x = 0, .y = 840, .w = kLottoW, .h = 120,
                 .scale_image = "wuTaiXia"},
                {.index_type = T::Label, .name = "ring", .x = 120, .y = 230, .w = 400, .h = 400,
                 .image = "suoXiaoGuangQuan"},
                {.index_type = T::Label, .name = "shadow", .x = 220, .y = 560, .w = 200, .h = 60, .image = "yingZi"},
                {.index_type = T::ActorViewer, .name = "petView", .x = 120, .y = 200, .w = 400, .h = 420},
                {.index_type = T::Label, .name = "banner", .x = 120, .y = 120, .w = 400, .h = 90,
                 .image = "huoDeBuXia"},
                {.index_type = T::Label, .name = "nameStrip", .x = 170, .y = 640, .w = 300, .h = 56,
                 .scale_image = "rchd_huoDongTuHeibg3"},
                {.index_type = T::Label, .name = "petName", .parent = "nameStrip", .x = 0, .y = 0, .w = 300, .h = 56,
                 .title = "", .font = "ht_28_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "soulIcon", .x = 150, .y = 712, .w = 40, .h = 40, .image = "tanHao",
                 .visible = false},
                {.index_type = T::Label, .name = "soulNote", .x = 196, .y = 712, .w = 300, .h = 40,
                 .titleKey = "CHANGE_TO_SOUL", .font = "ht_22_cc_stroke_ublack", .color = "white", .visible = false},
                {.index_type = T::Button, .name = "close", .x = 240, .y = 770, .w = 160, .h = 66,
                 .titleKey = "BUTTON_CLOSE", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                 .fun_index = &ActivityLottoPetFrame::onClickClose, .visible = false},
            },
    };
}

void ActivityLottoPetFrame::onLoad() {
    mRootFrame->setSize(kLottoW, kLottoH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void ActivityLottoPetFrame::onUnLoad() { dropPlayer(); }

void ActivityLottoPetFrame::onShow() {
    // A repeated show may still find the last player here; dropping it first keeps one player at a
    // time.
    dropPlayer();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    if (ui::Control* close = mElemList["close"]) close->setVisible(false);
    turnRing();
    player = Player::New();
    // The listener gets its owner back as an Object. The downcast holds because the owner
    // registered beside it is this frame.
    player->addAnimListener({this, [](Object* self, const std::string& notice) {
                                 static_cast<ActivityLottoPetFrame*>(self)->onAnimNotice(notice);
                             }});
    // An entry of 0 or below skips the lookup and leaves a nil row, which then takes the same path
    // as an entry with no row in PetConfig.
    const Value config = result > 0 ? GetDataRow("PetConfig", result) : Value();
    if (!config.isTable()) {
        // Nothing to show: the popup can be closed at once rather than holding the screen.
        if (ui::Control* close = mElemList["close"]) close->setVisible(true);
        if (ui::Control* name = mElemList["petName"]) name->setTitle("");
        // Returns before the timed close is started, so this showing waits for the close button.
        return;
    }
    player->loadModel(config.get("Model").toString());
    player->changeAction(config.get("action").toString(), 1, true);
    player->setDirection(0);
    if (auto* viewer = elem<ui::ActorViewer>("petView")) player->enterViewer(viewer);
    // Set only once the model plays its action in the viewer, so an "end" notice that comes
    // earlier is ignored by onAnimNotice.
    setAttack = true;
    if (ui::Control* name = mElemList["petName"]) name->setTitle(config.get("Name").toString());
    for (const char* note : {"soulIcon", "soulNote"})
        if (ui::Control* c = mElemList[note]) c->setVisible(changeToSoul);
    // Made at the first show and run again at later ones. When kWaitMs is over it calls hideWnd,
    // unless onHide has stopped it by then.
    if (!waitAction)
        waitAction = TimerAction::New(mRootFrame, kWaitMs, Value(), ActionHandler(&BaseWnd::hideWnd), this);
    waitAction->run();
}

void ActivityLottoPetFrame::onHide() {
    GameSound::get().resetEffect();
    dropPlayer();
    // Without the stop, the timer of a popup closed early by its button could hide the next
    // showing before its time.
    if (waitAction) waitAction->stop();
    if (ringTurn_)
        if (ui::Control* ring = mElemList["ring"]) ui_util::RemoveController(ring, ringTurn_);
    // With the id at 0, onRingTurned ignores a finish event that still arrives for the removed
    // turn, and the ring stays at rest.
    ringTurn_ = 0;
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
}

// Only stores the result. onShow reads it, so this call has to come before showWnd.
void ActivityLottoPetFrame::setResult(int64_t entry, bool toSoul) {
    result = entry;
    subordinateId = entry;
    changeToSoul = toSoul;
}

// Stores the entry and shows in one call; changeToSoul keeps the value of the last setResult.
void ActivityLottoPetFrame::showActivityLottoPetFrame(int64_t entry) {
    result = entry;
    subordinateId = entry;
    showWnd();
}

void ActivityLottoPetFrame::onClickClose(const Value&) { hideWnd(); }

void ActivityLottoPetFrame::onAnimNotice(const std::string& notice) {
    // Only the end of the pet's show action counts. Clearing setAttack below makes later "end"
    // notices, such as those of the idle action, change nothing.
    if (notice != "end" || !setAttack || !player) return;
    setAttack = false;
    player->changeAction("idle", 1, true);
    if (ui::Control* close = mElemList["close"]) close->setVisible(true);
}

// Makes one turn of 360 degrees in kRingMs. Its finish event reaches onRingTurned, which calls
// back here, so the ring goes on turning until the popup hides.
void ActivityLottoPetFrame::turnRing() {
    ui::Control* ring = mElemList["ring"];
    if (!ring) return;
    ControllerRef turn = ui_util::CreateControllerRotate(ring, 360, kRingMs, false);
    ringTurn_ = turn.id;
    ui_util::SubscribeEvent(turn.controller.get(), E::ControllerFinish, &ActivityLottoPetFrame::onRingTurned, this);
}

void ActivityLottoPetFrame::onRingTurned(const Value& args) {
    // A finish event counts only when it carries the id of the current turn; one from an earlier
    // controller must not start a second turn beside it.
    if (!ringTurn_ || args.get("id").toInteger() != ringTurn_) return;
    ringTurn_ = 0;
    if (isVisible()) turnRing();
}

// With no player it only clears the flag, so onShow, onHide and onUnLoad can each call it in any
// order. The player leaves the viewer before it is deleted, so that the viewer isn't left with a
// dead actor.
void ActivityLottoPetFrame::dropPlayer() {
    setAttack = false;
    if (!player) return;
    if (mElemList.contains("petView"))
        if (auto* viewer = elem<ui::ActorViewer>("petView")) player->leaveViewer(viewer);
    Delete(player);
    player = nullptr;
}

// ---- the item popup

WindowDesc ActivityLottoShowTipsFrame::describe() {
    return {.path = "Activity/ActivityLotto/ActivityLottoShowTipsFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void ActivityLottoShowTipsFrame::setTable(int64_t entry, const Value& prizes) {
    entryId = entry;
    // A value that is not a table clears the item, so the popup doesn't offer the tips of an
    // earlier draw's prize.
    itemInfo = prizes.isTable() ? prizes.get(1) : Value();
}

void ActivityLottoShowTipsFrame::writePrize() {
    if (ui::Control* quality = mElemList["prize_quality"]) quality->setVisible(false);
    std::string name, image;
    // This entry has a fixed image and takes its name from the won prize itself, where an Item
    // object's getName wins over the plain "name" field. Any other entry finds both image and name
    // by its entry id.
    if (entryId == 18001) {
        name = itemInfo.isTable() ? itemInfo.get("name").toString() : "";
        if (const Item* item = Item::from(itemInfo)) name = item->getName();
        image = "pet_3001";
    } else {
        name = ItemSystem::getInstance()->getItemTemplateInfo(Value(entryId)).get("name").toString();
        image = GetItemImageNameByEntryId(Value(entryId)).image;
    }
    if (ui::Control* n = mElemList["prize_name"]) n->setTitle(name);
    if (ui::Control* i = mElemList["prize_image"]) i->setImage(image);
}

// ---- the ten-result list

WindowDesc ActivityLottoTenFrame::describe() {
    return {.path = "Activity/ActivityLotto/ActivityLottoTenFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

// A prize that is neither a pet nor an item leaves both strings empty, and they are still written,
// so the cell doesn't keep the name of an earlier list's prize.
void ActivityLottoTenFrame::writeCell(int k, const Value& prize) {
    const auto [kind, entry] = ActivityLottoWindow::prizeKind(prize);
    std::string image, name;
    if (kind == "pet") {
        image = PetSystem::getInstance()->getPetIconImage(entry).first;
        name = prize.get("name").toString();
    } else if (const Item* item = Item::from(prize)) {
        image = GetItemImageNameByEntryId(Value(item->getEntryId())).image;
        name = item->getName();
    }
    if (ui::Control* i = mElemList[rowPart(k, "_image")]) i->setImage(image);
    if (ui::Control* n = mElemList[rowPart(k, "_name")]) n->setTitle(name);
}

void ActivityLottoTenFrame::openPrize(const Value& prize) {
    const auto [kind, entry] = ActivityLottoWindow::prizeKind(prize);
    // prizeKind gives entry 0 for a prize of no known kind, and then nothing opens. preview_ holds
    // the previewed item after this call returns, as the hint is given only a raw pointer to it.
    if (entry > 0) ActivityLottoWindow::showPrizePreview(kind, entry, preview_);
}

}  // namespace rpg
