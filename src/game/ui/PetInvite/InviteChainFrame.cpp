/*
 * Builds and runs a two-page window: a zoomable picture of numbered pet spots, and a second page
 * of cells showing special pets, the two swapped by a horizontal slide. Loading creates the spots,
 * the cells and the reusable timed actions; showing resets zoom, pages and spot states, then
 * listens for pet events that refresh the spots. showWithAnimate() adds a timed sequence in which
 * the got pet's spot is hidden, an effect plays over it, the pet's targets glow and the window
 * then leads on elsewhere. Timers, the effect's notice and gotEntry_ drive that sequence, so a
 * stop has to clear them together.
 */
#include "game/ui/PetInvite/InviteChainFrame.h"

#include <initializer_list>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Common/AdvanceTree.h"
#include "game/ui/PetInvite/InviteChainSpots.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kContentW = 1200, kContentH = 1800;
// Size and top offset shared by the stacked picture layers, in the coordinates of the scroll
// area's content. The spots' places are given in the same coordinates, so moving the picture means
// moving the layout too.
constexpr float kPictureW = 1082, kPictureH = 1067, kPictureY = 100;
constexpr float kEffectW = 280, kEffectH = 214;
// The bottom strip over both pages.
constexpr float kStripY = 870, kStripH = DESIGN_HEIGHT - kStripY;
// The tip line ends exactly where the strip begins: 820 + 50 = 870. The special page's scroll area
// is kTipY high, so it stops right above the tip.
constexpr float kTipY = 820, kTipH = 50;
constexpr float kButtonY = kStripY + 10, kButtonH = 70;
// The special page's cells: three columns, 190 apart both ways.
constexpr float kCellW = 120, kCellH = 200, kCellStep = 190, kCellX = 70, kCellY = 40, kCellBaseH = 74;
// Added to the top of the last row to get the scroll height. It covers the cell's own 200 and
// leaves 170 free below it.
constexpr float kCellTail = 370;
constexpr int kColumns = 3;
constexpr const char* kOrigin = "SpaceTimeFrame/topWnd/spaceTime";
constexpr const char* kMapLookFont = "ht_24_lc_stroke_saddlebrown";
constexpr const char* kSpecialLookFont = "ht_24_lc_stroke_ublack";

// Joins a control's base name and its number, so part("spotHead", 7) gives "spotHead7". The click
// handlers read the number back from the end of the name, so nothing may be appended after it.
std::string part(const char* name, int n) { return name + std::to_string(n); }

// Parameters for a purely horizontal page slide; both y values are 0 because the pages sit at the
// top of the window.
Value slide(float fromX, float toX) {
    return Value::record({{"startX", fromX}, {"startY", 0}, {"endX", toX}, {"endY", 0}, {"moveType", "inertional"}});
}
}  // namespace

// The spot numbers have gaps (there is no 10 or 14, for example), so a number must not be used as
// an index into this table. The static local is built on the first call and lives on, which makes
// the returned reference lasting.
const std::array<InviteChainFrame::SpotPlace, 27>& InviteChainFrame::layout() {
    static const std::array<SpotPlace, 27> places = {{
        {0, 494, 587, 1},   {1, 494, 724, 2},   {2, 494, 452, 2},   {3, 262, 720, 3},   {4, 494, 852, 3},
        {5, 726, 720, 3},   {6, 262, 454, 3},   {7, 494, 318, 3},   {8, 726, 454, 3},   {9, 208, 838, 4},
        {11, 344, 940, 4},  {12, 644, 940, 4},  {13, 778, 840, 4},  {15, 114, 534, 4},  {16, 258, 286, 4},
        {17, 412, 210, 4},  {19, 727, 286, 4},  {20, 872, 534, 4},  {21, 38, 728, 5},   {23, 412, 1052, 5},
        {24, 572, 1052, 5}, {25, 950, 726, 5},  {27, 46, 420, 5},   {28, 114, 294, 5},  {29, 560, 114, 5},
        {31, 870, 292, 5},  {32, 941, 420, 5},
    }};
    return places;
}

// Describes the fixed controls only; the numbered spots and cells are added by buildSpots() and
// buildSpecialCells() during loading. The special page starts one design width to the left, out of
// view, which is the position resetPages() puts it back to.
WindowDesc InviteChainFrame::describe() {
    using T = ui::ControlType;
    using W = InviteChainFrame;
    // Gives the picture layers one common rectangle inside mapScroll so that they lie exactly over
    // one another and zoom as a unit. Without a layer argument the control gets no explicit layer.
    const auto picture = [](const char* image, std::optional<ui::Layer> layer = std::nullopt) {
        return ElemInfo{.index_type = T::Label, .name = image, .parent = "mapScroll", .x = 0, .y = kPictureY,
                        .w = kPictureW, .h = kPictureH, .image = image, .layer = layer, .overflow = true};
    };
    return {
        .path = "PetInvite/InviteChainFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "mapPage", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT},
            {.index_type = T::ScrollWidget, .name = "mapScroll", .parent = "mapPage", .x = 0, .y = 0,
             .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT},
            picture("TJ_guangQuan_faGuang", ui::Layer::Bottom),
            picture("TJ_beiJingLanQuan"),
            picture("liuMangXingDi"),
            picture("TJ_guangQuan"),
            picture("jieSuoLanGuang"),
            picture("huiSeTouXiangDi"),
            // Above the spots (they are made in code before it is raised), letting touches through.
            {.index_type = T::ActorViewer, .name = "gotPetView", .parent = "mapScroll", .x = 0, .y = 0, .w = kEffectW,
             .h = kEffectH, .touchPassThrough = true},
            {.index_type = T::Window, .name = "specialPage", .x = -DESIGN_WIDTH, .y = 0, .w = DESIGN_WIDTH,
             .h = DESIGN_HEIGHT, .overflow = true},
            {.index_type = T::ScrollWidget, .name = "specialScroll", .parent = "specialPage", .x = 0, .y = 0,
             .w = DESIGN_WIDTH, .h = kTipY, .clip = true},
            {.index_type = T::Label, .name = "zhaoJiShuoMingDi", .x = 0, .y = kTipY, .w = DESIGN_WIDTH, .h = kTipH,
             .image = "zhaoJiShuoMingDi"},
            {.index_type = T::Label, .name = "tips", .x = 0, .y = kTipY, .w = DESIGN_WIDTH, .h = kTipH,
             .titleKey = "INVITE_CHAIN_TIPS", .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = "anNiuHeiDi", .x = 0, .y = kStripY, .w = DESIGN_WIDTH, .h = kStripH,
             .image = "anNiuHeiDi"},
            // The switch belongs to the strip: it keeps its place above it when the strip comes to the front.
            {.index_type = T::Button, .name = "switch", .parent = "anNiuHeiDi", .x = 20, .y = 10, .w = 180, .h = kButtonH,
             .image = "skfz_bt1", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickSwitch},
            {.index_type = T::Label, .name = "switchTitle", .parent = "anNiuHeiDi", .x = 20, .y = 10, .w = 180,
             .h = kButtonH,
             .titleKey = "SPECIAL_PET_CALL", .font = kMapLookFont, .color = "white", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &W::onClickSwitch},
            {.index_type = T::Button, .name = "zoomOut", .x = 260, .y = kButtonY, .w = 80, .h = kButtonH,
             .image = "TJsuoXiao", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickZoomOut,
             .visible = false},
            {.index_type = T::Button, .name = "zoomIn", .x = 360, .y = kButtonY, .w = 80, .h = kButtonH,
             .image = "TJfangDa", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickZoomIn},
            {.index_type = T::Button, .name = "return", .x = 500, .y = kButtonY, .w = 120, .h = kButtonH,
             .image = "anNiu6_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickReturn},
            // Over everything while the got-pet sequence plays.
            {.index_type = T::Window, .name = "inputMask", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .layer = ui::Layer::Top, .visible = false},
        },
    };
}

// ---- life

void InviteChainFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "TJ_beiJing");
    mRootFrame->setLayer(ui::Layer::Top);
    // Has to come before the lookups below, since the scroll area, the pages and the glow are
    // found among the controls created here.
    createControls();
    scroll_ = elem<ui::ScrollArea>("mapScroll");
    if (scroll_) {
        scroll_->setContentSize(kContentW, kContentH);
        scroll_->setClip(false);
        // The zoom scales the picture from its top-left corner, where it stays scrolled at step 0.
        scroll_->setTransformAboutAnchor(false);
    }
    // The spots must exist before gotPetView is raised on the next line, otherwise they would be
    // added above it and cover the effect.
    buildSpots();
    recruit_road::RaiseItself(mElemList["gotPetView"]);
    buildSpecialCells();
    targets_ = advance_tree::AdvanceRelation();

    ui::Control* mapPage = mElemList["mapPage"];
    ui::Control* specialPage = mElemList["specialPage"];
    // The end callback hangs on the map's two slides alone. The special page's slides last the
    // same kSlideMs and start together with them, so one callback marks the end of the whole
    // switch and page_ flips once.
    mapOut_ = MoveAction::New(mapPage, kSlideMs, slide(0, DESIGN_WIDTH + 1), &InviteChainFrame::onMapSlideEnd, this);
    mapBack_ = MoveAction::New(mapPage, kSlideMs, slide(DESIGN_WIDTH + 1, 0), &InviteChainFrame::onMapSlideEnd, this);
    specialIn_ = MoveAction::New(specialPage, kSlideMs, slide(-DESIGN_WIDTH, 0));
    specialOut_ = MoveAction::New(specialPage, kSlideMs, slide(0, -DESIGN_WIDTH));
    ui::Control* glow = mElemList["TJ_guangQuan_faGuang"];
    // The two fades start one another from their end callbacks, which makes the glow pulse for as
    // long as the window is visible.
    pulseIn_ = AlphaAction::New(glow, kPulseMs, Value::record({{"alpha", 255}}), &InviteChainFrame::onPulseIn, this);
    pulseOut_ = AlphaAction::New(glow, kPulseMs, Value::record({{"alpha", 0}}), &InviteChainFrame::onPulseOut, this);
    arrive_ = TimerAction::New(mRootFrame, kArriveMs, Value(), &InviteChainFrame::onArrived, this);
    // The two glow timers run one after the other: the first ends the targets' glow, the second is
    // the wait before the sequence leads on.
    glowFirst_ = TimerAction::New(mRootFrame, kGlowMs, Value(), &InviteChainFrame::onGlowsOver, this);
    glowSecond_ = TimerAction::New(mRootFrame, kGlowMs, Value(), &InviteChainFrame::onSequenceEnd, this);
    ui::RootWindow* root = ui::UiSystem::get().rootWindow();
    // origin stays null when there is no root window or the path finds nothing, so the action may
    // be made without a control to grow from.
    ui::Control* origin = root ? root->findByPath(kOrigin) : nullptr;
    explode_ = FrameExplodeAction::New(mRootFrame, origin, Value(), {}, &BaseWnd::popShowWnd, this);
}

// Deletes the actions made in onLoad() and clears the pointers, so that the null checks elsewhere
// hold until the next load. The spot list goes as well because its entries point at controls of
// this load. The effect and the models are not handled here; onHide() releases them.
void InviteChainFrame::onUnLoad() {
    for (Object* action : std::initializer_list<Object*>{explode_, mapOut_, mapBack_, specialIn_, specialOut_, pulseIn_,
                                                         pulseOut_, arrive_, glowFirst_, glowSecond_})
        if (action) Delete(action);
    explode_ = nullptr;
    mapOut_ = mapBack_ = specialIn_ = specialOut_ = nullptr;
    pulseIn_ = pulseOut_ = nullptr;
    arrive_ = glowFirst_ = glowSecond_ = nullptr;
    spots_.clear();
    spotOfEntry_.clear();
    spotIndex_.fill(0);
    cellEntries_.clear();
    cellPaths_.clear();
    targets_.clear();
    scroll_ = nullptr;
}

// Brings the window back to a known state whatever the last hide interrupted: glow dark, zoom at
// step 0, map page in front, spots redrawn from the current pets. What is registered here is taken
// back in onHide(), so the two event lists must stay the same.
void InviteChainFrame::onShow() {
    mRootFrame->setVisible(true);
    if (ui::Control* glow = mElemList["TJ_guangQuan_faGuang"]) {
        glow->setVisible(true);
        // The pulse begins with the fade to 255, so the glow has to start from 0.
        glow->setAlpha(0);
    }
    if (pulseIn_) pulseIn_->run();
    resetZoom();
    resetPages();
    refreshSpots();
    for (const char* event :
         {EventDefine::ACTIVATED_PET_UPDATE, EventDefine::PET_UPDATE, EventDefine::PET_COLLECT_PRIZE_UPDATE})
        RegisterEvent(event, &InviteChainFrame::onPetsChanged, this);
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &InviteChainFrame::onEnterHoop, this);
    makeSpecialModels();
}

void InviteChainFrame::onHide() {
    // A hide during the grow-in ends it where the window stands, as a hide ends the other actions.
    if (explode_) explode_->stop();
    releaseSpecialModels();
    if (mRootFrame) mRootFrame->setVisible(false);
    if (ui::Control* glow = mElemList["TJ_guangQuan_faGuang"]) glow->setVisible(false);
    for (UIAction* action : {static_cast<UIAction*>(pulseIn_), static_cast<UIAction*>(pulseOut_),
                             static_cast<UIAction*>(mapOut_), static_cast<UIAction*>(mapBack_),
                             static_cast<UIAction*>(specialIn_), static_cast<UIAction*>(specialOut_)})
        if (action) action->stop();
    // Clears gotEntry_ before the effect is released, so a notice arriving in between is ignored
    // by onEffectNotice().
    stopSequence();
    // The mask is taken down here rather than at the sequence's end, because one way out of the
    // sequence keeps it up until the window hides.
    if (ui::Control* mask = mElemList["inputMask"]) mask->setVisible(false);
    releaseEffect();
    for (const char* event :
         {EventDefine::ACTIVATED_PET_UPDATE, EventDefine::PET_UPDATE, EventDefine::PET_COLLECT_PRIZE_UPDATE})
        UnRegisterEvent(event, &InviteChainFrame::onPetsChanged, this);
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &InviteChainFrame::onEnterHoop, this);
}

// ---- building

void InviteChainFrame::buildSpots() {
    using T = ui::ControlType;
    // The layout's numbers are handed over so that pets are collected for these spots. The loop
    // below reads place without a check, so each pet returned must carry a number from this list.
    std::vector<int> numbers;
    for (const SpotPlace& p : layout()) numbers.push_back(p.spot);
    for (const invite_chain::SpotPet& pet : invite_chain::CollectSpots("InviteChainFrame", numbers)) {
        const SpotPlace* place = nullptr;
        for (const SpotPlace& p : layout())
            if (p.spot == pet.spot) place = &p;
        const int n = pet.spot;
        const std::vector<ElemInfo> controls = {
            {.index_type = T::Label, .name = part("spotFrame", n), .x = place->x, .y = place->y, .w = kSpotSize,
             .h = kSpotSize, .image = invite_chain::SpotFrameImage(pet.quality)},
            {.index_type = T::Label, .name = part("spotHead", n), .x = place->x, .y = place->y, .w = kSpotSize,
             .h = kSpotSize, .image = PetSystem::getInstance()->getPetIconImage(pet.entry).first},
            {.index_type = T::Label, .name = part("spotLock", n), .x = place->x, .y = place->y, .w = kSpotSize,
             .h = kSpotSize, .image = "weiKaiFangSuo"},
            {.index_type = T::Label, .name = part("spotGlow", n), .x = place->x, .y = place->y, .w = kSpotSize,
             .h = kSpotSize, .image = "wuPin_Guang", .visible = false},
            {.index_type = T::Button, .name = part("spotTap", n), .x = place->x, .y = place->y, .w = kSpotSize,
             .h = kSpotSize, .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteChainFrame::onClickSpot},
        };
        // The controls are created under the scroll area, so the layout's coordinates apply
        // unchanged and the spots follow its zoom and scrolling.
        ui_util::CreateElem(controls, mRootFrame, mElemList, this, scroll_);
        Spot spot{.spot = n, .entry = pet.entry, .x = place->x, .y = place->y};
        spot.frame = mElemList[part("spotFrame", n)];
        spot.head = mElemList[part("spotHead", n)];
        spot.lock = mElemList[part("spotLock", n)];
        spot.glow = mElemList[part("spotGlow", n)];
        spot.tap = mElemList[part("spotTap", n)];
        spots_.push_back(spot);
        // Stores the index plus one, leaving 0 to mean no spot. The first spot built is at index 0
        // and gets 1; spotByNumber() takes the one off again.
        spotIndex_[static_cast<size_t>(n)] = static_cast<int>(spots_.size());
        // Here the plain index is stored, since a missing key already means no spot. If two spots
        // had the same entry, the later one would win.
        spotOfEntry_[pet.entry] = spots_.size() - 1;
    }
}

// Makes one cell per table row and fills cellEntries_ and cellPaths_ in step with the cell
// numbers: cell n belongs to index n - 1 in both. If the list or the table is missing they stay
// empty, so no models are made and cell clicks are refused.
void InviteChainFrame::buildSpecialCells() {
    using T = ui::ControlType;
    auto* list = elem<ui::ScrollArea>("specialScroll");
    const Table* rows = GetDataTable("SpecialPetToCallConfig").tablePtr();
    if (!list || !rows) return;
    int n = 0;
    float lastY = kCellY;
    for (const auto& [id, row] : *rows) {
        ++n;
        const float x = kCellX + static_cast<float>((n - 1) % kColumns) * kCellStep;
        // The division is done on integers before the cast, so it gives whole rows. The fifth cell
        // has 4 % 3 = 1 and 4 / 3 = 1, which puts it at x 70 + 190 = 260 and y 40 + 190 = 230.
        const float y = kCellY + static_cast<float>((n - 1) / kColumns) * kCellStep;
        lastY = y;
        const std::string cell = part("cell", n);
        const std::vector<ElemInfo> controls = {
            {.index_type = T::Window, .name = cell, .x = x, .y = y, .w = kCellW, .h = kCellH},
            {.index_type = T::Label, .name = part("cellBase", n), .parent = cell, .x = 0, .y = kCellH - kCellBaseH,
             .w = kCellW, .h = kCellBaseH, .image = "skfz_bg1"},
            {.index_type = T::ActorViewer, .name = part("cellView", n), .parent = cell, .x = 0, .y = 0, .w = kCellW,
             .h = kCellH},
            {.index_type = T::Button, .name = part("cellTap", n), .parent = cell, .x = 0, .y = 0, .w = kCellW,
             .h = kCellH, .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteChainFrame::onClickCell},
        };
        ui_util::CreateElem(controls, mRootFrame, mElemList, this, list);
        cellEntries_.push_back(row.get("entryId").toInteger());
        cellPaths_.push_back(row.get("pathToGet").toString());
    }
    // With five cells the last row is at 230 and the content is 600 high. An empty table leaves
    // lastY at 40 and gives 410.
    list->setContentSize(DESIGN_WIDTH, lastY + kCellTail);
}

// Returns a pointer into spots_, or null for an entry without a spot. It stays valid until
// unloading, because spots_ is not changed after buildSpots().
InviteChainFrame::Spot* InviteChainFrame::spotByEntry(int64_t entry) {
    auto at = spotOfEntry_.find(entry);
    return at == spotOfEntry_.end() ? nullptr : &spots_[at->second];
}

InviteChainFrame::Spot* InviteChainFrame::spotByNumber(int spot) {
    // The range check guards the array access and also catches the -1 that onClickSpot() passes
    // for a name without a number.
    if (spot < 0 || spot > invite_chain::kHighestSpot) return nullptr;
    const int index = spotIndex_[static_cast<size_t>(spot)];
    return index ? &spots_[static_cast<size_t>(index - 1)] : nullptr;
}

int InviteChainFrame::spotOf(int64_t entry) const {
    auto at = spotOfEntry_.find(entry);
    return at == spotOfEntry_.end() ? -1 : spots_[at->second].spot;
}

// An entry that has no targets gives an empty list, so callers can loop over the result without a
// check.
std::vector<int64_t> InviteChainFrame::targetsOf(int64_t entry) const {
    auto at = targets_.find(entry);
    return at == targets_.end() ? std::vector<int64_t>() : at->second;
}

// ---- public operations

void InviteChainFrame::SHOW_Action() {
    // Loading comes first because explode_ is made in onLoad() and would still be null on the
    // first show.
    loadWnd();
    if (explode_) explode_->showAction();
    showWnd();
    // showWithAnimate() disables this button and hiding does not enable it, so a normal show has
    // to.
    if (ui::Control* back = mElemList["return"]) back->setEnabled(true);
}

void InviteChainFrame::setDirectionFrame(int direction) { direction_ = direction; }

// Shows the window and plays the got-pet sequence for an entry. Two chains start side by side:
// arrive_ uncovers the pet's spot after kArriveMs, while the effect's "end" notice lights the
// targets and starts glowFirst_, then glowSecond_ and onSequenceEnd(). Input is masked throughout,
// so the chain has to reach its end or the window must be hidden for the player to go on.
void InviteChainFrame::showWithAnimate(int64_t entry) {
    showWnd();
    // Stops the timers of a sequence still running, so its callbacks cannot act on the new entry.
    stopSequence();
    if (ui::Control* back = mElemList["return"]) back->setEnabled(false);
    if (ui::Control* mask = mElemList["inputMask"]) mask->setVisible(true);
    gotEntry_ = entry;
    effectEndHandled_ = false;
    Spot* spot = spotByEntry(entry);
    if (!spot) {
        // Nothing to arrive: the sequence still leads on.
        Log::Error("InviteChainFrame has no spot for pet %d", entry);
        // Marks the effect as done, since the timer is started by hand here. A late notice from an
        // earlier effect would otherwise start it a second time.
        effectEndHandled_ = true;
        glowFirst_->run();
        return;
    }
    // The lock is hidden with the rest, leaving the place empty for the effect. The glow needs no
    // mention because refreshSpots() has already hidden it.
    for (ui::Control* c : {spot->frame, spot->head, spot->lock, spot->tap}) c->setVisible(false);
    // The effect is made on first use and kept until the window hides. A further sequence in the
    // same show plays it again, and the listener is added once so that a notice is not delivered
    // twice.
    if (!effect_) {
        effect_ = EffectManager::getInstance()->createEffect(static_cast<int>(kGotPetEffect));
        effect_->addAnimListener({this, [](Object* self, const std::string& notice) {
                                      static_cast<InviteChainFrame*>(self)->onEffectNotice(notice);
                                  }});
    } else {
        effect_->changeActionWithIndex(0, 1, false);
    }
    if (auto* view = elem<ui::ActorViewer>("gotPetView")) {
        view->setPos(spot->x - kSpotSize, spot->y - 54);
        effect_->enterViewer(view);
    }
    arrive_->run();
}

// ---- handlers

void InviteChainFrame::onClickSpot(const Value& args) {
    if (const Spot* spot = spotByNumber(ui_util::NameEndNumber(args.get("name").toString()).value_or(-1)))
        DisplayPetInfoFrame::showCard(pet_records::PetCardRecord(spot->entry, false));
}

// The cell number in the control's name picks the entry and the path: "cellTap5" reads index 4 of
// both lists. A name without a number becomes -1 and is refused along with numbers past the last
// cell.
void InviteChainFrame::onClickCell(const Value& args) {
    const int n = ui_util::NameEndNumber(args.get("name").toString()).value_or(-1);
    if (n < 1 || static_cast<size_t>(n) > cellEntries_.size()) return;
    auto* card = WngMrg::getInstance()->getWindow<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    if (!card) return;
    card->setUnlockSkill(-1);
    card->showFrameWithSpecialPetInfo(pet_records::PetCardRecord(cellEntries_[static_cast<size_t>(n - 1)], false),
                                      cellPaths_[static_cast<size_t>(n - 1)]);
}

// Zooming applies to the map page at rest. page_ flips when a slide ends, so sliding_ is needed to
// cover the time in between.
bool InviteChainFrame::zoomRefused() const { return sliding_ || page_ != 1; }

void InviteChainFrame::onClickZoomIn(const Value&) {
    if (zoomRefused() || zoomStep_ >= kTopZoomStep) return;
    ++zoomStep_;
    applyZoom();
    if (ui::Control* out = mElemList["zoomOut"]) out->setVisible(true);
    // From step 1 on the picture can be dragged; step 0 keeps it fixed at the top-left corner,
    // which is why zooming out to 0 also scrolls back.
    if (scroll_) scroll_->setTouchMoveEnable(true);
    if (ui::Control* in = mElemList["zoomIn"]; in && zoomStep_ == kTopZoomStep) in->setVisible(false);
}

void InviteChainFrame::onClickZoomOut(const Value&) {
    if (zoomRefused() || zoomStep_ <= 0) return;
    --zoomStep_;
    applyZoom();
    if (ui::Control* in = mElemList["zoomIn"]) in->setVisible(true);
    // Above step 0 the zoom-out button and dragging stay on; the lines below apply to the return
    // to step 0.
    if (zoomStep_ > 0) return;
    if (ui::Control* out = mElemList["zoomOut"]) out->setVisible(false);
    if (scroll_) {
        scroll_->setTouchMoveEnable(false);
        scroll_->scrollTo(0, 0);
    }
}

void InviteChainFrame::onClickSwitch(const Value&) {
    // Disabling the button alone is not enough: the title over it calls the same handler and stays
    // enabled, so this flag is what refuses a second tap during the slide.
    if (sliding_) return;
    sliding_ = true;
    if (ui::Control* button = mElemList["switch"]) button->setEnabled(false);
    if (page_ == 1) {
        mapOut_->run();
        specialIn_->run();
        // Must run before the zoom buttons are hidden, because resetZoom() makes zoomIn visible
        // again.
        resetZoom();
        for (const char* name : {"zoomIn", "zoomOut"})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
    } else {
        mapBack_->run();
        specialOut_->run();
    }
}

// Runs after the map's slide in either direction and flips the page. The zoom buttons come back on
// page 1; the step is 0 by then, since leaving the page reset it and zooming is refused on page 2.
void InviteChainFrame::onMapSlideEnd() {
    sliding_ = false;
    page_ = page_ == 1 ? 2 : 1;
    setSwitchLook(page_);
    if (page_ != 1) return;
    if (ui::Control* in = mElemList["zoomIn"]) in->setVisible(zoomStep_ < kTopZoomStep);
    if (ui::Control* out = mElemList["zoomOut"]) out->setVisible(zoomStep_ > 0);
}

// Leaves through the shrink action, whose callback is popShowWnd(); without the action the same
// function is called directly.
void InviteChainFrame::onClickReturn(const Value&) {
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

void InviteChainFrame::onPetsChanged(const Value&) { refreshSpots(); }

// The circle's answer: this window leaves and the circle is shown. The event is ignored while the
// window is not visible.
void InviteChainFrame::onEnterHoop(const Value& args) {
    if (!isVisible()) return;
    if (explode_) explode_->hideAction();
    recruit_road::ShowCircleOverHub(args, true, recruit_road::HubOpen::ByShow);
}

// ---- zoom and pages

void InviteChainFrame::resetZoom() {
    zoomStep_ = 0;
    applyZoom();
    if (scroll_) {
        scroll_->setTouchMoveEnable(false);
        scroll_->scrollTo(0, 0);
    }
    if (ui::Control* in = mElemList["zoomIn"]) in->setVisible(true);
    if (ui::Control* out = mElemList["zoomOut"]) out->setVisible(false);
}

// Callers change zoomStep_ first; this step alone passes the new scale on to the scroll area.
void InviteChainFrame::applyZoom() {
    if (scroll_) scroll_->setScale(zoomScale());
}

// Stops the slides before placing the pages, as a running slide would move them again. sliding_ is
// cleared by hand because a slide cut short by a hide may not have reached onMapSlideEnd(), and a
// flag left set would block the switch and the zoom.
void InviteChainFrame::resetPages() {
    for (UIAction* action : {static_cast<UIAction*>(mapOut_), static_cast<UIAction*>(mapBack_),
                             static_cast<UIAction*>(specialIn_), static_cast<UIAction*>(specialOut_)})
        if (action) action->stop();
    sliding_ = false;
    if (ui::Control* c = mElemList["mapPage"]) c->setPos(0, 0);
    if (ui::Control* c = mElemList["specialPage"]) c->setPos(-DESIGN_WIDTH, 0);
    page_ = 1;
    setSwitchLook(1);
}

// Sets the switch to the look for the given page and enables it again after onClickSwitch()
// disabled it. For page 1 the image, title and font are those set in describe().
void InviteChainFrame::setSwitchLook(int page) {
    if (ui::Control* button = mElemList["switch"]) {
        button->setEnabled(true);
        button->setImage(page == 1 ? "skfz_bt1" : "skfz_bt2");
    }
    if (ui::Control* title = mElemList["switchTitle"]) {
        title->setTitle(Localize_cns(page == 1 ? "SPECIAL_PET_CALL" : "SPACE-TIME_MAGIC"));
        title->setFont(page == 1 ? kMapLookFont : kSpecialLookFont);
    }
}

void InviteChainFrame::onPulseIn() {
    // The visibility check breaks the loop between the two fades once the window is hidden;
    // onShow() starts it again.
    if (isVisible()) pulseOut_->run();
}

void InviteChainFrame::onPulseOut() {
    if (isVisible()) pulseIn_->run();
}

// ---- spots

void InviteChainFrame::refreshSpots() {
    for (Spot& s : spots_) {
        s.frame->setVisible(true);
        s.head->setVisible(true);
        s.head->setEnabled(false);
        s.lock->setVisible(true);
        s.glow->setVisible(false);
        s.tap->setVisible(true);
    }
    // Each owned spot pet once, however many pets of that entry the hero holds.
    std::vector<bool> owned(spots_.size(), false);
    const Value pets = PetSystem::getInstance()->getPetInfoList();
    if (const Table* records = pets.tablePtr()) {
        for (const auto& [uid, record] : *records) {
            auto at = spotOfEntry_.find(record.get("entry").toInteger());
            if (at != spotOfEntry_.end()) owned[at->second] = true;
        }
    }
    for (size_t i = 0; i < spots_.size(); ++i) {
        if (!owned[i]) continue;
        auto targets = targets_.find(spots_[i].entry);
        if (targets == targets_.end()) continue;
        for (int64_t target : targets->second)
            if (Spot* s = spotByEntry(target)) s->lock->setVisible(false);
    }
    // Runs apart from the targets' loop because an owned pet without targets is skipped there and
    // still has to be unlocked.
    for (size_t i = 0; i < spots_.size(); ++i) {
        if (!owned[i]) continue;
        spots_[i].head->setEnabled(true);
        spots_[i].lock->setVisible(false);
    }
    // The order matters: a control moved later ends up in front. The strip goes before the zoom
    // and return buttons, which would otherwise lie behind it.
    for (const char* name : {"zhaoJiShuoMingDi", "tips", "anNiuHeiDi", "zoomOut", "zoomIn", "return"})
        if (ui::Control* c = mElemList[name]) c->moveToFront();
}

// ---- the special page's models

void InviteChainFrame::makeSpecialModels() {
    // Keeps a repeated show from adding a second set of models to the same views.
    releaseSpecialModels();
    for (size_t i = 0; i < cellEntries_.size(); ++i) {
        // Cell names count from 1 and the entries from 0, hence i + 1.
        auto* view = elem<ui::ActorViewer>(part("cellView", static_cast<int>(i + 1)));
        if (!view) continue;
        Player* model = Player::New();
        model->loadModel(PetSystem::getInstance()->getPetModel(cellEntries_[i]));
        model->changeAction("idle", 1, true);
        model->setDirection(0);
        model->setViewerPos(0, -60);
        model->setScale(0.8f);
        model->enterViewer(view);
        models_.push_back({model, view});
    }
}

// The window owns these models. Each leaves its view before being deleted, so the view does not
// keep a deleted model.
void InviteChainFrame::releaseSpecialModels() {
    for (SpecialModel& m : models_) {
        m.model->leaveViewer(m.view);
        Delete(m.model);
    }
    models_.clear();
}

// ---- the got-pet sequence

void InviteChainFrame::releaseEffect() {
    if (!effect_) return;
    if (auto* view = elem<ui::ActorViewer>("gotPetView")) effect_->leaveViewer(view);
    Delete(effect_);
    effect_ = nullptr;
}

// Clearing gotEntry_ matters as much as stopping the timers: the effect may still be playing, and
// its "end" notice is dropped while this is 0.
void InviteChainFrame::stopSequence() {
    for (TimerAction* delay : {arrive_, glowFirst_, glowSecond_})
        if (delay) delay->stop();
    gotEntry_ = 0;
}

// Takes up the sequence when the effect ends. effectEndHandled_ lets the first "end" through and
// drops repeats, which would restart glowFirst_. The effect leaves its view here but is kept for
// reuse; releaseEffect() deletes it.
void InviteChainFrame::onEffectNotice(const std::string& notice) {
    if (notice != "end" || !gotEntry_ || effectEndHandled_) return;
    effectEndHandled_ = true;
    if (auto* view = elem<ui::ActorViewer>("gotPetView"); view && effect_) effect_->leaveViewer(view);
    lightTargets(true);
    glowFirst_->run();
}

// Puts the got pet's spot back, now without its lock. The head's enabled state is left to
// refreshSpots().
void InviteChainFrame::onArrived() {
    Spot* spot = spotByEntry(gotEntry_);
    if (!spot) return;
    for (ui::Control* c : {spot->frame, spot->head, spot->tap}) c->setVisible(true);
    spot->lock->setVisible(false);
}

// Works on the targets of gotEntry_, so the glow has to be switched off before that is cleared.
void InviteChainFrame::lightTargets(bool on) {
    for (int64_t target : targetsOf(gotEntry_))
        if (Spot* s = spotByEntry(target)) s->glow->setVisible(on);
}

void InviteChainFrame::onGlowsOver() {
    lightTargets(false);
    glowSecond_->run();
}

// Chooses where the sequence leads: a waiting prize comes first, then direction_ 0 asks for the
// circle, and other directions open SubordinateInfoFrame and close this window. gotEntry_ is
// cleared at once so that a late effect notice cannot start the glow again.
void InviteChainFrame::onSequenceEnd() {
    gotEntry_ = 0;
    PetSystem* pets = PetSystem::getInstance();
    if (pets->gotPetPrizeEx()) {
        hideWnd();
        pets->showGotPetEx();
        return;
    }
    // This branch leaves the window open; onEnterHoop() closes it when the circle's event arrives,
    // and hiding then removes the mask.
    if (direction_ == 0) {
        // Masked until the circle's answer comes.
        recruit_road::AskForCircle();
        return;
    }
    Icon_OpenLoadedWindows("SubordinateInfoFrame");
    pets->setNeedToChangePet(true);
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg
