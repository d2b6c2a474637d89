// The table of contents of a zip archive.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class ZipFile {
public:
    // Anything that is not a whole archive gives one without files.
    explicit ZipFile(std::span<const uint8_t> archive);

    bool FileExists(std::string_view name) const { return names_.contains(name); }

private:
    std::set<std::string, std::less<>> names_;
};

}  // namespace Engine
