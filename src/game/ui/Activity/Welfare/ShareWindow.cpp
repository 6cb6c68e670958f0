/*
 * Builds a panel with one button per share network in the hub frame and passes share calls and
 * their answers between the player and ShareSystem. A tap goes through onClickShareBtn, which
 * keeps the row number in curShare and calls that row's share method from kShareRows. When
 * SHARE_RETURN arrives, onShareReturn uses curShare to tell the service which network the answer
 * is for. refreshLayer turns the hero's saved records into the text of each row. The events are
 * registered between onShow and onHide, and attach must come first because it makes the controls.
 */
#include "game/ui/Activity/Welfare/ShareWindow.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ShareSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;

struct ShareNetRow {
    const char* icon;
    // A pointer to member, so one click handler can start a different share call for each row.
    void (ShareSystem::*share)();
    int kind;
    int record;
};
// Row k on screen is entry k - 1 here. The records array in refreshLayer follows the same order,
// so a reordered row must be moved in both places.
const ShareNetRow kShareRows[ShareWindow::kRows] = {
    {"weiBoLOGO", &ShareSystem::sharePicToSianWeibo, ShareTypeIndex::XinLangShare, opSaveRecordKey::firstShare::xinLang},
    {"weiXinLOGO", &ShareSystem::sharePicToWXZone, ShareTypeIndex::WeiXinShare, opSaveRecordKey::firstShare::weiXin},
    {"TXweiBoLOGO", &ShareSystem::sharePicToQQZone, ShareTypeIndex::QQShare, opSaveRecordKey::firstShare::qq},
};

std::string shareRowName(int k) { return "share_row" + std::to_string(k); }
}  // namespace

// Lists no controls, since attach makes them under the hub's frame.
WindowDesc ShareWindow::describe() {
    return {.path = "Activity/Welfare/ShareWindow", .group = NO_ENTRY};
}

void ShareWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    shareWnd = welfare_ui::MakePanel(*this, frame, "shareWnd");
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "share_bg", .x = 0, .y = 0, .w = 640, .h = 600, .scale_image = "tips_xinXiDi"},
    };
    for (int k = 1; k <= kRows; ++k) {
        const std::string row = shareRowName(k);
        const float y = 30 + static_cast<float>(k - 1) * 170;
        c.push_back({.index_type = T::Button, .name = row, .x = 20, .y = y, .w = 600, .h = 150,
                     .scale_image = "fenXiangTiao", .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &ShareWindow::onClickShareBtn});
        // The icon and both texts lie over the row's button and let touches through, so a tap on
        // them still reaches the button.
        c.push_back({.index_type = T::Label, .name = row + "_icon", .parent = row, .x = 20, .y = 20, .w = 110, .h = 110,
                     .image = kShareRows[k - 1].icon, .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = row + "_done", .parent = row, .x = 150, .y = 20, .w = 430,
                     .h = 110, .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = row + "_todo", .parent = row, .x = 150, .y = 20, .w = 430,
                     .h = 110, .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Label, .name = "share_hint_icon", .x = 20, .y = 560, .w = 40, .h = 40, .image = "tanHao"});
    c.push_back({.index_type = T::Label, .name = "share_hint", .x = 65, .y = 562, .w = 560, .h = 36, .titleKey = "SHARE_HIMI4",
                 .font = "ht_20_lc", .color = "oldlace"});
    ui_util::CreateElem(c, frame, mElemList, this, shareWnd);
    for (int k = 1; k <= kRows; ++k) {
        // Both texts are written once here in the same rectangle; refreshLayer only switches which
        // of the two is visible.
        welfare_ui::WriteRich(elem(shareRowName(k) + "_done"), Localize_cns("SHARE_HIMI2"), "white", "ht_20_cc", ui::TEXT_CENTER);
        welfare_ui::WriteRich(elem(shareRowName(k) + "_todo"), Localize_cns("SHARE_HIMI3"), "white", "ht_20_cc", ui::TEXT_CENTER);
    }
}

void ShareWindow::onShow() {
    // Registered once, also when the hub shows the page twice.
    onHide();
    // Must follow onHide, which has just hidden the panel.
    if (shareWnd) shareWnd->setVisible(true);
    RegisterEvent(EventDefine::SHARE_RETURN, &ShareWindow::onShareReturn, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &ShareWindow::refreshLayer, this);
    refreshLayer();
}

void ShareWindow::onHide() {
    if (shareWnd) shareWnd->setVisible(false);
    UnRegisterEvent(EventDefine::SHARE_RETURN, &ShareWindow::onShareReturn, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &ShareWindow::refreshLayer, this);
}

void ShareWindow::refreshLayer(const Value&) {
    firstXinlang = getSaveRecord(opSaveRecordKey::firstShare::xinLang);
    firstWeixin = getSaveRecord(opSaveRecordKey::firstShare::weiXin);
    firstQQ = getSaveRecord(opSaveRecordKey::firstShare::qq);
    const Value* records[kRows] = {&firstXinlang, &firstWeixin, &firstQQ};
    for (int k = 1; k <= kRows; ++k) {
        // A nil record means the hero has not shared to this network yet; a record of whatever
        // value counts as shared.
        const bool shared = !records[k - 1]->isNil();
        elem(shareRowName(k) + "_done")->setVisible(shared);
        elem(shareRowName(k) + "_todo")->setVisible(!shared);
    }
}

void ShareWindow::onClickShareBtn(const Value& args) {
    // The row number is read back from the end of the button's name: "share_row2" gives 2, which
    // is entry 1 of kShareRows.
    const std::optional<int> k = ui_util::NameEndNumber(args.get("name").toString());
    if (!k || *k < 1 || *k > kRows) return;
    // Set before the share call, so an answer that comes during the call already finds its row.
    curShare = *k;
    (ShareSystem::getInstance()->*kShareRows[*k - 1].share)();
}

void ShareWindow::onShareReturn(const Value& args) {
    // Without a tap on this page there is no row to name, so the answer is ignored.
    if (!curShare) return;
    ShareSystem::getInstance()->onShareReturn(kShareRows[*curShare - 1].kind, args);
}

}  // namespace rpg
