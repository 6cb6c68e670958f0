#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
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
class Value;

using NativeFunction = std::function<Value(std::span<const Value>)>;

// A non-owning reference to an object of the class model that knows when the object is gone.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(Object* object) : life_(object ? object->life() : nullptr) {}
    Object* get() const { return life_ ? life_->object : nullptr; }
    bool operator==(const ObjectRef& o) const { return life_ == o.life_; }
    const ObjectLife* identity() const { return life_.get(); }

private:
    std::shared_ptr<ObjectLife> life_;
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

// A table keeps its fields in insertion order; positions 1..len() form its list part.
class Table {
public:
    using Entry = std::pair<Value, Value>;

    Value get(const Value& key) const;
    bool contains(const Value& key) const { return index_.count(normalise(key)) != 0; }
    void set(const Value& key, Value value);
    void push(Value value) { set(Value(static_cast<int64_t>(border_ + 1)), std::move(value)); }
    size_t len() const { return border_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    static Value normalise(const Value& key);
    std::vector<Entry> entries_;
    std::unordered_map<Value, size_t, ValueHash> index_;
    size_t border_ = 0;
};

}  // namespace rpg
