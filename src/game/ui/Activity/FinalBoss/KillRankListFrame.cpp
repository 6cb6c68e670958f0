/*
 * Builds and fills a ranking panel with five fixed rows and a separate block for the last hit. The
 * controls are laid out from a descriptor, and the rows start hidden. Showing the panel sends a
 * request and listens for the update event; the event's arguments are ignored, and refresh reads
 * the ranking from the FinalBoss activity object instead. Row controls are found again by the
 * names that rowName builds, so layout and refresh must use the same suffixes.
 */
#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"

#include <cmath>
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Activity/FinalBoss/BossParts.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using boss_parts::show;
// Indexed by rank minus one, both in the layout and in refresh, so it needs at least kRows
// entries: rank 1 takes "jin" and rank 5 takes "num5_5".
constexpr const char* kRankImages[] = {"jin", "yin", "tong", "num5_4", "num5_5"};
// The top of the last-hit block, 20 below the space kept for the rows: 140 + 5 * 120 + 20 = 760.
// Raising kRows or kRowPitch moves the block down, and it has to stay within the panel's height of
// 950.
constexpr float kLastY = KillRankListFrame::kRowsTop + KillRankListFrame::kRows * KillRankListFrame::kRowPitch + 20;
}  // namespace

WindowDesc KillRankListFrame::describe() {
    WindowDesc d{.path = "Activity/FinalBoss/KillRankListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    const struct {
        const char* name;
        const char* key;
        float x;
    } captions[] = {{"cap_rank", "CHAMPION_RANK", 20},
                    {"cap_name", "PLAYER_NAME_INFO", 230},
                    {"cap_harm", "FINAL_BOSS_TIPS14", 390},
                    {"cap_share", "FINAL_BOSS_TIPS15", 510}};
    for (const auto& c : captions)
        d.controls.push_back({.index_type = T::Label, .name = c.name, .x = c.x, .y = 95, .w = 110, .h = 36, .titleKey = c.key,
                              .font = "ht_24_lc", .color = "gold"});
    for (int i = 1; i <= kRows; ++i) {
        const std::string row = rowName(i);
        // The row is a window that holds its cells through .parent, so cell positions are relative
        // to it and refresh only has to show or hide the row. Row 1 sits at 140 and row 3 at 140 +
        // 2 * 120 = 380; at 110 high, a row leaves a gap of 10 before the next.
        d.controls.push_back({.index_type = T::Window, .name = row, .x = 15, .y = kRowsTop + static_cast<float>(i - 1) * kRowPitch,
                              .w = kRowW, .h = kRowH, .scale_image = "paiMingTiao", .visible = false, .touchPassThrough = true});
        d.controls.push_back({.index_type = T::Label, .name = rowName(i, "_rank"), .parent = row, .x = 15, .y = 20, .w = 70,
                              .h = 70, .image = kRankImages[i - 1], .touchPassThrough = true});
        // The frame is 94 square and the head 88, shifted by 3 on both axes, which centres the
        // head in the frame. The last-hit pair below keeps the same margins.
        d.controls.push_back({.index_type = T::ImageBox, .name = rowName(i, "_frame"), .parent = row, .x = 100, .y = 8,
                              .w = 94, .h = 94, .touchPassThrough = true});
        d.controls.push_back({.index_type = T::ImageBox, .name = rowName(i, "_head"), .parent = row, .x = 103, .y = 11,
                              .w = 88, .h = 88, .touchPassThrough = true});
        d.controls.push_back({.index_type = T::Label, .name = rowName(i, "_name"), .parent = row, .x = 210, .y = 35, .w = 160,
                              .h = 40, .title = "", .font = "ht_22_lc", .color = "white", .touchPassThrough = true});
        d.controls.push_back({.index_type = T::Label, .name = rowName(i, "_harm"), .parent = row, .x = 375, .y = 35, .w = 120,
                              .h = 40, .title = "", .font = "ht_22_lc", .color = "white", .touchPassThrough = true});
        d.controls.push_back({.index_type = T::Label, .name = rowName(i, "_share"), .parent = row, .x = 500, .y = 35, .w = 90,
                              .h = 40, .title = "", .font = "ht_22_lc", .color = "lime", .touchPassThrough = true});
    }
    d.controls.push_back({.index_type = T::Label, .name = "last_caption", .x = 20, .y = kLastY, .w = 200, .h = 40,
                          .titleKey = "LAST_KILL", .font = "ht_26_lc", .color = "gold"});
    d.controls.push_back({.index_type = T::ImageBox, .name = "last_frame", .x = 230, .y = kLastY - 20, .w = 94, .h = 94});
    d.controls.push_back({.index_type = T::ImageBox, .name = "last_head", .x = 233, .y = kLastY - 17, .w = 88, .h = 88});
    d.controls.push_back({.index_type = T::Label, .name = "last_name", .x = 340, .y = kLastY, .w = 260, .h = 40, .title = "",
                          .font = "ht_24_lc", .color = "white"});
    return d;
}

void KillRankListFrame::onLoad() {
    // The element list comes from the template, so "title" and "return" can be looked up only
    // after this call.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("FINAL_BOSS_TIPS13"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &KillRankListFrame::onClickReturn, this);
    createControls();
    // The return button calls nothing but slides_.out(), so hiding the window afterwards depends
    // on the hideWnd handed over here.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void KillRankListFrame::onUnLoad() {
    slides_.release();
}

void KillRankListFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    sendBareRequest(opCodes::C2G_WORLDBOSS_DAMAGE_RANK);
    RegisterEvent(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE, &KillRankListFrame::refresh, this);
}

void KillRankListFrame::onHide() {
    // Has to name the same event, method and object as onShow did, or the hidden window would go
    // on being refreshed.
    UnRegisterEvent(EventDefine::FINAL_BOSS_KILLCOUNT_UPDATE, &KillRankListFrame::refresh, this);
    slides_.hide();
    BaseWnd::onHide();
}

void KillRankListFrame::refresh(const Value&) {
    auto* b = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss);
    // Without the activity object the board is left as it was, rows and last hit included.
    if (!b) return;
    const auto [last, list] = b->GetKillRank();
    PetSystem* pets = PetSystem::getInstance();
    if (list.isTable() && list.len() > 0) {
        // The board has five slots; entries past them are left out.
        for (int i = 1; i <= kRows && static_cast<size_t>(i) <= list.len(); ++i) {
            // The list is read from 1 while kRankImages counts from 0, hence the i - 1 further
            // down.
            const Value e = list.get(i);
            const auto [head, frame] = pets->getPetIconImage(e.get("body").toInteger());
            if (ui::Control* c = elem(rowName(i, "_head"))) c->setImage(head);
            if (ui::Control* c = elem(rowName(i, "_frame"))) c->setImage(frame);
            if (ui::Control* c = elem(rowName(i, "_rank"))) c->setImage(kRankImages[i - 1]);
            if (ui::Control* c = elem(rowName(i, "_name"))) c->setTitle(e.get("name").toString());
            if (ui::Control* c = elem(rowName(i, "_harm"))) c->setTitle(e.get("harm").toString());
            // The share is a fraction. It is brought to two decimals as text, read back and
            // scaled, so 0.25 shows as "25%". Rounding is needed because a product such as 0.29 *
            // 100 lands just under 29 in floating point, and truncation would show 28.
            const double cut = std::stod(GetNumberStrByDecimals(e.get("percent").toNumber(), 2));
            if (ui::Control* c = elem(rowName(i, "_share"))) c->setTitle(std::to_string(std::llround(cut * 100)) + "%");
            show(elem(rowName(i)), true);
        }
        // Rows past a shorter list than the last one would show stale players: they are hidden.
        for (int i = static_cast<int>(list.len()) + 1; i <= kRows; ++i) show(elem(rowName(i)), false);
    } else {
        // An empty list, or a value that is not a table, takes away the rows left from an earlier
        // refresh.
        for (int i = 1; i <= kRows; ++i) show(elem(rowName(i)), false);
    }
    // A body of 0 stands for no last hit. The old images and name are then not overwritten,
    // because the loop at the end hides them.
    const int64_t body = last.get("body").toInteger();
    if (body != 0) {
        const auto [head, frame] = pets->getPetIconImage(body);
        if (ui::Control* c = elem("last_head")) c->setImage(head);
        if (ui::Control* c = elem("last_frame")) c->setImage(frame);
        if (ui::Control* c = elem("last_name")) c->setTitle(last.get("name").toString());
    }
    // The three controls are shown or hidden together; "last_caption" is not among them and stays
    // visible.
    for (const char* name : {"last_head", "last_frame", "last_name"}) show(elem(name), body != 0);
}

void KillRankListFrame::onClickReturn(const Value&) {
    slides_.out();
}

}  // namespace rpg
