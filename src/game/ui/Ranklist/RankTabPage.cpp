/*
 * Builds one hidden page window under the hub's root frame and gives derived pages the shared
 * means to fill, show and hide it. Controls made by the constructor and by create land in the same
 * list, where later lookups find them by name. The rank_page functions at the end are helpers that
 * need no page object.
 */
#include "game/ui/Ranklist/RankTabPage.h"

#include "engine/ui/Control.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Ranklist/MainRankListFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

RankTabPage::RankTabPage(ui::Control* rootFrame, const std::string& wndName, float top)
    : frame(rootFrame), wndName_(wndName), top_(top) {
    // The window reaches from top down to kBottom: a top of 145 gives a height of 667, a top of
    // 205 gives 607.
    const ElemInfo area{.index_type = ui::ControlType::Window, .name = wndName, .x = kLeft, .y = top, .w = kWidth,
                        .h = kBottom - top, .visible = false};
    ui_util::CreateElem({area}, frame, elems_, this);
}

void RankTabPage::create(std::vector<ElemInfo> controls) {
    for (ElemInfo& c : controls)
        if (c.parent.empty()) c.parent = wndName_;
    ui_util::CreateElem(controls, frame, elems_, this);
}

void RankTabPage::showWnd() {
    if (ui::Control* w = pageWnd()) w->setVisible(true);
}

void RankTabPage::hideWnd() {
    if (ui::Control* w = pageWnd()) w->setVisible(false);
}

bool RankTabPage::shown() const {
    const ui::Control* w = pageWnd();
    return w && w->isVisible();
}

void RankTabPage::missingPart(const std::string& name) const {
    Log::Error("%s has no control %s of that type", wndName_, name);
}

namespace rank_page {

// The walk covers the tapped control and then its parent, no further; a number on the control
// itself wins.
int rowOfTap(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    for (int up = 0; c && up < 2; ++up, c = c->parent())
        if (std::optional<int> n = ui_util::NameEndNumber(c->name())) return *n;
    return 0;
}

void setHead(ui::Control* frame, ui::Control* head, int64_t look) {
    const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(look);
    if (head) head->setImage(headImage);
    if (frame) frame->setImage(frameImage);
}

std::string shownText(const Value& v) {
    if (v.isText()) return v.text();
    if (v.isNumber()) return v.toString();
    return {};
}

void closeHub() {
    if (auto* hub = WngMrg::getInstance()->getWindow<MainRankListFrame>("MainRankListFrame")) hub->OnClickClose();
}

}  // namespace rank_page

}  // namespace rpg
