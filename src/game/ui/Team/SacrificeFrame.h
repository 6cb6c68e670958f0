#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Effect;
class FrameExplodeAction;
class MoveAction;
class Player;

// The hero's sacrifice circle: six nodes around a turning ring, raised one at a time through the
// level-up popup, with the circle level, the next node's bonus and the damage and life totals; a
// second stage previews the footprints of each circle level from 5 behind the hero's walking model.
// It grows out of the hub's sacrifice button ("SpaceTimeFrame/topWnd/teamSkill") and its return
// button shrinks it back there, leaving by popShowWnd so that the window it was pushed over shows
// again. A skill list arriving while it shows opens the sacrifice skill series over it.
class SacrificeFrame : public BaseWnd {
    RPG_WINDOW(SacrificeFrame)
public:
    static constexpr int kFirstNode = 183;
    static constexpr int kNodes = 6;
    static constexpr double kCountMs = 1000;
    static constexpr double kCountTickMs = 20;
    static constexpr double kTraceMs = 500;
    static constexpr double kSlideMs = 400;
    static constexpr double kWalkMs = 2000;
    static constexpr double kRingTurnMs = 10000;
    static constexpr int kTraceViews = 5;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Redraws nodes, tips, level and totals from the circle (SACRIFICE_UPDATE).
    void onRefreshList(const Value& args = Value());
    // Loads the hero's model and resets the preview level (HERO_INFO_UPDATE).
    void refreshHeroModel(const Value& args = Value());
    // Hands the list to the sacrifice skill series and pushes it (SKILL_LIST_INFO).
    void onOpenSacrificeSkill(const Value& args);
    // Asks the server for the sacrifice skill list.
    void onSacrificeSkill();

    void onClickClose(const Value& args = Value());
    void onClickSwitch(const Value& args = Value());
    void onClickSacrifice(const Value& args = Value());
    void onClickPreview(const Value& args);

    int getSaLevel() const { return saLevel_; }
    bool footprintsRun() const { return trackTimer_ != 0; }
    int actorViewCount() const { return actorViewCount_; }
    bool counting() const { return countTimer_ != 0; }

private:
    void buildPreviewList();
    void writeTotals(double damage, double life);
    void playAnimToSetForce();
    void playForceUpdate(double ms);
    void stopCount(bool writeEnd);
    void highlightLevel(int level);
    void readSaLevel();
    void startTrace();
    void updateTraceEffects(double ms);
    void stopTimer();
    void onRingRound(const Value& args);
    void changeDirToEast();
    void changeDirToWest();
    void stopMoves();
    void dropHero();

    FrameExplodeAction* explode_ = nullptr;
    // The stages' slides (attribute out and in, preview in and out) and the hero's three walks.
    MoveAction* attrOut_ = nullptr;
    MoveAction* attrIn_ = nullptr;
    MoveAction* previewIn_ = nullptr;
    MoveAction* previewOut_ = nullptr;
    MoveAction* walkIn_ = nullptr;
    MoveAction* walkEast_ = nullptr;
    MoveAction* walkWest_ = nullptr;

    int curLevel_ = 0;
    int curCanActiva_ = 0;
    int saLevel_ = 0;
    std::optional<double> oldForce1_, oldForce2_;
    double newForce1_ = 0, newForce2_ = 0;
    int countTimer_ = 0;
    double countElapsed_ = 0;
    double begin1_ = 0, begin2_ = 0, end1_ = 0, end2_ = 0, slope1_ = 0, slope2_ = 0;
    int trackTimer_ = 0;
    int actorViewCount_ = 0;
    int64_t ringTurn_ = 0;
    Player* hero_ = nullptr;
    std::array<Effect*, kTraceViews> traces_{};
};

}  // namespace rpg
