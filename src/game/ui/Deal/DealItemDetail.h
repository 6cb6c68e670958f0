#pragma once
#include <string>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Item;
class Object;
namespace ui {
class Control;
class RichDisplayer;
}  // namespace ui

// The upper part of the quantity dialog: the item being dealt, drawn anew at each opening from its
// detail record (the item tips' content record). Goods, materials, pet materials and hero souls show
// a plate, their name, count and description; equipment its full sheet with its set, which grows the
// dialog. Lines are taken in order from a pool of labels and rich lines made once; a view needing
// more lines than the pool holds draws the lines that fit.
class DealItemDetail {
public:
    static constexpr float kWidth = 635;
    static constexpr float kHeight = 685;
    static constexpr float kSetHeight = 915;
    static constexpr int kPool = 40;

    // Makes the detail area, its icon and the pool under the window's root frame.
    DealItemDetail(ui::Control* root, ElemList& elems, Object* owner);

    void draw(const Item& item);
    // The dialog's height for the item drawn last.
    float windowHeight() const { return height_; }
    // How many pool lines the last drawing took.
    int labelsUsed() const { return labels_; }
    int richUsed() const { return riches_; }

private:
    void reset();
    void setMedecineInfo(const Item& item, const Value& info);
    void setEquipInfo(const Item& item, const Value& info);
    // A pool label set and shown; null when the pool is spent.
    ui::Control* label(const std::string& text, float x, float y, float w, float h, const std::string& color = "white",
                       const std::string& font = "ht_22_lc_stroke_ublack", const std::string& image = "");
    // A pool rich line at a height; gives the height the next line starts at.
    float rich(const std::string& text, float y, const std::string& color, const std::string& font = "ht_20_lc");
    // The marks of an item bought on the post, worn or bound, from the left at the top.
    float marks(const Item& item, const Value& info, bool worn, float y);

    ElemList& elems_;
    int labels_ = 0;
    int riches_ = 0;
    float height_ = kHeight;
};

}  // namespace rpg
