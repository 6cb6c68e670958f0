#include "launch/ui/LaunchConfirmUI.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

constexpr float kFrameW = 410, kFrameH = 290;
constexpr float kButtonW = 150, kButtonH = 50, kButtonY = 215;
constexpr float kCancelX = 40, kOkX = 220;

// Never reset, not even by a launcher restart: every dialog of the process has a frame name of
// its own.
int g_nextFrame = 101;

std::vector<ObjectRef>& shownList() {
    static std::vector<ObjectRef> list;
    return list;
}

// The dialog of each frame. A frame freed with its engine takes its dialog along, so a dialog left
// open when the engine goes is not lost.
std::unordered_map<const Object*, ObjectRef>& dialogOfFrame() {
    static auto* map = [] {
        auto* made = new std::unordered_map<const Object*, ObjectRef>();
        addObjectGoneListener([made](Object* gone) {
            auto it = made->find(gone);
            if (it == made->end()) return;
            Object* dialog = it->second.get();
            made->erase(it);
            if (dialog) Delete(dialog);
        });
        return made;
    }();
    return *map;
}

void forgetShown(const Object* dialog) {
    auto& list = shownList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [dialog](const ObjectRef& r) { return !r.get() || r.get() == dialog; }),
               list.end());
}

}  // namespace

void LaucnConfirmUI::init(Args& args) {
    if (!args.empty() && args[0].isNumber()) mType = static_cast<int>(args[0].toInteger());

    ui::UiSystem& sys = ui::UiSystem::get();
    ui::Control* frame = sys.createFrame("LaunchSceneUI_" + std::to_string(g_nextFrame++), sys.rootWindow());
    frame->setSize(kFrameW, kFrameH);
    frame->setAlign(ui::Align::Center);
    frame->setLayer(ui::Layer::Modal);
    ui_util::CreateCrossScaleImagePtr(frame, "_tips");
    frame->setVisible(false);
    mFrame = ObjectRef(frame);
    dialogOfFrame()[frame] = ObjectRef(this);

    ElemList elems;
    ui_util::CreateElem(
        {
            {.index_type = ui::ControlType::RichDisplayer, .name = "msg", .x = (kFrameW - 300) / 2, .y = 40,
             .w = 300, .h = 130},
            {.index_type = ui::ControlType::Button, .name = "cancel", .x = kCancelX, .y = kButtonY, .w = kButtonW,
             .h = kButtonH, .title = "cancel", .font = "ht_18_cc", .color = "white", .image = "_anNiu7",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LaucnConfirmUI::onClickCancel},
            {.index_type = ui::ControlType::Button, .name = "ok", .x = kOkX, .y = kButtonY, .w = kButtonW,
             .h = kButtonH, .title = "ok", .font = "ht_18_cc", .color = "white", .image = "_anNiu7",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LaucnConfirmUI::onClickOk},
        },
        frame, elems, this);
    auto* text = elems.get<ui::RichDisplayer>("msg");
    if (text) text->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    mText = ObjectRef(text);
    mOkButton = ObjectRef(elems["ok"]);
    mCancelButton = ObjectRef(elems["cancel"]);
}

void LaucnConfirmUI::destory() { releaseFrame(); }

void LaucnConfirmUI::setMsgText(const std::string& msgText, const std::string& okTex, const std::string& cancelTex) {
    mMsgText = msgText;
    if (auto* text = static_cast<ui::RichDisplayer*>(mText.get())) {
        text->clear();
        // Messages carry addresses and codes; escaped, an "&" or "<" in them shows as it is
        // instead of being read as markup.
        text->addText(format("<text name=ht_18_lt color=white>%s</text>", ui::escapeRichText(msgText)));
        text->scrollToLastRow();
    }
    if (ui::Control* ok = okButton()) ok->setTitle(okTex);
    if (ui::Control* cancel = cancelButton()) cancel->setTitle(cancelTex);
}

void LaucnConfirmUI::show(LaunchDialogCallback callback, const Value& userData) {
    mCallback = std::move(callback);
    mUserData = userData;
    ui::Control* f = frame();
    if (!f) return;
    ui::Control* ok = okButton();
    ui::Control* cancel = cancelButton();
    switch (mType) {
        case LAUNCH_DIALOG_YES:
            if (cancel) cancel->setVisible(false);
            if (ok) ok->setVisible(true), ok->setPos((kFrameW - kButtonW) / 2, kButtonY);
            break;
        case LAUNCH_DIALOG_MSG:
            if (cancel) cancel->setVisible(false);
            if (ok) ok->setVisible(false);
            break;
        default:
            if (cancel) cancel->setVisible(true), cancel->setPos(kCancelX, kButtonY);
            if (ok) ok->setVisible(true), ok->setPos(kOkX, kButtonY);
            break;
    }
    f->setModal(true);
    f->setVisible(true);
    f->moveToFront();
    if (!mShown) shownList().push_back(ObjectRef(this));
    mShown = true;
}

void LaucnConfirmUI::hide() { Delete(this); }

ui::Control* LaucnConfirmUI::frame() const { return ui::controlOf(Value(mFrame)); }
ui::Button* LaucnConfirmUI::okButton() const { return dynamic_cast<ui::Button*>(ui::controlOf(Value(mOkButton))); }
ui::Button* LaucnConfirmUI::cancelButton() const {
    return dynamic_cast<ui::Button*>(ui::controlOf(Value(mCancelButton)));
}

std::vector<LaucnConfirmUI*> LaucnConfirmUI::shownDialogs() {
    forgetShown(nullptr);
    std::vector<LaucnConfirmUI*> dialogs;
    for (const ObjectRef& r : shownList()) dialogs.push_back(static_cast<LaucnConfirmUI*>(r.get()));
    return dialogs;
}

int LaucnConfirmUI::nextFrameNumber() { return g_nextFrame; }

void LaucnConfirmUI::onClickOk(const Value&) { answer(true); }
void LaucnConfirmUI::onClickCancel(const Value&) { answer(false); }

void LaucnConfirmUI::answer(bool confirmed) {
    LaunchDialogCallback callback = std::move(mCallback);
    Value userData = mUserData;
    mCallback = nullptr;
    if (ui::Control* f = frame()) f->setVisible(false);
    Delete(this);
    if (callback) callback(userData, confirmed);
}

void LaucnConfirmUI::releaseFrame() {
    forgetShown(this);
    mShown = false;
    if (Object* f = mFrame.get()) dialogOfFrame().erase(f);
    if (ui::Control* f = frame()) ui_util::ReleaseWindow(f);
    mFrame = ObjectRef();
}

void loadLaunchConfirmUIModule() { LaucnConfirmUI::define(nullptr); }

}  // namespace rpg
