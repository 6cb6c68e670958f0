#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class MoveAction;
class Pet;

// The empty-state mascot of the list windows (the bag, the social hub, the sell window, the black
// market): when the list in view holds nothing, a pet runs in from the right edge between two
// turning halos and, once it stands, says the window's line in a speech bubble.
//
// A window makes it at load with New(rootFrame, parent, place) and create(elemList), makes its actor
// at every show (makeActor) and drops it at every hide (dropActor), and calls runIn(textKey) from its
// empty check and hide() when the list has rows. Delete releases the controls.
//
// The controls, filed in the window's element list: the pane "heroPane" (touches pass through, on
// the top layer of its parent, so above the window's list), in it the halos "guang1" and "guang2"
// (centred in the pane), the frame "heroFrame" (the window may take its taps) with the actor view
// "heroView", the speech bubble "talk_bg" and its text "talk_txt".
class UIEmptyMascot : public Object {
    RPG_CLASS_RECORD(UIEmptyMascot)
public:
    // The frame's size, the run-in from the right edge, the turn of a halo and the mascot's pet.
    static constexpr float kFrameW = 400, kFrameH = 414;
    static constexpr float kRunFromX = 640;
    static constexpr double kRunInMs = 1000;
    static constexpr double kHaloTurnMs = 10000;
    static constexpr int64_t kMascotEntry = 18010;
    static constexpr float kHalo1Size = 395, kHalo2W = 478, kHalo2H = 510;

    // Where the mascot stands: the pane in its parent, and the height of the frame in the pane. The
    // frame runs in to the middle of the pane.
    struct Place {
        ui::Rect pane;
        float frameY = 0;
    };

    // Args: the window's root frame, the parent of the pane (nil: the root frame), the place
    // {x, y, w, h, frameY}.
    void init(Args& args);
    void destory();

    static UIEmptyMascot* New(ui::Control* rootFrame, ui::Control* parent, Place place,
                              ::rpg::SourceLocation where = ::rpg::SourceLocation::current());

    // Makes the controls, hidden, and files them in `elemList` (a second call does nothing).
    void create(ElemList& elemList);
    // A new actor of the mascot's pet in the view, running, facing left (an actor there before goes).
    void makeActor();
    // The actor stands and speaks (as at the end of the run-in), leaves the view and goes; the
    // run-in stops with it, so its end never speaks for a mascot that is gone.
    void dropActor();

    // The list is empty: the actor runs, the frame starts again from the right edge, the pane, the
    // halos and the frame show and the bubble hides until the run-in ends; then the mascot says the
    // text of `textKey`.
    void runIn(const std::string& textKey);
    // The list has rows: pane, halos, frame and bubble hidden (a run-in under way goes on unseen).
    void hide();
    // The end of the run-in: the actor idles and the bubble shows the line, in "ht_20_lc" ublack.
    void stopHero();
    // The close button: the run-in stops where it is and the actor idles.
    void StopAction();

    // The halos turn once, opposite ways; the end of the first starts both again while the root
    // frame shows (`forever`: whatever it shows). A new start drops the turns under way.
    void turnHalos(bool forever = false);
    void stopHalos();

    Pet* actor() const { return actor_; }
    ui::Control* pane() const;
    ui::Control* frame() const;
    const std::string& textKey() const { return textKey_; }

private:
    void releaseActor();
    void onFinishRound(const Value& args);
    ui::Control* part(const std::string& name) const { return parts_[name]; }

    ObjectRef root_;
    ObjectRef parent_;
    Place place_;
    ElemList parts_;
    bool made_ = false;
    Pet* actor_ = nullptr;
    MoveAction* run_ = nullptr;
    std::string textKey_;
    int64_t haloTurn1_ = 0, haloTurn2_ = 0;
    bool forever_ = false;
};

}  // namespace rpg
