/*
 * Builds the panel's controls once at load, then fills them from game data when a tab is chosen
 * and turns taps into markup appended to one edit box. The onLoad steps lay out the four pages;
 * chooseTab refreshes the items, pets or records page just before showing it, while faces are
 * filled at load. Handlers find what was tapped through arrays kept parallel to the controls
 * (boxItemIds, rowPetIds, records) or through the control's name or title. Items and pets pass a
 * limit check and go through addLink; faces and records are appended directly. A single tap on an
 * item box is held back by a timer, so timer and waiting tap are dropped together on hide, unload
 * and destruction.
 */
#include "game/ui/Chat/ChatInsertFrame.h"

#include <algorithm>
#include <cctype>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/StringUtil.h"
#include "game/logic/kit/KeyWords.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// The item page's single table control; buildItems creates it under this name and the later
// handlers look it up by it.
constexpr const char* kItemTable = "minibeibao_image_table";
constexpr float kBarW = 15, kBarInset = 4;

// A tab's button and its page with the page's scroll bar, in the tab's place.
std::vector<ElemInfo> tabControls() {
    // kKeys pairs with kTabs by position, so a new tab needs its title key at the same index. The
    // buttons start at x = 15, 100, 185 and 270, and the last ends at 350, inside the 400 wide tab
    // strip.
    std::vector<ElemInfo> out;
    for (size_t k = 0; k < ChatInsertFrame::kTabs.size(); ++k) {
        const std::string tab = ChatInsertFrame::kTabs[k];
        static constexpr const char* kKeys[] = {"CHAT_BIAOQING", "CHAT_WUPIN", "CHAT_CHONGWU", "CHAT_LISHI"};
        out.push_back({.index_type = T::CheckBox, .name = ChatInsertFrame::tabButtonName(tab), .parent = "tab",
                       .x = 15 + 85 * static_cast<float>(k), .y = 0, .w = 80, .h = 42, .titleKey = kKeys[k],
                       .font = "ht_20_cc", .image = "upside_check_mini", .event_name = E::MouseUp,
                       .fun_index = &ChatInsertFrame::onClickTab});
        // Pages start hidden; showPage is what turns a page and its bar on. The bar is found by
        // the page's name plus "_bar", so the two names must stay in step.
        out.push_back({.index_type = T::ScrollWidget, .name = ChatInsertFrame::pageName(tab), .x = ChatInsertFrame::kPageX,
                       .y = ChatInsertFrame::kPageY, .w = ChatInsertFrame::kPageW, .h = ChatInsertFrame::kPageH,
                       .visible = false, .overflow = true});
        // The bar lies over the right edge of the page: x = 2 + 719 - 4 - 15 = 702. Page contents
        // must end left of it to stay visible and tappable.
        out.push_back({.index_type = T::ScrollBar, .name = ChatInsertFrame::pageName(tab) + "_bar",
                       .x = ChatInsertFrame::kPageX + ChatInsertFrame::kPageW - kBarInset - kBarW,
                       .y = ChatInsertFrame::kPageY, .w = kBarW, .h = ChatInsertFrame::kPageH, .image = "newscorll_bg",
                       .visible = false, .overflow = true});
    }
    return out;
}

// The digits at the end of a control's name as a number, 0 when it ends in none.
ui::Control* tapped(const Value& args) { return ui::controlOf(args.get("window")); }

// The player's own id, which addLink puts into each link's payload beside the target's id.
int64_t heroId() { return GetHeroProperty("id").toInteger(); }

// A separator line across a page.
ElemInfo cutLine(const std::string& name, const std::string& parent, float y) {
    // Lets touches through, so a line drawn over a page does not take the tap or drag meant for
    // what is below it.
    return {.index_type = T::Label, .name = name, .parent = parent, .x = 0, .y = y, .w = ChatInsertFrame::kPageW, .h = 2,
            .scale_image = "cut_off_line", .touchPassThrough = true};
}
}  // namespace

WindowDesc ChatInsertFrame::describe() {
    std::vector<ElemInfo> controls = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 80, .w = kW, .h = 407, .scale_image = "pop_tips_bg"},
        {.index_type = T::Label, .name = "close_bg", .x = 495, .y = 14, .w = 223, .h = 68, .image = "close_button_bg"},
        {.index_type = T::Button, .name = "close_btn_image", .x = 637, .y = 3, .w = 80, .h = 80, .image = "pop_tips_back",
         .event_name = E::MouseUp, .fun_index = &ChatInsertFrame::onClose},
        {.index_type = T::Tab, .name = "tab", .x = 0, .y = 40, .w = 400, .h = 42},
    };
    // Appended after "tab", which the tab buttons name as their parent.
    for (ElemInfo& e : tabControls()) controls.push_back(std::move(e));
    return {.path = "Chat/ChatInsertFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = controls};
}

// ---- life

void ChatInsertFrame::init(Args&) {
    // ITEM_MAX sizes the item table in buildItems, so it must be set before the load.
    // onPacketMaxChange may replace it later.
    ITEM_MAX = kItemMax;
    curTab = kTabs[0];
}

// The timer calls back into this object, so it must not outlive it.
void ChatInsertFrame::destory() { stopTipsTimer(); }

void ChatInsertFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, (DESIGN_WIDTH - kW) / 2, (DESIGN_HEIGHT - kH) / 2);
    mRootFrame->setLayer(ui::Layer::Top);
    // The order matters: the tab buttons and pages must exist before the buttons are added to the
    // tab and before the builders hang their controls under the pages.
    createControls();
    if (auto* tab = elem<ui::Tab>("tab"))
        for (const char* name : kTabs)
            if (auto* box = elem<ui::CheckBox>(tabButtonName(name))) tab->addItem(box);
    buildFaces();
    buildItems();
    buildPets();
    buildRecords();
}

void ChatInsertFrame::onUnLoad() {
    stopTipsTimer();
    // These describe controls that go with the unload. An old seledFace would make highlightFace
    // return early for the same face after a new load, leaving the new box unmarked.
    seledFace.clear();
    boxItemIds.clear();
    rowPetIds.fill(0);
    records.clear();
}

void ChatInsertFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true, MODAL_GROUP_ID::CHAT_INSERT);
    // The page is shown by a direct call because chooseTab returns at once for the tab that is
    // already current, and curTab is already the first tab after init or onHide.
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(0);
    showPage(curTab, true);
}

void ChatInsertFrame::onHide() {
    if (mRootFrame) {
        // Uses the tab that is still open, so it must run before curTab is reset; otherwise the
        // open page would stay visible and lie over the faces page at the next opening.
        showPage(curTab, false);
        highlightFace("");
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    curTab = kTabs[0];
    stopTipsTimer();
    BaseWnd::onHide();
}

// ---- building (once, at load)

void ChatInsertFrame::buildFaces() {
    // Lays the faces out in rows of nine and keeps each face's key as its box's title, which the
    // press and click handlers read back. The pointers in faces refer to entries of the keyword
    // table, so that table must stay unchanged until both loops are done.
    const std::string page = pageName("biaoqing");
    std::vector<ElemInfo> boxes;
    std::vector<const XmlKeyWord*> faces;
    for (const XmlKeyWord& word : ChatInsertFaceFrame::keyWordTable ? *ChatInsertFaceFrame::keyWordTable : xmlKeyWordConfig())
        if (word.value.type == FIELD_CHANNEL_KEYWORD::FACE) faces.push_back(&word);
    for (size_t i = 0; i < faces.size(); ++i) {
        // Face 20 has i = 19, so column 1 and row 2, at x = 9 + 78 = 87 and y = 9 + 156 = 165.
        const float col = static_cast<float>(i % kFaceColumns), row = static_cast<float>(i / kFaceColumns);
        boxes.push_back({.index_type = T::AnimBox, .name = faceBoxName(faces[i]->key), .parent = page,
                         .x = kFaceMargin + kFaceStep * col, .y = kFaceMargin + kFaceStep * row, .w = kFaceSize,
                         .h = kFaceSize, .title = faces[i]->key, .event_name = E::Click,
                         .fun_index = &ChatInsertFrame::onClickFace, .messageFlag = ui::MSG_ALL_MOUSE,
                         .more_events = {{E::MouseDown, &ChatInsertFrame::onPressFace}}});
    }
    // The empty case is split off because size() - 1 would wrap around on an unsigned zero. With
    // 20 faces the last row is 19 / 9 = 2.
    const int lastRow = faces.empty() ? 0 : static_cast<int>((faces.size() - 1) / kFaceColumns);
    // Each line falls into the gap between two rows: row 0 ends at 9 + 69 = 78, its line is at 78
    // + 5 = 83 and row 1 starts at 87. The loop draws one line more than there are rows.
    for (int i = 0; i <= lastRow + 1; ++i)
        boxes.push_back(cutLine(page + "_line" + std::to_string(i), page, kFaceStep * static_cast<float>(i + 1) + 5));
    ui_util::CreateElem(boxes, mRootFrame, mElemList, this);
    for (const XmlKeyWord* face : faces) {
        auto* box = elem<ui::AnimBox>(faceBoxName(face->key));
        if (!box) continue;
        box->setTitle(face->key);
        // The highlight draws under the playing face.
        box->clearDraws();
        // No title draw is added, so the key stored as the title is data for the handlers and not
        // text on the face. The widget image is the layer highlightFace switches on and off.
        box->addDraw({.kind = ui::DrawKind::WidgetImage});
        box->addDraw({.kind = ui::DrawKind::Animation, .adaptWindow = true});
        box->setAnimation(face->value.anim_name);
        box->setFrameInterval(kFaceFrameMs);
        box->play();
    }
    // The content is never lower than the page. Five rows need 9 + 78 * 5 = 399 and stay at 401; a
    // sixth row makes it 477 and the page scrolls.
    if (auto* area = elem<ui::ScrollArea>(page))
        area->setContentSize(kPageW, std::max(kFaceMargin + kFaceStep * static_cast<float>(lastRow + 1), kPageH));
}

void ChatInsertFrame::buildItems() {
    const std::string page = pageName("wupin");
    // Rounds up so that a partly filled last row still gets its place: 120 items give 127 / 8 = 15
    // rows, and 30 would give 37 / 8 = 4.
    const int rows = (ITEM_MAX + kItemColumns - 1) / kItemColumns;
    // One row takes the 75 high box plus the 4 gap; the last 4 is the top margin. Fifteen rows are
    // 79 * 15 + 4 = 1189 high. Across, 12 + 8 * 75 + 7 * 12 = 696 stays clear of the scroll bar.
    const float h = 79 * static_cast<float>(rows) + 4;
    ui_util::CreateElem({{.index_type = T::ImageTable, .name = kItemTable, .parent = page, .x = 0, .y = 0, .w = kPageW,
                          .h = h, .event_name = E::Click, .fun_index = &ChatInsertFrame::onClickItemBox, .spaceX = 12,
                          .spaceY = 4, .startX = 12, .startY = 4, .countR = rows, .countC = kItemColumns,
                          .boxW = kBoxSize, .boxH = kBoxSize,
                          .more_events = {{E::DoubleClick, &ChatInsertFrame::onDoubleClickItemBox}}}},
                        mRootFrame, mElemList, this);
    auto* table = elem<ui::ImageTable>(kItemTable);
    if (!table) return;
    table->setSelectedImage("item_slot_seled");
    for (size_t i = 0; i < table->boxCount(); ++i) {
        ui::Control* box = table->box(i);
        // The draws are listed from back to front: slot background, then the icon or lock that
        // refreshItems sets as the widget image, then the count in the lower right corner.
        box->clearDraws();
        box->addDraw({.kind = ui::DrawKind::NormalImage, .image = "item_slot_bg"});
        box->addDraw({.kind = ui::DrawKind::WidgetImage, .replace = false});
        box->addDraw({.kind = ui::DrawKind::Title, .rect = ui::Rect::xywh(0, 0, 68, 68),
                      .align = ui::TEXT_RIGHT | ui::TEXT_BOTTOM, .font = "ht_20_cc"});
    }
    // One id per box, all 0 until the first refresh. The tap handlers check their index against
    // this vector's size.
    boxItemIds.assign(table->boxCount(), 0);
    if (auto* area = elem<ui::ScrollArea>(page)) area->setContentSize(kPageW, std::max(h, kPageH));
}

void ChatInsertFrame::buildPets() {
    const std::string page = pageName("chongwu");
    std::vector<ElemInfo> rows;
    for (int i = 1; i <= PET_MAX; ++i) {
        const std::string row = petRowName(i);
        // Each row is a window of its own, so its parts use positions relative to the row and
        // onClickPet can find the row number through the parent. All ten rows are created up
        // front; refreshPets only fills and shows them.
        rows.push_back({.index_type = T::Window, .name = row, .parent = page, .x = 0, .y = kRowH * static_cast<float>(i - 1),
                        .w = kPageW, .h = kRowH, .touchPassThrough = true});
        rows.push_back(cutLine(row + "_line", row, kRowH - 2));
        rows.push_back({.index_type = T::Label, .name = row + "_slot", .parent = row, .x = 1, .y = 1, .w = kBoxSize,
                        .h = kBoxSize, .image = "item_slot_bg", .touchPassThrough = true});
        // Disabled until refreshPets puts a pet into the row, so an empty slot gives no double
        // click.
        rows.push_back({.index_type = T::Label, .name = row + "_icon", .parent = row, .x = 1, .y = 1, .w = kBoxSize,
                        .h = kBoxSize, .event_name = E::DoubleClick, .fun_index = &ChatInsertFrame::onClickPet,
                        .enabled = false});
        rows.push_back({.index_type = T::Label, .name = row + "_name", .parent = row, .x = 120, .y = 28, .w = 150, .h = 24,
                        .font = "ht_20_cc", .visible = false});
        rows.push_back({.index_type = T::Label, .name = row + "_level", .parent = row, .x = 280, .y = 28, .w = 150,
                        .h = 24, .font = "ht_20_cc", .visible = false});
        rows.push_back({.index_type = T::Button, .name = row + "_btn", .parent = row, .x = 600, .y = 20, .w = 78, .h = 38,
                        .titleKey = "SHOW", .font = "ht_20_cc", .image = "little_blue_button", .event_name = E::MouseUp,
                        .fun_index = &ChatInsertFrame::onClickPet, .visible = false});
    }
    ui_util::CreateElem(rows, mRootFrame, mElemList, this);
    // The icon shows the image a refresh gives it.
    for (int i = 1; i <= PET_MAX; ++i)
        if (ui::Control* icon = mElemList[petRowName(i) + "_icon"]) icon->addDraw({.kind = ui::DrawKind::WidgetImage});
    if (auto* area = elem<ui::ScrollArea>(page)) area->setContentSize(kPageW, kRowH * PET_MAX);
}

void ChatInsertFrame::buildRecords() {
    const std::string page = pageName("lishi");
    std::vector<ElemInfo> rows;
    for (int i = 1; i <= RECORD_MAX; ++i) {
        const std::string row = recordRowName(i);
        // Rows are numbered from 1 and row i belongs to records[i - 1]. The button carries the
        // number at the end of its own name, because onClickRecord reads it there and not from the
        // parent.
        rows.push_back({.index_type = T::Window, .name = row, .parent = page, .x = 0, .y = kRowH * static_cast<float>(i - 1),
                        .w = kPageW, .h = kRowH, .touchPassThrough = true});
        rows.push_back(cutLine(row + "_line", row, kRowH - 2));
        rows.push_back({.index_type = T::RichDisplayer, .name = row + "_text", .parent = row, .x = 0, .y = 0,
                        .w = kPageW - 130, .h = 78, .touchPassThrough = true});
        rows.push_back({.index_type = T::Button, .name = recordButtonName(i), .parent = row, .x = 600, .y = 20, .w = 78,
                        .h = 38, .titleKey = "CHAT_CHARU", .font = "ht_20_cc", .image = "little_blue_button",
                        .event_name = E::MouseUp, .fun_index = &ChatInsertFrame::onClickRecord, .visible = false});
    }
    ui_util::CreateElem(rows, mRootFrame, mElemList, this);
    if (auto* area = elem<ui::ScrollArea>(page)) area->setContentSize(kPageW, std::max(kRowH * RECORD_MAX, kPageH));
}

// ---- tabs

void ChatInsertFrame::onClickTab(const Value& args) {
    const ui::Control* button = tapped(args);
    if (!button) return;
    // Takes the part after the last underscore, so "opt_wupin" becomes "wupin". This relies on tab
    // names that hold no underscore themselves.
    const size_t cut = button->name().rfind('_');
    chooseTab(cut == std::string::npos ? button->name() : button->name().substr(cut + 1));
}

void ChatInsertFrame::chooseTab(const std::string& tab) {
    // Tapping the current tab does nothing, so it neither refreshes nor scrolls the page back.
    // Names outside kTabs are refused before curTab changes.
    if (tab == curTab || std::ranges::find(kTabs, tab) == kTabs.end()) return;
    curTab = tab;
    for (const char* other : kTabs)
        if (other != tab) showPage(other, false);
    // Refreshed before the page is shown, so the old contents are not seen. This is also the only
    // place that refreshes these pages: while a page stays open it does not follow changes in the
    // bag, the pets or the channel's records.
    if (tab == "wupin") refreshItems();
    else if (tab == "chongwu") refreshPets();
    else if (tab == "lishi") refreshRecords();
    showPage(tab, true);
}

void ChatInsertFrame::showPage(const std::string& tab, bool shown) {
    if (auto* page = elem<ui::ScrollArea>(pageName(tab))) {
        page->setVisible(shown);
        // A page always opens at its top, wherever it was scrolled to when it was last hidden.
        if (shown) page->scrollTo(0, 0);
    }
    if (ui::Control* bar = elem(pageName(tab) + "_bar")) bar->setVisible(shown);
}

void ChatInsertFrame::onClose(const Value&) { hideWnd(); }

// ---- faces

void ChatInsertFrame::onPressFace(const Value& args) {
    // Pressing only marks the face; the insertion comes from the click event in onClickFace.
    if (curTab != kTabs[0]) return;
    if (const ui::Control* box = tapped(args)) highlightFace(box->title());
}

void ChatInsertFrame::highlightFace(const std::string& key) {
    // An empty key clears the mark. The old face is looked up through seledFace, so its image must
    // be removed before seledFace takes the new key.
    if (key == seledFace) return;
    if (!seledFace.empty())
        if (ui::Control* before = mElemList[faceBoxName(seledFace)]) before->setImage("");
    seledFace = key;
    if (!key.empty())
        if (ui::Control* box = mElemList[faceBoxName(key)]) box->setImage("item_slot_seled");
}

void ChatInsertFrame::onClickFace(const Value& args) {
    const ui::Control* box = tapped(args);
    ui::Edit* edit = listener();
    if (!box || !edit) return;
    // A face goes in as "#" plus its key, escaped for markup, not as a link, so no link limit
    // applies.
    edit->appendMarkup(XmlConverter::escapeText("#" + box->title()));
}

// ---- items

void ChatInsertFrame::refreshItems() {
    auto* table = elem<ui::ImageTable>(kItemTable);
    if (!table) return;
    const int64_t bagSize = GetHeroProperty("packet_max").toInteger();
    ItemSystem* items = ItemSystem::getInstance();
    // Cleared first, so locked, empty and surplus boxes keep id 0 and the tap handlers ignore
    // them.
    std::ranges::fill(boxItemIds, 0);
    // The box count dates from the load while ITEM_MAX may have changed since, so the smaller one
    // counts. If the limit went from 120 to 50, boxes 50 to 119 are left blank. The max with 0
    // keeps a negative limit from turning into a huge unsigned number.
    const size_t n = std::min(table->boxCount(), static_cast<size_t>(std::max(ITEM_MAX, 0)));
    for (size_t i = 0; i < table->boxCount(); ++i) {
        ui::Control* box = table->box(i);
        box->setImage("");
        box->setTitle("");
        if (i >= n) continue;
        // Bag places count from 1 and boxes from 0. With a bag size of 50, box 49 is place 50 and
        // usable, while box 50 is place 51 and shows the lock.
        const int64_t place = static_cast<int64_t>(i) + 1;
        if (place > bagSize) {
            box->setImage("item_lock");
            continue;
        }
        Item* item = items->getStoreItemById(place, itemRefStore::MiniPacket);
        if (!item) continue;
        const int64_t count = item->getProperty("count").toInteger();
        boxItemIds[i] = item->getId();
        box->setImage(GetItemImageNameByEntryId(item->getEntryId()).image);
        // A single item shows no number. onDoubleClickItemBox reads this title back as the count,
        // so both must agree that empty means one.
        box->setTitle(count > 1 ? std::to_string(count) : "");
    }
}

// The tips of a tapped box wait out the double-tap time: the tips are modal and would turn the second
// tap of a double tap away, so a double tap could never insert.
void ChatInsertFrame::onClickItemBox(const Value& args) {
    const int index = static_cast<int>(args["index"].toInteger(-1));
    // Stopped before the checks, so a tap on an empty or locked box also cancels the tips still
    // waiting for an earlier box.
    stopTipsTimer();
    if (index < 0 || static_cast<size_t>(index) >= boxItemIds.size() || !boxItemIds[static_cast<size_t>(index)]) return;
    waitingTap = WaitingTap{index, args.get("x"), args.get("y")};
    tipsTimer = Timer::getInstance()->setTimer(&ChatInsertFrame::onTipsTimer, this, kTipsDelayMs, false);
}

void ChatInsertFrame::onTipsTimer(double) {
    // Copied first, because stopTipsTimer resets waitingTap.
    const std::optional<WaitingTap> tap = waitingTap;
    stopTipsTimer();
    if (!tap) return;
    // The bag is read again instead of using boxItemIds, as its contents may have changed since
    // the tap. Box index 4 asks for place 5; if that place is now empty, no tips open.
    Item* item = ItemSystem::getInstance()->getStoreItemById(tap->index + 1, itemRefStore::MiniPacket);
    if (!item) return;
    // Remembered for didCliclButton, which takes id and count from here and not from its
    // arguments. The count is raised to at least 1.
    pendingItem = Pending{item->getId(), std::max<int64_t>(item->getProperty("count").toInteger(), 1)};
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(item))},
                                                           {"spaceX", tap->x},
                                                           {"spaceY", tap->y},
                                                           {"superFrame", Value(static_cast<Object*>(this))},
                                                           {"nameList", Value::list({Localize_cns("CHAT_CHARU")})}}));
}

void ChatInsertFrame::stopTipsTimer() {
    // Harmless to call when nothing is waiting: an id of 0 or a timer that no longer runs is not
    // killed again.
    if (tipsTimer && Timer::getInstance()->isRunning(tipsTimer)) Timer::getInstance()->killTimer(tipsTimer);
    tipsTimer = 0;
    waitingTap.reset();
}

void ChatInsertFrame::onDoubleClickItemBox(const Value& args) {
    const int index = static_cast<int>(args["index"].toInteger(-1));
    // Must come before anything can return, or the first tap's tips would still open after the
    // double tap.
    stopTipsTimer();
    auto* table = elem<ui::ImageTable>(kItemTable);
    if (!table || index < 0 || static_cast<size_t>(index) >= boxItemIds.size()) return;
    const int64_t id = boxItemIds[static_cast<size_t>(index)];
    if (!id) return;
    // The count the box shows; an empty count is one.
    const std::string& shown = table->box(static_cast<size_t>(index))->title();
    insertItem(id, shown.empty() ? 1 : Value(shown).toInteger(1));
}

bool ChatInsertFrame::didCliclButton(BaseWnd*, const std::string&, Item*, const Value&, const Value&) {
    if (pendingItem) {
        const Pending p = *pendingItem;
        // Forgotten before the insertion is tried, so a further press does not insert it again,
        // even when the limit or a missing item stopped the first one.
        pendingItem.reset();
        insertItem(p.id, p.count);
    }
    return true;
}

void ChatInsertFrame::insertItem(int64_t id, int64_t count) {
    // The missing listener is tested first, so that case ends with an error line and not with a
    // limit tip.
    if (!listener() || overLinkLimit(channelOption::ITEM, ITEM_MAX, "CHAT_ERROR_WUPINSHANGXIAN")) return;
    // Looked up by item id, not by place, so an item that moved within the bag since the page was
    // filled can still be found. If it is gone, nothing is inserted.
    Item* item = ItemSystem::getInstance()->getItemLogicInfoByID(id, storeOptions::PACKET);
    if (!item) return;
    std::string label = item->getName();
    // Three of an item named Potion give "Potion*3"; a single one gives just "Potion".
    if (count != 1) label += "*" + std::to_string(count);
    addLink(channelOption::ITEM, id, label);
}

void ChatInsertFrame::onPacketMaxChange() {
    const Value size = GetHeroProperty("packet_max");
    const int64_t n = size.toInteger(0);
    // The range is checked on the 64-bit value before it is narrowed to int. 400 is accepted,
    // while 0, 401 or a value that is not a number leaves ITEM_MAX as it was.
    if (!size.isNumber() || n <= 0 || n > kItemBound) {
        Log::Error("ChatInsertFrame.onPacketMaxChange packet_max %s is no bag size; the limit stays %d",
                   size.toString().c_str(), ITEM_MAX);
        return;
    }
    ITEM_MAX = static_cast<int>(n);
}

// ---- pets

void ChatInsertFrame::refreshPets() {
    // All rows are emptied before any is filled, so a pet that is gone leaves no icon, text or
    // working button behind when the list has become shorter.
    rowPetIds.fill(0);
    for (int i = 1; i <= PET_MAX; ++i) {
        const std::string row = petRowName(i);
        if (ui::Control* icon = mElemList[row + "_icon"]) icon->setImage(""), icon->setEnabled(false);
        for (const char* part : {"_name", "_level", "_btn"})
            if (ui::Control* c = mElemList[row + part]) c->setVisible(false);
    }
    const Value pets = PetSystem::getInstance()->getPetInfoList();
    if (Table* table = pets.tablePtr()) {
        int i = 0;
        for (const auto& [id, pet] : *table) {
            // Rows fill in the table's own order, and pets beyond the tenth get no row. The
            // table's key is the pet id that a tap later inserts.
            if (++i > PET_MAX) break;
            const std::string row = petRowName(i);
            rowPetIds[static_cast<size_t>(i - 1)] = id.toInteger();
            if (ui::Control* icon = mElemList[row + "_icon"]) {
                icon->setImage(PetSystem::getInstance()->getPetIconImage(pet["entry"].toInteger()).first);
                icon->setEnabled(true);
            }
            if (ui::Control* name = mElemList[row + "_name"]) name->setTitle(pet["name"].toString());
            if (ui::Control* level = mElemList[row + "_level"])
                level->setTitle(format(Localize_cns("CHAT_PET_LEVEL"), pet["level"].toInteger()));
            for (const char* part : {"_name", "_level", "_btn"})
                if (ui::Control* c = mElemList[row + part]) c->setVisible(true);
        }
    }
    if (auto* area = elem<ui::ScrollArea>(pageName("chongwu"))) {
        area->setContentSize(kPageW, kRowH * PET_MAX);
        area->scrollTo(0, 0);
    }
}

void ChatInsertFrame::onClickPet(const Value& args) {
    const ui::Control* c = tapped(args);
    // Serves both the icon's double click and the row's button. Their own names end in "_icon" and
    // "_btn", so the number comes from the parent row: "pet_row3" gives 3 and the id in
    // rowPetIds[2].
    const ui::Control* row = c ? c->parent() : nullptr;
    if (!row) return;
    const int i = ui_util::NameEndNumber(row->name()).value_or(0);
    if (i < 1 || i > PET_MAX || !rowPetIds[static_cast<size_t>(i - 1)]) return;
    insertPet(rowPetIds[static_cast<size_t>(i - 1)]);
}

void ChatInsertFrame::insertPet(int64_t petId) {
    if (!listener() || overLinkLimit(channelOption::PET, PET_MAX, "CHAT_ERROR_CHONGWUSHANGXIAN")) return;
    const Value pet = PetSystem::getInstance()->getPetInfo(petId);
    if (!pet.isTable()) return;
    const Value row = GetDataRow("PetConfig", pet["entry"]);
    // The link is labelled with the name from the pet's config row, and with the pet's own name
    // only if there is no such row. It can therefore differ from the name shown in the list.
    const std::string label = row.isTable() ? row["Name"].toString() : pet["name"].toString();
    addLink(channelOption::PET, petId, label);
}

// ---- sent texts

void ChatInsertFrame::refreshRecords() {
    // Kept as a copy in the window, so onClickRecord inserts the text that its row shows even if
    // the channel's record changes in the meantime.
    records = ChannelMrg::getInstance()->getCurChannelRecord();
    for (int i = 1; i <= RECORD_MAX; ++i) {
        // Hidden before the row is looked at, so rows beyond the last record end up with no text
        // and no button.
        if (ui::Control* button = mElemList[recordButtonName(i)]) button->setVisible(false);
        auto* rd = elem<ui::RichDisplayer>(recordRowName(i) + "_text");
        if (!rd) continue;
        rd->clear();
        if (static_cast<size_t>(i) > records.size()) continue;
        if (ui::Control* button = mElemList[recordButtonName(i)]) button->setVisible(true);
        rd->addText(XmlConverter::parseText(records[static_cast<size_t>(i - 1)],
                                            {.default_color = "white",
                                             .defalut_font = "ht_20_cc",
                                             .no_change_font = true,
                                             .no_change_color = true,
                                             .link_parser = ContentParseLinkHandler,
                                             .showColor = "springgreen"}));
        rd->scrollToLastRow();
    }
}

void ChatInsertFrame::onClickRecord(const Value& args) {
    const ui::Control* button = tapped(args);
    ui::Edit* edit = listener();
    if (!button || !edit) return;
    const int i = ui_util::NameEndNumber(button->name()).value_or(0);
    if (i < 1 || static_cast<size_t>(i) > records.size()) return;
    // Inserted from the stored source and not from the displayer, whose parse options are meant
    // for showing the text only.
    edit->appendMarkup(XmlConverter::getStyleXml(records[static_cast<size_t>(i - 1)]));
}

// ---- the listener

void ChatInsertFrame::setEditListener(ui::Edit* edit) { listener_ = ObjectRef(edit); }

ui::Edit* ChatInsertFrame::listener() const {
    // The reference is resolved at each use and may yield null, so callers must test the result
    // every time.
    auto* edit = dynamic_cast<ui::Edit*>(listener_.get());
    if (!edit) Log::Error("ChatInsertFrame has no edit listener to insert into");
    return edit;
}

bool ChatInsertFrame::overLinkLimit(int linkType, int limit, const char* tipKey) const {
    // Reads listener_ directly because insertItem and insertPet have already called listener(),
    // which would write its error line a second time.
    const ui::Edit* edit = dynamic_cast<ui::Edit*>(listener_.get());
    if (!edit || !string_util::check_blank_connet(edit->text())) return false;
    // The count handed over is one below the limit while the tip names the limit itself: for pets
    // 9 goes into the check and 10 into the text.
    if (!ChannelMrg::getInstance()->isExceedLink(linkType, edit->text(), limit - 1)) return false;
    MsgSystem::getInstance()->AddTagTips(format(Localize_cns(tipKey), limit));
    return true;
}

void ChatInsertFrame::addLink(int linkType, int64_t targetId, const std::string& label) {
    ui::Edit* edit = listener();
    if (!edit) return;
    // The label loses its link markers: a name can never close the link early.
    const std::string shown = withoutLinkSign(label);
    // The same stripped label goes into the payload and into the visible text, so the two cannot
    // differ.
    edit->appendMarkup(XmlConverter::getLinkXml(makeChatLinkPayload(linkType, heroId(), targetId, shown), shown));
}

}  // namespace rpg
