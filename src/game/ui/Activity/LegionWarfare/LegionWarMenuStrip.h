#pragma once
#include <string>
#include <vector>

#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class MoveAction;
class Object;

// The legion-war map's fold-out menu strip (640 x 108): at its left end the open and the fold
// handles (one shows at a time), then the formation and the score buttons over a background from
// x 40. Folded it lies at x 550, so only the open handle shows at the screen's right edge; open it
// lies at x 0; each slide takes 200 ms. The window that carries it names the strip's control and
// forwards the handles' taps here.
class LegionWarMenuStrip {
public:
    static constexpr float kW = 640, kH = 108, kY = 755, kFoldedX = 550, kOpenX = 0;
    static constexpr double kSlideMs = 200;

    // The strip's children under the control `strip` (made by the window); the handlers are the
    // window's.
    static std::vector<ElemInfo> controls(const std::string& strip, EventHandler onOpen, EventHandler onFold,
                                          EventHandler onFormation, EventHandler onScore);

    LegionWarMenuStrip() = default;
    LegionWarMenuStrip(const LegionWarMenuStrip&) = delete;
    LegionWarMenuStrip& operator=(const LegionWarMenuStrip&) = delete;
    ~LegionWarMenuStrip() { drop(); }

    // Takes the strip control, filed under `name` with its children, and makes its two slides
    // (once, at the window's load).
    void init(const std::string& name, const ElemList& elems, Object* owner);
    void drop();

    // Back at x 550, folded, without a slide (every show).
    void fold();
    void onClickOpen();
    void onClickFold();
    void stopSlides();
    bool isOpen() const;
    ui::Control* strip() const { return strip_; }

private:
    void showHandles(bool open);

    ui::Control* strip_ = nullptr;
    ui::Control* openHandle_ = nullptr;
    ui::Control* foldHandle_ = nullptr;
    MoveAction* slideOpen_ = nullptr;
    MoveAction* slideFold_ = nullptr;
};

// The formation button of the legion-war map: the formation editor on the campaign's queue, whose
// confirm and return both check that a formation with a pet exists; without one the OK-only dialog
// "HUNDUNSHIJIE21", whose OK opens the editor again.
namespace legion_war {
void openFormation(Object* listener);
}

}  // namespace rpg
