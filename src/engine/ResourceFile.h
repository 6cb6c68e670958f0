#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rpg::engine {

// What the package, registry and download code share about resource files.

// Resource paths come from downloaded lists, so they are read as relative paths inside a folder:
// backslashes are read as slashes first (the system writes its own paths that way), then an absolute
// path, a drive letter ("c:"), an empty segment and a "." or ".." segment are refused. On success
// `out` holds the path with slashes; on refusal `why` (when given) says what was wrong.
bool normalizeResourcePath(std::string_view in, std::string& out, std::string* why = nullptr);

// The bits of the 64 bytes from `at` that equal `c` (bit i for the byte at + i). The readers of the
// long resource lists test a row's or a path's bytes at once with them; where the build has no such
// masks (kByteMasks false) they go byte by byte.
#if defined(__SSE2__)
constexpr bool kByteMasks = true;
inline uint64_t bytesEqual(const char* at, char c) {
    const __m128i want = _mm_set1_epi8(c);
    uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
        mask |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, want)))} << (16 * i);
    }
    return mask;
}
#else
constexpr bool kByteMasks = false;
inline uint64_t bytesEqual(const char*, char) { return 0; }
#endif

// CRC32 (the zip polynomial), chained: crc32Update(crc32Update(0, a), b) is the CRC of a then b.
uint32_t crc32Update(uint32_t crc, const void* data, size_t size);
// The CRC32 and size of a whole file; false when it cannot be read.
bool crc32OfFile(const std::string& path, uint32_t& crc, uint64_t& size);

// Writes an error line to the engine's log (the text is taken as it is, "%" included).
void logResourceError(const std::string& text);
void logResourceWarning(const std::string& text);

// A test-only switch that makes the N-th file write or rename of the engine fail, so tests can show
// that a failed write never leaves a half file or a moved version behind. Writes are counted per
// call that puts bytes into a file (each received chunk of a download, each saved file); renames
// per rename. Off by default; counting happens only while armed.
enum class FileOp { Write, Rename };
class FileFaults {
public:
    // Arms the switch: the `nth` operation of that kind from now on (1 = the next) fails; with
    // `sticky`, every later one of that kind fails too.
    void failAt(FileOp op, int nth, bool sticky = false);
    // Counts without failing, so a test can learn how many operations a clean run makes.
    void count();
    void reset();
    // Counts one operation; true when it must fail.
    bool hit(FileOp op);
    int seen(FileOp op) const { return op == FileOp::Write ? writes_ : renames_; }

private:
    bool armed_ = false;
    int writes_ = 0, renames_ = 0;
    int failWrite_ = 0, failRename_ = 0;
    bool stickyWrite_ = false, stickyRename_ = false;
};
FileFaults& fileFaults();

}  // namespace rpg::engine
