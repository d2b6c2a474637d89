/*
 * Parses the command line and settles which folders the game reads from and saves to. ParseOptions
 * does its own printing, so a caller that gets an exit code has only to return it. FindAssets and
 * FindUserDir take the parsed options: a folder given there is used or refused, with no falling
 * back to the usual places.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "desktop/sdl_handle.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;

Options::Size ParseSize(const std::string& text) {
    constexpr Options::Size kSmallest{480, 320};
    constexpr int kLongestSide = 8192;

    Options::Size size{};
    char extra = 0;
    // The last field matches only if something follows the height, so "1280x720p" counts 3 and is
    // refused, as is "1280x" with 1. Five digits at most keep the numbers well inside an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2) {
        throw CLI::ValidationError("--size", "write it as WIDTHxHEIGHT, like 1280x720");
    }
    // The height may not exceed the width, so the limit on the longest side bounds it too.
    if (size.width < kSmallest.width || size.height < kSmallest.height || size.width > kLongestSide ||
        size.height > size.width) {
        throw CLI::ValidationError("--size", "it must be landscape, from 480x320 up to 8192 wide");
    }
    return size;
}

bool HoldsAssets(const fs::path& folder) {
    // With an error code, a folder that cannot be looked into counts as one without assets instead
    // of throwing.
    std::error_code ignored;
    return fs::is_regular_file(folder / "GraphicsConfiguration.xml", ignored);
}

// Takes ownership of a string from SDL and frees it once the path has its copy. Null becomes the
// empty path.
fs::path TakePath(char* path) {
    const Handle<char, SDL_free> owned(path);
    return owned ? owned.get() : "";
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    std::string device = "tablet";

    CLI::App app("Quorvath: hold the gate against orcs and dragons.", "quorvath");
    app.set_version_flag("--version", "Quorvath " QUORVATH_VERSION);
    // ParseSize runs inside app.parse, so its ValidationError reaches the ParseError handler
    // below.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "Size of the picture (default: 1280x720, or the screen's with --fullscreen)")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen (Alt+Enter switches)");
    app.add_option("--device", device, "tablet shows the whole map, phone a closer view (default: tablet)")
        ->check(CLI::IsMember({"tablet", "phone"}))
        ->option_text("tablet|phone");
    app.add_option("--assets", options.assets, "Folder of the baked assets")->option_text("DIR");
    app.add_option("--user-dir", options.userDir, "Folder for settings and saves")->option_text("DIR");
    app.add_option("--seed", options.seed, "Seed of all randomness (default: the time)")->option_text("N");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "quorvath: %s (see --help)\n", error.what());
        return kBadUsage;
    }
    options.phone = device == "phone";
    return options;
}

fs::path FindAssets(const Options& options) {
    if (!options.assets.empty()) {
        if (HoldsAssets(options.assets)) return options.assets;
        throw StartUpError("no game assets in " + options.assets.string());
    }
    // From build/<preset>/, and from <prefix>/bin/.
    const fs::path program = TakePath(SDL_GetBasePath());
    // The first match wins. From /x/build/debug/ the first candidate is /x/build/assets once the
    // path is normalised.
    for (const char* relative : {"../assets", QUORVATH_INSTALLED_ASSETS}) {
        if (HoldsAssets(program / relative)) return (program / relative).lexically_normal();
    }
    throw StartUpError("no game assets near " + program.string() + ": bake them with scripts/play, or give --assets");
}

fs::path FindUserDir(const Options& options) {
    if (options.userDir.empty()) {
        // The XDG rules say to ignore a data folder that is empty or relative; SDL would build on it anyway, and so
        // put the saves at the root of the file system or in the working directory.
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        // Must come before SDL_GetPrefPath, which reads the variable. An empty value is caught as
        // well, since its first character is the terminator.
        if (dataHome && dataHome[0] != '/') unsetenv("XDG_DATA_HOME");
        const fs::path usual = TakePath(SDL_GetPrefPath("", "quorvath"));
        if (usual.empty())
            throw StartUpError(std::string("no folder for saves, so give --user-dir: ") + SDL_GetError());
        return usual;
    }
    std::error_code error;
    // A folder that already exists is no error. Failures are turned into StartUpError, the one
    // exception that main catches.
    fs::create_directories(options.userDir, error);
    if (error) throw StartUpError("cannot use " + options.userDir.string() + " for saves: " + error.message());
    return options.userDir;
}

}  // namespace Desktop
