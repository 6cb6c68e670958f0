#include "engine/Packet.h"

#include <cstring>

#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

void PacketWriter::putLE(uint64_t v, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PacketWriter::writeF32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    putLE(bits, 4);
}

void PacketWriter::writeF64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    putLE(bits, 8);
}

void PacketWriter::writeText(std::string_view s, size_t max, int prefix, const char* form) {
    if (s.size() > max) {
        if (error_.empty())
            error_ = "text of " + std::to_string(s.size()) + " bytes over " + form + " (" + std::to_string(max) + ")";
        return;
    }
    putLE(s.size(), prefix);
    writeRaw(s.data(), s.size());
}

void PacketWriter::writeRaw(const void* data, size_t bytes) {
    if (bytes == 0) return;
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + bytes);
}

void PacketReader::markMalformed(const std::string& why) {
    if (error_.empty()) error_ = why.empty() ? "malformed" : why;
    pos_ = size_;
}

uint64_t PacketReader::getLE(int width) {
    if (malformed()) return 0;
    if (remaining() < static_cast<size_t>(width)) {
        markMalformed("read of " + std::to_string(width) + " bytes at " + std::to_string(pos_) + " past the end (" +
                      std::to_string(size_) + " bytes)");
        return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += width;
    return v;
}

float PacketReader::readF32() {
    auto bits = static_cast<uint32_t>(getLE(4));
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double PacketReader::readF64() {
    uint64_t bits = getLE(8);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string PacketReader::readText(size_t max, int prefix, const char* form) {
    uint64_t n = getLE(prefix);
    if (malformed()) return {};
    if (n > max) {
        markMalformed(std::string(form) + " of " + std::to_string(n) + " bytes over its limit");
        return {};
    }
    if (n > remaining()) {
        markMalformed(std::string(form) + " of " + std::to_string(n) + " bytes with " + std::to_string(remaining()) +
                      " left");
        return {};
    }
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
}

void PacketReader::readRaw(void* out, size_t bytes) {
    if (bytes == 0) return;
    if (malformed() || remaining() < bytes) {
        std::memset(out, 0, bytes);
        if (!malformed()) markMalformed("raw data of " + std::to_string(bytes) + " bytes past the end");
        return;
    }
    std::memcpy(out, data_ + pos_, bytes);
    pos_ += bytes;
}

bool PacketReader::checkCount(uint64_t count, size_t minItemBytes) {
    if (malformed()) return false;
    size_t each = minItemBytes ? minItemBytes : 1;
    if (count > remaining() / each) {
        markMalformed("count " + std::to_string(count) + " with " + std::to_string(remaining()) + " bytes left");
        return false;
    }
    return true;
}

PolledStages::PolledStages(std::function<void()> poll, std::function<void(std::vector<::pollfd>&, int&)> wait)
    : generation_(engineGeneration()) {
    poll_ = engine().addPoller(std::move(poll));
    wait_ = engine().addWaitSource(std::move(wait));
}

PolledStages::~PolledStages() {
    if (generation_ != engineGeneration()) return;
    engine().removeStage(poll_);
    engine().removeStage(wait_);
}

void logNetLine(LogLevel level, const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size() + 4);
    for (char c : text) {
        if (c == '%') escaped += '%';
        escaped += c;
    }
    engine().log().write(level, escaped);
}

}  // namespace rpg::engine
