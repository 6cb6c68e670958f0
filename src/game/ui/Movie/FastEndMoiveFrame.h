#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The fast-end button of a cut-scene at the top right: a tap ends the movie at once. From its
// making it follows MOVIE_BEGIN and the start of the game's states, and while shown MOVIE_END; it
// acts on the movie system's fast-end window (getFastEndWnd), in the normal run mode only.
class FastEndMoiveFrame : public BaseWnd {
    RPG_WINDOW(FastEndMoiveFrame)
public:
    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onClickFastEnd(const Value& args);
    void onMovieBegin(const Value& args);
    void onMovieEnd(const Value& args);
    void onStateActive(const Value& args);

private:
    // The movie system's fast-end window, shown or hidden.
    void showFastEnd(bool show);
};

}  // namespace rpg
