// What a step of the baker implements. A step looks at content/ and plans jobs; the runner bakes, in parallel, those
// whose inputs or code have changed. A job must give the same bytes on every run: no clocks, only seeded randomness.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <vector>

#include "bake/pipeline/files.h"

namespace Bake {

struct Image;

// The folder of sources. Names are relative to it. Cheap to copy into a job.
class Content {
public:
    explicit Content(Path root) : root_(std::move(root)) {}

    Path FullPath(const Path& name) const { return root_ / name; }
    std::string Read(const Path& name) const { return ReadFile(FullPath(name)); }
    // The files in and below a folder, sorted; with an extension such as ".svg", only those.
    std::vector<Path> List(const Path& folder, std::string_view extension = {}) const;

private:
    Path root_;
};

// Where a job puts what it makes. Names are relative to the pack, with either kind of slash. Thread-safe.
class Output {
public:
    Output(Path pack, Path sheets) : pack_(std::move(pack)), sheets_(std::move(sheets)) {}

    void Write(const Path& name, std::string_view bytes);
    void Write(const Path& name, std::span<const std::uint8_t> bytes);
    void WritePng(const Path& name, const Image& image);

    // Contact sheets are pictures for the artist's eyes. They stay out of the pack, and are dropped unless asked for.
    bool WantsSheets() const { return !sheets_.empty(); }
    void WriteSheet(const Path& name, const Image& image) const;

    const std::set<std::string>& Written() const { return written_; }

private:
    Path pack_;
    Path sheets_;
    std::mutex mutex_;
    std::set<std::string> written_;
};

struct Job {
    std::string name;          // Unique within its step.
    std::vector<Path> inputs;  // Every file or folder it reads: relative to content/, or absolute (a system font).
    std::string settings;      // Anything else that decides its output, such as a row of one of the game's tables.
    float seconds = 0;         // A rough cost on one core: long jobs start first.
    std::function<void(Output&)> run;
};

struct Step {
    std::string name;
    std::function<std::vector<Job>(const Content&)> plan;  // Runs on every bake, so it should be quick.
    std::string codeVersion;
};

}  // namespace Bake
