#pragma once
#include <string>

#include "engine/ui/Widgets.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "launch/ui/UiUtil.h"

namespace rpg::chat_input {

// The composing side that the chat window and private chat share: the field "input_edit" and the
// two buttons in one place, "btn_send" and "btn_display", of a window's element list. The two pickers
// they open are the face picker's chat_input::toggleFacePicker and the link picker's
// chat_input::openLinkPicker, beside their windows.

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

}  // namespace rpg::chat_input
