#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIScrollList;

// The camp war's past wars, one row each: the date, the winning camp and the war's best players.
class CampWarHistoryFrame : public BaseWnd {
    RPG_WINDOW(CampWarHistoryFrame)
public:
    static constexpr float kRowW = 560, kRowH = 70;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void refreshList();
    void onReturn(const Value& args);

private:
    void fillRow(int k, ui::Control* row, bool made);

    UIScrollList* list_ = nullptr;
    Value history_;
};

}  // namespace rpg
