#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Item;
class Player;
namespace ui {
class ActorViewer;
class Control;
}  // namespace ui

// What the wing windows share: the hero's body model, the items a look or the wing asks for, and one
// model actor standing in a viewer.
namespace wing_util {

// The wing windows' image set (data/ui/wing.xml), loaded once per widget system.
void loadWingImages();
// A wing record with no fields: the wing's data has not arrived.
bool isEmptyRecord(const Value& info);
// The model of the PetConfig row of the hero's `body`, or nothing without such a row.
std::optional<std::string> heroBodyModel();
// The (item entry, count needed) of a look unlocked by an item, or nothing for another look.
std::optional<std::pair<int64_t, int64_t>> unlockItemOf(int64_t model);
// The first stack of the prop store whose "entry" is that entry, or null.
Item* firstPropStack(int64_t entry);
// The item tips of a preview item of the entry, as a shop shows it.
void showPreviewItem(int64_t entry);
// The item-source guide for the entry, hiding the calling windows while it is open.
void openItemGuide(int64_t entry, const Value& callers);
// The cell of an item needed: the item-source guide while fewer than `needed` are held, the item's
// tips otherwise. `callers` are the windows the guide hides while it is open.
void onNeedItemTap(int64_t entry, int64_t needed, const Value& callers);
// Activates the wing: the guide to the activation item while too few are held, else C2G_WING_ACTIVE.
void activateWing(const Value& callers);

// An item cell: the entry's icon on `icon` and "held/needed" on `count`.
void showItemNeed(ui::Control* icon, ui::Control* count, int64_t entry, int64_t needed);

// A popup of the hub dressed with a window template ("Wnd/template13" unless named) at that size,
// centred on the top layer and titled; its return control and a tap beside it call `onClose`.
ElemList dressPopup(ui::Control* frame, float w, float h, const char* titleKey, const EventHandler& onClose,
                    Object* owner, const char* lookAndFeel = "Wnd/template13");

// One model actor in one viewer: made on first need, taken out of the viewer and released at
// `release`.
class ModelStage {
public:
    // Loads the body model wearing the wing look, playing the action looping, facing `dir`, in the
    // viewer at its centre.
    void show(ui::ActorViewer* viewer, const std::string& body, int64_t wing, int dir = 0,
              const std::string& action = "idle");
    void release(ui::ActorViewer* viewer);
    Player* actor() const { return actor_; }

private:
    Player* actor_ = nullptr;
};

}  // namespace wing_util

}  // namespace rpg
