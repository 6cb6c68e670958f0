#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Value.h"
#include "launch/framework/net/NetPack.h"

namespace rpg {

// A text field sent as String64k; a plain std::string field is sent as String1024.
struct String64k : std::string {
    String64k() = default;
    String64k(std::string s) : std::string(std::move(s)) {}
    String64k(const char* s) : std::string(s) {}
};

// A message lists its fields once, by name, in wire order:
//     template <class V> void fields(V& v) { v("equipId", equipId); v("stonePos", stonePos); }
// and the visitors below write, read and dump them from that one list. A field is a whole number
// of the wire widths (int8_t Char ... uint32_t UInt), float, double, bool, std::string, String64k,
// std::array<uint8_t, N> (raw data), a std::vector of any of these (a UInt count, then the items),
// or a struct with its own `fields`.
namespace netfields {

struct AnyVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};
template <class T>
concept Record = requires(T& t, AnyVisitor& v) { t.fields(v); };

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsRawArray : std::false_type {};
template <size_t N>
struct IsRawArray<std::array<uint8_t, N>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
size_t minWireBytes();

struct MinBytesVisitor {
    size_t bytes = 0;
    template <class T>
    void operator()(const char*, T&) {
        bytes += minWireBytes<T>();
    }
};

// The fewest bytes an item of T takes on the wire, to check a list count against the bytes left.
template <class T>
size_t minWireBytes() {
    if constexpr (std::is_same_v<T, String64k>) return 4;
    else if constexpr (std::is_same_v<T, std::string>) return 2;
    else if constexpr (std::is_arithmetic_v<T>) return sizeof(T);
    else if constexpr (IsRawArray<T>::value) return std::tuple_size_v<T>;
    else if constexpr (IsVector<T>::value) return 4;
    else if constexpr (Record<T>) {
        T probe{};
        MinBytesVisitor v;
        probe.fields(v);
        return v.bytes;
    } else {
        static_assert(kUnsupported<T>, "not a wire type");
        return 0;
    }
}

struct PackVisitor {
    NetPackWriter& w;

    template <class T>
    void operator()(const char*, T& field) {
        put(field);
    }
    template <class T>
    void put(T& v) {
        if constexpr (std::is_same_v<T, bool>) w.WriteBool(v);
        else if constexpr (std::is_same_v<T, int8_t>) w.WriteChar(v);
        else if constexpr (std::is_same_v<T, uint8_t>) w.WriteUChar(v);
        else if constexpr (std::is_same_v<T, int16_t>) w.WriteShort(v);
        else if constexpr (std::is_same_v<T, uint16_t>) w.WriteUShort(v);
        else if constexpr (std::is_same_v<T, int32_t>) w.WriteInt(v);
        else if constexpr (std::is_same_v<T, uint32_t>) w.WriteUInt(v);
        else if constexpr (std::is_same_v<T, float>) w.WriteFloat(v);
        else if constexpr (std::is_same_v<T, double>) w.WriteDouble(v);
        else if constexpr (std::is_same_v<T, int64_t>) w.WriteInt64(v);
        else if constexpr (std::is_same_v<T, String64k>) w.WriteString64k(v);
        else if constexpr (std::is_same_v<T, std::string>) w.WriteString1024(v);
        else if constexpr (IsRawArray<T>::value) w.WriteRawData(v.data(), v.size());
        else if constexpr (IsVector<T>::value) {
            w.WriteUInt(static_cast<uint32_t>(v.size()));
            for (auto& item : v) put(item);
        } else if constexpr (Record<T>) v.fields(*this);
        else static_assert(kUnsupported<T>, "not a wire type");
    }
};

// Reads the fields in place; with `probe` on it reads into throw-away copies, so a packet can be
// checked whole before anything it holds is kept.
struct ReadVisitor {
    NetPackReader& r;
    bool probe = false;

    template <class T>
    void operator()(const char*, T& field) {
        if (!probe) return get(field);
        // A text is only checked and stepped over: the check needs no copy of it.
        if constexpr (std::is_same_v<T, String64k>) {
            if (r.reader) r.reader->skipString64k();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (r.reader) r.reader->skipString1024();
        } else {
            T scratch{};
            get(scratch);
        }
    }
    template <class T>
    void get(T& v) {
        if constexpr (std::is_same_v<T, bool>) v = r.ReadBool();
        else if constexpr (std::is_same_v<T, int8_t>) v = r.ReadChar();
        else if constexpr (std::is_same_v<T, uint8_t>) v = r.ReadUChar();
        else if constexpr (std::is_same_v<T, int16_t>) v = r.ReadShort();
        else if constexpr (std::is_same_v<T, uint16_t>) v = r.ReadUShort();
        else if constexpr (std::is_same_v<T, int32_t>) v = r.ReadInt();
        else if constexpr (std::is_same_v<T, uint32_t>) v = r.ReadUInt();
        else if constexpr (std::is_same_v<T, float>) v = r.ReadFloat();
        else if constexpr (std::is_same_v<T, double>) v = r.ReadDouble();
        else if constexpr (std::is_same_v<T, int64_t>) v = r.ReadInt64();
        else if constexpr (std::is_same_v<T, String64k>) r.reader ? r.reader->readString64k(v) : v.clear();
        else if constexpr (std::is_same_v<T, std::string>) r.reader ? r.reader->readString1024(v) : v.clear();
        else if constexpr (IsRawArray<T>::value) r.ReadRawData(v.data(), v.size());
        else if constexpr (IsVector<T>::value) {
            uint32_t count = r.ReadUInt();
            v.clear();
            if (r.malformed() || !r.reader->checkCount(count, minWireBytes<typename T::value_type>())) return;
            v.resize(count);
            for (auto& item : v) {
                get(item);
                if (r.malformed()) return;
            }
        } else if constexpr (Record<T>) v.fields(*this);
        else static_assert(kUnsupported<T>, "not a wire type");
    }
};

// The fields as a record of name and value, in their order, for dumps and event records.
struct RecordVisitor {
    Value record = Value::table();

    template <class T>
    void operator()(const char* name, T& field) {
        record.set(name, toValue(field));
    }
    template <class T>
    static Value toValue(T& v) {
        if constexpr (std::is_same_v<T, bool>) return Value(v);
        else if constexpr (std::is_floating_point_v<T>) return Value(static_cast<double>(v));
        else if constexpr (std::is_arithmetic_v<T>) return Value(static_cast<int64_t>(v));
        else if constexpr (std::is_same_v<T, String64k> || std::is_same_v<T, std::string>)
            return Value(static_cast<const std::string&>(v));
        else if constexpr (IsRawArray<T>::value || IsVector<T>::value) {
            Value list = Value::table();
            for (auto& item : v) list.push(toValue(item));
            return list;
        } else if constexpr (Record<T>) {
            RecordVisitor inner;
            v.fields(inner);
            return inner.record;
        } else {
            static_assert(kUnsupported<T>, "not a wire type");
            return Value();
        }
    }
};

// Reads the fields of `record` only when the whole packet reads cleanly: a first pass checks it
// into scratch copies, and only then, read again from the same start, are the fields overwritten.
// A malformed packet leaves every field as it was and the reader marked malformed.
template <class R>
void unpackChecked(R& record, NetPackReader& r) {
    if (!r.reader || r.reader->malformed()) return;
    const size_t start = r.reader->position();
    ReadVisitor probe{r, true};
    record.fields(probe);
    if (r.reader->malformed()) return;
    r.reader->rewindTo(start);
    ReadVisitor commit{r, false};
    record.fields(commit);
}

}  // namespace netfields
}  // namespace rpg
