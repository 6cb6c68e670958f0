/*
 * Offers an NPC's tasks and functions as a row of buttons over its head. refreshFrame rebuilds
 * dataList from the task system and dresses the buttons in the same order, so button i stands for
 * dataList[i - 1]. A click goes back from the button's name to that entry and hands it to
 * TaskDialogue. Without an NPC or an offer the window hides itself.
 */
#include "game/ui/Character/NpcHeadFrame.h"

#include <algorithm>
#include <charconv>

#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/logic/systems/TaskSystem.h"

namespace rpg {

namespace {
std::string buttonName(int i) { return "button" + std::to_string(i); }

// The offer index at the end of a button's name ("button3" -> 3), or 0.
int buttonIndex(const std::string& name) {
    // In "button3" the last non-digit is at 5, so parsing starts at 6 and yields 3. Without
    // trailing digits from_chars fails and leaves `index` at 0.
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    int index = 0;
    std::from_chars(name.data() + digits, name.data() + name.size(), index);
    return index;
}
}  // namespace

WindowDesc NpcHeadFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{.group = NO_ENTRY};
    for (int i = 1; i <= BUTTON_MAX; ++i)
        d.controls.push_back({.index_type = T::Button, .name = buttonName(i), .x = (kButtonW + kGap) * (i - 1), .y = 0,
                              .w = kButtonW, .h = kButtonH, .font = "ht_20_cc", .image = "common_button",
                              .visible = false, .overflow = true});
    return d;
}

void NpcHeadFrame::init(Args&) { dataList.clear(); }

void NpcHeadFrame::onLoad() {
    // There is one gap fewer than there are buttons.
    const float full = BUTTON_MAX * kButtonW + (BUTTON_MAX - 1) * kGap;
    ui_util::SetFrameSize(mRootFrame, full, kButtonH, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    ui_util::SetLookAndFeelWindow("Frame/TransFrame", mRootFrame, full, kButtonH);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, -kButtonH);
    createControls();
    mRootFrame->setVisible(false);
}

void NpcHeadFrame::onShow() {
    BaseWnd::onShow();
    refreshFrame();
}

void NpcHeadFrame::onHide() { BaseWnd::onHide(); }

void NpcHeadFrame::setNpcOwner(NpcActor* npc) { npcOwner = ObjectRef(npc); }

void NpcHeadFrame::refreshWindow(const Value&) {
    // A hidden window needs no refresh here, because onShow does it.
    if (isVisible()) refreshFrame();
    else showWnd();
}

void NpcHeadFrame::onHeroEntryGame(const Value&) {
    if (!getRootFrame()) showWnd();
}

void NpcHeadFrame::refreshFrame() {
    // Resets the whole row first. Dropping the old handlers matters most: otherwise each refresh
    // would subscribe again and one click would be handled several times.
    for (int i = 1; i <= BUTTON_MAX; ++i) {
        ui::Control* button = mElemList[buttonName(i)];
        if (!button) continue;
        button->unsubscribeAll(ui::UiEvent::MouseUp);
        button->setVisible(false);
        button->setTitle("");
    }
    dataList.clear();
    // Null when the stored reference no longer leads to an NpcActor; the row is already cleared by
    // then.
    auto* npc = dynamic_cast<NpcActor*>(npcOwner.get());
    if (!npc) {
        hideWnd();
        return;
    }
    TaskDialogue* dialog = TaskDialogue::getInstance();
    const Value npcId(npc->getId());
    const TaskSystem::TaskTalkList tasks = TaskSystem::getInstance()->getTaskTalkList(npc->getEntryId());
    // Tasks take places first, and functions get what is left of BUTTON_MAX.
    for (size_t i = 0; i < tasks.tasks.size() && dataList.size() < BUTTON_MAX; ++i) {
        // The status list may be shorter than the task list; a task without one counts as 0.
        const int status = i < tasks.statuses.size() ? tasks.statuses[i] : 0;
        dataList.push_back({.args = Value::record({{"wnd", Value(static_cast<Object*>(dialog))}, {"npcId", npcId}}),
                            .image = markTransfer(status),
                            .status = status,
                            .opType = OpType::task,
                            .func = "talkWithNpc",
                            .window = ObjectRef()});
    }
    // Higher statuses come first and equal ones keep their order: 1, 3, 1 becomes 3, 1, 1. Sorting
    // before the functions are added keeps those behind the tasks.
    std::stable_sort(dataList.begin(), dataList.end(), [](const Offer& a, const Offer& b) { return a.status > b.status; });
    const TaskSystem::OpTalkList funcs = TaskSystem::getInstance()->getOpTalkList(npc->getEntryId());
    for (int mark : funcs.marks) {
        if (dataList.size() >= BUTTON_MAX) break;
        auto it = funcs.dialogs.find(mark);
        // A mark without a dialog keeps its place in the list with a nil id.
        Value args = Value::table();
        if (it == funcs.dialogs.end())
            args.push(Value());
        else
            args.push(Value(it->second));
        args.push(Value(static_cast<int64_t>(DIALOG_FUNCTION_NODEID)));
        args.set("npcId", npcId);
        dataList.push_back({.args = args, .image = markTransfer(mark), .status = 0, .opType = OpType::func,
                            .func = "onClickDialog", .window = ObjectRef(dialog)});
    }
    if (dataList.empty()) {
        hideWnd();
        return;
    }
    const auto n = static_cast<float>(dataList.size());
    // Shrinks the frame to the buttons in use: two buttons take two widths and one gap.
    if (ui::Control* frame = getRootFrame()) frame->setSize(kButtonW * n + kGap * (n - 1), kButtonH);
    for (int i = 1; i <= BUTTON_MAX; ++i) {
        ui::Control* button = mElemList[buttonName(i)];
        if (!button) continue;
        button->setPos((kButtonW + kGap) * (i - 1), 0);
        // Buttons beyond the offers are placed but stay hidden and without a handler.
        if (static_cast<size_t>(i) > dataList.size()) continue;
        button->setImage(dataList[i - 1].image);
        button->setVisible(true);
        ui_util::SubscribeEvent(button, ui::UiEvent::MouseUp, &NpcHeadFrame::onClickButton, this);
    }
}

void NpcHeadFrame::onClickButton(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    auto* npc = dynamic_cast<NpcActor*>(npcOwner.get());
    if (!button || !npc) return;
    const Value row = ActorManager::getInstance()->getNpcRefWithEntryId(npc->getEntryId());
    // The team message is sent in addition to the leader's own dialogue, which still opens below.
    if (row.isTable() && row["talkInTeam"].toInteger() == 1 && HeroIsCaption()) {
        sendTaskTeamTalk(npc->getId());
    }
    // An index outside the row, or without an offer, does nothing.
    const int index = buttonIndex(button->name());
    if (index < 1 || index > BUTTON_MAX || static_cast<size_t>(index) > dataList.size()) return;
    const Offer& offer = dataList[index - 1];
    TaskDialogue* dialog = TaskDialogue::getInstance();
    if (offer.opType == OpType::task) {
        dialog->talkWithNpc(npc->getId());
        return;
    }
    // Task offers carry an empty reference and have returned above; function offers hold the
    // dialogue itself.
    auto* controller = dynamic_cast<TaskDialogue*>(offer.window.get());
    if (!controller) return;
    // onClickDialog receives only the button, so the arguments must be stored under the button's
    // name beforehand, after the old ones are cleared.
    controller->resetJumpData();
    controller->setJumpData(button->name(), offer.args);
    controller->onClickDialog(Value::record({{"window", Value(static_cast<Object*>(button))}}));
}

}  // namespace rpg
