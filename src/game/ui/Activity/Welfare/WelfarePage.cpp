/*
 * Small helpers the welfare pages share: they look up the activity and the hub, build a page's
 * hidden panel, rewrite rich text, float up tips and read hero numbers. They keep no state of
 * their own, and the activity and hub are looked up anew at each call.
 */
#include "game/ui/Activity/Welfare/WelfarePage.h"

#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/ui/UiUtil.h"

namespace rpg::welfare_ui {

WelfareActivity* activity() { return GetActivityAs<WelfareActivity>(ActivityDefine::Welfare); }

WelfareGetFrame* hub() { return WngMrg::getInstance()->getWindow<WelfareGetFrame>("WelfareGetFrame"); }

ui::Control* MakePanel(BaseWnd& page, ui::Control* frame, const std::string& name) {
    ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = name, .x = 0, .y = kPageY, .w = kPageW,
                          .h = kPageH, .visible = false}},
                        frame, page.mElemList, &page, frame);
    // CreateElem files the panel in mElemList under its name, and this reads it back by that name.
    return page.mElemList[name];
}

void WriteRich(ui::Control* control, const std::string& text, const char* color, const char* font, unsigned flags,
               float rowDistance) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    // A null control or one of another type fails the cast, so the call then does nothing.
    if (!box) return;
    box->clear();
    box->setDisplayFlags(flags);
    box->setRowDistance(rowDistance);
    // The box is already cleared, so an empty text leaves it blank instead of keeping the old one.
    if (!text.empty()) box->addText(XmlConverter::parseText(text, {.default_color = color, .defalut_font = font}));
}

void Tip(const std::string& key) { TipText(Localize_cns(key)); }

void TipText(const std::string& text) { MsgSystem::getInstance()->AddTagTips(text); }

void UpdateHubTips() {
    if (WelfareGetFrame* h = hub()) h->updateBtnTips();
}

int64_t HeroNumber(const char* name) { return GetHeroPropertyInfo().get(name).toInteger(); }

}  // namespace rpg::welfare_ui
