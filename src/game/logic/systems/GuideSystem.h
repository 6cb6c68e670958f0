#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/logic/GameSystem.h"

namespace rpg {

// The tutorial and the functions it opens. The quests issue fills in the rest.
class GuideSystem : public GameSystem {
    RPG_CLASS(GuideSystem)
public:
    void clearState() override { open_.clear(), btnTips_.clear(); }

    // Whether the function is open for the hero; `showTip` asks for the closed-function tip, which
    // the tutorial's windows bring.
    bool isFuncOpen(int funcId, bool showTip = false) const { return open_.count(funcId) != 0; }
    // The same for a function as the tables name it (`funcIndex` of CampaignConfig): an id, or the
    // name of a field building ("jingjichang", "tiankongzhita", "hundun", "yijitansuo"); any other
    // name counts as locked.
    bool isFuncOpen(const std::string& funcIndex, bool showTip = false) const {
        const int id = FuncIdByName(funcIndex);
        return id != 0 && isFuncOpen(id, showTip);
    }
    // The function id a table's `funcIndex` names, 0 for none.
    static int FuncIdByName(const std::string& funcIndex);
    // Opens or closes a function (the server's function list; tests set it directly).
    void setFuncOpen(int funcId, bool open);
    // Opens every function of the list the server sent; fires GUIDE_FUNC_LIST_UPDATE when one of
    // them was closed.
    void openFuncs(const std::vector<int32_t>& funcIds);

    // The red-dot tips of buttons, by button key ("beibaoWQ" ...): set one, remove one, ask for one.
    void showBtnList(const std::string& key) { btnTips_.insert(key); }
    void clearBtnTips(const std::string& key) { btnTips_.erase(key); }
    bool hasBtnTips(const std::string& key) const { return btnTips_.count(key) != 0; }

private:
    std::set<int> open_;
    std::set<std::string> btnTips_;
};

}  // namespace rpg
