#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Packet.h"

namespace rpg {

// The typed writes a message's `pack` makes on the platform packet being built. The wire form of
// each type is the platform packet's (docs/network.md).
class NetPackWriter {
public:
    void setWriter(engine::PacketWriter* w) { writer = w; }

    void WriteChar(int8_t v) { if (writer) writer->writeI8(v); }
    void WriteUChar(uint8_t v) { if (writer) writer->writeU8(v); }
    void WriteShort(int16_t v) { if (writer) writer->writeI16(v); }
    void WriteUShort(uint16_t v) { if (writer) writer->writeU16(v); }
    void WriteInt(int32_t v) { if (writer) writer->writeI32(v); }
    void WriteUInt(uint32_t v) { if (writer) writer->writeU32(v); }
    void WriteFloat(float v) { if (writer) writer->writeF32(v); }
    void WriteDouble(double v) { if (writer) writer->writeF64(v); }
    void WriteInt64(int64_t v) { if (writer) writer->writeI64(v); }
    void WriteBool(bool v) { if (writer) writer->writeBool(v); }
    // A text over the form's limit is not written, and the packet is not sent.
    void WriteString1024(std::string_view v) { if (writer) writer->writeString1024(v); }
    void WriteString64k(std::string_view v) { if (writer) writer->writeString64k(v); }
    void WriteRawData(const void* data, size_t bytes) { if (writer) writer->writeRaw(data, bytes); }

    engine::PacketWriter* writer = nullptr;
};

// The typed reads a message's `unpack` makes on the packet being handled. A read past the end of
// the packet gives zero or the empty text and marks the packet malformed, so it is dropped.
class NetPackReader {
public:
    void setReader(engine::PacketReader* r) { reader = r; }

    int8_t ReadChar() { return reader ? reader->readI8() : 0; }
    uint8_t ReadUChar() { return reader ? reader->readU8() : 0; }
    int16_t ReadShort() { return reader ? reader->readI16() : 0; }
    uint16_t ReadUShort() { return reader ? reader->readU16() : 0; }
    int32_t ReadInt() { return reader ? reader->readI32() : 0; }
    uint32_t ReadUInt() { return reader ? reader->readU32() : 0; }
    float ReadFloat() { return reader ? reader->readF32() : 0.0f; }
    double ReadDouble() { return reader ? reader->readF64() : 0.0; }
    int64_t ReadInt64() { return reader ? reader->readI64() : 0; }
    bool ReadBool() { return reader ? reader->readBool() : false; }
    std::string ReadString1024() { return reader ? reader->readString1024() : std::string(); }
    std::string ReadString64k() { return reader ? reader->readString64k() : std::string(); }
    void ReadRawData(void* buf, size_t bytes);

    bool malformed() const { return !reader || reader->malformed(); }

    engine::PacketReader* reader = nullptr;
};

}  // namespace rpg
