#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "core/Value.h"
#include "launch/framework/Class.h"

namespace rpg {

// A double-ended queue on a plain record: the elements sit at the whole-number positions `first`
// to `last`, and pushing at the front counts `first` down past 0 when it has to. Empty when
// `first` > `last`.
struct Queue {
    int64_t first = 0;
    int64_t last = -1;
    std::unordered_map<int64_t, Value> elements;

    // The element at a position, or nil.
    Value at(int64_t position) const;
};

Queue Queue_new();
// The size; 0 also for no queue.
int64_t Queue_size(const Queue* q);
bool Queue_empty(const Queue* q);
// The front or back element, left in place; nil for no queue or an empty one.
Value Queue_first(const Queue* q);
Value Queue_last(const Queue* q);
// Pushing and popping need an existing queue: no queue is a programming error that raises.
void Queue_push_first(Queue* q, Value v);
void Queue_push_last(Queue* q, Value v);
// Removes and gives the front or back element, clearing its position; nil and no change when empty.
Value Queue_pop_first(Queue* q);
Value Queue_pop_last(Queue* q);

// A cursor over a table in the table's own (insertion) order.
class Iterator : public Object {
    RPG_CLASS(Iterator)
public:
    using Entry = std::pair<Value, Value>;

    // Iterator::New(map)
    void init(Args& args);

    // The first entry, remembered; nil and nil when the map has none.
    Entry first();
    // The entry after the one last given, remembered; nil and nil at the end (also when the
    // remembered key has since left the map).
    Entry next();

    Value map;
    Value curKey;

private:
    Entry giveAt(size_t index);
    // Where curKey was found last; checked before it is trusted, since removals shift entries.
    size_t curIndex_ = 0;
};

// Defines Iterator (the module "launch/framework/iterator").
void loadIteratorModule();

}  // namespace rpg
