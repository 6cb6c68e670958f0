#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

// The review of how a pet was invited: above, the source pet and the pets it can be advanced into
// (the obtained one joined in green, the others marked as not invited); below, a scroll view with
// the source pet's chain of invitation tasks, each with its dialogue's options, the option taken at
// each step joined in green to the next task, and the obtained pet at the foot. The game-logic layer
// sets it up (`setPetEntry`, `setLastTask`) and shows it (`showReviewFrame`).
class PetInviteReviewFrame : public BaseWnd {
    RPG_WINDOW(PetInviteReviewFrame)
public:
    static constexpr int MAX_NUM = 20;
    static constexpr int MAX_OPTION_NUM = 60;
    static constexpr int MAX_LINE_NUM = 3 * MAX_OPTION_NUM;
    static constexpr int MAX_LINE_PET_NUM = 20;
    static constexpr int kCandidates = 4;
    static constexpr float kHead = 88;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setPetEntry(int64_t entry) { petEntry = entry; }
    void setLastTask(int64_t taskId);
    void showReviewFrame();
    void initPetRelation();
    void initPetTaskChain();
    void onReturnBtnClick(const Value& args);
    void onCloseFrame(const Value& args);
    void refreshFrame();

    int64_t petEntry = 0;
    int64_t lastTask = 0;
    std::map<int64_t, std::vector<int64_t>> srcToDstPet;
    std::map<int64_t, int64_t> dstToSrcPet;
    std::vector<Value> petTaskList;
    std::vector<int64_t> petTaskChain;
    int lineAvailable[2] = {1, 1};
    float startY = 0;

private:
    enum Pool { PetTree = 0, Chain = 1 };
    int64_t sourcePet() const;
    void refreshInviteChain();
    int markedOption(size_t k) const;
    ui::Control* fillBox(const std::string& box, const std::string& text, const std::string& markup, float margin);
    float createLineToFinalPet(ui::Control* from);
    void createLineToWnds(ui::Control* from, const std::vector<ui::Control*>& to, Pool pool, const std::string& image);
    ui::Control* takeSegment(Pool pool);
    void placeHead(const std::string& frame, const std::string& head, const std::string& name, int64_t entry);
};

}  // namespace rpg
