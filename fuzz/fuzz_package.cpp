// The package index arrives from the network: the engine must refuse or read any bytes without a
// crash, a leak or a read out of bounds. The bytes are saved as a package, mounted, and its two
// lists and every file it holds read, straight and through a file mapping.
//
// Most inputs build a well-formed package, so that the runs get past the zip check to the files
// inside: the input lists the entries (names and contents, stored or compressed), and the package
// is written from them. An input whose first byte has bit 0 set is the package's bytes as they
// stand, for the zip check itself.
//
// Checked: a package built is accepted and mounts; each entry with a name the path rule keeps reads
// back as written, straight and through its mapping.
// Input: a flags byte (bit 0: the bytes as they stand, bit 1: entries compressed, bit 2: packages
// searched before the loose files), then entries: a name byte (0: "reslist.csv", 1:
// "pkgfilelist.csv", 2 and 3: a file of the list, else a name of that many bytes divided by four
// that follows), a 16-bit length and the contents.
#include "FuzzReader.h"
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Package.h"
#include "engine/ResourceFile.h"

namespace {

constexpr const char* kIndex = "pkginfo.pkg";

using rpg::fuzz::Reader;

// The zip of the entries as the update server writes one: the last entry of a name wins. An entry
// the zip writer refuses is left out, and out of `entries`.
std::string buildZip(std::map<std::string, std::string>& entries, bool compress) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out) std::abort();
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!archive) std::abort();
    for (auto it = entries.begin(); it != entries.end();) {
        const auto& [name, contents] = *it;
        zip_source_t* s = name.find('\0') == std::string::npos
                              ? zip_source_buffer(archive, contents.data(), contents.size(), 0)
                              : nullptr;
        zip_int64_t at = s ? zip_file_add(archive, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (at < 0) {
            if (s) zip_source_free(s);
            it = entries.erase(it);
            continue;
        }
        ++it;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(at), 1577836800, 0);
    }
    std::string bytes;
    // A closed archive is freed; one that failed to close is still ours to discard. An archive left
    // without entries writes nothing, and its buffer does not open.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(zip_source_tell(out)));
        zip_source_seek(out, 0, SEEK_SET);
        if (zip_source_read(out, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
        zip_source_close(out);
    }
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rpg::fuzz::startFuzzEngine("fuzz_package", false, nullptr, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg::engine;
    if (size < 1) return 0;
    Reader in{data, size};
    const uint8_t flags = in.byte();
    std::map<std::string, std::string> entries;
    std::string bytes;
    if (flags & 1) {
        bytes = in.text(size);
    } else {
        static const char* kNames[] = {"reslist.csv", "pkgfilelist.csv", "ui/button.txt", "data/config/sample.csv"};
        while (!in.done() && entries.size() < 16) {
            const uint8_t b = in.byte();
            std::string name = b < 4 ? kNames[b] : in.text(b / 4);
            entries[name] = in.text(in.u16());
        }
        bytes = buildZip(entries, flags & 2);
        if (bytes.empty()) return 0;
    }

    FileSystem& files = engine().files();
    PackageSet& pkgs = files.packages();
    pkgs.setSearchFirst(flags & 4);
    const bool accepted = PackageSet::isPackageData(bytes);
    if (!(flags & 1) && !accepted) std::abort();
    if (accepted && pkgs.savePackageFile(kIndex, bytes)) {
        const bool mounted = pkgs.mountPackage(kIndex) >= 0;
        if (!(flags & 1) && !mounted) std::abort();
        std::string out;
        files.readAll("reslist.csv", out);
        files.readAll("pkgfilelist.csv", out);
        for (const auto& [name, contents] : entries) {
            std::string path;
            const bool plain = normalizeResourcePath(name, path) && path == name && name != kIndex;
            // Straight from the mounted package, then mounted again through the file's mapping.
            const bool mountedNow = mounted && pkgs.mountPackage(kIndex) >= 0;
            if (plain && mountedNow && (!pkgs.read(name, out) || out != contents)) std::abort();
            pkgs.removePackage(kIndex);
            if (pkgs.mapFile(name, kIndex) && plain && mounted && (!pkgs.read(name, out) || out != contents)) std::abort();
            files.readAll(name, out);
        }
    }
    pkgs.clear();
    engine().log().clearLines();
    return 0;
}
