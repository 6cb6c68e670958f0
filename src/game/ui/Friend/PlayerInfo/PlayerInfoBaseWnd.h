#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace ui {
class ActorViewer;
}

class PlayerAllInfoFrame;

// The base of the player card's pages. The card makes a page on its first use with the card window,
// the page area (the control the page builds into), the card's root frame and the interface's root
// window; the page is built on its first showWindow, under one root control of the page area's size,
// and lives as long as the card's controls. A page's onShow makes its root visible, takes its events
// and draws; its onHide gives them back and releases the model it shows.
class PlayerInfoBaseWnd : public Object {
    RPG_CLASS(PlayerInfoBaseWnd)
public:
    void init(Args& args);
    void destory();

    // Builds the page on first use, then shows it unless it is shown.
    void showWindow();
    // Hides a shown page; a page never built is left alone.
    void hideWindow();

    virtual void refreshWnd() {}
    virtual void onLoad() {}
    virtual void onShow() {}
    virtual void onHide() {}

    bool load = false;
    bool show = false;
    ElemList mElemList;

    // A control of the page by name, as a T; a missing control, or one of another type, is an Error
    // line naming the page and the control, and gives null.
    template <class T = ui::Control>
    T* elem(const std::string& name) const {
        ui::Control* c = mElemList[name];
        T* typed = dynamic_cast<T*>(c);
        if (!typed) missingElem(name);
        return typed;
    }

protected:
    void loadWindow();
    // The card, reached by name through the window manager as the pages reach it.
    PlayerAllInfoFrame* card() const;
    // Makes the page's root control (named `rootName`, the page area's size) and the controls of
    // the table under it.
    void buildControls(const std::string& rootName, const std::vector<ElemInfo>& controls);
    void setRootVisible(bool visible);
    // The model of the player's body in a viewer: made when the page has none, given the wing look
    // (none for an empty one), playing "idle" in a loop and facing 0.
    void placeModel(ui::ActorViewer* viewer, int64_t body, const Value& wing = Value());
    // Takes the model out of its viewer and deletes it.
    void releaseModel();
    bool hasModel() const { return model_.get() != nullptr; }

    ui::Control* area() const;
    ObjectRef card_, area_, frame_, rootWindow_, root_;

private:
    void missingElem(const std::string& name) const;
    ObjectRef model_, viewer_;
};

// A control name of a numbered family ("menu" + 2); the number at the end of a tapped control's name
// (0 for none).
inline std::string pageControlName(const std::string& prefix, int n) { return prefix + std::to_string(n); }
inline int tappedControlNumber(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    return c ? ui_util::NameEndNumber(c->name()).value_or(0) : 0;
}

// Defines the page classes of the player card (the card's load).
void definePlayerInfoPages();

}  // namespace rpg
