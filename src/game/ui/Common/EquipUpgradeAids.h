#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Item;
namespace ui {
class Control;
}

// What the windows that upgrade one piece share: finding the piece again after an item update,
// writing its values, the list of windows the item-source guide hides and shows again, and the
// material cells of the cost panels.
namespace equip_upgrade {

// The piece a window holds and the store it came from (1 when it had none). A window keeps it across
// its hides; `refetch` takes the store's fresh object of the same id, and keeps the old one when the
// store no longer has it.
struct HeldPiece {
    Value item;
    int64_t store = 1;

    void take(const Value& piece);
    Item* get() const;
    void refetch();
};

// Reads the upgrade windows' image set unless it is in (each window's load asks).
void loadImages();
// Dresses an upgrade window's root at its load: the image set, the template-13 frame, the top layer
// (where the bag and the tips that open these windows stand), modal, the frame's close button
// hidden. Gives the frame's element list.
ElemList dressWindow(ui::Control* root);

// A value of a piece as the upgrade windows write it: shoes (fractions) times 100 with two decimals
// and "%", every other type rounded down.
std::string pieceValue(int64_t type, double value);
// The rich-text token of a tier (1 to 3): lime, cyan, orange.
std::string tierToken(int tier);
// The enhance level of a piece, 1 when it has none.
int64_t enhanceLevel(const Item& item);

// The visible ones of the windows the guide hides while it is open, in their order, the caller's
// own name last.
Value reshowList(const std::string& self);
// Opens the item-source guide for a request with the re-show list of the window `self`.
void openGuide(const Value& request, const std::string& self);

// The count line of a cost cell: "#nor held/#green needed " when enough is held, with "#red" in place
// of "#green" otherwise.
std::string countLine(int64_t held, int64_t needed);

// Fills a material cell's controls (any may be null): the quality frame and the icon of the entry, or
// for an entry shown by name the grey tile with the name over it. Answers whether it is shown by name.
// A quality given frames the icon in place of the entry's own.
bool fillMaterialCell(const Value& entry, ui::Control* frame, ui::Control* icon, ui::Control* name,
                      const Value& quality = Value());

// Sends one C2G_ITEM_USE for every powder box held, naming the box `uid`; nothing when none is held.
void openPowderBoxes(const Value& uid);

// A tap on a material cell: the guide for the entry when fewer than needed are held, else the tips
// of a preview of the entry.
void tapMaterial(int64_t entry, int64_t needed, const std::string& self);

// Opens the item tips for a preview of an entry, as a shop shows goods; `inorgeLocation` hides the
// where-to-get line.
void showPreviewTips(const Value& entry, bool inorgeLocation = false);

// The controls of one piece card named `card` under `parent` at height y, 600 x 200: the icon under
// its quality frame, the name, the level line and the attribute line (`<card>_icon`, `_frame`,
// `_name`, `_level`, `_attr`). Cards take no taps.
void addPieceCard(std::vector<ElemInfo>& controls, const std::string& card, const std::string& parent, float y);
// Draws a piece on its card: frame, icon, the name in its quality colour, "EQUIP_INTENSIFY_TIPS13"
// with the level, and the attribute line.
void drawPieceCard(const ElemList& controls, const std::string& card, const Item& piece, int64_t level,
                   const std::string& attributes);

// What an enhance window knows of the next level: the piece's level, the coins held and needed, the
// material needed (entry, count) and the wearer's level that caps the piece.
struct EnhanceStep {
    int64_t level = 1;
    std::optional<int64_t> gold;
    std::optional<int64_t> needGold;
    std::optional<std::pair<int64_t, int64_t>> needItem;
    std::optional<int64_t> cap;
};
// The checks of a one-level enhance, in order: the highest level, the coins (the coin guide for the
// window `self`), the material, the hero's level, the wearer's level. A failing check shows its tip
// and answers false.
bool checkOneLevel(const EnhanceStep& step, const std::string& self);
// The automatic enhance from `from`: walks the levels up to `last` while coins, material, the hero's
// level and the wearer's level `cap` allow (`rowOf` gives a level's row with `needFunds` and
// `materialList`; a level without a row ends the walk), and gives the confirm text with the coins,
// the material pieces and the level reached; or shows the refusing tip and gives nothing.
std::optional<std::string> autoEnhanceText(int64_t from, int64_t last, std::optional<int64_t> cap,
                                           const std::function<Value(int64_t)>& rowOf);
// Sends C2G_ITEM_EQUIP_STRENGTHEN (one level) or C2G_EQUIP_ALL_ENHANCE for the piece of that id.
void sendEnhance(int64_t itemId, bool all);

// A rich-text control's text replaced (default colour and font given); nothing for a control that is
// no rich text.
void writeRich(ui::Control* control, const std::string& text, const std::string& color, const std::string& font,
               bool fixedFont = false);

}  // namespace equip_upgrade

}  // namespace rpg
