#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogDevice.h"

struct pollfd;

namespace rpg::engine {

// The wire types of a packet body (docs/network.md): every number little-endian, a boolean one
// byte, texts as a length prefix and their bytes. A text longer than its form allows is never
// written: the writer keeps its first failure, and the packet must not be sent.
inline constexpr size_t kString1024Max = 1024;
inline constexpr size_t kString64kMax = 64 * 1024;

namespace packetdetail {
// The value with its bytes in little-endian order, for a host that stores them the other way.
template <class U>
U littleEndian(U v) {
    if constexpr (std::endian::native == std::endian::little) {
        return v;
    } else {
        U out = 0;
        for (size_t i = 0; i < sizeof(U); ++i) out = static_cast<U>(out << 8 | ((v >> (8 * i)) & 0xFF));
        return out;
    }
}
}  // namespace packetdetail

class PacketWriter {
public:
    void writeI8(int8_t v) { putLE(static_cast<uint8_t>(v)); }
    void writeU8(uint8_t v) { putLE(v); }
    void writeI16(int16_t v) { putLE(static_cast<uint16_t>(v)); }
    void writeU16(uint16_t v) { putLE(v); }
    void writeI32(int32_t v) { putLE(static_cast<uint32_t>(v)); }
    void writeU32(uint32_t v) { putLE(v); }
    void writeF32(float v) { putLE(std::bit_cast<uint32_t>(v)); }
    void writeF64(double v) { putLE(std::bit_cast<uint64_t>(v)); }
    void writeI64(int64_t v) { putLE(static_cast<uint64_t>(v)); }
    void writeBool(bool v) { putLE(static_cast<uint8_t>(v ? 1 : 0)); }
    // String1024: a 16-bit length, then the bytes. String64k: a 32-bit length, then the bytes.
    void writeString1024(std::string_view s) { writeText(s, kString1024Max, 2, "String1024"); }
    void writeString64k(std::string_view s) { writeText(s, kString64kMax, 4, "String64k"); }
    void writeRaw(const void* data, size_t bytes);

    const std::vector<uint8_t>& bytes() const {
        trim();
        return bytes_;
    }
    size_t size() const { return used_; }
    bool failed() const { return !error_.empty(); }
    // Why the packet must not be sent, or the empty text.
    const std::string& error() const { return error_; }
    // Forgets what was written; the room made for it stays for the next packet.
    void clear() {
        used_ = 0;
        error_.clear();
    }
    // Room for `bytes` more bytes, made at once, so that the writes that follow do not grow the
    // buffer field by field.
    void reserve(size_t bytes) {
        if (bytes_.size() - used_ < bytes) grow(bytes);
    }
    // A send queue is a writer that packets are written onto in turn: it fills in a length once a
    // body is known and transforms bodies in place (`data`), drops a packet that is not sent with
    // any failure in it (`cutTo`), and drops the front once the socket has taken it (`dropFront`).
    // The room made stays in each case.
    uint8_t* data() { return bytes_.data(); }
    void cutTo(size_t size) {
        if (size < used_) used_ = size;
        error_.clear();
    }
    void dropFront(size_t count);

private:
    // Every field goes through here, so it stays inline: a check of the room and one store of the
    // whole width.
    template <class U>
    void putLE(U v) {
        v = packetdetail::littleEndian(v);
        std::memcpy(claim(sizeof v), &v, sizeof v);
    }
    // The next `n` bytes of the packet, to be written at once.
    uint8_t* claim(size_t n) {
        reserve(n);
        uint8_t* at = bytes_.data() + used_;
        used_ += n;
        return at;
    }
    // Makes room for at least `n` more bytes, and some beyond for the fields that follow.
    void grow(size_t n);
    // The buffer runs ahead of what was written by the room made; it is cut back to the written
    // bytes whenever they are handed out.
    void trim() const {
        if (bytes_.size() != used_) bytes_.resize(used_);
    }
    void writeText(std::string_view s, size_t max, int prefix, const char* form);
    mutable std::vector<uint8_t> bytes_;
    size_t used_ = 0;
    std::string error_;
};

// A bounds-checked view of one packet body. A read past the end, a text longer than its form or
// than the bytes left, or a count that the bytes left cannot hold marks the packet malformed; from
// then on every read gives zero or the empty text, and the packet is dropped by whoever handles it.
class PacketReader {
public:
    PacketReader() = default;
    PacketReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    int8_t readI8() { return static_cast<int8_t>(getLE<uint8_t>()); }
    uint8_t readU8() { return getLE<uint8_t>(); }
    int16_t readI16() { return static_cast<int16_t>(getLE<uint16_t>()); }
    uint16_t readU16() { return getLE<uint16_t>(); }
    int32_t readI32() { return static_cast<int32_t>(getLE<uint32_t>()); }
    uint32_t readU32() { return getLE<uint32_t>(); }
    float readF32() { return std::bit_cast<float>(getLE<uint32_t>()); }
    double readF64() { return std::bit_cast<double>(getLE<uint64_t>()); }
    int64_t readI64() { return static_cast<int64_t>(getLE<uint64_t>()); }
    // Any byte but 0 reads as true.
    bool readBool() { return getLE<uint8_t>() != 0; }
    std::string readString1024() {
        std::string s;
        readString1024(s);
        return s;
    }
    std::string readString64k() {
        std::string s;
        readString64k(s);
        return s;
    }
    // The same reads into `out`, which keeps its storage; the empty text when malformed.
    void readString1024(std::string& out) { text<uint16_t>(kString1024Max, "String1024", &out); }
    void readString64k(std::string& out) { text<uint32_t>(kString64kMax, "String64k", &out); }
    // Checks and steps over a text without keeping it.
    void skipString1024() { text<uint16_t>(kString1024Max, "String1024", nullptr); }
    void skipString64k() { text<uint32_t>(kString64kMax, "String64k", nullptr); }
    // Fills `out` with `bytes` bytes, or with zeros when fewer are left.
    void readRaw(void* out, size_t bytes);

    // Whether `count` items of at least `minItemBytes` each can still be in the packet; marks it
    // malformed when not, so a list count from the wire never drives a huge allocation.
    bool checkCount(uint64_t count, size_t minItemBytes);

    size_t size() const { return size_; }
    size_t position() const { return pos_; }
    // Goes back to an earlier position, to read the same bytes again; a malformed packet stays at
    // its end.
    void rewindTo(size_t position) {
        if (!malformed() && position <= pos_) pos_ = position;
    }
    size_t remaining() const { return size_ - pos_; }
    bool malformed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void markMalformed(const std::string& why);

private:
    // Every field goes through here, so it stays inline: one bounds check and one load. Once the
    // packet is malformed nothing remains (the mark moves the position to the end), so every later
    // read takes the slow path too and gives zero.
    template <class U>
    U getLE() {
        if (size_ - pos_ < sizeof(U)) {
            readPastEnd(sizeof(U));
            return 0;
        }
        U v;
        std::memcpy(&v, data_ + pos_, sizeof v);
        pos_ += sizeof v;
        return packetdetail::littleEndian(v);
    }
    void readPastEnd(size_t width);
    // A text with its length of type L: inline while it is whole, else the checked path, which
    // starts over and says what is wrong.
    template <class L>
    void text(size_t max, const char* form, std::string* out) {
        if (size_ - pos_ >= sizeof(L)) {
            L n;
            std::memcpy(&n, data_ + pos_, sizeof n);
            const size_t length = packetdetail::littleEndian(n);
            if (length <= max && length <= size_ - pos_ - sizeof(L)) {
                if (out) out->assign(reinterpret_cast<const char*>(data_ + pos_ + sizeof(L)), length);
                pos_ += sizeof(L) + length;
                return;
            }
        }
        takeText(max, static_cast<int>(sizeof(L)), form, out);
    }
    void takeText(size_t max, int prefix, const char* form, std::string* out);
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    std::string error_;
};

// The frame stages of a polled network service (a poller, a wait source and, when given, a finish
// that runs in the frame's last stage), removed with the service unless the engine they were added
// to has been replaced meanwhile.
class PolledStages {
public:
    PolledStages(std::function<void()> poll, std::function<void(std::vector<::pollfd>&, int&)> wait,
                 std::function<void()> finish = nullptr);
    ~PolledStages();
    PolledStages(const PolledStages&) = delete;
    PolledStages& operator=(const PolledStages&) = delete;

private:
    int poll_ = 0, wait_ = 0, finish_ = 0;
    uint64_t generation_ = 0;
};

// Writes a line made by the networking code to the log device as it stands ("%" included).
void logNetLine(LogLevel level, const std::string& text);

}  // namespace rpg::engine
