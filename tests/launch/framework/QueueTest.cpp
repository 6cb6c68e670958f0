/*
 * Exercises the free Queue functions and the Iterator class on values held in memory. The queue
 * tests push and pop at both ends and look at the raw first, last and elements fields as well as
 * the values that come out. The iterator tests walk a Value map and remove entries between steps,
 * to pin down what the walk remembers.
 */
#include "launch/framework/Queue.h"

#include "core/ScriptError.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using QueueTest = test::FrameworkTest;

// Empties the queue it is given, so a test that needs the contents again has to push them again.
std::vector<Value> drainFront(Queue& q) {
    std::vector<Value> out;
    while (!Queue_empty(&q)) out.push_back(Queue_pop_first(&q));
    return out;
}

TEST_F(QueueTest, BackPushesComeOutOfTheFrontInOrderAndAnEmptyPopChangesNothing) {
    Queue q = Queue_new();
    // An empty queue has last one below first, so last - first + 1 gives the size: -1 - 0 + 1 = 0.
    EXPECT_EQ(q.first, 0);
    EXPECT_EQ(q.last, -1);
    for (int v : {1, 2, 3}) Queue_push_last(&q, v);
    EXPECT_EQ(drainFront(q), (std::vector<Value>{1, 2, 3}));

    // The bounds are taken as they stand after draining, so the check does not assume that they
    // return to 0 and -1.
    const int64_t first = q.first, last = q.last;
    EXPECT_TRUE(Queue_pop_first(&q).isNil());
    EXPECT_TRUE(Queue_pop_last(&q).isNil());
    EXPECT_EQ(q.first, first);
    EXPECT_EQ(q.last, last);
    EXPECT_TRUE(q.elements.empty());
}

TEST_F(QueueTest, FrontPushesGoBelowZeroAndComeOutReversed) {
    Queue q = Queue_new();
    for (int v : {1, 2, 3}) Queue_push_first(&q, v);
    // A front push lowers first before storing, so three pushes use positions -1, -2 and -3;
    // indices must stay signed.
    EXPECT_EQ(q.first, -3);
    EXPECT_EQ(Queue_first(&q), Value(3));
    EXPECT_EQ(Queue_last(&q), Value(1));
    EXPECT_EQ(drainFront(q), (std::vector<Value>{3, 2, 1}));
}

TEST_F(QueueTest, BothEndsTogether) {
    Queue q = Queue_new();
    Queue_push_first(&q, "b");
    Queue_push_first(&q, "a");
    Queue_push_last(&q, "c");
    EXPECT_EQ(Queue_size(&q), 3);
    EXPECT_EQ(Queue_pop_last(&q), Value("c"));
    // A popped position is cleared, not only left outside first..last.
    EXPECT_FALSE(q.elements.count(1));
    EXPECT_EQ(Queue_pop_first(&q), Value("a"));
    EXPECT_EQ(Queue_size(&q), 1);
    // Only "b" is left, so both ends read the same element.
    EXPECT_EQ(Queue_first(&q), Queue_last(&q));
}

TEST_F(QueueTest, NoQueueReadsAsEmptyButCannotBeChanged) {
    EXPECT_EQ(Queue_size(nullptr), 0);
    EXPECT_TRUE(Queue_empty(nullptr));
    EXPECT_TRUE(Queue_first(nullptr).isNil());
    EXPECT_TRUE(Queue_last(nullptr).isNil());
    Queue empty = Queue_new();
    EXPECT_TRUE(Queue_first(&empty).isNil());

    // Calls that would change the queue raise on null, after logging their own name.
    EXPECT_THROW(Queue_push_last(nullptr, 1), ScriptError);
    EXPECT_THROW(Queue_pop_first(nullptr), ScriptError);
    EXPECT_TRUE(logged("Queue_push_last queue is nil"));
    EXPECT_TRUE(logged("Queue_pop_first queue is nil"));
}

TEST_F(QueueTest, IteratorWalksTheMapInItsOwnOrder) {
    Value map = Value::record({{"z", 1}, {"a", 2}});
    map.set(7, "seven");
    Iterator* it = Iterator::New(map);
    EXPECT_TRUE(it->curKey.isNil());

    auto [k1, v1] = it->first();
    // The order is that of insertion, not of sorting: "z", "a", then the key 7 that was set later.
    EXPECT_EQ(k1, Value("z"));
    EXPECT_EQ(v1, Value(1));
    EXPECT_EQ(it->next(), (Iterator::Entry{"a", 2}));
    EXPECT_EQ(it->curKey, Value("a"));
    EXPECT_EQ(it->next(), (Iterator::Entry{7, "seven"}));
    EXPECT_EQ(it->next(), (Iterator::Entry{}));
    EXPECT_TRUE(it->curKey.isNil());

    // first() starts over.
    EXPECT_EQ(it->first().first, Value("z"));
    Delete(it);
}

TEST_F(QueueTest, IteratorFollowsItsKeyWhenEarlierEntriesAreRemoved) {
    Value map = Value::record({{"a", 1}, {"b", 2}, {"c", 3}});
    Iterator* it = Iterator::New(map);
    it->first();
    it->next();  // at "b", the second entry
    // Setting nil removes the entry, which moves "b" from the second place to the first. A walk
    // that remembered a position would now skip "c"; going on from the key does not.
    map.set("a", Value());
    EXPECT_EQ(it->next(), (Iterator::Entry{"c", 3}));

    // A remembered key that left the map ends the walk.
    map.set("c", Value());
    EXPECT_EQ(it->next(), (Iterator::Entry{}));

    // A nil map gives empty entries instead of raising.
    Iterator* none = Iterator::New(Value());
    EXPECT_EQ(none->first(), (Iterator::Entry{}));
    EXPECT_EQ(none->next(), (Iterator::Entry{}));
    Delete(it);
    Delete(none);
}

}  // namespace
}  // namespace rpg
