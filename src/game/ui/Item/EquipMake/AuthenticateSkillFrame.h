#pragma once
#include <map>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The catalogue of sacrifice skills: every skill of the table in three tabs by type, learned ones
// marked, the owned book of an unlearned one shown, and a learn button that leads to the book popup
// or, without the book, to where the book can be got. The series window opens it.
class AuthenticateSkillFrame : public BaseWnd {
    RPG_WINDOW(AuthenticateSkillFrame)
public:
    static constexpr float kRowH = 116, kRowGap = 18, kRowTop = 2, kContentW = 620;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The learned map (skill id to list entry); no redraw.
    void setServerData(const Value& skillInfo);
    void refreshFrame();
    void onSkillUpdate(const Value& args);

    void onClickTab(const Value& args);
    void onClickLearn(const Value& args);
    void onClickReturn(const Value& args = Value());

    int currentType() const { return currentType_; }
    int rowsBuilt() const { return rowsBuilt_; }

private:
    void buildRow(int i);
    void scrollToTop();

    PetPopupSlides slides_;
    int currentType_ = 1;
    Value skillInfo_ = Value::table();
    std::map<int, int64_t> indexToId_;
    int rowsBuilt_ = 0;
};

}  // namespace rpg
