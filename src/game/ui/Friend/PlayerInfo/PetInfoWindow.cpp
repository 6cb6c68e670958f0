/*
 * Shows another player's pets one at a time, with the current pet's model, its stats and three
 * panels beneath. onLoad builds the controls and the actions bound to them, and onShow fetches the
 * pet list and makes three model players that onHide deletes again. currentIndex, counted from 1,
 * picks the pet that the refresh methods draw. An arrow starts a travel: two models run side by
 * side, currentIndex moves at once, and arrive finishes the job and refreshes the page.
 * petIsRunning keeps a second travel from starting before the first has landed.
 */
#include "game/ui/Friend/PlayerInfo/PetInfoWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using T = ui::ControlType;
constexpr float kPetBandW = PlayerAllInfoFrame::kPageW, kPetBandH = 330;
constexpr float kPetModelW = 280, kPetModelH = 214;
constexpr float kPetArrowW = 60, kPetArrowH = 80;
// Left edges of the two travelling frames outside the stage. A frame is 280 wide, so one starting
// at -280 has its right edge exactly on the band's left border.
constexpr float kPetRunOutLeftX = -360, kPetRunInLeftX = -280, kPetRunInRightX = 640, kPetRunOutRightX = 680;
constexpr float kPetStarSize = 41, kPetStarRow = 205, kPetStarY = 64;
constexpr float kPetNameY = 20, kPetPosY = 296;
constexpr float kPetPlateMinW = 80, kPetPlateExtraW = 52, kPetPlateH = 57, kPetPlateAbove = 14;
// Shared by the three sub-tab check boxes, which makes them one group.
constexpr int kPetMenuGroup = 42;
// Facing passed to setDir. A leftward travel uses the first value and a rightward one the second.
constexpr int kPetDirLeft = 0, kPetDirRight = 2;

// One row for each sub-tab: the first picture is for a tab that is not chosen, the second for the
// chosen one. showOtherWindowByIndex picks the column with a bool.
const char* const kPetMenuIcons[3][2] = {{"tongYong_biaoQianI1con5", "tongYong_biaoQianI1con6"},
                                      {"tongYong_biaoQianI1con3", "tongYong_biaoQianI1con4"},
                                      {"tongYong_biaoQianI1con2", "tongYong_biaoQianI1con"}};


// A picture that lets touches through, so it can lie over a button, as the lock over a skill icon
// does, without swallowing the click.
ElemInfo petLabel(std::string name, std::string parent, float x, float y, float w, float h, std::string image = {}) {
    return {.index_type = T::Label, .name = std::move(name), .parent = std::move(parent), .x = x, .y = y, .w = w,
            .h = h, .image = std::move(image), .touchPassThrough = true};
}

// Lists each parent before its children. The names are the keys under which the refresh and travel
// code later finds the controls in mElemList, so renaming one here means changing the lookups too.
std::vector<ElemInfo> petBandControls() {
    const ui::UiEvent up = ui::UiEvent::MouseUp;
    std::vector<ElemInfo> c = {
        // 1. the model band
        {.index_type = T::Window, .name = "actorWnd", .x = 0, .y = 0, .w = kPetBandW, .h = kPetBandH},
        petLabel("selectedPetShadow", "actorWnd", PetInfoWindow::kStageX + 70, PetInfoWindow::kStageY + kPetModelH - 50,
              140, 40, "buXiaYinYing"),
        {.index_type = T::ActorViewer, .name = "selectedPetActor", .parent = "actorWnd", .x = PetInfoWindow::kStageX,
         .y = PetInfoWindow::kStageY, .w = kPetModelW, .h = kPetModelH, .touchPassThrough = true},
        {.index_type = T::Button, .name = "up_btn", .parent = "actorWnd", .x = 0, .y = (kPetBandH - kPetArrowH) / 2,
         .w = kPetArrowW, .h = kPetArrowH, .image = "zuo_default", .event_name = up,
         .fun_index = &PetInfoWindow::onClickLeft},
        {.index_type = T::Button, .name = "next_btn", .parent = "actorWnd", .x = kPetBandW - kPetArrowW,
         .y = (kPetBandH - kPetArrowH) / 2, .w = kPetArrowW, .h = kPetArrowH, .image = "you_default", .event_name = up,
         .fun_index = &PetInfoWindow::onClickRight},
    };
    // The fifth letter tells the two frames apart, E for enter and L for leave. Both start hidden
    // and outside the stage, at 680 on the right or -360 on the left.
    for (const char* frame : {"heroEnterFrame", "heroLeaveFrame"}) {
        const bool enter = frame[4] == 'E';
        c.push_back({.index_type = T::Window, .name = frame, .parent = "actorWnd",
                     .x = enter ? kPetRunOutRightX : kPetRunOutLeftX, .y = PetInfoWindow::kStageY, .w = kPetModelW,
                     .h = kPetModelH, .visible = false, .touchPassThrough = true});
        // The offsets inside the frame match those of selectedPetShadow from the stage corner, 70
        // across and 214 - 50 = 164 down. A frame that lands on the stage therefore has its shadow
        // where the standing pet had it.
        c.push_back(petLabel(enter ? "heroEnterShadow" : "heroLeaveShadow", frame, 70, kPetModelH - 50, 140, 40,
                          "buXiaYinYing"));
        c.push_back({.index_type = T::ActorViewer, .name = enter ? "playerEnter" : "playerLeave", .parent = frame,
                     .x = 0, .y = 0, .w = kPetModelW, .h = kPetModelH, .touchPassThrough = true});
    }
    // 2. the card overlay
    c.push_back({.index_type = T::Window, .name = "actorInfoWnd", .x = 0, .y = 0, .w = kPetBandW, .h = kPetBandH,
                 .touchPassThrough = true});
    // Starts at the smallest size, 80 + 52 = 132 wide. onRefreshInfo fits it to the name and gives
    // it its picture.
    c.push_back(petLabel("petQuality", "actorInfoWnd", 0, kPetNameY - kPetPlateAbove, kPetPlateMinW + kPetPlateExtraW, kPetPlateH));
    c.push_back({.index_type = T::RichDisplayer, .name = "petName", .parent = "actorInfoWnd", .x = 0, .y = kPetNameY,
                 .w = kPetBandW, .h = 30, .touchPassThrough = true});
    c.push_back(petLabel("posBG", "actorInfoWnd", 0, kPetPosY, 64, 25, "buXiaShuLiangDi"));
    c.push_back({.index_type = T::RichDisplayer, .name = "pos", .parent = "actorInfoWnd", .x = 0, .y = kPetPosY,
                 .w = kPetBandW, .h = 25, .touchPassThrough = true});
    c.push_back({.index_type = T::Button, .name = "petLinkageBtn", .parent = "actorInfoWnd", .x = 70, .y = 70,
                 .w = 90, .h = 90, .image = "lianDongAnNiu"});
    c.push_back({.index_type = T::Label, .name = "petLinkageText", .parent = "petLinkageBtn", .x = 0, .y = 30,
                 .w = 90, .h = 30, .titleKey = "PET_LINKAGE", .font = "ht_20_cc_stroke_1_ublack", .color = "white",
                 .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "friendShipLevel", .parent = "actorInfoWnd", .x = 50, .y = 162,
                 .w = 130, .h = 26, .font = "ht_18_cc_stroke_2_ublack", .color = "white", .touchPassThrough = true});
    c.push_back({.index_type = T::ImageBox, .name = "breakThroughButton", .parent = "actorInfoWnd", .x = 432,
                 .y = 66, .w = 108, .h = 104});
    c.push_back({.index_type = T::RichDisplayer, .name = "currentBreakThroughLevel", .parent = "breakThroughButton",
                 .x = 0, .y = 74, .w = 108, .h = 30, .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true});
    // Five stars of 41 make the row of 205, centred in the band. The yellow stars lie exactly over
    // the grey ones, so a refresh only has to show or hide the yellow set.
    const float starX = (kPetBandW - kPetStarRow) / 2;
    for (const char* kind : {"starGray", "starYellow"})
        for (int n = 1; n <= 5; ++n)
            c.push_back(petLabel(pageControlName(kind, n), "actorInfoWnd", starX + static_cast<float>(n - 1) * kPetStarSize, kPetStarY,
                              kPetStarSize, kPetStarSize, kind[4] == 'G' ? "jueXingXing_Di" : "jueXingXing"));
    // 3. the stats strip
    c.push_back({.index_type = T::Label, .name = "infoWnd", .x = 20, .y = kPetBandH + 10, .w = 570, .h = 95,
                 .scale_image = "saoDangJieGuoDi"});
    c.push_back(petLabel("AttributeIcon", "infoWnd", 20, 8, 36, 36));
    struct Stat {
        const char* name;
        float x, y, w;
        const char* color;
    };
    // Created without text; onRefreshInfo sets the titles by these names.
    for (const Stat& s : {Stat{"PetLevel", 70, 10, 160, "cyan"}, Stat{"PetZhanli", 250, 10, 300, "orange"},
                          Stat{"PetHP", 20, 55, 175, "oldlace"}, Stat{"PetHurt", 200, 55, 175, "oldlace"},
                          Stat{"PetHujia", 380, 55, 175, "oldlace"}})
        c.push_back({.index_type = T::Label, .name = s.name, .parent = "infoWnd", .x = s.x, .y = s.y, .w = s.w,
                     .h = 30, .font = "ht_22_lc", .color = s.color, .touchPassThrough = true});
    // 4. the panel area
    c.push_back({.index_type = T::Window, .name = "otherWnd", .x = 20, .y = kPetBandH + 115, .w = 570, .h = 200});
    // Each tab n gets a check box, an icon on it and a panel named after it with _window. The
    // panels share one place and start hidden until showOtherWindowByIndex shows one.
    for (int n = 1; n <= 3; ++n) {
        c.push_back({.index_type = T::CheckBox, .name = pageControlName("menu", n), .parent = "otherWnd",
                     .x = 10 + static_cast<float>(n - 1) * 150, .y = 0, .w = 140, .h = 50, .image = "qieYe2",
                     .event_name = up, .fun_index = &PetInfoWindow::onMenuClick, .checkMode = true});
        c.push_back(petLabel(pageControlName("menu", n) + "_image", pageControlName("menu", n), 45, 0, 50, 50, kPetMenuIcons[n - 1][0]));
        c.push_back({.index_type = T::Label, .name = pageControlName("menu", n) + "_window", .parent = "otherWnd", .x = 0,
                     .y = 50, .w = 570, .h = 150, .scale_image = "saoDangJieGuoDi", .visible = false});
    }
    return c;
}

// The stones hang under menu1_window and the skills under menu2_window, both made by
// petBandControls, so that list has to be created first.
std::vector<ElemInfo> petSkillAndStoneControls() {
    const ui::UiEvent up = ui::UiEvent::MouseUp;
    std::vector<ElemInfo> c;
    for (int k = 1; k <= PetInfoWindow::kSkillSlots; ++k) {
        const float x = 45 + static_cast<float>(k - 1) * 120;
        c.push_back({.index_type = T::Label, .name = pageControlName("Skill_bg", k), .parent = "menu2_window", .x = x,
                     .y = 25, .w = 106, .h = 106, .image = "kuang04"});
        c.push_back({.index_type = T::Button, .name = pageControlName("Skill_Icon", k), .parent = "menu2_window", .x = x,
                     .y = 25, .w = 106, .h = 106, .event_name = up, .fun_index = &PetInfoWindow::onOpenSkillTips});
        // The lock and the text below lie over the icon button but pass touches on, so a locked
        // slot can still be clicked for its tips.
        c.push_back(petLabel(pageControlName("Skill_suo", k), "menu2_window", x, 25, 106, 106, "weiKaiFangSuo"));
        c.push_back({.index_type = T::RichDisplayer, .name = pageControlName("Skill_Tips", k), .parent = "menu2_window",
                     .x = x, .y = 48, .w = 106, .h = 60, .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER,
                     .touchPassThrough = true});
    }
    // The 80 wide button sits 4 inside the 88 wide quality frame. The level label is 136 wide, so
    // it starts (136 - 88) / 2 = 24 further left to stay centred under the stone.
    for (int i = 1; i <= PetInfoWindow::kStoneSlots; ++i) {
        const float x = 45 + static_cast<float>(i - 1) * 120;
        c.push_back({.index_type = T::Label, .name = pageControlName("item_quality", i), .parent = "menu1_window", .x = x,
                     .y = 25, .w = 88, .h = 88});
        c.push_back({.index_type = T::Button, .name = pageControlName("item", i), .parent = "menu1_window", .x = x + 4,
                     .y = 29, .w = 80, .h = 80, .event_name = up, .fun_index = &PetInfoWindow::onClickMagicStone});
        c.push_back({.index_type = T::Label, .name = pageControlName("itemLevel", i), .parent = "menu1_window", .x = x - 24,
                     .y = 115, .w = 136, .h = 26, .font = "ht_18_cc_stroke_2_ublack", .color = "white",
                     .touchPassThrough = true});
    }
    return c;
}

}  // namespace

namespace {
// Each slot's prefix begins the names of its controls, so slots are told apart by name. Slots step
// by 100 while their frames are 106 wide, so neighbours overlap by 6.
std::vector<ElemInfo> petEquipControls() {
    std::vector<ElemInfo> c;
    for (size_t i = 0; i < kPetInfoSlots.size(); ++i) {
        const std::string p = kPetInfoSlots[i].prefix;
        const float x = 15 + static_cast<float>(i) * 100;
        c.push_back({.index_type = T::Label, .name = p + "_bg", .parent = "menu3_window", .x = x, .y = 25, .w = 106,
                     .h = 106, .image = "kuang02"});
        c.push_back(petLabel(p + "_kuang", "menu3_window", x, 25, 106, 106, "kuang_1"));
        // Picture for a slot with no piece in it. It and the icon button share the same 90 wide
        // square, 8 inside the frame.
        c.push_back(petLabel(p + "_pos", "menu3_window", x + 8, 33, 90, 90, kPetInfoSlots[i].empty));
        c.push_back(petLabel(p + "_quality", "menu3_window", x, 25, 106, 106));
        c.push_back({.index_type = T::Button, .name = p + "_icon", .parent = "menu3_window", .x = x + 8, .y = 33,
                     .w = 90, .h = 90, .event_name = ui::UiEvent::MouseUp, .fun_index = &PetInfoWindow::onEquipTips});
        c.push_back({.index_type = T::Label, .name = p + "_strengthenLevel", .parent = "menu3_window", .x = x,
                     .y = 25, .w = 40, .h = 21, .font = "ht_18_cc", .color = "orange", .image = "qiangHuaDi",
                     .touchPassThrough = true});
    }
    c.push_back(petLabel("equipResonanceSeat", "menu3_window", 435, 20, 110, 90, "zb_gm_1"));
    c.push_back({.index_type = T::Label, .name = "equipResonanceTitle", .parent = "menu3_window", .x = 425, .y = 108,
                 .w = 130, .h = 30, .titleKey = "EQUIP_RESONANCE", .font = "ht_20_cc_stroke_1_ublack",
                 .color = "white", .touchPassThrough = true});
    // The button lies at 0, 0 inside this frame, so moving the frame carries the button along, and
    // the frame's top layer lifts it above the seat picture.
    c.push_back({.index_type = T::Window, .name = "petInfo_resonanceBtnFrame", .parent = "menu3_window", .x = 445,
                 .y = 15, .w = 89, .h = 85, .layer = ui::Layer::Top});
    c.push_back({.index_type = T::Button, .name = "equipResonanceBtn", .parent = "petInfo_resonanceBtnFrame", .x = 0,
                 .y = 0, .w = 89, .h = 85, .image = "zb_gm_0", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &PetInfoWindow::onOpenEquipResonanceFrame});
    return c;
}
}  // namespace

// ---- life

void PetInfoWindow::destory() {
    // The players go first, because releasePlayers looks up the viewers by name to take the models
    // out of them. The base class then does its own clearing.
    releasePlayers();
    releaseActions();
    PlayerInfoBaseWnd::destory();
}

void PetInfoWindow::onLoad() {
    // The break-through badge is composed from the pet screen's pictures.
    ui::UiSystem& ui = ui::UiSystem::get();
    // Skips the load when the picture is already there. onRefreshInfo draws the badge with it.
    if (!ui.images().has("btn_tupo_2")) ui.images().loadFile("ui/pet_main.xml");
    // Has to come first: the actions made next are bound to the frames from this list, and the
    // later lists use its panels as parents.
    buildControls("petInfoWindow", petBandControls());
    creatRoleWnd();
    // showOtherWindowByIndex checks just the chosen box and leaves it to the group to clear the
    // others.
    for (int n = 1; n <= 3; ++n)
        if (auto* box = elem<ui::CheckBox>(pageControlName("menu", n))) box->setGroup(kPetMenuGroup);
    createEquipResonanceEffect();
    ui_util::CreateElem(petSkillAndStoneControls(), mElemList["petInfoWindow"], mElemList, this);
    ui_util::CreateElem(petEquipControls(), mElemList["petInfoWindow"], mElemList, this);
    makeBob();
}

// Deletes the old actions before making new ones, so a repeated call does not leak them.
// releaseActions also drops the resonance actions, which is why onLoad calls this before the steps
// that set up the resonance button.
void PetInfoWindow::creatRoleWnd() {
    releaseActions();
    makeActions();
}

// Makes four moves, used in pairs, and three attack delays. heroEnterFrame serves the right side
// and heroLeaveFrame the left, whichever way the pets run: in a rightward travel the new pet comes
// in on heroLeaveFrame.
void PetInfoWindow::makeActions() {
    auto move = [this](const char* frame, float fromX, float toX, ActionHandler end) {
        return MoveAction::New(mElemList[frame], kMoveMs,
                               Value::record({{"startX", fromX}, {"startY", kStageY}, {"endX", toX}, {"endY", kStageY},
                                              {"moveType", "inertional"}}),
                               std::move(end), this);
    };
    // Only the entering moves carry this handler, so each travel ends in a single call of arrive
    // although two moves run.
    auto arrival = [](bool leftward) {
        return ActionHandler([leftward](Object* owner, Object*) { static_cast<PetInfoWindow*>(owner)->arrive(leftward); });
    };
    heroEnterRLAction = move("heroEnterFrame", kPetRunInRightX, kStageX, arrival(true));
    heroExitRLAction = move("heroLeaveFrame", kStageX, kPetRunOutLeftX, {});
    heroEnterLRAction = move("heroLeaveFrame", kPetRunInLeftX, kStageX, arrival(false));
    heroExitLRAction = move("heroEnterFrame", kStageX, kPetRunOutRightX, {});
    // Takes pointers to members, not the values they hold now. The players do not exist yet at
    // load and are replaced at each show, and the timer itself is assigned only after New returns.
    // Both are looked up when the time is up.
    auto delay = [this](Player* PetInfoWindow::*player, TimerAction* PetInfoWindow::*self) {
        return TimerAction::New(mElemList["petInfoWindow"], kAttackMs, Value(),
                                ActionHandler([player, self](Object* owner, Object*) {
                                    auto* w = static_cast<PetInfoWindow*>(owner);
                                    w->playAttack(w->*player, w->*self);
                                }),
                                this);
    };
    waitForAttack = delay(&PetInfoWindow::firstPlayer, &PetInfoWindow::waitForAttack);
    waitEnterRLAction = delay(&PetInfoWindow::playerEnter, &PetInfoWindow::waitEnterRLAction);
    waitEnterLRAction = delay(&PetInfoWindow::playerLeave, &PetInfoWindow::waitEnterLRAction);
}

// Walks over the addresses of the members so that each is set to null after its deletion. Null
// entries are passed over, so it can run before anything was made and again later.
void PetInfoWindow::releaseActions() {
    for (MoveAction** m : {&heroEnterRLAction, &heroExitRLAction, &heroEnterLRAction, &heroExitLRAction,
                           &resonanceBtnUpAction, &resonanceBtnDownAction}) {
        if (*m) Delete(*m);
        *m = nullptr;
    }
    for (TimerAction** t : {&waitForAttack, &waitEnterRLAction, &waitEnterLRAction}) {
        if (*t) Delete(*t);
        *t = nullptr;
    }
    for (RotateAction*& r : resonanceEffectActions) {
        if (r) Delete(r);
        r = nullptr;
    }
}

// Starts afresh at the first pet with new players, then refreshes and opens the third sub-tab, the
// equipment.
void PetInfoWindow::onShow() {
    setRootVisible(true);
    const auto [pets, stoneLevels] = ActorManager::getInstance()->GetPlayerInfo();
    // Anything but a table becomes an empty one, so petCount gives 0 and currentPet gives nil
    // instead of the callers having to check.
    petList = pets.isTable() ? pets : Value::table();
    levels = stoneLevels.isTable() ? stoneLevels : Value::table();
    // A travel hides the standing pet and leaves it to a travelling frame to show the model, so an
    // earlier visit may have ended with the two swapped.
    if (petCount() > 0) setShown({"selectedPetActor", "selectedPetShadow"}, true);
    setShown({"heroEnterFrame", "heroLeaveFrame"}, false);
    currentIndex = 1;
    currentDir = kPetDirLeft;
    // Guards against a second show without a hide between, which would otherwise lose the old
    // players undeleted.
    releasePlayers();
    // The listener keeps the member pointer and reads the player when the notice comes, so it
    // hands onAnimEnd whatever that member holds then.
    auto make = [this](Player* PetInfoWindow::*which) {
        Player* p = Player::New();
        p->addAnimListener({this, [which](Object* self, const std::string& notice) {
                                auto* w = static_cast<PetInfoWindow*>(self);
                                w->onAnimEnd(w->*which, notice);
                            }});
        this->*which = p;
    };
    make(&PetInfoWindow::firstPlayer);
    make(&PetInfoWindow::playerEnter);
    make(&PetInfoWindow::playerLeave);
    onRefreshWnd();
    showOtherWindowByIndex(3);
}

// Stops the delays but not a running move. Its end still reaches arrive, which finds the player
// gone and just clears petIsRunning.
void PetInfoWindow::onHide() {
    setRootVisible(false);
    releasePlayers();
    stopDelays();
}

// Takes each model out of its viewer before deleting it, so the viewer is not left with a dead
// player. Clearing canAnim makes a late end notice do nothing.
void PetInfoWindow::releasePlayers() {
    auto release = [this](Player*& p, const char* viewer) {
        if (!p) return;
        if (auto* v = elem<ui::ActorViewer>(viewer)) p->leaveViewer(v);
        Delete(p);
        p = nullptr;
    };
    release(firstPlayer, "selectedPetActor");
    release(playerEnter, "playerEnter");
    release(playerLeave, "playerLeave");
    canAnim = false;
}

void PetInfoWindow::stopDelays() {
    for (TimerAction* t : {waitForAttack, waitEnterRLAction, waitEnterLRAction})
        if (t) t->stop();
}

// ---- helpers

int PetInfoWindow::petCount() const { return static_cast<int>(petList.len()); }

// Gives nil for an index outside 1 to petCount. With no pets, currentIndex is 1 and the count 0,
// so the refresh methods see nil and return.
Value PetInfoWindow::currentPet() const {
    return currentIndex >= 1 && currentIndex <= petCount() ? petList.get(currentIndex) : Value();
}

Value PetInfoWindow::configOf(const Value& pet) const { return GetDataRow("PetConfig", pet.get("entry")); }

void PetInfoWindow::setShown(const std::vector<const char*>& names, bool shown) {
    for (const char* name : names)
        if (ui::Control* c = mElemList[name]) c->setVisible(shown);
}

// ---- refresh

void PetInfoWindow::onRefreshWnd() {
    refreshFakePet();
    onRefreshInfo();
    onRefreshSkill();
    onRefreshEquip();
    checkEquipResonance();
    refreshMagicStone();
}

// Puts the current pet on firstPlayer, idling. Without a pet or before the players are made it
// changes nothing.
void PetInfoWindow::refreshFakePet() {
    const Value pet = currentPet();
    if (!pet.isTable() || !firstPlayer) return;
    firstPlayer->loadModel(PetSystem::getInstance()->getPetModel(pet.get("entry").toInteger()));
    firstPlayer->changeAction("idle", 1, true);
    firstPlayer->setDir(currentDir);
    if (auto* v = elem<ui::ActorViewer>("selectedPetActor")) firstPlayer->enterViewer(v);
    // Stopping first restarts the wait, so the attack comes a full delay after the latest refresh.
    if (waitForAttack) {
        waitForAttack->stop();
        waitForAttack->run();
    }
}

// With no current pet it returns early and the controls keep what they showed before.
void PetInfoWindow::onRefreshInfo() {
    const Value pet = currentPet();
    if (!pet.isTable()) return;
    petInfo = pet;
    const Value config = configOf(pet);
    const int64_t type = config.get("Type").toInteger(0);
    const int64_t quality = config.get("Quality").toInteger(0);
    // A type other than these three clears the icon, so the last pet's picture does not stay.
    if (ui::Control* icon = mElemList["AttributeIcon"])
        icon->setImage(type == opPetType::strength    ? "liLiang"
                       : type == opPetType::intellect ? "zhiLi"
                       : type == opPetType::agility   ? "minJie"
                                                      : "");
    auto number = [&](const char* field) { return pet.get(field).toString(); };
    auto title = [this](const char* name, const std::string& text) {
        if (ui::Control* c = mElemList[name]) c->setTitle(text);
    };
    title("PetLevel", "Lv " + number("level"));
    title("PetZhanli", Localize_cns("CHAMPION_TEXT_ZHANLI") + ":" + number("combateForce"));
    title("PetHP", Localize_cns("HINTSHENGMING") + ":" + number("max_hp"));
    title("PetHurt", Localize_cns("HINTSHANGHAI") + ":" + number("attack"));
    title("PetHujia", Localize_cns("HUJIA1") + ":" + number("defence"));

    // The name, centred across the band, on a plate at least 80 points wide behind it.
    if (auto* name = elem<ui::RichDisplayer>("petName")) {
        name->clear();
        const std::string text = pet.get("name").isNil() ? std::string() : pet.get("name").toString();
        // The name is data, so its tokens are escaped to appear as plain text instead of changing
        // colour or font.
        name->addText(XmlConverter::parseText(XmlConverter::escapeTokens(text),
                                              {.default_color = PetQualityColor(quality),
                                               .defalut_font = "ht_24_cc",
                                               .no_change_font = true}));
        // The width is known only once the text is in, so the position follows from it.
        const float w = name->layoutWidth();
        const float left = (kPetBandW - w) / 2;
        name->setPos(left, kPetNameY);
        if (ui::Control* plate = mElemList["petQuality"]) {
            static const char* const kPlates[] = {"pinZhi_hui", "pinZhi_lv", "pinZhi_lan", "pinZhi_zi", "pinZhi_jin"};
            const std::string image = quality >= 1 && quality <= 5 ? kPlates[quality - 1] : "";
            // Quality 3 gives pinZhi_lan for a special pet and 02pinZhi_lan for others. A quality
            // outside 1 to 5 has an empty name, which must stay empty and not become a bare 02.
            plate->setImage(config.get("special").toInteger(0) == 1 || image.empty() ? image : "02" + image);
            const float plateW = std::max(w, kPetPlateMinW);
            // A name 40 wide gets a plate of 80 + 52 = 132 starting 26 + 20 = 46 left of it, so 46
            // stick out on both sides. From 80 wide up, the margin is 26 on each side.
            plate->setPos(left - 26 - (plateW - w) / 2, kPetNameY - kPetPlateAbove);
            plate->setSize(plateW + kPetPlateExtraW, kPetPlateH);
        }
    }
    if (auto* pos = elem<ui::RichDisplayer>("pos")) {
        pos->clear();
        // The second of five pets reads 2/5, with the index in its own colour.
        pos->addText(XmlConverter::parseText(
            "#navajowhite24" + std::to_string(currentIndex) + "#rf/" + std::to_string(petCount()),
            {.default_color = "darksalmon", .defalut_font = "ht_20_cc"}));
        const float w = pos->layoutWidth();
        const float left = (kPetBandW - w) / 2;
        pos->setPos(left, kPetPosY);
        if (ui::Control* plate = mElemList["posBG"]) {
            // The plate reaches 16 beyond the text on both sides, so 40 of text gives a plate of
            // 72.
            plate->setPos(left - 16, kPetPosY);
            plate->setSize(w + 32, 25);
        }
    }
    // An activeLevel of 3 shows yellow stars 1 to 3; a missing value counts as 0 and leaves just
    // the grey ones.
    const int64_t stars = pet.get("activeLevel").toInteger(0);
    for (int n = 1; n <= 5; ++n)
        if (ui::Control* star = mElemList[pageControlName("starYellow", n)]) star->setVisible(n <= stars);

    const Value rows = GetDataTable("PetBreakConfig").get(pet.get("entry"));
    // One row stands for one level, so the row count is the highest level. Level 2 of 5 fills the
    // badge to 0.4, and the test for 0 also avoids a division by zero.
    const size_t n = rows.isTable() ? rows.tablePtr()->size() : 0;
    const int64_t c = pet.get("breakThroughLevel").toInteger(0);
    // Full at the last level, and whatever the level for a pet without rows.
    const double fill = n == 0 || static_cast<int64_t>(n) == c ? 1.0 : static_cast<double>(c) / static_cast<double>(n);
    image_set::setBoxProgress(mElemList["breakThroughButton"], "btn_tupo_2", "btn_tupo_1", fill, true);
    if (auto* level = elem<ui::RichDisplayer>("currentBreakThroughLevel")) {
        level->clear();
        level->addText(XmlConverter::parseText(format(Localize_cns("PET_BREAK_THROUGH_LEVEL"), c),
                                               {.default_color = "white", .defalut_font = "HT_20_cc_stroke_blue"}));
    }
    if (ui::Control* linkage = mElemList["friendShipLevel"])
        linkage->setTitle(format(Localize_cns("LEVEL_TO_ACTIVATE"), pet.get("linkageLevel").toInteger(0)));
}

// ---- models

void PetInfoWindow::runIn(Player* player, const char* viewer, const Value& pet, int dir) {
    // Loads a pet into one of the travelling players and lets it run on the spot; the frame's move
    // action does the travelling.
    if (!player) return;
    player->loadModel(PetSystem::getInstance()->getPetModel(pet.get("entry").toInteger()));
    player->changeAction("run", 1, true);
    player->setDir(dir);
    if (auto* v = elem<ui::ActorViewer>(viewer)) player->enterViewer(v);
}

// The attack plays once, so that its end is heard and the model idles again; the delay then waits
// the next 5 seconds.
void PetInfoWindow::playAttack(Player* player, TimerAction* delay) {
    if (!player) return;
    // The attack's name comes from the current pet's config row, so currentIndex must already
    // point at the pet this player shows. The travel methods set it before arrive gets here.
    const Value pet = currentPet();
    // Set before the action starts, so its end is accepted however soon it comes.
    canAnim = true;
    player->changeAction(configOf(pet).get("action").toString(), 1, false);
    // The delay calls back here with itself, so the attacks repeat until stopDelays breaks the
    // chain.
    if (delay) delay->run();
}

void PetInfoWindow::onAnimEnd(Player* player, const std::string& notice) {
    // canAnim is true only while an attack is awaited, so end notices from running or idling are
    // ignored. It is cleared before the idle action starts.
    if (notice != "end" || !canAnim || !player) return;
    canAnim = false;
    player->changeAction("idle", 1, true);
}

// ---- the carousel

void PetInfoWindow::onClickLeft(const Value&) { nextPet(); }
// The left arrow raises the index and sends the models left; the right arrow does the opposite.
void PetInfoWindow::onClickRight(const Value&) { prePet(); }

// Goes on to the following pet, with both models running left. Does nothing during a travel or
// with fewer than two pets.
void PetInfoWindow::nextPet() {
    if (petIsRunning || petCount() <= 1) return;
    const int outgoing = currentIndex;
    // Wraps at the end: with five pets, 2 gives 2 % 5 + 1 = 3 and 5 gives 1.
    const int incoming = currentIndex % petCount() + 1;
    // A delay running out in mid-run would switch a running model to its attack.
    stopDelays();
    setShown({"selectedPetActor", "selectedPetShadow"}, false);
    petIsRunning = true;
    runIn(playerLeave, "playerLeave", petList.get(outgoing), kPetDirLeft);
    runIn(playerEnter, "playerEnter", petList.get(incoming), kPetDirLeft);
    // Remembers which player is due to land, so arrive can tell this travel from one begun before
    // a hide.
    travelling_ = ObjectRef(playerEnter);
    if (heroExitRLAction) heroExitRLAction->run();
    if (heroEnterRLAction) heroEnterRLAction->run();
    setShown({"heroEnterFrame", "heroLeaveFrame"}, true);
    // Changed at the start, though the texts and panels keep the old pet until arrive refreshes
    // them.
    currentIndex = incoming;
}

// The mirror of nextPet, with the players' parts swapped: playerLeave brings the new pet in from
// the left and playerEnter carries the old one out to the right.
void PetInfoWindow::prePet() {
    if (petIsRunning || petCount() <= 1) return;
    const int outgoing = currentIndex;
    // Wraps at the start: with five pets, 1 gives 5 and 3 gives 2.
    const int incoming = currentIndex == 1 ? petCount() : currentIndex - 1;
    stopDelays();
    setShown({"selectedPetActor", "selectedPetShadow"}, false);
    petIsRunning = true;
    runIn(playerLeave, "playerLeave", petList.get(incoming), kPetDirRight);
    runIn(playerEnter, "playerEnter", petList.get(outgoing), kPetDirRight);
    travelling_ = ObjectRef(playerLeave);
    if (heroExitLRAction) heroExitLRAction->run();
    if (heroEnterLRAction) heroEnterLRAction->run();
    setShown({"heroEnterFrame", "heroLeaveFrame"}, true);
    currentIndex = incoming;
}

// Ends a travel: fixes the landed frame on the stage, parks and hides the other, starts the attack
// and refreshes the page.
void PetInfoWindow::arrive(bool leftward) {
    Player* arriving = leftward ? playerEnter : playerLeave;
    // The models of this travel were released by a hide: a new show owns the page now.
    if (!arriving || travelling_.get() != arriving) {
        // The flag is cleared here too, or the arrows would stay blocked after a hide in
        // mid-travel.
        petIsRunning = false;
        return;
    }
    ui::Control* enterFrame = mElemList["heroEnterFrame"];
    ui::Control* leaveFrame = mElemList["heroLeaveFrame"];
    if (leftward) {
        if (enterFrame) enterFrame->setPos(kStageX, kStageY);
        if (leaveFrame) {
            leaveFrame->setPos(kPetRunOutLeftX, kStageY);
            leaveFrame->setVisible(false);
        }
    } else {
        if (enterFrame) {
            enterFrame->setPos(kPetRunOutRightX, kStageY);
            enterFrame->setVisible(false);
        }
        if (leaveFrame) leaveFrame->setPos(kStageX, kStageY);
    }
    // Each travelling player has its own delay, so the next attack goes to the model now on stage.
    playAttack(arriving, leftward ? waitEnterRLAction : waitEnterLRAction);
    petIsRunning = false;
    // The landed model stays in its frame. The refresh also loads the pet into firstPlayer, whose
    // viewer was hidden when the travel began.
    onRefreshWnd();
    currentDir = leftward ? kPetDirLeft : kPetDirRight;
}

// ---- sub-tabs

void PetInfoWindow::showOtherWindowByIndex(int index) {
    // Keeps the index inside the three rows of kPetMenuIcons.
    if (index < 1 || index > 3) return;
    for (int n = 1; n <= 3; ++n) {
        if (ui::Control* panel = mElemList[pageControlName("menu", n) + "_window"]) panel->setVisible(n == index);
        // The comparison serves as the column: 1 for the chosen tab and 0 for the others.
        if (ui::Control* icon = mElemList[pageControlName("menu", n) + "_image"]) icon->setImage(kPetMenuIcons[n - 1][n == index]);
    }
    if (auto* box = elem<ui::CheckBox>(pageControlName("menu", index))) box->setChecked(true);
}

void PetInfoWindow::onMenuClick(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    // The tab number is read from the end of the control's name, so menu2 gives 2. No control or
    // no number gives 0, and nothing changes.
    if (const int n = c ? ui_util::NameEndNumber(c->name()).value_or(0) : 0) showOtherWindowByIndex(n);
}

}  // namespace rpg
