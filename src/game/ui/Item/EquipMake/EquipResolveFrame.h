#pragma once
#include <climits>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;
class MoveAction;
namespace ui {
class LazyRows;
}

// The decomposition selector: the player's equipment of one grade in three tabs (the first also
// lists the splittable special items), ticked one by one or taken whole, handed to the return
// preview. Every item update rebuilds the list and empties the choice. Rows are made only near the
// view, at most a bag page's worth, and revealed one by one, 50 ms apart.
class EquipResolveFrame : public BaseWnd {
    RPG_WINDOW(EquipResolveFrame)
public:
    static constexpr double kRevealMs = 50, kRowSlideMs = 200;
    static constexpr float kRowPitch = 121, kRowW = 600, kRowH = 115, kListW = 616;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickTab(const Value& args);
    void onClickChoose(const Value& args);
    void onClickIcon(const Value& args);
    void onClickResolve(const Value& args = Value());
    void onClickResolveAll(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

    // The page size: the most rows the list shows.
    int pageSize() const;
    int tab() const { return tab_; }
    // The listed items, in row order (ids), and the chosen ids in the order they were ticked.
    std::vector<int64_t> listedIds() const;
    const std::vector<int64_t>& chosenIds() const { return chosen_; }

protected:
    // What a list of another kind changes: the items listed (in row order, before the page-size cut),
    // a row's look once the common parts are drawn, the tick button, and the preview window's name.
    virtual std::vector<Item*> gatherItems() const;
    virtual void dressRow(int n, const Item& item) {
        (void)n;
        (void)item;
    }
    struct TickLook {
        const char* image;
        bool scaled;
        float size;
    };
    virtual TickLook tickLook() const { return {"gouXuanKuang", false, 64}; }
    virtual const char* previewName() const { return "EquipResolveRetrunFrame"; }
    static std::string rowPart(int n, const char* part);

    int revealed() const { return revealed_; }

private:
    void rebuild(const Value& args = Value());
    ui::Control* makeRow(int n);
    void fillRow(int n, ui::Control* row);
    void dropRow(int n);
    void setResolveEnabled();
    void startReveal();
    void stopReveal();
    void onRevealTick(double ms);
    void onSlideOutEnd();
    void openPreview(const std::vector<Item*>& items);
    ui::LazyRows* rows() const;
    int rowOf(const Value& args) const;

    int tab_ = 1;
    std::vector<Value> listed_;  // items as object values, so a dropped item reads as gone
    std::vector<int64_t> chosen_;
    std::vector<MoveAction*> slides_;  // by row, made with the row
    int revealed_ = INT_MAX;
    int revealCount_ = 0;
    int revealTimer_ = 0;
    PetPopupSlides frameSlides_;
};

}  // namespace rpg
