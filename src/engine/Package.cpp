/*
 * Mounts zip archives and serves their entries as whole strings or streams. Each mounted archive
 * carries an index from slashed name to entry number, so a lookup never searches the archive
 * itself. A read goes through mountedFor, which picks the archive and may mount a mapped one on
 * the way, and then through the archive's own size-checked read. Names are slashed before they
 * reach the index, since keys match exactly.
 */
#include "engine/Package.h"

#include <zip.h>

#include <sstream>

#include "engine/FileSystem.h"
#include "engine/ResourceFile.h"

namespace rpg::engine {

namespace {
std::string slashed(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// Opens an archive and indexes its file entries by name (backslashes read as slashes).
zip_t* openArchive(zip_source_t* src, std::unordered_map<std::string, zip_uint64_t>* index) {
    zip_error_t err;
    zip_error_init(&err);
    // On success the archive owns the source; on failure the caller still does and must free it.
    // ZIP_CHECKCONS adds consistency checks, so a damaged archive is more likely to fail here than
    // at a later read.
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    zip_error_fini(&err);
    if (!za) return nullptr;
    if (index) {
        zip_int64_t n = zip_get_num_entries(za, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            const char* nm = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            if (!nm || !*nm) continue;
            std::string s = slashed(nm);
            if (s.back() == '/') continue;
            // emplace keeps the first entry when two names become equal, as "a\b" and "a/b" do.
            index->emplace(std::move(s), static_cast<zip_uint64_t>(i));
        }
    }
    return za;
}
}  // namespace

// One open archive with its index. It owns the zip handle, so erasing it from the list closes the
// archive, and discarding suits a handle that is only read.
struct PackageSet::Mounted {
    int id = -1;
    std::string name;
    zip_t* za = nullptr;
    std::unordered_map<std::string, zip_uint64_t> index;
    ~Mounted() {
        if (za) zip_discard(za);
    }
    bool read(zip_uint64_t i, std::string& out) const {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
        // Checked before the buffer is allocated, since the size comes from the archive's own
        // records.
        if (st.size > kMaxEntryBytes) return false;
        zip_file_t* f = zip_fopen_index(za, i, 0);
        if (!f) return false;
        std::string data(static_cast<size_t>(st.size), '\0');
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        zip_fclose(f);
        // A short read counts as a failure, and `out` is assigned only after this check, so a
        // failed read leaves it as it was.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) return false;
        out = std::move(data);
        return true;
    }
};

PackageSet::PackageSet(FileSystem& files) : files_(files) {}
PackageSet::~PackageSet() = default;

PackageSet::Mounted* PackageSet::find(const std::string& name) const {
    for (const auto& m : mounted_)
        if (m->name == name) return m.get();
    return nullptr;
}

int PackageSet::mountPackage(const std::string& rawName) {
    std::string name = slashed(rawName);
    if (Mounted* m = find(name)) return m->id;
    std::string path = files_.resolve(name);
    if (path.empty()) {
        logResourceError("PackageSet.mountPackage " + name + " not found");
        return -1;
    }
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_file_create(path.c_str(), 0, -1, &err);
    zip_error_fini(&err);
    auto m = std::make_unique<Mounted>();
    m->za = src ? openArchive(src, &m->index) : nullptr;
    if (!m->za) {
        // The open failed, so the source is still ours to free.
        if (src) zip_source_free(src);
        logResourceError("PackageSet.mountPackage " + name + " is not a package");
        return -1;
    }
    // Ids are taken only by successful mounts and never reused: a package removed and mounted
    // again gets a new one.
    m->id = nextId_++;
    m->name = name;
    mounted_.push_back(std::move(m));
    return mounted_.back()->id;
}

bool PackageSet::removePackage(const std::string& rawName) {
    std::string name = slashed(rawName);
    for (auto it = mounted_.begin(); it != mounted_.end(); ++it) {
        if ((*it)->name == name) {
            mounted_.erase(it);
            return true;
        }
    }
    return false;
}

bool PackageSet::isMounted(const std::string& name) const { return find(slashed(name)) != nullptr; }

bool PackageSet::mapFile(const std::string& file, const std::string& package) {
    std::string f, p, why;
    if (!normalizeResourcePath(file, f, &why)) {
        logResourceError("PackageSet.mapFile refused file " + file + ": " + why);
        return false;
    }
    if (!normalizeResourcePath(package, p, &why)) {
        logResourceError("PackageSet.mapFile refused package " + package + ": " + why);
        return false;
    }
    // Mapping a file again replaces its earlier package.
    mapping_[std::move(f)] = std::move(p);
    return true;
}

std::string PackageSet::packageOf(const std::string& file) const {
    auto it = mapping_.find(slashed(file));
    return it == mapping_.end() ? std::string() : it->second;
}

// Expects a slashed name. The mapped package comes first; if it can't be mounted or lacks the
// file, the search goes on through all mounted packages.
PackageSet::Mounted* PackageSet::mountedFor(const std::string& file) {
    if (auto it = mapping_.find(file); it != mapping_.end()) {
        Mounted* m = find(it->second);
        // Mounting can grow the list, but pointers to mounted packages stay valid because the list
        // holds them through unique_ptr.
        if (!m && mountPackage(it->second) >= 0) m = find(it->second);
        if (m && m->index.count(file)) return m;
    }
    for (auto it = mounted_.rbegin(); it != mounted_.rend(); ++it)
        if ((*it)->index.count(file)) return it->get();
    return nullptr;
}

bool PackageSet::contains(const std::string& file) {
    // With nothing mounted or mapped there is nothing to find, so the name isn't even copied.
    if (mounted_.empty() && mapping_.empty()) return false;
    return mountedFor(slashed(file)) != nullptr;
}

bool PackageSet::read(const std::string& rawFile, std::string& out) {
    if (mounted_.empty() && mapping_.empty()) return false;
    std::string file = slashed(rawFile);
    Mounted* m = mountedFor(file);
    // `at` can't throw here: mountedFor returns only a package whose index holds the file.
    return m && m->read(m->index.at(file), out);
}

std::unique_ptr<std::istream> PackageSet::open(const std::string& file) {
    std::string data;
    if (!read(file, data)) return nullptr;
    return std::make_unique<std::istringstream>(std::move(data), std::ios::binary);
}

// The id counter isn't reset, so ids given out earlier don't come back.
void PackageSet::clear() {
    mounted_.clear();
    mapping_.clear();
}

bool PackageSet::isPackageData(const std::string& bytes) {
    // An empty archive is no package index either.
    if (bytes.empty()) return false;
    zip_error_t err;
    zip_error_init(&err);
    // The source reads the caller's bytes in place without owning them, which holds because the
    // archive is discarded before returning.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    zip_error_fini(&err);
    if (!src) return false;
    zip_t* za = openArchive(src, nullptr);
    if (!za) {
        zip_source_free(src);
        return false;
    }
    zip_discard(za);
    return true;
}

bool PackageSet::savePackageFile(const std::string& target, const std::string& bytes) {
    // Checked before anything is written, so refused bytes never reach the file system.
    if (!isPackageData(bytes)) {
        logResourceError("PackageSet.savePackageFile " + target + " refused: not a package");
        return false;
    }
    if (!files_.saveFile(target, bytes)) {
        logResourceError("PackageSet.savePackageFile " + target + " could not be written");
        return false;
    }
    return true;
}

}  // namespace rpg::engine
