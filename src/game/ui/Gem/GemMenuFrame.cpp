/*
 * Builds the magic-stone menu from a table of controls and turns its taps into window changes.
 * onLoad creates the controls and the show and hide animation, and onShow registers two events and
 * then reads the activity state once, so the banner is right before a broadcast arrives. From then
 * on refreshTips keeps the banner in step with the server events. The pack button opens no window
 * itself: it sends a request, and onRecvLevels opens the rooms window once the levels come in.
 */
#include "game/ui/Gem/GemMenuFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemUpdateFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kMnW = DESIGN_WIDTH;
// The x is half of what the 520-wide button leaves free, so both margins are equal; a design width
// of 640 would give (640 - 520) / 2 = 60.
constexpr float kMnBigW = 520, kMnBigH = 150, kMnBigX = (kMnW - kMnBigW) / 2;
constexpr const char* kMnBigFont = "ht_33_cc_stroke_2_ublack";
constexpr const char* kMnHintFont = "ht_18_lc";
}  // namespace

WindowDesc GemMenuFrame::describe() {
    return {
        .path = "Gem/GemMenuFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "topPicture", .x = 120, .y = 90, .w = 400, .h = 120,
             .scale_image = "moDaoShiDi"},
            {.index_type = T::Button, .name = "GemInlay_btn", .x = kMnBigX, .y = 220, .w = kMnBigW, .h = kMnBigH,
             .titleKey = "GEN_TIPS12", .font = kMnBigFont, .color = "navajowhite", .image = "anNiu_daKuang",
             .event_name = E::MouseUp, .fun_index = &GemMenuFrame::onOpenInlay},
            {.index_type = T::RichDisplayer, .name = "tips1", .x = 0, .y = 375, .w = kMnW, .h = 30,
             .displayFlags = ui::TEXT_HCENTER},
            {.index_type = T::Button, .name = "GemPack_btn", .x = kMnBigX, .y = 420, .w = kMnBigW, .h = kMnBigH,
             .titleKey = "UPDATE_MAGIC_STONE", .font = kMnBigFont, .color = "navajowhite", .image = "anNiu_daKuang",
             .event_name = E::MouseUp, .fun_index = &GemMenuFrame::onOpenPack},
            {.index_type = T::Label, .name = "updateActived", .x = 0, .y = 575, .w = kMnW, .h = 40,
             .scale_image = "tiaoDi", .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "updateActivedTips", .x = 0, .y = 580, .w = kMnW, .h = 30,
             .titleKey = "MAGIC_STONE_RATE_UP_TIPS", .font = "ht_22_cc_stroke_ublack", .color = "lime",
             .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "tips2", .x = 0, .y = 620, .w = kMnW, .h = 30,
             .displayFlags = ui::TEXT_HCENTER},
            {.index_type = T::Button, .name = "GemStove", .x = kMnBigX, .y = 660, .w = kMnBigW, .h = kMnBigH,
             .titleKey = "GOD_GEM_STOVE", .font = kMnBigFont, .color = "navajowhite", .image = "anNiu_daKuang",
             .event_name = E::MouseUp, .fun_index = &GemMenuFrame::onOpenGemStove, .visible = false},
            {.index_type = T::RichDisplayer, .name = "tips3", .x = 0, .y = 815, .w = kMnW, .h = 30,
             .displayFlags = ui::TEXT_HCENTER},
        },
    };
}

// ---- life

void GemMenuFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GEN_TIPS1"));
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + "    ");
        ui_util::SubscribeEvent(back, E::MouseUp, &GemMenuFrame::onclose, this);
    }
    createControls();
    WriteRichText(elem("tips1"), "#GANTANHAO" + Localize_cns("MAGIC_STONE_TIPS3"), "ublack", kMnHintFont);
    WriteRichText(elem("tips2"), "#GANTANHAO" + Localize_cns("MAGIC_STONE_TIPS1"), "ublack", kMnHintFont);
    // The animation is handed hideWnd as its callback, which is why onclose starts hideAction and
    // does not hide the window itself.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/gem"), Value(), {}, &BaseWnd::hideWnd,
                                       this);
    showBanner(false);
    if (ui::Control* stove = elem("GemStove")) stove->setVisible(false);
}

void GemMenuFrame::onUnLoad() {
    // The pointer is cleared after the delete because onShow, onHide and onclose test it before
    // use.
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

void GemMenuFrame::onShow() {
    // The same event and method pairs are unregistered in onHide. While the window is hidden a
    // level update therefore does not reach onRecvLevels and cannot open the rooms window.
    RegisterEvent(EventDefine::MAGIC_STONE_LEVEL_UPDATE, &GemMenuFrame::onRecvLevels, this);
    RegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &GemMenuFrame::refreshTips, this);
    if (explode_) explode_->showAction();
    BaseWnd::onShow();
    // A bonus may have begun or ended while the window was hidden and its events were not
    // registered, so the state is read afresh here.
    refreshFrame();
}

void GemMenuFrame::onHide() {
    UnRegisterEvent(EventDefine::MAGIC_STONE_LEVEL_UPDATE, &GemMenuFrame::onRecvLevels, this);
    UnRegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &GemMenuFrame::refreshTips, this);
    if (explode_) explode_->stop();
    BaseWnd::onHide();
}

// ---- refresh

void GemMenuFrame::refreshFrame() {
    showBanner(ActivitySystem::getInstance()->isPlayActivityBegin(opActiitiesIndex::MagicStone));
}

void GemMenuFrame::showBanner(bool shown) {
    // The strip and its text are separate controls and must switch together, since bannerShown
    // judges by the strip alone.
    for (const char* part : {"updateActived", "updateActivedTips"})
        if (ui::Control* c = elem(part)) c->setVisible(shown);
}

bool GemMenuFrame::bannerShown() const {
    const ui::Control* banner = mElemList["updateActived"];
    return banner && banner->isVisible();
}

void GemMenuFrame::refreshTips(const Value& args) {
    // Server events other than the two bonus ones pass through here too and leave the banner as it
    // is.
    const int64_t event = args.get("serverEvent").toInteger();
    if (event == ConfigServerEvent::MAGIC_STONE_SUCCESS_BEGIN) showBanner(true);
    else if (event == ConfigServerEvent::MAGIC_STONE_SUCCESS_END) showBanner(false);
}

// ---- handlers

void GemMenuFrame::onOpenInlay(const Value&) { pushShowWnd("GemInlayFrame"); }

void GemMenuFrame::onOpenPack(const Value&) {
    // Just the request goes out here; the rooms window waits for MAGIC_STONE_LEVEL_UPDATE, so it
    // does not open on levels that have yet to arrive.
    sendMagicStoneInstruct();
}

// The levels are set before the push, so the rooms window already holds them when it is shown. If
// the window cannot be had, nothing opens.
void GemMenuFrame::onRecvLevels(const Value& args) {
    auto* rooms = WngMrg::getInstance()->getWindow<GemUpdateFrame>("GemUpdateFrame");
    if (!rooms) return;
    rooms->setAllLevel(args.get("allLevel"));
    pushShowWnd("GemUpdateFrame");
}

void GemMenuFrame::onOpenGemStove(const Value&) { pushShowWnd("GemStoveFrame"); }

void GemMenuFrame::onOpenPower(const Value&) { pushShowWnd("GemPowerFrame"); }

void GemMenuFrame::onclose(const Value&) {
    // Without the animation there is nobody to call hideWnd, so it is called directly.
    if (explode_) explode_->hideAction();
    else hideWnd();
}

}  // namespace rpg
