#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Friend/SocialWindowBase.h"

namespace rpg {

class Player;
class UIPetIconBox;

// The combat-team tab of the social hub. Without a team (`corpsId` 0) the player creates one or
// joins one from the list; in a team he sees the members as models with the bond and the team VIP
// effect, answers applications, quits, opens a member's popup and the bond skills, and arranges the
// attack and defence lines of pets (SocialZhanDuiLines.cpp). Every action is one request; the page
// changes only when the answers' events come back.
class SocialZhanDuiWindow : public SocialWindowBase, public DialogCallBackTarget {
public:
    using SocialWindowBase::SocialWindowBase;
    ~SocialZhanDuiWindow() override;

    static constexpr float kBodyX = 5, kBodyY = 140, kBodyW = 640, kBodyH = 710;
    static constexpr float kTabW = 112, kTabH = 78, kSubY = 80, kSubW = 640, kSubH = 630;
    static constexpr float kListRowH = 118;
    static constexpr int kViews = 3;
    // The sub-pages in tab order (tab ids 1 to 5).
    static constexpr const char* kTabs[5] = {"createCorps", "corpsList", "memberList", "applyList",
                                             "attackAndDefend"};
    // The member views, by place (1 the captain's).
    static constexpr const char* kViewNames[kViews] = {"leader", "memberLeft", "memberRight"};

    // ---- state decision and tabs
    void refresh(const Value& args = Value());
    void onSwitchWnd(const Value& args);
    const std::string& currentWnd() const { return curWnd_; }

    // ---- creating a team
    void OnClickCreateCorps(const Value& args);
    void OnClickCancelCreateCorps(const Value& args);
    void onClickCreatTeam(const Value& args);

    // ---- the two lists
    void refreshTeamList(const Value& args);
    void refreshApplyList(const Value& args);
    void joinInTeam(const Value& args);
    void onLeaderInfo(const Value& args);
    void onAccept(const Value& args);
    void onRefuse(const Value& args);
    void onClickPlayerInfo(const Value& args);
    const std::vector<Value>& teamRows() const { return teams_; }
    const std::vector<Value>& applyRows() const { return applies_; }

    // ---- members
    void onTeamInfoUpdate(const Value& args);
    void refreshMemberWnd(const Value& args);
    void onTuiTuan(const Value& args);
    void onOpenExpalin(const Value& args);
    void onClickMenu(const Value& args);
    void onZhanDuiSkill(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;
    // The player shown last in a view (0 to 2), 0 for none; its model actor, or null.
    int64_t viewPlayer(int view) const { return viewPlayers_[static_cast<size_t>(view)]; }
    Player* viewActor(int view) const { return actors_[static_cast<size_t>(view)]; }
    int64_t friendShip = 0;

    // ---- the lines (SocialZhanDuiLines.cpp)
    void refreshYiJiZhenXing(const Value& args = Value());
    void onEmbattle(const Value& args);
    void onShowPetInfo(const Value& args);
    Value onEmbattlePetLimit1(int64_t entry) const;
    Value onEmbattlePetLimit2(int64_t entry) const;
    // The slot (1 to 6) a cell of column 1 to 4 and row 1 to 3 shows, and the queue type of its line.
    static int slotOf(int column, int row);
    static int queueOf(int column);
    static std::string cellName(int column, int row);
    // The entry a cell shows since the last refresh (0 for none).
    int64_t cellEntry(int column, int row) const;

protected:
    void onCreateFrame() override;
    void onShow() override;
    void onHide() override;
    void registerEvent() override;
    void unRegisterEvent() override;

private:
    std::string subName(const std::string& tab) const { return tab + "Wnd"; }
    void setBgWindowVisible(bool visible) const;
    void createCorpsWnd();
    void createMemberListWnd();
    void createListWnds();
    void showWnd(const std::string& tab);
    void sendRequestOf(const std::string& tab) const;
    void makeTeamRow(const std::string& row);
    void fillTeamRow(int index, const std::string& row);
    void makeApplyRow(const std::string& row);
    void fillApplyRow(int index, const std::string& row);
    // The record of the list row a tapped control belongs to, or null.
    const Value* rowRecord(const Value& args, const std::vector<Value>& rows, const std::string& prefix) const;
    void answerApply(const Value& args, int result);
    void showMember(int view, const Value& member);
    void setPlayerInfo(int view, const Value& member);
    void releaseActors();
    void setCaptions(const std::map<int64_t, std::string>& teammates);

    // Lines.
    void createAttackAndDefendWnd();
    void initArrayContrl();
    void restoreFrame();
    void refreshCampaignInfo();
    void refreshPetSign();
    void dropCells();

    std::string curWnd_;
    std::vector<Value> teams_;
    std::vector<Value> applies_;
    std::array<int64_t, kViews> viewPlayers_{};
    std::array<Player*, kViews> actors_{};
    std::map<int64_t, std::string> teammates_;
    std::map<std::string, UIPetIconBox*> cells_;
    std::map<std::string, int64_t> cellEntries_;
    std::array<int, 2> placed_{};
};

}  // namespace rpg
