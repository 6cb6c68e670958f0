#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAlignAction;
class Player;

// The arena's main window: the hero's rank, the force of the arena formation, the challenges left
// and the cooldown, and up to four offered opponents as models; the first show plays the podium
// opening (the five best players, then the scene slides up). Made once and kept loaded: it follows
// the arena record from its making, shown or not, and keeps it between shows.
class ChampionFrame : public BaseWnd {
    RPG_WINDOW(ChampionFrame)
public:
    static constexpr int kEnemyMaxNum = 4;
    static constexpr int kTopFive = 5;
    static constexpr double kSlideMs = 200;
    static constexpr double kPodiumWaitMs = 2000;
    static constexpr double kPodiumSlideMs = 1500;
    static constexpr double kCloudDriftMs = 12000;
    static constexpr double kTickMs = 100;
    static constexpr double kRefreshPauseMs = 3000;
    static constexpr int kClearCost = 10;
    // Where the podium scene's top stands before and after the slide.
    static constexpr float kTopStartY = 40, kTopEndY = -300;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- what other windows call
    std::optional<int64_t> getMyChampionRank() const { return myRank; }
    void setUpdateEnemy(bool flag) { updateEnemy = flag; }
    bool getUpdateEnemy() const { return updateEnemy; }
    // After a cooldown clear or a purchase: reopens the card of the opponent last tapped.
    void onResetWnd();

    // ---- handlers
    void onRefreshEvent(const Value& args);
    void onRefreshEXEvent(const Value& args);
    void onFightEndLoadImage(const Value& args);
    void onClearRevMsgEvent(const Value& args);
    void onUpdateTips(const Value& args);
    void showTopFive(const Value& args);
    void clickFastEnter(const Value& args);
    void onClickFight(const Value& args);
    void onClickNextFighter(const Value& args);
    void OnClickReturn(const Value& args);
    void onClickRank(const Value& args);
    void onClickRecord(const Value& args);
    void onClickStore(const Value& args);
    void onClickFastEnterExcite(const Value& args);
    void onClickShowDefence(const Value& args);

    // ---- state, read by tests
    int leftTimes = 10, maxTimes = 10;
    int64_t nextTime = 0;
    int64_t updateTime = 0;
    bool canChallenge = false;
    bool firstOpen = true;
    bool canClick = true;
    bool haveShowWnd = false;
    std::optional<int> saveClickNum;
    const std::vector<Value>& shownEnemies() const { return enemyList; }
    bool isTicking() const { return nextTimeTimer != 0; }
    bool isPodiumRunning() const;
    // The podium figures standing now (built and not yet deleted).
    int podiumFigures() const;
    int enemyModels() const { return static_cast<int>(playerList.size()); }

private:
    struct TopFigure {
        Player* actor = nullptr;
        float startY = 0;
    };

    void listen(bool on);
    void buildScene();
    void refreshMainWindow();
    void refreshNextTimeUI();
    void nextTimeTick(double elapsed);
    void restartTick();
    void killTick();
    bool cooldownRunning() const;
    void checkMyFightByArrayType();
    void setAllBtnEnable(bool enable);
    void startPodiumSlide();
    void podiumWaitEnd(double elapsed);
    ui::Point topWndMoveFunc(double percent);
    void topWndMoveEnd();
    void cutPodium();
    void releaseEnemyModels();
    void releaseTopFive();
    void refreshPauseEnd(double elapsed);
    void killTimer(int& id);
    void onCloudEnd(Object* action);
    void fillPlace(const std::string& prefix, int n, const Value& player, float scale, int dir,
                   std::vector<Player*>* into, TopFigure* figure);

    std::optional<int64_t> myRank;
    bool updateEnemy = true;
    bool listening_ = false;
    std::vector<Value> enemyList;
    std::vector<Player*> playerList;
    std::array<TopFigure, kTopFive> topFiveList{};
    bool topRankListening_ = false;
    bool podiumDone_ = false;
    int changeEnemyTimer = 0;
    int nextTimeTimer = 0;
    int tickMoveTimer = 0;
    FrameSlides slides_;
    MoveAlignAction* podiumSlide_ = nullptr;
    MoveAlignAction* cloudDrift_ = nullptr;
};

}  // namespace rpg
