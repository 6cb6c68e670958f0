/*
 * Builds and reads little-endian packet bodies, ties a network service's callbacks to the engine's
 * frame, and logs network text. Writes claim room at the end of one buffer; an overlong text
 * records an error and adds nothing, yet later writes still append, so the caller checks for
 * failure before sending. Reads move a position forward, and the first failure pushes it to the
 * end, which makes the later reads fail too.
 */
#include "engine/Packet.h"

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

void PacketWriter::writeText(std::string_view s, size_t max, int prefix, const char* form) {
    // The limit is inclusive: 1024 bytes still fit a String1024, 1025 do not.
    if (s.size() > max) {
        if (error_.empty())
            error_ = "text of " + std::to_string(s.size()) + " bytes over " + form + " (" + std::to_string(max) + ")";
        return;
    }
    // The length and the bytes in one claim.
    uint8_t* at = claim(static_cast<size_t>(prefix) + s.size());
    if (prefix == 2) {
        uint16_t n = packetdetail::littleEndian(static_cast<uint16_t>(s.size()));
        std::memcpy(at, &n, 2);
    } else {
        uint32_t n = packetdetail::littleEndian(static_cast<uint32_t>(s.size()));
        std::memcpy(at, &n, 4);
    }
    if (!s.empty()) std::memcpy(at + prefix, s.data(), s.size());
}

void PacketWriter::writeRaw(const void* data, size_t bytes) {
    if (bytes == 0) return;
    std::memcpy(claim(bytes), data, bytes);
}

void PacketWriter::grow(size_t n) {
    // The room grows with what was written, as a vector's capacity does, so a writer that takes
    // packet after packet (a send queue) grows a few times and then writes into its room alone;
    // a small message fits the first step.
    constexpr size_t kRoomStep = 128;
    // With 1000 bytes used and 4 asked for, the largest of 4, 128 and 500 wins, so the buffer
    // becomes 1500 bytes.
    bytes_.resize(used_ + std::max({n, kRoomStep, used_ / 2}));
}

void PacketWriter::dropFront(size_t count) {
    count = std::min(count, used_);
    if (count == 0) return;
    // The two ranges can overlap, which memcpy does not allow.
    std::memmove(bytes_.data(), bytes_.data() + count, used_ - count);
    used_ -= count;
}

void PacketReader::markMalformed(const std::string& why) {
    if (error_.empty()) error_ = why.empty() ? "malformed" : why;
    pos_ = size_;
}

void PacketReader::readPastEnd(size_t width) {
    if (malformed()) return;
    markMalformed("read of " + std::to_string(width) + " bytes at " + std::to_string(pos_) + " past the end (" +
                  std::to_string(size_) + " bytes)");
}

void PacketReader::takeText(size_t max, int prefix, const char* form, std::string* out) {
    if (out) out->clear();
    // The inline path left the position before the length, so it is read again here.
    uint64_t n = prefix == 2 ? getLE<uint16_t>() : getLE<uint32_t>();
    if (malformed()) return;
    if (n > max) {
        markMalformed(std::string(form) + " of " + std::to_string(n) + " bytes over its limit");
        return;
    }
    if (n > remaining()) {
        markMalformed(std::string(form) + " of " + std::to_string(n) + " bytes with " + std::to_string(remaining()) +
                      " left");
        return;
    }
    if (out) out->assign(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
}

void PacketReader::readRaw(void* out, size_t bytes) {
    if (bytes == 0) return;
    if (malformed() || remaining() < bytes) {
        // The caller's buffer is filled even on failure, so it never keeps stale bytes.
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
    // Dividing avoids the overflow that count * each could give: with 100 bytes left and 8 per
    // item, 12 passes and 13 fails.
    if (count > remaining() / each) {
        markMalformed("count " + std::to_string(count) + " with " + std::to_string(remaining()) + " bytes left");
        return false;
    }
    return true;
}

PolledStages::PolledStages(std::function<void()> poll, std::function<void(std::vector<::pollfd>&, int&)> wait,
                           std::function<void()> finish)
    : generation_(engineGeneration()) {
    poll_ = engine().addPoller(std::move(poll));
    wait_ = engine().addWaitSource(std::move(wait));
    if (finish) finish_ = engine().addAnimator([f = std::move(finish)](int64_t) { f(); });
}

PolledStages::~PolledStages() {
    // The stage ids belong to the engine they were added to; in a replaced engine they could name
    // other stages.
    if (generation_ != engineGeneration()) return;
    engine().removeStage(poll_);
    engine().removeStage(wait_);
    if (finish_) engine().removeStage(finish_);
}

void logNetLine(LogLevel level, const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size() + 4);
    for (char c : text) {
        // Doubled so that the log's formatting gives back one: "50%" is passed on as "50%%".
        if (c == '%') escaped += '%';
        escaped += c;
    }
    engine().log().write(level, escaped);
}

}  // namespace rpg::engine
