/*
 * Finds a job's sources and stores its results. Each pack file goes through the first
 * Output::Write, which also records its name; the runner reads these names afterwards through
 * Written.
 */
#include "bake/pipeline/job.h"

#include <algorithm>

#include "bake/pipeline/image.h"

namespace Bake {

std::vector<Path> Content::List(const Path& folder, std::string_view extension) const {
    const Path full = FullPath(folder);
    if (!std::filesystem::is_directory(full)) throw BakeError(full, "no such folder");
    std::vector<Path> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(full)) {
        const Path& file = entry.path();
        // Only the file's own name counts, so a visible file inside a hidden folder is still
        // listed.
        const bool hidden = file.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || file.extension() == extension)) {
            names.push_back(folder / file.lexically_relative(full));
        }
    }
    // Directory order is unspecified, and the runner's input hash depends on the order of names.
    std::ranges::sort(names);
    return names;
}

void Output::Write(const Path& name, std::string_view bytes) {
    std::string portable = name.string();
    std::ranges::replace(portable, '\\', '/');
    WriteFile(pack_ / portable, bytes);
    // The lock covers only the set, so jobs can write files side by side. A failed write throws
    // before its name is recorded.
    const std::lock_guard lock(mutex_);
    written_.insert(std::move(portable));
}

void Output::Write(const Path& name, std::span<const std::uint8_t> bytes) {
    Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Output::WritePng(const Path& name, const Image& image) { Write(name, EncodePng(image)); }

void Output::WriteSheet(const Path& name, const Image& image) const {
    // Sheets are not recorded, so the runner never counts them among a job's files.
    if (WantsSheets()) WriteFile(sheets_ / name, EncodePng(image));
}

}  // namespace Bake
