#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

// The letterbox of a cut-scene: two black bars slide onto the screen when a movie begins and off it
// when it ends; touches pass through them. Made when the manager starts and kept loaded, since it
// hears MOVIE_BEGIN from its making to its unload; MOVIE_END only while shown. It is reached, shown
// and hidden through `MovieSystem::getMovieBlackSide()`.
class FightMovieFrame : public BaseWnd {
    RPG_WINDOW(FightMovieFrame)
public:
    static constexpr double kSlideMs = 500;
    static constexpr float kBarH = 150;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onMovieBegin(const Value& args);
    void onMovieEnd(const Value& args);
    void onBottomOutEnd();

    // True while MOVIE_END is registered.
    bool registerEvent = false;

private:
    void listenBegin(bool on);
    void listenEnd(bool on);
    void dropActions();

    bool beginRegistered_ = false;
    MoveAction* bottomIn_ = nullptr;
    MoveAction* topIn_ = nullptr;
    MoveAction* topOut_ = nullptr;
    MoveAction* bottomOut_ = nullptr;
};

}  // namespace rpg
