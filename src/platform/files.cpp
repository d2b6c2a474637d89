/*
 * Finds, reads and replaces files with plain stdio calls. Reading and the existence test go
 * through android_fopen, which tries the path as given, then the bare resource name, then each
 * search path. Writing fills a temporary file and renames it over the target. The engine's Files
 * object is looked up anew on each use, so without a director only the given path and the override
 * root are searched.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/log.h"
#include "engine/director.h"

namespace {

std::string assetRootOverride;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

const Engine::Files* EngineFiles() {
    return Engine::Director::Instance() ? &Engine::Director::Instance()->GetFiles() : nullptr;
}

std::FILE* OpenAsset(const std::string& name) {
    if (!assetRootOverride.empty()) return std::fopen((assetRootOverride + '/' + name).c_str(), "rb");
    return EngineFiles() ? EngineFiles()->OpenAsset(name) : nullptr;
}

enum class IfMissing { Log, StayQuiet };

template <class Bytes>
bool ReadWhole(const std::string& path, Bytes& data, IfMissing ifMissing) {
    data.clear();
    const File file(android_fopen(path.c_str(), "rb"));
    if (!file) {
        if (ifMissing == IfMissing::Log) Log("\nCan't open %s\n", path.c_str());
        return false;
    }
    // On some platforms a directory opens for reading too, so only a regular file gets past this
    // test.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        data.resize(status.st_size);
        // Reads one item of the full size, so a short read counts as a failure. An empty file has
        // to pass first, since fread returns 0 for it.
        if (data.empty() || std::fread(data.data(), data.size(), 1, file.get()) == 1) return true;
    }
    data.clear();
    Log("Can't read %s", path.c_str());
    return false;
}

// True only once the bytes are on the disk.
bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    // fflush hands the buffer to the kernel, then fsync sends it to the disk. release() lets the
    // result of fclose count without a second close by the deleter, which still closes the file
    // when an earlier step fails.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
}

}  // namespace

std::string PlatformPathFormatOrigin(std::string_view path) {
    if (path.starts_with('/') || path.starts_with('\\')) path.remove_prefix(1);
    std::string formatted(path);
    std::ranges::replace(formatted, '\\', '/');
    return formatted;
}

std::string WritablePathToResource(std::string_view name) {
    // No slash is put between the two, so the writable path must bring its own.
    return (EngineFiles() ? EngineFiles()->WritablePath() : "") + PlatformPathFormatOrigin(name);
}

std::FILE* android_fopen(const char* path, const char* mode) {
    if (std::FILE* file = std::fopen(path, mode)) return file;
    if (mode[0] == 'w' || path[0] == '/') return nullptr;

    std::vector<std::string> prefixes = EngineFiles() ? EngineFiles()->SearchPaths() : std::vector<std::string>();
    // An empty prefix goes to the front, so the bare name is tried before the search paths.
    prefixes.emplace(prefixes.begin());
    for (const std::string& prefix : prefixes) {
        // With the prefix "gfx/", "Effects\a.png" becomes the asset "gfx/Effects/a.png". A prefix
        // that starts with a slash bypasses the asset root.
        const std::string candidate = prefix + PlatformPathFormatOrigin(path);
        std::FILE* file = candidate.starts_with('/') ? std::fopen(candidate.c_str(), mode) : OpenAsset(candidate);
        if (file) return file;
    }
    return nullptr;
}

void android_fopen_set_asset_manager(std::string assetRoot) { assetRootOverride = std::move(assetRoot); }

bool ReadAllFile(const std::string& path, std::string& data) { return ReadWhole(path, data, IfMissing::Log); }

bool ReadAllFile(const std::string& path, std::vector<std::uint8_t>& data) {
    return ReadWhole(path, data, IfMissing::Log);
}

bool ReadFileIfPresent(const std::string& path, std::string& data) {
    return ReadWhole(path, data, IfMissing::StayQuiet);
}

bool ReadFileIfPresent(const std::string& path, std::vector<std::uint8_t>& data) {
    return ReadWhole(path, data, IfMissing::StayQuiet);
}

bool FileExists(const std::string& path) { return File(android_fopen(path.c_str(), "rb")) != nullptr; }

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Lies beside the target, so that rename stays within one directory and can replace the old
    // file in one step.
    const std::string temporary = path + ".tmp";
    if (WriteDurably(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    // Logged before the unlink, which may change errno.
    Log("Can't write %s: %s", path.c_str(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

bool RemoveWritableFile(std::string_view name) {
    return EngineFiles() && EngineFiles()->Remove(WritablePathToResource(name));
}
