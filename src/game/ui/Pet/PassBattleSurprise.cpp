/*
 * Announces a pet with its model and, for some entries, a text. The window listens for
 * PET_PASS_BATTLE_EVENT from init on, long before it is seen. The handler stores the entry and
 * shows the popup, at once or when the running fight ends, and refresh builds the content from the
 * stored entry. The model lives from one show to the next hide.
 */
#include "game/ui/Pet/PassBattleSurprise.h"

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/PetPictureImages.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
// The surprise text of a pet entry; other entries show the model alone.
std::string surpriseTextKey(int64_t entry) {
    // An empty key tells refresh to leave the text box blank.
    switch (entry) {
        case 18002: return "SURPRISE_TITLE1";
        case 18007: return "SURPRISE_TITLE2";
        default: return "";
    }
}
}  // namespace

WindowDesc PassBattleSurprise::describe() {
    using T = ui::ControlType;
    return {
        .path = "Pet/PassBattleSurprise",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "textBg", .x = 43, .y = 95, .w = 300, .h = 150,
             .scale_image = "jingXiTiShiDi"},
            {.index_type = T::RichDisplayer, .name = "text", .x = 63, .y = 107, .w = 260, .h = 125},
            {.index_type = T::ActorViewer, .name = "actorView", .x = 53, .y = 260, .w = 280, .h = 214,
             .touchPassThrough = true},
        },
    };
}

// ---- life

void PassBattleSurprise::init(Args&) {
    // Paired with the call in destory, which must name the same event, method and object to take
    // it back.
    RegisterEvent(EventDefine::PET_PASS_BATTLE_EVENT, &PassBattleSurprise::onRecvPassBattle, this);
}

void PassBattleSurprise::destory() {
    UnRegisterEvent(EventDefine::PET_PASS_BATTLE_EVENT, &PassBattleSurprise::onRecvPassBattle, this);
    releaseActor();
}

void PassBattleSurprise::onLoad() {
    LoadPetPictureImages();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &PassBattleSurprise::onClickReturn, this);
    createControls();
}

// The announcement is given back with the frame: an unloaded popup hears nothing until made anew.
void PassBattleSurprise::onUnLoad() { destory(); }

void PassBattleSurprise::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    refresh();
    GuideSystem::getInstance()->clearBtnTipsByIndex(kPetTipIndex);
}

void PassBattleSurprise::onHide() {
    // The frame may not exist yet or any more, so it is checked here.
    if (mRootFrame) mRootFrame->setVisible(false);
    releaseActor();
    BaseWnd::onHide();
}

// ---- handlers

void PassBattleSurprise::onRecvPassBattle(const Value& args) {
    petEntry = args.get("petEntry");
    // An entry with no row in PetConfig is ignored and opens nothing.
    if (!GetDataRow("PetConfig", petEntry).isTable()) return;
    FightSystem* fight = FightSystem::getInstance();
    // The popup is modal, so it waits for the end of a fight. The handler captures nothing and
    // gets this window back as owner. The entry is read at show time, so of two announcements in
    // one fight the later one is displayed.
    if (fight->isFight())
        fight->addEndFightHandler([](Object* owner, const Value&) { static_cast<PassBattleSurprise*>(owner)->showWnd(); },
                                  this);
    else
        showWnd();
}

void PassBattleSurprise::onClickReturn(const Value&) { hideWnd(); }

// ---- refresh

void PassBattleSurprise::refresh() {
    const int64_t entry = petEntry.toInteger();
    if (auto* viewer = elem<ui::ActorViewer>("actorView")) {
        auto* model = dynamic_cast<Player*>(actor.get());
        // onHide releases the model, so a normal show makes a new one; a refresh while it exists
        // reuses it.
        if (!model) {
            model = Player::New();
            actor = ObjectRef(model);
        }
        model->loadModel(PetSystem::getInstance()->getPetModel(entry));
        model->changeAction("idle", 1, true);
        model->setDirection(0);
        model->enterViewer(viewer);
    }
    if (auto* text = elem<ui::RichDisplayer>("text")) {
        text->clear();
        text->setRowDistance(4);
        const std::string key = surpriseTextKey(entry);
        // The box was cleared above, so an entry without a text doesn't keep the words of the one
        // before.
        if (!key.empty())
            text->addText(XmlConverter::parseText(Localize_cns(key), {.default_color = "black", .defalut_font = "ht_20_lc"}));
        text->scrollToLastRow();
    }
}

// Deleting the actor takes it out of the view too.
void PassBattleSurprise::releaseActor() {
    // The pointer is taken and the reference emptied before the delete, so actor doesn't refer to
    // a dying object. A second call finds null and does nothing, which matters because both onHide
    // and destory come here.
    Object* model = actor.get();
    actor = ObjectRef();
    if (model) Delete(model);
}

}  // namespace rpg
