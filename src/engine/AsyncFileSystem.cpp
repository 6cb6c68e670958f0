#include "engine/AsyncFileSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineBound.h"
#include "engine/FileSystem.h"
#include "engine/ResourceFile.h"

namespace rpg::engine {

AsyncFileSystem::AsyncFileSystem() : generation_(engineGeneration()) {
    engine().files().setOpenHook([this](const std::string& name) {
        if (onDemand_ && !inOnDemand_) fetchOnDemand(name);
    });
}

AsyncFileSystem::~AsyncFileSystem() {
    downloaders_.clear();
    // After an engine reset the file system that held the hook is gone already.
    if (generation_ == engineGeneration()) engine().files().setOpenHook(nullptr);
}

bool AsyncFileSystem::defineResource(const std::string& rawPath, uint32_t crc32, uint64_t size) {
    std::string path, why;
    if (!normalizeResourcePath(rawPath, path, &why)) {
        logResourceError("AsyncFileSystem.defineResource refused " + rawPath + ": " + why);
        return true;
    }
    // The lookup's stat gives the size as well, so a current copy costs one stat without CRC
    // checking, and one stat and one read with it.
    uint64_t have = 0;
    bool current = false;
    std::string local = engine().files().resolve(path, have);
    if (!local.empty() && have == size) {
        if (!crcCheck_) {
            current = true;
        } else {
            uint32_t crc = 0;
            current = crc32OfFile(local, crc, have) && have == size && crc == crc32;
        }
    }
    auto it = registry_.try_emplace(path).first;
    it->second = ResourceEntry{std::move(path), crc32, size, current};
    return current;
}

const ResourceEntry* AsyncFileSystem::find(const std::string& rawPath) const {
    auto it = registry_.find(rawPath);
    if (it == registry_.end()) {
        std::string path;
        if (!normalizeResourcePath(rawPath, path) || path == rawPath) return nullptr;
        it = registry_.find(path);
        if (it == registry_.end()) return nullptr;
    }
    return &it->second;
}

bool AsyncFileSystem::isOutOfDate(const std::string& path) const {
    const ResourceEntry* e = find(path);
    return e && !e->current;
}

void AsyncFileSystem::markCurrent(const std::string& path) {
    if (auto it = registry_.find(path); it != registry_.end()) it->second.current = true;
}

Downloader* AsyncFileSystem::createDownloader(const Downloader::Options& options) {
    downloaders_.push_back(std::make_unique<Downloader>(*this, options));
    return downloaders_.back().get();
}

void AsyncFileSystem::removeDownloader(Downloader* d) {
    if (!d) return;
    if (onDemand_ == d) onDemand_ = nullptr;
    downloaders_.erase(std::remove_if(downloaders_.begin(), downloaders_.end(),
                                      [d](const auto& p) { return p.get() == d; }),
                       downloaders_.end());
}

void AsyncFileSystem::removeAllDownloaders() {
    onDemand_ = nullptr;
    downloaders_.clear();
}

void AsyncFileSystem::setOnDemandDownloader(Downloader* d) { onDemand_ = d; }

bool AsyncFileSystem::fetchOnDemand(const std::string& rawPath) {
    if (!onDemand_ || !onDemand_->isEnabled()) return false;
    const ResourceEntry* e = find(rawPath);
    if (!e) return false;
    if (e->current) return true;
    std::string path = e->path;
    // A task that failed for good is not fetched again by every open; the owner re-arms it.
    if (onDemand_->taskState(path) == Downloader::State::Failed) return false;
    inOnDemand_ = true;
    onDemand_->addTask(path);
    onDemand_->prioritize(path);
    bool ok = onDemand_->waitFor(path, options_.onDemandWaitMs);
    inOnDemand_ = false;
    return ok;
}

void AsyncFileSystem::setResourceFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }

AsyncFileSystem& asyncFileSystem() {
    static EngineBound<AsyncFileSystem> bound;
    return bound.get();
}

}  // namespace rpg::engine
