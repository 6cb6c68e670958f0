#pragma once
#include <string>

#include "launch/ui/LaunchConfirmUI.h"

namespace rpg {

// What the version-update state knows of a launcher dialog it showed: the text key of its message
// and whether an answer does anything. A headless run answers dialogs by their text key and stops
// at a dialog that has no answer.
struct LaunchDialogInfo {
    std::string textKey;
    bool hasAnswer = true;
};

// Makes and shows a launcher dialog of `type` whose message is `text` (made from the text key
// `textKey`) with the buttons titled by the texts of `okKey` and `cancelKey`. Without `callback`
// the dialog has no answer: pressing its button only closes it.
LaucnConfirmUI* showLaunchDialog(int type, const std::string& textKey, const std::string& text,
                                 const std::string& okKey, const std::string& cancelKey = "",
                                 LaunchDialogCallback callback = nullptr);

// The record of a dialog shown by showLaunchDialog, or an empty text key for any other dialog.
LaunchDialogInfo launchDialogInfo(const LaucnConfirmUI* dialog);

}  // namespace rpg
