#pragma once
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"

namespace rpg {

enum class ComposeRule;

// The materials and hero-soul pages' compose: the compose button opens the quantity dialog for
// the row's item and the dialog's answer sends the chosen composes.
class ComposePage : public BagPage {
public:
    void onShow() override;

    void onComposeItem(const Value& event);
    // The quantity dialog's answer: n composes of the remembered item. Nothing is sent without a
    // remembered item or for n below 1; a stack that no longer holds n composes gets the tip.
    void onClickSendMessage(int n);

    // The item whose compose dialog is open (a reference that reads nil once the item is gone).
    Value saveItemInfo;

protected:
    ComposePage(BaseWnd* wnd, ui::Control* frame, Look look, bool heroSoul);

    // The compose button at the right of row k.
    void buildComposeButton(int k, ui::Control* row);
    ComposeRule rule() const;

    bool heroSoul_ = false;
};

}  // namespace rpg
