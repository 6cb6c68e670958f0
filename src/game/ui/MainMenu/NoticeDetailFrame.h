#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class RichDisplayer;
class ScrollArea;
}  // namespace ui

// Shows a filled rich text from its top inside its scroll view: the text `width` wide and as high as
// its rows and 10 more (at least `minHeight`), the view's content the text's width by that height.
void fitTextToView(ui::RichDisplayer* rich, ui::ScrollArea* view, float width, float minHeight);

// One notice of the notice board: the operator's web page in the device's web view when the notice
// has an http or https address and the device offers a web view, else its text through the "#"
// converter. A game disconnect closes it with its web view.
class NoticeDetailFrame : public BaseWnd {
    RPG_WINDOW(NoticeDetailFrame)
public:
    void init(Args& args);
    void destory() {}

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Remembers the three texts (a missing one as the empty text) and shows the window.
    void showWithTitle(const Value& title, const Value& content, const Value& url);
    void onClose(const Value& args);
    void onDisconnect(const Value& args);

    // Whether an address may go to the web view: http or https only.
    static bool isWebAddress(const std::string& url);

    std::string mTitle;
    std::string mContent;
    std::string mUrl;

private:
    void showText();
};

}  // namespace rpg
