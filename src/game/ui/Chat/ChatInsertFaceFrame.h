#pragma once
#include <functional>

#include "game/logic/kit/KeyWords.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

class FrameExplodeAction;

// The face picker: every chat face playing in a grid of nine a row. A tap on a face hands its number
// to the window that opened the panel and closes it; the opener writes "#" and the number into its
// input.
class ChatInsertFaceFrame : public BaseWnd {
    RPG_WINDOW(ChatInsertFaceFrame)
public:
    // The opener and the chosen face's number.
    using SelectCallBack = std::function<void(Object* obj, int face)>;

    static constexpr float kW = 508, kH = 320;
    static constexpr float kFaceSize = 32, kFaceStep = 54, kMargin = 22;
    static constexpr int kColumns = 9;
    static constexpr double kFrameMs = 200;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Remembers the callback and its owner (replacing any earlier pair), makes the panel the active
    // frame and shows it; while it is shown already only the callback changes.
    void showFaceTable(SelectCallBack selectCallBack, Object* obj);
    // The panel's top-left corner in design points.
    void setXY(float x, float y);
    // Grows the panel out of the chat window's face button; the argument is not used.
    void SetSHOW_Action(int index);
    // Shrinks the panel back into that button, then hides it; without a grow-out made before, it
    // hides at once.
    void SetHIDE_Action();

    void onClickFace(const Value& args);
    void onClose(const Value& args);

    SelectCallBack selectCallBack;
    ObjectRef obj;
    FrameExplodeAction* frameAction = nullptr;
    // The face numbers in grid order.
    std::vector<int> faceKeys;
    // The keyword table the faces are read from at load; null: the game's own (xmlKeyWordConfig).
    static inline const std::vector<XmlKeyWord>* keyWordTable = nullptr;

private:
    void dropAction();
    bool hasOwner_ = false;
};

namespace chat_input {

// The face button: the face picker hides when it shows, otherwise it opens at (x, y) and hands its
// pick to the window's gotSelectFace.
template <class W>
void toggleFacePicker(W* self, float x, float y) {
    auto* faces = WngMrg::getInstance()->getWindow<ChatInsertFaceFrame>("ChatInsertFaceFrame");
    if (!faces) return;
    if (faces->isVisible()) {
        faces->SetHIDE_Action();
        return;
    }
    faces->loadWnd();
    faces->setXY(x, y);
    faces->SetSHOW_Action(1);
    faces->showFaceTable([](Object* owner, int face) {
        if (auto* window = dynamic_cast<W*>(owner)) window->gotSelectFace(face);
    }, self);
}

}  // namespace chat_input

}  // namespace rpg
