/*
 * Checks the class model: records are defined by name, New runs the init hooks from the root down,
 * and Delete runs the destory hooks from the most derived class up. Deleting only retires an
 * object; its storage is freed when the frame ends. The test classes write their hook calls to one
 * list and their destruction to another, so a test can tell the two moments apart. Records are
 * kept process-wide by name, so the fixture resets and redefines its classes before each test,
 * bases first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/Retire.h"
#include "core/ScriptError.h"
#include "launch/framework/Class.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using engine::LogLevel;

std::vector<std::string> g_calls;
// Filled by destructors, so an entry means that the storage is gone and not just that Delete was
// called.
std::vector<std::string> g_freed;

std::string joined(const Args& args) {
    std::string s;
    for (const auto& a : args) s += (s.empty() ? "" : ",") + a.toString();
    return s;
}

// A (root) and C define init and destory; B, between them, defines neither.
class A : public Object {
    RPG_CLASS(A)
public:
    // Only the root logs here, so each object leaves one entry. The name still reads "C" for a C,
    // although the derived parts are already destroyed at this point.
    ~A() override { g_freed.push_back(classname()); }
    void init(Args& args) {
        g_calls.push_back("A.init(" + joined(args) + ")");
        args.push_back("fromA");  // seen by the levels below
    }
    void destory() { g_calls.push_back("A.destory"); }
};

class B : public A {
    RPG_CLASS(B)
};

class C : public B {
    RPG_CLASS(C)
public:
    // Does not call A's init itself: the class model walks the levels, and calling the base here
    // would run it twice.
    void init(Args& args) { g_calls.push_back("C.init(" + joined(args) + ")"); }
    void destory() { g_calls.push_back("C.destory"); }
};

// A root class with no hooks at all.
class Plain : public Object {
    RPG_CLASS(Plain)
};

// Hooks written in the private part of the class body still belong to the class.
class Hidden : public Object {
    RPG_CLASS(Hidden)
    void init(Args&) { g_calls.push_back("Hidden.init"); }
    void destory() { g_calls.push_back("Hidden.destory"); }
};

// Raises in its init or destory when asked to.
class Faulty : public A {
    RPG_CLASS(Faulty)
public:
    void init(Args& args) {
        g_calls.push_back("Faulty.init");
        if (!args.empty() && args[0].text() == "fail") throw ScriptError("Faulty.init failed");
    }
    // Raises on each call, so deleting a Faulty always ends in a ScriptError.
    void destory() {
        g_calls.push_back("Faulty.destory");
        throw ScriptError("Faulty.destory failed");
    }
};
// Adds a level below the failing one, to show that its init is not reached.
class FaultyChild : public Faulty {
    RPG_CLASS(FaultyChild)
public:
    void init(Args&) { g_calls.push_back("FaultyChild.init"); }
};

class ClassTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The names may still be defined from the test before, and defining one again logs an
        // error.
        for (const char* name : {"A", "B", "C", "Plain", "Hidden", "Faulty", "FaultyChild"}) resetClass(name);
        // The order matters: each define() takes the record its base has at that moment.
        A::define(nullptr);
        B::define(A::Class());
        C::define(B::Class());
        Plain::define(nullptr);
        Hidden::define(nullptr);
        Faulty::define(A::Class());
        FaultyChild::define(Faulty::Class());
        g_calls.clear();
        g_freed.clear();
        log().clearLines();
    }
    void TearDown() override {
        // Only these four are released here; a test that takes the singleton of another fixture
        // class has to release it itself.
        for (auto* record : {A::Class(), B::Class(), C::Class(), Plain::Class()}) record->releaseInstance();
        FrameworkTest::TearDown();
    }
};

TEST_F(ClassTest, NewRunsEachOwnInitFromTheRootDownWithOneArgumentList) {
    C* c = C::New(1, 2);
    // A's init appends "fromA" to the one shared list, so C sees three arguments where the caller
    // gave two. B has no init and leaves no gap or second call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.init(1,2)", "C.init(1,2,fromA)"}));
    EXPECT_EQ(c->classname(), "C");
    EXPECT_EQ(c->classRecord(), C::Class());
    EXPECT_TRUE(C::Class()->isA(A::Class()));
    EXPECT_FALSE(A::Class()->isA(C::Class()));
    Delete(c);
}

TEST_F(ClassTest, DeleteRunsEachDefinedDestoryOnceFromTheMostDerivedUp) {
    C* c = C::New();
    B* b = B::New();
    g_calls.clear();
    Delete(c);
    // B has no destory of its own, and A's is not run a second time on its account.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.destory", "A.destory"}));
    g_calls.clear();
    Delete(b);  // B only inherits A's destory: it runs once, at A's level
    EXPECT_EQ(g_calls, std::vector<std::string>{"A.destory"});
    EXPECT_TRUE(g_freed.empty());  // storage waits for the end of the frame
    frames(1, 16);
    EXPECT_EQ(g_freed, (std::vector<std::string>{"C", "B"}));
}

void sharedDestory(Object*) { g_calls.push_back("shared.destory"); }
void leafDestory(Object*) { g_calls.push_back("leaf.destory"); }
Object* makePlain() { return new Object(); }

TEST_F(ClassTest, LevelWhoseDestoryIsItsBasesOwnFunctionIsSkipped) {
    // Built at run time, as a class that assigns its base's destory to itself would be.
    ClassRecord* root = inherit(nullptr, "SharedRoot", makePlain, nullptr, sharedDestory);
    // Holds the very same function as its root. The level is recognised by that and skipped, so
    // the function runs once for an object of this class.
    ClassRecord* mid = inherit(root, "SharedMid", makePlain, nullptr, sharedDestory);
    ClassRecord* leaf = inherit(mid, "SharedLeaf", makePlain, nullptr, leafDestory);
    Object* m = mid->create();
    Object* l = leaf->create();
    Delete(m);
    EXPECT_EQ(g_calls, std::vector<std::string>{"shared.destory"});
    g_calls.clear();
    Delete(l);
    // The leaf has its own function and runs it; the middle level is skipped and the root's
    // follows.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"leaf.destory", "shared.destory"}));
    // These names are not in the fixture's list, so they are taken back here.
    for (const char* name : {"SharedRoot", "SharedMid", "SharedLeaf"}) resetClass(name);
}

TEST_F(ClassTest, RootWithoutHooksMakesAndDeletesQuietly) {
    // Arguments are accepted even though the class has no init to read them.
    Plain* p = Plain::New("ignored");
    EXPECT_EQ(p->classname(), "Plain");
    Delete(p);
    // Deleting null does nothing and logs nothing.
    Delete(nullptr);
    frames(1, 16);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(ClassTest, HooksInThePrivatePartOfAClassRun) {
    Delete(Hidden::New());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Hidden.init", "Hidden.destory"}));
}

TEST_F(ClassTest, SecondDeleteRunsTheChainAgainButFreesOnce) {
    C* c = C::New();
    g_calls.clear();
    Delete(c);
    // The pointer is still good, since no frame has ended. The hooks run again, but the object is
    // queued for freeing only once.
    Delete(c);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.destory", "A.destory", "C.destory", "A.destory"}));
    EXPECT_EQ(retiredCount(), 1u);
    frames(1, 16);
    EXPECT_EQ(g_freed, std::vector<std::string>{"C"});
}

TEST_F(ClassTest, ErrorInAnInitEndsNewAndTheObjectIsStillFreed) {
    // The error leaves New before the caller gets a pointer, so the class model itself must retire
    // the unfinished object. FaultyChild's init is never run.
    EXPECT_THROW(FaultyChild::New("fail"), ScriptError);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.init(fail)", "Faulty.init"}));
    frames(1, 16);
    EXPECT_EQ(g_freed, std::vector<std::string>{"FaultyChild"});
}

TEST_F(ClassTest, ErrorInADestoryEndsTheChainAndTheStorageIsStillHandedOver) {
    Faulty* f = Faulty::New();
    g_calls.clear();
    // The error reaches the caller, but the object must be retired all the same or it would never
    // be freed.
    EXPECT_THROW(Delete(f), ScriptError);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Faulty.destory"});  // A's level does not run
    frames(1, 16);
    EXPECT_EQ(g_freed, std::vector<std::string>{"Faulty"});
}

TEST_F(ClassTest, EachClassHoldsItsOwnSingleton) {
    A* a = A::getInstance();
    EXPECT_EQ(A::getInstance(), a);
    // C derives from A, yet asking for C's singleton must not return the one A holds.
    C* c = C::getInstance();
    EXPECT_NE(static_cast<A*>(c), a);
    EXPECT_EQ(c->classname(), "C");
    // A's init appears twice because two objects were made: A's own, then C, which starts at its
    // root.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.init()", "A.init()", "C.init(fromA)"}));
    g_calls.clear();
    // Gives up C's object only; A's singleton is still the same one further down.
    C::releaseInstance();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.destory", "A.destory"}));
    C* again = C::getInstance();
    EXPECT_EQ(again->classname(), "C");
    EXPECT_EQ(A::getInstance(), a);
    C::releaseInstance();
    C::releaseInstance();  // nothing held: nothing happens
    frames(1, 16);
    EXPECT_EQ(g_freed, (std::vector<std::string>{"C", "C"}));
}

TEST_F(ClassTest, SingletonDeletedDirectlyIsForgottenWhenItsStorageIsFreed) {
    A* a = A::getInstance();
    // Goes past releaseInstance(), so the holder is not told at once.
    Delete(a);
    EXPECT_EQ(A::getInstance(), a);  // until the frame ends, the deleted object is still the one held
    frames(1, 16);
    A* fresh = A::getInstance();
    EXPECT_EQ(fresh->classname(), "A");
    // The freed list is the proof of a new object. Comparing addresses would not do, as the
    // allocator may give the old address out again.
    EXPECT_EQ(g_freed, std::vector<std::string>{"A"});
}

TEST_F(ClassTest, BaseThatIsNoClassRecordIsRefused) {
    ClassRecord notAClass;  // a record without classname
    // Refused completely: null comes back, an error is logged, and the name stays undefined.
    EXPECT_EQ(inherit(&notAClass, "X", makePlain), nullptr);
    EXPECT_TRUE(log().contains(LogLevel::Error, "inherit class:X must derive from define super"));
    EXPECT_EQ(findClass("X"), nullptr);
}

// Tells which of the two init functions ran last.
int g_version = 0;
void initFirst(Object*, Args&) { g_version = 1; }
void initSecond(Object*, Args&) { g_version = 2; }

TEST_F(ClassTest, RedefinitionReplacesTheRecordAndOlderObjectsKeepTheirs) {
    ClassRecord* first = inherit(nullptr, "X", makePlain, initFirst);
    Object* old = first->create();
    EXPECT_FALSE(logged("already define"));
    // The second definition is logged as an error but still takes effect: the name leads to the
    // new record from here on.
    ClassRecord* second = inherit(nullptr, "X", makePlain, initSecond);
    EXPECT_TRUE(log().contains(LogLevel::Error, "inherit class:X already define"));
    EXPECT_EQ(findClass("X"), second);
    Object* made = findClass("X")->create();
    EXPECT_EQ(g_version, 2);
    EXPECT_EQ(made->classRecord(), second);
    // An object keeps the record it was made with, so the first record must stay alive after being
    // replaced.
    EXPECT_EQ(old->classRecord(), first);
    log().clearLines();
    resetClass("X");
    EXPECT_EQ(findClass("X"), nullptr);
    inherit(nullptr, "X", makePlain);
    EXPECT_FALSE(logged("already define"));
    // Deleted after the name was reset: the objects go by their own records and not by looking up
    // "X".
    Delete(old);
    Delete(made);
    resetClass("X");
}

TEST_F(ClassTest, CompiledClassDefinedAgainLogsAndTakesTheNewRecord) {
    ClassRecord* before = C::Class();
    C* old = C::New();
    // The same rule for a class declared in C++: C::Class() moves to the new record, while the
    // older object stays with the former one.
    C::define(B::Class());
    EXPECT_TRUE(log().contains(LogLevel::Error, "inherit class:C already define"));
    C* made = C::New();
    EXPECT_NE(C::Class(), before);
    EXPECT_EQ(made->classRecord(), C::Class());
    EXPECT_EQ(old->classRecord(), before);
    Delete(old);
    Delete(made);
}

TEST_F(ClassTest, DebugObjectListHoldsObjectsMadeWhileDebuggingUntilFreed) {
    // Made before the switch is turned on; it is not added to the list afterwards either.
    C* quiet = C::New();
    EXPECT_TRUE(g_weakObjectList().empty());
    GAME_DEBUG = true;
    // The two New calls must follow directly, each on its own line. The checks below expect them
    // at this line plus one and plus two, so nothing may be put in between.
    const int line = __LINE__ + 1;
    C* tracked = C::New();
    A* other = A::New("with", "arguments");
    EXPECT_EQ(g_weakObjectList().size(), 2u);
    ASSERT_TRUE(g_weakObjectList().count(tracked));
    // Where each was made: this file and line, not the class model's own code.
    EXPECT_NE(g_weakObjectList().at(tracked).find("ClassTest.cpp:" + std::to_string(line)), std::string::npos)
        << g_weakObjectList().at(tracked);
    EXPECT_NE(g_weakObjectList().at(other).find("ClassTest.cpp:" + std::to_string(line + 1)), std::string::npos);
    EXPECT_FALSE(g_weakObjectList().count(quiet));
    Delete(tracked);
    EXPECT_EQ(g_weakObjectList().size(), 2u);  // deleted, not yet freed
    frames(1, 16);
    EXPECT_EQ(g_weakObjectList().size(), 1u);
    EXPECT_TRUE(g_weakObjectList().count(other));
    Delete(other);
    Delete(quiet);
    frames(1, 16);
    EXPECT_TRUE(g_weakObjectList().empty());
}

// Declared but never passed to define(), so it has no record to create from.
class NeverDefined : public Object {
    RPG_CLASS(NeverDefined)
};

TEST_F(ClassTest, NewOfAClassNotDefinedRaises) {
    EXPECT_THROW(NeverDefined::New(), ScriptError);
    NeverDefined::releaseInstance();  // nothing to release
    ClassRecord noFactory;
    // Named but without a function that makes the object, which is a second way for create() to
    // raise.
    noFactory.classname = "NoFactory";
    EXPECT_THROW(noFactory.create(), ScriptError);
}

}  // namespace
}  // namespace rpg
