/*
 * Shows one saved defence formation in six icon slots and passes the player on to the formation
 * editor. The window type chosen in setWndTypeAndShow decides which stored queue is read, which
 * fallback applies when it is empty, and which buttons appear. Each show draws from the local
 * store at once and also asks the server for the queue; a CAMPAIGN_ARRAY_UPDATE event then runs
 * the same read again. The drawing step refills the map from button names to pets that the tap
 * handler depends on.
 */
#include "game/ui/Activity/Champion/ChampionPopFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPopIconW = 114, kPopIconH = 127;
constexpr float kPopRightX = 265, kPopLeftX = 120, kPopIconsY = 60, kPopRowStep = 130;

// The three buttons share row, size and look, and differ in caption, place, handler and first
// visibility. refreshHeroListWindow later sets the visibility again to suit the window type.
ElemInfo popButton(const char* name, const char* key, float x, EventHandler handler, bool visible) {
    return {.index_type = T::Button, .name = name, .x = x, .y = 470, .w = 190, .h = 64, .titleKey = key,
            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler), .visible = visible};
}

// An empty list and a list of zeros both count as having no pet, since 0 marks a free slot.
bool popHasPet(const PetArray& list) { return std::ranges::any_of(list, [](int64_t e) { return e != 0; }); }

// A queue that was never stored reads as six free slots, so callers need no separate case for it.
PetArray popStored(int type) { return CampaignSystem::getInstance()->getCampaignArray(type).value_or(PetArray(6, 0)); }

// The request in onShow and the read in onFightArrayUpdate both go through this, which keeps them
// on the same queue.
int popDefenceQueue(int wndType) {
    return wndType == ChampionPopFrame::wndTypeConfig::relic ? BattleQueueType::RelicMineDefence
                                                            : BattleQueueType::ChampionDefence;
}
}  // namespace

WindowDesc ChampionPopFrame::describe() {
    using P = ChampionPopFrame;
    return {
        .path = "Activity/Champion/ChampionPopFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "force_line", .x = 30, .y = 20, .w = kW - 60, .h = 36,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            popButton("coption_btn", "BUTTON_TIAOZHENGZHENRONG", (kW - 190) / 2, &P::onClickAdjust, true),
            popButton("change_btn", "BUTTON_TIAOZHENGZHENRONG", 45, &P::onClickRelicAdjust, false),
            popButton("evacuation_btn", "BTN_CHELI", kW - 235, &P::onClickEvacuation, false),
        },
    };
}

void ChampionPopFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* plate = mElemList["title_bg"]) plate->setVisible(false);
    createControls();
    for (int i = 1; i <= kSlots; ++i) {
        // Slots 1 to 3 fill the right column from the top and 4 to 6 the left one. Slot 5, for
        // example, gets x 120 and y 60 + (4 % 3) * 130 = 190.
        const float x = i <= 3 ? kPopRightX : kPopLeftX;
        const float y = kPopIconsY + static_cast<float>((i - 1) % 3) * kPopRowStep;
        UIPetIconBox* box = UIPetIconBox::New(this, slotName(i), ui::Rect::xywh(x, y, kPopIconW, kPopIconH), true);
        box->createIconImageBox(mRootFrame, mElemList);
        // The button is looked up only after createIconImageBox, which is given mElemList for its
        // controls.
        if (ui::Control* btn = mElemList[slotName(i) + "_btn"])
            ui_util::SubscribeEvent(btn, E::MouseUp, &ChampionPopFrame::onShowPetInfo, this);
        icons_[i] = box;
    }
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &ChampionPopFrame::onModalScreen, this);
    // hideWnd is handed to the slides here, so the handlers below leave through slides_.out() and
    // don't hide the window themselves.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.y = std::nullopt});
}

void ChampionPopFrame::onUnLoad() {
    // The boxes were made in onLoad and belong to this window, so they are deleted before the map
    // forgets them.
    for (auto& [i, box] : icons_) Delete(box);
    icons_.clear();
    slides_.release();
    slotMap_.clear();
}

void ChampionPopFrame::setWndTypeAndShow(int wndType) {
    // Any value other than relic falls back to champion. The type has to be set before showWnd,
    // because onShow picks the queue from it.
    wndType_ = wndType == wndTypeConfig::relic ? wndTypeConfig::relic : wndTypeConfig::champion;
    showWnd();
}

void ChampionPopFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // Listening starts before the request goes out, so that its answer can't be missed. The direct
    // call at the end fills the slots from what is already stored, without waiting for the server.
    RegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &ChampionPopFrame::onFightArrayUpdate, this);
    sendFightGetBattleQueue(popDefenceQueue(wndType_));
    onFightArrayUpdate();
}

void ChampionPopFrame::onHide() {
    slides_.hide();
    UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &ChampionPopFrame::onFightArrayUpdate, this);
    BaseWnd::onHide();
}

// Picks the formation to show: the stored defence queue if it has at least one pet, otherwise a
// fallback that depends on the window type.
void ChampionPopFrame::onFightArrayUpdate(const Value&) {
    // The fallback store below announces itself; that announcement is this read's own, not a change.
    if (storing_) return;
    PetArray list = popStored(popDefenceQueue(wndType_));
    if (!popHasPet(list)) {
        // For the relic type the mine formation is also saved as the defence, so the next read
        // finds it there. The arena type only displays the campaign formation and stores nothing.
        if (wndType_ == wndTypeConfig::relic) {
            list = popStored(BattleQueueType::RelicMine);
            // The flag must be up around the store call alone: left up, it would make this window
            // ignore later updates.
            storing_ = true;
            CampaignSystem::getInstance()->updateCampaignArray(list, BattleQueueType::RelicMineDefence);
            storing_ = false;
        } else {
            list = popStored(BattleQueueType::Campaign);
        }
    }
    shown_ = list;
    refreshHeroListWindow();
}

void ChampionPopFrame::refreshHeroListWindow() {
    if (!mbLoad) return;
    // Map and total are rebuilt from zero on every draw; otherwise a slot that has become empty
    // would still open its old pet, and the force would add up over redraws.
    slotMap_.clear();
    force_ = 0;
    for (int i = 1; i <= kSlots; ++i) {
        UIPetIconBox* box = icons_[i];
        if (!box) continue;
        box->emptyIcon(Value(i));
        // A list shorter than six leaves the remaining slots empty instead of reading past its
        // end.
        const int64_t entry = static_cast<size_t>(i) <= shown_.size() ? shown_[static_cast<size_t>(i - 1)] : 0;
        if (entry == 0) continue;
        box->setPetIcon(entry, PetIconType::PET);
        const Value pet = PetSystem::getInstance()->getPetInfoEntry(entry);
        // A pet without info still gets its icon and map entry but adds nothing to the total.
        if (!pet.isNil()) force_ += pet.get("combateForce").toInteger();
        // The key is the name of the slot's button, which is what onShowPetInfo gets back from the
        // tapped control.
        slotMap_[slotName(i) + "_btn"] = entry;
    }
    if (auto* line = elem<ui::RichDisplayer>("force_line")) {
        static const XmlStyle style{.default_color = "beige"};
        line->clear();
        line->addText(XmlConverter::parseText("#white_24" + Localize_cns("ZHANLI") + "#orange24" + std::to_string(force_), style));
    }
    const bool relic = wndType_ == wndTypeConfig::relic;
    // The arena type shows its single centred button, the relic type the pair of adjust and leave.
    if (ui::Control* c = mElemList["coption_btn"]) c->setVisible(!relic);
    if (ui::Control* c = mElemList["change_btn"]) c->setVisible(relic);
    if (ui::Control* c = mElemList["evacuation_btn"]) c->setVisible(relic);
}

void ChampionPopFrame::onShowPetInfo(const Value& args) {
    ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    const auto it = slotMap_.find(btn->name());
    // Empty slots have no entry in the map, so a tap on one ends here.
    if (it == slotMap_.end()) return;
    // A pet the hero no longer owns has no sheet to open.
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(it->second);
    if (pet.isNil()) return;
    if (auto* sheet = WngMrg::getInstance()->getWindow<AbilityInfoFrame>("AbilityInfoFrame"))
        sheet->showAbilityInfoFrame(pet.get("id"));
}

// Runs as the check passed to the editor for the arena defence. It looks at the editor's current
// list, not at shown_, and returns false with a tip when no pet is placed.
bool ChampionPopFrame::checkPetList() {
    if (std::ranges::any_of(embattle::currentList(), [](int64_t e) { return e > 0; })) return true;
    MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMPION_DEFENCE_NULL"));
    return false;
}

void ChampionPopFrame::onClickAdjust(const Value&) {
    slides_.out();
    if (wndType_ != wndTypeConfig::champion) return;
    // checkPetList goes along as the last argument, so an arena defence without pets is met with
    // the tip. The relic call below passes no such check.
    embattle::showWithListener(this, {}, {}, BattleQueueType::ChampionDefence, {}, [this] { return checkPetList(); });
}

void ChampionPopFrame::onClickRelicAdjust(const Value&) {
    if (wndType_ != wndTypeConfig::relic) return;
    embattle::showWithListener(this, {}, {}, BattleQueueType::RelicMineDefence);
}

void ChampionPopFrame::onClickEvacuation(const Value&) {
    // Nothing is sent yet: this window is the dialog's target, and the answer arrives in
    // DialogCallBack.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("RELIC_TIPS1"), this);
}

void ChampionPopFrame::DialogShowCallBack(ConfirmFrame* dialog, const Value&) {
    if (!dialog) return;
    dialog->setOkText(Localize_cns("BTN_CHELI"));
    dialog->setCancelText(Localize_cns("CANCEL"));
}

void ChampionPopFrame::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    // The mine is looked up when the player confirms, not when the dialog opens, so the request
    // carries the areaID and id current at that moment.
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    const Value mine = relic ? relic->getCurRelicInfo() : Value();
    sendRelicMineLeave(mine.get("areaID").toInteger(), mine.get("id").toInteger());
    // Leaves at once with hideWnd, without the slide that the other exits use.
    hideWnd();
}

void ChampionPopFrame::onModalScreen(const Value&) {
    slides_.out();
}

}  // namespace rpg
