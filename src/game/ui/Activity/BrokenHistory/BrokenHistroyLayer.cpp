/*
 * Draws the information bar at the bottom of the screen: kill digits, current reward tab, crowd
 * level, power cost and countdown. onRefresh pulls all of it from the field activity and the
 * robber configuration, once on show and again on each ROBBER_FRAME_UPDATE while the bar is
 * visible. Each refresh also restarts the countdown, and when that runs out onTick asks the server
 * for an update. The kill digits are controls made on demand, and digitsMade_ has to match what
 * exists in the loaded window.
 */
#include "game/ui/Activity/BrokenHistory/BrokenHistroyLayer.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// The result can be null when the activity is absent, so callers have to check it.
BrokenHistoryActivity* barField() { return GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); }

// The reward tab's title key (tabs 1 to 4); "" for any other.
const char* rewardTabKey(int64_t tab) {
    static const char* const keys[] = {"ZHUANGBEISUCAI", "HUWEIYINGHUN", "JINBI", "WANGZHEYINGHUN"};
    return tab >= 1 && tab <= 4 ? keys[tab - 1] : "";
}
}  // namespace

WindowDesc BrokenHistroyLayer::describe() {
    // The kill digits are missing from this list because their number depends on the count;
    // drawKills creates them. Labels with an empty title are filled by onRefresh.
    return {
        .path = "Activity/BrokenHistory/BrokenHistroyLayer",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "bg", .x = 0, .y = 0, .w = kWidth, .h = kHeight, .image = "hunDunXinXiDi"},
            {.index_type = T::Label, .name = "prize_title", .x = 250, .y = 8, .w = 260, .h = 30, .title = "",
             .font = "ht_20_lc_stroke", .color = "gold"},
            {.index_type = T::Label, .name = "kill_caption", .x = 10, .y = kDigitY, .w = 80, .h = kDigitH,
             .titleKey = "HUNDUNSHIJIE17", .font = "ht_20_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = "people_caption", .x = 10, .y = 56, .w = 100, .h = 34,
             .titleKey = "HUNDUNSHIJIE46", .font = "ht_20_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = "people_count", .x = 110, .y = 56, .w = 50, .h = 34, .title = "0",
             .font = "ht_20_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = "people_tip", .x = 160, .y = 56, .w = 110, .h = 34, .title = "",
             .font = "ht_20_lc_stroke", .color = "cyan"},
            {.index_type = T::Label, .name = "count_down", .x = 250, .y = 40, .w = 260, .h = 26,
             .titleKey = "COUNT_DOWN", .font = "ht_20_lc_stroke", .color = "white"},
            {.index_type = T::RichDisplayer, .name = "cost_text", .x = 250, .y = 66, .w = 260, .h = 30,
             .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
            {.index_type = T::Button, .name = "double_btn", .x = 515, .y = 15, .w = 115, .h = 70,
             .titleKey = "SHOUYIFANBEI", .font = "ht_20_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BrokenHistroyLayer::onClickDouble},
        },
    };
}

// The best player count is read once here, so the colour threshold and the crowd scale stay fixed
// for the life of the window.
void BrokenHistroyLayer::init(Args&) { bestPlayerCount_ = configRobber().bestPlayerCount.toInteger(); }

void BrokenHistroyLayer::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // drawCrowd paints with kCrowdImage, so its image file must be loaded by then; the check
    // avoids loading it again when another window already did.
    if (!ui.images().has(kCrowdImage)) ui.images().loadFile("ui/map_events.xml");
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, (DESIGN_WIDTH - kWidth) / 2, DESIGN_HEIGHT - kHeight);
    mRootFrame->setLayer(ui::Layer::Bottom);
    createControls();
    // Freshly created controls include no digits. A count left from an earlier load would make
    // drawKills look for controls that are gone instead of creating them.
    digitsMade_ = 0;
    writeCost(configRobber().power);
}

void BrokenHistroyLayer::onUnLoad() {
    // The countdown stops first so that onTick no longer runs once the controls are gone.
    countdown_.stop();
    digitsMade_ = 0;
}

void BrokenHistroyLayer::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // The direct call fills the bar at once instead of waiting for the next event. The
    // registration is undone in onHide, so a hidden bar does not redraw or restart its countdown.
    onRefresh();
    RegisterEvent(EventDefine::ROBBER_FRAME_UPDATE, &BrokenHistroyLayer::onRefresh, this);
}

void BrokenHistroyLayer::onHide() {
    countdown_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    UnRegisterEvent(EventDefine::ROBBER_FRAME_UPDATE, &BrokenHistroyLayer::onRefresh, this);
    BaseWnd::onHide();
}

// Differs from onHide only in case, but does another job: it takes the window off the manager's
// show stack, while onHide does the cleanup when the window is hidden.
void BrokenHistroyLayer::onHIDE() { WngMrg::getInstance()->removeShowStatck(this); }

void BrokenHistroyLayer::onRefresh(const Value&) {
    BrokenHistoryActivity* field = barField();
    // Without the activity the bar keeps its last content and the countdown is not started.
    if (!field) return;
    const Value kills = field->GetKillCount();
    drawKills(kills.isNumber() ? kills.toInteger() : 0);

    auto [area, tab, room] = field->getCurRoom();
    // When no room is set yet, the activity's dataList supplies it, with the area in element 1 and
    // the tab in element 2. The pair is stored with setCurRoom for later use, and if the tab is
    // still unknown the title stays as it was.
    if (tab.isNil()) {
        const Value target = field->getActivityData().get("dataList");
        tab = target.get(2);
        if (!tab.isNil()) field->setCurRoom(target.get(1), tab);
    }
    if (!tab.isNil()) {
        std::string prize = Localize_cns("SKYTOWER_CURPRIZE") + Localize_cns(rewardTabKey(tab.toInteger()));
        if (field->getMultiple() > 1) prize += "(" + format(Localize_cns("MULTIPLE"), field->getMultiple()) + ")";
        if (ui::Control* title = elem("prize_title")) title->setTitle(prize);
    }

    const Value info = field->GetBrokenHistoryInfo();
    const Value people = info.get("personCount");
    const int64_t count = people.isNumber() ? people.toInteger() : 0;
    if (ui::Control* label = elem("people_count")) label->setTitle(std::to_string(count));
    if (ui::Control* tip = elem("people_tip")) {
        // The comparison is strict: with a best count of 50, 50 players still show the cyan text
        // and 51 turn it red.
        const bool crowded = count > bestPlayerCount_;
        tip->setTitle(Localize_cns(crowded ? "HUNDUNSHIJIE29" : "HUNDUNSHIJIE28"));
        tip->setTitleColor(ui::colorByName(crowded ? "red" : "cyan"));
    }
    drawCrowd(count);
    // A double multiple of 0 leaves the plain cost, and 1 doubles it: a power of 10 is then shown
    // as 20.
    writeCost(configRobber().power * (field->getDoubleMultiple() + 1));

    // The end time must be set before the countdown starts, because onTick subtracts from it. It
    // is a moment on the server clock, not a duration.
    updateTime_ = info.get("Time").toInteger();
    countdown_.start(&BrokenHistroyLayer::onTick, this);
}

void BrokenHistroyLayer::onTick(double) {
    // The rest is worked out anew from the server clock on each tick, so late or skipped ticks
    // cause no drift.
    const int64_t left = updateTime_ - GetServerTime();
    ui::Control* line = elem("count_down");
    if (left <= 0) {
        // Stopping before the request means one expiry sends one request rather than one per tick.
        // The next onRefresh starts the countdown again.
        countdown_.stop();
        if (line) line->setTitle(Localize_cns("COUNT_DOWN") + "00:00:00");
        sendBareRequest(opCodes::C2G_ROBBER_UPDATE_MSG);
        return;
    }
    if (line) line->setTitle(Localize_cns("COUNT_DOWN") + fieldClockText(left));
}

void BrokenHistroyLayer::drawKills(int64_t kills) {
    // All digits are hidden first, so a drop from 120 to 7 does not leave the old second and third
    // digits standing.
    for (int i = 1; i <= digitsMade_; ++i)
        if (ui::Control* digit = elem("kill_num" + std::to_string(i))) digit->setVisible(false);
    // A negative count is drawn as 0, which keeps a minus sign out of the image names and
    // guarantees at least one digit.
    const std::string digits = std::to_string(std::max<int64_t>(kills, 0));
    for (size_t i = 0; i < digits.size(); ++i) {
        const std::string name = "kill_num" + std::to_string(i + 1);
        // Existing digits are reused and only the missing ones are made: going from 99 to 100 adds
        // just kill_num3, at kDigitX + 2 * kDigitPitch. The names therefore run without gaps from
        // 1 to digitsMade_.
        if (static_cast<int>(i) >= digitsMade_) {
            const ElemInfo digit{.index_type = T::ImageBox, .name = name, .x = kDigitX + kDigitPitch * static_cast<float>(i),
                                 .y = kDigitY, .w = kDigitW, .h = kDigitH};
            ui_util::CreateElem({digit}, mRootFrame, mElemList, this);
            digitsMade_ = static_cast<int>(i) + 1;
        }
        if (ui::Control* digit = elem(name)) {
            digit->setImage("num4_" + std::string(1, digits[i]));
            digit->setVisible(true);
        }
    }
}

// The share is the crowd against twice the best count: half full at the best count. A best count
// of 0 draws an empty bar, and a crowd above twice the best a full one.
void BrokenHistroyLayer::drawCrowd(int64_t people) {
    ui::Control* box = elem("bg");
    if (!box) return;
    const int64_t twice = bestPlayerCount_ * 2;
    // With a best count of 50, 25 people give 0.25, 50 give 0.5 and 120 are clamped to 1.0. The
    // casts matter, since integer division would give 0 for every crowd below twice the best.
    crowdShare_ = twice > 0 ? std::clamp(static_cast<double>(people) / static_cast<double>(twice), 0.0, 1.0) : 0.0;
    auto image = image_set::createImageWithName(kCrowdImage);
    image_set::beginDraw(image);
    if (crowdShare_ > 0) image_set::drawImageProgress(kCrowdImage, crowdShare_, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(box, *image, kCrowdX, kCrowdY);
    box->setImage("hunDunXinXiDi");
}

void BrokenHistroyLayer::writeCost(int64_t cost) {
    auto* line = elem<ui::RichDisplayer>("cost_text");
    if (!line) return;
    static const XmlStyle style{.default_color = "lime", .defalut_font = "ht_20_lc_stroke", .no_change_font = true};
    // The text is added to what the line already holds, so it is cleared first; otherwise every
    // refresh would append another cost.
    line->clear();
    line->addText(XmlConverter::parseText(format(Localize_cns("XIAOHAOTILI"), cost), style));
}

void BrokenHistroyLayer::onClickDouble(const Value&) { WngMrg::getInstance()->showWindow("BHDoubleUseFrame"); }

std::vector<std::pair<std::string, float>> BrokenHistroyLayer::shownDigits() const {
    std::vector<std::pair<std::string, float>> out;
    // Hidden leftovers are skipped, so after a drop from 120 to 7 the result has one pair,
    // "num4_7" at kDigitX. The pairs run from left to right.
    for (int i = 1; i <= digitsMade_; ++i)
        if (ui::Control* d = mElemList["kill_num" + std::to_string(i)]; d && d->isVisible())
            out.emplace_back(d->image(), d->x());
    return out;
}

}  // namespace rpg
