#pragma once
#include <string>

#include "engine/ui/Widgets.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/ui/UiUtil.h"

namespace rpg::chat_input {

// The composing side that the chat window and private chat share: the field "input_edit" and the
// two buttons in one place, "btn_send" and "btn_display", of a window's element list.

// The send-or-show rule: the send button while the field holds anything, the show button while it
// is empty.
inline void showSendOrDisplay(ElemList& list) {
    auto* edit = list.get<ui::Edit>("input_edit");
    ui::Control* send = list["btn_send"];
    ui::Control* display = list["btn_display"];
    if (!edit || !send || !display) return;
    const bool empty = edit->text().empty();
    send->setVisible(!empty);
    display->setVisible(empty);
}

// A picked face ("#" and its key) or link (its markup) goes to the end of the field; the rule runs.
inline void appendFace(ElemList& list, int face) {
    auto* edit = list.get<ui::Edit>("input_edit");
    if (!edit) return;
    edit->setText(edit->text() + "#" + std::to_string(face));
    showSendOrDisplay(list);
}
inline void appendLink(ElemList& list, const std::string& payload, const std::string& label) {
    auto* edit = list.get<ui::Edit>("input_edit");
    if (!edit) return;
    edit->appendMarkup(XmlConverter::getLinkXml(payload, label));
    showSendOrDisplay(list);
}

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

// The show button: the link picker opens over the window (which stays shown as its related parent)
// and hands its pick to the window's gotItemToDisplay.
template <class W>
void openLinkPicker(W* self) {
    auto* picker = WngMrg::getInstance()->getWindow<ItemSelectFrame>("ItemSelectFrame");
    if (!picker) return;
    picker->loadWnd();
    picker->setSelectCallBack([](Object* owner, const std::string& payload, const std::string& label) {
        if (auto* window = dynamic_cast<W*>(owner)) window->gotItemToDisplay(payload, label);
    }, self);
    self->pushShowWnd("ItemSelectFrame", false);
}

}  // namespace rpg::chat_input
