#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace ui {
class RootWindow;
class ScrollArea;
}  // namespace ui

class FriendsFrame;

// A page of the social hub: a plain object built by its host (the hub for a tab page, the friends
// tab for a sub-page) into the hub's root frame, with the hub's control table. A page is built once
// (load), then shown and hidden as its tab becomes current or not; its events are registered
// exactly while it is shown. A page with sub-tabs (initTab) builds a strip of five check boxes
// and its sub-pages, and shows one of them at a time.
class SocialWindowBase : public Object {
public:
    static constexpr int checkBoxCount = 5;
    // The sub-tab strip: under the hub's tabs, 115 points between check boxes.
    static constexpr float kStripY = 140, kStripW = 640, kStripH = 80, kTabStep = 115;
    // Where the pages' lists begin, under the strip.
    static constexpr float kListTop = kStripY + kStripH + 5;
    static constexpr float kRowW = 600, kRowH = 110;

    SocialWindowBase(ui::Control* rootFrame, ElemList& elemList, std::string name, ui::Control* rootWindow,
                     Object* parentWnd);
    ~SocialWindowBase() override;
    SocialWindowBase(const SocialWindowBase&) = delete;
    SocialWindowBase& operator=(const SocialWindowBase&) = delete;

    void load();
    void showWindow();
    void hideWindow();
    virtual void refreshFrame();
    void onClickCheckBox(const Value& args);
    void setCurCheckName(const std::string& name) { curCheck = name; }
    // Lifts the hub above the soft keyboard: centre-bottom, at x 320 and y the keyboard's top.
    void adjustImePos(const Value& args);

    bool isShown() const { return bShow; }
    const std::string& pageName() const { return name; }
    const std::string& currentCheck() const { return curCheck; }
    // The sub-page of a check box, or null.
    SocialWindowBase* subPage(const std::string& checkName) const;
    std::string checkBoxName(int position) const { return name + "checkBox" + std::to_string(position); }

    // The hub: the host for a tab page, the host's host for a sub-page.
    FriendsFrame* hub() const;

protected:
    virtual void onCreateFrame() {}
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void registerEvent() {}
    virtual void unRegisterEvent() {}

    // Makes the sub-pages of the listed classes, position by position.
    void initTabContrl(const std::vector<std::string>& classes);

    // A control of the hub's table by name, as a T; a missing one (or of another type) is an Error
    // line naming the page and the control, and gives null.
    template <class T = ui::Control>
    T* elem(const std::string& controlName) const {
        ui::Control* c = (*mElemList)[controlName];
        T* typed = dynamic_cast<T*>(c);
        if (!typed) missingElem(controlName);
        return typed;
    }
    bool hasElem(const std::string& controlName) const { return mElemList->contains(controlName); }
    void setVisible(const std::string& controlName, bool visible) const;
    void setTitleOf(const std::string& controlName, const std::string& text) const;
    void setImageOf(const std::string& controlName, const std::string& image) const;

    // A vertical long list under the root frame whose rows are made near the view only: rows of
    // kRowW x kRowH, `pitch` apart, named `rowPrefix` + index.
    ui::ScrollArea* makeList(const std::string& listName, ui::Rect rect, const std::string& rowPrefix, float pitch,
                             std::function<void(int index, const std::string& row)> make,
                             std::function<void(int index, const std::string& row)> fill);
    // Sets a long list's row count and lays it out; `force` scrolls it back to the top.
    void fillList(const std::string& listName, int count, bool force) const;
    // The row a control of a long list belongs to (0: none).
    static int rowOf(const Value& args, const std::string& rowPrefix);
    // A name, level and head as the social rows show them: icon and quality frame of a look.
    void setHead(const std::string& icon, const std::string& quality, int64_t look) const;

    ui::Control* mRootFrame;
    ElemList* mElemList;
    std::string name;
    ui::Control* mRootWindow;
    Object* parentWnd;
    bool bLoad = false;
    bool bShow = false;
    bool initTab = false;
    std::string curCheck;
    std::map<std::string, std::unique_ptr<SocialWindowBase>> controlTable;

private:
    void buildStrip();
    void missingElem(const std::string& controlName) const;
};

// Makes the page of a class name, or null for a class this client does not have.
std::unique_ptr<SocialWindowBase> makeSocialPage(const std::string& className, ui::Control* rootFrame,
                                                 ElemList& elemList, const std::string& name,
                                                 ui::Control* rootWindow, Object* parentWnd);

// The friends tab: the sub-tab strip over conversations, friends, applications, the blacklist and,
// where the store allows invitations, the social network's friends.
class SocialHaoyouWindow : public SocialWindowBase {
public:
    template <class... A>
    explicit SocialHaoyouWindow(A&&... args) : SocialWindowBase(std::forward<A>(args)...) {
        initTab = true;
    }
    void refreshFrame() override;
    void onCreateFrame() override;
    void onShow() override;
    void onHide() override;
    // The class list of the sub-tabs, in position order.
    static std::vector<std::string> subPageClasses();
    static constexpr double kZoomMs = 20 * 16.7;

private:
    int64_t zoomId_ = 0;
};

}  // namespace rpg
