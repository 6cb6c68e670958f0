/*
 * Runs one sudden pet event: it draws the pet with the event's text and options, checks what the
 * tapped choice asks for and sends the answer. The ids have to be stored before the window is
 * shown, because onShow draws from them through refreshFrame. onSelect either sends at once and
 * sets haveSelected, or opens the formation editor, whose confirm sends through goToFight. The
 * reaction is a chain: growBubble starts the explode action, its callback starts the delay timer,
 * and the timer closes the window.
 */
#include "game/ui/Pet/BreakOutEventSelectorFrame.h"

#include <cstdlib>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The pet button's red dot.
constexpr int kPetButtonTip = 4;

void openGuide(const Value& topic) {
    item_guide::open(topic, Value("BreakOutEventSelectorFrame"));
}
}  // namespace

// The frame, its title and its return button come from the template; the bubble and the mask lie
// over the scene.
WindowDesc BreakOutEventSelectorFrame::describe() {
    // The scene supplies its own controls and is given onSelect as the handler for its options.
    // The mask and the bubble added here start hidden, and onHide hides them again so that the
    // next showing begins in the same state.
    std::vector<ElemInfo> c = PetEventScene::controls(&BreakOutEventSelectorFrame::onSelect);
    c.push_back({.index_type = T::Label, .name = "bubbleAnchor", .x = 400, .y = 230, .w = 4, .h = 4});
    c.push_back({.index_type = T::Window, .name = "mask", .x = 0, .y = 0, .w = PetEventScene::kWidth,
                 .h = PetEventScene::kHeight, .visible = false});
    c.push_back({.index_type = T::Label, .name = "bubble", .x = 330, .y = 120, .w = 290, .h = 130,
                 .scale_image = "duiHuaKuang", .visible = false});
    c.push_back({.index_type = T::RichDisplayer, .name = "bubbleText", .parent = "bubble", .x = 20, .y = 16, .w = 250,
                 .h = 90});
    return {.path = "Pet/BreakOutEventSelectorFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void BreakOutEventSelectorFrame::onLoad() {
    // This assigns the whole control list, so it has to run before createControls, which adds the
    // window's own controls to that list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, PetEventScene::kWidth,
                                              PetEventScene::kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BREAK_OUT_EVENT"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &BreakOutEventSelectorFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    scene.load(*this);
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
    // Made after createControls because the action needs the bubble and its anchor to exist.
    explode_ = FrameExplodeAction::New(elem("bubble"), elem("bubbleAnchor"), Value(),
                                       &BreakOutEventSelectorFrame::onBubbleShown, {}, this);
    delay_ = TimerAction::New(mRootFrame, kCloseDelayMs, Value(), &BreakOutEventSelectorFrame::onCloseDelay, this);
}

void BreakOutEventSelectorFrame::onUnLoad() {
    slides_.drop();
    // Both actions are held by plain pointers and are deleted here. Setting them to null makes the
    // checks in growBubble, onBubbleShown and onHide skip them.
    if (explode_) Delete(explode_);
    if (delay_) Delete(delay_);
    explode_ = nullptr;
    delay_ = nullptr;
}

void BreakOutEventSelectorFrame::onShow() {
    BaseWnd::onShow();
    slides_.show(0, false);
    refreshFrame();
}

void BreakOutEventSelectorFrame::onHide() {
    slides_.hide();
    // Stops a close that is still pending; otherwise a window shown again within the 2000 ms could
    // be closed by the timer of the previous event.
    if (delay_) delay_->stop();
    for (const char* name : {"mask", "bubble"})
        if (ui::Control* c = elem(name)) c->setVisible(false);
    // Lets the next showing accept a choice again.
    haveSelected = false;
    scene.release(*this);
    GuideSystem::getInstance()->clearBtnTipsByIndex(kPetButtonTip);
    BaseWnd::onHide();
}

// ---- drawing

void BreakOutEventSelectorFrame::refreshFrame() {
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(petEntry.toInteger());
    if (pet.isNil()) {
        Log::Error("BreakOutEventSelectorFrame.refreshFrame petInfo is not Exsit");
        return;
    }
    scene.drawPet(*this, pet);
    const Value event = GetDataRow("PetInteractEventLibConfig", eventId);
    if (event.isNil()) return;
    std::string text = event.get("tips").toString();
    // An item entry of 0 means the event text is used as it stands. Otherwise the text is a
    // pattern that takes the item's name, and an unknown item ends the refresh with the pet drawn
    // but no new text or options.
    if (itemEntryId.toInteger() != 0) {
        const Value item = ItemSystem::getInstance()->getItemTemplateInfo(itemEntryId);
        if (item.isNil()) return;
        text = format(text, item.get("name").toString());
    }
    scene.setText(*this, text);
    scene.fillOptions(*this, event.get("choose"), "BreakOutEventSelectorFrame", false);
}

// ---- choices

// The checks run in the order item, coins, diamonds, fight; the first that fails ends the tap and
// nothing is sent.
void BreakOutEventSelectorFrame::onSelect(const Value& args) {
    // Once an answer has been sent, further taps are ignored until onHide or setPetInfo clears the
    // mark.
    if (haveSelected) return;
    const int64_t chooseId = scene.choiceOf(PetEventScene::tappedOption(args));
    if (!chooseId) return;
    std::vector<PetEventArg> paid;

    const Value choice = GetDataRow("PetInteractEventChooseConfig", chooseId);
    // The reaction is written into the bubble before the checks, while the bubble is still hidden,
    // so growBubble only has to show it. If a check fails the text stays unseen, and the next tap
    // clears it first.
    if (auto* text = elem<ui::RichDisplayer>("bubbleText")) {
        text->clear();
        text->addText(XmlConverter::parseText(
            choice.get("talk").toString(),
            {.default_color = "saddlebrown", .defalut_font = "ht_22_lc", .no_change_font = true}));
        text->scrollToLastRow();
    }

    ItemSystem* items = ItemSystem::getInstance();
    const Value handOver = choice.get("item");
    // The choice's list only tells that something must be handed over; the item itself is the
    // itemEntryId stored with the event.
    if (handOver.isTable() && handOver.len() > 0) {
        const int64_t entry = itemEntryId.toInteger();
        paid.push_back({"itemEntryId", entry});
        const int64_t type = items->getItemTemplateInfo(entry).get("type").toInteger();
        // Player equipment, with both ends of the type range included, must be held at
        // kPieceQuality. Any other item just has to be held.
        const bool piece = type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END;
        const bool held = piece ? items->ItemCount(entry, kPieceQuality) > 0 : items->haveItem(entry);
        if (!held) {
            openGuide(piece ? Value::list({"item", entry, kPieceQuality}) : Value::list({"item", entry}));
            return;
        }
    }
    const Value hero = GetHeroPropertyInfo();
    // The sign in the table does not matter: -500 and 500 both read as a cost of 500. A cost of 0
    // skips the check and adds nothing to the paid list.
    if (const int64_t funds = std::llabs(choice.get("funds").toInteger())) {
        if (hero.get("store_cash").toInteger() < funds) {
            openGuide(Value::list({"item", kCoins}));
            return;
        }
        paid.push_back({"funds", funds});
    }
    // Read the same way as the coins, but a shortfall leads to the top-up instead of the item
    // guide.
    if (const int64_t gold = std::llabs(choice.get("gold").toInteger())) {
        if (hero.get("gold").toInteger() < gold) {
            recruit_road::SendToTopUp();
            return;
        }
        paid.push_back({"gold", gold});
    }
    if (choice.get("fight").toInteger() != 0) {
        if (TeamSystem::getInstance()->isHaveTeam()) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("NO_TEAM_JOIN"));
            return;
        }
        // Copied apart from petEntry, which a setter could replace before the editor's confirm
        // arrives. haveSelected stays false on this path, so the options still react if the editor
        // is left without a confirm.
        fightChoice = {petEntry.toInteger(), chooseId};
        embattle::showWithListener(
            this, [](Object* self, int, PetArray) { static_cast<BreakOutEventSelectorFrame*>(self)->goToFight(); },
            {}, BattleQueueType::Campaign);
        return;
    }
    sendPetBurstEvent(petEntry.toInteger(), chooseId, paid);
    // Set right after sending, so a second tap during the bubble cannot send another answer.
    haveSelected = true;
    growBubble();
}

// The request names the pet and the fight choice of the tap that opened the editor.
void BreakOutEventSelectorFrame::goToFight() { sendPetBurstEvent(fightChoice.first, fightChoice.second, {}); }

// ---- the reaction and the close

void BreakOutEventSelectorFrame::growBubble() {
    if (ui::Control* bubble = elem("bubble")) bubble->setVisible(true);
    if (explode_) explode_->showAction();
}

void BreakOutEventSelectorFrame::showReact() {
    // The mask goes up only on this path; the bubble that follows a tap in onSelect grows without
    // it.
    if (ui::Control* mask = elem("mask")) mask->setVisible(true);
    growBubble();
    FireEvent(EventDefine::PET_BREAK_OUT_EVENT_FINISH);
}

void BreakOutEventSelectorFrame::onBubbleShown() {
    // The close delay counts from the explode action's callback, not from the tap.
    if (delay_) delay_->run();
}

void BreakOutEventSelectorFrame::onCloseDelay() {
    if (ui::Control* bubble = elem("bubble")) bubble->setVisible(false);
    popShowWnd();
}

// Closes directly through hideWnd, without the slide-out that the return button starts.
void BreakOutEventSelectorFrame::onFinishEvent(const Value&) { hideWnd(); }

void BreakOutEventSelectorFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// ---- operations

Value BreakOutEventSelectorFrame::layerCall(const std::string& operation, const Value& args) {
    // Any other operation name goes on to the base window.
    if (operation != "setPetEvent") return BaseWnd::layerCall(operation, args);
    setPetEvent(args.get("petEntry"), args.get("eventId"), args.get("itemEntryId"));
    return Value();
}

void BreakOutEventSelectorFrame::setPetEvent(const Value& entry, const Value& event, const Value& item) {
    petEntry = entry;
    eventId = event;
    itemEntryId = item;
}

void BreakOutEventSelectorFrame::setPetInfo(const Value& entry, const Value& event) {
    petEntry = entry;
    eventId = event;
    // Lets a new event be answered in a window that stayed open, where onHide has not run to clear
    // the mark.
    haveSelected = false;
}

void BreakOutEventSelectorFrame::showBreakOutEventSelectorFrame(const Value& entry, const Value& event) {
    petEntry = entry;
    eventId = event;
    showWnd();
}

}  // namespace rpg
