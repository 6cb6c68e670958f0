/*
 * Lays out a strip of four buttons and turns taps into skill requests, a shop window or a leave
 * dialog. Data comes in through layerCall by operation name and is kept in playerData_ and
 * fogForestPoint_ even while the strip is hidden; onShow then paints what was kept. The two skill
 * buttons share useSkill, which checks the kept record before a request is sent. Leaving takes two
 * steps: the activity is asked to stop only after the dialog calls back with a yes.
 */
#include "game/ui/Activity/FogForest/FogForestMenuFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FogForestMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/FogForest.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
}  // namespace

WindowDesc FogForestMenuFrame::describe() {
    // Captions and badges are placed relative to their parent button: a caption at y 72 with
    // height 28 ends at the lower edge of 100, and a badge at x 64 with width 36 ends at the right
    // edge of 100. They let touches through so that a tap on the text still reaches the button.
    return {.path = "Activity/FogForest/FogForestMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Button, .name = "guide_btn", .x = 20, .y = 20, .w = 100, .h = 100, .image = "miWuSenLin_zhiYin",
                 .event_name = E::MouseUp, .fun_index = &FogForestMenuFrame::onClickGuideDoor},
                {.index_type = T::Label, .name = "guide_caption", .parent = "guide_btn", .x = 0, .y = 72, .w = 100, .h = 28,
                 .titleKey = "THE_GUID_DOOR", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
                {.index_type = T::Label, .name = "guide_badge", .parent = "guide_btn", .x = 64, .y = 0, .w = 36, .h = 30,
                 .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .image = "miWuSenLin_daoJUshuZibg",
                 .touchPassThrough = true},
                {.index_type = T::Button, .name = "bless_btn", .x = 150, .y = 20, .w = 100, .h = 100, .image = "miWuSenLin_ShangDi",
                 .event_name = E::MouseUp, .fun_index = &FogForestMenuFrame::onClickGodBless},
                {.index_type = T::Label, .name = "bless_caption", .parent = "bless_btn", .x = 0, .y = 72, .w = 100, .h = 28,
                 .titleKey = "GOD_BLESS_YOU", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
                {.index_type = T::Label, .name = "bless_badge", .parent = "bless_btn", .x = 64, .y = 0, .w = 36, .h = 30,
                 .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .image = "miWuSenLin_daoJUshuZibg",
                 .touchPassThrough = true},
                {.index_type = T::Button, .name = "shop_btn", .x = 300, .y = 20, .w = 160, .h = 100, .image = "miWuSenLin_jiFenSD",
                 .event_name = E::MouseUp, .fun_index = &FogForestMenuFrame::onClickShop},
                {.index_type = T::Label, .name = "shop_caption", .parent = "shop_btn", .x = 0, .y = 72, .w = 160, .h = 28,
                 .titleKey = "HUI_ZHANG_SHANG_DIAN", .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
                {.index_type = T::Label, .name = "shop_point", .parent = "shop_btn", .x = 0, .y = 40, .w = 160, .h = 30,
                 .title = "0", .font = "ht_22_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
                {.index_type = T::Button, .name = "leave_btn", .x = 540, .y = 30, .w = 70, .h = 70, .image = "liaoTianFanHui",
                 .event_name = E::MouseUp, .fun_index = &FogForestMenuFrame::onClickLeave},
            }};
}

void FogForestMenuFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterBottom);
    mRootFrame->setLayer(ui::Layer::Bottom);
    // The buttons do not fill the 640 by 150 strip, so touches that land between them are let
    // through to what lies beneath.
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void FogForestMenuFrame::onShow() {
    BaseWnd::onShow();
    refreshFrame();
}

Value FogForestMenuFrame::layerCall(const std::string& operation, const Value& args) {
    // Operations not named here go on to BaseWnd; the two handled ones return an empty Value.
    if (operation == "setPlayerData") setPlayerData(args);
    else if (operation == "setFogForestPoint") setFogForestPoint(args.toInteger());
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

void FogForestMenuFrame::setPlayerData(const Value& data) {
    // Anything but a table is replaced with an empty one, so the lookups in refreshFrame and
    // useSkill have a table to work on.
    playerData_ = data.isTable() ? data : Value::table();
    if (isVisible()) refreshFrame();
}

void FogForestMenuFrame::setFogForestPoint(int64_t points) {
    // Stored before the visibility test, so points that arrive while the strip is hidden are not
    // lost.
    fogForestPoint_ = points;
    if (isVisible())
        if (ui::Control* c = elem("shop_point")) c->setTitle(std::to_string(points));
}

void FogForestMenuFrame::refreshFrame() {
    // Being public, this can be called while there is no root frame to paint into.
    if (!mRootFrame) return;
    // A badge whose field is absent keeps its last text.
    const Value guide = playerData_.get("skill1"), bless = playerData_.get("skill2");
    if (!guide.isNil())
        if (ui::Control* c = elem("guide_badge")) c->setTitle(std::to_string(guide.toInteger()));
    if (!bless.isNil())
        if (ui::Control* c = elem("bless_badge")) c->setTitle(std::to_string(bless.toInteger()));
    if (ui::Control* c = elem("shop_point")) c->setTitle(std::to_string(fogForestPoint_));
}

// ---- taps

void FogForestMenuFrame::useSkill(const char* chargeField, int skillId) {
    // Without a "finish" field the tap is dropped silently, which is also what happens with the
    // empty table playerData_ starts with. A finish of 0 gets a tip instead.
    const Value finish = playerData_.get("finish");
    if (finish.isNil()) return;
    if (finish.toInteger() == 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("KILL_BOSS_AND_USE_SKILL"));
        return;
    }
    // Only a numeric 0 stops the skill here: with 2 charges the request goes out, and it also goes
    // out when the field is absent. The charge is not lowered locally, so the badge changes only
    // when a new record is set.
    const Value charges = playerData_.get(chargeField);
    if (charges.isNumber() && charges.toInteger() == 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NO_SKILL_POINTS"));
        return;
    }
    sendFogForestUseSkill(skillId);
}

void FogForestMenuFrame::onClickGuideDoor(const Value&) { useSkill("skill1", opFogForestSkillIndex::guideDoor); }

void FogForestMenuFrame::onClickGodBless(const Value&) { useSkill("skill2", opFogForestSkillIndex::godBless); }

void FogForestMenuFrame::onClickShop(const Value&) { WngMrg::getInstance()->showWindow("FogForestExchangeFrame"); }

void FogForestMenuFrame::onClickLeave(const Value&) {
    // Passing this as the target is what brings the answer back through DialogCallBack.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_LEAVE_FOG_FOREST"), this);
}

void FogForestMenuFrame::DialogCallBack(bool result, const Value&) {
    if (!result) return;
    // Looked up when the answer comes, not when the dialog opens, since the activity may be gone
    // by then.
    if (auto* forest = GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin)) forest->requestStop();
}

}  // namespace rpg
