/*
 * Builds a page's hidden container window, shows and hides it as the hub switches tabs, and runs
 * the timed reveal of list rows. startReveal drops a running reveal first, so its step count
 * starts again from zero.
 */
#include "game/ui/Legion/LegionPage.h"

#include "engine/ui/Control.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

LegionPage::LegionPage(LegionFrame* hub, ui::Control* rootFrame, const std::string& containerName)
    : hub_(hub), rootFrame_(rootFrame), containerName_(containerName) {
    const ElemInfo area{.index_type = ui::ControlType::Window, .name = containerName, .x = 0, .y = kTop, .w = kWidth,
                        .h = kHeight, .visible = false};
    ui_util::CreateElem({area}, rootFrame, elems_, this);
}

void LegionPage::onShow() {
    if (ui::Control* c = container()) c->setVisible(true);
}

void LegionPage::onHide() {
    if (ui::Control* c = container()) c->setVisible(false);
}

void LegionPage::startReveal(int count, bool firstAtOnce) {
    stopReveal();
    revealCount_ = count;
    revealTimer_ = Timer::getInstance()->setTimer(&LegionPage::onRevealTick, this, kRevealMs, firstAtOnce);
}

void LegionPage::stopReveal() {
    if (revealTimer_) Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
    revealStep_ = 0;
}

void LegionPage::onRevealTick(double) {
    ++revealStep_;
    // With a count of 3, ticks 1 to 3 show rows 1 to 3 and the fourth stops the timer. A count of
    // 0 stops on the first tick and shows no row.
    if (revealStep_ > revealCount_) return stopReveal();
    revealRow(revealStep_);
}

void LegionPage::missingPart(const std::string& name) const {
    Log::Error("%s has no control %s of that type", containerName_, name);
}

}  // namespace rpg
