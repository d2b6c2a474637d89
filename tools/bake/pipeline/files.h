// Whole-file reading and writing, and the error that every part of the baker throws.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Bake {

using Path = std::filesystem::path;

// Reads "file:line: fault". It fails the job that throws it; the other jobs go on.
class BakeError : public std::runtime_error {
public:
    BakeError(const Path& file, const std::string& fault) : runtime_error(file.string() + ": " + fault) {}
    BakeError(const Path& file, int line, const std::string& fault)
        : runtime_error(file.string() + ":" + std::to_string(line) + ": " + fault) {}
};

std::string ReadFile(const Path& file);

// Creates the folders on the way. A reader sees the old file or the new one, never half of either.
void WriteFile(const Path& file, std::string_view bytes);

// A new, empty folder that is removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace Bake
