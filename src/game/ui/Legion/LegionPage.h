#pragma once
#include <string>

#include "core/Object.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class LegionFrame;

// A page of the legion hub: a plain object the hub makes with itself and its root frame, holding
// one container under the hub's root frame (the page area below the tab strip) with its controls.
// The hub calls onShow and onHide as the player changes tabs; onHide of a hidden page changes
// nothing. The page's controls go with the hub's root frame.
class LegionPage : public Object {
public:
    // The page area: full width, its top below the tab strip.
    static constexpr float kTop = 150, kHeight = 715, kWidth = 640;

    LegionPage(LegionFrame* hub, ui::Control* rootFrame, const std::string& containerName);
    ~LegionPage() override = default;
    LegionPage(const LegionPage&) = delete;
    LegionPage& operator=(const LegionPage&) = delete;

    virtual void onShow();
    virtual void onHide();

    ui::Control* container() const { return elems_[containerName_]; }
    // A control of the page by name, as a T; a missing control or one of another type is an Error
    // line naming the page and the control, and gives null.
    template <class T = ui::Control>
    T* part(const std::string& name) const {
        T* typed = dynamic_cast<T*>(elems_[name]);
        if (!typed) missingPart(name);
        return typed;
    }

    // The reveal of a list page: every row hidden, then one more row shown at each 50 ms tick
    // (the first tick at once when `firstAtOnce`), until the counter passes the count.
    static constexpr double kRevealMs = 50;
    void onRevealTick(double elapsed);
    int revealStep() const { return revealStep_; }
    bool revealing() const { return revealTimer_ != 0; }

protected:
    void missingPart(const std::string& name) const;
    void startReveal(int count, bool firstAtOnce);
    void stopReveal();
    // Shows row k of the reveal (from 1).
    virtual void revealRow(int k) { (void)k; }

    LegionFrame* hub_;
    ui::Control* rootFrame_;
    std::string containerName_;
    ElemList elems_;

private:
    int revealTimer_ = 0;
    int revealStep_ = 0;
    int revealCount_ = 0;
};

}  // namespace rpg
