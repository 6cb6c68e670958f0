#pragma once
#include <functional>

#include "core/Object.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the trading post's quantity dialog, recording the calls it gets until the window itself is
// built. For now it knows only the compose dialog the bag pages open.
class DealItemFrame : public StandInWnd {
    RPG_WINDOW(DealItemFrame)
public:
    // The dialog's answer: the caller given with the item, and the number of composes chosen.
    using Callback = std::function<void(Object* owner, int count)>;
    // The kinds of dialog: composing a hero soul, composing a material.
    static constexpr int kComposeHeroSoul = 3;
    static constexpr int kComposeMaterial = 4;

    // Prepares the dialog for its next showing: the compose of a hero soul (type 3) or a material (type
    // 4). It offers from 1 compose up to as many as the stack holds, starting at the most; a stack that
    // holds less than one compose, or a template that names no compose number above 0, offers none.
    void setItemAndCallback(const Value& item, Object* owner, Callback callback, int type);
    // The confirm button with `count` composes chosen: a count from 1 to the most on offer calls the
    // callback once and hides the dialog; any other count, or a confirm while the dialog is hidden,
    // does nothing. Closing the dialog calls nothing.
    void onConfirm(int count);

    Value item;
    int windowType = 0;
    // The most composes on offer (0: the choice and the confirm are disabled).
    int maxCount = 0;

private:
    ObjectRef ownerRef_;
    Object* owner_ = nullptr;
    Callback callback_;
};

}  // namespace rpg
