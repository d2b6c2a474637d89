// Keeps one hidden body of every kind that the level names, so that the kind's animations stay loaded and the first
// monster of a kind spawns without a stall.
#pragma once

#include <string>
#include <vector>

#include "core/ref.h"
#include "core/singleton.h"

class CBody;

namespace Level {

// A packed archive of a level's pictures. The pictures are plain files here, so mounting changes nothing.
class ArchiveItem : public virtual IUnknownObject {
public:
    explicit ArchiveItem(const char* name) : name_(name) {}
    ~ArchiveItem() override { archive_ = nullptr; }

    void MountArchive() {}
    void UnmountArchive() { archive_ = nullptr; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    void* archive_ = nullptr;
};

class PreloadArchiveManager : public virtual IUnknownObject, public SingletonBase<PreloadArchiveManager> {
public:
    // Names a kind for the next Merge; a name given twice stands once.
    void AddToLoad(const char* name);
    void ClearToLoadList() { toLoad_.clear(); }
    // Keeps the cached bodies of the named kinds, drops the others and creates the missing ones. Names that are no
    // kind, or a kind without a creator, are logged and skipped.
    void Merge();
    void ClearCache();
    void FreeResource() { cache_.clear(); }

    void MountAll() {}
    void UnMountAll() {}
    void MountStaticArchive(const char* /*name*/) {}

    const std::vector<std::string>& ToLoad() const { return toLoad_; }
    const std::vector<AutoRef<CBody>>& Cache() const { return cache_; }

private:
    std::vector<AutoRef<CBody>> cache_;
    std::vector<std::string> toLoad_;
    std::vector<std::string> staticArchives_;
};

}  // namespace Level
