#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace ui {
class Control;
}

// What sets one eighteen-slot wheel's spin apart from another's.
struct SpinParams {
    // N: full laps the highlight runs before it may stop.
    int laps = 2;
    // D: the divisor of the phase length L = floor((18 N + s) / D + 0.5).
    double divisor = 3;
    // I1 to I3: the step interval of phases 1, 2 and 3 at rest, in milliseconds.
    std::array<double, 3> intervals{180, 10, 10};
    // d1 to d3: what a phase's interval changes by after each of its steps.
    std::array<double, 3> changes{-10, 0, 10};
    // The stop slot (1 to 18) for the first prize of a one-draw reply; none: the wheel does not spin.
    std::function<std::optional<int>(const Value& prize)> chooseStop;
};

// The engine of the eighteen-slot wheels: the ring's geometry, the draw confirmations with their one
// request in flight, and the spin. A spin lights slot 1, then steps the highlight clockwise on a
// 20 ms timer through three phases of L steps each (speeding up, running, slowing down), every
// interval scaled by L / 36, and stops on the stop slot s after N full laps; that slot glows for
// 500 ms, then the wheel's finish runs and the full-screen mask, shown from the spin's start, hides.
// The pace follows the elapsed milliseconds the timer reports, not the count of its calls.
class LottoSpin : public Object, public DialogCallBackTarget {
public:
    static constexpr int kSlots = 18;
    static constexpr double kTickMs = 20;
    static constexpr double kGlowMs = 500;
    static constexpr float kAreaW = 640, kAreaH = 700, kCell = 100;
    static constexpr float kScreenW = 640, kScreenH = 960;

    explicit LottoSpin(SpinParams params);
    ~LottoSpin() override;

    // The corner of slot i's cell within the wheel area, clockwise from the top-left corner.
    static ui::Point slotPoint(int slot);
    // The running highlight ("image_choose" i) and the stop glow ("image_light" i) of slot i, hidden,
    // taps passing through; `parent` is the slot's cell.
    static ElemInfo highlightElem(int slot, const std::string& parent);
    static ElemInfo glowElem(int slot, const std::string& parent);
    // The mask over the whole screen, on the top layer, hidden.
    static ElemInfo maskElem();

    // The controls the spin drives, looked up by the names above, and the one-draw button it
    // disables while the highlight runs.
    void bind(const ElemList& controls, const std::string& drawButton);

    // ---- draws
    // What the wheel does to send a draw of that kind and to open the top-up screen.
    std::function<void(int kind)> sendDraw;
    std::function<void()> openTopUp;
    // A draw button's tap: with `price` at most the diamonds, the confirm dialog of `text`; on yes the
    // draw of `kind` is sent unless one is in flight. Otherwise the top-up offer.
    void askDraw(int64_t price, const std::string& text, int kind);
    void DialogCallBack(bool result, const Value& userData) override;
    // The in-flight mark: 1 from a send until the reply or the wheel's next show.
    int sendingMessage = 0;

    // ---- spin
    // A one-draw reply: the stop slot chosen for its first prize, then the spin and the mask; false
    // when the chooser gives none (nothing starts).
    bool startFor(const Value& prize);
    // Starts a spin that stops on s (1 to 18).
    void startRotate(int s);
    // Back at rest: intervals I1 to I3, counters 1, phase 1, the draw button enabled.
    void reset();
    // The wheel's show: at rest, no stop slot, no mark, no highlight lit.
    void restAtShow();
    // The wheel's hide: both timers killed, the mask hidden.
    void halt();
    // Every highlight hidden, and every glow.
    void hideHighlights();
    // L for a stop slot.
    int phaseLength(int s) const;
    // What runs when the glow ends, with the stop slot, before the mask hides.
    std::function<void(int s)> onFinishRound;

    bool spinning() const { return timer != 0; }
    bool glowing() const { return timer3 != 0; }
    // The slot lit now, 0 for none.
    int litSlot() const;

    int stopNum = 0;
    int currChooseNum = 1;
    int circleNum = 1;
    int turnsNum = 1;
    int controlCircle = 1;
    std::array<double, 3> intervalTime{};
    double totalTime = 0;
    int timer = 0;
    int timer3 = 0;
    // Steps taken by the spin under way or the last one.
    int steps = 0;

private:
    void checkSpeed(double elapsed);
    // One step; true when it ended the spin.
    bool refreshPriceChoose();
    void refreshChooseVisible(int slot);
    void resetTimer();
    void tickTwinkle(double elapsed);
    void stopTimers();
    void showMask(bool shown);
    ui::Control* button() const;

    SpinParams params_;
    int length_ = 0;
    std::vector<ObjectRef> choose_;
    std::vector<ObjectRef> light_;
    ObjectRef mask_;
    ObjectRef button_;
    // The dialogs asked and not yet answered, oldest first: a draw kind, or 0 for the top-up offer.
    std::deque<int> asked_;
};

}  // namespace rpg
