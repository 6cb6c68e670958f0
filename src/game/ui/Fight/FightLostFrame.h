#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Player;

// The defeat screen: over a dark backdrop, the defeat title, one of the player's pets that fought
// with its lost tip in a bubble, the shortcuts to get stronger that the kind of battle and the
// player's progress allow (six to a row), four advice lines, the opponent's card for an arena
// battle and the first clearer's replay of the stage. Made when the manager starts, it hears
// COMBAT_FIGHT_LOST from its making to its deletion, keeps every result's record and continuation
// and shows for the kinds that have no result window of their own. Every way out calls the
// continuation once and hides it; a shortcut or the replay is queued with the battle logic and
// opens only once the battle has ended.
class FightLostFrame : public BaseWnd {
    RPG_WINDOW(FightLostFrame)
public:
    static constexpr int kShortcuts = 11;
    static constexpr int kColumns = 6;
    static constexpr float kCellX = 8, kCellY = 15, kCellW = 99, kCellH = 100;
    static constexpr int kBubbleDelayMs = 500;
    static constexpr int kTeamCloseMs = 3000;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // Events and controls.
    void onCombatLost(const Value& args);
    void onFirstPassUpdate(const Value& args);
    void onReturn(const Value& args = Value());
    void onAddFightRecall(const Value& args);
    void onClickVideoBtn(const Value& args);
    void onClickPlayerInfo(const Value& args);
    void startAction(const Value& args);

    // The re-call handler of this showing: told the class name of the window a shortcut opens.
    void addReCallHandler(Object* owner, const Value& callBack, const Value& param = Value());
    // param.fightType of the result held, or nil.
    Value getCurFightType() const;

    // A shortcut's gate (by fight type) and its action, run after the battle with the re-call
    // handler of the showing (or nil) as argument.
    using Gate = bool (*)(int fightType);
    using Action = void (*)(Object* owner, const Value& specHandler);
    struct Shortcut {
        const char* titleKey;
        const char* icon;
        Gate gate;
        Action action;
    };
    static const Shortcut bntInfoList[kShortcuts];
    // "tips_btn1" ... "tips_btn11".
    static std::string buttonName(int index);

    static bool checkShengji(int fightType);
    static bool checkChuandai(int fightType);
    static bool checkJuexing(int fightType);
    static bool checkZhaoji(int fightType);
    static bool checkQianghua(int fightType);
    static bool checkJiaxing(int fightType);
    static bool checkChongzhu(int fightType);
    static bool checkXilian(int fightType);
    static bool checkJiche(int fightType);
    static bool checkModao(int fightType);
    static bool checkTupo(int fightType);
    static void callBackShengji(Object* owner, const Value& specHandler);
    static void callBackChuandai(Object* owner, const Value& specHandler);
    static void callBackJuexing(Object* owner, const Value& specHandler);
    static void callBackZhaoji(Object* owner, const Value& specHandler);
    static void callBackQianghua(Object* owner, const Value& specHandler);
    static void callBackJiaxing(Object* owner, const Value& specHandler);
    static void callBackChongzhu(Object* owner, const Value& specHandler);
    static void callBackXilian(Object* owner, const Value& specHandler);
    static void callBackJiche(Object* owner, const Value& specHandler);
    static void callBackModao(Object* owner, const Value& specHandler);
    static void callBackTupo(Object* owner, const Value& specHandler);

    Value param;
    Value callBack;
    Value obj;
    Value specHandler;
    bool cannotClickReturn = false;
    int campaignId = 0;
    Value videoId;
    Value roleId;
    int closeTimer = 0;
    std::map<std::string, Action> controlDataTable;

private:
    void refreshFrame();
    int64_t pickShownEntry() const;
    std::string lostTipOf(int64_t entry) const;
    void showRdContent(const std::string& name, const std::string& text);
    void placeShortcuts();
    void showFirstPass(bool shown, const Value& name);
    void onCloseTick(double);
    void closeScreen();
    void onReturnCallback();
    void releaseModel();
    int fightType() const;

    ObjectRef model_;
    int64_t bubbleDelay_ = 0;
    bool listening_ = false;
};

}  // namespace rpg
