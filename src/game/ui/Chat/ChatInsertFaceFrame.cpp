/*
 * Builds a panel of animated faces from the keyword table and reports the tapped one to whoever
 * opened it. Loading turns the table's face entries into a list of numbers and a grid of boxes,
 * each box carrying its number as its title. A tap reads that title back, calls the stored
 * callback and hides the panel. The methods that touch the root frame from outside load the window
 * first, so an opener may call them in any order. The grow and shrink effect lives in a single
 * action object that this window owns and deletes.
 */
#include "game/ui/Chat/ChatInsertFaceFrame.h"

#include <charconv>

#include "engine/ui/Widgets.h"
#include "game/logic/kit/Actions.h"

namespace rpg {

namespace {
std::string faceName(int key) { return "face_" + std::to_string(key); }

// A face's key as a whole number; nothing for a key that is no number.
std::optional<int> faceNumber(std::string_view key) {
    // The whole key must be consumed: "12" gives 12, while "12a", an empty key and a number too
    // large for an int give nothing.
    int n = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return n;
}
}  // namespace

WindowDesc ChatInsertFaceFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Chat/ChatInsertFaceFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "faceBG1", .x = 0, .y = 0, .w = kW, .h = kH,
             .scale_image = "biaoQingDiKuang"},
            {.index_type = T::ScrollWidget, .name = "face_table", .x = 0, .y = 0, .w = kW, .h = kH},
        },
    };
}

// ---- life

void ChatInsertFaceFrame::init(Args&) { frameAction = nullptr; }

// Also reached after onUnLoad has dropped the action, which is harmless because the pointer is
// null by then.
void ChatInsertFaceFrame::destory() { dropAction(); }

void ChatInsertFaceFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 60, 320, "Face");
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true, MODAL_GROUP_ID::CHAT_INSERT_FACE);
    // A tap outside the panel and the loss of activation share one handler, which hides the panel
    // if it is still visible.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &ChatInsertFaceFrame::onClose, this);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::Deactivate, &ChatInsertFaceFrame::onClose, this);
    // Must come before the faces are made, because they name "face_table" as their parent.
    createControls();

    faceKeys.clear();
    std::vector<std::string> anims;
    for (const XmlKeyWord& word : keyWordTable ? *keyWordTable : xmlKeyWordConfig()) {
        // The table holds other kinds of keywords too. Entries that are skipped enter neither
        // list, so faceKeys[i] and anims[i] stay a pair.
        if (word.value.type != FIELD_CHANNEL_KEYWORD::FACE) continue;
        std::optional<int> key = faceNumber(word.key);
        if (!key) continue;
        faceKeys.push_back(*key);
        anims.push_back(word.value.anim_name);
    }
    std::vector<ElemInfo> faces;
    for (size_t i = 0; i < faceKeys.size(); ++i) {
        // Face 10, counted from 0, falls in column 1 of row 1, at 22 + 54 = 76 both across and
        // down. The ninth column ends at 486, which leaves the margin of 22 at the right edge.
        const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
        faces.push_back({.index_type = ui::ControlType::AnimBox, .name = faceName(faceKeys[i]), .parent = "face_table",
                         .x = kMargin + kFaceStep * column, .y = kMargin + kFaceStep * row, .w = kFaceSize,
                         .h = kFaceSize, .title = std::to_string(faceKeys[i]), .event_name = ui::UiEvent::Click,
                         .fun_index = &ChatInsertFaceFrame::onClickFace, .messageFlag = ui::MSG_ALL_MOUSE,
                         .overflow = true});
    }
    ui_util::CreateElem(faces, mRootFrame, mElemList, this);
    // The animation can be set once the boxes exist, hence the second pass over the same indices;
    // a box that was not made is passed over.
    for (size_t i = 0; i < faceKeys.size(); ++i)
        if (auto* box = elem<ui::AnimBox>(faceName(faceKeys[i]))) {
            box->setTitle(std::to_string(faceKeys[i]));
            box->setAnimation(anims[i]);
            box->play();
            box->setFrameInterval(kFrameMs);
        }
    if (auto* area = elem<ui::ScrollArea>("face_table")) area->setContentSize(kW, kH);
}

void ChatInsertFaceFrame::onUnLoad() {
    dropAction();
    faceKeys.clear();
}

void ChatInsertFaceFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
}

void ChatInsertFaceFrame::onHide() {
    // The root frame may be absent, yet the base class must still learn that the window is hidden.
    if (mRootFrame) {
        mRootFrame->setActivate(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Resetting the pointer lets this be called repeatedly and makes SetHIDE_Action hide at once when
// no action is left.
void ChatInsertFaceFrame::dropAction() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

// ---- operations

void ChatInsertFaceFrame::showFaceTable(SelectCallBack callBack, Object* owner) {
    selectCallBack = std::move(callBack);
    obj = ObjectRef(owner);
    // Remembers whether there was an owner at all, since an empty reference alone cannot tell
    // "opened without an owner" from "the owner has gone".
    hasOwner_ = owner != nullptr;
    if (!isLoaded()) loadWnd();
    mRootFrame->setActivate(true);
    if (!isVisible()) showWnd();
}

void ChatInsertFaceFrame::setXY(float x, float y) {
    if (!isLoaded()) loadWnd();
    mRootFrame->setPos(x, y);
}

void ChatInsertFaceFrame::SetSHOW_Action(int) {
    if (!isLoaded()) loadWnd();
    // The previous action is deleted first, as the pointer to it is about to be overwritten.
    dropAction();
    frameAction = FrameExplodeAction::New(mRootFrame, "ChatInChannelFrame/biaoQing", Value(), {}, &BaseWnd::hideWnd, this);
    frameAction->showAction();
}

void ChatInsertFaceFrame::SetHIDE_Action() {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

// ---- handlers

void ChatInsertFaceFrame::onClickFace(const Value& args) {
    const ui::Control* box = ui::controlOf(args.get("window"));
    if (!box || !selectCallBack) return;
    std::optional<int> face = faceNumber(box->title());
    if (!face) return;
    // An opener that is gone by the tap gets nothing; the panel still closes.
    if (!hasOwner_ || obj.get()) selectCallBack(obj.get(), *face);
    hideWnd();
}

void ChatInsertFaceFrame::onClose(const Value&) {
    // The test keeps a second closing event from hiding a panel that is already hidden.
    if (isVisible()) hideWnd();
}

}  // namespace rpg
