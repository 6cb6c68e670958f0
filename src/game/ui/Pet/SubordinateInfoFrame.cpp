/*
 * Lays out the pet screen and runs its life from load to unload, including the sliding change from
 * one pet to another. describe() lists the controls, onLoad() creates them on top of a template,
 * and makeActions() then binds the moves and timers to them, so that order matters. Each showing
 * subscribes to the game events and refreshes everything; hiding ends whatever is still running.
 * The selected pet is petList at the 1-based currentIndex, read through selectedPet(). The action
 * pointers belong to this object, which deletes them in releaseActions().
 */
#include "game/ui/Pet/SubordinateInfoFrame.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/HudEvents.h"
#include "game/ui/Common/AdvanceTree.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// Both origins have the form window/control and are handed to FrameExplodeAction as the place the
// opening and closing animation is tied to; originOf() picks one.
constexpr const char* kMainOrigin = "MainMenuFrame/partner_btn";
constexpr const char* kFieldOrigin = "BrokenHistroyMenuFrame/Pet_btn";

// The equipment slots, each with the parts its area names.
constexpr const char* kSlots[] = {"equip_wuQi", "equip_yiFu", "equip_touKui", "equip_xieZi"};

}  // namespace

// ---- description

WindowDesc SubordinateInfoFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    WindowDesc d{.path = "Pet/SubordinateInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    // Parents stand ahead of the controls that name them, and the loops below append only to
    // containers already listed here. The rest of the class finds controls by these names, so
    // renaming one means changing each lookup too. heroEnterFrame and heroLeaveFrame start hidden
    // with the same position and size as selectedPetActor, since they stand in for it while pets
    // slide in and out.
    d.controls = {
        {.index_type = T::Window, .name = "rootWnd", .x = 0, .y = 0, .w = kWidth, .h = kHeight, .touchPassThrough = true},
        // name and position
        {.index_type = T::Label, .name = "petQuality", .parent = "rootWnd", .x = 254, .y = 76, .w = 132, .h = 57,
         .image = "pinZhi_hui", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "petName", .parent = "rootWnd", .x = 0, .y = 90, .w = kWidth, .h = 30,
         .font = "ht_24_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
        // stage
        {.index_type = T::Label, .name = "scene", .parent = "rootWnd", .x = 20, .y = 140, .w = 600, .h = 420,
         .image = "buXia_wuTai", .touchPassThrough = true},
        {.index_type = T::Label, .name = "selectedPetShadow", .parent = "rootWnd", .x = kStageX + 70,
         .y = kStageY + kStageH / 2 - 20, .w = 140, .h = 40, .image = "yingZi", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "selectedPetActor", .parent = "rootWnd", .x = kStageX, .y = kStageY,
         .w = kStageW, .h = kStageH, .touchPassThrough = true},
        {.index_type = T::Window, .name = "clickForAttack", .parent = "rootWnd", .x = kStageX + 40, .y = kStageY + 40,
         .w = kStageW - 80, .h = kStageH - 60, .event_name = up, .fun_index = &SubordinateInfoFrame::onClickForAttack},
        {.index_type = T::Label, .name = "posBG", .parent = "rootWnd", .x = 264, .y = kPosY, .w = 104, .h = 25,
         .scale_image = "buXia_weiZhiDi", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "pos", .parent = "rootWnd", .x = 0, .y = kPosY, .w = 72, .h = 25,
         .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
        // linkage
        {.index_type = T::Button, .name = "petLinkageBtn", .parent = "rootWnd", .x = 24, .y = 150, .w = 90, .h = 90,
         .image = "buXia_jiBan", .event_name = up, .fun_index = &SubordinateInfoFrame::onPetLinkageClick},
        {.index_type = T::Label, .name = "Button_tips_label", .parent = "rootWnd", .x = 0, .y = 140, .w = 140,
         .h = 140, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "friendShip", .parent = "rootWnd", .x = 24, .y = 240, .w = 90, .h = 24,
         .titleKey = "PET_LINKAGE", .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "friendShipLevel", .parent = "rootWnd", .x = 4, .y = 264, .w = 130, .h = 24,
         .font = "ht_18_cc", .color = "navajowhite", .touchPassThrough = true},
        // awakening
        {.index_type = T::Window, .name = "awakeProcess", .parent = "rootWnd", .x = 245, .y = 136, .w = 150, .h = 30,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "awakeButton", .parent = "rootWnd", .x = 526, .y = 150, .w = 90, .h = 90,
         .event_name = up, .fun_index = &SubordinateInfoFrame::onTouchAwakeSkillInfo},
        {.index_type = T::Label, .name = "awakeButton_label", .parent = "rootWnd", .x = 506, .y = 240, .w = 130,
         .h = 24, .font = "ht_18_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "awakeLevelNotEnough", .parent = "rootWnd", .x = 506, .y = 262, .w = 130,
         .h = 24, .font = "ht_18_cc", .color = "red", .visible = false, .touchPassThrough = true},
        // stats row
        {.index_type = T::Window, .name = "attrWnd", .parent = "rootWnd", .x = 0, .y = 560, .w = kWidth, .h = 100,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "abilityBtn", .parent = "attrWnd", .x = 20, .y = 6, .w = 90, .h = 40,
         .titleKey = "XIANGQING", .font = "ht_20_cc", .color = "white", .scale_image = "anNiu7",
         .event_name = up, .fun_index = &SubordinateInfoFrame::onCheckAbilityInfoBtnClick},
        {.index_type = T::Label, .name = "petType", .parent = "attrWnd", .x = 120, .y = 6, .w = 40, .h = 40,
         .image = "liLiang", .touchPassThrough = true},
        {.index_type = T::Label, .name = "petLevel", .parent = "attrWnd", .x = 166, .y = 6, .w = 90, .h = 40,
         .font = "ht_20_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "petForce", .parent = "attrWnd", .x = 256, .y = 6, .w = 290, .h = 40,
         .font = "ht_20_lc", .color = "orange", .touchPassThrough = true},
        {.index_type = T::Button, .name = "switchBtn", .parent = "attrWnd", .x = 556, .y = 0, .w = 64, .h = 52,
         .image = "qieHuan_lieBiao", .event_name = up, .fun_index = &SubordinateInfoFrame::onClickSwitch},
        {.index_type = T::RichDisplayer, .name = "value_rd", .parent = "attrWnd", .x = 20, .y = 52, .w = 600, .h = 26,
         .font = "ht_20_lc", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "jingYanBar", .parent = "attrWnd", .x = 170, .y = 80, .w = 300, .h = 16,
         .touchPassThrough = true},
        // equipment
        {.index_type = T::Label, .name = "equipInfoBG", .parent = "rootWnd", .x = 20, .y = 662, .w = 600, .h = 74,
         .scale_image = "buXia_zhuangBeiDi", .touchPassThrough = true},
        {.index_type = T::Window, .name = "equipInfoWnd", .parent = "rootWnd", .x = 20, .y = 662, .w = 600, .h = 74,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "equipResonanceSeat", .parent = "rootWnd", .x = 20, .y = 406, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "equipResonanceTitle", .parent = "rootWnd", .x = 0, .y = 496, .w = 130,
         .h = 24, .titleKey = "EQUIP_RESONANCE", .font = "ht_18_cc", .color = "white", .touchPassThrough = true},
        // bottom row
        {.index_type = T::Button, .name = "gift", .parent = "rootWnd", .x = 174, .y = kBottomY, .w = kBottomBtnW,
         .h = 50, .title = " ", .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = up, .fun_index = &SubordinateInfoFrame::onGiftClick},
        {.index_type = T::Button, .name = "invitePreviewBtn", .parent = "rootWnd", .x = 257, .y = kBottomY,
         .w = kBottomBtnW, .h = 50, .title = " ", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7", .event_name = up, .fun_index = &SubordinateInfoFrame::onInvitePreviewClick,
         .visible = false},
        {.index_type = T::Button, .name = "xianJi", .parent = "rootWnd", .x = 340, .y = kBottomY, .w = kBottomBtnW,
         .h = 50, .title = " ", .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
         .event_name = up, .fun_index = &SubordinateInfoFrame::onImmolationBtnClick},
        // list view
        {.index_type = T::ScrollWidget, .name = "scrollView", .parent = "rootWnd", .x = 10, .y = 84, .w = 620, .h = 456,
         .visible = false},
        {.index_type = T::Label, .name = "selector", .parent = "scrollView", .x = 0, .y = 0, .w = 136, .h = 179,
         .image = "kuang_xuanZhong", .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "interactWndStart", .parent = "rootWnd", .x = 500, .y = 240, .w = 10, .h = 10,
         .touchPassThrough = true},
        // frames of their own over the root container
        {.index_type = T::Window, .name = "interactFrame", .x = 316, .y = 280, .w = 250, .h = 220,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "intimateBG", .parent = "interactFrame", .x = 60, .y = 0, .w = 146, .h = 26,
         .scale_image = "buXia_weiZhiDi", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "petIntimate", .parent = "interactFrame", .x = 16, .y = 0, .w = 234,
         .h = 26, .font = "ht_18_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
        {.index_type = T::Button, .name = "interactionBtn", .parent = "interactFrame", .x = 73, .y = 30, .w = 120,
         .h = 110, .event_name = up, .fun_index = &SubordinateInfoFrame::onInteractionBtnClick},
        {.index_type = T::Label, .name = "breakOutEventNotify", .parent = "interactFrame", .x = 73, .y = 30, .w = 120,
         .h = 110, .image = "buXiaXin", .visible = false, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "tips", .parent = "interactFrame", .x = 83, .y = 50, .w = 100, .h = 70,
         .font = "ht_20_lc", .touchPassThrough = true},
        // The skill markers stand in the interaction panel's coordinates (their heights follow the heart).
        {.index_type = T::Window, .name = "skillInfoWnd", .parent = "interactFrame", .x = 0, .y = 0, .w = 250,
         .h = 220, .touchPassThrough = true},
        {.index_type = T::Window, .name = "leftBtnFrame", .x = 0, .y = 300, .w = 70, .h = 100, .touchPassThrough = true},
        {.index_type = T::Button, .name = "pre_btn", .parent = "leftBtnFrame", .x = 6, .y = 5, .w = 60, .h = 90,
         .image = "jianTou_zuo", .event_name = up, .fun_index = &SubordinateInfoFrame::onClickPre},
        {.index_type = T::Window, .name = "rightBtnFrame", .x = 570, .y = 300, .w = 70, .h = 100,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "next_btn", .parent = "rightBtnFrame", .x = 4, .y = 5, .w = 60, .h = 90,
         .image = "jianTou_you", .event_name = up, .fun_index = &SubordinateInfoFrame::onClickNext},
        {.index_type = T::Window, .name = "heroEnterFrame", .x = kStageX, .y = kStageY, .w = kStageW, .h = kStageH,
         .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "playerEnterShadow", .parent = "heroEnterFrame", .x = 70, .y = kStageH / 2 - 20, .w = 140,
         .h = 40, .image = "yingZi", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "playerEnter", .parent = "heroEnterFrame", .x = 0, .y = 0, .w = kStageW,
         .h = kStageH, .touchPassThrough = true},
        {.index_type = T::Window, .name = "heroLeaveFrame", .x = kStageX, .y = kStageY, .w = kStageW, .h = kStageH,
         .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "playerLeaveShadow", .parent = "heroLeaveFrame", .x = 70, .y = kStageH / 2 - 20, .w = 140,
         .h = 40, .image = "yingZi", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "playerLeave", .parent = "heroLeaveFrame", .x = 0, .y = 0, .w = kStageW,
         .h = kStageH, .touchPassThrough = true},
        {.index_type = T::Window, .name = "breakThroughBtnFrame", .x = 520, .y = 406, .w = 110, .h = 120,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "breakThroughButton", .parent = "breakThroughBtnFrame", .x = 10, .y = 0,
         .w = 90, .h = 90, .event_name = up, .fun_index = &SubordinateInfoFrame::onPetBreakThoughClick},
        {.index_type = T::RichDisplayer, .name = "currentBreakThroughLevel", .parent = "breakThroughBtnFrame", .x = 0,
         .y = 92, .w = 110, .h = 26, .font = "HT_20_cc_stroke_blue", .displayFlags = ui::TEXT_HCENTER,
         .touchPassThrough = true},
        {.index_type = T::Window, .name = "resonanceBtnFrame", .x = 20, .y = 406, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "equipResonanceBtn", .parent = "resonanceBtnFrame", .x = 0, .y = 0, .w = 90,
         .h = 90, .image = "buXia_gongMing", .event_name = up, .fun_index = &SubordinateInfoFrame::onEquipResonanceClick},
    };
    // Five stars of 30 fill the 150 wide awakeProcess exactly; star 3 stands at x 60.
    for (int n = 1; n <= 5; ++n) {
        const float x = static_cast<float>(n - 1) * 30;
        d.controls.push_back({.index_type = T::Label, .name = "starGray" + std::to_string(n), .parent = "awakeProcess",
                              .x = x, .y = 0, .w = 30, .h = 30, .image = "xingXing_hui", .touchPassThrough = true});
        // Each yellow star has the same place as its grey one and starts hidden, so the row looks
        // all grey until yellow stars are made visible.
        d.controls.push_back({.index_type = T::Label, .name = "starYellow" + std::to_string(n),
                              .parent = "awakeProcess", .x = x, .y = 0, .w = 30, .h = 30, .image = "xingXing_huang",
                              .visible = false, .touchPassThrough = true});
    }
    // A step of 58 leaves a gap of 2 between markers 56 wide. The fourth runs from 174 to 230,
    // inside the 250 of skillInfoWnd.
    for (int n = 1; n <= 4; ++n)
        // Slot 1 has no marker image; the others draw theirs (dark until the skill markers' refresh).
        d.controls.push_back({.index_type = T::Label, .name = "skillInfo" + std::to_string(n), .parent = "skillInfoWnd",
                              .x = static_cast<float>(n - 1) * 58, .y = 6, .w = 56, .h = 56,
                              .image = n == 1 ? "" : "zb_skillicon_" + std::to_string(n) + "_b",
                              .touchPassThrough = true});
    // One pass per entry of kSlots, so the bound must follow that array. Slots start at x 40, 180,
    // 320 and 460; the last one's name label ends at 592, still inside the 600 wide equipInfoWnd.
    for (int i = 0; i < 4; ++i) {
        const std::string slot = kSlots[i];
        const float x = 40 + static_cast<float>(i) * 140;
        // Makes a label at an offset from the current slot's corner. It reads slot and x by
        // reference, so it is valid only within this pass, and it returns a copy that can be
        // altered before being added.
        auto part = [&](const char* suffix, float dx, float dy, float w, float h) {
            return ElemInfo{.index_type = T::Label, .name = slot + suffix, .parent = "equipInfoWnd", .x = x + dx,
                            .y = 2 + dy, .w = w, .h = h, .touchPassThrough = true};
        };
        ElemInfo background = part("_bg", 0, 0, 70, 70);
        background.image = "zhuangBeiGeZi";
        d.controls.push_back(background);
        // Frame, position and quality labels cover the same 70 by 70 square as the background.
        // They are separate controls so that each layer can be changed by itself.
        d.controls.push_back(part("_kuang", 0, 0, 70, 70));
        d.controls.push_back(part("_pos", 0, 0, 70, 70));
        d.controls.push_back(part("_quality", 0, 0, 70, 70));
        d.controls.push_back(part("_name", 72, 20, 60, 30));
        // The slot's only control that takes a tap. The labels around it pass touches through, so
        // those sharing its square do not block it. All four slots use one handler, which has to
        // tell them apart by the control tapped.
        d.controls.push_back({.index_type = T::Button, .name = slot + "_icon", .parent = "equipInfoWnd", .x = x,
                              .y = 2, .w = 70, .h = 70, .event_name = up,
                              .fun_index = &SubordinateInfoFrame::onEquipIconClick});
        d.controls.push_back(part("_tips_test", 46, 0, 24, 24));
        // The wear hint: the looping "keChuanDai" animation in the slot's corner.
        ElemInfo hint = part("_tips", 46, 0, 24, 24);
        // part() supplies just the name, place and size here; the type is then switched from a
        // label to an animation box.
        hint.index_type = T::AnimBox;
        hint.bAdapteWindow = true;
        hint.anim_name = "keChuanDai";
        hint.overflow = true;
        d.controls.push_back(hint);
        d.controls.push_back(part("_strengthenLevel", 0, 50, 40, 20));
    }
    return d;
}

// ---- life

void SubordinateInfoFrame::init(Args&) {}

// Overlaps with onUnLoad() on purpose of order: whichever runs second finds the action pointers
// already null in releaseActions() and deletes none of them again.
void SubordinateInfoFrame::destory() {
    releasePlayers();
    releaseActions();
}

void SubordinateInfoFrame::onLoad() {
    // This assignment replaces the whole control map, so it must come before createControls(),
    // whose controls are looked up in the same map further down. The title, return and
    // return_title controls are not in describe(); they come from the template.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image name stands for the whole sheet: if it is known, the file is not loaded again on a
    // later load.
    if (!ui.images().has("lieBiao_qmdi")) ui.images().loadFile("ui/pet_main.xml");
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BUXIA"));
    // The template's button is moved by its own width: one 80 wide would start at 640 - 80 - 6 =
    // 554.
    if (ui::Control* close = mElemList["return"]) {
        // Top right, so the bottom row has the window's whole width.
        close->setPos(kWidth - close->width() - 6, 4);
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &SubordinateInfoFrame::OnClickClose, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + "    ");
    createControls();
    // The three buttons share a loop and differ only in their text key. Comparing through
    // std::string matters, because button is a plain character pointer and == between two of those
    // would compare addresses.
    for (const char* button : {"gift", "invitePreviewBtn", "xianJi"})
        if (ui::Control* b = mElemList[button]) b->setTitle(" " + Localize_cns(button == std::string("gift") ? "GIVEGIFT"
                                                                         : button == std::string("xianJi") ? "XIANJI"
                                                                                                           : "INVITE_DIR"));
    if (ui::Control* note = mElemList["awakeLevelNotEnough"])
        note->setTitle("(" + Localize_cns("PET_EQUIPMENT_TIPS5") + ")");
    if (auto* tips = elem<ui::RichDisplayer>("tips")) tips->setRowDistance(0);
    // Has to follow createControls(), since the actions take their controls from mElemList when
    // they are made.
    makeActions();
    buildAdvanceRelation();
    setUpGrid();
    listMode_ = false;
    cellCount = 0;
}

// Actions go first, then the pet data. currentIndex keeps its value, which selectedPet()
// tolerates: with petList empty, every index is out of range and gives null. The advance relation
// is also kept, and onLoad() builds it afresh.
void SubordinateInfoFrame::onUnLoad() {
    releasePlayers();
    releaseActions();
    petList.clear();
    idToIndex.clear();
    entryToIndex.clear();
    controlDataTable.clear();
    petHeadList.clear();
    cellCount = 0;
    listMode_ = false;
}

void SubordinateInfoFrame::makeActions() {
    // Lets makeActions() run again without leaking the previous set.
    releaseActions();
    // Both ends use kStageY, so the frames move only sideways, and all four moves last kSwitchMs.
    // The callback is empty for the moves that carry a pet out, so just the arriving one reports
    // its end.
    auto move = [this](const char* frame, float fromX, float toX, ActionHandler done) {
        return MoveAction::New(mElemList[frame], kSwitchMs,
                               Value::record({{"startX", fromX}, {"startY", kStageY}, {"endX", toX},
                                              {"endY", kStageY}, {"moveType", "inertional"}}),
                               done, this);
    };
    heroEnterRLAction = move("heroEnterFrame", kRunInRightX, kStageX, &SubordinateInfoFrame::enterHeroRLChangeToIdle);
    heroExitRLAction = move("heroLeaveFrame", kStageX, kRunOutLeftX, {});
    // From left to right the two frames swap roles: heroLeaveFrame brings the new pet in and
    // heroEnterFrame carries the old one away. Their names fit only the right-to-left direction,
    // so do not pick a frame by its name.
    heroEnterLRAction = move("heroLeaveFrame", kRunInLeftX, kStageX, &SubordinateInfoFrame::enterHeroLRChangeToIdle);
    heroExitLRAction = move("heroEnterFrame", kStageX, kRunOutRightX, {});
    waitForAttack = TimerAction::New(mElemList["selectedPetActor"], kAttackWaitMs, Value(),
                                     &SubordinateInfoFrame::waitForSelectedAttack, this);
    // Each timer is tied to the actor viewer inside the frame that arrives: playerEnter for right
    // to left, playerLeave for left to right, following the swap above.
    waitEnterRLAction = TimerAction::New(mElemList["playerEnter"], kAttackWaitMs, Value(),
                                         &SubordinateInfoFrame::enterRLChangeToAttack, this);
    waitEnterLRAction = TimerAction::New(mElemList["playerLeave"], kAttackWaitMs, Value(),
                                         &SubordinateInfoFrame::enterLRChangeToAttack, this);
    // interactWndStart is a label of 10 by 10 with no image or text; it serves as the second
    // control of this effect.
    interactFrameShowAction = FrameExplodeAction::New(mElemList["interactFrame"], mElemList["interactWndStart"]);
    makeResonanceEffects();
}

void SubordinateInfoFrame::releaseActions() {
    // The loops go over the addresses of the members, so that the members themselves become null.
    // Going over the plain pointers would clear only copies and leave deleted actions behind for
    // onHide() to use.
    for (MoveAction** m : {&heroEnterRLAction, &heroExitRLAction, &heroEnterLRAction, &heroExitLRAction}) {
        if (*m) Delete(*m);
        *m = nullptr;
    }
    for (TimerAction** t : {&waitEnterRLAction, &waitEnterLRAction, &waitForAttack}) {
        if (*t) Delete(*t);
        *t = nullptr;
    }
    // frameAction is not made in makeActions(). After this release it stays null until
    // SHOW_Action() or OnClickClose() creates it again.
    for (FrameExplodeAction** f : {&frameAction, &interactFrameShowAction}) {
        if (*f) Delete(*f);
        *f = nullptr;
    }
    releaseResonanceEffects();
    finishCountUp();
}

// Index 1 gives the main menu's button; every other value, 0 included, gives the field menu's.
std::string SubordinateInfoFrame::originOf(int index) { return index == 1 ? kMainOrigin : kFieldOrigin; }

void SubordinateInfoFrame::SHOW_Action(int index) {
    // Always rebuilt, because the new index may name another origin than the one the old action
    // was tied to.
    if (frameAction) Delete(frameAction);
    // hideWnd goes in as a callback: OnClickClose() starts hideAction() and never hides the window
    // itself, leaving that to the action.
    frameAction = FrameExplodeAction::New(mRootFrame, originOf(index), Value(), {}, &BaseWnd::hideWnd, this);
    frameAction->showAction();
    showWnd();
}

// Lasts for one showing, as onHide() sets it back to 0. Set it before the window is shown.
void SubordinateInfoFrame::setShowPetEntry(int64_t petEntry) { saveShowPetEntry = petEntry; }

void SubordinateInfoFrame::setSubordinateId(const Value& id) {
    // Stored before showWnd(), so the refresh during onShow() already works with the new id.
    subordinateId = id;
    showWnd();
}

// One table serves both directions, so an event added here is subscribed in onShow() and dropped
// in onHide() without a second list to maintain.
void SubordinateInfoFrame::showEvents(bool on) {
    setHudEvents({{EventDefine::PET_UPDATE, &SubordinateInfoFrame::onPetUpdate},
                  {EventDefine::ITEM_UPDATE, &SubordinateInfoFrame::onItemUpdate},
                  {EventDefine::TASK_UPDATELIST, &SubordinateInfoFrame::onTaskUpdate},
                  {EventDefine::SUCCESS_RATE_UPDATE, &SubordinateInfoFrame::onSuccessRateUpdate},
                  {EventDefine::PET_INTERACT_COUNT, &SubordinateInfoFrame::onPetInteractCount},
                  {EventDefine::PET_INVITE_LIST_UPDATE, &SubordinateInfoFrame::onInviteListUpdate}},
                 this, on);
}

// Events are not heard while the window is hidden, so each showing has to fetch the equipment list
// and redraw in full, not trust what was drawn before.
void SubordinateInfoFrame::onShow() {
    BaseWnd::onShow();
    showEvents(true);
    mRootFrame->setVisible(true);
    getPetEquipCheckList();
    initPlayers();
    if (ui::Control* stage = mElemList["selectedPetActor"]) stage->setVisible(true);
    // Emptied ahead of refreshFrame(), so that no force value from an earlier showing is carried
    // into this one.
    oldForce.reset();
    refreshFrame();
    refreshEquipTips();
}

void SubordinateInfoFrame::onHide() {
    // Comes first, so that no game event can start a refresh while the rest is being taken down.
    showEvents(false);
    finishCountUp();
    saveShowPetEntry = 0;
    // The root must be invisible before the moves are finished below, because their end callbacks
    // rely on finding the window hidden.
    if (mRootFrame) mRootFrame->setVisible(false);
    GuideSystem::getInstance()->clearBtnTipsByIndex(4);
    if (tipPetCount > 0) GuideSystem::getInstance()->showBtnList("pet");
    showFlash = false;
    if (interactFrameShowAction) interactFrameShowAction->finishShowAction();
    // Runs only when the list view is on, so the window leaves that view before it is hidden.
    if (listMode_) onSwitchBtnClick();
    // A switch under way ends here; its completion finds the window hidden and redraws nothing.
    petIsRunning = false;
    // All four are finished, whichever direction was running. The null test covers a window whose
    // actions have been released. releasePlayers() comes after this loop, since the end callbacks
    // belong to moves that carry the players.
    for (MoveAction* m : {heroEnterRLAction, heroExitRLAction, heroEnterLRAction, heroExitLRAction})
        if (m) m->finish();
    releasePlayers();
    stopAttackTimers();
    stopResonanceEffects();
    // The base class closes last here and opens first in onShow(), so the steps of this class run
    // inside its bracket.
    BaseWnd::onHide();
}

// ---- handlers

void SubordinateInfoFrame::OnClickClose(const Value&) {
    petIsRunning = false;
    // A window opened through setSubordinateId() may have no action yet, as that path calls only
    // showWnd(); the main menu origin is then used. Otherwise the existing action is kept, and the
    // window closes towards the place it was opened from.
    if (!frameAction)
        frameAction = FrameExplodeAction::New(mRootFrame, originOf(1), Value(), {}, &BaseWnd::hideWnd, this);
    frameAction->hideAction();
    // The counterpart of the false that SelectEquipmentFrame sets when one of its rows is tapped.
    PetSystem::getInstance()->setNeedToChangePet(true);
}

void SubordinateInfoFrame::onPetUpdate(const Value& args) { refreshByPetUpdate(args); }

// A task change redraws the whole frame, while a change of the invite list below redoes only the
// pet's own information.
void SubordinateInfoFrame::onTaskUpdate(const Value&) { refreshFrame(); }

void SubordinateInfoFrame::onInviteListUpdate(const Value&) { refreshPetInfo(); }

// The answer depends only on whether the entry is a key of the map that onLoad() builds; before
// the first load it is false for every pet.
bool SubordinateInfoFrame::checkCanInvite(int64_t entry) const { return advanceByEntry_.count(entry) != 0; }

// The advance steps of every pet (entry to its targets, hidden ones too).
void SubordinateInfoFrame::buildAdvanceRelation() { advanceByEntry_ = advance_tree::AdvanceRelation(); }

// ---- the selected pet

const Value* SubordinateInfoFrame::selectedPet() const {
    // currentIndex counts from 1. With three pets, 1 gives petList[0] and 3 gives petList[2],
    // while 0 and 4 give null. The returned pointer refers into the vector, so do not keep it
    // across a change of petList.
    if (currentIndex < 1 || currentIndex > static_cast<int>(petList.size())) return nullptr;
    return &petList[static_cast<size_t>(currentIndex - 1)];
}

Value SubordinateInfoFrame::selectedConfig() const {
    const Value* pet = selectedPet();
    // With no pet selected the result is an empty Value and no table is read, so callers should
    // test it before reading fields.
    return pet ? GetDataRow("PetConfig", pet->get("entry")) : Value();
}

Value SubordinateInfoFrame::layerCall(const std::string& operation, const Value& args) {
    // Lets a caller that knows the operation only by name reach SHOW_Action(), with args as the
    // origin index. Other names go on to the base class, so a new operation has to be handled
    // ahead of this fallback.
    if (operation != "SHOW_Action") return BaseWnd::layerCall(operation, args);
    SHOW_Action(static_cast<int>(args.toInteger()));
    // SHOW_Action() returns nothing, so the caller receives an empty Value.
    return Value();
}

}  // namespace rpg
