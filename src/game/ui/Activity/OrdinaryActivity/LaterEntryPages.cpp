/*
 * Builds a titled panel for an entry page and switches its visibility with the page. The element
 * names come from the page name, so pages sharing a root frame keep their elements apart.
 */
#include "game/ui/Activity/OrdinaryActivity/LaterEntryPages.h"

#include "engine/ui/Control.h"

namespace rpg {

LaterEntryPage::LaterEntryPage(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow, std::string name,
                               std::string titleKey, bool repaints)
    : ActivityBaseWnd(host, rootFrame, rootWindow),
      name_(std::move(name)),
      titleKey_(std::move(titleKey)),
      repaints_(repaints) {}

void LaterEntryPage::onLoad() {
    using T = ui::ControlType;
    // For the name "CampWarWindow" this creates "CampWarWindow_panel" and "CampWarWindow_name".
    // The panel starts hidden and appears only through onShow.
    ui_util::CreateElem({{.index_type = T::Window, .name = panel(), .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH,
                          .image = "rchd_huoDongTuHeibg3", .visible = false},
                         {.index_type = T::Label, .name = name_ + "_name", .parent = panel(), .x = 0, .y = 310,
                          .w = 600, .h = 60, .titleKey = titleKey_, .font = "ht_30_cc_stroke_ublack", .color = "gold"}},
                        rootFrame_, mElemList, this);
}

void LaterEntryPage::onShow() {
    if (ui::Control* p = elem(panel())) p->setVisible(true);
}

void LaterEntryPage::onHide() {
    if (ui::Control* p = mElemList[panel()]) p->setVisible(false);
}

}  // namespace rpg
