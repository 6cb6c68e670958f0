#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// What a pet icon box shows.
namespace PetIconType {
inline constexpr int PET = 1;              // a pet entry: its head and quality frame
inline constexpr int MONSTER = 2;          // a monster entry: its head in the plain frame
inline constexpr int PLAYER = 3;           // a player's look and level
inline constexpr int CHAMPION_PLAYER = 4;  // as PLAYER; a look or level of 0 is the hero's own
}  // namespace PetIconType

// A player's look (a pet entry of PetConfig) and level, as a player icon shows them.
struct PetLook {
    int64_t body = 0;
    int level = 0;
};

// A head box: a pet's, a monster's or a player's head in its frame, with an optional level, a caption
// while it is empty, a check mark, and (when clickable) a button over the whole box. Made with
// New(owner, name, rect, clickable); createIconImageBox makes the controls, Delete releases them.
class UIPetIconBox : public Object {
    RPG_CLASS_RECORD(UIPetIconBox)
public:
    // Args: owner window, control name, rectangle {x, y, w, h}, clickable.
    void init(Args& args);
    void destory();
    // Lets go of the controls without releasing them, for a long list that releases its rows itself.
    void forgetControls();

    static UIPetIconBox* New(Object* owner, const std::string& name, ui::Rect rect, bool clickable = false,
                             ::rpg::SourceLocation where = ::rpg::SourceLocation::current());

    // Makes the box under `parent` (the root frame when absent) and files its controls in
    // `elemList`: the box `name`, the picture `name` + "imageBox", the level `name` + "_level", the
    // caption `name` + "_caption", the check mark `name` + "_checked" and, when the box is clickable
    // (made so, or `clickable` here), the button `name` + "_btn". An unclickable box lets every touch
    // through. A second call does nothing.
    void createIconImageBox(ui::Control* rootFrame, ElemList& elemList, ui::Control* parent = nullptr,
                            bool clickable = false);

    // A pet (PET) or a monster (MONSTER) entry, with its level shown when above 0. An entry PetConfig
    // does not hold logs an error line and leaves the box empty.
    void setPetIcon(int64_t entry, int type, int level = 0);
    // A player's look and level (PLAYER, CHAMPION_PLAYER). A look of 0 is the default look 18000, or
    // for CHAMPION_PLAYER the hero's own look and, with a level of 0, the hero's level.
    void setPetIcon(PetLook look, int type);
    // No head: the caption (a text or a number; nil for none) in the middle of the empty frame.
    void emptyIcon(const Value& caption = Value());
    void setIconChecked(bool checked);
    bool isIconChecked() const { return checked_; }

    ui::Control* box() const;
    const std::string& name() const { return name_; }

    static constexpr int64_t kDefaultLook = 18000;

private:
    ui::Control* part(const std::string& suffix) const;
    void showHead(const std::string& head, const std::string& frame, int level);

    ObjectRef owner_;
    std::string name_;
    ui::Rect rect_;
    bool clickable_ = false;
    bool checked_ = false;
    ObjectRef box_;
    ElemList parts_;
};

}  // namespace rpg
