#pragma once

namespace rpg {

class BaseWnd;
class RotateAction;

namespace ui {
class Control;
}

// The two halo rings behind a pet model: the first turns a full circle clockwise and the second
// counter-clockwise, each in 10000 ms. When the clockwise turn ends and the window is still
// shown both turn again; otherwise they stop there.
class PetHalos {
public:
    static constexpr double kTurnMs = 10000;

    void make(ui::Control* clockwise, ui::Control* counter, BaseWnd* owner);
    void drop();
    // Starts one turn of each (a turn under way starts over).
    void start();
    bool isTurning() const;

private:
    static void onTurnEnd(BaseWnd* owner, PetHalos& self);

    BaseWnd* owner_ = nullptr;
    RotateAction* clockwise_ = nullptr;
    RotateAction* counter_ = nullptr;
};

}  // namespace rpg
