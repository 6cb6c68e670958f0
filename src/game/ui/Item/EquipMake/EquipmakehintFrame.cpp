/*
 * Shows the top recipe of a stack with the materials it needs, sends the forging request and plays
 * the animation after a success. onSetItem pushes a recipe, onShow draws it through fillSlots, and
 * item updates redraw it while the window is open. The success event starts the progress timer,
 * its end starts the reveal timer, and the second reveal tick starts the fade, whose end closes
 * the window and removes the recipe. cailiao ties drawing to taps: it holds the material fillSlots
 * put in each slot.
 */
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kForgeW = 640, kForgeH = 715;
constexpr float kSlotW = 290, kSlotH = 120, kSlotX = 25, kSlotY = 190, kSlotPitchX = 300, kSlotPitchY = 128;
// The order decides the slot: field s - 1 fills slot s, so material1 goes to slot 1 and other to
// slot 6. The length is tied to kSlots, so a further slot needs a further field here.
const char* const kForgeFields[EquipmakehintFrame::kSlots] = {"material1", "material2", "material3",
                                                         "material4", "material5", "other"};

std::string slotPart(int s, const char* part) { return "slot" + std::to_string(s) + "_" + part; }

std::vector<ElemInfo> slotControls() {
    std::vector<ElemInfo> c;
    for (int s = 1; s <= EquipmakehintFrame::kSlots; ++s) {
        const std::string slot = "slot" + std::to_string(s);
        // Slots run left to right in two columns. The remainder picks the column, and the integer
        // division, done before the conversion to float, picks the row: slot 1 stands at 25, 190,
        // slot 2 at 325, 190 and slot 6 at 325, 446.
        const float x = kSlotX + static_cast<float>((s - 1) % 2) * kSlotPitchX;
        const float y = kSlotY + static_cast<float>((s - 1) / 2) * kSlotPitchY;
        c.push_back({.index_type = T::Window, .name = slot, .parent = "forgePanel", .x = x, .y = y, .w = kSlotW,
                     .h = kSlotH, .scale_image = "wuPinhengTiao", .visible = false});
        c.push_back({.index_type = T::Button, .name = slotPart(s, "icon"), .parent = slot, .x = 12, .y = 12, .w = 96,
                     .h = 96, .event_name = E::MouseUp, .fun_index = &EquipmakehintFrame::onClickSlot});
        c.push_back({.index_type = T::Label, .name = slotPart(s, "frame"), .parent = slot, .x = 12, .y = 12, .w = 96,
                     .h = 96, .image = "kuang_1", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = slotPart(s, "name"), .parent = slot, .x = 12, .y = 40, .w = 96,
                     .h = 40, .font = "ht_20_cc", .color = "navajowhite", .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = slotPart(s, "count"), .parent = slot, .x = 120, .y = 40,
                     .w = 120, .h = 40, .font = "ht_24_cc_stroke_ublack", .displayFlags = ui::TEXT_HCENTER,
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = slotPart(s, "state"), .parent = slot, .x = 246, .y = 44, .w = 32,
                     .h = 32, .image = "gou_xiao", .touchPassThrough = true});
    }
    return c;
}
}  // namespace

WindowDesc EquipmakehintFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kForgeW, .h = kForgeH, .scale_image = "tips"},
        {.index_type = T::Window, .name = "forgePanel", .x = 0, .y = 0, .w = kForgeW, .h = kForgeH},
        {.index_type = T::Label, .name = "productIcon", .parent = "forgePanel", .x = 40, .y = 30, .w = 100, .h = 100,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "productFrame", .parent = "forgePanel", .x = 40, .y = 30, .w = 100, .h = 100,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Label, .name = "productName", .parent = "forgePanel", .x = 160, .y = 40, .w = 400, .h = 36,
         .font = "ht_26_lc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "productLevel", .parent = "forgePanel", .x = 160, .y = 90, .w = 400, .h = 30,
         .font = "ht_22_lc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::Label, .name = "needTitle", .parent = "forgePanel", .x = 170, .y = 145, .w = 300, .h = 36,
         .titleKey = "LABELEQUIPMAKENEED", .font = "ht_24_cc", .color = "navajowhite"},
    };
    const std::vector<ElemInfo> slots = slotControls();
    c.insert(c.end(), slots.begin(), slots.end());
    // animTitle and revealIcon are not children of forgePanel, because the reveal hides that panel
    // and they would vanish with it. revealFrame is a child of revealIcon and follows its
    // visibility. The title of make_btn begins with spaces to leave room for the chuiZi image laid
    // over the button's left end.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "hint_bg", .parent = "forgePanel", .x = 200, .y = 580, .w = 30, .h = 30,
         .image = "tanHao", .visible = false},
        {.index_type = T::Label, .name = "hint", .parent = "forgePanel", .x = 235, .y = 580, .w = 220, .h = 30,
         .titleKey = "SKILL_HINT_NOT_ENOUGH_CAILIAO", .font = "ht_22_lc", .color = "red", .visible = false},
        {.index_type = T::Button, .name = "make_btn", .parent = "forgePanel", .x = 225, .y = 625, .w = 190, .h = 70,
         .title = "       ", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipmakehintFrame::onClickMake},
        {.index_type = T::Label, .name = "chuiZi", .parent = "forgePanel", .x = 235, .y = 635, .w = 50, .h = 50,
         .image = "chuiZi", .touchPassThrough = true},
        {.index_type = T::Button, .name = "return_btn", .parent = "forgePanel", .x = 575, .y = 10, .w = 55, .h = 55,
         .image = "anNiu6_default", .event_name = E::MouseUp, .fun_index = &EquipmakehintFrame::onClickClose},
        {.index_type = T::Label, .name = "darkBg", .parent = "forgePanel", .x = 0, .y = 0, .w = kForgeW, .h = kForgeH,
         .scale_image = "xuanXiangHeiDi", .visible = false},
        {.index_type = T::ImageBox, .name = "progress", .parent = "forgePanel", .x = 120, .y = 340, .w = 400, .h = 40,
         .visible = false},
        {.index_type = T::Label, .name = "animTitle", .x = 120, .y = 280, .w = 400, .h = 44,
         .font = "ht_28_cc_stroke_saddlebrown", .color = "white", .visible = false},
        {.index_type = T::Label, .name = "revealIcon", .x = 270, .y = 330, .w = 100, .h = 100, .visible = false},
        {.index_type = T::Label, .name = "revealFrame", .parent = "revealIcon", .x = 0, .y = 0, .w = 100, .h = 100,
         .image = "kuang_1"},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Item/EquipMake/EquipmakehintFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void EquipmakehintFrame::onLoad() {
    equip_upgrade::loadImages();
    // The file is read only when its progress image is not there yet, so loading the window again
    // does not repeat the work.
    if (ui::UiSystem& ui = ui::UiSystem::get(); !ui.images().has("daZaoJinDuDi")) ui.images().loadFile("ui/equip_make.xml");
    ui_util::SetFrameSize(mRootFrame, kForgeW, kForgeH, 0, (DESIGN_HEIGHT - kForgeH) / 2);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* make = mElemList["make_btn"]) make->setTitle("       " + Localize_cns("EQUIP_MAKE_HINI1"));
    // One fade is made per load and reused for each forging. onUnLoad deletes it and clears the
    // pointer, which the other methods test before use.
    fade_ = AlphaAction::New(mRootFrame, kFadeMs, Value::record({{"alpha", 1}}), &EquipmakehintFrame::onFadeEnd, this);
}

void EquipmakehintFrame::onUnLoad() {
    if (fade_) Delete(fade_);
    fade_ = nullptr;
}

void EquipmakehintFrame::onShow() {
    BaseWnd::onShow();
    // A value put in finishAutoUse before the show is lost here, so it has to be set once the
    // window is shown.
    finishAutoUse = Value();
    mRootFrame->setModal(true);
    for (int s = 1; s <= kSlots; ++s)
        if (ui::Control* slot = mElemList["slot" + std::to_string(s)]) slot->setVisible(false);
    for (const char* name : {"progress", "animTitle"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    RegisterEvent(EventDefine::EQUIP_MAKE_SUCCESS, &EquipmakehintFrame::onMakeSuccess, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipmakehintFrame::fillSlots, this);
    fillSlots();
    // An earlier animation may have left the panel hidden and the root faded. The fade is stopped
    // before the alpha is set back, or a running one would go on changing it.
    for (const char* name : {"forgePanel", "bg"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
    stopFade();
    mRootFrame->setVisible(true);
    mRootFrame->setAlpha(255);
    for (const char* name : {"revealIcon", "darkBg"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    stopProgress();
    stopReveal();
}

// Handlers, fade and timers are all stopped here, whichever way the window gets hidden, so that
// none of them acts on a hidden window. The events are removed with the same arguments onShow
// registered them with.
void EquipmakehintFrame::onHide() {
    UnRegisterEvent(EventDefine::EQUIP_MAKE_SUCCESS, &EquipmakehintFrame::onMakeSuccess, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipmakehintFrame::fillSlots, this);
    stopFade();
    stopProgress();
    stopReveal();
    finishAutoUse = Value();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void EquipmakehintFrame::onSetItem(const Value& list) {
    // The argument list counts from 1. A first argument that is not a table leaves the stack as it
    // was.
    const Value recipe = list.get(1);
    if (!recipe.isTable()) {
        Log::Error("EquipmakehintFrame.onSetItem: no recipe");
        return;
    }
    // Entries past showIndex are cut off, then the recipe is pushed and showIndex becomes the new
    // length: with one recipe held, the new one becomes the second. The counter goes back to 0 so
    // that the progress bar starts from the beginning. Nothing is redrawn here; that is left to
    // fillSlots.
    showItemList.resize(showIndex);
    showItemList.push_back(recipe);
    showIndex = showItemList.size();
    timer_count = 0;
}

// ---- the recipe

void EquipmakehintFrame::setForgeButton(bool shown, bool enabled) {
    // The hammer image is a control of its own over the button, so it has to be switched along
    // with it.
    for (const char* name : {"make_btn", "chuiZi"})
        if (ui::Control* c = mElemList[name]) {
            c->setVisible(shown);
            c->setEnabled(enabled);
        }
}

// The header and the slots of the top recipe; a slot whose field holds no material stays hidden.
void EquipmakehintFrame::fillSlots(const Value&) {
    const Value recipe = topRecipe();
    // Cleared first, so that a hidden slot or a window without a recipe leaves no old material for
    // onClickSlot to act on.
    cailiao.fill(Value());
    if (!recipe.isTable()) {
        for (const char* name : {"productIcon", "productName", "productLevel"})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
        for (const char* name : {"hint_bg", "hint"})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
        setForgeButton(true, false);
        return;
    }
    ItemSystem* items = ItemSystem::getInstance();
    const Value product = items->getItemTemplateInfo(recipe.get("Id"));
    const equip_make::QualityLook look = equip_make::qualityLook(recipe.get("quality"));
    const std::string icon = "item_" + product.get("Icon").toString();
    for (const char* name : {"productIcon", "productName", "productLevel"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
    if (ui::Control* c = mElemList["productIcon"]) c->setImage(icon);
    // The reveal uses the header's icon and frame. Setting them here spares the animation from
    // looking up the recipe again.
    if (ui::Control* c = mElemList["revealIcon"]) c->setImage(icon);
    for (const char* name : {"productFrame", "revealFrame"})
        if (ui::Control* c = mElemList[name]) c->setImage(look.frame);
    if (ui::Control* c = mElemList["productName"]) {
        c->setTitle(product.get("name").toString());
        c->setTitleColor(ui::colorByName(look.color));
    }
    if (ui::Control* c = mElemList["productLevel"])
        c->setTitle(Localize_cns("USE_LEVEL1") + ":" + product.get("uselevel").toString());
    bool anyShort = false;
    for (int s = 1; s <= kSlots; ++s) {
        // A tuple holds the entry at 1, the amount needed at 2 and, at 3, a further value that
        // goes with the entry into the count and the cell.
        const Value tuple = recipe.get(kForgeFields[s - 1]);
        ui::Control* slot = mElemList["slot" + std::to_string(s)];
        if (!equip_make::isPresent(tuple)) {
            if (slot) slot->setVisible(false);
            continue;
        }
        if (slot) slot->setVisible(true);
        const int64_t held = items->ItemCount(tuple.get(1), tuple.get(3));
        const int64_t needed = tuple.get(2).toInteger();
        // Holding 3 of 5 writes #red3/5 with the tanHao image, holding 5 of 5 writes #nor5/5 with
        // gou_xiao. One short slot is enough to show the hint and disable the forge button.
        const bool isShort = held < needed;
        anyShort = anyShort || isShort;
        equip_upgrade::writeRich(mElemList[slotPart(s, "count")],
                                 std::string(isShort ? "#red" : "#nor") + std::to_string(held) + "/" + std::to_string(needed),
                                 "white", "ht_24_cc_stroke_ublack", true);
        if (ui::Control* state = mElemList[slotPart(s, "state")]) state->setImage(isShort ? "tanHao" : "gou_xiao");
        ui::Control* frame = mElemList[slotPart(s, "frame")];
        const bool byName = equip_upgrade::fillMaterialCell(tuple.get(1), frame, mElemList[slotPart(s, "icon")],
                                                            mElemList[slotPart(s, "name")], tuple.get(3));
        if (frame) frame->setVisible(!byName);
        cailiao[static_cast<size_t>(s - 1)] = tuple;
    }
    for (const char* name : {"hint_bg", "hint"})
        if (ui::Control* c = mElemList[name]) c->setVisible(anyShort);
    // An item update can arrive while the progress bar runs. Without the timer test this redraw
    // would bring the button back in the middle of the animation.
    setForgeButton(!progressRunning(), !anyShort);
}

// ---- taps

void EquipmakehintFrame::onClickMake(const Value&) {
    const Value recipe = topRecipe();
    if (!recipe.isTable()) return;
    // The needs are read from the recipe's fields in slot order, and absent ones are left out, so
    // the list can be shorter than kSlots. The window stays open after sending, and the animation
    // waits for the success event.
    std::vector<EquipMakeNeed> materials;
    for (const char* field : kForgeFields) {
        const Value tuple = recipe.get(field);
        if (!equip_make::isPresent(tuple)) continue;
        materials.push_back({tuple.get(1).toInteger(), tuple.get(2).toInteger(), tuple.get(3).toInteger()});
    }
    sendItemEquipMake(recipe.get("Id").toInteger(), materials, recipe.get("quality").toInteger());
}

void EquipmakehintFrame::onClickSlot(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    // The number comes from the icon's name, such as slot4_icon. Anything outside 1 to kSlots is
    // turned away before it can index cailiao.
    const int s = c ? ui_util::RowOfName(c->name(), "slot") : 0;
    if (s < 1 || s > kSlots) return;
    const Value tuple = cailiao[static_cast<size_t>(s - 1)];
    if (!equip_make::isPresent(tuple)) return;
    if (ItemSystem::getInstance()->ItemCount(tuple.get(1), tuple.get(3)) >= tuple.get(2).toInteger()) return;
    WngMrg* wm = WngMrg::getInstance();
    // Gathered before any window is hidden below, while isVisible still reports what the player
    // had open.
    Value reshow = Value::table();
    for (const char* name : {"EquipMakeFrame", "WeaponMakeFrame", "ArmorMakeFrame", "EquipmakehintFrame"})
        if (wm->isVisible(name)) reshow.push(name);
    reshow.push("EquipmakehintFrame");
    auto* guide = wm->getWindow<FunTipsFrame>("FunTipsFrame");
    // Tested before anything is hidden, so without the guide this window simply stays open.
    if (!guide) return;
    guide->loadWnd();
    guide->SHOW_Action(Value::list({"item", tuple.get(1), tuple.get(3)}), reshow);
    guide->setNeedItemFinish(tuple);
    // Hidden directly and not through onClickClose, which would pop the recipe; it has to remain
    // on the stack for when this window is shown again.
    hideWnd();
    if (wm->isVisible("SubordinateInfoFrame")) wm->hideWindow("SubordinateInfoFrame");
}

void EquipmakehintFrame::onClickClose(const Value&) {
    stopFade();
    // Closing drops the top recipe: with two held, the first is left for the next show. An index
    // of 0 means there is nothing to pop.
    if (showIndex) {
        showItemList.pop_back();
        showIndex = showItemList.size();
    }
    hideWnd();
}

// ---- the animation

bool EquipmakehintFrame::progressRunning() const {
    return progressTimer_ && Timer::getInstance()->isRunning(progressTimer_);
}
bool EquipmakehintFrame::revealRunning() const { return revealTimer_ && Timer::getInstance()->isRunning(revealTimer_); }

void EquipmakehintFrame::onMakeSuccess(const Value& args) {
    const Value itemId = args.get("itemId");
    // This comes before the test for a running bar, so a success during the animation still sends
    // its item on. Clearing the value makes it serve one success only.
    if (!finishAutoUse.isNil() && !itemId.isNil()) {
        sendPetSetEquip(finishAutoUse.toInteger(), itemId.toInteger());
        finishAutoUse = Value();
    }
    // A further success while the bar runs keeps the current timer and does not start a second
    // one.
    if (progressRunning()) return;
    setForgeButton(false, false);
    for (const char* name : {"darkBg", "progress", "animTitle"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
    progressTimer_ = Timer::getInstance()->setTimer(&EquipmakehintFrame::onProgressTick, this, kProgressMs, true);
    GameSound::get().playEffect(SystemSound::effect_dazao);
}

void EquipmakehintFrame::onProgressTick(double) {
    ++timer_count;
    ui::Control* title = mElemList["animTitle"];
    // Ticks 1 to kFullCount draw the bar: with a full count of 20, tick 5 gives 5 / 20 = 0.25 and
    // tick 20 a full bar. The tick after that ends the phase, so the full bar stays for one
    // interval. The return button is disabled meanwhile, so it cannot close the window halfway.
    if (timer_count <= kFullCount) {
        if (ui::Control* back = mElemList["return_btn"]) back->setEnabled(false);
        image_set::setBoxProgress(mElemList["progress"], "daZaoJinDuDi", "daZaoJinDuTiao",
                                  static_cast<double>(timer_count) / static_cast<double>(kFullCount));
        if (title) title->setTitle(Localize_cns("DAZAOZHONG") + "...");
        return;
    }
    if (title) title->setTitle(Localize_cns("DAZAOWANCHENG"));
    stopProgress();
    // Sets revealTicks_ to 0, which onRevealTick needs in order to begin with its first step.
    stopReveal();
    revealTimer_ = Timer::getInstance()->setTimer(&EquipmakehintFrame::onRevealTick, this, kRevealMs, true);
}

void EquipmakehintFrame::onRevealTick(double) {
    // The first tick swaps the panel for the product's icon. The second starts the fade and ends
    // the timer, so a reveal starts the fade once.
    if (++revealTicks_ == 1) {
        for (const char* name : {"forgePanel", "bg"})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
        if (ui::Control* icon = mElemList["revealIcon"]) icon->setVisible(true);
        return;
    }
    if (fade_) fade_->run();
    stopReveal();
}

// Takes the same way as a tap on the return button, so the forged recipe is popped as well.
void EquipmakehintFrame::onFadeEnd() { onClickClose(); }

// Stopping the fill gives the return and the forge button back.
void EquipmakehintFrame::stopProgress() {
    if (progressRunning()) Timer::getInstance()->killTimer(progressTimer_);
    // The steps from here on run even when no timer was active, as onShow and onHide rely on. Only
    // the visibility of make_btn is restored; whether it is enabled is decided in fillSlots.
    progressTimer_ = 0;
    if (ui::Control* back = mElemList["return_btn"]) back->setEnabled(true);
    if (ui::Control* make = mElemList["make_btn"]) {
        make->setVisible(true);
        if (ui::Control* hammer = mElemList["chuiZi"]) hammer->setVisible(true);
    }
}

// Stopping the reveal hides the product's icon again.
void EquipmakehintFrame::stopReveal() {
    if (revealRunning()) Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
    // Goes back to 0 together with the timer id, so that a reveal cut short does not make the next
    // one skip its first step.
    revealTicks_ = 0;
    if (ui::Control* icon = mElemList["revealIcon"]) icon->setVisible(false);
}

void EquipmakehintFrame::stopFade() {
    // Leaves the alpha to the caller; onShow sets it to 255 after this call.
    if (fade_ && fade_->isRunning()) fade_->stop();
}

}  // namespace rpg
