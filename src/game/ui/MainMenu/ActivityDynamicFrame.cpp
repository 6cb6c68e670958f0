/*
 * Keeps a small row of offer buttons on the map screen in step with a table of tests and actions.
 * init() fills the table, onLoad() makes one button per entry plus the ring, and refresh() decides
 * which of them show and where. Two groups of events drive it: the life events, taken from init()
 * on, bring the window up, and the show events, taken only while it is shown, refresh it or slide
 * it for the notice banner. The table key doubles as the control name, which links a click to its
 * action.
 */
#include "game/ui/MainMenu/ActivityDynamicFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/MainMenu/MainMenuFrame.h"
#include "game/ui/MainMenu/MainMenuStateFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr const char* kPowerKey = "lingtili";
constexpr const char* kRing = "lingqu";
constexpr float kMadeSize = 120, kFrameMargin = 30, kButtonGap = 5;
}  // namespace

bool ActivityDynamicFrame::canGetPower() {
    // The run mode is checked before anything else, so outside GAME_NORMAL not even
    // ingoreClientResult brings the button up. Without a welfare activity the offer does not
    // stand.
    if (GAME_MODE != GAME_NORMAL) return false;
    if (ingoreClientResult) return true;
    auto* welfare = GetActivityAs<WelfareActivity>(ActivityDefine::Welfare);
    return welfare && welfare->isShowGetPower();
}

// The buttons follow the button table; the ring stands over the stamina button.
WindowDesc ActivityDynamicFrame::describe() {
    return {.path = "MainMenu/ActivityDynamicFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
}

void ActivityDynamicFrame::init(Args&) {
    // Has to be filled before onLoad(), which makes controls only for the entries it finds here.
    buttons = {
        {kPowerKey,
         {.image = "lingQuTiLi",
          .test = &ActivityDynamicFrame::canGetPower,
          .action = [] {
              sendRoleGetPower();
          },
          .order = 1}},
    };
    lifeEvents(true);
}

void ActivityDynamicFrame::destory() {
    lifeEvents(false);
    slides_.release();
}

void ActivityDynamicFrame::onLoad() {
    using T = ui::ControlType;
    ui_util::SetFrameSize(mRootFrame, kMadeSize, kMadeSize, kX, kUpY);
    mRootFrame->setAlign(ui::Align::LeftTop, kX, kUpY);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    std::vector<ElemInfo> controls;
    for (const auto& [key, row] : buttons)
        controls.push_back({.index_type = T::Button, .name = key, .x = 0, .y = 0, .image = row.image,
                            .event_name = ui::UiEvent::MouseUp, .fun_index = &ActivityDynamicFrame::onClickButton});
    // The ring reaches from -15 to 105 in both directions and lies in the top layer over the
    // stamina button, so it lets touches through for the button to get the tap.
    controls.push_back({.index_type = T::AnimBox, .name = kRing, .x = -15, .y = -15, .w = kMadeSize, .h = kMadeSize,
                        .bAdapteWindow = true, .anim_name = "guideYuan", .layer = ui::Layer::Top,
                        .touchPassThrough = true, .overflow = true});
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    slides_.make(mRootFrame, kX, kUpY, kDownY);
}

void ActivityDynamicFrame::onUnLoad() {
    lifeEvents(false);
    slides_.release();
}

void ActivityDynamicFrame::lifeEvents(bool on) {
    // Both state events share a handler that ignores its arguments, so it does not matter which of
    // them arrived.
    setHudEvents({{EventDefine::STATE_ACTIVE, &ActivityDynamicFrame::onStateActive},
                  {EventDefine::STATE_DEACTIVE, &ActivityDynamicFrame::onStateActive},
                  {EventDefine::HERO_ENTER_GAME, &ActivityDynamicFrame::onEnterGame}},
                 this, on);
}

void ActivityDynamicFrame::showEvents(bool on) {
    setHudEvents({{EventDefine::HERO_INFO_UPDATE, &ActivityDynamicFrame::refresh},
                  {EventDefine::GAME_SERVER_EVENT_BROADCAST, &ActivityDynamicFrame::onServerEvent},
                  {EventDefine::NOTICE_FRAME_SHOW, &ActivityDynamicFrame::onNoticeShow},
                  {EventDefine::NOTICE_FRAME_HIDE, &ActivityDynamicFrame::onNoticeHide}},
                 this, on);
}

void ActivityDynamicFrame::onShow() {
    BaseWnd::onShow();
    Value hero = GetHeroPropertyInfo();
    // Without hero data the window hides again before it takes the show events, so refresh() is
    // not run for a hero that is not there.
    if (!hero.isTable()) {
        hideWnd();
        return;
    }
    showEvents(true);
    mRootFrame->setVisible(true);
    refresh();
}

void ActivityDynamicFrame::onHide() {
    // The events go first, so no notice or hero update reaches the window while it is being taken
    // down; the slide is stopped for the same reason.
    showEvents(false);
    if (mRootFrame) mRootFrame->setVisible(false);
    slides_.stop();
    BaseWnd::onHide();
}

void ActivityDynamicFrame::onStateActive(const Value&) { showOnlyInBaseMapState(this); }

void ActivityDynamicFrame::onEnterGame(const Value&) { showWnd(); }

void ActivityDynamicFrame::onServerEvent(const Value& args) {
    const int64_t event = args.get("serverEvent").toInteger();
    // Only the start and end of the stamina claim can change this row; other broadcasts are
    // ignored.
    if (event == ConfigServerEvent::BEGIN_GET_POWER || event == ConfigServerEvent::END_GET_POWER) refresh();
}

void ActivityDynamicFrame::onNoticeShow(const Value&) { slides_.down(); }
void ActivityDynamicFrame::onNoticeHide(const Value&) { slides_.up(); }

void ActivityDynamicFrame::onClickButton(const Value& args) {
    auto it = buttons.find(args.get("name").toString());
    // The action is tested as well as the key, since calling an empty std::function throws.
    if (it != buttons.end() && it->second.action) it->second.action();
}

void ActivityDynamicFrame::onClickChongzhi(const Value&) { Icon_OpenLoadedWindows("TimeLimitRecharge"); }

void ActivityDynamicFrame::refresh(const Value&) {
    if (!mRootFrame) return;
    // Points into the button table, which must not change while this function runs. The table is
    // sorted by key, and the stable sort keeps that sequence for buttons of equal order.
    std::vector<std::pair<std::string, const ButtonRow*>> shown;
    for (const auto& [key, row] : buttons) {
        if (row.test && row.test()) shown.emplace_back(key, &row);
        // Everything is hidden first and only the buttons that pass are shown again, so an offer
        // that ended disappears. An entry without a test never shows.
        if (ui::Control* button = elem(key)) button->setVisible(false);
    }
    if (ui::Control* ring = elem(kRing)) ring->setVisible(false);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    float w = 0, h = 0;
    for (const auto& [key, row] : shown) {
        ui::Control* button = elem(key);
        if (!button) continue;
        // Sized by its image, which the image set may register after the row was made.
        if (const ui::ImageInfo* image = ui::UiSystem::get().images().findFor(row->image, ui::ControlType::Button))
            button->setSize(image->w, image->h);
        button->setPos(w + kButtonGap, 0);
        w += button->size().w;
        h = std::max(h, button->size().h);
        button->setVisible(true);
    }
    ui::Control* power = elem(kPowerKey);
    // Checked after the loop, because only then is it settled whether the stamina button shows.
    if (ui::Control* ring = elem(kRing); ring && power && power->isVisible()) ring->setVisible(true);
    // One button of 100 by 90 gives a frame of 130 by 120; with no button shown, 30 by 30 remains.
    mRootFrame->setSize(w + kFrameMargin, h + kFrameMargin);
    mRootFrame->setAlign(ui::Align::LeftTop, kX, kUpY);
}

}  // namespace rpg
