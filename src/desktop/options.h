// The command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

namespace Desktop {

struct Options {
    struct Size {
        int width;
        int height;
    };

    std::optional<Size> size;
    bool fullscreen = false;
    bool phone = false;
    // Empty for the usual places.
    std::filesystem::path assets;
    std::filesystem::path userDir;
    std::optional<uint32_t> seed;
};

// The options to play with, or the exit code once help, the version or an error has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

// Both throw StartUpError when there is no such folder; the second creates it if it can.
std::filesystem::path FindAssets(const Options& options);
std::filesystem::path FindUserDir(const Options& options);

}  // namespace Desktop
