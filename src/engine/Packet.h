#pragma once
#include <cstddef>
#include <cstdint>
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

class PacketWriter {
public:
    void writeI8(int8_t v) { putLE(static_cast<uint8_t>(v), 1); }
    void writeU8(uint8_t v) { putLE(v, 1); }
    void writeI16(int16_t v) { putLE(static_cast<uint16_t>(v), 2); }
    void writeU16(uint16_t v) { putLE(v, 2); }
    void writeI32(int32_t v) { putLE(static_cast<uint32_t>(v), 4); }
    void writeU32(uint32_t v) { putLE(v, 4); }
    void writeF32(float v);
    void writeF64(double v);
    void writeBool(bool v) { putLE(v ? 1 : 0, 1); }
    // String1024: a 16-bit length, then the bytes. String64k: a 32-bit length, then the bytes.
    void writeString1024(std::string_view s) { writeText(s, kString1024Max, 2, "String1024"); }
    void writeString64k(std::string_view s) { writeText(s, kString64kMax, 4, "String64k"); }
    void writeRaw(const void* data, size_t bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }
    bool failed() const { return !error_.empty(); }
    // Why the packet must not be sent, or the empty text.
    const std::string& error() const { return error_; }
    void clear() {
        bytes_.clear();
        error_.clear();
    }

private:
    void putLE(uint64_t v, int width);
    void writeText(std::string_view s, size_t max, int prefix, const char* form);
    std::vector<uint8_t> bytes_;
    std::string error_;
};

// A bounds-checked view of one packet body. A read past the end, a text longer than its form or
// than the bytes left, or a count that the bytes left cannot hold marks the packet malformed; from
// then on every read gives zero or the empty text, and the packet is dropped by whoever handles it.
class PacketReader {
public:
    PacketReader() = default;
    PacketReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    int8_t readI8() { return static_cast<int8_t>(getLE(1)); }
    uint8_t readU8() { return static_cast<uint8_t>(getLE(1)); }
    int16_t readI16() { return static_cast<int16_t>(getLE(2)); }
    uint16_t readU16() { return static_cast<uint16_t>(getLE(2)); }
    int32_t readI32() { return static_cast<int32_t>(getLE(4)); }
    uint32_t readU32() { return static_cast<uint32_t>(getLE(4)); }
    float readF32();
    double readF64();
    // Any byte but 0 reads as true.
    bool readBool() { return getLE(1) != 0; }
    std::string readString1024() { return readText(kString1024Max, 2, "String1024"); }
    std::string readString64k() { return readText(kString64kMax, 4, "String64k"); }
    // Fills `out` with `bytes` bytes, or with zeros when fewer are left.
    void readRaw(void* out, size_t bytes);

    // Whether `count` items of at least `minItemBytes` each can still be in the packet; marks it
    // malformed when not, so a list count from the wire never drives a huge allocation.
    bool checkCount(uint64_t count, size_t minItemBytes);

    size_t size() const { return size_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return size_ - pos_; }
    bool malformed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void markMalformed(const std::string& why);

private:
    uint64_t getLE(int width);
    std::string readText(size_t max, int prefix, const char* form);
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    std::string error_;
};

// The two frame stages of a polled network service (a poller and a wait source), removed with the
// service unless the engine they were added to has been replaced meanwhile.
class PolledStages {
public:
    PolledStages(std::function<void()> poll, std::function<void(std::vector<::pollfd>&, int&)> wait);
    ~PolledStages();
    PolledStages(const PolledStages&) = delete;
    PolledStages& operator=(const PolledStages&) = delete;

private:
    int poll_ = 0, wait_ = 0;
    uint64_t generation_ = 0;
};

// Writes a line made by the networking code to the log device as it stands ("%" included).
void logNetLine(LogLevel level, const std::string& text);

}  // namespace rpg::engine
