#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The powder exchange: legend pieces of two quality groups for legend powder, each row with the
// piece's name, level line, attribute ranges and price. Short powder sends the player to the guide
// for a powder box, which the window opens as soon as one arrives, shown or not.
class DustToLegendFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(DustToLegendFrame)
public:
    static constexpr float kRowW = 600, kRowH = 110, kRowPitch = 128;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Selects the group ("qualityRare" when empty); the slot does not filter the list.
    void setPos(const std::string& parent = "", const std::string& child = "");

    void refresh(const Value& args = Value());
    void onClickTab(const Value& args);
    void onClickRow(const Value& args);
    void onClickExchange(const Value& args);
    void onClickReturn(const Value& args = Value());
    void gotPowderBox(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    static std::string rowName(int i) { return "row" + std::to_string(i); }
    // The attribute line of an entry: each base attribute's range, shoes in percent.
    static std::string attributeLine(int64_t entry);

    std::map<std::string, std::vector<int64_t>> tree;  // group -> entries, ascending
    std::string curParent = "qualityRare";
    std::map<int, int64_t> indexToItemEntry;
    std::map<int, int64_t> indexToNum;
    int rowsBuilt = 0;
    bool needToUse = false;

private:
    void buildTree();
    void fillRow(int i, int64_t entry);
    int rowOf(const Value& args) const;
    void onSlideOutEnd();

    PetPopupSlides slides_;
    int64_t askedEntry_ = 0;
};

}  // namespace rpg
