#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The double return on top-up: for each amount of the "rechargeGetDouble" activity, what a top-up of
// it returns (the amount times the activity's multiple) and a stamp telling whether that return was
// issued, from the record the game-logic layer hands over. No claim button, no request.
class RechargeReturnDoubleFrame : public BaseWnd {
    RPG_WINDOW(RechargeReturnDoubleFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 560, kRowH = 112;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // Keeps the issued record {data = {1, 0, ...}}; rebuilds the rows while shown.
    void updateRechargeRecord(const Value& rechargeRecord);

    void onClickGo(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int k);
    // The text key of a multiple: "YI_BEI" to "SHI_BEI" for 1 to 10, "YI_BEI" for anything else.
    static const char* multipleWord(const Value& times);

    Value rechargeRecord = Value::table();
    int rows = 0;

private:
    void writeTime();
    void buildRows();

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
