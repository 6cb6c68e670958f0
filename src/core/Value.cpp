#include "core/Value.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <new>
#include <vector>

#include "core/NumberText.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace rpg {

// Memory handed out from chunks that are only ever given back all together. Rooms are counted, not
// reused: a room returned stays taken until the arena goes. Only the thread whose innermost scope
// the arena is takes rooms from it; rooms may come back on any thread.
class TableArena {
public:
    // The count of rooms out stands at kOpen while the scope stands, so that rooms given back on
    // other threads never bring it to nothing; the scope's thread counts its own rooms apart, without
    // atomic operations, and hands them over when the scope ends.
    static constexpr int64_t kOpen = int64_t{1} << 62;

    void* take(size_t bytes) {
        bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
        if (static_cast<size_t>(end_ - at_) < bytes && !grow(bytes)) return nullptr;
        void* room = at_;
        at_ += bytes;
        ++ownCount_;
        return room;
    }

    bool owns(const void* room) const {
        auto p = reinterpret_cast<uintptr_t>(room);
        for (size_t i = chunkCount_.load(std::memory_order_acquire); i-- > 0;) {
            if (p >= chunks_[i].first && p < chunks_[i].second) return true;
        }
        return false;
    }

    // A room given back by the thread of the standing scope, or by any thread.
    void giveOwn() { --ownCount_; }
    void give() {
        if (out_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

    void close() {
        int64_t handed = ownCount_ - kOpen;
        if (out_.fetch_add(handed, std::memory_order_acq_rel) + handed == 0) delete this;
    }

    ~TableArena() {
        for (size_t i = 0; i < chunkCount_.load(std::memory_order_acquire); ++i) {
            auto* chunk = reinterpret_cast<char*>(chunks_[i].first);
            size_t size = chunks_[i].second - chunks_[i].first;
            if (reserve().keep(chunk, size)) continue;
            if (size >= kHugePage)
                ::operator delete(chunk, std::align_val_t(kHugePage));
            else
                ::operator delete(chunk);
        }
    }

private:
    // The largest chunks of arenas gone (the heap maps and unmaps chunks of that size each time),
    // kept for the next arenas up to a bound: a program reads its data files one after another, and
    // a chunk kept is memory the kernel need not map, fault in and zero again. Only an arena grown
    // to chunks of that size takes one, so a small table never holds a large chunk. A kept chunk's
    // pages are marked free for the kernel to take back when memory runs low (they read as zeros
    // then); until it does, using them again costs nothing.
    class Reserve {
    public:
        static constexpr size_t kMostKept = 4;

        bool keep(char* chunk, size_t size) {
            if (size != kLargestChunk) return false;
            std::lock_guard lock(mutex_);
            if (chunks_.size() == kMostKept) return false;
#if defined(MADV_FREE)
            madvise(chunk, size, MADV_FREE);
#endif
            chunks_.push_back(chunk);
            return true;
        }

        // A kept chunk, when `size` is the size of those kept; else null.
        char* take(size_t size) {
            if (size != kLargestChunk) return nullptr;
            std::lock_guard lock(mutex_);
            if (chunks_.empty()) return nullptr;
            char* chunk = chunks_.back();
            chunks_.pop_back();
            return chunk;
        }

    private:
        std::mutex mutex_;
        std::vector<char*> chunks_;
    };

    static Reserve& reserve() {
        // Never destroyed: arenas may go after the program's statics.
        static Reserve* kept = new Reserve;
        return *kept;
    }

    static constexpr size_t kAlign = alignof(std::max_align_t);
    static constexpr size_t kFirstChunk = 4096;
    static constexpr size_t kLargestChunk = size_t{8} << 20;
    static constexpr size_t kHugePage = size_t{2} << 20;

    bool grow(size_t bytes) {
        size_t count = chunkCount_.load(std::memory_order_relaxed);
        if (count == chunks_.size()) return false;
        size_t size = count == 0 ? kFirstChunk : std::min(kLargestChunk, 2 * (chunks_[count - 1].second - chunks_[count - 1].first));
        size = std::max(size, bytes);
        char* chunk = reserve().take(size);
        if (!chunk) {
            chunk = static_cast<char*>(size >= kHugePage ? ::operator new(size, std::align_val_t(kHugePage))
                                                         : ::operator new(size));
#if defined(MADV_HUGEPAGE)
            // A large chunk is touched page by page as the rows fill it: in pages of 2 MiB that
            // costs one fault where it would cost 512.
            if (size >= kHugePage) madvise(chunk, size, MADV_HUGEPAGE);
#endif
        }
        chunks_[count] = {reinterpret_cast<uintptr_t>(chunk), reinterpret_cast<uintptr_t>(chunk + size)};
        chunkCount_.store(count + 1, std::memory_order_release);
        at_ = chunk;
        end_ = chunk + size;
        return true;
    }

    char* at_ = nullptr;
    char* end_ = nullptr;
    int64_t ownCount_ = 0;  // rooms taken less rooms given back on the scope's thread while it stands
    std::atomic<int64_t> out_{kOpen};
    std::array<std::pair<uintptr_t, uintptr_t>, 64> chunks_{};
    std::atomic<size_t> chunkCount_{0};
};

namespace {
thread_local TableArena* t_arena = nullptr;  // the arena of the innermost scope standing on this thread
}  // namespace

namespace table_memory {

void* take(TableArena* arena, size_t bytes) {
    if (arena == t_arena) {
        if (void* room = arena->take(bytes)) return room;
    }
    return ::operator new(bytes);
}

void give(TableArena* arena, void* room, size_t bytes) {
    if (!arena->owns(room)) {
        ::operator delete(room);  // unsized: not every compiler enables sized deallocation
    } else if (arena == t_arena) {
        arena->giveOwn();
    } else {
        arena->give();
    }
}

TableArena* current() { return t_arena; }

}  // namespace table_memory

TableArenaScope::TableArenaScope() : arena_(new TableArena), outer_(t_arena) { t_arena = arena_; }

TableArenaScope::~TableArenaScope() {
    t_arena = outer_;
    arena_->close();
}

std::shared_ptr<Table> Table::make() {
    if (!t_arena) return std::make_shared<Table>();
    return std::allocate_shared<Table>(TableAllocator<Table>(t_arena), TableAllocator<Value>(t_arena));
}

Value::Value(std::shared_ptr<Table> t) {
    if (t) v_ = std::move(t);
}

Value::Value(NativeFunction f) {
    if (!f) return;
    if (t_arena)
        v_ = std::allocate_shared<FunctionBox>(TableAllocator<FunctionBox>(t_arena), FunctionBox{std::move(f)});
    else
        v_ = std::make_shared<FunctionBox>(FunctionBox{std::move(f)});
}

Value::Value(Object* o) {
    if (o) v_ = ObjectRef(o);
}

Value Value::table() { return Value(Table::make()); }

Value Value::list(std::initializer_list<Value> items) {
    Value t = table();
    t.tablePtr()->reserve(items.size());
    for (const auto& item : items) t.push(item);
    return t;
}

Value Value::record(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    Value t = table();
    t.tablePtr()->reserve(fields.size());
    for (const auto& [name, value] : fields) t.set(Value(name), value);
    return t;
}

const char* Value::typeName() const {
    switch (type()) {
        case Type::Nil: return "nil";
        case Type::Boolean: return "boolean";
        case Type::Integer:
        case Type::Real: return "number";
        case Type::Text: return "string";
        case Type::Table: return "table";
        case Type::Function: return "function";
        case Type::Object: return "object";
    }
    return "nil";
}

bool Value::truthy() const {
    if (isNil()) return false;
    if (isBool()) return std::get<bool>(v_);
    return true;
}

int64_t Value::toInteger(int64_t fallback) const {
    switch (type()) {
        case Type::Integer: return std::get<int64_t>(v_);
        case Type::Real: {
            double d = std::get<double>(v_);
            if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return fallback;
            return static_cast<int64_t>(d);
        }
        case Type::Text: {
            auto n = parseNumber(std::get<std::string>(v_));
            return n ? n->toInteger(fallback) : fallback;
        }
        default: return fallback;
    }
}

double Value::toNumber(double fallback) const {
    switch (type()) {
        case Type::Integer: return static_cast<double>(std::get<int64_t>(v_));
        case Type::Real: return std::get<double>(v_);
        case Type::Text: {
            auto n = parseNumber(std::get<std::string>(v_));
            return n ? n->toNumber(fallback) : fallback;
        }
        default: return fallback;
    }
}

const std::string& Value::text() const {
    static const std::string empty;
    return isText() ? std::get<std::string>(v_) : empty;
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Nil: return "nil";
        case Type::Boolean: return std::get<bool>(v_) ? "true" : "false";
        case Type::Integer: return std::to_string(std::get<int64_t>(v_));
        case Type::Real: return realToText(std::get<double>(v_));
        case Type::Text: return std::get<std::string>(v_);
        case Type::Table: return "table";
        case Type::Function: return "function";
        case Type::Object: {
            Object* o = object();
            return o ? o->classname() : "nil";
        }
    }
    return "nil";
}

Table* Value::tablePtr() const {
    return isTable() ? std::get<std::shared_ptr<Table>>(v_).get() : nullptr;
}

std::shared_ptr<Table> Value::tableShared() const {
    return isTable() ? std::get<std::shared_ptr<Table>>(v_) : nullptr;
}

Value Value::get(const Value& key) const {
    Table* t = tablePtr();
    return t ? t->get(key) : Value();
}

void Value::set(const Value& key, Value value) const {
    if (Table* t = tablePtr()) t->set(key, std::move(value));
}

void Value::push(Value value) const {
    if (Table* t = tablePtr()) t->push(std::move(value));
}

size_t Value::len() const {
    Table* t = tablePtr();
    return t ? t->len() : 0;
}

Value Value::call(std::span<const Value> args) const {
    if (!isFunction()) return Value();
    return std::get<std::shared_ptr<FunctionBox>>(v_)->fn(args);
}

Value Value::operator()(std::initializer_list<Value> args) const {
    return call(std::span<const Value>(args.begin(), args.size()));
}

Object* Value::object() const { return isObject() ? std::get<ObjectRef>(v_).get() : nullptr; }

bool Value::operator==(const Value& o) const {
    if (isNumber() && o.isNumber()) {
        if (isInteger() && o.isInteger()) return std::get<int64_t>(v_) == std::get<int64_t>(o.v_);
        return toNumber() == o.toNumber();
    }
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::Nil: return true;
        case Type::Boolean: return std::get<bool>(v_) == std::get<bool>(o.v_);
        case Type::Text: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case Type::Table: return tablePtr() == o.tablePtr();
        case Type::Function:
            return std::get<std::shared_ptr<FunctionBox>>(v_) == std::get<std::shared_ptr<FunctionBox>>(o.v_);
        case Type::Object: return std::get<ObjectRef>(v_) == std::get<ObjectRef>(o.v_);
        default: return false;
    }
}

size_t Value::hash() const {
    switch (type()) {
        case Type::Nil: return 0;
        case Type::Boolean: return std::get<bool>(v_) ? 1 : 2;
        case Type::Integer: return std::hash<int64_t>()(std::get<int64_t>(v_));
        case Type::Real: {
            double d = std::get<double>(v_);
            double whole;
            if (std::modf(d, &whole) == 0.0 && std::fabs(d) < 9.2e18)
                return std::hash<int64_t>()(static_cast<int64_t>(d));
            return std::hash<double>()(d);
        }
        case Type::Text: return std::hash<std::string>()(std::get<std::string>(v_));
        case Type::Table: return std::hash<const void*>()(tablePtr());
        case Type::Function:
            return std::hash<const void*>()(std::get<std::shared_ptr<FunctionBox>>(v_).get());
        case Type::Object: return std::hash<uint64_t>()(std::get<ObjectRef>(v_).identity());
    }
    return 0;
}

namespace {

// A number key with a whole value, as that integer: t[1] and t[1.0] are one field.
bool wholeKey(const Value& key, int64_t& out) {
    if (key.isInteger()) {
        out = key.toInteger();
        return true;
    }
    if (!key.isReal()) return false;
    double d = key.toNumber();
    double whole;
    if (std::modf(d, &whole) != 0.0 || !(std::fabs(d) < 9.2e18)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool inArray(int64_t position, size_t count) {
    return position >= 1 && static_cast<uint64_t>(position) <= count;
}

}  // namespace

uint32_t Table::findPosition(int64_t position) const {
    if (!keys_) return kAbsent;
    const auto& positions = keys_->positions;
    if (inArray(position, positions.size())) return positions[static_cast<size_t>(position - 1)];
    if (keys_->others.empty()) return kAbsent;
    auto it = keys_->others.find(Value(position));
    return it == keys_->others.end() ? kAbsent : it->second;
}

uint32_t Table::find(const Value& key) const {
    int64_t position = 0;
    if (wholeKey(key, position)) return findPosition(position);
    if (!keys_) return kAbsent;
    auto it = keys_->others.find(key);
    return it == keys_->others.end() ? kAbsent : it->second;
}

Table::Keys& Table::ownKeys() {
    if (!keys_)
        keys_ = std::make_shared<Keys>();
    else if (keys_.use_count() > 1)
        keys_ = std::make_shared<Keys>(*keys_);
    // The places of repeated values stand only for the keys they were made for.
    keys_->sources.clear();
    return *keys_;
}

// Files the key at `at` in the index. An integer key goes to the array part when it lies inside it
// or right after its end; further integer keys wait in the hash map and move into the array part
// as soon as it reaches them, so that the hash map never holds a key at or below the array's end + 1.
void Table::place(Keys& keys, uint32_t at) {
    const Value& key = keys.order[at];
    if (key.isInteger()) {
        int64_t position = key.toInteger();
        auto& positions = keys.positions;
        if (inArray(position, positions.size())) {
            positions[static_cast<size_t>(position - 1)] = at;
            return;
        }
        if (position >= 1 && static_cast<uint64_t>(position) == positions.size() + 1) {
            positions.push_back(at);
            while (!keys.others.empty()) {
                auto it = keys.others.find(Value(static_cast<int64_t>(positions.size() + 1)));
                if (it == keys.others.end()) break;
                positions.push_back(it->second);
                keys.others.erase(it);
            }
            return;
        }
    }
    keys.others.insert_or_assign(key, at);
}

Value Table::get(const Value& key) const {
    uint32_t at = find(key);
    return at == kAbsent ? Value() : valueAt(at);
}

void Table::set(const Value& key, Value value) {
    // A NaN equals nothing, itself included: as a key it could never be found again.
    if (key.isNil() || (key.isReal() && std::isnan(key.toNumber()))) return;
    stopRepeating();
    int64_t position = 0;
    bool whole = wholeKey(key, position);
    uint32_t at = whole ? findPosition(position) : find(key);
    if (value.isNil()) {
        if (at != kAbsent) remove(at);
        return;
    }
    if (at != kAbsent) {
        values_[at] = std::move(value);
        return;
    }
    Keys& keys = ownKeys();
    at = static_cast<uint32_t>(values_.size());
    if (whole)
        keys.order.emplace_back(position);
    else
        keys.order.push_back(key);
    values_.push_back(std::move(value));
    place(keys, at);
    if (whole && position == static_cast<int64_t>(border_ + 1)) {
        ++border_;
        while (border_ < keys.positions.size() && keys.positions[border_] != kAbsent) ++border_;
    }
}

// Later fields move up one place, so the order stays the insertion order of the fields left.
void Table::remove(uint32_t at) {
    stopRepeating();
    Keys& keys = ownKeys();
    const Value& key = keys.order[at];
    int64_t position = key.isInteger() ? key.toInteger() : 0;
    if (key.isInteger() && inArray(position, keys.positions.size()))
        keys.positions[static_cast<size_t>(position - 1)] = kAbsent;
    else
        keys.others.erase(key);
    if (key.isInteger() && inArray(position, border_)) border_ = static_cast<size_t>(position - 1);
    keys.order.erase(keys.order.begin() + static_cast<std::ptrdiff_t>(at));
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto i = at; i < values_.size(); ++i) place(keys, i);
}

void Table::reserve(size_t fields) {
    stopRepeating();
    values_.reserve(fields);
    if (!keys_ || keys_.use_count() == 1) ownKeys().order.reserve(fields);
}

void Table::setLike(const Table& shape, std::vector<Value> values) { setLike(shape, std::span<Value>(values)); }

void Table::setLike(const Table& shape, std::span<Value> values) {
    size_t count = std::min(values.size(), shape.size());
    bool share = &shape != this && empty() && values.size() == shape.size();
    for (size_t i = 0; share && i < count; ++i) share = !values[i].isNil();
    if (share) {
        values_.assign(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
        keys_ = shape.keys_;
        border_ = shape.border_;
        return;
    }
    // The keys are taken first: setting them may move the fields of `shape` when it is this table.
    std::vector<Value> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i) keys.push_back(shape.keys_->order[i]);
    reserve(size() + count);
    for (size_t i = 0; i < count; ++i) set(keys[i], std::move(values[i]));
}

void Table::repeatValues(std::vector<uint32_t> sources) {
    if (sources.size() != size() || empty()) return;
    stopRepeating();
    ownKeys().sources = std::move(sources);
}

void Table::setRepeating(const Table& shape, std::vector<Value> values) {
    setRepeating(shape, std::span<Value>(values));
}

void Table::setRepeating(const Table& shape, std::span<Value> values) {
    bool repeat = &shape != this && empty() && !shape.empty() && shape.keys_->sources.size() == shape.size();
    if (repeat) {
        // Every field's place must hold a value: when none of the values is nil, it is enough that
        // every place lies among them.
        const auto& sources = shape.keys_->sources;
        uint32_t last = 0;
        for (uint32_t source : sources) last = std::max(last, source);
        bool anyNil = std::any_of(values.begin(), values.end(), [](const Value& v) { return v.isNil(); });
        repeat = last < values.size() &&
                 (!anyNil || std::all_of(sources.begin(), sources.end(), [&](uint32_t s) { return !values[s].isNil(); }));
    }
    if (repeat) {
        values_.assign(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
        keys_ = shape.keys_;
        border_ = shape.border_;
        repeating_ = true;
        return;
    }
    if (shape.empty() || shape.keys_->sources.size() != shape.size()) {
        setLike(shape, values);
        return;
    }
    std::vector<Value> fields;
    fields.reserve(shape.size());
    for (uint32_t source : shape.keys_->sources) fields.push_back(source < values.size() ? values[source] : Value());
    setLike(shape, std::move(fields));
}

void Table::stopRepeating() {
    if (!repeating_) return;
    repeating_ = false;
    decltype(values_) fields(values_.get_allocator());
    fields.reserve(keys_->sources.size());
    for (uint32_t source : keys_->sources) fields.push_back(values_[source]);
    values_ = std::move(fields);
}

void Table::clear() {
    values_.clear();
    keys_.reset();
    border_ = 0;
    repeating_ = false;
}

}  // namespace rpg
