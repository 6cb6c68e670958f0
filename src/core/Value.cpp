#include "core/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/NumberText.h"

namespace rpg {

Value::Value(std::shared_ptr<Table> t) {
    if (t) v_ = std::move(t);
}

Value::Value(NativeFunction f) {
    if (f) v_ = std::make_shared<FunctionBox>(FunctionBox{std::move(f)});
}

Value::Value(Object* o) {
    if (o) v_ = ObjectRef(o);
}

Value Value::table() { return Value(std::make_shared<Table>()); }

Value Value::list(std::initializer_list<Value> items) {
    Value t = table();
    for (const auto& item : items) t.push(item);
    return t;
}

Value Value::record(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    Value t = table();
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
        case Type::Object: return std::hash<const void*>()(std::get<ObjectRef>(v_).identity());
    }
    return 0;
}

// A real with a whole value is filed under the integer key, so t[1] and t[1.0] are one field.
Value Table::normalise(const Value& key) {
    if (key.isReal()) {
        double d = key.toNumber();
        double whole;
        if (std::modf(d, &whole) == 0.0 && std::fabs(d) < 9.2e18) return Value(static_cast<int64_t>(d));
    }
    return key;
}

Value Table::get(const Value& key) const {
    auto it = index_.find(normalise(key));
    return it == index_.end() ? Value() : entries_[it->second].second;
}

void Table::set(const Value& rawKey, Value value) {
    // A NaN equals nothing, itself included: as a key it could never be found again.
    if (rawKey.isNil() || (rawKey.isReal() && std::isnan(rawKey.toNumber()))) return;
    Value key = normalise(rawKey);
    auto it = index_.find(key);
    if (value.isNil()) {
        if (it == index_.end()) return;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        if (key.isInteger() && key.toInteger() >= 1 && static_cast<size_t>(key.toInteger()) <= border_)
            border_ = static_cast<size_t>(key.toInteger()) - 1;
        return;
    }
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    if (key.isInteger() && key.toInteger() == static_cast<int64_t>(border_ + 1)) {
        ++border_;
        while (index_.count(Value(static_cast<int64_t>(border_ + 1)))) ++border_;
    }
}

void Table::clear() {
    entries_.clear();
    index_.clear();
    border_ = 0;
}

}  // namespace rpg
