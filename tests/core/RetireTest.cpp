#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Retire.h"

namespace rpg {
namespace {

std::vector<std::string> g_freed;

struct Tracked : Object {
    explicit Tracked(std::string n, Object* child = nullptr) : name(std::move(n)), child(child) {}
    ~Tracked() override {
        g_freed.push_back(name);
        // A destructor that retires what it owns: freed by the same flush.
        if (child) retireObject(child);
    }
    std::string name;
    Object* child;
};

class Retire : public ::testing::Test {
protected:
    void SetUp() override {
        flushRetired();
        g_freed.clear();
    }
    void TearDown() override { flushRetired(); }
};

TEST_F(Retire, StorageWaitsForTheFlushAndIsFreedOnce) {
    auto* a = new Tracked("a");
    retireObject(a);
    retireObject(a);  // a second delete of the same object hands nothing over again
    retireObject(nullptr);
    EXPECT_TRUE(a->isRetired());
    EXPECT_EQ(a->name, "a");  // still readable until the flush
    EXPECT_EQ(retiredCount(), 1u);
    EXPECT_TRUE(g_freed.empty());
    flushRetired();
    EXPECT_EQ(g_freed, std::vector<std::string>{"a"});
    EXPECT_EQ(retiredCount(), 0u);
}

TEST_F(Retire, FlushFreesWhatTheFreesRetireInTurn) {
    auto* leaf = new Tracked("leaf");
    auto* root = new Tracked("root", leaf);
    retireObject(root);
    std::vector<std::string> order;
    retireLater([&] { order.push_back("release"); });
    retireLater(nullptr);
    flushRetired();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"root", "leaf"}));
    EXPECT_EQ(order, std::vector<std::string>{"release"});
    EXPECT_EQ(retiredCount(), 0u);
}

TEST_F(Retire, GoneListenersHearEachFreeAndNotAfterRemoval) {
    // A listener runs in Object's destructor: only the pointer and the base part are left.
    // Addresses are kept as numbers: a freed object's pointer is not to be used, even compared.
    std::vector<std::uintptr_t> heard;
    int id = addObjectGoneListener([&](Object* o) { heard.push_back(reinterpret_cast<std::uintptr_t>(o)); });
    auto* first = new Tracked("first");
    const auto firstAddress = reinterpret_cast<std::uintptr_t>(first);
    delete first;
    removeObjectGoneListener(id);
    delete new Tracked("second");
    removeObjectGoneListener(id);  // a second removal is harmless
    EXPECT_EQ(heard, std::vector<std::uintptr_t>{firstAddress});
}

TEST_F(Retire, ListenerRemovedByAnEarlierOneIsNotCalledInThatWalk) {
    // The second listener belongs to a registry that the first one shuts down.
    auto* second = new int(0);
    int secondId = 0;
    int firstId = addObjectGoneListener([&](Object*) {
        removeObjectGoneListener(secondId);
        delete second;
        second = nullptr;
    });
    secondId = addObjectGoneListener([&](Object*) { ++*second; });
    delete new Tracked("x");
    EXPECT_EQ(second, nullptr);
    removeObjectGoneListener(firstId);
}

TEST_F(Retire, ListenerMayRemoveItself) {
    int calls = 0;
    int id = 0;
    id = addObjectGoneListener([&](Object*) {
        ++calls;
        removeObjectGoneListener(id);
    });
    delete new Tracked("a");
    delete new Tracked("b");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rpg
