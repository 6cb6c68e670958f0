#include "launch/framework/Queue.h"

#include "launch/framework/Log.h"

namespace rpg {

namespace {
// Pushing or popping nothing would write through a null record: a caller's programming error,
// which ends the current callback instead of crashing the client. Kept out of line: inlined into
// Queue_pop_first, GCC 12 at -O2 put the raise in the caller's cold part, and the exception thrown
// from there aborted the release build instead of reaching the callback's handler.
[[gnu::noinline]] Queue& existing(Queue* q, const char* function) {
    if (!q) {
        Log::Error("%s queue is nil", function);
        Log::raise(std::string(function) + " queue is nil");
    }
    return *q;
}

void put(Queue& q, int64_t position, Value v) {
    if (v.isNil())
        q.elements.erase(position);
    else
        q.elements[position] = std::move(v);
}

Value take(Queue& q, int64_t position) {
    auto it = q.elements.find(position);
    if (it == q.elements.end()) return Value();
    Value v = std::move(it->second);
    q.elements.erase(it);
    return v;
}
}  // namespace

Value Queue::at(int64_t position) const {
    auto it = elements.find(position);
    return it == elements.end() ? Value() : it->second;
}

Queue Queue_new() { return Queue{}; }

int64_t Queue_size(const Queue* q) {
    if (!q || q->first > q->last) return 0;
    return q->last - q->first + 1;
}

bool Queue_empty(const Queue* q) { return Queue_size(q) == 0; }

Value Queue_first(const Queue* q) { return Queue_empty(q) ? Value() : q->at(q->first); }

Value Queue_last(const Queue* q) { return Queue_empty(q) ? Value() : q->at(q->last); }

void Queue_push_first(Queue* q, Value v) {
    Queue& queue = existing(q, "Queue_push_first");
    put(queue, --queue.first, std::move(v));
}

void Queue_push_last(Queue* q, Value v) {
    Queue& queue = existing(q, "Queue_push_last");
    put(queue, ++queue.last, std::move(v));
}

Value Queue_pop_first(Queue* q) {
    Queue& queue = existing(q, "Queue_pop_first");
    if (queue.first > queue.last) return Value();
    return take(queue, queue.first++);
}

Value Queue_pop_last(Queue* q) {
    Queue& queue = existing(q, "Queue_pop_last");
    if (queue.first > queue.last) return Value();
    return take(queue, queue.last--);
}

void Iterator::init(Args& args) {
    map = args.empty() ? Value() : args[0];
    curKey = Value();
    curIndex_ = 0;
}

Iterator::Entry Iterator::giveAt(size_t index) {
    const Table* t = map.tablePtr();
    if (!t || index >= t->size()) {
        curKey = Value();
        return {};
    }
    const auto& entry = *(t->begin() + static_cast<std::ptrdiff_t>(index));
    curKey = entry.first;
    curIndex_ = index;
    return entry;
}

Iterator::Entry Iterator::first() { return giveAt(0); }

Iterator::Entry Iterator::next() {
    const Table* t = map.tablePtr();
    if (!t || curKey.isNil()) return giveAt(0);
    auto at = [t](size_t i) -> Table::Entry { return *(t->begin() + static_cast<std::ptrdiff_t>(i)); };
    if (curIndex_ < t->size() && at(curIndex_).first == curKey) return giveAt(curIndex_ + 1);
    for (size_t i = 0; i < t->size(); ++i)
        if (at(i).first == curKey) return giveAt(i + 1);
    curKey = Value();
    return {};
}

void loadIteratorModule() { Iterator::define(nullptr); }

}  // namespace rpg
