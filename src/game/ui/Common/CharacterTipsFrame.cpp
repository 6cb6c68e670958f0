#include "game/ui/Common/CharacterTipsFrame.h"

#include "engine/ui/RichText.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/XmlConverter.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void CharacterTipsFrame::onLoad() {
    using T = ui::ControlType;
    constexpr float w = 544, h = 393;
    ui_util::SetFrameSize(mRootFrame, w, h, (DESIGN_WIDTH - w) / 2, (DESIGN_HEIGHT - h) / 2);
    ui_util::CreateCrossScaleImagePtr(mRootFrame, "JGGtongYongHeiDi");
    const ElemInfo controls[] = {
        {.index_type = T::Label, .name = "title", .x = 0, .y = 30, .w = w, .h = 60, .font = "ht_33_cc",
         .color = "peachpuff"},
        {.index_type = T::RichDisplayer, .name = "content", .x = (w - 450) / 2, .y = 100, .w = 450, .h = 170,
         .font = "ht_24_cc", .color = "white"},
        {.index_type = T::Button, .name = "return", .x = w - 180, .y = h - 100, .w = 150, .h = 77,
         .font = "ht_33_cc_BOLD", .image = "anNiu6_default", .event_name = ui::UiEvent::MouseUp,
         .fun_index = &CharacterTipsFrame::onReturn},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
}

void CharacterTipsFrame::onUnLoad() { mElemList.clear(); }

bool CharacterTipsFrame::showTips(const std::string& t, const std::string& c) {
    title = t;
    content = c;
    showWnd();
    return isVisible();
}

void CharacterTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    if (ui::Control* label = mElemList["title"]) label->setTitle(title);
    if (auto* text = dynamic_cast<ui::RichDisplayer*>(mElemList["content"])) {
        text->clear();
        text->addText(XmlConverter::parseText(content, {.defalut_font = "ht_24_lc"}));
        // Laid out to the end, then shown from its beginning, so a long text starts at its first row.
        text->scrollToLastRow();
        text->scrollToTop();
    }
}

void CharacterTipsFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
    title.clear();
    content.clear();
}

void CharacterTipsFrame::onReturn(const Value&) { hideWnd(); }

void loadCharacterTipsFrameModule() { redefine<CharacterTipsFrame>(BaseWnd::requireClass()); }

}  // namespace rpg
