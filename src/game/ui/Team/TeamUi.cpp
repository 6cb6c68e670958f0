/*
 * Draws what the team's list windows share: player heads, and a full-screen frame with a lazily
 * filled list. A window calls build first, since that finds the scroll area; rows then installs
 * how rows are made and filled, and showRows sets how many there are. Without a scroll area the
 * row calls do nothing, and release returns the frame to that state by clearing the pointer.
 */
#include "game/ui/Team/TeamUi.h"

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg::team_ui {

std::string vipImage(const Value& vipLevel) {
    // Level 3 gives "VIP3"; a negative level gives the empty name just as 0 does.
    const int64_t level = vipLevel.toInteger();
    return level > 0 ? "VIP" + std::to_string(level) : std::string();
}

void fillHead(ui::Control* quality, ui::Control* head, ui::Control* vip, const Value& player) {
    const auto [headImage, qualityImage] = PetSystem::getInstance()->getPetIconImage(player.get("body").toInteger());
    if (quality) quality->setImage(qualityImage), quality->setVisible(true);
    if (head) head->setImage(headImage), head->setVisible(true);
    if (vip) vip->setImage(vipImage(player.get("VipLevel"))), vip->setVisible(true);
}

void ListFrame::build(BaseWnd* window, const char* titleKey, float listY, EventHandler onReturn,
                      EventHandler onRefresh) {
    using T = ui::ControlType;
    ui::Control*& root = window->mRootFrame;
    // This assignment replaces the window's whole element list, so it has to come before
    // CreateElem adds to it.
    window->mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", root, DESIGN_WIDTH, DESIGN_HEIGHT);
    root->setAlign(ui::Align::Center);
    root->setLayer(ui::Layer::Top);
    ElemList& list = window->mElemList;
    if (ui::Control* title = list["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* back = list["return"]) {
        if (ui::Control* caption = list["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, std::move(onReturn), window);
    }
    // The list ends at y 740, 20 points above the refresh button. With listY 140 it is 600 high
    // and its backdrop runs from 132 to 748.
    const float listH = 740 - listY;
    ui_util::CreateElem({{.index_type = T::Label, .name = "listBG", .x = 15, .y = listY - 8, .w = 610, .h = listH + 16,
                          .scale_image = "abcdefgTips02"},
                         {.index_type = T::ScrollWidget, .name = "list", .x = 40, .y = listY, .w = 560, .h = listH},
                         {.index_type = T::Button, .name = "refresh_btn", .x = 235, .y = 760, .w = 170, .h = 64,
                          .titleKey = "BUTTON_SHUAXIN", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                          .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
                          .fun_index = std::move(onRefresh)}},
                        root, list, window);
    scroll = window->elem<ui::ScrollArea>("list");
    slides.make(root, window, &BaseWnd::popShowWnd, {.y = std::nullopt});
}

void ListFrame::rows(std::string prefix, float top, float pitch, std::function<ui::Control*(int)> make,
                     std::function<void(int)> fill) {
    if (!scroll) return;
    // indexOf turns a control's name back into its row number, so the controls that make returns
    // must be named with the prefix followed by that number.
    scroll->setLazyRows({
        .make = std::move(make),
        .fill = [fill = std::move(fill)](int n, ui::Control*) { fill(n); },
        .drop = {},
        .indexOf = [prefix = std::move(prefix)](std::string_view name) { return ui_util::RowOfName(name, prefix); },
    });
    scroll->lazyRows()->setGrid({0, top}, 0, pitch, 1, 0);
}

void ListFrame::showRows(int count, float width, float contentPitch) {
    if (!scroll || !scroll->lazyRows()) return;
    scroll->lazyRows()->setCount(count);
    // Twelve rows at a contentPitch of 100 give 1200 points of content height.
    scroll->setContentSize(width, contentPitch * static_cast<float>(count));
}

void ListFrame::release() {
    slides.release();
    scroll = nullptr;
}

void ListFrame::stop() { slides.stop(); }

void ListFrame::in() { slides.in(); }

void ListFrame::out() { slides.out(); }

}  // namespace rpg::team_ui
