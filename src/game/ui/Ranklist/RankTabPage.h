#pragma once
#include <string>

#include "core/Object.h"
#include "core/Value.h"
#include "engine/ui/Types.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class MainRankListFrame;

// A tab page of the leaderboard hub: a plain object the hub makes with itself and its root frame,
// holding one page window under that root frame with every control of the page. The hub calls
// showWnd when the page's tab becomes current (the page registers its answers, asks for its board
// and shows its window) and hideWnd whenever it switches pages or hides (the page gives its events
// back and hides its window; harmless on a hidden page). A page keeps the root frame, not the hub:
// one that closes the whole hub reaches it by name. The page's controls go with the hub's root frame.
class RankTabPage : public Object {
public:
    // The hub's page area: below the main tab strip, or below the second tab strips when the
    // page's tab has one.
    static constexpr float kLeft = 0, kWidth = 650;
    static constexpr float kTopUnderStrip = 145, kTopUnderSecond = 205, kBottom = 812;

    RankTabPage(ui::Control* frame, const std::string& wndName, float top);
    ~RankTabPage() override = default;
    RankTabPage(const RankTabPage&) = delete;
    RankTabPage& operator=(const RankTabPage&) = delete;

    virtual void showWnd();
    virtual void hideWnd();

    ui::Control* pageWnd() const { return elems_[wndName_]; }
    const std::string& wndName() const { return wndName_; }
    bool shown() const;
    // A control of the page by name, as a T; a missing control or one of another type is an Error
    // line naming the page and the control, and gives null.
    template <class T = ui::Control>
    T* part(const std::string& name) const {
        T* typed = dynamic_cast<T*>(elems_[name]);
        if (!typed) missingPart(name);
        return typed;
    }
    bool has(const std::string& name) const { return elems_.contains(name); }

    // The page window's height.
    float height() const { return kBottom - top_; }

protected:
    void missingPart(const std::string& name) const;
    // Makes controls inside the page (a description without a parent goes in the page window).
    void create(std::vector<ElemInfo> controls);

    ui::Control* frame;
    ElemList elems_;
    std::string wndName_;
    float top_;
};

namespace rank_page {

// The row a tapped control belongs to: the digits at the end of its name, else of its parent's
// (0 for neither).
int rowOfTap(const Value& args);
// The head image and its quality frame of a look entry, set on the two boxes.
void setHead(ui::Control* frame, ui::Control* head, int64_t look);
// A text or a number of an answer as shown; anything else shows nothing.
std::string shownText(const Value& v);
// A row part's name: the part followed by the row's position ("head12").
inline std::string named(const char* part, int n) { return part + std::to_string(n); }
// Closes the leaderboard hub as its close button does.
void closeHub();

}  // namespace rank_page

}  // namespace rpg
