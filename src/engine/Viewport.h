#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rpg::engine {

// The application's viewport, headless: the close and resume events (raised by tests and by the
// executable's command line), the design resolution with its fit policy and the background
// images. Leaving the application is `engine().requestExit(code)`, which `exit` forwards to.
class Viewport {
public:
    enum class FitPolicy { NoBorder, ShowAll };

    // A close handler returns whether it took the close (it asks the player, or a question it
    // asked is still open): a desktop window closes only when no handler took it.
    int onClose(std::function<bool()> handler);
    int onResume(std::function<void()> handler);
    void unsubscribe(int id);
    size_t handlerCount() const { return handlers_.size(); }
    // Each handler runs at its own callback boundary, in subscription order. A handler that fails
    // takes nothing. Returns whether a handler took the close.
    bool raiseClose();
    void raiseResume();

    void setDesignResolution(int width, int height, FitPolicy policy);
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }
    FitPolicy fitPolicy() const { return policy_; }

    void setBackgroundImage(const std::string& image) { background_ = image; }
    const std::string& backgroundImage() const { return background_; }
    // Whether the platform offers a title background (the headless one does).
    bool hasTitleBackground() const { return true; }
    void setTitleBackgroundImage(const std::string& image) { titleBackground_ = image; }
    const std::string& titleBackgroundImage() const { return titleBackground_; }

    void exit(int code = 0);

private:
    enum class Kind { Close, Resume };
    struct Handler {
        int id;
        Kind kind;
        std::function<bool()> fn;
    };

    std::vector<Handler> handlers_;
    int nextId_ = 1;
    int designWidth_ = 640, designHeight_ = 960;
    FitPolicy policy_ = FitPolicy::ShowAll;
    std::string background_, titleBackground_;
};

Viewport& viewport();

}  // namespace rpg::engine
