#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Class.h"

namespace rpg {

namespace ui {
class Control;
class RichDisplayer;
class Button;
}  // namespace ui

inline constexpr int LAUNCH_DIALOG_YES_OR_NO = 1;
inline constexpr int LAUNCH_DIALOG_YES = 2;
inline constexpr int LAUNCH_DIALOG_MSG = 3;

// The answer of a launcher dialog: the user data given to show, and true for the confirm button,
// false for the cancel button. It runs after the dialog is gone.
using LaunchDialogCallback = std::function<void(const Value& userData, bool confirmed)>;

// The launcher's own dialog, which serves before the game's window system exists. One instance
// per dialog shown: New(type), setMsgText, show. Its frame is named "LaunchSceneUI_" followed by a
// counter that starts at 101 for the first dialog of the process and is never reset.
class LaucnConfirmUI : public Object {
    RPG_CLASS(LaucnConfirmUI)
public:
    // Args: the type (default LAUNCH_DIALOG_YES_OR_NO).
    void init(Args& args);
    void destory();

    // The whole message in the font ht_18_lt in white, and the two button titles.
    void setMsgText(const std::string& msgText, const std::string& okTex, const std::string& cancelTex);
    // Shows the dialog as a modal frame, laid out by its type. `callback` may be empty.
    void show(LaunchDialogCallback callback = nullptr, const Value& userData = Value());
    // Removes the dialog without an answer.
    void hide();

    int type() const { return mType; }
    const std::string& msgText() const { return mMsgText; }
    ui::Control* frame() const;
    ui::Button* okButton() const;
    ui::Button* cancelButton() const;

    // The dialogs shown now, oldest first (headless runs and tests answer them).
    static std::vector<LaucnConfirmUI*> shownDialogs();
    // The number the next dialog's frame name gets.
    static int nextFrameNumber();

private:
    void onClickOk(const Value& args);
    void onClickCancel(const Value& args);
    void answer(bool confirmed);
    void releaseFrame();

    int mType = LAUNCH_DIALOG_YES_OR_NO;
    std::string mMsgText;
    ObjectRef mFrame;
    ObjectRef mText;
    ObjectRef mOkButton;
    ObjectRef mCancelButton;
    LaunchDialogCallback mCallback;
    Value mUserData;
    bool mShown = false;
};

// Defines LaucnConfirmUI (the module "launch/ui/LaucnConfirmUI").
void loadLaunchConfirmUIModule();

}  // namespace rpg
