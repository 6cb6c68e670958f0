/*
 * Builds and drives the combat team page: five tabs with a sub-page each, two for a player without
 * a team and three for a member. refresh picks the set from the hero's corpsId, opens its first
 * tab and requests the data; later taps go through onSwitchWnd, and results arrive through the
 * events bound in registerEvent. curWnd_ links the two, as list data for a tab no longer current
 * is dropped. Taps inside rows and member views are traced back to records by control name. The
 * member data also feeds the line captions and the friendShip value handed to the skill frame.
 */
#include "game/ui/Friend/SocialZhanDuiWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/ZhanDuiFrames.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr const char* kZdBody = "zhanDuiBg";
constexpr const char* kZdTabGroup = "zhanDuiTab";
constexpr const char* kZdNotice = "createCorpsNotice";
constexpr const char* kZdNameDialog = "createCorpsDialog";
constexpr const char* kZdNameEdit = "createCorpsName";
constexpr const char* kZdTeamList = "corpsListScroll";
constexpr const char* kZdApplyList = "applyListScroll";
// The row prefixes are given to makeList and again to rowRecord, which uses them to get the row
// number out of a tapped control's name. Both places must use the same constant.
constexpr const char* kZdTeamRow = "corpsRow";
constexpr const char* kZdApplyRow = "applyRow";
constexpr float kZdViewW = 280, kZdViewH = 214;
// Splits kTabs: indices 0 and 1 are for players without a team, 2 to 4 for members. Reordering the
// tabs means checking this number and the captions chosen by index in onCreateFrame.
constexpr int kZdNoTeamTabs = 2;

// Gives -1 for a name that is not a tab, which onSwitchWnd uses to ignore the event.
int tabIndexZd(const std::string& tab) {
    for (int i = 0; i < 5; ++i)
        if (tab == SocialZhanDuiWindow::kTabs[i]) return i;
    return -1;
}

// The frame of a look: the quality frame of its PetConfig row, "kuang_1" without one.
std::string lookFrameZd(int64_t look) {
    const Value row = GetDataRow("PetConfig", look);
    return row.isTable() ? PetQualityImage(row.get("Quality").toInteger()) : std::string("kuang_1");
}

// Level 3 gives "VIP3"; level 0 or less gives an empty image name.
std::string vipImageZd(int64_t level) { return level > 0 ? "VIP" + std::to_string(level) : std::string(); }

// The parts of a list row that the two lists share: background, frame, head and VIP image.
void addHeadRowZd(std::vector<ElemInfo>& c, const std::string& row, const std::string& list, EventHandler onHead) {
    // Child names are the row name plus a suffix, and fillTeamRow and fillApplyRow find the parts
    // by those suffixes.
    c.push_back({.index_type = T::Window, .name = row, .parent = list, .w = SocialWindowBase::kRowW,
                 .h = SocialZhanDuiWindow::kListRowH});
    c.push_back({.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0,
                 .w = SocialWindowBase::kRowW, .h = SocialZhanDuiWindow::kListRowH, .scale_image = "heFuTiao"});
    c.push_back({.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 14, .y = 14, .w = 90, .h = 90,
                 .image = "kuang_1"});
    // The head is 80 square, set 5 inside the 90 frame. Its handler is the part that differs: the
    // leader's info in one list, the applicant's in the other.
    c.push_back({.index_type = T::Label, .name = row + "_head", .parent = row + "_frame", .x = 5, .y = 5, .w = 80,
                 .h = 80, .event_name = E::MouseUp, .fun_index = std::move(onHead)});
    c.push_back({.index_type = T::Label, .name = row + "_vip", .parent = row, .x = 115, .y = 10, .w = 70, .h = 30,
                 .touchPassThrough = true});
}

// Clears first so that a refilled row or view does not keep its former text. An empty line
// therefore blanks the control, which setPlayerInfo relies on for a member without a legion.
void setRichLineZd(ui::RichDisplayer* text, const std::string& line, const XmlStyle& style) {
    if (!text) return;
    text->clear();
    text->addText(XmlConverter::parseText(line, style));
}

}  // namespace

SocialZhanDuiWindow::~SocialZhanDuiWindow() {
    // The window deletes the member actors and the cell boxes itself. releaseActors copes with a
    // missing element list, so it can run here even if the frame was not built.
    releaseActors();
    dropCells();
}

// ---- build

void SocialZhanDuiWindow::onCreateFrame() {
    // Builds from the outside in: body and tab group, tabs, empty sub-windows, then the content.
    // The create functions at the end name the sub-windows as parents, so these have to exist by
    // then.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = kZdBody, .x = kBodyX, .y = kBodyY, .w = kBodyW, .h = kBodyH,
         .scale_image = "tips_xinXiDi04", .visible = false},
        {.index_type = T::Tab, .name = kZdTabGroup, .parent = kZdBody, .x = 0, .y = 0, .w = kBodyW, .h = kTabH},
    };
    for (int i = 0; i < 5; ++i) {
        const std::string tab = kTabs[i];
        // The x here is provisional, and tabs 0 and 3 even share x 20; refresh moves the visible
        // tabs to their final places.
        c.push_back({.index_type = T::CheckBox, .name = tab, .parent = kZdTabGroup,
                     .x = 20 + static_cast<float>(i % 3) * 120, .y = 0, .w = kTabW, .h = kTabH,
                     .font = "ht_20_cc_stroke_saddlebrown_Y10", .image = "beibaomenu_tab_v",
                     .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onSwitchWnd, .visible = false});
        // The caption lies over the check box and lets touches through, so the tap reaches the box
        // and its handler.
        c.push_back({.index_type = T::Label, .name = tab + "_l", .parent = tab, .x = 0, .y = 0, .w = kTabW,
                     .h = kTabH, .titleKey = i == 0   ? "CREATE_CORPS"
                                             : i == 1 ? "CORPS_LIST"
                                             : i == 2 ? "CORPS_MEMBER_LIST"
                                             : i == 3 ? "CORPS_APPLY_LIST"
                                                      : "ATTACK_DEFEND",
                     .font = "ht_20_cc_stroke_saddlebrown_Y10", .touchPassThrough = true});
    }
    for (const char* tab : kTabs)
        c.push_back({.index_type = T::Window, .name = subName(tab), .parent = kZdBody, .x = 0, .y = kSubY, .w = kSubW,
                     .h = kSubH, .visible = false});
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
    // Items are added in kTabs order, which makes a tab's index in the group equal to its index in
    // kTabs; refresh and showWnd select by that index.
    if (auto* group = elem<ui::Tab>(kZdTabGroup))
        for (const char* tab : kTabs)
            if (auto* box = elem<ui::CheckBox>(tab)) group->addItem(box);
    createCorpsWnd();
    createMemberListWnd();
    createListWnds();
    // The panels come before the cells, because initArrayContrl skips a cell whose panel it cannot
    // find.
    createAttackAndDefendWnd();
    initArrayContrl();
}

// The notice and the name dialog cover the same area, so one is shown at a time. The notice starts
// visible and the dialog hidden; OnClickCreateCorps and OnClickCancelCreateCorps swap them.
void SocialZhanDuiWindow::createCorpsWnd() {
    const std::string wnd = subName("createCorps");
    const std::string notice = kZdNotice, dialog = kZdNameDialog;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = wnd + "_bg", .parent = wnd, .x = 0, .y = 0, .w = kSubW, .h = kSubH,
         .image = "zhanDuiDiTu"},
        {.index_type = T::Button, .name = wnd + "_rule", .parent = wnd, .x = 560, .y = 10, .w = 64, .h = 64,
         .image = "TKZTshuoMing", .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onOpenExpalin},
        {.index_type = T::Label, .name = wnd + "_bar", .parent = wnd, .x = 0, .y = kSubH - 80, .w = kSubW, .h = 80,
         .scale_image = "diXiaLanHeiDi"},
        {.index_type = T::Window, .name = notice, .parent = wnd, .x = 72, .y = 200, .w = 496, .h = 200},
        {.index_type = T::RichDisplayer, .name = notice + "_text", .parent = notice, .x = 0, .y = 0, .w = 496,
         .h = 110, .font = "ht_28_cc", .displayFlags = ui::TEXT_HCENTER}, 
        {.index_type = T::Button, .name = notice + "_btn", .parent = notice, .x = 148, .y = 120, .w = 200, .h = 70,
         .titleKey = "CREATE_CORPS", .font = "ht_24_cc_stroke_saddlebrown", .image = "anNiu2_default",
         .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::OnClickCreateCorps},
        {.index_type = T::Label, .name = dialog, .parent = wnd, .x = 72, .y = 120, .w = 496, .h = 388,
         .scale_image = "JGGtongYongHeiDi", .visible = false},
        {.index_type = T::Label, .name = dialog + "_title", .parent = dialog, .x = 0, .y = 30, .w = 496, .h = 40,
         .titleKey = "QISHITUANMING", .font = "ht_28_cc"},
        {.index_type = T::Edit, .name = kZdNameEdit, .parent = dialog, .x = 48, .y = 110, .w = 400, .h = 60,
         .font = "ht_28_lc", .scale_image = "chuangLiHeiDi"},
        {.index_type = T::Button, .name = dialog + "_create", .parent = dialog, .x = 148, .y = 230, .w = 200,
         .h = 70, .title = Localize_cns("BTN_CHUANGLI") + " ", .font = "ht_24_cc_stroke_saddlebrown",
         .image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onClickCreatTeam},
        {.index_type = T::Button, .name = dialog + "_back", .parent = dialog, .x = 420, .y = 10, .w = 64, .h = 64,
         .image = "anNiu6_default", .event_name = E::MouseUp,
         .fun_index = &SocialZhanDuiWindow::OnClickCancelCreateCorps},
    };
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
    // The rich text and the placeholder are set through the finished controls, so this has to
    // follow CreateElem.
    setRichLineZd(elem<ui::RichDisplayer>(notice + "_text"), Localize_cns("CREATE_CORPS_TIPS"),
                {.default_color = "oldlace", .defalut_font = "ht_28_cc"});
    if (auto* text = elem<ui::RichDisplayer>(notice + "_text")) text->setRowDistance(6);
    if (auto* edit = elem<ui::Edit>(kZdNameEdit)) edit->setPlaceholder(Localize_cns("INPUT_VIP_TEAM_NAME"));
}

void SocialZhanDuiWindow::createMemberListWnd() {
    const std::string wnd = subName("memberList");
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = wnd + "_bg", .parent = wnd, .x = 0, .y = 0, .w = kSubW, .h = kSubH,
         .image = "zhanDuiDiTu"},
        {.index_type = T::Label, .name = "zhanDuiBanner", .parent = wnd, .x = 170, .y = 6, .w = 300, .h = 50,
         .image = "duiZhang_bg1"},
        {.index_type = T::Label, .name = "zhanDuiTeamName", .parent = "zhanDuiBanner", .x = 0, .y = 0, .w = 300,
         .h = 50, .font = "ht_24_cc_stroke_ublack"},
        {.index_type = T::Button, .name = wnd + "_quit", .parent = wnd, .x = 10, .y = 6, .w = 140, .h = 56,
         .titleKey = "VIP_TEAM_TUI_TUAN", .font = "ht_24_cc_stroke_saddlebrown", .image = "anNiu19_default",
         .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onTuiTuan},
        {.index_type = T::Button, .name = wnd + "_rule", .parent = wnd, .x = 560, .y = 2, .w = 64, .h = 64,
         .image = "TKZTshuoMing", .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onOpenExpalin},
    };
    // View 0, the captain's, is centred on top; views 1 and 2 stand below, 30 from either side.
    // The lower pair ends at 270 + 214 = 484, just above the effect bar at 490.
    const float viewX[kViews] = {(kSubW - kZdViewW) / 2, 30, kSubW - 30 - kZdViewW};
    const float viewY[kViews] = {60, 270, 270};
    for (int v = 0; v < kViews; ++v) {
        const std::string view = kViewNames[v];
        // Views stay hidden until showMember has an actor for them. The control's name is its
        // entry in kViewNames, from which onClickMenu recovers the view index.
        c.push_back({.index_type = T::ActorViewer, .name = view, .parent = wnd, .x = viewX[v], .y = viewY[v],
                     .w = kZdViewW, .h = kZdViewH, .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onClickMenu,
                     .messageFlag = ui::MSG_ALL_MOUSE, .visible = false});
        // The two badges and the two text lines let touches through, so a tap on them still opens
        // the menu of the view beneath.
        c.push_back({.index_type = T::Label, .name = view + "_captain", .parent = view, .x = 0, .y = 0, .w = 60,
                     .h = 60, .image = "duiZhangBiaoShi02", .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = view + "_self", .parent = view, .x = kZdViewW - 70, .y = 0,
                     .w = 70, .h = 30, .titleKey = "SELF", .font = "ht_20_cc_stroke_1_ublack", .color = "lime",
                     .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = view + "_name", .parent = view, .x = 0, .y = 150,
                     .w = kZdViewW, .h = 30, .font = "HT_20_cc_stroke_1_ublack",
                     .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = view + "_legion", .parent = view, .x = 0, .y = 182,
                     .w = kZdViewW, .h = 30, .font = "HT_20_cc_stroke_1_ublack",
                     .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true});
    }
    const std::string bar = "zhanDuiEffect";
    const std::vector<ElemInfo> effect = {
        {.index_type = T::Label, .name = bar, .parent = wnd, .x = 0, .y = 490, .w = kSubW, .h = 140,
         .scale_image = "diXiaLanHeiDi"},
        {.index_type = T::Label, .name = bar + "_countIcon", .parent = bar, .x = 16, .y = 10, .w = 36, .h = 36,
         .image = "tuanDui_icon1"},
        {.index_type = T::Label, .name = "zhanDuiMemberCount", .parent = bar, .x = 56, .y = 10, .w = 180, .h = 36,
         .font = "ht_20_lc"},
        {.index_type = T::Label, .name = bar + "_bondIcon", .parent = bar, .x = 240, .y = 10, .w = 36, .h = 36,
         .image = "tuanDui_icon2"},
        {.index_type = T::Label, .name = "zhanDuiFriendShip", .parent = bar, .x = 280, .y = 10, .w = 180, .h = 36,
         .font = "ht_20_lc"},
        {.index_type = T::Button, .name = "zhanDuiSkillBtn", .parent = bar, .x = 470, .y = 4, .w = 160, .h = 50,
         .title = " " + Localize_cns("CORPS_SKILL_INFO"), .font = "ht_20_cc_stroke_saddlebrown",
         .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::onZhanDuiSkill},
        {.index_type = T::Label, .name = bar + "_vipCaption", .parent = bar, .x = 16, .y = 60, .w = 200, .h = 30,
         .titleKey = "CORPS_VIP_SKILL", .font = "ht_20_lc"},
        {.index_type = T::Label, .name = bar + "_vipInfo", .parent = bar, .x = 220, .y = 60, .w = 400, .h = 30,
         .titleKey = "VIP_SKILL_INFO", .font = "ht_18_lc"},
        {.index_type = T::Label, .name = "zhanDuiVipEffect", .parent = bar, .x = 16, .y = 96, .w = 600, .h = 36,
         .font = "ht_20_lc", .color = "yellow"},
    };
    c.insert(c.end(), effect.begin(), effect.end());
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
    // Shown until the first member data arrives; refreshMemberWnd then writes the real count and
    // the summed bond.
    setTitleOf("zhanDuiMemberCount", format(Localize_cns("CORPS_MEMBER_COUNT"), 1, 3));
    setTitleOf("zhanDuiFriendShip", format(Localize_cns("CORPS_FRIEND_SHIP"), 500));
}

void SocialZhanDuiWindow::createListWnds() {
    const ui::Rect rect = ui::Rect::xywh(4, 4, kSubW - 8, kSubH - 14);
    // makeList gets the area in the coordinates of the whole window, so the offsets of the body
    // and of the sub-page are added to the local rectangle.
    const auto teamRect = ui::Rect::xywh(kBodyX + rect.left, kBodyY + kSubY + rect.top, rect.width(), rect.height());
    // One callback builds a row's controls, the other writes a record into them. The fill
    // functions take row numbers from 1.
    makeList(kZdTeamList, teamRect, kZdTeamRow, kListRowH, [this](int, const std::string& row) { makeTeamRow(row); },
             [this](int index, const std::string& row) { fillTeamRow(index, row); });
    makeList(kZdApplyList, teamRect, kZdApplyRow, kListRowH, [this](int, const std::string& row) { makeApplyRow(row); },
             [this](int index, const std::string& row) { fillApplyRow(index, row); });
    // Each list belongs to its sub-page.
    for (auto [list, wnd] : {std::pair{kZdTeamList, "corpsList"}, std::pair{kZdApplyList, "applyList"}}) {
        ui::Control* scroll = elem(list);
        ui::Control* parent = elem(subName(wnd));
        if (!scroll || !parent) continue;
        // Once the list hangs under its sub-page its position counts from there, so the local
        // offset is set again; keeping the old one would add the body offset twice. The list
        // itself stays visible and is shown or hidden with its page.
        parent->addChild(scroll);
        scroll->setPos(rect.left, rect.top);
        scroll->setVisible(true);
    }
}

// ---- life

void SocialZhanDuiWindow::setBgWindowVisible(bool visible) const { setVisible(kZdBody, visible); }

void SocialZhanDuiWindow::onShow() {
    setBgWindowVisible(true);
    // refresh opens the first tab of the set, not the line page, so the resets below do not wipe
    // freshly drawn forces. The default help captions stay until setCaptions has teammates to
    // name.
    refresh();
    setTitleOf("force1", "0");
    setTitleOf("force2", "0");
    setTitleOf("help1", Localize_cns("REILC_TEAM_CONTENT12"));
    setTitleOf("help2", Localize_cns("REILC_TEAM_CONTENT13"));
}

void SocialZhanDuiWindow::onHide() {
    // The body is touched only when bLoad is set, while the actors are released either way;
    // showMember creates new ones when member data comes in again.
    if (bLoad) setBgWindowVisible(false);
    releaseActors();
}

void SocialZhanDuiWindow::releaseActors() {
    for (int v = 0; v < kViews; ++v) {
        // A reference into actors_, so setting it to null below clears the stored pointer and
        // showMember knows to create a new actor.
        Player*& actor = actors_[static_cast<size_t>(v)];
        if (!actor) continue;
        // Takes the actor out of its viewer before deleting it, so that the viewer is not left
        // with a dead pointer. The element list can be null when this runs from the destructor.
        if (mElemList && mElemList->contains(kViewNames[v]))
            if (auto* view = elem<ui::ActorViewer>(kViewNames[v])) actor->leaveViewer(view);
        Delete(actor);
        actor = nullptr;
    }
}

// Each binding here needs its twin in unRegisterEvent with the same event and method; one left
// behind could call into a window that is gone.
void SocialZhanDuiWindow::registerEvent() {
    RegisterEvent(EventDefine::QUERY_TEAM_LIST, &SocialZhanDuiWindow::refreshTeamList, this);
    RegisterEvent(EventDefine::QUERY_APPLY_LIST, &SocialZhanDuiWindow::refreshApplyList, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &SocialZhanDuiWindow::refresh, this);
    RegisterEvent(EventDefine::VIP_TEAM_INFO_UPDATE, &SocialZhanDuiWindow::onTeamInfoUpdate, this);
    RegisterEvent(EventDefine::QUERY_MEMBER_LIST, &SocialZhanDuiWindow::refreshMemberWnd, this);
    RegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &SocialZhanDuiWindow::refreshYiJiZhenXing, this);
}

void SocialZhanDuiWindow::unRegisterEvent() {
    UnRegisterEvent(EventDefine::QUERY_TEAM_LIST, &SocialZhanDuiWindow::refreshTeamList, this);
    UnRegisterEvent(EventDefine::QUERY_APPLY_LIST, &SocialZhanDuiWindow::refreshApplyList, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &SocialZhanDuiWindow::refresh, this);
    UnRegisterEvent(EventDefine::VIP_TEAM_INFO_UPDATE, &SocialZhanDuiWindow::onTeamInfoUpdate, this);
    UnRegisterEvent(EventDefine::QUERY_MEMBER_LIST, &SocialZhanDuiWindow::refreshMemberWnd, this);
    UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, &SocialZhanDuiWindow::refreshYiJiZhenXing, this);
}

// ---- state decision and tabs

void SocialZhanDuiWindow::refresh(const Value&) {
    // Hides the tabs and pages first, so that a player who has just joined or left a team keeps
    // nothing of the other set.
    for (const char* tab : kTabs) {
        setVisible(tab, false);
        setVisible(subName(tab), false);
    }
    // A corpsId of 0, or none at all, means no team.
    const bool inTeam = GetHeroProperty("corpsId").toInteger(0) != 0;
    const int first = inTeam ? kZdNoTeamTabs : 0;
    const int last = inTeam ? 5 : kZdNoTeamTabs;
    for (int i = first; i < last; ++i)
        if (ui::Control* box = elem(kTabs[i])) {
            box->setVisible(true);
            // Places the tabs by their position within the set: for a member, tabs 2, 3 and 4 land
            // at x 20, 140 and 260.
            box->setPos(20 + static_cast<float>(i - first) * 120, 0);
        }
    // refresh also runs on HERO_INFO_UPDATE, so such an update returns the page to the first tab
    // of its set.
    if (auto* group = elem<ui::Tab>(kZdTabGroup)) group->select(first);
    curWnd_ = kTabs[first];
    setVisible(subName(curWnd_), true);
    // Without a team the first tab is the create page, which has nothing to request.
    if (inTeam) sendRequestOf(curWnd_);
    refreshYiJiZhenXing();
}

// The create page and the line page have no opcode and send nothing; the lines are drawn from
// CampaignSystem instead.
void SocialZhanDuiWindow::sendRequestOf(const std::string& tab) const {
    int id = 0;
    if (tab == "corpsList") id = opCodes::C2G_COMBATTEAM_QUERY_ALL;
    else if (tab == "memberList") id = opCodes::C2G_COMBATTEAM_QUERY_MEMBERS;
    else if (tab == "applyList") id = opCodes::C2G_COMBATTEAM_APPLY_LIST;
    if (id == 0) return;
    sendBareRequest(id);
}

void SocialZhanDuiWindow::onSwitchWnd(const Value& args) {
    const std::string tapped = args.get("name").toString();
    // A second tap on the open tab is ignored, so it does not repeat the request.
    if (tabIndexZd(tapped) < 0 || tapped == curWnd_) return;
    // Set before the request goes out: refreshTeamList and refreshApplyList drop data that does
    // not belong to the tab named here.
    curWnd_ = tapped;
    sendRequestOf(tapped);
    showWnd(tapped);
    // After showWnd, because the line page is redrawn only while it is shown.
    refreshYiJiZhenXing();
}

// Expects a known tab name, as the index goes straight to select; onSwitchWnd has checked it by
// then.
void SocialZhanDuiWindow::showWnd(const std::string& tab) {
    for (const char* other : kTabs)
        if (other != tab) setVisible(subName(other), false);
    setVisible(subName(tab), true);
    if (auto* group = elem<ui::Tab>(kZdTabGroup)) group->select(tabIndexZd(tab));
}

// ---- creating a team

void SocialZhanDuiWindow::OnClickCreateCorps(const Value&) {
    setVisible(kZdNotice, false);
    setVisible(kZdNameDialog, true);
}

void SocialZhanDuiWindow::OnClickCancelCreateCorps(const Value&) {
    setVisible(kZdNameDialog, false);
    setVisible(kZdNotice, true);
}

void SocialZhanDuiWindow::onClickCreatTeam(const Value&) {
    auto* edit = elem<ui::Edit>(kZdNameEdit);
    if (!edit) return;
    const std::string typed = edit->text();
    // No value back means the input counts as blank: a tip appears, nothing is sent, and the
    // dialog stays open with its text.
    const std::optional<std::string> checked = string_util::check_blank_connet(typed);
    if (!checked) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAT_ERROR_NEIRONGBUNENGWEIKONG"));
        return;
    }
    if (!WordFilter::getInstance()->checkword(*checked)) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NAME_IS_ILLEGAL"));
        return;
    }
    // Nothing here closes the dialog. Once the hero carries a corpsId, refresh replaces this page
    // with the member tabs.
    sendCombatTeamCreate(typed);
}

// ---- the two lists

const Value* SocialZhanDuiWindow::rowRecord(const Value& args, const std::vector<Value>& rows,
                                            const std::string& prefix) const {
    // Row numbers start at 1, so row 3 reads rows[2]; a number outside the list gives nullptr. The
    // pointer leads into the vector and is good until the list is next refilled, so callers use it
    // at once.
    const int index = rowOf(args, prefix);
    if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(index - 1)];
}

void SocialZhanDuiWindow::refreshTeamList(const Value& args) {
    // A late answer for a tab the player has left is dropped; opening the tab again sends a new
    // request.
    if (curWnd_ != "corpsList") return;
    teams_.clear();
    const Value list = args.get("teamList");
    // The list counts from 1. Entries that are not tables are skipped and the rest close up, so
    // row numbers follow teams_, not the received list.
    for (size_t i = 1; i <= list.len(); ++i)
        if (const Value team = list.get(static_cast<int64_t>(i)); team.isTable()) teams_.push_back(team);
    fillList(kZdTeamList, static_cast<int>(teams_.size()), true);
}

void SocialZhanDuiWindow::makeTeamRow(const std::string& row) {
    std::vector<ElemInfo> c;
    // Builds the row without any team data; fillTeamRow adds that, so the same controls can serve
    // another record later.
    addHeadRowZd(c, row, kZdTeamList, &SocialZhanDuiWindow::onLeaderInfo);
    c.push_back({.index_type = T::RichDisplayer, .name = row + "_name", .parent = row, .x = 190, .y = 12, .w = 250,
                 .h = 34, .font = "ht_24_lc_stroke_ublack", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = row + "_creator", .parent = row, .x = 115, .y = 64, .w = 320,
                 .h = 30, .font = "ht_20_lc", .touchPassThrough = true});
    c.push_back({.index_type = T::Button, .name = row + "_join", .parent = row, .x = 450, .y = 30, .w = 136, .h = 60,
                 .title = " " + Localize_cns("JOIN_IN_TEAM"), .font = "ht_24_cc_stroke_saddlebrown",
                 .image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &SocialZhanDuiWindow::joinInTeam});
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialZhanDuiWindow::fillTeamRow(int index, const std::string& row) {
    // Guards against a row number that no longer fits teams_, for instance after the list has
    // become shorter.
    if (index < 1 || index > static_cast<int>(teams_.size())) return;
    const Value& team = teams_[static_cast<size_t>(index - 1)];
    const int64_t look = team.get("teamLeaderBody").toInteger(0);
    setImageOf(row + "_frame", lookFrameZd(look));
    setImageOf(row + "_head", PetSystem::getInstance()->getPetIconImage(look).first);
    setImageOf(row + "_vip", vipImageZd(team.get("teamLeaderVipLevel").toInteger(0)));
    // The team name is escaped because the line is parsed for # tokens, and one inside a name
    // would otherwise act as formatting. A team of two gets "(2/3)" in cyan after its name.
    const std::string line = XmlConverter::escapeTokens(team.get("teamName").toString()) + "#cyan_24_stroke_ublack(" +
                             team.get("teamMemberCount").toString() + "/3)#rf";
    setRichLineZd(elem<ui::RichDisplayer>(row + "_name"), line,
                {.default_color = "oldlace", .defalut_font = "ht_24_lc_stroke_ublack"});
    setTitleOf(row + "_creator", Localize_cns("CORPS_CREATOR") + team.get("teamLeaderName").toString());
}

void SocialZhanDuiWindow::joinInTeam(const Value& args) {
    // The team id is taken from the stored record, so the button needs no data of its own beyond
    // its name.
    const Value* team = rowRecord(args, teams_, kZdTeamRow);
    if (!team) return;
    sendCombatTeamJoin(team->get("teamId").toInteger(0));
}

void SocialZhanDuiWindow::onLeaderInfo(const Value& args) {
    if (const Value* team = rowRecord(args, teams_, kZdTeamRow))
        FriendSystem::getInstance()->searchPlayerByName(team->get("teamLeaderId").toString());
}

void SocialZhanDuiWindow::refreshApplyList(const Value& args) {
    // Same rule as for the team list: data is taken only while its own tab is open.
    if (curWnd_ != "applyList") return;
    applies_.clear();
    const Value list = args.get("applyList");
    for (size_t i = 1; i <= list.len(); ++i)
        if (const Value a = list.get(static_cast<int64_t>(i)); a.isTable()) applies_.push_back(a);
    fillList(kZdApplyList, static_cast<int>(applies_.size()), true);
}

void SocialZhanDuiWindow::makeApplyRow(const std::string& row) {
    std::vector<ElemInfo> c;
    addHeadRowZd(c, row, kZdApplyList, &SocialZhanDuiWindow::onClickPlayerInfo);
    // Sits lower than the name in a team row, since there is no second line of text beneath it.
    c.push_back({.index_type = T::Label, .name = row + "_name", .parent = row, .x = 115, .y = 50, .w = 200, .h = 34,
                 .font = "ht_24_lc", .touchPassThrough = true});
    c.push_back({.index_type = T::Button, .name = row + "_agree", .parent = row, .x = 330, .y = 30, .w = 120, .h = 60,
                 .titleKey = "BUTTON_AGREE", .image = "anNiu13_default", .event_name = E::MouseUp,
                 .fun_index = &SocialZhanDuiWindow::onAccept});
    c.push_back({.index_type = T::Button, .name = row + "_refuse", .parent = row, .x = 465, .y = 30, .w = 120,
                 .h = 60, .titleKey = "BUTTON_REFUSE", .image = "anNiu13_default", .event_name = E::MouseUp,
                 .fun_index = &SocialZhanDuiWindow::onRefuse});
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialZhanDuiWindow::fillApplyRow(int index, const std::string& row) {
    if (index < 1 || index > static_cast<int>(applies_.size())) return;
    const Value& a = applies_[static_cast<size_t>(index - 1)];
    const int64_t look = a.get("playerBody").toInteger(0);
    setImageOf(row + "_frame", lookFrameZd(look));
    setImageOf(row + "_head", PetSystem::getInstance()->getPetIconImage(look).first);
    setImageOf(row + "_vip", vipImageZd(a.get("playerVipLevel").toInteger(0)));
    // This is a plain label, not rich text, so the name is set without the escaping used in the
    // team row.
    setTitleOf(row + "_name", a.get("playerName").toString());
}

// Shared by both buttons: result 1 accepts, 0 refuses. applies_ is not changed here, so the row
// stays until refreshApplyList fills the list again.
void SocialZhanDuiWindow::answerApply(const Value& args, int result) {
    const Value* applicant = rowRecord(args, applies_, kZdApplyRow);
    if (!applicant) return;
    sendCombatTeamDeal(applicant->get("playerId").toInteger(0), result);
}

void SocialZhanDuiWindow::onAccept(const Value& args) { answerApply(args, 1); }
void SocialZhanDuiWindow::onRefuse(const Value& args) { answerApply(args, 0); }

void SocialZhanDuiWindow::onClickPlayerInfo(const Value& args) {
    // As in onLeaderInfo, the search gets the player's id as text.
    if (const Value* applicant = rowRecord(args, applies_, kZdApplyRow))
        FriendSystem::getInstance()->searchPlayerByName(applicant->get("playerId").toString());
}

// ---- members

void SocialZhanDuiWindow::onTeamInfoUpdate(const Value&) { sendRequestOf("memberList"); }

// Unlike the two lists this does not test curWnd_, because the data also serves the captions of
// the line page and the skill frame.
void SocialZhanDuiWindow::refreshMemberWnd(const Value& args) {
    setTitleOf("zhanDuiTeamName", args.get("teamName").toString());
    // Views are hidden first and showMember turns them on again one by one, so the place of a
    // member who has left does not stay on screen.
    for (const char* view : kViewNames) setVisible(view, false);
    setVisible("zhanDuiSkillBtn", false);

    std::vector<Value> members;
    const Value list = args.get("memberList");
    for (size_t i = 1; i <= list.len(); ++i)
        if (const Value m = list.get(static_cast<int64_t>(i)); m.isTable()) members.push_back(m);
    // Moves the captain to the front and keeps the others in order: B, captain A, C becomes A, B,
    // C, which gives B view 1 and C view 2.
    std::stable_partition(members.begin(), members.end(),
                          [](const Value& m) { return m.get("playerTeamPos").toInteger(0) == 1; });

    const int64_t heroId = GetHeroProperty("id").toInteger(0);
    int64_t bond = 0;
    std::map<int64_t, std::string> teammates;
    std::vector<int64_t> vipLevels;
    for (size_t k = 0; k < members.size(); ++k) {
        const Value& m = members[k];
        bond += m.get("jiban").toInteger(0);
        const int64_t id = m.get("playerId").toInteger(0);
        // The hero is left out, so the captions of the two lines name teammates and not the
        // player.
        if (id != heroId) teammates[id] = m.get("playerName").toString();
        vipLevels.push_back(m.get("playerVipLevel").toInteger(0));
        // There are three views. A further member is logged and not drawn, but has already been
        // counted in the bond, the teammates and the VIP levels.
        if (k >= kViews) {
            Log::Error("SocialZhanDuiWindow member %d past the third has no view", id);
            continue;
        }
        const bool captain = m.get("playerTeamPos").toInteger(0) == 1;
        // The captain stands in front; the others take the lower views by place.
        const int view = captain ? 0 : static_cast<int>(k);
        // View 0 is reserved for a captain: in a list without one, the first member has place 0
        // and is not drawn.
        if (view == 0 && !captain) continue;
        showMember(view, m);
    }
    // Kept for onZhanDuiSkill, which passes it on to the skill frame.
    friendShip = bond;
    setTitleOf("zhanDuiFriendShip", format(Localize_cns("CORPS_FRIEND_SHIP"), bond));
    setTitleOf("zhanDuiMemberCount", format(Localize_cns("CORPS_MEMBER_COUNT"), static_cast<int64_t>(members.size()), 3));
    std::string effect = Localize_cns("NOT_LAST_LOGIN_ROLE");
    // The effect needs a full team of three and goes by the lowest VIP level: levels 5, 2 and 7
    // look up row 2. With fewer members, or without such a row, the default text stays.
    if (members.size() == kViews) {
        const Value row = GetDataRow("CombatTeamVipConfig", *std::min_element(vipLevels.begin(), vipLevels.end()));
        if (row.isTable()) effect = row.get("readme").toString();
    }
    setTitleOf("zhanDuiVipEffect", effect);
    // Shown again after being hidden at the start, and brought to the front so that other controls
    // do not cover it.
    if (ui::Control* skill = elem("zhanDuiSkillBtn")) {
        skill->setVisible(true);
        skill->moveToFront();
    }
    teammates_ = teammates;
    setCaptions(teammates);
}

void SocialZhanDuiWindow::showMember(int view, const Value& member) {
    // Remembered for onClickMenu, which knows just the view that was tapped.
    viewPlayers_[static_cast<size_t>(view)] = member.get("playerId").toInteger(0);
    const Value config = GetDataRow("PetConfig", member.get("playerBody").toInteger(0));
    // Without a config row there is no model to load, and the view stays hidden as
    // refreshMemberWnd left it.
    if (!config.isTable()) return;
    auto* viewer = elem<ui::ActorViewer>(kViewNames[view]);
    if (!viewer) return;
    Player*& actor = actors_[static_cast<size_t>(view)];
    // An actor is created once per view and reused for later data. A reused one leaves the viewer
    // before its model changes and enters again below, so the viewer does not get it twice.
    if (!actor) {
        actor = Player::New();
    } else {
        actor->leaveViewer(viewer);
    }
    actor->loadModel(config.get("Model").toString());
    actor->changeAction("idle", 1, true);
    actor->setDir(0);
    actor->enterViewer(viewer);
    actor->setVisible(true);
    viewer->setVisible(true);
    setPlayerInfo(view, member);
}

void SocialZhanDuiWindow::setPlayerInfo(int view, const Value& member) {
    const std::string v = kViewNames[view];
    const int64_t id = member.get("playerId").toInteger(0);
    const Player* hero = GetHero();
    // Without a hero object nobody counts as self, and the line falls back to white.
    const bool self = hero && hero->getId() == id;
    const std::string colour = self ? "aquamarine" : "white";
    setVisible(v + "_self", self);
    setVisible(v + "_captain", member.get("playerTeamPos").toInteger(0) == 1);
    const XmlStyle style{.default_color = colour, .defalut_font = "HT_20_cc_stroke_1_ublack"};
    const int64_t vip = member.get("playerVipLevel").toInteger(0);
    // VIP 3, name Fox and level 60 give "#VIP3FoxLv.60"; at VIP 0 the token is left out. The name
    // is escaped so that a # in it cannot start a token of its own.
    const std::string nameLine = (vip > 0 ? "#VIP" + std::to_string(vip) : std::string()) +
                                 XmlConverter::escapeTokens(member.get("playerName").toString()) + "Lv." +
                                 member.get("playerLevel").toString();
    setRichLineZd(elem<ui::RichDisplayer>(v + "_name"), nameLine, style);

    // Stays empty for a member whose faction id is 0.
    std::string legionLine;
    XmlStyle legionStyle = style;
    legionStyle.no_change_font = true;
    legionStyle.no_change_color = true;
    const int64_t legion = member.get("playerFactionId").toInteger(0);
    if (legion != 0) {
        // The order decides: a legion that GetIsInMyUnion accepts is lime even if it also equals
        // the hero's faction; darksalmon is for that faction otherwise, and darkorange for the
        // rest.
        const char* colour = ClubSystem::getInstance()->GetIsInMyUnion(legion)               ? "lime"
                             : legion == GetHeroProperty("faction").toInteger(0) ? "darksalmon"
                                                                                 : "darkorange";
        // A post without a known name becomes an empty string, so the line is still built.
        const std::string post =
            ClubSystem::getInstance()->getPosNameByPos(member.get("playerFactionPos").toInteger(0)).value_or("");
        const Value legionName = member.get("playerFactionName");
        // The line takes the colour of its token as its own: no token inside it may change it.
        legionStyle.default_color = colour;
        legionLine = std::string("#") + colour +
                     format(Localize_cns("FACTION_NAME_STR"), post,
                            XmlConverter::escapeTokens(legionName.isNil() ? "" : legionName.toString()));
    }
    // Also called with an empty line, which removes the legion of the member shown in this view
    // before.
    setRichLineZd(elem<ui::RichDisplayer>(v + "_legion"), legionLine, legionStyle);
}

void SocialZhanDuiWindow::onTuiTuan(const Value&) {
    // Sends nothing yet; passing this window makes the answer come back through DialogCallBack.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_QUIT_TEAM"), this);
}

void SocialZhanDuiWindow::DialogCallBack(bool result, const Value&) {
    // Only a confirmed dialog sends the quit request. The page itself changes later, when refresh
    // finds corpsId at 0.
    if (!result) return;
    sendBareRequest(opCodes::C2G_COMBATTEAM_QUIT);
}

void SocialZhanDuiWindow::onOpenExpalin(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("zhanDuiRule");
}

void SocialZhanDuiWindow::onClickMenu(const Value& args) {
    const std::string view = args.get("name").toString();
    // Matches the tapped name to its view index, then opens the menu for the player showMember
    // stored there. A name that is no view does nothing.
    for (int v = 0; v < kViews; ++v)
        if (view == kViewNames[v])
            if (auto* popup = WngMrg::getInstance()->getWindow<ZhanDuiPopButtonFrame>("ZhanDuiPopButtonFrame"))
                popup->showWithPlayerId(viewPlayers_[static_cast<size_t>(v)]);
}

void SocialZhanDuiWindow::onZhanDuiSkill(const Value&) {
    auto* skills = WngMrg::getInstance()->getWindow<ZhanDuiSkillFrame>("ZhanDuiSkillFrame");
    if (!skills) return;
    // Handed over before showWnd, so the frame has the bond value when it opens. The value is the
    // sum from the latest member data.
    skills->setFriendShip(friendShip);
    skills->showWnd();
}

}  // namespace rpg
