// Where tests find the baked assets, and scratch folders that clean up after themselves.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

// The pack that the build baked.
std::filesystem::path BakedAssets();

// A new, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Creates or replaces a file, and the folders that lead to it.
    void Write(const std::filesystem::path& name, std::string_view bytes) const;
    // Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace Testing
