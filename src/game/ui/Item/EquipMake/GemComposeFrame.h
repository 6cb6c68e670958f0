#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The composition of equipment stones: a menu of the eleven kinds, the ten levels of the chosen kind
// with the count held of each, and for the chosen level the stone it composes into, the success
// rate and the coins; one composition or all at once.
class GemComposeFrame : public BaseWnd {
    RPG_WINDOW(GemComposeFrame)
public:
    static constexpr int kLevels = 10;
    static constexpr float kMenuStep = 115, kMenuEnd = 1725, kRaise = 16;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void onSelect(const Value& args);
    void onSelectToUpdate(const Value& args);
    void onLongPressLevel(const Value& args);
    void onChangeBtn(const Value& args);
    void onClickIcon(const Value& args);
    void onClickComposeOne(const Value& args = Value());
    void onClickComposeAll(const Value& args = Value());
    void onCloseFrame(const Value& args = Value());

    static std::string kindName(int k) { return "kind" + std::to_string(k); }
    static std::string levelName(int i) { return "level" + std::to_string(i); }

    int currentSelected;
    int selectToUpdate = 1;
    std::array<std::vector<int64_t>, 11> stonesEntry;
    int64_t currentItemEntry = 0;
    int64_t futureItemEntry = 0;
    float menuPos = 0;

    GemComposeFrame();

private:
    // The entry of the chosen kind at a level cell, 0 when the kind has no such entry.
    int64_t entryAt(int cell) const;
    int kindIndex() const;
    void raiseKind(int kind, bool raised);
    void setLevelIcons();
    void moveSelection();
    void refreshUpdateCostWnd(int64_t source);
    void compose(bool all);
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
