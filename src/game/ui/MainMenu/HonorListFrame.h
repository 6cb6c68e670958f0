#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The honour list: the titles of one grade, the earned ones first (the title worn when the list
// opened before them), with their conditions and progress, a wear or take-off button on the earned
// ones, and the honour point button to the milestones.
class HonorListFrame : public BaseWnd {
    RPG_WINDOW(HonorListFrame)
public:
    static constexpr float kRowH = 150, kListW = 600, kListH = 560;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void setHonorRecord(const Value& record);
    void refreshScrollWidget(const Value& args = Value());
    void onChengJiuUpdate(const Value& args);
    void onClickCheckBox(const Value& args);
    void onUseHonor(const Value& args);
    void onClickPoint(const Value& args);
    void onClickReturn(const Value& args);

    // The title ids of the grade in the order the list shows them.
    std::vector<int64_t> orderedIds();
    int currentMenu() const { return currentMenu_; }

private:
    void makeRow(int p, const Value& row);
    void restyleTabs();
    void clearRows();

    Value honorRecord_ = Value::table();
    int currentMenu_ = 1;
    bool runOneTime_ = false;
    std::optional<int64_t> historyChengHao_;
    std::map<std::string, int64_t> nameToHonorId_;
    int rows_ = 0;
    PetPopupSlides slides_;
};

}  // namespace rpg
