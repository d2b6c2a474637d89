// Where files live: one read-only folder of assets and one writable folder. Names are case-sensitive and use '/'.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Engine {

class Files {
public:
    Files(const std::string& assetRoot, const std::string& writableDirectory);

    // Both are absolute and end in '/'.
    const std::string& AssetRoot() const { return assetRoot_; }
    const std::string& WritablePath() const { return writablePath_; }

    // Prefixes under which a name is also looked for; relative ones lie among the assets.
    const std::vector<std::string>& SearchPaths() const { return searchPaths_; }
    void SetSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

    // An absolute name as it is; any other under the first search path that has it, or else under the asset root.
    std::string FullPath(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Empty when the file cannot be read.
    std::vector<uint8_t> Read(const std::string& name) const;
    // A seekable stream for reading, or null. Ignores the search paths.
    FILE* OpenAsset(const std::string& name) const;
    // Only by absolute path, so never an asset by mistake.
    bool Remove(const std::string& path) const;

private:
    std::string assetRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

}  // namespace Engine
