#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/EquipMake.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class MoveAction;

// What sets one forge list apart from the others: its title, its tabs and the recipe field they
// filter on, the recipes it gathers, how it counts materials, how a locked row and its content
// height look.
struct RecipeListKind {
    struct Tab {
        const char* caption;
        int64_t key;
        const char* guideTip;  // "" for none
    };
    const char* self;
    std::vector<const char*> titleKeys;  // joined
    std::vector<Tab> tabs;
    const char* tabField;  // "type", "subType" or "quality"
    bool (*keep)(const Value& record);
    bool topGrade = false;  // counts special items in their store, nothing in DaoJu but goods
    int defaultTab = 1;
    int disabledTab = 0;  // a tab that stays disabled (0: none)
    enum class LockHint { AsTested, Locked, Hidden } lockHint = LockHint::AsTested;
    // Content height for n rows: n * pitch when n * test > floor, else floor.
    float heightPitch = 121, heightTest = 130, heightFloor = 600;
};

// A forge list: the recipes of one family of products, usable and forgeable first, in tabs; a row
// tells the product, its use level, the recipe's unlock level and a short material, opens the
// product's tips and hands its recipe to the forge. It sends no request. Rows are made at the load,
// one per recipe gathered then, and reused; a refresh reveals them one by one, 50 ms apart.
class RecipeListWnd : public BaseWnd {
public:
    static constexpr double kRevealMs = 50, kRowSlideMs = 200;
    static constexpr float kRowPitch = 115, kRowW = 600, kRowH = 110, kListW = 616, kListH = 670;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The guide's "make" way: the forge on the first gathered recipe of that entry and quality,
    // this list hidden; nothing when none matches (a nil quality matches none).
    void shoutcut(const Value& entry, const Value& quality, const Value& autoUse = Value());

    void onClickTab(const Value& args);
    void onClickForge(const Value& args);
    void onOpenTips(const Value& args);
    void onRowDown(const Value& args);
    void onClickReturn(const Value& args = Value());

    // The recipes shown now, in row order, and the tab shown.
    const std::vector<equip_make::Recipe>& shownList() const { return shown_; }
    int64_t showKey() const { return showKey_; }
    int revealCount() const { return revealCount_; }

protected:
    virtual const RecipeListKind& kind() const = 0;

private:
    static std::string rowPart(const char* part, int n) { return part + std::to_string(n); }
    void makeRow(int n);
    void refresh(const Value& args = Value());
    void fillRow(int n, const equip_make::Recipe& r, int64_t heroLevel);
    void highlightTab();
    void startReveal();
    void stopReveal();
    void onRevealTick(double ms);
    void onSlideOutEnd();
    void openForge(const Value& record, bool load);
    int rowOf(const Value& args, const char* prefix) const;

    std::vector<equip_make::Recipe> gathered_, shown_;
    std::vector<MoveAction*> rowSlides_;
    int rowsMade_ = 0;
    int64_t showKey_ = 0;
    int revealCount_ = 0;
    int revealTimer_ = 0;
    PetPopupSlides slides_;
};

}  // namespace rpg
