#include "launch/ui/LaunchConfirmUI.h"

#include "engine/ui/Widgets.h"

namespace rpg {

namespace {
int g_nextFrame = 101;
}

void LaucnConfirmUI::init(Args& args) {
    if (!args.empty() && args[0].isNumber()) mType = static_cast<int>(args[0].toInteger());
}
void LaucnConfirmUI::destory() {}
void LaucnConfirmUI::setMsgText(const std::string& msgText, const std::string&, const std::string&) { mMsgText = msgText; }
void LaucnConfirmUI::show(LaunchDialogCallback callback, const Value& userData) {
    mCallback = std::move(callback);
    mUserData = userData;
}
void LaucnConfirmUI::hide() {}
ui::Control* LaucnConfirmUI::frame() const { return nullptr; }
ui::Button* LaucnConfirmUI::okButton() const { return nullptr; }
ui::Button* LaucnConfirmUI::cancelButton() const { return nullptr; }
std::vector<LaucnConfirmUI*> LaucnConfirmUI::shownDialogs() { return {}; }
int LaucnConfirmUI::nextFrameNumber() { return g_nextFrame; }
void LaucnConfirmUI::onClickOk(const Value&) {}
void LaucnConfirmUI::onClickCancel(const Value&) {}
void LaucnConfirmUI::answer(bool) {}
void LaucnConfirmUI::releaseFrame() {}

void loadLaunchConfirmUIModule() { LaucnConfirmUI::define(nullptr); }

}  // namespace rpg
