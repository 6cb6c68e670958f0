#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg::ui {
struct DrawOp;
}

namespace rpg {

class MoveAction;
class Player;

// The dialogue panel of a cut-scene: it slides in from the bottom with the speaker's bust, shows
// who speaks and what is said, and hands every tap on the screen to the movie system as a request
// for the next element. The movie system drives its lines (showSpeaking); from its making it
// listens to MOVIE_BEGIN and to the start of a story state, which show it.
class MovieDramaFrame : public BaseWnd {
    RPG_WINDOW(MovieDramaFrame)
public:
    static constexpr float kPanelY = 630;
    static constexpr float kBustW = 474;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // `npcModelId`: a model id, "player" for the player's own lines, or 0; `dir` 4 puts the bust at
    // the left, anything else at the right; `hideBust` shows the line without a bust.
    void showSpeaking(const std::string& name, const std::string& text, const Value& npcModelId, int dir,
                      bool hideBust);
    void setContent(const std::string& name, const std::string& text);
    // Shows or hides the panel's three windows together; every show of the panel hides them.
    void setBottomWindowVisible(bool visible);
    void showFrameAction();
    void hideFrameAction();

    void onClickFrame(const Value& args);
    void onTranslateWord(const Value& args);
    void onMovieBegin(const Value& args);
    void onStateActive(const Value& args);
    void onStateDeactive(const Value& args);

    // The movie system's calls: showSpeaking {name, text, npcModelId, dir, hideBust},
    // setBottomWindowVisible (a flag), hideFrameAction.
    Value layerCall(const std::string& operation, const Value& args) override;

    std::string name;
    std::string text;
    Value npcModelId = Value(0);
    // The model actor shown in review mode, and its viewer.
    Player* actorInfo = nullptr;

private:
    void changeModel(const Value& modelId, int dir, bool hideBust);
    void createActorView(const Value& modelId, int dir);
    void releaseActor();
    void setBustSide(float fromX, float toX);
    void setBustImage(const std::string& image, bool mirrored);
    void refresh();

    MoveAction* panelIn_ = nullptr;
    MoveAction* panelOut_ = nullptr;
    MoveAction* bustIn_ = nullptr;
    MoveAction* bustOut_ = nullptr;
    ui::DrawOp* bustImage_ = nullptr;
    float bustSideTo_ = 0;
};

}  // namespace rpg
