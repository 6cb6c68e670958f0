/*
 * Spends soul cards on a pet and plays the spending as an animation before the window shows the
 * new state. refreshFrame reads the pet and the held cards, and planSlot turns them into one Slot
 * per grade. A tap runs from onClickUse, sometimes through DialogCallBack, to startAnimation,
 * onFrameAnimEnd, onFlightTick, onBarTick and endAnimation, which refreshes again. While playing_
 * is set, the slot plans stay frozen and new taps are ignored. The pet has to be chosen before the
 * window shows, because onShow refreshes from subordinateId, and onHide forgets the target level
 * and the return callback.
 */
#include "game/ui/Pet/ImmolationFrame.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
constexpr float kRowX = 20, kRowY = 100, kRowH = 110, kRowGap = 112, kRowW = 600;
constexpr float kPanelY = 700;
constexpr const char* kBarBack = "jingYanQinMiDi2";
constexpr const char* kBarFill = "buXiaJingYanTiao2";
constexpr const char* kFrameAnim = "kuangKuang";
// Read with i - 1 for each slot, so it needs an entry for every slot up to kSlots.
const char* const kGradeTips[] = {"GRAY_SOUL_TIPS", "GREEN_SOUL_TIPS", "BLUE_SOUL_TIPS", "PURPLE_SOUL_TIPS",
                                  "GOLD_SOUL_TIPS"};

// Slots count from 1 while entries run on from the first card: slot 1 is kFirstCardEntry itself
// and slot 3 is two above it. refreshFrame applies the reverse when it sorts the held cards into
// slots.
int64_t cardEntry(int i) { return pet_level::kFirstCardEntry + i - 1; }

// The slot of a tapped control: the number after "slot" in its parent's name.
int slotOf(const Value& args) {
    // The event's window is the button or animation box, and its parent is the row that carries
    // the number. For a parent named "slot3", atoi starts after the four letters and gives 3. A
    // missing parent, another name or a number outside 1 to kSlots gives 0, which callers treat as
    // no slot.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const ui::Control* row = tapped ? tapped->parent() : nullptr;
    if (!row || row->name().rfind("slot", 0) != 0) return 0;
    const int i = std::atoi(row->name().c_str() + 4);
    return i >= 1 && i <= ImmolationFrame::kSlots ? i : 0;
}
}  // namespace

// The row names and parent links matter beyond layout: slotOf finds the slot through the parent's
// name, and the other methods look controls up as slotName(i) plus a suffix. Renaming a row or
// moving its button to another parent breaks the taps.
WindowDesc ImmolationFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "bgFrame", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "JGGtongYongHeiDi"},
        {.index_type = T::Label, .name = "title", .x = 170, .y = 20, .w = 300, .h = 60, .titleKey = "BUXIAXIANJI",
         .font = "ht_30_cc_stroke_saddlebrown", .color = "white"},
    };
    for (int i = 1; i <= kSlots; ++i) {
        const std::string row = slotName(i);
        // Rows are 110 high and start 112 apart, leaving a gap of 2. Row 1 starts at 100 and row 5
        // at 100 + 4 * 112 = 548, so it ends at 658, just above the bottom tip at 664.
        const float y = kRowY + static_cast<float>(i - 1) * kRowGap;
        c.push_back({.index_type = T::Window, .name = row, .x = kRowX, .y = y, .w = kRowW, .h = kRowH,
                     .scale_image = "tips"});
        c.push_back({.index_type = T::Label, .name = row + "_card", .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
                     .scale_image = "item_" + std::to_string(cardEntry(i))});
        c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 5, .y = 5, .w = 100, .h = 100,
                     .scale_image = "kuang_" + std::to_string(i)});
        c.push_back({.index_type = T::Label, .name = row + "_count", .parent = row, .x = 40, .y = 75, .w = 60, .h = 25,
                     .font = "ht_20_rc_stroke_black", .color = "white"});
        c.push_back({.index_type = T::RichDisplayer, .name = row + "_tip", .parent = row, .x = 115, .y = 12, .w = 300,
                     .h = 36, .font = "ht_20_lc"});
        c.push_back({.index_type = T::RichDisplayer, .name = row + "_plan", .parent = row, .x = 115, .y = 55, .w = 300,
                     .h = 45, .font = "ht_20_lc"});
        c.push_back({.index_type = T::Button, .name = row + "_btn", .parent = row, .x = 440, .y = 20, .w = 140, .h = 70,
                     .titleKey = "XIANJI", .font = button, .color = "white", .scale_image = "anNiu7_default",
                     .event_name = E::MouseUp, .fun_index = &ImmolationFrame::onClickUse});
        // Hidden until its card is spent. Its finish event is what carries the sequence on from
        // the light frame to the flying ball.
        c.push_back({.index_type = T::AnimBox, .name = row + "_anim", .parent = row, .x = 5, .y = 5, .w = 100, .h = 100,
                     .event_name = E::AnimFinish, .fun_index = &ImmolationFrame::onFrameAnimEnd,
                     .anim_name = kFrameAnim, .visible = false, .touchPassThrough = true});
    }
    const std::vector<ElemInfo> rest = {
        {.index_type = T::RichDisplayer, .name = "bottomTip", .x = 20, .y = 664, .w = 600, .h = 32, .font = "ht_20_cc",
         .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::Window, .name = "petPanel", .x = kRowX, .y = kPanelY, .w = kRowW, .h = 160,
         .scale_image = "tips"},
        {.index_type = T::Label, .name = "head", .parent = "petPanel", .x = 65, .y = 35, .w = 90, .h = 90,
         .scale_image = "pet_0"},
        {.index_type = T::Label, .name = "headFrame", .parent = "petPanel", .x = 60, .y = 30, .w = 100, .h = 100,
         .scale_image = "kuang_1"},
        {.index_type = T::Label, .name = "petName", .parent = "petPanel", .x = 175, .y = 20, .w = 220, .h = 36,
         .font = "ht_24_lc_stroke_black", .color = "white"},
        {.index_type = T::Label, .name = "petLevel", .parent = "petPanel", .x = 400, .y = 20, .w = 130, .h = 36,
         .font = "ht_24_rc_stroke_black", .color = "white"},
        {.index_type = T::ImageBox, .name = "expBar", .parent = "petPanel", .x = 175, .y = 62, .w = 360, .h = 20},
        {.index_type = T::RichDisplayer, .name = "expText", .parent = "petPanel", .x = 175, .y = 84, .w = 360, .h = 30,
         .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::RichDisplayer, .name = "force", .parent = "petPanel", .x = 175, .y = 116, .w = 360, .h = 32,
         .font = "ht_22_lc"},
        {.index_type = T::Button, .name = "left_btn", .parent = "petPanel", .x = 5, .y = 50, .w = 50, .h = 60,
         .scale_image = "jianTou_zuo", .event_name = E::MouseUp, .fun_index = &ImmolationFrame::onClickLeft},
        {.index_type = T::Button, .name = "right_btn", .parent = "petPanel", .x = 545, .y = 50, .w = 50, .h = 60,
         .scale_image = "jianTou_you", .event_name = E::MouseUp, .fun_index = &ImmolationFrame::onClickRight},
        {.index_type = T::Label, .name = "ball", .x = 0, .y = 0, .w = 40, .h = 40, .scale_image = "huangDian",
         .visible = false, .touchPassThrough = true},
        {.index_type = T::Button, .name = "auto_btn", .x = 400, .y = 875, .w = 180, .h = 70,
         .titleKey = "BUTTOM_AUTO_USE", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &ImmolationFrame::onClickAuto, .visible = false},
        {.index_type = T::Button, .name = "return_btn", .x = 245, .y = 875, .w = 150, .h = 70,
         .titleKey = "RETURN_TITLE", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &ImmolationFrame::onClickReturn},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Pet/ImmolationFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void ImmolationFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // The image and animation sheets are loaded only when a known name from them is absent, so
    // loading the window again does not read them twice.
    if (!ui.images().has(kBarBack)) ui.images().loadFile("ui/pet_level.xml");
    if (!ui.anims().has(kFrameAnim)) ui.anims().loadFile("ui/pet_level_anims.xml");
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
    for (int i = 1; i <= kSlots; ++i) {
        WriteRichText(elem(slotName(i) + "_tip"),
                  format(Localize_cns(kGradeTips[i - 1]),
                         ItemSystem::getInstance()->getItemTemplateInfo(cardEntry(i)).get("effects").get(1).toInteger()),
                  "oldlace", "ht_20_lc");
        if (auto* anim = elem<ui::AnimBox>(slotName(i) + "_anim")) anim->setFrameInterval(kFrameAnimMs);
    }
    WriteRichText(elem("bottomTip"), "#GANTANHAO" + Localize_cns("GOT_SOUL_TIPS_XIANJI"), "darksalmon", "ht_20_cc");
    slides_.make(mRootFrame, this, &ImmolationFrame::onSlideOutEnd);
}

void ImmolationFrame::onUnLoad() { slides_.drop(); }

// Events are registered here and removed in onHide, so a hidden window does not refresh. It
// catches up through the refresh at the end of this method.
void ImmolationFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::PET_LIST_UPDATE, &ImmolationFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &ImmolationFrame::refreshFrame, this);
    // The default pet is taken only if none was ever chosen. setSubordinateId also sets everSet_,
    // so a pet chosen before the first showing is not replaced here.
    if (!everSet_) {
        subordinateId = PetSystem::getInstance()->getPetInfoEntry(kDefaultPetEntry).get("id");
        everSet_ = true;
    }
    // With no earlier force to compare, the first refresh draws the force at once instead of
    // counting up from the value of the last showing.
    lastForce_.reset();
    if (slideOnClose) slides_.show();
    else mRootFrame->setModal(true);
    // A hide in the middle of an animation leaves the arrows disabled, since onHide does not touch
    // them.
    setArrowsEnabled(true);
    refreshFrame();
}

// Hiding also leaves a card animation for good, so that the next showing takes taps again; the
// request of an unfinished flight is never sent.
void ImmolationFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_LIST_UPDATE, &ImmolationFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &ImmolationFrame::refreshFrame, this);
    slides_.hide();
    // Jumps a running count to its final numbers and stops its timer, so no tick goes on behind a
    // hidden window.
    finishForceCountUp();
    slideOnClose = false;
    stopTimer(flightTimer_);
    stopTimer(barTimer_);
    playing_ = false;
    playingSlot_ = 0;
    flightT_ = 0;
    // Clearing playing_ alone would leave a half-played light frame or the ball on screen at the
    // next showing.
    for (int i = 1; i <= kSlots; ++i)
        if (auto* anim = elem<ui::AnimBox>(slotName(i) + "_anim")) anim->stop(), anim->setVisible(false);
    if (ui::Control* ball = mElemList["ball"]) ball->setVisible(false);
    // Target level and callback belong to a single showing; a later caller that wants them has to
    // set them again.
    petTargetLevel = Value();
    returnCallBack = nullptr;
    BaseWnd::onHide();
}

// ---- operations

void ImmolationFrame::setSubordinateId(const Value& id, const Value& targetLevel, std::function<void()> callBack) {
    // Stores only. Call it before showing the window, or the refresh in onShow draws the previous
    // pet.
    subordinateId = id;
    everSet_ = true;
    petTargetLevel = targetLevel;
    returnCallBack = std::move(callBack);
}

void ImmolationFrame::showImmolationFrame(const Value& petId) {
    setSubordinateId(petId, Value());
    showWnd();
}

// The flag has to be set before the window is shown: onShow reads it to start the slide-in, and
// onClickReturn reads it to pick the way out. onHide clears it.
void ImmolationFrame::ShowAction() { slideOnClose = true; }

void ImmolationFrame::hideCallBack() {
    popShowWnd();
    if (mRootFrame) mRootFrame->setAlign(ui::Align::Center, 0, 0);
}

void ImmolationFrame::onSlideOutEnd() { hideCallBack(); }

void ImmolationFrame::onCloseFrame() { hideWnd(); }

// Returns false without touching the held plan when the pet is unknown. Otherwise the old plan is
// replaced, even by none. As refreshFrame drops the plan at its end, a plan made before showing
// does not outlast the refresh in onShow.
bool ImmolationFrame::checkPetTargetLevel(const Value& petId, int64_t targetLevel) {
    const Value pet = PetSystem::getInstance()->getPetInfo(petId);
    if (!pet.isTable()) return false;
    plan_.reset();
    plan_ = pet_level::planFor(pet, targetLevel);
    return plan_.has_value();
}

// ---- refresh

void ImmolationFrame::refreshFrame(const Value&) {
    // Both early returns leave the controls, the slots and the plan as they were.
    if (subordinateId.isNil()) {
        Log::Warning("ImmolationFrame.refreshFrame SubordinateId is not Exsit");
        return;
    }
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (!pet.isTable()) {
        Log::Warning("ImmolationFrame.refreshFrame subordinateIdInfo is not Exsit");
        return;
    }
    const int64_t level = pet.get("level").toInteger(), xp = pet.get("xp").toInteger();
    quality_ = pet.get("quality").toInteger();
    if (ui::Control* name = mElemList["petName"]) name->setTitle(pet.get("name").toString());
    // During an animation the level label belongs to onBarTick, which raises it stage by stage;
    // writing the server's level here would give the result away early.
    if (!playing_)
        if (ui::Control* label = mElemList["petLevel"]) label->setTitle("Lv." + std::to_string(level));

    // Remembered for onClickUse, which uses it to tell a pet that is held back by the hero's
    // level.
    barFull_ = xp == pet.get("max_xp").toInteger();
    const int64_t top = HeroConfig::MAX_LEVEL, topNeed = pet_level::levelNeed(top, quality_);
    const bool atTop = level >= top;
    // At the highest level value and maximum are made equal, so the bar shows full whatever
    // experience the pet record holds.
    const int64_t value = atTop ? topNeed : xp, maximum = atTop ? topNeed : pet.get("max_xp").toInteger();
    const int64_t force = pet.get("combateForce").toInteger();
    // A first refresh or an unchanged force is drawn directly. A changed force starts the
    // count-up, whose ticks then draw the bar and force.
    if (!lastForce_ || *lastForce_ == force) {
        drawBar(static_cast<double>(value), static_cast<double>(maximum));
        drawForce(force);
        if (!playing_) drawFigure(value, maximum);
    } else {
        countUp_.reset();
        startForceCountUp(*lastForce_, force);
        // Has to follow startForceCountUp, which builds a fresh CountUp with both bar values at 0.
        countUp_->xp = static_cast<double>(value), countUp_->maxXp = static_cast<double>(maximum);
    }
    lastForce_ = force;

    // Grades the hero does not hold are absent from the list and stay at 0. Cards outside the slot
    // range are skipped, which also keeps the index within the arrays.
    std::array<int64_t, kSlots> owned{}, exp{};
    for (const pet_level::SoulCard& card : pet_level::ownedCards()) {
        const int64_t i = card.uid - pet_level::kFirstCardEntry;
        if (i < 0 || i >= kSlots) continue;
        owned[static_cast<size_t>(i)] = card.count;
        exp[static_cast<size_t>(i)] = card.exp;
    }
    const int64_t heroLevel = GetHeroProperty("level").toInteger();
    for (int i = 1; i <= kSlots; ++i) {
        Slot& s = slots_[static_cast<size_t>(i - 1)];
        s.futureLevel = 0;
        // The animation still needs its plan: onFlightTick sends the slot's use, and onBarTick
        // walks its stages. Planning again here, for example on an update that arrives after the
        // request, would change both under way. endAnimation refreshes once more to catch up.
        if (playing_) continue;
        s.owned = owned[static_cast<size_t>(i - 1)];
        s.exp = exp[static_cast<size_t>(i - 1)];
        if (ui::Control* count = mElemList[slotName(i) + "_count"]) count->setTitle(std::to_string(s.owned));
        if (ui::Control* card = mElemList[slotName(i) + "_card"])
            card->setImage("item_" + ItemSystem::getInstance()->getItemTemplateInfo(cardEntry(i)).get("Icon").toString());
        planSlot(i, pet, heroLevel);
    }
    // The starting point for the bar animation, so it also stays fixed while one plays.
    if (!playing_) displayLevel_ = level, keptXp_ = xp;

    const auto [portrait, frame] = PetSystem::getInstance()->getPetIconImage(pet.get("entry").toInteger());
    if (ui::Control* head = mElemList["head"]) head->setImage(portrait);
    if (ui::Control* box = mElemList["headFrame"]) box->setImage(frame);
    if (ui::Control* back = mElemList["return_btn"]) back->setPos((kW - back->width()) / 2, back->y());
    if (ui::Control* autoButton = mElemList["auto_btn"]) autoButton->setVisible(false);
    // The plan was worked out from the state before this refresh, and the cards or the pet may
    // have changed since.
    plan_.reset();
}

// A tip in another colour than the default oldlace names it in the text.
void ImmolationFrame::writePlanTip(int i, const std::string& text, const char* color) {
    const std::string colour = std::string(color) == "oldlace" ? "" : "#" + std::string(color);
    WriteRichText(mElemList[slotName(i) + "_plan"], "#little_space" + colour + text, "oldlace", "ht_20_lc");
}

// One tap's cards and the bar stages they play, for level L, experience x and hero level H.
void ImmolationFrame::planSlot(int i, const Value& pet, int64_t heroLevel) {
    // Needs owned, exp and quality_ from the refresh. Clearing use and stages first means that a
    // branch which returns early leaves a slot that spends nothing.
    Slot& s = slots_[static_cast<size_t>(i - 1)];
    s.use = 0;
    s.stages.clear();
    ui::Control* button = mElemList[slotName(i) + "_btn"];
    const int64_t L = pet.get("level").toInteger(), x = pet.get("xp").toInteger(), H = heroLevel;
    const int64_t top = HeroConfig::MAX_LEVEL, e = s.exp, c = s.owned;
    auto need = [this](int64_t n) { return pet_level::levelNeed(n, quality_); };
    if (L >= top) {
        if (button) button->setEnabled(false);
        writePlanTip(i, Localize_cns("HAVE_REACHED_MAX_LEVEL"));
        return;
    }
    if (button) button->setEnabled(true);
    // The button stays enabled although use is 0: onClickUse reads that as a wish to get cards and
    // opens the guide.
    if (c == 0) {
        if (button) button->setTitle(Localize_cns("HUO_QU"));
        writePlanTip(i, Localize_cns("NOT_HAVE_SOUL"), "red");
        return;
    }
    if (button) button->setTitle(Localize_cns("XIANJI"));
    const int64_t next = need(L + 1);
    // All cards together fall short, so one tap spends them all and the bar gets a single stage.
    // With 3 cards of 10, experience 20 and a need of 100, use is 3 and the stage ends at 50.
    if (c * e + x < next) {
        writePlanTip(i, Localize_cns("CURRENT_NUM_NOT_ENOUGH"));
        s.use = c;
        s.stages = {c * e + x};
        return;
    }
    // One card is enough and may carry the pet through several levels. For level 5, hero level 10,
    // experience 50, a card of 300 and needs of 100, 150 and 200, the sum of 350 gives stages 100,
    // 150 and a rest of 100. That is two levels, so futureLevel is 7.
    if (e + x >= next) {
        s.use = 1;
        int64_t n = 0, r = L + 1, a = e + x;
        bool fullStage = false;
        while (a >= need(r)) {
            ++n;
            // A pet already at the hero's level gets one stage that fills its bar and no further
            // ones, since the bar must not show levels above the hero's.
            if (L == H && !fullStage) s.stages.push_back(need(r)), fullStage = true;
            if (L + n <= H) s.stages.push_back(need(r));
            a -= need(r);
            // Stops at the highest level, so no need is asked for a level beyond it.
            if (r >= top) break;
            ++r;
        }
        if (a < need(r) && L + n <= H) s.stages.push_back(a);
        writePlanTip(i, format(Localize_cns("GO_TO_NEXT_LEVEL"), 1, n));
        // Counts levels past the hero's too, even though the stages leave them out; onClickUse
        // compares it with the hero's level to decide whether to ask first.
        s.futureLevel = L + n;
        return;
    }
    // Several cards: the fewest that reach the next level, found in one step (e > 0 here).
    const int64_t j = std::clamp<int64_t>((next - x + e - 1) / e, 1, c);
    const int64_t total = j * e + x;
    if (total == next) {
        s.stages = {next};
        // The stage of 0 makes the bar step on to the new level and stand empty there. At the
        // hero's level it is left out, so the bar stays full.
        if (L != H) s.stages.push_back(0);
    } else if (L != H) {
        // The first stage fills the present level and the second shows what is left over: a total
        // of 105 against a need of 100 gives 100 and 5.
        s.stages = {next, total - next};
    } else {
        s.stages = {next};
        // One above the hero's level, which makes onClickUse ask before spending. In the branch
        // above for L != H no such mark is set.
        s.futureLevel = L + 1;
    }
    writePlanTip(i, format(Localize_cns("GO_TO_NEXT_LEVEL"), j, 1));
    s.use = j;
}

// A need of 0 draws an empty bar.
void ImmolationFrame::drawBar(double value, double maximum) {
    image_set::setBoxProgress(mElemList["expBar"], kBarBack, kBarFill, maximum > 0 ? value / maximum : 0.0);
}

void ImmolationFrame::drawFigure(int64_t value, int64_t maximum) {
    WriteRichText(mElemList["expText"], "(#cyan" + std::to_string(value) + "#rf/" + std::to_string(maximum) + ")#space",
              "white", "ht_20_cc");
}

void ImmolationFrame::drawForce(int64_t force) {
    WriteRichText(mElemList["force"], "#little_space" + Localize_cns("ZHANLI") + std::to_string(force), "white", "ht_22_lc");
}

void ImmolationFrame::setArrowsEnabled(bool enabled) {
    for (const char* name : {"left_btn", "right_btn"})
        if (ui::Control* arrow = mElemList[name]) arrow->setEnabled(enabled);
}

void ImmolationFrame::openGuide(const Value& topic) {
    item_guide::open(topic, Value::list({"SubordinateInfoFrame", "ImmolationFrame"}));
}

// ---- handlers

void ImmolationFrame::onClickUse(const Value& args) {
    const int i = slotOf(args);
    if (playing_ || !i) return;
    const Slot& s = slot(i);
    // Checked before the level tests, because a slot with nothing to spend leads to the card guide
    // whatever the pet's level is.
    if (s.use == 0) {
        openGuide(Value::list({"item", cardEntry(i)}));
        return;
    }
    const int64_t heroLevel = GetHeroProperty("level").toInteger();
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    // More cards would do nothing visible for a pet with a full bar at the hero's level, so the
    // player is sent to raise the hero instead.
    if (pet.get("level").toInteger() == heroLevel && barFull_) {
        openGuide(Value::list({"hero_level"}));
        return;
    }
    if (heroLevel < s.futureLevel) {
        // The slot number travels as the dialog's user data, and DialogCallBack starts the
        // animation from it. The plan's dialog passes a string, which is how the two answers are
        // told apart.
        MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("OVER_HERO_LEVEL"), heroLevel), this, i);
        return;
    }
    startAnimation(i);
}

void ImmolationFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    if (userData.isNumber()) {
        const int i = static_cast<int>(userData.toInteger());
        // The dialog is answered later than the tap, so the window may have been hidden or another
        // animation started by then; the state is checked again.
        if (!playing_ && i >= 1 && i <= kSlots && isVisible()) startAnimation(i);
        return;
    }
    // The plan's confirmation: nothing when a refresh dropped the plan meanwhile.
    if (plan_ && !plan_->empty()) SendPetSoulFete(subordinateId, pet_level::planList(*plan_));
}

// The pets by quality, then entry, both descending; the left arrow takes the next, the right one
// the previous, both wrapping.
void ImmolationFrame::stepPet(int direction) {
    if (playing_) return;
    std::vector<Value> pets = PetSystem::getInstance()->getPetInfoListBySort([](const Value& a, const Value& b) {
        const int64_t qa = a.get("quality").toInteger(), qb = b.get("quality").toInteger();
        if (qa != qb) return qa > qb;
        return a.get("entry").toInteger() > b.get("entry").toInteger();
    });
    if (pets.size() <= 1) return;
    const auto n = static_cast<int64_t>(pets.size());
    // If the current pet is not in the list, stepping starts from index 0.
    int64_t at = 0;
    for (int64_t k = 0; k < n; ++k)
        if (pets[static_cast<size_t>(k)].get("id") == subordinateId) at = k;
    // Adding n before the second remainder keeps the index from going negative, since the
    // remainder of a negative number is negative in C++. With 4 pets, stepping by -1 from 0 gives
    // (-1 + 4) % 4 = 3.
    subordinateId = pets[static_cast<size_t>(((at + direction) % n + n) % n)].get("id");
    // Another pet's force is no gain or loss for this one, so it is drawn at once and not counted
    // up from the old value.
    lastForce_.reset();
    refreshFrame();
}

void ImmolationFrame::onClickLeft(const Value&) { stepPet(1); }
void ImmolationFrame::onClickRight(const Value&) { stepPet(-1); }

void ImmolationFrame::onClickReturn(const Value&) {
    if (playing_) return;
    if (returnCallBack) {
        // Works on a copy because the callback may hide this window, and onHide clears
        // returnCallBack, which would destroy the function while it runs.
        const std::function<void()> back = returnCallBack;
        back();
    }
    if (slideOnClose) slides_.slideOut();
    else hideWnd();
}

// An empty plan (no card at all and nothing needed) offers nothing to spend.
void ImmolationFrame::onClickAuto(const Value&) {
    if (!plan_ || plan_->empty()) return;
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    int64_t reached = pet_level::levelReached(pet, pet_level::planExp(*plan_));
    // The question names the higher of the level the cards really reach and the level asked for,
    // and the hero has to stand at least that high.
    if (petTargetLevel.isNumber()) reached = std::max(reached, petTargetLevel.toInteger());
    const int64_t heroLevel = GetHeroProperty("level").toInteger();
    if (heroLevel < reached) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("PET_AUTO_UP_LEVEL"));
        return;
    }
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("GO_TO_LEVEL"), pet_level::planText(*plan_), reached),
                                            this, "plan");
}

// ---- the card animation

void ImmolationFrame::startAnimation(int i) {
    // Set before anything plays, so further taps and arrow steps are refused from now on. No card
    // is spent yet; the request goes out in onFlightTick.
    playing_ = true;
    playingSlot_ = i;
    if (auto* anim = elem<ui::AnimBox>(slotName(i) + "_anim")) {
        anim->setVisible(true);
        anim->stop();
        anim->setAnimation(kFrameAnim);
        anim->play(false);
    }
    setArrowsEnabled(false);
}

void ImmolationFrame::onFrameAnimEnd(const Value& args) {
    const int i = slotOf(args);
    // Drops a finish event that comes after a hide or from a slot that is not the one playing.
    if (!playing_ || i != playingSlot_) return;
    ui::Control* anim = mElemList[slotName(i) + "_anim"];
    ui::Control* ball = mElemList["ball"];
    if (anim) anim->setVisible(false);
    if (ball && anim) {
        // The box sits inside its row while the ball is placed in the root frame, so the position
        // goes through screen coordinates. The offsets put the 40 point ball near the lower right
        // corner of the 100 point box.
        const ui::Point at = mRootFrame->screenToLocal(anim->localToScreen({0, 0}));
        ball->setPos(at.x + 58, at.y + 60);
        ball->setVisible(true);
    }
    // A time of 0 tells the first tick to work out the speeds.
    flightT_ = 0;
    if (!flightTimer_) flightTimer_ = Timer::getInstance()->setTimer(&ImmolationFrame::onFlightTick, this, kFlightTickMs);
}

void ImmolationFrame::onFlightTick(double dt) {
    ui::Control* ball = mElemList["ball"];
    ui::Control* head = mElemList["head"];
    if (!ball || !head) return;
    const ui::Point target = mRootFrame->screenToLocal(head->localToScreen({0, 0}));
    const float tx = target.x, ty = target.y;
    // Done on the first tick only, from where the ball then stands. The lower limit of 0 means the
    // ball never moves left or up.
    if (flightT_ == 0) {
        speedX_ = std::max(0.0f, tx - ball->x()) / kFlightMs;
        accelY_ = 2 * std::max(0.0f, ty - ball->y()) / (kFlightMs * kFlightMs);
    }
    flightT_ += dt;
    if (ball->x() < tx) ball->setPos(static_cast<float>(ball->x() + speedX_ * dt * 0.1), ball->y());
    if (flightT_ < kFlightMs) {
        // A fall from rest: with acceleration 2d/T², the steps add up to about d over the flight.
        // For d = 250 and T = 500 ms, the acceleration is 0.002, and a 10 ms tick at 250 ms moves
        // the ball by 5. The next line stops it at the portrait's height.
        const double step = flightT_ * accelY_ * dt;
        ball->setPos(ball->x(), ball->y() + step > ty ? ty : static_cast<float>(ball->y() + step));
        return;
    }
    stopTimer(flightTimer_);
    ball->setVisible(false);
    flightT_ = 0;
    if (barTimer_) return;
    const Slot& s = slot(playingSlot_);
    // The request leaves once per animation, here, while the bar goes on from the numbers planned
    // before it. Updates that answer it do not disturb the stages, because playing_ is still set.
    SendPetSoulFete(subordinateId, Value::list({Value::record({{"entry", cardEntry(playingSlot_)}, {"count", s.use}})}));
    stageIndex_ = 0;
    progress_ = keptXp_;
    barTimer_ = Timer::getInstance()->setTimer(&ImmolationFrame::onBarTick, this, kBarTickMs);
}

void ImmolationFrame::onBarTick(double) {
    if (!PetSystem::getInstance()->getPetInfo(subordinateId).isTable()) {
        Log::Warning("ImmolationFrame.refreshFrame subordinateIdInfo is not Exsit");
        return;
    }
    const std::vector<int64_t>& stages = slot(playingSlot_).stages;
    if (stageIndex_ >= stages.size()) {
        stopTimer(barTimer_);
        endAnimation();
        return;
    }
    const int64_t target = stages[stageIndex_];
    // Each tick adds a quarter of the target, rounded up, so a stage takes at most four ticks from
    // 0. A target of 10 runs 3, 6, 9, 10. Rounding up keeps small targets from adding 0 and never
    // ending.
    progress_ = std::min(target, progress_ + (target + 3) / 4);
    // At the highest level there is no next need to measure against, so only the progress runs on.
    if (displayLevel_ + 1 <= HeroConfig::MAX_LEVEL) {
        const int64_t need = pet_level::levelNeed(displayLevel_ + 1, quality_);
        drawBar(static_cast<double>(progress_), static_cast<double>(need));
        drawFigure(progress_, need);
    }
    if (progress_ < target) return;
    // Each finished stage except the last means a level gained: the bar restarts from 0 against
    // the next level's need. The last stage leaves the label alone, and the refresh in
    // endAnimation then shows the pet's real state.
    if (stageIndex_ + 1 < stages.size()) {
        progress_ = 0;
        ++stageIndex_;
        ++displayLevel_;
        if (ui::Control* label = mElemList["petLevel"]) label->setTitle("Lv." + std::to_string(displayLevel_));
        return;
    }
    stopTimer(barTimer_);
    endAnimation();
}

void ImmolationFrame::endAnimation() {
    // Has to be cleared before refreshFrame, which otherwise would skip the slots, the level label
    // and the experience figure.
    playing_ = false;
    playingSlot_ = 0;
    setArrowsEnabled(true);
    refreshFrame();
}

// ---- the force count-up

void ImmolationFrame::startForceCountUp(int64_t from, int64_t to) {
    // A force change during a count replaces that count, so two timers never run for it. The
    // caller fills in the bar values afterwards.
    stopTimer(forceTimer_);
    countUp_ = CountUp{.from = from, .to = to};
    drawBar(0, 1);
    forceTimer_ = Timer::getInstance()->setTimer(&ImmolationFrame::onForceTick, this, kForceTickMs);
}

void ImmolationFrame::onForceTick(double dt) {
    if (!countUp_) return;
    countUp_->elapsed += dt;
    if (countUp_->elapsed >= kForceMs) {
        finishForceCountUp();
        return;
    }
    const CountUp& c = *countUp_;
    drawBar(c.xp, c.maxXp);
    // Goes in proportion to the time: from 1000 to 1200 at 500 of 1000 ms shows 1100. The bar is
    // not counted up but drawn at its final value on each tick.
    drawForce(c.from + static_cast<int64_t>(std::floor(static_cast<double>(c.to - c.from) * c.elapsed / kForceMs)));
    if (!playing_) drawFigure(static_cast<int64_t>(c.xp), static_cast<int64_t>(c.maxXp));
}

void ImmolationFrame::finishForceCountUp() {
    stopTimer(forceTimer_);
    if (!countUp_) return;
    // Copied before the reset, which ends the count but would take the final numbers with it. With
    // no count running the method only clears the timer, so onHide can call it at any time.
    const CountUp c = *countUp_;
    countUp_.reset();
    drawBar(c.xp, c.maxXp);
    drawForce(c.to);
    if (!playing_) drawFigure(static_cast<int64_t>(c.xp), static_cast<int64_t>(c.maxXp));
}

// Takes the id by reference and sets it to 0, the mark for no timer that the starting code tests.
// Calling it again is harmless.
void ImmolationFrame::stopTimer(int& id) {
    if (id && Timer::getInstance()->isRunning(id)) Timer::getInstance()->killTimer(id);
    id = 0;
}

}  // namespace rpg
