/*
 * Turns names into paths and reads files, reporting failure through empty, null or false results.
 * Existence checks and reads share FullPath(), so both settle on a file by the same search.
 */
#include "engine/files.h"

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Joining an empty component adds the final separator: "/a/b" becomes "/a/b/", so names can simply
// be appended.
std::string AsDirectory(const std::string& path) { return fs::absolute(path) / ""; }

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

Files::Files(const std::string& assetRoot, const std::string& writableDirectory)
    : assetRoot_(AsDirectory(assetRoot)), writablePath_(AsDirectory(writableDirectory)) {}

std::string Files::FullPath(const std::string& name) const {
    if (name.starts_with('/')) return name;
    for (const std::string& prefix : searchPaths_) {
        // Joined without a separator: "hd/" leads to "hd/a.png", but "hd" would give "hda.png".
        std::string path = (prefix.starts_with('/') ? prefix : assetRoot_ + prefix) + name;
        if (IsFile(path)) return path;
    }
    // Not checked for existence; callers find out when they use the path.
    return assetRoot_ + name;
}

bool Files::Exists(const std::string& name) const { return IsFile(FullPath(name)); }

std::vector<uint8_t> Files::Read(const std::string& name) const {
    const std::string path = FullPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};

    std::vector<uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A file that yields fewer bytes than its size promised gives nothing rather than a partial
    // result.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return {};
    return bytes;
}

FILE* Files::OpenAsset(const std::string& name) const { return std::fopen((assetRoot_ + name).c_str(), "rb"); }

bool Files::Remove(const std::string& path) const {
    std::error_code ignored;
    return path.starts_with('/') && fs::remove(path, ignored);
}

}  // namespace Engine
