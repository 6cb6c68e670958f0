#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;

// The base of an activity entry page: a plain object its host window makes with (host, the host's
// root frame, the toolkit's root window) and builds nothing at. The page's controls are built on its
// first show (loadWindow, onLoad) inside the host's root frame, under one panel of the page; after
// that the page is only shown and hidden. Its hide step must be safe on a page that is not showing
// and twice in a row: a host hides every loaded page at each of its own shows and hides.
class ActivityBaseWnd : public Object {
public:
    // Where a page's panel stands in a full-screen host: below the banner, above the return button.
    static constexpr float kPanelX = 20, kPanelY = 160, kPanelW = 600, kPanelH = 680;

    ActivityBaseWnd(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~ActivityBaseWnd() override;
    ActivityBaseWnd(const ActivityBaseWnd&) = delete;
    ActivityBaseWnd& operator=(const ActivityBaseWnd&) = delete;

    // The first call loads the page (onLoad); every call runs onShow.
    void showWindow();
    // Nothing before the page is loaded; onHide otherwise.
    void hideWindow();
    void loadWindow();

    virtual void onLoad() {}
    virtual void onShow() {}
    virtual void onHide() {}
    // The repaint of the host's update hook; only pages that have one answer true.
    virtual bool hasUpdateFrame() const { return false; }
    virtual void updateFrame() {}

    // The page's class name, as hosts name it ("FinalBossWindow").
    virtual std::string pageName() const = 0;

    bool load = false;

    // A control of the page by name, as a T; a missing one, or one of another type, is an Error
    // line naming the page and the control, and gives null.
    template <class T = ui::Control>
    T* elem(std::string_view name) const {
        ui::Control* c = mElemList[name];
        if (!c) {
            missingElem(name);
            return nullptr;
        }
        if (T* typed = dynamic_cast<T*>(c)) return typed;
        missingElem(name, typeid(T).name());
        return nullptr;
    }
    // The page's controls by name (the host's root frame holds them).
    ElemList mElemList;

protected:
    BaseWnd* host_;
    ui::Control* rootFrame_;
    ui::Control* rootWindow_;

private:
    void missingElem(std::string_view name, const char* wanted = nullptr) const;
};

}  // namespace rpg
