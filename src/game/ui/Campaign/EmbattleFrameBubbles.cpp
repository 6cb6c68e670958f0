// The formation editor's talking bubbles (one placed pet at a time, each once per opening, the first
// bubble carrying the hint) and its two side buttons: the stone overview and the rules.
#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameRandom.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemPetArrayFrame.h"

namespace rpg {

namespace {

// The bubble's top-left corner over each slot; over slots 4 to 6 it is drawn turned over.
struct BubbleAnchor {
    float x, y;
    bool turned;
};
// Indexed by slot less one: slot 4 reads the fourth entry, at 160, 50 and turned.
constexpr BubbleAnchor kAnchors[EmbattleFrame::kSlots] = {{140, 100, false}, {230, 210, false}, {135, 320, false},
                                                          {160, 50, true},   {300, 160, true},  {170, 260, true}};
constexpr float kBubbleW = 240, kTextW = 195, kMinTextH = 40;

}  // namespace

void EmbattleFrame::makeBubbleControls() {
    timeTick_ = TimerAction::New(mRootFrame, kNextBubbleMs, Value(), &EmbattleFrame::timeTick, this);
    // Without a bubble control showMonTick_ stays null, so its users test it first.
    if (ui::Control* bubble = mElemList["bubble"])
        showMonTick_ = TimerAction::New(bubble, kHideBubbleMs, Value(), &EmbattleFrame::showMonTick, this);
}

void EmbattleFrame::stopBubbleDelays() {
    for (TimerAction* delay : {timeTick_, showMonTick_})
        if (delay) delay->stop();
}

// Runs from timeTick and from refreshArrayWindow unless that is told to skip it, so a redraw of
// the slots also moves the talk on to another pet.
void EmbattleFrame::refreshPetMonologue() {
    ui::Control* bubble = elem("bubble");
    auto* text = elem<ui::RichDisplayer>("bubbleText");
    if (!bubble || !text) return;
    // Hidden before any pet is chosen, so that the early returns below leave no old bubble
    // standing.
    bubble->setVisible(false);

    int slot = 0;
    const int start = GameRandom(1, kSlots);
    for (int k = 0; k < kSlots && slot == 0; ++k) {
        // Walks all six slots once from a random start, wrapping round: start 5 gives 5, 6, 1, 2,
        // 3, 4.
        const int s = (start - 1 + k) % kSlots + 1;
        const int64_t entry = s <= static_cast<int>(arrayList.size()) ? arrayList[s - 1] : 0;
        if (entry != 0 && std::ranges::find(monologue, entry) == monologue.end()) slot = s;
    }
    // No pet is placed or all placed ones have spoken. The delays rest until a later call finds a
    // new pet and restarts them.
    if (slot == 0) {
        stopBubbleDelays();
        return;
    }
    const int64_t entry = arrayList[slot - 1];
    // The hint takes the place of the first pet's own line, and that pet still counts as having
    // spoken.
    const std::string line = monologue.empty() ? Localize_cns("FIGHT_CAMPAIGN_BUZHEN_TISHI")
                                               : GetDataRow("PetConfig", entry).get("monologue").isText()
                                                     ? GetDataRow("PetConfig", entry).get("monologue").toString()
                                                     : std::string();

    text->clear();
    text->setSize(kTextW, kMinTextH);
    text->addText(XmlConverter::parseText(line, {.default_color = "black", .defalut_font = "ht_18_cc"}));
    // Rows 58 high give a bubble of 78 and a text box of 73; short text keeps the minimum of 40.
    const float h = std::max(kMinTextH, text->allRowsHeight());
    // Also files the pet as having spoken, so the silent case must call it too, or the same pet
    // could be picked again.
    auto restartDelays = [&] {
        for (TimerAction* delay : {timeTick_, showMonTick_})
            if (delay) delay->stop(), delay->run();
        monologue.push_back(entry);
    };
    if (text->layoutWidth() <= 0) {  // a pet without a line of its own passes silently
        restartDelays();
        return;
    }
    const BubbleAnchor& at = kAnchors[slot - 1];
    bubble->setSize(kBubbleW, h + 20);
    text->setSize(kTextW, h + 15);
    text->scrollToLastRow();
    bubble->setPos(at.x, at.y);
    // Title draws are left as they are; the other draws turn with the bubble.
    for (const auto& draw : bubble->draws())
        if (draw->kind != ui::DrawKind::Title) draw->mirrored = at.turned, draw->flipped = at.turned;
    text->setPos(at.turned ? 40 : 15, 10);
    bubble->setVisible(true);
    restartDelays();
}

void EmbattleFrame::timeTick() {
    // Must run before the refresh: when no pet is left, the refresh stops this delay, and running
    // it afterwards would start it again.
    if (timeTick_) timeTick_->run();
    refreshPetMonologue();
}

void EmbattleFrame::showMonTick() {
    if (ui::Control* bubble = mElemList["bubble"]) bubble->setVisible(false);
}

// ---- side buttons

void EmbattleFrame::onClickModao(const Value&) {
    auto* overview = WngMrg::getInstance()->getWindow<GemPetArrayFrame>("GemPetArrayFrame");
    if (!overview) return;
    // Hands over the working list as it stands, with changes not yet confirmed.
    overview->setArray(arrayList);
    overview->showWnd();
}

void EmbattleFrame::onClickRules(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("EmbattlePosition");
}

}  // namespace rpg
