#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/Object.h"

namespace rpg {

class Table;
class TableArena;
class Value;

using NativeFunction = std::function<Value(std::span<const Value>)>;

// A non-owning reference to an object of the class model that knows when the object is gone: the
// object's slot and its generation there, so it copies as two numbers and resolves without a
// look-up.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(Object* object)
        : slot_(object ? object->slotIndex() : 0), generation_(object ? object->slotGeneration() : 0) {}
    Object* get() const { return generation_ ? object_slots::resolve(slot_, generation_) : nullptr; }
    bool operator==(const ObjectRef& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    // Which object the reference was made for (0 for none), also once that object is gone.
    uint64_t identity() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The one dynamic value: nil, boolean, integer, real, text, table (by reference, insertion order
// kept), function (by reference) and a non-owning object reference.
class Value {
public:
    enum class Type { Nil, Boolean, Integer, Real, Text, Table, Function, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int64_t>(i)) {}
    Value(long i) : v_(static_cast<int64_t>(i)) {}
    Value(long long i) : v_(static_cast<int64_t>(i)) {}
    Value(unsigned i) : v_(static_cast<int64_t>(i)) {}
    Value(unsigned long i) : v_(static_cast<int64_t>(i)) {}
    Value(unsigned long long i) : v_(static_cast<int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(float d) : v_(static_cast<double>(d)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(std::shared_ptr<Table> t);
    Value(NativeFunction f);
    Value(Object* o);
    Value(ObjectRef r) : v_(std::move(r)) {}

    // A new empty table.
    static Value table();
    // A table holding the values at positions 1, 2, ...
    static Value list(std::initializer_list<Value> items);
    // A table from name and value pairs, in the order given.
    static Value record(std::initializer_list<std::pair<std::string_view, Value>> fields);
    static Value function(NativeFunction f) { return Value(std::move(f)); }

    Type type() const { return static_cast<Type>(v_.index()); }
    const char* typeName() const;
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isText() const { return type() == Type::Text; }
    bool isTable() const { return type() == Type::Table; }
    bool isFunction() const { return type() == Type::Function; }
    bool isObject() const { return type() == Type::Object; }

    // Everything but nil and false is true.
    bool truthy() const;
    bool asBool() const { return isBool() && std::get<bool>(v_); }
    // Numbers as they are; a text that reads as a number gives that number; anything else the default.
    int64_t toInteger(int64_t fallback = 0) const;
    double toNumber(double fallback = 0) const;
    // The text of a text value, or the empty text.
    const std::string& text() const;
    // The readable form: nil, true, 12, 1.5, the text itself, "table", "function", the class name.
    std::string toString() const;

    // The table behind a table value; null for any other value.
    Table* tablePtr() const;
    std::shared_ptr<Table> tableShared() const;
    // A table value's field, or nil for anything that is no table.
    Value get(const Value& key) const;
    Value operator[](const Value& key) const { return get(key); }
    // Sets a field of a table value (nil removes it); does nothing on other values.
    void set(const Value& key, Value value) const;
    // Appends to a table value at the next position.
    void push(Value value) const;
    // Positions 1..n of a table value hold values; 0 for other values.
    size_t len() const;

    // Calls a function value; calling anything else gives nil.
    Value call(std::span<const Value> args) const;
    Value operator()(std::initializer_list<Value> args) const;

    // The object behind an object reference, or null when it is gone or this is no reference.
    Object* object() const;

    // Equality as the data needs it: numbers by value (1 equals 1.0), texts by content, tables,
    // functions and objects by identity.
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }
    size_t hash() const;

private:
    struct FunctionBox {
        NativeFunction fn;
    };
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Table>,
                 std::shared_ptr<FunctionBox>, ObjectRef>
        v_;
};

struct ValueHash {
    size_t operator()(const Value& v) const { return v.hash(); }
};

namespace table_memory {
// Room for `bytes` bytes from an arena while its scope stands on this thread, else from the heap; and
// the return of a room so taken. An arena gives its memory back to the heap in one step once every
// room taken from it is returned and its scope has ended.
void* take(TableArena* arena, size_t bytes);
void give(TableArena* arena, void* room, size_t bytes);
// The arena of the innermost scope standing on this thread, or null.
TableArena* current();
}  // namespace table_memory

// Memory for a table's values and for the blocks of tables and function values: from the arena
// they were made in, or from the heap when there is none. A copy of a table takes the heap.
template <class T>
class TableAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    TableAllocator() = default;
    explicit TableAllocator(TableArena* arena) : arena_(arena) {}
    template <class U>
    TableAllocator(const TableAllocator<U>& o) : arena_(o.arena()) {}

    T* allocate(size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (!arena_) return std::allocator<T>().allocate(n);
        return static_cast<T*>(table_memory::take(arena_, n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (!arena_)
            std::allocator<T>().deallocate(p, n);
        else
            table_memory::give(arena_, p, n * sizeof(T));
    }
    TableAllocator select_on_container_copy_construction() const { return TableAllocator(); }
    TableArena* arena() const { return arena_; }
    template <class U>
    bool operator==(const TableAllocator<U>& o) const {
        return arena_ == o.arena();
    }

private:
    TableArena* arena_ = nullptr;
};

// While a scope stands, the tables and function values this thread makes through Value::table(),
// Value::function() and Table::make() take their memory from one arena, made for the scope: a
// data file's rows then cost no heap block each, and their memory goes back in one step once the
// last of them is gone. Each table and value still lives as long as it is referenced, as any other;
// one of them kept keeps the arena's memory. Scopes nest; the innermost one serves.
class TableArenaScope {
public:
    TableArenaScope();
    ~TableArenaScope();
    TableArenaScope(const TableArenaScope&) = delete;
    TableArenaScope& operator=(const TableArenaScope&) = delete;

private:
    TableArena* arena_;
    TableArena* outer_;
};

// A table keeps its fields in insertion order; positions 1..len() form its list part. The table
// holds its values in that order; its keys stand in a key storage beside them, which also indexes
// them: integer keys from 1 up through an array of places (the array part), every other key
// through a hash map. Tables of one layout (the rows of a data file) share one key storage, so a
// row costs its values alone; a table copies a shared key storage before it changes its own keys.
// A row that holds each value twice (at its position and under its name) may hold it once: its
// fields then repeat places of its values as its shared key storage tells, until the row changes.
class Table {
public:
    // A field as iteration gives it: its key and its value, both read only.
    using Entry = std::pair<const Value&, const Value&>;

    class Iterator {
    public:
        struct Arrow {
            Entry entry;
            const Entry* operator->() const { return &entry; }
        };
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Entry;
        using pointer = Arrow;

        Iterator() = default;
        Iterator(const Table* table, size_t at) : table_(table), at_(at) {}
        Entry operator*() const { return {table_->keys_->order[at_], table_->valueAt(static_cast<uint32_t>(at_))}; }
        Arrow operator->() const { return Arrow{**this}; }
        Entry operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        Iterator& operator--() { return *this += -1; }
        Iterator& operator+=(difference_type n) {
            at_ = static_cast<size_t>(static_cast<difference_type>(at_) + n);
            return *this;
        }
        Iterator operator+(difference_type n) const { return Iterator(*this) += n; }
        Iterator operator-(difference_type n) const { return Iterator(*this) += -n; }
        difference_type operator-(const Iterator& o) const {
            return static_cast<difference_type>(at_) - static_cast<difference_type>(o.at_);
        }
        bool operator==(const Iterator& o) const { return table_ == o.table_ && at_ == o.at_; }
        bool operator!=(const Iterator& o) const { return !(*this == o); }

    private:
        const Table* table_ = nullptr;
        size_t at_ = 0;
    };

    Table() = default;
    explicit Table(TableAllocator<Value> memory) : values_(memory) {}
    // A new empty table, in the arena of the scope standing on this thread, if any.
    static std::shared_ptr<Table> make();

    Value get(const Value& key) const;
    bool contains(const Value& key) const { return find(key) != kAbsent; }
    void set(const Value& key, Value value);
    void push(Value value) { set(Value(static_cast<int64_t>(border_ + 1)), std::move(value)); }
    size_t len() const { return border_; }
    size_t size() const { return repeating_ ? keys_->order.size() : values_.size(); }
    bool empty() const { return size() == 0; }
    void clear();
    // Makes room for `fields` fields in all, so that filling a table of known size does not grow it
    // step by step.
    void reserve(size_t fields);
    // Sets the keys of `shape`, in its order, to `values` (one per key), just as setting them one by
    // one would. When this table is empty and no value is nil, it shares the key storage of `shape`
    // instead of building its own and takes the vector as its values.
    void setLike(const Table& shape, std::vector<Value> values);
    // The same, moving the values out of `values`, which keeps its room.
    void setLike(const Table& shape, std::span<Value> values);
    // Makes this table a shape for setRepeating: field i of a table made from it holds the value at
    // place sources[i] of the values it is given. This table's own fields stay as they are. Does
    // nothing unless there is one place for each field.
    void repeatValues(std::vector<uint32_t> sources);
    // Gives this table the keys of `shape` (made so by repeatValues) and the fields that repeat
    // `values` as the shape says, as setLike would with the repeated values; a table that holds
    // fields already, or a shape that was not made so, gets them through setLike.
    void setRepeating(const Table& shape, std::vector<Value> values);
    void setRepeating(const Table& shape, std::span<Value> values);

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

private:
    static constexpr uint32_t kAbsent = UINT32_MAX;
    struct Keys {
        std::vector<Value> order;         // the key of each value, in the same order
        std::vector<uint32_t> positions;  // the place of position i + 1 at i, or kAbsent
        std::unordered_map<Value, uint32_t, ValueHash> others;
        std::vector<uint32_t> sources;  // for tables that repeat values: the place of each field's value
    };

    // The place of a key's field, or kAbsent.
    uint32_t find(const Value& key) const;
    uint32_t findPosition(int64_t position) const;
    Keys& ownKeys();
    void remove(uint32_t at);
    static void place(Keys& keys, uint32_t at);
    const Value& valueAt(uint32_t at) const { return values_[repeating_ ? keys_->sources[at] : at]; }
    // Gives each field its own value again, before the table changes.
    void stopRepeating();

    std::vector<Value, TableAllocator<Value>> values_;
    std::shared_ptr<Keys> keys_;  // null while the table has never held a field
    size_t border_ = 0;
    bool repeating_ = false;  // the fields repeat values_ at the places keys_->sources gives
};

}  // namespace rpg
