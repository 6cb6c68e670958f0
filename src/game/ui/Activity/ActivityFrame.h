#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class ZoomAction;

// The activity host: the full-screen window in which the entry page of one timed activity shows
// under a banner. A caller names the page by its class name and gives the banner title; each show
// hides every loaded page and shows the named one (loading it on its first show). A name that is
// no page of the host, or none, is a warning and the host hides again.
class ActivityFrame : public BaseWnd {
    RPG_WINDOW(ActivityFrame)
public:
    static constexpr double kZoomMs = 200;
    static constexpr float kStartScale = 0.1F;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the page and the banner title; shows the host unless `notAutoShow`. While the host
    // shows, they take effect at its next show.
    void showFrameWithTitle(const std::string& wndIndex, const std::string& title, bool notAutoShow = false);
    // The activity objects' hook: repaints the page `index` when the host shows it and the page has
    // a repaint.
    void updateWnd(const std::string& index);
    void refreshFrame();
    // Hides every loaded page.
    void resetWndList();

    void onClickReturn(const Value& args);

    // The layer's "updateWnd" (UpdateActivityPage): the page name as the argument; and
    // "showFrameWithTitle" {wndIndex, title}: showFrameWithTitle, for an opener by name.
    Value layerCall(const std::string& operation, const Value& args) override;

    // The page of that class name, or null.
    ActivityBaseWnd* page(const std::string& name) const;

    std::string wndIndex;
    std::string title;
    std::map<std::string, std::unique_ptr<ActivityBaseWnd>> wndList;

private:
    ZoomAction* frameAction = nullptr;
};

}  // namespace rpg
