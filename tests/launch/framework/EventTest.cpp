/*
 * Checks the event registry: registering, removing and firing handlers, and what happens when
 * either is done from inside a handler. Listener handlers write what they were called with into
 * the shared g_calls, and a test compares that list, in order, with the calls it expects. The
 * fixture defines the Listener class afresh, hands out listeners by name and deletes the survivors
 * in TearDown. Listing changes made during a fire take effect when the outermost fire of that
 * event ends, so many tests fire twice: once to make the change and once to see its result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ScriptError.h"
#include "launch/framework/Event.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using engine::LogLevel;

// Shared by the handlers and the fixture. SetUp and fire() empty it, so a test that calls
// FireEvent directly reads whatever has gathered since the last clear.
std::vector<std::string> g_calls;

// An owner whose handlers record "<name>.<handler>:<args>" and then run what the test asks of them.
class Listener : public Object {
    RPG_CLASS(Listener)
public:
    void init(Args& args) { name = args.empty() ? "?" : args[0].toString(); }
    // Removes the registration only when the test asks for it. With the flag left false the owner
    // goes away still registered, which is the case where the registry has to drop the entry
    // itself.
    void destory() {
        if (unregisterOnDestory) UnRegisterEvent("E", &Listener::onEvent, this);
    }
    void onEvent(const Value& args) {
        // The value's text form goes into the record: the number 1 gives "A:1", a record gives
        // "A:table" and a fire without arguments gives "nil". The record is written before the
        // action runs, so a handler that throws still shows up in g_calls.
        g_calls.push_back(name + ":" + args.toString());
        // A copy runs, so an action may clear itself.
        if (auto run = action) run();
    }
    void onOther(const Value& args) { g_calls.push_back(name + ".other:" + args.toString()); }

    std::string name;
    std::function<void()> action;
    bool unregisterOnDestory = false;
};

// Base of the event tests. It keeps a reference to the listeners it makes, so a test may delete
// some of them itself and leave the rest to TearDown.
class EventTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        resetClass("Listener");
        Listener::define(nullptr);
        g_calls.clear();
    }
    // Runs before the base TearDown, while the framework is still up. A reference that yields null
    // and an object that is already retired are skipped, so a listener the test deleted is not
    // deleted a second time.
    void TearDown() override {
        for (const auto& ref : made_)
            if (Object* o = ref.get(); o && !o->isRetired()) Delete(o);
        FrameworkTest::TearDown();
    }
    Listener* make(const char* name) {
        Listener* l = Listener::New(name);
        made_.emplace_back(l);
        return l;
    }
    static void on(Listener* l) { RegisterEvent("E", &Listener::onEvent, l); }
    static void off(Listener* l) { UnRegisterEvent("E", &Listener::onEvent, l); }
    size_t count(const std::string& name = "E") { return EventManager::getInstance()->handlerCount(name); }
    // Clears the record, fires "E" and returns a copy of the calls from that fire alone. The
    // default argument is where the ":1" in most expected lists comes from. If a handler throws,
    // nothing is returned and the test has to read g_calls itself.
    std::vector<std::string> fire(const Value& args = 1) {
        g_calls.clear();
        FireEvent("E", args);
        return g_calls;
    }
    using Calls = std::vector<std::string>;

private:
    std::vector<ObjectRef> made_;
};

TEST_F(EventTest, HandlersRunInRegistrationOrderWithTheirOwnerAndTheSameArgs) {
    Listener *a = make("A"), *b = make("B"), *c = make("C");
    on(a), on(b), on(c);
    RegisterEvent("F", &Listener::onOther, b);
    Value record = Value::record({{"id", 7}});
    std::vector<const Table*> seen;
    a->action = [&] { seen.push_back(nullptr); };
    EXPECT_EQ(fire("x"), (Calls{"A:x", "B:x", "C:x"}));
    EXPECT_EQ(fire(record), (Calls{"A:table", "B:table", "C:table"}));
    // No argument is passed here, so the handler receives nil. B is registered for both events
    // under different handlers, and only onOther answers to "F".
    FireEvent("F");
    EXPECT_EQ(g_calls.back(), "B.other:nil");
}

TEST_F(EventTest, ArgumentRecordReachesEachHandlerUntouched) {
    Listener *a = make("A"), *b = make("B");
    on(a), on(b);
    Value record = Value::record({{"id", 7}});
    std::vector<Value> seen;
    // The closure is wrapped once and the wrapper is passed twice, so both registrations share one
    // handler and differ only in their owner.
    auto grab = makeEventHandler([&](Object*, const Value& v) { seen.push_back(v); });
    RegisterEvent("E", grab, nullptr);
    RegisterEvent("E", grab, a);  // the same closure with another owner is another registration
    fire(record);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], record);
    EXPECT_EQ(seen[1], record);
}

// A fire calls the entries that were registered when it began. A's removal of B is therefore held
// back: the first fire still gives A:1, B:1 and the second gives A:1 alone. On the second fire A
// removes B again, which does nothing.
TEST_F(EventTest, HandlerRemovedDuringAFireIsStillCalledThenButNotAfter) {
    Listener *a = make("A"), *b = make("B");
    on(a), on(b);
    a->action = [&] { off(b); };
    EXPECT_EQ(fire(), (Calls{"A:1", "B:1"}));
    EXPECT_EQ(fire(), (Calls{"A:1"}));
}

TEST_F(EventTest, HandlerAddedDuringAFireIsCalledFromTheNextFire) {
    Listener *a = make("A"), *d = make("D");
    on(a);
    a->action = [&] {
        // Cleared so that the second fire does not add D again; a second registration of the same
        // pair raises an error.
        a->action = nullptr;
        on(d);
    };
    EXPECT_EQ(fire(), (Calls{"A:1"}));
    EXPECT_EQ(fire(), (Calls{"A:1", "D:1"}));
}

// The addition of D is still waiting when its removal arrives, and the two cancel out. Only A is
// left once the fire ends.
TEST_F(EventTest, HandlerAddedAndRemovedInOneFireEndsUnregistered) {
    Listener *a = make("A"), *d = make("D");
    on(a);
    a->action = [&] {
        a->action = nullptr;
        on(d);
        off(d);
    };
    fire();
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(fire(), (Calls{"A:1"}));
}

// A's action is not cleared, so it removes and adds itself in both fires. Because the removal has
// not yet taken effect, the following add withdraws it instead of counting as a duplicate or
// appending a new entry at the end.
TEST_F(EventTest, HandlerThatRemovesAndAddsItselfStaysRegisteredOnce) {
    // A window hidden and shown again by its own handler.
    Listener *a = make("A"), *b = make("B");
    on(a), on(b);
    a->action = [&] {
        off(a);
        on(a);
    };
    EXPECT_EQ(fire(), (Calls{"A:1", "B:1"}));
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(fire(), (Calls{"A:1", "B:1"}));  // still first: it kept its place
}

// Waiting removals are not counted up against additions. After two removals, a single add is
// enough to keep the entry, so the last request decides.
TEST_F(EventTest, RemovedTwiceAndAddedOnceInAFireStaysRegistered) {
    Listener* a = make("A");
    on(a);
    a->action = [&] {
        a->action = nullptr;
        off(a);
        off(a);
        on(a);
    };
    fire();
    EXPECT_EQ(fire(), (Calls{"A:1"}));
}

TEST_F(EventTest, RegistrationIsTheHandlerAndOwnerPair) {
    Listener *a = make("A"), *b = make("B");
    on(a), on(b);
    RegisterEvent("E", &Listener::onOther, a);
    EXPECT_EQ(fire(), (Calls{"A:1", "B:1", "A.other:1"}));
    // Handler onOther is registered with A, and B is registered with onEvent, but the pair of
    // onOther and B does not exist. Removing needs both halves to match, and a miss is silent, as
    // the empty log shows below.
    UnRegisterEvent("E", &Listener::onOther, b);  // never registered: nothing happens
    UnRegisterEvent("E", &Listener::onEvent, nullptr);
    UnRegisterEvent("Unknown", &Listener::onEvent, a);
    EXPECT_TRUE(log().lines().empty());
    off(a);
    EXPECT_EQ(fire(), (Calls{"B:1", "A.other:1"}));
}

// A free function gets its owner as the first parameter. The owner may be null, since a
// registration without one is allowed, and is then recorded as "none".
void plainHandler(Object* owner, const Value& args) {
    g_calls.push_back("plain:" + (owner ? owner->classname() : std::string("none")) + ":" + args.toString());
}

TEST_F(EventTest, PlainFunctionsAndClosuresAreHandlersToo) {
    Listener* a = make("A");
    RegisterEvent("E", plainHandler, a);
    RegisterEvent("E", plainHandler, nullptr);
    // Two closures of the same shape and with the same owner are still separate handlers. Keeping
    // the wrapper in a variable is what lets the test name the first one again when it unregisters
    // it.
    auto first = makeEventHandler([](Object*, const Value&) { g_calls.push_back("first"); });
    auto second = makeEventHandler([](Object*, const Value&) { g_calls.push_back("second"); });
    RegisterEvent("E", first, a);
    RegisterEvent("E", second, a);
    EXPECT_EQ(fire(), (Calls{"plain:Listener:1", "plain:none:1", "first", "second"}));
    UnRegisterEvent("E", first, a);
    UnRegisterEvent("E", plainHandler, nullptr);
    EXPECT_EQ(fire(), (Calls{"plain:Listener:1", "second"}));
}

// An empty handler and a plain nullptr are both refused with an error line and no exception. The
// line names the owner's class, or "null" when there is no owner.
TEST_F(EventTest, MissingHandlerIsLoggedWithTheOwnersClassAndNotRegistered) {
    Listener* a = make("A");
    RegisterEvent("E", EventHandler(), a);
    RegisterEvent("E", nullptr, nullptr);
    EXPECT_TRUE(log().contains(LogLevel::Error,
                               "EventManager.registerEvent event:E function is null classname is Listener"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "EventManager.registerEvent event:E function is null classname is null"));
    EXPECT_EQ(count(), 0u);
}

// The second add logs at Assert level and then throws. The text is compared exactly, including its
// spelling and the trailing space, and the first registration stays in place.
TEST_F(EventTest, DuplicateRegistrationAssertsAndRaises) {
    Listener* a = make("A");
    on(a);
    EXPECT_THROW(on(a), ScriptError);
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().back().level, LogLevel::Assert);
    EXPECT_EQ(log().lines().back().text, "EventGroup.registerEvent E exsit ");
    EXPECT_EQ(count(), 1u);
}

// During a fire a duplicate can sit in two places: in the current list, as A does, or among the
// additions that wait for the fire to end, as D does. Both are checked. The errors are caught
// inside the action so that the fire runs to its end.
TEST_F(EventTest, DuplicateRegistrationDuringAFireAssertsToo) {
    Listener *a = make("A"), *d = make("D");
    on(a);
    int raised = 0;
    a->action = [&] {
        a->action = nullptr;
        try {
            on(a);  // already in the list
        } catch (const ScriptError&) {
            ++raised;
        }
        on(d);
        try {
            on(d);  // already waiting to be added
        } catch (const ScriptError&) {
            ++raised;
        }
    };
    fire();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(log().count("EventGroup.registerEvent E exsit "), 2u);
    EXPECT_EQ(fire(), (Calls{"A:1", "D:1"}));
}

TEST_F(EventTest, HandlerErrorEndsTheFireAndLeavesTheGroupConsistent) {
    Listener *a = make("A"), *b = make("B"), *c = make("C"), *d = make("D");
    on(a), on(b), on(c);
    a->action = [&] {
        off(c);
        on(d);
    };
    // Throws after "B:1" was recorded, so the fire stops between B and C. The error passes through
    // FireEvent to the caller.
    b->action = [] { throw ScriptError("B failed"); };
    EXPECT_THROW(fire(), ScriptError);
    EXPECT_EQ(g_calls, (Calls{"A:1", "B:1"}));
    // The lock marks a fire in progress. Had it stayed set after the error, later changes would
    // keep waiting for a fire that has already ended.
    EXPECT_FALSE(EventManager::getInstance()->group("E").mbLock);
    // The changes made before the error took effect; new ones apply at once outside a fire.
    b->action = nullptr;
    a->action = nullptr;
    EXPECT_EQ(fire(), (Calls{"A:1", "B:1", "D:1"}));
    off(a);
    EXPECT_EQ(fire(), (Calls{"B:1", "D:1"}));
}

// The outer fire records A:1, and A then asks for D to be added and B removed. The nested fire
// still sees the old list and records A:2 and B:2. The lock stays set after it returns, so the
// changes keep waiting while the outer fire goes on to B:1. Only then does the list become A and
// D.
TEST_F(EventTest, FireFromInsideItsOwnHandlerCallsTheWholeListAndChangesWaitForTheOuterFire) {
    Listener *a = make("A"), *b = make("B"), *d = make("D");
    on(a), on(b);
    int depth = 0;
    a->action = [&] {
        // Lets only the first call go on. Without this guard the nested fire would call A again,
        // which would fire again without end.
        if (depth++) return;
        on(d);
        off(b);
        FireEvent("E", 2);
        EXPECT_TRUE(EventManager::getInstance()->group("E").mbLock);
    };
    g_calls.clear();
    FireEvent("E", 1);
    EXPECT_EQ(g_calls, (Calls{"A:1", "A:2", "B:2", "B:1"}));
    // Any value but zero makes A's action return at once, so the last fire shows the changed list
    // without making new requests.
    depth = 1;
    EXPECT_EQ(fire(), (Calls{"A:1", "D:1"}));
}

// The first fire creates the group under that name and the second finds it again, so two fires add
// one group.
TEST_F(EventTest, FiringAnUnknownEventMakesAnEmptyGroupAndCallsNothing) {
    auto* manager = EventManager::getInstance();
    size_t before = manager->mEventGroupList.size();
    FireEvent("Nobody", 1);
    FireEvent("Nobody", 2);
    EXPECT_EQ(manager->mEventGroupList.size(), before + 1);
    EXPECT_EQ(manager->mEventGroupList.back()->mName, "Nobody");
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventTest, HandlerThatDeletesTheOwnerOfALaterHandler) {
    Listener *a = make("A"), *b = make("B"), *c = make("C");
    on(a), on(b), on(c);
    // Makes B's destory call UnRegisterEvent, and Delete runs it while the fire is in progress.
    // The removal waits like any other.
    b->unregisterOnDestory = true;
    a->action = [&] {
        a->action = nullptr;
        Delete(b);
    };
    // B's destory removed it during the fire: it is still called in that fire, on storage that
    // lives until the end of the frame.
    EXPECT_EQ(fire(), (Calls{"A:1", "B:1", "C:1"}));
    // Lets a frame end, which releases B's storage. By then the registration is gone, so no
    // dropped-registration line is logged.
    frames(1, 16);
    EXPECT_EQ(fire(), (Calls{"A:1", "C:1"}));
    EXPECT_FALSE(logged("freed while registered"));
}

TEST_F(EventTest, OwnerFreedWhileRegisteredLosesItsRegistrationsWithALogLine) {
    Listener *a = make("A"), *b = make("B");
    on(a), on(b);
    RegisterEvent("F", &Listener::onOther, b);
    Delete(b);  // its destory forgets to unregister
    // Delete alone leaves B's storage in place; the frame's end frees it. The registry then drops
    // both of B's entries and logs one line per event.
    frames(1, 16);
    EXPECT_TRUE(log().contains(LogLevel::Error, "EventManager dropped the E registration of Listener freed while registered"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "EventManager dropped the F registration of Listener freed while registered"));
    EXPECT_EQ(fire(), (Calls{"A:1"}));
    FireEvent("F");
    EXPECT_EQ(count("F"), 0u);
}

// An owner without RPG_CLASS, released with a plain delete. The registry's log line gives its
// class as null.
struct Loose : Object {
    void onEvent(const Value&) { g_calls.push_back("loose"); }
};

TEST_F(EventTest, OwnerFreedOutrightDuringAFireIsNotCalledAndLeavesNoEntryBehind) {
    Listener* a = make("A");
    auto* loose = new Loose();
    on(a);
    RegisterEvent("E", &Loose::onEvent, loose);
    auto later = makeEventHandler([](Object*, const Value&) { g_calls.push_back("later"); });
    RegisterEvent("E", later, nullptr);
    a->action = [&] {
        a->action = nullptr;
        delete loose;  // not through the class model: gone at once
    };
    EXPECT_EQ(fire(), (Calls{"A:1", "later"}));
    // A and the closure without an owner remain. The entry of the deleted owner is skipped in the
    // running fire and removed from the list when that fire ends.
    EXPECT_EQ(EventManager::getInstance()->group("E").mEventSlotList.size(), 2u);
    EXPECT_TRUE(logged("EventManager dropped the E registration of null freed while registered"));
    EXPECT_EQ(fire(), (Calls{"A:1", "later"}));
}

// A closure's capture whose weak reference tells when the registry freed the closure.
std::shared_ptr<std::string> capture(std::weak_ptr<std::string>& seen, const char* text) {
    auto held = std::make_shared<std::string>(text);
    // A weak reference does not keep the text alive, so it expires as soon as the last copy of the
    // closure holding it is gone.
    seen = held;
    return held;
}

TEST_F(EventTest, HandlerRemovedWhileItsEventFiresIsNotCalledAgainAndIsFreedOnlyAfterTheFire) {
    // Entries are called where they stand, so a removed one must outlive the fire: each closure
    // reads its capture after it was removed, which the sanitizers would report if it were freed.
    std::weak_ptr<std::string> selfSeen, ownerSeen, laterSeen;
    auto* ownOwner = new Loose();
    auto* laterOwner = new Loose();
    EventHandler self;
    // The variable self is captured by reference because the closure needs its own wrapper to
    // unregister, and that wrapper is only assigned once the closure exists. The text is held by
    // the closure itself.
    self = makeEventHandler([&self, text = capture(selfSeen, "self")](Object*, const Value&) {
        UnRegisterEvent("E", self, nullptr);
        self = EventHandler();  // the registry's entry is now the closure's only holder
        g_calls.push_back(*text);
    });
    RegisterEvent("E", self, nullptr);
    RegisterEvent("E", makeEventHandler([&, text = capture(ownerSeen, "owner")](Object* owner, const Value&) {
                      delete owner;  // its own owner, outright
                      delete laterOwner;
                      g_calls.push_back(*text);
                  }),
                  ownOwner);
    // This closure is not called: the handler before it deletes its owner. Its capture still has
    // to last until the fire is over.
    RegisterEvent("E", makeEventHandler([text = capture(laterSeen, "later")](Object*, const Value&) {
                      g_calls.push_back(*text);
                  }),
                  laterOwner);
    // Runs last and looks at the three captures while the fire is still going, when their entries
    // are already removed or without an owner. They have to be held here and expired once fire()
    // returns.
    RegisterEvent("E", makeEventHandler([&](Object*, const Value&) {
                      bool held = !selfSeen.expired() && !ownerSeen.expired() && !laterSeen.expired();
                      g_calls.push_back(held ? "last:all held" : "last:freed");
                  }),
                  nullptr);
    EXPECT_EQ(fire(), (Calls{"self", "owner", "last:all held"}));
    EXPECT_TRUE(selfSeen.expired());
    EXPECT_TRUE(ownerSeen.expired());
    EXPECT_TRUE(laterSeen.expired());
    EXPECT_EQ(EventManager::getInstance()->group("E").mEventSlotList.size(), 1u);
    // Only the last handler is left, and it now finds the captures expired.
    EXPECT_EQ(fire(), (Calls{"last:freed"}));
    // Two lines for the two deleted owners. The first closure unregistered itself, so its entry
    // was not dropped and left no line.
    EXPECT_EQ(log().count("EventManager dropped the E registration of null freed while registered"), 2u);
}

TEST_F(EventTest, ArgumentRecordBaseStartsWithHandleZero) {
    EventArgs* args = EventArgs::New();
    EXPECT_EQ(args->handle, 0);
    EXPECT_EQ(args->classname(), "EventArgs");
    Delete(args);
}

}  // namespace
}  // namespace rpg
