/*
 * Shows a modal window with the title, description and remaining time of one of three buff tiers.
 * The caller stores the tier and its data through setBuffIndex(), which draws nothing itself;
 * onShow() calls refresh() to put them on screen, so the data has to be set before the show. The
 * window leaves by its close button, by a tap beside it or when combat begins.
 */
#include "game/ui/MainMenu/BuffInfoFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kWidth = 520, kHeight = 460;

struct TierTexts {
    const char* name;
    const char* content;
};
constexpr TierTexts kTiers[] = {{"HUNDUNSHIJIE36", "PLAYER_PK_BUFF_CONTENT1"},
                                {"HUNDUNSHIJIE37", "PLAYER_PK_BUFF_CONTENT2"},
                                {"HUNDUNSHIJIE38", "PLAYER_PK_BUFF_CONTENT3"}};

// Tiers count from 1 and the array from 0, so index 1 gives kTiers[0]. Any index outside 1 to 3,
// such as the 0 set by init(), gives null, which refresh() shows as empty texts.
const TierTexts* tierTexts(int index) { return index >= 1 && index <= 3 ? &kTiers[index - 1] : nullptr; }
}  // namespace

std::string BuffInfoFrame::wearOffText(double point) {
    // Each point stands for six minutes: 25 points are 150 minutes, shown as 2 hours and 30
    // minutes. Fractions are cut off, so 0.1 points, 0.6 minutes, already gives the text for zero
    // time.
    const double minutes = point * 6;
    const auto h = static_cast<int>(std::floor(minutes / 60));
    const auto m = static_cast<int>(std::floor(std::fmod(minutes, 60)));
    if (h == 0 && m == 0) return Localize_cns("PLAYER_PK_BUFF_TIME_TIPS1");
    return format(Localize_cns("PLAYER_PK_BUFF_TIME_TIPS"), h, m);
}

// The template gives the frame, its title, its close button and its background.
WindowDesc BuffInfoFrame::describe() {
    return {.path = "MainMenu/BuffInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void BuffInfoFrame::init(Args&) {
    buffIndex = 0;
    buffInfo = Value();
}

void BuffInfoFrame::onLoad() {
    using T = ui::ControlType;
    // Replaces the whole element list with the template's controls, so it has to come before
    // CreateElem adds the window's own.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &BuffInfoFrame::onClickClose, this);
    ui::Control* bg = mElemList["bg"];
    const float w = bg ? bg->size().w : kWidth;
    std::vector<ElemInfo> controls{
        {.index_type = T::RichDisplayer, .name = "context", .x = 40, .y = 95, .w = w, .h = 220, .font = "ht_20_cc",
         .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "time", .x = 40, .y = 240, .w = 440, .h = 65, .font = "ht_24_cc",
         .color = "navajowhite"},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // The tap-beside close is taken only by a modal frame, so the frame is modal before it asks.
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    // Held from load to unload, not just while shown, unlike the modal state, which follows show
    // and hide.
    RegisterEvent(EventDefine::COMBAT_BEGIN, &BuffInfoFrame::onCombatBegin, this);
}

void BuffInfoFrame::onUnLoad() { UnRegisterEvent(EventDefine::COMBAT_BEGIN, &BuffInfoFrame::onCombatBegin, this); }

void BuffInfoFrame::onShow() {
    BaseWnd::onShow();
    // Needed at each show, because onHide() takes the modal state away.
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refresh();
}

void BuffInfoFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void BuffInfoFrame::setBuffIndex(int index, const Value& info) {
    buffIndex = index;
    buffInfo = info;
}

void BuffInfoFrame::onClickClose(const Value&) { hideWnd(); }

void BuffInfoFrame::onCombatBegin(const Value&) { WngMrg::getInstance()->removeShowStatck(this); }

void BuffInfoFrame::refresh() {
    const TierTexts* tier = tierTexts(buffIndex);
    if (ui::Control* title = elem("title"))
        title->setTitle(tier ? format(Localize_cns("HUNDUNSHIJIE35"), Localize_cns(tier->name)) : "");
    if (auto* context = elem<ui::RichDisplayer>("context")) {
        // The window can be shown again without a reload, so the previous tier's text has to go
        // first.
        context->clear();
        const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_cc"};
        context->addText(XmlConverter::parseText(tier ? Localize_cns(tier->content) : "", style));
        context->scrollToLastRow();
        // The height comes from the rows just laid out, so this must follow addText().
        context->setSize(context->layoutWidth(), context->allRowsHeight() + 10);
    }
    const Value point = buffInfo.get(3).get("point");
    // The points are read from entry 3 of the buff data; if they are no number, the time line
    // stays empty.
    if (ui::Control* time = elem("time")) time->setTitle(point.isNumber() ? wearOffText(point.toNumber()) : "");
}

}  // namespace rpg
