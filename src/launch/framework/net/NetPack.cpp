/*
 * Fills the caller's buffer from the packet, or with zeros without a reader.
 */
#include "launch/framework/net/NetPack.h"

#include <cstring>

namespace rpg {

void NetPackReader::ReadRawData(void* buf, size_t bytes) {
    if (reader) reader->readRaw(buf, bytes);
    else if (bytes) std::memset(buf, 0, bytes);
}

}  // namespace rpg
