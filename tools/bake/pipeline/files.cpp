/*
 * Reads and writes files in one piece and reports failure by throwing BakeError. WriteFile fills a
 * partial file first and renames it over the target only when all bytes are out.
 */
#include "bake/pipeline/files.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Bake {

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A folder can open as a stream on some systems, hence the second test.
    if (!stream || !std::filesystem::is_regular_file(file)) throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    static std::atomic<unsigned> serial;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Path partial = file;
    // Process id and serial keep writers of the same file apart. Staying in the target's folder
    // keeps the rename within one file system.
    partial += ".part" + std::to_string(getpid()) + "-" + std::to_string(serial++);

    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk shows in the stream's state before the rename.
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(partial, file, error);
    if (!stream || error) {
        std::filesystem::remove(partial, error);
        throw BakeError(file, "cannot be written");
    }
}

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quorvath-bake-XXXXXX";
    if (!mkdtemp(name.data())) throw BakeError(name, "cannot be created");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Bake
