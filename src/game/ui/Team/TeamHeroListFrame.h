#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Team/TeamMemberFrame.h"

namespace rpg {

class UIPetIconBox;

// The team room's pet pick: the hero's pets strongest first, five to a row on a long list, of which
// the member picks the two it brings. It keeps the two latest picks; a pet the opening activity bars
// is drawn disabled. Confirming hands the pair to the team logic (with fewer than two after a
// question) and slides back to the room.
class TeamHeroListFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(TeamHeroListFrame)
public:
    static constexpr int kColumns = 5;
    static constexpr float kCellW = 115, kCellH = 130, kPitchX = 110, kPitchY = 115;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setPlayerID(int64_t id) { palyerID = id; }
    void setListener(TeamMemberFrame::PetLimitCallBack check, Object* listener);

    // Reads the pets and the member's pair again and redraws the cells (every show does).
    void refreshFrame();
    void onClickIcon(const Value& args);
    void onClickSure(const Value& args);
    void onClickGem(const Value& args);
    void onTeamDisband(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The picked cells, oldest first, and the entries of the cells.
    const std::vector<int>& picks() const { return selectIndex; }
    const std::vector<int64_t>& cellEntries() const { return recordPetList; }

private:
    std::vector<Value> petInfoList;
    std::vector<int64_t> recordPetList;
    std::vector<bool> barred_;
    std::vector<int> selectIndex;
    int64_t palyerID = 0;
    TeamMemberFrame::PetLimitCallBack petLimit_;
    ObjectRef listener_;
    std::map<int, UIPetIconBox*> boxes_;
    FrameSlides slides_;

    ui::Control* makeCell(int n);
    void fillCell(int n);
    void dropCell(int n);
    bool picked(int n) const;
    std::vector<int64_t> pickedEntries() const;
    void handOver();
    void releaseAll();
};

}  // namespace rpg
