/*
 * Turns the hero record and the item store into one Plan per row, then plays a card use as a chain
 * of callbacks. refreshFrame computes the plans; a tap starts the row's flash, the end of the
 * flash starts fly, fly sends the request and starts runExp, and finishRun ends the chain with a
 * new refreshFrame. playingAnim_ is true for the whole chain: it blocks further taps and the
 * return button, and keeps refreshFrame from replacing the plans that fly and runExp are still
 * reading. onHide can break the chain at any point and resets its state.
 */
#include "game/ui/MainMenu/HeroUpgradeFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Rows sit at 250 + (i - 1) * 108, so row 1 starts at y 250 and row 5 at 682. With a height of 102
// they leave a gap of 6, and the last one ends at 784, inside the 900 high window.
constexpr float kUpgradeW = 620, kUpgradeH = 900, kUpgradeRowY = 250, kUpgradeRowGap = 108, kUpgradeRowW = 580;
constexpr const char* kUpgradeBarBack = "jingYanQinMiDi2";
constexpr const char* kUpgradeBarFill = "buXiaJingYanTiao2";
constexpr const char* kUpgradeFlash = "kuangKuang";
constexpr const char* kUpgradeStatusFont = "ht_20_lc_stroke_2_ublack";

// Rows count from 1, so rows 1 to 5 map to item entries 30006 to 30010.
int64_t upgradeCardEntry(int i) { return HeroUpgradeFrame::kFirstCard + i - 1; }

// The row of a tapped control: the number after "row" in its parent's name.
int upgradeRowOf(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const ui::Control* row = tapped ? tapped->parent() : nullptr;
    // The prefix test keeps a control whose parent is not a row from being read as one. Callers
    // treat the 0 returned here as "no row" and do nothing.
    if (!row || row->name().rfind("row", 0) != 0) return 0;
    // Skips the three letters of "row", so "row3" gives 3. Text without digits gives 0, which the
    // range test below rejects together with numbers above kRows.
    const int i = std::atoi(row->name().c_str() + 3);
    return i >= 1 && i <= HeroUpgradeFrame::kRows ? i : 0;
}

// Goes through screen coordinates because the card and the head have different parents, while the
// ball is placed directly in the root frame. The result is the top left corner of c as the frame
// sees it.
ui::Point upgradePlaceIn(ui::Control* frame, ui::Control* c) { return frame->screenToLocal(c->localToScreen({0, 0})); }
}  // namespace

WindowDesc HeroUpgradeFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "heroBlock", .x = 20, .y = 90, .w = kUpgradeRowW, .h = 160, .scale_image = "tips"},
        {.index_type = T::ImageBox, .name = "head", .parent = "heroBlock", .x = 20, .y = 30, .w = 100, .h = 100},
        {.index_type = T::Label, .name = "heroName", .parent = "heroBlock", .x = 140, .y = 20, .w = 260, .h = 36,
         .title = "", .font = "ht_24_lc_stroke_black", .color = "white"},
        {.index_type = T::Label, .name = "heroLevel", .parent = "heroBlock", .x = 410, .y = 20, .w = 150, .h = 36,
         .title = "", .font = "ht_24_rc_stroke_black", .color = "white"},
        {.index_type = T::ImageBox, .name = "expBar", .parent = "heroBlock", .x = 140, .y = 64, .w = 420, .h = 22},
        {.index_type = T::RichDisplayer, .name = "expText", .parent = "heroBlock", .x = 140, .y = 88, .w = 420, .h = 30,
         .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::Label, .name = "tanHao", .parent = "heroBlock", .x = 140, .y = 122, .w = 30, .h = 30,
         .scale_image = "tanHao"},
        {.index_type = T::Label, .name = "hint", .parent = "heroBlock", .x = 175, .y = 120, .w = 385, .h = 34,
         .titleKey = "GOT_SOUL_TIPS_XIANJI1", .font = "ht_20_lc", .color = "darksalmon"},
    };
    // One text key per row, read as tips[i - 1], so the list must hold at least kRows entries.
    const char* const tips[] = {"HERO_UPGRADE_TIPS1", "HERO_UPGRADE_TIPS2", "HERO_UPGRADE_TIPS3", "HERO_UPGRADE_TIPS4",
                                "HERO_UPGRADE_TIPS5"};
    for (int i = 1; i <= kRows; ++i) {
        const std::string row = rowName(i);
        // The window must be named exactly rowName(i), and the button and flash must stay its
        // direct children: upgradeRowOf finds the row from the parent's name when either of them
        // raises an event.
        c.push_back({.index_type = T::Window, .name = row, .x = 20, .y = kUpgradeRowY + static_cast<float>(i - 1) * kUpgradeRowGap,
                     .w = kUpgradeRowW, .h = 102, .scale_image = "wuPinhengTiao"});
        c.push_back({.index_type = T::ImageBox, .name = row + "_card", .parent = row, .x = 13, .y = 11, .w = 84, .h = 84});
        c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 8, .y = 6, .w = 94, .h = 94,
                     .scale_image = "kuang_" + std::to_string(i), .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = row + "_count", .parent = row, .x = 40, .y = 70, .w = 60, .h = 25,
                     .title = "", .font = "ht_20_rc_stroke_black", .color = "white", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = row + "_desc", .parent = row, .x = 115, .y = 10, .w = 300, .h = 36,
                     .titleKey = tips[i - 1], .font = "ht_20_lc", .color = "oldlace"});
        c.push_back({.index_type = T::RichDisplayer, .name = row + "_status", .parent = row, .x = 115, .y = 55, .w = 300,
                     .h = 40, .touchPassThrough = true});
        c.push_back({.index_type = T::Button, .name = row + "_btn", .parent = row, .x = 430, .y = 20, .w = 140, .h = 66,
                     .titleKey = "XIANJI", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &HeroUpgradeFrame::onXianJiBtnClick});
        // Covers the same 94 by 94 area as the coloured frame and starts hidden. Its AnimFinish
        // event carries a use on from the flash to the flight, so a use that never gets this event
        // sends nothing.
        c.push_back({.index_type = T::AnimBox, .name = row + "_kuang", .parent = row, .x = 8, .y = 6, .w = 94, .h = 94,
                     .event_name = E::AnimFinish, .fun_index = &HeroUpgradeFrame::onKuangAnimFinish, .anim_name = kUpgradeFlash,
                     .visible = false, .touchPassThrough = true});
    }
    // Has no parent row, so its position is in root frame coordinates, the same ones
    // upgradePlaceIn returns.
    c.push_back({.index_type = T::Label, .name = "ball", .x = 0, .y = 0, .w = 40, .h = 40, .scale_image = "huangDian",
                 .visible = false, .touchPassThrough = true});
    return {.path = "MainMenu/HeroUpgradeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void HeroUpgradeFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // One known image stands for the whole sheet, and one known animation for the animation sheet
    // below, so loading the window again does not load the files again.
    if (!ui.images().has(kUpgradeBarBack)) ui.images().loadFile("ui/pet_level.xml");
    if (!ui.anims().has(kUpgradeFlash)) ui.anims().loadFile("ui/pet_level_anims.xml");
    // Assigns the whole element map, so it has to come before createControls, whose controls are
    // looked up in the same map afterwards.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kUpgradeW, kUpgradeH);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("HERO_UPGRADE_TIPS6"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &HeroUpgradeFrame::onReturnBtnClick, this);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    createControls();
    for (int i = 1; i <= kRows; ++i) {
        const int64_t entry = upgradeCardEntry(i);
        if (ui::Control* card = elem(rowName(i) + "_card"))
            card->setImage("item_" + ItemSystem::getInstance()->getItemTemplateInfo(entry).get("Icon").toString());
        if (ui::Control* desc = elem(rowName(i) + "_desc")) {
            // The effects column may be a list or a single number; for a list the first entry is
            // the experience one card gives.
            const Value effects = GetDataRow("ItemConfig", entry).get("effects");
            // The label's own text serves as the format string. That works once, because the
            // number then replaces the placeholder, so this belongs in onLoad and not in
            // refreshFrame.
            desc->setTitle(format(desc->title(), effects.isTable() ? effects.get(1).toInteger() : effects.toInteger()));
        }
        if (auto* flash = elem<ui::AnimBox>(rowName(i) + "_kuang")) flash->setFrameInterval(kFlashMs);
    }
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("ChangeCharacterFrame/heroUpgrade"), Value(), {},
                                          &HeroUpgradeFrame::hideCallBack, this);
}

// The action is created in onLoad and owned by this window. The pointer is cleared after the
// delete because onHide, ShowAction and the return button test it before use.
void HeroUpgradeFrame::onUnLoad() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void HeroUpgradeFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::ITEM_UPDATE, &HeroUpgradeFrame::refreshFrame, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &HeroUpgradeFrame::refreshFrame, this);
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // refreshFrame returns early when there is no hero record, so the stages of the previous show
    // are emptied first instead of being left for runExp.
    for (Plan& p : plans_) p.stages.clear();
    refreshFrame();
}

// A hide in any state leaves the animation for good: the next show plans afresh and takes taps.
void HeroUpgradeFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &HeroUpgradeFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &HeroUpgradeFrame::refreshFrame, this);
    // Must stop fly before its state is reset below. If the light has not landed yet, this also
    // drops the use, since fly sends the request only on arrival; after the landing, only the
    // bar's run is cut short.
    stopTimers();
    flightT_ = 0;
    flightStarted_ = false;
    playingAnim_ = false;
    for (int i = 1; i <= kRows; ++i)
        if (auto* flash = mElemList.contains(rowName(i) + "_kuang") ? elem<ui::AnimBox>(rowName(i) + "_kuang") : nullptr)
            flash->stop(), flash->setVisible(false);
    if (ui::Control* ball = mElemList["ball"]) ball->setVisible(false);
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    isRunHideAction = false;
    BaseWnd::onHide();
}

// The flag makes the return button leave through hideAction instead of hideWnd. onHide clears it,
// so it holds for one show.
void HeroUpgradeFrame::ShowAction() {
    if (frameAction) frameAction->showAction();
    isRunHideAction = true;
}

void HeroUpgradeFrame::showHeroUpgradeFrame(const Value&) { showWnd(); }

// Handed to frameAction in onLoad as its callback. It closes the window and puts the frame back in
// the centre with no offset, ready for the next show.
void HeroUpgradeFrame::hideCallBack() {
    popShowWnd();
    if (mRootFrame) mRootFrame->setAlign(ui::Align::Center, 0, 0);
}

void HeroUpgradeFrame::onCloseFrame() { hideWnd(); }

// ---- plans

std::optional<int64_t> HeroUpgradeFrame::need(int64_t level) {
    const Value row = GetDataRow("PlayerExpConfig", level);
    if (!row.isTable()) return std::nullopt;
    return row.get("playerExp").toInteger();
}

// Tests run from the most limiting case down: no next level, no cards, too few cards, one card
// enough, several cards needed. itemToUse stays 0 in the first two, and the click handler reads
// that as "nothing to use". Each stage is the experience value at which the bar stops, and moving
// from one stage to the next counts as a level gained.
HeroUpgradeFrame::Plan HeroUpgradeFrame::planRow(int64_t L, int64_t E, int64_t c, int64_t e) {
    Plan p;
    const std::optional<int64_t> next = need(L + 1);
    if (!next) {
        p.top = true;
        p.status = Localize_cns("HAVE_REACHED_MAX_LEVEL");
        return p;
    }
    if (c <= 0) {
        p.status = Localize_cns("NOT_HAVE_SOUL");
        p.red = true;
        return p;
    }
    // Even all the cards fall short, yet the row stays usable: it spends every card and fills part
    // of the bar. With E = 20, two cards of 30 and a need of 100, the single stage is 80.
    if (c * e + E < *next) {
        p.status = Localize_cns("CURRENT_NUM_NOT_ENOUGH");
        p.itemToUse = c;
        p.stages = {c * e + E};
        return p;
    }
    if (e + E >= *next) {
        // One card: every level it fills, up to the top level and the last row of the table.
        int64_t x = e + E, k = 0;
        // With E = 50, a card of 300 and needs of 100, 150 and 200, x starts at 350, drops to 250
        // and then 100, and the third level is out of reach. That gives k = 2 and stages {100,
        // 150}; the 100 left over is no stage and shows up when finishRun refreshes.
        for (int64_t l = L + 1; l <= HeroConfig::MAX_LEVEL; ++l) {
            const std::optional<int64_t> n = need(l);
            if (!n || x < *n) break;
            ++k;
            p.stages.push_back(*n);
            x -= *n;
        }
        p.status = format(Localize_cns("GO_TO_NEXT_LEVEL"), 1, k);
        p.itemToUse = 1;
        return p;
    }
    // The fewest cards that reach the next level (e > 0 here, as all cards reach it and one does not).
    const int64_t j = std::clamp<int64_t>((*next - E + e - 1) / e, 1, c);
    // The second stage is what remains after the level is gained. With E = 20, cards of 30 and a
    // need of 100, j = (100 - 20 + 29) / 30 = 3, so the stages are {100, 10}. An exact fit gives a
    // second stage of 0, which runExp finishes in one tick.
    p.stages = {*next, j * e + E - *next};
    p.status = format(Localize_cns("GO_TO_NEXT_LEVEL"), j, 1);
    p.itemToUse = j;
    return p;
}

// ---- refresh

void HeroUpgradeFrame::refreshFrame(const Value&) {
    // Runs on show, on item and hero events, and at the end of a use, so it can arrive in the
    // middle of an animation. The playingAnim_ tests below then leave the level, the texts, the
    // counts and the plans as they are.
    const Value hero = GetHeroPropertyInfo();
    if (!hero.isTable()) {
        Log::Error("HeroUpgradeFrame.refreshFrame subordinateIdInfo is not Exsit");
        return;
    }
    const int64_t L = hero.get("level").toInteger(), E = hero.get("experience").toInteger();
    if (ui::Control* name = elem("heroName")) name->setTitle(hero.get("name").toString());
    if (!playingAnim_)
        if (ui::Control* label = elem("heroLevel")) label->setTitle("Lv." + std::to_string(L));
    // Without a row for the next level the need falls back to E itself, so the text reads E/E and
    // the bar is full.
    const int64_t full = need(L + 1).value_or(E);
    drawBar(E, full);
    if (!playingAnim_) writeExp(E, full);

    // Cleared first because a card that has run out may no longer be in the store, and its row
    // must then read 0.
    ownNum_.fill(0), cardExp_.fill(0), itemIds_.fill(0);
    if (ItemStore* store = ItemSystem::getInstance()->getStore(itemRefStore::YingHun))
        for (Item* item : store->getItemList()) {
            const int64_t entry = item->getEntryId();
            if (entry < kFirstCard || entry >= kFirstCard + kRows) continue;
            // The entry range only filters; the row comes from the subtype, counted from 0 here.
            // Both are checked, so the index stays inside the arrays.
            const int64_t i = item->getRefProperty("subtype").toInteger() - opItemSubType::PLR_SOUL_FETE_BEGIN;
            if (i < 0 || i >= kRows) continue;
            const auto at = static_cast<size_t>(i);
            ownNum_[at] = std::max<int64_t>(0, item->getProperty("count").toInteger());
            cardExp_[at] = std::max<int64_t>(0, item->getRefProperty("effects").get(1).toInteger());
            itemIds_[at] = item->getProperty("id").toInteger();
        }

    // level_ is the level shown, which runExp counts up by itself during a run. Taking L here
    // while a run is going would count the gained levels twice.
    if (!playingAnim_) {
        level_ = L;
        for (int i = 1; i <= kRows; ++i) {
            const auto at = static_cast<size_t>(i - 1);
            if (ui::Control* count = elem(rowName(i) + "_count")) count->setTitle("x" + std::to_string(ownNum_[at]));
            plans_[at] = planRow(L, E, ownNum_[at], cardExp_[at]);
            const Plan& p = plans_[at];
            if (ui::Control* button = elem(rowName(i) + "_btn")) {
                button->setEnabled(!p.top);
                // A row without cards keeps its button enabled under another title, since a tap
                // there opens the item guide.
                if (!p.top) button->setTitle(Localize_cns(ownNum_[at] > 0 ? "XIANJI" : "HUO_QU"));
            }
            WriteRichText(elem(rowName(i) + "_status"), "#little_space" + std::string(p.red ? "#red" : "") + p.status,
                          "oldlace", kUpgradeStatusFont);
        }
    }
    if (ui::Control* head = elem("head")) head->setImage(PetSystem::getInstance()->getPetIconImage(hero.get("body").toInteger()).first);
}

// A need of 0 (a table without the next level) draws a full bar.
void HeroUpgradeFrame::drawBar(int64_t value, int64_t maximum) {
    const double fraction = maximum > 0 ? std::clamp(static_cast<double>(value) / static_cast<double>(maximum), 0.0, 1.0) : 1.0;
    image_set::setBoxProgress(mElemList["expBar"], kUpgradeBarBack, kUpgradeBarFill, fraction);
}

void HeroUpgradeFrame::writeExp(int64_t value, int64_t maximum) {
    WriteRichText(elem("expText"), "(#cyan" + std::to_string(value) + "#rf/" + std::to_string(maximum) + ")#space",
                  "oldlace", kUpgradeStatusFont);
}

// ---- the use animation

void HeroUpgradeFrame::onXianJiBtnClick(const Value& args) {
    const int i = upgradeRowOf(args);
    if (playingAnim_ || !i) return;
    // Top level rows also have itemToUse 0, but refreshFrame disables their buttons.
    if (plan(i).itemToUse == 0) {
        item_guide::open(Value::list({"item", upgradeCardEntry(i)}), "HeroUpgradeFrame");
        return;
    }
    // Set before the flash plays, so a second tap on this or another row is ignored from here
    // until finishRun or onHide.
    playingAnim_ = true;
    if (auto* flash = elem<ui::AnimBox>(rowName(i) + "_kuang")) {
        flash->stop();
        flash->setAnimation(kUpgradeFlash);
        flash->setVisible(true);
        flash->play(false);
    }
}

void HeroUpgradeFrame::onKuangAnimFinish(const Value& args) {
    const int i = upgradeRowOf(args);
    if (!playingAnim_ || !i) return;
    if (ui::Control* flash = elem(rowName(i) + "_kuang")) flash->setVisible(false);
    ui::Control* ball = elem("ball");
    ui::Control* card = elem(rowName(i) + "_card");
    if (ball && card) {
        const ui::Point at = upgradePlaceIn(mRootFrame, card);
        // Centres the ball on the card. fly takes this position as its start, so it must be set
        // before the first tick.
        ball->setPos(at.x + card->width() / 2 - ball->width() / 2, at.y + card->height() / 2 - ball->height() / 2);
        ball->setVisible(true);
    }
    if (!flyTimer_) {
        flightT_ = 0;
        flightStarted_ = false;
        flyTimer_ = Timer::getInstance()->setTimer(&HeroUpgradeFrame::fly, this, kTickMs);
    }
    currentPos_ = i;
}

void HeroUpgradeFrame::fly(double elapsedMs) {
    ui::Control* ball = elem("ball");
    ui::Control* head = elem("head");
    if (!ball || !head) return;
    // The first tick fixes the start and the speed in units per millisecond. A ball that has 150
    // to go moves at 150 / 300 = 0.5, so after 120 ms it is 60 from its start.
    if (!flightStarted_) {
        flightStarted_ = true;
        startX_ = ball->x(), startY_ = ball->y();
        const ui::Point end = upgradePlaceIn(mRootFrame, head);
        speedX_ = static_cast<float>((end.x + head->width() / 2 - ball->width() / 2 - startX_) / kFlightMs);
        speedY_ = static_cast<float>((end.y + head->height() / 2 - ball->height() / 2 - startY_) / kFlightMs);
    }
    flightT_ += elapsedMs;
    // The position comes from the total elapsed time and not from a count of ticks, so late or
    // uneven ticks do not change the length of the flight.
    if (flightT_ <= kFlightMs) {
        const auto t = static_cast<float>(flightT_);
        ball->setPos(startX_ + speedX_ * t, startY_ + speedY_ * t);
        return;
    }
    if (flyTimer_) Timer::getInstance()->killTimer(flyTimer_);
    flyTimer_ = 0;
    ball->setVisible(false);
    flightT_ = 0;
    flightStarted_ = false;
    // A bar run already in progress means a request has gone out, so a second one is not sent.
    if (runTimer_) return;
    const auto at = static_cast<size_t>(currentPos_ - 1);
    // Uses the plan as it stood at the tap, because refreshFrame leaves plans_ alone during the
    // animation.
    sendFetePlayer(itemIds_[at], plans_[at].itemToUse);
    currentStage_ = 0;
    progressExp_ = GetHeroProperty("experience").toInteger();
    runTimer_ = Timer::getInstance()->setTimer(&HeroUpgradeFrame::runExp, this, kTickMs);
}

void HeroUpgradeFrame::runExp(double) {
    if (!GetHeroPropertyInfo().isTable()) {
        Log::Error("HeroUpgradeFrame.refreshFrame not heroInfo");
        return;
    }
    // Row 0 would index before the start of plans_, so row 1 stands in until the test below ends
    // the run. The reference must not be used after finishRun, which lets refreshFrame replace the
    // plan.
    const std::vector<int64_t>& stages = plan(currentPos_ ? currentPos_ : 1).stages;
    if (!currentPos_ || currentStage_ >= stages.size()) {
        finishRun();
        return;
    }
    const int64_t end = stages[currentStage_];
    // Moves by a quarter of the stage, rounded up so that a small stage still advances. From 20 to
    // a stage of 100 the step is 25, giving 45, 70, 95 and 100; a stage of 10 takes 3, 6, 9 and
    // 10.
    progressExp_ = std::min(end, progressExp_ + (end + 3) / 4);
    if (level_ < HeroConfig::MAX_LEVEL) {
        const int64_t n = need(level_ + 1).value_or(0);
        drawBar(progressExp_, n);
        writeExp(progressExp_, n);
    }
    if (progressExp_ < end) return;
    if (currentStage_ + 1 < stages.size()) {
        // The next level's bar starts empty. level_ rises here so that the following ticks measure
        // against the need of the new level.
        progressExp_ = 0;
        ++currentStage_;
        ++level_;
        if (ui::Control* label = elem("heroLevel")) label->setTitle("Lv." + std::to_string(level_));
        return;
    }
    finishRun();
}

void HeroUpgradeFrame::finishRun() {
    if (runTimer_) Timer::getInstance()->killTimer(runTimer_);
    runTimer_ = 0;
    // Has to be cleared before refreshFrame, which would otherwise skip the level, the counts and
    // the new plans.
    playingAnim_ = false;
    currentPos_ = 0;
    refreshFrame();
}

void HeroUpgradeFrame::stopTimers() {
    // Both ids are zeroed even if the timer has already ended, because a value other than 0 makes
    // onKuangAnimFinish and fly believe a timer is still running.
    for (int* id : {&flyTimer_, &runTimer_}) {
        if (*id && Timer::getInstance()->isRunning(*id)) Timer::getInstance()->killTimer(*id);
        *id = 0;
    }
}

void HeroUpgradeFrame::onReturnBtnClick(const Value&) {
    // Leaving now would go through onHide, which stops the flight before the request is sent.
    if (playingAnim_) return;
    if (isRunHideAction && frameAction) frameAction->hideAction();
    else hideWnd();
}

}  // namespace rpg
