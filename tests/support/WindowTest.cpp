/*
 * Runs window tests on the real window layer and checks at the end that no window leaves anything
 * behind. Setup and module registration extend those of GameTest, while teardown does its own work
 * first and calls the base last. Teardown notes the windows, releases their managers, then asks
 * registrationsOf, timersOf and strayControllers what is left before the retired storage is freed.
 * The remaining helpers scroll lists, read the hero's calls and the tips, and deliver server
 * answers in place of a server.
 */
#include "support/WindowTest.h"

#include <functional>

#include "core/Retire.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/TagTips.h"
#include "game/ui/Common/StandInWnd.h"
#include "game/ui/WindowModules.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg::test {

namespace {
// Counts the controllers on c and on everything below it, hidden controls included.
size_t controllersInTree(const ui::Control* c, const ui::ControllerManager& controllers) {
    size_t n = controllers.countOn(c);
    for (const ui::Control* child : c->children()) n += controllersInTree(child, controllers);
    return n;
}
}  // namespace

void WindowTest::SetUp() {
    GameTest::SetUp();
    // The hero stands on a cell of its own, so a stop reads differently from a walk to (0, 0).
    if (HeroActor* hero = GetHero()) hero->setCell(12, 34);
}

void WindowTest::TearDown() {
    // References are gathered before anything is released, because the managers' own window lists
    // cannot be asked afterwards.
    std::vector<ObjectRef> gone;
    if (WngMrg::Class())
        for (BaseWnd* w : WngMrg::getInstance()->windowList()) gone.emplace_back(w);
    for (const auto& ref : extraWindows_) gone.push_back(ref);
    // The windows the tip system made itself go with it and are checked like the manager's.
    if (MsgSystem::Class())
        for (Object* o : MsgSystem::getInstance()->ownWindows()) gone.emplace_back(o);
    if (TagTips::Class()) gone.emplace_back(TagTips::getInstance());
    WngMrg::releaseInstance();
    MsgSystem::releaseInstance();
    TagTips::releaseInstance();
    // A window the test has already deleted is either gone from its reference or marked retired;
    // both are passed over so that nothing is deleted twice.
    for (const auto& ref : extraWindows_)
        if (Object* o = ref.get(); o && !o->isRetired()) Delete(o);
    // The windows are deleted; their storage waits for the frame's end, so what they still hold
    // can be read here.
    for (const auto& ref : gone) {
        // A window whose storage was already freed gives null here and is not checked by this
        // loop.
        Object* w = ref.get();
        if (!w) continue;
        for (const auto& name : registrationsOf(w))
            ADD_FAILURE() << w->classname() << " is gone but still registered for " << name;
        if (int n = timersOf(w)) ADD_FAILURE() << w->classname() << " is gone but runs " << n << " timer(s)";
    }
    // Counted after the releases, so controllers on the windows just deleted show up if they are
    // still running.
    if (size_t n = strayControllers()) ADD_FAILURE() << n << " controller(s) run on controls of windows that are gone";
    // Windows deleted earlier in the test are freed here: one still registered or timed writes an
    // Error line as it goes, which the log check below reports.
    flushRetired();
    // The hero and the channel manager go after the window checks, and GameTest::TearDown comes
    // last because the log check is part of it and has to see the lines flushRetired may write.
    HeroActor::releaseInstance();
    ChannelMrg::releaseInstance();
    extraWindows_.clear();
    GameTest::TearDown();
}

void WindowTest::registerModules() {
    GameTest::registerModules();
    registerWindowModules(eng().modules());
}

// The window layer's own module fills the hooks when the layer's start imports it.
void WindowTest::installWindowHooks() {}

void WindowTest::resetProcessCounters() {
    GameTest::resetProcessCounters();
    ORDER_SEED = 100;
    standInModuleRuns().clear();
}

ui::RootWindow* WindowTest::root() const { return ui::UiSystem::get().rootWindow(); }

ui::Control* WindowTest::scrollToRow(UIScrollList* list, int index) {
    ui::ScrollArea* area = list ? list->getScrollWidget() : nullptr;
    // Rows count from 1, so 0 and negative indexes give null like a missing list.
    if (!area || index < 1) return nullptr;
    float top = 0;
    // Lazy rows can tell a row's position without its control, so the index is checked against
    // count(): with 20 rows, 21 gives null. In a plain list the row's control must exist already,
    // and its own y is used.
    if (ui::LazyRows* rows = area->lazyRows()) {
        if (index > rows->count()) return nullptr;
        top = rows->itemPos(index).y;
    } else if (ui::Control* row = list->itemWindow(index)) {
        top = row->y();
    } else {
        return nullptr;
    }
    // Keeps the sideways position and moves only the vertical one. The row is asked for again
    // after the scroll, since a lazy list may have had no control for it before.
    area->scrollTo(area->scrollPos().x, top);
    return list->itemWindow(index);
}

// Gives one name per registration, so an owner registered twice for an event appears twice. The
// owner is only compared by address.
std::multiset<std::string> WindowTest::registrationsOf(const Object* owner) {
    std::multiset<std::string> names;
    if (!EventManager::Class()) return names;
    for (const auto& g : EventManager::getInstance()->mEventGroupList) {
        // A slot whose functionRef is empty no longer calls anything and is not counted.
        for (const auto& e : g->mEventSlotList)
            if (e.functionRef && e.objRef == owner) names.insert(g->mName);
        // Registrations can also sit in the group's separate add list; leaving it out would miss
        // those.
        for (const auto& e : g->mAddSlotList)
            if (e.objRef == owner) names.insert(g->mName);
    }
    return names;
}

int WindowTest::timersOf(const Object* owner) {
    if (!Timer::Class()) return 0;
    int n = 0;
    // The comparison adds 1 for a timer of this owner and 0 for another.
    for (const auto& [id, slot] : Timer::getInstance()->timerList) n += slot.obj == owner;
    return n;
}

size_t WindowTest::strayControllers() {
    ui::UiSystem& sys = ui::UiSystem::get();
    size_t inTree = controllersInTree(sys.rootWindow(), sys.controllers());
    // With 5 controllers in all and 3 found in the tree, 2 are stray. The difference is unsigned,
    // so the tree must not count a controller that the total lacks.
    return sys.controllers().size() - inTree;
}

std::vector<std::string> WindowTest::heroCalls() const {
    HeroActor* hero = GetHero();
    return hero ? hero->orders() : std::vector<std::string>{};
}

std::vector<std::string> WindowTest::tagTexts() {
    std::vector<std::string> out;
    if (!TagTips::Class()) return out;
    const TagTips& t = *TagTips::getInstance();
    for (int k = 0; k < TagTips::MaxCount; ++k) {
        // Steps backwards round the ring from the slot before lastIndex. With a MaxCount of 5 and
        // lastIndex 2 the slots read are 1, 0, 4, 3, 2. The added 2 * MaxCount keeps the left side
        // of % from going negative, which would give a negative index.
        const auto& strip = t.frameList[(t.lastIndex - 1 - k + 2 * TagTips::MaxCount) % TagTips::MaxCount];
        // A strip without action data or a displayer holds no tip now and is left out, so the
        // result can be shorter than MaxCount.
        if (strip.actionData && strip.displayer()) out.push_back(strip.displayer()->plainText());
    }
    return out;
}

std::vector<std::string> WindowTest::tagTips() {
    std::vector<std::string> out;
    if (!TagTips::Class()) return out;
    for (const auto& strip : TagTips::getInstance()->frameList)
        if (strip.actionData && strip.displayer()) out.push_back(strip.displayer()->plainText());
    return out;
}

void WindowTest::answerMonthCard() {
    // Answers that there is no month card, through the same event path a server message would
    // take.
    deliverServerEvent(EventDefine::WAR_HORN_REWARD_INFO, Value::record({{"hasCard", false}}));
}

void WindowTest::answerExchanges(int64_t count, int64_t cost) {
    deliverServerEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, Value::record({{"count", count}, {"cost", cost}}));
}

void WindowTest::expectBareShowLines() {
    // The texts are passed on as they stand, odd spelling and trailing blank included. The two
    // FairyRemakeFrame lines differ in "Exist" and "Exists", so tidying them here alone would
    // change what is expected.
    for (const char* line : {"AbilityInfoFrame.refreshFrame SubordinateId is not Exsit",
                             "FateInviteFrame.refreshFrame SubordinateId is not Exsit",
                             "BreakOutEventSelectorFrame.refreshFrame petInfo is not Exsit",
                             "EventPlayerFrame.refreshFrame petInfo is not Exsit",
                             "EventSelectorFrame.refresh petInfo is not Exsit",
                             "InteractionFrame.refresh petInfo is not Exsit",
                             "OnLineInteractionFrame.onShow petInfo is not Exsit",
                             "GlodAndPowerBuyFrame.onShow no kind was set, nothing asked",
                             "FairyPropertyFrame.refreshFrame fairyId is not Exist",
                             "FairyRemakeFrame.refreshSelectedFairy fairyInfo do not Exist",
                             "FairyRemakeFrame.refreshFrame fairyInfo do not Exists",
                             "LegionAppointFrame.onShow member is not Exsit",
                             "LegionActivityTipsFrame.onShow cardInfo is not Exsit",
                             "FairyEquipFrame.refreshFrame fairyId is not Exsit",
                             "UnderlingInfoFrame.refreshLayer otherPetList is not Exsit",
                             "MyRelicFrame.getRelicInfo err is nil 0 ,0 ",
                             "SkyTowerTimerFrame.setConfig err maxTime or jumpFloor is nil!"})
        expectErrorLine(line);
}

}  // namespace rpg::test
